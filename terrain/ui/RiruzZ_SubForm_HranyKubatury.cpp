/*
 * Lists the edges of the volume document and carries out the commands on them. Kubatury holds the
 * edges and their points, while Data is the terrain document behind it and is used here for the
 * modified mark. Table row r stands for edge index r + 1. Each command that changed something
 * refreshes the count and then calls PoZmene, which reports the change and redraws three layers.
 */
#include "RiruzZ_SubForm_HranyKubatury.h"

#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1HranaKubatury.h"

#include <QLabel>
#include <QPushButton>

using namespace velt::riruz;

TSubForm_HranyKubatury::TSubForm_HranyKubatury(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_HranyKubatury", "Hrany kubatur", "CG_Hrany", 364, 154, kLayerKubaturyHrany) {
  CG_Hrany = Grid;
  AddEdgeColumns(CG_Hrany, this, IC_Bod1, IC_Bod2, [this] { return Items(); },
                 [this] { return Kubatury ? Kubatury->Body.get() : nullptr; });
  ObnovPocet();
}

TWRCollection* TSubForm_HranyKubatury::Items() const { return Kubatury ? Kubatury->Hrany.get() : nullptr; }

// Okno is kept beside Host because CallZmenaKubatur is called through it, while the layers are
// redrawn through Host.
void TSubForm_HranyKubatury::NastavOkno(const TTRFrameHost& AOkno) {
  Okno = AOkno;
  Host = AOkno;
}

void TSubForm_HranyKubatury::NastavData(TTRKubaturyData* AKubatury) {
  Kubatury = AKubatury;
  Data = Kubatury ? Kubatury->Riruz : nullptr;
  // The row count is set before ObnovPocet, which reads it to enable the buttons.
  CG_Hrany->Rows().SetCount(Kubatury ? Kubatury->Hrany->GetCount() : 0);
  ObnovPocet();
}

void TSubForm_HranyKubatury::ObnovPocet() {
  LA_Pocet->setText(PocetText(Kubatury ? Kubatury->Hrany->GetCount() : 0));
  // An edge needs two end points, so adding is possible from two points on. With fewer, the other
  // buttons are disabled as well, even if rows exist.
  const bool points = Kubatury && Kubatury->Body->GetCount() >= 2;
  BB_Pridat->setEnabled(points);
  const bool rows = points && CG_Hrany->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

void TSubForm_HranyKubatury::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ObnovPocet();
}

void TSubForm_HranyKubatury::PoZmene() {
  Okno.CallZmenaKubatur();
  if (Data) Data->SetModified(true);
  Host.Vrstva(kLayerKubaturyBody);
  Host.Vrstva(kLayerKubaturyHrany);
  Host.Vrstva(kLayerKubaturyTrojuhelniky);
}

// The new edge is created with Kubatury as its owner document, not with the terrain document. The
// result is false without a document.
bool TSubForm_HranyKubatury::VytvorHranu(std::int32_t Start, std::int32_t End) {
  return Kubatury && AddEdgeBetween(*this, *Kubatury->Body, *Kubatury->Hrany, Start, End,
                                    [this] { return new TTRHrana(Kubatury); });
}

void TSubForm_HranyKubatury::PridejHranuZeSceny(std::int32_t Start, std::int32_t End) {
  if (!VytvorHranu(Start, End)) return;
  ObnovPocet();
  PoZmene();
}

void TSubForm_HranyKubatury::EditujHranu(std::int32_t Index) {
  if (!Kubatury || !Kubatury->Hrany->ValidIndex(Index)) return;
  FocusHrana(Index);
  if (!OtevriEditaciHrany(Index, this, true)) return;
  NastavData(Kubatury);
  PoZmene();
}

void TSubForm_HranyKubatury::OdstranHranu(std::int32_t Index) {
  if (!Kubatury || !Kubatury->Hrany->ValidIndex(Index)) return;
  FocusHrana(Index);
  if (!ConfirmDelete("Opravdu odstranit hranu?")) return;
  Kubatury->Hrany->AtClear(Index);
  // List indexes start at 1 and rows at 0, so edge 3 is row 2. Both are removed together to keep
  // the mapping.
  CG_Hrany->Rows().Delete(Index - 1);
  ObnovPocet();
  NastavData(Kubatury);
  PoZmene();
}

void TSubForm_HranyKubatury::BB_PridatClick() {
  if (!Kubatury || !OtevriNovouHranu(this)) return;
  ObnovPocet();
  NastavData(Kubatury);
  PoZmene();
}

void TSubForm_HranyKubatury::BB_EditovatClick() {
  if (!Kubatury) return;
  const std::int32_t index = CG_Hrany->Cells()->FocusedRow() + 1;
  if (!Kubatury->Hrany->ValidIndex(index) || !OtevriEditaciHrany(index, this, false)) return;
  // The dialog may have changed what the list is ordered by, so the list is sorted before the
  // table is refreshed from it.
  Kubatury->Hrany->Sort();
  ObnovTabulku();
  NastavData(Kubatury);
  PoZmene();
}

void TSubForm_HranyKubatury::BB_OdstranitClick() {
  if (!Kubatury) return;
  // Mazani is set for the first redraw and is lowered only after PoZmene, on both the confirmed
  // and the declined path.
  Kubatury->Mazani = true;
  Host.Vrstva(kLayerKubaturyHrany);
  if (DeleteMarkedOrFocused(*Kubatury->Hrany, FocusedRow() + 1, "Opravdu odstranit označené hrany?",
                            "Opravdu odstranit hranu?", [this](std::int32_t Index) {
                              Kubatury->Hrany->AtClear(Index);
                              CG_Hrany->Rows().Delete(Index - 1);
                              // True reports the edge as deleted; no edge is refused here.
                              return true;
                            })) {
    ObnovPocet();
    PoZmene();
  }
  Kubatury->Mazani = false;
}
