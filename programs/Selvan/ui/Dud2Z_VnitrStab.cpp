/*
 * Computes the internal stability of the current stage's anchors, lists it in a grid and draws the
 * soil block that belongs to the focused row. The frame makes the stage compute; the results stay
 * in the stage, and grid cells and layer read them from there at each refresh. Frame and layer
 * point at each other: the layer asks the frame for the focused row, and a focus change in the
 * grid refreshes the layer's schema. Selection marks must be saved and restored in pairs on the
 * same stage, which the frame's show, hide and leave steps take care of. A settings page edits the
 * layer's colours and switches.
 */
#include "Dud2Z_VnitrStab.h"

#include "Dud2Z_Hloubeni.h"
#include "Dud2Z_Supp.h"
#include "QL_EditLimits.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "QLZ_GrSupp.h"
#include "QL_Kotvy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_Riruz.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VeltVystup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace velt;

namespace {

constexpr char kUnit[] = "Dud2Z_VnitrStab";

// Static initialisation registers the layer class; the bool merely gives the lambda something to
// initialise, and the layer's constructor refers to it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dud2_VnitrStab::StaticClass());
  return true;
}();

using dud2z::ThinPen;

// The anchor's end in the drawing (depth downward) and its direction.
TXYPt Direction(const TQLKotva& A) {
  // Sklon is in degrees. Depth grows downward, so a positive slope points down into the soil: 30
  // gives about (0.87, 0.5), 0 gives (1, 0).
  const double a = A.Sklon * std::numbers::pi / 180;
  return TXYPt{std::cos(a), std::sin(a)};
}

// Distance is measured along the anchor from Pocatek: from (0, 2) with a slope of 30 degrees, 10
// leads to about (8.66, 7).
TXYPt Along(const TQLKotva& A, double Distance) {
  const TXYPt d = Direction(A);
  return TXYPt{A.Pocatek.X + d.X * Distance, A.Pocatek.Y + d.Y * Distance};
}

}  // namespace

// --- TLayer_Dud2_VnitrStab -----------------------------------------------------------------------

TLayer_Dud2_VnitrStab::TLayer_Dud2_VnitrStab(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniDud2_VnitrStab>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dud2_VnitrStab::~TLayer_Dud2_VnitrStab() = default;

// Null without a document. Callers test the result before they touch anchors or wall.
TDud2Faze* TLayer_Dud2_VnitrStab::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

// Turns a zero-based item into the list's own index. With three anchors and base index 1, item 0
// reads index 1, while item 3, the excavation bottom, gives null; that null is how the other
// methods tell an anchor from the bottom.
TQLKotva* TLayer_Dud2_VnitrStab::Kotva(std::int32_t Item) const {
  const TDud2Faze* stage = Stage();
  if (!stage || Item < 0 || Item >= stage->GetKotvy().GetCount()) return nullptr;
  return static_cast<TQLKotva*>(stage->GetKotvy().GetItem(Item + stage->GetKotvy().GetBaseIndex()));
}

// A stage without anchors still has one item, the bottom; without a stage there is none.
std::int32_t TLayer_Dud2_VnitrStab::GetItemCount() { return Stage() ? Stage()->GetKotvy().GetCount() + 1 : 0; }

bool TLayer_Dud2_VnitrStab::OwnColours() const { return Active() || KreslitZadani; }

// Walks round the block from the wall top along the ground, down to the anchor's end and back to
// the toe, without repeating the first point. Another order would make the edges cross. Stage and
// document are used untested here, so the caller must have checked them, as ItemDraw does.
std::vector<TXYPt> TLayer_Dud2_VnitrStab::SoilBlock(const TQLKotva& Anchor) const {
  const TTLRiruz& terrain = Stage()->GetRiruz();
  const TXYPt end = Anchor.Konec1;
  std::vector<TXYPt> block{TXYPt{0, 0}};
  // A ramp breaks where it ends.
  if (terrain.Typ == TTLRiruz::kNasep || terrain.Typ == TTLRiruz::kVykop) {
    // HeightAt counts upward and the drawing counts depth downward, hence the minus sign. With D =
    // 3 and an end at X = 8 the break is added; with D = 10 it lies beyond the end and is left
    // out.
    const double bx = terrain.D;
    if (bx < end.X) block.push_back(TXYPt{bx, -terrain.HeightAt(bx)});
  }
  block.push_back(TXYPt{end.X, -terrain.HeightAt(end.X)});
  block.push_back(end);
  block.push_back(TXYPt{0, Document->GetGeometrie().DelkaSteny});
  return block;
}

// Each anchor gets its root mark, but the line and the soil block belong to the focused one alone.
// Everything drawn here comes before the base class's own drawing.
void TLayer_Dud2_VnitrStab::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TDud2Faze* stage = Stage();
  if (!stage || !World) return;
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  const bool own = OwnColours();
  // The index just past the last anchor stands for the excavation bottom.
  if (Item == stage->GetKotvy().GetCount()) {
    const double d = stage->GetHloubeni().HloubkaJamy;
    const TXYRect r = stage->HloubeniRect();
    const TNastaveniDud2_Hloubeni fallback;
    // Without a linked excavation layer the default-constructed settings give pen and colour, so
    // the bottom is drawn either way.
    const TNastaveniDud2_Hloubeni& pit = Hloubeni ? *Hloubeni->Settings : fallback;
    World->SetPenColor(own ? pit.BarvaRiruz : ColorSleepZadavani);
    World->SetPenWidth(TUnitsValue{pit.TlCary, unMM});
    // The line ends a thirtieth of the wall length short of the wall at x = 0: for a wall of 12 it
    // stops at -0.4.
    World->LineXY(dfPen, TXYPt{r.X1, d}, TXYPt{-Document->GetGeometrie().DelkaSteny / 30, d}, true);
  } else if (const TQLKotva* anchor = Kotva(Item); anchor && Frame) {
    // The grid's row number and the item number are both zero-based, so they can be compared
    // directly.
    if (Frame->FocusedRow() == Item) {
      World->SetPenColor(Settings->BarvaPosuzKotva);
      World->SetPenWidth(TUnitsValue{0.8, unMM});
      World->LineXY(dfPen, anchor->Pocatek, anchor->Konec1, true);
      const std::vector<TXYPt> block = SoilBlock(*anchor);
      World->SetPenWidth(ThinPen(*World));
      std::unique_ptr<TGraphicObject> pattern;
      // The hatch is loaded just for an active or own-coloured drawing with the fill switched on.
      // Otherwise the pattern stays null and the block is drawn as an outline.
      if (own && IsDrawn(Settings->Vypln)) {
        TGraphicGallery* gallery = GetGraphicGallery();
        pattern = gallery ? gallery->LoadObject(gkFill, kProfilHatchName) : nullptr;
      }
      const TColor colour = own ? Settings->BarvaVypln : ColorSleepZadavani;
      World->SetPenColor(colour);
      World->SetBrushColor(colour);
      World->SetTextColor(colour);
      // A dynamic_cast of null yields null, so a missing gallery, a missing pattern and an object
      // of another kind all end in the plain outline below.
      if (auto* fill = dynamic_cast<TFill*>(pattern.get())) {
        World->SetBrushStyle(bsClear);
        World->FillPolygonPts(0, *fill, block, true);
      } else {
        World->PolygonPts(dfPen, block, true);
      }
    }
    if (IsDrawn(Settings->KorenKotvy)) {
      World->SetPenColor(Settings->BarvaKorenKotvy);
      World->SetPenWidth(TUnitsValue{0.8, unMM});
      // The root mark is one length unit long and centred on Delka: for 8 it runs from 7.5 to 8.5
      // along the anchor.
      World->LineXY(dfPen, Along(*anchor, anchor->Delka - 0.5), Along(*anchor, anchor->Delka + 0.5), true);
    }
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// Measures the distance from the point to the segment, not to the endless line. For an anchor from
// (0, 0) to (10, 0) and a point (4, 0.2), t is 0.4 and the distance 0.2. The clamp makes points
// beyond an end measure to that end, and an anchor of zero length is treated as its start point.
bool TLayer_Dud2_VnitrStab::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TQLKotva* a = Kotva(Item); a && World) {
    const TXYPt d{a->Konec1.X - a->Pocatek.X, a->Konec1.Y - a->Pocatek.Y};
    const double len2 = d.X * d.X + d.Y * d.Y;
    const double t = len2 > 0 ? std::clamp(((Pt.X - a->Pocatek.X) * d.X + (Pt.Y - a->Pocatek.Y) * d.Y) / len2, 0.0, 1.0)
                              : 0.0;
    const double dx = Pt.X - (a->Pocatek.X + t * d.X), dy = Pt.Y - (a->Pocatek.Y + t * d.Y);
    // The tolerance is in paper millimetres, so it covers more world length when the drawing is
    // zoomed out. A miss is passed on to the base class.
    if (std::hypot(dx, dy) <= World->MMToWorld(1.0)) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// Focuses the anchor's grid row, which in turn decides which soil block is drawn. A click on the
// excavation bottom leaves the focus alone. The base class still sees the click, but its answer is
// dropped and false is returned.
bool TLayer_Dud2_VnitrStab::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                           TShiftState Shift, TXYPt Pt) {
  if (Frame && Kotva(Item)) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return false;
}

void TLayer_Dud2_VnitrStab::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), true);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Dud2_VnitrStab::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), false);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_Dud2_VnitrStab ---------------------------------------------------------------------

TSubForm_Dud2_VnitrStab::TSubForm_Dud2_VnitrStab(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dud2_VnitrStab"));
  setWindowTitle(QStringLiteral("Vnitřní daridovuv"));
  setMinimumSize(400, 150);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  CG_VnitrStab = new TCellGrid(this);
  CG_VnitrStab->setObjectName(QStringLiteral("CG_VnitrStab"));
  CG_VnitrStab->SetMode(cmListbox);
  CG_VnitrStab->Appereance().SetHeaderRowCount(2);
  // Shared set-up of the three number cells: format and unit by quantity, two decimals, no empty
  // value.
  auto floatCell = [this](int Quantity) {
    auto* c = new TFloatEditCell(this);
    QuantityEntry(c->Data(), Quantity, {.Places = 11, .DecPlaces = 2});
    c->AttrRange()->SetAllowEmpty(false);
    return c;
  };
  FC_Sila = floatCell(dud2z::kAnchorForceUnit);
  FC_SilaMax = floatCell(dud2z::kAnchorForceUnit);
  FC_Stupen = floatCell(ql_unit::kRatio2);
  TC_Vyhovuje = new TTextEditCell(this);
  TC_Vyhovuje->AttrRange()->SetAllowEmpty(true);
  // The order of this table fixes the column numbers 0 to 3 that OnDataRead switches on; a column
  // moved here must be moved there as well.
  const struct {
    TCell* cell;
    const char* row0;
    QString row1;
    int width;
  } columns[] = {{FC_Sila, "Síla v kotvě", dud2z::UnitCaption(dud2z::kAnchorForceUnit, "kN"), 100},
                 {FC_SilaMax, "Max. dovol. síla", dud2z::UnitCaption(dud2z::kAnchorForceUnit, "kN"), 100},
                 {FC_Stupen, "Stupeň", QStringLiteral("stability"), 80},
                 {TC_Vyhovuje, "Vyhovuje", QString(), 80}};
  for (const auto& c : columns)
    dud2z::AddGridColumn(CG_VnitrStab, c.cell, QString::fromUtf8(c.row0), c.row1, c.width);
  CG_VnitrStab->SetScrollbars(ssVertical);
  // Negative rows are the header, and anchors are numbered from 1 for the user.
  CG_VnitrStab->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Č. kotvy") : QString::number(Row + 1);
  };
  CG_VnitrStab->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_VnitrStab->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Cells hold no results of their own: each read goes to the anchor itself, so refreshing the
  // cells is enough after a new computation.
  CG_VnitrStab->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column < 0 || Column > 3) RaiseInternalError(kUnit, 2);
    const TQLKotva* a = Layer ? Layer->Kotva(Row) : nullptr;
    // The layer may be unset or have no stage, so the anchor is then looked up through the frame's
    // own document with the same index shift.
    if (!a && Stage() && Row >= 0 && Row < Stage()->GetKotvy().GetCount())
      a = static_cast<TQLKotva*>(Stage()->GetKotvy().GetItem(Row + Stage()->GetKotvy().GetBaseIndex()));
    if (!a) return;
    switch (Column) {
      case 0: static_cast<TFloatEditCell*>(Cell)->SetValue(a->Sila); break;
      // Entries 4 and 5 of the anchor's result array hold the largest permitted force and the
      // degree; the check that fills them and this switch must agree on the places.
      case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(a->Vysledky2[4]); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(a->Vysledky2[5]); break;
      default:
        static_cast<TTextEditCell*>(Cell)->SetText(a->GetFlag() ? QStringLiteral("Vyhovuje")
                                                                : QStringLiteral("Nevyhovuje"));
    }
  };
  // The highlighted block depends on the focused row, so the drawing has to follow each change of
  // focus.
  CG_VnitrStab->OnLFocus = [this](TCustomCellGrid*, int) {
    if (Layer && Layer->GetSchema()) Layer->GetSchema()->Refresh();
  };
  layout->addWidget(CG_VnitrStab, 1);
  GB_Vysledky = new QGroupBox(QStringLiteral("Výsledky"), this);
  GB_Vysledky->setObjectName(QStringLiteral("GB_Vysledky"));
  GB_Vysledky->setMinimumWidth(230);
  auto* grid = new QGridLayout(GB_Vysledky);
  grid->addWidget(new QLabel(QStringLiteral("Minimální stupeň stability ="), GB_Vysledky), 0, 0);
  LA_Vysledky_MinStupen = new QLabel(GB_Vysledky);
  LA_Vysledky_MinStupen->setObjectName(QStringLiteral("LA_Vysledky_MinStupen"));
  grid->addWidget(LA_Vysledky_MinStupen, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Kotva číslo:"), GB_Vysledky), 1, 0);
  LA_Vysledky_3 = new QLabel(GB_Vysledky);
  LA_Vysledky_3->setObjectName(QStringLiteral("LA_Vysledky_3"));
  grid->addWidget(LA_Vysledky_3, 1, 1);
  BB_Podrobne = new QPushButton(QStringLiteral("Po&drobně"), GB_Vysledky);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  grid->addWidget(BB_Podrobne, 2, 1, Qt::AlignRight);
  grid->setRowStretch(3, 1);
  layout->addWidget(GB_Vysledky);
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // The default shows the window; replacing this function redirects the finished preview.
  ShowPreview = [](report::IVeltVystupPreview* Preview, const std::string& Title) { Preview->Show(Title.c_str(), 600, 0); };
}

TDud2Faze* TSubForm_Dud2_VnitrStab::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

// A document of another kind becomes null through the cast and leaves the grid without rows. The
// row count is set before the refresh so that no cell asks for an anchor that has gone.
void TSubForm_Dud2_VnitrStab::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TDud2Base*>(Value);
  CG_VnitrStab->Rows().SetCount(Stage() ? Stage()->GetKotvy().GetCount() : 0);
  CG_VnitrStab->Cells()->RefreshAll();
}

void TSubForm_Dud2_VnitrStab::ShowResults() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  // Both arguments are null, so no report output is handed over; BB_PodrobneClick runs the same
  // computation with one.
  stage->ComputeInternalStability(nullptr, nullptr);
  const TDud2_VnitrStab& r = stage->GetVnitrStab();
  LA_Vysledky_MinStupen->setText(QString::number(r.StupenMin, 'f', 2));
  char number[16];
  // Padded with blanks to three places, so anchor 2 reads "  2". The buffer holds the longest
  // 32-bit number with its sign.
  std::snprintf(number, sizeof number, "%3d", r.KotvaMin);
  LA_Vysledky_3->setText(QString::fromLatin1(number));
  CG_VnitrStab->Cells()->RefreshAll();
}

void TSubForm_Dud2_VnitrStab::SaveAndClearFlags() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  // A second call while marks are held must do nothing: it would otherwise store the cleared flags
  // over the kept ones, for instance when Refresh follows showEvent.
  if (!kept_) {
    keptSections_.clear();
    keptAnchors_.clear();
    TDud2_Geometrie& wall = Document->GetGeometrie();
    for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
      keptSections_.push_back(wall.GetItem(i)->Flags);
      wall.GetItem(i)->Flags = 0;
    }
    TQLKotvaList& anchors = stage->GetKotvy();
    for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
      TQLKotva& a = *static_cast<TQLKotva*>(anchors.GetItem(i));
      keptAnchors_.push_back(a.Flags);
      // Three selection bits are cleared and the rest stay, among them the verdict; the wall
      // sections above lose all their flags.
      a.Flags = static_cast<std::uint8_t>(a.Flags & ~(dud2z::kFocus | dud2z::kSelect | dud2z::kToDelete));
    }
    kept_ = true;
  }
}

void TSubForm_Dud2_VnitrStab::RestoreFlags() {
  TDud2Faze* stage = Stage();
  if (!stage || !kept_) return;
  // Dropped first, so that hiding the frame after Leave does not restore a second time.
  kept_ = false;
  TDud2_Geometrie& wall = Document->GetGeometrie();
  // Flags are matched by position, and k ends the loop when the list has grown since they were
  // kept.
  for (std::int32_t i = wall.GetBaseIndex(), k = 0; i <= wall.GetLastIndex() && k < std::ssize(keptSections_); ++i, ++k)
    wall.GetItem(i)->Flags = keptSections_[static_cast<std::size_t>(k)];
  TQLKotvaList& anchors = stage->GetKotvy();
  for (std::int32_t i = anchors.GetBaseIndex(), k = 0; i <= anchors.GetLastIndex() && k < std::ssize(keptAnchors_);
       ++i, ++k) {
    TQLKotva& a = *static_cast<TQLKotva*>(anchors.GetItem(i));
    // The verdict bit is the check's own; only the selection marks come back.
    a.Flags = static_cast<std::uint8_t>((a.Flags & ~(dud2z::kFocus | dud2z::kSelect | dud2z::kToDelete)) |
                                        (keptAnchors_[static_cast<std::size_t>(k)] &
                                         (dud2z::kFocus | dud2z::kSelect | dud2z::kToDelete)));
  }
}

// Runs the same three steps as showEvent. Marks already held stay as they are, because the save is
// skipped then.
void TSubForm_Dud2_VnitrStab::Refresh() {
  SetDocument(Document);
  ShowResults();
  SaveAndClearFlags();
}

// Must run while the old stage is still the current one: RestoreFlags finds the anchors through
// the document and would otherwise write the kept marks onto the new stage's anchors.
void TSubForm_Dud2_VnitrStab::Leave() { RestoreFlags(); }

std::int32_t TSubForm_Dud2_VnitrStab::FocusedRow() const { return CG_VnitrStab->Cells()->FocusedRow(); }

void TSubForm_Dud2_VnitrStab::FocusRow(std::int32_t Row) { CG_VnitrStab->Cells()->SetFocusedRow(Row); }

void TSubForm_Dud2_VnitrStab::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  SetDocument(Document);
  ShowResults();
  SaveAndClearFlags();
}

void TSubForm_Dud2_VnitrStab::hideEvent(QHideEvent* Event) {
  RestoreFlags();
  QWidget::hideEvent(Event);
}

void TSubForm_Dud2_VnitrStab::resizeEvent(QResizeEvent* Event) { QWidget::resizeEvent(Event); }

void TSubForm_Dud2_VnitrStab::BB_PodrobneClick() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner scope releases the output before the preview is shown. If the preview hands out no
    // output, the click ends without a window.
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    stage->ComputeInternalStability(nullptr, output.Get());
  }
  if (ShowPreview) ShowPreview(preview.Get(), "Vnitřní daridovuv");
}

// --- TSubForm_NastaveniDud2_VnitrStab ------------------------------------------------------------

TSubForm_NastaveniDud2_VnitrStab::TSubForm_NastaveniDud2_VnitrStab(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDud2_VnitrStab"));
  GB_VnitrStab = new QGroupBox(QStringLiteral("Vnitřní daridovuv"), this);
  GB_VnitrStab->setGeometry(4, 4, 300, 110);
  auto* grid = new QGridLayout(GB_VnitrStab);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_VnitrStab);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [this](const char* Name) {
    auto* c = new QCheckBox(QStringLiteral("Kreslit"), GB_VnitrStab);
    c->setObjectName(QLatin1String(Name));
    connect(c, &QCheckBox::clicked, this, [this] { CB_CelkoveKotyClick(); });
    return c;
  };
  grid->addWidget(new QLabel(QStringLiteral("Kořen kotvy :"), GB_VnitrStab), 0, 0);
  CB_KorenKotvy = check("CB_KorenKotvy");
  grid->addWidget(CB_KorenKotvy, 0, 1);
  BB_BarvaKorenKotvy = button("BB_BarvaKorenKotvy");
  grid->addWidget(BB_BarvaKorenKotvy, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Posuz. kotva :"), GB_VnitrStab), 1, 0);
  BB_BarvaPosuzKotva = button("BB_BarvaPosuzKotva");
  grid->addWidget(BB_BarvaPosuzKotva, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Výplň :"), GB_VnitrStab), 2, 0);
  CB_Vypln = check("CB_Vypln");
  grid->addWidget(CB_Vypln, 2, 1);
  BB_BarvaVypln = button("BB_BarvaVypln");
  grid->addWidget(BB_BarvaVypln, 2, 2);
  // Pairs each button with the settings field it edits, so that one handler serves all three.
  const struct {
    QPushButton* button;
    TColor TNastaveniDud2_VnitrStab::*colour;
  } colours[] = {{BB_BarvaKorenKotvy, &TNastaveniDud2_VnitrStab::BarvaKorenKotvy},
                 {BB_BarvaPosuzKotva, &TNastaveniDud2_VnitrStab::BarvaPosuzKotva},
                 {BB_BarvaVypln, &TNastaveniDud2_VnitrStab::BarvaVypln}};
  for (const auto& c : colours)
    connect(c.button, &QPushButton::clicked, this, [this, member = c.colour] {
      // Layer is read at the click, not at construction, since Setup supplies it later. The
      // callback redraws the button glyphs after an edit.
      if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings.get()->*member, Document, [this] { LoadControls(); });
    });
}

void TSubForm_NastaveniDud2_VnitrStab::Setup(TLayer_Dud2_VnitrStab* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniDud2_VnitrStab::LoadControls() {
  if (!Layer) return;
  const TNastaveniDud2_VnitrStab& s = *Layer->Settings;
  // While this flag is set CB_CelkoveKotyClick returns at once, so filling the boxes can't mark
  // the document as modified.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KorenKotvy->setChecked(s.KorenKotvy.Always);
  CB_Vypln->setChecked(s.Vypln.Always);
  SetColorButtonGlyph(BB_BarvaKorenKotvy, s.BarvaKorenKotvy);
  SetColorButtonGlyph(BB_BarvaPosuzKotva, s.BarvaPosuzKotva);
  SetColorButtonGlyph(BB_BarvaVypln, s.BarvaVypln);
}

// Both boxes are stored whichever was clicked. The layer is invalidated before its settings change
// and refreshed after them.
void TSubForm_NastaveniDud2_VnitrStab::CB_CelkoveKotyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  Layer->Settings->KorenKotvy.Always = CB_KorenKotvy->isChecked();
  Layer->Settings->Vypln.Always = CB_Vypln->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniDud2_VnitrStab::paintEvent(QPaintEvent* Event) {
  // Reloading at every paint shows colours that were changed elsewhere since the page was filled.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDud2_VnitrStab::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Keeps a margin of 4 pixels at either side: a page 308 wide gets a box of 300. A page narrower
  // than 8 gets width 0 instead of a negative one.
  GB_VnitrStab->resize(std::max(0, width() - 8), GB_VnitrStab->height());
}
