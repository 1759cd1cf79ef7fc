/*
 * Shows the terrain points as table rows and turns the add, edit and delete commands into changes
 * of the point list. Table row r stands for list index r + 1, for the buttons and the scene
 * entries alike. A completed add or delete ends in PoZmene, which rebuilds the boundary and fills
 * the table again. The two edit paths run these steps themselves, because they leave the boundary
 * alone when the point is a generated one. The commands do nothing while Data is null.
 */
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

TSubForm_BodyTerenu::TSubForm_BodyTerenu(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_BodyTerenu", "Body terénu", "CG_3D_Body", 437, 154, kLayerBody) {
  CG_3D_Body = Grid;
  // The columns get a function instead of the list itself, so they follow Data when NastavData
  // changes it.
  AddPointColumns(CG_3D_Body, this, FC_X, FC_Y, FC_Z, [this] { return Items(); });
  ObnovPocet();
}

TWRCollection* TSubForm_BodyTerenu::Items() const { return Data ? Data->Body.get() : nullptr; }

void TSubForm_BodyTerenu::NastavData(TTRData* AData) {
  Data = AData;
  CG_3D_Body->Rows().SetCount(Data ? Data->Body->GetCount() : 0);
  ObnovPocet();
  ObnovTabulku();
}

void TSubForm_BodyTerenu::ObnovPocet() {
  LA_Pocet->setText(PocetText(Data ? Data->Body->GetCount() : 0));
  const bool rows = CG_3D_Body->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
  BB_Pridat->setEnabled(true);
}

// Data must be set, which the callers check. The boundary is rebuilt before NastavData, so the row
// count comes from the list as the rebuild left it.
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

// Edge ends are compared by pointer, so another point with equal coordinates does not match. The
// range is clamped to the list, and an empty range gives -1.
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
  // Edges go before the point, because the search needs the point still in its list. Clearing an
  // edge moves the later ones down, so the search resumes at e itself: with edges 2 and 4 on the
  // point, 2 is cleared, the old 4 becomes 3, and the search from 2 finds it. The last index is
  // read again each time.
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
  // Mazani is set before the layer is redrawn and stays set through the deletion and PoZmene. No
  // return lies between here and the reset.
  Data->Mazani = true;
  Host.Vrstva(kLayerBody);
  if (DeleteMarkedOrFocused(*Data->Body, FocusedRow() + 1, "Opravdu odstranit označené body?", "Opravdu odstranit bod?",
                            [this](std::int32_t Index) { return SmazBod(Index); }))
    PoZmene(true);
  Data->Mazani = false;
}
