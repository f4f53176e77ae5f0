#include <gtest/gtest.h>

#include "interface/gui.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// "SALVA PARTITA" on a phone that asks for the storage permission first. The
// phone's save folder lies outside the test's own, so the save is counted,
// never written.
class PermissionSave : public ::testing::Test {
 protected:
  PermissionSave() {
    game.new_game();
    game.settle();
    gui = game.rt().first<GUI>();
    gui->ShowTutorial = 0;
    gui->menu_save = [this](Runtime&) {
      ++saves;
      return true;
    };
    global_of(game.rt()).Lingua = "en";
    device().set_android(true);
    device().set_permission(false);
  }
  DesktopDevice& device() { return static_cast<DesktopDevice&>(game.rt().device()); }
  void save_by_taps() {
    game.tap_gui(1920 - 120, 150);  // the gear
    game.step();
    game.tap_gui(960, gui->hh / 2 - 600);  // "SALVA PARTITA"
    game.step();
    ASSERT_EQ(gui->ConfermaSalvaPartita, 1);
    game.tap_gui(960 - 400, gui->hh / 2 + 130);  // "Si"
    game.step();
  }
  test::TestGame game;
  GUI* gui = nullptr;
  int saves = 0;
};

TEST_F(PermissionSave, AGrantAtTheRequestSavesOnceAndTheRetryStops) {
  device().set_grant_on_request(true);
  save_by_taps();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(gui->ToastMessage == "Saving Completed");  // through the translator
  EXPECT_FALSE(gui->timer_running(3));
  // A second save five frames on would rotate this one into the backup.
  game.step(8);
  EXPECT_EQ(saves, 1);
}

TEST_F(PermissionSave, ARefusalLeavesTheRetryToSayWhy) {
  device().set_grant_on_request(false);
  save_by_taps();
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(gui->timer_running(3));
  game.step(6);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(gui->ToastMessage == "Impossibile Salvare");  // the retry's own toast is not translated
}

// A save that fails on the English phone says so: its toast has no English
// row and shows as it stands, never as an empty toast that looks like success.
TEST_F(PermissionSave, AFailedSaveWithThePermissionSaysSoInEnglishToo) {
  device().set_permission(true);
  gui->menu_save = [this](Runtime&) {
    ++saves;
    return false;
  };
  save_by_taps();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(gui->ToastMessage == "Impossibile Salvare") << gui->ToastMessage.debug();
}

TEST_F(PermissionSave, AGrantBeforeTheRetrySavesThen) {
  device().set_grant_on_request(false);
  save_by_taps();
  device().set_permission(true);  // granted from the system's dialog
  game.step(6);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(gui->ToastMessage == "Salvataggio Completato");
}

// The retry answers five frames after the request, not before: with the
// permission refused its toast shows in the fifth frame.
TEST_F(PermissionSave, TheRetryAnswersInTheFifthFrame) {
  device().set_grant_on_request(false);
  save_by_taps();
  for (int f = 1; f <= 4; ++f) {
    game.step();
    EXPECT_FALSE(gui->ToastMessage == "Impossibile Salvare") << "frame " << f;
  }
  game.step();
  EXPECT_TRUE(gui->ToastMessage == "Impossibile Salvare");
  EXPECT_EQ(saves, 0);
}

// On the desktop the permission is never asked for: the save is made at
// once and says nothing.
TEST_F(PermissionSave, TheDesktopSavesAtOnceWithoutAToast) {
  device().set_android(false);
  save_by_taps();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(gui->ToastMessage == "");
  EXPECT_FALSE(gui->timer_running(3));
}

}  // namespace
}  // namespace hm
