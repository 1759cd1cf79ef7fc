/*
 * Draws the design schema of a point structure, holds what the two point structure dialogs share,
 * and implements the dialog for structures placed by X and Y. A change of position goes through
 * VyskyVBode, which updates the structure behind Stavba; the edits, the layer grid and the preview
 * then follow. Stavba is a plain pointer, to the object owned by Nova for a new structure or to
 * the document's own item for an edit. Edited items therefore change before confirmation, and done
 * restores them from Nactene on cancel. Filling is the shared flag that mutes the edits' handlers
 * while code fills them.
 */
#include "RiruzZ_Dlg_1RariruStavba.h"

#include "FClasses.h"
#include "KVTypes.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_Stavby.h"
#include "RiruzZ_SubForm_BodoveStavby.h"
#include "RiruzZ_Util.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLViewD.h"
#include "VKota.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <sstream>

using namespace velt;
using namespace velt::riruz;

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_1RariruStavba";
// The lowest byte is red and the highest blue: 0xFF0000 is blue, and 0x00FFFF, green and red
// together, is yellow.
constexpr TColor kYellow = 0x00FFFF, kWhite = 0xFFFFFF, kBlue = 0xFF0000, kGrey = 0x808080;
// Layers thinner than this are left out of the schema, which avoids empty polygons and dimensions
// of zero length.
constexpr double kNejmensiMocnost = 1e-6;

// The default conversion of a number to text, as the level mark shows it.
std::string DefaultText(double V) {
  // A stream's default precision is six significant digits, so 1234.567 is shown as 1234.57 and
  // 250 as 250.
  std::ostringstream s;
  s << V;
  return s.str();
}

}  // namespace

// ---- The design schema ---------------------------------------------------------------------------

void KresliSchemaStavby(TWorld& World, const TSchemaStavby& S) {
  const double z = S.Z;
  const bool device = World.Tag() == 1 || World.Tag() == 3;
  // Y is a level in world units, while Dx and Dy are millimetres on paper. The column thus keeps
  // its width at any scale while its layers follow the scale: at(level, -7) lies 7 mm left of the
  // axis.
  auto at = [](double Y, double Dx, double Dy = 0) { return WorldPaperPt(TXYPt{0, Y}, TXYPt{Dx, Dy}, unMM); };
  TKotovani kota;
  kota.SetWorld(&World);
  kota.Attr = KotovaniAttrRec(MakeTextFont("Ottawa", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0.0), kYellow),
                              kWhite, UnitsValue(unMM, 1.45), UnitsValue(unMM, 8), UnitsValue(unMM, 6.8),
                              UnitsValue(unMM, 1.2), true, tdHorizontal, ddVertical, kMarkLineBoth, tlBetween, clNone);
  kota.AttrFormat()->SetAbsMin(0);
  kota.AttrFormat()->SetDecPlaces(2);
  kota.AttrFormat()->SetExpPlaces(3);
  kota.AttrFormat()->SetExpSigned(true);
  kota.AttrFormat()->SetExpAlways(false);
  TDimensionGeometry geometry;
  // Dimensions start at the column's right edge, which is 7 mm from the axis; DrawVertical takes
  // world coordinates, hence the conversion.
  const double xd = World.MMToWorld(7);
  // In the calls below D1 is the sum of the other two, as in 8 = 6.8 + 1.2, 14 = 12.8 + 1.2 and 20
  // = 18.8 + 1.2. Keep that relation when moving a dimension line.
  auto dimension = [&](double Top, double Bottom, double D1, double D2, double D3) {
    kota.Attr.Distance = UnitsValue(unMM, D1);
    kota.Attr.Space = UnitsValue(unMM, D2);
    kota.Attr.Over = UnitsValue(unMM, D3);
    kota.DrawVertical(TXYPt{xd, Top}, TXYPt{xd, Bottom}, "", 1, 0, true, geometry);
  };

  World.SetPenColor(kWhite);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(device ? UnitsValue(unMM, 0.1) : UnitsValue(unWorld, 0));
  kota.DrawElevationMark(TXYPt{0, z}, DefaultText(z), 0, true, geometry);
  World.SetTextFont(MakeTextFont("Ottawa", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0.0), kYellow));
  World.SetTextColor(kYellow);
  World.SetTextAngle(0);
  World.SetTextAlign(TextAlign(1, 4));
  World.Text(at(z, 0, 15), "Výpočtové schéma", true);

  // A layer between Top and the corners Bottom: hatched with its soil, else a grey rectangle.
  auto layer = [&](const TWorldPt (&Pts)[4], const TQLZemina* Soil) {
    World.SetPenColor(kWhite);
    std::unique_ptr<TGraphicObject> object;
    if (Soil)
      if (TGraphicGallery* gallery = GetGraphicGallery()) object = gallery->LoadObject(gkFill, Soil->Vzorek);
    // The cast gives null when there is no soil, no gallery, no loaded object or an object of
    // another kind; all of these end in the grey rectangle below.
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World.SetBrushColor(static_cast<TColor>(Soil->Barva));
      World.SetTextColor(static_cast<TColor>(Soil->Barva));
      World.SetPenWidth(device ? UnitsValue(unMM, 0.1) : UnitsValue(unMM, 0));
      const std::unique_ptr<TXYPtRelList> list = TXYPtRelList::FromWorldPts(Pts);
      World.FillPolygon(dfPen, *fill, *list, true);
      return;
    }
    World.SetBrushStyle(bsSolid);
    World.SetPenColor(kYellow);
    World.SetBrushColor(kGrey);
    World.SetTextColor(kGrey);
    World.PolygonWorldPts(dfPen | dfBrush, Pts, true);
  };
  // An index past the list gives null, which layer draws in grey.
  auto soil = [&S](std::size_t K) { return K < S.Zeminy.size() ? S.Zeminy[K] : nullptr; };
  // The level runs down from the terrain. With Z 250 and thicknesses 2, 0 and 3, the first layer
  // spans 250 to 248, the second is skipped and the third spans 248 to 245. The third still takes
  // the soil at position 2, because k counts skipped layers too.
  double level = z;
  for (std::size_t k = 0; k < S.Mocnosti.size(); ++k) {
    const double t = S.Mocnosti[k];
    if (std::fabs(t) < kNejmensiMocnost) continue;
    const TWorldPt pts[4] = {at(level, -7), at(level, 7), at(level - t, 7), at(level - t, -7)};
    layer(pts, soil(k));
    dimension(level, level - t, 8, 6.8, 1.2);
    level -= t;
  }
  // The ground under the last thickness has no known lower end, so it is drawn 15 mm deep on paper
  // without a dimension. Its soil is the entry after those of the layers.
  const TWorldPt bottom[4] = {at(level, -7), at(level, 7), at(level, 7, -15), at(level, -7, -15)};
  layer(bottom, soil(S.Mocnosti.size()));

  // H is a depth below the terrain, not a level. The dashed line reaches 2 mm past the column on
  // both sides.
  auto water = [&](double H) {
    World.SetPenColor(kBlue);
    World.SetPenStyle(psDash);
    World.Line(dfPen, at(z - H, 9), at(z - H, -9), true);
    World.SetPenStyle(psSolid);
  };
  // With both water levels shown, the first is dimensioned at 20 mm and the second at 14 mm,
  // beyond the layers at 8 mm, so the chains do not overlap. The first moves in to 14 mm when it
  // stands alone. A depth of 0 gets its line but no dimension.
  if (S.Hpv1) {
    water(S.HPVVypoctova1);
    if (S.HPVVypoctova1 != 0)
      S.Hpv2 ? dimension(z, z - S.HPVVypoctova1, 20, 18.8, 1.2) : dimension(z, z - S.HPVVypoctova1, 14, 12.8, 1.2);
  }
  if (S.Hpv2) {
    water(S.HPVVypoctova2);
    if (S.HPVVypoctova2 != 0) dimension(z, z - S.HPVVypoctova2, 14, 12.8, 1.2);
  }
}

// ---- What both dialogs share ---------------------------------------------------------------------

TDlg_RariruZaklad::TDlg_RariruZaklad(TTRData& AData, const TProgramList& APrograms, bool NaLinii, QWidget* Parent)
    : QDialog(Parent), Data(AData), Programy(APrograms) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;

  GB_Popis = new QGroupBox(QStr("Základní údaje"), this);
  GB_Popis->setObjectName(QStringLiteral("GB_Popis"));
  // Rows 0 to 4 are used here and row 5 on a line; a derived dialog that adds rows must start
  // after them.
  PopisGrid = new QGridLayout(GB_Popis);
  PopisGrid->addWidget(new QLabel(QStr("Název:"), GB_Popis), 0, 0);
  TE_Nazev = new TTextEdit(GB_Popis);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->AttrFormat()->SetPlaces(20);
  TE_Nazev->AttrRange()->SetAllowEmpty(true);
  TE_Nazev->SetInactiveAlign(iaLeft);
  PopisGrid->addWidget(TE_Nazev, 0, 1, 1, 2);
  PopisGrid->addWidget(new QLabel(QStr("Program:"), GB_Popis), 1, 0);
  CB_Typ = new QComboBox(GB_Popis);
  CB_Typ->setObjectName(QStringLiteral("CB_Typ"));
  PopisGrid->addWidget(CB_Typ, 1, 1, 1, 2);
  FE_X = AddCoordinateRow(GB_Popis, PopisGrid, 2, "FE_X", "Souřadnice   X:");
  FE_Y = AddCoordinateRow(GB_Popis, PopisGrid, 3, "FE_Y", "Souřadnice   Y:");
  FE_SrovnavaciVyska = AddCoordinateRow(GB_Popis, PopisGrid, 4, "FE_SrovnavaciVyska", "Srovnávací výška: ");
  FE_SrovnavaciVyska->AttrRange()->SetAllowEmpty(false);
  FE_SrovnavaciVyska->SetValue(0);
  left->addWidget(GB_Popis);

  GB_FiktivniVrt = new QGroupBox(NaLinii ? QStr("Hladiny podzemních vod") : QString(), this);
  GB_FiktivniVrt->setObjectName(QStringLiteral("GB_FiktivniVrt"));
  auto* column = new QGridLayout(GB_FiktivniVrt);
  // On a line the terrain height stands with the position in the basic group.
  FE_Z = AddCoordinateRow(NaLinii ? static_cast<QWidget*>(GB_Popis) : GB_FiktivniVrt, NaLinii ? PopisGrid : column,
                NaLinii ? 5 : 0, "FE_Z", "Výška terénu Z:");
  // The labels' pointers are kept so that ZobrazHPV can grey them when the document does not use
  // that water level.
  FE_HPVVypoctova_1 = AddCoordinateRow(GB_FiktivniVrt, column, 1, "FE_HPVVypoctova_1", "HPV výpočtová 1:", &LA_HPVVypoctova_1,
                             &LA_U_HPVVypoctova_1);
  FE_HPVVypoctova_2 = AddCoordinateRow(GB_FiktivniVrt, column, 2, "FE_HPVVypoctova_2", "HPV výpočtová 2:", &LA_HPVVypoctova_2,
                             &LA_U_HPVVypoctova_2);
  FE_Z->SetValue(1);
  for (TFloatEdit* e : {FE_HPVVypoctova_1, FE_HPVVypoctova_2}) {
    SetupCoordinateEdit(e, kFromZeroRange);
    e->SetValue(1);
  }
  // These three are computed from the model and cannot be typed in.
  for (TFloatEdit* e : {FE_Z, FE_HPVVypoctova_1, FE_HPVVypoctova_2}) e->setEnabled(false);
  left->addWidget(GB_FiktivniVrt);

  // The thicknesses come from the model: nothing is edited in the grid.
  const TThicknessGrid layers =
      AddThicknessGrid(this, false, 2, [this] { return Stavba ? Stavba->Mocnosti.get() : nullptr; });
  // The function given to the grid looks Stavba up when called, so the grid follows a switch to
  // another structure; ObnovVrstvy must still be called to adjust the row count and refresh the
  // cells.
  GB_Vrstvy = static_cast<QGroupBox*>(layers.Group);
  CG_Vrstvy = layers.Grid;
  FC_Vrstvy = layers.Cell;
  left->addWidget(GB_Vrstvy, 1);
  body->addLayout(left);

  GB_SchemaVrtu = new QGroupBox(QStr(NaLinii ? "Schéma bodové stavby na linii" : "Schéma bodové stavby"), this);
  GB_SchemaVrtu->setObjectName(QStringLiteral("GB_SchemaVrtu"));
  auto* previewLayout = new QVBoxLayout(GB_SchemaVrtu);
  Schema = new TStaticSchema(this);
  Schema->setObjectName(QLatin1String(NaLinii ? "Sch_RariruNaLinii" : "Sch_RariruStavba"));
  Schema->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 1; };
  Schema->OnGetLayerAttributes = [](TCustomStaticSchema*, std::int32_t, TLayerAttributes& A) {
    A = laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent;
  };
  Schema->OnGetItemCount = [](TCustomStaticSchema*, std::int32_t, std::int32_t& Count) { Count = 1; };
  // The data are gathered at the moment of drawing, so a redraw is enough to show new values and
  // no copy has to be kept up to date.
  Schema->OnItemDraw = [this](TCustomStaticSchema*, TWorld* World, std::int32_t, std::int32_t, const TXYRect&) {
    KresliSchemaStavby(*World, SchemaData());
  };
  SchemaView = new TSchemaView(GB_SchemaVrtu);
  SchemaView->setObjectName(QLatin1String(NaLinii ? "SV_RariruNaLinii" : "SV_RariruStavba"));
  SchemaView->SetPaperColor(0x000000);
  SchemaView->SetBorderSize(TXYRect{3, 3, 3, 3});
  SchemaView->setMinimumSize(260, 380);
  SchemaView->SetSchema(Schema);
  previewLayout->addWidget(SchemaView);
  body->addWidget(GB_SchemaVrtu, 1);
  layout->addLayout(body, 1);

  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr(NaLinii ? "Číslo bodové na linii:" : "Číslo bodové stavby:"), this));
  IE_Cislo = new TIntEdit(this);
  IE_Cislo->setObjectName(QLatin1String(NaLinii ? "IE_CisloBodoveNaLinii" : "IE_CisloBodoveStavby"));
  SetupNumberEdit(IE_Cislo);
  IE_Cislo->SetValue(1);
  number->addWidget(IE_Cislo);
  number->addStretch();
  layout->addLayout(number);
  // The buttons get the address of Pokracovani; FormCloseQuery reads 0 there as close, 1 as go to
  // the previous structure and 2 as go to the next.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  BB_Tisk = new QPushButton(QStr("&Tisk"), this);
  BB_Tisk->setObjectName(QStringLiteral("BB_Tisk"));
  BB_Tisk->setVisible(false);

  for (TFloatEdit* e : {FE_Z, FE_HPVVypoctova_1, FE_HPVVypoctova_2})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!Filling) PrekresliSchema();
    });
  // Name and number set only this flag, which lets FormCloseQuery mark the document modified
  // without calling ZneplatniVypocet.
  TE_Nazev->OnChangedValue = [this](TCustomTextEdit*) { ZmenaPopisu = true; };
  IE_Cislo->OnChangedValue = [this](TCustomTextEdit*) { ZmenaPopisu = true; };
}

TDlg_RariruZaklad::~TDlg_RariruZaklad() = default;

void TDlg_RariruZaklad::NaplnProgramy() {
  CB_Typ->clear();
  for (const TVeltProgram* p : Programy) CB_Typ->addItem(QStr(p->AppName));
  // With a single program there is nothing to choose, so the box is locked.
  CB_Typ->setEnabled(Programy.size() > 1);
}

// A structure without a program, or with one not in the list, gets the first entry. The match is
// by name, so the box must have been filled by NaplnProgramy.
void TDlg_RariruZaklad::VyberProgram(const TTRStavbaInfo& Info) {
  const int i = Info.Program ? CB_Typ->findText(QStr(Info.NazevProgramu)) : -1;
  CB_Typ->setCurrentIndex(i >= 0 ? i : 0);
}

// Maps the shown name back to its program. An unmatched name gives the first program, and an empty
// list gives null, which callers must expect.
TVeltProgram* TDlg_RariruZaklad::VybranyProgram() const {
  const std::string name = CB_Typ->currentText().toStdString();
  for (TVeltProgram* p : Programy)
    if (p->AppName == name) return p;
  return Programy.empty() ? nullptr : Programy.front();
}

// A depth is shown when its water level is switched on and the document has a borehole; otherwise
// the edit is cleared, which SchemaData reads as 0. The guard stops the cleared or filled edits
// from redrawing the preview one by one. The labels follow the switch alone, whether or not there
// are boreholes.
void TDlg_RariruZaklad::ZobrazHPV() {
  const bool boreholes = Data.Vrty->GetCount() > 0;
  velt::ScopedFlag fillingGuard(Filling);
  if (Data.HPV1 && boreholes && Stavba) FE_HPVVypoctova_1->SetValue(Stavba->HPVVypoctova1); else FE_HPVVypoctova_1->clear();
  if (Data.HPV2 && boreholes && Stavba) FE_HPVVypoctova_2->SetValue(Stavba->HPVVypoctova2); else FE_HPVVypoctova_2->clear();
  fillingGuard.Release();
  for (QLabel* l : {LA_HPVVypoctova_1, LA_U_HPVVypoctova_1}) l->setEnabled(Data.HPV1);
  for (QLabel* l : {LA_HPVVypoctova_2, LA_U_HPVVypoctova_2}) l->setEnabled(Data.HPV2);
}

void TDlg_RariruZaklad::ObnovVrstvy() {
  CG_Vrstvy->Rows().SetCount(Stavba ? Stavba->Mocnosti->GetCount() : 0);
  CG_Vrstvy->Cells()->RefreshAll();
}

// Terrain height and water depths come from the edits, the thicknesses from the structure and the
// soils from the document. Callers must therefore refresh the edits before a redraw.
TSchemaStavby TDlg_RariruZaklad::SchemaData() const {
  TSchemaStavby s;
  s.Z = FE_Z->IsEmpty() ? 0 : FE_Z->Value();
  const bool boreholes = Data.Vrty->GetCount() > 0;
  s.Hpv1 = Data.HPV1 && boreholes;
  s.Hpv2 = Data.HPV2 && boreholes;
  s.HPVVypoctova1 = FE_HPVVypoctova_1->IsEmpty() ? 0 : FE_HPVVypoctova_1->Value();
  s.HPVVypoctova2 = FE_HPVVypoctova_2->IsEmpty() ? 0 : FE_HPVVypoctova_2->Value();
  if (Stavba)
    for (std::int32_t i = 1; i <= Stavba->Mocnosti->GetLastIndex(); ++i) s.Mocnosti.push_back(Mocnost(*Stavba->Mocnosti, i));
  // The soil of layer k is the assignment's entry k, found in the soil list.
  const bool soils = Data.GetZeminy().GetCount() > 0;
  // The loop runs one step past the thicknesses to add the soil of the ground below them. Three
  // thicknesses give four soils, taken from entries 1 to 4; an entry that does not exist becomes
  // null.
  for (std::size_t k = 0; k <= s.Mocnosti.size(); ++k) {
    const std::int32_t index = static_cast<std::int32_t>(k) + 1;
    const bool assigned = soils && Data.ZeminyVrstev->ValidIndex(index);
    s.Zeminy.push_back(assigned ? Data.ZeminaVrstvy(index) : nullptr);
  }
  return s;
}

void TDlg_RariruZaklad::PrekresliSchema() {
  // The view may have no world yet; then just a repaint is requested.
  if (TWorld* world = SchemaView->GetWorld()) Schema->ReinitializeWorld(world);
  SchemaView->update();
}

// The neighbour buttons are off at the ends of the list, and both are off when it holds one
// structure.
void TDlg_RariruZaklad::NastavSousedy(const TWRCollection& List, std::int32_t Index) {
  Buttons.OK_Next->setEnabled(Index < List.GetLastIndex());
  Buttons.OK_Prev->setEnabled(Index > List.GetBaseIndex());
}

// Makes the list's item S the edited structure and copies what a recalculation can overwrite, so
// that done can put it back. Name and position are left for the derived dialog to show.
void TDlg_RariruZaklad::NactiSpolecne(TTRRariruStavba& S, const TWRCollection& List, std::int32_t Index) {
  Stavba = &S;
  Nactene = TNactene{S.Bod, S.HPVVypoctova1, S.HPVVypoctova2, {}};
  for (std::int32_t i = S.Mocnosti->GetBaseIndex(); i <= S.Mocnosti->GetLastIndex(); ++i)
    Nactene->Mocnosti.push_back(Mocnost(*S.Mocnosti, i));
  NastavSousedy(List, Index);
  IE_Cislo->SetValue(S.Cislo);
  PuvodniCislo = S.Cislo;
  FE_SrovnavaciVyska->SetValue(S.SrovnavaciVyska);
  VyberProgram(*S.Info);
}

// The number is not stored here: the callers set Cislo themselves after the checks. The program's
// name is kept in step with the pointer and is empty when there is no program.
void TDlg_RariruZaklad::UlozSpolecne(TTRRariruStavba& S) const {
  S.Nazev = TE_Nazev->text().toStdString();
  S.Info->Program = VybranyProgram();
  S.Info->NazevProgramu = S.Info->Program ? S.Info->Program->AppName : std::string();
  S.SrovnavaciVyska = FE_SrovnavaciVyska->Value();
}

// Proposes the reference height of the last structure in the list, else the terrain height if it
// is known, else 0. With an empty list and terrain at 215.3, the proposal is 215.3.
void TDlg_RariruZaklad::NavrhniSrovnavaciVysku(const TWRCollection& List) {
  double h = 0;
  if (List.GetCount() > 0)
    h = static_cast<const TTRRariruStavba*>(List.GetItem(List.GetLastIndex()))->SrovnavaciVyska;
  else if (VyskyDefinovany && Stavba)
    h = Stavba->Bod.Z;
  FE_SrovnavaciVyska->SetValue(h);
}

// OK passes through FormCloseQuery, which can keep the dialog open. Cancel, Escape and closing the
// window arrive as a rejection and, in edit mode, return the structure to its state when last
// loaded.
void TDlg_RariruZaklad::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  if (Result != Accepted && Rezim == 2 && Stavba && Nactene) {
    Stavba->Bod = Nactene->Bod;
    Stavba->HPVVypoctova1 = Nactene->HPVVypoctova1;
    Stavba->HPVVypoctova2 = Nactene->HPVVypoctova2;
    // The list is made anew because a recalculation may have changed the number of layers. Its
    // indices start at 1, so the first saved value goes to index 1.
    Stavba->Mocnosti = NewMocnosti(static_cast<std::int32_t>(Nactene->Mocnosti.size()));
    for (std::size_t i = 0; i < Nactene->Mocnosti.size(); ++i)
      Stavba->Mocnosti->SetValue(static_cast<std::int32_t>(i) + 1, Nactene->Mocnosti[i]);
  }
  QDialog::done(Result);
}

void TDlg_RariruZaklad::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  ObnovVrstvy();
  VyskyDefinovany = true;
  ZobrazHPV();
  PrekresliSchema();
  TE_Nazev->setFocus();
}

void TDlg_RariruZaklad::Chyba(const std::string& Text, QWidget* Focus) { ShowEntryError(Text, Focus); }

// ---- The point structure dialog ------------------------------------------------------------------

namespace {
constexpr char kVyskyNedefinovany[] =
    "Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).";
constexpr char kBezNazvu[] = "Nebyl zadán název bodové stavby.";

// The cast is unchecked, so the document's list may hold nothing but TTRRariruStavba.
TTRRariruStavba* StavbaAt(const TTRData& Data, std::int32_t Index) {
  return static_cast<TTRRariruStavba*>(Data.BodoveStavby->GetItem(Index));
}
}  // namespace

TDlg_1RariruStavba::TDlg_1RariruStavba(TTRData& AData, TSubForm_BodoveStavby* APanel, QWidget* Parent)
    : TDlg_RariruZaklad(AData, ProgramyRariru(), false, Parent), Panel(APanel) {
  setObjectName(QStringLiteral("Dlg_1RariruStavba"));
  setWindowTitle(QStr("Bodová stavba"));
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  // Here the user types X and Y, so a change of either recalculates the heights; Filling mutes
  // this while code sets the pair.
  for (TFloatEdit* e : {FE_X, FE_Y})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) FE_XYChangedValue();
    };
  resize(573, 520);
}

TDlg_1RariruStavba::~TDlg_1RariruStavba() = default;

void TDlg_1RariruStavba::NastavTitulky() {
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nová bodová stavba")); break;
    case 2: setWindowTitle(QStr("Editace bodové stavby")); break;
    default: RaiseInternalError(kUnit, 2);
  }
}

// Reads ZeSceny and IndexPolozky, so the opener must set both beforehand. Point matters just for a
// new structure picked in the scene.
void TDlg_1RariruStavba::Inicializuj(std::int32_t Mode, const TXYPt& Point) {
  Rezim = Mode;
  NaplnProgramy();
  NastavTitulky();
  velt::ScopedFlag fillingGuard(Filling);
  if (Mode == 1) {
    Nova = std::make_unique<TTRRariruStavba>(&Data, Data.PocetVrstev());
    Stavba = Nova.get();
    ShowDialogButtons(Buttons, false);
    const std::int32_t cislo = ProposedNumber(*Data.BodoveStavby, Data.PosledniCisla[3]);
    IE_Cislo->SetValue(cislo);
    PuvodniCislo = 0;
    CB_Typ->setCurrentIndex(0);
    // The picked point fills the position and the name is proposed from the number, as in "Bodová
    // st. číslo 5" for number 5.
    if (ZeSceny) {
      FE_X->SetValue(Point.X);
      FE_Y->SetValue(Point.Y);
      FE_Z->SetValue(0);
      TE_Nazev->setText(QStr("Bodová st. číslo " + std::to_string(cislo)));
    }
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    NactiStavbu();
  } else {
    RaiseInternalError(kUnit, 1);
  }
  // Held until here so that setting X and then Y does not compute heights for a half-filled point.
  fillingGuard.Release();
  ZobrazHPV();
  if (Mode == 1) {
    // The handlers were muted above, so the heights are computed here, and before the reference
    // height is proposed, since that may use the terrain height. Without both coordinates there is
    // no point to compute.
    if (!FE_X->IsEmpty() && !FE_Y->IsEmpty()) VyskyDefinovany = VyskyVBode(FE_X->Value(), FE_Y->Value()) == 0;
    NavrhniSrovnavaciVysku(*Data.BodoveStavby);
  }
  ObnovVrstvy();
  PrekresliSchema();
}

void TDlg_1RariruStavba::NactiStavbu() {
  const velt::ScopedFlag fillingGuard(Filling);
  NactiSpolecne(*StavbaAt(Data, IndexPolozky), *Data.BodoveStavby, IndexPolozky);
  // Puvodni serves the comparison in FormCloseQuery and holds just what counts there; restoring on
  // cancel uses Nactene.
  Puvodni = std::make_unique<TTRRariruStavba>();
  Puvodni->Bod = Stavba->Bod;
  Puvodni->SrovnavaciVyska = Stavba->SrovnavaciVyska;
  Puvodni->Info->Program = Stavba->Info->Program;
  ZmenaPopisu = false;
  FE_X->SetValue(Stavba->Bod.X);
  FE_Y->SetValue(Stavba->Bod.Y);
  FE_Z->SetValue(Stavba->Bod.Z);
  TE_Nazev->setText(QStr(Stavba->Nazev));
}

// Fills the structure from the terrain model at X and Y and returns 0 on success. On failure the
// edits, grid and preview keep their last contents, and the cleared VyskyDefinovany makes Kontroly
// refuse the structure.
std::int32_t TDlg_1RariruStavba::VyskyVBode(double X, double Y) {
  const std::int32_t answer = VyskyStavby(Data, X, Y, *Stavba);
  VyskyDefinovany = answer == 0;
  if (answer == 0) {
    velt::ScopedFlag fillingGuard(Filling);
    FE_Z->SetValue(Stavba->Bod.Z);
    fillingGuard.Release();
    ZobrazHPV();
    ObnovVrstvy();
    PrekresliSchema();
  }
  return answer;
}

// While either coordinate is empty, the last computed values stay.
void TDlg_1RariruStavba::FE_XYChangedValue() {
  if (!FE_X->IsEmpty() && !FE_Y->IsEmpty()) VyskyVBode(FE_X->Value(), FE_Y->Value());
}

// Needs Kontroly to have passed, since X and Y are read without a test for empty. An empty depth,
// as left by ZobrazHPV for an unused water level, is stored as 0.
void TDlg_1RariruStavba::UlozDoStavby() {
  UlozSpolecne(*Stavba);
  Stavba->Bod = {FE_X->Value(), FE_Y->Value(), FE_Z->Value()};
  Stavba->HPVVypoctova1 = FE_HPVVypoctova_1->IsEmpty() ? 0 : FE_HPVVypoctova_1->Value();
  Stavba->HPVVypoctova2 = FE_HPVVypoctova_2->IsEmpty() ? 0 : FE_HPVVypoctova_2->Value();
}

bool TDlg_1RariruStavba::Kontroly() {
  if (!CheckControlsValid(this)) return false;
  if (!EditsGiven({FE_X, FE_Y})) return false;
  const double x = FE_X->Value(), y = FE_Y->Value();
  const TXYPt lo = Data.PracovniOknoMin, hi = Data.PracovniOknoMax;
  // The limits themselves are allowed, and writing the lower test as a negation makes it refuse
  // NaN as well.
  if (x > hi.X || !(x >= lo.X)) {
    Chyba(WindowRangeText('X', "bodové stavby", lo.X, hi.X), FE_X);
    return false;
  }
  if (y > hi.Y || !(y >= lo.Y)) {
    Chyba(WindowRangeText('Y', "bodové stavby", lo.Y, hi.Y), FE_Y);
    return false;
  }
  auto named = [this] {
    if (!TE_Nazev->text().isEmpty()) return true;
    Chyba(kBezNazvu, TE_Nazev);
    return false;
  };
  auto heights = [this] {
    if (VyskyDefinovany) return true;
    Chyba(kVyskyNedefinovany);
    return false;
  };
  const std::int32_t cislo = IE_Cislo->Value();
  auto unique = [&] {
    // An edited structure may keep its own number, which would otherwise be found taken in the
    // list.
    if (cislo == PuvodniCislo || NumberIsFree(*Data.BodoveStavby, cislo)) return true;
    Chyba(FormatInt("Bodová stavba číslo %d již existuje!", cislo), IE_Cislo);
    return false;
  };
  // A new structure is named and placed on the model before its number counts.
  if (Rezim == 1) return named() && heights() && unique();
  // Evaluation stops at the first check that fails, so the user gets one message at a time.
  return unique() && named() && heights();
}

// Stores the structure in the document and prepares the next one, leaving the name and coordinates
// in the edits as a starting point.
void TDlg_1RariruStavba::BB_PridejClick() {
  if (!Kontroly()) return;
  UlozDoStavby();
  const std::int32_t cislo = IE_Cislo->Value();
  Stavba->Cislo = cislo;
  // Ownership passes to the list. Stavba points at the stored structure until the new object
  // replaces it below.
  Data.BodoveStavby->Add(Nova.release());
  if (Panel) {
    Panel->CG_BodoveStavby->Rows().Add();
    Panel->CG_BodoveStavby->Cells()->SetFocusedRow(Panel->CG_BodoveStavby->Rows().Count() - 1);
    Panel->ObnovTabulku();
  }
  Data.PosledniCisla[3] = cislo;
  Zmeneno = true;
  Nova = std::make_unique<TTRRariruStavba>(&Data, Data.PocetVrstev());
  Stavba = Nova.get();
  // The fresh object knows nothing of the coordinates still in the edits, so its heights are
  // computed now and not at the next change of X or Y.
  if (!FE_X->IsEmpty() && !FE_Y->IsEmpty()) VyskyDefinovany = VyskyVBode(FE_X->Value(), FE_Y->Value()) == 0;
  if (ZeSceny) {
    // Calls QDialog directly, past the override, because the structure is already stored and
    // nothing is left to check or restore.
    QDialog::done(Accepted);
    return;
  }
  velt::ScopedFlag fillingGuard(Filling);
  IE_Cislo->SetValue(NextFreeNumber(*Data.BodoveStavby, 0));
  fillingGuard.Release();
  ObnovVrstvy();
  TE_Nazev->setFocus();
}

// Stores an edited structure. The result true closes the dialog; false leaves it open after a
// failed check or with a neighbour loaded.
bool TDlg_1RariruStavba::FormCloseQuery() {
  if (Rezim != 2) return true;
  if (!Kontroly()) return false;
  UlozDoStavby();
  Stavba->Cislo = IE_Cislo->Value();
  Data.BodoveStavby->Sort();
  const TTRRariruStavba& p = *Puvodni;
  // Position, reference height and program decide whether ZneplatniVypocet runs; a new name or
  // number does not.
  if (Stavba->Bod.X != p.Bod.X || Stavba->Bod.Y != p.Bod.Y || Stavba->Bod.Z != p.Bod.Z ||
      Stavba->SrovnavaciVyska != p.SrovnavaciVyska || Stavba->Info->Program != p.Info->Program) {
    ZneplatniVypocet(*Stavba->Info);
    Data.SetModified(true);
    Zmeneno = true;
  }
  if (ZmenaPopisu) Data.SetModified(true);
  // Set for any confirmed store, even one that changed nothing, and returned by the opener.
  Zmeneno = true;
  if (Panel) Panel->ObnovTabulku();
  if (Pokracovani == 0) return true;
  // The sort above may have moved the structure, so its index is looked up by number before
  // stepping. The tests against the ends keep the index within the list.
  std::int32_t index = IndexOfNumber(*Data.BodoveStavby, Stavba->Cislo);
  if (Pokracovani == 2 && index < Data.BodoveStavby->GetLastIndex()) ++index;
  if (Pokracovani == 1 && index > Data.BodoveStavby->GetBaseIndex()) --index;
  IndexPolozky = index;
  if (Panel) Panel->FocusItem(index);
  // Takes a new copy for cancel, so the structure just stored can no longer be rolled back.
  NactiStavbu();
  ZobrazHPV();
  // Run after loading, since it works on Stavba, which now points at the neighbour.
  VyskyDefinovany = VyskyVBode(Stavba->Bod.X, Stavba->Bod.Y) == 0;
  ObnovVrstvy();
  PrekresliSchema();
  return false;
}

void TDlg_1RariruStavba::showEvent(QShowEvent* Event) {
  TDlg_RariruZaklad::showEvent(Event);
  // Overrides the focus on the name that the base class has just set.
  if (ZeSceny) FE_X->setFocus();
}

static bool OtevriDialog(TSubForm_BodoveStavby* Panel, TTRData& Data, std::int32_t Mode, std::int32_t Index,
                         const TXYPt& Point, bool FromScene) {
  TDlg_1RariruStavba dialog(Data, Panel, Panel);
  // Both fields come before Inicializuj, which reads them while loading.
  dialog.ZeSceny = FromScene;
  dialog.IndexPolozky = Index;
  dialog.Inicializuj(Mode, FromScene ? Point : TXYPt{0, 0});
  if (!FromScene && Panel) PlaceDialogAtGrid(&dialog, Panel->CG_BodoveStavby);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovouBodovouStavbu(TSubForm_BodoveStavby* Panel, TTRData& Data, const TXYPt& Point, bool FromScene) {
  // Index 0 is a filler, as a new structure is not looked up in the list.
  return OtevriDialog(Panel, Data, 1, 0, Point, FromScene);
}

// Structures stored by OK + Před or OK + Další stay stored when the dialog is then left with
// Storno: the answer is whether anything was stored, not how the dialog closed.
bool OtevriEditaciBodoveStavby(std::int32_t Index, TSubForm_BodoveStavby* Panel, TTRData& Data, bool FromScene) {
  // The point is a filler, as edit mode takes the position from the stored structure.
  return OtevriDialog(Panel, Data, 2, Index, TXYPt{0, 0}, FromScene);
}
