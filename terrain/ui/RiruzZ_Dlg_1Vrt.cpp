/*
 * Draws the scheme of one borehole and runs the modal dialog that adds new boreholes or edits
 * listed ones. The dialog works through Vrt, which points at its own NovyVrt in new mode and
 * straight into Data.Vrty in edit mode. Thickness cells write to that borehole at once, while the
 * other values wait in the edits until UlozDoVrtu copies them. The preview is pulled, not pushed:
 * PrekresliSchema asks for a repaint, and SchemaData then reads the edits. Filling mutes the edit
 * handlers during bulk loading, so each load ends with its own conversion and redraw. OK passes
 * through done to FormCloseQuery, which may store and still keep the dialog open.
 */
#include "RiruzZ_Dlg_1Vrt.h"

#include "FClasses.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "QL_EditLimits.h"
#include "QL_UnitLimits.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_SubForm_Vrty.h"
#include "RiruzZ_Util.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLViewD.h"
#include "VKota.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace velt;
using namespace velt::riruz;

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_1Vrt";
constexpr TColor kYellow = 0x00FFFF, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000, kGrey = 0x808080;
// Thinner layers are skipped by the column loop and by the dimension loop alike; both need the
// same limit, or the dimensions would drift from the drawn layers.
constexpr double kNejmensiMocnost = 1e-6;

// Neither the index nor the type is checked here, so a caller with a doubtful index tests it with
// ValidIndex first, as Inicializuj does for Source.
TTRVrt* VrtAt(const TTRData& Data, std::int32_t Index) { return static_cast<TTRVrt*>(Data.Vrty->GetItem(Index)); }

TFloatEdit* AddRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* Name, const char* Label,
                   QLabel** LabelOut = nullptr) {
  auto* edit = new TFloatEdit(Owner);
  edit->setObjectName(QLatin1String(Name));
  SetupCoordinateEdit(edit);
  auto* label = new QLabel(QStr(Label), Owner);
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(edit, Row, 1);
  Grid->addWidget(new QLabel(QStringLiteral("[m]"), Owner), Row, 2);
  if (LabelOut) *LabelOut = label;
  return edit;
}

// A length below the borehole's top, checked as the edit is left so that the preview never draws a
// value the dialog refuses. A depth (the borehole's own, and where drilling struck water and where
// it settled) is from 0 down; a design water level may stand above the top (artesian water), within
// a length's bound.
void LevelEntry(TFloatEdit* Edit, bool FromTop, bool AllowEmpty) {
  QuantityEntry(Edit, ql_unit::kMainLength,
                {.Places = 11,
                 .DecPlaces = 2,
                 .Range = FieldRange(FromTop ? TTRVrt::kHloubkaRange : TTRVrt::kHladinaRange),
                 .AllowEmpty = AllowEmpty});
  Edit->SetExitChecks(ecFormat | ecRange);
}

// The value of an edit, or the unset value for an empty one.
double EditValue(const TFloatEdit* E) { return E->IsEmpty() ? UnsetDouble() : E->Value(); }

// Rounds to two places, so 215.456 gives "215.46". The buffer bounds the result: snprintf cuts a
// longer number to 63 characters.
std::string Fixed2(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

// The inverse of EditValue: an unset value becomes an empty edit and an empty edit reads back as
// unset, so a missing depth is not turned into 0.
void SetEdit(TFloatEdit* E, double V) {
  if (IsUnsetDouble(V))
    E->clear();
  else
    E->SetValue(V);
}

TKotovaniAttrRec DimensionStyle() {
  const TTextFont font = MakeTextFont("Ottawa", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0.0), kYellow);
  return KotovaniAttrRec(font, kWhite, UnitsValue(unMM, 1.45), UnitsValue(unMM, 8), UnitsValue(unMM, 6.8),
                         UnitsValue(unMM, 1.2), true, tdHorizontal, ddVertical, kMarkLineBoth, tlBetween, clNone);
}

}  // namespace

// ---- The preview ---------------------------------------------------------------------------------

void KresliSchemaVrtu(TWorld& World, const TSchemaVrtu& S) {
  const double z = S.Z;
  // The elevations below are all counted from the terrain height, so without it the scheme stays
  // blank.
  if (IsUnsetDouble(z)) return;
  // Joins a world elevation with a sideways offset in paper millimetres, so the column keeps its
  // width at any drawing scale while its heights follow the scale.
  auto at = [](double Y, double Mm) { return WorldPaperPt(TXYPt{0, Y}, TXYPt{Mm, 0}, unMM); };
  auto given = [](double V) { return !IsUnsetDouble(V); };
  World.SetTextColor(kYellow);
  World.SetTextAlign(TextAlign(1, 4));
  World.Text(WorldPaperPt(TXYPt{0, z}, TXYPt{0, 20}, unMM), "Výpočtové schéma", true);

  // A layer as a quadrangle 14 mm wide: hatched in its soil's colour, else grey.
  auto layer = [&](double Top, double Bottom, const TQLZemina* Soil, bool BottomInMM) {
    // Corners run top left, top right, bottom right, bottom left. With BottomInMM the lower pair
    // lies 15 mm of paper under Top and Bottom is ignored, which gives the block a visible height
    // although it has no thickness.
    const TWorldPt pts[4] = {at(Top, -7), at(Top, 7),
                             BottomInMM ? WorldPaperPt(TXYPt{0, Top}, TXYPt{7, -15}, unMM) : at(Bottom, 7),
                             BottomInMM ? WorldPaperPt(TXYPt{0, Top}, TXYPt{-7, -15}, unMM) : at(Bottom, -7)};
    World.SetPenStyle(psSolid);
    World.SetPenWidth(UnitsValue(unMM, 0));
    bool hatched = false;
    if (Soil) {
      TGraphicGallery* gallery = GetGraphicGallery();
      // The layer counts as hatched only when the gallery exists, holds the sample and the object
      // really is a fill; in the other cases it falls through to the grey rectangle.
      std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Soil->Vzorek) : nullptr;
      if (auto* fill = dynamic_cast<TFill*>(object.get())) {
        const std::unique_ptr<TXYPtRelList> list = TXYPtRelList::FromWorldPts(pts);
        World.SetBrushColor(static_cast<TColor>(Soil->Barva));
        World.SetBrushStyle(bsClear);
        World.SetTextColor(static_cast<TColor>(Soil->Barva));
        World.FillPolygon(0, *fill, *list, true);
        hatched = true;
      }
    }
    World.SetPenColor(hatched ? kWhite : kYellow);
    World.SetBrushColor(kGrey);
    World.SetBrushStyle(bsSolid);
    // Over a hatch just the outline is drawn, because the solid brush set above would cover it.
    World.PolygonWorldPts(hatched ? dfPen : dfPen | dfBrush, pts, true);
  };
  // e is the elevation of the current layer's top. With z = 200 and thicknesses 2, 0 and 3 the
  // layers span 200 to 198 and 198 to 195; the empty one is skipped but k still advances, so the
  // last takes Zeminy[2] and not Zeminy[1].
  double e = z;
  std::size_t k = 0;
  for (; k < S.Mocnosti.size(); ++k) {
    const double t = S.Mocnosti[k];
    if (t < kNejmensiMocnost) continue;
    layer(e, e - t, k < S.Zeminy.size() ? S.Zeminy[k] : nullptr, false);
    e -= t;
  }
  // The lowest soil has no thickness of its own and hangs below the last surface, at 195 in the
  // example above.
  layer(e, e, S.Zeminy.empty() ? nullptr : S.Zeminy.back(), true);

  // Depth counts down from the terrain, so a negative one lands above it: z = 200 and depth -1.5
  // give a line at 201.5. The line reaches 2 mm past the column on both sides, and the pen goes
  // back to solid so that later outlines are not dashed.
  auto level = [&](double Depth, TPenStyle Style) {
    World.SetPenColor(kBlue);
    World.SetPenStyle(Style);
    World.Line(dfPen, at(z - Depth, -9), at(z - Depth, 9), true);
    World.SetPenStyle(psSolid);
  };
  if (S.HPV1 && given(S.HPVVypoctova1)) level(S.HPVVypoctova1, psDash);
  if (S.HPV2 && given(S.HPVVypoctova2)) level(S.HPVVypoctova2, psDash);
  // The hatched layers left the text colour at that of their soil, so it is set again before the
  // labels.
  World.SetTextColor(kYellow);
  World.SetTextAlign(TextAlign(1, 4));
  // SchemaData passes on the depth and the measured levels even for a fictitious borehole; it is
  // this test, and the same one before the dimensions, that keeps them out of the drawing.
  if (!S.Fiktivni) {
    World.Text(WorldPaperPt(TXYPt{0, z}, TXYPt{-25, 15}, unMM), "Vrt", true);
    if (given(S.Hloubka)) {
      // The drilled depth is a bar 4 mm wide standing left of the column, from the terrain down to
      // the borehole's bottom.
      const TWorldPt bar[4] = {at(z, -22), at(z, -18), at(z - S.Hloubka, -18), at(z - S.Hloubka, -22)};
      World.SetPenColor(kRed);
      World.SetBrushColor(kRed);
      World.SetBrushStyle(bsSolid);
      World.PolygonWorldPts(dfPen | dfBrush, bar, true);
    }
    const struct {
      double depth;
      double textAt;
      const char* text;
    } measured[] = {{S.HPVNarazena, -33, " nar."}, {S.HPVUstalena, -25, " ust."}};
    for (const auto& m : measured) {
      if (!given(m.depth)) continue;
      level(m.depth, psDot);
      World.SetTextColor(kYellow);
      World.Text(WorldPaperPt(TXYPt{0, z - m.depth}, TXYPt{m.textAt, 0}, unMM), m.text, true);
    }
  }

  TKotovani kota;
  kota.SetWorld(&World);
  kota.Attr = DimensionStyle();
  kota.AttrFormat()->SetDecPlaces(2);
  kota.AttrFormat()->SetExpPlaces(3);
  kota.AttrFormat()->SetExpSigned(true);
  kota.AttrFormat()->SetExpAlways(false);
  kota.AttrFormat()->SetAbsMin(0);
  TDimensionGeometry geometry;
  // A vertical dimension Mm millimetres beside the axis between elevations A and B; drawn from the
  // upper point down, so that a positive distance puts the dimension line to the right.
  auto dimension = [&](double Mm, double A, double B, double D1, double D2, double D3) {
    // In each call below D1 equals D2 plus D3, for example 8 = 6.8 + 1.2 or -5 = -6.2 + 1.2; a
    // changed distance needs its space changed by the same amount.
    kota.Attr.Distance = UnitsValue(unMM, D1);
    kota.Attr.Space = UnitsValue(unMM, D2);
    kota.Attr.Over = UnitsValue(unMM, D3);
    // DrawVertical takes world coordinates, so the paper offset is converted first; otherwise the
    // dimension would move away from the column as the scale changes.
    const double x = World.MMToWorld(Mm);
    kota.DrawVertical(TXYPt{x, std::max(A, B)}, TXYPt{x, std::min(A, B)}, "", 1, 0, true, geometry);
  };
  if (!S.Fiktivni) {
    if (given(S.Hloubka)) dimension(-8, z - S.Hloubka, z, -5, -6.2, 1.2);
    if (given(S.HPVNarazena)) dimension(-41, z - S.HPVNarazena, z, 5, 3.8, 1.2);
    if (given(S.HPVUstalena)) dimension(-33, z - S.HPVUstalena, z, 5, 3.8, 1.2);
  }
  // Seen from the column's right edge at 7 mm, thicknesses are dimensioned at 8 mm and a single
  // design level at 16. With both levels on, the first moves out to 24 so the two do not overlap.
  // The switches decide this, so the first stays at 24 even while the second is still empty.
  const bool both = S.HPV1 && S.HPV2;
  if (S.HPV1 && given(S.HPVVypoctova1))
    dimension(7, z - S.HPVVypoctova1, z, both ? 24 : 16, both ? 22.8 : 14.8, 1.2);
  if (S.HPV2 && given(S.HPVVypoctova2)) dimension(7, z - S.HPVVypoctova2, z, 16, 14.8, 1.2);
  kota.DrawElevationMark(TXYPt{0, z}, Fixed2(z), 0, true, geometry);
  // Walks the layers a second time from the terrain, so e has to be reset.
  e = z;
  for (double t : S.Mocnosti) {
    if (t < kNejmensiMocnost) continue;
    dimension(7, e - t, e, 8, 6.8, 1.2);
    e -= t;
  }
}

// ---- The dialog ----------------------------------------------------------------------------------

TDlg_1Vrt::TDlg_1Vrt(TTRData& AData, TSubForm_Vrty* APanel, QWidget* Parent)
    : QDialog(Parent), Data(AData), Panel(APanel) {
  setObjectName(QStringLiteral("Dlg_1Vrt"));
  setWindowTitle(QStr("Vrt"));
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;

  auto* basic = new QGroupBox(QStr("Základní údaje"), this);
  auto* basicGrid = new QGridLayout(basic);
  FE_X = AddRow(basic, basicGrid, 0, "FE_X", "Souřadnice   X:");
  FE_Y = AddRow(basic, basicGrid, 1, "FE_Y", "Souřadnice   Y:");
  FE_Z = AddRow(basic, basicGrid, 2, "FE_Z", "Výška terénu Z:");
  basicGrid->addWidget(new QLabel(QStr("Název:"), basic), 3, 0);
  TE_Nazev = new TTextEdit(basic);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  basicGrid->addWidget(TE_Nazev, 3, 1, 1, 2);
  FE_HPVVypoctova_1 = AddRow(basic, basicGrid, 4, "FE_HPVVypoctova_1", "HPV výpočtová 1:", &LA_HPVVypoctova_1);
  FE_HPVVypoctova_2 = AddRow(basic, basicGrid, 5, "FE_HPVVypoctova_2", "HPV výpočtová 2:", &LA_HPVVypoctova_2);
  // Empty has to be allowed because a level the document switches off is shown as an empty edit;
  // PovinnaPole demands a value when the level is on.
  LevelEntry(FE_HPVVypoctova_1, false, true);
  LevelEntry(FE_HPVVypoctova_2, false, true);
  left->addWidget(basic);

  GB_SouradnySystem = new QGroupBox(QStr("Souřadný systém"), this);
  auto* system = new QVBoxLayout(GB_SouradnySystem);
  CB_SS = new QCheckBox(GB_SouradnySystem);
  CB_SS->setObjectName(QStringLiteral("CB_SS"));
  system->addWidget(CB_SS);
  left->addWidget(GB_SouradnySystem);
  GB_GlobalniSouradnice = new QGroupBox(QStr("Globální souřadnice"), this);
  auto* globalGrid = new QGridLayout(GB_GlobalniSouradnice);
  FE_GX = AddRow(GB_GlobalniSouradnice, globalGrid, 0, "FE_GX", "Souřadnice X:");
  FE_GY = AddRow(GB_GlobalniSouradnice, globalGrid, 1, "FE_GY", "Souřadnice Y:");
  left->addWidget(GB_GlobalniSouradnice);

  GB_FiktivniVrt = new QGroupBox(QStr("Dodatečné informace"), this);
  GB_FiktivniVrt->setObjectName(QStringLiteral("GB_FiktivniVrt"));
  auto* extra = new QGridLayout(GB_FiktivniVrt);
  FE_Hloubka = AddRow(GB_FiktivniVrt, extra, 0, "FE_Hloubka", "Hloubka:");
  FE_HPVNarazena = AddRow(GB_FiktivniVrt, extra, 1, "FE_HPVNarazena", "HPV naražená:");
  FE_Ustalena = AddRow(GB_FiktivniVrt, extra, 2, "FE_Ustalena", "HPV ustálená:");
  LevelEntry(FE_Hloubka, true, false);
  LevelEntry(FE_HPVNarazena, true, false);
  LevelEntry(FE_Ustalena, true, false);
  // These edits may not be empty, so they start at 0. The redraw handlers are connected further
  // down, after the preview they use has been created.
  for (TFloatEdit* e : {FE_Hloubka, FE_HPVNarazena, FE_Ustalena}) e->SetValue(0);
  CB_FiktivniVrt = new QCheckBox(QStr("Fiktivní vrt"), GB_FiktivniVrt);
  CB_FiktivniVrt->setObjectName(QStringLiteral("CB_FiktivniVrt"));
  extra->addWidget(CB_FiktivniVrt, 3, 0, 1, 3);
  left->addWidget(GB_FiktivniVrt);

  // The grid gets a function and not a pointer, because Vrt changes when the user adds a borehole
  // or steps to a neighbour. Before Inicializuj there is no borehole and the answer is null.
  const TThicknessGrid layers = AddThicknessGrid(this, true, 1, [this] { return Vrt ? Vrt->Mocnosti.get() : nullptr; });
  GB_Vrstvy = static_cast<QGroupBox*>(layers.Group);
  CG_Vrstvy = layers.Grid;
  FC_Vrstvy = layers.Cell;
  // Grid rows count from 0 and thicknesses from 1, so row 2 writes thickness 3. The value goes
  // directly into the borehole, as UlozDoVrtu does not carry thicknesses.
  CG_Vrstvy->OnDataWrite = [this](TCustomCellGrid*, int Row, int, TCell*) {
    if (!Vrt || !Vrt->Mocnosti->ValidIndex(Row + 1)) return;
    Vrt->Mocnosti->SetValue(Row + 1, FC_Vrstvy->Value());
    PrekresliSchema();
  };
  left->addWidget(GB_Vrstvy, 1);
  body->addLayout(left);

  auto* preview = new QGroupBox(QStr("Schéma vrtu"), this);
  auto* previewLayout = new QVBoxLayout(preview);
  StaticSchema = new TStaticSchema(this);
  StaticSchema->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 1; };
  StaticSchema->OnGetLayerAttributes = [](TCustomStaticSchema*, std::int32_t, TLayerAttributes& A) {
    A = laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent;
  };
  // The whole scheme is a single item on a single layer, so one OnItemDraw call paints everything.
  StaticSchema->OnGetItemCount = [](TCustomStaticSchema*, std::int32_t, std::int32_t& Count) { Count = 1; };
  StaticSchema->OnInitializeWorld = [](TCustomStaticSchema*, TWorld* World) {
    World->SetTextFont(MakeTextFont("Ottawa", 238, 0, UnitsValue(unMM, 4), UnitsValue(unMM, 0), kYellow));
    World->SetTextColor(kYellow);
    World->SetTextAngle(0);
    World->SetTextAlign(TextAlign(1, 4));
  };
  // The data is gathered at paint time, so the drawing shows what the edits hold now, stored or
  // not.
  StaticSchema->OnItemDraw = [this](TCustomStaticSchema*, TWorld* World, std::int32_t, std::int32_t, const TXYRect&) {
    KresliSchemaVrtu(*World, SchemaData());
  };
  StaticSchemaView = new TSchemaView(preview);
  StaticSchemaView->setObjectName(QStringLiteral("StaticSchemaView"));
  StaticSchemaView->SetPaperColor(0x000000);
  StaticSchemaView->SetBorderSize(TXYRect{3, 3, 3, 3});
  StaticSchemaView->setMinimumSize(300, 420);
  StaticSchemaView->SetSchema(StaticSchema);
  previewLayout->addWidget(StaticSchemaView);
  body->addWidget(preview, 1);
  layout->addLayout(body, 1);

  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr("Číslo Vrtu:"), this));
  IE_CisloVrtu = new TIntEdit(this);
  IE_CisloVrtu->setObjectName(QStringLiteral("IE_CisloVrtu"));
  SetupNumberEdit(IE_CisloVrtu);
  number->addWidget(IE_CisloVrtu);
  number->addStretch();
  layout->addLayout(number);
  // The buttons share Pokracovani with FormCloseQuery, which reads 0 as store and close, 1 as go
  // to the previous borehole and 2 as go to the next.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  Buttons.OK->setText(QStringLiteral("OK"));
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });

  // Qt emits clicked for the user's action but not for setChecked. The code can therefore set
  // CB_SS without changing the remembered choice in Data, and has to call CB_FiktivniVrtClick
  // itself after setting the other box.
  connect(CB_SS, &QCheckBox::clicked, this, [this] { CB_SSClick(); });
  connect(CB_FiktivniVrt, &QCheckBox::clicked, this, [this] { CB_FiktivniVrtClick(); });
  // The state of CB_SS gives the conversion its direction: cleared, local values fill the global
  // edits; ticked, the reverse. The pair being filled has a handler that returns at once in that
  // state, so the two do not chase each other.
  for (TFloatEdit* e : {FE_X, FE_Y})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) PrepocitejNaGlobalni(false);
    };
  for (TFloatEdit* e : {FE_GX, FE_GY})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) PrepocitejNaLokalni();
    };
  for (TFloatEdit* e : {FE_Z, FE_Hloubka, FE_HPVNarazena, FE_Ustalena, FE_HPVVypoctova_1, FE_HPVVypoctova_2})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!Filling) PrekresliSchema();
    });
  resize(657, 568);
}

TDlg_1Vrt::~TDlg_1Vrt() = default;

void TDlg_1Vrt::NastavTitulky() {
  CB_SS->setText(QStr("Zadávat v systému " + NazevSouradnehoSystemu(Data.SouradnySystem->Druh)));
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nový vrt")); break;
    case 2: setWindowTitle(QStr("Editace vrtu")); break;
    default: RaiseInternalError(kUnit, 2);
  }
}

// Mode 1 uses Source and Position and ignores AIndex; mode 2 uses AIndex alone. The guard mutes
// the handlers until the edits hold one consistent borehole.
void TDlg_1Vrt::Inicializuj(std::int32_t Mode, std::int32_t AIndex, std::int32_t Source, const TXYPt* Position) {
  velt::ScopedFlag fillingGuard(Filling);
  Rezim = Mode;
  Index = AIndex;
  NastavTitulky();
  if (Mode == 1) {
    NovyVrt = std::make_unique<TTRVrt>(&Data, Data.PocetVrstev());
    // Vrt is a plain alias, so the methods below work the same on an own and on a listed borehole.
    Vrt = NovyVrt.get();
    ShowDialogButtons(Buttons, false);
    const std::int32_t cislo = ProposedNumber(*Data.Vrty, Data.PosledniCisla[2]);
    IE_CisloVrtu->SetValue(cislo);
    PuvodniCislo = 0;
    // An index outside the list, such as -1, means there is no pattern to copy.
    if (Data.Vrty->ValidIndex(Source)) {
      const TTRVrt* src = VrtAt(Data, Source);
      // A fictitious pattern gives no drilled depth or measured levels. Design levels are copied
      // just where the document uses them, and number, name and position are not copied.
      if (!src->Fiktivni) {
        Vrt->Hloubka = src->Hloubka;
        Vrt->HPVNarazena = src->HPVNarazena;
        Vrt->HPVUstalena = src->HPVUstalena;
      }
      if (Data.HPV1) Vrt->HPVVypoctova1 = src->HPVVypoctova1;
      if (Data.HPV2) Vrt->HPVVypoctova2 = src->HPVVypoctova2;
      // The new borehole sets the number of layers, and the pattern may lack some of them, hence
      // the test for each index.
      for (std::int32_t i = 1; i <= Vrt->Mocnosti->GetLastIndex(); ++i)
        if (src->Mocnosti->ValidIndex(i)) Vrt->Mocnosti->SetValue(i, Mocnost(*src->Mocnosti, i));
    }
    if (Position) {
      FE_X->SetValue(Position->X);
      FE_Y->SetValue(Position->Y);
    }
    TE_Nazev->setText(QStr("Vrt číslo " + std::to_string(cislo)));
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    Vrt = VrtAt(Data, AIndex);
    NactiVrt(AIndex);
  } else {
    RaiseInternalError(kUnit, 1);
  }
  NactiUdaje();
  const bool global = Data.GlobalniZadani;
  GB_SouradnySystem->setVisible(global);
  GB_GlobalniSouradnice->setVisible(global);
  CB_SS->setEnabled(global);
  // The box is cleared first because PrepocitejNaGlobalni(false) does nothing while it is ticked,
  // and the global edits would stay unfilled. NastavPristupnost then ticks it again if Data says
  // so, which is why it comes after the conversion.
  CB_SS->setChecked(false);
  fillingGuard.Release();
  PrepocitejNaGlobalni(false);
  NastavPristupnost();
  PrekresliSchema();
}

// Loads what identifies a listed borehole: number, position and name. NactiUdaje has to follow for
// the rest. PuvodniCislo is renewed here, so the number check after a step compares with the
// borehole now shown.
void TDlg_1Vrt::NactiVrt(std::int32_t AIndex) {
  Index = AIndex;
  Vrt = VrtAt(Data, AIndex);
  IE_CisloVrtu->SetValue(Vrt->Cislo);
  PuvodniCislo = Vrt->Cislo;
  FE_X->SetValue(Vrt->Bod.X);
  FE_Y->SetValue(Vrt->Bod.Y);
  FE_Z->SetValue(Vrt->Bod.Z);
  TE_Nazev->setText(QStr(Vrt->Nazev));
  // At either end of the list the button leading outwards is disabled; with a single borehole both
  // are.
  Buttons.OK_Next->setEnabled(AIndex < Data.Vrty->GetLastIndex());
  Buttons.OK_Prev->setEnabled(AIndex > Data.Vrty->GetBaseIndex());
}

// Fills the fields that new and edit mode load in the same way, and expects Vrt to be set already.
void TDlg_1Vrt::NactiUdaje() {
  CB_FiktivniVrt->setChecked(Vrt->Fiktivni);
  SetEdit(FE_Hloubka, Vrt->Hloubka);
  SetEdit(FE_HPVNarazena, Vrt->HPVNarazena);
  SetEdit(FE_Ustalena, Vrt->HPVUstalena);
  // A level the document has switched off shows empty whatever the borehole holds.
  if (Data.HPV1) SetEdit(FE_HPVVypoctova_1, Vrt->HPVVypoctova1); else FE_HPVVypoctova_1->clear();
  if (Data.HPV2) SetEdit(FE_HPVVypoctova_2, Vrt->HPVVypoctova2); else FE_HPVVypoctova_2->clear();
  for (QWidget* w : {static_cast<QWidget*>(FE_HPVVypoctova_1), static_cast<QWidget*>(LA_HPVVypoctova_1)})
    w->setEnabled(Data.HPV1);
  for (QWidget* w : {static_cast<QWidget*>(FE_HPVVypoctova_2), static_cast<QWidget*>(LA_HPVVypoctova_2)})
    w->setEnabled(Data.HPV2);
  // setChecked above did not trigger the click handler, so the depth fields are enabled or
  // disabled by this call.
  CB_FiktivniVrtClick();
  CG_Vrstvy->Rows().SetCount(Vrt->Mocnosti->GetCount());
  CG_Vrstvy->Cells()->RefreshAll();
}

// With global entry on, exactly one coordinate pair is open: the global one when
// Data.GlobalniZadaniVrtu is set, otherwise the local one. Without global entry the local pair is
// open.
void TDlg_1Vrt::NastavPristupnost() {
  const bool global = Data.GlobalniZadani;
  const bool inSystem = global && Data.GlobalniZadaniVrtu;
  FE_X->setEnabled(!inSystem);
  FE_Y->setEnabled(!inSystem);
  FE_Z->setEnabled(true);
  if (global) {
    for (QWidget* w : {static_cast<QWidget*>(FE_GX), static_cast<QWidget*>(FE_GY),
                       static_cast<QWidget*>(GB_GlobalniSouradnice)})
      w->setEnabled(inSystem);
    CB_SS->setChecked(inSystem);
  }
  // Has to stay after the enabling above, which would otherwise reopen X and Y of a generated
  // borehole.
  if (Rezim == 2 && Vrt && Vrt->Generovany) {
    // The boundary boreholes stand on the working window's corners under their own numbers.
    for (QWidget* w : {static_cast<QWidget*>(FE_X), static_cast<QWidget*>(FE_Y), static_cast<QWidget*>(IE_CisloVrtu),
                       static_cast<QWidget*>(FE_GX), static_cast<QWidget*>(FE_GY), static_cast<QWidget*>(CB_SS)})
      w->setEnabled(false);
  } else {
    IE_CisloVrtu->setEnabled(true);
  }
}

void TDlg_1Vrt::CB_SSClick() {
  // The choice is kept in the document data and not in the dialog, so the next borehole dialog on
  // the same data opens with it.
  Data.GlobalniZadaniVrtu = CB_SS->isChecked();
  NastavPristupnost();
}

void TDlg_1Vrt::CB_FiktivniVrtClick() {
  const bool real = !CB_FiktivniVrt->isChecked();
  // The search also finds the row labels, so they grey out with their edits. The box itself is
  // left out, or it could not be cleared again. Disabled edits keep their values.
  for (QWidget* w : GB_FiktivniVrt->findChildren<QWidget*>())
    if (w != CB_FiktivniVrt) w->setEnabled(real);
  PrekresliSchema();
}

// Always overrides the ticked box. It is needed after stepping to a neighbour, when the local
// edits hold the new borehole while the global ones still show the previous one.
void TDlg_1Vrt::PrepocitejNaGlobalni(bool Always) {
  if ((!Always && CB_SS->isChecked()) || !Data.GlobalniZadani) return;
  LocalToGlobal(Data, FE_X, FE_Y, FE_GX, FE_GY);
}

void TDlg_1Vrt::PrepocitejNaLokalni() {
  if (CB_SS->isChecked() && Data.GlobalniZadani) GlobalToLocal(Data, FE_GX, FE_GY, FE_X, FE_Y);
}

// Depths and levels come from the edits, so the preview follows typing, while thicknesses come
// from the borehole, where the grid has already put them.
TSchemaVrtu TDlg_1Vrt::SchemaData() const {
  TSchemaVrtu s;
  s.Z = EditValue(FE_Z);
  s.Hloubka = EditValue(FE_Hloubka);
  s.HPVNarazena = EditValue(FE_HPVNarazena);
  s.HPVUstalena = EditValue(FE_Ustalena);
  s.HPVVypoctova1 = EditValue(FE_HPVVypoctova_1);
  s.HPVVypoctova2 = EditValue(FE_HPVVypoctova_2);
  s.HPV1 = Data.HPV1;
  s.HPV2 = Data.HPV2;
  s.Fiktivni = CB_FiktivniVrt->isChecked();
  if (Vrt)
    for (std::int32_t i = 1; i <= Vrt->Mocnosti->GetLastIndex(); ++i) s.Mocnosti.push_back(Mocnost(*Vrt->Mocnosti, i));
  if (Data.GetZeminy().GetCount() > 0)
    for (std::int32_t k = 1; k <= Data.PocetVrstev(); ++k) s.Zeminy.push_back(Data.ZeminaVrstvy(k));
  else
    s.Zeminy.assign(static_cast<std::size_t>(Data.PocetVrstev()), nullptr);
  return s;
}

void TDlg_1Vrt::PrekresliSchema() {
  // The view may have no world yet; then asking for a repaint is enough.
  if (TWorld* world = StaticSchemaView->GetWorld()) StaticSchema->ReinitializeWorld(world);
  StaticSchemaView->update();
}

// Leaves out the number, which callers set once it is checked, and the thicknesses, which the grid
// has written. Empty edits are stored as unset.
void TDlg_1Vrt::UlozDoVrtu(TTRVrt& V) const {
  V.Nazev = TE_Nazev->text().toStdString();
  V.Bod = {EditValue(FE_X), EditValue(FE_Y), EditValue(FE_Z)};
  V.Fiktivni = CB_FiktivniVrt->isChecked();
  V.Hloubka = EditValue(FE_Hloubka);
  V.HPVNarazena = EditValue(FE_HPVNarazena);
  V.HPVUstalena = EditValue(FE_Ustalena);
  V.HPVVypoctova1 = EditValue(FE_HPVVypoctova_1);
  V.HPVVypoctova2 = EditValue(FE_HPVVypoctova_2);
}

// Design levels are required only when the document uses them; a switched-off level must not block
// storing.
bool TDlg_1Vrt::PovinnaPole() {
  std::vector<TCustomTextEdit*> edits{FE_X, FE_Y, FE_Z, IE_CisloVrtu};
  if (Data.HPV1) edits.push_back(FE_HPVVypoctova_1);
  if (Data.HPV2) edits.push_back(FE_HPVVypoctova_2);
  return EditsGiven(edits);
}

// The position is checked first and the number only if that passes. In edit mode the borehole
// itself and the number it was loaded with are handed over too, as it already stands in the list
// it is checked against.
bool TDlg_1Vrt::KontrolaPolohy(std::int32_t Cislo) {
  return CheckPlacement(Data, FE_X, FE_Y, Cislo, Rezim == 2 ? Vrt : nullptr, "vrtu", "vrtu.") &&
         CheckNumber(*Data.Vrty, Cislo, PuvodniCislo, "Vrt číslo %d již existuje.", "Číslo vrtu může být maximálně %d.",
                     IE_CisloVrtu);
}

void TDlg_1Vrt::BB_PridejClick() {
  if (!CheckControlsValid(this) || !PovinnaPole()) return;
  // The test comes before adding, so the list may reach the maximum but not pass it.
  if (Data.Vrty->GetCount() >= kMaxPocetVrtu) {
    ShowEntryError(FormatInt("Maximální počet vrtů je %d !", kMaxPocetVrtu));
    QDialog::done(Rejected);
    return;
  }
  // Storing before the check is possible here because NovyVrt is not in the list yet; after a
  // refusal it stays with the dialog and the next press overwrites it.
  UlozDoVrtu(*NovyVrt);
  const std::int32_t cislo = IE_CisloVrtu->Value();
  if (!KontrolaPolohy(cislo)) return;
  NovyVrt->Cislo = cislo;
  // The list takes over ownership. NovyVrt is empty from here until the next borehole is made,
  // though Vrt still points at the one just added.
  Data.Vrty->Add(NovyVrt.release());
  if (Panel) {
    Panel->CG_Vrty->Rows().Add();
    Panel->CG_Vrty->Cells()->SetFocusedRow(Panel->CG_Vrty->Rows().Count() - 1);
    Panel->ObnovTabulku();
  }
  // ProposedNumber starts from this value when the dialog is next opened for a new borehole.
  Data.PosledniCisla[2] = cislo;
  Zmeneno = true;
  NovyVrt = std::make_unique<TTRVrt>(&Data, Data.PocetVrstev());
  Vrt = NovyVrt.get();
  if (ZeSceny) {
    // Calls the base class directly, as the borehole is already stored and needs no further check.
    QDialog::done(Accepted);
    return;
  }
  velt::ScopedFlag fillingGuard(Filling);
  const std::int32_t dalsi = NextFreeNumber(*Data.Vrty, cislo);
  IE_CisloVrtu->SetValue(dalsi);
  // A proposed name ("Vrt číslo" and a number) goes with the number; a name the user typed stays
  // for the next borehole.
  const QString proposed = QStringLiteral("Vrt číslo ");
  const QString name = TE_Nazev->text();
  bool numbered = false;
  // "Vrt číslo 7" leaves "7", which converts, so the name becomes "Vrt číslo 8" if 8 is the next
  // free number. "Vrt číslo 7a" does not convert and is kept.
  if (name.startsWith(proposed)) name.mid(proposed.size()).toInt(&numbered);
  if (numbered) TE_Nazev->setText(proposed + QString::number(dalsi));
  // Position and height belong to one borehole and must be entered anew, while depths and water
  // levels stay in the edits for the next one. With Z empty the preview is blank until a height is
  // typed.
  for (TFloatEdit* e : {FE_X, FE_Y, FE_Z, FE_GX, FE_GY}) e->clear();
  // The rows still show the thicknesses of the borehole just added, while Vrt now points at a
  // fresh one.
  CG_Vrstvy->Cells()->RefreshAll();
  fillingGuard.Release();
  PrekresliSchema();
  TE_Nazev->setFocus();
}

bool TDlg_1Vrt::FormCloseQuery() {
  if (!CheckControlsValid(this)) return false;
  // New mode stores through BB_PridejClick, so closing with OK adds nothing.
  if (Rezim != 2) return true;
  if (!PovinnaPole()) return false;
  const std::int32_t cislo = IE_CisloVrtu->Value();
  if (!KontrolaPolohy(cislo)) return false;
  // Vrt is the listed borehole itself, so unlike in BB_PridejClick the checks have to pass before
  // anything is written.
  UlozDoVrtu(*Vrt);
  Vrt->Cislo = cislo;
  Data.Vrty->Sort();
  Zmeneno = true;
  if (Panel) Panel->ObnovTabulku();
  if (Pokracovani == 0) return true;
  // Sorting may have moved the borehole, so its index is looked up afresh; Index from before the
  // store could name another one.
  std::int32_t index = Data.Vrty->IndexOf(Vrt);
  // At the end of the list the index stays put and the same borehole is loaded again.
  if (Pokracovani == 2 && index < Data.Vrty->GetLastIndex()) ++index;
  if (Pokracovani == 1 && index > Data.Vrty->GetBaseIndex()) --index;
  if (Panel) Panel->FocusVrt(index);
  velt::ScopedFlag fillingGuard(Filling);
  NactiVrt(index);
  NactiUdaje();
  fillingGuard.Release();
  // Needs true: with the box ticked, false would leave the previous borehole's global coordinates
  // in the edits.
  PrepocitejNaGlobalni(true);
  NastavPristupnost();
  PrekresliSchema();
  // The store succeeded; false only keeps the dialog open on the borehole just loaded.
  return false;
}

// Accepting and rejecting a QDialog both end here. Rejecting skips the checks, and returning
// without the base call leaves the dialog running.
void TDlg_1Vrt::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_1Vrt::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  PrekresliSchema();
  // From the scene the position is already picked, so the height is the next value to enter.
  if (ZeSceny && FE_Z->isEnabled())
    FE_Z->setFocus();
  else
    TE_Nazev->setFocus();
}

// The dialog lives on the stack, so a new borehole that was not added is freed with it. ZeSceny
// has to be set before exec, because showEvent and BB_PridejClick read it. Panel may be null; then
// the dialog has no parent and is not placed at a table.
static bool OtevriDialog(TSubForm_Vrty* Panel, TTRData& Data, std::int32_t Mode, std::int32_t Index,
                         std::int32_t Source, const TXYPt* Position, bool FromScene) {
  TDlg_1Vrt dialog(Data, Panel, Panel);
  dialog.ZeSceny = FromScene;
  dialog.Inicializuj(Mode, Index, Source, Position);
  if (!FromScene && Panel) PlaceDialogAtGrid(&dialog, Panel->CG_Vrty);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovyVrt(TSubForm_Vrty* Panel, TTRData& Data, const TXYPt* Position, std::int32_t Source, bool FromScene) {
  return OtevriDialog(Panel, Data, 1, 0, Source, Position, FromScene);
}

// Boreholes stored by OK + Před or OK + Další stay stored when the dialog is then left with
// Storno: the answer is whether anything was stored, not how the dialog closed.
bool OtevriEditaciVrtu(std::int32_t Index, TSubForm_Vrty* Panel, TTRData& Data, bool FromScene) {
  return OtevriDialog(Panel, Data, 2, Index, -1, nullptr, FromScene);
}
