/*
 * Drives the footing-step panel, its dialog and its two canvas layers, plan and section, against
 * one document and checks that all of them agree. StepsMode wires the layers and the panel
 * together; the tests then click the panel's buttons or call the layers as the canvas would.
 * Dialogs and questions are answered from inside the click through the OnStepDialogShown hook and
 * the message box answerer, so these must be set before the click and cleared after it. Results
 * are read from the step list, the table, the steps' flags and the drawn pixels. The last test
 * compares the drawing settings with a stream built by hand.
 */
#include "VizivFrameHost.h"
#include "VizivZ_1StupneZakl.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "KVMessage.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "WRStream.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace yselttest;
namespace lg = velt::list_grid;

// The mode's callbacks capture this, so an instance must stay where it was built and not be copied
// or moved. The members are built in the order declared, the texts before the host, and all of
// them exist before the constructor body runs.
struct StepsMode {
  StepsMode() {
    plan = host.AddLayer<TLayer_Viziv_StupneZakl_Pudorys>();
    section = host.AddLayer<TLayer_Viziv_StupneZakl_Rez>();
    section->View = &host.ViewRez;
    plan->View = &host.ViewPudorys;
    plan->Other = section, section->Other = plan;
    section->SetDocument(&host.Document);
    plan->SetDocument(&host.Document);
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_StupneZakl(Parent); };
    mode.Layers = {section, plan};
    // A null frame clears the Frame of both layers; the links from the panel back to the layers
    // are set only when there is a panel.
    mode.SetLayersFrame = [this](QWidget* F) {
      auto* frame = static_cast<TSubForm_Viziv_StupneZakl*>(F);
      section->Frame = plan->Frame = frame;
      if (frame) frame->LayerPudorys = plan, frame->LayerRez = section;
    };
    // EXPECT because a constructor cannot use the returning ASSERT; a failed selection is reported
    // and the test goes on.
    EXPECT_TRUE(host.SelectMode(mode));
    panel = static_cast<TSubForm_Viziv_StupneZakl*>(host.Frame);
  }
  // The hook outlives the fixture and usually refers to a test's locals, so it is cleared here
  // even when an ASSERT leaves the test early.
  ~StepsMode() { OnStepDialogShown = nullptr; }
  // Steps of the thicknesses given, each with projections 0.8, added in one dialog run.
  void Add(std::initializer_list<double> Thicknesses) {
    OnStepDialogShown = [&](TQL_Dlg_1_StupenZakl* d) {
      for (double t : Thicknesses) {
        d->FE_Tloustka->SetValue(t);
        d->BB_PridejClick();
      }
      // Rejecting only closes the dialog; the steps already added by BB_PridejClick stay in the
      // list.
      d->reject();
    };
    panel->BB_Pridat->click();
    OnStepDialogShown = nullptr;
  }
  TViziv_StupneZaklList& Steps() { return host.Document.GetStupneZakl(); }
  // Row counts from 0 as in the table, while the list has a first index of its own, hence the
  // added base. The result is dereferenced unchecked, so Row must be below GetCount().
  TViziv_StupneZakl& StepAt(int Row) { return *Steps().GetStep(Steps().GetBaseIndex() + Row); }

  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_StupneZakl_Pudorys* plan;
  TLayer_Viziv_StupneZakl_Rez* section;
  velt::test::TInputMode mode;
  // Taken once from host.Frame; a test that selects the mode again has to read host.Frame anew.
  TSubForm_Viziv_StupneZakl* panel = nullptr;
};

TEST(VizivStupneZaklFrame, OneDialogRunAddsStepsEachCopyingTheOneBefore) {
  StepsMode m;
  walltest::MessageLog log;
  // With no steps there is nothing to edit or remove, so both buttons start disabled.
  EXPECT_FALSE(m.panel->BB_Editovat->isEnabled());
  EXPECT_FALSE(m.panel->BB_Odstranit->isEnabled());
  int shown = 0;
  OnStepDialogShown = [&](TQL_Dlg_1_StupenZakl* d) {
    ++shown;
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nový stupeň"));
    // isVisibleTo asks whether the button would show with the dialog, so the answer does not
    // depend on the dialog being on screen yet.
    EXPECT_FALSE(d->BB_OK->isVisibleTo(d));
    // A new list starts from the default step.
    EXPECT_EQ(d->FE_Tloustka->text().trimmed(), "0.80");
    d->FE_Tloustka->SetValue(1.0);
    d->BB_PridejClick();
    d->FE_PredniVystupek->SetValue(0.5);
    d->BB_PridejClick();
    // The add leaves its values in the edits: the third step is added without typing and repeats
    // 1.00 and 0.5.
    EXPECT_EQ(d->FE_Tloustka->text().trimmed(), "1.00");
    d->BB_PridejClick();
    // Too thin a step is refused by its edit and nothing is added.
    d->FE_Tloustka->setText(QStringLiteral("0.04"));
    d->BB_PridejClick();
    d->reject();
  };
  m.panel->BB_Pridat->click();
  OnStepDialogShown = nullptr;
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(m.Steps().GetCount(), 3);
  EXPECT_EQ(lg::RowCount(m.panel->CG_StupneZakl), 3);
  EXPECT_EQ(m.panel->FocusedRow(), 2);
  // The single message is the refusal of 0.04; the three accepted adds raise none.
  EXPECT_EQ(log.Texts.size(), 1u);
  // The front projection was changed after the first add, so step 0 keeps the default 0.8 and the
  // other two have 0.5.
  const double front[] = {0.8, 0.5, 0.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m.StepAt(i).Tloustka, 1.0) << i;
    EXPECT_EQ(m.StepAt(i).PredniVystupek, front[i]) << i;
    EXPECT_EQ(m.StepAt(i).ZadniVystupek, 0.8) << i;
  }
  EXPECT_TRUE(m.panel->BB_Editovat->isEnabled());
  EXPECT_TRUE(m.host.Document.GetModified());
  // The rectangles hang below the footing (type 3: toe at x = -(k8 + k5 + k4) = -3.8, base at
  // k7 + k1 + k2 + k3 = 9.9), each wider by its projections.
  EXPECT_NEAR(m.StepAt(0).Obdelnik1.X, -3.8 - 0.8, 1e-9);
  EXPECT_NEAR(m.StepAt(0).Obdelnik1.Y, 9.9 + 1.0, 1e-9);
  EXPECT_NEAR(m.StepAt(2).Obdelnik1.X, -3.8 - 1.8, 1e-9);
  EXPECT_NEAR(m.StepAt(2).Obdelnik1.Y, 9.9 + 3.0, 1e-9);
  EXPECT_EQ(lg::CellValue(m.panel->CG_StupneZakl, 1, 1).Number, 0.5);
  // On the plan step 2 spans the footing's length and both sums of projections.
  const TXYRect r = m.plan->StepRect(2);
  EXPECT_NEAR(r.X1, -VizivFootingWidth(m.host.Document.GetGeometrie()) - 1.8, 1e-9);
  // The rear projections were left at 0.8, so their sum at step 2 is 3 x 0.8 = 2.4.
  EXPECT_NEAR(r.X2, 2.4, 1e-9);
  // Compared as a length, so the check does not depend on where the plan has its Y origin.
  EXPECT_NEAR(r.Y2 - r.Y1, 5.4, 1e-9);
}

TEST(VizivStupneZaklFrame, EditingKeepsThePlaceAndCancellingChangesNothing) {
  StepsMode m;
  m.Add({1.0, 2.0, 3.0});
  // The focused row picks the step to edit; rows count from 0 and titles from 1, so row 1 opens as
  // step 2.
  m.panel->SetFocusedRow(1);
  OnStepDialogShown = [](TQL_Dlg_1_StupenZakl* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Editace stupně 2"));
    EXPECT_EQ(d->FE_Tloustka->text().trimmed(), "2.00");
    d->FE_Tloustka->SetValue(2.5);
    d->reject();
  };
  m.panel->BB_Editovat->click();
  // The 2.5 typed before the reject must not have reached the document.
  EXPECT_EQ(m.StepAt(1).Tloustka, 2.0);
  OnStepDialogShown = [](TQL_Dlg_1_StupenZakl* d) {
    d->FE_Tloustka->SetValue(2.5);
    d->accept();
  };
  m.panel->BB_Editovat->click();
  OnStepDialogShown = nullptr;
  ASSERT_EQ(m.Steps().GetCount(), 3);
  EXPECT_EQ(m.StepAt(0).Tloustka, 1.0);
  EXPECT_EQ(m.StepAt(1).Tloustka, 2.5);
  EXPECT_EQ(m.StepAt(2).Tloustka, 3.0);
  // Changing the middle step also moves the one under it: 1.0 + 2.5 + 3.0 = 6.5 below the footing.
  EXPECT_NEAR(m.StepAt(2).Obdelnik1.Y, 9.9 + 6.5, 1e-9);

  // A click on a step in the section focuses its row, so the double click opens that step.
  const TXYPt inside{m.StepAt(0).Obdelnik1.X + 0.1, m.StepAt(0).Obdelnik1.Y - 0.1};
  // The image is not used; the section is drawn so that the hit tests below work with the world of
  // a view that shows the steps.
  m.host.Section({-8, 9, 4, 17});
  EXPECT_TRUE(m.section->ItemContainsPt(m.host.ViewRez.GetWorld(), 0, inside));
  // The lowest base is at 9.9 + 6.5 = 16.4, so a point at depth 20 misses every step.
  EXPECT_FALSE(m.section->ItemContainsPt(m.host.ViewRez.GetWorld(), 0, {20, 20}));
  m.section->ItemMouseClick(&m.host.ViewRez, 0, Qt::LeftButton, {}, inside);
  EXPECT_EQ(m.panel->FocusedRow(), 0);
  // The focus is kept in the step's flags too, as a bit number to shift by, and the click leaves
  // it on the clicked step alone.
  EXPECT_TRUE(m.StepAt(0).Flags & (1u << c_StupenZaklUsekFocus));
  EXPECT_FALSE(m.StepAt(1).Flags & (1u << c_StupenZaklUsekFocus));
  QString title;
  OnStepDialogShown = [&](TQL_Dlg_1_StupenZakl* d) {
    title = d->windowTitle();
    d->reject();
  };
  m.section->ItemMouseDblClick(&m.host.ViewRez, 0, Qt::LeftButton, {}, inside);
  OnStepDialogShown = nullptr;
  EXPECT_EQ(title, QString::fromUtf8("Editace stupně 1"));
}

TEST(VizivStupneZaklFrame, DeletingAsksForTheStepAndNoRestoresItsMarks) {
  StepsMode m;
  m.Add({1.0, 2.0, 3.0});
  m.panel->SetFocusedRow(1);
  const TXYRect rect{-8, 9, 4, 17};
  std::vector<std::string> asked;
  int redWhileAsked = 0;
  // The answerer runs while the question is open, so the section it draws shows the step as marked
  // for deletion.
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    asked.push_back(R.text);
    // A TColor holds red in its low byte, so 0x0000FF is red.
    redWhileAsked = walltest::CountColour(m.host.Section(rect), 0x0000FF);
    return static_cast<int>(velt::mrNo);
  });
  // Flags and red pixels are recorded before the click, since after No both must be exactly as
  // they were.
  const std::uint8_t before = m.StepAt(1).Flags;
  const int redBefore = walltest::CountColour(m.host.Section(rect), 0x0000FF);
  m.panel->BB_Odstranit->click();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Chcete odstranit stupneň základu: 2");
  EXPECT_GT(redWhileAsked, redBefore);
  EXPECT_EQ(m.StepAt(1).Flags, before);
  EXPECT_EQ(walltest::CountColour(m.host.Section(rect), 0x0000FF), redBefore);
  EXPECT_EQ(m.Steps().GetCount(), 3);

  // Two of five selected: the question counts them, Yes deletes exactly those.
  m.Add({4.0, 5.0});
  // Rows 1 and 3 are the steps 2.0 and 4.0 of the five, which leaves 1.0, 3.0 and 5.0.
  for (int row : {1, 3}) {
    // No click is simulated here, so the table's selection and the step's own mark are both set by
    // hand; the OR keeps the other flags.
    lg::SetSelected(m.panel->CG_StupneZakl, row, true);
    m.StepAt(row).Flags |= 1u << c_StupenZaklUsekSelect;
  }
  asked.clear();
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    asked.push_back(R.text);
    return static_cast<int>(velt::mrYes);
  });
  m.panel->BB_Odstranit->click();
  // The answerer refers to the local list of questions, so it is removed before that goes out of
  // scope.
  velt::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Chcete odstranit všechny vybrané stupně základu (aktuální počet: 2 z 5)");
  ASSERT_EQ(m.Steps().GetCount(), 3);
  EXPECT_EQ(lg::RowCount(m.panel->CG_StupneZakl), 3);
  const double left[] = {1.0, 3.0, 5.0};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.StepAt(i).Tloustka, left[i]) << i;
}

// A step's thickness and projections dragged on the canvas: within what its dialog takes, which
// its reader takes too (a thickness from 0.05; a projection may be none).
TEST(VizivStupneZaklFrame, TheCanvasKeepsAStepWithinWhatItsDialogTakes) {
  StepsMode m;
  m.Add({1.0});
  struct Case {
    const char* Typed;
    bool Thickness, Projection;
  };
  // 0 and 0.04 tell the two ranges apart: too thin for a thickness, but fine for a projection.
  // Both ranges take 100 and refuse 101.
  const Case cases[] = {{"1e90", false, false}, {"101", false, false}, {"0", false, true}, {"0.04", false, true},
                        {"0.05", true, true},   {"-1", false, false},  {"100", true, true}};
  // Dimension 0 is the thickness, 1 and 2 are the projections.
  for (std::int32_t index = 0; index < 3; ++index)
    for (const Case& c : cases)
      EXPECT_EQ(CanvasTakes(m.section->GetDimensionRange(0, index), c.Typed), index == 0 ? c.Thickness : c.Projection)
          << index << " " << c.Typed;
}

TEST(VizivStupneZaklFrame, TheCanvasTakesTheLeastThicknessOfTheDialogAndTheDesktopHatchesTheSteps) {
  StepsMode m;
  m.Add({1.0});
  const TFloatRangeAttr* range = m.section->GetDimensionRange(0, 0);
  EXPECT_EQ(range->Min(), 0.05);
  EXPECT_TRUE(range->IncludeMin());
  // One call must change the step and its table cell together; the next value, 1.5, must also move
  // the base to 9.9 + 1.5 = 11.4.
  m.section->SetDimensionValue(0, 0, 0.05);
  EXPECT_EQ(m.StepAt(0).Tloustka, 0.05);
  EXPECT_EQ(lg::CellValue(m.panel->CG_StupneZakl, 0, 0).Number, 0.05);
  m.section->SetDimensionValue(0, 0, 1.5);
  EXPECT_NEAR(m.StepAt(0).Obdelnik1.Y, 9.9 + 1.5, 1e-9);
  EXPECT_EQ(m.section->GetDimensionCount(0), 3);
  EXPECT_EQ(m.plan->GetDimensionCount(0), 2);
  EXPECT_FALSE(m.plan->IsDimensionEditable(0, 0));

  velt::VGLLinesInit();
  velt::VGLFillInit();
  velt::SetGraphicGallery(velt::TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  ASSERT_NE(velt::GetGraphicGallery(), nullptr);
  // Turning the fill on is not enough: the grey count stays 0 until KreslitZadani is set as well.
  m.section->Settings->VyplnStupnu = {true, true};
  const TColor grey = m.section->Settings->BarvaVyplneStupnu;
  const TXYRect rect{-6, 9, 4, 13};
  EXPECT_EQ(walltest::CountColour(m.host.Section(rect), grey), 0);
  KreslitZadani = true;
  EXPECT_GT(walltest::CountColour(m.host.Section(rect), grey), 0);
  // The switch and the gallery are shared by the whole process, so both are put back for the tests
  // that follow.
  KreslitZadani = false;
  velt::SetGraphicGallery(nullptr);
}

TEST(VizivStupneZaklFrame, TheStepsMarksBringBackTheTablesFocusAndSelection) {
  StepsMode m;
  m.Add({1.0, 2.0, 3.0});
  // Adding steps sets marks of its own; they are cleared so that only the two set below can
  // explain what the new panel shows.
  for (int r = 0; r < 3; ++r) m.StepAt(r).Flags = 0;
  m.StepAt(1).Flags = 1u << c_StupenZaklUsekFocus;
  m.StepAt(2).Flags = 1u << c_StupenZaklUsekSelect;
  // The mode chosen again: a new panel reads the marks the document keeps when it is shown.
  m.host.Window.show();
  ASSERT_TRUE(m.host.SelectMode(m.mode));
  // m.panel still points to the panel of the first selection, so the new one is read from the
  // host.
  auto* panel = static_cast<TSubForm_Viziv_StupneZakl*>(m.host.Frame);
  EXPECT_EQ(panel->FocusedRow(), 1);
  EXPECT_FALSE(lg::Selected(panel->CG_StupneZakl, 0));
  EXPECT_TRUE(lg::Selected(panel->CG_StupneZakl, 2));
  EXPECT_TRUE(panel->BB_Odstranit->isEnabled());
}

TEST(VizivStupneZaklFrame, SettingsMatchTheirChunkBothWays) {
  TNastaveniViziv_StupneZakl s;
  EXPECT_EQ(s.VyplnStupnu, (TDrawFlags{false, false}));
  EXPECT_EQ(s.BarvaStupnu, 0x00FFFF);
  // The expected chunk is written by hand: a leading integer, three groups of an integer and two
  // flag bytes, then four colours. Saving scheme 2 must give the same bytes.
  TMemoryStream fixture;
  WriteInteger(fixture, 0);
  for (const std::uint8_t f : {1, 1, 0}) {
    WriteInteger(fixture, 0);
    const std::uint8_t pair[2] = {f, f};
    fixture.WriteBuffer(pair, 2);
  }
  for (std::int32_t c : {0xFF0000, 0x000000, 0xFF0000, 0x808080}) WriteInteger(fixture, c);
  s.Reset(2);
  TMemoryStream written;
  s.SaveSettings(written);
  // Sizes are compared first with ASSERT, because memcmp reads the fixture's length from both
  // buffers.
  ASSERT_EQ(written.GetSize(), fixture.GetSize());
  EXPECT_EQ(0, std::memcmp(written.Memory(), fixture.Memory(), static_cast<std::size_t>(fixture.GetSize())));
  TNastaveniViziv_StupneZakl read;
  // Writing left the position at the end, so the stream is rewound before it is read.
  fixture.SetPosition(0);
  read.LoadSettings(fixture);
  // The default is 0x00FFFF, so this colour can only have come from the stream.
  EXPECT_EQ(read.BarvaStupnu, 0xFF0000);
  EXPECT_THROW(read.Reset(5), EVeltException);
}

}  // namespace
