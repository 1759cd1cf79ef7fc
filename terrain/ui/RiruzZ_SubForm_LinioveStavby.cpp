/*
 * Lists the linear structures of the terrain document in a read-only table and opens their dialog
 * for changes. The grid holds no data of its own: OnDataRead fetches a row's structure from the
 * document whenever a cell is needed, so after a change it is enough to correct the row count and
 * refresh. Row r stands for list index r + 1. Commands end in PoZmene, which marks the document
 * modified and redraws layers but does not call Host.Zmena.
 */
#include "RiruzZ_SubForm_LinioveStavby.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1LiniovaStavba.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

using namespace velt::riruz;

namespace {

TTRLiniovaStavba* StavbaAt(const TTRData& Data, std::int32_t Index) {
  return static_cast<TTRLiniovaStavba*>(Data.LinioveStavby->GetItem(Index));
}

}  // namespace

TSubForm_LinioveStavby::TSubForm_LinioveStavby(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_LinioveStavby", "Liniové stavby", "CG_LinioveStavby", 788, 154,
                        kLayerLinioveStavby) {
  CG_LinioveStavby = Grid;
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);
  resize(780, 127);
  CG_LinioveStavby->setFixedWidth(681);
  const struct {
    TTextEditCell** cell;
    const char* name;
    const char* h0;
    const char* h1;
    int width;
  } texts[] = {{&TC_NazevVrtu, "TC_NazevVrtu", "Název liniové stavby", "", 140},
               {&TEC_Typ, "TEC_Typ", "Typy bodových", "staveb na linii", 90}};
  // The order of the two tables fixes the column numbers that OnDataRead relies on: texts are
  // columns 0 and 1, coordinates 2 to 7. A column added or moved here needs the same change there.
  for (const auto& t : texts) {
    *t.cell = new TTextEditCell(this);
    (*t.cell)->setObjectName(QLatin1String(t.name));
    TColumn* c = CG_LinioveStavby->Columns().Add();
    c->SetCell(*t.cell);
    c->SetWidth(t.width);
    c->Header().Row0()->SetCaption(QStr(t.h0));
    c->Header().Row1()->SetCaption(QStr(t.h1));
  }
  const struct {
    TFloatEditCell** cell;
    const char* name;
    const char* h0;
    const char* h1;
  } points[] = {{&FC_AX, "FC_AX", "Počáteční bod", "X-ová [m]"}, {&FC_AY, "FC_AY", "Počáteční bod", "Y-ová [m]"},
                {&FC_AZ, "FC_AZ", "Počáteční bod", "Z-ová [m]"}, {&FC_BX, "FC_BX", "Koncový bod", "X-ová [m]"},
                {&FC_BY, "FC_BY", "Koncový bod", "Y-ová [m]"},   {&FC_BZ, "FC_BZ", "Koncový bod", "Z-ová [m]"}};
  for (const auto& p : points) {
    *p.cell = new TFloatEditCell(this);
    (*p.cell)->setObjectName(QLatin1String(p.name));
    SetupCoordinateCell(*p.cell, false);
    TColumn* c = CG_LinioveStavby->Columns().Add();
    c->SetCell(*p.cell);
    c->SetWidth(62);
    c->Header().Row0()->SetCaption(QStr(p.h0));
    c->Header().Row1()->SetCaption(QStr(p.h1));
  }
  // Every cell is read-only.
  CG_LinioveStavby->OnDataEnabled = [](TCustomCellGrid*, int, int) { return false; };
  CG_LinioveStavby->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    // The grid may ask for a row the list does not have, or ask while no document is set; the cell
    // is then left untouched.
    if (!Data || !Data->LinioveStavby->ValidIndex(Row + 1)) return;
    const TTRLiniovaStavba* s = StavbaAt(*Data, Row + 1);
    if (Column == 0) TC_NazevVrtu->SetText(QStr(s->Nazev));
    if (Column == 1) TEC_Typ->SetText(TypyBodovych(*s));
    if (Column >= 2 && Column <= 7) {
      const TWRCollection& osa = *s->BodyLinie;
      auto* cell = static_cast<TFloatEditCell*>(Cell);
      // A structure whose axis has no points shows blank coordinates instead of zeros.
      if (osa.GetCount() == 0) {
        cell->SetText(QString());
      } else {
        // Columns 2 to 4 take the first axis point and 5 to 7 the last, so an axis of one point
        // shows it twice.
        const TXYZPt p = static_cast<const TTRBodTerenu*>(
                             osa.GetItem(Column <= 4 ? osa.GetBaseIndex() : osa.GetLastIndex()))
                             ->Bod;
        const double v[] = {p.X, p.Y, p.Z};
        // Column 6 gives (6 - 2) % 3 = 1, which is the Y of the last point.
        cell->SetValue(v[(Column - 2) % 3]);
      }
    }
    // The row's mark is copied from the document along with its last column, so it is set once per
    // pass over the row.
    if (Column == 7) CG_LinioveStavby->Rows().SetLSelected(Row, s->Oznaceny);
  };
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) b->setFixedWidth(90);
  ObnovPocet();
}

// Sums up the structures on the line in one text: "Žádné" for an empty list, the common program
// name if all agree, otherwise "Různé". The names A, A, B give "Různé" at the third item, where
// the loop stops.
QString TSubForm_LinioveStavby::TypyBodovych(const TTRLiniovaStavba& Stavba) {
  const TWRCollection& list = *Stavba.BodoveNaLinii;
  if (list.GetCount() == 0) return QStr("Žádné");
  const std::string& first =
      static_cast<const TTRRariruNaLinii*>(list.GetItem(list.GetBaseIndex()))->Info->NazevProgramu;
  for (std::int32_t i = list.GetBaseIndex() + 1; i <= list.GetLastIndex(); ++i)
    if (static_cast<const TTRRariruNaLinii*>(list.GetItem(i))->Info->NazevProgramu != first) return QStr("Různé");
  return QStr(first);
}

TWRCollection* TSubForm_LinioveStavby::Items() const { return Data ? Data->LinioveStavby.get() : nullptr; }

void TSubForm_LinioveStavby::NastavData(TTRData* AData) {
  Data = AData;
  CG_LinioveStavby->Rows().SetCount(Data ? Data->LinioveStavby->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_LinioveStavby::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->LinioveStavby->GetCount() : 0));
  const bool rows = CG_LinioveStavby->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

// The point structures on a line are held in the line's own list, so deleting the line takes them
// along and their layer needs a redraw too. Data must be set.
void TSubForm_LinioveStavby::PoZmene(bool Delete) {
  Data->SetModified(true);
  if (Delete) Host.Vrstva(kLayerBodoveNaLinii);
  Host.Vrstva(kLayerLinioveStavby);
}

// The row has to exist before it can be focused, so it is added first. The item must already be in
// the list at Index.
void TSubForm_LinioveStavby::PoPridani(std::int32_t Index) {
  CG_LinioveStavby->Rows().Add();
  FocusItem(Index);
  ObnovTabulku();
}

void TSubForm_LinioveStavby::EditujLiniovouStavbu(std::int32_t Index) {
  if (!Data || !Data->LinioveStavby->ValidIndex(Index)) return;
  FocusItem(Index);
  if (OtevriEditaciLinioveStavby(Index, this, *Data, true)) {
    ObnovTabulku();
    PoZmene(false);
  }
}

// The caller checks Index. The result is always true, because no structure is refused, and it has
// the form DeleteMarkedOrFocused expects.
bool TSubForm_LinioveStavby::SmazStavbu(std::int32_t Index) {
  Data->LinioveStavby->AtClear(Index);
  CG_LinioveStavby->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_LinioveStavby::OdstranLiniovouStavbu(std::int32_t Index) {
  if (!Data || !Data->LinioveStavby->ValidIndex(Index)) return;
  FocusItem(Index);
  if (!ConfirmDelete("Opravdu odstranit liniovou stavbu?")) return;
  SmazStavbu(Index);
  // The count follows the deletion, so removing the last structure also disables the buttons that
  // need a row.
  ObnovPocet();
  PoZmene(true);
}

void TSubForm_LinioveStavby::BB_PridatClick() {
  if (!Data || !OtevriNovouLiniovouStavbu(this, *Data, {}, false)) return;
  ObnovPocet();
  PoZmene(false);
}

void TSubForm_LinioveStavby::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t index = FocusedRow() + 1;
  if (!Data->LinioveStavby->ValidIndex(index) || !OtevriEditaciLinioveStavby(index, this, *Data, false)) return;
  // An edited name or other key can move the structure in the list, so it is sorted before the
  // rows are read again.
  Data->LinioveStavby->Sort();
  ObnovTabulku();
  PoZmene(false);
}

void TSubForm_LinioveStavby::BB_OdstranitClick() {
  if (!Data) return;
  // Mazani is raised before the layer is redrawn and lowered after the last redraw, also when the
  // user declines.
  Data->Mazani = true;
  Host.Vrstva(kLayerLinioveStavby);
  if (DeleteMarkedOrFocused(*Data->LinioveStavby, FocusedRow() + 1, "Opravdu odstranit označené liniové stavby?",
                            "Opravdu odstranit liniovou stavbu?",
                            [this](std::int32_t Index) { return SmazStavbu(Index); })) {
    ObnovPocet();
    PoZmene(true);
  }
  Data->Mazani = false;
}
