#pragma once
// A main window in small for the sheeting check's input frames: a schema with its administrator
// and one view, the program's input layers, an editing panel and a document over one soil. A
// frame is shown as the main window shows it: created in the panel, bound to its layer, handed the
// document, its layer made active.

#include "Dud2Z_Geometrie.h"
#include "GDEAdmin.h"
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
    Admin.SetGDESchema(&Schema);
    View.SetSchema(&Client);
    Client.SetGDEAdmin(&Admin);
    Admin.SetActiveClient(&Client);
    Geometrie->SetDocument(&d.doc);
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
  QWidget* Frame = nullptr;
  CzechTexts texts;
  Document d;
};

}  // namespace selvantest
