/*
 * Lists the beam's supports in a grid and adds, inserts, edits and deletes them through a modal
 * dialog. The document's list is the store: the grid reads its texts from it on demand, and row r
 * stands for list index base plus r, so rows and list have to grow and shrink together. The dialog
 * works on a record copied from a support and writes back only after its input check has passed;
 * the document is then told through SupportsChanged, and grid and canvas are redrawn. Both classes
 * have an Updating flag that mutes their handlers while code, not the user, moves rows or fills
 * fields. Focus and selection live as mark bits in the supports, shared with the canvas layer.
 */
#include "DediraZ_PodporyFrame.h"

#include "DediraZ_Podpory.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "DediraZ_Podpory";
constexpr char kDialogUnit[] = "DediraZ_1Podpora";
// A prescribed displacement in millimetres is the shared displacement quantity; a prescribed
// rotation in milliradians has no quantity object, and only its own range bounds it.
constexpr int kDisplacementMM = 5;
constexpr int kRotationMRad = -1;

// The captions hold Czech letters in UTF-8, which a Latin-1 conversion would garble.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// For display only: the grid shows 1.234 as 1.23, while the dialog's fields take three decimals.
std::string Fixed(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

}  // namespace

// Filled by position: three numbers, then four flags. Two values of the same type in the wrong
// order would still compile, so a change to the record's field order must be repeated here.
TIO_Podpora_Rec PodporaRecord(const TDediraPodpora& P) {
  return {P.X, P.Posun, P.Pootoceni, P.BranenPosun, P.BranenoPootoceni, P.VynucenyPosun, P.VynucenePootoceni};
}

// --- TSubForm_Dedira_Podpory ---------------------------------------------------------------------

TSubForm_Dedira_Podpory::TSubForm_Dedira_Podpory(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dedira_Podpory"));
  setWindowTitle(QStringLiteral("Podpory"));
  setMinimumSize(650, 190);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  CG_Podpory = new TCellGrid(this);
  CG_Podpory->setObjectName(QStringLiteral("CG_Podpory"));
  dedira::SetupListGrid(CG_Podpory, 2);
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  // One entry per column with its two header lines and its width; an empty top line belongs to the
  // caption on its left. The order must match the column numbers in the OnDataRead switch below.
  const struct {
    const char* top;
    QString bottom;
    int width;
  } columns[] = {{"X", length, 80},          {"Bráněno", Q("posunu"), 50},  {"", Q("pootoč."), 50},
                 {"Vynuc. def.", Q(""), 50}, {"", Q("[mm]"), 80},           {"Vynuc. pootoč.", Q(""), 50},
                 {"", Q("[mRad]"), 80}};
  for (const auto& c : columns) {
    auto* cell = new TTextEditCell(this);
    TColumn* column = CG_Podpory->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(Q(c.top));
    column->Header().Row1()->SetCaption(c.bottom);
  }
  CG_Podpory->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    // The grid's row count and the list are changed one after the other, so a row outside the list
    // is left without text instead of being looked up.
    if (!Document || Row < 0 || Row >= Document->GetPodpory().GetCount()) return;
    const TDediraPodpora& p = *Document->GetPodpory().GetPodpora(Document->GetPodpory().GetBaseIndex() + Row);
    // A prescribed value counts only together with its restraint. With BranenPosun off,
    // VynucenyPosun on and Posun 5, column 1 reads "NE" and columns 3 and 4 stay empty.
    const bool deflection = p.BranenPosun && p.VynucenyPosun;
    const bool rotation = p.BranenoPootoceni && p.VynucenePootoceni;
    std::string text;
    switch (Column) {
      case 0: text = Fixed(p.X); break;
      case 1: text = p.BranenPosun ? "ANO" : "NE"; break;
      case 2: text = p.BranenoPootoceni ? "ANO" : "NE"; break;
      case 3: text = deflection ? "ANO" : ""; break;
      case 4: text = deflection ? Fixed(p.Posun) : ""; break;
      case 5: text = rotation ? "ANO" : ""; break;
      case 6: text = rotation ? Fixed(p.Pootoceni) : ""; break;
      default: RaiseInternalError(kUnit, 2);
    }
    // The cast holds because the loop above gave every column a TTextEditCell.
    static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(text));
  };
  CG_Podpory->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!Updating) SetHotSupport(Row);
  };
  CG_Podpory->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    // While Updating is set the selection is being restored from the marks, so it must not be
    // written back to them.
    if (Updating || !Document || Row < 0 || Row >= Document->GetPodpory().GetCount()) return;
    TDediraPodpora& p = *Document->GetPodpory().GetPodpora(Document->GetPodpory().GetBaseIndex() + Row);
    // Changes the selection bit alone and leaves focus and delete marks as they are. The bit
    // operations yield int, hence the cast back.
    p.Marks = static_cast<std::uint8_t>(Selected ? p.Marks | kDediraMarkSelect : p.Marks & ~kDediraMarkSelect);
    RedrawSupport(Row);
  };
  CG_Podpory->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Podpory, 1);
  auto* buttons = new QVBoxLayout;
  dedira::AddButtonColumn(this, buttons,
                          {{&BB_Pridat, "BB_Pridat", "&Přidat"}, {&BB_Vsunout, "BB_Vsunout", "&Vsunout"},
                           {&BB_Editovat, "BB_Editovat", "&Editovat"}, {&BB_Odstranit, "BB_Odstranit", "O&dstranit"}});
  layout->addLayout(buttons);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  UpdateButtons();
}

// A null pointer or a document of another type becomes null through the cast, and the grid then
// has no rows. The guard keeps focus and selection events raised by the new row count from
// changing marks.
void TSubForm_Dedira_Podpory::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TDediraBase*>(Value);
  RefreshHidden();
  CG_Podpory->Cells()->RefreshAll();
  updatingGuard.Release();
  UpdateButtons();
}

void TSubForm_Dedira_Podpory::RefreshHidden() {
  CG_Podpory->Rows().SetCount(Document ? Document->GetPodpory().GetCount() : 0);
}

// Brings the grid into line with the marks kept in the supports, which the canvas may have changed
// meanwhile. It runs under the guard, since otherwise setting one row could alter marks of rows
// not yet read.
void TSubForm_Dedira_Podpory::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Document) return;
  TDediraPodporyList& list = Document->GetPodpory();
  velt::ScopedFlag updatingGuard(Updating);
  for (std::int32_t r = 0; r < list.GetCount(); ++r) {
    const TDediraPodpora& p = *list.GetPodpora(list.GetBaseIndex() + r);
    if (p.Marks & kDediraMarkFocus) CG_Podpory->Cells()->SetFocusedRow(r);
    CG_Podpory->Rows().SetLSelected(r, (p.Marks & kDediraMarkSelect) != 0);
  }
  updatingGuard.Release();
  // Sets the focus mark anew from the grid's row, which also covers the case that no support
  // carried the mark.
  SetHotSupport(FocusedRow());
  UpdateButtons();
}

// The add button is left alone, because adding also works on an empty list; the other three need a
// row to refer to.
void TSubForm_Dedira_Podpory::UpdateButtons() {
  const bool rows = CG_Podpory->Rows().Count() > 0;
  BB_Vsunout->setEnabled(rows);
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

std::int32_t TSubForm_Dedira_Podpory::FocusedRow() const { return CG_Podpory->Cells()->FocusedRow(); }

// Also called by the canvas layer on a click. The mark is set here directly and does not rely on
// OnLFocus, which does nothing while Updating is set.
void TSubForm_Dedira_Podpory::FocusRow(std::int32_t Row) {
  CG_Podpory->Cells()->SetFocusedRow(Row);
  SetHotSupport(Row);
  UpdateButtons();
}

void TSubForm_Dedira_Podpory::RedrawSupport(std::int32_t Row) {
  if (!Layer) return;
  Layer->InvalidateItem(Row);
  Layer->RefreshItem(Row);
}

void TSubForm_Dedira_Podpory::RedrawCanvas() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

// Hands SetHotRow access to each row's mark byte and a way to redraw a single support, so that the
// whole canvas need not be repainted when the focus moves.
void TSubForm_Dedira_Podpory::SetHotSupport(std::int32_t Row) {
  if (!Document) return;
  TDediraPodporyList& list = Document->GetPodpory();
  dedira::SetHotRow(
      list.GetCount(), Row, [&](std::int32_t r) -> std::uint8_t& { return list.GetPodpora(list.GetBaseIndex() + r)->Marks; },
      [this](std::int32_t r) { RedrawSupport(r); });
}

// Mode 1 adds, 2 edits and 3 inserts. Index depends on the mode: a list index for 2, checked here,
// but a zero-based row position for 3; for 1 it is not used. The result is true only when the
// dialog was accepted.
bool TSubForm_Dedira_Podpory::OpenSupportDialog(std::int32_t Mode, std::int32_t Index) {
  if (!Document) return false;
  TDediraPodporyList& list = Document->GetPodpory();
  // With an empty list the new support starts from the record's own defaults.
  TIO_Podpora_Rec record;
  if (Mode == 2) {
    if (!list.ValidIndex(Index)) return false;
    record = PodporaRecord(*list.GetPodpora(Index));
  } else if (list.GetCount() > 0) {
    // From the last support of the list, whichever row has the focus.
    record = PodporaRecord(*list.GetPodpora(list.GetLastIndex()));
  }
  TQL_Dlg_1_Podpora dialog(this);
  dialog.Setup(Mode, record, Index);
  PlaceFormAtPoint(&dialog, CG_Podpory->mapToGlobal(QPoint(0, CG_Podpory->height())),
                   CG_Podpory->mapToGlobal(QPoint(0, 0)));
  return dialog.exec() == QDialog::Accepted;
}

void TSubForm_Dedira_Podpory::BB_PridatClick() {
  OpenSupportDialog(1, 0);
  UpdateButtons();
}

void TSubForm_Dedira_Podpory::BB_VsunoutClick() {
  // The position behind the focused row: with row 2 focused the new support becomes row 3.
  OpenSupportDialog(3, FocusedRow() + 1);
  UpdateButtons();
}

void TSubForm_Dedira_Podpory::BB_EditovatClick() {
  if (!Document) return;
  const std::int32_t row = FocusedRow();
  // A double click in the grid leads here too, without passing the button's enabled state, so the
  // row is checked again.
  if (row < 0 || row >= Document->GetPodpory().GetCount()) return;
  OpenSupportDialog(2, Document->GetPodpory().GetBaseIndex() + row);
  UpdateButtons();
}

void TSubForm_Dedira_Podpory::BB_OdstranitClick() {
  if (!Document) return;
  TDediraPodporyList& list = Document->GetPodpory();
  // Only describes the deletion; DeleteRows carries it out through these callbacks. They capture
  // the local list by reference, so the structure must not outlive this method.
  dedira::TRowDeletion d;
  d.Grid = CG_Podpory;
  d.Count = list.GetCount();
  d.Marks = [&](std::int32_t r) -> std::uint8_t& { return list.GetPodpora(list.GetBaseIndex() + r)->Marks; };
  d.Redraw = [this](std::int32_t r) { RedrawSupport(r); };
  d.Delete = [&](std::int32_t r) {
    // List entry and grid row go together, since later callbacks again compute the index from the
    // row number.
    list.AtClear(list.GetBaseIndex() + r);
    // Removing a row can move the grid's focus; the guard stops OnLFocus from setting marks in the
    // middle of the deletion.
    const velt::ScopedFlag updatingGuard(Updating);
    CG_Podpory->Rows().Delete(r);
  };
  d.PositionError = "Pozice pro zrušení podpory v řádku není správně nastavena.\rKončím odstranění podpory!";
  d.One = "Chcete odstranit podporu: ";
  d.Many = "Chcete odstranit všechny vybrané podpory (aktuální počet: %d z %d)";
  // On false nothing below runs, so the document is not told of a change.
  if (!dedira::DeleteRows(d)) return;
  // Told once after the whole deletion, not once for each row.
  Document->SupportsChanged();
  CG_Podpory->Cells()->RefreshAll();
  // The support with the focus mark may be among those deleted, so the mark goes to the row that
  // now has the focus.
  SetHotSupport(FocusedRow());
  RedrawCanvas();
  UpdateButtons();
}

// --- TQL_Dlg_1_Podpora ---------------------------------------------------------------------------

TQL_Dlg_1_Podpora::TQL_Dlg_1_Podpora(TSubForm_Dedira_Podpory* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Podpora"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Parametry podpory"), this);
  layout->addWidget(group);
  auto* grid = new QGridLayout(group);
  // Creates a number field with the shared format of 11 places and 3 decimals; only quantity and
  // range differ between the three fields.
  auto edit = [group](const char* Name, int Quantity, TFieldRange Range) {
    auto* e = new TFloatEdit(group);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 3, .Range = Range});
    return e;
  };
  grid->addWidget(new QLabel(QStringLiteral("Umístění :"), group), 0, 0);
  // Within the beam: its length is set when the dialog opens.
  FE_X = edit("FE_X", ql_unit::kMainLength, TFieldRange{0, 0});
  grid->addWidget(FE_X, 0, 1);
  grid->addWidget(new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)), group), 0, 2);
  IL_DelkaNosniku = new QLabel(group);
  IL_DelkaNosniku->setObjectName(QStringLiteral("IL_DelkaNosniku"));
  grid->addWidget(IL_DelkaNosniku, 1, 0, 1, 3);
  CB_BranenPosun = new QCheckBox(QStringLiteral("Bráněn &posun"), group);
  CB_BranenPosun->setObjectName(QStringLiteral("CB_BranenPosun"));
  CB_BranenoPootoceni = new QCheckBox(QStringLiteral("Bráněno poo&točení"), group);
  CB_BranenoPootoceni->setObjectName(QStringLiteral("CB_BranenoPootoceni"));
  grid->addWidget(CB_BranenPosun, 2, 0, 1, 3);
  grid->addWidget(CB_BranenoPootoceni, 3, 0, 1, 3);
  CB_VynucenaDeformace = new QCheckBox(QStringLiteral("&Vynucená deformace"), group);
  CB_VynucenaDeformace->setObjectName(QStringLiteral("CB_VynucenaDeformace"));
  FE_VynucDef = edit("FE_VynucDef", kDisplacementMM, FieldRange(TDediraPodpora::kPosunRange));
  LA_U_VynucDef = new QLabel(QStringLiteral("[mm]"), group);
  grid->addWidget(CB_VynucenaDeformace, 4, 0);
  grid->addWidget(FE_VynucDef, 4, 1);
  grid->addWidget(LA_U_VynucDef, 4, 2);
  CB_VynucenePootoceni = new QCheckBox(QStringLiteral("Vy&nucené pootočení"), group);
  CB_VynucenePootoceni->setObjectName(QStringLiteral("CB_VynucenePootoceni"));
  FE_VynucPoot = edit("FE_VynucPoot", kRotationMRad, FieldRange(TDediraPodpora::kPootoceniRange));
  // The fields stand beside their check boxes, which name them in a refusal.
  FE_VynucDef->setAccessibleName(QStringLiteral("Vynucená deformace"));
  FE_VynucPoot->setAccessibleName(QStringLiteral("Vynucené pootočení"));
  LA_U_VynucPoot = new QLabel(QStringLiteral("[mRad]"), group);
  grid->addWidget(CB_VynucenePootoceni, 5, 0);
  grid->addWidget(FE_VynucPoot, 5, 1);
  grid->addWidget(LA_U_VynucPoot, 5, 2);
  // The clicked signal comes from the user and not from setChecked, so filling the boxes in Setup
  // does not trigger this.
  for (QCheckBox* c : {CB_BranenPosun, CB_BranenoPootoceni, CB_VynucenaDeformace, CB_VynucenePootoceni})
    connect(c, &QCheckBox::clicked, this, [this] {
      if (Updating) return;
      // Has to come before Arrange, which refills the fields from Record: a number just typed
      // would otherwise be replaced by the older one.
      TakeControls();
      Arrange();
    });
  for (TFloatEdit* e : {FE_X, FE_VynucDef, FE_VynucPoot})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Updating) TakeControls();
    };
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  const dedira::TItemDialogButtons b = dedira::AddItemDialogButtons(this, buttons, [this] { BB_PridejClick(); });
  BB_Pridej = b.Pridej;
  BB_OK = b.OK;
  BB_Storno = b.Storno;
  layout->addLayout(buttons);
}

// Has to run before the dialog is shown. The guard holds until every control is filled, because a
// change event in between would read controls not yet loaded back into Record.
void TQL_Dlg_1_Podpora::Setup(std::int32_t AMode, const TIO_Podpora_Rec& ARecord, std::int32_t AIndex) {
  velt::ScopedFlag updatingGuard(Updating);
  Mode = AMode;
  Index = AIndex;
  Record = ARecord;
  switch (Mode) {
    case 1: setWindowTitle(QStringLiteral("Nová podpora")); break;
    case 2: {
      // The title counts from 1 whatever the list's base: index 5 with base 1 and index 4 with
      // base 0 both read 5.
      const std::int32_t base = Frame->Document ? Frame->Document->GetPodpory().GetBaseIndex() : 1;
      setWindowTitle(QStringLiteral("Editace podpory ") + QString::number(Index - base + 1));
      break;
    }
    case 3: setWindowTitle(QStringLiteral("Vsunutá podpora")); break;
    default: RaiseInternalError(kDialogUnit, 1);
  }
  // The absolute difference, so a beam drawn from right to left has a positive length too: StartX
  // 7 and EndX 1 give 6, and x may then run from 0 to 6 at most. Without a document the length is
  // 0.
  const double length = Frame->Document ? std::fabs(Frame->Document->GetUseky().EndX -
                                                    Frame->Document->GetUseky().StartX)
                                        : 0.0;
  // Within the beam, and within the place along it that its reader takes.
  QuantityEntry(FE_X, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{0, std::min(length, kDediraPolohaRange.Max)}});
  IL_DelkaNosniku->setText(QString::fromStdString("Délka nosníku : " + Fixed(length) + " " +
                                                  QuantityUnit(ql_unit::kMainLength)));
  // Editing ends with OK, whereas adding and inserting use their own button, which leaves the
  // dialog open for the next support.
  BB_Pridej->setVisible(Mode != 2);
  BB_Pridej->setText(Mode == 3 ? QStringLiteral("&Vsuň") : QStringLiteral("&Přidej"));
  BB_OK->setVisible(Mode == 2);
  FE_X->SetValue(Record.X);
  CB_BranenPosun->setChecked(Record.BranenPosun);
  CB_BranenoPootoceni->setChecked(Record.BranenoPootoceni);
  CB_VynucenaDeformace->setChecked(Record.VynucenyPosun);
  CB_VynucenePootoceni->setChecked(Record.VynucenePootoceni);
  FE_VynucDef->SetValue(Record.Posun);
  FE_VynucPoot->SetValue(Record.Pootoceni);
  // Arrange sets a guard of its own, so this one ends first.
  updatingGuard.Release();
  Arrange();
}

// Enables each prescribed value in two steps: the box needs its restraint, and the field needs the
// box both enabled and ticked. The guard is needed because filling and clearing the fields would
// otherwise reach TakeControls.
void TQL_Dlg_1_Podpora::Arrange() {
  const velt::ScopedFlag updatingGuard(Updating);
  CB_VynucenaDeformace->setEnabled(CB_BranenPosun->isChecked());
  const bool deflection = CB_VynucenaDeformace->isEnabled() && CB_VynucenaDeformace->isChecked();
  SetControlsEnabled(deflection, {FE_VynucDef, LA_U_VynucDef});
  CB_VynucenePootoceni->setEnabled(CB_BranenoPootoceni->isChecked());
  const bool rotation = CB_VynucenePootoceni->isEnabled() && CB_VynucenePootoceni->isChecked();
  SetControlsEnabled(rotation, {FE_VynucPoot, LA_U_VynucPoot});
  // Only the tick counts here, so a disabled but ticked box still shows its number, greyed.
  // Unticking clears the field but not Record: with 5 entered, unticking empties it and ticking
  // again brings the 5 back.
  if (CB_VynucenaDeformace->isChecked())
    FE_VynucDef->SetValue(Record.Posun);
  else
    ClearEditControls({FE_VynucDef});
  if (CB_VynucenePootoceni->isChecked())
    FE_VynucPoot->SetValue(Record.Pootoceni);
  else
    ClearEditControls({FE_VynucPoot});
}

// Copies the controls into Record. A field that is disabled, empty or not a valid number leaves
// the earlier value in place without any message, so CheckInput has to run before the record is
// stored.
void TQL_Dlg_1_Podpora::TakeControls() {
  auto take = [](TFloatEdit* E, double& V) {
    if (!E->isEnabled() || E->text().isEmpty()) return;
    bool valid = false;
    const double v = E->TextToValue(E->text(), &valid);
    if (valid) V = v;
  };
  take(FE_X, Record.X);
  // A box that is disabled keeps its last value.
  auto flag = [](QCheckBox* C, bool& V) {
    if (C->isEnabled()) V = C->isChecked();
  };
  flag(CB_BranenPosun, Record.BranenPosun);
  flag(CB_BranenoPootoceni, Record.BranenoPootoceni);
  flag(CB_VynucenaDeformace, Record.VynucenyPosun);
  flag(CB_VynucenePootoceni, Record.VynucenePootoceni);
  // Without the tick the field has been cleared by Arrange, and the number kept in Record must
  // stay for a later tick.
  if (CB_VynucenaDeformace->isChecked()) take(FE_VynucDef, Record.Posun);
  if (CB_VynucenePootoceni->isChecked()) take(FE_VynucPoot, Record.Pootoceni);
}

// Refuses a support that prevents neither movement, then has the dialog's fields checked. On false
// the callers store nothing and the dialog stays open.
bool TQL_Dlg_1_Podpora::CheckInput() {
  if (!CB_BranenPosun->isChecked() && !CB_BranenoPootoceni->isChecked()) {
    AppMessageDlg("Naní zadáno žádné podepření!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return false;
  }
  return CheckControlsValid(this);
}

// Leaves Marks untouched, so an edited support keeps its focus and selection.
void TQL_Dlg_1_Podpora::StoreTo(TDediraPodpora& P) const {
  P.X = Record.X;
  P.Posun = Record.Posun;
  P.Pootoceni = Record.Pootoceni;
  P.BranenPosun = Record.BranenPosun;
  P.BranenoPootoceni = Record.BranenoPootoceni;
  P.VynucenyPosun = Record.VynucenyPosun;
  P.VynucenePootoceni = Record.VynucenePootoceni;
}

void TQL_Dlg_1_Podpora::BB_PridejClick() {
  TDediraBase* doc = Frame->Document;
  if ((Mode != 1 && Mode != 3) || !doc || !CheckInput()) return;
  // Comes after the check, so that a refused entry never gets as far as a new support.
  TakeControls();
  TDediraPodporyList& list = doc->GetPodpory();
  auto* p = new TDediraPodpora;
  StoreTo(*p);
  TRows& rows = Frame->CG_Podpory->Rows();
  // This is the frame's flag, not the dialog's: the grid's handlers test that one, and they must
  // stay quiet while list and rows differ in length.
  velt::ScopedFlag updatingGuard(Frame->Updating);
  if (Mode == 1) {
    list.Add(p);
    rows.SetCount(list.GetCount());
    updatingGuard.Release();
    // The new support is last: after adding to a list of 3 the count is 4 and row 3 gets the
    // focus.
    Frame->FocusRow(list.GetCount() - 1);
  } else {
    // Index is a row position here, held between 0 and the count; the count itself inserts behind
    // the last support. The base index is added for the list but not for the grid.
    const std::int32_t at = std::clamp(Index, 0, list.GetCount());
    list.AtInsert(list.GetBaseIndex() + at, p);
    rows.Insert(at);
    updatingGuard.Release();
  }
  Frame->CG_Podpory->Cells()->RefreshAll();
  doc->SupportsChanged();
  Frame->RedrawCanvas();
  // The dialog stays open, ready for the next position to be typed.
  FE_X->setFocus();
}

void TQL_Dlg_1_Podpora::accept() {
  // Inserting shows no OK button and stores through its own button, so an accept in this mode is
  // treated as an internal error.
  if (Mode == 3) RaiseInternalError(kDialogUnit, 3);
  // In mode 1 the supports were already stored by the add button, so accepting just closes the
  // dialog.
  if (Mode != 2) {
    QDialog::accept();
    return;
  }
  TDediraBase* doc = Frame->Document;
  if (!doc || !CheckInput()) return;
  TakeControls();
  // An index that is no longer in the list stores nothing and leaves the dialog open.
  if (!doc->GetPodpory().ValidIndex(Index)) return;
  StoreTo(*doc->GetPodpory().GetPodpora(Index));
  doc->SupportsChanged();
  Frame->RedrawCanvas();
  Frame->CG_Podpory->Cells()->RefreshAll();
  QDialog::accept();
}

void TQL_Dlg_1_Podpora::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X->setFocus();
  Arrange();
}

// Setting the same document again renews row count, cell texts and button states after the list
// was changed from elsewhere.
void TSubForm_Dedira_Podpory::Refresh() { SetDocument(Document); }
