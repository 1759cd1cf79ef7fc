#include "Vovi_Base.h"

#include "HXGeom2D.h"
#include "JobTitle.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZedInc.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>
#include <cstdio>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviBaseTextUnit, &VoviBaseTextBase);
  RegisterPersistentClasses({TVoviFaze::StaticClass(), TVoviFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TVoviBase::StaticClass());
  return true;
}();

constexpr char kUnit[] = "Vovi_Base";

std::string OutText(std::int32_t N) { return velt::ReportText(VoviBaseTextBase + N); }

// The text with its number placeholder ("%d" for a record number, "%.2f" for a depth) filled in.
// The texts come from the language's report-text module, so they are never used as a format.
std::string Format(const std::string& Text, std::int32_t Number) {
  const std::size_t at = Text.find("%d");
  return at == std::string::npos ? Text : Text.substr(0, at) + std::to_string(Number) + Text.substr(at + 2);
}

std::string Format(const std::string& Text, double Depth) {
  const std::size_t at = Text.find("%.2f");
  char value[64];
  std::snprintf(value, sizeof value, "%.2f", Depth);
  return at == std::string::npos ? Text : Text.substr(0, at) + value + Text.substr(at + 4);
}

void SetParamSet(ZeminaParamSet& Set, std::uint32_t Bits, std::uint16_t Value) {
  for (int i = 0; i < 4; ++i) Set.Bytes[i] = static_cast<std::uint8_t>(Bits >> (8 * i));
  Set.Bytes[4] = static_cast<std::uint8_t>(Value);
  Set.Bytes[5] = static_cast<std::uint8_t>(Value >> 8);
}

}  // namespace

std::int32_t VoviBaseTextBase = 0;

// ---- Shared steps of the analyses --------------------------------------------------------------

namespace velt::vovi {

void SetNailingSettings(TTLNastaveni& Settings) {
  Settings.DruhTlaku = TTLNastaveni::kAktivni;
  Settings.SetOption3(false);  // no minimum dimensioning pressure
  Settings.SetOption1(false);  // no earth wedge
  Settings.SetOption0(false);
  Settings.SetOption2(false);
  Settings.SetOption4(true);
}

std::vector<TXYPt> NailedBlockOutline(const TQLRadaBodu& Face, const TVoviList& Nails,
                                      const std::function<double(double)>& TerrainHeight) {
  std::vector<TXYPt> outline;
  if (Nails.GetCount() == 0) ::RaiseInternalError(kUnit, 1, "žádná řada hřebíků");
  const TVovi& first = *Nails.GetVovi(Nails.GetBaseIndex());
  const TXYPt p0{first.Konec.X, -TerrainHeight(first.Konec.X)};
  outline.push_back(p0);
  const TBodRady toe = Face.GetPoint(Face.GetLastIndex());
  const TXYPt a{toe.Y, toe.X}, b{toe.Y + 1.0, toe.X};
  for (std::int32_t i = Nails.GetBaseIndex(); i <= Nails.GetLastIndex(); ++i)
    if (Nails.GetVovi(i)->Konec.Y < a.Y) outline.push_back(Nails.GetVovi(i)->Konec);
  const TVovi& last = *Nails.GetVovi(Nails.GetLastIndex());
  const TXYPt c = last.Konec;
  const TXYPt d = Nails.GetCount() == 1 ? TXYPt{c.X, c.Y - 1.0} : Nails.GetVovi(Nails.GetLastIndex() - 1)->Konec;
  TXYPt p{};
  // Lines that do not meet, or meet in front of the toe or behind the last tip, put the corner
  // straight below the last tip.
  if (LinesIntersection(a, b, c, d, p) != 0 || p.X < a.X + 0.01 || p.X > c.X + 0.01) p = TXYPt{c.X, a.Y};
  outline.push_back(p);
  for (std::int32_t i = Face.GetLastIndex(); i >= Face.GetBaseIndex(); --i) {
    const TBodRady q = Face.GetPoint(i);
    outline.push_back(TXYPt{q.Y, q.X});
  }
  return outline;
}

}  // namespace velt::vovi

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVoviFaze, TTLFaze)

TVoviFaze::TVoviFaze(TQLBase* ABase)
    : TTLFaze(ABase), VnitrStab(std::make_unique<TVoviVnitrStabList>()),
      Dimenzace(std::make_unique<TVoviDimenzaceList>()) {
  (void)registered;
  Tisknout = true;
}

TVoviFaze::~TVoviFaze() = default;

TVoviBase* TVoviFaze::GetVoviBase() const { return dynamic_cast<TVoviBase*>(TQLFaze::GetBase()); }

void TVoviFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TVoviVnitrStabList> checks = velt::ReadObjectAs<TVoviVnitrStabList>(Stream, Context);
  VnitrStab = checks ? std::move(checks) : std::make_unique<TVoviVnitrStabList>();
  std::unique_ptr<TVoviDimenzaceList> designs = velt::ReadObjectAs<TVoviDimenzaceList>(Stream, Context);
  Dimenzace = designs ? std::move(designs) : std::make_unique<TVoviDimenzaceList>();
}

void TVoviFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, VnitrStab.get(), Context);
  WriteObject(Stream, Dimenzace.get(), Context);
}

void TVoviFaze::Clear() {
  TTLFaze::Clear();
  Tisknout = true;
  if (VnitrStab) VnitrStab->Clear();
  if (Dimenzace) Dimenzace->Clear();
}

void TVoviFaze::GetXLimits(double& Min, double& Max) {
  const TXYPtList& outline = GetKonstrukce().GetObrys();
  Min = Max = 0.0;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) {
    Min = std::min(Min, outline.GetPoint(i).X);
    Max = std::max(Max, outline.GetPoint(i).X);
  }
}

void TVoviFaze::InvalidateNailingResults() {
  if (TVoviBase* document = GetVoviBase()) document->InvalidateNailingResults();
}

void TVoviFaze::AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  TTLFaze::AddPritizeni(Index, Item);
  InvalidateNailingResults();
}

void TVoviFaze::PritizeniChanged(std::int32_t Index) {
  TTLFaze::PritizeniChanged(Index);
  InvalidateNailingResults();
}

void TVoviFaze::DeletePritizeni(std::int32_t Index) {
  TTLFaze::DeletePritizeni(Index);
  InvalidateNailingResults();
}

std::int32_t TVoviFaze::AddRozhrani(double Depth) {
  const std::int32_t index = TTLFaze::AddRozhrani(Depth);
  InvalidateNailingResults();
  return index;
}

void TVoviFaze::RozhraniChanged(std::int32_t Index) {
  TTLFaze::RozhraniChanged(Index);
  InvalidateNailingResults();
}

void TVoviFaze::DeleteRozhrani(std::int32_t Index) {
  TTLFaze::DeleteRozhrani(Index);
  InvalidateNailingResults();
}

void TVoviFaze::PrirazeniChanged() {
  TTLFaze::PrirazeniChanged();
  InvalidateNailingResults();
}

void TVoviFaze::Activate() {
  if (TVoviBase* document = GetVoviBase()) document->SetAktFaze(this);
  InvalidateNailingResults();
}

void TVoviFaze::ActivateAndInvalidate() {
  Activate();
  InvalidateNailingResults();
}

void TVoviFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  velt::tl::Ny(layer) = Soil->ny;
  velt::tl::Delta(layer) = Soil->delta;
}

double TVoviFaze::SeepageGradient(double) const {
  const TTLOdporNaLici& resistance = GetOdporNaLici();
  return TTLFaze::SeepageGradient(resistance.Typ == TTLOdporNaLici::kNeuvazovan ? 0.0 : resistance.Vyska);
}

void TVoviFaze::AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void*) {
  ComputeEarthPressure(Record, nullptr, Report);
}

void TVoviFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                                     velt::report::IVeltVystup* Report) {
  TVoviBase* document = GetVoviBase();
  if (!document) velt::RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) velt::RaiseInternalError(kUnit, 5, "takový záznam posouzení neexistuje");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  velt::vovi::SetNailingSettings(document->GetNastaveni());

  TTLKonstrukce& structure = GetKonstrukce();
  structure.SetObrys(TXYPtList());
  const TTLRiruz& terrain = GetRiruz();
  const std::vector<TXYPt> outline = velt::vovi::NailedBlockOutline(
      document->GetGeometrie().GetBody(), document->GetHrebiky(), [&](double X) { return terrain.HeightAt(X); });
  const TXYPt p0 = outline.front();
  // The engine works on the terrain and surcharges as seen from the top of the block's back;
  // the stage keeps its own, so an engine failure leaves nothing to restore.
  const std::unique_ptr<TQLPritizeniList> surcharges = GetPritizeni().ShiftedCopy(p0.X);
  const std::unique_ptr<TTLRiruz> shifted = terrain.ShiftedBy(p0.X);
  structure.SetObrys(TXYPtList(outline));
  structure.SetKind(1);
  const double depth = std::min(0.0, p0.Y) + structure.H;
  TFloatList* coefficients = record.Koeficienty.get();
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, p0, 0.0, depth, *shifted, *surcharges);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
  if (Viewer) velt::tl::VerifyWall(*this, record, nullptr, Viewer);
}

void TVoviFaze::RestoreStructureShape() {
  TVoviBase* document = GetVoviBase();
  TTLKonstrukce& structure = GetKonstrukce();
  structure.SetObrys(TXYPtList());
  if (!document) return;
  const TQLRadaBodu& face = document->GetGeometrie().GetBody();
  if (face.GetCount() == 0) return;
  std::vector<TXYPt> points;
  for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i) {
    const TBodRady p = face.GetPoint(i);
    points.push_back(TXYPt{p.Y, p.X});
  }
  const TXYPt toe = points.back();
  points.push_back(TXYPt{toe.X - 3.0, toe.Y});
  points.push_back(TXYPt{toe.X - 3.0, toe.Y - 1.0});
  structure.SetObrys(TXYPtList(points));
  structure.SetKind(1);
}

void TVoviFaze::FacePressure(TQLRadaBodu& Row) {
  TVoviBase* document = GetVoviBase();
  if (!document) velt::RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  const TQLRadaBodu& face = document->GetGeometrie().GetBody();
  std::vector<TXYPt> points;
  for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i) {
    const TBodRady p = face.GetPoint(i);
    points.push_back(TXYPt{p.Y, p.X});
  }
  // The pressure on the face is computed on a copy of the structure; the stage's own outline (the
  // block of the last verification, for the drawing) stays as it is.
  std::unique_ptr<TVeltObject> copy = GetKonstrukce().Clone(0);
  auto work = std::unique_ptr<TTLKonstrukce>(static_cast<TTLKonstrukce*>(copy.release()));
  work->SetRub(TXYPtList(points));
  work->SetKind(2);
  const double height = work->H;
  std::unique_ptr<TTLKonstrukce> own = SwapKonstrukce(std::move(work));
  try {
    PrepareInternalStability(TTLNastaveni::kAktivni, 0, false, Row, 0.0, height);
  } catch (...) {
    SwapKonstrukce(std::move(own));
    throw;
  }
  SwapKonstrukce(std::move(own));
}

void TVoviFaze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  TVoviBase* document = GetVoviBase();
  if (!document) return;
  std::string text;
  document->CheckData(text);
  if (!text.empty()) return;
  const std::string job = document->JobName;
  // The reports are computed on a copy of the job. A print computes every record, those no frame
  // showed too (the fictitious wall of each verification, a slip-surface search, a facing strip's
  // analysis), and none of that may stay in the job: a look changes nothing the user saves. The
  // copy's reading of its print settings leaves the shared ones as they are.
  std::unique_ptr<TVeltObject> copy;
  {
    velt::TPrintSettingsGuard printSettings;
    copy = document->Clone(0);
  }
  auto* scratch = dynamic_cast<TVoviBase*>(copy.get());
  if (!scratch || !scratch->GetVoviFazeList().ValidIndex(GetFazeIndex()))
    velt::RaiseInternalError(kUnit, 9, "kopie úlohy takovou fázi nemá");
  TVoviFaze& stage = *scratch->GetVoviFazeList().GetVoviFaze(GetFazeIndex());
  // A strip whose analysis holds prints the results its frame shows, which the copy holds too.
  for (std::int32_t k = Dimenzace->GetBaseIndex(); k <= Dimenzace->GetLastIndex(); ++k)
    stage.GetDimenzace().GetDimenzace(k)->Spocteno = Dimenzace->GetDimenzace(k)->Spocteno;
  TTLPosouzeniList& checks = GetPosouzeni();
  for (std::int32_t i = 1; i <= checks.GetCount(); ++i) {
    TTLPosouzeni& record = *checks.GetPosouzeni(checks.GetBaseIndex() + i - 1);
    record.Vystup = velt::tl::NewRecordOutput(Format(OutText(3), i), 8, velt::JobTitle(Format(OutText(4), i), job));
    stage.ComputeEarthPressure(i, nullptr, record.Vystup.Get());
  }
  for (std::int32_t j = 1; j <= VnitrStab->GetCount(); ++j) {
    TVoviVnitrStab& record = *VnitrStab->GetVnitrStab(VnitrStab->GetBaseIndex() + j - 1);
    const std::int32_t kind = std::clamp(record.TypVypoctu, 0, 2);
    record.Vystup = velt::tl::NewRecordOutput(OutText(5 + kind), 11 + kind, velt::JobTitle(OutText(8 + kind), job));
    stage.ComputeInternalStability(j, nullptr, record.Vystup.Get());
  }
  const TVoviList& nails = document->GetHrebiky();
  for (std::int32_t k = 1; k <= Dimenzace->GetCount(); ++k) {
    TVoviDimenzace& record = *Dimenzace->GetDimenzace(Dimenzace->GetBaseIndex() + k - 1);
    const std::int32_t row = std::clamp(record.HrebikCislo, 1, std::max(1, nails.GetCount()));
    const double head = nails.GetCount() > 0 ? nails.GetVovi(nails.GetBaseIndex() + row - 1)->Hlava.Y : 0;
    const std::int32_t title = record.SvislaVyztuz ? 11 : 12, heading = record.SvislaVyztuz ? 13 : 14;
    record.Vystup = velt::tl::NewRecordOutput(Format(OutText(title), head), 9, velt::JobTitle(Format(OutText(heading), head), job));
    stage.ComputeFacing(k, nullptr, record.Vystup.Get());
  }
}

void TVoviFaze::PrepareOutput2() {
  GetPosouzeni().ApplyOutputs();
  VnitrStab->ApplyOutputs();
  Dimenzace->ApplyOutputs();
}

void TVoviFaze::FinishOutput() {
  GetPosouzeni().TakeOutputs();
  VnitrStab->TakeOutputs();
  Dimenzace->TakeOutputs();
}

velt::com::HRESULT TVoviFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

velt::com::HRESULT TVoviFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 10;
  return velt::com::S_OK;
}

velt::com::HRESULT TVoviFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    TVoviBase* document = GetVoviBase();
    switch (Index) {
      case 0: *Item = ReportChild(&GetRozhrani()); break;
      case 1:
        if (document) *Item = ReportChild(&document->GetZeminy());
        break;
      case 3:
        if (document) *Item = ReportChild(&document->GetGeometrie());
        break;
      case 4:
        if (document) *Item = ReportChild(&document->GetMaterial());
        break;
      case 5:
        if (document) *Item = ReportChild(&document->GetHrebiky());
        break;
      case 6: *Item = ReportChild(&GetRiruz()); break;
      case 7: *Item = ReportChild(&GetVoda()); break;
      case 8: *Item = ReportChild(&GetPritizeni()); break;
      case 9:
        if (document) *Item = ReportChild(&document->GetNastaveni());
        break;
      default: break;
    }
  });
}

velt::com::HRESULT TVoviFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVoviFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    TQLBase* base = TQLFaze::GetBase();
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), base ? base->JobName : std::string()));
    if (base) base->WriteProjectInfo(Doc);
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVoviFazeList, TTLFazeList)

void TVoviFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TVoviFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TVoviFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVoviFaze> stage = velt::ReadObjectAs<TVoviFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVoviBase, TTLBase)

TVoviBase::TVoviBase()
    : TTLBase(std::make_unique<TVoviFazeList>()),
      Geometrie(std::make_unique<TVoviGeometrie>()),
      Hrebiky(std::make_unique<TVoviList>()) {
  (void)registered;
  auto* stage = new TVoviFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  GetMaterial().ProgramKind = kProgramKind;
  GetNastaveni().ProgramKind = kProgramKind;
  Clear();
  SetSoilReportColumns();
  stage->GetPritizeni().Druhy = 47230;
  SetModified(false);
}

TVoviBase::~TVoviBase() = default;

void TVoviBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TVoviGeometrie> geometry = velt::ReadObjectAs<TVoviGeometrie>(Stream, Context);
  if (!geometry) throw EReadError("Chyba čtení: dokument hřebíkování bez líce");
  std::unique_ptr<TVoviList> nails = velt::ReadObjectAs<TVoviList>(Stream, Context);
  if (!nails) throw EReadError("Chyba čtení: dokument hřebíkování bez řad hřebíků");
  Geometrie = std::move(geometry);
  Hrebiky = std::move(nails);
  Hrebiky->InstallOrder();
  Tisknout = ReadBoolean(Stream);
  Loaded();
}

void TVoviBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Geometrie.get(), Context);
  WriteObject(Stream, Hrebiky.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TVeltObject> TVoviBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTLBase::Clone(Context);
  if (auto* document = dynamic_cast<TVoviBase*>(copy.get())) document->Hrebiky->InstallOrder();
  return copy;
}

void TVoviBase::SetSoilReportColumns() { SetParamSet(GetZeminy().ParamSet, 0x0F80539Fu, 0); }

void TVoviBase::Loaded() {
  TTLBase::Loaded();
  SetSoilReportColumns();
}

void TVoviBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
}

void TVoviBase::Clear() {
  TTLBase::Clear();
  TQLRadaBodu& face = Geometrie->GetBody();
  face.Clear();
  for (double z : {0.0, 3.2}) {
    const TBodRady p = MakeBodRady(true, z, 0.0);
    face.Add(&p);
  }
  Hrebiky->Clear();
  for (auto [depth, lift] : {std::pair{0.5, 1.0}, std::pair{1.5, 2.0}, std::pair{2.5, 3.0}}) {
    auto* row = new TVovi;
    row->Hloubka = depth;
    row->Etaz = lift;
    row->Delka = 1.5;
    Hrebiky->Add(row);
  }
  Hrebiky->Sklon = 10.0;
  GeometryChanged();
  Tisknout = true;
  SetModified(false);
}

void TVoviBase::DataChanged() {
  TTLBase::DataChanged();
  InvalidateNailingResults();
}

void TVoviBase::StructureChanged() { GeometryChanged(); }

void TVoviBase::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TTLBase::SetZemina(Index, Soil);
  InvalidateNailingResults();
}

void TVoviBase::ZeminaChanged(std::int32_t Index) {
  TTLBase::ZeminaChanged(Index);
  InvalidateNailingResults();
}

void TVoviBase::DeleteZemina(std::int32_t Index) {
  TTLBase::DeleteZemina(Index);
  InvalidateNailingResults();
}

void TVoviBase::CheckData(std::string& Text) {
  TTLBase::CheckData(Text);
  if (!Text.empty()) return;
  Text = Hrebiky->CheckRules(nullptr);
  if (!Text.empty()) return;
  const TQLRadaBodu& face = Geometrie->GetBody();
  double m = 1e-6;
  for (std::int32_t i = face.GetBaseIndex() + 1; i <= face.GetLastIndex(); ++i)
    m = std::max(m, std::fabs(face.GetPoint(i).X - face.GetPoint(i - 1).X));
  if (m <= 1e-6) Text = "Byla zadána konstrukce s převisem.\rOpravte zadání!";
}

std::string TVoviBase::CheckConstructionRules(velt::report::IVeltVystup* Output) const {
  std::string text = Hrebiky->CheckRules(Output);
  if (!text.empty() && Output) WriteOutputWarning(Output, "Opravte zadání!");
  return text;
}

void TVoviBase::CalcNailGeometry() {
  const TQLRadaBodu& face = Geometrie->GetBody();
  const auto onFace = [&](double Depth) {
    TXYPt p{};
    // The face row holds (depth, abscissa): a level line at Depth is the row's vertical there.
    if (!face.IntersectLine(TXYPt{Depth, -100.0}, TXYPt{Depth, 100.0}, p)) return TXYPt{0.0, Depth};
    return TXYPt{p.Y, p.X};
  };
  for (std::int32_t i = Hrebiky->GetBaseIndex(); i <= Hrebiky->GetLastIndex(); ++i) {
    TVovi& row = *Hrebiky->GetVovi(i);
    row.Hlava = onFace(row.Hloubka);
    row.BodEtaze = onFace(row.Etaz);
    velt::PointAtPolar(row.Hlava, Hrebiky->Sklon, row.Delka, row.Konec);
  }
}

void TVoviBase::InvalidateNailingResults() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    auto* stage = dynamic_cast<TVoviFaze*>(stages.GetFaze(i));
    if (!stage) continue;
    TVoviVnitrStabList& checks = stage->GetVnitrStab();
    for (std::int32_t k = checks.GetBaseIndex(); k <= checks.GetLastIndex(); ++k)
      checks.GetVnitrStab(k)->Optimalizovano = false;
    TVoviDimenzaceList& designs = stage->GetDimenzace();
    for (std::int32_t k = designs.GetBaseIndex(); k <= designs.GetLastIndex(); ++k)
      designs.GetDimenzace(k)->Spocteno = false;
  }
}

void TVoviBase::NailsChanged() {
  CalcNailGeometry();
  SetModified(true);
  InvalidateNailingResults();
}

void TVoviBase::MarkModified() { SetModified(true); }

void TVoviBase::ReportDataChanged() { SetModified(true); }

void TVoviBase::GeometryChanged() {
  InvalidateNailingResults();
  SetModified(true);
  const double h = Geometrie->Height();
  for (std::int32_t i = Hrebiky->GetBaseIndex(); i <= Hrebiky->GetLastIndex();) {
    if (Hrebiky->GetVovi(i)->Hloubka > h)
      Hrebiky->AtClear(i);
    else
      ++i;
  }
  if (Hrebiky->GetCount() == 0) {
    for (double depth : {h / 3, 2 * h / 3}) {
      auto* row = new TVovi;
      row->Hloubka = depth;
      row->Etaz = h;
      Hrebiky->Add(row);
    }
    CalcNailGeometry();
  }
  TVoviFazeList& stages = GetVoviFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TVoviFaze& stage = *stages.GetVoviFaze(i);
    stage.RestoreStructureShape();
    TVoviDimenzaceList& designs = stage.GetDimenzace();
    for (std::int32_t k = designs.GetBaseIndex(); k <= designs.GetLastIndex(); ++k)
      if (designs.GetDimenzace(k)->HrebikCislo > Hrebiky->GetCount()) designs.GetDimenzace(k)->HrebikCislo = 1;
  }
  CalcNailGeometry();
  TTLBase::StructureChanged();
}

velt::com::HRESULT TVoviBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TVoviBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 4;
  return velt::com::S_OK;
}

velt::com::HRESULT TVoviBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    TVoviFaze* stage = GetAktVoviFaze();
    if (!stage) return;
    switch (Index) {
      case 0: *Item = ReportChild(stage); break;
      case 1: *Item = ReportChild(&stage->GetPosouzeni()); break;
      case 2: *Item = ReportChild(&stage->GetVnitrStab()); break;
      case 3: *Item = ReportChild(&stage->GetDimenzace()); break;
      default: break;
    }
  });
}

velt::com::HRESULT TVoviBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(75); });
}

velt::com::HRESULT TVoviBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
