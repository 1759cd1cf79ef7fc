#include "FConstUi.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(FConstUi, ActivateParentTabSheetBringsTheControlsPageForward) {
  QTabWidget tabs;
  auto* first = new QWidget;
  auto* second = new QWidget;
  auto* inner = new QWidget(second);
  auto* edit = new QLineEdit(inner);
  tabs.addTab(first, "A");
  tabs.addTab(second, "B");
  ASSERT_EQ(tabs.currentIndex(), 0);
  ActivateParentTabSheet(edit);
  EXPECT_EQ(tabs.currentIndex(), 1);

  QWidget loose;
  QLineEdit outside(&loose);
  ActivateParentTabSheet(&outside);  // no tab page: nothing happens
  ActivateParentTabSheet(nullptr);
  EXPECT_EQ(tabs.currentIndex(), 1);
}

TEST(FConstUi, NoKeysOrButtonsWhileNothingIsPressed) {
  EXPECT_EQ(GetShiftStateBits(), 0);
}

TEST(FConstUi, PrinterMetricsWithoutAPrinterAreZero) {
  if (PrinterAvailable()) GTEST_SKIP() << "a printer is installed";
  EXPECT_EQ(GetPrinterDPI().X, 0);
  EXPECT_EQ(GetPrinterMargins().Left, 0);
  EXPECT_EQ(PointToDevice(TPoint{2540, 2540}, 1).X, 1);  // inches need no resolution
}
