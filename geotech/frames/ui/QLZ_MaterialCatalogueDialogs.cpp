#include "QLZ_MaterialCatalogueDialogs.h"

#include "MaterialCatalogue.h"
#include "QL_EditLimits.h"
#include "Ql_Material.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

using namespace velt;
namespace mat = velt::materials;

// The catalogue's two dialogs, shown by the material editor.
bool ChooseDialog(const std::vector<mat::CatalogueEntry>& Items, std::size_t& Chosen) {
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8("Katalog materiálů"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  for (const mat::CatalogueEntry& e : Items) list->addItem(QString::fromStdString(e.name));
  list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return false;
  Chosen = static_cast<std::size_t>(list->currentRow());
  return true;
}

// The Poisson's ratio of a material that tells none: 0.2 for a concrete, 0.3 for a steel.
double DefaultPoisson(std::int32_t Kind) { return Kind == mat::kKindConcrete ? 0.2 : 0.3; }

bool OwnDialog(mat::OwnMaterialValues& Values) {
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8("Vlastní materiál"));
  auto* form = new QFormLayout(&dialog);
  auto* name = new QLineEdit(QString::fromStdString(Values.name), &dialog);
  form->addRow(QString::fromUtf8("Název :"), name);
  // Every value is a strength or a modulus a material has, within the ranges a job's reader holds
  // it to, and above 0: a concrete or a steel that bears nothing is no material (a reader also takes
  // the 0 of a strength older data did not give).
  // Each is checked as it is left: a refused value gives way at once to the one in use, so that
  // the field never shows a value the material would not get.
  auto edit = [&](const char* Caption, double Value, int Quantity, const TEntryRange& Range) {
    auto* e = new TFloatEdit(&dialog);
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{Range.Min, Range.Max, false, true}});
    e->SetExitChecks(ecFormat | ecRange);
    e->SetValue(Value);
    form->addRow(QString::fromUtf8(Caption), e);
    return e;
  };
  const bool concrete = Values.kind == mat::kKindConcrete;
  const int strength = concrete ? ql_unit::kConcreteStrength : ql_unit::kSteelStrength;
  TFloatEdit* tensile =
      edit(concrete ? "Rbtd [MPa] :" : "Rsd [MPa] :", Values.tensile, strength, kMaterialStrengthRange);
  TFloatEdit* compressive =
      edit(concrete ? "Rbd [MPa] :" : "Rscd [MPa] :", Values.compressive, strength, kMaterialStrengthRange);
  // A structural steel computes with its design strength alone: its compressive strength may be
  // left at 0, as the catalogue's steels have it.
  if (Values.kind == mat::kKindSteel) compressive->AttrRange()->SetIncludeMin(true);
  TFloatEdit* modulus =
      edit(concrete ? "Eb [MPa] :" : "Es [MPa] :", Values.modulus, ql_unit::kMaterialModulus, kMaterialModulusRange);
  // A reinforcing steel's characteristic yield strength, empty when not given (the steel then
  // answers its design strength). It stands behind the design strength shown with it: a new design
  // strength empties a yield strength the user has not touched, so that no old one stays unseen.
  TFloatEdit* yield = nullptr;
  if (Values.kind == mat::kKindReinforcement) {
    yield = edit("fy [MPa] :", Values.yield, ql_unit::kSteelStrength, kMaterialStrengthRange);
    yield->AttrRange()->SetAllowEmpty(true);
    // A steel without one answers its design strength as its yield strength.
    if (!(Values.yield > 0) || Values.yield == Values.tensile) yield->setText(QString());
    const QString shown = yield->text(), design = tensile->text();
    auto touched = std::make_shared<bool>(false);
    QObject::connect(yield, &QLineEdit::textEdited, yield, [touched] { *touched = true; });
    QObject::connect(tensile, &QLineEdit::textEdited, yield, [yield, tensile, shown, design, touched] {
      if (!*touched) yield->setText(tensile->text() == design ? shown : QString());
    });
  }
  // The material computes with its modulus and its shear modulus G = E / (2 (1 + ν)): the user
  // gives ν beside the modulus (the material's own to start with, so that a new modulus keeps it)
  // and sees the G that follows. A ν outside 0 to 0.5 is no isotropic material; older data may hold
  // one, and the field then refuses it until it is mended.
  const double own = mat::PoissonRatio(Values.modulus, Values.shear);
  const double start = std::isfinite(own) ? own : DefaultPoisson(Values.kind);
  auto* poisson = new TFloatEdit(&dialog);
  poisson->setObjectName(QStringLiteral("FE_Poisson"));
  QuantityEntry(poisson, ql_unit::kRatio3, {.Places = 11, .DecPlaces = 3, .Range = kMaterialPoissonRange});
  poisson->SetExitChecks(ecFormat | ecRange);
  poisson->SetValue(start);
  form->insertRow(4, QString::fromUtf8("ν [-] :"), poisson);
  auto* shear = new QLabel(&dialog);
  shear->setObjectName(QStringLiteral("LA_G"));
  form->insertRow(5, QString::fromUtf8("G [MPa] :"), shear);
  auto showShear = [modulus, poisson, shear] {
    bool e = false, nu = false;
    const double E = QLocale::c().toDouble(modulus->text().trimmed().replace(u',', u'.'), &e);
    const double Nu = QLocale::c().toDouble(poisson->text().trimmed().replace(u',', u'.'), &nu);
    // A modulus the field will refuse gives no G: the dialog keeps its width and its buttons.
    const bool given = e && nu && kMaterialModulusRange.Holds(E) && kMaterialPoissonRange.Holds(Nu);
    shear->setText(given ? QString::number(E / (2 * (1 + Nu)), 'f', 2) : QString::fromUtf8("—"));
  };
  showShear();
  QObject::connect(modulus, &QLineEdit::textChanged, shear, showShear);
  QObject::connect(poisson, &QLineEdit::textChanged, shear, showShear);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
    if (CheckControlsValid(&dialog)) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  Values.name = name->text().toStdString();
  Values.tensile = tensile->Value();
  Values.compressive = compressive->Value();
  Values.modulus = modulus->Value();
  Values.shear = Values.modulus / (2 * (1 + poisson->Value()));
  if (yield) Values.yield = yield->IsEmpty() ? 0 : yield->Value();
  return true;
}

}  // namespace

void InstallMaterialCatalogueDialogs() {
  // Dialogs already given to the catalogue stay (a test's own among them); without any, these two.
  if (!mat::CatalogueDialogsSet()) mat::SetCatalogueDialogs(ChooseDialog, OwnDialog);
}
