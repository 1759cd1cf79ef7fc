/*
 * Draws the terrain's layers as a stack of bands in the 2-D view and lets the user give each one a
 * soil, from a table or by clicking a band. Table edits and band clicks meet in Prirad, which
 * changes the document and then refreshes both the table row and the drawn band. Layer and panel
 * hold plain pointers to each other: showing the panel hooks it to the layer as Frame, hiding or
 * destroying it unhooks it. Drawn items and table rows count from 0, while the document's layers
 * count from 1.
 */
#include "RiruzZ_Prirazeni.h"

#include "GDESchem.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Prirazeni_1D.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_PanelSupp.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLWorld.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace velt;

namespace {

// The initialiser runs with the static objects of this unit, so the layer class is registered
// without an explicit call. The bool just gives the lambda something to initialise.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_PrirazeniRiruz::StaticClass());
  return true;
}();

// Red sits in the lowest byte: Rgb(128, 0, 0) is 128 and Rgb(0, 255, 0) is 65280.
constexpr TColor Rgb(int R, int G, int B) { return static_cast<TColor>(R | (G << 8) | (B << 16)); }

}  // namespace

// --- TLayer_PrirazeniRiruz -----------------------------------------------------------------------

TLayer_PrirazeniRiruz::TLayer_PrirazeniRiruz(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  // The bands are computed from the current view, so an extent gathered from them would depend on
  // the view itself. Mouse moves are wanted from the start; clicks are added by FormShow.
  SetAttributes((Attributes() & ~laAutoGetExtent) | laMouseMove);
}

// Three layers give four items: 0 to 2 are bands and 3 is the extent marker. Without a document
// there is no item, not even the marker.
std::int32_t TLayer_PrirazeniRiruz::GetItemCount() { return Data ? Data->PocetVrstev() + 1 : 0; }

bool TLayer_PrirazeniRiruz::SpocitejPas(const TXYRect& Area, std::int32_t Item) {
  // Without layers the height below would be divided by zero.
  if (!Data || Data->PocetVrstev() < 1) return false;
  const double xmin = std::min(Area.X1, Area.X2), xmax = std::max(Area.X1, Area.X2);
  const double ymin = std::min(Area.Y1, Area.Y2), ymax = std::max(Area.Y1, Area.Y2);
  // The band starts a sixth of the width in and ends at the middle. In a view 60 wide and 30 high
  // from the origin, with three layers, item 1 gets X 10 to 30 and Y 10 to 20.
  const double left = xmin + (xmax - xmin) / 6, right = xmax - 3 * (xmax - xmin) / 6;
  const double h = (ymax - ymin) / Data->PocetVrstev();
  const double bottom = ymin + Item * h, top = ymin + (Item + 1) * h;
  Pas[0] = {left, bottom};
  Pas[1] = {right, bottom};
  Pas[2] = {right, top};
  Pas[3] = {left, top};
  return true;
}

// Pas is working storage shared by drawing and hit testing, so it is computed again for the item
// at hand before it is read.
void TLayer_PrirazeniRiruz::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Data) return;
  const std::int32_t layers = Data->PocetVrstev();
  if (Item == layers) {
    // The extent of the drawing: two points.
    World->SetPenColor(0);
    World->SetPenStyle(psSolid);
    // Lines of no length at (0,0) and (10,10) are enough to span the extent.
    World->LineXY(dfPen, TXYPt{0, 0}, TXYPt{0, 0}, true);
    World->LineXY(dfPen, TXYPt{10, 10}, TXYPt{10, 10}, true);
    return;
  }
  const TXYRect area = World->GetWorldRect();
  if (!SpocitejPas(area, Item)) return;
  // KreslitZadani gives an inactive layer its full colours, but it takes no part in hit testing,
  // which asks for Active alone.
  const bool active = Active() || KreslitZadani;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(SoilBandPen(*World));
  const TXYPt pts[4] = {Pas[0], Pas[1], Pas[2], Pas[3]};
  TQLZemina* soil = Data->ZeminaVrstvy(Item + 1);
  if (soil) {
    World->SetPenColor(active ? Rgb(255, 255, 255) : Rgb(128, 128, 128));
    const TColor colour = active ? soil->Barva : ColorSleepZadavani;
    // The outline of the last band takes the paper colour.
    if (Item == layers - 1) World->SetPenColor(BarvaPozadi);
    // A pattern that could not be drawn falls back to a plain fill in the same colour.
    if (!FillSoilPattern(*World, soil->Vzorek, colour, pts)) {
      World->SetBrushStyle(bsSolid);
      World->SetBrushColor(colour);
      World->PolygonPts(dfBrush, pts, true);
    }
    // The outline comes after the fill so that the fill does not cover it.
    World->PolygonPts(dfPen, pts, true);
  } else {
    // A layer without a soil stands out by a yellow outline on grey while the layer is active.
    World->SetPenColor(active ? Rgb(255, 255, 0) : Rgb(128, 128, 128));
    World->SetBrushStyle(bsSolid);
    World->SetBrushColor(active ? Rgb(128, 128, 128) : ColorSleepZadavani);
    World->PolygonPts(dfPen | dfBrush, pts, true);
  }
  // The surface above the band: green for the terrain, dark red for the interfaces.
  const double xmin = std::min(area.X1, area.X2), xmax = std::max(area.X1, area.X2);
  World->SetPenColor(Item == 0 ? Rgb(0, 255, 0) : Rgb(128, 0, 0));
  World->SetPenWidth(TUnitsValue{0.6, unMM});
  // This line crosses the whole view, beyond both ends of the band.
  World->LineXY(dfPen, TXYPt{xmin, Pas[0].Y}, TXYPt{xmax, Pas[0].Y}, true);
  World->SetTextColor(active ? Rgb(255, 255, 255) : ColorSleepZadavani);
  World->SetTextFontColor(active ? Rgb(255, 255, 255) : ColorSleepZadavani);
  World->SetTextHeight(TUnitsValue{4, unMM});
  World->SetTextAngle(0);
  World->SetTextAlign(TextAlign(0, 2));
  const std::string name = soil ? " " + soil->Nazev : std::string(" (nepřiřazeno)");
  // The name starts at the band's right edge, halfway up: for a band with X 10 to 30 and Y 10 to
  // 20 the anchor is (30, 15).
  World->Text(WorldPt(TXYPt{Pas[1].X, (Pas[0].Y + Pas[2].Y) / 2}), name, true);
}

// The marker item cannot be hit, and nothing can while the layer is inactive. The limits are
// inclusive, so a point on the border of two bands lies in both.
bool TLayer_PrirazeniRiruz::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || !Data || Item >= Data->PocetVrstev() || !SpocitejPas(World->GetWorldRect(), Item)) return false;
  return Pt.X >= Pas[0].X && Pt.X <= Pas[1].X && Pt.Y >= Pas[0].Y && Pt.Y <= Pas[2].Y;
}

// No item reports an extent of its own, in keeping with the attribute cleared in the constructor.
std::unique_ptr<TXYExtent> TLayer_PrirazeniRiruz::GetItemExtent(TWorld*, std::int32_t) { return nullptr; }

void TLayer_PrirazeniRiruz::ItemMouseEnter(TSchemaControl* Root, std::int32_t) {
  // The hand appears while a click would assign a soil, that is once FormShow has switched
  // laMouseButton on.
  if (Active() && (Attributes() & laMouseButton) && Root) Root->setCursor(Qt::PointingHandCursor);
}

void TLayer_PrirazeniRiruz::ItemMouseLeave(TSchemaControl* Root, std::int32_t) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
}

bool TLayer_PrirazeniRiruz::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  // Without a panel in Frame, or on the marker item, the click changes nothing, yet true is still
  // returned.
  if (!Frame || !Data || Item < 0 || Item >= Data->PocetVrstev()) return true;
  // With no button pressed VybranaZemina gives null, and the click then takes the soil away from
  // the layer.
  Frame->Prirad(Item, Frame->VybranaZemina());
  return true;
}

// --- TSubForm_Prirazeni ---------------------------------------------------------------------------

TSubForm_Prirazeni::TSubForm_Prirazeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Prirazeni"));
  setWindowTitle(QStringLiteral("Přiřazení"));
  setMinimumSize(484, 180);
  resize(484, 176);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  TB_Zeminy = new QWidget(this);
  TB_Zeminy->setObjectName(QStringLiteral("TB_Zeminy"));
  toolbar_ = new QHBoxLayout(TB_Zeminy);
  toolbar_->setContentsMargins(0, 0, 0, 0);
  LA_Zeminy = new QLabel(QStringLiteral(" Zeminy: "), TB_Zeminy);
  LA_Zeminy->setObjectName(QStringLiteral("LA_Zeminy"));
  QFont bold = LA_Zeminy->font();
  bold.setBold(true);
  LA_Zeminy->setFont(bold);
  toolbar_->addWidget(LA_Zeminy);
  // The stretch stays the last entry of the toolbar; VytvorTlacitkaZemin puts its buttons in front
  // of it.
  toolbar_->addStretch();
  layout->addWidget(TB_Zeminy);

  CG_PrirazeniZemin = new TCellGrid(this);
  CG_PrirazeniZemin->setObjectName(QStringLiteral("CG_PrirazeniZemin"));
  DC_PrirazenaZemina = new TDropDownCell(this);
  DC_PrirazenaZemina->setObjectName(QStringLiteral("DC_PrirazenaZemina"));
  CG_PrirazeniZemin->Appereance().SetHeaderRowCount(2);
  CG_PrirazeniZemin->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  CG_PrirazeniZemin->Description().Row1()->SetCaption(QStringLiteral("vrstvy"));
  TColumn* soil = CG_PrirazeniZemin->Columns().Add();
  soil->SetEnabled(true);
  soil->SetCell(DC_PrirazenaZemina);
  soil->SetWidth(250);
  soil->Header().Row0()->SetCaption(QStringLiteral("Přiřazená zemina"));
  CG_PrirazeniZemin->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_PrirazeniZemin->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_PrirazeniZemin->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Turns the layer's soil into a drop-down position, where 0 means unassigned and the soils
  // follow from 1. The soil is found by its address, not by its name, so equal names do not get
  // mixed up. With a base index of 1, the soil at list index 3 gives position 3.
  CG_PrirazeniZemin->OnDataRead = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    if (!Data || Row < 0 || Row >= Data->PocetVrstev()) return;
    const TQLZemina* soil = Data->ZeminaVrstvy(Row + 1);
    const TQLZeminaList& soils = Data->GetZeminy();
    int index = 0;
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex() && soil; ++i)
      if (soils.GetZemina(i) == soil) index = i - soils.GetBaseIndex() + 1;
    static_cast<TDropDownCell*>(Cell)->SetItemIndex(index);
  };
  // The reverse of OnDataRead: position 2 with a base index of 1 gives list index 2. Position 0,
  // or one past the list, becomes null and clears the layer.
  CG_PrirazeniZemin->OnDataWrite = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    if (!Data) return;
    const int index = static_cast<TDropDownCell*>(Cell)->ItemIndex();
    const TQLZeminaList& soils = Data->GetZeminy();
    Prirad(Row, index > 0 && index <= soils.GetCount() ? soils.GetZemina(soils.GetBaseIndex() + index - 1) : nullptr);
  };
  riruz::SetupTableGrid(CG_PrirazeniZemin);
  CG_PrirazeniZemin->SetScrollbars(ssVertical);
  layout->addWidget(CG_PrirazeniZemin, 1);
}

// Data is kept as a plain pointer and may be null, which empties the table and the toolbar. The
// drop-down's list is filled later, in FormShow.
void TSubForm_Prirazeni::NastavData(TTRData* Document) {
  Data = Document;
  CG_PrirazeniZemin->Rows().SetCount(Data ? Data->PocetVrstev() : 0);
  // The position counts from 1 and -1 means no soil. It must be set before the buttons are made,
  // because that call presses the one it names.
  VybranaPozice = Data && Data->GetZeminy().GetCount() > 0 ? 1 : -1;
  VytvorTlacitkaZemin();
}

void TSubForm_Prirazeni::VytvorTlacitkaZemin() {
  // Deleting a button also takes it out of the toolbar layout. The list is cleared before the test
  // for a document, so no freed pointer stays behind when there is none.
  for (QAbstractButton* b : Tlacitka) delete b;
  Tlacitka.clear();
  if (!Data) return;
  const TQLZeminaList& soils = Data->GetZeminy();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i) {
    QAbstractButton* b = MakeSoilButton(soils.GetZemina(i), QSize(81, 49), TB_Zeminy);
    b->setObjectName(QStringLiteral("Zemina%1").arg(i - soils.GetBaseIndex() + 1));
    // The buttons share one parent, so pressing one releases the others and VybranaZemina finds a
    // single soil.
    b->setAutoExclusive(true);
    toolbar_->insertWidget(toolbar_->count() - 1, b);
    Tlacitka.push_back(b);
  }
  // The test passes over -1 and a position beyond a list that has become shorter.
  if (VybranaPozice >= 1 && VybranaPozice <= static_cast<std::int32_t>(Tlacitka.size()))
    Tlacitka[static_cast<std::size_t>(VybranaPozice - 1)]->setChecked(true);
}

TQLZemina* TSubForm_Prirazeni::VybranaZemina() const {
  for (QAbstractButton* b : Tlacitka)
    if (b->isChecked()) return SoilOfButton(b);
  return nullptr;
}

// The common path for the table and the drawing. Row counts from 0, so row 0 changes layer 1; a
// row outside the layers is ignored.
void TSubForm_Prirazeni::Prirad(std::int32_t Row, TQLZemina* Soil) {
  if (!Data || Row < 0 || Row >= Data->PocetVrstev()) return;
  // The band is invalidated before the change and refreshed after it, so the redraw shows the new
  // soil.
  if (Layer) Layer->InvalidateItem(Row);
  Data->SetZeminaVrstvy(Row + 1, Soil);
  Data->DataZmeneny();
  CG_PrirazeniZemin->Cells()->RefreshRow(Row);
  if (Layer) Layer->RefreshItem(Row);
}

// Brings the panel up to date with a document that may have changed while it was hidden. This can
// also change the document, since layers without a soil are filled in here.
void TSubForm_Prirazeni::FormShow() {
  // The order must match the positions used by OnDataRead and OnDataWrite: the unassigned entry
  // first, then the soils in list order.
  QStringList items{QStringLiteral("(nepřiřazeno)")};
  if (Data) {
    const TQLZeminaList& soils = Data->GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      items << QStringLiteral(" ") + QString::fromStdString(soils.GetZemina(i)->Nazev);
  }
  DC_PrirazenaZemina->SetItems(items);
  for (std::size_t i = 0; i < Tlacitka.size(); ++i)
    if (Tlacitka[i]->isChecked()) VybranaPozice = static_cast<std::int32_t>(i) + 1;
  VytvorTlacitkaZemin();
  // Every showing starts with the first soil chosen.
  if (!Tlacitka.empty()) {
    Tlacitka.front()->setChecked(true);
    VybranaPozice = 1;
  }
  const bool soils = Data && Data->GetZeminy().GetCount() > 0;
  if (soils) {
    TQLZemina* first = Data->GetZeminy().GetZemina(Data->GetZeminy().GetBaseIndex());
    // A layer left unassigned by the user is filled as well at the next showing. With soils A and
    // B and layers set to B, none, B, the result is B, A, B.
    for (std::int32_t k = 1; k <= Data->PocetVrstev(); ++k)
      if (!Data->ZeminaVrstvy(k)) {
        Data->SetZeminaVrstvy(k, first);
        Data->DataZmeneny();
      }
  }
  LA_Zeminy->setText(soils ? QStringLiteral("Zeminy:") : QStringLiteral("Není zadána žádná zemina pro přiřazení."));
  LA_Zeminy->setStyleSheet(soils ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
  CG_PrirazeniZemin->Rows().SetCount(Data ? Data->PocetVrstev() : 0);
  CG_PrirazeniZemin->Cells()->RefreshAll();
  if (Layer) {
    Layer->Frame = this;
    Layer->SetActive(true);
    Layer->SetAttributes(Layer->Attributes() | laMouseButton);
  }
  if (Layer) Layer->Refresh();
}

// Undoes the hook-up made by FormShow; with Frame null, ItemMouseClick has no panel to call.
void TSubForm_Prirazeni::FormHide() {
  if (Layer) {
    Layer->SetActive(false);
    Layer->SetAttributes(Layer->Attributes() & ~laMouseButton);
    Layer->Frame = nullptr;
  }
}

// hideEvent of this class can no longer be reached once the base destructor runs, so the unhooking
// is done here. The test of Frame leaves another panel's hold on the layer alone.
TSubForm_Prirazeni::~TSubForm_Prirazeni() {
  // The layer outlives the panel: it takes no clicks for a freed panel.
  if (Layer && Layer->Frame == this) FormHide();
}

void TSubForm_Prirazeni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormShow();
}

void TSubForm_Prirazeni::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  FormHide();
}
