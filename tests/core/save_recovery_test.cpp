// The save folder as a player's phone may hold it at launch: damaged files,
// an interrupted save, odd things at the save's names, a folder that lets
// nothing move. Whatever it holds, the newest sound copy is offered, nothing
// damaged is deleted, and the game saves normally after.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "interface/gui.h"
#include "platform/files.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"
#include "village/village.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using test::in_folder;

// Runs `body` as the user "nobody" when the tests run as root, in a child
// process, so that a folder's permissions hold as they do for a player.
// Returns what the body found wrong ("" when nothing), or nothing when the
// user cannot be taken.
constexpr uid_t kNobody = 65534;
std::optional<std::string> as_player(const std::string& folder, const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  // The folder and its files belong to the player, as on a phone.
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (::chown(e.path().c_str(), kNobody, kNobody) != 0) return std::nullopt;
  if (::chown(folder.c_str(), kNobody, kNobody) != 0) return std::nullopt;
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(fds[0]);
    std::string out = "\x01";  // the user could not be taken
    if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() == kNobody) out = body();
    if (::write(fds[1], out.data(), out.size()) < 0) _exit(2);
    _exit(0);
  }
  ::close(fds[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (got == "\x01") return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the player's process ended abnormally: " + got;
  return got;
}

// Runs `body` as the player over the folder made read-only, then gives the
// folder back; skips where no unprivileged user can be taken.
void expect_in_read_only_folder(const std::string& folder, const std::function<std::string()>& body) {
  ::chmod(folder.c_str(), 0555);
  const std::optional<std::string> found = as_player(folder, body);
  ::chmod(folder.c_str(), 0755);
  if (!found) GTEST_SKIP() << "no unprivileged user to run the read-only folder as";
  EXPECT_EQ(*found, "");
}

// What the folder holds: each name with its first line, or what it is when
// it is no file.
std::map<std::string, std::string> folder_state(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string p = e.path().string();
    out[e.path().filename().string()] = e.is_symlink() && !files::exists(p) ? "<link>"
                                        : e.is_directory()                 ? "<folder>"
                                        : e.is_fifo()                      ? "<fifo>"
                                                                           : files::read_first_line(p).value_or("<unreadable>");
  }
  return out;
}

// Saves of one game, one for each stock, which tells them apart: the last
// is the save, the one before the backup. Returns the save's path.
std::string saves_of(const std::string& folder, std::initializer_list<double> stocks) {
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  village& v = *rt.get<village>(rt.first<map>()->Village);
  for (double stock : stocks) {
    v.QtyRisorsaLegnoStorage = stock;
    EXPECT_TRUE(save_game(rt));
  }
  return save_path(rt);
}
std::string two_saves(const std::string& folder) { return saves_of(folder, {111, 222}); }

const char* kDamaged = "this is not a save!";

// A launch on the folder: what the main menu told and offered, and the game
// it went on with, continued when "CONTINUA PARTITA" was offered.
struct Launch {
  std::unique_ptr<test::TestGame> game;
  std::string toast;
  // The wood stock of the continued game; -1 when a tap where the item would
  // stand left the menu all the same; nothing when none was offered.
  std::optional<double> continued;
};
Launch launch(const std::string& folder) {
  Launch l;
  l.game = std::make_unique<test::TestGame>(6, in_folder(folder));
  test::TestGame& g = *l.game;
  g.step(13);
  l.toast = g.rt().first<GUI>()->ToastMessage.text();
  const bool offered = continue_offered(g.rt());
  g.tap_gui(960, 400);  // "CONTINUA PARTITA", or where it would stand
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step();
  if (!offered) {
    if (g.rt().room() != R_Menu) l.continued = -1.0;
    return l;
  }
  map* m = g.rt().first<map>();
  village* v = m ? g.rt().get<village>(m->Village) : nullptr;
  l.continued = v ? v->QtyRisorsaLegnoStorage : -2.0;
  return l;
}
std::optional<double> launch_and_continue(const std::string& folder, std::string* toast = nullptr) {
  Launch l = launch(folder);
  if (toast) *toast = l.toast;
  return l.continued;
}

TEST(SaveRecovery, ADamagedSaveInAReadOnlyFolderLoadsTheBackupWhereItIs) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  std::string path = two_saves(folder);
  ASSERT_TRUE(files::write_text(path, kDamaged));
  auto before = folder_state(folder);
  expect_in_read_only_folder(folder, [&]() -> std::string {
    auto stock = launch_and_continue(folder);
    if (stock != std::optional<double>(111)) return "the backup was not loaded";
    if (folder_state(folder) != before) return "a file changed";
    return "";
  });
}

TEST(SaveRecovery, BothDamagedInAReadOnlyFolderOffersNothingAndStaysInTheMenu) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  std::string path = two_saves(folder);
  ASSERT_TRUE(files::write_text(path, kDamaged));
  ASSERT_TRUE(files::write_text(path + ".bak", "neither is this"));
  auto before = folder_state(folder);
  expect_in_read_only_folder(folder, [&]() -> std::string {
    std::string toast;
    auto stock = launch_and_continue(folder, &toast);
    if (stock) return *stock == -1 ? "the tap left the menu" : "a game was continued";
    if (toast.empty()) return "the player was not told";
    if (folder_state(folder) != before) return "a file changed";
    return "";
  });
}

TEST(SaveRecovery, ADamagedFileIsSetAsideUnderAFreeName) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  std::string path = two_saves(folder);
  ASSERT_TRUE(files::write_text(path, kDamaged));
  fs::create_directories(path + ".damaged");  // the usual name is taken
  EXPECT_EQ(launch_and_continue(folder), std::optional<double>(111));
  EXPECT_TRUE(files::dir_exists(path + ".damaged"));
  EXPECT_EQ(files::read_first_line(path + ".damaged.1"), std::optional<std::string>(kDamaged));
  EXPECT_EQ(files::read_first_line(path), files::read_first_line(path + ".bak"));
  // A second damaged save never replaces the first one set aside.
  ASSERT_TRUE(files::write_text(path, "damaged again"));
  EXPECT_EQ(launch_and_continue(folder), std::optional<double>(111));
  EXPECT_EQ(files::read_first_line(path + ".damaged.1"), std::optional<std::string>(kDamaged));
  EXPECT_EQ(files::read_first_line(path + ".damaged.2"), std::optional<std::string>("damaged again"));
}

TEST(SaveRecovery, ASaveInterruptedBetweenItsRenamesIsCompletedAtLaunch) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  std::string path = two_saves(folder);
  auto newer = files::read_first_line(path), older = files::read_first_line(path + ".bak");
  // The first rename made the backup; the second never happened.
  ASSERT_TRUE(files::rename(path, path + ".tmp"));
  EXPECT_EQ(launch_and_continue(folder), std::optional<double>(222));
  EXPECT_EQ(files::read_first_line(path), newer);
  EXPECT_EQ(files::read_first_line(path + ".bak"), older);
  EXPECT_FALSE(files::exists(path + ".tmp"));
}

TEST(SaveRecovery, ASoundBackupAloneIsOffered) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  std::string path = two_saves(folder);
  ASSERT_TRUE(files::remove(path));
  auto before = folder_state(folder);
  EXPECT_EQ(launch_and_continue(folder), std::optional<double>(111));
  EXPECT_EQ(folder_state(folder), before);
  // A damaged temporary file beside it is no save and changes nothing.
  ASSERT_TRUE(files::write_text(path + ".tmp", kDamaged));
  EXPECT_EQ(launch_and_continue(folder), std::optional<double>(111));
}

TEST(SaveRecovery, TheInGameLoadOfADamagedSaveGoesOnWithTheGame) {
  test::TempFolder tmp_folder;
  std::string folder = tmp_folder.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  GUI* gui = rt.first<GUI>();
  gui->ShowTutorial = 0;
  ASSERT_TRUE(files::write_text(save_path(rt), kDamaged));
  village* v = rt.get<village>(rt.first<map>()->Village);
  const double village_id = v->id;
  v->QtyRisorsaLegnoStorage = 333;  // the game being played
  const double hh = gui->hh;
  g.tap_gui(1920 - 120, 150);  // the gear
  g.step();
  g.tap_gui(960, hh / 2 - 340);  // "CARICA PARTITA"
  g.step();
  ASSERT_EQ(gui->ConfermaCaricaPartita, 1);
  g.tap_gui(960 - 400, hh / 2 + 130);  // "Si"
  g.step(4);
  EXPECT_EQ(rt.room(), R_Map);
  village* still = rt.get<village>(rt.first<map>()->Village);
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->id, village_id);
  EXPECT_EQ(still->QtyRisorsaLegnoStorage, 333);
  EXPECT_FALSE(gui->ToastMessage.text().empty());
  EXPECT_EQ(gui->ConfermaCaricaPartita, 0);
  // The damaged file was kept beside the game.
  EXPECT_EQ(files::read_first_line(save_path(rt) + ".damaged"), std::optional<std::string>(kDamaged));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// A folder as a launch may find it, from a game's saves with the wood stocks
// 111, 222 and 333 (the save 333, the backup 222).
struct Corner {
  const char* name;
  void (*make)(const std::string& path);
  std::optional<double> continued;  // the game "CONTINUA PARTITA" brings
  bool told;                        // the damaged-save toast
  // What is set aside, by name, as folder_state gives it.
  std::map<std::string, std::string> aside;
};
void PrintTo(const Corner& c, std::ostream* os) { *os << c.name; }

const char* kOther = "neither is this";

void damage(const std::string& path) { ASSERT_TRUE(files::write_text(path, kDamaged)); }

const Corner kCorners[] = {
    {"a damaged backup beside a sound save", [](const std::string& p) { damage(p + ".bak"); }, 333, false,
     {{"save.damaged", kDamaged}}},
    {"both damaged",
     [](const std::string& p) {
       damage(p);
       ASSERT_TRUE(files::write_text(p + ".bak", kOther));
     },
     std::nullopt, true, {{"save.damaged", kDamaged}, {"save.damaged.1", kOther}}},
    {"both damaged beside a sound interrupted save",
     [](const std::string& p) {
       ASSERT_TRUE(files::rename(p, p + ".tmp"));
       damage(p);
       ASSERT_TRUE(files::write_text(p + ".bak", kOther));
     },
     333, true, {{"save.damaged", kDamaged}, {"save.damaged.1", kOther}}},
    {"a damaged save beside a sound interrupted save and backup",
     [](const std::string& p) {
       ASSERT_TRUE(files::rename(p, p + ".tmp"));
       damage(p);
     },
     333, true, {{"save.damaged", kDamaged}}},
    {"a folder named save",
     [](const std::string& p) {
       ASSERT_TRUE(files::remove(p));
       ASSERT_TRUE(files::make_dirs(p));
     },
     222, true, {{"save.damaged", "<folder>"}}},
    {"a FIFO named save",
     [](const std::string& p) {
       ASSERT_TRUE(files::remove(p));
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
     },
     222, true, {{"save.damaged", "<fifo>"}}},
    {"a FIFO named save alone",
     [](const std::string& p) {
       ASSERT_TRUE(files::remove(p));
       ASSERT_TRUE(files::remove(p + ".bak"));
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
     },
     std::nullopt, true, {{"save.damaged", "<fifo>"}}},
    {"a broken link named save",
     [](const std::string& p) {
       ASSERT_TRUE(files::remove(p));
       fs::create_symlink(p + ".gone", p);
     },
     222, true, {{"save.damaged", "<link>"}}},
    {"a damaged interrupted save alone",
     [](const std::string& p) {
       ASSERT_TRUE(files::remove(p));
       ASSERT_TRUE(files::remove(p + ".bak"));
       damage(p + ".tmp");
     },
     std::nullopt, true, {{"save.damaged", kDamaged}}},
    {"a FIFO at the interrupted save's name",
     [](const std::string& p) { ASSERT_EQ(::mkfifo((p + ".tmp").c_str(), 0644), 0); }, 333, false,
     {{"save.damaged", "<fifo>"}}},
};

class SaveCorner : public ::testing::TestWithParam<Corner> {};

// The newest sound copy is offered and loaded, the player is told when the
// save itself was no sound save, everything else is set aside, and two more
// saves (a rotation's deletion of the backup included) delete none of it.
TEST_P(SaveCorner, OffersTheNewestSoundCopyKeepsTheRestAsideAndSavesAfter) {
  const Corner& c = GetParam();
  test::TempFolder tmp_folder;
  const std::string folder = tmp_folder.path();
  const std::string path = saves_of(folder, {111, 222, 333});
  c.make(path);
  if (HasFatalFailure()) return;
  Launch l = launch(folder);
  EXPECT_EQ(l.continued, c.continued);
  EXPECT_EQ(!l.toast.empty(), c.told) << l.toast;
  auto now = folder_state(folder);
  for (const auto& [name, what] : c.aside) EXPECT_EQ(now[name], what) << name;
  // The launch completed the rotation: the save is the game offered.
  if (c.continued) {
    EXPECT_FALSE(files::entry_exists(path + ".tmp"));
  }
  test::TestGame& g = *l.game;
  if (!c.continued) {
    ASSERT_EQ(g.rt().room(), R_Menu);
    g.tap_gui(960, 660);  // "NUOVA PARTITA"
    for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
    g.step();
  }
  ASSERT_EQ(g.rt().room(), R_Map);
  ASSERT_TRUE(save_game(g.rt()));
  ASSERT_TRUE(save_game(g.rt()));
  std::string why;
  EXPECT_TRUE(read_save_file(g.rt(), path, why)) << why;
  EXPECT_TRUE(read_save_file(g.rt(), path + ".bak", why)) << why;
  now = folder_state(folder);
  for (const auto& [name, what] : c.aside) EXPECT_EQ(now[name], what) << name;
  EXPECT_EQ(now.size(), c.aside.size() + 2) << "only the save and its backup beside what was set aside";
}

std::string corner_name(const ::testing::TestParamInfo<Corner>& info) { return test::case_name(info); }
INSTANTIATE_TEST_SUITE_P(Folders, SaveCorner, ::testing::ValuesIn(kCorners), corner_name);

// What appears at the save's names while a game runs: the rotation never
// deletes a backup that is no sound save, and no odd thing at a name makes a
// save fail or wait.
TEST(SaveRecovery, TheRotationSetsAsideWhatItWouldDeleteOrCouldNotPass) {
  test::TempFolder tmp_folder;
  const std::string folder = tmp_folder.path();
  test::TestGame g(5, in_folder(folder));
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  const std::string path = save_path(rt);
  ASSERT_TRUE(save_game(rt));
  ASSERT_TRUE(save_game(rt));
  damage(path + ".bak");
  ASSERT_EQ(::mkfifo((path + ".tmp").c_str(), 0644), 0);
  ASSERT_TRUE(save_game(rt));
  ASSERT_TRUE(files::make_dirs(path + ".tmp"));
  ASSERT_TRUE(save_game(rt));
  fs::create_symlink(path + ".gone", path + ".tmp");
  ASSERT_TRUE(save_game(rt));
  EXPECT_FALSE(files::entry_exists(path + ".gone")) << "the write went through the link";
  const std::map<std::string, std::string> aside = {
      {"save.damaged", "<fifo>"}, {"save.damaged.1", kDamaged}, {"save.damaged.2", "<folder>"},
      {"save.damaged.3", "<link>"}};
  auto now = folder_state(folder);
  for (const auto& [name, what] : aside) EXPECT_EQ(now[name], what) << name;
  std::string why;
  EXPECT_TRUE(read_save_file(rt, path, why)) << why;
  EXPECT_TRUE(read_save_file(rt, path + ".bak", why)) << why;
}

// A save that cannot be written (a folder that lets nothing be made) fails
// and changes nothing.
TEST(SaveRecovery, AFailedWriteKeepsThePreviousSave) {
  test::TempFolder tmp_folder;
  const std::string folder = tmp_folder.path();
  two_saves(folder);
  auto before = folder_state(folder);
  expect_in_read_only_folder(folder, [&]() -> std::string {
    test::TestGame g(5, in_folder(folder));
    g.new_game();
    g.settle();
    if (save_game(g.rt())) return "saved in a read-only folder";
    if (folder_state(folder) != before) return "a file changed";
    return "";
  });
}

}  // namespace
}  // namespace hm
