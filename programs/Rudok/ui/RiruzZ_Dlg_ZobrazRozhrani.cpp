/*
 * Lists the surfaces available for the current terrain as checkable rows and carries their
 * visibility between the rows and the configuration. A row holds no index or pointer, only its
 * text, so NactiSeznam and UlozSeznam both translate that text through EntryOf, while the modified
 * terrain goes to a flag of its own. The check marks are the only working state until
 * ExecuteDlgZobrazRozhrani stores them after OK. The three data objects are held by reference and
 * must outlive the dialog.
 */
#include "RiruzZ_Dlg_ZobrazRozhrani.h"

#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace {

const QString kTerrain = QStringLiteral("Vuver");
const QString kModified = QStringLiteral("Upravený terén");

// The configuration's surface entry that an item of the list stands for, or nullptr (the modified
// terrain, or an entry the configuration does not hold).
TTRConfigVrstva* EntryOf(TTRConfigData& Config, const TTRData& Data, const QString& Text) {
  // The entries run: terrain at 0, interfaces from 1 to surfaces - 1, then the two water tables.
  // With 3 surfaces, "Rozhraní 2" gives 2, "Podzemní voda 1" gives 3 and "Podzemní voda 2" gives
  // 4, whether or not the first table is listed. The texts must match those built in NactiSeznam,
  // or a row loses its entry.
  std::size_t index = 0;
  const std::int32_t surfaces = Data.PocetVrstev();
  if (Text == kTerrain)
    index = 0;
  else if (Text == QStringLiteral("Podzemní voda 1"))
    index = static_cast<std::size_t>(surfaces);
  else if (Text == QStringLiteral("Podzemní voda 2"))
    index = static_cast<std::size_t>(surfaces) + 1;
  else if (Text.startsWith(QStringLiteral("Rozhraní ")))
    index = Text.mid(9).toUInt();
  else
    return nullptr;
  auto& list = Config.Trojuhelniky->Vrstvy;
  // With 3 surfaces and only 4 entries, index 4 is out of range: the row then shows unticked and
  // its mark is not stored.
  return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

TTR_Dlg_ZobrazRozhrani::TTR_Dlg_ZobrazRozhrani(TTRConfigData& Config, TTRData& Data,
                                               TTRKubaturyData& Kubatury, QWidget* Parent)
    : QDialog(Parent), FConfig(Config), FData(Data), FKubatury(Kubatury) {
  setObjectName(QStringLiteral("TR_Dlg_ZobrazRozhrani"));
  setWindowTitle(QStringLiteral("Zobrazování rozhraní"));
  resize(519, 254);
  auto* group = new QGroupBox(QStringLiteral("Zobrazovaná rozhraní"), this);
  CLB_Rozhrani = new QListWidget(group);
  CLB_Rozhrani->setObjectName(QStringLiteral("CLB_Rozhrani"));
  // Two columns: the items run down and wrap into the next column.
  CLB_Rozhrani->setFlow(QListView::TopToBottom);
  CLB_Rozhrani->setWrapping(true);
  CLB_Rozhrani->setResizeMode(QListView::Adjust);
  (new QVBoxLayout(group))->addWidget(CLB_Rozhrani);

  auto make = [this](const char* Name, const QString& Caption) {
    auto* b = new QPushButton(Caption, this);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
  };
  BB_VyberVse = make("BB_VyberVse", QStringLiteral("Vyber vše"));
  BB_VymazVse = make("BB_VymazVse", QStringLiteral("Vymaž vše"));
  BB_Invertuj = make("BB_Invertuj", QStringLiteral("Invertuj"));
  BB_OK = make("BB_OK", QStringLiteral("OK"));
  BB_Storno = make("BB_Storno", QStringLiteral("Storno"));
  BB_OK->setDefault(true);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {BB_VyberVse, BB_VymazVse, BB_Invertuj}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(group, 1);
  layout->addLayout(buttons);

  connect(BB_VyberVse, &QPushButton::clicked, this, [this] { SetAll(1); });
  connect(BB_VymazVse, &QPushButton::clicked, this, [this] { SetAll(0); });
  connect(BB_Invertuj, &QPushButton::clicked, this, [this] { SetAll(2); });
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  NactiSeznam();
}

void TTR_Dlg_ZobrazRozhrani::NactiSeznam() {
  CLB_Rozhrani->clear();
  std::vector<QString> texts{kTerrain};
  if (FData.Vrty->GetCount() > 0) {
    // Starts at 1 because the terrain itself is surface 0 and already in the list; 3 surfaces add
    // the interfaces 1 and 2.
    for (std::int32_t i = 1; i < FData.PocetVrstev(); ++i)
      texts.push_back(QStringLiteral("Rozhraní ") + QString::number(i));
    if (FData.HPV1) texts.push_back(QStringLiteral("Podzemní voda 1"));
    if (FData.HPV2) texts.push_back(QStringLiteral("Podzemní voda 2"));
  }
  if (FKubatury.ModelVygenerovan) texts.push_back(kModified);
  for (const QString& text : texts) {
    // Constructing the item with the list as its parent appends it and makes the list its owner.
    auto* item = new QListWidgetItem(text, CLB_Rozhrani);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    bool shown = false;
    if (text == kModified)
      shown = FConfig.Kubatury->UpravenyRiruz;
    else if (const TTRConfigVrstva* entry = EntryOf(FConfig, FData, text))
      shown = entry->Zobrazovat;
    // Set for unticked rows too, since Qt draws a check box only for an item that has a check
    // state.
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
  }
}

// Writes only the surfaces that have a row; the entry of a surface not listed keeps its earlier
// visibility.
void TTR_Dlg_ZobrazRozhrani::UlozSeznam() {
  for (int i = 0; i < CLB_Rozhrani->count(); ++i) {
    const QListWidgetItem* item = CLB_Rozhrani->item(i);
    const bool shown = item->checkState() == Qt::Checked;
    if (item->text() == kModified)
      FConfig.Kubatury->UpravenyRiruz = shown;
    else if (TTRConfigVrstva* entry = EntryOf(FConfig, FData, item->text()))
      entry->Zobrazovat = shown;
  }
}

void TTR_Dlg_ZobrazRozhrani::SetAll(int Mode) {
  for (int i = 0; i < CLB_Rozhrani->count(); ++i) {
    QListWidgetItem* item = CLB_Rozhrani->item(i);
    if (!(item->flags() & Qt::ItemIsEnabled)) continue;
    // Mode 2 flips each row by itself, so a mixed list stays mixed.
    const bool checked = Mode == 2 ? item->checkState() != Qt::Checked : Mode == 1;
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  }
}

bool ExecuteDlgZobrazRozhrani(TTRConfigData& Config, TTRData& Data, TTRKubaturyData& Kubatury,
                              QWidget* Parent) {
  TTR_Dlg_ZobrazRozhrani dialog(Config, Data, Kubatury, Parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The marks live in the dialog's list, so they are stored before the dialog goes out of scope.
  dialog.UlozSeznam();
  Data.SetModified(true);
  return true;
}
