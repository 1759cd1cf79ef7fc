/*
 * Draws the beam's supports on the schema canvas, answers the mouse on them, and fills the
 * settings page that chooses what is drawn and in which colours. The layer keeps no supports of
 * its own: item n stands for the document's list entry at base index plus n, the same numbering as
 * the rows of the frame's grid. Mark bits stored in the supports tell the drawing which one has
 * the focus, is selected or is to be deleted. The settings page edits the layer's Settings object
 * in place, flags the document as modified and repaints the layer.
 */
#include "DediraZ_Podpory.h"

#include "DediraZ_PodporyFrame.h"
#include "DediraZ_Supp.h"
#include "DediraZ_Geometrie.h"
#include "Dedira_Base.h"
#include "Dlg_Barvy.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

// Millimetres on paper; the size also sets how far below the anchor the texts start.
constexpr double kSymbolSize = 6.0;  // mm
constexpr double kHotWidth = 0.8;    // mm
constexpr double kItemWidth = 0.1;   // mm
constexpr TColor kSelectedColour = 0x00FF00;
constexpr TColor kMarkedColour = 0x0000FF;

// The initialiser runs for its side effect: it registers the layer class at start-up, with no
// explicit call.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dedira_Podpory::StaticClass());
  return true;
}();

// Two decimals, so 2.5 gives "2.50". A number too long for the buffer is cut at 63 characters by
// snprintf, not written past its end.
std::string Fixed(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

}  // namespace

// The test for both restraints has to come first; after either single test a support with both
// would get 1 or 5 instead of 3.
std::int32_t SupportSymbolKind(const TDediraPodpora& P) {
  if (P.BranenPosun && P.BranenoPootoceni) return 3;
  if (P.BranenPosun) return 1;
  if (P.BranenoPootoceni) return 5;
  return -1;
}

TLayer_Dedira_Podpory::TLayer_Dedira_Podpory(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDedira_Podpory>()) {
  // Added to the attributes the base constructor left, so that none of those is lost.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dedira_Podpory::~TLayer_Dedira_Podpory() = default;

// The result can be 0 while the list still holds supports, so Support() checks an item against the
// list and not against this count.
std::int32_t TLayer_Dedira_Podpory::GetItemCount() {
  if (!Document || Document->GetUseky().GetCount() == 0 || !IsDrawn(Settings->DrawSupports)) return 0;
  return Document->GetPodpory().GetCount();
}

// Turns a zero-based item into a list index: with base index 1, item 0 is entry 1. The result is
// null without a document or outside the list, and callers must test for it.
TDediraPodpora* TLayer_Dedira_Podpory::Support(std::int32_t Item) const {
  if (!Document || Item < 0 || Item >= Document->GetPodpory().GetCount()) return nullptr;
  return Document->GetPodpory().GetPodpora(Document->GetPodpory().GetBaseIndex() + Item);
}

// A support stores its x relative to the beam: with StartX 2 and P.X 3 the anchor lies at 5.
// Moving the beam's start therefore moves the supports with it.
TXYPt TLayer_Dedira_Podpory::Anchor(const TDediraPodpora& P) const {
  const TDediraUsekList& list = Document->GetUseky();
  return TXYPt{list.StartX + P.X, list.Pocatek.Y};
}

void TLayer_Dedira_Podpory::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TDediraPodpora* p = Support(Item);
  if (!p || !World) return;
  World->SetPenStyle(psSolid);
  // This is a reference to settings that outlive the call, so the size is written before each
  // symbol and does not depend on what an earlier drawing left there.
  TLoadSymbolSettings& symbols = LoadSymbolSettings();
  symbols.SupportWidth = TUnitsValue{kSymbolSize, unMM};
  symbols.SupportHeight = TUnitsValue{kSymbolSize, unMM};
  // The full look, with texts, is used while the layer is active or KreslitZadani is set. The
  // latter suppresses the interactive states, so focus, selection and delete marks do not show in
  // that drawing.
  const bool own = Active() || KreslitZadani;
  TColor colour = Settings->SupportColor;
  if (own) {
    const bool states = !KreslitZadani;
    World->SetPenWidth(TUnitsValue{states && (p->Marks & kDediraMarkFocus) ? kHotWidth : kItemWidth, unMM});
    // Selection takes precedence: a support marked both selected and to be deleted gets the
    // selection colour.
    if (states && (p->Marks & kDediraMarkSelect))
      colour = kSelectedColour;
    else if (states && (p->Marks & kDediraMarkToDelete))
      colour = kMarkedColour;
  } else {
    colour = ColorSleepZadavani;
    World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{kItemWidth, unMM} : TUnitsValue{0, unWorld});
  }
  World->SetPenColor(colour);
  World->SetBrushColor(colour);
  const TXYPt anchor = Anchor(*p);
  const std::int32_t kind = SupportSymbolKind(*p);
  // A support with nothing prevented has kind -1 and gets no symbol.
  if (kind >= 0) DrawSupportSymbol(*World, anchor, kind, 180, std::string(), true);
  if (IsDrawn(Settings->DrawSupportTexts) && own) {
    SetLabelFont(*World, 4, Settings->SupportTextColor);
    World->SetTextAlign(TextAlign(1, 0));
    World->SetTextAngle(0);
    // The first text stands 8 mm under the anchor (6 + 2) and a second one at 12 mm. A rotation
    // without a deflection text moves up to the 8 mm place, as the offset grows only when the
    // deflection is written.
    double below = kSymbolSize + 2;
    // Both flags are needed, because the enforced flag can stay stored after its restraint has
    // been taken off.
    if (p->BranenPosun && p->VynucenyPosun) {
      World->TextOutXY(TXYPt{anchor.X, anchor.Y - World->MMToWorld(below)}, Fixed(p->Posun) + " mm", false);
      below += 4;
    }
    if (p->BranenoPootoceni && p->VynucenePootoceni)
      World->TextOutXY(TXYPt{anchor.X, anchor.Y - World->MMToWorld(below)}, Fixed(p->Pootoceni) + " mRad", false);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

bool TLayer_Dedira_Podpory::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TDediraPodpora* p = Support(Item); p && World) {
    const TXYPt a = Anchor(*p);
    // The distance is in world units, hence the conversion of the paper radius. A miss still goes
    // to the base test, so this circle can only add to the area that responds.
    if (std::hypot(Pt.X - a.X, Pt.Y - a.Y) <= World->MMToWorld(3.0)) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Dedira_Podpory::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                           TShiftState Shift, TXYPt Pt) {
  // Moves the grid's focus to the same row, which also sets the focus mark that the drawing reads.
  // The click counts as handled whatever the base returns.
  if (Frame) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return true;
}

bool TLayer_Dedira_Podpory::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                              TXYPt) {
  if (!Frame || Button != Qt::LeftButton) return false;
  // Mode 2 edits an existing support and expects a list index, not an item number, so the base
  // index is added.
  Frame->OpenSupportDialog(2, Document->GetPodpory().GetBaseIndex() + Item);
  Frame->UpdateButtons();
  return true;
}

void TLayer_Dedira_Podpory::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Dedira_Podpory::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// --- TSubForm_NastaveniDedira_Podpory ------------------------------------------------------------

TSubForm_NastaveniDedira_Podpory::TSubForm_NastaveniDedira_Podpory(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDedira_Podpory"));
  GB_KresleniPodpor = new QGroupBox(QStringLiteral("Kreslení podpor"), this);
  GB_KresleniPodpor->setGeometry(4, 4, 300, 130);
  auto* grid = new QGridLayout(GB_KresleniPodpor);
  // The dimension rows stand hidden: the supports draw no dimensions.
  dedira::AddDrawRows(
      GB_KresleniPodpor, grid, 0,
      {{"Podpory :", &CB_Podpory, "CB_Podpory", &BB_BarvaPodpory, "BB_BarvaPodpory"},
       {"Popis :", &CB_Popis, "CB_Popis", &BB_BarvaPopis, "BB_BarvaPopis"},
       {"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty", false},
       {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty", false}},
      [this] { StoreControls(); });
  // Pairs each button with a member of the settings, not with an address: no layer is set yet, and
  // the colour is looked up in the layer's Settings at the click.
  const struct {
    QPushButton* button;
    TColor TNastaveniDedira_Podpory::*colour;
  } colours[] = {{BB_BarvaPodpory, &TNastaveniDedira_Podpory::SupportColor},
                 {BB_BarvaPopis, &TNastaveniDedira_Podpory::SupportTextColor},
                 {BB_BarvaCelkoveKoty, &TNastaveniDedira_Podpory::TotalDimensionColor},
                 {BB_BarvaPodrobneKoty, &TNastaveniDedira_Podpory::DetailDimensionColor}};
  for (const auto& c : colours) {
    // Copied so that the handler can hold it by value; the array is gone once the constructor
    // ends.
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

// Until this has run the page has no layer, and loading, storing and colour clicks do nothing.
void TSubForm_NastaveniDedira_Podpory::Setup(TLayer_Dedira_Podpory* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniDedira_Podpory::LoadControls() {
  if (!Layer) return;
  const TNastaveniDedira_Podpory& s = *Layer->Settings;
  // Should a box report a change while it is being set, StoreControls returns at once; otherwise
  // it would write the boxes not yet loaded over the settings.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_Podpory->setChecked(s.DrawSupports.Always);
  CB_Popis->setChecked(s.DrawSupportTexts.Always);
  CB_CelkoveKoty->setChecked(s.DrawTotalDimensions.Always);
  CB_PodrobneKoty->setChecked(s.DrawDetailDimensions.Always);
  SetColorButtonGlyph(BB_BarvaPodpory, s.SupportColor);
  SetColorButtonGlyph(BB_BarvaPopis, s.SupportTextColor);
  SetColorButtonGlyph(BB_BarvaCelkoveKoty, s.TotalDimensionColor);
  SetColorButtonGlyph(BB_BarvaPodrobneKoty, s.DetailDimensionColor);
}

void TSubForm_NastaveniDedira_Podpory::StoreControls() {
  if (Updating || !Layer) return;
  TNastaveniDedira_Podpory& s = *Layer->Settings;
  // Each box edits only the low byte of its word.
  s.DrawSupports.Always = CB_Podpory->isChecked();
  s.DrawSupportTexts.Always = CB_Popis->isChecked();
  s.DrawTotalDimensions.Always = CB_CelkoveKoty->isChecked();
  s.DrawDetailDimensions.Always = CB_PodrobneKoty->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Invalidate();
  Layer->Refresh();
}

// Colour refers to the member inside the layer's Settings, so a change lands there directly; the
// reload then renews the button glyphs.
void TSubForm_NastaveniDedira_Podpory::EditColour(TColor& Colour) {
  if (dedira::EditLayerColour(this, Colour, Layer, Document)) LoadControls();
}

void TSubForm_NastaveniDedira_Podpory::paintEvent(QPaintEvent* Event) {
  // Reading the settings at each paint shows changes made to them elsewhere.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDedira_Podpory::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Leaves 4 pixels on either side: a width of 308 gives 300. Below 8 the result is held at 0.
  GB_KresleniPodpor->resize(std::max(0, width() - 8), GB_KresleniPodpor->height());
}
