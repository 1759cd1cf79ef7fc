/*
 * Shows the document's surfaces, ground-water switches, coordinate switch and working window, and
 * writes the user's changes straight back to the document. NastavData stores the document and
 * fills the widgets, and the button and check-box handlers then work on that same pointer. The
 * add, insert and delete commands change the document first, then the grid's row count, and end in
 * PoZmeneRozhrani, which marks the models out of date and rebuilds the boundary. Editing the
 * window goes through a dialog, a check for objects left outside, a question and, if confirmed,
 * their deletion. The host callbacks carry the news to the rest of the program.
 */
#include "RiruzZ_SubForm_Zakl_Data.h"

#include "KVMessage.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_PracOkno.h"
#include "RiruzZ_Dlg_SouradneSystemy.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <set>

using namespace velt;

namespace {

// Two decimals with "." whatever the user's separator.
QString Fixed2(double Value) {
  // snprintf stops at the buffer's size, so an enormous value is cut short instead of overrunning
  // the array.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", Value);
  return QString::fromLatin1(text);
}

// The limits themselves belong to the window: with X from 0 to 100, a point at 100 is inside and
// one at 100.01 is outside.
bool Outside(const TTRData& D, double X, double Y) {
  return X < D.PracovniOknoMin.X || X > D.PracovniOknoMax.X || Y < D.PracovniOknoMin.Y || Y > D.PracovniOknoMax.Y;
}
bool Outside(const TTRData& D, const TXYZPt& P) { return Outside(D, P.X, P.Y); }

// The cast is unchecked, so T must be the type that the list really holds.
template <class T>
T* At(const TWRCollection& List, std::int32_t I) {
  return static_cast<T*>(List.GetItem(I));
}

// Deletes every edge of Edges that starts or ends at one of Gone; an edge that the owner does not
// own (Own answers false) is only taken out of the list.
void DeleteEdgesAt(TWRCollection& Edges, const std::set<const TTRBodTerenu*>& Gone,
                   const std::function<bool(const TTRHrana&)>& Own) {
  // The index moves on only past an edge that stays. Removing entry 3 brings the old entry 4 into
  // its place, and stepping on would skip it.
  for (std::int32_t e = Edges.GetBaseIndex(); e <= Edges.GetLastIndex();) {
    auto* h = At<TTRHrana>(Edges, e);
    if (Gone.count(h->Bod1) || Gone.count(h->Bod2)) {
      if (Own(*h))
        Edges.AtClear(e);
      else
        Edges.AtDelete(e);
    } else {
      ++e;
    }
  }
}

}  // namespace

// Builds the widgets, the grid callbacks and the connections, without any document yet. The grid
// stores no texts: its callbacks work them out from the row number, so setting the row count is
// enough to fill it.
TSubForm_ZaklData::TSubForm_ZaklData(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_ZaklData"));
  setWindowTitle(QStringLiteral("Základní data"));
  setMinimumSize(732, 169);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  GB_Riruz = new QGroupBox(QStringLiteral("Vuver"), this);
  GB_Riruz->setObjectName(QStringLiteral("GB_Riruz"));
  auto* riruz = new QHBoxLayout(GB_Riruz);
  CellGrid = new TCellGrid(GB_Riruz);
  CellGrid->setObjectName(QStringLiteral("CellGrid"));
  auto* name = new TTextEditCell(CellGrid);
  name->setObjectName(QStringLiteral("TEC_JmenoVrstvy"));
  CellGrid->Appereance().SetHeaderRowCount(1);
  TColumn* column = CellGrid->Columns().Add();
  column->SetEnabled(true);
  column->SetCell(name);
  column->SetWidth(180);
  column->Header().Row0()->SetCaption(QStringLiteral("Jméno rozhraní"));
  CellGrid->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CellGrid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CellGrid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CellGrid->OnDataRead = [](TCustomCellGrid*, int Row, int, TCell* Cell) {
    // Row 0 is the terrain and has a fixed name; row 2 reads "Rozhraní číslo 2" although its
    // caption, counted from 1, is 3. The cast holds because the grid's single column uses the text
    // cell made above.
    static_cast<TTextEditCell*>(Cell)->SetText(Row == 0 ? QStringLiteral("Vuver")
                                                        : QStringLiteral("Rozhraní číslo ") + QString::number(Row));
  };
  CellGrid->OnLFocus = [this](TCustomCellGrid*, int) { ObnovTlacitka(); };
  CellGrid->OnTFocus = [this](TCustomCellGrid*, int, int) { ObnovTlacitka(); };
  riruz->addWidget(CellGrid, 1);
  auto* surfaceButtons = new QVBoxLayout;
  BB_Pridat = new QPushButton(QStringLiteral("&Přidat"), GB_Riruz);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Vsunout = new QPushButton(QStringLiteral("&Vsunout"), GB_Riruz);
  BB_Vsunout->setObjectName(QStringLiteral("BB_Vsunout"));
  BB_Odstranit = new QPushButton(QStringLiteral("&Odstranit"), GB_Riruz);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Odstranit}) surfaceButtons->addWidget(b);
  surfaceButtons->addStretch();
  riruz->addLayout(surfaceButtons);
  layout->addWidget(GB_Riruz, 1);

  GB_PracovniOkno = new QGroupBox(QStringLiteral("Pracovní okno"), this);
  GB_PracovniOkno->setObjectName(QStringLiteral("GB_PracovniOkno"));
  GB_PracovniOkno->setMinimumWidth(300);
  auto makeLabel = [this](const char* Name) {
    auto* l = new QLabel(GB_PracovniOkno);
    l->setObjectName(QString::fromLatin1(Name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(80);
    return l;
  };
  L_XMin = makeLabel("L_XMin");
  L_YMin = makeLabel("L_YMin");
  L_XMax = makeLabel("L_XMax");
  L_YMax = makeLabel("L_YMax");
  // The labels of the minimum stand 40 pixels, those of the maximum 185 from the group's left.
  const std::pair<const char*, QLabel*> values[] = {
      {"Xmin:", L_XMin}, {"Ymin:", L_YMin}, {"Xmax:", L_XMax}, {"Ymax:", L_YMax}};
  // The index gives both column and line: 0 and 1 are the minimum at x 40, 2 and 3 the maximum at
  // x 185, and an odd index is the lower line. So Ymax, index 3, stands at (185, 44). The unit at
  // x + 84 clears the value label, which is 80 wide.
  for (int i = 0; i < 4; ++i) {
    const int x = i < 2 ? 40 : 185, y = 22 + (i % 2) * 22;
    auto* caption = new QLabel(QString::fromUtf8(values[i].first), GB_PracovniOkno);
    caption->move(x - 36, y);
    values[i].second->move(x, y);
    auto* unit = new QLabel(QStringLiteral("[m]"), GB_PracovniOkno);
    unit->move(x + 84, y);
  }
  L_AktivniOkraj = new QLabel(GB_PracovniOkno);
  L_AktivniOkraj->setObjectName(QStringLiteral("L_AktivniOkraj"));
  L_AktivniOkraj->setGeometry(8, 72, 200, 20);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), GB_PracovniOkno);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Editovat->setGeometry(210, 100, 80, 26);
  layout->addWidget(GB_PracovniOkno);

  auto* right = new QVBoxLayout;
  auto* vody = new QGroupBox(QStringLiteral("Podzemní vody"), this);
  vody->setObjectName(QStringLiteral("GroupBox1"));
  auto* vodyLayout = new QVBoxLayout(vody);
  CB_HPV1 = new QCheckBox(QStringLiteral("Hladina podzemní vody 1"), vody);
  CB_HPV1->setObjectName(QStringLiteral("CB_HPV1"));
  CB_HPV2 = new QCheckBox(QStringLiteral("Hladina podzemní vody 2"), vody);
  CB_HPV2->setObjectName(QStringLiteral("CB_HPV2"));
  vodyLayout->addWidget(CB_HPV1);
  vodyLayout->addWidget(CB_HPV2);
  right->addWidget(vody);
  auto* systemy = new QGroupBox(QStringLiteral("Souřadné systémy"), this);
  systemy->setObjectName(QStringLiteral("GroupBox2"));
  auto* systemyLayout = new QVBoxLayout(systemy);
  CB_SS = new QCheckBox(QStringLiteral("Zadávání v globálním souřadném systému"), systemy);
  CB_SS->setObjectName(QStringLiteral("CB_SS"));
  BB_EditSS = new QPushButton(QStringLiteral("&Editovat"), systemy);
  BB_EditSS->setObjectName(QStringLiteral("BB_EditSS"));
  systemyLayout->addWidget(CB_SS);
  systemyLayout->addWidget(BB_EditSS, 0, Qt::AlignRight);
  right->addWidget(systemy);
  layout->addLayout(right);

  // The check boxes are connected by clicked, which Qt emits for the user's action but not for
  // setChecked, so filling the panel from the document does not run the handlers.
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(CB_HPV1, &QCheckBox::clicked, this, [this] { CB_HPV1Click(); });
  connect(CB_HPV2, &QCheckBox::clicked, this, [this] { CB_HPV2Click(); });
  connect(CB_SS, &QCheckBox::clicked, this, [this] { CB_SSClick(); });
  connect(BB_EditSS, &QPushButton::clicked, this, [this] { OtevriSouradneSystemy(); });
}

int TSubForm_ZaklData::FocusedRow() const { return CellGrid->Cells()->FocusedRow(); }

// Reads the window from the document, so Data must be set; it is called again whenever the window
// changes or is put back.
void TSubForm_ZaklData::ZapisOkno() {
  L_XMin->setText(Fixed2(Data->PracovniOknoMin.X));
  L_YMin->setText(Fixed2(Data->PracovniOknoMin.Y));
  L_XMax->setText(Fixed2(Data->PracovniOknoMax.X));
  L_YMax->setText(Fixed2(Data->PracovniOknoMax.Y));
}

// A null document is stored and the widgets keep what they last showed. Otherwise the panel is
// filled with Plneni raised, which makes the check-box handlers return at once and keeps
// half-filled widgets from being written back.
void TSubForm_ZaklData::NastavData(TTRData* Document) {
  Data = Document;
  if (!Data) return;
  velt::ScopedFlag fillingGuard(Plneni);
  ZapisOkno();
  // The margin is held as a fraction and shown in percent: 0.1 appears as 10.00 %.
  L_AktivniOkraj->setText(QStringLiteral("Aktivní okraj: ") + Fixed2(Data->AktivniOkraj * 100) + QStringLiteral(" %"));
  CB_HPV1->setChecked(Data->HPV1);
  CB_HPV2->setChecked(Data->HPV2);
  CB_HPV2->setEnabled(CB_HPV1->isChecked());
  CellGrid->Rows().SetCount(Data->PocetVrstev());
  CB_SS->setChecked(Data->GlobalniZadani);
  BB_EditSS->setEnabled(CB_SS->isChecked());
  // The second level depends on the first. A document that has the second without the first is
  // corrected here, in its data as well as on the screen.
  if (!CB_HPV1->isChecked()) {
    CB_HPV2->setEnabled(false);
    CB_HPV2->setChecked(false);
    Data->HPV2 = false;
  }
  if (Data->PocetVrstev() < 2) {
    CB_HPV1->setEnabled(false);
    CB_HPV2->setEnabled(false);
  }
  fillingGuard.Release();
  ObnovTlacitka();
}

void TSubForm_ZaklData::ObnovTabulku() { CellGrid->Cells()->RefreshAll(); }

// Brings the buttons in line with the focused row and the boxes with the document. Inserting and
// deleting need at least two surfaces and a focus below row 0, so the terrain can be neither
// removed nor pushed down.
void TSubForm_ZaklData::ObnovTlacitka() {
  const bool inner = CellGrid->Rows().Count() > 1 && FocusedRow() > 0;
  BB_Vsunout->setEnabled(inner);
  BB_Odstranit->setEnabled(inner);
  BB_Pridat->setEnabled(true);
  if (!Data) return;
  // With a single surface there is no room for ground-water levels: the boxes are greyed and shown
  // unticked, while the document's own flags are not touched here.
  CB_HPV1->setEnabled(Data->PocetVrstev() > 1);
  if (CB_HPV1->isEnabled()) {
    CB_HPV1->setChecked(Data->HPV1);
    CB_HPV2->setChecked(Data->HPV2);
  } else {
    CB_HPV1->setChecked(false);
    CB_HPV2->setChecked(false);
  }
}

// Used for surface changes and window changes alike. The last callback is optional and is tested
// before the call.
void TSubForm_ZaklData::ZneplatniModely() {
  Host.Zmena(true);
  Host.CallZmenaKubatur();
  if (Host.ZrusVygenerovanoPriOtevreni) Host.ZrusVygenerovanoPriOtevreni();
}

// The common end of add, insert and delete. It expects the document and the grid's row count to
// agree already, since the buttons are set from the row count, and the boundary is generated from
// the changed surfaces before the scene is redrawn.
void TSubForm_ZaklData::PoZmeneRozhrani() {
  ObnovTabulku();
  ObnovTlacitka();
  ZneplatniModely();
  Data->GenerujOkraj();
  Host.CallAktualizujOvladani();
  Data->SetModified(true);
  Host.CallObnovScenu();
}

// The new surface goes to the bottom and its row gets the focus, which also lets the user insert
// or delete there next.
void TSubForm_ZaklData::BB_PridatClick() {
  if (!Data) return;
  Data->PridejVrstvu();
  CellGrid->Rows().Add();
  CellGrid->Cells()->SetFocusedRow(CellGrid->Rows().Count() - 1);
  PoZmeneRozhrani();
}

void TSubForm_ZaklData::BB_VsunoutClick() {
  const int r = FocusedRow();
  if (!Data || r <= 0) return;
  // Grid rows count from 0 and the document is given the number shown in the row's caption, so
  // focused row 1 passes 2. The grid row may be added at the end, because the names follow from
  // the row numbers.
  Data->VlozVrstvu(r + 1);
  CellGrid->Rows().Add();
  PoZmeneRozhrani();
}

void TSubForm_ZaklData::BB_OdstranitClick() {
  const int r = FocusedRow();
  if (!Data || r <= 0 || r >= Data->PocetVrstev()) return;
  // Row 1 of two surfaces is the last interface under the terrain. Removing it takes the boreholes
  // along, hence the question; any answer but Yes leaves everything as it was.
  if (Data->Vrty->GetCount() > 0 && r == 1 && Data->PocetVrstev() == 2) {
    if (AppMessageDlg("Odstranění tohoto rozhraní zapříčiní odstranění všech vrtů. Chcete opravdu provést uvedené změny?",
                      mkConfirmation, mbYes | mbNo, 0, -1) != mrYes)
      return;
    for (std::int32_t i = Data->Vrty->GetBaseIndex(); i <= Data->Vrty->GetLastIndex();) {
      auto* v = At<TTRVrt>(*Data->Vrty, i);
      // Generated boreholes are stepped over and stay in the list. For the others the index stands
      // still, as the next borehole moves into the freed place.
      if (v->Generovany) {
        ++i;
        continue;
      }
      // The edges that end at the borehole cannot outlive it.
      DeleteEdgesAt(*Data->Hrany, {v}, [](const TTRHrana&) { return true; });
      Data->Vrty->AtClear(i);
    }
  }
  Data->OdstranVrstvu(r + 1);
  CellGrid->Rows().Delete(r);
  PoZmeneRozhrani();
}

// The configuration's list holds the n surfaces followed by the two levels: with 3 surfaces it has
// 5 entries, and the levels are at 3 and 4. A list of another length does not match the document
// and is left alone. A level switched on is not made visible here.
void TSubForm_ZaklData::SkryjVypnuteHladiny() {
  TTRConfigData* config = Host.GetConfig();
  if (!config || !Data) return;
  auto& list = config->Trojuhelniky->Vrstvy;
  const std::int32_t n = Data->PocetVrstev();
  if (static_cast<std::int32_t>(list.size()) != n + 2) return;
  if (!Data->HPV1) list[static_cast<std::size_t>(n)]->Zobrazovat = false;
  if (!Data->HPV2) list[static_cast<std::size_t>(n + 1)]->Zobrazovat = false;
}

void TSubForm_ZaklData::CB_HPV1Click() {
  if (!Data || Plneni) return;
  if (CB_HPV1->isChecked()) {
    CB_HPV2->setEnabled(true);
  } else {
    // Switching off the first level takes the second with it, in the box and in the document.
    CB_HPV2->setEnabled(false);
    CB_HPV2->setChecked(false);
    Data->HPV2 = false;
  }
  Data->HPV1 = CB_HPV1->isChecked();
  // Reads the flags from the document, so both must be written before this call.
  SkryjVypnuteHladiny();
  if (!Host.IsNacitani()) Data->DataZmeneny();
  Data->ZneplatniStavby();
  Host.CallObnovScenu();
}

void TSubForm_ZaklData::CB_HPV2Click() {
  if (!Data || Plneni) return;
  Data->HPV2 = CB_HPV2->isChecked();
  if (!Host.IsNacitani()) Data->DataZmeneny();
  SkryjVypnuteHladiny();
  Host.CallObnovScenu();
}

// Changes how coordinates are entered, not the terrain, so the models stay valid and the document
// is just marked as modified.
void TSubForm_ZaklData::CB_SSClick() {
  if (!Data || Plneni) return;
  BB_EditSS->setEnabled(CB_SS->isChecked());
  Data->GlobalniZadani = CB_SS->isChecked();
  Data->SetModified(true);
}

// Spust, when set, stands in for exec and its result is judged the same way.
bool TSubForm_ZaklData::OtevriSouradneSystemy() {
  TDlg_TR_SouradneSystemy dialog(this);
  dialog.NactiData(Data);
  return (Spust ? Spust(dialog) : dialog.exec()) == QDialog::Accepted;
}

bool TSubForm_ZaklData::OtevriPracovniOkno() {
  TDlg_TR_PracOkno dialog(this);
  dialog.NactiData(Data);
  return (Spust ? Spust(dialog) : dialog.exec()) == QDialog::Accepted;
}

// Deletes what lies outside the window now stored in the document, so the new limits must be in
// place before the call. The points are collected first, then their edges go, then the points, so
// that no edge is left holding a pointer to a deleted point.
void TSubForm_ZaklData::SmazMimoOkno() {
  TTRData& d = *Data;
  // Terrain points outside, generated ones included (the rebuild makes those anew), with their
  // edges; boreholes outside with the edges that end at them.
  std::set<const TTRBodTerenu*> gone;
  for (std::int32_t i = d.Body->GetBaseIndex(); i <= d.Body->GetLastIndex(); ++i)
    if (Outside(d, At<TTRBodTerenu>(*d.Body, i)->Bod)) gone.insert(At<TTRBodTerenu>(*d.Body, i));
  for (std::int32_t i = d.Vrty->GetBaseIndex(); i <= d.Vrty->GetLastIndex(); ++i)
    if (Outside(d, At<TTRVrt>(*d.Vrty, i)->Bod)) gone.insert(At<TTRVrt>(*d.Vrty, i));
  DeleteEdgesAt(*d.Hrany, gone, [](const TTRHrana&) { return true; });
  // One set serves both lists, because a borehole is also a terrain point and is entered in the
  // set as one.
  for (TWRCollection* list : {d.Body.get(), d.Vrty.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex();)
      if (gone.count(static_cast<TTRBodTerenu*>(list->GetItem(i))))
        list->AtClear(i);
      else
        ++i;
  // Volume points outside with their edges; what the volume document shows of the terrain's
  // boundary is not its own and is only taken out of its lists.
  if (TTRKubaturyData* k = Host.GetKubaturyData()) {
    std::set<const TTRBodTerenu*> volume;
    for (std::int32_t i = k->Body->GetBaseIndex(); i <= k->Body->GetLastIndex(); ++i)
      if (Outside(d, At<TTRBodTerenu>(*k->Body, i)->Bod)) volume.insert(At<TTRBodTerenu>(*k->Body, i));
    DeleteEdgesAt(*k->Hrany, volume, [](const TTRHrana& H) { return !H.Generovana; });
    for (std::int32_t i = k->Body->GetBaseIndex(); i <= k->Body->GetLastIndex();) {
      auto* p = At<TTRBodTerenu>(*k->Body, i);
      if (!volume.count(p)) {
        ++i;
      } else if (p->Generovany) {
        k->Body->AtDelete(i);
      } else {
        k->Body->AtClear(i);
      }
    }
  }
  for (std::int32_t i = d.BodoveStavby->GetBaseIndex(); i <= d.BodoveStavby->GetLastIndex();)
    if (Outside(d, At<TTRRariruStavba>(*d.BodoveStavby, i)->Bod))
      d.BodoveStavby->AtClear(i);
    else
      ++i;
  // A line structure is not trimmed: one axis point outside, even one of ten, deletes the whole
  // structure, and the inner loop stops at the first such point.
  for (std::int32_t i = d.LinioveStavby->GetBaseIndex(); i <= d.LinioveStavby->GetLastIndex();) {
    const TWRCollection& axis = *At<TTRLiniovaStavba>(*d.LinioveStavby, i)->BodyLinie;
    bool out = false;
    for (std::int32_t j = axis.GetBaseIndex(); j <= axis.GetLastIndex() && !out; ++j)
      out = Outside(d, At<TTRBodTerenu>(axis, j)->Bod);
    if (out)
      d.LinioveStavby->AtClear(i);
    else
      ++i;
  }
}

void TSubForm_ZaklData::BB_EditovatClick() {
  if (!Data) return;
  // Kept from before the dialog, since an accepted dialog has already put the new window into the
  // document when the objects are checked.
  const TXYPt oldMin = Data->PracovniOknoMin, oldMax = Data->PracovniOknoMax;
  if (!OtevriPracovniOkno()) return;
  ZapisOkno();
  L_AktivniOkraj->setText(QStringLiteral("Aktivní okraj: ") + Fixed2(Data->AktivniOkraj * 100) + QStringLiteral("%"));
  const TTRData& d = *Data;
  bool found = false;
  auto check = [&](const TXYZPt& P) { found = found || Outside(d, P); };
  // Generated points and boreholes are passed over, because the boundary is generated anew below
  // and their position is no reason to ask the user.
  for (std::int32_t i = d.Body->GetBaseIndex(); i <= d.Body->GetLastIndex(); ++i)
    if (!At<TTRBodTerenu>(*d.Body, i)->Generovany) check(At<TTRBodTerenu>(*d.Body, i)->Bod);
  for (std::int32_t i = d.Vrty->GetBaseIndex(); i <= d.Vrty->GetLastIndex(); ++i)
    if (!At<TTRVrt>(*d.Vrty, i)->Generovany) check(At<TTRVrt>(*d.Vrty, i)->Bod);
  for (std::int32_t i = d.BodoveStavby->GetBaseIndex(); i <= d.BodoveStavby->GetLastIndex(); ++i)
    check(At<TTRRariruStavba>(*d.BodoveStavby, i)->Bod);
  for (std::int32_t i = d.LinioveStavby->GetBaseIndex(); i <= d.LinioveStavby->GetLastIndex(); ++i) {
    const TWRCollection& axis = *At<TTRLiniovaStavba>(*d.LinioveStavby, i)->BodyLinie;
    for (std::int32_t j = axis.GetBaseIndex(); j <= axis.GetLastIndex(); ++j) check(At<TTRBodTerenu>(axis, j)->Bod);
  }
  if (const TTRKubaturyData* k = Host.GetKubaturyData())
    for (std::int32_t i = k->Body->GetBaseIndex(); i <= k->Body->GetLastIndex(); ++i)
      check(At<TTRBodTerenu>(*k->Body, i)->Bod);
  if (found) {
    if (AppMessageDlg("Některé prvky modelu terénu přesahují přes nově vytvořené meze pracovního okna a proto budou "
                      "odstraněny. Chcete opravdu provést uvedené změny?",
                      mkWarning, mbYes | mbNo, 0, -1) == mrNo) {
      // The old limits go back into the document and onto the labels, and the return comes before
      // any model is marked out of date.
      Data->PracovniOknoMin = oldMin;
      Data->PracovniOknoMax = oldMax;
      ZapisOkno();
      return;
    }
    SmazMimoOkno();
  }
  // Reached with or without deletions, because the boundary depends on the window itself.
  // Generating it must follow the deletions, so that it works on the objects that remain.
  ZneplatniModely();
  Data->GenerujOkraj();
  if (Host.PracovniOknoZmeneno) Host.PracovniOknoZmeneno();
  Data->SetModified(true);
}
