/*
 * Composes a document's report in memory and then writes it to a file, so a failure while
 * composing leaves the file untouched.
 */
#include "QL_DlgDriver.h"

#include "MemVystup.h"

#include <vector>

namespace velt {

void WriteDocumentReport(TQLBase& Document, com::IUnknown* Root, const std::string& FileName) {
  Document.PrepareOutputGuarded();
  try {
    com::ComPtr<report::IVeltMemVystup> output = report::CoVeltMemVystup::Create();
    WriteReportTreeOf(Root, output.Get());
    com::ComPtr<com::IStream> bytes = com::CreateMemoryStream();
    WritePersistIntf(bytes.Get(), output.Get());
    const std::vector<std::uint8_t> content = com::MemoryStreamBytes(bytes.Get());
    try {
      SaveFileSafely(FileName, [&](TStream& Stream) {
        if (!content.empty()) Stream.WriteBuffer(content.data(), static_cast<std::int64_t>(content.size()));
      });
    } catch (const std::exception&) {
      throw Exception(WriteErrorText(FileName));
    }
  } catch (...) {
    // Preparation succeeded before the try block, so a failure in composing or saving must still
    // finish the output.
    Document.FinishOutputFazes();
    throw;
  }
  Document.FinishOutputFazes();
}

}  // namespace velt
