/*
 * Draws the settlement grid and its reference point, and lets the user edit the grid and its
 * colours. The side panel writes its edits into the document, has the grid rebuilt and refreshes
 * the schema; the layer then draws the active stage's columns from that same document. The
 * settings object holds the draw switches and colours the layer reads while drawing, and the
 * settings page changes them in place through the layer. Both forms raise an updating flag while
 * they fill their controls, so that loading is not taken for an edit.
 */
#include "DeviruZ_Nastaveni.h"

#include "DeviruZ_Layers.h"
#include "Deviru_Base.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace velt;

namespace {

constexpr char kUnit[] = "DeviruZ_Nastaveni";
constexpr TColor kInactive = 0xC0C0C0;

// Runs once during static initialisation and registers the layer and settings classes. Reset
// refers to the constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DeviruNastaveni::StaticClass());
  RegisterPersistentClasses({TNastaveniDeviru::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Both numbers are written in the main length unit, x first, with a semicolon between them.
std::string PointText(double X, double Z) {
  return "[" + QuantityText(ql_unit::kMainLength, X) + ";" + QuantityText(ql_unit::kMainLength, Z) + "]";
}

}  // namespace

// ---- Settings -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniDeviru, TQelNastaveni)

void TNastaveniDeviru::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 5);
  KreslitSouradnice = TDrawFlags{false, false};
  KreslitZnacky = TDrawFlags{true, true};
  BarvaSouradnice = Scheme == 1 ? 0xFFFF00 : 0x8000;
  BarvaZnacky = Scheme == 1 ? 0xFFFF : 0xFF0000;
  // The constructor calls Reset(1) while Document is still nullptr, so only this object's own
  // fields are set then. A document attached later keeps its drawing settings until the next
  // Reset.
  if (Document) Document->GetNastaveniKresby().SetStandard(Scheme);
}

// The coordinates' switches go before the markers'. LoadSettings reads in the same order, so a
// change here needs the same change there.
void TNastaveniDeviru::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitSouradnice);
  WriteDrawFlags(Stream, KreslitZnacky);
}

void TNastaveniDeviru::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitSouradnice = ReadDrawFlags(Stream);
  KreslitZnacky = ReadDrawFlags(Stream);
}

void TNastaveniDeviru::SaveSchemeState(TStream& Stream) const {
  SaveSettings(Stream);
  WriteInteger(Stream, static_cast<std::int32_t>(BarvaSouradnice));
  WriteInteger(Stream, static_cast<std::int32_t>(BarvaZnacky));
  // Nothing in the stream tells whether the document part follows. Saving and loading must
  // therefore both run with a Document or both without one, or whatever is read next starts at the
  // wrong place.
  if (!Document) return;
  const TDeviruNastaveniKresby& s = Document->GetNastaveniKresby();
  // No element counts are written: the loading side reads as many colours and switches as its own
  // arrays hold, so both sides need the same sizes.
  for (std::int32_t c : s.Barvy) WriteInteger(Stream, c);
  for (std::uint8_t b : s.Prepinace) WriteByte(Stream, b);
  WriteInteger(Stream, s.VelikostPopisu);
  WriteDouble(Stream, s.Meritko1);
  WriteDouble(Stream, s.Meritko2);
}

void TNastaveniDeviru::LoadSchemeState(TStream& Stream) {
  // Reads the version and the draw switches that SaveSchemeState wrote first through SaveSettings;
  // the colours follow directly.
  LoadSettings(Stream);
  BarvaSouradnice = static_cast<TColor>(ReadInteger(Stream));
  BarvaZnacky = static_cast<TColor>(ReadInteger(Stream));
  if (!Document) return;
  TDeviruNastaveniKresby& s = Document->GetNastaveniKresby();
  for (std::int32_t& c : s.Barvy) c = ReadInteger(Stream);
  for (std::uint8_t& b : s.Prepinace) b = ReadByte(Stream);
  s.VelikostPopisu = ReadInteger(Stream);
  s.Meritko1 = ReadDouble(Stream);
  s.Meritko2 = ReadDouble(Stream);
}

// ---- Layer --------------------------------------------------------------------------------------

TLayer_DeviruNastaveni::TLayer_DeviruNastaveni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDeviru>()) {
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

std::int32_t TLayer_DeviruNastaveni::GetItemCount() {
  if (!Document || !Document->GetAktDeviruFaze()) return 0;
  const std::int32_t columns = Document->GetAktDeviruFaze()->GetColumns().GetCount();
  // With 5 columns there are 7 items: 0 for the grid's corners, 1 to 5 for the columns and 6 for
  // the reference point. Without columns even the reference point is left out.
  return columns == 0 ? 0 : columns + 2;
}

std::unique_ptr<TXYExtent> TLayer_DeviruNastaveni::GetItemExtent(TWorld* World, std::int32_t Item) {
  // Only the corner item reports an extent; columns and the reference point return nullptr.
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  return nullptr;
}

void TLayer_DeviruNastaveni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  // A zero count also covers a missing active stage, so the dereference below depends on this
  // test.
  if (!World || !Document || GetItemCount() == 0) return;
  const TDeviruFaze& stage = *Document->GetAktDeviruFaze();
  World->SetPenStyle(psSolid);
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  World->SetTextAlign(TextAlign(0, 4));
  World->SetTextAngle(0);
  // The layer keeps its own colours while it is active or KreslitZadani is set; otherwise markers
  // and texts both turn grey.
  const bool own = Active() || KreslitZadani;
  const TColor markers = own ? Settings->BarvaZnacky : kInactive;
  const TColor coordinates = own ? Settings->BarvaSouradnice : kInactive;
  const std::int32_t columns = stage.GetColumns().GetCount();
  // Two dots at opposite corners of the grid are all this item draws, enough to span its whole
  // extent.
  if (Item == 0) {
    TXYRect extent;
    stage.GetGridExtent(extent);
    World->SetPenColor(0x000000);
    World->DotXY(XYPtToDisplay(TXYPt{extent.X1, extent.Y1}), true);
    World->DotXY(XYPtToDisplay(TXYPt{extent.X2, extent.Y2}), true);
    return;
  }
  if (Item >= 1 && Item <= columns) {
    // Items count from 1 but columns from the collection's base index: with base 0, item 3 is
    // column 2.
    const TSloupecSite& column = *stage.GetColumn(stage.GetColumns().GetBaseIndex() + Item - 1);
    const bool marks = IsDrawn(Settings->KreslitZnacky), texts = IsDrawn(Settings->KreslitSouradnice);
    World->SetPenColor(markers);
    World->SetTextFontColor(coordinates);
    for (const TGridPoint& p : column.Points) {
      const TXYPt at = XYPtToDisplay(TXYPt{column.X, p.Z});
      if (marks) DrawPlusMark(at, *World);
      if (texts) World->TextOutXY(at, PointText(column.X, p.Z), false);
    }
    return;
  }
  // Reached for the item after the last column. GridOrigin.Y holds the z coordinate, and this mark
  // ignores the switches that hide the grid's markers and coordinates.
  const TXYPt at = XYPtToDisplay(TXYPt{Document->GridOrigin.X, Document->GridOrigin.Y});
  World->SetPenColor(markers);
  DrawPlusMark(at, *World);
  World->SetTextFontColor(coordinates);
  // Over the mark; where a surcharge drawn before or after would cover it there (its arrows stand
  // on the terrain the point lies on), under it.
  if (World->Mode() == 0 && World->TextRegisterOpen()) {
    // The rectangle is measured with the alignment set at the top, so it is the place above the
    // mark. It is normalised because the overlap test below needs X1 < X2 and Y1 < Y2.
    const TXYRect above = NormalizeXYRect(World->TextRectXY(at, "RB"));
    // The world is asked first about what it already holds. The surcharge layers are drawn after
    // this one, so their item rectangles are tested separately.
    bool covered = World->StrikesText(above) || World->RunsIntoText(above, World->WrittenTexts());
    for (TLayer_DeviruPritizeni* layer : Pritizeni) {
      TCustomGDESchema* schema = layer ? layer->GetSchema() : nullptr;
      // A layer without a schema is skipped, and the first hit ends the search in the remaining
      // layers too.
      for (std::int32_t item = 0; schema && !covered && item < schema->GetItemCount(layer->GetIndex()); ++item) {
        const TXYRect r = NormalizeXYRect(schema->GetItemRectIn(World, layer->GetIndex(), item));
        // Strict comparisons mean that touching edges do not count: a label from 10 to 14 and an
        // item from 14 to 20 in x leave the label where it is.
        covered = r.X1 < above.X2 && above.X1 < r.X2 && r.Y1 < above.Y2 && above.Y1 < r.Y2;
      }
    }
    if (covered) World->SetTextAlign(TextAlign(0, 0));
  }
  World->TextOutXY(at, "RB", false);
  World->SetTextAlign(TextAlign(0, 4));
}

// ---- Side panel ---------------------------------------------------------------------------------

TSubForm_DeviruNastaveni::TSubForm_DeviruNastaveni(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(Q("Nastavení"));
  setMinimumSize(335, 100);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Nastavení výpočtu"), this);
  layout->addWidget(group);
  layout->addStretch(1);
  auto* grid = new QGridLayout(group);
  struct Row {
    // A reference to the form's own pointer, so assigning row.Edit in the loop below sets the FE_
    // member itself.
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    const char* Unit;
    std::optional<TFieldRange> Range;
  };
  // The reference point is a coordinate of the drawing: anywhere a terrain can lie, within the
  // length's bound.
  const Row rows[] = {
      {FE_RefBodX, "FE_RefBodX", "Referenční bod  X :", "IL_U_RefBodX", std::nullopt},
      {FE_RefBodZ, "FE_RefBodZ", "Z :", "IL_U_RefBodZ", std::nullopt},
      {FE_KrokSiteX, "FE_KrokSiteX", "Krok sítě           X :", "IL_U_KrokSiteX", TFieldRange{0.1, 100, false}},
      {FE_KrokSiteZ, "FE_KrokSiteZ", "Z :", "IL_U_KrokSiteZ", TFieldRange{0.1, 100, false}},
      {FE_HloubkaSitePodTerenem, "FE_HloubkaSitePodTerenem", "Hloubka sítě pod terénem :", "IL_U_HloubkaSitePodTerenem",
       TFieldRange{0, 100, false}},
  };
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  // An empty unit name falls back to metres and gives "[m]".
  const QString unit = QString::fromStdString("[" + (name.empty() ? std::string("m") : name) + "]");
  std::int32_t line = 0;
  for (const Row& row : rows) {
    row.Edit = new TFloatEdit(group);
    row.Edit->setObjectName(QLatin1String(row.Name));
    QuantityEntry(row.Edit, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2, .Range = row.Range});
    // ChangedValue takes a number from all five fields whichever one was edited, so none may be
    // left empty.
    row.Edit->AttrRange()->SetAllowEmpty(false);
    // Document is still nullptr during construction, so a change reported now returns from
    // ChangedValue before it can touch fields not yet created.
    row.Edit->OnChangedValue = [this](TCustomTextEdit*) { ChangedValue(); };
    auto* label = new QLabel(Q(row.Label), group);
    auto* u = new QLabel(unit, group);
    u->setObjectName(QLatin1String(row.Unit));
    grid->addWidget(label, line, 0);
    grid->addWidget(row.Edit, line, 1);
    grid->addWidget(u, line, 2);
    ++line;
  }
  // The second line of each pair shows only its axis: its warnings name the point or step too.
  FE_RefBodX->setAccessibleName(Q("Referenční bod X"));
  FE_RefBodZ->setAccessibleName(Q("Referenční bod Z"));
  FE_KrokSiteX->setAccessibleName(Q("Krok sítě X"));
  FE_KrokSiteZ->setAccessibleName(Q("Krok sítě Z"));
}

void TSubForm_DeviruNastaveni::SetDocument(TQLBase* ADocument) {
  // A document of another kind gives nullptr; the fields then keep their old texts and edits go
  // nowhere.
  Document = dynamic_cast<TDeviruBase*>(ADocument);
  LoadEdits();
}

void TSubForm_DeviruNastaveni::LoadEdits() {
  if (!Document) return;
  // Without the flag, a change reported by the first SetValue would copy the other four fields'
  // old values over the document's grid.
  const velt::ScopedFlag updatingGuard(FUpdating);
  FE_RefBodX->SetValue(Document->GridOrigin.X);
  FE_RefBodZ->SetValue(Document->GridOrigin.Y);
  FE_KrokSiteX->SetValue(Document->GridStep.X);
  FE_KrokSiteZ->SetValue(Document->GridStep.Y);
  FE_HloubkaSitePodTerenem->SetValue(Document->GridDepth);
}

void TSubForm_DeviruNastaveni::ChangedValue() {
  if (FUpdating || !Document) return;
  Document->GridOrigin = {FE_RefBodX->Value(), FE_RefBodZ->Value()};
  Document->GridStep = {FE_KrokSiteX->Value(), FE_KrokSiteZ->Value()};
  Document->GridDepth = FE_HloubkaSitePodTerenem->Value();
  // Called after all five values are in place, so the grid is rebuilt once per edit from a
  // consistent set; the refresh then draws the new points.
  Document->GridChanged();
  if (FSchema) FSchema->Refresh();
}

void TSubForm_DeviruNastaveni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The grid may have changed while the panel was hidden, so the fields are read again each time
  // it appears.
  LoadEdits();
}

// ---- Settings page ------------------------------------------------------------------------------

TSubForm_Nastaveni_DeviruNastaveni::TSubForm_Nastaveni_DeviruNastaveni(QWidget* Parent) : QWidget(Parent) {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Kreslení sítě"), this);
  layout->addWidget(group);
  layout->addStretch(1);
  auto* grid = new QGridLayout(group);
  const auto row = [&](int Line, const char* Label, QCheckBox*& Check, const char* CheckName, QPushButton*& Button,
                       const char* ButtonName) {
    grid->addWidget(new QLabel(Q(Label), group), Line, 0);
    Check = new QCheckBox(Q("Kreslit"), group);
    Check->setObjectName(QLatin1String(CheckName));
    Button = new QPushButton(group);
    Button->setObjectName(QLatin1String(ButtonName));
    grid->addWidget(Check, Line, 1);
    grid->addWidget(Button, Line, 2);
    // The inner lambda captures only this, since the locals of the row helper are gone when the
    // click arrives. The clicked signal is not emitted by setChecked, so LoadControls does not
    // trigger it.
    connect(Check, &QCheckBox::clicked, this, [this] { CheckClick(); });
  };
  row(0, "Souřadnice bodů :", CB_KreslitSouradnice, "CB_KreslitSouradnice", BB_BarvaSouradnice, "BB_BarvaSouradnice");
  row(1, "Značky bodů :", CB_KreslitZnackyBodu, "CB_KreslitZnackyBodu", BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu");
  connect(BB_BarvaSouradnice, &QPushButton::clicked, this, [this] { ColourClick(true); });
  connect(BB_BarvaZnackyBodu, &QPushButton::clicked, this, [this] { ColourClick(false); });
}

void TSubForm_Nastaveni_DeviruNastaveni::Setup(TLayer_DeviruNastaveni* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_Nastaveni_DeviruNastaveni::LoadControls() {
  if (!Layer) return;
  const velt::ScopedFlag updatingGuard(FUpdating);
  const TNastaveniDeviru& s = *Layer->Settings;
  // The boxes show and change only the Always part of the draw flags; the rest of each flag pair
  // stays as it was.
  CB_KreslitSouradnice->setChecked(s.KreslitSouradnice.Always);
  CB_KreslitZnackyBodu->setChecked(s.KreslitZnacky.Always);
  SetColorButtonGlyph(BB_BarvaSouradnice, s.BarvaSouradnice);
  SetColorButtonGlyph(BB_BarvaZnackyBodu, s.BarvaZnacky);
}

void TSubForm_Nastaveni_DeviruNastaveni::CheckClick() {
  if (FUpdating || !Layer) return;
  // Invalidate comes while the layer still has its old switches, Refresh once the new ones are
  // set; ColourClick keeps the same order.
  Layer->Invalidate();
  Layer->Settings->KreslitSouradnice.Always = CB_KreslitSouradnice->isChecked();
  Layer->Settings->KreslitZnacky.Always = CB_KreslitZnackyBodu->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_Nastaveni_DeviruNastaveni::ColourClick(bool Souradnice) {
  if (!Layer) return;
  TColor& colour = Souradnice ? Layer->Settings->BarvaSouradnice : Layer->Settings->BarvaZnacky;
  // The dialog works on a copy, so cancelling leaves the layer's colour, the document's modified
  // state and the picture untouched.
  TColor chosen = colour;
  if (!ExecuteDlgBarva(chosen, this)) return;
  Layer->Invalidate();
  colour = chosen;
  // Redraws the button glyphs from the settings, so the button shows the colour just chosen.
  LoadControls();
  Layer->Refresh();
  if (Document) Document->SetModified(true);
}
