/*
 * Draws the blocks of the prefabricated wall, lets their height and width be edited on the
 * drawing, and provides the block table's values and the drawing settings page. The layer counts
 * items from 0 while the frame, the dialog and the printed numbers use the block list's own index,
 * so each hand-over adds the list's base index. Settings belong to the layer; the page edits them
 * in place through its Layer pointer. A size edited on the drawing goes into the block first and
 * then through the frame, if that is visible, or straight to the document.
 */
#include "VAdaZ_TvarZdi.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "VAdaZ_1TvarZdi.h"
#include "VAda_Base.h"
#include "QLZ_GrSupp.h"
#include "RCPshRad.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniVAda_TvarZdi, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VAdaZ_TvarZdi";
constexpr double kFocusWidth = 0.8;  // mm
constexpr TColor kSelectionColour = 0x00FF00;
// Colours keep red in the lowest byte, so this is red, not blue.
constexpr TColor kDeletionColour = 0x0000FF;
constexpr char kBlockHatch[] = "ZEMINA_30_120_PLNA";

// Registers the settings class and the layer class during static initialisation, before any window
// asks for them by class.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniVAda_TvarZdi::StaticClass()});
  RegisterGDESchemaLayer(TLayer_VAda_TvarZdi::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The flag values are bit positions, so a flag of value 2 gives the mask 4.
std::uint8_t Bit(TBlokFlag F) { return static_cast<std::uint8_t>(1u << F); }

TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels};
}

// Turns the colour's byte order round for the style sheet: 0x800000 has 0 in its red and green
// bytes and 80 in the blue one, giving #000080. An unchanged style is not set again, because
// LoadControls runs on each paint and a new style sheet would ask for another paint.
void SetColourStyle(QPushButton* Button, TColor C) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

// Counts the edges crossed by a ray going from the point towards larger X; an odd count means
// inside. In a unit square the point (0.5, 0.5) crosses only the side at X = 1, so it is inside.
// An edge counts only if its ends lie on different sides of the point's Y, which also skips
// horizontal edges and so avoids a division by zero. An empty polygon never enters the loop and
// gives false.
bool InsidePolygon(const std::vector<TXYPt>& P, TXYPt Pt) {
  bool inside = false;
  for (std::size_t i = 0, j = P.size() - 1; i < P.size(); j = i++) {
    if ((P[i].Y > Pt.Y) != (P[j].Y > Pt.Y) &&
        Pt.X < (P[j].X - P[i].X) * (Pt.Y - P[i].Y) / (P[j].Y - P[i].Y) + P[i].X)
      inside = !inside;
  }
  return inside;
}

// The corners in ring order: front foot, front top, back top, back foot. Taken in numerical order,
// P2 before P3, the outline would cross itself.
std::vector<TXYPt> BlockPolygon(const TPZedBlok& B) { return {B.P0, B.P1, B.P3, B.P2}; }

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

void TNastaveniVAda_TvarZdi::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Only the two colour schemes are known; another number raises internal error 3 before any
  // setting is touched.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 3);
  // Scheme 1 has the light tones, for instance white for the overall dimensions where scheme 2 has
  // black. The switches, the fill colour and the line width are the same in both.
  const bool dark = Scheme == 1;
  CelkoveKoty = {true, true};
  PodrobneKoty = {true, true};
  VyplnBloku = {false, false};
  Rezerva = {true, true};
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaVyplne = 0x808080;
  BarvaRezerva = dark ? 0xFFFF00 : 0xFF0000;
  TlCary = 0.2;
}

// The order written here is the file format: LoadSettings has to read the same fields in the same
// order. A field added later belongs at the end, under a higher version.
void TNastaveniVAda_TvarZdi::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &VyplnBloku, &Rezerva}) WriteDrawFlags(Stream, *f);
  for (const TColor c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVyplne, BarvaRezerva})
    WriteInteger(Stream, c);
  WriteReal(Stream, TlCary);
}

void TNastaveniVAda_TvarZdi::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &VyplnBloku, &Rezerva}) *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplne, &BarvaRezerva})
    *c = ReadInteger(Stream);
  // Streams of version 0 hold no line width. Reading one would take bytes that belong to whatever
  // follows, so the default of Reset is used.
  TlCary = version >= 1 ? ReadReal(Stream) : 0.2;
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_VAda_TvarZdi::TLayer_VAda_TvarZdi(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVAda_TvarZdi>()),
      range_(std::make_unique<TFloatRangeAttr>()) {
  // Adds to the attributes set by the base class instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_VAda_TvarZdi::~TLayer_VAda_TvarZdi() = default;

std::int32_t TLayer_VAda_TvarZdi::GetItemCount() { return Document ? Document->GetBloky().GetCount() : 0; }

// An inactive layer also gets its full colours while KreslitZadani is set; otherwise it is drawn
// in the sleeping colour.
bool TLayer_VAda_TvarZdi::OwnColours() const { return Active() || KreslitZadani; }

// Converts a drawing item to a list index: with a base index of 1, item 0 is block 1. The result
// is null without a document or outside the list, and the other methods use that as their test for
// a valid item.
TPZedBlok* TLayer_VAda_TvarZdi::Block(std::int32_t Item) const {
  if (!Document) return nullptr;
  const TPZedBlokList& blocks = Document->GetBloky();
  const std::int32_t i = Item + blocks.GetBaseIndex();
  return blocks.ValidIndex(i) ? blocks.GetBlok(i) : nullptr;
}

void TLayer_VAda_TvarZdi::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TPZedBlok* b = Block(Item);
  if (!World || !b) return;
  const std::vector<TXYPt> polygon = BlockPolygon(*b);
  const bool own = OwnColours();
  World->SetPenStyle(psSolid);
  if (own) {
    // Focus, selection and deletion marks belong to work on the screen, so KreslitZadani
    // suppresses all three.
    const bool focused = (b->Flags & Bit(c_BlokFocus)) && !KreslitZadani;
    World->SetPenWidth(TUnitsValue{focused ? kFocusWidth : Settings->TlCary, unMM});
    World->SetPenColor(Settings->BarvaKonstrukce);
    const bool green = !KreslitZadani && (b->Flags & Bit(c_BlokSelect));
    const bool red = !KreslitZadani && (b->Flags & Bit(c_BlokToDelete));
    bool drawn = false;
    if (green || red) {
      // A block that is both selected and marked for deletion shows the selection colour.
      World->SetBrushColor(green ? kSelectionColour : kDeletionColour);
      World->SetBrushStyle(bsSolid);
      World->PolygonPts(dfPen | dfBrush, polygon, true);
      drawn = true;
    } else if (IsDrawn(Settings->VyplnBloku)) {
      World->SetBrushColor(Settings->BarvaVyplne);
      // The hatch is tried only with KreslitZadani. If there is no gallery, no such object or it
      // is not a fill, drawn stays false and the solid fill below takes over.
      if (KreslitZadani) {
        TGraphicGallery* gallery = GetGraphicGallery();
        std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kBlockHatch) : nullptr;
        if (auto* pattern = dynamic_cast<TFill*>(object.get())) {
          World->SetBrushStyle(bsClear);
          World->FillPolygonPts(0, *pattern, polygon, true);
          // The outline follows the hatch so that the pattern does not cover it.
          World->PolygonPts(dfPen, polygon, true);
          drawn = true;
        }
      }
      if (!drawn) {
        World->SetBrushStyle(bsSolid);
        World->PolygonPts(dfPen | dfBrush, polygon, true);
        drawn = true;
      }
    }
    // Neither marked nor filled: the outline alone.
    if (!drawn) World->PolygonPts(dfPen, polygon, true);
  } else {
    World->SetPenColor(ColorSleepZadavani);
    World->SetPenWidth(ThinPen(*World));
    World->PolygonPts(dfPen, polygon, true);
  }
  // The number at the front foot, turned with the wall.
  World->SetTextFont(SharedTextFont(kNoteFont));
  World->SetTextHeight(TUnitsValue{2.0, unMM});
  World->SetTextColor(own ? Settings->BarvaKonstrukce : ColorSleepZadavani);
  World->SetTextFontColor(own ? Settings->BarvaKonstrukce : ColorSleepZadavani);
  World->SetTextAlign(TextAlign(0, 4));
  World->SetTextAngle(Document->GetBloky().Sklon);
  World->TextOutXY(b->P0, " " + std::to_string(Item + Document->GetBloky().GetBaseIndex()), false);
  // Angle and alignment go back to zero, or later texts in the same world would inherit the wall's
  // inclination.
  World->SetTextAngle(0);
  World->SetTextAlign(TextAlign(0, 0));
  // The overall height once, with the top block.
  if (Item == GetItemCount() - 1 && IsDrawn(Settings->CelkoveKoty)) {
    const TPZedBlokList& blocks = Document->GetBloky();
    const TPZedBlok& foot = *blocks.GetBlok(blocks.GetBaseIndex());
    const TPZedBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
    const TColor colour = own ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
    Dimension()->Attr.Color = colour;
    Dimension()->Attr.Font.Color = colour;
    TDimensionGeometry g;
    // Both ends share the X of the lowest block's front foot, so the dimension is the vertical
    // height alone: a foot at Y 0 and a top at Y 3.2 give 3.2, however far the top is shifted
    // sideways.
    const TXYPt from{foot.P0.X, top.P1.Y}, to = foot.P0;
    Dimension()->DrawVertical(from, to, QuantityText(ql_unit::kMainLength, std::fabs(to.Y - from.Y)), 2, 0, true, g);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// The whole area of a block reacts to the mouse; points outside it are left to the base class.
bool TLayer_VAda_TvarZdi::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (TPZedBlok* b = Block(Item); b && InsidePolygon(BlockPolygon(*b), Pt)) return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// Moves the table's focus to the row of the clicked block.
bool TLayer_VAda_TvarZdi::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  if (Frame && Block(Item)) Frame->FocusBlockRow(Item + Document->GetBloky().GetBaseIndex());
  return false;
}

bool TLayer_VAda_TvarZdi::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                            TXYPt) {
  // The double click is taken only with the left button, on a valid block and in the blocks mode.
  // In other cases the result is true; once the dialog has been opened it is false, whether it was
  // accepted or cancelled.
  if (!Frame || Button != Qt::LeftButton || !Block(Item) || !Frame->RB_RezimEditaceBloky->isChecked()) return true;
  Frame->OpenDialog(2, Item + Document->GetBloky().GetBaseIndex());
  Frame->UpdateButtons();
  return false;
}

void TLayer_VAda_TvarZdi::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_VAda_TvarZdi::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// Index 0 is the height and index 1 the width, which the reading, writing and drawing methods
// below rely on.
std::int32_t TLayer_VAda_TvarZdi::GetDimensionCount(std::int32_t Item) { return Block(Item) ? 2 : 0; }

bool TLayer_VAda_TvarZdi::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Block(Item) && IsDrawn(Settings->PodrobneKoty) && OwnColours();
}

// Dimensions can be edited in the dimensions mode, that is with RezimBloky off, or whenever
// KreslitZadani is set.
bool TLayer_VAda_TvarZdi::IsDimensionEditable(std::int32_t Item, std::int32_t) {
  return Block(Item) && (KreslitZadani || !Document->GetBloky().RezimBloky);
}

// Height and width share one range, from 0.05 inclusive. The object belongs to the layer and is
// filled again on each call, so the caller must neither free it nor keep changes in it.
// SetDimensionValue repeats the same limits.
TFloatRangeAttr* TLayer_VAda_TvarZdi::GetDimensionRange(std::int32_t Item, std::int32_t) {
  if (!Block(Item)) return nullptr;
  range_->SetMin(0.05);
  range_->SetIncludeMin(true);
  range_->SetMax(1e39);
  range_->SetIncludeMax(false);
  return range_.get();
}

double TLayer_VAda_TvarZdi::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  TPZedBlok* b = Block(Item);
  if (!b) return 0;
  switch (Index) {
    case 0: return b->h;
    case 1: return b->b;
    default: RaiseInternalError(kUnit, 1);
  }
}

// A value outside the range is dropped without a message: 0.05 is taken, 0.04 is not. The negated
// condition also refuses NaN, for which every comparison is false.
void TLayer_VAda_TvarZdi::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TPZedBlok* b = Block(Item);
  if (!b) return;
  // The range the edit checked: a block of no size would stand on nothing.
  if (!(Value >= 0.05 && Value < 1e39)) return;
  switch (Index) {
    case 0: b->h = Value; break;
    case 1: b->b = Value; break;
    default: RaiseInternalError(kUnit, 4);
  }
  Invalidate();
  // A visible frame takes the change over, so that its table rows show the new size; otherwise the
  // document is told directly that the structure has changed.
  if (Frame && Frame->isVisible()) {
    Frame->StoreControls();
    Frame->RefreshRows();
  } else {
    Document->StructureChanged();
  }
  Refresh();
}

void TLayer_VAda_TvarZdi::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  TPZedBlok* b = Block(Item);
  if (!b || !IsDimensionShown(Item, Index)) return;
  Dimension()->Attr.Color = Settings->BarvaPodrobneKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaPodrobneKoty;
  TDimensionGeometry g;
  if (Index == 0) {
    // The line stands at the back end with the larger X, so that it does not cut through the block
    // when foot and top are shifted. The text shows the stored h, not the distance between the
    // drawn points.
    const double x = std::max(b->P3.X, b->P2.X);
    Dimension()->DrawVertical(TXYPt{x, b->P3.Y}, TXYPt{x, b->P2.Y}, QuantityText(ql_unit::kMainLength, b->h), 1, 0,
                              true, g);
  } else {
    Dimension()->DrawHorizontal(b->P2, b->P0, QuantityText(ql_unit::kMainLength, b->b), 1, 0, true, g);
  }
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_VAda_TvarZdi::TSubForm_VAda_TvarZdi(QWidget* Parent)
    : TSubForm_BlockWall({{"Šířka", ql_unit::kMainLength, false},
                          {"Výška", ql_unit::kMainLength, false},
                          {"Odskok", ql_unit::kMainLength, true},
                          {"Odskok (L)", ql_unit::kMainLength, false},
                          {"Odskok (P)", ql_unit::kMainLength, false},
                          {"Vl. tíha", ql_unit::kUnitWeight, false},
                          {"Tření", -1, true},
                          {"Koheze", ql_unit::kStress, true}},
                         Parent) {
  // The position of a heading in the list above is the Column number that CellValue switches on,
  // so a column inserted or moved there needs the cases changed too.
  setObjectName(QStringLiteral("TSubForm_VAda_TvarZdi"));
}

TPZedBase* TSubForm_VAda_TvarZdi::Wall() const { return dynamic_cast<TPZedBase*>(Document); }

// Null while there is no document of this wall's class.
TWRCollection* TSubForm_VAda_TvarZdi::Blocks() const { return Wall() ? &Wall()->GetBloky() : nullptr; }

// This and the next two methods return references into the document, so an assignment through them
// changes the wall itself. They need a wall, and Block is the list's own index, not the layer's
// item.
std::uint8_t& TSubForm_VAda_TvarZdi::BlockFlags(std::int32_t Block) { return Wall()->GetBloky().GetBlok(Block)->Flags; }

double& TSubForm_VAda_TvarZdi::Sklon() { return Wall()->GetBloky().Sklon; }

bool& TSubForm_VAda_TvarZdi::RezimBloky() { return Wall()->GetBloky().RezimBloky; }

// Columns 0 and 1 are width and then height, the reverse of the layer's dimension indexes. A
// column outside 0 to 7 raises internal error 2.
double TSubForm_VAda_TvarZdi::CellValue(std::int32_t Block, std::int32_t Column) {
  const TPZedBlok& b = *Wall()->GetBloky().GetBlok(Block);
  switch (Column) {
    case 0: return b.b;
    case 1: return b.h;
    case 2: return b.k;
    case 3: return b.o1;
    case 4: return b.o2;
    case 5: return b.Gama;
    case 6: return b.Treni;
    case 7: return b.Koheze;
    default: RaiseInternalError(kUnit, 2);
  }
}

bool TSubForm_VAda_TvarZdi::OpenDialog(std::int32_t Mode, std::int32_t Block) {
  TPZedBase* wall = Wall();
  if (!wall) return false;
  const TPZedBlokList& blocks = wall->GetBloky();
  // The pattern carries the sizes and material values of the top block, but not its points or
  // flags. With an empty list it keeps the defaults of a new block.
  TPZedBlok pattern;
  if (blocks.GetCount() > 0) {
    const TPZedBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
    pattern.b = top.b, pattern.h = top.h, pattern.k = top.k, pattern.Gama = top.Gama, pattern.Treni = top.Treni,
    pattern.Koheze = top.Koheze, pattern.o1 = top.o1, pattern.o2 = top.o2;
  }
  TQL_Dlg_1_Blok dialog(this);
  dialog.Setup(Mode, pattern, Block);
  PlaceDialog(&dialog);
  return dialog.Execute() == QDialog::Accepted;
}

// --- Settings page ------------------------------------------------------------------------------------

TSubForm_NastaveniVAda_TvarZdi::TSubForm_NastaveniVAda_TvarZdi(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniVAda_TvarZdi"));
  auto* group = new QGroupBox(Q("Kreslení konstrukce"), this);
  group->setGeometry(4, 4, 320, 160);
  auto* grid = new QGridLayout(group);
  auto button = [group](const char* Name) {
    auto* b = new QPushButton(group);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [group](const char* Name) {
    auto* c = new QCheckBox(Q("Kreslit"), group);
    c->setObjectName(QLatin1String(Name));
    return c;
  };
  grid->addWidget(new QLabel(Q("Konstrukce:"), group), 0, 0);
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  // Each row pairs a label with the addresses of the members to fill, so the loop both creates the
  // controls and stores them for LoadControls and StoreControls.
  const struct {
    const char* label;
    QCheckBox** check;
    const char* checkName;
    QPushButton** button;
    const char* buttonName;
  } rows[] = {{"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
              {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty"},
              {"Výplň bloků:", &CB_VyplnBloku, "CB_VyplnBloku", &BB_BarvaVyplne, "BB_BarvaVyplne"}};
  int r = 1;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(Q(row.label), group), r, 0);
    *row.check = check(row.checkName);
    grid->addWidget(*row.check, r, 1);
    *row.button = button(row.buttonName);
    grid->addWidget(*row.button, r, 2);
    // Uses clicked because Qt does not emit it for setChecked, so loading the controls does not
    // store them back.
    connect(*row.check, &QCheckBox::clicked, this, [this] { ControlClick(); });
    ++r;
  }
  auto* width = new QHBoxLayout;
  width->addWidget(new QLabel(Q("Tl. čáry:"), group));
  FE_TlCary = new TFloatEdit(group);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->AttrFormat()->SetDecPlaces(1);
  // A width of 0 is excluded here and again in StoreControls.
  FE_TlCary->AttrRange()->SetMin(0);
  FE_TlCary->AttrRange()->SetIncludeMin(false);
  FE_TlCary->AttrRange()->SetMax(10);
  FE_TlCary->setFixedWidth(50);
  width->addWidget(FE_TlCary);
  width->addWidget(new QLabel(QStringLiteral("[mm]"), group));
  grid->addLayout(width, r, 0, 1, 3);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { ControlClick(); };
  const struct {
    QPushButton* button;
    TColor TNastaveniVAda_TvarZdi::*colour;
  } colours[] = {{BB_BarvaKonstrukce, &TNastaveniVAda_TvarZdi::BarvaKonstrukce},
                 {BB_BarvaCelkoveKoty, &TNastaveniVAda_TvarZdi::BarvaCelkoveKoty},
                 {BB_BarvaPodrobneKoty, &TNastaveniVAda_TvarZdi::BarvaPodrobneKoty},
                 {BB_BarvaVyplne, &TNastaveniVAda_TvarZdi::BarvaVyplne}};
  for (const auto& c : colours) {
    // The pointer to member is copied into the handler, since the table is gone once the
    // constructor ends. The settings themselves are looked up at the click, so the buttons can be
    // connected before Setup provides a layer.
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

// Keeps both pointers without owning them, so the layer and the document have to outlive their use
// by the page.
void TSubForm_NastaveniVAda_TvarZdi::Setup(TLayer_VAda_TvarZdi* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniVAda_TvarZdi::LoadControls() {
  if (!Layer) return;
  const TNastaveniVAda_TvarZdi& s = *Layer->Settings;
  // While this is set, ControlClick returns at once, so a change notice from the width field
  // cannot write half-loaded controls into the settings.
  Updating = true;
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(s.PodrobneKoty.Always);
  CB_VyplnBloku->setChecked(s.VyplnBloku.Always);
  SetColourStyle(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColourStyle(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColourStyle(BB_BarvaPodrobneKoty, s.BarvaPodrobneKoty);
  SetColourStyle(BB_BarvaVyplne, s.BarvaVyplne);
  // A field being typed in is left alone, as the next paint would otherwise overwrite the
  // unfinished text.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
  Updating = false;
}

void TSubForm_NastaveniVAda_TvarZdi::StoreControls() {
  if (!Layer) return;
  TNastaveniVAda_TvarZdi& s = *Layer->Settings;
  // Only the "always" switch belongs to the page; the one for the active layer stays.
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.PodrobneKoty.Always = CB_PodrobneKoty->isChecked();
  s.VyplnBloku.Always = CB_VyplnBloku->isChecked();
  // Text that is no number, or a width outside the range above 0 up to 10, leaves the old width:
  // 0.5 is stored, 12 is not. The switches are stored in either case.
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  if (valid && width > 0 && width <= 10) s.TlCary = width;
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniVAda_TvarZdi::ControlClick() {
  if (Updating || !Layer) return;
  // Invalidate comes before the settings change and Refresh after it, so both the old and the new
  // look are covered.
  Layer->Invalidate();
  StoreControls();
  Layer->Refresh();
}

// Colour refers to a field of the layer's settings, so a layer must be set. The dialog works on a
// copy, and cancelling it leaves the settings and the document's modified state as they were.
void TSubForm_NastaveniVAda_TvarZdi::EditColour(TColor& Colour) {
  TColor c = Colour;
  if (!ExecuteDlgBarva(c, this)) return;
  Layer->Invalidate();
  Colour = c;
  LoadControls();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}

// Reloading on each paint lets the page show settings changed elsewhere. It depends on
// LoadControls sparing the focused field and on SetColourStyle skipping equal styles.
void TSubForm_NastaveniVAda_TvarZdi::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}
