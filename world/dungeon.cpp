/*
 * Runs a dungeon site on the world map: it takes a seed, builds its interior once a hero is
 * inside, brings out monsters, chests and a prisoner near him, and leaves a replacement when
 * removed. on_frame sets timer 0, the timer runs build, and later frames call spawn_round. The
 * random generator is shared with the rest of the game, so the site seeds it before drawing its
 * kind and build seeds it again from Seed. List_Dungeon_Enemy carries the spawn points from the
 * interior build to the spawning.
 */
#include "world/dungeon.h"

#include <cmath>

#include "assets/dungeon_art.h"
#include "core/map.h"
#include "interface/camera.h"
#include "platform/geometry.h"
#include "villagers/villager.h"
#include "world/dungeon_interior.h"
#include "world/enemy.h"
#include "world/forziere.h"

namespace hm {

namespace {

const DungeonKind kGrotta{"Grotta", 0, {31, 32, 33, 34}, 35};
const DungeonKind kCastello{"Castello", 1, {41, 42, 43, 44}, 45};
const DungeonKind kOasi{"Oasi", 2, {46, 47, 48, 49}, 50};
const DungeonKind kOrchi{"Villaggio Orchi", 3, {36, 37, 38, 39}, 40};

// The game's generator behind the spawning's draws.
class GameDice : public SpawnDice {
 public:
  explicit GameDice(Random& r) : r_(r) {}
  long long integer(long long lo, long long hi) override {
    return r_.irange(static_cast<double>(lo), static_cast<double>(hi));
  }
  long long either(long long a, long long b) override { return r_.choose_of<long long>({a, b}); }

 private:
  Random& r_;
};

}  // namespace

// draw_kind passes 0, 24, 48, 72, 96 or 120. Castello takes two of these, Oasi and Orchi one each,
// and 0 and 72 fall through to Grotta, as does any other number.
const DungeonKind& dungeon_kind(double n) {
  if (n == 24 || n == 48) return kCastello;
  if (n == 96) return kOasi;
  if (n == 120) return kOrchi;
  return kGrotta;
}

const DungeonKind* dungeon_kind_named(const Value& Tipo) {
  for (const DungeonKind* k : {&kGrotta, &kCastello, &kOasi, &kOrchi})
    if (Tipo == k->Tipo) return k;
  return nullptr;
}

SpawnOutcome spawn_roll(SpawnDice& dice, double LootForziere, double LootVillager, double NVillager) {
  const bool chests_done = LootForziere == 1, prisoner_done = LootVillager == 1;
  long long spawn = 0;
  // With both caps reached no kind is drawn and spawn stays 0, so monsters can still come.
  if (!chests_done && !prisoner_done) spawn = dice.integer(0, 2);
  else if (!prisoner_done) spawn = dice.either(0, 2);
  else if (!chests_done) spawn = dice.either(0, 1);
  // R is drawn whatever the kind, and each kind has its own band: a monster on 0 to 799, a chest
  // on 801 to 899, a prisoner from 951 up. A spawn of 1 with R at 500 gives nothing.
  const long long r = dice.integer(0, 1000);
  if (spawn == 0 && r < 800) return SpawnOutcome::Monster;
  if (spawn == 1 && r >= 801 && r <= 899) return SpawnOutcome::Chest;
  if (spawn == 2 && r >= 951 && NVillager < 100) return SpawnOutcome::Prisoner;
  return SpawnOutcome::Nothing;
}

double facing_of(double direction) {
  return (direction >= 0 && direction < 90) || (direction > 270 && direction <= 359) ? 1 : -1;
}

std::string dungeon_string_debug(double NDungeon) {
  return "N Dungeon" + std::to_string(static_cast<long long>(NDungeon));
}

// Must pass before a seed is cast to uint32, as casting a double outside that range is undefined.
// NaN fails the comparisons and 12.5 the floor test.
bool valid_seed(double v) { return v >= 0 && v <= 4294967295.0 && std::floor(v) == v; }

// ------------------------------------------------------------ creation

void dungeon::on_create() {
  Runtime& r = rt();
  // 64 cells of 16 pixels make 1024, so starting 512 left of and above the site centres the grid
  // on it.
  Grid = r.grids().create("dungeon.Grid", x - 512, y - 512, kInteriorCells, kInteriorCells, 16);
  List_Dungeon_Enemy.clear();
  const int layer = r.tiles().id("Tiles_Dungeon");
  Dungeon_map_id = layer < 0 ? NONE : layer;
  if (TileLayer* l = r.tiles().get(layer)) l->set_visible(false);
  depth = -5000;
  sprite_index = assets::spr_dungeon;
  if (camera* c = r.first<camera>()) cam = c->id;

  // A replacement keeps this value until timer 1, and a loading site keeps it when its slot holds
  // no valid seed.
  SeedDungeon = r.random().seed();
  if (!replacement_) {
    global.NDungeon += 1;
    NDungeon = global.NDungeon;
    map* m = r.first<map>();
    const bool slot = NDungeon >= 1 && NDungeon <= 10 && m;
    if (global.LOAD == 0) {
      SeedDungeon = r.seeds().fresh();
      if (slot) m->SeedDungeon[static_cast<int>(NDungeon)] = SeedDungeon;
    } else if (slot && valid_seed(m->SeedDungeon[static_cast<int>(NDungeon)])) {
      SeedDungeon = m->SeedDungeon[static_cast<int>(NDungeon)];
    }
    // Seeding before draw_kind ties the kind to the seed, so a load that restores the seed from
    // its slot draws the same kind.
    r.random().set_seed(static_cast<std::uint32_t>(SeedDungeon));
  }
  draw_kind();
}

void dungeon::draw_kind() {
  n = 24.0 * static_cast<double>(rt().random().irange(0, 5));
  const DungeonKind& k = dungeon_kind(n);
  Tipo = k.Tipo;
  ImagePred = k.picture;
  image_index = ImagePred;
}

// Reached from timer 1 of a replacement once loading is over. The slot is overwritten so it no
// longer holds the removed site's seed, and clearing Destroyed lets build go ahead.
void dungeon::take_fresh_seed() {
  Runtime& r = rt();
  SeedDungeon = r.seeds().fresh();
  if (map* m = r.first<map>())
    if (NDungeon >= 1 && NDungeon <= 10) m->SeedDungeon[static_cast<int>(NDungeon)] = SeedDungeon;
  r.random().set_seed(static_cast<std::uint32_t>(SeedDungeon));
  Destroyed = 0;
  draw_kind();
}

// ------------------------------------------------------------ removal

void dungeon::free_resources() {
  List_Dungeon_Enemy.clear();
  if (Grid != NONE) rt().grids().destroy(static_cast<int>(Grid));
  // With Grid at NONE a second call destroys nothing twice, so room end and removal may both come
  // here.
  Grid = NONE;
  grid.reset(0);
}

void dungeon::on_room_end() {
  // The room's teardown runs no removal: the grid must not outlive the room.
  free_resources();
}

void dungeon::on_destroy() {
  Runtime& r = rt();
  const bool hero_inside = EroeInside == 1 && r.exists(EroeID);
  free_resources();
  // A freed prisoner keeps the site he was found in only to look it up.
  r.each<villager>([&](villager& v) {
    if (v.Dungeon == id) v.Dungeon = NONE;
  });
  // Its monsters and chests go with it now: a save made before their own
  // next frame must not hold records of a site that is gone.
  for (enemy* e : r.all<enemy>())
    if (e->DungeonID == id) r.destroy(e);
  for (forziere* f : r.all<forziere>())
    if (f->Dungeon == id) r.destroy(f);

  if (NewGame == 0) {
    // The true argument keeps the replacement from raising global.NDungeon; it inherits this
    // site's number, and with it the seed slot. Destroyed holds build back until timer 1 has given
    // it a seed.
    dungeon* rep = r.create<dungeon>(x, y, -1000, true);
    rep->Seed = Seed;
    rep->NDungeon = NDungeon;
    rep->Destroyed = 1;
    rep->set_timer(1, 1);
    // A site given up under its hero stays his target, so no second hero is
    // sent; it is released if he dies before he takes it over.
    if (hero_inside) {
      rep->EroeTarget = EroeTarget;
      rep->EroeID = EroeID;
    }
  }

  camera* c = camera_of(r, cam);
  if (c) {
    for (double* ref : {&c->Dungeon1, &c->Dungeon2, &c->Dungeon3})
      if (*ref == id) *ref = NONE;
  }
  if (global.DungeonVisible == 1) {
    show_world_layers(r);
    global.DungeonVisible = 0;
    if (c) {
      c->ChangeLayer = 1;
      c->ChangeLayerInsideVillage = 0;
      c->ChangeLayerOutVillage = 0;
      c->ChangeLayerInsideDungeon = 1;
      c->ChangeLayerOutDungeon = 0;
    }
  }
}

// ------------------------------------------------------------ timers

void dungeon::on_timer(int k) {
  if (k == 0) {
    build();
  } else if (k == 1 && Destroyed == 1) {
    // In the load window the seed slots are the loader's: wait for it to end.
    if (global.LOAD == 0) take_fresh_seed();
    else set_timer(1, 1);
  }
}

void dungeon::build() {
  // A replacement has no seed of its own yet, so the build sets its timer again until Destroyed is
  // cleared.
  if (Destroyed == 1) {
    set_timer(0, 1);
    return;
  }
  Runtime& r = rt();
  hallwaysize = 4;
  DESTROY = 0;
  const std::uint32_t seed = valid_seed(SeedDungeon) ? static_cast<std::uint32_t>(SeedDungeon) : 0u;
  DungeonLayoutResult layout = generate_dungeon(r.random(), seed, static_cast<int>(hallwaysize), grid, 64, 8, 7, 3);
  if (layout.gave_up) {
    // The same seed would give up again. Removal goes through on_destroy, whose replacement, made
    // when NewGame is 0, takes a fresh seed and so gets another plan.
    DESTROY = 1;
    r.destroy(this);
    return;
  }
  // Set before the interior is built, because that step appends this text to the spawn list as its
  // closing entry.
  StringDebug = dungeon_string_debug(NDungeon);
  const bool stands = generate_dungeon_objects(*this);
  // Layout and interior both seed the shared generator with the site's seed; this moves it to the
  // map's, even when the interior was abandoned.
  if (Seed.is_number() && valid_seed(Seed.num())) r.random().set_seed(static_cast<std::uint32_t>(Seed.num()));
  if (stands) {
    // Creazione is a saved field and DungeonCreato is not, so a loaded site lays its tiles again,
    // while a Creazione of 1 keeps it from adding a second set of spawn points.
    DungeonCreato = 1;
    Creazione = 1;
  }
}

// ------------------------------------------------------------ frame work

bool dungeon::holds(const villager& v) const {
  // InsideDungeon does not say which dungeon, so one of three links must also name this site.
  return v.InsideDungeon == 1 && (v.TargetWork == id || v.Dungeon == id || v.id == EroeID);
}

void dungeon::on_frame() {
  Runtime& r = rt();
  InCamera = in_camera_rect(r, cam, x, y, 10) ? 1 : 0;

  // A replacement kept for a hero who died before taking it over.
  // A site ordered for a hero is free again once he is gone or home.
  const villager* sent = EroeInside == 0 && EroeTarget == 1 && EroeID != NONE ? r.get<villager>(EroeID) : nullptr;
  if (EroeInside == 0 && EroeTarget == 1 && EroeID != NONE && (!sent || sent->TargetDungeon == 0)) {
    EroeTarget = 0;
    EroeID = NONE;
  }

  if (EroeInside == 1 && DungeonCreato == 0 && CreaDungeon == 0) {
    // CreaDungeon lets this request through once, in the frames between the hero's arrival and the
    // built flag.
    set_timer(0, 1);
    CreaDungeon = 1;
  }
  if (DungeonCreato == 0) return;

  if (global.DungeonVisible == 0) {
    image_index = ImagePred;
    depth = -5000;
  } else {
    image_index = 4;
    depth = -1;
  }

  if (EroeInside != 1) return;
  villager* hero = r.get<villager>(EroeID);
  if (hero) {
    if (camera* c = camera_of(r, cam)) {
      if (EroeID == global.Eroe1) c->Dungeon1 = id;
      else if (EroeID == global.Eroe2) c->Dungeon2 = id;
      else if (EroeID == global.Eroe3) c->Dungeon3 = id;
    }
  } else {
    EroeInside = 0;
    EroeTarget = 0;
    return;
  }
  // The doorway, at offset (8, 12), is about 14 pixels from the site, so a hero standing there
  // brings out nothing.
  if (point_distance(x, y, hero->x, hero->y) >= 20 && !List_Dungeon_Enemy.empty()) spawn_round(*hero);
}

void dungeon::spawn_round(const villager& hero) {
  Runtime& r = rt();
  GameDice game_dice(r.random());
  SpawnDice& d = dice ? *dice : game_dice;
  List& spawns = List_Dungeon_Enemy;
  const double hero_id = hero.id;
  // The list is flat: x, y, x, y, then the closing text. Two points make 5 entries, so i takes 0
  // and 2 and the bound stops before the text at 4. After an erase the next pair slides to i and
  // is passed over until a later round.
  for (long i = 0; i + 1 < static_cast<long>(spawns.size()); i += 2) {
    const Value vx = spawns.at(i), vy = spawns.at(i + 1);
    // Only the closing text can stand here in a list this site wrote; a
    // loaded list is read the same way and anything else is passed over.
    if (!vx.is_number() || !vy.is_number()) continue;
    const double px = vx.num(), py = vy.num();
    if (point_distance(px, py, hero.x, hero.y) >= 48) continue;
    // A point that gets Nothing stays in the list and can roll again next frame while the hero is
    // within 48 pixels, three cells.
    switch (spawn_roll(d, LootForziere, LootVillager, global.NVillager)) {
      case SpawnOutcome::Monster: {
        enemy* e = r.create<enemy>(px, py);
        e->DungeonID = id;
        NEnemy += 1;
        spawns.erase_range(i, 2);
        break;
      }
      case SpawnOutcome::Chest: {
        forziere* f = r.create<forziere>(px, py);
        f->Dungeon = id;
        NForzieri += 1;
        // The fourth chest sets the cap, after which spawn_roll no longer offers chests here.
        if (NForzieri > 3) LootForziere = 1;
        spawns.erase_range(i, 2);
        break;
      }
      case SpawnOutcome::Prisoner:
        make_prisoner(r, px, py, id, hero_id);
        LootVillager = 1;
        spawns.erase_range(i, 2);
        break;
      case SpawnOutcome::Nothing:
        break;
    }
  }
}

void dungeon::create_saved_contents(double monster_records, double chest_records) {
  auto capped = [](double count, double records) {
    // The negated comparisons make NaN give 0 as well. A count of 5 with 3 records gives 3, and
    // 2.7 with 5 gives 2.
    if (!(count > 0) || !(records > 0)) return 0.0;
    return std::floor(std::fmin(count, records));
  };
  const double monsters = capped(NEnemy, monster_records), chests = capped(NForzieri, chest_records);
  for (double k = 0; k < monsters; ++k) rt().create<enemy>(x, y)->DungeonID = id;
  for (double k = 0; k < chests; ++k) rt().create<forziere>(x, y)->Dungeon = id;
  NEnemy = monsters;
  NForzieri = chests;
}

// ------------------------------------------------------------ drawing

void dungeon::on_draw() {
  if (InCamera == 0 || global.VillageVisible == 1) return;
  camera* c = camera_of(rt(), cam);
  // The dungeon view shows one interior: the other sites stay off it.
  if (global.DungeonVisible == 1 && (!c || c->Dungeon != id)) return;
  Draw& d = draw();
  d.sprite(assets::spr_dungeon, image_index, x, y);
  if (DungeonCreato == 1 && EroeInside == 1 && global.DungeonVisible == 0 && rt().exists(EroeID)) {
    // The flag's frame is the hero's place among the three; a hero in none of them gets no flag.
    const double slot = EroeID == global.Eroe1 ? 0 : EroeID == global.Eroe2 ? 1 : EroeID == global.Eroe3 ? 2 : -1;
    if (slot >= 0) d.sprite(assets::spr_eroe_flag, slot, x + 24, y - 15);
  }
}

// ------------------------------------------------------------ fields

void dungeon::fields(FieldVisitor& v) {
  // The save record, in its order; the spawn run closes it.
  HM_FIELD(NDungeon, kSaved);
  HM_FIELD(EroeInside, kSaved);
  HM_FIELD(EroeTarget, kSaved);
  HM_FIELD(Creazione, kSaved);
  HM_FIELD(NEroe, kSaved);
  HM_FIELD(NEnemy, kSaved);
  HM_FIELD(NForzieri, kSaved);
  HM_FIELD(Boss, kSaved);
  HM_FIELD(List_Dungeon_Enemy, kSaved);
  // From here on the fields lack the kSaved mark. In a load on_create finds the seed through the
  // map's slot and draws the kind from it, and build sets the bounds again.
  HM_FIELD(Seed);
  HM_FIELD(SeedDungeon);
  HM_FIELD(Destroyed);
  HM_FIELD(n);
  HM_FIELD(Tipo);
  HM_FIELD(ImagePred);
  HM_FIELD(Grid);
  HM_FIELD(Dungeon_map_id);
  HM_FIELD(StringDebug);
  HM_FIELD(hallwaysize);
  HM_FIELD(DESTROY);
  HM_FIELD(DungeonCreato);
  HM_FIELD(CreaDungeon);
  HM_FIELD(XStart);
  HM_FIELD(YStart);
  HM_FIELD(XEnd);
  HM_FIELD(YEnd);
  HM_FIELD(EroeID);
  HM_FIELD(Select);
  HM_FIELD(LootForziere);
  HM_FIELD(LootVillager);
  HM_FIELD(NewGame);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
}

}  // namespace hm
