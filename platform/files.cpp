/*
 * Wraps std::filesystem and POSIX calls so that a failure comes back as false, an empty string or
 * nullopt. The filesystem calls take an error_code, without which they would throw on a system
 * error. Questions about the name itself go through symlink_status; the others follow links.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hm::files {

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> read_first_line(const std::string& path, std::size_t max_bytes) {
  // Only a file is read: opening a FIFO would wait for a writer.
  if (!exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  char chunk[1 << 14];
  // Reads by the chunk until a line feed, the end of the file or max_bytes, where a longer line is
  // cut. An empty file gives an empty string, not nullopt.
  while (line.size() < max_bytes && in) {
    in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, max_bytes - line.size())));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    const char* end = static_cast<const char*>(std::memchr(chunk, '\n', got));
    line.append(chunk, end ? static_cast<std::size_t>(end - chunk) : got);
    if (end || got == 0) break;
  }
  // Lines ending in CR LF lose the CR too.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool write_text(const std::string& path, const std::string& text) {
  // Never waits: a FIFO with no reader refuses the write at once.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  const char* p = text.data();
  std::size_t left = text.size();
  // One write may take fewer bytes than asked, so the rest is offered again.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  // close comes first in the condition, so the descriptor is released even when fsync failed.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

bool entry_exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool plain_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// False also when there was nothing to remove; a folder goes only when empty.
bool remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

// Under POSIX rules a file already at `to` is replaced.
bool rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool dir_exists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool make_dirs(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // looking.
  return dir_exists(path);
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir == ".") return name;
  return (fs::path(dir) / name).string();
}

std::string make_temp_dir(const std::string& prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  // mkdtemp writes the unique ending over the six X's in place, so `pattern` then holds the real
  // name.
  if (!::mkdtemp(pattern.data())) return "";
  return pattern;
}

bool remove_tree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  // Unlike remove, a path that was not there counts as success.
  return !ec;
}

}  // namespace hm::files
