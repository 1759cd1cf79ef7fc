/*
 * Draws the gravel-sand cushion in plan and section and lets the user edit it through the side
 * panel or the dimensions on the drawing. The cushion data lives in the document; layers and panel
 * read it there and write back to it. A panel edit copies all controls into the cushion, notifies
 * the document and redraws both layers. A dimension edit writes its value first, then passes
 * through the panel if one is registered, so both ways end in the same notification. While the
 * panel fills its own controls, a flag keeps their change signals from being stored as user input.
 */
#include "VudidZ_SterkPolstar.h"

#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "Vudid_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

using namespace velt;

namespace {

// Passed with every internal error raised here; the number beside it differs at each call, so it
// identifies the failing method.
constexpr char kUnit[] = "VudidZ_SterkPolstar";
// The cushion's fields, which its dimensions on the drawing are named after, and their least size.
constexpr char kOverhangCaption[] = "Přesah okraje vudid            d\\_šp\\- :";
constexpr char kThicknessCaption[] = "Tloušťka polštáře               h\\_šp\\- :";
constexpr double kMinCushion = TVudidSterkPolstar::kRozmerRange.Min;

// Runs during static initialisation and registers just the two concrete layers, not their shared
// base. The base constructor refers to the result.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Vudid_SterkPolstar_Pudorys::StaticClass());
  RegisterGDESchemaLayer(TLayer_Vudid_SterkPolstar_Rez::StaticClass());
  return true;
}();

// Types outside 1 to 7 are neither rectangular nor circular, and the drawing methods raise an
// internal error for them.
bool Rectangular(std::int32_t Typ) { return Typ >= 1 && Typ <= 5; }
bool Circular(std::int32_t Typ) { return Typ == 6 || Typ == 7; }

}  // namespace

// ---- Layers ------------------------------------------------------------------------------------


TLayer_Vudid_SterkPolstar::TLayer_Vudid_SterkPolstar(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_SterkPolstar>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)registered;
  // Adds mouse-move handling to the inherited attributes instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Vudid_SterkPolstar::~TLayer_Vudid_SterkPolstar() = default;

void TLayer_Vudid_SterkPolstar::SetDocument(TVudidBase* Value) {
  // Invalidated under the old document as well as the new one, since the two cushions may cover
  // different areas.
  Invalidate();
  Document = Value;
  Invalidate();
}

std::int32_t TLayer_Vudid_SterkPolstar::GetItemCount() {
  return Document && Document->GetSterkPolstar().Zadano ? 1 : 0;
}

std::int32_t TLayer_Vudid_SterkPolstar::GetDimensionCount(std::int32_t) { return Document ? 1 : 0; }

// The returned range belongs to the layer and is refilled on each call, so the caller must not
// delete it. Both limits are themselves allowed values.
TFloatRangeAttr* TLayer_Vudid_SterkPolstar::GetDimensionRange(std::int32_t, std::int32_t) {
  Range->SetMin(kMinCushion);
  Range->SetIncludeMin(true);
  Range->SetMax(kMaxFieldLength);
  Range->SetIncludeMax(true);
  return Range.get();
}

QString TLayer_Vudid_SterkPolstar_Pudorys::GetDimensionCaption(std::int32_t, std::int32_t) {
  return LabelCaption(QString::fromUtf8(kOverhangCaption), true);
}

QString TLayer_Vudid_SterkPolstar_Rez::GetDimensionCaption(std::int32_t, std::int32_t) {
  return LabelCaption(QString::fromUtf8(kThicknessCaption), true);
}

TColor TLayer_Vudid_SterkPolstar::Shown(TColor Colour) const {
  return Active() || KreslitZadani ? Colour : ColorSleepZadavani;
}

// The order matters. Set puts the value into the document, LoadControls copies it to the panel,
// and ApplyChanges then writes every control back and notifies the document. Without the reload,
// the panel's old number would overwrite the new one. With no panel registered, the document is
// notified directly.
void TLayer_Vudid_SterkPolstar::StoreDimension(const std::function<void()>& Set) {
  Set();
  if (Frame) {
    Frame->LoadControls();
    Frame->ApplyChanges();
  } else if (Document) {
    Document->CushionChanged();
  }
  if (GetSchema()) GetSchema()->Refresh();
}

void TLayer_Vudid_SterkPolstar_Pudorys::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!Document || !IsDrawn(Settings->KreslitPolstar)) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const TVudidSterkPolstar& c = Document->GetSterkPolstar();
  World->SetPenStyle(psSolid);
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  World->SetPenColor(Shown((Rez ? Rez->Settings : Settings)->BarvaPolstare));
  if (Rectangular(g.TypVudid)) {
    // The corners are not numbered around the outline: the ring runs 0, 1, 3, 2 and back to 0.
    // Joining them in numerical order would draw diagonals.
    const std::array<std::pair<int, int>, 4> sides{{{0, 1}, {1, 3}, {3, 2}, {0, 2}}};
    for (auto [a, b] : sides) World->LineXY(dfPen, c.Body[a], c.Body[b], false);
  } else if (Circular(g.TypVudid)) {
    // Circular footings are centred on the origin. A diameter of 2 with an overhang of 0.3 gives a
    // radius of 1.3.
    World->CircleXY(dfPen, TXYPt{0, 0}, g.Prumer_d / 2 + c.d_sp, false);
  } else {
    RaiseInternalError(kUnit, 6);
  }
}

void TLayer_Vudid_SterkPolstar_Pudorys::DrawItemDimension(std::int32_t, std::int32_t) {
  if (!Document || !IsDrawn(Settings->KreslitKoty)) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const TVudidSterkPolstar& c = Document->GetSterkPolstar();
  TXYPt from, to;
  if (Rectangular(g.TypVudid)) {
    // Point 4 is not one of the four corners joined in ItemDraw; it serves here as the start of
    // the overhang dimension.
    from = c.Body[4];
    to = c.Body[0];
  } else if (Circular(g.TypVudid)) {
    // The dimension stands at the cushion's left edge and spans just the overhang. With diameter 2
    // and overhang 0.3 it runs from (-1.3, 1) to (-1.3, 1.3), a length of 0.3.
    const double R = g.Prumer_d / 2 + c.d_sp;
    from = TXYPt{-R, g.Prumer_d / 2};
    to = TXYPt{-R, R};
  } else {
    RaiseInternalError(kUnit, 9);
  }
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Shown(Settings->BarvaKoty);
  Dimension()->Attr.DimDir = ddAligned;
  TDimensionGeometry geometry;
  Dimension()->DrawDimension(from, to, "", 2.0, 0, false, geometry);
}

double TLayer_Vudid_SterkPolstar_Pudorys::GetDimensionValue(std::int32_t, std::int32_t Index) {
  if (Index != 0) RaiseInternalError(kUnit, 1);
  return Document ? Document->GetSterkPolstar().d_sp : 0.0;
}

void TLayer_Vudid_SterkPolstar_Pudorys::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  if (Index != 0) RaiseInternalError(kUnit, 2);
  if (!Document) return;
  StoreDimension([&] { Document->GetSterkPolstar().d_sp = Value; });
}

void TLayer_Vudid_SterkPolstar_Rez::Extent(double& Left, double& Right) const {
  Left = Right = 0;
  if (!Document) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double s = Document->GetSterkPolstar().d_sp;
  if (Circular(g.TypVudid)) {
    Left = -g.Prumer_d / 2 - s;
    Right = g.Prumer_d / 2 + s;
  } else {
    Left = -(g.cx / 2 + g.ax) - s;
    Right = g.cx / 2 + g.bx + s;
  }
}

void TLayer_Vudid_SterkPolstar_Rez::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  // A nested condition rather than an early return, because the inherited drawing at the end has
  // to run even when the cushion is hidden.
  if (Document && IsDrawn(Settings->KreslitPolstar)) {
    const TVudidGeometrie& g = Document->GetGeometrie();
    const TVudidSterkPolstar& c = Document->GetSterkPolstar();
    if (!Rectangular(g.TypVudid) && !Circular(g.TypVudid)) RaiseInternalError(kUnit, 7);
    double left = 0, right = 0;
    Extent(left, right);
    // With hz 1.2 and h_sp 0.5 the rectangle reaches from 1.2 to 1.7. Its corners are listed in
    // order around the edge, as a polygon needs.
    const double top = g.hz, bottom = g.hz + c.h_sp;
    const std::array<TXYPt, 4> corners{TXYPt{left, bottom}, TXYPt{left, top}, TXYPt{right, top}, TXYPt{right, bottom}};
    const bool shown = Active() || KreslitZadani;
    const TColor pen = shown ? Settings->BarvaPolstare : ColorSleepZadavani;
    // The soil's own colour needs both a shown layer and an assigned soil; the soil is tested
    // before it is dereferenced.
    const TColor pattern = shown && c.Zemina ? c.Zemina->Barva : ColorSleepZadavani;
    World->SetPenStyle(psSolid);
    World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
    World->SetPenColor(pen);
    // Three cases: outline alone when the fill is off, the soil's pattern when a soil is assigned,
    // and a plain solid fill when none is.
    if (!IsDrawn(Settings->KreslitVypln)) {
      World->PolygonPts(dfPen, corners, false);
    } else if (c.Zemina) {
      TGraphicGallery* gallery = GetGraphicGallery();
      // The loaded object is owned here and freed once the pattern is drawn.
      std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, c.Zemina->Vzorek) : nullptr;
      if (auto* fill = dynamic_cast<TFill*>(object.get())) {
        World->SetBrushStyle(bsClear);
        World->SetTextColor(pattern);
        World->FillPolygonPts(0, *fill, corners, false);
        // Drawn after the pattern so that the outline stays on top of it.
        World->PolygonPts(dfPen, corners, false);
      }
    } else {
      // Replaces the cushion pen set above with grey.
      World->SetPenColor(0x808080);
      World->SetBrushStyle(bsSolid);
      World->SetBrushColor(ColorSleepZadavani);
      World->PolygonPts(dfPen | dfBrush, corners, false);
    }
  }
  // Called last here, so the inherited drawing lies over the fill; the plan layer calls it first.
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

void TLayer_Vudid_SterkPolstar_Rez::DrawItemDimension(std::int32_t, std::int32_t) {
  if (!Document || !IsDrawn(Settings->KreslitKoty)) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  if (!Rectangular(g.TypVudid) && !Circular(g.TypVudid)) RaiseInternalError(kUnit, 8);
  double left = 0, right = 0;
  Extent(left, right);
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Shown(Settings->BarvaKoty);
  TDimensionGeometry geometry;
  Dimension()->DrawVertical(TXYPt{left, g.hz}, TXYPt{left, g.hz + Document->GetSterkPolstar().h_sp}, "", 2.0, 0,
                            false, geometry);
}

double TLayer_Vudid_SterkPolstar_Rez::GetDimensionValue(std::int32_t, std::int32_t Index) {
  if (Index != 0) RaiseInternalError(kUnit, 4);
  return Document ? Document->GetSterkPolstar().h_sp : 0.0;
}

void TLayer_Vudid_SterkPolstar_Rez::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  if (Index != 0) RaiseInternalError(kUnit, 5);
  if (!Document) return;
  StoreDimension([&] { Document->GetSterkPolstar().h_sp = Value; });
}

// ---- Side panel --------------------------------------------------------------------------------

TSubForm_Vudid_SterkPolstar::TSubForm_Vudid_SterkPolstar(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(QString::fromUtf8("Štěrkopískový polštář"));
  setMinimumSize(370, 135);
  auto* outer = new QVBoxLayout(this);
  CB_ZadatSterkPolstar = new QCheckBox(QString::fromUtf8("&Zadat štěrkopískový polštář"), this);
  outer->addWidget(CB_ZadatSterkPolstar);
  GB_SterkPolstar = new QGroupBox(this);
  auto* grid = new QGridLayout(GB_SterkPolstar);
  // Builds one row: label, number field and unit. Edit and Unit are references to the member
  // pointers, so the call also sets those members.
  auto edit = [&](int Row, const char* Caption, TFloatEdit*& Edit, QLabel*& Unit) {
    auto* label = new TIndexLabel(GB_SterkPolstar);
    label->SetCaption(QString::fromUtf8(Caption));
    grid->addWidget(label, Row, 0);
    Edit = new TFloatEdit(GB_SterkPolstar);
    Edit->AttrFormat()->SetDecPlaces(2);
    Unit = new QLabel(QStringLiteral("[m]"), GB_SterkPolstar);
    QuantityEntry(Edit, ql_unit::kMainLength,
                  {.UnitLabel = Unit, .Range = FieldRange(TVudidSterkPolstar::kRozmerRange), .AllowEmpty = true});
    grid->addWidget(Edit, Row, 1);
    grid->addWidget(Unit, Row, 2);
    // Captures only the panel, because the callback outlives this constructor's local variables.
    Edit->OnChangedValue = [this](TCustomTextEdit*) { Changed(); };
  };
  edit(0, kOverhangCaption, FE_d_sp, IL_U_d_sp);
  edit(1, kThicknessCaption, FE_h_sp, IL_U_h_sp);
  auto* material = new QGroupBox(QString::fromUtf8("Materiál polštáře"), GB_SterkPolstar);
  auto* box = new QVBoxLayout(material);
  CX_SeznamZemin = new QComboBox(material);
  box->addWidget(CX_SeznamZemin);
  grid->addWidget(material, 0, 3, 2, 1);
  outer->addWidget(GB_SterkPolstar);
  outer->addStretch();
  // The clicked signal comes from the user and not from setChecked, so loading the check box does
  // not trigger it.
  connect(CB_ZadatSterkPolstar, &QCheckBox::clicked, this, [this] {
    if (Updating || !Document) return;
    Document->GetSterkPolstar().Zadano = CB_ZadatSterkPolstar->isChecked();
    ApplyChanges();
    RefreshLayers();
  });
  // Unlike clicked, this signal also fires when code changes the list, which is why Changed tests
  // Updating.
  connect(CX_SeznamZemin, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  UpdateEnabled();
}

void TSubForm_Vudid_SterkPolstar::Refresh() { SetDocument(Document); }

void TSubForm_Vudid_SterkPolstar::SetDocument(TQLBase* Value) {
  // Null or a document of another class leaves the panel without one: the soil list then holds
  // just its first entry and the other controls keep their contents.
  Document = dynamic_cast<TVudidBase*>(Value);
  // The list must be filled before LoadControls, which selects an entry in it.
  FillSoils();
  LoadControls();
  UpdateEnabled();
}

void TSubForm_Vudid_SterkPolstar::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Refilled at each showing, so soils added, removed or renamed while the panel was hidden
  // appear.
  FillSoils();
  LoadControls();
}

void TSubForm_Vudid_SterkPolstar::FillSoils() {
  // Clearing and filling the list changes its current index. Without the flag, Changed would store
  // that passing selection as the cushion's soil.
  const velt::ScopedFlag updatingGuard(Updating);
  CX_SeznamZemin->clear();
  CX_SeznamZemin->addItem(QString::fromUtf8("(nepřiřazeno)"));
  if (Document) {
    const TQLZeminaList& soils = Document->GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      CX_SeznamZemin->addItem(QString::fromStdString(soils.GetZemina(i)->Nazev));
  }
}

void TSubForm_Vudid_SterkPolstar::LoadControls() {
  if (!Document) return;
  const TVudidSterkPolstar& c = Document->GetSterkPolstar();
  // Keeps a half-loaded panel from being stored: a change signal after the first field would write
  // the remaining old controls over the document.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_ZadatSterkPolstar->setChecked(c.Zadano);
  FE_d_sp->SetValue(c.d_sp);
  FE_h_sp->SetValue(c.h_sp);
  const TQLZeminaList& soils = Document->GetZeminy();
  const std::int32_t index = c.Zemina ? soils.IndexOf(c.Zemina) : -1;
  // Entry 0 means no soil, so soils are shifted by one. With base index 1, soil 3 selects entry 3;
  // with base index 0 it selects entry 4. An index below the base selects entry 0.
  CX_SeznamZemin->setCurrentIndex(index < soils.GetBaseIndex() ? 0 : index - soils.GetBaseIndex() + 1);
}

void TSubForm_Vudid_SterkPolstar::StoreControls() {
  if (!Document) return;
  TVudidSterkPolstar& c = Document->GetSterkPolstar();
  c.Zadano = CB_ZadatSterkPolstar->isChecked();
  c.d_sp = FE_d_sp->Value();
  c.h_sp = FE_h_sp->Value();
  const TQLZeminaList& soils = Document->GetZeminy();
  const std::int32_t item = CX_SeznamZemin->currentIndex();
  // The inverse of the mapping in LoadControls: with base index 0, entry 4 gives soil 3. Entry 0,
  // or no selection at all, clears the soil.
  c.Zemina = item <= 0 ? nullptr : soils.GetZemina(soils.GetBaseIndex() + item - 1);
}

void TSubForm_Vudid_SterkPolstar::UpdateEnabled() { GB_SterkPolstar->setEnabled(CB_ZadatSterkPolstar->isChecked()); }

// The controls are stored before the document is notified, so it works with the new values.
// Redrawing is left to the caller.
void TSubForm_Vudid_SterkPolstar::ApplyChanges() {
  StoreControls();
  if (Document) Document->CushionChanged();
  UpdateEnabled();
}

// Shared by both number fields and the soil list. It does nothing while the panel is loading or
// has no document.
void TSubForm_Vudid_SterkPolstar::Changed() {
  if (Updating || !Document) return;
  ApplyChanges();
  RefreshLayers();
}

// Either layer may be unset or not placed in a schema, and is then skipped.
void TSubForm_Vudid_SterkPolstar::RefreshLayers() {
  for (TLayer_Vudid_SterkPolstar* layer : {LayerPudorys, LayerRez})
    if (layer && layer->GetSchema()) layer->GetSchema()->Refresh();
}
