/*
 * Derives a soil class from laboratory values and shows its name as the user types. Each edit
 * handler first brings the dependent edits into line, so that the fractions sum to 100 and the
 * liquid limit stays above the plastic one, then updates lab_ and calls Reclassify. The fine
 * fraction also decides, in ArrangeInputs, which of the other inputs are visible. FormShow loads
 * the edits from the soil list before the dialog runs, and done writes the values, class and state
 * back when the user accepts.
 */
#include "QLZ_Dlg_ZatrideniRucne.h"

#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCLabels.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {

// Positions of the soil list's stored laboratory values.
enum : int { kF, kS, kG, kWL, kWP, kW, kCu, kCc };

constexpr int kLabelLeft = 10, kLabelWidth = 280, kEditLeft = 296, kEditWidth = 70, kUnitLeft = 372;
constexpr int kRowHeight = 22;

TIndexLabel* NewLabel(QWidget* Parent, const char* Caption, int Top, int Width = kLabelWidth) {
  auto* label = new TIndexLabel(Parent);
  label->SetCaption(QString::fromUtf8(Caption));
  label->setGeometry(kLabelLeft, Top, Width, kRowHeight);
  return label;
}

// Creates an edit with two decimal places and the given entry range; Top is the row inside the
// group box.
TFloatEdit* NewEdit(QWidget* Parent, const char* Name, int Top, const velt::TEntryRange& Range) {
  auto* edit = new TFloatEdit(Parent);
  edit->setObjectName(Name);
  edit->AttrFormat()->SetPlaces(8);
  edit->AttrFormat()->SetDecPlaces(2);
  // A share in percent, a water content or a coefficient: plain numbers within their ranges.
  velt::QuantityEntry(edit, velt::ql_unit::kRatio2, {.KeepFormat = true, .Range = velt::FieldRange(Range)});
  edit->setGeometry(kEditLeft, Top, kEditWidth, kRowHeight);
  return edit;
}

QLabel* NewUnit(QWidget* Parent, const char* Text, int Top) {
  auto* label = new QLabel(QString::fromUtf8(Text), Parent);
  label->setGeometry(kUnitLeft, Top, 40, kRowHeight);
  return label;
}

// Takes over the current position of Place, which therefore must have its final geometry before
// the call.
void MoveOver(QWidget* Control, const QWidget* Place, int Dx) {
  Control->move(Place->x() + Dx, Place->y());
}

}  // namespace

// The result tells the caller whether Step ran to its end. done() depends on it to store nothing
// after a failed classification, while the edit handlers ignore it.
template <class F>
bool TQL_Dlg_ZatrideniRucne::Guarded(F Step) {
  // An error must not cross the event loop: it ends the run, which then answers false.
  try {
    Step();
    return true;
  } catch (const std::exception&) {
    failed_ = true;
    QDialog::done(QDialog::Rejected);
    return false;
  }
}

TQL_Dlg_ZatrideniRucne::TQL_Dlg_ZatrideniRucne(TQLZeminaList& Zeminy, QWidget* Parent)
    : QDialog(Parent), zeminy_(Zeminy) {
  setObjectName("QL_Dlg_ZatrideniRucne");
  setWindowTitle(QString::fromUtf8("Ruční zatřídění zeminy"));
  const int groupWidth = 424;

  GB_Castice = new QGroupBox(this);
  GB_Castice->setGeometry(8, 6, groupWidth, 112);
  LA_f = NewLabel(GB_Castice, "Jemné částice  (f < 0.06 mm) :", 18);
  FE_f = NewEdit(GB_Castice, "FE_f", 18, velt::kLabFractionRange);
  LA_U_f = NewUnit(GB_Castice, "[%]", 18);
  LA_s = NewLabel(GB_Castice, "Písčité částice  (0.06mm < s < 2 mm) :", 44);
  FE_s = NewEdit(GB_Castice, "FE_s", 44, velt::kLabFractionRange);
  LA_U_s = NewUnit(GB_Castice, "[%]", 44);
  LA_g = NewLabel(GB_Castice, "Štěrk. částice   (2 mm < g < 60 mm) :", 70);
  FE_g = NewEdit(GB_Castice, "FE_g", 70, velt::kLabFractionRange);
  LA_U_g = NewUnit(GB_Castice, "[%]", 70);
  LA_Info_s_f_g = NewLabel(GB_Castice, "Suma s+f+g musí být rovna 100%", 90, 400);

  GB_Vlhkosti = new QGroupBox(this);
  GB_Vlhkosti->setGeometry(8, 124, groupWidth, 112);
  LA_w = NewLabel(GB_Vlhkosti, "Vlhkost vzorku                  w :", 18);
  FE_w = NewEdit(GB_Vlhkosti, "FE_w", 18, velt::kLabValueRange);
  LA_U_w = NewUnit(GB_Vlhkosti, "[%]", 18);
  LA_wl = NewLabel(GB_Vlhkosti, "Vlhkost na mezi tekutosti    w\\_l\\- :", 44);
  FE_wl = NewEdit(GB_Vlhkosti, "FE_wl", 44, velt::kLabValueRange);
  LA_U_wl = NewUnit(GB_Vlhkosti, "[%]", 44);
  LA_wp = NewLabel(GB_Vlhkosti, "Vlhkost na mezi plasticity    w\\_p\\- :", 70);
  FE_wp = NewEdit(GB_Vlhkosti, "FE_wp", 70, velt::kLabValueRange);
  LA_U_wp = NewUnit(GB_Vlhkosti, "[%]", 70);
  LA_Info_wl_wp = NewLabel(GB_Vlhkosti, "V zadání musí platit: w\\_l\\- > w\\_p\\-", 90, 400);
  // These two rows are created at height 0 and get their real place from the MoveOver calls below.
  LA_Cu = NewLabel(GB_Vlhkosti, "Číslo nestejnozrnitosti [d60/d10 ]    C\\_u\\- :", 0);
  FE_Cu = NewEdit(GB_Vlhkosti, "FE_Cu", 0, velt::kLabValueRange);
  LA_U_Cu = NewUnit(GB_Vlhkosti, "[-]", 0);
  LA_Cc = NewLabel(GB_Vlhkosti, "Číslo křivosti  [(d30)\\^2\\-/d10/d60 ]  C\\_c\\- :", 0);
  FE_Cc = NewEdit(GB_Vlhkosti, "FE_Cc", 0, velt::kLabValueRange);
  LA_U_Cc = NewUnit(GB_Vlhkosti, "[-]", 0);
  // The grading coefficients share the places of the water-content rows: a soil shows either.
  MoveOver(LA_Cu, LA_w, 0);
  MoveOver(FE_Cu, FE_w, 20);
  MoveOver(LA_U_Cu, LA_U_w, 20);
  MoveOver(LA_Cc, LA_wl, 0);
  MoveOver(FE_Cc, FE_wl, 20);
  MoveOver(LA_U_Cc, LA_U_wl, 20);

  GB_Zatrideni = new QGroupBox(QString::fromUtf8("Zatřídění"), this);
  GB_Zatrideni->setGeometry(8, 242, groupWidth, 50);
  LA_ZatridenaZemina = new QLabel(GB_Zatrideni);
  LA_ZatridenaZemina->setGeometry(10, 20, groupWidth - 20, kRowHeight);

  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setDefault(true);
  BB_OK->setGeometry(groupWidth + 8 - 172, 300, 84, 27);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setGeometry(groupWidth + 8 - 84, 300, 84, 27);
  setFixedSize(groupWidth + 16, 336);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);

  FE_f->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_fChangedValue(); }); };
  FE_s->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_sChangedValue(); }); };
  FE_g->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_gChangedValue(); }); };
  // None of these three values constrains another edit, so one handler that rereads everything
  // serves them all.
  for (TFloatEdit* e : {FE_w, FE_Cu, FE_Cc})
    e->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_wChangedValue(); }); };
  FE_wl->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_wlChangedValue(); }); };
  FE_wp->OnChangedValue = [this](TCustomTextEdit*) { Guarded([this] { FE_wpChangedValue(); }); };
}

void TQL_Dlg_ZatrideniRucne::FormShow() {
  const auto& v = zeminy_.LabHodnoty;
  FE_f->SetValue(v[kF]);
  FE_s->SetValue(v[kS]);
  FE_g->SetValue(v[kG]);
  FE_w->SetValue(v[kW]);
  FE_wl->SetValue(v[kWL]);
  FE_wp->SetValue(v[kWP]);
  FE_Cu->SetValue(v[kCu]);
  FE_Cc->SetValue(v[kCc]);
  // lab_ is filled from the edits, not from the stored values, so the first classification uses
  // what the edits give back.
  ReadInputs();
  // The stored class and state are set before Reclassify, which passes both to ClassifyByTests.
  trida_ = zeminy_.TridaZeminy;
  stav_ = zeminy_.StavZeminy;
  ArrangeInputs();
  Reclassify();
}

void TQL_Dlg_ZatrideniRucne::ReadInputs() {
  // The values go in by position, with w ahead of wL and wP. The stored list has another order,
  // wL, wP, w at positions 3 to 5, so the two must not be copied element by element.
  lab_ = {FE_f->Value(),  FE_s->Value(),  FE_g->Value(),  FE_w->Value(),
          FE_wl->Value(), FE_wp->Value(), FE_Cu->Value(), FE_Cc->Value()};
}

void TQL_Dlg_ZatrideniRucne::ArrangeInputs() {
  const double f = FE_f->Value();
  // The limits belong to the lower band: f = 35 shows the two Atterberg limits only, f = 35.01
  // adds the water content, and f = 15 shows the grading coefficients. Hidden edits keep their
  // values, and ReadInputs still reads them.
  if (f > 35) {
    velt::HideControls({LA_Cu, FE_Cu, LA_U_Cu, LA_Cc, FE_Cc, LA_U_Cc});
    velt::ShowControls({LA_w, FE_w, LA_U_w, LA_wl, FE_wl, LA_U_wl, LA_wp, FE_wp, LA_U_wp, LA_Info_wl_wp});
  } else if (f <= 15) {
    velt::HideControls({LA_w, FE_w, LA_U_w, LA_wl, FE_wl, LA_U_wl, LA_wp, FE_wp, LA_U_wp, LA_Info_wl_wp});
    velt::ShowControls({LA_Cu, FE_Cu, LA_U_Cu, LA_Cc, FE_Cc, LA_U_Cc});
  } else {
    // A clayey or silty sand or gravel is told apart by the A-line, which needs both limits;
    // its water content and grading coefficients play no part.
    velt::HideControls({LA_w, FE_w, LA_U_w, LA_Cu, FE_Cu, LA_U_Cu, LA_Cc, FE_Cc, LA_U_Cc});
    velt::ShowControls({LA_wl, FE_wl, LA_U_wl, LA_wp, FE_wp, LA_U_wp, LA_Info_wl_wp});
  }
}

void TQL_Dlg_ZatrideniRucne::Reclassify() {
  // The tests set the class and state first, since ClassifySoil looks up the result for them. No
  // table is wanted here, only the name, hence the null output.
  ClassifyByTests(trida_, stav_, lab_);
  ClassifySoil(trida_, stav_, vysledek_, nullptr);
  LA_ZatridenaZemina->setText(QString::fromStdString(vysledek_.Nazev));
}

// The three fractions keep their sum of 100: the next fraction in the cycle f, s, g absorbs the
// change and, when it would go negative, the one after it gives up the rest.
void TQL_Dlg_ZatrideniRucne::FE_fChangedValue() {
  lab_.f = FE_f->Value();
  FE_s->SetValue(100 - FE_f->Value() - FE_g->Value());
  // Example: with s = 30 and g = 10, typing f = 95 gives s = -5; g drops to 5 and s becomes 0, so
  // 95 + 0 + 5 = 100. The test relies on the edit returning the negative remainder just set.
  if (FE_s->Value() < 0) {
    FE_g->SetValue(FE_g->Value() + FE_s->Value());
    lab_.g = FE_g->Value();
    FE_s->SetValue(0);
  }
  lab_.s = FE_s->Value();
  ArrangeInputs();
  Reclassify();
}

void TQL_Dlg_ZatrideniRucne::FE_sChangedValue() {
  lab_.s = FE_s->Value();
  FE_g->SetValue(100 - FE_f->Value() - FE_s->Value());
  // Example: with f = 20 and g = 30, typing s = 85 gives g = -5; f drops to 15 and g becomes 0.
  // The fine fraction has changed here too, so ArrangeInputs now switches to the grading
  // coefficients.
  if (FE_g->Value() < 0) {
    FE_f->SetValue(FE_f->Value() + FE_g->Value());
    lab_.f = FE_f->Value();
    FE_g->SetValue(0);
  }
  lab_.g = FE_g->Value();
  ArrangeInputs();
  Reclassify();
}

void TQL_Dlg_ZatrideniRucne::FE_gChangedValue() {
  lab_.g = FE_g->Value();
  FE_f->SetValue(100 - FE_s->Value() - FE_g->Value());
  // Example: with f = 10 and s = 30, typing g = 80 gives f = -10; s drops to 20 and f becomes 0.
  // At zero fines the grading coefficients are shown.
  if (FE_f->Value() < 0) {
    FE_s->SetValue(FE_s->Value() + FE_f->Value());
    lab_.s = FE_s->Value();
    FE_f->SetValue(0);
  }
  lab_.f = FE_f->Value();
  ArrangeInputs();
  Reclassify();
}

void TQL_Dlg_ZatrideniRucne::FE_wChangedValue() {
  ReadInputs();
  Reclassify();
}

void TQL_Dlg_ZatrideniRucne::FE_wlChangedValue() {
  // The limit just typed wins and the other one follows. With wp = 30, typing wl = 25 moves wp to
  // 24; a gap of at least 0.001 is left alone. The partner moves before FE_wChangedValue rereads
  // the edits, so the classification sees the corrected pair.
  if (!(FE_wp->Value() <= FE_wl->Value() - 0.001)) FE_wp->SetValue(FE_wl->Value() - 1);
  FE_wChangedValue();
}

void TQL_Dlg_ZatrideniRucne::FE_wpChangedValue() {
  // Mirror case: with wl = 28, typing wp = 30 moves wl to 31.
  if (!(FE_wp->Value() <= FE_wl->Value() - 0.001)) FE_wl->SetValue(FE_wp->Value() + 1);
  FE_wChangedValue();
}

// QDialog's accept and reject both end here, so this is the one place where the soil list is
// written. Returning without the base call keeps the dialog open, as happens when an entry is not
// valid.
void TQL_Dlg_ZatrideniRucne::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    // The class stored is the one of the values stored, whichever edit was typed in last.
    ReadInputs();
    // On failure Guarded has already closed the dialog as rejected, so nothing may be stored or
    // closed again. Storing starts only after the class is derived, which keeps values and class
    // in step.
    if (!Guarded([this] { Reclassify(); })) return;
    auto& v = zeminy_.LabHodnoty;
    v[kF] = lab_.f;
    v[kS] = lab_.s;
    v[kG] = lab_.g;
    v[kW] = lab_.w;
    v[kWL] = lab_.wL;
    v[kWP] = lab_.wP;
    v[kCu] = lab_.Cu;
    v[kCc] = lab_.Cc;
    zeminy_.TridaZeminy = trida_;
    zeminy_.StavZeminy = stav_;
  }
  QDialog::done(Result);
}

bool ExecuteZatrideniRucne(TQLZeminaList& Zeminy, QWidget* Parent) {
  try {
    TQL_Dlg_ZatrideniRucne dialog(Zeminy, Parent);
    dialog.FormShow();
    // The friend declaration gives access to failed_. Errors from the constructor or FormShow,
    // which no Guarded call covers, end in the catch below.
    return dialog.exec() == QDialog::Accepted && !dialog.failed_;
  } catch (const std::exception&) {
    return false;
  }
}
