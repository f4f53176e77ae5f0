/*
 * Holds the fixed table of jobs and answers questions about a job from its row. Lookups by name
 * and by Value end in the same linear search, and the task, role and places queries build on it,
 * so an unknown name gives null or false throughout. The rows hold pointers to members of village,
 * not to one particular village, so the same row serves whichever village is passed in.
 */
#include "village/jobs.h"

#include <iterator>

#include "village/village.h"

namespace hm {

namespace {

using T = JobTask;

// A job's row: its name, its house, its task, whether it waits for its house
// and whether a freed prisoner may draw it, then the stem of its places
// fields (CasaFalegname: CasaFalegnamePosti and CasaFalegnamePostiMax).
#define HM_JOB(name, house, task, waits, unlockable, M)                                                   \
  {name, house, &village::M##Posti, &village::M##PostiMax, #M "Posti", #M "PostiMax", task, role_of(task), \
   waits, unlockable}

// The job name is the lookup key and must be unique; a house may repeat. The house text must match
// a kind's name exactly, not its door: Falegname works by the house Boscaiolo, whose door is
// called Falegname. A mismatch makes house_of null.
const JobFacts kJobTable[] = {
    //     name                  house                 task        waits  unlockable  places
    HM_JOB("Contadino",          "Contadino",          T::Produce, true,  false, CasaContadino),
    HM_JOB("Allevatore",         "Allevatore",         T::Produce, true,  false, CasaAllevatore),
    HM_JOB("Boscaiolo",          "Boscaiolo",          T::Gather,  true,  false, CasaBoscaiolo),
    HM_JOB("Minatore",           "Minatore",           T::Gather,  true,  false, CasaMinatore),
    HM_JOB("Fabbro",             "Fabbro",             T::Produce, true,  false, CasaFabbro),
    HM_JOB("Falegname",          "Boscaiolo",          T::Produce, true,  false, CasaFalegname),
    HM_JOB("Operaio",            "Minatore",           T::Produce, true,  false, CasaOperaio),
    HM_JOB("Muratore",           "Muratore",           T::Build,   true,  false, CasaMuratore),
    HM_JOB("Costruttore Navale", "Costruttore Navale", T::Produce, true,  false, CasaCostruttoreNavale),
    HM_JOB("Costruttore Carri",  "Costruttore Carri",  T::Produce, true,  true,  CasaCostruttoreCarri),
    HM_JOB("Panettiere",         "Panettiere",         T::Produce, true,  true,  CasaPanettiere),
    HM_JOB("Pescatore",          "Pescatore",          T::Gather,  true,  true,  CasaPescatore),
    HM_JOB("Pescivendolo",       "Pescatore",          T::Produce, true,  false, CasaPescivendolo),
    HM_JOB("Fioraio",            "Fioraio",            T::Produce, true,  true,  CasaFioraio),
    HM_JOB("Apicoltore",         "Apicoltore",         T::Produce, true,  true,  CasaApicoltore),
    HM_JOB("Alleva Bestie",      "Alleva Bestie",      T::Breed,   true,  true,  CasaAllevaBestie),
    HM_JOB("Armaiolo",           "Armaiolo",           T::Produce, true,  true,  CasaArmaiolo),
    HM_JOB("Accademia Maghi",    "Accademia Maghi",    T::Produce, true,  true,  CasaAccademiaMaghi),
    // The barracks' fighters keep their duty whether or not it stands; the
    // mage waits for his academy.
    HM_JOB("Eroe",               "Caserma",            T::Lead,    false, false, CasaCasermaEroe),
    HM_JOB("Soldato",            "Caserma",            T::Follow,  false, false, CasaCasermaSoldato),
    HM_JOB("Arciere",            "Caserma",            T::Follow,  false, false, CasaCasermaArciere),
    HM_JOB("Mago",               "Accademia Maghi",    T::Follow,  true,  false, CasaMago),
};
// jobs() hands out a bare pointer and each_job_of loops up to kJobs, so the two counts must agree.
static_assert(std::size(kJobTable) == kJobs);

#undef HM_JOB

}  // namespace

const JobFacts* jobs() { return kJobTable; }

const JobFacts* job_facts(std::string_view name) {
  for (const JobFacts& j : kJobTable)
    if (name == j.name) return &j;
  return nullptr;
}

// A Value that holds no text counts as no job, and text() is not reached.
const JobFacts* job_facts(const Value& job) { return job.is_text() ? job_facts(std::string_view(job.text())) : nullptr; }

const HouseKind* house_of(const JobFacts& job) { return house_kind(job.house); }

bool house_has_task(const HouseKind& house, JobTask task) {
  // One match is enough, since a house can have several jobs: Boscaiolo has a Gather job and a
  // Produce job, so both tasks answer true, while Build answers false.
  bool found = false;
  each_job_of(house.name, [&](const JobFacts& j) { found = found || j.task == task; });
  return found;
}

double* job_places(village& v, const Value& job) {
  const JobFacts* j = job_facts(job);
  // The row's member pointer is applied to v, so the caller gets the live counter and can write
  // through it; the pointer lasts only as long as v does.
  return j ? &(v.*(j->posti)) : nullptr;
}

bool has_task(const Value& job, JobTask task) {
  const JobFacts* j = job_facts(job);
  return j && j->task == task;
}

bool has_role(const Value& job, JobRole role) {
  const JobFacts* j = job_facts(job);
  return j && j->role == role;
}

}  // namespace hm
