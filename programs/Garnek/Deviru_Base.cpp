/*
 * Computes the settlement of construction stages, stores it with the document and writes it into
 * reports. An edit clears the Spocteno flag of the stages it affects, and the next Compute runs a
 * stage whose flag is clear, after first computing the uncomputed stages before it. Run leaves
 * three rows of points by x (settlement, zone depth and total settlement), and the table and the
 * summary are written from these. For a printed report PrepareOutput, PrepareOutput2 and
 * FinishOutput belong in that order around one memory output, while GetCount and GetItem of stage
 * and document expose the tree of report nodes. Load and Store of each class must keep the same
 * sequence of fields.
 */
#include "Deviru_Base.h"

#include "ComUtils.h"
#include "Deviru_Nastaveni.h"
#include "JobTitle.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Nasep.h"
#include "QL_Zarez.h"
#include "QL_Zeminy.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>
#include <cstdio>

using velt::com::HRESULT;

// Added to each text number in OutText at the moment of the call; the registration below hands out
// its address, so the value may be set later than static initialisation.
std::int32_t DeviruBaseTextBase = 0;

namespace {

constexpr char kUnit[] = "Deviru_Base";

// The registration is a side effect of the initializer; the boolean itself carries no information.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDeviruNastaveniKresbyTextUnit, &DeviruNastaveniKresbyTextBase);
  velt::RegisterOutTextUnit(kDeviruBaseTextUnit, &DeviruBaseTextBase);
  RegisterPersistentClasses({TDeviruFaze::StaticClass(), TDeviruFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TDeviruBase::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DeviruBaseTextBase + N); }

// Text serves as the printf format, so it must contain no conversion other than a single one for
// an int. The result is cut at 511 characters.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

velt::com::ComPtr<velt::report::IVeltMemVystupChecks> NewChecks() {
  velt::report::RegisterReportClasses();
  return velt::report::CoVeltMemVystupChecks::Create();
}

// Turns an absent row into a read error, so the result rows of a loaded stage are never null.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLRadaBodu> row = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
  if (!row) throw EReadError("Chyba čtení: fázi sedání chybí řádek výsledků");
  return row;
}

// The number of grid columns that the step Dx through X0 lays over XMin .. XMax, counted as the
// stage's grid lays them.
std::int32_t GridColumns(double XMin, double XMax, double X0, double Dx) {
  // The tolerance of 1e-9 keeps a column that rounding would push just outside either edge. With
  // XMin 0, XMax 10, X0 0.5 and Dx 2 the first column is at 0.5 and floor(9.5 / 2) + 1 gives 5
  // columns, the last at 8.5.
  const double first = X0 + Dx * std::ceil((XMin - X0) / Dx - 1e-9);
  return first > XMax + 1e-9 ? 0 : static_cast<std::int32_t>(std::floor((XMax + 1e-9 - first) / Dx)) + 1;
}

// The smallest step of the series 1, 2, 2.5, 5 times a power of ten, not below Dx and at most
// the largest step the settings take (100 m), that lays no more grid columns over the world than
// a stage holds; Dx itself when it fits or when no step of the series does.
double StepForWorld(double XMin, double XMax, double X0, double Dx) {
  constexpr std::int32_t kMaxColumns = TQLFazeSit2D::kMaxColumns;
  // A step that is zero, negative or not a number is returned as it came, which also keeps
  // GridColumns from dividing by zero.
  if (!(Dx > 0) || GridColumns(XMin, XMax, X0, Dx) <= kMaxColumns) return Dx;
  // The candidates rise from 0.1 through 0.2, 0.25, 0.5, 1 and so on, so the first one that fits
  // is the smallest. A Dx of 0.3 that lays too many columns is tried as 0.5, then 1, then 2.
  for (const double decade : {0.1, 1.0, 10.0, 100.0})
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
      const double step = mantissa * decade;
      // Reached at 200, after 100 has been tried: no step fits, and the caller sees the unchanged
      // Dx as "no widening".
      if (step > 100.0) return Dx;
      if (step >= Dx && GridColumns(XMin, XMax, X0, step) <= kMaxColumns) return step;
    }
  return Dx;
}

std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

void AddResult(TQLRadaBodu& Row, double X, double Y) {
  const TBodRady p = MakeBodRady(true, X, Y);
  Row.Add(&p);
}

std::string Number(double Value, std::int32_t Width) { return velt::FloatToFixedStr(Width, 2, Value); }

}  // namespace

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDeviruFaze, TQLFazeSit2D)

TDeviruFaze::TDeviruFaze(TQLBase2D* ABase)
    : TQLFazeSit2D(ABase), VystupChecks(NewChecks()), RadaSednuti(EmptyRow()), RadaSednutiCelkem(EmptyRow()),
      RadaHloubkyZony(EmptyRow()) {
  (void)registered;
  Tisknout = true;
}

TDeviruFaze::~TDeviruFaze() = default;

// Null for a stage without a document or with a document of another class; callers test for it.
TDeviruBase* TDeviruFaze::GetDeviruBase() const { return dynamic_cast<TDeviruBase*>(TQLFaze::GetBase()); }

// The stage's own values are read into locals and assigned only after the last read, so an
// exception among them leaves these members as they were. The base class part has already been
// replaced by then.
void TDeviruFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeSit2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool vybrano = ReadBoolean(Stream);
  const bool spocteno = ReadBoolean(Stream);
  auto sednuti = ReadRow(Stream, Context);
  auto celkem = ReadRow(Stream, Context);
  auto zona = ReadRow(Stream, Context);
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  ReadPersistObject(&adapter, &checks);
  Tisknout = vybrano;
  Spocteno = spocteno;
  RadaSednuti = std::move(sednuti);
  RadaSednutiCelkem = std::move(celkem);
  RadaHloubkyZony = std::move(zona);
  // A stream that holds no checks object yields a fresh one, so the pointer stays set.
  VystupChecks = checks ? checks : NewChecks();
}

// This sequence is the stream format: Load reads the fields in exactly this order, so a change
// here needs the same change there.
void TDeviruFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeSit2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Spocteno);
  WriteObject(Stream, RadaSednuti.get(), Context);
  WriteObject(Stream, RadaSednutiCelkem.get(), Context);
  WriteObject(Stream, RadaHloubkyZony.get(), Context);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, VystupChecks.Get());
}

std::unique_ptr<TVeltObject> TDeviruFaze::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TQLFazeSit2D::Clone(Context);
  if (auto* stage = dynamic_cast<TDeviruFaze*>(copy.get())) {
    // The copy is tied to this stage's document before Loaded runs on it. It is not entered into
    // the document's stage list here; AddFaze does that through AppendStageCopy.
    stage->SetBase(TQLFaze::GetBase());
    stage->Loaded();
  }
  return copy;
}

// Ownership passes through release into the typed pointer. The unchecked cast relies on Clone
// producing an object of this class.
std::unique_ptr<TDeviruFaze> TDeviruFaze::CloneFaze() const {
  return std::unique_ptr<TDeviruFaze>(static_cast<TDeviruFaze*>(Clone(0).release()));
}

// An empty Text means the stage is complete. The base class's message takes precedence, and the
// missing grid is reported only when there is none.
void TDeviruFaze::CheckOwnData(std::string& Text) {
  Text.clear();
  TQLFazeSit2D::CheckData(Text);
  if (Text.empty() && GetColumns().GetCount() == 0) Text = "Síť není vytvořena!\rOpravte zadání parametrů sítě!";
}

void TDeviruFaze::CheckData(std::string& Text) {
  // The settlement of a stage is measured from the stages before it, which are computed with
  // it: each of them must be complete too, and the message says which one is not.
  if (TDeviruBase* document = GetDeviruBase()) {
    TDeviruFazeList& stages = document->GetDeviruFazeList();
    const std::int32_t n = Position();
    // Calls CheckOwnData, not CheckData, so that earlier stages are not walked again for each one.
    // With base index 1 and this stage at position 3, stages 1 and 2 are checked; if 2 is the
    // first to fail, the prefix gives number 2 - 1 + 1 = 2.
    for (std::int32_t k = stages.GetBaseIndex(); k < n; ++k) {
      stages.GetDeviruFaze(k)->CheckOwnData(Text);
      if (!Text.empty()) {
        Text = "Fáze budování č. " + std::to_string(k - stages.GetBaseIndex() + 1) + ":\r" + Text;
        return;
      }
    }
  }
  CheckOwnData(Text);
}

void TDeviruFaze::Clear() {
  TQLFazeSit2D::Clear();
  if (RadaSednuti) RadaSednuti->Clear();
  if (RadaSednutiCelkem) RadaSednutiCelkem->Clear();
  if (RadaHloubkyZony) RadaHloubkyZony->Clear();
  if (VystupChecks) VystupChecks->Clear();
}

void TDeviruFaze::MarkModified() {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
}

// The clearing starts at the document's active stage, not at this object, so an edit relies on its
// stage being the active one. Without a document nothing happens.
void TDeviruFaze::StaleFromHere() {
  if (TDeviruBase* base = GetDeviruBase()) base->InvalidateFromAkt();
}

void TDeviruFaze::Run() {
  TDeviruBase* document = GetDeviruBase();
  const std::int32_t n = Position();
  if (document) {
    TDeviruFazeList& stages = document->GetDeviruFazeList();
    // Ascending order matters: once stage 1 is computed, stage 2 finds it done when its own Run
    // looks back. Null outputs make Compute run the analysis without writing anything.
    for (std::int32_t k = stages.GetBaseIndex(); k < n; ++k) {
      TDeviruFaze* earlier = stages.GetDeviruFaze(k);
      if (!earlier->Spocteno) earlier->Compute(nullptr, nullptr);
    }
  }
  // A refused grid leaves the stage without columns; it is computed on none.
  BuildGrid(false);
  ComputeGeostatic();
  // From the second stage on, the excavation is turned into a temporary list of surcharges, which
  // is freed as soon as its stresses are added.
  if (n > 1) {
    std::unique_ptr<TQLPritizeniList> excavation = CreateExcavationSurcharges();
    AddSurchargeStresses(excavation.get());
  }
  AddSurchargeStresses(&GetPritizeni());
  // Emptied before the settlement is computed, so a refused run leaves no points of an older one
  // behind.
  RadaSednuti->Clear();
  RadaSednutiCelkem->Clear();
  RadaHloubkyZony->Clear();
  if (n > 1) {
    std::string text;
    if (!ComputeSettlement(text)) {
      // The earlier stages were computed on another grid: they are computed again next time, so
      // that the message's advice to run the analysis again holds.
      velt::AppMessageDlg(text, velt::mkError, velt::mbOK, 0, -1);
      if (document)
        for (std::int32_t k = document->GetFazeList().GetBaseIndex(); k < n; ++k)
          document->GetDeviruFaze(k)->Spocteno = false;
      // Leaves before the flag is set, so this stage too is computed again next time.
      return;
    }
    // This is only a notice: the results are kept and the stage counts as computed. WriteSummary
    // repeats the warning in the output.
    if (DeepZone == 1)
      velt::AppMessageDlg(
          "Hloubka deformační zóny je větší než hloubka vygenerované sítě.\rDoporučujeme zadat hlubší síť - výsledky "
          "neodpovídají skutečnosti.",
          velt::mkError, velt::mbOK, 0, -1);
  }
  Spocteno = true;
  // One point per grid column goes into both rows, with zeros for the first stage. The rows
  // therefore share their x values, which the table in Compute depends on when it looks up one row
  // by the x of another.
  for (std::int32_t c = GetColumns().GetBaseIndex(); c <= GetColumns().GetLastIndex(); ++c) {
    const TSloupecSite& column = *GetColumn(c);
    AddResult(*RadaSednuti, column.X, n > 1 ? column.Settlement : 0.0);
    AddResult(*RadaHloubkyZony, column.X, n > 1 ? column.ZoneDepth : 0.0);
  }
  // The total starts as this stage's own settlement. For the first two stages it stays that way.
  RadaSednutiCelkem = RadaSednuti->CloneRow();
  // Starts at the second stage, because the first one's settlement is zero throughout. If stages
  // 2, 3 and 4 settle by 3, 2 and 4 at some column, the total in stage 4 goes from 4 to 7 to 9.
  if (document && n > 2)
    for (std::int32_t k = document->GetFazeList().GetBaseIndex() + 1; k < n; ++k) {
      // The sum so far is copied because the row being written is also one of the two addends.
      const std::unique_ptr<TQLRadaBodu> sum = RadaSednutiCelkem->CloneRow();
      RadaSednutiCelkem->SetSum(*sum, document->GetDeviruFaze(k)->GetRadaSednuti());
    }
}

// Either output may be null, and with both null the call only makes sure that the stage is
// computed. The analysis is skipped while Spocteno holds.
void TDeviruFaze::Compute(velt::report::IVeltVystup* Preview, velt::report::IVeltVystup* Report) {
  if (!Spocteno) Run();
  const std::int32_t n = Position();
  if (Preview) {
    // The first stage has no settlement to summarise, so the preview gets a title and two fixed
    // texts instead.
    if (n < 2) {
      WriteOutputTitle(Preview, OutText(13));
      Preview->WriteLine("");
      Preview->WriteLine(OutText(14).c_str());
      Preview->WriteLine(OutText(15).c_str());
    } else {
      WriteSummary(Preview);
    }
  }
  // The first stage writes nothing into the report, whatever the preview received.
  if (n <= 1 || !Report) return;
  using velt::com::OleCheck;
  const TDeviruBase* document = GetDeviruBase();
  WriteOutputTitle(Report, velt::JobTitle(FormatNumber(OutText(16), n), document ? document->JobName : std::string()));
  Report->WriteLine("");
  velt::com::ComPtr<velt::report::IVeltVystup> table;
  OleCheck(Report->AddSection(OutText(17).c_str(), 40, table.Put()));
  // If no section object was handed back, the table goes straight into the report; EndSection
  // below is then skipped to match.
  velt::report::IVeltVystup* t = table ? table.Get() : Report;
  WriteOutputHeading(t, OutText(18));
  OleCheck(t->BeginTable(0, 0, 1, 1));
  OleCheck(t->SetColumnCount(4));
  for (std::int32_t c = 0; c < 4; ++c) OleCheck(t->SetColumn(c, "1234567890", velt::report::AlignRight, 0));
  // In the second stage the total equals the stage's own settlement, so it is shown only from the
  // third stage on. The table keeps four columns either way, and the last one gets empty cells.
  const bool total = n > 2;
  velt::WriteReportRow(t, velt::kOutputBlue, {OutText(20), OutText(21), OutText(22), total ? OutText(19) : ""});
  velt::WriteReportRow(t, velt::kOutputBlue, {OutText(24), OutText(25), OutText(24), total ? OutText(23) : ""});
  OleCheck(t->EndHeader());
  // The settlement row leads; zone depth and total are looked up at the same x.
  for (std::int32_t i = RadaSednuti->GetBaseIndex(); i <= RadaSednuti->GetLastIndex(); ++i) {
    const TBodRady p = RadaSednuti->GetPoint(i);
    double zone = 0, sum = 0;
    RadaHloubkyZony->TryYAt(p.X, zone);
    RadaSednutiCelkem->TryYAt(p.X, sum);
    velt::WriteReportRow(t, velt::kOutputBlack,
                         {Number(p.X, 9) + "  ", Number(p.Y, 9) + "  ", Number(zone, 9) + "  ",
                          total ? Number(sum, 9) + "  " : std::string()});
  }
  OleCheck(t->EndTable());
  t->WriteLine("");
  if (table) OleCheck(Report->EndSection());
  velt::com::ComPtr<velt::report::IVeltVystup> text;
  // The second section holds the same summary as the preview, so both outputs quote the same
  // maxima.
  OleCheck(Report->AddSection(OutText(26).c_str(), 41, text.Put()));
  WriteSummary(text ? text.Get() : Report);
  if (text) OleCheck(Report->EndSection());
}

void TDeviruFaze::WriteSummary(velt::report::IVeltVystup* Output) const {
  if (!Output) return;
  WriteOutputHeading(Output, OutText(3));
  // Caption and Unit are text numbers, resolved through OutText, and the value is written with two
  // decimals between them.
  const auto line = [&](std::int32_t Caption, double Value, std::int32_t Unit) {
    Output->WriteLine((OutText(Caption) + Number(Value, 5) + OutText(Unit)).c_str());
  };
  // The first two stages get two lines. Later ones use other captions and a third line for the
  // total. MaxAbsY takes the largest magnitude, so the sign of a settlement does not show here.
  if (Position() < 3) {
    line(9, RadaSednuti->MaxAbsY(), 5);
    line(10, RadaHloubkyZony->MaxAbsY(), 7);
  } else {
    line(4, RadaSednuti->MaxAbsY(), 5);
    line(6, RadaHloubkyZony->MaxAbsY(), 7);
    line(8, RadaSednutiCelkem->MaxAbsY(), 5);
  }
  Output->WriteLine("");
  if (DeepZone == 1) {
    WriteOutputWarning(Output, OutText(11));
    WriteOutputWarning(Output, OutText(12));
  }
}

// Here and in the edit methods that follow, the base class changes the data first and the flags
// are cleared afterwards. Stages before the active one keep their results, because a stage is
// computed only from itself and its predecessors.
void TDeviruFaze::AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  TQLFazeSit2D::AddPritizeni(Index, Item);
  StaleFromHere();
}

void TDeviruFaze::InsertPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  TQLFazeSit2D::InsertPritizeni(Index, Item);
  StaleFromHere();
}

void TDeviruFaze::PritizeniChanged(std::int32_t Index) {
  TQLFazeSit2D::PritizeniChanged(Index);
  StaleFromHere();
}

void TDeviruFaze::DeletePritizeni(std::int32_t Index) {
  TQLFazeSit2D::DeletePritizeni(Index);
  StaleFromHere();
}

void TDeviruFaze::VodaChanged() {
  TQLFazeSit2D::VodaChanged();
  StaleFromHere();
}

void TDeviruFaze::RebuildRozhrani() {
  TQLFazeSit2D::RebuildRozhrani();
  StaleFromHere();
}

void TDeviruFaze::PrirazeniChanged() {
  TQLFazeSit2D::PrirazeniChanged();
  StaleFromHere();
}

void TDeviruFaze::TakePrirazeni() {
  TQLFazeSit2D::TakePrirazeni();
  StaleFromHere();
}

std::int32_t TDeviruFaze::AddVrstvaNaspu(double Height) {
  const std::int32_t index = TQLFazeSit2D::AddVrstvaNaspu(Height);
  StaleFromHere();
  return index;
}

void TDeviruFaze::VrstvaNaspuChanged(std::int32_t Index) {
  TQLFazeSit2D::VrstvaNaspuChanged(Index);
  StaleFromHere();
}

void TDeviruFaze::DeleteVrstvaNaspu(std::int32_t Index) {
  TQLFazeSit2D::DeleteVrstvaNaspu(Index);
  StaleFromHere();
}

// This edit also changes the grid, so the document rebuilds the grids and marks each stage
// uncomputed, the ones before the active stage included.
void TDeviruFaze::NasepChanged() {
  TQLFazeSit2D::NasepChanged();
  if (TDeviruBase* base = GetDeviruBase()) base->GridChanged();
  StaleFromHere();
}

// Affects the grid in the same way as NasepChanged, so earlier stages lose their results here too.
void TDeviruFaze::ZarezChanged() {
  TQLFazeSit2D::ZarezChanged();
  if (TDeviruBase* base = GetDeviruBase()) base->GridChanged();
  StaleFromHere();
}

void TDeviruFaze::PrepareOutput() {
  TQLFazeSit2D::PrepareOutput();
  // The old output goes first, so an incomplete stage ends with none: GetItem then gives a null
  // node, and the two later steps do nothing.
  VysledkyVystup.Reset();
  std::string text;
  CheckData(text);
  if (!text.empty()) return;
  VysledkyVystup = velt::report::NewMemVystup();
  VysledkyVystup->SetTitle(OutText(27).c_str());
  VysledkyVystup->SetKind(39);
  // Preparing a report can therefore start the analysis, with its message boxes, if the stage is
  // not computed yet.
  Compute(nullptr, VysledkyVystup.Get());
}

// Must come after PrepareOutput, which builds the output that the stored checks are applied to.
void TDeviruFaze::PrepareOutput2() {
  if (VystupChecks && VysledkyVystup) VystupChecks->Apply(VysledkyVystup.Get());
}

void TDeviruFaze::FinishOutput() {
  // The checks have to be taken back before the output is released, or the choices made in it
  // would be lost. Store later writes them with the stage.
  if (VystupChecks && VysledkyVystup) VystupChecks->Take(VysledkyVystup.Get());
  VysledkyVystup.Reset();
}

HRESULT TDeviruFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast comes before the pointer is stored as void*, because with several base classes the
  // interface's address can differ from that of the object.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFazeSit2D::QueryInterface(iid, object);
}

// Six children: the five parts listed in GetItem and the results node. The number and that list
// must change together.
HRESULT TDeviruFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 6;
  return velt::com::S_OK;
}

HRESULT TDeviruFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using P = TStageReportPart;
    constexpr P parts[] = {P::Nasep, P::Zarez, P::Prirazeni, P::Pritizeni, P::Voda};
    // Indexes 0 to 4 pick a part and 5 the prepared results, which are null outside a report run
    // or for an incomplete stage. Any other index is an internal error.
    if (Index >= 0 && Index < 5)
      *Item = ReportPartNode(parts[Index]);
    else if (Index == 5)
      *Item = VysledkyVystup ? velt::ReportNodeOf(VysledkyVystup.Get()) : nullptr;
    else
      RaiseInternalError(kUnit, 1);
  });
}

HRESULT TDeviruFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1) + std::to_string(Position()); });
}

HRESULT TDeviruFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // A missing output counts as success with nothing to write, unlike the null arguments above,
  // which return an error.
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    const TQLBase* base = TQLFaze::GetBase();
    // The first stage, like one without a document, gets no heading; its water and surcharges are
    // listed by the document's GetItem.
    if (!base || Position() <= base->GetFazeList().GetBaseIndex()) return;
    WriteOutputTitle(Doc, velt::JobTitle(FormatNumber(OutText(2), Position()), base->JobName));
    Doc->WriteLine("");
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDeviruFazeList, TQLFazeSit2DList)

void TDeviruFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeSit2DList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TDeviruFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeSit2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// The caller takes ownership of the raw pointer. A missing stage raises an error, so no null entry
// comes out of the stream.
TVeltObject* TDeviruFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TDeviruFaze> stage = velt::ReadObjectAs<TDeviruFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDeviruBase, TQLBaseSit2D)

TDeviruBase::TDeviruBase()
    : TQLBaseSit2D(std::make_unique<TDeviruFazeList>()), NastaveniKresby(std::make_unique<TDeviruNastaveniKresby>()) {
  (void)registered;
  // The grid record is never made here, but a stream may hold one.
  (void)TDeviruNastavSite::StaticClass();
  // A new document starts with one stage, which AddFaze needs as the source of its copy and
  // GetItem reads as the first.
  auto* stage = new TDeviruFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  SetSoilReportColumns();
  // Replaces the low byte by 126 and keeps the high one: 0x0305 becomes 0x037E.
  stage->GetPritizeni().Druhy = static_cast<std::uint16_t>((stage->GetPritizeni().Druhy & 0xFF00) | 126);
  Tisknout = true;
  // Comes last because it also resets the modified flag, so a new document does not count as
  // changed.
  Clear();
}

TDeviruBase::~TDeviruBase() = default;

// Called again after loading and after taking over a profile, so the column set is the same
// whatever those bring along with the soils.
void TDeviruBase::SetSoilReportColumns() { GetZeminy().ParamSet.Assign(0x0FF8D01Fu, 0); }

void TDeviruBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBaseSit2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const bool vybrano = ReadBoolean(Stream);
  auto nastaveni = velt::ReadObjectAs<TDeviruNastaveniKresby>(Stream, Context);
  if (!nastaveni) throw EReadError("Chyba čtení: dokument sedání bez nastavení kresby");
  // The last read of the document. ReadViews replaces the view lists only when both have been read
  // completely, and the assignments after it need nothing more from the stream.
  ReadViews(Stream, Context);
  Tisknout = vybrano;
  NastaveniKresby = std::move(nastaveni);
}

void TDeviruBase::ReadViews(TStream& Stream, std::int32_t Context) {
  const std::int32_t fixed = ReadInteger(Stream);
  // Counts on an entry taking at least four bytes, so a larger count cannot be genuine and is
  // refused before the loop. With 100 bytes left, 25 entries pass and 26 do not.
  if (fixed < 0 || fixed > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů");
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < fixed; ++i) names.push_back(ReadString(Stream));
  const std::int32_t users = ReadInteger(Stream);
  if (users < 0 || users > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů");
  std::vector<std::unique_ptr<TVeltObject>> sets;
  for (std::int32_t i = 0; i < users; ++i) {
    auto set = velt::ReadObjectAs<TDeviruNastaveniKresby>(Stream, Context);
    if (!set) throw EReadError("Chyba čtení: chybí pohled");
    sets.push_back(std::move(set));
  }
  NastaveniPevna = std::move(names);
  NastaveniUzivatelska = std::move(sets);
}

// Each list is preceded by its length, names first and then the user's sets, as ReadViews expects.
void TDeviruBase::WriteViews(TStream& Stream, std::int32_t Context) const {
  WriteInteger(Stream, static_cast<std::int32_t>(NastaveniPevna.size()));
  for (const std::string& name : NastaveniPevna) WriteString(Stream, name);
  WriteInteger(Stream, static_cast<std::int32_t>(NastaveniUzivatelska.size()));
  for (const auto& set : NastaveniUzivatelska) WriteObject(Stream, set.get(), Context);
}

void TDeviruBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBaseSit2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, NastaveniKresby.get(), Context);
  WriteViews(Stream, Context);
}

void TDeviruBase::Clear() {
  TQLBaseSit2D::Clear();
  SetModified(false);
}

void TDeviruBase::Loaded() {
  TQLBaseSit2D::Loaded();
  SetSoilReportColumns();
}

void TDeviruBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBaseSit2D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  SetSoilReportColumns();
}

TDeviruFaze* TDeviruBase::AddFaze() {
  TDeviruFazeList& stages = GetDeviruFazeList();
  // The new stage starts as a copy of the last one, so it inherits that stage's input. The cast
  // holds because the object appended was made by CloneFaze.
  auto* added = static_cast<TDeviruFaze*>(velt::AppendStageCopy(*this, stages.GetDeviruFaze(stages.GetLastIndex())->CloneFaze()));
  SetModified(true);
  return added;
}

void TDeviruBase::DeleteLastFaze() {
  // The document counts as modified only if a stage was really removed.
  if (velt::DeleteLastStage(*this)) SetModified(true);
}

// Only the flags are cleared. The old rows remain until the next Run empties them.
void TDeviruBase::InvalidateAll() {
  TDeviruFazeList& stages = GetDeviruFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) stages.GetDeviruFaze(i)->Spocteno = false;
}

void TDeviruBase::InvalidateFromAkt() {
  TDeviruFazeList& stages = GetDeviruFazeList();
  // With base index 1, four stages and the second one active, stages 2 to 4 are cleared and 1 is
  // kept. Without an active stage, or with an index below the base, clearing starts at the first
  // stage.
  const std::int32_t from = AktFaze ? stages.IndexOf(AktFaze) : stages.GetBaseIndex();
  for (std::int32_t i = std::max(from, stages.GetBaseIndex()); i <= stages.GetLastIndex(); ++i)
    stages.GetDeviruFaze(i)->Spocteno = false;
}

void TDeviruBase::GridChanged() {
  UpdateGridBottom();
  TDeviruFazeList& stages = GetDeviruFazeList();
  // Stops at the first stage whose grid is refused. The flags are still cleared for each stage,
  // and Run builds a stage's grid again before computing on it.
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i)
    if (!stages.GetDeviruFaze(i)->BuildGrid(false)) break;
  InvalidateAll();
  SetModified(true);
}

bool TDeviruBase::SetWorldRange(double AXMin, double AXMax) {
  // A wider world with the same step would lay more columns than a stage holds and its grid would
  // be refused: the step in x grows with the world, before the stages take the new range, and
  // the user is told to what.
  const double step = StepForWorld(AXMin, AXMax, GridOrigin.X, GridStep.X);
  // Exact comparison is right here, because StepForWorld returns the very same value when the step
  // need not grow.
  const bool widened = step != GridStep.X;
  GridStep.X = step;
  const bool result = TQLBaseSit2D::SetWorldRange(AXMin, AXMax);
  // The grids are rebuilt only after the base class has taken the new range, since they must cover
  // it with the larger step.
  if (widened) {
    GridChanged();
    velt::AppMessageDlg("Krok sítě ve směru X byl zvětšen na " + FloatToStrWD(0, 2, true, step) +
                            " m, aby síť v novém rozsahu souřadnic x nepřesáhla " +
                            std::to_string(TQLFazeSit2D::kMaxColumns) + " sloupců.",
                        velt::mkInformation, velt::mbOK, 0, -1);
  }
  return result;
}

// Soils belong to the document and serve the stages in common, so changing, replacing or deleting
// one clears each flag, not just those from the active stage on.
void TDeviruBase::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TQLBaseSit2D::SetZemina(Index, Soil);
  InvalidateAll();
}

void TDeviruBase::ZeminaChanged(std::int32_t Index) {
  TQLBaseSit2D::ZeminaChanged(Index);
  InvalidateAll();
}

void TDeviruBase::DeleteZemina(std::int32_t Index) {
  TQLBaseSit2D::DeleteZemina(Index);
  InvalidateAll();
}

void TDeviruBase::ProfilChanged() {
  TQLBaseSit2D::ProfilChanged();
  // A changed profile moves the boundaries that the grid is built on, so the grids are renewed as
  // well as the results.
  GridChanged();
  InvalidateAll();
}

HRESULT TDeviruBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBaseSit2D::QueryInterface(iid, object);
}

HRESULT TDeviruBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  // Six fixed entries, then one per stage: a document with three stages reports 9.
  return velt::ReportGuard([&] { *Count = GetFazeList().GetCount() + 6; });
}

HRESULT TDeviruBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // An entry with nothing to print stays null and the call still succeeds; this covers positions 1
  // and 6, and empty interfaces or surcharges.
  return velt::ReportGuard([&] {
    TDeviruFazeList& stages = GetDeviruFazeList();
    TDeviruFaze* first = stages.GetDeviruFaze(stages.GetBaseIndex());
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetZeminy()); break;
      case 1: break;
      case 2:
        if (GetRozhrani().GetCount() > 0) *Item = velt::ReportNodeOf(&GetRozhrani());
        break;
      // Water and surcharges at document level are those of the first stage, which has no node of
      // its own.
      case 3: *Item = velt::ReportNodeOf(&first->GetVoda()); break;
      case 4:
        if (first->GetPritizeni().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetPritizeni());
        break;
      case 5: *Item = velt::ReportNodeOf(&GetVystup()); break;
      case 6: break;
      default: {
        // With base index 1, index 7 gives position 2, the second stage. Index 6 would be the
        // first one and is left null above; an index beyond the last stage also gives null rather
        // than an error.
        const std::int32_t position = stages.GetBaseIndex() + Index - 6;
        if (position > stages.GetBaseIndex() && position <= stages.GetLastIndex())
          *Item = velt::ReportNodeOf(stages.GetDeviruFaze(position));
      }
    }
  });
}

HRESULT TDeviruBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(28); });
}

HRESULT TDeviruBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // As in the stage, a missing output is accepted and nothing is written.
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputTitle(Doc, velt::JobTitle(OutText(29), JobName));
    Doc->WriteLine("");
    WriteProjectInfo(Doc);
  });
}
