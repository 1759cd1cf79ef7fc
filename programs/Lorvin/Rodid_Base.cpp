/*
 * Computes the settlement trough of each analysis and keeps the results with the analysis and, on
 * request, in a text report. ComputeVypocet is the central path: PrepareTroughInput gathers the
 * document's geometry, the analysis' choices and the stage's layers, AnalyseTrough calculates,
 * StoreResults replaces the old results, and WriteReport prints from them. PrepareOutput runs that
 * path for the whole list. The document owns the geometry shared by its stages, and Load and Store
 * must keep the same field order in every class here. GetCount and GetItem expose the objects as a
 * report tree.
 */
#include "Rodid_Base.h"

#include "JobTitle.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_PrubehTabulka.h"
#include "QL_Vrstva_1D.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_WallProgram.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <array>

namespace {

// The address of the text base is handed over, not its value, and OutText reads the variable anew
// at each call.
const bool registered = [] {
  velt::RegisterOutTextUnit(kRodidBaseTextUnit, &RodidBaseTextBase);
  RegisterPersistentClasses({TRodidFaze::StaticClass(), TRodidFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TRodidBase::StaticClass());
  return true;
}();

constexpr char kUnit[] = "Rodid_Base";

std::string OutText(std::int32_t N) { return velt::ReportText(RodidBaseTextBase + N); }

// The text with its "%d" filled in; report texts are never used as a format.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  // Only the first "%d" is replaced, and a text without one comes back unchanged: "a %d b" with 3
  // gives "a 3 b".
  const std::size_t at = Text.find("%d");
  return at == std::string::npos ? Text : Text.substr(0, at) + std::to_string(Number) + Text.substr(at + 2);
}

std::string Fixed(std::int32_t Width, std::int32_t Decimals, double Value) {
  return velt::FloatToFixedStr(Width, Decimals, Value);
}

// The check of what the trough's formulas need beyond the inherited input check.
std::string CheckExcavation(const TRodidGeometrie& G, const velt::rodid::TTroughInput& In) {
  // Written as a negated comparison so that a NaN is refused too; a plain "<= 0" would let it
  // through.
  if (!(G.PolomerVyrubu > 0)) return "Poloměr výrubu musí být kladný.\rOpravte zadání!";
  if (!(G.ModulPruz > 0)) return "Modul pružnosti zeminy v okolí výrubu musí být kladný.\rOpravte zadání!";
  // With a single layer or none the reference depth is 0. With a lowest layer starting at 4, an
  // overburden of 3 gives -1 and is refused, while 5 gives 1 and passes.
  const double g0 = In.Layers.size() > 1 ? In.Layers.back().Top : 0.0;
  if (!(G.MocnostNadlozi - g0 > 1e-9))
    return "Strop výrubu musí ležet pod horní hranou nejnižší vrstvy zeminy.\rOpravte zadání!";
  return {};
}

}  // namespace

// Constant initialisation sets this before any dynamic initialiser runs, so the registration above
// cannot be overwritten by it.
std::int32_t RodidBaseTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TRodidFaze, TTLFaze)

TRodidFaze::TRodidFaze(TQLBase* ABase) : TTLFaze(ABase), Vypocty(std::make_unique<TRodidVypocetList>()) {
  (void)registered;
  Clear();
}

TRodidFaze::~TRodidFaze() = default;

// Gives null for a stage without a document or with one of another class, so callers test the
// result.
TRodidBase* TRodidFaze::GetRodidBase() const { return dynamic_cast<TRodidBase*>(TQLFaze::GetBase()); }

void TRodidFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TRodidVypocetList> list = velt::ReadObjectAs<TRodidVypocetList>(Stream, Context);
  // A missing list becomes an empty one, which keeps Vypocty non-null for the code that
  // dereferences it untested.
  Vypocty = list ? std::move(list) : std::make_unique<TRodidVypocetList>();
  Tisknout = ReadBoolean(Stream);
}

void TRodidFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Vypocty.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TRodidFaze::Loaded() {
  TTLFaze::Loaded();
  Vypocty->ResolveOwners();
}

void TRodidFaze::Clear() {
  TTLFaze::Clear();
  if (Vypocty) Vypocty->Clear();
  Tisknout = true;
}

void TRodidFaze::GetXLimits(double& Min, double& Max) {
  Min = Max = 0.0;
  TRodidBase* document = GetRodidBase();
  // Without a document both limits stay 0.
  if (!document) return;
  const double w = document->GetWorldWidth();
  // With one opening, r = 1.5, h = 2 and W = 3.5, the centre lies at -3.25, so Min is -3.25 - 1.5
  // - 1.75 = -6.5 and Max is 5.25.
  Min = document->GetLastOpeningCentre().X - document->GetGeometrie().PolomerVyrubu - w / 2;
  Max = 1.5 * w;
}

velt::rodid::TTroughInput TRodidFaze::PrepareTroughInput(const TRodidVypocet& A) {
  velt::rodid::TTroughInput in;
  // Without a document the geometry fields keep the defaults of TTroughInput.
  if (TRodidBase* document = GetRodidBase()) {
    const TRodidGeometrie& g = document->GetGeometrie();
    in.r = g.PolomerVyrubu;
    in.h = g.MocnostNadlozi;
    in.d = g.VzdalMeziVyruby;
    in.OneOpening = g.JedenOtvor;
    in.Ny = g.Ny;
    in.E = g.ModulPruz;
  }
  in.q = A.PritizeniPovrchu;
  in.Method = A.MetodaVypoctu;
  in.Shape = A.TypKotliny;
  in.GivenDisplacement = A.ZadatPosunVyrubu;
  in.u0 = A.PosunVyrubu;
  in.k = A.KoefVypoctuInflBodu;
  // The layers are built from in.h, so the geometry has to be copied before this call.
  const std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(in.h);
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    const TQLVrstva1D& l = *layers->GetVrstva(i);
    in.Layers.push_back({l.Horni, l.Mocnost, l.Fi, l.Gama});
  }
  return in;
}

void TRodidFaze::ComputeVypocet(std::int32_t Index, velt::report::IVeltVystup* First,
                                velt::report::IVeltVystup* Second) {
  // A wrong index is refused before any stored result is touched.
  if (!Vypocty->ValidIndex(Index)) ::RaiseInternalError(kUnit, 5, "takový výpočet neexistuje");
  TRodidVypocet& a = *Vypocty->GetVypocet(Index);
  // One run is a full calculation. Without a Doc it still refreshes the stored results, which is
  // how a caller computes without printing.
  const auto run = [&](velt::report::IVeltVystup* Doc) {
    const velt::rodid::TTroughInput in = PrepareTroughInput(a);
    const velt::rodid::TTroughResult result = velt::rodid::AnalyseTrough(in);
    // Must precede WriteReport, whose table is printed from the points stored in A.
    StoreResults(a, in, result);
    if (Doc) WriteReport(a, in, result, Doc);
  };
  run(First);
  if (Second) run(Second);
}

void TRodidFaze::StoreResults(TRodidVypocet& A, const velt::rodid::TTroughInput& In,
                              const velt::rodid::TTroughResult& R) {
  // The old results go first, so an invalid calculation leaves empty curves and zeros, not numbers
  // from earlier input.
  A.Kotlina->Clear();
  A.KotlinaPolovina->Clear();
  A.Vysledky.clear();
  A.SirkaKotliny = 0;
  A.InflexniBod = {0, 0};
  if (!R.Valid) return;
  // The half curve takes points with X above -1e-6: an axis point that rounding moved to -1e-9
  // stays in, one at -0.5 is left out.
  for (const velt::TXYPt& p : R.Trough) {
    const TBodRady b = MakeBodRady(true, p.X, p.Y);
    A.Kotlina->Add(&b);
    if (p.X + 1e-6 > 0) A.KotlinaPolovina->Add(&b);
  }
  A.SirkaKotliny = R.B;
  A.InflexniBod = {R.i, R.Si};
  // These four lines use the same text numbers as the report. The first shows the entered
  // displacement if one was given, otherwise the calculated one.
  A.Vysledky = {OutText(14) + Fixed(6, 2, In.GivenDisplacement ? In.u0 : R.uc) + OutText(8),
                OutText(17) + Fixed(6, 2, R.i) + OutText(4), OutText(24) + Fixed(6, 2, R.B) + OutText(4),
                OutText(23) + Fixed(6, 2, R.Smax) + OutText(8)};
}

void TRodidFaze::WriteReport(const TRodidVypocet& A, const velt::rodid::TTroughInput& In,
                             const velt::rodid::TTroughResult& R, velt::report::IVeltVystup* Doc) const {
  auto line = [&](const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); };
  // An invalid result prints a warning at most. The cause is sought again from the geometry and
  // the input, and if that check finds none, nothing is written.
  if (!R.Valid) {
    std::string text;
    if (TRodidBase* document = GetRodidBase()) text = CheckExcavation(document->GetGeometrie(), In);
    // Messages put the cause before '\r' and the request to correct the input after it; only the
    // cause is printed. A message without '\r' would be printed whole.
    if (!text.empty()) WriteOutputWarning(Doc, text.substr(0, text.find('\r')));
    return;
  }
  line(OutText(3) + Fixed(6, 2, R.z - In.r) + OutText(4));
  if (R.Layered) line(OutText(5) + Fixed(6, 2, R.Phi) + OutText(6));
  // With a given displacement the stress values leading to a calculated one are left out of the
  // report.
  if (In.GivenDisplacement) {
    line(OutText(7) + Fixed(6, 2, In.u0) + OutText(8));
  } else {
    line(OutText(9) + Fixed(6, 2, R.Sigma) + OutText(10));
    line(OutText(11) + Fixed(6, 3, R.K0));
    line(OutText(12) + Fixed(6, 2, R.SigmaX) + OutText(10));
    line(OutText(13) + Fixed(6, 2, R.p) + OutText(10));
    line(OutText(14) + Fixed(6, 2, R.uc) + OutText(8));
    line(OutText(15) + Fixed(6, 2, R.uf) + OutText(8));
  }
  line(OutText(16) + Fixed(6, 2, In.k));
  line(OutText(17) + Fixed(6, 2, R.i) + OutText(4));
  if (R.Layered) {
    line(OutText(18) + Fixed(6, 2, R.V) + OutText(8));
    line(OutText(19) + Fixed(6, 2, R.L) + OutText(4));
    line("");
    // The method's number selects the text: 0 gives text 20 and 2 gives 22. Text 23 belongs to the
    // next line, so a further method needs the texts renumbered.
    line(OutText(20 + In.Method));
  }
  line(OutText(23) + Fixed(6, 2, R.Smax) + OutText(8));
  line(OutText(24) + Fixed(6, 2, R.B) + OutText(4));
  line("");
  // A shape other than these two gets no heading, but its table is still printed.
  if (In.Shape == velt::rodid::kAversin) WriteOutputHeading(Doc, OutText(25));
  if (In.Shape == velt::rodid::kGauss) WriteOutputHeading(Doc, OutText(26));
  // The slots not set below stay empty strings.
  std::array<std::string, 16> headers{};
  headers[0] = OutText(27);
  headers[1] = OutText(28);
  headers[8] = OutText(29);
  headers[9] = OutText(30);
  WriteCourseTable(*A.KotlinaPolovina, nullptr, nullptr, Doc, false, headers, nullptr, nullptr, nullptr);
  line("");
}

void TRodidFaze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  std::string text;
  // The qualified call runs the inherited stage check alone. Faults in the excavation's data do
  // not stop the output here; they show up as the warning that WriteReport prints.
  TTLFaze::CheckData(text);
  if (!text.empty()) return;
  TRodidBase* document = GetRodidBase();
  const std::string job = document ? document->JobName : std::string();
  for (std::int32_t j = 1; j <= Vypocty->GetCount(); ++j) {
    // j counts reports from 1 for the titles, while the list is addressed from its own base index.
    TRodidVypocet& a = *Vypocty->GetVypocet(Vypocty->GetBaseIndex() + j - 1);
    a.Vystup = velt::tl::NewRecordOutput(FormatNumber(OutText(31), j), 52, velt::JobTitle(FormatNumber(OutText(32), j), job));
    // The report is passed as Second, so the analysis is calculated twice: first without a report,
    // then again while writing it. The output must be assigned before this call.
    ComputeVypocet(j, nullptr, a.Vystup.Get());
  }
}

void TRodidFaze::FinishOutput() {
  TTLFaze::FinishOutput();
  TTLPosouzeniList& checks = GetPosouzeni();
  for (std::int32_t i = checks.GetBaseIndex(); i <= checks.GetLastIndex(); ++i) checks.GetPosouzeni(i)->Vystup.Reset();
}

velt::com::HRESULT TRodidFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

velt::com::HRESULT TRodidFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 3;
  return velt::com::S_OK;
}

velt::com::HRESULT TRodidFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    TRodidBase* document = GetRodidBase();
    // The cases must agree with the 3 given by GetCount. Without a document the soils and the
    // geometry give a null item and no error.
    switch (Index) {
      case 0: *Item = ReportChild(&GetRozhrani()); break;
      case 1:
        if (document) *Item = ReportChild(&document->GetZeminy());
        break;
      case 2:
        if (document) *Item = ReportChild(&document->GetGeometrie());
        break;
      default: ::RaiseInternalError(kUnit, 1);
    }
  });
}

velt::com::HRESULT TRodidFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// Writes just the job heading; the profile, soils and geometry are separate nodes under this one.
velt::com::HRESULT TRodidFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteJobHeading(Doc, OutText(2));
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TRodidFazeList, TTLFazeList)

void TRodidFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TRodidFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// The object stays in a unique_ptr until the check has passed, then the caller receives it as a
// raw pointer and owns it. An absent stage ends the reading, because a list entry cannot be empty.
TVeltObject* TRodidFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TRodidFaze> stage = velt::ReadObjectAs<TRodidFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TRodidBase, TTLBase)

TRodidBase::TRodidBase() : TTLBase(std::make_unique<TRodidFazeList>()), Geometrie(std::make_unique<TRodidGeometrie>()) {
  (void)registered;
  auto* stage = new TRodidFaze(this);
  GetFazeList().Add(stage);
  // GetAktRodidFaze casts this pointer statically, so it may hold nothing but a TRodidFaze or
  // null.
  AktFaze = stage;
  GetMaterial().ProgramKind = kProgramKind;
  GetNastaveni().ProgramKind = kProgramKind;
  Clear();
  Tisknout = true;
  SetSoilReportSet();
  // Comes last, so that the setup steps above cannot leave a new document marked as modified.
  SetModified(false);
}

TRodidBase::~TRodidBase() = default;

void TRodidBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  // Read into a local first, so a stream without geometry throws while the present geometry is
  // still in place. Unlike a stage's missing list of analyses, it is not replaced by a default.
  std::unique_ptr<TRodidGeometrie> geometry = velt::ReadObjectAs<TRodidGeometrie>(Stream, Context);
  if (!geometry) throw EReadError("Chyba čtení: dokument poklesu nad výrubem bez geometrie");
  Geometrie = std::move(geometry);
  // Called once the geometry is in place, and it also sets the soil report parameters again.
  Loaded();
}

void TRodidBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
}

void TRodidBase::Loaded() {
  TTLBase::Loaded();
  SetSoilReportSet();
}

void TRodidBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportSet();
}

// Builds the set from empty, so parameters not listed are switched off. It is applied again after
// loading and after taking over a profile, since either may bring in other soil data.
void TRodidBase::SetSoilReportSet() {
  ZeminaParamSet set;
  for (int bit : {0, 1, 2, 3, 4, 7, 12}) set.Include(bit);
  GetZeminy().ParamSet = set;
}

void TRodidBase::CheckData(std::string& Text) {
  Text.clear();
  TTLBase::CheckData(Text);
  // An inherited fault is reported alone; the excavation is not examined until it is gone.
  if (!Text.empty()) return;
  const TRodidGeometrie& g = *Geometrie;
  // Applies to two openings only. With r = 1.5 the limit is 6: a distance of 6.0 passes thanks to
  // the tolerance, 6.1 is refused.
  if (!g.JedenOtvor && 4 * g.PolomerVyrubu + 1e-6 < g.VzdalMeziVyruby) {
    Text = OutText(34) + "\rOpravte zadání!";
    return;
  }
  if (TRodidFaze* stage = GetAktRodidFaze()) {
    // A default analysis is enough, because CheckExcavation reads only the layers from the input,
    // and these depend on the document and the stage. Without an active stage this check is
    // skipped.
    const TRodidVypocet defaults;
    Text = CheckExcavation(g, stage->PrepareTroughInput(defaults));
  }
}

double TRodidBase::GetWorldWidth() const {
  // For r = 1.5, h = 2 and a stretch of 10 the width is 3.5 * 10 / 10 = 3.5.
  return (Geometrie->PolomerVyrubu + Geometrie->MocnostNadlozi) * KonstantaRoztazeni / 10.0;
}

TXYPt TRodidBase::GetOpeningCentre() const {
  const double r = Geometrie->PolomerVyrubu;
  // Puts the opening's right edge at -W/2 and its crown at depth h: r = 1.5, h = 2 and W = 3.5
  // give (-3.25, 3.5).
  return {-GetWorldWidth() / 2 - r, Geometrie->MocnostNadlozi + r};
}

TXYPt TRodidBase::GetLastOpeningCentre() const {
  const TXYPt first = GetOpeningCentre();
  if (Geometrie->JedenOtvor) return first;
  return {first.X - Geometrie->AxisSpacing(), first.Y};
}

void TRodidBase::GetProfileRect(TXYRect& Rect) {
  const double w = GetWorldWidth();
  // The column ends one unit below the opening's bottom: r = 1.5 and h = 2 give a depth of 6.
  Rect = {w / 2, 0.0, w, 2 * Geometrie->PolomerVyrubu + Geometrie->MocnostNadlozi + 1};
}

velt::com::HRESULT TRodidBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TRodidBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 2;
  return velt::com::S_OK;
}

velt::com::HRESULT TRodidBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TRodidFaze* stage = GetAktRodidFaze();
    // Without an active stage both items are null, though GetCount still answers 2. An index other
    // than 0 or 1 also gives null, where the stage's GetItem raises an error.
    if (!stage) return;
    if (Index == 0) *Item = velt::tl::ReportChild(stage);
    if (Index == 1) *Item = velt::tl::ReportChild(&stage->GetVypocty());
  });
}

velt::com::HRESULT TRodidBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(33); });
}

// The document's node prints nothing itself; the text comes from its children.
velt::com::HRESULT TRodidBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
