// The plate window's DXF commands: a drawing imported as the new task after the save question,
// a drawing the reader refuses, and the export through the file and content dialogs.

#include "DS_Data.h"
#include "DS_Dlg_DXFExport.h"
#include "DS_Form_Main.h"
#include "FileDialogs.h"
#include "OutsideEditors.h"
#include "PlateWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velt::plate::test {
namespace {

namespace fs = std::filesystem;

class PlateWindowDxf : public TPlateWindowTest {
 protected:
  void SetUp() override {
    // What the program's module does before its units start.
    editors::RegisterOutsideEditorClasses();
    SetFileDialogAnswerer([this](TFileDialog& D) {
      Asked.push_back(D.DefaultExt);
      if (Chosen.empty()) return false;
      D.FileName = Chosen;
      return true;
    });
    TPlateWindowTest::SetUp();
  }
  void TearDown() override {
    TPlateWindowTest::TearDown();
    SetFileDialogAnswerer(nullptr);
  }
  std::string Write(const char* Name, const std::string& Text) const {
    const std::string path = (dir_ / Name).string();
    std::ofstream(path, std::ios::binary) << Text;
    return path;
  }
  std::string Chosen;
  std::vector<std::string> Asked;
};

// A square 3 x 3 of four lines.
std::string Square() {
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  const double p[5][2] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};
  for (int i = 0; i < 4; ++i)
    text += "0\nLINE\n8\nA\n10\n" + std::to_string(p[i][0]) + "\n20\n" + std::to_string(p[i][1]) + "\n11\n" +
            std::to_string(p[i + 1][0]) + "\n21\n" + std::to_string(p[i + 1][1]) + "\n";
  return text + "0\nENDSEC\n0\nEOF\n";
}

TEST_F(PlateWindowDxf, ImportedDrawingBecomesTheTaskNamedAfterIt) {
  TForm_Main& w = *Window;
  ASSERT_NE(w.findChild<QAction*>(QStringLiteral("AI_File_Import_DXF")), nullptr);
  const std::string drawing = Write("plan.dxf", Square());
  Chosen = drawing;
  w.Model()->Update(0);
  TDSData* before = w.Model();
  const std::string name = w.GetFileName();

  // "&Storno" to the save question: no dialog, the task stays.
  Answer = mrCancel;
  w.AI_File_Import_DXFExecute();
  EXPECT_EQ(w.Model(), before);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Data byla změněna. Uložit [nepojmenovaný]?");
  EXPECT_TRUE(Asked.empty());

  // A drawing the reader refuses leaves the task and its name.
  Answer = mrNo;
  Chosen = Write("broken.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
  w.AI_File_Import_DXFExecute();
  EXPECT_EQ(w.Model(), before);
  EXPECT_EQ(w.GetFileName(), name);
  EXPECT_EQ(Asked, std::vector<std::string>{"DXF"});

  Chosen = drawing;
  w.AI_File_Import_DXFExecute();
  ASSERT_NE(w.Model(), before);
  EXPECT_EQ(w.Model()->Nodes->GetCount(), 4);
  EXPECT_EQ(w.Model()->Lines->GetCount(), 4);
  EXPECT_EQ(w.Model()->MacroElements->GetCount(), 1);
  EXPECT_EQ(w.GetFileName(), (dir_ / "plan.fds").string());
  EXPECT_EQ(w.ProcessorMode, 1);
  EXPECT_EQ(Messages.size(), 3u);  // the question before each import, nothing else

  // The first save asks for the name: a file "plan.fds" beside the drawing is not written over.
  Chosen.clear();
  w.SaveExecute();
  EXPECT_FALSE(fs::exists(dir_ / "plan.fds"));
}

TEST_F(PlateWindowDxf, ExportWritesTheTickedKindsAndStornoWritesNothing) {
  TForm_Main& w = *Window;
  const fs::path out = dir_ / "deska.dxf";
  Chosen = out.string();
  auto whenShown = [](std::function<void(TDlg_DXFExport&)> Action) {
    QTimer::singleShot(0, [Action] {
      auto* d = qobject_cast<TDlg_DXFExport*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      Action(*d);
    });
  };
  whenShown([](TDlg_DXFExport& d) { d.BB_Storno->click(); });
  w.AI_File_Export_DXFExecute();
  EXPECT_FALSE(fs::exists(out));

  whenShown([](TDlg_DXFExport& d) {
    EXPECT_TRUE(d.CB_SitKP->isChecked());  // every kind offered anew
    d.CB_SitKP->setChecked(false);
    d.BB_OK->click();
  });
  w.AI_File_Export_DXFExecute();
  ASSERT_TRUE(fs::exists(out));
  std::ifstream in(out, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("DS_STYCNIKY"), std::string::npos);
  EXPECT_NE(text.find("DS_MAKRO"), std::string::npos);
  EXPECT_EQ(text.find("DS_SIT"), std::string::npos);
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
}  // namespace velt::plate::test
