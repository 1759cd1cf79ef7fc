#include "RiruzZ_PanelSupp.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Util.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cstdio>

namespace velt::riruz {

void SetupItemGrid(TCellGrid* Grid) {
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Description().Row0()->SetCaption(QStr("Číslo"));
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  Grid->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
}

void SetupCoordinateCell(TFloatEditCell* Cell, bool AllowEmpty) {
  Cell->AttrFormat()->SetPlaces(11);
  Cell->AttrFormat()->SetDecPlaces(2);
  Cell->AttrRange()->SetMin(-1e99);
  Cell->AttrRange()->SetMax(1e99);
  Cell->AttrRange()->SetAllowEmpty(AllowEmpty);
  Cell->SetMaxLength(11);
}

void SetupCoordinateEdit(TFloatEdit* Edit) {
  Edit->AttrFormat()->SetPlaces(11);
  Edit->AttrFormat()->SetDecPlaces(2);
  Edit->AttrRange()->SetMin(-1e99);
  Edit->AttrRange()->SetMax(1e99);
  Edit->AttrRange()->SetAllowEmpty(true);
}

void SetupNumberEdit(TIntEdit* Edit) {
  Edit->AttrFormat()->SetPlaces(5);
  Edit->AttrRange()->SetMin(1);
  Edit->AttrRange()->SetIncludeZero(false);
  Edit->AttrRange()->SetAllowEmpty(true);
}

TPanelButtons AddPanelButtons(QWidget* Panel, QBoxLayout* Column) {
  auto make = [&](const char* Caption, const char* Name) {
    auto* b = new QPushButton(QStr(Caption), Panel);
    b->setObjectName(QLatin1String(Name));
    Column->addWidget(b);
    return b;
  };
  TPanelButtons b;
  b.Pridat = make("&Přidat", "BB_Pridat");
  b.Vsunout = make("&Vsunout", "BB_Vsunout");
  b.Vsunout->setVisible(false);
  b.Editovat = make("&Editovat", "BB_Editovat");
  b.Odstranit = make("&Odstranit", "BB_Odstranit");
  Column->addStretch();
  b.Pocet = new QLabel(Panel);
  b.Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  b.Pocet->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  Column->addWidget(b.Pocet);
  return b;
}

QString PocetText(std::int32_t Count) { return QStr("Počet : ") + QString::number(Count); }

TDialogButtons AddDialogButtons(QDialog* Dialog, QBoxLayout* Layout) {
  auto make = [&](const char* Caption, const char* Name) {
    auto* b = new QPushButton(QStr(Caption), Dialog);
    b->setObjectName(QLatin1String(Name));
    b->setAutoDefault(false);
    return b;
  };
  TDialogButtons b;
  b.OK = make("&OK", "BB_OK");
  b.OK_Prev = make("OK + Před", "BB_OK_Prev");
  b.OK_Next = make("OK + Další", "BB_OK_Next");
  b.Pridej = make("&Přidat", "BB_Pridej");
  b.Storno = make("&Storno", "BB_Storno");
  auto* top = new QHBoxLayout;
  top->setSpacing(5);
  top->addStretch();
  top->addWidget(b.Pridej);
  top->addWidget(b.OK);
  top->addWidget(b.Storno);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(5);
  bottom->addStretch();
  bottom->addWidget(b.OK_Prev);
  bottom->addWidget(b.OK_Next);
  Layout->addLayout(top);
  Layout->addLayout(bottom);
  QObject::connect(b.Storno, &QPushButton::clicked, Dialog, &QDialog::reject);
  return b;
}

void ShowDialogButtons(const TDialogButtons& Buttons, bool EditMode) {
  Buttons.OK->setVisible(EditMode);
  Buttons.OK_Prev->setVisible(EditMode);
  Buttons.OK_Next->setVisible(EditMode);
  Buttons.Pridej->setVisible(!EditMode);
  Buttons.Storno->setText(QStr("&Storno"));
}

void PlaceDialogAtGrid(QDialog* Dialog, const TCustomCellGrid* Grid) {
  Dialog->adjustSize();
  PlaceFormAtPoint(Dialog, Grid->mapToGlobal(QPoint(0, Grid->height())), Grid->mapToGlobal(QPoint(0, 0)));
}

void ShowEntryError(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  if (Focus && Focus->isEnabled()) Focus->setFocus();
}

bool ConfirmDelete(const char* Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes; }

std::string WindowRangeText(char Axis, const char* Kind, double Min, double Max) {
  char text[256];
  std::snprintf(text, sizeof text, "%c-ová souřadnice %s přesahuje pracovní okno. Povolený rozsah: <%.2f, %.2f>.", Axis,
                Kind, Min, Max);
  return text;
}

std::string SamePositionText(std::int32_t FoundKind, std::int32_t FoundNumber, const char* Ending) {
  return "Na těchto souřadnicích již leží " + PointKindName(FoundKind) + " číslo " + std::to_string(FoundNumber) +
         ". Opravte souřadnice " + Ending;
}

std::string FormatInt(const char* Format, std::int32_t Value) {
  char text[256];
  std::snprintf(text, sizeof text, Format, Value);
  return text;
}

std::int32_t ProposedNumber(const TWRCollection& List, std::int32_t Last) {
  return NextFreeNumber(List, List.GetCount() > 0 ? Last : 0);
}

std::int32_t IndexOfNumber(const TWRCollection& List, std::int32_t Number) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (static_cast<const TTRBase*>(List.GetItem(i))->Cislo == Number) return i;
  return -1;
}

}  // namespace velt::riruz
