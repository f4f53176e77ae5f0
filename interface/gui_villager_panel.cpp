// The villager panel: picking a villager, the panel's controls, dropping the
// selection, and the panel's drawing.

#include <cmath>
#include <string>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

using namespace assets;

namespace {

// Guards the relatives' fields: a row whose value is not text, or is empty, names nobody to
// follow.
bool is_name(const Value& v) { return v.is_text() && !v.text().empty(); }
bool is_soldier(const Value& job) { return job == "Soldato" || job == "Arciere" || job == "Mago"; }
bool is_fighter(const Value& job) { return job == "Eroe" || is_soldier(job); }
bool takes_boat(const Value& job) {
  return job == "Boscaiolo" || job == "Minatore" || job == "Pescatore" || is_fighter(job);
}
bool takes_cart(const Value& job) { return job == "Boscaiolo" || job == "Minatore"; }

// The hero slot (1 to 3) that holds `id` alive, 0 for none.
int hero_slot_of(Runtime& rt, double id) {
  // A matching number is not enough: the id must also still find a villager, so a slot left with
  // the id of someone gone counts as 0.
  const Global& g = global_of(rt);
  const double slots[3] = {g.Eroe1, g.Eroe2, g.Eroe3};
  for (int k = 0; k < 3; ++k)
    if (slots[k] == id && rt.get<villager>(id)) return k + 1;
  return 0;
}

bool any_hero_slot(Runtime& rt) {
  const Global& g = global_of(rt);
  for (double s : {g.Eroe1, g.Eroe2, g.Eroe3})
    if (rt.get<villager>(s)) return true;
  return false;
}

// The villager's picture box in the room, as it is drawn.
bool under_point(const villager& v, double px, double py) {
  // The scales are taken without their sign, so a mirrored villager keeps a box of positive size.
  // The box stands almost wholly above the point: at x 100, y 200 and scale 2 it spans 84 to 116
  // across and 154 to 202 down.
  const double sx = std::abs(v.ScaleX), sy = std::abs(v.ScaleY);
  const double x = v.x + v.Xoff, y = v.y + v.Yoff;
  return px >= x - 8 * sx && px <= x + 8 * sx && py >= y - 23 * sy && py <= y + 1 * sy;
}

// The house each passion's job works in: its passion stays hidden until built.
bool passion_known(const village* vl, const Value& passion) {
  // The first three jobs are known without a building. For the rest the house bears the job's own
  // name except in the four cases below, and a name that house_kind does not find stays hidden.
  if (!passion.is_text()) return false;
  const std::string p = passion.text();
  if (p == "Eroe" || p == "Soldato" || p == "Arciere") return true;
  if (!vl) return false;
  std::string house = p;
  if (p == "Falegname") house = "Boscaiolo";
  else if (p == "Operaio") house = "Minatore";
  else if (p == "Pescivendolo") house = "Pescatore";
  else if (p == "Mago") house = "Accademia Maghi";
  const HouseKind* h = house_kind(house);
  return h && vl->*(h->built) == 1;
}

}  // namespace

// True when villager and view are on the same side: both in the village, or both out of it.
bool GUI::area_matches(const villager& v) const {
  return (v.InsideVillage == 1) == (global.VillageVisible == 1);
}

// Guard of step 20: no prompt or house is in the way and the villager is on the side in view,
// outside any dungeon. Sleep rules out all but heroes.
bool GUI::panel_conditions(const villager& v) const {
  return ChooseSoldatiEroe == 0 && AssegnaBestia.is_none() && Casa == "" && EspandiMenuCase == 0 &&
         (v.Sleep == 0 || v.Lavoro == "Eroe") && area_matches(v) && v.InsideDungeon == 0;
}

// Guard of step 22, and not the plain opposite of panel_conditions: during a soldier, beast or
// dismissal prompt both can be false and the selection stays. A sleeping hero can satisfy both,
// and keeps the selection only because step 20 comes first.
bool GUI::drop_conditions(const villager& v) const {
  if (ChooseSoldatiEroe != 0 || !AssegnaBestia.is_none() || UccidiVillager != 0) return false;
  return Casa != "" || EspandiMenuCase == 1 || v.Sleep != 0 || !area_matches(v) ||
         (v.InsideDungeon == 1 && v.Lavoro != "Eroe");
}

void GUI::pick_villager() {
  // Of several under the finger, one in the area on view wins, then the one
  // drawn in front (the lowest on screen), then the oldest.
  villager* best = nullptr;
  // Someone of rank 0 can still be picked when nobody of rank 1 is under the finger.
  auto rank = [this](const villager& v) { return area_matches(v) && v.InsideDungeon == 0 ? 1 : 0; };
  for (villager* v : rt().all<villager>()) {
    if (!under_point(*v, SelectTargetX, SelectTargetY)) continue;
    // Rank goes before y: rank 1 at y 280 beats rank 0 at y 300, while between equals 300 beats
    // 280. The strict comparison leaves a full tie to the one met first.
    if (!best || rank(*v) > rank(*best) || (rank(*v) == rank(*best) && v->y > best->y)) best = v;
  }
  // The pick leaves the camera's target alone: the panel's opening sets it.
  SeguiVillager = best ? best->id : NONE;
}

// Leaves TapVillager and EspandiMenuVillager as they are; step 31 clears them through
// lose_selection when the same tap gets that far.
void GUI::drop_selection() { set_selection(NONE); }

void GUI::lose_selection() {
  set_selection(NONE);
  TapVillager = 0;
  EspandiMenuVillager = 0;
}

// Does what the world branch of tap_screen_view_toggle does, but whatever the view was before. The
// four camera flags go to 0 before the zoom is changed.
void GUI::enter_world_view() {
  show_world_layers(rt());
  global.VillageVisible = 0;
  if (village* v = home()) v->image_alpha = 1;
  if (camera* c = camera_of(rt(), cam))
    c->ChangeLayerInsideVillage = c->ChangeLayerOutVillage = c->ChangeLayerInsideDungeon =
        c->ChangeLayerOutDungeon = 0;
  change_camera_zoom(rt());
}

// True when the tap ends here.
bool GUI::tap_villager_panel() {
  villager* v = selected();
  if (!v) return false;
  // The first tap only opens the panel and ends there, so it cannot also press a control that was
  // not yet on screen. set_selection is called although the villager is already selected, because
  // the pick wrote SeguiVillager alone.
  if (EspandiMenuVillager == 0) {
    EspandiMenuVillager = 1;
    TapVillager = 1;
    set_selection(v->id);
    return true;
  }
  const layout::VillagerPanel p = layout::villager_panel(*this);
  // Rows 4 and 5 change meaning at 21: partner and child from then on, mother and father before.
  // draw_villager_panel uses the same limit, and the two must agree or a tap would follow someone
  // other than the name shown.
  const bool adult = v->Eta >= 21;
  // A relative who is gone leaves nobody to show: the selection goes at once.
  auto follow = [this](double id) {
    if (rt().get<villager>(id))
      set_selection(id);
    else
      lose_selection();
    return true;
  };
  if (p.row_hit(3, X, Y) && is_name(v->Amico)) return follow(v->AmicoId);
  if (p.row_hit(4, X, Y)) {
    if (adult && is_name(v->Partner)) return follow(v->PartnerId);
    if (!adult && is_name(v->Madre)) return follow(v->MadreId);
  }
  if (p.row_hit(5, X, Y)) {
    if (adult && is_name(v->Figlio1)) return follow(v->FiglioId);
    if (!adult && is_name(v->Padre)) return follow(v->PadreId);
  }
  // The drawing asks job_change_live too, so the button takes taps only while its label shows.
  if (p.change_job.tap.hit(X, Y) && job_change_live(*v)) {
    start_job_change();
    return true;
  }
  const bool hero = v->Lavoro == "Eroe";
  if (p.dismiss.tap.hit(X, Y)) {
    const villager* leader = rt().get<villager>(v->EroeID);
    // A hero out on a dungeon, or a soldier whose leader is, cannot be dismissed: the tap is
    // swallowed and nothing opens.
    if ((hero && v->TargetDungeon == 1) || (leader && leader->TargetDungeon == 1)) return true;
    if (hero) ChooseEroeTarget = 0;
    // Folds the panel but keeps the selection, unlike the close below. From now on step 17 takes
    // the taps for the question, and drop_conditions refuses while this flag is set.
    UccidiVillager = 1;
    TapVillager = EspandiMenuVillager = EspandiMenuCase = 0;
    Casa = "";
    return true;
  }
  if (p.close.hit(X, Y)) {
    if (hero) ChooseEroeTarget = 0;
    set_selection(NONE);
    TapVillager = EspandiMenuVillager = EspandiMenuCase = 0;
    Casa = "";
    return true;
  }
  if (p.flag.tap.hit(X, Y) && is_soldier(v->Lavoro)) {
    if (!any_hero_slot(rt())) {
      toast("Nessun Eroe Disponibile");
      return true;
    }
    // A soldier who is away gets no prompt; the tap runs on through the tests below.
    if (v->TargetDungeon == 0 && v->InsideVillage == 1) {
      ChooseSoldatiEroe = 1;
      // Keeps the soldier's id, since the selection is cleared next: step 27 needs the selection
      // free for the hero who will lead him.
      SeguiVillagerApp = v->id;
      set_selection(NONE);
      TapVillager = EspandiMenuVillager = 0;
      return true;
    }
  }
  if (p.flag.tap.hit(X, Y) && hero) {
    if (v->TargetDungeon == 0) {
      ChooseEroeTarget = 1;
      // The GUI's own EroeID, not the villager's field of that name. It remembers the hero once
      // the selection is gone, while the player looks for a site.
      EroeID = v->id;
      set_selection(NONE);
      TapVillager = EspandiMenuVillager = 0;
      // The player taps a dungeon site next, out on the world map.
      enter_world_view();
    }
    return true;
  }
  village* vl = home();
  // The test for Nave 0 keeps a second tap from taking another boat out of the stock. Neither this
  // nor the cart ends the tap.
  if (p.boat.tap.hit(X, Y) && takes_boat(v->Lavoro) && v->Nave == 0 && vl &&
      vl->QtyRisorsaNaviStorage >= 1) {
    v->Nave = 1;
    v->HpNave = 10;
    vl->QtyRisorsaNaviStorage -= 1;
  }
  if (p.cart.tap.hit(X, Y) && takes_cart(v->Lavoro) && v->Carro == 0 && vl &&
      vl->QtyRisorsaCarriStorage >= 1) {
    v->Carro = 1;
    v->HpCarro = 20;
    vl->QtyRisorsaCarriStorage -= 1;
  }
  // No control ended the tap, so step 20 counts as not acted and the cascade goes on.
  return false;
}

void GUI::draw_villager_panel() {
  const villager* v = selected();
  if (!v || TapVillager != 1 || v->InsideDungeon == 1) return;
  const layout::VillagerPanel p = layout::villager_panel(*this);
  Draw& d = draw();
  // The close mark is part of the panel's picture.
  d.sprite_stretched(spr_gui, 0, 0, p.top, ww, hh - p.top);
  d.sprite(spr_gui_icon, 27, p.dismiss.draw_x, p.dismiss.draw_y, Scale * 2.5, Scale * 2.5);

  TextStyle st;
  st.font = fnt_main;
  st.valign = VAlign::Top;
  auto left_text = [&](double x, double y, const std::string& s, double scale, int colour) {
    if (s.empty()) return;
    st.halign = HAlign::Left;
    st.xscale = st.yscale = scale;
    st.colour = colour;
    d.text(x, y, s, st);
  };
  // st is shared by all the texts of the panel, so wrap and sep go back to -1 after each call;
  // otherwise the next text would inherit them.
  auto centred = [&](double x, double y, const std::string& s, double scale, double wrap = -1,
                     double sep = -1) {
    if (s.empty()) return;
    st.halign = HAlign::Center;
    st.xscale = st.yscale = scale;
    st.colour = c_white;
    st.wrap = wrap;
    st.sep = sep;
    d.text(x, y, s, st);
    st.wrap = st.sep = -1;
  };
  auto as_text = [](const Value& s) { return s.is_text() ? s.text() : std::string(); };
  auto tr = [this](const std::string& s) { return s.empty() ? s : traduttore(rt(), s); };

  // Name and age.
  const std::string name = as_text(v->Nome);
  // Light enough to read on the panel's slate.
  const int colour = v->Sesso == "Maschio" ? make_colour(120, 170, 255) : make_colour(236, 140, 230);
  // A name of up to 8 bytes keeps full size, a longer one shrinks to fit: 12 bytes give 8.4 / 12 =
  // 0.7, hence 1.12 times Scale.
  const double name_scale = (name.size() > 8 ? 8.4 / name.size() : 1) * Scale * 1.6;
  left_text(p.name_x, p.name_y, name, name_scale, colour);
  // Rounded down, so 20.9 shows as 20, in step with the adult limit of 21.
  left_text(p.age_x, p.name_y, std::to_string(static_cast<long long>(std::floor(v->Eta))), Scale * 2,
            c_white);

  // The five rows.
  const village* vl = home();
  const bool adult = v->Eta >= 21;
  const std::string passion =
      passion_known(vl, v->Passione) ? tr(as_text(v->Passione)) : traduttore(rt(), "???");
  // The values that are job names are translated here and the labels in the loop below; people's
  // names are shown as they are.
  const std::string rows[5][2] = {
      {"Lavoro", tr(as_text(v->Lavoro))},
      {"Passione", passion},
      {"Amico", as_text(v->Amico)},
      {adult ? "Partner" : "Madre", as_text(adult ? v->Partner : v->Madre)},
      {adult ? "Figlio" : "Padre", as_text(adult ? v->Figlio1 : v->Padre)},
  };
  for (int r = 0; r < 5; ++r) {
    centred(p.label_x, p.line(r + 1), traduttore(rt(), rows[r][0]), Scale + 0.3);
    centred(p.value_x, p.line(r + 1), rows[r][1], Scale);
  }

  // Gear of the fighters.
  const double icon = Scale * 2.5, flag = Scale * 5;
  // What he lacks shows as a dim picture of it: black would vanish on the slate.
  constexpr int c_lacking = make_colour(110, 110, 120);
  if (is_fighter(v->Lavoro)) {
    d.sprite(spr_gui_icon, 0, p.weapon_x, p.gear_y, icon, icon, 0, v->Arma == 1 ? c_white : c_lacking);
    d.sprite(spr_gui_icon, 1, p.armour_x, p.gear_y, icon, icon, 0,
             v->Armatura == 1 ? c_white : c_lacking);
  }
  if (v->Lavoro == "Eroe") {
    d.sprite(spr_gui_icon, 2, p.weapon_x, p.soldiers_y, icon, icon);
    left_text(p.count_x, p.soldiers_y, std::to_string(static_cast<long long>(v->NSoldati)), Scale + 0.3,
              c_white);
    // BestiaSpr holds the game's beast number, not a sprite of ours.
    if (const int spr = beast_sprite(v->BestiaSpr); !v->Bestia.is_none() && spr >= 0) {
      d.sprite(spr, 0, p.armour_x, p.beast_y, icon, icon);
      if (const int wings = beast_wings(v->BestiaSpr); wings >= 0)
        d.sprite(wings, 0, p.armour_x, p.beast_y, icon, icon);
    }
    const int slot = hero_slot_of(rt(), v->id);
    // Slots count from 1 and the flag's pictures from 0. A hero found in no slot gets picture 0,
    // the same as slot 1.
    d.sprite(spr_eroe_flag, slot > 0 ? slot - 1 : 0, p.flag.draw_x, p.flag.draw_y, flag, flag);
  } else if (is_soldier(v->Lavoro)) {
    // A soldier shows the flag of his leader's slot; with no living leader in a slot, the
    // invitation to assign one takes its place.
    const int slot = hero_slot_of(rt(), v->EroeID);
    if (slot > 0)
      d.sprite(spr_eroe_flag, slot - 1, p.flag.draw_x, p.flag.draw_y, flag, flag);
    else
      centred(p.flag.draw_x, p.flag_label_y, traduttore(rt(), "Assegna Eroe"), Scale, 100, 40);
  }
  if (job_change_live(*v))
    centred(p.change_job.draw_x, p.change_job_label_y, traduttore(rt(), "Cambia Lavoro"), Scale, 100, 40);
  if (takes_boat(v->Lavoro))
    d.sprite(spr_veicoli, 20, p.boat.draw_x, p.boat.draw_y, icon * 1.25, icon * 1.25, 0,
             v->Nave == 1 ? c_white : c_lacking);
  if (takes_cart(v->Lavoro))
    d.sprite(spr_veicoli, 8, p.cart.draw_x, p.cart.draw_y, icon * 1.25, icon * 1.25, 0,
             v->Carro == 1 ? c_white : c_lacking);

  // Money and mood.
  d.sprite(spr_gui_icon, 3, p.money_x, p.money_y, icon, icon);
  centred(p.money_text_x + 60, p.money_y - 30, std::to_string(static_cast<long long>(std::llround(v->Soldi))),
          Scale * 1.5);
  // Below 30 gives picture 6, from 30 up to but not including 70 picture 5, from 70 on picture 4.
  const int mood = v->Felicita < 30 ? 6 : v->Felicita < 70 ? 5 : 4;
  d.sprite(spr_gui_icon, mood, p.mood_x, p.mood_y, icon, icon);
}

}  // namespace hm
