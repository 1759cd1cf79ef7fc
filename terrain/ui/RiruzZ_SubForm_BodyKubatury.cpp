/*
 * Keeps the points of the volume document in a table, with commands from buttons and scene that
 * add, edit and delete them or replace them all with the original terrain. Deleting a point also
 * removes the edges that end at it. Changes to single points finish in PoZmene, which reports the
 * volumes as changed and redraws the points and triangles. The transfer of the original terrain
 * runs its own longer sequence through the working folder's files. Table row n stands for list
 * index n + 1.
 */
#include "RiruzZ_SubForm_BodyKubatury.h"

#include "KVMessage.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_Vypocet.h"
#include "RiruzZ_Dlg_3D_BodKubatury.h"

#include <QLabel>
#include <QPushButton>

#include <exception>

using namespace velt::riruz;

TSubForm_BodyKubatury::TSubForm_BodyKubatury(QWidget* Parent)
    : TTerrainItemPanel(Parent, "SubForm_BodyKubatury", "Body kubatur", "CG_3D_Body", 437, 154, kLayerKubaturyBody) {
  CG_3D_Body = Grid;
  // The columns ask Items at the time of reading, so a document set later by NastavData is picked
  // up without rebuilding them.
  AddPointColumns(CG_3D_Body, this, FC_X, FC_Y, FC_Z, [this] { return Items(); });
  BB_PrenestPuvodniRiruz = PridejTlacitko("Pře&nést původní terén", "BB_PrenestPuvodniRiruz");
  connect(BB_PrenestPuvodniRiruz, &QPushButton::clicked, this, [this] { BB_PrenestPuvodniRiruzClick(); });
  ObnovPocet();
}

TWRCollection* TSubForm_BodyKubatury::Items() const { return Kubatury ? Kubatury->Body.get() : nullptr; }

void TSubForm_BodyKubatury::NastavOkno(const TTRFrameHost& AOkno) {
  // Both copies are needed: Host serves the layer redraws, Okno the calls for volumes, controls
  // and settings.
  Okno = AOkno;
  Host = AOkno;
}

void TSubForm_BodyKubatury::NastavData(TTRKubaturyData* AKubatury) {
  Kubatury = AKubatury;
  // The terrain document comes from the volume document, so the two cannot be set apart from each
  // other here.
  Data = Kubatury ? Kubatury->Riruz : nullptr;
  CG_3D_Body->Rows().SetCount(Kubatury ? Kubatury->Body->GetCount() : 0);
  ObnovPocet();
}

void TSubForm_BodyKubatury::ObnovPocet() {
  LA_Pocet->setText(PocetText(Kubatury ? Kubatury->Body->GetCount() : 0));
  const bool rows = CG_3D_Body->Rows().Count() > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
}

// Setting the same document again brings the row count in line with the list. The modified mark
// goes to the terrain document, and the triangles are redrawn too because they depend on the
// points.
void TSubForm_BodyKubatury::PoZmene() {
  NastavData(Kubatury);
  Okno.CallZmenaKubatur();
  if (Data) Data->SetModified(true);
  Host.Vrstva(kLayerKubaturyBody);
  Host.Vrstva(kLayerKubaturyTrojuhelniky);
}

void TSubForm_BodyKubatury::PridejBodZeSceny(double X, double Y) {
  if (!Kubatury) return;
  const TXYPt p{X, Y};
  // The clicked position is handed to the dialog; BB_PridatClick passes null instead, having no
  // position to offer.
  if (!OtevriNovyBod(this, &p, true)) return;
  ObnovPocet();
  PoZmene();
}

void TSubForm_BodyKubatury::EditujBod(std::int32_t Index) {
  if (!Kubatury || !Kubatury->Body->ValidIndex(Index)) return;
  FocusBod(Index);
  if (!OtevriEditaciBodu(Index, this, true)) return;
  ObnovPocet();
  PoZmene();
}

// The range is cut to the list's own bounds: asking for 1 to 10 in a list of indexes 1 to 6
// searches 1 to 6. Ends are compared by address, so another point with the same coordinates does
// not match.
std::int32_t TSubForm_BodyKubatury::NajdiHranuBodu(std::int32_t First, std::int32_t Last,
                                                   std::int32_t PointIndex) const {
  if (!Kubatury || !Kubatury->Body->ValidIndex(PointIndex)) return -1;
  const TVeltObject* p = Kubatury->Body->GetItem(PointIndex);
  const TWRCollection& edges = *Kubatury->Hrany;
  for (std::int32_t e = std::max(First, edges.GetBaseIndex()); e <= std::min(Last, edges.GetLastIndex()); ++e) {
    const auto* h = static_cast<const TTRHrana*>(edges.GetItem(e));
    if (h->Bod1 == p || h->Bod2 == p) return e;
  }
  return -1;
}

// Kubatury must be set and Index valid; the callers see to both.
bool TSubForm_BodyKubatury::SmazBod(std::int32_t Index) {
  TWRCollection& edges = *Kubatury->Hrany;
  // Edges refer to their end points by address, so they must go before the point does. The search
  // starts again with fresh bounds after each deletion, since the list has changed.
  for (std::int32_t e = NajdiHranuBodu(edges.GetBaseIndex(), edges.GetLastIndex(), Index); e != -1;
       e = NajdiHranuBodu(edges.GetBaseIndex(), edges.GetLastIndex(), Index))
    edges.AtClear(e);
  Kubatury->Body->AtClear(Index);
  CG_3D_Body->Rows().Delete(Index - 1);
  return true;
}

void TSubForm_BodyKubatury::OdstranBod(std::int32_t Index) {
  if (!Kubatury || !Kubatury->Body->ValidIndex(Index)) return;
  FocusBod(Index);
  if (!ConfirmDelete("Opravdu odstranit bod?")) return;
  SmazBod(Index);
  ObnovPocet();
  PoZmene();
}

void TSubForm_BodyKubatury::BB_PridatClick() {
  if (!Kubatury || !OtevriNovyBod(this, nullptr, false)) return;
  ObnovPocet();
  PoZmene();
}

void TSubForm_BodyKubatury::BB_EditovatClick() {
  if (!Kubatury) return;
  const std::int32_t index = CG_3D_Body->Cells()->FocusedRow() + 1;
  if (!Kubatury->Body->ValidIndex(index) || !OtevriEditaciBodu(index, this, false)) return;
  // Sorting may move the edited point to another row, so the whole table is read again.
  Kubatury->Body->Sort();
  ObnovTabulku();
  PoZmene();
}

void TSubForm_BodyKubatury::BB_OdstranitClick() {
  if (!Kubatury) return;
  // Raised before the redraw and the question, and dropped at the end whatever the answer.
  Kubatury->Mazani = true;
  Host.Vrstva(kLayerKubaturyBody);
  if (DeleteMarkedOrFocused(*Kubatury->Body, FocusedRow() + 1, "Opravdu odstranit označené body?",
                            "Opravdu odstranit bod?", [this](std::int32_t Index) { return SmazBod(Index); })) {
    ObnovPocet();
    PoZmene();
  }
  Kubatury->Mazani = false;
}

// Replaces all volume points, so it asks first, but not when there are none to lose.
void TSubForm_BodyKubatury::BB_PrenestPuvodniRiruzClick() {
  if (!Kubatury || !Data) return;
  if (Kubatury->Body->GetCount() > 0 &&
      velt::AppMessageDlg("Všechny body v kubaturách budou smazány a nahrazeny původním terénem.", velt::mkConfirmation,
                          velt::mbOK | velt::mbCancel, 0, -1) != velt::mrOk)
    return;
  PrevezmiPuvodniTeren(*Data, *Kubatury);
  // The table needs its new row count before a row of the new points can be focused.
  NastavData(Kubatury);
  // The row of the point added last, which the sorted list need not hold last.
  const std::int32_t posledni = IndexOfNumber(*Kubatury->Body, Kubatury->PosledniCisloBodu);
  if (posledni >= 0) FocusBod(posledni);
  ObnovTabulku();
  // The engine's files keep the separator the control files are written with: no process-wide
  // switch. What was done before a failing file stays.
  try {
    // The folder hook is optional; without it, or with an empty folder, the file steps are skipped
    // and the transfer goes on.
    const std::string folder = PracovniSlozka ? PracovniSlozka() : std::string();
    if (!folder.empty()) {
      // The order matters: the model files and the control file are written before the triangles
      // are read from the same folder.
      ZkopirujModelTerenu(folder);
      UlozRidiciSouborKubatur(folder, *Kubatury);
    }
    Kubatury->ModelVygenerovan = true;
    if (!folder.empty()) NactiTrojuhelnikyKubatur(folder, *Data, *Kubatury);
  } catch (const std::exception& e) {
    velt::AppMessageDlg(std::string("Interní chyba: ") + e.what(), velt::mkError, velt::mbOK, 0, -1);
    return;
  }
  PrevezmiVysledkyTerenu(*Data, *Kubatury);
  Okno.CallAktualizujOvladani();
  // The settings may be missing, and so may the listing hook below; each is tested before use.
  if (TTRConfigData* config = Okno.GetConfig()) config->Kubatury->UpravenyRiruz = true;
  if (Okno.VypisKubatur) Okno.VypisKubatur();
  Data->SetModified(true);
  Host.Vrstva(kLayerKubaturyBody);
  // The edges are redrawn as well, which PoZmene does not do, because the transfer replaces them
  // along with the points.
  Host.Vrstva(kLayerKubaturyHrany);
  Host.Vrstva(kLayerKubaturyTrojuhelniky);
}
