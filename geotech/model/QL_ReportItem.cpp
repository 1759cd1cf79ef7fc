/*
 * Holds the common part of printable objects' report output: answering the print flag and
 * interface queries, turning exceptions into result codes, and reading or writing check marks
 * through a stream adapter. An object's own QueryInterface calls QueryReportInterface first.
 * WriteReportRow turns a list of texts into one table row.
 */
#include "QL_ReportItem.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "StreamAdapter.h"
#include "WRStream.h"

// True is given as -1, the COM VARIANT_BOOL value; SetPrinted takes any nonzero number as true, so
// a value read here can be written back unchanged.
velt::com::HRESULT TQLReportItem::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisknout ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLReportItem::SetPrinted(std::int16_t Printed) {
  Tisknout = Printed != 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLReportItem::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

// Each cast picks the matching base subobject, whose address can differ from that of the whole
// object. On false the output pointer stays unwritten.
bool TQLReportItem::QueryReportInterface(const velt::com::IID& iid, void** object) {
  if (iid == velt::report::IProvideVypis::iid()) {
    *object = static_cast<velt::report::IProvideVypis*>(this);
    return true;
  }
  if (iid == velt::report::IReportItem::iid()) {
    *object = static_cast<velt::report::IReportItem*>(this);
    return true;
  }
  return false;
}

namespace velt {

velt::com::HRESULT ReportStatusOf(const std::exception_ptr& Error) {
  try {
    std::rethrow_exception(Error);
  } catch (const velt::com::ComError& e) {
    return e.Code();
  } catch (...) {
    return velt::com::E_FAIL;
  }
}

velt::com::ComPtr<velt::report::IVeltMemVystupChecks> ReadOutputChecks(TStream& Stream, const char* Owner) {
  velt::report::RegisterReportClasses();
  TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  // Only a ComError is turned into the read error; other exceptions pass through as raised.
  try {
    ReadPersistObject(&adapter, &checks);
  } catch (const velt::com::ComError&) {
    throw EReadError(std::string("Chyba čtení: značky kontrol ") + Owner + " nelze načíst");
  }
  return checks ? checks : velt::report::CoVeltMemVystupChecks::Create();
}

void WriteOutputChecks(TStream& Stream, velt::report::IVeltMemVystupChecks* Checks) {
  TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks);
}

void WriteReportRow(velt::report::IVeltVystup* Doc, std::int32_t Colour, const std::vector<std::string>& Texts) {
  Doc->BeginRow();
  for (const std::string& text : Texts) {
    Doc->BeginCell();
    Doc->SetTextColor(Colour);
    Doc->WriteText(text.c_str());
    Doc->EndCell();
  }
  Doc->EndRow();
}

}  // namespace velt
