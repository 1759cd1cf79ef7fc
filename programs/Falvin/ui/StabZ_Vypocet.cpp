/*
 * Runs the stability analyses of the current stage: a panel edits the shown analysis, one layer
 * draws its slip surface and another prints its results. All three find the analysis through
 * ShownTask, so the list's AktVypocet is their shared selection. Surfaces are entered, edited and
 * deleted through SetMode, where 0 is browsing, 1 a new surface, 2 editing and 3 deletion, and the
 * drawing layer reads that mode too. Edits that outdate the results go through TaskChanged. During
 * a run the layer draws the panel's run copies in place of the task's surfaces.
 */
#include "StabZ_Vypocet.h"

#include "ComUtils.h"
#include "GDEAdmin.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_Obrys.h"
#include "QLZ_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "StabZ_Dlg_Kruh.h"
#include "StabZ_KruhovaSmykovaPlocha.h"
#include "St_Search.h"
#include "StabZ_SmykovaPlocha.h"
#include "Stab_Base.h"
#include "VGLRel.h"
#include "VGLWorld.h"
#include "gg_geom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "StabZ_Vypocet";
constexpr std::int32_t kCountryCZ = 2852;

const char kStornoQuestion[] = "Opravdu zrušit zadávání smykové plochy?";

// Compares the low 16 bits alone, so 0x10B24 matches 2852 (0x0B24) too. UpdateKindControls uses
// the answer to hide kv and to disable kh for circles.
bool CountryCZ() { return (GetAppCountry() & 0xFFFF) == kCountryCZ; }

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Anything other than Yes counts as a refusal, and the callers then leave the data as it is.
bool Confirm(const std::string& Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes; }

// The arc of a circular slip surface between its two terrain crossings (the lower arc, from the
// left crossing at alpha2 to the right one at alpha1), as drawn: 101 points.
std::vector<TXYPt> ArcPoints(const SmPlochaKruh& K) {
  // The stored angles are counted from the direction of negative Y, the lowest point of the
  // circle; taking off 90° turns them into ordinary angles from the X axis.
  constexpr double rad = std::numbers::pi / 180;
  const double from = (K.Alfa2 - 90) * rad;
  double to = (K.Alfa1 - 90) * rad;
  // Keeps the sweep running through the lowest point when the angles wrap. With Alfa2 = 300 and
  // Alfa1 = 60 the start is 210° and the end -30°, which becomes 330°, so the arc passes 270°.
  // Without the added turn it would run backwards over the top of the circle.
  if (to <= from) to += 2 * std::numbers::pi;
  std::vector<TXYPt> points;
  points.reserve(101);
  // Both ends are included, so 101 points make 100 equal steps: a sweep of 120° is drawn in chords
  // of 1.2° each.
  for (int i = 0; i <= 100; ++i) {
    const double t = from + (to - from) * i / 100.0;
    points.push_back(XYPtToDisplay(TXYPt{K.Stred.X + K.R * std::cos(t), K.Stred.Y + K.R * std::sin(t)}));
  }
  return points;
}

using stab::HasCircle;

// The circle's arc, and its centre as a labelled point when Labels holds.
void DrawCircle(TWorld& World, const SmPlochaKruh& K, const TNastaveniSmykPlocha& Settings, TColor Line, bool Labels,
                const TQelLayer& Layer) {
  stab::DrawCircle(World, ArcPoints(K), K, Settings, Line, Labels, Layer);
}

// Initialising this constant is what registers the two layer classes; it happens during static
// initialisation, without a call from elsewhere in this code.
const bool unitStarted = [] {
  RegisterGDESchemaLayers({TLayer_Vypocet::StaticClass(), TLayer_Vypocet_Vystup::StaticClass()});
  return true;
}();

}  // namespace

namespace velt::stab {

// A global copy of the current stage's KreslitVse. It is refreshed when the panel is shown and
// when the drawing dialog is confirmed, so a new place that changes the stage's flag must update
// this one too.
bool KreslitVse = false;

// Gives the 1-based number of the shown analysis, or 0 when there is no document, stage or
// analysis. A stored number out of range is read as 1 without being corrected in the list: with
// three analyses, an AktVypocet of 5 shows the first.
std::int32_t ShownNumber(const TStabBase* Document) {
  const TStabFaze* stage = Document ? Document->GetAktStabFaze() : nullptr;
  if (!stage) return 0;
  const TStabDataVypocetList& list = stage->GetVypocty();
  const std::int32_t count = list.GetCount();
  if (count == 0) return 0;
  const std::int32_t n = list.AktVypocet;
  return n < 1 || n > count ? 1 : n;
}

// Turns the 1-based number into a list index by way of the list's base index. A result other than
// null also proves that the document and its stage exist, which callers such as FillLines rely on.
TStabDataVypocet* ShownTask(const TStabBase* Document) {
  const std::int32_t n = ShownNumber(Document);
  if (n == 0) return nullptr;
  const TStabDataVypocetList& list = Document->GetAktStabFaze()->GetVypocty();
  return list.GetVypocet(list.GetBaseIndex() + n - 1);
}

}  // namespace velt::stab

// --- TLayer_Vypocet ------------------------------------------------------------------------------

TLayer_Vypocet::TLayer_Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSmykPlocha>()) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icLinies);
}

TLayer_Vypocet::~TLayer_Vypocet() {
  // The layer and the panel point at each other and either may go first, so each clears the
  // other's pointer in its destructor, but only if that pointer still leads back to itself.
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

std::int32_t TLayer_Vypocet::GetItemCount() { return Active() && Document ? 2 : 0; }

// Item 0 is the surface held by the analysis; item 1 is the working surface on top of it, either
// the one being entered, edited or deleted, or the second run copy during a computation. Types
// other than 0 (circle) and 1 (polygon) are reported as an internal error.
void TLayer_Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TStabDataVypocet* task = stab::ShownTask(Document);
  if (!task) return;
  const bool running = Frame && Frame->Running();
  const std::int32_t mode = Frame ? Frame->Mode() : 0;
  const bool polygonal = task->Nastaveni.TypSmPlochy == 1;
  if (!polygonal && task->Nastaveni.TypSmPlochy != 0) RaiseInternalError(kUnit, 1);
  const TColor line = Settings->BarvaSmykPlochy();
  if (Item == 0) {
    World->SetPenStyle(psSolid);
    World->SetPenWidth(ThinLine(*World));
    if (polygonal) {
      // During a run the panel's copy is preferred, so what is drawn changes only when Progress
      // takes a new one. The task's own row is the fallback when no copy has been taken.
      const TQLRadaBodu& row = running && Frame->RunPolygon ? *Frame->RunPolygon : task->GetZadanaPlocha();
      const TQLRadaBodu& planes = running && Frame->RunPlanes ? *Frame->RunPlanes : task->GetVyslednaPlocha();
      if (row.GetCount() > 0) DrawOutlineRow(*World, row, *Settings, line, true, *this);
      // Each dividing line joins point i of the resulting row to point i of the entered row, so
      // the lines are drawn only when both rows have the same number of points. They are left out
      // in modes 1 to 3, where the polygon may be changing.
      if (Active() && task->Nastaveni.DeliciRoviny && mode == 0 && row.GetCount() > 0 &&
          planes.GetCount() == row.GetCount()) {
        World->SetPenStyle(psDot);
        World->SetPenColor(line);
        for (std::int32_t i = 0; i < row.GetCount(); ++i) {
          const TBodRady a = planes.GetPoint(planes.GetBaseIndex() + i), b = row.GetPoint(row.GetBaseIndex() + i);
          World->LineXY(dfPen, XYPtToDisplay(TXYPt{a.X, a.Y}), XYPtToDisplay(TXYPt{b.X, b.Y}), true);
        }
        World->SetPenStyle(psSolid);
      }
    } else {
      const SmPlochaKruh& k = running && Frame->RunKruh ? *Frame->RunKruh : task->Kruh;
      if (HasCircle(k)) DrawCircle(*World, k, *Settings, line, true, *this);
    }
  } else if (Item == 1) {
    // While browsing with no run on there is no working surface, and item 0 alone shows the
    // analysis.
    if (!Active() || !Frame || (!running && mode == 0)) return;
    TColor colour = line;
    if (running) {
      World->SetPenStyle(psDash);
      World->SetPenWidth(ThinLine(*World));
    } else {
      World->SetPenStyle(psSolid);
      World->SetPenWidth(TUnitsValue{kSirkaPracovni, unMM});
      colour = ModeColour(mode, line, kUnit, 2);
    }
    if (polygonal) {
      // Outside a run the working row is whatever the point-row panel holds: the separate new row
      // in mode 1, the task's own polygon in modes 2 and 3.
      const TQLRadaBodu* row = running ? Frame->RunPolygon2.get() : Frame->RadaBodu->RadaBodu;
      if (row && row->GetCount() > 0) DrawOutlineRow(*World, *row, *Settings, colour, false, *this);
    } else {
      // In mode 1 there is no working circle to draw, since the new one reaches the task only
      // through ArcEntered once it is finished.
      const SmPlochaKruh* k = running ? (Frame->RunKruh2 ? &*Frame->RunKruh2 : nullptr)
                                      : (mode == 2 || mode == 3 ? &task->Kruh : nullptr);
      if (k && HasCircle(*k)) DrawCircle(*World, *k, *Settings, colour, false, *this);
    }
    World->SetPenStyle(psSolid);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// Only item 0 of an active layer can be hit. A circle is tested against the points of its drawn
// arc, so a click on the undrawn upper part does not count.
bool TLayer_Vypocet::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || Item != 0) return false;
  const TStabDataVypocet* task = stab::ShownTask(Document);
  if (!task) return false;
  if (task->Nastaveni.TypSmPlochy == 1) return NearOutline(*World, task->GetZadanaPlocha(), Pt);
  if (!HasCircle(task->Kruh)) return false;
  return stab::NearArc(*World, ArcPoints(task->Kruh), Pt);
}

// Returns the same rectangle for both items. It starts from the document's bounds and takes in the
// task's surfaces, the run copies and the row in the point panel, because any of them can reach
// beyond those bounds and would otherwise be clipped or left behind when repainting.
TXYRect TLayer_Vypocet::GetItemRect(TWorld* World, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  stab::TSlipSurfaceRect r(Document->XMin, Document->YMin, Document->XMax, Document->YMax);
  if (const TStabDataVypocet* task = stab::ShownTask(Document)) {
    r.Add(&task->GetZadanaPlocha());
    r.Add(&task->GetVyslednaPlocha());
    r.Add(task->Kruh);
  }
  if (Frame) {
    r.Add(Frame->RunPolygon.get());
    r.Add(Frame->RunPolygon2.get());
    r.Add(Frame->RunPlanes.get());
    r.Add(Frame->RunKruh);
    r.Add(Frame->RunKruh2);
    if (Frame->RadaBodu) r.Add(Frame->RadaBodu->RadaBodu);
  }
  return r.Rect(*World);
}

bool TLayer_Vypocet::ItemMouseClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) { return false; }

// A double click starts editing, which for a circle means the dialog. During a run it does
// nothing, yet it is still reported as handled.
bool TLayer_Vypocet::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  if (Frame && !Frame->Running()) Frame->SetMode(2);
  return true;
}

void TLayer_Vypocet::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Vypocet::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// Kind 2 is the arc drawn by the user. It is handed to the panel as a centre and radius, and the
// panel decides whether the circle is accepted.
void TLayer_Vypocet::ItemAdd(const TItemAddInfo& Info) {
  TQelLayer::ItemAdd(Info);
  if (Info.Kind == 2 && Frame) Frame->ArcEntered(Info.Centre, Info.Radius);
}

// --- TLayer_Vypocet_Vystup -----------------------------------------------------------------------

TLayer_Vypocet_Vystup::TLayer_Vypocet_Vystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Lines(report::CoVeltStringList::Create()) {
  // The extent is fixed by GetItemExtent, so the automatic one is switched off.
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

TLayer_Vypocet_Vystup::~TLayer_Vypocet_Vystup() = default;

// Without a shown analysis the layer has no items, so neither the line nor the text is drawn.
std::int32_t TLayer_Vypocet_Vystup::GetItemCount() { return stab::ShownTask(Document) ? 2 : 0; }

std::unique_ptr<TXYExtent> TLayer_Vypocet_Vystup::GetItemExtent(TWorld* World, std::int32_t) {
  // Both items claim the same square: the line's, into which the text box is fitted.
  auto extent = std::make_unique<TXYExtent>(World);
  extent->AddRect(WorldRect(TXYRect{0, 0, 10, 10}));
  return extent;
}

// Rebuilds the text from nothing on each call: first a line with the factors if results exist,
// then the task's input. ItemDraw calls it for each drawing of the text, so the lines follow the
// current selection without being told of a change.
void TLayer_Vypocet_Vystup::FillLines() {
  if (!Lines) return;
  Lines->ClearLines();
  const TStabDataVypocet* task = stab::ShownTask(Document);
  if (!task) return;
  auto factor = [](double V) {
    std::string s = stab::FactorText(V, false);
    // Strips the padding in front of the number so that it follows "Fs=" directly: "  1.52"
    // becomes "1.52".
    s.erase(0, s.find_first_not_of(' '));
    return s;
  };
  if (task->HasResults()) {
    const std::string line = task->Nastaveni.TypSmPlochy == 1
                                 ? "Fs=" + factor(task->Sarma.StupenSarma) + "(Sarma)"
                                 : "Fs=" + factor(task->Bishop.StupenBishop) + "(Bishop), Fs=" +
                                       factor(task->Bishop.StupenPetterson) + "(Petterson)";
    Lines->Add(line.c_str());
  }
  const TStabDataVypocetList& list = Document->GetAktStabFaze()->GetVypocty();
  // The input text comes from the same WriteTaskInput that fills the panel's result box, so both
  // show the same content. It is written only if the string list also offers the output interface.
  if (const auto out = Lines.As<report::IVeltVystup>())
    Document->GetAktStabFaze()->WriteTaskInput(list.IndexOf(task), out.Get());
}

void TLayer_Vypocet_Vystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  World->SetPenStyle(psSolid);
  World->SetPenWidth(ThinLine(*World));
  if (Item == 0) {
    World->SetPenColor(0x000000);
    World->LineXY(dfPen, TXYPt{0, 0}, TXYPt{10, 10}, true);
  } else if (Item == 1) {
    // The lines must be filled before they are drawn, as DrawOutputText is only given the list.
    FillLines();
    DrawOutputText(*World, World->GetWorldRect(), Lines.Get());
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TSubForm_Vypocet ----------------------------------------------------------------------------

TSubForm_Vypocet::TSubForm_Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet"));
  setMinimumSize(650, 200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto tool = [this](QHBoxLayout* Bar, const QString& Text, bool Checkable) {
    return stab::AddTool(this, Bar, Text, Checkable);
  };

  // Tool bar "Smyková plocha".
  auto* bar1 = new QHBoxLayout;
  bar1->setSpacing(1);
  LA_SmPlocha = new QLabel(QStringLiteral("Smyková plocha"), this);
  bar1->addWidget(LA_SmPlocha);
  LA_TypSmPlochy = new QLabel(QStringLiteral(" Typ: "), this);
  bar1->addWidget(LA_TypSmPlochy);
  CX_TypSmPlochy = new QComboBox(this);
  // The order matters: the box index is used directly as TypSmPlochy, 0 for a circle and 1 for a
  // polygon.
  CX_TypSmPlochy->addItems({QStringLiteral("Kruhová"), QStringLiteral("Polygonální")});
  bar1->addWidget(CX_TypSmPlochy);
  TB_SmPlochaNahradit = tool(bar1, QStringLiteral("Nahradit"), true);
  TB_SmPlochaEditovat = tool(bar1, QStringLiteral("Editovat"), true);
  TB_SmPlochaOdstranit = tool(bar1, QStringLiteral("Odstranit"), true);
  TB_BodAdd = tool(bar1, QStringLiteral("+•"), true);
  TB_BodEdit = tool(bar1, QStringLiteral("✎•"), true);
  TB_BodDel = tool(bar1, QStringLiteral("−•"), true);
  TB_BodAdd->setToolTip(QStringLiteral("Přidat bod"));
  TB_BodEdit->setToolTip(QStringLiteral("Editovat bod"));
  TB_BodDel->setToolTip(QStringLiteral("Odstranit bod"));
  auto* sep = new QFrame(this);
  sep->setFrameShape(QFrame::VLine);
  TS_OKST = sep;
  bar1->addWidget(sep);
  TB_OK = tool(bar1, QStringLiteral("OK"), false);
  TB_Storno = tool(bar1, QStringLiteral("Storno"), false);
  TB_EndEdit = tool(bar1, QStringLiteral("Konec editace"), false);
  bar1->addStretch();
  layout->addLayout(bar1);

  // Tool bar "Výpočet".
  auto* bar2 = new QHBoxLayout;
  bar2->setSpacing(1);
  LA_Vypocet = new QLabel(QStringLiteral("Výpočet"), this);
  bar2->addWidget(LA_Vypocet);
  BB_Vypocet_Add = new QPushButton(QStringLiteral("Přidat"), this);
  BB_Vypocet_Del = new QPushButton(QStringLiteral("Odstranit"), this);
  TC_Vypocet = new QTabBar(this);
  TC_Vypocet->setExpanding(false);
  TC_Vypocet->setUsesScrollButtons(true);
  BB_Kresba = new QPushButton(QStringLiteral("Kresba"), this);
  bar2->addWidget(BB_Vypocet_Add);
  bar2->addWidget(BB_Vypocet_Del);
  bar2->addWidget(TC_Vypocet, 1);
  bar2->addWidget(BB_Kresba);
  layout->addLayout(bar2);

  auto* columns = new QHBoxLayout;
  // "Polygon smykové plochy": the point-row panel or the circle panel.
  PN_Polygon = new QWidget(this);
  auto* polygon = new QVBoxLayout(PN_Polygon);
  polygon->setContentsMargins(0, 0, 0, 0);
  LA_Polygon = new QLabel(QStringLiteral("Polygon smykové plochy"), PN_Polygon);
  polygon->addWidget(LA_Polygon);
  // The point-row panel is given the OK, Storno and end-edit buttons and the separator, so the
  // tool bar above has to be built before it.
  RadaBodu = new TSubForm_RadaBodu(PN_Polygon, TB_OK, TB_Storno, TB_EndEdit, TS_OKST);
  RadaBodu->SetShowTyp(false);
  polygon->addWidget(RadaBodu, 1);
  Kruh = new TSubForm_KruhovaSmykovaPlocha(PN_Polygon);
  polygon->addWidget(Kruh, 1);
  Kruh->hide();
  columns->addWidget(PN_Polygon, 3);

  // "Nastavení výpočtu".
  PN_Nastaveni = new QWidget(this);
  auto* nastaveni = new QVBoxLayout(PN_Nastaveni);
  nastaveni->setContentsMargins(0, 0, 0, 0);
  nastaveni->addWidget(new QLabel(QStringLiteral("Nastavení výpočtu"), PN_Nastaveni));
  GB_Parametry = new QGroupBox(QStringLiteral("Parametry výpočtu"), PN_Nastaveni);
  auto* grid = new QGridLayout(GB_Parametry);
  LA_Faktor = new QLabel(QStringLiteral("Faktor vodorovné akcelerace kn:"), GB_Parametry);
  FE_Faktor = new TFloatEdit(GB_Parametry);
  QuantityEntry(FE_Faktor, ql_unit::kRatio3, {.DecPlaces = 3, .Range = StabNastaveni::kKhRange});
  LA_Faktor_kv = new QLabel(QStringLiteral("Koeficient svislého\nzemětřesení kv:"), GB_Parametry);
  FE_Faktor_kv = new TFloatEdit(GB_Parametry);
  QuantityEntry(FE_Faktor_kv, ql_unit::kRatio3, {.DecPlaces = 3, .Range = StabNastaveni::kKvRange});
  for (TFloatEdit* e : {FE_Faktor, FE_Faktor_kv}) {
    // Format and range are checked on leaving the field, against the ranges set just above.
    e->SetExitChecks(ecFormat | ecRange);
    e->setMinimumWidth(70);
  }
  CB_DeliciRoviny = new QCheckBox(QStringLiteral("Dělící roviny"), GB_Parametry);
  CB_DopocitatKotvy = new QCheckBox(QStringLiteral("Dopočítat délky kotev"), GB_Parametry);
  CB_Optimalizovat = new QCheckBox(QStringLiteral("Optimalizovat smykovou plochu"), GB_Parametry);
  CB_KreslitPriOptimalizaci = new QCheckBox(QStringLiteral("Kreslit sm. plochu při optimalizaci"), GB_Parametry);
  grid->addWidget(LA_Faktor, 0, 0);
  grid->addWidget(FE_Faktor, 0, 1);
  grid->addWidget(LA_Faktor_kv, 1, 0);
  grid->addWidget(FE_Faktor_kv, 1, 1);
  grid->addWidget(CB_DeliciRoviny, 2, 0, 1, 2);
  grid->addWidget(CB_DopocitatKotvy, 3, 0, 1, 2);
  grid->addWidget(CB_Optimalizovat, 4, 0, 1, 2);
  grid->addWidget(CB_KreslitPriOptimalizaci, 5, 0, 1, 2);
  nastaveni->addWidget(GB_Parametry);
  nastaveni->addStretch();
  columns->addWidget(PN_Nastaveni, 2);

  // "Průběh výpočtu".
  PN_Prubeh = new QWidget(this);
  auto* prubeh = new QVBoxLayout(PN_Prubeh);
  prubeh->setContentsMargins(0, 0, 0, 0);
  prubeh->addWidget(new QLabel(QStringLiteral("Průběh výpočtu"), PN_Prubeh));
  BB_Vypocet = new QPushButton(QStringLiteral("Počítej"), PN_Prubeh);
  LA_Fs1 = new QLabel(PN_Prubeh);
  LA_Fs2 = new QLabel(PN_Prubeh);
  RE_Vysledky = new report::TRichEdit98X(PN_Prubeh);
  prubeh->addWidget(BB_Vypocet);
  prubeh->addWidget(LA_Fs1);
  prubeh->addWidget(LA_Fs2);
  prubeh->addWidget(RE_Vysledky, 1);
  columns->addWidget(PN_Prubeh, 3);
  layout->addLayout(columns, 1);

  // The point-row panel's events for polygons.
  RadaBodu->OnPointAdded = RadaBodu->OnPointChanged = RadaBodu->OnPointDeleted = [this](std::int32_t) {
    // In mode 2 the panel works on the task's own polygon, so a changed point makes the results
    // stale at once. In mode 1 it works on NewRow, which does not belong to the task until OK, and
    // the results stay.
    if (mode_ == 2) TaskChanged();
    RepaintLayer();
  };
  RadaBodu->OnInsertPoint = [](TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                               std::int32_t Side) { Row.InsertPoint(P, Side, Msg, Index, Result); };
  RadaBodu->OnChangePoint = [this](TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                                   std::int32_t Side, TXYPt P) {
    // A moved point is checked against the document's width and the terrain, unlike insertion and
    // deletion, which the row handles by itself.
    stab::ChangeSlipPoint(Row, Index, P, Document->XMin, Document->XMax, Side, Result, Msg, Terrain());
  };
  RadaBodu->OnDeletePoint = [](TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) {
    Row.DeletePoint(Index, Result, Msg);
  };
  RadaBodu->OnChangeType = [](TQLRadaBodu&, std::int32_t, std::string&) {};
  RadaBodu->OnOK = [this](TQLRadaBodu*& Row, bool& Result) {
    // Result stays false on each early return, so a row that is too short or has no terrain to end
    // on is not taken over.
    Result = false;
    TStabDataVypocet* task = Task();
    if (!Row || !task) return;
    if (Row->GetCount() < 2) {
      ShowError("Smyková plocha musí mít minimálně dva body!");
      return;
    }
    if (!Terrain()) {
      ShowError("Není zadáno žádné rozhraní!");
      return;
    }
    // The ends are fitted to the terrain before the points are copied, so the task receives the
    // adjusted row. The terrain has been checked just above.
    EndsOntoTerrain(*Row);
    TQLRadaBodu& target = task->GetZadanaPlocha();
    target.Clear();
    target.Kind = 1;
    for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i) {
      const TBodRady p = Row->GetPoint(i);
      target.Add(&p);
    }
    // The panel lets go of the row before NewRow is destroyed, and the caller's pointer is cleared
    // as well, so nothing is left pointing at freed points. With NewRow gone, the SetMode(0) below
    // does not ask whether to abandon the entry.
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    Row = nullptr;
    NewRow.reset();
    Result = true;
    TaskChanged();
    SetMode(0);
  };
  RadaBodu->OnStorno = [this](TQLRadaBodu*&, bool& Result) {
    Result = false;
    // The question is asked here. Dropping NewRow before SetMode(0) keeps the user from being
    // asked a second time.
    if (!Confirm(kStornoQuestion)) return;
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    NewRow.reset();
    Result = true;
    SetMode(0);
  };
  RadaBodu->OnEndEdit = [this] { SetMode(0); };

  // The signals are connected last. Filling the type box above has already moved its index from -1
  // to 0, and a handler connected earlier would have run on a half-built panel.
  connect(BB_Vypocet_Add, &QPushButton::clicked, this, [this] { BB_Vypocet_AddClick(); });
  connect(BB_Vypocet_Del, &QPushButton::clicked, this, [this] { BB_Vypocet_DelClick(); });
  connect(CX_TypSmPlochy, &QComboBox::currentIndexChanged, this, [this](int I) { CX_TypSmPlochyChange(I); });
  connect(TB_SmPlochaNahradit, &QToolButton::clicked, this, [this] { TB_SmPlochaNahraditClick(); });
  connect(TB_SmPlochaEditovat, &QToolButton::clicked, this, [this] { TB_SmPlochaEditovatClick(); });
  connect(TB_SmPlochaOdstranit, &QToolButton::clicked, this, [this] { TB_SmPlochaOdstranitClick(); });
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel})
    connect(b, &QToolButton::clicked, this, [this, b] { TB_BodClick(b); });
  connect(BB_Vypocet, &QPushButton::clicked, this, [this] { BB_VypocetClick(); });
  // The clicked signal comes from the user and not from setChecked, so ShowVypocet can load the
  // boxes without starting these handlers. The type box and the tabs also signal changes made by
  // the program, which is why their handlers test loading_.
  connect(CB_DeliciRoviny, &QCheckBox::clicked, this, [this] { CB_Click(); });
  connect(CB_KreslitPriOptimalizaci, &QCheckBox::clicked, this, [this] { CB_Click(); });
  connect(CB_DopocitatKotvy, &QCheckBox::clicked, this, [this] { CB_ChangedClick(); });
  connect(CB_Optimalizovat, &QCheckBox::clicked, this, [this] { CB_ChangedClick(); });
  FE_Faktor->OnChangedValue = [this](TCustomTextEdit*) { FE_FaktorChangedValue(); };
  FE_Faktor_kv->OnChangedValue = [this](TCustomTextEdit*) { FE_Faktor_kvChangedValue(); };
  connect(TC_Vypocet, &QTabBar::currentChanged, this, [this](int I) { TC_VypocetChange(I); });
  connect(BB_Kresba, &QPushButton::clicked, this, [this] { BB_KresbaClick(); });
}

TSubForm_Vypocet::~TSubForm_Vypocet() {
  // The point-row panel must not keep a row that goes with this frame.
  RadaBodu->SetEntryMode(0);
  RadaBodu->SetRadaBodu(4, nullptr, nullptr);
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

void TSubForm_Vypocet::SetDocument(TQLBase* ADocument) {
  // A document of another class gives null, and the panel then shows itself empty.
  Document = dynamic_cast<TStabBase*>(ADocument);
  Refresh();
}

void TSubForm_Vypocet::SetSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin* AAdmin, TCustomStaticSchemaView*) {
  Schema = ASchema;
  Admin = AAdmin;
  RadaBodu->AttachSchema(ASchema, AAdmin);
}

// Goes back to browsing without asking and drops an unfinished new row, then rebuilds the tabs
// before choosing one, because ShowVypocet selects among the tabs that exist.
void TSubForm_Vypocet::Refresh() {
  NewRow.reset();
  mode_ = 0;
  RebuildTabs();
  ShowVypocet(stab::ShownNumber(Document));
}

// Returns false only when the user chooses to keep a polygon that has been started. Mode 3 needs
// no handling because deletion ends within the SetMode call that began it.
bool TSubForm_Vypocet::CanLeave() {
  if (mode_ == 1 || mode_ == 2) return SetMode(0);
  return true;
}

TStabFaze* TSubForm_Vypocet::Stage() const { return Document ? Document->GetAktStabFaze() : nullptr; }

std::int32_t TSubForm_Vypocet::Number() const { return stab::ShownNumber(Document); }

TStabDataVypocet* TSubForm_Vypocet::Task() const { return stab::ShownTask(Document); }

// Gives the index that the stage's task methods expect, or -1 when nothing is shown. With a base
// index of 0, analysis 2 has index 1.
std::int32_t TSubForm_Vypocet::TaskIndex() const {
  const std::int32_t n = Number();
  return n == 0 ? -1 : Stage()->GetVypocty().GetBaseIndex() + n - 1;
}

// The terrain is the stage's first interface and counts only with at least two points, since a
// single point gives no line to cross. Callers treat null as "no interface entered".
const TQLRozhrani2D* TSubForm_Vypocet::Terrain() const {
  const TStabFaze* stage = Stage();
  if (!stage || stage->GetRozhrani().GetCount() == 0) return nullptr;
  const TQLRozhrani2D* terrain = stage->GetRozhrani().GetItem(0);
  return terrain && terrain->GetCount() >= 2 ? terrain : nullptr;
}

void TSubForm_Vypocet::RebuildTabs() {
  // Refilling the tab bar can emit currentChanged; with loading_ set, TC_VypocetChange ignores it.
  velt::ScopedFlag loadingGuard(loading_);
  const std::int32_t count = Stage() ? Stage()->GetVypocty().GetCount() : 0;
  stab::FillAnalysisTabs(TC_Vypocet, count);
  // No tab counts as shown until ShowVypocet picks one.
  shownTab_ = -1;
  loadingGuard.Release();
  BB_Vypocet_Del->setEnabled(count > 0);
}

// Loads analysis N into the controls and makes it the current one; a number outside 1 to the count
// falls back to 1. With no analyses the working panels are hidden and the fields emptied. The
// controls are set under loading_, so that loading a task is not taken for the user editing it.
void TSubForm_Vypocet::ShowVypocet(std::int32_t N) {
  TStabFaze* stage = Stage();
  const std::int32_t count = stage ? stage->GetVypocty().GetCount() : 0;
  if (N < 1 || N > count) N = 1;
  velt::ScopedFlag loadingGuard(loading_);
  if (count == 0) {
    for (QWidget* w : {PN_Polygon, PN_Nastaveni, PN_Prubeh}) w->hide();
    CX_TypSmPlochy->setEnabled(false);
    LA_TypSmPlochy->setEnabled(false);
    FE_Faktor->SetValue(UnsetDouble());
    FE_Faktor_kv->SetValue(UnsetDouble());
    for (QCheckBox* c : {CB_DeliciRoviny, CB_DopocitatKotvy, CB_Optimalizovat, CB_KreslitPriOptimalizaci})
      c->setChecked(false);
    CX_TypSmPlochy->setCurrentIndex(0);
    shownTab_ = -1;
    loadingGuard.Release();
    BB_Vypocet_Del->setEnabled(false);
  } else {
    TStabDataVypocetList& list = stage->GetVypocty();
    TStabDataVypocet* task = list.GetVypocet(list.GetBaseIndex() + N - 1);
    TC_Vypocet->setCurrentIndex(N - 1);
    shownTab_ = N - 1;
    for (QWidget* w : {PN_Polygon, PN_Nastaveni, PN_Prubeh}) w->show();
    CX_TypSmPlochy->setEnabled(true);
    LA_TypSmPlochy->setEnabled(true);
    const StabNastaveni& s = task->Nastaveni;
    FE_Faktor->SetValue(s.kh);
    FE_Faktor_kv->SetValue(s.kv);
    CB_DeliciRoviny->setChecked(s.DeliciRoviny);
    CB_DopocitatKotvy->setChecked(s.DopocitatKotvy);
    CB_Optimalizovat->setChecked(s.Optimalizovat);
    CB_KreslitPriOptimalizaci->setChecked(s.KreslitPriOptimalizaci);
    if (s.TypSmPlochy != 0 && s.TypSmPlochy != 1) RaiseInternalError(kUnit, 3);
    CX_TypSmPlochy->setCurrentIndex(s.TypSmPlochy);
    // This has to precede UpdateKindControls, which finds the analysis through AktVypocet; set
    // later, the surface, factors and results would be those of the previous one.
    list.AktVypocet = N;
    loadingGuard.Release();
    BB_Vypocet_Del->setEnabled(true);
  }
  UpdateKindControls();
}

// Fits the panel to the surface type, with no task treated as a polygon. The dividing planes apply
// to polygons only, and kh is disabled for a circle when CountryCZ holds.
void TSubForm_Vypocet::UpdateKindControls() {
  const TStabDataVypocet* task = Task();
  const bool polygonal = !task || task->Nastaveni.TypSmPlochy == 1;
  RadaBodu->setVisible(polygonal);
  Kruh->setVisible(!polygonal);
  CB_DeliciRoviny->setEnabled(polygonal);
  const bool kh = polygonal || !CountryCZ();
  LA_Faktor->setEnabled(kh);
  FE_Faktor->setEnabled(kh);
  LA_Faktor_kv->setVisible(!CountryCZ());
  FE_Faktor_kv->setVisible(!CountryCZ());
  ShowFactors();
  ShowResults();
  // Callers arrive here in mode 0, so this refreshes the browsing state: it attaches the right row
  // to the point panel, sets the buttons and repaints.
  SetMode(mode_);
}

void TSubForm_Vypocet::ShowFactors() {
  const TStabDataVypocet* task = Task();
  auto show = [this](QLabel* Label, const QString& Caption, double Value) {
    // An unset double marks a factor that has not been computed; it is shown as words and never
    // passed to FactorText.
    const bool computed = !IsUnsetDouble(Value);
    const QString text =
        computed ? QString::fromStdString(stab::FactorText(Value, running_)) : QStringLiteral("není spočten");
    stab::ShowFactor(Label, Caption + text, computed, Value);
  };
  if (!task) {
    LA_Fs1->clear();
    LA_Fs2->clear();
    return;
  }
  // A polygon has a single factor, so the second label is cleared; otherwise it would keep the
  // Petterson value of a circle shown before.
  if (task->Nastaveni.TypSmPlochy == 1) {
    show(LA_Fs1, QStringLiteral("Fs (Sarma) : "), task->Sarma.StupenSarma);
    LA_Fs2->clear();
  } else {
    show(LA_Fs1, QStringLiteral("Fs (Bishop) : "), task->Bishop.StupenBishop);
    show(LA_Fs2, QStringLiteral("Fs (Petterson) : "), task->Bishop.StupenPetterson);
  }
}

void TSubForm_Vypocet::ShowResults() {
  RE_Vysledky->Clear();
  // The box is cleared first and stays empty when there is no analysis, so the text of a deleted
  // one does not remain.
  if (const std::int32_t index = TaskIndex(); index >= 0) Stage()->WriteTaskInput(index, RE_Vysledky->GetVystup());
  RE_Vysledky->Refresh();
}

// To be called after each edit that makes the computed factors wrong. It clears the results first
// and then redraws the factors and the text, so the panel cannot go on showing old numbers.
void TSubForm_Vypocet::TaskChanged() {
  const std::int32_t index = TaskIndex();
  if (index < 0) return;
  Stage()->ClearTaskResults(index);
  ShowFactors();
  ShowResults();
}

// Looks only at the surface of the chosen type: an analysis set to polygon with no points has no
// surface, even if a circle is stored in it.
bool TSubForm_Vypocet::HasSurface() const {
  const TStabDataVypocet* task = Task();
  if (!task) return false;
  return task->Nastaveni.TypSmPlochy == 1 ? task->GetZadanaPlocha().GetCount() > 0 : HasCircle(task->Kruh);
}

void TSubForm_Vypocet::EndPointEntry() {
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setChecked(false);
  PointTools(false);
  RadaBodu->SetEntryMode(0);
}

void TSubForm_Vypocet::PointTools(bool Enabled) {
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setEnabled(Enabled);
}

void TSubForm_Vypocet::ReleaseSurfaceButtons(QToolButton* Down) {
  // Leaves just the given button pressed. With no button given, all three are released, as none of
  // them equals null.
  for (QToolButton* b : {TB_SmPlochaNahradit, TB_SmPlochaEditovat, TB_SmPlochaOdstranit}) b->setChecked(b == Down);
}

// Sets the controls for mode 0 from the state of the task. It undoes what the other modes disable,
// so a control newly disabled in SetMode must be enabled again here.
void TSubForm_Vypocet::BrowseControls() {
  const TStabDataVypocet* task = Task();
  const bool any = task != nullptr;
  CX_TypSmPlochy->setEnabled(any);
  LA_TypSmPlochy->setEnabled(any);
  BB_Vypocet->setEnabled(any);
  ReleaseSurfaceButtons();
  const bool has = HasSurface();
  TB_SmPlochaNahradit->setEnabled(any);
  // The same button enters the first surface or replaces an existing one, and its caption says
  // which.
  TB_SmPlochaNahradit->setText(has ? QStringLiteral("Nahradit") : QStringLiteral("Zadat"));
  const bool polygonal = any && task->Nastaveni.TypSmPlochy == 1;
  // A circle is also typed in through "Editovat": the dialog is the way in when the drawing is
  // stretched vertically and the circle cannot be drawn.
  TB_SmPlochaEditovat->setEnabled(any && (polygonal ? has : true));
  TB_SmPlochaOdstranit->setEnabled(any && has);
  if (any && !polygonal) {
    if (Admin) Admin->SetEntryLinieKind(lkArc);
    Kruh->ShowKruh(task->Kruh);
  }
  LA_Polygon->setText(polygonal || !any ? QStringLiteral("Polygonální smyková plocha")
                                        : QStringLiteral("Kruhová smyková plocha"));
  BB_Vypocet_Add->setEnabled(true);
  BB_Vypocet_Del->setEnabled(any);
  BB_Kresba->setEnabled(true);
}

void TSubForm_Vypocet::RepaintLayer() {
  if (Layer) Layer->Refresh();
  else if (Schema) Schema->InvalidateAll();
}

// Switches between browsing and the three surface operations, and returns false when the switch is
// refused. Moving from one operation to another first goes through SetMode(0), so the old one is
// closed properly. Circle editing and deletion finish inside the call and end back in mode 0;
// polygon entry, circle drawing and polygon editing leave the mode on.
bool TSubForm_Vypocet::SetMode(std::int32_t NewMode) {
  TStabDataVypocet* task = Task();
  const bool polygonal = !task || task->Nastaveni.TypSmPlochy == 1;
  // Without a task, or during a run, a request for an operation becomes a return to browsing, so
  // the surface cannot be changed under the computation.
  if (NewMode != 0 && (!task || running_)) NewMode = 0;
  if (NewMode != 0 && mode_ != 0 && NewMode != mode_ && !SetMode(0)) return false;
  switch (NewMode) {
    case 0: {
      // Only a new polygon that already has points is worth a question; an empty one is dropped
      // silently.
      if (mode_ == 1 && polygonal && NewRow && NewRow->GetCount() > 0 && !Confirm(kStornoQuestion)) {
        // The click that led here has already changed the buttons, so the one that belongs to the
        // continuing entry is pressed again.
        ReleaseSurfaceButtons(TB_SmPlochaNahradit);
        return false;
      }
      const std::int32_t old = mode_;
      // The old mode is remembered because the circle clean-up below applies only when a drawing
      // was in progress, while the rest of the clean-up already needs to see mode 0.
      mode_ = 0;
      EndPointEntry();
      // The panel is switched to the task's own polygon, or to nothing for a circle, before NewRow
      // is destroyed; the other way round it would hold a freed row.
      RadaBodu->SetRadaBodu(4, polygonal && task ? &task->GetZadanaPlocha() : nullptr, Document);
      NewRow.reset();
      if (old == 1 && !polygonal && Admin) stab::EndCircleEntry(*Admin);
      if (old == 1 && !polygonal) ShowStatusHint(this, QString());
      BrowseControls();
      break;
    }
    case 1:
      if (!polygonal) {
        // With any other height multiplier a circle is not displayed as a circle, so drawing it is
        // refused. The dialog remains available in that case.
        if (NasobitelVysky() != 1.0) {
          ShowError("Kruhovou smykovou je možno graficky zadat jen při násobiteli výšky rovném 1.00!");
          ReleaseSurfaceButtons(mode_ == 0 ? nullptr : TB_SmPlochaNahradit);
          return false;
        }
        if (!Terrain()) {
          ShowError("Není zadáno žádné rozhraní!");
          ReleaseSurfaceButtons();
          return false;
        }
        // The mode is set only after both checks have passed, so a refusal leaves the earlier mode
        // in force.
        mode_ = 1;
        ReleaseSurfaceButtons(TB_SmPlochaNahradit);
        TB_SmPlochaEditovat->setEnabled(false);
        TB_SmPlochaOdstranit->setEnabled(false);
        if (Layer && Admin) {
          stab::StartCircleEntry(*Layer, *Admin);
          ShowStatusHint(this, stab::CircleEntryHint());
        }
      } else {
        mode_ = 1;
        ReleaseSurfaceButtons(TB_SmPlochaNahradit);
        TB_SmPlochaEditovat->setEnabled(false);
        TB_SmPlochaOdstranit->setEnabled(false);
        PointTools(true);
        // The new polygon is built in a row of its own. The task keeps its present surface until
        // OK, and cancelling loses nothing but the new points.
        NewRow = TQLRadaBodu::CreateEmpty();
        RadaBodu->SetRadaBodu(1, NewRow.get(), Document);
        LA_Polygon->setText(QStringLiteral("Nová smyková plocha"));
        // setChecked does not emit clicked, so the tool's handler is called directly to start
        // adding points.
        TB_BodAdd->setChecked(true);
        TB_BodClick(TB_BodAdd);
      }
      CX_TypSmPlochy->setEnabled(false);
      BB_Vypocet->setEnabled(false);
      break;
    case 2:
      if (!polygonal) {
        mode_ = 2;
        ReleaseSurfaceButtons(TB_SmPlochaEditovat);
        // The repaint comes before the modal dialog, so the circle being edited is already drawn
        // in the colour of mode 2 while the dialog is open.
        RepaintLayer();
        EditCircle();
        return SetMode(0);
      }
      // An empty polygon has no points to edit, so the request falls back to browsing, which also
      // releases the pressed button.
      if (task->GetZadanaPlocha().GetCount() == 0) return SetMode(0);
      mode_ = 2;
      ReleaseSurfaceButtons(TB_SmPlochaEditovat);
      TB_SmPlochaNahradit->setEnabled(false);
      TB_SmPlochaOdstranit->setEnabled(false);
      CX_TypSmPlochy->setEnabled(false);
      BB_Vypocet->setEnabled(false);
      PointTools(true);
      // Both ends of a slip surface move freely along the terrain (an interface's stay on the
      // world's edges).
      task->GetZadanaPlocha().Kind = 1;
      // Editing works on the task's polygon itself and not on a copy, so each change takes effect
      // immediately and ending the edit has nothing to take over.
      RadaBodu->SetRadaBodu(2, &task->GetZadanaPlocha(), Document);
      LA_Polygon->setText(QStringLiteral("Smyková plocha"));
      TB_BodEdit->setChecked(true);
      TB_BodClick(TB_BodEdit);
      break;
    case 3:
      if (!HasSurface()) return SetMode(0);
      mode_ = 3;
      ReleaseSurfaceButtons(TB_SmPlochaOdstranit);
      LA_Polygon->setText(QStringLiteral("Odstraňovaná smyk.plocha"));
      // The surface is marked on the canvas before the question appears, so the user sees what
      // would be removed. SetMode(0) then follows whether the answer was yes or no.
      RepaintLayer();
      DeleteSurface();
      return SetMode(0);
    default: RaiseInternalError(kUnit, 4);
  }
  RepaintLayer();
  return true;
}

void TSubForm_Vypocet::EditCircle() {
  TStabDataVypocet* task = Task();
  const TQLRozhrani2D* terrain = Terrain();
  if (!task) return;
  if (!terrain) {
    ShowError("Není zadáno žádné rozhraní!");
    return;
  }
  // The dialog gets a copy, and the task is written only after OK. Cancelling therefore changes
  // neither the circle nor the results.
  SmPlochaKruh k = task->Kruh;
  if (!ExecuteDlgKruh(k, *terrain, this)) return;
  task->Kruh = k;
  TaskChanged();
}

void TSubForm_Vypocet::DeleteSurface() {
  TStabDataVypocet* task = Task();
  if (!task || !Confirm("Opravdu odstranit smykovou plochu?")) return;
  if (task->Nastaveni.TypSmPlochy == 1) {
    task->GetZadanaPlocha().Clear();
    // The resulting row goes together with the entered one, as its points are paired with those of
    // the entered polygon when the dividing planes are drawn.
    task->GetVyslednaPlocha().Clear();
  } else {
    task->Kruh = SmPlochaKruh{};
  }
  TaskChanged();
}

void TSubForm_Vypocet::EndsOntoTerrain(TQLRadaBodu& Row) const { stab::EndsOntoTerrain(Terrain(), Row); }

// Receives the circle drawn on the canvas. It is used only if circle entry is still on and a
// terrain exists; PlaceCircle then fills the task's circle or returns a message saying why it
// cannot. The entry ends in each case, so after a refusal the user has to start it again.
void TSubForm_Vypocet::ArcEntered(TXYPt Centre, double R) {
  TStabDataVypocet* task = Task();
  const TQLRozhrani2D* terrain = Terrain();
  if (task && terrain && mode_ == 1) {
    if (const std::string message = stab::PlaceCircle(Centre, R, *terrain, task->Kruh); !message.empty())
      ShowError(message);
    else
      TaskChanged();
  }
  SetMode(0);
}

// Copies the surfaces of the type being computed, for the layer to draw during the run. It is
// called once before the run and again at each progress report; copies of the other type stay
// empty, which GetItemRect and ItemDraw allow for.
void TSubForm_Vypocet::TakeRunCopies() {
  const TStabDataVypocet* task = Task();
  if (!task) return;
  if (task->Nastaveni.TypSmPlochy == 1) {
    RunPolygon = task->GetZadanaPlocha().CloneRow();
    RunPolygon2 = task->GetZadanaPlocha().CloneRow();
    RunPlanes = task->GetVyslednaPlocha().CloneRow();
  } else {
    RunKruh = task->Kruh;
    RunKruh2 = task->Kruh;
  }
}

void TSubForm_Vypocet::FreeRunCopies() {
  RunPolygon.reset();
  RunPolygon2.reset();
  RunPlanes.reset();
  RunKruh.reset();
  RunKruh2.reset();
}

void TSubForm_Vypocet::Progress() {
  // Where the last trial surface lies is repainted too, or pieces of it stay on the canvas.
  if (Layer) Layer->Invalidate();
  // The area is invalidated before the copies are replaced, since GetItemRect measures the copies:
  // afterwards the place of the previous trial surface would no longer be known.
  TakeRunCopies();
  // The user watches the search: the layer is drawn now, not when the event loop comes by.
  if (Layer) Layer->Refresh();
  ShowFactors();
  // The computation holds the main thread, so the labels are painted at once instead of waiting
  // for the event loop.
  LA_Fs1->repaint();
  LA_Fs2->repaint();
}

// A new analysis starts as a clone of the shown one, or with default contents when there is none.
// It is added at the end, so its number equals the new count: with two present it becomes number 3
// and is shown.
void TSubForm_Vypocet::BB_Vypocet_AddClick() {
  TStabFaze* stage = Stage();
  if (!stage || running_ || !SetMode(0)) return;
  TStabDataVypocetList& list = stage->GetVypocty();
  std::unique_ptr<TStabDataVypocet> task;
  if (const TStabDataVypocet* current = Task())
    task.reset(static_cast<TStabDataVypocet*>(current->Clone(0).release()));
  else
    task = std::make_unique<TStabDataVypocet>(&list);
  // Ownership passes to the list here, so the pointer must not be used or freed afterwards.
  list.Add(task.release());
  Document->SetModified(true);
  RebuildTabs();
  ShowVypocet(list.GetCount());
}

void TSubForm_Vypocet::BB_Vypocet_DelClick() {
  const std::int32_t n = Number();
  if (n == 0 || running_ || !SetMode(0)) return;
  if (!Confirm("Opravdu odstranit aktuální výpočet?")) return;
  TStabDataVypocetList& list = Stage()->GetVypocty();
  // The point-row panel shows the polygon of the task that goes.
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  // The task is destroyed here, which is why SetMode(0) and the detaching of the panel come first.
  list.AtClear(list.GetBaseIndex() + n - 1);
  Document->SetModified(true);
  RebuildTabs();
  // Shows the analysis that moved into the freed place, or the new last one. Deleting 2 of 3 shows
  // the former third as number 2; deleting 3 of 3 shows 2; deleting the only one gives 0, and
  // ShowVypocet empties the panel.
  ShowVypocet(std::min(n, list.GetCount()));
  RepaintLayer();
}

void TSubForm_Vypocet::CX_TypSmPlochyChange(int Index) {
  TStabDataVypocet* task = Task();
  if (loading_ || !task || Index < 0 || Index == task->Nastaveni.TypSmPlochy) return;
  // The user may refuse to abandon a started polygon. The box has already changed by then, so it
  // is set back to the task's type, with loading_ keeping this from counting as a new choice.
  if (!SetMode(0)) {
    const velt::ScopedFlag loadingGuard(loading_);
    CX_TypSmPlochy->setCurrentIndex(task->Nastaveni.TypSmPlochy);
    return;
  }
  // Only the type changes. The circle and the polygon are stored separately, so switching to the
  // other type and back brings the first surface up again.
  task->Nastaveni.TypSmPlochy = Index;
  Document->SetModified(true);
  UpdateKindControls();
  RepaintLayer();
}

// A checkable button has already toggled when clicked arrives: pressed means start the operation,
// released means leave it. The two handlers below work the same way.
void TSubForm_Vypocet::TB_SmPlochaNahraditClick() { SetMode(TB_SmPlochaNahradit->isChecked() ? 1 : 0); }

void TSubForm_Vypocet::TB_SmPlochaEditovatClick() { SetMode(TB_SmPlochaEditovat->isChecked() ? 2 : 0); }

void TSubForm_Vypocet::TB_SmPlochaOdstranitClick() { SetMode(TB_SmPlochaOdstranit->isChecked() ? 3 : 0); }

void TSubForm_Vypocet::TB_BodClick(QToolButton* Button) {
  stab::PointToolClick(Button, TB_BodAdd, TB_BodEdit, TB_BodDel, *RadaBodu);
}

// Checks the task, computes it and shows the outcome. The computation runs on this thread, and
// running_ blocks mode changes, tab changes, adding, deleting and a second start while progress
// drawing is going on.
void TSubForm_Vypocet::BB_VypocetClick() {
  TStabFaze* stage = Stage();
  const std::int32_t index = TaskIndex();
  if (!stage || index < 0 || running_) return;
  bool mirrored = false;
  std::string text;
  // A non-empty text is the reason the task cannot be computed; it is shown before any running
  // state has been set up, so there is nothing to undo.
  stage->CheckTask(index, mirrored, text);
  if (!text.empty()) {
    ShowError(text);
    return;
  }
  if (Admin && Admin->GetMode() == 3) Admin->ResetMode();
  running_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RE_Vysledky->Clear();
  TakeRunCopies();
  // Progress reports are requested only when the user wants to watch the search; otherwise the
  // copies taken above stay on the canvas throughout.
  if (Task()->Nastaveni.KreslitPriOptimalizaci) Document->OnAnalysisProgress = [this] { Progress(); };
  std::string error;
  try {
    stage->ComputeTask(index);
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    // Both handlers only record the message, so the clean-up below runs after a failure as well.
    // If an exception escaped, the wait cursor, the running flag and the progress callback would
    // all remain in place.
    error = "Interní chyba: StabZ_Vypocet (5)";
  }
  Document->OnAnalysisProgress = nullptr;
  FreeRunCopies();
  // Must be lowered before the final refresh: the layer then draws the task's own surfaces again,
  // and ShowFactors formats the factors as final ones.
  running_ = false;
  QApplication::restoreOverrideCursor();
  if (error.empty() && Task()->Nastaveni.TypSmPlochy == 0) error = stab::CircleFactorMessage(Task()->Bishop.StupenBishop);
  // The message waits until the wait cursor is gone and the run has ended, so the box does not
  // appear in the middle of a running state.
  if (!error.empty()) ShowError(error);
  SetMode(0);
  ShowFactors();
  ShowResults();
  RepaintLayer();
}

void TSubForm_Vypocet::CB_Click() {
  TStabDataVypocet* task = Task();
  if (loading_ || !task) return;
  StabNastaveni& s = task->Nastaveni;
  // The differences are worked out before the fields are overwritten; after that the comparisons
  // would always find them equal.
  const bool planes = s.DeliciRoviny != CB_DeliciRoviny->isChecked();
  const bool inputs = s.DopocitatKotvy != CB_DopocitatKotvy->isChecked() || s.Optimalizovat != CB_Optimalizovat->isChecked();
  s.DeliciRoviny = CB_DeliciRoviny->isChecked();
  s.KreslitPriOptimalizaci = CB_KreslitPriOptimalizaci->isChecked();
  s.DopocitatKotvy = CB_DopocitatKotvy->isChecked();
  s.Optimalizovat = CB_Optimalizovat->isChecked();
  // Dividing planes and drawing during the search do not clear the results; they only mark the
  // document as modified. Results go only if one of the other two boxes differs from the task.
  if (inputs) TaskChanged();
  else Document->SetModified(true);
  if (planes) RepaintLayer();
}

// Serves the two boxes that affect the computation, so the results are cleared without comparing
// values.
void TSubForm_Vypocet::CB_ChangedClick() {
  TStabDataVypocet* task = Task();
  if (loading_ || !task) return;
  StabNastaveni& s = task->Nastaveni;
  s.DeliciRoviny = CB_DeliciRoviny->isChecked();
  s.KreslitPriOptimalizaci = CB_KreslitPriOptimalizaci->isChecked();
  s.DopocitatKotvy = CB_DopocitatKotvy->isChecked();
  s.Optimalizovat = CB_Optimalizovat->isChecked();
  TaskChanged();
}

void TSubForm_Vypocet::FE_FaktorChangedValue() {
  TStabDataVypocet* task = Task();
  if (loading_ || !task) return;
  const double v = FE_Faktor->Value();
  // An empty field leaves the stored factor alone, and an unchanged value keeps the results:
  // entering 0.05 again over a kh of 0.05 clears nothing.
  if (IsUnsetDouble(v) || v == task->Nastaveni.kh) return;
  task->Nastaveni.kh = v;
  TaskChanged();
}

void TSubForm_Vypocet::FE_Faktor_kvChangedValue() {
  TStabDataVypocet* task = Task();
  if (loading_ || !task) return;
  const double v = FE_Faktor_kv->Value();
  // The same rule as for kh: only a real change of kv costs the computed results.
  if (IsUnsetDouble(v) || v == task->Nastaveni.kv) return;
  task->Nastaveni.kv = v;
  TaskChanged();
}

bool TSubForm_Vypocet::TC_VypocetChanging() { return !running_ && SetMode(0); }

void TSubForm_Vypocet::TC_VypocetChange(int Index) {
  // Skips tab changes made while loading and the signal for the tab already shown; -1 means the
  // bar has no current tab.
  if (loading_ || Index < 0 || Index == shownTab_) return;
  if (!TC_VypocetChanging()) {
    const velt::ScopedFlag loadingGuard(loading_);
    // The bar reports a change only after it has happened, so a refusal, during a run or when a
    // started polygon is kept, has to move it back to the tab shown before.
    TC_Vypocet->setCurrentIndex(shownTab_);
    return;
  }
  // Tabs count from 0 and analyses from 1, so tab 2 shows analysis 3.
  ShowVypocet(Index + 1);
  RepaintLayer();
}

void TSubForm_Vypocet::BB_KresbaClick() {
  TStabFaze* stage = Stage();
  if (!stage) return;
  bool flag = stage->GetVypocty().KreslitVse;
  if (!ShowCalcDrawingDialog(flag, this)) return;
  // The stage's flag and the global copy are set together, and the whole schema is then repainted,
  // not just this layer.
  stage->GetVypocty().KreslitVse = flag;
  stab::KreslitVse = flag;
  if (Schema) Schema->InvalidateAll();
  Document->SetModified(true);
}

void TSubForm_Vypocet::showEvent(QShowEvent* Event) {
  // The global flag is taken over before Refresh repaints, as the current stage may have changed
  // while the panel was hidden.
  if (const TStabFaze* stage = Stage()) stab::KreslitVse = stage->GetVypocty().KreslitVse;
  QWidget::showEvent(Event);
  Refresh();
}

void TSubForm_Vypocet::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // The tab bar is fitted to the panel's new width with regard to the other widgets in its row, so
  // a widget added to that row belongs in this list.
  stab::FitAnalysisTabs(TC_Vypocet, width(), {BB_Vypocet_Add, BB_Vypocet_Del, BB_Kresba, LA_Vypocet});
}
