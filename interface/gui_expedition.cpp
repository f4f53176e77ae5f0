/*
 * Turns taps into orders for a hero bound for a dungeon or inside one, and draws the panel that
 * shows his state there. SeguiVillager is the selection, which the panel and the walk go by.
 * EroeID is the hero under orders, whom the site choice reads and whom the walk and escape taps
 * set from the selection. Taps and drawing both take their places from
 * heroes_layout::dungeon_panel, so they must keep using the same table.
 */
#include "interface/gui_expedition.h"

#include <cmath>
#include <cstdio>

#include "assets/art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"
#include "core/global.h"
#include "core/move.h"
#include "interface/gui.h"
#include "interface/gui_heroes.h"
#include "interface/gui_heroes_layout.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/dungeon_pick.h"

namespace hm {

namespace {

villager* selected_hero(const GUI& g) {
  // The id is looked up anew on each call, so one that finds no villager gives null, and so does a
  // villager who is no hero; callers need a single test.
  villager* v = g.rt().get<villager>(g.SeguiVillager);
  return v && v->is_hero() ? v : nullptr;
}

// A site is taken while the hero sent to it is out on that expedition.
bool site_taken(Runtime& rt, const dungeon& d) {
  // EroeTarget alone does not hold the site. With a hero recorded but not inside, he must still be
  // found and still have an expedition, so a site frees itself when he is gone or his
  // TargetDungeon is back to 0.
  if (d.EroeTarget != 1) return false;
  if (d.EroeInside == 1 || d.EroeID == NONE) return true;
  const villager* h = rt.get<villager>(d.EroeID);
  return h && h->TargetDungeon != 0;
}

// The number of characters of a UTF-8 text.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are passed over: "è" is two bytes, C3 A8,
  // and only C3 counts.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string screen_figure(double v) {
  char buf[64];
  // 12 gives "12" and 2.5 gives "2.50". Whole values from 1e15 up take the second branch and get
  // ".00".
  if (std::floor(v) == v && std::fabs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string health_figure(double hp, double max_hp) {
  // Only the health is rounded: 41.6 of 50 reads "42/50", while a maximum of 50.5 would read
  // "50.50".
  return screen_figure(std::round(hp)) + "/" + screen_figure(max_hp);
}

bool tap_hero_dungeon_panel(GUI& g) {
  const heroes_layout::DungeonPanel p = heroes_layout::dungeon_panel(g);
  // The first tap opens the panel wherever it lands and returns before the buttons are tested, so
  // it can neither close the panel nor order an escape.
  if (g.EspandiMenuVillager == 0) {
    g.EspandiMenuVillager = 1;
    g.TapVillager = 1;
    set_followed(g, g.SeguiVillager);
    return true;
  }
  if (p.close.hit(g.X, g.Y)) {
    // Going through set_followed clears the camera's copy of the selection too.
    set_followed(g, NONE);
    g.TapVillager = g.EspandiMenuVillager = g.EspandiMenuCase = 0;
    g.Casa = "";
    return true;
  }
  if (p.escape.tap.hit(g.X, g.Y)) {
    // Only with the dungeon in view does the selection become the hero under orders; otherwise the
    // EroeID set earlier stands. The tap is used up even if that hero cannot escape.
    if (global_of(g.rt()).DungeonVisible == 1) g.EroeID = g.SeguiVillager;
    villager* hero = g.rt().get<villager>(g.EroeID);
    if (hero && hero->TargetDungeon == 1 && hero->InsideDungeon == 1) hero->EscapeDungeon = 1;
    return true;
  }
  return false;
}

void tap_hero_walk(GUI& g) {
  villager* hero = selected_hero(g);
  if (!hero) return;
  dungeon* d = g.rt().get<dungeon>(hero->TargetWork);
  if (!d) return;
  g.EroeID = hero->id;
  // A new walk starts only from rest and not during an escape. StartPath is therefore 0 before
  // move, and a 1 after it can only mean that move started a path; only then is the target stored
  // in XX and YY.
  if (hero->InsideDungeon != 1 || hero->EscapeDungeon != 0 || hero->StartPath != 0) return;
  move(*hero, d->Grid, g.SelectTargetX, g.SelectTargetY, hero->Velocity, 0, 0, 0);
  if (hero->StartPath == 1) {
    hero->XX = g.SelectTargetX;
    hero->YY = g.SelectTargetY;
  }
}

void tap_dungeon_target(GUI& g) {
  // A tap that missed an open panel's buttons is no choice of a site.
  if (g.EspandiMenuVillager == 1 || g.EspandiMenuCase == 1) return;
  Runtime& rt = g.rt();
  villager* hero = rt.get<villager>(g.EroeID);
  dungeon* site = dungeon_at(rt, g.SelectTargetX, g.SelectTargetY);
  // The site is recorded even when nobody can be sent, and a tap on open ground resets it to NONE.
  g.EroeTarget = site ? site->id : NONE;
  if (!hero) return;
  // He stopped being a hero while the choice waited: it has nobody to send.
  if (!hero->is_hero()) {
    g.ChooseEroeTarget = 0;
    return;
  }
  if (hero->InsideVillage != 1 || hero->TargetDungeon != 0) return;
  // The order matters: send_hero_to_dungeon acts, so it comes last, once the site is known to
  // exist and be free. When it refuses, ChooseEroeTarget is left as it was and another site can be
  // tapped.
  if (!site || site_taken(rt, *site) || !send_hero_to_dungeon(*hero, *site)) return;
  // The walk he was on ends where he stands.
  hero->path_stop();
  hero->StartPath = 0;
  g.ChooseEroeTarget = 0;
  g.toast("Spedizione Dungeon Avviata");
}

bool hero_dungeon_panel_shown(const GUI& g) {
  const villager* hero = selected_hero(g);
  return hero && g.TapVillager == 1 && hero->InsideDungeon == 1;
}

void draw_hero_dungeon_panel(GUI& g) {
  // This test also ensures that selected_hero below is not null.
  if (!hero_dungeon_panel_shown(g)) return;
  const villager* hero = selected_hero(g);
  using namespace assets;
  const heroes_layout::DungeonPanel p = heroes_layout::dungeon_panel(g);
  Draw& d = g.draw();
  d.sprite_stretched(spr_gui, 4, 0, p.top, p.width, p.height);
  auto pic = [&](const heroes_layout::Element& e, int spr, int colour) {
    d.sprite(spr, e.image, e.x, e.y, e.scale, e.scale, 0, colour);
  };
  // What he lacks shows dim: black would vanish on the panel's slate.
  constexpr int c_lacking = make_colour(110, 110, 120);
  pic(p.weapon, p.weapon.spr, hero->Arma == 1 ? c_white : c_lacking);
  pic(p.armour, p.armour.spr, hero->Armatura == 1 ? c_white : c_lacking);
  pic(p.squad, p.squad.spr, c_white);

  TextStyle st;
  st.font = fnt_main;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  st.xscale = st.yscale = p.count_scale;
  d.text(p.squad_count.x, p.squad_count.y, screen_figure(hero->NSoldati), st);

  const bool beast = hero->Bestia.is_text() && !hero->Bestia.text().empty();
  // A negative sprite means there is no picture for the number, and then neither body nor wings
  // are drawn.
  const int beast_spr = beast ? beast_sprite(hero->BestiaSpr) : -1;
  if (beast_spr >= 0) {
    pic(p.beast, beast_spr, c_white);
    const int wings = beast_wings(hero->BestiaSpr);
    if (wings >= 0) pic(p.beast, wings, c_white);
  }
  pic(p.escape, p.escape.spr, c_white);
  pic(p.loot, p.loot.spr, c_white);
  d.text(p.loot_count.x, p.loot_count.y, screen_figure(hero->Bottino), st);

  // Name and age, left-aligned.
  TextStyle name = st;
  name.halign = HAlign::Left;
  const std::string nome = hero->Nome.is_text() ? hero->Nome.text() : "";
  const std::size_t len = characters(nome);
  // Names over 8 characters shrink in proportion: 12 characters give 12 / 8.4, about 1.43, so the
  // text is drawn at about 0.7 of g.Scale.
  const double scale_name = len > 8 ? static_cast<double>(len) / 8.4 : 1;
  name.xscale = name.yscale = g.Scale / scale_name;
  name.colour = hero->Sesso == "Maschio" ? make_colour(120, 170, 255) : make_colour(236, 140, 230);
  d.text(p.name_x, p.name_y, nome, name);
  // The age takes over the name's font and left alignment, but its scale is set again so that a
  // long name does not shrink it.
  TextStyle age = name;
  age.xscale = age.yscale = g.Scale;
  age.colour = c_white;
  d.text(p.age_x, p.name_y, screen_figure(hero->Eta), age);

  TextStyle hp = st;
  hp.xscale = hp.yscale = g.Scale;
  auto figure = [&](const heroes_layout::Point& at, double v, double max_v) {
    // A health of exactly 0 leaves its place blank.
    if (v != 0) d.text(at.x, at.y, health_figure(v, max_v), hp);
  };
  figure(p.hero_hp, g.HpEroe, g.MaxHpEroe);
  figure(p.beast_hp, g.HpBestia, g.MaxHpBestia);
  // HpSoldato and MaxHpSoldato are read from index 1 to 8, the layout's places from 0 to 7.
  for (int n = 0; n < 8; ++n) figure(p.soldier_hp[n], g.HpSoldato[n + 1], g.MaxHpSoldato[n + 1]);
}

}  // namespace hm
