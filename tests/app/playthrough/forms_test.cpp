// The phones every playthrough is played on: Italian on the desktop at the
// common 0.56 aspect, and English on the Android stand-in, whose banner
// moves the screen's top down, at a wider phone's 0.62. The taps come from
// the interface's layout tables, so each form is the same story.

#include "tests/app/playthrough/playthrough.h"
#include "tests/support/case_name.h"

namespace hm::play {
namespace {

const Form kForms[] = {
    {"ItalianDesktop540x960", "it", "desktop", 540, 960},
    {"EnglishAndroid600x968", "en", "android", 600, 968},
};

INSTANTIATE_TEST_SUITE_P(, Playthrough, ::testing::ValuesIn(kForms), test::case_name<Form>);

}  // namespace
}  // namespace hm::play
