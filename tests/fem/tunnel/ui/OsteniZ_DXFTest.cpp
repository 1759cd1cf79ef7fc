// The DXF export dialog driven by clicks, and the export and import run under the progress window.
#include "OsteniZ_Dlg_DXFExport.h"

#include "DXFReader.h"
#include "KVMessage.h"
#include "QL_Units.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs Steps one after another on the modal dialog once it is shown.
void WhenShown(std::vector<std::function<void(TOsteni_Dlg_DXFExport&)>> Steps) {
  // The zero timer fires only when an event loop runs, so WhenShown must be called before the call
  // that opens the modal dialog and blocks. Steps is captured by copy because the parameter is
  // gone by the time the timer fires.
  QTimer::singleShot(0, [Steps] {
    auto* dialog = qobject_cast<TOsteni_Dlg_DXFExport*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (const auto& step : Steps) step(*dialog);
  });
}

// Answers each message box with OK, so no box waits for a click, and keeps its text in shown for
// the test to compare.
class DxfExportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      shown.push_back(R.text);
      return velt::mrOk;
    });
  }
  // The answerer holds this, so it is removed before the fixture is destroyed.
  void TearDown() override { velt::SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> shown;
};

TEST_F(DxfExportDialog, OkNeedsOneChoiceAndStornoKeepsTheOptions) {
  std::uint8_t options = kDxfExportStycniky;
  WhenShown({[](TOsteni_Dlg_DXFExport& d) {
               EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Export DXF"));
               EXPECT_TRUE(d.CB_Stycniky->isChecked());
               EXPECT_FALSE(d.CB_Linie->isChecked());
               // This clears the one box that was ticked, so the OK below meets an empty choice.
               d.CB_Stycniky->click();
               d.BB_OK->click();  // refused: nothing chosen
               EXPECT_TRUE(d.isVisible());
             },
             [](TOsteni_Dlg_DXFExport& d) {
               d.CB_Linie->click();
               d.BB_OK->click();
             }});
  // options goes in as the boxes' starting state and comes back as the accepted choice.
  EXPECT_TRUE(ExportDxfDialog(options));
  EXPECT_EQ(options, kDxfExportLinie);
  EXPECT_EQ(shown, std::vector<std::string>{"Musíte zapnout alespoň jednu volbu!"});

  WhenShown({[](TOsteni_Dlg_DXFExport& d) {
    d.CB_Stycniky->click();
    d.BB_Storno->click();
  }});
  // The click changed a box but not options, which still holds the choice of the first run.
  EXPECT_FALSE(ExportDxfDialog(options));
  EXPECT_EQ(options, kDxfExportLinie);
}

TEST_F(DxfExportDialog, ExportAndImportUnderTheProgressWindow) {
  // The variant, the stage class and the units are program-wide state, set before a document is
  // made and put back at the end for later tests.
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  velt::QLUnitsInit();
  {
    // The inner scope destroys doc and back before QLUnitsExit runs.
    TVozevBase doc;
    doc.XMin = -1;
    doc.XMax = 1;
    std::int32_t index = -1;
    doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{0.5, -1}), false);
    // The process id keeps the files of test runs going on at the same time apart.
    const std::string file =
        (fs::temp_directory_path() / ("osteni-shown-" + std::to_string(::getpid()) + ".dxf")).string();
    ExportDxfShown(file, doc, kDxfExportStycniky | kDxfExportLinie);
    // A null override cursor shows that each cursor set during the export was also restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    auto back = ImportDxfShown(file);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    fs::remove(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetVolneUzly()->GetCount(), 1);
    EXPECT_EQ(back->GetVolneUzly()->GetItem(back->GetVolneUzly()->GetBaseIndex())->Bod.Y, -1);
    // A save that fails raises, and the cursor is back all the same.
    EXPECT_ANY_THROW(ExportDxfShown((fs::temp_directory_path() / "no-such-folder" / "x.dxf").string(), doc, 3));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  velt::QLUnitsExit();
  ProgramVariant = 1;
  velt::fem::SetTunnelStageClass(nullptr);
}

}  // namespace
