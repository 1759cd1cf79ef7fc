// The verification frame on the hand-computed gravity wall: records added, copied and deleted,
// the factor rows of the analysis modes, coefficients that recompute only when they change, and
// the verdicts with the detailed report printed to PDF.
#include "QLZ_Vypocet_Base.h"

#include "../../engines/earthpressure/TLTestSupport.h"
#include "FrameHost.h"
#include "VGLWorld.h"
#include "GDEAdmin.h"
#include "RCCells.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "TLZ_SpocteneSily.h"
#include "TypedRange.h"
#include "../../programs/FieldTyping.h"
#include "WallStage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstdio>
#include <numbers>

using namespace velt;

namespace {

// The frame with the preview replaced: the detailed report goes to a PDF file instead.
class TFrame : public TSubForm_Vypocet_Posouzeni {
 public:
  using TSubForm_Vypocet_Posouzeni::TSubForm_Vypocet_Posouzeni;
  QString PdfPath;
  int Previews = 0;

 protected:
  void ShowPreview(report::IVeltVystupPreview* Preview) override {
    ++Previews;
    com::ComPtr<report::IVeltVystup> document;
    ASSERT_TRUE(com::SUCCEEDED(Preview->GetVystup(document.Put())));
    const report::Body* body = report::BodyOf(document.Get());
    ASSERT_NE(body, nullptr);
    ASSERT_GT(report::WriteReportPdf(*body, PdfPath, nullptr, QString::fromUtf8("Posouzení")), 0);
  }
};

struct Verification {
  tltest::CzechReportTexts texts;
  walltest::TWallDocument doc;
  TGDESchema schema;
  TLayer_SpocteneSily* layer =
      static_cast<TLayer_SpocteneSily*>(schema.Layers().AddLayer(TLayer_SpocteneSily::StaticClass()));
  TFrame frame;

  Verification() {
    LayerSpocteneSily = layer;
    frame.SetDocument(&doc);
  }
  ~Verification() { LayerSpocteneSily = nullptr; }
  void Show() { frame.show(); }
  TTLPosouzeniList& Records() { return doc.Stage().GetPosouzeni(); }
  QString Verdict(int Check) const {
    QLabel* const labels[] = {frame.LA_Preklopeni_2, frame.LA_Posunuti_2, frame.LA_Excentr_2, frame.LA_ZaklPuda_2};
    return labels[Check]->text();
  }
  QString Percent(int Check) const {
    QLabel* const labels[] = {frame.LA_Preklopeni_3, frame.LA_Posunuti_3, frame.LA_Excentr_3, frame.LA_ZaklPuda_3};
    return labels[Check]->text();
  }
  void Enter(TFloatEdit* Edit, double Value) {
    Edit->SetValue(Value);
    frame.FE_ChangedValue();
  }
};

double Rad(double Deg) { return Deg * std::numbers::pi / 180; }

}  // namespace

TEST(VypocetPosouzeni, ShowingAStageWithoutRecordsCreatesTheFirst) {
  Verification v;
  v.Show();
  ASSERT_EQ(v.Records().GetCount(), 1);
  EXPECT_EQ(v.frame.TC_Posouzeni->count(), 1);
  EXPECT_EQ(v.frame.TC_Posouzeni->tabText(0), "[1]");
  EXPECT_EQ(v.frame.FE_Gama_Fi->Value(), 1.1);
  EXPECT_EQ(v.frame.FE_Gama_c->Value(), 1.4);
  EXPECT_EQ(v.frame.FE_Rd->Value(), 0);
  EXPECT_FALSE(v.frame.CB_UpravitParametryZeminy->isChecked());
  // Shown at once: analysed, the table filled and the forces on the layer.
  EXPECT_GE(v.doc.Stage().Analyses, 1);
  EXPECT_EQ(v.frame.CG_SpocteneSily->Rows().Count(), 2);
  EXPECT_EQ(v.layer->GetItemCount(), 2);
  // With no bearing capacity given the base soil is not checked: no verdict, no percentage.
  EXPECT_EQ(v.Verdict(3), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(v.Percent(3), "");
  // Each caption, verdict and percentage is read whole, the three of a row side by side; a
  // verdict without a percentage, such as the wide "NEPOSOUZENO", may take the percentage's room.
  auto expectReadable = [&v] {
    const QString captions[] = {QString::fromUtf8("PŘEKLOPENÍ:"), QString::fromUtf8("POSUNUTÍ:"),
                                QString::fromUtf8("EXCENTRICITA:"), QString::fromUtf8("ZÁKLADOVÁ PŮDA:")};
    QLabel* const rows[][2] = {{v.frame.LA_Preklopeni_2, v.frame.LA_Preklopeni_3},
                               {v.frame.LA_Posunuti_2, v.frame.LA_Posunuti_3},
                               {v.frame.LA_Excentr_2, v.frame.LA_Excentr_3},
                               {v.frame.LA_ZaklPuda_2, v.frame.LA_ZaklPuda_3}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(captions[i].toStdString());
      QLabel* caption = nullptr;
      for (QLabel* l : v.frame.GB_Posouzeni->findChildren<QLabel*>())
        if (l->text() == captions[i]) caption = l;
      ASSERT_NE(caption, nullptr);
      QLabel* verdict = rows[i][0];
      QLabel* percent = rows[i][1];
      const QFontMetrics m(verdict->font());
      EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(captions[i]));
      EXPECT_GE(verdict->width(), m.horizontalAdvance(verdict->text()));
      EXPECT_LT(caption->geometry().right(), verdict->x());
      if (!percent->text().isEmpty()) {
        EXPECT_GE(verdict->width(), m.horizontalAdvance(QStringLiteral("NEVYHOVUJE")));
        EXPECT_GE(percent->width(), QFontMetrics(percent->font()).horizontalAdvance(percent->text()));
        EXPECT_LT(verdict->geometry().right(), percent->x());
      }
      EXPECT_LE(std::max(verdict->geometry().right(), percent->geometry().right()),
                v.frame.GB_Posouzeni->contentsRect().right());
    }
  };
  expectReadable();
  v.Enter(v.frame.FE_Rd, 50);  // the 144 kPa under the effective width fail it
  EXPECT_EQ(v.Verdict(3), QStringLiteral("NEVYHOVUJE"));
  expectReadable();
  // A capacity 0.05 kPa below that pressure (typed with the two decimals the programs' pressure
  // unit shows) fails by less than a twentieth of a percent: the percentage needs more decimals
  // than its column holds in the frame's font, and is still read whole.
  const double sigma = v.Records().GetPosouzeni(1)->Vyuziti[3] * 50 / 100;
  v.frame.FE_Rd->AttrFormat()->SetDecPlaces(2);
  v.Enter(v.frame.FE_Rd, sigma - 0.05);
  EXPECT_EQ(v.Verdict(3), QStringLiteral("NEVYHOVUJE"));
  EXPECT_TRUE(v.Percent(3).startsWith(QStringLiteral("(100.0"))) << v.Percent(3).toStdString();
  EXPECT_GT(v.Percent(3).size(), QStringLiteral("(100.0%)").size()) << v.Percent(3).toStdString();
  expectReadable();
  v.Enter(v.frame.FE_Rd, 0);
  EXPECT_EQ(v.Verdict(3), QString::fromUtf8("NEPOSOUZENO"));
  expectReadable();
  // The soil of the footing base, from the computation.
  EXPECT_EQ(v.frame.CX_SeznamZemin->currentText(), QString::fromUtf8("Písek"));
  // Classical theory: the reduction factors do not apply and are hidden; mode 0 shows them again.
  EXPECT_TRUE(v.frame.FE_Gama_Fi->isHidden());
  EXPECT_TRUE(v.frame.IL_U_Gama_Fi->isHidden());
  v.doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaCSN);
  v.frame.RebuildTabs();
  EXPECT_FALSE(v.frame.FE_Gama_Fi->isHidden());
  EXPECT_FALSE(v.frame.FE_Gama_c->isHidden());
}

// The verification's values are what a soil and its factors can be: a bearing capacity beyond any
// pressure a soil takes, a friction angle outside the soil's own (0.01 to 80°) are refused where
// they are typed, naming the field, and the record and its verdict keep the value in use; 0 is
// the bearing capacity not given, which leaves the base soil unchecked.
// However small the edit window makes the frame, each verdict row of "Posouzení" stands whole in
// it, the last ("ZÁKLADOVÁ PŮDA:") too: the frame is never shorter than its verdicts.
TEST(VypocetPosouzeni, TheVerdictsStandWholeAtTheFramesLeastSize) {
  Verification v;
  v.Show();
  v.frame.resize(v.frame.minimumSize());
  QApplication::processEvents();
  for (QLabel* row : v.frame.GB_Posouzeni->findChildren<QLabel*>()) {
    const QRect shown(row->mapTo(&v.frame, QPoint(0, 0)), row->size());
    EXPECT_TRUE(v.frame.rect().contains(shown)) << row->text().toStdString() << " at " << shown.top() << ".."
                                                << shown.bottom() << " in a frame " << v.frame.height() << " high";
  }
}

TEST(VypocetPosouzeni, ValuesNoSoilHasAreRefusedNamingTheField) {
  Verification v;
  v.Show();
  v.frame.CB_UpravitParametryZeminy->click();
  QApplication::processEvents();
  v.Enter(v.frame.FE_Rd, 200);
  const QString verdict = v.Verdict(3), percent = v.Percent(3);
  velt::test::ExpectTypedCases({
      {v.frame.FE_Rd, "1E90", true, "no soil bears 1e90 kPa"},
      {v.frame.FE_Rd, "1000001", true, "beyond the pressures of any structure"},
      {v.frame.FE_Rd, "-1", true, "a soil bears no negative pressure"},
      {v.frame.FE_Rd, "0", false, "not given: the base soil is not checked"},
      {v.frame.FE_c, "1E90", true, "no soil has a cohesion of 1e90 kPa"},
      {v.frame.FE_Fi, "1E90", true, "an angle within a full turn"},
      {v.frame.FE_Fi, "-1", true, "a friction angle is not negative"},
      {v.frame.FE_Fi, "0", false, "a base without friction, as on an undrained clay"},
      {v.frame.FE_Fi, "0.01", false, "the least angle of friction the soil dialog takes"},
      {v.frame.FE_Fi, "80", false, "the greatest angle of friction the soil dialog takes"},
      {v.frame.FE_Fi, "80.01", true, "beyond any soil's angle of friction"},
      {v.frame.FE_Fi, "90", true, "tan 90 would hold any wall against sliding"},
      {v.frame.FE_Fi, "360", true, "a full turn is no friction"},
  });
  EXPECT_EQ(v.Records().GetPosouzeni(1)->Rd, 200);
  EXPECT_EQ(v.frame.FE_Rd->Value(), 200);
  EXPECT_EQ(v.Verdict(3), verdict);
  EXPECT_EQ(v.Percent(3), percent);
}

TEST(VypocetPosouzeni, AddCopiesTheShownRecordAndDeleteSelectsItsNeighbour) {
  Verification v;
  v.Show();
  v.frame.BB_Posouzeni_Add->click();
  v.frame.BB_Posouzeni_Add->click();
  ASSERT_EQ(v.Records().GetCount(), 3);
  v.frame.TC_Posouzeni->setCurrentIndex(1);  // record 2
  v.Enter(v.frame.FE_Rd, 321);
  v.frame.BB_Posouzeni_Add->click();
  ASSERT_EQ(v.Records().GetCount(), 4);
  EXPECT_EQ(v.frame.GetAnalysisNumber(), 4);
  EXPECT_EQ(v.Records().GetPosouzeni(4)->Rd, 321);
  EXPECT_EQ(v.Records().GetPosouzeni(3)->Rd, 0);
  EXPECT_EQ(v.frame.FE_Rd->Value(), 321);

  // The last of four goes: the new last is selected.
  v.frame.BB_Posouzeni_Del->click();
  EXPECT_EQ(v.Records().GetCount(), 3);
  EXPECT_EQ(v.frame.GetAnalysisNumber(), 3);
  // The first goes: the former second takes its place and is selected.
  v.frame.TC_Posouzeni->setCurrentIndex(0);
  v.frame.BB_Posouzeni_Del->click();
  EXPECT_EQ(v.frame.GetAnalysisNumber(), 1);
  EXPECT_EQ(v.Records().GetPosouzeni(1)->Rd, 321);
  v.frame.BB_Posouzeni_Del->click();
  v.frame.BB_Posouzeni_Del->click();
  // None left: no tab, nothing computed, an empty table and layer, the inputs disabled.
  EXPECT_EQ(v.Records().GetCount(), 0);
  EXPECT_EQ(v.frame.TC_Posouzeni->count(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.Verdict(i), QString::fromUtf8("Nepočítám")) << i;
  EXPECT_EQ(v.frame.CG_SpocteneSily->Rows().Count(), 0);
  EXPECT_EQ(v.layer->GetItemCount(), 0);
  EXPECT_FALSE(v.frame.BB_Podrobne->isEnabled());
  EXPECT_FALSE(v.frame.FE_Rd->isEnabled());
}

TEST(VypocetPosouzeni, ForceGridCellsTakeTheBoundsOfTheirQuantities) {
  Verification v;
  // A force within 10^6 kN/m, a point of action within 10^5 m, a coefficient within 10^6.
  const struct {
    TFloatEditCell* cell;
    double limit;
  } cases[] = {{v.frame.FC_Fx.get(), 1e6}, {v.frame.FC_Fy.get(), 1e6}, {v.frame.FC_x.get(), 1e5},
               {v.frame.FC_y.get(), 1e5},  {v.frame.FC_Koef.get(), 1e6}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(velt::EditLimit(c.cell->Data()), c.limit);
    EXPECT_FALSE(c.cell->AttrRange()->AllowEmpty());
  }
}

// A force's coefficient weights a force the structure bears: typed into the table, 0 (which would
// cancel the wall's weight and leave verdicts on no normal force) and a negative one (which would
// reverse it) are refused naming the column and the range; a factor above 0 is taken.
TEST(VypocetPosouzeni, ACoefficientThatCancelsOrReversesItsForceIsRefused) {
  Verification v;
  v.Show();
  TCustomFloatEdit* cell = velt::test::EnterCell(*v.frame.CG_SpocteneSily, 0, 5);
  ASSERT_NE(cell, nullptr);
  for (const char* typed : {"0", "-1", "-0.5"}) {
    const std::vector<std::string> shown = velt::test::TypeAndLeave(cell, QString::fromLatin1(typed));
    ASSERT_EQ(shown.size(), 1u) << typed;
    EXPECT_EQ(shown[0], "Chybná hodnota|Koef.: Hodnota musí být v rozsahu (0.000, 1000000.000>.") << typed;
    EXPECT_EQ(v.Records().GetPosouzeni(1)->Koeficient(1), 1.0) << typed;
    cell = velt::test::EnterCell(*v.frame.CG_SpocteneSily, 0, 5);
    ASSERT_NE(cell, nullptr);
  }
  EXPECT_TRUE(velt::test::TypeAndLeave(cell, QStringLiteral("0.9")).empty());
  EXPECT_EQ(v.Records().GetPosouzeni(1)->Koeficient(1), 0.9);
}

TEST(VypocetPosouzeni, OnlyAChangedCoefficientRecomputes) {
  Verification v;
  v.Show();
  const int before = v.doc.Stage().Analyses;
  v.frame.FC_Koef->SetValue(1.0);  // the weight's coefficient as it stands
  v.frame.CG_SpocteneSily->OnDataWrite(v.frame.CG_SpocteneSily, 0, 5, v.frame.FC_Koef.get());
  EXPECT_EQ(v.doc.Stage().Analyses, before);
  v.frame.FC_Koef->SetValue(0.9);
  v.frame.CG_SpocteneSily->OnDataWrite(v.frame.CG_SpocteneSily, 0, 5, v.frame.FC_Koef.get());
  EXPECT_EQ(v.doc.Stage().Analyses, before + 1);
  EXPECT_EQ(v.Records().GetPosouzeni(1)->Koeficient(1), 0.9);
  // The layer draws with the new coefficient: 0.9 * 192 against 48.
  EXPECT_EQ(v.layer->Coefficient(1), 0.9);
  // The focused and selected rows mark the layer's copy only.
  v.frame.CG_SpocteneSilyTCellEnter(1);
  v.frame.CG_SpocteneSilyTSelectRow(0, true);
  EXPECT_EQ(v.layer->Forces->GetSila(2)->Flags, TTLSpoctenaSila::kFocus);
  EXPECT_EQ(v.layer->Forces->GetSila(1)->Flags, TTLSpoctenaSila::kSelect);
  EXPECT_EQ(v.doc.Stage().GetSpocteneSily().GetSila(1)->Flags, 0);
}

TEST(VypocetPosouzeni, GravityWallVerdictsEqualTheHandComputationAndTheReport) {
  if (!QFile::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  report::RegisterReportUiClasses();
  Verification v;
  QTemporaryDir dir;
  v.frame.PdfPath = dir.filePath("posouzeni.pdf");
  v.Show();
  v.Enter(v.frame.FE_Rd, 200);

  // By hand (classical theory, required factors 1.5): overturning Mr / Mo = 192 / 64 = 3;
  // sliding 192 tan 30 / 48 = 2.309; e = 1/3 m against 0.33 b = 0.66 m; 144 kPa against 200 kPa.
  const double fs = 1.5;
  const double expected[] = {fs / 3 * 100, fs / (192 * std::tan(Rad(30)) / 48) * 100, (1.0 / 3) / 0.66 * 100,
                             144.0 / 200 * 100};
  const TTLPosouzeni& r = *v.Records().GetPosouzeni(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(r.Vyuziti[i], expected[i], 1e-6 * expected[i]) << "check " << i;
    EXPECT_TRUE(r.Vyhovuje[i]) << "check " << i;
    EXPECT_EQ(v.Verdict(i), "VYHOVUJE") << i;
    EXPECT_EQ(v.Percent(i), QString::asprintf("(%0.1f%%)", r.Vyuziti[i])) << i;
  }
  EXPECT_EQ(v.Percent(0), "(50.0%)");
  EXPECT_EQ(v.Percent(1), "(65.0%)");
  EXPECT_EQ(v.Percent(2), "(50.5%)");
  EXPECT_EQ(v.Percent(3), "(72.0%)");

  v.frame.BB_Podrobne->click();
  ASSERT_EQ(v.frame.Previews, 1);
  const QString txt = dir.filePath("posouzeni.txt");
  const std::string command = "pdftotext -enc UTF-8 '" + v.frame.PdfPath.toStdString() + "' '" + txt.toStdString() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  QFile file(txt);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll()).simplified();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Posouzení"))) << text.toStdString();
  for (const char* line : {"Zeď na překlopení VYHOVUJE", "Zeď na posunutí VYHOVUJE",
                           "Excentricita normálové síly VYHOVUJE", "Únosnost základové půdy VYHOVUJE"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

  // Lowering the bearing capacity below 144 kPa turns the last verdict at once.
  v.Enter(v.frame.FE_Rd, 120);
  EXPECT_EQ(v.Verdict(3), "NEVYHOVUJE");
  EXPECT_EQ(v.Percent(3), "(120.0%)");
}

// Tried as a user would: the frame beside the drawn forces of the wall; a smaller psi and a
// smaller coefficient of the weight change the arrows and the verdicts. The two pictures are left
// in the build folder to be looked at.
TEST(VypocetPosouzeni, ScreenshotOfTheFrameBesideTheDrawnForces) {
  tltest::CzechReportTexts texts;
  walltest::TWallDocument doc;
  test::TFrameHost host;
  host.Window.resize(1240, 460);
  host.Panel->setFixedWidth(700);
  host.Schema.OnInitializeWorld = [](TCustomStaticSchema*, TWorld* W) {
    // Metres, depth downward, the wall's footing base in the middle of the view.
    W->SetMapping(TXYPt{-0.5, 2.5}, 14.0, 1, 0);
  };
  auto* layer = static_cast<TLayer_SpocteneSily*>(host.Schema.Layers().AddLayer(TLayer_SpocteneSily::StaticClass()));
  LayerSpocteneSily = layer;
  layer->Document = &doc;
  layer->Settings->KreslitCisloSily = {true, true};
  layer->OnBeforeDraw = [&doc](TWorld* W) {
    W->SetPenColor(0xC0C0C0);
    const TXYPtList& outline = doc.Stage().GetKonstrukce().GetObrys();
    for (std::int32_t i = 0; i < outline.GetCount(); ++i) {
      const TXYPt a = outline.GetPoint(outline.GetBaseIndex() + i);
      const TXYPt b = outline.GetPoint(outline.GetBaseIndex() + (i + 1) % outline.GetCount());
      W->Line(0, WorldPt(a), WorldPt(b), false);
    }
  };
  TFrame* frame = nullptr;
  test::TInputMode mode;
  mode.CreateFrame = [&frame](QWidget* Panel) { return frame = new TFrame(Panel); };
  mode.Layers = {layer};
  ASSERT_TRUE(host.SelectMode(mode));
  frame->SetDocument(&doc);
  frame->hide();
  frame->show();
  host.Window.show();
  frame->CB_UpravitParametryZeminy->click();
  frame->FE_Rd->SetValue(200);
  frame->FE_ChangedValue();
  auto shot = [&] {
    host.Client.Refresh();
    QApplication::processEvents();
    return host.Window.grab().toImage();
  };
  const QImage before = shot();
  const QString sliding = frame->LA_Posunuti_3->text();
  EXPECT_EQ(frame->LA_Posunuti_2->text(), "VYHOVUJE");

  frame->FE_Fi->SetValue(10);
  frame->FE_ChangedValue();
  frame->FC_Koef->SetValue(0.5);
  frame->CG_SpocteneSily->OnDataWrite(frame->CG_SpocteneSily, 0, 5, frame->FC_Koef.get());
  const QImage after = shot();
  // psi 10 deg and half the weight: 96 tan 10 / 48 = 0.35, far below the required 1.5.
  EXPECT_EQ(frame->LA_Posunuti_2->text(), "NEVYHOVUJE");
  EXPECT_NE(frame->LA_Posunuti_3->text(), sliding);
  EXPECT_EQ(layer->Coefficient(1), 0.5);
  EXPECT_NE(before, after);
  before.save(QStringLiteral(VELT_BIN_DIR "/../posouzeni_before.png"));
  after.save(QStringLiteral(VELT_BIN_DIR "/../posouzeni_after.png"));
  host.SelectSettingsMode(9);
  LayerSpocteneSily = nullptr;
}

// What the user types is what the frame computes, shows and saves, whatever window came between:
// a bearing capacity cleared after the detailed report (whose preview took the window from the
// frame, the click back into the field coming in as the window's return) is taken as not given.
TEST(VypocetPosouzeni, ABearingCapacityClearedAfterTheReportIsTheOneComputedShownAndSaved) {
  velt::report::RegisterReportUiClasses();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Verification v;
  v.frame.PdfPath = dir.filePath(QStringLiteral("posouzeni.pdf"));
  v.Show();
  ASSERT_TRUE(velt::test::TypeAndLeave(v.frame.FE_Rd, QStringLiteral("150")).empty());
  ASSERT_EQ(v.Records().GetPosouzeni(1)->Rd, 150);
  ASSERT_NE(v.Verdict(3), QString::fromUtf8("NEPOSOUZENO"));
  v.frame.BB_Podrobne->click();
  EXPECT_EQ(v.frame.Previews, 1);

  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(v.frame.FE_Rd, &back);
  v.frame.FE_Rd->setText(QStringLiteral("0"));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(v.frame.FE_Rd, &out);
  QApplication::processEvents();
  EXPECT_EQ(v.Records().GetPosouzeni(1)->Rd, 0);
  EXPECT_EQ(v.Verdict(3), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(v.Percent(3), QString());
  // Shown again (another mode and back) and saved: still not given.
  v.frame.SelectVerification(1);
  EXPECT_EQ(v.frame.FE_Rd->Value(), 0);
  TMemoryStream s;
  WriteObject(s, &v.doc, 0);
  s.SetPosition(0);
  auto reread = ReadObjectAs<walltest::TWallDocument>(s, 0);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->Stage().GetPosouzeni().GetPosouzeni(1)->Rd, 0);
}
