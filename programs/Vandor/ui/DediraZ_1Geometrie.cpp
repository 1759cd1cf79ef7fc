/*
 * Runs the dialog in which a beam segment is added (mode 1), edited (mode 2) or inserted (mode 3).
 * Setup fills it from a record, which then serves as the working copy: typing goes into Record
 * through ReadInto, and the segment in the document changes when StoreTo copies Record out on
 * adding, inserting or OK. The design standard is the exception, as choosing it writes to the
 * document at once. The Updating flag marks changes made by the program, so that the handlers of
 * the fields do not take them for the user's input. After a segment is stored, the owning frame
 * recomputes and redraws through its own methods.
 */
#include "DediraZ_1Geometrie.h"

#include "DediraZ_Geometrie.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "QLZ_MaterialCatalogueDialogs.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace velt;

namespace {

constexpr char kUnit[] = "DediraZ_1Geometrie";

// Lets FillNormaCombo and IndexOfNorma work on a Qt combo box through the INormaCombo interface.
// The code of a standard is kept as the item's data, from where CX_NormaVypoctuChange reads it
// back. The combo box is not owned and must outlive the adapter, which is why adapters are made on
// the stack for a single use.
class TComboAdapter final : public INormaCombo {
 public:
  explicit TComboAdapter(QComboBox* Combo) : combo_(Combo) {}
  void AddItem(const std::string& Text, std::int32_t Object) override {
    combo_->addItem(QString::fromStdString(Text), Object);
  }
  int ItemCount() const override { return combo_->count(); }
  std::int32_t ItemObject(int Index) const override { return combo_->itemData(Index).toInt(); }

 private:
  QComboBox* combo_;
};

// Gives an empty name both for no material and for an object without the IMaterialBase interface;
// ShowMaterialName shows either as not assigned.
std::string NameOf(const com::ComPtr<com::IUnknown>& Material) {
  com::ComPtr<materials::IMaterialBase> base;
  if (Material) Material->QueryInterface(materials::IMaterialBase::iid(), base.PutVoid());
  std::string name;
  if (base) base->GetName(&name);
  return name;
}

// Compares the low 16 bits alone, so whatever the upper bits carry has no influence. When true,
// ArrangeForShape locks the choice of the standard.
bool CzechEdition() { return (GetAppCountry() & 0xFFFF) == 2852; }

}  // namespace

// Takes a segment's values into a record for the dialog. The two reserve fields are copied here
// but StoreTo does not write them back, so an edited segment keeps its own.
TIO_Usek_Rec UsekRecord(const TDediraUsek& Usek) {
  TIO_Usek_Rec r;
  r.Delka = Usek.Delka;
  r.B = Usek.B;
  r.H = Usek.H;
  r.A = Usek.A;
  r.I = Usek.I;
  r.Rezerva1 = Usek.Rezerva1;
  r.Rezerva2 = Usek.Rezerva2;
  r.Obdelnik = Usek.Obdelnik;
  r.Material = Usek.Material;
  return r;
}

// Builds the controls and connects them; no segment is shown until Setup runs. The frame is both
// the Qt parent, which deletes the dialog, and the way to the document and the grid.
TQL_Dlg_1_Usek::TQL_Dlg_1_Usek(TSubForm_Dedira_Geometrie* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Usek"));
  // "Katalog" and "Vlastní" open the catalogue's dialogs: they must be there before either is pressed.
  InstallMaterialCatalogueDialogs();
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Parametry úseku"), this);
  layout->addWidget(group);
  auto* inner = new QVBoxLayout(group);
  const QString length = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  // A length in three decimals; an area and a second moment in their quantities' formats.
  auto edit = [](QWidget* Parent, const char* Name, int Quantity, int Decimals, TFieldRange Range) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = Decimals, .Range = Range});
    return e;
  };
  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Délka úseku"), group), 0, 0);
  FE_Delka = edit(group, "FE_Delka", ql_unit::kMainLength, 3, FieldRange(TDediraUsek::kDelkaRange));
  top->addWidget(FE_Delka, 0, 1);
  top->addWidget(new QLabel(length, group), 0, 2);
  inner->addLayout(top);

  auto* section = new QGroupBox(QStringLiteral("Průřez"), group);
  auto* grid = new QGridLayout(section);
  CB_Obdelnik = new QCheckBox(QStringLiteral("Obdélník"), section);
  CB_Obdelnik->setObjectName(QStringLiteral("CB_Obdelnik"));
  grid->addWidget(CB_Obdelnik, 0, 0, 1, 3);
  // The rows hold the addresses of the member pointers, so the loop both creates the controls and
  // sets the members. A new row here also needs its line in ShowRecord, ReadInto, StoreTo and
  // ArrangeForShape.
  const struct {
    QLabel** label;
    const char* caption;
    TFloatEdit** edit;
    const char* name;
    QLabel** unit;
    QString unitText;
    int quantity;
    int decimals;  // -1: the quantity's own
    TFieldRange range;
  } rows[] = {{&LA_b, "Šířka průřezu :", &FE_b, "FE_b", &LA_U_b, length, ql_unit::kMainLength, 3,
               FieldRange(TDediraUsek::kRozmerRange)},
              {&LA_h, "Výška průřezu :", &FE_h, "FE_h", &LA_U_h, length, ql_unit::kMainLength, 3,
               FieldRange(TDediraUsek::kRozmerRange)},
              {&LA_A, "Plocha průřezu :", &FE_A, "FE_A", &LA_U_A,
               QString::fromStdString("[" + RaisedUnit(ql_unit::kArea, "m2", false) + "]"), ql_unit::kArea, -1,
               FieldRange(TDediraUsek::kPlochaRange)},
              {&LA_I, "Mom. setrvačnosti :", &FE_I, "FE_I", &LA_U_I,
               QString::fromStdString("[" + RaisedUnit(ql_unit::kSecondMoment, "m4", false) + "]"),
               ql_unit::kSecondMoment, -1, FieldRange(TDediraUsek::kMomentSetrvacnostiRange)}};
  // Grid row 0 is taken by the check box, so the four entries stand in rows 1 to 4.
  int r = 1;
  for (const auto& row : rows) {
    *row.label = new QLabel(QString::fromUtf8(row.caption), section);
    *row.edit = edit(section, row.name, row.quantity, row.decimals, row.range);
    *row.unit = new QLabel(row.unitText, section);
    grid->addWidget(*row.label, r, 0);
    grid->addWidget(*row.edit, r, 1);
    grid->addWidget(*row.unit, r, 2);
    (*row.edit)->OnChangedValue = [this](TCustomTextEdit*) {
      // Values set by ShowRecord and ArrangeForShape arrive with Updating set and are passed over.
      if (!Updating) ReadInto();
    };
    ++r;
  }
  FE_Delka->OnChangedValue = [this](TCustomTextEdit*) {
    if (!Updating) ReadInto();
  };
  inner->addWidget(section);

  auto* norma = new QGroupBox(QStringLiteral("Norma výpočtu"), group);
  auto* nl = new QHBoxLayout(norma);
  nl->addWidget(new QLabel(QStringLiteral("Norma :"), norma));
  CX_NormaVypoctu = new QComboBox(norma);
  CX_NormaVypoctu->setObjectName(QStringLiteral("CX_NormaVypoctu"));
  nl->addWidget(CX_NormaVypoctu, 1);
  inner->addWidget(norma);

  auto* material = new QGroupBox(QStringLiteral("Materiál"), group);
  auto* ml = new QHBoxLayout(material);
  ml->addWidget(new QLabel(QStringLiteral("Název :"), material));
  LA_Material = new QLabel(material);
  LA_Material->setObjectName(QStringLiteral("LA_Material"));
  ml->addWidget(LA_Material, 1);
  BB_Katalog = new QPushButton(QStringLiteral("&Katalog"), material);
  BB_Katalog->setObjectName(QStringLiteral("BB_Katalog"));
  BB_Vlastni = new QPushButton(QStringLiteral("&Vlastní"), material);
  BB_Vlastni->setObjectName(QStringLiteral("BB_Vlastni"));
  ml->addWidget(BB_Katalog);
  ml->addWidget(BB_Vlastni);
  inner->addWidget(material);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  buttons->setSpacing(5);
  layout->addLayout(buttons);

  // The clicked signal comes from the user and not from setChecked, so filling the dialog does not
  // rearrange it.
  connect(CB_Obdelnik, &QCheckBox::clicked, this, [this] {
    if (Updating) return;
    Record.Obdelnik = CB_Obdelnik->isChecked();
    ArrangeForShape();
  });
  // Unlike clicked, this signal also fires when the program clears, fills or selects in the combo
  // box. Without the test of Updating, Setup could change the standard of the document just by
  // opening the dialog.
  connect(CX_NormaVypoctu, &QComboBox::currentIndexChanged, this, [this] {
    if (!Updating) CX_NormaVypoctuChange();
  });
  connect(BB_Katalog, &QPushButton::clicked, this, [this] { BB_KatalogClick(); });
  connect(BB_Vlastni, &QPushButton::clicked, this, [this] { BB_VlastniClick(); });
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

// Prepares the dialog for one use. AIndex means different things by mode: in mode 2 it is the
// segment's index in the list, counted from the list's base, while in mode 3 it is a position
// counted from 0, to which BB_PridejClick adds the base. Mode 1 does not use it.
void TQL_Dlg_1_Usek::Setup(std::int32_t AMode, const TIO_Usek_Rec& ARecord, std::int32_t AIndex) {
  velt::ScopedFlag updatingGuard(Updating);
  Mode = AMode;
  Record = ARecord;
  Index = AIndex;
  switch (Mode) {
    case 1: setWindowTitle(QStringLiteral("Nový úsek")); break;
    case 2: {
      const std::int32_t base = Frame->Document ? Frame->Document->GetUseky().GetBaseIndex() : 1;
      // With a base of 1, index 3 is shown as segment 3; with a base of 0 it would be segment 4.
      setWindowTitle(QStringLiteral("Editace úseku ") + QString::number(Index - base + 1));
      break;
    }
    case 3: setWindowTitle(QStringLiteral("Vsunutý úsek")); break;
    default: RaiseInternalError(kUnit, 2);
  }
  // Emptied first, since a repeated Setup would otherwise list the standards twice.
  CX_NormaVypoctu->clear();
  TComboAdapter combo(CX_NormaVypoctu);
  FillNormaCombo(combo, TDediraBase::kProgramKind);
  ShowRecord();
  // One of the two buttons is shown: OK for editing, the other for adding and inserting, with its
  // caption changed to suit.
  BB_OK->setVisible(Mode == 2);
  BB_Pridej->setVisible(Mode != 2);
  BB_Pridej->setText(Mode == 3 ? QStringLiteral("&Vsuň") : QStringLiteral("&Přidej"));
  updatingGuard.Release();
  ArrangeForShape();
}

// Without the flag, setting the first field could call ReadInto, which would copy the old texts of
// the fields not yet filled over the new values in Record.
void TQL_Dlg_1_Usek::ShowRecord() {
  const velt::ScopedFlag updatingGuard(Updating);
  FE_Delka->SetValue(Record.Delka);
  CB_Obdelnik->setChecked(Record.Obdelnik);
  FE_b->SetValue(Record.B);
  FE_h->SetValue(Record.H);
  FE_A->SetValue(Record.A);
  FE_I->SetValue(Record.I);
  ShowMaterialName();
  if (Frame->Document) {
    // The standard belongs to the document and not to the segment, so it is not taken from Record.
    TComboAdapter combo(CX_NormaVypoctu);
    CX_NormaVypoctu->setCurrentIndex(IndexOfNorma(Frame->Document->Norma, combo));
  }
}

void TQL_Dlg_1_Usek::ShowMaterialName() {
  const std::string name = NameOf(Record.Material);
  LA_Material->setText(QString::fromStdString(name.empty() ? "(nepřiřazen)" : name));
}

void TQL_Dlg_1_Usek::ArrangeForShape() {
  const velt::ScopedFlag updatingGuard(Updating);
  CX_NormaVypoctu->setEnabled(!CzechEdition());
  const bool rect = Record.Obdelnik;
  SetControlsEnabled(rect, {LA_h, FE_h, LA_U_h});
  SetControlsEnabled(!rect, {LA_A, FE_A, LA_U_A, LA_I, FE_I, LA_U_I});
  FE_b->SetValue(Record.B);
  if (rect) {
    FE_h->SetValue(Record.H);
    ClearEditControls({FE_A, FE_I});
  } else {
    FE_A->SetValue(Record.A);
    FE_I->SetValue(Record.I);
    ClearEditControls({FE_h});
  }
}

// Copies the fields into Record and skips those that are disabled, hidden, empty or unreadable.
// The skipping is what keeps the values of the other shape after ArrangeForShape has cleared their
// fields. An unreadable text leaves the last valid number in Record.
void TQL_Dlg_1_Usek::ReadInto() {
  auto take = [](TFloatEdit* E, double& V) {
    if (!E->isEnabled() || E->isHidden() || E->text().isEmpty()) return;
    bool valid = false;
    const double v = E->TextToValue(E->text(), &valid);
    if (valid) V = v;
  };
  take(FE_Delka, Record.Delka);
  take(FE_b, Record.B);
  take(FE_h, Record.H);
  take(FE_A, Record.A);
  take(FE_I, Record.I);
}

// Reads the fields once more, so that the texts as they now stand are stored. The callers run
// CheckControlsValid first; without it a wrong entry would pass silently as the last valid number.
void TQL_Dlg_1_Usek::StoreTo(TDediraUsek& Usek) {
  ReadInto();
  Usek.Delka = Record.Delka;
  Usek.B = Record.B;
  Usek.H = Record.H;
  Usek.A = Record.A;
  Usek.I = Record.I;
  Usek.Obdelnik = Record.Obdelnik;
  Usek.Material = Record.Material;
}

// Takes effect in the document immediately, so Storno does not undo it. The material in Record is
// then matched to the new standard, and the fields are filled again from Record, which already
// holds the valid numbers typed so far.
void TQL_Dlg_1_Usek::CX_NormaVypoctuChange() {
  TDediraBase* doc = Frame->Document;
  if (!doc || CX_NormaVypoctu->currentIndex() < 0) return;
  doc->Norma = CX_NormaVypoctu->currentData().toInt();
  doc->SetModified(true);
  MatchMaterialToNorma(Record.Material, doc->Norma);
  ShowRecord();
  ArrangeForShape();
}

void TQL_Dlg_1_Usek::BB_KatalogClick() {
  auto editor = materials::GetMaterialEditor();
  if (!editor || !Frame->Document) return;
  bool chosen = false;
  // The reference is handed over to the editor, which may put another material in its place, and
  // Attach takes back whatever is there without adding a reference. A return between the two steps
  // would lose the material.
  com::IUnknown* raw = Record.Material.Detach();
  editor->ChooseFromCatalogue(&raw, {materials::kKindConcrete}, NormaToVariant(Frame->Document->Norma), &chosen);
  Record.Material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (chosen) ShowMaterialName();
}

// Works without a document, unlike the catalogue, because the standard is not passed to the
// editor.
void TQL_Dlg_1_Usek::BB_VlastniClick() {
  auto editor = materials::GetMaterialEditor();
  if (!editor) return;
  bool confirmed = false;
  com::IUnknown* raw = Record.Material.Detach();
  editor->EditOwnMaterial(&raw, &confirmed);
  Record.Material = com::ComPtr<com::IUnknown>::Attach(raw);
  if (confirmed) ShowMaterialName();
}

// Stores a new segment and leaves the dialog open with the focus on the length, ready for the next
// one. A wrong entry stops it before a segment is created.
void TQL_Dlg_1_Usek::BB_PridejClick() {
  TDediraBase* doc = Frame->Document;
  if ((Mode != 1 && Mode != 3) || !doc || !CheckControlsValid(this)) return;
  TDediraUsekList& list = doc->GetUseky();
  auto* usek = new TDediraUsek;
  StoreTo(*usek);
  TRows& rows = Frame->CG_Useky->Rows();
  // The frame's own flag is held while its grid gets the new row, and is dropped before FocusRow
  // moves to that row.
  velt::ScopedFlag updatingGuard(Frame->Updating);
  if (Mode == 1) {
    list.Add(usek);
    rows.SetCount(list.GetCount());
    updatingGuard.Release();
    Frame->FocusRow(list.GetCount() - 1);
  } else {
    // A position past the end appends: with four segments, 9 becomes 4. A negative one inserts at
    // the front.
    const std::int32_t at = std::clamp(Index, 0, list.GetCount());
    list.AtInsert(list.GetBaseIndex() + at, usek);
    rows.Insert(at);
    updatingGuard.Release();
  }
  // Comes before the refresh and the redrawing here and in accept, so that both show the geometry
  // already changed.
  Frame->ApplyGeometryChange();
  Frame->RefreshRows();
  Frame->RedrawCanvas();
  FE_Delka->setFocus();
}

// In modes 1 and 3 it just closes the dialog, as the segments were already stored by
// BB_PridejClick. In mode 2 a wrong entry or an index outside the list returns without closing,
// and nothing is stored.
void TQL_Dlg_1_Usek::accept() {
  if (Mode != 2) {
    QDialog::accept();
    return;
  }
  TDediraBase* doc = Frame->Document;
  if (!doc || !CheckControlsValid(this)) return;
  TDediraUsekList& list = doc->GetUseky();
  if (!list.ValidIndex(Index)) return;
  StoreTo(*list.GetUsek(Index));
  Frame->ApplyGeometryChange();
  Frame->RedrawCanvas();
  Frame->RefreshRows();
  QDialog::accept();
}

// Runs at each showing, so a dialog used again starts at the length with the entries arranged for
// the current shape.
void TQL_Dlg_1_Usek::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Delka->setFocus();
  ArrangeForShape();
}
