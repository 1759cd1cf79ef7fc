// The finite-element main window made from its mode table: two panels with their buttons and
// menus, a mode of both panels pressed in each, every mode opening its empty frame under its
// caption, the stage toolbar and the caption of an unnamed document.

#include "BrenzoZ_Main.h"
#include "Brenzo_Base.h"
#include "KVDriver.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::brenzo;

struct Window {
  Window() {
    ProgramVariant = 1;
    SetModuleVersionInfo({"VELT", "Brenzo", "VELT Brenzo", "1.0.0.0"});
    SetCommandLineArgs({"Osmir"});
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  std::vector<QString> Buttons(QDockWidget* Dock) const {
    std::vector<QString> names;
    for (QToolButton* b : Dock->widget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
      names.push_back(b->text());
    return names;
  }
  std::unique_ptr<TForm_Main> Form;
};

TEST(BrenzoMainWindow, BothPanelsAndTheirMenusComeFromTheModeTable) {
  Window w;
  ASSERT_NE(w.Form->GetDocument(), nullptr);
  // The caption names the unnamed file (the launcher's test sees the program's title before it).
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << w.Form->windowTitle().toStdString();
  EXPECT_EQ(w.Form->TW_Topologie->objectName(), QStringLiteral("TW_Topologie"));
  EXPECT_EQ(w.Form->TW_MKP->objectName(), QStringLiteral("TW_MKP"));
  const std::vector<QString> topology = {"Desktop", "Zeminy", "Tuhá tělesa", "Rozhraní", "Přiřazení", "Uzly", "Linie",
                                         "Zahuš. uzlů", "Zahuš. linií", "Nosníky", "Kontakty", "Okr. podm.",
                                         "Gener. sítě"};
  const std::vector<QString> stages = {"Desktop", "Aktivace", "Přiřazení", "Kotvy", "Rozpěry", "Geovýztuhy", "Nosníky",
                                       "Kontakty", "Okr. podm.", "Přitížení", "Voda", "Výpočet", "Daridovuv"};
  EXPECT_EQ(w.Buttons(w.Form->TW_Topologie), topology);
  EXPECT_EQ(w.Buttons(w.Form->TW_MKP), stages);
  // Each panel has its menu; OK and Storno sit in the first panel, hidden outside dialog mode.
  auto* data = w.Form->menuBar()->findChild<QMenu*>(QStringLiteral("MI_Data"));
  auto* dataFaze = w.Form->menuBar()->findChild<QMenu*>(QStringLiteral("MI_DataFaze"));
  ASSERT_NE(data, nullptr);
  ASSERT_NE(dataFaze, nullptr);
  EXPECT_NE(data->findChild<QAction*>(QStringLiteral("MI_Data_VolneUzly")), nullptr);
  EXPECT_NE(dataFaze->findChild<QAction*>(QStringLiteral("MI_DataFaze_Kotvy")), nullptr);
  EXPECT_EQ(w.Form->BB_OK->parentWidget(), w.Form->TW_Topologie->widget());
  EXPECT_FALSE(w.Form->BB_OK->isVisible());
  // The stage toolbar holds the document's one stage, pressed.
  ASSERT_NE(w.Form->TP_Faze, nullptr);
  std::vector<QToolButton*> stageButtons;
  for (QToolButton* b : w.Form->TP_Faze->findChildren<QToolButton*>())
    if (b->text() == QStringLiteral("[1]")) stageButtons.push_back(b);
  ASSERT_EQ(stageButtons.size(), 1u);
  EXPECT_TRUE(stageButtons.front()->isChecked());
}

TEST(BrenzoMainWindow, EveryModeOpensItsEmptyFrameAndAModeOfBothPanelsIsPressedInEach) {
  Window w;
  // A new document opens in the interface mode.
  EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  for (std::int32_t mode : {kModeDesktop, kModeZeminy, kModeTuhaTelesa, kModeRozhrani, kModePrirazeni, kModeAktivace,
                            kModeKotvy, kModePritizeni, kModeVoda, kModeGenerace, kModeVypocet, kModeVolneUzly,
                            kModeVolneLinie, kModeZahusUzlu, kModeZahusLinii, kModeDediraPrvky, kModeOkrajPodm,
                            kModeDediraPrvkyFaze, kModeOkrajPodmFaze, kModeDaridovuv, kModeOblasti, kModeKontakty,
                            kModeKontaktyFaze, kModeRozpery, kModeGeoverizay}) {
    SCOPED_TRACE(mode);
    QPointer<QWidget> old = w.Form->CurrentFrame();
    w.Form->ModeButtons[mode]->click();
    EXPECT_EQ(w.Form->CurrentMode(), mode);
    ASSERT_NE(w.Form->CurrentFrame(), nullptr);
    EXPECT_TRUE(w.Form->CurrentFrame()->isVisible());
    EXPECT_EQ(w.Form->CurrentFrame()->windowTitle(), w.Form->ModeButtons[mode]->text());
    EXPECT_EQ(w.Form->TW_Edit->windowTitle(), QString::fromUtf8("Editace - ") + w.Form->ModeButtons[mode]->text());
    // The frame of the mode left is gone.
    EXPECT_TRUE(old.isNull());
  }
  // The desktop has a button in each panel: either one presses both.
  std::vector<QToolButton*> desktops;
  for (QDockWidget* dock : {w.Form->TW_Topologie, w.Form->TW_MKP})
    for (QToolButton* b : dock->widget()->findChildren<QToolButton*>())
      if (b->text() == QStringLiteral("Desktop")) desktops.push_back(b);
  ASSERT_EQ(desktops.size(), 2u);
  desktops[1]->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeDesktop);
  EXPECT_TRUE(desktops[0]->isChecked());
  EXPECT_TRUE(desktops[1]->isChecked());
  w.Form->ModeButtons[kModeKotvy]->click();
  EXPECT_FALSE(desktops[0]->isChecked());
  EXPECT_FALSE(desktops[1]->isChecked());
}

}  // namespace
