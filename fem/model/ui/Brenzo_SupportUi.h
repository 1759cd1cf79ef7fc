#pragma once
// The choice lists of the finite-element forms: result quantities, result kinds, quantity offers,
// element types and beam types. Each item carries its number as item data, by which the forms
// find it again.

#include <cstdint>

class QComboBox;
class QListWidget;
class TDropDownCell;

// The quantities of `QuantityList`, a separator entry shown as a dashed line.
void FillQuantityCombo(QComboBox* Combo, std::int32_t ResultKind, std::int32_t Offer, bool FromFirstStage);
// "Celkové", and from the second stage (StageIndex counted from 1) the two differences.
void FillResultKindCombo(QComboBox* Combo, std::int32_t StageIndex);
void FillQuantityOfferCombo(QComboBox* Combo);
void FillElementTypeCombo(QComboBox* Combo);
// The five beam types, for the drop-down of a grid cell.
void FillBeamTypeCell(TDropDownCell* Cell);

// The index of the item carrying Id; the first (0) when none does, -1 for an empty list.
std::int32_t IndexOfIdOrFirst(const QListWidget* List, std::int32_t Id);
std::int32_t ComboIndexOfIdOrFirst(const QComboBox* Combo, std::int32_t Id);
