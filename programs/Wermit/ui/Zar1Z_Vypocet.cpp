/*
 * Computes the design variants of the current stage and draws the chosen one as three columns: the
 * wall with its pressure, the bending moment and the shear force. The results panel shows one
 * variant per tab, stores its controls into the variant and has the stage compute it; if that
 * succeeds, the layer gets copies of the result rows and repaints from them. Changes of design
 * parameters recompute, changes of drawing options only repaint. The rows are dropped before each
 * computation and before a variant is deleted, so no curves of an earlier state stay on the
 * canvas. A settings page edits the layer's colours.
 */
#include "Zar1Z_Vypocet.h"

#include "ComUtils.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_KresbaVysledku.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Kotvy.h"
#include "QL_NumSupp.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLViewS.h"
#include "VGLWorld.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "Zar1Z_Supp.h"
#include "Zar1_Base.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace velt;

namespace {

// Names this unit in internal errors; the number passed with it tells the places apart.
constexpr char kUnit[] = "Zar1Z_Vypocet";
constexpr double kThin = 0.1;  // mm

// Static initialisation registers the layer class, with no call needed from elsewhere in this
// code.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zar1Vypocet::StaticClass());
  return true;
}();

std::string Text(int Quantity, double Value) { return tl::QuantityText(Quantity, Value); }
std::string UnitText(int Quantity) { return tl::QuantityUnit(Quantity); }

// The extremes may have either sign: a row between -35 and 20 gives 35.
double MaxMagnitude(const TQLRadaBodu& Row) { return std::max(std::fabs(Row.MinY()), std::fabs(Row.MaxY())); }

// A copy of a result row with its significant points marked.
std::unique_ptr<TQLRadaBodu> MarkedCopy(const TQLRadaBodu& Row) {
  // The result row is const and stays as computed. The layer needs a copy of its own, as
  // ExtendToToe also adds points to it.
  std::unique_ptr<TQLRadaBodu> copy = Row.CloneRow();
  copy->MarkBreakPoints();
  return copy;
}

// The shared note font with its height replaced, in millimetres of paper; callers pass the
// variant's VelikostPopisu.
TTextFont CommonFont(double Height) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{Height, unMM};
  return font;
}

}  // namespace

// --- TLayer_Zar1Vypocet --------------------------------------------------------------------------

TLayer_Zar1Vypocet::TLayer_Zar1Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZar1_Vypocet>()) {}

TLayer_Zar1Vypocet::~TLayer_Zar1Vypocet() = default;

// Item 0 is a pair of dots, 1 the wall, 2 the moment, 3 the shear force. Without a panel or a
// chosen variant the layer is empty.
std::int32_t TLayer_Zar1Vypocet::GetItemCount() { return Frame && Frame->CurrentVariant() ? 4 : 0; }

std::unique_ptr<TXYExtent> TLayer_Zar1Vypocet::GetItemExtent(TWorld* World, std::int32_t Item) {
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  // The three columns are laid out from the world's rectangle at drawing time, so they report no
  // extent of their own.
  if (Item >= 1 && Item <= 3) return nullptr;
  RaiseInternalError(kUnit, 4);
}

// Resets before the null test, so that a null variant simply clears the drawing. The copies don't
// depend on the variant afterwards, which may be recomputed or deleted.
void TLayer_Zar1Vypocet::SetRows(const TZar1Posouzeni* Variant) {
  Zatizeni.reset();
  PrubehM.reset();
  PrubehQ.reset();
  if (!Variant) return;
  Zatizeni = MarkedCopy(Variant->GetZatizeni());
  PrubehM = MarkedCopy(Variant->GetPrubehM());
  PrubehQ = MarkedCopy(Variant->GetPrubehQ());
}

// One scale for moment and shear, taken from the larger magnitude; a missing row counts as 0. The
// moment is rounded to a whole number first: with 34.6 and 34.8 the moment counts as 35 and wins,
// and 35 goes on to the scale step, is doubled and made whole.
std::int32_t TLayer_Zar1Vypocet::CommonScale() const {
  const double m = PrubehM ? std::round(MaxMagnitude(*PrubehM)) : 0.0;
  const double q = PrubehQ ? MaxMagnitude(*PrubehQ) : 0.0;
  return WholeScale(2 * RoundUpToScaleStep(std::max(m, q)));
}

void TLayer_Zar1Vypocet::ExtendToToe(TQLRadaBodu& Row) const {
  const TZar1Posouzeni* variant = Frame ? Frame->CurrentVariant() : nullptr;
  if (!variant || Row.GetCount() == 0 || !Document) return;
  const TZar1Geometrie& g = Document->GetGeometrie();
  // The toe lies at the sum of four depths: 4 + 0.5 + 2 + 0.3 = 6.8. A row ending at 6.5 gets the
  // points (6.5, 0) and (6.8, 0), so its curve closes to zero where it ended and follows the axis
  // down to the toe.
  const double toe = g.HloubkaJamy + g.HloubkaNulovehoBodu + variant->HloubkaVetknuti + variant->PridavnaHloubka;
  const double last = Row.LastX();
  // Also makes repeated draws harmless: a row that already reaches the toe gets no further points.
  if (!(last < toe)) return;
  for (const double depth : {last, toe}) {
    std::string msg;
    std::int32_t index = -1, err = 0;
    Row.InsertPoint(TXYPt{depth, 0.0}, 2, msg, index, err);
    // A second attempt in the other insertion mode, made only when the first reports error 2.
    if (err == 2) Row.InsertPoint(TXYPt{depth, 0.0}, 1, msg, index, err);
  }
  // The marks were set before these points existed, so they're worked out again.
  Row.MarkBreakPoints();
}

// Places the lines at whole text heights from the column's top: Second at one, First at two, Title
// at three. An empty Second leaves its place vacant, so titles stay level across the columns.
// axis_ gives the direction and must have been set by ItemDraw.
void TLayer_Zar1Vypocet::DrawHeading(TWorld& World, const TXYRect& Column, const std::string& Title,
                                     const std::string& First, const std::string& Second) {
  World.SetTextAngle(0);
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextAlign(TextAlign(1, 4));
  const double line = World.TextHeight("0");
  const double x = (Column.X1 + Column.X2) / 2, top = Column.Y1;
  World.SetTextFontColor(Settings->Popisy);
  if (!Second.empty()) World.TextOutXY(TXYPt{x, top + axis_ * line}, Second, true);
  World.TextOutXY(TXYPt{x, top + 2 * axis_ * line}, First, true);
  World.SetTextFontColor(Settings->Nadpis);
  World.TextOutXY(TXYPt{x, top + 3 * axis_ * line}, Title, true);
  // The centred alignment would otherwise carry over to texts drawn later.
  World.SetTextAlign(TextAlign(0, 0));
}

// Relies on ItemDraw for a document and a panel, which it uses unchecked. Order matters: the
// pressure diagram comes first because it fixes the vertical scale, by which terrain, water,
// anchors and dimensions are then placed.
void TLayer_Zar1Vypocet::DrawWall(TWorld& World, const TXYRect& Column, double Gap, std::uint32_t Style,
                                  const TColorSet& Colours) {
  const TZar1Faze* stage = Document->GetAktZar1Faze();
  const TZar1Posouzeni* variant = Frame->CurrentVariant();
  // Zatizeni is null after a failed computation, and then the whole column stays empty, heading
  // included.
  if (!stage || !variant || !Zatizeni) return;
  const TZar1Geometrie& g = Document->GetGeometrie();
  const TUnitsValue thin = World.Tag() != 0 ? TUnitsValue{kThin, unMM} : TUnitsValue{0, unWorld};
  World.SetPenWidth(thin);
  World.SetPenStyle(psSolid);
  World.SetTextHeight(TUnitsValue{static_cast<double>(variant->VelikostPopisu), unMM});
  World.SetTextFont(CommonFont(variant->VelikostPopisu));
  // The wall stands midway between the column's left edge moved in by half the gap and its end.
  const double left = Column.X1 + Gap / 2, right = Column.X1 + (Column.X2 - Column.X1);
  // For a column from 0 to 30 and a gap of 6: left = 3, right = 30, so the wall stands at c = 16.5
  // with 13.5 on either side.
  const double c = (left + right) / 2, half = (right - left) / 2, top = Column.Y1;
  double sx = 1, sy = 1;
  // Must precede the drawing, so that the diagram and its scale cover the wall down to the toe.
  ExtendToToe(*Zatizeni);
  // Values and hatching are masked out, so the variant's switches for them act on the moment and
  // shear columns only. The scale of -1 keeps the pressure out of the common scale. sx and sy come
  // back with the scales used.
  DrawProfilColumn(World, TXYRect{left, Column.Y1, right, Column.Y2}, *Zatizeni, sx, sy, UnitText(wermit::kPressure),
                   Colours, Style & ~(pfEveryPoint | pfBreakPoints | pfHatch), -1);
  // Turns a depth in metres into the column's Y; valid only after DrawProfilColumn has set sy.
  auto y = [&](double Depth) { return top + Depth * sy; };

  // Terrain behind the wall, the excavation bottom in front.
  const TTLRiruz& terrain = stage->GetRiruz();
  World.SetPenColor(Settings->Riruz);
  World.SetPenWidth(TUnitsValue{0.8, unMM});
  // S is the run of the slope for a rise of 1 and is used as a divisor, so 0 is replaced by 1.
  const double s = terrain.S != 0 ? terrain.S : 1.0, d = terrain.D, up = -axis_;
  // Type 0 is level and type 1 slopes to the column's edge. Types 2 and 3 slope in opposite
  // directions over the length D and run level from there: with S = 2 and D = 4 the level part
  // lies 2 off the wall's head. Another type draws no terrain.
  switch (terrain.Typ) {
    case 0: World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + half, top}, true); break;
    case 1: World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + half, top + up * half / s}, true); break;
    case 2:
    case 3: {
      const double sign = terrain.Typ == 2 ? 1.0 : -1.0;
      // The slope doesn't end within the column, so it's cut at the edge and no level part is
      // drawn.
      if (d >= half) {
        World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + half, top + sign * up * half / s}, true);
      } else {
        const double e = top + sign * up * d / s;
        World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + d, e}, true);
        World.LineXY(dfPen, TXYPt{c + d, e}, TXYPt{c + half, e}, true);
      }
      break;
    }
    default: break;
  }
  World.LineXY(dfPen, TXYPt{c - half, y(g.HloubkaJamy)}, TXYPt{c, y(g.HloubkaJamy)}, true);

  World.SetPenWidth(thin);
  World.SetPenColor(Settings->Rozhrani);
  const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
  // Starts one past the base index: the first entry of the list gets no line.
  for (std::int32_t i = interfaces.GetBaseIndex() + 1; i <= interfaces.GetLastIndex(); ++i) {
    const double z = y(interfaces.GetRozhrani(i)->Hloubka);
    World.LineXY(dfPen, TXYPt{c, z}, TXYPt{c + half, z}, true);
  }

  const TTLVoda& water = stage->GetVoda();
  World.SetPenColor(Settings->Voda);
  // For pore pressure the lines stand at the saturation depths and are dotted; for the other types
  // they stand at the water levels and are dashed.
  const bool pores = water.Typ == TTLVoda::kPorovyTlak;
  World.SetPenStyle(pores ? psDot : psDash);
  // Types 1 to 4 have a line behind the wall; in front of it type 2 has none. Any other type draws
  // no water.
  if (water.Typ >= 1 && water.Typ <= 4) {
    const double z = y(pores ? water.NasyceniZa : water.HladinaZa);
    World.LineXY(dfPen, TXYPt{c, z}, TXYPt{c + half, z}, true);
  }
  if (water.Typ == 1 || water.Typ == 3 || water.Typ == 4) {
    const double z = y(pores ? water.NasyceniPred : water.HladinaPred);
    World.LineXY(dfPen, TXYPt{c - half, z}, TXYPt{c, z}, true);
  }

  World.SetPenColor(Settings->Kotvy);
  World.SetTextFontColor(Settings->Kotvy);
  // An anchor's force stands over the head of its line, clear of the line going down into the
  // ground and of the depth the dimension chain writes beside the wall.
  World.SetTextAlign(TextAlign(0, 4));

  const TQLKotvaList& anchors = stage->GetKotvy();
  // One force per anchor is expected, in the order of the list. The vector counts from 0 and the
  // list from its base index, hence the subtraction when a force is read: the first anchor takes
  // forces[0].
  const std::vector<double> forces = stage->AnchorForces(*variant);
  for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
    const TQLKotva& a = *anchors.GetKotva(k);
    // The anchor's head stands slightly in front of the wall and its line ends at three quarters
    // of the half width behind it. With half = 10 that is from c - 0.5 to c + 7.5.
    const TXYPt from{c - half / 20, y(a.Pocatek.Y)};
    const TXYPt to{c + 0.75 * half, from.Y - up * std::tan(a.Sklon * std::numbers::pi / 180) * half / 2};
    World.SetPenStyle(psDot);
    World.LineXY(dfPen, from, to, true);
    World.SetPenStyle(psSolid);
    TXYPt l, r;
    // A short tick across the line marks the anchor's head, half / 20 to each side.
    PerpendicularOffsetPoints(from, to, 0, half / 20, half / 20, l, r);
    World.LineXY(dfPen, l, r, true);
    const std::string force =
        Text(wermit::kForce, forces[static_cast<std::size_t>(k - anchors.GetBaseIndex())]) + " " + UnitText(wermit::kForce) + " ";
    // Where the wall's pressure curve, the wall or another line drawn before runs through the
    // force over the head, it stands further along its anchor, still over the anchor's line (raised
    // by the line's rise over its width where the anchor rises under it).
    const double width = std::fabs(World.TextWidth(force));
    // Height of the anchor's line at X; the test avoids dividing by zero for a line without
    // horizontal extent.
    const auto onLine = [&](double X) {
      return std::fabs(to.X - from.X) < 1e-12 ? from.Y : from.Y + (to.Y - from.Y) * (X - from.X) / (to.X - from.X);
    };
    TXYPt at = from;
    bool found = false;
    // Tries eleven places from the head to the middle of the line, each at two heights: that of
    // the line at the text's start and that at its end. The first place clear of written texts and
    // drawn lines wins. With a line from -0.5 to 7.5 the places are 0.4 apart and end at 3.5. If
    // none is free, the force stays at the head.
    for (int step = 0; step <= 10 && !found; ++step) {
      const double x = from.X + (to.X - from.X) * step / 20;
      for (const TXYPt p : {TXYPt{x, onLine(x)}, TXYPt{x, onLine(x + width)}}) {
        const TXYRect cell = World.TextRectXY(p, force);
        if (!World.RunsIntoText(cell, World.WrittenTexts()) && !World.StrikesText(cell)) {
          at = p;
          found = true;
          break;
        }
      }
    }
    World.TextOutXY(at, force, true);
  }

  // The dimension chain along the wall: h, u, d and the additional depth.
  World.SetPenStyle(psSolid);
  // The dimension object is tied to this world before it draws, since it's used here outside
  // DrawItemDimension.
  Dimension()->SetWorld(&World);
  Dimension()->Attr.Color = Settings->Koty;
  Dimension()->Attr.Font.Color = Settings->Koty;
  double from = 0;
  // Each dimension begins where the previous length ended. For 4, 0, 2 and 0.3 the chain shows 0
  // to 4, 4 to 6 and 6 to 6.3; the zero length gets no dimension.
  for (const double length : {g.HloubkaJamy, g.HloubkaNulovehoBodu, variant->HloubkaVetknuti, variant->PridavnaHloubka}) {
    if (length > 0) {
      TDimensionGeometry geometry;
      Dimension()->DrawDimension(TXYPt{c, y(from)}, TXYPt{c, y(from + length)}, Text(wermit::kLength, length), 1, 0,
                                 true, geometry);
    }
    // Added for skipped lengths too, so the start is always the sum of the lengths before it.
    from += length;
  }
  const std::string unit = " " + UnitText(wermit::kLength);
  DrawHeading(World, Column, "Geometrie konstrukce",
              "Délka konstrukce = " + Text(wermit::kLength, g.HloubkaJamy + variant->DelkaVetknuti) + unit,
              "Hloubka v zemině = " + Text(wermit::kLength, variant->DelkaVetknuti) + unit);
}

// Prepares what the items share, namely colours, style flags, axis direction and column positions,
// then draws the one asked for. Each call works this out anew, so items can be drawn in any order.
void TLayer_Zar1Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document) return;
  if (Item > 3) RaiseInternalError(kUnit, 5);
  const TColorSet colours =
      MakeColorSet(Settings->SpocteneHodnoty, Settings->Popisy, Settings->Popisy, Settings->Vypln, Settings->Meritko,
                   Settings->Osa);
  const TZar1Posouzeni* variant = Frame ? Frame->CurrentVariant() : nullptr;
  std::uint32_t style = 0x05ED;
  std::int32_t scale = -1;
  if (variant) {
    if (variant->GetNekreslitHodnoty()) style &= ~pfEveryPoint;
    // Evaluated after the test for no values, so marking significant points wins if both are set:
    // it clears the value flags and puts back the break points alone.
    if (variant->GetKreslitVyznamne()) style = (style & ~(pfEveryPoint | pfBreakPoints)) | pfBreakPoints;
    if (!variant->GetSrafovat()) style &= ~pfHatch;
    if (variant->GetPrubehySilne()) style |= pfThick;
    // Only moment and shear share a scale; without the option each keeps -1.
    if ((Item == 2 || Item == 3) && variant->GetSrovnatMeritko()) scale = CommonScale();
  }
  // DrawHeading and DrawWall use axis_ as a sign, so it has to be set before the items are drawn.
  // An unknown axis mode raises, as there'd be no valid direction.
  switch (World->GetAxisModeA()) {
    case 0: axis_ = 1; break;
    case 1: axis_ = -1; break;
    default: RaiseInternalError(kUnit, 3);
  }
  const TXYRect shown = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  // Twice the difference between the drawn and the shown width becomes the gap allowance m, and
  // the rest is split into three columns. For widths of 110 and 100: m = 20, b = 26.67, and a new
  // column starts every 36.67, so the third ends exactly at 100.
  const double m = 2 * (std::fabs(whole.X2 - whole.X1) - std::fabs(shown.X2 - shown.X1));
  const double b = (std::fabs(shown.X2 - shown.X1) - m) / 3;
  const double left = std::min(shown.X1, shown.X2);
  // Below each diagram its scale bar stands 3 mm lower, its numbers and its unit under it: the
  // columns end that much above the bottom edge, so the units are seen.
  double below = World->ToWorld(TUnitsValue{4, unMM});
  // The room for the units grows with the size of the texts, so font and height are set first for
  // TextHeight to measure the right ones.
  if (variant) {
    World->SetTextHeight(TUnitsValue{static_cast<double>(variant->VelikostPopisu), unMM});
    World->SetTextFont(CommonFont(variant->VelikostPopisu));
    below += 2.2 * World->TextHeight("H");
  }
  // Moves the bottom edge inwards whichever way Y runs: with below = 1, edges 10 and 0 give 1,
  // edges 0 and 10 give 9.
  const double bottom = shown.Y2 + (shown.Y1 > shown.Y2 ? below : -below);
  auto column = [&](int K) {
    const double x = left + K * (b + m / 2);
    return TXYRect{x, shown.Y1, x + b, bottom};
  };
  switch (Item) {
    case 0:
      World->SetPenColor(0x000000);
      World->DotXY(TXYPt{0, 0}, true);
      World->DotXY(TXYPt{0, 10}, true);
      break;
    case 1:
      if (variant) DrawWall(*World, column(0), m, style, colours);
      break;
    case 2:
    case 3: {
      // The rows are null until a computation has succeeded, and then nothing is drawn for the
      // column, not even its heading.
      TQLRadaBodu* row = Item == 2 ? PrubehM.get() : PrubehQ.get();
      if (!row || !variant) break;
      const TXYRect c = column(Item - 1);
      const int quantity = Item == 2 ? wermit::kMoment : wermit::kShear;
      const double extreme = Item == 2 ? variant->Mmax : variant->Qmax;
      DrawHeading(*World, c, Item == 2 ? "Ohybový moment" : "Posouvající síla",
                  std::string(Item == 2 ? "Max. M = " : "Max. Q = ") + Text(quantity, extreme) + " " + UnitText(quantity),
                  "");
      World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{kThin, unMM} : TUnitsValue{0, unWorld});
      World->SetTextHeight(TUnitsValue{static_cast<double>(variant->VelikostPopisu), unMM});
      World->SetTextFont(CommonFont(variant->VelikostPopisu));
      // Works on the layer's copy; without it the curve would end short of the wall's toe.
      ExtendToToe(*row);
      double sx = 1, sy = 1;
      // The left edge moves in by m / 2, as DrawWall does with its gap, so the diagrams in the
      // three columns have equal width.
      DrawProfilColumn(*World, TXYRect{c.X1 + m / 2, c.Y1, c.X2, c.Y2}, *row, sx, sy, UnitText(quantity), colours,
                       style, scale);
      break;
    }
    default: RaiseInternalError(kUnit, 5);
  }
}

// --- TSubForm_Zar1Vypocet ------------------------------------------------------------------------

TSubForm_Zar1Vypocet::TSubForm_Zar1Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Zar1Vypocet"));
  setWindowTitle(QStringLiteral("Posouzení"));
  setMinimumSize(650, 240);
  auto radio = [](QWidget* Parent, const char* Text, const char* Name) {
    auto* b = new QRadioButton(QString::fromUtf8(Text), Parent);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  auto check = [](QWidget* Parent, const char* Text, const char* Name) {
    auto* b = new QCheckBox(QString::fromUtf8(Text), Parent);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  LA_Posouzeni = new QLabel(QStringLiteral("Posouzení:"), this);
  BB_Posouzeni_Add = new QPushButton(QStringLiteral("&Přidat"), this);
  BB_Posouzeni_Add->setObjectName(QStringLiteral("BB_Posouzeni_Add"));
  BB_Posouzeni_Del = new QPushButton(QStringLiteral("&Odstranit"), this);
  BB_Posouzeni_Del->setObjectName(QStringLiteral("BB_Posouzeni_Del"));
  TC_Posouzeni = new QTabBar(this);
  TC_Posouzeni->setObjectName(QStringLiteral("TC_Posouzeni"));
  TC_Posouzeni->setExpanding(false);
  top->addWidget(LA_Posouzeni);
  top->addWidget(BB_Posouzeni_Add);
  top->addWidget(BB_Posouzeni_Del);
  top->addWidget(TC_Posouzeni, 1);
  layout->addLayout(top);

  auto* groups = new QHBoxLayout;
  layout->addLayout(groups, 1);
  auto* wall = new QVBoxLayout;
  groups->addLayout(wall);
  GB_PazenaStena = new QGroupBox(QStringLiteral("Typ stěny - uložení v patě"), this);
  auto* pata = new QVBoxLayout(GB_PazenaStena);
  RB_StenaVPateVetknuta = radio(GB_PazenaStena, "&Stěna v patě vetknutá", "RB_StenaVPateVetknuta");
  RB_StenaVPateVolna = radio(GB_PazenaStena, "Stěna &v patě volně uložená", "RB_StenaVPateVolna");
  pata->addWidget(RB_StenaVPateVetknuta);
  pata->addWidget(RB_StenaVPateVolna);
  wall->addWidget(GB_PazenaStena);
  GB_StetovaStena = new QGroupBox(QStringLiteral("Parametry výpočtu"), this);
  auto* params = new QGridLayout(GB_StetovaStena);
  FE_SoucnitelRedukce = new TFloatEdit(GB_StetovaStena);
  FE_SoucnitelRedukce->setObjectName(QStringLiteral("FE_SoucnitelRedukce"));
  QuantityEntry(FE_SoucnitelRedukce, wermit::kRatio, {.DecPlaces = 2, .Range = FieldRange(kZar1RedukceRange)});
  IL_U_SoucinitelRedukce = new QLabel(wermit::BracketedUnit(wermit::kRatio), GB_StetovaStena);
  params->addWidget(new QLabel(QStringLiteral("Součinitel redukce pasivního tlaku :"), GB_StetovaStena), 0, 0);
  params->addWidget(FE_SoucnitelRedukce, 0, 1);
  params->addWidget(IL_U_SoucinitelRedukce, 0, 2);
  CB_MinimDimenzTlak = check(GB_StetovaStena, "&Minimální dimenzační tlak", "CB_MinimDimenzTlak");
  params->addWidget(CB_MinimDimenzTlak, 1, 0, 1, 3);
  wall->addWidget(GB_StetovaStena);
  // Stays hidden until ComputeAndShow finds that the variant has no valid solution.
  LA_ChybaVypoctu = new QLabel(QStringLiteral("Konstrukce nebyla spočtena, nepodařilo se najít korektní řešení."), this);
  LA_ChybaVypoctu->setObjectName(QStringLiteral("LA_ChybaVypoctu"));
  QFont bold(QStringLiteral("Tahoma"));
  bold.setPixelSize(15);
  bold.setBold(true);
  LA_ChybaVypoctu->setFont(bold);
  LA_ChybaVypoctu->setStyleSheet(QStringLiteral("color: red;"));
  LA_ChybaVypoctu->setWordWrap(true);
  LA_ChybaVypoctu->hide();
  wall->addWidget(LA_ChybaVypoctu);
  wall->addStretch();

  GB_Desktop = new QGroupBox(QStringLiteral("Kresba"), this);
  auto* kresba = new QGridLayout(GB_Desktop);
  RB_KreslitVsechnyHodnoty = radio(GB_Desktop, "&Kreslit všechny hod.", "RB_KreslitVsechnyHodnoty");
  RB_NereslitHodnoty = radio(GB_Desktop, "&Nekreslit hodnoty", "RB_NereslitHodnoty");
  RB_KreslitVyznamneHodnoty = radio(GB_Desktop, "Kr&eslit významné", "RB_KreslitVyznamneHodnoty");
  CB_Srafovat = check(GB_Desktop, "Šra&fovat", "CB_Srafovat");
  CB_SrovnatMeritko = check(GB_Desktop, "Sr&ovnat měřítko", "CB_SrovnatMeritko");
  CB_PrubehySilne = check(GB_Desktop, "&Průběhy silně", "CB_PrubehySilne");
  // Radio buttons exclude each other among children of one parent. The text sizes therefore get a
  // container of their own, or choosing a size would clear the choice of values.
  auto* sizes = new QWidget(GB_Desktop);
  auto* sizesLayout = new QVBoxLayout(sizes);
  sizesLayout->setContentsMargins(0, 0, 0, 0);
  RB_PopisMaly = radio(sizes, "Popis - &malý", "RB_PopisMaly");
  RB_PopisStredni = radio(sizes, "Popis - &střední", "RB_PopisStredni");
  RB_PopisVelky = radio(sizes, "Popis - &velký", "RB_PopisVelky");
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) sizesLayout->addWidget(b);
  auto* values = new QWidget(GB_Desktop);
  auto* valuesLayout = new QVBoxLayout(values);
  valuesLayout->setContentsMargins(0, 0, 0, 0);
  // Adding the buttons to this layout makes them children of the values container, which forms the
  // second exclusive group.
  for (QWidget* w : std::initializer_list<QWidget*>{RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty,
                                                    RB_KreslitVyznamneHodnoty, CB_Srafovat})
    valuesLayout->addWidget(w);
  kresba->addWidget(values, 0, 0);
  kresba->addWidget(sizes, 0, 1);
  kresba->addWidget(CB_SrovnatMeritko, 1, 0);
  kresba->addWidget(CB_PrubehySilne, 1, 1);
  groups->addWidget(GB_Desktop, 1);

  // These controls change the design itself, so their handler recomputes. The clicked signal isn't
  // emitted by setChecked, so showing a variant doesn't trigger it.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RB_StenaVPateVetknuta, RB_StenaVPateVolna,
                                                                    CB_MinimDimenzTlak})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_StenaVPateVetknutaClick(); });
  FE_SoucnitelRedukce->OnChangedValue = [this](TCustomTextEdit*) { RB_StenaVPateVetknutaClick(); };
  // These controls change the drawing only; their handler stores and repaints without a
  // computation.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
           CB_PrubehySilne})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_KreslitVsechnyHodnotyClick(); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_PopisMalyClick(); });
  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  // A click on a tab moves the keyboard focus to the tab bar, out of a field being edited.
  connect(TC_Posouzeni, &QTabBar::tabBarClicked, this, [this](int) { TC_Posouzeni->setFocus(); });
  // The signal also fires while RefreshTabs removes and adds tabs, which Updating filters out, and
  // with -1 when no tab is left. Tabs count from 0, variants from 1.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Tab) {
    if (!Updating && Tab >= 0) ShowVariant(Tab + 1);
  });
}

// The layer outlives the panel: it loses the pointer it would ask for the current variant, and the
// rows of the last result. Nothing is touched if another panel has taken over.
TSubForm_Zar1Vypocet::~TSubForm_Zar1Vypocet() {
  if (Layer && Layer->Frame == this) {
    Layer->Frame = nullptr;
    Layer->SetRows(nullptr);
  }
}

void TSubForm_Zar1Vypocet::SetDocument(TQLBase* Value) {
  // Null for a document of another type; Stage and CurrentVariant then return null and the tabs
  // come out empty.
  Document = dynamic_cast<TZar1Base*>(Value);
  RefreshTabs();
}

void TSubForm_Zar1Vypocet::SetSchema(TCustomGDESchema*, TCustomGDEAdmin*, TCustomStaticSchemaView* AView) {
  // Only the view is needed, for the margins; until it's given, SetMargins does nothing.
  View = AView;
}

TZar1Faze* TSubForm_Zar1Vypocet::Stage() const { return Document ? Document->GetAktZar1Faze() : nullptr; }

// Counts from 1 as on the tabs; 0 means that no variant is chosen.
std::int32_t TSubForm_Zar1Vypocet::CurrentNumber() const {
  return TC_Posouzeni->count() > 0 && TC_Posouzeni->currentIndex() >= 0 ? TC_Posouzeni->currentIndex() + 1 : 0;
}

TZar1Posouzeni* TSubForm_Zar1Vypocet::CurrentVariant() const {
  TZar1Faze* stage = Stage();
  const std::int32_t n = CurrentNumber();
  if (!stage || n < 1) return nullptr;
  TZar1PosouzeniList& list = stage->GetZar1Posouzeni();
  // Turns the tab's number into a list index: number 1 is the entry at the base index. ValidIndex
  // covers the time when tabs and list are out of step, for example after an entry was removed and
  // before the tabs are rebuilt.
  const std::int32_t index = list.GetBaseIndex() + n - 1;
  return list.ValidIndex(index) ? list.GetPosouzeni(index) : nullptr;
}

void TSubForm_Zar1Vypocet::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TZar1Faze* stage = Stage();
  if (!stage) return;
  if (stage->GetZar1Posouzeni().GetCount() > 0) {
    DesignStaleVariants();
    RefreshTabs();
    ShowVariant(1);
  } else {
    // A stage without variants gets its first one at once, so the panel opens with a result; this
    // also marks the document modified.
    BB_Posouzeni_AddClick();
  }
}

void TSubForm_Zar1Vypocet::DesignStaleVariants() {
  TZar1Faze* stage = Stage();
  if (!stage) return;
  TZar1PosouzeniList& list = stage->GetZar1Posouzeni();
  // The shown first variant is designed by ShowVariant, last, so that the anchors keep its forces.
  for (std::int32_t i = list.GetLastIndex(); i > list.GetBaseIndex(); --i) {
    // A variant already computed is left alone; a parameter change clears Spocteno and so puts it
    // back in line for a computation.
    if (list.GetPosouzeni(i)->Spocteno) continue;
    try {
      stage->ComputeEarthPressure(i);
    } catch (const std::exception&) {
      // Its message is shown where the variant is: on its tab and in the print.
    }
  }
}

// Rebuilds the tabs from the list. Adding to the emptied bar makes the first tab current, so
// callers that want another variant follow with ShowVariant. Doesn't compute anything.
void TSubForm_Zar1Vypocet::RefreshTabs() {
  velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  TZar1Faze* stage = Stage();
  const bool anchored = Document && Document->GetGeometrie().Kotvena;
  GB_PazenaStena->setVisible(anchored);
  // Hidden for an anchored wall whose pressure is entered by the user. Document is dereferenced
  // only when anchored is true, which implies that it isn't null.
  CB_MinimDimenzTlak->setVisible(!(anchored && Document->GetZadanyTlak().Zadany));
  const std::int32_t count = stage ? stage->GetZar1Posouzeni().GetCount() : 0;
  for (std::int32_t i = 1; i <= count; ++i) TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(i));
  updatingGuard.Release();
  const bool any = count > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{BB_Posouzeni_Del, GB_PazenaStena, GB_StetovaStena, GB_Desktop,
                                                    RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    w->setEnabled(any);
  if (!any) BB_Posouzeni_Add->setFocus();
}

// Selects a tab, fills the controls from its variant and computes it. Numbers outside the range go
// to the nearest tab: 5 of 3 shows the third.
void TSubForm_Zar1Vypocet::ShowVariant(std::int32_t Number) {
  velt::ScopedFlag updatingGuard(Updating);
  // With no tabs the clamp would have an upper limit below its lower one, so the block is skipped;
  // ComputeAndShow still runs and clears the drawing.
  if (TC_Posouzeni->count() > 0) {
    TC_Posouzeni->setCurrentIndex(std::clamp(Number, 1, TC_Posouzeni->count()) - 1);
    if (TZar1Posouzeni* v = CurrentVariant()) {
      (v->VetknutaPata ? RB_StenaVPateVetknuta : RB_StenaVPateVolna)->setChecked(true);
      FE_SoucnitelRedukce->SetValue(v->SoucinitelRedukce);
      CB_MinimDimenzTlak->setChecked(v->GetMinimDimenzTlak());
      velt::ShowKresbaVysledku(*v, KresbaControls(), {kUnit, 1, 2, 6});
    }
  }
  // The controls are filled, so handlers may act again before the computation, which can open a
  // message box.
  updatingGuard.Release();
  ComputeAndShow();
  if (TC_Posouzeni->count() > 0) SetMargins();
}

// Writes the controls into the variant without computing; callers decide what must follow.
void TSubForm_Zar1Vypocet::StoreVariant() {
  TZar1Posouzeni* v = CurrentVariant();
  if (!v) return;
  v->VetknutaPata = RB_StenaVPateVetknuta->isChecked();
  // An empty or out-of-range factor leaves the stored one, so a half-typed number doesn't get into
  // a computation.
  if (!FE_SoucnitelRedukce->IsEmpty() && FE_SoucnitelRedukce->CheckRange()) v->SoucinitelRedukce = FE_SoucnitelRedukce->Value();
  v->SetMinimDimenzTlak(CB_MinimDimenzTlak->isChecked());
  velt::StoreKresbaVysledku(*v, KresbaControls(), {kUnit, 1, 2, 6});
}

velt::TKresbaVysledkuControls TSubForm_Zar1Vypocet::KresbaControls() const {
  return {RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
          CB_PrubehySilne, RB_PopisMaly, RB_PopisStredni, RB_PopisVelky};
}

// Clears the drawing, has the stage compute the current variant and passes the rows to the layer
// if there was no error. Called on each change of tab; whether the variant was already computed
// isn't tested here.
void TSubForm_Zar1Vypocet::ComputeAndShow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Puts the cursor back on every way out, an exception included.
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  if (Layer) {
    Layer->Invalidate();
    // Dropped before the computation, so after a failure the columns stay empty instead of showing
    // the earlier curves.
    Layer->SetRows(nullptr);
  }
  TZar1Faze* stage = Stage();
  TZar1Posouzeni* v = CurrentVariant();
  if (stage && v) {
    TZar1PosouzeniList& list = stage->GetZar1Posouzeni();
    std::string error;
    try {
      stage->ComputeEarthPressure(list.GetBaseIndex() + CurrentNumber() - 1);
    } catch (const std::exception& e) {
      error = e.what();
    }
    // Shown after the catch block has ended. A variant that merely has Chyba set brings up the red
    // label without a message box.
    if (!error.empty()) AppMessageDlg(error, mkError, mbOK, 0, -1);
    LA_ChybaVypoctu->setVisible(v->Chyba || !error.empty());
    if (!v->Chyba && error.empty() && Layer) Layer->SetRows(v);
  } else {
    LA_ChybaVypoctu->hide();
  }
  if (Layer) Layer->Refresh();
}

// The larger the labels, the wider the border: size 3 has 10 where size 5 has 15. A size outside 3
// to 5 raises, as no border is defined for it.
void TSubForm_Zar1Vypocet::SetMargins() {
  const TZar1Posouzeni* v = CurrentVariant();
  if (!v || !View) return;
  TXYRect border;
  switch (v->VelikostPopisu) {
    case 3: border = MakeXYRect(TXYPt{2, 10}, TXYPt{10, 16}); break;
    case 4: border = MakeXYRect(TXYPt{2, 12}, TXYPt{10, 16}); break;
    case 5: border = MakeXYRect(TXYPt{2, 15}, TXYPt{15, 16}); break;
    default: RaiseInternalError(kUnit, 7);
  }
  const TXYRect& now = View->BorderSize();
  // The border is set only if it differs, which spares the view a needless change.
  if (now.X1 != border.X1 || now.Y1 != border.Y1 || now.X2 != border.X2 || now.Y2 != border.Y2)
    View->SetBorderSize(border);
}

void TSubForm_Zar1Vypocet::BB_Posouzeni_AddClick() {
  TZar1Faze* stage = Stage();
  if (!stage) return;
  TZar1PosouzeniList& list = stage->GetZar1Posouzeni();
  TZar1Posouzeni* variant = nullptr;
  // A new variant starts as a copy of the one shown, so its parameters can be varied from there;
  // with none shown it starts with defaults.
  if (const TZar1Posouzeni* current = CurrentVariant()) {
    std::unique_ptr<TVeltObject> copy = current->Clone(0);
    variant = static_cast<TZar1Posouzeni*>(copy.release());
    // The copy's owner is set to this stage's list before it goes in. release() has given up the
    // pointer, and the list takes it over in Add.
    variant->Owner = &list;
  } else {
    variant = new TZar1Posouzeni(&list);
  }
  list.Add(variant);
  RefreshTabs();
  // The added variant is the last one, so the count is its number.
  ShowVariant(list.GetCount());
  if (Document) Document->SetModified(true);
}

void TSubForm_Zar1Vypocet::BB_Posouzeni_DelClick() {
  TZar1Faze* stage = Stage();
  const std::int32_t n = CurrentNumber();
  if (!stage || n < 1) return;
  TZar1PosouzeniList& list = stage->GetZar1Posouzeni();
  if (Layer) Layer->SetRows(nullptr);
  list.AtClear(list.GetBaseIndex() + n - 1);
  RefreshTabs();
  // Shows the variant that moved up into the freed place, or the new last one: deleting 3 of 3
  // shows 2, deleting 1 of 3 shows the new 1. After the only one, 0 is passed and the drawing is
  // cleared.
  ShowVariant(std::min(n, list.GetCount()));
  if (Document) Document->SetModified(true);
}

// The new parameters must be stored before the computation, and Spocteno cleared so that the old
// result doesn't count as current.
void TSubForm_Zar1Vypocet::RB_StenaVPateVetknutaClick() {
  if (Updating) return;
  StoreVariant();
  if (TZar1Posouzeni* v = CurrentVariant()) v->Spocteno = false;
  ComputeAndShow();
  if (Document) Document->SetModified(true);
}

// Leaves the rows as they are: the layer reads the drawing options from the variant at each draw.
void TSubForm_Zar1Vypocet::RB_KreslitVsechnyHodnotyClick() {
  if (Updating) return;
  StoreVariant();
  if (Document) Document->SetModified(true);
  if (Layer) {
    Layer->Invalidate();
    Layer->Refresh();
  }
}

// The text size also decides the view's margins, so they're set again after the repaint request.
void TSubForm_Zar1Vypocet::RB_PopisMalyClick() {
  if (Updating) return;
  RB_KreslitVsechnyHodnotyClick();
  SetMargins();
}

// --- TSubForm_NastaveniZar1_Vypocet --------------------------------------------------------------

TSubForm_NastaveniZar1_Vypocet::TSubForm_NastaveniZar1_Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniZar1_Vypocet"));
  GB_Barvy = new QGroupBox(QStringLiteral("Návrh pažení - výsledky"), this);
  GB_Barvy->setGeometry(4, 4, 400, 200);
  auto* grid = new QGridLayout(GB_Barvy);
  // The order must match that of names below and of the pointers from Settings->Colours(), since
  // one index serves all three.
  static const char* const labels[12] = {"Spočtené hodnoty :", "Popisy :", "Nadpis :",    "Konstrukce :",
                                         "Kotvy :",            "Kóty :",   "Vuver :",     "Voda :",
                                         "Rozhraní :",         "Svislá osa :", "Měřítko :", "Výplň :"};
  static const char* const names[12] = {"BB_BarvaSpocteneHodnoty", "BB_BarvaPopisy",   "BB_BarvaNadpis",
                                        "BB_BarvaKonstrukce",      "BB_BarvaKotvy",    "BB_BarvaKoty",
                                        "BB_BarvaRiruz",           "BB_BarvaVoda",     "BB_BarvaRozhrani",
                                        "BB_BarvaOsa",             "BB_BarvaMeritko",  "BB_BarvaVypln"};
  for (int i = 0; i < 12; ++i) {
    // Fills six rows and then starts a second pair of columns: i = 7 gets row 1, its label in
    // column 2 and its button in column 3.
    const int row = i % 6, col = 2 * (i / 6);
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), GB_Barvy), row, col);
    BB_Barva[i] = new QPushButton(GB_Barvy);
    BB_Barva[i]->setObjectName(QLatin1String(names[i]));
    BB_Barva[i]->setFixedWidth(40);
    grid->addWidget(BB_Barva[i], row, col + 1);
    // The index is captured by value and the colour looked up at the click, so the layer can be
    // set after construction.
    connect(BB_Barva[i], &QPushButton::clicked, this, [this, i] {
      if (!Layer) return;
      wermit::EditLayerColour(this, *Layer, *Layer->Settings->Colours()[static_cast<std::size_t>(i)], Document,
                              [this] { LoadControls(); });
    });
  }
}

void TSubForm_NastaveniZar1_Vypocet::Setup(TLayer_Zar1Vypocet* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Needs a button for every entry of Colours(); more than twelve would run past the buttons created
// in the constructor.
void TSubForm_NastaveniZar1_Vypocet::LoadControls() {
  if (!Layer) return;
  const auto colours = Layer->Settings->Colours();
  for (std::size_t i = 0; i < colours.size(); ++i) wermit::ShowColour(BB_Barva[i], *colours[i]);
}

void TSubForm_NastaveniZar1_Vypocet::paintEvent(QPaintEvent* Event) {
  // Keeps the buttons in step with colours changed elsewhere; an unchanged colour doesn't set a
  // new style, so painting doesn't trigger itself.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniZar1_Vypocet::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The box has no layout to stretch it: its width follows the page less 4 pixels on each side,
  // and its height stays.
  GB_Barvy->resize(std::max(0, width() - 8), GB_Barvy->height());
}
