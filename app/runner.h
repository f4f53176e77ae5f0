#pragma once
// The game's driver: a window, or the headless runner that plays a script of
// taps, drags, keys, dumps and screenshots frame by frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace hm {

struct RunOptions {
  bool headless = false;
  long long frames = -1;  // -1: until the window closes (or the script ends, headless)
  std::optional<std::uint32_t> seed;
  std::string script;
  std::string dump;
  // The settings file; "" for the default: hollowmere.cfg in the working
  // directory for a window, none at all headless.
  std::string config;
  // Where the game saves; "" for the default: the settings' folder for a
  // window, a fresh temporary folder (removed at the end) headless.
  std::string save_folder;
  int width = 540, height = 960;
};

// The settings file a run reads, "" for none.
std::string config_path(const RunOptions& opts);

// Parses the command line; on a bad argument returns nothing and says why.
std::optional<RunOptions> parse_args(const std::vector<std::string>& args, std::string& error);

struct ScriptLine {
  long long frame = 0;
  std::string verb;
  std::vector<std::string> args;
  int line_no = 0;
};

// "FRAME VERB ARGS" lines; '#' starts a comment. Every error names its line.
std::vector<ScriptLine> parse_script(const std::string& text, std::vector<std::string>& errors);

// One run of the game on a back end, stepping frame by frame. Throws
// std::runtime_error when a headless run cannot make its save folder.
class Session {
 public:
  Session(const RunOptions& opts, std::unique_ptr<Backend> backend);
  ~Session();

  Runtime& runtime() { return *rt_; }
  const std::string& save_folder() const { return save_folder_; }
  Backend& backend() { return *backend_; }
  // Plays the script lines of the coming frame, steps it, then takes its
  // dumps and screenshots. False once the game has ended.
  bool step(const std::vector<ScriptLine>& script);
  // Input from the back end (the window).
  bool pump();
  std::vector<std::string>& messages() { return messages_; }

 private:
  void before(const ScriptLine& l);
  void job_verb(const ScriptLine& l);
  void squad_verb(const ScriptLine& l);
  void after(const ScriptLine& l);
  RunOptions opts_;
  std::string save_folder_;
  std::string temp_folder_;  // made by this session, removed with it
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Runtime> rt_;
  GestureRecognizer recognizer_;
  std::vector<std::string> messages_;
};

// Runs the game as the command line asks; the process's exit code.
int run(const RunOptions& opts);

}  // namespace hm
