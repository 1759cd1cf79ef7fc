// The finite-element document's topology and mesh work: filling the generator's input from the
// model, keeping the input, the mesh and the stages' mesh items consistent after an edit, driving
// sorting and generation, making the stages' regions and mesh items after a new mesh, the
// activity arrays of a stage, and the diagnostics of the mesh frame.

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Topology.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "QL_Zeminy.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using velt::fem::TQMKData;
using velt::fem::TQMKLinie;

namespace velt::fem {
namespace {

// The function-local static is built on first call, so a setter works even during another file's
// static initialisation. Until something is set it tests false, and the callers check that before
// calling it.
TBrenzoProgressHandler& ProgressHandler() {
  static TBrenzoProgressHandler handler;
  return handler;
}

TBrenzoErrorListHandler& ErrorListHandler() {
  static TBrenzoErrorListHandler handler;
  return handler;
}

}  // namespace

// One handler serves the whole program. Passing an empty one turns progress reports off, because
// TBrenzoProgress tests it before each call.
void SetBrenzoProgressHandler(TBrenzoProgressHandler Handler) { ProgressHandler() = std::move(Handler); }
void SetBrenzoErrorListHandler(TBrenzoErrorListHandler Handler) { ErrorListHandler() = std::move(Handler); }

void ShowBrenzoErrorList(const std::string& Title, errorlist::IVeltErrorList* Errors) {
  std::int32_t count = 0;
  // A null list, a failed count and a count of zero all mean there is nothing to show, so callers
  // need not check the list after a failed step.
  if (!Errors || Errors->get_Count(&count) != com::S_OK || count == 0) return;
  // An installed handler takes over the display completely. Without one the message box carries
  // only the title, not the single errors.
  if (ErrorListHandler()) {
    ErrorListHandler()(Title, Errors);
    return;
  }
  AppMessage(Title, mkError, mbOK);
}

// The object's lifetime is the lifetime of the display: this call opens it with an empty text and
// the destructor sends the closing call with true. The member is passed on because the parameter
// has already been moved from.
TBrenzoProgress::TBrenzoProgress(std::string Caption) : FCaption(std::move(Caption)) {
  if (ProgressHandler()) ProgressHandler()(FCaption, std::string(), false);
}

TBrenzoProgress::~TBrenzoProgress() {
  if (ProgressHandler()) ProgressHandler()(FCaption, std::string(), true);
}

void TBrenzoProgress::SetText(const std::string& Text) {
  if (ProgressHandler()) ProgressHandler()(FCaption, Text, false);
}

// Each interface needs its own cast because the two bases may lie at different addresses; IUnknown
// is answered through the generator's interface so that identity stays the same. No reference is
// counted here: the objects used in this file belong to a scope or a unique_ptr, so a pointer
// obtained here must not outlive that owner.
com::HRESULT TBrenzoProgress::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == meshgen::I2DGenProgress::iid() || iid == com::IUnknown::iid()) {
    *object = static_cast<meshgen::I2DGenProgress*>(this);
    return com::S_OK;
  }
  if (iid == sorter2d::I2DSortProgress::iid()) {
    *object = static_cast<sorter2d::I2DSortProgress*>(this);
    return com::S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

com::HRESULT TBrenzoProgress::ChangeText(const char* AText) {
  // A null text becomes an empty one, since a std::string must not be built from a null pointer.
  SetText(AText ? AText : "");
  return com::S_OK;
}

}  // namespace velt::fem

namespace {

// Runs over the stages by the list's own base index, both ends included. The document is taken as
// const, yet the callback gets stages it may change.
template <class F>
void ForEachStage(const TBrenzoBase& Doc, F&& Fn) {
  for (std::int32_t s = Doc.GetStages().GetBaseIndex(); s <= Doc.GetStages().GetLastIndex(); ++s) Fn(*Doc.GetFaze(s));
}

// The last index is read again on each turn, so a callback must not add or remove items of the
// list it walks.
template <class L, class F>
void ForEachItem(const L& List, F&& Fn) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) Fn(*List.GetItem(i));
}

// The first stage's beams, contacts and supports are the ones that mark the topology and produce
// mesh items. The result is null in a document without stages, so test it before use.
TBrenzoFaze* FirstStage(const TBrenzoBase& Doc) {
  if (Doc.GetStages().GetCount() == 0) return nullptr;
  return Doc.GetFaze(Doc.GetStages().GetBaseIndex());
}

// Text beyond 1023 characters is cut off, not overrun. Arguments pass through a C variable
// argument list, so their types must match the format exactly; that is why the callers cast to
// int.
std::string Printf(const char* Format, auto... Args) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, Format, Args...);
  return buffer;
}

// The region on side s (1 left, 0 right) of a topology line seen in the direction of a line item.
std::int32_t RegionOnSide(const TQMKLinie& Edge, const TBrenzo_LinieBase& Line, std::int32_t Side) {
  const bool alike = EdgeRunsLikeLine(Edge, Line);
  // A line running against the item swaps the sides. For side 1 on an opposite line, true == false
  // gives false and Region2 is returned; for side 0 on the same line, false == false gives true
  // and Region1 is returned.
  const bool left = (Side == 1) == alike;
  return left ? Edge.Region1 : Edge.Region2;
}


// A mesh item made from an entered line item over one topology line: a clone lying on the mesh
// line, with the entered item's index, the line's index, its end nodes and its shape.
template <class T>
T* MakeMeshItem(const T& Source, std::int32_t SourceIndex, const TQMKData& Mesh, std::int32_t Edge,
                std::int32_t Kind) {
  // Ownership leaves the smart pointer here, so the caller must pass the raw item on to a stage's
  // list at once.
  T* item = static_cast<T*>(Source.Clone(0).release());
  const TQMKLinie& line = *Mesh.Line(Edge);
  item->KorigTopo = true;
  item->TopologickyTyp = Kind;
  item->IndexParent = SourceIndex;
  item->IndLinie = Edge;
  item->GeometrickyTyp = line.LineKind;
  // A line without an end node gets -1 for that end, so readers must check the index before using
  // it.
  item->Index1 = line.StartNode ? Mesh.Nodes->IndexOf(line.StartNode) : -1;
  item->Index2 = line.EndNode ? Mesh.Nodes->IndexOf(line.EndNode) : -1;
  item->Stred = line.Centre;
  item->Polomer = line.Radius;
  item->KladnySmysl = line.PositiveSense;
  // A new collection replaces whatever the clone brought, so the item refers to exactly this one
  // line and adding to it cannot touch the source's collection.
  item->KorigUseky = NewRefCollection();
  item->KorigUseky->Add(const_cast<TQMKLinie*>(&line));
  return item;
}

}  // namespace

// Only adds to the input and never clears it, so it must run on emptied data; TopologyChanged
// clears first. Calling it twice in a row would enter the model twice.
void TBrenzoBase::FillTopology() {
  std::vector<std::unique_ptr<velt::THXPolygon>> polygons;
  GetRozhrani()->GetAllRegions(polygons, YMin);
  for (auto& polygon : polygons) {
    // An outline with fewer than three points encloses no area and is left out.
    if (polygon && polygon->GetCount() >= 3) SitData->AddRegion(*polygon);
    // Each outline is released as soon as it has been entered, instead of all being held until the
    // end.
    polygon.reset();
  }
  ForEachItem(*VolneUzly, [&](const TBrenzo_VolnyUzel& p) { SitData->AddNode(p.Bod); });
  ForEachItem(*VolneLinie, [&](const TBrenzo_VolnaLinie& line) {
    switch (line.GeometrickyTyp) {
      case TBrenzo_LinieBase::kUsecka:
        SitData->AddLine(line.GetStartPoint(), line.GetEndPoint());
        break;
      case TBrenzo_LinieBase::kOblouk:
        SitData->AddArc(line.GetStartPoint(), line.GetEndPoint(), line.Stred, line.Polomer, line.KladnySmysl);
        break;
      case TBrenzo_LinieBase::kKruznice:
        SitData->AddCircle(line.Stred, line.Polomer, 0, line.KladnySmysl);
        break;
      default:
        break;
    }
  });
}

// ClearItems selects both the stage entries to keep and the mesh items to clear. With Rebuild
// false only the mesh is dropped and the entered topology stays; with true the input is emptied
// and filled again from the model. The result is false on every path.
bool TBrenzoBase::TopologyChanged(std::int32_t ClearItems, bool Rebuild) {
  // The regions' outlines go with the mesh data: what the stages hold is kept before.
  if (ClearItems) KeepStageEntries(ClearItems);
  ClearMesh(Rebuild);
  if (Rebuild) FillTopology();
  ClearFazeMeshItems(ClearItems);
  if (Rebuild) {
    const TBrenzoFaze* first = FirstStage(*this);
    // Sorting is done at once only if the first stage has beams or contacts; otherwise it waits
    // until something calls SortTopology, as GenerateMesh does. Passing false reports through
    // OnTextPrubehu instead of a progress object.
    if (first && (first->Dediray->GetCount() > 0 || first->Kontakty->GetCount() > 0)) SortTopologyShown(false);
  }
  return false;
}

void TBrenzoBase::ClearMeshData(bool Full) {
  if (Full) {
    // Must come before ClearData: the collections hold plain pointers to the lines that ClearData
    // removes. In the other branch the topology lines stay, so the references to them stay too.
    ForgetMeshLines();
    SitData->ClearData();
  } else {
    SitData->ClearMesh();
  }
}

void TBrenzoBase::ForgetMeshLines() {
  // The interfaces' segments and the line items keep the topology lines they lie on; those lines
  // go with the data, so nothing may point at them afterwards (the next mesh finds them again).
  // A segment's collection is shared by the clones of its interface: it is emptied in place.
  for (std::int32_t i = RozhraniEx->GetBaseIndex(); i <= RozhraniEx->GetLastIndex(); ++i) {
    const TBrenzoRozhraniEx& row = *RozhraniEx->GetItem(i);
    for (std::int32_t k = 0; k < row.SegmentCount(); ++k) row.Segment(k).Clear();
  }
  // Empties the collections in place instead of replacing them; an item without a collection is
  // skipped.
  const auto forget = [](TBrenzo_LinieBaseList& List) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
      if (TBrenzo_LinieBase* item = List.GetItem(i); item->KorigUseky) item->KorigUseky->Clear();
  };
  forget(*VolneLinie);
  forget(*ZahusLinie);
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    // Covers the entered lists and the mesh lists alike, since both refer to topology lines. The
    // casts give the braced list one common element type. A new line item list in the stage has to
    // be added here, or its items would keep pointers to removed lines.
    for (TBrenzo_LinieBaseList* list : {static_cast<TBrenzo_LinieBaseList*>(stage.Dediray.get()),
                                        static_cast<TBrenzo_LinieBaseList*>(stage.Kontakty.get()),
                                        static_cast<TBrenzo_LinieBaseList*>(stage.PodepreniLinie.get()),
                                        static_cast<TBrenzo_LinieBaseList*>(stage.DediraySit.get()),
                                        static_cast<TBrenzo_LinieBaseList*>(stage.KontaktySit.get()),
                                        static_cast<TBrenzo_LinieBaseList*>(stage.PodepreniLinieSit.get())})
      if (list) forget(*list);
  });
}

// Drops the mesh data first and then everything in the stages that was derived from it. The
// stages' mesh items themselves stay; ClearFazeMeshItems removes them separately.
void TBrenzoBase::ClearMesh(bool Full) {
  ClearMeshData(Full);
  UpdateFazes();
  SetModified(true);
  ForEachStage(*this, [](TBrenzoFaze& stage) {
    ForEachItem(*stage.Kotvy, [](TBrenzoKotva& anchor) {
      // These refer to elements and nodes of the mesh just dropped. The value -1 means no node, so
      // an old number cannot be read against the next mesh.
      anchor.Prvky.clear();
      anchor.UzelHlavy = anchor.UzelKonce = -1;
    });
    stage.PodepreniLinie->ClearReactions();
    stage.PodepreniLinieSit->ClearReactions();
  });
}

// Each bit empties one kind of list in all the stages together, so no stage keeps items another
// has lost. The all flag overrides the single bits, and zero clears nothing.
void TBrenzoBase::ClearFazeMeshItems(std::int32_t Flags) {
  const bool all = (Flags & kMeshItemsAll) != 0;
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    if (all || (Flags & kMeshItemsRegions)) stage.Oblasti->Clear();
    if (all || (Flags & kMeshItemsBeams)) stage.DediraySit->Clear();
    if (all || (Flags & kMeshItemsContacts)) stage.KontaktySit->Clear();
    if (all || (Flags & kMeshItemsLineSupports)) stage.PodepreniLinieSit->Clear();
  });
}

// A topology already sorted is not corrected again. The result is the state after the attempt, so
// false means the correction failed and the reasons are in SitData->SortErrors.
bool TBrenzoBase::SortTopology(velt::sorter2d::I2DSortProgress* Progress) {
  if (!SitData->Sorted) SitData->Correct(Progress);
  return SitData->Sorted;
}

bool TBrenzoBase::SortTopologyShown(bool ShowProgress) {
  static const std::string caption = "Třídění a korekce topologie";
  std::unique_ptr<velt::fem::TBrenzoProgress> progress;
  if (ShowProgress)
    progress = std::make_unique<velt::fem::TBrenzoProgress>(caption);
  else if (OnTextPrubehu)
    OnTextPrubehu(caption);
  // The pointer is null when no progress object was made, so sorting then runs without one. A
  // failure is shown here already and callers need not report it again.
  if (!SortTopology(progress.get())) velt::fem::ShowBrenzoErrorList("Chyba korekce dat", SitData->SortErrors.Get());
  // Closes the progress display before the function ends; in the other mode the empty text below
  // takes the status message away.
  progress.reset();
  if (!ShowProgress && OnTextPrubehu) OnTextPrubehu(std::string());
  return SitData->Sorted;
}

// The order is binding. Mesh segments are matched against sorted lines, marking reads those
// segments, and generation runs on the marked data. Regions and mesh items are created only after
// a valid mesh, kept entries are put back into them, and soils then fill what is still empty. On
// failure the errors are shown, false is returned and the stages get no new items.
bool TBrenzoBase::GenerateMesh() {
  velt::fem::TBrenzoProgress progress("Generování sítě konečných prvků");
  if (!SortTopology(&progress)) {
    velt::fem::ShowBrenzoErrorList("Chyba korekce dat", SitData->SortErrors.Get());
    return false;
  }
  RebuildRozhraniEx();
  MarkMeshLines();
  SitData->Generate(&progress);
  // Generate returns nothing used here: success is read from MeshValid.
  if (!SitData->MeshValid) {
    velt::fem::ShowBrenzoErrorList("Chyba generace dat", SitData->MeshErrors.Get());
    return false;
  }
  AfterMeshGenerated();
  RestoreKeptStageEntries();
  AssignRegionSoils(&progress);
  SyncMeshLineItems();
  UpdateFazes();
  SetModified(true);
  return true;
}

void TBrenzoBase::RebuildRozhraniEx() {
  // With no topology lines there is nothing to match, so the present list is left as it is.
  if (SitData->Lines->GetCount() == 0) return;
  // The user's report choice of the list stays.
  const bool print = RozhraniEx->Tisk;
  RozhraniEx = std::make_unique<TBrenzoRozhraniExList>(XMin, XMax);
  RozhraniEx->Tisk = print;
  RozhraniEx->TakeInterfaces(TQLBase2D::GetRozhrani());
  for (std::int32_t i = RozhraniEx->GetBaseIndex(); i <= RozhraniEx->GetLastIndex(); ++i) {
    TBrenzoRozhraniEx& row = *RozhraniEx->GetItem(i);
    row.RebuildSegments([&](std::int32_t Segment, TWRCollection& Lines) {
      // Segments count from zero while points count from the row's base index. With base 0,
      // segment 2 runs from point 2 to point 3; with base 1, it runs from point 3 to point 4.
      const std::int32_t k = row.GetBaseIndex() + Segment;
      const TBodRady a = row.GetPoint(k), b = row.GetPoint(k + 1);
      const auto found = SitData->LinesAlongSegment(TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
      for (std::int32_t j = 0; j < found->GetCount(); ++j) Lines.Add(found->GetItem(j));
    });
  }
  // Only entered items are matched here. The mesh items do not exist or may change until
  // generation is over, so SyncMeshLineItems handles them at the end.
  RebuildMeshSegments(*VolneLinie, *this);
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    RebuildMeshSegments(*stage.Dediray, *this);
    RebuildMeshSegments(*stage.Kontakty, *this);
    RebuildMeshSegments(*stage.PodepreniLinie, *this);
  });
}

// The result is borrowed and can be null. One taken from an interface row is valid only until
// RebuildRozhraniEx replaces the list, so do not store it.
const TWRCollection* TBrenzoBase::MeshLinesUnder(const TBrenzo_LinieBase& Line) const {
  // Anything not on an interface segment (a free line, free points, mesh nodes) keeps its own.
  if (Line.Volna || Line.KorigTopo || Line.Bod1Volny || Line.Bod2Volny) return Line.KorigUseky.get();
  // An item whose interface or segment index is no longer valid falls back to its own collection
  // instead of reading outside the list.
  if (!RozhraniEx->ValidIndex(Line.IndexRozhr1)) return Line.KorigUseky.get();
  const TBrenzoRozhraniEx& row = *RozhraniEx->GetItem(Line.IndexRozhr1);
  const std::int32_t segment = Line.IndexLinie;
  if (segment < 0 || segment >= row.SegmentCount()) return Line.KorigUseky.get();
  return &row.Segment(segment);
}

void TBrenzoBase::MarkMeshLines() {
  // Old marks are wiped first, because the loops below only visit lines that have an item now; a
  // line whose beam was deleted would otherwise stay marked.
  for (std::int32_t i = 0; i < SitData->Lines->GetCount(); ++i) SitData->Line(i)->ClearLineFlags();
  if (const TBrenzoFaze* first = FirstStage(*this)) {
    ForEachItem(*first->Dediray, [&](const TBrenzo_DediraPrvek& beam) {
      const TWRCollection* lines = MeshLinesUnder(beam);
      if (!lines) return;
      // The sides are judged once for the whole beam and then applied to each of its lines, so a
      // region beside one part gives a transition along the full length.
      const bool left = HasRegionOnSide(beam, 1), right = HasRegionOnSide(beam, 0);
      for (std::int32_t j = 0; j < lines->GetCount(); ++j) {
        auto* edge = static_cast<TQMKLinie*>(lines->GetItem(j));
        edge->IsBeam = true;
        const bool alike = EdgeRunsLikeLine(*edge, beam);
        // Transition 1 and 2 follow the topology line's direction, left and right the beam's. If
        // only the left side has a region, a line running against the beam gets HasTransition1
        // false and HasTransition2 true.
        edge->HasTransition1 = alike ? left : right;
        edge->HasTransition2 = alike ? right : left;
      }
    });
    ForEachItem(*first->Kontakty, [&](const TBrenzo_Kontakt& contact) {
      // A contact sets only the first transition and leaves the beam marks made above in place.
      if (const TWRCollection* lines = MeshLinesUnder(contact))
        for (std::int32_t j = 0; j < lines->GetCount(); ++j) static_cast<TQMKLinie*>(lines->GetItem(j))->HasTransition1 = true;
    });
  }
  for (std::int32_t i = 0; i < SitData->Nodes->GetCount(); ++i) TQMKData::ClearNodeZahusteni(*SitData->Node(i));
  ForEachItem(*ZahusUzly, [&](const TBrenzo_ZahusUzlu& point) {
    const std::int32_t node = SitData->FindNode(point.GetPoint());
    // A densified point with no topology node at its position has a negative index and is passed
    // over.
    if (node >= 0) SitData->SetNodeZahusteni(node, point.Polomer, point.DelkaPrvku);
  });
  for (std::int32_t i = 0; i < SitData->Lines->GetCount(); ++i) TQMKData::ClearLineZahusteni(*SitData->Line(i));
  ForEachItem(*ZahusLinie, [&](const TBrenzo_ZahusLinie& line) {
    // A densification line on a free line keeps no mesh lines of its own: it densifies the free
    // line's.
    const TWRCollection* lines = line.Volna ? (VolneLinie->ValidIndex(line.IndexLinie)
                                                   ? VolneLinie->GetItem(line.IndexLinie)->KorigUseky.get()
                                                   : nullptr)
                                            : MeshLinesUnder(line);
    if (!lines) return;
    for (std::int32_t j = 0; j < lines->GetCount(); ++j) {
      const std::int32_t index = SitData->Lines->IndexOf(lines->GetItem(j));
      // A line no longer in the topology is not found and is skipped, so no wrong line is
      // densified.
      if (index >= 0) SitData->SetLineZahusteni(index, line.Polomer, line.Delka);
    }
  });
}

// One line with a region on the asked side is enough for true. No lines under the item, or lines
// without any region, give false.
bool TBrenzoBase::HasRegionOnSide(const TBrenzo_LinieBase& Line, std::int32_t Side) const {
  const TWRCollection* lines = MeshLinesUnder(Line);
  if (!lines) return false;
  for (std::int32_t j = 0; j < lines->GetCount(); ++j) {
    const auto& edge = *static_cast<const TQMKLinie*>(lines->GetItem(j));
    if (edge.Region1 == -1 && edge.Region2 == -1 && edge.ParentRegion == -1) continue;
    // A line inside a single region has material on both sides, so its direction does not matter.
    if (edge.Region1 == edge.Region2 && edge.Region1 == edge.ParentRegion) return true;
    if (RegionOnSide(edge, Line, Side) != -1) return true;
  }
  return false;
}

// Mesh items are created only where the first stage's list is empty. Lists left from an earlier
// mesh are kept with the settings made on them, so whoever changes the topology must clear them
// through ClearFazeMeshItems.
void TBrenzoBase::AfterMeshGenerated() {
  if (!SitData->Sorted) return;
  CreateRegions();
  CreateMeshLineSupports();
  TBrenzoFaze* first = FirstStage(*this);
  if (!first) return;
  if (first->DediraySit->GetCount() == 0) {
    // All stages are emptied, not just the first, so that none keeps items of an earlier set when
    // the new ones come in through the first stage.
    ForEachStage(*this, [](TBrenzoFaze& stage) { stage.DediraySit->Clear(); });
    for (std::int32_t b = first->Dediray->GetBaseIndex(); b <= first->Dediray->GetLastIndex(); ++b) {
      const TWRCollection* lines = MeshLinesUnder(*first->Dediray->GetItem(b));
      for (std::int32_t j = 0; lines && j < lines->GetCount(); ++j) {
        const std::int32_t edge = SitData->Lines->IndexOf(lines->GetItem(j));
        const TBrenzo_DediraPrvek& source = *first->Dediray->GetItem(b);
        // Each topology line under the entered beam gives its own mesh beam: a beam over three
        // lines gives three items, all with the same parent index b.
        TBrenzo_DediraPrvek* beam = MakeMeshItem(source, b, *SitData, edge, 4);
        for (TBrenzo_Kontakt* side : {beam->ParametryVlevo.get(), beam->ParametryVpravo.get()}) {
          if (!side) continue;
          // The side parameters are items of their own, so they need the ends that MakeMeshItem
          // has just given the beam, and the same parent index.
          CopyBeamEnds(*beam, *side);
          side->KorigTopo = true;
          side->IndexParent = b;
        }
        OrientLikeSource(*beam, source);
        TransferBeamJoints(*beam, source);
        first->AddDediraSit(beam);
      }
    }
  }
  if (first->KontaktySit->GetCount() == 0) {
    ForEachStage(*this, [](TBrenzoFaze& stage) { stage.KontaktySit->Clear(); });
    for (std::int32_t c = first->Kontakty->GetBaseIndex(); c <= first->Kontakty->GetLastIndex(); ++c) {
      const TWRCollection* lines = MeshLinesUnder(*first->Kontakty->GetItem(c));
      for (std::int32_t j = 0; lines && j < lines->GetCount(); ++j) {
        const std::int32_t edge = SitData->Lines->IndexOf(lines->GetItem(j));
        first->AddKontaktSit(MakeMeshItem(*first->Kontakty->GetItem(c), c, *SitData, edge, 5));
      }
    }
  }
}

// Gives every stage one region per topology region in the same order, so position r means the same
// region in both lists. AssignRegionSoils, BuildActivity and ActiveElements rely on that match. If
// the first stage already has regions, nothing is touched and their settings survive.
void TBrenzoBase::CreateRegions() {
  TBrenzoFaze* first = FirstStage(*this);
  if (!first || first->Oblasti->GetCount() > 0) return;
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    stage.Oblasti->Clear();
    for (std::int32_t r = 0; r < SitData->Regions->GetCount(); ++r) stage.Oblasti->Add(new TBrenzo_Oblast());
  });
}

void TBrenzoBase::CreateMeshLineSupports() {
  // Lines are matched only against a sorted topology: one out of date (free lines added since)
  // would not hold them. They are made once the topology is sorted for the next mesh.
  if (!SitData->Sorted) return;
  TBrenzoFaze* first = FirstStage(*this);
  if (!first || first->PodepreniLinieSit->GetCount() > 0) return;
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    // The entered supports are matched to the present lines before MeshLinesUnder reads them
    // below.
    RebuildMeshSegments(*stage.PodepreniLinie, *this);
    RebuildMeshSegments(*stage.PodepreniLinieSit, *this);
    stage.PodepreniLinieSit->Clear();
  });
  for (std::int32_t p = first->PodepreniLinie->GetBaseIndex(); p <= first->PodepreniLinie->GetLastIndex(); ++p) {
    const TWRCollection* lines = MeshLinesUnder(*first->PodepreniLinie->GetItem(p));
    for (std::int32_t j = 0; lines && j < lines->GetCount(); ++j) {
      const std::int32_t edge = SitData->Lines->IndexOf(lines->GetItem(j));
      first->AddPodepreniLinieSit(MakeMeshItem(*first->PodepreniLinie->GetItem(p), p, *SitData, edge, 7));
    }
  }
}

void TBrenzoBase::SyncMeshLineItems() {
  const TBrenzoFaze* first = FirstStage(*this);
  if (!first) return;
  // The first stage decides for all: a kind of item it does not have is not rebuilt in the other
  // stages either.
  const bool beams = first->DediraySit->GetCount() > 0, contacts = first->KontaktySit->GetCount() > 0,
             supports = first->PodepreniLinieSit->GetCount() > 0;
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    if (beams) RebuildMeshSegments(*stage.DediraySit, *this);
    if (contacts) RebuildMeshSegments(*stage.KontaktySit, *this);
    if (supports) RebuildMeshSegments(*stage.PodepreniLinieSit, *this);
  });
}

// Returns for each topology region the zero-based number of its layer, or -1. The number counts
// from the start of the interface list, so callers must add the list's base index.
std::vector<std::int32_t> TBrenzoBase::RegionLayers(velt::fem::TBrenzoProgress* Progress) const {
  const TQLRozhrani2DList& interfaces = TQLBase2D::GetRozhrani();
  std::vector<std::unique_ptr<velt::THXPolygon>> polygons;
  const std::int32_t count = interfaces.GetCount();
  for (std::int32_t i = 0; i < count; ++i) {
    if (Progress)
      Progress->SetText(Printf("Příprava předání parametrů zemin (rozhraní %d z %d)...", static_cast<int>(i + 1),
                               static_cast<int>(count)));
    std::unique_ptr<velt::THXPolygon> polygon;
    TQLRadaBoduList::GetRozhraniRegion(interfaces, interfaces.GetBaseIndex() + i, polygon, YMin);
    // An outline that could not be made is stored as null, so that position i still belongs to
    // interface i.
    polygons.push_back(std::move(polygon));
  }
  // A region lies in the first layer that holds the centre of its first element; a region not
  // meshed yet has no element and no layer.
  std::vector<std::int32_t> layers(static_cast<std::size_t>(SitData->Regions->GetCount()), -1);
  for (std::int32_t r = 0; r < SitData->Regions->GetCount(); ++r) {
    const velt::fem::TQMKOblast& region = *SitData->Region(r);
    if (region.Elements.empty()) continue;
    const auto outline = SitData->ElementOutline(region.Elements.front());
    if (!outline || outline->GetCount() == 0) continue;
    TXYPt c{0, 0};
    for (std::int32_t k = 0; k < outline->GetCount(); ++k) {
      c.X += outline->GetPoint(k).X;
      c.Y += outline->GetPoint(k).Y;
    }
    // The centre is the mean of the outline's points: a triangle (0,0), (3,0), (0,3) gives (1,1).
    c = TXYPt{c.X / outline->GetCount(), c.Y / outline->GetCount()};
    for (std::int32_t i = 0; i < count; ++i) {
      const velt::THXPolygon* polygon = polygons[static_cast<std::size_t>(i)].get();
      if (!polygon || polygon->GetCount() < 3) continue;
      std::int32_t edge = 0;
      // The answer 2 is the only one that rejects the layer. The search stops at the first match,
      // so where outlines overlap the earlier interface wins.
      if (polygon->PointPosition(c, edge) != 2) {
        layers[static_cast<std::size_t>(r)] = i;
        break;
      }
    }
  }
  return layers;
}

void TBrenzoBase::AssignRegionSoils(velt::fem::TBrenzoProgress* Progress) {
  const TQLRozhrani2DList& interfaces = TQLBase2D::GetRozhrani();
  const std::vector<std::int32_t> layers = RegionLayers(Progress);
  ForEachStage(*this, [&](TBrenzoFaze& stage) {
    for (std::int32_t r = 0; r < stage.Oblasti->GetCount() && r < static_cast<std::int32_t>(layers.size()); ++r) {
      TBrenzo_Oblast& region = *stage.Oblasti->GetItem(stage.Oblasti->GetBaseIndex() + r);
      const std::int32_t layer = layers[static_cast<std::size_t>(r)];
      // Only a region without a soil is filled, so a soil restored or chosen earlier stays. A
      // layer of -1 leaves the region without one.
      if (!region.Zemina && layer >= 0) region.Zemina = interfaces.GetItem(interfaces.GetBaseIndex() + layer)->Zemina;
    }
  });
}

// Both arrays are sized by the topology and indexed like its regions and lines. Everything starts
// inactive, so a region without a stage entry or a line without an item stays off.
void TBrenzoBase::BuildActivity(std::int32_t Stage, velt::fem::TArrOfBoolean& RegionActive,
                                velt::fem::TQMKAktivitaLinieArr& LineActive) const {
  const TBrenzoFaze& stage = *GetFaze(Stage);
  RegionActive.assign(static_cast<std::size_t>(SitData->Regions->GetCount()), false);
  for (std::int32_t r = 0; r < SitData->Regions->GetCount() && r < stage.Oblasti->GetCount(); ++r)
    RegionActive[static_cast<std::size_t>(r)] =
        stage.Oblasti->GetItem(stage.Oblasti->GetBaseIndex() + r)->Aktivni == TBrenzo_Oblast::kAktivni;
  LineActive.assign(static_cast<std::size_t>(SitData->Lines->GetCount()), velt::fem::TQMKAktivitaLinie{});
  // A mesh item whose line index is outside the topology gets no record and is ignored.
  auto record = [&](std::int32_t Line) -> velt::fem::TQMKAktivitaLinie* {
    if (Line < 0 || Line >= static_cast<std::int32_t>(LineActive.size())) return nullptr;
    return &LineActive[static_cast<std::size_t>(Line)];
  };
  ForEachItem(*stage.DediraySit, [&](const TBrenzo_DediraPrvek& beam) {
    velt::fem::TQMKAktivitaLinie* rec = beam.Aktivni ? record(beam.IndLinie) : nullptr;
    if (!rec) return;
    rec->BeamActive = 1;
    rec->Transition1Active = beam.KontaktVlevo;
    rec->Transition2Active = beam.KontaktVpravo;
    // Ulozeni is 1 for a hinge at the start, 2 at the end and 3 at both; other values give none.
    rec->StartHinge = beam.Ulozeni == 1 || beam.Ulozeni == 3;
    rec->EndHinge = beam.Ulozeni == 2 || beam.Ulozeni == 3;
  });
  ForEachItem(*stage.KontaktySit, [&](const TBrenzo_Kontakt& contact) {
    velt::fem::TQMKAktivitaLinie* rec = record(contact.IndLinie);
    if (!rec) return;
    std::string text;
    stage.CheckKontaktSit(contact, text);
    // CheckKontaktSit writes its objection into text, so a contact works only if the text stays
    // empty and the contact itself is switched on.
    rec->Transition1Active = text.empty() && contact.Aktivni;
    rec->StartHinge = rec->EndHinge = 0;
  });
}

// An empty result means no stage or no valid mesh. Otherwise elements start active and only those
// of inactive regions are switched off, so an element outside every region's list stays active.
velt::fem::TArrOfBoolean TBrenzoBase::ActiveElements(const TBrenzoFaze* Stage) const {
  velt::fem::TArrOfBoolean active;
  if (!Stage || !SitData || !SitData->MeshValid) return active;
  active.assign(SitData->Elements.size(), true);
  for (std::int32_t r = 0; r < SitData->Regions->GetCount() && r < Stage->Oblasti->GetCount(); ++r) {
    if (Stage->Oblasti->GetItem(Stage->Oblasti->GetBaseIndex() + r)->Aktivni == TBrenzo_Oblast::kAktivni) continue;
    for (std::int32_t e : SitData->Region(r)->Elements)
      if (e >= 0 && static_cast<std::size_t>(e) < active.size()) active[static_cast<std::size_t>(e)] = false;
  }
  return active;
}

bool TBrenzoBase::ConfirmMeshLoss() const {
  // Without a valid mesh there is nothing to lose, so the operation may go on without a question.
  if (!SitData->MeshValid) return true;
  return velt::AppMessage("Následující operace zruší síť a výsledky výpočtu!\rPokračovat?", velt::mkConfirmation,
                          velt::mbYesNo) == velt::mrYes;
}

std::vector<std::int32_t> TBrenzoBase::FreeLinesAt(std::int32_t Point) const {
  std::vector<std::int32_t> lines;
  for (std::int32_t i = VolneLinie->GetBaseIndex(); i <= VolneLinie->GetLastIndex(); ++i) {
    const TBrenzo_VolnaLinie& L = *VolneLinie->GetItem(i);
    // An index counts only if that end sits on a free point; otherwise the same number refers to
    // something else. A line with both ends on the point is listed once.
    if ((L.Bod1Volny && L.Index1 == Point) || (L.Bod2Volny && L.Index2 == Point)) lines.push_back(i);
  }
  return lines;
}

// Gone holds indexes of free lines about to disappear. The function returns true if the operation
// may go on, and gives the stronger warning when removing a line would join regions set
// differently.
bool TBrenzoBase::ConfirmMeshLossMerging(const std::vector<std::int32_t>& Gone) const {
  if (!SitData->MeshValid) return true;
  const auto sameEntries = [&](std::int32_t A, std::int32_t B) {
    bool same = true;
    ForEachStage(*this, [&](const TBrenzoFaze& stage) {
      const TBrenzo_OblastiList& regions = *stage.Oblasti;
      // A stage that lacks an entry for either region cannot show a difference and is passed over.
      if (A >= regions.GetCount() || B >= regions.GetCount()) return;
      const TBrenzo_Oblast& a = *regions.GetItem(regions.GetBaseIndex() + A);
      const TBrenzo_Oblast& b = *regions.GetItem(regions.GetBaseIndex() + B);
      same = same && a.Aktivni == b.Aktivni && a.Zemina == b.Zemina;
    });
    return same;
  };
  bool merges = false;
  for (std::int32_t i : Gone) {
    const TWRCollection* lines = VolneLinie->ValidIndex(i) ? VolneLinie->GetItem(i)->KorigUseky.get() : nullptr;
    for (std::int32_t j = 0; lines && j < lines->GetCount() && !merges; ++j) {
      const auto& edge = *static_cast<const TQMKLinie*>(lines->GetItem(j));
      // Both sides must be real, different regions. If a line parts regions 2 and 5 and their soil
      // differs in just one stage, the merge counts. The loops stop testing lines after the first
      // such case.
      merges = edge.Region1 >= 0 && edge.Region2 >= 0 && edge.Region1 != edge.Region2 &&
               !sameEntries(edge.Region1, edge.Region2);
    }
  }
  if (!merges) return ConfirmMeshLoss();
  return velt::AppMessage("Následující operace zruší síť a výsledky výpočtu!\r"
                          "Sloučí oblasti s různým zadáním ve fázích: sloučená oblast dostane ve všech fázích "
                          "výchozí zadání (aktivní, zemina vrstvy)!\rPokračovat?",
                          velt::mkConfirmation, velt::mbYesNo) == velt::mrYes;
}

void TBrenzoBase::ShowMeshInfo() const {
  const TBrenzoFaze* first = FirstStage(*this);
  // Without a stage the callers pass null, and the list is not touched: the count is simply 0.
  auto firstCount = [&](const TWRCollection* List) { return first ? static_cast<int>(List->GetCount()) : 0; };
  std::string text = "Status sítě: ";
  text += SitData->MeshValid ? "vygenerováno" : "nevygenerováno";
  text += SitData->Sorted ? " + setříděno" : " + nesetříděno";
  text += "\r";
  text += Printf(
      "Zadaná topologie:\r - volných uzlů = %d; volných linií = %d\r - zahuštění uzlů : %d; zahuštění linií = %d\r"
      " - nosníků = %d; kontaktů = %d\r - okr. podm. = %d; oblastí = %d",
      static_cast<int>(VolneUzly->GetCount()), static_cast<int>(VolneLinie->GetCount()),
      static_cast<int>(ZahusUzly->GetCount()), static_cast<int>(ZahusLinie->GetCount()),
      firstCount(first ? first->Dediray.get() : nullptr), firstCount(first ? first->Kontakty.get() : nullptr),
      firstCount(first ? first->Podepreni.get() : nullptr), firstCount(first ? first->Oblasti.get() : nullptr));
  text += "\r";
  text += Printf(
      "Počty od sítě:\r - uzlů = %d; linií = %d; oblastí : %d\r - bodů = %d; hran = %d; prvků = %d\r"
      " - první plošný = %d; počet plošných = %d\r - první nosníkový = %d; počet nosníkových = %d\r"
      " - první přechodový = %d; počet přechodových = %d",
      static_cast<int>(SitData->Nodes->GetCount()), static_cast<int>(SitData->Lines->GetCount()),
      static_cast<int>(SitData->Regions->GetCount()), static_cast<int>(SitData->MeshNodes.size()),
      static_cast<int>(SitData->Edges.size()), static_cast<int>(SitData->Elements.size()),
      static_cast<int>(SitData->PlaneFirst), static_cast<int>(SitData->PlaneCount),
      static_cast<int>(SitData->BeamFirst), static_cast<int>(SitData->BeamCount),
      static_cast<int>(SitData->TransitionFirst), static_cast<int>(SitData->TransitionCount));
  velt::AppMessage(text, velt::mkInformation, velt::mbOK);
}

void TBrenzoBase::ShowLineInfo(bool OnFreeLine, std::int32_t Line, std::int32_t Interface) const {
  std::string text;
  const TWRCollection* lines = nullptr;
  bool exists = false;
  if (OnFreeLine) {
    text = Printf("Volná linie; index %d", static_cast<int>(Line));
    if (VolneLinie->ValidIndex(Line)) {
      // A missing collection and an empty one get different messages, so existence is recorded
      // apart from the pointer.
      exists = VolneLinie->GetItem(Line)->KorigUseky != nullptr;
      lines = VolneLinie->GetItem(Line)->KorigUseky.get();
    }
  } else {
    text = Printf("Linie na rozhraní; index linie %d; index rozhraní %d", static_cast<int>(Line),
                  static_cast<int>(Interface));
    if (RozhraniEx->ValidIndex(Interface)) {
      const TBrenzoRozhraniEx& row = *RozhraniEx->GetItem(Interface);
      if (Line >= 0 && Line < row.SegmentCount()) {
        exists = true;
        lines = &row.Segment(Line);
      }
    }
  }
  text += "\r";
  if (!exists) {
    text += "Korigované linie nejsou založeny!";
  } else if (lines->GetCount() == 0) {
    text += "Korigované linie nejsou naplněny (Count=0)!";
  } else {
    text += "Korigované linie č.: ";
    for (std::int32_t j = 0; j < lines->GetCount(); ++j)
      text += std::to_string(SitData->Lines->IndexOf(lines->GetItem(j))) + ",";
    // Takes off the last comma; this branch has at least one line, so there is one to remove.
    text.pop_back();
  }
  velt::AppMessage(text, velt::mkInformation, velt::mbOK);
}

void TBrenzoBase::ShowElementInfo(std::int32_t Element) const {
  const std::int32_t last = static_cast<std::int32_t>(SitData->Elements.size()) - 1;
  // With no elements last is -1 and every index is refused.
  if (Element < 0 || Element > last) {
    velt::AppMessage(Printf("Indexprvku (%d) mimo rozsah <%d;%d>!", static_cast<int>(Element), 0, static_cast<int>(last)),
                     velt::mkError, velt::mbOK);
    return;
  }
  static const char* const kinds[] = {"trojúhelníkový (3-uzlový)", "trojúhelníkový (6-uzlový)",
                                      "čtyřúhelníkový (4-uzlový)", "čtyřúhelníkový (6-uzlový)",
                                      "nosníkový (2-uzlový)",      "nosníkový (3-uzlový)",
                                      "přechodový (4-uzlový)",     "přechodový (6-uzlový)"};
  const velt::fem::TPrvek& element = SitData->Elements[static_cast<std::size_t>(Element)];
  std::string text = Printf("Index prvku: %d (počet prvků %d)", static_cast<int>(Element), static_cast<int>(last + 1));
  text += "\r";
  // The table has eight names, so a kind outside 0 to 7 must not be used as an index.
  text += element.Kind >= 0 && element.Kind <= 7 ? kinds[element.Kind] : "neznámý typ";
  text += "\rIndexy bodů: ";
  std::string coordinates;
  for (std::int32_t node : element.Nodes) {
    text += std::to_string(node) + ",";
    // A node index outside the mesh is still listed, but without coordinates.
    if (node >= 0 && node < static_cast<std::int32_t>(SitData->MeshNodes.size())) {
      const TXYPt& p = SitData->MeshNodes[static_cast<std::size_t>(node)];
      coordinates += "[" + velt::fem::LengthText(p.X) + ";" + velt::fem::LengthText(p.Y) + "],";
    }
  }
  // Without nodes no comma was added, and removing a character would cut the heading instead.
  if (!element.Nodes.empty()) text.pop_back();
  if (!coordinates.empty()) coordinates.pop_back();
  text += "\rSouřadnice bodů: " + coordinates + "\rIndexy hran: ";
  for (std::int32_t edge : element.Edges) text += "\r" + std::to_string(edge);
  velt::AppMessage(text, velt::mkInformation, velt::mbOK);
}
