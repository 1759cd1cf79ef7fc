/*
 * Edits anchors, struts and geo-reinforcements in one dialog; Druh 0, 1 or 2 tells which.
 * KotvaToRecord fills a record from an item or the template, Setup copies it into FRec and the
 * controls, and StoreItem writes the controls into a bar. New bars go through AddItem, edits of
 * existing ones through done, and both leave the last single bar as the document's template. FRec
 * keeps what the controls cannot hold, such as the last interface or the compression limit while
 * switched off. Two search functions move a bar's head to an interface or to the edge of an
 * inactive region.
 */
#include "BrenzoZ_Dlg_1Kotva.h"
#include "QL_EditLimits.h"

#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_Kotvy.h"
#include "Brenzo_Base.h"
#include "Brenzo_Sit.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_ListGrid.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace velt::brenzo {

namespace {

constexpr int kForcePerMetre = 32;  // kN/m
constexpr int kDiameter = 3;        // mm

// isVisibleTo asks whether the widget would show once the dialog does, so the answer does not
// depend on the dialog being on screen.
bool Usable(const QWidget* W, const QWidget* Dialog) { return W->isEnabled() && W->isVisibleTo(Dialog); }

TFloatEdit* Row(QGridLayout* Grid, int R, const char* Label, const char* Name, int Quantity, QWidget* Parent,
                std::optional<TFieldRange> Range = std::nullopt, QLabel** Caption = nullptr) {
  return AddEditRow(Grid, R, Label, Name, Parent, Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range}, Caption);
}

}  // namespace

// A circle's area, and below it the way back: D = 20 gives about 314.16, and 314.16 gives 20
// again. The two edit fields depend on these being each other's inverse.
double AreaOfDiameter(double D) { return std::numbers::pi * (D / 2) * (D / 2); }
double DiameterOfArea(double A) { return std::sqrt(4 * A / std::numbers::pi); }

// Geometry and parameters have separate sources. An existing item gives both; for a new one the
// geometry is a fresh bar's and the parameters are the template's, or the fresh bar's if there is
// no document or template.
void KotvaToRecord(TKotvaRecord& R, const TBrenzoKotva* Item, const TBrenzoBase* Document) {
  TBrenzoKotva fresh;
  fresh.SetDefaults();
  const TBrenzoKotva* k = Item ? Item : &fresh;
  R.Hlava = k->Hlava;
  R.Konec = k->Konec;
  R.Delka = k->Delka;
  R.Sklon = k->Sklon;
  R.NaRozhrani = k->NaRozhrani;
  R.IndexRozhrani = k->IndexRozhrani;
  // A new item takes its parameters from the template.
  const TBrenzoKotva* p = Item ? Item : Document && Document->VzorKotva ? Document->VzorKotva.get() : &fresh;
  R.Rozestup = p->Rozestup;
  R.Prumer = p->Prumer;
  R.Predpeti = p->Predpeti;
  R.PevnostTah = p->PevnostTah;
  R.E = p->E;
  R.Plocha = p->Plocha;
  R.Dopnuti = p->Dopnuti;
  R.RezervaByte = p->RezervaByte;
  R.PusobeniVTlaku = p->PusobeniVTlaku;
  // The compression limit is kept in the item's RezervaDouble; StoreItem writes it back to the
  // same field.
  R.MaxTlak = p->RezervaDouble;
  R.Druh = p->Druh;
  R.TuhostTah = p->TuhostTah;
  R.SoucRoztaznosti = p->SoucRoztaznosti;
}

// Of all interfaces that the segment from Head to End crosses, takes the crossing nearest to Head.
// With crossings at distances 3 and 1 the second wins; at equal distance the earlier interface
// stays. Interface counts from 0, whatever the list's base.
TInterfaceSnap SnapHeadToInterfaces(const TBrenzoBase& Document, TXYPt Head, TXYPt End) {
  TInterfaceSnap snap;
  const TQLRozhrani2DList& interfaces = *Document.GetRozhrani();
  double best = 1e99;
  for (std::int32_t i = interfaces.GetBaseIndex(); i <= interfaces.GetLastIndex(); ++i) {
    TXYPt crossing{};
    if (!interfaces.GetItem(i)->IntersectSegment(Head, End, crossing)) continue;
    const double d = std::hypot(crossing.X - Head.X, crossing.Y - Head.Y);
    if (d < best) {
      best = d;
      snap.Found = true;
      snap.Head = crossing;
      snap.Interface = i - interfaces.GetBaseIndex();
    }
  }
  return snap;
}

// The same nearest-crossing search along the outlines of the stage's inactive regions. Crossing is
// written on a hit alone, so after false it still holds what the caller put there. Without a
// stage, its regions or a mesh there is nothing to search.
bool SnapToInactiveEdge(const TBrenzoBase& Document, TXYPt Head, TXYPt End, TXYPt& Crossing) {
  const TBrenzoFaze* stage = Document.GetCurrentStage();
  const fem::TQMKData* mesh = Document.GetSitData();
  if (!stage || !stage->Oblasti || !mesh || !mesh->Regions) return false;
  double best = 1e99;
  bool found = false;
  const TBrenzo_OblastiList& regions = *stage->Oblasti;
  // Stage regions and mesh regions are matched by position, each from its own base, and the loop
  // ends at the shorter list.
  for (std::int32_t r = 0; r < regions.GetCount() && r < mesh->Regions->GetCount(); ++r) {
    if (regions.GetItem(regions.GetBaseIndex() + r)->Aktivni != TBrenzo_Oblast::kNeaktivni) continue;
    const THXPolygon* outline = mesh->Region(mesh->Regions->GetBaseIndex() + r)->Polygon.get();
    if (!outline || outline->GetCount() < 2) continue;
    for (std::int32_t i = outline->GetBaseIndex(); i <= outline->GetLastIndex(); ++i) {
      // The outline is closed by hand: after the last point comes the first. Four points 0 to 3
      // give the edges 0-1, 1-2, 2-3 and 3-0; without this a bar leaving through the last edge
      // would find no crossing.
      const std::int32_t next = i == outline->GetLastIndex() ? outline->GetBaseIndex() : i + 1;
      TXYPt x{};
      // A result of 0 is taken as a crossing, and any other skips the edge.
      if (SegmentsIntersection(outline->GetPoint(i), outline->GetPoint(next), Head, End, x, 0) != 0) continue;
      const double d = std::hypot(x.X - Head.X, x.Y - Head.Y);
      if (d < best) {
        best = d;
        Crossing = x;
        found = true;
      }
    }
  }
  return found;
}

// Builds the controls and connects them; values, ranges that depend on the document and the
// visible rows follow in Setup. The handlers test Updating, directly or in the method they call,
// so filling the controls by code does not set them off.
TQL_Dlg_1_Kotva::TQL_Dlg_1_Kotva(TSubForm_KotvyBrenzo* APanel) : QDialog(APanel), Panel(APanel) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Kotva"));
  setWindowTitle(QStringLiteral("Kotva"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  GB_Umisteni = new QGroupBox(QString::fromUtf8("Umístění"), this);
  auto* place = new QHBoxLayout(GB_Umisteni);
  CB_ChytatNaRozhrani = new QCheckBox(QStringLiteral("chytat na : "), GB_Umisteni);
  CB_ChytatNaRozhrani->setObjectName(QStringLiteral("CB_ChytatNaRozhrani"));
  CX_Rozhrani = new QComboBox(GB_Umisteni);
  CX_Rozhrani->setObjectName(QStringLiteral("CX_Rozhrani"));
  CX_Rozhrani->setMinimumWidth(170);
  place->addWidget(CB_ChytatNaRozhrani);
  place->addWidget(CX_Rozhrani, 1);
  layout->addWidget(GB_Umisteni);

  GB_Parametry = new QGroupBox(QStringLiteral("Parametry"), this);
  auto* grid = new QGridLayout(GB_Parametry);
  const int length = ql_unit::kMainLength;
  FE_X = Row(grid, 0, "Počátek X :", "FE_X", length, GB_Parametry);
  FE_Z = Row(grid, 1, "Z :", "FE_Z", length, GB_Parametry);
  FE_Delka = Row(grid, 2, "Délka :", "FE_Delka", length, GB_Parametry, FieldRange(TBrenzoKotva::kDelkaRange));
  FE_Sklon = Row(grid, 3, "Sklon :", "FE_Sklon", ql_unit::kAngle, GB_Parametry, FieldRange(TBrenzoKotva::kSklonRange));
  FE_Rozestup = Row(grid, 4, "Vzdál. mezi kotvami :", "FE_Rozestup", length, GB_Parametry,
                    FieldRange(TBrenzoKotva::kRozestupRange), &LA_Rozestup);
  FE_Prumer = Row(grid, 5, "Průměr :", "FE_Prumer", kDiameter, GB_Parametry, FieldRange(TBrenzoKotva::kPrumerRange));
  FE_Plocha = Row(grid, 6, "Plocha :", "FE_Plocha", kDiameter, GB_Parametry, FieldRange(TBrenzoKotva::kPlochaRange));
  // The area row is set up with the diameter's quantity, so its unit label is replaced by the same
  // unit squared. RowUnit is the property through which the row gives out that label.
  if (auto* unit = qobject_cast<QLabel*>(FE_Plocha->property("RowUnit").value<QObject*>()))
    unit->setText(QString::fromStdString("[" + QuantityUnit(kDiameter) + "²]"));
  FE_SoucRoztaznosti = Row(grid, 7, "Souč. teplotní roztaž. αt :", "FE_SoucRoztaznosti", ql_unit::kThermalExpansion,
                           GB_Parametry, FieldRange(TBrenzoKotva::kSoucRoztaznostiRange));
  // About 1e-5: in fixed decimals it would show, and read back, as 0, which its range refuses.
  FE_SoucRoztaznosti->AttrFormat()->SetExpAlways(true);
  FE_Modul = Row(grid, 8, "Modul pružnosti :", "FE_Modul", ql_unit::kMaterialModulus, GB_Parametry,
                 FieldRange(TBrenzoKotva::kERange));
  FE_Predpeti = Row(grid, 9, "Předpínací síla :", "FE_Predpeti", ql_unit::kForce, GB_Parametry,
                    FieldRange(TBrenzoKotva::kPredpetiRange));
  FE_Pevnost = Row(grid, 10, "Síla na mezi přetržení :", "FE_Pevnost", ql_unit::kForce, GB_Parametry,
                   FieldRange(TBrenzoKotva::kPevnostRange));
  FE_Tuhost = Row(grid, 11, "Tuhost průř. v tahu (Eh) :", "FE_Tuhost", kForcePerMetre, GB_Parametry,
                  FieldRange(TBrenzoKotva::kTuhostRange));
  CB_UvazKotvuVTlaku = new QCheckBox(QString::fromUtf8("Uvažovat působení v tlaku"), GB_Parametry);
  CB_UvazKotvuVTlaku->setObjectName(QStringLiteral("CB_UvazKotvuVTlaku"));
  grid->addWidget(CB_UvazKotvuVTlaku, 12, 0, 1, 3);
  // This field is created without a row and hidden. PrepareValues fills it, while StoreItem takes
  // the limit from FRec.
  FE_MaxTlakovaSila = new TFloatEdit(GB_Parametry);
  FE_MaxTlakovaSila->setObjectName(QStringLiteral("FE_MaxTlakovaSila"));
  FE_MaxTlakovaSila->hide();
  // A compression limit below 0, or none.
  QuantityEntry(FE_MaxTlakovaSila, ql_unit::kForce,
                {.Range = FieldRange(TBrenzoKotva::kMaxTlakRange), .AllowEmpty = true});
  layout->addWidget(GB_Parametry);

  CB_Dopnuti = new QCheckBox(QStringLiteral("&Dopnutí kotvy"), this);
  CB_Dopnuti->setObjectName(QStringLiteral("CB_Dopnuti"));
  layout->addWidget(CB_Dopnuti);
  GB_Dopnuti = new QGroupBox(this);
  auto* re = new QGridLayout(GB_Dopnuti);
  FE_SilaDopnuti = Row(re, 0, "Síla v kotvě :", "FE_SilaDopnuti", ql_unit::kForce, GB_Dopnuti,
                       FieldRange(TBrenzoKotva::kSilaDopnutiRange));
  layout->addWidget(GB_Dopnuti);
  LA_Info = new QLabel(this);
  LA_Info->setObjectName(QStringLiteral("LA_Info"));
  LA_Info->setWordWrap(true);
  LA_Info->hide();
  layout->addWidget(LA_Info);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_OK, BB_Pridej, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons);
  // QDialog::accept ends in the virtual done, so OK passes through the checks and the storing
  // there.
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });

  connect(CB_ChytatNaRozhrani, &QCheckBox::clicked, this, [this] {
    if (!Updating) UpdateControls();
  });
  // activated comes from the user's choice and not from setCurrentIndex, so UpdateControls can set
  // the box without moving the head.
  connect(CX_Rozhrani, qOverload<int>(&QComboBox::activated), this, [this] { LocationChanged(0); });
  FE_X->OnChangedValue = [this](TCustomTextEdit*) { LocationChanged(1); };
  FE_Z->OnChangedValue = [this](TCustomTextEdit*) { LocationChanged(2); };
  // Diameter and area follow each other. The flag stops the area's handler from answering: typing
  // 20 sets the area to about 314.16, and without the flag that would in turn rewrite the diameter
  // being typed.
  FE_Prumer->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating) return;
    const velt::ScopedFlag updatingGuard(Updating);
    FE_Plocha->SetValue(AreaOfDiameter(FE_Prumer->Value()));
  };
  FE_Plocha->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating) return;
    const velt::ScopedFlag updatingGuard(Updating);
    FE_Prumer->SetValue(DiameterOfArea(FE_Plocha->Value()));
  };
  connect(CB_UvazKotvuVTlaku, &QCheckBox::clicked, this, [this] {
    if (Updating) return;
    FRec.PusobeniVTlaku = CB_UvazKotvuVTlaku->isChecked();
    PrepareValues();
  });
  connect(CB_Dopnuti, &QCheckBox::clicked, this, [this] {
    if (Updating) return;
    UpdateControls();
    UpdateRetensionForce();
  });
}

// The bar being edited, looked up anew at each call. FIndex is a list index that includes the
// base; null means no current stage or no such item.
TBrenzoKotva* TQL_Dlg_1_Kotva::Item() const {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage && stage->Kotvy->ValidIndex(FIndex) ? stage->Kotvy->GetItem(FIndex) : nullptr;
}

// True for a single edited bar that is a copy of one in an earlier stage, which Predchozi links
// to. For the selected bars the two functions over the selection answer this instead.
bool TQL_Dlg_1_Kotva::Inherited() const {
  const TBrenzoKotva* k = FMode == 2 ? Item() : nullptr;
  return k && k->Predchozi;
}

// The box lists the interfaces from 0 and may end with one more entry for the inactive edge. With
// 3 interfaces, entries 0 to 2 give an interface; entry 3, or no choice, gives null.
const TQLRadaBodu* TQL_Dlg_1_Kotva::ChosenInterface() const {
  const TQLRozhrani2DList* interfaces = Document ? Document->GetRozhrani() : nullptr;
  if (!interfaces || CX_Rozhrani->currentIndex() < 0) return nullptr;
  const std::int32_t i = interfaces->GetBaseIndex() + CX_Rozhrani->currentIndex();
  return interfaces->ValidIndex(i) ? interfaces->GetItem(i) : nullptr;
}

void TQL_Dlg_1_Kotva::SetRowShown(TFloatEdit* Edit, bool Shown) { SetEditRowShown(Edit, Shown); }

void TQL_Dlg_1_Kotva::SetRowEnabled(TFloatEdit* Edit, bool Enabled) { SetEditRowEnabled(Edit, Enabled); }

// The snap controls are disabled on their own as well as through their group, and UpdateControls
// takes the disabled check box as the sign that the placement is locked.
void TQL_Dlg_1_Kotva::SetParametersEnabled(bool Enabled) {
  GB_Parametry->setEnabled(Enabled);
  GB_Umisteni->setEnabled(Enabled);
  CB_ChytatNaRozhrani->setEnabled(Enabled);
  CX_Rozhrani->setEnabled(Enabled);
}

void TQL_Dlg_1_Kotva::SetCaption() {
  const std::int32_t k = FRec.Druh;
  static const char* const captions[3][3] = {{"Nová kotva", "Nová rozpěra", "Nová geovýztuha"},
                                             {"Editace kotvy", "Editace rozpěry", "Editace geovýztuhy"},
                                             {"Editace vybraných kotev", "Editace vybraných rozpěr",
                                              "Editace vybraných geovýztuh"}};
  // Picks the title's row by mode: 1 and 5 give 0, 2 gives 1, 4 gives 2. The column is Druh,
  // unchecked here, so Setup tests its range before calling this.
  const int m = FMode == 1 || FMode == 5 ? 0 : FMode == 2 ? 1 : FMode == 4 ? 2 : -1;
  if (m < 0) RaiseInternalError(kDlgKotvaUnit, 2);
  setWindowTitle(QString::fromUtf8(captions[m][k]));
}

// Together with AllSelectedInherited this tells three cases apart: all copies, no copies, or a
// mix, where both are false. With nothing selected both are true, so the order in which a caller
// asks matters.
bool TQL_Dlg_1_Kotva::NoneSelectedInherited() const {
  for (std::int32_t r = 0; Panel && r < Panel->RowCount(); ++r)
    if (list_grid::Selected(Panel->CG_Kotvy, r))
      if (const TBrenzoKotva* k = Panel->ItemOfRow(r); k && k->Predchozi) return false;
  return true;
}

bool TQL_Dlg_1_Kotva::AllSelectedInherited() const {
  for (std::int32_t r = 0; Panel && r < Panel->RowCount(); ++r)
    if (list_grid::Selected(Panel->CG_Kotvy, r))
      if (const TBrenzoKotva* k = Panel->ItemOfRow(r); k && !k->Predchozi) return false;
  return true;
}

// Prepares the dialog for one run. Mode, index, record and kind come first because the title,
// Inherited and the loading read them; the choice of visible rows comes last, once it is known
// whether the bars are copies from an earlier stage.
void TQL_Dlg_1_Kotva::Setup(std::int32_t AMode, const TKotvaRecord& ARecord, std::int32_t AIndex) {
  FMode = AMode;
  FIndex = AIndex;
  FRec = ARecord;
  // The panel's kind overrides the record's, so a record made from a template of another kind is
  // still shown and stored as the panel's kind.
  FRec.Druh = Panel ? Panel->Kind : ARecord.Druh;
  if (FRec.Druh < 0 || FRec.Druh > 2) RaiseInternalError(kDlgKotvaUnit, 5);
  if (ProgramVariant != 1 && ProgramVariant != 2) RaiseInternalError(kDlgKotvaUnit, 13);
  Document = Panel ? Panel->GetDocument() : nullptr;
  if (FMode != 1 && FMode != 2 && FMode != 4 && FMode != 5) RaiseInternalError(kDlgKotvaUnit, 1);
  SetCaption();
  if (Document) {
    double minX = 0, maxX = 0;
    Document->GetWorldRange(minX, maxX);
    // A point of the anchor lies within the world and within the interfaces' depth.
    SetFieldRange(FE_X->AttrRange(), TFieldRange{minX, maxX});
    const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
    // The limits start the wrong way round, so without interfaces low <= high is false and the
    // range of Z stays as it is. Otherwise the range reaches HloubkaPod below the lowest point:
    // lowest -2, highest 5 and HloubkaPod 10 give -12 to 5.
    double low = 1e99, high = -1e99;
    for (std::int32_t i = interfaces.GetBaseIndex(); i <= interfaces.GetLastIndex(); ++i) {
      low = std::min(low, interfaces.GetItem(i)->MinY());
      high = std::max(high, interfaces.GetItem(i)->MaxY());
    }
    if (low <= high)
      SetFieldRange(FE_Z->AttrRange(), TFieldRange{low - Document->HloubkaPod, high});
  }
  CX_Rozhrani->clear();
  const std::int32_t n = Document ? Document->GetRozhrani()->GetCount() : 1;
  for (std::int32_t i = 0; i < std::max(1, n); ++i)
    CX_Rozhrani->addItem(i == 0 ? QStringLiteral("rozhraní číslo 0 (terén)") : QStringLiteral("rozhraní číslo %1").arg(i));
  // This entry must come after all interfaces, since InactiveEdgeChosen knows it by an index not
  // below their count.
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (stage && stage->Oblasti && stage->Oblasti->GetCount() > 0)
    CX_Rozhrani->addItem(QString::fromUtf8("okraj neaktivní oblasti"));
  CB_Dopnuti->hide();
  GB_Dopnuti->hide();
  const bool inherited = Inherited();
  // Snapping changes FRec, so it has to come before the controls are loaded from it.
  if (FMode == 5) SnapToInterface();
  LoadControls(FRec);
  BB_OK->setVisible(FMode != 1);
  BB_Pridej->setVisible(FMode == 1);
  // A copy of an earlier stage's bar keeps its placement and parameters locked. What can be set is
  // whether it is re-tensioned and to what force, so the prestress row gives way to that group.
  if (FMode == 2 && inherited) {
    SetParametersEnabled(false);
    SetRowShown(FE_Predpeti, false);
    CB_Dopnuti->show();
    GB_Dopnuti->show();
  }
  // The selected bars have no common placement. If all are copies they get the re-tensioning
  // group; if new bars and copies are mixed, the fields are locked and a note warns that the
  // shared values may overwrite earlier ones.
  if (FMode == 4) {
    GB_Umisteni->hide();
    if (AllSelectedInherited()) {
      SetParametersEnabled(false);
      SetRowShown(FE_Predpeti, false);
      CB_Dopnuti->show();
      GB_Dopnuti->show();
    } else if (!NoneSelectedInherited()) {
      static const char* const many[] = {"kotev", "rozprěr", "geovýztuh"};
      SetParametersEnabled(false);
      SetRowShown(FE_Predpeti, false);
      LA_Info->setText(QString::fromUtf8("Editovaná skupina je tvořena z nových a původních %1.\r"
                                         "Přenos vlastností může pozměnit původní hodnoty!")
                           .arg(QString::fromUtf8(many[FRec.Druh])));
      LA_Info->show();
    }
  }
  UpdateControls();
  if (FMode == 4) {
    SetRowEnabled(FE_X, false);
    SetRowEnabled(FE_Z, false);
  }
  adjustSize();
}

// Only the head moves. Length and slope stay, and StoreItem works out the end from them again.
// Without a crossing the bar is marked as not lying on an interface.
void TQL_Dlg_1_Kotva::SnapToInterface() {
  if (!Document) return;
  const TInterfaceSnap snap = SnapHeadToInterfaces(*Document, FRec.Hlava, FRec.Konec);
  FRec.NaRozhrani = snap.Found;
  if (!snap.Found) return;
  FRec.Hlava = snap.Head;
  FRec.IndexRozhrani = snap.Interface;
}

void TQL_Dlg_1_Kotva::LoadControls(const TKotvaRecord& R) {
  velt::ScopedFlag updatingGuard(Updating);
  CB_ChytatNaRozhrani->setChecked(R.NaRozhrani);
  CX_Rozhrani->setCurrentIndex(std::max(0, R.IndexRozhrani));
  FE_X->SetValue(R.Hlava.X);
  FE_Z->SetValue(R.Hlava.Y);
  FE_Sklon->SetValue(R.Sklon);
  FE_Delka->SetValue(R.Delka);
  FE_Rozestup->SetValue(R.Rozestup);
  FE_Predpeti->SetValue(R.Predpeti);
  FE_Pevnost->SetValue(R.PevnostTah);
  FE_Prumer->SetValue(R.Prumer);
  FE_Plocha->SetValue(R.Plocha);
  FE_Modul->SetValue(R.E);
  CB_UvazKotvuVTlaku->setChecked(R.PusobeniVTlaku);
  FE_Tuhost->SetValue(R.TuhostTah);
  FE_SoucRoztaznosti->SetValue(R.SoucRoztaznosti);
  CB_Dopnuti->setChecked(R.Dopnuti);
  // Prestress and re-tensioning force are two fields for one value, Predpeti; StoreItem decides
  // which of them is written.
  FE_SilaDopnuti->SetValue(R.Predpeti);
  // Released here because PrepareValues sets the flag for itself.
  updatingGuard.Release();
  PrepareValues();
}

// For several bars X and Z are emptied, and the fields are told to accept that. The compression
// limit is shown only while the bar acts in compression; FRec.MaxTlak keeps it meanwhile, so
// ticking the box again brings it back.
void TQL_Dlg_1_Kotva::PrepareValues() {
  const velt::ScopedFlag updatingGuard(Updating);
  if (FMode == 4) {
    FE_X->SetValue(UnsetDouble());
    FE_Z->SetValue(UnsetDouble());
    FE_X->AttrRange()->SetAllowEmpty(true);
    FE_Z->AttrRange()->SetAllowEmpty(true);
  }
  FE_MaxTlakovaSila->SetValue(FRec.PusobeniVTlaku ? FRec.MaxTlak : UnsetDouble());
}

// A ticked box offers the force computed for the bar in the stage before as the starting value.
// Unticked, or without such a bar, the field returns to the stored Predpeti.
void TQL_Dlg_1_Kotva::UpdateRetensionForce() {
  const TBrenzoKotva* k = Item();
  if (!k) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_SilaDopnuti->SetValue(CB_Dopnuti->isChecked() && k->Predchozi ? k->Predchozi->ComputedForce() : k->Predpeti);
}

void TQL_Dlg_1_Kotva::UpdateControls() {
  if ((FMode == 2 && CB_Dopnuti->isVisibleTo(this)) || (FMode == 4 && AllSelectedInherited()))
    GB_Dopnuti->setEnabled(CB_Dopnuti->isChecked());
  if (FMode != 4) {
    if (CB_ChytatNaRozhrani->isEnabled()) {
      const bool snap = CB_ChytatNaRozhrani->isChecked();
      CX_Rozhrani->setEnabled(snap);
      // FRec remembers the interface while the box is blank. With interface 2 chosen, unticking
      // shows no entry, and ticking again returns to 2 instead of the terrain.
      CX_Rozhrani->setCurrentIndex(snap ? std::max(0, FRec.IndexRozhrani) : -1);
    } else {
      // The placement is locked, so head, length and slope are disabled with it.
      CX_Rozhrani->setEnabled(false);
      for (TFloatEdit* e : {FE_X, FE_Z, FE_Delka, FE_Sklon}) SetRowEnabled(e, false);
    }
  }
  const std::int32_t k = FRec.Druh;
  if (k < 0 || k > 2) RaiseInternalError(kDlgKotvaUnit, 4);
  static const char* const spacing[] = {"Vzdál. mezi kotvami :", "Vzdál. mezi rozpěrami :", ""};
  LA_Rozestup->setText(QString::fromUtf8(spacing[k]));
  // From here Druh decides the rows. Kind 2 has a stiffness in place of spacing, diameter, area
  // and modulus; kind 1 has no tensile strength and no choice about compression. This also affects
  // storing, as StoreItem leaves out the fields of most hidden rows.
  SetRowShown(FE_Rozestup, k != 2);
  for (TFloatEdit* e : {FE_Prumer, FE_Plocha, FE_Modul}) SetRowShown(e, k != 2);
  SetRowShown(FE_SoucRoztaznosti, ProgramVariant == 2);
  // Prestress is for kind 0 and for bars new in this stage. In mode 4 a single copy among the
  // selected bars is enough to hide the row.
  SetRowShown(FE_Predpeti, k == 0 && !Inherited() && !(FMode == 4 && !NoneSelectedInherited()));
  SetRowShown(FE_Pevnost, k != 1);
  SetRowShown(FE_Tuhost, k == 2);
  CB_UvazKotvuVTlaku->setVisible(k != 1);
  // The strength of kind 2 is a force per metre, that of the others a force, so the label changes
  // while the field stays the same.
  const std::string unit = BracketedUnit(k == 2 ? kForcePerMetre : ql_unit::kForce);
  if (auto* u = qobject_cast<QLabel*>(FE_Pevnost->property("RowUnit").value<QObject*>()))
    u->setText(QString::fromStdString(unit));
}

bool TQL_Dlg_1_Kotva::InactiveEdgeChosen() const {
  return Document && CX_Rozhrani->currentIndex() >= Document->GetRozhrani()->GetCount();
}

// Takes the bar as the controls describe it now, with its end worked out from length and slope.
// Without a crossing the head stays where it is.
void TQL_Dlg_1_Kotva::SnapHeadToInactiveEdge() {
  if (!Document) return;
  const TXYPt head{FE_X->Value(), FE_Z->Value()};
  TXYPt crossing{};
  if (!SnapToInactiveEdge(*Document, head, AnchorEndOf(head, FE_Delka->Value(), FE_Sklon->Value()), crossing)) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_X->SetValue(crossing.X);
  FE_Z->SetValue(crossing.Y);
}

// Keeps the head on the chosen interface. From says what was changed: 0 the interface, 1 X, 2 Z.
// While snapping is off the fields are independent of each other.
void TQL_Dlg_1_Kotva::LocationChanged(int From) {
  if (Updating || !CB_ChytatNaRozhrani->isChecked()) return;
  if (InactiveEdgeChosen()) {
    FRec.IndexRozhrani = CX_Rozhrani->currentIndex();
    SnapHeadToInactiveEdge();
    return;
  }
  const TQLRadaBodu* row = ChosenInterface();
  if (!row) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FRec.IndexRozhrani = CX_Rozhrani->currentIndex();
  double x = FE_X->Value();
  const double first = row->FirstX(), last = row->LastX();
  // std::clamp needs its lower bound first, and an interface may run from right to left, hence min
  // and max. On an interface from 0 to 10 a typed 12 becomes 10, and Z is then read at 10.
  x = std::clamp(x, std::min(first, last), std::max(first, last));
  FE_X->SetValue(x);
  if (From != 2) {
    double z = 0;
    if (row->TryYAt(x, z)) FE_Z->SetValue(z);
  } else {
    // A typed Z looks for the X where the interface has that height. If the height is outside the
    // interface or no X is found, X stays at its clamped value and Z as typed.
    const double z = FE_Z->Value();
    double at = 0;
    if (z >= row->MinY() && z <= row->MaxY() && row->XAtYChecked(at, z)) FE_X->SetValue(at);
  }
}

// The field checks apply to every mode; the head's position along the interface is tested for new
// bars alone. With the inactive edge chosen there is no interface to compare with, so that test is
// skipped.
bool TQL_Dlg_1_Kotva::Validate() {
  if (!CheckControlsValid(this)) return false;
  if (FMode == 2) return true;
  if ((FMode == 1 || FMode == 5) && CB_ChytatNaRozhrani->isChecked()) {
    if (const TQLRadaBodu* row = ChosenInterface()) {
      const double x = FE_X->Value();
      if (x < row->FirstX() || x > row->LastX()) {
        AppMessageDlg("Počátek kotvy zadán mimo rozhraní!\rOpravte zadání!", mkError, mbOK, 0, -1);
        if (Usable(FE_X, this)) FE_X->setFocus();
        return false;
      }
    }
  }
  return true;
}

void TQL_Dlg_1_Kotva::StoreItem(TBrenzoKotva& K) {
  if (FMode != 4) {
    if (FMode == 2 && K.Predchozi && CB_ChytatNaRozhrani->isChecked() && InactiveEdgeChosen()) SnapHeadToInactiveEdge();
    K.NaRozhrani = CB_ChytatNaRozhrani->isChecked();
    // With snapping off the box has no entry and its index is -1; the interface remembered in FRec
    // is stored then, and never less than 0.
    K.IndexRozhrani = std::max(0, CX_Rozhrani->currentIndex() >= 0 ? CX_Rozhrani->currentIndex() : FRec.IndexRozhrani);
    K.Hlava = TXYPt{FE_X->Value(), FE_Z->Value()};
    K.Konec = AnchorEndOf(K.Hlava, FE_Delka->Value(), FE_Sklon->Value());
  }
  K.Sklon = FE_Sklon->Value();
  K.Delka = FE_Delka->Value();
  // A row that this kind of bar does not show leaves the bar's value alone. Visibility counts
  // here, not whether the field is enabled, so in mode 4 locked but visible values reach each
  // selected bar.
  if (FE_Rozestup->isVisibleTo(this)) K.Rozestup = FE_Rozestup->Value();
  if (FE_Prumer->isVisibleTo(this)) {
    K.Prumer = FE_Prumer->Value();
    K.Plocha = FE_Plocha->Value();
    K.E = FE_Modul->Value();
  }
  if (Usable(FE_Predpeti, this)) K.Predpeti = FE_Predpeti->Value();
  if (FE_Pevnost->isVisibleTo(this)) K.PevnostTah = FE_Pevnost->Value();
  K.PusobeniVTlaku = CB_UvazKotvuVTlaku->isChecked();
  K.RezervaDouble = K.PusobeniVTlaku ? FRec.MaxTlak : UnsetDouble();
  if (FE_Tuhost->isVisibleTo(this)) K.TuhostTah = FE_Tuhost->Value();
  if (FE_SoucRoztaznosti->isVisibleTo(this)) K.SoucRoztaznosti = FE_SoucRoztaznosti->Value();
  K.Druh = FRec.Druh;
  K.Dopnuti = CB_Dopnuti->isChecked();
  // This comes after the prestress row so that the re-tensioning field has the last word on
  // Predpeti for copies. With the box unticked the field holds the stored force, and writing it
  // back changes nothing.
  if ((FMode == 2 && K.Predchozi) || (FMode == 4 && AllSelectedInherited())) K.Predpeti = FE_SilaDopnuti->Value();
  // Only a copy of an earlier stage's bar can be re-tensioned.
  if (!K.Predchozi) K.Dopnuti = false;
}

// Returns true if the stage took the bar. AddKotva may turn it down, which shows in the list's
// count not having grown; the user then gets a message and the template stays as it was.
bool TQL_Dlg_1_Kotva::AddItem() {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  TLayer_MKPKotvy* layer = Panel ? Panel->Layer : nullptr;
  if (!stage) return false;
  if (layer) layer->Invalidate();
  auto* k = new TBrenzoKotva();
  k->SetDefaults();
  StoreItem(*k);
  const std::int32_t before = stage->Kotvy->GetCount();
  const std::int32_t index = stage->AddKotva(k);
  bool ok = true;
  if (stage->Kotvy->GetCount() > before) {
    if (Panel) {
      // The row index is rebuilt first, because the grid's size and the focused row come from it.
      // Index maps grid rows to list indices, so the new bar's row is found by searching for its
      // list index.
      Panel->BuildIndex();
      list_grid::SetRowCount(Panel->CG_Kotvy, static_cast<int>(Panel->Index.size()));
      const auto at = std::find(Panel->Index.begin(), Panel->Index.end(), index);
      if (at != Panel->Index.end()) list_grid::SetFocusedRow(Panel->CG_Kotvy, static_cast<int>(at - Panel->Index.begin()));
      Panel->FillGrid();
    }
    // The template is a clone of its own, so later edits of the listed bar do not reach it; reset
    // drops the one before.
    Document->VzorKotva.reset(static_cast<TBrenzoKotva*>(stage->Kotvy->GetItem(index)->Clone(0).release()));
  } else {
    AppMessageDlg("Kotva není správně zadána!\rOpravte zadání!", mkError, mbOK, 0, -1);
    ok = false;
  }
  if (layer) layer->Refresh();
  return ok;
}

// The dialog stays open for the next bar, and the cursor goes back to X whether or not this one
// was added.
void TQL_Dlg_1_Kotva::BB_PridejClick() {
  if (Validate()) AddItem();
  if (Usable(FE_X, this)) FE_X->setFocus();
}

bool TQL_Dlg_1_Kotva::EditChangesNothing() {
  const TBrenzoKotva* k = Item();
  return k && velt::StoringChangesNothing(*k, [this](TBrenzoKotva& Edited, const TBrenzoKotva& Original) {
           // The links decide what the controls may change in a copy of an earlier stage's bar.
           Edited.Predchozi = Original.Predchozi;
           Edited.Dalsi = Original.Dalsi;
           StoreItem(Edited);
         });
}

// Both ways of closing the dialog end here. Cancel goes straight through; on OK a failed check or
// a refused new bar returns without the base call, which keeps the dialog open.
void TQL_Dlg_1_Kotva::done(int Result) {
  if (Result != QDialog::Accepted) {
    QDialog::done(Result);
    return;
  }
  if (!Validate()) return;
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  TLayer_MKPKotvy* layer = Panel ? Panel->Layer : nullptr;
  if (FMode == 2 && stage && EditChangesNothing()) {
    QDialog::done(Result);
    return;
  }
  if (FMode == 2 && stage) {
    if (TBrenzoKotva* k = Item()) {
      // The layer counts items from 0, while FIndex includes the list's base. The item is
      // invalidated before the change and refreshed after it, so that both its old and its new
      // place are covered.
      const std::int32_t item = FIndex - stage->Kotvy->GetBaseIndex();
      if (layer) layer->InvalidateItem(item);
      StoreItem(*k);
      stage->UpdateKotvy();
      stage->KotvaChanged(FIndex);
      if (layer) layer->RefreshItem(item);
      if (Panel) list_grid::Repaint(Panel->CG_Kotvy);
      Document->VzorKotva.reset(static_cast<TBrenzoKotva*>(k->Clone(0).release()));
    }
  } else if (FMode == 4 && stage && Panel) {
    // Each selected bar goes through the same steps as a single one, with its own list index taken
    // from the row. The grid is repainted once at the end, and the template is not touched.
    for (std::int32_t r = 0; r < Panel->RowCount(); ++r) {
      if (!list_grid::Selected(Panel->CG_Kotvy, r)) continue;
      TBrenzoKotva* k = Panel->ItemOfRow(r);
      if (!k) continue;
      const std::int32_t index = Panel->IndexOfRow(r);
      if (layer) layer->InvalidateItem(index - stage->Kotvy->GetBaseIndex());
      StoreItem(*k);
      stage->UpdateKotvy();
      stage->KotvaChanged(index);
      if (layer) layer->RefreshItem(index - stage->Kotvy->GetBaseIndex());
    }
    list_grid::Repaint(Panel->CG_Kotvy);
  } else if (FMode == 5 && !AddItem()) {
    if (Usable(FE_X, this)) FE_X->setFocus();
    return;
  }
  QDialog::done(Result);
}

namespace {

// A standard exception thrown while the dialog is set up or run gives false, the same result as a
// cancelled dialog. With a panel, the dialog is placed by the lower left corner of its grid.
bool RunKotva(TSubForm_KotvyBrenzo* Panel, std::int32_t Mode, const TKotvaRecord& Record, std::int32_t Index) {
  try {
    TQL_Dlg_1_Kotva dialog(Panel);
    dialog.Setup(Mode, Record, Index);
    if (Panel) {
      const QWidget* grid = list_grid::Widget(Panel->CG_Kotvy);
      PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    }
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

// Index is a list index including the base, and an invalid one returns false without opening a
// dialog. In mode 4 this bar supplies the values first shown for the whole selection.
bool RunOnItem(TSubForm_KotvyBrenzo* Panel, std::int32_t Mode, std::int32_t Index) {
  const TBrenzoKotvaList* list = Panel ? Panel->List() : nullptr;
  if (!list || !list->ValidIndex(Index)) return false;
  TKotvaRecord record;
  KotvaToRecord(record, list->GetItem(Index), Panel->GetDocument());
  return RunKotva(Panel, Mode, record, Index);
}

}  // namespace

// A new bar has no item yet, so -1 stands for the index. Mode 1 offers the button for adding and
// stays open, whereas mode 5 snaps the drawn bar to an interface and closes with OK.
bool ExecuteNewKotva(const TKotvaRecord& Record, TSubForm_KotvyBrenzo* Panel) { return RunKotva(Panel, 1, Record, -1); }
bool ExecuteEditKotva(TSubForm_KotvyBrenzo* Panel, std::int32_t Index) { return RunOnItem(Panel, 2, Index); }
bool ExecuteEditSelectedKotvy(TSubForm_KotvyBrenzo* Panel, std::int32_t Index) { return RunOnItem(Panel, 4, Index); }
bool ExecuteNewKotvaFromCanvas(const TKotvaRecord& Record, TSubForm_KotvyBrenzo* Panel) {
  return RunKotva(Panel, 5, Record, -1);
}

}  // namespace velt::brenzo
