/*
 * Keeps an int32 identifier in each item's data and adds, finds, selects and reads items by it;
 * GetComboItemValue turns the box's text into an index and lets GetItemObject read that.
 */
#include "QLZ_ComboObjects.h"

#include <QComboBox>

namespace velt {

int AddComboObject(QComboBox* Box, const QString& Text, std::int32_t Id) {
  Box->addItem(Text, QVariant::fromValue<qint32>(Id));
  return Box->count() - 1;
}

int IndexOfComboObject(const QComboBox* Box, std::int32_t Id) {
  if (Id == kNoComboObject) return -1;
  for (int i = 0; i < Box->count(); ++i) {
    const QVariant data = Box->itemData(i);
    // An item without data gives an invalid QVariant whose toInt() is 0, so without isValid() a
    // search for 0 would stop at it.
    if (data.isValid() && data.toInt() == Id) return i;
  }
  return -1;
}

void SelectComboObject(QComboBox* Box, std::int32_t Id, bool Fire) {
  Box->setCurrentIndex(IndexOfComboObject(Box, Id));
  if (Fire) emit Box->activated(Box->currentIndex());
}

std::int32_t GetItemObject(const QComboBox* Box, int Index, std::int32_t Mode) {
  if (Index >= 0 && Index < Box->count()) return Box->itemData(Index).toInt();
  return Mode == 1 ? 0 : kNoComboObject;
}

std::int32_t GetComboItemValue(const QComboBox* Box, std::int32_t Mode) {
  return GetItemObject(Box, Box->findText(Box->currentText(), Qt::MatchExactly), Mode);
}

}  // namespace velt
