/*
 * Holds the entry form for a single wall block and moves its numbers between three places: the
 * edits, a set of kept values and a block. Setup copies a source block into the kept values and
 * from there into the edits. UpdateAnchorage and the click handler then pass anchorage and
 * capacity between kept values and edits as the overlap box changes. EditsToBlock is the one way
 * back: TakeIn applies it to a new block for the frame, StoreEdit to the block already in the
 * wall.
 */
#include "ZaruroZ_1TvarZdi.h"

#include "QL_FormSupp.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "ZaruroZ_TvarZdi.h"
#include "Zaruro_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::zaruro {

namespace {

constexpr char kUnit[] = "ZaruroZ_1TvarZdi";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TQL_Dlg_1_Blok::TQL_Dlg_1_Blok(TSubForm_Zaruro_TvarZdi* AFrame)
    : TBlockItemDialog(kUnit, {"Nový blok", "Editace bloku ", "Vsunutý blok"}, AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Blok"));
  auto* layout = new QVBoxLayout(PN_Items);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* material = new QGroupBox(Q("Materiál výplně bloku"), PN_Items);
  CX_MaterialVyplne = new QComboBox(material);
  CX_MaterialVyplne->setObjectName(QStringLiteral("CX_MaterialVyplne"));
  (new QVBoxLayout(material))->addWidget(CX_MaterialVyplne);
  layout->addWidget(material);
  auto* geometry = new QGroupBox(PN_Items);
  auto* grid = new QGridLayout(geometry);
  layout->addWidget(geometry);
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  // Each number in the block's own range, which the drawing and the reader take too.
  auto edit = [](QWidget* Parent, const char* Name, const TEntryRange& Range, int Quantity = ql_unit::kMainLength) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.DecPlaces = 2, .Range = FieldRange(Range)});
    e->setFixedWidth(70);
    return e;
  };
  FE_Sirka = edit(geometry, "FE_Sirka", TZaruroBlok::kSideRange);
  FE_Vyska = edit(geometry, "FE_Vyska", TZaruroBlok::kSideRange);
  FE_Odstup = edit(geometry, "FE_Odstup", TZaruroBlok::kStepRange);
  // The counter runs on past the loop: width, height and step take rows 0 to 2, the overlap box
  // row 3 and its group row 4, the last two across all three columns.
  int row = 0;
  for (const auto& [label, e] : {std::pair{"Šířka :", FE_Sirka}, {"Výška :", FE_Vyska}, {"Odskok :", FE_Odstup}}) {
    grid->addWidget(new QLabel(Q(label), geometry), row, 0);
    grid->addWidget(e, row, 1);
    grid->addWidget(new QLabel(length, geometry), row, 2);
    ++row;
  }
  CB_PresahSite = new QCheckBox(Q("Přesa&h sítě"), geometry);
  CB_PresahSite->setObjectName(QStringLiteral("CB_PresahSite"));
  grid->addWidget(CB_PresahSite, row++, 0, 1, 3);
  GB_PresahSite = new QGroupBox(geometry);
  auto* mesh = new QGridLayout(GB_PresahSite);
  FE_Kotveni = edit(GB_PresahSite, "FE_Kotveni", TZaruroBlok::kKotveniRange);
  FE_Unosnost = edit(GB_PresahSite, "FE_Unosnost", TZaruroBlok::kUnosnostRange, ql_unit::kStress);
  mesh->addWidget(new QLabel(Q("Délka kotvení :"), GB_PresahSite), 0, 0);
  mesh->addWidget(FE_Kotveni, 0, 1);
  mesh->addWidget(new QLabel(length, GB_PresahSite), 0, 2);
  mesh->addWidget(new QLabel(Q("Únosnost sítě :"), GB_PresahSite), 1, 0);
  mesh->addWidget(FE_Unosnost, 1, 1);
  mesh->addWidget(new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kStress)), GB_PresahSite), 1, 2);
  grid->addWidget(GB_PresahSite, row, 0, 1, 3);
  // The signal is clicked, which Qt sends for user action but not for setChecked, so filling the
  // form from code does not start the handler.
  connect(CB_PresahSite, &QCheckBox::clicked, this, [this] { CB_PresahSiteClick(); });
  FirstEdit = FE_Sirka;
}

// Fills the form for one run. The material list is rebuilt from the wall each time, and the kept
// values must be set before UpdateAnchorage, which reads them and not the source block.
void TQL_Dlg_1_Blok::Setup(std::int32_t AMode, const TZaruroBlok& Template, std::int32_t Block) {
  const velt::ScopedFlag fillingGuard(Filling);
  Index = Block;
  TZaruroBase* wall = Frame->Wall();
  CX_MaterialVyplne->clear();
  // Entry 0 stands for no material, so the wall's materials start at entry 1. EditsToBlock relies
  // on this shift when it turns the entry back into a material.
  CX_MaterialVyplne->addItem(Q("(nepřiřazen)"));
  if (wall)
    for (std::int32_t i = wall->GetMaterialy().GetBaseIndex(); i <= wall->GetMaterialy().GetLastIndex(); ++i)
      CX_MaterialVyplne->addItem(QString::fromStdString(wall->GetMaterialy().GetMaterial(i)->Nazev));
  SetMode(AMode);
  // Only mode 2 with a wall reads the wall's own block; in that case Block must be a valid index,
  // as it is not checked here. Otherwise the numbers and the material come from Template.
  const TZaruroBlok& source = AMode == 2 && wall ? *wall->GetBloky().GetBlok(Block) : Template;
  Sirka = source.Sirka, Vyska = source.Vyska, Odstup = source.Odstup, Kotveni = source.Kotveni,
  Unosnost = source.Unosnost, PresahSite = source.PresahSite;
  FE_Sirka->SetValue(Sirka);
  FE_Vyska->SetValue(Vyska);
  FE_Odstup->SetValue(Odstup);
  CB_PresahSite->setChecked(PresahSite);
  // A block without a listed material, or a form without a wall, gives no positive position and
  // ends on entry 0.
  const std::int32_t position = wall ? wall->MaterialIndexOf(source.Material) : -1;
  CX_MaterialVyplne->setCurrentIndex(position > 0 ? position : 0);
  UpdateAnchorage();
}

// Shows the kept anchorage and capacity when the box is on and unset values when it is off. It
// overwrites both edits, so typed text must be in the kept values before the call.
void TQL_Dlg_1_Blok::UpdateAnchorage() {
  const bool on = CB_PresahSite->isChecked();
  GB_PresahSite->setEnabled(on);
  // The edits may be empty only while the box is off, because that is when the unset value is put
  // in them.
  for (TFloatEdit* e : {FE_Kotveni, FE_Unosnost}) e->AttrRange()->SetAllowEmpty(!on);
  FE_Kotveni->SetValue(on ? Kotveni : UnsetDouble());
  FE_Unosnost->SetValue(on ? Unosnost : UnsetDouble());
}

void TQL_Dlg_1_Blok::CB_PresahSiteClick() {
  if (Filling) return;
  // An edit that is disabled, hidden or blank leaves its kept value alone. When the box is
  // switched on, the group is still disabled here, so its blank edits cannot wipe the numbers kept
  // earlier; when it is switched off, the group is still enabled and its numbers are saved.
  const auto kept = [](TFloatEdit* E, double& Value) {
    if (E->isEnabled() && E->isVisible() && !E->text().trimmed().isEmpty()) Value = E->Value();
  };
  kept(FE_Sirka, Sirka);
  kept(FE_Vyska, Vyska);
  kept(FE_Odstup, Odstup);
  kept(FE_Kotveni, Kotveni);
  kept(FE_Unosnost, Unosnost);
  PresahSite = CB_PresahSite->isChecked();
  UpdateAnchorage();
}

// Writes every field of Block from the form without checking the numbers.
void TQL_Dlg_1_Blok::EditsToBlock(TZaruroBlok& Block) const {
  Block.Sirka = FE_Sirka->Value();
  Block.Vyska = FE_Vyska->Value();
  Block.Odstup = FE_Odstup->Value();
  Block.PresahSite = CB_PresahSite->isChecked();
  // With the overlap off the kept numbers stay in the block for when it is switched on again.
  Block.Kotveni = Block.PresahSite ? FE_Kotveni->Value() : Kotveni;
  Block.Unosnost = Block.PresahSite ? FE_Unosnost->Value() : Unosnost;
  TZaruroBase* wall = Frame->Wall();
  const int k = CX_MaterialVyplne->currentIndex();
  // Undoes the shift of the list: with a base index of 1, entry 1 gives material 1 + 1 - 1 = 1.
  // Entry 0 or a missing wall gives no material.
  Block.Material = wall && k > 0 ? wall->GetMaterialy().GetMaterial(wall->GetMaterialy().GetBaseIndex() + k - 1) : nullptr;
}

// The new block is handed to the frame as a raw pointer together with the mode and position, and
// is not used here afterwards.
void TQL_Dlg_1_Blok::TakeIn() {
  auto* block = new TZaruroBlok;
  EditsToBlock(*block);
  Frame->TakeInBlock(block, Mode, Index);
}

// Changes the wall's block in place, so pointers to it stay valid. The index is checked again
// before use, and the frame is told after the numbers are written.
void TQL_Dlg_1_Blok::StoreEdit() {
  TZaruroBase* wall = Frame->Wall();
  if (!wall || !wall->GetBloky().ValidIndex(Index)) return;
  EditsToBlock(*wall->GetBloky().GetBlok(Index));
  Frame->BlockChanged();
  Frame->UpdateButtons();
}

void TQL_Dlg_1_Blok::showEvent(QShowEvent* Event) {
  TBlockItemDialog::showEvent(Event);
  FE_Sirka->setFocus();
  UpdateAnchorage();
}

}  // namespace velt::zaruro
