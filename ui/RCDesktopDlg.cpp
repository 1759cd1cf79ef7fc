/*
 * Builds the window-list dialog in code and carries the user's choice back through a pointer to
 * the caller's variable. The constructor makes the controls around an empty list; ExecuteItemList
 * then hands over the items, fills the rows and returns the dialog without showing it. That
 * variable is written only on OK, so it must outlive the dialog, and so must the listed items,
 * which the rows hold as raw pointers.
 */
#include "RCDesktopDlg.h"

#include "RCDesktop.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Pictures of a normal, a minimized and a maximized window (16 x 16).
QIcon StatePicture(int State) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const QColor frame(0, 0, 0), title(0, 0, 128), body(255, 255, 255);
  QRect r;
  if (State == 1)
    r = QRect(2, 10, 12, 4);
  else if (State == 2)
    r = QRect(0, 0, 16, 16);
  else
    r = QRect(2, 2, 12, 11);
  p.fillRect(r, body);
  p.fillRect(QRect(r.left(), r.top(), r.width(), std::min(3, r.height())), title);
  p.setPen(frame);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 16 x 16 is
  // passed as 15 x 15; otherwise the maximized picture would lose its right and bottom edges.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  return QIcon(pm);
}

}  // namespace

TDesktopItemListDialog::TDesktopItemListDialog(QWidget* Owner) : QDialog(Owner) {
  setWindowTitle(QString::fromUtf8("Přenést do popředí"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont font("Tahoma");
  font.setPixelSize(12);
  setFont(font);
  setFixedSize(272, 232);

  LV_ItemList = new QTreeWidget(this);
  LV_ItemList->setObjectName("LV_ItemList");
  LV_ItemList->setGeometry(16, 16, 240, 160);
  LV_ItemList->setColumnCount(1);
  LV_ItemList->setHeaderHidden(true);
  LV_ItemList->setRootIsDecorated(false);
  LV_ItemList->setIconSize(QSize(16, 16));
  LV_ItemList->setSelectionMode(QAbstractItemView::SingleSelection);
  LV_ItemList->setEditTriggers(QAbstractItemView::NoEditTriggers);  // captions are not edited here
  connect(LV_ItemList, &QTreeWidget::itemSelectionChanged, this, &TDesktopItemListDialog::LV_ItemListChange);
  connect(LV_ItemList, &QTreeWidget::itemDoubleClicked, this, [this] {
    // Going through the button gives a double click the same path as OK: the choice is stored,
    // then the dialog accepted.
    if (BB_OK->isEnabled()) BB_OK->click();
  });

  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setGeometry(72, 192, 88, 24);
  BB_OK->setDefault(true);
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    // The choice is stored before accept, so the caller finds it set once the modal run ends.
    BB_OKClicked();
    accept();
  });
  BB_Cancel = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Cancel->setObjectName("BB_Cancel");
  BB_Cancel->setGeometry(168, 192, 88, 24);
  connect(BB_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Loaded();
  UpdateButtons();
}

TDesktopItemListDialog* TDesktopItemListDialog::ExecuteItemList(const std::vector<TDesktopItem*>& Items,
                                                                TDesktopItem*& Selected, QWidget* Owner) {
  auto* dialog = new TDesktopItemListDialog(Owner);
  dialog->items_ = Items;
  dialog->selected_ = &Selected;
  // Comes last because filling reads both items_ and selected_.
  dialog->FillList();
  return dialog;
}

void TDesktopItemListDialog::Loaded() {
  const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LV_ItemList);
  // The viewport is not laid out yet; its width is the list's less the frame.
  const int client = LV_ItemList->width() - 2 * LV_ItemList->frameWidth();
  // Room for the vertical scroll bar is kept free even when none shows: with a frame of 1 and a
  // bar of 17, the column gets 240 - 2 - 17 = 221.
  LV_ItemList->setColumnWidth(0, client - scroll);
  // A stretched last section would override the width just set.
  LV_ItemList->header()->setStretchLastSection(false);
}

void TDesktopItemListDialog::FillList() {
  LV_ItemList->setUpdatesEnabled(false);
  LV_ItemList->clear();
  static const QIcon pictures[3] = {StatePicture(0), StatePicture(1), StatePicture(2)};
  for (TDesktopItem* item : items_) {
    auto* row = new QTreeWidgetItem(LV_ItemList, QStringList(item->Caption()));
    row->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    // An item in the minimize panel reports state 1 here, whatever its remembered window state.
    row->setIcon(0, pictures[std::clamp(item->EffectiveState(), 0, 2)]);
    // When the caller's item is null or not listed, no row is marked here.
    if (selected_ && *selected_ == item) {
      LV_ItemList->setCurrentItem(row);
      row->setSelected(true);
    }
  }
  LV_ItemList->setUpdatesEnabled(true);
  UpdateButtons();
}

void TDesktopItemListDialog::LV_ItemListChange() { UpdateButtons(); }

void TDesktopItemListDialog::BB_OKClicked() {
  // Null when the dialog was constructed directly, not through ExecuteItemList.
  if (!selected_) return;
  const QList<QTreeWidgetItem*> rows = LV_ItemList->selectedItems();
  *selected_ = rows.isEmpty() ? nullptr : static_cast<TDesktopItem*>(rows.front()->data(0, Qt::UserRole).value<void*>());
}

void TDesktopItemListDialog::UpdateButtons() {
  BB_Cancel->setEnabled(true);
  BB_OK->setEnabled(!LV_ItemList->selectedItems().isEmpty());
}
