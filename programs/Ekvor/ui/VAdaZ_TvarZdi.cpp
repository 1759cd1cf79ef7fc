/*
 * Draws the blocks of the wall, lets their height and width be edited on the drawing, and feeds
 * the block grid and its dialog. The layer and the frame both work directly on the block list of
 * the document and keep no copy, so a value written through either is at once what the other
 * reads. The layer counts its items from zero while the list has its own base index, and Block is
 * the place where one is turned into the other.
 */
#include "VAdaZ_TvarZdi.h"

#include "FClasses.h"
#include "QL_Units.h"
#include "RCPshRad.h"
#include "VAdaZ_1TvarZdi.h"
#include "VAda_Base.h"
#include "VGLWorld.h"
#include "VKota.h"

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniVAda_TvarZdi, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VAdaZ_TvarZdi";

// The initializer registers the settings class and the layer class once, when the static objects
// of this unit are set up.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniVAda_TvarZdi::StaticClass()});
  RegisterGDESchemaLayer(TLayer_VAda_TvarZdi::StaticClass());
  return true;
}();

// The corners are listed around the outline: front bottom, front top, back top, back bottom. P3
// stands before P2 because the plain order P0, P1, P2, P3 would make the sides cross.
std::vector<TXYPt> BlockPolygon(const TPZedBlok& B) { return {B.P0, B.P1, B.P3, B.P2}; }

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniVAda_TvarZdi::TNastaveniVAda_TvarZdi() : TNastaveniBlokyZdi(kUnit, 3) { (void)unitStarted; }

// --- Layer ------------------------------------------------------------------------------------------

TLayer_VAda_TvarZdi::TLayer_VAda_TvarZdi(TPolyCollectionAdapter* Adapter)
    : TLayer_BlockWall(Adapter), Settings(std::make_unique<TNastaveniVAda_TvarZdi>()) {}

TWRCollection* TLayer_VAda_TvarZdi::BlockList() const { return Document ? &Document->GetBloky() : nullptr; }

std::vector<TXYPt> TLayer_VAda_TvarZdi::Polygon(std::int32_t Item) const { return BlockPolygon(*Block(Item)); }

// Returns null without a document or for an item outside the list, and the dimension methods rely
// on this as their test for a valid item.
TPZedBlok* TLayer_VAda_TvarZdi::Block(std::int32_t Item) const {
  if (!Document) return nullptr;
  const TPZedBlokList& blocks = Document->GetBloky();
  // With a base index of 1, item 0 is block 1 and item 2 is block 3.
  const std::int32_t i = Item + blocks.GetBaseIndex();
  return blocks.ValidIndex(i) ? blocks.GetBlok(i) : nullptr;
}

void TLayer_VAda_TvarZdi::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TPZedBlok* b = Block(Item);
  if (!World || !b) return;
  const TPZedBlokList& blocks = Document->GetBloky();
  DrawWallBlock(*World, *this, *Settings, BlockPolygon(*b), b->Flags, Item + blocks.GetBaseIndex(), b->P0, blocks.Sklon);
  // The overall height once, with the top block.
  if (Item == GetItemCount() - 1) {
    // The upper point takes its X from the foot and its Y from the top block, so the height is
    // measured vertically even when the wall leans. A foot corner at (0, 0) and a top corner at
    // (0.3, 2.4) give the points (0, 2.4) and (0, 0).
    const TPZedBlok& foot = *blocks.GetBlok(blocks.GetBaseIndex());
    const TPZedBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
    DrawWallHeight(*this, *Settings, TXYPt{foot.P0.X, top.P1.Y}, foot.P0, 2);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

std::int32_t TLayer_VAda_TvarZdi::GetDimensionCount(std::int32_t Item) { return Block(Item) ? 2 : 0; }

bool TLayer_VAda_TvarZdi::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Block(Item) && IsDrawn(Settings->PodrobneKoty) && OwnColours();
}

bool TLayer_VAda_TvarZdi::IsDimensionEditable(std::int32_t Item, std::int32_t) {
  // While RezimBloky is set, the dimensions can be edited only if KreslitZadani is on. Block is
  // tested first, which also guarantees that Document is not null here.
  return Block(Item) && (KreslitZadani || !Document->GetBloky().RezimBloky);
}

TFloatRangeAttr* TLayer_VAda_TvarZdi::GetDimensionRange(std::int32_t Item, std::int32_t) {
  return Block(Item) ? EditRange(TPZedBlok::kSideRange) : nullptr;
}

QString TLayer_VAda_TvarZdi::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  return QString::fromUtf8(Index == 0 ? "Výška h" : "Šířka b");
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

void TLayer_VAda_TvarZdi::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TPZedBlok* b = Block(Item);
  if (!b) return;
  // The range the edit checked: a block of no size would stand on nothing.
  if (!TPZedBlok::kSideRange.Holds(Value)) return;
  switch (Index) {
    case 0: b->h = Value; break;
    case 1: b->b = Value; break;
    default: RaiseInternalError(kUnit, 4);
  }
  // Reached only after a value was stored; a missing block or a value out of range returns earlier
  // and leaves the document untouched.
  DimensionEdited(Document);
}

void TLayer_VAda_TvarZdi::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  TPZedBlok* b = Block(Item);
  if (!b || !IsDimensionShown(Item, Index)) return;
  Dimension()->Attr.Color = Settings->BarvaPodrobneKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaPodrobneKoty;
  TDimensionGeometry g;
  if (Index == 0) {
    // Both ends share the rearmost X of the back edge, which keeps the line vertical and outside a
    // leaning block: with P3.X 1.2 and P2.X 1.0 it stands at 1.2. The text is the stored h, not
    // the distance between the two points.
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
  setObjectName(QStringLiteral("TSubForm_VAda_TvarZdi"));
}

// Gives null both for no document and for a document of another class, and Blocks passes that null
// on.
TPZedBase* TSubForm_VAda_TvarZdi::Wall() const { return dynamic_cast<TPZedBase*>(Document); }

TWRCollection* TSubForm_VAda_TvarZdi::Blocks() const { return Wall() ? &Wall()->GetBloky() : nullptr; }

// The reference leads into the block itself, so writing through it changes the document. It needs
// an existing wall and a valid list index, as do Sklon and RezimBloky for the wall.
std::uint8_t& TSubForm_VAda_TvarZdi::BlockFlags(std::int32_t Block) { return Wall()->GetBloky().GetBlok(Block)->Flags; }

double& TSubForm_VAda_TvarZdi::Sklon() { return Wall()->GetBloky().Sklon; }

bool& TSubForm_VAda_TvarZdi::RezimBloky() { return Wall()->GetBloky().RezimBloky; }

double TSubForm_VAda_TvarZdi::CellValue(std::int32_t Block, std::int32_t Column) {
  const TPZedBlok& b = *Wall()->GetBloky().GetBlok(Block);
  // The numbers follow the order of the captions in the constructor, so a column moved there has
  // to be moved here too. Column 5, for example, is "Vl. tíha" and returns Gama.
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
  // The dialog is offered the values of the top block as a pattern, and on an empty wall those of
  // a newly constructed block.
  TPZedBlok pattern;
  if (blocks.GetCount() > 0) {
    const TPZedBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
    // Sizes, offsets and material are taken over one by one; the corner points and Flags of the
    // top block stay out of the pattern.
    pattern.b = top.b, pattern.h = top.h, pattern.k = top.k, pattern.Gama = top.Gama, pattern.Treni = top.Treni,
    pattern.Koheze = top.Koheze, pattern.o1 = top.o1, pattern.o2 = top.o2;
  }
  TQL_Dlg_1_Blok dialog(this);
  dialog.Setup(Mode, pattern, Block);
  PlaceDialog(&dialog);
  return dialog.Execute() == QDialog::Accepted;
}

// --- Settings page ------------------------------------------------------------------------------------

TSubForm_NastaveniVAda_TvarZdi::TSubForm_NastaveniVAda_TvarZdi(QWidget* Parent) : TSubForm_NastaveniBlokyZdi(false, Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniVAda_TvarZdi"));
}

void TSubForm_NastaveniVAda_TvarZdi::Setup(TLayer_VAda_TvarZdi* ALayer, TQLBase* ADocument) {
  TSubForm_NastaveniBlokyZdi::Setup(ALayer, ALayer ? ALayer->Settings.get() : nullptr, ADocument);
}
