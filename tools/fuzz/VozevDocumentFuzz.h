#pragma once
// One input of the tunnel document fuzzer: arbitrary bytes read as the tunnel document, once as an
// object stream and once as a ".qtu" data file of the tunnel program, in the tunnel program's
// reading state (every stage a tunnel phase). Whatever the bytes, reading either raises the
// system's exceptions or gives a document that resolves its references, saves, and whose saved
// form opens again to the end of its bytes, without touching memory it does not own.
//
// The document's mesh has its generator created by class id: the caller registers it.

#include "FClasses.h"
#include "Vozev_Base.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velt::fuzz::vozev {

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, kVozevFileTunnel);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  auto* document = dynamic_cast<TVozevBase*>(Read.get());
  if (!document) return;
  try {
    document->Loaded();
  } catch (const std::exception&) {
    return;
  }
  try {
    const std::vector<std::uint8_t> first = Written(*document);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<TVozevBase> reread = velt::ReadObjectAs<TVozevBase>(again, kVozevFileTunnel);
    if (!reread || again.GetPosition() != again.GetSize()) std::abort();
    reread->Loaded();
    Written(*reread);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document that opened: %s\n", e.what());
    std::abort();
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  velt::fem::SetBrenzoQuestionHandler([](const std::string&) { return true; });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  try {
    stream.SetPosition(0);
    UseDocument(ReadObjectExpecting(stream, TVozevBase::StaticClass(), kVozevFileTunnel));
  } catch (const std::exception&) {
  }
  try {
    stream.SetPosition(0);
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kVozevFileKind, version) != 1 && version < 3)
      UseDocument(ReadObjectOfClass(stream, TVozevBase::StaticClass(), kVozevFileTunnel));
  } catch (const std::exception&) {
  }
  velt::fem::SetBrenzoQuestionHandler(nullptr);
  velt::fem::SetTunnelStageClass(nullptr);
  ProgramVariant = 1;
}

}  // namespace velt::fuzz::vozev
