#include "QL_Form_GenProgress.h"

#include "RtlConvert.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace velt::fem;

namespace {

class GenProgress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "fem_mesh_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
};

// The generator's five "%5d" fields.
std::string Coded(int A, int B, int C, int D, int E) {
  char S[32];
  std::snprintf(S, sizeof S, "%5d%5d%5d%5d%5d", A, B, C, D, E);
  return S;
}

}  // namespace

TEST_F(GenProgress, DecodesTheGeneratorsMessages) {
  EXPECT_EQ(DecodeProgressText(Coded(1, 3, 2, 10, 3), true), "Generování oblasti č. 3 z 10...");
  EXPECT_EQ(DecodeProgressText(Coded(5, 0, 0, 0, 0), true), "Zhlazování sítě...");
  EXPECT_EQ(DecodeProgressText(Coded(7, 0, 0, 0, 0), true), "(error)");
  EXPECT_EQ(DecodeProgressText(std::string(24, ' '), true), "(error)");
  EXPECT_EQ(DecodeProgressText("Korekce dat...", false), "Korekce dat...");
  EXPECT_THROW(DecodeProgressText("    x    0    0    0    0", true), EConvertError);
}

TEST_F(GenProgress, FormShowsTextAndBar) {
  std::unique_ptr<TForm_GenProgress> F(ShowGenProgress("Generování sítě"));
  EXPECT_EQ(F->windowTitle(), QString("Generování sítě"));
  EXPECT_TRUE(F->CodedText);
  velt::meshgen::I2DGenProgress* P = nullptr;
  ASSERT_EQ(F->QueryInterface(velt::meshgen::I2DGenProgress::iid(), reinterpret_cast<void**>(&P)), velt::com::S_OK);
  EXPECT_EQ(P->ChangeText(std::string(24, '1').c_str()), velt::com::S_OK);
  EXPECT_EQ(F->Info()->text(), QString("(error)"));
  P->ChangeText(Coded(5, 0, 0, 0, 0).c_str());
  EXPECT_EQ(F->Info()->text(), QString("Zhlazování sítě..."));
  P->ProgressTo(30);
  P->ClearProgress(99.5);
  EXPECT_EQ(F->Bar()->maximum(), 100);
  EXPECT_EQ(F->Bar()->value(), 30);
  P->ClearProgress(98.5);
  EXPECT_EQ(F->Bar()->maximum(), 98);
  F->CodedText = false;
  P->ChangeText("Korekce dat...");
  EXPECT_EQ(F->Info()->text(), QString("Korekce dat..."));

  // The corrector's interface answers a bad coded text by a failing result, not an exception.
  F->CodedText = true;
  I2DSortProgress* S = nullptr;
  ASSERT_EQ(F->QueryInterface(I2DSortProgress::iid(), reinterpret_cast<void**>(&S)), velt::com::S_OK);
  EXPECT_EQ(S->ChangeText("    x    0    0    0    0"), velt::com::E_FAIL);
  EXPECT_EQ(S->ProgressTo(12), velt::com::S_OK);
  EXPECT_EQ(F->Bar()->value(), 12);
}

// The progress window has no parent: it opens over the window that started the work (the active
// one), inside the screen, not in the screen's corner over that window's menu.
TEST_F(GenProgress, OpensOverTheActiveWindowInsideTheScreen) {
  QWidget owner;
  owner.setGeometry(420, 100, 360, 300);
  owner.show();
  owner.activateWindow();
  QApplication::setActiveWindow(&owner);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &owner);
  std::unique_ptr<TForm_GenProgress> F(ShowGenProgress("Zápis vstupů pro výpočet"));
  QApplication::processEvents();
  const QRect frame = F->frameGeometry();
  EXPECT_TRUE(owner.frameGeometry().contains(frame)) << frame.x() << ", " << frame.y();
  EXPECT_TRUE(F->screen()->availableGeometry().contains(frame));
}
