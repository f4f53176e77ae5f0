#pragma once
// Text files and folders, as the save routines use them.

#include <optional>
#include <string>

namespace hm::files {

// A file, itself or at the end of a link.
bool exists(const std::string& path);
// Anything at the name: a file, a folder, a FIFO, a link even when broken.
bool entry_exists(const std::string& path);
// A file that is no link.
bool plain_file(const std::string& path);
// The first line, without its line end; nothing when the file cannot be read.
std::optional<std::string> read_first_line(const std::string& path, std::size_t max_bytes = 64u << 20);
// Writes the text with no line end, flushed to disk before it returns.
bool write_text(const std::string& path, const std::string& text);
bool remove(const std::string& path);
bool rename(const std::string& from, const std::string& to);
bool dir_exists(const std::string& path);
bool make_dirs(const std::string& path);
std::string join(const std::string& dir, const std::string& name);
// A new, empty folder of this process's own in the system's temporary folder,
// named from `prefix` and a unique ending; "" when none can be made.
std::string make_temp_dir(const std::string& prefix);
// The folder and everything in it.
bool remove_tree(const std::string& path);

}  // namespace hm::files
