#pragma once
// Drop-down lists whose items carry an int32 identifier (in the item's data) instead of being
// known by position, so that a model field holds the identifier however the list is ordered.
// The identifier -1 means none. A list's change handler is what is connected to its activated
// signal (the user's choice); selecting from code fires it only when asked. Main thread only.

#include <QString>

#include <cstdint>

class QComboBox;

namespace velt {

inline constexpr std::int32_t kNoComboObject = -1;

// Appends Text with the identifier; answers the new item's index.
int AddComboObject(QComboBox* Box, const QString& Text, std::int32_t Id);
// The first item carrying Id; -1 when none does, and always for Id -1.
int IndexOfComboObject(const QComboBox* Box, std::int32_t Id);
// Selects the item carrying Id (none when no item does); with Fire the change handler runs even
// when the selection stayed the same.
void SelectComboObject(QComboBox* Box, std::int32_t Id, bool Fire);
// The identifier of the item at Index; outside the items 0 in mode 1 and -1 in any other mode.
std::int32_t GetItemObject(const QComboBox* Box, int Index, std::int32_t Mode);
// The identifier of the item whose text equals the box's text exactly, as GetItemObject.
std::int32_t GetComboItemValue(const QComboBox* Box, std::int32_t Mode);

}  // namespace velt
