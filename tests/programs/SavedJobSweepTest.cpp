// A job stays as it was saved: each program's jobs (its new job, the jobs of its tests' data folder
// that open, and the jobs that reach its results and designs) are opened in its window, every mode
// is shown and the job saved; then it is looked at as a user looks: every mode shown again, the
// text output and a graphic print made. A save after the looks writes the bytes of the save before
// them, and so does the first save after the job was closed and opened again; the looks at the
// reopened job change nothing either. A look that wrote
// into the job would make it grow at every look, or hand the user a file that differs from the one
// saved without a word.
//
// VELT_SWEEP_PROGRAM runs one program only; VELT_SWEEP_KEEP names a folder that keeps the two saves
// of a job that differ.
//
// Nor does a job hold a folder of the machine it was saved on: neither its bytes nor the files it
// packs name the temporary folder, where the programs keep their working folders, or the folder
// the program runs in.

#include "GDETools.h"
#include "ReportDocument.h"
#include "SweptJobs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;

// The text output as the report dialog takes it when the user leaves its ticks as they are: the
// ticks stored back, then the report built and shown. What it refuses with is shown as the
// program's application shows it.
void ReadTheTextOutput(TProgramWindow& Form) {
  try {
    Form.OnShowOutput = [](report::IReportItem* Root) {
      report::StoreReportTreeFlags(report::ReadReportTree(Root));
      auto report = report::BuildReport(Root);
      (void)report::RenderText(*report::BodyOf(report.Get()));
    };
    Form.ActTextovyTisk->trigger();
  } catch (const std::exception& e) {
    ShowUncaughtError(e.what());
  }
  Form.OnShowOutput = nullptr;
}

// The drawing of the current mode printed into a PDF file under Dir, which goes afterwards.
void PrintTheDrawing(TProgramWindow& Form, const fs::path& Dir) {
  const fs::path pdf = Dir / "kresba.pdf";
  try {
    PrintToPdf(Form, pdf);
  } catch (const std::exception& e) {
    ShowUncaughtError(e.what());
  }
  std::error_code ec;
  fs::remove(pdf, ec);
}

// Everything a user looks at without changing anything: every mode shown, the text output read
// and the drawing of the last mode printed.
void LookAtEverything(TProgramWindow& Form, const fs::path& Dir) {
  EnterEveryMode(Form);
  ReadTheTextOutput(Form);
  PrintTheDrawing(Form, Dir);
  QApplication::processEvents();
}

// The window's save of its job into a folder of its own under Dir, always under the same name (a
// job may store names made from its own), and the bytes written; empty when the save failed.
std::string Saved(TProgramWindow& Form, const fs::path& Dir, const std::string& Folder, const std::string& Extension,
                  fs::path* File = nullptr) {
  const fs::path file = Dir / Folder / ("job." + Extension);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (!Form.SaveToFile(file.string())) return {};
  if (File) *File = file;
  return ReadFileBytes(file);
}

// Empty when Before and After are the same bytes; else where they part.
std::string Difference(const std::string& Before, const std::string& After, const std::string& Extension) {
  if (Before == After) return {};
  if (const char* keep = std::getenv("VELT_SWEEP_KEEP")) {
    static int kept = 0;
    ++kept;
    WriteFileBytes(fs::path(keep) / ("before" + std::to_string(kept) + "." + Extension), Before);
    WriteFileBytes(fs::path(keep) / ("after" + std::to_string(kept) + "." + Extension), After);
  }
  return "differ from offset " + std::to_string(FirstDifference(Before, After)) + " (" +
         std::to_string(Before.size()) + " and " + std::to_string(After.size()) + " bytes)";
}

class SavedJobSweep : public TProgramSweep<TSweepProgram> {};

TEST_P(SavedJobSweep, LooksAndPrintsWriteNothingIntoTheJob) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const std::string module = std::string(program.Launcher) + "mod";
  const std::string ext = program.Extension;
  QTemporaryDir temporary;
  const fs::path dir = temporary.path().toStdString();
  {
    // The job the program starts with, as its window made and drew it, is no change: a look at it
    // marks nothing.
    TMessageCollector messages;
    TSweepWindow w = program.Make();
    w.Form->resize(1024, 768);
    w.Form->show();
    QApplication::processEvents();
    RepaintedCanvas(*w.Form);
    w.Form->FileSide->NoteUnmarkedChanges();
    EXPECT_FALSE(w.Form->windowTitle().contains(QLatin1Char('*')))
        << program.Launcher << ": the job the program starts with shows \"*\" at the first look";
  }
  const int swept = SweepJobsShown(program, dir, true, [&](const std::string& Where, TProgramWindow& form,
                                                           TMessageCollector& messages) {
    companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
    const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
    const std::string where = Where + ": ";

    // What the modes compute when they are shown goes in before the first save, as it went into a
    // job saved by a user who looked at its results: a job of the data folder may have been saved
    // before they were computed. The prints come after it.
    EnterEveryMode(form);
    const std::string first = Saved(form, dir, "first", ext);
    if (first.empty()) {
      ADD_FAILURE() << where << "the job does not save";
      return false;
    }
    LookAtEverything(form, dir);
    // The caption's mark of a changed job.
    const bool marked = form.windowTitle().contains(QLatin1Char('*'));
    fs::path file;
    const std::string looked = Saved(form, dir, "looked", ext, &file);
    if (const std::string d = Difference(first, looked, ext); !d.empty())
      ADD_FAILURE() << where << "the save after the looks and the save before them " << d
                    << (marked ? "" : "; the job was not marked changed");

    // Closed and opened again.
    if (!form.LoadFromFile(file.string())) {
      ADD_FAILURE() << where << "the saved job does not open again";
      return false;
    }
    QApplication::processEvents();
    const std::string reopened = Saved(form, dir, "reopened", ext);
    if (const std::string d = Difference(looked, reopened, ext); !d.empty())
      ADD_FAILURE() << where << "the first save after reopening and the last save before closing " << d;
    LookAtEverything(form, dir);
    const std::string relooked = Saved(form, dir, "relooked", ext);
    if (const std::string d = Difference(reopened, relooked, ext); !d.empty())
      ADD_FAILURE() << where << "the reopened job's save after the looks and the save before them " << d;
    for (const std::string& text : messages.Texts)
      if (IsProgramFault(text)) ADD_FAILURE() << where << "the message \"" << text << "\"";
    return true;
  });
  EXPECT_GT(swept, 0);
}

// The user's zoom as the user makes it: a click of the zoom toolbar's zoom about the centre, and
// the wheel over the middle of the canvas area (the 3-D scene's zoom).
void ZoomAsTheUserDoes(TProgramWindow& Form) {
  if (Form.ToolbarZoomMove) {
    const QList<QToolButton*> buttons = Form.ToolbarZoomMove->findChildren<QToolButton*>();
    for (QToolButton* b : buttons)
      if (b->isVisible() && b->isEnabled() && !b->isCheckable() &&
          b->toolTip().startsWith(QString::fromUtf8("Zvětší měřítko"))) {
        const QPointF at = QRectF(b->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        QApplication::sendEvent(b, &release);
        break;
      }
  }
  QWidget* canvas = Form.PN_Desktop ? Form.PN_Desktop->childAt(Form.PN_Desktop->rect().center()) : nullptr;
  if (canvas && canvas->isVisible()) {
    const QPoint at = canvas->rect().center();
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
  }
  QApplication::processEvents();
}

// The caption's "*" tells whether the next save differs from the last: after every mode shown, a
// zoom in it, the text output and a graphic print, in turn, the job is saved and its bytes compared
// with the save before; the "*" shows exactly when they differ. The same once the job was closed
// and opened again, when the modes compute afresh what the file does not hold. The window's timer
// ticks after each step, as it does after the user's input, but for the zoom, which the closing
// question asked at once must already know of.
TEST_P(SavedJobSweep, TheMarkTellsWhetherTheNextSaveDiffers) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const std::string module = std::string(program.Launcher) + "mod";
  const std::string ext = program.Extension;
  QTemporaryDir temporary;
  const fs::path dir = temporary.path().toStdString();
  const int swept = SweepJobsShown(program, dir, true, [&](const std::string& Where, TProgramWindow& form,
                                                           TMessageCollector& messages) {
    companiontest::InstallCompanionTexts(VELT_BIN_DIR, module);
    const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
    // What the modes compute goes in first, as into a job whose results the user looked at.
    EnterEveryMode(form);
    fs::path file;
    std::string last = Saved(form, dir, "saved", ext, &file);
    if (last.empty()) {
      ADD_FAILURE() << Where << ": the job does not save";
      return false;
    }
    // The closing question asked before the timer's next tick: whether it offers to save.
    auto closingOffersToSave = [&] {
      std::string asked;
      SetMessageBoxAnswerer([&asked](const TMessageRequest& R) {
        asked = R.text;
        return static_cast<int>(mrCancel);
      });
      (void)form.FileSide->CloseQuery();
      messages.Install();
      return asked.find("Uložit") != std::string::npos;
    };
    auto check = [&](const std::string& Step, bool AskClosing = false) {
      QApplication::processEvents();
      bool marked = false;
      if (AskClosing) {
        marked = closingOffersToSave();
        if (marked != form.windowTitle().contains(QLatin1Char('*')))
          ADD_FAILURE() << Where << ", " << Step << ": the closing question and the caption's \"*\" disagree";
      } else {
        form.TimerTimer();
        marked = form.windowTitle().contains(QLatin1Char('*'));
      }
      const std::string now = Saved(form, dir, "now", ext);
      if (now.empty()) {
        ADD_FAILURE() << Where << ", " << Step << ": the job does not save";
        return;
      }
      if (marked && now == last)
        ADD_FAILURE() << Where << ", " << Step << ": the caption shows \"*\", and the next save writes the bytes of the last";
      else if (!marked && now != last)
        ADD_FAILURE() << Where << ", " << Step << ": the next save and the last " << Difference(last, now, ext)
                      << ", and the caption shows no \"*\"";
      last = now;
    };
    auto looks = [&](const std::string& Job) {
      for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode) {
        QToolButton* button = form.ModeButtons[static_cast<std::size_t>(mode)];
        if (!button || !button->isEnabled()) continue;
        const std::string name = Job + "mode " + std::to_string(mode) + " \"" + button->text().toStdString() + "\"";
        try {
          button->click();
          QApplication::processEvents();
          RepaintedCanvas(form);
        } catch (const std::exception& e) {
          ShowUncaughtError(e.what());
        }
        check(name + " shown");
        ZoomAsTheUserDoes(form);
        check(name + " zoomed", true);
      }
      ReadTheTextOutput(form);
      check(Job + "the text output");
      PrintTheDrawing(form, dir);
      check(Job + "the graphic print");
    };
    looks("");
    last = ReadFileBytes(file);
    if (!form.LoadFromFile(file.string())) {
      ADD_FAILURE() << Where << ": the saved job does not open again";
      return false;
    }
    check("the job opened again");
    looks("reopened, ");
    for (const std::string& text : messages.Texts)
      if (IsProgramFault(text)) ADD_FAILURE() << Where << ": the message \"" << text << "\"";
    return true;
  });
  EXPECT_GT(swept, 0);
}

// The folders of this machine and this run that no job may hold: the temporary folder (the
// programs' own and the process's, where the program's working folders and the saved job lie) and
// the folder the program runs in. A name too short to tell a folder from other bytes ("/", "/tmp")
// is left out.
std::vector<std::string> FoldersOfTheMachine() {
  std::vector<std::string> folders;
  std::error_code ec;
  for (std::string folder : {GetTempDir(), QDir::tempPath().toStdString(), fs::current_path(ec).string()}) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.size() >= 8 && std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  return folders;
}

// The forms a folder's name takes among a job's bytes: 8-bit or UTF-16 text, with the folder
// separators as written or as backslashes.
std::vector<std::string> StoredForms(const std::string& Folder) {
  std::string backslashed = Folder;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  std::vector<std::string> forms;
  for (const std::string& text : {Folder, backslashed}) {
    forms.push_back(text);
    std::string wide;
    for (char c : text) wide += {c, '\0'};
    forms.push_back(wide);
  }
  return forms;
}

// What every zlib stream inside Bytes inflates to, and what the streams inside those inflate to:
// a packed folder or file of a job holds its files so. A start that inflates to no whole stream is
// no stream.
void AddInflated(const std::string& Bytes, std::vector<std::string>& Out, int Depth = 0) {
  if (Depth > 3) return;
  const auto* data = reinterpret_cast<const unsigned char*>(Bytes.data());
  for (std::size_t at = 0; at + 2 <= Bytes.size(); ++at) {
    const unsigned header = (data[at] << 8) | data[at + 1];
    if ((data[at] & 0x0F) != 8 || (data[at] >> 4) > 7 || header % 31 != 0 || (data[at + 1] & 0x20)) continue;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) continue;
    z.next_in = const_cast<unsigned char*>(data + at);
    z.avail_in = static_cast<uInt>(Bytes.size() - at);
    std::string inflated;
    int rc = Z_OK;
    unsigned char chunk[16384];
    while (rc == Z_OK && inflated.size() < (std::size_t{64} << 20)) {
      z.next_out = chunk;
      z.avail_out = sizeof chunk;
      rc = inflate(&z, Z_NO_FLUSH);
      inflated.append(reinterpret_cast<const char*>(chunk), sizeof chunk - z.avail_out);
    }
    const std::size_t used = Bytes.size() - at - z.avail_in;
    inflateEnd(&z);
    if (rc != Z_STREAM_END) continue;
    AddInflated(inflated, Out, Depth + 1);
    Out.push_back(std::move(inflated));
    at += used - 1;
  }
}

// The program's rich job of its tests' data folder (tests/programs/<Launcher>/data/rich.*).
fs::path RichJob(const std::string& Launcher) {
#if defined(VELT_SOURCE_DIR)
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(VELT_SOURCE_DIR) / "tests/programs" / Launcher / "data", ec))
    if (entry.path().stem() == "rich") return entry.path();
#endif
  (void)Launcher;
  return {};
}

// The rich job opened, every mode shown (what a mode computes goes into the job) and saved: the
// bytes saved, and the files they pack inflated, name no folder of the machine. A job that stores
// one saves other bytes in every run, and hands a folder of the user's machine to whoever gets the
// file.
TEST_P(SavedJobSweep, NoSavedJobHoldsAFolderOfTheMachine) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  const fs::path rich = RichJob(program.Launcher);
  ASSERT_FALSE(rich.empty()) << program.Launcher << " has no rich job";
  QTemporaryDir temporary;
  const fs::path dir = temporary.path().toStdString();
  HangWatchdog watchdog(program.Launcher, std::chrono::seconds(600));
  TMessageCollector messages;
  TSweepWindow w = program.Make();
  TProgramWindow& form = *w.Form;
  form.resize(1024, 768);
  form.show();
  QApplication::processEvents();
  ASSERT_TRUE(OpenTestsDataFile(form, rich, dir / (std::string("job.") + program.Extension))) << rich;
  companiontest::InstallCompanionTexts(VELT_BIN_DIR, std::string(program.Launcher) + "mod");
  const std::shared_ptr<void> texts(nullptr, [](void*) { companiontest::RemoveCompanionTexts(); });
  EnterEveryMode(form);
  const std::string saved = Saved(form, dir, "saved", program.Extension);
  ASSERT_FALSE(saved.empty()) << program.Launcher << ": the job does not save";
  std::vector<std::string> stored{saved};
  AddInflated(saved, stored);
  for (const std::string& folder : FoldersOfTheMachine()) {
    bool held = false;
    for (const std::string& text : StoredForms(folder))
      for (const std::string& bytes : stored) held = held || bytes.find(text) != std::string::npos;
    EXPECT_FALSE(held) << program.Launcher << ": the saved job holds the folder " << folder;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, SavedJobSweep, ::testing::ValuesIn(ReportPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
