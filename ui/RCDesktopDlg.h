#pragma once
// The window-list dialog of the desktop's window menu: every listed window by caption with a
// picture of its state; OK brings the chosen one to the front. Main thread only.

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;
class TDesktopItem;

class TDesktopItemListDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDesktopItemListDialog(QWidget* Owner = nullptr);

  // Makes the dialog for Items with Selected marked; on OK, Selected becomes the chosen item (or
  // nullptr when no row is chosen). The caller shows it modally and frees it.
  static TDesktopItemListDialog* ExecuteItemList(const std::vector<TDesktopItem*>& Items,
                                                 TDesktopItem*& Selected, QWidget* Owner = nullptr);

  QTreeWidget* LV_ItemList;
  QPushButton* BB_OK;
  QPushButton* BB_Cancel;

 private:
  void Loaded();
  void FillList();
  void LV_ItemListChange();
  void BB_OKClicked();
  void UpdateButtons();

  std::vector<TDesktopItem*> items_;
  TDesktopItem** selected_ = nullptr;
};
