/*
 * Converts between a tunnel document's free points and lines and a DXF drawing, using the
 * COM-style interfaces of the DXF component. Export sets up the header and the view from the
 * document's range, adds a layer and its entities for each chosen part, and saves last. Import
 * lets the reader parse the file into a geometry object, then copies the points before the lines,
 * because lines refer to their end points by index. Failing component calls raise through
 * OleCheck, while broken expectations raise an internal error with a number that tells the places
 * apart.
 */
#include "Osteni_DXF.h"

#include "DXFFill.h"
#include "DXFReader.h"
#include "DXFWriter.h"
#include "FClasses.h"
#include "Pirell_Startup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using velt::com::ComPtr;
using velt::com::OleCheck;
namespace dxf = velt::dxf;

namespace {

// Forwards to the progress window when there is one and does nothing for a null pointer, so the
// export and import loops need no checks of their own. The window is not owned and must outlive
// this object.
class Progress {
 public:
  explicit Progress(velt::meshgen::I2DGenProgress* P) : p_(P) {}
  void Text(const char* T) const {
    if (p_) p_->ChangeText(T);
  }
  void Max(double M) const {
    if (p_) p_->ClearProgress(M);
  }
  void At(double V) const {
    if (p_) p_->ProgressTo(V);
  }

 private:
  velt::meshgen::I2DGenProgress* p_;
};

// The direction from C to P in degrees, 0 up to below 360, counter-clockwise from the x axis.
double Direction(const TXYPt& C, const TXYPt& P) {
  double a = std::atan2(P.Y - C.Y, P.X - C.X) * (180 / std::numbers::pi);
  // atan2 gives -180 to 180, so a point straight below C comes out as -90 and becomes 270.
  if (a < 0) a += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to stay below
  // the upper limit.
  if (a >= 360) a -= 360;
  return a;
}

// Handed to the DXF helpers below as their failure callback, so that an error raised there carries
// this unit's name.
[[noreturn]] void Assertion(int Number) { RaiseInternalError(kOsteniDxfUnit, Number); }

ComPtr<dxf::IDXFTableLayer> AddLayer(dxf::IDXFSectionTables& Tables, const char* Name, std::int32_t Color) {
  return dxf::AddShownLayer(Tables, Name, Color, Assertion);
}

// View and Kind must describe the same sort of entity, as IDXFArc does with kDxfEntityArc; the
// compiler does not check that they match.
template <class View>
ComPtr<View> AddEntity(dxf::IDXFSectionEntities& Entities, std::int32_t Kind, const char* Layer) {
  return dxf::AddEntityOn<View>(Entities, Kind, Layer, Assertion);
}

}  // namespace

void ExportDxf(const std::string& FileName, const TVozevBase& Document, std::uint8_t Options,
               velt::meshgen::I2DGenProgress* ProgressWindow) {
  const Progress progress(ProgressWindow);
  ComPtr<dxf::IDXFDocument> doc;
  OleCheck(dxf::CoDXFDocument::Create(&doc));

  double x1 = std::min(Document.XMin, Document.XMax), x2 = std::max(Document.XMin, Document.XMax);
  double z1 = std::min(Document.YMin, Document.YMax), z2 = std::max(Document.YMin, Document.YMax);
  // One hundredth of the larger extent, taken before the range is widened. It serves both as the
  // point display size and as the margin around the drawing: a range of 20 by 10 gives 0.2.
  const double s = 0.01 * std::max(x2 - x1, z2 - z1);

  ComPtr<dxf::IDXFSectionHeader> header;
  OleCheck(doc->Header(header.Put()));
  OleCheck(header->Reset());
  OleCheck(header->SetIntegerVariable("$PDMODE", 3));
  OleCheck(header->SetRealVariable("$PDSIZE", s));

  ComPtr<dxf::IDXFSectionTables> tables;
  OleCheck(doc->Tables(tables.Put()));
  OleCheck(tables->Reset());
  x1 -= s;
  x2 += s;
  z1 -= s;
  z2 += s;
  ComPtr<dxf::IDXFTableViewport> viewport;
  OleCheck(tables->GetViewport(0, viewport.Put()));
  OleCheck(viewport->SetCenter((x1 + x2) / 2, (z1 + z2) / 2));
  double q = 1;
  OleCheck(viewport->GetAspectRatio(&q));
  const double width = x2 - x1, height = z2 - z1;
  // The view is set by its height alone, so the height must also make room for the width at aspect
  // ratio q. For 20.4 by 10.4 and q 1, a height of 10.4 would show too little width, so 20.4 / 1
  // is used; with q 2 the height 10.4 covers 20.8 and is kept.
  OleCheck(viewport->SetHeight(height * q >= width ? height : width / q));

  ComPtr<dxf::IDXFSectionEntities> entities;
  OleCheck(doc->Entities(entities.Put()));
  if (Options & kDxfExportLinie) {
    static constexpr char kLayer[] = "YM_VOLNELINIE";
    AddLayer(*tables, kLayer, 7);
    const TBrenzo_VolnaLinieList& lines = *Document.GetVolneLinie();
    progress.Text("Export volných linií...");
    progress.Max(lines.GetCount());
    // The list counts from its own base index, while the progress runs from 1 to the item count.
    for (std::int32_t i = lines.GetBaseIndex(); i <= lines.GetLastIndex(); ++i) {
      progress.At(i - lines.GetBaseIndex() + 1);
      const TBrenzo_VolnaLinie& line = *lines.GetItem(i);
      switch (line.GeometrickyTyp) {
        case TBrenzo_LinieBase::kUsecka: {
          auto e = AddEntity<dxf::IDXFLine>(*entities, dxf::kDxfEntityLine, kLayer);
          const TXYPt a = line.GetStartPoint(), b = line.GetEndPoint();
          OleCheck(e->SetStart(a.X, a.Y, 0));
          OleCheck(e->SetEnd(b.X, b.Y, 0));
          break;
        }
        case TBrenzo_LinieBase::kOblouk: {
          auto e = AddEntity<dxf::IDXFArc>(*entities, dxf::kDxfEntityArc, kLayer);
          OleCheck(e->SetCenter(line.Stred.X, line.Stred.Y, 0));
          OleCheck(e->SetRadius(line.Polomer));
          // A DXF arc runs counter-clockwise from its start angle: a positive arc from its start
          // point, a negative one (clockwise from start to end) from its end point.
          const double at_start = Direction(line.Stred, line.GetStartPoint());
          const double at_end = Direction(line.Stred, line.GetEndPoint());
          // A clockwise arc from 90 to 0 degrees is therefore written as 0 to 90, which covers the
          // same quarter circle.
          OleCheck(e->SetStartAngle(line.KladnySmysl ? at_start : at_end));
          OleCheck(e->SetEndAngle(line.KladnySmysl ? at_end : at_start));
          break;
        }
        case TBrenzo_LinieBase::kKruznice: {
          auto e = AddEntity<dxf::IDXFCircle>(*entities, dxf::kDxfEntityCircle, kLayer);
          OleCheck(e->SetCenter(line.Stred.X, line.Stred.Y, 0));
          OleCheck(e->SetRadius(line.Polomer));
          break;
        }
        default: RaiseInternalError(kOsteniDxfUnit, 5);
      }
    }
  }
  if (Options & kDxfExportStycniky) {
    static constexpr char kLayer[] = "YM_VOLNEUZLY";
    AddLayer(*tables, kLayer, 6);
    const TBrenzo_VolnyUzelList& points = *Document.GetVolneUzly();
    progress.Text("Export volných uzlů...");
    progress.Max(points.GetCount());
    for (std::int32_t i = points.GetBaseIndex(); i <= points.GetLastIndex(); ++i) {
      progress.At(i - points.GetBaseIndex() + 1);
      const TXYPt p = points.GetItem(i)->Bod;
      OleCheck(AddEntity<dxf::IDXFPoint>(*entities, dxf::kDxfEntityPoint, kLayer)->SetLocation(p.X, p.Y, 0));
    }
  }
  // The drawing is built up in doc until here; this is the one call that receives the file name.
  OleCheck(doc->SaveToFile(FileName, dxf::kDxfSaveAscii));
}

std::unique_ptr<TVozevBase> ImportDxf(const std::string& FileName, velt::meshgen::I2DGenProgress* ProgressWindow) {
  const Progress progress(ProgressWindow);
  ComPtr<dxf::IPirellReader> reader(velt::GetPirellReader());
  if (!reader) reader = dxf::NewPirellReader();
  double scale = 1.0;
  ComPtr<velt::com::IUnknown> result;
  bool ok = false;
  OleCheck(reader->ReadDxf(FileName, dxf::kDxfUsePlan, 0, &scale, nullptr, result.Put(), nullptr, &ok));
  // Two kinds of failure are kept apart: a failing call has already raised above, while a file the
  // reader reports as unusable ends in a null result for the caller to handle.
  if (!ok) return nullptr;

  progress.Text("Předání do dat...");
  auto geometry = result.As<dxf::IDXFGeometry>();
  if (!geometry) RaiseInternalError(kOsteniDxfUnit, 6);
  auto doc = std::make_unique<TVozevBase>();

  std::int32_t count = 0;
  OleCheck(geometry->GetPointCount(&count));
  progress.Text("Převod volných uzlů...");
  progress.Max(count);
  TBrenzo_VolnyUzelList& points = *doc->GetVolneUzly();
  for (std::int32_t i = 0; i < count; ++i) {
    progress.At(i + 1);
    dxf::TDxfPoint2D p;
    OleCheck(geometry->GetPoint(i, &p));
    points.Add(std::make_unique<TBrenzo_VolnyUzel>(TXYPt{p.X, p.Y}));
  }
  // Kept because count is reused for the lines, whose end points are checked against the number of
  // points.
  const std::int32_t points_count = count;

  OleCheck(geometry->GetLineCount(&count));
  progress.Text("Převod volných linií...");
  progress.Max(count);
  TBrenzo_VolnaLinieList& lines = *doc->GetVolneLinie();
  for (std::int32_t i = 0; i < count; ++i) {
    progress.At(i + 1);
    std::int32_t kind = -1;
    OleCheck(geometry->GetLineKind(i, &kind));
    auto line = std::make_unique<TBrenzo_VolnaLinie>(doc.get());
    line->SetDefaults();
    dxf::TDxfPoint2D centre;
    double radius = 0;
    // A straight line is defined by its end points alone, so centre and radius are fetched just
    // for arcs and circles.
    if (kind == dxf::kDxfLineArc || kind == dxf::kDxfLineCircle) {
      OleCheck(geometry->GetLineCenter(i, &centre));
      OleCheck(geometry->GetLineRadius(i, &radius));
      line->Stred = {centre.X, centre.Y};
      line->Polomer = radius;
    }
    switch (kind) {
      case dxf::kDxfLineStraight:
      case dxf::kDxfLineArc: {
        std::int32_t start = -1, end = -1;
        OleCheck(geometry->GetLineStart(i, &start));
        OleCheck(geometry->GetLineEnd(i, &end));
        // With 4 points the valid indexes are 0 to 3. The starting value -1 fails the test too,
        // should the reader leave an index unset.
        if (start < 0 || start >= points_count || end < 0 || end >= points_count)
          RaiseInternalError(kOsteniDxfUnit, 7);
        line->GeometrickyTyp = kind == dxf::kDxfLineArc ? TBrenzo_LinieBase::kOblouk : TBrenzo_LinieBase::kUsecka;
        line->Bod1Volny = line->Bod2Volny = true;
        line->IndexRozhr1 = line->IndexRozhr2 = 0;
        // The reader counts points from 0 and they were added to the list in the same order, so
        // adding the base index gives the list's own number: with base 1, reader point 0 becomes
        // 1.
        line->Index1 = start + points.GetBaseIndex();
        line->Index2 = end + points.GetBaseIndex();
        if (kind == dxf::kDxfLineArc) {
          // The reader's arc runs counter-clockwise about its normal from start to end: seen from
          // above, positive when the normal points up.
          dxf::TDxfVector3D normal;
          OleCheck(geometry->GetLineNormal(i, &normal));
          // A normal of (0, 0, -1) gives a clockwise arc; a Z of exactly 0 counts as positive.
          line->KladnySmysl = normal.Z >= 0;
        }
        break;
      }
      case dxf::kDxfLineCircle:
        line->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
        line->KladnySmysl = true;
        break;
      default: RaiseInternalError(kOsteniDxfUnit, 8);
    }
    // The raw pointer is taken before the move, because line is empty afterwards and the remaining
    // fields are set on the item in the list. Its index is known only once Add has returned.
    TBrenzo_VolnaLinie* added = line.get();
    const std::int32_t index = lines.Add(std::move(line));
    added->Owner = doc.get();
    added->TopologickyTyp = 0;
    added->Volna = true;
    added->IndexLinie = index;
    // Comes last, when the arc has its end point indexes, centre, radius, sense and owner, and the
    // points it refers to are already in the document.
    if (added->GeometrickyTyp == TBrenzo_LinieBase::kOblouk) doc->RebuildFreeArc(*added);
  }
  return doc;
}
