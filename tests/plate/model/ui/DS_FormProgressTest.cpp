/*
 * Checks the progress window of the plate analysis: which text it shows for each message it
 * receives, and that a whole run goes through with such windows. The first test drives one form
 * through its mesh interface and then its solver interface, switching the decoding modes between
 * calls, so its steps depend on their order. The second builds a square plate, passes the window
 * maker to RunAnalysis and checks the captions and final states.
 */
#include "DS_FormProgress.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateMessageBoxes.h"
#include "PlateTestMaterials.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace velt::plate {
namespace {

class PlateProgressForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt keeps references to argc and argv for as long as the application lives, so they are
    // static. The instance check matters because a process may hold only one QApplication, and
    // widgets need it first.
    static int argc = 1;
    static char name[] = "plate_model_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  static std::string Shown(const TForm_Progress& F) { return F.Info()->text().toStdString(); }
};

TEST_F(PlateProgressForm, MeshTextsThenSolverNumbersThenPlainTexts) {
  std::unique_ptr<TForm_Progress> f = ShowProgressForm("Výpočet");
  EXPECT_EQ(f->windowTitle().toStdString(), "Výpočet");
  EXPECT_EQ(f->objectName().toStdString(), "Form_Progress");
  char coded[32];
  // Five fields of width five make 25 characters; the blank strings below, one shorter and one
  // longer, both give the error text.
  std::snprintf(coded, sizeof coded, "%5d%5d%5d%5d%5d", 1, 3, 2, 7, 3);
  f->ChangeText(coded);
  EXPECT_EQ(Shown(*f), "Generování oblasti č. 3 z 7...");
  for (const std::string& length : {std::string(24, ' '), std::string(26, ' ')}) {
    f->ChangeText(length.c_str());
    EXPECT_EQ(Shown(*f), "(error)");
  }
  // The solver's face answers the same window; its numbers mean something only while it runs.
  void* face = nullptr;
  ASSERT_EQ(static_cast<meshgen::I2DGenProgress*>(f.get())->QueryInterface(platesolver::IVavovVypProgress::iid(), &face),
            com::S_OK);
  auto* solver = static_cast<platesolver::IVavovVypProgress*>(face);
  // A new form decodes mesh messages, as the calls above rely on. With both modes off "2" is shown
  // unchanged; with solver decoding on, the same "2" becomes the stiffness matrix text.
  f->SetDecodeMeshMessages(false);
  solver->ChangeText(u"2");
  EXPECT_EQ(Shown(*f), "2");
  f->SetDecodeSolverMessages(true);
  const struct {
    const char16_t* text;
    const char* shown;
  } cases[] = {{u"1", "Načítání dat..."},
               {u"2", "Sestavení matice tuhosti..."},
               {u"3", "Řešení soustavy rovnic..."},
               {u"4", "Vyhodnocení výsledků..."},
               {u"7", "(error - 7)"}};
  for (const auto& c : cases) {
    solver->ChangeText(c.text);
    EXPECT_EQ(Shown(*f), c.shown);
  }
  f->SetDecodeSolverMessages(false);
  solver->ChangeText(u"Převod zatížení volných...");
  EXPECT_EQ(Shown(*f), "Převod zatížení volných...");
  solver->ChangeInt(12);
  EXPECT_EQ(Shown(*f), "Hláška číslo 12");
  // Halves round to the even neighbour.
  solver->ClearProgress(40.5);
  solver->ProgressTo(2.5);
  // Rounding halves up would give 41 and 3 instead.
  EXPECT_EQ(f->Bar()->maximum(), 40);
  EXPECT_EQ(f->Bar()->value(), 2);
}

// The analysis of a small supported plate through the program's windows: one for the meshing, one
// for the analysis, and the results in the end.
TEST_F(PlateProgressForm, AnalysisRunsThroughTheWindows) {
  MessageBoxes boxes;
  boxes.answer = mrYes;
  RegisterPlateModelClasses();
  TDSData m;
  m.AfterConstruction();
  const TXYPt corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  TDSStycnik* nodes[4];
  for (int k = 0; k < 4; ++k) {
    nodes[k] = new TDSStycnik(&m);
    nodes[k]->Number = k + 1;
    nodes[k]->Point = corners[k];
    m.Nodes->Add(nodes[k]);
  }
  auto* macro = new TDSMakroprvek(&m);
  macro->Number = 1;
  macro->Thickness = 0.2;
  macro->MeshSize = 1;
  macro->Material = PlateElasticConcrete(12500);
  for (int k = 0; k < 4; ++k) {
    auto* line = new TDSLinie(&m);
    line->Number = k + 1;
    line->StartNode = nodes[k];
    // The modulo closes the outline: for k = 3 the line runs from node 4 back to node 1.
    line->EndNode = nodes[(k + 1) % 4];
    line->SupportW.SupportKind = 1;
    m.Lines->Add(line);
    macro->BoundaryLines->Add(line);
  }
  m.MacroElements->Add(macro);
  m.Update(1);
  auto* z = new TDSZatStav(&m);
  z->Number = 1;
  m.LoadCases->AddZatStav(z);
  auto* load = new TDSZatMakroprvku();
  load->Macro = macro;
  load->Values[0] = -10;
  z->MacroLoads->Add(load);
  std::vector<std::string> captions;
  const TAnalysisProgressMaker windows = ProgressFormMaker();
  // Records each caption before forwarding it, so the list keeps the order in which windows were
  // requested.
  ASSERT_TRUE(m.RunAnalysis([&](const std::string& Caption) {
    captions.push_back(Caption);
    return windows(Caption);
  })) << (boxes.texts.empty() ? "" : boxes.texts.back());
  EXPECT_EQ(captions, (std::vector<std::string>{"Generování sítě konečných prvků", "Výpočet"}));
  EXPECT_EQ(m.State, 3);
  EXPECT_EQ(z->ResultState, 1);
}

}  // namespace
}  // namespace velt::plate
