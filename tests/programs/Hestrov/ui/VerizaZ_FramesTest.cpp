// The reinforced-slope input frames without the main window: the materials grid and its dialog,
// and the analysis-settings panel with its method and reduction factors.

#include "KVMessage.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RtlStreams.h"
#include "VerizaZ_Material.h"
#include "VerizaZ_Nastaveni.h"
#include "Veriza_Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt::veriza;

struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return velt::DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { velt::SetMessageBoxAnswerer(nullptr); }
};

TVerizaMaterial* Material(const std::string& Name, double Strength, std::int32_t Type = 0) {
  auto* m = new TVerizaMaterial;
  m->Nazev = Name;
  m->Pevnost = Strength;
  m->TypVyrobku = Type;
  return m;
}

struct MaterialsFrame {
  MaterialsFrame() {
    Doc = std::make_unique<TVerizaBase>();
    Frame = std::make_unique<TSubForm_VerizaMaterialy>();
    Frame->SetDocument(Doc.get());
  }
  TVerizaMaterialList& List() { return Doc->GetMaterialy(); }
  std::unique_ptr<TVerizaBase> Doc;
  std::unique_ptr<TSubForm_VerizaMaterialy> Frame;
  MessageLog Log;
};

TEST(ReinforcementMaterials, AddingKeepsTheDialogOpenAndRefusesAnEmptyName) {
  MaterialsFrame f;
  EXPECT_FALSE(f.Frame->BB_Editovat->isEnabled());
  EXPECT_FALSE(f.Frame->BB_Odstranit->isEnabled());
  bool visibleAdd = false, visibleOk = true;
  QString caption;
  f.Frame->ExecuteDialog = [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Material&>(D);
    caption = d.windowTitle();
    visibleAdd = !d.BB_Pridej->isHidden();
    visibleOk = !d.BB_OK->isHidden();
    d.ED_Nazev->setText(QString());
    EXPECT_FALSE(d.AddClick());
    EXPECT_EQ(f.List().GetCount(), 0);
    d.ED_Nazev->setText(QStringLiteral("Mříž A"));
    d.FE_Pevnost->SetValue(80);
    d.CB_Typ->setCurrentIndex(3);
    d.CB_Zivotnost->setCurrentIndex(1);
    EXPECT_TRUE(d.AddClick());
    EXPECT_TRUE(d.AddClick());
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(f.Frame->AddMaterial());
  EXPECT_EQ(caption, QString::fromUtf8("Nový materiál"));
  EXPECT_TRUE(visibleAdd);
  EXPECT_FALSE(visibleOk);
  ASSERT_EQ(f.List().GetCount(), 2);
  for (std::int32_t i = 0; i < 2; ++i) {
    const TVerizaMaterial& m = *f.List().GetItem(i);
    EXPECT_EQ(m.Nazev, "Mříž A");
    EXPECT_DOUBLE_EQ(m.Pevnost, 80);
    EXPECT_EQ(m.TypVyrobku, 3);
    EXPECT_EQ(m.Zivotnost, 1);
  }
  EXPECT_EQ(f.Frame->CG_Materialy->Rows().Count(), 2);
  EXPECT_EQ(f.Frame->CG_Materialy->Cells()->FocusedRow(), 1);
  EXPECT_TRUE(f.Frame->BB_Editovat->isEnabled());
  EXPECT_TRUE(f.Doc->GetModified());
}

// A new material starts without a name: the user may leave the name field for the others and come
// back as often as needed without a word; the one refusal of the empty name comes with "&Přidej",
// and the dialog stays open.
TEST(ReinforcementMaterials, AnEmptyNameIsRefusedOnceByTheAddNotByLeavingItsField) {
  MaterialsFrame f;
  std::size_t whileLeaving = 99;
  bool added = true, open = false;
  f.Frame->ExecuteDialog = [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Material&>(D);
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    d.ED_Nazev->setText(QString());
    for (int pass = 0; pass < 3; ++pass) {
      d.ED_Nazev->setFocus();
      QApplication::processEvents();
      QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
      QCoreApplication::sendEvent(d.ED_Nazev, &in);
      d.FE_Pevnost->setFocus(Qt::TabFocusReason);
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(d.ED_Nazev, &out);
      QApplication::processEvents();
    }
    whileLeaving = f.Log.Texts.size();
    d.BB_Pridej->click();
    QApplication::processEvents();
    added = f.List().GetCount() > 0;
    open = d.isVisible();
    d.hide();
    return int(QDialog::Rejected);
  };
  f.Frame->AddMaterial();
  EXPECT_EQ(whileLeaving, 0u) << (f.Log.Texts.empty() ? "" : f.Log.Texts.front());
  ASSERT_EQ(f.Log.Texts.size(), 1u);
  EXPECT_NE(f.Log.Texts[0].find("Název"), std::string::npos) << f.Log.Texts[0];
  EXPECT_FALSE(added);
  EXPECT_TRUE(open);
}

TEST(ReinforcementMaterials, EditingWritesBackOnlyAValidMaterial) {
  MaterialsFrame f;
  f.Doc->AddMaterial(Material("A", 40, 1));
  f.Doc->AddMaterial(Material("B", 60, 2));
  f.Frame->Fill();
  std::vector<bool> accepted;
  f.Frame->ExecuteDialog = [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Material&>(D);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Editace materiálu"));
    EXPECT_TRUE(d.BB_Pridej->isHidden());
    // The dialog shows the edited material.
    EXPECT_EQ(d.ED_Nazev->text(), QStringLiteral("B"));
    EXPECT_EQ(d.CB_Typ->currentIndex(), 2);
    d.ED_Nazev->setText(QString());
    d.accept();
    accepted.push_back(d.result() == QDialog::Accepted);
    d.FE_Pevnost->setText(QStringLiteral("1000.5"));
    d.ED_Nazev->setText(QStringLiteral("C"));
    d.accept();
    accepted.push_back(d.result() == QDialog::Accepted);
    d.FE_Pevnost->SetValue(75);
    d.accept();
    accepted.push_back(d.result() == QDialog::Accepted);
    return d.result();
  };
  EXPECT_TRUE(f.Frame->EditMaterial(1));
  EXPECT_EQ(accepted, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(f.List().GetItem(1)->Nazev, "C");
  EXPECT_DOUBLE_EQ(f.List().GetItem(1)->Pevnost, 75);
  EXPECT_EQ(f.List().GetItem(0)->Nazev, "A");
  // No row: nothing opens.
  EXPECT_FALSE(f.Frame->EditMaterial(2));
}

TEST(ReinforcementMaterials, DeletingAUsedMaterialLeavesItsReinforcementsWithout) {
  MaterialsFrame f;
  f.Doc->AddMaterial(Material("A", 40));
  f.Doc->AddMaterial(Material("B", 60));
  f.Doc->AddMaterial(Material("C", 70));
  TVerizaFaze& stage = *f.Doc->GetAktVerizaFaze();
  std::int32_t index = 0;
  auto* layer = new TQLVerizaa;
  layer->Start = {0, 1};
  layer->End = {5, 1};
  layer->Material = f.List().GetItem(1);
  layer->SnapToTerrain = false;
  stage.AddVerizaa(layer, index);
  ASSERT_GE(index, 0);
  f.Frame->Fill();
  f.Frame->CG_Materialy->Cells()->SetFocusedRow(1);

  f.Log.Answers = {velt::mrNo, velt::mrYes};
  f.Frame->DeleteMaterials();
  ASSERT_EQ(f.Log.Texts.size(), 1u);
  EXPECT_EQ(f.Log.Texts[0], "Chcete odstranit materiál: B");
  EXPECT_EQ(f.List().GetCount(), 3);
  EXPECT_EQ(stage.GetVerizay().GetVerizaa(index)->Material, f.List().GetItem(1));
  f.Frame->DeleteMaterials();
  ASSERT_EQ(f.List().GetCount(), 2);
  EXPECT_EQ(f.List().GetItem(1)->Nazev, "C");
  EXPECT_EQ(stage.GetVerizay().GetVerizaa(index)->Material, nullptr);
  EXPECT_EQ(f.Frame->CG_Materialy->Rows().Count(), 2);
}

TEST(ReinforcementMaterials, DeletingTheSelectedRowsAsksWithTheirNumber) {
  MaterialsFrame f;
  for (const char* n : {"A", "B", "C", "D"}) f.Doc->AddMaterial(Material(n, 10));
  f.Frame->Fill();
  TRows& rows = f.Frame->CG_Materialy->Rows();
  // Two neighbours selected: the second moves up into the first's row and is deleted as well.
  rows.SetLSelected(1, true);
  rows.SetLSelected(2, true);
  rows.SetLSelected(3, false);
  f.Log.Answers = {velt::mrYes};
  f.Frame->DeleteMaterials();
  ASSERT_EQ(f.Log.Texts.size(), 1u);
  EXPECT_EQ(f.Log.Texts[0], "Opravdu odstranit všechny vybrané materiály (aktuální počet: 2 z 4)");
  ASSERT_EQ(f.List().GetCount(), 2);
  EXPECT_EQ(f.List().GetItem(0)->Nazev, "A");
  EXPECT_EQ(f.List().GetItem(1)->Nazev, "D");
  EXPECT_EQ(rows.Count(), 2);
}

TEST(ReinforcementMaterials, AnUnsetFocusIsReportedAndDeletesNothing) {
  MaterialsFrame f;
  f.Frame->DeleteMaterials();
  ASSERT_EQ(f.Log.Texts.size(), 1u);
  EXPECT_EQ(f.Log.Texts[0],
            "Pozice pro zrušení materiálu v řádku není správně nastavena.\rKončím odstranění materiálu.");
}

TEST(ReinforcementMaterials, AStoredTypeOutOfRangeOpensNothing) {
  MaterialsFrame f;
  f.Doc->AddMaterial(Material("A", 10, 8));
  f.Frame->ExecuteDialog = [](QDialog&) { return int(QDialog::Accepted); };
  EXPECT_FALSE(f.Frame->EditMaterial(0));
}

struct SettingsFrame {
  SettingsFrame() {
    Doc = std::make_unique<TVerizaBase>();
    Frame = std::make_unique<TSubForm_VerizaNastaveni>();
  }
  TVerizaNastaveni& S() { return Doc->GetNastaveni(); }
  std::unique_ptr<TVerizaBase> Doc;
  std::unique_ptr<TSubForm_VerizaNastaveni> Frame;
};

// A look at the settings writes nothing: a job of the classical theory holding 1.25, 1.6 and the
// tangent switch in force (a new job's) shows 1.00, 1.00 and no tangent greyed and keeps its own,
// so its next save is the same bytes.
TEST(ReinforcedSlopeSettingsFrame, ALookKeepsTheValuesTheClassicalTheoryDoesNotUse) {
  SettingsFrame f;
  ASSERT_EQ(f.S().Metoda, TVerizaNastaveni::kClassical);
  f.S().GamaFi = 1.25, f.S().GamaC = 1.6, f.S().ReduceTangent = true;
  TMemoryStream before;
  WriteObject(before, &f.S(), 0);
  f.Frame->SetDocument(f.Doc.get());
  EXPECT_EQ(f.Frame->FE_GamaFi->text().trimmed(), QStringLiteral("1.00"));
  EXPECT_FALSE(f.Frame->CB_Tangenta->isChecked());
  EXPECT_FALSE(f.Doc->GetModified());
  TMemoryStream after;
  WriteObject(after, &f.S(), 0);
  const auto bytes = [](TMemoryStream& S) {
    return std::string(static_cast<const char*>(S.Memory()), static_cast<std::size_t>(S.GetSize()));
  };
  EXPECT_EQ(bytes(after), bytes(before));
}

TEST(ReinforcedSlopeSettingsFrame, ClassicalTheoryShowsUnitFactorsDisabledAndKeepsTheUsersValues) {
  SettingsFrame f;
  f.S().UserGamaFi = 1.3;
  f.S().UserGamaC = 1.7;
  f.S().UserReduceTangent = true;
  f.S().SetMethod(TVerizaNastaveni::kClassical);
  f.Frame->SetDocument(f.Doc.get());
  EXPECT_TRUE(f.Frame->RB_Klasicka->isChecked());
  EXPECT_EQ(f.Frame->FE_GamaFi->text().trimmed(), QStringLiteral("1.00"));
  EXPECT_EQ(f.Frame->FE_GamaC->text().trimmed(), QStringLiteral("1.00"));
  EXPECT_FALSE(f.Frame->CB_Tangenta->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(f.Frame->GB_Soucinitele), static_cast<QWidget*>(f.Frame->FE_GamaFi),
                     static_cast<QWidget*>(f.Frame->FE_GamaC), static_cast<QWidget*>(f.Frame->CB_Tangenta)})
    EXPECT_FALSE(w->isEnabled());
  for (QWidget* w : f.Frame->GroupControls) EXPECT_FALSE(w->isEnabled());
  EXPECT_FALSE(f.Doc->GetModified());

  f.Frame->RB_MezniStavy->setChecked(true);
  EXPECT_EQ(f.S().Metoda, TVerizaNastaveni::kLimitStates);
  EXPECT_EQ(f.Frame->FE_GamaFi->text().trimmed(), QStringLiteral("1.30"));
  EXPECT_EQ(f.Frame->FE_GamaC->text().trimmed(), QStringLiteral("1.70"));
  EXPECT_TRUE(f.Frame->CB_Tangenta->isChecked());
  EXPECT_TRUE(f.Frame->FE_GamaFi->isEnabled());
  EXPECT_DOUBLE_EQ(f.S().GamaFi, 1.3);
  EXPECT_TRUE(f.Doc->GetModified());

  // Edited values become the user's and those in force; back to the classical theory they stay.
  f.Frame->FE_GamaC->SetValue(2.0);
  f.Frame->CB_Tangenta->setChecked(false);
  EXPECT_DOUBLE_EQ(f.S().UserGamaC, 2.0);
  EXPECT_DOUBLE_EQ(f.S().GamaC, 2.0);
  EXPECT_FALSE(f.S().UserReduceTangent);
  f.Frame->RB_Klasicka->setChecked(true);
  EXPECT_DOUBLE_EQ(f.S().GamaC, 1.0);
  EXPECT_DOUBLE_EQ(f.S().UserGamaC, 2.0);
  EXPECT_EQ(f.Frame->FE_GamaC->text().trimmed(), QStringLiteral("1.00"));
  f.Frame->RB_MezniStavy->setChecked(true);
  EXPECT_EQ(f.Frame->FE_GamaC->text().trimmed(), QStringLiteral("2.00"));
  EXPECT_FALSE(f.Frame->CB_Tangenta->isChecked());
}

// Every check box of the frame shows its caption beside it, whole, in both methods.
TEST(ReinforcedSlopeSettingsFrame, TheCheckBoxShowsItsCaption) {
  SettingsFrame f;
  f.Frame->SetDocument(f.Doc.get());
  f.Frame->resize(900, 250);
  f.Frame->show();
  QApplication::processEvents();
  for (QRadioButton* method : {f.Frame->RB_Klasicka, f.Frame->RB_MezniStavy}) {
    method->setChecked(true);
    QApplication::processEvents();
    const QImage image = f.Frame->grab().toImage();
    if (const char* keep = std::getenv("VELT_TEST_PNG_DIR"))
      image.save(QDir(keep).filePath(method->objectName() + "_nastaveni.png"));
    const QRect box = f.Frame->CB_Tangenta->geometry().translated(f.Frame->CB_Tangenta->parentWidget()->mapTo(f.Frame.get(), QPoint()));
    // Ink to the right of the box, on its row: the caption.
    const QColor paper = image.pixelColor(box.right() + 4, box.top());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.right() + 2; x < std::min(image.width(), box.right() + 300); ++x)
        ink += image.pixelColor(x, y) != paper;
    EXPECT_GT(ink, 100) << method->objectName().toStdString();
  }
}

TEST(ReinforcedSlopeSettingsFrame, FactorsOutsideHalfToThreeAreRefused) {
  SettingsFrame f;
  f.S().SetMethod(TVerizaNastaveni::kLimitStates);
  f.Frame->SetDocument(f.Doc.get());
  const struct {
    const char* Text;
    bool Leaves;
  } cases[] = {{"0.49", false}, {"0.5", true}, {"3", true}, {"3.01", false}, {"", false}};
  for (const auto& c : cases) {
    f.Frame->FE_GamaFi->setText(QString::fromUtf8(c.Text));
    EXPECT_EQ(f.Frame->FE_GamaFi->PassesChecks(ecFormat | ecRange), c.Leaves) << c.Text;
  }
}

TEST(ReinforcedSlopeSettingsFrame, AStoredMethodOutsideTheTwoIsAnError) {
  SettingsFrame f;
  f.S().Metoda = 2;
  EXPECT_THROW(f.Frame->SetDocument(f.Doc.get()), std::exception);
}

}  // namespace
