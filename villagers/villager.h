#pragma once
// `villager`: one inhabitant of the village. Its record, its creation by each
// of its makers, the name draw they share, and what its removal puts right.

#include <string>

#include "core/move.h"

namespace hm {

class village;
class Lilith;
class dungeon;
struct JobFacts;

// The villager's timers.
enum VillagerTimer : int {
  kWanderTimer = 0,    // the next wander step; an employed villager's happiness
  kOutingTimer = 1,    // ends every outing
  kBriefingTimer = 3,  // the expedition briefing
  kDeathTimer = 4,     // the end of a life that reached its age of death
  kBubbleTimer = 5,    // the speech bubble
  kLootTimer = 6,      // the loot icon
};

class villager : public Mover {
 public:
  explicit villager(Runtime& rt) : Mover(rt) {}
  const char* kind() const override { return "villager"; }

  void on_create() override;
  void on_destroy() override;
  void on_begin_frame() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_path_end() override;
  // Every layer of his look (villager_draw.cpp).
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // Head picture, child looks, relations by reference, own name out of the pool.
  void first_frame_setup();
  // One of the head pictures of the villager's sex, into NHead and NHeadPred.
  void pick_head();
  // The village this villager belongs to, or null.
  village* home_village() const;
  // The world controller with the clock, or null.
  Lilith* clock() const;
  // The facts of its job, or null for "Disoccupato", "Prigioniero" and blanks.
  const JobFacts* job() const;
  bool is_child() const { return Eta < 21; }
  // A prisoner still waiting in his dungeon, or one not yet given a name.
  bool is_prisoner() const { return Prisoner == 1 || Lavoro == "Prigioniero"; }
  // A child's guiding parent: its mother while she lives, else its father.
  villager* guiding_parent() const;
  // The speech bubble `text` for `frames` frames.
  void say(const Value& text, double frames);

  // Begin-of-frame work (villager_frame.cpp, villager_social.cpp).
  void give_birth();
  void copy_shift_hours();
  void happiness_modifier_and_sleep_gain();
  void death_check();
  void daily_work();
  void daily_choice();
  // Frame work steps (villager_frame.cpp, villager_schedule.cpp).
  bool sleep_gate();  // false ends the frame work
  void wait_for_house();
  bool house_built() const;
  void unemployed_drift();
  bool off_hours() const;
  void live_off_hours();
  void live_work_hours();
  // Where it sleeps: the home record of its job (a child's: its guiding
  // parent's); false when it has none.
  bool home_point(double& hx, double& hy) const;
  void claim_slot();
  void choose_repair_target();
  // Its workplace back in the look it has without a worker.
  void workplace_idle_look();
  // Its job's key in the slot pool.
  const Value& slot_key() const;
  // Its claimed slot back into the village's pool, unless it is there already.
  void return_work_slot();
  // At the work slot (villager_work.cpp): the arrival with its pose and look,
  // the look writes (the idle or the working tiles round its slot), and the
  // frame's pay, facing, bubble toggle and production.
  double work_rate() const;
  void write_look(bool working, bool arrival);
  void sistema_pos_lavoro();
  void arrive_at_slot();
  void work_at_slot();
  void produce();
  void mason_step();
  void breeder_step();
  // A lack bubble; `idle` stops the work animation.
  void lack(const Value& text, bool idle);
  // Out on the world map (villager_trips.cpp). False ends the frame work.
  bool vehicles_and_water();
  void gatherer_trip();
  bool on_world_map() const;
  bool in_work_hours() const;
  void renew_trip_estimate(double load);
  // His trip estimate out of the village's rate counter: he is leaving the job.
  void withdraw_trip_estimate();
  // A boat or a cart from the village's stock, new.
  void receive_boat();
  void receive_cart();
  // Happiness and outings (villager_social.cpp).
  void breakfast();
  void path_cazzeggio(double grid, double tx, double ty, double velocity);
  // The clock factor of the happiness rates: ModificatoreTempo / Time.
  double happiness_rate() const;

  // Drawing (villager_draw.cpp): the on-screen flag every 6th frame, facing
  // and the animation clock, standing on world-map water, the held gear.
  void refresh_in_camera();
  void face_and_animate();
  bool on_water() const;
  void draw_gear(double clock, bool riding, int wings);

  // Fighters at home (villager_fighters.cpp).
  bool is_fighter() const;  // "Eroe", "Soldato", "Arciere", "Mago"
  bool is_hero() const { return Lavoro == "Eroe"; }
  // A hero whose beast has no health left loses it.
  void lose_dead_beast();
  // The fighter rules of every frame; true when the frame work ends here.
  bool fighter_rules();
  // The leave days, in the daily work at 23:00.
  void fighter_leave_days();
  // The next wall post, false when the draw gives none.
  bool draw_wall_post(double& px, double& py);
  // Where a hero brings his beast (or, without one, his egg); false when
  // there is no such point.
  bool beast_point(double& px, double& py) const;
  // The egg he carries into the village's incubator, unless it holds one.
  void give_egg_to_village();
  // A hero fetching his beast before setting out; true when it ends the frame.
  bool mount_beast();
  // A freed prisoner's first frame in the village: a job, a house, a name.
  void settle_freed_prisoner();
  // His hit points without armour, by job.
  double base_hp() const;

  // Expeditions, combat and prisoners (villager_expedition.cpp).
  void waiting_prisoner();
  void heroless_follower();
  void expedition_rules();
  void walk_home_world(double hx, double hy);
  void come_home(const village& v);
  void fight();
  // The hero's loot shared out between him and his soldiers.
  void share_loot();
  // The hero he follows (himself for a hero), or null.
  villager* squad_hero();
  // The dungeon of the expedition (a waiting prisoner's own), or null.
  dungeon* own_dungeon() const;
  // A world-map walk: the land grid, else the water grid.
  void walk_world(double tx, double ty);
  // The animation clock in its striking frame.
  bool clock_strikes() const;

  // Job change (villager_job.cpp). The request in NewLavoro is taken past the
  // sleep gate: at once when awake, in the start hour when asleep.
  void take_job_request();
  // Settles what depends on the old job (Lavoro) and the new one (NewLavoro).
  void change_work();
  // A hero with a slot number and no slot yet takes it.
  void register_hero();

  // Identity and family.
  Value Nome = NONE;
  double NIdentificativo = 0;
  double Eta = 20;
  Value Sesso = NONE;
  double Felicita = 100;
  Value Passione = NONE, Disprezzo = NONE;
  Value Lavoro = NONE, NewLavoro = NONE;
  double Soldi = 0;
  Value Padre = NONE, Madre = NONE, Figlio1 = NONE, Figlio2 = NONE, Figlio3 = NONE,
        Partner = NONE, Amico = NONE;
  double PadreId = NONE, MadreId = NONE, FiglioId = NONE, PartnerId = NONE, AmicoId = NONE;
  double SetVar = 0;

  // Life and death.
  double Morte = 50;
  double MorteControllo = 0;
  double Partorisci = 0;
  double IsNewDay = 0, IsNewDayControl = 0;
  double Hp = 10, MaxHp = 10;

  // Happiness and social life.
  double ModFelicita = 1;
  Value BestFriend = 0, BestPartner = 0;
  double BestFriendDay = 0, BestPartnerDay = 0;
  double IDBestFriend = NONE, IDBestPartner = NONE;
  double AppFriendScore = 0, AppPartnerScore = 0;
  Value AppBestFriend = 0, AppBestPartner = 0;
  double AmicoMeeting = 0, GenitoreMeeting = 0;
  double AmmiraPassione = 0, Compra = 0;
  Value SceltaCompra = 0;

  // Schedule and work slot (the work and home points are the mover's).
  double Sleep = 0, FreeTime = 0, StartPathSleep = 0;
  double Working = 0;
  Value Action = 0;
  double OraInizioLavoro = 7, OraFineLavoro = 18, OraDormire = 20, Distanza = 3;
  Value PostoLavoro = 0;
  double PostoCase = 0;
  Value CasaRiparare = 0;
  double SistemaPosLavoro = 0;
  double Produzione = 0, CountProduzione = 0;
  // The trip estimate this gatherer holds in the village's rate counter.
  double StimaViaggio = 0;
  double AtkWork = 0.005, VarEstrazione = 0.0005;
  double Ora = 732;
  Value NuvolettaText = "";

  // Gatherers, boat and cart.
  Value RisorseTipo = "Legno";
  double Risorse = 0, Storage = 0, ReturnHome = 0, StartPathHome = 0, PathAvviato = 0;
  double Nave = 0, HpNave = 10, Carro = 0, HpCarro = 20;
  double RisorseNeed = 3;
  double TargetWork = NONE;
  double TargetStorageX = 0, TargetStorageY = 0;
  double Tile = NONE, TileRiver = NONE;
  double c = 0;

  // Fighters, squads, expeditions and prisoners.
  double NEroe = 0, NSoldati = 0, NSoldato = 0, NAppSoldati = 0;
  double Briefing = 0, TargetDungeon = 0;
  double DungeonX = NONE, DungeonY = NONE;
  double EscapeDungeon = 0, EscapingDungeon = 0;
  double Prisoner = 0;
  double Bottino = 0;
  double Arma = 0, HpArma = 20, Armatura = 0, HpArmatura = 20;
  double Attack = 0;
  double SoldatiSmettiLavoro = 0, SoldatiGiorniFerie = 2, SoldatiNeedToWork = 2;
  double EroeID = NONE, SetEroeId = 0;
  double Dungeon = NONE;
  double BottinoRicevuto = 0;
  double Atk = 0.3, AtkOld = 0.3, AtkVar = 0;
  double Mana = 0;
  double Enemy = NONE, Enemy1 = NONE, Enemy2 = NONE;
  double d1 = 10000, d2 = 10000;
  double XX = NONE, YY = NONE, oldXX = NONE, oldYY = NONE;
  double dir = NONE, SetDir = 0;
  double Light = 0;

  // Beast and egg.
  Value Bestia = NONE;
  double BestiaSpr = NONE, BestiaX = NONE, BestiaY = NONE;
  double HpBestia = 20, MaxHpBestia = 20;
  double Cavalca = 0, Cavalcando = 0;
  Value Uovo = 0;
  double NImageUovo = 0;
  double SetVarBestia = 0, UovoOffY = 0;

  // Movement and area.
  double InsideVillage = 0, InsideDungeon = 0;
  double StandardVelocity = 1.25, Velocity = 1;

  // Drawing.
  double NHead = NONE, NHeadPred = NONE;
  double BodyColor = 0, SkinColor = 0, HeadColor = 0;
  double animIndex = 0, animIndexRelative = 0, animIndexLength = 4, animIndexSpeed = 0.2;
  double animIndexStand = 0, animIndexWalk = 4, animIndexWork = 8;
  double NAnim = 0, animLength = 0, animSpeed = 0;
  double ScaleX = 0.9, ScaleY = 0.9;
  double Mirror = 1, OldMirror = 1;
  double Xoff = 0, Yoff = 0;
  double Body = 3, Head = 1, Skin = 2;
  double InCamera = 0, CountCam = 0;

  // Kept only for their places in the save record.
  double Score = 0, PathEnd = 0, Defense = 0;

  // References: the village, the camera, the village's five tile layers.
  double Village = NONE, cam = NONE;
  double Village_Floor_map_id = NONE, Village_map_id = NONE, Village_Case_map_id = NONE,
         Village_Deco_map_id = NONE, Village_Deco_2_map_id = NONE;

 private:
  // The world controller last found, by id: a lookup by kind in every step
  // of every villager's frame would cost more than the steps.
  mutable double clock_id_ = NONE;
  // The job the facts below were looked up for.
  mutable std::string job_key_;
  mutable const JobFacts* job_facts_ = nullptr;
  // Its job's key in the slot pool ("ContadinoPos"), made once per job.
  mutable Value slot_key_;
  // A blank of a load waits out the frame in which its saved values arrive,
  // so that the loaded game stands exactly as it was saved until the next.
  bool loaded_blank_ = false;
  // Made by a load: a hero's beast set-up restores his bonus without healing.
  bool from_save_ = false;
};

// The name pool of a sex: the male pool for "Maschio", the female one otherwise.
List& name_pool(Global& g, const Value& sesso);

// A name from the pool: a position from 0 to the pool's size inclusive is read
// and removed, again while the read falls past the end or on a name that a
// living villager bears (such an entry counts as taken and goes). An empty
// pool gives a stand-in name rather than drawing for ever.
Value draw_name(Runtime& rt, List& pool);
// Whether a living villager other than `except` is called `name`.
bool name_in_use(Runtime& rt, const Value& name, const villager* except = nullptr);
// Every entry equal to `name` out of the pool of sex `sesso`.
void take_name_from_pool(Global& g, const Value& sesso, const Value& name);
// After a load: the loaded villagers' names out of the pools.
void take_loaded_names(Runtime& rt);

// A job of List_Lavori, each equally likely.
Value draw_job(Runtime& rt);

// The makers that fill a new villager in. Each creates it at (x, y); the
// creation counts it in NVillager unless LOAD is 1.
//   hire: a grown-up newcomer, hired for wheat at the gate.
villager* make_hired_villager(Runtime& rt, double x, double y);
//   birth: the child of `mother`, at her position; her and her partner's
//   child fields point to it.
villager* make_child(villager& mother);
//   a prisoner waiting in dungeon `dungeon_id` for hero `hero_id`.
villager* make_prisoner(Runtime& rt, double x, double y, double dungeon_id, double hero_id);

// The expedition order, as the interface gives it when a hero is sent to a
// site: false (and nothing changed) unless he is an "Eroe" holding a hero slot,
// in the village, not already out, the site is not another hero's, and his
// march can reach it; one refused for want of a boat raises his "Manca Nave".
bool send_hero_to_dungeon(villager& hero, dungeon& site);
// Whether a hero leaving the village can reach the site's entrance: over
// land, or over the water with a boat of his.
bool hero_reaches_site(villager& hero, const dungeon& site);
// How long the bubble of an order refused for want of a boat stays up: as
// long as the toast an order carried out would.
constexpr double kRefusedOrderBubble = 40;

// The point after the first record `name` of a list of records (name, x, y),
// such as the house register; false when it is missing or not yet placed.
bool record_point(const List& list, const Value& name, double& px, double& py);

}  // namespace hm
