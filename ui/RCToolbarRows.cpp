/*
 * Places toolbars left to right and wraps them into rows, keeping each at its size hint.
 * heightForWidth and setGeometry share Arrange, the first only measuring and the second also
 * moving the bars, so the height asked for matches the rows laid out. Items that report themselves
 * empty take no room.
 */
#include "RCToolbarRows.h"

#include <QWidget>

#include <algorithm>

TToolbarRows::TToolbarRows(QWidget* Parent) : QLayout(Parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// The layout owns its items until takeAt hands one to the caller.
TToolbarRows::~TToolbarRows() {
  for (QLayoutItem* item : items_) delete item;
}

void TToolbarRows::addItem(QLayoutItem* Item) { items_.push_back(Item); }

QLayoutItem* TToolbarRows::itemAt(int Index) const {
  return Index >= 0 && Index < count() ? items_[static_cast<std::size_t>(Index)] : nullptr;
}

QLayoutItem* TToolbarRows::takeAt(int Index) {
  if (Index < 0 || Index >= count()) return nullptr;
  QLayoutItem* item = items_[static_cast<std::size_t>(Index)];
  items_.erase(items_.begin() + Index);
  return item;
}

int TToolbarRows::heightForWidth(int Width) const { return Arrange(QRect(0, 0, Width, 0), false); }

QSize TToolbarRows::minimumSize() const {
  // As narrow as the widest bar, one bar to a row.
  QSize size(0, 0);
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->sizeHint());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TToolbarRows::sizeHint() const {
  // All bars in one row.
  int width = 0, height = 0;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) {
      if (width > 0) width += spacing();
      width += item->sizeHint().width();
      height = std::max(height, item->sizeHint().height());
    }
  const QMargins m = contentsMargins();
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TToolbarRows::setGeometry(const QRect& Rect) {
  QLayout::setGeometry(Rect);
  Arrange(Rect, true);
}

int TToolbarRows::Arrange(const QRect& Rect, bool Apply) const {
  const QRect area = Rect.marginsRemoved(contentsMargins());
  int x = area.x(), y = area.y(), rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    // The first bar of a row stays even when it is too wide, so no row is left empty. With a width
    // of 300, no spacing and bars of 100, 150 and 80, the third would end at 330 and moves down.
    // QRect's right() is one less than the edge, hence the 1.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + spacing();
      rowHeight = 0;
    }
    if (Apply) item->setGeometry(QRect(QPoint(x, y), size));
    x += size.width() + spacing();
    rowHeight = std::max(rowHeight, size.height());
  }
  const QMargins m = contentsMargins();
  return y + rowHeight - Rect.y() + m.bottom();
}
