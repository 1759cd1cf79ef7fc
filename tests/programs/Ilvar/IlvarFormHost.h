#pragma once
// A main window in small for the earth-pressure forms: a schema with its administrator and one
// view, the program's shape and result layers, an editing panel, and a document over one soil
// (phi 30, c 0, gamma 18, no wall friction) computed by the classical theory.

#include "GDEAdmin.h"
#include "IlvarTestSupport.h"
#include "ProfilDocs.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "VGLViewD.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ilvartest {

// The program's texts and those of the result drawing.
inline std::string FormText(std::int32_t Id) {
  const auto& drawing = TlakyzVypocetCzechTexts();
  if (Id > 3200 && Id <= 3200 + static_cast<std::int32_t>(drawing.size()))
    return drawing[static_cast<std::size_t>(Id - 3201)];
  return CzechText(Id);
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
    Common = static_cast<TLayer_Common*>(Schema.Layers().AddLayer(TLayer_Common::StaticClass()));
    LayerCommon = Common;
    Tvar = static_cast<TLayer_Zirer_TvarKce*>(Schema.Layers().AddLayer(TLayer_Zirer_TvarKce::StaticClass()));
    Vypocet = static_cast<TLayer_ZirerVypocet*>(Schema.Layers().AddLayer(TLayer_ZirerVypocet::StaticClass()));
    LayerZirerVypocet = Vypocet;
    Admin.SetGDESchema(&Schema);
    View.SetSchema(&Client);
    Client.SetGDEAdmin(&Admin);
    Admin.SetActiveClient(&Client);
    TlakyzVypocetTextBase = 3200;
    velt::SetReportTextLookup(FormText);
    Tvar->SetDocument(&d.doc);
    Vypocet->SetDocument(&d.doc);
    d.doc.InvalidateResults();
    d.doc.SetModified(false);
    // Frames show (and run their show steps) only inside a shown window.
    Window.show();
  }
  ~FormHost() {
    Tvar->Frame = nullptr;
    Vypocet->Frame = nullptr;
    delete Frame;
    LayerZirerVypocet = nullptr;
    Client.SetGDEAdmin(nullptr);
    View.SetSchema(nullptr);
    Admin.SetGDESchema(nullptr);
    if (LayerCommon == Common) LayerCommon = nullptr;
  }
  TSubForm_Zirer_TvarKce* ShapeFrame() {
    auto* frame = new TSubForm_Zirer_TvarKce(Panel);
    Frame = frame;
    Panel->layout()->addWidget(frame);
    frame->Layer = Tvar;
    Tvar->Frame = frame;
    frame->SetDocument(&d.doc);
    Tvar->SetActive(true);
    frame->show();
    return frame;
  }
  TSubForm_ZirerVypocet* AnalysisFrame() {
    auto* frame = new TSubForm_ZirerVypocet(Panel);
    Frame = frame;
    Panel->layout()->addWidget(frame);
    Vypocet->Frame = frame;
    frame->SetDocument(&d.doc);
    frame->SetSchema(&Schema, &Admin, &View);
    frame->show();
    return frame;
  }
  // The shape as (z, X) pairs.
  std::vector<std::pair<double, double>> Shape() const {
    std::vector<std::pair<double, double>> out;
    const TQLRadaBodu& row = d.doc.GetTvarKce();
    for (std::int32_t i = 1; i <= row.GetCount(); ++i) out.emplace_back(row.GetPoint(i).X, row.GetPoint(i).Y);
    return out;
  }
  void SetShape(std::initializer_list<std::pair<double, double>> Points) {
    TQLRadaBodu& row = d.doc.GetTvarKce();
    row.Clear();
    for (const auto& [z, x] : Points) {
      const TBodRady p = MakeBodRady(true, z, x);
      row.Add(&p);
    }
    d.doc.InvalidateResults();
  }

  // The window first: it outlives the view it holds.
  QWidget Window;
  velt::TGDESchema Schema;
  velt::TGDEAdmin Admin;
  velt::TSchemaView View;
  velt::TGDEClient Client;
  QWidget* Panel;
  TLayer_Common* Common;
  TLayer_Zirer_TvarKce* Tvar;
  TLayer_ZirerVypocet* Vypocet;
  QWidget* Frame = nullptr;
  Document d;
};

}  // namespace ilvartest
