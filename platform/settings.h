#pragma once
// A small text file beside the game: "key = value" lines, '#' comments, every
// key optional. Unknown keys are kept but unused.

#include <map>
#include <string>

namespace hm {

class Settings {
 public:
  Settings();  // the built-in defaults
  // Reads the file over the defaults; a missing or unreadable file keeps them.
  bool load(const std::string& path);
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  std::string get(const std::string& key) const;
  bool flag(const std::string& key) const;

  // The keys the game reads.
  std::string ad_app_id() const { return get("ad_app_id"); }
  std::string ad_banner_large() const { return get("ad_banner_large"); }
  std::string ad_banner_small() const { return get("ad_banner_small"); }
  std::string ad_interstitial() const { return get("ad_interstitial"); }
  std::string support_contact() const { return get("support_contact"); }
  std::string save_folder() const { return get("save_folder"); }
  std::string font_path() const { return get("font_path"); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace hm
