/*
 * Builds a modal form with two ways of adjusting values, one by a factor and one by an addend, and
 * keeps only the chosen way usable. A local lambda creates the radio button, group box, button,
 * number edit and item list of each way and hands them back through the public members. Both radio
 * buttons report to Arrange, which enables the group whose radio button is checked.
 */
#include "Dlg_1D_Upravy.h"
#include "DS_Dlg_1Item.h"

#include "RCEdits.h"
#include "SPDbtn.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velt::plate {

TDlg_1D_Spec::TDlg_1D_Spec(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_1D_Spec"));
  setWindowTitle(QStringLiteral("Speciální úpravy"));
  auto* layout = new QVBoxLayout(this);
  // The pointer parameters are references to the members, so one call fills five of them. The
  // visible texts hold Czech letters and are read as UTF-8; the prefixes are plain ASCII and only
  // make the object names, as "Nasobeni" gives "RB_Nasobeni".
  auto group = [&](QRadioButton*& Radio, const char* RadioText, QGroupBox*& Group, QPushButton*& Button,
                   const char* ButtonText, TFloatEdit*& Edit, QComboBox*& List, const char* Prefix) {
    Radio = new QRadioButton(QString::fromUtf8(RadioText), this);
    Radio->setObjectName(QStringLiteral("RB_%1").arg(QLatin1String(Prefix)));
    Group = new QGroupBox(this);
    Group->setObjectName(QStringLiteral("GB_%1").arg(QLatin1String(Prefix)));
    auto* row = new QHBoxLayout(Group);
    Button = new QPushButton(QString::fromUtf8(ButtonText), Group);
    Edit = new TFloatEdit(Group);
    Edit->setObjectName(QStringLiteral("FE_%1").arg(QLatin1String(Prefix)));
    // A factor or an addend of any quantity: no unit object, the coordinate's bound below.
    QuantityEdit(Edit, nullptr, -kHuge, 99, false);
    Edit->AttrFormat()->SetPlaces(5);
    List = new QComboBox(Group);
    List->setObjectName(QStringLiteral("CX_%1").arg(QLatin1String(Prefix)));
    List->addItems({QStringLiteral("Vybrané položky"), QStringLiteral("Všechny položky")});
    row->addWidget(Button);
    row->addWidget(Edit);
    row->addWidget(List);
    layout->addWidget(Radio);
    layout->addWidget(Group);
    connect(Radio, &QRadioButton::toggled, this, [this] { Arrange(); });
  };
  group(RB_Nasobeni, "Úprava násobením", GB_Nasobeni, BB_Nasobit, "Násobit", FE_Nasobeni, CX_Nasobeni, "Nasobeni");
  group(RB_Pricteni, "Úprava přičtením", GB_Pricteni, BB_Pricist, "Přičíst", FE_Pricteni, CX_Pricteni, "Pricteni");
  BB_VyberHodnot = new QPushButton(QStringLiteral("Výběr hodnot"), this);
  BB_VyberHodnot->setObjectName(QStringLiteral("BB_VyberHodnot"));
  layout->addWidget(BB_VyberHodnot);
  auto* close = new QPushButton(QStringLiteral("&Zavřít"), this);
  layout->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_VyberHodnot, &QPushButton::clicked, this, [this] {
    TSPDBtnDlg choice(this);
    choice.setWindowTitle(QStringLiteral("Výběr hodnot"));
    // Resets the choice to 1 to 10. Zero columns let the picker derive its grid: 3 rows, then (10
    // + 3 - 1) / 3 = 4 columns.
    choice.SetItemCount(10);
    choice.Columns = 0;
    choice.ButtonWidth = choice.ButtonHeight = 30;
    choice.Execute();
  });
  // Must follow both group calls: the toggled signal runs Arrange at once, and that uses both
  // group boxes.
  RB_Nasobeni->setChecked(true);
  Arrange();
}

// Returns both lists to their first entry on each show event; the numbers and the chosen way stay
// as they were.
void TDlg_1D_Spec::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  CX_Nasobeni->setCurrentIndex(0);
  CX_Pricteni->setCurrentIndex(0);
}

void TDlg_1D_Spec::Arrange() {
  GB_Nasobeni->setEnabled(RB_Nasobeni->isChecked());
  GB_Pricteni->setEnabled(RB_Pricteni->isChecked());
}

}  // namespace velt::plate
