/*
 * Writes a plate model's drawing to a DXF file and builds a new model from one. Export runs
 * through a single TDxfExport: header variables, then the view, then layer by layer the requested
 * content, and the file is saved at the end. Import asks the reader for a geometry of points,
 * lines and contours addressed by index from 0, and converts them in that order, because lines
 * refer to points and contours to lines. Broken expectations raise numbered internal errors, while
 * an import that cannot deliver a model returns null.
 */
#include "DS_DXF.h"

#include "ComCreate.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_RozsahModelu.h"
#include "DXFFill.h"
#include "DXFReader.h"
#include "DXFWriter.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "Pirell_Startup.h"
#include "Sorter2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <type_traits>
#include <vector>

namespace velt::plate {

namespace {

using com::ComPtr;
using com::OleCheck;

[[noreturn]] void Assertion(int Number) { RaiseInternalError(kDSDxfUnit, Number, "Assertion failure"); }

// --- Export ------------------------------------------------------------------------------------

struct TLayerKind {
  DxfExportContent Bit;
  const char* Name;
  std::int32_t Color;
};
// In the order the drawing holds them.
constexpr TLayerKind kLayers[] = {{kDxfMesh, "DS_SIT", 2},
                                  {kDxfMacroElements, "DS_MAKRO", 5},
                                  {kDxfOpenings, "DS_OTVOR", 4},
                                  {kDxfLines, "DS_LINIE", 7},
                                  {kDxfNodes, "DS_STYCNIKY", 6}};

// Serves one run: the document is created with the object, filled by Run and saved there. The
// model is held by reference and has to outlive the object.
class TDxfExport {
 public:
  TDxfExport(const TDSData& Model) : model_(Model) { OleCheck(dxf::CoDXFDocument::Create(&doc_)); }

  void Run(const std::string& FileName, DxfExportContent Content) {
    TXYRect r = NormalizeXYRect(RozsahModelu(model_, 0));
    // One hundredth of the longer side: 0.12 for a model of 12 by 8. It sizes the point marks and
    // also widens the view, so that marks on the edge are not cut off.
    const double s = 0.01 * std::max(r.X2 - r.X1, r.Y2 - r.Y1);
    {
      ComPtr<dxf::IDXFSectionHeader> header;
      OleCheck(doc_->Header(header.Put()));
      OleCheck(header->Reset());
      OleCheck(doc_->Header(header.Put()));
      // Mode 3 draws points as an X, and a positive $PDSIZE is a size in drawing units; the
      // default mode would show points as mere dots.
      OleCheck(header->SetIntegerVariable("$PDMODE", 3));
      OleCheck(doc_->Header(header.Put()));
      OleCheck(header->SetRealVariable("$PDSIZE", s));
    }
    OleCheck(doc_->Tables(tables_.Put()));
    OleCheck(tables_->Reset());
    r = InflateXYRectBy(r, s);
    {
      ComPtr<dxf::IDXFTableViewport> view;
      OleCheck(tables_->GetViewport(0, view.Put()));
      OleCheck(view->SetCenter((r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2));
      double a = 1;
      OleCheck(view->GetAspectRatio(&a));
      const double w = std::fabs(r.X1 - r.X2), h = std::fabs(r.Y1 - r.Y2);
      // The smallest height that shows the whole rectangle at aspect a, width over height. For 12
      // by 8 and a = 1 the width rules and gives 12 / 1 = 12; with a = 2 a height of 8 already
      // covers a width of 16, so 8 stays.
      const double height = h * a >= w ? h : w / a;
      // The writer takes no view of no height: an empty model keeps the default view.
      if (height > 0 && std::isfinite(height)) OleCheck(view->SetHeight(height));
    }
    for (const TLayerKind& kind : kLayers) {
      if (!(Content & kind.Bit)) continue;
      AddLayer(kind);
      switch (kind.Bit) {
        case kDxfMesh: Mesh(kind.Name); break;
        case kDxfMacroElements: Regions(*model_.MacroElements, kind.Name); break;
        case kDxfOpenings: Regions(*model_.Openings, kind.Name); break;
        case kDxfLines: Lines(kind.Name); break;
        default: Nodes(kind.Name); break;
      }
    }
    OleCheck(doc_->SaveToFile(FileName, dxf::kDxfSaveAscii));
  }

 private:
  void AddLayer(const TLayerKind& Kind) { dxf::AddShownLayer(*tables_, Kind.Name, Kind.Color, Assertion); }

  template <class View>
  ComPtr<View> AddEntity(std::int32_t Kind, const char* Layer) {
    ComPtr<dxf::IDXFSectionEntities> entities;
    OleCheck(doc_->Entities(entities.Put()));
    return dxf::AddEntityOn<View>(*entities, Kind, Layer, Assertion);
  }

  // A closed polyline through Points, straight unless Bulges gives a segment its bulge.
  template <class Points, class Bulges = std::nullptr_t>
  void Polyline(const char* Layer, std::size_t Count, Points&& At, Bulges&& BulgeAt = nullptr) {
    auto polyline = AddEntity<dxf::IDXFPolyline>(dxf::kDxfEntityPolyline, Layer);
    for (std::size_t i = 0; i < Count; ++i) {
      ComPtr<dxf::IDXFVertex> vertex;
      std::int32_t index = -1;
      OleCheck(polyline->AddVertex(vertex.Put(), &index));
      if (index < 0 || !vertex) Assertion(5);
      const TXYPt p = At(i);
      OleCheck(vertex->SetPoint(p.X, p.Y, 0));
      // Without a bulge function the parameter is a nullptr_t and this block is not compiled, so
      // mesh elements and polygons need not supply one.
      if constexpr (!std::is_same_v<std::decay_t<Bulges>, std::nullptr_t>) {
        const double bulge = BulgeAt(i);
        if (bulge != 0) OleCheck(vertex->SetBulge(bulge));
      }
    }
    // Closing draws the side from the last vertex back to the first, with the last vertex's bulge,
    // so callers pass no repeated end point.
    OleCheck(polyline->SetClosed(true));
  }

  void Mesh(const char* Layer) {
    // Each element becomes a closed polyline of its own, so an edge shared by two elements is
    // drawn twice. Points holds indices into MeshPoints, checked before use.
    for (const TPrvekSite& element : model_.MeshElements)
      Polyline(Layer, element.Points.size(), [&](std::size_t i) {
        const std::int32_t n = element.Points[i];
        if (n < 0 || static_cast<std::size_t>(n) >= model_.MeshPoints.size()) Assertion(6);
        return model_.MeshPoints[static_cast<std::size_t>(n)];
      });
  }

  // A region's outline through the nodes of its boundary lines, an arc side as a bulged segment:
  // a reader then finds the same sides as on the lines' layer and closes the region again, where
  // the chords of an arc would stand beside the arc as lines of their own. An outline that is one
  // circle, or that its lines do not close, is written by the points of its polygon.
  void Regions(const TWRCollection& List, const char* Layer) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
      const TDSOblast& region = *static_cast<const TDSOblast*>(List.GetItem(i));
      const THXPolygon& polygon = region.GetPolygon();
      const std::vector<TOutlineVertex> sides = OutlineSides(region);
      if (!sides.empty()) {
        Polyline(Layer, sides.size(), [&](std::size_t k) { return sides[k].Point; },
                 [&](std::size_t k) { return sides[k].Bulge; });
        continue;
      }
      const std::int32_t base = polygon.GetBaseIndex();
      Polyline(Layer, static_cast<std::size_t>(polygon.GetCount()),
               [&](std::size_t k) { return polygon.GetPoint(base + static_cast<std::int32_t>(k)); });
    }
  }

  struct TOutlineVertex {
    TXYPt Point;
    double Bulge = 0;
  };
  // The boundary lines in their order round the region, each by the node it is entered from and
  // the bulge of the way it runs from there; empty unless they are straight lines and arcs that
  // join end to end into one closed chain.
  static std::vector<TOutlineVertex> OutlineSides(const TDSOblast& Region) {
    const TWRCollection& boundary = *Region.BoundaryLines;
    std::vector<const TDSLinie*> rest;
    for (std::int32_t i = boundary.GetBaseIndex(); i <= boundary.GetLastIndex(); ++i) {
      const auto* line = dynamic_cast<const TDSLinie*>(boundary.ItemOrNil(i));
      // A line whose two ends are the same node would close on itself and cannot form a link of
      // the chain; like a circle or a missing node, it sends the region to the polygon output.
      if (!line || (line->LineKind != kLineStraight && line->LineKind != kLineArc) || !line->StartNode ||
          !line->EndNode || line->StartNode == line->EndNode)
        return {};
      rest.push_back(line);
    }
    if (rest.size() < 2) return {};
    std::vector<TOutlineVertex> out;
    const TDSStycnik* start = rest.front()->StartNode;
    const TDSStycnik* at = start;
    while (!rest.empty()) {
      // Lines may be stored in either direction. With A-B, C-B and C-A the walk goes A to B
      // forward, B to C backward along the second line and C to A forward, which ends at the
      // start.
      auto next = std::find_if(rest.begin(), rest.end(),
                               [&](const TDSLinie* L) { return L->StartNode == at || L->EndNode == at; });
      if (next == rest.end()) return {};
      const TDSLinie& line = **next;
      const bool forward = line.StartNode == at;
      double bulge = 0;
      if (line.LineKind == kLineArc) {
        // A quarter of the sweep, counter-clockwise positive, in the direction it is walked.
        const double quarter = line.SweepAngle() * std::numbers::pi / 180 / 4;
        // The bulge is the tangent of a quarter of the sweep: 90 degrees give tan 22.5 = 0.414, a
        // half circle gives 1. A counter-clockwise arc walked from its end runs clockwise, so the
        // sign flips; a clockwise one walked backward comes out positive.
        bulge = std::tan(quarter) * ((line.CounterClockwise == forward) ? 1 : -1);
      }
      out.push_back({at->Point, bulge});
      at = forward ? line.EndNode : line.StartNode;
      rest.erase(next);
    }
    if (at != start) return {};
    return out;
  }

  void Lines(const char* Layer) {
    const TWRCollection& lines = *model_.Lines;
    for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
      const TDSLinie& line = *static_cast<const TDSLinie*>(lines.GetItem(i));
      // A circle has no need of nodes; the straight and arc cases read them below, so they are
      // checked before the switch.
      if (line.LineKind != kLineCircle && (!line.StartNode || !line.EndNode)) Assertion(7);
      switch (line.LineKind) {
        case kLineStraight: {
          auto e = AddEntity<dxf::IDXFLine>(dxf::kDxfEntityLine, Layer);
          OleCheck(e->SetStart(line.StartNode->Point.X, line.StartNode->Point.Y, 0));
          OleCheck(e->SetEnd(line.EndNode->Point.X, line.EndNode->Point.Y, 0));
          break;
        }
        case kLineArc: {
          auto e = AddEntity<dxf::IDXFArc>(dxf::kDxfEntityArc, Layer);
          OleCheck(e->SetCenter(line.Centre.X, line.Centre.Y, 0));
          OleCheck(e->SetRadius(line.Radius));
          // A DXF arc runs counter-clockwise from its start angle to its end angle: from the start
          // node when the line does, else from its end node.
          const double to_start = PtAngle(line.Centre, line.StartNode->Point);
          const double to_end = PtAngle(line.Centre, line.EndNode->Point);
          // A clockwise line from 90 to 0 degrees is thus written as an arc from 0 to 90, the same
          // curve in the direction DXF expects.
          OleCheck(e->SetStartAngle(line.CounterClockwise ? to_start : to_end));
          OleCheck(e->SetEndAngle(line.CounterClockwise ? to_end : to_start));
          break;
        }
        case kLineCircle: {
          auto e = AddEntity<dxf::IDXFCircle>(dxf::kDxfEntityCircle, Layer);
          OleCheck(e->SetCenter(line.Centre.X, line.Centre.Y, 0));
          OleCheck(e->SetRadius(line.Radius));
          break;
        }
        default: Assertion(8);
      }
    }
  }

  void Nodes(const char* Layer) {
    const TWRCollection& nodes = *model_.Nodes;
    for (std::int32_t i = nodes.GetBaseIndex(); i <= nodes.GetLastIndex(); ++i) {
      const TXYPt p = static_cast<const TDSStycnik*>(nodes.GetItem(i))->Point;
      OleCheck(AddEntity<dxf::IDXFPoint>(dxf::kDxfEntityPoint, Layer)->SetLocation(p.X, p.Y, 0));
    }
  }

  const TDSData& model_;
  ComPtr<dxf::IDXFDocument> doc_;
  ComPtr<dxf::IDXFSectionTables> tables_;
};

// --- Import ------------------------------------------------------------------------------------

// The progress window's texts, bar and position; nothing without a window.
class TProgress {
 public:
  explicit TProgress(IAnalysisProgress* Window) : window_(Window) {
    if (!window_) return;
    // With both decoders off, texts that come through the window's ChangeText are shown as they
    // are; ShowProgressForm had turned the mesh decoder on.
    window_->SetDecodeMeshMessages(false);
    window_->SetDecodeSolverMessages(false);
    bar_ = window_->MeshProgress();
  }
  void Text(const char* T) const {
    if (window_) window_->ShowText(T);
  }
  void Max(double M) const {
    if (bar_) bar_->ClearProgress(M);
  }
  void At(double V) const {
    if (bar_) bar_->ProgressTo(V);
  }
  com::IUnknown* Interface() const { return bar_; }
  ComPtr<sorter2d::I2DSortProgress> SortProgress() const {
    ComPtr<sorter2d::I2DSortProgress> sort;
    if (bar_) bar_->QueryInterface(sorter2d::I2DSortProgress::iid(), sort.PutVoid());
    return sort;
  }

 private:
  IAnalysisProgress* window_;
  meshgen::I2DGenProgress* bar_ = nullptr;
};

// The process's reader; without one a reader made for the call, or nil after telling the user.
ComPtr<dxf::IPirellReader> Reader() {
  ComPtr<dxf::IPirellReader> reader(GetPirellReader());
  if (reader) return reader;
  if (com::CoCreateInstance(dxf::PirellReaderClassId(), &reader) >= 0 && reader) return reader;
  std::string text = "Nepodařilo se otevřít %s. Proveďte znovu instalaci.";
  text.replace(text.find("%s"), 2, kPirellReaderName);
  AppMessageDlg(text, mkError, mbOK, 0, -1);
  return nullptr;
}

template <class T>
std::unique_ptr<T> CloneOf(const T& Template, TDSData& Model, std::int32_t Number) {
  // The copy brings the template's settings; Model and Number are then set for the new item. The
  // cast relies on Clone giving an object of the template's own type.
  std::unique_ptr<T> item(static_cast<T*>(Template.Clone(0).release()));
  item->Model = &Model;
  item->Number = Number;
  return item;
}

// The item of List at the reader's index Index (counted from 0).
template <class T>
T* ItemAt(const TWRCollection& List, std::int32_t Index, int Error) {
  // The collection may count from another base: with base 1, reader index 0 is item 1. An index
  // out of range raises Error, so the caller's number tells which kind of reference was bad.
  if (Index < 0 || Index >= List.GetCount()) Assertion(Error);
  return static_cast<T*>(List.GetItem(List.GetBaseIndex() + Index));
}

}  // namespace

void ExportDrawingToDxf(const TDSData& Model, const std::string& FileName, DxfExportContent Content) {
  TDxfExport(Model).Run(FileName, Content);
}

std::unique_ptr<TDSData> ImportDrawingFromDxf(const std::string& FileName, const TAnalysisProgressMaker& ShowProgress) {
  // Held until the function returns, by any path, so the window outlives progress, which keeps
  // bare pointers into it.
  const std::unique_ptr<IAnalysisProgress> window = ShowProgress ? ShowProgress("Import DXF") : nullptr;
  const TProgress progress(window.get());
  ComPtr<dxf::IPirellReader> reader = Reader();
  if (!reader) return nullptr;

  double scale = 1.0;
  ComPtr<com::IUnknown> result;
  bool ok = false;
  // Two outcomes are told apart: a failing call goes to OleCheck, while a call that succeeds with
  // ok false ends the import without a message from here.
  OleCheck(reader->ReadDxf(FileName, dxf::kDxfUsePlan, 0, &scale, nullptr, result.Put(), progress.Interface(), &ok));
  if (!ok) return nullptr;

  progress.Text("Předání do dat...");
  auto geometry = result.As<dxf::IDXFGeometry>();
  if (!geometry) Assertion(10);
  auto model = std::make_unique<TDSData>();
  model->AfterConstruction();

  // Nodes come first, then lines, then macro-elements, as the later steps look up earlier items by
  // index. The numbers given are the reader's index plus 1.
  std::int32_t count = 0;
  OleCheck(geometry->GetPointCount(&count));
  progress.Text("Převod styčníků...");
  progress.Max(count);
  for (std::int32_t i = 0; i < count; ++i) {
    progress.At(i + 1);
    dxf::TDxfPoint2D p;
    OleCheck(geometry->GetPoint(i, &p));
    auto node = CloneOf(*model->NodeTemplate, *model, i + 1);
    node->Point = {p.X, p.Y};
    // The collection takes over the item; until this point the unique_ptr frees it if a call
    // raises.
    model->Nodes->Add(node.release());
  }

  OleCheck(geometry->GetLineCount(&count));
  progress.Text("Převod linií...");
  progress.Max(count);
  for (std::int32_t i = 0; i < count; ++i) {
    progress.At(i + 1);
    std::int32_t kind = -1;
    OleCheck(geometry->GetLineKind(i, &kind));
    auto line = CloneOf(*model->LineTemplate, *model, i + 1);
    if (kind == dxf::kDxfLineStraight || kind == dxf::kDxfLineArc) {
      std::int32_t start = -1, end = -1;
      OleCheck(geometry->GetLineStart(i, &start));
      OleCheck(geometry->GetLineEnd(i, &end));
      line->StartNode = ItemAt<TDSStycnik>(*model->Nodes, start, 11);
      line->EndNode = ItemAt<TDSStycnik>(*model->Nodes, end, 11);
    }
    if (kind == dxf::kDxfLineArc || kind == dxf::kDxfLineCircle) {
      dxf::TDxfPoint2D centre;
      OleCheck(geometry->GetLineCenter(i, &centre));
      OleCheck(geometry->GetLineRadius(i, &line->Radius));
      line->Centre = {centre.X, centre.Y};
    }
    switch (kind) {
      case dxf::kDxfLineStraight: line->LineKind = kLineStraight; break;
      case dxf::kDxfLineArc: {
        line->LineKind = kLineArc;
        // The reader's arc runs counter-clockwise about its normal from its start to its end:
        // seen from above, counter-clockwise while the normal points up.
        dxf::TDxfVector3D normal;
        OleCheck(geometry->GetLineNormal(i, &normal));
        // A normal with negative Z means the arc is seen from behind, so it runs clockwise in
        // plan; for normal (0, 0, -1) the flag is false. A Z of 0 counts as counter-clockwise.
        line->CounterClockwise = !(normal.Z < 0);
        break;
      }
      case dxf::kDxfLineCircle:
        line->LineKind = kLineCircle;
        line->FictitiousStart = 0;
        line->CounterClockwise = true;
        break;
      default: Assertion(12);
    }
    model->Lines->Add(line.release());
  }

  OleCheck(geometry->GetContourCount(&count));
  progress.Text("Převod makroprvků...");
  progress.Max(count);
  for (std::int32_t i = 0; i < count; ++i) {
    progress.At(i + 1);
    auto macro = CloneOf(*model->MacroElementTemplate, *model, i + 1);
    // Removes whatever lines the clone brought from the template, so the boundary consists of the
    // contour's lines alone.
    macro->BoundaryLines->Clear();
    std::int32_t lines = 0;
    OleCheck(geometry->GetContourLineCount(i, &lines));
    for (std::int32_t j = 0; j < lines; ++j) {
      std::int32_t index = -1;
      OleCheck(geometry->GetContourLine(i, j, &index));
      // Enters the model's own line objects, not copies, so two contours that name the same index
      // share one line.
      macro->BoundaryLines->Add(ItemAt<TDSLinie>(*model->Lines, index, 13));
    }
    model->MacroElements->Add(macro.release());
  }

  progress.Max(0);
  progress.Text("Třídění...");
  // Runs once the nodes, lines and macro-elements are in place. The temporary pointer from
  // SortProgress lives to the end of this statement, so the raw pointer stays valid during the
  // call.
  model->Update(1, progress.SortProgress().Get());
  progress.Text("");
  if (!ModelReadsBack(*model)) {
    AppMessageDlg(kImportOutOfRangeText, mkError, mbOK, 0, -1);
    return nullptr;
  }
  return model;
}

}  // namespace velt::plate
