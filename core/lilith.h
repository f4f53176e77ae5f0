#pragma once
// `Lilith`, the world controller: the tables, name pools and starting
// population at its creation; the clock, the pending load and the speed.

#include "core/object.h"

namespace hm {

class Lilith : public Object {
 public:
  explicit Lilith(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "Lilith"; }
  bool frame_first() const override { return true; }

  void on_create() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_key(Key k) override;
  void fields(FieldVisitor& v) override;

  double NIdentificativo = 0;
  double Load = 0;
  // The clock.
  double Giorno = 1, Mese = 1, Anno = 0, Ora = 8, Minuti = 0;
  Value Stagione = NONE;
  double Time = 300;
  double ModificatoreTempo = 60;
  double ModificatoreDebug = 1;
  double AppTempo = 0;
  double SoldatiTot = 0, SoldatiOnBreak = 0, SoldatiApp = 0;

  // The clock's first values, at the end of the creation.
  void start_clock();
  void tick();
};

// Load phase 2: the world state from position K of the save list.
void load_phase2(Lilith& l);

}  // namespace hm
