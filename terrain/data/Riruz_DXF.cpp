/*
 * Draws a terrain into a DXF document held in memory and saves it in one step, and builds a new
 * terrain document from the points and straight lines a reader finds in a drawing. The export is a
 * short-lived object whose blocks each make a layer and then add entities, which land on the layer
 * made last. Failure codes of the writer and the reader pass through OleCheck, while answers that
 * make no sense end in Assertion. The import sets up the length unit first, because the tolerance
 * for merging points comes from its format.
 */
#include "Riruz_DXF.h"

#include "DXFFill.h"
#include "DXFReader.h"
#include "DXFWriter.h"
#include "FClasses.h"
#include "FConst.h"
#include "PhysUnits.h"
#include "Pirell_Startup.h"
#include "Riruz_Base.h"
#include "Riruz_Cisla.h"
#include "Riruz_Config.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace velt::riruz {

namespace {

using com::ComPtr;
using com::OleCheck;

// Number tells the checks of this unit apart in the error. The function does not return, so the
// code behind a check may rely on the pointer or index just tested. It also serves the dxf helpers
// as their failure callback.
[[noreturn]] void Assertion(int Number) { RaiseInternalError(kRiruzDxfUnit, Number, "Assertion failure"); }

template <class T>
const T& ItemOf(const TWRCollection& List, std::int32_t Index) {
  // The cast is unchecked: T must be the class the list really holds.
  return *static_cast<const T*>(List.GetItem(Index));
}

// The layer colours of the DXF colour index.
constexpr std::int32_t kColorBody = 6;
constexpr std::int32_t kColorHrany = 7;
constexpr std::int32_t kColorLines = 1;  // contours and the grids of the terrain and its interfaces
constexpr std::int32_t kColorVoda = 4;   // the water tables
constexpr std::int32_t kColorPlochy = 3;
// A main contour and the others.
constexpr std::int32_t kColorHlavni = 1;
// Both ranks share one layer, so the colour is set on the contour itself.
constexpr std::int32_t kColorVedlejsi = 5;

// One object serves one export. The constructor fetches the entity section, but the tables come
// only in Run, so Layer must not be called before that.
class TTerrainDxfExport {
 public:
  TTerrainDxfExport() {
    OleCheck(dxf::CoDXFDocument::Create(&doc_));
    OleCheck(doc_->Entities(entities_.Put()));
  }

  void Run(const std::string& FileName, const TTRData& Data, const TTRKubaturyData* Volume, bool UseVolume,
           std::int32_t Flags, const TTRConfigData& Settings) {
    // UseVolume without a volume document falls back to the entered terrain; Volume is
    // dereferenced only where modified holds.
    const bool modified = UseVolume && Volume;
    {
      ComPtr<dxf::IDXFSectionHeader> header;
      OleCheck(doc_->Header(header.Put()));
      OleCheck(header->Reset());
      // Mode 3 shows points as crosses, and a positive size is measured in drawing units.
      OleCheck(header->SetIntegerVariable("$PDMODE", 3));
      OleCheck(header->SetRealVariable("$PDSIZE", 0.1));
    }
    OleCheck(doc_->Tables(tables_.Put()));
    OleCheck(tables_->Reset());
    {
      ComPtr<dxf::IDXFTableViewport> view;
      OleCheck(tables_->GetViewport(0, view.Put()));
      if (!view) Assertion(5);
      // A window from (0, 0) to (200, 100) gives the centre (100, 50) and the height 100.
      const TXYPt a = Data.PracovniOknoMin, b = Data.PracovniOknoMax;
      OleCheck(view->SetCenter((a.X + b.X) / 2, (a.Y + b.Y) / 2));
      // A window of no height (every point on one line) keeps the drawing's default view, which
      // the format cannot give a height of 0.
      const double height = std::fabs(b.Y - a.Y);
      if (height > 0 && std::isfinite(height)) OleCheck(view->SetHeight(height));
    }

    if (Flags & kDxfExportBody) {
      Layer(kDxfLayerBody, kColorBody);
      EachOf<TTRBodTerenu>(*Data.Body, modified, [&](const TTRBodTerenu& p) { Point(p.Bod); });
      if (modified) EachOwn<TTRBodTerenu>(*Volume->Body, *Data.Body, [&](const TTRBodTerenu& p) { Point(p.Bod); });
    }
    if (Flags & kDxfExportHrany) {
      Layer(kDxfLayerHrany, kColorHrany);
      EachOf<TTRHrana>(*Data.Hrany, modified, [&](const TTRHrana& h) { Edge(h); });
      if (modified) EachOwn<TTRHrana>(*Volume->Hrany, *Data.Hrany, [&](const TTRHrana& h) { Edge(h); });
    }
    if (Flags & kDxfExportVrstevnice) {
      Layer(kDxfLayerVrstevnice, kColorLines);
      for (const TTRPolygonVrstevnice& line : modified ? Volume->Vrstevnice : Data.Vrstevnice)
        Polyline(line.Body, false, line.Hlavni ? kColorHlavni : kColorVedlejsi);
    }
    // A surface's position in this list also picks its grid and triangles in Data, so the list and
    // the generated model must be in the same order.
    const auto& surfaces = Settings.Trojuhelniky->Vrstvy;
    if (Flags & kDxfExportSit) {
      if (modified) {
        Grid(kDxfLayerSitTerenu, kColorLines, Volume->SitPovrchu);
      } else {
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
          const std::int32_t kind = surfaces[i]->Druh;
          if (kind == 1 || kind == 2) {
            Grid(kDxfLayerSitVody + std::to_string(kind), kColorVoda, kind == 1 ? Data.SitHPV1 : Data.SitHPV2);
          } else {
            // Used for a surface the model holds no grid for: its layer is still made, but stays
            // empty.
            static const std::vector<TPole3DBodu> none;
            Grid(SurfaceLayer(kDxfLayerSitTerenu, kDxfLayerSitRozhrani, i), kColorLines,
                 i < Data.SitRozhrani.size() ? Data.SitRozhrani[i] : none);
          }
        }
      }
    }
    if (Flags & kDxfExportPlochy) {
      static const TArrayOfTrianlge3D none;
      if (modified) {
        Triangles(kDxfLayerPlochyTerenu, kColorPlochy, Volume->Trojuhelniky);
      } else {
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
          const std::int32_t kind = surfaces[i]->Druh;
          // Water tables take their triangles by list position like any other surface, whereas
          // their grids above come from the separate SitHPV1 and SitHPV2.
          const TArrayOfTrianlge3D& triangles = i < Data.Trojuhelniky.size() ? Data.Trojuhelniky[i] : none;
          if (kind == 1 || kind == 2)
            Triangles(kDxfLayerPlochyVody + std::to_string(kind), kColorVoda, triangles);
          else
            Triangles(SurfaceLayer(kDxfLayerPlochyTerenu, kDxfLayerPlochyRozhrani, i), kColorPlochy, triangles);
        }
      }
    }
    // FileName is first used here, so a check that fails earlier leaves an existing file of that
    // name as it was.
    OleCheck(doc_->SaveToFile(FileName, dxf::kDxfSaveAscii));
  }

 private:
  // The terrain's layer for the first surface, an interface's (numbered from 1 in the list)
  // for the others.
  static std::string SurfaceLayer(const char* Terrain, const char* Interface, std::size_t Index) {
    // For the grids, index 0 gives "QTR_SIT_TERENU" and index 1 "QTR_SIT_ROZHRANI_2". Water tables
    // count in the index too: with one at index 1, the interface behind it gets number 3.
    return Index == 0 ? std::string(Terrain) : Interface + std::to_string(Index + 1);
  }

  // Every item of List, or with Generated only those made on the working window's boundary.
  template <class T, class F>
  static void EachOf(const TWRCollection& List, bool Generated, F&& Write) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
      const T& item = ItemOf<T>(List, i);
      // Edges and points spell their flag differently, so the choice has to be made at compile
      // time.
      if constexpr (std::is_same_v<T, TTRHrana>) {
        if (Generated && !item.Generovana) continue;
      } else {
        if (Generated && !item.Generovany) continue;
      }
      Write(item);
    }
  }
  // Every item of the volume document's List but the terrain's own boundary items it shows
  // (those went out with the terrain's).
  template <class T, class F>
  static void EachOwn(const TWRCollection& List, const TWRCollection& Terrain, F&& Write) {
    // Items are matched by address, not by number or position: only the very same object counts as
    // shown.
    std::unordered_set<const TVeltObject*> shown;
    for (std::int32_t i = Terrain.GetBaseIndex(); i <= Terrain.GetLastIndex(); ++i) shown.insert(Terrain.GetItem(i));
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
      if (!shown.count(List.GetItem(i))) Write(ItemOf<T>(List, i));
  }

  // Has to come before the entities meant for it, as Entity reads layer_ each time.
  void Layer(const std::string& Name, std::int32_t Color) {
    dxf::AddShownLayer(*tables_, Name, Color, Assertion);
    layer_ = Name;
  }

  // Kind and View must belong together, since the new entity is asked for that interface. The
  // default colour writes nothing on the entity, which then follows its layer.
  template <class View>
  ComPtr<View> Entity(std::int32_t Kind, std::int32_t Color = dxf::kDxfColorByLayer) {
    auto view = dxf::AddEntityOn<View>(*entities_, Kind, layer_, Assertion);
    if (Color == dxf::kDxfColorByLayer) return view;
    auto entity = view.template As<dxf::IDXFEntity>();
    if (!entity) Assertion(4);
    OleCheck(entity->SetColor(Color));
    return view;
  }

  void Point(const TXYZPt& P) { OleCheck(Entity<dxf::IDXFPoint>(dxf::kDxfEntityPoint)->SetLocation(P.X, P.Y, P.Z)); }

  void Edge(const TTRHrana& H) {
    // Both ends are dereferenced below, so an edge that lacks one stops the export.
    if (!H.Bod1 || !H.Bod2) Assertion(6);
    auto line = Entity<dxf::IDXFLine>(dxf::kDxfEntityLine);
    OleCheck(line->SetStart(H.Bod1->Bod.X, H.Bod1->Bod.Y, H.Bod1->Bod.Z));
    OleCheck(line->SetEnd(H.Bod2->Bod.X, H.Bod2->Bod.Y, H.Bod2->Bod.Z));
  }

  // A three-dimensional polyline on the current layer.
  template <class Points>
  void Polyline(const Points& P, bool Closed, std::int32_t Color = dxf::kDxfColorByLayer) {
    auto polyline = Entity<dxf::IDXFPolyline>(dxf::kDxfEntityPolyline, Color);
    // DXF marks a three-dimensional polyline on the polyline and on its vertices alike; a flat one
    // has a single elevation and would lose the heights of the points.
    OleCheck(polyline->SetThreeDimensional(true));
    for (const TXYZPt& p : P) {
      ComPtr<dxf::IDXFVertex> vertex;
      // Starts invalid, so that a call which reports success without adding a vertex is caught.
      std::int32_t index = -1;
      OleCheck(polyline->AddVertex(vertex.Put(), &index));
      if (index < 0 || !vertex) Assertion(7);
      OleCheck(vertex->SetThreeDimensional(true));
      OleCheck(vertex->SetPoint(p.X, p.Y, p.Z));
    }
    OleCheck(polyline->SetClosed(Closed));
  }

  void Grid(const std::string& Name, std::int32_t Color, const std::vector<TPole3DBodu>& Lines) {
    Layer(Name, Color);
    for (const TPole3DBodu& line : Lines) Polyline(line, false);
  }

  // The closed flag draws the last side, so no corner has to be repeated.
  void Triangles(const std::string& Name, std::int32_t Color, const TArrayOfTrianlge3D& List) {
    Layer(Name, Color);
    for (const TTriangle3D& t : List) Polyline(t.P, true);
  }

  ComPtr<dxf::IDXFDocument> doc_;
  ComPtr<dxf::IDXFSectionTables> tables_;
  ComPtr<dxf::IDXFSectionEntities> entities_;
  std::string layer_;  // the layer the entities go on: the one made last
};

// The reader of the process, or one of this call's own when the module runs without a host.
ComPtr<dxf::IPirellReader> Reader() {
  ComPtr<dxf::IPirellReader> reader(GetPirellReader());
  if (!reader) reader = dxf::NewPirellReader();
  return reader;
}

// The length in metres with two decimals; the comparison tolerance follows it.
ComPtr<units::IFU_Base> LengthUnit() {
  ComPtr<units::IFU_Base> length;
  OleCheck(units::CreateQuantity(units::QuantityClassId(units::Quantity::L), units::IFU_Base::iid(), length.PutVoid()));
  if (!length) Assertion(8);
  OleCheck(length->SetUnit(0));
  ComPtr<format::IFloatFormatAttr> f;
  OleCheck(length->GetFormat(f.Put()));
  if (!f) Assertion(9);
  OleCheck(f->set_DecPlaces(2));
  OleCheck(f->set_AbsMin(0.001));
  // Has to follow the two settings above, as the tolerance is taken from this format. It changes
  // CompareTolerance for the whole process, not just for one import.
  SetCompareTolerance(f.Get());
  return length;
}

}  // namespace

void ExportDXF(const std::string& FileName, const TTRData& Data, const TTRKubaturyData* Volume, bool UseVolume,
               std::int32_t Flags, const TTRConfigData& Settings) {
  TTerrainDxfExport().Run(FileName, Data, Volume, UseVolume, Flags, Settings);
}

std::unique_ptr<TTRData> ImportDXF(const std::string& FileName) {
  // Must run before CompareTolerance is read below, because it sets that value.
  const ComPtr<units::IFU_Base> length = LengthUnit();
  ComPtr<dxf::IPirellReader> reader = Reader();
  if (!reader) Assertion(10);
  // Points within the tolerance of the length format are one point.
  double tolerance = CompareTolerance;
  ComPtr<com::IUnknown> result;
  bool ok = false;
  OleCheck(reader->ReadDxf(FileName, dxf::kDxfUseSpatial, 1, &tolerance, length.Get(), result.Put(), nullptr, &ok));
  // A refused drawing is an ordinary outcome and gives nil; a failing call has already raised in
  // OleCheck.
  if (!ok) return nullptr;
  auto geometry = result.As<dxf::IDXFGeometry>();
  if (!geometry) Assertion(11);

  auto data = std::make_unique<TTRData>();
  std::int32_t count = 0;
  OleCheck(geometry->GetPointCount(&count));
  // Maps the reader's point index to the new point, so that lines can find their ends: index 0 is
  // the point numbered 1. The pointers are borrowed, as data->Body owns the points.
  std::vector<TTRBodTerenu*> points;
  for (std::int32_t i = 0; i < count; ++i) {
    dxf::TDxfVector3D p;
    OleCheck(geometry->GetPoint3D(i, &p));
    auto point = std::make_unique<TTRBodTerenu>(data.get());
    point->Cislo = i + 1;
    // Rounding comes before the range test, so the value tested is the one stored: 12.346 becomes
    // 12.35.
    point->Bod = {RoundFrac(2, p.X), RoundFrac(2, p.Y), RoundFrac(2, p.Z)};
    // Taken only as the point's entries take it: another would be saved into a job that no
    // longer opens.
    for (double v : {point->Bod.X, point->Bod.Y, point->Bod.Z})
      if (!kSouradniceRange.Holds(v))
        throw EReadError("Souřadnice bodu číslo " + std::to_string(i + 1) + " leží mimo rozsah ±10 000 000 m.");
    // The address is noted first, because the move on the next line empties point.
    points.push_back(point.get());
    data->Body->Add(std::move(point));
  }
  OleCheck(geometry->GetLineCount(&count));
  for (std::int32_t j = 0; j < count; ++j) {
    std::int32_t kind = -1;
    OleCheck(geometry->GetLineKind(j, &kind));
    if (kind != dxf::kDxfLineStraight) continue;
    std::int32_t start = -1, end = -1;
    OleCheck(geometry->GetLineStart(j, &start));
    OleCheck(geometry->GetLineEnd(j, &end));
    // Also rejects the initial -1, should the reader leave an end unset; the vector access below
    // does no check of its own.
    const auto in = [&](std::int32_t p) { return p >= 0 && static_cast<std::size_t>(p) < points.size(); };
    if (!in(start) || !in(end)) Assertion(12);
    auto edge = std::make_unique<TTRHrana>(data.get());
    edge->Cislo = j + 1;
    edge->Bod1 = points[static_cast<std::size_t>(start)];
    edge->Bod2 = points[static_cast<std::size_t>(end)];
    data->Hrany->Add(std::move(edge));
  }
  // The window is laid over the points, so this has to wait until all are in.
  data->PracovniOknoKolemBodu();
  data->ModelVygenerovan = false;
  return data;
}

}  // namespace velt::riruz
