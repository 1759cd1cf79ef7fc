// The one-soil dialog and the soil list panel driven headless: rows by parameter set, the
// finite-element panel, the checks, storing into the document and the panel's commands.
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Zeminy.h"

#include "Dlg_Barvy.h"
#include "KVMessage.h"
#include "QLZ_Dlg_Zatrideni.h"
#include "QLZ_Dlg_ZnackyZemin.h"
#include "QL_Base.h"
#include "QL_Units.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SoilsUiTestTexts.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "ReportUi.h"
#include "String_Common.h"
#include "WRStream.h"
#include "SoilsUiGallery.h"
#include "../../../support/CzechReportTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QTabWidget>
#include <QToolBar>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace sets = velt::zemina_sets;

// The smallest document the dialog and the panel can work with: a fixed program kind, a program
// variant that a test can change, and a log of the notifications it receives. The tests read the
// log and the soil lists afterwards to see what the dialog did.
class TSoilDoc : public TQLBase {
  VELT_CLASS(TSoilDoc)
  TSoilDoc() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 3; }
  std::int32_t GetProgramVariant() const override { return variant; }
  void FazeChanged(std::int32_t Index) override { changed.push_back(Index); }
  // Returned as it stands at the time of the call, so a test assigns it before opening the dialog
  // that should see it. With the finite-element set, 1 brings up the thermal expansion row and 0
  // keeps it hidden.
  std::int32_t variant = 0;
  // Indices in order of arrival. Nothing empties the log, so a test comparing the whole vector, as
  // with {1} after a single accept, also proves that no further notification came.
  std::vector<std::int32_t> changed;
};
VELT_DEFINE_CLASS(TSoilDoc, TQLBase)

class SoilDialog : public ::testing::Test {
 protected:
  // Units are set up before a test builds its dialogs, and message boxes are answered by the
  // fixture. A real box would wait for a user and stop the headless run.
  void SetUp() override {
    velt::QLUnitsInit();
    UseZatrideniTestTexts();
    // The lambda reads answer when a message arrives, not when it is installed, so a test can
    // change the reply between two commands. Message texts pile up in messages until a test clears
    // them.
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      messages.push_back(r.text);
      return answer;
    });
  }
  void TearDown() override {
    // The installed lambda holds this, so it is taken out before the fixture is destroyed; a later
    // message would otherwise reach a dead object.
    velt::SetMessageBoxAnswerer(nullptr);
    velt::QLUnitsExit();
  }

  // Index -1 asks the document to append, so soils end up numbered from 1 in the order of the
  // names. The variable is declared inside the loop because SetZemina takes a named index, and
  // each soil has to start from -1 again.
  void AddSoils(std::initializer_list<const char*> Names) {
    for (const char* n : Names) {
      auto* z = new TQLZemina();
      z->Nazev = n;
      std::int32_t index = -1;
      doc.SetZemina(index, z);
    }
  }

  // The panel bound to the document and a dialog it opened in Mode at Index.
  std::unique_ptr<TQL_Dlg_1_Zemina> Open(const ZeminaParamSet& Set, std::int32_t Mode, std::int32_t Index = 0,
                                         bool Rigid = false) {
    // Gives the panel its parameter set and document before the dialog is built on that panel. The
    // dialog is prepared but not shown or executed, so tests call its handlers directly. It keeps
    // working with the fixture's panel and document and must not outlive them.
    panel.Setup(Set, Rigid);
    panel.SetBase(&doc);
    IO_Zemina_Rec rec;
    TQLZeminaList& list = Rigid ? doc.GetTuhaTelesa() : doc.GetZeminy();
    // Edit mode fills the record from the soil at Index, counted from 1. In the other modes a null
    // soil yields the default values, and Index matters just to Prepare, as the place to insert
    // before.
    FillZeminaRec(rec, Mode == TQL_Dlg_1_Zemina::kEdit ? list.GetZemina(Index) : nullptr, doc, Rigid);
    auto dlg = std::make_unique<TQL_Dlg_1_Zemina>(&panel, Set);
    dlg->Prepare(Mode, rec, Index);
    return dlg;
  }

  // Soils are numbered from 1 in the list and from 0 in the returned vector, so Names()[0] is soil
  // 1.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= doc.GetZeminy().GetCount(); ++i) names.push_back(doc.GetZeminy().GetZemina(i)->Nazev);
    return names;
  }

  // Declared before the panel that is bound to it. Members are destroyed in reverse order, so the
  // document is still there while the panel goes away.
  TSoilDoc doc;
  TSubForm_Zeminy panel;
  std::vector<std::string> messages;
  // The button reported for the next message box. With mrOk, a test that sets nothing confirms
  // warnings, for example the one about a unit weight of 0.
  int answer = velt::mrOk;
};

// Asks whether the widget itself was hidden. isVisible would be false for the children of a dialog
// that has not been shown, which is how most tests here use it.
bool Shown(const QWidget* W) { return !W->isHidden(); }

// Arms a step for a modal dialog that is about to open, so it must be called before the command
// that opens it. The zero timer fires once that dialog's event loop runs, while the opening call
// is still blocked. The step has to close the dialog, or that call does not return.
template <class Dialog>
void OnModal(std::function<void(Dialog*)> Step) {
  // Step is captured by copy because OnModal has returned by the time the timer fires.
  QTimer::singleShot(0, [Step] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Step(dialog);
  });
}


// Selects an item by the number it carries, not by its position; a number that no item has leaves
// the box as it was.
void Choose(QComboBox* Box, std::int32_t Number, TQL_Dlg_1_Zemina& Dlg) {
  for (int i = 0; i < Box->count(); ++i)
    if (Box->itemData(i).toInt() == Number) Box->setCurrentIndex(i);
  // setCurrentIndex does not emit activated, the signal for a user's choice, so the handler that
  // rearranges the rows for the material model is called by hand.
  if (Box == Dlg.CX_MaterModel) Dlg.CX_MaterModelChange();
}

// Covers which rows the earth-pressure set brings up, their order, and the two choices that switch
// rows on and off: cohesion and the way uplift is computed.
TEST_F(SoilDialog, EarthPressureRowsAndPoissonFollowingCohesion) {
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kNew);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Nová zemina");
  for (QWidget* w : std::initializer_list<QWidget*>{dlg->TE_Nazev, dlg->FE_Fi, dlg->FE_c, dlg->FE_delta, dlg->FE_gama,
                                                    dlg->RB_Nesoudrzna, dlg->RB_Soudrzna, dlg->FE_ny, dlg->RB_Vztlak10,
                                                    dlg->FE_gama_sat, dlg->FE_Porovitost, dlg->FE_gama_sk,
                                                    dlg->GB_Vzorek, dlg->GB_Zatrideni, dlg->BB_Pridej})
    EXPECT_TRUE(Shown(w)) << w->metaObject()->className();
  for (QWidget* w : std::initializer_list<QWidget*>{dlg->FE_delta_a, dlg->FE_m, dlg->FE_sigma_c, dlg->FE_Edef,
                                                    dlg->FE_Eoed, dlg->FE_SoucNakypreni, dlg->RB_Hornina,
                                                    dlg->FE_PocatSklonProFoliaci, dlg->PN_Brenzo, dlg->CX_TypZeminy,
                                                    dlg->BB_OK, dlg->BB_OK_Dalsi})
    EXPECT_FALSE(Shown(w));
  // Rows run down the group in the order of the table.
  EXPECT_LT(dlg->TE_Nazev->y(), dlg->FE_Fi->y());
  EXPECT_LT(dlg->FE_gama->y(), dlg->FE_ny->y());
  EXPECT_LT(dlg->FE_ny->y(), dlg->FE_gama_sat->y());
  // A default soil is cohesionless with uplift 10: ν and the porosity rows are off.
  EXPECT_FALSE(dlg->FE_ny->isEnabled());
  EXPECT_TRUE(dlg->FE_gama_sat->isEnabled());
  EXPECT_FALSE(dlg->FE_Porovitost->isEnabled());
  // A click, unlike setChecked, also emits the button's clicked signal, so handlers run as they do
  // for a user.
  dlg->RB_Soudrzna->click();
  EXPECT_TRUE(dlg->FE_ny->isEnabled());
  // Uplift from porosity swaps the inputs: the saturated unit weight goes off and the specific
  // weight γs comes on.
  dlg->RB_VztlakPresne->click();
  EXPECT_FALSE(dlg->FE_gama_sat->isEnabled());
  EXPECT_TRUE(dlg->FE_gama_sk->isEnabled());
}

// Rock is described by its strength σc instead of friction and cohesion, so choosing it reverses
// which of these rows accept input.
TEST_F(SoilDialog, SpreadFootingRockDisablesFrictionAndCohesion) {
  auto dlg = Open(sets::SpreadFooting(), TQL_Dlg_1_Zemina::kNew);
  EXPECT_TRUE(Shown(dlg->RB_Hornina));
  EXPECT_TRUE(dlg->FE_Fi->isEnabled());
  EXPECT_FALSE(dlg->FE_sigma_c->isEnabled());
  dlg->RB_Hornina->click();
  EXPECT_FALSE(dlg->FE_Fi->isEnabled());
  EXPECT_FALSE(dlg->FE_c->isEnabled());
  EXPECT_TRUE(dlg->FE_sigma_c->isEnabled());
  EXPECT_FALSE(dlg->RowOf(dlg->FE_Fi).Caption->isEnabled());  // the row switches as one
}

TEST_F(SoilDialog, FiniteElementPanelShowsTheRowsOfTheModel) {
  auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
  EXPECT_TRUE(Shown(dlg->PN_Brenzo));
  EXPECT_TRUE(Shown(dlg->BB_ZmenaVzorku));
  EXPECT_TRUE(Shown(dlg->GB_Zatrideni));
  // The friction and unit weight edits also serve the ordinary sets. With the finite-element set
  // they sit inside the model panel, so the dialog holds one edit for each value and not a second
  // copy.
  EXPECT_EQ(dlg->FE_Fi->parentWidget(), dlg->PN_Brenzo);
  EXPECT_EQ(dlg->FE_gama->parentWidget(), dlg->PN_Brenzo);
  // The member Shown does not clash with the function of that name: the loop below calls Shown(e)
  // outside the struct's scope and reaches the vector through c.Shown.
  struct Case {
    std::int32_t Model;
    std::vector<TFloatEdit*> Shown, Hidden;
  };
  // The cases run in this order on one dialog, so they also check that rows go away again. Edef
  // appears with model 4 and must vanish with 1; friction appears with 1 and must vanish with 3.
  const std::vector<Case> cases = {
      {0, {dlg->FE_gama, dlg->FE_E_Pruznosti, dlg->FE_ny, dlg->FE_SoucBocnihoTlakuKo},
       {dlg->FE_Fi, dlg->FE_Edef, dlg->FE_UhelDilatance, dlg->FE_Alfat, dlg->FE_gama_sat}},
      {4, {dlg->FE_gama, dlg->FE_Edef, dlg->FE_E_Pruznosti, dlg->FE_ny}, {dlg->FE_Fi, dlg->FE_ObjemovyModulK}},
      {1, {dlg->FE_Fi, dlg->FE_c, dlg->FE_E_Pruznosti, dlg->FE_UhelDilatance},
       {dlg->FE_Edef, dlg->FE_ModifIndexStlac, dlg->FE_OCR_Brenzo}},
      {3, {dlg->FE_ObjemovyModulK, dlg->FE_ModifIndexBobtnani, dlg->FE_ModifIndexStlac, dlg->FE_PocatCisloPorovitosti,
           dlg->FE_SmerniceKritCary, dlg->FE_PredkonsolTlak, dlg->FE_OCR_Brenzo},
       {dlg->FE_E_Pruznosti, dlg->FE_Fi, dlg->FE_UhelDilatance}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model);
    Choose(dlg->CX_MaterModel, c.Model, *dlg);
    for (TFloatEdit* e : c.Shown) EXPECT_TRUE(Shown(e)) << dlg->RowOf(e).Caption->Caption().toStdString();
    for (TFloatEdit* e : c.Hidden) EXPECT_FALSE(Shown(e)) << dlg->RowOf(e).Caption->Caption().toStdString();
    // Rows from the set never appear on the hidden page, nor does the deviatoric plane.
    EXPECT_FALSE(Shown(dlg->PC_1));
    EXPECT_FALSE(Shown(dlg->CX_DeviatorovaRovina));
  }
}

// The lower limit of the preconsolidation pressure depends on the chosen procedure. Under the
// standard computation 1 is refused and 1.01 passes; after switching to the Ko procedure the same
// 1 passes, and OCR can be edited again.
TEST_F(SoilDialog, CamClayStandardComputationFixesOcrAndExcludesPcOne) {
  auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
  Choose(dlg->CX_MaterModel, 3, *dlg);
  dlg->RB_StandardniVypocet->click();
  EXPECT_EQ(dlg->FE_OCR_Brenzo->text().toStdString(), "1.00");
  EXPECT_FALSE(dlg->FE_OCR_Brenzo->isEnabled());
  dlg->FE_PredkonsolTlak->setText("1");
  EXPECT_FALSE(dlg->FE_PredkonsolTlak->CheckValid());
  dlg->FE_PredkonsolTlak->setText("1.01");
  EXPECT_TRUE(dlg->FE_PredkonsolTlak->CheckValid());
  dlg->RB_KoProcedura->click();
  EXPECT_TRUE(dlg->FE_OCR_Brenzo->isEnabled());
  dlg->FE_PredkonsolTlak->setText("1");
  EXPECT_TRUE(dlg->FE_PredkonsolTlak->CheckValid());
}

TEST_F(SoilDialog, ThermalExpansionOnlyInTheTunnelProgram) {
  for (std::int32_t variant : {0, 1}) {
    // Set before Open so that the new dialog is built under this variant. The row then has to stay
    // shown or hidden through the switches between the four models.
    doc.variant = variant;
    auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
    for (std::int32_t model : {0, 4, 1, 3}) {
      Choose(dlg->CX_MaterModel, model, *dlg);
      EXPECT_EQ(Shown(dlg->FE_Alfat), variant == 1) << model;
    }
  }
}

// Storing reads the edits whether or not their rows are on display. Dilatancy 7 and friction 33
// are typed under model 1, the model is switched to 0, and both numbers must still reach the soil.
TEST_F(SoilDialog, ValuesInRowsHiddenByAModelSwitchAreStored) {
  auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
  Choose(dlg->CX_MaterModel, 1, *dlg);
  dlg->FE_UhelDilatance->setText("7");
  dlg->FE_Fi->setText("33");
  Choose(dlg->CX_MaterModel, 0, *dlg);
  // Guards the premise: if the row were still on display, the rest would prove nothing about
  // hidden rows.
  ASSERT_FALSE(Shown(dlg->FE_UhelDilatance));
  dlg->BB_PridejClick();
  ASSERT_EQ(doc.GetZeminy().GetCount(), 1);
  const TQLZemina& z = *doc.GetZeminy().GetZemina(1);
  EXPECT_EQ(z.MaterModel, 0);
  EXPECT_DOUBLE_EQ(z.UhelDilatance, 7);
  EXPECT_DOUBLE_EQ(z.fi, 33);
}

// The cross-field checks, each from a fresh dialog: what is typed, whether the soil is taken,
// the message that refuses it and the edit that gets the focus.
TEST_F(SoilDialog, CrossFieldChecks) {
  // One line of the table. Edits are named by pointers to members because the table is built
  // before the dialogs exist; each pointer is applied to the fresh dialog of its case.
  struct Case {
    const char* Name;
    ZeminaParamSet Set;
    std::int32_t Model;  // -1: no finite-element panel
    std::vector<std::pair<TFloatEdit* TQL_Dlg_1_Zemina::*, const char*>> Typed;
    int Answer;
    bool Accepted;
    const char* Message;  // part of the message shown, "" for none
    // Null means the focus is not checked, as in the cases where the values are accepted.
    TFloatEdit* TQL_Dlg_1_Zemina::*Focus;
  };
  using D = TQL_Dlg_1_Zemina;
  // Cases come in pairs around a limit. Eur may fall short of Edef 30 by 0.0005 but not by 5;
  // dilatancy may equal friction 30 but not reach 30.01. The two cases with unit weight 0 have the
  // same input and differ just in the answer to the warning.
  const std::vector<Case> cases = {
      {"gama,sat 0 is not given", sets::EarthPressure(), -1, {{&D::FE_gama, "18"}, {&D::FE_gama_sat, "0"}}, velt::mrOk,
       true, "", nullptr},
      {"gama,sat below gama", sets::EarthPressure(), -1, {{&D::FE_gama, "18"}, {&D::FE_gama_sat, "17"}}, velt::mrOk,
       false, "musí být větší než objemová tíha", &D::FE_gama_sat},
      {"gama,sat equal to gama", sets::EarthPressure(), -1, {{&D::FE_gama, "18"}, {&D::FE_gama_sat, "18"}},
       velt::mrOk, true, "", nullptr},
      {"gama 0 confirmed", sets::EarthPressure(), -1, {{&D::FE_gama, "0"}, {&D::FE_gama_sat, "10"}}, velt::mrOk, true,
       "byla zadána 0", nullptr},
      {"gama 0 cancelled", sets::EarthPressure(), -1, {{&D::FE_gama, "0"}, {&D::FE_gama_sat, "10"}},
       velt::mrCancel, false, "byla zadána 0", &D::FE_gama},
      {"Eur within tolerance", sets::FiniteElements(), 4, {{&D::FE_Edef, "30"}, {&D::FE_E_Pruznosti, "29.9995"}},
       velt::mrOk, true, "", nullptr},
      {"Eur below Edef", sets::FiniteElements(), 4, {{&D::FE_Edef, "30"}, {&D::FE_E_Pruznosti, "25"}}, velt::mrOk,
       false, "modul Eur", &D::FE_E_Pruznosti},
      {"dilatancy equal to friction", sets::FiniteElements(), 1, {{&D::FE_Fi, "30"}, {&D::FE_UhelDilatance, "30"}},
       velt::mrOk, true, "", nullptr},
      {"dilatancy above friction", sets::FiniteElements(), 1, {{&D::FE_Fi, "30"}, {&D::FE_UhelDilatance, "30.01"}},
       velt::mrOk, false, "úhel dilatence", &D::FE_UhelDilatance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Messages from the previous case would spoil the count of exactly one below.
    messages.clear();
    answer = c.Answer;
    auto dlg = Open(c.Set, TQL_Dlg_1_Zemina::kNew);
    // The model is chosen before typing, so the values go into a dialog already arranged for that
    // model.
    if (c.Model >= 0) Choose(dlg->CX_MaterModel, c.Model, *dlg);
    for (auto [edit, text] : c.Typed) ((*dlg).*edit)->setText(text);
    EXPECT_EQ(dlg->CheckValues(), c.Accepted);
    if (*c.Message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find(c.Message), std::string::npos) << messages[0];
    } else {
      EXPECT_TRUE(messages.empty());
    }
    if (c.Focus) {
      // QWidget::focusWidget reports the child that last asked for focus even when the window is
      // not active, so this works on a dialog that was not shown.
      EXPECT_EQ(dlg->focusWidget(), (*dlg).*c.Focus);
    }
  }
  // γsat 0 is kept as entered: not given.
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kNew);
  dlg->FE_gama->setText("18");
  dlg->FE_gama_sat->setText("0");
  dlg->BB_PridejClick();
  EXPECT_DOUBLE_EQ(doc.GetZeminy().GetZemina(1)->gama_sat, 0);
  // With uplift from porosity γsat is not checked at all.
  dlg->RB_VztlakPresne->click();
  // The same 18 and 17 that the table above has refused with uplift 10.
  dlg->FE_gama->setText("18");
  dlg->FE_gama_sat->setText("17");
  messages.clear();
  EXPECT_TRUE(dlg->CheckValues());
  EXPECT_TRUE(messages.empty());
}

// A saturated unit weight entered as 0 is not given: the soil holds 0, the dialog shows 0 when the
// soil is opened again, and a higher unit weight is then taken (the soil's γsat follows it); the
// uplift stands for the unit weight, 20 - 10 under water.
TEST_F(SoilDialog, ASaturatedUnitWeightNotGivenStaysNotGivenWhenTheUnitWeightRises) {
  for (const ZeminaParamSet& set : {sets::EarthPressure(), sets::SlopeStability(), sets::Pile()}) {
    // The fixture is shared by the three sets, so the list is emptied to make the added soil
    // number 1 again.
    doc.GetZeminy().Clear();
    messages.clear();
    {
      // The inner scope destroys the adding dialog before Open sets up the panel again for
      // editing.
      auto dlg = Open(set, TQL_Dlg_1_Zemina::kNew);
      dlg->FE_gama->setText("18");
      dlg->FE_gama_sat->setText("0");
      dlg->BB_PridejClick();
    }
    ASSERT_EQ(doc.GetZeminy().GetCount(), 1);
    // The reference is kept across accept and read afterwards, so editing has to write into the
    // existing soil object and not replace it.
    const TQLZemina& soil = *doc.GetZeminy().GetZemina(1);
    EXPECT_EQ(soil.gama_sat, 0);
    auto dlg = Open(set, TQL_Dlg_1_Zemina::kEdit, 1);
    EXPECT_EQ(dlg->FE_gama_sat->text().toStdString(), "0.00");
    dlg->FE_gama->setText("20");
    dlg->accept();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The streamed part is evaluated just when the check fails, so messages[0] is not touched
    // while the vector is empty.
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(soil.gama, 20);
    EXPECT_EQ(soil.gama_sat, 0);
    // The getter falls back to the unit weight 20 when the stored value is 0; the member itself
    // stays 0, as the line before checks.
    EXPECT_EQ(soil.GetGamaSat(), 20);
    EXPECT_DOUBLE_EQ(soil.CalcGamaSu(), 10);
  }
}

TEST_F(SoilDialog, InsertingTwiceStacksTheNewSoilsBeforeTheFocusedOne) {
  AddSoils({"S1", "S2", "S3"});
  // The insertion point stays at 2 for both soils. N1 gives S1, N1, S2, S3; N2 then goes in front
  // of it and gives S1, N2, N1, S2, S3.
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kInsert, 2);
  EXPECT_EQ(dlg->BB_Pridej->text().toStdString(), "&Vsuň");
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Vsunutá zemina");
  dlg->TE_Nazev->setText("N1");
  dlg->BB_PridejClick();
  // After adding, the dialog offers a name for the next soil, numbered one above the count: four
  // soils now, so 5.
  EXPECT_EQ(dlg->TE_Nazev->text().toStdString(), "Zemina číslo: 5");
  EXPECT_DOUBLE_EQ(dlg->FE_gama_sat->Value(), 0);
  dlg->TE_Nazev->setText("N2");
  dlg->BB_PridejClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"S1", "N2", "N1", "S2", "S3"}));
  EXPECT_EQ(panel.CG_SeznamZemin->Rows().Count(), 5);
}

TEST_F(SoilDialog, AddingAppendsAndRefusesInvalidValues) {
  AddSoils({"S1"});
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kNew);
  dlg->FE_Fi->setText("95");  // above 80°
  dlg->BB_PridejClick();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 1);
  EXPECT_EQ(panel.CG_SeznamZemin->Rows().Count(), 1);
  dlg->FE_Fi->setText("35");
  // Cleared just before the successful add, so the flag checked at the end can come from that add
  // alone.
  doc.SetModified(false);
  dlg->BB_PridejClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"S1", "Zemina číslo: 2"}));
  EXPECT_EQ(panel.CG_SeznamZemin->Rows().Count(), 2);
  // Grid rows count from 0, so row 1 is soil 2, the one just appended.
  EXPECT_EQ(panel.CG_SeznamZemin->Cells()->FocusedRow(), 1);
  EXPECT_TRUE(doc.GetModified());
}

// Every soil the dialog adds, with each of its choices and each material model, in every
// program's set, and every rigid body, is one the list's reader takes back: the job a program
// saves with it opens again.
TEST_F(SoilDialog, EverySoilItAddsIsReadBackWithItsList) {
  using D = TQL_Dlg_1_Zemina;
  const ZeminaParamSet programSets[] = {
      sets::FiniteElements(), sets::Tunnel(),      sets::SlopeStability(), sets::ReinforcedSlope(),
      sets::EarthPressure(),  sets::GravityWall(), sets::SoilNailing(),    sets::SheetingCheck(),
      sets::SheetingDesign(), sets::Pile(),        sets::Micropile(),      sets::SpreadFooting(),
      sets::Settlement(),     sets::ExcavationSettlement(), sets::Terrain()};
  // The null entry stands for the dialog's default choices, with no button clicked.
  QRadioButton* D::*const choices[] = {nullptr, &D::RB_Hornina, &D::RB_Soudrzna, &D::RB_ZadavatEoed,
                                       &D::RB_VztlakPresne, &D::RB_UvazovatFoliaci};
  // Writes the list with the given set into memory and reads it back as a new list. Success means
  // that the reader raises no exception; the values are not compared here.
  const auto readBack = [](TQLZeminaList& List, const ZeminaParamSet& Set) {
    List.ParamSet = Set;
    TMemoryStream s;
    WriteObject(s, &List, 0);
    // Writing leaves the position at the end of the data, so reading has to start from the
    // beginning again.
    s.SetPosition(0);
    EXPECT_NO_THROW(velt::ReadObjectAs<TQLZeminaList>(s, 0));
  };
  for (const ZeminaParamSet& set : programSets) {
    // Entry 35 decides whether the set has material models. Sets without it run once per choice,
    // with model -1 meaning that none is selected.
    const bool fe = set.Has(35);
    // Each combination gets its own dialog and an emptied list: up to 6 × 6 × 2 = 72 for a set
    // with material models and up to 6 for the others.
    for (QRadioButton* D::*choice : choices) {
      for (int model : fe ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{-1}) {
        for (bool ko : fe ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
          SCOPED_TRACE(testing::Message() << "set byte 0 " << int(set.Bytes[0]) << " choice " << (choice != nullptr)
                                          << " model " << model << " ko " << ko);
          doc.GetZeminy().Clear();
          messages.clear();
          auto dlg = Open(set, TQL_Dlg_1_Zemina::kNew);
          if (model >= 0) Choose(dlg->CX_MaterModel, model, *dlg);
          if (choice) {
            QRadioButton* button = (*dlg).*choice;
            // The set does not offer this choice, so the combination is left out.
            if (button->isHidden()) continue;
            button->click();
          }
          // Foliation asks for its friction angle, which no default gives.
          if (dlg->RB_UvazovatFoliaci->isChecked()) dlg->FE_UhelVnitrTreniProFoliaci->setText("25");
          if (ko) {
            // The Ko procedure button is clicked just for model 3; the other models get the check
            // box alone.
            dlg->CB_KoProVypocetGeostatNapjatosti->click();
            if (model == 3) dlg->RB_KoProcedura->click();
          }
          dlg->BB_PridejClick();
          ASSERT_EQ(doc.GetZeminy().GetCount(), 1) << (messages.empty() ? "" : messages[0]);
          readBack(doc.GetZeminy(), set);
        }
      }
    }
  }
  auto dlg = Open(sets::RigidBodies(), TQL_Dlg_1_Zemina::kNew, 0, true);
  dlg->BB_PridejClick();
  ASSERT_EQ(doc.GetTuhaTelesa().GetCount(), 1);
  // A rigid body is created with friction angle 89, without anything being typed.
  EXPECT_EQ(doc.GetTuhaTelesa().GetZemina(1)->fi, 89);
  readBack(doc.GetTuhaTelesa(), sets::RigidBodies());
}

// A modulus no soil or rock has (1e90 MPa) is refused as the other out-of-range values are; a
// hard rock's 50 GPa is taken.
TEST_F(SoilDialog, AModulusBeyondEveryMaterialIsRefused) {
  // One soil is there beforehand, so a refusal shows as the count staying at 1 and an acceptance
  // as 2.
  AddSoils({"S1"});
  auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
  Choose(dlg->CX_MaterModel, 0, *dlg);
  dlg->FE_E_Pruznosti->setText("1e90");
  dlg->BB_PridejClick();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 1);
  dlg->FE_E_Pruznosti->setText("50000");
  dlg->BB_PridejClick();
  ASSERT_EQ(doc.GetZeminy().GetCount(), 2);
  EXPECT_DOUBLE_EQ(doc.GetZeminy().GetZemina(2)->E_Pruznosti, 50000);
}

// A body without stiffness makes the finite-element model singular and one without weight is no
// soil: 0 is refused for the modulus and the unit weight; the least positive value shown is taken.
TEST_F(SoilDialog, NoStiffnessAndNoWeightAreRefused) {
  AddSoils({"S1"});
  {
    auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
    Choose(dlg->CX_MaterModel, 0, *dlg);
    // The same dialog stays open through the refusals, so the valid value that follows also shows
    // that a refused add leaves it usable.
    for (const char* refused : {"0", "-1"}) {
      dlg->FE_E_Pruznosti->setText(refused);
      dlg->BB_PridejClick();
      EXPECT_EQ(doc.GetZeminy().GetCount(), 1) << refused;
    }
    dlg->FE_E_Pruznosti->setText("0.01");
    dlg->BB_PridejClick();
    ASSERT_EQ(doc.GetZeminy().GetCount(), 2);
  }
  // The count carries on from the finite-element part: 2 soils while the unit weight is refused, 3
  // once 0.01 is taken.
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kNew);
  for (const char* refused : {"0", "-1"}) {
    dlg->FE_gama->setText(refused);
    dlg->BB_PridejClick();
    EXPECT_EQ(doc.GetZeminy().GetCount(), 2) << refused;
  }
  dlg->FE_gama->setText("0.01");
  dlg->BB_PridejClick();
  ASSERT_EQ(doc.GetZeminy().GetCount(), 3);
  EXPECT_DOUBLE_EQ(doc.GetZeminy().GetZemina(3)->gama, 0.01);
}

// The geostatic stress of ground at rest needs a sideways pressure: a Ko of 0 or below is refused,
// the least one shown is taken.
TEST_F(SoilDialog, AnEarthPressureAtRestOfZeroIsRefused) {
  AddSoils({"S1"});
  auto dlg = Open(sets::FiniteElements(), TQL_Dlg_1_Zemina::kNew);
  Choose(dlg->CX_MaterModel, 0, *dlg);
  // Ticking the box puts Ko to use for the geostatic stress. The assertion that follows makes sure
  // the edit can be typed into, so the refusals below concern a value a user could enter.
  dlg->CB_KoProVypocetGeostatNapjatosti->click();
  ASSERT_TRUE(dlg->FE_SoucBocnihoTlakuKo->isEnabled());
  for (const char* refused : {"0", "-1"}) {
    dlg->FE_SoucBocnihoTlakuKo->setText(refused);
    dlg->BB_PridejClick();
    EXPECT_EQ(doc.GetZeminy().GetCount(), 1) << refused;
  }
  dlg->FE_SoucBocnihoTlakuKo->setText("0.001");
  dlg->BB_PridejClick();
  ASSERT_EQ(doc.GetZeminy().GetCount(), 2);
  EXPECT_TRUE(doc.GetZeminy().GetZemina(2)->KoProVypocetGeostatNapjatosti);
  EXPECT_DOUBLE_EQ(doc.GetZeminy().GetZemina(2)->SoucBocnihoTlakuKo, 0.001);
}

TEST_F(SoilDialog, StoredValuesAreRoundedAsShownAlsoFromHiddenRows) {
  AddSoils({"S1"});
  TQLZemina& z = *doc.GetZeminy().GetZemina(1);
  z.fi = 30.123456;
  z.delta_a = 15.6789;  // the earth-pressure set has no δa row
  z.gama_su = 4.5;
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kEdit, 1);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Editace zeminy");
  doc.SetModified(false);
  dlg->accept();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(z.fi, 30.12);
  EXPECT_DOUBLE_EQ(z.delta_a, 15.68);
  EXPECT_DOUBLE_EQ(z.gama_su, 4.5);
  EXPECT_TRUE(doc.GetModified());
  // One accept tells the document once, with the index 1.
  EXPECT_EQ(doc.changed, (std::vector<std::int32_t>{1}));
}

// Storno leaves the dialog as it was, whatever a field holds: a friction angle the field refuses,
// typed and left for Storno by a click, is not checked, and the soil keeps its own.
TEST_F(SoilDialog, StornoLeavesWhateverAFieldHolds) {
  AddSoils({"S1"});
  TQLZemina& z = *doc.GetZeminy().GetZemina(1);
  z.fi = 30;
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kEdit, 1);
  // This test sends real mouse and key events and depends on the focus moving between fields, so
  // the window has to be shown and active, unlike in the tests that call the handlers.
  dlg->show();
  dlg->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 60000));
  for (const char* typed : {"-5", "1E90"}) {
    SCOPED_TRACE(typed);
    QTest::mouseClick(dlg->FE_Fi, Qt::LeftButton);
    // Selecting the old text makes the typed characters replace it instead of being added to it.
    dlg->FE_Fi->selectAll();
    QTest::keyClicks(dlg->FE_Fi, QString::fromLatin1(typed));
    // The click also takes the focus out of the friction edit, the moment at which a check on
    // leaving the field would raise its message.
    QTest::mouseClick(dlg->BB_Storno, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(dlg->isHidden());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(z.fi, 30);
    messages.clear();
    // Storno has hidden the dialog, so it is shown and activated again for the next typed value.
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get(), 60000));
  }
}

// Covers stepping through the list while editing: each step stores the present soil, loads its
// neighbour, and is disabled at the ends of the list.
TEST_F(SoilDialog, OkPlusStoresTellsTheDocumentAndMoves) {
  AddSoils({"S1", "S2", "S3"});
  auto dlg = Open(sets::EarthPressure(), TQL_Dlg_1_Zemina::kEdit, 1);
  EXPECT_FALSE(dlg->BB_OK_Predch->isEnabled());
  EXPECT_TRUE(dlg->BB_OK_Dalsi->isEnabled());
  // The two "OK +" share their caption; the picture beside each tells the way it steps.
  const QImage back = dlg->BB_OK_Predch->icon().pixmap(16).toImage(),
               on = dlg->BB_OK_Dalsi->icon().pixmap(16).toImage();
  EXPECT_FALSE(back.isNull());
  EXPECT_FALSE(on.isNull());
  EXPECT_NE(back, on);
  dlg->TE_Nazev->setText("Jíl");
  doc.SetModified(false);
  // Stores the new name into soil 1 and moves on to soil 2, whose values then fill the edits.
  dlg->BB_OK_DalsiClick();
  EXPECT_EQ(Names()[0], "Jíl");
  EXPECT_TRUE(doc.GetModified());
  EXPECT_EQ(dlg->GetIndex(), 2);
  EXPECT_EQ(dlg->TE_Nazev->text().toStdString(), "S2");
  // A soil stepped over with nothing changed is no change of the document.
  doc.SetModified(false);
  dlg->BB_OK_DalsiClick();
  EXPECT_FALSE(doc.GetModified());
  EXPECT_EQ(dlg->GetIndex(), 3);
  EXPECT_FALSE(dlg->BB_OK_Dalsi->isEnabled());
  dlg->BB_OK_DalsiClick();  // no next soil: nothing happens
  EXPECT_EQ(dlg->GetIndex(), 3);
  dlg->BB_OK_PredchClick();
  EXPECT_EQ(dlg->GetIndex(), 2);
}

// Friction and cohesion of a rigid body are fixed, not taken from the stored soil: the body starts
// with 20 and 3, and after accept it holds 89 and 10000 while the typed unit weight 24 is kept.
TEST_F(SoilDialog, RigidBodiesKeepFrictionAndCohesionOfAWall) {
  auto* body = new TQLZemina();
  body->Nazev = "Zeď";
  body->fi = 20;
  body->c = 3;
  body->SetTuheTeleso(true);
  std::int32_t index = -1;
  doc.SetTuheTeleso(index, body);
  auto dlg = Open(sets::RigidBodies(), TQL_Dlg_1_Zemina::kEdit, 1, true);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Editace tuhého tělesa");
  EXPECT_EQ(dlg->RowOf(dlg->FE_gama).Caption->Caption().toStdString(), "Objemová tíha");
  dlg->FE_gama->SetValue(24);
  dlg->accept();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(body->gama, 24);
  EXPECT_DOUBLE_EQ(body->fi, 89);
  EXPECT_DOUBLE_EQ(body->c, 10000);
  EXPECT_TRUE(body->GetTuheTeleso());

  IO_Zemina_Rec rec;
  // A null soil with the rigid flag gives the defaults for a new body. One body exists already, so
  // the suggested name carries number 2.
  FillZeminaRec(rec, nullptr, doc, true);
  EXPECT_EQ(rec.Nazev, "Tuhé těleso číslo: 2");
  EXPECT_EQ(rec.Vzorek, "TUHE_TELESO");
  EXPECT_DOUBLE_EQ(rec.fi, 89);
}

TEST_F(SoilDialog, AModeOutsideTheThreeIsAnInternalError) {
  panel.Setup(sets::EarthPressure(), false);
  panel.SetBase(&doc);
  // Built by hand instead of through Open, so that Prepare is the one call from which the
  // exception is accepted.
  TQL_Dlg_1_Zemina dlg(&panel, sets::EarthPressure());
  IO_Zemina_Rec rec;
  FillZeminaRec(rec, nullptr, doc, false);
  EXPECT_ANY_THROW(dlg.Prepare(4, rec, 0));
}

TEST_F(SoilDialog, ClassificationWithoutApplyingFillsOnlyRangesPatternAndGrainSize) {
  // The country is a setting outside the fixture, so it is remembered here and put back after the
  // classification, before other tests run.
  const std::int32_t country = velt::GetAppCountry();
  velt::SetAppCountry(2852);
  auto dlg = Open(sets::ReinforcedSlope(), TQL_Dlg_1_Zemina::kNew);
  const std::string name = dlg->TE_Nazev->text().toStdString();
  // BB_OK closes the classification without applying its values; BB_OK_Prirad, used in the last
  // test, takes them over. The step is armed first because the next line blocks until the dialog
  // closes.
  OnModal<TDlg_Zatrideni>([](TDlg_Zatrideni* z) { z->BB_OK->click(); });
  dlg->BB_ZeminyClick();
  velt::SetAppCountry(country);
  EXPECT_EQ(dlg->TE_Nazev->text().toStdString(), name);
  EXPECT_EQ(dlg->FE_Fi->text().toStdString(), "30.00");  // the default soil's
  EXPECT_FALSE(dlg->RowOf(dlg->FE_Fi).Range->Caption().isEmpty());
  EXPECT_NE(dlg->GetVzorek(), "PISEK");
  EXPECT_EQ(dlg->CX_VelikostZrn_d50->currentIndex(), 0);  // a fine-grained class: "< 0.006"
}

TEST_F(SoilDialog, ClayAndPeatDisableTheOcrAndGrainTypes) {
  AddSoils({"Jíl"});
  // Type 1 switches off both the OCR and the grain lists when the dialog is prepared; type 0,
  // chosen below, brings the OCR list back.
  doc.GetZeminy().GetZemina(1)->TypZeminy = 1;
  auto dlg = Open(sets::SoilTypes(), TQL_Dlg_1_Zemina::kEdit, 1);
  EXPECT_TRUE(Shown(dlg->CX_TypZeminy));
  EXPECT_FALSE(dlg->CX_TypOCR->isEnabled());
  EXPECT_FALSE(dlg->CX_TypZrn->isEnabled());
  dlg->CX_TypZeminy->setCurrentIndex(0);
  // Called by hand because setting the index from code does not count as a user's choice.
  dlg->CX_TypZeminyChange();
  EXPECT_TRUE(dlg->CX_TypOCR->isEnabled());
  dlg->CX_TypOCR->setCurrentIndex(2);
  dlg->accept();
  EXPECT_EQ(doc.GetZeminy().GetZemina(1)->TypZeminy, 0);
  EXPECT_EQ(doc.GetZeminy().GetZemina(1)->TypOCR, 2);
}

// The same fixture under another name, for tests that work through the list panel and its
// commands.
class SoilPanel : public SoilDialog {};

TEST_F(SoilPanel, DeletingSelectedRowsAsksWithTheCountsAndKeepsTheOrder) {
  AddSoils({"S1", "S2", "S3", "S4", "S5"});
  panel.Setup(sets::EarthPressure(), false);
  panel.SetBase(&doc);
  // Rows count from 0, so rows 0 and 2 are S1 and S3. The selection has to survive the refused
  // deletion, since the second click deletes the same two rows without selecting them again.
  panel.CG_SeznamZemin->Rows().SetLSelected(0, true);
  panel.CG_SeznamZemin->Rows().SetLSelected(2, true);
  answer = velt::mrNo;
  panel.BB_OdstranitClick();
  EXPECT_EQ(doc.GetZeminy().GetCount(), 5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("(aktuální počet: 2 z 5)"), std::string::npos) << messages[0];
  answer = velt::mrYes;
  panel.BB_OdstranitClick();
  EXPECT_EQ(Names(), (std::vector<std::string>{"S2", "S4", "S5"}));
  EXPECT_EQ(panel.CG_SeznamZemin->Rows().Count(), 3);

  // Without a selection the focused soil is asked for by name; deleting the rest disables the
  // commands that need a soil.
  messages.clear();
  panel.CG_SeznamZemin->Cells()->SetFocusedRow(0);
  // Each pass asks about the focused soil and, with the answer still mrYes, deletes it. The first
  // question is about S2, the first of the three left, and after three passes the list is empty.
  for (int i = 0; i < 3; ++i) panel.BB_OdstranitClick();
  EXPECT_EQ(messages[0], "Opravdu odstranit zeminu: S2");
  EXPECT_EQ(doc.GetZeminy().GetCount(), 0);
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
  EXPECT_FALSE(panel.BB_Odstranit->isEnabled());
  EXPECT_TRUE(panel.BB_Pridat->isEnabled());
}

// γsu = max(γsat − 10, 0.001) with uplift 10, else (1 − n)(γs − 10), shown and not stored.
TEST_F(SoilPanel, InfoBoxShowsSubmergedWeightWithoutStoringIt) {
  AddSoils({"Porous", "Light"});
  TQLZemina& porous = *doc.GetZeminy().GetZemina(1);
  porous.SetVztlak10(false);
  porous.gama_sk = 26;
  // Gives (1 − 0.4) × (26 − 10) = 9.6, the text expected for this soil.
  porous.Porovitost = 0.4;
  TQLZemina& light = *doc.GetZeminy().GetZemina(2);
  light.gama_sat = 10.0005;
  panel.Setup(sets::EarthPressure(), false);
  panel.SetBase(&doc);
  panel.CG_SeznamZemin->Cells()->SetFocusedRow(0);
  // The info box is refreshed explicitly after each move of the focus, so the checks read values
  // computed for the row just chosen.
  panel.RefreshInfo();
  EXPECT_EQ(panel.LA_GamaSuValue->text().toStdString(), "9.60");
  panel.CG_SeznamZemin->Cells()->SetFocusedRow(1);
  panel.RefreshInfo();
  EXPECT_EQ(panel.LA_GamaSuValue->text().toStdString(), "0.00");  // 0.001 in two decimals, not 0.0005
  EXPECT_EQ(porous.gama_su, 0);
  EXPECT_EQ(light.gama_su, 0);
  EXPECT_TRUE(Shown(panel.LA_Fi));
  EXPECT_FALSE(Shown(panel.LA_Edef));

  // The panel stays bound to the same document; changing the set alone swaps the info rows.
  panel.Setup(sets::FiniteElements(), false);
  EXPECT_TRUE(Shown(panel.LA_Edef));
  EXPECT_TRUE(Shown(panel.LA_Ny));
  EXPECT_FALSE(Shown(panel.LA_Fi));
  EXPECT_FALSE(Shown(panel.LA_GamaSu));
}

// A finite-element soil's modulus row shows the modulus of its material model.
TEST_F(SoilPanel, FiniteElementInfoShowsTheModulusOfTheMaterialModel) {
  AddSoils({"Elastic", "Modified", "CamClay", "MohrCoulomb"});
  const struct {
    std::int32_t model;
    const char* caption;
    const char* value;
  } cases[] = {{0, "E :", "10.00"}, {4, "E\\_def\\- :", "25.00"}, {3, "K :", "40.00"}, {1, "E :", "10.00"}};
  for (int i = 0; i < 4; ++i) {
    TQLZemina& z = *doc.GetZeminy().GetZemina(i + 1);
    z.MaterModel = cases[i].model;
    // The three moduli differ and are the same for each soil, so the number displayed tells which
    // one the panel picked: 10 for models 0 and 1, 25 for 4, 40 for 3.
    z.E_Pruznosti = 10;
    z.Edef = 25;
    z.ObjemovyModulK = 40;
  }
  panel.Setup(sets::FiniteElements(), false);
  panel.SetBase(&doc);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].model);
    panel.CG_SeznamZemin->Cells()->SetFocusedRow(i);
    panel.RefreshInfo();
    EXPECT_EQ(panel.LA_Edef->Caption().toStdString(), cases[i].caption);
    EXPECT_EQ(panel.LA_EdefValue->text().toStdString(), cases[i].value);
  }
}

TEST_F(SoilPanel, PictureDoubleClickChangesTheColourAndTellsTheDocument) {
  AddSoils({"S1"});
  panel.Setup(sets::EarthPressure(), false);
  panel.SetBase(&doc);
  panel.CG_SeznamZemin->Cells()->SetFocusedRow(0);
  doc.SetModified(false);
  // Armed before the double click, which blocks while the colour dialog is open. Clicking button 3
  // both picks the colour and ends the dialog.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TDlg_1_Barva*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->RB_Barva[3]->click();
  });
  panel.IM_VzorekDblClick();
  EXPECT_EQ(doc.GetZeminy().GetZemina(1)->Barva, TDlg_1_Barva::ButtonColour(3));
  EXPECT_TRUE(doc.GetModified());
}

// The soil block printed to PDF reads as the user reads it.
TEST(SoilReportPdf, HeadingAndSoilNamesReachThePdf) {
  velt::QLUnitsInit();
  reporttest::InstallCzechTexts(
      {{&ZeminyTextBase, &ZeminyCzechTexts()}, {&StringCommonTextBase, &StringCommonCzechTexts()}});
  TQLZeminaList list;
  list.ParamSet = sets::EarthPressure();
  for (const char* name : {"Jílovitá hlína", "Písek hlinitý"}) {
    auto soil = std::make_unique<TQLZemina>();
    soil->Nazev = name;
    list.Add(std::move(soil));
  }
  auto doc = velt::report::CoVeltMemVystup::Create();
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* object = nullptr;
  // The report writer is reached through the list's COM-style interface, so the test takes the
  // same route as a caller that knows just IProvideVypis.
  ASSERT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
  ASSERT_EQ(static_cast<velt::report::IProvideVypis*>(object)->Write(doc.Get()), velt::com::S_OK);
  QTemporaryDir dir;
  const QString path = dir.filePath("zeminy.pdf");
  ASSERT_GE(velt::report::WriteReportPdf(*velt::report::BodyOf(doc.Get()), path, nullptr, "Zeminy"), 1);
  QProcess process;
  // Needs the pdftotext program on the path; the final "-" sends the extracted text to standard
  // output, where it is read back as UTF-8.
  process.start("pdftotext", {"-layout", path, "-"});
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Parametry zemin")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Jílovitá hlína")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Písek hlinitý")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Parametry zemin pro výpočet vztlaku")));
  reporttest::RemoveCzechTexts();
  velt::QLUnitsExit();
}

// A new user adds a soil: classifies it and takes the class's values, picks a pattern and a
// colour, adds it and closes. VELT_SCREENSHOT_DIR keeps a picture of the filled dialog.
TEST_F(SoilPanel, NewSoilClassifiedPatternedAndColoured) {
  const std::int32_t country = velt::GetAppCountry();
  velt::SetAppCountry(2852);
  UseSuiteGallery();
  panel.Setup(sets::EarthPressure(), false);
  panel.SetBase(&doc);
  panel.show();
  std::string shownName;
  // Runs inside the soil dialog's own event loop, and arms another step before each button that
  // opens a further dialog. The captures by reference stay valid because BB_PridatClick returns
  // after this step has finished.
  OnModal<TQL_Dlg_1_Zemina>([&](TQL_Dlg_1_Zemina* dlg) {
    OnModal<TDlg_Zatrideni>([](TDlg_Zatrideni* z) { z->BB_OK_Prirad->click(); });
    dlg->BB_Zeminy->click();
    OnModal<TQL_Dlg_1_Vzorek>([](TQL_Dlg_1_Vzorek* v) { v->Buttons[5]->click(); });
    dlg->BB_ZmenaVzorku->click();
    OnModal<TDlg_1_Barva>([](TDlg_1_Barva* b) { b->RB_Barva[4]->click(); });
    dlg->BB_Barva->click();
    // Read before adding, because adding replaces the name with the suggestion for the next soil.
    shownName = dlg->TE_Nazev->text().toStdString();
    if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR"))
      dlg->grab().save(QString(dir) + "/soil_dialog.png");
    dlg->BB_Pridej->click();
    // Adding leaves the dialog open; closing it lets the blocked BB_PridatClick return.
    dlg->BB_Storno->click();
  });
  panel.BB_PridatClick();
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) panel.grab().save(QString(dir) + "/soil_panel.png");
  velt::SetAppCountry(country);
  DropGallery();
  // Checked after the country and the gallery are put back, because a failed ASSERT leaves the
  // test at once and would skip that.
  ASSERT_EQ(doc.GetZeminy().GetCount(), 1) << (messages.empty() ? "" : messages[0]);
  const TQLZemina& z = *doc.GetZeminy().GetZemina(1);
  EXPECT_EQ(z.Nazev, shownName);
  EXPECT_NE(z.Nazev.find("F1"), std::string::npos) << z.Nazev;  // the class's name
  // Button 5 in the pattern dialog stands for entry 5 of the pattern names, as button 4 does for
  // colour 4 below.
  EXPECT_EQ(z.Vzorek, TQL_Dlg_1_Vzorek::PatternNames()[5]);
  EXPECT_EQ(z.Barva, TDlg_1_Barva::ButtonColour(4));
  EXPECT_TRUE(panel.BB_Editovat->isEnabled());
}

}  // namespace
