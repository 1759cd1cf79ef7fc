/*
 * Draws the model's free points, adds those clicked on the canvas, and lists them in a side panel
 * with their coordinates. The layer and the panel count points from 0 and add the list's base
 * index whenever they address the document. A click passes through ItemAdd, which removes the
 * height exaggeration, rounds to the precision of the length unit, checks the position and asks
 * about the mesh before the document receives the point. Points are stored in true coordinates and
 * converted for display only when drawn or measured.
 */
#include "BrenzoZ_VolneUzly.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneUzly.h"
#include "ComUtils.h"
#include "FConst.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velt::brenzo {

namespace {

// Registers the layer class during static initialisation. The value itself carries no information.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_VolneUzly::StaticClass());
  return true;
}();

// The pointer stays empty when the unit is missing or gives no format. The call's result is
// dropped, so callers test the pointer.
com::ComPtr<format::IFloatFormatAttr> LengthFormat() {
  com::ComPtr<format::IFloatFormatAttr> format;
  if (const auto unit = QLUnit(ql_unit::kMainLength)) (void)unit->GetFormat(format.Put());
  return format;
}

double RoundLength(double V) {
  if (const auto format = LengthFormat()) {
    RoundToDecimals(V, format.Get());
    return V;
  }
  // Without a format the value is rounded to two decimals by printing and reading it back: 12.3456
  // becomes "12.35" and then 12.35. Both calls follow the same C locale, so the decimal sign
  // agrees.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return std::strtod(text, nullptr);
}

QString UnitText() {
  const std::string unit = QuantityUnit(ql_unit::kMainLength);
  return QStringLiteral("[%1]").arg(unit.empty() ? QStringLiteral("m") : QString::fromStdString(unit));
}

}  // namespace

// Rounds both coordinates as lengths, so a clicked point gets values of the kind a user would
// type.
TXYPt RoundToLength(TXYPt P) { return TXYPt{RoundLength(P.X), RoundLength(P.Y)}; }

// --- Layer ---------------------------------------------------------------------------------------

TLayer_VolneUzly::TLayer_VolneUzly(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoItems(Adapter), Settings(std::make_unique<TNastaveniVolneUzly>()) {
  (void)unitStarted;
  SetItemClass(icNodes);
}

std::int32_t TLayer_VolneUzly::ItemTotal() const {
  return Document && Document->GetVolneUzly() ? Document->GetVolneUzly()->GetCount() : 0;
}

// Null for an item out of range, which includes every item while there is no document. The other
// methods rely on this and do not repeat the range test.
TBrenzo_VolnyUzel* TLayer_VolneUzly::Point(std::int32_t Item) const {
  if (Item < 0 || Item >= ItemTotal()) return nullptr;
  TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::uint8_t TLayer_VolneUzly::ItemFlags(std::int32_t Item) const {
  const TBrenzo_VolnyUzel* p = Point(Item);
  return p ? p->Stav : 0;
}

void TLayer_VolneUzly::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  // Written straight into the point, without going through the document.
  if (TBrenzo_VolnyUzel* p = Point(Item)) p->Stav = Flags;
}

// A missing item answers the origin, which cannot be told from a real point at 0, 0.
TXYPt TLayer_VolneUzly::ItemPoint(std::int32_t Item) const {
  const TBrenzo_VolnyUzel* p = Point(Item);
  return p ? p->Bod : TXYPt{0, 0};
}

void TLayer_VolneUzly::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_VolnyUzel* p = Point(Item);
  if (!p) return;
  const TItemLook look = ItemLook(Active(), p->Stav);
  if (look.PenWidthMM > 0) World->SetPenWidth(TUnitsValue{look.PenWidthMM, unMM});
  // Bits for DrawPointSymbol: 1 the symbol, 4 the label, 32 the number. All three together give
  // 37. Label and number also need the look to allow texts.
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  if (look.Texts && IsDrawn(Settings->KreslitPopis)) parts |= 4;
  if (look.Texts && IsDrawn(Settings->KreslitCisla)) parts |= 32;
  const TXYPt shown = XYPtToDisplay(p->Bod);
  // The focused point gets an extra ring, but only while the layer is active. Its size is given in
  // millimetres and so does not change with the view's scale.
  if ((p->Stav & kItemFocus) && Active()) {
    World->SetPenStyle(psSolid);
    World->SetPenColor(static_cast<TColor>(look.Of(static_cast<TColor>(Settings->BarvaBodu))));
    World->CircleXY(dfPen, shown, World->MMToWorld(2.5), false);
  }
  World->SetPenStyle(psSolid);
  const TSymbolColors colours =
      MakeSymbolColors4(look.Of(static_cast<TColor>(Settings->BarvaZnacky)), look.Of(static_cast<TColor>(Settings->BarvaPopisu)),
                        look.Of(static_cast<TColor>(Settings->BarvaBodu)), look.Of(static_cast<TColor>(Settings->BarvaCisla)));
  // The label shows the stored coordinates, not the displayed ones, so exaggerated heights never
  // appear as values.
  const std::string text = XYPtToText(p->Bod, 2);
  // Numbers shown to the user start at 1, so item 0 is drawn as 1.
  DrawPointSymbol(*World, shown, Item + 1, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours, text, false,
                  0);
}

TXYRect TLayer_VolneUzly::GetItemRect(TWorld* World, std::int32_t Item) {
  const TXYPt d = XYPtToDisplay(ItemPoint(Item));
  // The label reaches right of and below the point.
  const double r = World->MMToWorld(3.0), w = World->MMToWorld(30.0);
  // Reaches 3 mm to the left for the symbol and 30 mm in the other directions for the label. The
  // sizes are converted through the world, so the rectangle follows the current scale.
  return TXYRect{d.X - r, d.Y - w, d.X + w, d.Y + w};
}

// The position is rounded before it is checked, so the check sees exactly the values that will be
// stored. The mesh question comes last, after everything that may refuse the point.
void TLayer_VolneUzly::ItemAdd(const TItemAddInfo& Info) {
  if (!Document) return;
  TVolnyUzelRecord record;
  // With no source point the record gets its starting values, and only the coordinates are
  // replaced below.
  VolnyUzelToRecord(record, nullptr, Document);
  const TXYPt p = RoundToLength(RemoveHeightExaggeration(Info.Pt));
  record.X = p.X;
  record.Z = p.Y;
  std::string text;
  Document->CheckVolnyUzel(TXYPt{record.X, record.Z}, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  if (!Document->ConfirmMeshLoss()) return;
  // Created only after the last possible refusal, so no return can leave it without an owner.
  // AddVolnyUzel then takes the pointer.
  auto* point = new TBrenzo_VolnyUzel();
  RecordToVolnyUzel(record, point);
  std::int32_t index = -1;
  Document->AddVolnyUzel(index, point, true);
  // From the list's numbering to the panel's rows: with a base of 1, index 3 is row 2.
  index -= Document->GetVolneUzly()->GetBaseIndex();
  // The panel is told about the new row. Without one the layer has to redraw itself.
  if (Panel) Panel->ItemAdded(index);
  else Refresh();
}

void TLayer_VolneUzly::LeaveLinkedModes() {
  // This layer never switches the points layer's pick mode on, but leaving its own mode leaves
  // that one too.
  if (!Body) return;
  // The handler is removed along with the mode, so the points layer keeps no callback from the
  // mode being left.
  Body->SetPickMode(0);
  Body->PickMode->OnModeMouseClick = nullptr;
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts VolneUzlyTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Volné uzly");
  t.ItemLabel = QStringLiteral(" Volný uzel: ");
  t.ButtonPrefix = QStringLiteral("TB_VolnyUzel");
  t.GridName = QStringLiteral("CG_VolneUzly");
  t.AskOne = "Chcete odstranit volný bod č.: ";
  t.AskMany = "Opravdu odstranit všechny vybrané volné uzly (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení volného bodu v řádku není správně nastavena\rKončím odstranění bodů.";
  return t;
}

// The order must match ReadCell, where column 0 is X and column 1 is Z. The first caption heads
// the pair.
std::vector<list_grid::TColumnDef> VolneUzlyColumns() {
  const QString unit = UnitText();
  return {{QStringLiteral("Volné uzly"), QStringLiteral("X ") + unit, 90, list_grid::TColumnDef::kFloat,
           ql_unit::kMainLength},
          {QString(), QStringLiteral("Z ") + unit, 90, list_grid::TColumnDef::kFloat, ql_unit::kMainLength}};
}

}  // namespace

TSubForm_VolneUzly::TSubForm_VolneUzly(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, VolneUzlyTexts(), VolneUzlyColumns()) {
  setObjectName(QStringLiteral("TSubForm_VolneUzly"));
}

list_grid::TCellValue TSubForm_VolneUzly::ReadCell(std::int32_t Row, std::int32_t Column) const {
  if (Column != 0 && Column != 1) RaiseInternalError(kVolneUzlyUnit, 3);
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  const auto* layer = static_cast<const TLayer_VolneUzly*>(Layer);
  // A row without a point leaves the number as a new cell has it.
  if (const TBrenzo_VolnyUzel* p = layer ? layer->Point(Row) : nullptr) v.Number = Column == 0 ? p->Bod.X : p->Bod.Y;
  return v;
}

// A point goes with the free lines that end at it.
std::vector<std::int32_t> TSubForm_VolneUzly::FreeLinesGoneWith(std::int32_t Row) const {
  // Lets the deletion take account of the dependent lines. The row is converted to the list's
  // numbering, and without a document the answer is empty.
  return Document ? Document->FreeLinesAt(Document->GetVolneUzly()->GetBaseIndex() + Row) : std::vector<std::int32_t>{};
}

// Needs a document: unlike FreeLinesGoneWith, this does not test for one.
void TSubForm_VolneUzly::DeleteItem(std::int32_t Row, bool Notify) {
  Document->DeleteVolnyUzel(Document->GetVolneUzly()->GetBaseIndex() + Row, Notify);
}

void TSubForm_VolneUzly::ExecuteNew(std::int32_t FromRow) {
  TVolnyUzelRecord record;
  const auto* layer = static_cast<const TLayer_VolneUzly*>(Layer);
  // The point of the given row is the pattern for the new one, or null when the row is invalid.
  VolnyUzelToRecord(record, layer ? layer->Point(FromRow) : nullptr, Document);
  ExecuteNewVolnyUzel(record, this);
}

void TSubForm_VolneUzly::ExecuteEdit(std::int32_t Row) { ExecuteEditVolnyUzel(this, Row); }

}  // namespace velt::brenzo
