#pragma once
// The one `village`: its houses, stocks, registers, layers and path grid.

#include "core/object.h"

namespace hm {

class village : public Object {
 public:
  explicit village(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "village"; }
  void fields(FieldVisitor& v) override;

  // The interior window's bounds for the camera and the gate and spawn points.
  double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
  double TargetUscitaX = NONE, TargetUscitaY = NONE;
  double SpawnVillageX = NONE, SpawnVillageY = NONE;
  double CasaAllevaBestie = 0;
  // Stocks that dungeon chests add to.
  double QtyRisorsaFrumentoStorage = 0, QtyRisorsaCarneStorage = 0, QtyRisorsaLegnoStorage = 10,
         QtyRisorsaFerroStorage = 10;

  // Season pass flags: the clock zeroes all four when the season changes.
  double CambioStagioneEstate = 0, CambioStagioneAutunno = 0, CambioStagioneInverno = 0,
         CambioStagionePrimavera = 0;
  // Places taken per job.
  double CasaContadinoPosti = 0, CasaAllevatorePosti = 0, CasaBoscaioloPosti = 0,
         CasaMinatorePosti = 0, CasaFabbroPosti = 0, CasaFalegnamePosti = 0, CasaOperaioPosti = 0,
         CasaMuratorePosti = 0, CasaCostruttoreNavalePosti = 0, CasaCostruttoreCarriPosti = 0,
         CasaPanettierePosti = 0, CasaPescatorePosti = 0, CasaPescivendoloPosti = 0,
         CasaFioraioPosti = 0, CasaApicoltorePosti = 0, CasaAllevaBestiePosti = 0,
         CasaArmaioloPosti = 0, CasaAccademiaMaghiPosti = 0, CasaCasermaEroePosti = 0,
         CasaCasermaSoldatoPosti = 0, CasaCasermaArcierePosti = 0, CasaMagoPosti = 0;
  // The three beast slots: kind (a text or NONE), sprite number, parking point.
  Value Bestia1 = NONE, Bestia2 = NONE, Bestia3 = NONE;
  double Bestia1Spr = NONE, Bestia2Spr = NONE, Bestia3Spr = NONE;
  double Bestia1X = NONE, Bestia2X = NONE, Bestia3X = NONE;
  double Bestia1Y = NONE, Bestia2Y = NONE, Bestia3Y = NONE;
};

}  // namespace hm
