/*
 * Lets the player pick a hero from the list and hand him whatever is waiting for one. A waiting
 * soldier is held by ChooseSoldatiEroe and SeguiVillagerApp, a waiting beast or egg by
 * AssegnaBestia, and these decide what a tap on a hero's slot means. Taps on the list and on a
 * hero in the room end in the same attach_soldier and give_beast, which change the squad or the
 * beast and then clear the choice. The end_stale_hero_choices pass drops choices whose villager
 * has changed meanwhile.
 */
#include "interface/gui_heroes.h"

#include <algorithm>

#include "core/global.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {

bool is_soldier(const villager& v) {
  return v.Lavoro == "Soldato" || v.Lavoro == "Arciere" || v.Lavoro == "Mago";
}

bool beast_waits(const GUI& g) { return !g.AssegnaBestia.is_none(); }

// The beast slot named by the choice, 1 to 3; 0 for the egg.
int beast_slot(const Value& choice) {
  // 0 also comes back for a choice that names nothing known, so give_beast still has to test for
  // the egg.
  if (choice == "Bestia 1") return 1;
  if (choice == "Bestia 2") return 2;
  if (choice == "Bestia 3") return 3;
  return 0;
}

// The egg's choice is accepted both as the text "Uovo" and as the number 1.
bool is_egg_choice(const Value& choice) { return choice == "Uovo" || choice == 1; }

// A beast's kind names it; NONE and "" name none.
bool names_beast(const Value& kind) { return kind.is_text() && !kind.text().empty(); }

}  // namespace

void set_followed(GUI& g, double villager_id) {
  g.SeguiVillager = villager_id;
  camera* c = g.rt().get<camera>(g.cam);
  // When g.cam finds no camera the first one is used; with no camera at all only the GUI's own
  // selection changes.
  if (!c) c = g.rt().first<camera>();
  if (c) c->SeguiVillager = villager_id;
}

bool hero_takes_soldier(const villager& hero) {
  // At 7 soldiers one more can still join, which makes 8 and fills the squad.
  return hero.NSoldati < 8 && hero.TargetDungeon == 0 && hero.InsideVillage == 1;
}

bool hero_takes_beast(const villager& hero) {
  return !names_beast(hero.Bestia) && hero.TargetDungeon == 0 && hero.InsideVillage == 1;
}

bool hero_list_live(const GUI& g) {
  return g.EspandiMenuVillager == 0 && g.EspandiMenuCase == 0 && g.ChangeLavoro == 0;
}

// The limit of 8 is not tested here; tap_hero_list asks hero_takes_soldier before calling.
void attach_soldier(GUI& g, villager& hero, bool from_room) {
  Runtime& rt = g.rt();
  villager* soldier = rt.get<villager>(g.SeguiVillagerApp);
  // A soldier who died, or left the fighters, while the choice waited has
  // nobody to join: the choice just ends.
  if (soldier && is_soldier(*soldier)) {
    // Leaving the old squad comes before joining the new one, which also keeps the count right
    // when both are the same hero: 3 drops to 2, the soldier gets number 2, and the count returns
    // to 3.
    if (villager* old = rt.get<villager>(soldier->EroeID))
      old->NSoldati = std::max(0.0, old->NSoldati - 1);
    soldier->EroeID = hero.id;
    soldier->NEroe = hero.NEroe;
    // The number is the count before he joins, so the first soldier of a squad is number 0.
    soldier->NSoldato = hero.NSoldati;
    hero.NSoldati += 1;
    g.toast("Soldato Assegnato");
  }
  g.SeguiVillagerApp = NONE;
  g.ChooseSoldatiEroe = 0;
  if (from_room) set_followed(g, NONE);
}

bool give_beast(GUI& g, villager& hero) {
  village* v = g.home();
  if (!v) return false;
  const int k = beast_slot(g.AssegnaBestia);
  if (k == 0) {
    if (!is_egg_choice(g.AssegnaBestia)) return false;
    // Only an egg that is there can hatch for him.
    if (v->Uovo == 0 || v->Uovo.is_none()) return false;
    // The egg is not handed over here: the village is left the hero's id and AggiornaBestie set to
    // 1 as a request.
    v->EroeID = hero.id;
    v->AggiornaBestie = 1;
    v->AssegnaBestia = 0;
  } else {
    Value* kind[3] = {&v->Bestia1, &v->Bestia2, &v->Bestia3};
    double* spr[3] = {&v->Bestia1Spr, &v->Bestia2Spr, &v->Bestia3Spr};
    double* bx[3] = {&v->Bestia1X, &v->Bestia2X, &v->Bestia3X};
    double* by[3] = {&v->Bestia1Y, &v->Bestia2Y, &v->Bestia3Y};
    const int i = k - 1;
    // An empty beast slot has nothing to give.
    if (!names_beast(*kind[i])) return false;
    // The beast is moved, not shared: everything is copied to the hero first, then the slot is
    // emptied, so that the village no longer holds it.
    hero.Bestia = *kind[i];
    hero.BestiaSpr = *spr[i];
    hero.BestiaX = *bx[i];
    hero.BestiaY = *by[i];
    *kind[i] = NONE;
    *spr[i] = *bx[i] = *by[i] = NONE;
  }
  // Reached only after a successful handover; each early return above leaves the choice waiting.
  g.AssegnaBestia = NONE;
  g.SeguiVillagerApp = NONE;
  set_followed(g, NONE);
  g.toast("Bestia Assegnata");
  return true;
}

bool tap_hero_list(GUI& g) {
  const heroes_layout::HeroList l = heroes_layout::hero_list(g);
  // The button is tested before the list's state, since it must work both to open and to close it.
  if (l.button.hit(g.X, g.Y)) {
    g.EspandiMenuEroe = g.EspandiMenuEroe == 1 ? 0 : 1;
    return true;
  }
  if (g.EspandiMenuEroe != 1) return false;
  const Global& gl = global_of(g.rt());
  const double slots[3] = {gl.Eroe1, gl.Eroe2, gl.Eroe3};
  for (int k = 0; k < 3; ++k) {
    if (!l.flag[k].tap.hit(g.X, g.Y)) continue;
    villager* hero = slots[k] == NONE ? nullptr : g.rt().get<villager>(slots[k]);
    if (!hero) continue;
    // With nothing waiting, a tap on a slot selects the hero and opens his panel at once.
    if (g.ChooseSoldatiEroe == 0 && !beast_waits(g)) {
      set_followed(g, hero->id);
      g.TapVillager = 1;
      g.EspandiMenuVillager = 1;
      return true;
    }
    if (g.ChooseSoldatiEroe == 1 && hero_takes_soldier(*hero)) {
      attach_soldier(g, *hero, false);
      return true;
    }
    // give_beast acts, so it runs only after the hero is known to take a beast. If nothing is
    // handed over, the tap is not reported as used.
    if (beast_waits(g) && hero_takes_beast(*hero) && give_beast(g, *hero)) return true;
  }
  return false;
}

void end_stale_hero_choices(GUI& g) {
  Runtime& rt = g.rt();
  if (g.ChooseSoldatiEroe == 1) {
    const villager* s = rt.get<villager>(g.SeguiVillagerApp);
    if (!s || !is_soldier(*s)) {
      g.ChooseSoldatiEroe = 0;
      g.SeguiVillagerApp = NONE;
    }
  }
  if (g.ChooseEroeTarget == 1) {
    const villager* h = rt.get<villager>(g.EroeID);
    // Only a hero found with another job ends the choice; an id that finds nobody leaves it as it
    // is.
    if (h && h->Lavoro != "Eroe") g.ChooseEroeTarget = 0;
  }
}

void tap_attach_soldier(GUI& g) {
  // Passing true drops the selection as well, because here the hero was selected by the tap in the
  // room.
  if (villager* hero = g.rt().get<villager>(g.SeguiVillager)) attach_soldier(g, *hero, true);
}

void tap_give_beast(GUI& g) {
  if (villager* hero = g.rt().get<villager>(g.SeguiVillager)) give_beast(g, *hero);
}

void draw_hero_list(GUI& g) {
  if (g.EspandiMenuEroe != 1 || !hero_list_live(g)) return;
  const heroes_layout::HeroList l = heroes_layout::hero_list(g);
  const Global& gl = global_of(g.rt());
  const double slots[3] = {gl.Eroe1, gl.Eroe2, gl.Eroe3};
  Draw& d = g.draw();
  for (int k = 0; k < 3; ++k) {
    if (slots[k] == NONE) continue;
    // The ground is drawn first so that the flag lies over it.
    for (const heroes_layout::Element* e : {&l.ground[k], &l.flag[k]})
      d.sprite(e->spr, e->image, e->x, e->y, e->scale, e->scale);
  }
}

}  // namespace hm
