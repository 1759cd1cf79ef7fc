#pragma once
// What the micropile program's frames share: an edit that takes a quantity's number format.

class TFloatEdit;

namespace velt::mp {

// The edit takes the number format of the shared quantity object Quantity (QL_Units), with
// Decimals decimals; before the objects exist only the decimals are set.
void FormatEditByQuantity(TFloatEdit* Edit, int Quantity, int Decimals);

}  // namespace velt::mp
