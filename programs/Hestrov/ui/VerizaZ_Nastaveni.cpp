/*
 * Shows and edits the analysis method and the soil reduction factors, writing each change into the
 * document's settings at once, without a confirming step. A click on a method or a change of a
 * factor runs a handler that stores the input, calls SetMethod and then reports SettingsChanged.
 * The shown factors are the ones in force for the checked method, not necessarily the stored ones.
 * The updating_ flag therefore has to be set whenever the program fills the controls, so that
 * their change events are not taken for the user's input.
 */
#include "VerizaZ_Nastaveni.h"

#include "FClasses.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "Veriza_Base.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "VerizaZ_Nastaveni";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// An index label that toggles its check box when clicked, as the box's own caption would.
class TCheckLabel : public TIndexLabel {
 public:
  // Box is only borrowed; the label neither owns nor deletes it.
  TCheckLabel(QCheckBox* ABox, QWidget* Parent) : TIndexLabel(Parent), Box(ABox) { setCursor(Qt::PointingHandCursor); }

 protected:
  // Acts on the release and only inside the label, so a press can be called off by dragging away.
  // toggle() emits the box's toggled signal, so the change takes the same path as a click on the
  // box.
  void mouseReleaseEvent(QMouseEvent* Event) override {
    if (Event->button() == Qt::LeftButton && Box->isEnabled() && rect().contains(Event->position().toPoint()))
      Box->toggle();
    TIndexLabel::mouseReleaseEvent(Event);
  }

 private:
  QCheckBox* Box;
};

}  // namespace

TSubForm_VerizaNastaveni::TSubForm_VerizaNastaveni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_VerizaNastaveni"));
  setWindowTitle(Q("Nastavení"));
  auto* layout = new QHBoxLayout(this);
  auto* method = new QGroupBox(Q("Výpočet"), this);
  auto* methodLayout = new QVBoxLayout(method);
  RB_Klasicka = new QRadioButton(Q("&Klasická teorie (bez redukce)"), method);
  RB_MezniStavy = new QRadioButton(Q("&Mezní stavy"), method);
  RB_Klasicka->setObjectName(QStringLiteral("RB_Klasicka"));
  RB_MezniStavy->setObjectName(QStringLiteral("RB_MezniStavy"));
  // Checked before the signals are connected, so no handler runs, and CheckedMethod finds a method
  // even before a document is set.
  RB_Klasicka->setChecked(true);
  methodLayout->addWidget(RB_Klasicka);
  methodLayout->addWidget(RB_MezniStavy);
  methodLayout->addStretch();
  layout->addWidget(method);

  GB_Soucinitele = new QGroupBox(Q("Součinitelé redukce parametrů zemin"), this);
  GB_Soucinitele->setObjectName(QStringLiteral("GB_Soucinitele"));
  auto* grid = new QGridLayout(GB_Soucinitele);
  // Builds one row of the group and returns its edit. The labels go into GroupControls for
  // EnableGroup, while the edit is left to the caller, which keeps it in a member.
  auto factor = [&](int Row, const char* Name, const char* Caption, const char* Symbol) {
    auto* caption = new QLabel(Q(Caption), GB_Soucinitele);
    auto* symbol = new TIndexLabel(GB_Soucinitele);
    symbol->SetCaption(Q(Symbol));
    auto* e = new TFloatEdit(GB_Soucinitele);
    e->setObjectName(Q(Name));
    QuantityEntry(e, ql_unit::kRatio2, {.Places = 11, .DecPlaces = 2, .Range = TVerizaNastaveni::kRedukceRange});
    e->SetExitChecks(ecFormat | ecRange);
    auto* unit = new QLabel(QStringLiteral("[-]"), GB_Soucinitele);
    grid->addWidget(caption, Row, 0);
    grid->addWidget(symbol, Row, 1);
    grid->addWidget(e, Row, 2);
    grid->addWidget(unit, Row, 3);
    GroupControls.insert(GroupControls.end(), {caption, symbol, unit});
    // Captures only this, as the lambda outlives the constructor's locals.
    e->OnChangedValue = [this](TCustomTextEdit*) { FactorChanged(); };
    return e;
  };
  FE_GamaFi = factor(0, "FE_GamaFi", "S. redukce úhlu vnitřního tření", "\\Sg\\N\\_m\\Sj\\N\\- :");
  FE_GamaC = factor(1, "FE_GamaC", "S. redukce soudržnosti", "\\Sg\\N\\_mc\\- :");
  CB_Tangenta = new QCheckBox(GB_Soucinitele);
  CB_Tangenta->setObjectName(QStringLiteral("CB_Tangenta"));
  auto* label = new TCheckLabel(CB_Tangenta, GB_Soucinitele);
  label->SetCaption(Q("Součinitel \\Sg\\N\\_m\\Sj\\N\\- redukuje tangentu úhlu vnitřního tření \\Sj\\N"));
  auto* row = new QHBoxLayout;
  row->addWidget(CB_Tangenta);
  row->addWidget(label, 1);
  grid->addLayout(row, 2, 0, 1, 4);
  // The room the group has over its rows goes below them: a stretched row would stand the box in
  // its middle and the caption at its top, apart.
  grid->setRowStretch(3, 1);
  GroupControls.push_back(label);
  layout->addWidget(GB_Soucinitele, 1);

  for (QRadioButton* b : {RB_Klasicka, RB_MezniStavy})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      // A switch makes both buttons emit toggled, one going off and one on. Acting on the latter
      // alone runs MethodChanged once per switch.
      if (On) MethodChanged();
    });
  connect(CB_Tangenta, &QCheckBox::toggled, this, [this] { FactorChanged(); });
  EnableGroup();
}

std::int32_t TSubForm_VerizaNastaveni::CheckedMethod() const {
  if (RB_Klasicka->isChecked()) return TVerizaNastaveni::kClassical;
  if (RB_MezniStavy->isChecked()) return TVerizaNastaveni::kLimitStates;
  RaiseInternalError(kUnit, 1);
}

void TSubForm_VerizaNastaveni::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVerizaBase*>(Value);
  Fill();
}

// Callers set updating_ first. Otherwise setting the box could run FactorChanged in the middle,
// with some controls still showing the previous values.
void TSubForm_VerizaNastaveni::ShowInForce() {
  if (!Document) return;
  // The values the checked method analyses with; a look writes none of them into the settings,
  // whose values a method does not use stay as the user left them.
  double gamaFi = 1, gamaC = 1;
  bool tangent = false;
  // Goes by the checked button, not by the stored method; MethodChanged has already brought the
  // two into line when it calls this.
  Document->GetNastaveni().DeriveInForce(CheckedMethod(), gamaFi, tangent, gamaC);
  FE_GamaFi->SetValue(gamaFi);
  FE_GamaC->SetValue(gamaC);
  CB_Tangenta->setChecked(tangent);
}

void TSubForm_VerizaNastaveni::Fill() {
  if (!Document) return;
  // Checking a button emits toggled, and MethodChanged would write the settings back and report a
  // change that the user never made.
  velt::ScopedFlag updatingGuard(updating_);
  const TVerizaNastaveni& s = Document->GetNastaveni();
  switch (s.Metoda) {
    case TVerizaNastaveni::kClassical: RB_Klasicka->setChecked(true); break;
    case TVerizaNastaveni::kLimitStates: RB_MezniStavy->setChecked(true); break;
    default: RaiseInternalError(kUnit, 2);
  }
  ShowInForce();
  updatingGuard.Release();
  EnableGroup();
}

// The children are set one by one because Qt keeps an explicitly disabled widget disabled when
// only its parent is enabled again.
void TSubForm_VerizaNastaveni::EnableGroup() {
  const bool on = RB_MezniStavy->isChecked();
  GB_Soucinitele->setEnabled(on);
  for (QWidget* w : GroupControls) w->setEnabled(on);
  FE_GamaFi->setEnabled(on);
  FE_GamaC->setEnabled(on);
  CB_Tangenta->setEnabled(on);
}

void TSubForm_VerizaNastaveni::MethodChanged() {
  if (updating_ || !Document) return;
  TVerizaNastaveni& s = Document->GetNastaveni();
  EnableGroup();
  // The method is stored before the factors are shown, and the document is told last, when
  // settings and controls agree. A user factor of 1.25 shows as 1.00 under the classical theory
  // without being overwritten, as the flag keeps FactorChanged out.
  s.SetMethod(CheckedMethod());
  velt::ScopedFlag updatingGuard(updating_);
  ShowInForce();
  updatingGuard.Release();
  Document->SettingsChanged();
}

// User values are written only under limit states; with the classical theory the edits hold the
// values in force, which are not the user's.
void TSubForm_VerizaNastaveni::FactorChanged() {
  if (updating_ || !Document) return;
  TVerizaNastaveni& s = Document->GetNastaveni();
  const std::int32_t method = CheckedMethod();
  if (method == TVerizaNastaveni::kLimitStates) {
    // Only a value the edit would let leave becomes the user's.
    if (FE_GamaFi->PassesChecks(ecFormat | ecRange)) s.UserGamaFi = FE_GamaFi->Value();
    // Each factor is checked by itself: if one fails, its last stored value stays and the other is
    // still taken over.
    if (FE_GamaC->PassesChecks(ecFormat | ecRange)) s.UserGamaC = FE_GamaC->Value();
    s.UserReduceTangent = CB_Tangenta->isChecked();
  }
  // Called even though the method is the same, and after the user's values, so that it works with
  // the new ones.
  s.SetMethod(method);
  Document->SettingsChanged();
}

}  // namespace velt::veriza
