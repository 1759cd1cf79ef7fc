#pragma once
// The print-tree face that the model's printable objects share: the two report interfaces, the
// print flag `Tisknout` behind GetPrinted and SetPrinted, and no sub-items. Each object still
// writes its own block (`WriteVypis`), names itself (`GetTitle`) and answers QueryInterface by
// asking `QueryReportInterface` first and its own base after.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "ComPtr.h"
#include "RtlStreams.h"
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

namespace velt {

// The result a report operation answers for what its body raised: a component error keeps its
// code, anything else is E_FAIL.
velt::com::HRESULT ReportStatusOf(const std::exception_ptr& Error);

// Runs Body and answers S_OK, or the status of what it raised: report interfaces never raise.
template <class Body>
velt::com::HRESULT ReportGuard(Body&& Run) {
  try {
    Run();
    return velt::com::S_OK;
  } catch (...) {
    return ReportStatusOf(std::current_exception());
  }
}

// The report-tree node of a child object, nil when it offers none.
template <class T>
velt::com::IUnknown* ReportNodeOf(T* Object) {
  void* p = nullptr;
  if (!Object || Object->QueryInterface(velt::report::IReportItem::iid(), &p) != velt::com::S_OK) return nullptr;
  return static_cast<velt::report::IReportItem*>(p);
}

// The check marks of a report's sections, stored as a persisted component of the report library
// (its class id, then its own stream): a stream that holds none gives new empty marks, anything
// that cannot be read as them raises EReadError "Chyba čtení: značky kontrol <Owner> nelze
// načíst".
velt::com::ComPtr<velt::report::IVeltMemVystupChecks> ReadOutputChecks(TStream& Stream, const char* Owner);
void WriteOutputChecks(TStream& Stream, velt::report::IVeltMemVystupChecks* Checks);

// One table row of texts, every cell in the given colour.
void WriteReportRow(velt::report::IVeltVystup* Doc, std::int32_t Colour, const std::vector<std::string>& Texts);

}  // namespace velt
