#include "BrenzoZ_Aktivace.h"

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_Base.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "Brenzo_SupportDraw.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "HXOPoly.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniRozhrani_2D.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "VGLWorld.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace velt::brenzo {

namespace {

constexpr TColor kSilverColour = 0xC0C0C0;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Aktivace::StaticClass());
  return true;
}();

TBrenzo_OblastiList* CurrentRegions(const TBrenzoBase* Document) {
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage ? stage->Oblasti.get() : nullptr;
}

// The activity cell: an activity not given reads as a warning in place of an item.
class TActivityCell : public TDropDownCell {
 public:
  using TDropDownCell::TDropDownCell;

 protected:
  void DrawValue(TCells* Cells, int Row, const QRect& Rect, int State, int Column) override {
    if (Data()->ItemIndex() < 0)
      Cells->DrawCellText(Rect, 0, QString::fromUtf8("Aktivace nezadána!"), taLeft);
    else
      TDropDownCell::DrawValue(Cells, Row, Rect, State, Column);
  }
};

}  // namespace

// --- Layer ---------------------------------------------------------------------------------------

TLayer_Aktivace::TLayer_Aktivace(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoRegions(Adapter), Settings(std::make_unique<TNastaveniAktivace>()) {
  (void)unitStarted;
}

std::int32_t TLayer_Aktivace::GetItemCount() {
  if (!Document) return 0;
  const TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
  if (!first) return 0;
  // Only regions the mesh still outlines can be drawn.
  return std::min(first->Oblasti->GetCount(), Document->GetSitData()->Regions->GetCount());
}

void TLayer_Aktivace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (Item < 0 || Item >= GetItemCount()) return;
  const fem::TQMKData& mesh = *Document->GetSitData();
  const TDisplayedRegion shown = DisplayedRegion(*Document, Item);
  if (shown.Outline->GetCount() < 3) return;
  const TBrenzo_OblastiList* regions = CurrentRegions(Document);
  const std::int32_t activity =
      regions && Item < regions->GetCount() ? regions->GetItem(Item)->Aktivni : TBrenzo_Oblast::kAktivni;
  const bool paper = World->Tag() == 1 || World->Tag() == 3;
  const bool own = Active() || DrawingSettingsModeActive();
  World->SetBrushStyle(bsSolid);
  // A region whose activity was never given counts as active.
  World->SetBrushColor(static_cast<TColor>(activity != TBrenzo_Oblast::kNeaktivni ? Settings->BarvaAktivni
                                                                                   : Settings->BarvaNeaktivni));
  World->SetPenStyle(psSolid);
  World->SetPenWidth(paper ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  const TColor pen = own ? (Profil ? static_cast<TColor>(Profil->BarvaRozhrani) : kSilverColour) : kSilverColour;
  const TColor label = own ? static_cast<TColor>(Settings->BarvaPopisu) : kSilverColour;
  World->SetPenColor(pen);
  const bool fill = own && IsDrawn(Settings->KreslitVypln);
  World->PolygonWithHolesXY(fill ? dfPen | dfBrush : dfPen, *shown.Outline, shown.HoleList, false);
  if (IsDrawn(Settings->KreslitPopis)) {
    std::vector<TXYPt> model;
    const THXPolygon& polygon = *mesh.Region(Item)->Polygon;
    for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) model.push_back(polygon.GetPoint(i));
    DrawRegionLabel(*World, model, label, nullptr, Item + 1, BarvaPozadi);
  }
  World->SetPenWidthWorld(0);
}

bool TLayer_Aktivace::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (!Panel || Item < 0 || Item >= GetItemCount()) return false;
  Panel->SetActivity(Item, Panel->ChosenActivity());
  return true;
}

// --- Panel ---------------------------------------------------------------------------------------

TSubForm_Aktivace::TSubForm_Aktivace(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Aktivace"));
  setWindowTitle(QStringLiteral("Aktivace"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* toolbar = new QWidget(this);
  toolbar->setObjectName(QStringLiteral("TP_Edit"));
  auto* row = new QHBoxLayout(toolbar);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Aktivace : "), toolbar);
  label->setObjectName(QStringLiteral("LA_Aktivace"));
  row->addWidget(label);
  auto button = [&](const char* Name, const char* Caption) {
    auto* b = new QToolButton(toolbar);
    b->setObjectName(QLatin1String(Name));
    b->setText(QString::fromUtf8(Caption));
    b->setCheckable(true);
    b->setFixedSize(100, 22);
    row->addWidget(b);
    return b;
  };
  TB_Aktivni = button("TB_Aktivni", "Aktivní");
  TB_Neaktivni = button("TB_Neaktivni", "Neaktivní");
  // Exactly one is down: a click puts the clicked one down and the other up.
  for (QToolButton* b : {TB_Aktivni, TB_Neaktivni})
    connect(b, &QToolButton::clicked, this, [this, b] {
      TB_Aktivni->setChecked(b == TB_Aktivni);
      TB_Neaktivni->setChecked(b == TB_Neaktivni);
    });
  row->addWidget(new QLabel(toolbar));
  row->addStretch();
  layout->addWidget(toolbar);

  CG_Aktivace = new TCellGrid(this);
  CG_Aktivace->setObjectName(QStringLiteral("CG_Aktivace"));
  CG_Aktivace->Appereance().SetHeaderRowCount(2);
  DD_Aktivace = new TActivityCell(this);
  DD_Aktivace->SetItems({QString::fromUtf8("Oblast NEAKTIVNÍ pro výpočet"), QString::fromUtf8("Oblast AKTIVNÍ pro výpočet")});
  TColumn* column = CG_Aktivace->Columns().Add();
  column->SetEnabled(true);
  column->SetCell(DD_Aktivace);
  column->SetWidth(220);
  column->Header().Row0()->SetCaption(QString::fromUtf8("Aktivace oblastí"));
  CG_Aktivace->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Aktivace->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Aktivace->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Aktivace->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0) RaiseInternalError(kAktivaceUnit, 1);
    const TBrenzo_OblastiList* regions = CurrentRegions(Document);
    if (!regions || Row < 0 || Row >= regions->GetCount()) return;
    const std::int32_t activity = regions->GetItem(Row)->Aktivni;
    static_cast<TDropDownCell*>(Cell)->SetItemIndex(activity == TBrenzo_Oblast::kNezadano ? -1 : activity);
  };
  CG_Aktivace->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0) RaiseInternalError(kAktivaceUnit, 2);
    const int index = static_cast<TDropDownCell*>(Cell)->ItemIndex();
    if (index == 0 || index == 1) SetActivity(Row, index);
  };
  CG_Aktivace->SetMode(cmTable);
  layout->addWidget(CG_Aktivace, 1);
}

void TSubForm_Aktivace::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TBrenzoBase*>(ADocument);
  FillGrid(true);
}

void TSubForm_Aktivace::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FillGrid(true);
}

void TSubForm_Aktivace::FillGrid(bool PressButton) {
  if (PressButton) {
    TB_Aktivni->setChecked(true);
    TB_Neaktivni->setChecked(false);
  }
  const TBrenzo_OblastiList* regions = CurrentRegions(Document);
  CG_Aktivace->Rows().SetCount(regions ? regions->GetCount() : 0);
  ReloadCells();
}

void TSubForm_Aktivace::ReloadCells() { CG_Aktivace->Cells()->RefreshAll(); }

std::int32_t TSubForm_Aktivace::ChosenActivity() const {
  return TB_Aktivni->isChecked() ? TBrenzo_Oblast::kAktivni : TBrenzo_Oblast::kNeaktivni;
}

void TSubForm_Aktivace::SetActivity(std::int32_t Row, std::int32_t Activity) {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  const TBrenzo_OblastiList* regions = CurrentRegions(Document);
  if (!stage || !regions || Row < 0 || Row >= regions->GetCount()) return;
  if (Layer) Layer->Invalidate();
  // A cancelled hand-over leaves every stage as it was.
  (void)stage->SetOblastAktivita(Row, Activity);
  if (Layer) Layer->Refresh();
  ReloadCells();
}

}  // namespace velt::brenzo
