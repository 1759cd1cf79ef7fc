/*
 * Draws the block wall, lets its dimensions be edited on the drawing, and feeds the table of
 * blocks beside it. The layer turns drawing items into blocks through Block, and Kind decides what
 * each dimension of an item means; range, caption, value, setter and drawing all go through these
 * two. The frame gives its base class references into the wall's data and cell values by column,
 * and opens the dialog for one block. Both sides work on the same document, so an edit on the
 * drawing or in the dialog changes the same blocks.
 */
#include "ZaruroZ_TvarZdi.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "VeltVystup.h"
#include "ZaruroZ_1TvarZdi.h"
#include "Zaruro_Base.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniZaruro_TvarZdi, TQelNastaveni)

namespace {

constexpr char kUnit[] = "ZaruroZ_TvarZdi";
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;
constexpr char kNoMaterial[] = "(nepřiřazen)";

// Registers the settings class and the layer class during static initialisation; the settings
// constructor refers to the constant so that it counts as used.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZaruro_TvarZdi::StaticClass()});
  RegisterGDESchemaLayer(TLayer_Zaruro_TvarZdi::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Turns a flag's number into its mask in the block's flag byte: number 2 gives 4.
std::uint8_t Bit(TBlokFlag F) { return static_cast<std::uint8_t>(1u << F); }

// The corners go round the block in order, so neighbours in the list share an edge. Another order
// would make the outline cross itself.
std::vector<TXYPt> BlockPolygon(const TZaruroBlok& B) { return {B.BodLD, B.BodLH, B.BodPH, B.BodPD}; }

// The first three values equal the dimension's index on a block above the foot, and so does the
// anchorage at 3. Kind depends on this when it returns the index unchanged.
enum TKind : std::int32_t { kHeight = 0, kWidth = 1, kStep = 2, kAnchorage = 3 };

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniZaruro_TvarZdi::TNastaveniZaruro_TvarZdi() : TNastaveniBlokyZdi(kUnit, 3) { (void)unitStarted; }

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Zaruro_TvarZdi::TLayer_Zaruro_TvarZdi(TPolyCollectionAdapter* Adapter)
    : TLayer_BlockWall(Adapter), Settings(std::make_unique<TNastaveniZaruro_TvarZdi>()) {}

TWRCollection* TLayer_Zaruro_TvarZdi::BlockList() const { return Document ? &Document->GetBloky() : nullptr; }

std::vector<TXYPt> TLayer_Zaruro_TvarZdi::Polygon(std::int32_t Item) const { return BlockPolygon(*Block(Item)); }

// Items count from 0 and blocks from the list's base index: with a base of 1, item 0 is block 1.
// The null result for a missing document or an invalid item is what the other methods test for.
TZaruroBlok* TLayer_Zaruro_TvarZdi::Block(std::int32_t Item) const {
  if (!Document) return nullptr;
  const TZaruroBlokList& blocks = Document->GetBloky();
  const std::int32_t i = Item + blocks.GetBaseIndex();
  return blocks.ValidIndex(i) ? blocks.GetBlok(i) : nullptr;
}

// Draws the block, then its anchored mesh, and with the last item the overall height. Without a
// world or a block it returns before the base class is called.
void TLayer_Zaruro_TvarZdi::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TZaruroBlok* b = Block(Item);
  if (!World || !b) return;
  const TZaruroBlokList& blocks = Document->GetBloky();
  const bool own = OwnColours();
  DrawWallBlock(*World, *this, *Settings, BlockPolygon(*b), b->Flags, Item + blocks.GetBaseIndex(), b->BodLD,
                blocks.Sklon);
  if (b->PresahSite && IsDrawn(Settings->Kotveni)) {
    TColor colour = ColorSleepZadavani;
    if (own) {
      colour = Settings->BarvaKotveni;
      // The deletion test comes second, so a block that is both selected and marked for deletion
      // gets the deletion colour. Neither colour applies while KreslitZadani is set.
      if (!KreslitZadani && (b->Flags & Bit(c_BlokSelect))) colour = kSelectionColour;
      if (!KreslitZadani && (b->Flags & Bit(c_BlokToDelete))) colour = kDeletionColour;
      World->SetPenWidth(TUnitsValue{0.8, unMM});
    } else {
      // Without the layer's own colours the line is thin: 0.1 mm when the world's tag is set,
      // otherwise a pen of width 0.
      World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels});
    }
    World->SetPenColor(colour);
    World->SetPenStyle(psSolid);
    // The mesh starts at the block's corner BodPH and ends at BodKotveni, where its capacity is
    // written below when the layer uses its own colours.
    World->LineXY(dfPen, b->BodPH, b->BodKotveni, true);
    if (own) {
      World->SetTextColor(colour);
      World->SetTextFontColor(colour);
      World->TextOutXY(b->BodKotveni, QuantityText(ql_unit::kStress, b->Unosnost) + " " + QuantityUnit(ql_unit::kStress),
                       false);
    }
  }
  // The overall height once, with the top block.
  if (Item == GetItemCount() - 1) {
    // The upper point combines the foot's X with the top block's Y. This keeps the dimension line
    // vertical even when the blocks step back.
    const TZaruroBlok& foot = *blocks.GetBlok(blocks.GetBaseIndex());
    const TZaruroBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
    DrawWallHeight(*this, *Settings, TXYPt{foot.BodLD.X, top.BodLH.Y}, foot.BodLD, 3);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// For the foot, index 2 gives kind 3; for item 1, index 2 stays the step and index 3 is the
// anchorage. The foot has an index 2 only when its mesh is on, as GetDimensionCount sets.
std::int32_t TLayer_Zaruro_TvarZdi::Kind(std::int32_t Item, std::int32_t Index) const {
  // The foot has no step: its third dimension is the anchorage.
  if (Index == 2 && Item == 0) return kAnchorage;
  return Index;
}

std::int32_t TLayer_Zaruro_TvarZdi::GetDimensionCount(std::int32_t Item) {
  TZaruroBlok* b = Block(Item);
  if (!b) return 0;
  // Width and height are there for each block, the step only above the foot, the anchorage only
  // with the mesh on. The foot therefore has 2 or 3 dimensions and an upper block 3 or 4.
  return 2 + (Item > 0 ? 1 : 0) + (b->PresahSite ? 1 : 0);
}

// In the block mode the dimensions are hidden, unless KreslitZadani is set.
bool TLayer_Zaruro_TvarZdi::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Block(Item) && (!Document->GetBloky().RezimBloky || KreslitZadani);
}

bool TLayer_Zaruro_TvarZdi::IsDimensionEditable(std::int32_t Item, std::int32_t Index) {
  return IsDimensionShown(Item, Index);
}

namespace {

// The range of a dimension kind, the block's own; an anchorage of 0 typed on the drawing takes the
// overlapping mesh away.
TEntryRange KindRange(std::int32_t Kind) {
  switch (Kind) {
    case kHeight: case kWidth: return TZaruroBlok::kSideRange;
    case kStep: return TZaruroBlok::kStepRange;
    default: return {0, TZaruroBlok::kKotveniRange.Max};
  }
}

}  // namespace

// Without a block there is no range to give, hence the null result.
TFloatRangeAttr* TLayer_Zaruro_TvarZdi::GetDimensionRange(std::int32_t Item, std::int32_t Index) {
  if (!Block(Item)) return nullptr;
  return EditRange(KindRange(Kind(Item, Index)));
}

QString TLayer_Zaruro_TvarZdi::GetDimensionCaption(std::int32_t Item, std::int32_t Index) {
  if (!Block(Item)) return {};
  switch (Kind(Item, Index)) {
    case kHeight: return QString::fromUtf8("Výška");
    case kWidth: return QString::fromUtf8("Šířka");
    case kStep: return QString::fromUtf8("Odskok");
    default: return QString::fromUtf8("Délka kotvení");
  }
}

// Returns 0 for an item without a block, so callers cannot tell this from a stored 0.
double TLayer_Zaruro_TvarZdi::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  TZaruroBlok* b = Block(Item);
  if (!b) return 0;
  switch (Kind(Item, Index)) {
    case kHeight: return b->Vyska;
    case kWidth: return b->Sirka;
    case kStep: return b->Odstup;
    case kAnchorage: return b->Kotveni;
    default: RaiseInternalError(kUnit, 1);
  }
}

// A value outside the range of its kind is dropped without a message, and the document is not told
// of a change. The same KindRange serves the edit, so the two agree on the limits.
void TLayer_Zaruro_TvarZdi::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TZaruroBlok* b = Block(Item);
  if (!b) return;
  const std::int32_t kind = Kind(Item, Index);
  // The range the edit checked.
  if (!KindRange(kind).Holds(Value)) return;
  switch (kind) {
    case kHeight: b->Vyska = Value; break;
    case kWidth: b->Sirka = Value; break;
    case kStep: b->Odstup = Value; break;
    // The range for this kind starts at 0, which is why 0 gets this far. With a stored length of
    // 2, typing 0 switches the mesh off and leaves the 2 in the block.
    case kAnchorage:
      // No anchorage is no overlapping mesh; the length stays for when it is switched on again.
      if (std::fabs(Value) <= 1e-6)
        b->PresahSite = false;
      else
        b->Kotveni = Value;
      break;
    default: RaiseInternalError(kUnit, 4);
  }
  // Reached only when a value was accepted and the block already holds it.
  DimensionEdited(Document);
}

// Detailed dimensions need three things besides a block: the item's dimensions must be shown, the
// setting must ask for them, and the layer must be using its own colours.
void TLayer_Zaruro_TvarZdi::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  TZaruroBlok* b = Block(Item);
  if (!b || !IsDimensionShown(Item, Index) || !IsDrawn(Settings->PodrobneKoty) || !OwnColours()) return;
  Dimension()->Attr.Color = Settings->BarvaPodrobneKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaPodrobneKoty;
  TDimensionGeometry g;
  const auto text = [](double V) { return QuantityText(ql_unit::kMainLength, V); };
  switch (Kind(Item, Index)) {
    case kHeight: Dimension()->DrawVertical(b->BodPD, b->BodPH, text(b->Vyska), 1, 0, true, g); break;
    case kWidth: Dimension()->DrawHorizontal(b->BodPD, b->BodLD, text(b->Sirka), 1, 0, true, g); break;
    // The step is measured from this block's BodLD to BodLH of the block below, so it needs the
    // item before it. The foot never gets here, because Kind turns its index 2 into the anchorage.
    case kStep: {
      const TZaruroBlok* below = Block(Item - 1);
      if (below) Dimension()->DrawHorizontal(b->BodLD, below->BodLH, text(b->Odstup), 1, 0, true, g);
      break;
    }
    case kAnchorage: Dimension()->DrawHorizontal(b->BodKotveni, b->BodPH, text(b->Kotveni), 1, 0, true, g); break;
    default: break;
  }
}

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_Zaruro_TvarZdi::TSubForm_Zaruro_TvarZdi(QWidget* Parent)
    : TSubForm_BlockWall({{"Šířka", ql_unit::kMainLength, false},
                          {"Výška", ql_unit::kMainLength, false},
                          {"Odskok", ql_unit::kMainLength, true},
                          {"Přesah", -2, false, TBlockColumn::Check, "sítě", 40},
                          {"Únosnost", ql_unit::kStress, false},
                          {"Kotvení", ql_unit::kMainLength, false},
                          {"Materiál", -2, false, TBlockColumn::Text, nullptr, 120}},
                         Parent) {
  setObjectName(QStringLiteral("TSubForm_Zaruro_TvarZdi"));
  IL_SklonZdi->SetCaption(Q("Sklon zarurou :"));
  FE_SklonZdi->setObjectName(QStringLiteral("FE_SklonZarurou"));
  LA_InfoKonstrukcniZasady = new QLabel(Q("Konstrukční zásady porušeny."), this);
  LA_InfoKonstrukcniZasady->setObjectName(QStringLiteral("LA_InfoKonstrukcniZasady"));
  QFont bold = LA_InfoKonstrukcniZasady->font();
  bold.setBold(true);
  LA_InfoKonstrukcniZasady->setFont(bold);
  LA_InfoKonstrukcniZasady->setStyleSheet(QStringLiteral("color: red;"));
  LA_InfoKonstrukcniZasady->resize(200, 17);
  // The note and its button start hidden; UpdateButtons shows them when a construction rule is
  // broken.
  LA_InfoKonstrukcniZasady->hide();
  BB_Podrobne = new QPushButton(Q("P&odrobně"), this);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  BB_Podrobne->resize(76, 25);
  BB_Podrobne->hide();
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
}

// Places the two controls from the right edge inwards, so the button must move before the note,
// which takes its position from it. At a width of 400 the button is at 400 - 4 - 76 = 320 and the
// note at 320 - 4 - 200 = 116.
void TSubForm_Zaruro_TvarZdi::resizeEvent(QResizeEvent* Event) {
  TSubForm_BlockWall::resizeEvent(Event);
  BB_Podrobne->move(width() - 4 - BB_Podrobne->width(), 16);
  LA_InfoKonstrukcniZasady->move(BB_Podrobne->x() - 4 - LA_InfoKonstrukcniZasady->width(), 20);
  LA_InfoKonstrukcniZasady->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Null both without a document and with one of another type; methods that can run without a wall
// test for it.
TZaruroBase* TSubForm_Zaruro_TvarZdi::Wall() const { return dynamic_cast<TZaruroBase*>(Document); }

TWRCollection* TSubForm_Zaruro_TvarZdi::Blocks() const { return Wall() ? &Wall()->GetBloky() : nullptr; }

// This and the next two methods return references into the wall's data, so the base class changes
// the document directly through them. They need a wall, and this one a valid block index too.
std::uint8_t& TSubForm_Zaruro_TvarZdi::BlockFlags(std::int32_t Block) { return Wall()->GetBloky().GetBlok(Block)->Flags; }

double& TSubForm_Zaruro_TvarZdi::Sklon() { return Wall()->GetBloky().Sklon; }

bool& TSubForm_Zaruro_TvarZdi::RezimBloky() { return Wall()->GetBloky().RezimBloky; }

// The column numbers follow the order of the columns given in the constructor, so a change there
// must be made here too. Columns 3 and 6 are the check box and the text, which CellChecked and
// CellText answer; asking for them here is an internal error.
double TSubForm_Zaruro_TvarZdi::CellValue(std::int32_t Block, std::int32_t Column) {
  const TZaruroBlok& b = *Wall()->GetBloky().GetBlok(Block);
  switch (Column) {
    case 0: return b.Sirka;
    case 1: return b.Vyska;
    case 2: return b.Odstup;
    // With the mesh off its two numbers stay in the block but are given as unset, so the table
    // does not show values that are not in use.
    case 4: return b.PresahSite ? b.Unosnost : UnsetDouble();
    case 5: return b.PresahSite ? b.Kotveni : UnsetDouble();
    default: RaiseInternalError(kUnit, 2);
  }
}

bool TSubForm_Zaruro_TvarZdi::CellChecked(std::int32_t Block, std::int32_t) {
  return Wall()->GetBloky().GetBlok(Block)->PresahSite;
}

QString TSubForm_Zaruro_TvarZdi::CellText(std::int32_t Block, std::int32_t) {
  const TZaruroMaterial* m = Wall()->GetBloky().GetBlok(Block)->Material;
  return m ? QString::fromStdString(m->Nazev) : Q(kNoMaterial);
}

// Gives the first material to each block that has none, for example after its material was deleted
// in the materials mode. With no materials the blocks stay as they are.
void TSubForm_Zaruro_TvarZdi::FrameShown() {
  TZaruroBase* wall = Wall();
  if (!wall || wall->GetMaterialy().GetCount() == 0) return;
  TZaruroMaterial* first = wall->GetMaterialy().GetMaterial(wall->GetMaterialy().GetBaseIndex());
  TZaruroBlokList& blocks = wall->GetBloky();
  bool changed = false;
  for (std::int32_t i = blocks.GetBaseIndex(); i <= blocks.GetLastIndex(); ++i)
    if (!blocks.GetBlok(i)->Material) {
      blocks.GetBlok(i)->Material = first;
      changed = true;
    }
  // The wall is told only when a block really changed, so showing the frame alone does not count
  // as an edit.
  if (changed) {
    wall->StructureChanged();
    RefreshRows();
  }
}

// Runs the rule check with no report output and uses the text alone: an empty text means no rule
// is broken and hides both controls.
void TSubForm_Zaruro_TvarZdi::UpdateButtons() {
  TSubForm_BlockWall::UpdateButtons();
  std::string text;
  if (TZaruroBase* wall = Wall()) wall->CheckConstructionRules(nullptr, text);
  LA_InfoKonstrukcniZasady->setVisible(!text.empty());
  BB_Podrobne->setVisible(!text.empty());
}

// Runs the same check again, this time writing into a report. The text it also fills is not used
// here.
void TSubForm_Zaruro_TvarZdi::BB_PodrobneClick() {
  TZaruroBase* wall = Wall();
  if (!wall) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    // Without an output to write to, the method ends before any preview is shown.
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    std::string text;
    wall->CheckConstructionRules(output.Get(), text);
  }
  // A handler set from outside takes the finished preview over; without one it opens in its own
  // window.
  if (OnPreview)
    OnPreview(preview.Get());
  else
    preview->Show("Konstrukční zásady", 0, 0);
}

// Builds a starting block and runs the dialog on it. The copy is local, so changing it does not
// touch the wall; an edit in mode 2 reads the wall's own block instead.
bool TSubForm_Zaruro_TvarZdi::OpenDialog(std::int32_t Mode, std::int32_t Block) {
  TZaruroBase* wall = Wall();
  if (!wall) return false;
  try {
    const TZaruroBlokList& blocks = wall->GetBloky();
    TZaruroBlok pattern;
    // New blocks start as a copy of the top one, material included. In an empty wall the pattern
    // keeps the block's defaults.
    if (blocks.GetCount() > 0) {
      const TZaruroBlok& top = *blocks.GetBlok(blocks.GetLastIndex());
      pattern.Sirka = top.Sirka, pattern.Vyska = top.Vyska, pattern.Odstup = top.Odstup, pattern.Kotveni = top.Kotveni,
      pattern.Unosnost = top.Unosnost, pattern.PresahSite = top.PresahSite, pattern.Material = top.Material;
    }
    // The first material fills in when the top block has none or there is no block yet, so a new
    // block starts unassigned only if the wall has no materials.
    if (!pattern.Material && wall->GetMaterialy().GetCount() > 0)
      pattern.Material = wall->GetMaterialy().GetMaterial(wall->GetMaterialy().GetBaseIndex());
    velt::zaruro::TQL_Dlg_1_Blok dialog(this);
    dialog.Setup(Mode, pattern, Block);
    PlaceDialog(&dialog);
    return dialog.Execute() == QDialog::Accepted;
  } catch (const EVeltException&) {
    // A dialog that fails counts as cancelled.
    return false;
  }
}

// --- Settings page ------------------------------------------------------------------------------------

TSubForm_NastaveniZaruro_TvarZdi::TSubForm_NastaveniZaruro_TvarZdi(QWidget* Parent)
    : TSubForm_NastaveniBlokyZdi(true, Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniZaruro_TvarZdi"));
}

// The page gets a plain pointer to the settings while the layer goes on owning them, so the layer
// must outlive the page's use of them. No layer means no settings.
void TSubForm_NastaveniZaruro_TvarZdi::Setup(TLayer_Zaruro_TvarZdi* ALayer, TQLBase* ADocument) {
  TSubForm_NastaveniBlokyZdi::Setup(ALayer, ALayer ? ALayer->Settings.get() : nullptr, ADocument);
}
