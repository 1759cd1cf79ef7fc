#pragma once
// Every numeric entry of a geotechnical frame or dialog takes its bound from its quantity: the
// helpers that give an edit a quantity's format give it the quantity's limit too, and an edit
// formatted otherwise takes it here. Main thread only.

class TCustomFloatEdit;

namespace velt {

// The edit takes no value beyond what quantity Quantity (QL_Units) can be in its unit
// (QuantityLimit), whatever wider range its field gives; a narrower one stays.
void LimitEditToQuantity(TCustomFloatEdit* Edit, int Quantity);

}  // namespace velt
