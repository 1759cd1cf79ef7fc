/*
 * Edits the outline points and settings of one structure and cuts that structure into its
 * document, for the terrain and the volume edition alike. FKubatury picks the document, and
 * Stavba() and Items() look the structure up on every call, so the commands share their code and
 * hold no pointer of their own. Point commands change the list and the table together and then
 * refresh the count, the modified mark and the scene layer. BB_ProvedClick checks the edits,
 * stores the settings, runs the macro of the edition and leaves the refresh to PoProvedeni. Table
 * row r stands for list index r + 1 throughout.
 */
#include "RiruzZ_SubForm_Stavby.h"

#include "QL_EditLimits.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_Stavby.h"
#include "RiruzZ_PanelSupp.h"
#include "RiruzZ_Util.h"
#include "VeltGB.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

TTRBodTerenu* BodAt(const TTRStavba& S, std::int32_t Index) {
  return static_cast<TTRBodTerenu*>(S.BodyStavby->GetItem(Index));
}

// A hook of the window run once the command that asks for it has returned: the panel may go.
void Pozdeji(const std::function<void()>& Hook) {
  // The timer's context is qApp and the hook is copied into the lambda, so the call still comes if
  // the panel has been destroyed by then. An empty hook schedules nothing.
  if (Hook) QTimer::singleShot(0, qApp, [Hook] { Hook(); });
}

// A settings edit with its caption and unit in the settings grid.
template <class Edit>
Edit* AddSetting(QWidget* Group, QGridLayout* Grid, int Row, const char* Name, const char* Label, const char* Unit) {
  auto* edit = new Edit(Group);
  edit->setObjectName(QLatin1String(Name));
  // The unit also tells the kind of edit: with a unit it gets 11 places and a label in the third
  // column, without one 5 places and no label.
  edit->AttrFormat()->SetPlaces(Unit ? 11 : 5);
  Grid->addWidget(new QLabel(QStr(Label), Group), Row, 0);
  Grid->addWidget(edit, Row, 1);
  if (Unit) Grid->addWidget(new QLabel(QStr(Unit), Group), Row, 2);
  return edit;
}

}  // namespace

TSubForm_Stavby::TSubForm_Stavby(QWidget* Parent) : TSubForm_Stavby(Parent, false) {}

TSubForm_Stavby::TSubForm_Stavby(QWidget* Parent, bool AKubatury)
    : TTerrainItemPanel(Parent, AKubatury ? "SubForm_StavbyKubatur" : "SubForm_Stavby",
                        AKubatury ? "Stavby kubatur" : "Stavby", "CG_3D_Body", 639, 187,
                        AKubatury ? kVrstvaKubaturyStavby : kVrstvaStavby),
      FKubatury(AKubatury) {
  CG_3D_Body = Grid;
  FC_X = AddCoordinateColumn(CG_3D_Body, this, "FC_X", "Souřadnice", "X [m]");
  FC_Y = AddCoordinateColumn(CG_3D_Body, this, "FC_Y", "Souřadnice", "Y [m]");
  CG_3D_Body->Columns().Items(0)->Header().Row0()->SetSize(2);
  CG_3D_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TTRStavba* s = Stavba();
    if (!s || !s->BodyStavby->ValidIndex(Row + 1) || Column < 0 || Column > 1) return;
    const TTRBodTerenu* b = BodAt(*s, Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? b->Bod.X : b->Bod.Y);
    // The row's selection is set from the point's own mark while the row is read, so a mark
    // changed elsewhere reaches the table at the next refresh.
    CG_3D_Body->Rows().SetLSelected(Row, b->Oznaceny);
  };

  // The buttons beside the table: "Pře&sunout" and "P&rovést" follow "&Odstranit".
  auto* row = static_cast<QHBoxLayout*>(layout());
  // The casts rely on the layout the base panel has built: a horizontal one whose second item is
  // the column of buttons. A change of that order there has to be followed here.
  auto* column = static_cast<QVBoxLayout*>(row->itemAt(1)->layout());
  auto button = [this](const char* Text, const char* Name, void (TSubForm_Stavby::*Click)()) {
    auto* b = new QPushButton(QStr(Text), this);
    b->setObjectName(QLatin1String(Name));
    connect(b, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    return b;
  };
  BB_Presun = button("Pře&sunout", "BB_Presun", &TSubForm_Stavby::BB_PresunClick);
  BB_Proved = button("P&rovést", "BB_Proved", &TSubForm_Stavby::BB_ProvedClick);
  column->insertWidget(column->indexOf(BB_Odstranit) + 1, BB_Presun);
  if (!AKubatury) column->insertWidget(column->indexOf(BB_Presun) + 1, BB_Proved);

  VeltGroupBox1 = new TVeltGroupBox(QStr("Nastavení"), this);
  VeltGroupBox1->setObjectName(QStringLiteral("VeltGroupBox1"));
  Nastaveni = new QGridLayout(VeltGroupBox1);
  FE_NadmorskaVyska = AddSetting<TFloatEdit>(VeltGroupBox1, Nastaveni, 0, "FE_NadmorskaVyska", "Nadmořská výška:", "[m]");
  SetupCoordinateEdit(FE_NadmorskaVyska);
  FE_NadmorskaVyska->AttrRange()->SetAllowEmpty(false);
  FE_Offset = AddSetting<TFloatEdit>(VeltGroupBox1, Nastaveni, 1, "FE_Offset", "Offset:", "[m]");
  SetupCoordinateEdit(FE_Offset, kOffsetRange);
  FE_Offset->AttrRange()->SetIncludeZero(false);
  FE_Offset->AttrRange()->SetAllowEmpty(false);
  FE_Offset->SetExitChecks(ecFormat | ecRange);
  IE_CisloBodu = AddSetting<TIntEdit>(VeltGroupBox1, Nastaveni, 2, "IE_CisloBodu", "Poč. číslování bodů:", nullptr);
  IntegerEntry(IE_CisloBodu, kPrvniCisloBoduRange);
  IE_CisloBodu->SetExitChecks(ecFormat | ecRange);
  IE_CisloHran = AddSetting<TIntEdit>(VeltGroupBox1, Nastaveni, 3, "IE_CisloHran", "Poč. číslování hran:", nullptr);
  IntegerEntry(IE_CisloHran, kCisloRange);
  IE_CisloHran->SetExitChecks(ecFormat | ecRange);
  CB_Dopocti = new QCheckBox(QStr("Dopočítávat výšku při interaktivním zadání"), VeltGroupBox1);
  CB_Dopocti->setObjectName(QStringLiteral("CB_Dopocti"));
  CB_Dopocti->setVisible(false);
  Nastaveni->addWidget(CB_Dopocti, 4, 0, 1, 3);
  // Row 5 stays free for the check box that the constructor of TSubForm_StavbyKubatur adds after
  // this one has finished.
  if (AKubatury) Nastaveni->addWidget(BB_Proved, 6, 0, 1, 3);
  row->addWidget(VeltGroupBox1);

  // The user's changes write through to the structure; values the program sets report nothing.
  auto store = [this](TCustomTextEdit* Edit, auto Set) {
    Edit->OnChangedValue = [this, Edit, Set](TCustomTextEdit*) {
      TTRStavba* s = Stavba();
      // A value that is empty, malformed or out of range is not stored, so an edit cleared for
      // retyping leaves the last good value in the structure. The IsNacitani test keeps values
      // loaded by the program from marking the document modified.
      if (!s || Okno.IsNacitani() || Edit->IsEmpty() || !Edit->PassesChecks(ecFormat | ecRange)) return;
      Upraveno();
      Set(*s);
    };
  };
  store(FE_NadmorskaVyska, [this](TTRStavba& S) { S.NadmorskaVyska = FE_NadmorskaVyska->Value(); });
  store(FE_Offset, [this](TTRStavba& S) { S.Offset = FE_Offset->Value(); });
  store(IE_CisloBodu, [this](TTRStavba& S) { S.PrvniCisloBodu = IE_CisloBodu->Value(); });
  store(IE_CisloHran, [this](TTRStavba& S) { S.PrvniCisloHrany = IE_CisloHran->Value(); });
  ObnovPocet();
}

TTRStavba* TSubForm_Stavby::Stavba() const {
  // The pointer is only lent, and null means that the edition's document is not set or has no
  // structure; each command tests for that before it goes on.
  if (FKubatury) return KubaturyData ? KubaturyData->Stavba.get() : nullptr;
  return Data ? Data->Stavba.get() : nullptr;
}

TWRCollection* TSubForm_Stavby::Items() const {
  TTRStavba* s = Stavba();
  return s ? s->BodyStavby.get() : nullptr;
}

void TSubForm_Stavby::NastavData(TTRData* AData) {
  Data = AData;
  TWRCollection* items = Items();
  // The row count comes before ObnovPocet, which takes the button states from the grid's rows and
  // not from the list.
  CG_3D_Body->Rows().SetCount(items ? items->GetCount() : 0);
  ObnovPocet();
  NactiNastaveni();
  ObnovTabulku();
}

void TSubForm_Stavby::NactiNastaveni() {
  const TTRStavba* s = Stavba();
  if (!s) return;
  FE_NadmorskaVyska->SetValue(s->NadmorskaVyska);
  FE_Offset->SetValue(s->Offset);
  NactiCislovani();
}

void TSubForm_Stavby::NactiCislovani() {
  const TTRStavba* s = Stavba();
  if (!s) return;
  IE_CisloBodu->SetValue(s->PrvniCisloBodu);
  IE_CisloHran->SetValue(s->PrvniCisloHrany);
}

void TSubForm_Stavby::showEvent(QShowEvent* Event) {
  TTerrainItemPanel::showEvent(Event);
  // The numbering edits may show the proposals of PoProvedeni, which the structure does not hold;
  // on the next show they go back to the structure's own first numbers.
  NactiCislovani();
}

void TSubForm_Stavby::ObnovPocet() {
  TWRCollection* items = Items();
  LA_Pocet->setText(PocetText(items ? items->GetCount() : 0));
  const std::int32_t rows = CG_3D_Body->Rows().Count();
  for (QPushButton* b : {BB_Editovat, BB_Odstranit, BB_Presun}) b->setEnabled(rows > 0);
  // An outline needs three points to enclose an area: with two rows the points can be edited,
  // deleted and moved, but not executed.
  BB_Proved->setEnabled(rows >= 3);
}

void TSubForm_Stavby::Upraveno() {
  // Data is the terrain document in the volume edition too, so a change to a volume structure
  // marks the terrain document.
  if (Data) Data->SetModified(true);
}

void TSubForm_Stavby::PoZmene() {
  // The rows of the table must already match the list here, as this step sets only the count text
  // and the buttons and does not read the cells again.
  ObnovPocet();
  Upraveno();
  Host.Vrstva(Vrstva());
}

void TSubForm_Stavby::BB_PridatClick() {
  if (!Stavba() || !OtevriNovyBodStavby({0, 0, 0}, this, false)) return;
  PoZmene();
  Okno.CallAktualizujOvladani();
}

void TSubForm_Stavby::BB_EditovatClick() {
  TWRCollection* items = Items();
  if (!items || !OtevriEditaciBoduStavby(FocusedRow() + 1, this, false)) return;
  // Sorting can move the edited point to another index, so the whole table is read again. The
  // number of points is unchanged, which is why ObnovPocet is not called.
  items->Sort();
  ObnovTabulku();
  Upraveno();
  Host.Vrstva(Vrstva());
  Okno.CallAktualizujOvladani();
}

bool TSubForm_Stavby::SmazBod(std::int32_t Index) {
  // List and table lose the same point in one step, index 3 being row 2; otherwise every later row
  // would show its neighbour. The constant true tells DeleteMarkedOrFocused that the point is
  // gone.
  Items()->AtClear(Index);
  CG_3D_Body->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_Stavby::BB_OdstranitClick() {
  TWRCollection* items = Items();
  if (!items) return;
  // Items() was not null, so the document of this edition exists and can be dereferenced. The flag
  // stays set while the question is open; it is cleared before the second redraw of the layer,
  // which also runs when the user declines, so that no drawing made with the flag set remains.
  bool& deleting = FKubatury ? KubaturyData->Mazani : Data->Mazani;
  deleting = true;
  Host.Vrstva(Vrstva());
  if (DeleteMarkedOrFocused(*items, FocusedRow() + 1, "Opravdu odstranit označené body?", "Opravdu odstranit bod?",
                            [this](std::int32_t Index) { return SmazBod(Index); }))
    PoZmene();
  deleting = false;
  Host.Vrstva(Vrstva());
  Okno.CallAktualizujOvladani();
}

void TSubForm_Stavby::BB_PresunClick() {
  if (!Items() || !OtevriPresunBodu(FocusedRow() + 1, this)) return;
  PoZmene();
  Okno.CallAktualizujOvladani();
}

void TSubForm_Stavby::EditujBod(std::int32_t Index) {
  TWRCollection* items = Items();
  if (!items || !items->ValidIndex(Index)) return;
  FocusItem(Index);
  if (OtevriEditaciBoduStavby(Index, this, true)) PoZmene();
}

void TSubForm_Stavby::OdstranBod(std::int32_t Index) {
  TWRCollection* items = Items();
  if (!items || !items->ValidIndex(Index)) return;
  FocusItem(Index);
  if (!ConfirmDelete("Opravdu odstranit bod?")) return;
  // Only the point picked in the scene goes, whatever other points are marked; the marks count in
  // BB_OdstranitClick alone.
  SmazBod(Index);
  PoZmene();
}

bool TSubForm_Stavby::NajdiBodNaMiste(const TXYPt& P, std::int32_t& Kind, std::int32_t& Number) const {
  // Without a document the search is not made: the answer is false, and Kind and Number keep the
  // caller's values.
  if (FKubatury) return KubaturyData && FindVolumePointAt(*KubaturyData, P, Kind, Number);
  return Data && FindPointAt(*Data, P, Kind, Number);
}

bool TSubForm_Stavby::NajdiBodStavby(const TXYPt& P, std::int32_t& Number, const TTRBase* Self) const {
  if (FKubatury) return KubaturyData && FindVolumeOutlinePointAt(*KubaturyData, P, Number, Self);
  return Data && FindOutlinePointAt(*Data, P, Number, Self);
}

THeightResult TSubForm_Stavby::VyskaBodu(double X, double Y) const {
  const bool model = FKubatury ? KubaturyData && KubaturyData->ModelVygenerovan : Okno.ModelTerenu && Okno.ModelTerenu();
  if (!model) {
    // The fallback counts as a full answer: with a highest point at 212.5 the result is Ok and
    // 212.5, and without a document Ok and 0.
    const double z = FKubatury ? (KubaturyData ? KubaturyData->MaxZ() : 0) : (Data ? Data->MaxZ() : 0);
    return {THeightOutcome::Ok, z};
  }
  if (!Okno.Vyska) return {THeightOutcome::Refused, 0};
  return Okno.Vyska(FKubatury ? TModel::Kubatury : TModel::Teren, X, Y);
}

std::int32_t TSubForm_Stavby::PripravBod(TXYZPt&) const { return 0; }

void TSubForm_Stavby::BB_ProvedClick() {
  TTRStavba* s = Stavba();
  // The edits are checked before anything is read from them, as their values go straight into the
  // structure below. With too few points or no model the settings stay unstored, yet the macro is
  // still called and its result supplies the message.
  if (!s || !CheckControlsValid(this)) return;
  const bool model = FKubatury ? KubaturyData->ModelVygenerovan : Okno.ModelTerenu && Okno.ModelTerenu();
  // The settings go into the structure once its points and model have passed.
  if (s->BodyStavby->GetCount() >= 3 && model) {
    s->NadmorskaVyska = FE_NadmorskaVyska->Value();
    s->Offset = FE_Offset->Value();
    s->PrvniCisloBodu = IE_CisloBodu->Value();
    s->PrvniCisloHrany = IE_CisloHran->Value();
  }
  const TPripravBod priprav = [this](TXYZPt& P) { return PripravBod(P); };
  // The option is read once, so the macro and PoProvedeni act on the same answer.
  const bool doTerenu = FKubatury && KubaturyData->PridatObrysDoTerenu;
  const TMakroVysledek r = FKubatury ? ProvedMakroStavbyKubatur(*KubaturyData, doTerenu, priprav)
                                     : ProvedMakroStavby(*Data, model, priprav);
  if (!r.Provedeno) {
    if (!r.Zprava.empty()) ShowEntryError(r.Zprava);
    // This runs inside a click of the panel's own button, so closing the panel has to wait until
    // the handler has returned.
    if (r.ZavritPanel) Pozdeji(Okno.ZavriPanel);
    return;
  }
  PoProvedeni(doTerenu);
}

void TSubForm_Stavby::PoProvedeni(bool DoTerenu) {
  // The rows are cleared before ObnovPocet runs, which then disables the edit, delete, move and
  // execute buttons.
  CG_3D_Body->Rows().SetCount(0);
  // The edits show where the next structure's numbering would go on; the structure keeps its
  // first numbers until the user or the next execution stores them.
  if (FKubatury) {
    // With 48 as the last point number the edit proposes 49.
    IE_CisloBodu->SetValue(KubaturyData->PosledniCisloBodu + 1);
    IE_CisloHran->SetValue(KubaturyData->PosledniCisloHrany + 1);
    Okno.CallZmenaKubatur();
  } else {
    IE_CisloBodu->SetValue(Data->PosledniCisla[0] + 1);
    IE_CisloHran->SetValue(Data->PosledniCisla[1] + 1);
  }
  ObnovPocet();
  // The terrain changes in its own edition, or when the volume edition adds the upper outline to
  // it; only then is its boundary generated again.
  if (!FKubatury || DoTerenu) {
    Host.Zmena(true);
    Data->GenerujOkraj();
  }
  if (DoTerenu) {
    if (Okno.ZrusVygenerovanoPriOtevreni) Okno.ZrusVygenerovanoPriOtevreni();
    // The change of mode can replace this panel, so it is put off; the lines below still use its
    // members.
    Pozdeji(Okno.PrepniNaBody);
  }
  Okno.CallAktualizujOvladani();
  Okno.CallObnovScenu();
  Data->SetModified(true);
}

// ---- Volume edition -----------------------------------------------------------------------------

TSubForm_StavbyKubatur::TSubForm_StavbyKubatur(QWidget* Parent) : TSubForm_Stavby(Parent, true) {
  CB_PridejDoPT = new QCheckBox(QStr("Přidávat vrchní obrys stavby do PT"), VeltGroupBox1);
  CB_PridejDoPT->setObjectName(QStringLiteral("CB_PridejDoPT"));
  CB_PridejDoPT->setChecked(true);
  Nastaveni->addWidget(CB_PridejDoPT, 5, 0, 1, 3);
  // Qt emits clicked for the user's action but not for setChecked, so loading the option in
  // NastavData does not mark the document modified.
  connect(CB_PridejDoPT, &QCheckBox::clicked, this, [this] { CB_PridejDoPTClick(); });
}

void TSubForm_StavbyKubatur::NastavData(TTRKubaturyData* AKubatury) {
  // The volume document has to be set before the base call, which already reaches the structure
  // through it to fill the table and the settings.
  KubaturyData = AKubatury;
  CB_PridejDoPT->setChecked(AKubatury && AKubatury->PridatObrysDoTerenu);
  TSubForm_Stavby::NastavData(AKubatury ? AKubatury->Riruz : nullptr);
}

void TSubForm_StavbyKubatur::CB_PridejDoPTClick() {
  if (!KubaturyData) return;
  Upraveno();
  KubaturyData->PridatObrysDoTerenu = CB_PridejDoPT->isChecked();
}

// ---- Scene --------------------------------------------------------------------------------------

bool PridejBodStavbyZeSceny(TSubForm_Stavby& Panel, double X, double Y) {
  TWRCollection* items = Panel.Items();
  if (!items) return false;
  const THeightResult h = Panel.VyskaBodu(X, Y);
  if (h.Outcome == THeightOutcome::Refused) return false;
  if (h.Outcome == THeightOutcome::Ok) {
    auto* bod = new TTRBodTerenu(Panel.Data);
    bod->Bod = {X, Y, h.Z};
    // The number is chosen before the point joins the list, so the new point cannot count among
    // the numbers taken.
    bod->Cislo = NextFreeNumber(*items, 0);
    items->Add(bod);
  }
  // An outcome that is neither Ok nor Refused also arrives here: no point was added, but the panel
  // is refreshed and the answer is true.
  Panel.Upraveno();
  Panel.CG_3D_Body->Rows().SetCount(items->GetCount());
  Panel.ObnovTabulku();
  Panel.ObnovPocet();
  Panel.Host.Vrstva(Panel.Vrstva());
  return true;
}
