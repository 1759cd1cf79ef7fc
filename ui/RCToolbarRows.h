#pragma once
// The toolbars of a window's top dock laid out as a dock lays them: each bar at its full width,
// side by side, and a bar that no longer fits the window's width starts a further row. A bar
// never shrinks below its size, so none folds its controls away behind an overflow button.

#include <QLayout>

#include <vector>

class TToolbarRows : public QLayout {
 public:
  explicit TToolbarRows(QWidget* Parent = nullptr);
  ~TToolbarRows() override;

  void addItem(QLayoutItem* Item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int Index) const override;
  QLayoutItem* takeAt(int Index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int Width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& Rect) override;

 private:
  // Lays the shown items out in Rect (only measures when Apply is false); the height used.
  int Arrange(const QRect& Rect, bool Apply) const;
  std::vector<QLayoutItem*> items_;
};
