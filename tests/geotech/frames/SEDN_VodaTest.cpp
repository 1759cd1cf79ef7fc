// The groundwater drawing settings of the settlement-based programs and their page in the
// drawing-settings frame.
#include "FrameHost.h"
#include "SEDN_Voda.h"

#include "Dlg_Barvy.h"
#include "RCPshRad.h"
#include "WRStream.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace velt {
namespace {

using test::TFrameHost;

void WhenModal(std::function<void(QWidget*)> Act) {
  QTimer::singleShot(0, [Act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Act(modal);
  });
}

TEST(NastaveniSEDVoda, SchemesAndTheStreamOfVersion0) {
  TNastaveniSED_Voda s;
  EXPECT_EQ(s.KreslitKoty, (TDrawFlags{true, false}));
  EXPECT_EQ(s.KreslitHPV, (TDrawFlags{true, true}));
  EXPECT_EQ(s.KreslitNP, (TDrawFlags{true, true}));
  EXPECT_EQ(s.BarvaKoty, 0xFFFFFF);
  EXPECT_EQ(s.BarvaHPV, 0xFFFF00);
  EXPECT_EQ(s.BarvaNP, 0x000080);
  s.KreslitHPV = {false, false};
  s.Reset(2);
  EXPECT_EQ(s.BarvaKoty, 0x000000);
  EXPECT_EQ(s.BarvaHPV, 0x800000);  // navy (0x00BBGGRR)
  EXPECT_EQ(s.BarvaNP, 0x000080);
  EXPECT_EQ(s.KreslitHPV, (TDrawFlags{true, true}));

  s.KreslitKoty = {false, true};
  s.BarvaNP = 0x123456;
  TMemoryStream stream;
  s.SaveSettings(stream);
  // Version, three flag pairs of six bytes, three colours.
  EXPECT_EQ(stream.GetSize(), 4 + 3 * 6 + 3 * 4);
  stream.Seek(0, soBeginning);
  TNastaveniSED_Voda read;
  read.LoadSettings(stream);
  EXPECT_EQ(read.KreslitKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(read.BarvaNP, 0x123456);
  EXPECT_EQ(read.BarvaHPV, 0x800000);
}

class SEDVodaPage : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.SelectSettingsMode(12));
    layer = static_cast<TLayer_SED_Voda*>(host.Schema.Layers().AddLayer(TLayer_SED_Voda::StaticClass()));
    layer->Document = host.Document.get();
    host.Desktop.Add(layer->Settings.get());
    frame = static_cast<TSubForm_NastaveniKresby*>(host.Frame);
    page = frame->AddPage<TSubForm_NastaveniSED_Voda>(QString::fromUtf8("Voda"));
    page->Setup(layer, layer->Settings.get(), host.Document.get());
    host.Document->SetModified(false);
  }
  TFrameHost host;
  TLayer_SED_Voda* layer = nullptr;
  TSubForm_NastaveniKresby* frame = nullptr;
  TSubForm_NastaveniSED_Voda* page = nullptr;
};

TEST_F(SEDVodaPage, DefaultsShowCheckedAndTheSecondSchemeTurnsTheWaterNavy) {
  EXPECT_EQ(page->GB_KresleniHPV->title(), QString::fromUtf8("Kreslení HPV"));
  for (QCheckBox* box : {page->CB_KreslitKoty, page->CB_KreslitHPV, page->CB_KreslitNP}) {
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), "Kreslit");
  }
  frame->BB_StandardBarev_2->click();
  EXPECT_EQ(layer->Settings->BarvaHPV, 0x800000);
  EXPECT_EQ(layer->Settings->BarvaKoty, 0x000000);
  page->LoadControls();
  EXPECT_EQ(page->BB_BarvaHPV->property("Tag").toInt(), 0x800000);
  EXPECT_TRUE(host.Document->GetModified());
}

TEST_F(SEDVodaPage, UncheckingStoresAlwaysOnlyAndMarksTheDocument) {
  page->CB_KreslitHPV->click();
  EXPECT_EQ(layer->Settings->KreslitHPV, (TDrawFlags{false, true}));
  EXPECT_TRUE(host.Document->GetModified());
  // While the layer is active its WhenActive switch still draws the level.
  layer->SetActive(true);
  EXPECT_TRUE(layer->IsDrawn(layer->Settings->KreslitHPV));
  layer->SetActive(false);
  EXPECT_FALSE(layer->IsDrawn(layer->Settings->KreslitHPV));

  // Loading the controls changes nothing of the settings.
  host.Document->SetModified(false);
  page->LoadControls();
  EXPECT_FALSE(host.Document->GetModified());
  EXPECT_FALSE(page->CB_KreslitHPV->isChecked());
}

TEST_F(SEDVodaPage, TheColourDialogChangesOnOkOnly) {
  WhenModal([](QWidget* w) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &escape);
  });
  page->BB_BarvaNP->click();
  EXPECT_EQ(layer->Settings->BarvaNP, 0x000080);
  EXPECT_FALSE(host.Document->GetModified());

  WhenModal([](QWidget* w) { static_cast<TDlg_1_Barva*>(w)->RB_Barva[9]->click(); });
  page->BB_BarvaNP->click();
  EXPECT_EQ(layer->Settings->BarvaNP, TDlg_1_Barva::ButtonColour(9));
  EXPECT_EQ(page->BB_BarvaNP->property("Tag").toInt(), TDlg_1_Barva::ButtonColour(9));
  EXPECT_TRUE(host.Document->GetModified());
}

TEST_F(SEDVodaPage, ScreenshotOfThePage) {
  page->resize(320, 130);
  const QImage image = page->grab().toImage();
  EXPECT_FALSE(image.isNull());
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) image.save(QString(dir) + "/sedn_voda.png");
  EXPECT_EQ(page->GB_KresleniHPV->width(), page->width() - 8);
}

}  // namespace
}  // namespace velt
