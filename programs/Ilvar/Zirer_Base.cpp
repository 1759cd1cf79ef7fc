/*
 * Implements the stage, the stage list and the document of the earth-pressure program: streaming,
 * the analysis of each variant and the report tree. The document owns the structure shape, and
 * InvalidateResults copies it with swapped coordinates into the stages; Load checks that a file
 * still agrees with that copy. A text output takes three steps on a stage: PrepareOutput creates
 * and fills the variants' outputs, PrepareOutput2 applies the stored check marks, and FinishOutput
 * takes the marks back and drops the outputs. ComputeEarthPressure hands a variant's choices to
 * the engine through the document's shared settings, so each run overwrites what the previous one
 * left there.
 */
#include "Zirer_Base.h"

#include "JobTitle.h"

#include "MemVystup.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cstdio>

namespace {

// The lambda runs for its side effects; the bool only gives the initializer something to hang on.
// ZirerBaseTextBase may be passed by address although it is defined further down, because its
// constant initialization comes before this dynamic one.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZirerBaseTextUnit, &ZirerBaseTextBase);
  RegisterPersistentClasses({TZirerFaze::StaticClass(), TZirerFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TZirerBase::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZirerBaseTextBase + N); }

// Text is itself the printf format, so it may hold at most one %d and no other conversion. Czech
// text 8 with Number 2 gives "Posouzení č. 2". A result over 255 bytes is cut to fit the buffer.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

}  // namespace

std::int32_t ZirerBaseTextBase = 0;

const std::vector<std::string>& ZirerBaseCzechTexts() {
  // The order is binding: OutText callers use these numbers, and texts 3 to 5 must follow the
  // pressure kinds 0 to 2, because ComputeEarthPressure picks them as 3 + DruhTlaku.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",   // 1 the stage's node
      "Zemní tlaky (",       // 2 the stage's heading, then the job name and ")"
      "Aktivní tlak",        // 3
      "Pasivní tlak",        // 4
      "Tlak v klidu",        // 5
      "Posouzení č. %d - ",  // 6 a variant's heading, then the pressure's name
      " (",                  // 7 between the pressure's name and the job name
      "Posouzení č. %d",     // 8 a variant's report in the report tree
      "Zemní tlaky",         // 9 the document's node
  };
  return texts;
}

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZirerFaze, TTLFaze)

TZirerFaze::TZirerFaze(TQLBase* ABase) : TTLFaze(ABase), Posouzeni(std::make_unique<TZirerPosouzeniList>()) {
  (void)registered;
  // While the base constructor runs, a virtual call cannot reach this class's Clear, so the
  // structure kind and the print flag get their first values from this call.
  Clear();
}

TZirerFaze::~TZirerFaze() = default;

// Answers null when the stage has no document or one of another class, so callers have to test the
// result.
TZirerBase* TZirerFaze::GetZirerBase() const { return dynamic_cast<TZirerBase*>(TQLFaze::GetBase()); }

void TZirerFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  // The program's own fields follow the engine's data; their order must mirror Store, or all later
  // reads start at the wrong place.
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TZirerPosouzeniList> variants = velt::ReadObjectAs<TZirerPosouzeniList>(Stream, Context);
  // An absent list becomes an empty one, because the other methods dereference Posouzeni without a
  // test.
  Posouzeni = variants ? std::move(variants) : std::make_unique<TZirerPosouzeniList>();
  Tisknout = ReadBoolean(Stream);
}

void TZirerFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Posouzeni.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TZirerFaze::Loaded() {
  TTLFaze::Loaded();
  for (std::int32_t i = Posouzeni->GetBaseIndex(); i <= Posouzeni->GetLastIndex(); ++i)
    Posouzeni->GetPosouzeni(i)->Owner = Posouzeni.get();
}

void TZirerFaze::Clear() {
  TTLFaze::Clear();
  // The structure of this program is always a face without body.
  GetKonstrukce().SetKind(2);
  Tisknout = true;
}

// The range is the span of depth along the structure, the same 0 to H that ComputeEarthPressure
// passes to ComputePressures; the default shape gives 0 to 5.
void TZirerFaze::GetXLimits(double& Min, double& Max) {
  Min = 0.0;
  Max = GetKonstrukce().H;
}

void TZirerFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  // The inherited fill goes first so that the values assigned below win over what it put into the
  // same fields. A layer without soil keeps the inherited result.
  TTLFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  // The program's soils carry one friction angle between structure and soil, the one its soil
  // dialog offers; it works on the active side and, negated, on the passive side.
  velt::tl::Delta(layer) = Soil->delta;
  velt::tl::DeltaP(layer) = -Soil->delta;
  const bool cohesionless = Soil->GetNesoudrzna();
  SetNesoudrzna(layer, cohesionless);
  velt::tl::Ny(layer) = cohesionless ? 0.3 : Soil->ny;
}

void TZirerFaze::ComputeEarthPressure(std::int32_t Index) {
  TZirerBase* document = GetZirerBase();
  if (!document) velt::RaiseInternalError("Zirer_Base", 1, "fáze nemá dokument");
  TTLNastaveni& settings = document->GetNastaveni();
  TZirerPosouzeni& variant = *Posouzeni->GetPosouzeni(Index);
  // The settings belong to the document and serve all its stages and variants. Each option is
  // therefore written on every run, false values included; otherwise a choice of the previously
  // computed variant would carry over.
  settings.SetOption0(false);
  settings.DruhTlaku = variant.DruhTlaku;
  settings.SetOption1(variant.GetZemniKlin());
  settings.SetOption3(variant.GetMinTlak());
  settings.SetOption4(variant.GetOdecistSoudrznost());
  // Kind 1, for example, takes text 4, "Pasivní tlak". A kind outside 0 to 2 gives an empty name
  // instead of some unrelated text.
  const std::string pressure =
      variant.DruhTlaku >= 0 && variant.DruhTlaku <= 2 ? OutText(3 + variant.DruhTlaku) : std::string();

  // A variant without an output is a normal case: it is computed without a report, and option 2 is
  // on exactly then. The pointer is only borrowed; the variant holds the reference.
  velt::report::IVeltVystup* output = variant.Vystup.Get();
  settings.SetOption2(output == nullptr);
  if (output) {
    // For variant 2 with kind 1 the Czech heading begins "Posouzení č. 2 - Pasivní tlak (", and
    // the job name follows.
    WriteOutputTitle(output, velt::JobTitle(FormatNumber(OutText(6), Index) + pressure + OutText(7), document->JobName));
    output->WriteLine("");
  }
  TFloatList& coefficients = variant.GetKoeficienty();
  // The three calls share one coefficient list and one output, so their order is also the order of
  // the sections in the report.
  ComputePressures(GetSpocteneSily(), 0, &coefficients, output, TXYPt{0.0, 0.0}, 0.0, GetKonstrukce().H);
  velt::tl::ReportPressures(*this, &coefficients, output);
  velt::tl::ComputeResultingPressure(*this, variant.Volby, &coefficients, output);
}

void TZirerFaze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  std::string text;
  CheckData(text);
  // A message from the input check ends the preparation before a variant gets an output; the two
  // later steps then pass over variants that have none.
  if (!text.empty()) return;
  // i is the number shown in the title. ComputeEarthPressure uses it directly as a list index,
  // which agrees because the list's base index is 1.
  for (std::int32_t i = 1; i <= Posouzeni->GetCount(); ++i) {
    TZirerPosouzeni& variant = *Posouzeni->GetPosouzeni(Posouzeni->GetBaseIndex() + i - 1);
    // The output has to be in place before ComputeEarthPressure, which writes into whatever Vystup
    // holds and stays silent when it is null.
    variant.Vystup = velt::report::NewMemVystup();
    variant.Vystup->SetTitle(FormatNumber(OutText(8), i).c_str());
    variant.Vystup->SetKind(8);
    ComputeEarthPressure(i);
  }
}

void TZirerFaze::PrepareOutput2() {
  for (std::int32_t i = Posouzeni->GetBaseIndex(); i <= Posouzeni->GetLastIndex(); ++i) {
    TZirerPosouzeni& variant = *Posouzeni->GetPosouzeni(i);
    if (variant.Checks && variant.Vystup) variant.Checks->Apply(variant.Vystup.Get());
  }
}

void TZirerFaze::FinishOutput() {
  for (std::int32_t i = Posouzeni->GetBaseIndex(); i <= Posouzeni->GetLastIndex(); ++i) {
    TZirerPosouzeni& variant = *Posouzeni->GetPosouzeni(i);
    // The marks must be taken while the output still exists; releasing it first would lose them.
    // Once Vystup is null, later computations run without a report again.
    if (variant.Checks && variant.Vystup) variant.Checks->Take(variant.Vystup.Get());
    variant.Vystup = nullptr;
  }
}

velt::com::HRESULT TZirerFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

velt::com::HRESULT TZirerFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 8;
  return velt::com::S_OK;
}

velt::com::HRESULT TZirerFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    // GetCount announces positions 0 to 7. A position without a case, such as 2, keeps the null
    // item set above, and so do 1 and 7 when the stage lacks the document they need.
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetRozhrani()); break;
      case 1:
        if (TQLBase* base = TQLFaze::GetBase()) *Item = velt::ReportNodeOf(&base->GetZeminy());
        break;
      case 3: *Item = velt::ReportNodeOf(&GetKonstrukce()); break;
      case 4: *Item = velt::ReportNodeOf(&GetRiruz()); break;
      case 5: *Item = velt::ReportNodeOf(&GetVoda()); break;
      case 6: *Item = velt::ReportNodeOf(&GetPritizeni()); break;
      case 7:
        if (TZirerBase* base = GetZirerBase()) *Item = velt::ReportNodeOf(&base->GetNastaveni());
        break;
      default: break;
    }
  });
}

velt::com::HRESULT TZirerFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZirerFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    TQLBase* base = TQLFaze::GetBase();
    // A stage without a document still gets its heading, with an empty job name and no project
    // information.
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), base ? base->JobName : std::string()));
    Doc->WriteLine("");
    if (base) base->WriteProjectInfo(Doc);
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZirerFazeList, TTLFazeList)

void TZirerFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  // The list adds no fields of its own, yet the version must be read, or the next object in the
  // stream would start at the wrong position.
  ReadVersion(Stream, kVersion);
}

void TZirerFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TZirerFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZirerFaze> stage = velt::ReadObjectAs<TZirerFaze>(Stream, Context);
  // A missing stage is refused here because code walking the list, such as InvalidateResults, uses
  // its stages without a null test. The release below leaves ownership to the caller.
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZirerBase, TTLBase)

TZirerBase::TZirerBase()
    : TTLBase(std::make_unique<TZirerFazeList>()), TvarKce(std::make_unique<TQLRadaBodu>(0.0, 5.0)) {
  (void)registered;
  auto* stage = new TZirerFaze(this);
  // The stage must be in the list before Clear runs: Clear ends in InvalidateResults, which finds
  // the stages through the list to give them the default face.
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  Clear();
  SetReportKinds();
  stage->GetPritizeni().Druhy = 0xB87E;
  GetMaterial().ProgramKind = GetProgramKind();
  GetNastaveni().ProgramKind = GetProgramKind();
}

TZirerBase::~TZirerBase() = default;

void TZirerBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Older files hold a plain point list here, which the row reader turns into a row.
  std::unique_ptr<TQLRadaBodu> shape = ReadRadaBodu(Stream);
  // A missing row becomes an empty one, which RequireTvarKceInRange then refuses, so a document
  // without a shape does not load.
  TvarKce = shape ? std::move(shape) : std::make_unique<TQLRadaBodu>();
  TvarKce->SetBaseIndex(1);
  RequireTvarKceInRange(*TvarKce);
  Tisknout = ReadBoolean(Stream);
  // Every stage's back face is the structure shape, as each edit of the shape leaves it: a stage
  // that holds another face is a damaged file.
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    const TXYPtList& face = stages.GetFaze(i)->GetKonstrukce().GetRub();
    bool same = face.GetCount() == TvarKce->GetCount();
    for (std::int32_t k = 0; same && k < face.GetCount(); ++k) {
      const TXYPt p = face.GetPoint(face.GetBaseIndex() + k);
      const TBodRady q = TvarKce->GetPoint(TvarKce->GetBaseIndex() + k);
      // The coordinates are swapped: shape point z = 5, X = 1 must appear as face point X = 1, Y =
      // 5. Exact comparison works because InvalidateResults copies the values without any
      // arithmetic.
      same = p.X == q.Y && p.Y == q.X;
    }
    if (!same) throw EReadError("Chyba čtení: líc konstrukce se neshoduje s tvarem konstrukce.");
  }
}

void TZirerBase::RequireTvarKceInRange(const TQLRadaBodu& Shape) {
  // The empty shape has its own message because the next one quotes the depth of the last point,
  // which needs a point to exist.
  if (Shape.GetCount() == 0) throw EReadError("Chyba čtení: tvar konstrukce nemá žádnou výšku.");
  // Only the two ends are compared, relying on ascending depth: depths 3 and 3 are refused, 0 and
  // 3 pass.
  if (Shape.GetCount() < 2 || Shape.FirstX() == Shape.LastX())
    throw EReadError("Chyba čtení: tvar konstrukce nemá žádnou výšku (Hloubka bodu konstrukce = " +
                     velt::EntryNumberText(Shape.LastX(), velt::kEntryDecimals) + ").");
  for (std::int32_t i = Shape.GetBaseIndex(); i <= Shape.GetLastIndex(); ++i) {
    const TBodRady p = Shape.GetPoint(i);
    velt::RequireInRange({{p.X, kHloubkaRange, "Hloubka bodu konstrukce"}, {p.Y, kPoradniceRange, "Pořadnice X bodu konstrukce"}});
  }
}

void TZirerBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteRadaBodu(Stream, TvarKce.get());
  WriteBoolean(Stream, Tisknout);
}

// The selection is a constant of the program. It is assigned again after loading and after taking
// over a profile, so whatever selection those brought is overwritten.
void TZirerBase::SetReportKinds() { GetZeminy().ParamSet.Assign(0x0F86539Fu, 0); }

void TZirerBase::Loaded() {
  TTLBase::Loaded();
  SetReportKinds();
}

void TZirerBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetReportKinds();
}

void TZirerBase::Clear() {
  TTLBase::Clear();
  TvarKce->Clear();
  for (double z : {0.0, 5.0}) {
    const TBodRady point = MakeBodRady(true, z, 0.0);
    TvarKce->Add(&point);
  }
  // Has to follow the new points, since it copies the shape as it stands at this moment into the
  // stages.
  InvalidateResults();
  Tisknout = true;
  // Comes last so that nothing the steps above did to the flag survives.
  SetModified(false);
}

void TZirerBase::InvalidateResults() {
  TXYPtList face;
  for (std::int32_t i = TvarKce->GetBaseIndex(); i <= TvarKce->GetLastIndex(); ++i) {
    const TBodRady p = TvarKce->GetPoint(i);
    face.Add(TXYPt{p.Y, p.X});
  }
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    structure.SetRub(face);
    structure.SetKind(2);
  }
  // Called only once all stages hold the new face, so that what is derived from it does not mix
  // old and new shapes.
  StructureChanged();
}

// Unlike InvalidateResults this leaves the stages and their faces alone; it only marks the
// document as modified.
void TZirerBase::AnalysisSettingsChanged() { SetModified(true); }

velt::com::HRESULT TZirerBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TZirerBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 2;
  return velt::com::S_OK;
}

velt::com::HRESULT TZirerBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    // Both children hang on the active stage; without one, or for an index other than 0 and 1, the
    // item stays null.
    TZirerFaze* stage = GetAktZirerFaze();
    if (!stage) return;
    if (Index == 0) *Item = velt::ReportNodeOf(stage);
    if (Index == 1) *Item = velt::ReportNodeOf(&stage->GetZirerPosouzeni());
  });
}

velt::com::HRESULT TZirerBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(9); });
}

// The document's node writes no text of its own and simply reports success.
velt::com::HRESULT TZirerBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
