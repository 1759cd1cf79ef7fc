#pragma once
// The print-tree face that the model's printable objects share: the two report interfaces, the
// print flag `Tisknout` behind GetPrinted and SetPrinted, and no sub-items. Each object still
// writes its own block (`WriteVypis`), names itself (`GetTitle`) and answers QueryInterface by
// asking `QueryReportInterface` first and its own base after.

#include <cstdint>

#include "VeltVystup.h"

class TQLReportItem : public velt::report::IProvideVypis, public velt::report::IReportItem {
 public:
  bool Tisknout = true;  // the object is selected for the report

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override;

 protected:
  // Hands out one of the two report interfaces; false for any other interface.
  bool QueryReportInterface(const velt::com::IID& iid, void** object);
  ~TQLReportItem() = default;
};
