#pragma once
// One input of the tunnel document fuzzer: arbitrary bytes read as the tunnel document, once as an
// object stream and once as a ".qtu" data file of the tunnel program, in the tunnel program's
// reading state (every stage a tunnel phase). Whatever the bytes, reading either raises the
// system's exceptions or gives a document that resolves its references, saves, and whose saved
// form opens again to the end of its bytes (the finite-element document fuzzer's check).
//
// The document's mesh has its generator created by class id: the caller registers it.

#include "BrenzoDocumentFuzz.h"
#include "Vozev_Base.h"

namespace velt::fuzz::vozev {

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  velt::fem::SetBrenzoQuestionHandler([](const std::string&) { return true; });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  try {
    stream.SetPosition(0);
    brenzo::UseDocument<TVozevBase>(ReadObjectExpecting(stream, TVozevBase::StaticClass(), kVozevFileTunnel),
                                    kVozevFileTunnel);
  } catch (const std::exception&) {
  }
  // A data file: the tunnel file's kind and a header version below 3; the document is read as the
  // tunnel document whatever class name it holds.
  try {
    stream.SetPosition(0);
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kVozevFileKind, version) != 1 && version < 3)
      brenzo::UseDocument<TVozevBase>(ReadObjectOfClass(stream, TVozevBase::StaticClass(), kVozevFileTunnel),
                                      kVozevFileTunnel);
  } catch (const std::exception&) {
  }
  velt::fem::SetBrenzoQuestionHandler(nullptr);
  velt::fem::SetTunnelStageClass(nullptr);
  ProgramVariant = 1;
}

}  // namespace velt::fuzz::vozev
