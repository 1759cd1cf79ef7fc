/*
 * Shows and edits the groundwater of the active stage, on the canvas through TLayer_Voda and in
 * the side panel through TSubForm_Voda. Neither keeps a copy: both fetch the stage's TTLVoda
 * through StageWater when they need it and do nothing or raise an internal error without one. A
 * change in the panel invalidates the layer, stores the controls in the stage, tells the stage
 * that it changed and then redraws the layer. A dimension edited on the canvas goes the other way,
 * into the stage first and then back into the panel through LoadValues. While the panel fills its
 * own controls the Updating flag is up, and TypeClick and ValueChanged return at once.
 */
#include "TLZ_Voda.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "ScopedFlag.h"
#include "TLZ_Dlg_1Voda_Tlak.h"
#include "TLZ_Riruz.h"
#include "TL_Base.h"
#include "TL_ReportValues.h"
#include "VGLWorld.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <cstdio>

using namespace velt;

namespace {

// Goes with each internal error raised below; the number beside it tells the places apart.
constexpr char kUnit[] = "TLZ_Voda";
constexpr int kPressureQuantity = ql_unit::kStress;

// Runs while the program's static objects are initialised, so nothing calls it by name; the flag
// exists only to give the lambda a place to run.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Voda::StaticClass());
  RegisterPersistentClasses({TNastaveniVoda::StaticClass()});
  return true;
}();

// The pointer leads into the active stage and is not owned by the caller. It is fetched anew in
// each method rather than stored, because another stage can become the active one between two
// calls. Null without a document or an active stage, so a non-null result also proves both of
// those present.
TTLVoda* StageWater(TTLBase* Document) {
  return Document && Document->GetAktFaze() ? &Document->GetAktFaze()->GetVoda() : nullptr;
}

// Empty when the quantity has no unit.
std::string UnitName(int Quantity) {
  std::string name;
  if (const auto unit = QLUnit(Quantity)) unit->GetUnitName(&name);
  return name;
}

}  // namespace

// Null once the layer it names is destroyed, so the panel tests it before each use.
TLayer_Voda* LayerVoda = nullptr;

// --- TNastaveniVoda -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniVoda, TQelNastaveni)

TNastaveniVoda::TNastaveniVoda() { Reset(1); }

// The scheme decides the colours only; the drawing flags are the same for both. A scheme other
// than 1 or 2 raises error 16 before the first field is touched.
void TNastaveniVoda::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 16);
  const bool dark = Scheme == 1;
  KreslitHladiny = {true, true};
  KreslitKoty = {true, true};
  KreslitGradient = {false, true};
  KreslitTlakVody = {true, true};
  KreslitZnackyBodu = {true, true};
  KreslitPopisBodu = {false, false};
  KreslitStupnici = {true, false};
  KreslitFillPolygonu = {false, false};
  BarvaHladiny = dark ? 0xFFFF00 : 0x800000;
  BarvaKoty = dark ? 0x00FF00 : 0x000000;
  BarvaGradient = dark ? 0x00FFFF : 0x000000;
  BarvaTlakVody = dark ? 0xFF0000 : 0x800000;
  BarvaZnackyBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x808000 : 0x800000;
  BarvaStupnice = dark ? 0x00FFFF : 0x000000;
  BarvaFillPolygonu = dark ? 0xFFFF00 : 0x800000;
}

// The stream carries no field names, only the version, eight flag pairs and eight colours by
// position. LoadSettings must list the fields in exactly this order, so a field that is added or
// moved here has to be added or moved there as well, and settings saved earlier no longer match
// the layout.
void TNastaveniVoda::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitHladiny, &KreslitKoty, &KreslitGradient, &KreslitTlakVody, &KreslitZnackyBodu,
                              &KreslitPopisBodu, &KreslitStupnici, &KreslitFillPolygonu})
    WriteDrawFlags(Stream, *f);
  for (TColor c : {BarvaHladiny, BarvaKoty, BarvaGradient, BarvaTlakVody, BarvaZnackyBodu, BarvaPopisBodu,
                   BarvaStupnice, BarvaFillPolygonu})
    WriteInteger(Stream, c);
}

// Mirror of SaveSettings. The fields are overwritten one by one as they are read, so a read that
// throws halfway leaves the earlier ones already replaced.
void TNastaveniVoda::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitHladiny, &KreslitKoty, &KreslitGradient, &KreslitTlakVody, &KreslitZnackyBodu,
                        &KreslitPopisBodu, &KreslitStupnici, &KreslitFillPolygonu})
    *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaHladiny, &BarvaKoty, &BarvaGradient, &BarvaTlakVody, &BarvaZnackyBodu, &BarvaPopisBodu,
                    &BarvaStupnice, &BarvaFillPolygonu})
    *c = ReadInteger(Stream);
}

// --- TLayer_Voda ----------------------------------------------------------------------------------

TLayer_Voda::TLayer_Voda(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVoda>()) {}

TLayer_Voda::~TLayer_Voda() {
  // Only the layer that is registered clears the pointer; destroying another instance leaves it as
  // it is.
  if (LayerVoda == this) LayerVoda = nullptr;
}

TTLVoda* TLayer_Voda::Water() const { return StageWater(Document); }

// A stage without water still counts as one item, and GetDimensionCount then gives it no
// dimensions. Only a missing stage or WaterHidden removes the item.
std::int32_t TLayer_Voda::GetItemCount() {
  if (!Document || !Document->GetAktFaze()) return 0;
  return Document->GetAktFaze()->WaterHidden() ? 0 : 1;
}

// Finds where a level line begins, so that it starts on the face of the structure and does not run
// through it. If the outline is crossed at depth 3 at x = -1 and x = 0.5, the line behind starts
// at (0.5, 3) and the one in front at (-1, 3).
TXYPt TLayer_Voda::LevelStart(double Depth, bool Behind) const {
  TXYPt left{0, Depth}, right{0, Depth};
  const TTLFaze* stage = Document ? Document->GetAktFaze() : nullptr;
  // A level above the top or below the foot of the outline crosses nothing; the line then starts
  // at x = 0.
  if (!stage || !PolygonLevelCrossings(left, right, stage->GetKonstrukce().GetObrys(), Depth))
    return TXYPt{0, Depth};
  return Behind ? right : left;
}

// Draws up to three things according to the water type: the level lines, the gradient label and
// the two pore pressure diagrams. Water() being non-null guarantees the document and the active
// stage used further down.
void TLayer_Voda::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TTLVoda* w = Water();
  if (!w) return;
  const TNastaveniVoda& s = *Settings;
  // Outside the active input mode everything is drawn in the one sleeping colour unless
  // KreslitZadani asks for the full ones.
  const bool lit = Active() || KreslitZadani;
  double x_front = 0, x_back = 0, offset = 0;
  TXYRect range{};
  // x_front and x_back are the ends the level lines run to, and the diagrams are attached there
  // too; offset becomes the width of a diagram.
  Document->GetDrawingRange(x_front, x_back, range, offset);
  const std::int32_t type = w->Typ;
  if (IsDrawn(s.KreslitHladiny) && type >= 1 && type <= 4) {
    World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
    World->SetPenColor(lit ? s.BarvaHladiny : ColorSleepZadavani);
    // The pore pressure type has no water levels of its own: its lines are the depths of full
    // saturation, dotted to tell them from the dashed levels of the other types.
    const bool pore = type == TTLVoda::kPorovyTlak;
    World->SetPenStyle(pore ? psDot : psDash);
    const double behind = pore ? w->NasyceniZa : w->HladinaZa;
    World->LineXY(dfPen, LevelStart(behind, true), TXYPt{x_back, behind}, false);
    // With water behind the structure only there is no level in front to draw.
    if (type != TTLVoda::kZaKonstrukci) {
      const double front = pore ? w->NasyceniPred : w->HladinaPred;
      World->LineXY(dfPen, LevelStart(front, false), TXYPt{x_front, front}, false);
    }
    // The pen belongs to the shared world, so the dash pattern must not carry over to what is
    // drawn next.
    World->SetPenStyle(psSolid);
  }
  // Kind 7 shows no gradient; UpdateControls hides the panel's line for it as well.
  if (type == TTLVoda::kProudeni && IsDrawn(s.KreslitGradient) && Document->GetProgramKind() != 7) {
    const TColor text = lit ? s.BarvaGradient : ColorSleepZadavani;
    World->SetTextFontColor(text);
    World->SetTextColor(text);
    World->SetPenColor(lit ? s.BarvaHladiny : ColorSleepZadavani);
    World->SetTextAlign(TextAlign(1, 0));
    // The label prints the stored Gradient, which the panel writes through UpdateGradient(true);
    // nothing is computed while drawing.
    const std::string label = "i=" + tl::QuantityText(ql_unit::kRatio2, w->Gradient);
    World->Text(WorldPt(TXYPt{0, Document->GetAktFaze()->GetKonstrukce().H}), label, false);
  }
  if (type == TTLVoda::kPorovyTlak && IsDrawn(s.KreslitTlakVody)) {
    World->SetPenStyle(psSolid);
    std::uint32_t flags = pfDraw;
    if (IsDrawn(s.KreslitZnackyBodu)) flags |= pfMarkers;
    if (IsDrawn(s.KreslitPopisBodu)) flags |= pfEveryPoint;
    if (IsDrawn(s.KreslitStupnici)) flags |= pfScaleBar;
    if (IsDrawn(s.KreslitFillPolygonu)) flags |= pfHatch;
    // These two are set whatever the user's drawing flags say.
    flags |= pfZeroLine | pfValueOnly;
    const TColorSet colours = lit ? MakeColorSet(s.BarvaTlakVody, s.BarvaZnackyBodu, s.BarvaPopisBodu, s.BarvaTlakVody,
                                                 s.BarvaStupnice, s.BarvaFillPolygonu)
                                  : FillColorSet(ColorSleepZadavani);
    const double width = offset;  // 0.5 size
    auto diagram = [&](const TQLRadaBodu* Row, double Left, double Right, std::uint32_t Flags) {
      // The guard comes first because the last point is read next, and an empty table has none.
      if (!Row || Row->GetCount() == 0) return;
      // The column closes on the structure's face: from zero pressure at depth 0 through every
      // point to zero pressure at the last depth (the diagram row holds depth, pressure).
      const double last = Row->GetPoint(Row->GetLastIndex()).X;
      // A table with the points (1, 10) and (3, 30) gives the polygon (0, 0), (1, 10), (3, 30),
      // (3, 0), drawn in a column from depth 0 to 3.
      TXYPtList polygon;
      polygon.Add(TXYPt{0, 0});
      for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i)
        polygon.Add(TXYPt{Row->GetPoint(i).X, Row->GetPoint(i).Y});
      polygon.Add(TXYPt{last, 0});
      TQLRadaBodu column;
      column.AssignXYPtList(polygon);
      double value_scale = 0, depth_scale = 0;
      // The column spans the table's depths, down to its deepest point.
      DrawProfilColumn(*World, TXYRect{Left, 0, Right, last}, column, value_scale, depth_scale,
                       UnitName(kPressureQuantity), colours, Flags, -1);
    };
    // Both diagrams lie outside the drawing range. With x_front = -10, x_back = 10 and a width of
    // 2, the one behind takes x from 10 to 12 and the one in front from -12 to -10, the latter
    // with pfMirrored.
    diagram(w->PorTlakZa.get(), x_back, x_back + width, flags);
    diagram(w->PorTlakPred.get(), x_front - width, x_front, flags | pfMirrored);
  }
}

// Index 0 is the level behind and index 1 the level in front, here and in the three methods below.
// Water behind only therefore offers one dimension. An unknown type raises error 11 instead of
// passing for no water.
std::int32_t TLayer_Voda::GetDimensionCount(std::int32_t) {
  const TTLVoda* w = Water();
  if (!w) return 0;
  switch (w->Typ) {
    case TTLVoda::kBezVody: return 0;
    case TTLVoda::kZaKonstrukci: return 1;
    case TTLVoda::kProudeni:
    case TTLVoda::kNepropustne:
    case TTLVoda::kPorovyTlak: return 2;
    default: RaiseInternalError(kUnit, 11);
  }
}

// A wrong item raises error 10 here, while SetDimensionValue and DrawItemDimension ignore it.
// Without a stage the value is 0. The pore pressure type reads its saturation depths, the others
// their water levels.
double TLayer_Voda::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Item != 0) RaiseInternalError(kUnit, 10);
  const TTLVoda* w = Water();
  if (!w) return 0;
  const bool pore = w->Typ == TTLVoda::kPorovyTlak;
  switch (Index) {
    case 0: return pore ? w->NasyceniZa : w->HladinaZa;
    case 1: return pore ? w->NasyceniPred : w->HladinaPred;
    default: RaiseInternalError(kUnit, 13);
  }
}

// Invalidate runs while the old value is still in the stage, and Refresh only after the new one is
// in and the stage has been told. The choice between saturation depth and water level must match
// GetDimensionValue, or an edit would land in a different field from the one shown.
void TLayer_Voda::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TTLVoda* w = Water();
  if (Item != 0 || !w) return;
  Invalidate();
  const bool pore = w->Typ == TTLVoda::kPorovyTlak;
  switch (Index) {
    case 0: (pore ? w->NasyceniZa : w->HladinaZa) = Value; break;
    case 1: (pore ? w->NasyceniPred : w->HladinaPred) = Value; break;
    default: RaiseInternalError(kUnit, 14);
  }
  // LoadValues raises Updating, so the values put into the edits are not stored back by
  // ValueChanged.
  if (Frame) Frame->LoadValues();
  Document->GetAktFaze()->StructureChanged();
  Refresh();
}

// Measures each level from depth 0, at the back end of the drawing for index 0 and at the front
// end for index 1. The two cases pass their end points in opposite order.
void TLayer_Voda::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  const TTLVoda* w = Water();
  if (Item != 0 || !w || !IsDrawn(Settings->KreslitKoty)) return;
  double x_front = 0, x_back = 0, offset = 0;
  TXYRect range{};
  Document->GetDrawingRange(x_front, x_back, range, offset);
  const TColor colour = Active() || KreslitZadani ? Settings->BarvaKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  TDimensionGeometry g;
  const bool pore = w->Typ == TTLVoda::kPorovyTlak;
  switch (Index) {
    case 0:
      Dimension()->DrawVertical(TXYPt{x_back, pore ? w->NasyceniZa : w->HladinaZa}, TXYPt{x_back, 0}, "", 1.0, 0,
                                false, g);
      break;
    case 1:
      Dimension()->DrawVertical(TXYPt{x_front, 0}, TXYPt{x_front, pore ? w->NasyceniPred : w->HladinaPred}, "", 1.0,
                                0, false, g);
      break;
    default:
      RaiseInternalError(kUnit, 15);
  }
}

// --- TSubForm_Voda --------------------------------------------------------------------------------

TSubForm_Voda::TSubForm_Voda(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Voda"));
  setWindowTitle(QStringLiteral("Voda"));
  setMinimumSize(525, 220);
  // The type buttons share one handler, which looks at their states rather than at the sender. Qt
  // does not emit clicked for setChecked, so SetDocument can select a button without starting
  // TypeClick.
  auto push = [this](const char* Name, int Left, int Width) {
    auto* b = new TPushRadioButton(this);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Left, 4, Width, 50);
    connect(b, &QRadioButton::clicked, this, [this] { TypeClick(); });
    return b;
  };
  RB_VodaNeni = push("RB_VodaNeni", 4, 50);
  RB_VodaNepropust1 = push("RB_VodaNepropust1", 56, 50);
  RB_VodaNepropust2 = push("RB_VodaNepropust2", 108, 50);
  RB_VodaPropust = push("RB_VodaPropust", 160, 50);
  RB_VodaNapeti = push("RB_VodaNapeti", 212, 60);
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::HLine);
  bevel->setGeometry(0, 58, 700, 2);

  GB_HelpVoda = new QGroupBox(QString::fromUtf8("Schéma parametrů"), this);
  GB_HelpVoda->setGeometry(4, 62, 122, 130);
  IM_HelpVoda = new QLabel(GB_HelpVoda);
  IM_HelpVoda->setGeometry(6, 16, 110, 110);

  // Builds one entry line: caption, edit and unit. Label and Unit are handed out only where
  // UpdateControls must enable or disable them together with the edit; otherwise null is passed
  // and the widgets are just left to their group.
  auto edit = [this](QWidget* Group, const char* Name, const char* Caption, int Top, int Quantity, bool Empty,
                     double Min, double Max, TIndexLabel** Label, TIndexLabel** Unit) {
    auto* l = new TIndexLabel(Group);
    l->SetCaption(QString::fromUtf8(Caption));
    l->setGeometry(8, Top + 3, 200, 17);
    auto* e = new TFloatEdit(Group);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(210, Top, 70, 21);
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    auto* u = new TIndexLabel(Group);
    u->setGeometry(284, Top + 3, 40, 17);
    QuantityEntry(e, Quantity, {.UnitLabel = u, .Range = TFieldRange{Min, Max}, .AllowEmpty = Empty});
    e->SetExitChecks(ecFormat | ecRange);
    e->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
    if (Label) *Label = l;
    if (Unit) *Unit = u;
    return e;
  };
  GB_ParametryHPV = new QGroupBox(QString::fromUtf8("Parametry hladiny podzemní vody"), this);
  GB_ParametryHPV->setGeometry(GB_HelpVoda->x() + GB_HelpVoda->width() + 12, 62, 330, 100);
  FE_HladinaZa = edit(GB_ParametryHPV, "FE_HladinaZa", "Hl. vody za konstr.      h\\_1\\N\\- :", 18,
                      ql_unit::kMainLength, false, TTLVoda::kHladinaRange.Min, TTLVoda::kHladinaRange.Max, &IL_HladinaZa,
                      &IL_U_HladinaZa);
  FE_HladinaPred = edit(GB_ParametryHPV, "FE_HladinaPred", "Hl. vody před konstr.   h\\_2\\N\\- :", 42,
                        ql_unit::kMainLength, false, TTLVoda::kHladinaRange.Min, TTLVoda::kHladinaRange.Max,
                        &IL_HladinaPred, &IL_U_HladinaPred);
  IL_HydrGrad = new QLabel(GB_ParametryHPV);
  IL_HydrGrad->setGeometry(8, 72, 300, 17);

  // Takes the same place, (4, 62), as the picture group. The two sets of groups overlap on
  // purpose, and UpdateControls shows one set or the other.
  GB_VodaTlak = new QGroupBox(QString::fromUtf8("Zadání pórového tlaku"), this);
  GB_VodaTlak->setGeometry(4, 62, 300, 150);
  TC_VodaTlak = new QTabBar(GB_VodaTlak);
  // The order of the tabs is a contract with CurrentRow: 0 is the table in front of the structure,
  // 1 the one behind it.
  TC_VodaTlak->addTab(QString::fromUtf8("Před konstrukcí"));
  TC_VodaTlak->addTab(QString::fromUtf8("Za konstrukcí"));
  TC_VodaTlak->setGeometry(6, 16, 200, 24);
  // Connected only after the tabs are added: the first addTab on an empty QTabBar emits
  // currentChanged, and the handler would reach for the grid before it has been created.
  connect(TC_VodaTlak, &QTabBar::currentChanged, this, [this] {
    SetRowCount();
    RefreshRows();
    UpdateButtons();
  });
  CG_VodaTlak = new TCellGrid(GB_VodaTlak);
  CG_VodaTlak->setObjectName(QStringLiteral("CG_VodaTlak"));
  CG_VodaTlak->setGeometry(6, 42, 200, 104);
  // The depth and the pressure, each a cell of its quantity.
  FC_Hodnota = new TFloatEditCell(this);
  auto* pressure = new TFloatEditCell(this);
  TFloatEditCell* const cells[2] = {FC_Hodnota, pressure};
  CG_VodaTlak->Appereance().SetHeaderRowCount(2);
  CG_VodaTlak->Description().Row0()->SetCaption(QString::fromUtf8("Č. bodu"));
  const char* const headers[2][2] = {{"Hloubka", "[%1]"}, {"Hodnota tlaku", "[%1]"}};
  const int quantities[2] = {ql_unit::kMainLength, kPressureQuantity};
  // The order of the columns is fixed by OnDataRead, which puts a point's X (depth) in column 0
  // and its Y (pressure) in column 1.
  for (int c = 0; c < 2; ++c) {
    TColumn* column = CG_VodaTlak->Columns().Add();
    column->SetEnabled(true);
    cells[c]->AttrFormat()->SetPlaces(11);
    cells[c]->AttrFormat()->SetDecPlaces(2);
    QuantityEntry(cells[c]->Data(), quantities[c], {.KeepFormat = true});
    column->SetCell(cells[c]);
    column->SetWidth(80);
    column->Header().Row0()->SetCaption(QString::fromUtf8(headers[c][0]));
    column->Header().Row1()->SetCaption(
        QString::fromLatin1(headers[c][1]).arg(QString::fromStdString(UnitName(quantities[c]))));
  }
  CG_VodaTlak->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  // The grid stores no numbers; it asks for each cell here and gets it from the table of the open
  // tab. Grid rows count from 0 and points from GetBaseIndex(), so with a base of 1 grid row 2
  // shows point 3.
  CG_VodaTlak->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0 && Column != 1) RaiseInternalError(kUnit, 2);
    const TQLRadaBodu& row = CurrentRow(1);
    // The grid's row count is set separately from the table, so a row the table does not have is
    // left unfilled rather than read out of range.
    if (Row < 0 || Row >= row.GetCount()) return;
    const TBodRady p = row.GetPoint(row.GetBaseIndex() + Row);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_VodaTlak->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_VodaTlak->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The double click works on an empty grid too, which is why BB_EditovatClick checks the row
  // count itself.
  CG_VodaTlak->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  BB_Pridat = new QPushButton(QString::fromUtf8("&Přidat"), GB_VodaTlak);
  BB_Editovat = new QPushButton(QString::fromUtf8("&Editovat"), GB_VodaTlak);
  BB_Odstranit = new QPushButton(QString::fromUtf8("&Odstranit"), GB_VodaTlak);
  int top = 42;
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) b->setGeometry(212, top, 82, 24), top += 28;
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });

  GB_PorovyTlak = new QGroupBox(this);
  GB_PorovyTlak->setGeometry(GB_VodaTlak->x() + GB_VodaTlak->width() + 4, GB_ParametryHPV->y(), 340, 100);
  FE_HloubkaSaturaceZa = edit(GB_PorovyTlak, "FE_HloubkaSaturaceZa", "Hl. plného nasyc. za konstr.     h\\_1\\N\\- :",
                              12, ql_unit::kMainLength, false, -kMaxFieldLength, kMaxFieldLength, nullptr, nullptr);
  FE_HloubkaSaturacePred =
      edit(GB_PorovyTlak, "FE_HloubkaSaturacePred", "Hl. plného nasyc. před konstr.  h\\_2\\N\\- :", 38,
           ql_unit::kMainLength, false, -kMaxFieldLength, kMaxFieldLength, nullptr, nullptr);
  // The one entry that may stay empty; StoreControls takes an empty one as 0.
  FE_Delta_Gama = edit(GB_PorovyTlak, "FE_Delta_Gama", "Zmenšení objem. tíhy před konstr. \\Sd\\_g\\N\\- :", 64,
                       ql_unit::kUnitWeight, true, 0, 15, nullptr, nullptr);
}

TTLVoda* TSubForm_Voda::Water() const { return StageWater(Document); }

// Returns the stage's own table, so changes made through the reference are changes to the stage.
// The caller passes its error number, raised when there is no stage or no tab is current.
TQLRadaBodu& TSubForm_Voda::CurrentRow(int ErrorNumber) const {
  TTLVoda* w = Water();
  if (!w) RaiseInternalError(kUnit, ErrorNumber);
  switch (TC_VodaTlak->currentIndex()) {
    case 0: return *w->PorTlakPred;
    case 1: return *w->PorTlakZa;
    default: RaiseInternalError(kUnit, ErrorNumber);
  }
}

// Binding the same document again picks up a change of the active stage, its type and its tables.
void TSubForm_Voda::Refresh() { SetDocument(Document); }

// The order matters: the type button is checked before UpdateControls, which reads the type from
// the buttons, and the grid gets its row count from the table of the newly bound stage. A document
// of another class becomes null in the cast, and the method then returns leaving the controls as
// they were.
void TSubForm_Voda::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TTLBase*>(ADocument);
  TTLVoda* w = Water();
  if (!w) return;
  SetRowCount();
  switch (w->Typ) {
    case TTLVoda::kBezVody: RB_VodaNeni->setChecked(true); break;
    case TTLVoda::kZaKonstrukci: RB_VodaNepropust1->setChecked(true); break;
    case TTLVoda::kNepropustne: RB_VodaNepropust2->setChecked(true); break;
    case TTLVoda::kProudeni: RB_VodaPropust->setChecked(true); break;
    default: RB_VodaNapeti->setChecked(true); break;
  }
  const std::string prefix = TerrainPicturePrefix(Document->GetProgramKind());
  const std::pair<TPushRadioButton*, const char*> pictures[] = {{RB_VodaNepropust1, "VODAZA"},
                                                                {RB_VodaNepropust2, "VODAZAPREDNEPROP"},
                                                                {RB_VodaPropust, "VODAZAPREDPROP"},
                                                                {RB_VodaNapeti, "VODATLAK"}};
  for (const auto& [button, suffix] : pictures) {
    const QImage picture =
        prefix.empty() ? QImage() : TerrainPicture("RB_" + prefix + "_" + suffix, button->size() - QSize(4, 4));
    // A program kind without a prefix ends here too, since its picture stays null.
    if (picture.isNull()) RaiseInternalError(kUnit, 22);
    button->SetBitmap(picture);
  }
  // The picture for no water is common to all program kinds and has no prefix.
  RB_VodaNeni->SetBitmap(TerrainPicture("RB_VODANENI", QSize(46, 46)));
  LoadValues();
  UpdateControls();
}

// With no button down there is no type to give, and error 12 is raised.
std::int32_t TSubForm_Voda::GetWaterType() const {
  if (RB_VodaNeni->isChecked()) return TTLVoda::kBezVody;
  if (RB_VodaNepropust1->isChecked()) return TTLVoda::kZaKonstrukci;
  if (RB_VodaNepropust2->isChecked()) return TTLVoda::kNepropustne;
  if (RB_VodaPropust->isChecked()) return TTLVoda::kProudeni;
  if (RB_VodaNapeti->isChecked()) return TTLVoda::kPorovyTlak;
  RaiseInternalError(kUnit, 12);
}

// Fills all the edits first, including those that do not apply to the type; ShowValues then blanks
// the visible ones that are disabled. The weight reduction is loaded only here.
void TSubForm_Voda::LoadValues() {
  const TTLVoda* w = Water();
  if (!w) return;
  const velt::ScopedFlag updatingGuard(Updating);
  FE_HladinaZa->SetValue(w->HladinaZa);
  FE_HladinaPred->SetValue(w->HladinaPred);
  FE_HloubkaSaturaceZa->SetValue(w->NasyceniZa);
  FE_HloubkaSaturacePred->SetValue(w->NasyceniPred);
  FE_Delta_Gama->SetValue(w->RedukceTihy);
  UpdateGradient();
  ShowValues();
}

// Works from the enabled and hidden state of the edits, so it has to run after that state is set.
// With water behind only, FE_HladinaPred is visible but disabled and goes blank, while the level
// itself stays in the stage.
void TSubForm_Voda::ShowValues() {
  const TTLVoda* w = Water();
  if (!w) return;
  const velt::ScopedFlag updatingGuard(Updating);
  const std::pair<TFloatEdit*, double> edits[] = {{FE_HladinaZa, w->HladinaZa},
                                                  {FE_HladinaPred, w->HladinaPred},
                                                  {FE_HloubkaSaturaceZa, w->NasyceniZa},
                                                  {FE_HloubkaSaturacePred, w->NasyceniPred}};
  // A visible edit that does not apply to the type stays empty rather than show a stale value.
  for (const auto& [edit, value] : edits) {
    // isHidden tells whether the edit itself was hidden, so the test also holds while the panel is
    // not on the screen, when isVisible would be false for every edit.
    if (!edit->isHidden() && !edit->isEnabled()) {
      edit->setText(QString());
    } else {
      edit->SetValue(value);
    }
  }
}

// Writes the type, but values only from edits in use. An edit blanked by ShowValues is disabled,
// so its emptiness never reaches the stage: a front level of 4 survives a switch to water behind
// only and reappears when a type with both levels is chosen.
void TSubForm_Voda::StoreControls() {
  TTLVoda* w = Water();
  if (!w) return;
  w->Typ = GetWaterType();
  auto usable = [](const TFloatEdit* e) { return e->isEnabled() && !e->isHidden(); };
  if (usable(FE_HladinaZa)) w->HladinaZa = FE_HladinaZa->Value();
  if (usable(FE_HladinaPred)) w->HladinaPred = FE_HladinaPred->Value();
  if (usable(FE_HloubkaSaturaceZa)) w->NasyceniZa = FE_HloubkaSaturaceZa->Value();
  if (usable(FE_HloubkaSaturacePred)) w->NasyceniPred = FE_HloubkaSaturacePred->Value();
  if (usable(FE_Delta_Gama)) w->RedukceTihy = FE_Delta_Gama->IsEmpty() ? 0.0 : FE_Delta_Gama->Value();
}

// Recomputes the gradient from the stage, not from the edits, so values just typed must be stored
// first. Only Store writes the result to the stage, where the canvas label reads it.
void TSubForm_Voda::UpdateGradient(bool Store) {
  TTLVoda* w = Water();
  if (!w) return;
  // The gradient follows the stage's water and structure; a look shows it and writes nothing.
  const double gradient = Document->GetAktFaze()->SeepageGradient(0.0);
  if (Store) w->Gradient = gradient;
  IL_HydrGrad->setText(QString::fromStdString("Hydraulický gradient = " + tl::QuantityText(ql_unit::kRatio2, gradient) +
                                              " [" + UnitName(ql_unit::kRatio2) + "]"));
}

// Needs an active stage; SetDocument and TypeClick come here only when there is one. The type is
// taken from the buttons, not from the stage.
void TSubForm_Voda::UpdateControls() {
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  RB_VodaNapeti->setVisible(!Document->GetAktFaze()->PorePressureBarred());
  // A numbering of the panel's own, shared with HelpImageName: 1 no water, 2 behind only, 3 both
  // levels without seepage, 4 both with seepage, 5 pore pressure.
  int state = 0;
  if (RB_VodaNeni->isChecked()) state = 1;
  else if (RB_VodaNepropust1->isChecked()) state = 2;
  else if (RB_VodaNepropust2->isChecked()) state = 3;
  else if (RB_VodaPropust->isChecked()) state = 4;
  else if (RB_VodaNapeti->isChecked()) state = 5;
  else RaiseInternalError(kUnit, 8);
  GB_ParametryHPV->setVisible(state != 5);
  GB_HelpVoda->setVisible(state != 5);
  GB_PorovyTlak->setVisible(state == 5);
  GB_VodaTlak->setVisible(state == 5);
  QWidget* const behind[] = {IL_HladinaZa, FE_HladinaZa, IL_U_HladinaZa};
  QWidget* const front[] = {IL_HladinaPred, FE_HladinaPred, IL_U_HladinaPred};
  switch (state) {
    case 1:
      DisableControls({GB_ParametryHPV, GB_PorovyTlak, GB_VodaTlak});
      DisableControls(behind);
      DisableControls(front);
      break;
    case 2:
    case 3:
    case 4:
      // State 5 hides these edits one by one, so showing their group again is not enough to bring
      // them back.
      ShowControls({FE_HladinaZa, FE_HladinaPred});
      HideControls({FE_HloubkaSaturaceZa, FE_HloubkaSaturacePred});
      SetControlsEnabled(state == 4, {IL_HydrGrad});
      IL_HydrGrad->setVisible(state == 4);
      EnableControls({GB_ParametryHPV});
      EnableControls(behind);
      // State 2 leaves the front level visible but disabled; states 3 and 4 enable it.
      SetControlsEnabled(state != 2, front);
      if (state == 4) UpdateGradient();
      break;
    default:
      ShowControls({FE_HloubkaSaturaceZa, FE_HloubkaSaturacePred});
      HideControls({FE_HladinaZa, FE_HladinaPred, IL_HydrGrad});
      EnableControls({GB_PorovyTlak, GB_VodaTlak});
      EnableControls(behind);
      EnableControls(front);
      // Enabling the group says nothing about points, so the buttons are then set by the table of
      // the open tab.
      UpdateButtons();
      break;
  }
  // In state 5 the picture group is hidden and its picture is not loaded.
  if (state != 5) IM_HelpVoda->setPixmap(QPixmap::fromImage(TerrainPicture(HelpImageName(state), QSize(110, 110))));
  // Comes after the switch because it decides what to blank from the states set there.
  ShowValues();
  // Must stay last, since state 4 above makes the gradient line visible for any program kind.
  if (Document->GetProgramKind() == 7) IL_HydrGrad->hide();
}

// The prefix is checked before the state, so a kind without pictures raises error 17 even for
// state 1, whose name does not use it.
std::string TSubForm_Voda::HelpImageName(int State) const {
  const std::string prefix = Document ? TerrainPicturePrefix(Document->GetProgramKind()) : std::string();
  if (prefix.empty() || State < 1 || State > 5) RaiseInternalError(kUnit, 17);
  switch (State) {
    case 1: return "IM_VODANENI";
    case 2: return "IM_" + prefix + "_VODAZA";
    case 3: return "IM_" + prefix + "_VODAZAPREDNEPROP";
    case 4: return "IM_" + prefix + "_VODAZAPREDPROP";
    default: return "IM_" + prefix + "_VODATLAK";
  }
}

// To be called whenever the table or the open tab changes, since the grid does not follow the
// table by itself.
void TSubForm_Voda::SetRowCount() {
  if (!Water()) return;
  CG_VodaTlak->Rows().SetCount(CurrentRow(3).GetCount());
}

void TSubForm_Voda::RefreshRows() { CG_VodaTlak->update(); }

// Editing and deleting need at least one point; adding stays possible on an empty table.
void TSubForm_Voda::UpdateButtons() {
  if (!Water()) return;
  const bool points = CurrentRow(4).GetCount() > 0;
  BB_Editovat->setEnabled(points);
  BB_Odstranit->setEnabled(points);
}

// The callers have already made sure of an active stage. The stage is told before the layer
// redraws.
void TSubForm_Voda::Changed() {
  Document->GetAktFaze()->StructureChanged();
  if (LayerVoda) LayerVoda->Refresh();
}

// StoreControls runs while the edits still have the enabled state of the previous type, so one
// that was blank for that type is not read. UpdateControls then switches the fields over and fills
// them from the stage.
void TSubForm_Voda::TypeClick() {
  if (Updating || !Water()) return;
  if (RB_VodaPropust->isChecked()) UpdateGradient(true);
  if (LayerVoda) LayerVoda->Invalidate();
  StoreControls();
  UpdateControls();
  Changed();
}

// The edits are stored before the gradient is computed, because UpdateGradient takes its input
// from the stage.
void TSubForm_Voda::ValueChanged() {
  if (Updating || !Water()) return;
  if (LayerVoda) LayerVoda->Invalidate();
  StoreControls();
  UpdateGradient(true);
  Changed();
}

void TSubForm_Voda::BB_PridatClick() {
  ShowNewPressureDialog(0, 0, this);
  UpdateButtons();
}

void TSubForm_Voda::BB_EditovatClick() {
  if (CG_VodaTlak->Rows().Count() == 0) return;
  // Without a focused row the first one is edited. The dialog takes an index of the table, so the
  // base index is added.
  const int row = std::max(0, CG_VodaTlak->Cells()->FocusedRow());
  ShowEditPressureDialog(CurrentRow(1).GetBaseIndex() + row, this);
}

// Deletes the selected rows, or the focused one when none is selected, after a confirmation. Any
// answer but yes returns before the table or the stage is touched.
void TSubForm_Voda::BB_OdstranitClick() {
  if (!Water()) return;
  if (LayerVoda) LayerVoda->Invalidate();
  TRows& rows = CG_VodaTlak->Rows();
  const std::int32_t count = rows.Count();
  std::int32_t err = 0;
  std::string msg;
  if (rows.LSelectedCount() == 0) {
    TQLRadaBodu& row = CurrentRow(6);
    const int r = CG_VodaTlak->Cells()->FocusedRow();
    if (r < 0 || r >= count) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const double depth = row.GetPoint(row.GetBaseIndex() + r).X;
    const std::string question = "Chcete odstranit hodnotu v hloubce: " +
                                 tl::QuantityText(ql_unit::kMainLength, depth) + " " + UnitName(ql_unit::kMainLength);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // The point and its grid row go together under the same position, which keeps later positions
    // valid in both.
    row.DeletePointUnchecked(row.GetBaseIndex() + r, err, msg);
    rows.Delete(r);
  } else {
    TQLRadaBodu& row = CurrentRow(5);
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané hodnoty (aktuální počet: %d z %d)",
                  static_cast<int>(rows.LSelectedCount()), static_cast<int>(count));
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // The rows after a deleted one move up, so the same index is looked at again.
    for (std::int32_t i = 0; i < rows.Count();) {
      if (rows.LSelected(i)) {
        row.DeletePointUnchecked(row.GetBaseIndex() + i, err, msg);
        rows.Delete(i);
      } else {
        ++i;
      }
    }
  }
  Document->GetAktFaze()->StructureChanged();
  // Takes the count from the table once more, so the grid ends up with as many rows as there are
  // points.
  SetRowCount();
  if (LayerVoda) LayerVoda->Refresh();
  UpdateButtons();
}
