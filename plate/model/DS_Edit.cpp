// Editing the plate model: items replaced by their edited copies with every reference redirected,
// deletion of what is selected, the selection marks and the searches the editor uses.

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_LineValues.h"
#include "DS_Oblast.h"
#include "DS_Selection.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "HXOblouk.h"

#include <array>
#include <vector>

namespace velt::plate {

namespace {

// The cast is unchecked, so the list must hold only items of class T and the index must be valid.
template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return static_cast<T*>(List.GetItem(Index));
}

// Every entry Old of a non-owning list becomes New, in place.
void ReplaceEntries(TWRCollection& List, const TVeltObject* Old, TVeltObject* New) {
  // The loop goes on after a hit, so an item listed twice is replaced twice. Positions do not
  // move, which matters for lists whose order carries meaning.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (List.ItemOrNil(i) == Old) List.PutItem(i, New);
}

// Entries that are empty or of another class are passed over, so Apply always gets a real load
// case.
template <class F>
void ForEachLoadCase(TFZatStavList& Cases, F Apply) {
  for (std::int32_t i = Cases.GetBaseIndex(); i <= Cases.GetLastIndex(); ++i)
    if (auto* z = dynamic_cast<TDSZatStav*>(Cases.ItemOrNil(i))) Apply(*z);
}

// Removes the item from its owning list and frees it.
void FreeFrom(TWRCollection& List, const TVeltObject* Item) {
  // An item not in the list is left alone. After a hit the caller's pointer is dead, so every
  // reference to the item must have been redirected or removed before.
  const std::int32_t i = List.IndexOf(Item);
  if (i >= 0) List.AtClear(i);
}

// The arc between the two points with the sense and the swept angle [degrees]; "DS_Data" 17 when
// there is none.
TOblouk ArcThrough(const TXYPt& Start, const TXYPt& End, bool CounterClockwise, double Angle) {
  TOblouk arc;
  if (ArcByAngle(Start, End, CounterClockwise ? 1 : 0, arc, Angle) != 0) RaiseInternalError(kDataUnit, 17);
  return arc;
}

template <class T>
std::int32_t CountSelected(const TWRCollection& List) {
  std::int32_t n = 0;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (auto* item = dynamic_cast<const T*>(List.ItemOrNil(i)); item && item->Selected) ++n;
  return n;
}

// The mark is a separate member in three classes, so each class is tried in turn. One function can
// thus clear lists of model items and lists of loads.
void ClearMarks(TWRCollection& List) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TVeltObject* item = List.ItemOrNil(i);
    if (auto* base = dynamic_cast<TDSBase*>(item)) base->Selected = false;
    else if (auto* load = dynamic_cast<TDSZatPrvku*>(item)) load->Selected = false;
    else if (auto* free = dynamic_cast<TDSZatVolne*>(item)) free->Selected = false;
  }
}

bool IsMarked(const TVeltObject* Item) {
  if (auto* load = dynamic_cast<const TDSZatPrvku*>(Item)) return load->Selected;
  if (auto* free = dynamic_cast<const TDSZatVolne*>(Item)) return free->Selected;
  return false;
}

void Mark(TVeltObject* Item) {
  if (auto* load = dynamic_cast<TDSZatPrvku*>(Item)) load->Selected = true;
  else if (auto* free = dynamic_cast<TDSZatVolne*>(Item)) free->Selected = true;
}

// The three load lists of a family, by mask bit 1, 2, 4.
using TLoadLists = std::array<TWRCollection*, 3>;
// The order node, line, macro-element is shared with the snapshots: index k must mean the same
// kind in both arrays, or marks would be looked up in the wrong list.
TLoadLists ElementLoads(const TDSZatStav& Z) { return {Z.NodeLoads.get(), Z.LineLoads.get(), Z.MacroLoads.get()}; }
TLoadLists FreeLoads(const TDSZatStav& Z) { return {Z.FreePointLoads.get(), Z.FreeLineLoads.get(), Z.FreeAreaLoads.get()}; }
TLoadLists Snapshot(const TDSSelectionZat& S) { return {S.NodeLoads.get(), S.LineLoads.get(), S.MacroLoads.get()}; }
TLoadLists Snapshot(const TDSSelectionVolneZat& S) {
  return {S.FreePointLoads.get(), S.FreeLineLoads.get(), S.FreeAreaLoads.get()};
}

// Bit k of Mask stands for list k, so a mask of 5 saves the first and the third list and leaves
// the second out.
void SaveLoads(const TLoadLists& Lists, const TLoadLists& Snapshot, std::uint32_t Mask) {
  for (int k = 0; k < 3; ++k) {
    if (!(Mask & (1u << k))) continue;
    const TWRCollection& list = *Lists[k];
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (IsMarked(list.ItemOrNil(i))) Snapshot[k]->Add(list.ItemOrNil(i));
  }
}

void ClearLoads(const TLoadLists& Lists, std::uint32_t Mask) {
  for (int k = 0; k < 3; ++k)
    if (Mask & (1u << k)) ClearMarks(*Lists[k]);
}

void RestoreLoads(const TLoadLists& Lists, const TLoadLists& Snapshot, bool ClearFirst, std::uint32_t Mask) {
  // The clearing covers all three lists whatever Mask says. With Mask 1 and ClearFirst set, the
  // marks in the second and third list go as well, and only the first list gets its marks back.
  if (ClearFirst) ClearLoads(Lists, 7);
  for (int k = 0; k < 3; ++k) {
    if (!(Mask & (1u << k))) continue;
    const TWRCollection& stored = *Snapshot[k];
    for (std::int32_t j = stored.GetBaseIndex(); j <= stored.GetLastIndex(); ++j) {
      // Only a load still in the list is marked: the snapshot never reaches a load deleted since.
      const std::int32_t i = Lists[k]->IndexOf(stored.ItemOrNil(j));
      if (i >= 0) Mark(Lists[k]->GetItem(i));
    }
  }
}

template <class Region>
Region* RegionWithLines(const TWRCollection& List, const TWRCollection& Lines) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    auto* region = At<Region>(List, i);
    const TWRCollection& boundary = *region->BoundaryLines;
    // Equal counts are needed before the entries are compared, since the loop below runs over the
    // count of Lines and reads both lists.
    if (boundary.GetCount() != Lines.GetCount()) continue;
    bool same = true;
    for (std::int32_t k = 0; k < Lines.GetCount() && same; ++k)
      same = boundary.ItemOrNil(boundary.GetBaseIndex() + k) == Lines.ItemOrNil(Lines.GetBaseIndex() + k);
    if (same) return region;
  }
  return nullptr;
}

}  // namespace

// ---- Replacement -------------------------------------------------------------------------------

void TDSData::UpdateArcAfterNodeChange(TDSLinie& Line, double Angle) {
  // An arc cannot be laid without both end points. The angle is in degrees and comes from the
  // caller; the line keeps its sense, and only centre and radius change.
  if (!Line.StartNode || !Line.EndNode) RaiseInternalError(kDataUnit, 17);
  const TOblouk arc = ArcThrough(Line.StartNode->Point, Line.EndNode->Point, Line.CounterClockwise, Angle);
  Line.Centre = arc.Centre;
  Line.Radius = arc.Radius;
}

// Redirects everything that points at Old to New, then frees Old and hands New to the node list.
// What New itself refers to is taken as it is. The returned pointer stays valid because the list
// now owns the node.
TDSStycnik* TDSData::ReplaceNode(TDSStycnik* Old, std::unique_ptr<TDSStycnik>&& New) {
  // Every arc at the node is laid through its new end points first: one that cannot keep its
  // swept angle there stops the replacement before anything has changed.
  struct ArcChange {
    TDSLinie* line;
    TOblouk arc;
  };
  std::vector<ArcChange> arcs;
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = At<TDSLinie>(*Lines, i);
    if (line->LineKind != kLineArc || (line->StartNode != Old && line->EndNode != Old)) continue;
    // The angle is read while the line still ends at the old node, because the new arc has to keep
    // this sweep.
    const double angle = line->SweepAngle();
    // Only the end that lies at Old moves. For an arc from Old to another node, the start is the
    // new point and the end stays where it was.
    const TXYPt& start = line->StartNode == Old ? New->Point : line->StartNode->Point;
    const TXYPt& end = line->EndNode == Old ? New->Point : line->EndNode->Point;
    arcs.push_back({line, ArcThrough(start, end, line->CounterClockwise, angle)});
  }
  // The plain pointer is taken now because New is empty once it has been moved into the list.
  TDSStycnik* node = New.get();
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = At<TDSLinie>(*Lines, i);
    if (line->StartNode == Old) {
      line->StartNode = node;
      line->Invalidate(0);
    }
    // This is a separate test and not an else, so a line that both starts and ends at the node has
    // both ends redirected.
    if (line->EndNode == Old) {
      line->EndNode = node;
      line->Invalidate(0);
    }
  }
  for (const ArcChange& c : arcs) {
    c.line->Centre = c.arc.Centre;
    c.line->Radius = c.arc.Radius;
  }
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    auto* region = At<TDSOblast>(*Regions, i);
    // Both node lists are changed in place, so the order of the nodes in them stays as it was.
    ReplaceEntries(*region->NodeList1, Old, node);
    ReplaceEntries(*region->NodeList2, Old, node);
  }
  ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.ReplaceNode(Old, node); });
  // Old is freed only now, after lines, regions and load cases have let go of it. All the
  // comparisons above needed its address to be still its own.
  FreeFrom(*Nodes, Old);
  Nodes->Add(std::move(New));
  return node;
}

// Works like ReplaceNode, but there is no geometry to recompute: nodes, regions and load cases are
// redirected before the old line is freed.
TDSLinie* TDSData::ReplaceLine(TDSLinie* Old, std::unique_ptr<TDSLinie>&& New) {
  TDSLinie* line = New.get();
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i)
    ReplaceEntries(*At<TDSStycnik>(*Nodes, i)->NodeLines, Old, line);
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    auto* region = At<TDSOblast>(*Regions, i);
    // The boundary stays sorted by number: the new line goes to its own place.
    bool bounded = false;
    // The position is searched again after each deletion, so every occurrence of the old line
    // goes. The new one is then added once, and only to a region that had the old one.
    for (std::int32_t k = region->BoundaryLines->IndexOf(Old); k >= 0; k = region->BoundaryLines->IndexOf(Old)) {
      region->BoundaryLines->AtDelete(k);
      bounded = true;
    }
    if (bounded) region->BoundaryLines->Add(line);
    // Unlike the boundary, this list keeps its order, and the new line takes over the exact
    // position of the old one.
    ReplaceEntries(*region->LineList, Old, line);
  }
  ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.ReplaceLine(Old, line); });
  FreeFrom(*Lines, Old);
  Lines->Add(std::move(New));
  line->Invalidate(0);
  return line;
}

// Serves macro-elements and openings alike, as both are referred to through TDSBase. It changes
// references only; freeing Old is left to the caller, who must do it afterwards.
void TDSData::ReplaceRegionRefs(const TDSBase* Old, TDSBase* New) {
  auto redirect = [&](TDSBase*& Ref) {
    if (Ref == Old) Ref = New;
  };
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i) {
    auto* node = At<TDSStycnik>(*Nodes, i);
    redirect(node->OwnerRegion);
    ReplaceEntries(*node->NodeRegions, Old, New);
  }
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = At<TDSLinie>(*Lines, i);
    redirect(line->OwnerRegion);
    redirect(line->Region1);
    redirect(line->Region2);
  }
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    // The entry is swapped before the region at this index is fetched, so at Old's place the code
    // below works on New. References of New to Old, copied along with it, are redirected too.
    if (Regions->ItemOrNil(i) == Old) Regions->PutItem(i, New);
    auto* region = At<TDSOblast>(*Regions, i);
    redirect(region->OwnerRegion);
    ReplaceEntries(*region->InnerRegions, Old, New);
  }
}

TDSMakroprvek* TDSData::ReplaceMacroElement(TDSMakroprvek* Old, std::unique_ptr<TDSMakroprvek>&& New) {
  TDSMakroprvek* macro = New.get();
  ReplaceRegionRefs(Old, macro);
  // The mesh is kept: its elements move to the new macro-element without being generated again.
  for (TPrvekSite& e : MeshElements)
    if (e.Region == Old) e.Region = macro;
  ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.ReplaceMacro(Old, macro); });
  FreeFrom(*MacroElements, Old);
  MacroElements->Add(std::move(New));
  // The polygon is dropped after the new item has taken its place in the list, and the references
  // to it are already complete by then.
  macro->DropPolygon(0);
  return macro;
}

TDSOtvor* TDSData::ReplaceOpening(TDSOtvor* Old, std::unique_ptr<TDSOtvor>&& New) {
  TDSOtvor* opening = New.get();
  // The steps are those for a macro-element without the mesh elements and the load cases, which
  // are not searched here.
  ReplaceRegionRefs(Old, opening);
  FreeFrom(*Openings, Old);
  Openings->Add(std::move(New));
  opening->DropPolygon(0);
  return opening;
}

// ---- Deletion and selection --------------------------------------------------------------------

void TDSData::DeleteSelected() {
  // What stays must never point at a freed item: the lines of a deleted node and the regions
  // bounded by a deleted line go with it, whether or not the caller widened the selection first.
  PropagateSelection();
  // The index moves on only past an item that stays, because removing one shifts the rest down. If
  // the second of three items goes, the third takes its index and is tested next. The last index
  // is asked anew in each round for the same reason.
  auto sweep = [](TWRCollection& List, auto&& BeforeFree) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex();) {
      auto* item = static_cast<TDSBase*>(List.GetItem(i));
      if (!item->Selected) {
        ++i;
        continue;
      }
      // The callback runs while the item still exists, since the loads are found by its address.
      BeforeFree(item);
      List.AtClear(i);
    }
  };
  // The order goes from what refers to what is referred to: regions before lines, lines before
  // nodes. The loads on an item are deleted in every load case, not just the current one, before
  // the item is freed.
  sweep(*Openings, [](TDSBase*) {});
  sweep(*MacroElements, [&](TDSBase* item) {
    ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.DeleteMacroLoads(static_cast<TDSMakroprvek*>(item)); });
  });
  sweep(*Lines, [&](TDSBase* item) {
    ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.DeleteLineLoads(static_cast<TDSLinie*>(item)); });
  });
  sweep(*Nodes, [&](TDSBase* item) {
    ForEachLoadCase(*LoadCases, [&](TDSZatStav& z) { z.DeleteNodeLoads(static_cast<TDSStycnik*>(item)); });
  });
  RebuildRegions();  // the region list owns nothing and held the freed regions
}

std::int32_t TDSData::CountSelectedNodes() const { return CountSelected<TDSBase>(*Nodes); }
std::int32_t TDSData::CountSelectedLines() const { return CountSelected<TDSBase>(*Lines); }
std::int32_t TDSData::CountSelectedMacroElements() const { return CountSelected<TDSBase>(*MacroElements); }
std::int32_t TDSData::CountSelectedOpenings() const { return CountSelected<TDSBase>(*Openings); }

// Marks are only added, never taken away. Lines must come before regions: a selected node marks
// its lines, and those lines then mark the regions they bound, all in one pass.
void TDSData::PropagateSelection() {
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = At<TDSLinie>(*Lines, i);
    // Only kinds below the circle, straight lines and arcs, are selected through their end nodes.
    // A circle has to be selected itself.
    if (line->LineKind < kLineCircle && ((line->StartNode && line->StartNode->Selected) ||
                                         (line->EndNode && line->EndNode->Selected)))
      line->Selected = true;
  }
  for (std::int32_t i = Regions->GetBaseIndex(); i <= Regions->GetLastIndex(); ++i) {
    auto* region = At<TDSOblast>(*Regions, i);
    const TWRCollection& boundary = *region->BoundaryLines;
    for (std::int32_t k = boundary.GetBaseIndex(); k <= boundary.GetLastIndex(); ++k)
      if (auto* line = static_cast<TDSLinie*>(boundary.ItemOrNil(k)); line && line->Selected) region->Selected = true;
  }
}

std::unique_ptr<TDSSelection> TDSData::SaveSelection(const std::string& Caption, std::uint32_t Mask) const {
  return TakeSelection(*this, Caption, Mask);
}

void TDSData::RestoreSelection(bool ClearFirst, const TDSSelection& Selection, std::uint32_t Mask) {
  ApplySelection(*this, Selection, ClearFirst, Mask);
}

void TDSData::ClearSelection(std::uint32_t Mask) {
  const std::pair<std::uint32_t, TWRCollection*> kinds[] = {
      {kSelectNodes, Nodes.get()}, {kSelectLines, Lines.get()}, {kSelectMacros, MacroElements.get()},
      {kSelectOpenings, Openings.get()}};
  for (const auto& [bit, list] : kinds)
    if (Mask & bit) ClearMarks(*list);
}

std::unique_ptr<TDSSelectionZat> TDSData::SaveLoadSelection(std::uint32_t Mask) const {
  // Without a current load case there is nothing to save and the result is nil, so the caller must
  // test it before handing it to the restore method.
  if (!CurrentLoadCase) return nullptr;
  auto selection = std::make_unique<TDSSelectionZat>();
  SaveLoads(ElementLoads(*CurrentLoadCase), Snapshot(*selection), Mask);
  return selection;
}

std::unique_ptr<TDSSelectionVolneZat> TDSData::SaveFreeLoadSelection(std::uint32_t Mask) const {
  if (!CurrentLoadCase) return nullptr;
  auto selection = std::make_unique<TDSSelectionVolneZat>();
  SaveLoads(FreeLoads(*CurrentLoadCase), Snapshot(*selection), Mask);
  return selection;
}

void TDSData::RestoreLoadSelection(bool ClearFirst, const TDSSelectionZat& Selection, std::uint32_t Mask) {
  // The marks go to the load case that is current now. If it is not the one the snapshot was taken
  // from, its lists do not contain the stored loads and nothing is marked, though ClearFirst still
  // clears.
  if (CurrentLoadCase) RestoreLoads(ElementLoads(*CurrentLoadCase), Snapshot(Selection), ClearFirst, Mask);
}

void TDSData::RestoreFreeLoadSelection(bool ClearFirst, const TDSSelectionVolneZat& Selection, std::uint32_t Mask) {
  if (CurrentLoadCase) RestoreLoads(FreeLoads(*CurrentLoadCase), Snapshot(Selection), ClearFirst, Mask);
}

void TDSData::ClearLoadSelection(std::uint32_t Mask) {
  if (CurrentLoadCase) ClearLoads(ElementLoads(*CurrentLoadCase), Mask);
}

void TDSData::ClearFreeLoadSelection(std::uint32_t Mask) {
  if (CurrentLoadCase) ClearLoads(FreeLoads(*CurrentLoadCase), Mask);
}

// ---- Searches ----------------------------------------------------------------------------------

TDSStycnik* TDSData::NodeAtPoint(const TXYPt& P) const {
  for (std::int32_t i = Nodes->GetBaseIndex(); i <= Nodes->GetLastIndex(); ++i) {
    auto* node = At<TDSStycnik>(*Nodes, i);
    // The coordinates are compared one by one through the length unit, not for exact equality. If
    // several nodes match, the first in the list is returned.
    if (SameInUnit(LengthUnit(), node->Point.X, P.X) && SameInUnit(LengthUnit(), node->Point.Y, P.Y)) return node;
  }
  return nullptr;
}

TDSLinie* TDSData::FindLine(std::int32_t Kind, const TDSStycnik* Node1, const TDSStycnik* Node2, const TXYPt& Centre,
                            double Radius, bool Sense) const {
  if (Kind < kLineStraight || Kind > kLineCircle) RaiseInternalError(kDataUnit, 16);
  // Centre and radius are compared in the precise length unit, not in the one NodeAtPoint uses.
  auto same = [](double A, double B) { return SameInUnit(PreciseLengthUnit(), A, B); };
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    auto* line = At<TDSLinie>(*Lines, i);
    if (line->LineKind != Kind) continue;
    const bool circle = same(line->Centre.X, Centre.X) && same(line->Centre.Y, Centre.Y) && same(line->Radius, Radius);
    switch (Kind) {
      case kLineStraight:
        // A straight line has no direction for this search, so the two nodes may be given in
        // either order.
        if ((line->StartNode == Node1 && line->EndNode == Node2) || (line->StartNode == Node2 && line->EndNode == Node1))
          return line;
        break;
      case kLineArc:
        // An arc from node 1 to node 2 is the same curve as one from node 2 to node 1 with the
        // opposite sense. Swapped ends therefore match only with the sense reversed; with the same
        // sense it would be the other part of the circle.
        if (circle && ((line->StartNode == Node1 && line->EndNode == Node2 && line->CounterClockwise == Sense) ||
                       (line->StartNode == Node2 && line->EndNode == Node1 && line->CounterClockwise != Sense)))
          return line;
        break;
      default:
        // For a full circle the centre and radius decide alone; the nodes and the sense passed in
        // are ignored.
        if (circle) return line;
    }
  }
  return nullptr;
}

TDSMakroprvek* TDSData::MacroElementWithLines(const TWRCollection& Lines) const {
  // The lines must be given in the order of the region's boundary, which is kept sorted by number.
  return RegionWithLines<TDSMakroprvek>(*MacroElements, Lines);
}

TDSOtvor* TDSData::OpeningWithLines(const TWRCollection& Lines) const {
  return RegionWithLines<TDSOtvor>(*Openings, Lines);
}

}  // namespace velt::plate
