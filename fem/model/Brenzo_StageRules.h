#pragma once
// How an edit of a beam or a contact reaches the construction stages. The item exists once as
// entered (its geometry item in the first stage's geometry list, with linked copies in the later
// stages) and as the stage items the topology correction made of it (each stage's stage list,
// one row per piece, the same row in every stage, linked from stage to stage). A stage may change
// a stage item's parameters and marks it so; later stages inherit them until they change them
// themselves. These rules decide when the user must be asked before a change overwrites a later
// stage's own change, and carry the change down afterwards, forced (every later copy, their marks
// dropped) or unforced (up to the first copy with its own mark). No window: the question comes
// as a callback answering a `TTransferChoice`.

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageItems.h"

#include <cstdint>
#include <functional>
#include <vector>

// What a point support hands on besides its placement (also the parameters of a line support).
void CopySupportValues(TBrenzoPodepreni& To, const TBrenzoPodepreni& From);

namespace velt::fem {

// What one kind of stage item needs of the stage lists: the lists, the mark, the stage's
// operations that hand it on, and how a stage item takes the values of its geometry item.
// A kind that uses these rules specialises it.
template <class Item>
struct TStageItemKind;

// A beam's parameters without its geometry, as its stage pieces take them from the beam entered;
// the end conditions and the side contacts follow the piece's own topology afterwards.
void CopyBeamParameters(TBrenzo_DediraPrvek& To, const TBrenzo_DediraPrvek& From);

template <>
struct TStageItemKind<TBrenzo_DediraPrvek> {
  using List = TBrenzo_DediraPrvekList;
  static constexpr std::int32_t kMeshItems = TBrenzoBase::kMeshItemsBeams;
  static List* Geometry(const TBrenzoFaze& F) { return F.Dediray.get(); }
  static List* Stage(const TBrenzoFaze& F) { return F.DediraySit.get(); }
  static bool Marked(const TBrenzo_DediraPrvek& I) { return I.Zmena; }
  static void Mark(TBrenzo_DediraPrvek& I, bool V) { I.Zmena = V; }
  static void GeometryChanged(TBrenzoFaze& F, std::int32_t Index) { F.DediraChanged(Index); }
  static void StageChanged(TBrenzoFaze& F, std::int32_t Index, bool All) { F.DediraSitChanged(Index, All); }
  static void SetActive(TBrenzoFaze& F, TBrenzo_DediraPrvek& I, bool V, bool Force) { F.SetDediraActive(&I, V, Force); }
  static bool Active(const TBrenzo_DediraPrvek& I) { return I.Aktivni; }
  static void TakeGeometryValues(const TBrenzo_DediraPrvek& Geometry, TBrenzo_DediraPrvek& StageItem);
  // Stage item I (row Row) was made of geometry row Geometry.
  static bool Derives(const TBrenzo_DediraPrvek& I, std::int32_t, std::int32_t Geometry) {
    return I.IndexParent == Geometry;
  }
};

template <>
struct TStageItemKind<TBrenzo_Kontakt> {
  using List = TBrenzo_KontaktList;
  static constexpr std::int32_t kMeshItems = TBrenzoBase::kMeshItemsContacts;
  static List* Geometry(const TBrenzoFaze& F) { return F.Kontakty.get(); }
  static List* Stage(const TBrenzoFaze& F) { return F.KontaktySit.get(); }
  static bool Marked(const TBrenzo_Kontakt& I) { return I.Zmena; }
  static void Mark(TBrenzo_Kontakt& I, bool V) { I.Zmena = V; }
  static void GeometryChanged(TBrenzoFaze& F, std::int32_t Index) { F.KontaktChanged(Index); }
  static void StageChanged(TBrenzoFaze& F, std::int32_t Index, bool All) { F.KontaktSitChanged(Index, All); }
  static void SetActive(TBrenzoFaze& F, TBrenzo_Kontakt& I, bool V, bool Force) { F.SetKontaktActive(&I, V, Force); }
  static bool Active(const TBrenzo_Kontakt& I) { return I.Aktivni; }
  // The values only: the stage contact keeps its activity.
  static void TakeGeometryValues(const TBrenzo_Kontakt& Geometry, TBrenzo_Kontakt& StageItem) {
    CopyContactParameters(Geometry, StageItem);
  }
  static bool Derives(const TBrenzo_Kontakt& I, std::int32_t, std::int32_t Geometry) { return I.IndexParent == Geometry; }
};

// A line support is entered in the first stage and split along the mesh into the stage pieces,
// whose parameters (and their mark) each stage may change.
template <>
struct TStageItemKind<TBrenzoPodepreniLinie> {
  using List = TBrenzoPodepreniLinieList;
  static constexpr std::int32_t kMeshItems = TBrenzoBase::kMeshItemsLineSupports;
  static List* Geometry(const TBrenzoFaze& F) { return F.PodepreniLinie.get(); }
  static List* Stage(const TBrenzoFaze& F) { return F.PodepreniLinieSit.get(); }
  static bool Marked(const TBrenzoPodepreniLinie& I) { return I.Parametry && I.Parametry->Zmena; }
  static void Mark(TBrenzoPodepreniLinie& I, bool V) {
    if (I.Parametry) I.Parametry->Zmena = V;
  }
  static void GeometryChanged(TBrenzoFaze& F, std::int32_t Index) { F.PodepreniLinieChanged(Index); }
  static void StageChanged(TBrenzoFaze& F, std::int32_t Index, bool All) { F.PodepreniLinieSitChanged(Index, All); }
  static void SetActive(TBrenzoFaze& F, TBrenzoPodepreniLinie& I, bool V, bool Force) {
    F.SetPodepreniLinieActive(&I, V, Force);
  }
  static bool Active(const TBrenzoPodepreniLinie& I) { return I.Parametry && I.Parametry->Aktivni; }
  // The parameters only: the piece keeps its activity.
  static void TakeGeometryValues(const TBrenzoPodepreniLinie& Geometry, TBrenzoPodepreniLinie& StageItem) {
    if (Geometry.Parametry && StageItem.Parametry) CopySupportValues(*StageItem.Parametry, *Geometry.Parametry);
  }
  static bool Derives(const TBrenzoPodepreniLinie& I, std::int32_t, std::int32_t Geometry) {
    return I.IndexParent == Geometry;
  }
};

// A point support has no pieces: each stage holds its copy at the same row, which is its own
// stage item.
template <>
struct TStageItemKind<TBrenzoPodepreni> {
  using List = TBrenzoPodepreniList;
  static constexpr std::int32_t kMeshItems = 0;
  static List* Geometry(const TBrenzoFaze& F) { return F.Podepreni.get(); }
  static List* Stage(const TBrenzoFaze& F) { return F.Podepreni.get(); }
  static bool Marked(const TBrenzoPodepreni& I) { return I.Zmena; }
  static void Mark(TBrenzoPodepreni& I, bool V) { I.Zmena = V; }
  static void GeometryChanged(TBrenzoFaze& F, std::int32_t Index) { F.PodepreniChanged(Index, false); }
  static void StageChanged(TBrenzoFaze& F, std::int32_t Index, bool All) { F.PodepreniChanged(Index, All); }
  static void SetActive(TBrenzoFaze& F, TBrenzoPodepreni& I, bool V, bool Force) { F.SetPodepreniActive(&I, V, Force); }
  static bool Active(const TBrenzoPodepreni& I) { return I.Aktivni; }
  static void TakeGeometryValues(const TBrenzoPodepreni& Geometry, TBrenzoPodepreni& StageItem) {
    CopySupportValues(StageItem, Geometry);
  }
  static bool Derives(const TBrenzoPodepreni&, std::int32_t Row, std::int32_t Geometry) { return Row == Geometry; }
};

// Whether stage items derived from some geometry items carry their own change.
struct TStageMarks {
  // Some stage holds a marked derived item: the user is asked before it is overwritten.
  bool Any = false;
  // The walk stopped at the first stage because every derived item there is marked (also when
  // there is none): the edit stays in the geometry.
  bool FirstStageAllMarked = false;
};

// Walks the stages from the first, counting the stage items derived from GeometryRows and the
// marked ones among them: the first stage all marked stops the walk (Any false); any stage with
// one marked stops it with Any true.
template <class Item>
TStageMarks StageMarks(const TBrenzoBase& Doc, const std::vector<std::int32_t>& GeometryRows) {
  using Kind = TStageItemKind<Item>;
  TStageMarks r;
  const TBrenzoFazeList& stages = Doc.GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const auto* list = Kind::Stage(*stages.GetItem(s));
    std::int32_t derived = 0, marked = 0;
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
      const Item& item = *list->GetItem(i);
      bool mine = false;
      for (std::int32_t g : GeometryRows) mine = mine || Kind::Derives(item, i, g);
      if (!mine) continue;
      ++derived;
      if (Kind::Marked(item)) ++marked;
    }
    if (s == stages.GetBaseIndex() && marked == derived) {
      r.FirstStageAllMarked = true;
      return r;
    }
    if (marked > 0) {
      r.Any = true;
      return r;
    }
  }
  return r;
}

// Whether a stage after Stage holds its own change on the stage item of one of Rows.
template <class Item>
bool LaterStagesMarked(const TBrenzoBase& Doc, const TBrenzoFaze& Stage, const std::vector<std::int32_t>& Rows) {
  using Kind = TStageItemKind<Item>;
  const TBrenzoFazeList& stages = Doc.GetStages();
  for (std::int32_t s = Stage.GetIndex() + 1; s <= stages.GetLastIndex(); ++s) {
    const auto* list = Kind::Stage(*stages.GetItem(s));
    for (std::int32_t r : Rows)
      if (list->ValidIndex(r) && Kind::Marked(*list->GetItem(r))) return true;
  }
  return false;
}

// The stages after Stage lose their own change on the stage item of Row.
template <class Item>
void ClearLaterMarks(const TBrenzoBase& Doc, const TBrenzoFaze& Stage, std::int32_t Row) {
  using Kind = TStageItemKind<Item>;
  const TBrenzoFazeList& stages = Doc.GetStages();
  for (std::int32_t s = Stage.GetIndex() + 1; s <= stages.GetLastIndex(); ++s) {
    auto* list = Kind::Stage(*stages.GetItem(s));
    if (list->ValidIndex(Row)) Kind::Mark(*list->GetItem(Row), false);
  }
}

// Writes a topology edit into the geometry items of Rows (Store), hands each to its geometry
// copies and, with Propagate, into its stage items: with AllStages every stage's stage items
// take it, their marks dropped, and hand it through all their copies; otherwise only the first
// stage's unmarked stage items take it, and the copies up to the first marked one. With
// PlacementChanged the mesh goes first (and with it the stage items).
template <class Item>
void ApplyToGeometry(TBrenzoBase& Doc, const std::vector<std::int32_t>& Rows, bool AllStages, bool Propagate,
                     bool PlacementChanged, const std::function<void(Item&)>& Store) {
  using Kind = TStageItemKind<Item>;
  const TBrenzoFazeList& stages = Doc.GetStages();
  TBrenzoFaze& first = *stages.GetItem(stages.GetBaseIndex());
  if (PlacementChanged) Doc.TopologyChanged(Kind::kMeshItems, false);
  for (std::int32_t row : Rows) {
    Item& geometry = *Kind::Geometry(first)->GetItem(row);
    Store(geometry);
    if (AllStages) Kind::Mark(geometry, false);
    Kind::GeometryChanged(first, row);
    if (!Propagate) continue;
    const std::int32_t last = AllStages ? stages.GetLastIndex() : stages.GetBaseIndex();
    for (std::int32_t s = stages.GetBaseIndex(); s <= last; ++s) {
      TBrenzoFaze& stage = *stages.GetItem(s);
      auto* list = Kind::Stage(stage);
      for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
        Item& item = *list->GetItem(i);
        if (!Kind::Derives(item, i, row)) continue;
        if (AllStages)
          Kind::Mark(item, false);
        else if (Kind::Marked(item))
          continue;
        // The mark is the stage's own: taking the values does not change it.
        const bool mark = Kind::Marked(item);
        Kind::TakeGeometryValues(geometry, item);
        Kind::Mark(item, mark);
        Kind::StageChanged(stage, i, AllStages);
      }
    }
  }
}

// A topology edit of the geometry Rows: decides from the stage marks whether the user is asked
// (Ask, with the note that the marks go) and hands the edit down. A changed placement goes to
// every stage without a question. When the first stage's derived items are all marked, the edit
// stays in the geometry, the geometry marks dropped when DropMarksInGeometry. False when the
// user cancelled (nothing changed).
template <class Item>
bool HandDownGeometryEdit(TBrenzoBase& Doc, const std::vector<std::int32_t>& Rows, bool PlacementChanged,
                          bool DropMarksInGeometry, const std::function<TTransferChoice()>& Ask,
                          const std::function<void(Item&)>& Store) {
  const TStageMarks marks = PlacementChanged ? TStageMarks{true, false} : StageMarks<Item>(Doc, Rows);
  if (marks.Any) {
    bool all = true;
    if (!PlacementChanged) {
      const TTransferChoice choice = Ask ? Ask() : TTransferChoice::Unchanged;
      if (choice == TTransferChoice::Cancel) return false;
      all = choice == TTransferChoice::All;
    }
    ApplyToGeometry<Item>(Doc, Rows, all, true, PlacementChanged, Store);
  } else if (marks.FirstStageAllMarked) {
    ApplyToGeometry<Item>(Doc, Rows, DropMarksInGeometry, false, PlacementChanged, Store);
  } else {
    ApplyToGeometry<Item>(Doc, Rows, true, true, PlacementChanged, Store);
  }
  return true;
}

// A stage-input edit of the stage items Rows of Stage. When StoreValues and a later stage holds
// its own change on one of them, the user is asked (Cancel: false, nothing changed); the answer
// forces the hand-down (All: every later copy, their marks dropped) or not (up to the first copy
// with its own mark). Each row then takes the activity Active, carried into the later copies of
// equal activity (every copy when forced), and with StoreValues the values (Store), its own mark
// when MarkOwn, and the hand-down. CarriedInto, when given, receives the numbers of the later
// stages whose activity of one of the rows changed with it, in order, each once: the user is told
// that the edit did not stay in this stage.
template <class Item>
bool HandDownStageEdit(TBrenzoBase& Doc, TBrenzoFaze& Stage, const std::vector<std::int32_t>& Rows, bool Active,
                       bool StoreValues, bool MarkOwn, const std::function<TTransferChoice()>& Ask,
                       const std::function<void(Item&)>& Store, std::vector<std::int32_t>* CarriedInto = nullptr) {
  using Kind = TStageItemKind<Item>;
  bool force = false;
  if (StoreValues && LaterStagesMarked<Item>(Doc, Stage, Rows)) {
    const TTransferChoice choice = Ask ? Ask() : TTransferChoice::Unchanged;
    if (choice == TTransferChoice::Cancel) return false;
    force = choice == TTransferChoice::All;
  }
  auto* list = Kind::Stage(Stage);
  std::vector<bool> carried;
  for (std::int32_t row : Rows) {
    Item& item = *list->GetItem(row);
    // The copies stand one a stage from the next stage on.
    std::vector<bool> before;
    for (const Item* c = item.Dalsi; c && c != &item; c = c->Dalsi) before.push_back(Kind::Active(*c));
    Kind::SetActive(Stage, item, Active, force);
    std::size_t k = 0;
    for (const Item* c = item.Dalsi; c && c != &item && k < before.size(); c = c->Dalsi, ++k)
      if (Kind::Active(*c) != before[k]) {
        if (carried.size() <= k) carried.resize(k + 1, false);
        carried[k] = true;
      }
    if (!StoreValues) continue;
    Store(item);
    if (force) ClearLaterMarks<Item>(Doc, Stage, row);
    if (MarkOwn) Kind::Mark(item, true);
    Kind::StageChanged(Stage, row, force);
  }
  if (CarriedInto) {
    CarriedInto->clear();
    for (std::size_t k = 0; k < carried.size(); ++k)
      if (carried[k]) CarriedInto->push_back(Stage.GetIndex() + 1 + static_cast<std::int32_t>(k));
  }
  return true;
}

}  // namespace velt::fem
