/*
 * Implements the document of a staged wall calculation: a wall of sections, a list of stages, and
 * for each stage its pit, supports, stiffness courses, results and internal-stability record.
 * Supports, anchors and surcharges are chained from one stage to its copy in the next, so an edit
 * or deletion in one stage can be carried forward along the links. Edits end in
 * InvalidateFromAktFaze, which marks the active stage and those after it as not calculated and
 * calls OnStagesInvalidated. Loading reads the stages before the wall and the support links last,
 * so ranges and links are checked in the document's Load. For a report, PrepareOutput,
 * PrepareOutput2 and FinishOutput build, style and drop the detailed texts, while GetCount and
 * GetItem expose the parts as a tree.
 */
#include "Dud2_Base.h"

#include "JobTitle.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_Vrstva.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The lambda runs during static initialisation of this unit; the constant it fills has no other
// meaning than that the registrations were made. Both constructors name it.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDud2StabTextUnit, &Dud2StabTextBase);
  velt::RegisterOutTextUnit(kDud2BaseTextUnit, &Dud2BaseTextBase);
  RegisterPersistentClasses({TDud2Faze::StaticClass(), TDud2FazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TDud2Base::StaticClass());
  return true;
}();

// N is an offset into this program's block of texts. With a base of 1000, OutText(44) asks for
// text 1044.
std::string OutText(std::int32_t N) { return velt::ReportText(Dud2BaseTextBase + N); }

// What the internal-stability check writes into a stage: its anchors' end points, results and
// verdict bits, and the stage's record of the least degree. Kept when made, put back when gone, so
// that a check computed for a print alone leaves the stage as the job held it.
class TKeptInternalStability {
 public:
  // Holds raw pointers to the stage's anchors, so no anchor may be added to or deleted from the
  // stage while this object lives.
  explicit TKeptInternalStability(TDud2Faze& Stage)
      : record_(Stage.GetVnitrStab()), kotvaMin_(record_.KotvaMin), vyhovuje_(record_.Vyhovuje),
        stupenMin_(record_.StupenMin) {
    TQLKotvaList& anchors = Stage.GetKotvy();
    for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
      TQLKotva* a = anchors.GetKotva(i);
      anchors_.push_back({a, a->Flags, a->Konec1, a->Konec2, a->Vysledky2});
    }
  }
  ~TKeptInternalStability() {
    record_.KotvaMin = kotvaMin_;
    record_.Vyhovuje = vyhovuje_;
    record_.StupenMin = stupenMin_;
    for (const TAnchor& kept : anchors_) {
      kept.Anchor->Flags = kept.Flags;
      kept.Anchor->Konec1 = kept.Konec1;
      kept.Anchor->Konec2 = kept.Konec2;
      kept.Anchor->Vysledky2 = kept.Vysledky2;
    }
  }
  // A copy would put the same values back a second time, perhaps over later results, so copying is
  // ruled out.
  TKeptInternalStability(const TKeptInternalStability&) = delete;
  TKeptInternalStability& operator=(const TKeptInternalStability&) = delete;

 private:
  struct TAnchor {
    TQLKotva* Anchor;
    std::uint8_t Flags;
    TXYPt Konec1, Konec2;
    std::array<double, 6> Vysledky2;
  };
  // Must stay declared before the three values below: members are initialised in declaration
  // order, and those values are read through this reference.
  TDud2_VnitrStab& record_;
  std::int32_t kotvaMin_;
  bool vyhovuje_;
  double stupenMin_;
  std::vector<TAnchor> anchors_;
};

// A row that holds points is fitted to 0..Depth: its ends are carried to 0 and Depth with their
// values and the points beyond are dropped.
void FitRow(TQLRadaBodu& Row, double Depth) {
  // An empty row stays empty. A row with one point gets both ends from it: (3, 7) fitted to 5
  // becomes (0, 7), (3, 7), (5, 7).
  if (Row.GetCount() == 0) return;
  std::vector<TBodRady> points;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) points.push_back(Row.GetPoint(i));
  const double first = points.front().Y, last = points.back().Y;
  std::vector<TBodRady> kept;
  kept.push_back(MakeBodRady(true, 0.0, first));
  // Only points strictly inside the range survive here. The margin of 1e-9 keeps a point that
  // already lies on 0 or Depth from standing beside the end point made for the same place.
  for (const TBodRady& p : points)
    if (p.X > 1e-9 && p.X < Depth - 1e-9) kept.push_back(p);
  double lastValue = last;
  // If the row reaches Depth or goes past it, the end takes the row's own value there; otherwise
  // the last value is carried on. Points (0, 0), (5, 10) fitted to 6 give (0, 0), (5, 10), (6,
  // 10). YAt needs the old points, so this comes before Row.Clear.
  for (const TBodRady& p : points)
    if (p.X >= Depth - 1e-9) {
      lastValue = Row.YAt(Depth);
      break;
    }
  kept.push_back(MakeBodRady(false, Depth, lastValue));
  Row.Clear();
  for (const TBodRady& p : kept) Row.Add(&p);
}

// A row of the wall's nodes: at least two points, from the top (depth 0) to the toe (depth L).
void RequireRowAlongTheWall(const TQLRadaBodu& Row, double L) {
  // The tolerance grows with the wall but never falls below 1e-6: for L = 20 the ends may be off
  // by 2e-5, for L = 0.5 by 1e-6.
  const double tolerance = 1e-6 * std::max(1.0, L);
  if (Row.GetCount() < 2 || std::fabs(Row.FirstX()) > tolerance || std::fabs(Row.LastX() - L) > tolerance)
    throw EReadError("Chyba čtení: průběh podél stěny nesahá od hlavy k patě stěny.");
}

// Links the i-th item of two stages' lists as previous and next copies.
template <class Item>
void LinkItems(TWRCollection& From, TWRCollection& To) {
  // Items are paired by position, so the two lists must hold matching items in the same order, as
  // a stage and its fresh clone do. If the counts differ, the surplus items are left as they were.
  const std::int32_t n = std::min(From.GetCount(), To.GetCount());
  for (std::int32_t i = 0; i < n; ++i) {
    auto* a = static_cast<Item*>(From.GetItem(From.GetBaseIndex() + i));
    auto* b = static_cast<Item*>(To.GetItem(To.GetBaseIndex() + i));
    a->Next = b;
    b->Prev = a;
  }
}

}  // namespace

// These zeros are constant initialisation, which C++ completes before the registering lambda above
// runs, so a value stored through the registered addresses is not overwritten afterwards.
std::int32_t Dud2BaseTextBase = 0, Dud2StabTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2Faze, TTLFaze)

TDud2Faze::TDud2Faze(TQLBase* ABase)
    : TTLFaze(ABase), Hloubeni(std::make_unique<TDud2_Hloubeni>()), Podpory(std::make_unique<TDud2_PodporyList>()),
      ModulKh(std::make_unique<TDud2_ModulKh>()), Vypocet(std::make_unique<TDud2_Vypocet>()),
      VnitrStab(std::make_unique<TDud2_VnitrStab>()) {
  (void)registered;
  GetKonstrukce().SetKind(2);
  // Clear reaches into all five parts, so it can run only once the initialiser list has created
  // them. Called from a constructor, it runs this class's version even for a derived object.
  Clear();
}

TDud2Faze::~TDud2Faze() = default;

// Gives null when the stage has no document or one of another type, which is why the callers test
// the result before use.
TDud2Base* TDud2Faze::GetDud2Base() const { return dynamic_cast<TDud2Base*>(TQLFaze::GetBase()); }

// The order of reads mirrors Store exactly. The soil of the fill arrives only as an index, kept in
// ZeminaRef until Loaded can look it up; here it is just checked for being at least -1, and the
// document's Load checks it against the soil list.
void TDud2Faze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Reads one part of whatever type the slot holds. The slot is replaced only after the new object
  // has been read and found present, so a failed read leaves that part's old object in place.
  auto read = [&](auto& Slot) {
    using T = typename std::remove_reference_t<decltype(Slot)>::element_type;
    std::unique_ptr<T> object = velt::ReadObjectAs<T>(Stream, Context);
    if (!object) throw EReadError("Chyba čtení: fázi pažení chybí některá z jejích částí");
    Slot = std::move(object);
  };
  read(Hloubeni);
  ZeminaRef = ReadInteger(Stream);
  if (ZeminaRef < -1) throw EReadError("Chyba čtení: index zeminy zásypu mimo rozsah");
  read(Podpory);
  read(ModulKh);
  read(Vypocet);
  read(VnitrStab);
  Tisknout = ReadBoolean(Stream);
}

void TDud2Faze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Hloubeni.get(), Context);
  const TQLBase* base = TQLFaze::GetBase();
  // The pointer to the soil is stored as its index in the document's soil list. A stage without a
  // document or a fill without a soil writes -1, which Loaded turns back into null.
  WriteInteger(Stream, base && Hloubeni->Zemina ? base->GetZeminy().IndexOf(Hloubeni->Zemina) : -1);
  WriteObject(Stream, Podpory.get(), Context);
  WriteObject(Stream, ModulKh.get(), Context);
  WriteObject(Stream, Vypocet.get(), Context);
  WriteObject(Stream, VnitrStab.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

// Loaded turns ZeminaRef into a pointer through the document's soil list, so the copy must be
// given its document first. In the other order the copy's fill would be left without a soil.
std::unique_ptr<TVeltObject> TDud2Faze::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTLFaze::Clone(Context);
  auto* stage = static_cast<TDud2Faze*>(copy.get());
  stage->SetBase(TQLFaze::GetBase());
  stage->Loaded();
  return copy;
}

// ItemOrNil is asked only when there is a document and the index is not -1; in the other cases the
// fill has no soil.
void TDud2Faze::Loaded() {
  TTLFaze::Loaded();
  const TQLBase* base = TQLFaze::GetBase();
  Hloubeni->Zemina =
      base && ZeminaRef != -1 ? static_cast<TQLZemina*>(base->GetZeminy().ItemOrNil(ZeminaRef)) : nullptr;
}

void TDud2Faze::Clear() {
  TTLFaze::Clear();
  GetKonstrukce().SetKind(2);
  Hloubeni->SetDefaults();
  ModulKh->SetDefaults();
  Vypocet->Reset();
  VnitrStab->SetDefaults();
  Podpory->Clear();
  ZeminaRef = -1;
  Tisknout = true;
}

// The first problem found wins: Text is filled once and the method returns, and an inherited
// message is kept. An empty Text on return means the stage may be analysed. PrepareOutput relies
// on this through the document's CheckData.
void TDud2Faze::CheckData(std::string& Text) {
  TTLFaze::CheckData(Text);
  if (!Text.empty()) return;
  if (Hloubeni->Navazka && !Hloubeni->Zemina) {
    Text = "V navážce není přiřazena žádná zemina!";
    return;
  }
  const TDud2Base* base = GetDud2Base();
  if (!base) return;
  // What the input dialogs keep in range may come from a file out of it: the analysis needs a wall
  // of real sections and supports and anchor heads on it.
  const TDud2_Geometrie& wall = base->GetGeometrie();
  for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
    const TDud2_GeometrieUsek& u = *wall.GetItem(i);
    double A = 0, I = 0, E = 0, G = 0;
    u.CalcAIEG(A, I, E, G);
    // Conditions are written as the negation of what is valid, so that a NaN, for which every
    // comparison is false, is refused too. The sum A + I + E + G stops being finite as soon as one
    // of its terms is not, so one test covers all four.
    if (!(u.DelkaUseku >= 0.1 && u.DelkaUseku <= 1000) || !std::isfinite(u.KoefRedukce) || !(A > 0) || !(I > 0) ||
        !(E > 0) || !std::isfinite(A + I + E + G)) {
      // Numbers in the messages count from 1 whatever the list's base index is: the item at the
      // base index is reported as 1.
      Text = "Úsek stěny č. " + std::to_string(i - wall.GetBaseIndex() + 1) + " nemá platné zadání!";
      return;
    }
  }
  const double H = wall.DelkaSteny;
  const double G = Hloubeni->EffectiveDepth();
  // The bottom must leave at least 0.01 of wall above and below it. For a wall of 10 the accepted
  // depths run from 0.01 to 9.99; a wall shorter than 0.02 has none.
  if (!(G >= 0.01 && G <= H - 0.01)) {
    Text = "Dno výkopu (bez navážky) musí ležet nejméně 0,01 m pod hlavou a nad patou stěny!";
    return;
  }
  for (std::int32_t i = Podpory->GetBaseIndex(); i <= Podpory->GetLastIndex(); ++i) {
    const TDud2_Podpora& p = *Podpory->GetItem(i);
    // A support may sit exactly at the top or the toe, but its spacing must be greater than zero.
    if (!(p.Hloubka >= 0 && p.Hloubka <= H) || !std::isfinite(p.Deformace) || !(p.Vzdalenost > 0)) {
      Text = "Podpora č. " + std::to_string(i - Podpory->GetBaseIndex() + 1) + " neleží na stěně!";
      return;
    }
  }
  for (std::int32_t i = GetKotvy().GetBaseIndex(); i <= GetKotvy().GetLastIndex(); ++i) {
    const auto& a = *static_cast<const TQLKotva*>(GetKotvy().GetItem(i));
    // Only the depth of the anchor head is compared with the wall; the other entries just have to
    // be finite, tested together through their sum, and the spacing positive.
    if (!(a.Pocatek.Y >= 0 && a.Pocatek.Y <= H) || !std::isfinite(a.Sila + a.Sklon + a.Delka + a.Modul + a.Prumer) ||
        !(a.VzdalMeziKotvami > 0)) {
      Text = "Kotva č. " + std::to_string(i - GetKotvy().GetBaseIndex() + 1) + " neleží na stěně!";
      return;
    }
  }
}

void TDud2Faze::UpdateKotvy() {
  for (std::int32_t i = GetKotvy().GetLastIndex(); i >= GetKotvy().GetBaseIndex(); --i) UpdateKotva(i);
}

void TDud2Faze::UpdateKotva(std::int32_t Index) {
  if (auto* anchor = static_cast<TQLKotva*>(GetKotvy().GetItem(Index))) anchor->CalcKonec();
}

void TDud2Faze::GetXLimits(double& Min, double& Max) {
  Min = 0.0;
  Max = Hloubeni->HloubkaJamy;
}

// Without a soil the layer keeps what the inherited method left in it. With one, the soil pointer,
// the cohesionless flag and ny are set on top of that.
void TDud2Faze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  layer.Zemina = Soil;
  SetNesoudrzna(layer, Soil->GetNesoudrzna());
  velt::tl::Ny(layer) = Soil->ny;
}

// Gives the layers within the fill the fill's soil instead of the natural one. A layer is judged
// by its middle: with the fill between 4 and 5, a layer centred at 4.5 is changed and one centred
// at 5.2 is not. A layer crossing a boundary is therefore taken whole or not at all.
void TDud2Faze::AdjustFrontLayers(TQLVrstva1DList& Layers) {
  if (!Hloubeni->Navazka || !Hloubeni->Zemina) return;
  const double top = Hloubeni->EffectiveDepth(), bottom = Hloubeni->HloubkaJamy;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *Layers.GetVrstva(i);
    if (layer.Stred > top && layer.Stred < bottom) FillVrstva(Layers, i, Hloubeni->Zemina);
  }
}

// The caller's argument is ignored. The inherited formula gets the length of the structure below
// the effective bottom of the pit: with H = 10 and an effective depth of 4 it is given 6.
double TDud2Faze::SeepageGradient(double) const {
  return TTLFaze::SeepageGradient(GetKonstrukce().H - Hloubeni->EffectiveDepth());
}

// The diagram's place is a multiple of the drawing size, so it keeps its distance from the wall at
// any scale: for a size of 2 the band runs from x = -6.6 to -5. Its height is the wall's length.
// Without a document the size counts as 1 and the height as 0.
TXYRect TDud2Faze::LeftDiagramRect() const {
  const TDud2Base* base = GetDud2Base();
  const double w = base ? base->DrawingSize() : 1.0, L = base ? base->GetGeometrie().DelkaSteny : 0.0;
  return TXYRect{-3.3 * w, 0.0, -2.5 * w, L};
}

TXYRect TDud2Faze::RightDiagramRect() const {
  const TDud2Base* base = GetDud2Base();
  const double w = base ? base->DrawingSize() : 1.0, L = base ? base->GetGeometrie().DelkaSteny : 0.0;
  return TXYRect{2.6 * w, 0.0, 3.4 * w, L};
}

TXYRect TDud2Faze::HloubeniRect() const {
  const TDud2Base* base = GetDud2Base();
  const double w = base ? base->DrawingSize() : 1.0;
  // Down to the lower edge (h + 1) of the result band.
  const double y = base ? base->GetLabelBox().Y2 : Hloubeni->HloubkaJamy;
  return TXYRect{-1.3 * w, Hloubeni->HloubkaJamy, -0.9 * w, y};
}

// The pointer is dropped first, so the stage no longer refers to the soil when the inherited
// handling runs. The fill stays switched on, and CheckData then reports that it has no soil.
void TDud2Faze::ZeminaDeleted(TQLZemina* Soil) {
  if (Hloubeni->Zemina == Soil) Hloubeni->Zemina = nullptr;
  TTLFaze::ZeminaDeleted(Soil);
  if (TQLBase* base = TQLFaze::GetBase()) base->SetModified(true);
}

// Expands to two statements and so serves only as a whole function body, not after an unbraced if.
// The inherited change is made first, then the results are invalidated, so a listener called by
// the invalidation finds the list already changed.
#define VELT_DUD2_INVALIDATING(Call) \
  Call;                              \
  if (TDud2Base* base = GetDud2Base()) base->InvalidateFromAktFaze();

void TDud2Faze::AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) { VELT_DUD2_INVALIDATING(TTLFaze::AddPritizeni(Index, Item)) }
void TDud2Faze::PritizeniChanged(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::PritizeniChanged(Index)) }
void TDud2Faze::DeletePritizeni(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::DeletePritizeni(Index)) }
void TDud2Faze::AddKotva(std::int32_t& Index, TQLKotva* Item) { VELT_DUD2_INVALIDATING(TTLFaze::AddKotva(Index, Item)) }
void TDud2Faze::KotvaChanged(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::KotvaChanged(Index)) }
void TDud2Faze::DeleteKotva(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::DeleteKotva(Index)) }
void TDud2Faze::RozhraniChanged(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::RozhraniChanged(Index)) }
void TDud2Faze::DeleteRozhrani(std::int32_t Index) { VELT_DUD2_INVALIDATING(TTLFaze::DeleteRozhrani(Index)) }
void TDud2Faze::PrirazeniChanged() { VELT_DUD2_INVALIDATING(TTLFaze::PrirazeniChanged()) }
#undef VELT_DUD2_INVALIDATING

// Written out instead of using the macro because the index from the inherited call has to be
// returned after the invalidation.
std::int32_t TDud2Faze::AddRozhrani(double Depth) {
  const std::int32_t index = TTLFaze::AddRozhrani(Depth);
  if (TDud2Base* base = GetDud2Base()) base->InvalidateFromAktFaze();
  return index;
}

// InvalidateFromAktFaze starts at the active stage, so this stage is made active first; otherwise
// the results would be reset from whichever stage was active before.
void TDud2Faze::ActivateAndInvalidate() {
  TDud2Base* base = GetDud2Base();
  if (!base) return;
  base->AktFaze = this;
  base->InvalidateFromAktFaze();
}

// A support put into a stage also stands in the stages after it. Added to the first of three
// stages, it is cloned into the second, that clone into the third, and the three are linked both
// ways. Earlier stages are not touched, and the returned index is that in this stage's list.
std::int32_t TDud2Faze::AddPodpora(TDud2_Podpora* Support) {
  const std::int32_t index = Podpory->Add(Support);
  TDud2_Podpora* last = Support;
  for (TDud2Faze* next = GetNextDud2(); next; next = next->GetNextDud2()) {
    std::unique_ptr<TVeltObject> cloned = last->Clone(0);
    auto* copy = static_cast<TDud2_Podpora*>(cloned.get());
    // The links are set explicitly, so the clone does not depend on what Clone did with those of
    // its source. Dalsi stays null unless another stage follows.
    copy->Predchozi = last;
    copy->Dalsi = nullptr;
    last->Dalsi = copy;
    // The list takes the clone over from the smart pointer; copy remains usable as a plain pointer
    // for linking the next stage.
    next->Podpory->Add(cloned.release());
    last = copy;
  }
  NotifyChanged();
  if (TQLBase* base = TQLFaze::GetBase()) base->FazeChanged(GetFazeIndex());
  return index;
}

// Index must name an existing support. Its values overwrite those of the copies in later stages,
// so a copy's own differing values are lost; supports reached through Predchozi keep theirs.
void TDud2Faze::PodporaChanged(std::int32_t Index) {
  const TDud2_Podpora* support = Podpory->GetItem(Index);
  for (TDud2_Podpora* copy = support->Dalsi; copy; copy = copy->Dalsi) {
    copy->Hloubka = support->Hloubka;
    copy->Vzdalenost = support->Vzdalenost;
    copy->Deformace = support->Deformace;
    copy->VynucenaDeformace = support->VynucenaDeformace;
  }
  if (TQLBase* base = TQLFaze::GetBase()) base->FazeChanged(GetFazeIndex());
  NotifyChanged();
}

// Removes the support from this stage and its copies from the stages after it. Earlier stages keep
// theirs, so the link leading here is cut first; otherwise it would point at a removed support.
void TDud2Faze::DeletePodpora(std::int32_t Index) {
  TDud2_Podpora* support = Podpory->GetItem(Index);
  if (support->Predchozi) support->Predchozi->Dalsi = nullptr;
  TDud2Faze* stage = this;
  // The stage and the chain advance together, one copy per stage. The next link is read before
  // AtClear, because the item must not be used after it leaves the list. If a linked item is not
  // in the expected stage's list, the walk stops.
  for (TDud2_Podpora* item = support; stage && item; stage = stage->GetNextDud2()) {
    TDud2_Podpora* next = item->Dalsi;
    const std::int32_t at = stage->Podpory->IndexOf(item);
    if (at == -1) break;
    stage->Podpory->AtClear(at);
    item = next;
  }
  if (TQLBase* base = TQLFaze::GetBase()) base->FazeChanged(GetFazeIndex());
  NotifyChanged();
}

// Results are reset from the document's active stage, not necessarily from this one.
void TDud2Faze::NotifyChanged() {
  TDud2Base* base = GetDud2Base();
  if (!base) return;
  base->SetModified(true);
  base->InvalidateFromAktFaze();
}

// For changes that affect only the drawing: the document becomes modified, but the calculated
// results stay valid.
void TDud2Faze::NotifyDrawingChanged() {
  if (TDud2Base* base = GetDud2Base()) base->SetModified(true);
}

// Needs a document whose data pass CheckData; otherwise no detailed text is made here, and the
// later two steps skip a missing one.
void TDud2Faze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  TDud2Base* base = GetDud2Base();
  if (!base) return;
  std::string text;
  base->CheckData(text);
  if (!text.empty()) return;
  Vypocet->PodrobneVystup = velt::report::NewMemVystup();
  // Text 44 heads a stage that has not been calculated and text 45 one in any other state;
  // WriteResults is called in both cases.
  Vypocet->PodrobneVystup->SetTitle(OutText(Vypocet->Stav == TDud2_Vypocet::kNespocteno ? 44 : 45).c_str());
  Vypocet->PodrobneVystup->SetKind(35);
  WriteResults(nullptr, Vypocet->PodrobneVystup.Get());
  VnitrStab->PodrobneVystup = velt::report::NewMemVystup();
  VnitrStab->PodrobneVystup->SetTitle(OutText(46).c_str());
  VnitrStab->PodrobneVystup->SetKind(36);
  // The print checks every stage, those no mode showed too; the report is all it keeps.
  const TKeptInternalStability kept(*this);
  ComputeInternalStability(nullptr, VnitrStab->PodrobneVystup.Get());
}

// Second step: the stored styles are applied to the detailed texts made by PrepareOutput, wherever
// both exist.
void TDud2Faze::PrepareOutput2() {
  TTLFaze::PrepareOutput2();
  if (Vypocet->Podrobne && Vypocet->PodrobneVystup) Vypocet->Podrobne->Apply(Vypocet->PodrobneVystup.Get());
  if (VnitrStab->Podrobne && VnitrStab->PodrobneVystup) VnitrStab->Podrobne->Apply(VnitrStab->PodrobneVystup.Get());
}

// Last step: the styles are taken back from the texts before the texts are released. In the
// reverse order there would be nothing left to take them from.
void TDud2Faze::FinishOutput() {
  TTLFaze::FinishOutput();
  if (Vypocet->Podrobne && Vypocet->PodrobneVystup) Vypocet->Podrobne->Take(Vypocet->PodrobneVystup.Get());
  if (VnitrStab->Podrobne && VnitrStab->PodrobneVystup) VnitrStab->Podrobne->Take(VnitrStab->PodrobneVystup.Get());
  Vypocet->PodrobneVystup = nullptr;
  VnitrStab->PodrobneVystup = nullptr;
}

velt::com::HRESULT TDud2Faze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

// The count is fixed and must agree with the cases 0 to 9 in GetItem. A part with nothing to show
// is not left out of the count but returned as null.
velt::com::HRESULT TDud2Faze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 10;
  return velt::com::S_OK;
}

// The item is set to null before the switch, so an empty surcharge, anchor or support list yields
// null with a successful result. Cases 7 and 8 hand out the memory texts that exist from
// PrepareOutput until FinishOutput.
velt::com::HRESULT TDud2Faze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(Hloubeni.get()); break;
      case 1: *Item = velt::ReportNodeOf(&GetRiruz()); break;
      case 2: *Item = velt::ReportNodeOf(&GetVoda()); break;
      case 3:
        if (GetPritizeni().GetCount() > 0) *Item = velt::ReportNodeOf(&GetPritizeni());
        break;
      case 4:
        if (GetKotvy().GetCount() > 0) *Item = velt::ReportNodeOf(&GetKotvy());
        break;
      case 5:
        if (Podpory->GetCount() > 0) *Item = velt::ReportNodeOf(Podpory.get());
        break;
      case 6: *Item = velt::ReportNodeOf(ModulKh.get()); break;
      case 7: *Item = velt::ReportNodeOf(Vypocet->PodrobneVystup.Get()); break;
      case 8:
        if (GetKotvy().GetCount() > 0) *Item = velt::ReportNodeOf(VnitrStab->PodrobneVystup.Get());
        break;
      case 9: *Item = velt::ReportNodeOf(GetStabTask(0)); break;
      default: velt::RaiseInternalError("Dud2_Base", 1, "taková část fáze neexistuje");
    }
  });
}

velt::com::HRESULT TDud2Faze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1) + std::to_string(GetFazeIndex()); });
}

velt::com::HRESULT TDud2Faze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const TQLBase* base = TQLFaze::GetBase();
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2) + std::to_string(GetFazeIndex()) + OutText(3),
                                         base ? base->JobName : std::string()));
    Doc->WriteLine("");
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2FazeList, TTLFazeList)

void TDud2FazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TDud2FazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// Ownership passes to the caller through release. An absent stage is an error here, so no null
// entry gets into the list and the loops over stages need not test for one.
TVeltObject* TDud2FazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TDud2Faze> stage = velt::ReadObjectAs<TDud2Faze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDud2Base, TTLBase)

TDud2Base::TDud2Base() : TTLBase(std::make_unique<TDud2FazeList>()), Geometrie(std::make_unique<TDud2_Geometrie>()) {
  (void)registered;
  // The document never starts without a stage. It is added and made active before Clear, because
  // Clear walks the stages and the invalidation it leads to looks for the active one.
  auto* stage = new TDud2Faze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  GetMaterial().ProgramKind = GetProgramKind();
  GetNastaveni().ProgramKind = GetProgramKind();
  Clear();
  SetSoilReportColumns();
  stage->GetPritizeni().Druhy = 0xB87E;
  stage->GetKotvy().Druhy = 0x3F4;
}

TDud2Base::~TDud2Base() = default;

// Reads the inherited data with the stages, then the wall, then the support links. The checks
// between them need the wall's length, so they cannot be made while a stage is being read.
void TDud2Base::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TDud2_Geometrie> wall = velt::ReadObjectAs<TDud2_Geometrie>(Stream, Context);
  if (!wall) throw EReadError("Chyba čtení: dokument pažení neobsahuje žádnou stěnu");
  Geometrie = std::move(wall);
  TDud2FazeList& stages = GetDud2FazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2Faze& stage = *stages.GetDud2Faze(s);
    // Loaded would quietly turn an index outside the soil list into no soil; here it is reported
    // as a read error instead.
    if (stage.ZeminaRef != -1 && !GetZeminy().ItemOrNil(stage.ZeminaRef))
      throw EReadError("Chyba čtení: index zeminy zásypu mimo rozsah");
    // The pit's entries, the supports' depths and the Kh courses are bounded by the wall, read
    // only after the stages.
    const double L = Geometrie->DelkaSteny;
    const TDud2_Hloubeni& pit = stage.GetHloubeni();
    // The limits depend on each other: the pit's depth is bounded by the wall and the layer's
    // thickness by the pit's depth just checked.
    velt::RequireInRange({{pit.HloubkaJamy, TDud2_Hloubeni::HloubkaJamyRange(L), "Hloubka stavební jámy"},
                          {pit.MocnostVrstvy, TDud2_Hloubeni::MocnostVrstvyRange(pit.HloubkaJamy), "Mocnost vrstvy"}});
    for (std::int32_t i = stage.Podpory->GetBaseIndex(); i <= stage.Podpory->GetLastIndex(); ++i) {
      TDud2_Podpora* support = stage.Podpory->GetItem(i);
      velt::RequireInRange({{support->Hloubka, TDud2_Podpora::HloubkaRange(L), "Hloubka podpory"}});
      // Links are cleared before the version test below, so supports from a document of version 0,
      // which has no link data, end up unlinked.
      support->Predchozi = nullptr;
      support->Dalsi = nullptr;
    }
    // A course runs from the wall's top to its toe, as every edit of the wall leaves it.
    TDud2_ModulKh& kh = stage.GetModulKh();
    for (TQLRadaBodu* row : kh.Rows()) {
      // The range is checked on the course as read, before FitRow cuts it to the wall; afterwards
      // a point beyond the wall could no longer be noticed.
      kh.RequireCourseInRange(*row, L);
      FitRow(*row, L);
    }
    // An analysed stage's deflection and the offsets it carries over lie on the nodes of its wall,
    // from the top to the toe: the next stage's analysis takes them at each of its own nodes.
    const TDud2_Vypocet& results = stage.GetVypocet();
    if (results.Stav == TDud2_Vypocet::kSpocteno)
      for (const TQLRadaBodu* row : {results.VysledkyMKP->Deformace.get(), results.PosunZa.get()})
        RequireRowAlongTheWall(*row, L);
  }
  if (version < 1) return;
  // The links as indexes into the neighbouring stages' lists; both ends must agree, so that a
  // damaged file cannot chain two supports to one copy.
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2Faze& stage = *stages.GetDud2Faze(s);
    TDud2Faze* prev = s > stages.GetBaseIndex() ? stages.GetDud2Faze(s - 1) : nullptr;
    TDud2Faze* next = s < stages.GetLastIndex() ? stages.GetDud2Faze(s + 1) : nullptr;
    for (std::int32_t i = stage.Podpory->GetBaseIndex(); i <= stage.Podpory->GetLastIndex(); ++i) {
      TDud2_Podpora* support = stage.Podpory->GetItem(i);
      // Store writes the previous index before the next one. The two declarators are evaluated
      // from left to right, so this order must not be changed.
      const std::int32_t p = ReadInteger(Stream), n = ReadInteger(Stream);
      // An index of -1 means no link. Another index must lie in the neighbouring stage's list, so
      // a link to the stage before the first or after the last is refused.
      auto resolve = [](TDud2Faze* Other, std::int32_t Index) -> TDud2_Podpora* {
        if (Index == -1) return nullptr;
        if (!Other || Index < Other->Podpory->GetBaseIndex() || Index > Other->Podpory->GetLastIndex())
          throw EReadError("Chyba čtení: odkaz podpory mimo rozsah");
        return Other->Podpory->GetItem(Index);
      };
      support->Predchozi = resolve(prev, p);
      support->Dalsi = resolve(next, n);
    }
  }
  // Runs only after all links are resolved, since it compares both ends. If supports a and b both
  // name c as next and c names b as previous, a loses its link while b and c keep theirs. A pair
  // that agrees is never broken, so one pass is enough.
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2_PodporyList& list = *stages.GetDud2Faze(s)->Podpory;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
      TDud2_Podpora* support = list.GetItem(i);
      if (support->Dalsi && support->Dalsi->Predchozi != support) support->Dalsi = nullptr;
      if (support->Predchozi && support->Predchozi->Dalsi != support) support->Predchozi = nullptr;
    }
  }
}

void TDud2Base::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
  TDud2FazeList& stages = GetDud2FazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const TDud2Faze& stage = *stages.GetDud2Faze(s);
    const TDud2Faze* prev = s > stages.GetBaseIndex() ? stages.GetDud2Faze(s - 1) : nullptr;
    const TDud2Faze* next = s < stages.GetLastIndex() ? stages.GetDud2Faze(s + 1) : nullptr;
    for (std::int32_t i = stage.Podpory->GetBaseIndex(); i <= stage.Podpory->GetLastIndex(); ++i) {
      const TDud2_Podpora* support = stage.Podpory->GetItem(i);
      // Pointers become positions in the neighbouring list. The first stage writes -1 for the
      // previous link and the last stage -1 for the next.
      WriteInteger(Stream, prev && support->Predchozi ? prev->Podpory->IndexOf(support->Predchozi) : -1);
      WriteInteger(Stream, next && support->Dalsi ? next->Podpory->IndexOf(support->Dalsi) : -1);
    }
  }
}

// Called again after loading and after a profile has been taken over, so the document's own choice
// holds whatever those steps brought along.
void TDud2Base::SetSoilReportColumns() { GetZeminy().ParamSet.Assign(0xFA6DD9Fu, 0); }

void TDud2Base::Loaded() {
  TTLBase::Loaded();
  SetSoilReportColumns();
  // Only the low 16 bits of the country value are compared; its upper bits have no influence here.
  if ((velt::GetAppCountry() & 0xFFFF) == 2852) return;
  // Outside that country the back-pressing coefficient is always 1 and Kh always given.
  if (GetNastaveni().Wp != 1.0) {
    GetNastaveni().Wp = 1.0;
    DataChanged();
  }
  if (TDud2Faze* stage = GetAktDud2Faze(); stage && !stage->GetModulKh().Zadat) {
    stage->GetModulKh().Zadat = true;
    stage->NotifyChanged();
  }
}

// Leaves one default section in the wall, so it is not empty, and two points in each of the four
// courses. The courses are given up to depth 5 regardless of the wall; InvalidateResults then fits
// them to its real length.
void TDud2Base::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  Geometrie->Clear();
  Geometrie->Add(new TDud2_GeometrieUsek);
  TDud2FazeList& stages = GetDud2FazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2_ModulKh& kh = stages.GetDud2Faze(s)->GetModulKh();
    for (TQLRadaBodu* row : {kh.KhPred.get(), kh.KhZa.get(), kh.KhPocitanyPred.get(), kh.KhPocitanyZa.get()}) {
      row->Clear();
      const TBodRady a = MakeBodRady(true, 0.0, 0.0), b = MakeBodRady(false, 5.0, 10.0);
      row->Add(&a);
      row->Add(&b);
    }
  }
  InvalidateResults();
  // Comes last so that the document counts as unmodified even if one of the steps above marked it
  // as changed.
  SetModified(false);
}

// Like the soil methods below, does the inherited work first and then resets the results from the
// active stage on.
void TDud2Base::DataChanged() {
  TTLBase::DataChanged();
  InvalidateFromAktFaze();
}

void TDud2Base::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TTLBase::SetZemina(Index, Soil);
  InvalidateFromAktFaze();
}

void TDud2Base::ZeminaChanged(std::int32_t Index) {
  TTLBase::ZeminaChanged(Index);
  InvalidateFromAktFaze();
}

void TDud2Base::DeleteZemina(std::int32_t Index) {
  TTLBase::DeleteZemina(Index);
  InvalidateFromAktFaze();
}

void TDud2Base::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
}

// To be called after a change of the wall. The corners are recalculated before the length is read,
// because the stages' outlines, courses and pits are all fitted to that length.
void TDud2Base::InvalidateResults() {
  Geometrie->CalcRohy();
  const double L = Geometrie->DelkaSteny;
  TDud2FazeList& stages = GetDud2FazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2Faze& stage = *stages.GetDud2Faze(s);
    // The structure's face is a vertical line at x = 0 from the top at depth 0 down to L.
    TXYPtList face;
    face.Add(TXYPt{0.0, 0.0});
    face.Add(TXYPt{0.0, L});
    stage.GetKonstrukce().SetRub(face);
    stage.GetKonstrukce().SetKind(2);
    TDud2_ModulKh& kh = stage.GetModulKh();
    for (TQLRadaBodu* row : {kh.KhPred.get(), kh.KhZa.get(), kh.KhPocitanyPred.get(), kh.KhPocitanyZa.get()})
      if (L > 0) FitRow(*row, L);
    stage.GetHloubeni().FitToWall(L);
  }
  InvalidateFromAktFaze();
  StructureChanged();
}

// Stages build on the ones before them, so a change affects the active stage and those after it.
// With four stages and the second active, stages 2 to 4 are reset and stage 1 keeps its results.
// Without an active stage, all are reset. Only the state is changed; the result data stay in
// place.
void TDud2Base::InvalidateFromAktFaze() {
  TDud2FazeList& stages = GetDud2FazeList();
  TDud2Faze* active = GetAktDud2Faze();
  bool from = false;
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TDud2Faze* stage = stages.GetDud2Faze(s);
    if (stage == active || !active) from = true;
    if (from) stage->GetVypocet().Stav = TDud2_Vypocet::kNespocteno;
  }
  if (OnStagesInvalidated) OnStagesInvalidated();
}

// Unlike InvalidateFromAktFaze, resets every stage whichever is active, and does so without
// marking the document as modified.
void TDud2Base::ForgetResults() {
  TDud2FazeList& stages = GetDud2FazeList();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s)
    stages.GetDud2Faze(s)->GetVypocet().Stav = TDud2_Vypocet::kNespocteno;
  if (OnStagesInvalidated) OnStagesInvalidated();
}

// The new stage is a copy of the last one, so the list must not be empty; the constructor and
// DeleteLastFaze keep at least one stage in it. AktFaze is not moved: choosing the new stage is
// left to the caller.
TDud2Faze* TDud2Base::AddFaze() {
  TDud2FazeList& stages = GetDud2FazeList();
  TDud2Faze* last = stages.GetDud2Faze(stages.GetLastIndex());
  std::unique_ptr<TVeltObject> copy = last->Clone(0);
  auto* stage = static_cast<TDud2Faze*>(copy.release());
  stages.Add(stage);
  SetModified(true);
  LinkItems<TQLKotva>(last->GetKotvy(), stage->GetKotvy());
  LinkItems<TQLPritizeni>(last->GetPritizeni(), stage->GetPritizeni());
  // The same pairing by position as in LinkItems, written out because supports name their links
  // Predchozi and Dalsi rather than Prev and Next.
  const std::int32_t n = std::min(last->Podpory->GetCount(), stage->Podpory->GetCount());
  for (std::int32_t i = 0; i < n; ++i) {
    TDud2_Podpora* a = last->Podpory->GetItem(last->Podpory->GetBaseIndex() + i);
    TDud2_Podpora* b = stage->Podpory->GetItem(stage->Podpory->GetBaseIndex() + i);
    a->Dalsi = b;
    b->Predchozi = a;
  }
  // The Dopnuti flag of the anchors and the VynucenaDeformace flag of the supports are not
  // inherited from the preceding stage; they start switched off in the copy only.
  for (std::int32_t i = stage->GetKotvy().GetBaseIndex(); i <= stage->GetKotvy().GetLastIndex(); ++i)
    static_cast<TQLKotva*>(stage->GetKotvy().GetItem(i))->Dopnuti = false;
  for (std::int32_t i = stage->Podpory->GetBaseIndex(); i <= stage->Podpory->GetLastIndex(); ++i)
    stage->Podpory->GetItem(i)->VynucenaDeformace = false;
  return stage;
}

// Does nothing when only one stage is left. Otherwise the anchors, surcharges and supports of the
// stage before are unlinked from their copies in both directions first, since their forward links
// would point into the removed stage.
void TDud2Base::DeleteLastFaze() {
  TDud2FazeList& stages = GetDud2FazeList();
  if (stages.GetCount() < 2) return;
  TDud2Faze* before = stages.GetDud2Faze(stages.GetLastIndex() - 1);
  for (std::int32_t i = before->GetKotvy().GetBaseIndex(); i <= before->GetKotvy().GetLastIndex(); ++i) {
    auto* a = static_cast<TQLKotva*>(before->GetKotvy().GetItem(i));
    if (a->Next) a->Next->Prev = nullptr;
    a->Next = nullptr;
  }
  for (std::int32_t i = before->GetPritizeni().GetBaseIndex(); i <= before->GetPritizeni().GetLastIndex(); ++i) {
    auto* a = static_cast<TQLPritizeni*>(before->GetPritizeni().GetItem(i));
    if (a->Next) a->Next->Prev = nullptr;
    a->Next = nullptr;
  }
  for (std::int32_t i = before->Podpory->GetBaseIndex(); i <= before->Podpory->GetLastIndex(); ++i) {
    TDud2_Podpora* a = before->Podpory->GetItem(i);
    if (a->Dalsi) a->Dalsi->Predchozi = nullptr;
    a->Dalsi = nullptr;
  }
  TDud2Faze* last = stages.GetDud2Faze(stages.GetLastIndex());
  // The active stage is moved back before the removal, so AktFaze does not refer to a stage that
  // is gone.
  if (AktFaze == last) AktFaze = before;
  stages.AtClear(stages.GetLastIndex());
  SetModified(true);
}

velt::com::HRESULT TDud2Base::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

// Five fixed places come before the stages, so a document with three stages reports 8. GetItem
// uses the same offset.
velt::com::HRESULT TDud2Base::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = GetFazeList().GetCount() + 5;
  return velt::com::S_OK;
}

velt::com::HRESULT TDud2Base::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TDud2FazeList& stages = GetDud2FazeList();
    switch (Index) {
      case 0:
        if (stages.GetCount() > 0)
          *Item = velt::ReportNodeOf(&stages.GetDud2Faze(stages.GetBaseIndex())->GetRozhrani());
        return;
      case 1: *Item = velt::ReportNodeOf(&GetZeminy()); return;
      // This place is kept in the numbering but holds nothing, so the indexes after it do not
      // shift.
      case 2: return;
      case 3: *Item = velt::ReportNodeOf(Geometrie.get()); return;
      case 4: *Item = velt::ReportNodeOf(&GetNastaveni()); return;
      default: break;
    }
    // Index 5 is the first stage and index 6 the second. The test for Index below 5 catches
    // negative values, which the switch lets through.
    const std::int32_t s = stages.GetBaseIndex() + Index - 5;
    if (Index < 5 || s > stages.GetLastIndex()) return;
    TDud2Faze* stage = stages.GetDud2Faze(s);
    // A stage that has not been calculated yields null, except the active one, which is always
    // offered.
    if (stage->GetVypocet().Stav != TDud2_Vypocet::kSpocteno && stage != AktFaze) return;
    *Item = velt::ReportNodeOf(stage);
  });
}

velt::com::HRESULT TDud2Base::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(47); });
}

velt::com::HRESULT TDud2Base::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    // The heading joins text 48 with the job's name; a blank line and the project's data follow.
    WriteOutputTitle(Doc, velt::JobTitle(OutText(48), JobName));
    Doc->WriteLine("");
    WriteProjectInfo(Doc);
  });
}
