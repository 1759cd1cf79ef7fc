// Stage items across stages. An item entered in a stage lives on as a linked copy in every later
// stage (`Dalsi` forward, `Predchozi` back), so that later stages start from the state of the
// earlier ones; an edit travels down the copies that have not been changed in their own stage,
// and a deletion removes the item from its stage on while earlier stages keep theirs.

#include "Brenzo_StageItems.h"

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageRules.h"
#include "KVMessage.h"
#include "QL_Voda_2D.h"
#include "QL_Zeminy.h"
#include "RtlMathErrors.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace velt::fem {

namespace {
// The handler lives in a function-local static, so it is built on the first call, whatever the
// order in which static objects start up. The returned reference lets the setter and AskTransfer
// share the same object.
TTransferQuestion& TransferHandler() {
  static TTransferQuestion handler;
  return handler;
}
}  // namespace

// Replaces the previous handler. Setting an empty one is allowed and brings AskTransfer back to
// its answer for the case without a handler.
void SetTransferQuestionHandler(TTransferQuestion Handler) { TransferHandler() = std::move(Handler); }

// With no handler set nobody can be asked, and the answer is Unchanged: the new value then travels
// only as far as the first later stage that differs from the old one, and no stage's own choice is
// overwritten.
TTransferChoice AskTransfer() {
  return TransferHandler() ? TransferHandler()() : TTransferChoice::Unchanged;
}

}  // namespace velt::fem

namespace {

using velt::fem::TTransferChoice;

// The kinds that an added line item takes by its list.
constexpr std::int32_t kKindBeam = 2, kKindContact = 3, kKindMeshBeam = 4, kKindMeshContact = 5,
                       kKindLineSupport = 6, kKindMeshLineSupport = 7;

// The compile-time test drops the assignment for items that are not derived from
// TBrenzo_LinieBase, so AppendWithCopies can serve surcharges, anchors and point supports with the
// same body. A negative Kind, the default there, leaves the field as it is.
template <class Item>
void SetKind(Item* I, std::int32_t Kind) {
  if constexpr (std::is_base_of_v<TBrenzo_LinieBase, Item>)
    if (Kind >= 0) I->TopologickyTyp = Kind;
}

// Appends Item to this stage's list and a linked clone of it to the same list of every later stage.
template <class List, class Item>
std::int32_t AppendWithCopies(TBrenzoFaze& Stage, std::unique_ptr<List> TBrenzoFaze::*Member, Item* New,
                              std::int32_t Kind = -1) {
  SetKind(New, Kind);
  // Links the item brought along are dropped: it becomes the head of a new chain, even when it was
  // cloned from an item that already had neighbours.
  New->Dalsi = nullptr;
  New->Predchozi = nullptr;
  const std::int32_t index = (Stage.*Member)->Add(New);
  // Without a document there are no later stages to reach; the item is then only in this stage's
  // list and has no copies.
  TBrenzoBase* doc = Stage.GetBrenzoBase();
  if (!doc) return index;
  // `last` is the end of the chain built so far. With stages 0 to 3 and an item added in stage 1,
  // the copy in stage 2 is cloned from the item and the copy in stage 3 from that copy, and each
  // neighbouring pair is linked both ways.
  Item* last = New;
  for (std::int32_t s = Stage.GetIndex() + 1; s <= doc->GetStages().GetLastIndex(); ++s) {
    // release() takes the clone out of its smart pointer; from the Add below on, the later stage's
    // list holds it.
    auto* copy = static_cast<Item*>(last->Clone(0).release());
    SetKind(copy, Kind);
    // Both links are set on the copy whatever the clone carried over, so it cannot point into a
    // foreign chain.
    copy->Predchozi = last;
    copy->Dalsi = nullptr;
    last->Dalsi = copy;
    (doc->GetFaze(s)->*Member)->Add(copy);
    last = copy;
  }
  // The index counts in this stage's list only; a copy may stand at another index in its own
  // stage.
  return index;
}

// Removes the item at Index and its copies in the following stages; the copy before it keeps no
// next copy. An index that names no item changes nothing.
template <class List>
bool DeleteWithCopies(TBrenzoFaze& Stage, std::unique_ptr<List> TBrenzoFaze::*Member, std::int32_t Index) {
  List& own = *(Stage.*Member);
  // False tells the callers that nothing was removed, so they neither reset results nor report a
  // changed topology.
  if (!own.ValidIndex(Index)) return false;
  auto* item = own.GetItem(Index);
  // The earlier copy is cut loose before the item goes; otherwise its `Dalsi` would point to a
  // removed object and the next edit in the earlier stage would walk into it.
  if (item->Predchozi) item->Predchozi->Dalsi = nullptr;
  TBrenzoBase* doc = Stage.GetBrenzoBase();
  // The next copy must be read before AtClear, since the item must not be touched afterwards. The
  // loop does the same with `after`.
  auto* first = item->Dalsi;
  own.AtClear(Index);
  std::int32_t s = Stage.GetIndex();
  // Each copy lies one stage further than the one before, so the stage number is raised once per
  // copy, inside the condition. For an item of stage 1 the loop looks for the first copy in stage
  // 2 and the second in stage 3. It ends with the chain or with the last stage, whichever comes
  // first.
  for (auto* next = first; next && doc && ++s <= doc->GetStages().GetLastIndex();) {
    List& list = *(doc->GetFaze(s)->*Member);
    const std::int32_t i = list.IndexOf(next);
    if (!list.ValidIndex(i)) break;  // a chain that left its stage order: stop, free nothing foreign
    auto* after = next->Dalsi;
    list.AtClear(i);
    next = after;
  }
  return true;
}

template <class List>
auto* ItemAt(TBrenzoFaze& Stage, std::unique_ptr<List> TBrenzoFaze::*Member, std::int32_t Index) {
  // The list's own range check refuses an index that names no item.
  return (Stage.*Member)->GetItem(Index);
}

// Takes over what describes the beam itself. The links, `Aktivni`, `Zmena` and `Ulozeni` are left
// alone, so a copy keeps its place in the chain, its own activity and its mark of a change. To and
// From must be two different objects: the section of To is dropped before that of From is cloned.
void CopyBeamValues(TBrenzo_DediraPrvek& To, const TBrenzo_DediraPrvek& From) {
  To.TypPrurezu = From.TypPrurezu;
  To.TypStetovnice = From.TypStetovnice;
  To.A = From.A;
  To.I = From.I;
  To.Sirka = From.Sirka;
  To.Vyska = From.Vyska;
  To.E = From.E;
  To.G = From.G;
  To.ObjemovaTiha = From.ObjemovaTiha;
  To.VlastniTiha = From.VlastniTiha;
  To.ProfilZivira = From.ProfilZivira;
  To.OsovaVzdalPilot = From.OsovaVzdalPilot;
  To.OsovaVzdalProfilu = From.OsovaVzdalProfilu;
  To.Teplota = From.Teplota;
  To.T1Zac = From.T1Zac;
  To.T1Kon = From.T1Kon;
  To.T2Zac = From.T2Zac;
  To.T2Kon = From.T2Kon;
  To.Natoceni = From.Natoceni;
  To.SoucRoztaznosti = From.SoucRoztaznosti;
  // The section objects: the copy lets go of its own and takes the source's.
  To.Material = From.Material;
  // The reset comes first so that a source without a section also leaves the target without one. A
  // section that exists is cloned, which gives each beam its own object, while `Material` is
  // assigned as it stands.
  To.Prurez.reset();
  if (From.Prurez) To.Prurez.reset(static_cast<TBrenzoPrurez*>(From.Prurez->Clone(0).release()));
  To.KontaktVlevo = From.KontaktVlevo;
  To.KontaktVpravo = From.KontaktVpravo;
  // Contact parameters are copied only into a record that is already there; none is created or
  // removed here. Mind the order of arguments: CopyContactParameters takes the source first, this
  // function takes the target first.
  if (To.ParametryVlevo && From.ParametryVlevo) CopyContactParameters(*From.ParametryVlevo, *To.ParametryVlevo);
  if (To.ParametryVpravo && From.ParametryVpravo) CopyContactParameters(*From.ParametryVpravo, *To.ParametryVpravo);
}

}  // namespace

// What a point support hands on besides its placement (also the record of a line support).
void CopySupportValues(TBrenzoPodepreni& To, const TBrenzoPodepreni& From) {
  // `Zmena` and `Aktivni` are not in this list. If the change mark were copied, a follower would
  // look as if it had been edited in its own stage and would stop the next walk of
  // PodepreniChanged.
  To.Priznaky = From.Priznaky;
  To.Typ = From.Typ;
  To.Uzel = From.Uzel;
  To.Sx = From.Sx;
  To.Sz = From.Sz;
  To.Oy = From.Oy;
  To.PosunX = From.PosunX;
  To.PosunZ = From.PosunZ;
  To.PosunOy = From.PosunOy;
  To.HodnotaX = From.HodnotaX;
  To.HodnotaZ = From.HodnotaZ;
  To.HodnotaOy = From.HodnotaOy;
  To.PruzinaX = From.PruzinaX;
  To.PruzinaZ = From.PruzinaZ;
  To.PruzinaOy = From.PruzinaOy;
  To.TuhostX = From.TuhostX;
  To.TuhostZ = From.TuhostZ;
  To.TuhostOy = From.TuhostOy;
}

namespace {


// The reactions are not handed on, since they are results and not input; the callers clear them on
// the copies. A line support without its record takes over only `Stav`.
void CopyLineSupportValues(TBrenzoPodepreniLinie& To, const TBrenzoPodepreniLinie& From) {
  To.Stav = From.Stav;
  if (To.Parametry && From.Parametry) CopySupportValues(*To.Parametry, *From.Parametry);
}

// A line support without its record counts as unchanged, so a walk along the copies passes over it
// and does not stop there.
bool LineSupportChanged(const TBrenzoPodepreniLinie& L) { return L.Parametry && L.Parametry->Zmena; }

// The activity walk shared by the four item kinds.
template <class Item, class Get, class Set>
void SetActiveAlong(Item* Start, bool Value, bool Force, Get Active, Set Assign) {
  if (!Start) return;
  // The old value must be read before the assignment, because the copies are compared with it.
  // Take a chain active, active, inactive, active that is switched off without Force: the second
  // item follows, the third differs from the old value and ends the walk, and the fourth stays
  // active. With Force all of them are switched off.
  const bool old = Active(*Start);
  Assign(*Start, Value);
  // The test against Start ends the walk if the chain should lead back to its beginning. The other
  // walks along `Dalsi` in the edit methods carry the same guard.
  for (Item* c = Start->Dalsi; c && c != Start; c = c->Dalsi) {
    if (!Force && Active(*c) != old) break;
    Assign(*c, Value);
  }
}

// A beam keeps a side contact only where a mesh region lies on that side. Until a mesh line under
// the beam knows its regions (the topology sorted) nothing tells where they lie, and the user's
// switches stay.
void KeepMatchedBeamSides(TBrenzo_DediraPrvek& Beam, const TBrenzoBase& Doc) {
  // A missing collection or an empty one leaves `known` false, and the beam's switches are then
  // not touched. One line with any of its three region numbers set is enough to count the topology
  // as sorted.
  const TWRCollection* lines = Doc.MeshLinesUnder(Beam);
  bool known = false;
  for (std::int32_t j = 0; lines && j < lines->GetCount() && !known; ++j) {
    const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(lines->GetItem(j));
    known = edge.Region1 != -1 || edge.Region2 != -1 || edge.ParentRegion != -1;
  }
  if (known) ClearUnmatchedBeamSides(Beam, Doc);
}

// The comparison is exact, with no tolerance: two points that differ only in the last digit are
// different places.
bool SamePoint(const TXYPt& A, const TXYPt& B) { return A.X == B.X && A.Y == B.Y; }

std::string Refused(const char* Text) { return std::string(Text) + "\r" + "Opravte zadání!"; }

// The item under test is left out in two ways, by its index and by its address, so it does not
// collide with itself whether it is the listed object or an edited stand-alone one. The cast to
// the common base allows addresses of different kinds to be compared, as when a contact is checked
// against beams; those searches pass -1 as Skip.
template <class List, class Item>
bool SamePositionInList(const List& L, const Item& New, std::int32_t Skip) {
  for (std::int32_t i = L.GetBaseIndex(); i <= L.GetLastIndex(); ++i)
    if (i != Skip && static_cast<const TVeltObject*>(L.GetItem(i)) != &New && L.GetItem(i)->SameGeometry(New)) return true;
  return false;
}

}  // namespace

// Besides the values that travel between stages this also takes `Ulozeni`, which DediraChanged and
// DediraSitChanged leave as it is in every copy.
void velt::fem::CopyBeamParameters(TBrenzo_DediraPrvek& To, const TBrenzo_DediraPrvek& From) {
  CopyBeamValues(To, From);
  To.Ulozeni = From.Ulozeni;
}

// ---- Surcharges

std::int32_t TBrenzoFaze::AddPritizeni(TBrenzoPritizeni* Item, std::int32_t Position) {
  // A position that names no item, such as -1 or one past the end, means appending; the returned
  // index is then that of the appended surcharge.
  if (!Pritizeni->ValidIndex(Position)) {
    const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::Pritizeni, Item);
    ItemsChanged();
    return index;
  }
  // The copies keep the order of the stage the surcharge is entered in.
  TBrenzoPritizeni* before = Pritizeni->GetItem(Position);
  Item->Dalsi = Item->Predchozi = nullptr;
  Pritizeni->AtInsert(Position, Item);
  TBrenzoBase* doc = GetBrenzoBase();
  TBrenzoPritizeni* last = Item;
  for (std::int32_t s = GetIndex() + 1; doc && s <= doc->GetStages().GetLastIndex(); ++s) {
    TBrenzoPritizeniList& list = *doc->GetFaze(s)->Pritizeni;
    // Steps to the neighbour's copy in stage s. If this stage holds A, B and the next one A', C,
    // B', an insertion before B gives A', C, X', B' there. Where the neighbour's chain has ended,
    // `before` becomes null and stays null, so the copies of this and all further stages are
    // appended.
    before = before ? before->Dalsi : nullptr;
    const std::int32_t at = before ? list.IndexOf(before) : -1;
    auto* copy = static_cast<TBrenzoPritizeni*>(last->Clone(0).release());
    copy->Predchozi = last;
    copy->Dalsi = nullptr;
    last->Dalsi = copy;
    if (list.ValidIndex(at))
      list.AtInsert(at, copy);
    else
      list.Add(copy);
    last = copy;
  }
  ItemsChanged();
  return Position;
}

// Which values travel, and how far, is decided by the surcharge itself in CopyEditToFollowers;
// this method only refuses a foreign index and discards the results.
void TBrenzoFaze::PritizeniChanged(std::int32_t Index) {
  ItemAt(*this, &TBrenzoFaze::Pritizeni, Index)->CopyEditToFollowers();
  ItemsChanged();
}

void TBrenzoFaze::DeletePritizeni(std::int32_t Index) {
  if (DeleteWithCopies(*this, &TBrenzoFaze::Pritizeni, Index)) ItemsChanged();
}

// ---- Anchors

std::int32_t TBrenzoFaze::AddKotva(TBrenzoKotva* Item) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (doc) {
    // The node numbers reach twice the counter, so the limit is half the largest integer. The last
    // anchor accepted gets 1073741823 and its end node 2147483646, which still fits into 32 bits.
    if (doc->PocitadloKotev >= std::numeric_limits<std::int32_t>::max() / 2) {
      delete Item;  // the counter cannot number it: the anchor never enters the stage
      throw EIntOverflow();
    }
    // The counter belongs to the document and DeleteKotva does not lower it, so a deleted anchor's
    // number is not given out again. Head nodes are odd and end nodes even: anchor 1 gets 1 and 2,
    // anchor 5 gets 9 and 10.
    const std::int32_t n = ++doc->PocitadloKotev;
    Item->CisloReseni = n;
    Item->UzelHlavy = 2 * n - 1;
    Item->UzelKonce = 2 * n;
  }
  // The links must be clear before the fitting: UpdateKotva does not move the head of an anchor
  // that has a predecessor, and KotvaChanged would write along a stale chain.
  Item->Dalsi = Item->Predchozi = nullptr;
  // UpdateKotva works on a list index, so the anchor enters the list for a moment before it is
  // added for good.
  const std::int32_t index = Kotvy->Add(Item);
  UpdateKotva(index);
  // The copies are made after the fitting, so they start from the fitted geometry.
  Kotvy->AtDelete(index);
  const std::int32_t again = AppendWithCopies(*this, &TBrenzoFaze::Kotvy, Item);
  ItemsChanged();
  return again;
}

// Every later copy gets the new values, with no stop at copies changed in their own stage, because
// it is the same anchor in the ground. `Prvky` is emptied on the anchor as well as on its copies,
// as it goes with the geometry from before the edit.
void TBrenzoFaze::KotvaChanged(std::int32_t Index) {
  TBrenzoKotva* k = ItemAt(*this, &TBrenzoFaze::Kotvy, Index);
  k->Prvky.clear();
  for (TBrenzoKotva* c = k->Dalsi; c && c != k; c = c->Dalsi) {
    c->NaRozhrani = k->NaRozhrani;
    c->IndexRozhrani = k->IndexRozhrani;
    c->Hlava = k->Hlava;
    c->Konec = k->Konec;
    c->Delka = k->Delka;
    c->Sklon = k->Sklon;
    c->Rozestup = k->Rozestup;
    c->E = k->E;
    c->Plocha = k->Plocha;
    c->Prumer = k->Prumer;
    c->PevnostTah = k->PevnostTah;
    c->PusobeniVTlaku = k->PusobeniVTlaku;
    c->TuhostTah = k->TuhostTah;
    c->Priznaky = k->Priznaky;
    c->RezervaByte = k->RezervaByte;
    c->RezervaDouble = k->RezervaDouble;
    c->SoucRoztaznosti = k->SoucRoztaznosti;
    // The one value a copy may keep for itself. If the anchor is edited from 100 to 120 and only
    // its copy in stage 3 has `Dopnuti` set, with 150, then stages 2 and 4 get 120 and stage 3
    // keeps 150.
    if (!c->Dopnuti) c->Predpeti = k->Predpeti;
    c->Prvky.clear();
  }
  ItemsChanged();
}

void TBrenzoFaze::DeleteKotva(std::int32_t Index) {
  if (DeleteWithCopies(*this, &TBrenzoFaze::Kotvy, Index)) ItemsChanged();
}

// Moves the head of an anchor bound to an interface to where the anchor's line crosses it. The end
// is computed first because the crossing is sought between head and end. Copies and anchors that
// are not on an interface only have their end computed; with a wrong interface index or no
// crossing the head stays.
void TBrenzoFaze::UpdateKotva(std::int32_t Index) {
  TBrenzoKotva* k = ItemAt(*this, &TBrenzoFaze::Kotvy, Index);
  k->CalcKonec();
  if (k->Predchozi || !k->NaRozhrani) return;
  TQLRozhrani2DList& interfaces = GetRozhrani();
  if (!interfaces.ValidIndex(k->IndexRozhrani)) return;
  TXYPt crossing{};
  if (!interfaces.GetItem(k->IndexRozhrani)->IntersectLine(k->Hlava, k->Konec, crossing)) return;
  // A head already on the interface is left alone, so a repeated call does not discard results for
  // nothing. With the head at (2, 5) a crossing at (2.0004, 5.0003) changes nothing, while one at
  // (2, 4.98) moves it: both differences must be under the limit.
  if (std::fabs(crossing.X - k->Hlava.X) < 0.001 && std::fabs(crossing.Y - k->Hlava.Y) < 0.001) return;
  k->Hlava = crossing;
  // The end hangs on the head, so it is computed again before KotvaChanged hands both to the
  // copies.
  k->CalcKonec();
  KotvaChanged(Index);
}

// Fits the anchors of this stage one by one. An anchor whose head does not move resets no results,
// so calling this on an already fitted stage keeps them.
void TBrenzoFaze::UpdateKotvy() {
  for (std::int32_t i = Kotvy->GetLastIndex(); i >= Kotvy->GetBaseIndex(); --i) UpdateKotva(i);
}

// ---- Beams

std::int32_t TBrenzoFaze::AddDedira(TBrenzo_DediraPrvek* Item) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (doc && GetIndex() != doc->GetStages().GetBaseIndex()) {
    delete Item;
    RaiseInternalError(kBrenzoBaseUnit, 72);
  }
  // The side contacts are settled before the copies are cloned, so every stage starts with the
  // same switches.
  if (doc) KeepMatchedBeamSides(*Item, *doc);
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::Dediray, Item, kKindBeam);
  if (doc) {
    doc->TopologyChanged(TBrenzoBase::kMeshItemsBeams, false);
  }
  return index;
}

// As beams are edited in the first stage only, the beam is the head of its chain. The values
// therefore go to every copy without asking for `Zmena`, unlike the mesh beams in
// DediraSitChanged.
void TBrenzoFaze::DediraChanged(std::int32_t Index) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (doc && GetIndex() != doc->GetStages().GetBaseIndex()) RaiseInternalError(kBrenzoBaseUnit, 62);
  TBrenzo_DediraPrvek* d = ItemAt(*this, &TBrenzoFaze::Dediray, Index);
  if (doc) KeepMatchedBeamSides(*d, *doc);
  for (TBrenzo_DediraPrvek* c = d->Dalsi; c && c != d; c = c->Dalsi) CopyBeamValues(*c, *d);
  ItemsChanged();
}

void TBrenzoFaze::DeleteDedira(std::int32_t Index) {
  if (!DeleteWithCopies(*this, &TBrenzoFaze::Dediray, Index)) return;
  if (TBrenzoBase* doc = GetBrenzoBase()) {
    doc->TopologyChanged(TBrenzoBase::kMeshItemsBeams, false);
  }
}

// ---- Contacts

std::int32_t TBrenzoFaze::AddKontakt(TBrenzo_Kontakt* Item) {
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::Kontakty, Item, kKindContact);
  if (TBrenzoBase* doc = GetBrenzoBase()) {
    doc->TopologyChanged(TBrenzoBase::kMeshItemsContacts, false);
  }
  return index;
}

void TBrenzoFaze::KontaktChanged(std::int32_t Index) {
  TBrenzo_Kontakt* k = ItemAt(*this, &TBrenzoFaze::Kontakty, Index);
  for (TBrenzo_Kontakt* c = k->Dalsi; c && c != k; c = c->Dalsi) CopyContactParameters(*k, *c);
  ItemsChanged();
}

void TBrenzoFaze::DeleteKontakt(std::int32_t Index) {
  if (!DeleteWithCopies(*this, &TBrenzoFaze::Kontakty, Index)) return;
  if (TBrenzoBase* doc = GetBrenzoBase()) {
    doc->TopologyChanged(TBrenzoBase::kMeshItemsContacts, false);
  }
}

// ---- Point supports

std::int32_t TBrenzoFaze::AddPodepreni(TBrenzoPodepreni* Item) {
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::Podepreni, Item);
  ItemsChanged();
  return index;
}

// Placement and values travel by different rules. The first walk moves every copy, since a support
// cannot lie elsewhere in a later stage; the second hands on the values only up to the first copy
// with its own change. If the copy in stage 3 was changed, an edit in stage 1 gives stage 2
// everything and stages 3 and 4 only the new place.
void TBrenzoFaze::PodepreniChanged(std::int32_t Index, bool All) {
  TBrenzoPodepreni* p = ItemAt(*this, &TBrenzoFaze::Podepreni, Index);
  for (TBrenzoPodepreni* c = p->Dalsi; c && c != p; c = c->Dalsi) {
    c->NaVolnemBode = p->NaVolnemBode;
    c->IndexRozhrani = p->IndexRozhrani;
    c->IndexBodu = p->IndexBodu;
    c->Bod = p->Bod;
  }
  for (TBrenzoPodepreni* c = p->Dalsi; c && c != p; c = c->Dalsi) {
    // The walk ends here instead of skipping the one copy, because the stages after it start from
    // the changed state and not from this one. All overrides that.
    if (!All && c->Zmena) break;
    CopySupportValues(*c, *p);
  }
  ItemsChanged();
}

void TBrenzoFaze::DeletePodepreni(std::int32_t Index) {
  if (DeleteWithCopies(*this, &TBrenzoFaze::Podepreni, Index)) ItemsChanged();
}

// ---- Line supports

namespace {
// The mesh line supports were made from the entered ones: they go and are made again from the
// first stage's line supports.
void LineSupportsChanged(TBrenzoFaze& Stage) {
  TBrenzoBase* doc = Stage.GetBrenzoBase();
  if (!doc) return;
  // The clearing must come first: run after the creation, it would take away the supports just
  // made.
  doc->ClearFazeMeshItems(TBrenzoBase::kMeshItemsLineSupports);
  doc->CreateMeshLineSupports();
}
}  // namespace

std::int32_t TBrenzoFaze::AddPodepreniLinie(TBrenzoPodepreniLinie* Item) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (doc && GetIndex() != doc->GetStages().GetBaseIndex()) {
    delete Item;
    RaiseInternalError(kBrenzoBaseUnit, 93);
  }
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::PodepreniLinie, Item, kKindLineSupport);
  LineSupportsChanged(*this);
  ItemsChanged();
  return index;
}

// Line supports follow the rule for beams: edits in the first stage only, and the values go to
// every copy. The reactions of the copies are emptied because they were computed with the old
// values.
void TBrenzoFaze::PodepreniLinieChanged(std::int32_t Index) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (doc && GetIndex() != doc->GetStages().GetBaseIndex()) RaiseInternalError(kBrenzoBaseUnit, 94);
  TBrenzoPodepreniLinie* l = ItemAt(*this, &TBrenzoFaze::PodepreniLinie, Index);
  for (TBrenzoPodepreniLinie* c = l->Dalsi; c && c != l; c = c->Dalsi) {
    CopyLineSupportValues(*c, *l);
    c->Reakce.clear();
  }
  LineSupportsChanged(*this);
  ItemsChanged();
}

void TBrenzoFaze::DeletePodepreniLinie(std::int32_t Index) {
  if (!DeleteWithCopies(*this, &TBrenzoFaze::PodepreniLinie, Index)) return;
  LineSupportsChanged(*this);
  ItemsChanged();
}

// ---- Mesh items

std::int32_t TBrenzoFaze::AddDediraSit(TBrenzo_DediraPrvek* Item) {
  // A mesh beam does not report a changed topology as AddDedira does; it is enough to discard the
  // results.
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::DediraySit, Item, kKindMeshBeam);
  ItemsChanged();
  return index;
}

void TBrenzoFaze::DediraSitChanged(std::int32_t Index, bool All) {
  TBrenzo_DediraPrvek* d = ItemAt(*this, &TBrenzoFaze::DediraySit, Index);
  for (TBrenzo_DediraPrvek* c = d->Dalsi; c && c != d; c = c->Dalsi) {
    // Without All the walk stops at the first copy changed in its own stage. With All that copy is
    // overwritten too, but its change mark stays set, as CopyBeamValues does not touch it; the
    // next edit without All stops there again.
    if (!All && c->Zmena) break;
    CopyBeamValues(*c, *d);
  }
  ItemsChanged();
}

std::int32_t TBrenzoFaze::AddKontaktSit(TBrenzo_Kontakt* Item) {
  const std::int32_t index = AppendWithCopies(*this, &TBrenzoFaze::KontaktySit, Item, kKindMeshContact);
  ItemsChanged();
  return index;
}

void TBrenzoFaze::KontaktSitChanged(std::int32_t Index, bool All) {
  TBrenzo_Kontakt* k = ItemAt(*this, &TBrenzoFaze::KontaktySit, Index);
  for (TBrenzo_Kontakt* c = k->Dalsi; c && c != k; c = c->Dalsi) {
    if (!All && c->Zmena) break;
    CopyContactParameters(*k, *c);
  }
  ItemsChanged();
}

std::int32_t TBrenzoFaze::AddPodepreniLinieSit(TBrenzoPodepreniLinie* Item) {
  const std::int32_t index =
      AppendWithCopies(*this, &TBrenzoFaze::PodepreniLinieSit, Item, kKindMeshLineSupport);
  ItemsChanged();
  return index;
}

void TBrenzoFaze::PodepreniLinieSitChanged(std::int32_t Index, bool All) {
  TBrenzoPodepreniLinie* l = ItemAt(*this, &TBrenzoFaze::PodepreniLinieSit, Index);
  for (TBrenzoPodepreniLinie* c = l->Dalsi; c && c != l; c = c->Dalsi) {
    // The copy where the walk stops loses its reactions too: they belong to the old values.
    c->Reakce.clear();
    if (!All && LineSupportChanged(*c)) break;
    CopyLineSupportValues(*c, *l);
  }
  ItemsChanged();
}

// ---- Activity

void TBrenzoFaze::SetKontaktActive(TBrenzo_Kontakt* Item, bool Value, bool Force) {
  SetActiveAlong(Item, Value, Force, [](const TBrenzo_Kontakt& c) { return c.Aktivni; },
                 [](TBrenzo_Kontakt& c, bool v) { c.Aktivni = v; });
}

void TBrenzoFaze::SetDediraActive(TBrenzo_DediraPrvek* Item, bool Value, bool Force) {
  SetActiveAlong(Item, Value, Force, [](const TBrenzo_DediraPrvek& c) { return c.Aktivni; },
                 [](TBrenzo_DediraPrvek& c, bool v) { c.Aktivni = v; });
}

void TBrenzoFaze::SetPodepreniActive(TBrenzoPodepreni* Item, bool Value, bool Force) {
  SetActiveAlong(Item, Value, Force, [](const TBrenzoPodepreni& c) { return c.Aktivni; },
                 [](TBrenzoPodepreni& c, bool v) { c.Aktivni = v; });
}

// The activity sits in the support's record and not in the line item, hence the longer pair of
// functions. A copy without a record reads as inactive: it ends an unforced walk that began from
// an active support and is passed over in one that began from an inactive one.
void TBrenzoFaze::SetPodepreniLinieActive(TBrenzoPodepreniLinie* Item, bool Value, bool Force) {
  // A line support without its record has no activity to carry.
  SetActiveAlong(Item, Value, Force,
                 [](const TBrenzoPodepreniLinie& c) { return c.Parametry && c.Parametry->Aktivni; },
                 [](TBrenzoPodepreniLinie& c, bool v) {
                   if (c.Parametry) c.Parametry->Aktivni = v;
                 });
}

// ---- Regions

namespace {
// Hands a region value on to later stages; false when the user cancelled.
template <class Value, class Get, class Set>
bool TransferRegionValue(TBrenzoFaze& Stage, std::int32_t Region, Value New, Get Read, Set Write) {
  TBrenzoBase* doc = Stage.GetBrenzoBase();
  // The value before the change is the measure for every later stage, so it is read here and this
  // stage is written last.
  const Value old = Read(*Stage.Oblasti->GetItem(Region));  // the list refuses a foreign index
  std::vector<TBrenzo_Oblast*> later;
  if (doc)
    for (std::int32_t s = Stage.GetIndex() + 1; s <= doc->GetStages().GetLastIndex(); ++s) {
      TBrenzo_OblastiList& regions = *doc->GetFaze(s)->Oblasti;
      // A stage without this region puts a null into the list. Such a stage neither counts as
      // different nor ends the walk below.
      later.push_back(regions.ValidIndex(Region) ? regions.GetItem(Region) : nullptr);
    }
  bool differs = false;
  for (TBrenzo_Oblast* r : later) differs = differs || (r && !(Read(*r) == old));
  // If every later stage still holds the old value there is nothing to ask, and the new one goes
  // to all of them.
  TTransferChoice choice = TTransferChoice::All;
  if (differs) {
    choice = velt::fem::AskTransfer();
    // The cancel comes before the first write, so no stage is changed, not even this one, and the
    // callers return without touching the results.
    if (choice == TTransferChoice::Cancel) return false;
  }
  for (TBrenzo_Oblast* r : later) {
    if (!r) continue;
    // Take the soils A, A, B, A in stages 1 to 4 and a change to C in stage 1. With Unchanged,
    // stage 2 becomes C, the walk ends at the B of stage 3, and stage 4 keeps its A although it
    // equals the old value. With All, stages 2 to 4 become C.
    if (choice == TTransferChoice::Unchanged && !(Read(*r) == old)) break;
    Write(*r, New);
  }
  Write(*Stage.Oblasti->GetItem(Region), New);
  return true;
}
}  // namespace

// Soils are compared by pointer: two soils with the same values but different objects count as
// different and lead to the question. False means that the user cancelled and nothing was changed.
bool TBrenzoFaze::SetOblastZemina(std::int32_t Region, TQLZemina* Soil) {
  if (!TransferRegionValue(
          *this, Region, Soil, [](const TBrenzo_Oblast& r) { return r.Zemina; },
          [](TBrenzo_Oblast& r, TQLZemina* v) { r.Zemina = v; }))
    return false;
  ItemsChanged();
  return true;
}

bool TBrenzoFaze::SetOblastAktivita(std::int32_t Region, std::int32_t Activity) {
  if (!TransferRegionValue(
          *this, Region, Activity, [](const TBrenzo_Oblast& r) { return r.Aktivni; },
          [](TBrenzo_Oblast& r, std::int32_t v) { r.Aktivni = v; }))
    return false;
  // The reset is given the index of the document's current stage, or of this stage when the
  // document has no current one.
  if (TBrenzoBase* doc = GetBrenzoBase())
    doc->ResetAllFazeResults(doc->GetCurrentStage() ? doc->GetCurrentStage()->GetIndex() : GetIndex());
  return true;
}

// ---- Layer soils

void TBrenzoFaze::PrirazeniChanged() {
  TakePrirazeni();
  if (TBrenzoBase* doc = GetBrenzoBase()) {
    // The input check and the report read the soils of the interfaces copied when the mesh was made.
    doc->RozhraniEx->TakeSoils(*doc->GetRozhrani());
    doc->ResetAllFazeResults(GetIndex());
  }
}

// After the base class has taken the new assignment, the soil of this interface is carried to the
// mesh regions of its layer in all stages, the earlier ones included. Without mesh regions there
// is nothing to carry. A foreign index ends the work only after the regions have been created
// again.
void TBrenzoFaze::RozhraniZeminaChanged(std::int32_t Index) {
  TQLFaze2D::PrirazeniChangedAt(Index);
  TBrenzoBase* doc = GetBrenzoBase();
  if (!doc || doc->SitData->Regions->GetCount() == 0) return;
  // The topology is sorted and the regions created before the layers are read, since the region
  // numbers collected below must be those of the current regions.
  doc->SortTopologyShown(true);
  doc->CreateRegions();
  const TQLRozhrani2DList& interfaces = *doc->GetRozhrani();
  if (!interfaces.ValidIndex(Index)) return;
  const std::vector<std::int32_t> layers = doc->RegionLayers();
  std::vector<std::int32_t> collected;
  for (std::size_t r = 0; r < layers.size(); ++r)
    if (layers[r] == Index - interfaces.GetBaseIndex()) collected.push_back(static_cast<std::int32_t>(r));
  if (collected.empty()) return;
  const std::int32_t firstStage = doc->GetStages().GetBaseIndex(), lastStage = doc->GetStages().GetLastIndex();
  auto regionOf = [&](std::int32_t Stage, std::int32_t Region) -> TBrenzo_Oblast* {
    TBrenzo_OblastiList& list = *doc->GetFaze(Stage)->Oblasti;
    const std::int32_t i = list.GetBaseIndex() + Region;
    return list.ValidIndex(i) ? list.GetItem(i) : nullptr;
  };
  // The soil of the layer's first region in the first stage stands for the old assignment. A
  // single region in any stage with another soil is enough for the question to be asked.
  const TBrenzo_Oblast* reference = regionOf(firstStage, collected.front());
  const TQLZemina* old = reference ? reference->Zemina : nullptr;
  bool differs = false;
  for (std::int32_t s = firstStage; s <= lastStage; ++s)
    for (std::int32_t r : collected)
      if (const TBrenzo_Oblast* region = regionOf(s, r)) differs = differs || region->Zemina != old;
  // Soils given to single regions in some stage are overwritten only with the user's word.
  if (differs && velt::AppMessage("Ve fázích byly zjištěny změny v přiřazení.\r"
                                  "Aktuální zeminu přiřadit do oblastí v následujících fázích?",
                                  velt::mkConfirmation, velt::mbYesNo) != velt::mrYes)
    return;
  // The soil is taken from the document's interface, and regions that hold it already are skipped.
  // If all of them do, `changed` stays false and the results are kept.
  TQLZemina* soil = interfaces.GetItem(Index)->Zemina;
  bool changed = false;
  for (std::int32_t s = firstStage; s <= lastStage; ++s)
    for (std::int32_t r : collected)
      if (TBrenzo_Oblast* region = regionOf(s, r); region && region->Zemina != soil) {
        region->Zemina = soil;
        changed = true;
      }
  // The regions of every stage may have changed: no result computed with the old soils stays.
  if (changed) doc->ResetAllFazeResults(firstStage);
}

// ---- Water

namespace {
// The later stage's water becomes a copy of this stage's, through the stream like every copy.
void CopyWater(const TQLVoda2D& From, TQLVoda2D& To) {
  TMemoryStream stream;
  From.Store(stream, 0);
  stream.SetPosition(0);
  // Store writes the class name ahead of the data, while Load on an existing object expects the
  // data alone. The name is read and thrown away; without this step Load would start in the wrong
  // place.
  ReadString(stream);  // the class name
  To.Load(stream, 0);
}
}  // namespace

void TBrenzoFaze::VodaChanged() {
  TBrenzoBase* doc = GetBrenzoBase();
  if (!doc) return;
  doc->ResetAllFazeResults(doc->GetCurrentStage() ? doc->GetCurrentStage()->GetIndex() : GetIndex());
  // The stage keeps its water as entered; only the stages' interfaces are derived again.
  doc->RebuildFazes(GetIndex());
}

// To be called after the edit: GetVoda() already gives the new water, so the state before it must
// come in as Old for the comparison with the later stages.
void TBrenzoFaze::VodaEdited(const TQLVoda2D& Old) {
  TBrenzoBase* doc = GetBrenzoBase();
  if (!doc) return;
  const std::int32_t last = doc->GetStages().GetLastIndex();
  bool differs = false;
  for (std::int32_t s = GetIndex() + 1; s <= last; ++s) differs = differs || !doc->GetFaze(s)->GetVoda().Equals(Old);
  TTransferChoice choice = TTransferChoice::All;
  if (differs) {
    choice = velt::fem::AskTransfer();
    if (choice == TTransferChoice::Cancel) return;
  }
  for (std::int32_t s = GetIndex() + 1; s <= last; ++s) {
    TQLVoda2D& water = doc->GetFaze(s)->GetVoda();
    // As with the regions, the first stage with its own water ends the walk, and the stages after
    // it keep theirs even where it equals Old.
    if (choice == TTransferChoice::Unchanged && !water.Equals(Old)) break;
    CopyWater(GetVoda(), water);
  }
  doc->ResetAllFazeResults(doc->GetCurrentStage() ? doc->GetCurrentStage()->GetIndex() : GetIndex());
}

// ---- Position checks

void TBrenzoFaze::CheckKontakt(const TBrenzo_Kontakt& Item, std::int32_t Index, std::string& Text) const {
  // An empty Text on return means that the position is accepted. The other position checks answer
  // in the same way.
  Text.clear();
  if (SamePositionInList(*Kontakty, Item, Index)) {
    Text = Refused("Kontakt ve stejné poloze je již zadán!");
    return;
  }
  const TBrenzoBase* doc = GetBrenzoBase();
  if (doc) {
    // A contact needs a face on both sides of every mesh edge it covers. An edge that knows no
    // region at all has not been sorted yet and tells nothing.
    std::unique_ptr<TWRCollection> edges = FindMeshSegments(Item, *doc);
    for (std::int32_t j = 0; edges && j < edges->GetCount(); ++j) {
      const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(edges->GetItem(j));
      // Only an edge with all three numbers at -1 is passed over. An edge with regions 3 and -1
      // lies on an outer boundary and refuses the contact; one with -1, -1 and a parent region 2
      // is not passed over either and is refused by the next test.
      if (edge.Region1 == -1 && edge.Region2 == -1 && edge.ParentRegion == -1) continue;
      if (edge.Region1 == -1 || edge.Region2 == -1) {
        Text = Refused("V této poloze kontakt nemůže být zadán!");
        return;
      }
    }
  }
  // AddDedira accepts beams in the first stage only, so that stage's list is the one to compare
  // with. Without a document this stage stands in for it.
  const TBrenzoFaze* first = doc ? doc->GetFaze(doc->GetStages().GetBaseIndex()) : this;
  if (SamePositionInList(*first->Dediray, Item, -1)) Text = Refused("Ve stejné poloze je již zadán nosník!");
}

void TBrenzoFaze::CheckDedira(const TBrenzo_DediraPrvek& Item, std::int32_t Index, std::string& Text) const {
  Text.clear();
  if (SamePositionInList(*Dediray, Item, Index)) {
    Text = Refused("Nosníkový prvek ve stejné poloze je již zadán!");
    return;
  }
  const TBrenzoBase* doc = GetBrenzoBase();
  const TBrenzoFaze* first = doc ? doc->GetFaze(doc->GetStages().GetBaseIndex()) : this;
  if (SamePositionInList(*first->Kontakty, Item, -1)) Text = Refused("Ve stejné poloze je již zadán kontakt!");
}

void TBrenzoFaze::CheckPodepreni(const TBrenzoPodepreni& Item, std::int32_t Index, std::string& Text) const {
  Text.clear();
  const TXYPt at = Item.GetSupportRect();
  for (std::int32_t i = Podepreni->GetBaseIndex(); i <= Podepreni->GetLastIndex(); ++i) {
    const TBrenzoPodepreni* other = Podepreni->GetItem(i);
    if (i == Index || other == &Item || !SamePoint(other->GetSupportRect(), at)) continue;
    char number[32];
    std::snprintf(number, sizeof number, "%d", i + 1);
    Text = "Na zadaných souřadnicích již leží podepření č. " + std::string(number) + " !" + "\r" + "Opravte zadání!";
    return;
  }
}

void TBrenzoFaze::CheckPodepreniLinie(const TBrenzoPodepreniLinie& Item, std::int32_t Index,
                                      std::string& Text) const {
  Text.clear();
  if (SamePositionInList(*PodepreniLinie, Item, Index))
    Text = Refused("Podepření linie ve stejné poloze je již zadáno!");
}

// The reset starts at this stage's index: the items of earlier stages are not touched by an edit
// made here, so their results can stay.
void TBrenzoFaze::ItemsChanged() {
  if (TBrenzoBase* doc = GetBrenzoBase()) doc->ResetAllFazeResults(GetIndex());
}

// ---- Mesh items in the analysis

namespace {
// Output text N of the unit, with the item's number where the text has one.
std::string MeshItemText(std::int32_t N, std::int32_t Number) {
  const std::string format = velt::ReportText(BrenzoBaseTextBase + N);
  // A text without a number comes back unchanged, which serves the texts for items that are not in
  // the list. A text with one must hold a single %d and no other conversion, as it is used
  // directly as the format; anything longer than the buffer is cut off.
  if (format.find("%d") == std::string::npos) return format;
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format.c_str(), Number);
  return buffer;
}

// The one mesh line of a generated mesh item; the internal errors name what is wrong with it.
const velt::fem::TQMKLinie* MeshLineOf(const TBrenzo_LinieBase& Item, const TBrenzoBase* Doc,
                                       std::int32_t NotGenerated, std::int32_t Several) {
  // NotGenerated and Several are the numbers of the internal errors to raise, different for
  // contacts and beams. The line attached to the item goes first; failing that it is looked up by
  // `IndLinie` in the mesh. Null comes back when that index is not valid or there is no mesh, and
  // the callers must allow for it.
  if (!Item.KorigTopo) RaiseInternalError(kBrenzoBaseUnit, NotGenerated);
  if (Item.KorigUseky && Item.KorigUseky->GetCount() > 1) RaiseInternalError(kBrenzoBaseUnit, Several);
  if (Item.KorigUseky && Item.KorigUseky->GetCount() == 1)
    return static_cast<const velt::fem::TQMKLinie*>(Item.KorigUseky->GetItem(Item.KorigUseky->GetBaseIndex()));
  const velt::fem::TQMKData* mesh = Doc ? Doc->GetSitData() : nullptr;
  return mesh && mesh->Lines->ValidIndex(Item.IndLinie) ? mesh->Line(Item.IndLinie) : nullptr;
}

// A region (zero-based mesh region) that exists and is active in the stage.
bool RegionActive(const TBrenzoFaze& Stage, std::int32_t Region) {
  // The number -1 for a missing region ends here as inactive, so the checks below need no separate
  // test for it where both cases get the same answer.
  if (Region < 0 || Region >= Stage.Oblasti->GetCount()) return false;
  return Stage.Oblasti->GetItem(Stage.Oblasti->GetBaseIndex() + Region)->Aktivni == TBrenzo_Oblast::kAktivni;
}

// The region on a side (1 left, 0 right) of a mesh beam: the mesh line's left one when the line
// runs like the beam.
std::int32_t BeamSideRegion(const velt::fem::TQMKLinie& Edge, const TBrenzo_DediraPrvek& Beam, std::int32_t Side) {
  const bool alike = EdgeRunsLikeLine(Edge, Beam);
  // The two conditions are compared with each other: the left side of a line running like the beam
  // is Region1, and so is the right side of one running against it. The other two combinations
  // give Region2.
  return (Side == 1) == alike ? Edge.Region1 : Edge.Region2;
}

bool Lists(const velt::fem::TIntArray& Elements, std::int32_t Element) {
  for (std::int32_t e : Elements)
    if (e == Element) return true;
  return false;
}
}  // namespace

void TBrenzoFaze::CheckKontaktSit(const TBrenzo_Kontakt& Item, std::string& Text) const {
  Text.clear();
  // The mesh line is asked for before the activity is looked at, so a contact that was not
  // generated properly raises its internal error even when it is inactive.
  const velt::fem::TQMKLinie* edge = MeshLineOf(Item, GetBrenzoBase(), 73, 74);
  if (!Item.Aktivni || !edge) return;
  const std::int32_t index = KontaktySit->IndexOf(&Item);
  const bool listed = KontaktySit->ValidIndex(index);
  // Equal numbers on both sides that also match the parent region mean that the line lies inside
  // one region, and one test is enough. Otherwise both sides must be active, so a contact on the
  // edge of the mesh, with -1 on one side, is reported.
  if (edge->Region1 == edge->Region2 && edge->Region1 == edge->ParentRegion) {
    if (!RegionActive(*this, edge->Region1)) Text = MeshItemText(listed ? 35 : 36, index + 1);
  } else if (!RegionActive(*this, edge->Region1) || !RegionActive(*this, edge->Region2)) {
    Text = MeshItemText(listed ? 37 : 38, index + 1);
  }
}

// Text and Code describe one side of the beam. Code 0 goes with an empty text; 1 means that the
// beam is inactive or there is no region to lean on; 2 means that the region exists but is
// inactive. Unlike a contact, an inactive beam is reported and not passed over.
void TBrenzoFaze::CheckDediraSit(const TBrenzo_DediraPrvek& Item, std::int32_t Side, std::string& Text,
                                 std::int32_t& Code) const {
  Text.clear();
  Code = 0;
  const velt::fem::TQMKLinie* edge = MeshLineOf(Item, GetBrenzoBase(), 75, 76);
  const std::int32_t index = DediraySit->IndexOf(&Item);
  const bool listed = DediraySit->ValidIndex(index);
  if (!Item.Aktivni) {
    Code = 1;
    Text = MeshItemText(listed ? 47 : 48, index + 1);
    return;
  }
  if (!edge) return;
  if (edge->Region1 == -1 && edge->Region2 == -1 && edge->ParentRegion == -1) {
    Code = 1;
    Text = MeshItemText(listed ? 39 : 40, index + 1);
    return;
  }
  // Inside a single region both sides see the same ground, so neither the side nor the contact
  // switches matter here.
  if (edge->Region1 == edge->Region2 && edge->Region1 == edge->ParentRegion) {
    if (!RegionActive(*this, edge->Region1)) {
      Code = 2;
      Text = MeshItemText(listed ? 41 : 42, index + 1);
    }
    return;
  }
  const std::int32_t region = BeamSideRegion(*edge, Item, Side);
  const bool contact = Side == 1 ? Item.KontaktVlevo : Item.KontaktVpravo;
  // A side without a region is reported whether or not a contact is switched on there. An inactive
  // region is reported only when the beam has its contact on that side; a free side beside it is
  // accepted.
  if (region == -1) {
    Code = 1;
    Text = MeshItemText(Side == 1 ? 43 : 45, index + 1);
  } else if (contact && !RegionActive(*this, region)) {
    Code = 2;
    Text = MeshItemText(Side == 1 ? 44 : 46, index + 1);
  }
}

// Region receives the number as the mesh line holds it, also when it lies outside the stage's list
// and the result is null. A null soil can also come from a region that has none, and the region's
// activity is not considered.
TQLZemina* TBrenzoFaze::GetSideRegion(const TBrenzo_DediraPrvek& Item, std::int32_t Side, std::int32_t& Region) const {
  Region = -1;
  const velt::fem::TQMKLinie* edge = MeshLineOf(Item, GetBrenzoBase(), 75, 76);
  if (!edge) return nullptr;
  Region = BeamSideRegion(*edge, Item, Side);
  if (Region < 0 || Region >= Oblasti->GetCount()) return nullptr;
  return Oblasti->GetItem(Oblasti->GetBaseIndex() + Region)->Zemina;
}

bool TBrenzoFaze::IsPlasticAnalysis() const {
  for (std::int32_t r = 0; r < Oblasti->GetCount(); ++r) {
    const TBrenzo_Oblast& region = *Oblasti->GetItem(Oblasti->GetBaseIndex() + r);
    if (region.Aktivni == TBrenzo_Oblast::kAktivni && region.Zemina && region.Zemina->MaterModel != 0 &&
        region.Zemina->MaterModel != 4)
      return true;
  }
  std::string text;
  std::int32_t code = 0;
  for (std::int32_t i = DediraySit->GetBaseIndex(); i <= DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *DediraySit->GetItem(i);
    for (const std::int32_t side : {1, 0}) {
      const TBrenzo_Kontakt* contact = side == 1 ? beam.ParametryVlevo.get() : beam.ParametryVpravo.get();
      // The check serves as a filter: a side that gets any report is left out, so the contact
      // model counts only where nothing speaks against that side.
      CheckDediraSit(beam, side, text, code);
      if (text.empty() && contact && contact->Model == TBrenzo_Kontakt::kMohrCoulomb) return true;
    }
  }
  for (std::int32_t i = KontaktySit->GetBaseIndex(); i <= KontaktySit->GetLastIndex(); ++i) {
    const TBrenzo_Kontakt& contact = *KontaktySit->GetItem(i);
    // This test is needed although the check follows: CheckKontaktSit returns an empty text for an
    // inactive contact, which would read here as a contact that takes part.
    if (!contact.Aktivni) continue;
    CheckKontaktSit(contact, text);
    if (text.empty() && contact.Model == TBrenzo_Kontakt::kMohrCoulomb) return true;
  }
  return false;
}

// Returns the index in the list of mesh beams, or -1. The test of `KorigUseky` in the loop
// condition makes a beam without attached lines pass without a step.
std::int32_t TBrenzoFaze::FindDediraSitOfElement(std::int32_t Element) const {
  for (std::int32_t i = DediraySit->GetBaseIndex(); i <= DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *DediraySit->GetItem(i);
    for (std::int32_t j = 0; beam.KorigUseky && j < beam.KorigUseky->GetCount(); ++j) {
      const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(beam.KorigUseky->GetItem(beam.KorigUseky->GetBaseIndex() + j));
      if (Lists(edge.BeamElements, Element)) return i;
    }
  }
  return -1;
}

// Separate contacts are searched before the beams' sides, so an element listed under both is given
// to the contact. The pointer still belongs to the stage's item and must not be freed; it is null
// when nothing matches or when the beam has no parameters on that side.
TBrenzo_Kontakt* TBrenzoFaze::FindKontaktOfElement(std::int32_t Element) const {
  // The interface elements of a mesh line lie along its two sides.
  for (std::int32_t i = KontaktySit->GetBaseIndex(); i <= KontaktySit->GetLastIndex(); ++i) {
    TBrenzo_Kontakt* contact = KontaktySit->GetItem(i);
    for (std::int32_t j = 0; contact->KorigUseky && j < contact->KorigUseky->GetCount(); ++j) {
      const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(contact->KorigUseky->GetItem(contact->KorigUseky->GetBaseIndex() + j));
      if (Lists(edge.TransitionElements1, Element) || Lists(edge.TransitionElements2, Element)) return contact;
    }
  }
  for (std::int32_t i = DediraySit->GetBaseIndex(); i <= DediraySit->GetLastIndex(); ++i) {
    TBrenzo_DediraPrvek* beam = DediraySit->GetItem(i);
    for (std::int32_t j = 0; beam->KorigUseky && j < beam->KorigUseky->GetCount(); ++j) {
      const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(beam->KorigUseky->GetItem(beam->KorigUseky->GetBaseIndex() + j));
      // Side 1 of the mesh line is the beam's left where the line runs like the beam.
      const bool alike = EdgeRunsLikeLine(edge, *beam);
      // For a line running against the beam the sides are swapped: an element listed in
      // TransitionElements1 then belongs to the beam's right parameters.
      if (Lists(edge.TransitionElements1, Element)) return alike ? beam->ParametryVlevo.get() : beam->ParametryVpravo.get();
      if (Lists(edge.TransitionElements2, Element)) return alike ? beam->ParametryVpravo.get() : beam->ParametryVlevo.get();
    }
  }
  return nullptr;
}

// ---- Deletion cascades of the document

namespace {
// One end on the interface point is enough. A negative K stands for any point of the interface: I
// = 2 with K = -1 matches every line that has a bound end on interface 2, while K = 4 asks for
// point 4 of it. Free ends never match.
bool EndOnInterfacePoint(const TBrenzo_LinieBase& L, std::int32_t I, std::int32_t K) {
  return (!L.Bod1Volny && L.IndexRozhr1 == I && (K < 0 || L.Index1 == K)) ||
         (!L.Bod2Volny && L.IndexRozhr2 == I && (K < 0 || L.Index2 == K));
}

// Deletes, through the stage's own delete operation, every item of the list that Doomed picks;
// the scan starts again at the same index after each deletion.
template <class List, class Test, class Delete>
void DeleteWhere(List& L, Test Doomed, Delete Remove) {
  // The index stays after a removal because the next item moves into its place, and the last index
  // is read anew in each round because the list gets shorter. Remove must really take the item
  // out; if it left it there, the loop would not end.
  for (std::int32_t i = L.GetBaseIndex(); i <= L.GetLastIndex();) {
    if (Doomed(*L.GetItem(i)))
      Remove(i);
    else
      ++i;
  }
}

// Only the first stage is scanned: its delete operations take the copies of the later stages
// along. Beams and line supports are entered in that stage alone.
template <class Test>
void DeleteFirstStageLineItems(TBrenzoBase& Doc, Test Doomed) {
  TBrenzoFaze& first = *Doc.GetFaze(Doc.GetStages().GetBaseIndex());
  DeleteWhere(*first.Dediray, Doomed, [&](std::int32_t i) { first.DeleteDedira(i); });
  DeleteWhere(*first.Kontakty, Doomed, [&](std::int32_t i) { first.DeleteKontakt(i); });
  DeleteWhere(*first.PodepreniLinie, Doomed, [&](std::int32_t i) { first.DeletePodepreniLinie(i); });
}

// Point supports can be entered in any stage, so all stages are scanned, from the first on. The
// copies of a support deleted in an early stage are already gone when the later ones have their
// turn.
template <class Test>
void DeleteSupportsWhere(TBrenzoBase& Doc, Test Doomed) {
  for (std::int32_t s = Doc.GetStages().GetBaseIndex(); s <= Doc.GetStages().GetLastIndex(); ++s) {
    TBrenzoFaze& stage = *Doc.GetFaze(s);
    DeleteWhere(*stage.Podepreni, Doomed, [&](std::int32_t i) { stage.DeletePodepreni(i); });
  }
}
}  // namespace

void TBrenzoBase::DeleteStageItemsOnFreeLine(std::int32_t K) {
  DeleteFirstStageLineItems(*this, [K](const TBrenzo_LinieBase& L) { return L.Volna && L.IndexLinie == K; });
}

void TBrenzoBase::DeleteSupportsOnFreePoint(std::int32_t K) {
  DeleteSupportsWhere(*this, [K](const TBrenzoPodepreni& P) { return P.NaVolnemBode && P.IndexBodu == K; });
}

void TBrenzoBase::DeleteStageItemsOnInterfacePoint(std::int32_t I, std::int32_t K) {
  DeleteSupportsWhere(*this, [I, K](const TBrenzoPodepreni& P) {
    return !P.NaVolnemBode && P.IndexRozhrani == I && P.IndexBodu == K;
  });
  // Free lines are left out whatever their end indices hold; DeleteStageItemsOnFreeLine deals with
  // them.
  DeleteFirstStageLineItems(*this, [I, K](const TBrenzo_LinieBase& L) { return !L.Volna && EndOnInterfacePoint(L, I, K); });
}

void TBrenzoBase::DeleteStageItemsOnInterface(std::int32_t I) {
  DeleteSupportsWhere(*this, [I](const TBrenzoPodepreni& P) { return !P.NaVolnemBode && P.IndexRozhrani == I; });
  DeleteFirstStageLineItems(*this, [I](const TBrenzo_LinieBase& L) { return !L.Volna && EndOnInterfacePoint(L, I, -1); });
}
