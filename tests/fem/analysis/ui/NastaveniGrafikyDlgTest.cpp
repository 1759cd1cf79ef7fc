// The graphic output settings dialog: it edits a copy of the drawing settings, writes it back
// only on OK, maps the displacement quantities when deformations are counted from the first
// stage, and offers the groups that the current stage's contents need.
#include "BrenzoN_Vypocet.h"

#include "Brenzo_Base.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_NastaveniKresby.h"
#include "RCEditLimits.h"
#include "RCEdits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace {

void WhenModal(std::function<void(TBrenzo_Dlg_NastaveniVypocet&)> Act) {
  QTimer::singleShot(0, [Act] {
    auto* dlg = qobject_cast<TBrenzo_Dlg_NastaveniVypocet*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    Act(*dlg);
  });
}

TEST(NastaveniGrafikyDlg, FirstStageDeformationsMapTheDisplacementQuantities) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  settings.Velicina = 1;
  TBrenzo_Dlg_NastaveniVypocet dlg;
  dlg.Setup(settings, &doc, 0);
  EXPECT_EQ(dlg.CX_Velicina->currentData().toInt(), 1);
  dlg.CB_UvazDefOd1Faze->setChecked(true);
  EXPECT_EQ(dlg.Copy().Velicina, 3);
  EXPECT_EQ(dlg.CX_Velicina->currentData().toInt(), 3);
  dlg.CB_UvazDefOd1Faze->setChecked(false);
  EXPECT_EQ(dlg.Copy().Velicina, 1);
  EXPECT_EQ(dlg.CX_Velicina->currentData().toInt(), 1);
  // A quantity other than the displacements stays.
  dlg.CX_Velicina->setCurrentIndex(dlg.CX_Velicina->findData(7));
  dlg.CB_UvazDefOd1Faze->setChecked(true);
  EXPECT_EQ(dlg.Copy().Velicina, 7);
  EXPECT_EQ(settings.Velicina, 1);
}

TEST(NastaveniGrafikyDlg, DrawingFactorsAreBoundedAsPlainNumbers) {
  TBrenzo_Dlg_NastaveniVypocet dlg;
  // Factors and an offset on paper: no unit of the model, a plain number's bound of 10^6 over
  // each field's own range; the distortion in thousandths as the toolbar takes it, the offset
  // within a sheet's size either way.
  const struct {
    TFloatEdit* edit;
    double min, max;
  } cases[] = {{dlg.FE_ZkresleniPrubehu, 3, 300},
               {dlg.FE_NasobekZkresleni, 0.1, 1000},
               {dlg.FE_OdstupOdVrcholu, -1000, 1000}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(velt::EditLimit(c.edit), 1e6) << c.edit->objectName().toStdString();
    EXPECT_DOUBLE_EQ(c.edit->AttrRange()->Min(), c.min);
    EXPECT_DOUBLE_EQ(c.edit->AttrRange()->Max(), c.max);
    EXPECT_FALSE(c.edit->AttrRange()->AllowEmpty());
  }
}

TEST(NastaveniGrafikyDlg, StornoKeepsEverythingAndOkWritesBack) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  settings.NasobekZkresleni = 0.1;
  const auto change = [](TBrenzo_Dlg_NastaveniVypocet& D) {
    D.CB_KreslitHranySite->setChecked(!D.CB_KreslitHranySite->isChecked());
    D.CX_Plosne->setCurrentIndex(3);
    D.RB_PopisVelky->setChecked(true);
    D.RB_DefSit->setChecked(true);
    D.FE_NasobekZkresleni->setText("250");
    D.FE_NasobekZkresleni->OnChangedValue(D.FE_NasobekZkresleni);
    D.StandardClick();
    D.CX_Plosne->setCurrentIndex(3);
    D.RB_PopisVelky->setChecked(true);
    D.RB_DefSit->setChecked(true);
    D.FE_NasobekZkresleni->setText("250");
    D.FE_NasobekZkresleni->OnChangedValue(D.FE_NasobekZkresleni);
  };
  TBrenzoNastaveniKresby before;
  before.AssignSettings(settings);
  WhenModal([&](TBrenzo_Dlg_NastaveniVypocet& D) {
    EXPECT_EQ(D.FE_NasobekZkresleni->Value(), 100.0);  // 0.1 shown in thousandths
    change(D);
    D.BB_Storno->click();
  });
  EXPECT_FALSE(NastaveniGrafiky(settings, &doc, 0));
  EXPECT_TRUE(settings.SameSettings(before));
  EXPECT_EQ(settings.VelikostPopisu, before.VelikostPopisu);

  WhenModal([&](TBrenzo_Dlg_NastaveniVypocet& D) {
    change(D);
    D.BB_OK->click();
  });
  EXPECT_TRUE(NastaveniGrafiky(settings, &doc, 0));
  EXPECT_EQ(settings.Plosne, 3);
  EXPECT_EQ(settings.VelikostPopisu, TBrenzo_Dlg_NastaveniVypocet::kPopisVelky);
  EXPECT_EQ(settings.DeformovanaSit, 1);
  EXPECT_DOUBLE_EQ(settings.NasobekZkresleni, 0.25);
}

TEST(NastaveniGrafikyDlg, GroupsFollowTheStageContents) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  TBrenzo_Dlg_NastaveniVypocet dlg;
  dlg.Setup(settings, &doc, 0);
  for (QGroupBox* g : {dlg.GB_VnitrniSily, dlg.GB_KontaktniNapeti, dlg.GB_KresbaPrubehu, dlg.GB_Kotvy,
                       dlg.GB_Rozpery, dlg.GB_Geovyztuhy, dlg.GB_Reakce})
    EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
  EXPECT_TRUE(dlg.GB_DeviruKotlina->isEnabled());

  auto* prop = new TBrenzoKotva;
  prop->Druh = TBrenzoKotva::kRozpera;
  doc.GetCurrentStage()->Kotvy->Add(prop);
  dlg.Setup(settings, &doc, 1);
  EXPECT_TRUE(dlg.GB_Rozpery->isEnabled());
  EXPECT_TRUE(dlg.GB_KresbaPrubehu->isEnabled());
  EXPECT_FALSE(dlg.GB_Kotvy->isEnabled());
  EXPECT_FALSE(dlg.GB_VnitrniSily->isEnabled());
  // No settlement trough in the stability analysis.
  EXPECT_FALSE(dlg.GB_DeviruKotlina->isEnabled());
}

TEST(NastaveniGrafikyDlg, StandardTakesTheColoursForThePaper) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  settings.BarvaUzlySite = 0x123456;
  // Light node labels and white scale labels on the dark papers (black, navy, dark blue, blue in
  // 0x00BBGGRR), dark green and navy ones on any other paper.
  const struct {
    std::int32_t paper, nodes, scale;
  } cases[] = {{0x000000, 0x00FFFF, 0xFFFFFF}, {0x000080, 0x00FFFF, 0xFFFFFF}, {0xFF0000, 0x00FFFF, 0xFFFFFF},
               {0xFFFFFF, 0x008000, 0x800000}, {0xC0C0C0, 0x008000, 0x800000}};
  for (const auto& c : cases) {
    TBrenzo_Dlg_NastaveniVypocet dlg;
    dlg.PaperColour = c.paper;
    dlg.Setup(settings, &doc, 0);
    dlg.StandardClick();
    EXPECT_EQ(dlg.Copy().BarvaUzlySite, c.nodes) << c.paper;
    EXPECT_EQ(dlg.Copy().BarvaPopisStupnice, c.scale) << c.paper;
  }
}

TEST(NastaveniGrafikyDlg, UnknownTextSizeIsAnInternalError) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  settings.VelikostPopisu = 9;
  TBrenzo_Dlg_NastaveniVypocet dlg;
  EXPECT_ANY_THROW(dlg.Setup(settings, &doc, 0));
}

TEST(NastaveniGrafikyDlg, Picture) {
  TBrenzoBase doc;
  TBrenzoNastaveniKresby settings;
  TBrenzo_Dlg_NastaveniVypocet dlg;
  dlg.Setup(settings, &doc, 0);
  dlg.show();
  if (const char* dir = std::getenv("VELT_PICTURE_DIR")) dlg.grab().save(QString("%1/NastaveniGrafiky.png").arg(dir));
  EXPECT_GT(dlg.width(), 300);
}

}  // namespace
