/*
 * Keeps the options as a map from text key to text value. The constructor fills in the defaults,
 * load lays a file's lines over them, and get and flag read whatever the map holds at that moment,
 * so load must come before the reads meant to see the file.
 */
#include "platform/settings.h"

#include <fstream>

namespace hm {

namespace {
// Stripping '\r' too lets files with Windows line ends read the same.
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}
}  // namespace

Settings::Settings() {
  // Test ids of the advertising service: the stand-in never sends them anywhere.
  values_["ad_app_id"] = "ca-app-pub-0000000000000000~0000000000";
  values_["ad_banner_large"] = "ca-app-pub-0000000000000000/0000000001";
  values_["ad_banner_small"] = "ca-app-pub-0000000000000000/0000000002";
  values_["ad_interstitial"] = "ca-app-pub-0000000000000000/0000000003";
  values_["support_contact"] = "hollowmere.support@example.org";
  values_["save_folder"] = std::string(".");  // not from the bare literal: GCC 12 -O3 warns falsely
  values_["font_path"] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  values_["network"] = "connected";
  values_["storage_permission"] = "held";
  values_["os"] = "desktop";
}

bool Settings::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    // The first '=' splits the line, so "a = b=c" stores "b=c". Nothing after it stores an empty
    // text over the default.
    std::size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string k = trim(t.substr(0, eq));
    if (!k.empty()) values_[k] = trim(t.substr(eq + 1));
  }
  return true;
}

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

// The match is exact: "True" or a missing key reads as false.
bool Settings::flag(const std::string& key) const {
  std::string v = get(key);
  return v == "1" || v == "true" || v == "yes" || v == "on";
}

}  // namespace hm
