/*
 * Draws the loads of the current load case as symbols above the beam and runs the panels that edit
 * load cases and loads. The layer keeps no copy of the loads: it reads the document's Aktualni
 * case by zero-based item number, and grid rows use the same numbering. Focus and selection live
 * in each load's Marks, which the grid handlers write and ItemDraw turns into pen width and
 * colour. Updating is raised while code fills the controls, so handlers that test it do not write
 * back. Changes of the current case invalidate the layer first, while it still sees the old loads.
 */
#include "DediraZ_ZatStavy.h"
#include "QL_EditLimits.h"

#include "DediraZ_Dlg_1Pritizeni.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "Dlg_Barvy.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "DediraZ_ZatStavy";
// Pen width of the focused load; other loads of an active layer get kItemWidth.
constexpr double kHotWidth = 0.8;   // mm
constexpr double kItemWidth = 0.1;  // mm
// Selection is tested before the deletion mark in ItemDraw, so a load carrying both bits appears
// in kSelectedColour.
constexpr TColor kSelectedColour = 0x00FF00;
constexpr TColor kMarkedColour = 0x0000FF;
// Largest and smallest magnitudes closer than this count as equal, and LoadSymbolLengthOf then
// gives up proportional scaling.
constexpr double kEqualTol = 1e-5;
// Point loads and moments are picked within this width (m) around their x.
constexpr double kPointPickWidth = 0.3;

// The flag exists for its initializer, which registers the layer class as part of this unit's
// static initialization, without an explicit start-up call.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DediraZatStav::StaticClass());
  return true;
}();

// The captions here are UTF-8 literals with Czech letters, so they are decoded explicitly.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Two decimals for the grid and the symbols, so 12.5 becomes "12.50". snprintf cuts an overlong
// number at the buffer's end instead of writing past it.
std::string Fixed(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

// These kinds extend over Delka from X; the others act at X alone. The grid's length column and
// the hit test both rely on this distinction.
bool Distributed(std::int32_t Kind) { return Kind == TDediraPritizeni::kSpojite || Kind == TDediraPritizeni::kLichobeznik; }

// The category of a kind: forces, moments, distributed loads.
std::size_t Category(std::int32_t Kind) { return Kind == 0 ? 0 : Kind == 1 ? 1 : 2; }

// y orientation of the world: +1 up, -1 down, another mode internal error 1.
double Orientation(const TWorld& World) {
  switch (World.GetAxisModeA()) {
    case 0: return 1.0;
    case 1: return -1.0;
    default: RaiseInternalError(kUnit, 1);
  }
}

// Inside or on a simple quadrilateral (either orientation).
bool InQuad(const std::array<TXYPt, 4>& Q, TXYPt P) {
  int pos = 0, neg = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const TXYPt a = Q[i], b = Q[(i + 1) % 4];
    // The cross product tells on which side of edge a-b the point lies. A point inside has the
    // same side for all four edges, whichever way the corners run, so only mixed signs mean
    // outside. Values within 1e-12 count for neither side, which makes points on an edge belong to
    // the quadrilateral.
    const double c = (b.X - a.X) * (P.Y - a.Y) - (b.Y - a.Y) * (P.X - a.X);
    if (c > 1e-12) ++pos;
    if (c < -1e-12) ++neg;
  }
  return pos == 0 || neg == 0;
}

}  // namespace

// Text for the grid's type column, in UTF-8. An unknown kind raises an internal error rather than
// showing an empty cell.
std::string LoadKindText(std::int32_t Kind) {
  switch (Kind) {
    case 0: return "Síla";
    case 1: return "Moment";
    case 2: return "Pásové";
    case 3: return "Lichoběžníkové";
    default: RaiseInternalError(kUnit, 20);
  }
}

// Scales a symbol against the largest magnitude of its category. With Largest 40 and Smallest 10,
// a force of -20 gets half of kLoadSymbolLength, or kLoadSymbolMinLength if that is longer. A
// trapezoid end of -20 gets minus half: its sign is kept and no minimum applies, so an end of zero
// tapers to nothing. For the other kinds the caller adds the sign.
double LoadSymbolLengthOf(std::int32_t Kind, double V, double Largest, double Smallest) {
  // Equal magnitudes all get the full length. This branch also protects the divisions below: when
  // all values are zero, Largest and Smallest are both zero and end here.
  if (std::fabs(Largest - Smallest) <= kEqualTol)
    return Kind == TDediraPritizeni::kLichobeznik && V < 0 ? -kLoadSymbolLength : kLoadSymbolLength;
  if (Kind == TDediraPritizeni::kLichobeznik) return kLoadSymbolLength * V / Largest;
  return std::max(kLoadSymbolLength * std::fabs(V) / Largest, kLoadSymbolMinLength);
}

// --- TLayer_DediraZatStav ----------------------------------------------------------------------------

TLayer_DediraZatStav::TLayer_DediraZatStav(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDediraZatStav>()) {
  (void)unitStarted;
  // Mouse movement is added to the attributes the base class has already set, so none of those are
  // lost.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_DediraZatStav::~TLayer_DediraZatStav() = default;

// Without a document or a current load case the layer has no items, which is how the canvas
// empties after the last case is deleted.
std::int32_t TLayer_DediraZatStav::GetItemCount() {
  if (!Document || !Document->GetZatStavy().Aktualni) return 0;
  return Document->GetZatStavy().Aktualni->GetZatizeni().GetCount();
}

// Item counts from zero while the collection starts at its own base index, so the offset is added
// here. Returns null for an item out of range or without a current case, and the callers must test
// for it.
TDediraPritizeni* TLayer_DediraZatStav::Load(std::int32_t Item) const {
  if (!Document || !Document->GetZatStavy().Aktualni) return nullptr;
  const TDediraZatStav& zs = *Document->GetZatStavy().Aktualni;
  if (Item < 0 || Item >= zs.GetZatizeni().GetCount()) return nullptr;
  return zs.GetPritizeni(zs.GetZatizeni().GetBaseIndex() + Item);
}

// Height of the line the loads stand on: the start point's Y plus twice the tallest segment's H. A
// start at 0 with segments of 0.4 and 0.6 gives 1.2. The document must be set, since it is not
// tested here.
double TLayer_DediraZatStav::LoadHeight() const {
  const TDediraUsekList& useky = Document->GetUseky();
  double highest = 0;
  for (std::int32_t i = useky.GetBaseIndex(); i <= useky.GetLastIndex(); ++i) highest = std::max(highest, useky.GetUsek(i)->H);
  return useky.Pocatek.Y + 2 * highest;
}

// Collects the largest and smallest absolute value for each category, for SymbolLength to scale
// by. Forces of 10 and -40 give 40 and 10. Uniform and trapezoidal loads share a category, so
// their symbols are comparable with each other. A category without loads keeps the extreme start
// values and must not be used for scaling.
void TLayer_DediraZatStav::ScanMagnitudes() {
  Largest.fill(-1e38);
  Smallest.fill(1e38);
  if (!Document || !Document->GetZatStavy().Aktualni) return;
  const TDediraZatStav& zs = *Document->GetZatStavy().Aktualni;
  for (std::int32_t i = zs.GetZatizeni().GetBaseIndex(); i <= zs.GetZatizeni().GetLastIndex(); ++i) {
    const TDediraPritizeni& p = *zs.GetPritizeni(i);
    const std::size_t c = Category(p.Druh);
    for (const double v : {p.Hodnota1, p.Hodnota2}) {
      Largest[c] = std::max(Largest[c], std::fabs(v));
      Smallest[c] = std::min(Smallest[c], std::fabs(v));
      // Hodnota2 has a meaning for trapezoidal loads alone; for the other kinds it must not
      // influence the scale, so the loop stops after Hodnota1.
      if (p.Druh != TDediraPritizeni::kLichobeznik) break;
    }
  }
}

// Valid only after ScanMagnitudes has run on the current loads, because Largest and Smallest are
// read as that scan left them.
double TLayer_DediraZatStav::SymbolLength(const TDediraPritizeni& P, double V) const {
  const std::size_t c = Category(P.Druh);
  return LoadSymbolLengthOf(P.Druh, V, Largest[c], Smallest[c]);
}

// Draws one load together with the dotted base line beneath it. Pen, brush and text colours are
// set even when loads are switched off, and the symbol is skipped after that.
void TLayer_DediraZatStav::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TDediraPritizeni* p = Load(Item);
  if (!p || !World) return;
  const double s = Orientation(*World);
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{kItemWidth, unMM} : TUnitsValue{0, unWorld};
  World->SetPenWidth(thin);
  const TDediraUsekList& useky = Document->GetUseky();
  // Without segments there is no beam height to stand on, so the loads are placed at zero.
  const double Y = useky.GetCount() > 0 ? LoadHeight() : 0.0;
  const double x0 = useky.StartX;
  // Either the layer is active or KreslitZadani asks for the input to be drawn; otherwise the
  // loads get the sleeping colour and no values.
  const bool own = Active() || KreslitZadani;
  const bool loads = IsDrawn(Settings->DrawLoads);
  if (loads) {
    World->SetPenStyle(psDot);
    World->SetPenColor(own ? Settings->LoadColor : ColorSleepZadavani);
    World->LineXY(dfPen, TXYPt{useky.StartX, s * Y}, TXYPt{useky.EndX, s * Y}, false);
    World->SetPenStyle(psSolid);
  }
  // Rescanned for each drawn item instead of being cached, so an edited value rescales the symbols
  // at the next draw without any notification.
  ScanMagnitudes();
  TColor colour = ColorSleepZadavani;
  if (own) {
    // Focus, selection and deletion marks are editing states, so they are left out of the picture
    // while KreslitZadani is set.
    const bool states = !KreslitZadani;
    World->SetPenWidth(TUnitsValue{states && (p->Marks & kDediraMarkFocus) ? kHotWidth : kItemWidth, unMM});
    colour = Settings->LoadColor;
    if (states && (p->Marks & kDediraMarkSelect))
      colour = kSelectedColour;
    else if (states && (p->Marks & kDediraMarkToDelete))
      colour = kMarkedColour;
  }
  World->SetPenColor(colour);
  World->SetBrushColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  if (!loads) return;
  const bool values = IsDrawn(Settings->DrawLoadValues) && own;
  // An empty string leaves the symbol without its value, so the drawing calls below need no
  // separate case for hidden values.
  auto text = [&](double V) { return values ? Fixed(V) : std::string(); };
  const double m = HeightExaggeration();
  const TUnitsValue head{kLoadSymbolHeadSize, unMM};
  const double L1 = SymbolLength(*p, p->Hodnota1);
  switch (p->Druh) {
    case TDediraPritizeni::kSila: {
      TArrowPoints points;
      // SymbolLength is unsigned for forces, so the sign is put back here: a positive value passes
      // +L1, a negative one -L1, and the symbol reverses.
      DrawForce(*World, 0, TXYPt{x0 + p->X, s * Y}, TUnitsValue{p->Hodnota1 > 0 ? L1 : -L1, unMM}, head, 270, 20, 1,
                text(p->Hodnota1), true, points);
      break;
    }
    case TDediraPritizeni::kMoment:
      // The sign changes both the length and the angle, so moments of opposite sense lean to
      // opposite sides.
      DrawMoment(*World, TXYPt{x0 + p->X, s * Y}, TUnitsValue{p->Hodnota1 > 0 ? L1 : -L1, unMM}, head,
                 p->Hodnota1 > 0 ? -45 : 45, 20, text(p->Hodnota1), true);
      break;
    case TDediraPritizeni::kSpojite: {
      // A uniform load has one value, so the same signed length q serves both ends and the value
      // is written once.
      const TUnitsValue q{p->Hodnota1 > 0 ? L1 : -L1, unMM};
      DrawLineLoadCore(*World, 0, 5, TXYPt{x0 + p->X, s * Y * m}, TXYPt{x0 + p->X + p->Delka, s * Y * m}, q, q,
                       TUnitsValue{3.0, unMM}, head, TUnitsValue{0, unMM}, 270, 20, true, 1, "", text(p->Hodnota1),
                       true);
      break;
    }
    case TDediraPritizeni::kLichobeznik: {
      const double L2 = SymbolLength(*p, p->Hodnota2);
      // SymbolLength already carries the sign for this kind, so the lengths go to the drawing call
      // unchanged. When both ends are within the zero tolerance there is no shape to draw.
      if (std::fabs(L1) <= LoadSymbolSettings().ZeroTolerance && std::fabs(L2) <= LoadSymbolSettings().ZeroTolerance)
        break;
      DrawLineLoadCore(*World, 0, 5, TXYPt{x0 + p->X, s * Y * m}, TXYPt{x0 + p->X + p->Delka, s * Y * m},
                       TUnitsValue{L1, unMM}, TUnitsValue{L2, unMM}, TUnitsValue{3.0, unMM}, head,
                       TUnitsValue{0, unMM}, 270, 20, true, 1, text(p->Hodnota1), text(p->Hodnota2), true);
      break;
    }
    default:
      RaiseInternalError(kUnit, 20);
  }
}

// Tests the point against a quadrilateral standing on the load's base and as tall as its symbol,
// then lets the base class decide if that misses. It must use the same height, orientation and
// scaling as ItemDraw, or loads would be picked where they are not seen.
bool TLayer_DediraZatStav::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TDediraPritizeni* p = Load(Item);
  if (p && World && Document->GetUseky().GetCount() > 0) {
    // SymbolLength needs current magnitudes, and a hit test may come before any drawing.
    ScanMagnitudes();
    const double s = Orientation(*World);
    double L = std::fabs(SymbolLength(*p, p->Hodnota1));
    // The taller end gives the height of the whole area, so a trapezoid is picked within a
    // rectangle rather than along its slope.
    if (p->Druh == TDediraPritizeni::kLichobeznik) L = std::max(L, std::fabs(SymbolLength(*p, p->Hodnota2)));
    const double x = Document->GetUseky().StartX + p->X;
    // The distributed loads are drawn at the exaggerated height, so they are picked there too.
    const double y = s * LoadHeight() * (Distributed(p->Druh) ? HeightExaggeration() : 1.0);
    // Point loads have no length, so they get 0.15 m on either side of their x.
    const double left = Distributed(p->Druh) ? x : x - kPointPickWidth / 2;
    const double right = Distributed(p->Druh) ? x + p->Delka : x + kPointPickWidth / 2;
    // Upwards on paper; in a world whose y points down that is the mirror image.
    double dy = s * World->MMToWorld(L);
    // One negative end is enough to move the whole area of a trapezoid to the other side of the
    // base line.
    if (p->Druh == TDediraPritizeni::kLichobeznik && (p->Hodnota1 < 0 || p->Hodnota2 < 0)) dy = -dy;
    // A moment's area is sheared sideways by as much as it is high, which makes it lean at 45
    // degrees.
    const double dx = p->Druh == TDediraPritizeni::kMoment ? World->MMToWorld(L) : 0.0;
    const std::array<TXYPt, 4> quad{TXYPt{left, y}, TXYPt{right, y}, TXYPt{right + dx, y + dy},
                                    TXYPt{left + dx, y + dy}};
    if (InQuad(quad, Pt)) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_DediraZatStav::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                          TShiftState Shift, TXYPt Pt) {
  // The grid follows the canvas: focusing the row also moves the focus mark to the clicked load.
  // Returning true reports the click as handled.
  if (Frame) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return true;
}

bool TLayer_DediraZatStav::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                             TXYPt) {
  if (!Frame || Button != Qt::LeftButton) return false;
  // BB_EditovatClick edits whatever row has the focus, so the clicked load must be focused first.
  // That method also refuses cases that may not be edited.
  Frame->FocusRow(Item);
  Frame->BB_EditovatClick();
  return true;
}

void TLayer_DediraZatStav::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  // The hand cursor signals that a load can be clicked, which applies only while this layer is the
  // active one.
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_DediraZatStav::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_NastaveniDediraZatStavy ------------------------------------------------------------

TSubForm_NastaveniDediraZatStavy::TSubForm_NastaveniDediraZatStavy(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDediraZatStavy"));
  GB_KresleniZatizeni = new QGroupBox(Q("Kreslení zatížení"), this);
  GB_KresleniZatizeni->setGeometry(4, 4, 300, 110);
  auto* grid = new QGridLayout(GB_KresleniZatizeni);
  // The three rows share one callback, so a change of any box stores all of them through
  // StoreControls.
  dedira::AddDrawRows(GB_KresleniZatizeni, grid, 0,
                      {{"Zatížení :", &CB_Zatizeni, "CB_Zatizeni", &BB_BarvaZatizeni, "BB_BarvaZatizeni"},
                       {"Hodnoty zatížení :", &CB_Hodnoty, "CB_Hodnoty", &BB_BarvaHodnoty, "BB_BarvaHodnoty"},
                       {"Kóty zatížení :", &CB_Koty, "CB_Koty", &BB_BarvaKoty, "BB_BarvaKoty"}},
                      [this] { StoreControls(); });
  // The values are written in the load colour: their row has no colour of its own.
  BB_BarvaHodnoty->hide();
  // The controls are reloaded only when the colour edit reports a change, to repaint the glyph on
  // the button.
  connect(BB_BarvaZatizeni, &QPushButton::clicked, this, [this] {
    if (Layer && dedira::EditLayerColour(this, Layer->Settings->LoadColor, Layer, Document)) LoadControls();
  });
  connect(BB_BarvaKoty, &QPushButton::clicked, this, [this] {
    if (Layer && dedira::EditLayerColour(this, Layer->Settings->LoadDimensionColor, Layer, Document)) LoadControls();
  });
}

void TSubForm_NastaveniDediraZatStavy::Setup(TLayer_DediraZatStav* ALayer, TQLBase* ADocument) {
  // The layer must be set before LoadControls, which does nothing without one.
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Copies the layer's settings to the controls. Updating is held meanwhile, because setChecked can
// trigger StoreControls, which would otherwise write half-loaded controls back to the settings.
void TSubForm_NastaveniDediraZatStavy::LoadControls() {
  if (!Layer) return;
  const TNastaveniDediraZatStav& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  const bool loads = s.DrawLoads.Always;
  CB_Zatizeni->setChecked(loads);
  // Values depend on the loads being drawn, so their box shows unticked and is disabled while
  // loads are off.
  CB_Hodnoty->setChecked(loads && s.DrawLoadValues.Always);
  CB_Koty->setChecked(loads && s.DrawLoadDimensions.Always);
  CB_Hodnoty->setEnabled(loads);
  BB_BarvaZatizeni->setEnabled(loads);
  // The loads have no dimensions: their row stays disabled.
  CB_Koty->setEnabled(false);
  BB_BarvaKoty->setEnabled(false);
  SetColorButtonGlyph(BB_BarvaZatizeni, s.LoadColor);
  SetColorButtonGlyph(BB_BarvaKoty, s.LoadDimensionColor);
}

// Writes the boxes to the layer's settings and marks the document as modified. Switching the loads
// off also clears the flag for their values, so switching them on again brings back the symbols
// without values.
void TSubForm_NastaveniDediraZatStavy::StoreControls() {
  if (Updating || !Layer) return;
  TNastaveniDediraZatStav& s = *Layer->Settings;
  // The symbols are invalidated where they stand before they may stop being drawn.
  Layer->Invalidate();
  const bool loads = CB_Zatizeni->isChecked();
  // Each box edits only the low byte of its word.
  s.DrawLoads.Always = loads;
  s.DrawLoadValues.Always = loads && CB_Hodnoty->isChecked();
  s.DrawLoadDimensions.Always = loads && CB_Koty->isChecked();
  if (Document) Document->SetModified(true);
  // Reloading brings the dependent boxes and their enabled state into line with what was just
  // stored.
  LoadControls();
  Layer->Refresh();
}

void TSubForm_NastaveniDediraZatStavy::paintEvent(QPaintEvent* Event) {
  // Settings can change without this panel being told, so the controls are brought up to date
  // whenever it is painted.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDediraZatStavy::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Keeps a margin of 4 pixels on both sides: a panel 308 wide gives a box of 300. The lower bound
  // avoids a negative width on a very narrow panel.
  GB_KresleniZatizeni->resize(std::max(0, width() - 8), GB_KresleniZatizeni->height());
}

// --- TSubForm_DediraZatStavy ---------------------------------------------------------------------

TSubForm_DediraZatStavy::TSubForm_DediraZatStavy(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_DediraZatStavy"));
  setWindowTitle(Q("Zatěžovací stavy"));
  setMinimumSize(650, 190);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  // The load-case bar.
  auto* bar = new QFrame(this);
  bar->setObjectName(QStringLiteral("PN_ZatStav"));
  bar->setFrameShape(QFrame::Panel);
  bar->setFrameShadow(QFrame::Raised);
  auto* row = new QHBoxLayout(bar);
  auto* title = new QLabel(Q("Zat stav:"), bar);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  row->addWidget(title);
  BB_ZatStav_Add = new QPushButton(Q("&Přidat"), bar);
  BB_ZatStav_Add->setObjectName(QStringLiteral("BB_ZatStav_Add"));
  BB_ZatStav_Del = new QPushButton(Q("&Odstranit"), bar);
  BB_ZatStav_Del->setObjectName(QStringLiteral("BB_ZatStav_Del"));
  row->addWidget(BB_ZatStav_Add);
  row->addWidget(BB_ZatStav_Del);
  TC_ZatStavy = new QTabBar(bar);
  TC_ZatStavy->setObjectName(QStringLiteral("TC_ZatStavy"));
  TC_ZatStavy->setShape(QTabBar::RoundedNorth);
  TC_ZatStavy->setExpanding(false);
  row->addWidget(TC_ZatStavy);
  LA_TypZS = new QLabel(Q("Typ ZS:"), bar);
  row->addWidget(LA_TypZS);
  CX_TypZS = new QComboBox(bar);
  CX_TypZS->setObjectName(QStringLiteral("CX_TypZS"));
  CX_TypZS->addItems({Q("Silový"), Q("Vlastní tíha")});
  row->addWidget(CX_TypZS);
  LA_KoefZS = new QLabel(Q("Koef. ZS :"), bar);
  row->addWidget(LA_KoefZS);
  FE_KoefZatStav = new TFloatEdit(bar);
  FE_KoefZatStav->setObjectName(QStringLiteral("FE_KoefZatStav"));
  QuantityEntry(FE_KoefZatStav, ql_unit::kRatio2, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TDediraZatStav::kSoucinitelRange)});
  FE_KoefZatStav->setFixedWidth(60);
  row->addWidget(FE_KoefZatStav);
  LA_KoefJednotka = new QLabel(QStringLiteral("[-]"), bar);
  row->addWidget(LA_KoefJednotka);
  LA_NazevZS = new QLabel(Q("Název ZS:"), bar);
  row->addWidget(LA_NazevZS);
  TE_NazevZS = new TTextEdit(bar);
  TE_NazevZS->setObjectName(QStringLiteral("TE_NazevZS"));
  TE_NazevZS->AttrRange()->SetAllowEmpty(false);
  // The name stretches to the bar's right edge.
  row->addWidget(TE_NazevZS, 1);
  row->addSpacing(8);
  layout->addWidget(bar);

  // The loads of the current load case.
  auto* body = new QHBoxLayout;
  CG_Pritizeni = new TCellGrid(this);
  CG_Pritizeni->setObjectName(QStringLiteral("CG_Pritizeni"));
  dedira::SetupListGrid(CG_Pritizeni, 2);
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  // The order of the columns is the contract with OnDataRead, which picks the text by column
  // number. Moving an entry here means renumbering the cases there.
  const struct {
    const char* caption;
    QString unit;
    int width;
  } columns[] = {{"Typ", QString(), 95},       {"Název zatížení", QString(), 120}, {"x", length, 50},
                 {"Délka", length, 50},        {"Vel. 1", QString(), 70},         {"Vel. 2", QString(), 70}};
  for (const auto& c : columns) {
    auto* cell = new TTextEditCell(this);
    TColumn* column = CG_Pritizeni->Columns().Add();
    column->SetCell(cell);
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(Q(c.caption));
    column->Header().Row1()->SetCaption(c.unit);
  }
  // The grid holds no load data of its own; it asks for each cell's text here. Rows outside the
  // list leave the cell as it is, which covers the moments when the grid and the list differ in
  // length.
  CG_Pritizeni->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TDediraZatStav* zs = Current();
    if (!zs || Row < 0 || Row >= zs->GetZatizeni().GetCount()) return;
    const TDediraPritizeni& p = *zs->GetPritizeni(zs->GetZatizeni().GetBaseIndex() + Row);
    std::string text;
    switch (Column) {
      case 0: text = LoadKindText(p.Druh); break;
      case 1: text = p.Name; break;
      case 2: text = Fixed(p.X); break;
      // Length, and likewise the second value below, stay blank for kinds that do not use them, so
      // a stored but meaningless number is not shown.
      case 3: text = Distributed(p.Druh) ? Fixed(p.Delka) : ""; break;
      case 4: text = Fixed(p.Hodnota1); break;
      case 5: text = p.Druh == TDediraPritizeni::kLichobeznik ? Fixed(p.Hodnota2) : ""; break;
      default: RaiseInternalError(kUnit, 2);
    }
    static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(text));
  };
  // Focus set by code while the panel is being filled must not move the mark; Refresh does that
  // itself once it has finished.
  CG_Pritizeni->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!Updating) SetHotLoad(Row);
  };
  CG_Pritizeni->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TDediraZatStav* zs = Current();
    if (Updating || !zs || Row < 0 || Row >= zs->GetZatizeni().GetCount()) return;
    TDediraPritizeni& p = *zs->GetPritizeni(zs->GetZatizeni().GetBaseIndex() + Row);
    // Only the selection bit changes, so focus and deletion marks in the same byte survive.
    p.Marks = static_cast<std::uint8_t>(Selected ? p.Marks | kDediraMarkSelect : p.Marks & ~kDediraMarkSelect);
    RedrawLoad(Row);
  };
  CG_Pritizeni->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  body->addWidget(CG_Pritizeni, 1);
  auto* buttons = new QVBoxLayout;
  dedira::AddButtonColumn(this, buttons,
                          {{&BB_Pridat, "BB_Pridat", "&Přidat"}, {&BB_Vsunout, "BB_Vsunout", "&Vsunout"},
                           {&BB_Editovat, "BB_Editovat", "&Editovat"}, {&BB_Odstranit, "BB_Odstranit", "O&dstranit"}});
  body->addLayout(buttons);
  layout->addLayout(body, 1);
  TB_Pritizeni = new QToolBar(this);
  TB_Pritizeni->setObjectName(QStringLiteral("TB_Pritizeni"));
  // The toolbar actions call the same methods as the buttons, so both ways of editing behave
  // alike. The bar starts hidden.
  TB_Pridat = TB_Pritizeni->addAction(Q("Přidat"), this, [this] { BB_PridatClick(); });
  TB_Vsunout = TB_Pritizeni->addAction(Q("Vsunout"), this, [this] { BB_VsunoutClick(); });
  TB_Editovat = TB_Pritizeni->addAction(Q("Editovat"), this, [this] { BB_EditovatClick(); });
  TB_Odstranit = TB_Pritizeni->addAction(Q("Odstranit"), this, [this] { BB_OdstranitClick(); });
  TB_Pritizeni->hide();

  connect(BB_ZatStav_Add, &QPushButton::clicked, this, [this] { BB_ZatStav_AddClick(); });
  connect(BB_ZatStav_Del, &QPushButton::clicked, this, [this] { BB_ZatStav_DelClick(); });
  // QTabBar emits currentChanged for changes made by code as well, so the handler depends on
  // Updating to ignore those.
  connect(TC_ZatStavy, &QTabBar::currentChanged, this, [this](int Index) { TC_ZatStavyChange(Index); });
  // QComboBox emits activated for the user's choice only, so setting the index in SelectLoadCase
  // does not convert the load case.
  connect(CX_TypZS, qOverload<int>(&QComboBox::activated), this, [this](int Index) { CX_TypZSChange(Index); });
  TE_NazevZS->OnChangedValue = [this](TCustomTextEdit*) { TE_NazevZSChangedValue(); };
  // The factor shares the name's handler, because StoreLoadCase saves both together.
  FE_KoefZatStav->OnChangedValue = [this](TCustomTextEdit*) { TE_NazevZSChangedValue(); };
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  UpdateButtons();
}

TDediraZatStav* TSubForm_DediraZatStavy::Current() const {
  return Document ? Document->GetZatStavy().Aktualni : nullptr;
}

// Zero-based position of the current case, or -1 without one. The same number addresses the tab,
// the load case and its entry in the entry list, so these must stay in the same order.
std::int32_t TSubForm_DediraZatStavy::CurrentPosition() const {
  TDediraZatStav* zs = Current();
  if (!zs) return -1;
  const TDediraZatStavList& list = Document->GetZatStavy();
  return list.IndexOf(zs) - list.GetBaseIndex();
}

void TSubForm_DediraZatStavy::SetDocument(TQLBase* Value) {
  const velt::ScopedFlag updatingGuard(Updating);
  // A document of another type becomes null here, and Refresh then shows the empty, disabled
  // state.
  Document = dynamic_cast<TDediraBase*>(Value);
  Refresh();
}

void TSubForm_DediraZatStavy::RefreshHidden() {
  const velt::ScopedFlag updatingGuard(Updating);
  Refresh();
}

// Rebuilds the panel from the document. Tabs come first, then the current case with its row count,
// and then focus and selection, which need the rows to exist. The marks in the document are the
// source; the grid is only set to match them.
void TSubForm_DediraZatStavy::Refresh() {
  velt::ScopedFlag updatingGuard(Updating);
  const bool any = Document && Document->GetZatStavy().GetCount() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{BB_ZatStav_Del, LA_TypZS, CX_TypZS, LA_KoefZS, FE_KoefZatStav,
                                                    LA_KoefJednotka, LA_NazevZS, TE_NazevZS, BB_Pridat, BB_Vsunout,
                                                    BB_Editovat, BB_Odstranit})
    w->setEnabled(any);
  if (any) {
    TDediraZatStavList& list = Document->GetZatStavy();
    FillTabs();
    // With cases present one must be current, so the first is taken when none has been chosen.
    if (!list.Aktualni) list.Aktualni = list.GetZatStav(list.GetBaseIndex());
    SelectLoadCase(CurrentPosition());
    TDediraZatStav& zs = *list.Aktualni;
    for (std::int32_t r = 0; r < zs.GetZatizeni().GetCount(); ++r) {
      const TDediraPritizeni& p = *zs.GetPritizeni(zs.GetZatizeni().GetBaseIndex() + r);
      // Updating is still raised, so the grid's focus and selection handlers return at once.
      // Otherwise restoring one row could alter the marks this loop is still reading.
      if (p.Marks & kDediraMarkFocus) CG_Pritizeni->Cells()->SetFocusedRow(r);
      CG_Pritizeni->Rows().SetLSelected(r, (p.Marks & kDediraMarkSelect) != 0);
    }
    CG_Pritizeni->Cells()->RefreshAll();
    updatingGuard.Release();
    // Brings the focus mark into line with the row the grid really ended up on.
    SetHotLoad(FocusedRow());
  } else {
    while (TC_ZatStavy->count() > 0) TC_ZatStavy->removeTab(0);
    TE_NazevZS->clear();
    // Clearing the current case makes the layer report no items.
    if (Document) Document->GetZatStavy().Aktualni = nullptr;
    CG_Pritizeni->Rows().SetCount(0);
    updatingGuard.Release();
  }
  UpdateButtons();
}

void TSubForm_DediraZatStavy::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  Refresh();
}

void TSubForm_DediraZatStavy::UpdateButtons() {
  TDediraZatStav* zs = Current();
  // The loads of a self-weight case are computed by the document, so the editing buttons are
  // disabled and the rules for ordinary cases are skipped.
  if (zs && zs->Druh == TDediraZatStav::kVlastniTiha) {
    for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(false);
    TB_Editovat->setEnabled(false);
    TB_Odstranit->setEnabled(false);
    return;
  }
  const bool cases = Document && Document->GetZatStavy().GetCount() > 0;
  const bool rows = CG_Pritizeni->Rows().Count() > 0;
  // Adding needs just a load case to add to, while inserting, editing and deleting also need an
  // existing row.
  BB_Pridat->setEnabled(cases);
  TB_Pridat->setEnabled(cases);
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
  for (QAction* a : {TB_Vsunout, TB_Editovat, TB_Odstranit}) a->setEnabled(rows);
}

// Removing and adding tabs changes the current tab and emits its signal; the guard keeps that from
// switching the load case. Captions count from one: [1], [2] and so on.
void TSubForm_DediraZatStavy::FillTabs() {
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_ZatStavy->count() > 0) TC_ZatStavy->removeTab(0);
  if (Document)
    for (std::int32_t i = 0; i < Document->GetZatStavy().GetCount(); ++i)
      TC_ZatStavy->addTab("[" + QString::number(i + 1) + "]");
}

// Makes the case at a zero-based position current and shows its name, factor, type and loads. A
// position out of range clears the tab selection and leaves the document's current case alone.
void TSubForm_DediraZatStavy::SelectLoadCase(std::int32_t Index) {
  const velt::ScopedFlag updatingGuard(Updating);
  if (TC_ZatStavy->count() > 0 && Document && Index >= 0 && Index < Document->GetZatStavy().GetCount()) {
    TDediraZatStavList& list = Document->GetZatStavy();
    TDediraZatStav& zs = *list.GetZatStav(list.GetBaseIndex() + Index);
    list.Aktualni = &zs;
    TC_ZatStavy->setCurrentIndex(Index);
    TE_NazevZS->setText(QString::fromStdString(zs.Name));
    FE_KoefZatStav->SetValue(zs.Soucinitel);
    switch (zs.Druh) {
      case TDediraZatStav::kSilovy: CX_TypZS->setCurrentIndex(0); break;
      case TDediraZatStav::kVlastniTiha: CX_TypZS->setCurrentIndex(1); break;
      default: RaiseInternalError(kUnit, 3);
    }
    // The row count must match the new case before the cells are read again.
    CG_Pritizeni->Rows().SetCount(zs.GetZatizeni().GetCount());
    CG_Pritizeni->Cells()->RefreshAll();
  } else {
    TC_ZatStavy->setCurrentIndex(-1);
  }
}

// Turns the current case into the self-weight case, of which the document may have one. The case's
// own loads are discarded and replaced by those UpdateSelfWeight produces.
void TSubForm_DediraZatStavy::MakeSelfWeightCase() {
  TDediraZatStav* zs = Current();
  if (!zs) return;
  const velt::ScopedFlag updatingGuard(Updating);
  // The current case is left out of the search, since CX_TypZSChange may already have stored the
  // new type in it.
  const TDediraZatStavList& list = Document->GetZatStavy();
  bool other = false;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    other = other || (list.GetZatStav(i) != zs && list.GetZatStav(i)->Druh == TDediraZatStav::kVlastniTiha);
  if (other) {
    AppMessageDlg("Zatěžovací stav s vlastní tíhou již existuje!\rOpravte zadání!", mkError, mbOK, 0, -1);
    // Undoes the type when another self-weight case exists; the caller then reselects the case so
    // that the combo box shows the force type again.
    MakeForceCase();
  } else {
    zs->Druh = TDediraZatStav::kVlastniTiha;
    // The default factor for self-weight replaces whatever was entered before.
    zs->Soucinitel = 1.1;
    zs->GetZatizeni().Clear();
    const std::int32_t position = CurrentPosition();
    TFZatStavList& entries = Document->GetZatStavEntries();
    // The entry list holds its own record of the case, which must be copied after each change or
    // the two would disagree.
    Document->CopyLoadCaseEntry(*zs, *entries.GetZatStav(entries.GetBaseIndex() + position));
    // The grid is emptied while the loads are rebuilt, and its count is then taken from the list,
    // as the number of new loads is not known beforehand.
    CG_Pritizeni->Rows().SetCount(0);
    Document->UpdateSelfWeight();
    CG_Pritizeni->Rows().SetCount(zs->GetZatizeni().GetCount());
    CG_Pritizeni->Cells()->SetFocusedRow(0);
    Document->LoadsChanged();
  }
}

// Changes the type and updates the matching entry. The loads are not cleared here, unlike in the
// change to self-weight.
void TSubForm_DediraZatStavy::MakeForceCase() {
  TDediraZatStav* zs = Current();
  if (!zs) return;
  zs->Druh = TDediraZatStav::kSilovy;
  const std::int32_t position = CurrentPosition();
  TFZatStavList& entries = Document->GetZatStavEntries();
  Document->CopyLoadCaseEntry(*zs, *entries.GetZatStav(entries.GetBaseIndex() + position));
  Document->LoadsChanged();
}

// Moves name, factor and type from the controls to the current case and its entry. Returns false,
// with nothing written, when there is no case, a control is invalid or the name is taken.
bool TSubForm_DediraZatStavy::StoreLoadCase(bool CheckName) {
  TDediraZatStav* zs = Current();
  if (!zs || !CheckControlsValid(this)) return false;
  const std::string name = TE_NazevZS->text().toStdString();
  const std::int32_t position = CurrentPosition();
  TFZatStavList& entries = Document->GetZatStavEntries();
  // The case's own position is passed along so that keeping its name unchanged does not count as a
  // duplicate.
  if (CheckName && !entries.IsNameFree(name, entries.GetBaseIndex() + position)) {
    AppMessageDlg("Zadaný název zat. stavu již existuje!", mkError, mbOK, 0, -1);
    TE_NazevZS->setFocus();
    return false;
  }
  zs->Name = name;
  zs->Soucinitel = FE_KoefZatStav->Value();
  zs->Druh = CX_TypZS->currentIndex() == 1 ? TDediraZatStav::kVlastniTiha : TDediraZatStav::kSilovy;
  Document->CopyLoadCaseEntry(*zs, *entries.GetZatStav(entries.GetBaseIndex() + position));
  return true;
}

// Moves the focus mark to the given row through SetHotRow, which gets access to the marks and a
// way to redraw single loads. ItemDraw shows the marked load with the wide pen.
void TSubForm_DediraZatStavy::SetHotLoad(std::int32_t Row) {
  TDediraZatStav* zs = Current();
  if (!zs) return;
  TWRCollection& loads = zs->GetZatizeni();
  dedira::SetHotRow(
      loads.GetCount(), Row,
      [&](std::int32_t r) -> std::uint8_t& { return zs->GetPritizeni(loads.GetBaseIndex() + r)->Marks; },
      [this](std::int32_t r) { RedrawLoad(r); });
}

std::int32_t TSubForm_DediraZatStavy::FocusedRow() const { return CG_Pritizeni->Cells()->FocusedRow(); }

// Used by the layer when a symbol is clicked. The mark is set explicitly, so it does not depend on
// the grid reporting the focus change.
void TSubForm_DediraZatStavy::FocusRow(std::int32_t Row) {
  CG_Pritizeni->Cells()->SetFocusedRow(Row);
  SetHotLoad(Row);
  UpdateButtons();
}

void TSubForm_DediraZatStavy::RedrawLoad(std::int32_t Row) {
  if (!Layer) return;
  // The grid row serves directly as the layer's item number, because both count the same list from
  // zero.
  Layer->InvalidateItem(Row);
  Layer->RefreshItem(Row);
}

void TSubForm_DediraZatStavy::RedrawCanvas() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

// --- Load cases ----------------------------------------------------------------------------------------

void TSubForm_DediraZatStavy::BB_ZatStav_AddClick() {
  if (!Document) return;
  // Must come before the current case changes: the layer finds its loads through Aktualni, so the
  // old symbols could not be located afterwards.
  if (Layer) Layer->Invalidate();
  const std::int32_t position = Document->AddLoadCase(std::make_unique<TDediraZatStav>());
  TDediraZatStavList& list = Document->GetZatStavy();
  // The new case stands at the end of the list, and it must be current before MakeSelfWeightCase,
  // which works on the current case.
  list.Aktualni = list.GetZatStav(list.GetLastIndex());
  // The first case of a document starts as self-weight; later ones keep the type they were created
  // with.
  if (position == 0) MakeSelfWeightCase();
  Refresh();
  SelectLoadCase(position);
  UpdateButtons();
  Document->LoadsChanged();
  RedrawCanvas();
}

void TSubForm_DediraZatStavy::BB_ZatStav_DelClick() {
  TDediraZatStav* zs = Current();
  if (!zs) return;
  if (AppMessageDlg("Opravdu odstranit zat. stav: " + zs->Name, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
  if (Layer) Layer->Invalidate();
  // The position is taken before the deletion, as the case can no longer be looked up afterwards.
  const std::int32_t position = CurrentPosition();
  Document->DeleteLoadCase(position);
  TDediraZatStavList& list = Document->GetZatStavy();
  FillTabs();
  const std::int32_t count = list.GetCount();
  // Aktualni must not keep pointing at the deleted case. The one that moved into its place becomes
  // current, or the last one: deleting position 2 of three leaves two, and min(2, 1) selects
  // position 1. Deleting the only case leaves null.
  list.Aktualni = count > 0 ? list.GetZatStav(list.GetBaseIndex() + std::min(position, count - 1)) : nullptr;
  Refresh();
  Document->LoadsChanged();
  RedrawCanvas();
}

void TSubForm_DediraZatStavy::TC_ZatStavyChange(int Index) {
  // An index of -1 means that no tab is left, so there is no case to switch to.
  if (Updating || Index < 0) return;
  if (Layer) Layer->Invalidate();
  SelectLoadCase(Index);
  Refresh();
  RedrawCanvas();
}

void TSubForm_DediraZatStavy::TE_NazevZSChangedValue() {
  if (Updating) return;
  // Dependants are told only when the values were really stored, not after a rejected name or an
  // invalid entry.
  if (StoreLoadCase(true)) Document->LoadsChanged();
}

void TSubForm_DediraZatStavy::CX_TypZSChange(int Index) {
  if (Updating || !Current()) return;
  if (Layer) Layer->Invalidate();
  // Saves a pending name and factor before the conversion. The name is not checked for duplicates
  // here, so no message about it interrupts the change of type.
  StoreLoadCase(false);
  if (Index == 1)
    MakeSelfWeightCase();
  else
    MakeForceCase();
  // Shows the outcome rather than the request: the factor of 1.1 after a change to self-weight, or
  // the force type again if that change was refused.
  SelectLoadCase(CurrentPosition());
  UpdateButtons();
  Document->LoadsChanged();
  RedrawCanvas();
}

// --- Loads ---------------------------------------------------------------------------------------------

bool TSubForm_DediraZatStavy::OpenLoadDialog(std::int32_t Mode, std::int32_t Index) {
  // Opens the load dialog in mode 1 to add, 2 to edit or 3 to insert, as the callers here use it.
  // Returns true when it was accepted, and false without opening it if there is no current case or
  // the row to edit does not exist.
  TDediraZatStav* zs = Current();
  if (!zs) return false;
  const TWRCollection& loads = zs->GetZatizeni();
  IO_Pritizeni_Rec record;
  // Outside editing, the focused load serves as a template for the new one; without a focused load
  // the dialog starts from a default load.
  const std::int32_t focused = FocusedRow();
  if (Mode == 2) {
    if (Index < 0 || Index >= loads.GetCount()) return false;
    record = PritizeniRecord(*zs->GetPritizeni(loads.GetBaseIndex() + Index));
  } else if (focused >= 0 && focused < loads.GetCount()) {
    record = PritizeniRecord(*zs->GetPritizeni(loads.GetBaseIndex() + focused));
  } else {
    record = PritizeniRecord(TDediraPritizeni());
  }
  TDedira_Dlg_1_Pritizeni dialog(this);
  dialog.Setup(Mode, record, Index);
  // The two points are the grid's lower left and upper left corners in screen coordinates, given
  // as places to put the dialog by.
  PlaceFormAtPoint(&dialog, CG_Pritizeni->mapToGlobal(QPoint(0, CG_Pritizeni->height())),
                   CG_Pritizeni->mapToGlobal(QPoint(0, 0)));
  return dialog.exec() == QDialog::Accepted;
}

void TSubForm_DediraZatStavy::BB_PridatClick() {
  OpenLoadDialog(1, 0);
  UpdateButtons();
}

void TSubForm_DediraZatStavy::BB_VsunoutClick() {
  // FocusedRow may be negative without a focus, and the insertion then goes to row 0.
  OpenLoadDialog(3, std::max(0, FocusedRow()));
  UpdateButtons();
}

void TSubForm_DediraZatStavy::BB_EditovatClick() {
  TDediraZatStav* zs = Current();
  // A double click in the grid or on the canvas gets here without passing the button, so the
  // conditions that disable it are tested again.
  if (!zs || zs->Druh == TDediraZatStav::kVlastniTiha || CG_Pritizeni->Rows().Count() == 0) return;
  const std::int32_t row = FocusedRow();
  if (row < 0 || row >= zs->GetZatizeni().GetCount()) return;
  OpenLoadDialog(2, row);
  UpdateButtons();
}

void TSubForm_DediraZatStavy::BB_OdstranitClick() {
  TDediraZatStav* zs = Current();
  if (!zs) return;
  TWRCollection& loads = zs->GetZatizeni();
  // DeleteRows works on any list through the callbacks filled in here, which translate its
  // zero-based rows to the collection's base index. They refer to local variables, so the
  // structure must not outlive this method.
  dedira::TRowDeletion d;
  d.Grid = CG_Pritizeni;
  d.Count = loads.GetCount();
  d.Marks = [&](std::int32_t r) -> std::uint8_t& { return zs->GetPritizeni(loads.GetBaseIndex() + r)->Marks; };
  d.Redraw = [this](std::int32_t r) { RedrawLoad(r); };
  d.Delete = [&](std::int32_t r) {
    loads.AtClear(loads.GetBaseIndex() + r);
    // The load leaves the list before its grid row does. The guard keeps focus and selection
    // handlers from acting on shifted row numbers while the row is being removed.
    const velt::ScopedFlag updatingGuard(Updating);
    CG_Pritizeni->Rows().Delete(r);
  };
  d.Name = [&](std::int32_t r) { return zs->GetPritizeni(loads.GetBaseIndex() + r)->Name; };
  d.PositionError = "Pozice pro zrušení přitížení v řádku není správně nastavena.\rKončím odstranění přitížení!";
  d.One = "Chcete odstranit přitížení: ";
  d.Many = "Chcete odstranit všechna vybraná přitížení (aktuální počet: %d z %d)";
  // Nothing below is needed when DeleteRows returns false.
  if (!dedira::DeleteRows(d)) return;
  Document->LoadsChanged();
  CG_Pritizeni->Cells()->RefreshAll();
  // Remaining loads have moved to other rows, so the focus mark is set again for the row that now
  // has the focus.
  SetHotLoad(FocusedRow());
  RedrawCanvas();
  UpdateButtons();
}
