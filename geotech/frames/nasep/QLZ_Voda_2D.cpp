/*
 * Lets the user enter, edit and delete the water of the active stage and draws it in the scheme.
 * TypVody steers both classes: 0 no water, 1 the single table HPV, 2 and 3 the interface lists
 * RuIzolinie and PorovaIzolinie. The layer reads the stored rows and turns mouse clicks into focus
 * and mode changes of the frame; the frame changes the data, then calls TellStage. Grid rows count
 * from 0 and become list indices by adding GetBaseIndex(). Loading is held while controls are
 * filled, so that their handlers do not write back.
 */
#include "QLZ_Voda_2D.h"

#include "GDEAdmin.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_RadaBodu.h"
#include "QL_Base_2D.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VGLWorld.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace velt;

namespace {

constexpr char kUnit[] = "QLZ_Voda_2D";

// The layer class is registered as a side effect of initialising this constant, during static
// initialisation; nothing reads the value itself.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Voda2D::StaticClass());
  return true;
}();

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The result points into the stage and is not owned. It is nil without a document or when the
// active stage is not a TQLFaze2D, so callers test it before use.
TQLVoda2D* WaterOf(TQLBase2D* Document) {
  auto* stage = Document ? dynamic_cast<TQLFaze2D*>(Document->GetAktFaze()) : nullptr;
  return stage ? &stage->GetVoda() : nullptr;
}

// Nil for types 0 and 1 as well as for no water. Code that has already established type 2 or 3
// dereferences the result without a test.
TQLRadaBoduList* ListOf(TQLVoda2D* Water) {
  if (!Water) return nullptr;
  if (Water->TypVody == 2) return Water->RuIzolinie.get();
  if (Water->TypVody == 3) return Water->PorovaIzolinie.get();
  return nullptr;
}

// Fallback is used both when there is no unit object for the quantity and when asking it for its
// name fails.
QString UnitName(int Quantity, const char* Fallback) {
  if (const auto unit = QLUnit(Quantity)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QString::fromStdString(name);
  }
  return QString::fromLatin1(Fallback);
}

}  // namespace

// Three decimals instead of the two that HeightText gives by default, so 0.125 keeps its last
// digit.
std::string Voda2DValueText(double Value) { return HeightText(Value, 10, 3); }

// --- TLayer_Voda2D --------------------------------------------------------------------------------

TLayer_Voda2D::TLayer_Voda2D(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVoda_2D>()) {
  // The mouse flags are added to the attributes the base class has set, not put in their place.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TLayer_Voda2D::~TLayer_Voda2D() = default;

TQLVoda2D* TLayer_Voda2D::Water() const { return WaterOf(Document); }

// Type 1 has the stored table as item 0 and, while active, the row being entered as item 1. The
// list types have one item per interface and one more for the panel's row: with 3 interfaces,
// items 0 to 2 are stored and item 3 is the panel's. That last item is counted in an inactive
// layer too, where ItemDraw draws nothing for it.
std::int32_t TLayer_Voda2D::GetItemCount() {
  TQLVoda2D* water = Water();
  if (!water) return 0;
  switch (water->TypVody) {
    case 1: return Active() ? 2 : 1;
    case 2:
    case 3: return ListOf(water)->GetCount() + 1;
    default: return 0;
  }
}

void TLayer_Voda2D::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  TQLVoda2D* water = Water();
  if (!water) return;
  const TNastaveniVoda_2D& s = *Settings;
  // Lively means drawn in full: the layer is active, or KreslitZadani asks for it. Otherwise the
  // water is a muted background in ColorSleepZadavani.
  const bool lively = Active() || KreslitZadani;
  const std::int32_t mode = Frame ? Frame->Mode : 0;
  if (water->TypVody == 1) {
    if (Item == 0) {
      const TQLRadaBodu& table = *water->HPV;
      // Colour and style start from the resting look and the later assignments win. An active
      // table is dashed in the mode's colour, but KreslitZadani, tested last, puts the settings'
      // outline colour over that.
      TColor colour = ColorSleepZadavani;
      TPenStyle style = psDot;
      if (Active() && Frame) {
        colour = ModeColour(mode, s.BarvaObrysu, kUnit, 3);
        style = psDash;
      }
      if (lively) style = psDash;
      if (KreslitZadani) colour = s.BarvaObrysu;
      World->SetPenStyle(style);
      World->SetPenColor(colour);
      World->SetPenWidth(ThinLine(*World));
      // The labels follow lively, so a resting table is a bare dotted line without marks or texts.
      DrawOutlineRow(*World, table, s, colour, lively, *this);
    } else if (Item == 1 && Active() && Frame && mode == 1 && Frame->RadaBodu->RadaBodu) {
      // Needed in mode 1 alone: in the other modes the panel works on the stored table itself,
      // which item 0 has already drawn.
      World->SetPenStyle(psDash);
      World->SetPenColor(kBarvaZadavani);
      World->SetPenWidth(TUnitsValue{kSirkaPracovni, unMM});
      DrawOutlineRow(*World, *Frame->RadaBodu->RadaBodu, s, kBarvaZadavani, false, *this);
    }
    // The pen style is put back to solid on this path as well, because it returns before the reset
    // at the end of the method.
    World->SetPenStyle(psSolid);
    return;
  }
  if (water->TypVody != 2 && water->TypVody != 3) return;
  const TQLRadaBoduList& list = *ListOf(water);
  World->SetPenStyle(psDash);
  if (Item < list.GetCount()) {
    // The cast relies on both lists holding TQLRozhraniRuNapeti rows; MakeNewRow creates that
    // class for types 2 and 3.
    const auto& row = *static_cast<const TQLRozhraniRuNapeti*>(list.GetRow(list.GetBaseIndex() + Item));
    World->SetPenWidth(ThinLine(*World));
    World->SetTextHeight(TUnitsValue{kVelikostZnacky, unMM});
    if (lively) {
      World->SetPenColor(s.BarvaObrysu);
      DrawOutlineRow(*World, row, s, s.BarvaObrysu, true, *this);
      if (row.GetCount() > 0) {
        // Points are numbered from 1, so the last one has the number GetCount(). An empty row has
        // no such point, hence the test before.
        const TBodRady last = row.GetPoint(row.GetCount());
        TXYPt at = XYPtToDisplay(TXYPt{last.X, last.Y});
        // The interface's value is written 1 mm away from its last point so that the text does not
        // sit on the mark.
        at.Y += World->MMToWorld(1);
        World->SetTextFontColor(s.BarvaSouradnice);
        World->SetTextAngle(0);
        World->TextOutXY(at, Voda2DValueText(row.Hodnota), true);
      }
    } else {
      World->SetPenColor(ColorSleepZadavani);
      // At rest the line and the marks share one colour and the texts are left out.
      DrawOutlineRow(*World, row, s, ColorSleepZadavani, true, *this, ColorSleepZadavani, true);
    }
  } else if (Item == list.GetCount() && Active() && Frame && Frame->RadaBodu->RadaBodu) {
    // Drawn thick over the thin stored line. In mode 0 the panel holds the focused interface, so
    // this is also what highlights the current selection; in modes 1 to 3 the colour tells the
    // mode.
    const TColor colour = ModeColour(mode, s.BarvaObrysu, kUnit, 3);
    World->SetPenColor(colour);
    World->SetPenWidth(TUnitsValue{kSirkaPracovni, unMM});
    DrawOutlineRow(*World, *Frame->RadaBodu->RadaBodu, s, colour, true, *this, colour);
  }
  World->SetPenStyle(psSolid);
}

// The panel's own row never answers: for type 1 just item 0 is tested, for the lists just indices
// below the count. A click on the highlighted line therefore hits the stored interface beneath it.
bool TLayer_Voda2D::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  TQLVoda2D* water = Water();
  if (!Active() || !water) return false;
  if (water->TypVody == 1) return Item == 0 && NearOutline(*World, *water->HPV, Pt);
  const TQLRadaBoduList* list = ListOf(water);
  if (!list || Item < 0 || Item >= list->GetCount()) return false;
  return NearOutline(*World, *list->GetRow(list->GetBaseIndex() + Item), Pt);
}

TXYRect TLayer_Voda2D::GetItemRect(TWorld* World, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  // Water may stand above the terrain: the whole world and a margin above it.
  const TXYPt a = XYPtToDisplay(TXYPt{Document->XMin, Document->YMin});
  const TXYPt b = XYPtToDisplay(TXYPt{Document->XMax, Document->YMax});
  // The height is added once more above the top edge. With a world from Y 0 to 20 in display
  // coordinates h is 20, and the rectangle reaches from 10 mm below 0 to 10 mm above 40. A flat
  // world still gets a height of 1.
  const double h = std::max(b.Y - a.Y, 1.0), m = World->MMToWorld(10);
  return TXYRect{std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + h + m};
}

// A click selects an interface, so it matters for the list types alone, and just in mode 0: moving
// the focus during an entry or an edit would change the row that FocusedRow() names.
bool TLayer_Voda2D::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  TQLVoda2D* water = Water();
  if (!Frame || Frame->Mode != 0 || !water || (water->TypVody != 2 && water->TypVody != 3)) return false;
  if (Item < ListOf(water)->GetCount()) Frame->SetFocusedRow(Item);
  return true;
}

bool TLayer_Voda2D::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  TQLVoda2D* water = Water();
  if (!Frame || Frame->Mode != 0 || !water || water->TypVody < 1 || water->TypVody > 3) return false;
  const bool last = water->TypVody == 1 ? Item != 0 : Item >= ListOf(water)->GetCount();
  if (!last) {
    // The focus has to move before SetMode(2), because BrowsedRow takes the row to edit from the
    // grid's focus.
    if (water->TypVody != 1) Frame->SetFocusedRow(Item);
    Frame->SetMode(2);
  }
  return true;
}

void TLayer_Voda2D::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Voda2D::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_Voda2D ------------------------------------------------------------------------------

TSubForm_Voda2D::TSubForm_Voda2D(QWidget* Parent)
    : TSubForm_Obrys(Parent, kUnit, 1, QStringLiteral("Typ vody: "), QStringLiteral("Aktuální rozhraní"), false) {
  setObjectName(QStringLiteral("TSubForm_Voda2D"));
  setWindowTitle(QStringLiteral("Voda"));
  TB_Nahradit->setObjectName(QStringLiteral("TB_VodaNahradit"));
  TB_Editovat->setObjectName(QStringLiteral("TB_VodaEditovat"));
  TB_Odstranit->setObjectName(QStringLiteral("TB_VodaOdstranit"));
  CX_TypVody = new QComboBox(this);
  CX_TypVody->setObjectName(QStringLiteral("CX_TypVody"));
  // An entry's position is its TypVody value, since the change handler stores the index as it
  // comes. Filling the box here triggers no handler, which is connected further down; Load
  // rebuilds the entries for the document's program kind.
  for (int t = 0; t < 4; ++t) CX_TypVody->addItem(QString::fromStdString(TypVodyName(t)));
  Bar->insertWidget(1, CX_TypVody);
  RadaBodu->SetShowTyp(true);

  PN_Left = new QWidget(this);
  auto* left = new QVBoxLayout(PN_Left);
  left->setContentsMargins(0, 0, 0, 0);
  LA_Seznam = new QLabel(QStringLiteral("Seznam rozhraní"), PN_Left);
  left->addWidget(LA_Seznam);
  CG_SeznamRozhrani = new TCellGrid(PN_Left);
  CG_SeznamRozhrani->setObjectName(QStringLiteral("CG_SeznamRozhrani"));
  LC_Nazev = new TLabelCell(PN_Left);
  FC_RuDelta = new TFloatEditCell(PN_Left);
  FC_RuDelta->AttrFormat()->SetPlaces(11);
  FC_RuDelta->AttrRange()->SetAllowEmpty(false);
  CG_SeznamRozhrani->Appereance().SetHeaderRowCount(2);
  CG_SeznamRozhrani->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  TColumn* name = CG_SeznamRozhrani->Columns().Add();
  name->SetEnabled(false);
  name->SetCell(LC_Nazev);
  name->SetWidth(90);
  name->Header().Row0()->SetCaption(QStringLiteral("Název rozhraní"));
  TColumn* value = CG_SeznamRozhrani->Columns().Add();
  value->SetEnabled(true);
  value->SetCell(FC_RuDelta);
  value->SetWidth(70);
  CG_SeznamRozhrani->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row); };
  // Names are made up from the row number and are not stored. A value row outside the list leaves
  // the cell as it is, which covers a grid that asks before or after the list exists.
  CG_SeznamRozhrani->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column == 0) {
      static_cast<TLabelCell*>(Cell)->Caption =
          Row == 0 ? QStringLiteral("Vuver") : QStringLiteral("Rozhraní %1").arg(Row);
      return;
    }
    if (Column != 1) RaiseInternalError(kUnit, 20);
    TQLRadaBoduList* list = List();
    if (!list || Row < 0 || Row >= list->GetCount()) return;
    static_cast<TFloatEditCell*>(Cell)->SetValue(
        static_cast<TQLRozhraniRuNapeti*>(list->GetRow(list->GetBaseIndex() + Row))->Hodnota);
  };
  // Writes that arrive while the grid is being rebuilt are dropped; the others go through
  // SetInterfaceValue, which also tells the stage.
  CG_SeznamRozhrani->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 1) RaiseInternalError(kUnit, 21);
    if (!Loading) SetInterfaceValue(Row, static_cast<TFloatEditCell*>(Cell)->Value());
  };
  CG_SeznamRozhrani->OnDataEnabled = [](TCustomCellGrid*, int, int Column) { return Column == 1; };
  CG_SeznamRozhrani->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Focus changes made by code run under Loading and must not swap the panel's row here. Outside
  // mode 0 the panel holds a row being worked on, which a focus change must not replace.
  CG_SeznamRozhrani->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!Loading && isVisible() && Mode == 0) ShowInterface(Row);
  };
  CG_SeznamRozhrani->setMinimumWidth(230);
  left->addWidget(CG_SeznamRozhrani, 1);
  Body->addWidget(PN_Left, 1);
  LA_VodaNeni = new QLabel(QStringLiteral("Voda není..."), this);
  LA_VodaNeni->hide();
  LA_Editor->setFixedWidth(RadaBodu->minimumWidth());

  // The list is addressed by the focused grid row, not by the row the editor passes in. Msg goes
  // on to the list so that its text gets back to the editor.
  RadaBodu->OnChangeType = [this](TQLRadaBodu&, std::int32_t Kind, std::string& Msg) {
    TQLRadaBoduList* list = List();
    if (Loading || !list) return;
    list->SetRowKind(list->GetBaseIndex() + FocusedRow(), Kind, Msg);
    TellStage();
  };
  connect(CX_TypVody, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int Index) {
    TQLVoda2D* water = Water();
    // Clearing a combo box reports index -1, which is not a type.
    if (Loading || !water || Index < 0) return;
    water->TypVody = Index;
    ApplyType();
  });
}

TSubForm_Voda2D::~TSubForm_Voda2D() = default;

TQLVoda2D* TSubForm_Voda2D::Water() const { return WaterOf(Document); }
std::int32_t TSubForm_Voda2D::Type() const { return Water() ? Water()->TypVody : 0; }
TQLRadaBoduList* TSubForm_Voda2D::List() const { return ListOf(Water()); }

// Clone returns the base class, so for a moment copy and Snapshot hold the same object. Releasing
// copy after a successful cast leaves one owner; if the cast fails, copy still owns the object and
// frees it.
void TSubForm_Voda2D::TakeSnapshot() {
  TQLVoda2D* water = Water();
  Snapshot.reset();
  if (!water) return;
  std::unique_ptr<TVeltObject> copy = water->Clone(0);
  Snapshot.reset(dynamic_cast<TQLVoda2D*>(copy.get()));
  if (Snapshot) copy.release();
}

// Call this after the data has changed. The stage first hears of the change, then gets the state
// before it from Snapshot, which is renewed last. If a value goes from 0.2 to 0.3 and then to 0.4,
// the second call compares against 0.3.
void TSubForm_Voda2D::TellStage() {
  auto* stage = Stage();
  if (!stage) return;
  stage->VodaChanged();
  if (Snapshot) stage->VodaChangedFrom(*Snapshot);
  TakeSnapshot();
}

void TSubForm_Voda2D::SetDocument(TQLBase* Value) {
  // A document of another class becomes nil, and the frame then shows type 0.
  Document = dynamic_cast<TQLBase2D*>(Value);
  Refresh();
}

void TSubForm_Voda2D::Refresh() {
  // The panel lets go of its row before NewRow is freed, as it may still be pointing at it. Mode
  // is set directly because Load runs SetMode(0) through ApplyType once the controls match the
  // document.
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  NewRow.reset();
  Mode = 0;
  TakeSnapshot();
  Load();
}

// Loading must be held here: after clear(), adding the first entry makes index 0 current, and the
// handler would otherwise store type 0 over the document's own type.
void TSubForm_Voda2D::Load() {
  const velt::ScopedFlag loadingGuard(Loading);
  if (Document) {
    const std::int32_t kind = Document->GetProgramKind();
    // Program kinds 9 and 17 offer all four types, kinds 12, 14 and 19 just types 0 and 1. Any
    // other kind is an internal error.
    const bool four = kind == 9 || kind == 17;
    if (!four && kind != 12 && kind != 14 && kind != 19) RaiseInternalError(kUnit, 35);
    CX_TypVody->clear();
    for (int t = 0; t < (four ? 4 : 2); ++t) CX_TypVody->addItem(QString::fromStdString(TypVodyName(t)));
  }
  CX_TypVody->setCurrentIndex(Type());
  // Called explicitly because the combo box's handler returns at once under Loading.
  ApplyType();
}

// Fits the frame to the current type: visible parts, grid rows, headers and the unit of the value
// column. It serves both a load and a change made by the user.
void TSubForm_Voda2D::ApplyType() {
  const std::int32_t type = Type();
  const bool list = type == 2 || type == 3;
  velt::ScopedFlag loadingGuard(Loading);
  PN_Left->setVisible(list);
  PN_Editor->setVisible(type != 0);
  RadaBodu->SetShowTyp(list);
  if (list) {
    CG_SeznamRozhrani->Rows().SetCount(List()->GetCount());
    TColumn* value = CG_SeznamRozhrani->Columns().Items(1);
    value->Header().Row0()->SetCaption(type == 2 ? QStringLiteral("Ru") : QStringLiteral("U"));
    value->Header().Row1()->SetCaption(type == 2 ? QStringLiteral("[-]")
                                                 : QStringLiteral("[%1]").arg(UnitName(ql_unit::kStress, "kPa")));
    // The coefficient Ru is a ratio, the pore pressure U a pressure.
    QuantityEntry(FC_RuDelta->Data(), type == 2 ? ql_unit::kRatio2 : ql_unit::kStress, {.KeepFormat = true});
    CG_SeznamRozhrani->Cells()->RefreshAll();
  }
  loadingGuard.Release();
  SetMode(0);
  // The guard above gives Loading back its earlier value. Called from Load, that is still true and
  // the stage is not told, since nothing changed; after a choice in the combo box it is false and
  // the stage hears of the new type.
  if (!Loading) TellStage();
  RefreshSchema();
}

// Returns the stage's own row, not a copy, so edits in mode 2 act on the stored data. Nil for type
// 0, without water, or when no valid grid row has the focus.
TQLRadaBodu* TSubForm_Voda2D::BrowsedRow() const {
  TQLVoda2D* water = Water();
  if (!water) return nullptr;
  if (water->TypVody == 1) return water->HPV.get();
  TQLRadaBoduList* list = List();
  const std::int32_t row = FocusedRow();
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return list->GetRow(list->GetBaseIndex() + row);
}

bool TSubForm_Voda2D::HasStored() const {
  const std::int32_t type = Type();
  // Water() needs no test here, because Type() gives 0 when there is none.
  if (type == 1) return Water()->HPV->GetCount() > 0;
  // The first interface follows the terrain: the frame neither edits nor deletes it.
  return (type == 2 || type == 3) && FocusedRow() > 0 && BrowsedRow();
}

// Types 2 and 3 need the derived class because it carries Hodnota, which AcceptRow reads back.
// Document must be set, as its edges go to the constructor.
std::unique_ptr<TQLRadaBodu> TSubForm_Voda2D::MakeNewRow() const {
  std::unique_ptr<TQLRadaBodu> row;
  if (Type() == 1)
    row = std::make_unique<TQLRadaBodu>(Document->XMin, Document->XMax);
  else
    row = std::make_unique<TQLRozhraniRuNapeti>(Document->XMin, Document->XMax);
  // Whatever points the constructor made from the two edges are removed, so the entry starts
  // empty.
  row->Clear();
  return row;
}

std::string TSubForm_Voda2D::StornoQuestion() const {
  switch (Type()) {
    case 1: return "Opravdu zrušit zadávání HPV?";
    case 2: return "Opravdu zrušit zadávání rozhraní koef.Ru?";
    case 3: return "Opravdu zrušit zadávání rozhraní pórového tlaku?";
    // The function has no return on this path and relies on RaiseInternalError not coming back.
    default: RaiseInternalError(kUnit, 12);
  }
}

void TSubForm_Voda2D::DeleteStored() {
  const std::int32_t type = Type();
  if (type == 1) {
    if (AppMessageDlg("Opravdu odstranit hladinu podzemní vody?", mkWarning, mbYesNo, 0, -1) != mrYes) return;
    // The panel drops the row before its points go. The HPV object itself stays, emptied, because
    // other methods dereference it without a test.
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    Water()->HPV->Clear();
    TellStage();
    return;
  }
  const char* question = type == 2 ? "Opravdu odstranit vybrané rozhraní koef.Ru?"
                                   : "Opravdu odstranit vybrané rozhraní pórového tlaku?";
  if (AppMessageDlg(question, mkWarning, mbYesNo, 0, -1) != mrYes) return;
  TQLRadaBoduList* list = List();
  // The row number is taken before anything is altered, as both the list and the grid must lose
  // the same row.
  const std::int32_t row = FocusedRow();
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  std::string msg;
  list->DeleteRow(list->GetBaseIndex() + row, msg);
  // A text in msg means the list refused. The grid then keeps its row and the stage is not told.
  if (!msg.empty()) {
    ShowError(msg);
    return;
  }
  // The grid row is removed under Loading so that the moving focus does not call ShowInterface
  // while list and grid are being brought into line.
  velt::ScopedFlag loadingGuard(Loading);
  CG_SeznamRozhrani->Rows().Delete(row);
  CG_SeznamRozhrani->Cells()->RefreshAll();
  loadingGuard.Release();
  TellStage();
}

bool TSubForm_Voda2D::AcceptRow(TQLRadaBodu& Row) {
  const std::int32_t type = Type();
  if (type == 1) {
    // With a single point the message appears and false is returned, so the new row stays with the
    // panel and the user can go on entering points.
    if (Row.GetCount() < 2) {
      ShowError("Musíte zadat alespoň 2 body hladiny podzemní vody!");
      return false;
    }
    // A through row: the ends go to the world's edges.
    Row.SetKind(1, nullptr, Document->XMin, Document->XMax);
    Row.SetKind(0, nullptr, Document->XMin, Document->XMax);
    // The panel must release the row before its ownership moves. Row stays a valid reference, as
    // the object is just handed from NewRow to HPV; assigning HPV destroys the former table.
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    std::unique_ptr<TQLRadaBodu> table = std::move(NewRow);
    // Row has to be the very object NewRow owned, otherwise a different row would be stored than
    // the one checked above.
    if (table.get() != &Row) RaiseInternalError(kUnit, 13);
    Water()->HPV = std::move(table);
    TellStage();
    return true;
  }
  if (type != 2 && type != 3) RaiseInternalError(kUnit, 11);
  TQLRadaBoduList* list = List();
  // Starting err at -1 makes a call that leaves it unset end in the internal error below instead
  // of passing for success.
  std::int32_t index = -1, err = -1;
  std::string msg;
  list->AddRowChecked(Row, index, msg, err);
  switch (err) {
    case 0: {
      // Hodnota is carried over to the list's row separately, after the points were accepted.
      if (auto* entered = dynamic_cast<TQLRozhraniRuNapeti*>(&Row))
        static_cast<TQLRozhraniRuNapeti*>(list->GetRow(index))->Hodnota = entered->Hodnota;
      // The list may place the interface anywhere, so the grid row comes from the returned index.
      // With a base index of 1, index 3 is grid row 2.
      const std::int32_t row = index - list->GetBaseIndex();
      velt::ScopedFlag loadingGuard(Loading);
      CG_SeznamRozhrani->Rows().Insert(row);
      CG_SeznamRozhrani->Cells()->SetFocusedRow(row);
      CG_SeznamRozhrani->Cells()->RefreshAll();
      loadingGuard.Release();
      TellStage();
      RefreshSchema();
      return true;
    }
    case 1: ShowError(msg); return false;
    default: RaiseInternalError(kUnit, 14);
  }
}

// The table is edited directly, while an interface goes through its list, which is given the index
// of the focused row and not Row. That matches the panel because ModeControls locks the grid
// outside mode 0. The two methods below work the same way.
void TSubForm_Voda2D::InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index,
                                        std::int32_t& Result, std::int32_t Side) {
  if (Type() == 1) {
    Row.InsertPoint(P, Side, Msg, Index, Result);
  } else {
    TQLRadaBoduList* list = List();
    list->InsertRowPoint(list->GetBaseIndex() + FocusedRow(), P, Msg, Index, Result, Side);
  }
  TellStage();
}

void TSubForm_Voda2D::ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg,
                                        std::int32_t& Result, std::int32_t Side, TXYPt P) {
  if (Type() == 1) {
    // The table also gets the world's left and right edges for the check of the new position.
    Row.ChangePoint(Index, P, Document->XMin, Document->XMax, Side, Result, Msg);
  } else {
    TQLRadaBoduList* list = List();
    list->ChangeRowPoint(list->GetBaseIndex() + FocusedRow(), Index, P, Msg, Result, Side);
  }
  TellStage();
}

void TSubForm_Voda2D::DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg,
                                        std::int32_t& Result) {
  if (Type() == 1) {
    Row.DeletePoint(Index, Result, Msg);
  } else {
    TQLRadaBoduList* list = List();
    list->DeleteRowPoint(list->GetBaseIndex() + FocusedRow(), Index, Msg, Result);
  }
  TellStage();
}

// Replaces the base class's button logic. The table follows the usual enter or replace pattern,
// while an interface is always added to the list, so that button stays enabled and never says
// replace.
void TSubForm_Voda2D::BrowseButtons() {
  switch (Type()) {
    case 0:
      RadaBodu->SetRadaBodu(4, nullptr, Document);
      for (QToolButton* b : {TB_Nahradit, TB_Editovat, TB_Odstranit}) b->setEnabled(false);
      break;
    case 1: {
      const bool points = Water()->HPV->GetCount() > 0;
      TB_Nahradit->setEnabled(true);
      TB_Nahradit->setText(points ? QStringLiteral("Nahradit") : QStringLiteral("Zadat"));
      TB_Editovat->setEnabled(points);
      TB_Odstranit->setEnabled(points);
      break;
    }
    default:
      TB_Nahradit->setEnabled(true);
      TB_Nahradit->setText(QStringLiteral("Přidat"));
      // Sets the edit and delete buttons as well, according to the focused row.
      ShowInterface(FocusedRow());
  }
}

// While a row is entered, edited or deleted, the type and the focused interface must stay put:
// StornoQuestion, AcceptRow and the point edits look both up again when they run.
void TSubForm_Voda2D::ModeControls(bool Browsing) {
  CG_SeznamRozhrani->setEnabled(Browsing);
  CX_TypVody->setEnabled(Browsing);
}

void TSubForm_Voda2D::ShowInterface(std::int32_t Row) {
  TQLRadaBoduList* list = List();
  if (!list) return;
  // An invalid row, such as in an empty list, is shown as an empty panel. Row 0 is shown but can
  // be neither edited nor deleted, the same rule as in HasStored.
  const bool valid = Row >= 0 && Row < list->GetCount();
  RadaBodu->SetRadaBodu(4, valid ? list->GetRow(list->GetBaseIndex() + Row) : nullptr, Document);
  TB_Editovat->setEnabled(valid && Row > 0);
  TB_Odstranit->setEnabled(valid && Row > 0);
  RefreshSchema();
}

std::int32_t TSubForm_Voda2D::FocusedRow() const { return CG_SeznamRozhrani->Cells()->FocusedRow(); }

// The guard silences the grid's focus handler, and ShowInterface is then called directly. The
// panel is thus updated once, and also when the row already had the focus.
void TSubForm_Voda2D::SetFocusedRow(std::int32_t Row) {
  velt::ScopedFlag loadingGuard(Loading);
  CG_SeznamRozhrani->Cells()->SetFocusedRow(Row);
  loadingGuard.Release();
  if (Mode == 0) ShowInterface(Row);
}

void TSubForm_Voda2D::SetInterfaceValue(std::int32_t Row, double Value) {
  TQLRadaBoduList* list = List();
  // A row outside the list is an internal error here, unlike in the read handler: a value typed by
  // the user must not vanish silently.
  if (!list || Row < 0 || Row >= list->GetCount()) RaiseInternalError(kUnit, 22);
  static_cast<TQLRozhraniRuNapeti*>(list->GetRow(list->GetBaseIndex() + Row))->Hodnota = Value;
  TellStage();
  RefreshSchema();
}

void TSubForm_Voda2D::AfterMode() {
  static const char* const kTitles[3][4] = {
      {"Zadaná hladina podzemní vody", "Nová hladina podzemní vody", "Editovaná hladina podzemní vody",
       "Odstraňovaná hladina podzemní vody"},
      {"Aktuální rozhraní koef.Ru", "Nové rozhraní koef.Ru", "Editované rozhraní koef.Ru",
       "Odstraňované rozhraní koef.Ru"},
      {"Aktuální rozhraní pórového tlaku", "Nové rozhraní pórového tlaku", "Editované rozhraní pórového tlaku",
       "Odstraňované rozhraní pórového tlaku"}};
  const std::int32_t type = Type();
  // Type 0 has no titles, and its editor is hidden anyway. The test also keeps both indices inside
  // the table: type 2 in mode 1 reads kTitles[1][1], "Nové rozhraní koef.Ru".
  if (type < 1 || type > 3 || Mode < 0 || Mode > 3) return;
  LA_Editor->setText(QString::fromUtf8(kTitles[type - 1][Mode]));
  if (type == 2) LA_Seznam->setText(QStringLiteral("Seznam rozhraní koef.Ru"));
  if (type == 3) LA_Seznam->setText(QStringLiteral("Seznam rozhraní pórového tlaku"));
}
