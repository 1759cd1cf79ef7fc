#pragma once
// A plate main window shown over a registry and a temporary folder of the test's own, with the
// message boxes answered by the test: each text but the "Nenalezen…" notices is kept in
// Messages and answered with Answer.
#include "../../support/ScopedRegistryDir.h"
#include "DS_Data.h"
#include "DS_Form_Main.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "DS_Desktop.h"
#include "VGLViewD.h"
#include "VGLWorld.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velt::plate::test {

class TPlateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string(tmp ? tmp : "/tmp") + "/velt-pelvar-window-XXXXXX";
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    dir_ = mkdtemp(name.data());
    registry_ = std::make_unique<velt::test::TScopedRegistryDir>(dir_ / "registry");
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      if (R.text.rfind("Nenalezen", 0) == 0) return static_cast<int>(mrOk);
      Messages.push_back(R.text);
      return Answer;
    });
    SetCommandLineArgs({"Pelvar"});
    Window = std::make_unique<TForm_Main>();
    Window->resize(1000, 700);
    Window->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    Window.reset();
    SetMessageBoxAnswerer(nullptr);
    SetCommandLineArgs({});
    registry_.reset();
    std::filesystem::remove_all(dir_);
  }
  TDSData& Model() const { return *Window->Model(); }

  std::filesystem::path dir_;
  std::unique_ptr<velt::test::TScopedRegistryDir> registry_;
  std::unique_ptr<TForm_Main> Window;
  std::vector<std::string> Messages;
  int Answer = mrOk;
};

// The window driven as a user drives it: the input modes and sub-modes chosen by their buttons,
// clicks at world points of the input view's drawing.
class TPlateWindowInputTest : public TPlateWindowTest {
 protected:
  void SetUp() override {
    TPlateWindowTest::SetUp();
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  TForm_Child* View() const {
    for (std::int32_t i = 0; i < Window->DesktopPre->ItemCount(); ++i)
      if (auto* c = dynamic_cast<TForm_Child*>(Window->DesktopPre->Items(i)->Form())) return c;
    return nullptr;
  }
  // A press and release of the left button at a world point of the input view's drawing, after
  // the pointer came there.
  void Click(TXYPt P) {
    TForm_Child* view = View();
    ASSERT_NE(view, nullptr);
    QWidget* viewer = view->SchemaView->Viewer();
    const TPoint px = view->SchemaView->GetWorld()->WorldToPixel(P);
    const QPoint at(px.X, px.Y);
    ASSERT_TRUE(viewer->rect().contains(at)) << P.X << " " << P.Y;
    QTest::mouseMove(viewer, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), viewer->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(viewer, &move);
    QTest::mouseClick(viewer, Qt::LeftButton, {}, at);
    Settle();
  }
  // The input mode's button, then the sub-mode's unless it is on (a second click leaves it); no
  // sub-mode for the modes of the tables alone.
  void Mode(std::int32_t M, QToolButton* SubMode) {
    ASSERT_TRUE(Window->InputButtons[static_cast<std::size_t>(M)]->isEnabled()) << M;
    QTest::mouseClick(Window->InputButtons[static_cast<std::size_t>(M)], Qt::LeftButton);
    if (SubMode && !SubMode->isChecked()) QTest::mouseClick(SubMode, Qt::LeftButton);
    Settle();
    if (SubMode) {
      ASSERT_TRUE(SubMode->isChecked());
    }
  }
};

// A pixel of the colour within Radius pixels of the world point.
inline bool ColourNear(const QImage& Shot, TWorld& World, TXYPt At, QColor Colour, int Radius) {
  const TPoint c = World.WorldToPixel(At);
  const double ratio = Shot.devicePixelRatio();
  for (int dy = -Radius; dy <= Radius; ++dy)
    for (int dx = -Radius; dx <= Radius; ++dx) {
      const int x = static_cast<int>((c.X + dx) * ratio), y = static_cast<int>((c.Y + dy) * ratio);
      if (x >= 0 && y >= 0 && x < Shot.width() && y < Shot.height() && Shot.pixelColor(x, y).rgb() == Colour.rgb())
        return true;
    }
  return false;
}

}  // namespace velt::plate::test
