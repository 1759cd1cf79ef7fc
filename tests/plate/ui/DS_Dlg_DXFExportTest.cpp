#include "DS_Dlg_DXFExport.h"

#include "PlateMessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace velt::plate {
namespace {

// Runs Action on the export dialog once it is shown modally.
void WhenShown(std::function<void(TDlg_DXFExport&)> Action) {
  QTimer::singleShot(0, [Action] {
    auto* d = qobject_cast<TDlg_DXFExport*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Action(*d);
  });
}

TEST(PlateDxfExportDialog, BoxesFollowTheBitsAndOkNeedsOneTicked) {
  MessageBoxes boxes;
  DxfExportContent content = kDxfAllContent;
  bool still_open = false;
  WhenShown([&](TDlg_DXFExport& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Export DXF"));
    for (QCheckBox* b : {d.CB_Stycniky, d.CB_Linie, d.CB_Makroprvky, d.CB_Otvory, d.CB_SitKP}) {
      EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
      b->setChecked(false);
    }
    d.BB_OK->click();
    still_open = d.isVisible();
    d.CB_Otvory->setChecked(true);
    d.CB_Linie->setChecked(true);
    d.BB_OK->click();
  });
  EXPECT_TRUE(ExecuteDxfExportDialog(content));
  EXPECT_TRUE(still_open);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Musíte zapnout alespoň jednu volbu!"});
  EXPECT_EQ(content, kDxfOpenings | kDxfLines);

  // Storno, even with nothing ticked, closes and keeps what was chosen before.
  content = kDxfNodes | kDxfMesh;
  WhenShown([](TDlg_DXFExport& d) {
    EXPECT_TRUE(d.CB_Stycniky->isChecked());
    EXPECT_TRUE(d.CB_SitKP->isChecked());
    EXPECT_FALSE(d.CB_Linie->isChecked());
    d.CB_Stycniky->setChecked(false);
    d.CB_SitKP->setChecked(false);
    d.BB_Storno->click();
  });
  EXPECT_FALSE(ExecuteDxfExportDialog(content));
  EXPECT_EQ(content, kDxfNodes | kDxfMesh);
  EXPECT_EQ(boxes.texts.size(), 1u);
}

}  // namespace
}  // namespace velt::plate
