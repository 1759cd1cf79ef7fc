#include "RCMinimize.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A descendant that records the state hooks it sees.
class RecordingButton : public TAbstractButton {
 public:
  explicit RecordingButton(std::vector<std::string>* Log) : log_(Log) { StatesBegin(); }
  ~RecordingButton() override { StatesEnd(); }
  int clicks = 0;

 protected:
  void EnterState(int State) override { log_->push_back("Enter" + std::to_string(State)); }
  void LeaveState(int State) override { log_->push_back("Leave" + std::to_string(State)); }
  void Click() override {
    ++clicks;
    TAbstractButton::Click();
  }

 private:
  std::vector<std::string>* log_;
};

void Mouse(QWidget* w, QEvent::Type type, QPoint pos) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(AbstractButton, StateHooksOfLifeAndOfOnePress) {
  std::vector<std::string> log;
  {
    RecordingButton b(&log);
    b.resize(40, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter0"}));
    log.clear();
    Mouse(&b, QEvent::MouseButtonPress, {5, 5});
    EXPECT_TRUE(b.Pressed());
    Mouse(&b, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"Leave0", "Enter2", "Leave2", "Enter0"}));
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.State(), 0);
    b.SetState(0);  // the same state: no hooks
    log.clear();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"Leave0"}));  // once, at destruction
}

TEST(AbstractButton, MovingOffAndBackDecidesTheClick) {
  std::vector<std::string> log;
  RecordingButton b(&log);
  b.resize(40, 20);
  // Released off the control: no click, normal state.
  Mouse(&b, QEvent::MouseButtonPress, {5, 5});
  Mouse(&b, QEvent::MouseMove, {80, 5});
  EXPECT_FALSE(b.Pressed());
  EXPECT_EQ(b.State(), 0);
  Mouse(&b, QEvent::MouseButtonRelease, {80, 5});
  EXPECT_EQ(b.clicks, 0);
  EXPECT_EQ(b.State(), 0);
  // Off and back on: one click.
  Mouse(&b, QEvent::MouseButtonPress, {5, 5});
  Mouse(&b, QEvent::MouseMove, {80, 5});
  Mouse(&b, QEvent::MouseMove, {6, 6});
  EXPECT_EQ(b.State(), 2);
  Mouse(&b, QEvent::MouseButtonRelease, {6, 6});
  EXPECT_EQ(b.clicks, 1);
  // A move without a press changes nothing.
  Mouse(&b, QEvent::MouseMove, {6, 6});
  EXPECT_EQ(b.State(), 0);
}

struct Restorable : IMinimizable {
  int restores = 0;
  void Minimize() override {}
  void Restore() override { ++restores; }
};

std::vector<int> Lefts(const TMinimizePanel& p) {
  std::vector<int> v;
  for (int i = 0; i < p.ButtonCount(); ++i) v.push_back(p.Button(i)->x());
  return v;
}

TEST(MinimizePanel, HorizontalWidthsFollowTheFormula) {
  TMinimizePanel panel;  // 240 x 22, margin 2, spacing 2, button width 80
  ASSERT_EQ(panel.size(), QSize(240, 22));
  panel.show();
  for (int i = 0; i < 3; ++i) panel.AddButton(nullptr, QString("W%1").arg(i), true, QIcon());
  // min (80, (240 - 4 + 2) div 3 - 2) = 77
  EXPECT_EQ(Lefts(panel), (std::vector<int>{2, 81, 160}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panel.Button(i)->width(), 77);
    EXPECT_EQ(panel.Button(i)->y(), 2);
    EXPECT_EQ(panel.Button(i)->height(), 18);
  }
  // Removing the middle button: the last one moves left into the gap, and the two are wider.
  TMinimizeButton* last = panel.Button(2);
  delete panel.Button(1);
  EXPECT_EQ(Lefts(panel), (std::vector<int>{2, 84}));
  EXPECT_EQ(last->x(), 84);
  // Twenty buttons: (238 div 20) - 2 = 9.
  while (panel.ButtonCount() < 20) panel.AddButton(nullptr, "x", true, QIcon());
  EXPECT_EQ(panel.Button(19)->width(), 9);
  EXPECT_EQ(panel.Button(19)->x(), 2 + 19 * 11);
  // A wide panel never makes them wider than ButtonWidth.
  panel.resize(2000, 22);
  EXPECT_EQ(panel.Button(0)->width(), 80);
  panel.SetButtonHeight(30);  // no effect on a horizontal panel
  EXPECT_EQ(panel.Button(0)->height(), 18);
}

TEST(MinimizePanel, VerticalColumn) {
  TMinimizePanel panel;
  panel.resize(100, 300);
  panel.SetKind(TMinimizePanel::sbVertical);
  panel.AddButton(nullptr, "a", true, QIcon());
  panel.AddButton(nullptr, "b", true, QIcon());
  EXPECT_EQ(panel.Button(1)->geometry(), QRect(2, 2 + 20, 96, 18));
  panel.SetButtonHeight(30);
  EXPECT_EQ(panel.Button(1)->geometry(), QRect(2, 2 + 32, 96, 30));
}

TEST(MinimizeButton, ClickRestoresAfterTheMouseHandling) {
  TMinimizePanel panel;
  Restorable item;
  TMinimizeButton* b = panel.AddButton(&item, "Okno", true, QIcon());
  int clicked = 0;
  QObject::connect(b, &TAbstractButton::clicked, [&] { ++clicked; });
  EXPECT_EQ(b->BevelInner(), bvRaised);
  Mouse(b, QEvent::MouseButtonPress, {3, 3});
  EXPECT_EQ(b->BevelInner(), bvNone);
  EXPECT_EQ(b->BevelOuter(), bvLowered);
  Mouse(b, QEvent::MouseButtonRelease, {3, 3});
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(item.restores, 0);  // not yet: queued behind the click
  QApplication::processEvents();
  EXPECT_EQ(item.restores, 1);

  // No item: only the click event.
  TMinimizeButton* bare = panel.AddButton(nullptr, "", true, QIcon());
  Mouse(bare, QEvent::MouseButtonPress, {3, 3});
  Mouse(bare, QEvent::MouseButtonRelease, {3, 3});
  QApplication::processEvents();
  EXPECT_EQ(item.restores, 1);
}

TEST(StatusBarMinimizePanel, LiesOverItsStatusPanel) {
  QWidget form;
  form.resize(600, 400);
  auto* bar = new QStatusBar(&form);
  bar->setGeometry(0, 370, 600, 30);
  auto* first = new QLabel("Stav", bar);
  auto* second = new QLabel("", bar);
  second->setMinimumWidth(300);
  bar->addWidget(first);
  bar->addWidget(second, 1);
  auto* panel = new TStatusBarMinimizePanel(&form);
  EXPECT_TRUE(panel->isHidden());
  form.show();
  panel->SetStatusPanel(1);
  panel->SetStatusBar(bar);
  EXPECT_FALSE(panel->isHidden());
  QApplication::processEvents();
  EXPECT_EQ(panel->geometry(), second->geometry());
  bar->resize(800, 30);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(panel->geometry(), second->geometry());
  EXPECT_GT(panel->width(), 300);
  panel->SetStatusBar(nullptr);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(panel->parentWidget(), &form);
  // A status bar that goes away hands the panel back to its form.
  panel->SetStatusBar(bar);
  delete bar;
  EXPECT_EQ(panel->StatusBar(), nullptr);
  EXPECT_EQ(panel->parentWidget(), &form);
}

}  // namespace
