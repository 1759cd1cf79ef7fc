/*
 * Draws the regions of the current stage with their soils and lets the user assign a soil by
 * clicking a region. A click goes from TLayer_Oblasti to the panel's Assign, which hands the soil
 * to the stage, then refreshes the region on the drawing and the table. The shared layer base
 * supplies hit testing, cursor and hint. Layer item, table row and region index are the same
 * number throughout. Tunnel documents add load data to the hint and a dialog on double click, both
 * gated by TunnelDocumentOf.
 */
#include "BrenzoZ_Oblasti.h"

#include "BrenzoZ_Dlg_1Oblast.h"
#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_Vypocet.h"
#include "Brenzo_Base.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "Brenzo_SupportDraw.h"
#include "FConst.h"
#include "GDESchem.h"
#include "HXOPoly.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniRozhrani_2D.h"
#include "QL_Zeminy.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "Vozev_Base.h"

#include <QAbstractButton>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace velt::brenzo {

namespace {

constexpr TColor kSilverColour = 0xC0C0C0;
constexpr TColor kGreyFill = 0x808080;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Oblasti::StaticClass());
  return true;
}();

// Null without a document or a current stage, so callers test one pointer. The list stays owned by
// the stage.
TBrenzo_OblastiList* StageRegions(const TBrenzoBase* Document) {
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage ? stage->Oblasti.get() : nullptr;
}

}  // namespace

// Asks for both the program variant and the document type; a null result means that the tunnel
// parts stay off.
TVozevBase* TunnelDocumentOf(TBrenzoBase* Document) {
  return ProgramVariant == 2 ? dynamic_cast<TVozevBase*>(Document) : nullptr;
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_BrenzoRegions::TLayer_BrenzoRegions(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TXYRect TLayer_BrenzoRegions::GetItemRect(TWorld* World, std::int32_t Item) {
  // The count is tested before the document is dereferenced: in TLayer_Oblasti it is 0 without a
  // document, so this returns early.
  if (Item < 0 || Item >= GetItemCount()) return TXYRect{0, 0, 0, 0};
  const TDisplayedRegion shown = DisplayedRegion(*Document, Item);
  if (shown.Outline->GetCount() == 0) return TXYRect{0, 0, 0, 0};
  const TXYRect r = shown.Outline->GetBounds();
  // A margin of 2 mm leaves room for the outline's pen, which reaches beyond the points.
  const double m = World->MMToWorld(2);
  return TXYRect{r.X1 - m, r.Y1 - m, r.X2 + m, r.Y2 + m};
}

bool TLayer_BrenzoRegions::ItemContainsPt(TWorld*, std::int32_t Item, TXYPt Pt) {
  // An inactive layer contains no point, so its regions take no clicks meant for the layer in use.
  return Active() && Document && PointInRegion(Item, Pt, *Document);
}

void TLayer_BrenzoRegions::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseEnter(Root, Item);
  if (!Root) return;
  Root->setCursor(Qt::PointingHandCursor);
  Root->setToolTip(QString::fromStdString(Hint(Item)));
}

std::string TLayer_BrenzoRegions::Hint(std::int32_t Item) const { return RegionHint(Item, StageRegions(Document)); }

void TLayer_BrenzoRegions::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseLeave(Root, Item);
  if (!Root) return;
  Root->unsetCursor();
  // Clearing the widget's tip text does not close a tip already on the screen, so it is hidden
  // explicitly.
  QToolTip::hideText();
  Root->setToolTip(QString());
}

TLayer_Oblasti::TLayer_Oblasti(TPolyCollectionAdapter* Adapter) : TLayer_BrenzoRegions(Adapter) {}

std::int32_t TLayer_Oblasti::GetItemCount() {
  const TBrenzo_OblastiList* regions = StageRegions(Document);
  if (!regions || !Document->GetSitData()->MeshValid) return 0;
  // An item indexes both the stage's regions and those of the mesh data, so the shorter list
  // decides: 5 and 4 regions give items 0 to 3.
  return std::min(regions->GetCount(), Document->GetSitData()->Regions->GetCount());
}

void TLayer_Oblasti::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (Item < 0 || Item >= GetItemCount() || !Sit) return;
  const TDisplayedRegion shown = DisplayedRegion(*Document, Item);
  // Fewer than three points enclose no area, so there is nothing to fill or label.
  if (shown.Outline->GetCount() < 3) return;
  const TBrenzo_Oblast* region = StageRegions(Document)->GetItem(Item);
  const bool paper = World->Tag() == 1 || World->Tag() == 3;
  const bool overview = DrawingSettingsModeActive();
  // While the view is dragged or an item is entered the regions keep their outlines and leave
  // their fills out, so that the drawing keeps up with the mouse.
  if (Active() && StageInput && Profil && !World->Simplified()) {
    // The layer is known to be active here. The first setting therefore counts while the drawing
    // settings are being edited, the second whenever the layer is active.
    const bool hatch = (IsDrawn(Profil->KreslitVzorekZeminy) && overview) || (Profil->KreslitVzorekPriPrirazeni && Active());
    if (hatch && region->Zemina) {
      const TQLZemina& soil = *region->Zemina;
      TGraphicGallery* gallery = GetGraphicGallery();
      // The loaded pattern is owned here and freed after this region is drawn.
      std::unique_ptr<TGraphicObject> fill = gallery ? gallery->LoadObject(gkFill, soil.Vzorek) : nullptr;
      World->SetTextColor(soil.Barva);
      World->SetTextHeight(TUnitsValue{paper ? 0.1 : 0.0, paper ? unMM : unWorld});
      World->SetPenColor(soil.Barva);
      World->SetBrushColor(soil.Barva);
      // The cast of a null pointer gives null, so a missing gallery, a missing pattern and an
      // object of another type all take the plain diagonal hatch below.
      if (auto* f = dynamic_cast<TFill*>(fill.get())) {
        World->SetBrushStyle(bsClear);
        World->FillPolygonWithHolesXY(0, *f, *shown.Outline, shown.HoleList, false);
      } else {
        World->SetBrushStyle(bsDiagCross);
        World->PolygonWithHolesXY(dfBrush, *shown.Outline, shown.HoleList, false);
      }
    } else if (hatch) {
      // A region without a soil is filled solid grey, which sets it apart from those already
      // assigned.
      World->SetBrushStyle(bsSolid);
      World->SetBrushColor(kGreyFill);
      World->PolygonWithHolesXY(dfBrush, *shown.Outline, shown.HoleList, false);
    }
  }
  const TColor colour = Active() || overview ? static_cast<TColor>(Sit->BarvaOblastiKorig) : kSilverColour;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(paper ? TUnitsValue{0.2, unMM} : TUnitsValue{0, unWorld});
  World->SetPenColor(colour);
  // The hole list is empty here, unlike for the fills, so just the outer boundary is stroked.
  if (IsDrawn(Sit->OblastiKorigKreslit)) World->PolygonWithHolesXY(dfPen, *shown.Outline, {}, false);
  if (IsDrawn(Sit->OblastiKorigPopis) || Active()) {
    // The label finds its place in the model outline itself.
    std::vector<TXYPt> model;
    const THXPolygon& polygon = *Document->GetSitData()->Region(Item)->Polygon;
    // The last index is inclusive: with base index 1 and three points it reads 1, 2 and 3. The
    // points stay in model coordinates.
    for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) model.push_back(polygon.GetPoint(i));
    // Items count from 0 but labels from 1, so item 0 is labelled 1.
    DrawRegionLabel(*World, model, colour, nullptr, Item + 1, BarvaPozadi);
  }
  World->SetPenWidthWorld(0);
}

bool TLayer_Oblasti::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Panel || Item < 0 || Item >= GetItemCount()) return false;
  // The soil chosen in the panel goes to the clicked region, and its row then becomes the current
  // one, which a following double click relies on.
  Panel->Assign(Item, Panel->GetChosenSoil());
  Panel->FocusRow(Item);
  return true;
}

bool TLayer_Oblasti::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  // The region dialog belongs to the tunnel edition; elsewhere handling goes on. The click before
  // has made the region the table's current row.
  if (!Panel || !TunnelDocumentOf(Document)) return true;
  Panel->EditFocusedRegion();
  return false;
}

std::string TLayer_Oblasti::Hint(std::int32_t Item) const {
  const TVozevBase* tunnel = TunnelDocumentOf(Document);
  const auto* stage = tunnel ? dynamic_cast<const TVozevFaze*>(tunnel->GetCurrentStage()) : nullptr;
  // A region without an entry in the tunnel list falls back to the plain hint.
  if (!stage || !stage->OblastiTunel->ValidIndex(Item)) return TLayer_BrenzoRegions::Hint(Item);
  const TVozevOblast& data = *stage->OblastiTunel->GetItem(Item);
  const TRegionHintLoads loads{data.Swelling, data.SwellingChange, data.Heating, data.TemperatureChange};
  return RegionHint(Item, StageRegions(Document), &loads);
}

// --- Panel ---------------------------------------------------------------------------------------

TSubForm_Oblasti::TSubForm_Oblasti(QWidget* Parent) : TSubForm_Prirazeni2D(Parent) {
  setObjectName(QStringLiteral("TSubForm_Oblasti"));
  setWindowTitle(QString::fromUtf8("Přiřazení"));
  AddTunnelColumns();
}

void TSubForm_Oblasti::SetDocument(TQLBase* Value) {
  Brenzo = dynamic_cast<TBrenzoBase*>(Value);
  // Derived anew for each document, so a switch to an ordinary one turns the tunnel parts off.
  Tunnel = TunnelDocumentOf(Brenzo);
  ShowTunnelParts();
  // Brenzo is set before this call because RowTotal and RowObject read it; in the other order they
  // would still answer for the previous document.
  TSubForm_Prirazeni2D::SetDocument(Value);
  SizeButtons();
}

bool TSubForm_Oblasti::EditFocusedRegion() {
  const auto* stage = Tunnel ? dynamic_cast<const TVozevFaze*>(Tunnel->GetCurrentStage()) : nullptr;
  const std::int32_t row = CurrentRow();
  // Without a tunnel stage, or with a current row outside its list, no dialog opens.
  if (!stage || stage->OblastiTunel->GetCount() == 0 || !stage->OblastiTunel->ValidIndex(row)) return false;
  return ExecuteEditOblast(this, row);
}

void TSubForm_Oblasti::showEvent(QShowEvent* Event) {
  TSubForm_Prirazeni2D::showEvent(Event);
  // Repeated after the base class has handled the event, so the fixed size has the last word.
  SizeButtons();
}

void TSubForm_Oblasti::SizeButtons() {
  for (QAbstractButton* b : Buttons) b->setFixedSize(81, 22);
}

std::int32_t TSubForm_Oblasti::RowTotal() const {
  const TBrenzo_OblastiList* regions = StageRegions(Brenzo);
  // Counts the stage's regions whether or not the mesh is valid, so the table can have rows while
  // the layer has no items.
  return regions ? regions->GetCount() : 0;
}

TQLZemina* TSubForm_Oblasti::RowObject(std::int32_t Row) const {
  const TBrenzo_OblastiList* regions = StageRegions(Brenzo);
  // Null stands both for a row out of range and for a region that has no soil yet.
  return regions && Row >= 0 && Row < regions->GetCount() ? regions->GetItem(Row)->Zemina : nullptr;
}

TNastaveniRozhrani_2D* TSubForm_Oblasti::HatchSettings() const { return RegionLayer ? RegionLayer->Profil : nullptr; }

// Assigns a soil, or none when Object is null, to the region of a row; without a stage or for a
// row out of range nothing happens.
void TSubForm_Oblasti::Assign(std::int32_t Row, TQLZemina* Object) {
  TBrenzoFaze* stage = Brenzo ? Brenzo->GetCurrentStage() : nullptr;
  if (!stage || Row < 0 || Row >= RowTotal()) return;
  // A cancelled hand-over leaves every stage as it was.
  if (stage->SetOblastZemina(Row, Object) && RegionLayer) RegionLayer->RefreshItem(Row);
  // Repainted after a cancelled hand-over as well; the table then shows the soil that stayed.
  list_grid::Repaint(CG_PrirazeniZemin);
}

}  // namespace velt::brenzo
