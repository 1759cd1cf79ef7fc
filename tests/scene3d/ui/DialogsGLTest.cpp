// The light-direction dialog driven by clicks on its view, and the number-input dialog.
#include "FloatInputDlg.h"
#include "LightDirection.h"

#include "KVMessage.h"
#include "../../support/TypedRange.h"
#include "RCEdits.h"
#include "RCLabels.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt::scene3d;

// Runs Action on the modal dialog once it is shown.
void WhenShown(std::function<void(TFFloatInputDlg&)> Action) {
  QTimer::singleShot(0, [Action] {
    auto* D = qobject_cast<TFFloatInputDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(D, nullptr);
    Action(*D);
  });
}

TEST(FloatInputDlg, StornoKeepsTheValueOkTakesTheEnteredOne) {
  double Value = 12.5;
  QString Units, Prompt;
  WhenShown([&](TFFloatInputDlg& D) {
    Units = D.IL_Units->Caption();
    Prompt = D.LA_Popis->text();
    EXPECT_DOUBLE_EQ(D.PromptEdit->Value(), 12.5);
    D.PromptEdit->SetValue(99);
    D.BB_Storno->click();
  });
  EXPECT_FALSE(ExecFloatInputDlg(QString::fromUtf8("Editace odsazení pracovní roviny"), QString::fromUtf8("Odsazení"),
                                 "", 1e5, Value));
  EXPECT_DOUBLE_EQ(Value, 12.5);
  EXPECT_EQ(Units, "[ - ]");
  EXPECT_EQ(Prompt, QString::fromUtf8("Odsazení ="));

  WhenShown([&](TFFloatInputDlg& D) {
    Units = D.IL_Units->Caption();
    D.PromptEdit->SetValue(-3.25);
    D.BB_OK->click();
  });
  EXPECT_TRUE(ExecFloatInputDlg("Offset", "Odsazení", "m", 1e5, Value));
  EXPECT_DOUBLE_EQ(Value, -3.25);
  EXPECT_EQ(Units, "[m]");
}

// The number is taken within the bound its caller gives (the working plane's offset within a
// length's bound): beyond it the field is refused as it is left, naming the prompt, and shows the
// value in use again; OK refuses it too and keeps the dialog open; the bound itself is taken.
TEST(FloatInputDlg, AValueBeyondItsBoundIsRefusedNamingThePrompt) {
  double Value = 2;
  bool StayedOpen = false;
  std::vector<std::string> ByOk;
  WhenShown([&](TFFloatInputDlg& D) {
    const QString inUse = D.PromptEdit->text();
    for (const char* Typed : {"1e99", "100000.01", "-1e90"}) {
      SCOPED_TRACE(Typed);
      const std::vector<std::string> shown =
          velt::test::TypeLeaveAndPress(D.PromptEdit, QString::fromLatin1(Typed), nullptr);
      EXPECT_TRUE(velt::test::RefusedNaming(shown, "Odsazení")) << (shown.empty() ? "" : shown[0]);
      EXPECT_EQ(D.PromptEdit->text(), inUse);
    }
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      ByOk.push_back(R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
    D.PromptEdit->setText(QStringLiteral("1e99"));
    D.BB_OK->click();
    QApplication::processEvents();
    StayedOpen = D.isVisible();
    velt::SetMessageBoxAnswerer(nullptr);
    D.PromptEdit->setText(QStringLiteral("-100000"));
    D.BB_OK->click();
  });
  EXPECT_TRUE(ExecFloatInputDlg(QString::fromUtf8("Editace odsazení pracovní roviny"), QString::fromUtf8("Odsazení"),
                                "m", 1e5, Value));
  EXPECT_TRUE(StayedOpen);
  ASSERT_EQ(ByOk.size(), 1u);
  EXPECT_EQ(ByOk[0].rfind("Odsazení: Hodnota musí být v rozsahu", 0), 0u) << ByOk[0];
  EXPECT_DOUBLE_EQ(Value, -1e5);
}

struct LightFixture : ::testing::Test {
  TLightDirectionForm Form;
  void SetUp() override {
    Form.resize(300, 300);
    Form.show();
    Form.View->Render();
    Form.View->Render();
    ASSERT_NE(Form.View->World().GetContext(), nullptr);
  }
  void Press(QPoint P) {
    QMouseEvent E(QEvent::MouseButtonPress, P, Form.View->mapToGlobal(P), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(Form.View, &E);
    QMouseEvent U(QEvent::MouseButtonRelease, P, Form.View->mapToGlobal(P), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(Form.View, &U);
  }
};

TEST_F(LightFixture, AClickAtTheCentreLightsFromTheViewerAndReachesTheEditedWorld) {
  QImage Image(200, 100, QImage::Format_RGB32);
  TWorld3D Edited(&Image, MakeWorldOptions(1, {100, 100}, 24, false));
  Edited.SetLightDirection({1, 0, 0});
  Form.SetWorld(&Edited);
  const TRect& B = Form.View->World().Bounds();
  Press({(B.Right - B.Left) / 2, (B.Bottom - B.Top) / 2});
  const TXYZPt L = Form.View->World().GetLightDirection();
  EXPECT_NEAR(L.X, 0, 1e-2);
  EXPECT_NEAR(L.Y, 0, 1e-2);
  EXPECT_NEAR(L.Z, 1, 1e-3);
  EXPECT_NEAR(Edited.GetLightDirection().Z, L.Z, 1e-12);
  Form.SetWorld(nullptr);

  // Outside the trackball circle the direction lies in the screen plane.
  Press({2, (B.Bottom - B.Top) / 2});
  const TXYZPt O = Form.View->World().GetLightDirection();
  EXPECT_NEAR(O.Z, 0, 1e-9);
  EXPECT_NEAR(std::hypot(O.X, O.Y), 1, 1e-9);
  EXPECT_LT(O.X, 0);
  EXPECT_NEAR(Edited.GetLightDirection().Z, L.Z, 1e-12);  // no longer edited
}

TEST_F(LightFixture, TheViewShowsTheBallAndTheLightsTipOnBlack) {
  Form.View->Render();
  const QImage& C = Form.View->Canvas();
  // The default light points at the viewer: its yellow tip sits on the ball's centre.
  const QRgb Tip = C.pixel(C.width() / 2, C.height() / 2);
  EXPECT_GT(qRed(Tip), 150);
  EXPECT_GT(qGreen(Tip), 150);
  EXPECT_LT(qBlue(Tip), 60);
  const QRgb Ball = C.pixel(C.width() / 2 - 50, C.height() / 2);
  EXPECT_GT(qBlue(Ball), 100);
  EXPECT_LT(qRed(Ball), 40);
  const QRgb Corner = C.pixel(3, 3);
  EXPECT_EQ(qRed(Corner) + qGreen(Corner) + qBlue(Corner), 0);
  if (const char* Dir = std::getenv("VELT_SHOT_DIR")) {
    C.save(QString(Dir) + "/light.png");
    Press({200, 100});
    Form.View->Render();
    Form.View->Canvas().save(QString(Dir) + "/light2.png");
  }
}

}  // namespace
