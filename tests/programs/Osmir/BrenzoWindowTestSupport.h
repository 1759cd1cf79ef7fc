#pragma once
// What the finite-element window's tests share: the window of an edition (the edition set as its
// driver sets it), message boxes answered and recorded, and a document of two soil layers over
// -15..15 m (the terrain at 0, a layer boundary at -4, the model's depth below it), with or without
// its mesh.

#include "BrenzoZ_Main.h"
#include "FConst.h"
#include "GDESchem.h"
#include "Brenzo_Base.h"
#include "Brenzo_Vysledky.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Vozev_Base.h"
#include "../../support/CzechReportTexts.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brenzotest {

using namespace velt;
using namespace velt::brenzo;

// The unit objects of a running program for the life of a test (the fields' formats and units as
// a user has them), with the comparison tolerance they set given back.
struct UnitObjects {
  UnitObjects() { velt::QLUnitsInit(); }
  ~UnitObjects() {
    velt::QLUnitsExit();
    ::CompareTolerance = tolerance;
  }
  const double tolerance = ::CompareTolerance;
};

// Every box is answered with Answer and its text kept.
struct Messages {
  explicit Messages(int Answer = mrYes) {
    SetMessageBoxAnswerer([this, Answer](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return Answer;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> Texts;
};

inline void AddInterface(TBrenzoBase& Doc, double Y, TQLZemina* Soil) {
  auto* row = new TQLRozhrani2D(Doc.XMin, Doc.XMax);
  row->Clear();
  for (const TBodRady& p : {MakeBodRady(true, Doc.XMin, Y), MakeBodRady(true, Doc.XMax, Y)}) row->Add(&p);
  row->Zemina = Soil;
  Doc.GetRozhrani()->Add(row);
}

// The two-layer document of the edition; Mesh generates its mesh.
inline std::unique_ptr<TBrenzoBase> LayeredDocument(std::int32_t Edition, bool Mesh) {
  std::unique_ptr<TBrenzoBase> doc =
      Edition == 2 ? std::make_unique<TVozevBase>() : std::make_unique<TBrenzoBase>();
  doc->SetWorldRange(-15, 15);
  doc->GetRozhrani()->XMin = -15;
  doc->GetRozhrani()->XMax = 15;
  TQLZemina* soils[2];
  for (TQLZemina*& soil : soils) {
    std::int32_t index = -1;
    soil = new TQLZemina();
    doc->SetZemina(index, soil);
  }
  AddInterface(*doc, 0, soils[0]);
  AddInterface(*doc, -4, soils[1]);
  doc->ProfilChanged();
  doc->TopologyChanged(true, true);
  if (Mesh) {
    Messages answers;
    EXPECT_TRUE(doc->GenerateMesh());
  }
  doc->SetModified(false);
  return doc;
}

// The current stage's stress results, made up: every quantity grows with depth, -15 at the top and
// 15 per metre below it.
inline TQMKVysledky& FillResults(TBrenzoBase& Doc) {
  const auto& nodes = Doc.SitData->MeshNodes;
  TQMKVysledky& r = *Doc.GetCurrentStage()->Vysledky;
  r.AllocateValues(static_cast<std::int32_t>(nodes.size()));
  for (std::int32_t q = 0; q <= 46; ++q)
    for (std::size_t n = 0; n < nodes.size(); ++n) r.StoreNodeValue(q, static_cast<std::int32_t>(n), 15 * nodes[n].Y - 15);
  r.Stav = TQMKVysledky::kComputed;
  return r;
}

// The canvas drawn again, and the number of its pixels that Match.
inline int CanvasPixels(const TForm_Main& Form, const std::function<bool(const QColor&)>& Match) {
  Form.GDESchema->Refresh();
  QApplication::processEvents();
  const QImage image = Form.SchemaView->grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Match(image.pixelColor(x, y));
  return n;
}

// The edition a window runs as and the frames' texts in place of the language modules, for the
// life of the object.
struct EditionTexts {
  explicit EditionTexts(std::int32_t Edition) {
    ProgramVariant = Edition;
    reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                   {&ZeminyTextBase, &ZeminyCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()}});
  }
  ~EditionTexts() {
    ProgramVariant = 1;
    reporttest::RemoveCzechTexts();
  }
  EditionTexts(const EditionTexts&) = delete;
  EditionTexts& operator=(const EditionTexts&) = delete;
};

// The window of an edition, shown.
struct Window {
  // File: the data file named on the command line.
  explicit Window(std::int32_t Edition = 1, const std::string& File = {}) {
    ProgramVariant = Edition;
    // The frames' texts in place of the language modules.
    reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                   {&ZeminyTextBase, &ZeminyCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()}});
    SetModuleVersionInfo({"VELT", Edition == 2 ? "Vozev" : "Brenzo", Edition == 2 ? "VELT Vozev" : "VELT Brenzo",
                          "1.0.0.0"});
    std::vector<std::string> args{Edition == 2 ? "Kavrin" : "Osmir"};
    if (!File.empty()) args.push_back(File);
    SetCommandLineArgs(args);
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
    ProgramVariant = 1;
    reporttest::RemoveCzechTexts();
  }
  TBrenzoBase* Doc() const { return Form->GetDocument(); }
  void Take(std::unique_ptr<TBrenzoBase> Document) {
    Form->SetDocument(std::move(Document));
    QApplication::processEvents();
  }
  std::unique_ptr<TForm_Main> Form;
};

// The window of an edition in input mode Mode of stage Stage (from 1) of the meshed two-layer
// document with Stages stages.
struct StageWindow : Window {
  StageWindow(std::int32_t Edition, int Stages, int Stage, std::int32_t Mode) : Window(Edition) {
    Take(LayeredDocument(Edition, true));
    Form->TB_FazeBud->click();
    for (int s = 1; s < Stages; ++s) Form->TB_Faze_Add->click();
    Doc()->SetCurrentStage(Doc()->GetFaze(Doc()->GetStages().GetBaseIndex() + Stage - 1));
    Form->ModeClick(Mode);
    QApplication::processEvents();
  }
};

}  // namespace brenzotest
