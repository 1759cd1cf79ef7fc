/*
 * Keeps a structure's body unit weight and its concrete and two steels, streams them and prints
 * them as a report section. Load and Store go through the fields in the same order; Load takes
 * each material through ReadMaterial, which hands what it read to RequireMaterialInRange.
 * WriteReport picks its lines by ProgramKind and the owner's Norma. Separately, one steel
 * cross-section editor is held in module-wide state: DalvossOcelStartupInit fetches it,
 * GetDalvossOcel gives out an interface of it, and DalvossOcelStartupExit hands it back.
 */
#include "Ql_Material.h"

#include "QL_ReportItem.h"
#include "ComUtils.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "KVModule.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Base.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

using velt::com::HRESULT;
namespace mat = velt::materials;

namespace {

constexpr char kUnit[] = "Ql_Material";

// Runs during static initialisation. The text unit gets the address of MaterialTextBase, not its
// value, so a base set later is the one OutText sees.
const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_MATERIAL_PAS", &MaterialTextBase);
  RegisterPersistentClass(TQlMaterial::StaticClass());
  return true;
}();

// Reads the base at each call; n counts from 1, so OutText(14) is the last entry of
// MaterialCzechTexts.
std::string OutText(std::int32_t N) { return velt::ReportText(MaterialTextBase + N); }

// A number right-aligned in 8 characters with 2 decimals.
std::string Number(double X) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%8.2f", X);
  return buffer;
}

// An unknown quantity gives an empty name, and the report line then ends after the number.
std::string UnitName(int Quantity) {
  std::string name;
  if (auto unit = velt::QLUnit(Quantity)) unit->GetUnitName(&name);
  return name;
}

// A null material, or one without IMaterialBase, gives an empty name; MaterialModulus likewise
// gives 0.
std::string MaterialName(const velt::com::ComPtr<velt::com::IUnknown>& Material) {
  std::string name;
  if (auto base = Material.As<mat::IMaterialBase>()) base->GetName(&name);
  return name;
}

double MaterialModulus(const velt::com::ComPtr<velt::com::IUnknown>& Material) {
  double modulus = 0.0;
  if (auto base = Material.As<mat::IMaterialBase>()) base->GetModulus(&modulus);
  return modulus;
}

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

// Norma counts from 0, so kNormaCount itself is already out of range.
bool IsValidNorma(std::int32_t Norma) { return Norma >= 0 && Norma < kNormaCount; }

}  // namespace

// A constant initialiser, so the zero is in place before g_registered runs and cannot overwrite a
// base set by the registration.
std::int32_t MaterialTextBase = 0;

VELT_DEFINE_CLASS(TQlMaterial, TVeltObject)

TQlMaterial::TQlMaterial(TQLBase* Owner_) : Owner(Owner_) {
  // Both steels start from the same country default. SetDefaults touches scalars only, so it
  // leaves these three materials alone.
  DefaultConcreteForCountry(velt::GetAppCountry(), Beton);
  DefaultReinforcementForCountry(velt::GetAppCountry(), OcelPodelna);
  DefaultReinforcementForCountry(velt::GetAppCountry(), OcelPricna);
  SetDefaults();
}

void TQlMaterial::SetDefaults() {
  IntValue = 0;
  Gama = 23.0;
  Tisknout = true;
  // 0 means not yet set: WriteReport raises an internal error on it, so the owner has to set the
  // kind again after a reset.
  ProgramKind = 0;
  PodelnaVyztuz = true;
}

void TQlMaterial::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  IntValue = ReadInteger(Stream);
  Gama = ReadReal(Stream);
  Tisknout = ReadBoolean(Stream);
  // The programs compute with the concrete's and the steels' moduli too (the pile's stiffness), and
  // with a shear modulus where one is given.
  for (auto* material : {&Beton, &OcelPodelna, &OcelPricna})
    velt::ReadMaterial(Stream, *material, velt::TMaterialUse::Modulus);
  ProgramKind = ReadInteger(Stream);
  // Checked only here, not right after Gama is read, because the caption depends on ProgramKind:
  // kind 4 names the weight of a structure, kind 2 that of a wall.
  velt::RequireInRange({{Gama, kGamaRange, GamaCaption(ProgramKind)}});
  // Version 0 streams end before this flag; they count as having longitudinal reinforcement. A
  // further field needs a higher kVersion and a similar test here.
  PodelnaVyztuz = version >= 1 ? ReadBoolean(Stream) : true;
}

namespace velt {

// Raises only for an own material, code 0. Null, an object without IMaterialBase and one whose
// code cannot be read all pass unchecked.
void RequireMaterialInRange(com::IUnknown* Material, TMaterialUse Use) {
  com::ComPtr<mat::IMaterialBase> base;
  if (!Material || com::FAILED(Material->QueryInterface(mat::IMaterialBase::iid(), base.PutVoid())) || !base) return;
  std::int32_t code = 0;
  if (com::FAILED(base->GetNormaCode(&code)) || code != 0) return;
  const mat::OwnMaterialValues v = mat::ValuesOf(Material);
  // The kind only selects the captions: the same tensile strength is reported as Rbtd for concrete
  // and as Rsd for steel.
  const bool concrete = v.kind == mat::kKindConcrete;
  RequireInRange({{v.tensile, kMaterialStrengthRange, concrete ? "Rbtd" : "Rsd"},
                  {v.compressive, kMaterialStrengthRange, concrete ? "Rbd" : "Rscd"},
                  {v.yield, kMaterialStrengthRange, "fy"},
                  {v.unit_weight, kMaterialUnitWeightRange, "objemová tíha γ"},
                  {v.alpha, kMaterialExpansionRange, "součinitel teplotní roztažnosti α"}});
  if (Use == TMaterialUse::Strengths) return;
  RequireInRange({{v.modulus, kMaterialModulusRange, concrete ? "Eb" : "Es"}});
  // A shear modulus of 0 means none was given, so there is no Poisson's ratio to check. Under
  // Elastic the check goes on, since both constants are used.
  if (Use == TMaterialUse::Modulus && v.shear == 0) return;
  // G is kept as E / (2 (1 + nu)): nu comes back from it only to rounding.
  const double nu = std::round(mat::PoissonRatio(v.modulus, v.shear) * 1e9) / 1e9;
  // Example: E = 210000 and G = 84000 give 210000 / 168000 - 1 = 0.25. Without the rounding, a
  // material entered with exactly 0.5 could come back a hair above the limit and be refused.
  RequireInRange({{nu, kMaterialPoissonRange, "ν"}});
}

// The range check comes after the read, so its error leaves the stream already past this material.
void ReadMaterial(TStream& Stream, com::ComPtr<com::IUnknown>& Material, TMaterialUse Use) {
  TStreamAdapter adapter(Stream);
  Material.Reset();
  ReadPersistIntf(&adapter, mat::IMaterialBase::iid(), &Material);
  RequireMaterialInRange(Material.Get(), Use);
}

}  // namespace velt

void TQlMaterial::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, IntValue);
  WriteReal(Stream, Gama);
  WriteBoolean(Stream, Tisknout);
  velt::TStreamAdapter adapter(Stream);
  // Concrete, longitudinal, transverse: Load tells the three apart by position alone, so the order
  // must match there.
  for (const auto* material : {&Beton, &OcelPodelna, &OcelPricna}) WritePersistObject(&adapter, material->Get());
  WriteInteger(Stream, ProgramKind);
  WriteBoolean(Stream, PodelnaVyztuz);
}

HRESULT TQlMaterial::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; whatever they do not answer goes to the base class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

HRESULT TQlMaterial::WriteVypis(velt::report::IVeltVystup* document, std::int32_t) {
  // A null document still passes through the guard and simply writes nothing.
  return velt::ReportGuard([&] {
    if (document) WriteReport(document);
  });
}

HRESULT TQlMaterial::GetTitle(std::string* title) {
  if (!title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *title = OutText(1);
  });
}

void TQlMaterial::WriteReport(velt::report::IVeltVystup* Doc) const {
  // Without an owner the record reports under standard 0, the one that also lists strengths and
  // moduli.
  const std::int32_t norma = Owner ? Owner->Norma : 0;
  WriteOutputHeading(Doc, OutText(2));
  if (ProgramKind != 5 && ProgramKind != 10) {
    Line(Doc, OutText(3) + Number(Gama) + OutText(4));
    Line(Doc, "");
  }
  // Comes after the heading and the unit weight, so these are already in the document when the
  // error is raised.
  if (ProgramKind == 0) ::RaiseInternalError(kUnit, 1);

  // Kinds outside this list, 1 for instance, get the heading and the unit weight but no concrete.
  // Kind 3 gets concrete without steel, and kind 4 gets concrete and both steels.
  const bool concrete = ProgramKind == 2 || ProgramKind == 3 || ProgramKind == 4 || ProgramKind == 5 ||
                        ProgramKind == 10 || ProgramKind == 11;
  if (concrete) {
    if (!IsValidNorma(norma)) ::RaiseInternalError(kUnit, 2);
    Line(Doc, OutText(14) + GetNormaName(norma, true) + ".");
    Line(Doc, OutText(5) + MaterialName(Beton));
    // Other standards print the material's name only. The strengths start at 0, so a material
    // without IBeton prints 0.00.
    if (norma == 0) {
      double rbd = 0.0, rbtd = 0.0;
      if (auto beton = Beton.As<mat::IBeton>()) {
        beton->GetCompressiveStrength(&rbd);
        beton->GetTensileStrength(&rbtd);
      }
      Line(Doc, OutText(6) + Number(rbd) + " " + UnitName(velt::ql_unit::kConcreteStrength));
      Line(Doc, OutText(7) + Number(rbtd) + " " + UnitName(velt::ql_unit::kConcreteStrength));
      Line(Doc, OutText(8) + Number(MaterialModulus(Beton)) + " " + UnitName(velt::ql_unit::kMaterialModulus));
      Line(Doc, "");
    }
  }

  // Each steel: its name, and under the home standard its strengths and modulus.
  auto steel = [&](std::int32_t NameText, const velt::com::ComPtr<velt::com::IUnknown>& Material, int Error) {
    // Error tells the two calls apart: 3 for the longitudinal steel, 4 for the transverse one.
    if (!IsValidNorma(norma)) ::RaiseInternalError(kUnit, Error);
    Line(Doc, OutText(NameText) + MaterialName(Material));
    if (norma != 0) return;
    double rsd = 0.0, rscd = 0.0;
    if (auto ocel = Material.As<mat::IOcBetonarska>()) {
      ocel->GetTensileStrength(&rsd);
      ocel->GetCompressiveStrength(&rscd);
    }
    Line(Doc, OutText(10) + Number(rsd) + " " + UnitName(velt::ql_unit::kSteelStrength));
    Line(Doc, OutText(11) + Number(rscd) + " " + UnitName(velt::ql_unit::kSteelStrength));
    Line(Doc, OutText(12) + Number(MaterialModulus(Material)) + " " + UnitName(velt::ql_unit::kMaterialModulus));
    Line(Doc, "");
  };
  const bool longitudinal = ProgramKind == 2 || ProgramKind == 4 || ProgramKind == 5 || ProgramKind == 10 ||
                            ProgramKind == 11;
  // The PodelnaVyztuz flag suppresses the longitudinal steel only; kind 4 prints the transverse
  // steel whatever the flag says.
  if (longitudinal && PodelnaVyztuz) steel(9, OcelPodelna, 3);
  if (ProgramKind == 4) steel(13, OcelPricna, 4);
  // Under standard 0 each block has closed with its own blank line; under the others the names run
  // on and this one line closes the section.
  if (norma != 0) Line(Doc, "");
}

// ---------------------------------------------------------------------------------------------
// The shared steel cross-section editor
namespace {

struct DalvossState {
  // The pointer is held whether the host already had the object or this module created it; created
  // records which, and decides at exit whether it is handed back.
  velt::com::ComPtr<velt::com::IUnknown> editor;
  bool created = false;
  ~DalvossState() { editor.Reset(); }  // the unit's finalisation clears the variable
};

// Outlives the C++ statics: the unit's exit, which hands the editor back, runs at the process's
// end after they are gone.
DalvossState& Dalvoss() { return velt::ModuleStatic<DalvossState>(); }

}  // namespace

namespace velt {

void DalvossOcelStartupInit() {
  DalvossState& s = Dalvoss();
  // Drops any earlier pointer first, so a repeated start does not keep a stale one.
  s.editor.Reset();
  s.created = GetHostSharedObject(com::MakeGuid("{B8D50E06-B3C7-11D2-8D94-D4727B1F1F47}"),
                                  com::MakeGuid("{B8D50E04-B3C7-11D2-8D94-D4727B1F1F47}"),
                                  "zadavač ocelových průřezů", s.editor.PutVoid());
}

void RegisterDalvossOcelStartup() {
  // The static's initialiser runs once, so further calls do not register the procedures again.
  static const bool registered = [] {
    RegisterUnitProcs(&DalvossOcelStartupInit, &DalvossOcelStartupExit, "Dalvoss_Ocel_Startup");
    return true;
  }();
  (void)registered;
}

void DalvossOcelStartupExit() {
  DalvossState& s = Dalvoss();
  // The hand-back needs the pointer, so it comes before the Reset. Clearing created as well makes
  // a second exit do nothing.
  if (s.created && s.editor) ReleaseHostSharedObject(s.editor.Get());
  s.created = false;
  s.editor.Reset();
}

bool GetDalvossOcel(com::ComPtr<com::IUnknown>& Editor) {
  // Emptied first, so a caller's old pointer does not survive a false result.
  Editor.Reset();
  if (!Dalvoss().editor) return false;
  static const com::IID kEditorIid = com::MakeGuid("{588B3150-DDFB-11D3-A4F3-000000000000}");
  return com::SUCCEEDED(Dalvoss().editor->QueryInterface(kEditorIid, Editor.PutVoid())) && Editor;
}

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& MaterialCzechTexts() {
  // The position is the text's number: inserting an entry shifts every later OutText(n), so new
  // texts belong at the end.
  static const std::vector<std::string> texts = {
      "Materiál",
      "Materiál konstrukce:",
      "Objemová tíha     gama = ",
      " kN/m3",
      "Beton : ",
      "Pevnost v tlaku   Rbd  = ",
      "Pevnost v tahu    Rbtd = ",
      "Modul pružnosti   Eb   = ",
      "Ocel podélná : ",
      "Pevnost v tahu    Rsd  = ",
      "Pevnost v tlaku   Rscd = ",
      "Modul pružnosti   Es   = ",
      "Ocel příčná  : ",
      "Výpočet betonových konstrukcí proveden podle normy "};
  return texts;
}
