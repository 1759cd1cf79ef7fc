// A macro-element's own material as the user enters it ("Číselně" in the macro-element dialog, the
// catalogue's own-material dialog), and the plate computed with it: the rectangle a = 4 m by
// b = 6 m, t = 0.2 m, simply supported on its four edges, under q = 10 kN/m².
//
// The user starts from the standard's default concrete (E 27 000, G 11 250 MPa, so
// ν = E / 2G - 1 = 0.2) and types Eb 30 000 MPa: the material keeps its ν, so G = E / 2(1 + ν).
// The centre deflection of the thin plate is Navier's double series,
//   w_K = 16 q / (π⁶ D) Σ_{m,n odd} (−1)^((m+n)/2−1) / (m n (m²/a² + n²/b²)²),  D = E t³ / 12(1 − ν²),
// summed here with ν = 0.2: about 0.949 mm (with ν = 1/3, which E 30 000 with the old G gives,
// 0.879 mm). The plate's elements also deform in shear, of stiffness S = κ G t (κ = 5/6): the same
// series of the thick plate adds
//   w_S = 16 q / (π⁴ S) Σ_{m,n odd} (−1)^((m+n)/2−1) / (m n (m²/a² + n²/b²)),
// 0.8 % here (b/t = 30). The margin is the mesh's: elements of 0.25 m (16 by 24) bring the
// discretisation error of w below 2 %, far inside the 7 % between the two ν.

#include "DS_Dlg_1Makroprvek.h"

#include "DS_Data.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "PlateAdminRecorder.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"
#include "QLZ_MaterialCatalogueDialogs.h"
#include "RCEdits.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace velt;
using namespace velt::plate;

constexpr double kA = 4, kB = 6, kT = 0.2, kQ = 10, kE = 30000;

// The centre deflection [mm] by the series above: the thin plate's, and with Shear the thick
// plate's.
double NavierCentre(double Nu, bool Shear = false) {
  const double e = kE * 1000, d = e * kT * kT * kT / (12 * (1 - Nu * Nu)), s = 5.0 / 6 * e / (2 * (1 + Nu)) * kT;
  double bending = 0, shear = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double k = m * m / (kA * kA) + n * n / (kB * kB);
      const double sign = ((m + n) / 2 - 1) % 2 == 0 ? 1.0 : -1.0;
      bending += sign / (m * n * k * k);
      shear += sign / (m * n * k);
    }
  const double pi = std::numbers::pi;
  return (16 * kQ / (std::pow(pi, 6) * d) * bending + (Shear ? 16 * kQ / (std::pow(pi, 4) * s) * shear : 0)) * 1000;
}

// Plays the user in the own-material dialog once it shows: Action on its edits, then OK.
void WhenOwnDialog(std::function<void(QDialog&)> Action) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, Action] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowTitle() != QString::fromUtf8("Vlastní materiál")) continue;
      timer->stop();
      timer->deleteLater();
      auto* dialog = static_cast<QDialog*>(w);
      Action(*dialog);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      if (dialog->isVisible()) dialog->reject();
      return;
    }
  });
  timer->start();
}

class OwnMaterialPlate : public PlateDialogTest {
 protected:
  void SetUp() override {
    PlateDialogTest::SetUp();
    InstallMaterialCatalogueDialogs();
  }
  void TearDown() override {
    materials::SetCatalogueDialogs(nullptr, nullptr);
    PlateDialogTest::TearDown();
  }

  // The rectangle on its four simply supported edges with one macro-element of Material, meshed
  // in quadrilaterals of 0.25 m, and one force case of q over it.
  TDSZatStav& Rectangle(const com::ComPtr<materials::IMaterialBase>& Material) {
    const TXYPt corners[] = {{0, 0}, {kA, 0}, {kA, kB}, {0, kB}};
    TDSStycnik* nodes[4];
    for (int k = 0; k < 4; ++k) {
      nodes[k] = new TDSStycnik(&model);
      nodes[k]->Number = k + 1;
      nodes[k]->Point = corners[k];
      model.Nodes->Add(nodes[k]);
    }
    auto* macro = new TDSMakroprvek(&model);
    macro->Number = 1;
    macro->Thickness = kT;
    macro->MeshSize = 0.25;
    macro->Material = Material;
    for (int k = 0; k < 4; ++k) {
      auto* line = new TDSLinie(&model);
      line->Number = k + 1;
      line->StartNode = nodes[k];
      line->EndNode = nodes[(k + 1) % 4];
      line->SupportW.SupportKind = 1;
      model.Lines->Add(line);
      macro->BoundaryLines->Add(line);
    }
    model.MacroElements->Add(macro);
    model.MeshType = 1;
    model.Update(1);
    auto* z = new TDSZatStav(&model);
    z->Number = 1;
    z->Code = 1;
    model.LoadCases->AddZatStav(z);
    auto* load = new TDSZatMakroprvku();
    load->Macro = macro;
    load->Values[0] = -kQ;
    z->MacroLoads->Add(load);
    auto* c = new TDSKombinace(&model);
    c->Number = 1;
    c->AddTerm(z, 1.0);
    model.Combinations->AddKombinace(c);
    model.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
    model.UseStirrups = false;
    return *z;
  }
};

TEST_F(OwnMaterialPlate, TheTypedModulusComputesWithThePoissonsRatioOfTheMaterialAndNavierAgrees) {
  model.MacroElementTemplate->Material.Reset();
  TDlg_DS_1Makroprvek d;
  d.Setup(kModeNew, -1);
  WhenOwnDialog([](QDialog& D) {
    QList<TFloatEdit*> edits = D.findChildren<TFloatEdit*>();
    ASSERT_GE(edits.size(), 3);
    edits[2]->setText(QString::number(kE));
  });
  d.BT_Ciselne->click();
  ASSERT_TRUE(d.WorkingCopy()->Material);
  com::ComPtr<materials::IMaterialBase> material = d.WorkingCopy()->Material;
  double e = 0, g = 0;
  material->GetModulus(&e);
  material->GetShearModulus(&g);
  EXPECT_DOUBLE_EQ(e, kE);
  EXPECT_NEAR(materials::PoissonRatio(e, g), 0.2, 1e-9) << "G = " << g;
  // The dialog shows the constants the plate computes with, ν among them.
  bool shown = false;
  for (QTreeWidget* list : d.findChildren<QTreeWidget*>())
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(1) == QString::fromUtf8("ν")) {
        EXPECT_EQ(list->topLevelItem(i)->text(3), QStringLiteral("0.200"));
        shown = true;
      }
  EXPECT_TRUE(shown);

  TDSZatStav& load = Rectangle(material);
  ASSERT_TRUE(model.GenerateMesh());
  ASSERT_TRUE(model.RunAnalysis()) << (texts.empty() ? "" : texts.back());
  std::int32_t centre = -1;
  for (std::size_t i = 0; i < model.MeshPoints.size(); ++i)
    if (std::hypot(model.MeshPoints[i].X - kA / 2, model.MeshPoints[i].Y - kB / 2) < 1e-9)
      centre = static_cast<std::int32_t>(i);
  ASSERT_GE(centre, 0);
  const double w = std::fabs(load.NodeDeformations.at(static_cast<std::size_t>(centre)).V[0]);
  EXPECT_NEAR(NavierCentre(0.2), 0.9491, 5e-4);  // the thin plate's series itself
  const double navier = NavierCentre(0.2, true);
  EXPECT_NEAR(w / navier, 1.0, 0.02) << w << " mm against " << navier << " mm";
}

}  // namespace
