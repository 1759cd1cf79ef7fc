/*
 * Draws the entered subsoil courses as symmetrical diagrams in bands under the beam and offers a
 * page for setting their look. The document's subsoil kind decides how many items the layer has,
 * ItemBand turns an item into a band from 1 to 5, and ItemDraw reads that band's course from the
 * document at each drawing. Layer and page share one settings object owned by the layer: the page
 * writes its controls there and has the layer redraw itself. Setup must give the page its layer
 * first; until then loading and storing do nothing.
 */
#include "DediraZ_ReakcePodl.h"

#include "DediraZ_Geometrie.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "Dlg_Barvy.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_RadaBodu.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace velt;

namespace {

// Goes with the numbers 6 to 9 raised in this file; the frame of the same input mode raises its
// number 10 under the same name, so a new number must be free in both.
constexpr char kUnit[] = "DediraZ_ReakcePodl";

// Registers the layer class during static initialization; the bool exists only to give that call a
// place to run.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ReakcePodl::StaticClass());
  return true;
}();

// The band titles and the number of decimals of the values, by band.
const char* const kTitles[] = {"Modul C1 [MN/m³]", "Modul C2 [MN/m]", "Modul Edef [MPa]", "Poissonovo číslo ny [-]",
                               "Hloubka deformační zóny hz [m]"};
// Indexed by band - 1, like kTitles and the arrays in the settings.
constexpr int kDecimals[] = {2, 2, 2, 2, 2};

// Fixed(7.5, 2) gives "7.50". A text longer than 63 characters is cut, not written past the
// buffer.
std::string Fixed(double V, int Decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", Decimals, V);
  return text;
}

}  // namespace

TLayer_ReakcePodl::TLayer_ReakcePodl(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniReakcePodl>()) {
  // Adds the mouse attributes to those the base class has set, so none of them is lost.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TLayer_ReakcePodl::~TLayer_ReakcePodl() = default;

// Must agree with ItemBand, which accepts exactly the items counted here. The check for segments
// comes first, so a beam without any has no items whatever its kind.
std::int32_t TLayer_ReakcePodl::GetItemCount() {
  if (!Document || Document->GetUseky().GetCount() == 0) return 0;
  switch (Document->GetReakcePodl().Mode) {
    case TDediraReakcePodl::kZadat: return 2;
    case TDediraReakcePodl::kPocitat: return 0;
    case TDediraReakcePodl::kZEdef: return 3;
    default: RaiseInternalError(kUnit, 6);
  }
}

// Items count from 0 within the kind, bands from 1 over both kinds: item 1 is band 2 (C2) for
// kZadat but band 4 (ny) for kZEdef. kPocitat has no items and so ends in error 7 like an unknown
// kind. Without a document the result is 0, which is no band.
std::int32_t TLayer_ReakcePodl::ItemBand(std::int32_t Item) const {
  if (!Document) return 0;
  switch (Document->GetReakcePodl().Mode) {
    case TDediraReakcePodl::kZadat:
      if (Item < 0 || Item > 1) RaiseInternalError(kUnit, 8);
      return Item + 1;
    case TDediraReakcePodl::kZEdef:
      if (Item < 0 || Item > 2) RaiseInternalError(kUnit, 9);
      return Item + 3;
    default: RaiseInternalError(kUnit, 7);
  }
}

void TLayer_ReakcePodl::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  const std::int32_t band = ItemBand(Item);
  const TQLRadaBodu* row = Document->GetReakcePodl().Course(band);
  const std::size_t k = static_cast<std::size_t>(band - 1);
  // The course has its own colours while the layer is active or KreslitZadani is set; otherwise
  // diagram, title and middle line all take the one sleeping colour.
  const bool own = Active() || KreslitZadani;
  const TColor colour = own ? Settings->Barvy[k] : ColorSleepZadavani;
  const TColor axis = own ? Settings->BarvaStrednice : ColorSleepZadavani;
  const TXYRect r = Document->SubsoilBandRect(band);
  // Taken by size, so the order of the rectangle's corners does not matter.
  const double top = std::max(r.Y1, r.Y2), bottom = std::min(r.Y1, r.Y2);
  const double middle = (top + bottom) / 2, half = (top - bottom) / 2;
  const double x0 = Document->GetUseky().StartX;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{band == CurrentBand && Frame ? 0.5 : 0.1, unMM});
  const double label = Settings->VelikostPopisu;
  World->SetPenColor(axis);
  World->LineXY(dfPen, TXYPt{r.X1, middle}, TXYPt{r.X2, middle}, true);
  double largest = 0;
  for (std::int32_t i = 1; row && i <= row->GetCount(); ++i) largest = std::max(largest, std::fabs(row->GetY(i)));
  // The largest absolute value reaches the band's edge: with half = 1.5 and values 5 and 10 the
  // scale is 0.15 and the offsets are 0.75 and 1.5. A course of zeros gets scale 0, which avoids
  // the division and lays the diagram flat on the middle line.
  const double scale = largest > 0 ? half / largest : 0;
  if (row && row->GetCount() > 0) {
    // The diagram, centred on the band's middle line.
    std::vector<TXYPt> outline;
    // Runs forward along the upper edge, then back along its mirror image, so that n points give
    // one closed outline of 2n corners. The course's X counts from the beam's start, hence x0.
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      const TBodRady p = row->GetPoint(i);
      outline.push_back(TXYPt{x0 + p.X, middle + p.Y * scale});
    }
    for (std::int32_t i = row->GetCount(); i >= 1; --i) {
      const TBodRady p = row->GetPoint(i);
      outline.push_back(TXYPt{x0 + p.X, middle - p.Y * scale});
    }
    World->SetPenColor(colour);
    World->SetBrushColor(colour);
    World->SetBrushStyle(IsDrawn(Settings->Srafovat[k]) ? bsBDiagonal : bsClear);
    World->PolygonPts(dfPen | dfBrush, outline, true);
    // The hatch must not carry over into what is drawn after the diagram.
    World->SetBrushStyle(bsClear);
    // The outline's strokes, kept as the world keeps its lines: the title keeps clear of them.
    for (std::size_t i = 0; i < outline.size(); ++i) World->RegisterLine(outline[i], outline[(i + 1) % outline.size()]);
  }
  // The title's left top corner at the band's; written before the values, which keep clear of it.
  // Where the diagram's outline runs through it there (a course whose first value is not the
  // largest), over the band's middle line, else under it, inside an unhatched diagram.
  SetLabelFont(*World, label, colour);
  World->SetTextAngle(0);
  World->SetTextAlign(TextAlign(0, 0));
  TXYPt title{r.X1, top};
  // A hatched diagram leaves no clear place inside, so its title stays at the band's top even when
  // struck. Otherwise the place over the middle line is tried first, then the one under it; if
  // both are struck, the title also stays at the top.
  if (World->StrikesText(World->TextRectXY(title, kTitles[k])) && !IsDrawn(Settings->Srafovat[k])) {
    const double gap = World->MMToWorld(kTextClearanceMM);
    for (const auto& [at, vertical] : {std::pair{TXYPt{r.X1 + gap, middle + gap}, 4}, std::pair{TXYPt{r.X1 + gap, middle - gap}, 0}}) {
      World->SetTextAlign(TextAlign(0, vertical));
      if (!World->StrikesText(World->TextRectXY(at, kTitles[k]))) {
        title = at;
        break;
      }
      // Puts back the alignment that belongs to the top corner, in case no place is found; after a
      // break the alignment of the place found stays in force for the title.
      World->SetTextAlign(TextAlign(0, 0));
    }
  }
  World->TextOutXY(title, kTitles[k], false);
  if (row && row->GetCount() > 0 && IsDrawn(Settings->Hodnoty[k])) {
    World->SetTextAlign(TextAlign(1, 4));
    for (std::int32_t i = 1; i <= row->GetCount(); ++i) {
      const TBodRady p = row->GetPoint(i);
      const std::string value = Fixed(p.Y, kDecimals[k]);
      TXYPt at{x0 + p.X, middle + p.Y * scale};
      // A value under the band's top that would run into the title (or another value) stands on
      // the band's top instead, over the title, as the band's largest value does.
      if (World->RunsIntoText(World->TextRectXY(at, value), World->WrittenTexts())) at.Y = top;
      World->TextOutXY(at, value, false);
    }
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// --- TSubForm_NastaveniDedira_ReakcePodl ---------------------------------------------------------

TSubForm_NastaveniDedira_ReakcePodl::TSubForm_NastaveniDedira_ReakcePodl(QWidget* Parent) : QWidget(Parent) {
  // Lays out one grid row per course, in band order, since the same index serves the control
  // arrays and the settings. Rows 5 and 6 are fixed and follow the five courses. The handlers hang
  // on clicked, which Qt does not emit for setChecked, so loading the controls does not store them
  // again.
  setObjectName(QStringLiteral("TSubForm_NastaveniDedira_ReakcePodl"));
  GB_Kresleni = new QGroupBox(QStringLiteral("Kreslení"), this);
  GB_Kresleni->setGeometry(4, 4, 360, 200);
  auto* grid = new QGridLayout(GB_Kresleni);
  const char* const names[] = {"C1", "C2", "Edef", "ny", "hz"};
  for (std::size_t i = 0; i < TNastaveniReakcePodl::kCourses; ++i) {
    const int r = static_cast<int>(i);
    grid->addWidget(new QLabel(QString::fromUtf8(names[i]) + QStringLiteral(" :"), GB_Kresleni), r, 0);
    CB_Hodnoty[i] = new QCheckBox(QStringLiteral("Hodnoty"), GB_Kresleni);
    CB_Hodnoty[i]->setObjectName(QStringLiteral("CB_Hodnoty_") + QString::fromUtf8(names[i]));
    CB_Srafovat[i] = new QCheckBox(QStringLiteral("Šrafovat"), GB_Kresleni);
    CB_Srafovat[i]->setObjectName(QStringLiteral("CB_Srafovat_") + QString::fromUtf8(names[i]));
    BB_Barva[i] = new QPushButton(GB_Kresleni);
    BB_Barva[i]->setObjectName(QStringLiteral("BB_Barva_") + QString::fromUtf8(names[i]));
    BB_Barva[i]->setFixedWidth(40);
    grid->addWidget(CB_Hodnoty[i], r, 1);
    grid->addWidget(CB_Srafovat[i], r, 2);
    grid->addWidget(BB_Barva[i], r, 3);
    for (QCheckBox* c : {CB_Hodnoty[i], CB_Srafovat[i]})
      connect(c, &QCheckBox::clicked, this, [this] { StoreControls(); });
    connect(BB_Barva[i], &QPushButton::clicked, this, [this, i] {
      if (Layer) EditColour(Layer->Settings->Barvy[i]);
    });
  }
  grid->addWidget(new QLabel(QStringLiteral("Střednice průběhu :"), GB_Kresleni), 5, 0, 1, 3);
  BB_BarvaStrednice = new QPushButton(GB_Kresleni);
  BB_BarvaStrednice->setObjectName(QStringLiteral("BB_BarvaStrednice"));
  BB_BarvaStrednice->setFixedWidth(40);
  grid->addWidget(BB_BarvaStrednice, 5, 3);
  connect(BB_BarvaStrednice, &QPushButton::clicked, this, [this] {
    if (Layer) EditColour(Layer->Settings->BarvaStrednice);
  });
  auto* size = new QHBoxLayout;
  size->addWidget(new QLabel(QStringLiteral("Popis:"), GB_Kresleni));
  RB_Maly = new QRadioButton(QStringLiteral("Malý"), GB_Kresleni);
  RB_Stredni = new QRadioButton(QStringLiteral("Střední"), GB_Kresleni);
  RB_Velky = new QRadioButton(QStringLiteral("Velký"), GB_Kresleni);
  for (QRadioButton* b : {RB_Maly, RB_Stredni, RB_Velky}) {
    size->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { StoreControls(); });
  }
  grid->addLayout(size, 6, 0, 1, 4);
}

// Keeps both pointers without owning them. The document is needed only to be marked as modified.
void TSubForm_NastaveniDedira_ReakcePodl::Setup(TLayer_ReakcePodl* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

// Reads only the Always member of each setting, as StoreControls gives both members the same
// value. A text size other than 3, 4 or 5 has no button and raises an internal error.
void TSubForm_NastaveniDedira_ReakcePodl::LoadControls() {
  if (!Layer) return;
  const TNastaveniReakcePodl& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  for (std::size_t i = 0; i < TNastaveniReakcePodl::kCourses; ++i) {
    CB_Hodnoty[i]->setChecked(s.Hodnoty[i].Always);
    CB_Srafovat[i]->setChecked(s.Srafovat[i].Always);
    SetColorButtonGlyph(BB_Barva[i], s.Barvy[i]);
  }
  SetColorButtonGlyph(BB_BarvaStrednice, s.BarvaStrednice);
  switch (s.VelikostPopisu) {
    case 3: RB_Maly->setChecked(true); break;
    case 4: RB_Stredni->setChecked(true); break;
    case 5: RB_Velky->setChecked(true); break;
    default: RaiseInternalError("DediraN_ReakcePodl", 1);
  }
}

// Writes all controls back, whichever was clicked. The text size falls to 3 when neither the large
// nor the medium button is checked.
void TSubForm_NastaveniDedira_ReakcePodl::StoreControls() {
  if (Updating || !Layer) return;
  TNastaveniReakcePodl& s = *Layer->Settings;
  for (std::size_t i = 0; i < TNastaveniReakcePodl::kCourses; ++i) {
    s.Hodnoty[i] = {CB_Hodnoty[i]->isChecked(), CB_Hodnoty[i]->isChecked()};
    s.Srafovat[i] = {CB_Srafovat[i]->isChecked(), CB_Srafovat[i]->isChecked()};
  }
  s.VelikostPopisu = RB_Velky->isChecked() ? 5 : RB_Stredni->isChecked() ? 4 : 3;
  Layer->Invalidate();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

// Colour refers straight into the layer's settings, so the buttons are reloaded only when the call
// reports a change.
void TSubForm_NastaveniDedira_ReakcePodl::EditColour(TColor& Colour) {
  if (dedira::EditLayerColour(this, Colour, Layer, Document)) LoadControls();
}

// Loads before painting, so that settings changed elsewhere show at the next paint.
void TSubForm_NastaveniDedira_ReakcePodl::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDedira_ReakcePodl::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Keeps the margin of 4 pixels on both sides: a page 400 wide gives a box of 392, one narrower
  // than 8 gives 0.
  GB_Kresleni->resize(std::max(0, width() - 8), GB_Kresleni->height());
}
