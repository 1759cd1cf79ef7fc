// Every text a program's window shows and prints writes its Czech words with their accents: the
// window's caption, its menus, tool windows and tool bars, the frame of every mode as the user
// enters it (with the windows entering it opens), the windows the frames' buttons open and the
// text output of its job. Built with each of the sweeps' tables, so that every program of the
// suite is read.

#include "FileDialogs.h"
#include "HangWatchdog.h"
#include "MemVystup.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "RCPrintDlg.h"
#include "ReportDocument.h"
#include "SweptPrograms.h"
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN) && !defined(VELT_SWEEP_STAB)
#include "IlvarTestSupport.h"
#include "ZirerZ_Main.h"
#endif

#include "../support/UnaccentedWords.h"
#if defined(VELT_SWEEP_STAB)
#include "../support/CompanionReportTexts.h"
#endif

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::test;

struct TTextProgram {
  const char* Launcher;
  std::function<TSweepWindow()> Make;
  std::function<void(TProgramWindow&)> Content = {};
};
void PrintTo(const TTextProgram& Program, std::ostream* Out) { *Out << Program.Launcher; }

// The sweeps' programs, and those whose windows the job sweeps leave out.
const std::vector<TTextProgram>& TextPrograms() {
  static const std::vector<TTextProgram> programs = [] {
    std::vector<TTextProgram> all;
    for (const TSweepProgram& p : SweptPrograms()) all.push_back({p.Launcher, p.Make, p.Content});
#if defined(VELT_SWEEP_STAB)
    all.push_back({"Falvin", WindowOf<stab::TForm_Main, TFalvinTexts>("Falvin", {"VELT", "Falvin", "VELT Falvin", "1.0.0.0"}),
                   [](TProgramWindow& W) {
                     EXPECT_TRUE(W.LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Falvin/data/fuzz/job.qst"));
                   }});
#elif !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN)
    all.push_back({"Ilvar", WindowOf<zirer::TForm_Main, ilvartest::CzechTexts>("Ilvar", {"VELT", "Ilvar", "VELT Ilvar", "1.0.0.0"})});
#endif
    return all;
  }();
  return programs;
}

// The texts a user reads on a widget and on everything in it: captions, titles, tips, the items of
// its lists and menus, the headers of its grids. Each with where it stands.
class TTextReader {
 public:
  void Read(QWidget* Root, const std::string& Where) {
    Add(Where, Root->windowTitle());
    ReadOne(Root, Where);
    for (QWidget* w : Root->findChildren<QWidget*>()) ReadOne(w, Where);
    for (QMenu* m : Root->findChildren<QMenu*>()) ReadMenu(m, Where);
  }
  void ReadText(const std::string& Where, const QString& Text) { Add(Where, Text); }

  // The listed words found, one line each.
  std::vector<std::string> Found;

 private:
  void Add(const std::string& Where, const QString& Text) {
    if (Text.isEmpty() || !seen_.insert(Where + "\n" + Text.toStdString()).second) return;
    for (const QString& word : UnaccentedWords(Text))
      Found.push_back(Where + ": \"" + word.toStdString() + "\" in \"" + Text.toStdString() + "\"");
  }
  void ReadMenu(QMenu* Menu, const std::string& Where) {
    emit Menu->aboutToShow();
    Add(Where, Menu->title());
    for (QAction* a : Menu->actions()) {
      Add(Where, a->text());
      Add(Where, a->toolTip());
    }
  }
  void ReadOne(QWidget* W, const std::string& Where) {
    Add(Where, W->toolTip());
    Add(Where, W->statusTip());
    for (QAction* a : W->actions()) Add(Where, a->text());
    if (auto* dock = qobject_cast<QDockWidget*>(W)) Add(Where, dock->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(W)) Add(Where, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(W)) Add(Where, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(W)) Add(Where, group->title());
    if (auto* combo = qobject_cast<QComboBox*>(W))
      for (int i = 0; i < combo->count(); ++i) Add(Where, combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabBar*>(W))
      for (int i = 0; i < tabs->count(); ++i) Add(Where, tabs->tabText(i));
    if (auto* label = qobject_cast<TCustomIndexLabel*>(W)) Add(Where, label->Caption());
    if (auto* grid = qobject_cast<TCustomCellGrid*>(W)) {
      for (int r = 0; r < 4; ++r) {
        if (THeaderCell* cell = grid->Description().Items(r)) Add(Where, cell->Caption());
        for (int c = 0; c < grid->Columns().Count(); ++c)
          if (THeaderCell* cell = grid->Columns().Items(c)->Header().Items(r)) Add(Where, cell->Caption());
      }
    }
  }
  std::set<std::string> seen_;
};

class TextSweep : public TProgramSweep<TTextProgram> {};

// The program's window shown at the sweeps' size, with the seed job's content.
TSweepWindow ShownWithContent(const TTextProgram& Program) {
  TSweepWindow w = Program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  if (Program.Content) {
    Program.Content(*w.Form);
    QApplication::processEvents();
  }
  return w;
}

TEST_P(TextSweep, EveryTextOfTheWindowAndItsReportWritesItsCzechWordsWithAccents) {
  const TTextProgram& program = GetParam();
  TMessageCollector messages;
  TTextReader reader;
  // A window that entering a mode opens is read and closed again, as a user who looks and cancels.
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    reader.Read(modal, std::string(program.Launcher) + ", a window on entering a mode");
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  });
  closer.start();
  TSweepWindow w = ShownWithContent(program);
  TProgramWindow& form = *w.Form;
  reader.Read(&form, program.Launcher);
  int entered = 0;
  for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode) {
    QToolButton* button = form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isVisible() || !button->isEnabled()) continue;
    button->click();
    QApplication::processEvents();
    if (form.CurrentMode() != mode || !form.CurrentFrame()) continue;
    ++entered;
    reader.Read(form.CurrentFrame(), std::string(program.Launcher) + ", " + form.ModeCaption(mode).toStdString());
  }
  // The plate program keeps its model outside the skeleton's document, with panels of its own: they
  // are read with the window, and its report texts from its module's report-text library.
  const bool skeletonDocument = form.Document() != nullptr;
  if (skeletonDocument) EXPECT_GT(entered, 0) << program.Launcher << ": no mode was entered";
  // The text output of the job, as it is printed.
  std::string text;
  form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    text = report::RenderText(*report::BodyOf(report.Get()));
  };
  form.TextovyTiskExecute();
  form.OnShowOutput = nullptr;
  if (skeletonDocument) EXPECT_FALSE(text.empty()) << program.Launcher << ": no text output";
  for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n')))
    reader.ReadText(std::string(program.Launcher) + ", the text output", line);
  closer.stop();
  for (const std::string& found : reader.Found) ADD_FAILURE() << found;
}

// The buttons of a frame a user presses: push and tool buttons, shown and enabled, not the parts of
// other controls (a tab bar's arrows, a combo box's, a grid's row buttons).
std::vector<QAbstractButton*> PressedButtons(QWidget* Frame) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : Frame->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
    if (!b->isVisible() || !b->isEnabled() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (b->isCheckable() && b->isChecked()) continue;
    bool part = false;
    for (QWidget* p = b->parentWidget(); p && p != Frame; p = p->parentWidget())
      if (qobject_cast<QTabBar*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<TCustomCellGrid*>(p)) part = true;
    if (!part) buttons.push_back(b);
  }
  return buttons;
}

// Every window a button of a frame opens (a dialog, a preview, a tool window) writes its Czech
// words with their accents. Each question is answered No (or Storno), every file and print dialog
// refused and every window read and closed again: a user who looks and cancels.
TEST_P(TextSweep, EveryWindowAButtonOfAFrameOpensWritesItsCzechWordsWithAccents) {
  const TTextProgram& program = GetParam();
  const velt::test::HangWatchdog watchdog("the text sweep of " + std::string(program.Launcher),
                                          std::chrono::minutes(10));
  TTextReader reader;
  std::string where = program.Launcher;
  SetMessageBoxAnswerer([&](const TMessageRequest& R) {
    reader.ReadText(where + ", a message", QString::fromStdString(R.caption + "\n" + R.text));
    if (R.buttons & mbCancel) return static_cast<int>(mrCancel);
    if (R.buttons & mbNo) return static_cast<int>(mrNo);
    return DefaultMessageResult(R.buttons);
  });
  SetFileDialogAnswerer([&](TFileDialog& D) {
    reader.ReadText(where + ", a file dialog", QString::fromStdString(D.Title));
    return false;
  });
  SetPrintDialogAnswerer([&](QDialog& D) {
    reader.Read(&D, where + ", a print dialog");
    return false;
  });
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      reader.Read(popup, where);
      popup->close();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    reader.Read(modal, where);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  });
  closer.start();
  TSweepWindow w = ShownWithContent(program);
  TProgramWindow& form = *w.Form;
  int pressed = 0;
  for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode) {
    const auto enter = [&] {
      QToolButton* button = form.ModeButtons[static_cast<std::size_t>(mode)];
      if (form.CurrentMode() != mode && button && button->isVisible() && button->isEnabled()) {
        button->click();
        QApplication::processEvents();
      }
      return form.CurrentMode() == mode && form.CurrentFrame() ? PressedButtons(form.CurrentFrame())
                                                               : std::vector<QAbstractButton*>{};
    };
    const std::size_t count = enter().size();
    for (std::size_t i = 0; i < count; ++i) {
      // A press may make the frame again: its buttons are found anew.
      const std::vector<QAbstractButton*> buttons = enter();
      if (i >= buttons.size()) break;
      QSet<QWidget*> before;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) before.insert(top);
      QString caption = buttons[i]->text();
      if (caption.isEmpty()) caption = buttons[i]->toolTip();
      where = std::string(program.Launcher) + ", " + form.ModeCaption(mode).toStdString() + ", \"" +
              caption.remove(QLatin1Char('&')).toStdString() + "\"";
      buttons[i]->click();
      QApplication::processEvents();
      ++pressed;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && !before.contains(top) && !top->inherits("QMenu") && !top->inherits("QTipLabel")) {
          reader.Read(top, where);
          top->close();
        }
      QApplication::processEvents();
    }
  }
  closer.stop();
  SetPrintDialogAnswerer(nullptr);
  SetFileDialogAnswerer(nullptr);
  SetMessageBoxAnswerer(nullptr);
  if (form.Document()) EXPECT_GT(pressed, 0) << program.Launcher << ": no button was pressed";
  for (const std::string& found : reader.Found) ADD_FAILURE() << found;
}

INSTANTIATE_TEST_SUITE_P(Programs, TextSweep, ::testing::ValuesIn(TextPrograms()),
                         [](const ::testing::TestParamInfo<TTextProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
