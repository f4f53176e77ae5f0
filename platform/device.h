#pragma once
// Device services and the advertising service, as the game asks for them.

#include <string>
#include <vector>

namespace hm {

class Settings;

class Device {
 public:
  virtual ~Device() = default;
  virtual bool is_android() const = 0;
  virtual std::string language() const = 0;  // e.g. "it", "en"
  virtual int display_width() const = 0;
  virtual int display_height() const = 0;
  virtual bool network_connected() const = 0;
  virtual bool storage_permission() const = 0;
  virtual void request_storage_permission() = 0;
  // The root of the phone's shared storage, where the Android save lives.
  virtual std::string shared_storage() const = 0;
};

// The desktop's answers: language from the locale, the display the back end
// reports, network and permission from the settings (for testing). Standing
// in for a phone, its shared storage is the folder "sdcard" in the save
// folder, so a run as Android never writes outside its own folder.
class DesktopDevice : public Device {
 public:
  DesktopDevice(const Settings& settings, int display_w, int display_h);
  bool is_android() const override { return android_; }
  std::string language() const override { return language_; }
  int display_width() const override { return w_; }
  int display_height() const override { return h_; }
  bool network_connected() const override { return network_; }
  bool storage_permission() const override { return permission_; }
  void request_storage_permission() override;
  std::string shared_storage() const override { return shared_; }

  void set_display(int w, int h) {
    w_ = w;
    h_ = h;
  }
  void set_network(bool on) { network_ = on; }
  void set_permission(bool held) { permission_ = held; }
  void set_language(std::string l) { language_ = std::move(l); }
  void set_android(bool a) { android_ = a; }
  // What a permission request is answered with (the settings' stand-in).
  void set_grant_on_request(bool g) { grant_on_request_ = g; }

 private:
  bool android_ = false;
  std::string language_;
  int w_, h_;
  bool network_ = true;
  bool permission_ = true;
  bool grant_on_request_ = true;
  std::string shared_;
};

// The language code of the process's locale ("it_IT.UTF-8" gives "it").
std::string locale_language();

struct AdEvent {
  std::string source;  // the service's own identification
  std::string type;    // "banner_load", "interstitial_load", "interstitial_closed"
  bool success = false;
};

enum class BannerSize { Small, Large };

class AdService {
 public:
  virtual ~AdService() = default;
  // The identification its answers carry; answers of other services that
  // arrive on the same channel carry theirs.
  virtual std::string source() const = 0;
  virtual void init(const std::string& interstitial_unit, const std::string& app_id) = 0;
  virtual void load_interstitial() = 0;
  virtual bool interstitial_ready() const = 0;
  virtual void add_banner(const std::string& unit, BannerSize size) = 0;
  virtual void move_banner(double x, double y) = 0;
  virtual void hide_banner() = 0;
  virtual double banner_width() const = 0;
  virtual double banner_height() const = 0;
  // Answers that arrived since the last call.
  virtual std::vector<AdEvent> take_events() = 0;
  // Where a banner stands on the display, for the stand-in's strip.
  virtual bool banner_visible(double& x, double& y, double& w, double& h) const = 0;
};

// Answers as the real service would, a frame later, with fixed banner sizes.
class StandInAds : public AdService {
 public:
  static constexpr const char* kSource = "ads_stand_in";
  std::string source() const override { return kSource; }
  void init(const std::string&, const std::string&) override { initialised_ = true; }
  void load_interstitial() override;
  bool interstitial_ready() const override { return interstitial_; }
  void add_banner(const std::string& unit, BannerSize size) override;
  void move_banner(double x, double y) override;
  void hide_banner() override { shown_ = false; }
  double banner_width() const override { return bw_; }
  double banner_height() const override { return bh_; }
  std::vector<AdEvent> take_events() override;
  bool banner_visible(double& x, double& y, double& w, double& h) const override;

 private:
  bool initialised_ = false;
  bool interstitial_ = false;
  bool shown_ = false;
  double bx_ = 0, by_ = 0, bw_ = 0, bh_ = 0;
  std::vector<AdEvent> pending_;
};

}  // namespace hm
