#pragma once
// The 22 jobs and what each one is tied to: its house (whose shift, integrity,
// built flag and door it works by, and where its workers sleep), its places
// counter and cap, and its task. Every list of jobs in the game is read from
// this one table, and every test of what a job does asks it, never the job's
// text.

#include <string_view>

#include "platform/value.h"

namespace hm {

class village;
struct HouseKind;

// What a job does; its role follows from it.
enum class JobTask {
  Produce,  // at a slot of its house: its recipe
  Build,    // at a slot of its house: the queued house, else repairs ("Muratore")
  Breed,    // at a slot of its house: the heroes' beasts and the egg ("Alleva Bestie")
  Gather,   // out to an extraction point and home with the load
  Lead,     // the hero: a hero slot, a squad, a beast ("Eroe")
  Follow,   // a hero's squad ("Soldato", "Arciere", "Mago")
};

enum class JobRole {
  Village,   // works at a slot of its house in the village
  Gatherer,  // goes out to an extraction point ("Boscaiolo", "Minatore", "Pescatore")
  Fighter,   // "Eroe", "Soldato", "Arciere", "Mago"
};

constexpr JobRole role_of(JobTask t) {
  return t == JobTask::Gather ? JobRole::Gatherer
         : t == JobTask::Lead || t == JobTask::Follow ? JobRole::Fighter
                                                      : JobRole::Village;
}

struct JobFacts {
  const char* name;   // as the game writes it, blanks kept
  const char* house;  // the house kind it works by; its door is the workers' home
  // Its places counter and cap, Casa{Job}Posti and Casa{Job}PostiMax.
  double village::*posti;
  double village::*posti_max;
  const char* posti_name;
  const char* posti_max_name;
  JobTask task;
  JobRole role;          // role_of(task)
  bool waits_for_house;  // does nothing while its house is not built
  bool unlockable;       // a freed prisoner may draw it: his house is then queued
};

inline constexpr int kJobs = 22;
// In the order of List_Lavori.
const JobFacts* jobs();
// nullptr for "Disoccupato", "Prigioniero" and anything else that is no job.
const JobFacts* job_facts(std::string_view name);
const JobFacts* job_facts(const Value& job);
// The house kind a job works by.
const HouseKind* house_of(const JobFacts& job);
// Whether one of a house kind's jobs has that task.
bool house_has_task(const HouseKind& house, JobTask task);
// Each job that works by the house kind `house`, in the jobs' order.
template <class F>
void each_job_of(std::string_view house, F f) {
  const JobFacts* all = jobs();
  for (int j = 0; j < kJobs; ++j)
    if (std::string_view(all[j].house) == house) f(all[j]);
}
// The places counter of a job on the village, or null where there is none.
double* job_places(village& v, const Value& job);

// Whether a job, by its name, has that task or role; false for no job.
bool has_task(const Value& job, JobTask task);
bool has_role(const Value& job, JobRole role);
inline bool is_hero_job(const Value& job) { return has_task(job, JobTask::Lead); }
inline bool is_soldier_job(const Value& job) { return has_task(job, JobTask::Follow); }
inline bool is_fighter_job(const Value& job) { return has_role(job, JobRole::Fighter); }

}  // namespace hm
