/*
 * Draws the longitudinal section of a line structure and runs the modal dialog that adds or edits
 * one. The dialog works on a private copy, Stavba, which goes into the document's list only after
 * Kontroly has passed. A change of the axis goes through PoZmeneOsy, which takes the heights
 * first, then the items that depend on the axis, then the section. The preview paints from Rez,
 * which is derived from Stavba, so PripravRez has to run after a change that should be seen.
 * BezRoztazeni wraps the commands so that they work on a section at true scale, and Filling keeps
 * row events quiet while the controls are loaded.
 */
#include "RiruzZ_Dlg_1LiniovaStavba.h"

#include "FClasses.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_Connect.h"
#include "Riruz_MainWindow.h"
#include "RiruzZ_Dlg_1RariruNaLinii.h"
#include "RiruzZ_Dlg_BodLinie.h"
#include "RiruzZ_Dlg_VztaznyVrt.h"
#include "RiruzZ_Dlg_ProgressBar.h"
#include "RiruzZ_SubForm_LinioveStavby.h"
#include "RiruzZ_UtilUi.h"
#include "RiruzZ_Util.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


using namespace velt;
using namespace velt::riruz;

namespace {

// Goes to RaiseInternalError with a number telling the place: 1 is an unknown mode in Inicializuj,
// 2 the same in NastavTitulky.
constexpr char kUnit[] = "RiruzZ_Dlg_1LiniovaStavba";
// The colour values keep blue in the high byte and red in the low one: 0xFF0000 is blue and
// 0x00FFFF yellow.
constexpr TColor kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGray = 0x808080, kBlue = 0xFF0000, kLime = 0x00FF00,
                 kSilver = 0xC0C0C0;
// A borehole layer thinner than this gets no box in the preview, but its thickness still lowers
// the top of the layer below.
constexpr double kNejmensiVrstva = 1e-4;

// The cast is unchecked, here and in the accessors below: the caller passes a valid index, counted
// from the list's own base, and the list must hold items of just this type.
TTRLiniovaStavba* StavbaAt(const TTRData& Data, std::int32_t Index) {
  return static_cast<TTRLiniovaStavba*>(Data.LinioveStavby->GetItem(Index));
}

TTRBodTerenu* BodAt(const TTRLiniovaStavba& S, std::int32_t I) {
  return static_cast<TTRBodTerenu*>(S.BodyLinie->GetItem(I));
}

TTRRariruNaLinii* NaLiniiAt(const TTRLiniovaStavba& S, std::int32_t I) {
  return static_cast<TTRRariruNaLinii*>(S.BodoveNaLinii->GetItem(I));
}

TTRVztaznyVrt* VztaznyAt(const TTRLiniovaStavba& S, std::int32_t I) {
  return static_cast<TTRVztaznyVrt*>(S.VztazneVrty->GetItem(I));
}

// A reference borehole knows its borehole by number only, so the preview asks here whether that
// number is still in the document. The scan is linear, and an empty list answers false.
bool MaVrt(const TTRData& Data, std::int32_t Cislo) {
  for (std::int32_t i = Data.Vrty->GetBaseIndex(); i <= Data.Vrty->GetLastIndex(); ++i)
    if (static_cast<const TTRVrt*>(Data.Vrty->GetItem(i))->Cislo == Cislo) return true;
  return false;
}

// The soil of layer K (from 0) when the document assigns one.
const TQLZemina* ZeminaVrstvy(const TTRData& Data, std::size_t K) {
  // The document counts layers from 1 and the section's vectors from 0: K = 0 asks for layer 1.
  const auto k = static_cast<std::int32_t>(K) + 1;
  // A number past the last layer is an expected input, not an error: the box under a borehole's
  // lowest layer can ask for it. The null answer makes KresliPolygon paint yellow over grey.
  if (k > Data.PocetVrstev() || Data.GetZeminy().GetCount() == 0) return nullptr;
  return Data.ZeminaVrstvy(k);
}

// A copy of the structure with every item owned by Data's document.
std::unique_ptr<TTRLiniovaStavba> KopieStavby(const TTRLiniovaStavba& S, TTRData& Data) {
  // Clone answers the base type, so ownership is released from one pointer straight into the
  // other; no code that could throw stands between the two.
  std::unique_ptr<TVeltObject> o = S.Clone(0);
  std::unique_ptr<TTRLiniovaStavba> copy(static_cast<TTRLiniovaStavba*>(o.release()));
  // The items carry a document pointer of their own, so setting the structure's alone is not
  // enough.
  copy->Data = &Data;
  for (TWRCollection* list : {copy->BodyLinie.get(), copy->BodoveNaLinii.get(), copy->VztazneVrty.get()})
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
      static_cast<TTRBase*>(list->GetItem(i))->Data = &Data;
  // Linie points back from an item to its structure. It has to name the copy, or work on the
  // copied items would reach into another structure.
  for (std::int32_t i = copy->BodoveNaLinii->GetBaseIndex(); i <= copy->BodoveNaLinii->GetLastIndex(); ++i)
    NaLiniiAt(*copy, i)->Linie = copy.get();
  return copy;
}

// Whether the two axes run through the same plan points in the same order. The heights follow
// from the terrain and the point numbers are only labels: neither moves the axis.
bool StejnaOsa(const TTRLiniovaStavba& A, const TTRLiniovaStavba& B) {
  // The order counts too: an axis from (0, 0) to (10, 0) differs from the one from (10, 0) to (0,
  // 0), although both cover the same line.
  if (A.BodyLinie->GetCount() != B.BodyLinie->GetCount()) return false;
  // The offset is added to each list's own base index, so the two lists need not start at the same
  // number.
  for (std::int32_t i = 0; i < A.BodyLinie->GetCount(); ++i) {
    const TXYZPt& a = BodAt(A, A.BodyLinie->GetBaseIndex() + i)->Bod;
    const TXYZPt& b = BodAt(B, B.BodyLinie->GetBaseIndex() + i)->Bod;
    // Exact comparison is enough, as the original axis is a plain copy of the stored coordinates:
    // a point that was not moved has the very same values.
    if (a.X != b.X || a.Y != b.Y) return false;
  }
  return true;
}

// A polygon in a soil's hatch where Hatched allows, else plain: white over the soil's colour, or
// yellow over grey without a soil.
void KresliPolygon(TWorld& World, std::span<const TWorldPt> Pts, const TQLZemina* Soil, bool Hatched) {
  World.SetPenStyle(psSolid);
  World.SetPenWidth(UnitsValue(unMM, World.Tag() == 0 ? 0.0 : 0.1));
  if (Soil && Hatched) {
    TGraphicGallery* gallery = GetGraphicGallery();
    // The loaded pattern belongs to this call and is freed on return, so it is loaded anew for
    // each hatched polygon.
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Soil->Vzorek) : nullptr;
    // Casting a null pointer gives null again, so a missing gallery, a pattern that could not be
    // loaded and an object of another kind all fall through to the plain fill below.
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      const std::unique_ptr<TXYPtRelList> list = TXYPtRelList::FromWorldPts(Pts);
      World.SetBrushColor(static_cast<TColor>(Soil->Barva));
      World.SetBrushStyle(bsClear);
      World.SetTextColor(static_cast<TColor>(Soil->Barva));
      World.FillPolygon(0, *fill, *list, true);
      // The outline is drawn after the hatch, with the pen alone, so that the pattern does not
      // cover it.
      World.SetPenColor(kWhite);
      World.PolygonWorldPts(dfPen, Pts, true);
      return;
    }
  }
  World.SetPenColor(Soil ? kWhite : kYellow);
  World.SetBrushColor(Soil ? static_cast<TColor>(Soil->Barva) : kGray);
  World.SetBrushStyle(bsSolid);
  World.PolygonWorldPts(dfPen | dfBrush, Pts, true);
}

// A list's first program; the lists hold one at least once the program lists are read.
TVeltProgram* PrvniProgram(const TProgramList& List) { return List.empty() ? NenainstalovanyProgram() : List.front(); }

// S and Z are world coordinates, while Mm shifts the point sideways in millimetres of paper. Ticks
// and borehole boxes thus keep their width whatever the scale of the section.
TWorldPt At(double S, double Z, double Mm = 0) { return WorldPaperPt(TXYPt{S, Z}, TXYPt{Mm, 0}, unMM); }

}  // namespace

// ---- The preview ---------------------------------------------------------------------------------

void KresliRezLinioveStavby(TWorld& World, const TTRData& Data, const TTRLiniovaStavba& Stavba,
                            const TRezLinioveStavby& Rez) {
  // The order below is the painting order: layers at the bottom, then water levels, the terrain
  // line, and last the point structures or boreholes. Moving a block changes what covers what.
  if (Rez.Prazdny()) return;
  // Hatching is asked for only while the world really draws; in its other passes the polygons go
  // out with the plain fill and the same outline.
  const bool painting = World.IsDrawing();
  const TUnitsValue base = UnitsValue(unMM, World.Tag() == 0 ? 0.0 : 0.1);
  // The place k in a segment is the layer number the soil is looked up by. A degenerate polygon is
  // therefore passed over here and must stay in the segment: taking it out would give the layers
  // below it the wrong soil.
  for (const auto& seg : Rez.RezVrstvy)
    for (std::size_t k = 0; k < seg.size(); ++k) {
      std::vector<TWorldPt> pts;
      for (const TXYPt& p : seg[k].Body) pts.push_back(WorldPt(p));
      // Under type 2 the layers stay plain and the hatch is left to the borehole boxes drawn over
      // them.
      if (pts.size() >= 3) KresliPolygon(World, pts, ZeminaVrstvy(Data, k), Stavba.Typ != 2 && painting);
    }
  World.SetPenColor(kBlue);
  World.SetPenWidth(base);
  World.SetPenStyle(psSolid);
  // A water level is drawn when the document uses it and has at least one borehole; its lines may
  // come in several pieces, and a piece of one point is dropped.
  const bool boreholes = Data.Vrty->GetCount() > 0;
  for (auto [used, rez] : {std::pair{Data.HPV1, &Rez.RezHPV1}, std::pair{Data.HPV2, &Rez.RezHPV2}})
    if (used && boreholes)
      for (const auto& line : *rez)
        if (line.size() >= 2) World.Polyline(dfPen, *TXYPtRelList::FromXYPts(line), true);
  // The terrain line: the upper boundaries of the first polygons.
  std::vector<TXYPt> terrain;
  // Points 0 to Posledni of a segment's first polygon form its upper edge: Posledni = 3 takes four
  // points, and a negative value takes none. The segments are joined into one polyline, so they
  // must come in the order of the axis.
  for (const auto& seg : Rez.RezVrstvy)
    if (!seg.empty())
      for (std::int32_t i = 0; i <= seg.front().Posledni && i < static_cast<std::int32_t>(seg.front().Body.size()); ++i)
        terrain.push_back(seg.front().Body[static_cast<std::size_t>(i)]);
  World.SetPenColor(kWhite);
  World.SetPenWidth(UnitsValue(unMM, 0.35));
  if (terrain.size() >= 2) World.Polyline(dfPen, *TXYPtRelList::FromXYPts(terrain), true);

  if (Stavba.Typ == 0)
    for (std::size_t i = 0; i < Rez.PrvkyBodove.size(); ++i) {
      // Rez.PrvkyBodove runs parallel to the structure's list: element 0 belongs to the item at
      // the base index. Rez may be older than the list, so the loop ends where the list does.
      const std::int32_t index = Stavba.BodoveNaLinii->GetBaseIndex() + static_cast<std::int32_t>(i);
      if (!Stavba.BodoveNaLinii->ValidIndex(index)) break;
      const TPrvekBodoveNaLinii& b = Rez.PrvkyBodove[i];
      // The item's distance is shifted by the section's first station: with PrvniStanice 5, an
      // item at 12.5 is drawn at 17.5.
      const double s = NaLiniiAt(Stavba, index)->PosunNaLinii + Rez.PrvniStanice;
      World.SetPenStyle(psSolid);
      World.SetPenColor(kLime);
      World.SetPenWidth(UnitsValue(unMM, 0.6));
      // The thick line reaches from the item's height down by its thickness: height 200 and
      // thickness 8 give a line from 200 to 192. The dashed one then joins the same top with the
      // comparative height, marked by a tick 4 mm wide.
      World.Line(dfPen, At(s, b.Vyska), At(s, b.Vyska - b.Mocnost), true);
      World.SetPenColor(kSilver);
      World.SetPenWidth(base);
      World.SetPenStyle(psDash);
      World.Line(dfPen, At(s, b.Vyska), At(s, b.SrovnavaciVyska), true);
      World.SetPenStyle(psSolid);
      World.Line(dfPen, At(s, b.SrovnavaciVyska, -2), At(s, b.SrovnavaciVyska, 2), true);
    }
  if (Stavba.Typ == 2)
    for (std::size_t i = 0; i < Rez.PrvkyVrtu.size(); ++i) {
      const std::int32_t index = Stavba.VztazneVrty->GetBaseIndex() + static_cast<std::int32_t>(i);
      if (!Stavba.VztazneVrty->ValidIndex(index)) break;
      const TTRVztaznyVrt* vv = VztaznyAt(Stavba, index);
      // A reference borehole whose borehole is gone from the document is passed over; the index i
      // still moves on, so the others keep their own data.
      if (!MaVrt(Data, vv->CisloVrtu)) continue;
      const TPrvekPomocnychVV& v = Rez.PrvkyVrtu[i];
      // Unlike the point structures above, this distance is used as it is, without PrvniStanice.
      const double s = vv->VztaznaVzdalenost;
      // h is the top of the layer being drawn. With Z = 200 and thicknesses 2, 0 and 3, layer 0
      // fills 200 to 198, layer 1 gets no box and layer 2 fills 198 to 195.
      double h = v.Z;
      // Declared outside the loop because the box below the last layer needs the value it ends
      // with: after three layers k is 3, which asks for the soil of layer 4.
      std::size_t k = 0;
      for (; k < v.Mocnosti.size(); ++k) {
        const double t = v.Mocnosti[k];
        if (t >= kNejmensiVrstva) {
          const TWorldPt box[4] = {At(s, h, -2.1), At(s, h, 2.1), At(s, h - t, 2.1), At(s, h - t, -2.1)};
          KresliPolygon(World, box, ZeminaVrstvy(Data, k), painting);
        }
        h -= t;
      }
      // The closing box is 15 mm of paper tall at any scale, so its height says nothing about
      // depth.
      const TWorldPt bottom[4] = {At(s, h, -2.1), At(s, h, 2.1), WorldPaperPt(TXYPt{s, h}, TXYPt{2.1, -15}, unMM),
                                  WorldPaperPt(TXYPt{s, h}, TXYPt{-2.1, -15}, unMM)};
      KresliPolygon(World, bottom, ZeminaVrstvy(Data, k), painting);
      World.SetPenColor(kBlue);
      World.SetPenWidth(base);
      World.SetPenStyle(psDash);
      // The water levels are depths under the top of the borehole: with Z = 200 and a depth of 3.5
      // the dashed line lies at 196.5.
      for (auto [used, depth] : {std::pair{Data.HPV1, v.HPV1}, std::pair{Data.HPV2, v.HPV2}})
        if (used) World.Line(dfPen, At(s, v.Z - depth, -2.1), At(s, v.Z - depth, 2.1), true);
      World.SetPenStyle(psSolid);
    }
}

// ---- The dialog ------------------------------------------------------------------------------------

namespace {

// The column of "&Přidat", "&Editovat" and "O&dstranit" right of a grid, named BB_Pridat,
// BB_Editovat and BB_Odstranit followed by Suffix.
void TriTlacitka(QWidget* Owner, QBoxLayout* Row, const char* Suffix, QPushButton*& Add, QPushButton*& Edit,
                 QPushButton*& Delete) {
  auto* column = new QVBoxLayout;
  auto make = [&](const char* Text, const char* Name) {
    auto* b = new QPushButton(QStr(Text), Owner);
    b->setObjectName(QLatin1String(Name) + QLatin1String(Suffix));
    // Push buttons inside a QDialog are auto-default from the start; with that turned off, Enter
    // pressed in a field cannot click one of these.
    b->setAutoDefault(false);
    column->addWidget(b);
    return b;
  };
  Add = make("&Přidat", "BB_Pridat");
  Edit = make("&Editovat", "BB_Editovat");
  Delete = make("O&dstranit", "BB_Odstranit");
  column->addStretch();
  Row->addLayout(column);
}

TCellGrid* Mrizka(QWidget* Owner, const char* Name) {
  auto* g = new TCellGrid(Owner);
  g->setObjectName(QLatin1String(Name));
  SetupItemGrid(g);
  return g;
}

// The cell is a child of Owner, not of the grid, and here Owner is the dialog: it is still there
// when the destructor deletes the grids. One cell serves the whole column, and the grid's
// OnDataRead puts the row's value into it.
TFloatEditCell* SloupecCisel(QWidget* Owner, TCellGrid* Grid, const char* Name, const char* H0, const char* H1,
                             int Width, const TFieldRange& Range = kCoordinateRange) {
  auto* cell = new TFloatEditCell(Owner);
  cell->setObjectName(QLatin1String(Name));
  SetupCoordinateCell(cell, false, Range);
  TColumn* c = Grid->Columns().Add();
  c->SetCell(cell);
  c->SetWidth(Width);
  c->Header().Row0()->SetCaption(QStr(H0));
  c->Header().Row1()->SetCaption(QStr(H1));
  return cell;
}

// The host the dialog's own grids redraw nothing through.
const TTerrainPanelHost& BezSceny() {
  // Static because its address is handed to ConnectItemGrid: the grids can go on using it after
  // the constructor has returned.
  static const TTerrainPanelHost host;
  return host;
}

}  // namespace

// Builds the controls and wires their events, but loads nothing: Stavba stays null until
// Inicializuj. The reading and drawing callbacks test for that, the button handlers do not, so
// Inicializuj must run before the dialog is shown.
TDlg_1LiniovaStavba::TDlg_1LiniovaStavba(TTRData& AData, TSubForm_LinioveStavby* APanel, QWidget* Parent)
    : QDialog(Parent), Panel(APanel), Data(AData) {
  setObjectName(QStringLiteral("Dlg_1LiniovaStavba"));
  setWindowTitle(QStr("Liniová stavba"));
  resize(785, 518);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  GB_Popis = new QGroupBox(QStr("Popis"), this);
  GB_Popis->setObjectName(QStringLiteral("GB_Popis"));
  auto* popis = new QVBoxLayout(GB_Popis);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStr("Název:"), GB_Popis));
  TE_Nazev = new QLineEdit(GB_Popis);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->setMaxLength(20);
  nameRow->addWidget(TE_Nazev, 1);
  nameRow->addWidget(new QLabel(QStr("Typ: "), GB_Popis));
  CB_Typ = new QComboBox(GB_Popis);
  CB_Typ->setObjectName(QStringLiteral("CB_Typ"));
  // The place of an item in this list is the value stored in Typ, 0 and 1, so the order cannot be
  // changed freely.
  CB_Typ->addItems({QStr("Linie s body"), QStr("Podélná liniová")});
  nameRow->addWidget(CB_Typ);
  popis->addLayout(nameRow);
  GB_Body = new QGroupBox(QStr("Body linie"), GB_Popis);
  GB_Body->setObjectName(QStringLiteral("GB_Body"));
  auto* body = new QHBoxLayout(GB_Body);
  CG_BodyLinie = Mrizka(GB_Body, "CG_BodyLinie");
  SloupecCisel(this, CG_BodyLinie, "FC_X", "Souřadnice", "X [m]", 75);
  SloupecCisel(this, CG_BodyLinie, "FC_Y", "Souřadnice", "Y [m]", 75);
  SloupecCisel(this, CG_BodyLinie, "FC_Z", "Výška terénu", "Z [m]", 80);
  CG_BodyLinie->setMinimumWidth(300);
  CG_BodyLinie->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    // Rows count from 0 and the lists' items from 1: row 0 shows item 1. A row with no item behind
    // it is left alone, as the row count and the list can differ for a moment while either one
    // changes.
    if (!Stavba || !Stavba->BodyLinie->ValidIndex(Row + 1)) return;
    const TTRBodTerenu* b = BodAt(*Stavba, Row + 1);
    const double v[] = {b->Bod.X, b->Bod.Y, b->Bod.Z};
    if (Column >= 0 && Column < 3) static_cast<TFloatEditCell*>(Cell)->SetValue(v[Column]);
    // The mark is kept in the point itself; the row takes its selection from there when its last
    // column is read.
    if (Column == 2) CG_BodyLinie->Rows().SetLSelected(Row, b->Oznaceny);
  };
  // The list is handed over as a function, not as a pointer, because Stavba is replaced by a new
  // object whenever another structure is loaded or begun.
  ConnectItemGrid(CG_BodyLinie, [this] { return Stavba ? Stavba->BodyLinie.get() : nullptr; }, &BezSceny(), 0,
                  [this] { BB_EditovatBodClick(); });
  body->addWidget(CG_BodyLinie, 1);
  TriTlacitka(GB_Body, body, "Bod", BB_PridatBod, BB_EditovatBod, BB_OdstranitBod);
  popis->addWidget(GB_Body, 1);
  top->addWidget(GB_Popis, 1);

  GB_SchemaRezu = new QGroupBox(QStr("Schéma liniové stavby"), this);
  GB_SchemaRezu->setObjectName(QStringLiteral("GB_SchemaRezu"));
  auto* schema = new QVBoxLayout(GB_SchemaRezu);
  Sch_LiniovaStavba = new TStaticSchema(this);
  Sch_LiniovaStavba->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 1; };
  Sch_LiniovaStavba->OnGetLayerAttributes = [](TCustomStaticSchema*, std::int32_t, TLayerAttributes& A) {
    A = laVisible | laPrintable | laObjects | laAutoGetRect | laAutoGetExtent;
  };
  Sch_LiniovaStavba->OnGetItemCount = [](TCustomStaticSchema*, std::int32_t, std::int32_t& Count) { Count = 1; };
  Sch_LiniovaStavba->OnItemDraw = [this](TCustomStaticSchema*, TWorld* World, std::int32_t, std::int32_t,
                                         const TXYRect&) {
    // Nothing is drawn for an axis without a section, for undefined heights, or while the dialog
    // of a point structure is open over this one.
    if (!Stavba || Stavba->BodyLinie->GetCount() < 2 || !VyskyDefinovany || OtevrenaRariru) return;
    // The box only raises this flag, and the first draw after it rescales Rez in place. Clearing
    // the flag keeps later draws from rescaling the same data again.
    if (ZmenaMeritka) {
      UplatniMeritko(Rez, Stavba->Typ, CB_Roztazeni->isChecked());
      ZmenaMeritka = false;
    }
    KresliRezLinioveStavby(*World, Data, *Stavba, Rez);
  };
  SV_LiniovaStavba = new TSchemaView(GB_SchemaRezu);
  SV_LiniovaStavba->setObjectName(QStringLiteral("SV_LiniovaStavba"));
  SV_LiniovaStavba->SetPaperColor(0x000000);
  SV_LiniovaStavba->SetBorderSize(TXYRect{3, 3, 3, 3});
  SV_LiniovaStavba->setMinimumSize(360, 200);
  SV_LiniovaStavba->SetSchema(Sch_LiniovaStavba);
  schema->addWidget(SV_LiniovaStavba, 1);
  CB_Roztazeni = new QCheckBox(QStr("Změna měřítka ve svislém směru"), GB_SchemaRezu);
  CB_Roztazeni->setObjectName(QStringLiteral("CB_Roztazeni"));
  schema->addWidget(CB_Roztazeni);
  top->addWidget(GB_SchemaRezu, 1);
  layout->addLayout(top, 1);

  // The three groups of the lower part; one is visible.
  GB_BodoveNaLinii = new QGroupBox(QStr("Bodové stavby na linii"), this);
  GB_BodoveNaLinii->setObjectName(QStringLiteral("GB_BodoveNaLinii"));
  auto* bl = new QHBoxLayout(GB_BodoveNaLinii);
  CG_BodoveNaLinii = Mrizka(GB_BodoveNaLinii, "CG_BodoveNaLinii");
  SetupTableGrid(CG_BodoveNaLinii);
  SloupecCisel(this, CG_BodoveNaLinii, "FC_Vzdalenost", "Vzdálenost [m]", "", 100, kFromZeroRange);
  SloupecCisel(this, CG_BodoveNaLinii, "FC_SrovnavaciVyska", "Srovnávací", "výška [m]", 80);
  DDC_Typ = new TDropDownCell(this);
  DDC_Typ->setObjectName(QStringLiteral("DDC_Typ"));
  TColumn* typ = CG_BodoveNaLinii->Columns().Add();
  typ->SetCell(DDC_Typ);
  typ->SetEnabled(true);
  typ->SetWidth(200);
  typ->Header().Row0()->SetCaption(QStr("Typ"));
  // Only the program is edited in the grid itself; the distance and the comparative height go
  // through the item's own dialog.
  CG_BodoveNaLinii->OnDataEnabled = [](TCustomCellGrid*, int, int Column) { return Column == 2; };
  CG_BodoveNaLinii->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Stavba || !Stavba->BodoveNaLinii->ValidIndex(Row + 1)) return;
    const TTRRariruNaLinii* b = NaLiniiAt(*Stavba, Row + 1);
    switch (Column) {
      case 0: static_cast<TFloatEditCell*>(Cell)->SetValue(b->PosunNaLinii); break;
      case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(b->SrovnavaciVyska); break;
      case 2:
        // The item is found by the program's name; an item with no program shows the first entry
        // of the list.
        DDC_Typ->SetItemIndex(b->Info->Program ? CellIndexOf(*DDC_Typ, QStr(b->Info->NazevProgramu)) : 0);
        CG_BodoveNaLinii->Rows().SetLSelected(Row, b->Oznaceny);
        break;
      default: break;
    }
  };
  CG_BodoveNaLinii->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    if (Column != 2 || !Stavba || !Stavba->BodoveNaLinii->ValidIndex(Row + 1)) return;
    TTRRariruNaLinii* b = NaLiniiAt(*Stavba, Row + 1);
    b->Info->Program = ProgramyRariruNaLinii().empty() ? NenainstalovanyProgram()
                                                       : CellSelectedItem(*DDC_Typ, ProgramyRariruNaLinii());
    // The name has to follow the pointer, as reading the row finds its entry by the name.
    b->Info->NazevProgramu = b->Info->Program->AppName;
  };
  ConnectItemGrid(CG_BodoveNaLinii, [this] { return Stavba ? Stavba->BodoveNaLinii.get() : nullptr; }, &BezSceny(),
                  0, [this] { BB_EditovatBLClick(); });
  CG_BodoveNaLinii->setMinimumHeight(100);
  bl->addWidget(CG_BodoveNaLinii, 1);
  TriTlacitka(GB_BodoveNaLinii, bl, "BL", BB_PridatBL, BB_EditovatBL, BB_OdstranitBL);
  layout->addWidget(GB_BodoveNaLinii);

  GB_Stab = new QGroupBox(QStr("Program  pro spuštění"), this);
  GB_Stab->setObjectName(QStringLiteral("GB_Stab"));
  auto* stab = new QHBoxLayout(GB_Stab);
  CB_PodelnyTyp = new QComboBox(GB_Stab);
  CB_PodelnyTyp->setObjectName(QStringLiteral("CB_PodelnyTyp"));
  stab->addWidget(CB_PodelnyTyp, 1);
  layout->addWidget(GB_Stab);

  GB_VrtyNaVL = new QGroupBox(QStr("Vrty na vztažné linii"), this);
  GB_VrtyNaVL->setObjectName(QStringLiteral("GB_VrtyNaVL"));
  auto* vl = new QHBoxLayout(GB_VrtyNaVL);
  CG_VztazneVrty = Mrizka(GB_VrtyNaVL, "CG_VztazneVrty");
  auto* cislo = new TIntEditCell(this);
  cislo->setObjectName(QStringLiteral("IC_CisloVrtu"));
  SetupNumberEdit(cislo->Data());
  TColumn* c0 = CG_VztazneVrty->Columns().Add();
  c0->SetCell(cislo);
  c0->SetWidth(60);
  c0->Header().Row0()->SetCaption(QStr("Číslo vrtu"));
  SloupecCisel(this, CG_VztazneVrty, "FC_KolmaVzdalenost", "Kolmá vzdálenost", "", 110);
  CG_VztazneVrty->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Stavba || !Stavba->VztazneVrty->ValidIndex(Row + 1)) return;
    const TTRVztaznyVrt* v = VztaznyAt(*Stavba, Row + 1);
    if (Column == 0) static_cast<TIntEditCell*>(Cell)->SetValue(v->CisloVrtu);
    if (Column == 1) {
      static_cast<TFloatEditCell*>(Cell)->SetValue(v->KolmaVzdalenost);
      CG_VztazneVrty->Rows().SetLSelected(Row, v->Oznaceny);
    }
  };
  ConnectItemGrid(CG_VztazneVrty, [this] { return Stavba ? Stavba->VztazneVrty.get() : nullptr; }, &BezSceny(), 0,
                  [this] { BB_EditovatVLClick(); });
  // The preview follows the selection and the focus of the reference boreholes.
  auto select = CG_VztazneVrty->OnLSelect;
  CG_VztazneVrty->OnLSelect = [this, select](TCustomCellGrid* G, int Row, bool Selected) {
    select(G, Row, Selected);
    // While the dialog loads, changes of the rows can raise this event too; the section would then
    // be rebuilt from a structure and controls that do not belong together yet.
    if (!Filling) BezRoztazeni([this] { PripravRez(); });
  };
  CG_VztazneVrty->OnLFocus = [this](TCustomCellGrid*, int) {
    if (!Filling) BezRoztazeni([this] { PripravRez(); });
  };
  CG_VztazneVrty->setMinimumHeight(100);
  vl->addWidget(CG_VztazneVrty, 1);
  TriTlacitka(GB_VrtyNaVL, vl, "VL", BB_PridatVL, BB_EditovatVL, BB_OdstranitVL);
  layout->addWidget(GB_VrtyNaVL);

  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr("Číslo liniové stavby:"), this));
  IE_CisloLinioveStavby = new TIntEdit(this);
  IE_CisloLinioveStavby->setObjectName(QStringLiteral("IE_CisloLinioveStavby"));
  SetupNumberEdit(IE_CisloLinioveStavby, false);
  number->addWidget(IE_CisloLinioveStavby);
  number->addStretch();
  layout->addLayout(number);
  // The dialog hands over the address of Pokracovani and reads the value in FormCloseQuery: 0
  // closes, 1 goes on to the previous structure and 2 to the next.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);

  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_PridatBod, &QPushButton::clicked, this, [this] { BB_PridatBodClick(); });
  connect(BB_EditovatBod, &QPushButton::clicked, this, [this] { BB_EditovatBodClick(); });
  connect(BB_OdstranitBod, &QPushButton::clicked, this, [this] { BB_OdstranitBodClick(); });
  connect(BB_PridatBL, &QPushButton::clicked, this, [this] { BB_PridatBLClick(); });
  connect(BB_EditovatBL, &QPushButton::clicked, this, [this] { BB_EditovatBLClick(); });
  connect(BB_OdstranitBL, &QPushButton::clicked, this, [this] { BB_OdstranitBLClick(); });
  connect(BB_PridatVL, &QPushButton::clicked, this, [this] { BB_PridatVLClick(); });
  connect(BB_EditovatVL, &QPushButton::clicked, this, [this] { BB_EditovatVLClick(); });
  connect(BB_OdstranitVL, &QPushButton::clicked, this, [this] { BB_OdstranitVLClick(); });
  // The activated signal comes only from the user's choice, so setCurrentIndex in the loading code
  // does not run CB_TypChange or mark the data as changed.
  connect(CB_Typ, &QComboBox::activated, this, [this](int) { CB_TypChange(); });
  // The toggled signal comes from setChecked in code as well. BezRoztazeni counts on that, and
  // PripravRez has to block it.
  connect(CB_Roztazeni, &QCheckBox::toggled, this, [this](bool) { CB_RoztazeniClick(); });
  // The textEdited signal is not sent by setText, so filling in a loaded name does not count as a
  // change.
  connect(TE_Nazev, &QLineEdit::textEdited, this, [this] { ZmenaDat = true; });
  connect(IE_CisloLinioveStavby, &QLineEdit::textEdited, this, [this] { ZmenaDat = true; });
}

// Stavba is a member and would be destroyed before the base class deletes the child widgets, while
// the grids' callbacks read it. A child deleted here leaves its parent's list, so it is not
// deleted twice.
TDlg_1LiniovaStavba::~TDlg_1LiniovaStavba() {
  // The grids read the working copy until they go: before it.
  delete CG_BodyLinie;
  delete CG_BodoveNaLinii;
  delete CG_VztazneVrty;
}

void TDlg_1LiniovaStavba::NastavTitulky() {
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nová liniová stavba")); break;
    case 2: setWindowTitle(QStr("Editace liniové stavby")); break;
    default: RaiseInternalError(kUnit, 2);
  }
}

void TDlg_1LiniovaStavba::NovaPracovniKopie() {
  Stavba = std::make_unique<TTRLiniovaStavba>(&Data);
  Stavba->Info->Program = PrvniProgram(ProgramyRezu());
  Stavba->Info->NazevProgramu = Stavba->Info->Program->AppName;
}

// Mode 1 begins a new structure and mode 2 loads item AIndex. ZeSceny must be set before the call,
// as it decides whether Points become the axis.
void TDlg_1LiniovaStavba::Inicializuj(std::int32_t Mode, const std::vector<TXYPt>& Points, std::int32_t AIndex) {
  // Raised until Release near the end, so that filling the grids does not rebuild the section row
  // by row.
  velt::ScopedFlag fillingGuard(Filling);
  Rezim = Mode;
  IndexPolozky = AIndex;
  CB_PodelnyTyp->clear();
  for (const TVeltProgram* p : ProgramyRezu()) CB_PodelnyTyp->addItem(QStr(p->AppName));
  // With a single program, or none, there is nothing to choose.
  CB_PodelnyTyp->setEnabled(CB_PodelnyTyp->count() > 1);
  QStringList cells;
  for (const TVeltProgram* p : ProgramyRariruNaLinii()) cells << QStr(p->AppName);
  DDC_Typ->SetItems(cells);
  if (Mode != 1 && Mode != 2) RaiseInternalError(kUnit, 1);
  NastavTitulky();
  GB_BodoveNaLinii->setVisible(true);
  GB_Stab->setVisible(false);
  GB_VrtyNaVL->setVisible(false);
  if (Mode == 1) {
    NovaPracovniKopie();
    ShowDialogButtons(Buttons, false);
    // PosledniCisla[5] is the number of the line structure added last; BB_PridejClick writes it
    // back after each one added.
    const std::int32_t cislo = ProposedNumber(*Data.LinioveStavby, Data.PosledniCisla[5]);
    IE_CisloLinioveStavby->SetValue(cislo);
    // With 0 as the original number, Kontroly tests any other number entered for being free.
    PuvodniCislo = 0;
    if (ZeSceny) {
      for (const TXYPt& p : Points) {
        // The list owns the point once it is added. Its height is a placeholder until VyskyLinie
        // runs further down.
        auto* b = new TTRBodTerenu(&Data);
        b->Cislo = NextFreeNumber(*Stavba->BodyLinie, 0);
        b->Bod = {p.X, p.Y, 0};
        Stavba->BodyLinie->Add(b);
      }
      Stavba->Nazev = "Liniová st. číslo " + std::to_string(cislo);
    }
    CB_Typ->setCurrentIndex(0);
    CB_PodelnyTyp->setCurrentIndex(0);
    CG_BodyLinie->Rows().SetCount(Stavba->BodyLinie->GetCount());
    CG_BodoveNaLinii->Rows().SetCount(0);
    CG_VztazneVrty->Rows().SetCount(0);
  } else {
    // The heights of a stored structure are taken as defined without being computed here.
    NactiStavbu(AIndex);
    VyskyDefinovany = true;
  }
  TE_Nazev->setText(QStr(Stavba->Nazev));
  ObnovMrizky();
  NastavTlacitka();
  if (Stavba->BodyLinie->GetCount() > 1) {
    // The heights come before the section, which is laid out from the axis points.
    if (Mode == 1) VyskyDefinovany = VyskyLinie() >= 0;
    PravidloSkupin();
    // Three or more points allow only type 0, so the choice is locked. PravidloSkupin runs first
    // and sets the type to match.
    CB_Typ->setEnabled(Stavba->BodyLinie->GetCount() < 3);
    PripravRez();
  }
  fillingGuard.Release();
  // This comes last because PripravRez leaves the box unchecked. When the saved setting is on,
  // checking the box runs CB_RoztazeniClick, and the next draw stretches the section.
  CB_Roztazeni->setChecked(MainForm && MainForm->ConfigData() && MainForm->ConfigData()->LiniovaStavba &&
                           MainForm->ConfigData()->LiniovaStavba->Roztazeni);
}

void TDlg_1LiniovaStavba::NactiStavbu(std::int32_t AIndex) {
  IndexPolozky = AIndex;
  const TTRLiniovaStavba* s = StavbaAt(Data, AIndex);
  Stavba = KopieStavby(*s, Data);
  // Puvodni is no full copy: it holds just what FormCloseQuery compares, namely the type, the
  // program of a type 1 structure and the axis.
  Puvodni = std::make_unique<TTRLiniovaStavba>(&Data);
  Puvodni->Typ = s->Typ;
  if (s->Typ == 1) Puvodni->Info->Program = s->Info->Program;
  // The axis as it was: a structure's results go only when its axis really moves, not when an
  // edit leaves a point where it was or a change is undone before OK.
  for (std::int32_t i = s->BodyLinie->GetBaseIndex(); i <= s->BodyLinie->GetLastIndex(); ++i) {
    auto* b = new TTRBodTerenu(&Data);
    b->Cislo = BodAt(*s, i)->Cislo;
    b->Bod = BodAt(*s, i)->Bod;
    Puvodni->BodyLinie->Add(b);
  }
  ZmenaOsy = false;
  ZmenaDat = false;
  ShowDialogButtons(Buttons, true);
  IE_CisloLinioveStavby->SetValue(s->Cislo);
  // Remembered so that the structure may keep its own number, which is naturally taken in the
  // list.
  PuvodniCislo = s->Cislo;
  CG_BodyLinie->Rows().SetCount(Stavba->BodyLinie->GetCount());
  CG_BodoveNaLinii->Rows().SetCount(Stavba->BodoveNaLinii->GetCount());
  CG_VztazneVrty->Rows().SetCount(Stavba->VztazneVrty->GetCount());
  // Type 2 has no item of its own in the list: such a structure keeps its type.
  CB_Typ->setCurrentIndex(std::min<std::int32_t>(Stavba->Typ, 1));
  // The entry is found by the program's name; without a program the first one is shown.
  CB_PodelnyTyp->setCurrentIndex(Stavba->Info->Program ? ComboIndexOf(*CB_PodelnyTyp, QStr(Stavba->Info->NazevProgramu))
                                                       : 0);
}

void TDlg_1LiniovaStavba::ObnovMrizky() {
  for (TCellGrid* g : {CG_BodyLinie, CG_BodoveNaLinii, CG_VztazneVrty}) g->Cells()->RefreshAll();
}

// Sets the buttons by the state of the working copy and the grids. Editing and deleting go by the
// row counts, so a caller that changes a list sets the grid's count before calling this.
void TDlg_1LiniovaStavba::NastavTlacitka() {
  const std::int32_t body = Stavba ? Stavba->BodyLinie->GetCount() : 0;
  const bool osa = body > 1;
  Buttons.OK->setEnabled(osa);
  Buttons.Pridej->setEnabled(osa);
  // Going on to a neighbour exists only while editing and only where there is one: on the last of
  // three structures Next is disabled and Previous is not.
  Buttons.OK_Next->setEnabled(osa && Rezim == 2 && IndexPolozky < Data.LinioveStavby->GetLastIndex());
  Buttons.OK_Prev->setEnabled(osa && Rezim == 2 && IndexPolozky > Data.LinioveStavby->GetBaseIndex());
  BB_EditovatBod->setEnabled(CG_BodyLinie->Rows().Count() > 0);
  BB_OdstranitBod->setEnabled(CG_BodyLinie->Rows().Count() > 0);
  BB_PridatBL->setEnabled(osa);
  BB_EditovatBL->setEnabled(CG_BodoveNaLinii->Rows().Count() > 0);
  BB_OdstranitBL->setEnabled(CG_BodoveNaLinii->Rows().Count() > 0);
  // A reference borehole refers to one of the document's boreholes, so there must be at least one.
  BB_PridatVL->setEnabled(Data.Vrty->GetCount() > 0);
  BB_EditovatVL->setEnabled(CG_VztazneVrty->Rows().Count() > 0);
  BB_OdstranitVL->setEnabled(CG_VztazneVrty->Rows().Count() > 0);
}

// Brings the type in line with the number of points and shows the one group that belongs to it. An
// axis of three or more points falls back to type 0, from type 2 as well as from type 1.
void TDlg_1LiniovaStavba::PravidloSkupin() {
  if (!Stavba) return;
  if (Stavba->Typ != 0 && Stavba->BodyLinie->GetCount() >= 3) {
    Stavba->Typ = 0;
    CB_Typ->setCurrentIndex(0);
  }
  GB_BodoveNaLinii->setVisible(Stavba->Typ == 0);
  GB_Stab->setVisible(Stavba->Typ == 1);
  GB_VrtyNaVL->setVisible(Stavba->Typ == 2);
}

void TDlg_1LiniovaStavba::CB_TypChange() {
  if (!Stavba) return;
  ZmenaDat = true;
  Stavba->Typ = CB_Typ->currentIndex();
  BezRoztazeni([this] {
    PravidloSkupin();
    CB_Typ->setEnabled(Stavba->BodyLinie->GetCount() < 3);
    PripravRez();
  });
}

void TDlg_1LiniovaStavba::CB_RoztazeniClick() {
  // The setting is saved at once and not with OK, so it holds even when the dialog is then
  // cancelled.
  if (MainForm && MainForm->ConfigData() && MainForm->ConfigData()->LiniovaStavba)
    MainForm->ConfigData()->LiniovaStavba->Roztazeni = CB_Roztazeni->isChecked();
  ZmenaMeritka = true;
  PrekresliSchema();
}

// Runs Command with the vertical stretch off and checks the box again afterwards if it was
// checked. Checking it raises the toggled signal, so a section rebuilt by Command is stretched by
// the next draw.
void TDlg_1LiniovaStavba::BezRoztazeni(const std::function<void()>& Command) {
  UlozeneRoztazeni = CB_Roztazeni->isChecked();
  CB_Roztazeni->setChecked(false);
  // The box is restored in a destructor, so it comes back however Command ends, by an early return
  // or an exception too. The state is copied into the guard: a nested call overwrites
  // UlozeneRoztazeni with false, but the outer guard still restores its own value.
  struct Obnova {
    TDlg_1LiniovaStavba* d;
    bool checked;
    ~Obnova() {
      if (checked) d->CB_Roztazeni->setChecked(true);
    }
  } restore{this, UlozeneRoztazeni};
  Command();
}

// Answers 0 when all the heights were found and -1 otherwise. The grid is read again in both
// cases.
std::int32_t TDlg_1LiniovaStavba::VyskyLinie() {
  const std::int32_t r = VyskyNaLinii(TempDir(), Data, *Stavba);
  CG_BodyLinie->Cells()->RefreshAll();
  return r == kVyskyOk ? 0 : -1;
}

std::unique_ptr<TTRRariruNaLinii> TDlg_1LiniovaStavba::VytvorBodovouNaLinii(double S) {
  // The qualified name is needed: inside the class the plain one would find this member and not
  // the free function.
  return velt::riruz::VytvorBodovouNaLinii(TempDir(), Data, *Stavba, S);
}

void TDlg_1LiniovaStavba::PrepocitejZavisle() {
  TWRCollection& bodove = *Stavba->BodoveNaLinii;
  TDlg_TR_ProgressBar progress(this);
  progress.setWindowTitle(QStr("Přepočítávání staveb"));
  if (bodove.GetCount() > 0) {
    progress.ProgressBarSetup(bodove.GetBaseIndex() - 1, bodove.GetLastIndex(),
                              QStr("Probíhá přepočítávání bodových staveb na linii."));
    progress.ProgressBarSetPosition(bodove.GetBaseIndex());
    progress.show();
  }
  // The reference boreholes may change in number here, which is why their row count is set again
  // at the end.
  PrepoctiVztazneVrty(Data, *Stavba);
  // Each new item takes its old one's place: the same distance keeps the order.
  bodove.SetSorted(false);
  // There is no step in the loop's head: once an item is removed, the next one stands at the same
  // index. If item 2 of 3 cannot be built, the former item 3 becomes item 2 and is handled next.
  for (std::int32_t i = bodove.GetBaseIndex(); i <= bodove.GetLastIndex();) {
    TTRRariruNaLinii* old = NaLiniiAt(*Stavba, i);
    // The item is built anew for its distance on the changed axis; only its name, number, program
    // and comparative height are carried over from the old one. No item can be built at some
    // places, and then the old one goes.
    std::unique_ptr<TTRRariruNaLinii> nova = VytvorBodovouNaLinii(old->PosunNaLinii);
    if (!nova) {
      bodove.AtClear(i);
      continue;
    }
    nova->Nazev = old->Nazev;
    nova->Cislo = old->Cislo;
    nova->Info->Program = old->Info->Program ? old->Info->Program : PrvniProgram(ProgramyRariruNaLinii());
    nova->Info->NazevProgramu = old->Info->Program ? old->Info->NazevProgramu : nova->Info->Program->AppName;
    nova->SrovnavaciVyska = old->SrovnavaciVyska;
    // The list takes the new item in place of the old one, so whatever is needed from old has to
    // be read before this line.
    bodove.PutItem(i, nova.release());
    progress.ProgressBarSetPosition(i);
    ++i;
  }
  bodove.SetSorted(true);
  progress.hide();
  const double l = DelkaOsy(*Stavba);
  bool beyond = false;
  // One item past the end is enough, as the question is asked once for all of them.
  for (std::int32_t i = bodove.GetBaseIndex(); i <= bodove.GetLastIndex() && !beyond; ++i)
    beyond = NaLiniiAt(*Stavba, i)->PosunNaLinii > l;
  if (beyond) {
    const bool remove = ConfirmDelete(
        "Modifikací liniové stavby došlo k jejímu zkrácení. Některé bodové stavby na linii se tak dostaly mimo "
        "liniovou stavbu. Jestliže je nebudete chtít odstranit, tak se přesunou na konec liniové stavby. Chcete "
        "odstranit přesahující bodové stavby?");
    for (std::int32_t i = bodove.GetBaseIndex(); i <= bodove.GetLastIndex();) {
      TTRRariruNaLinii* b = NaLiniiAt(*Stavba, i);
      // An item exactly at the end stays. With the axis cut from 50 to 40, an item at 40 is kept,
      // while one at 45 is removed or moved to 40, by the answer given.
      if (b->PosunNaLinii <= l) {
        ++i;
      } else if (remove) {
        bodove.AtClear(i);
      } else {
        // Moving does not break the order by distance: the items beyond the end already stand
        // behind the others, and they all get the same distance.
        b->PosunNaLinii = l;
        ++i;
      }
    }
  }
  CG_BodoveNaLinii->Rows().SetCount(bodove.GetCount());
  CG_VztazneVrty->Rows().SetCount(Stavba->VztazneVrty->GetCount());
}

void TDlg_1LiniovaStavba::PripravRez() {
  // Emptied first, so that an axis of fewer than two points leaves no old section to be drawn.
  Rez = {};
  if (!Stavba || Stavba->BodyLinie->GetCount() < 2) {
    PrekresliSchema();
    return;
  }
  Rez = RozvinRez(Data, *Stavba);
  // The size of the inner viewer is used where there is one, as the section is fitted to the area
  // really drawn on.
  QWidget* viewer = SV_LiniovaStavba->GetViewerHandle();
  NastavMeritko(Rez, viewer ? viewer->height() : SV_LiniovaStavba->height(),
                viewer ? viewer->width() : SV_LiniovaStavba->width());
  // The rebuilt data are at true scale.
  const bool blocked = CB_Roztazeni->blockSignals(true);
  CB_Roztazeni->setChecked(false);
  CB_Roztazeni->blockSignals(blocked);
  ZmenaMeritka = false;
  PrekresliSchema();
}

void TDlg_1LiniovaStavba::PrekresliSchema() {
  // The view may have no world yet, for instance before it is shown; then asking for a repaint is
  // enough.
  if (TWorld* world = SV_LiniovaStavba->GetWorld()) Sch_LiniovaStavba->ReinitializeWorld(world);
  SV_LiniovaStavba->update();
}

// ---- Axis commands --------------------------------------------------------------------------------

void TDlg_1LiniovaStavba::PoZmeneOsy(bool Skupiny) {
  // Skupiny says whether the number of points may have changed, and with it the type allowed;
  // editing a point passes false.
  if (Stavba->BodyLinie->GetCount() > 1) {
    VyskyDefinovany = VyskyLinie() >= 0;
    // Without all the heights the work stops here. The point structures and reference boreholes
    // keep their former values, and Kontroly refuses to store the structure until the heights are
    // defined.
    if (!VyskyDefinovany) {
      NastavTlacitka();
      PrekresliSchema();
      return;
    }
    // The section is laid out here for the new axis and once more at the end, when the dependent
    // items have been recomputed.
    PripravRez();
  }
  NastavTlacitka();
  CB_Typ->setEnabled(Stavba->BodyLinie->GetCount() < 3);
  if (Skupiny) PravidloSkupin();
  PrepocitejZavisle();
  ObnovMrizky();
  NastavTlacitka();
  PripravRez();
}

void TDlg_1LiniovaStavba::BB_PridatBodClick() {
  BezRoztazeni([this] {
    if (!OtevriNovyBodLinie(Data, this, *Stavba)) return;
    // The flag says only that the axis was touched. Whether it really moved is decided in
    // FormCloseQuery against Puvodni.
    ZmenaOsy = true;
    PoZmeneOsy(true);
  });
}

void TDlg_1LiniovaStavba::BB_EditovatBodClick() {
  const std::int32_t index = CG_BodyLinie->Cells()->FocusedRow() + 1;
  if (!Stavba->BodyLinie->ValidIndex(index)) return;
  BezRoztazeni([this, index] {
    if (!OtevriEditaciBoduLinie(index, Data, this, *Stavba)) return;
    ZmenaOsy = true;
    PoZmeneOsy(false);
  });
}

bool TDlg_1LiniovaStavba::OdstranZMrizky(TWRCollection& List, TCellGrid* Grid, const char* Marked,
                                         const char* Single) {
  return DeleteMarkedOrFocused(List, Grid->Cells()->FocusedRow() + 1, Marked, Single, [&](std::int32_t I) {
    List.AtClear(I);
    Grid->Rows().Delete(I - 1);
    return true;
  });
}

void TDlg_1LiniovaStavba::BB_OdstranitBodClick() {
  BezRoztazeni([this] {
    if (OdstranZMrizky(*Stavba->BodyLinie, CG_BodyLinie, "Opravdu odstranit označené body?", "Opravdu odstranit bod?"))
      ZmenaOsy = true;
    NastavTlacitka();
    CB_Typ->setEnabled(Stavba->BodyLinie->GetCount() < 3);
    if (Stavba->BodyLinie->GetCount() > 1) {
      PoZmeneOsy(true);
    } else {
      // Too short an axis has no section.
      VyskyDefinovany = false;
      // These cuts belong to the former axis, and with fewer than two points PripravRez returns
      // before it would rebuild them.
      Stavba->Rezy.clear();
      Stavba->HPV1Rez.clear();
      Stavba->HPV2Rez.clear();
      ObnovVse();
    }
  });
}

// ---- Point structures on the line and reference boreholes ----------------------------------------

void TDlg_1LiniovaStavba::ObnovVse() {
  ObnovMrizky();
  NastavTlacitka();
  PripravRez();
}

// The dialog of a point structure asks only for the grids to be read again: the preview draws
// nothing while it is open.
TLinieDialogHost TDlg_1LiniovaStavba::HostBodovych() {
  return {this, CG_BodoveNaLinii, [this] { ObnovMrizky(); }};
}

// Reference boreholes do rebuild the section, so the preview follows their dialog while it is
// still open.
TLinieDialogHost TDlg_1LiniovaStavba::HostVrtu() {
  return {this, CG_VztazneVrty, [this] {
            ObnovMrizky();
            PripravRez();
          }};
}

// Common frame of the add and edit commands for both kinds of items. Dialog answers whether it
// changed something, and Bodove picks the list.
void TDlg_1LiniovaStavba::PrikazPolozky(TCellGrid* Grid, const std::function<bool()>& Dialog, bool Bodove) {
  BezRoztazeni([&] {
    // Raised only around the dialog and lowered before ObnovVse, or the rebuilt section would not
    // be drawn.
    OtevrenaRariru = Bodove;
    const bool changed = Dialog();
    OtevrenaRariru = false;
    if (changed) {
      ZmenaDat = true;
      // An edited distance can move a point structure past its neighbours, and the preview pairs
      // items with Rez by their order.
      if (Bodove) Stavba->BodoveNaLinii->Sort();
    }
    // The count is set after a cancelled dialog as well, so the grid matches the list in any case.
    Grid->Rows().SetCount((Bodove ? Stavba->BodoveNaLinii : Stavba->VztazneVrty)->GetCount());
    ObnovVse();
  });
}

void TDlg_1LiniovaStavba::BB_PridatBLClick() {
  const std::int32_t before = Stavba->BodoveNaLinii->GetCount();
  PrikazPolozky(CG_BodoveNaLinii, [this] { return OtevriNovouBodovouNaLinii(HostBodovych(), Data, *Stavba); }, true);
  // The program of a new structure is chosen next, in its row.
  if (Stavba->BodoveNaLinii->GetCount() > before)
    CG_BodoveNaLinii->Cells()->SetCurrentCell(CG_BodoveNaLinii->Rows().Count() - 1, 2, false);
}

void TDlg_1LiniovaStavba::BB_EditovatBLClick() {
  const std::int32_t index = CG_BodoveNaLinii->Cells()->FocusedRow() + 1;
  if (!Stavba->BodoveNaLinii->ValidIndex(index)) return;
  PrikazPolozky(CG_BodoveNaLinii,
                [this, index] { return OtevriEditaciBodoveNaLinii(index, HostBodovych(), Data, *Stavba); }, true);
}

void TDlg_1LiniovaStavba::BB_PridatVLClick() {
  PrikazPolozky(CG_VztazneVrty, [this] { return OtevriNovyVztaznyVrt(HostVrtu(), Data, *Stavba, false); }, false);
}

void TDlg_1LiniovaStavba::BB_EditovatVLClick() {
  const std::int32_t index = CG_VztazneVrty->Cells()->FocusedRow() + 1;
  if (!Stavba->VztazneVrty->ValidIndex(index)) return;
  PrikazPolozky(CG_VztazneVrty,
                [this, index] { return OtevriEditaciVztaznehoVrtu(index, HostVrtu(), Data, false, *Stavba); }, false);
}

void TDlg_1LiniovaStavba::OdstranPolozkyNaLinii(TWRCollection& List, TCellGrid* Grid, const char* Marked,
                                                const char* Single) {
  BezRoztazeni([&] {
    if (OdstranZMrizky(List, Grid, Marked, Single)) {
      ZmenaDat = true;
      // The scene has a layer of its own for the structures on lines; it can be told only where
      // the dialog was opened with a panel.
      if (Panel) Panel->Host.Vrstva(kLayerBodoveNaLinii);
    }
    ObnovVse();
  });
}

void TDlg_1LiniovaStavba::BB_OdstranitBLClick() {
  OdstranPolozkyNaLinii(*Stavba->BodoveNaLinii, CG_BodoveNaLinii, "Opravdu odstranit označené bodové stavby na linii?",
                        "Opravdu odstranit bodovou stavbu na linii?");
}

void TDlg_1LiniovaStavba::BB_OdstranitVLClick() {
  OdstranPolozkyNaLinii(*Stavba->VztazneVrty, CG_VztazneVrty, "Opravdu odstranit označené vztažné vrty?",
                        "Opravdu odstranit vztažný vrt?");
}

// ---- Confirmation ----------------------------------------------------------------------------------

void TDlg_1LiniovaStavba::UlozDoStavby() {
  Stavba->Nazev = TE_Nazev->text().toStdString();
  // The program is stored for types 0 and 2 too, though its box is shown only for type 1.
  Stavba->Info->Program =
      ProgramyRezu().empty() ? NenainstalovanyProgram() : ComboSelectedItem(*CB_PodelnyTyp, ProgramyRezu());
  Stavba->Info->NazevProgramu = Stavba->Info->Program->AppName;
}

bool TDlg_1LiniovaStavba::Kontroly() {
  // The controls must hold valid input before UlozDoStavby reads them, so this test comes first.
  // What it copies stays in the working copy even when a later test fails, and the next attempt
  // copies it again.
  if (!CheckControlsValid(this)) return false;
  UlozDoStavby();
  if (Stavba->BodyLinie->GetCount() < 2) {
    ShowEntryError("Musí být zadány alespoň dva body určující liniovou stavbu.");
    return false;
  }
  for (std::int32_t i = Stavba->BodyLinie->GetBaseIndex(); i <= Stavba->BodyLinie->GetLastIndex(); ++i) {
    // The edges of the working window belong to it: with X from 0 to 100, a point at 100 passes
    // and one at 100.01 does not.
    const TXYZPt p = BodAt(*Stavba, i)->Bod;
    if (p.X < Data.PracovniOknoMin.X || p.X > Data.PracovniOknoMax.X || p.Y < Data.PracovniOknoMin.Y ||
        p.Y > Data.PracovniOknoMax.Y) {
      // The row is focused first, so the message concerns the point the user sees selected.
      CG_BodyLinie->Cells()->SetFocusedRow(i - 1);
      CheckInWindow(Data, p.X, p.Y, "liniové stavby");
      return false;
    }
  }
  const std::int32_t cislo = IE_CisloLinioveStavby->Value();
  // An unchanged number passes without a search: a structure edited under number 7 may stay 7,
  // although the list already holds 7.
  if (cislo != PuvodniCislo && !NumberIsFree(*Data.LinioveStavby, cislo)) {
    ShowEntryError(FormatInt("Liniová stavba číslo %d již existuje!", cislo), IE_CisloLinioveStavby);
    return false;
  }
  if (Stavba->Nazev.empty()) {
    ShowEntryError("Nebyl zadán název liniové stavby.", TE_Nazev->isEnabled() ? TE_Nazev : nullptr);
    return false;
  }
  if (!VyskyDefinovany) {
    ShowEntryError("Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).");
    return false;
  }
  return true;
}

// Stores the new structure and, unless opened from the scene, stays open with an empty one for the
// next.
void TDlg_1LiniovaStavba::BB_PridejClick() {
  if (!Kontroly()) return;
  const std::int32_t cislo = IE_CisloLinioveStavby->Value();
  Stavba->Cislo = cislo;
  // The box has no entry for type 2, so its index would turn such a structure into type 1.
  Stavba->Typ = Stavba->Typ == 2 ? 2 : CB_Typ->currentIndex();
  for (std::int32_t i = Stavba->BodoveNaLinii->GetBaseIndex(); i <= Stavba->BodoveNaLinii->GetLastIndex(); ++i)
    NaLiniiAt(*Stavba, i)->Linie = Stavba.get();
  // The list takes over the structure and Stavba is null from here until NovaPracovniKopie; a
  // callback that runs in between has to cope with that.
  const std::int32_t index = Data.LinioveStavby->Add(Stavba.release());
  if (Panel) Panel->PoPridani(index);
  Data.PosledniCisla[5] = cislo;
  Zmeneno = true;
  if (ZeSceny) {
    QDialog::done(Accepted);
    return;
  }
  // Emptying the grids raises row events, which must not rebuild the section in the middle of the
  // change.
  velt::ScopedFlag fillingGuard(Filling);
  NovaPracovniKopie();
  const std::int32_t next = NextFreeNumber(*Data.LinioveStavby, 0);
  Stavba->Nazev = "Liniová st. číslo " + std::to_string(next);
  VyskyDefinovany = false;
  ZmenaOsy = ZmenaDat = false;
  CB_Typ->setCurrentIndex(0);
  CB_Typ->setEnabled(true);
  for (TCellGrid* g : {CG_BodyLinie, CG_BodoveNaLinii, CG_VztazneVrty}) g->Rows().SetCount(0);
  TE_Nazev->setText(QStr(Stavba->Nazev));
  IE_CisloLinioveStavby->SetValue(next);
  PravidloSkupin();
  ObnovMrizky();
  NastavTlacitka();
  PripravRez();
  fillingGuard.Release();
  TE_Nazev->setFocus();
}

// True lets the dialog close, false keeps it open, either because a test failed or because a
// neighbour was loaded in its place. In mode 1 there is nothing to store here: BB_PridejClick does
// the adding.
bool TDlg_1LiniovaStavba::FormCloseQuery() {
  if (Rezim != 2) return true;
  if (!Kontroly()) return false;
  Stavba->Cislo = IE_CisloLinioveStavby->Value();
  Stavba->Typ = Stavba->Typ == 2 ? 2 : CB_Typ->currentIndex();
  const bool podelna = Puvodni && Puvodni->Typ == 1;
  const bool osaPosunuta = ZmenaOsy && !StejnaOsa(*Stavba, *Puvodni);
  // Only a structure that was of type 1 has its computation invalidated, and only when its type,
  // its axis or its program differs from what was loaded.
  if (podelna && (Stavba->Typ != 1 || osaPosunuta || Stavba->Info->Program != Puvodni->Info->Program)) {
    ZneplatniVypocet(*Stavba->Info);
    Data.SetModified(true);
  }
  // A changed axis is a change of the document's data too.
  if (ZmenaDat || ZmenaOsy) Data.SetModified(true);
  for (std::int32_t i = Stavba->BodoveNaLinii->GetBaseIndex(); i <= Stavba->BodoveNaLinii->GetLastIndex(); ++i) {
    NaLiniiAt(*Stavba, i)->Linie = Stavba.get();
    NaLiniiAt(*Stavba, i)->Data = &Data;
  }
  // Kept because Stavba gives up its pointer below, and the sorting may move the structure to
  // another index.
  TTRLiniovaStavba* stored = Stavba.get();
  Data.LinioveStavby->AtClear(IndexPolozky);
  Data.LinioveStavby->Add(Stavba.release());
  // The number may have been edited, so the structure may belong at another place in the list.
  Data.LinioveStavby->Sort();
  Zmeneno = true;
  if (Panel) Panel->ObnovTabulku();
  if (Pokracovani == 0) return true;
  // The neighbour is counted from the structure's new place. Number 1 of three, left as it was,
  // goes on to 2; renumbered so that it sorts last, it has no next one and is loaded again itself.
  std::int32_t index = Data.LinioveStavby->IndexOf(stored);
  if (Pokracovani == 2 && index < Data.LinioveStavby->GetLastIndex()) ++index;
  if (Pokracovani == 1 && index > Data.LinioveStavby->GetBaseIndex()) --index;
  if (Panel) Panel->FocusItem(index);
  BezRoztazeni([this, index] {
    const velt::ScopedFlag fillingGuard(Filling);
    NactiStavbu(index);
    TE_Nazev->setText(QStr(Stavba->Nazev));
    ObnovMrizky();
    // The heights are computed again for the structure loaded by stepping, and one that cannot be
    // determined leaves the preview empty.
    VyskyDefinovany = Stavba->BodyLinie->GetCount() > 1 && VyskyLinie() >= 0;
    NastavTlacitka();
    PravidloSkupin();
    CB_Typ->setEnabled(Stavba->BodyLinie->GetCount() < 3);
    PripravRez();
  });
  return false;
}

void TDlg_1LiniovaStavba::done(int Result) {
  // Only an accepted close runs the tests and stores the copy. Cancel and Escape come with
  // Rejected and go straight through, and the working copy is dropped with the dialog.
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_1LiniovaStavba::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // The axis grid's captions are measured in the dialog's font: all three columns stay in view.
  FitGridToColumns(CG_BodyLinie);
  ZmenaMeritka = false;
  if (!ZeSceny) TE_Nazev->setFocus();
  // The view has its size now: the factor and the fit follow it.
  BezRoztazeni([this] { PripravRez(); });
}

static bool OtevriDialog(TSubForm_LinioveStavby* Panel, TTRData& Data, std::int32_t Mode,
                         const std::vector<TXYPt>& Points, std::int32_t Index, bool FromScene) {
  TDlg_1LiniovaStavba dialog(Data, Panel, Panel);
  // Set before Inicializuj, which reads it.
  dialog.ZeSceny = FromScene;
  dialog.Inicializuj(Mode, Points, Index);
  if (!FromScene && Panel) PlaceDialogAtGrid(&dialog, Panel->CG_LinioveStavby);
  dialog.exec();
  // The result of exec does not tell enough: a user who adds two structures and then presses
  // Cancel has still changed the document.
  return dialog.Zmeneno;
}

bool OtevriNovouLiniovouStavbu(TSubForm_LinioveStavby* Panel, TTRData& Data, const std::vector<TXYPt>& Points,
                               bool FromScene) {
  // Points count only when they come from the scene; otherwise the axis starts empty.
  return OtevriDialog(Panel, Data, 1, FromScene ? Points : std::vector<TXYPt>{}, 0, FromScene);
}

bool OtevriEditaciLinioveStavby(std::int32_t Index, TSubForm_LinioveStavby* Panel, TTRData& Data, bool FromScene) {
  // The list may have changed since the index was taken; an index no longer valid answers false
  // without opening the dialog.
  if (!Data.LinioveStavby->ValidIndex(Index)) return false;
  return OtevriDialog(Panel, Data, 2, {}, Index, FromScene);
}
