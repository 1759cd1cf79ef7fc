// The reinforcement mode without the main window: the one-item dialog's start and material checks
// and its terrain rule, deleting with the flags kept, reinforcements over several stages, the
// strength columns, and a line drawn on the canvas.

#include "HestrovTestSupport.h"

#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VerizaN_Verizay.h"
#include "VerizaZ_Dlg_1Verizaa.h"
#include "VerizaZ_Verizay.h"
#include "WRStream.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

using namespace velt::veriza;
using hestrovtest::Pt;

struct Messages {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  Messages() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return velt::DefaultMessageResult(R.buttons);
      const int a = Answers.front();
      Answers.pop_front();
      return a;
    });
  }
  ~Messages() { velt::SetMessageBoxAnswerer(nullptr); }
};

// The homogeneous slope (toe at x 10, crest 10 m higher at x 20, rising to the right), one
// material, and the reinforcement panel on its current stage.
struct Panel {
  Panel() : Doc(hestrovtest::HomogeneousSlope()) {
    Doc->AddMaterial(hestrovtest::Material(55));
    Doc->GetMaterialy().GetItem(0)->Nazev = "Mříž";
    Frame = std::make_unique<TSubForm_Verizay>();
    Frame->SetDocument(Doc.get());
  }
  TVerizaFaze& Stage() { return *Doc->GetAktVerizaFaze(); }
  TQLVerizayList& List() { return Stage().GetVerizay(); }
  void Add(TQLVerizaa* V) {
    std::int32_t index = -1;
    Stage().AddVerizaa(V, index);
    Frame->Fill();
  }
  // Runs the dialog in Mode on Row and hands it to Use.
  bool Dialog(std::int32_t Mode, std::int32_t Row, const std::function<int(TVYZ_Dlg_1_Verizaa&)>& Use) {
    Frame->ExecuteDialog = [&](QDialog& D) { return Use(static_cast<TVYZ_Dlg_1_Verizaa&>(D)); };
    return Frame->RunDialog(Mode, Row);
  }
  std::unique_ptr<TVerizaBase> Doc;
  std::unique_ptr<TSubForm_Verizay> Frame;
  Messages Log;
};

void Enter(TVYZ_Dlg_1_Verizaa& D, double Z, double X, double Length) {
  D.CB_Chytat->setChecked(false);
  D.FE_Vyska->SetValue(Z);
  D.ApplySnapRule();
  D.FE_PocatekX->SetValue(X);
  D.FE_Delka->SetValue(Length);
  D.CB_Material->setCurrentIndex(1);
}

TEST(ReinforcementDialog, AStartWithinFiveCentimetresOfAnotherIsRefusedWithItsNumber) {
  Panel p;
  p.Add(hestrovtest::Layer(15, 30, 5, p.Doc->GetMaterialy().GetItem(0)));
  p.Dialog(1, 0, [&](TVYZ_Dlg_1_Verizaa& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nová výztuha"));
    EXPECT_FALSE(d.BB_Pridej->isHidden());
    EXPECT_TRUE(d.BB_OK->isHidden() && d.BB_OKPrev->isHidden() && d.BB_OKNext->isHidden());
    Enter(d, 5.04, 15.04, 10);
    EXPECT_FALSE(d.AddClick());
    Enter(d, 5.06, 15.04, 10);
    EXPECT_TRUE(d.AddClick());
    Enter(d, 4.96, 15.06, 10);
    EXPECT_TRUE(d.AddClick());
    // No material.
    Enter(d, 3, 13, 10);
    d.CB_Material->setCurrentIndex(0);
    EXPECT_FALSE(d.AddClick());
    return int(QDialog::Rejected);
  });
  ASSERT_EQ(p.Log.Texts.size(), 2u);
  EXPECT_EQ(p.Log.Texts[0], "Je zadán stejný počátek jako u výztuhy č. 1\rOpravte zadání!");
  EXPECT_EQ(p.Log.Texts[1], "Není zadán materiál výztuhy!\rOpravte zadání!");
  ASSERT_EQ(p.List().GetCount(), 3);
  // Sorted from the top; the end lies into the slope, to the right.
  EXPECT_DOUBLE_EQ(p.List().GetVerizaa(0)->Start.Y, 5.06);
  EXPECT_DOUBLE_EQ(p.List().GetVerizaa(0)->End.X, 25.04);
  EXPECT_DOUBLE_EQ(p.List().GetVerizaa(0)->End.Y, 5.06);
  EXPECT_EQ(velt::list_grid::RowCount(p.Frame->CG_Verizay), 3);
}

TEST(ReinforcementDialog, TheTerrainRuleFollowsTheHeight) {
  Panel p;
  // Snapped, with a start x off the terrain: the terrain at height 2 lies at x 12.
  TQLVerizaa source;
  source.Start = {13, 2};
  source.End = {20, 2};
  source.SnapToTerrain = true;
  TVYZ_Dlg_1_Verizaa d(nullptr, p.Frame.get());
  d.Setup(1, source, -1);
  EXPECT_TRUE(d.CB_Chytat->isChecked());
  EXPECT_TRUE(d.CB_Chytat->isEnabled());
  EXPECT_DOUBLE_EQ(d.FE_PocatekX->Value(), 12);
  EXPECT_FALSE(d.FE_PocatekX->isEnabled());
  // Below the terrain's lowest point nothing is met: the box goes off and the start x returns.
  d.FE_Vyska->SetValue(-1);
  d.ApplySnapRule();
  EXPECT_FALSE(d.CB_Chytat->isChecked());
  EXPECT_FALSE(d.CB_Chytat->isEnabled());
  EXPECT_DOUBLE_EQ(d.FE_PocatekX->Value(), 13);
  EXPECT_TRUE(d.FE_PocatekX->isEnabled());
  // At or above the crest the height is out of range.
  d.FE_Vyska->setText(QStringLiteral("10"));
  EXPECT_FALSE(d.FE_Vyska->PassesChecks(ecFormat | ecRange));
  d.FE_Vyska->setText(QStringLiteral("9.99"));
  EXPECT_TRUE(d.FE_Vyska->PassesChecks(ecFormat | ecRange));
  const struct {
    TFloatEdit* Edit;
    const char* Text;
    bool Leaves;
  } ranges[] = {{d.FE_Delka, "0.1", false},   {d.FE_Delka, "0.11", true},   {d.FE_Sirka, "0.09", false},
                {d.FE_Sirka, "1", true},      {d.FE_Vytrzeni, "0.59", false}, {d.FE_Vytrzeni, "1.01", false},
                {d.FE_PocatekX, "40.01", false}, {d.FE_PocatekX, "", false}};
  for (const auto& r : ranges) {
    r.Edit->setText(QString::fromUtf8(r.Text));
    EXPECT_EQ(r.Edit->PassesChecks(ecFormat | ecRange), r.Leaves) << r.Edit->objectName().toStdString() << " " << r.Text;
  }
}

// "Nová výztuha" of a stage without reinforcements opens with a length its field takes (a new
// reinforcement's own, start and end at one point, it does not): a length typed below its range
// and left with Tab is refused naming "Délka", and falls back to that length; leaving the height
// and the coefficient afterwards brings no further message.
TEST(ReinforcementDialog, ANewReinforcementOpensWithALengthItsFieldTakes) {
  Panel p;
  ASSERT_EQ(p.List().GetCount(), 0);
  p.Dialog(1, -1, [&](TVYZ_Dlg_1_Verizaa& d) {
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nová výztuha"));
    EXPECT_TRUE(d.FE_Delka->PassesChecks(ecFormat | ecRange)) << d.FE_Delka->text().toStdString();
    EXPECT_DOUBLE_EQ(d.FE_Delka->Value(), 1.0);
    const auto leave = [](TFloatEdit* From, QWidget* To, const char* Text) {
      From->setFocus();
      QApplication::processEvents();
      if (Text) From->setText(QString::fromUtf8(Text));
      To->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
    };
    leave(d.FE_Delka, d.FE_Sirka, "0.05");
    EXPECT_EQ(p.Log.Texts.size(), 1u);
    if (!p.Log.Texts.empty()) EXPECT_EQ(p.Log.Texts[0].rfind("Délka", 0), 0u) << p.Log.Texts[0];
    EXPECT_DOUBLE_EQ(d.FE_Delka->Value(), 1.0);
    leave(d.FE_Vyska, d.FE_Vytrzeni, nullptr);
    leave(d.FE_Vytrzeni, d.FE_Sirka, nullptr);
    EXPECT_EQ(p.Log.Texts.size(), 1u) << p.Log.Texts.back();
    return int(QDialog::Rejected);
  });
}

TEST(ReinforcementPanel, NoToADeletionRestoresTheFlagsExactly) {
  Panel p;
  p.Add(hestrovtest::Layer(15, 30, 5));
  p.Add(hestrovtest::Layer(13, 30, 3));
  p.Frame->FocusRow(1);
  ASSERT_TRUE(p.List().GetVerizaa(1)->HasFlag(c_VerizaaFocus));
  ASSERT_FALSE(p.List().GetVerizaa(0)->HasFlag(c_VerizaaFocus));
  const std::uint8_t before[2] = {p.List().GetVerizaa(0)->Flags, p.List().GetVerizaa(1)->Flags};
  std::uint8_t marked = 0;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    p.Log.Texts.push_back(R.text);
    marked = p.List().GetVerizaa(1)->Flags;
    return int(velt::mrNo);
  });
  p.Frame->BB_OdstranitClick();
  ASSERT_EQ(p.Log.Texts.size(), 1u);
  EXPECT_EQ(p.Log.Texts[0], "Chcete odstranit výztuhu č.: 2");
  EXPECT_TRUE(marked & (1u << c_VerizaaToDelete));
  EXPECT_EQ(p.List().GetVerizaa(0)->Flags, before[0]);
  EXPECT_EQ(p.List().GetVerizaa(1)->Flags, before[1]);

  // Both selected, answered No, then Yes: the event hears -1 once.
  std::vector<std::int32_t> deleted;
  p.Frame->OnVerizaaDeleted = [&](std::int32_t I) { deleted.push_back(I); };
  velt::list_grid::SetSelected(p.Frame->CG_Verizay, 0, true);
  velt::list_grid::SetSelected(p.Frame->CG_Verizay, 1, true);
  const std::uint8_t selected[2] = {p.List().GetVerizaa(0)->Flags, p.List().GetVerizaa(1)->Flags};
  p.Log.Texts.clear();
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    p.Log.Texts.push_back(R.text);
    return int(p.Log.Texts.size() == 1 ? velt::mrNo : velt::mrYes);
  });
  p.Frame->BB_OdstranitClick();
  EXPECT_EQ(p.Log.Texts[0], "Opravdu odstranit všechny vybrané výztuhy (aktuální počet: 2 z 2)");
  EXPECT_EQ(p.List().GetVerizaa(0)->Flags, selected[0]);
  EXPECT_EQ(p.List().GetVerizaa(1)->Flags, selected[1]);
  p.Frame->BB_OdstranitClick();
  EXPECT_EQ(p.List().GetCount(), 0);
  EXPECT_EQ(deleted, (std::vector<std::int32_t>{-1}));
  EXPECT_FALSE(p.Frame->BB_Editovat->isEnabled());
}

TEST(ReinforcementPanel, AddingInAStageWithLaterStagesAddsToAllAndTheLaterCopyKeepsItsGeometry) {
  Panel p;
  p.Doc->AddFaze();
  p.Doc->AddFaze();
  const auto& stages = p.Doc->GetFazeList();
  p.Doc->AktFaze = stages.GetFaze(stages.GetBaseIndex());
  p.Frame->Fill();
  std::vector<std::int32_t> added;
  p.Frame->OnVerizaaAdded = [&](std::int32_t Row) { added.push_back(Row); };
  p.Dialog(1, -1, [&](TVYZ_Dlg_1_Verizaa& d) {
    Enter(d, 4, 14, 8);
    EXPECT_TRUE(d.AddClick());
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(added, (std::vector<std::int32_t>{0}));
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const TQLVerizayList& list = p.Doc->GetVerizaFaze(s)->GetVerizay();
    ASSERT_EQ(list.GetCount(), 1) << s;
    EXPECT_DOUBLE_EQ(list.GetVerizaa(0)->End.X, 22);
  }
  // In the last stage the copy's height and length are locked.
  p.Doc->AktFaze = stages.GetFaze(stages.GetLastIndex());
  p.Frame->Fill();
  p.Dialog(2, 0, [&](TVYZ_Dlg_1_Verizaa& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Editace výztuhy"));
    EXPECT_FALSE(d.FE_Vyska->isEnabled());
    EXPECT_FALSE(d.FE_Delka->isEnabled());
    EXPECT_FALSE(d.BB_OKPrev->isEnabled());
    EXPECT_FALSE(d.BB_OKNext->isEnabled());
    return int(QDialog::Rejected);
  });
}

// The copy of a layer in a later stage stays a copy when the document is saved and opened again:
// its dialog keeps its height and length locked, and the entered layer's edit moves it.
TEST(ReinforcementPanel, AReopenedDocumentKeepsTheLaterCopiesLocked) {
  Panel p;
  p.Doc->AddFaze();
  p.Add(hestrovtest::Layer(14, 22, 4, p.Doc->GetMaterialy().GetItem(0)));
  TMemoryStream out;
  WriteObject(out, p.Doc.get(), 0);
  out.SetPosition(0);
  std::unique_ptr<TVerizaBase> reopened = velt::ReadObjectAs<TVerizaBase>(out, 0);
  ASSERT_TRUE(reopened);
  reopened->Loaded();
  p.Frame->SetDocument(reopened.get());
  p.Doc = std::move(reopened);
  const auto& stages = p.Doc->GetFazeList();
  p.Doc->AktFaze = stages.GetFaze(stages.GetLastIndex());
  p.Frame->Fill();
  p.Dialog(2, 0, [&](TVYZ_Dlg_1_Verizaa& d) {
    EXPECT_FALSE(d.FE_Vyska->isEnabled());
    EXPECT_FALSE(d.FE_Delka->isEnabled());
    return int(QDialog::Rejected);
  });
  // Lengthened in the first stage, the copy follows.
  p.Doc->AktFaze = stages.GetFaze(stages.GetBaseIndex());
  p.Frame->Fill();
  p.Dialog(2, 0, [&](TVYZ_Dlg_1_Verizaa& d) {
    EXPECT_TRUE(d.FE_Delka->isEnabled());
    d.FE_Delka->SetValue(10);
    d.BB_OK->click();
    return d.result();
  });
  EXPECT_DOUBLE_EQ(p.Doc->GetVerizaFaze(stages.GetLastIndex())->GetVerizay().GetVerizaa(0)->End.X, 24);
}

TEST(ReinforcementPanel, TheStrengthColumnsShowTheMaterialOrNothingEntered) {
  Panel p;
  p.Add(hestrovtest::Layer(15, 30, 5, p.Doc->GetMaterialy().GetItem(0)));
  p.Add(hestrovtest::Layer(13, 30, 3));
  EXPECT_EQ(p.Frame->CellText(0, 3), QStringLiteral("55.00"));
  EXPECT_EQ(p.Frame->CellText(0, 2), QStringLiteral("15.00"));
  EXPECT_EQ(p.Frame->CellText(1, 3), QString::fromUtf8("(nezadáno)"));
  EXPECT_EQ(p.Frame->CellText(1, 4), QString::fromUtf8("(nezadáno)"));
  // Deleting the used material leaves its reinforcement without it.
  p.Doc->DeleteMaterial(0);
  EXPECT_EQ(p.Frame->CellText(0, 3), QString::fromUtf8("(nezadáno)"));
  EXPECT_EQ(p.Frame->CellText(0, 4), QString::fromUtf8("(nezadáno)"));
}

TEST(ReinforcementLayer, ALineDrawnOnTheCanvasOpensTheDialogWithTheTrueHeights) {
  Panel p;
  velt::TGDESchema schema;
  auto* layer = static_cast<TLayer_Verizay*>(schema.Layers().AddLayer(TLayer_Verizay::StaticClass()));
  layer->SetDocument(p.Doc.get());
  layer->Frame = p.Frame.get();
  p.Frame->Layer = layer;
  velt::SetNasobitelVysky(2.0);
  std::int32_t mode = 0;
  double z = 0, x = 0, length = 0;
  p.Frame->ExecuteDialog = [&](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Verizaa&>(D);
    mode = d.Mode;
    z = d.FE_Vyska->Value();
    x = d.FE_PocatekX->Value();
    length = d.FE_Delka->Value();
    EXPECT_TRUE(d.BB_Pridej->isHidden());
    EXPECT_FALSE(d.BB_OK->isHidden());
    return int(QDialog::Rejected);
  };
  velt::TItemAddInfo info;
  info.Start.Pt = velt::TXYPt{16, 8};
  info.End.Pt = velt::TXYPt{25, 8};
  layer->ItemAdd(info);
  velt::SetNasobitelVysky(1.0);
  EXPECT_EQ(mode, 5);
  EXPECT_DOUBLE_EQ(z, 4);
  // Snapped by default: the terrain at height 4 lies at x 14.
  EXPECT_DOUBLE_EQ(x, 14);
  EXPECT_DOUBLE_EQ(length, 9);
  p.Frame->Layer = nullptr;
  layer->Frame = nullptr;
}

TEST(ReinforcementSettingsPage, WithoutTheLinesEveryOtherOptionIsOffAndDisabled) {
  Panel p;
  velt::TGDESchema schema;
  auto* layer = static_cast<TLayer_Verizay*>(schema.Layers().AddLayer(TLayer_Verizay::StaticClass()));
  layer->SetDocument(p.Doc.get());
  layer->Settings->KreslitSourKonce.Always = true;
  TSubForm_NastaveniVerizay page(layer);
  EXPECT_TRUE(page.Boxes[2]->isChecked());
  EXPECT_TRUE(page.Labels[5]->isHidden());
  page.Boxes[0]->setChecked(false);
  page.CheckBoxClick();
  EXPECT_FALSE(layer->Settings->KreslitKotvy.Always);
  EXPECT_FALSE(layer->Settings->KreslitSourKonce.Always);
  EXPECT_FALSE(layer->Settings->KotovatKotvy.Always);
  EXPECT_FALSE(page.Boxes[2]->isEnabled());
  EXPECT_TRUE(p.Doc->GetModified());
  // Screen and print defaults as the anchors', stored under the reinforcement's own class.
  TNastaveniVerizay s;
  EXPECT_EQ(s.BarvaZnackaKonceKotvy, 0x00FFFF);
  s.Reset(2);
  EXPECT_EQ(s.BarvaCislaKotvy, 0x0000FF);
  EXPECT_EQ(s.ClassName(), "TNastaveniVerizay");
}

}  // namespace
