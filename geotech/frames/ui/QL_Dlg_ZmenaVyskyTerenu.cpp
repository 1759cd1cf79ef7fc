/*
 * Asks for a fill height or a cut depth through two radio buttons, each with its own edit, of
 * which one is enabled at a time. Both edits stand for the single member Value: Store reads it
 * from the enabled row, and UpdateControls writes it to the row of the checked button and empties
 * the other. Updating is raised while the code itself sets the controls, so that their change
 * notifications do not store back. ExecuteDlgZmenaVyskyTerenu fills the dialog before running it
 * and copies the result out only after OK.
 */
#include "QL_Dlg_ZmenaVyskyTerenu.h"

#include "ComUtils.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace velt;

namespace {

// Falls back to metres when there is no unit object or its name cannot be read, so the labels have
// a text even where QuantityEntry leaves them alone.
QString UnitText() {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QStringLiteral("[%1]").arg(QString::fromStdString(name));
  }
  return QStringLiteral("[m]");
}

// Tests isHidden rather than isVisible because a child of a window not yet shown is not visible
// but is not hidden either, so the test also works before the dialog appears.
bool Shown(const QWidget* W) { return W->isEnabled() && !W->isHidden(); }

}  // namespace

TQL_Dlg_ZmenaVyskyTerenu::TQL_Dlg_ZmenaVyskyTerenu(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TQL_Dlg_ZmenaVyskyTerenu"));
  setWindowTitle(QStringLiteral("Změna výšky terénu"));
  auto* layout = new QVBoxLayout(this);
  LA_Popis = new QLabel(QStringLiteral("Změnou výšky terénu lze přidat ke stávajícímu terénu\r\nvrstvu náspu, resp. "
                                       "stávající vrstvy do zadané hloubky\r\nz profilu odstranit"),
                        this);
  layout->addWidget(LA_Popis);
  auto* group = new QGroupBox(QStringLiteral("Změna výšky"), this);
  auto* grid = new QGridLayout(group);
  RB_Nasep = new QRadioButton(QStringLiteral("&Násep"), group);
  RB_Zarez = new QRadioButton(QStringLiteral("&Zářez"), group);
  LA_Vyska = new QLabel(QStringLiteral("Výška    :"), group);
  LA_Hloubka = new QLabel(QStringLiteral("Hloubka :"), group);
  FE_Vyska = new TFloatEdit(group);
  FE_Hloubka = new TFloatEdit(group);
  IL_U_Vyska = new QLabel(UnitText(), group);
  IL_U_Hloubka = new QLabel(UnitText(), group);
  // A height of fill or a depth of cut: above 0, within a structure's dimensions.
  for (auto [edit, unit] : {std::pair{FE_Vyska, IL_U_Vyska}, {FE_Hloubka, IL_U_Hloubka}})
    QuantityEntry(edit, ql_unit::kMainLength,
                  {.UnitLabel = unit, .DecPlaces = 2, .Range = TFieldRange{0, kMaxFieldLength, false, true},
                   .AllowEmpty = true});
  grid->addWidget(RB_Nasep, 0, 0);
  grid->addWidget(LA_Vyska, 0, 1);
  grid->addWidget(FE_Vyska, 0, 2);
  grid->addWidget(IL_U_Vyska, 0, 3);
  grid->addWidget(RB_Zarez, 1, 0);
  grid->addWidget(LA_Hloubka, 1, 1);
  grid->addWidget(FE_Hloubka, 1, 2);
  grid->addWidget(IL_U_Hloubka, 1, 3);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_OK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  // The clicked signal comes from the user and not from setChecked, so Fill can set the buttons
  // without running RadioClick.
  connect(RB_Nasep, &QRadioButton::clicked, this, [this] { RadioClick(); });
  connect(RB_Zarez, &QRadioButton::clicked, this, [this] { RadioClick(); });
  for (TFloatEdit* e : {FE_Vyska, FE_Hloubka})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (Updating) return;
      Store();
      UpdateControls();
    };
}

// The buttons are set before UpdateControls, which takes the active row from them and not from
// Choice.
void TQL_Dlg_ZmenaVyskyTerenu::Fill(bool AChoice, double AValue) {
  const velt::ScopedFlag updatingGuard(Updating);
  Choice = AChoice;
  Value = AValue;
  RB_Nasep->setChecked(Choice);
  RB_Zarez->setChecked(!Choice);
  FE_Vyska->SetValue(Value);
  FE_Hloubka->SetValue(Value);
  UpdateControls();
}

void TQL_Dlg_ZmenaVyskyTerenu::UpdateControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  const bool nasep = RB_Nasep->isChecked();
  SetControlsEnabled(nasep, {LA_Vyska, FE_Vyska, IL_U_Vyska});
  SetControlsEnabled(!nasep, {LA_Hloubka, FE_Hloubka, IL_U_Hloubka});
  TFloatEdit* on = nasep ? FE_Vyska : FE_Hloubka;
  TFloatEdit* off = nasep ? FE_Hloubka : FE_Vyska;
  on->SetValue(Value);
  // Emptying the inactive edit must not reach Store as a change, which is why the flag is held to
  // the end of this method.
  ClearEditControls({off});
}

// Goes by which edit is enabled, not by which button is checked, and the two differ during
// RadioClick. Text that does not convert leaves Value as it was.
void TQL_Dlg_ZmenaVyskyTerenu::Store() {
  Choice = RB_Nasep->isChecked();
  for (TFloatEdit* e : {FE_Vyska, FE_Hloubka}) {
    if (!Shown(e)) continue;
    bool valid = false;
    const double v = e->TextToValue(e->text(), &valid);
    if (valid) Value = v;
    break;
  }
}

void TQL_Dlg_ZmenaVyskyTerenu::RadioClick() {
  if (Updating) return;
  // Store must run before UpdateControls: the button has already switched, but the old row is
  // still enabled and holds the number. With 2.5 typed as the height, a click on the cut reads 2.5
  // from FE_Vyska, then UpdateControls puts it in FE_Hloubka and empties FE_Vyska. In the reverse
  // order the edits would be rewritten from Value before the typed text was read.
  Store();
  UpdateControls();
  TFloatEdit* on = RB_Nasep->isChecked() ? FE_Vyska : FE_Hloubka;
  if (Shown(on)) on->setFocus();
}

void TQL_Dlg_ZmenaVyskyTerenu::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  UpdateControls();
  // Applies when the fill row is the enabled one; with a cut chosen, the focus is left where Qt
  // puts it.
  if (Shown(FE_Vyska)) FE_Vyska->setFocus();
}

void TQL_Dlg_ZmenaVyskyTerenu::accept() {
  if (!CheckControlsValid(this)) return;
  // Read once more after the check, so Value matches the text on screen before the dialog closes.
  Store();
  QDialog::accept();
}

bool ExecuteDlgZmenaVyskyTerenu(bool& Choice, double& Value) {
  TQL_Dlg_ZmenaVyskyTerenu dialog;
  dialog.Fill(Choice, Value);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog object outlives exec, so its button and Value can still be read here.
  Choice = dialog.RB_Nasep->isChecked();
  Value = dialog.Value;
  return true;
}
