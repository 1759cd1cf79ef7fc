/*
 * Draws the surcharges of the document's current stage as load arrows on a canvas layer and lists
 * them in a table panel for adding, inserting, editing and deleting. Table row N and layer item N
 * are the same surcharge: both go through Surcharge(), which looks the stage up afresh and adds
 * the list's base index. ItemDraw places the load with BasePoints, sizes its arrows against all
 * surcharges of the stage and picks the shape by type. The item rectangle and the hit test run
 * that same drawing, so a change to ItemDraw changes them too. A double click on the layer ends in
 * the panel's ExecuteEdit.
 */
#include "BrenzoZ_Pritizeni.h"

#include "BrenzoZ_Dlg_1Pritizeni.h"
#include "Brenzo_Base.h"
#include "Brenzo_PritizeniRules.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::brenzo {

namespace {

// The layer class is registered by this initializer during static initialization; the constructor
// names the constant only so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_MKPPritizeni::StaticClass());
  return true;
}();

// TColor keeps red in the lowest byte, so 0x0000FF is red, not blue.
constexpr TColor kLime = 0x00FF00;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kSilver = 0xC0C0C0;

// The world's vertical sense: +1 up, -1 down; another axis setting is internal error Error.
double VerticalSign(const TWorld& World, int Error) {
  switch (World.GetAxisModeA()) {
    case 0: return 1.0;
    case 1: return -1.0;
    default: RaiseInternalError(kPritizeniFrameUnit, Error);
  }
}

// The zoom rule of the load arrows; a zero arrow still shows as the rule's shortest one.
TUnitsValue Zoomed(TWorld& World, double MM) {
  // Zero is tested after zooming, so a tiny load that zooms to zero is also given 1 mm. signbit
  // also tells -0.0 from 0.0: a negative zero gives -1 mm and keeps its direction.
  double r = World.ZoomedSize(MM, 1, 1);
  if (r == 0) r = std::signbit(MM) ? -1.0 : 1.0;
  return TUnitsValue{r, unMM};
}

}  // namespace

// The names and their order match the kind list of the table's first column; a new type has to be
// added in both places and in the type check of ItemDraw.
std::string SurchargeTypeName(std::int32_t Typ) {
  switch (Typ) {
    case 0: return "Pásové";
    case 1: return "Lichoběžníkové";
    case 2: return "Bodové";
    default: RaiseInternalError(kPritizeniFrameUnit, 7);
  }
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_MKPPritizeni::TLayer_MKPPritizeni(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoItems(Adapter), Settings(std::make_unique<TNastaveniMKPPritizeni>()),
      DimensionFormat(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

// Destroying the unique_ptr members needs the complete types of the settings and the format, which
// are known here.
TLayer_MKPPritizeni::~TLayer_MKPPritizeni() = default;

TFloatRangeAttr* TLayer_MKPPritizeni::GetDimensionRange(std::int32_t, std::int32_t) { return DimensionFormat.get(); }

// Null without a document or a current stage. The result belongs to the stage, so fetch it again
// after a stage change instead of keeping it.
TBrenzoPritizeniList* TLayer_MKPPritizeni::List() const {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage ? stage->Pritizeni.get() : nullptr;
}

// Item counts from zero whatever the list's base: with a base index of 1, item 0 reads list index
// 1. An item out of range gives null, and callers use that as their test for a missing row.
TBrenzoPritizeni* TLayer_MKPPritizeni::Surcharge(std::int32_t Item) const {
  TBrenzoPritizeniList* list = List();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::int32_t TLayer_MKPPritizeni::ItemTotal() const {
  const TBrenzoPritizeniList* list = List();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_MKPPritizeni::ItemFlags(std::int32_t Item) const {
  const TBrenzoPritizeni* p = Surcharge(Item);
  return p ? p->Stav : 0;
}

// With Stav 0x1A and Flags 5, the low three bits are cleared to 0x18 and the result is 0x1D.
void TLayer_MKPPritizeni::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  // The form's three bits; the others of the set stay.
  if (TBrenzoPritizeni* p = Surcharge(Item)) p->Stav = static_cast<std::uint8_t>((p->Stav & ~7) | (Flags & 7));
}

// The canvas gets items in regime 1 only, while ItemTotal still reports the stage's full count in
// any regime.
std::int32_t TLayer_MKPPritizeni::GetItemCount() { return Document && Regime == 1 ? ItemTotal() : 0; }

// Gives the two ends of the load's base in world coordinates. A point load uses X1 and Z1 for both
// ends, so A equals B and its stored X2 and Z2 play no part.
void TLayer_MKPPritizeni::BasePoints(TWorld* World, const TBrenzoPritizeni& P, TXYPt& A, TXYPt& B) const {
  const double s = VerticalSign(*World, 1);
  const bool point = P.Typ == TBrenzoPritizeni::kPrimkove;
  const double x2 = point ? P.X1 : P.X2;
  double z1 = P.Z1, z2 = point ? P.Z1 : P.Z2;
  const TQLRozhrani2DList* interfaces = Document ? Document->GetRozhrani() : nullptr;
  // Rozhrani is a zero-based position among the interfaces. When it no longer names an existing
  // one, the entered Z values are used, as for a load not attached to an interface.
  if (P.ChytatNaRozhrani && interfaces && interfaces->ValidIndex(interfaces->GetBaseIndex() + P.Rozhrani)) {
    const TQLRozhrani2D& row = *interfaces->GetItem(interfaces->GetBaseIndex() + P.Rozhrani);
    // Both heights start from the entered levels, so an end for which TryYAt writes nothing keeps
    // its own Z. Interface heights 2.0 and 3.5 put the whole line load at 3.5.
    double h1 = z1, h2 = z2;
    row.TryYAt(P.X1, h1);
    row.TryYAt(x2, h2);
    // A line load on an interface lies level at its higher end.
    z1 = z2 = point ? h1 : std::max(h1, h2);
  }
  // The height multiplier stretches Z alone, and the sign follows the vertical axis: level 3.5
  // with multiplier 2 becomes 7 where the axis points up and -7 where it points down.
  const double e = NasobitelVysky();
  A = TXYPt{P.X1, s * z1 * e};
  B = TXYPt{x2, s * z2 * e};
}

void TLayer_MKPPritizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TBrenzoPritizeni* p = Surcharge(Item);
  if (!p) return;
  const double s = VerticalSign(*World, 1);
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  World->SetPenWidth(thin);
  World->SetPenStyle(psSolid);

  // The scale is taken from all surcharges of the stage, not just the one being drawn, so that
  // their arrows can be compared. Editing one magnitude can therefore change how the others look,
  // and they need redrawing as well.
  std::vector<fem::TSurchargeMagnitudes> all;
  for (std::int32_t i = 0; i < ItemTotal(); ++i) {
    const TBrenzoPritizeni* q = Surcharge(i);
    all.push_back({q->Typ, q->Vel1, q->Vel2});
  }
  const fem::TSurchargeScale scale = fem::ScanSurcharges(all);

  const bool overview = DrawingSettingsModeActive();
  TColor colour = kSilver;
  // An inactive layer stays silver with the thin pen. In the drawing settings mode the set colour
  // is shown without focus, selection or deletion marks; otherwise selection wins over the
  // deletion mark when both bits are set.
  if (Active() || overview) {
    World->SetPenWidth(TUnitsValue{(p->Stav & kItemFocus) && !overview ? 0.8 : 0.1, unMM});
    colour = static_cast<TColor>(Settings->BarvaPritizeni);
    if (!overview && (p->Stav & kItemSelect))
      colour = kLime;
    else if (!overview && (p->Stav & kItemToDelete))
      colour = kRed;
  }
  World->SetPenColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  // This check must stay ahead of kAxisErrors, which is indexed by the type. It also comes before
  // the visibility test, so a bad type is reported even while surcharges are hidden.
  if (p->Typ < 0 || p->Typ > 2) RaiseInternalError(kPritizeniFrameUnit, 10);
  if (!IsDrawn(Settings->KreslitPritizeni)) return;

  TXYPt a, b;
  BasePoints(World, *p, a, b);
  // Error numbers by type: 5 for type 0, 4 for type 1 and 2 for type 2.
  static constexpr int kAxisErrors[] = {5, 4, 2};
  const double angle = VerticalSign(*World, kAxisErrors[p->Typ]) > 0 ? 270.0 - p->Sklon : p->Sklon;
  // When values are off or the layer is inactive, the text lambda returns an empty string and the
  // arrows are drawn without numbers.
  const bool values = IsDrawn(Settings->KreslitHodnoty) && (Active() || overview);
  auto text = [&](double Q) { return values ? FloatToStrWD(0, 2, true, Q) : std::string(); };
  const fem::TSurchargeArrows arrows = fem::SurchargeArrows(scale, {p->Typ, p->Vel1, p->Vel2});
  const TUnitsValue spacing{3.0, unMM}, head{3.0, unMM}, gap{0.0, unMM};
  (void)s;
  switch (p->Typ) {
    case TBrenzoPritizeni::kPasove:
      // A strip load is uniform, so one arrow length and the text of Vel1 serve the whole line.
      DrawLineLoad(*World, arrows.Direction, 5, a, b, Zoomed(*World, arrows.Start), spacing, head, gap, angle, 20.0,
                   true, 1, text(p->Vel1), true);
      break;
    case TBrenzoPritizeni::kLichobeznikove:
      // The trapezoidal load passes a separate length and text for each end, from Vel1 and Vel2.
      DrawLineLoadCore(*World, arrows.Direction, 5, a, b, Zoomed(*World, arrows.Start), Zoomed(*World, arrows.End),
                       spacing, head, gap, angle, 20.0, true, 1, text(p->Vel1), text(p->Vel2), true);
      break;
    case TBrenzoPritizeni::kPrimkove: {
      TArrowPoints scratch;
      DrawForce(*World, arrows.Direction, a, Zoomed(*World, arrows.Start), head, angle, 20.0, 1, text(p->Vel1), true,
                scratch);
      World->SetPenWidth(thin);
      break;
    }
    default:
      RaiseInternalError(kPritizeniFrameUnit, 11);
  }
}

// The extent comes from running ItemDraw, so it includes whatever the current settings draw, value
// texts among them. A missing surcharge gives a zero rectangle.
TXYRect TLayer_MKPPritizeni::GetItemRect(TWorld* World, std::int32_t Item) {
  if (!Surcharge(Item)) return TXYRect{0, 0, 0, 0};
  return DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 1.0);
}

// A point on the border of the drawn rectangle counts as a hit. A point outside it is still
// offered to the base class test.
bool TLayer_MKPPritizeni::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (Surcharge(Item)) {
    const TXYRect r = DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 0.0);
    if (Pt.X >= r.X1 && Pt.X <= r.X2 && Pt.Y >= r.Y1 && Pt.Y <= r.Y2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// Returns false only after the edit was started; another button, a missing surcharge or a panel of
// another class gives true.
bool TLayer_MKPPritizeni::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                            TXYPt) {
  auto* panel = dynamic_cast<TSubForm_MKPPritizeni*>(Panel);
  if (!panel || Button != Qt::LeftButton || !Surcharge(Item)) return true;
  panel->ExecuteEdit(Item);
  return false;
}

void TLayer_MKPPritizeni::ItemMouseEnter(TSchemaControl* Root, std::int32_t) { ShowItemCursor(*this, Root, true); }

void TLayer_MKPPritizeni::ItemMouseLeave(TSchemaControl* Root, std::int32_t) { ShowItemCursor(*this, Root, false); }

// --- Panel ---------------------------------------------------------------------------------------

namespace {

constexpr int kPointLoad = 32;  // kN/m: a point load per metre run

TPanelTexts PritizeniTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Přitížení");
  t.ItemLabel = QStringLiteral("Přitížení: ");
  t.ButtonPrefix = QStringLiteral("TB_Pritizeni");
  t.GridName = QStringLiteral("CG_Pritizeni");
  // DeleteQuestion appends the surcharge's name directly, hence the trailing space.
  t.AskOne = "Chcete odstranit přitížení: ";
  // The two %d stand for integer arguments, so a reworded text has to keep both.
  t.AskMany = "Chcete odstranit všechna vybraná přitížení (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení přitížení v řádku není správně nastavena.\rKončím odstranění přitížení!";
  return t;
}

// Column order is a contract with ReadCell, which picks values by position, and with the header
// texts in the constructor. The first column's kinds are listed in the order of Typ values 0, 1
// and 2.
std::vector<list_grid::TColumnDef> PritizeniColumns() {
  using C = list_grid::TColumnDef;
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  const QString angle = QString::fromStdString(BracketedUnit(ql_unit::kAngle));
  const QString load = QString::fromStdString(BracketedUnit(ql_unit::kStress));
  return {{QStringLiteral("Typ"), QString(), 90, C::kKindList, 0,
           {QStringLiteral("Pásové"), QStringLiteral("Lichoběžníkové"), QStringLiteral("Bodové")}},
          {QStringLiteral("Název přitížení"), QString(), 120, C::kText},
          {QStringLiteral("Vel. 1"), QString(), 70, C::kFloat, ql_unit::kStress},
          {QStringLiteral("Vel 2."), load, 70, C::kFloat, ql_unit::kStress},
          {QStringLiteral("x1"), length, 50, C::kFloat, ql_unit::kMainLength},
          {QStringLiteral("x2"), length, 50, C::kFloat, ql_unit::kMainLength},
          {QStringLiteral("z1"), length, 50, C::kFloat, ql_unit::kMainLength},
          {QStringLiteral("z2"), length, 50, C::kFloat, ql_unit::kMainLength},
          {QStringLiteral("Sklon"), angle, 50, C::kFloat, ql_unit::kAngle}};
}

}  // namespace

TSubForm_MKPPritizeni::TSubForm_MKPPritizeni(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, PritizeniTexts(), PritizeniColumns()) {
  (void)kPointLoad;
  setObjectName(QStringLiteral("TSubForm_MKPPritizeni"));
  TP_Edit->setWindowTitle(QStringLiteral("Přitížení"));
  // The column widths add up to 600, and 60 more are left beside them, giving 660.
  list_grid::Widget(Grid())->setFixedWidth(90 + 120 + 2 * 70 + 5 * 50 + 60);
  // Every column under its own header.
  const char* headers[] = {"Typ", "Název přitížení", "Vel. 1", "Vel 2.", "x1", "x2", "z1", "z2", "Sklon"};
  for (int c = 0; c < 9; ++c) list_grid::SpanHeader(Grid(), c, QString::fromUtf8(headers[c]), 1);
  // No click modes: the toolbar's buttons are the panel's.
  for (QToolButton* b : {TB_Add, TB_Edit, TB_Del}) {
    // Removes every connection from the button to this panel, including those made by the base
    // class, so it has to run before the new clicked handlers are connected below.
    b->disconnect(this);
    b->setCheckable(false);
  }
  connect(TB_Add, &QToolButton::clicked, this, [this] { BB_PridatClick(); });
  connect(TB_Edit, &QToolButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(TB_Del, &QToolButton::clicked, this, [this] { BB_OdstranitClick(); });
  TB_Vsunout = new QToolButton(TP_Edit);
  TB_Vsunout->setObjectName(QStringLiteral("TB_PritizeniIns"));
  TB_Vsunout->setText(QStringLiteral("Vsunout"));
  TB_Vsunout->setFixedSize(85, 22);
  TP_Edit->addWidget(TB_Vsunout);
  connect(TB_Vsunout, &QToolButton::clicked, this, [this] { BB_VsunoutClick(); });
  // "&Vsunout" under "&Přidat"; the others move down.
  BB_Vsunout = new QPushButton(QStringLiteral("&Vsunout"), PN_Butt);
  BB_Vsunout->setObjectName(QStringLiteral("BB_Vsunout"));
  // The column of buttons steps by 32: insert at 34, edit at 66, delete at 98, leaving a gap of 3
  // under this button's height of 29.
  BB_Vsunout->setGeometry(5, 34, 80, 29);
  BB_Editovat->move(5, 66);
  BB_Odstranit->move(5, 98);
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  setMinimumWidth(list_grid::Widget(Grid())->width() + 100);
  // Runs last, once both insert buttons exist, so that they start in the state matching the row
  // count.
  UpdateButtons();
}

void TSubForm_MKPPritizeni::UpdateButtons() {
  TSubForm_BrenzoItems::UpdateButtons();
  const bool rows = RowCount() > 0;
  // Inserting needs an existing row to insert at, so an empty table disables it. The null tests
  // cover a call made before the constructor has created the buttons.
  if (BB_Vsunout) BB_Vsunout->setEnabled(rows);
  if (TB_Vsunout) TB_Vsunout->setEnabled(rows);
}

list_grid::TCellValue TSubForm_MKPPritizeni::ReadCell(std::int32_t Row, std::int32_t Column) const {
  list_grid::TCellValue v;
  const TBrenzoPritizeni* p = SurchargeLayer() ? SurchargeLayer()->Surcharge(Row) : nullptr;
  // A row without a surcharge yields a default cell rather than an error.
  if (!p) return v;
  switch (Column) {
    case 0:
      v.Type = list_grid::TCellValue::kKind;
      v.Item = p->Typ;
      return v;
    case 1:
      v.Text = QString::fromStdString(p->Nazev);
      return v;
    default:
      break;
  }
  v.Type = list_grid::TCellValue::kNumber;
  const double values[] = {p->Vel1, p->Vel2, p->X1, p->X2, p->Z1, p->Z2, p->Sklon};
  // Guards the array access below: columns 2 to 8 map to entries 0 to 6, so column 4 reads X1.
  if (Column < 2 || Column > 8) RaiseInternalError(kPritizeniFrameUnit, 8);
  v.Number = values[Column - 2];
  // Only a trapezoidal load has a second magnitude; for the other types the cell is given the
  // unset value, whatever Vel2 holds.
  if (Column == 3 && p->Typ != TBrenzoPritizeni::kLichobeznikove) v.Number = UnsetDouble();
  return v;
}

// Row is a zero-based table row, while the stage expects a list index, hence the added base.
void TSubForm_MKPPritizeni::DeleteItem(std::int32_t Row, bool) {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (stage) stage->DeletePritizeni(stage->Pritizeni->GetBaseIndex() + Row);
}

std::string TSubForm_MKPPritizeni::DeleteQuestion(std::int32_t Row) const {
  const TBrenzoPritizeni* p = SurchargeLayer() ? SurchargeLayer()->Surcharge(Row) : nullptr;
  return Texts.AskOne + (p ? p->Nazev : std::string());
}

// The surcharge at FromRow pre-fills the record for the new one; a row out of range passes null
// instead.
void TSubForm_MKPPritizeni::ExecuteNew(std::int32_t FromRow) {
  IO_MKPPritizeni_Rec record;
  PritizeniToRecord(record, SurchargeLayer() ? SurchargeLayer()->Surcharge(FromRow) : nullptr, Document);
  ExecuteNewPritizeni(record, this);
}

// The focused row serves twice, as the source of the record's values and as the position passed
// for the insertion. The buttons are refreshed afterwards because the row count may have changed.
void TSubForm_MKPPritizeni::BB_VsunoutClick() {
  const std::int32_t row = FocusedRow();
  if (row < 0 || row >= RowCount() || !SurchargeLayer()) return;
  IO_MKPPritizeni_Rec record;
  PritizeniToRecord(record, SurchargeLayer()->Surcharge(row), Document);
  ExecuteInsertPritizeni(record, this, row);
  UpdateButtons();
}

void TSubForm_MKPPritizeni::ExecuteEdit(std::int32_t Row) {
  if (SurchargeLayer() && SurchargeLayer()->Surcharge(Row)) ExecuteEditPritizeni(this, Row);
}

}  // namespace velt::brenzo
