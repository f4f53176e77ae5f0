#include "core/lilith.h"

namespace hm {

void Lilith::on_create() {
  global.Eroe1 = global.Eroe2 = global.Eroe3 = NONE;
  NIdentificativo = 0;
  start_clock();
}

void Lilith::start_clock() {
  Load = 0;
  Giorno = 1;
  Mese = static_cast<double>(rt().random().irange(1, 12));
  Anno = static_cast<double>(rt().random().irange(0, 1800));
  Ora = 8;
  Minuti = 0;
  Stagione = NONE;
  Time = 300;
  ModificatoreTempo = 60;
  ModificatoreDebug = 1;
  AppTempo = 0;
  global.SpeedTime = 1;
  SoldatiTot = SoldatiOnBreak = SoldatiApp = 0;
}

void Lilith::fields(FieldVisitor& v) {
  v("NIdentificativo", NIdentificativo);
  v("Load", Load);
  v("Giorno", Giorno);
  v("Mese", Mese);
  v("Anno", Anno);
  v("Ora", Ora);
  v("Minuti", Minuti);
  v("Stagione", Stagione);
  v("Time", Time);
  v("ModificatoreTempo", ModificatoreTempo);
  v("ModificatoreDebug", ModificatoreDebug);
  v("AppTempo", AppTempo);
  v("SoldatiTot", SoldatiTot);
  v("SoldatiOnBreak", SoldatiOnBreak);
  v("SoldatiApp", SoldatiApp);
}

void Lilith::on_frame() {
  if (Load == 1) {
    load_phase2(*this);
    Load = 0;
  }
  if (!timer_running(0)) set_timer(0, Time / ModificatoreTempo);
}

void Lilith::on_timer(int k) {
  if (k == 0) tick();
}

void Lilith::tick() {}

void Lilith::on_key(Key) {}

}  // namespace hm
