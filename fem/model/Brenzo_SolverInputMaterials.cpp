// The writer's material sections: the named material types and their assignment to elements and
// free elements.

#include "Brenzo_Base.h"
#include "Brenzo_SolverInputParts.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::fem {

namespace {

[[noreturn]] void Raise(std::int32_t Code) { RaiseInternalError(kBrenzoBaseUnit, Code); }

std::string F2(double V) { return SolverFixed(V, 2); }
std::string F3(double V) { return SolverFixed(V, 3); }

double Degrees(double Radians) { return Radians * 180.0 / std::numbers::pi; }
double Radians(double Degrees) { return Degrees * std::numbers::pi / 180.0; }

const char* AnchorWord(std::int32_t Druh, std::int32_t Code) {
  switch (Druh) {
    case TBrenzoKotva::kKotva: return "Anchor";
    case TBrenzoKotva::kRozpera: return "Prop";
    case TBrenzoKotva::kGeovyztuha: return "Georeinf";
    default: Raise(Code);
  }
}

}  // namespace

std::string TSolverInputWriter::MaterialName(const TQLZemina* Z) const {
  if (!Z) return "";
  const std::int32_t soil = D.GetZeminy().IndexOf(Z);
  if (D.GetZeminy().ValidIndex(soil)) return "Zem" + std::to_string(soil - D.GetZeminy().GetBaseIndex() + 1);
  const std::int32_t body = D.GetTuhaTelesa().IndexOf(Z);
  if (D.GetTuhaTelesa().ValidIndex(body)) return "Tuh" + std::to_string(body - D.GetTuhaTelesa().GetBaseIndex() + 1);
  return "";
}

bool StandardGeostaticGivesK0(const TQLZemina& Soil) {
  // A K0 that prints as the largest one reached counts as reached.
  return !Soil.KoProVypocetGeostatNapjatosti || Soil.SoucBocnihoTlakuKo <= kStandardGeostaticMaxK0 + 5e-4;
}

std::string GeostaticK0Finding(const TBrenzoFaze& Stage) {
  const TBrenzoBase* doc = Stage.GetBrenzoBase();
  if (!doc || Stage.GetFazeIndex() > doc->GetStages().GetBaseIndex() || !Stage.DataVypocet->GeostatickaStandardni)
    return "";
  for (std::int32_t r = Stage.Oblasti->GetBaseIndex(); r <= Stage.Oblasti->GetLastIndex(); ++r) {
    const TBrenzo_Oblast& region = *Stage.Oblasti->GetItem(r);
    if (region.Aktivni != TBrenzo_Oblast::kAktivni || !region.Zemina || StandardGeostaticGivesK0(*region.Zemina))
      continue;
    return "Zemina: \"" + region.Zemina->Nazev + "\" má zadáno Ko = " + F3(region.Zemina->SoucBocnihoTlakuKo) +
           " pro výpočet geostatické napjatosti,\rstandardní výpočet však dává nejvýše Ko = " +
           F3(kStandardGeostaticMaxK0) + ".\rZadané Ko dává výpočet \"Ko procedura\" (Geostatická napjatost).";
  }
  return "";
}

namespace {

// Poisson's ratio as the soil's own is entered, with two decimals; one derived from an entered K0
// with four where two would change it, so that the solver's K0 = nu / (1 - nu) is the one entered
// (0.33 for K0 = 0.5 would give 0.493).
std::string PoissonText(double Nu) {
  return std::fabs(std::round(Nu * 100) / 100 - Nu) < 1e-9 ? SolverFixed(Nu, 2) : SolverFixed(Nu, 4);
}

}  // namespace

std::string TSolverInputWriter::SoilTypeLine(const TQLZemina& Z, std::int32_t Number) const {
  const double own = Z.ny / (1.0 - Z.ny);
  double k0 = own;
  double nu = Z.ny;
  if (K0Step) {
    if (Z.KoProVypocetGeostatNapjatosti) k0 = Z.SoucBocnihoTlakuKo;
  } else if (First && Z.KoProVypocetGeostatNapjatosti) {
    nu = Z.SoucBocnihoTlakuKo / (1.0 + Z.SoucBocnihoTlakuKo);
  }
  nu = std::min(nu, kSolverMaxPoisson);
  const std::string name = "Zem" + std::to_string(Number);
  const std::string expansion = ProgramVariant == 2 ? "ax=" + SolverExp(Z.Alfat, 4, 1e-15) : "";
  const std::string tail = " K0=" + F3(k0) + " " + expansion + " t=" + Thickness;
  switch (Z.MaterModel) {
    case 0:
      return " type=" + name + " hook Edef=" + F2(Z.E_Pruznosti * 1000) + " nu=" + PoissonText(nu) + tail;
    case 4:
      return " type=" + name + " doublehook Edef=" + F2(Z.Edef * 1000) + " Eur=" + F2(Z.E_Pruznosti * 1000) +
             " nu=" + PoissonText(nu) + tail;
    case 1:
    case 2:
    case 5: {
      const char* word = Z.MaterModel == 1 ? "mohrcoulomb" : Z.MaterModel == 2 ? "druckerprager" : "boer";
      const char* extra = Z.MaterModel == 2 ? "extension" : "";
      return " type=" + name + " " + word + " " + extra + " phi_in=" + F2(Z.fi) + " c_in=" + F2(Z.c) +
             " E=" + F2(Z.E_Pruznosti * 1000) + " nu=" + PoissonText(nu) + " psi=" + F2(Z.UhelDilatance) + tail;
    }
    case 3:
      return " type=" + name + " camclay nu=" + PoissonText(nu) + " Ks_in=" + F2(Z.ObjemovyModulK * 1000) +
             " e0_in=" + F2(Z.PocatCisloPorovitosti) + " kappa=" + F2(Z.ModifIndexBobtnani) +
             " lambda=" + F2(Z.ModifIndexStlac) + " mcs=" + F3(Z.SmerniceKritCary) + " pcp_in=" + F2(Z.PredkonsolTlak) +
             " ocr=" + F2(Z.OCR) + tail;
    default:
      Raise(Z.MaterModel > 5 ? 8 : 92);
  }
}

void TSolverInputWriter::AnchorTypeLine(const TBrenzoKotva& A) {
  const std::string name = AnchorWord(A.Druh, 103) + std::to_string(A.CisloReseni);
  const double spacing = A.Rozestup != 0 ? A.Rozestup : 1.0;
  const std::string area = SolverExp(A.Plocha / 1e6 / spacing, 4, 1e-15);
  switch (A.Druh) {
    case TBrenzoKotva::kKotva:
      if (Kind == 1) return;
      L(" type=" + name + " E=" + F2(A.E * 1000) + " A=" + area + " Rt=" + F2(A.PevnostTah / spacing) + " Rc=0.00");
      break;
    case TBrenzoKotva::kRozpera:
      L(" type=" + name + " E=" + F2(A.E * 1000) + " A=" + area + " Rc=0.00");
      break;
    default:
      L(" type=" + name + " EAA=" + F2(A.TuhostTah) + " Rt=" + F2(A.PevnostTah) + " Rc=0.00");
  }
}

bool TSolverInputWriter::ContactTypeLine(const std::string& Name, const TBrenzo_Kontakt& C, const TQLZemina* Soil1,
                                         const TQLZemina* Soil2) {
  static const char* const models[] = {"hook", "contact_mc", "contact_joint"};
  if (C.Model < 0 || C.Model > 2) Raise(86);
  double c = C.Soudrznost;
  double phi = Degrees(std::atan(C.KoefTreni));
  if (C.Redukce) {
    if (!Soil1 || !Soil2) return false;
    const double soilC = std::min(Soil1->c, Soil2->c);
    const double soilFi = std::min(Soil1->fi, Soil2->fi);
    c = soilC * C.RedukceC;
    phi = Degrees(std::atan(std::tan(Radians(soilFi)) * C.RedukceTreni));
  }
  L(" type=" + Name + " " + models[C.Model] + " Tc11=" + F2(C.Ks) + " Tc22=" + F2(C.Kn) + " c_in=" + F2(c) +
    " phi_in=" + F3(phi) + " Rt=" + F2(C.PevnostTah) + " alpha_in=" + F2(C.Dilatance) + " t=" + Thickness);
  return true;
}

void TSolverInputWriter::MaterialTypes() {
  const TQLZeminaList& soils = D.GetZeminy();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
    L(SoilTypeLine(*soils.GetZemina(i), i - soils.GetBaseIndex() + 1));
  const TQLZeminaList& bodies = D.GetTuhaTelesa();
  for (std::int32_t i = bodies.GetBaseIndex(); i <= bodies.GetLastIndex(); ++i)
    L(" type=Tuh" + std::to_string(i - bodies.GetBaseIndex() + 1) + " hook  Edef=" + F2(23000.0 * 1000) +
      " nu=" + F2(0.3) + " t=" + Thickness);
  for (std::int32_t i = S.Kotvy->GetBaseIndex(); i <= S.Kotvy->GetLastIndex(); ++i) AnchorTypeLine(*S.Kotvy->GetItem(i));
  if (Kind == 0 && Prev)
    for (std::int32_t i = Prev->Kotvy->GetBaseIndex(); i <= Prev->Kotvy->GetLastIndex(); ++i)
      if (!Prev->Kotvy->GetItem(i)->Dalsi) AnchorTypeLine(*Prev->Kotvy->GetItem(i));
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    const std::string n = std::to_string(i - S.DediraySit->GetBaseIndex() + 1);
    const TBrenzoTuhost k = beam.GetStiffness();
    L(" type=Sheeting" + n + " E=" + F2(k.E * 1000) + " G=" + F2(k.G * 1000) + " A=" + SolverExp(k.A, 4, 1e-15) +
      " Iz=" + SolverExp(k.I, 4, 1e-15) + " ax=" + SolverExp(beam.GetThermalExpansion(), 4, 1e-15) + " k=" + F3(0.8));
    for (const std::int32_t side : {1, 0}) {
      const TBrenzo_Kontakt* params = side == 1 ? beam.ParametryVlevo.get() : beam.ParametryVpravo.get();
      if (!params) continue;
      std::int32_t region = -1;
      const TQLZemina* soil = S.GetSideRegion(beam, side, region);
      ContactTypeLine((side == 1 ? "KontSheet_L" : "KontSheet_P") + n, *params, soil, soil);
    }
  }
  for (std::int32_t i = S.KontaktySit->GetBaseIndex(); i <= S.KontaktySit->GetLastIndex(); ++i) {
    const TBrenzo_Kontakt& contact = *S.KontaktySit->GetItem(i);
    const TQLZemina* soil1 = nullptr;
    const TQLZemina* soil2 = nullptr;
    if (contact.KorigUseky && contact.KorigUseky->GetCount() > 0) {
      const auto& line = *static_cast<const TQMKLinie*>(contact.KorigUseky->GetItem(contact.KorigUseky->GetBaseIndex()));
      soil1 = RegionSoil(S, line.Region1);
      soil2 = RegionSoil(S, line.Region2);
    }
    ContactTypeLine("Kont" + std::to_string(i - S.KontaktySit->GetBaseIndex() + 1), contact, soil1, soil2);
  }
}

void TSolverInputWriter::Materials() {
  for (std::int32_t r = 0; r < RegionCount(); ++r) {
    const std::string name = MaterialName(RegionSoil(S, r));
    const std::string range = RegionRange(r);
    if (name.empty() || range.empty()) continue;
    L(" \"" + name + "\" elements=[" + range + "]");
  }
  for (const TBrenzoKotva* a : AssignedAnchors()) {
    const std::string name = AnchorWord(a->Druh, 104) + std::to_string(a->CisloReseni);
    L(" \"" + name + "\" freeelements=[" + JoinNumbers(AnchorFreeElements(*a, 104)) + "]");
  }
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    const std::string n = std::to_string(i - S.DediraySit->GetBaseIndex() + 1);
    const auto beams = Parts(beam, 0), left = Parts(beam, 1), right = Parts(beam, 2);
    for (std::size_t p = 0; p < beams.size(); ++p) {
      L(" \"Sheeting" + n + "\" elements=[" + JoinIndexes(beams[p]) + "]");
      if (!left[p].empty()) L(" \"KontSheet_L" + n + "\" elements=[" + JoinIndexes(left[p]) + "]");
      if (!right[p].empty()) L(" \"KontSheet_P" + n + "\" elements=[" + JoinIndexes(right[p]) + "]");
    }
  }
  for (std::int32_t i = S.KontaktySit->GetBaseIndex(); i <= S.KontaktySit->GetLastIndex(); ++i) {
    const std::string n = std::to_string(i - S.KontaktySit->GetBaseIndex() + 1);
    for (const auto& part : Parts(*S.KontaktySit->GetItem(i), 1))
      L(" \"Kont" + n + "\" elements=[" + JoinIndexes(part) + "]");
  }
}

}  // namespace velt::fem
