#pragma once
// A main window in small for the sheeting check's input frames: a schema with its administrator
// and one view, the program's input layers, an editing panel and a document over one soil. A
// frame is shown as the main window shows it: created in the panel, bound to its layer, handed the
// document, its layer made active.

#include "Dud2Z_Geometrie.h"
#include "Dud2Z_Hloubeni.h"
#include "Dud2Z_ModulKh.h"
#include "Dud2Z_Podpory.h"
#include "Dud2Z_VnitrStab.h"
#include "GDEAdmin.h"
#include "GraphicsTestUtil.h"
#include "ProfilDocs.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "SelvanTestSupport.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VGLViewD.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace selvantest {

using velt::test::TextPenWorld;

inline std::vector<std::string> TextsOf(TQelLayer& Layer, std::int32_t Item) {
  velt::test::ImageWorldOf<TextPenWorld> canvas(400, 400);
  canvas.PixelMapping();
  Layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
  return canvas.world->texts;
}

// The colours of the lines an item draws.
inline std::vector<TColor> LineColoursOf(TQelLayer& Layer, std::int32_t Item) {
  velt::test::ImageWorldOf<TextPenWorld> canvas(400, 400);
  canvas.PixelMapping();
  Layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
  return canvas.world->lineColours;
}

// The outlines of the polygons an item draws.
inline std::vector<std::vector<TXYPt>> PolygonsOf(TQelLayer& Layer, std::int32_t Item) {
  velt::test::ImageWorldOf<TextPenWorld> canvas(400, 400);
  canvas.PixelMapping();
  Layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
  return canvas.world->polygons;
}

// How many pixels of the colour (0x00BBGGRR) an item paints on a 300 by 300 image fitted to Rect.
inline int PixelsOf(TQelLayer& Layer, std::int32_t Item, const TXYRect& Rect, TColor Colour) {
  velt::test::DrawImage canvas(300, 300, 96, 96);
  canvas.world->FitWorldRect(Rect, 1, 0, nullptr, nullptr);
  canvas.world->BeginDraw(canvas.world->GetDrawWorldRect(), velt::dtDirect);
  Layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
  canvas.world->EndDraw(velt::dtDirect);
  const QImage image = canvas.Snapshot();
  const QRgb rgb = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == rgb;
  return n;
}

struct FormHost {
  FormHost() {
    Window.resize(1100, 420);
    auto* layout = new QHBoxLayout(&Window);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel = new QWidget(&Window);
    Panel->setFixedWidth(760);
    new QVBoxLayout(Panel);
    layout->addWidget(Panel);
    View.setParent(&Window);
    layout->addWidget(&View);
    Geometrie = AddLayer<TLayer_Dud2_Geometrie>();
    Hloubeni = AddLayer<TLayer_Dud2_Hloubeni>();
    Podpory = AddLayer<TLayer_Dud2_Podpory>();
    ModulKh = AddLayer<TLayer_ModulKh>();
    VnitrStab = AddLayer<TLayer_Dud2_VnitrStab>();
    VnitrStab->Hloubeni = Hloubeni;
    Admin.SetGDESchema(&Schema);
    View.SetSchema(&Client);
    Client.SetGDEAdmin(&Admin);
    Admin.SetActiveClient(&Client);
    Geometrie->SetDocument(&d.doc);
    Hloubeni->SetDocument(&d.doc);
    Podpory->SetDocument(&d.doc);
    ModulKh->SetDocument(&d.doc);
    VnitrStab->SetDocument(&d.doc);
    d.doc.InvalidateResults();
    d.doc.SetModified(false);
    KreslitZadani = false;
    // The suite's gallery, for the pattern fills.
    velt::VGLLinesInit();
    velt::VGLFillInit();
    velt::SetGraphicGallery(velt::TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/" + velt::kGalleryFileName));
    Window.show();
  }
  ~FormHost() {
    Geometrie->Frame = nullptr;
    Hloubeni->Frame = nullptr;
    Podpory->Frame = nullptr;
    ModulKh->Frame = nullptr;
    VnitrStab->Frame = nullptr;
    delete Frame;
    KreslitZadani = false;
    velt::SetGraphicGallery(nullptr);
    Client.SetGDEAdmin(nullptr);
    View.SetSchema(nullptr);
    Admin.SetGDESchema(nullptr);
  }
  template <class Layer>
  Layer* AddLayer() {
    return static_cast<Layer*>(Schema.Layers().AddLayer(Layer::StaticClass()));
  }
  template <class Form, class Layer>
  Form* Show(Layer* L) {
    auto* frame = new Form(Panel);
    Frame = frame;
    Panel->layout()->addWidget(frame);
    frame->Layer = L;
    L->Frame = frame;
    frame->SetDocument(&d.doc);
    L->SetActive(true);
    frame->show();
    return frame;
  }
  TSubForm_Dud2_Geometrie* GeometrieFrame() { return Show<TSubForm_Dud2_Geometrie>(Geometrie); }
  TSubForm_Dud2_Hloubeni* HloubeniFrame() { return Show<TSubForm_Dud2_Hloubeni>(Hloubeni); }
  TSubForm_Dud2_Podpory* PodporyFrame() { return Show<TSubForm_Dud2_Podpory>(Podpory); }
  TSubForm_ModulKh* ModulKhFrame() { return Show<TSubForm_ModulKh>(ModulKh); }
  TSubForm_Dud2_VnitrStab* VnitrStabFrame() { return Show<TSubForm_Dud2_VnitrStab>(VnitrStab); }

  // The wall as (kind, length) of its sections.
  std::vector<std::pair<std::int32_t, double>> Wall() const {
    std::vector<std::pair<std::int32_t, double>> out;
    const TDud2_Geometrie& w = d.doc.GetGeometrie();
    for (std::int32_t i = w.GetBaseIndex(); i <= w.GetLastIndex(); ++i)
      out.emplace_back(w.GetItem(i)->TypSteny, w.GetItem(i)->DelkaUseku);
    return out;
  }
  // Replaces the wall by sections of the given lengths (kind 1).
  void SetWall(std::initializer_list<double> Lengths) {
    TDud2_Geometrie& w = d.doc.GetGeometrie();
    w.Clear();
    for (double l : Lengths) {
      auto* u = new TDud2_GeometrieUsek;
      u->DelkaUseku = l;
      w.Add(u);
    }
    d.doc.InvalidateResults();
    d.doc.SetModified(false);
  }

  // The window first: it outlives the view it holds.
  QWidget Window;
  velt::TGDESchema Schema;
  velt::TGDEAdmin Admin;
  velt::TSchemaView View;
  velt::TGDEClient Client;
  QWidget* Panel;
  TLayer_Dud2_Geometrie* Geometrie;
  TLayer_Dud2_Hloubeni* Hloubeni;
  TLayer_Dud2_Podpory* Podpory;
  TLayer_ModulKh* ModulKh;
  TLayer_Dud2_VnitrStab* VnitrStab;
  QWidget* Frame = nullptr;
  CzechTexts texts;
  Document d;
};

}  // namespace selvantest
