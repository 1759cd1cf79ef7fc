#include "QL_Dxf.h"

#include "DXFWriter.h"
#include "FClasses.h"
#include "FileDialogs.h"
#include "KVMessage.h"
#include "QL_Base_2D.h"
#include "QL_Kotvy.h"
#include "QL_RadaBodu.h"
#include "QL_Voda_2D.h"
#include "RCHooks.h"

#include <QFileDialog>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

namespace velt {

namespace {

TDxfFileAsker& FileAsker() {
  static TDxfFileAsker asker;
  return asker;
}

// The save dialog takes a new file name: the export creates the file it writes.
std::string AskForFile() {
  if (FileAsker()) return FileAsker()();
  QFileDialog dialog(nullptr);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("dxf"));
  dialog.setNameFilter(QStringLiteral("Soubory DXF (*.dxf)"));
  dialog.setDirectory(QString::fromStdString(TFileDialog().StartDir()));
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? std::string() : files.first().toStdString();
}

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, -1, -1); }

using com::ComPtr;
using namespace dxf;

constexpr char kUnit[] = "QL_Dxf";
constexpr char kVodaLayers[3][20] = {"QL_VODA_HPV", "QL_VODA_RU", "QL_VODA_POROVYTLAK"};

// Every writer call must succeed; a failure ends the export with the call's error.
void Check(com::HRESULT Result) { com::OleCheck(Result); }
void CheckIndex(std::int32_t Index) {
  if (Index < 0) throw com::ComError(com::E_UNEXPECTED);
}

// One export: fills the writer's document from the stage and saves it.
class TDxfStageWriter {
 public:
  explicit TDxfStageWriter(IDXFDocument& Document) : Doc(Document) {}

  void Write(const TQLFaze2D& Faze, const std::string& FileName) {
    ComPtr<IDXFSectionHeader> header;
    Check(Doc.Header(header.Put()));
    Check(header->Reset());
    Check(header->SetIntegerVariable("$PDMODE", 3));
    Check(header->SetRealVariable("$PDSIZE", 0.1));
    Check(Doc.Tables(Tables.Put()));
    Check(Tables->Reset());
    Check(Doc.Entities(Entities.Put()));

    WriteVoda(Faze.GetVoda());
    WriteRegions(Faze);
    WriteRows(Faze.GetRozhrani(), "QL_ROZHRANI", 7);
    WriteKotvy(Faze.GetKotvy());
    WriteSlipSurface(Faze);
    WriteViewport();
    Check(Doc.SaveToFile(FileName, kDxfSaveAscii));
  }

 private:
  void AddLayer(const char* Name, std::int32_t Color) {
    ComPtr<IDXFTableLayer> layer;
    std::int32_t index = -1;
    Check(Tables->AddLayer(layer.Put(), &index));
    CheckIndex(index);
    {
      ComPtr<IDXFTableEntry> entry;
      Check(layer->QueryInterface(IDXFTableEntry::iid(), entry.PutVoid()));
      Check(entry->SetName(Name));
      Check(entry->SetVisible(true));
    }
    Check(layer->SetColor(Color));
    Check(layer->SetLineType("CONTINUOUS"));
  }

  // A new entity of Kind on Layer, seen through the view of its kind.
  template <class View>
  ComPtr<View> AddEntity(std::int32_t Kind, const char* Layer) {
    ComPtr<IDXFEntity> entity;
    std::int32_t index = -1;
    Check(Entities->AddEntity(Kind, entity.Put(), &index));
    CheckIndex(index);
    Check(entity->SetLayer(Layer));
    ComPtr<View> view;
    Check(entity->QueryInterface(View::iid(), view.PutVoid()));
    return view;
  }

  void AddVertex(IDXFPolyline& Polyline, double X, double Y) {
    ComPtr<IDXFVertex> vertex;
    std::int32_t index = -1;
    Check(Polyline.AddVertex(vertex.Put(), &index));
    CheckIndex(index);
    Check(vertex->SetPoint(X, Y, 0.0));
  }

  void AddRow(const TQLRadaBodu& Row, const char* Layer) {
    ComPtr<IDXFPolyline> polyline = AddEntity<IDXFPolyline>(kDxfEntityPolyline, Layer);
    for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
      const TBodRady p = Row.GetPoint(i);
      AddVertex(*polyline, p.X, p.Y);
    }
  }

  void AddLine(const char* Layer, double X1, double Y1, double X2, double Y2) {
    ComPtr<IDXFLine> line = AddEntity<IDXFLine>(kDxfEntityLine, Layer);
    Check(line->SetStart(X1, Y1, 0.0));
    Check(line->SetEnd(X2, Y2, 0.0));
  }

  // Every row of List, each an open polyline, on a layer of its own.
  void WriteRows(const TQLRadaBoduList& List, const char* Layer, std::int32_t Color) {
    AddLayer(Layer, Color);
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) AddRow(*List.GetRow(i), Layer);
  }

  void WriteVoda(const TQLVoda2D& Voda) {
    switch (Voda.TypVody) {
      case 0: return;
      case 1:
        if (!Voda.HPV) RaiseInternalError(kUnit, 3);
        AddLayer(kVodaLayers[0], 4);
        AddRow(*Voda.HPV, kVodaLayers[0]);
        return;
      case 2:
      case 3: {
        const auto& list = Voda.TypVody == 2 ? Voda.RuIzolinie : Voda.PorovaIzolinie;
        if (!list) RaiseInternalError(kUnit, 3);
        WriteRows(*list, kVodaLayers[Voda.TypVody - 1], 4);
        return;
      }
      default: RaiseInternalError(kUnit, 1);
    }
  }

  // One closed outline per region, the region under interface i reaching down to the next
  // interface or, under the last one, to the document's bottom level. Only these points make
  // the drawing's extent.
  void WriteRegions(const TQLFaze2D& Faze) {
    const TQLBase2D* base = Faze.GetBase();
    if (!base) RaiseInternalError(kUnit, 3);
    AddLayer("QL_POLYGONY", 5);
    const TQLRozhrani2DList& rozhrani = Faze.GetRozhrani();
    for (std::int32_t i = rozhrani.GetBaseIndex(); i <= rozhrani.GetLastIndex(); ++i) {
      std::unique_ptr<THXPolygon> outline;
      TQLRadaBoduList::GetRozhraniRegion(rozhrani, i, outline, base->YMin);
      ComPtr<IDXFPolyline> polyline = AddEntity<IDXFPolyline>(kDxfEntityPolyline, "QL_POLYGONY");
      if (outline) {
        for (std::int32_t k = outline->GetBaseIndex(); k <= outline->GetLastIndex(); ++k) {
          const TXYPt p = outline->GetPoint(k);
          MinX = std::min(MinX, p.X);
          MinY = std::min(MinY, p.Y);
          MaxX = std::max(MaxX, p.X);
          MaxY = std::max(MaxY, p.Y);
          AddVertex(*polyline, p.X, p.Y);
        }
      }
      Check(polyline->SetClosed(true));
    }
  }

  void WriteKotvy(const TQLKotvaList& Kotvy) {
    if (Kotvy.GetCount() == 0) return;
    AddLayer("QL_KOTVY", 3);
    for (std::int32_t i = Kotvy.GetBaseIndex(); i <= Kotvy.GetLastIndex(); ++i) {
      const TQLKotva& k = *Kotvy.GetKotva(i);
      AddLine("QL_KOTVY", k.Pocatek.X, k.Pocatek.Y, k.Konec2.X, k.Konec2.Y);
    }
  }

  void WriteSlipSurface(const TQLFaze2D& Faze) {
    const void* first = nullptr;
    const void* second = nullptr;
    const std::int32_t kind = Faze.GetSlipSurface(first, second);
    if (kind == 0) return;
    if (kind != 1 && kind != 2) RaiseInternalError(kUnit, 2);
    if (!first) RaiseInternalError(kUnit, 3);
    AddLayer("QL_SMYKOVAPLOCHA", 1);
    if (kind == 1) {
      double circle[5];  // centre x, centre y, radius, first angle, second angle
      std::memcpy(circle, first, sizeof circle);
      WriteArc(circle[0], circle[1], circle[2], circle[3], circle[4]);
      return;
    }
    const auto& surface = *static_cast<const TQLRadaBodu*>(first);
    AddRow(surface, "QL_SMYKOVAPLOCHA");
    const auto* planes = static_cast<const TQLRadaBodu*>(second);
    if (!planes || planes->GetCount() != surface.GetCount()) return;
    AddLayer("QL_DELICIROVINY", 6);
    for (std::int32_t j = 0; j < surface.GetCount(); ++j) {
      const TBodRady a = surface.GetPoint(surface.GetBaseIndex() + j);
      const TBodRady b = planes->GetPoint(planes->GetBaseIndex() + j);
      AddLine("QL_DELICIROVINY", a.X, a.Y, b.X, b.Y);
    }
  }

  // The circle's angles are measured from the downward vertical; the arc runs counter-clockwise
  // from the second end to the first, its end angle raised by whole turns until it is not below
  // the start.
  void WriteArc(double X, double Y, double R, double Alfa1, double Alfa2) {
    ComPtr<IDXFArc> arc = AddEntity<IDXFArc>(kDxfEntityArc, "QL_SMYKOVAPLOCHA");
    Check(arc->SetCenter(X, Y, 0.0));
    Check(arc->SetRadius(R));
    Check(arc->SetStartAngle(Alfa2 - 90));
    Check(arc->SetEndAngle(Alfa1 - 90));
    double start = 0, end = 0;
    Check(arc->GetStartAngle(&start));
    Check(arc->GetEndAngle(&end));
    // The whole turns at once, so that angles far apart cannot keep the loop going for ever; the
    // loop only mends the last rounding.
    if (start > end) {
      Check(arc->SetEndAngle(end + 360 * std::ceil((start - end) / 360)));
      Check(arc->GetEndAngle(&end));
    }
    while (start > end) {
      Check(arc->SetEndAngle(end + 360));
      Check(arc->GetEndAngle(&end));
    }
  }

  // The regions' extent, put in order and widened by 0.1 on every side.
  void WriteViewport() {
    if (MinX > MaxX) std::swap(MinX, MaxX);
    if (MinY > MaxY) std::swap(MinY, MaxY);
    MinX -= 0.1;
    MinY -= 0.1;
    MaxX += 0.1;
    MaxY += 0.1;
    Check(Doc.Tables(Tables.Put()));
    ComPtr<IDXFTableViewport> viewport;
    Check(Tables->GetViewport(0, viewport.Put()));
    Check(viewport->SetCenter((MinX + MaxX) / 2, (MinY + MaxY) / 2));
    Check(viewport->SetHeight(std::abs(MaxY - MinY)));
  }

  IDXFDocument& Doc;
  ComPtr<IDXFSectionTables> Tables;
  ComPtr<IDXFSectionEntities> Entities;
  double MinX = 1e308, MinY = 1e308, MaxX = -1e308, MaxY = -1e308;
};

void Export(const TQLFaze2D& Faze, const std::string& FileName) {
  ComPtr<IDXFDocument> document;
  Check(CoDXFDocument::Create(&document));
  if (!document) throw com::ComError(com::E_POINTER);
  TDxfStageWriter(*document).Write(Faze, FileName);
}

}  // namespace

void SetDxfFileAsker(TDxfFileAsker Asker) { FileAsker() = std::move(Asker); }

}  // namespace velt

void WriteDxf(TQLFaze2D* Faze) {
  if (!Faze) return;
  if (Faze->GetRozhrani().GetCount() == 0) {
    velt::ShowError("Nejsou zadána žádná rozhraní!");
    return;
  }
  const std::string file = velt::AskForFile();
  if (file.empty()) return;

  bool failed = false;
  std::string failure;
  BeginBusyCursor();
  try {
    velt::Export(*Faze, file);
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  } catch (...) {
    failed = true;
  }
  // The document is gone by now; the message box shows the ordinary cursor.
  EndBusyCursor();
  if (failed) {
    std::string text = "Interní chyba při exportu DXF %s!";
    text.replace(text.find("%s"), 2, failure);
    velt::ShowError(text);
  }
}
