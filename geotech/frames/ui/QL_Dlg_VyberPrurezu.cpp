#include "QL_Dlg_VyberPrurezu.h"

#include "ConcreteSections.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "SectionChoosers.h"
#include "SteelSections.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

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
    item->setData(Qt::UserRole, ++n);
    if (Current == section.Name) list->setCurrentItem(item);
  }
  if (!list->currentItem() && list->count() > 0) list->setCurrentRow(list->count() - 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(list);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || !list->currentItem()) return 0;
  return list->currentItem()->data(Qt::UserRole).toInt();
}

bool ChooseRectangleDimensions(QWidget* Parent, double& B, double& H) {
  QDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("TDlg_BetonovyPrurez"));
  dialog.setWindowTitle(QStringLiteral("Betonový průřez"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto edit = [&](const char* Name, double Value) {
    auto* e = new TFloatEdit(&dialog);
    e->setObjectName(QLatin1String(Name));
    e->AttrRange()->SetMin(0);
    e->AttrRange()->SetIncludeMin(false);
    e->AttrRange()->SetMax(1e99);
    e->AttrRange()->SetAllowEmpty(false);
    e->SetValue(Value);
    return e;
  };
  TFloatEdit* b = edit("FE_B", B > 0 ? B : 0.3);
  TFloatEdit* h = edit("FE_H", H > 0 ? H : 0.5);
  form->addRow(QStringLiteral("b [m] :"), b);
  form->addRow(QStringLiteral("h [m] :"), h);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (CheckControlsValid(&dialog)) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  B = b->Value();
  H = h->Value();
  return true;
}

com::ComPtr<IPrurez_Base> ChooseNewSectionObject(QWidget* Parent, std::int32_t Kind) {
  switch (static_cast<editors::SectionKind>(Kind)) {
    case editors::SectionKind::Rolled: {
      const std::int32_t n = ChooseRolledSectionNumber(Parent, editors::kIpeSeries, std::string());
      if (n <= 0) return nullptr;
      com::ComPtr<editors::IVeltSteelSection> steel = editors::CreateSteelSection(editors::kIpeSeries, n);
      com::ComPtr<IPrurez_Base> section;
      if (steel) steel->QueryInterface(IPrurez_Base::iid(), reinterpret_cast<void**>(section.Put()));
      return section;
    }
    case editors::SectionKind::Concrete: {
      double b = 0, h = 0;
      if (!ChooseRectangleDimensions(Parent, b, h)) return nullptr;
      return editors::CreateConcreteSection(b, h);
    }
    default: return nullptr;
  }
}

void InstallSectionChoosers() {
  editors::InstallSectionChooser([](editors::SectionKind Kind) {
    return ChooseNewSectionObject(QApplication::activeWindow(), static_cast<std::int32_t>(Kind));
  });
}

}  // namespace velt
