#pragma once
// The 22 jobs and what each one is tied to: its house, where its workers
// sleep, its places counter and cap, and the kind of work it is. Every list of
// jobs in the game is read from this one table.

#include <string_view>

#include "platform/value.h"

namespace hm {

class village;

enum class JobRole {
  Village,   // works at a slot of its house in the village
  Gatherer,  // goes out to an extraction point ("Boscaiolo", "Minatore", "Pescatore")
  Fighter,   // "Eroe", "Soldato", "Arciere", "Mago"
};

struct JobFacts {
  const char* name;   // as the game writes it, blanks kept
  const char* house;  // the house kind whose shift, integrity and built flag it works by
  const char* home;   // the name record in the house register where its workers sleep
  double village::*posti;
  double village::*posti_max;
  JobRole role;
  bool waits_for_house;  // does nothing while its house is not built
  bool unlockable;       // its house is locked at a new game
};

inline constexpr int kJobs = 22;
// In the order of List_Lavori.
const JobFacts* jobs();
// nullptr for "Disoccupato", "Prigioniero" and anything else that is no job.
const JobFacts* job_facts(std::string_view name);
const JobFacts* job_facts(const Value& job);
// The places counter of a job on the village, or null where there is none.
double* job_places(village& v, const Value& job);

}  // namespace hm
