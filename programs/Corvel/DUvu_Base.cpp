#include "DUvu_Base.h"

#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_NumSupp.h"
#include "String_Common.h"
#include "QL_Vrstva_1D.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZedInc.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDUvuBaseTextUnit, &DUvuBaseTextBase);
  RegisterPersistentClasses({TUZedFaze::StaticClass(), TUZedFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TUZedBase::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DUvuBaseTextBase + N); }

std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

template <class T>
velt::com::IUnknown* Child(T* Object) {
  void* p = nullptr;
  if (!Object || Object->QueryInterface(velt::report::IReportItem::iid(), &p) != velt::com::S_OK) return nullptr;
  return static_cast<velt::report::IReportItem*>(p);
}

void SetParamSet(ZeminaParamSet& Set, std::uint32_t Bits, std::uint16_t Value) {
  for (int i = 0; i < 4; ++i) Set.Bytes[i] = static_cast<std::uint8_t>(Bits >> (8 * i));
  Set.Bytes[4] = static_cast<std::uint8_t>(Value);
  Set.Bytes[5] = static_cast<std::uint8_t>(Value >> 8);
}

// Coefficient I of a list from 1; 1.0 beyond its end.
double Coefficient(const TFloatList& List, std::int32_t I) {
  double v = 1.0;
  if (List.ValidIndex(I)) List.GetItemTo(I, &v);
  return v;
}

// The section of the stem and the joint is taken this far above the base.
constexpr double kAboveBase = 0.00123;

}  // namespace

std::int32_t DUvuBaseTextBase = 0;

const std::vector<std::string>& DUvuBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                   // 1 the stage's node
      "Úhlová zeď (",                                        // 2 the stage's heading
      "Posouzení č. %d",                                     // 3 a verification's report
      "Posouzení úhlové zdi č. %d (",                        // 4 its heading
      "Dimenzace č. %d",                                     // 5 a design record's report
      "Dimenzace úhlové zdi č. %d (",                        // 6 its heading
      "Zeď nemá přední výstupek, výstupek nelze posoudit.",  // 7
      "Posouzení výstupku zdi",                              // 8
      "Posouzení dříku zdi",                                 // 9
      "Posouzení v pracovní spáře v hloubce ",               // 10
      " m",                                                  // 11
      "Výztuž a rozměry průřezu:",                           // 12
      "Profil vložek   = ",                                  // 13
      " mm",                                                 // 14
      "Počet vložek    = ",                                  // 15
      "Krytí výztuže   = ",                                  // 16
      "Šířka průřezu   = ",                                  // 17
      " m",                                                  // 18
      "Výška průřezu   = ",                                  // 19
      "Napětí v základové spáře = ",                         // 20
      " kPa",                                                // 21
      "Dimenzace",                                           // 22 the result chapter
      "Úhlová zeď",                                          // 23 the document's node
  };
  return texts;
}

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedFaze, TTLFaze)

TUZedFaze::TUZedFaze(TQLBase* ABase) : TTLFaze(ABase), Dimenzace(std::make_unique<TUZedDimenzaceList>()) {
  (void)registered;
  Clear();
}

TUZedFaze::~TUZedFaze() = default;

TUZedBase* TUZedFaze::GetZedBase() const { return dynamic_cast<TUZedBase*>(TQLFaze::GetBase()); }

void TUZedFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TUZedDimenzaceList> records = velt::ReadObjectAs<TUZedDimenzaceList>(Stream, Context);
  Dimenzace = records ? std::move(records) : std::make_unique<TUZedDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

void TUZedFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TUZedFaze::Clear() {
  TTLFaze::Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

void TUZedFaze::GetXLimits(double& Min, double& Max) {
  const TXYPtList& outline = GetKonstrukce().GetObrys();
  Min = 0.0;
  Max = 0.0;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
    Min = std::min(Min, outline.GetPoint(i).X);
    Max = std::max(Max, outline.GetPoint(i).X);
  }
}

void TUZedFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  const bool cohesionless = Soil->GetNesoudrzna();
  SetNesoudrzna(layer, cohesionless);
  velt::tl::Ny(layer) = cohesionless ? 0.3 : Soil->ny;
  velt::tl::Delta(layer) = Soil->delta;
}

double TUZedFaze::SeepageGradient(double) const {
  const TTLOdporNaLici& resistance = GetOdporNaLici();
  return TTLFaze::SeepageGradient(resistance.Typ == TTLOdporNaLici::kNeuvazovan ? 0.0 : resistance.Vyska);
}

void TUZedFaze::SetVerificationOptions() {
  TUZedBase* document = GetZedBase();
  if (!document) RaiseInternalError("DUvu_Base", 1, "the stage has no document");
  TTLNastaveni& settings = document->GetNastaveni();
  settings.SetOption0(false);
  settings.SetOption2(false);
  settings.SetOption3(false);
  settings.SetOption4(true);
}

void TUZedFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) {
  SetVerificationOptions();
  // The earth wedge is formed over the heel.
  GetZedBase()->GetNastaveni().SetOption1(true);
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) RaiseInternalError("DUvu_Base", 2, "no such verification record");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  TFloatList* coefficients = record.Koeficienty.get();
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, velt::tl::UnsetPoint(), 0.0, GetKonstrukce().H);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
}

void TUZedFaze::AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void*) {
  ComputeEarthPressure(Record, Report);
}

void TUZedFaze::CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                             velt::report::IVeltVystup* Output) {
  TUZedBase& document = *GetZedBase();
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError("DUvu_Base", 3, "no such design record");
  TUZedDimenzace& r = *Dimenzace->GetDimenzace(Index);
  TTLNastaveni& settings = document.GetNastaveni();
  // The user's pressure kind comes back whatever the check does.
  struct TRestorePressure {
    TTLNastaveni& Settings;
    const std::int32_t Kind;
    ~TRestorePressure() { Settings.DruhTlaku = Kind; }
  } restore{settings, settings.DruhTlaku};
  if (r.Misto != TUZedDimenzace::kVystupek) settings.DruhTlaku = TTLNastaveni::kKlidovy;
  settings.SetOption0(false);
  settings.SetOption2(false);
  settings.SetOption3(false);
  settings.SetOption4(true);

  TTLKonstrukce& structure = GetKonstrukce();
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  TSectionState state;
  state.Record = &r;
  double length = 0, thickness = 0;
  TXYPt root, base;
  state.Toe = structure.FindToe(length, root, base, thickness);
  double a = (state.Toe ? root.Y : structure.H) - kAboveBase;
  if (r.Misto == TUZedDimenzace::kSpara) {
    r.Hloubka = std::min(r.Hloubka, a);
    a = r.Hloubka;
  }
  TFloatList& coefficients = r.GetKoeficienty();
  const bool known = r.Misto >= TUZedDimenzace::kDrik && r.Misto <= TUZedDimenzace::kVystupek;
  if (r.Misto == TUZedDimenzace::kVystupek) {
    ComputePressures(forces, 0, &coefficients, Output, velt::tl::UnsetPoint(), 0.0, structure.H);
    state.Depth = thickness;
  } else if (known) {
    ComputePressures(forces, 0, &coefficients, Output, velt::tl::UnsetPoint(), 0.0, a);
    state.Depth = forces.SirkaZakladu;
  }
  r.M = r.N = r.Q = 0;
  if (known) {
    for (std::int32_t i = 1; i <= forces.GetCount(); ++i) {
      const TTLSpoctenaSila& f = *forces.GetSila(forces.GetBaseIndex() + i - 1);
      const double c = Coefficient(coefficients, i);
      r.M += c * f.M;
      r.N += c * f.N;
      r.Q += c * f.Q;
    }
  }
  if (r.Misto == TUZedDimenzace::kVystupek && state.Toe) {
    TTLPosouzeni temporary;
    temporary.Koeficienty->Clear();
    for (std::int32_t i = coefficients.GetBaseIndex(); i <= coefficients.GetLastIndex(); ++i) {
      const double c = Coefficient(coefficients, i);
      temporary.Koeficienty->Add(&c);
    }
    velt::tl::VerifyWall(*this, temporary, nullptr, nullptr);
    state.Sigma = temporary.Vysledky[TTLPosouzeni::vSigma];
    r.Q = state.Sigma * length;
    r.M = state.Sigma * length * length / 2;
    r.N = 0;
  }
  velt::tl::ReportPressures(*this, &coefficients, Output);

  r.ZadanaPlocha = r.ProfVyzt * r.ProfVyzt * M_PI * r.PocetVlozek / 4;
  r.M = std::fabs(r.M);
  if (document.Norma > 5) RaiseInternalError("DUvu_Base", 1, "a design standard above 5");
  TQlMaterial& material = document.GetMaterial();
  bool minimum = false;
  double area = 0;
  if (BetonDesignReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), r.M * r.SirkaPrur,
                               r.Kryti, r.ProfVyzt, state.Depth, r.SirkaPrur, area, minimum))
    r.NutnaPlocha = area;
  velt::TCheckResult result;
  r.MRd = BetonCheckReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), nullptr, result,
                                  r.M * r.SirkaPrur, r.PocetVlozek, r.Kryti, r.ProfVyzt, state.Depth, r.SirkaPrur);
  r.VyuzitiOhyb = result.Vyuziti[0];
  r.VyhovujeOhyb = result.Vyhovuje[0];
  r.VyuzitiZasady = result.Vyuziti[1];
  r.VyhovujeZasady = result.Vyhovuje[1];

  if (Viewer) WriteSectionReport(Viewer, state);
  if (Output) {
    velt::com::ComPtr<velt::report::IVeltVystup> chapter;
    velt::com::OleCheck(Output->AddSection(OutText(22).c_str(), 10, chapter.Put()));
    if (chapter) WriteSectionReport(chapter.Get(), state);
  }
}

void TUZedFaze::WriteSectionReport(velt::report::IVeltVystup* Output, const TSectionState& State) const {
  const TUZedDimenzace& r = *State.Record;
  const TUZedBase& document = *GetZedBase();
  auto F = [](std::int32_t Width, double V) { return velt::FloatToFixedStr(Width, 2, V); };
  switch (r.Misto) {
    case TUZedDimenzace::kDrik: WriteOutputHeading(Output, OutText(9)); break;
    case TUZedDimenzace::kSpara:
      WriteOutputHeading(Output, OutText(10) + F(2, r.Hloubka) + OutText(11));
      break;
    case TUZedDimenzace::kVystupek:
      if (!State.Toe) {
        WriteOutputHeading(Output, OutText(7));
        return;
      }
      WriteOutputHeading(Output, OutText(8));
      break;
    default: break;
  }
  Output->WriteParagraph(OutText(12).c_str());
  Output->WriteParagraph((OutText(13) + F(7, r.ProfVyzt) + OutText(14)).c_str());
  Output->WriteParagraph((OutText(15) + F(7, r.PocetVlozek)).c_str());
  Output->WriteParagraph((OutText(16) + F(7, r.Kryti) + OutText(14)).c_str());
  Output->WriteParagraph((OutText(17) + F(7, r.SirkaPrur) + OutText(18)).c_str());
  Output->WriteParagraph((OutText(19) + F(6, State.Depth) + OutText(18)).c_str());
  if (r.Misto == TUZedDimenzace::kVystupek)
    Output->WriteParagraph((OutText(20) + F(6, State.Sigma) + OutText(21)).c_str());
  Output->WriteParagraph("");
  TQlMaterial& material = document.GetMaterial();
  velt::TCheckResult result;
  BetonCheckReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), Output, result,
                          r.M * r.SirkaPrur, r.PocetVlozek, r.Kryti, r.ProfVyzt, State.Depth, r.SirkaPrur);
  Output->WriteParagraph("");
}

void TUZedFaze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  std::string text;
  CheckData(text);
  if (!text.empty()) return;
  TUZedBase* document = GetZedBase();
  const std::string job = document ? document->JobName : std::string();
  TTLPosouzeniList& checks = GetPosouzeni();
  for (std::int32_t i = 1; i <= checks.GetCount(); ++i) {
    TTLPosouzeni& record = *checks.GetPosouzeni(checks.GetBaseIndex() + i - 1);
    record.Vystup = velt::report::NewMemVystup();
    record.Vystup->SetTitle(FormatNumber(OutText(3), i).c_str());
    record.Vystup->SetKind(8);
    WriteOutputTitle(record.Vystup.Get(), FormatNumber(OutText(4) + job + ")", i));
    record.Vystup->WriteLine("");
    ComputeEarthPressure(i, record.Vystup.Get());
  }
  for (std::int32_t j = 1; j <= Dimenzace->GetCount(); ++j) {
    TUZedDimenzace& record = *Dimenzace->GetDimenzace(Dimenzace->GetBaseIndex() + j - 1);
    record.Vystup = velt::report::NewMemVystup();
    record.Vystup->SetTitle(FormatNumber(OutText(5), j).c_str());
    record.Vystup->SetKind(9);
    WriteOutputTitle(record.Vystup.Get(), FormatNumber(OutText(6) + job + ")", j));
    record.Vystup->WriteLine("");
    CheckSection(j, nullptr, record.Vystup.Get());
  }
}

void TUZedFaze::PrepareOutput2() {
  TTLPosouzeniList& checks = GetPosouzeni();
  for (std::int32_t i = checks.GetBaseIndex(); i <= checks.GetLastIndex(); ++i) {
    TTLPosouzeni& record = *checks.GetPosouzeni(i);
    if (record.Checks && record.Vystup) record.Checks->Apply(record.Vystup.Get());
  }
  for (std::int32_t j = Dimenzace->GetBaseIndex(); j <= Dimenzace->GetLastIndex(); ++j) {
    TUZedDimenzace& record = *Dimenzace->GetDimenzace(j);
    if (record.Checks && record.Vystup) record.Checks->Apply(record.Vystup.Get());
  }
}

void TUZedFaze::FinishOutput() {
  TTLPosouzeniList& checks = GetPosouzeni();
  for (std::int32_t i = checks.GetBaseIndex(); i <= checks.GetLastIndex(); ++i) {
    TTLPosouzeni& record = *checks.GetPosouzeni(i);
    if (record.Checks && record.Vystup) record.Checks->Take(record.Vystup.Get());
    record.Vystup = nullptr;
  }
  for (std::int32_t j = Dimenzace->GetBaseIndex(); j <= Dimenzace->GetLastIndex(); ++j) {
    TUZedDimenzace& record = *Dimenzace->GetDimenzace(j);
    if (record.Checks && record.Vystup) record.Checks->Take(record.Vystup.Get());
    record.Vystup = nullptr;
  }
}

velt::com::HRESULT TUZedFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

velt::com::HRESULT TUZedFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 11;
  return velt::com::S_OK;
}

velt::com::HRESULT TUZedFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TUZedBase* base = GetZedBase();
    switch (Index) {
      case 0: *Item = Child(&GetRozhrani()); break;
      case 1:
        if (base) *Item = Child(&base->GetZeminy());
        break;
      case 3: *Item = Child(&GetKonstrukce()); break;
      case 4:
        if (base) *Item = Child(&base->GetMaterial());
        break;
      case 5: *Item = Child(&GetRiruz()); break;
      case 6: *Item = Child(&GetVoda()); break;
      case 7: *Item = Child(&GetPritizeni()); break;
      case 8: *Item = Child(&GetOdporNaLici()); break;
      case 9: *Item = Child(&GetZadaneSily()); break;
      case 10:
        if (base) *Item = Child(&base->GetNastaveni());
        break;
      default: break;
    }
  });
}

velt::com::HRESULT TUZedFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TUZedFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    TQLBase* base = TQLFaze::GetBase();
    WriteOutputTitle(Doc, OutText(2) + (base ? base->JobName : std::string()) + ")");
    Doc->WriteLine("");
    if (base) base->WriteProjectInfo(Doc);
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedFazeList, TTLFazeList)

void TUZedFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TUZedFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TUZedFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TUZedFaze> stage = velt::ReadObjectAs<TUZedFaze>(Stream, Context);
  if (!stage) throw EReadError("Stream read error: a stage list holds no stage");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedBase, TTLBase)

TUZedBase::TUZedBase() : TTLBase(std::make_unique<TUZedFazeList>()) {
  (void)registered;
  auto* stage = new TUZedFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  Clear();
  SetSoilReportColumns();
  stage->GetPritizeni().Druhy = 0xB87E;
  GetMaterial().ProgramKind = GetProgramKind();
  GetNastaveni().ProgramKind = GetProgramKind();
  SetModified(false);
}

TUZedBase::~TUZedBase() = default;

void TUZedBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  DUvuTvarLoad(Stream, TvarZdi);
}

void TUZedBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  DUvuTvarStore(Stream, TvarZdi);
}

void TUZedBase::SetSoilReportColumns() { SetParamSet(GetZeminy().ParamSet, 0x0F86539Fu, 0); }

void TUZedBase::Loaded() {
  TTLBase::Loaded();
  SetSoilReportColumns();
}

void TUZedBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
}

void TUZedBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  TvarZdi.Typ = 1;
  DUvuTvarReset(TvarZdi);
  StructureChanged();
  SetModified(false);
}

void TUZedBase::StructureChanged() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    DUvuTvarToOutline(TvarZdi, structure.GetObrys());
    structure.SetKind(0);
  }
  TTLBase::StructureChanged();
}

velt::com::HRESULT TUZedBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TUZedBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

velt::com::HRESULT TUZedBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TUZedFaze* stage = GetAktZedFaze();
    if (!stage) return;
    switch (Index) {
      case 0: *Item = Child(stage); break;
      case 1: *Item = Child(&stage->GetPosouzeni()); break;
      case 2: *Item = Child(&stage->GetDimenzace()); break;
      case 3: *Item = Child(stage->GetStabTask(0)); break;
      default: break;
    }
  });
}

velt::com::HRESULT TUZedBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(23); });
}

velt::com::HRESULT TUZedBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
