#include "RCFormCheck.h"

#include "KVMessage.h"
#include "RCEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// An edit that refuses an empty text: invalid while empty.
TTextEdit* Edit(QWidget* parent, bool valid) {
  auto* edit = new TTextEdit(parent);
  edit->AttrRange()->SetAllowEmpty(false);
  if (valid) edit->setText("x");
  return edit;
}

struct Form {
  // Pages: 0 valid, 1 hidden tab with an invalid edit, 2 disabled page with an invalid edit,
  // 3 empty, 4 the edit under test.
  explicit Form(bool last_valid) {
    pages = new QTabWidget(&window);
    for (int i = 0; i < 5; ++i) pages->addTab(new QWidget, QString::number(i));
    Edit(pages->widget(0), true);
    // A group the page hides (the controls of another kind of input) keeps its invalid edit.
    auto* group = new QWidget(pages->widget(0));
    Edit(group, false);
    group->hide();
    Edit(pages->widget(1), false);
    pages->setTabVisible(1, false);
    Edit(pages->widget(2), false);
    pages->widget(2)->setEnabled(false);
    last = Edit(pages->widget(4), last_valid);
    // Outside the pages: a hidden and a disabled invalid edit never fail the walk.
    Edit(&window, false)->hide();
    Edit(&window, false)->setEnabled(false);
    // Nor does an invalid edit on a panel the form hides (the edit itself is not hidden).
    auto* panel = new QWidget(&window);
    Edit(panel, false);
    panel->hide();
    pages->setCurrentIndex(3);
    window.show();
    QObject::connect(pages, &QTabWidget::currentChanged, [this](int i) { told.push_back(i); });
    shows.pages = pages;
    for (int i = 0; i < 5; ++i) pages->widget(i)->installEventFilter(&shows);
  }
  // The pages in the order they come in front.
  struct Shows : QObject {
    bool eventFilter(QObject* Watched, QEvent* Event) override {
      if (Event->type() == QEvent::Show) order.push_back(pages->indexOf(static_cast<QWidget*>(Watched)));
      return false;
    }
    QTabWidget* pages = nullptr;
    std::vector<int> order;
  } shows;
  QWidget window;
  QTabWidget* pages;
  TTextEdit* last;
  // The pages the tab widget told its form of.
  std::vector<int> told;
};

struct QuietBoxes {
  QuietBoxes() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      texts.push_back(r.text);
      return int(velt::mrOk);
    });
  }
  ~QuietBoxes() { velt::SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

}  // namespace

TEST(CheckControlsValid, WalksVisibleEnabledPagesInOrderAndRestoresTheActiveOne) {
  QuietBoxes boxes;
  Form form(true);
  EXPECT_TRUE(CheckControlsValid(&form.window));
  EXPECT_EQ(form.pages->currentIndex(), 3);
  // Only pages with controls were made current (0 and 4), then the old page again, and the form
  // was told of none.
  EXPECT_EQ(form.shows.order, (std::vector<int>{0, 4, 3}));
  EXPECT_TRUE(form.told.empty());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(CheckControlsValid, StopsOnTheFirstInvalidEditWithItsPageCurrent) {
  QuietBoxes boxes;
  Form form(false);
  QApplication::setActiveWindow(&form.window);
  EXPECT_FALSE(CheckControlsValid(&form.window));
  EXPECT_EQ(form.pages->currentIndex(), 4);
  // The form follows the page the user now sees, as if the user had picked it.
  EXPECT_EQ(form.told, (std::vector<int>{4}));
  EXPECT_EQ(QApplication::focusWidget(), form.last);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Je očekávána neprázdná hodnota.");
}

TEST(CheckControlsValid, AnEditSizedToNothingIsAClosedCellEditorAndPasses) {
  QuietBoxes boxes;
  Form form(true);
  TTextEdit* closed = Edit(form.pages->widget(4), false);
  closed->setGeometry(0, 0, 0, 0);
  closed->show();
  EXPECT_TRUE(CheckControlsValid(&form.window));
  // Opened to its cell's size it is checked like any edit.
  closed->setGeometry(0, 0, 60, 20);
  EXPECT_FALSE(CheckControlsValid(&form.window));
  EXPECT_EQ(boxes.texts.size(), 1u);
}
