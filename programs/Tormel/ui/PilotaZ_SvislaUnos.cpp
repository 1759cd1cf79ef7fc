/*
 * Lets the user edit and compute a stage's vertical capacity records and draws the pile and the
 * results beside them. The subform copies its controls into the record of the selected tab,
 * reloads them from it, and has the stage recompute that record; the two layers then redraw from
 * the same record. The output layer owns the text lines that the computation fills, while the
 * drawing settings are flags and colours looked up by index. The Updating flag is shared by nearly
 * all handlers: it is set while code writes to controls, so that their change signals are not
 * taken for user input. Tabs have to be filled before a record is shown, because the current
 * record is found through the selected tab.
 */
#include "PilotaZ_SvislaUnos.h"

#include "FClasses.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_Posouzeni.h"
#include "Pilota_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLRel.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "WRStream.h"
#include "ZiviraZ_DlgEditace.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

// Passed to RaiseInternalError with a number that differs at each call in this unit, so a reported
// number leads to one check. Give a new check an unused number.
constexpr char kUnit[] = "PilotaZ_SvislaUnos";
constexpr double kBasePenWidth = 0.1;  // mm
// The technology factors of the six presets.
constexpr std::array<double, 6> kPresetK{1.0, 1.1, 1.2, 1.25, 1.5, 1.6};

// The constant exists for the side effect of its initializer: the settings class and both layers
// are registered during static initialization, before a window of this program can ask for them.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniPilota_SvislaUnos::StaticClass());
  RegisterGDESchemaLayer(TLayer_SvislaUnos::StaticClass());
  RegisterGDESchemaLayer(TLayer_SvislaUnos_Vystup::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A world whose Tag is 0 gets width 0 in world units; with another Tag the line is 0.1 mm wide
// whatever the drawing scale.
TUnitsValue OutlinePen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM};
}

// One decimal for the axis labels, so 15 becomes "15.0". snprintf cuts a longer number off at 63
// characters instead of writing past the buffer.
std::string Fixed1(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", Value);
  return buffer;
}

// A table of the layers along the pile: two header rows, the layer numbers as row captions.
TCellGrid* LayerGrid(QWidget* Parent, const char* Name, std::initializer_list<std::pair<TFloatEditCell**, const char*>> Columns) {
  // The grid and its cells are created with Parent as owner; the cell pointers are also handed out
  // through Columns, so the caller can set quantity and range later. One cell object serves a
  // whole column, so what is set on it applies to all rows of that column.
  auto* grid = new TCellGrid(Parent);
  grid->setObjectName(QLatin1String(Name));
  grid->Appereance().SetHeaderRowCount(2);
  grid->Description().Row0()->SetCaption(QStringLiteral("Vrstva"));
  grid->Description().Row1()->SetCaption(Q("číslo"));
  for (const auto& [cell, caption] : Columns) {
    // Its quantity and range are given by the table's maker.
    *cell = new TFloatEditCell(Parent);
    (*cell)->AttrRange()->SetAllowEmpty(false);
    TColumn* column = grid->Columns().Add();
    column->SetEnabled(true);
    column->SetCell(*cell);
    column->SetWidth(80);
    column->Header().Row0()->SetCaption(Q(caption));
  }
  // Rows count from 0 inside the grid and from 1 on screen, the same numbering that the layer
  // drawing writes beside the soil column when both start at the finished ground.
  grid->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  return grid;
}

}  // namespace

// --- TNastaveniPilota_SvislaUnos ------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniPilota_SvislaUnos, TQelNastaveni)

void TNastaveniPilota_SvislaUnos::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Checked before anything is assigned, so an unknown scheme leaves the settings as they were.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 18);
  // Everything is drawn by default except the fill. The line after this one overrides a single
  // entry, so it has to follow the general fill of the array.
  Flags.fill(TDrawFlags{true, false});
  Flags[kVypln] = {false, false};
  // clFuchsia clWhite clAqua clGray clGreen clPurple clYellow clRed clWhite clAqua clWhite clYellow
  static constexpr std::array<std::int32_t, 12> light{0xFF00FF, 0xFFFFFF, 0xFFFF00, 0x808080, 0x008000, 0x800080,
                                                      0x00FFFF, 0x0000FF, 0xFFFFFF, 0xFFFF00, 0xFFFFFF, 0x00FFFF};
  // clNavy clBlack clBlue clBlack clGreen clPurple clNavy clRed clBlack clNavy clBlack clBlue
  static constexpr std::array<std::int32_t, 12> dark{0x800000, 0x000000, 0xFF0000, 0x000000, 0x008000, 0x800080,
                                                     0x800000, 0x0000FF, 0x000000, 0x800000, 0x000000, 0xFF0000};
  // Both arrays are indexed by the kBarva constants, so their order is fixed by those. The values
  // are laid out blue, green, red: 0x0000FF is red and 0xFF0000 is blue.
  Barvy = Scheme == 1 ? light : dark;
}

// Writes the version, then the flags, then the colours, with no counts in between. The lengths and
// order of both arrays are therefore part of the stored format, and adding an entry changes what
// LoadSettings has to read.
void TNastaveniPilota_SvislaUnos::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : Flags) WriteDrawFlags(Stream, f);
  for (std::int32_t c : Barvy) WriteInteger(Stream, c);
}

// Reads in exactly the order SaveSettings writes. The values go straight into the arrays, so a
// read that fails halfway leaves the earlier entries already replaced.
void TNastaveniPilota_SvislaUnos::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags& f : Flags) f = ReadDrawFlags(Stream);
  for (std::int32_t& c : Barvy) c = ReadInteger(Stream);
}

// --- TLayer_SvislaUnos ----------------------------------------------------------------------------

TLayer_SvislaUnos::TLayer_SvislaUnos(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniPilota_SvislaUnos>()) {}

TLayer_SvislaUnos::~TLayer_SvislaUnos() = default;

// A single item stands for the whole drawing. It exists only with a record on show, so the pile
// disappears once the last record is deleted.
std::int32_t TLayer_SvislaUnos::GetItemCount() { return Document && Frame && Frame->CurrentRecord() ? 1 : 0; }

// Draws the pile first, then dimensions and the soil column over it, and hands over to the base
// class last. World Y is the depth itself and the pile axis lies at X = 0.
void TLayer_SvislaUnos::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Document) return;
  using S = TNastaveniPilota_SvislaUnos;
  const S& s = *Settings;
  auto drawn = [&](std::int32_t Flag) { return IsDrawn(s.Flags[Flag]); };
  pilota::TPileDrawing d;
  d.PT = drawn(S::kPT);
  d.UT = drawn(S::kUT);
  d.Labels = drawn(S::kPopisTerenu);
  d.Fill = drawn(S::kVypln);
  d.BarvaPT = s.Barvy[S::kBarvaPT];
  d.BarvaUT = s.Barvy[S::kBarvaUT];
  d.BarvaPopis = s.Barvy[S::kBarvaPopisTerenu];
  d.BarvaKonstrukce = s.Barvy[S::kBarvaKonstrukce];
  d.BarvaVyplne = s.Barvy[S::kBarvaVypln];
  pilota::DrawPile(*World, *Document, d);

  const TPilotaGeometrie& g = Document->GetGeometrie();
  // Head and toe depths, and the radii of the shaft and of the toe, which may differ. A shaft
  // diameter of 1.2 gives r = 0.6, so the shaft runs from X = -0.6 to 0.6.
  const double zh = g.HlavaHloubka(), zp = g.PataHloubka(), r = g.PrumerZivira / 2, rb = g.PrumerVPate / 2;
  if (drawn(S::kKoty)) {
    const TColor colour = s.Barvy[S::kBarvaKoty];
    Dimension()->Attr.Color = colour;
    Dimension()->Attr.Font.Color = colour;
    // The dimension texts come from the geometry's own values, not from the distance between the
    // drawn points, and are formatted with the dimension's number format.
    auto text = [&](double v) { return FormatFloatByAttr(Dimension()->AttrFormat(), true, v); };
    TDimensionGeometry geometry;
    Dimension()->DrawVertical(TXYPt{r, zp}, TXYPt{r, zh}, text(g.DelkaZivira), 1, 0, true, geometry);
    Dimension()->DrawVertical(TXYPt{-r, zh}, TXYPt{-r, g.hz}, text(g.Vysazeni), 1, 0, true, geometry);
    Dimension()->DrawVertical(TXYPt{-r, 0}, TXYPt{-r, g.hz}, text(g.hz), 3, 0, true, geometry);
    Dimension()->DrawHorizontal(TXYPt{-r, zh}, TXYPt{r, zh}, text(g.PrumerZivira), 1, 0, true, geometry);
    Dimension()->DrawHorizontal(TXYPt{-rb, zp}, TXYPt{rb, zp}, text(g.PrumerVPate), 1, 0, true, geometry);
  }

  // The profile column beside the pile, down to the toe; the layers above the finished ground
  // are neither drawn nor numbered.
  TPilotaFaze* stage = Document->GetAktPilotaFaze();
  if (stage && drawn(S::kProfil)) {
    const double u = Document->GetDrawingUnit();
    // The column starts one drawing unit right of the shaft and is 1.1 units wide. With u = 1 and
    // r = 0.6 it runs from 1.6 to 2.7, and the dotted interface lines reach 0.33 beyond it on both
    // sides.
    const double x1 = u + r, x2 = 2.1 * u + r, w = x2 - x1;
    const TQLRozhrani1DList& list = stage->GetRozhrani();
    // The list has its own first index, so items are addressed as base + i while i runs from 0.
    const std::int32_t base = list.GetBaseIndex(), count = list.GetCount();
    std::int32_t number = 0;
    World->SetPenColor(s.Barvy[S::kBarvaProfil]);
    World->SetPenWidth(OutlinePen(*World));
    for (std::int32_t i = 0; i < count; ++i) {
      const TQLRozhrani1D* item = list.GetRozhrani(base + i);
      const TQLRozhrani1D* next = i + 1 < count ? list.GetRozhrani(base + i + 1) : nullptr;
      // An interface below the toe is drawn at toe level, which keeps the column within the pile's
      // depth.
      double top = std::min(item->Hloubka, zp);
      World->SetPenStyle(psDot);
      // Set again for each interface, because drawing the previous band left the pen red or grey.
      World->SetPenColor(s.Barvy[S::kBarvaProfil]);
      World->LineXY(dfPen, TXYPt{x1 - 0.3 * w, top}, TXYPt{x2 + 0.3 * w, top}, false);
      // The layer ends above the finished ground. With hz = 1 and interfaces at 0, 0.5 and 3, the
      // first layer is skipped after its dotted line is drawn, and the second one becomes number
      // 1, with its band from 1 to 3.
      if (next && next->Hloubka < g.hz) continue;
      ++number;
      top = std::max(top, g.hz);
      // A layer's bottom is the next interface, cut at the toe; the last layer has no next
      // interface and reaches the toe.
      const double bottom = next ? std::min(next->Hloubka, zp) : zp;
      World->SetPenStyle(psSolid);
      const TXYPt band[4] = {TXYPt{x1, top}, TXYPt{x2, top}, TXYPt{x2, bottom}, TXYPt{x1, bottom}};
      // The soil's pattern is loaded from the gallery for each band and freed when the block ends.
      // Without a gallery, or when the object found is not a fill, the band keeps just its red
      // outline. An interface without an assigned soil gets a plain grey-edged box instead.
      if (TQLZemina* soil = item->Zemina) {
        TGraphicGallery* gallery = GetGraphicGallery();
        std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, soil->Vzorek) : nullptr;
        if (auto* fill = dynamic_cast<TFill*>(object.get())) {
          World->SetBrushColor(soil->Barva);
          World->SetBrushStyle(bsClear);
          SetNoteFont(*World, soil->Barva);
          World->FillPolygonPts(0, *fill, band, false);
        }
        World->SetPenColor(0x0000FF);
        World->PolygonPts(dfPen, band, false);
      } else {
        World->SetPenColor(0x808080);
        World->SetBrushStyle(bsSolid);
        World->SetBrushColor(ColorSleepZadavani);
        World->PolygonPts(dfPen | dfBrush, band, false);
      }
      if (drawn(S::kPopisVrstev)) {
        SetNoteFont(*World, s.Barvy[S::kBarvaPopisVrstev]);
        World->SetTextAlign(velt::TTextAlign{0, 2});
        // The leading space keeps the number off the column's right edge; it sits at half the
        // height of the visible part of the band.
        World->TextOutXY(TXYPt{x2, (top + bottom) / 2}, " " + std::to_string(number), false);
      }
      // This layer already reaches the toe, so deeper interfaces are neither drawn nor counted.
      if (next && next->Hloubka >= zp) break;
    }
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TLayer_SvislaUnos_Vystup ---------------------------------------------------------------------

TLayer_SvislaUnos_Vystup::TLayer_SvislaUnos_Vystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniPilota_SvislaUnos>()),
      Lines(report::CoVeltStringList::Create()) {}

TLayer_SvislaUnos_Vystup::~TLayer_SvislaUnos_Vystup() = default;

// Depends on the stage having records, not on one being selected; ItemDraw makes that second check
// itself.
std::int32_t TLayer_SvislaUnos_Vystup::GetItemCount() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  return stage && stage->GetSvislaUnos().GetCount() > 0 ? 1 : 0;
}

// Shows the text lines filled by the last computation, or the curve from the record's stored
// points. It computes nothing, so a changed record has to go through Recompute before the picture
// is up to date.
void TLayer_SvislaUnos_Vystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TPilota_SvislaUnos* record = Frame ? Frame->CurrentRecord() : nullptr;
  if (!World || !record) return;
  switch (record->TypVypoctu) {
    case TPilota_SvislaUnos::kTeorieMS:
    case TPilota_SvislaUnos::kOprena:
      DrawOutputText(*World, World->GetWorldRect(), Lines.Get());
      break;
    case TPilota_SvislaUnos::kZatezovaciKrivka:
      // Only these two result codes lead to the curve. With other codes the computation's text is
      // shown in its place.
      if (record->Vysledek == 2 || record->Vysledek == 4)
        DrawCurve(*World, *record);
      else
        DrawOutputText(*World, World->GetWorldRect(), Lines.Get());
      break;
    default:
      RaiseInternalError(kUnit, 12);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

void TLayer_SvislaUnos_Vystup::DrawCurve(TWorld& World, const TPilota_SvislaUnos& Record) {
  using S = TNastaveniPilota_SvislaUnos;
  const S& s = *Settings;
  const TXYRect area = World.GetWorldRect();
  const double L = area.X1, T = area.Y1, R = area.X2, Bo = area.Y2;
  const double W = std::abs(R - L), H = std::abs(Bo - T);
  // Qpu is the full width of the load axis and a divisor below, so a value of zero or less is
  // replaced by 1.
  const double qpu = Record.Qpu > 0 ? Record.Qpu : 1.0;
  // Loads run from the left edge to the right edge, settlements from the top down to 25 mm at the
  // bottom. With Qpu = 2000, a load of 500 lies a quarter of the way across and a settlement of 10
  // mm at 0.4 of the height.
  auto x = [&](double Q) { return L + Q * W / qpu; };
  auto y = [&](double Settlement) { return T + Settlement * H / 25.0; };
  const bool grid = IsDrawn(s.Flags[S::kMrizka]), labels = IsDrawn(s.Flags[S::kPopisKrivky]);

  World.SetPenColor(s.Barvy[S::kBarvaMrizka]);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(OutlinePen(World));
  if (grid) {
    World.LineXY(dfPen, TXYPt{L, T}, TXYPt{R, T}, false);
    World.LineXY(dfPen, TXYPt{L, T}, TXYPt{L, Bo}, false);
  }
  SetNoteFont(World, s.Barvy[S::kBarvaPopisKrivky]);
  World.SetTextAngle(0);
  World.SetTextAlign(velt::TTextAlign{0, 0});
  if (labels) {
    // The loads are kept in kN, the settlements of the curve in mm.
    const std::string force = QuantityUnit(ql_unit::kForce);
    // The unit's name comes from the current units, with kN used if that name is empty.
    World.TextOutXY(TXYPt{R, T}, "Q[" + (force.empty() ? std::string("kN") : force) + "]", false);
    World.TextOutXY(TXYPt{L, Bo}, "s[mm]", false);
  }
  World.SetPenStyle(psDot);
  World.SetTextAlign(velt::TTextAlign{1, 4});
  if (labels) World.TextOutXY(TXYPt{L, T}, "(0,0)", false);
  if (grid) {
    // Five equal steps of the load axis: with Qpu = 2000 the labels read 400.0, 800.0 and so on to
    // 2000.0. Labels along the grid depend on the grid being drawn, as they are written inside
    // this branch.
    for (std::int32_t i = 1; i <= 5; ++i) {
      const double xi = L + i * W / 5;
      World.LineXY(dfPen, TXYPt{xi, T}, TXYPt{xi, Bo}, false);
      World.SetTextAlign(velt::TTextAlign{1, 4});
      if (labels) World.TextOutXY(TXYPt{xi, T}, Fixed1(i * qpu / 5), false);
    }
    for (std::int32_t j = 1; j <= 5; ++j) {
      const double yj = T + j * H / 5;
      World.LineXY(dfPen, TXYPt{L, yj}, TXYPt{R, yj}, false);
      World.SetTextAlign(velt::TTextAlign{2, 2});
      // Steps of 5 mm, matching the 25 mm that the settlement scale above spans. If one of them
      // changes, the other has to change with it.
      if (labels) World.TextOutXY(TXYPt{L, yj}, Fixed1(5.0 * j), false);
    }
  }
  World.SetPenColor(s.Barvy[S::kBarvaKrivka]);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(TUnitsValue{5 * kBasePenWidth, unMM});
  // Starts at 1 because each segment joins a point to the one before it, so the number of segments
  // is one less than the number of points.
  for (std::int32_t k = 1; k < TPilota_SvislaUnos::kBodyKrivky; ++k)
    World.LineXY(dfPen, TXYPt{x(Record.KrivkaR[k - 1]), y(Record.KrivkaS[k - 1])},
                 TXYPt{x(Record.KrivkaR[k]), y(Record.KrivkaS[k])}, false);
  World.SetPenWidth(TUnitsValue{0, unMM});
  SetNoteFont(World, s.Barvy[S::kBarvaPopisKrivky]);
  // The point (Qyu, sy) is tied to the bottom edge and to the right edge, where its two labels
  // stand.
  const TXYPt yield{x(Record.Qyu), y(Record.sy)};
  World.LineXY(dfPen, TXYPt{yield.X, Bo}, yield, false);
  World.SetTextAlign(velt::TTextAlign{1, 0});
  if (labels) World.TextOutXY(TXYPt{yield.X, Bo}, "Qyu", false);
  World.LineXY(dfPen, TXYPt{R, yield.Y}, yield, false);
  World.SetTextAlign(velt::TTextAlign{0, 2});
  if (labels) World.TextOutXY(TXYPt{R, yield.Y}, " sy", false);
  // A straight line from the origin to Qbu at the bottom edge, that is at 25 mm settlement.
  World.LineXY(dfPen, TXYPt{x(Record.Qbu), Bo}, TXYPt{L, T}, false);
  World.SetTextAlign(velt::TTextAlign{1, 0});
  if (labels) World.TextOutXY(TXYPt{x(Record.Qbu), Bo}, "Qbu", false);
  if (labels) {
    World.SetTextAlign(velt::TTextAlign{0, 4});
    TWorldPt title;
    title.World = TXYPt{L, T};
    // The title is anchored to the world's corner but moved by a paper offset, so its gap from the
    // axis does not depend on the scale.
    title.Paper = TXYPt{0, -4};
    World.Text(title, "Mezní zatěžovací křivka", false);
  }
}

// --- TSubForm_SvislaUnos --------------------------------------------------------------------------

TSubForm_SvislaUnos::TSubForm_SvislaUnos(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SvislaUnos"));
  setWindowTitle(Q("Svislá únosnost"));
  setMinimumSize(864, 264);
  auto* layout = new QVBoxLayout(this);
  // The bar is a local carrier: the controls belong to this widget, and their pointers are copied
  // to the members that the other methods use.
  TRecordBar bar;
  layout->addLayout(CreateRecordBar(this, bar));
  TC_Posouzeni = bar.Tabs;
  BB_Posouzeni_Add = bar.Add;
  BB_Posouzeni_Del = bar.Del;
  BB_Podrobne = bar.Details;

  CX_TypVypoctu = new QComboBox(this);
  CX_TypVypoctu->setObjectName(QStringLiteral("CX_TypVypoctu"));
  // The order of the entries is the record's TypVypoctu, 0 to 2, since the index is stored and
  // restored without conversion. Inserting an entry in the middle would change the meaning of
  // stored records.
  CX_TypVypoctu->addItems({Q("Únosnost podle teorie MS"), Q("Mezní zatěžovací křivka"), Q("Únosnost opřené zivira")});
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  layout->addWidget(CX_TypVypoctu);
  layout->addWidget(CX_ZatezStavy);

  // A dimensionless factor of the method, within Range where it has one.
  auto makeEdit = [this](QWidget* Parent, const char* Name, std::optional<TFieldRange> Range) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, ql_unit::kRatio2, {.Places = 11, .DecPlaces = 2, .Range = Range});
    e->AttrRange()->SetAllowEmpty(false);
    // Fires for values set by code too, which is why SetValue calls on these edits are made with
    // Updating set.
    e->OnChangedValue = [this](TCustomTextEdit*) { ControlChanged(); };
    return e;
  };

  GB_MezniStavy = new QGroupBox(Q("Únosnost podle teorie MS"), this);
  auto* ms = new QGridLayout(GB_MezniStavy);
  ms->addWidget(new QLabel(Q("Souč. vlivu technologie - orientační hodnoty podle Varnického"), GB_MezniStavy), 0, 0, 1, 3);
  const char* captions[7] = {"1.0   - bet. bez ochrany výpažnice, tzv. oddělenou betonáží",
                             "1.1   - bet. do suchého vrtu bez výpažnice do nesoudržných",
                             "1.2   - bet. do vrtu bez výpažnice po vyčerpání vody",
                             "1.25 - bet. do vrtu chráněného suspenzí",
                             "1.5   - bet. do vrtu chráněného folií PVC,PE tl.> 0.25 mm",
                             "1.6   - bet. do vrtu pod suspenzí, spolu s folií PVC,PE",
                             "Jiný součinitel vlivu technologie k :"};
  const char* names[7] = {"RB_TypBet_1", "RB_TypBet_11", "RB_TypBet_12", "RB_TypBet_125",
                          "RB_TypBet_15", "RB_TypBet_16", "RB_TypBet_Jina"};
  TypBetGroup = new QButtonGroup(this);
  for (std::int32_t i = 0; i < 7; ++i) {
    RB_TypBet[i] = new QRadioButton(Q(captions[i]), GB_MezniStavy);
    RB_TypBet[i]->setObjectName(QLatin1String(names[i]));
    // The button id is the record's TypBet: 0 to 5 are also indices into kPresetK, and 6 stands
    // for a coefficient typed by the user.
    TypBetGroup->addButton(RB_TypBet[i], i);
    // The last button takes one column instead of three, leaving room in grid row 7 for the edit
    // and its unit.
    ms->addWidget(RB_TypBet[i], 1 + i, 0, 1, i == 6 ? 1 : 3);
  }
  FE_Koef_k = makeEdit(GB_MezniStavy, "FE_Koef_k", FieldRange(TPilota_SvislaUnos::kKoefKRange));
  ms->addWidget(FE_Koef_k, 7, 1);
  ms->addWidget(new QLabel(QStringLiteral("[-]"), GB_MezniStavy), 7, 2);
  connect(TypBetGroup, &QButtonGroup::idClicked, this, [this](int Id) {
    // Comes before the focus test because it stores the choice and, through UpdateGroups, enables
    // the edit for id 6. Tested earlier, the edit would still be disabled and would not get the
    // focus.
    ControlChanged();
    if (Id == 6 && FE_Koef_k->isVisible() && FE_Koef_k->isEnabled()) FE_Koef_k->setFocus();
  });

  GB_MezniZatezKrivka = new QGroupBox(Q("Mezní zatěžovací křivka"), this);
  auto* curve = new QGridLayout(GB_MezniZatezKrivka);
  FE_e = makeEdit(GB_MezniZatezKrivka, "FE_e", std::nullopt);
  FE_f = makeEdit(GB_MezniZatezKrivka, "FE_f", std::nullopt);
  curve->addWidget(new QLabel(Q("Součinitel e :"), GB_MezniZatezKrivka), 0, 0);
  curve->addWidget(FE_e, 0, 1);
  curve->addWidget(new QLabel(QStringLiteral("[-]"), GB_MezniZatezKrivka), 0, 2);
  curve->addWidget(new QLabel(Q("Součinitel f :"), GB_MezniZatezKrivka), 1, 0);
  curve->addWidget(FE_f, 1, 1);
  curve->addWidget(new QLabel(QStringLiteral("[-]"), GB_MezniZatezKrivka), 1, 2);
  CG_MS = LayerGrid(GB_MezniZatezKrivka, "CG_MS", {{&FC_a, "Koef. a"}, {&FC_b, "Koef. b"}, {&FC_Es_MS, "Modul Es"}});
  curve->addWidget(CG_MS, 0, 3, 5, 1);
  curve->setColumnStretch(3, 1);
  BB_Editace_a_b = new QPushButton(Q("Editace &a, b"), GB_MezniZatezKrivka);
  BB_Editace_Es = new QPushButton(Q("Editace &Es"), GB_MezniZatezKrivka);
  BB_Editace_e_f = new QPushButton(Q("Editace e, &f"), GB_MezniZatezKrivka);
  curve->addWidget(BB_Editace_a_b, 2, 0, 1, 3);
  curve->addWidget(BB_Editace_Es, 3, 0, 1, 3);
  curve->addWidget(BB_Editace_e_f, 4, 0, 1, 3);

  GB_OprenaPilota = new QGroupBox(Q("Únosnost opřené zivira"), this);
  auto* oprena = new QVBoxLayout(GB_OprenaPilota);
  auto* betonaz = new QGroupBox(Q("Betonáž zivira"), GB_OprenaPilota);
  betonaz->setObjectName(QStringLiteral("GB_BetonazZivira"));
  auto* betonazLayout = new QVBoxLayout(betonaz);
  BetonazGroup = new QButtonGroup(this);
  const char* betonazCaptions[3] = {"&Betonovaná do sucha", "B&etonovaná pod vodou nebo jílovitou suspenzí",
                                    "Pažená o&celovou výpažnicí"};
  for (std::int32_t i = 0; i < 3; ++i) {
    RB_Betonaz[i] = new QRadioButton(Q(betonazCaptions[i]), betonaz);
    BetonazGroup->addButton(RB_Betonaz[i], i);
    betonazLayout->addWidget(RB_Betonaz[i]);
  }
  CG_Es = LayerGrid(GB_OprenaPilota, "CG_Es", {{&FC_Es, "Modul Es"}});
  oprena->addWidget(CG_Es);
  oprena->addWidget(betonaz);
  BB_Editace_Es2 = new QPushButton(Q("Editace &Es"), GB_OprenaPilota);
  BB_Editace_Es2->setObjectName(QStringLiteral("BB_Editace_Es2"));
  oprena->addWidget(BB_Editace_Es2);
  // The number is the dialog mode: 0 for a and b, 1 for Es from the curve's table, 2 for e and f,
  // 3 for Es from the other table.
  const std::pair<QPushButton*, std::int32_t> editors[] = {
      {BB_Editace_a_b, 0}, {BB_Editace_Es, 1}, {BB_Editace_e_f, 2}, {BB_Editace_Es2, 3}};
  for (const auto& [button, mode] : editors) {
    // Captured by value, as the click comes long after the loop and its array are gone.
    const std::int32_t m = mode;
    connect(button, &QPushButton::clicked, this, [this, m] { OpenLayerParamDialog(m); });
  }
  connect(BetonazGroup, &QButtonGroup::idClicked, this, [this](int) { ControlChanged(); });

  for (QGroupBox* g : {GB_MezniStavy, GB_MezniZatezKrivka, GB_OprenaPilota}) layout->addWidget(g);
  layout->addStretch();

  const QString none = QStringLiteral("[-]"), modulus = QStringLiteral("[MPa]");
  CG_MS->Columns().Items(0)->Header().Row1()->SetCaption(none);
  CG_MS->Columns().Items(1)->Header().Row1()->SetCaption(none);
  CG_MS->Columns().Items(2)->Header().Row1()->SetCaption(modulus);
  CG_Es->Columns().Items(0)->Header().Row1()->SetCaption(modulus);
  for (TFloatEditCell* c : {FC_a, FC_b})
    QuantityEntry(c->Data(), ql_unit::kRatio2, {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{TVrstvaZivira::kKoefRange.Min, TVrstvaZivira::kKoefRange.Max}});
  for (TFloatEditCell* c : {FC_Es_MS, FC_Es})
    QuantityEntry(c->Data(), ql_unit::kModulus, {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{TVrstvaZivira::kEsRange.Min, TVrstvaZivira::kEsRange.Max}});
  // Both tables share the same handlers and differ in the ms flag, which tells LayerValue and
  // SetLayerValue how to read the column number.
  for (bool ms : {true, false}) {
    TCellGrid* grid = ms ? CG_MS : CG_Es;
    // Cells are left untouched while Updating is set or when no record is shown; the second test
    // also protects LayerValue, which uses the record without checking it.
    grid->OnDataRead = [this, ms](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
      if (Updating || !CurrentRecord()) return;
      static_cast<TFloatEditCell*>(Cell)->SetValue(LayerValue(ms, Row, Column));
    };
    grid->OnDataWrite = [this, ms](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
      if (!CurrentRecord()) return;
      SetLayerValue(ms, Row, Column, static_cast<TFloatEditCell*>(Cell)->Value());
    };
    // Accepts an entry if its format and range are right; a missing cell counts as accepted.
    grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell* Cell) {
      auto* cell = static_cast<TFloatEditCell*>(Cell);
      return !cell || cell->Data()->PassesChecks(ecFormat | ecRange);
    };
  }

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // Updating filters out the tab changes ShowAnalysis makes itself, and the index test the -1 sent
  // when the bar has no current tab. Tabs count from 0, record numbers from 1.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (!Updating && Index >= 0) ShowAnalysis(Index + 1);
  });
  // activated is sent for a choice by the user, not for setCurrentIndex, so refilling or restoring
  // the boxes does not store anything.
  connect(CX_TypVypoctu, &QComboBox::activated, this, [this](int) { ControlChanged(); });
  connect(CX_ZatezStavy, &QComboBox::activated, this, [this](int) { ControlChanged(); });
}

// A document of another type becomes nullptr, which the methods treat as no document. Clearing the
// tabs leaves no current record until the frame is shown again and showEvent refills them.
void TSubForm_SvislaUnos::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TPilotaBase*>(Value);
  ClearRecordTabs(TC_Posouzeni);
}

// The link between tabs and data: looked up afresh at each call instead of being kept, so no
// pointer is left behind after a deletion or a change of stage. The result is nullptr without a
// document, stage or tab.
TPilota_SvislaUnos* TSubForm_SvislaUnos::CurrentRecord() const {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  return stage ? static_cast<TPilota_SvislaUnos*>(TabRecord(TC_Posouzeni, &stage->GetSvislaUnos())) : nullptr;
}

// The record's number counted from 1, as the stage's computation takes it; 0 means no record.
std::int32_t TSubForm_SvislaUnos::CurrentIndex() const { return CurrentRecord() ? TC_Posouzeni->currentIndex() + 1 : 0; }

void TSubForm_SvislaUnos::FillTabs() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  const std::int32_t n = stage ? stage->GetSvislaUnos().GetCount() : 0;
  FillRecordTabs({TC_Posouzeni, BB_Posouzeni_Add, BB_Posouzeni_Del, BB_Podrobne}, n);
}

// Entry 0 is the automatic choice, so the loads follow from 1 and the box index is what ZatezStav
// stores: the first load of the stage is 1.
void TSubForm_SvislaUnos::FillLoads() {
  CX_ZatezStavy->clear();
  CX_ZatezStavy->addItem(Q("Automaticky vybírat maxima"));
  if (TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr) {
    const TSedZatizeniList& loads = stage->GetZatizeni();
    for (std::int32_t i = 0; i < loads.GetCount(); ++i)
      CX_ZatezStavy->addItem(QString::fromStdString(loads.GetItem(loads.GetBaseIndex() + i)->Nazev));
  }
  CX_ZatezStavy->setCurrentIndex(0);
}

// The add button is left out, so that a record can still be created when the stage has none.
void TSubForm_SvislaUnos::EnableAnalysis(bool On) {
  for (QWidget* w : std::initializer_list<QWidget*>{CX_ZatezStavy, CX_TypVypoctu, GB_MezniStavy, GB_MezniZatezKrivka,
                                                    GB_OprenaPilota, BB_Posouzeni_Del, BB_Podrobne, CG_MS, CG_Es, BB_Editace_a_b,
                                                    BB_Editace_Es, BB_Editace_e_f, BB_Editace_Es2})
    w->setEnabled(On);
}

void TSubForm_SvislaUnos::ShowAnalysis(std::int32_t Number) {
  // Held to the end of the method, Recompute included, so that filling the controls does not store
  // them back or show a record a second time.
  const velt::ScopedFlag updatingGuard(Updating);
  if (TC_Posouzeni->count() > 0) {
    // Number counts from 1 and is clamped to the tabs present: 5 with three tabs selects the
    // third, 0 selects the first.
    TC_Posouzeni->setCurrentIndex(std::clamp(Number, 1, TC_Posouzeni->count()) - 1);
    TPilota_SvislaUnos* record = CurrentRecord();
    if (record->TypVypoctu < 0 || record->TypVypoctu > 2) RaiseInternalError(kUnit, 7);
    EnableAnalysis(true);
    const std::int32_t load = record->ZatezStav;
    // A stored load number beyond the present list shows as no selection. With three entries in
    // the box, ZatezStav 4 gives -1; the record keeps its 4 until a control is changed, when
    // StoreControls turns -1 into 0, the automatic choice.
    CX_ZatezStavy->setCurrentIndex(load >= 0 && load < CX_ZatezStavy->count() ? load : -1);
    CX_TypVypoctu->setCurrentIndex(record->TypVypoctu);
    FE_Koef_k->SetValue(record->Koef_k);
    FE_e->SetValue(record->e);
    FE_f->SetValue(record->f);
    // Done before the table is refreshed, as its cells are read from this layer list.
    Document->SyncPileLayers(record->GetVrstvy());
    UpdateGroups();
    (record->TypVypoctu == TPilota_SvislaUnos::kZatezovaciKrivka ? CG_MS : CG_Es)->Cells()->RefreshAll();
  } else {
    for (TFloatEdit* e : {FE_e, FE_f, FE_Koef_k}) e->setText(QString());
    EnableAnalysis(false);
  }
  // Runs without records as well: it clears the old text and redraws both layers empty.
  Recompute();
}

void TSubForm_SvislaUnos::StoreControls() {
  TPilota_SvislaUnos* record = CurrentRecord();
  if (!record) return;
  record->ZatezStav = std::max(0, CX_ZatezStavy->currentIndex());
  record->TypVypoctu = CX_TypVypoctu->currentIndex();
  const int technology = TypBetGroup->checkedId();
  // checkedId is -1 when no button is checked. UpdateGroups checks one for the record on show, so
  // a record has to be shown before its controls are stored.
  if (technology < 0) RaiseInternalError(kUnit, 5);
  record->TypBet = technology;
  if (technology < 6) {
    const velt::ScopedFlag updatingGuard(Updating);
    // A preset overwrites the edit before Koef_k is read from it below, so choosing button 3
    // stores 1.25 whatever was typed before. The guard stops this write from calling
    // ControlChanged again.
    FE_Koef_k->SetValue(kPresetK[technology]);
  }
  record->Koef_k = FE_Koef_k->Value();
  record->e = FE_e->Value();
  record->f = FE_f->Value();
  const int concreting = BetonazGroup->checkedId();
  if (concreting < 0 || concreting > 2) RaiseInternalError(kUnit, 2);
  record->BetonazZivira = concreting;
}

// Shows the one group that belongs to the record's analysis type and sets the buttons from the
// record. Checking a button in code does not send idClicked, so no guard is needed here.
void TSubForm_SvislaUnos::UpdateGroups() {
  TPilota_SvislaUnos* record = CurrentRecord();
  if (!record) return;
  GB_MezniStavy->setVisible(record->TypVypoctu == TPilota_SvislaUnos::kTeorieMS);
  GB_MezniZatezKrivka->setVisible(record->TypVypoctu == TPilota_SvislaUnos::kZatezovaciKrivka);
  GB_OprenaPilota->setVisible(record->TypVypoctu == TPilota_SvislaUnos::kOprena);
  if (record->TypBet < 0 || record->TypBet > 6) RaiseInternalError(kUnit, 1);
  RB_TypBet[record->TypBet]->setChecked(true);
  FE_Koef_k->setEnabled(record->TypBet == 6);
  if (record->BetonazZivira < 0 || record->BetonazZivira > 2) RaiseInternalError(kUnit, 8);
  RB_Betonaz[record->BetonazZivira]->setChecked(true);
}

// Recomputes the record on show and redraws both layers. The computation writes text into the
// output layer's lines and results into the record, so the drawing has to come after it.
void TSubForm_SvislaUnos::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  UpdateGroups();
  // Cleared before the test for a record, so the text of a deleted record does not stay on screen.
  if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
  if (TPilota_SvislaUnos* record = CurrentRecord(); record && Document && VystupLayer) {
    const auto out = VystupLayer->Lines.As<report::IVeltVystup>();
    Document->GetAktPilotaFaze()->ComputeSvislaUnos(CurrentIndex(), out.Get(), nullptr);
    if (ResultView) {
      // The curve gets a wider left border than the text, since its settlement labels stand to the
      // left of the axis.
      const double left = record->TypVypoctu == TPilota_SvislaUnos::kZatezovaciKrivka ? 10 : 5;
      ResultView->SetBorderSize(TXYRect{left, 10, 10, 10});
    }
  }
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
  if (Layer) Layer->Refresh();
  QApplication::restoreOverrideCursor();
}

void TSubForm_SvislaUnos::BB_Posouzeni_AddClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage) return;
  // The record on show is passed along; it is nullptr when the stage has none yet.
  stage->GetSvislaUnos().AddVypocet(CurrentRecord());
  // The tabs are refilled first, because ShowAnalysis clamps to them: with two old tabs, number 3
  // would select the second record.
  FillTabs();
  ShowAnalysis(stage->GetSvislaUnos().GetCount());
  Document->SvislaUnosChanged();
}

void TSubForm_SvislaUnos::BB_Posouzeni_DelClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  TPilota_SvislaUnos* record = CurrentRecord();
  if (!stage || !record) return;
  // Taken before the deletion, as afterwards the record pointer is no longer valid and the tab no
  // longer matches the list.
  const std::int32_t number = CurrentIndex();
  stage->GetSvislaUnos().Delete(record);
  FillTabs();
  // The next record moves up into the deleted one's place. Deleting 1 of 3 shows the new 1,
  // deleting 3 of 3 shows 2, and deleting the only one gives 0 with no tabs, which empties and
  // disables the controls.
  ShowAnalysis(std::min(number, stage->GetSvislaUnos().GetCount()));
  Document->SvislaUnosChanged();
}

// Needs a current record, which the grid handlers check beforehand. Reading a row beyond the list
// appends default layers up to it, so row 3 of an empty list creates four. Es is one field of the
// layer, shown by both tables.
double TSubForm_SvislaUnos::LayerValue(bool MS, std::int32_t Row, std::int32_t Column) {
  TVrstvyPilotList& layers = CurrentRecord()->GetVrstvy();
  while (layers.GetCount() < Row + 1) layers.Add(std::make_unique<TVrstvaZivira>());
  const TVrstvaZivira& layer = *layers.At(Row);
  if (!MS) {
    if (Column != 0) RaiseInternalError(kUnit, 16);
    return layer.Es;
  }
  switch (Column) {
    case 0: return layer.KoefA;
    case 1: return layer.KoefB;
    case 2: return layer.Es;
    default: RaiseInternalError(kUnit, 11);
  }
}

void TSubForm_SvislaUnos::SetLayerValue(bool MS, std::int32_t Row, std::int32_t Column, double Value) {
  // Called for its side effects: it extends the list to Row and rejects a wrong column. The
  // reference below is taken afterwards, when the row is sure to exist.
  LayerValue(MS, Row, Column);
  TVrstvaZivira& layer = *CurrentRecord()->GetVrstvy().At(Row);
  double* field = nullptr;
  if (!MS) {
    if (Column != 0) RaiseInternalError(kUnit, 17);
    field = &layer.Es;
  } else {
    switch (Column) {
      case 0: field = &layer.KoefA; break;
      case 1: field = &layer.KoefB; break;
      case 2: field = &layer.Es; break;
      default: RaiseInternalError(kUnit, 15);
    }
  }
  // An unchanged value neither recomputes nor marks the document.
  if (*field == Value) return;
  *field = Value;
  Recompute();
  Document->SvislaUnosChanged();
}

bool TSubForm_SvislaUnos::OpenLayerParamDialog(std::int32_t Mode) {
  TPilota_SvislaUnos* record = CurrentRecord();
  if (!record || !Document) return false;
  TCellGrid* grid = Mode == 3 ? CG_Es : CG_MS;
  const std::int32_t n = Document->CountLayersAlongPile();
  Document->SyncPileLayers(record->GetVrstvy());
  // The dialog counts layers from 1, the grid from 0. A focused row of 4 with three layers gives
  // 3; max keeps the clamp's bounds in order when there are no layers. Mode 2 edits e and f, which
  // belong to the whole pile, so it has no layer.
  const std::int32_t row = Mode == 2 ? 0 : std::clamp(grid->Cells()->FocusedRow() + 1, 1, std::max(1, n));
  try {
    TZiviraZ_Dlg_1_Editace dialog(this, Mode, *Document, *record, row, Mode == 2 ? 0 : n);
    dialog.OnStored = [this, Mode] {
      if (Mode == 2) {
        // The guard covers just these two writes and ends before the tables are refreshed and the
        // record is computed.
        const velt::ScopedFlag updatingGuard(Updating);
        FE_e->SetValue(CurrentRecord()->e);
        FE_f->SetValue(CurrentRecord()->f);
      }
      // Both tables are refreshed whatever the mode, since they show the same Es values.
      CG_MS->Cells()->RefreshAll();
      CG_Es->Cells()->RefreshAll();
      Recompute();
    };
    dialog.OnLayerShown = [grid, Mode](std::int32_t Layer) {
      // Keeps the table's focus on the layer that the dialog shows, converting its number back to
      // a row from 0.
      if (Mode != 2) grid->Cells()->SetFocusedRow(Layer - 1);
    };
    // OnExecuteDialog, when set, runs the dialog in place of exec and supplies its result. Values
    // reach the frame through OnStored, so the return value tells only how the dialog ended.
    const int result = OnExecuteDialog ? OnExecuteDialog(dialog) : dialog.exec();
    return result == QDialog::Accepted;
  } catch (const std::exception&) {
    // A standard exception from building or running the dialog, including one from a recomputation
    // within it, ends here and gives the same result as a cancelled dialog.
    return false;
  }
}

void TSubForm_SvislaUnos::BB_PodrobneClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage || !CurrentRecord()) return;
  ShowRecordPreview([&](report::IVeltVystup* Output) { stage->ComputeSvislaUnos(CurrentIndex(), Output, nullptr); }, "Svislá únosnost",
                    OnShowPreview);
  // The preview's computation wrote the record's results again: the views show them.
  Recompute();
}

// The common path for user input: store, show again, then report the change. Storing has to come
// first, because ShowAnalysis reloads the controls from the record and would discard the new
// input.
void TSubForm_SvislaUnos::ControlChanged() {
  if (Updating || !CurrentRecord()) return;
  StoreControls();
  ShowAnalysis(CurrentIndex());
  Document->SvislaUnosChanged();
}

// Runs at each showing, so loads, layer counts and tabs follow changes made elsewhere meanwhile.
// It starts again from the first record, whichever was selected before.
void TSubForm_SvislaUnos::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(Updating);
  FillLoads();
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  LayerRows = Document ? Document->CountLayersAlongPile() : 0;
  CG_MS->Rows().SetCount(LayerRows);
  CG_Es->Rows().SetCount(LayerRows);
  // Ends the guard before the method does; ShowAnalysis sets its own while it fills the controls.
  updatingGuard.Release();
  if (!stage) return;
  if (stage->GetSvislaUnos().GetCount() > 0) {
    FillTabs();
    ShowAnalysis(1);
  } else {
    // A stage without records gets its first one just by being shown, and the document is told of
    // the change as after a click on the button.
    BB_Posouzeni_AddClick();
  }
}
