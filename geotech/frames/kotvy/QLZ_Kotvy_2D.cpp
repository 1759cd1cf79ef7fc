/*
 * Draws the anchors of the active stage in the scheme and lists them in a side panel, with both
 * views working directly on the stage's anchor list. Neither view keeps a copy: focus, selection
 * and the mark for deletion are bits in each anchor's Flags, which the panel writes and the layer
 * turns into colours and line widths. A click in the scheme focuses the matching grid row, and a
 * drawn line, a double click or a panel button opens the anchor dialog. Scheme items and grid rows
 * both count from zero, while the stage's methods take an index starting at GetBaseIndex. Changes
 * follow one order: invalidate the old picture, change the anchor, then refresh.
 */
#include "QLZ_Kotvy_2D.h"

#include "ComUtils.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_Dlg_1Kotva.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Units.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QAction>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "QLZ_Kotvy_2D";
constexpr int kForce = 30, kSmallLength = 5, kModulus = 47;

// Exists for its side effect: static initialisation registers the layer class and the settings
// class, so no other code here has to call anything.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Kotvy2D::StaticClass());
  RegisterPersistentClasses({TNastaveniKotev::StaticClass()});
  return true;
}();

// Gives an empty string when the quantity has no unit, which leaves empty brackets in a column
// header.
std::string UnitName(int Quantity) {
  std::string name;
  if (const auto unit = QLUnit(Quantity)) unit->GetUnitName(&name);
  return name;
}

// A property set has to be a depth set or an elevation set; the error number tells which caller
// found it otherwise.
void CheckSet(TKotvaProperties Set, int Error) {
  if (!IsDepthSet(Set) && !IsElevationSet(Set)) RaiseInternalError(kUnit, Error);
}

double Distance(TXYPt A, TXYPt B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

// Distance of P from the segment A-B.
double SegmentDistance(TXYPt P, TXYPt A, TXYPt B) {
  const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
  // t is the position of P's projection along the segment, held to 0..1 so that points beyond an
  // end measure to that end. For A (0,0), B (10,0) and P (13,4), t is 1.3, becomes 1, and the
  // distance is 5. A segment of zero length uses t = 0, the distance to A.
  double t = l2 > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return Distance(P, TXYPt{A.X + t * dx, A.Y + t * dy});
}

// The columns of the panel: the nine properties, then "Nová kotva" and "Dopnutí".
enum TColumnNo { kColX, kColZ, kColHloubka, kColDelka, kColSklon, kColVzdal, kColSila, kColPrumer, kColModul,
                 // These two have no property number, so SetColumns switches them separately. The
                 // order of the whole enumeration must equal the order of the column definitions
                 // in the panel's constructor.
                 kColNova, kColDopnuti };

}  // namespace

// Returns the first match in list order and writes Number, the anchor's index in the list, only on
// a match. X and Z are compared separately, so the reach is a square around the head and not a
// circle. Except may be null, and then every anchor is compared.
TQLKotva* AnchorWithSameHead(const TQLKotvaList& List, const TQLKotva* Except, double X, double Z,
                             std::int32_t& Number) {
  // The tolerance takes in the rounding of the two decimals typed (2.05 - 2.0 is not exactly 0.05).
  const double reach = kSameHeadDistance + 1e-9;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TQLKotva* k = List.GetKotva(i);
    if (k == Except) continue;
    if (std::fabs(k->Pocatek.X - X) <= reach && std::fabs(k->Pocatek.Y - Z) <= reach) {
      Number = i;
      return k;
    }
  }
  return nullptr;
}

// ---- Settings ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniKotev, TQelNastaveni)

void TNastaveniKotev::Reset(std::int32_t Scheme) {
  // Just schemes 1 and 2 exist: 1 takes the first colour of each pair below and 2 the second.
  // Lines and dimensions start switched on, the coordinates, marks, descriptions and numbers off.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 4);
  KreslitKotvy = KotovatKotvy = TDrawFlags{true, true};
  KreslitSourZacatku = KreslitSourKonce = KreslitZnackaKonce = KreslitPopisKotev = KreslitCislaKotev =
      TDrawFlags{false, false};
  const bool dark = Scheme == 1;
  BarvaKotvy = BarvaSourZacatkuKotvy = BarvaSourKonceKotvy = dark ? 0xFFFF00 : 0x800000;
  BarvaZnackaKonceKotvy = dark ? 0x00FFFF : 0x008000;
  BarvaPopisKotvy = dark ? 0xFFFF00 : 0x000000;
  BarvaCislaKotvy = dark ? 0xFFFF00 : 0x0000FF;
}

// The order written here is the format: version, seven pairs of draw flags, six colours.
// LoadSettings has to read the same order; a field added to one list alone shifts every value
// after it.
void TNastaveniKotev::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitKotvy, &KotovatKotvy, &KreslitSourZacatku, &KreslitSourKonce,
                              &KreslitZnackaKonce, &KreslitPopisKotev, &KreslitCislaKotev})
    WriteDrawFlags(Stream, *f);
  for (TColor c : {BarvaKotvy, BarvaSourZacatkuKotvy, BarvaSourKonceKotvy, BarvaZnackaKonceKotvy, BarvaPopisKotvy,
                   BarvaCislaKotvy})
    WriteInteger(Stream, c);
}

// Mirrors SaveSettings item by item. The version comes first because it stands first in the
// stream.
void TNastaveniKotev::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitKotvy, &KotovatKotvy, &KreslitSourZacatku, &KreslitSourKonce, &KreslitZnackaKonce,
                        &KreslitPopisKotev, &KreslitCislaKotev})
    *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaKotvy, &BarvaSourZacatkuKotvy, &BarvaSourKonceKotvy, &BarvaZnackaKonceKotvy,
                    &BarvaPopisKotvy, &BarvaCislaKotvy})
    *c = ReadInteger(Stream);
}

// ---- Layers of line items ----------------------------------------------------------------------

TLayer_LineItems::TLayer_LineItems(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Range(std::make_unique<TFloatRangeAttr>()) {
  // The attribute is added to those the base layer has already set, not put in their place.
  SetAttributes(Attributes() | laMouseMove);
  SetItemClass(icLinies);
}

TLayer_LineItems::~TLayer_LineItems() = default;

// A point within 1 mm of the line counts as a hit. The millimetre is converted through the world,
// so the tolerance follows the drawing's scale. An item without a line, or a point farther away,
// is left to the base class.
bool TLayer_LineItems::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  TXYPt start, end;
  if (ItemLine(Item, start, end) && SegmentDistance(Pt, start, end) <= World->ToWorld(TUnitsValue{1.0, unMM}))
    return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// The hand cursor is shown only while the layer is active; the base class is told of the mouse in
// either case.
void TLayer_LineItems::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_LineItems::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// Turns the drawing of new items by mouse on or off. Turning it on activates the layer and chooses
// the line kind before the administrator enters mode 3. Turning it off resets the mode only if it
// is still 3, so a mode chosen elsewhere in the meantime survives.
void TLayer_LineItems::SetEntry(bool On) {
  entry_ = On;
  TCustomGDEAdmin* admin = GetAdmin();
  if (On) {
    Activate();
    if (admin) {
      admin->SetEntryLinieKind(lkLine);
      admin->SetMode(3);
    }
  } else if (admin && admin->GetMode() == 3) {
    admin->ResetMode();
  }
  // Keeps the button in step when the entry is ended by code and not by a click. The panel listens
  // to triggered, which setChecked does not emit, so this does not call back into SetEntry.
  if (QAction* button = EntryButton()) button->setChecked(entry_);
}

// Returns the layer's single range object with both limits inclusive. The layer keeps ownership,
// and the next call overwrites the limits, so the pointer must not be kept as a record of one
// item's range.
TFloatRangeAttr* TLayer_LineItems::DimensionRange(double Min, double Max) {
  Range->SetMin(Min);
  Range->SetMax(Max);
  Range->SetIncludeMin(true);
  Range->SetIncludeMax(true);
  return Range.get();
}

// ---- Layer -------------------------------------------------------------------------------------

TLayer_Kotvy2D::TLayer_Kotvy2D(TPolyCollectionAdapter* Adapter)
    : TLayer_LineItems(Adapter), Settings(std::make_unique<TNastaveniKotev>()) {}

TLayer_Kotvy2D::~TLayer_Kotvy2D() = default;

// Invalidated twice on purpose: first with the old document's anchors, then with the new one's.
void TLayer_Kotvy2D::SetDocument(TQLBase* Value) {
  Invalidate();
  Document = Value;
  Invalidate();
}

// Asked anew on every use, so the layer follows a change of the active stage. Null without a
// document or an active stage.
TQLKotvaList* TLayer_Kotvy2D::List() const {
  return Document && Document->GetAktFaze() ? &Document->GetAktFaze()->GetKotvy() : nullptr;
}

// Item counts from zero; with a base of 1, item 0 is the anchor with index 1. Anything out of
// range gives null, which the callers take as nothing to do.
TQLKotva* TLayer_Kotvy2D::Anchor(std::int32_t Item) const {
  TQLKotvaList* list = List();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetKotva(list->GetBaseIndex() + Item);
}

std::int32_t TLayer_Kotvy2D::GetItemCount() { return List() ? List()->GetCount() : 0; }

void TLayer_Kotvy2D::WorldPoints(const TQLKotva& K, TXYPt& Head, TXYPt& End) const {
  // An anchor carries two end points: elevation sets use Konec2 and depth sets Konec1. Drawing,
  // hit testing and the coordinate text have to make the same choice.
  const TXYPt end = IsElevationSet(Properties) ? K.Konec2 : K.Konec1;
  Head = XYPtToDisplay(K.Pocatek);
  End = XYPtToDisplay(end);
}

void TLayer_Kotvy2D::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TQLKotva* k = Anchor(Item);
  if (!k) return;
  // Checked before any drawing, because the choice of the end point depends on the kind of set.
  CheckSet(Properties, 1);
  if (World->GetAxisModeA() != 0 && World->GetAxisModeA() != 1) RaiseInternalError(kUnit, 5);
  const TNastaveniKotev& s = *Settings;
  // With KreslitZadani the anchors appear in their own colours even on an inactive layer, but
  // without the marks for focus, selection and deletion.
  const bool active = Active() || KreslitZadani;
  const bool marked = active && !KreslitZadani;
  // An inactive layer uses one colour for everything. Otherwise the mark for deletion beats the
  // selection, and the selection beats the item's own colour.
  auto colour = [&](TColor Own) {
    if (!active) return ColorSleepZadavani;
    if (marked && (k->Flags & c_KotvaToDelete)) return TColor(0x0000FF);
    if (marked && (k->Flags & c_KotvaSelect)) return TColor(0x00FF00);
    return Own;
  };
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{active && (k->Flags & c_KotvaFocus) && !KreslitZadani ? 0.8 : 0.6, unMM});
  // Replaces the width just set: an inactive layer draws thin lines and ignores the focus.
  if (!active) World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  const bool headCoords = active && IsDrawn(s.KreslitSourZacatku), number = active && IsDrawn(s.KreslitCislaKotev);
  const bool endCoords = active && IsDrawn(s.KreslitSourKonce), endMark = active && IsDrawn(s.KreslitZnackaKonce);
  TXYPt head, end;
  WorldPoints(*k, head, end);
  if (IsDrawn(s.KreslitKotvy)) {
    // The line runs from 2 mm behind the head, where the head plate stands across it.
    const double len = Distance(head, end);
    // (ux, uy) is the unit direction from head to end, and (-uy, ux) stands across it. For a head
    // at (0,0), an end at (3,4) and mm2 = 1, the direction is (0.6, 0.8), the plate's centre
    // (-0.6, -0.8) and its ends (-1.4, -0.2) and (0.2, -1.4). An anchor of zero length takes the
    // direction (1, 0), which avoids a division by zero.
    const double ux = len > 0 ? (end.X - head.X) / len : 1.0, uy = len > 0 ? (end.Y - head.Y) / len : 0.0;
    const double mm2 = World->ToWorld(TUnitsValue{2.0, unMM});
    const TXYPt plate{head.X - ux * mm2, head.Y - uy * mm2};
    World->SetPenColor(colour(s.BarvaKotvy));
    World->LineXY(dfPen, plate, end, false);
    World->LineXY(dfPen, plate, TXYPt{plate.X - uy * mm2, plate.Y + ux * mm2}, false);
    World->LineXY(dfPen, plate, TXYPt{plate.X + uy * mm2, plate.Y - ux * mm2}, false);
  }
  // Unlike the coordinates, marks and numbers, the force text is drawn on an inactive layer too,
  // in the inactive colour.
  if (IsDrawn(s.KreslitPopisKotev) && Properties != kotva_property::kSheetingDesign) {
    std::string text = FloatToStrWD(0, 2, true, k->Sila) + " " + UnitName(kForce);
    const TColor c = colour(s.BarvaPopisKotvy);
    World->SetTextFontColor(c);
    World->SetTextColor(c);
    World->SetTextAlign(TextAlign(end.X > head.X ? 2 : 0, 0));
    World->Text(WorldPt(head), text, false);
  }
  // The symbols need the thin pen again; without this they would take the 0.6 or 0.8 mm of the
  // anchor line.
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  const TUnitsValue arm{2.0, unMM};
  // The head's symbol carries only its number and coordinates; the end's its mark and coordinates.
  const std::uint8_t headParts = (headCoords ? 4 : 0) | (number ? 32 : 0);
  const std::uint8_t endParts = (endMark ? 1 : 0) | (endCoords ? 4 : 0);
  // With no part switched on, no symbol is drawn. The symbol stands at the display point, but its
  // text gives the stored coordinates, which the conversion for display has not touched.
  if (headParts)
    DrawPointSymbol(*World, head, Item + 1, arm, arm, headParts,
                    MakeSymbolColors4(colour(s.BarvaKotvy), colour(s.BarvaSourZacatkuKotvy), 0,
                                      colour(s.BarvaCislaKotvy)),
                    headCoords ? XYPtToText(k->Pocatek, 2) : std::string(), false, 0);
  if (endParts)
    DrawPointSymbol(*World, end, 0, arm, arm, endParts,
                    MakeSymbolColors4(colour(s.BarvaZnackaKonceKotvy), colour(s.BarvaSourKonceKotvy), 0, 0),
                    endCoords ? XYPtToText(IsElevationSet(Properties) ? k->Konec2 : k->Konec1, 2) : std::string(),
                    false, 0);
}

// Start and End are written only when the item exists; a false result leaves them as they were.
bool TLayer_Kotvy2D::ItemLine(std::int32_t Item, TXYPt& Start, TXYPt& End) const {
  const TQLKotva* k = Anchor(Item);
  if (k) WorldPoints(*k, Start, End);
  return k;
}

QAction* TLayer_Kotvy2D::EntryButton() const { return Frame ? Frame->TB_KotvaAdd : nullptr; }

bool TLayer_Kotvy2D::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                    TXYPt Pt) {
  // Item and grid row are the same number, so no conversion is needed. A hidden panel is left
  // alone.
  if (Frame && Frame->isVisible()) Frame->FocusRow(Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Kotvy2D::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                       TShiftState Shift, TXYPt Pt) {
  // Without a visible panel or a list the base class handles the double click; otherwise the edit
  // dialog does, and the event is not passed on.
  if (!Frame || !Frame->isVisible() || !List()) return TQelLayer::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
  ShowEditAnchorDialog(Frame, List()->GetBaseIndex() + Item, Properties);
  return false;
}

void TLayer_Kotvy2D::ItemAdd(const TItemAddInfo& Info) {
  TQelLayer::ItemAdd(Info);
  // The drawn points are converted back from display first, so that the length and the slope are
  // measured in the anchors' own coordinates.
  const TXYPt a = XYPtFromDisplay(Info.Start.Pt), b = XYPtFromDisplay(Info.End.Pt);
  TKotvaValues v = AnchorToValues(nullptr);
  v.X = a.X;
  v.Z = a.Y;
  v.Delka = Distance(a, b);
  // The slope is counted in the opposite sense to PtAngle: an angle of 330 becomes a slope of 30.
  v.Sklon = 360.0 - PtAngle(a, b);
  v.Vzdal = 1.0;
  v.Sila = 100.0;
  // The line itself creates nothing. The anchor comes into being only if the dialog is confirmed,
  // and without a panel there is no dialog.
  if (!Frame) return;
  ShowDrawnAnchorDialog(v, Frame, Properties);
  Frame->UpdateButtons();
}

// One dimension per anchor, the depth of its head, and only in depth sets.
std::int32_t TLayer_Kotvy2D::GetDimensionCount(std::int32_t Item) {
  return Anchor(Item) && IsDepthSet(Properties) ? 1 : 0;
}

bool TLayer_Kotvy2D::IsDimensionShown(std::int32_t, std::int32_t) {
  return IsDepthSet(Properties) && IsDrawn(Settings->KotovatKotvy) && (Active() || KreslitZadani);
}

void TLayer_Kotvy2D::DrawItemDimension(std::int32_t Item, std::int32_t) {
  const TQLKotva* k = Anchor(Item);
  if (!k || !Dimension()->World()) return;
  Dimension()->Attr.Color = Settings->BarvaKotvy;
  Dimension()->Attr.Font.Color = Settings->BarvaKotvy;
  TDimensionGeometry g;
  // Runs from zero down to the head at X = 0. The depth is multiplied by NasobitelVysky for
  // drawing, whereas GetDimensionValue returns the plain stored depth for editing.
  Dimension()->DrawVertical(TXYPt{0, 0}, TXYPt{0, k->Pocatek.Y * NasobitelVysky()}, "", Item + 1, 0, false, g);
}

double TLayer_Kotvy2D::GetDimensionValue(std::int32_t Item, std::int32_t) {
  const TQLKotva* k = Anchor(Item);
  return k ? k->Pocatek.Y : 0.0;
}

TFloatRangeAttr* TLayer_Kotvy2D::GetDimensionRange(std::int32_t, std::int32_t) {
  double mn = 0, mx = 0;
  // The limits from GetXLimits bound the head's Y here, as they do for the depth field in the
  // dialog, so both ways of editing accept the same depths. Without a stage both limits are 0.
  if (Document && Document->GetAktFaze()) Document->GetAktFaze()->GetXLimits(mn, mx);
  return DimensionRange(mn, mx);
}

// The anchor dialog's field of the head's depth (its elevation in the slope programs).
QString TLayer_Kotvy2D::GetDimensionCaption(std::int32_t, std::int32_t) {
  return QString::fromUtf8(Properties == kotva_property::kSlopes ? "Počátek Z" : "Hloubka");
}

// Writes a depth typed into the dimension. The head is compared with the other anchors at its
// present X, and on a clash the message is shown and the old depth stays.
void TLayer_Kotvy2D::SetDimensionValue(std::int32_t Item, std::int32_t, double Value) {
  TQLKotva* k = Anchor(Item);
  if (!k) return;
  std::int32_t number = 0;
  if (AnchorWithSameHead(*List(), k, k->Pocatek.X, Value, number)) {
    char text[120];
    std::snprintf(text, sizeof text, "Je zadán stejný počátek jako u kotvy č. %d", number);
    AppMessageDlg(std::string(text) + "\nOpravte zadání!", mkError, mbOK, 0, -1);
    return;
  }
  // Must come before the change, while the item still covers its old place. The end points are
  // recalculated before the panel, the stage and the scheme are told.
  InvalidateItem(Item);
  k->Pocatek.Y = Value;
  k->CalcKonec();
  if (Frame) Frame->RepaintRow(Item);
  Document->GetAktFaze()->KotvaChanged(List()->GetBaseIndex() + Item);
  RefreshItem(Item);
}

// ---- Side panel --------------------------------------------------------------------------------

TSubForm_Kotvy2D::TSubForm_Kotvy2D(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QStringLiteral("Kotvy"));
  setMinimumSize(700, 160);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  TP_Edit = new QToolBar(QStringLiteral("Kotvy"), this);
  TP_Edit->addWidget(new QLabel(QStringLiteral(" Kotvy: "), TP_Edit));
  TB_KotvaAdd = TP_Edit->addAction(QString::fromUtf8("Přidat"));
  TB_KotvaAdd->setCheckable(true);
  TB_KotvaEdit = TP_Edit->addAction(QStringLiteral("Editovat"));
  TB_KotvaDel = TP_Edit->addAction(QStringLiteral("Odstranit"));
  outer->addWidget(TP_Edit);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  const QString length = QString::fromStdString("[" + UnitName(ql_unit::kMainLength) + "]");
  using list_grid::TColumnDef;
  const auto F = TColumnDef::kFloat;
  // Positions in this list are the column numbers of TColumnNo, by which the read event and
  // SetColumns address the grid. Insert a column in both places.
  const std::vector<TColumnDef> defs{
      {QString::fromUtf8("Počátek"), "X " + length, 60, F, ql_unit::kMainLength},
      {QString::fromUtf8("Počátek"), "Z " + length, 60, F, ql_unit::kMainLength},
      {QStringLiteral("Hloubka"), "Z " + length, 60, F, ql_unit::kMainLength},
      {QString::fromUtf8("Délka"), length, 60, F, ql_unit::kMainLength},
      {QStringLiteral("Sklon"), QString::fromStdString("[" + UnitName(ql_unit::kAngle) + "]"), 60, F, ql_unit::kAngle},
      {QString::fromUtf8("Vzdál. mezi"), length, 60, F, ql_unit::kMainLength},
      {QString::fromUtf8("Síla"), QString::fromStdString("[" + UnitName(kForce) + "]"), 60, F, kForce},
      {QString::fromUtf8("Průměr"), QString::fromStdString("[" + UnitName(kSmallLength) + "]"), 60, F, kSmallLength},
      {QStringLiteral("Modul"), QString::fromStdString("E [" + UnitName(kModulus) + "]"), 60, F, kModulus},
      {QString::fromUtf8("Nová"), QStringLiteral("kotva"), 40, TColumnDef::kLabel},
      {QString::fromUtf8("Dopnutí"), QString(), 50, TColumnDef::kCheck}};
  // The grid holds no anchor data: it asks for each cell through Read and reports focus, selection
  // and double clicks back to the panel.
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) { return CG_KotvyDataRead(Row, Column); };
  events.Focus = [this](int Row) { CG_KotvyLFocus(Row); };
  events.Select = [this](int Row, bool Selected) { CG_KotvyLSelect(Row, Selected); };
  events.DoubleClick = [this] { BB_EditovatClick(); };
  CG_Kotvy = list_grid::CreateGrid(this, QString(), defs, std::move(events));
  row->addWidget(list_grid::Widget(CG_Kotvy), 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  BB_Pridat = new QPushButton(QString::fromUtf8("&Přidat"), this);
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  // Edit and delete share their handlers between the buttons and the toolbar. Adding does not: the
  // button opens the dialog, while the toolbar action switches drawing in the scheme on and off.
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(TB_KotvaAdd, &QAction::triggered, this, [this] { TB_KotvaAddClick(); });
  connect(TB_KotvaEdit, &QAction::triggered, this, [this] { BB_EditovatClick(); });
  connect(TB_KotvaDel, &QAction::triggered, this, [this] { BB_OdstranitClick(); });
  // The grid is still empty, so editing and deleting start disabled.
  UpdateButtons();
}

TSubForm_Kotvy2D::~TSubForm_Kotvy2D() = default;

TQLFaze* TSubForm_Kotvy2D::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

TQLKotvaList* TSubForm_Kotvy2D::List() const { return Stage() ? &Stage()->GetKotvy() : nullptr; }

// Row counts from zero; a row of -1, meaning no focus, gives null as does one past the end.
TQLKotva* TSubForm_Kotvy2D::AnchorAt(std::int32_t Row) const {
  TQLKotvaList* list = List();
  if (!list || Row < 0 || Row >= list->GetCount()) return nullptr;
  return list->GetKotva(list->GetBaseIndex() + Row);
}

std::int32_t TSubForm_Kotvy2D::CurrentRow() const { return list_grid::FocusedRow(CG_Kotvy); }

// Sets only the panel's document; the layer gets its own through its SetDocument.
void TSubForm_Kotvy2D::SetDocument(TQLBase* Value) {
  Document = Value;
  Refresh();
}

void TSubForm_Kotvy2D::SetColumns(TKotvaProperties Value) {
  Properties = Value;
  // Property numbers 1 to 9 belong to columns 0 to 8, so number 4 decides on the column kColDelka.
  for (int bit = 1; bit <= 9; ++bit) list_grid::SetColumnVisible(CG_Kotvy, bit - 1, HasProperty(Value, bit));
  const bool design = Value == kotva_property::kSheetingDesign;
  list_grid::SetColumnVisible(CG_Kotvy, kColNova, !design);
  list_grid::SetColumnVisible(CG_Kotvy, kColDopnuti, !design);
  // In depth sets the toolbar with its switch for drawing is hidden, and the Z column is headed as
  // a depth.
  if (IsDepthSet(Value)) {
    TP_Edit->hide();
    list_grid::SetHeader(CG_Kotvy, kColZ, 0, QStringLiteral("Hloubka"));
  }
}

// Rebuilds the rows from the list and takes focus and selection from the anchors' Flags, so both
// survive a change of the view.
void TSubForm_Kotvy2D::Refresh() {
  const std::int32_t n = List() ? List()->GetCount() : 0;
  // While the flag is set, the focus and selection events return at once. Otherwise the grid's
  // events during the rebuild would overwrite the very Flags being read.
  velt::ScopedFlag updatingGuard(Updating);
  list_grid::SetRowCount(CG_Kotvy, n);
  std::int32_t focused = -1;
  for (std::int32_t r = 0; r < n; ++r) {
    const TQLKotva* k = AnchorAt(r);
    if (k->Flags & c_KotvaFocus) focused = r;
    list_grid::SetSelected(CG_Kotvy, r, k->Flags & c_KotvaSelect);
  }
  if (focused >= 0) list_grid::SetFocusedRow(CG_Kotvy, focused);
  // Released before FocusRow, which has to reach CG_KotvyLFocus to write the focus into the
  // anchor. A grid without a focused row gets row 0.
  updatingGuard.Release();
  UpdateButtons();
  if (n > 0) FocusRow(std::max(CurrentRow(), 0));
  list_grid::Repaint(CG_Kotvy);
}

// Leaving is never refused; it only ends the drawing of new anchors, so that the mouse mode does
// not outlast the panel.
bool TSubForm_Kotvy2D::CanLeave() {
  if (Layer && Layer->Entry()) Layer->SetEntry(false);
  return true;
}

void TSubForm_Kotvy2D::UpdateButtons() {
  const bool rows = list_grid::RowCount(CG_Kotvy) > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
  TB_KotvaEdit->setEnabled(rows);
  TB_KotvaDel->setEnabled(rows);
}

void TSubForm_Kotvy2D::Invalidate(std::int32_t Row) {
  if (Layer) Layer->InvalidateItem(Row);
}

void TSubForm_Kotvy2D::RefreshItem(std::int32_t Row) {
  if (Layer) Layer->RefreshItem(Row);
}

// A row that already has the focus produces no event when set again, so the handler is called
// directly. This matters after an insertion or a deletion, when the same row number may stand for
// another anchor.
void TSubForm_Kotvy2D::FocusRow(std::int32_t Row) {
  if (list_grid::FocusedRow(CG_Kotvy) != Row) {
    list_grid::SetFocusedRow(CG_Kotvy, Row);  // the grid's focus event lands in CG_KotvyLFocus
    return;
  }
  CG_KotvyLFocus(Row);
}

void TSubForm_Kotvy2D::CG_KotvyLFocus(int Row) {
  if (Updating) return;
  TQLKotvaList* list = List();
  if (!list) return;
  // All anchors are searched because the old focus is kept only in their Flags. Each is
  // invalidated before the bit is cleared, since the focused line is drawn wider than the others.
  for (std::int32_t r = 0; r < list->GetCount(); ++r) {
    TQLKotva* k = AnchorAt(r);
    if (!(k->Flags & c_KotvaFocus)) continue;
    Invalidate(r);
    k->Flags &= static_cast<std::uint8_t>(~c_KotvaFocus);
    RefreshItem(r);
  }
  // A row out of range has cleared the old focus above and sets no new one.
  if (TQLKotva* k = AnchorAt(Row)) {
    k->Flags |= c_KotvaFocus;
    RefreshItem(Row);
  }
}

void TSubForm_Kotvy2D::CG_KotvyLSelect(int Row, bool Selected) {
  if (Updating) return;
  TQLKotva* k = AnchorAt(Row);
  if (!k) return;
  // Only the selection bit changes; the focus and deletion bits are kept.
  k->Flags = static_cast<std::uint8_t>(Selected ? k->Flags | c_KotvaSelect : k->Flags & ~c_KotvaSelect);
  RefreshItem(Row);
}

list_grid::TCellValue TSubForm_Kotvy2D::CG_KotvyDataRead(int Row, int Column) {
  using V = list_grid::TCellValue;
  const TQLKotva* k = AnchorAt(Row);
  if (!k) return V{};
  auto number = [](double X) { return V{V::kNumber, 0, {}, X, false}; };
  switch (Column) {
    case kColX: return number(k->Pocatek.X);
    // Both columns show the head's Y, and the property set decides which of them is visible.
    case kColZ:
    case kColHloubka: return number(k->Pocatek.Y);
    case kColDelka: return number(k->Delka);
    case kColSklon: return number(k->Sklon);
    case kColVzdal: return number(k->VzdalMeziKotvami);
    case kColSila: return number(k->Sila);
    case kColPrumer: return number(k->Prumer);
    case kColModul: return number(k->Modul);
    // An anchor with a Prev was taken over from an earlier stage, so it does not count as new.
    case kColNova: return V{V::kText, 0, k->Prev ? QStringLiteral("NE") : QStringLiteral("ANO"), 0, false};
    case kColDopnuti: return V{V::kCheck, 0, {}, 0, k->Dopnuti};
    default: return V{};
  }
}

// Call it after the anchor is in the list. The grid only has to gain a row, as it reads its cells
// from the list: if an anchor lands in row 2 of five, a sixth row is appended at the end and the
// focus goes to row 2.
void TSubForm_Kotvy2D::RowAdded(std::int32_t Row) {
  list_grid::InsertRow(CG_Kotvy, list_grid::RowCount(CG_Kotvy));
  FocusRow(Row);
  UpdateButtons();
}

// The row number is ignored and the whole grid repainted.
void TSubForm_Kotvy2D::RepaintRow(std::int32_t) { list_grid::Repaint(CG_Kotvy); }

void TSubForm_Kotvy2D::TB_KotvaAddClick() {
  if (Layer) Layer->SetEntry(!Layer->Entry());
}

void TSubForm_Kotvy2D::BB_PridatClick() {
  const bool rows = list_grid::RowCount(CG_Kotvy) > 0;
  // The new anchor starts from the values of the current row, or from the defaults when the grid
  // is empty or has no focused row.
  ShowNewAnchorDialog(AnchorToValues(rows ? AnchorAt(CurrentRow()) : nullptr), this, Properties);
  UpdateButtons();
}

void TSubForm_Kotvy2D::BB_EditovatClick() {
  TQLKotvaList* list = List();
  if (!list || list_grid::RowCount(CG_Kotvy) == 0 || !AnchorAt(CurrentRow())) return;
  ShowEditAnchorDialog(this, list->GetBaseIndex() + CurrentRow(), Properties);
}

// Deletes the selected anchors, or the focused one if none is selected. The anchors concerned are
// first marked in the scheme so the user sees what the question is about, and a refusal puts their
// Flags back.
void TSubForm_Kotvy2D::BB_OdstranitClick() {
  TQLKotvaList* list = List();
  if (!list) return;
  const std::int32_t rows = list_grid::RowCount(CG_Kotvy), selected = list_grid::SelectedCount(CG_Kotvy);
  std::vector<std::uint8_t> saved;
  // Keeps the Flags as they were before marking, since marking also clears the selection bit.
  for (std::int32_t r = 0; r < rows; ++r) saved.push_back(AnchorAt(r) ? AnchorAt(r)->Flags : 0);
  // Changes the anchor's Flags only. The grid's own selection stays, and the deletion below relies
  // on it.
  auto mark = [&](std::int32_t Row) {
    TQLKotva* k = AnchorAt(Row);
    Invalidate(Row);
    k->Flags = static_cast<std::uint8_t>((k->Flags & ~c_KotvaSelect) | c_KotvaToDelete);
    RefreshItem(Row);
  };
  auto restore = [&] {
    for (std::int32_t r = 0; r < rows; ++r) {
      TQLKotva* k = AnchorAt(r);
      // Rows whose Flags have not changed are skipped, which saves redrawing them.
      if (!k || k->Flags == saved[std::size_t(r)]) continue;
      Invalidate(r);
      k->Flags = saved[std::size_t(r)];
      RefreshItem(r);
    }
  };
  if (selected == 0) {
    const std::int32_t row = CurrentRow();
    if (row < 0 || row >= rows) {
      AppMessageDlg("Pozice pro zrušení kotvy v řádku není správně nastavena\nKončím odstranění kotev.", mkError, mbOK,
                    0, -1);
      return;
    }
    mark(row);
    const std::int32_t index = list->GetBaseIndex() + row;
    if (AppMessageDlg("Chcete odstranit kotvu č.: " + std::to_string(index), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore();
      return;
    }
    // The anchor leaves the stage first, then OnKotvaDeleted runs, and only then does the grid
    // lose its row; a callback that looks at the grid still finds the old row count.
    Stage()->DeleteKotva(index);
    if (OnKotvaDeleted) OnKotvaDeleted(index);
    list_grid::DeleteRow(CG_Kotvy, row);
  } else {
    for (std::int32_t r = 0; r < rows; ++r)
      if (list_grid::Selected(CG_Kotvy, r)) mark(r);
    char text[160];
    std::snprintf(text, sizeof text, "Opravdu odstranit všechny vybrané kotvy (aktuální počet: %d z %d)", selected,
                  rows);
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore();
      return;
    }
    // After a deletion r stays where it is, because the next row has moved up into its place. With
    // rows 1 and 2 of four selected, both are deleted at r = 1. Stage and grid shrink together, so
    // base plus r keeps naming the same anchor as row r.
    for (std::int32_t r = 0; r < list_grid::RowCount(CG_Kotvy);) {
      if (list_grid::Selected(CG_Kotvy, r)) {
        Stage()->DeleteKotva(list->GetBaseIndex() + r);
        list_grid::DeleteRow(CG_Kotvy, r);
      } else {
        ++r;
      }
    }
    // Called once for the whole group, with -1 in place of an index.
    if (OnKotvaDeleted) OnKotvaDeleted(-1);
  }
  // The focused anchor may be among those deleted, so the focus is written anew into whichever
  // anchor now stands in the current row.
  if (list_grid::RowCount(CG_Kotvy) > 0) FocusRow(std::max(CurrentRow(), 0));
  // The whole scheme is redrawn, as the anchors after a deleted one have moved to other item
  // numbers.
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->InvalidateAll();
  UpdateButtons();
}
