/*
 * Keeps the stages of a wall document, stores and reloads them, tells the document about edits,
 * and computes the earth pressures and forces on the wall. Reading collects records in locals
 * first and leaves soils as list indexes, which Loaded turns into pointers once the document is
 * complete. Edits pass through DataChanged or StructureChanged to the document. Pressure queries
 * meet in TTLFaze::Compute, whose input arrives as references so that a query can hand in changed
 * copies. There the order matters: layers are shifted, split at water levels and inclined along
 * the back face before the diagrams are built, and forces are referred to the footing near the
 * end. In the computation Y grows downwards from the top of the wall, and X grows towards the
 * backfill.
 */
#include "TL_Base.h"

#include "KVMessage.h"
#include "QL_ProfilConnect.h"
#include "QL_Norma.h"
#include "QL_Zeminy.h"
#include "RtlMathErrors.h"
#include "TL_OdporInc.h"
#include "TL_PritizeniInc.h"
#include "TL_ZedInc.h"
#include "TL_TlakDiagram.h"
#include "TL_TlakInc.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZemniKlin.h"
#include "TL_Vrstva.h"
#include "QLZ_NastaveniKresby.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

std::int32_t TLBaseTextBase = 0;

namespace {

// The base of the front-face resistance unit's report texts (it writes none of its own yet).
std::int32_t OdporIncBase = 0;
// The wall verification writes its texts in the base unit; its own unit keeps its place in the order.
std::int32_t ZedIncBase = 0;

// The class a stored stability task must be of: the registered class of its name (the
// slope-stability program's own where its module registered it first, else this module's).
TVeltClass StabTaskClass() {
  for (TVeltClass c : GetRegisteredClasses())
    if (std::string_view(c->Name) == "TStabBase") return c;
  return TStabTaskPlaceholder::StaticClass();
}

// The value carries no information; the work is the side effect of its initialiser, which runs
// once. The stage constructor mentions the constant so that it counts as used.
const bool registered = [] {
  velt::RegisterOutTextUnit(kPritizeniIncTextUnit, &PritizeniIncTextBase);
  velt::RegisterOutTextUnit("OBI_TL_ODPORINC_PAS", &OdporIncBase);
  velt::RegisterOutTextUnit("OBI_TL_ZEDINC_PAS", &ZedIncBase);
  velt::RegisterOutTextUnit(kTLBaseTextUnit, &TLBaseTextBase);
  velt::RegisterOutTextUnit(kTlakIncTextUnit, &TlakIncTextBase);
  RegisterPersistentClasses({TTLFaze::StaticClass(), TTLFazeList::StaticClass(), TTLBase::StaticClass()});
  // A slope-stability module that knows the real task class registers it first and keeps it.
  bool known = false;
  for (TVeltClass c : GetRegisteredClasses())
    if (std::string_view(c->Name) == "TStabBase") known = true;
  // Registering the placeholder beside a class of the same name would leave two classes answering
  // to one name, and StabTaskClass takes the first it meets.
  if (!known) RegisterPersistentClass(TStabTaskPlaceholder::StaticClass());
  return true;
}();

constexpr char kUnit[] = "TL_Base";

// Reads a record the stage cannot do without. A stored nil becomes a read error here, because the
// other methods dereference these pointers without testing them.
template <class T>
std::unique_ptr<T> ReadRecord(TStream& Stream, std::int32_t Context) {
  auto record = velt::ReadObjectAs<T>(Stream, Context);
  if (!record) throw EReadError("Chyba čtení: fázi zdi chybí některý z jejích záznamů");
  return record;
}

// Writes Task as a block that a reader can skip: the absolute position after the object, then
// the object.
void WriteSkippableBlock(TStream& Stream, const TVeltObject* Task, std::int32_t Context) {
  // The end is not known until the object is written, so a zero holds its place and is overwritten
  // afterwards. For a block starting at 100 whose object ends at 154, the 0 at 100 becomes 154 and
  // writing goes on at 154. The stream must therefore allow seeking, and the block is valid only
  // at the position it was written to.
  const std::int64_t start = Stream.GetPosition();
  WriteInteger(Stream, 0);
  WriteObject(Stream, Task, Context);
  const std::int64_t end = Stream.GetPosition();
  // The end is stored in 32 bits; a larger position is refused instead of being cut to a wrong
  // one.
  if (end > INT32_MAX) throw ERangeError();
  Stream.SetPosition(start);
  WriteInteger(Stream, static_cast<std::int32_t>(end));
  Stream.SetPosition(end);
}

// The skippable block being read on this thread (blocks nest through the tasks they hold): its
// stream and its end; no stream outside any block.
struct EnclosingBlock {
  const TStream* stream = nullptr;
  std::int64_t end = 0;
};
// One record per thread, so that documents read at the same time on different threads do not limit
// each other's blocks.
thread_local EnclosingBlock enclosing_block;

// Reads one skippable block; a task of a newer program version, or one this module cannot hold,
// gives nil. A block ends after everything read inside it and within the block around it: an end
// that points back would read the same bytes again, once more for every level of nesting.
std::unique_ptr<TVeltObject> ReadSkippableBlock(TStream& Stream, std::int32_t Context) {
  const std::int64_t end = ReadInteger(Stream);
  // The outer block limits this one only when both lie in the same stream; an object read from
  // another stream inside a block is limited by that stream's own size.
  const std::int64_t limit = enclosing_block.stream == &Stream ? enclosing_block.end : Stream.GetSize();
  // With the enclosing block ending at 500, an inner end of 600 is refused, and so is one before
  // the current position. An end equal to the current position passes this check.
  if (end < Stream.GetPosition() || end > limit) throw EReadError("Chyba čtení: chybný konec bloku");
  // Puts the outer block back on every way out, exceptions included. The member initialiser saves
  // the outer block before the constructor body overwrites it, so that order has to stay.
  struct Nesting {
    EnclosingBlock outer = enclosing_block;
    Nesting(const TStream& stream, std::int64_t inner) { enclosing_block = {&stream, inner}; }
    ~Nesting() { enclosing_block = outer; }
  } nesting(Stream, end);
  std::unique_ptr<TVeltObject> task;
  try {
    task = velt::ReadObjectExpecting(Stream, StabTaskClass(), Context);
  } catch (const EVeltNovejsiVerzeDat&) {
    // The read may have stopped anywhere inside the block; the jump to its end below makes the
    // rest of the stage readable regardless.
    task.reset();
  }
  // Tested before the jump, since afterwards an object that had consumed bytes belonging to the
  // next record could no longer be noticed.
  if (Stream.GetPosition() > end) throw EReadError("Chyba čtení: blok byl čten za svůj konec");
  Stream.SetPosition(end);
  // The placeholder merely lets the stream be read when no real task class is registered. Dropping
  // it means that a slot holds either a real task or nil.
  if (task && task->ClassType() == TStabTaskPlaceholder::StaticClass()) task.reset();
  // A kept slope-stability document resolves its soil references against its own lists once read;
  // one that cannot is dropped like an unreadable one.
  if (auto* document = dynamic_cast<TQLBase*>(task.get())) {
    try {
      document->Loaded();
    } catch (const Exception&) {
      task.reset();
    }
  }
  return task;
}

}  // namespace

// Written out by hand because the stored name differs from the C++ class name. The function-local
// static gives the class one address, which the comparison in ReadSkippableBlock relies on.
TVeltClass TStabTaskPlaceholder::StaticClass() {
  static const TVeltClassInfo info{"TStabBase", TVeltObject::StaticClass(),
                                   []() -> TVeltObject* { return new TStabTaskPlaceholder(); }};
  return &info;
}
VELT_DEFINE_ABSTRACT_CLASS(TTLFaze, TQLFaze1D)
VELT_DEFINE_CLASS(TTLFazeList, TQLFaze1DList)
VELT_DEFINE_ABSTRACT_CLASS(TTLBase, TQLBase1D)

// ---- Stage -------------------------------------------------------------------------------------

TTLFaze::TTLFaze(TQLBase* ABase)
    : TQLFaze1D(ABase),
      ZadaneSily(std::make_unique<TTLZadanaSilaList>()),
      Riruz(std::make_unique<TTLRiruz>()),
      Voda(std::make_unique<TTLVoda>()),
      OdporNaLici(std::make_unique<TTLOdporNaLici>()),
      Konstrukce(std::make_unique<TTLKonstrukce>()),
      SpocteneSily(std::make_unique<TTLSpoctenaSilaList>()),
      Posouzeni(std::make_unique<TTLPosouzeniList>()) {
  (void)registered;
}

// Frees the records in the reverse of the constructor's list, whatever order the header declares
// them in, and the stability tasks last, while the base class part still exists.
TTLFaze::~TTLFaze() {
  Posouzeni.reset();
  SpocteneSily.reset();
  Konstrukce.reset();
  OdporNaLici.reset();
  Voda.reset();
  Riruz.reset();
  ZadaneSily.reset();
  FreeStabTasks();
}

// An unchecked cast: a stage of this class must belong to a TTLBase. A stage without a document
// gives nil, which callers have to test.
TTLBase* TTLFaze::GetBase() const { return static_cast<TTLBase*>(TQLFaze::GetBase()); }

// Reads in exactly the order Store writes. Everything of this class is read into locals and moved
// into place at the end, so a read error midway leaves the stage's own records as they were,
// though the base class part has already been read.
void TTLFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze1D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  auto zadane = ReadRecord<TTLZadanaSilaList>(Stream, Context);
  auto riruz = ReadRecord<TTLRiruz>(Stream, Context);
  auto voda = ReadRecord<TTLVoda>(Stream, Context);
  auto odpor = ReadRecord<TTLOdporNaLici>(Stream, Context);
  // The front-face soil is stored as its index in the document's soil list, -1 for none. It is
  // kept in OdporSoilRef until Loaded can look it up.
  const std::int32_t odpor_soil = ReadInteger(Stream);
  auto konstrukce = ReadRecord<TTLKonstrukce>(Stream, Context);
  auto spoctene = ReadRecord<TTLSpoctenaSilaList>(Stream, Context);
  auto posouzeni = ReadRecord<TTLPosouzeniList>(Stream, Context);
  posouzeni->LoadZeminy(Stream);
  std::unique_ptr<TVeltObject> task, task2;
  // Data of version 0 ends before the task blocks. Both locals then stay nil, and the moves below
  // also empty slots that were filled before.
  if (version >= 1) {
    task = ReadSkippableBlock(Stream, Context);
    task2 = ReadSkippableBlock(Stream, Context);
  }
  ZadaneSily = std::move(zadane);
  Riruz = std::move(riruz);
  Voda = std::move(voda);
  OdporNaLici = std::move(odpor);
  // No soil pointer may be used between Load and Loaded; until then only the index is valid.
  OdporNaLici->Zemina = nullptr;
  OdporSoilRef = odpor_soil;
  Konstrukce = std::move(konstrukce);
  SpocteneSily = std::move(spoctene);
  Posouzeni = std::move(posouzeni);
  StabTask = std::move(task);
  StabTask2 = std::move(task2);
}

// The counterpart of Load; a change of order or content here needs the same change there and a new
// version number.
void TTLFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze1D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, ZadaneSily.get(), Context);
  WriteObject(Stream, Riruz.get(), Context);
  WriteObject(Stream, Voda.get(), Context);
  WriteObject(Stream, OdporNaLici.get(), Context);
  const TQLBase* base = TQLFaze::GetBase();
  // Without a document there is no list to index, so -1 is written as if no soil were chosen.
  WriteInteger(Stream, base && OdporNaLici->Zemina ? base->GetZeminy().IndexOf(OdporNaLici->Zemina) : -1);
  WriteObject(Stream, Konstrukce.get(), Context);
  WriteObject(Stream, SpocteneSily.get(), Context);
  WriteObject(Stream, Posouzeni.get(), Context);
  Posouzeni->StoreZeminy(Stream, base ? &base->GetZeminy() : nullptr);
  // Both blocks are written even for empty slots, because Load reads two of them unconditionally
  // from version 1 on.
  WriteSkippableBlock(Stream, StabTask.get(), Context);
  WriteSkippableBlock(Stream, StabTask2.get(), Context);
}

// A stage that counts as modified gives up its stability tasks. The state is asked back rather
// than Flag tested, so the base class has the last word on whether the stage is modified.
void TTLFaze::SetModified(bool Flag) {
  TQLFaze1D::SetModified(Flag);
  if (GetModified()) FreeStabTasks();
}

void TTLFaze::FreeStabTasks() {
  StabTask.reset();
  StabTask2.reset();
}

// Slot 0 is the first task and any other number the second. The stage takes ownership and frees
// the task it held there; nil empties the slot.
void TTLFaze::SetStabTask(int Slot, std::unique_ptr<TVeltObject> Task) {
  (Slot == 0 ? StabTask : StabTask2) = std::move(Task);
}

// The second half of loading: turns the index kept by Load into a pointer and lets the
// verification list resolve its own soils. Without a document, or with index -1, the front-face
// soil is nil.
void TTLFaze::Loaded() {
  TQLFaze1D::Loaded();
  const TQLBase* base = TQLFaze::GetBase();
  OdporNaLici->Zemina =
      base && OdporSoilRef != -1 ? static_cast<TQLZemina*>(base->GetZeminy().ItemOrNil(OdporSoilRef)) : nullptr;
  Posouzeni->ResolveZeminy(base ? &base->GetZeminy() : nullptr);
}

// Empties the records in place instead of replacing them, so references handed out to them stay
// valid.
void TTLFaze::Clear() {
  TQLFaze1D::Clear();
  ZadaneSily->Clear();
  Riruz->Reset();
  Voda->Reset();
  OdporNaLici->Reset();
  Konstrukce->Reset();
  SpocteneSily->Clear();
  Posouzeni->Clear();
  FreeStabTasks();
}

// Reports one problem at a time: a text left by the base class is kept and ends the check. The
// soil and height are examined only if the front-face resistance is in use, the soil first.
void TTLFaze::CheckData(std::string& Text) {
  TQLFaze1D::CheckData(Text);
  if (!Text.empty() || OdporNaLici->Typ == TTLOdporNaLici::kNeuvazovan) return;
  if (!OdporNaLici->Zemina)
    Text = "Pro výpočet odporu na líci konstrukce nebyla zadána žádná zemina";
  else if (OdporNaLici->Vyska < 1e-6)
    Text = "Výška zeminy pro výpočet odporu na líci konstrukce byla zadána nula.";
}

// Adds to the base class's values the wall friction angles for active and passive pressure and the
// ratio nu. A layer without soil keeps whatever the base class gave it. With nu = 0.3 the pressure
// at rest has K0 = 0.3 / 0.7 = 0.43.
void TTLFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TQLFaze1D::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  velt::tl::Delta(layer) = Soil->delta_a;
  velt::tl::DeltaP(layer) = Soil->delta_p;
  // The pressure at rest behind the face is K0 = nu / (1 - nu) of the layer's soil (a soil given
  // by its K0 answers the ratio that matches it); without it every such layer would push nothing.
  velt::tl::Ny(layer) = Soil->GetNy();
}

// The pointer is dropped before the base class handles the deletion, so the stage does not keep
// the address of a soil that is about to go.
void TTLFaze::ZeminaDeleted(TQLZemina* Soil) {
  if (OdporNaLici->Zemina == Soil) OdporNaLici->Zemina = nullptr;
  TQLFaze1D::ZeminaDeleted(Soil);
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
}

// Takes ownership of Force. Index -1 appends it, any other index inserts it there. The local owner
// frees the force should the list throw, and gives it up only after the list has accepted it.
void TTLFaze::SetZadanaSila(std::int32_t Index, TTLZadanaSila* Force) {
  std::unique_ptr<TTLZadanaSila> owned(Force);
  if (Index == -1)
    ZadaneSily->Add(owned.get());
  else
    ZadaneSily->AtInsert(Index, owned.get());
  owned.release();
  DataChanged();
}

// The index is ignored: a changed force affects the results of the stage as a whole.
void TTLFaze::ZadanaSilaChanged(std::int32_t) { DataChanged(); }

void TTLFaze::DeleteZadanaSila(std::int32_t Index) {
  ZadaneSily->AtClear(Index);
  DataChanged();
}

// Reports the change by the stage's index first and marks the document modified after that. A
// stage without a document has nobody to tell.
void TTLFaze::DataChanged() {
  if (TQLBase* base = TQLFaze::GetBase()) {
    base->FazeChanged(GetFazeIndex());
    base->SetModified(true);
  }
}

// Differs from DataChanged in refitting the water rows to the new wall height, which happens even
// for a stage without a document and before the document is marked modified.
void TTLFaze::StructureChanged() {
  TQLBase* base = TQLFaze::GetBase();
  if (base) base->FazeChanged(GetFazeIndex());
  FitWaterToStructure();
  if (base) base->SetModified(true);
}

// Pore pressure is entered as rows over the depth in front of and behind the wall, and their range
// has to match the wall's height, 0 to H. Missing or empty rows are left alone.
void TTLFaze::FitWaterToStructure() {
  for (TQLRadaBodu* row : {Voda->PorTlakPred.get(), Voda->PorTlakZa.get()})
    if (row && row->GetCount() > 0) row->SetRange(0, Konstrukce->H);
}

// The terrain is normally drawn over 2.1 times the drawing size. An embankment or cut shown in its
// real shape reaches past its own length D instead: with a size of 2 the extent is 4.2, and with D
// = 5 it becomes 7.
void TTLFaze::GetTerrainExtent(double& Start, double& Extent) const {
  Start = 0.0;
  const TTLBase* base = GetBase();
  const double size = base ? base->DrawingSize() : 0.0;
  Extent = 2.1 * size;
  if (Riruz->SkutecnyTvar && (Riruz->Typ == TTLRiruz::kNasep || Riruz->Typ == TTLRiruz::kVykop))
    Extent = size + Riruz->D;
}

double TTLFaze::TerrainAt(double X) { return Riruz->HeightAt(X); }

double TTLFaze::SeepageGradient(double X) const { return velt::tl::SeepageGradient(*Voda, Konstrukce->H, X); }

double TTLFaze::GetMaterialUnitWeight() const {
  const TTLBase* base = GetBase();
  return base ? base->GetMaterial().Gama : 23.0;
}

// This and the following swap methods exchange a record without notifying the document or dropping
// results. The caller receives the former record and can swap it back. Passing nil would leave the
// stage without a record that other methods dereference.
std::unique_ptr<TTLRiruz> TTLFaze::SwapRiruz(std::unique_ptr<TTLRiruz> Other) {
  std::swap(Riruz, Other);
  return Other;
}

std::unique_ptr<TTLVoda> TTLFaze::SwapVoda(std::unique_ptr<TTLVoda> Other) {
  std::swap(Voda, Other);
  return Other;
}

std::unique_ptr<TTLKonstrukce> TTLFaze::SwapKonstrukce(std::unique_ptr<TTLKonstrukce> Other) {
  std::swap(Konstrukce, Other);
  return Other;
}

std::unique_ptr<TTLSpoctenaSilaList> TTLFaze::SwapSpocteneSily(std::unique_ptr<TTLSpoctenaSilaList> Other) {
  std::swap(SpocteneSily, Other);
  return Other;
}

// ---- Stage list --------------------------------------------------------------------------------

TVeltObject* TTLFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  // A stored nil is refused, since the loops over stages use what they get without a test.
  // Ownership passes to the caller as a raw pointer.
  std::unique_ptr<TTLFaze> stage = velt::ReadObjectAs<TTLFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

void TTLFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFaze1DList::Load(Stream, Context);
  // The number itself is not needed, but it has to be consumed, or the next read would start in
  // the wrong place.
  ReadVersion(Stream, kVersion);
}

void TTLFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFaze1DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Document ----------------------------------------------------------------------------------

TTLBase::TTLBase(std::unique_ptr<TTLFazeList> FazeList)
    : TQLBase1D(FazeList ? std::move(FazeList) : std::make_unique<TTLFazeList>()),
      Nastaveni(std::make_unique<TTLNastaveni>()) {}

TTLBase::~TTLBase() { Nastaveni.reset(); }

void TTLBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBase1D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // The current settings are replaced only after new ones were read, so the document keeps valid
  // settings when this read fails.
  auto nastaveni = velt::ReadObjectAs<TTLNastaveni>(Stream, Context);
  if (!nastaveni) throw EReadError("Chyba čtení: dokument bez nastavení výpočtu");
  Nastaveni = std::move(nastaveni);
}

void TTLBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase1D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Nastaveni.get(), Context);
}

// Stored results are dropped when the settings report that they replaced their factors. Outside
// the Czech setting the ČSN method is not kept, and such a document changes to the user-defined
// method.
void TTLBase::Loaded() {
  TQLBase1D::Loaded();
  if (Nastaveni->TakeTheModesOwnFactors()) ForgetResults();
  if (velt::GetAppCountry() != TTLNastaveni::kCeskaZeme && Nastaveni->Metoda == TTLNastaveni::kMetodaCSN)
    Nastaveni->SetMethod(TTLNastaveni::kMetodaUzivatel);
}

void TTLBase::Clear() {
  TQLBase1D::Clear();
  Nastaveni->Reset();
}

void TTLBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBase1D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  // The rest concerns the terrain and water levels; assignment and soils are handled by the base
  // class.
  if (!Geometry) return;
  // Differences within the tolerance of two entered elevations are no change of the terrain.
  constexpr double kElevationTolerance = 0.011;
  const double reference = Connect.Hodnoty[0];
  double d = 0.0;
  // An unset elevation on either side means no shift. With the terrain at 101.5 and the reference
  // at 100, d is 1.5 and ChangeTerrainElevation receives false and 1.5; at 98.5 it receives true
  // and 1.5. The second argument is a positive amount in both cases.
  if (!IsUnsetDouble(Connect.KotaTerenu) && !IsUnsetDouble(reference)) d = Connect.KotaTerenu - reference;
  if (d < -kElevationTolerance)
    ChangeTerrainElevation(true, -d);
  else if (d > kElevationTolerance)
    ChangeTerrainElevation(false, d);
  TTLFazeList& stages = GetFazeList();
  if (stages.GetCount() == 0) return;
  // The water goes to the first stage only.
  TTLVoda& water = stages.GetFaze(stages.GetBaseIndex())->GetVoda();
  if (Connect.Priznak1 && !IsUnsetDouble(Connect.Hodnoty[2])) {
    water.Typ = TTLVoda::kZaKonstrukci;
    // The level is a depth and follows the shift of the terrain: a depth of 4 with d = 1.5 becomes
    // 2.5.
    water.HladinaZa = Connect.Hodnoty[2] - d;
  } else {
    water.Typ = TTLVoda::kBezVody;
  }
  SetModified(true);
}

void TTLBase::DataChanged() {
  UpdateFazes();
  SetModified(true);
}

void TTLBase::StructureChanged() {
  UpdateFazes();
  TTLFazeList& stages = GetFazeList();
  // Stages can have walls of different heights, so each one fits its water rows to its own H.
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) stages.GetFaze(i)->FitWaterToStructure();
  SetModified(true);
}

// The length that the labels, the terrain extent and the front soil are scaled by. Without a
// current stage it is 0, so those shapes collapse instead of failing.
double TTLBase::DrawingSize() const {
  const TTLFaze* stage = GetAktFaze();
  if (!stage) return 0.0;
  const TTLKonstrukce& k = stage->GetKonstrukce();
  const TXYPtList* shape = nullptr;
  // Kinds 0 and 3 are measured by their outline, kinds 1 and 2 by the back face.
  switch (k.GetKind()) {
    case 0:
    case 3:
      shape = &k.GetObrys();
      break;
    case 1:
    case 2:
      shape = &k.GetRub();
      break;
    default:
      RaiseInternalError(kUnit, 1);
  }
  const TXYRect box = shape->GetBounds();
  double w = box.X2 - box.X1;
  const double h = box.Y2 - box.Y1;
  // A vertical face has no width of its own, so one is derived from its height.
  if (w <= 1e-5) w = 0.3 * h;
  // A tall narrow shape is judged by its height: one 2 wide and 4 high gives max(2, 2.8) = 2.8,
  // which a KonstantaRoztazeni of 10 leaves at 2.8.
  return std::max(w, 0.7 * h) * KonstantaRoztazeni / 10.0;
}

TXYRect TTLBase::GetLabelBox() const {
  const double size = DrawingSize();
  const double h = GetAktFaze() ? GetAktFaze()->GetKonstrukce().H : 0.0;
  return TXYRect{size, 0, 1.5 * size, h + 1};
}

TXYPt TTLBase::GetLabelPoint() const {
  const double size = DrawingSize();
  const bool face_only = GetAktFaze() && GetAktFaze()->GetKonstrukce().GetKind() == 2;
  return TXYPt{(face_only ? -0.8 : -1.5) * size, 0};
}

// Four points around the soil in front of the wall, starting at its surface on the wall's side,
// going down to foot level, outwards, and up to the surface again. The result is empty without a
// current stage or an outline.
std::unique_ptr<TXYPtList> TTLBase::GetFrontSoilPolygon() const {
  auto polygon = std::make_unique<TXYPtList>();
  const TTLFaze* stage = GetAktFaze();
  if (!stage || stage->GetKonstrukce().GetObrys().GetCount() == 0) return polygon;
  const TTLKonstrukce& k = stage->GetKonstrukce();
  const double size = DrawingSize();
  const TXYRect box = k.GetObrys().GetBounds();
  const double w = box.X2 - box.X1;
  const velt::tl::OutlineExtremes e = velt::tl::GetOutlineExtremes(k.GetObrys());
  TXYPt foot = e.Foot;
  // Kind 3 adjusts the foot in the same way as ReferToFootingBase, so the drawn soil stands at the
  // level the forces are referred to.
  if (k.GetKind() == 3) velt::tl::FootAfterDeepest(k.GetObrys(), foot);
  const double z0 = foot.Y;
  const double h = stage->GetOdporNaLici().Vyska;
  const double beta = stage->GetOdporNaLici().Sklon * std::numbers::pi / 180.0;
  const double a = -0.4 * size - w, b = -0.9 * size - w;
  polygon->Add(TXYPt{a, z0 - h});
  polygon->Add(TXYPt{a, z0});
  polygon->Add(TXYPt{b, z0});
  // Y grows downwards, so subtracting raises the far end for a positive slope. With a size of 4
  // the strip is 2 wide, and a slope of 10 degrees lifts its outer end by 2 · tan 10° = 0.35.
  polygon->Add(TXYPt{b, z0 - h - std::tan(beta) * std::fabs(a - b)});
  return polygon;
}

void TTLBase::GetDrawingRange(double& XMin, double& XMax, TXYRect& Rect, double& TextOffset) const {
  const double size = DrawingSize();
  const double h = GetAktFaze() ? GetAktFaze()->GetKonstrukce().H : 0.0;
  XMin = -1.7 * size;
  XMax = 1.9 * size;
  Rect = TXYRect{-2 * size, -h, 3 * size, h};
  TextOffset = 0.5 * size;
}

TTLBase::TSlopeLabel TTLBase::GetSlopeLabel() const {
  TSlopeLabel r;
  const TTLFaze* stage = GetAktFaze();
  if (!stage) return r;
  const TTLRiruz& t = stage->GetRiruz();
  const double size = DrawingSize();
  const double h = stage->GetKonstrukce().H;
  const double d = 2.1 * size;
  auto on_terrain = [&t](double X) { return TXYPt{X, -t.HeightAt(X)}; };
  r.P0 = TXYPt{0, 0};
  // Two points close together on the terrain give its local direction at the label.
  r.Q1 = on_terrain(0.7 * size);
  r.Q2 = on_terrain(0.72 * size);
  // The label needs terrain that has risen by more than half the wall height at the end of the
  // drawn range. With size 2.8 and H = 4, that is more than 2 at x = 5.88.
  r.Visible = t.HeightAt(d) > 0.5 * h;
  double x1 = d;
  switch (t.Typ) {
    case TTLRiruz::kSklon:
      if (r.Visible) x1 = 1.3 * size;
      break;
    case TTLRiruz::kNasep:
    case TTLRiruz::kVykop:
      // An embankment or cut longer than the drawn range is labelled even when it is low.
      r.Visible = r.Visible || t.D > d;
      x1 = r.Visible ? 0.82 * size : t.D;
      break;
    default:
      r.Visible = false;
      break;
  }
  r.P1 = on_terrain(x1);
  // For an embankment or cut the second point lies level with P1 at the end of the drawn range;
  // otherwise both points coincide.
  r.P2 = (t.Typ == TTLRiruz::kNasep || t.Typ == TTLRiruz::kVykop) ? TXYPt{d, r.P1.Y} : r.P1;
  return r;
}

// ---- Overburden and the steps of the pressure computation --------------------------------------

double TTLFaze::OverburdenAt(double Depth) {
  // Sums thickness times unit weight over the layers down to Depth. With the water level behind
  // the wall at 2, Gama 18, GamaSu 10 and Depth 5, the result is 2 · 18 + 3 · 10 = 66.
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(Depth);
  const TTLVoda& water = *Voda;
  const bool wet = water.Typ == TTLVoda::kProudeni || water.Typ == TTLVoda::kZaKonstrukci ||
                   water.Typ == TTLVoda::kNepropustne;
  // After the split no layer straddles the water level, so testing a layer's middle is enough to
  // choose its unit weight.
  if (wet) layers->SplitAt(water.HladinaZa);
  double sigma = 0;
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *layers->GetVrstva(i);
    sigma += layer.Mocnost * (wet && layer.Stred >= water.HladinaZa ? layer.GamaSu : layer.Gama);
  }
  return sigma;
}

namespace velt::tl {

namespace {
// A layer of this thickness stands for a horizontal step of the back face. IsThin recognises it by
// thickness alone, so a layer that happens to be as thick would be taken for a step.
constexpr double kThinLayer = 0.000123;

bool IsThin(const TQLVrstva1D& Layer) { return std::fabs(Layer.Mocnost - kThinLayer) <= 1e-6; }
}  // namespace

void ApplyDepthOffset(TQLVrstva1DList& Layers, double Dz) {
  if (Layers.GetCount() == 0) return;
  // Raises the ground above the section: the first layer keeps its top and grows, and the others
  // move down by the same amount. With Dz = -1.5, layers 0 to 2 and 2 to 5 become 0 to 3.5 and 3.5
  // to 6.5.
  if (Dz < -1e-6) {
    const double shift = -Dz;
    for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
      TQLVrstva1D& layer = *Layers.GetVrstva(i);
      if (i != Layers.GetBaseIndex()) layer.Horni += shift;
      layer.Dolni += shift;
      layer.Mocnost = layer.Dolni - layer.Horni;
      layer.Stred = (layer.Horni + layer.Dolni) / 2;
    }
  } else if (Dz > 1e-6) {
    // A positive offset leaves the depths alone and takes the weight from everything above Dz. The
    // split comes first so that no layer lies partly above it.
    Layers.SplitAt(Dz);
    for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
      TQLVrstva1D& layer = *Layers.GetVrstva(i);
      if (layer.Stred < Dz) layer.Gama = layer.GamaSu = 0;
    }
  }
}

// Cuts the layers where the water changes, so that later steps can treat each layer as wholly
// above or below a level. Types with levels on both sides need two cuts, water behind the
// structure needs one, and the others none.
void SplitAtWaterLevels(TQLVrstva1DList& Layers, const TTLVoda& Water) {
  if (Water.Typ == TTLVoda::kProudeni || Water.Typ == TTLVoda::kNepropustne) {
    Layers.SplitAt(Water.HladinaZa);
    Layers.SplitAt(Water.HladinaPred);
  } else if (Water.Typ == TTLVoda::kZaKonstrukci) {
    Layers.SplitAt(Water.HladinaZa);
  }
}

void MakeWeightless(TQLVrstva1DList& Layers, double Depth) {
  // Without this cut, a layer crossing Depth would lose or keep its weight as a whole, depending
  // on where its middle lies.
  Layers.SplitAt(Depth);
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i)
    if (Layers.MidInRange(i, Depth, 0)) Layers.GetVrstva(i)->Gama = 0;
}

// Compares each point with its predecessor as already corrected, so one deep point holds down all
// that follow until the face gets deeper again. Depths 0, 3, 2.5, 4 become 0, 3, 3, 4; X is
// untouched, so an overhang turns into a horizontal step.
void MakeDepthsNonDecreasing(TXYPtList& Face) {
  for (std::int32_t i = Face.GetBaseIndex() + 1; i <= Face.GetLastIndex(); ++i) {
    TXYPt p = Face.GetPoint(i);
    const double before = Face.GetPoint(i - 1).Y;
    if (p.Y < before) {
      p.Y = before;
      Face.SetPoint(i, p);
    }
  }
}

// Gives each layer the inclination, in radians, of the face segment beside it; dx = 1 over a
// height of 4 gives atan(0.25) = 0.245. The layers are cut at the end of every segment so that
// none spans two inclinations.
void SetFaceInclinations(TQLVrstva1DList& Layers, const TXYPtList& Face, bool WedgesTakeSteps) {
  for (std::int32_t i = Face.GetBaseIndex(); i < Face.GetLastIndex(); ++i) {
    const TXYPt a = Face.GetPoint(i), b = Face.GetPoint(i + 1);
    Layers.SplitAt(b.Y);
    const double dx = b.X - a.X, dh = std::fabs(b.Y - a.Y);
    if (std::fabs(dx) < 1e-6 && dh < 1e-6) continue;
    double alfa = 0;
    if (dh <= 1e-6) {
      // Steps towards growing X are left to the earth wedges when these are built, and would
      // otherwise be counted in both ways.
      if (WedgesTakeSteps && dx >= 0) continue;
      // A step has no height to hold a layer, so a sliver directly below it carries the
      // inclination. For dx = 0.5 the angle is atan(0.5 / 0.000123), just short of 90 degrees.
      Layers.SplitAt(b.Y + kThinLayer);
      alfa = std::atan(dx / kThinLayer);
      for (std::int32_t k = Layers.GetBaseIndex(); k <= Layers.GetLastIndex(); ++k) {
        TQLVrstva1D& layer = *Layers.GetVrstva(k);
        if (IsThin(layer) && layer.Stred > a.Y && layer.Stred < b.Y + kThinLayer) Alfa(layer) = alfa;
      }
    } else {
      alfa = std::atan(dx / dh);
    }
    for (std::int32_t k = Layers.GetBaseIndex(); k <= Layers.GetLastIndex(); ++k) {
      TQLVrstva1D& layer = *Layers.GetVrstva(k);
      // Slivers are skipped because the segment below a step covers their depth too and would
      // overwrite the step's inclination with its own.
      if (!IsThin(layer) && Layers.MidInRange(k, std::max(a.Y, b.Y), std::min(a.Y, b.Y))) Alfa(layer) = alfa;
    }
  }
}

// Moves the points of application in place to the foot of the footing and derives N, Q and M
// there, so it must run once per computation; a second call would subtract the foot again.
void ReferToFootingBase(TTLSpoctenaSilaList& Forces, const TQLVrstva1DList& Layers, const TTLKonstrukce& Structure,
                        const TXYPtList& Face) {
  Forces.Zemina = nullptr;
  if (Layers.GetCount() > 0) {
    // The foot can lie at or below the end of the last layer, hence the limit to the last index.
    const std::int32_t at = std::min(Layers.IndexAtDepth(Structure.H), Layers.GetLastIndex());
    Forces.Zemina = Layers.GetVrstva(at)->Zemina;
  }
  double b = 0;
  TXYPt ref{0, 0};
  bool relative = true;
  // Kind 2 is a bare face with no footing: the width is 0, the reference is the lowest face point,
  // and the force points keep their coordinates.
  if (Structure.GetKind() == 2) {
    if (Face.GetCount() > 0) ref = Face.GetPoint(Face.GetLastIndex());
    relative = false;
  } else {
    const OutlineExtremes e = GetOutlineExtremes(Structure.GetObrys());
    b = e.Width;
    ref = e.Foot;
    if (Structure.GetKind() == 3) FootAfterDeepest(Structure.GetObrys(), ref);
  }
  Forces.RefBod = ref;
  Forces.SirkaZakladu = b;
  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i) {
    TTLSpoctenaSila& f = *Forces.GetSila(i);
    const bool has_point = !IsUnsetPoint(f.Bod);
    if (relative && has_point) f.Bod = TXYPt{f.Bod.X - ref.X, f.Bod.Y - ref.Y};
    f.N = f.Fz;
    f.Q = -f.Fx;
    // The moment acts about the middle of the footing. With b = 2, a point at (0.5, -1), Fz = 100
    // and Fx = -30, N is 100, Q is 30 and M = 0.5 · 100 + 1 · 30 = 80. A force without a point
    // contributes no moment.
    f.M = has_point ? (b / 2 - f.Bod.X) * f.N - f.Bod.Y * f.Q : 0.0;
  }
}

// Matches the list to the number of forces and answers whether the user should be warned: the
// count changed and a remaining coefficient differs from 1. For 1, 1.2 and three forces the list
// becomes 1, 1.2, 1 and the answer is true; cut to one force it is 1 and the answer is false.
bool FitCoefficients(TFloatList& Coefficients, std::int32_t Count) {
  if (Coefficients.GetCount() == Count) return false;
  while (Coefficients.GetCount() < Count) {
    const double one = 1.0;
    Coefficients.Add(&one);
  }
  if (Coefficients.GetCount() > Count) Coefficients.SetCount(std::max<std::int32_t>(Count, 0));
  for (std::int32_t i = Coefficients.GetBaseIndex(); i <= Coefficients.GetLastIndex(); ++i) {
    double v = 1.0;
    Coefficients.GetItemTo(i, &v);
    if (std::fabs(v - 1.0) > 0.001) return true;
  }
  return false;
}

}  // namespace velt::tl

// ---- Stage pressure computation ----------------------------------------------------------------

// What one computation reads: the stage's own input, or changed copies of it for a query.
struct TTLFaze::TComputeInputs {
  // The members are references, so copies made for a query have to outlive the call of Compute.
  const TTLNastaveni& Settings;
  const TTLRiruz& Terrain;
  const TTLVoda& Water;
  const TTLKonstrukce& Structure;
  const TQLPritizeniList& Surcharges;
};

namespace {

// The outline cut at Depth: the crossings with the horizontal line inserted, the points deeper
// than Depth dropped.
std::unique_ptr<TXYPtList> ClipOutlineAt(const TXYPtList& Outline, double Depth) {
  // The outline is treated as closed, the last point joining the first. A rectangle 1 wide and 4
  // deep cut at 3 keeps its two top corners and gains (1, 3) and (0, 3), in the original order. An
  // edge ending exactly on the line adds no crossing, because its end point is kept already.
  auto clipped = std::make_unique<TXYPtList>();
  const std::int32_t n = Outline.GetCount();
  for (std::int32_t k = 0; k < n; ++k) {
    const TXYPt a = Outline.GetPoint(Outline.GetBaseIndex() + k);
    const TXYPt b = Outline.GetPoint(Outline.GetBaseIndex() + (k + 1) % n);
    if (a.Y <= Depth + 1e-6) clipped->Add(a);
    if ((a.Y - Depth) * (b.Y - Depth) < 0) {
      const double t = (Depth - a.Y) / (b.Y - a.Y);
      clipped->Add(TXYPt{a.X + t * (b.X - a.X), Depth});
    }
  }
  return clipped;
}

std::unique_ptr<TXYPtList> CopyPoints(const TXYPtList& From) {
  auto copy = std::make_unique<TXYPtList>();
  for (std::int32_t i = From.GetBaseIndex(); i <= From.GetLastIndex(); ++i) copy->Add(From.GetPoint(i));
  return copy;
}

template <class T>
std::unique_ptr<T> CloneAs(const T& Source) {
  // The cast is unchecked and relies on Clone giving an object of the source's own class.
  std::unique_ptr<TVeltObject> copy = Source.Clone(0);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

const char kCoefficientMessage[] =
    "Počet spočtených sil se oproti minulému výpočtu změnil a\rbyly zadány koeficienty sil různé od jedné.\r\r"
    "Zkontrolujte prosím správnost zadání koeficientů sil.";

}  // namespace

void TTLFaze::ComputePressures(TTLSpoctenaSilaList& Forces, std::int32_t Variant, TFloatList* Coefficients,
                               velt::report::IVeltVystup* Report, const TXYPt& Offset, double WeightlessDepth,
                               double Depth) {
  ComputePressures(Forces, Variant, Coefficients, Report, Offset, WeightlessDepth, Depth, *Riruz, GetPritizeni());
}

void TTLFaze::ComputePressures(TTLSpoctenaSilaList& Forces, std::int32_t Variant, TFloatList* Coefficients,
                               velt::report::IVeltVystup* Report, const TXYPt& Offset, double WeightlessDepth,
                               double Depth, const TTLRiruz& Terrain, const TQLPritizeniList& Surcharges) {
  TTLBase* base = GetBase();
  if (!base) RaiseInternalError(kUnit, 5);
  // Written to the stage's own water before the call, because Compute clones the water and the
  // clone has to carry the gradient.
  Voda->Gradient = SeepageGradient(0);
  const TComputeInputs in{base->GetNastaveni(), Terrain, *Voda, *Konstrukce, Surcharges};
  Compute(in, Forces, Variant, Coefficients, Report, Offset, WeightlessDepth, Depth);
}

// Replaces the contents of Forces with the forces acting down to Depth. Variant 0 includes
// surcharges; variant 1 prepares the layers separately and demands a weightless depth. Offset is
// the top of the section examined: X behind the wall, and a negative Y where the terrain stands
// higher than the wall top.
void TTLFaze::Compute(const TComputeInputs& In, TTLSpoctenaSilaList& Forces, std::int32_t Variant,
                      TFloatList* Coefficients, velt::report::IVeltVystup* Report, TXYPt Offset,
                      double WeightlessDepth, double Depth) {
  using namespace velt::tl;
  TTLBase* base = GetBase();
  if (!base) RaiseInternalError(kUnit, 5);
  const TTLNastaveni& settings = In.Settings;
  const TTLKonstrukce& structure = In.Structure;
  const std::int32_t kind = settings.DruhTlaku;
  if (IsUnsetPoint(Offset)) Offset = TXYPt{0, 0};
  const double dx = Offset.X, dz = Offset.Y;
  if (WeightlessDepth < 1e-6 && Variant == 1) RaiseInternalError(kUnit, 2);
  if (structure.GetKind() < 0 || structure.GetKind() > 3) RaiseInternalError(kUnit, 3);
  if (kind < 0 || kind > 2) RaiseInternalError(kUnit, 4);

  // The computation works on copies: the water (levels moved with the offset), the outline and
  // the back face.
  std::unique_ptr<TTLVoda> water = In.Water.CloneVoda();
  std::unique_ptr<TTLKonstrukce> work_structure = CloneAs(structure);
  std::unique_ptr<TXYPtList> face = CopyPoints(structure.GetRub());
  Forces.Clear();
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(Depth);
  TTLStageWork profile{*this, *layers, Forces};

  std::unique_ptr<TXYPtList> outline;
  const bool body = structure.GetKind() == 0 || structure.GetKind() == 3;
  if (body) {
    outline = ClipOutlineAt(structure.GetObrys(), Depth);
    work_structure->SetObrys(*outline);
    // H remains the full height even when the outline is cut at a smaller Depth.
    work_structure->H = structure.H;
    face = BackFaceFromOutline(*outline);
    AddStructureWeight(*outline, *water, profile);
  }
  MakeDepthsNonDecreasing(*face);
  // The front-face resistance takes part only when the computation reaches the foot, not for a
  // section higher up.
  if (body && std::fabs(Depth - structure.H) <= 1e-6) {
    // The resistance profile is built on its own layers; the forces are shared.
    TQLVrstva1DList front_layers;
    TTLStageWork front{*this, front_layers, Forces};
    ComputeFrontResistance(structure.GetObrys(), *outline, *OdporNaLici, *water, structure.GetKind(), Report, front);
  }

  ApplyDepthOffset(*layers, dz);
  // The levels are depths from the section's top, so they move with the layers: with Y = -1.5 a
  // level at 3 becomes 4.5.
  if (dz < -1e-6) {
    water->HladinaZa += -dz;
    water->HladinaPred += -dz;
  }
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    TQLVrstva1D& layer = *layers->GetVrstva(i);
    // A section further than 0.1 behind the wall runs through soil, so the friction along it is
    // the soil's own Fi rather than the wall friction.
    if (dx > 0.1) Delta(layer) = layer.Fi;
    // The option gives every layer one ratio, so K0 is 0.3 / 0.7 = 0.43 throughout, whatever
    // FillVrstva took from the soils.
    if (settings.GetOption0()) Ny(layer) = 0.3;
  }
  // Has to follow the offset, since both the layers and the levels may have moved.
  SplitAtWaterLevels(*layers, *water);
  if (WeightlessDepth > 1e-6) MakeWeightless(*layers, WeightlessDepth);

  if (structure.GetKind() == 1) {
    outline = ClipOutlineAt(structure.GetObrys(), Depth);
    face = BackFaceFromOutline(*outline);
    AddWedgeWeight(*outline, *water, profile);
    // Relies on AddWedgeWeight having appended the weight as the last force; it is then relabelled
    // from a wedge to the structure's own weight.
    TTLSpoctenaSila& block = *Forces.GetSila(Forces.GetLastIndex());
    block.Nazev = "Tíhová síla";
    block.Typ = TTLSpoctenaSila::kTiha;
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i)
      Delta(*layers->GetVrstva(i)) = layers->GetVrstva(i)->Fi;
  }
  const bool wedges = kind != TTLNastaveni::kPasivni && settings.GetOption1();
  SetFaceInclinations(*layers, *face, wedges);

  // The wedges work on their own copy of the face, because the original is still needed for the
  // reference point at the end.
  std::unique_ptr<TXYPtList> wedge_face = CopyPoints(*face);
  double extra = 0;
  if (wedges) {
    std::int32_t index = wedge_face->GetLastIndex() + 1;
    // Index and extra are carried from one wedge to the next; the loop ends when no further start
    // is found.
    while (FindWedgeStart(*wedge_face, index, kind, profile))
      BuildEarthWedge(kind, In.Terrain, *water, extra, index, *wedge_face, profile);
  }

  TPressureEnvironment env{settings, base->GetOutputBusy(), OnWarning};
  if (Variant == 1) {
    PrepareLayers(*layers);
    BuildPressureDiagrams(env, *layers, Forces, Report, 18, 17, SuffixBehind(), true, true, false,
                          settings.GetOption2(), In.Terrain, *water, kind, *wedge_face);
  } else {
    BuildPressureDiagrams(env, *layers, Forces, Report, 18, 17, SuffixBehind(), false, false, true,
                          settings.GetOption2(), In.Terrain, *water, kind, *wedge_face);
  }
  if (Forces.GetCount() > 0) {
    TTLSpoctenaSila& last = *Forces.GetSila(Forces.GetLastIndex());
    // The shift gathered by the wedges applies to the last force, if that is a pressure with a
    // point of application.
    if (last.Typ == TTLSpoctenaSila::kTlak && !IsUnsetPoint(last.Bod)) last.Bod.X += extra;
  }

  const TQLPritizeniList& surcharges = In.Surcharges;
  // Two passes keep the forces in the order of the surcharges: full-area ones are computed at
  // once, while a local one gets a placeholder in its turn and is computed later. Order matters
  // because coefficients are matched to forces by position. Passive pressure leaves out local
  // surcharges altogether.
  if (Variant == 0) {
    for (std::int32_t i = surcharges.GetBaseIndex(); i <= surcharges.GetLastIndex(); ++i) {
      const TQLPritizeni& s = *surcharges.GetPritizeni(i);
      if (!IsSurchargeActive(i)) continue;
      if (s.Typ == TQLPritizeni::kCeloplosne)
        ComputeFullAreaSurcharge(s, i, Forces, *layers);
      else if (kind != TTLNastaveni::kPasivni)
        AddSurchargePlaceholder(Forces);
    }
    if (kind == TTLNastaveni::kKlidovy) {
      // Refines the profile for pressure at rest before local surcharges are computed. With 6
      // layers and Depth 6, n is 24 and a cut falls every 0.25. With 30 layers or more the loop
      // does not run, so n = 0 is not divided by.
      const std::int32_t n = 30 - layers->GetCount();
      for (std::int32_t k = 1; k <= n; ++k) layers->SplitAt(k * Depth / n);
    }
    if (kind != TTLNastaveni::kPasivni) {
      velt::tl::TWedgeFactorCache factors;
      for (std::int32_t i = surcharges.GetBaseIndex(); i <= surcharges.GetLastIndex(); ++i) {
        const TQLPritizeni& s = *surcharges.GetPritizeni(i);
        if (s.Typ < TQLPritizeni::kPasove || s.Typ > TQLPritizeni::kBodove || !IsSurchargeActive(i)) continue;
        ComputeLocalSurcharge(kind, s, In.Terrain, i, Forces, *layers, settings, &factors);
      }
    }
  }

  // The factor reaches pressures only, not weights. It is applied before the entered forces are
  // copied in, so those keep their entered size.
  const double factor = GetPressureForceFactor();
  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i) {
    TTLSpoctenaSila& f = *Forces.GetSila(i);
    if (f.Typ != TTLSpoctenaSila::kTlak) continue;
    f.Fx *= factor;
    f.Fz *= factor;
  }

  if (Report) {
    velt::com::ComPtr<velt::report::IVeltVystup> section;
    for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i) {
      const TTLSpoctenaSila& f = *Forces.GetSila(i);
      // The soil's own pressure is told apart from surcharge pressures by name, so these texts
      // must agree with the names given where the forces are created.
      if (f.Typ != TTLSpoctenaSila::kTlak || f.Nazev == "Aktivní tlak" || f.Nazev == "Pasivní tlak" ||
          f.Nazev == "Tlak v klidu")
        continue;
      // The section opens at the first surcharge pressure, so the report gets no empty heading.
      if (!section) Report->AddSection("Přitížení - mezivýsledky", 0, section.Put());
      WriteDiagramTable(section ? section.Get() : Report, "Průběh tlaku od přitížení - " + f.Nazev, *f.TlakZ, *f.TlakX);
    }
    if (section) Report->EndSection();
  }

  AfterPressures(Forces, *layers, Depth);
  ZadaneSily->CopyToComputed(Depth, Forces);

  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i) {
    TTLSpoctenaSila& f = *Forces.GetSila(i);
    if (f.Typ != TTLSpoctenaSila::kTlak || IsUnsetPoint(f.Bod)) continue;
    // Moves the points from the section's coordinates back to the wall's. With an offset of (2,
    // -1.5), a point at depth 3 returns to depth 1.5 and 2 further back.
    f.Bod.X += dx;
    if (dz < -1e-6) f.Bod.Y += dz;
  }

  // Comes after all forces are in place and moved back. It uses the outline cut at Depth, so the
  // width is that of the section examined.
  ReferToFootingBase(Forces, *layers, *work_structure, *face);
  ComputeResultingPressure(Forces, settings.Volby, nullptr, surcharges.GetCount() > 0, nullptr);

  // The warning goes to OnWarning if one is set; otherwise a dialog appears, unless the document
  // is busy with output.
  if (Coefficients && FitCoefficients(*Coefficients, Forces.GetCount())) {
    if (OnWarning)
      OnWarning(kCoefficientMessage);
    else if (!base->GetOutputBusy())
      velt::AppMessageDlg(kCoefficientMessage, velt::mkWarning, velt::mbOK, 0, 0);
  }
}

// ---- Pressures on internal sections ------------------------------------------------------------

void TTLFaze::PrepareInternalStability(std::int32_t PressureKind, std::int32_t Variant, bool ReplaceFace,
                                       TQLRadaBodu& Row, double WeightlessDepth, double Depth) {
  TTLBase* base = GetBase();
  if (!base) RaiseInternalError(kUnit, 5);
  // A copy of the settings, so the pressure kind and options of this query do not reach the
  // document.
  std::unique_ptr<TTLNastaveni> settings = CloneAs(base->GetNastaveni());
  settings->DruhTlaku = PressureKind;
  settings->SetOption2(false);
  settings->SetOption4(true);
  std::unique_ptr<TTLKonstrukce> structure = CloneAs(*Konstrukce);
  if (ReplaceFace) {
    // A straight vertical face of kind 2 replaces the wall, which leaves out the body's weight and
    // the shape of its back.
    structure->SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, Depth}}));
    structure->SetKind(2);
  }
  const TComputeInputs in{*settings, *Riruz, *Voda, *structure, GetPritizeni()};
  // A local list: the stage's stored forces and results stay as they are.
  TTLSpoctenaSilaList forces;
  Compute(in, forces, Variant, nullptr, nullptr, velt::tl::UnsetPoint(), WeightlessDepth, Depth);
  Row.Clear();
  // Row receives the horizontal resulting pressure and stays empty when there is none.
  if (forces.VyslTlakX && forces.VyslTlakX->GetCount() > 0) Row.AssignXYPtList(*forces.VyslTlakX);
}

void TTLFaze::PressureOnVerticalSection(std::int32_t PressureKind, double& Vertical, bool WaterBothSides,
                                        double& Horizontal, double X, double Depth) {
  TTLBase* base = GetBase();
  if (!base) RaiseInternalError(kUnit, 5);
  std::unique_ptr<TTLNastaveni> settings = CloneAs(base->GetNastaveni());
  settings->DruhTlaku = PressureKind;
  settings->SetOption2(false);
  settings->SetOption4(true);
  // The height of the terrain above the wall top at X. For c = 0.5 the section runs from Y = -0.5
  // to Depth, and the offset passed to Compute makes the first layer 0.5 thicker.
  const double c = Riruz->HeightAt(X);
  // Terrain and surcharges are shifted by X, so that Compute finds them relative to the section as
  // if the wall stood there.
  std::unique_ptr<TQLPritizeniList> surcharges = GetPritizeni().ShiftedCopy(X);
  std::unique_ptr<TTLRiruz> terrain = Riruz->ShiftedBy(X);
  std::unique_ptr<TTLVoda> water = Voda->CloneVoda();
  // Sets the same water level on both sides of the section. Water given as pore pressure is
  // represented by the level NasyceniZa instead.
  if (WaterBothSides && water->Typ != TTLVoda::kBezVody) {
    if (water->Typ == TTLVoda::kPorovyTlak)
      water->HladinaZa = water->HladinaPred = water->NasyceniZa;
    else
      water->HladinaPred = water->HladinaZa;
    water->Typ = TTLVoda::kNepropustne;
  }
  std::unique_ptr<TTLKonstrukce> structure = CloneAs(*Konstrukce);
  structure->SetRub(TXYPtList(std::vector<TXYPt>{{X, -c}, {X, Depth}}));
  structure->SetKind(2);
  const TComputeInputs in{*settings, *terrain, *water, *structure, *surcharges};
  TTLSpoctenaSilaList forces;
  Compute(in, forces, 0, nullptr, nullptr, TXYPt{X, -c}, 0, Depth);
  Horizontal = forces.CelkovaSilaX;
  Vertical = forces.CelkovaSilaZ;
}
