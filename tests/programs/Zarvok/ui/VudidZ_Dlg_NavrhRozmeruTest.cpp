// The size-design dialog from the geometry frame: the entered pressure shown as the design takes
// it, OK keeping the design with R_d and its mode, Storno putting back the geometry as it was,
// and the design refused without a design load.

#include "RCEdits.h"
#include "TypedRange.h"
#include "VudidZ_Dlg_NavrhRozmeru.h"
#include "VudidZ_Geometrie.h"
#include "ZarvokWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace velt::footing;
using velt::test::OnNextDialog;
using zarvoktest::MessageLog;
using zarvoktest::Window;

struct Designing : Window {
  Designing() {
    AssignSand();
    Doc().GetMaterial().Gama = 25;
    Button(kModeGeometrie)->click();
    frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(Form->CurrentFrame());
  }
  TSubForm_Vudid_Geometrie* frame = nullptr;
};

TEST(VudidSizeDesignDialog, OkKeepsTheDesignWithItsPressureAndStornoPutsTheGeometryBack) {
  Designing w;
  MessageLog log;
  ASSERT_NE(w.frame, nullptr);
  w.AddLoad(182, true);
  TVudidGeometrie& before = w.Geo();
  before.Rd = 123.5;
  before.RdPocitat = false;
  const std::vector<std::uint8_t> original = zarvoktest::Written(w.Geo());
  // Several runs, then Storno.
  OnNextDialog<TVudidZ_Dlg_Navrh_Rozmeru>([](TVudidZ_Dlg_Navrh_Rozmeru* d) {
    d->RB_Rd_Pocitat->click();
    d->RB_Rd_Zadat->click();
    d->FE_Rd->SetValue(30);
    d->FE_Rd->OnChangedValue(d->FE_Rd);
    d->BB_Storno->click();
  });
  w.frame->BB_NavrhRozmeru->click();
  EXPECT_EQ(zarvoktest::Written(w.Geo()), original);
  EXPECT_DOUBLE_EQ(w.frame->FE_x->Value(), 2.0);

  // R_d 30 entered: the design works with 50 kPa and shows it; OK keeps it (3.2 m, see the
  // design's own tests).
  QString shown, check, colour, verdict;
  OnNextDialog<TVudidZ_Dlg_Navrh_Rozmeru>([&](TVudidZ_Dlg_Navrh_Rozmeru* d) {
    d->FE_Rd->SetValue(30);
    d->FE_Rd->OnChangedValue(d->FE_Rd);
    shown = d->FE_Rd->text();
    check = d->IL_x_2->text();
    colour = d->IL_Posouzeni->styleSheet();
    verdict = d->IL_Posouzeni->text();
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      d->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_navrh.png"));
    d->BB_OK->click();
  });
  w.frame->BB_NavrhRozmeru->click();
  EXPECT_EQ(shown.trimmed(), QStringLiteral("50.00"));
  EXPECT_EQ(check, QStringLiteral("3.20"));
  EXPECT_TRUE(colour.contains(QStringLiteral("#008000")));
  // The check names R_d with its index lowered, as the label of its field does.
  EXPECT_TRUE(verdict.endsWith(QStringLiteral(" kPa = R<sub>d</sub>"))) << verdict.toStdString();
  EXPECT_DOUBLE_EQ(w.Geo().Rd, 50);
  EXPECT_FALSE(w.Geo().RdPocitat);
  EXPECT_NEAR(w.Geo().x, 3.2, 1e-9);
  EXPECT_NEAR(w.frame->FE_x->Value(), 3.2, 1e-9);
  EXPECT_NEAR(w.Geo().BodyPudorys[2].X, 0.2 + 1.4, 1e-9);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The footing's own weight alone exceeds R_d: no size, the failure in red; OK keeps what the run
// left (the search's last step).
TEST(VudidSizeDesignDialog, AFootingThatCannotBeDesignedIsShownInRed) {
  Designing w;
  MessageLog log;
  w.AddLoad(182, true);
  w.Geo().hz = w.Geo().d = 4.0;  // 3.6 m of overburden: 93.6 kPa + 11 kPa above the 50 entered
  w.Doc().GeometryChanged();
  QString text, colour;
  OnNextDialog<TVudidZ_Dlg_Navrh_Rozmeru>([&](TVudidZ_Dlg_Navrh_Rozmeru* d) {
    d->RB_Rd_Zadat->click();
    d->FE_Rd->SetValue(50);
    d->FE_Rd->OnChangedValue(d->FE_Rd);
    text = d->IL_Posouzeni->text();
    colour = d->IL_Posouzeni->styleSheet();
    EXPECT_TRUE(d->IL_x_2->text().isEmpty());
    d->BB_OK->click();
  });
  w.frame->BB_NavrhRozmeru->click();
  EXPECT_EQ(text, QString::fromUtf8("Patka nejde navrhnout"));
  EXPECT_TRUE(colour.contains(QStringLiteral("#FF0000")));
  EXPECT_DOUBLE_EQ(w.Geo().Rd, 50);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidSizeDesignDialog, WithoutADesignLoadTheLoadModeOpensInstead) {
  Designing w;
  MessageLog log;
  w.AddLoad(500, false);
  w.frame->BB_NavrhRozmeru->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné výpočtové zatížení!\rOpravte zadání!"});
  EXPECT_EQ(w.Form->CurrentMode(), kModeZatizeni);
}

TEST(VudidSizeDesignDialog, InputThatFailsItsCheckClosesTheDialogWithItsText) {
  Window w;  // no soil assigned
  MessageLog log;
  w.AddLoad(182, true);
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const std::vector<std::uint8_t> original = zarvoktest::Written(w.Geo());
  frame->BB_NavrhRozmeru->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(zarvoktest::Written(w.Geo()), original);
}

// An entered bearing capacity is a pressure the soil takes: none, a negative one or one no soil
// has is refused naming R_d, so that no footing is designed over it.
TEST(VudidSizeDesignDialog, AnEnteredBearingCapacityIsAPressureTheSoilTakes) {
  Designing w;
  ASSERT_NE(w.frame, nullptr);
  w.AddLoad(182, true);
  w.Geo().Rd = 200;
  w.Geo().RdPocitat = false;
  OnNextDialog<TVudidZ_Dlg_Navrh_Rozmeru>([&](TVudidZ_Dlg_Navrh_Rozmeru* d) {
    const struct {
      const char* Typed;
      bool Refused;
      const char* Why;
    } cases[] = {
        {"1E90", true, "no soil takes it"},
        {"1000001", true, "beyond 10^6 kPa"},
        {"0", true, "a soil that takes nothing bears no footing"},
        {"-1", true, "a pressure the soil takes is not negative"},
        {"250", false, "a bearing capacity of a firm soil"},
    };
    for (const auto& c : cases) {
      const std::vector<std::string> shown = velt::test::TypeAndLeave(d->FE_Rd, QString::fromLatin1(c.Typed));
      if (c.Refused)
        EXPECT_TRUE(velt::test::RefusedNaming(shown, "Rd")) << c.Typed << ": " << c.Why;
      else
        EXPECT_TRUE(shown.empty()) << c.Typed << ": " << c.Why;
    }
    // A refused value gives way to the value in use: the field shows again the 250 the design
    // shown works with, so that OK keeps what the dialog shows.
    const QString design = d->IL_x_2->text();
    EXPECT_FALSE(design.isEmpty());
    for (const char* refused : {"0", "-1"}) {
      const std::vector<std::string> shown = velt::test::TypeAndLeave(d->FE_Rd, QString::fromLatin1(refused));
      EXPECT_TRUE(velt::test::RefusedNaming(shown, "Rd")) << refused;
      EXPECT_EQ(d->FE_Rd->text().trimmed(), QStringLiteral("250.00")) << refused;
      EXPECT_EQ(d->IL_x_2->text(), design) << refused;
    }
    d->BB_OK->click();
  });
  w.frame->BB_NavrhRozmeru->click();
  EXPECT_DOUBLE_EQ(w.Geo().Rd, 250);
}

// Storno leaves the geometry as it was and OK keeps the value in use, whatever the user typed
// into R_d before pressing either with the mouse: a refused R_d never holds the dialog.
TEST(VudidSizeDesignDialog, ARefusedBearingCapacityNeverHoldsTheDialog) {
  Designing w;
  ASSERT_NE(w.frame, nullptr);
  w.AddLoad(182, true);
  w.Geo().Rd = 200;
  w.Geo().RdPocitat = false;
  const std::vector<std::uint8_t> original = zarvoktest::Written(w.Geo());
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Storno");
    std::vector<std::string> shown;
    bool closed = false;
    OnNextDialog<TVudidZ_Dlg_Navrh_Rozmeru>([&](TVudidZ_Dlg_Navrh_Rozmeru* d) {
      velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
        shown.push_back(R.caption + "|" + R.text);
        return velt::DefaultMessageResult(R.buttons);
      });
      d->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(d, 60000));
      QTest::mouseClick(d->FE_Rd, Qt::LeftButton);
      d->FE_Rd->selectAll();
      QTest::keyClicks(d->FE_Rd, QStringLiteral("0"));
      QTest::mouseClick(ok ? d->BB_OK : d->BB_Storno, Qt::LeftButton);
      QApplication::processEvents();
      // OK pressed over the refused value: the value gives way, and OK pressed again keeps it.
      if (ok && d->isVisible()) QTest::mouseClick(d->BB_OK, Qt::LeftButton);
      QApplication::processEvents();
      closed = !d->isVisible();
      velt::SetMessageBoxAnswerer(nullptr);
      if (!closed) d->reject();
    });
    w.frame->BB_NavrhRozmeru->click();
    EXPECT_TRUE(closed);
    if (ok) {
      EXPECT_TRUE(velt::test::RefusedNaming(shown, "Rd"));
      EXPECT_DOUBLE_EQ(w.Geo().Rd, 200);
    } else {
      EXPECT_TRUE(shown.empty()) << shown.front();
      EXPECT_EQ(zarvoktest::Written(w.Geo()), original);
    }
  }
}

}  // namespace
