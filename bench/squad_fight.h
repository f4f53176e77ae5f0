#pragma once
// What the fighting benchmarks share: the squad's roster and monsters that
// neither die nor come again, so the fight goes on for as long as it is timed.

#include "platform/runtime.h"
#include "world/dungeon.h"
#include "world/enemy.h"

namespace hm::bench {

inline constexpr const char* kSquadJobs[8] = {"Soldato", "Soldato", "Soldato", "Soldato",
                                              "Soldato", "Arciere", "Arciere", "Mago"};

// Eight monsters round (ex, ey) in the site, and no more spawning.
inline void hold_eight_monsters(Runtime& rt, dungeon& site, double ex, double ey) {
  site.List_Dungeon_Enemy.clear();
  for (int k = 0; k < 8; ++k) {
    enemy* e = rt.create<enemy>(ex + (k % 4) * 6 - 9, ey + (k / 4) * 6 - 3);
    e->DungeonID = site.id;
    e->Sprite = 31;
    e->SetSpr = 1;
    e->Hp = 1e12;
  }
}

}  // namespace hm::bench
