// A drawing-settings set owned by a main window shows its changes there: the finite-element set
// redraws the result layers and restores its stored view while the analysis frame is on view, the
// settlement set restores its view; both under the window's redraw lock.

#include "Brenzo_NastaveniKresby.h"
#include "Deviru_NastaveniKresby.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class FakeWindow : public QWidget, public velt::fem::IDrawingSettingsWindow {
 public:
  bool Frame = true;
  bool FailRedraw = false;
  std::vector<std::string> Calls;

  bool ShowsResultDrawing() const override { return Frame; }
  void RedrawResultLayers() override {
    Calls.push_back("redraw");
    if (FailRedraw) throw std::runtime_error("redraw failed");
  }
  void SetDrawingView(const TBrenzoPohled& View) override {
    Calls.push_back("view " + std::to_string(View.Int1) + " " + std::to_string(View.Int2) + " " +
                    std::to_string(static_cast<int>(View.Rect[2])));
  }
  void LockRedraw() override { Calls.push_back("lock"); }
  void UnlockRedraw() override { Calls.push_back("unlock"); }
};

// A window of another kind: the set's handlers alone are told.
class PlainWindow : public QWidget {};

TEST(DrawingSettingsWindow, ResultSetRedrawsAndRestoresItsViewInTheWindowThatShowsTheFrame) {
  FakeWindow window;
  TBrenzoNastaveniKresby set;
  set.Pohled.Int1 = 4;
  set.Pohled.Int2 = 7;
  set.Pohled.Rect[2] = 25;
  set.AddHandler([&](TSettings*, TSettingsChangeType, std::uint32_t) { window.Calls.push_back("handler"); });
  // Taking the window announces the set: the handlers first, then the window under its lock.
  set.SetMainForm(&window);
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"handler", "lock", "redraw", "view 4 7 25", "unlock"}));

  // A set copied in brings its own view along.
  TBrenzoNastaveniKresby stored;
  stored.Pohled.Int1 = 1;
  stored.Pohled.Rect[2] = 90;
  window.Calls.clear();
  set.AssignSettings(stored);
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"handler", "lock", "redraw", "view 1 0 90", "unlock"}));

  // Another change kind, or the window showing another frame: the handlers only.
  window.Calls.clear();
  set.NotifyHandlers(sctEnabled, 0);
  window.Frame = false;
  set.Changed(0);
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"handler", "handler"}));

  // A failing redraw leaves the window unlocked.
  window.Frame = true;
  window.FailRedraw = true;
  window.Calls.clear();
  EXPECT_THROW(set.Changed(0), std::runtime_error);
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"handler", "lock", "redraw", "unlock"}));

  // A window without the drawing interface is left alone.
  PlainWindow plain;
  TBrenzoNastaveniKresby other;
  other.SetMainForm(&plain);
  other.Changed(0);
}

TEST(DrawingSettingsWindow, SettlementSetRestoresItsViewWithoutAFrame) {
  FakeWindow window;
  window.Frame = false;  // the settlement window has no analysis frame to ask about
  TDeviruNastaveniKresby set;
  set.Pohled.Int2 = 3;
  set.Pohled.Rect[2] = 12;
  set.SetMainForm(&window);
  EXPECT_EQ(window.Calls, (std::vector<std::string>{"lock", "view 0 3 12", "unlock"}));
  window.Calls.clear();
  set.NotifyHandlers(sctName, 0);
  EXPECT_TRUE(window.Calls.empty());
}

}  // namespace
