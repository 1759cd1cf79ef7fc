/*
 * Carries a change made in the side frame through to the picture. The user's choice is stored in
 * the current variant, the stage is computed again if the choice affects the result, and the layer
 * gets new diagrams and is refreshed. Tabs stand for entries of the stage's variant list by
 * position, so the two must keep the same order and count. The layer holds its own copy of the
 * diagram points but reads the variant's drawing options while drawing, so changing such an option
 * needs a redraw and no computation. The settings page edits the layer's colours in place.
 */
#include "ZirerZ_Vypocet.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_KresbaVysledku.h"
#include "ScopedFlag.h"
#include "String_Common.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base_1D.h"
#include "QL_NumSupp.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "TL_ReportValues.h"
#include "TL_SpoctenaSila.h"
#include "VGLViewS.h"
#include "VGLWorld.h"
#include "Zirer_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace velt;

// The frame tests this for null before each use, so it can edit and compute variants even while no
// result layer exists.
TLayer_ZirerVypocet* LayerZirerVypocet = nullptr;

namespace {

constexpr char kUnit[] = "ZirerZ_Vypocet";
constexpr double kNormalWidth = 0.1;  // mm

// The lambda returns a value just to give the constant an initialiser, which makes the
// registration run during the unit's static initialisation.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ZirerVypocet::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return ReportText(TlakyzVypocetTextBase + N); }

// The drawings' common font at a height of paper millimetres.
TTextFont CommonFont(double Height) {
  // Works on a copy, so the height set here does not reach the font shared by the other drawings.
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{Height, unMM};
  return font;
}

// The largest magnitude of a row's values.
double MaxMagnitude(const TQLRadaBodu& Row) { return std::max(std::fabs(Row.MinY()), std::fabs(Row.MaxY())); }

// A diagram of (depth, pressure) points as (pressure, depth), closed on the axis at the top and at
// the structure's foot.
std::unique_ptr<TXYPtList> ClosedDiagram(const TXYPtList* Diagram, double Length) {
  auto list = std::make_unique<TXYPtList>();
  list->Add(TXYPt{0.0, 0.0});
  if (Diagram)
    for (std::int32_t i = Diagram->GetBaseIndex(); i <= Diagram->GetLastIndex(); ++i) {
      const TXYPt p = Diagram->GetPoint(i);
      list->Add(TXYPt{p.Y, p.X});
    }
  list->Add(TXYPt{0.0, Length});
  return list;
}

std::unique_ptr<TQLRadaBodu> DiagramRow(const TXYPtList& List) {
  auto row = std::make_unique<TQLRadaBodu>(0.0, 1.0);
  // The swap turns the closed list back to depth first. Pressures are then the row's Y values,
  // which MaxMagnitude relies on. The marked breaks are what the pfBreakPoints style labels.
  row->AssignSwappedXYPtList(List);
  row->MarkBreakPoints();
  return row;
}

}  // namespace

// --- TLayer_ZirerVypocet -------------------------------------------------------------------------

TLayer_ZirerVypocet::TLayer_ZirerVypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZirer_Vypocet>()) {}

TLayer_ZirerVypocet::~TLayer_ZirerVypocet() {
  // The global is cleared only if it still points here, so destroying an old layer does not
  // disconnect one that has already taken its place.
  if (LayerZirerVypocet == this) LayerZirerVypocet = nullptr;
}

std::int32_t TLayer_ZirerVypocet::GetItemCount() {
  // Requiring a current variant here also supports DrawScheme, which uses the variant without a
  // test of its own.
  return Document && Frame && Frame->CurrentVariant() ? 4 : 0;
}

// The three panels are fitted into the visible rectangle at drawing time, so they report no
// extent. Item 0 alone takes the base layer's. An item number outside 0 to 3 is an internal error.
std::unique_ptr<TXYExtent> TLayer_ZirerVypocet::GetItemExtent(TWorld* World, std::int32_t Item) {
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  if (Item >= 1 && Item <= 3) return nullptr;
  RaiseInternalError(kUnit, 4);
}

void TLayer_ZirerVypocet::SetDiagrams(const TZirerFaze* Stage) {
  // Everything is dropped before the stage is looked at, so a null stage cannot leave the last
  // stage's diagrams behind. ItemDraw skips a diagram panel whose row is missing.
  TlakX.reset();
  TlakZ.reset();
  RadaX.reset();
  RadaZ.reset();
  if (!Stage) return;
  const TTLSpoctenaSilaList& forces = Stage->GetSpocteneSily();
  const double length = Stage->GetKonstrukce().H;
  TlakX = ClosedDiagram(forces.VyslTlakX.get(), length);
  TlakZ = ClosedDiagram(forces.VyslTlakZ.get(), length);
  // The rows are made from the closed lists, not from the raw results, so they include the two
  // closing points on the axis. The lists must therefore be built first.
  RadaX = DiagramRow(*TlakX);
  RadaZ = DiagramRow(*TlakZ);
}

std::int32_t TLayer_ZirerVypocet::CommonScale() const {
  // A missing row counts as -1, below any real magnitude, so the other row decides the maximum.
  const double a = RadaX ? std::round(MaxMagnitude(*RadaX)) : -1.0;
  const double b = RadaZ ? MaxMagnitude(*RadaZ) : -1.0;
  return WholeScale(2 * RoundUpToScaleStep(std::max(a, b)));
}

void TLayer_ZirerVypocet::DrawPanelTitle(TWorld& World, const TXYRect& Panel, const std::string& First,
                                         const std::string& Second, const std::string& Third) {
  World.SetTextAngle(0);
  // The common font; a metafile gets it one millimetre smaller.
  const TUnitsValue common = SharedTextFont(kNoteFont).Height;
  World.SetTextFont(CommonFont(World.Tag() == 3 ? common.Value - 1 : common.Value));
  World.SetTextAlign(TextAlign(1, 4));
  const double line = World.TextHeight("0");
  // Text starts from the middle of the panel's Y1 edge and moves away in the direction of axis_,
  // which ItemDraw must have set for this world before.
  const TXYPt anchor{(Panel.X1 + Panel.X2) / 2, Panel.Y1};
  World.SetTextFontColor(Settings->BarvaPopisy);
  // The third line lies nearest the panel and the first farthest away. With a line height of 4 and
  // axis_ of 1 they sit at Y1 + 4, Y1 + 8 and Y1 + 12. An empty third line still keeps its place,
  // so the headings of the three panels stay level.
  World.TextOutXY(TXYPt{anchor.X, anchor.Y + axis_ * line}, Third, true);
  World.TextOutXY(TXYPt{anchor.X, anchor.Y + 2 * axis_ * line}, Second, true);
  World.SetTextFontColor(Settings->BarvaNadpis);
  World.TextOutXY(TXYPt{anchor.X, anchor.Y + 3 * axis_ * line}, First, true);
  World.SetTextAlign(TextAlign(0, 0));
}

// Draws the structure first, because that fixes the scale, and then lays the wedge, terrain,
// interface and water lines over it in the same panel coordinates. The caller must make sure that
// the frame has a current variant; ItemDraw does so. Without an active stage nothing is drawn.
void TLayer_ZirerVypocet::DrawScheme(TWorld& World, const TXYRect& Panel, double Gap, std::uint32_t Style,
                                     const TColorSet& Colours) {
  const TZirerFaze* stage = Document->GetAktZirerFaze();
  if (!stage) return;
  const TZirerPosouzeni* variant = Frame->CurrentVariant();
  World.SetPenColor(0xFFFFFF);
  World.SetPenWidth(World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kNormalWidth, unMM});
  World.SetPenStyle(psDash);
  World.SetTextHeight(TUnitsValue{static_cast<double>(variant->VelikostPopisu), unMM});
  World.SetTextFont(CommonFont(variant->VelikostPopisu));
  // The panel is narrowed by half a gap on each side for the drawing, while the title is still
  // centred on the full panel. Both have the same middle, so the title stays above the structure.
  const TXYRect p{Panel.X1 + Gap / 2, Panel.Y1, Panel.X2 - Gap / 2, Panel.Y2};
  const double c = (p.X1 + p.X2) / 2, h = (p.X2 - p.X1) / 2, top = p.Y1;
  const TTLKonstrukce& structure = stage->GetKonstrukce();
  TQLRadaBodu outline(0.0, 1.0);
  // The face is given as (offset, depth) and the column drawing wants depth first, hence the swap.
  // Further down the same face is used unswapped, through map.
  outline.AssignSwappedXYPtList(structure.GetRub());
  // A copy, so that the structure gets its own curve colour while the caller's set stays as it
  // was.
  TColorSet colours = Colours;
  colours[csCurve] = Settings->BarvaKonstrukce;
  double sx = 1, sy = 1;
  DrawProfilColumn(World, p, outline, sx, sy, "m", colours, (Style | pfCentredThick) & ~0x0148u, -1);
  // Turns a point of the structure, offset and depth, into panel coordinates. It is defined after
  // DrawProfilColumn because it needs the scales sx and sy that the column was drawn with; mapped
  // any earlier, points would use the starting value 1 and miss the outline.
  auto map = [&](TXYPt P) { return TXYPt{c + P.X * sx, top + P.Y * sy}; };

  // Earth-wedge slip lines.
  World.SetPenStyle(psSolid);
  World.SetPenColor(Settings->BarvaKlin);
  World.SetPenWidth(TUnitsValue{5 * kNormalWidth, unMM});
  const TTLSpoctenaSilaList& forces = stage->GetSpocteneSily();
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i) {
    const TTLSpoctenaSila& f = *forces.GetSila(i);
    // Of the computed forces, those of the wedge's weight carry the slip line, as the segment from
    // Bod3 to Bod2. A stage without such a force simply gets no line.
    if (f.Typ == TTLSpoctenaSila::kTihaKlinu) World.LineXY(dfPen, map(f.Bod3), map(f.Bod2), true);
  }

  // Terrain behind the structure (slope 1:s, inclined part d long).
  const TTLRiruz& terrain = stage->GetRiruz();
  World.SetPenColor(Settings->BarvaRiruz);
  World.SetPenWidth(TUnitsValue{8 * kNormalWidth, unMM});
  // A slope of zero is replaced by 1, which keeps the divisions below defined.
  const double s = terrain.S != 0 ? terrain.S : 1.0, d = terrain.D;
  switch (terrain.Typ) {
    case 0: World.LineXY(dfPen, TXYPt{c + h, top}, TXYPt{c, top}, true); break;
    case 1: World.LineXY(dfPen, TXYPt{c + h, top - h / s}, TXYPt{c, top}, true); break;
    case 2:
    case 3: {
      // Types 2 and 3 share one shape, with the slope turned the other way for type 3.
      const double sign = terrain.Typ == 2 ? 1.0 : -1.0;
      // The slope ends inside the panel. With d = 2, s = 5, h = 10 and type 2, e is 0.4: the line
      // runs from (c, top) to (c + 2, top - 0.4) and then level to c + 10. With d = 12 the break
      // lies outside the panel, and the single line in the other branch ends at (c + 10, top - 2).
      if (d < h) {
        const double e = sign * d / s;
        World.LineXY(dfPen, TXYPt{c + d, top - e}, TXYPt{c, top}, true);
        World.LineXY(dfPen, TXYPt{c + h, top - e}, TXYPt{c + d, top - e}, true);
      } else {
        World.LineXY(dfPen, TXYPt{c + h, top - sign * h / s}, TXYPt{c, top}, true);
      }
      break;
    }
    default: break;
  }

  // Horizontals that end where they meet the structure.
  TXYPtList polyline;
  const TXYPtList& face = structure.GetRub();
  // The face is mapped before the search, so that the intersections come out in panel coordinates
  // and can be used as line ends directly.
  for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i) polyline.Add(map(face.GetPoint(i)));
  // Draws a level line at the given depth from the panel edge FromX to the first intersection
  // found with the structure. The search runs across the whole panel, from right to left. At a
  // depth where the structure is not met, no line appears. The pen is the one set by the caller.
  auto toStructure = [&](double Depth, double FromX) {
    const double y = top + Depth * sy;
    std::unique_ptr<TXYPtList> hits;
    if (IntersectSegmentPolyline(TXYPt{c + h, y}, TXYPt{c - h, y}, polyline, hits) == 0 && hits &&
        hits->GetCount() > 0)
      World.LineXY(dfPen, TXYPt{FromX, y}, hits->GetPoint(hits->GetBaseIndex()), true);
  };
  World.SetPenColor(Settings->BarvaRozhrani);
  World.SetPenWidth(TUnitsValue{kNormalWidth, unMM});
  const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
  // Starts at the second interface, so a profile with a single interface draws no line here.
  for (std::int32_t i = interfaces.GetBaseIndex() + 1; i <= interfaces.GetLastIndex(); ++i)
    toStructure(interfaces.GetRozhrani(i)->Hloubka, c + h);

  const TTLVoda& water = stage->GetVoda();
  World.SetPenColor(Settings->BarvaVoda);
  const bool pores = water.Typ == TTLVoda::kPorovyTlak;
  World.SetPenStyle(pores ? psDash : psSolid);
  // Types 1, 3 and 4 get a line on both sides of the structure and type 2 one behind it only; any
  // other type gets none. For pore pressure the saturation depths take the place of the water
  // levels and the pen is dashed.
  if (water.Typ >= 1 && water.Typ <= 4) toStructure(pores ? water.NasyceniZa : water.HladinaZa, c + h);
  if (water.Typ == 1 || water.Typ == 3 || water.Typ == 4)
    toStructure(pores ? water.NasyceniPred : water.HladinaPred, c - h);
  World.SetPenStyle(psSolid);

  DrawPanelTitle(World, Panel, "Geometrie konstrukce",
                 "Délka konstrukce = " + tl::QuantityText(tl::kLengthQuantity, structure.H) + " " +
                     tl::QuantityUnit(tl::kLengthQuantity),
                 "");
}

void TLayer_ZirerVypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document) return;
  const TColorSet colours = MakeColorSet(Settings->BarvaSpocteneHodnoty, Settings->BarvaPopisy, Settings->BarvaPopisy,
                                         Settings->BarvaVypln, Settings->BarvaMeritko, Settings->BarvaOsa);
  std::uint32_t style = 0x05ED;
  std::int32_t common = -1;
  const TZirerPosouzeni* variant = Frame ? Frame->CurrentVariant() : nullptr;
  if (variant) {
    // The common scale applies to the two diagrams alone. With -1 each of them is drawn without
    // one.
    if ((Item == 2 || Item == 3) && variant->GetSrovnatMeritko()) common = CommonScale();
    if (variant->GetNekreslitHodnoty()) style &= ~pfEveryPoint;
    // Applied after the option that hides values, so if both were set, the break points would
    // still be labelled.
    if (variant->GetKreslitVyznamne()) style = (style & ~pfEveryPoint) | pfBreakPoints;
    if (!variant->GetSrafovat()) style &= ~pfHatch;
  }
  // Done before any panel is drawn, since DrawPanelTitle reads axis_ to know on which side of the
  // panel edge its lines go. It is set again for each item because the next world may have its
  // axis the other way round.
  switch (World->GetAxisModeA()) {
    case 0: axis_ = 1; break;
    case 1: axis_ = -1; break;
    default: RaiseInternalError(kUnit, 3);
  }
  const TXYRect shown = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  // The gap comes from the margin between the drawable and the visible width. With widths of 110
  // and 100, g is 20 and w is (100 - 20) / 3, about 26.67. The panels then start at 0, 36.67 and
  // 73.33, and the last one ends exactly at 100.
  const double g = 2 * (std::fabs(whole.X2 - whole.X1) - std::fabs(shown.X2 - shown.X1));
  const double w = (std::fabs(shown.X2 - shown.X1) - g) / 3;
  // The smaller edge is taken as the left one, and the widths above are absolute, so a rectangle
  // with swapped X values gives the same layout.
  const double left = std::min(shown.X1, shown.X2);
  auto panel = [&](int K) {
    const double x = left + K * (g / 2 + w);
    return TXYRect{x, shown.Y1, x + w, shown.Y2};
  };
  const TZirerFaze* stage = Document->GetAktZirerFaze();
  switch (Item) {
    case 0:
      World->SetPenColor(0x000000);
      World->DotXY(TXYPt{0, 0}, true);
      World->DotXY(TXYPt{10, 10}, true);
      break;
    case 1:
      if (variant) DrawScheme(*World, panel(0), g, style, colours);
      break;
    case 2:
    case 3: {
      const TQLRadaBodu* row = Item == 2 ? RadaX.get() : RadaZ.get();
      if (!row || !stage || !variant) break;
      // The bit is set or cleared outright, so the result does not depend on the starting style.
      // The scheme panel is not affected by this option.
      if (variant->GetPrubehySilne())
        style |= pfThick;
      else
        style &= ~pfThick;
      const TTLSpoctenaSilaList& forces = stage->GetSpocteneSily();
      const TXYRect p = panel(Item - 1);
      if (Item == 2)
        DrawPanelTitle(*World, p, "Vodorovná složka",
                       "Celková síla = " + tl::QuantityText(tl::kForceQuantity, forces.CelkovaSilaX) + OutText(1),
                       "Hloubka těžiště =" + tl::QuantityText(tl::kLengthQuantity, forces.VyslBod.Y) +
                           tl::QuantityUnit(tl::kLengthQuantity));
      else
        DrawPanelTitle(*World, p, "Svislá složka",
                       "Celková síla = " + tl::QuantityText(tl::kForceQuantity, forces.CelkovaSilaZ) + OutText(1),
                       "Posun. těžiště =" + tl::QuantityText(tl::kLengthQuantity, forces.VyslBod.X) +
                           tl::QuantityUnit(tl::kLengthQuantity));
      // DrawPanelTitle leaves the heading font selected, so the variant's label size has to be set
      // after it and before the column is drawn.
      World->SetTextHeight(TUnitsValue{static_cast<double>(variant->VelikostPopisu), unMM});
      World->SetTextFont(CommonFont(variant->VelikostPopisu));
      double sx = 1, sy = 1;
      DrawProfilColumn(*World, p, *row, sx, sy, OutText(2), colours, style, common);
      break;
    }
    default: RaiseInternalError(kUnit, 5);
  }
}

// --- TSubForm_ZirerVypocet -----------------------------------------------------------------------

TSubForm_ZirerVypocet::TSubForm_ZirerVypocet(QWidget* Parent) : TSubForm_Vypocet_Base(Parent) {
  setObjectName(QStringLiteral("TSubForm_ZirerVypocet"));
  setWindowTitle(QStringLiteral("Posouzení"));
  setMinimumSize(750, 240);
  LA_Posouzeni->setText(QStringLiteral("Výpočet:"));
  BB_Posouzeni_Add->setText(QStringLiteral("&Přidat"));
  BB_Posouzeni_Del->setText(QStringLiteral("&Odstranit"));
  BB_Podrobne->hide();
  TC_Posouzeni->setShape(QTabBar::RoundedNorth);
  CG_SpocteneSily->Columns().Items(4)->Header().Row1()->SetCaption(
      QString::fromStdString("y " + tl::BracketedUnit(tl::kLengthQuantity)));
  CG_SpocteneSily->Columns().Items(5)->SetTSelectable(false);
  CG_SpocteneSily->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };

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
  GB_Pocitat = new QGroupBox(QStringLiteral("Počítat"), PN_2);
  GB_Pocitat->setGeometry(0, 0, 190, 200);
  auto* pocitat = new QVBoxLayout(GB_Pocitat);
  RB_TlakAktivni = radio(GB_Pocitat, "&Aktivní tlak", "RB_TlakAktivni");
  RB_TlakVKlidu = radio(GB_Pocitat, "&Tlak v klidu", "RB_TlakVKlidu");
  RB_TlakPasivni = radio(GB_Pocitat, "P&asivní tlak", "RB_TlakPasivni");
  CB_VytvoreniZemnihoKlinu = check(GB_Pocitat, "Vytvoření &zem. klínu", "CB_VytvoreniZemnihoKlinu");
  CB_MinimDimenzTlak = check(GB_Pocitat, "&Minim. dimenzační tlak", "CB_MinimDimenzTlak");
  CB_OdecistSoudrznost = check(GB_Pocitat, "O&dečíst soudrž. od přit.", "CB_OdecistSoudrznost");
  RB_TlakAktivni->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{RB_TlakAktivni, RB_TlakVKlidu, RB_TlakPasivni,
                                                    CB_VytvoreniZemnihoKlinu, CB_MinimDimenzTlak, CB_OdecistSoudrznost})
    pocitat->addWidget(w);
  pocitat->addStretch();

  GB_Kresba = new QGroupBox(QStringLiteral("Kresba"), PN_2);
  GB_Kresba->setGeometry(192, 0, 170, 200);
  auto* kresba = new QGridLayout(GB_Kresba);
  RB_KreslitVsechnyHodnoty = radio(GB_Kresba, "&Kreslit všechny hod.", "RB_KreslitVsechnyHodnoty");
  RB_NereslitHodnoty = radio(GB_Kresba, "&Nekreslit hodnoty", "RB_NereslitHodnoty");
  RB_KreslitVyznamneHodnoty = radio(GB_Kresba, "Kr&eslit významné", "RB_KreslitVyznamneHodnoty");
  CB_Srafovat = check(GB_Kresba, "Šra&fovat", "CB_Srafovat");
  CB_SrovnatMeritko = check(GB_Kresba, "Sr&ovnat měřítko", "CB_SrovnatMeritko");
  CB_PrubehySilne = check(GB_Kresba, "&Průběhy silně", "CB_PrubehySilne");
  // The label sizes are a group of their own beside the value choice.
  auto* sizes = new QWidget(GB_Kresba);
  auto* sizesLayout = new QVBoxLayout(sizes);
  sizesLayout->setContentsMargins(0, 0, 0, 0);
  RB_PopisMaly = radio(sizes, "Popis - &malý", "RB_PopisMaly");
  RB_PopisStredni = radio(sizes, "Popis - &střední", "RB_PopisStredni");
  RB_PopisVelky = radio(sizes, "Popis - &velký", "RB_PopisVelky");
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) sizesLayout->addWidget(b);
  // Qt makes radio buttons with the same parent exclude each other. Adding these to the layout
  // moves them from the group box to this widget, so the value choice and the label size form two
  // independent sets. With one common parent, picking a size would clear the value choice.
  auto* values = new QWidget(GB_Kresba);
  auto* valuesLayout = new QVBoxLayout(values);
  valuesLayout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty,
                                                    RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
                                                    CB_PrubehySilne})
    valuesLayout->addWidget(w);
  kresba->addWidget(values, 0, 0);
  kresba->addWidget(sizes, 1, 0);
  RB_KreslitVsechnyHodnoty->setChecked(true);
  RB_PopisStredni->setChecked(true);

  // The handlers hang on clicked, which Qt sends for user actions and not for setChecked, so
  // loading a variant into the controls does not store it back.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           RB_TlakAktivni, RB_TlakVKlidu, RB_TlakPasivni, CB_VytvoreniZemnihoKlinu, CB_MinimDimenzTlak,
           CB_OdecistSoudrznost})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_TlakClick(); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
           CB_PrubehySilne})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_KreslitVsechnyHodnotyClick(); });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_PopisMalyClick(); });
  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  // A change of tabs first ends an open edit of the grid.
  connect(TC_Posouzeni, &QTabBar::tabBarClicked, this, [this](int) { TC_Posouzeni->setFocus(); });
  // The option groups fill the frame below the variant bar: the frame is never so low that their
  // rows are squeezed and the descenders and accents of their captions cut.
  const int groups = std::max(GB_Pocitat->sizeHint().height(), GB_Kresba->sizeHint().height());
  // The 34 is the height kept for the variant bar, the same as in resizeEvent. Groups 230 high
  // give a minimum of 264; groups 200 high give 234, so 240 applies.
  setMinimumSize(750, std::max(240, 34 + groups));
  resize(750, minimumHeight());
}

// Gives nullptr without a document and also for a document of another kind. The handlers rely on
// this and test the result, directly or through ZirerStage.
TZirerBase* TSubForm_ZirerVypocet::ZirerDocument() const { return dynamic_cast<TZirerBase*>(Document); }

TZirerFaze* TSubForm_ZirerVypocet::ZirerStage() const {
  TZirerBase* document = ZirerDocument();
  return document ? document->GetAktZirerFaze() : nullptr;
}

TZirerPosouzeni* TSubForm_ZirerVypocet::CurrentVariant() const {
  TZirerFaze* stage = ZirerStage();
  const int tab = TC_Posouzeni->currentIndex();
  if (!stage || tab < 0 || TC_Posouzeni->count() == 0) return nullptr;
  TZirerPosouzeniList& list = stage->GetZirerPosouzeni();
  // Tabs count from 0 and the list from its own base: with a base of 1, tab 2 is entry 3. The
  // index check covers moments when the tabs and the list differ in length.
  return list.ValidIndex(list.GetBaseIndex() + tab) ? list.GetPosouzeni(list.GetBaseIndex() + tab) : nullptr;
}

void TSubForm_ZirerVypocet::SetDocument(TQLBase* ADocument) { TSubForm_Vypocet_Base::SetDocument(ADocument); }

void TSubForm_ZirerVypocet::SetSchema(TCustomGDESchema*, TCustomGDEAdmin*, TCustomStaticSchemaView* AView) {
  // The view is the one thing kept. Until it is set, SetBorders does nothing.
  View = AView;
}

void TSubForm_ZirerVypocet::showEvent(QShowEvent* Event) {
  TSubForm_Vypocet_Base::showEvent(Event);
  ShowStep();
}

// Rebuilds the frame for the active stage and makes sure it has a variant to show. A stage without
// one gets a new variant, which also marks the document as modified. Otherwise the first variant
// is selected and thereby computed.
void TSubForm_ZirerVypocet::ShowStep() {
  TZirerFaze* stage = ZirerStage();
  if (!stage) return;
  velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  CG_SpocteneSily->Rows().SetCount(stage->GetSpocteneSily().GetCount());
  updatingGuard.Release();
  if (stage->GetZirerPosouzeni().GetCount() > 0) {
    FillTabs();
    SelectVariant(1);
  } else {
    BB_Posouzeni_AddClick();
  }
}

// Rebuilds the tabs from the list, numbered from [1]. The previous selection is lost, so callers
// select a variant afterwards.
void TSubForm_ZirerVypocet::FillTabs() {
  TZirerFaze* stage = ZirerStage();
  const std::int32_t count = stage ? stage->GetZirerPosouzeni().GetCount() : 0;
  velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  for (std::int32_t i = 1; i <= count; ++i) TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(i));
  updatingGuard.Release();
  if (count == 0) BB_Posouzeni_Add->setFocus();
  BB_Posouzeni_Del->setEnabled(count > 0);
  CG_SpocteneSily->Columns().Items(5)->SetEnabled(count > 0);
}

// Index counts from 1, like the tab captions. The controls are loaded under the Updating flag,
// then the borders are set and the variant is computed, so that the results shown belong to the
// selected tab. Without tabs the call has no effect.
void TSubForm_ZirerVypocet::SelectVariant(std::int32_t Index) {
  if (TC_Posouzeni->count() == 0) return;
  velt::ScopedFlag updatingGuard(Updating);
  TC_Posouzeni->setCurrentIndex(Index - 1);
  TZirerPosouzeni* variant = CurrentVariant();
  if (!variant) return;
  // The stored numbers do not follow the order of the buttons: 1 is passive and 2 is at rest.
  // StoreVariant has to use the same mapping.
  switch (variant->DruhTlaku) {
    case 0: RB_TlakAktivni->setChecked(true); break;
    case 1: RB_TlakPasivni->setChecked(true); break;
    case 2: RB_TlakVKlidu->setChecked(true); break;
    default: RaiseInternalError(kUnit, 1);
  }
  CB_VytvoreniZemnihoKlinu->setChecked(variant->GetZemniKlin());
  CB_MinimDimenzTlak->setChecked(variant->GetMinTlak());
  CB_OdecistSoudrznost->setChecked(variant->GetOdecistSoudrznost());
  velt::ShowKresbaVysledku(*variant, KresbaControls(), {kUnit, 6, 9, 8});
  updatingGuard.Release();
  SetBorders();
  Recompute();
}

// The reverse of SelectVariant's loading. It has to run before Recompute, SetBorders or a redraw,
// because these read the variant and not the controls.
void TSubForm_ZirerVypocet::StoreVariant() {
  TZirerPosouzeni* variant = CurrentVariant();
  if (!variant) return;
  if (RB_TlakAktivni->isChecked())
    variant->DruhTlaku = 0;
  else if (RB_TlakVKlidu->isChecked())
    variant->DruhTlaku = 2;
  else if (RB_TlakPasivni->isChecked())
    variant->DruhTlaku = 1;
  else
    RaiseInternalError(kUnit, 2);
  variant->SetZemniKlin(CB_VytvoreniZemnihoKlinu->isChecked());
  variant->SetMinTlak(CB_MinimDimenzTlak->isChecked());
  variant->SetOdecistSoudrznost(CB_OdecistSoudrznost->isChecked());
  velt::StoreKresbaVysledku(*variant, KresbaControls(), {kUnit, 6, 9, 8});
}

velt::TKresbaVysledkuControls TSubForm_ZirerVypocet::KresbaControls() const {
  return {RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
          CB_PrubehySilne, RB_PopisMaly, RB_PopisStredni, RB_PopisVelky};
}

void TSubForm_ZirerVypocet::UpdateEnables() {
  TZirerFaze* stage = ZirerStage();
  // The last variant cannot be deleted, so the stage keeps one to compute.
  BB_Posouzeni_Del->setEnabled(stage && stage->GetZirerPosouzeni().GetCount() > 1);
  const bool active = RB_TlakAktivni->isChecked();
  // A disabled option keeps its check mark and is still stored with the variant, so it comes back
  // unchanged when the pressure kind allows it again.
  CB_VytvoreniZemnihoKlinu->setEnabled(active || RB_TlakVKlidu->isChecked());
  CB_MinimDimenzTlak->setEnabled(active);
  CB_OdecistSoudrznost->setEnabled(active);
}

void TSubForm_ZirerVypocet::SetBorders() {
  const TZirerPosouzeni* variant = CurrentVariant();
  if (!variant || !View) return;
  // Larger labels get wider margins. A size other than 3, 4 or 5 leaves the borders as they are.
  switch (variant->VelikostPopisu) {
    case 3: View->SetBorderSize(TXYRect{2, 10, 10, 16}); break;
    case 4: View->SetBorderSize(TXYRect{2, 12, 10, 16}); break;
    case 5: View->SetBorderSize(TXYRect{2, 15, 15, 16}); break;
    default: break;
  }
}

// Computes the current variant and brings the grid and the layer up to date. It is the common end
// of selecting a variant, changing the pressure options and editing a coefficient.
void TSubForm_ZirerVypocet::Recompute() {
  UpdateEnables();
  TZirerFaze* stage = ZirerStage();
  TZirerPosouzeni* variant = CurrentVariant();
  if (!stage || !variant) return;
  TZirerPosouzeniList& list = stage->GetZirerPosouzeni();
  // An error of the engine is shown, and the frame stays usable with what the stage holds.
  std::string error;
  try {
    stage->ComputeEarthPressure(list.GetBaseIndex() + TC_Posouzeni->currentIndex());
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) AppMessageDlg(error, mkError, mbOK, 0, -1);
  const std::int32_t forces = stage->GetSpocteneSily().GetCount();
  // The computation may yield more forces than before, so the coefficient lists of all variants,
  // not just the current one, are filled up with 1. With 5 forces, a list of 3 gets two more
  // entries. Longer lists are not cut, so their values are there again if the count grows back.
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    TFloatList& coefficients = list.GetPosouzeni(i)->GetKoeficienty();
    const double one = 1.0;
    while (coefficients.GetCount() < forces) coefficients.Add(&one);
  }
  CG_SpocteneSily->Rows().SetCount(forces);
  CG_SpocteneSily->Cells()->RefreshAll();
  if (LayerZirerVypocet) {
    // The old picture is invalidated before its diagrams are replaced, and the refresh comes once
    // the new ones are in place.
    LayerZirerVypocet->Invalidate();
    LayerZirerVypocet->SetDiagrams(stage);
    LayerZirerVypocet->Refresh();
  }
}

// A new variant starts as a copy of the current one, or with default values if there are no tabs.
// It goes to the end of the list: adding while [2] of three is selected makes a copy of it as [4]
// and selects that.
void TSubForm_ZirerVypocet::BB_Posouzeni_AddClick() {
  TZirerFaze* stage = ZirerStage();
  if (!stage) return;
  TZirerPosouzeniList& list = stage->GetZirerPosouzeni();
  const TZirerPosouzeni* current = TC_Posouzeni->count() > 0 ? CurrentVariant() : nullptr;
  TZirerPosouzeni* variant = nullptr;
  if (current) {
    std::unique_ptr<TVeltObject> copy = current->Clone(0);
    // After release() nothing owns the copy until list.Add takes it, so no early return may come
    // between the two. The copy is also given this list as its owner.
    variant = static_cast<TZirerPosouzeni*>(copy.release());
    variant->Owner = &list;
  } else {
    variant = new TZirerPosouzeni(&list, stage->GetSpocteneSily().GetCount());
  }
  list.Add(variant);
  if (Document) Document->SetModified(true);
  FillTabs();
  velt::ScopedFlag updatingGuard(Updating);
  SelectVariant(list.GetCount());
  updatingGuard.Release();
  UpdateEnables();
}

void TSubForm_ZirerVypocet::BB_Posouzeni_DelClick() {
  TZirerFaze* stage = ZirerStage();
  TZirerPosouzeni* variant = CurrentVariant();
  if (!stage || !variant) return;
  TZirerPosouzeniList& list = stage->GetZirerPosouzeni();
  // Remembered now, because FillTabs rebuilds the tabs and loses the selection.
  const int tab = TC_Posouzeni->currentIndex();
  if (LayerZirerVypocet) LayerZirerVypocet->Invalidate();
  list.AtClear(list.GetBaseIndex() + tab);
  FillTabs();
  if (Document) Document->SetModified(true);
  velt::ScopedFlag updatingGuard(Updating);
  // Selects the variant that moved into the gap, or the last one. Deleting [2] of three gives
  // min(2, 2), the former [3]; deleting [3] gives min(3, 2), so [2]. The new count must be used,
  // hence after AtClear.
  SelectVariant(std::min(tab + 1, list.GetCount()));
  updatingGuard.Release();
  UpdateEnables();
}

// These options change the result, so the variant is stored first and then computed; the other way
// round the computation would still use the old options.
void TSubForm_ZirerVypocet::RB_TlakClick() {
  if (Updating) return;
  StoreVariant();
  Recompute();
  if (TZirerBase* document = ZirerDocument()) document->AnalysisSettingsChanged();
}

// These options change just the look of the diagrams, which ItemDraw reads from the variant, so a
// redraw is enough.
void TSubForm_ZirerVypocet::RB_KreslitVsechnyHodnotyClick() {
  if (Updating) return;
  StoreVariant();
  if (LayerZirerVypocet) {
    LayerZirerVypocet->Invalidate();
    LayerZirerVypocet->Refresh();
  }
  if (TZirerBase* document = ZirerDocument()) document->AnalysisSettingsChanged();
}

void TSubForm_ZirerVypocet::RB_PopisMalyClick() {
  if (Updating) return;
  if (LayerZirerVypocet) LayerZirerVypocet->Invalidate();
  StoreVariant();
  if (TZirerBase* document = ZirerDocument()) document->AnalysisSettingsChanged();
  // Comes after StoreVariant, since the margins follow the label size held in the variant, and
  // before the refresh, so that the new picture uses them.
  SetBorders();
  if (LayerZirerVypocet) LayerZirerVypocet->Refresh();
}

void TSubForm_ZirerVypocet::CG_SpocteneSilyDataRead(int Row, int Column) {
  TSubForm_Vypocet_Base::CG_SpocteneSilyDataRead(Row, Column);
  if (Column != 5) return;
  const TZirerPosouzeni* variant = CurrentVariant();
  const TFloatList* coefficients = variant ? &variant->GetKoeficienty() : nullptr;
  // Grid rows count from 0 and are shifted by the list's base. Without a variant, or for a row
  // past the end of its list, the cell gets the unset value.
  const std::int32_t k = coefficients ? coefficients->GetBaseIndex() + Row : 0;
  double value = UnsetDouble();
  if (coefficients && coefficients->ValidIndex(k)) coefficients->GetItemTo(k, &value);
  FC_Koef->SetValue(value);
}

// Column 5, the coefficient, is the one column written here. A changed value is computed at once.
void TSubForm_ZirerVypocet::CG_SpocteneSilyDataWrite(int Row, int Column) {
  TZirerPosouzeni* variant = CurrentVariant();
  if (Column != 5 || !variant) return;
  TFloatList& coefficients = variant->GetKoeficienty();
  // Fills the list up to the edited row, so that index k exists. Writing row 3 of a list with 2
  // entries adds two ones first.
  const double one = 1.0;
  while (coefficients.GetCount() <= Row) coefficients.Add(&one);
  const std::int32_t k = coefficients.GetBaseIndex() + Row;
  const double value = FC_Koef->Value();
  double stored = 0;
  coefficients.GetItemTo(k, &stored);
  // Leaving a cell without a change ends here, which spares a computation and the notice to the
  // document.
  if (value == stored) return;
  coefficients.SetValue(k, value);
  Recompute();
  if (TZirerBase* document = ZirerDocument()) document->AnalysisSettingsChanged();
}

void TSubForm_ZirerVypocet::resizeEvent(QResizeEvent* Event) {
  TSubForm_Vypocet_Base::resizeEvent(Event);
  // The groups keep the widths given in the constructor, 190 and 170, and a gap of 2, together
  // 362. At a frame width of 750 the panel starts at 388 and the grid gets 750 - 362 - 4 = 384.
  const int groups = GB_Pocitat->width() + GB_Kresba->width() + 2;
  PN_2->setGeometry(width() - groups, 34, groups, height() - 34);
  GB_Pocitat->setGeometry(0, 0, GB_Pocitat->width(), PN_2->height());
  GB_Kresba->setGeometry(GB_Pocitat->width() + 2, 0, GB_Kresba->width(), PN_2->height());
  CG_SpocteneSily->setGeometry(0, 34, std::max(0, width() - groups - 4), height() - 34);
  TC_Posouzeni->resize(std::max(40, PN_5->width() - TC_Posouzeni->x() - 8), TC_Posouzeni->height());
}

// --- TSubForm_NastaveniZirer_Vypocet -------------------------------------------------------------

namespace {

QString ColourStyle(TColor C) {
  // The lowest byte of the colour is red and the third is blue, the reverse of the order in a
  // style sheet. 0x0000FF therefore becomes #ff0000. Each part is padded to two digits, as the
  // notation needs.
  return QStringLiteral("background-color: #%1%2%3;")
      .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

TSubForm_NastaveniZirer_Vypocet::TSubForm_NastaveniZirer_Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniZirer_Vypocet"));
  GB_Barvy = new QGroupBox(QStringLiteral("Vodorovná únosnost - výsledky"), this);
  GB_Barvy->setGeometry(4, 4, 400, 200);
  auto* grid = new QGridLayout(GB_Barvy);
  // Labels and object names must follow the order of Settings->Colours(), because the click
  // handler, LoadControls and StoreControls match a button to its colour by index alone.
  static const char* const labels[11] = {"Spočtené hodnoty:", "Popisy:",   "Nadpis:", "Konstrukce:",
                                         "Vuver:",            "Voda:",     "Rozhraní:", "Klín:",
                                         "Svislá osa:",       "Měřítko:",  "Výplň:"};
  static const char* const names[11] = {"BB_BarvaSpocteneHodnoty", "BB_BarvaPopisy",   "BB_BarvaNadpis",
                                        "BB_BarvaKonstrukce",      "BB_BarvaRiruz",    "BB_BarvaVoda",
                                        "BB_BarvaRozhrani",        "BB_BarvaKlin",     "BB_BarvaOsa",
                                        "BB_BarvaMeritko",         "BB_BarvaVypln"};
  for (int i = 0; i < 11; ++i) {
    // Six rows, then a second pair of columns: entry 7 has its label in row 1, column 2, and its
    // button in column 3.
    const int row = i % 6, column = 2 * (i / 6);
    grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), GB_Barvy), row, column);
    BB_Barva[i] = new QPushButton(GB_Barvy);
    BB_Barva[i]->setObjectName(QLatin1String(names[i]));
    BB_Barva[i]->setFixedWidth(40);
    grid->addWidget(BB_Barva[i], row, column + 1);
    connect(BB_Barva[i], &QPushButton::clicked, this, [this, i] {
      if (!Layer) return;
      TColor& colour = *Layer->Settings->Colours()[static_cast<std::size_t>(i)];
      // The dialog works on a copy, so cancelling it leaves the layer's colour untouched.
      TColor c = colour;
      if (!ExecuteDlgBarva(c, this)) return;
      Layer->Invalidate();
      colour = c;
      LoadControls();
      Layer->Refresh();
      if (Document) Document->SetModified(true);
    });
  }
}

// Until this has run there is no layer, and the buttons, LoadControls and StoreControls do
// nothing.
void TSubForm_NastaveniZirer_Vypocet::Setup(TLayer_ZirerVypocet* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniZirer_Vypocet::LoadControls() {
  if (!Layer) return;
  const velt::ScopedFlag updatingGuard(Updating);
  const auto colours = Layer->Settings->Colours();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const QString style = ColourStyle(*colours[i]);
    // Setting a style sheet causes a repaint, and paintEvent calls this method, so setting it
    // without a change would keep the page repainting itself.
    if (BB_Barva[i]->styleSheet() != style) BB_Barva[i]->setStyleSheet(style);
    // The number is kept beside the style so that StoreControls can read the colour back without
    // parsing text.
    BB_Barva[i]->setProperty("Tag", static_cast<int>(*colours[i]));
  }
}

void TSubForm_NastaveniZirer_Vypocet::StoreControls() {
  if (!Layer) return;
  const auto colours = Layer->Settings->Colours();
  // Relies on an earlier LoadControls: a button without its Tag would give 0. Setup takes care of
  // that.
  for (std::size_t i = 0; i < colours.size(); ++i) *colours[i] = BB_Barva[i]->property("Tag").toInt();
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniZirer_Vypocet::paintEvent(QPaintEvent* Event) {
  // Reloading at each paint lets the page show colours that were changed elsewhere.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniZirer_Vypocet::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The 8 is the box's left offset of 4 and the same space on the right.
  GB_Barvy->resize(std::max(0, width() - 8), GB_Barvy->height());
}
