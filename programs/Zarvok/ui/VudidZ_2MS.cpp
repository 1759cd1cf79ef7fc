/*
 * Keeps a stage's numbered 2.MS check records in tabs, recomputes the one shown and presents it as
 * a section with stress diagrams and as a brief report. The current tab is only a position in the
 * stage's list, and both layers ask the frame for the record at that position. A changed control
 * is stored in the record, the record is recomputed and the document is told; adding or deleting
 * rebuilds the tabs before a record is shown. While the frame fills its own controls, the Updating
 * flag keeps their signals from being taken as user input.
 */
#include "VudidZ_2MS.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "Vudid_Base.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

using namespace velt;

namespace {

// Names this unit in internal errors; the number passed with it tells the places apart, 3 for a
// bad footing type and 6 for no option chosen.
constexpr char kUnit[] = "VudidZ_2MS";
constexpr char kFillPattern[] = "ZEMINA_45_PLNA";
constexpr TLayerAttributes kLayerBit9 = 0x200;

// The value itself carries nothing: its initialiser runs once at static initialisation, and the
// registration of both layer classes is its side effect.
const bool registered = [] {
  RegisterGDESchemaLayers({TLayer_Vudid_2MS::StaticClass(), TLayer_Vudid_2MS_Vystup::StaticClass()});
  return true;
}();

// The captions hold Czech letters as UTF-8, so they are converted explicitly.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A diagram row as drawing points: value v at x = v Scale, depth downwards.
std::vector<TXYPt> DiagramPoints(const TQLRadaBodu& Row, double Scale) {
  // Rows count from 1 and hold depth in X and value in Y, so the coordinates swap here: depth 1.5
  // with value 100 at scale 0.02 becomes the point (2, 1.5).
  std::vector<TXYPt> out;
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    out.push_back(TXYPt{p.Y * Scale, p.X});
  }
  return out;
}

void Polyline(TWorld& World, const std::vector<TXYPt>& Points) {
  // Starting at the second point means an empty or one-point row draws nothing.
  for (std::size_t i = 1; i < Points.size(); ++i) World.LineXY(dfPen, Points[i - 1], Points[i], true);
}

double LargestValue(const TQLRadaBodu& Row) {
  // Starting from 0 makes an empty row, or one with only negative values, give 0; a caller that
  // divides by the result must rule that out first.
  double v = 0;
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) v = std::max(v, Row.GetPoint(i).Y);
  return v;
}

}  // namespace

// --- TLayer_Vudid_2MS -------------------------------------------------------------------------------

TLayer_Vudid_2MS::TLayer_Vudid_2MS(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_2MS>()) {
  (void)registered;
}

TLayer_Vudid_2MS::~TLayer_Vudid_2MS() = default;

std::int32_t TLayer_Vudid_2MS::GetItemCount() { return Frame && Frame->CurrentRecord() ? 1 : 0; }

// Also the guard for the drawing scale, which divides by the largest Sigma,z: above 0.1 the
// divisor can't be zero. Only Sigma,z is tested, so the other two rows may still be absent when
// this is true.
bool TLayer_Vudid_2MS::HasDiagrams(const TVudid_2MS& R) {
  return R.DiagramSigmaZ && R.DiagramSigmaZ->GetCount() > 0 && LargestValue(*R.DiagramSigmaZ) > 0.1;
}

TXYRect TLayer_Vudid_2MS::GetItemRect(TWorld*, std::int32_t) {
  const TVudid_2MS* r = Frame ? Frame->CurrentRecord() : nullptr;
  if (!Document || !r) return TXYRect{0, 0, 0, 0};
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double x = g.IsCircular() ? g.Prumer_d : g.x;
  // The same rise of the column as in ItemDraw, so a change there must be made here too. With t =
  // 0.5, tv = 0, x = 2 and hz = 1 the top is 0.5 + max(2, 1.2) = 2.5, and the rectangle starts at
  // -3.
  const double top = g.t + g.tv + std::max(x, 1.2 * g.hz);
  const double side = g.cx / 2 + g.bx + x;
  // Y grows downwards from the footing's base at 0. A zone depth below 1, such as 0 before any
  // result, still leaves 1.5 under the base.
  return TXYRect{-side - 1, -top - 0.5, side + 1, std::max(r->HloubkaZony, 1.0) + 0.5};
}

void TLayer_Vudid_2MS::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TVudid_2MS* r = Frame ? Frame->CurrentRecord() : nullptr;
  if (!World || !Document || !r) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  // Types outside 1 to 7 are an internal error, raised before anything is drawn.
  if (g.TypVudid < 1 || g.TypVudid > 7) RaiseInternalError(kUnit, 3);
  const TNastaveniVudid_2MS& s = *Settings;
  const bool circular = g.IsCircular();
  const bool printing = World->Tag() != 0;
  // A nonzero tag of the world means output to paper, where the line gets a real width of 0.1 mm;
  // otherwise the width is 0.
  const TUnitsValue thin = printing ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  const double x = circular ? g.Prumer_d : g.x;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(thin);
  // 1. The structure: slab, upper step and the column's sides, depth below the base.
  World->SetPenColor(s.BarvaKonstrukce);
  // x = 0 is the column's axis, not the middle of the slab, so an eccentric footing is drawn off
  // centre: cx = 0.4, ax = 0.6 and x = 2 give a left edge at -0.8 and a right edge at 1.2.
  const double left = circular ? -g.Prumer_d / 2 : -g.cx / 2 - g.ax;
  const double right = circular ? g.Prumer_d / 2 : left + g.x;
  World->RectangleXY(dfPen, TXYRect{left, -g.t, right, 0}, true);
  double top = -g.t;
  if (g.IsStepped()) {
    const double l = circular ? -g.Prumer_dv / 2 : -g.cx / 2 - g.avx;
    const double rr = circular ? g.Prumer_dv / 2 : g.cx / 2 + g.bvx;
    World->RectangleXY(dfPen, TXYRect{l, -g.t - g.tv, rr, -g.t}, false);
    top = -g.t - g.tv;
  }
  const double column = circular ? g.PrumerSloupu / 2 : g.cx / 2;
  // At least 1.2 hz above the footing's top, so the column's sides end above the line of the
  // existing terrain even for a narrow footing.
  const double rise = std::max(x, 1.2 * g.hz);
  for (double side : {-column, column}) World->LineXY(dfPen, TXYPt{side, top}, TXYPt{side, top - rise}, true);
  // 2. The terrain lines with their labels.
  const double from = circular ? -g.Prumer_d / 2 - x : -g.cx / 2 - g.ax - x;
  const double to = circular ? g.Prumer_d / 2 + x : g.cx / 2 + g.bx + x;
  // The finished terrain's label stands along its line beyond the room of the existing terrain's
  // label and two spaces, clear of it where both lines lie at one depth.
  auto terrain = [&](const TDrawFlags& Flag, TColor Colour, double Depth, const char* Label, const char* After) {
    if (!Flag.Always) return;
    World->SetPenColor(Colour);
    World->SetPenWidth(TUnitsValue{0.8, unMM});
    World->LineXY(dfPen, TXYPt{from, -Depth}, TXYPt{to, -Depth}, true);
    World->SetPenWidth(thin);
    if (s.KreslitPopisPTUT.Always) {
      SetNoteFont(*World, s.BarvaPopisPTUT);
      // Standing on the line by its cell's foot, as in the section: written from its baseline the
      // label's foot would lie in the thick line.
      World->SetTextAngle(0);
      World->SetTextAlign(TTextAlign{0, 4});
      // The room is measured in the font just set. It depends only on After, so the UT label keeps
      // its indent even when the PT line is switched off.
      const double indent = *After ? World->TextWidth(std::string(After) + "  ") : 0.0;
      // Under the line, clear of its 0.8 mm stroke, whatever the layers drawn before left.
      World->SetTextAngle(0);
      World->SetTextAlign(TextAlign(0, 0));
      // 0.4 mm is half of the 0.8 mm stroke, which lies evenly about the line; the clearance is
      // added to it. Both are paper sizes and have to be converted to the world's units.
      const double drop = World->MMToWorld(0.4 + kTextClearanceMM);
      World->TextOutXY(TXYPt{from + indent, -Depth + drop}, Label, true);
    }
  };
  terrain(s.KreslitPT, s.BarvaPT, g.hz, "PT", "");
  terrain(s.KreslitUT, s.BarvaUT, g.d, "UT", "PT");
  // 3. The axis down to the deformation zone.
  World->SetPenColor(s.BarvaKoty);
  World->SetPenStyle(psDot);
  World->LineXY(dfPen, TXYPt{0, r->HloubkaZony}, TXYPt{0, -g.hz}, true);
  World->SetPenStyle(psSolid);
  // 4. The diagrams.
  if (HasDiagrams(*r)) {
    // One scale for all three rows keeps them comparable by eye. The largest Sigma,z is drawn as
    // wide as the footing, but at least 2: with x = 3 and a largest value of 150 the scale is
    // 0.02, and a value of 75 lies at 1.5.
    const double scale = std::max(2.0, g.x) / LargestValue(*r->DiagramSigmaZ);
    const std::vector<TXYPt> sz = DiagramPoints(*r->DiagramSigmaZ, scale);
    const std::array<std::tuple<const TDrawFlags*, TColor, const TQLRadaBodu*>, 3> rows{
        {{&s.KreslitSigmaZ, s.BarvaSigmaZ, r->DiagramSigmaZ.get()},
         {&s.KreslitSigmaOr, s.BarvaSigmaOr, r->DiagramSigmaOr.get()},
         {&s.KreslitMSigmaOr, s.BarvaMSigmaOr, r->DiagramMSigmaOr.get()}}};
    for (const auto& [flag, colour, row] : rows) {
      if (!flag->Always || !row) continue;
      World->SetPenColor(colour);
      Polyline(*World, DiagramPoints(*row, scale));
    }
    if (s.KreslitSigmaZ.Always && sz.size() > 2) {
      std::vector<TXYPt> polygon = sz;
      // Brings the outline back to the axis at the last depth; without this point the area would
      // be closed by a slanting edge from the last value to the first point.
      polygon.push_back(TXYPt{0, sz.back().Y});
      TGraphicGallery* gallery = GetGraphicGallery();
      // Without a gallery, or when the loaded object is no fill, the hatching is left out and the
      // diagram keeps its outline.
      std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kFillPattern) : nullptr;
      if (auto* fill = dynamic_cast<TFill*>(object.get())) {
        World->SetBrushStyle(bsClear);
        World->SetTextColor(s.BarvaSigmaZ);
        World->FillPolygonPts(0, *fill, polygon, false);
      }
    }
  }
  // 5. The dimensions.
  if (s.KreslitKoty.Always) {
    TGDEDimension* d = Dimension();
    d->Attr.Color = d->Attr.Font.Color = s.BarvaKoty;
    TDimensionGeometry geometry;
    const double xl = circular ? -g.Prumer_d / 2 : -g.x;
    const double xr = circular ? g.Prumer_d / 2 : g.cx / 2 + g.bx;
    // The depths at the right start from one base: of equal depths (t and d, d and hz) the later
    // goes out row by row until its text clears the texts drawn before it.
    std::vector<TXYRect> placed;
    auto vertical = [&](TXYPt A, TXYPt B, double Row) {
      DrawClearOf(World, placed, [&] { d->DrawVertical(A, B, "", Row, 0, false, geometry); });
    };
    vertical(TXYPt{xl, 0}, TXYPt{xl, r->HloubkaZony}, 1.0);
    vertical(TXYPt{xr, 0}, TXYPt{xr, -g.t}, 1.0);
    vertical(TXYPt{xr, 0}, TXYPt{xr, -g.d}, 2.5);
    vertical(TXYPt{xr, 0}, TXYPt{xr, -g.hz}, 4.0);
  }
  // 6. The legend, upwards from the deformation zone.
  SetNoteFont(*World, s.BarvaMSigmaOr);
  // The font must be set before this measurement, as the line spacing comes from it. The absolute
  // value leaves the direction to the sign chosen next.
  const double line = std::abs(World->TextHeight("0"));
  const double sense = World->GetAxisModeA() == 1 ? 1.0 : -1.0;
  const std::array<std::pair<const char*, TColor>, 3> legend{
      {{"mSigma,or", s.BarvaMSigmaOr}, {"Sigma,or", s.BarvaSigmaOr}, {"Sigma,z", s.BarvaSigmaZ}}};
  // The list is in drawing order from the bottom, so Sigma,z ends on top. In axis mode 1, a zone
  // depth of 4 and a line height of 0.3 put the texts at 4, 3.7 and 3.4. The legend is drawn even
  // when there are no diagrams.
  double at = r->HloubkaZony;
  for (const auto& [text, colour] : legend) {
    SetNoteFont(*World, colour);
    World->TextOutXY(TXYPt{g.x / 2, at}, text, false);
    at -= sense * line;
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TLayer_Vudid_2MS_Vystup ------------------------------------------------------------------------

TLayer_Vudid_2MS_Vystup::TLayer_Vudid_2MS_Vystup(TPolyCollectionAdapter* Adapter) : TLayer_VudidVystup(Adapter) {
  // Only this one bit is cleared; the other attributes stay as the base class set them.
  SetAttributes(static_cast<TLayerAttributes>(Attributes() & ~kLayerBit9));
  Unit = kUnit;
  ErrorCode = 2;
}

bool TLayer_Vudid_2MS_Vystup::HasRecord() const { return Frame && Frame->CurrentRecord(); }

// --- TSubForm_Vudid_2MS -----------------------------------------------------------------------------

TSubForm_Vudid_2MS::TSubForm_Vudid_2MS(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vudid_2MS"));
  setWindowTitle(Q("Posouzení"));
  setMinimumSize(500, 100);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(CreateVudidRecordBar(this, Bar));
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  layout->addWidget(CX_ZatezStavy);
  GB_GeostatNapeti = new QGroupBox(Q("Geostatické napětí v základové spáře"), this);
  auto* group = new QVBoxLayout(GB_GeostatNapeti);
  RB_GeostatNapOdPuvTer = new QRadioButton(Q("&Uvažováno od původního terénu"), GB_GeostatNapeti);
  RB_GeostatNapOdUprTer = new QRadioButton(Q("U&važováno od upraveného terénu"), GB_GeostatNapeti);
  RB_GeostatNapNeuvazovano = new QRadioButton(Q("&Neuvažováno"), GB_GeostatNapeti);
  for (QRadioButton* b : {RB_GeostatNapOdPuvTer, RB_GeostatNapOdUprTer, RB_GeostatNapNeuvazovano}) {
    group->addWidget(b);
    // The clicked signal comes from the user's action and not from setChecked, so filling the
    // options doesn't store them. The load list below signals on every change of index and depends
    // on the Updating flag instead.
    connect(b, &QRadioButton::clicked, this, [this] { ControlChanged(); });
  }
  // One option has to be chosen from the start: the buttons exclude each other, so one then stays
  // checked, and StoreRecord treats none as an internal error.
  RB_GeostatNapOdPuvTer->setChecked(true);
  layout->addWidget(GB_GeostatNapeti);
  layout->addStretch();
  connect(CX_ZatezStavy, &QComboBox::currentIndexChanged, this, [this] { ControlChanged(); });
  connect(Bar.Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(Bar.Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(Bar.Details, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  connect(Bar.Tabs, &QTabBar::currentChanged, this, [this](int Index) {
    // An index of -1 reports that no tab is left. Tabs count from 0 and record numbers from 1,
    // hence the + 1 below.
    if (Updating || Index < 0) return;
    Invalidate();
    ShowRecord(Index + 1);
  });
}

TVudidFaze* TSubForm_Vudid_2MS::Stage() const { return Document ? Document->GetAktVudidFaze() : nullptr; }

// Nil without a document, a stage or a current tab. The cast relies on the 2MS list holding
// nothing but TVudid_2MS records.
TVudid_2MS* TSubForm_Vudid_2MS::CurrentRecord() const {
  TVudidFaze* stage = Stage();
  return static_cast<TVudid_2MS*>(TabRecord(Bar.Tabs, stage ? &stage->Get2MS() : nullptr));
}

void TSubForm_Vudid_2MS::SetDocument(TQLBase* Value) {
  // The tabs hold positions only, so they are emptied before the document changes; left in place,
  // they would point into another document's list.
  ClearVudidTabs(Bar.Tabs);
  Document = dynamic_cast<TVudidBase*>(Value);
}

void TSubForm_Vudid_2MS::Refresh() {
  // Passing the same document back empties the tabs. A hidden frame stays so until it is next
  // shown, when showEvent fills it; a visible one is filled at once.
  SetDocument(Document);
  if (isVisible()) showEvent(nullptr);
}

void TSubForm_Vudid_2MS::Invalidate() {
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
}

void TSubForm_Vudid_2MS::FillTabs() {
  TVudidFaze* stage = Stage();
  FillVudidTabs(Bar, stage ? stage->Get2MS().GetCount() : 0);
}

// Number is clamped to the tabs, not to the list, so FillTabs must run first whenever the list has
// changed. With 3 tabs, 5 shows the third record and 0 the first.
void TSubForm_Vudid_2MS::ShowRecord(std::int32_t Number) {
  // Selecting the tab and the load sends signals. Unguarded, the tab would call this method again,
  // and the load would store controls that are still being filled into the record.
  const velt::ScopedFlag updatingGuard(Updating);
  if (Bar.Tabs->count() > 0) {
    Bar.Tabs->setCurrentIndex(std::clamp(Number, 1, Bar.Tabs->count()) - 1);
    const TVudid_2MS& r = *CurrentRecord();
    EnableControls({CX_ZatezStavy, GB_GeostatNapeti});
    const std::array<QRadioButton*, 3> options{RB_GeostatNapOdPuvTer, RB_GeostatNapOdUprTer, RB_GeostatNapNeuvazovano};
    // A value outside 0 to 2 is not used as an index; the buttons then stay as they were.
    if (r.Geostatika >= 0 && r.Geostatika <= 2) options[static_cast<std::size_t>(r.Geostatika)]->setChecked(true);
    CX_ZatezStavy->setCurrentIndex(ItemOfLoad(CX_ZatezStavy, r.Zatizeni));
  } else {
    Bar.Tabs->setCurrentIndex(-1);
    DisableControls({CX_ZatezStavy, GB_GeostatNapeti});
  }
  // Runs without a record too, since that is what empties the brief report and refreshes both
  // layers after the last record is gone.
  Recompute();
}

void TSubForm_Vudid_2MS::StoreRecord() {
  TVudid_2MS* r = CurrentRecord();
  if (!r) return;
  if (RB_GeostatNapOdPuvTer->isChecked())
    r->Geostatika = TVudid_2MS::kStavajiciTeren;
  else if (RB_GeostatNapOdUprTer->isChecked())
    r->Geostatika = TVudid_2MS::kUpravenyTeren;
  else if (RB_GeostatNapNeuvazovano->isChecked())
    r->Geostatika = TVudid_2MS::kNeuvazovat;
  else
    RaiseInternalError(kUnit, 6);
  r->Zatizeni = LoadOfItem(CX_ZatezStavy);
}

void TSubForm_Vudid_2MS::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Invalidate();
  // Cleared before the calculation writes its brief report, so results of the previous run or
  // record don't remain above the new ones.
  if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
  if (CurrentRecord()) {
    com::ComPtr<report::IVeltVystup> brief;
    if (VystupLayer && VystupLayer->Lines) brief = VystupLayer->Lines.As<report::IVeltVystup>();
    // The calculation takes an index of the list, not of the tab: with a base index of 1 the
    // second tab, index 1, gives 2. Without a report layer brief is null and the record is
    // computed all the same.
    Stage()->Vypocet2MS(Stage()->Get2MS().GetBaseIndex() + Bar.Tabs->currentIndex(), brief.Get(), nullptr);
  }
  if (Layer) Layer->Refresh();
  if (VystupLayer) VystupLayer->Refresh();
  QApplication::restoreOverrideCursor();
}

void TSubForm_Vudid_2MS::BB_Posouzeni_AddClick() {
  TVudidFaze* stage = Stage();
  if (!stage) return;
  Invalidate();
  TVudid_2MSList& list = stage->Get2MS();
  // A new check starts as a copy of the one shown, so the user changes only what differs; the
  // first one starts with default values.
  if (TVudid_2MS* current = CurrentRecord())
    list.Add(current->Clone(0));
  else
    list.Add(new TVudid_2MS(&list));
  FillTabs();
  ShowRecord(list.GetCount());
  Document->Vypocet2MSChanged();
}

void TSubForm_Vudid_2MS::BB_Posouzeni_DelClick() {
  TVudidFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  Invalidate();
  // Read before the list and the tabs change, because FillTabs rebuilds the tabs and the position
  // would be lost.
  const std::int32_t number = Bar.Tabs->currentIndex() + 1;
  TVudid_2MSList& list = stage->Get2MS();
  list.AtClear(list.GetBaseIndex() + number - 1);
  FillTabs();
  // The tab number stays where it can: number 2 of 3 shows record 2 again, the last, 3 of 3, shows
  // record 2. With the list empty the number is 0 and ShowRecord disables the controls.
  ShowRecord(std::min(number, list.GetCount()));
  Document->Vypocet2MSChanged();
}

void TSubForm_Vudid_2MS::BB_PodrobneClick() {
  TVudidFaze* stage = Stage();
  if (!stage || !CurrentRecord()) return;
  // The same calculation as in Recompute, but written to the preview's output instead of the brief
  // report. No control is stored, so the document isn't told of a change.
  const std::int32_t index = stage->Get2MS().GetBaseIndex() + Bar.Tabs->currentIndex();
  ShowVudidPreview([&](report::IVeltVystup* Output) { stage->Vypocet2MS(index, Output, nullptr); }, "Posouzení 2.MS",
                   OnShowPreview);
}

void TSubForm_Vudid_2MS::ControlChanged() {
  // Stops the signals sent while the frame fills its controls, and changes made when no record
  // could take them.
  if (Updating || !CurrentRecord()) return;
  StoreRecord();
  Recompute();
  Document->Vypocet2MSChanged();
}

void TSubForm_Vudid_2MS::showEvent(QShowEvent* Event) {
  // Refresh calls this with a null event just to fill the frame again, so the base class gets real
  // events only.
  if (Event) QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(Updating);
  ClearVudidTabs(Bar.Tabs);
  TVudidFaze* stage = Stage();
  FillLoadList(CX_ZatezStavy, stage, 2);
  // A list of at most one item counts as no load given: the frame is disabled, the report is
  // emptied and the user is told. Clearing the list may signal too, which the flag above absorbs.
  if (CX_ZatezStavy->count() <= 1) {
    DisableControls({CX_ZatezStavy, Bar.Tabs, Bar.Add, Bar.Del, GB_GeostatNapeti});
    CX_ZatezStavy->clear();
    if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
    AppMessageDlg("Není zadáno zatížení pro výpočet 2. MS\rOpravte zadání!", mkError, mbOK, 0, -1);
  } else if (stage->Get2MS().GetCount() > 0) {
    EnableControls({Bar.Tabs, Bar.Add});
    FillTabs();
    ShowRecord(1);
  } else {
    EnableControls({Bar.Tabs, Bar.Add});
    // Adding the first check is the user's own action: the frame listens to it.
    updatingGuard.Release();
    AddFirstVudidRecord(Document, [this] { BB_Posouzeni_AddClick(); });
  }
}
