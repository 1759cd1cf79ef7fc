// The wall-geometry input: the panel's buttons and selection, the section dialog's insertion,
// kinds, materials, standard and cancel, deleting sections, and the layer's numbers, dimensions,
// canvas edit and fill.
#include "Dud2Z_Dlg_1_Geometrie.h"
#include "GraphicsTestUtil.h"
#include "MaterialCatalogue.h"
#include "QL_Norma.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SelvanFormHost.h"
#include "TypedRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace velt;
using namespace velt::test;
using namespace selvantest;
namespace mat = velt::materials;

namespace {

using Wall = std::vector<std::pair<std::int32_t, double>>;

bool HasNumber(const std::vector<std::string>& Texts, double Value) {
  for (const std::string& t : Texts) {
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (!t.empty() && *end == '\0' && std::fabs(v - Value) < 1e-9) return true;
  }
  return false;
}

// Compares the whole text, blanks included, so the layer's number " 1" is not found as "1" and a
// length such as "1.00" is not taken for a section number.
bool Has(const std::vector<std::string>& Texts, const std::string& S) {
  return std::find(Texts.begin(), Texts.end(), S) != Texts.end();
}

// Materials are compared by name, so two separate objects holding the same material count as
// equal. M keeps its reference; Get only lends the pointer.
std::string MaterialName(const com::ComPtr<com::IUnknown>& M) { return mat::ValuesOf(M.Get()).name; }

TEST(Dud2GeometriePanel, OneSectionKeepsItsWallAndDrawsNoNumber) {
  FormHost host;
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  ASSERT_EQ(panel->CG_Geometrie->Rows().Count(), 1);
  // With a single section the delete button is off, because the wall must not become empty;
  // inserting and editing stay possible.
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  EXPECT_TRUE(panel->BB_Vsunout->isEnabled());
  EXPECT_TRUE(panel->BB_Editovat->isEnabled());
  // One section of the default 5 m: no number, and the total length only while another mode is on.
  std::vector<std::string> texts = TextsOf(*host.Geometrie, 0);
  EXPECT_FALSE(Has(texts, " 1"));
  host.Geometrie->SetActive(false);
  EXPECT_TRUE(HasNumber(TextsOf(*host.Geometrie, 0), 5.0));

  // The wall is now changed in the document behind the panel, so Refresh has to run before the
  // delete button is checked against two sections.
  host.SetWall({2, 3});
  host.Geometrie->SetActive(true);
  panel->Refresh();
  EXPECT_TRUE(panel->BB_Odstranit->isEnabled());
  // The layer counts its items from 0 while the drawn number counts from 1, so item 1 carries the
  // text " 2". Its own length is 3 and the total is 2 + 3 = 5.
  texts = TextsOf(*host.Geometrie, 1);
  EXPECT_TRUE(Has(texts, " 2"));
  EXPECT_TRUE(HasNumber(texts, 3.0));  // the section's own length
  EXPECT_TRUE(HasNumber(texts, 5.0));  // the total
}

TEST(Dud2GeometriePanel, SelectingEveryRowLeavesTheFirstUnselected) {
  FormHost host;
  host.SetWall({1, 2, 3});
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  TRows& rows = panel->CG_Geometrie->Rows();
  // Rows are marked in the order 0, 1, 2. With three rows the third mark would complete the
  // selection, and the result is that row 0 is no longer marked, so at least one section stays out
  // of a deletion.
  for (int r : {0, 1, 2}) rows.SetLSelected(r, true);
  EXPECT_FALSE(rows.LSelected(0));
  EXPECT_TRUE(rows.LSelected(1));
  EXPECT_TRUE(rows.LSelected(2));
  const TDud2_Geometrie& wall = host.d.doc.GetGeometrie();
  // GetItem counts from 1, so item 1 is row 0 and item 2 is row 1. The section flags in the
  // document must agree with the marks in the grid.
  EXPECT_EQ(wall.GetItem(1)->Flags & TDud2_GeometrieUsek::c_GeometrieUsekSelect, 0);
  EXPECT_NE(wall.GetItem(2)->Flags & TDud2_GeometrieUsek::c_GeometrieUsekSelect, 0);
}

// Every kind of section is read whole: in the panel's column and in the dialog's list beside its
// arrow ("Železobetonová obdélníková stěna" is the longest).
TEST(Dud2GeometriePanel, EveryKindOfSectionIsReadWhole) {
  FormHost host;
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  TDud2Z_Dlg_1_Geometrie dialog(panel);
  // A last argument of 0 opens the dialog for adding, filled from the section passed as template.
  // The editing cases below pass no template and a non-zero last argument.
  dialog.Setup(1, host.d.doc.GetGeometrie().GetItem(1), 0);
  // The dialog is shown before anything is measured, so that its layout has given the combo box
  // its real size.
  dialog.show();
  const QFontMetrics cells(panel->CG_Geometrie->Cells()->font());
  const QRect column(0, 0, panel->CG_Geometrie->Columns().Items(1)->Width(), 20);
  QStyleOptionComboBox option;
  option.initFrom(dialog.CX_Prurez);
  option.rect = dialog.CX_Prurez->rect();
  // The style gives the edit field without the frame and the arrow. Measuring against the whole
  // combo box would accept a text that runs under the arrow.
  const QRect field =
      dialog.CX_Prurez->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, dialog.CX_Prurez);
  const QFontMetrics list(dialog.CX_Prurez->font());
  // Stops the test if the list is short or empty, since the loop would then pass without checking
  // every kind. The other tests choose kinds by these indices, 0 to 4.
  ASSERT_EQ(dialog.CX_Prurez->count(), 5);
  for (int k = 0; k < dialog.CX_Prurez->count(); ++k) {
    const QString text = dialog.CX_Prurez->itemText(k);
    SCOPED_TRACE(text.toStdString());
    EXPECT_GE(panel->CG_Geometrie->Cells()->TextRect(column).width(), cells.horizontalAdvance(text));
    EXPECT_GE(field.width(), list.horizontalAdvance(text));
  }
  // A field wide enough for its text is still unreadable where its parent cuts it off, so the
  // whole combo box must lie inside the parent.
  EXPECT_TRUE(dialog.CX_Prurez->parentWidget()->rect().contains(dialog.CX_Prurez->geometry()));
}

TEST(Dud2GeometrieDialog, ThreeInsertionsAtSectionThreeLandLastFirst) {
  FormHost host;
  host.SetWall({1, 2, 3, 4});
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  // Rows count from 0, so row 2 is section 3, the place of insertion passed to Setup below.
  panel->FocusRow(2);
  TDud2Z_Dlg_1_Geometrie dialog(panel);
  dialog.Setup(3, host.d.doc.GetGeometrie().GetItem(3), 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vsunutý úsek"));
  EXPECT_EQ(dialog.BB_Pridej->text(), QStringLiteral("&Vsuň"));
  EXPECT_FALSE(dialog.BB_OK->isVisibleTo(&dialog));
  // The place of insertion does not move between clicks, so a later section pushes the earlier
  // ones down: 1 2 7 3 4, then 1 2 8 7 3 4, then 1 2 9 8 7 3 4. The total is 10 + 24 = 34, and the
  // focus stays on row 2, which now holds the 9.
  for (double length : {7.0, 8.0, 9.0}) {
    dialog.FE_HloubkaUseku->SetValue(length);
    dialog.BB_PridejClick();
  }
  EXPECT_EQ(host.Wall(), (Wall{{1, 1}, {1, 2}, {1, 9}, {1, 8}, {1, 7}, {1, 3}, {1, 4}}));
  EXPECT_EQ(panel->CG_Geometrie->Rows().Count(), 7);
  EXPECT_EQ(panel->FocusedRow(), 2);
  EXPECT_DOUBLE_EQ(host.d.doc.GetGeometrie().DelkaSteny, 34.0);
  EXPECT_TRUE(host.d.doc.GetModified());
  // OK does not belong to the insert mode.
  EXPECT_ANY_THROW(dialog.accept());
}

TEST(Dud2GeometrieDialog, KindsBringTheirMaterialsAndKeepOwnValues) {
  FormHost host;
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  TDud2Z_Dlg_1_Geometrie dialog(panel);
  TDud2_GeometrieUsek templ;
  templ.TypSteny = TDud2_GeometrieUsek::kStetovnice;
  DefaultSteelForNorma(host.d.doc.Norma, templ.Material);
  dialog.Setup(1, &templ, 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nový úsek"));
  // isVisibleTo tells whether a widget would show if the given ancestor were shown, so the panels
  // can be checked although this dialog is never opened.
  EXPECT_TRUE(dialog.PN_3->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.PN_1->isVisibleTo(&dialog));

  com::ComPtr<com::IUnknown> concrete, steel;
  DefaultConcreteForNorma(host.d.doc.Norma, concrete);
  DefaultSteelForNorma(host.d.doc.Norma, steel);
  // If both default materials had the same name, the name checks below could not tell whether a
  // change of kind had really replaced the material.
  ASSERT_NE(MaterialName(concrete), MaterialName(steel));
  dialog.CX_Prurez->setCurrentIndex(0);
  EXPECT_EQ(mat::ValuesOf(dialog.Usek().Material.Get()).kind, mat::kKindConcrete);
  EXPECT_EQ(MaterialName(dialog.Usek().Material), MaterialName(concrete));
  EXPECT_TRUE(dialog.GB_NormaVypoctu->isVisibleTo(dialog.PN_1));
  dialog.CX_Prurez->setCurrentIndex(2);
  EXPECT_EQ(mat::ValuesOf(dialog.Usek().Material.Get()).kind, mat::kKindSteel);
  EXPECT_EQ(MaterialName(dialog.Usek().Material), MaterialName(steel));

  // Own values typed in kind 4 survive a visit to kind 1 and are stored with the section.
  dialog.CX_Prurez->setCurrentIndex(4);
  dialog.FE_Jiny_A->SetValue(0.02);
  dialog.FE_Jiny_I->SetValue(3e-4);
  dialog.FE_Jiny_E->SetValue(210000);
  dialog.FE_Jiny_G->SetValue(81000);
  // Leaving kind 4 clears the own area in the edited section, yet the dialog still offers 0.02 on
  // the return. Without that, looking at another kind would cost the user the typed values.
  dialog.CX_Prurez->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(dialog.Usek().Jiny_A, 0.0);
  dialog.CX_Prurez->setCurrentIndex(4);
  EXPECT_DOUBLE_EQ(dialog.FE_Jiny_A->Value(), 0.02);
  dialog.BB_PridejClick();
  const TDud2_Geometrie& wall = host.d.doc.GetGeometrie();
  ASSERT_EQ(wall.GetCount(), 2);
  const TDud2_GeometrieUsek& added = *wall.GetItem(2);
  EXPECT_EQ(added.TypSteny, TDud2_GeometrieUsek::kVlastni);
  EXPECT_DOUBLE_EQ(added.Jiny_A, 0.02);
  EXPECT_DOUBLE_EQ(added.Jiny_I, 3e-4);
  EXPECT_DOUBLE_EQ(added.Jiny_G, 81000);
}

// A section's length and an own section's area, second moment, width and moduli are ones a wall
// has: one of kilometres or beyond any material, none or a negative one is refused naming the field.
TEST(Dud2GeometrieDialog, AnOwnSectionIsOneAWallHas) {
  FormHost host;
  TDud2Z_Dlg_1_Geometrie dialog(host.GeometrieFrame());
  TDud2_GeometrieUsek templ;
  templ.TypSteny = TDud2_GeometrieUsek::kStetovnice;
  DefaultSteelForNorma(host.d.doc.Norma, templ.Material);
  dialog.Setup(1, &templ, 0);
  dialog.CX_Prurez->setCurrentIndex(4);
  dialog.show();
  // A row gives the field, the typed text, whether it must be refused, and the reason. 1E90 is a
  // readable number, so only an upper limit can refuse it, and 0 shows that the lower limit is not
  // itself allowed. The accepted rows keep a field that refuses everything from passing.
  ExpectTypedCases({
      {dialog.FE_HloubkaUseku, "1E90", true, "no wall is so long"},
      {dialog.FE_HloubkaUseku, "0", true, "a section of no length"},
      {dialog.FE_HloubkaUseku, "-1", true, "a length is not negative"},
      {dialog.FE_HloubkaUseku, "4", false, "a usual section"},
      {dialog.FE_Jiny_A, "1E90", true, "no wall is so thick"},
      {dialog.FE_Jiny_A, "0", true, "a section of no area"},
      {dialog.FE_Jiny_A, "-1", true, "an area is not negative"},
      {dialog.FE_Jiny_I, "1E90", true, "no wall is so stiff"},
      {dialog.FE_Jiny_I, "0", true, "a wall that does not bend back"},
      {dialog.FE_Jiny_b1, "1E90", true, "no section is so wide"},
      {dialog.FE_Jiny_b1, "0", true, "a section of no width"},
      {dialog.FE_Jiny_b1, "-1", true, "a width is not negative"},
      {dialog.FE_Jiny_E, "1E90", true, "no material is so stiff"},
      {dialog.FE_Jiny_E, "0", true, "a wall of no stiffness"},
      {dialog.FE_Jiny_E, "-1", true, "a modulus is not negative"},
      {dialog.FE_Jiny_E, "210000", false, "steel"},
      {dialog.FE_Jiny_G, "1E90", true, "no material is so stiff"},
      {dialog.FE_Jiny_G, "0", true, "a wall of no shear stiffness"},
      {dialog.FE_Jiny_G, "81000", false, "steel"},
  });
}

TEST(Dud2GeometrieDialog, CancelLeavesTheWallButTheStandardHolds) {
  FormHost host;
  host.SetWall({2, 3});
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  {
    TDud2Z_Dlg_1_Geometrie dialog(panel);
    dialog.Setup(2, nullptr, 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editace úseku"));
    EXPECT_FALSE(dialog.BB_Pridej->isVisibleTo(&dialog));
    dialog.FE_HloubkaUseku->SetValue(9);
    // Both the length and the kind are changed before the cancel, to show that the dialog works on
    // a copy and the document's section keeps 3 and kind 1.
    dialog.CX_Prurez->setCurrentIndex(3);
    dialog.reject();
  }
  EXPECT_EQ(host.Wall(), (Wall{{1, 2}, {1, 3}}));
  // SetWall evidently leaves this flag clear, so a set flag later in the test comes from the
  // action under test.
  EXPECT_FALSE(host.d.doc.GetModified());

  const std::int32_t before = host.d.doc.Norma;
  {
    TDud2Z_Dlg_1_Geometrie dialog(panel);
    dialog.Setup(2, nullptr, 1);
    // Picks an entry that differs from the current one, whichever that is; setting the current
    // index again would signal no change.
    const int other = dialog.CX_NormaVypoctu->currentIndex() == 0 ? 1 : 0;
    // The standard goes to the document at the moment of choice, before OK or cancel, which is why
    // reject cannot take it back and the document counts as modified.
    dialog.CX_NormaVypoctu->setCurrentIndex(other);
    EXPECT_EQ(host.d.doc.Norma, dialog.CX_NormaVypoctu->itemData(other).toInt());
    dialog.reject();
  }
  EXPECT_NE(host.d.doc.Norma, before);
  EXPECT_TRUE(host.d.doc.GetModified());
  EXPECT_EQ(host.Wall(), (Wall{{1, 2}, {1, 3}}));

  // OK replaces the section by the dialog's copy; an invalid length keeps the dialog open.
  TDud2Z_Dlg_1_Geometrie dialog(panel);
  dialog.Setup(2, nullptr, 2);
  // The text is put in as if typed, so the 0 reaches accept, which has to refuse it and leave the
  // wall as it was. The same dialog then takes 6, giving a total of 2 + 6 = 8.
  dialog.FE_HloubkaUseku->setText(QStringLiteral("0"));
  MessageLog log;
  dialog.accept();
  EXPECT_EQ(host.Wall(), (Wall{{1, 2}, {1, 3}}));
  dialog.FE_HloubkaUseku->SetValue(6);
  dialog.accept();
  EXPECT_EQ(host.Wall(), (Wall{{1, 2}, {1, 6}}));
  EXPECT_DOUBLE_EQ(host.d.doc.GetGeometrie().DelkaSteny, 8.0);
}

TEST(Dud2GeometriePanel, DeletingAsksAndNoKeepsSectionsAndMarks) {
  FormHost host;
  host.SetWall({1, 2, 3});
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  TRows& rows = panel->CG_Geometrie->Rows();
  // Rows 1 and 2 are sections 2 and 3, which gives the "2 z 3" in the question.
  rows.SetLSelected(1, true);
  rows.SetLSelected(2, true);
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return mrNo; };
  panel->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit všechny vybrané úseky (aktuální počet: 2 z 3)");
  EXPECT_EQ(host.Wall().size(), 3u);
  const TDud2_Geometrie& wall = host.d.doc.GetGeometrie();
  // Both flags are masked together, so the test fails if No leaves the delete mark behind as well
  // as if it drops the selection.
  EXPECT_EQ(wall.GetItem(2)->Flags & (TDud2_GeometrieUsek::c_GeometrieUsekSelect |
                                      TDud2_GeometrieUsek::c_GeometrieUsekToDelete),
            TDud2_GeometrieUsek::c_GeometrieUsekSelect);
  // Nothing is marked again here: the second click works on the selection that survived the No,
  // and removes both sections.
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  panel->BB_OdstranitClick();
  EXPECT_EQ(host.Wall(), (Wall{{1, 1}}));
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  EXPECT_DOUBLE_EQ(wall.DelkaSteny, 1.0);
  EXPECT_TRUE(host.d.doc.GetModified());

  host.SetWall({1, 2});
  panel->Refresh();
  // No row is marked after the new wall, so the focused one is deleted. Row 1 is named as section
  // 2 in the question, and the answer is still Yes from above.
  panel->FocusRow(1);
  panel->BB_OdstranitClick();
  EXPECT_EQ(log.Texts.back(), "Chcete odstranit úsek: 2");
  EXPECT_EQ(host.Wall(), (Wall{{1, 1}}));
}

TEST(Dud2GeometrieLayer, ALengthTypedOnTheCanvasChangesTheWall) {
  FormHost host;
  host.SetWall({2, 3});
  TSubForm_Dud2_Geometrie* panel = host.GeometrieFrame();
  // The first index is the section counted from 0, the second its dimension. Only dimension 0
  // exists, so index 1 throws below for reading and writing alike. The smallest length, 0.1, is
  // itself allowed.
  TFloatRangeAttr* range = host.Geometrie->GetDimensionRange(0, 0);
  EXPECT_DOUBLE_EQ(range->Min(), 0.1);
  EXPECT_TRUE(range->IncludeMin());
  EXPECT_DOUBLE_EQ(host.Geometrie->GetDimensionValue(1, 0), 3.0);
  EXPECT_EQ(panel->FocusedRow(), 1);
  host.Geometrie->SetDimensionValue(1, 0, 4.5);
  EXPECT_EQ(host.Wall(), (Wall{{1, 2}, {1, 4.5}}));
  EXPECT_DOUBLE_EQ(host.d.doc.GetGeometrie().DelkaSteny, 6.5);
  EXPECT_TRUE(host.d.doc.GetModified());
  EXPECT_ANY_THROW(host.Geometrie->GetDimensionValue(0, 1));
  EXPECT_ANY_THROW(host.Geometrie->SetDimensionValue(0, 1, 1.0));
  // A click on a section focuses its row; the point test covers the rectangle (-L/30..0).
  ImageWorld canvas(400, 400);
  // The wall is now 2 + 4.5 = 6.5 long, so the rectangles are about 0.217 wide and x = -0.1 lies
  // inside. Section 0 covers depths 0 to 2: 1.0 hits it, while 3.0 belongs to the next section.
  EXPECT_TRUE(host.Geometrie->ItemContainsPt(canvas.world.get(), 0, TXYPt{-0.1, 1.0}));
  EXPECT_FALSE(host.Geometrie->ItemContainsPt(canvas.world.get(), 0, TXYPt{-0.1, 3.0}));
}

// The section fill stands in the fill colour only on the drawing-settings desktop.
TEST(Dud2GeometrieLayer, TheFillIsDrawnOnTheDesktopOnly) {
  FormHost host;
  TLayer_Dud2_Geometrie& layer = *host.Geometrie;
  // Both halves of the switch are on and the layer is active, so KreslitZadani alone decides
  // whether the fill appears. The colour is an unusual one, so that counted pixels belong to the
  // fill and not to lines or texts.
  layer.Settings->VyplnUseku = {true, true};
  layer.Settings->BarvaVyplneUseku = 0x00AA22;
  layer.SetActive(true);
  auto fillPixels = [&](bool Desktop) {
    KreslitZadani = Desktop;
    // The 5 m wall, 1/6 m wide, over the height of the image.
    return PixelsOf(layer, 0, TXYRect{-0.5, -0.2, 0.3, 5.2}, 0x00AA22);
  };
  // A loose limit: it proves that the fill is there without fixing its exact area in pixels.
  EXPECT_GT(fillPixels(true), 20);
  EXPECT_EQ(fillPixels(false), 0);
  // KreslitZadani is not part of the host and outlives this test, so it is left off for the tests
  // that follow.
  KreslitZadani = false;
}

TEST(Dud2GeometrieSettingsPage, TheChecksWriteTheAlwaysHalfAndModifyTheDocument) {
  FormHost host;
  TSubForm_NastaveniDud2_Geometrie page;
  page.Setup(host.Geometrie, &host.d.doc);
  EXPECT_TRUE(page.CB_PopisUseku->isChecked());
  EXPECT_FALSE(page.CB_VyplnUseku->isChecked());
  // The box stands for the Always half only. The fill goes from both halves off to {true, false},
  // and the section numbers from both on to {false, true}, so WhenActive keeps its value in either
  // direction.
  page.CB_VyplnUseku->click();
  EXPECT_EQ(host.Geometrie->Settings->VyplnUseku, (TDrawFlags{true, false}));
  page.CB_PopisUseku->click();
  EXPECT_EQ(host.Geometrie->Settings->PopisUseku, (TDrawFlags{false, true}));
  EXPECT_TRUE(host.d.doc.GetModified());
}

}  // namespace
