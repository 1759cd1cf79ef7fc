/*
 * Gives an edit the number format of a shared quantity where its unit object supplies one, then
 * sets the decimals last, so that Decimals wins.
 */
#include "MPZ_Supp.h"

#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"

namespace velt::mp {

void FormatEditByQuantity(TFloatEdit* Edit, int Quantity, int Decimals) {
  QuantityEntry(Edit, Quantity, {.KeepFormat = true});
  if (const auto unit = QLUnit(Quantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Edit->AttrFormat()->AssignFromIntf(format.Get());
  }
  Edit->AttrFormat()->SetDecPlaces(Decimals);
}

}  // namespace velt::mp
