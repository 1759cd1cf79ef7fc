/*
 * Keeps the slope stability document: its stages, the tasks of each stage, their streaming and
 * their place in the report. A change enters through TStabFaze::VodaChanged or
 * TStabBase::FazeChanged and ends in ClearTaskResults for the tasks of that stage and the later
 * ones, so that no result outlives its input. Stages are copied by writing and rereading them,
 * which makes Store and Load the definition of what a copy holds. The report is read as a tree:
 * GetCount and GetItem hand out the child nodes, WriteVypis writes a node's own text, and the two
 * numberings must agree.
 */
#include "Stab_Base.h"

#include "JobTitle.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "QL_Nasep.h"
#include "QL_Zarez.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cstdio>
#include <type_traits>

using velt::com::HRESULT;

// The addresses of these two are registered below. OutText adds a text's number to the first at
// each call, so a later change of the base takes effect.
std::int32_t StabBaseTextBase = 0;
std::int32_t StabBishopTextBase = 0;

namespace {

constexpr char kUnit[] = "Stab_Base";

// Runs as a static initialiser, before the document classes are needed for reading. The
// constructors and RegisterStabClasses refer to it.
const bool registered = [] {
  velt::RegisterOutTextUnit(kStabBaseTextUnit, &StabBaseTextBase);
  velt::RegisterOutTextUnit(kStabBishopTextUnit, &StabBishopTextBase);
  RegisterPersistentClasses({TStabFaze::StaticClass(), TStabFazeList::StaticClass()});
  // A wall program may know the document only as a stand-in that reads it past; where this
  // engine is linked the real document is read.
  RegisterPersistentClassReplacing(TStabBase::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(StabBaseTextBase + N); }

// The report text itself is the printf format, so it must hold one integer conversion and no
// other. The result is cut at 255 characters.
std::string FormatPosition(const std::string& Text, std::int32_t Position) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Position);
  return buffer;
}

}  // namespace

namespace velt::stab {
// Gives other code a symbol to call in this unit: from a static library, an object file nobody
// refers to is not linked, and its static initialisers never run.
void RegisterStabClasses() { (void)registered; }
}  // namespace velt::stab

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TStabFaze, TQLFaze2D)

TStabFaze::TStabFaze(TQLBase2D* ABase) : TQLFaze2D(ABase), Vypocty(std::make_unique<TStabDataVypocetList>()) {
  (void)registered;
}

TStabFaze::~TStabFaze() { Vypocty.reset(); }

// The cast is unchecked: a stage of this class must belong to a TStabBase. Without a document the
// answer is null.
TStabBase* TStabFaze::GetStabBase() const { return static_cast<TStabBase*>(TQLFaze::GetBase()); }

// Reads in exactly the order Store writes. Flag and task list go through locals first, so a failed
// read leaves both members as they were, though the inherited part has been read by then. Streams
// of version 0 have no flag and count as true.
void TStabFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  const bool tisknout = version >= 1 ? ReadBoolean(Stream) : true;
  auto vypocty = velt::ReadObjectAs<TStabDataVypocetList>(Stream, Context);
  if (!vypocty) throw EReadError("Chyba čtení: fáze stability svahu bez seznamu úloh");
  Tisknout = tisknout;
  Vypocty = std::move(vypocty);
}

// A field added here needs a higher kVersion and a version test in Load, as Tisknout has, or older
// streams would be read out of step.
void TStabFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Vypocty.get(), Context);
}

// Copies through a memory stream, so anything Store does not write is missing from the copy.
std::unique_ptr<TVeltObject> TStabFaze::Clone(std::int32_t Context) const {
  TMemoryStream stream;
  WriteObject(stream, this, Context);
  stream.SetPosition(0);
  auto copy = velt::ReadObjectAs<TStabFaze>(stream, Context);
  if (!copy) throw EReadError(kDamagedStreamText);
  // The copy gets the original's document here, before Loaded runs, so that Loaded can already
  // reach it.
  copy->SetBase(TQLFaze::GetBase());
  copy->Loaded();
  return copy;
}

// Clone reads its result back as a TStabFaze, so the downcast holds; ownership passes from one
// pointer to the other.
std::unique_ptr<TStabFaze> TStabFaze::CloneFaze() const {
  return std::unique_ptr<TStabFaze>(static_cast<TStabFaze*>(Clone(0).release()));
}

// Drops the results of all tasks in the stage. TStabBase::FazeChanged calls it for whatever change
// it reports, not just for water.
void TStabFaze::UpdateVoda() {
  for (std::int32_t i = Vypocty->GetBaseIndex(); i <= Vypocty->GetLastIndex(); ++i) ClearTaskResults(i);
}

// The document clears this stage and the later ones. A stage without a document gets the inherited
// handling alone.
void TStabFaze::VodaChanged() {
  if (TStabBase* base = GetStabBase()) base->FazeChanged(GetFazeIndex());
  TQLFaze2D::VodaChanged();
}

void TStabFaze::Clear() { TQLFaze2D::Clear(); }

// Marks the document modified even when the results were already unset. The entered circle or
// polygon is kept.
void TStabFaze::ClearTaskResults(std::int32_t Index) {
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
  TStabDataVypocet* task = Vypocty->GetVypocet(Index);
  // Only the results belonging to the task's surface type are reset: 1 is the polygon, 0 the
  // circle. For the polygon the resulting surface is emptied too, since GetSlipSurface hands it
  // out beside the entered one.
  switch (task->Nastaveni.TypSmPlochy) {
    case 1:
      task->Sarma.StupenSarma = UnsetDouble();
      task->GetVyslednaPlocha().Clear();
      task->Sarma.StavSarma = 0;
      break;
    case 0:
      task->Bishop.StupenBishop = UnsetDouble();
      task->Bishop.StupenPetterson = UnsetDouble();
      break;
    default: RaiseInternalError(kUnit, 2);
  }
}

// The inherited rebuild comes first because the slip surfaces are fitted to the new terrain.
// Polygon and circle are both passed on, whichever of them the task uses. With fewer than two
// terrain points the surfaces stay as they are.
void TStabFaze::RebuildRozhrani() {
  TQLFaze2D::RebuildRozhrani();
  if (GetRozhrani().GetCount() == 0) return;
  const TQLRozhrani2D& terrain = *GetRozhrani().GetItem(0);
  if (terrain.GetCount() < 2) return;
  for (std::int32_t i = Vypocty->GetBaseIndex(); i <= Vypocty->GetLastIndex(); ++i) {
    TStabDataVypocet* task = Vypocty->GetVypocet(i);
    velt::stab::FitSlipSurfaceToTerrain(terrain, task->GetZadanaPlocha(), task->Kruh);
  }
}

// Readers of the stage's slip surface take the circle as five Doubles.
static_assert(std::is_standard_layout_v<SmPlochaKruh> && sizeof(SmPlochaKruh) == 5 * sizeof(double));

// The result tells how to read the pointers: 0 none, 1 a circle in First, 2 the entered polygon in
// First and the resulting one in Second. They point into the active task, which keeps ownership,
// so they are valid only as long as that task lives. An active index outside the list gives 0.
std::int32_t TStabFaze::GetSlipSurface(const void*& First, const void*& Second) const {
  First = Second = nullptr;
  const std::int32_t index = Vypocty->AktVypocet;
  if (index < Vypocty->GetBaseIndex() || index > Vypocty->GetLastIndex()) return 0;
  const TStabDataVypocet* task = Vypocty->GetVypocet(index);
  if (task->Nastaveni.TypSmPlochy == 0 && task->Kruh.R > 0) {
    First = &task->Kruh;
    return 1;
  }
  if (task->Nastaveni.TypSmPlochy == 1 && task->GetZadanaPlocha().GetCount() >= 1) {
    First = &task->GetZadanaPlocha();
    Second = &task->GetVyslednaPlocha();
    return 2;
  }
  return 0;
}

// An empty Text means the task can be analysed. The inherited check runs first and its message
// ends the test; Mirrored is false whenever there is a message.
void TStabFaze::CheckTask(std::int32_t Index, bool& Mirrored, std::string& Text) {
  Mirrored = false;
  Text.clear();
  TQLFaze2D::CheckData(Text);
  if (!Text.empty()) return;
  static const std::string kError = "Chyba zadání : \r";
  const TStabDataVypocet* task = Vypocty->GetVypocet(Index);
  const TQLRozhrani2D& terrain = *GetRozhrani().GetItem(0);
  velt::TXYPt left{0, 0}, right{0, 0};
  if (task->Nastaveni.TypSmPlochy == 0) {
    // A radius under 0.001 counts as a circle that was never entered.
    if (task->Kruh.R < 0.001) {
      Text = kError + "Není zadána smyková plocha.";
      return;
    }
    velt::TXYPt middle{0, 0};
    velt::stab::SlipCircleEndPoints(task->Kruh, left, middle, right);
  } else {
    const TQLRadaBodu& polygon = task->GetZadanaPlocha();
    if (polygon.GetCount() < 2) {
      Text = kError + "Není zadána smyková plocha.";
      return;
    }
    std::int32_t n = 0;
    // Side 1 means a terrain point lies under the slip surface, side 2 that a surface point lies
    // above the terrain; n is the number of that point for the message.
    const std::int32_t side = terrain.FindPointOnSide(polygon, false, n);
    if (side == 1) {
      Text = kError + std::to_string(n) + ". bod terénu " + " leží pod smykovou plochou ";
      return;
    }
    if (side == 2) {
      Text = kError + std::to_string(n) + ". bod smykové plochy " + " leží nad terénem ";
      return;
    }
    left = GetRadaXYPt(polygon, polygon.GetBaseIndex());
    right = GetRadaXYPt(polygon, polygon.GetLastIndex());
  }
  // The analyses expect a slope rising from left to right. Ends at heights 2 and 8 need no
  // mirroring, 8 and 2 do, and equal heights count as mirrored too.
  Mirrored = !(right.Y > left.Y);
}

void TStabFaze::WriteTaskInput(std::int32_t Index, velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  Vypocty->GetVypocet(Index)->WriteVypis(Doc, 0);
}

HRESULT TStabFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast picks the address of the requested base; a plain this stored as void* could point at
  // another part of the object.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFaze2D::QueryInterface(iid, object);
}

std::string TStabFaze::GetOutputTitle() const { return OutText(1) + std::to_string(GetFazeIndex()); }

HRESULT TStabFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = GetOutputTitle(); });
}

// Six stage parts and the task list. The number is fixed, so an absent task list leaves a null
// item instead of shifting the others; it must match the indices GetItem accepts.
HRESULT TStabFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 7;
  return velt::com::S_OK;
}

HRESULT TStabFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using P = TStageReportPart;
    // The array order is the order of the parts in the report, at indices 0 to 5.
    constexpr P parts[] = {P::Nasep, P::Zarez, P::Prirazeni, P::Kotvy, P::Pritizeni, P::Voda};
    if (Index >= 0 && Index < 6)
      *Item = ReportPartNode(parts[Index]);
    else if (Index == 6)
      *Item = Vypocty->GetCount() > 0 ? velt::ReportNodeOf(Vypocty.get()) : nullptr;
    else
      RaiseInternalError(kUnit, 1);
  });
}

void TStabFaze::WriteOutput(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  const std::int32_t position = GetFazeIndex();
  const TQLBase* base = TQLFaze::GetBase();
  // The first stage, or one without a document, writes no heading, just the empty line.
  if (base && position != base->GetFazeList().GetBaseIndex())
    WriteOutputHeading(Doc, velt::JobTitle(FormatPosition(OutText(2), position), base->JobName));
  Doc->WriteLine("");
}

HRESULT TStabFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] { WriteOutput(Doc); });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TStabFazeList, TQLFaze2DList)

void TStabFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze2DList::Load(Stream, Context);
  // Nothing depends on the number yet, but it has to be consumed or the next read would start at
  // the wrong place.
  ReadVersion(Stream, kVersion);
}

void TStabFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TStabBase, TQLBase2D)

TStabBase::TStabBase() : TQLBase2D(std::make_unique<TStabFazeList>()) {
  (void)registered;
  // A new document starts with one active stage holding one task. GetItem relies on a first stage
  // being there, as it takes the water, loads, anchors and tasks from it.
  auto* stage = new TStabFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  SetReportKinds();
  stage->GetPritizeni().Druhy = 254;
  stage->GetKotvy().Druhy = 246;
  stage->GetVypocty().Add(new TStabDataVypocet(&stage->GetVypocty()));
}

TStabBase::~TStabBase() = default;

// As with the stages, version 0 has no print flag and counts as true.
void TStabBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBase2D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = version >= 1 ? ReadBoolean(Stream) : true;
}

void TStabBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

// Called by the constructor and again after loading and after taking over a profile, so that the
// same sets apply to the soils and rigid bodies those steps bring in.
void TStabBase::SetReportKinds() {
  GetZeminy().ParamSet.Assign(0xF000519Fu, 3);
  GetTuhaTelesa().ParamSet.Assign(0x1017u, 0);
}

void TStabBase::Loaded() {
  TQLBase2D::Loaded();
  SetReportKinds();
}

void TStabBase::Clear() {
  TQLBase2D::Clear();
  // Comes last, so that a cleared document counts as unmodified whatever the clearing itself has
  // set.
  SetModified(false);
}

// Later stages are included because their results may rest on the changed one: with stages
// numbered from 1, a change in stage 2 of 4 clears 2, 3 and 4. An index below the first stage
// clears them all.
void TStabBase::FazeChanged(std::int32_t Index) {
  TQLFazeList& stages = GetFazeList();
  for (std::int32_t i = std::max(Index, stages.GetBaseIndex()); i <= stages.GetLastIndex(); ++i)
    GetStabFaze(i)->UpdateVoda();
  TQLBase2D::FazeChanged(Index);
}

void TStabBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TQLBase2D::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetReportKinds();
}

// The new stage starts as a copy of the last one, tasks included, made through the stream by
// CloneFaze.
TStabFaze* TStabBase::AddFaze() {
  TQLFazeList& stages = GetFazeList();
  auto* added = static_cast<TStabFaze*>(velt::AppendStageCopy(*this, GetStabFaze(stages.GetLastIndex())->CloneFaze()));
  SetModified(true);
  return added;
}

// The document is marked modified only when a stage was really removed.
void TStabBase::DeleteLastFaze() {
  if (velt::DeleteLastStage(*this)) SetModified(true);
}

HRESULT TStabBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBase2D::QueryInterface(iid, object);
}

std::string TStabBase::GetOutputTitle() const { return OutText(3); }

HRESULT TStabBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = GetOutputTitle(); });
}

// Indices 0 to 6 hold the common data and the first stage's parts; every further stage adds one.
// Three stages give 9 items, with stages 2 and 3 at indices 7 and 8.
HRESULT TStabBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Count = GetFazeList().GetCount() + 6; });
}

HRESULT TStabBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // Parts without content leave the item null, so callers must accept a successful call with no
  // node. Soils and water always give their node.
  return velt::ReportGuard([&] {
    TStabFaze* first = GetStabFaze(GetFazeList().GetBaseIndex());
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetZeminy()); break;
      case 1:
        if (GetTuhaTelesa().GetCount() > 0) *Item = velt::ReportNodeOf(&GetTuhaTelesa());
        break;
      case 2:
        if (GetRozhrani().GetCount() > 0) *Item = velt::ReportNodeOf(&GetRozhrani());
        break;
      case 3: *Item = velt::ReportNodeOf(&first->GetVoda()); break;
      case 4:
        if (first->GetPritizeni().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetPritizeni());
        break;
      case 5:
        if (first->GetKotvy().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetKotvy());
        break;
      case 6:
        if (first->GetVypocty().GetCount() > 0) *Item = velt::ReportNodeOf(&first->GetVypocty());
        break;
      default: {
        // Stages are numbered from 1 and the first is already spread over the fixed places, so
        // index 7 is stage 2.
        TStabFaze* stage = GetStabFaze(Index - 5);
        *Item = velt::ReportNodeOf(stage);
      }
    }
  });
}

// Writes the document's own heading and project data; soils, interfaces and stages follow as
// separate nodes from GetItem.
void TStabBase::WriteOutput(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  WriteOutputHeading(Doc, velt::JobTitle(OutText(4), JobName));
  Doc->WriteLine("");
  WriteProjectInfo(Doc);
}

HRESULT TStabBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] { WriteOutput(Doc); });
}
