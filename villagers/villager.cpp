/*
 * Creates villagers, ties them to their relatives and undoes those ties when they are removed.
 * on_create rolls looks, hours and map ids, and a maker then writes sex, name, age and job over
 * the blanks. Relations are held twice, as a saved name and as an id for the running game;
 * first_frame_setup finds the ids from the names. The name pools in Global are shared state:
 * draw_name takes a name out and leave_the_village puts it back. Sesso has to be set before a name
 * or a head is picked, because both choices depend on it.
 */
#include "villagers/villager.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/lilith.h"
#include "core/map.h"
#include "core/references.h"
#include "interface/gui.h"
#include "village/jobs.h"
#include "village/village.h"
#include "world/dungeon.h"

namespace hm {

namespace {

// False for NONE, which is not text, and for "", which the makers write for an absent relative.
bool is_name(const Value& v) { return v.is_text() && !v.text().empty(); }

// The id in the map counts only while it still leads to a village; otherwise the first village
// found is used, and NONE stands for no village at all.
double village_id(Runtime& rt) {
  if (map* m = rt.first<map>())
    if (rt.get<village>(m->Village)) return m->Village;
  if (village* v = rt.first<village>()) return v->id;
  return NONE;
}

double layer_id(Runtime& rt, const char* name) {
  int id = rt.tiles().id(name);
  return id < 0 ? NONE : static_cast<double>(id);
}

// The relation scan: every villager, in creation order, the last match wins.
double find_by_name(Runtime& rt, const Value& name) {
  // Without this test NONE would match a villager whose own name is still NONE, and an absent
  // relative would turn into a reference.
  if (!is_name(name)) return NONE;
  double found = NONE;
  rt.each<villager>([&](villager& v) {
    if (v.alive() && v.Nome == name) found = v.id;
  });
  return found;
}

}  // namespace

// ------------------------------------------------------------ shared draws

List& name_pool(Global& g, const Value& sesso) {
  // Any value but "Maschio", a blank included, means the female pool. Taking and returning both
  // come through here, so a name goes back where it came from as long as Sesso stays the same.
  return sesso == "Maschio" ? g.List_Nomi_Maschili : g.List_Nomi_Femminili;
}

Value draw_name(Runtime& rt, List& pool) {
  // Cannot happen below the population cap; a name beats an endless draw.
  while (!pool.empty()) {
    long r = static_cast<long>(rt.random().irange(0, static_cast<double>(pool.size())));
    // With 3 names the position is 0 to 3; a 3 lies past the end, reads as absent and only costs
    // another draw.
    Value name = pool.at(r);
    if (name.is_absent()) continue;
    // Erased before the test for use, so a name already borne leaves the pool as well. Each entry
    // read shortens the pool, which brings the loop to an end.
    pool.erase(r);
    // A double of a living villager's name, or the name of a loaded villager
    // not yet set up, is taken already.
    if (name_in_use(rt, name)) continue;
    return name;
  }
  return Value("Forestiero");
}

bool name_in_use(Runtime& rt, const Value& name, const villager* except) {
  bool used = false;
  rt.each<villager>([&](villager& v) {
    // The exception goes by address, so the default null leaves nobody out.
    if (&v != except && v.Nome == name) used = true;
  });
  return used;
}

void take_name_from_pool(Global& g, const Value& sesso, const Value& name) {
  if (!is_name(name)) return;
  List& pool = name_pool(g, sesso);
  // Searches afresh after each erase, because the entries behind the erased one move up. The loop
  // ends when find gives a negative position.
  for (long at = pool.find(name); at >= 0; at = pool.find(name)) pool.erase(at);
}

// Has to run once the saved names are in place: a villager whose Nome is still blank is passed
// over, and his name would stay in the pool.
void take_loaded_names(Runtime& rt) {
  Global& g = global_of(rt);
  rt.each<villager>([&](villager& v) { take_name_from_pool(g, v.Sesso, v.Nome); });
}

Value draw_job(Runtime& rt) {
  const List& jobs = global_of(rt).List_Lavori;
  if (jobs.empty()) return NONE;
  // irange includes both ends, hence the size less one: 5 jobs give positions 0 to 4. Unlike
  // draw_name, this reads without removing, so the list stays whole.
  return jobs.at(static_cast<long>(rt.random().irange(0, static_cast<double>(jobs.size()) - 1)));
}

// ------------------------------------------------------------ the record

void villager::on_create() {
  // on_destroy takes one off whatever LOAD was, so the count holds only if NVillager already
  // includes the loaded villagers.
  if (global.LOAD == 0) global.NVillager += 1;
  loaded_blank_ = global.LOAD == 1;
  from_save_ = loaded_blank_;
  path.clear();
  Random& r = rt().random();
  Global& g = global;
  // A loaded villager rolls colours too, but all three are saved fields, so his saved values
  // replace the roll.
  BodyColor = r.choose_of<double>({g.BodyColorVerde, g.BodyColorBlu, g.BodyColorGiallo,
                                   g.BodyColorRosso, g.BodyColorViola, g.BodyColorOro,
                                   g.BodyColorMarrone, g.BodyColorGrigio, g.BodyColorVerdeAcqua,
                                   g.BodyColorRosa});
  SkinColor = r.choose_of<double>({g.SkinColorRosa, g.SkinColorViola, g.SkinColorMarroncino,
                                   g.SkinColorMarrone, g.SkinColorVerdeAcqua, g.SkinColorVerde,
                                   g.SkinColorBlu, g.SkinColorAzzurro, g.SkinColorGiallo,
                                   g.SkinColorArancio, g.SkinColorRosso, g.SkinColorGrigio});
  HeadColor = r.choose_of<double>({g.HeadColorBiondo, g.HeadColorCastano, g.HeadColorMoro,
                                   g.HeadColorRosso, g.HeadColorPlatino, g.HeadColorVerde,
                                   g.HeadColorBlu, g.HeadColorViola});
  // The working hours, the bedtime and Distanza are not saved, so a loaded villager gets newly
  // drawn ones. The shift starts at 7, 8 or 9 and is set to end at 18.
  OraInizioLavoro = static_cast<double>(r.irange(7, 9));
  OraFineLavoro = 18;
  OraDormire = r.choose_of<double>({20, 21, 22});
  Distanza = static_cast<double>(r.irange(3, 8));

  // None of the ids from here on is saved, so they are looked up at every creation, loads
  // included.
  Village = village_id(rt());
  cam = rt().view_owner();
  Village_Floor_map_id = layer_id(rt(), "Tiles_Village_Floor");
  Village_map_id = layer_id(rt(), "Tiles_Village");
  Village_Case_map_id = layer_id(rt(), "Tiles_Village_Case");
  Village_Deco_map_id = layer_id(rt(), "Tiles_Village_Deco");
  Village_Deco_2_map_id = layer_id(rt(), "Tiles_Village_Deco_2");
}

// Falls back on the first village when Village is NONE or leads nowhere. The fallback is not
// written into Village, so the next call tries the stored id again.
village* villager::home_village() const {
  if (village* v = rt().get<village>(Village)) return v;
  return rt().first<village>();
}

void villager::pick_head() {
  Random& r = rt().random();
  // Heads 20 to 23 are open to both sexes, 12 to 15 only to "Maschio" and 16 to 19 only to the
  // others.
  NHead = Sesso == "Maschio" ? r.choose_of<double>({12, 13, 14, 15, 20, 21, 22, 23})
                             : r.choose_of<double>({16, 17, 18, 19, 20, 21, 22, 23});
  NHeadPred = NHead;
}

void villager::first_frame_setup() {
  // make_prisoner picks no head, so his is chosen here. Hired villagers, children and loaded
  // villagers with a saved head keep the one they have.
  if (NHead == NONE) pick_head();
  // Head and Body are not saved, so a child needs its pictures set again after a load. Age 20
  // still gets them, age 21 does not.
  if (Eta < 21) {
    Head = 4;
    Body = 5;
  }
  if (Nome == "Prigioniero") {
    // Until he is freed and named, a prisoner keeps the prisoner's values.
    Felicita = 10;
    Passione = Disprezzo = "";
    Lavoro = "Prigioniero";
    Soldi = 0;
    Padre = Madre = Figlio1 = Figlio2 = Figlio3 = Partner = Amico = "";
    PadreId = MadreId = FiglioId = PartnerId = AmicoId = NONE;
    // Leaves before SetVar is set, so the set-up is not marked as done while he bears this name.
    return;
  }
  SetVar = 1;
  // A name that nobody bears gives NONE. The other villagers must have their names by now, or a
  // relative would be missed. Of the three child names only Figlio1 has an id beside it.
  PartnerId = find_by_name(rt(), Partner);
  AmicoId = find_by_name(rt(), Amico);
  PadreId = find_by_name(rt(), Padre);
  MadreId = find_by_name(rt(), Madre);
  FiglioId = find_by_name(rt(), Figlio1);
  // Its name's doubles in the pool count as taken while it lives.
  take_name_from_pool(global, Sesso, Nome);
}

Lilith* villager::clock() const {
  // The remembered id is tried first; the search by kind runs only when it no longer leads
  // anywhere, and its result is remembered in turn.
  if (Lilith* l = rt().get<Lilith>(clock_id_)) return l;
  Lilith* l = rt().first<Lilith>();
  clock_id_ = l ? l->id : NONE;
  return l;
}

const JobFacts* villager::job() const {
  if (!Lavoro.is_text()) return nullptr;
  // Looks the facts up only when the job's text has changed. A null answer is remembered too, so a
  // job without facts is not looked up again on each call.
  if (Lavoro.text() != job_key_) {
    job_key_ = Lavoro.text();
    job_facts_ = job_facts(Lavoro);
  }
  return job_facts_;
}

villager* villager::guiding_parent() const {
  // The choice rests on MadreId alone. leave_the_village sets it to NONE when the mother goes, and
  // from then on the father is taken.
  return rt().get<villager>(MadreId != NONE ? MadreId : PadreId);
}

void villager::say(const Value& text, double frames) {
  NuvolettaText = text;
  set_timer(kBubbleTimer, frames);
}

// The order matters: the panel, the dungeons and the relatives are all found by comparing ids, so
// forget_references has to come last. Run earlier, it would wipe the very ids these steps look
// for.
void villager::on_destroy() {
  Runtime& r = rt();
  // Stands outside the Prisoner test below because on_create counts prisoners like anyone else.
  global.NVillager -= 1;

  // His panel closes with him; the site of a hero who died inside is
  // released as its next frame would release it.
  if (GUI* gui = r.first<GUI>(); gui && gui->SeguiVillager == id) {
    gui->TapVillager = 0;
    gui->EspandiMenuVillager = 0;
  }
  r.each<dungeon>([&](dungeon& d) {
    if (d.EroeID != id) return;
    d.EroeInside = 0;
    d.EroeTarget = 0;
  });

  // A prisoner still in his dungeon was never part of the village.
  if (Prisoner != 1) leave_the_village();

  // Every id held of him, in any object's fields or the globals, names nobody now.
  forget_references(r, id);
}

// Lavoro must still name the job he is leaving: the hero and soldier tests and the count of job
// places all read it.
void villager::leave_the_village() {
  Runtime& r = rt();
  if (is_hero()) release_hero(true);
  if (is_soldier())
    if (villager* hero = r.get<villager>(EroeID)) hero->NSoldati -= 1;

  // Only a real name goes back: a blank that never got one must not put NONE
  // into the pool, where a later draw would hand it out as a name.
  const bool named = is_name(Nome);
  // "Prigioniero" is written by make_prisoner and not drawn from a pool, so it must not enter one.
  if (named && Nome != "Prigioniero") {
    name_pool(global, Sesso).add(Nome);
    // A creation record still held (a freed prisoner's) goes with him.
    const std::string n = std::to_string(static_cast<long long>(NIdentificativo));
    // The cast to a whole number matters for the key: 3 has to give "Nome3", while std::to_string
    // of a double would give "3.000000".
    const std::string next = std::to_string(static_cast<long long>(NIdentificativo) + 1);
    List& records = global.List_Villager;
    long from = records.find(Value("Nome" + n));
    long to = records.find(Value("Nome" + next));
    // A record runs from its own "Nome" key up to the next number's. With "Nome3" at 20 and
    // "Nome4" at 34, 14 entries go from 20 on. If either key is missing, nothing is erased.
    if (from >= 0 && to > from) records.erase_range(from, to - from);
  }

  // Whoever named him forgets his name as well as his id, since a loaded
  // villager still asleep has not turned its names into references yet. A
  // friend's own choice of a third villager stays: one whose AmicoId was
  // this one's choice finds his own friend again.
  r.each<villager>([&](villager& o) {
    if (named && o.Amico == Nome) {
      o.Amico = "";
      o.AmicoId = NONE;
    } else if (o.AmicoId == id) {
      o.AmicoId = find_by_name(r, o.Amico);
    }
    // Each pair is cleared together when either half points to him, so name and id do not drift
    // apart. The named test keeps a blank Nome from matching the blank relations of others.
    const std::pair<Value*, double*> relations[] = {
        {&o.Partner, &o.PartnerId}, {&o.Padre, &o.PadreId}, {&o.Madre, &o.MadreId}, {&o.Figlio1, &o.FiglioId}};
    for (auto [name, ref] : relations)
      if (*ref == id || (named && *name == Nome)) {
        *name = "";
        *ref = NONE;
      }
  });

  // Its work slot is free again, and its workplace idle, as after a job change.
  if (Working == 1) workplace_idle_look();
  return_work_slot();
  withdraw_trip_estimate();

  if (village* vl = home_village())
    if (double* places = job_places(*vl, Lavoro)) *places -= 1;
}

// The sequence of the kSaved entries is the layout of the record, so moving one or adding one in
// between shifts the places of those after it.
void villager::fields(FieldVisitor& v) {
  // The save record, in its order.
  HM_FIELD(x, kSaved);
  HM_FIELD(y, kSaved);
  HM_FIELD(Nome, kSaved);
  HM_FIELD(NIdentificativo, kSaved);
  HM_FIELD(Eta, kSaved);
  HM_FIELD(Sesso, kSaved);
  HM_FIELD(Felicita, kSaved);
  HM_FIELD(Passione, kSaved);
  HM_FIELD(Disprezzo, kSaved);
  HM_FIELD(Lavoro, kSaved);
  HM_FIELD(Soldi, kSaved);
  HM_FIELD(Padre, kSaved);
  HM_FIELD(Madre, kSaved);
  HM_FIELD(Figlio1, kSaved);
  HM_FIELD(Figlio2, kSaved);
  HM_FIELD(Figlio3, kSaved);
  HM_FIELD(Partner, kSaved);
  HM_FIELD(Amico, kSaved);
  HM_FIELD(NHead, kSaved);
  HM_FIELD(NHeadPred, kSaved);
  HM_FIELD(BodyColor, kSaved);
  HM_FIELD(SkinColor, kSaved);
  HM_FIELD(HeadColor, kSaved);
  HM_FIELD(NSoldati, kSaved);
  HM_FIELD(NSoldato, kSaved);
  HM_FIELD(NAppSoldati, kSaved);
  HM_FIELD(NEroe, kSaved);
  HM_FIELD(Arma, kSaved);
  HM_FIELD(HpArma, kSaved);
  HM_FIELD(Armatura, kSaved);
  HM_FIELD(HpArmatura, kSaved);
  HM_FIELD(EscapeDungeon, kSaved);
  HM_FIELD(EscapingDungeon, kSaved);
  HM_FIELD(DungeonX, kSaved);
  HM_FIELD(DungeonY, kSaved);
  HM_FIELD(Briefing, kSaved);
  HM_FIELD(Uovo, kSaved);
  HM_FIELD(NImageUovo, kSaved);
  HM_FIELD(Prisoner, kSaved);
  HM_FIELD(Bottino, kSaved);
  HM_FIELD(Attack, kSaved);
  HM_FIELD(Defense, kSaved);
  HM_FIELD(Cavalca, kSaved);
  HM_FIELD(Cavalcando, kSaved);
  HM_FIELD(Bestia, kSaved);
  HM_FIELD(BestiaSpr, kSaved);
  HM_FIELD(BestiaX, kSaved);
  HM_FIELD(BestiaY, kSaved);
  HM_FIELD(Hp, kSaved);
  HM_FIELD(MaxHp, kSaved);
  HM_FIELD(HpBestia, kSaved);
  HM_FIELD(MaxHpBestia, kSaved);
  HM_FIELD(NewLavoro, kSaved);
  HM_FIELD(RisorseTipo, kSaved);
  HM_FIELD(Risorse, kSaved);
  HM_FIELD(InsideVillage, kSaved);
  HM_FIELD(InsideDungeon, kSaved);
  HM_FIELD(TargetDungeon, kSaved);
  HM_FIELD(ReturnHome, kSaved);
  HM_FIELD(Working, kSaved);
  HM_FIELD(Action, kSaved);
  HM_FIELD(Storage, kSaved);
  HM_FIELD(CasaRiparare, kSaved);
  HM_FIELD(PathEnd, kSaved);
  HM_FIELD(StartPath, kSaved);
  HM_FIELD(StartPathHome, kSaved);
  HM_FIELD(StartPathWork, kSaved);
  HM_FIELD(StartPathSleep, kSaved);
  HM_FIELD(FreeTime, kSaved);
  HM_FIELD(Produzione, kSaved);
  HM_FIELD(CountProduzione, kSaved);
  HM_FIELD(Nave, kSaved);
  HM_FIELD(HpNave, kSaved);
  HM_FIELD(Carro, kSaved);
  HM_FIELD(HpCarro, kSaved);
  HM_FIELD(PathAvviato, kSaved);
  HM_FIELD(PathInterrotto, kSaved);
  HM_FIELD(Score, kSaved);
  HM_FIELD(BestFriend, kSaved);
  HM_FIELD(BestFriendDay, kSaved);
  HM_FIELD(BestPartner, kSaved);
  HM_FIELD(BestPartnerDay, kSaved);
  HM_FIELD(AmicoMeeting, kSaved);
  HM_FIELD(GenitoreMeeting, kSaved);
  HM_FIELD(Sleep, kSaved);
  HM_FIELD(Morte, kSaved);
  HM_FIELD(MorteControllo, kSaved);
  HM_FIELD(Partorisci, kSaved);
  HM_FIELD(SoldatiSmettiLavoro, kSaved);
  HM_FIELD(SoldatiGiorniFerie, kSaved);
  HM_FIELD(SoldatiNeedToWork, kSaved);

  // Kept by the running game only.
  HM_FIELD(PadreId);
  // Ids hold only within a running game; after a load first_frame_setup finds these five again
  // from the saved names.
  HM_FIELD(MadreId);
  HM_FIELD(FiglioId);
  HM_FIELD(PartnerId);
  HM_FIELD(AmicoId);
  HM_FIELD(SetVar);
  HM_FIELD(IsNewDay);
  HM_FIELD(IsNewDayControl);
  HM_FIELD(ModFelicita);
  HM_FIELD(IDBestFriend);
  HM_FIELD(IDBestPartner);
  HM_FIELD(AppFriendScore);
  HM_FIELD(AppPartnerScore);
  HM_FIELD(AppBestFriend);
  HM_FIELD(AppBestPartner);
  HM_FIELD(AmmiraPassione);
  HM_FIELD(Compra);
  HM_FIELD(SceltaCompra);
  HM_FIELD(OraInizioLavoro);
  HM_FIELD(OraFineLavoro);
  HM_FIELD(OraDormire);
  HM_FIELD(Distanza);
  HM_FIELD(TargetHomeX);
  HM_FIELD(TargetHomeY);
  HM_FIELD(TargetWorkX);
  HM_FIELD(TargetWorkY);
  HM_FIELD(PostoLavoro);
  HM_FIELD(PostoCase);
  HM_FIELD(SistemaPosLavoro);
  HM_FIELD(AtkWork);
  HM_FIELD(VarEstrazione);
  HM_FIELD(Ora);
  HM_FIELD(NuvolettaText);
  HM_FIELD(RisorseNeed);
  HM_FIELD(TargetWork);
  HM_FIELD(TargetStorageX);
  HM_FIELD(TargetStorageY);
  HM_FIELD(Tile);
  HM_FIELD(TileRiver);
  HM_FIELD(c);
  HM_FIELD(EroeID);
  HM_FIELD(SetEroeId);
  HM_FIELD(Dungeon);
  HM_FIELD(BottinoRicevuto);
  HM_FIELD(Atk);
  HM_FIELD(AtkOld);
  HM_FIELD(AtkVar);
  HM_FIELD(Mana);
  HM_FIELD(Enemy);
  HM_FIELD(Enemy1);
  HM_FIELD(Enemy2);
  HM_FIELD(d1);
  HM_FIELD(d2);
  HM_FIELD(XX);
  HM_FIELD(YY);
  HM_FIELD(oldXX);
  HM_FIELD(oldYY);
  HM_FIELD(dir);
  HM_FIELD(SetDir);
  HM_FIELD(Light);
  HM_FIELD(SetVarBestia);
  HM_FIELD(UovoOffY);
  HM_FIELD(PathSpeed);
  HM_FIELD(RandomTargetX);
  HM_FIELD(RandomTargetY);
  HM_FIELD(StandardVelocity);
  HM_FIELD(Velocity);
  HM_FIELD(Animation);
  HM_FIELD(animIndex);
  HM_FIELD(animIndexRelative);
  HM_FIELD(animIndexLength);
  HM_FIELD(animIndexSpeed);
  HM_FIELD(animIndexStand);
  HM_FIELD(animIndexWalk);
  HM_FIELD(animIndexWork);
  HM_FIELD(NAnim);
  HM_FIELD(animLength);
  HM_FIELD(animSpeed);
  HM_FIELD(ScaleX);
  HM_FIELD(ScaleY);
  HM_FIELD(Mirror);
  HM_FIELD(OldMirror);
  HM_FIELD(Xoff);
  HM_FIELD(Yoff);
  HM_FIELD(Body);
  HM_FIELD(Head);
  HM_FIELD(Skin);
  HM_FIELD(SkinAnim);
  HM_FIELD(SkinAnimPred);
  HM_FIELD(InCamera);
  HM_FIELD(CountCam);
  HM_FIELD(Village);
  HM_FIELD(cam);
  HM_FIELD(StimaViaggio);
  // on_create looks the layer ids up again, so they need no place in the save.
  HM_FIELD(Village_Floor_map_id);
  HM_FIELD(Village_map_id);
  HM_FIELD(Village_Case_map_id);
  HM_FIELD(Village_Deco_map_id);
  HM_FIELD(Village_Deco_2_map_id);
}

// The point after the first record `name` of a list of records (name, x, y).
bool record_point(const List& list, const Value& name, double& px, double& py) {
  if (!name.is_text()) return false;
  const long at = list.find(name);
  if (at < 0) return false;
  const Value vx = list.at(at + 1), vy = list.at(at + 2);
  // For a record at position 6, x is read from 7 and y from 8. A value that is not a number, or is
  // NONE, gives false, and px and py keep what they held.
  if (!vx.is_number() || !vy.is_number() || vx.num() == NONE || vy.num() == NONE) return false;
  px = vx.num();
  py = vy.num();
  return true;
}

// ------------------------------------------------------------ the makers

namespace {

// Needs at least two different jobs in List_Lavori, since Disprezzo is redrawn until it differs
// from Passione.
void draw_passions(Runtime& rt, villager& v) {
  v.Passione = draw_job(rt);
  v.Disprezzo = draw_job(rt);
  while (v.Disprezzo == v.Passione) v.Disprezzo = draw_job(rt);
}

// Overwrites the NONE defaults with "". It clears the parents as well, so a maker that sets them
// has to call this first, as make_child does.
void no_relations(villager& v) {
  v.Padre = v.Madre = v.Figlio1 = v.Figlio2 = v.Figlio3 = v.Partner = v.Amico = "";
}

Value draw_sex(Runtime& rt) { return rt.random().choose({"Maschio", "Femmina"}); }

}  // namespace

villager* make_hired_villager(Runtime& rt, double x, double y) {
  villager* v = rt.create<villager>(x, y);
  Global& g = global_of(rt);
  v->Sesso = draw_sex(rt);
  v->Nome = draw_name(rt, name_pool(g, v->Sesso));
  v->InsideVillage = 1;
  v->NIdentificativo = 0;
  // An age of 22 or more is past the child limit of 21, so first_frame_setup leaves the Head and
  // Body set below alone.
  v->Eta = static_cast<double>(rt.random().irange(22, 30));
  v->Felicita = 80;
  // draw_passions is not called here: the redraw of an equal pair comes after pick_head, and
  // moving it would change the order in which random numbers are used.
  v->Passione = draw_job(rt);
  v->Disprezzo = draw_job(rt);
  v->Lavoro = "Disoccupato";
  v->Soldi = 5;
  no_relations(*v);
  v->Head = 1;
  v->Body = 3;
  v->pick_head();
  while (v->Disprezzo == v->Passione) v->Disprezzo = draw_job(rt);
  return v;
}

villager* make_child(villager& mother) {
  Runtime& rt = mother.rt();
  Global& g = global_of(rt);
  villager* v = rt.create<villager>(mother.x, mother.y);
  v->InsideVillage = 1;
  v->InsideDungeon = 0;
  v->Sesso = draw_sex(rt);
  v->Nome = draw_name(rt, name_pool(g, v->Sesso));
  // Read after the creation has counted the child, so with 12 villagers before the birth the
  // number is 13.
  v->NIdentificativo = g.NVillager;
  v->Eta = 1;
  v->Felicita = 100;
  draw_passions(rt, *v);
  v->Lavoro = "Disoccupato";
  v->Soldi = 0;
  no_relations(*v);
  // Only the names are set; the child's PadreId and MadreId stay NONE until its first_frame_setup.
  // The parents get the child's id at once below.
  v->Padre = mother.Partner;
  v->Madre = mother.Nome;
  v->Head = 4;
  v->Body = 5;
  v->pick_head();

  mother.Figlio1 = v->Nome;
  mother.FiglioId = v->id;
  // With no partner, or one who is gone, the lookup gives null and only the mother's fields are
  // set. Figlio1 is overwritten whatever it held, so it names the latest child.
  if (villager* partner = rt.get<villager>(mother.PartnerId)) {
    partner->Figlio1 = v->Nome;
    partner->FiglioId = v->id;
  }
  mother.Partorisci = 0;
  return v;
}

villager* make_prisoner(Runtime& rt, double x, double y, double dungeon_id, double hero_id) {
  Global& g = global_of(rt);
  villager* v = rt.create<villager>(x, y);
  // While this is 1, on_destroy skips leave_the_village, so no name, slot or job place is given
  // back for him.
  v->Prisoner = 1;
  v->InsideVillage = 0;
  v->InsideDungeon = 1;
  v->Dungeon = dungeon_id;
  v->EroeID = hero_id;
  // Without this test a hero id of NONE could match a hero slot that holds NONE. A hero in none of
  // the three slots leaves NEroe at 0.
  if (hero_id != NONE) {
    if (hero_id == g.Eroe1) v->NEroe = 1;
    else if (hero_id == g.Eroe2) v->NEroe = 2;
    else if (hero_id == g.Eroe3) v->NEroe = 3;
  }
  v->Nome = "Prigioniero";
  v->NIdentificativo = 0;
  v->Eta = static_cast<double>(rt.random().irange(25, 35));
  // Drawn although his name does not depend on it yet: first_frame_setup needs the sex to pick his
  // head.
  v->Sesso = draw_sex(rt);
  v->Felicita = 10;
  v->Passione = v->Disprezzo = "";
  v->Lavoro = "Prigioniero";
  v->Soldi = 0;
  no_relations(*v);
  return v;
}

}  // namespace hm
