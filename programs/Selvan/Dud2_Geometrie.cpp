/*
 * Holds a retaining wall as an ordered run of sections, derives the stiffness of each, stores them
 * to a stream and writes them to the report. A section carries entries for five wall kinds side by
 * side, and its kind number decides which of them are checked, computed with and printed. The
 * section lengths are the source for the wall's total length and the drawing corners, so those are
 * recalculated from the whole list after loading. Area and inertia are not stored as results: the
 * report computes them afresh from the entries.
 */
#include "Dud2_Geometrie.h"

#include "ComUtils.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Norma.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <numbers>

namespace {

// Runs once during static initialisation. The section and wall classes and the steel section class
// all occur in the wall's stream, so they are registered before a document can be read.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDud2GeometrieTextUnit, &Dud2GeometrieTextBase);
  RegisterPersistentClasses({TDud2_GeometrieUsek::StaticClass(), TDud2_Geometrie::StaticClass()});
  velt::editors::RegisterSteelSectionClass();
  return true;
}();

// Text numbers count from this unit's base, so a number here means nothing without the
// registration above.
std::string OutText(std::int32_t N) { return velt::ReportText(Dud2GeometrieTextBase + N); }
std::string Fixed(double V, std::int32_t W, std::int32_t D) { return velt::FloatToFixedStr(W, D, V); }

// Stays empty when there is no material or it does not offer the material interface; the report
// then prints just the label.
std::string MaterialName(velt::com::IUnknown* Material) {
  std::string name;
  velt::com::ComPtr<velt::materials::IMaterialBase> base;
  if (Material && velt::com::SUCCEEDED(Material->QueryInterface(velt::materials::IMaterialBase::iid(), base.PutVoid())) &&
      base)
    base->GetName(&name);
  return name;
}

}  // namespace

// A constant initialiser takes effect before the registration above runs, although it stands later
// in the file, so it cannot overwrite a base set there.
std::int32_t Dud2GeometrieTextBase = 0;

std::string GetSectionKindName(std::int32_t Kind) {
  switch (Kind) {
    case 0: return "Pilotová stěna";
    case 1: return "Železobetonová obdélníková stěna";
    case 2: return "Štětovnice";
    case 3: return "Ocelový I-průřez ";
    case 4: return "Vlastní zadání A,I,E,G ";
    default: velt::RaiseInternalError("Dud2_Geometrie", 1, "neznámý druh úseku");
  }
}

// ---- Section -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2_GeometrieUsek, TVeltObject)

void TDud2_GeometrieUsek::SetDefaults() {
  (void)registered;
  Flags = 0;
  TypSteny = kZelezobetonova;
  TypStetovnice = 0;
  DelkaUseku = 5.0;
  KoefRedukce = 1.0;
  Jiny_A = 0.0;
  Jiny_I = 0.0;
  // The width here and the profile spacing below are divisors in CalcAIEG, so they start at 1 and
  // not at 0.
  Jiny_b1 = 1.0;
  Rezerva = 1.0;
  Jiny_E = 27000.0;
  Jiny_G = 11300.0;
  ProfilZivira = 1.0;
  OsovaVzdal = 1.0;
  TloustkaSteny = 0.5;
  OsovaVzdalProfilu = 1.0;
  // Zero until the wall's CalcRohy places the section, because a section does not know what lies
  // above it.
  Rohy = {};
  DefaultConcreteForCountry(velt::GetAppCountry(), Material);
  Prurez = velt::editors::CreateSteelSection(velt::editors::kIpeSeries, 7);
}

void TDud2_GeometrieUsek::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  TypSteny = ReadInteger(Stream);
  TypStetovnice = ReadInteger(Stream);
  // The order has to match Store exactly. All twelve are plain reals, so two swapped names would
  // still load, with the values in the wrong fields.
  for (double* v : {&DelkaUseku, &KoefRedukce, &Jiny_A, &Jiny_I, &Jiny_b1, &Rezerva, &Jiny_E, &Jiny_G, &ProfilZivira,
                    &OsovaVzdal, &TloustkaSteny, &OsovaVzdalProfilu})
    *v = ReadReal(Stream);
  for (TXYPt& p : Rohy) {
    p.X = ReadReal(Stream);
    p.Y = ReadReal(Stream);
  }
  velt::ReadMaterial(Stream, Material, velt::TMaterialUse::Elastic);
  velt::TStreamAdapter adapter(Stream);
  // Drops the section held so far, so that a stream without one leaves none instead of the default
  // profile.
  Prurez.Reset();
  velt::com::ComPtr<velt::com::IUnknown> section;
  ReadPersistIntf(&adapter, velt::editors::IVeltSteelSection::iid(), &section);
  if (section) section->QueryInterface(velt::editors::IVeltSteelSection::iid(), Prurez.PutVoid());
  // The kind is checked first because the checks after it depend on it. The sheet-pile type counts
  // for sheet piles only and is ignored for other kinds.
  velt::RequireInRange({{static_cast<double>(TypSteny), {kPilotova, kVlastni}, "typ stěny", 0}});
  if (TypSteny == kStetovnice) velt::RequireInRange({{static_cast<double>(TypStetovnice), kSheetPileKindRange, "typ štětovnice", 0}});
  RequireEntriesInRange();
}

// Checks only what the chosen kind uses, so a leftover entry of another kind does not reject the
// document. Sheet piles need no case here, as Load checks their type itself.
void TDud2_GeometrieUsek::RequireEntriesInRange() const {
  velt::RequireInRange({{DelkaUseku, kDelkaUsekuRange, "Délka úseku"},
                        {KoefRedukce, kKoefRedukceRange, "Koef. redukce tlaků pod dnem jámy"}});
  switch (TypSteny) {
    case kPilotova:
      velt::RequireInRange({{ProfilZivira, kProfilZiviraRange, "Profil zivira"},
                            {OsovaVzdal, kOsovaVzdalRange, "Osová vzdálenost pilot"}});
      break;
    case kZelezobetonova: velt::RequireInRange({{TloustkaSteny, kTloustkaStenyRange, "Tloušťka stěny"}}); break;
    case kIProfil:
      velt::RequireInRange({{OsovaVzdalProfilu, kOsovaVzdalProfiluRange, "Osová vzdálenost profilů"}});
      break;
    case kVlastni:
      velt::RequireInRange({{Jiny_A, kJinyARange, "Plocha průřezu", 4},
                            {Jiny_I, kJinyIRange, "Moment setrvačnosti", 4},
                            {Jiny_b1, kJinyB1Range, "Šířka průřezu"},
                            {Jiny_E, kJinyModulRange, "Modul pružnosti"},
                            {Jiny_G, kJinyModulRange, "Modul pružnosti ve smyku"}});
      break;
    default: break;
  }
}

void TDud2_GeometrieUsek::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  // The view marks are masked in a copy, so storing leaves the section in memory as it was.
  const std::uint8_t flags = Flags & ~kViewMarks;
  WriteSet(Stream, &flags, 1);
  WriteInteger(Stream, TypSteny);
  WriteInteger(Stream, TypStetovnice);
  for (double v : {DelkaUseku, KoefRedukce, Jiny_A, Jiny_I, Jiny_b1, Rezerva, Jiny_E, Jiny_G, ProfilZivira, OsovaVzdal,
                   TloustkaSteny, OsovaVzdalProfilu})
    WriteReal(Stream, v);
  for (const TXYPt& p : Rohy) {
    WriteReal(Stream, p.X);
    WriteReal(Stream, p.Y);
  }
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Material.Get());
  WritePersistObject(&adapter, Prurez.Get());
}

// Gives the values per unit length of wall. The moduli come from the material, except for the
// custom kind, which brings its own; without a usable material both stay zero.
void TDud2_GeometrieUsek::CalcAIEG(double& A, double& I, double& E, double& G) const {
  if (TypSteny == kVlastni) {
    E = Jiny_E;
    G = Jiny_G;
  } else {
    E = 0.0;
    G = 0.0;
    velt::com::ComPtr<velt::materials::IMaterialBase> base;
    if (Material &&
        velt::com::SUCCEEDED(Material->QueryInterface(velt::materials::IMaterialBase::iid(), base.PutVoid())) && base) {
      base->GetModulus(&E);
      base->GetShearModulus(&G);
    }
  }
  A = 0.0;
  I = 0.0;
  switch (TypSteny) {
    case kPilotova: {
      const double d = ProfilZivira, s = std::max(OsovaVzdal, ProfilZivira);
      A = std::numbers::pi * d * d / 4 / s;
      I = std::numbers::pi * d * d * d * d / 64 / s;
      break;
    }
    case kZelezobetonova:
      A = TloustkaSteny;
      I = TloustkaSteny * TloustkaSteny * TloustkaSteny / 12;
      break;
    case kStetovnice: GetSheetPileSection(TypStetovnice, A, I); break;
    case kIProfil:
      // Without a profile the area and inertia keep the zeros set above, and the division leaves
      // them zero.
      if (Prurez) {
        Prurez->GetArea(&A);
        Prurez->GetInertia(&I);
      }
      A /= OsovaVzdalProfilu;
      I /= OsovaVzdalProfilu;
      break;
    case kVlastni:
      A = Jiny_A / Jiny_b1;
      I = Jiny_I / Jiny_b1;
      break;
    default: break;
  }
}

void TDud2_GeometrieUsek::WriteUsekReport(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  double A = 0, I = 0, E = 0, G = 0;
  CalcAIEG(A, I, E, G);
  auto line = [&](const std::string& Text) { Doc->WriteLine(Text.c_str()); };
  // Sheet-pile names lie in two runs of texts, because number 12 onwards is taken by other labels.
  // Type 3 uses text 10, type 6 uses text 33.
  if (TypSteny == kStetovnice)
    line(OutText(1) + (TypStetovnice <= 4 ? OutText(7 + TypStetovnice) : OutText(32 + TypStetovnice - 5)));
  else
    line(OutText(1) + GetSectionKindName(TypSteny));
  const std::string material = OutText(5) + MaterialName(Material.Get());
  switch (TypSteny) {
    case kPilotova:
      line(OutText(2) + Fixed(ProfilZivira, 5, 2) + OutText(3));
      line(OutText(4) + Fixed(OsovaVzdal, 5, 2) + OutText(3));
      line(material);
      break;
    case kZelezobetonova:
      line(OutText(6) + Fixed(TloustkaSteny, 5, 2) + OutText(3));
      line(material);
      break;
    case kStetovnice: line(material); break;
    case kIProfil: {
      std::string name;
      if (Prurez) Prurez->GetName(&name);
      line(OutText(12) + name);
      line(OutText(13) + Fixed(OsovaVzdalProfilu, 5, 2) + OutText(3));
      line(material);
      break;
    }
    // No material line here, since the custom kind does not take its moduli from the material.
    case kVlastni:
      line(OutText(14) + Fixed(Jiny_b1, 5, 2) + OutText(3));
      line(OutText(15) + Fixed(Jiny_A, 10, 5) + OutText(16));
      line(OutText(17) + Fixed(Jiny_I, 10, 7) + OutText(18));
      break;
    default: break;
  }
  line(OutText(19) + Fixed(KoefRedukce, 5, 2));
  line("");
  line(OutText(20) + Fixed(A, 10, 5) + OutText(21));
  line(OutText(22) + Fixed(I, 10, 7) + OutText(23));
  line(OutText(24) + Fixed(E, 7, 0) + OutText(25));
  line(OutText(26) + Fixed(G, 7, 0) + OutText(25));
  line("");
}

// ---- Wall --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2_Geometrie, TWRCollection)

TDud2_Geometrie::TDud2_Geometrie() {
  (void)registered;
  SetBaseIndex(1);
  Clear();
}

void TDud2_Geometrie::Load(TStream& Stream, std::int32_t Context) {
  TQLItemList<TDud2_GeometrieUsek>::Load(Stream, Context);
  // The stored length is read only to move past it; the stream would be misread without this.
  ReadReal(Stream);
  if (GetCount() == 0) throw EReadError("Chyba čtení: geometrie stěny nemá žádný úsek.");
  // The length and the drawing corners follow from the sections, as every edit leaves them.
  CalcRohy();
}

void TDud2_Geometrie::Store(TStream& Stream, std::int32_t Context) const {
  TQLItemList<TDud2_GeometrieUsek>::Store(Stream, Context);
  WriteReal(Stream, DelkaSteny);
}

void TDud2_Geometrie::Clear() {
  TQLItemList<TDud2_GeometrieUsek>::Clear();
  Tisknout = true;
  DelkaSteny = 0.0;
}

// Needs two passes, because the drawn width depends on the total length. Sections of 5 and 3 give
// a length of 8 and a width of 0.267, and run from 0 to 5 and from 5 to 8.
void TDud2_Geometrie::CalcRohy() {
  DelkaSteny = 0.0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) DelkaSteny += GetItem(i)->DelkaUseku;
  const double w = DelkaSteny / 30;
  double z1 = 0.0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TDud2_GeometrieUsek& u = *GetItem(i);
    const double z2 = z1 + u.DelkaUseku;
    // The corner order is fixed: outer edge first, then the edge at X = 0, each with the section's
    // end before its start.
    u.Rohy = {TXYPt{-w, z2}, TXYPt{-w, z1}, TXYPt{0, z2}, TXYPt{0, z1}};
    z1 = z2;
  }
}

velt::com::HRESULT TDud2_Geometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(27); });
}

velt::com::HRESULT TDud2_Geometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Leaves only the lambda, so a missing output writes nothing and the guard still supplies the
    // result.
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(27));
    const std::int32_t n = GetCount();
    if (n == 0) return;
    Doc->WriteLine((OutText(n == 1 ? 28 : 29) + Fixed(DelkaSteny, 5, 2) + OutText(3)).c_str());
    Doc->WriteLine("");
    // A single section gets no numbered subheading, as its length equals the total just printed.
    if (n == 1) {
      GetItem(GetBaseIndex())->WriteUsekReport(Doc);
      return;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
      // The printed number runs from 1 whatever the list's base index is, hence the conversion.
      const TDud2_GeometrieUsek& u = *GetItem(GetBaseIndex() + i - 1);
      WriteOutputSubheading(Doc, OutText(30) + std::to_string(i) + OutText(31) + Fixed(u.DelkaUseku, 5, 2) + OutText(3));
      u.WriteUsekReport(Doc);
      Doc->WriteLine("");
    }
  });
}
