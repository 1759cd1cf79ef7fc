/*
 * Builds the read-only circle panel and supplies the unit labels and drawing hint that other forms
 * also use. The constructor makes five fields in three boxes, each field with an event filter on
 * it. ShowKruh then copies a circle into them, and the filter answers typing with a hint on where
 * circles are really entered.
 */
#include "StabZ_KruhovaSmykovaPlocha.h"

#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::stab {

// Falls back to a fixed label both when the unit object does not exist and when it cannot give its
// name. A unit named "m" yields "[m]"; without it an angle gets "[°]" and any other quantity
// "[m]".
QString UnitLabel(int Number) {
  if (const auto unit = QLUnit(Number)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QStringLiteral("[%1]").arg(QString::fromStdString(name));
  }
  return Number == ql_unit::kAngle ? QStringLiteral("[°]") : QStringLiteral("[m]");
}

QString CircleEntryHint() {
  return QString::fromUtf8(
      "Kruhová smyková plocha: klikněte v obrázku na počáteční bod, koncový bod a třetí bod oblouku.");
}

}  // namespace velt::stab

using namespace velt;

TSubForm_KruhovaSmykovaPlocha::TSubForm_KruhovaSmykovaPlocha(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_KruhovaSmykovaPlocha"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Takes the addresses of the member pointers, so each row both creates its edit and stores it in
  // the member; ShowKruh depends on all five being set here.
  auto group = [&](const QString& Title, std::initializer_list<std::pair<const char*, TFloatEdit**>> Rows, int Unit) {
    auto* box = new QGroupBox(Title, this);
    auto* grid = new QGridLayout(box);
    int r = 0;
    for (auto [caption, edit] : Rows) {
      *edit = new TFloatEdit(box);
      (*edit)->setReadOnly(true);
      // Drawn as what it is, a value shown, so that it does not invite typing.
      QPalette palette = (*edit)->palette();
      palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      (*edit)->setPalette(palette);
      (*edit)->installEventFilter(this);
      QuantityEntry(*edit, Unit);
      grid->addWidget(new QLabel(QString::fromUtf8(caption), box), r, 0);
      grid->addWidget(*edit, r, 1);
      grid->addWidget(new QLabel(stab::UnitLabel(Unit), box), r, 2);
      ++r;
    }
    layout->addWidget(box);
  };
  group(QStringLiteral("Střed"), {{"X : ", &FE_X}, {"Z : ", &FE_Z}}, ql_unit::kMainLength);
  group(QStringLiteral("Poloměr"), {{"R : ", &FE_R}}, ql_unit::kMainLength);
  group(QStringLiteral("Úhly"), {{"α1 : ", &FE_Alfa1}, {"α2 : ", &FE_Alfa2}}, ql_unit::kAngle);
  layout->addStretch();
}

// The centre's second coordinate is stored as Y but shown as Z.
void TSubForm_KruhovaSmykovaPlocha::ShowKruh(const SmPlochaKruh& Kruh) {
  FE_X->SetValue(Kruh.Stred.X);
  FE_Z->SetValue(Kruh.Stred.Y);
  FE_R->SetValue(Kruh.R);
  FE_Alfa1->SetValue(Kruh.Alfa1);
  FE_Alfa2->SetValue(Kruh.Alfa2);
}

// The fields only show the circle; what is typed into them cannot be kept, so the user is told at
// once where the circle is entered.
bool TSubForm_KruhovaSmykovaPlocha::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    const QString text = key->text();
    // Only printable text without Ctrl brings up the hint: "5" does, while an arrow key (empty
    // text) or Ctrl+C does not. The key itself is passed on in either case.
    if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier))
      ShowStatusHint(this, QString::fromUtf8("Kružnice se zde jen zobrazuje: střed a poloměr zadejte tlačítkem "
                                             "\"Editovat\", v obrázku ji zadejte tlačítkem \"Zadat\" (\"Nahradit\")."));
  }
  return QWidget::eventFilter(Watched, Event);
}
