/*
 * A modal dialog edits the settings of the result drawing in a private copy, Working, and writes
 * them back to the document only after OK. LoadControls fills the controls from Working, and
 * StoreControls reads them back after a user's change, so the two must cover the same fields. The
 * Updating flag keeps a load from being taken for such a change. ExecuteDediraNastaveniVypocet
 * runs the whole cycle: build, show, then Apply if the dialog was accepted.
 */
#include "DediraZ_NastaveniVypocet.h"
#include "QL_EditLimits.h"

#include "Dedira_Base.h"
#include "Dlg_Barvy.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace velt;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

using K = TDediraNastaveniKresby;

// Exact matches only: a nearly black 0x000001 counts as light paper.
bool DarkPaper(TColor C) {
  // Black, maroon, navy and blue (red in the low byte).
  return C == 0x000000 || C == 0x000080 || C == 0x800000 || C == 0xFF0000;
}

}  // namespace

// Builds the controls, connects them and loads them last, because LoadControls needs the filled
// combination list and every check box and colour button in its place.
TDedira_Dlg_NastaveniVypocet::TDedira_Dlg_NastaveniVypocet(TDediraBase& ADocument, QWidget* Parent)
    : QDialog(Parent), Document(ADocument) {
  setObjectName(QStringLiteral("TDedira_Dlg_NastaveniVypocet"));
  setWindowTitle(Q("Nastavení grafických výstupů"));
  resize(537, 313);
  // Edits go to this copy, so Storno has nothing to undo in the document.
  Working.AssignFrom(Document.GetNastaveniKresby());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* choice = new QGroupBox(Q("Obálka"), this);
  auto* cg = new QGridLayout(choice);
  RB_Obalka = new QRadioButton(Q("Obálka :"), choice);
  RB_Kombinace = new QRadioButton(Q("Kombinace :"), choice);
  CX_Obalka = new QComboBox(choice);
  CX_Obalka->addItems({Q("provozní"), Q("extrémní")});
  CX_Kombinace = new QComboBox(choice);
  const TFKombinaceList& computed = Document.GetSpocteneKombinace();
  // Rows follow the order of the computed list from its base index, so row 0 is its first
  // combination. Working.Kombinace counts the same rows from one.
  for (std::int32_t i = computed.GetBaseIndex(); i <= computed.GetLastIndex(); ++i)
    CX_Kombinace->addItem(QString::fromStdString(computed.GetKombinace(i)->Name));
  cg->addWidget(RB_Obalka, 0, 0);
  cg->addWidget(CX_Obalka, 0, 1);
  cg->addWidget(RB_Kombinace, 1, 0);
  cg->addWidget(CX_Kombinace, 1, 1);
  top->addWidget(choice);
  // Makes the check box of one drawing flag and, unless Colour is negative, its colour button.
  // Both are kept at the index of their settings entry, which lets the later loops pair controls
  // with values; entries without a control stay null and are skipped there.
  auto row = [this](QWidget* Group, QGridLayout* Grid, int R, const char* Label, std::int32_t Flag,
                    std::int32_t Colour) {
    CB_Kreslit[static_cast<std::size_t>(Flag)] = new QCheckBox(Q(Label), Group);
    Grid->addWidget(CB_Kreslit[static_cast<std::size_t>(Flag)], R, 0);
    if (Colour >= 0) {
      auto* b = new QPushButton(Group);
      b->setFixedWidth(40);
      BB_Barva[static_cast<std::size_t>(Colour)] = b;
      Grid->addWidget(b, R, 1);
    }
  };
  auto* structure = new QGroupBox(Q("Schéma konstrukce"), this);
  auto* sg = new QGridLayout(structure);
  row(structure, sg, 0, "Schéma konstrukce :", K::kKonstrukce, K::clKonstrukce);
  row(structure, sg, 1, "Podpory :", K::kPodpory, K::clPodpory);
  row(structure, sg, 2, "Reakce :", K::kReakce, K::clReakce);
  row(structure, sg, 3, "Popis výsledků :", K::kPopis, K::clPopis);
  top->addWidget(structure);
  layout->addLayout(top);
  auto* diagrams = new QGroupBox(Q("Grafické výstupy"), this);
  auto* dg = new QGridLayout(diagrams);
  const struct {
    const char* label;
    std::int32_t flag, colour;
  } rows[] = {{"Deformace :", K::kDeformace, K::clDeformace},       {"Posouvající síla :", K::kPosouvajici, K::clPosouvajici},
              {"Ohybový moment :", K::kMoment, K::clMoment},        {"Napětí :", K::kNapeti, K::clNapeti},
              {"C1 :", K::kC1, K::clC1},                            {"C2 :", K::kC2, K::clC2}};
  int r = 0;
  for (const auto& d : rows) {
    dg->addWidget(new QLabel(Q(d.label), diagrams), r, 0);
    // The helper puts the box and button in columns 0 and 1, where the label already stands;
    // adding them to the grid again below moves them to columns 1 and 2.
    row(diagrams, dg, r, "Kreslit", d.flag, d.colour);
    // The label stands before its box.
    dg->addWidget(CB_Kreslit[static_cast<std::size_t>(d.flag)], r, 1);
    dg->addWidget(BB_Barva[static_cast<std::size_t>(d.colour)], r, 2);
    ++r;
  }
  row(diagrams, dg, 0, "Hodnoty", K::kHodnoty, -1);
  row(diagrams, dg, 1, "Šrafovat", K::kSrafovat, -1);
  row(diagrams, dg, 2, "Měřítka", K::kMeritka, -1);
  row(diagrams, dg, 3, "Průběhy silně", K::kSilne, -1);
  // These four boxes were also made in column 0 and move to column 3, to the right of the
  // diagrams' colour buttons.
  for (std::int32_t f : {K::kHodnoty, K::kSrafovat, K::kMeritka, K::kSilne}) {
    dg->addWidget(CB_Kreslit[static_cast<std::size_t>(f)], f == K::kHodnoty ? 0 : f == K::kSrafovat ? 1 : f == K::kMeritka ? 2 : 3, 3);
  }
  dg->addWidget(new QLabel(Q("Zkreslení průběhu :"), diagrams), 4, 3);
  FE_Zkresleni = new TFloatEdit(diagrams);
  FE_Zkresleni->setObjectName(QStringLiteral("FE_Zkresleni"));
  QuantityEntry(FE_Zkresleni, ql_unit::kRatio2, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TDediraNastaveniKresby::kZkresleniRange)});
  dg->addWidget(FE_Zkresleni, 4, 4);
  dg->addWidget(new QLabel(Q("Střednice průběhu :"), diagrams), 5, 3);
  // The axis has a colour but no drawing flag, so its button is made by hand; standing in
  // BB_Barva, it still gets the common click handler and glyph.
  BB_Barva[K::clOsa] = new QPushButton(diagrams);
  BB_Barva[K::clOsa]->setFixedWidth(40);
  dg->addWidget(BB_Barva[K::clOsa], 5, 4);
  layout->addWidget(diagrams);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(Q("Popis:"), this));
  const char* sizes[3] = {"Malý", "Střední", "Velký"};
  for (int i = 0; i < 3; ++i) {
    // Radio buttons with the same parent exclude one another. These belong to the dialog and the
    // envelope pair to its group box, so the two choices stay independent.
    RB_Popis[static_cast<std::size_t>(i)] = new QRadioButton(Q(sizes[i]), this);
    bottom->addWidget(RB_Popis[static_cast<std::size_t>(i)]);
  }
  bottom->addStretch();
  BB_Standard = new QPushButton(Q("St&andard"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  for (QPushButton* b : {BB_Standard, BB_OK, BB_Storno}) bottom->addWidget(b);
  layout->addLayout(bottom);

  auto store = [this] { StoreControls(); };
  for (QRadioButton* b : {RB_Obalka, RB_Kombinace}) connect(b, &QRadioButton::clicked, this, store);
  for (QRadioButton* b : RB_Popis) connect(b, &QRadioButton::clicked, this, store);
  for (QComboBox* c : {CX_Obalka, CX_Kombinace}) connect(c, qOverload<int>(&QComboBox::activated), this, store);
  for (QCheckBox* c : CB_Kreslit)
    if (c) connect(c, &QCheckBox::clicked, this, store);
  FE_Zkresleni->OnChangedValue = [this](TCustomTextEdit*) { StoreControls(); };
  // The index is captured by value, as each handler outlives the loop. A new colour goes straight
  // to Working, and the reload repaints the button.
  for (std::size_t i = 0; i < BB_Barva.size(); ++i)
    if (QPushButton* b = BB_Barva[i])
      connect(b, &QPushButton::clicked, this, [this, i] {
        TColor c = Working.Barvy[i];
        if (ExecuteDlgBarva(c, this) && c != Working.Barvy[i]) {
          Working.Barvy[i] = c;
          LoadControls();
        }
      });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { StandardClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  LoadControls();
}

void TDedira_Dlg_NastaveniVypocet::LoadControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  RB_Obalka->setChecked(Working.Obalka);
  RB_Kombinace->setChecked(!Working.Obalka);
  CX_Obalka->setCurrentIndex(Working.ObalkaProvozni ? 0 : 1);
  // The stored number counts from one: 3 selects row 2 of five, but with only two rows nothing is
  // selected.
  CX_Kombinace->setCurrentIndex(Working.Kombinace - 1 < CX_Kombinace->count() ? Working.Kombinace - 1 : -1);
  CX_Obalka->setEnabled(Working.Obalka);
  CX_Kombinace->setEnabled(!Working.Obalka);
  for (std::size_t i = 0; i < CB_Kreslit.size(); ++i)
    if (CB_Kreslit[i]) CB_Kreslit[i]->setChecked(Working.Kreslit[i].Vzdy != 0);
  for (std::size_t i = 0; i < BB_Barva.size(); ++i)
    if (BB_Barva[i]) SetColorButtonGlyph(BB_Barva[i], Working.Barvy[i]);
  // Sizes are stored as 3, 4 and 5 for the small, medium and large button.
  for (int i = 0; i < 3; ++i) RB_Popis[static_cast<std::size_t>(i)]->setChecked(Working.VelikostPopisu == 3 + i);
  FE_Zkresleni->SetValue(Working.Zkresleni);
}

void TDedira_Dlg_NastaveniVypocet::StoreControls() {
  if (Updating) return;
  Working.Obalka = RB_Obalka->isChecked();
  Working.ObalkaProvozni = CX_Obalka->currentIndex() == 0;
  // With no row selected the stored number is kept, so an empty list doesn't overwrite it.
  if (CX_Kombinace->currentIndex() >= 0) Working.Kombinace = CX_Kombinace->currentIndex() + 1;
  // Only the low byte of each word.
  for (std::size_t i = 0; i < CB_Kreslit.size(); ++i)
    if (CB_Kreslit[i]) Working.Kreslit[i].Vzdy = CB_Kreslit[i]->isChecked() ? 1 : 0;
  for (int i = 0; i < 3; ++i)
    if (RB_Popis[static_cast<std::size_t>(i)]->isChecked()) Working.VelikostPopisu = 3 + i;
  // An entry that fails the format or range check leaves the last valid value in Working, and OK
  // then stores that one.
  if (FE_Zkresleni->PassesChecks(ecFormat | ecRange)) Working.Zkresleni = FE_Zkresleni->Value();
  CX_Obalka->setEnabled(Working.Obalka);
  CX_Kombinace->setEnabled(!Working.Obalka);
}

// Resets flags, colours, text size and distortion, but keeps the choice of envelope or
// combination. Only Working changes, so Storno still discards the reset.
void TDedira_Dlg_NastaveniVypocet::StandardClick() {
  TDediraNastaveniKresby fresh;
  fresh.SetDefaults(DarkPaper(BarvaPozadi) ? 1 : 2);
  Working.Kreslit = fresh.Kreslit;
  Working.Barvy = fresh.Barvy;
  Working.VelikostPopisu = fresh.VelikostPopisu;
  Working.Zkresleni = fresh.Zkresleni;
  LoadControls();
}

void TDedira_Dlg_NastaveniVypocet::Apply(bool& Changed) {
  const TDediraNastaveniKresby& old = Document.GetNastaveniKresby();
  // Must be worked out before the assignment below, since old refers to the object being
  // overwritten. Only the active choice counts: with the envelope on before and after, a
  // combination changed from 2 to 3 is stored but leaves Changed false, as do new colours or
  // flags.
  Changed = Working.Obalka != old.Obalka || (Working.Obalka && Working.ObalkaProvozni != old.ObalkaProvozni) ||
            (!Working.Obalka && Working.Kombinace != old.Kombinace);
  Document.GetNastaveniKresby().AssignFrom(Working);
}

// Returns true once OK was pressed and the settings were written, even if Changed is false; after
// Storno both are false.
bool ExecuteDediraNastaveniVypocet(TDediraBase& Document, QWidget* Parent, bool& Changed) {
  Changed = false;
  try {
    TDedira_Dlg_NastaveniVypocet dialog(Document, Parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Apply(Changed);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
