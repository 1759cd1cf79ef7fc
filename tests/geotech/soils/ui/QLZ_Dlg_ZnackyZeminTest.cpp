// The soil pattern dialog driven by clicks and keys, with the suite's gallery and without it.
#include "QLZ_Dlg_ZnackyZemin.h"

#include "FClasses.h"
#include "RCPshRad.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace velt;

namespace {

// The gallery is shared state that the dialog takes its pictures from, so each test starts with it
// freshly loaded and TearDown drops it, even when the test itself has put in another one.
class PatternDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    VGLLinesInit();
    VGLFillInit();
    SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/" + kGalleryFileName));
  }
  void TearDown() override { SetGraphicGallery(nullptr); }
};

// Runs Step on the pattern dialog once it is shown modally.
void OnDialog(std::function<void(TQL_Dlg_1_Vzorek*)> Step) {
  // A zero timer fires only when an event loop runs, so OnDialog must come before the call that
  // opens the dialog; the step then runs inside the modal loop. Step is captured by value because
  // OnDialog has returned by that time.
  QTimer::singleShot(0, [Step] {
    auto* dialog = qobject_cast<TQL_Dlg_1_Vzorek*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Step(dialog);
  });
}

TPushRadioButton* Button(TQL_Dlg_1_Vzorek* Dialog, const char* Name) {
  return Dialog->findChild<TPushRadioButton*>(Name);
}

void PressEscape(QWidget* Target) {
  // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Target, &press);
}

}  // namespace

TEST_F(PatternDialog, OneClickChoosesEscapeKeepsThePattern) {
  std::string vzorek = "JIL";
  OnDialog([](TQL_Dlg_1_Vzorek* d) {
    // The current pattern is not shown pressed.
    for (TPushRadioButton* b : d->Buttons) EXPECT_FALSE(b->isChecked());
    Button(d, "RB_Navazka")->click();
  });
  EXPECT_TRUE(ExecuteDlgVzorek(vzorek));
  EXPECT_EQ(vzorek, "NAVAZKA_OBECNE");

  for (const char* target : {"", "RB_Zula"}) {
    OnDialog([target](TQL_Dlg_1_Vzorek* d) {
      // A key event that a button ignores goes on to its parent widgets, so Escape has to cancel
      // from a button as well as from the dialog itself.
      PressEscape(*target ? static_cast<QWidget*>(Button(d, target)) : d);
    });
    EXPECT_FALSE(ExecuteDlgVzorek(vzorek)) << target;
    EXPECT_EQ(vzorek, "NAVAZKA_OBECNE") << target;
  }
}

TEST_F(PatternDialog, FortyDistinctPicturesInThreeGroups) {
  TQL_Dlg_1_Vzorek dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Značky zemin a hornin"));
  EXPECT_EQ(dialog.GB_Zeminy->title(), QString::fromUtf8("Značky zemin"));
  EXPECT_EQ(dialog.GB_Horniny->height(), 190);
  EXPECT_EQ(dialog.GB_Jine->height(), 76);
  std::map<QByteArray, std::string> pictures;
  for (int i = 0; i < TQL_Dlg_1_Vzorek::kPocetVzorku; ++i) {
    TPushRadioButton* b = dialog.Buttons[i];
    EXPECT_EQ(b->size(), QSize(81, 49));
    // Eight columns 88 apart: 81 of button and a gap of 7. Positions are relative to the group
    // box, so each block of 16 starts again at its top left: i = 9 gives (96, 101), i = 16 gives
    // (8, 19) and i = 39 gives (624, 19).
    EXPECT_EQ(b->x(), 8 + 88 * (i % 8));
    EXPECT_EQ(b->y(), (i % 16) < 8 ? 19 : 101);
    ASSERT_FALSE(b->Bitmap().isNull()) << TQL_Dlg_1_Vzorek::PatternNames()[i];
    const QImage& picture = b->Bitmap();
    const QByteArray bits(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    // The pixel bytes are the key, so emplace refuses a repeated picture and at points to the
    // pattern that had it first.
    const auto [at, fresh] = pictures.emplace(bits, TQL_Dlg_1_Vzorek::PatternNames()[i]);
    EXPECT_TRUE(fresh) << TQL_Dlg_1_Vzorek::PatternNames()[i] << " looks like " << at->second;
  }
  EXPECT_EQ(dialog.Buttons[0]->parentWidget(), dialog.GB_Zeminy);
  EXPECT_EQ(dialog.Buttons[16]->parentWidget(), dialog.GB_Horniny);
  EXPECT_EQ(dialog.Buttons[39]->parentWidget(), dialog.GB_Jine);
  EXPECT_EQ(dialog.Buttons[39]->objectName(), "RB_JinaZemina_8");

  try {
    (void)dialog.GetPatternName();
    ADD_FAILURE() << "no button pressed must be an internal error";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("QLZ_Dlg_ZnackyZemin (3)"), std::string::npos) << e.what();
  }
}

TEST_F(PatternDialog, PicturesShowOnTheButtons) {
  TQL_Dlg_1_Vzorek dialog;
  const QImage shot = dialog.grab().toImage();
  // VELT_SCREENSHOT_DIR keeps the picture for a look by eye.
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) shot.save(QString(dir) + "/pattern_dialog.png");
  for (int i = 0; i < TQL_Dlg_1_Vzorek::kPocetVzorku; ++i) {
    const TPushRadioButton* b = dialog.Buttons[i];
    // The button sits inside a group box, while the screenshot counts from the dialog's corner.
    const QPoint origin = b->mapTo(&dialog, QPoint(0, 0));
    int black = 0, white = 0;
    // Leaving out 8 pixels on each side keeps the button's edge from being counted; 33 rows of 65
    // pixels remain, 2145 in all.
    for (int y = 8; y < 41; ++y)
      for (int x = 8; x < 73; ++x) {
        const QRgb p = shot.pixel(origin + QPoint(x, y)) & 0xFFFFFF;
        black += p == 0;
        white += p == 0xFFFFFF;
      }
    // Black strokes on white paper, neither colour alone.
    EXPECT_GT(black, 30) << TQL_Dlg_1_Vzorek::PatternNames()[i];
    EXPECT_GT(white, 300) << TQL_Dlg_1_Vzorek::PatternNames()[i];
  }
}

TEST_F(PatternDialog, AMissingPictureIsAnInternalErrorAtCreation) {
  // An empty gallery replaces the one from SetUp, so the dialog's constructor itself has to throw.
  SetGraphicGallery(std::make_unique<TGraphicGallery>());
  try {
    TQL_Dlg_1_Vzorek dialog;
    ADD_FAILURE() << "a gallery without the patterns must be refused";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("QLZ_Dlg_ZnackyZemin (1)"), std::string::npos) << e.what();
  }
}
