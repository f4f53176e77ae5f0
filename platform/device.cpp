/*
 * Answers the game's questions about the device and its adverts on a desktop. DesktopDevice takes
 * its first answers from the settings and the locale, and its setters or a permission request can
 * change them later; StandInAds queues an event per load until take_events collects it.
 */
#include "platform/device.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/settings.h"

namespace hm {

std::string locale_language() {
  // LC_ALL outranks the others; a variable that is unset, empty, C or POSIX passes the choice to
  // the next.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
      std::string s(v);
      // With no separator, as in "en", cut is npos and substr copies the whole string.
      std::size_t cut = s.find_first_of("_.@");
      return s.substr(0, cut);
    }
  }
  return "en";
}

DesktopDevice::DesktopDevice(const Settings& s, int w, int h)
    : language_(locale_language()), w_(w), h_(h) {
  android_ = s.get("os") == "android";
  network_ = s.get("network") != "disconnected";
  permission_ = s.get("storage_permission") != "refused";
  grant_on_request_ = s.get("storage_permission_request") != "refuse";
  if (!s.get("language").empty()) language_ = s.get("language");
  shared_ = files::join(s.save_folder(), "sdcard");
}

void DesktopDevice::request_storage_permission() {
  // A refusal leaves a permission already held in place.
  if (grant_on_request_) permission_ = true;
}

void StandInAds::load_interstitial() {
  interstitial_ = true;
  pending_.push_back({kSource, "interstitial_load", true});
}

void StandInAds::add_banner(const std::string&, BannerSize size) {
  // Typical banner sizes of a phone, in display pixels.
  bw_ = size == BannerSize::Large ? 300 : 320;
  bh_ = size == BannerSize::Large ? 250 : 50;
  shown_ = true;
  pending_.push_back({kSource, "banner_load", true});
}

void StandInAds::move_banner(double x, double y) {
  bx_ = x;
  by_ = y;
  shown_ = true;
}

std::vector<AdEvent> StandInAds::take_events() {
  std::vector<AdEvent> out;
  // The swap leaves pending_ empty, so an event is handed out once.
  out.swap(pending_);
  return out;
}

bool StandInAds::banner_visible(double& x, double& y, double& w, double& h) const {
  if (!shown_) return false;
  x = bx_;
  y = by_;
  w = bw_;
  h = bh_;
  return true;
}

}  // namespace hm
