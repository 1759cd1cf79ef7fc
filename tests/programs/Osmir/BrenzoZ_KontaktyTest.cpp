// The contacts modes in the finite-element window: a contact picked on an edge and confirmed in
// its dialog, refused on an occupied edge before any dialog; the stage mode's buttons and
// columns; the stage dialog's parameters locked until their change is ticked; a topology edit
// handed to the stages as the hand-over question decides; a stored SawTooth contact kept; a
// refused stiffness; the deletion question's restored flags; the thin inactive contact; the
// drawing-settings pages.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_Aktivace.h"
#include "BrenzoN_Kontakty.h"
#include "BrenzoZ_Aktivace.h"
#include "BrenzoZ_Dlg_1Kontakt.h"
#include "BrenzoZ_Kontakty.h"
#include "BrenzoZ_LineChoice.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_NastaveniKresby.h"
#include "../DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using namespace brenzotest;
using velt::fem::TTransferChoice;
using velt::test::Named;
using velt::test::WhenShown;

// Number counts stages from 1, whatever index the stage list starts at: Number 1 gives the base
// index itself and Number 3 the base index plus 2.
TBrenzoFaze* Stage(TBrenzoBase& Doc, int Number) { return Doc.GetFaze(Doc.GetStages().GetBaseIndex() + Number - 1); }

// A contact on the one segment of the layer boundary at -4 (interface 1), with c set to C.
void AddBoundaryContact(TBrenzoBase& Doc, double C = 0) {
  IO_Linie_Rec placement;
  TKontaktRecord values;
  KontaktToRecord(placement, values, nullptr, &Doc);
  // The terrain sits at the base index, so base index plus 1 is the boundary at -4. The same index
  // goes in for both interface arguments because the contact starts and ends on that one boundary.
  const std::int32_t f = Doc.GetRozhrani()->GetBaseIndex() + 1;
  InitLineRecord(placement, TBrenzo_LinieBase::kUsecka, false, false, f, f, 1, 2, 0, TXYPt{0, 0}, 0, true,
                 TXYPt{0, 0}, TXYPt{0, 0});
  auto* contact = new TBrenzo_Kontakt(&Doc);
  RecordToKontakt(placement, values, *contact);
  // c is set on the finished contact, after the records were copied into it, so the record's own
  // value cannot replace C.
  contact->Soudrznost = C;
  Stage(Doc, 1)->AddKontakt(contact);
}

// The two-layer document with a contact on the boundary, meshed, in Stages stages.
std::unique_ptr<TBrenzoBase> ContactDocument() {
  // Each caller gets a new document, so a test may change contacts, stages or settings without
  // touching another test. The contact is added before meshing because the stage tests read it
  // from KontaktySit, the stage's list for the meshed contacts, and not from Kontakty.
  auto doc = LayeredDocument(1, false);
  AddBoundaryContact(*doc);
  // Collects the message texts raised while meshing, so that nothing waits for a user. It ends
  // with this function, and a test that expects messages of its own creates another one.
  Messages answers;
  EXPECT_TRUE(doc->GenerateMesh());
  doc->SetModified(false);
  return doc;
}

// Brings the window to the state a contacts test starts from. StageNumber 0 opens the contacts
// mode of the topology input, where Stages plays no part. Any other number builds the stages and
// opens the stage mode on that stage, counted from 1: (doc, 3, 1) gives three stages with the
// first one current.
struct KontaktyWindow : Window {
  // Topology input in the contacts mode, or stage input of stage Stage of Stages.
  KontaktyWindow(std::unique_ptr<TBrenzoBase> Document, int Stages = 1, int StageNumber = 0) {
    // The document belongs to the window from here on, so the tests reach it through Doc() and
    // must not use the pointer they moved in.
    Take(std::move(Document));
    Form->ReinitializeWorld();
    if (StageNumber == 0) {
      Form->ModeButtons[kModeKontakty]->click();
    } else {
      Form->TB_FazeBud->click();
      // The document already has one stage, so the loop starts at 1: Stages 3 clicks twice, and
      // Stages 1 does not click at all.
      for (int s = 1; s < Stages; ++s) Form->TB_Faze_Add->click();
      // Chosen explicitly after the stages were added, so the result does not depend on which
      // stage the adding left current.
      Doc()->SetCurrentStage(Stage(*Doc(), StageNumber));
      Form->ModeClick(kModeKontaktyFaze);
    }
    QApplication::processEvents();
  }
  // Null when the window shows some other frame, which is why tests check the panel before they
  // rely on it.
  TSubForm_Kontakty* Panel() const { return dynamic_cast<TSubForm_Kontakty*>(Form->CurrentFrame()); }
  TLayer_Kontakty* Layer() const { return Form->LayerKontakty; }
  // Row and Column count from 0. The tests read column 0 as the activity in the stage, column 1 as
  // the change of parameters in the stage and column 2 as the model's name.
  QString Cell(std::int32_t Row, std::int32_t Column) const {
    return velt::list_grid::CellValue(Panel()->Grid(), Row, Column).Text;
  }
};

// The cast is unchecked. Call it on a widget that the Named("TBrenzo_Dlg_1_Kontakt") condition has
// already accepted.
TBrenzo_Dlg_1_Kontakt* Dialog(QWidget* W) { return static_cast<TBrenzo_Dlg_1_Kontakt*>(W); }

TEST(BrenzoContacts, APickedEdgeIsConfirmedInTheDialogAndRefusedTheSecondTime) {
  KontaktyWindow w(LayeredDocument(1, false));
  ASSERT_NE(w.Panel(), nullptr);
  w.Panel()->TB_Add->click();
  EXPECT_EQ(w.Layer()->EditMode(), 1);
  EXPECT_EQ(w.Form->LayerHrany->GetPickMode(), 1);

  // The edges layer lists the terrain's segment, then the boundary's.
  QString caption, model;
  bool locked = false, topologyShown = false;
  double mu = 0, ks = 0, kn = 0;
  // The handler must be in place before the click that opens the dialog, because that click
  // returns after the dialog has closed. It copies what it sees into locals, presses OK itself,
  // and the checks follow once EdgeClick is back.
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
    caption = dialog->windowTitle();
    locked = !dialog->Linie->CX_Linie->isEnabled();
    topologyShown = dialog->PC_1->isTabVisible(dialog->PC_1->indexOf(dialog->TS_Topologie));
    model = dialog->FRA_Kontakt->CX_MaterModel->currentText();
    mu = dialog->FRA_Kontakt->FE_mu->Value();
    ks = dialog->FRA_Kontakt->FE_ks->Value();
    kn = dialog->FRA_Kontakt->FE_kn->Value();
    // The picture is written when the environment variable names a directory. No check depends on
    // it.
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kontakt_dialog.png"));
    dialog->BB_OK->click();
  });
  Messages answers;
  w.Layer()->EdgeClick(1);
  EXPECT_EQ(caption, QString::fromUtf8("Nový kontakt"));
  EXPECT_TRUE(locked);
  EXPECT_TRUE(topologyShown);
  EXPECT_EQ(model, QStringLiteral("Mohr-Coulomb"));
  // The tolerance is half a unit of the fifth decimal: tan 30° is 0.5773503, so an input that
  // shows 0.57735 passes.
  EXPECT_NEAR(mu, std::tan(M_PI / 6), 5e-6);  // 0.57735
  EXPECT_EQ(ks, 10000);
  EXPECT_EQ(kn, 10000);
  TBrenzo_KontaktList& contacts = *Stage(*w.Doc(), 1)->Kontakty;
  ASSERT_EQ(contacts.GetCount(), 1);
  // The contact is read through the list's base index, so the check holds wherever the list starts
  // counting.
  const TBrenzo_Kontakt* k = contacts.GetItem(contacts.GetBaseIndex());
  EXPECT_EQ(k->IndexRozhr1, w.Doc()->GetRozhrani()->GetBaseIndex() + 1);
  EXPECT_TRUE(k->Aktivni);
  EXPECT_EQ(k->GetStartPoint().Y, -4);
  EXPECT_EQ(w.Cell(0, 2), QStringLiteral("Mohr-Coulomb"));
  EXPECT_EQ(w.Cell(0, 3), QStringLiteral("ANO"));
  EXPECT_TRUE(answers.Texts.empty());

  // The same edge again: the stage's text, and no dialog.
  // A dialog that opens would be cancelled and noted; the guard ends with the test's checks.
  auto opened = std::make_shared<bool>(false), armed = std::make_shared<bool>(true);
  // Both flags are shared pointers captured by value because this watcher may outlive the test's
  // locals when no dialog ever opens. Clearing armed at the end makes the condition false, so a
  // dialog opened by a later test is not cancelled by this one.
  WhenShown([armed](QWidget* d) { return *armed && Named("TBrenzo_Dlg_1_Kontakt")(d); },
            [opened](QWidget* d) {
              *opened = true;
              Dialog(d)->BB_Storno->click();
            });
  w.Layer()->EdgeClick(1);
  // answers has been collecting since before the first click and was empty after it, so this one
  // text comes from the second click. The click on the terrain then brings the count to 2.
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Kontakt ve stejné poloze je již zadán!\rOpravte zadání!");
  EXPECT_FALSE(*opened);
  EXPECT_EQ(contacts.GetCount(), 1);
  EXPECT_EQ(w.Layer()->EditMode(), 1);
  // The terrain has soil on one side only.
  w.Layer()->EdgeClick(0);
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[1], "V této poloze kontakt nemůže být zadán!\rOpravte zadání!");
  EXPECT_FALSE(*opened);
  *armed = false;
  EXPECT_EQ(contacts.GetCount(), 1);
  // A second click on the same button leaves the add mode, and the edges layer stops offering its
  // edges for picking.
  w.Panel()->TB_Add->click();
  EXPECT_EQ(w.Form->LayerHrany->GetPickMode(), 0);
}

TEST(BrenzoContacts, ARefusedStiffnessKeepsTheDialogOpenAndNothingIsAdded) {
  KontaktyWindow w(LayeredDocument(1, false));
  Messages answers;
  // Starts at -1 so that a handler that never ran cannot pass for an empty list: the check below
  // needs a 0 that was read while the dialog was open.
  std::int32_t countWhileOpen = -1;
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
    dialog->Linie->CX_Linie->setCurrentIndex(1);  // the boundary, its one segment
    // 99 is just below the lowest accepted stiffness and 100 is that limit, so the same button is
    // refused first and then adds the contact.
    dialog->FRA_Kontakt->FE_ks->SetValue(99);
    dialog->BB_Pridej->click();
    countWhileOpen = Stage(*w.Doc(), 1)->Kontakty->GetCount();
    dialog->FRA_Kontakt->FE_ks->SetValue(100);
    dialog->BB_Pridej->click();
    // The add button leaves the dialog open, so it has to be closed here. Cancelling does not take
    // back the contact already added, as the count of 1 below shows.
    dialog->BB_Storno->click();
  });
  w.Panel()->BB_Pridat->click();
  EXPECT_EQ(countWhileOpen, 0);
  TBrenzo_KontaktList& contacts = *Stage(*w.Doc(), 1)->Kontakty;
  ASSERT_EQ(contacts.GetCount(), 1);
  EXPECT_EQ(contacts.GetItem(contacts.GetBaseIndex())->Ks, 100);
  // The next contact starts from the template the added one left.
  EXPECT_EQ(w.Doc()->VzorKontakt->Ks, 100);
}

TEST(BrenzoContacts, StageInputEditsOnlyAndLocksTheParametersUntilTheirChangeIsTicked) {
  // Two stages with the second one current, so the first stage can show that an edit in a later
  // stage does not reach back.
  KontaktyWindow w(ContactDocument(), 2, 2);
  TSubForm_Kontakty* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->RowCount(), 1);
  EXPECT_FALSE(panel->BB_Pridat->isEnabled());
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  EXPECT_FALSE(panel->TB_Add->isEnabled());
  EXPECT_FALSE(panel->TB_Del->isEnabled());
  EXPECT_TRUE(panel->BB_Editovat->isEnabled());
  EXPECT_TRUE(velt::list_grid::ColumnVisible(panel->Grid(), 0));
  EXPECT_EQ(w.Cell(0, 0), QStringLiteral("ANO"));
  EXPECT_EQ(w.Cell(0, 1), QStringLiteral("NE"));

  bool lockedBefore = false, openAfter = false, topologyHidden = false, standardHidden = false;
  // The dialog is driven through tick, change, clear, tick and change again. Clearing must bring
  // back 10000 from stage 1, and the last 500 is the value that OK stores.
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
    topologyHidden = !dialog->PC_1->isTabVisible(dialog->PC_1->indexOf(dialog->TS_Topologie));
    standardHidden = dialog->BB_Standard->isHidden();
    lockedBefore = !dialog->FRA_Kontakt->FE_ks->isEnabled() && !dialog->FRA_Kontakt->CX_MaterModel->isEnabled();
    dialog->CB_ZmenaParametru->click();
    openAfter = dialog->FRA_Kontakt->FE_ks->isEnabled();
    dialog->FRA_Kontakt->FE_ks->SetValue(500);
    // Cleared again, the stage's parameters come back from the stage before.
    dialog->CB_ZmenaParametru->click();
    EXPECT_EQ(dialog->FRA_Kontakt->FE_ks->Value(), 10000);
    dialog->CB_ZmenaParametru->click();
    dialog->FRA_Kontakt->FE_ks->SetValue(500);
    dialog->CB_Aktivita->click();  // left out of this stage's analysis
    dialog->BB_OK->click();
  });
  panel->BB_Editovat->click();
  EXPECT_TRUE(topologyHidden);
  EXPECT_TRUE(standardHidden);
  EXPECT_TRUE(lockedBefore);
  EXPECT_TRUE(openAfter);
  // The stages keep their own copies of the meshed contact in KontaktySit. Row 0 of the grid is
  // item 0 there, and comparing both stages shows that the new stiffness, the change mark and the
  // activity went into stage 2 alone.
  const TBrenzo_Kontakt* second = Stage(*w.Doc(), 2)->KontaktySit->GetItem(0);
  const TBrenzo_Kontakt* first = Stage(*w.Doc(), 1)->KontaktySit->GetItem(0);
  EXPECT_EQ(second->Ks, 500);
  EXPECT_TRUE(second->Zmena);
  EXPECT_FALSE(second->Aktivni);
  EXPECT_EQ(first->Ks, 10000);
  EXPECT_TRUE(first->Aktivni);
  EXPECT_EQ(w.Cell(0, 0), QStringLiteral("NE"));
  EXPECT_EQ(w.Cell(0, 1), QStringLiteral("ANO"));
}

TEST(BrenzoContacts, TheSelectedStageEditLeavesContactsOutWithoutChangingTheirParameters) {
  KontaktyWindow w(ContactDocument(), 2, 1);
  TSubForm_Kontakty* panel = w.Panel();
  // The button for editing the selection is enabled by a selected row, so the row is selected
  // before the button is checked and clicked.
  velt::list_grid::SetSelected(panel->Grid(), 0, true);
  ASSERT_TRUE(panel->BB_EditovatVybr->isEnabled());
  QString caption, activity;
  bool changeBox = false;
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
    caption = dialog->windowTitle();
    activity = dialog->CB_Aktivita->text();
    changeBox = !dialog->CB_ZmenitParametry->isHidden() && !dialog->CB_ZmenitParametry->isChecked() &&
                !dialog->FRA_Kontakt->FE_ks->isEnabled();
    // SetValue works on a disabled input as well, so the dialog really holds 700 when OK is
    // pressed. The 10000 expected below proves that the cleared box decides, not the input's
    // content.
    dialog->FRA_Kontakt->FE_ks->SetValue(700);  // not taken: the parameters' change stays cleared
    dialog->CB_Aktivita->click();
    dialog->BB_OK->click();
  });
  panel->BB_EditovatVybr->click();
  EXPECT_EQ(caption, QString::fromUtf8("Editace vybraných kontaktů"));
  EXPECT_EQ(activity, QString::fromUtf8("Vybrané kontakty uvažovat do výpočtu"));
  EXPECT_TRUE(changeBox);
  for (int s : {1, 2}) {
    SCOPED_TRACE(s);
    const TBrenzo_Kontakt* k = Stage(*w.Doc(), s)->KontaktySit->GetItem(0);
    EXPECT_FALSE(k->Aktivni);  // the later stage had the same activity: it follows
    EXPECT_EQ(k->Ks, 10000);
    EXPECT_FALSE(k->Zmena);
  }
}

TEST(BrenzoContacts, ATopologyEditReachesTheStagesAsTheHandOverQuestionDecides) {
  for (TTransferChoice answer : {TTransferChoice::Unchanged, TTransferChoice::All}) {
    SCOPED_TRACE(static_cast<int>(answer));
    auto doc = ContactDocument();
    // Three stages: the first is edited, the second has its own change, and the third has none and
    // shows what is passed along from the second.
    KontaktyWindow w(std::move(doc), 3, 1);
    // Stage 2 changed the contact's c itself.
    TBrenzo_Kontakt* own = Stage(*w.Doc(), 2)->KontaktySit->GetItem(0);
    own->Soudrznost = 5;
    own->Zmena = true;
    // Passes the change on to the later stages: stage 3 has to hold 5 before the topology edit, or
    // the Unchanged answer could not leave 5 in it.
    Stage(*w.Doc(), 2)->KontaktSitChanged(0, false);
    w.Form->TB_Topologie->click();
    w.Form->ModeButtons[kModeKontakty]->click();
    QApplication::processEvents();
    int asked = 0;
    bool dropNote = false;
    // Replaces the question with a function that counts the calls and returns the answer under
    // test. It refers to locals of this loop pass, so it is removed at the end of the pass, before
    // they go out of scope.
    SetHandOverQuestion([&](bool MarkDrop) {
      ++asked;
      dropNote = MarkDrop;
      return answer;
    });
    WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
      TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
      // A fresh contact has its reductions entered, which disables c. The click clears that box so
      // that c can be typed as a user would.
      dialog->FRA_Kontakt->CB_ZadatParametryRedukci->click();  // c and μ of their own
      dialog->FRA_Kontakt->FE_c->SetValue(20);
      dialog->BB_OK->click();
    });
    w.Panel()->BB_Editovat->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dropNote);
    // Stage 1 gets 20 in either pass. With Unchanged, stages 2 and 3 keep 5 and stage 2 keeps its
    // change mark; with All, both take 20 and the mark is cleared, since stage 2 no longer differs
    // by a change of its own.
    const double c2 = answer == TTransferChoice::All ? 20 : 5;
    EXPECT_EQ(Stage(*w.Doc(), 1)->Kontakty->GetItem(0)->Soudrznost, 20);
    EXPECT_EQ(Stage(*w.Doc(), 1)->KontaktySit->GetItem(0)->Soudrznost, 20);
    EXPECT_EQ(Stage(*w.Doc(), 2)->KontaktySit->GetItem(0)->Soudrznost, c2);
    EXPECT_EQ(Stage(*w.Doc(), 3)->KontaktySit->GetItem(0)->Soudrznost, c2);
    EXPECT_EQ(Stage(*w.Doc(), 2)->KontaktySit->GetItem(0)->Zmena, answer != TTransferChoice::All);
    SetHandOverQuestion(nullptr);
  }
}

TEST(BrenzoContacts, AnotherLineDropsTheMeshAndAsksNoHandOverQuestion) {
  // Three layers: the terrain, boundaries at -4 and -8; the contact on the first boundary.
  auto doc = LayeredDocument(1, false);
  std::int32_t index = -1;
  auto* soil = new TQLZemina();
  doc->SetZemina(index, soil);
  AddInterface(*doc, -8, soil);
  // The profile and topology are brought up to date with the third layer before the contact is
  // placed and the mesh is generated from them.
  doc->ProfilChanged();
  doc->TopologyChanged(true, true);
  AddBoundaryContact(*doc);
  // Set beforehand so that the last check of this test means something: moving the contact to
  // another line has to clear the mark.
  Stage(*doc, 1)->Kontakty->GetItem(0)->Zmena = true;
  {
    Messages answers;
    ASSERT_TRUE(doc->GenerateMesh());
  }
  KontaktyWindow w(std::move(doc));
  int asked = 0;
  SetHandOverQuestion([&](bool) {
    ++asked;
    return TTransferChoice::Unchanged;
  });
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TBrenzo_Dlg_1_Kontakt* dialog = Dialog(d);
    // The list starts with the terrain at 0, so 1 is the boundary at -4, where the contact lies
    // now, and 2 is the one at -8.
    dialog->Linie->CX_Linie->setCurrentIndex(2);  // "rozhraní číslo 2"
    EXPECT_TRUE(dialog->LineChanged());
    dialog->BB_OK->click();
  });
  Messages answers;
  // The edit button works on the focused row, so the focus is put on the contact before the click.
  velt::list_grid::SetFocusedRow(w.Panel()->Grid(), 0);
  w.Panel()->BB_Editovat->click();
  SetHandOverQuestion(nullptr);
  // Moving the contact drops the mesh, so there are no meshed contacts left to hand the edit over
  // to, and the mesh warning is the one question raised.
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
  EXPECT_FALSE(w.Doc()->SitData->MeshValid);
  const TBrenzo_Kontakt* k = Stage(*w.Doc(), 1)->Kontakty->GetItem(0);
  EXPECT_EQ(k->IndexRozhr1, w.Doc()->GetRozhrani()->GetBaseIndex() + 2);
  EXPECT_EQ(k->GetStartPoint().Y, -8);
  EXPECT_FALSE(k->Zmena);
}

TEST(BrenzoContacts, AStoredSawToothContactReopensAndIsSavedUnchanged) {
  auto doc = LayeredDocument(1, false);
  AddBoundaryContact(*doc);
  TBrenzo_Kontakt* k = Stage(*doc, 1)->Kontakty->GetItem(0);
  // The model, the saw-tooth value and the tensile strength are written straight into the stored
  // contact, because the dialog offers a new contact two models without SawTooth.
  k->Model = TBrenzo_Kontakt::kSawTooth;
  k->Drsnost = 12;
  k->PevnostTah = 7.25;
  KontaktyWindow w(std::move(doc));
  EXPECT_EQ(w.Cell(0, 2), QStringLiteral("SawTooth"));
  EXPECT_EQ(w.Cell(0, 6), QStringLiteral("(12.00)"));
  bool alpha = false;
  WhenShown(Named("TBrenzo_Dlg_1_Kontakt"), [&](QWidget* d) {
    TFRA_Kontakt* f = Dialog(d)->FRA_Kontakt;
    // isHidden tells whether the input itself was hidden, independently of whether the tab page
    // around it is showing at that moment.
    alpha = !f->FE_UhelAsperit->isHidden() && f->FE_psi->isHidden();
    Dialog(d)->BB_OK->click();
  });
  Messages answers;
  w.Panel()->BB_Editovat->click();
  EXPECT_TRUE(alpha);
  // Fetched again after the edit, because the earlier pointer need not be the object the list
  // holds once the dialog has been confirmed.
  k = Stage(*w.Doc(), 1)->Kontakty->GetItem(0);
  EXPECT_EQ(k->Model, TBrenzo_Kontakt::kSawTooth);
  EXPECT_EQ(k->Drsnost, 12);
  EXPECT_EQ(k->PevnostTah, 7.25);
}

TEST(BrenzoContacts, ADeclinedDeletionRestoresTheExactFlags) {
  auto doc = LayeredDocument(1, false);
  AddBoundaryContact(*doc);
  KontaktyWindow w(std::move(doc));
  // Focus and selection are set on purpose: with all flags at zero, a deletion question that
  // simply cleared them would look the same as one that restored them.
  w.Layer()->SetItemFlags(0, kItemFocus | kItemSelect);
  const std::uint8_t before = w.Layer()->ItemFlags(0);
  EXPECT_EQ(before & kItemSelect, kItemSelect);
  {
    // This object answers No and lives in its own block, so that the one declared after the block
    // answers the second question and lets the deletion go through.
    Messages no(mrNo);
    w.Layer()->DeleteModeClick(0);
    ASSERT_EQ(no.Texts.size(), 1u);
    EXPECT_EQ(no.Texts[0], "Chcete odstranit kontakt č.: 1");
  }
  EXPECT_EQ(w.Layer()->ItemFlags(0), before);
  EXPECT_EQ(Stage(*w.Doc(), 1)->Kontakty->GetCount(), 1);
  Messages yes;
  w.Layer()->DeleteModeClick(0);
  EXPECT_EQ(Stage(*w.Doc(), 1)->Kontakty->GetCount(), 0);
  // The document was never meshed, so the deletion has no mesh to drop and asks just its own
  // question.
  EXPECT_EQ(yes.Texts.size(), 1u);  // no mesh question
}

// Pixels of a colour within Band metres of the boundary at -4 between x -10 and 10.
int PixelsAlongBoundary(Window& W, QColor Colour, double Band) {
  QApplication::processEvents();
  TWorld* world = W.Form->SchemaView->GetWorld();
  const QImage image = W.Form->SchemaView->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // The colour has to match exactly, so pixels blended at the edge of a line are not counted.
      if (image.pixelColor(x, y) != Colour) continue;
      const TXYPt p = world->PixelToWorld(TPoint{x, y});
      // Positions are compared in world coordinates, so the zoom does not move the band: a Band of
      // 1 counts Y from -5 to -3.
      if (std::fabs(p.X) <= 10 && std::fabs(p.Y + 4) <= Band) ++count;
    }
  return count;
}

TEST(BrenzoContacts, AContactLeftOutOfTheStageIsDrawnAsAHairline) {
  KontaktyWindow w(ContactDocument(), 1, 1);
  TLayer_Kontakty* layer = w.Layer();
  EXPECT_EQ(layer->Context, 1);
  // The setting is a plain number and the image gives a QColor. Magenta has equal red and blue, so
  // it reads the same in either byte order.
  layer->Settings->BarvaLinie = 0xFF00FF;  // magenta: no other layer draws it
  const QColor magenta(255, 0, 255);
  // Neither current nor selected: 0.8 mm.
  auto drawn = [&] {
    QApplication::processEvents();
    // The flags are cleared after the waiting events have run and just before the redraw, so that
    // neither picture shows a current or selected contact. Without this the two line widths would
    // not be comparable.
    layer->SetItemFlags(0, 0);
    layer->Invalidate();
    w.Form->GDESchema->Refresh();
    return PixelsAlongBoundary(w, magenta, 1.0);
  };
  const int active = drawn();
  TBrenzo_Kontakt* k = Stage(*w.Doc(), 1)->KontaktySit->GetItem(0);
  k->Aktivni = false;
  const int inactive = drawn();
  EXPECT_EQ(layer->ItemFlags(0), 0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kontakty_inactive.png"));
  // Both counts must be above zero, otherwise a contact that is not drawn at all would pass the
  // comparison of widths.
  EXPECT_GT(active, 0);
  EXPECT_GT(inactive, 0);
  // 0.1 mm against 0.8 mm: a third of the pixels or fewer.
  EXPECT_LT(inactive * 2, active) << inactive << " " << active;
  // In topology input every contact is drawn alike: the geometry contacts know no stage activity.
  w.Form->TB_Topologie->click();
  w.Form->ModeButtons[kModeKontakty]->click();
  EXPECT_EQ(layer->Context, 0);
}

// The normal stress of the stress analysis is drawn along the contact, and left out while the
// view is dragged until the button goes up.
TEST(BrenzoContacts, TheContactStressDiagramWaitsWhileTheViewIsDragged) {
  KontaktyWindow w(ContactDocument(), 1, 1);
  TLayer_Kontakty* layer = w.Layer();
  // The diagram depends on this callback. The test has no analysis frame open, so it answers true
  // itself.
  layer->ResultsShown = [] { return true; };  // as the analysis frame over the undeformed mesh does
  FillResults(*w.Doc());
  auto* settings = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(settings, nullptr);
  settings->KreslitNormNap = 1;
  settings->KreslitSmykNap = 0;
  // A colour nothing else draws with, for both stresses: only the normal stress is switched on.
  settings->BarvaNormNap = settings->BarvaSmykNap = 0x80FF00;
  settings->SrafovatVseho = 0;
  TBrenzo_Kontakt* contact = Stage(*w.Doc(), 1)->KontaktySit->GetItem(0);
  ASSERT_NE(contact->Vysledky[0], nullptr);
  // One element between the mesh nodes on the boundary, the normal stress 10 at both ends.
  const auto& nodes = w.Doc()->SitData->MeshNodes;
  std::int32_t a = -1, b = -1;
  // The first node on the boundary goes into a, and every later one overwrites b, so b ends as the
  // last one found. It stays -1 when there are fewer than two such nodes, which the assertion
  // catches before the indices are used.
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (std::fabs(nodes[n].Y + 4) < 1e-9) (a < 0 ? a : b) = static_cast<std::int32_t>(n);
  ASSERT_GE(b, 0);
  TBrenzoVysledekPrvku r;
  r.UzelZac = a;
  r.UzelKon = b;
  r.Zacatek[3] = r.Konec[3] = 10;  // the normal stress of the stress analysis
  contact->Vysledky[0]->Add(&r);
  const auto count = [&] {
    // The colour is matched within limits rather than exactly, so slightly blended pixels of thin
    // diagram lines still count.
    return CanvasPixels(*w.Form, [](const QColor& c) {
      return c.red() < 60 && c.green() > 180 && std::abs(c.blue() - 0x80) < 60;
    });
  };
  EXPECT_GT(count(), 20);
  TCustomGDEAdmin& admin = *w.Form->GDEAdmin;
  admin.SetZoomMoveKind(3);
  admin.SetMode(0);
  admin.SchemaMouseDown(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  // Confirms that pressing the button really started a drag. Otherwise the zero count that follows
  // would say nothing about dragging.
  ASSERT_TRUE(w.Form->SchemaView->GetWorld()->Simplified());
  EXPECT_EQ(count(), 0);
  admin.SchemaMouseUp(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  EXPECT_GT(count(), 20);
  // Puts the view control back to its resting state once the diagram has been seen to return.
  admin.SetZoomMoveKind(0);
  admin.ResetMode();
}

TEST(BrenzoContacts, ThePagesChangeTheLowByteAndMarkTheDocumentModified) {
  auto doc = LayeredDocument(1, false);
  KontaktyWindow w(std::move(doc));
  TSubForm_NastaveniKontakty page(w.Layer(), nullptr);
  // The boxes are found by object name, so renaming one in the page breaks this test. The pointer
  // is checked because findChild returns null when the name is not there.
  auto* contacts = page.findChild<QCheckBox*>(QStringLiteral("CB_Kontakty"));
  ASSERT_NE(contacts, nullptr);
  EXPECT_TRUE(contacts->isChecked());
  contacts->click();
  // One click changes the first of the two flags and leaves the second as it was: {true, true}
  // becomes {false, true}.
  EXPECT_EQ(w.Layer()->Settings->KreslitLinie, (TDrawFlags{false, true}));
  EXPECT_TRUE(w.Doc()->GetModified());
  page.findChild<QCheckBox*>(QStringLiteral("CB_CislaBodu"))->click();
  EXPECT_EQ(w.Layer()->Settings->KreslitCisla, (TDrawFlags{true, false}));

  // Cleared again so that the mark checked further down can come from the activation page alone.
  w.Doc()->SetModified(false);
  TSubForm_NastaveniAktivace activation(w.Form->LayerAktivace, nullptr);
  EXPECT_EQ(activation.findChild<QPushButton*>(QStringLiteral("BB_BarvaAktivni")) != nullptr, true);
  EXPECT_EQ(activation.findChild<QCheckBox*>(QStringLiteral("CB_VyplnOblasti")) != nullptr, true);
  activation.findChild<QCheckBox*>(QStringLiteral("CB_VyplnOblasti"))->click();
  EXPECT_EQ(w.Form->LayerAktivace->Settings->KreslitVypln, (TDrawFlags{false, false}));
  EXPECT_TRUE(w.Doc()->GetModified());
  activation.findChild<QCheckBox*>(QStringLiteral("CB_PopisOblasti"))->click();
  EXPECT_EQ(w.Form->LayerAktivace->Settings->KreslitPopis, (TDrawFlags{false, false}));
}

}  // namespace
