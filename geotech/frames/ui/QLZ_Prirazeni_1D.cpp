/*
 * Assigns soils to the layers of a one-dimensional profile. A drop-down cell in the table, a soil
 * button and a click on a band in the drawing all end in TSubForm_Prirazeni1D::Assign, which
 * changes the model, then the table row, then the drawn band. A table row, a drawn item and an
 * interface share one zero-based number, to which the list's base index is added on access.
 * SetDocument comes first and takes over the stage's selection; showing the form then fills the
 * drop-down list, rebuilds the buttons and gives the first soil to layers that have none.
 */
#include "QLZ_Prirazeni_1D.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniProfil1D.h"
#include "QL_Base_1D.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace velt;

namespace {

// Registers the layer class during static initialization; the bool exists only to run the lambda.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Prirazeni1D::StaticClass());
  return true;
}();

// Folds a missing document and a missing current stage into one null, so a non-null result also
// tells callers that Document can be used.
TQLFaze1D* Stage(const TQLBase1D* Document) { return Document ? Document->GetAktFaze() : nullptr; }

double Depth(const TQLRozhrani1DList& List, std::int32_t I) { return List.GetRozhrani(List.GetBaseIndex() + I)->Hloubka; }

// The table header needs some text even when the unit does not exist or its name cannot be had,
// hence the fallback to metres.
QString LengthUnitName() {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QString::fromStdString(name);
  }
  return QStringLiteral("m");
}

}  // namespace

// Worlds tagged 1 or 3 get a width in paper millimetres, which does not change with the zoom; the
// others get width 0.
TUnitsValue SoilBandPen(const TWorld& World) {
  return World.Tag() == 1 || World.Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

// Returns false, with nothing drawn and the world's settings untouched, when there is no gallery,
// no such pattern or an object that is not a fill. On success the brush and text colours and the
// clear brush style stay set, so a caller that needs others sets them again.
bool FillSoilPattern(TWorld& World, const std::string& Pattern, TColor Colour, std::span<const TXYPt> Points) {
  TGraphicGallery* gallery = GetGraphicGallery();
  // The loaded object is owned here and must live until the polygon is filled; fill only points
  // into it.
  std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Pattern) : nullptr;
  auto* fill = dynamic_cast<TFill*>(object.get());
  if (!fill) return false;
  World.SetBrushColor(Colour);
  World.SetBrushStyle(bsClear);
  World.SetTextColor(Colour);
  World.FillPolygonPts(0, *fill, Points, true);
  return true;
}

// --- soil buttons ---------------------------------------------------------------------------------

QAbstractButton* MakeSoilButton(TQLZemina* Soil, QSize Size, QWidget* Parent) {
  auto* button = new QToolButton(Parent);
  button->setCheckable(true);
  button->setAutoRaise(false);
  button->setToolTip(QString::fromStdString(Soil->Nazev));
  // A plain pointer that owns nothing: the buttons have to be rebuilt when the soils of the
  // document change, or they would point to soils that are gone.
  button->setProperty("soil", QVariant::fromValue(static_cast<void*>(Soil)));
  // This label is never shown. It only receives the pattern picture, whose pixmap becomes the
  // button's icon.
  QLabel picture;
  picture.setContentsMargins(0, 0, 0, 0);
  picture.resize(Size);
  LoadPatternImage(Soil->Barva, Soil->Vzorek, &picture);
  QPixmap glyph = picture.pixmap();
  if (glyph.isNull()) {
    glyph = QPixmap(Size);
    // Used when no picture came back. A TColor has red in its lowest byte, so 0x0000FF gives red
    // 255, green 0 and blue 0.
    glyph.fill(QColor(Soil->Barva & 0xFF, (Soil->Barva >> 8) & 0xFF, (Soil->Barva >> 16) & 0xFF));
  }
  // The bottom-left pixel takes the button face, as a glyph's transparent colour would.
  QImage image = glyph.toImage();
  image.setPixelColor(0, image.height() - 1, button->palette().color(QPalette::Button));
  button->setIcon(QIcon(QPixmap::fromImage(image)));
  button->setIconSize(Size);
  // The pattern covers the whole face, so a pressed button shows by its frame in the selection
  // colour: the soil that a click on a region assigns is always to be seen.
  button->setStyleSheet(QStringLiteral("QToolButton { border: 3px solid transparent; padding: 0px; }"
                                       "QToolButton:checked { border: 3px solid palette(highlight); }"));
  return button;
}

// The pointer has to come back as the type that MakeSoilButton put in. A null button, or one
// without the property, gives null.
TQLZemina* SoilOfButton(const QAbstractButton* Button) {
  return Button ? static_cast<TQLZemina*>(Button->property("soil").value<void*>()) : nullptr;
}

// --- TLayer_Prirazeni1D ---------------------------------------------------------------------------

TLayer_Prirazeni1D::TLayer_Prirazeni1D(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  SetAttributes(Attributes() | laMouseMove);
}

std::int32_t TLayer_Prirazeni1D::GetItemCount() {
  const TQLFaze1D* stage = Stage(Document);
  return stage ? stage->GetRozhrani().GetCount() : 0;
}

// Gives the corners in the order left top, right top, right lower, left lower, with y growing with
// depth. Returns false when there is no stage or no such item, and Corners are then left unset.
bool TLayer_Prirazeni1D::Band(std::int32_t Item, TXYPt Corners[4]) const {
  TQLFaze1D* stage = Stage(Document);
  if (!stage || Item < 0 || Item >= stage->GetRozhrani().GetCount()) return false;
  const TQLRozhrani1DList& list = stage->GetRozhrani();
  TXYRect rect{0, 0, 1, 1};
  Document->GetProfileRect(rect);
  // The profile rectangle may have its edges in either order, so they are sorted before use.
  const double left = std::min(rect.X1, rect.X2), right = std::max(rect.X1, rect.X2);
  double bottom = std::max(rect.Y1, rect.Y2);
  // A stage drawn in full reaches one metre below its deepest interface.
  if (!stage->ProfilFlag) bottom = std::max(Depth(list, list.GetCount() - 1), bottom) + 1;
  // Both edges are held to the bottom. With interfaces at 0, 4 and 12 and a profile cut at 10, the
  // bands are 0 to 4, 4 to 10 and an empty one at 10. Drawn in full, the bottom becomes 13 and the
  // last band runs from 12 to 13.
  const double top = std::min(Depth(list, Item), bottom);
  const double lower = Item == list.GetCount() - 1 ? bottom : std::min(Depth(list, Item + 1), bottom);
  Corners[0] = TXYPt{left, top};
  Corners[1] = TXYPt{right, top};
  Corners[2] = TXYPt{right, lower};
  Corners[3] = TXYPt{left, lower};
  return true;
}

void TLayer_Prirazeni1D::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (Settings && !IsDrawn(Settings->KreslitProfil)) return;
  TXYPt c[4];
  if (!Band(Item, c)) return;
  // The zero-level mark and the thick outline of the selected layer are for this state alone; a
  // picture of the input (KreslitZadani) gets neither.
  const bool entering = Active() && !KreslitZadani;
  World->SetPenStyle(psSolid);
  if (Item == 0 && entering) {
    // The zero level left of the profile: a stroke, a dot and "+z" downwards.
    const double w = c[1].X - c[0].X, x0 = c[0].X - w / 2.5;
    World->SetPenColor(Settings ? Settings->BarvaOkrajProfil : 0x0000FF);
    World->SetPenWidth(SoilBandPen(*World));
    // For a profile from 0 to 5, w is 5 and x0 is -2, so the stroke runs from -3 to -1.
    // GetItemRect uses the same fractions and has to change together with these.
    World->LineXY(dfPen, TXYPt{x0 - 0.2 * w, 0}, TXYPt{x0 + 0.2 * w, 0}, true);
    World->SetBrushStyle(bsSolid);
    World->SetBrushColor(Settings ? Settings->BarvaOkrajProfil : 0x0000FF);
    World->CircleXY(dfPen | dfBrush, TXYPt{x0, 0}, 0.02 * w, true);
    // The arrow is 20 mm of paper at any zoom: a paper offset, so that the picture's extent does
    // not depend on the scale it is measured at.
    World->Line(dfPen, WorldPt(TXYPt{x0, 0}), WorldPaperPt(TXYPt{x0, 0}, TXYPt{0, 20}, unMM), true);
    World->SetTextHeight(TUnitsValue{4, unMM});
    World->SetTextAngle(0);
    World->SetTextAlign(TextAlign(2, 4));
    // Beside the arrow's lower end, ending a millimetre left of it (whatever alignment the layers
    // drawn before left: written over the tip, the text would have the arrow run into it), or a
    // line off it where a caption written before (the water's) stands.
    const TWorldPt tip = WorldPaperPt(TXYPt{x0, 0}, TXYPt{-1, 20}, unMM);
    // An unchanged point means that the place is free. The caption then keeps its paper offset,
    // which does not depend on the scale; only a moved caption is fixed at a world point.
    const TXYPt at = World->ResolveWorldPt(tip), clear = World->ClearTextPlace(at, "+z");
    World->Text(clear.X == at.X && clear.Y == at.Y ? tip : WorldPt(clear), "+z", true);
  }
  // The stage is not tested again, because Band has already succeeded for this item.
  const TQLRozhrani1D* interface_ = Stage(Document)->GetRozhrani().GetRozhrani(
      Stage(Document)->GetRozhrani().GetBaseIndex() + Item);
  // Bit 0 of Flags is the selection mark that SelectRow sets and clears; BezOznaceni suppresses
  // its display without changing it.
  const bool selected = (interface_->Flags & 1) != 0 && !BezOznaceni;
  World->SetPenWidth(selected && entering ? TUnitsValue{0.8, unMM} : SoilBandPen(*World));
  World->SetPenColor(Active() || KreslitZadani ? (Settings ? Settings->BarvaOkrajProfil : 0x0000FF)
                                               : ColorSleepZadavani);
  const TXYPt pts[4] = {c[0], c[1], c[2], c[3]};
  if (TQLZemina* soil = interface_->Zemina) {
    // The pattern goes first and the outline over it, so the fill does not cover the edge. If the
    // pattern cannot be loaded, the band still gets its outline.
    FillSoilPattern(*World, soil->Vzorek, Active() || KreslitZadani ? soil->Barva : ColorSleepZadavani, pts);
    World->PolygonPts(dfPen, pts, true);
  } else {
    // A layer without a soil is filled solid in the colour of parts not being entered, even while
    // the layer is active.
    World->SetBrushStyle(bsSolid);
    World->SetBrushColor(ColorSleepZadavani);
    World->PolygonPts(dfPen | dfBrush, pts, true);
  }
}

bool TLayer_Prirazeni1D::ItemContainsPt(TWorld*, std::int32_t Item, TXYPt Pt) {
  TXYPt c[4];
  if (!Active() || !Band(Item, c)) return false;
  // The edges count as inside, so a point exactly on a shared interface lies in both neighbouring
  // bands.
  return Pt.X >= c[0].X && Pt.X <= c[1].X && Pt.Y >= std::min(c[0].Y, c[2].Y) && Pt.Y <= std::max(c[0].Y, c[2].Y);
}

TXYRect TLayer_Prirazeni1D::GetItemRect(TWorld* World, std::int32_t Item) {
  TXYPt c[4];
  if (!Band(Item, c)) return TXYRect{0, 0, 0, 0};
  const double m = World->MMToWorld(2);
  const double w = c[1].X - c[0].X;
  // The first band carries the zero-level mark on its left.
  const double left = Item == 0 ? c[0].X - w / 2.5 - 0.2 * w : c[0].X;
  // The 2 mm margin leaves room for the outline. The first item gets 25 mm more above and below,
  // enough for the 20 mm arrow and its caption.
  return TXYRect{left - m, std::min(c[0].Y, c[2].Y) - m - (Item == 0 ? World->MMToWorld(25) : 0), c[1].X + m,
                 std::max(c[0].Y, c[2].Y) + m + (Item == 0 ? World->MMToWorld(25) : 0)};
}

bool TLayer_Prirazeni1D::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Frame || !Active() || Item < 0 || Item >= GetItemCount()) return true;
  // Selecting comes first, so the band is already marked when Assign redraws it. With no soil
  // button pressed CurrentSoil is null, and the click takes the layer's soil away.
  Frame->SelectRow(Item);
  Frame->Assign(Item, Frame->CurrentSoil());
  return true;
}

// --- TSubForm_Prirazeni1D -------------------------------------------------------------------------

TSubForm_Prirazeni1D::TSubForm_Prirazeni1D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Prirazeni1D"));
  setWindowTitle(QStringLiteral("Přiřazení"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  TB_Zeminy = new QWidget(this);
  toolbar_ = new QHBoxLayout(TB_Zeminy);
  toolbar_->setContentsMargins(0, 0, 0, 0);
  LA_Zeminy = new QLabel(QStringLiteral(" Zeminy: "), TB_Zeminy);
  toolbar_->addWidget(LA_Zeminy);
  // The stretch stays the last item of the toolbar; RebuildButtons inserts the soil buttons in
  // front of it.
  toolbar_->addStretch();
  layout->addWidget(TB_Zeminy);

  CG_PrirazeniZemin = new TCellGrid(this);
  CG_PrirazeniZemin->setObjectName(QStringLiteral("CG_PrirazeniZemin"));
  FC_Tloustka = new TFloatEditCell(this);
  FC_Tloustka->AttrFormat()->SetPlaces(11);
  FC_Tloustka->AttrFormat()->SetDecPlaces(2);
  QuantityEntry(FC_Tloustka->Data(), ql_unit::kMainLength);
  // The thickness is shown, not taken: the model keeps the interface depths. The deepest layer has
  // none, and no cell of the column may hold the user for a value the model does not need.
  FC_Tloustka->AttrRange()->SetAllowEmpty(true);
  DC_PrirazenaZemina = new TDropDownCell(this);
  CG_PrirazeniZemin->Appereance().SetHeaderRowCount(2);
  CG_PrirazeniZemin->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  CG_PrirazeniZemin->Description().Row1()->SetCaption(QStringLiteral("vrstvy"));
  TColumn* thickness = CG_PrirazeniZemin->Columns().Add();
  thickness->SetEnabled(true);
  thickness->SetCell(FC_Tloustka);
  thickness->SetWidth(80);
  thickness->Header().Row0()->SetCaption(QStringLiteral("Tloušťka"));
  thickness->Header().Row1()->SetCaption(QStringLiteral("[%1]").arg(LengthUnitName()));
  TColumn* soil = CG_PrirazeniZemin->Columns().Add();
  soil->SetEnabled(true);
  soil->SetCell(DC_PrirazenaZemina);
  soil->SetWidth(200);
  soil->Header().Row0()->SetCaption(QStringLiteral("Přiřazená zemina"));
  CG_PrirazeniZemin->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_PrirazeniZemin->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_PrirazeniZemin->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_PrirazeniZemin->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TQLFaze1D* stage = Stage(Document);
    if (!stage || Row < 0 || Row >= stage->GetRozhrani().GetCount()) return;
    const TQLRozhrani1DList& list = stage->GetRozhrani();
    if (Column == 0) {
      // The casts here and below rely on the order in which the columns were added: thickness
      // first, soil second.
      auto* cell = static_cast<TFloatEditCell*>(Cell);
      // A thickness is the difference of two depths: interfaces at 0, 4 and 12 give 4 and 8, and
      // the deepest layer shows an empty cell.
      if (Row + 1 < list.GetCount())
        cell->SetValue(Depth(list, Row + 1) - Depth(list, Row));
      else
        cell->SetValue(UnsetDouble());
      return;
    }
    const TQLZemina* soil = list.GetRozhrani(list.GetBaseIndex() + Row)->Zemina;
    const TQLZeminaList& soils = Document->GetZeminy();
    // Item 0 of the drop-down list means no soil, and the soils follow from 1. A soil that is not
    // in the document's list also shows as 0.
    int index = 0;
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      if (soils.GetZemina(i) == soil) index = i - soils.GetBaseIndex() + 1;
    static_cast<TDropDownCell*>(Cell)->SetItemIndex(index);
  };
  CG_PrirazeniZemin->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    // Leaving a thickness cell writes nothing to the model.
    if (Column != 1 || !Document) return;
    const int index = static_cast<TDropDownCell*>(Cell)->ItemIndex();
    const TQLZeminaList& soils = Document->GetZeminy();
    // The reverse of the reading above: item 0 or an index beyond the list becomes null, which
    // clears the assignment.
    TQLZemina* soil = index > 0 && index <= soils.GetCount() ? soils.GetZemina(soils.GetBaseIndex() + index - 1) : nullptr;
    Assign(Row, soil);
  };
  CG_PrirazeniZemin->OnTCellEnter = [this](TCustomCellGrid*, int Row, int, TCell*) { SelectRow(Row); };
  CG_PrirazeniZemin->SetMode(cmTable);
  layout->addWidget(CG_PrirazeniZemin, 1);
}

TQLBase* TSubForm_Prirazeni1D::Document_base() const { return Document; }

void TSubForm_Prirazeni1D::SetDocument(TQLBase* Value) {
  // A document of another kind gives null here, and the form then stands empty with no rows and no
  // buttons.
  Document = dynamic_cast<TQLBase1D*>(Value);
  const TQLFaze1D* stage = Stage(Document);
  CG_PrirazeniZemin->Rows().SetCount(stage ? stage->GetRozhrani().GetCount() : 0);
  // Soil buttons are numbered from 1, and -1 means none. It is set before RebuildButtons, which
  // checks the number and presses the button.
  SelectedSoilButton = Document && Document->GetZeminy().GetCount() > 0 ? 1 : -1;
  // The layer marked selected in the stage stays the highlighted one.
  SelectedRow = -1;
  // If several interfaces carry the mark, the last of them is taken.
  for (std::int32_t i = 0; stage && i < stage->GetRozhrani().GetCount(); ++i)
    if (stage->GetRozhrani().GetRozhrani(stage->GetRozhrani().GetBaseIndex() + i)->Flags & 1) SelectedRow = i;
  RebuildButtons();
}

void TSubForm_Prirazeni1D::RebuildButtons() {
  // Deleting a button also removes it from the toolbar's layout, so the label and the stretch are
  // left.
  for (QAbstractButton* b : SoilButtons) delete b;
  SoilButtons.clear();
  if (!Document) return;
  const TQLZeminaList& soils = Document->GetZeminy();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i) {
    QAbstractButton* b = MakeSoilButton(soils.GetZemina(i), QSize(81, 49), TB_Zeminy);
    // Buttons with the same parent exclude one another, so pressing one soil releases the previous
    // one.
    b->setAutoExclusive(true);
    toolbar_->insertWidget(toolbar_->count() - 1, b);
    const std::int32_t number = i - soils.GetBaseIndex() + 1;
    // The pressed soil is the one a click on a band assigns, and it goes at once to the layer
    // highlighted in the table or on the drawing.
    connect(b, &QAbstractButton::clicked, this, [this, number, b] {
      SelectedSoilButton = number;
      const TQLFaze1D* stage = Stage(Document);
      if (stage && SelectedRow >= 0 && SelectedRow < stage->GetRozhrani().GetCount()) Assign(SelectedRow, SoilOfButton(b));
    });
    SoilButtons.push_back(b);
  }
  // After a change in the number of soils the old number may point past the end; the first soil
  // then takes over, or none if the list is empty.
  if (SelectedSoilButton < 1 || SelectedSoilButton > static_cast<std::int32_t>(SoilButtons.size()))
    SelectedSoilButton = SoilButtons.empty() ? -1 : 1;
  // setChecked does not send the clicked signal, so restoring the pressed button assigns nothing
  // to a layer.
  if (SelectedSoilButton > 0) SoilButtons[static_cast<std::size_t>(SelectedSoilButton - 1)]->setChecked(true);
}

TQLZemina* TSubForm_Prirazeni1D::CurrentSoil() const {
  if (SelectedSoilButton < 1 || SelectedSoilButton > static_cast<std::int32_t>(SoilButtons.size())) return nullptr;
  return SoilOfButton(SoilButtons[static_cast<std::size_t>(SelectedSoilButton - 1)]);
}

void TSubForm_Prirazeni1D::SelectRow(std::int32_t Row) {
  TQLFaze1D* stage = Stage(Document);
  if (!stage) return;
  TQLRozhrani1DList& list = stage->GetRozhrani();
  // The marks live in the document, so the whole list is searched instead of trusting SelectedRow;
  // only bands that lose a mark are redrawn.
  for (std::int32_t i = 0; i < list.GetCount(); ++i) {
    TQLRozhrani1D* r = list.GetRozhrani(list.GetBaseIndex() + i);
    if (r->Flags & 1) {
      r->Flags &= ~1;
      if (Layer) Layer->RefreshItem(i);
    }
  }
  // A row outside the list, such as -1, just clears the selection. A layer below the drawn profile
  // is still remembered here although it gets no mark, so a soil button can assign to it.
  SelectedRow = Row >= 0 && Row < list.GetCount() ? Row : -1;
  if (SelectedRow < 0) return;
  TXYRect rect{0, 0, 1, 1};
  Document->GetProfileRect(rect);
  // An interface below the drawn profile has no band to mark.
  if (!(list.GetRozhrani(list.GetBaseIndex() + Row)->Hloubka > std::max(rect.Y1, rect.Y2) && stage->ProfilFlag))
    list.GetRozhrani(list.GetBaseIndex() + Row)->Flags |= 1;
  if (Layer) Layer->RefreshItem(Row);
}

// Soil may be null, which leaves the layer without one. A row outside the stage is ignored.
void TSubForm_Prirazeni1D::Assign(std::int32_t Row, TQLZemina* Soil) {
  TQLFaze1D* stage = Stage(Document);
  if (!stage || Row < 0 || Row >= stage->GetRozhrani().GetCount()) return;
  stage->GetRozhrani().GetRozhrani(stage->GetRozhrani().GetBaseIndex() + Row)->Zemina = Soil;
  // The stage is told before the table and the drawing are refreshed, so that both show its state
  // after the change.
  stage->PrirazeniChanged();
  // A cell of this row open for editing shows the soil now assigned: leaving it then writes back
  // this soil, not the one it showed when it was entered.
  TCells* cells = CG_PrirazeniZemin->Cells();
  if (cells->CurrentRow() == Row && cells->CurrentColumn() >= 0)
    if (TColumn* column = CG_PrirazeniZemin->Columns().Items(cells->CurrentColumn()); column && column->Cell())
      CG_PrirazeniZemin->DataRead(Row, cells->CurrentColumn(), column->Cell());
  cells->RefreshRow(Row);
  if (Layer) Layer->RefreshItem(Row);
  // Called last, when the model, the table and the drawing already agree.
  if (OnAssigned) OnAssigned();
}

void TSubForm_Prirazeni1D::FormShow() {
  // This first entry is the item 0 that the table's read and write handlers take for no soil; the
  // soils must follow in the order of the document's list.
  QStringList items{QStringLiteral("(nepřiřazeno)")};
  if (Document) {
    const TQLZeminaList& soils = Document->GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      items << QStringLiteral(" ") + QString::fromStdString(soils.GetZemina(i)->Nazev);
  }
  DC_PrirazenaZemina->SetItems(items);
  RebuildButtons();
  const bool soils = Document && Document->GetZeminy().GetCount() > 0;
  // Layers still without a soil get the first one whenever the form is shown, so a cleared
  // assignment lasts only until then. Each goes through Assign and so notifies the stage and
  // OnAssigned.
  if (soils) {
    TQLFaze1D* stage = Stage(Document);
    TQLZemina* first = Document->GetZeminy().GetZemina(Document->GetZeminy().GetBaseIndex());
    if (stage)
      for (std::int32_t i = 0; i < stage->GetRozhrani().GetCount(); ++i)
        if (!stage->GetRozhrani().GetRozhrani(stage->GetRozhrani().GetBaseIndex() + i)->Zemina) Assign(i, first);
  }
  LA_Zeminy->setText(soils ? QStringLiteral("Zeminy:") : QStringLiteral("Není zadána žádná zemina pro přiřazení."));
  LA_Zeminy->setStyleSheet(soils ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
  const TQLFaze1D* stage = Stage(Document);
  // The number of interfaces may have changed while the form was hidden, so the rows are counted
  // again before the cells are read.
  CG_PrirazeniZemin->Rows().SetCount(stage ? stage->GetRozhrani().GetCount() : 0);
  CG_PrirazeniZemin->Cells()->RefreshAll();
  if (Layer) Layer->Refresh();
}

void TSubForm_Prirazeni1D::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormShow();
}
