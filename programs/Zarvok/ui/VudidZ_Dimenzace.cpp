/*
 * Draws and edits the reinforcement check of a spread footing, both on one stage's list of
 * records. The layer paints the drawing of the record the form shows: two plans above two
 * sections, with bars, labels and a punching legend. The form copies a record into its edits, and
 * a change by the user runs back through ControlChanged, which stores the edits, recomputes the
 * record, repaints the layer and tells the document. Both sides find the record through the
 * selected tab, so the tabs must match the stage's list before a record is read. The Updating flag
 * marks edits that the form fills itself, which must not be stored back.
 */
#include "VudidZ_Dimenzace.h"

#include "FClasses.h"
#include "KVNumber.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "Vudid_Base.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using namespace velt;

namespace {

constexpr char kUnit[] = "VudidZ_Dimenzace";
// The shared quantity of a bar's size and cover in millimetres.
constexpr int kMillimetres = 5;

// The initializer runs during static initialization, so the layer class is registered as a side
// effect; the returned true only gives the constant a value.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Vudid_Dimenzace::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }
// N counts from this module's base in the report texts, so Text(3) is the text at base + 3.
std::string Text(std::int32_t N) { return ReportText(VudidZDimenzaceTextBase + N); }

// A negative Quantity means that no shared quantity applies and Fallback is used; a quantity with
// an empty unit name falls back too. Unit(-1, "mm") gives "[mm]".
std::string Unit(int Quantity, const char* Fallback) {
  std::string name = Quantity >= 0 ? QuantityUnit(Quantity) : std::string();
  return "[" + (name.empty() ? std::string(Fallback) : name) + "]";
}

// The edit belongs to Parent, and the caller keeps a plain pointer. Quantity ties the entry to its
// unit, and Range limits what can be entered.
TFloatEdit* Float(QWidget* Parent, const char* Name, int Quantity, const TEntryRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEntry(e, Quantity, {.DecPlaces = 2, .Range = FieldRange(Range)});
  return e;
}

TIntEdit* Int(QWidget* Parent, const char* Name) {
  auto* e = new TIntEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  IntegerEntry(e, TVudid_Dimenzace::kPocetRange);
  return e;
}

// Sorts the corners first, so callers may give them in either order. The plans need this, as their
// y runs from 0 to negative values.
void Rect(TWorld& W, double X1, double Y1, double X2, double Y2) {
  W.RectangleXY(dfPen, TXYRect{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)}, true);
}

// Draws nothing when there is no gallery or when the pattern found is not a fill. The loaded
// object is owned here and lives until the polygon is filled.
void Hatch(TWorld& W, const char* Pattern, TColor Colour, const std::array<TXYPt, 4>& Corners) {
  TGraphicGallery* gallery = GetGraphicGallery();
  std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Pattern) : nullptr;
  if (auto* fill = dynamic_cast<TFill*>(object.get())) {
    W.SetBrushStyle(bsClear);
    W.SetTextColor(Colour);
    W.FillPolygonPts(0, *fill, Corners, false);
  }
}

// The corners go round the perimeter; a crosswise order would make the polygon intersect itself.
std::array<TXYPt, 4> Corners(double X1, double Y1, double X2, double Y2) {
  return {TXYPt{X1, Y1}, TXYPt{X2, Y1}, TXYPt{X2, Y2}, TXYPt{X1, Y2}};
}

}  // namespace

// Replaces the first occurrence of each mark and skips a mark that is absent, so texts with only
// %1 work as well. The %2 is sought after %1 has been filled in: "%1 x %2" with 8 and 16 becomes
// "8 x 16".
std::string FillText(std::string Text, const std::string& First, const std::string& Second) {
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"%1", First}, {"%2", Second}})
    if (const std::size_t at = Text.find(mark); at != std::string::npos) Text.replace(at, mark.size(), value);
  return Text;
}

// Builds the line comparing required with provided area and sets Enough from the unrounded values;
// equal areas count as enough. Required 450 against provided 804.2 sets Enough and shows "<". In
// the result \_ opens an index, \^ an exponent and \- ends either, as the index label expects.
std::string ReinforcementText(double Required, double Provided, const std::string& AreaUnit, bool& Enough) {
  Enough = Required <= Provided;
  // One decimal, or as many as it takes for the two to part in the order the verdict gives them.
  // The sign is read off the two texts as shown.
  const std::uint8_t d = static_cast<std::uint8_t>(velt::ComparisonDecimals(Provided, Required, Enough, 1));
  const std::string required = FloatToStrWD(7, d, true, Required), provided = FloatToStrWD(7, d, true, Provided);
  const double r = std::strtod(required.c_str(), nullptr), p = std::strtod(provided.c_str(), nullptr);
  return "A\\_nut\\- = " + required + " " + AreaUnit + (r < p ? " < " : r > p ? " > " : " = ") + "A\\_zad\\- = " +
         provided + " " + AreaUnit;
}

// --- TLayer_Vudid_Dimenzace -------------------------------------------------------------------------

TLayer_Vudid_Dimenzace::TLayer_Vudid_Dimenzace(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_Dimenzace>()) {
  (void)registered;
}

TLayer_Vudid_Dimenzace::~TLayer_Vudid_Dimenzace() = default;

// The whole drawing is a single item, present only while the form shows a record.
std::int32_t TLayer_Vudid_Dimenzace::GetItemCount() { return Frame && Frame->CurrentRecord() ? 1 : 0; }

// The extent must follow the placement in ItemDraw: the same factor 1.3 puts the column centres,
// the plans reach up to -g.y, and the sections end at 3t + tv. With bx = by = 1, cx = cy = 0.4 and
// ax = 1, left is 1.3 * 1.2 + 0.2 + 1 = 2.76. The extra 2 on the right leaves room for the legend.
TXYRect TLayer_Vudid_Dimenzace::GetItemRect(TWorld*, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double left = 1.3 * std::max(g.by + g.cy / 2, g.bx + g.cx / 2) + g.cx / 2 + g.ax;
  const double right = 1.3 * std::max(g.ay + g.cy / 2, g.ax + g.cx / 2) + std::max(g.cx / 2 + g.bx, g.cy / 2 + g.by);
  const double m = 0.5;
  return TXYRect{-left - m, -g.y - m, right + 2 + m, 3 * g.t + g.tv + m};
}

// The footing's geometry is in metres and the bars' sizes and covers are in millimetres, hence the
// factors of 1000 below. The vertical runs down: plans lie at negative y, sections at positive y.
// Fills come before the outlines of the right plan, so that the outlines stay visible on top of
// them.
void TLayer_Vudid_Dimenzace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TVudid_Dimenzace* r = Frame ? Frame->CurrentRecord() : nullptr;
  if (!World || !Document || !r) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const TNastaveniVudid_Dimenzace& s = *Settings;
  const bool stepped = g.IsStepped(), strip = g.TypVudid == TVudidGeometrie::kPas;
  // A non-zero Tag means output on paper, where lines have a real width of 0.1 mm; on the screen a
  // width of 0 gives the thinnest line.
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  World->SetPenStyle(psSolid);
  World->SetPenWidth(thin);
  // The two column centres lie on either side of 0. The factor 1.3 leaves a gap of at least 0.3 of
  // the larger half width between 0 and the nearer edge, for the plan and the section alike: a
  // half width of 1.2 puts the centre at 1.56 and leaves 0.36.
  const double xL = -1.3 * std::max(g.by + g.cy / 2, g.bx + g.cx / 2);
  const double xR = 1.3 * std::max(g.ay + g.cy / 2, g.ax + g.cx / 2);
  auto barText = [](double N, double Fi) {
    return FillText(Text(3), std::to_string(std::lround(N)), FloatToStrWD(5, 0, true, Fi)) + " mm,";
  };
  auto lengthText = [](double Length, double Kryti) {
    return FillText(Text(4), FloatToStrWD(7, 0, true, Length)) + FillText(Text(5), FloatToStrWD(5, 0, true, Kryti));
  };
  const std::string barX = barText(r->n_x, r->fi_x), barY = barText(r->n_y, r->fi_y);
  // A bar's length is the footing's width less the cover at both ends: 2.4 m with a cover of 50 mm
  // gives 2400 - 100 = 2300 mm.
  const std::string lengthX = lengthText((g.ax + g.cx + g.bx) * 1000 - 2 * r->kryti_x, r->kryti_x);
  const std::string lengthY = lengthText((g.ay + g.cy + g.by) * 1000 - 2 * r->kryti_y, r->kryti_y);
  // The texts are 6 mm high on paper, but no higher than lets the left column's labels end before
  // the right column starts: on a small view a label would otherwise run into its neighbour's.
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{6, unMM};
  World->SetTextFont(font);
  {
    // The room runs from the left edge of the left section to the left edge of the right one, less
    // a gap of 0.2. Text widths are measured with the font just set, so the font must be selected
    // before this.
    const double room = (xR - g.cy / 2 - g.ay) - (xL - g.cx / 2 - g.ax) - 0.2;
    double widest = 0;
    for (const std::string& t : {barX, lengthX, Text(1), Text(2)}) widest = std::max(widest, World->TextWidth(t));
    if (widest > room && room > 0) {
      // Text width grows with its height, so the height shrinks by room / widest: a room of 3 for
      // a text 4 wide turns 6 mm into 4.5 mm. Without the test for a positive room the height
      // could become zero or negative.
      font.Height = TUnitsValue{World->MMToWorld(6) * room / widest, unWorld};
      World->SetTextFont(font);
    }
  }
  // Measured after the font has its final height, since this is the line spacing for titles, bar
  // labels and the legend.
  const double line = World->TextHeight("0");
  // Each label is placed by a corner or edge of its own (Align), never by the alignment another
  // drawing left behind.
  auto label = [&](TXYPt At, const std::string& Line, TTextAlign Align = TextAlign(0, 0)) {
    if (!s.KreslitPopis.Always) return;
    font.Color = s.BarvaPopis;
    World->SetTextFont(font);
    World->SetTextAlign(Align);
    // The labels belong to the drawing's extent: a fit of the world keeps them on the canvas.
    World->TextOutXY(At, Line, true);
  };
  // Plans: x about the column centre Xc, y up the page from the footing's lower edge at level 0
  // (the section view's vertical runs down, hence the sign).
  auto P = [](double Xc, double X, double Y) { return TXYPt{Xc + X, -Y}; };
  const double fx1 = -g.cx / 2 - g.ax, fx2 = g.cx / 2 + g.bx;  // footing in x about the column
  const double cy1 = g.ay, cy2 = g.ay + g.cy;                  // column in y from the lower edge
  // Draws footing, column and, when stepped, the step about the column centre Xc. The step is the
  // column widened by its own offset on each side.
  auto outlines = [&](double Xc) {
    World->SetPenColor(s.BarvaKonstrukce);
    World->SetPenWidth(thin);
    Rect(*World, Xc + fx1, 0, Xc + fx2, -g.y);
    Rect(*World, Xc - g.cx / 2, -cy1, Xc + g.cx / 2, -cy2);
    if (stepped) Rect(*World, Xc - g.cx / 2 - g.avx, -(cy1 - g.avy), Xc + g.cx / 2 + g.bvx, -(cy2 + g.bvy));
  };

  // The plan with the section marks.
  outlines(xL);
  TGDEDimension* d = Dimension();
  TDimensionGeometry geometry;
  if (s.KreslitKoty.Always) {
    d->Attr.Color = d->Attr.Font.Color = s.BarvaKoty;
    d->DrawHorizontal(P(xL, fx1, 0), P(xL, fx2, 0), "", 1.0, 0, false, geometry);
    d->DrawVertical(P(xL, fx1, 0), P(xL, fx1, g.y), "", 1.0, 0, false, geometry);
  }
  // Titles stand on the plans' upper left corners, clear of the drawing.
  label(P(xL, fx1, g.y + 0.3 * line), Text(1), TextAlign(0, 4));
  World->SetPenColor(s.BarvaKoty);
  World->SetPenStyle(psDash);
  // One millimetre on paper in world units. The section marks are given in it, so they keep their
  // size at any scale of the drawing.
  const double mm = World->MMToWorld(1);
  // Mark A runs 7 mm above the footing's lower edge and mark B 10 mm inside its right edge. Each
  // stroke is 20 mm long, 5 mm outside the footing and 15 mm inside.
  const double ya = 7 * mm, xb = fx2 - 10 * mm;
  World->LineXY(dfPen, P(xL, fx1 - 5 * mm, ya), P(xL, fx1 + 15 * mm, ya), false);
  World->LineXY(dfPen, P(xL, fx2 + 5 * mm, ya), P(xL, fx2 - 15 * mm, ya), false);
  World->LineXY(dfPen, P(xL, xb, -5 * mm), P(xL, xb, 15 * mm), false);
  World->LineXY(dfPen, P(xL, xb, g.y + 5 * mm), P(xL, xb, g.y - 15 * mm), false);
  // The dash is for the section marks only; the sections and outlines that follow set colour and
  // width but not the style.
  World->SetPenStyle(psSolid);
  // The letters beyond the strokes' outer ends.
  label(P(xL, fx1 - 6 * mm, ya), "A", TextAlign(2, 2));
  label(P(xL, fx2 + 6 * mm, ya), "A", TextAlign(0, 2));
  label(P(xL, xb, -6 * mm), "B", TextAlign(1, 0));
  label(P(xL, xb, g.y + 6 * mm), "B", TextAlign(1, 4));

  // A section: the column stub from t to 2t, the step and the slab below it, with the bars.
  // The bar's labels, then the title, stand in lines of their own below the slab.
  auto section = [&](double Xc, double A, double C, double Bside, double Av, double Bv, double N, double Fi,
                     double Kryti, double NCross, double FiCross, double KrytiCross, bool Bars, std::int32_t Title,
                     const std::string& BarLabel, const std::string& LengthLabel) {
    World->SetPenColor(s.BarvaKonstrukce);
    World->SetPenWidth(thin);
    World->LineXY(dfPen, TXYPt{Xc - C / 2, g.t}, TXYPt{Xc - C / 2, 2 * g.t}, false);
    World->LineXY(dfPen, TXYPt{Xc + C / 2, g.t}, TXYPt{Xc + C / 2, 2 * g.t}, false);
    // Running level of the slab's top: 2t without a step and 2t + tv with one, so the slab ends at
    // 3t or 3t + tv, as GetItemRect expects.
    double top = 2 * g.t;
    if (stepped) {
      Rect(*World, Xc - C / 2 - Av, top, Xc + C / 2 + Bv, top + g.tv);
      top += g.tv;
    }
    const double left = Xc - C / 2 - A, right = Xc + C / 2 + Bside, bottom = top + g.t;
    Rect(*World, left, top, right, bottom);
    if (s.KreslitKoty.Always) {
      d->Attr.Color = d->Attr.Font.Color = s.BarvaKoty;
      d->DrawVertical(TXYPt{left, top}, TXYPt{left, bottom}, "", 1.0, 0, false, geometry);
      if (stepped) d->DrawVertical(TXYPt{left, top - g.tv}, TXYPt{left, top}, "", 2.0, 0, false, geometry);
    }
    // With bar labels the title goes down to 2.4 lines, below the labels at 0.2 and 1.2; without
    // them it moves up to 0.3. The test must match the one that draws the labels.
    const bool barLabels = s.KreslitVyztuz.Always && Bars && N > 0;
    label(TXYPt{left, bottom + (barLabels ? 2.4 : 0.3) * line}, Text(Title));
    if (!s.KreslitVyztuz.Always) return;
    World->SetPenColor(s.BarvaVyztuz);
    if (Bars && N > 0) {
      // The cover is measured to the bar's surface and the line is the bar's axis: a cover of 50
      // mm and a profile of 16 mm put it 0.058 m above the slab's bottom.
      const double y = bottom - (Kryti + Fi / 2) / 1000;
      const double a = left + 0.03, b = right - 0.03;
      World->LineXY(dfPen, TXYPt{a, y}, TXYPt{b, y}, false);
      // The ends are turned up to the middle of the slab's height.
      World->LineXY(dfPen, TXYPt{a, y}, TXYPt{a, top + g.t / 2}, false);
      World->LineXY(dfPen, TXYPt{b, y}, TXYPt{b, top + g.t / 2}, false);
      label(TXYPt{a, bottom + 0.2 * line}, BarLabel);
      label(TXYPt{a, bottom + 1.2 * line}, LengthLabel);
    }
    if (NCross > 0) {
      const double y = bottom - (KrytiCross + FiCross / 2) / 1000;
      // Bars across the section are spread between 30 mm of side clearance left and right,
      // measured to their surfaces. For a width of 2.4 m and 5 bars of 16 mm the first centre is
      // at 0.038 and the step is (2.4 - 0.06 - 0.016) / 4 = 0.581, so the last is at 2.362, again
      // 0.038 from the edge. A single bar has no step, which avoids dividing by zero.
      const double first = left + (30 + FiCross / 2) / 1000;
      const double step = NCross > 1 ? (right - left - 0.06 - FiCross / 1000) / (NCross - 1) : 0;
      World->SetBrushStyle(bsSolid);
      World->SetBrushColor(s.BarvaVyztuz);
      for (int i = 0; i < static_cast<int>(std::lround(NCross)); ++i)
        World->CircleXY(dfPen | dfBrush, TXYPt{first + i * step, y}, FiCross / 2000, false);
    }
  };
  // The section along x has the y bars as its cross bars. A strip has no y reinforcement to show,
  // so their count is passed as 0.
  section(xL, g.ax, g.cx, g.bx, g.avx, g.bvx, r->n_x, r->fi_x, r->kryti_x, strip ? 0 : r->n_y, r->fi_y, r->kryti_y,
          true, 2, barX, lengthX);
  // The section along y swaps the two directions. For a strip its lengthwise bars and their labels
  // are left out, and only the x bars appear as dots.
  section(xR, g.ay, g.cy, g.by, g.avy, g.bvy, r->n_y, r->fi_y, r->kryti_y, r->n_x, r->fi_x, r->kryti_x, !strip, 11,
          barY, lengthY);

  // The punching plan: the footing filled, the cone at t and the critical section at t/2 from the
  // column's faces, both within the footing.
  label(P(xR, fx1, g.y + 0.3 * line), Text(6), TextAlign(0, 4));
  World->SetPenColor(s.BarvaKonstrukce);
  if (s.KreslitVyplnPudorysu.Always)
    Hatch(*World, "ZEMINA_45_PLNA", s.BarvaVyplnPudorysu, Corners(xR + fx1, 0, xR + fx2, -g.y));
  // Corners of the column's outline moved out by Off and cut at the footing's edges. With ay = 0.3
  // and Off = 0.5 the lower side would lie at -0.2 and is held at 0.
  auto around = [&](double Off) {
    return Corners(xR + std::max(fx1, -g.cx / 2 - Off), -std::max(0.0, cy1 - Off), xR + std::min(fx2, g.cx / 2 + Off),
                   -std::min(g.y, cy2 + Off));
  };
  // Hatched after the footing's fill so that the cone shows over it.
  if (s.KreslitProtlaceni.Always) Hatch(*World, "ZEMINA_135_PLNA", s.BarvaProtlaceni, around(g.t));
  if (s.KreslitKritPrurez.Always) {
    World->SetPenColor(s.BarvaKritPrurez);
    // Twice the line width on paper; the screen's thinnest line keeps its colour exact.
    World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.2, unMM} : TUnitsValue{0, unWorld});
    World->PolygonPts(dfPen, around(g.t / 2), false);
    World->SetPenWidth(thin);
  }
  // The legend right of the footing.
  // The legend right of the footing, a row for each entry, each text middle on its sample.
  const double lx = xR + fx2 + 0.2, row = std::max(0.3, 1.3 * line);
  // The first row is at half the height of the 0.15 sample box, which starts at the footing's
  // upper edge. Rows are at least 0.3 apart and grow with the text: a line height of 0.4 gives
  // 0.52.
  const double row1 = -g.y + 0.075, row2 = row1 + row, row3 = row2 + row;
  label(TXYPt{lx + 0.25, row1}, Text(7) + " " + Text(8), TextAlign(0, 2));
  World->SetPenColor(s.BarvaProtlaceni);
  Rect(*World, lx, -g.y, lx + 0.2, -g.y + 0.15);
  World->SetPenColor(s.BarvaKritPrurez);
  World->LineXY(dfPen, TXYPt{lx, row2}, TXYPt{lx + 20 * mm, row2}, false);
  label(TXYPt{lx + 20 * mm + 0.05, row2}, Text(9), TextAlign(0, 2));
  label(TXYPt{lx, row3}, Text(10) + FloatToStrWD(7, 2, true, r->u) + " m", TextAlign(0, 2));
  outlines(xR);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TSubForm_Vudid_Dimenzace -----------------------------------------------------------------------

TSubForm_Vudid_Dimenzace::TSubForm_Vudid_Dimenzace(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vudid_Dimenzace"));
  setWindowTitle(Q("Dimenzace"));
  setMinimumSize(816, 250);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(CreateVudidRecordBar(this, Bar));
  Bar.Details->show();
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  layout->addWidget(CX_ZatezStavy);
  auto* body = new QHBoxLayout;
  layout->addLayout(body);
  const std::string mm = Unit(-1, "mm"), deg = Unit(ql_unit::kAngle, "°");
  // Builds the group for one direction and hands its edits and area label back through the
  // references, so the members are set only after the call. Prefix starts the object names, as in
  // "IE_Podel_X_PocetVlozek".
  auto bars = [&](const char* Caption, TIntEdit*& Count, TFloatEdit*& Profile, TFloatEdit*& Cover, TIndexLabel*& Area,
                  const char* Prefix) {
    auto* group = new QGroupBox(Q(Caption), this);
    auto* grid = new QGridLayout(group);
    const std::string p(Prefix);
    Count = Int(group, (p + "_PocetVlozek").c_str());
    Profile = Float(group, (p + "_Profil").c_str(), kMillimetres, TVudid_Dimenzace::kProfilRange);
    Cover = Float(group, (p + "_Kryti").c_str(), kMillimetres, TVudid_Dimenzace::kKrytiRange);
    grid->addWidget(new QLabel(Q("Počet vložek :"), group), 0, 0);
    grid->addWidget(Count, 0, 1);
    grid->addWidget(new QLabel(Q("Profil vložky :"), group), 1, 0);
    grid->addWidget(Profile, 1, 1);
    grid->addWidget(new QLabel(QString::fromStdString(mm), group), 1, 2);
    grid->addWidget(new QLabel(Q("Krytí :"), group), 2, 0);
    grid->addWidget(Cover, 2, 1);
    grid->addWidget(new QLabel(QString::fromStdString(mm), group), 2, 2);
    Area = new TIndexLabel(group);
    Area->setMinimumWidth(260);
    grid->addWidget(Area, 3, 0, 1, 3);
    body->addWidget(group);
    return group;
  };
  GB_Podel_X = bars("Podélná výztuž ve směru X", IE_Podel_X_PocetVlozek, FE_Podel_X_Profil, FE_Podel_X_Kryti,
                    IL_Podel_X_Vyztuzeni, "IE_Podel_X");
  GB_Podel_Y = bars("Podélná výztuž ve směru Y", IE_Podel_Y_PocetVlozek, FE_Podel_Y_Profil, FE_Podel_Y_Kryti,
                    IL_Podel_Y_Vyztuzeni, "IE_Podel_Y");
  auto* shear = new QVBoxLayout;
  CB_SmykovaVyztuz = new QCheckBox(Q("&Smyková výztuž"), this);
  shear->addWidget(CB_SmykovaVyztuz);
  GB_Smyk = new QGroupBox(this);
  auto* sg = new QGridLayout(GB_Smyk);
  FE_Smyk_PocetOhybu = Float(GB_Smyk, "FE_Smyk_PocetOhybu", ql_unit::kRatio2, TVudid_Dimenzace::kPocetOhybuRange);
  FE_Smyk_ProfilOhybu = Float(GB_Smyk, "FE_Smyk_ProfilOhybu", kMillimetres, TVudid_Dimenzace::kProfilOhybuRange);
  FE_Smyk_UhelSklonuOhybu = Float(GB_Smyk, "FE_Smyk_UhelSklonuOhybu", ql_unit::kAngle, TVudid_Dimenzace::kUhelOhybuRange);
  // The tuples copy the edit pointers, so the three edits must be created first. The number of
  // bends has no unit and gets an empty label.
  const std::array<std::tuple<const char*, TFloatEdit*, std::string>, 3> rows{
      {{"Počet ohybů :", FE_Smyk_PocetOhybu, ""},
       {"Profil ohybu :", FE_Smyk_ProfilOhybu, mm},
       {"Úhel sklonu ohybu :", FE_Smyk_UhelSklonuOhybu, deg}}};
  int line = 0;
  for (const auto& [caption, edit, unit] : rows) {
    sg->addWidget(new QLabel(Q(caption), GB_Smyk), line, 0);
    sg->addWidget(edit, line, 1);
    sg->addWidget(new QLabel(QString::fromStdString(unit), GB_Smyk), line, 2);
    ++line;
  }
  shear->addWidget(GB_Smyk);
  body->addLayout(shear);
  auto* verdicts = new QGroupBox(Q("Posouzení"), this);
  auto* vg = new QGridLayout(verdicts);
  LA_Podel_X_2 = new QLabel(verdicts), LA_Podel_X_3 = new QLabel(verdicts);
  LA_Podel_Y_1 = new QLabel(Q("PODÉL. VE SMĚRU Y :"), verdicts);
  LA_Podel_Y_2 = new QLabel(verdicts), LA_Podel_Y_3 = new QLabel(verdicts);
  LA_Protlak_2 = new QLabel(verdicts), LA_Protlak_3 = new QLabel(verdicts);
  auto* captionX = new QLabel(Q("PODÉL. VE SMĚRU X :"), verdicts);
  auto* captionP = new QLabel(Q("PROTLAČENÍ :"), verdicts);
  // The captions say which direction a verdict is of: where the screen leaves the group too narrow
  // for them on one line they go on two, never cut before the direction.
  for (QLabel* caption : {captionX, LA_Podel_Y_1}) caption->setWordWrap(true);
  // Keeps this caption, which does not wrap, from being squeezed below its full width.
  captionP->setMinimumWidth(captionP->sizeHint().width());
  vg->addWidget(captionX, 0, 0);
  vg->addWidget(LA_Podel_X_2, 0, 1);
  vg->addWidget(LA_Podel_X_3, 0, 2);
  vg->addWidget(LA_Podel_Y_1, 1, 0);
  vg->addWidget(LA_Podel_Y_2, 1, 1);
  vg->addWidget(LA_Podel_Y_3, 1, 2);
  vg->addWidget(captionP, 2, 0);
  vg->addWidget(LA_Protlak_2, 2, 1);
  vg->addWidget(LA_Protlak_3, 2, 2);
  body->addWidget(verdicts);

  connect(Bar.Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(Bar.Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(Bar.Details, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // Tabs count from 0 and records from 1. An index of -1 means that no tab is left, and changes
  // made while the form updates itself are ignored.
  connect(Bar.Tabs, &QTabBar::currentChanged, this, [this](int Index) {
    if (!Updating && Index >= 0) ShowRecord(Index + 1);
  });
  // This signal comes for changes made by code as well, so ControlChanged relies on Updating to
  // tell them from the user's.
  connect(CX_ZatezStavy, &QComboBox::currentIndexChanged, this, [this] { ControlChanged(); });
  for (TCustomTextEdit* e : std::initializer_list<TCustomTextEdit*>{
           IE_Podel_X_PocetVlozek, FE_Podel_X_Profil, FE_Podel_X_Kryti, IE_Podel_Y_PocetVlozek, FE_Podel_Y_Profil,
           FE_Podel_Y_Kryti, FE_Smyk_PocetOhybu, FE_Smyk_ProfilOhybu, FE_Smyk_UhelSklonuOhybu})
    e->OnChangedValue = [this](TCustomTextEdit*) { ControlChanged(); };
  // The clicked signal comes from the user only and not from setChecked, so showing a record does
  // not run this handler.
  connect(CB_SmykovaVyztuz, &QCheckBox::clicked, this, [this] { CB_SmykovaVyztuzClick(); });
  RefreshResults();
}

TVudidFaze* TSubForm_Vudid_Dimenzace::Stage() const { return Document ? Document->GetAktVudidFaze() : nullptr; }

// Null without a stage or a selected tab. The cast relies on the stage's list from GetDimenzace
// holding records of this type only.
TVudid_Dimenzace* TSubForm_Vudid_Dimenzace::CurrentRecord() const {
  TVudidFaze* stage = Stage();
  return static_cast<TVudid_Dimenzace*>(TabRecord(Bar.Tabs, stage ? &stage->GetDimenzace() : nullptr));
}

// A document of another type leaves Document null, and the form then behaves as if empty.
void TSubForm_Vudid_Dimenzace::SetDocument(TQLBase* Value) {
  ClearVudidTabs(Bar.Tabs);
  Document = dynamic_cast<TVudidBase*>(Value);
}

// Setting the same document again drops the tabs. A visible form is refilled at once; a hidden one
// waits for its next showEvent. The null event tells showEvent that there is nothing to pass on to
// Qt.
void TSubForm_Vudid_Dimenzace::Refresh() {
  SetDocument(Document);
  if (isVisible()) showEvent(nullptr);
}

void TSubForm_Vudid_Dimenzace::LoadRecordList() {
  TVudidFaze* stage = Stage();
  FillVudidTabs(Bar, stage ? stage->GetDimenzace().GetCount() : 0);
}

// Switches all controls alike. ShowRecord narrows this afterwards for strips and for records
// without shear reinforcement, so it must be called before those steps.
void TSubForm_Vudid_Dimenzace::EnableRecord(bool On) {
  for (QWidget* w : std::initializer_list<QWidget*>{CX_ZatezStavy, GB_Podel_X, GB_Podel_Y, CB_SmykovaVyztuz, GB_Smyk})
    w->setEnabled(On);
}

// Shows record Number, counted from 1 and clamped to the tabs: with 3 tabs, 5 selects the third.
// With no tabs it clears and disables the edits. Updating stays set throughout, so filling the
// edits does not store half a record back.
void TSubForm_Vudid_Dimenzace::ShowRecord(std::int32_t Number) {
  const velt::ScopedFlag updatingGuard(Updating);
  const std::initializer_list<QWidget*> edits{IE_Podel_X_PocetVlozek, FE_Podel_X_Profil,   FE_Podel_X_Kryti,
                                              IE_Podel_Y_PocetVlozek, FE_Podel_Y_Profil,   FE_Podel_Y_Kryti,
                                              FE_Smyk_PocetOhybu,     FE_Smyk_ProfilOhybu, FE_Smyk_UhelSklonuOhybu};
  if (Bar.Tabs->count() == 0) {
    Bar.Tabs->setCurrentIndex(-1);
    ClearEditControls(edits);
    EnableRecord(false);
  } else {
    EnableRecord(true);
    {
      // The tab must be selected before CurrentRecord is called, as that reads the record from the
      // tab.
      const QSignalBlocker block(Bar.Tabs);
      Bar.Tabs->setCurrentIndex(std::clamp(Number, 1, Bar.Tabs->count()) - 1);
    }
    const TVudid_Dimenzace& r = *CurrentRecord();
    IE_Podel_X_PocetVlozek->SetValue(static_cast<std::int32_t>(std::lround(r.n_x)));
    FE_Podel_X_Profil->SetValue(r.fi_x);
    FE_Podel_X_Kryti->SetValue(r.kryti_x);
    IE_Podel_Y_PocetVlozek->SetValue(static_cast<std::int32_t>(std::lround(r.n_y)));
    FE_Podel_Y_Profil->SetValue(r.fi_y);
    FE_Podel_Y_Kryti->SetValue(r.kryti_y);
    CB_SmykovaVyztuz->setChecked(r.SmykovaVyztuz);
    GB_Smyk->setEnabled(r.SmykovaVyztuz);
    // Without shear reinforcement the bend edits are empty, while the record keeps its values for
    // the next time the box is ticked.
    if (r.SmykovaVyztuz) {
      FE_Smyk_PocetOhybu->SetValue(r.n_b);
      FE_Smyk_ProfilOhybu->SetValue(r.fi_b);
      FE_Smyk_UhelSklonuOhybu->SetValue(r.alfa_b);
    } else {
      ClearEditControls({FE_Smyk_PocetOhybu, FE_Smyk_ProfilOhybu, FE_Smyk_UhelSklonuOhybu});
    }
    // A strip is reinforced along x only, so the y edits are emptied and disabled. StoreRecord
    // skips them in that state.
    if (Document->GetGeometrie().TypVudid == TVudidGeometrie::kPas) {
      GB_Podel_Y->setEnabled(false);
      ClearEditControls({IE_Podel_Y_PocetVlozek, FE_Podel_Y_Profil, FE_Podel_Y_Kryti});
    }
    CX_ZatezStavy->setCurrentIndex(ItemOfLoad(CX_ZatezStavy, r.Zatizeni));
  }
  RefreshResults();
}

// Copies the edits into the record shown and does nothing without one. Call it only when the edits
// show that record, or another record's values would be overwritten.
void TSubForm_Vudid_Dimenzace::StoreRecord() {
  TVudid_Dimenzace* r = CurrentRecord();
  if (!r) return;
  r->n_x = IE_Podel_X_PocetVlozek->Value();
  r->fi_x = FE_Podel_X_Profil->Value();
  r->kryti_x = FE_Podel_X_Kryti->Value();
  // The y values only from edits that show them: a strip keeps its stored ones.
  if (IE_Podel_Y_PocetVlozek->isEnabled() && !IE_Podel_Y_PocetVlozek->IsEmpty()) r->n_y = IE_Podel_Y_PocetVlozek->Value();
  if (FE_Podel_Y_Profil->isEnabled() && !FE_Podel_Y_Profil->IsEmpty()) r->fi_y = FE_Podel_Y_Profil->Value();
  if (FE_Podel_Y_Kryti->isEnabled() && !FE_Podel_Y_Kryti->IsEmpty()) r->kryti_y = FE_Podel_Y_Kryti->Value();
  r->SmykovaVyztuz = CB_SmykovaVyztuz->isChecked();
  // The bend edits are empty while the box is unticked, so reading them then would lose the stored
  // values.
  if (r->SmykovaVyztuz) {
    r->n_b = FE_Smyk_PocetOhybu->Value();
    r->fi_b = FE_Smyk_ProfilOhybu->Value();
    r->alfa_b = FE_Smyk_UhelSklonuOhybu->Value();
  }
  r->Zatizeni = LoadOfItem(CX_ZatezStavy);
}

// Recomputes the record shown and fills the verdicts, the area lines and the drawing from it. The
// wait cursor is stacked by Qt, so each call must reach the restore at the end; an early return
// would leave the cursor waiting.
void TSubForm_Vudid_Dimenzace::RefreshResults() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TVudid_Dimenzace* r = CurrentRecord();
  const bool strip = Document && Document->GetGeometrie().TypVudid == TVudidGeometrie::kPas;
  TIndexLabel* ilx = IL_Podel_X_Vyztuzeni;
  TIndexLabel* ily = IL_Podel_Y_Vyztuzeni;
  if (!r) {
    ShowNotComputed(LA_Podel_X_2, LA_Podel_X_3);
    ShowNotComputed(LA_Podel_Y_2, LA_Podel_Y_3);
    ShowNotComputed(LA_Protlak_2, LA_Protlak_3);
    ilx->SetCaption(QString());
    ily->SetCaption(QString());
  } else {
    // The results are written into the record itself, and the null arguments ask for no report.
    // The list's index may not start at 0, so the tab's position is added to its base index.
    Stage()->VypocetDimenzace(Stage()->GetDimenzace().GetBaseIndex() + Bar.Tabs->currentIndex(), nullptr, nullptr);
    ShowVerdict(r->ok_x, LA_Podel_X_2, LA_Podel_X_3, r->util_x);
    ShowVerdict(r->ok_y, LA_Podel_Y_2, LA_Podel_Y_3, r->util_y);
    ShowVerdict(r->ok_p, LA_Protlak_2, LA_Protlak_3, r->util_p);
    for (const bool y : {false, true}) {
      TIndexLabel* label = y ? ily : ilx;
      bool enough = false;
      std::string text = ReinforcementText(y ? r->Areq_y : r->Areq_x, y ? r->Aprov_y : r->Aprov_x, "mm\\^2\\-", enough);
      // The line says what its verdict beside it is of: a section that no bars let carry its
      // moment has no area to give, and bars that make the area pass may be too many for it.
      if (y ? r->Nelze_y : r->Nelze_x)
        text = "A\\_nut\\-: průřez nepřenese moment ani s jakoukoli výztuží";
      else if (y ? r->Prevyztuzeno_y : r->Prevyztuzeno_x)
        text += ", průřez převyztužen";
      label->SetCaption(QString::fromStdString(text));
      QPalette palette = label->palette();
      // The colour follows the verdict and not the area comparison: an over-reinforced section may
      // have enough area and still be red.
      palette.setColor(QPalette::WindowText, (y ? r->ok_y : r->ok_x) ? QColor(0, 128, 0) : QColor(255, 0, 0));
      label->setPalette(palette);
    }
  }
  for (QWidget* w : std::initializer_list<QWidget*>{LA_Podel_Y_1, LA_Podel_Y_2, LA_Podel_Y_3}) w->setVisible(!strip);
  // The layer draws from the record, so it is repainted only after the computation.
  if (Layer) {
    Layer->Invalidate();
    Layer->Refresh();
  }
  QApplication::restoreOverrideCursor();
}

// The new record is a copy of the one shown, or a default one when there is none. The tabs are
// rebuilt before ShowRecord selects the last record, and the document is told when the form is
// already up to date.
void TSubForm_Vudid_Dimenzace::BB_Posouzeni_AddClick() {
  TVudidFaze* stage = Stage();
  if (!stage) return;
  if (Layer) Layer->Invalidate();
  TVudid_DimenzaceList& list = stage->GetDimenzace();
  if (TVudid_Dimenzace* current = CurrentRecord())
    list.Add(current->Clone(0));
  else
    list.Add(new TVudid_Dimenzace(&list));
  LoadRecordList();
  ShowRecord(list.GetCount());
  Document->DimenzaceChanged();
}

void TSubForm_Vudid_Dimenzace::BB_Posouzeni_DelClick() {
  TVudidFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  if (Layer) Layer->Invalidate();
  // Taken before the list and tabs change. Deleting record 2 of 3 shows the former third as number
  // 2, deleting record 3 of 3 shows number 2, and deleting the only one gives 0 and empties the
  // form.
  const std::int32_t number = Bar.Tabs->currentIndex() + 1;
  TVudid_DimenzaceList& list = stage->GetDimenzace();
  list.AtClear(list.GetBaseIndex() + number - 1);
  LoadRecordList();
  ShowRecord(std::min(number, list.GetCount()));
  Document->DimenzaceChanged();
}

void TSubForm_Vudid_Dimenzace::BB_PodrobneClick() {
  TVudidFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  const std::int32_t index = stage->GetDimenzace().GetBaseIndex() + Bar.Tabs->currentIndex();
  // Runs the same computation as RefreshResults, this time with an output for the detailed report.
  // The callback holds stage and index by reference, so it is valid only until this method
  // returns.
  ShowVudidPreview([&](report::IVeltVystup* Output) { stage->VypocetDimenzace(index, Output, nullptr); }, "Dimenzace",
                   OnShowPreview);
}

// The order matters: the computation reads the record, so the edits are stored first, and the
// document is told once the results are there.
void TSubForm_Vudid_Dimenzace::ControlChanged() {
  if (Updating || !CurrentRecord()) return;
  StoreRecord();
  RefreshResults();
  Document->DimenzaceChanged();
}

// Before storing, puts the record's own bend values into the edits, which were empty while the box
// was unticked. With a stored n_b of 4, ticking the box shows 4 and StoreRecord writes 4 back
// instead of an empty value.
void TSubForm_Vudid_Dimenzace::CB_SmykovaVyztuzClick() {
  TVudid_Dimenzace* r = CurrentRecord();
  if (Updating || !r) return;
  GB_Smyk->setEnabled(CB_SmykovaVyztuz->isChecked());
  velt::ScopedFlag updatingGuard(Updating);
  FE_Smyk_PocetOhybu->SetValue(r->n_b);
  FE_Smyk_ProfilOhybu->SetValue(r->fi_b);
  FE_Smyk_UhelSklonuOhybu->SetValue(r->alfa_b);
  // ControlChanged returns at once while Updating is set, so the flag must be released first.
  updatingGuard.Release();
  ControlChanged();
  // Shows the record again so that the bend edits are emptied when the box has been unticked.
  ShowRecord(Bar.Tabs->currentIndex() + 1);
}

// Rebuilds tabs and load list each time the form appears and starts at record 1. Refresh calls it
// with a null event, which must not reach the base class.
void TSubForm_Vudid_Dimenzace::showEvent(QShowEvent* Event) {
  if (Event) QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(Updating);
  ClearVudidTabs(Bar.Tabs);
  TVudidFaze* stage = Stage();
  // Filling the list changes its current item and would otherwise store a load into the record, so
  // it happens under Updating.
  FillLoadList(CX_ZatezStavy, stage, 0);
  updatingGuard.Release();
  if (!stage) return;
  if (stage->GetDimenzace().GetCount() > 0) {
    LoadRecordList();
    ShowRecord(1);
  } else {
    // An empty stage gets its first record through the same handler as the Add button, which also
    // fills the tabs and shows it.
    AddFirstVudidRecord(Document, [this] { BB_Posouzeni_AddClick(); });
  }
}
