#include "RiruzZ_SubForm_Vrty.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1Vrt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

TTRVrt* VrtAt(const TTRData& Data, std::int32_t Index) { return static_cast<TTRVrt*>(Data.Vrty->GetItem(Index)); }

}  // namespace

TSubForm_Vrty::TSubForm_Vrty(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Vrty"));
  setWindowTitle(QStr("Vrty"));
  setMinimumSize(604, 154);
  auto* layout = new QHBoxLayout(this);
  CG_Vrty = new TCellGrid(this);
  CG_Vrty->setObjectName(QStringLiteral("CG_Vrty"));
  SetupItemGrid(CG_Vrty);
  TC_NazevVrtu = new TTextEditCell(this);
  TC_NazevVrtu->setObjectName(QStringLiteral("TC_NazevVrtu"));
  TColumn* name = CG_Vrty->Columns().Add();
  name->SetCell(TC_NazevVrtu);
  name->SetWidth(200);
  name->Header().Row0()->SetCaption(QStr("Název vrtu"));
  const struct {
    TFloatEditCell** cell;
    const char* name;
    const char* header;
  } columns[] = {{&FC_X, "FC_X", "X-ová"}, {&FC_Y, "FC_Y", "Y-ová"}, {&FC_Z, "FC_Z", "Z-ová"}};
  for (const auto& c : columns) {
    *c.cell = new TFloatEditCell(this);
    (*c.cell)->setObjectName(QLatin1String(c.name));
    SetupCoordinateCell(*c.cell, false);
    TColumn* column = CG_Vrty->Columns().Add();
    column->SetCell(*c.cell);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QStr(c.header));
    column->Header().Row1()->SetCaption(QStringLiteral("[m]"));
  }
  CG_Vrty->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Data || !Data->Vrty->ValidIndex(Row + 1)) return;
    const TTRVrt* v = VrtAt(*Data, Row + 1);
    switch (Column) {
      case 0: TC_NazevVrtu->SetText(QStr(v->Nazev)); break;
      case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.X); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.Y); break;
      case 3:
        static_cast<TFloatEditCell*>(Cell)->SetValue(v->Bod.Z);
        CG_Vrty->Rows().SetLSelected(Row, v->Oznaceny);
        break;
      default: break;
    }
  };
  CG_Vrty->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Data && Data->Vrty->ValidIndex(Row + 1)) Caption = QString::number(VrtAt(*Data, Row + 1)->Cislo);
  };
  CG_Vrty->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Data || !Data->Vrty->ValidIndex(Row + 1)) return;
    VrtAt(*Data, Row + 1)->Oznaceny = Selected;
    Host.Polozka(kLayerVrty, Row);
  };
  CG_Vrty->OnLFocus = [this](TCustomCellGrid*, int) { Host.Vrstva(kLayerVrty); };
  CG_Vrty->OnLDblClick = [this](TCustomCellGrid*) {
    if (CG_Vrty->Rows().Count() > 0) BB_EditovatClick();
  };
  layout->addWidget(CG_Vrty, 1);

  auto* column = new QVBoxLayout;
  const TPanelButtons b = AddPanelButtons(this, column);
  BB_Pridat = b.Pridat;
  BB_Vsunout = b.Vsunout;
  BB_Editovat = b.Editovat;
  BB_Odstranit = b.Odstranit;
  LA_Pocet = b.Pocet;
  layout->addLayout(column);
  connect(BB_Pridat, &QPushButton::clicked, this, &TSubForm_Vrty::BB_PridatClick);
  connect(BB_Editovat, &QPushButton::clicked, this, &TSubForm_Vrty::BB_EditovatClick);
  connect(BB_Odstranit, &QPushButton::clicked, this, &TSubForm_Vrty::BB_OdstranitClick);
  ObnovPocet();
}

void TSubForm_Vrty::NastavData(TTRData* AData) {
  Data = AData;
  CG_Vrty->Rows().SetCount(Data ? Data->Vrty->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_Vrty::ObnovTabulku() { CG_Vrty->Cells()->RefreshAll(); }

void TSubForm_Vrty::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->Vrty->GetCount() : 0));
  const bool rows = CG_Vrty->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

void TSubForm_Vrty::PoZmene(bool Rebuild) {
  ObnovPocet();
  Host.Zmena(true);
  if (Rebuild) Data->GenerujOkraj();
  NastavData(Data);
  Data->SetModified(true);
  Host.PrekresliSModelem(kLayerVrty);
}

void TSubForm_Vrty::FocusVrt(std::int32_t Index) { CG_Vrty->Cells()->SetFocusedRow(Index - 1); }

void TSubForm_Vrty::PridejVrtZeSceny(double X, double Y) {
  if (!Data) return;
  const TXYPt p{X, Y};
  if (OtevriNovyVrt(this, *Data, &p, FocusedRow() + 1, true)) PoZmene(true);
}

void TSubForm_Vrty::EditujVrt(std::int32_t Index) {
  if (!Data || !Data->Vrty->ValidIndex(Index)) return;
  FocusVrt(Index);
  if (!OtevriEditaciVrtu(Index, this, *Data, true)) return;
  const std::int32_t focused = FocusedRow() + 1;
  PoZmene(!(Data->Vrty->ValidIndex(focused) && VrtAt(*Data, focused)->Generovany));
}

bool TSubForm_Vrty::SmazVrt(std::int32_t Index) {
  if (VrtAt(*Data, Index)->Generovany) return false;
  // An edge of the user's leaning on the borehole cannot outlive it.
  const TTRVrt* v = VrtAt(*Data, Index);
  for (std::int32_t e = Data->Hrany->GetBaseIndex(); e <= Data->Hrany->GetLastIndex();) {
    const auto* h = static_cast<const TTRHrana*>(Data->Hrany->GetItem(e));
    if (h->Bod1 == v || h->Bod2 == v)
      Data->Hrany->AtClear(e);
    else
      ++e;
  }
  Data->Vrty->AtClear(Index);
  CG_Vrty->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_Vrty::OdstranVrt(std::int32_t Index) {
  if (!Data || !Data->Vrty->ValidIndex(Index)) return;
  FocusVrt(Index);
  if (VrtAt(*Data, Index)->Generovany) return;
  if (ConfirmDelete("Opravdu odstranit vrt?") && SmazVrt(Index)) PoZmene(true);
}

void TSubForm_Vrty::BB_PridatClick() {
  if (Data && OtevriNovyVrt(this, *Data, nullptr, FocusedRow() + 1, false)) PoZmene(true);
}

void TSubForm_Vrty::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t index = FocusedRow() + 1;
  if (!Data->Vrty->ValidIndex(index) || !OtevriEditaciVrtu(index, this, *Data, false)) return;
  Data->Vrty->Sort();
  ObnovTabulku();
  const std::int32_t focused = FocusedRow() + 1;
  PoZmene(!(Data->Vrty->ValidIndex(focused) && VrtAt(*Data, focused)->Generovany));
}

void TSubForm_Vrty::BB_OdstranitClick() {
  if (!Data) return;
  Data->Mazani = true;
  Host.Vrstva(kLayerVrty);
  bool marked = false;
  for (std::int32_t i = Data->Vrty->GetBaseIndex(); i <= Data->Vrty->GetLastIndex() && !marked; ++i)
    marked = VrtAt(*Data, i)->Oznaceny;
  bool deleted = false;
  if (marked) {
    if (ConfirmDelete("Opravdu odstranit označené vrty?"))
      for (std::int32_t i = Data->Vrty->GetBaseIndex(); i <= Data->Vrty->GetLastIndex();) {
        if (VrtAt(*Data, i)->Oznaceny && SmazVrt(i))
          deleted = true;
        else
          ++i;
      }
  } else {
    const std::int32_t index = FocusedRow() + 1;
    if (Data->Vrty->ValidIndex(index) && ConfirmDelete("Opravdu odstranit vrt?")) deleted = SmazVrt(index);
  }
  // The boundary boreholes copy their nearest borehole: they are made again after every delete.
  if (deleted) PoZmene(true);
  Data->Mazani = false;
}

std::int32_t TSubForm_Vrty::FocusedRow() const { return CG_Vrty->Cells()->FocusedRow(); }

bool TSubForm_Vrty::MarkedRows() const { return CG_Vrty->Rows().LSelectedCount() > 0; }
