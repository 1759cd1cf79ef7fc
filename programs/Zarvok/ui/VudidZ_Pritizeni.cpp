/*
 * Lets the user enter a stage's surcharges as rotated rectangles, through a grid, a dialog and a
 * plan layer that work on the same list. The stage's list holds the data: the grid reads its cells
 * from there when it paints, and the layer draws from it, so a change is made in the list first
 * and the views are told afterwards. Grid rows and layer items count from 0 and match one to one,
 * while list indices start at the list's base index. Focus, selection and pending deletion live as
 * flags on the surcharge, set by the form and read by the layer. A change to a drawn surcharge
 * goes between InvalidateItem and RedrawItem.
 */
#include "VudidZ_Pritizeni.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VglLoad.h"
#include "Vudid_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "VudidZ_Pritizeni";
constexpr char kDialogUnit[] = "VudidZ_Dlg_1Pritizeni";
constexpr double kLineWidth = 0.1;   // mm
constexpr double kFocusWidth = 0.8;  // mm
constexpr TColor kSelectColour = 0x00FF00;
constexpr TColor kDeleteColour = 0x0000FF;
constexpr char kFillPattern[] = "ZEMINA_30_120_PLNA";

// Registers the layer class as a side effect of initialising this constant. The cast to void in
// the layer's constructor counts as its use.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Vudid_Pritizeni::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }
bool Confirm(const std::string& Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes; }

// A quantity's unit as "[unit]"; before the unit objects exist the unit the values are kept in.
std::string Bracketed(int Quantity) {
  std::string name = QuantityUnit(Quantity);
  if (name.empty()) name = Quantity == ql_unit::kStress ? "kPa" : Quantity == ql_unit::kAngle ? "°" : "m";
  return "[" + name + "]";
}

// The order is that of the column definitions in the form's constructor. The Read event and the
// header spans address columns by these numbers, so a new column has to be added in both places.
enum TColumn { kNazev, kX, kY, kEx, kEz, kQ, kAlfa, kHloubka };

// The outline in drawing order: corners [1], [2], [4], [3].
std::array<TXYPt, 4> Outline(const TSedPritizeni& S) { return {S.Rohy[0], S.Rohy[1], S.Rohy[3], S.Rohy[2]}; }

}  // namespace

std::string NewSurchargeName(std::int32_t Number) { return "Přitížení číslo: " + std::to_string(Number); }

// Without a surcharge the record keeps its default values and only gets a name, numbered one past
// Count: with 2 in the list it becomes number 3. With a surcharge, Count plays no part.
TIO_SedPritizeni_Rec SurchargeToRec(const TSedPritizeni* Surcharge, std::int32_t Count) {
  TIO_SedPritizeni_Rec r;
  if (!Surcharge) {
    r.Nazev = NewSurchargeName(Count + 1);
    return r;
  }
  r.Nazev = Surcharge->Nazev;
  r.x_s = Surcharge->Stred.X, r.y_s = Surcharge->Stred.Y;
  r.ex = Surcharge->RozmerX, r.ez = Surcharge->RozmerY;
  r.q = Surcharge->Velikost, r.Alfa = Surcharge->Natoceni, r.Hloubka = Surcharge->Hloubka;
  return r;
}

// Copies the entered values only. Flags and the corners in Rohy stay as they were, so an edited
// surcharge needs its corners brought up to date before it is drawn again.
void RecToSurcharge(const TIO_SedPritizeni_Rec& R, TSedPritizeni& S) {
  S.Nazev = R.Nazev;
  S.Stred = TXYPt{R.x_s, R.y_s};
  S.RozmerX = R.ex, S.RozmerY = R.ez;
  S.Velikost = R.q, S.Natoceni = R.Alfa, S.Hloubka = R.Hloubka;
}

// Gives the end points of one dimension line: 0 and 1 measure the centre from the axes, 2 and 3
// the sides. For a centre at (-3, 2) and an unrotated 4 by 2 rectangle, the corners reach from -5
// to -1 in x and from 1 to 3 in y. Index 0 then runs from (-3, 3) to (0, 3), and index 1 from (-5,
// 0) to (-5, 2).
void SurchargeDimensionEnds(const TSedPritizeni& S, std::int32_t Index, TXYPt& From, TXYPt& To) {
  const double x = S.Stred.X, y = S.Stred.Y;
  switch (Index) {
    case 0: {
      double top = y + S.RozmerY / 2;
      // A rotated rectangle can reach above its half height, so the corners are searched too and
      // the line clears the whole outline.
      for (const TXYPt& c : S.Rohy) top = std::max(top, c.Y);
      // The end with the smaller x comes first on both sides of the axis.
      From = x >= 0 ? TXYPt{0, top} : TXYPt{x, top};
      To = x >= 0 ? TXYPt{x, top} : TXYPt{0, top};
      return;
    }
    case 1: {
      // The line stands on the side of the rectangle away from the y axis, again pushed out to the
      // farthest corner.
      double side = x >= 0 ? x + S.RozmerX / 2 : x - S.RozmerX / 2;
      for (const TXYPt& c : S.Rohy) side = x >= 0 ? std::max(side, c.X) : std::min(side, c.X);
      From = TXYPt{side, y};
      To = TXYPt{side, 0};
      // Keeps one direction per side of the plan whatever the sign of y: with x above 0 the line
      // runs towards smaller y, with x below 0 towards larger y.
      if ((x > 0 && y < 0) || (x < 0 && y > 0)) std::swap(From, To);
      return;
    }
    case 2:
      // Corners [4] and [2] bound a side of length RozmerX; it turns with the rectangle.
      From = S.Rohy[3];
      To = S.Rohy[1];
      return;
    case 3:
      // Of the two sides of length RozmerY, the sign of the centre's x picks which one carries the
      // dimension.
      From = x >= 0 ? S.Rohy[1] : S.Rohy[2];
      To = x >= 0 ? S.Rohy[0] : S.Rohy[3];
      return;
    default:
      RaiseInternalError(kUnit, 2);
  }
}

// --- TLayer_Vudid_Pritizeni -------------------------------------------------------------------------

TLayer_Vudid_Pritizeni::TLayer_Vudid_Pritizeni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_Pritizeni>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)registered;
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Vudid_Pritizeni::~TLayer_Vudid_Pritizeni() = default;

// Invalidates twice: first what the old document showed, then what the new one shows. With the
// first call missing, the old surcharges could stay on the screen.
void TLayer_Vudid_Pritizeni::SetDocument(TVudidBase* Value) {
  Invalidate();
  Document = Value;
  Invalidate();
}

TSedFaze* TLayer_Vudid_Pritizeni::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

// Turns a layer item into a surcharge. With base index 1 and 3 surcharges, items 0 to 2 give list
// indices 1 to 3, and item 3 gives null. The other methods take that null as the sign of the axis
// marker, or of having no stage.
TSedPritizeni* TLayer_Vudid_Pritizeni::Surcharge(std::int32_t Item) const {
  TSedFaze* stage = Stage();
  if (!stage || Item < 0 || Item >= stage->GetSedPritizeni().GetCount()) return nullptr;
  TSedPritizeniList& list = stage->GetSedPritizeni();
  return list.GetItem(list.GetBaseIndex() + Item);
}

std::int32_t TLayer_Vudid_Pritizeni::GetItemCount() {
  TSedFaze* stage = Stage();
  // The extra item is the axis marker. It comes after the surcharges and is there even when the
  // stage has none.
  return stage ? stage->GetSedPritizeni().GetCount() + 1 : 0;
}

// Draws one surcharge, or the axis marker for the item past the last one. An inactive layer
// without KreslitZadani still draws the outlines, in the sleeping colour, but leaves out the
// marker.
void TLayer_Vudid_Pritizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World) return;
  const bool printing = World->Tag() != 0;
  // This width serves the axis marker and the sleeping outline. A surcharge on a shown layer sets
  // its own width in millimetres below.
  const TUnitsValue thin = printing ? TUnitsValue{kLineWidth, unMM} : TUnitsValue{0, unWorld};
  const bool shown = Active() || KreslitZadani;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(thin);
  SetNoteFont(*World, Settings->BarvaCelkoveKoty);
  const TSedPritizeni* s = Surcharge(Item);
  if (!s) {
    // The axis marker: the plan's x and y directions.
    if (!shown) return;
    World->SetPenColor(Settings->BarvaCelkoveKoty);
    SetDefaultSymbolColors(Settings->BarvaCelkoveKoty);
    TArrowPoints points;
    DrawForceDefault(*World, 1, TXYPt{0, 0}, 0.0, TUnitsValue{20, unMM}, "+x", false, points);
    DrawForceDefault(*World, 1, TXYPt{0, 0}, 90.0, TUnitsValue{20, unMM}, "+y", false, points);
    return;
  }
  TColor outline = ColorSleepZadavani, pattern = ColorSleepZadavani;
  if (shown) {
    // Focus, selection and deletion marks belong to editing. With KreslitZadani set they are left
    // out, whatever the flags say.
    const bool marks = !KreslitZadani;
    World->SetPenWidth(marks && (s->Flags & TSedPritizeni::c_SedPritizeniFocus) ? TUnitsValue{kFocusWidth, unMM}
                                                                                 : TUnitsValue{kLineWidth, unMM});
    // Selection is tested before deletion, so a surcharge with both flags shows as selected. That
    // is why the delete command clears the selection flag when it sets the other.
    if (marks && (s->Flags & TSedPritizeni::c_SedPritizeniSelect)) {
      outline = pattern = kSelectColour;
    } else if (marks && (s->Flags & TSedPritizeni::c_SedPritizeniToDelete)) {
      outline = pattern = kDeleteColour;
    } else {
      outline = Settings->BarvaPritizeni;
      pattern = Settings->BarvaVyplne;
    }
  }
  World->SetPenColor(outline);
  // Rohy is not stored in drawing order: joining its corners as they stand would cross the
  // rectangle, so [3] and [4] change places here.
  const std::array<TXYPt, 4> corners = Outline(*s);
  if (KreslitZadani && IsDrawn(Settings->KreslitVypln)) {
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kFillPattern) : nullptr;
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World->SetBrushStyle(bsClear);
      World->SetTextColor(pattern);
      // The fill goes first and the outline second, so the border lies on top of the pattern.
      World->FillPolygonPts(0, *fill, corners, false);
      World->PolygonPts(dfPen, corners, false);
    }
  } else {
    World->PolygonPts(dfPen, corners, false);
  }
  SetDefaultSymbolColors(outline);
  // The symbol stands at the midpoint of a diagonal, which is the rectangle's centre as its
  // corners have it. For corners (1, 1) and (5, 3) that is (3, 2).
  DrawPointSymbolDefault(*World, TXYPt{(s->Rohy[0].X + s->Rohy[3].X) / 2, (s->Rohy[0].Y + s->Rohy[3].Y) / 2}, false);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_Vudid_Pritizeni::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TSedPritizeni* s = Surcharge(Item)) {
    // Inside or on the outline: the point turned back into the rectangle's own axes.
    const double a = -s->Natoceni * M_PI / 180, dx = Pt.X - s->Stred.X, dy = Pt.Y - s->Stred.Y;
    // For a 4 by 2 rectangle centred at the origin and turned by 90 degrees, the point (0, 1.5)
    // comes back as u = 1.5, v = 0 and lies inside, since 1.5 is at most 2. The point (1.5, 0)
    // gives v = -1.5, beyond 1, and misses.
    const double u = dx * std::cos(a) - dy * std::sin(a), v = dx * std::sin(a) + dy * std::cos(a);
    // The tolerance grows with the size, so that rounding in the turn does not lose points on the
    // outline. For 4 by 2 it is 7e-9.
    const double eps = 1e-9 * (1 + std::abs(s->RozmerX) + std::abs(s->RozmerY));
    if (std::abs(u) <= std::abs(s->RozmerX) / 2 + eps && std::abs(v) <= std::abs(s->RozmerY) / 2 + eps) return true;
  }
  // Reached by the axis marker and by points outside the rectangle; the base class decides for
  // them.
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Vudid_Pritizeni::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                            TShiftState Shift, TXYPt Pt) {
  // A click on a surcharge with any button moves the grid's focus bar to its row, as items and
  // rows share their numbering. The flag and the redraw follow through the grid's Focus event.
  // Without a frame the click only goes to the base class.
  if (Frame && Surcharge(Item)) list_grid::SetFocusedRow(Frame->CG_Pritizeni, Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Vudid_Pritizeni::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                               TShiftState Shift, TXYPt Pt) {
  // Opens the same edit dialog as the form's button, with the item turned into a list index. The
  // base class is not called in this case. Stage() cannot be null here, because Surcharge(Item)
  // has just found one.
  if (Button == Qt::LeftButton && Frame && Surcharge(Item)) {
    Frame->EditSurchargeAt(Item + Stage()->GetSedPritizeni().GetBaseIndex());
    Frame->UpdateButtons();
    return false;
  }
  return TQelLayer::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}

void TLayer_Vudid_Pritizeni::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  // The hand cursor appears over surcharges only, not over the axis marker, and only while the
  // layer is active.
  if (Active() && Root && Surcharge(Item)) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Vudid_Pritizeni::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root && Surcharge(Item)) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// The axis marker has no dimensions; a surcharge has the centre's x and y followed by the two
// sides.
std::int32_t TLayer_Vudid_Pritizeni::GetDimensionCount(std::int32_t Item) { return Surcharge(Item) ? 4 : 0; }

bool TLayer_Vudid_Pritizeni::IsDimensionEditable(std::int32_t Item, std::int32_t Index) {
  if (!Surcharge(Item)) return false;
  // A dimension can be edited only while its group is drawn: 0 and 1 go with the overall
  // dimensions, 2 and 3 with the detailed ones.
  return IsDrawn(Index < 2 ? Settings->KreslitCelkoveKoty : Settings->KreslitPodrobneKoty);
}

void TLayer_Vudid_Pritizeni::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  const TSedPritizeni* s = Surcharge(Item);
  if (!s || !(Active() || KreslitZadani)) return;
  const bool overall = Index < 2;
  if (!IsDrawn(overall ? Settings->KreslitCelkoveKoty : Settings->KreslitPodrobneKoty)) return;
  TXYPt from, to;
  SurchargeDimensionEnds(*s, Index, from, to);
  TGDEDimension* d = Dimension();
  d->Attr.Color = d->Attr.Font.Color = overall ? Settings->BarvaCelkoveKoty : Settings->BarvaPodrobneKoty;
  TDimensionGeometry geometry;
  if (Index == 0)
    d->DrawHorizontal(from, to, "", 2.0, 0, false, geometry);
  else if (Index == 1)
    d->DrawVertical(from, to, "", 2.0, 0, false, geometry);
  else {
    // The sides turn with the rectangle, so their lines run along the two points given. The
    // centre's distances above are measured along the axes instead.
    d->Attr.DimDir = ddAligned;
    d->DrawDimension(from, to, "", 2.0, 0, false, geometry);
  }
}

double TLayer_Vudid_Pritizeni::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  const TSedPritizeni* s = Surcharge(Item);
  // The order of the cases has to match the fields in SetDimensionValue, the captions and the ends
  // from SurchargeDimensionEnds. An index outside 0 to 3 is an internal error even when there is
  // no surcharge.
  switch (Index) {
    case 0: return s ? s->Stred.X : 0.0;
    case 1: return s ? s->Stred.Y : 0.0;
    case 2: return s ? s->RozmerX : 0.0;
    case 3: return s ? s->RozmerY : 0.0;
    default: RaiseInternalError(kUnit, 2);
  }
}

// Writes a value typed into a dimension. The old outline is invalidated before the change, the
// corners follow the new value, and the item is redrawn last. Swapping the first two steps would
// invalidate by the new values and could leave the old lines behind.
void TLayer_Vudid_Pritizeni::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TSedPritizeni* s = Surcharge(Item);
  // Checked before the table below is indexed with it.
  if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 3);
  if (!s) return;
  InvalidateItem(Item);
  double* fields[] = {&s->Stred.X, &s->Stred.Y, &s->RozmerX, &s->RozmerY};
  *fields[Index] = Value;
  const std::int32_t index = Item + Stage()->GetSedPritizeni().GetBaseIndex();
  // With a frame the change is reported to the stage and the grid repaints its row. Without one
  // the corners are computed here directly, since ItemDraw works from them and not from the centre
  // and the sides.
  if (Frame) {
    Stage()->SedPritizeniChanged(index);
    Frame->RefreshRow(index);
  } else {
    ComputeCorners(*s);
  }
  RedrawItem(Item);
}

// The ranges of the surcharge dialog's fields: the centre anywhere a drawing shows, each side a
// length above 0.
TFloatRangeAttr* TLayer_Vudid_Pritizeni::GetDimensionRange(std::int32_t, std::int32_t Index) {
  // Index 0 or 1 gives the closed range from -kLengthLimit to kLengthLimit. Index 2 or 3 gives a
  // range above 0 up to and including kMaxFieldLength.
  const bool side = Index >= 2;
  Range->SetMin(side ? 0 : -kLengthLimit);
  Range->SetIncludeMin(!side);
  Range->SetMax(side ? kMaxFieldLength : kLengthLimit);
  Range->SetIncludeMax(true);
  // The layer owns one range object and refills it on each call, so a pointer from an earlier call
  // shows the latest limits. Use it before asking for another dimension.
  return Range.get();
}

QString TLayer_Vudid_Pritizeni::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  static const char* const captions[] = {"Střed xs", "Střed ys", "Rozměr x", "Rozměr y"};
  return Index >= 0 && Index < 4 ? Q(captions[Index]) : QString();
}

// --- TVudidZ_Dlg_1_SedPritizeni ----------------------------------------------------------------------

TVudidZ_Dlg_1_SedPritizeni::TVudidZ_Dlg_1_SedPritizeni(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TVudidZ_Dlg_1_SedPritizeni"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  GB_Parametry = new QGroupBox(Q("Parametry přitížení"), this);
  row->addWidget(GB_Parametry);
  auto* geometry = new QGroupBox(Q("Geometrie"), this);
  // The centre's coordinates with their subscripts, as the labels of their fields show them.
  auto* sketch = new QLabel(geometry);
  // Rich text is needed for the subscripts of the centre's coordinates. The drawing itself is
  // escaped, and pre with a monospaced font keeps its columns aligned.
  sketch->setTextFormat(Qt::RichText);
  sketch->setText(QStringLiteral("<pre>") +
                  Q("    y\n    ↑   ┌──ex──┐\n    │   │  ×   │ ez\n    │   └──────┘\n    └──────→ x\n").toHtmlEscaped() +
                  IndexTextHtml(Q("  × střed (x\\_s\\-, y\\_s\\-), α natočení")) + QStringLiteral("</pre>"));
  sketch->setFont(QFont(QStringLiteral("Monospace")));
  (new QVBoxLayout(geometry))->addWidget(sketch);
  row->addWidget(geometry);
  auto* grid = new QGridLayout(GB_Parametry);
  grid->addWidget(new QLabel(Q("Název :"), GB_Parametry), 0, 0);
  TE_Nazev = new QLineEdit(GB_Parametry);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  struct Row {
    // A reference to the dialog's member pointer, so that creating the editor through the row also
    // sets FE_x and the others.
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    int Quantity;
    std::optional<TFieldRange> Range;
  };
  // Every value within what a drawing can show and a load can be; the centre anywhere within the
  // length's bound. A rectangle's sides are lengths: one of 0 loads nothing, a negative one is no
  // rectangle.
  const Row rows[] = {
      {FE_x, "FE_x", "Střed             x\\_s\\- :", ql_unit::kMainLength, std::nullopt},
      {FE_z, "FE_z", "                    y\\_s\\- :", ql_unit::kMainLength, std::nullopt},
      {FE_ex, "FE_ex", "Rozměr           x :", ql_unit::kMainLength, FieldRange(TSedPritizeni::kRozmerRange)},
      {FE_ez, "FE_ez", "                     y :", ql_unit::kMainLength, FieldRange(TSedPritizeni::kRozmerRange)},
      {FE_q, "FE_q", "Vel. přitížení    q :", ql_unit::kStress, FieldRange(TSedPritizeni::kVelikostRange)},
      {FE_Alfa, "FE_Alfa", "Natočení        \\Sa\\N :", ql_unit::kAngle, FieldRange(TSedPritizeni::kNatoceniRange)},
      {FE_Vyska, "FE_Vyska", "                    h :", ql_unit::kMainLength,
       FieldRange(TSedPritizeni::kHloubkaRange)}};
  int line = 1;
  for (const Row& r : rows) {
    if (r.Edit == FE_Vyska) {
      grid->addWidget(new QLabel(Q("Hloubka pod základovou spárou vudid (kladný směr dolů) "), GB_Parametry), line, 0,
                      1, 3);
      ++line;
    }
    r.Edit = new TFloatEdit(GB_Parametry);
    r.Edit->setObjectName(QLatin1String(r.Name));
    QuantityEntry(r.Edit, r.Quantity, {.Places = 11, .DecPlaces = 2, .Range = r.Range});
    // An empty field is refused by the check of the controls, so reading the values later finds a
    // number in each of them.
    r.Edit->AttrRange()->SetAllowEmpty(false);
    auto* label = new TIndexLabel(GB_Parametry);
    label->SetCaption(Q(r.Label));
    label->setMinimumWidth(130);
    grid->addWidget(label, line, 0);
    grid->addWidget(r.Edit, line, 1);
    auto* unit = new QLabel(QString::fromStdString(Bracketed(r.Quantity)), GB_Parametry);
    unit->setObjectName(QLatin1String(r.Name) + QStringLiteral("_Unit"));
    grid->addWidget(unit, line, 2);
    ++line;
  }
  // The second line of each pair is captioned by its index alone: its refusal names the pair.
  FE_z->setAccessibleName(Q("Střed ys"));
  FE_ez->setAccessibleName(Q("Rozměr y"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  // OK does not store anything itself. The checks and the writing sit in done, which also takes in
  // other ways of accepting the dialog.
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(Accepted); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(Rejected); });
}

// Prepares the dialog for one of three modes: 1 adds, 2 edits, 3 inserts. AIndex is a list index,
// the edited surcharge in mode 2 and the place of insertion in mode 3; mode 1 makes no use of it.
// Frame has to be set as well before the buttons can reach a stage.
void TVudidZ_Dlg_1_SedPritizeni::Setup(std::int32_t AMode, const TIO_SedPritizeni_Rec& Record, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  UpdateCaption();
  RecToControls(Record);
  if (Mode == 1 || Mode == 3) {
    // Adding and inserting leave the dialog open for further surcharges, so they work through
    // BB_Pridej and OK is hidden. Editing is the reverse.
    BB_OK->hide();
    BB_Pridej->show();
    BB_Pridej->setText(Mode == 3 ? Q("&Vsuň") : Q("&Přidej"));
  } else if (Mode == 2) {
    BB_Pridej->hide();
    BB_OK->show();
  } else {
    RaiseInternalError(kDialogUnit, 2);
  }
}

void TVudidZ_Dlg_1_SedPritizeni::UpdateCaption() {
  switch (Mode) {
    case 1: setWindowTitle(Q("Nové přitížení")); break;
    case 2: setWindowTitle(Q("Editace přitížení")); break;
    case 3: setWindowTitle(Q("Vsunuté přitížení")); break;
    default: RaiseInternalError(kDialogUnit, 1);
  }
}

void TVudidZ_Dlg_1_SedPritizeni::RecToControls(const TIO_SedPritizeni_Rec& R) {
  TE_Nazev->setText(QString::fromStdString(R.Nazev));
  FE_x->SetValue(R.x_s);
  // FE_z and FE_ez hold the y coordinate and the y side. ControlsToRec pairs them the same way,
  // and the two have to stay in step.
  FE_z->SetValue(R.y_s);
  FE_ex->SetValue(R.ex);
  FE_ez->SetValue(R.ez);
  FE_q->SetValue(R.q);
  FE_Alfa->SetValue(R.Alfa);
  FE_Vyska->SetValue(R.Hloubka);
}

TIO_SedPritizeni_Rec TVudidZ_Dlg_1_SedPritizeni::ControlsToRec() const {
  TIO_SedPritizeni_Rec r;
  r.Nazev = TE_Nazev->text().toStdString();
  r.x_s = FE_x->Value(), r.y_s = FE_z->Value(), r.ex = FE_ex->Value(), r.ez = FE_ez->Value();
  r.q = FE_q->Value(), r.Alfa = FE_Alfa->Value(), r.Hloubka = FE_Vyska->Value();
  return r;
}

void TVudidZ_Dlg_1_SedPritizeni::ControlsToSurcharge(TSedPritizeni& S) const { RecToSurcharge(ControlsToRec(), S); }

bool TVudidZ_Dlg_1_SedPritizeni::CheckNonZero() {
  // The magnitude is compared, so the sign does not matter here: 0 and 0.0000005 are refused,
  // while 0.01 and -5 pass this test.
  if (std::abs(FE_q->Value()) > 1e-6) return true;
  Error("Je zadána nulová hodnota přitížení!");
  FE_q->setFocus();
  return false;
}

// Adds one surcharge and keeps the dialog open. The checks come before the object is created, so a
// refused entry leaves the stage untouched and nothing to release.
void TVudidZ_Dlg_1_SedPritizeni::BB_PridejClick() {
  TSedFaze* stage = Frame ? Frame->Stage() : nullptr;
  if (!stage || (Mode != 1 && Mode != 3) || !CheckControlsValid(this) || !CheckNonZero()) return;
  // The stage takes the object over through SetSedPritizeni; the dialog does not keep or delete
  // it.
  auto* surcharge = new TSedPritizeni;
  ControlsToSurcharge(*surcharge);
  // Insertions stay at the dialog's index: a further one goes in front of the previous one.
  std::int32_t index = Mode == 3 ? Index : -1;
  stage->SetSedPritizeni(index, surcharge);
  Frame->SurchargeAdded(index, Mode == 3);
  // Only the name is renewed; the other fields keep their values as a start for the next
  // surcharge. After the third one is added the field offers number 4.
  TE_Nazev->setText(QString::fromStdString(NewSurchargeName(stage->GetSedPritizeni().GetCount() + 1)));
  TE_Nazev->setFocus();
}

// Takes every way of closing the dialog. A failed check on acceptance returns without calling the
// base class, so the dialog stays open. Rejection skips the checks and leaves the surcharge as it
// was.
void TVudidZ_Dlg_1_SedPritizeni::done(int Result) {
  if (Result == Accepted) {
    if (!CheckControlsValid(this)) return;
    TSedFaze* stage = Frame ? Frame->Stage() : nullptr;
    // Only editing has something to write here, as the other two modes store their surcharges in
    // BB_PridejClick.
    TSedPritizeni* s = stage && Mode == 2 ? stage->GetSedPritizeni().GetItem(Index) : nullptr;
    if (s) {
      const std::int32_t item = Index - stage->GetSedPritizeni().GetBaseIndex();
      // Has to come before the new values are written, while the surcharge still has its old
      // outline. The redraw waits until the stage has been told of the change.
      if (Frame->Layer) Frame->Layer->InvalidateItem(item);
      ControlsToSurcharge(*s);
      stage->SedPritizeniChanged(Index);
      Frame->RefreshRow(Index);
      if (Frame->Layer) Frame->Layer->RedrawItem(item);
    }
  }
  QDialog::done(Result);
}

void TVudidZ_Dlg_1_SedPritizeni::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  TE_Nazev->setFocus();
}

// --- TSubForm_SedPritizeni ------------------------------------------------------------------------

TSubForm_SedPritizeni::TSubForm_SedPritizeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SedPritizeni"));
  setWindowTitle(Q("Přitížení"));
  setMinimumSize(720, 175);
  auto* layout = new QHBoxLayout(this);
  using list_grid::TColumnDef;
  const auto F = TColumnDef::kFloat;
  const int length = ql_unit::kMainLength, stress = ql_unit::kStress, angle = ql_unit::kAngle;
  // The units are read once, when the headers are built.
  auto unit = [](const char* Prefix, int Quantity) { return Q(Prefix) + QString::fromStdString(Bracketed(Quantity)); };
  const std::vector<TColumnDef> defs{{Q("Název přitížení"), {}, 160, TColumnDef::kText},
                                     {Q("Střed"), unit("x\\_s\\- ", length), 70, F, length},
                                     {{}, unit("y\\_s\\- ", length), 70, F, length},
                                     {Q("Rozměr"), unit("x ", length), 70, F, length},
                                     {{}, unit("y ", length), 70, F, length},
                                     {Q("Velikost"), unit("q ", stress), 70, F, stress},
                                     {Q("Natočení"), unit("\\Sa\\N ", angle), 70, F, angle},
                                     {Q("Hloubka"), unit("", length), 70, F, length}};
  list_grid::TEvents events;
  // The grid asks for cell values through this function, so no copy has to be kept in step. A row
  // without a surcharge gives an empty cell, which covers moments when the grid and the list
  // differ in length.
  events.Read = [this](int Row, int Column) {
    using V = list_grid::TCellValue;
    const TSedPritizeni* s = SurchargeAtRow(Row);
    if (!s) return V{};
    auto number = [](double X) { return V{V::kNumber, 0, {}, X, false}; };
    switch (Column) {
      case kNazev: return V{V::kText, 0, QString::fromStdString(s->Nazev), 0, false};
      case kX: return number(s->Stred.X);
      case kY: return number(s->Stred.Y);
      case kEx: return number(s->RozmerX);
      case kEz: return number(s->RozmerY);
      case kQ: return number(s->Velikost);
      case kAlfa: return number(s->Natoceni);
      case kHloubka: return number(s->Hloubka);
      default: RaiseInternalError(kUnit, 1);
    }
  };
  events.Focus = [this](int Row) { SetFocusFlag(Row); };
  // Mirrors the grid's selection into the surcharge's flag, from which the layer takes its colour.
  events.Select = [this](int Row, bool Selected) {
    TSedPritizeni* s = SurchargeAtRow(Row);
    if (!s) return;
    InvalidateItem(Row);
    if (Selected)
      s->Flags |= TSedPritizeni::c_SedPritizeniSelect;
    else
      s->Flags &= static_cast<std::uint8_t>(~TSedPritizeni::c_SedPritizeniSelect);
    RedrawItem(Row);
  };
  events.DoubleClick = [this] {
    // A double click with no valid row in focus, as in an empty grid, does nothing.
    if (SurchargeAtRow(FocusedRow())) BB_EditovatClick();
  };
  CG_Pritizeni = list_grid::CreateGrid(this, Q("Č. zat."), defs, std::move(events));
  // One caption covers the x and y columns of the centre, and the next one those of the sides,
  // which is why the second column of each pair has an empty title.
  list_grid::SpanHeader(CG_Pritizeni, kX, Q("Střed"), 2);
  list_grid::SpanHeader(CG_Pritizeni, kEx, Q("Rozměr"), 2);
  layout->addWidget(list_grid::Widget(CG_Pritizeni), 1);
  auto* side = new QVBoxLayout;
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Vsunout = new QPushButton(Q("&Vsunout"), this);
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Odstranit = new QPushButton(Q("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit}) side->addWidget(b);
  GB_Rezim = new QGroupBox(Q("Režim zadávání"), this);
  auto* rezim = new QVBoxLayout(GB_Rezim);
  CB_CelkoveKoty = new QCheckBox(Q("&Celkové kóty"), GB_Rezim);
  CB_PodrobneKoty = new QCheckBox(Q("&Podrobné kóty"), GB_Rezim);
  rezim->addWidget(CB_CelkoveKoty);
  rezim->addWidget(CB_PodrobneKoty);
  side->addWidget(GB_Rezim);
  side->addStretch();
  layout->addLayout(side);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  for (QCheckBox* box : {CB_CelkoveKoty, CB_PodrobneKoty})
    connect(box, &QCheckBox::clicked, this, [this] {
      if (Updating || !Layer) return;
      // The drawing mode only: the document is not modified.
      Layer->Invalidate();
      Layer->Settings->KreslitCelkoveKoty.Always = CB_CelkoveKoty->isChecked();
      Layer->Settings->KreslitPodrobneKoty.Always = CB_PodrobneKoty->isChecked();
      Layer->Refresh();
    });
}

void TSubForm_SedPritizeni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Layer) return;
  // The boxes take their state from the layer whenever the form is shown, as the layer holds the
  // settings. Updating keeps the click handler from writing them back meanwhile.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(Layer->Settings->KreslitCelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(Layer->Settings->KreslitPodrobneKoty.Always);
}

TSedFaze* TSubForm_SedPritizeni::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

std::int32_t TSubForm_SedPritizeni::BaseIndex() const {
  TSedFaze* stage = Stage();
  // Without a stage the base is 0; callers then find no surcharge anyway.
  return stage ? stage->GetSedPritizeni().GetBaseIndex() : 0;
}

// Takes a grid row counted from 0. A negative row, a row past the end or a missing stage gives
// null, so FocusedRow can be passed in unchecked.
TSedPritizeni* TSubForm_SedPritizeni::SurchargeAtRow(std::int32_t Row) const {
  TSedFaze* stage = Stage();
  if (!stage || Row < 0 || Row >= stage->GetSedPritizeni().GetCount()) return nullptr;
  return stage->GetSedPritizeni().GetItem(BaseIndex() + Row);
}

std::int32_t TSubForm_SedPritizeni::FocusedRow() const { return list_grid::FocusedRow(CG_Pritizeni); }

void TSubForm_SedPritizeni::SetDocument(TQLBase* Value) {
  // A document of another type becomes null here, and the form then shows an empty grid.
  Document = dynamic_cast<TVudidBase*>(Value);
  TSedFaze* stage = Stage();
  list_grid::SetRowCount(CG_Pritizeni, stage ? stage->GetSedPritizeni().GetCount() : 0);
  UpdateButtons();
}

// Setting the same document again takes the row count and the buttons from the list as it stands.
void TSubForm_SedPritizeni::Refresh() { SetDocument(Document); }

void TSubForm_SedPritizeni::UpdateButtons() {
  const bool rows = list_grid::RowCount(CG_Pritizeni) > 0;
  // Inserting, editing and removing need a row to refer to; adding works in an empty grid too.
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit}) b->setEnabled(rows);
  BB_Pridat->setEnabled(true);
}

void TSubForm_SedPritizeni::InvalidateItem(std::int32_t Row) {
  if (Layer) Layer->InvalidateItem(Row);
}

void TSubForm_SedPritizeni::RedrawItem(std::int32_t Row) {
  if (Layer) Layer->RedrawItem(Row);
}

// Moves the focus flag to Row, so that at most one surcharge carries it. The whole list is
// searched for the old one, because insertions and deletions shift rows. A row out of range, such
// as -1, just clears the flag.
void TSubForm_SedPritizeni::SetFocusFlag(std::int32_t Row) {
  TSedFaze* stage = Stage();
  if (!stage || stage->GetSedPritizeni().GetCount() == 0) return;
  for (std::int32_t r = 0; r < stage->GetSedPritizeni().GetCount(); ++r) {
    TSedPritizeni* s = SurchargeAtRow(r);
    if (!(s->Flags & TSedPritizeni::c_SedPritizeniFocus)) continue;
    InvalidateItem(r);
    s->Flags &= static_cast<std::uint8_t>(~TSedPritizeni::c_SedPritizeniFocus);
    RedrawItem(r);
  }
  if (TSedPritizeni* s = SurchargeAtRow(Row)) {
    InvalidateItem(Row);
    s->Flags |= TSedPritizeni::c_SedPritizeniFocus;
    RedrawItem(Row);
  }
}

// Expects the list to hold the new surcharge already, and Index to be its list index, also after
// an append. With base index 1 and a third surcharge at index 3, the row is 2: the grid of two
// rows grows by one at the end and the focus moves there. An insertion only adds its row and does
// not move the focus here.
void TSubForm_SedPritizeni::SurchargeAdded(std::int32_t Index, bool Inserted) {
  const std::int32_t row = Index - BaseIndex();
  if (Inserted) {
    list_grid::InsertRow(CG_Pritizeni, row);
  } else {
    list_grid::InsertRow(CG_Pritizeni, list_grid::RowCount(CG_Pritizeni));
    list_grid::SetFocusedRow(CG_Pritizeni, row);
    // The grid reports no move when its focus bar already stood on the row.
    SetFocusFlag(row);
  }
  if (Layer) Layer->Refresh();
}

// The row number is not needed: repainting makes the grid read its cells again.
void TSubForm_SedPritizeni::RefreshRow(std::int32_t) { list_grid::Repaint(CG_Pritizeni); }

bool TSubForm_SedPritizeni::ExecuteDialog(TVudidZ_Dlg_1_SedPritizeni& Dialog) {
  try {
    const QRect grid = list_grid::Widget(CG_Pritizeni)->geometry();
    PlaceFormAtPoint(&Dialog, mapToGlobal(grid.bottomLeft()), mapToGlobal(grid.topLeft()));
    // OnExecuteDialog, when set, stands in for the modal loop and supplies the result.
    const int result = OnExecuteDialog ? OnExecuteDialog(Dialog) : Dialog.exec();
    return result == QDialog::Accepted;
  } catch (const std::exception&) {
    // An exception derived from std::exception ends the dialog with the same result as Storno.
    return false;
  }
}

// The surcharges are stored while the dialog is open. The result therefore tells how it was closed
// and not whether something was added.
bool TSubForm_SedPritizeni::EditNewSurcharge(const TIO_SedPritizeni_Rec& Record) {
  TVudidZ_Dlg_1_SedPritizeni dialog(this);
  dialog.Frame = this;
  dialog.Setup(1, Record, -1);
  return ExecuteDialog(dialog);
}

// Index is a list index; repeated insertions from one dialog all use it.
bool TSubForm_SedPritizeni::EditInsertedSurcharge(const TIO_SedPritizeni_Rec& Record, std::int32_t Index) {
  TVudidZ_Dlg_1_SedPritizeni dialog(this);
  dialog.Frame = this;
  dialog.Setup(3, Record, Index);
  return ExecuteDialog(dialog);
}

bool TSubForm_SedPritizeni::EditSurchargeAt(std::int32_t Index) {
  TSedFaze* stage = Stage();
  if (!stage) return false;
  TSedPritizeni* s = stage->GetSedPritizeni().GetItem(Index);
  // Index counts from the list's base index, not from the grid's row 0.
  if (!s) return false;
  TVudidZ_Dlg_1_SedPritizeni dialog(this);
  dialog.Frame = this;
  dialog.Setup(2, SurchargeToRec(s, stage->GetSedPritizeni().GetCount()), Index);
  return ExecuteDialog(dialog);
}

// Offers the focused surcharge's values as a template under a new name, so similar surcharges are
// quick to enter. With no surcharges or no valid focus the record's defaults are used. On a list
// of 4 the name gets number 5.
TIO_SedPritizeni_Rec TSubForm_SedPritizeni::PrepareNew() const {
  TSedFaze* stage = Stage();
  const std::int32_t count = stage ? stage->GetSedPritizeni().GetCount() : 0;
  TIO_SedPritizeni_Rec record = SurchargeToRec(count > 0 ? SurchargeAtRow(FocusedRow()) : nullptr, count);
  record.Nazev = NewSurchargeName(count + 1);
  return record;
}

void TSubForm_SedPritizeni::BB_PridatClick() {
  if (!Stage()) return;
  EditNewSurcharge(PrepareNew());
  UpdateButtons();
}

void TSubForm_SedPritizeni::BB_VsunoutClick() {
  if (!Stage()) return;
  // Without a focused row the insertion goes to the start of the list. With base index 1 and row 2
  // in focus it goes to index 3, in front of the focused surcharge.
  EditInsertedSurcharge(PrepareNew(), std::max(0, FocusedRow()) + BaseIndex());
  UpdateButtons();
}

void TSubForm_SedPritizeni::BB_EditovatClick() {
  if (SurchargeAtRow(FocusedRow())) EditSurchargeAt(FocusedRow() + BaseIndex());
}

// Removes the selected surcharges, or the focused one when none is selected. Those concerned are
// first drawn in the delete colour, then the user is asked; a refusal puts the saved flags back.
void TSubForm_SedPritizeni::BB_OdstranitClick() {
  TSedFaze* stage = Stage();
  if (!stage) return;
  const std::int32_t rows = list_grid::RowCount(CG_Pritizeni);
  const std::int32_t selected = list_grid::SelectedCount(CG_Pritizeni);
  const std::uint8_t doomed = TSedPritizeni::c_SedPritizeniToDelete;
  const std::uint8_t select = TSedPritizeni::c_SedPritizeniSelect;
  auto mark = [&](std::int32_t Row) {
    TSedPritizeni* s = SurchargeAtRow(Row);
    InvalidateItem(Row);
    // The selection flag is taken off as well, since ItemDraw would otherwise show the selection
    // colour. The grid's own selection is not touched, and the deletion below relies on it.
    s->Flags = static_cast<std::uint8_t>((s->Flags & ~select) | doomed);
    RedrawItem(Row);
  };
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    TSedPritizeni* s = SurchargeAtRow(row);
    if (!s) {
      Error("Pozice pro zrušení přitížení v řádku není správně nastavena.\rKončím odstranění zadaných přiížení!");
      return;
    }
    // Saved before marking, so that a refusal also brings back the selection and focus flags.
    const std::uint8_t saved = s->Flags;
    mark(row);
    if (Confirm("Chcete odstranit přitížení: " + s->Nazev)) {
      // The list is shortened before the grid, so a cell read while the row is being deleted
      // already meets the remaining surcharges. The variable s is not used from here on.
      stage->DeleteSedPritizeni(row + BaseIndex());
      list_grid::DeleteRow(CG_Pritizeni, row);
    } else {
      InvalidateItem(row);
      s->Flags = saved;
      RedrawItem(row);
    }
  } else {
    std::vector<std::uint8_t> saved;
    // Flags are saved for all rows, not only the selected ones, so that a row number serves
    // directly as the position in saved.
    for (std::int32_t r = 0; r < rows; ++r) saved.push_back(SurchargeAtRow(r)->Flags);
    for (std::int32_t r = 0; r < rows; ++r)
      if (list_grid::Selected(CG_Pritizeni, r)) mark(r);
    char text[160];
    std::snprintf(text, sizeof text, "Chcete odstranit všechna vybraná přitížení (aktuální počet: %d z %d)", selected,
                  rows);
    if (Confirm(text)) {
      // The walk stays on a row whose surcharge went, so that adjacent selected rows all go.
      for (std::int32_t r = 0; r < list_grid::RowCount(CG_Pritizeni);) {
        // With rows 1 and 2 of four selected, r = 0 is passed over, then r = 1 deletes twice as
        // the second one moves up. The former row 3 now stands at 1 and stays, and r = 2 meets a
        // row count of 2 and ends the walk.
        if (list_grid::Selected(CG_Pritizeni, r)) {
          stage->DeleteSedPritizeni(r + BaseIndex());
          list_grid::DeleteRow(CG_Pritizeni, r);
        } else {
          ++r;
        }
      }
    } else {
      for (std::int32_t r = 0; r < rows; ++r) {
        InvalidateItem(r);
        SurchargeAtRow(r)->Flags = saved[static_cast<std::size_t>(r)];
        RedrawItem(r);
      }
    }
  }
  // After a deletion another surcharge may stand in the focused row without the flag, and the grid
  // need not report a move. Setting it again here brings the grid and the layer together.
  SetFocusFlag(FocusedRow());
  if (Layer) Layer->Refresh();
  UpdateButtons();
}
