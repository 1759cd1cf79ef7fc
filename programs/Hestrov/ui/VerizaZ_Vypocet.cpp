/*
 * Shows and runs the slope analyses of the current stage: a canvas layer draws and picks the slip
 * surface of the current case, and a panel enters, edits, generates, deletes and computes it. Both
 * reach the case through CaseOf, so they agree on which one is current. The panel works as a small
 * state machine (0 browsing, 1 a new surface, 2 editing, 3 deleting) whose transitions go through
 * SetEntryState; only Refresh sets the state back directly. A new polygon lives in NewRow until it
 * is confirmed, and a changed surface drops the stored results. During a run the layer draws
 * copies held by the panel, and running_ blocks changes of case and new entries.
 */
#include "VerizaZ_Vypocet.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "KVSysUtils.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Obrys.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "StabZ_Dlg_Kruh.h"
#include "StabZ_KruhovaSmykovaPlocha.h"
#include "StabZ_SmykovaPlocha.h"
#include "VGLWorld.h"
#include "VerizaZ_Dlg_1Elipsa.h"
#include "Veriza_Base.h"
#include "YMGeom.h"
#include "gg_geom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "VerizaZ_Vypocet";
// Asked from two places, the Storno button and SetEntryState(0); OnStorno clears NewRow before it
// changes the state, so the user sees the question once.
const char kStornoQuestion[] = "Opravdu zrušit zadávání smykové plochy?";

// The constant exists for its initialiser: the layer class is registered during static
// initialisation, with no call from elsewhere.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Vypocet::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void ShowError(const std::string& Text) { AppMessage(Text, mkError, mbOK); }

bool Ask(const std::string& Text, int Kind) { return AppMessage(Text, Kind, mbYesNo) == mrYes; }

using stab::HasCircle;

// The circle's arc below the terrain in 20 segments, as drawn; empty when it does not cut the
// terrain twice below its centre.
std::vector<TXYPt> CircleArc(const SmPlochaKruh& K, const TQLRadaBodu* Terrain) {
  std::vector<TXYPt> out;
  if (!Terrain || !HasCircle(K)) return out;
  const std::unique_ptr<TXYPtList> line = Terrain->ToXYPtList();
  std::unique_ptr<TXYPtList> arc;
  // Both half-axes are K.R, so the ellipse routine yields a circle; 20 is the number of segments.
  // A false return or a missing arc leaves the result empty.
  if (!line || !fem::EllipseBelowPolyline(K.Stred, *line, arc, 1, K.R, K.R, 20) || !arc) return out;
  // The list need not start at 0, so the loop runs from its base index to its last index
  // inclusive.
  for (std::int32_t i = arc->GetBaseIndex(); i <= arc->GetLastIndex(); ++i) out.push_back(XYPtToDisplay(arc->GetPoint(i)));
  return out;
}

// The arc from alpha1 to alpha2 whose points are centre + R (cos(a - 90), sin(a - 90)), for picking.
std::vector<TXYPt> PickArc(const SmPlochaKruh& K) {
  constexpr double rad = std::numbers::pi / 180;
  std::vector<TXYPt> out;
  double from = K.Alfa1, to = K.Alfa2;
  // The two angles may be stored in either order. With Alfa1 = 30 and Alfa2 = -40 the 101 points
  // run from -40 to 30; angle 0 becomes -90 after the shift and gives the point (Stred.X, Stred.Y
  // - R), straight below the centre.
  if (to < from) std::swap(from, to);
  for (int i = 0; i <= 100; ++i) {
    const double a = (from + (to - from) * i / 100.0 - 90) * rad;
    out.push_back(XYPtToDisplay(TXYPt{K.Stred.X + K.R * std::cos(a), K.Stred.Y + K.R * std::sin(a)}));
  }
  return out;
}

void DrawCircle(TWorld& World, const SmPlochaKruh& K, const TQLRadaBodu* Terrain, const TNastaveniSmykPlocha& Settings,
                TColor Line, bool Labels, const TQelLayer& Layer) {
  stab::DrawCircle(World, CircleArc(K, Terrain), K, Settings, Line, Labels, Layer);
}

// Finds the current case, or null without a document, a stage or any case. AktualniVypocet counts
// from 1 while the list counts from its base index, hence the "+ n - 1". A stored number out of
// range falls back to the first case: 5 in a list of 3 is read as 1. The stored number itself is
// not corrected here; SelectCase writes it.
TVerizaDataVypocet* CaseOf(const TVerizaBase* Document) {
  const TVerizaFaze* stage = Document ? Document->GetAktVerizaFaze() : nullptr;
  if (!stage) return nullptr;
  const TVerizaDataVypocetList& list = stage->GetVypocty();
  const std::int32_t count = list.GetCount();
  if (count == 0) return nullptr;
  std::int32_t n = list.AktualniVypocet;
  if (n < 1 || n > count) n = 1;
  return list.GetCase(list.GetBaseIndex() + n - 1);
}

}  // namespace

std::string FactorLabelText(const TVerizaDataVypocet& Case, bool Running) {
  if (!Case.IsComputed()) return "Fs: není spočten";
  return "Fs: " + stab::FactorText(Case.Factor(), Running);
}

// --- TLayer_Vypocet ------------------------------------------------------------------------------

TLayer_Vypocet::TLayer_Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniSmykPlocha>()) {
  // Adds the mouse attributes to those the base class has set instead of replacing them.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icLinies);
}

// Layer and panel hold plain pointers to each other, so whichever goes first clears the other's.
// The comparison keeps a panel that has already been given another layer untouched.
TLayer_Vypocet::~TLayer_Vypocet() {
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

// Item 0 is the surface of the case; item 1 is what lies over it, namely the starting surface
// during a run or the surface being entered, edited or deleted.
std::int32_t TLayer_Vypocet::GetItemCount() { return Active() && Document ? 2 : 0; }

// During a run item 0 draws the latest copy of the search (RunPolygon2 or RunKruh2) and item 1 the
// dashed surface the run began with. Otherwise item 0 draws the surface of the case and item 1 the
// one being worked on, in the colour of the entry state.
void TLayer_Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TVerizaDataVypocet* c = CaseOf(Document);
  if (!c) return;
  if (c->TypSmPlochy != 0 && c->TypSmPlochy != 1) RaiseInternalError(kUnit, 1);
  const bool running = Frame && Frame->Running();
  const std::int32_t state = Frame ? Frame->EntryState() : 0;
  const bool polygonal = c->TypSmPlochy == 1;
  const TQLRadaBodu* terrain = Frame ? Frame->Terrain() : nullptr;
  // Decides colour, pen style and labels together: the full look applies when the layer is active
  // or when KreslitZadani was switched on in BB_KresbaClick.
  const bool full = Active() || KreslitZadani;
  const TColor line = full ? Settings->BarvaSmykPlochy() : ColorSleepZadavani;
  if (Item == 0) {
    World->SetPenStyle(full ? psSolid : psDash);
    World->SetPenWidth(ThinLine(*World));
    if (polygonal) {
      // Falls back to the polygon of the case as long as no copy has been taken, so the item does
      // not disappear at the start of a run.
      const TQLRadaBodu& row = running && Frame->RunPolygon2 ? *Frame->RunPolygon2 : c->GetPolygon();
      if (row.GetCount() > 0) DrawOutlineRow(*World, row, *Settings, line, full, *this);
    } else {
      const SmPlochaKruh& k = running && Frame->RunKruh2 ? *Frame->RunKruh2 : c->Kruh;
      if (HasCircle(k)) DrawCircle(*World, k, terrain, *Settings, line, full, *this);
    }
    World->SetPenStyle(psSolid);
  } else if (Item == 1) {
    // In plain browsing there is nothing to lay over the surface.
    if (!Frame || (!running && state == 0)) return;
    TColor colour = Settings->BarvaSmykPlochy();
    if (running) {
      World->SetPenStyle(psDash);
      World->SetPenWidth(ThinLine(*World));
    } else {
      World->SetPenStyle(psSolid);
      World->SetPenWidth(TUnitsValue{kSirkaPracovni, unMM});
      colour = ModeColour(state, colour, kUnit, 2);
    }
    if (polygonal) {
      // The row held by the point-row panel is NewRow in state 1 and the polygon of the case in
      // state 2. In state 3 it is still the polygon that BrowseControls put there.
      const TQLRadaBodu* row = running ? Frame->RunPolygon.get() : Frame->RadaBodu->RadaBodu;
      if (row && row->GetCount() > 0) DrawOutlineRow(*World, *row, *Settings, colour, false, *this);
    } else {
      // State 1 has no circle to draw here, because the arc being entered reaches the panel only
      // when it is finished, through ArcEntered.
      const SmPlochaKruh* k = running ? (Frame->RunKruh ? &*Frame->RunKruh : nullptr)
                                      : (state == 2 || state == 3 ? &c->Kruh : nullptr);
      if (k && HasCircle(*k)) DrawCircle(*World, *k, terrain, *Settings, colour, false, *this);
    }
    // Puts the solid pen back so that the dashes of a run do not carry over into later drawing.
    World->SetPenStyle(psSolid);
  } else {
    RaiseInternalError(kUnit, 3);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// Only item 0 can be picked, and only on an active layer; the overlay of item 1 never answers, so
// a double click is aimed at the surface of the case.
bool TLayer_Vypocet::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || Item != 0) return false;
  const TVerizaDataVypocet* c = CaseOf(Document);
  if (!c) return false;
  if (c->TypSmPlochy == 1) return NearOutline(*World, c->GetPolygon(), Pt);
  if (!HasCircle(c->Kruh)) return false;
  return stab::NearArc(*World, PickArc(c->Kruh), Pt);
}

// The item number is ignored: both items get one rectangle, which also takes in the run copies, as
// these may lie elsewhere than the surface of the case.
TXYRect TLayer_Vypocet::GetItemRect(TWorld* World, std::int32_t) {
  if (!Document) return TXYRect{0, 0, 0, 0};
  // The section and every surface the layer may draw, with room for the labels and the wide pen.
  stab::TSlipSurfaceRect r(Document->XMin, Document->YMin, Document->XMax, Document->YMax);
  if (const TVerizaDataVypocet* c = CaseOf(Document)) {
    r.Add(&c->GetPolygon());
    r.Add(c->Kruh);
  }
  if (Frame) {
    r.Add(Frame->RunPolygon.get());
    r.Add(Frame->RunPolygon2.get());
    r.Add(Frame->RunKruh);
    r.Add(Frame->RunKruh2);
    if (Frame->RadaBodu) r.Add(Frame->RadaBodu->RadaBodu);
  }
  return r.Rect(*World);
}

bool TLayer_Vypocet::ItemMouseClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) { return false; }

bool TLayer_Vypocet::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  // The check matters beyond the refusal: in a run SetEntryState would turn the 2 into 0, and
  // BrowseControls would hand the polygon back to the point-row panel while the analysis is
  // replacing it.
  if (Frame && !Frame->Running()) Frame->SetEntryState(2);
  return true;
}

void TLayer_Vypocet::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Vypocet::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// Passes a finished arc on to the panel; entries of another kind stop at the base class.
void TLayer_Vypocet::ItemAdd(const TItemAddInfo& Info) {
  TQelLayer::ItemAdd(Info);
  if (Info.Kind == 2 && Frame) Frame->ArcEntered(Info.Centre, Info.Radius);
}

// --- TSubForm_Vypocet ----------------------------------------------------------------------------

TSubForm_Vypocet::TSubForm_Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet"));
  setWindowTitle(Q("Výpočet"));
  setMinimumSize(650, 200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto tool = [this](QHBoxLayout* Bar, const QString& Text, bool Checkable) {
    return stab::AddTool(this, Bar, Text, Checkable);
  };

  auto* bar1 = new QHBoxLayout;
  bar1->setSpacing(1);
  LA_Vypocet = new QLabel(Q(" Výpočet: "), this);
  BB_Vypocet_Add = new QPushButton(Q("Přidat"), this);
  BB_Vypocet_Del = new QPushButton(Q("Odstranit"), this);
  TC_Vypocet = new QTabBar(this);
  TC_Vypocet->setExpanding(false);
  TC_Vypocet->setUsesScrollButtons(true);
  BB_Kresba = new QPushButton(Q("Kresba"), this);
  bar1->addWidget(LA_Vypocet);
  bar1->addWidget(BB_Vypocet_Add);
  bar1->addWidget(BB_Vypocet_Del);
  bar1->addWidget(TC_Vypocet, 1);
  bar1->addWidget(BB_Kresba);
  layout->addLayout(bar1);

  auto* bar2 = new QHBoxLayout;
  bar2->setSpacing(1);
  LA_SmPlocha = new QLabel(Q(" Smyk.plocha: "), this);
  bar2->addWidget(LA_SmPlocha);
  CX_TypSmPlochy = new QComboBox(this);
  CX_TypSmPlochy->addItems({Q("Kruhová"), Q("Polygonální")});
  bar2->addWidget(CX_TypSmPlochy);
  TB_Nahradit = tool(bar2, Q("Nahradit"), true);
  TB_Editovat = tool(bar2, Q("Editovat"), true);
  TB_Odstranit = tool(bar2, Q("Odstranit"), true);
  bar2->addWidget(new QLabel(Q(" Bod: "), this));
  TB_BodAdd = tool(bar2, Q("+•"), true);
  TB_BodEdit = tool(bar2, Q("✎•"), true);
  TB_BodDel = tool(bar2, Q("−•"), true);
  TB_BodAdd->setToolTip(Q("Přidat bod"));
  TB_BodEdit->setToolTip(Q("Editovat bod"));
  TB_BodDel->setToolTip(Q("Odstranit bod"));
  // Handed to the point-row panel together with the OK, Storno and end-of-edit buttons, so this
  // bar has to be built before that panel.
  auto* separator = new QWidget(this);
  bar2->addWidget(separator);
  TB_OK = tool(bar2, Q("OK"), false);
  TB_Storno = tool(bar2, Q("Storno"), false);
  TB_EndEdit = tool(bar2, Q("Konec editace"), false);
  bar2->addStretch();
  layout->addLayout(bar2);

  auto* columns = new QHBoxLayout;
  PN_Left = new QWidget(this);
  auto* left = new QVBoxLayout(PN_Left);
  left->setContentsMargins(0, 0, 0, 0);
  LA_Polygon = new QLabel(Q("Kruhová smyková plocha"), PN_Left);
  left->addWidget(LA_Polygon);
  RadaBodu = new TSubForm_RadaBodu(PN_Left, TB_OK, TB_Storno, TB_EndEdit, separator);
  RadaBodu->SetShowTyp(false);
  left->addWidget(RadaBodu, 1);
  Kruh = new TSubForm_KruhovaSmykovaPlocha(PN_Left);
  left->addWidget(Kruh, 1);
  // A hidden widget does not count in a layout, so the width of the circle panel is fixed here;
  // otherwise the column could shrink when a polygon is shown.
  PN_Left->setMinimumWidth(Kruh->sizeHint().width());
  columns->addWidget(PN_Left, 3);

  PN_Middle = new QWidget(this);
  auto* middle = new QVBoxLayout(PN_Middle);
  middle->setContentsMargins(0, 0, 0, 0);
  BB_Generuj = new QPushButton(Q("Generuj..."), PN_Middle);
  middle->addWidget(BB_Generuj);
  GB_Parametry = new QGroupBox(Q("Parametry výpočtu"), PN_Middle);
  auto* params = new QVBoxLayout(GB_Parametry);
  CB_Optimalizovat = new QCheckBox(Q("Optimalizovat smykovou plochu"), GB_Parametry);
  CB_KreslitPriOptimalizaci = new QCheckBox(Q("Kreslit sm. plochu při optimalizaci"), GB_Parametry);
  params->addWidget(CB_Optimalizovat);
  params->addWidget(CB_KreslitPriOptimalizaci);
  middle->addWidget(GB_Parametry);
  middle->addStretch();
  columns->addWidget(PN_Middle, 2);

  PN_Prubeh = new QWidget(this);
  auto* prubeh = new QVBoxLayout(PN_Prubeh);
  prubeh->setContentsMargins(0, 0, 0, 0);
  prubeh->addWidget(new QLabel(Q("Průběh výpočtu"), PN_Prubeh));
  BB_Pocitej = new QPushButton(Q("Počítej"), PN_Prubeh);
  LA_Fs = new QLabel(PN_Prubeh);
  RE_Vysledky = new report::TRichEdit98X(PN_Prubeh);
  prubeh->addWidget(BB_Pocitej);
  prubeh->addWidget(LA_Fs);
  prubeh->addWidget(RE_Vysledky, 1);
  columns->addWidget(PN_Prubeh, 3);
  layout->addLayout(columns, 1);

  RadaBodu->OnPointAdded = RadaBodu->OnPointChanged = RadaBodu->OnPointDeleted = [this](std::int32_t) {
    RepaintLayer();
  };
  // A Result of 0 means that the point was taken. Results are dropped only in state 2, where the
  // row belongs to the case; in state 1 the points go into NewRow, which does not affect the case
  // before OK. The change and delete handlers follow the same rule.
  RadaBodu->OnInsertPoint = [this](TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index,
                                   std::int32_t& Result, std::int32_t Side) {
    Row.InsertPoint(P, Side, Msg, Index, Result);
    if (Result == 0 && state_ == 2) CaseChanged();
  };
  RadaBodu->OnChangePoint = [this](TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                                   std::int32_t Side, TXYPt P) {
    stab::ChangeSlipPoint(Row, Index, P, Document->XMin, Document->XMax, Side, Result, Msg, Terrain());
    if (Result == 0 && state_ == 2) CaseChanged();
  };
  RadaBodu->OnDeletePoint = [this](TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) {
    Row.DeletePoint(Index, Result, Msg);
    if (Result == 0 && state_ == 2) CaseChanged();
  };
  RadaBodu->OnChangeType = [](TQLRadaBodu&, std::int32_t, std::string&) {};
  // Confirms a new polygon. With fewer than two points Result stays false and the entry goes on.
  // Otherwise the ends are fitted to the terrain and the row passes to the case, whose earlier
  // results no longer hold.
  RadaBodu->OnOK = [this](TQLRadaBodu*& Row, bool& Result) {
    Result = false;
    TVerizaDataVypocet* c = Case();
    if (!Row || !c) return;
    if (Row->GetCount() < 2) {
      ShowError("Smyková plocha musí mít minimálně dva body!");
      return;
    }
    EndsOntoTerrain(*Row);
    // The point-row panel lets go of the row before its ownership moves to the case. Once NewRow
    // has been moved from, SetEntryState(0) finds no points in it and does not ask whether to
    // abandon the entry.
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    Row = nullptr;
    c->SetPolygon(std::move(NewRow));
    Result = true;
    CaseChanged();
    SetEntryState(0);
  };
  // On a "no" Result stays false and the entry continues with its points. On a "yes" the panel is
  // detached first and NewRow is freed after it.
  RadaBodu->OnStorno = [this](TQLRadaBodu*&, bool& Result) {
    Result = false;
    if (!Ask(kStornoQuestion, mkWarning)) return;
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    NewRow.reset();
    Result = true;
    SetEntryState(0);
  };
  RadaBodu->OnEndEdit = [this] { SetEntryState(0); };

  connect(BB_Vypocet_Add, &QPushButton::clicked, this, [this] { BB_Vypocet_AddClick(); });
  connect(BB_Vypocet_Del, &QPushButton::clicked, this, [this] { BB_Vypocet_DelClick(); });
  // This signal also fires when code sets the index; the handler ignores those calls by means of
  // loading_.
  connect(CX_TypSmPlochy, &QComboBox::currentIndexChanged, this, [this](int I) { CX_TypSmPlochyChange(I); });
  // The button has already toggled when clicked arrives, so pressing it in starts the entry and
  // pressing it out asks for state 0. If leaving is refused, SetEntryState presses the button in
  // again.
  connect(TB_Nahradit, &QToolButton::clicked, this, [this] { SetEntryState(TB_Nahradit->isChecked() ? 1 : 0); });
  connect(TB_Editovat, &QToolButton::clicked, this, [this] { SetEntryState(TB_Editovat->isChecked() ? 2 : 0); });
  connect(TB_Odstranit, &QToolButton::clicked, this, [this] { SetEntryState(TB_Odstranit->isChecked() ? 3 : 0); });
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel})
    connect(b, &QToolButton::clicked, this, [this, b] { TB_BodClick(b); });
  connect(BB_Generuj, &QPushButton::clicked, this, [this] { BB_GenerujClick(); });
  connect(BB_Pocitej, &QPushButton::clicked, this, [this] { BB_PocitejClick(); });
  // The clicked signal does not fire on setChecked, so filling the boxes in SelectCase does not
  // count as a change by the user.
  connect(CB_Optimalizovat, &QCheckBox::clicked, this, [this] { CB_Click(); });
  connect(CB_KreslitPriOptimalizaci, &QCheckBox::clicked, this, [this] { CB_Click(); });
  connect(TC_Vypocet, &QTabBar::currentChanged, this, [this](int I) { TC_VypocetChange(I); });
  connect(BB_Kresba, &QPushButton::clicked, this, [this] { BB_KresbaClick(); });
}

TSubForm_Vypocet::~TSubForm_Vypocet() {
  // The progress callback captures this panel and must not outlive it.
  if (Document) Document->OnProgress = nullptr;
  RadaBodu->SetEntryMode(0);
  // The row is detached by hand because NewRow, a member, is destroyed before the QWidget base
  // deletes the child panels.
  RadaBodu->SetRadaBodu(4, nullptr, nullptr);
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

void TSubForm_Vypocet::SetDocument(TQLBase* ADocument) {
  velt::ScopedFlag loadingGuard(loading_);
  // A document of another type becomes null, and the panel then shows itself without a case.
  Document = dynamic_cast<TVerizaBase*>(ADocument);
  loadingGuard.Release();
  Refresh();
}

void TSubForm_Vypocet::SetSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin* AAdmin, TCustomStaticSchemaView*) {
  Schema = ASchema;
  Admin = AAdmin;
  RadaBodu->AttachSchema(ASchema, AAdmin);
  if (Layer) Layer->SetItemClass(icLinies);
}

// Rebuilds the panel from the document and drops an unfinished entry without asking, so a caller
// that must respect the entry goes through CanLeave first. Without a stage it passes -1, which
// SelectCase turns into the view without a case.
void TSubForm_Vypocet::Refresh() {
  NewRow.reset();
  state_ = 0;
  RebuildTabs();
  const TVerizaFaze* stage = Stage();
  SelectCase(stage ? stage->GetVypocty().AktualniVypocet : -1);
}

// Leaving a half-entered polygon may be refused by the user, in which case the state stays 1 and
// the result is false. State 3 needs no handling, since it ends within the SetEntryState call that
// starts it.
bool TSubForm_Vypocet::CanLeave() {
  if (state_ == 1 || state_ == 2) {
    SetEntryState(0);
    return state_ == 0;
  }
  return true;
}

TVerizaFaze* TSubForm_Vypocet::Stage() const { return Document ? Document->GetAktVerizaFaze() : nullptr; }

// Gives the stored number as it is, counted from 1, or 0 when there is no case; unlike CaseOf it
// does not replace a number out of range.
std::int32_t TSubForm_Vypocet::Number() const {
  const TVerizaDataVypocet* c = Case();
  return c ? Stage()->GetVypocty().AktualniVypocet : 0;
}

TVerizaDataVypocet* TSubForm_Vypocet::Case() const { return CaseOf(Document); }

// The first interface of the stage serves as the terrain. One with fewer than two points counts as
// missing, so callers need only test for null.
const TQLRadaBodu* TSubForm_Vypocet::Terrain() const {
  const TVerizaFaze* stage = Stage();
  if (!stage || stage->GetRozhrani().GetCount() == 0) return nullptr;
  const TQLRadaBodu* terrain = stage->GetRozhrani().GetItem(stage->GetRozhrani().GetBaseIndex());
  return terrain && terrain->GetCount() >= 2 ? terrain : nullptr;
}

// Filling the tab bar fires currentChanged, hence the loading_ guard. Afterwards no tab counts as
// shown, so a call has to be followed by SelectCase, as in Refresh and in adding and deleting a
// case.
void TSubForm_Vypocet::RebuildTabs() {
  velt::ScopedFlag loadingGuard(loading_);
  const std::int32_t count = Stage() ? Stage()->GetVypocty().GetCount() : 0;
  stab::FillAnalysisTabs(TC_Vypocet, count);
  shownTab_ = -1;
  loadingGuard.Release();
  BB_Vypocet_Del->setEnabled(count > 0);
}

// Shows case N, counted from 1, and stores it as the current one. -1 or a number past the end
// gives the first case, and an empty list gives the view without panels: with 2 cases, 3 becomes
// 1; with none, any N ends as -1. The loading_ guard keeps the handlers of the tabs and the kind
// box from taking these settings for input by the user.
void TSubForm_Vypocet::SelectCase(std::int32_t N) {
  TVerizaFaze* stage = Stage();
  const std::int32_t count = stage ? stage->GetVypocty().GetCount() : 0;
  if (N == -1 || N > count) N = 1;
  if (count == 0) N = -1;
  velt::ScopedFlag loadingGuard(loading_);
  if (N <= 0) {
    for (QWidget* w : {PN_Left, PN_Middle, PN_Prubeh}) w->hide();
    CX_TypSmPlochy->setEnabled(false);
    LA_SmPlocha->setEnabled(false);
    CB_Optimalizovat->setChecked(false);
    CB_KreslitPriOptimalizaci->setChecked(false);
    CX_TypSmPlochy->setCurrentIndex(0);
    BB_Generuj->setEnabled(false);
    shownTab_ = -1;
  } else {
    TVerizaDataVypocetList& list = stage->GetVypocty();
    const TVerizaDataVypocet& c = *list.GetCase(list.GetBaseIndex() + N - 1);
    if (c.TypSmPlochy != 0 && c.TypSmPlochy != 1) RaiseInternalError(kUnit, 4);
    TC_Vypocet->setCurrentIndex(N - 1);
    shownTab_ = N - 1;
    for (QWidget* w : {PN_Left, PN_Middle, PN_Prubeh}) w->show();
    CX_TypSmPlochy->setEnabled(true);
    LA_SmPlocha->setEnabled(true);
    CX_TypSmPlochy->setCurrentIndex(c.TypSmPlochy);
    CB_Optimalizovat->setChecked(c.Optimalizovat);
    CB_KreslitPriOptimalizaci->setChecked(c.KreslitPriOptimalizaci);
    BB_Generuj->setEnabled(c.TypSmPlochy == 1);
    list.AktualniVypocet = N;
  }
  loadingGuard.Release();
  ShowKind();
}

// Swaps between the polygon and the circle panel. It is reached in state 0, because the kind box
// is disabled during an entry and a change of case leaves the entry first; the closing
// SetEntryState therefore runs BrowseControls, which fills the visible panel.
void TSubForm_Vypocet::ShowKind() {
  const TVerizaDataVypocet* c = Case();
  const bool polygonal = c && c->TypSmPlochy == 1;
  RadaBodu->setVisible(polygonal);
  Kruh->setVisible(c && !polygonal);
  if (!c) {
    const velt::ScopedFlag loadingGuard(loading_);
    CX_TypSmPlochy->setCurrentIndex(-1);
  }
  BB_Generuj->setEnabled(polygonal);
  ShowFactor();
  ShowResults();
  SetEntryState(state_);
}

void TSubForm_Vypocet::ShowFactor() {
  const TVerizaDataVypocet* c = Case();
  if (!c) {
    LA_Fs->clear();
    return;
  }
  stab::ShowFactor(LA_Fs, QString::fromStdString(FactorLabelText(*c, running_)), c->IsComputed(), c->Factor());
}

void TSubForm_Vypocet::ShowResults() {
  RE_Vysledky->Clear();
  if (const std::int32_t n = Number(); n > 0) Stage()->WriteCaseResult(n, RE_Vysledky->GetVystup());
  RE_Vysledky->Refresh();
}

// To be called after any change that affects the outcome of the current case: its stored results
// would otherwise still be shown beside a surface they do not belong to.
void TSubForm_Vypocet::CaseChanged() {
  const std::int32_t n = Number();
  if (n <= 0) return;
  Stage()->ResetCaseResults(n);
  if (Document) Document->SetModified(true);
  ShowFactor();
  ShowResults();
}

bool TSubForm_Vypocet::HasSurface() const {
  const TVerizaDataVypocet* c = Case();
  if (!c) return false;
  return c->TypSmPlochy == 1 ? c->GetPolygon().GetCount() > 0 : HasCircle(c->Kruh);
}

void TSubForm_Vypocet::PointTools(bool Enabled) {
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setEnabled(Enabled);
}

// Leaves just Down pressed, or none of the three when Down is null. Because setChecked does not
// emit clicked, this does not call SetEntryState again.
void TSubForm_Vypocet::ReleaseSurfaceButtons(QToolButton* Down) {
  for (QToolButton* b : {TB_Nahradit, TB_Editovat, TB_Odstranit}) b->setChecked(b == Down);
}

// Sets the controls for state 0 from what the case holds, and attaches the polygon to the
// point-row panel for viewing.
void TSubForm_Vypocet::BrowseControls() {
  TVerizaDataVypocet* c = Case();
  const bool any = c != nullptr;
  CX_TypSmPlochy->setEnabled(any);
  BB_Pocitej->setEnabled(any);
  ReleaseSurfaceButtons();
  TB_Nahradit->setEnabled(any);
  const bool polygonal = any && c->TypSmPlochy == 1;
  if (!any) {
    TB_Editovat->setEnabled(false);
    TB_Odstranit->setEnabled(false);
  } else if (polygonal) {
    const bool points = c->GetPolygon().GetCount() > 0;
    TB_Editovat->setEnabled(points);
    TB_Odstranit->setEnabled(points);
    RadaBodu->SetRadaBodu(4, &c->GetPolygon(), Document);
    LA_Polygon->setText(Q("Polygonální smyková plocha"));
  } else {
    if (Admin) Admin->SetEntryLinieKind(lkArc);
    TB_Odstranit->setEnabled(HasCircle(c->Kruh));
    // Editing stays open without a circle too, as the dialog can be started on whatever values the
    // case holds.
    TB_Editovat->setEnabled(true);
    Kruh->ShowKruh(c->Kruh);
    RadaBodu->SetRadaBodu(4, nullptr, Document);
    if (Admin && Admin->GetMode() == 3) Admin->ResetMode();
    LA_Polygon->setText(Q("Kruhová smyková plocha"));
  }
  // Reads the state of the delete button, so it has to follow the branches above: with a surface
  // present the button offers to replace it, without one to enter it.
  TB_Nahradit->setText(TB_Odstranit->isEnabled() ? Q("Nahradit") : Q("Zadat"));
  for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setChecked(false);
  PointTools(false);
  RadaBodu->SetEntryMode(0);
}

void TSubForm_Vypocet::RepaintLayer() {
  if (Layer)
    Layer->Refresh();
  else if (Schema)
    Schema->InvalidateAll();
}

// Moves the panel into State and returns false if the move did not happen. A polygon entry and a
// polygon edit stay in their state until the user ends them; editing a circle and deleting run to
// their end inside the call and come back to 0.
bool TSubForm_Vypocet::SetEntryState(std::int32_t State) {
  TVerizaDataVypocet* c = Case();
  const bool polygonal = c && c->TypSmPlochy == 1;
  // Without a case or during a run the only state possible is 0.
  if (State != 0 && (!c || running_)) State = 0;
  // One entry never turns straight into another. A double click on the surface during a polygon
  // entry asks for 2 while the state is 1: the inner call goes to 0 first, may ask the user, and a
  // "no" leaves everything in state 1.
  if (State != 0 && state_ != 0 && State != state_ && !SetEntryState(0)) return false;
  switch (State) {
    case 0: {
      if (state_ == 1 && polygonal && NewRow && NewRow->GetCount() > 0 && !Ask(kStornoQuestion, mkWarning)) {
        // The click has already released the button, so it is pressed in again to match the entry
        // that goes on.
        ReleaseSurfaceButtons(TB_Nahradit);
        return false;
      }
      if (state_ == 1 && !polygonal) {
        // The arc entry on the canvas ends with the mode, however the mode is left.
        if (Admin) stab::EndCircleEntry(*Admin);
        ShowStatusHint(this, QString());
      }
      state_ = 0;
      NewRow.reset();
      BrowseControls();
      break;
    }
    case 1:
      // Only drawing a circle on the canvas is barred by the height factor; the dialog of state 2
      // has no such condition.
      if (!polygonal && NasobitelVysky() != 1.0) {
        ShowError("Kruhovou smykovou je možno graficky zadat jen při násobiteli výšky rovném 1.00!");
        // The state can only be 0 or 1 here, since the others were left above; in 1 the button
        // stays pressed for the entry still running.
        ReleaseSurfaceButtons(state_ == 0 ? nullptr : TB_Nahradit);
        return false;
      }
      state_ = 1;
      CX_TypSmPlochy->setEnabled(false);
      BB_Pocitej->setEnabled(false);
      ReleaseSurfaceButtons(TB_Nahradit);
      TB_Editovat->setEnabled(false);
      TB_Odstranit->setEnabled(false);
      if (polygonal) {
        // The new points go into a row of their own, so the polygon of the case stays intact and
        // visible until OK and is still there after Storno.
        NewRow = TQLRadaBodu::CreateEmpty();
        NewRow->Kind = 1;
        RadaBodu->SetRadaBodu(1, NewRow.get(), Document);
        LA_Polygon->setText(Q("Nová smyková plocha"));
        PointTools(true);
        TB_BodAdd->setChecked(true);
        // Called by hand because setChecked does not emit clicked.
        TB_BodClick(TB_BodAdd);
      } else if (Layer && Admin) {
        // The result does not come back here: the finished arc arrives through ItemAdd and
        // ArcEntered.
        stab::StartCircleEntry(*Layer, *Admin);
        ShowStatusHint(this, stab::CircleEntryHint());
      }
      break;
    case 2:
      state_ = 2;
      CX_TypSmPlochy->setEnabled(false);
      BB_Pocitej->setEnabled(false);
      ReleaseSurfaceButtons(TB_Editovat);
      TB_Nahradit->setEnabled(false);
      TB_Odstranit->setEnabled(false);
      if (!polygonal) {
        // Repainted before the dialog opens, so that the circle is already highlighted behind it.
        RepaintLayer();
        EditCircle();
        return SetEntryState(0);
      }
      PointTools(true);
      c->GetPolygon().Kind = 1;
      RadaBodu->SetRadaBodu(2, &c->GetPolygon(), Document);
      LA_Polygon->setText(Q("Smyková plocha"));
      TB_BodEdit->setChecked(true);
      TB_BodClick(TB_BodEdit);
      break;
    case 3:
      state_ = 3;
      CX_TypSmPlochy->setEnabled(false);
      BB_Pocitej->setEnabled(false);
      ReleaseSurfaceButtons(TB_Odstranit);
      TB_Nahradit->setEnabled(false);
      TB_Editovat->setEnabled(false);
      for (QToolButton* b : {TB_BodAdd, TB_BodEdit, TB_BodDel}) b->setChecked(false);
      LA_Polygon->setText(Q("Odstraňovaná smyk.plocha"));
      // Repainted before the question, so that the user sees the surface marked for deletion while
      // deciding.
      RepaintLayer();
      RemoveSurface();
      return SetEntryState(0);
    default: RaiseInternalError(kUnit, 5);
  }
  RepaintLayer();
  return true;
}

// Does nothing without a terrain, which the dialog needs. The circle of the case is replaced only
// after the dialog was accepted, so cancelling keeps both it and its results.
void TSubForm_Vypocet::EditCircle() {
  TVerizaDataVypocet* c = Case();
  const TQLRadaBodu* terrain = Terrain();
  if (!c || !terrain) return;
  TDlg_Kruh dialog(c->Kruh, *terrain, this);
  if ((ExecuteDialog ? ExecuteDialog(dialog) : dialog.exec()) != QDialog::Accepted) return;
  c->Kruh = dialog.Result;
  CaseChanged();
}

void TSubForm_Vypocet::RemoveSurface() {
  TVerizaDataVypocet* c = Case();
  if (!c || !Ask("Opravdu odstranit smykovou plochu?", mkWarning)) return;
  if (c->TypSmPlochy == 1)
    c->GetPolygon().Clear();
  else
    c->Kruh = SmPlochaKruh{};
  CaseChanged();
}

void TSubForm_Vypocet::EndsOntoTerrain(TQLRadaBodu& Row) const { stab::EndsOntoTerrain(Terrain(), Row); }

// PlaceCircle returns an empty text on success and a message otherwise. The entry ends either way,
// so after an error the user has to start it again.
void TSubForm_Vypocet::ArcEntered(TXYPt Centre, double R) {
  TVerizaDataVypocet* c = Case();
  const TQLRadaBodu* terrain = Terrain();
  if (c && terrain && state_ == 1) {
    if (const std::string message = stab::PlaceCircle(Centre, R, *terrain, c->Kruh); !message.empty())
      ShowError(message);
    else
      CaseChanged();
  }
  // Ends the canvas entry explicitly, because SetEntryState(0) does so only from state 1 of a
  // circular case, while an arc may arrive in another state.
  if (Admin) stab::EndCircleEntry(*Admin);
  SetEntryState(0);
}

// Has to run before the analysis begins to change the surface. The start copy stays as it is for
// the whole run; the best copy begins equal to it and is renewed on each progress call.
void TSubForm_Vypocet::TakeStartCopies() {
  const TVerizaDataVypocet* c = Case();
  if (!c) return;
  if (c->TypSmPlochy == 1) {
    RunPolygon = c->GetPolygon().CloneRow();
  } else {
    RunKruh = c->Kruh;
  }
  TakeBestCopies();
}

void TSubForm_Vypocet::TakeBestCopies() {
  const TVerizaDataVypocet* c = Case();
  if (!c) return;
  if (c->TypSmPlochy == 1)
    RunPolygon2 = c->GetPolygon().CloneRow();
  else
    RunKruh2 = c->Kruh;
}

void TSubForm_Vypocet::FreeRunCopies() {
  RunPolygon.reset();
  RunPolygon2.reset();
  RunKruh.reset();
  RunKruh2.reset();
}

void TSubForm_Vypocet::Progress() {
  // Invalidated while GetItemRect still takes in the previous copy; the refresh below follows with
  // the new one, so both the old and the new outline are covered.
  if (Layer) Layer->Invalidate();
  TakeBestCopies();
  // The user watches the search: the layer is drawn now, not when the event loop comes by.
  if (Layer) Layer->Refresh();
  ShowFactor();
  // repaint() paints at once, whereas update() would wait for the event loop, which does not run
  // while the analysis is computing.
  LA_Fs->repaint();
}

void TSubForm_Vypocet::BB_Vypocet_AddClick() {
  TVerizaFaze* stage = Stage();
  // CanLeave comes last, so an entry is disturbed only when a case can really be added. The
  // current case is read after it, once the entry has been closed.
  if (!stage || running_ || !CanLeave()) return;
  TVerizaDataVypocetList& list = stage->GetVypocty();
  const TVerizaDataVypocet* current = Case();
  // A new case starts as a copy of the current one, or blank when there is none. The list takes
  // over the pointer, and since the case is added at the end, its number equals the new count.
  std::unique_ptr<TVerizaDataVypocet> c = current ? current->CloneCase() : std::make_unique<TVerizaDataVypocet>(&list);
  list.Add(c.release());
  Document->SetModified(true);
  RebuildTabs();
  SelectCase(list.GetCount());
  RepaintLayer();
}

void TSubForm_Vypocet::BB_Vypocet_DelClick() {
  const std::int32_t n = Number();
  if (n <= 0 || running_ || !CanLeave()) return;
  if (!Ask("Opravdu odstranit aktuální výpočet?", mkConfirmation)) return;
  TVerizaDataVypocetList& list = Stage()->GetVypocty();
  // The point-row panel may point to the polygon of this case, so it lets go before the case is
  // removed.
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  list.AtClear(list.GetBaseIndex() + n - 1);
  Document->SetModified(true);
  RebuildTabs();
  // Deleting case 2 of 3 shows the former third as number 2; deleting 3 of 3 shows 2. After the
  // last remaining case the call gets 0, which leads to the view without a case.
  SelectCase(std::min(n, list.GetCount()));
  RepaintLayer();
}

void TSubForm_Vypocet::CX_TypSmPlochyChange(int Index) {
  TVerizaDataVypocet* c = Case();
  if (loading_ || !c || Index < 0 || Index > 1 || Index == c->TypSmPlochy) return;
  // The circle and the polygon are kept side by side in the case, so switching the kind back
  // brings up the earlier surface again.
  c->TypSmPlochy = Index;
  Document->SetModified(true);
  ShowKind();
  RepaintLayer();
}

void TSubForm_Vypocet::TB_BodClick(QToolButton* Button) {
  stab::PointToolClick(Button, TB_BodAdd, TB_BodEdit, TB_BodDel, *RadaBodu);
}

// Replaces the polygon by the part of an ellipse below the terrain. The values from the dialog
// stay in the case even if no arc results from them, so they can be corrected next time; the old
// polygon is cleared only after the new points exist.
void TSubForm_Vypocet::BB_GenerujClick() {
  TVerizaDataVypocet* c = Case();
  if (!c || c->TypSmPlochy != 1 || running_) return;
  if (!ExecuteEllipseDialog(*c, GB_Parametry, Schema, Admin, Layer ? Layer->Settings.get() : nullptr, ExecuteDialog))
    return;
  Document->SetModified(true);
  const TQLRadaBodu* terrain = Terrain();
  std::unique_ptr<TXYPtList> points;
  const std::unique_ptr<TXYPtList> line = terrain ? terrain->ToXYPtList() : nullptr;
  if (!line || !fem::EllipseBelowPolyline(c->ElipsaStred, *line, points, 1, c->ElipsaB, c->ElipsaA, c->ElipsaDeleni) ||
      !points) {
    ShowError(std::string("Elipsa není správně zadána!") + "\r" + "Opravte zadání!");
  } else {
    Stage()->ResetCaseResults(Number());
    TQLRadaBodu& polygon = c->GetPolygon();
    polygon.Clear();
    polygon.Kind = 1;
    polygon.AddXYPtList(*points);
  }
  Refresh();
  RepaintLayer();
}

void TSubForm_Vypocet::BB_PocitejClick() {
  TVerizaFaze* stage = Stage();
  const std::int32_t n = Number();
  if (!stage || n <= 0 || running_) return;
  bool mirror = false;
  const std::string text = stage->CheckCase(n, mirror);
  if (!text.empty()) {
    ShowError(text);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Set before anything else changes, so that from here on changes of tab, adding, deleting and
  // new entries are turned away until the run is over.
  running_ = true;
  RE_Vysledky->Clear();
  // The analysis writes the improved surface back as a new polygon: the point-row panel lets go
  // of the old one, and the end of the run shows the case's polygon again.
  RadaBodu->SetRadaBodu(4, nullptr, Document);
  TakeStartCopies();
  if (Case()->KreslitPriOptimalizaci)
    Document->OnProgress = [this] { Progress(); };
  else
    Document->OnProgress = nullptr;
  try {
    stage->AnalyseCase(n);
    // Cleared on the error path as well: the callback would otherwise be left in the document and
    // copy surfaces into the panel outside a run.
    Document->OnProgress = nullptr;
    FreeRunCopies();
    if (Layer) Layer->RefreshItem(0);
    SetEntryState(0);
  } catch (const std::exception& e) {
    Document->OnProgress = nullptr;
    FreeRunCopies();
    ShowError(e.what());
  }
  running_ = false;
  // Needed after a failed run too, because it gives the point-row panel its polygon back and
  // enables the buttons. running_ is already false, so the factor below is formatted as a final
  // one.
  SetEntryState(0);
  QApplication::restoreOverrideCursor();
  ShowFactor();
  ShowResults();
  RepaintLayer();
}

void TSubForm_Vypocet::CB_Click() {
  TVerizaDataVypocet* c = Case();
  if (loading_ || !c) return;
  // Compared before the new value is written. Only the optimisation switch affects the outcome and
  // drops the results; the switch for drawing during the search merely marks the document as
  // modified.
  const bool optimise = c->Optimalizovat != CB_Optimalizovat->isChecked();
  c->Optimalizovat = CB_Optimalizovat->isChecked();
  c->KreslitPriOptimalizaci = CB_KreslitPriOptimalizaci->isChecked();
  if (optimise)
    CaseChanged();
  else
    Document->SetModified(true);
}

void TSubForm_Vypocet::TC_VypocetChange(int Index) {
  if (loading_ || Index < 0 || Index == shownTab_) return;
  // A refused change puts the previous tab back, under loading_ so that this does not come in as
  // another change.
  if (running_ || !CanLeave()) {
    const velt::ScopedFlag loadingGuard(loading_);
    TC_Vypocet->setCurrentIndex(shownTab_);
    return;
  }
  SelectCase(Index + 1);
  RepaintLayer();
}

void TSubForm_Vypocet::BB_KresbaClick() {
  TVerizaFaze* stage = Stage();
  if (!stage) return;
  bool flag = stage->GetVypocty().BarevneKresleni;
  if (!ShowCalcDrawingDialog(flag, this)) return;
  stage->GetVypocty().BarevneKresleni = flag;
  // Stored twice on purpose of use: the list keeps the value with the stage, while KreslitZadani
  // is what ItemDraw reads.
  KreslitZadani = flag;
  Document->SetModified(true);
  if (Schema) Schema->InvalidateAll();
}

void TSubForm_Vypocet::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Each time the panel is shown it is read anew from the stage that is current by then.
  Refresh();
}

void TSubForm_Vypocet::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  stab::FitAnalysisTabs(TC_Vypocet, width(), {LA_Vypocet, BB_Vypocet_Add, BB_Vypocet_Del, BB_Kresba});
}

}  // namespace velt::veriza
