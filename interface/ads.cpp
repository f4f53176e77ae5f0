#include "interface/ads.h"

#include "assets/gui_art.h"
#include "interface/fade.h"
#include "interface/gui.h"

namespace hm {

void ads::on_create() {
  // Only Android has the advertising service; elsewhere nothing is asked of it.
  if (rt().device().is_android()) {
    rt().ads().init(rt().settings().ad_interstitial(), rt().settings().ad_app_id());
    rt().ads().load_interstitial();
  }
}

void ads::fields(FieldVisitor& v) {
  HM_FIELD(ShowAds);
  HM_FIELD(ShowDecoAds);
  HM_FIELD(bw);
  HM_FIELD(bh);
  HM_FIELD(ww);
  HM_FIELD(hh);
  HM_FIELD(SetBannerMenu);
  HM_FIELD(SetBannerMap);
  HM_FIELD(SetBannerFade);
  HM_FIELD(interstitial_loaded);
}

void ads::on_frame() {
  if (!rt().device().is_android() || ShowAds != 1) return;
  AdService& svc = rt().ads();
  if (rt().frame_rate() == 1) {
    // Offline: no banner, and none asked for again every frame; the room's
    // banner comes back once when the network does.
    svc.hide_banner();
    SetBannerMenu = SetBannerMap = 0;
    return;
  }
  // The cover itself, not the interface's flag: a new interface starts at 0 under it.
  if (rt().first<fade>() && SetBannerFade == 0) {
    SetBannerFade = 1;
    svc.add_banner(rt().settings().ad_banner_small(), BannerSize::Small);
    svc.move_banner(ww / 2 - bw / 2, 0);
  }
  if (rt().room() == R_Menu) {
    if (SetBannerMenu == 0) {
      SetBannerMenu = 1;
      svc.add_banner(rt().settings().ad_banner_large(), BannerSize::Large);
    }
  } else if (rt().room() == R_Map && SetBannerMap == 0) {
    SetBannerMap = 1;
    svc.add_banner(rt().settings().ad_banner_small(), BannerSize::Small);
  }
  if (svc.interstitial_ready()) interstitial_loaded = 1;
}

void ads::on_ad_event(const AdEvent& e) {
  if (ShowAds != 1 || !rt().device().is_android()) return;
  AdService& svc = rt().ads();
  // Other services answer on the same channel with the same kinds of names.
  if (e.source != svc.source()) return;
  if (e.type == "banner_load" && e.success) {
    bw = svc.banner_width();
    bh = svc.banner_height();
    ww = rt().device().display_width();
    hh = rt().device().display_height();
    if (rt().room() == R_Menu)
      svc.move_banner(ww / 2 - bw / 2, hh / 2.5);
    else
      svc.move_banner(ww / 2 - bw / 2, 0);
  } else if (e.type == "interstitial_load" && e.success) {
    interstitial_loaded = 1;
  } else if (e.type == "interstitial_closed") {
    svc.load_interstitial();
  }
}

void ads::on_draw_overlay() {
  GUI* g = rt().first<GUI>();
  if (ShowDecoAds != 1 || rt().room() != R_Map || !g) return;
  if (g->YoffAds == 0 || g->YoffAds == NONE || rt().first<fade>()) return;
  draw().sprite_stretched(assets::spr_ads_banner, 0, 0, 0, g->ww, g->YoffAds);
}

}  // namespace hm
