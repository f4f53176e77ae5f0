#include "village/jobs.h"

#include "village/village.h"

namespace hm {

namespace {

using R = JobRole;
using V = village;

const JobFacts kJobTable[kJobs] = {
    {"Contadino", "Contadino", "Contadino", &V::CasaContadinoPosti, &V::CasaContadinoPostiMax, R::Village, true, false},
    {"Allevatore", "Allevatore", "Allevatore", &V::CasaAllevatorePosti, &V::CasaAllevatorePostiMax, R::Village, true, false},
    {"Boscaiolo", "Boscaiolo", "Falegname", &V::CasaBoscaioloPosti, &V::CasaBoscaioloPostiMax, R::Gatherer, true, false},
    {"Minatore", "Minatore", "Operaio", &V::CasaMinatorePosti, &V::CasaMinatorePostiMax, R::Gatherer, true, false},
    {"Fabbro", "Fabbro", "Fabbro", &V::CasaFabbroPosti, &V::CasaFabbroPostiMax, R::Village, true, false},
    {"Falegname", "Boscaiolo", "Falegname", &V::CasaFalegnamePosti, &V::CasaFalegnamePostiMax, R::Village, true, false},
    {"Operaio", "Minatore", "Operaio", &V::CasaOperaioPosti, &V::CasaOperaioPostiMax, R::Village, true, false},
    {"Muratore", "Muratore", "Muratore", &V::CasaMuratorePosti, &V::CasaMuratorePostiMax, R::Village, true, false},
    {"Costruttore Navale", "Costruttore Navale", "Costruttore Navale", &V::CasaCostruttoreNavalePosti,
     &V::CasaCostruttoreNavalePostiMax, R::Village, true, false},
    {"Costruttore Carri", "Costruttore Carri", "Costruttore Carri", &V::CasaCostruttoreCarriPosti,
     &V::CasaCostruttoreCarriPostiMax, R::Village, true, true},
    {"Panettiere", "Panettiere", "Panettiere", &V::CasaPanettierePosti, &V::CasaPanettierePostiMax, R::Village, true, true},
    {"Pescatore", "Pescatore", "Pescivendolo", &V::CasaPescatorePosti, &V::CasaPescatorePostiMax, R::Gatherer, true, true},
    {"Pescivendolo", "Pescatore", "Pescivendolo", &V::CasaPescivendoloPosti, &V::CasaPescivendoloPostiMax, R::Village, true,
     false},
    {"Fioraio", "Fioraio", "Fioraio", &V::CasaFioraioPosti, &V::CasaFioraioPostiMax, R::Village, true, true},
    {"Apicoltore", "Apicoltore", "Apicoltore", &V::CasaApicoltorePosti, &V::CasaApicoltorePostiMax, R::Village, true, true},
    {"Alleva Bestie", "Alleva Bestie", "Alleva Bestie", &V::CasaAllevaBestiePosti, &V::CasaAllevaBestiePostiMax, R::Village,
     true, true},
    {"Armaiolo", "Armaiolo", "Armaiolo", &V::CasaArmaioloPosti, &V::CasaArmaioloPostiMax, R::Village, true, true},
    {"Accademia Maghi", "Accademia Maghi", "Accademia Maghi", &V::CasaAccademiaMaghiPosti, &V::CasaAccademiaMaghiPostiMax,
     R::Village, true, true},
    // The barracks' fighters keep their duty whether or not it stands; the
    // mage waits for his academy.
    {"Eroe", "Caserma", "Caserma", &V::CasaCasermaEroePosti, &V::CasaCasermaEroePostiMax, R::Fighter, false, false},
    {"Soldato", "Caserma", "Caserma", &V::CasaCasermaSoldatoPosti, &V::CasaCasermaSoldatoPostiMax, R::Fighter, false, false},
    {"Arciere", "Caserma", "Caserma", &V::CasaCasermaArcierePosti, &V::CasaCasermaArcierePostiMax, R::Fighter, false, false},
    {"Mago", "Accademia Maghi", "Accademia Maghi", &V::CasaMagoPosti, &V::CasaMagoPostiMax, R::Fighter, true, false},
};

}  // namespace

const JobFacts* jobs() { return kJobTable; }

const JobFacts* job_facts(std::string_view name) {
  for (const JobFacts& j : kJobTable)
    if (name == j.name) return &j;
  return nullptr;
}

const JobFacts* job_facts(const Value& job) { return job.is_text() ? job_facts(std::string_view(job.text())) : nullptr; }

double* job_places(village& v, const Value& job) {
  const JobFacts* j = job_facts(job);
  return j ? &(v.*(j->posti)) : nullptr;
}

}  // namespace hm
