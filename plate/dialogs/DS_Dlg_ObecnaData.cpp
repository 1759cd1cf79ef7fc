/*
 * Builds and runs the modal dialogs that edit the plate model's general data, its general design
 * data and the design data of one macro-element. The general data travel through a plain
 * structure: the dialog is filled from it and read back into it, and the result is then compared
 * with the model to decide what has to be discarded. The two design dialogs hold a reference to
 * the model, check their input in done() and write to the model only on acceptance. After either
 * design dialog closes with OK, a computed model with design enabled has its design recomputed.
 */
#include "DS_Dlg_ObecnaData.h"

#include "DS_Admin.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "FZatStav.h"
#include "KVMessage.h"
#include "QL_Norma.h"
#include "QL_NormaCombo.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace velt::plate {

namespace {

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Creates an edit that is bound to a unit and an allowed range. The object name is set here so
// that each edit can be found by the name of its member.
TFloatEdit* RangeEdit(QWidget* Parent, const char* Name, units::IFU_Base* Unit, const TEntryRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEdit(e, Unit, Range);
  return e;
}

// A missing material and a failed GetName both give the placeholder text, so the result can go
// straight into a read-only field.
std::string MaterialName(materials::IMaterialBase* Material) {
  std::string name;
  if (!Material || com::FAILED(Material->GetName(&name))) return "(neurčený)";
  return name;
}

// Recomputes the design of a computed model; a failure names the design input's first fault.
void RecomputeDesign(TDSData& Model) {
  // State 3 marks a computed model. In other states, or with design switched off, there is nothing
  // to recompute and the call ends silently.
  if (Model.State != 3 || !Model.DesignEnabled) return;
  if (Model.RunDesign()) return;
  const std::string reason = Model.CheckDesignInput();
  // CheckDesignInput returns an empty text when it finds no fault. The failure then lies elsewhere
  // and the general internal error message is shown instead.
  AppMessageDlg(reason.empty() ? std::string("Interní chyba při přepočtu dimenzování!") : reason, mkError, mbOK, 0,
                -1);
}

}  // namespace

// --- General data ------------------------------------------------------------------------------------

TDlg_DS_ObecnaData::TDlg_DS_ObecnaData(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_DS_ObecnaData"));
  setWindowTitle(QStringLiteral("Obecná data"));
  auto* layout = new QVBoxLayout(this);
  auto* texts = new QGroupBox(QStringLiteral("Popisy"), this);
  auto* tg = new QGridLayout(texts);
  TE_Popis = new TTextEdit(texts);
  TE_Popis->setObjectName(QStringLiteral("TE_Popis"));
  TE_Poznamka = new TTextEdit(texts);
  TE_Poznamka->setObjectName(QStringLiteral("TE_Poznamka"));
  tg->addWidget(new QLabel(QStringLiteral("Popis :"), texts), 0, 0);
  tg->addWidget(TE_Popis, 0, 1);
  tg->addWidget(new QLabel(QStringLiteral("Poznámka :"), texts), 1, 0);
  tg->addWidget(TE_Poznamka, 1, 1);
  layout->addWidget(texts);
  auto* mesh = new QGroupBox(QStringLiteral("Síť konečných prvků"), this);
  auto* mg = new QGridLayout(mesh);
  CB_Vyhlazovat = new QCheckBox(QStringLiteral("&Vyhlazovat síť konečných prvků"), mesh);
  CB_Vyhlazovat->setObjectName(QStringLiteral("CB_Vyhlazovat"));
  CX_TypSite = new QComboBox(mesh);
  CX_TypSite->setObjectName(QStringLiteral("CX_TypSite"));
  // The order of these entries is the mesh type's number: Fill sets the current index from TypSite
  // and Read returns the index as TypSite. Reordering them would change the meaning of stored
  // values.
  for (const char* t : {"Trojúhelníková", "Čtyřúhelníková", "Smíšená"}) CX_TypSite->addItem(QString::fromUtf8(t));
  mg->addWidget(CB_Vyhlazovat, 0, 0, 1, 2);
  mg->addWidget(new QLabel(QStringLiteral("Typ sítě konečných prvků :"), mesh), 1, 0);
  mg->addWidget(CX_TypSite, 1, 1);
  layout->addWidget(mesh);
  auto* norma = new QGroupBox(QStringLiteral("Norma výpočtu"), this);
  auto* ng = new QVBoxLayout(norma);
  CX_NormaVypoctu = new QComboBox(norma);
  CX_NormaVypoctu->setObjectName(QStringLiteral("CX_NormaVypoctu"));
  // The adapter is needed only while the list is being filled. Afterwards Fill and Read work with
  // the combo box itself, through the item data that carry the standard's number.
  TNormaComboAdapter adapter(CX_NormaVypoctu);
  FillNormaCombo(adapter, 0);
  ng->addWidget(CX_NormaVypoctu);
  layout->addWidget(norma);
  OkCancelRow(this, layout, BB_OK, BB_Storno);
}

// Loads the structure into the controls, replacing values the lists cannot show by their first
// entry.
void TDlg_DS_ObecnaData::Fill(const DDlg_DS_ObecnaData& Data) {
  TE_Popis->setText(Q(Data.Popis));
  TE_Poznamka->setText(Q(Data.Poznamka));
  CB_Vyhlazovat->setChecked(Data.Vyhlazovat);
  // A mesh type outside 0 to 2 is shown as entry 0. A stored 7, for example, comes back from Read
  // as 0, which EditObecnaData then treats as a changed mesh type.
  CX_TypSite->setCurrentIndex(Data.TypSite >= 0 && Data.TypSite <= 2 ? Data.TypSite : 0);
  // The standard is looked up by its item data, not by position, so the order of the list may
  // differ from the numbering. findData answers -1 for a number that is not listed, and the first
  // entry is chosen.
  const int at = CX_NormaVypoctu->findData(Data.Norma);
  CX_NormaVypoctu->setCurrentIndex(at >= 0 ? at : 0);
}

// The counterpart of Fill. The standard is again taken from the item data; with no current item,
// toInt on the invalid variant gives 0.
void TDlg_DS_ObecnaData::Read(DDlg_DS_ObecnaData& Data) const {
  Data.Popis = TE_Popis->text().toStdString();
  Data.Poznamka = TE_Poznamka->text().toStdString();
  Data.Vyhlazovat = CB_Vyhlazovat->isChecked();
  Data.TypSite = CX_TypSite->currentIndex();
  Data.Norma = CX_NormaVypoctu->currentData().toInt();
}

// Data is touched only after OK, so a cancelled dialog leaves the caller's structure as it was.
bool ObecnaDataDialog(DDlg_DS_ObecnaData& Data, QWidget* Parent) {
  TDlg_DS_ObecnaData dialog(Parent);
  dialog.Fill(Data);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Read(Data);
  return true;
}

// Edits a copy of the model's values and works out from the differences which dependent data must
// go. Confirming without a change discards nothing, yet still answers true.
bool EditObecnaData(TDSData& Model, QWidget* Parent) {
  // The initialisers follow the member order of DDlg_DS_ObecnaData. A member added or moved there
  // must be matched here.
  DDlg_DS_ObecnaData data{Model.Description, Model.Note, Model.SmoothMesh, Model.MeshType, Model.DesignStandard};
  if (!ObecnaDataDialog(data, Parent)) return false;
  // Both flags are evaluated before the model is written, because afterwards the two sides would
  // be equal. The standard is kept apart since it affects the materials, not the mesh.
  const bool general = data.Popis != Model.Description || data.Poznamka != Model.Note ||
                       data.Vyhlazovat != Model.SmoothMesh || data.TypSite != Model.MeshType;
  const bool standard = data.Norma != Model.DesignStandard;
  if (general) ObecnaDataChanged();
  if (standard) {
    MaterialyClear();
    AppMessageDlg("V důsledku změny normy byly zrušeny materiály v celých datech a je potřeba je znovu zadat!",
                  mkInformation, mbOK, 0, -1);
  }
  Model.Description = data.Popis;
  Model.Note = data.Poznamka;
  Model.SmoothMesh = data.Vyhlazovat;
  Model.MeshType = data.TypSite;
  Model.DesignStandard = data.Norma;
  // This runs for a standard other than 0 even if the standard was not changed. It agrees with
  // TDlg_DimObecnaData, where the choice between stirrups and bends is enabled only for standard
  // 0.
  if (data.Norma != 0) Model.UseStirrups = true;
  return true;
}

// --- General design data -----------------------------------------------------------------------------

TSteelChooser& DesignSteelChooser() {
  // The chooser is created on the first call and handed out by reference, so assigning to the
  // result replaces it for later calls too. This default one opens the material catalogue.
  static TSteelChooser chooser = [](materials::IMaterialBase* Start, std::int32_t Norma) {
    com::ComPtr<materials::IMaterialBase> result;
    com::ComPtr<materials::IMaterialEditor> editor = materials::GetMaterialEditor();
    // Without an editor the result stays empty, which the caller treats the same as a cancelled
    // choice.
    if (!editor) return result;
    // The catalogue replaces the material it is handed when the user chooses.
    com::IUnknown* raw = com::ComPtr<com::IUnknown>(Start).Detach();
    bool chosen = false;
    // The catalogue is limited to reinforcement materials and to the given standard. Whether the
    // user chose something is reported in the flag, separately from the error code.
    const com::HRESULT hr =
        editor->ChooseFromCatalogue(&raw, {materials::kKindReinforcement}, NormaToVariant(Norma), &chosen);
    // Detach above gave up one counted reference to the raw pointer. Attach takes back whatever
    // the pointer holds now, and it must come before OleCheck so that the reference is released
    // even if the check throws.
    const com::ComPtr<com::IUnknown> material = com::ComPtr<com::IUnknown>::Attach(raw);
    com::OleCheck(hr);
    // The catalogue works with IUnknown, so the material interface has to be queried. If the
    // material does not support it, the result remains empty.
    if (chosen && material) material->QueryInterface(materials::IMaterialBase::iid(), result.PutVoid());
    return result;
  };
  return chooser;
}

// Builds the controls, fills them from the model and only then connects the signals. The model is
// kept by reference and must outlive the dialog; it is not written before Store.
TDlg_DimObecnaData::TDlg_DimObecnaData(TDSData& Model, QWidget* Parent) : QDialog(Parent), FModel(Model) {
  setObjectName(QStringLiteral("TDlg_DimObecnaData"));
  setWindowTitle(QStringLiteral("Obecná data"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  CX_Kombinace = new QComboBox(this);
  CX_Kombinace->setObjectName(QStringLiteral("CX_Kombinace"));
  // The fixed first entry stands for all combinations and shifts the named ones by one position,
  // which the filling below and Store both take into account.
  CX_Kombinace->addItem(QStringLiteral("(všechny)"));
  const TFKombinaceList& combinations = *Model.Combinations;
  for (std::int32_t i = combinations.GetBaseIndex(); i <= combinations.GetLastIndex(); ++i)
    if (const TFKombinaceBase* c = combinations.GetKombinace(i)) CX_Kombinace->addItem(Q(c->Name));
  grid->addWidget(new QLabel(QStringLiteral("Kombinace pro dimenzování:"), this), 0, 0);
  grid->addWidget(CX_Kombinace, 0, 1, 1, 2);

  // Field and Button are references to the dialog's member pointers, so the helper sets the
  // members themselves. The field is read-only because a steel can be entered only through its
  // button.
  auto material = [&](QLineEdit*& Field, QPushButton*& Button, const char* FieldName, const char* ButtonName, int Row) {
    Field = new QLineEdit(this);
    Field->setObjectName(QLatin1String(FieldName));
    Field->setReadOnly(true);
    Button = new QPushButton(QStringLiteral("Zadat"), this);
    Button->setObjectName(QLatin1String(ButtonName));
    grid->addWidget(Field, Row, 1);
    grid->addWidget(Button, Row, 2);
  };
  grid->addWidget(new QLabel(QStringLiteral("Materiál podélné výztuže:"), this), 1, 0);
  material(TE_Material, BT_Material, "TE_Material", "BT_Material", 1);
  CX_SmykovaVyztuz = new QComboBox(this);
  CX_SmykovaVyztuz->setObjectName(QStringLiteral("CX_SmykovaVyztuz"));
  CX_SmykovaVyztuz->addItems({QStringLiteral("Třmínky"), QStringLiteral("Ohyby")});
  grid->addWidget(new QLabel(QStringLiteral("Smyková výztuž:"), this), 2, 0);
  grid->addWidget(CX_SmykovaVyztuz, 2, 1, 1, 2);
  LA_Trminky = new QLabel(QStringLiteral("Materiál třmínků:"), this);
  grid->addWidget(LA_Trminky, 3, 0);
  material(TE_MaterialTrminku, BT_MaterialTrminku, "TE_MaterialTrminku", "BT_MaterialTrminku", 3);
  LA_UhelOhybu = new QLabel(QStringLiteral("Úhel ohybů:"), this);
  FE_UhelOhybu = RangeEdit(this, "FE_UhelOhybu", AngleUnit(), kBendAngleRange);
  LAU_UhelOhybu = new QLabel(UnitLabelText(AngleUnit()), this);
  grid->addWidget(LA_UhelOhybu, 4, 0);
  grid->addWidget(FE_UhelOhybu, 4, 1);
  grid->addWidget(LAU_UhelOhybu, 4, 2);
  layout->addLayout(grid);
  OkCancelRow(this, layout, BB_OK, BB_Storno);
  // Outside the first standard the shear reinforcement is always by stirrups.
  CX_SmykovaVyztuz->setEnabled(Model.DesignStandard == 0);

  // Filling: the combination by its position (0 for all), working copies of the two steels.
  std::int32_t item = 0;
  for (std::int32_t i = combinations.GetBaseIndex(); i <= combinations.GetLastIndex(); ++i)
    if (combinations.GetKombinace(i) == Model.DesignCombination) item = i - combinations.GetBaseIndex() + 1;
  CX_Kombinace->setCurrentIndex(item);
  // Only the pointers are copied. Choosing another steel replaces the dialog's pointer, and after
  // Storno the model still holds its former one.
  FMaterial = Model.LongitudinalSteel;
  FMaterialTrminku = Model.StirrupSteel;
  ShowMaterials();
  CX_SmykovaVyztuz->setCurrentIndex(Model.UseStirrups ? 0 : 1);
  FE_UhelOhybu->SetValue(Model.BendAngle);
  // Called directly because the signal is not connected yet. It would not help anyway for
  // stirrups: index 0 is already current once the entries are added, and setting it again emits
  // nothing.
  ShowShearChoice();
  connect(CX_SmykovaVyztuz, &QComboBox::currentIndexChanged, this, [this] { ShowShearChoice(); });
  // Shared by both steel buttons; Copy is the working copy that belongs to the pressed one.
  auto choose = [this](com::ComPtr<materials::IMaterialBase>& Copy) {
    // The chooser is fetched at each click, so one that was replaced after the dialog was built is
    // still used.
    const TSteelChooser& chooser = DesignSteelChooser();
    if (!chooser) return;
    // An empty answer means that nothing was chosen, and the previous steel stays.
    if (com::ComPtr<materials::IMaterialBase> chosen = chooser(Copy.Get(), FModel.DesignStandard)) Copy = chosen;
    ShowMaterials();
  };
  connect(BT_Material, &QPushButton::clicked, this, [this, choose] { choose(FMaterial); });
  connect(BT_MaterialTrminku, &QPushButton::clicked, this, [this, choose] { choose(FMaterialTrminku); });
}

// Refreshes both names at once, so it can be called after a change of either steel.
void TDlg_DimObecnaData::ShowMaterials() {
  TE_Material->setText(Q(MaterialName(FMaterial.Get())));
  TE_MaterialTrminku->setText(Q(MaterialName(FMaterialTrminku.Get())));
}

// Shows either the stirrup steel or the bend angle, whichever belongs to the selected shear
// reinforcement. The hidden controls keep their contents, so switching back loses nothing.
void TDlg_DimObecnaData::ShowShearChoice() {
  const bool stirrups = CX_SmykovaVyztuz->currentIndex() == 0;
  for (QWidget* w : {static_cast<QWidget*>(LA_Trminky), static_cast<QWidget*>(TE_MaterialTrminku),
                     static_cast<QWidget*>(BT_MaterialTrminku)})
    w->setVisible(stirrups);
  for (QWidget* w : {static_cast<QWidget*>(LA_UhelOhybu), static_cast<QWidget*>(FE_UhelOhybu),
                     static_cast<QWidget*>(LAU_UhelOhybu)})
    w->setVisible(!stirrups);
}

// Runs for both ways of closing, but checks only an accepted one. Returning without the base call
// keeps the dialog open for a correction.
void TDlg_DimObecnaData::done(int Result) {
  if (Result == QDialog::Accepted) {
    const bool stirrups = CX_SmykovaVyztuz->currentIndex() == 0;
    // The angle is checked only when bends are selected; with stirrups the edit is hidden and
    // Store does not read it.
    if (!stirrups && !FE_UhelOhybu->CheckValid()) return;
    if (!FMaterial) {
      AppMessageDlg("Není zadán materiál podélné výztuže!", mkError, mbOK, 0, -1);
      return;
    }
    if (stirrups && !FMaterialTrminku) {
      AppMessageDlg("Není zadán materiál třmínků!", mkError, mbOK, 0, -1);
      return;
    }
  }
  QDialog::done(Result);
}

void TDlg_DimObecnaData::Store() {
  const TFKombinaceList& combinations = *FModel.Combinations;
  const int item = CX_Kombinace->currentIndex();
  // Reverses the position used when filling. With a base index of 1, position 3 gives 1 + 3 - 1 =
  // 3, while position 0 stores a null pointer, meaning all combinations.
  FModel.DesignCombination = item > 0 ? combinations.GetKombinace(combinations.GetBaseIndex() + item - 1) : nullptr;
  FModel.LongitudinalSteel = FMaterial;
  // Only the value that belongs to the selected kind is stored. The other one stays in the model
  // as it was before the dialog.
  if (CX_SmykovaVyztuz->currentIndex() == 0) {
    FModel.UseStirrups = true;
    FModel.StirrupSteel = FMaterialTrminku;
  } else {
    FModel.UseStirrups = false;
    FModel.BendAngle = FE_UhelOhybu->Value();
  }
  // Comes last, when all the new design values are already in the model.
  FModel.Update(0);
}

bool DimObecnaDataDialog(TDSData& Model, QWidget* Parent) {
  TDlg_DimObecnaData dialog(Model, Parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Store();
  // The design must follow Store to work with the new values. If it fails, the user gets a
  // message, but the stored data remain and the answer is still true.
  RecomputeDesign(Model);
  return true;
}

// --- Design data of a macro-element ------------------------------------------------------------------

TDlg_DimMakroprvky::TDlg_DimMakroprvky(TDSData& Model, std::int32_t Index, QWidget* Parent)
    : QDialog(Parent), FModel(Model), FIndex(Index) {
  // The item is used without a check, so Index must be a valid index of a macro-element in the
  // model's list.
  auto* macro = static_cast<TDSMakroprvek*>(Model.MacroElements->GetItem(Index));
  setObjectName(QStringLiteral("TDlg_DimMakroprvky"));
  char caption[96];
  // The pattern is UTF-8 text, so the buffer size counts bytes, and fromUtf8 is needed to get the
  // accented letters right.
  std::snprintf(caption, sizeof caption, "Parametry dimenzování pro makroprvek %d", macro->Number);
  setWindowTitle(QString::fromUtf8(caption));
  auto* layout = new QVBoxLayout(this);
  units::IFU_Base* angle = ReinforcementAngleUnit();
  units::IFU_Base* cover = CoverUnit();
  auto* angles = new QGroupBox(QStringLiteral("Úhel výztuže"), this);
  auto* ag = new QGridLayout(angles);
  FE_Alfa1 = RangeEdit(angles, "FE_Alfa1", angle, kReinforcementAngleRange);
  // Direction 2 follows direction 1 at right angles and is only shown.
  FE_Alfa2 = new TFloatEdit(angles);
  FE_Alfa2->setObjectName(QStringLiteral("FE_Alfa2"));
  // The wide limits let the edit show whatever direction 1 plus 90 gives, even beyond the range
  // allowed for direction 1.
  QuantityEdit(FE_Alfa2, angle, -kHuge, kHuge, false);
  FE_Alfa2->setReadOnly(true);
  ag->addWidget(new QLabel(QStringLiteral("Směr 1:"), angles), 0, 0);
  ag->addWidget(FE_Alfa1, 0, 1);
  ag->addWidget(new QLabel(UnitLabelText(angle), angles), 0, 2);
  ag->addWidget(new QLabel(QStringLiteral("Směr 2 :"), angles), 1, 0);
  ag->addWidget(FE_Alfa2, 1, 1);
  ag->addWidget(new QLabel(UnitLabelText(angle), angles), 1, 2);
  layout->addWidget(angles);
  auto* covers = new QGroupBox(QStringLiteral("Vzdálenost těžiště výztuže od okraje desky"), this);
  auto* cg = new QGridLayout(covers);
  cg->addWidget(new QLabel(QStringLiteral("Směr 1"), covers), 0, 1);
  cg->addWidget(new QLabel(QStringLiteral("Směr 2"), covers), 0, 2);
  FE_H1 = RangeEdit(covers, "FE_H1", cover, kCoverRange);
  FE_H2 = RangeEdit(covers, "FE_H2", cover, kCoverRange);
  FE_D1 = RangeEdit(covers, "FE_D1", cover, kCoverRange);
  FE_D2 = RangeEdit(covers, "FE_D2", cover, kCoverRange);
  cg->addWidget(new QLabel(QStringLiteral("Horní výztuž"), covers), 1, 0);
  cg->addWidget(FE_H1, 1, 1);
  cg->addWidget(FE_H2, 1, 2);
  cg->addWidget(new QLabel(UnitLabelText(cover), covers), 1, 3);
  cg->addWidget(new QLabel(QStringLiteral("Dolní výztuž"), covers), 2, 0);
  cg->addWidget(FE_D1, 2, 1);
  cg->addWidget(FE_D2, 2, 2);
  cg->addWidget(new QLabel(UnitLabelText(cover), covers), 2, 3);
  layout->addWidget(covers);
  // The edits of direction 2 stand right of those of direction 1: each is named by its row and column.
  FE_H1->setAccessibleName(QStringLiteral("Horní výztuž, směr 1"));
  FE_H2->setAccessibleName(QStringLiteral("Horní výztuž, směr 2"));
  FE_D1->setAccessibleName(QStringLiteral("Dolní výztuž, směr 1"));
  FE_D2->setAccessibleName(QStringLiteral("Dolní výztuž, směr 2"));
  OkCancelRow(this, layout, BB_OK, BB_Storno);

  // The values are set before the follow-up is attached below, so direction 2 gets its first value
  // explicitly: 30 for direction 1 shows 120.
  FE_Alfa1->SetValue(macro->ReinfAngle);
  FE_Alfa2->SetValue(macro->ReinfAngle + 90);
  FE_H1->SetValue(macro->CoverTop1);
  FE_H2->SetValue(macro->CoverTop2);
  FE_D1->SetValue(macro->CoverBottom1);
  FE_D2->SetValue(macro->CoverBottom2);
  // Direction 2 is always direction 1 turned by a right angle.
  auto follow = [this] {
    bool valid = false;
    const double a = FE_Alfa1->TextToValue(FE_Alfa1->text(), &valid);
    // Text that is incomplete or unset while typing is ignored, and direction 2 keeps showing its
    // last value.
    if (valid && !IsUnsetDouble(a)) FE_Alfa2->SetValue(a + 90);
  };
  FE_Alfa1->OnChangedValue = [follow](TCustomTextEdit*) { follow(); };
  // textEdited reports each change made by typing, so direction 2 follows at once and does not
  // wait until the edit is left.
  connect(FE_Alfa1, &QLineEdit::textEdited, this, follow);
}

// Unlike TDlg_DimObecnaData, this dialog writes to the model here, before it closes, and needs no
// separate storing step. An invalid entry keeps it open with the model unchanged.
void TDlg_DimMakroprvky::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    // The macro-element is looked up again by its index; the dialog keeps no pointer to it.
    // Direction 2 is not stored, because it is derived from ReinfAngle.
    auto* macro = static_cast<TDSMakroprvek*>(FModel.MacroElements->GetItem(FIndex));
    macro->ReinfAngle = FE_Alfa1->Value();
    macro->CoverTop1 = FE_H1->Value();
    macro->CoverTop2 = FE_H2->Value();
    macro->CoverBottom1 = FE_D1->Value();
    macro->CoverBottom2 = FE_D2->Value();
    FModel.Update(0);
  }
  QDialog::done(Result);
}

// The values are already in the model when exec returns Accepted, so only the design is left to
// recompute.
bool DimMakroprvekDialog(TDSData& Model, std::int32_t Index, QWidget* Parent) {
  TDlg_DimMakroprvky dialog(Model, Index, Parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  RecomputeDesign(Model);
  return true;
}

}  // namespace velt::plate
