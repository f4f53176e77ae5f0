#pragma once
// The ad object: one banner of the advertising service per room, the strip
// behind the top banner, and an interstitial kept loaded.

#include "core/object.h"

namespace hm {

class ads : public Object {
 public:
  explicit ads(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "ads"; }

  void on_create() override;
  void on_frame() override;
  void on_ad_event(const AdEvent& e) override;
  void on_draw_overlay() override;
  void fields(FieldVisitor& v) override;

  double ShowAds = 0;
  double ShowDecoAds = 0;
  double bw = 0, bh = 0, ww = 0, hh = 0;
  double SetBannerMenu = 0, SetBannerMap = 0, SetBannerFade = 0;
  double interstitial_loaded = 0;
};

}  // namespace hm
