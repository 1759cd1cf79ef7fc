/*
 * Draws the regions of the current stage, hatched by what is assigned to them, and lets the user
 * change that assignment on the drawing or in a table. A click on a region and an edit in the
 * table both end in the frame's Assign, which stores the object in the stage's interface, notifies
 * the stage and then repaints the region and the table. The layer and the frame keep no copy of
 * the assignment: both read it from the document's current stage. Items and rows count from zero
 * and the lists from their own base index, so each access adds that base.
 */
#include "QLZ_Prirazeni_2D.h"

#include "FClasses.h"
#include "HXOPoly.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniRozhrani_2D.h"
#include "QLZ_Prirazeni_1D.h"
#include "QL_Base_2D.h"
#include "QL_Zeminy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace velt;

namespace {

constexpr char kUnit[] = "QLZ_Prirazeni_2D";
constexpr TColor kGrey = 0x808080;

// The constant exists for its initialiser, which registers the layer class with the schema during
// static initialisation.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Prirazeni2D::StaticClass());
  return true;
}();

TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 1 || World.Tag() == 3 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

// The cast is unchecked: it relies on the current stage of a 2D document being a TQLFaze2D. A
// missing document and a missing stage both give null, so callers need one test.
TQLFaze2D* Stage(const TQLBase2D* Document) {
  return Document && Document->AktFaze ? static_cast<TQLFaze2D*>(Document->AktFaze) : nullptr;
}

// ContainsPoint gives a code and not a truth value: results up to 1 count as a hit, 0 included.
// Fewer than three points enclose no area and never hit.
bool InsideOrOn(const std::vector<TXYPt>& Polygon, TXYPt P) {
  if (Polygon.size() < 3) return false;
  const THXPolygon poly(std::span<const TXYPt>(Polygon.data(), Polygon.size()));
  return poly.ContainsPoint(P) <= 1;
}

}  // namespace

// --- TLayer_Prirazeni2D ---------------------------------------------------------------------------

TLayer_Prirazeni2D::TLayer_Prirazeni2D(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  // The flags are added to the inherited ones, so the base layer's attributes stay in force.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

std::int32_t TLayer_Prirazeni2D::GetItemCount() {
  const TQLFaze2D* stage = Stage(Document);
  return stage ? stage->GetRozhrani().GetCount() : 0;
}

// Returns the region's outline in display coordinates, built anew on each call. The vector is
// empty when there is no stage, Item is out of range or no polygon results, so callers check its
// size. With a list base of 1, Item 2 reads list entry 3.
std::vector<TXYPt> TLayer_Prirazeni2D::Region(std::int32_t Item) const {
  std::vector<TXYPt> points;
  const TQLFaze2D* stage = Stage(Document);
  if (!stage || Item < 0 || Item >= stage->GetRozhrani().GetCount()) return points;
  const TQLRozhrani2DList& list = stage->GetRozhrani();
  std::unique_ptr<THXPolygon> polygon;
  TQLRadaBoduList::GetRozhraniRegion(list, list.GetBaseIndex() + Item, polygon, Document->YMin);
  if (!polygon) return points;
  for (std::int32_t i = polygon->GetBaseIndex(); i <= polygon->GetLastIndex(); ++i)
    points.push_back(XYPtToDisplay(polygon->GetPoint(i)));
  return points;
}

void TLayer_Prirazeni2D::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Active() && !KreslitZadani) return;
  const TQLFaze2D* stage = Stage(Document);
  if (!stage || Item < 0 || Item >= stage->GetRozhrani().GetCount()) return;
  const std::vector<TXYPt> points = Region(Item);
  if (points.size() < 3) return;
  const TQLZemina* object = stage->GetRozhrani().GetItem(stage->GetRozhrani().GetBaseIndex() + Item)->Zemina;
  // Without Settings there is no hatch, only the outline. The first case needs KreslitZadani, the
  // second an active layer: with Always set but KreslitZadani off, an active layer hatches only if
  // KreslitVzorekPriPrirazeni is on.
  const bool hatch = Settings && ((Settings->KreslitVzorekZeminy.Always && KreslitZadani) ||
                                  (Settings->KreslitVzorekPriPrirazeni && Active()));
  World->SetPenStyle(psSolid);
  World->SetPenWidth(ThinPen(*World));
  if (hatch) {
    if (object) {
      TGraphicGallery* gallery = GetGraphicGallery();
      std::unique_ptr<TGraphicObject> fill = gallery ? gallery->LoadObject(gkFill, object->Vzorek) : nullptr;
      // The cast of a null pointer is null too, so a missing gallery, an unknown pattern and an
      // object that is no fill all take the fallback: a diagonal cross in the soil's colour. A
      // region with nothing assigned gets grey diagonals instead.
      if (auto* f = dynamic_cast<TFill*>(fill.get())) {
        World->SetPenColor(object->Barva);
        World->SetBrushColor(object->Barva);
        World->SetBrushStyle(bsClear);
        World->SetTextColor(object->Barva);
        World->FillPolygonPts(0, *f, points, true);
      } else {
        World->SetBrushStyle(bsDiagCross);
        World->SetBrushColor(object->Barva);
        World->PolygonPts(dfBrush, points, true);
      }
    } else {
      World->SetBrushStyle(bsBDiagonal);
      World->SetBrushColor(kGrey);
      World->PolygonPts(dfBrush, points, true);
    }
  }
  World->SetPenColor(Active() || KreslitZadani ? (Settings ? Settings->BarvaRozhrani : 0xFF00FF) : ColorSleepZadavani);
  // The outline comes after the hatch so that the fill can't paint over it.
  World->PolygonPts(dfPen, points, true);
}

// An inactive layer reports no hit, so its regions can't be picked.
bool TLayer_Prirazeni2D::ItemContainsPt(TWorld*, std::int32_t Item, TXYPt Pt) {
  return Active() && InsideOrOn(Region(Item), Pt);
}

// The bounding box starts from the first point, not from zero, which would pull the origin into
// it. It then grows by 1 mm on each side to leave room for the outline: if 1 mm is 0.5 world
// units, an X range of 2 to 10 becomes 1.5 to 10.5.
TXYRect TLayer_Prirazeni2D::GetItemRect(TWorld* World, std::int32_t Item) {
  const std::vector<TXYPt> points = Region(Item);
  if (points.empty()) return TXYRect{0, 0, 0, 0};
  TXYRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const TXYPt& p : points) r = TXYRect{std::min(r.X1, p.X), std::min(r.Y1, p.Y), std::max(r.X2, p.X), std::max(r.Y2, p.Y)};
  const double m = World->MMToWorld(1);
  return TXYRect{r.X1 - m, r.Y1 - m, r.X2 + m, r.Y2 + m};
}

// With no button pressed the object is null, so the click clears the region's assignment. The
// result is true even when the click is ignored because the frame is hidden.
bool TLayer_Prirazeni2D::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Frame || !Frame->isVisible() || Item < 0 || Item >= GetItemCount()) return true;
  Frame->Assign(Item, Frame->PressedObject());
  return true;
}

// --- TSubForm_Prirazeni2D -------------------------------------------------------------------------

TSubForm_Prirazeni2D::TSubForm_Prirazeni2D(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Prirazeni2D"));
  setWindowTitle(QStringLiteral("Přiřazení"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  TB_Prirazeni = new QWidget(this);
  TB_Prirazeni->setObjectName(QStringLiteral("TB_Prirazeni"));
  toolbar_ = new QHBoxLayout(TB_Prirazeni);
  toolbar_->setContentsMargins(0, 0, 0, 0);
  // This stretch must stay the last layout item: RefreshFrame inserts the buttons just before it,
  // which keeps them to the left.
  toolbar_->addStretch();
  layout->addWidget(TB_Prirazeni);
  CB_KreslitVzorekZemin = new QCheckBox(QStringLiteral("Kreslit vzorek zemin"), this);
  layout->addWidget(CB_KreslitVzorekZemin);
  connect(CB_KreslitVzorekZemin, &QCheckBox::toggled, this, [this](bool On) {
    TNastaveniRozhrani_2D* settings = HatchSettings();
    // Setting the box from code emits toggled as well. Updating keeps such a change from being
    // stored and from marking the document modified.
    if (Updating || !settings) return;
    settings->KreslitVzorekPriPrirazeni = On;
    if (Layer)
      if (TCustomGDESchema* schema = Layer->GetSchema()) schema->InvalidateAll();
    if (Document) Document->SetModified(true);
  });

  CG_PrirazeniZemin = new TCellGrid(this);
  CG_PrirazeniZemin->setObjectName(QStringLiteral("CG_PrirazeniZemin"));
  DC_PrirazenaZemina = new TDropDownCell(this);
  CG_PrirazeniZemin->Appereance().SetHeaderRowCount(2);
  TColumn* column = CG_PrirazeniZemin->Columns().Add();
  column->SetEnabled(true);
  column->SetCell(DC_PrirazenaZemina);
  column->SetWidth(220);
  column->Header().Row0()->SetCaption(QStringLiteral("Přiřazená zemina"));
  CG_PrirazeniZemin->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_PrirazeniZemin->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_PrirazeniZemin->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_PrirazeniZemin->OnDataRead = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    if (!Document || Row < 0 || Row >= RowTotal()) return;
    const TQLZemina* object = RowObject(Row);
    // Item 0 is the unassigned entry, then come the soils, then the bodies. With 3 soils and 2
    // bodies, the second body is item 5. ItemObject does the reverse, so the two must change
    // together.
    int index = 0;
    if (object) {
      const TQLZeminaList& soils = Document->GetZeminy();
      const TQLZeminaList& bodies = Document->GetTuhaTelesa();
      // From here -1 means not found. An object that is in neither list raises an internal error
      // instead of being shown as unassigned.
      index = -1;
      for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
        if (soils.GetZemina(i) == object) index = i - soils.GetBaseIndex() + 1;
      for (std::int32_t j = bodies.GetBaseIndex(); index < 0 && j <= bodies.GetLastIndex(); ++j)
        if (bodies.GetZemina(j) == object) index = soils.GetCount() + j - bodies.GetBaseIndex() + 1;
      if (index < 0) RaiseInternalError(kUnit, 1);
    }
    static_cast<TDropDownCell*>(Cell)->SetItemIndex(index);
  };
  CG_PrirazeniZemin->OnDataWrite = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    if (!Document) return;
    Assign(Row, ItemObject(static_cast<TDropDownCell*>(Cell)->ItemIndex()));
  };
  // A soil picked from the list goes to its region at once, so that the drawing shows it hatched
  // with the soil while the cell is still being edited; leaving the cell writes the same again.
  CG_PrirazeniZemin->OnDataChanged = [this](TCustomCellGrid*, int Row, int, TCell* Cell) {
    if (!Document || picking_ || Row < 0 || Row >= RowTotal()) return;
    // The choice is read from the live editor, since the cell is still being edited.
    auto* editor = dynamic_cast<TCustomDropDown*>(static_cast<TDropDownCell*>(Cell)->Editor());
    if (!editor) return;
    TQLZemina* object = ItemObject(editor->ItemIndex());
    if (object == RowObject(Row)) return;
    // Assign refreshes the whole table; while the flag is set, a change reported during that
    // refresh returns at the top of this handler.
    const velt::ScopedFlag pickingGuard(picking_);
    Assign(Row, object);
  };
  CG_PrirazeniZemin->SetMode(cmTable);
  layout->addWidget(CG_PrirazeniZemin, 1);
}

void TSubForm_Prirazeni2D::SetDocument(TQLBase* Value) {
  // A document of another type gives null, and the frame then shows no rows and no buttons.
  Document = dynamic_cast<TQLBase2D*>(Value);
  RefreshFrame(true);
}

// Rebuild recreates the buttons and the drop-down items, which also moves the pressed state back
// to the first button. Without it, only the rows and the check box are brought up to date.
void TSubForm_Prirazeni2D::RefreshFrame(bool Rebuild) {
  if (Rebuild) {
    QStringList items{QStringLiteral("(nepřiřazeno)")};
    // Deleting a widget also takes it out of the layout. Buttons and LA_Zadne point to the same
    // widgets, so they are reset along with the list.
    for (QWidget* w : toolbarItems_) delete w;
    toolbarItems_.clear();
    Buttons.clear();
    LA_Zadne = nullptr;
    if (Document) {
      const TQLZeminaList& soils = Document->GetZeminy();
      const TQLZeminaList& bodies = Document->GetTuhaTelesa();
      auto add = [this](QWidget* W) {
        // The last position belongs to the stretch: with the stretch alone the count is 1 and the
        // first widget goes to index 0.
        toolbar_->insertWidget(toolbar_->count() - 1, W);
        toolbarItems_.push_back(W);
      };
      // Adds the button and the drop-down item of each object in one pass. Soils must be added
      // before bodies, as the item numbering depends on it.
      auto addButtons = [&](const TQLZeminaList& List) {
        for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
          TQLZemina* object = List.GetZemina(i);
          items << QStringLiteral(" ") + QString::fromStdString(object->Nazev);
          QAbstractButton* b = MakeSoilButton(object, ButtonSize(), TB_Prirazeni);
          // At most one button is down; pressing the down one releases it.
          connect(b, &QAbstractButton::clicked, this, [this, b](bool Down) {
            // setChecked doesn't emit clicked, so releasing the other buttons doesn't run this
            // handler again.
            if (Down)
              for (QAbstractButton* other : Buttons)
                if (other != b) other->setChecked(false);
          });
          add(b);
          Buttons.push_back(b);
        }
      };
      addButtons(soils);
      if (soils.GetCount() > 0 && bodies.GetCount() > 0) {
        auto* separator = new QFrame(TB_Prirazeni);
        separator->setFrameShape(QFrame::VLine);
        // The separator is deleted with the other toolbar items but isn't in Buttons, so
        // PressedObject never meets it.
        add(separator);
      }
      addButtons(bodies);
      if (Buttons.empty()) {
        LA_Zadne = new QLabel(QStringLiteral(" Nejsou zadány žádné zeminy ani tuhá tělesa"), TB_Prirazeni);
        QFont f = LA_Zadne->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 1);
        LA_Zadne->setFont(f);
        LA_Zadne->setStyleSheet(QStringLiteral("color: red;"));
        LA_Zadne->setFixedHeight(22);
        add(LA_Zadne);
      } else {
        Buttons.front()->setChecked(true);
      }
    }
    // The new items must be in place before the cells are refreshed below, because reading a cell
    // sets an index into them.
    DC_PrirazenaZemina->SetItems(items);
  }
  CG_PrirazeniZemin->Rows().SetCount(RowTotal());
  CG_PrirazeniZemin->Cells()->RefreshAll();
  const velt::ScopedFlag updatingGuard(Updating);
  if (const TNastaveniRozhrani_2D* settings = HatchSettings())
    CB_KreslitVzorekZemin->setChecked(settings->KreslitVzorekPriPrirazeni);
}

std::int32_t TSubForm_Prirazeni2D::RowTotal() const {
  const TQLFaze2D* stage = Stage(Document);
  return stage ? stage->GetRozhrani().GetCount() : 0;
}

// Row isn't checked here; callers compare it with RowTotal first.
TQLZemina* TSubForm_Prirazeni2D::RowObject(std::int32_t Row) const {
  const TQLFaze2D* stage = Stage(Document);
  return stage ? stage->GetRozhrani().GetItem(stage->GetRozhrani().GetBaseIndex() + Row)->Zemina : nullptr;
}

TNastaveniRozhrani_2D* TSubForm_Prirazeni2D::HatchSettings() const { return Layer ? Layer->Settings : nullptr; }

QSize TSubForm_Prirazeni2D::ButtonSize() const { return QSize(40, 24); }

// Turns a drop-down index back into its object. With 3 soils and 2 bodies, index 5 gives the body
// at base + 5 - 3 - 1, the second one. Index 0, a negative one or one past the end gives null,
// which Assign stores as unassigned.
TQLZemina* TSubForm_Prirazeni2D::ItemObject(int Index) const {
  if (!Document) return nullptr;
  const TQLZeminaList& soils = Document->GetZeminy();
  const TQLZeminaList& bodies = Document->GetTuhaTelesa();
  if (Index >= 1 && Index <= soils.GetCount()) return soils.GetZemina(soils.GetBaseIndex() + Index - 1);
  if (Index > soils.GetCount() && Index <= soils.GetCount() + bodies.GetCount())
    return bodies.GetZemina(bodies.GetBaseIndex() + Index - soils.GetCount() - 1);
  return nullptr;
}

TQLZemina* TSubForm_Prirazeni2D::PressedObject() const {
  for (QAbstractButton* b : Buttons)
    if (b->isChecked()) return SoilOfButton(b);
  return nullptr;
}

// A null Object clears the assignment, and a row out of range is ignored. The field is set first,
// so that the stage's notifications and both repaints already find the new value.
void TSubForm_Prirazeni2D::Assign(std::int32_t Row, TQLZemina* Object) {
  TQLFaze2D* stage = Stage(Document);
  if (!stage || Row < 0 || Row >= stage->GetRozhrani().GetCount()) return;
  stage->GetRozhrani().GetItem(stage->GetRozhrani().GetBaseIndex() + Row)->Zemina = Object;
  stage->PrirazeniChanged();
  stage->PrirazeniChangedAt(Row);
  if (Layer) Layer->RefreshItem(Row);
  CG_PrirazeniZemin->Cells()->RefreshAll();
}

void TSubForm_Prirazeni2D::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The lists may have changed while the frame was hidden, so each showing rebuilds the buttons
  // and the items.
  RefreshFrame(true);
}
