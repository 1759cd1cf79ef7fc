#include "RiruzZ_SubForm_BodyTerenu.h"

#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_3D_Bod.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

TTRBodTerenu* BodAt(const TTRData& Data, std::int32_t Index) {
  return static_cast<TTRBodTerenu*>(Data.Body->GetItem(Index));
}

}  // namespace

TSubForm_BodyTerenu::TSubForm_BodyTerenu(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_BodyTerenu"));
  setWindowTitle(QStr("Body terénu"));
  setMinimumSize(437, 154);
  auto* layout = new QHBoxLayout(this);
  CG_3D_Body = new TCellGrid(this);
  CG_3D_Body->setObjectName(QStringLiteral("CG_3D_Body"));
  SetupItemGrid(CG_3D_Body);
  const struct {
    TFloatEditCell** cell;
    const char* name;
    const char* header0;
    const char* header1;
  } columns[] = {{&FC_X, "FC_X", "Souřadnice", "X [m]"},
                 {&FC_Y, "FC_Y", "Souřadnice", "Y [m]"},
                 {&FC_Z, "FC_Z", "Výška terénu", "Z [m]"}};
  for (const auto& c : columns) {
    *c.cell = new TFloatEditCell(this);
    (*c.cell)->setObjectName(QLatin1String(c.name));
    SetupCoordinateCell(*c.cell, false);
    TColumn* column = CG_3D_Body->Columns().Add();
    column->SetCell(*c.cell);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QStr(c.header0));
    column->Header().Row1()->SetCaption(QStr(c.header1));
  }
  CG_3D_Body->Columns().Items(0)->Header().Row0()->SetSize(2);
  CG_3D_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Data || !Data->Body->ValidIndex(Row + 1)) return;
    const TTRBodTerenu* b = BodAt(*Data, Row + 1);
    const double values[3] = {b->Bod.X, b->Bod.Y, b->Bod.Z};
    if (Column < 0 || Column > 2) return;
    static_cast<TFloatEditCell*>(Cell)->SetValue(values[Column]);
    if (Column == 2) CG_3D_Body->Rows().SetLSelected(Row, b->Oznaceny);
  };
  CG_3D_Body->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Data && Data->Body->ValidIndex(Row + 1)) Caption = QString::number(BodAt(*Data, Row + 1)->Cislo);
  };
  CG_3D_Body->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Data || !Data->Body->ValidIndex(Row + 1)) return;
    BodAt(*Data, Row + 1)->Oznaceny = Selected;
    Host.Polozka(kLayerBody, Row);
  };
  CG_3D_Body->OnLFocus = [this](TCustomCellGrid*, int) { Host.Vrstva(kLayerBody); };
  CG_3D_Body->OnLDblClick = [this](TCustomCellGrid*) {
    if (CG_3D_Body->Rows().Count() > 0) BB_EditovatClick();
  };
  layout->addWidget(CG_3D_Body, 1);

  auto* column = new QVBoxLayout;
  const TPanelButtons b = AddPanelButtons(this, column);
  BB_Pridat = b.Pridat;
  BB_Vsunout = b.Vsunout;
  BB_Editovat = b.Editovat;
  BB_Odstranit = b.Odstranit;
  LA_Pocet = b.Pocet;
  layout->addLayout(column);
  connect(BB_Pridat, &QPushButton::clicked, this, &TSubForm_BodyTerenu::BB_PridatClick);
  connect(BB_Editovat, &QPushButton::clicked, this, &TSubForm_BodyTerenu::BB_EditovatClick);
  connect(BB_Odstranit, &QPushButton::clicked, this, &TSubForm_BodyTerenu::BB_OdstranitClick);
  ObnovPocet();
}

void TSubForm_BodyTerenu::NastavData(TTRData* AData) {
  Data = AData;
  CG_3D_Body->Rows().SetCount(Data ? Data->Body->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_BodyTerenu::ObnovTabulku() { CG_3D_Body->Cells()->RefreshAll(); }

void TSubForm_BodyTerenu::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->Body->GetCount() : 0));
  const bool rows = CG_3D_Body->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
  BB_Pridat->setEnabled(true);
}

void TSubForm_BodyTerenu::PoZmene(bool Rebuild) {
  ObnovPocet();
  Host.Zmena(true);
  if (Rebuild) Data->GenerujOkraj();
  NastavData(Data);
  Data->SetModified(true);
  Host.PrekresliSModelem(kLayerBody);
}

void TSubForm_BodyTerenu::PridejBodZeSceny(double X, double Y) {
  if (!Data) return;
  const TXYPt p{X, Y};
  if (OtevriNovyBod(this, &p, true)) PoZmene(true);
}

void TSubForm_BodyTerenu::FocusBod(std::int32_t Index) { CG_3D_Body->Cells()->SetFocusedRow(Index - 1); }

void TSubForm_BodyTerenu::EditujBod(std::int32_t Index) {
  if (!Data || !Data->Body->ValidIndex(Index)) return;
  FocusBod(Index);
  if (!OtevriEditaciBodu(Index, this, true)) return;
  // The dialog may have moved the point in the list: its generated flag is the item's own.
  const bool generated = Data->Body->ValidIndex(Index) && BodAt(*Data, Index)->Generovany;
  ObnovPocet();
  Host.Zmena(true);
  if (!generated) Data->GenerujOkraj();
  NastavData(Data);
  Data->SetModified(true);
  Host.PrekresliSModelem(kLayerBody);
}

std::int32_t TSubForm_BodyTerenu::NajdiHranuBodu(std::int32_t First, std::int32_t Last, std::int32_t PointIndex) const {
  if (!Data || !Data->Body->ValidIndex(PointIndex)) return -1;
  const TTRBodTerenu* p = BodAt(*Data, PointIndex);
  for (std::int32_t e = std::max(First, Data->Hrany->GetBaseIndex()); e <= std::min(Last, Data->Hrany->GetLastIndex());
       ++e) {
    const auto* h = static_cast<const TTRHrana*>(Data->Hrany->GetItem(e));
    if (h->Bod1 == p || h->Bod2 == p) return e;
  }
  return -1;
}

bool TSubForm_BodyTerenu::SmazBod(std::int32_t Index) {
  if (BodAt(*Data, Index)->Generovany) return false;
  for (std::int32_t e = NajdiHranuBodu(Data->Hrany->GetBaseIndex(), Data->Hrany->GetLastIndex(), Index); e != -1;
       e = NajdiHranuBodu(e, Data->Hrany->GetLastIndex(), Index))
    Data->Hrany->AtClear(e);
  Data->Body->AtClear(Index);
  CG_3D_Body->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_BodyTerenu::OdstranBod(std::int32_t Index) {
  if (!Data || !Data->Body->ValidIndex(Index)) return;
  FocusBod(Index);
  if (!ConfirmDelete("Opravdu odstranit bod?")) return;
  if (SmazBod(Index)) PoZmene(true);
}

void TSubForm_BodyTerenu::BB_PridatClick() {
  if (Data && OtevriNovyBod(this, nullptr, false)) PoZmene(true);
}

void TSubForm_BodyTerenu::BB_EditovatClick() {
  if (!Data) return;
  const std::int32_t row = CG_3D_Body->Cells()->FocusedRow();
  if (!Data->Body->ValidIndex(row + 1)) return;
  if (!OtevriEditaciBodu(row + 1, this, false)) return;
  Data->Body->Sort();
  ObnovTabulku();
  Host.Zmena(true);
  Data->SetModified(true);
  const std::int32_t focused = CG_3D_Body->Cells()->FocusedRow() + 1;
  if (!(Data->Body->ValidIndex(focused) && BodAt(*Data, focused)->Generovany)) Data->GenerujOkraj();
  NastavData(Data);
  Host.PrekresliSModelem(kLayerBody);
}

void TSubForm_BodyTerenu::BB_OdstranitClick() {
  if (!Data) return;
  Data->Mazani = true;
  Host.Vrstva(kLayerBody);
  bool marked = false;
  for (std::int32_t i = Data->Body->GetBaseIndex(); i <= Data->Body->GetLastIndex() && !marked; ++i)
    marked = BodAt(*Data, i)->Oznaceny;
  bool deleted = false;
  if (marked) {
    if (ConfirmDelete("Opravdu odstranit označené body?"))
      for (std::int32_t i = Data->Body->GetBaseIndex(); i <= Data->Body->GetLastIndex();) {
        if (BodAt(*Data, i)->Oznaceny && SmazBod(i))
          deleted = true;
        else
          ++i;
      }
  } else {
    const std::int32_t index = CG_3D_Body->Cells()->FocusedRow() + 1;
    if (Data->Body->ValidIndex(index) && ConfirmDelete("Opravdu odstranit bod?")) deleted = SmazBod(index);
  }
  if (deleted) PoZmene(true);
  Data->Mazani = false;
}

std::int32_t TSubForm_BodyTerenu::FocusedRow() const { return CG_3D_Body->Cells()->FocusedRow(); }

bool TSubForm_BodyTerenu::MarkedRows() const { return CG_3D_Body->Rows().LSelectedCount() > 0; }
