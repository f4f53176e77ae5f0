// How a villager looks: whether he is on screen, which way he faces, his
// animation clock, and the stack of layers he is drawn from.
#include <cmath>
#include <string_view>

#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"
#include "core/lilith.h"
#include "interface/gui.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"

namespace hm {

namespace {

// The clock's whole part. A clock run by steps of 0.2 lands a hair under a
// whole number (1.9999999999999998 after ten steps), which must still show
// the picture of that whole number.
constexpr double kClockSlack = 1e-9;
double whole(double clock) { return std::floor(clock + kClockSlack); }

bool is_text(const Value& v, const char* s) { return v.is_text() && v.text() == s; }

bool has_beast(const villager& v) { return v.Bestia.is_text() && !v.Bestia.text().empty(); }

// The hero slot k (1 to 3) that holds this villager, or 0.
int hero_slot(const villager& v) {
  const Global& g = global_of(v.rt());
  if (v.id == g.Eroe1) return 1;
  if (v.id == g.Eroe2) return 2;
  if (v.id == g.Eroe3) return 3;
  return 0;
}

// The rider's seat by beast, animation (Idle, Walk, Work) and quarter.
struct Seat {
  double x, y;
};
struct RiderRow {
  const char* beast;
  Seat seats[3][4];
};
const RiderRow kRiderTable[] = {
    {"Ryno", {{{-2, -10}, {-2, -10}, {-2, -10}, {-2, -10}},
              {{-2, -10}, {-2, -12}, {-2, -10}, {-2, -12}},
              {{-2, -9}, {-2, -10}, {-1, -9}, {-1, -10}}}},
    {"Cobra", {{{-5, 0}, {-5, 0}, {-5, 0}, {-5, 0}},
               {{-3, 1}, {-3, 0}, {-5, 1}, {-4, 0}},
               {{-5, 0}, {-5, -1}, {-6, 0}, {-7, -1}}}},
    {"Grifone", {{{4, -12}, {4, -12}, {4, -12}, {4, -12}},
                 {{5, -18}, {5, -23}, {4, -21}, {3, -20}},
                 {{4, -11}, {4, -12}, {4, -12}, {4, -13}}}},
    {"Drago", {{{5, -14}, {5, -14}, {5, -14}, {5, -14}},
               {{7, -18}, {7, -23}, {7, -21}, {7, -20}},
               {{5, -14}, {5, -15}, {5, -13}, {5, -14}}}},
};

const RiderRow* rider_row(const Value& beast) {
  for (const RiderRow& r : kRiderTable)
    if (is_text(beast, r.beast)) return &r;
  return nullptr;
}

// 0 Idle, 1 Walk, 2 Work; anything else stands idle.
int animation_row(const Value& a) { return is_text(a, "Walk") ? 1 : is_text(a, "Work") ? 2 : 0; }

// A picture number read from a record: a damaged save may hold anything.
bool picture_ok(double p, double count) { return p >= 0 && p < count; }

// A saved colour; anything that is not one draws untinted.
int tint(double colour) { return colour >= 0 && colour <= 0xFFFFFF ? static_cast<int>(colour) : c_white; }

}  // namespace

// ------------------------------------------------------------ frame work

void villager::refresh_in_camera() {
  if (!(CountCam > 0)) {
    InCamera = (Sleep == 1 || rt().on_screen(x, y, 30)) ? 1 : 0;
  }
  CountCam = CountCam + 1;
  if (!(CountCam <= 5)) CountCam = 0;
}

void villager::face_and_animate() {
  // A worker keeps the facing his workplace gave him and a fighter the one he
  // struck with; a fisherman at work turns as his boat moves.
  const GathererRow* gatherer = gatherer_for(Lavoro);
  if (!is_text(Animation, "Work") || (gatherer && gatherer->on_water)) {
    double d = std::fmod(direction, 360.0);
    if (d < 0) d += 360;
    Mirror = (d < 90 || d > 270) ? 1 : -1;
  }
  animIndexRelative += animIndexSpeed;
  if (whole(animIndexRelative) >= 1) {
    switch (animation_row(Animation)) {
      case 1:
        animIndex = animIndexWalk;
        SkinAnim = 4;
        break;
      case 2:
        animIndex = animIndexWork;
        SkinAnim = SkinAnimPred;
        break;
      default:
        if (!is_text(Animation, "Idle")) break;
        animIndex = animIndexStand;
        SkinAnim = 0;
        break;
    }
    if (animIndexRelative >= animIndexLength - kClockSlack) animIndexRelative = 0;
  }
}

bool villager::on_water() const {
  return (Tile >= 185 && Tile <= 279) || (TileRiver >= 89 && TileRiver <= 185);
}

// ------------------------------------------------------------ drawing

void villager::on_draw() {
  // 1. Only the area on view.
  const bool village_view = global.VillageVisible == 1, dungeon_view = global.DungeonVisible == 1;
  if (InsideVillage == 1 ? !village_view : InsideDungeon == 1 ? !dungeon_view : (village_view || dungeon_view))
    return;
  Draw& d = draw();
  const double clock = whole(animIndexRelative);
  const int quarter = clock < 1 ? 0 : clock < 2 ? 1 : clock < 3 ? 2 : 3;
  const bool riding = Cavalcando == 1;
  const int slot = hero_slot(*this);
  const double M = Mirror, xs = ScaleX * M;
  const int beast = has_beast(*this) ? assets::beast_sprite(BestiaSpr) : -1;
  const int wings = beast >= 0 ? assets::beast_wings(BestiaSpr) : -1;

  // 2. The squad's health for the hero-in-dungeon panel. A prisoner holds no
  // row of his own: he would overwrite the soldier of index 0.
  if (InsideDungeon == 1)
    if (GUI* gui = rt().first<GUI>()) {
      if (EroeID != NONE && EroeID == gui->SeguiVillager) {
        // Rows 1 to 8; a damaged index writes nothing.
        const double n = NSoldato + 1;
        if (!is_prisoner() && n >= 1 && n <= 8 && n == std::floor(n)) {
          gui->HpSoldato[static_cast<int>(n)] = Hp;
          gui->MaxHpSoldato[static_cast<int>(n)] = MaxHp;
        }
      } else if (id == gui->SeguiVillager) {
        gui->HpEroe = Hp;
        gui->MaxHpEroe = MaxHp;
        if (has_beast(*this)) {
          gui->HpBestia = HpBestia;
          gui->MaxHpBestia = MaxHpBestia;
        }
      }
    }

  // 3. The beast waiting at its post stands, whatever its rider does.
  if (beast >= 0 && !riding && BestiaX != NONE && BestiaY != NONE) {
    d.sprite(beast, clock, BestiaX, BestiaY, xs, ScaleY);
    if (wings >= 0) d.sprite(wings, clock, BestiaX, BestiaY, xs, ScaleY);
  }

  // 4. The hero's mark in his dungeon, once he has set one.
  if (slot > 0 && InsideDungeon == 1 && XX != NONE && YY != NONE)
    d.sprite(assets::spr_eroe_flag, slot - 1, XX, YY, ScaleX / 2, ScaleY / 2);

  // 5. The rest only on screen.
  if (InCamera != 1) return;

  // 6. The egg he carries bobs while he walks, not while he rides.
  if (Uovo.is_text() && !Uovo.text().empty()) {
    UovoOffY = riding ? 0 : (quarter % 2 == 0 ? -1 : 0);
    if (picture_ok(NImageUovo, 13))
      d.sprite(assets::spr_loot, NImageUovo, x + Xoff - 11 * M, y - 9 + Yoff + UovoOffY, 0.75 * M, 0.75);
  }

  const int body = assets::villager_part_sprite(Body);
  const int skin = assets::villager_part_sprite(Skin);
  const int head = picture_ok(NHead, 24) ? assets::villager_part_sprite(Head) : -1;
  const int head_tint = NHead > 11 ? tint(HeadColor) : c_white;
  const double bob = quarter % 2 == 0 ? -0.9 : 0;

  if (!riding) {
    // 7. The body: the plain strips in his colour, job outfits as they are.
    if (body >= 0)
      d.sprite(body, animIndex + clock, x, y, xs, ScaleY, 0,
               animIndex == 0 || animIndex == 4 ? tint(BodyColor) : c_white);
  } else {
    // 8. Riding: the seat from the rider table, then beast, body, skin, head.
    animIndex = 16;
    const int row = animation_row(Animation);
    NAnim = row == 0 ? -4 : row == 1 ? 0 : 4;
    if (const RiderRow* r = rider_row(Bestia)) {
      Xoff = r->seats[row][quarter].x * M;
      Yoff = r->seats[row][quarter].y;
    }
    if (beast >= 0) d.sprite(beast, 16 + NAnim + clock, x, y, xs, ScaleY);
    if (body >= 0) d.sprite(body, 16 + clock, x + Xoff, y + Yoff, xs, ScaleY);
    if (skin >= 0)
      d.sprite(skin, 40 + clock, x + Xoff, y - 0.9 + Yoff, xs, ScaleY, 0, tint(SkinColor));
    if (head >= 0) d.sprite(head, NHead, x + Xoff, y + Yoff + bob, xs, ScaleY, 0, head_tint);
  }

  // 9. The tool or the weapon.
  draw_gear(clock, riding, wings);

  // 10. Skin and head on foot; a breeder at work lifts his head clear.
  if (!riding) {
    const JobFacts* j = job();
    const bool raised = j && j->task == JobTask::Breed && Working == 1;
    const double yhead = raised ? -5 : 0;
    if (!raised && skin >= 0) {
      if (animation_row(Animation) == 0)
        d.sprite(skin, 0, x + Xoff, y + Yoff + bob, xs, ScaleY, 0, tint(SkinColor));
      else
        d.sprite(skin, SkinAnim + clock, x + Xoff, y + Yoff - 0.9, xs, ScaleY, 0, tint(SkinColor));
    }
    if (head >= 0) d.sprite(head, NHead, x + Xoff, y + Yoff + yhead + bob, xs, ScaleY, 0, head_tint);
  }

  // 11-12. Water on the world map: a splash round a wader, a boat under a rower.
  const bool world_map = InsideVillage != 1 && InsideDungeon != 1;
  if (world_map && on_water()) {
    if (Nave != 1) {
      d.sprite(assets::spr_water_effect, clock, x, y + 5, ScaleX, ScaleY, 0, c_white, 0.9);
    } else if (animation_row(Animation) != 0) {
      d.sprite(assets::spr_veicoli, (animation_row(Animation) == 2 ? 0 : 4) + clock, x, y + 4, 0.6 * M, 0.6);
    }
  }

  // 13. The cart behind a gatherer on duty.
  if (Carro == 1 && FreeTime == 0 && Sleep == 0)
    if (const GathererRow* g = gatherer_for(Lavoro); g && g->cart_empty >= 0) {
      const double pic = Risorse > 0 ? g->cart_loaded : g->cart_empty;
      d.sprite(assets::spr_veicoli, pic + clock, x - 7 * M, y + 1, 0.6 * M, 0.6, 8 * M);
    }

  // 14. The hero's flag, and the loot he has just been given.
  if (slot > 0) {
    d.sprite(assets::spr_eroe_flag, slot - 1, x, y - 12 + Yoff, ScaleX / 4, ScaleY / 4);
    if (BottinoRicevuto == 1) d.sprite(assets::spr_gui_icon, 3, x + 4, y - 12, ScaleX / 2, ScaleY / 2);
  }
}

void villager::draw_gear(double clock, bool riding, int wings) {
  Draw& d = draw();
  const double M = Mirror, xs = ScaleX * M;
  const std::string_view job = Lavoro.is_text() ? std::string_view(Lavoro.text()) : std::string_view();
  const FighterRow* fighter = fighter_for(job);
  const bool hero = is_hero();
  auto tool = [&](double first, double dx = 0, double dy = 0, double scale = -1) {
    const double s = scale < 0 ? ScaleX : scale;
    d.sprite(assets::spr_tools, first + clock, x + dx * M, y + dy, s * M, scale < 0 ? ScaleY : scale);
  };
  auto weapon = [&](double first, double px, double py, double scale = -1) {
    const double s = scale < 0 ? ScaleX : scale;
    d.sprite(assets::spr_weapons, first + clock, px, py, s * M, scale < 0 ? ScaleY : scale);
  };
  auto beast_wings = [&] {
    if (riding && wings >= 0) d.sprite(wings, 16 + NAnim + clock, x, y, xs, ScaleY);
  };
  auto night = [&] {
    if (InsideDungeon == 1) return false;
    const Lilith* l = rt().first<Lilith>();
    return l && (l->Ora >= 22 || l->Ora <= 6);
  };
  // The weapons' night picture: a lantern on his pole.
  constexpr double kLantern = 24;

  if (animation_row(Animation) != 2) {
    const GathererRow* gatherer = gatherer_for(job);
    if (gatherer && gatherer->tool >= 0 && FreeTime == 0) {
      tool(Risorse > 0 ? gatherer->tool_loaded : gatherer->tool, gatherer->tool_dx, gatherer->tool_dy);
    } else if (hero && !riding) {
      if (night()) weapon(kLantern, x + Xoff, y + Yoff, 0.63);
      else if (Arma == 1) weapon(fighter->weapon, x + Xoff, y + Yoff);
    } else if (hero) {
      beast_wings();
    } else if (fighter) {
      if (night()) weapon(kLantern, x, y, 0.63);
      else if (Arma == 1) weapon(fighter->weapon, x, y);
    }
    return;
  }

  // At work.
  if (hero) {
    if (!riding && Arma == 1) weapon(fighter->weapon_at_work, x + Xoff, y + Yoff);
    else beast_wings();  // never over a hero on foot
    return;
  }
  if (fighter && fighter->weapon_at_work >= 0) {
    if (Arma == 1) weapon(fighter->weapon_at_work, x, y);
    return;
  }
  const ToolRow* t = tool_for(job, PostoLavoro);
  if (!t) return;
  if (t->first != kByCropStage) {
    tool(t->first, t->dx, t->dy, t->scale);
  } else if (village* v = home_village()) {
    const double stage = v->Semina == 1 ? 8 : v->Innaffiatura == 1 ? 12 : v->Fertilizzante == 1 ? 16
                       : v->Raccolta == 1 ? 20 : -1;
    if (stage >= 0) tool(stage, t->dx, t->dy, t->scale);
  }
}

}  // namespace hm
