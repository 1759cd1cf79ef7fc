/*
 * A small non-modal dialog that asks for the sample item whose properties will be assigned to the
 * selected ones. The user types a number, which is checked with the Exists callback before
 * OnNumber receives it, or ends the choice, which calls OnEnd. In both cases the dialog only hides
 * itself, and its owner decides what becomes of it. The mode 1 to 3 fixes the texts for nodes,
 * lines or macro-elements.
 */
#include "DS_Form_VyberPrirazeni.h"

#include "FClasses.h"
#include "KVMessage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace velt::plate {

namespace {

struct TKindTexts {
  const char* Caption;
  const char* Count;
  const char* Label;
  const char* Word;
};
// The order must match the modes: mode 1 reads entry 0, mode 3 entry 2.
constexpr std::array<TKindTexts, 3> kKinds{{
    {"Vyberte vzorový styčník", "Počet vybraných styčníků: %1", "Číslo styčníku: ", "Styčník"},
    {"Vyberte vzorovou linii", "Počet vybraných linií: %1", "Číslo linie: ", "Linie"},
    {"Vyberte vzorový makroprvek", "Počet vybraných makroprvků: %1", "Číslo makroprvku: ", "Makroprvek"},
}};

// The literals hold Czech letters in UTF-8, so they are decoded explicitly.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TForm_VyberPrirazeni::TForm_VyberPrirazeni(std::int32_t Mode, std::int32_t SelectedCount,
                                           std::function<bool(std::int32_t)> Exists, QWidget* Parent)
    : QDialog(Parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FMode(Mode),
      FExists(std::move(Exists)) {
  // This range is what makes the index Mode - 1 valid, here and again in DalsiClick.
  if (Mode < 1 || Mode > 3) RaiseInternalError("DS_Form_Main", 73);
  const TKindTexts& texts = kKinds[static_cast<std::size_t>(Mode - 1)];
  setObjectName(QStringLiteral("Form_VyberPrirazeni"));
  setWindowTitle(Q(texts.Caption));
  // The drawing stays open to clicks while the dialog is up, so the sample can also be picked
  // there.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(Q("Informace o výběru"), this);
  auto* inside = new QVBoxLayout(group);
  LA_Pocet = new QLabel(Q(texts.Count).arg(SelectedCount), group);
  inside->addWidget(LA_Pocet);
  layout->addWidget(group);
  auto* row = new QHBoxLayout;
  LA_Cislo = new QLabel(Q(texts.Label), this);
  IE_Cislo = new QLineEdit(this);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  // Five characters match the upper limit 99999 of the validator.
  IE_Cislo->setMaxLength(5);
  IE_Cislo->setValidator(new QIntValidator(1, 99999, IE_Cislo));
  row->addWidget(LA_Cislo);
  row->addWidget(IE_Cislo);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  BB_Dalsi = new QPushButton(Q("&Další"), this);
  BB_Ukoncit = new QPushButton(Q("&Ukončit"), this);
  buttons->addWidget(BB_Dalsi);
  buttons->addWidget(BB_Ukoncit);
  layout->addLayout(buttons);
  BB_Dalsi->setDefault(true);
  connect(BB_Dalsi, &QPushButton::clicked, this, [this] { DalsiClick(); });
  connect(BB_Ukoncit, &QPushButton::clicked, this, [this] { UkoncitClick(); });
}

void TForm_VyberPrirazeni::DalsiClick() {
  const TKindTexts& texts = kKinds[static_cast<std::size_t>(FMode - 1)];
  const QString text = IE_Cislo->text().trimmed();
  // The validator filters typing but does not stop the button, so an empty edit has to be caught
  // here.
  if (text.isEmpty()) {
    AppMessageDlg(std::string(texts.Word) + " není zadán!", mkError, mbOK, 0, -1);
    return;
  }
  bool ok = false;
  const int number = text.toInt(&ok);
  if (!ok || number < 1) return;  // the edit takes nothing else
  // Without an Exists callback every number counts as missing. The dialog stays open after the
  // message for another try.
  if (!FExists || !FExists(number)) {
    AppMessageDlg(std::string(texts.Word) + " číslo " + std::to_string(number) + " neexistuje!", mkError, mbOK, 0, -1);
    return;
  }
  // Hidden before the callback, so that this stay-on-top window does not cover what the callback
  // may show.
  hide();
  if (OnNumber) OnNumber(number);
}

// Calls OnEnd without reading the number, so an unfinished entry does not hold the user back.
void TForm_VyberPrirazeni::UkoncitClick() {
  hide();
  if (OnEnd) OnEnd();
}

}  // namespace velt::plate
