// The horizontal-capacity mode of the pile program: its records in tabs, the user's Kh points
// and the layer table of the other distributions, the head and toe conditions, the cover of the
// reinforcement, and the Kh and result diagrams with their two colour sets.

#include "GraphicsTestUtil.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_VodorUnos.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Profil_1D.h"
#include "Pilota_Base.h"
#include "ProfilDocs.h"
#include "QLZ_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "ScopedCountry.h"
#include "TormelWindow.h"
#include "TypedRange.h"
#include "VGLSchem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

using Points = std::vector<std::pair<double, double>>;

Points Course(const TQLRadaBodu& Row) {
  Points out;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) out.emplace_back(Row.GetPoint(i).X, Row.GetY(i));
  return out;
}

int PixelsOf(QWidget* View, TColor Colour) {
  const QImage image = View->grab().toImage();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

struct Horizontal {
  // By default one load in one plane (Hy 20 kN, Mx 100 kNm): one set of results.
  explicit Horizontal(bool Open = true) {
    w.Form->resize(1400, 900);
    w.AssignClay();
    AddLoad(20, 100);
    if (Open) this->Open();
  }
  void AddLoad(double Hy, double Mx) {
    w.AddLoad(1000, "ZS" + std::to_string(w.Stage().GetZatizeni().GetCount() + 1));
    TSedZatizeniList& loads = w.Stage().GetZatizeni();
    TSedZatizeni* load = loads.GetItem(loads.GetLastIndex());
    load->Hy = Hy;
    load->Mx = Mx;
  }
  void Open() {
    w.Button(kModeVodorUnos)->click();
    frame = dynamic_cast<TSubForm_VodorUnos*>(w.Form->CurrentFrame());
    QApplication::processEvents();
  }
  TPilota_VodorUnosList& List() { return w.Stage().GetVodorUnos(); }
  TPilota_VodorUnos& Record() { return *frame->CurrentRecord(); }
  void Choose(QComboBox* Box, int Index) {
    Box->setCurrentIndex(Index);
    frame->FE_ChangedValue();
  }
  Window w;
  MessageLog log;
  TSubForm_VodorUnos* frame = nullptr;
};

TEST(PilotaVodorUnos, AStageWithoutRecordsGetsTheFirstComputedAndDeletingItLeavesNothingComputed) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  ASSERT_EQ(h.List().GetCount(), 1);
  EXPECT_EQ(h.frame->TC_Posouzeni->count(), 1);
  EXPECT_TRUE(h.Record().Spocteno);
  EXPECT_TRUE(h.Record().Zprava.empty()) << h.Record().Zprava;
  // A head force of 20 kN and a moment of 100 kNm bend the pile: the combined set has a deflection and a moment.
  EXPECT_GT(h.Record().Vystupy[0]->ExtDeformace, 0.0);
  EXPECT_GT(h.Record().Vystupy[0]->MaxAbsMoment, 0.0);
  // Both views show the mode's layers, and the result view only its own.
  EXPECT_TRUE(h.w.Form->SchemaViewVysledky->isVisible());
  EXPECT_TRUE(h.w.Form->LayerShown(true, h.w.Form->LayerVodorUnos));
  EXPECT_FALSE(h.w.Form->LayerShown(true, h.w.Form->LayerProfil));
  EXPECT_TRUE(h.w.Form->LayerShown(false, h.w.Form->LayerVodorUnosVystup));
  EXPECT_FALSE(h.w.Form->LayerShown(false, h.w.Form->LayerSvislaUnosVystup));
  // The result view takes three quarters of the width, and gives them back when the mode goes.
  QApplication::processEvents();
  const int input = h.w.Form->SchemaView->width(), result = h.w.Form->SchemaViewVysledky->width();
  EXPECT_NEAR(double(result) / input, 3.0, 0.2) << input << " " << result;

  h.frame->BB_Posouzeni_Del->click();
  EXPECT_EQ(h.List().GetCount(), 0);
  EXPECT_EQ(h.frame->TC_Posouzeni->count(), 0);
  EXPECT_EQ(h.frame->CurrentRecord(), nullptr);
  EXPECT_EQ(h.frame->LA_Unosnost->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(h.frame->LA_Vyztuzeni->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_FALSE(h.frame->BB_Posouzeni_Del->isEnabled());
  EXPECT_FALSE(h.frame->CX_TypVypoctu->isEnabled());
  EXPECT_FALSE(h.frame->GB_Kresba->isEnabled());
  EXPECT_EQ(h.w.Form->LayerVodorUnos->GetItemCount(), 0);
  EXPECT_EQ(h.w.Form->LayerVodorUnosVystup->GetItemCount(), 0);
  EXPECT_TRUE(h.w.Doc().GetModified());
  h.w.Button(kModeSvislaUnos)->click();
  QApplication::processEvents();
  EXPECT_NEAR(double(h.w.Form->SchemaViewVysledky->width()) / h.w.Form->SchemaView->width(), 1.0, 0.1);
  EXPECT_TRUE(h.log.Texts.empty()) << h.log.Texts.front();
}

TEST(PilotaVodorUnos, AddingCopiesTheRecordShownAndEveryChangeRecomputes) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  h.frame->CB_VetknutaVPate->click();
  EXPECT_TRUE(h.Record().VetknutaVPate);
  EXPECT_TRUE(h.Record().Spocteno);
  h.frame->BB_Posouzeni_Add->click();
  ASSERT_EQ(h.List().GetCount(), 2);
  EXPECT_EQ(h.frame->CurrentIndex(), 2);
  EXPECT_TRUE(h.Record().VetknutaVPate);
  EXPECT_TRUE(h.frame->CB_VetknutaVPate->isChecked());
  // A drawing option redraws without a new analysis.
  h.Record().Vystupy[0]->ExtDeformace = -7;
  h.frame->RB_NekreslitHodnoty->click();
  EXPECT_TRUE(h.Record().GetNekreslitHodnoty());
  EXPECT_FALSE(h.Record().GetKreslitVse());
  EXPECT_EQ(h.Record().Vystupy[0]->ExtDeformace, -7);
  h.frame->RB_Popis[2]->click();
  EXPECT_EQ(h.Record().VelikostPopisu, 5);
  // A change of an input does analyse again.
  h.frame->CB_VetknutaVPate->click();
  EXPECT_FALSE(h.Record().VetknutaVPate);
  EXPECT_GT(h.Record().Vystupy[0]->ExtDeformace, 0);
  EXPECT_TRUE(h.log.Texts.empty()) << h.log.Texts.front();
}

TEST(PilotaVodorUnos, TheEndPointsOfTheUsersKhStayAndTwoPointsShareADepthByTheSideChosen) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  const TPilotaGeometrie& g = h.w.Doc().GetGeometrie();
  TQLRadaBodu& kh = h.Record().GetKh();
  // A new record's user Kh runs from the head's projection (0) to the pile's length (100).
  EXPECT_EQ(Course(kh), (Points{{g.Vysazeni, 0}, {g.DelkaZivira, 100}}));
  EXPECT_EQ(h.frame->CG_Kh->Rows().Count(), 2);
  EXPECT_EQ(h.frame->CG_Kh->Mode(), cmListbox);
  EXPECT_TRUE(h.frame->BB_Pridat->isVisibleTo(h.frame));
  EXPECT_FALSE(h.frame->BB_Editace_k->isVisibleTo(h.frame));

  // Two points at 4 m: the second goes left of the first when "Vlevo" is answered.
  auto add = [&](double Z, double Kh, bool AskLeft) {
    h.frame->OnExecuteKhDialog = [&](QDialog& D) {
      auto& dialog = static_cast<TZiviraZ_Dlg_1Kh&>(D);
      EXPECT_FALSE(dialog.BB_OK->isVisibleTo(&dialog));
      EXPECT_TRUE(dialog.BB_Pridej->isVisibleTo(&dialog));
      dialog.FE_Z->SetValue(Z);
      dialog.FE_Kh->SetValue(Kh);
      if (AskLeft)
        test::OnNextDialog<TDlg_VlevoVpravoStorno>([](TDlg_VlevoVpravoStorno* d) { d->BB_Vlevo->click(); });
      dialog.BB_Pridej->click();
      return int(QDialog::Rejected);
    };
    h.frame->BB_Pridat->click();
  };
  add(4, 50, false);
  add(4, 80, true);
  EXPECT_EQ(Course(kh), (Points{{g.Vysazeni, 0}, {4, 80}, {4, 50}, {g.DelkaZivira, 100}}));
  EXPECT_EQ(h.frame->CG_Kh->Rows().Count(), 4);
  EXPECT_TRUE(h.Record().Spocteno);

  // The first and the last point cannot be deleted, the ones between can.
  const std::pair<int, bool> rows[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const auto& [row, deletable] : rows) {
    SCOPED_TRACE(row);
    h.frame->CG_Kh->Cells()->SetFocusedRow(row);
    h.frame->UpdateState();
    EXPECT_EQ(h.frame->BB_Odstranit->isEnabled(), deletable);
  }
  // Deleting asks with the point's values and units, then removes exactly that point.
  h.frame->CG_Kh->Cells()->SetFocusedRow(2);
  h.log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  h.frame->BB_OdstranitClick();
  ASSERT_EQ(h.log.Texts.size(), 1u);
  EXPECT_NE(h.log.Texts[0].find("Chcete vypustit bod:"), std::string::npos);
  EXPECT_NE(h.log.Texts[0].find("Hloubka Z:  4.00 m"), std::string::npos) << h.log.Texts[0];
  EXPECT_NE(h.log.Texts[0].find("Modul  Kh_zadana: 50.00 MN/m^3"), std::string::npos) << h.log.Texts[0];
  EXPECT_EQ(Course(kh), (Points{{g.Vysazeni, 0}, {4, 80}, {g.DelkaZivira, 100}}));
  EXPECT_EQ(h.frame->CG_Kh->Rows().Count(), 3);

  // Editing: the end points keep their depth, only their Kh is edited.
  for (const auto& [index, depthEditable] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(index);
    TZiviraZ_Dlg_1Kh dialog(*h.frame);
    dialog.Setup(TZiviraZ_Dlg_1Kh::kEditace, TXYPt{}, index);
    EXPECT_EQ(dialog.FE_Z->isEnabled(), depthEditable);
    EXPECT_EQ(dialog.BB_OK_Predch->isEnabled(), index > 1);
    EXPECT_EQ(dialog.BB_OK_Dalsi->isEnabled(), index < 3);
  }
  TZiviraZ_Dlg_1Kh dialog(*h.frame);
  dialog.Setup(TZiviraZ_Dlg_1Kh::kEditace, TXYPt{}, 3);
  dialog.FE_Kh->SetValue(120);
  dialog.BB_OK->click();
  EXPECT_EQ(Course(kh), (Points{{g.Vysazeni, 0}, {4, 80}, {g.DelkaZivira, 120}}));
}

// The modulus's warnings name it as the dialog shows it, with its index and no markup.
TEST(PilotaVodorUnos, TheKhDialogsWarningNamesTheModulusInPlainText) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  TZiviraZ_Dlg_1Kh dialog(*h.frame);
  dialog.Setup(TZiviraZ_Dlg_1Kh::kEditace, TXYPt{}, 2);
  dialog.show();
  for (const char* typed : {"1E90", "-1"}) {
    const std::vector<std::string> shown = velt::test::TypeAndLeave(dialog.FE_Kh, QString::fromLatin1(typed));
    ASSERT_EQ(shown.size(), 1u) << typed;
    EXPECT_EQ(shown[0].rfind("Chybná hodnota|Hodnota Kh: Hodnota musí být v rozsahu", 0), 0u) << shown[0];
    EXPECT_EQ(shown[0].find('\\'), std::string::npos) << shown[0];
  }
}

TEST(PilotaVodorUnos, TheLayerModesShowTheirColumnsAndACohesiveLayerHasNoNh) {
  test::TScopedCountry home(TPilotaBase::kCeskaZeme);
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  ASSERT_EQ(h.frame->CX_TypVypoctu->count(), 4);
  h.Choose(h.frame->CX_TypVypoctu, TPilota_VodorUnos::kKhLinearni);
  EXPECT_EQ(h.Record().TypVypoctu, TPilota_VodorUnos::kKhLinearni);
  EXPECT_EQ(h.frame->CG_Kh->Mode(), cmTable);
  EXPECT_EQ(h.frame->CG_Kh->Rows().Count(), h.w.Doc().CountLayersAlongPile());
  EXPECT_TRUE(h.frame->BB_Editace_k->isVisibleTo(h.frame));
  EXPECT_TRUE(h.frame->BB_Editace_beta->isVisibleTo(h.frame));
  EXPECT_FALSE(h.frame->BB_Pridat->isVisibleTo(h.frame));
  // A k typed into the table is stored and recomputes; the same value again changes nothing.
  h.frame->FC_1->SetValue(12);
  h.frame->WriteCell(0, 1);
  EXPECT_EQ(h.Record().GetVrstvy().At(0)->K, 12);
  EXPECT_TRUE(h.Record().Spocteno);
  h.w.Doc().SetModified(false);
  h.frame->WriteCell(0, 1);
  EXPECT_FALSE(h.w.Doc().GetModified());

  h.Choose(h.frame->CX_TypVypoctu, TPilota_VodorUnos::kKhCSN);
  TVrstvaZivira& layer = *h.Record().GetVrstvy().At(0);
  ASSERT_TRUE(layer.Soudrzna);
  layer.Nh = 7;
  TCustomCellGrid* grid = h.frame->CG_Kh;
  EXPECT_FALSE(grid->OnDataEnabled(grid, 0, 1));
  grid->OnDataRead(grid, 0, 1, h.frame->FC_1);
  EXPECT_TRUE(h.frame->FC_1->Data()->text().isEmpty());
  // Unchecking the flag makes the nh editable and shows the kept value.
  h.frame->CC_Soudrzna->SetChecked(false);
  h.frame->WriteCell(0, 0);
  EXPECT_FALSE(layer.Soudrzna);
  EXPECT_TRUE(grid->OnDataEnabled(grid, 0, 1));
  grid->OnDataRead(grid, 0, 1, h.frame->FC_1);
  EXPECT_DOUBLE_EQ(h.frame->FC_1->Value(), 7);
  EXPECT_TRUE(h.log.Texts.empty()) << h.log.Texts.front();
}

TEST(PilotaVodorUnos, TheStandardsKhIsOfferedInTheHomeEditionOnlyAndAStoredOneStays) {
  test::TScopedCountry abroad(420);
  Horizontal h(false);
  h.w.Stage().GetVodorUnos().AddVypocet(nullptr);
  static_cast<TPilota_VodorUnos*>(h.List().At(0))->TypVypoctu = TPilota_VodorUnos::kKhCSN;
  h.Open();
  ASSERT_NE(h.frame, nullptr);
  EXPECT_EQ(h.frame->CX_TypVypoctu->count(), 3);
  // Another change keeps the mode the edition does not offer.
  h.frame->CB_VetknutaVPate->click();
  EXPECT_EQ(h.Record().TypVypoctu, TPilota_VodorUnos::kKhCSN);
  EXPECT_TRUE(h.Record().VetknutaVPate);
}

TEST(PilotaVodorUnos, TheHeadConditionsAreEditableWithTheDeformationLoadOnly) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  EXPECT_EQ(h.frame->CX_ZatezStavy->itemText(1), QString::fromUtf8("Deformační zatížení"));
  EXPECT_FALSE(h.frame->GB_OkrajovePodminkyHlava->isEnabled());
  h.Choose(h.frame->CX_ZatezStavy, 1);
  EXPECT_EQ(h.Record().ZatezStav, -1);
  EXPECT_TRUE(h.frame->GB_OkrajovePodminkyHlava->isEnabled());
  // The stored conditions show as they were.
  EXPECT_TRUE(h.frame->CB_DeformaceHlavy->isChecked());
  EXPECT_TRUE(h.frame->FE_DeformaceHlavy->isEnabled());
  h.frame->FE_DeformaceHlavy->SetValue(10);
  h.frame->FE_ChangedValue();
  EXPECT_EQ(h.Record().Deformace, 10);
  // The prescribed head deflection is the deflection at the head.
  ASSERT_TRUE(h.Record().Zprava.empty()) << h.Record().Zprava;
  const TQLRadaBodu& w = *h.Record().Vystupy[0]->Deformace;
  EXPECT_NEAR(std::fabs(w.GetY(w.GetBaseIndex())), 10, 1e-6);
  // Unchecking the rotation disables its edit; another load choice disables the group and keeps
  // the values.
  h.frame->CB_PootoceniHlavy->click();
  EXPECT_FALSE(h.Record().PootoceniHlavy);
  EXPECT_FALSE(h.frame->FE_PootoceniHlavy->isEnabled());
  h.Choose(h.frame->CX_ZatezStavy, 2);
  EXPECT_EQ(h.Record().ZatezStav, 1);
  EXPECT_FALSE(h.frame->GB_OkrajovePodminkyHlava->isEnabled());
  EXPECT_EQ(h.Record().Deformace, 10);
  EXPECT_FALSE(h.Record().PootoceniHlavy);
}

TEST(PilotaVodorUnos, TheHeadsPrescribedDisplacementAndRotationAreOnesAPileCanTake) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  h.Choose(h.frame->CX_ZatezStavy, 1);
  if (!h.frame->CB_PootoceniHlavy->isChecked()) h.frame->CB_PootoceniHlavy->click();
  ASSERT_TRUE(h.frame->FE_DeformaceHlavy->isEnabled());
  ASSERT_TRUE(h.frame->FE_PootoceniHlavy->isEnabled());
  using velt::test::TTypedCase;
  TFloatEdit* shift = h.frame->FE_DeformaceHlavy;
  TFloatEdit* turn = h.frame->FE_PootoceniHlavy;
  const TTypedCase cases[] = {
      {shift, "1E90", true, "no pile is displaced so far"},
      {shift, "-1E90", true, "no pile is displaced so far"},
      {shift, "1001", true, "more than a metre breaks the pile"},
      {shift, "0", false, "a head held in place"},
      {shift, "-1", false, "the head displaced the other way"},
      {turn, "1E90", true, "no pile turns so far"},
      {turn, "1001", true, "more than a radian"},
      {turn, "0", false, "a head held against rotation"},
      {turn, "-1", false, "the head turned the other way"},
  };
  velt::test::ExpectTypedCases({std::begin(cases), std::end(cases)});
  EXPECT_EQ(FieldCaption(shift).toStdString(), "Deformace");
  EXPECT_EQ(FieldCaption(turn).toStdString(), "Pootočení");
}

TEST(PilotaVodorUnos, ACoverAboveAQuarterOfTheDiameterIsRefused) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  const double limit = h.w.Doc().GetGeometrie().PrumerZivira / 4 * 1000;
  ASSERT_DOUBLE_EQ(limit, 325);
  TFloatEdit* cover = h.frame->FE_Kryti;
  cover->setText(QStringLiteral("325"));
  EXPECT_TRUE(cover->PassesChecks(ecFormat | ecRange));
  cover->setText(QStringLiteral("326"));
  EXPECT_FALSE(cover->PassesChecks(ecFormat | ecRange));
  cover->setText(QStringLiteral("9"));
  EXPECT_FALSE(cover->PassesChecks(ecFormat | ecRange));
}

// A record made on a pile of 4 cm (the first one of the mode, and one added beside it) takes the
// cover a quarter of the diameter allows, 10 mm, not the 40 mm of a new record: the job saved then
// opens again.
TEST(PilotaVodorUnos, ARecordMadeOnANarrowPileTakesTheCoverThePileAllows) {
  Horizontal h(false);
  TPilotaGeometrie& g = h.w.Doc().GetGeometrie();
  g.PrumerZivira = g.PrumerVPate = 0.04;
  h.w.Doc().UpdateGeometry();
  h.Open();
  ASSERT_NE(h.frame, nullptr);
  h.frame->BB_Posouzeni_Add->click();
  ASSERT_EQ(h.List().GetCount(), 2);
  for (std::int32_t i = 0; i < 2; ++i)
    EXPECT_EQ(static_cast<TPilota_VodorUnos*>(h.List().At(i))->Kryti, 10) << i;
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("uzka.qpi")).toStdString();
  ASSERT_TRUE(h.w.Form->SaveToFile(file));
  EXPECT_TRUE(h.w.Form->LoadFromFile(file));
  EXPECT_TRUE(h.log.Texts.empty()) << h.log.Texts.front();
}

TEST(PilotaVodorUnos, OneLoadDrawsOneCurvePerDiagramAndEnvelopesShareTheirScale) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  TForm_Main& f = *h.w.Form;
  TLayer_VodorUnos_Vystup& out = *f.LayerVodorUnosVystup;
  EXPECT_EQ(out.GetItemCount(), 4);
  EXPECT_EQ(f.LayerVodorUnos->GetItemCount(), 2);
  ASSERT_NE(f.LayerVodorUnos->Kh, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_NE(out.Rady[i], nullptr) << i;
  for (int i = 3; i < 6; ++i) EXPECT_EQ(out.Rady[i], nullptr) << i;
  EXPECT_EQ(out.CommonScale(1), -1);
  QApplication::processEvents();
  const TColor curve = out.Settings->Barvy[TNastaveniPilota_VodorUnos::kKrivka];
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, curve), 50);
  EXPECT_GT(PixelsOf(f.SchemaView, f.LayerVodorUnos->Settings->Barvy[TNastaveniPilota_VodorUnos::kKrivka]), 20);

  // A second load in the other sense: the automatic choice draws the two envelopes.
  h.AddLoad(-10, -30);
  h.frame->ClearResults();
  h.frame->ComputeAndShow();
  ASSERT_TRUE(h.w.Stage().HasTwoResults(1));
  for (int i = 0; i < 6; ++i) EXPECT_NE(out.Rady[i], nullptr) << i;
  // The scale of both moment curves: twice the larger magnitude rounded up to a scale step.
  const double largest = std::max(out.Rady[2]->MaxAbsY(), out.Rady[5]->MaxAbsY());
  const std::int32_t scale = out.CommonScale(3);
  EXPECT_GE(scale, 2 * largest - 0.5);
  EXPECT_LE(scale, 2 * 2 * largest + 1);
  EXPECT_EQ(scale % 2, 0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    QApplication::processEvents();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_vodorunos.png"));
  }
}

// The values of the two envelopes stand at the same nodes: in each column no value lies over
// another or runs into it side by side ("0.000.00"), by the rectangles the drawing places them in,
// on the window's own screen of 1024 x 768 and on a pile of every node 0.1 m apart.
TEST(PilotaVodorUnos, TheValuesOfBothEnvelopesNeverRunTogether) {
  for (const double diameter : {1.3, 0.3}) {
    SCOPED_TRACE(diameter);
    Horizontal h(false);
    h.w.Form->resize(1024, 768);
    TPilotaGeometrie& g = h.w.Doc().GetGeometrie();
    g.PrumerZivira = g.PrumerVPate = diameter;
    h.w.Doc().UpdateGeometry();
    h.AddLoad(-10, -30);
    h.Open();
    ASSERT_NE(h.frame, nullptr);
    ASSERT_TRUE(h.w.Stage().HasTwoResults(1)) << h.Record().Zprava;
    TLayer_VodorUnos_Vystup& out = *h.w.Form->LayerVodorUnosVystup;
    // The result view's world, copied onto a picture of its size.
    QApplication::processEvents();
    const TWorld& shown = *h.w.Form->SchemaViewVysledky->GetWorld();
    test::ImageWorldOf<test::TextRectWorld> sheet(h.w.Form->SchemaViewVysledky->width(),
                                                  h.w.Form->SchemaViewVysledky->height(), 96, 96);
    test::CopyMapping(sheet, shown);
    test::TextRectWorld& world = *sheet.world;
    const double clearance = world.ToWorld(TUnitsValue{kLabelClearanceMM, unMM});
    for (std::int32_t item = 1; item <= 3; ++item) {
      world.labels.clear();
      out.ItemDraw(&world, item, world.GetWorldRect());
      const std::vector<test::TextRectWorld::TLabel> values = world.Values();
      EXPECT_GT(values.size(), 6u) << "column " << item;
      for (const std::string& pair : test::TextRectWorld::RunTogether(values, clearance))
        ADD_FAILURE() << "column " << item << ": " << pair;
    }
  }
}

// The common scale of two envelopes is a whole number the diagrams can take for any values, the
// largest an int holds for values beyond it, and at least 1.
TEST(PilotaVodorUnos, TheCommonScaleOfAnyFiniteValuesIsAnInt) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  h.AddLoad(-10, -30);
  h.frame->ClearResults();
  h.frame->ComputeAndShow();
  ASSERT_TRUE(h.w.Stage().HasTwoResults(1));
  TLayer_VodorUnos_Vystup& out = *h.w.Form->LayerVodorUnosVystup;
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  const struct {
    double Value;
    std::int32_t Scale;
  } cases[] = {{0, 1}, {-5.49e303, most}, {3e9, most}, {1.7e308, most}, {-1e12, most}, {0.3, 1}};
  for (const auto& c : cases) {
    for (std::int32_t i : {2, 5}) {
      TQLRadaBodu& row = *out.Rady[static_cast<std::size_t>(i)];
      for (std::int32_t p = row.GetBaseIndex(); p <= row.GetLastIndex(); ++p) row.SetPointY(p, c.Value);
    }
    EXPECT_EQ(out.CommonScale(3), c.Scale) << c.Value;
  }
}

TEST(PilotaVodorUnos, AFailedAnalysisShowsItsMessageAndDrawsNoCurve) {
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  // A subgrade of nothing carries no pile.
  TQLRadaBodu& kh = h.Record().GetKh();
  for (std::int32_t i = kh.GetBaseIndex(); i <= kh.GetLastIndex(); ++i) kh.SetPointY(i, 0);
  h.frame->ClearResults();
  h.frame->ComputeAndShow();
  ASSERT_FALSE(h.Record().Zprava.empty());
  EXPECT_TRUE(h.frame->LA_VypocetNeproveden->isVisibleTo(h.frame));
  EXPECT_EQ(h.frame->LA_VypocetNeproveden->text().toStdString(), h.Record().Zprava);
  EXPECT_FALSE(h.frame->LA_Unosnost->isVisibleTo(h.frame));
  TForm_Main& f = *h.w.Form;
  for (const auto& row : f.LayerVodorUnosVystup->Rady) EXPECT_EQ(row, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, f.LayerVodorUnosVystup->Settings->Barvy[TNastaveniPilota_VodorUnos::kKrivka]),
            0);
}

// The short results of the record shown: the extremes the record holds, in the report's format.
TEST(PilotaVodorUnos, TheDetailsShowTheExtremesInThePreview) {
  report::RegisterReportUiClasses();
  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  std::string caption, text;
  h.frame->OnShowPreview = [&](report::IVeltVystupPreview* P, const std::string& C) {
    caption = C;
    com::ComPtr<report::IVeltVystup> out;
    ASSERT_TRUE(com::SUCCEEDED(P->GetVystup(out.Put())));
    out->GetText(&text);
  };
  h.frame->BB_Podrobne->click();
  EXPECT_EQ(caption, "Vodorovná únosnost");
  char moment[32];
  std::snprintf(moment, sizeof moment, "%7.2f", h.Record().Vystupy[0]->MaxAbsMoment);
  EXPECT_NE(text.find(moment), std::string::npos) << moment << "\n" << text;
}

TEST(PilotaVodorUnos, TheSecondStandardSetDrawsDarkBlueCurvesWithGreenLabels) {
  TNastaveniPilota_VodorUnos s;
  s.Reset(2);
  using N = TNastaveniPilota_VodorUnos;
  EXPECT_EQ(s.Barvy[N::kKrivka], 0x800000);  // navy
  EXPECT_EQ(s.Barvy[N::kPopisy], 0x008000);  // green
  EXPECT_EQ(s.Barvy[N::kMeritko], 0x000000);
  EXPECT_THROW(s.Reset(3), EVeltException);
  s.Reset(1);
  EXPECT_EQ(s.Barvy[N::kKrivka], 0xFF00FF);
  EXPECT_EQ(s.Barvy[N::kTeren], 0x008000);

  Horizontal h;
  ASSERT_NE(h.frame, nullptr);
  TForm_Main& f = *h.w.Form;
  f.LayerVodorUnosVystup->Settings->Reset(2);
  f.LayerVodorUnosVystup->Invalidate();
  f.GDESchema->Refresh();
  QApplication::processEvents();
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, 0x800000), 50);
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, 0xFF00FF), 0);
}

// Jobs whose stored results of the horizontal capacity are damaged (a moment of -5.49e303, the
// depths of a result out of order): the inputs open, the results are computed again, drawn (the
// diagrams' common scale from sound values) and printed without an internal error.
TEST(PilotaVodorUnos, AJobWithDamagedStoredResultsOpensAndComputesThemAgain) {
  report::RegisterReportUiClasses();
  for (const char* name : {"Tormel-horizontal-bearing-result-value-minus-5.5e303.qpi",
                           "Tormel-horizontal-bearing-result-depths-out-of-order.qpi"}) {
    SCOPED_TRACE(name);
    Window w;
    MessageLog log;
    TForm_Main& f = *w.Form;
    f.resize(1400, 900);
    ASSERT_TRUE(f.LoadFromFile(std::string(VELT_TEST_DATA_DIR) + "/" + name)) << log.Texts.front();
    auto& record = static_cast<TPilota_VodorUnos&>(*w.Stage().GetVodorUnos().At(0));
    EXPECT_FALSE(record.Spocteno);
    w.Button(kModeVodorUnos)->click();
    QApplication::processEvents();
    ASSERT_NE(dynamic_cast<TSubForm_VodorUnos*>(f.CurrentFrame()), nullptr);
    EXPECT_TRUE(record.Spocteno);
    EXPECT_TRUE(record.ResultsSound());
    EXPECT_LT(record.Vystupy[0]->MaxAbsMoment, 1e6);
    f.SchemaViewVysledky->grab();
    std::string text;
    f.OnShowOutput = [&](report::IReportItem* Root) { text = piletest::PlainText(report::BuildReport(Root).Get()); };
    f.TextovyTiskExecute();
    f.OnShowOutput = nullptr;
    EXPECT_NE(text.find("Posouzení vodorovné únosnosti čís.1:"), std::string::npos);
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

}  // namespace
