/*
 * Runs modal dialogs that pick or size a cross-section and turns the answer into a section object.
 * ChooseNewSectionObject dispatches on the kind: a rolled section comes from a list as a number,
 * while a welded or concrete one comes from the shared dimension form, and the numbers then go to
 * the matching creation function. The dialogs live on the stack, so their widgets are read after
 * exec returns and before the function ends. Cancelling leaves the caller's values untouched and
 * yields 0, false or a null pointer.
 */
#include "QL_Dlg_VyberPrurezu.h"

#include "DimensionSections.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "SectionChoosers.h"
#include "SteelSections.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <vector>

namespace velt {

std::int32_t ChooseRolledSectionNumber(QWidget* Parent, std::int32_t Series, const std::string& Current) {
  QDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("TDlg_VyberProfilu"));
  dialog.setWindowTitle(QStringLiteral("Ocelový průřez"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("LB_Profily"));
  std::int32_t n = 0;
  for (const editors::RolledISection& section : editors::RolledISections(Series)) {
    auto* item = new QListWidgetItem(QString::fromUtf8(section.Name), list);
    // The number is the position in the series counted from 1, so the third section listed carries
    // 3 and 0 stays free to mean that nothing was chosen.
    item->setData(Qt::UserRole, ++n);
    if (Current == section.Name) list->setCurrentItem(item);
  }
  // Reached when no name matched Current; an empty series leaves the list without a current item.
  if (!list->currentItem() && list->count() > 0) list->setCurrentRow(list->count() - 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(list);
  layout->addWidget(buttons);
  // OK on an empty list has no current item to read and gives 0 just as a cancel does.
  if (dialog.exec() != QDialog::Accepted || !list->currentItem()) return 0;
  return list->currentItem()->data(Qt::UserRole).toInt();
}

// Builds one edit per row and copies the numbers back through the row pointers after OK, so each
// Value must point to a live double until the call returns.
bool ChooseDimensions(QWidget* Parent, const char* Name, const char* Caption, std::vector<TDimensionRow> Rows) {
  QDialog dialog(Parent);
  dialog.setObjectName(QLatin1String(Name));
  dialog.setWindowTitle(QString::fromUtf8(Caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  std::vector<TFloatEdit*> edits;
  for (const TDimensionRow& row : Rows) {
    auto* e = new TFloatEdit(&dialog);
    e->setObjectName(QLatin1String(row.Name));
    // A section's dimension, in metres: above 0.
    QuantityEntry(e, ql_unit::kMainLength, {.KeepFormat = true, .Range = Above(0)});
    e->SetValue(*row.Value);
    form->addRow(QString::fromUtf8(row.Label), e);
    // Pushed in row order, because the write-back below pairs edits[i] with Rows[i].
    edits.push_back(e);
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
  // OK closes the dialog only when the check passes; otherwise it stays open with the text as
  // typed.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (CheckControlsValid(&dialog)) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  for (std::size_t i = 0; i < Rows.size(); ++i) *Rows[i].Value = edits[i]->Value();
  return true;
}

bool ChooseRectangleDimensions(QWidget* Parent, double& B, double& H) {
  // A side that is not above zero opens with a default, since the form accepts only positive
  // dimensions: B = 0 and H = 0.6 open as 0.3 × 0.6. The dialog edits these copies, so B and H
  // change only after OK.
  double b = B > 0 ? B : 0.3, h = H > 0 ? H : 0.5;
  if (!ChooseDimensions(Parent, "TDlg_BetonovyPrurez", "Betonový průřez", {{"FE_B", "b [m] :", &b}, {"FE_H", "h [m] :", &h}}))
    return false;
  B = b;
  H = h;
  return true;
}

com::ComPtr<IPrurez_Base> ChooseNewSectionObject(QWidget* Parent, std::int32_t Kind) {
  switch (static_cast<editors::SectionKind>(Kind)) {
    case editors::SectionKind::Rolled: {
      const std::int32_t n = ChooseRolledSectionNumber(Parent, editors::kIpeSeries, std::string());
      if (n <= 0) return nullptr;
      com::ComPtr<editors::IVeltSteelSection> steel = editors::CreateSteelSection(editors::kIpeSeries, n);
      com::ComPtr<IPrurez_Base> section;
      // The result is asked for as IPrurez_Base; if the creation or the query gives nothing,
      // section stays null and the caller sees the same answer as on cancel.
      if (steel) steel->QueryInterface(IPrurez_Base::iid(), reinterpret_cast<void**>(section.Put()));
      return section;
    }
    case editors::SectionKind::Welded: {
      double h = 0.4, b = 0.2, tw = 0.01, tf = 0.015;
      // Dimensions that do not make an I (a web wider than the flanges, flanges meeting) give none.
      if (!ChooseDimensions(Parent, "TDlg_SvarovanyPrurez", "Svařovaný průřez",
                            {{"FE_H", "h [m] :", &h}, {"FE_B", "b [m] :", &b}, {"FE_Tw", "tw [m] :", &tw},
                             {"FE_Tf", "tf [m] :", &tf}}))
        return nullptr;
      return editors::CreateWeldedSection(h, b, tw, tf);
    }
    case editors::SectionKind::Concrete: {
      // Zeros make the rectangle dialog open with its own defaults, 0.3 × 0.5.
      double b = 0, h = 0;
      if (!ChooseRectangleDimensions(Parent, b, h)) return nullptr;
      return editors::CreateConcreteSection(b, h);
    }
    default: return nullptr;
  }
}

void InstallSectionChoosers() {
  editors::InstallSectionChooser([](editors::SectionKind Kind) {
    // The parent is looked up at each call, not at installation, so the dialog belongs to the
    // window active at that moment, or to none when no window of the program is active.
    return ChooseNewSectionObject(QApplication::activeWindow(), static_cast<std::int32_t>(Kind));
  });
}

}  // namespace velt
