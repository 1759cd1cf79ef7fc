#pragma once
// One input of the lining file's fuzzer: arbitrary bytes read as a whole ".qos" file (its header of
// the lining kind and version 0, the checksum not tried) and as the body behind a header. Whatever
// the bytes, reading raises the system's exceptions or gives a lining whose file body, written
// again, reads back to its last byte and writes the same bytes once more.
//
// A tunnel document's mesh has its generator created by class id: the caller registers it.

#include "FClasses.h"
#include "Osteni_DataSave.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace velt::fuzz::liningfile {

inline std::string BodyBytes(const TVozevBase& Document, const std::string& Name, const TXYPt& Ref,
                             const TNastaveniDesktop& Desktop) {
  TMemoryStream out;
  WriteLiningFileBody(out, Document, Name, Ref, Desktop);
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  out.SetPosition(0);
  if (!bytes.empty()) out.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

inline void ReadBody(TStream& Stream) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  std::string name;
  TXYPt ref{0, 0};
  std::unique_ptr<TVozevBase> document;
  try {
    document = ReadLiningFileBody(Stream, desktop, name, ref);
  } catch (const std::exception&) {
    return;
  }
  try {
    const std::string once = BodyBytes(*document, name, ref, desktop);
    TMemoryStream again;
    again.WriteBuffer(once.data(), static_cast<std::int64_t>(once.size()));
    again.SetPosition(0);
    auto reread = ReadLiningFileBody(again, desktop, name, ref);
    if (again.GetPosition() != again.GetSize()) std::abort();
    if (BodyBytes(*reread, name, ref, desktop) != once) std::abort();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a lining that opened does not write again: %s\n", e.what());
    std::abort();
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ProgramVariant = 2;
  velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  const bool doubles = RealsAreDoubles;
  const TColor background = BarvaPozadi, inactive = ColorSleepZadavani;
  const double height = velt::HeightExaggeration();
  RealsAreDoubles = true;
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  try {
    stream.SetPosition(0);
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kOsteniFileKindId, version) != 1 && version == kOsteniFileVersion)
      ReadBody(stream);
  } catch (const std::exception&) {
  }
  stream.SetPosition(0);
  ReadBody(stream);
  RealsAreDoubles = doubles;
  BarvaPozadi = background;
  ColorSleepZadavani = inactive;
  velt::SetHeightExaggeration(height);
  velt::fem::SetTunnelStageClass(nullptr);
  ProgramVariant = 1;
}

}  // namespace velt::fuzz::liningfile
