#pragma once
// One input of the plate data file fuzzer: the reading of a ".fds" file's header, model and
// settings block, as the plate program opens it. The first byte chooses the header version
// (bits 0 to 2, modulo 5), whether the bytes stand behind a made header with a sound checksum
// (bit 4 clear) or are the whole file themselves, and whether an empty model stands first so
// that the rest is the settings block (bit 3). The block's parts are read as desktops of object
// streams. Whatever the bytes, reading ends with the system's exceptions or the block's failure,
// and never leaves the stream outside its bytes.

#include "DS_Data.h"
#include "DS_DataFile.h"
#include "DS_Texts.h"
#include "DS_Vystupy.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace velt::fuzz {

// A desktop stream: the item count, then each item as an object stream.
inline void ReadPlainDesktop(TStream& Stream) {
  const std::int32_t count = ReadInteger(Stream);
  if (count < 0 || count > BytesLeft(Stream)) throw EReadError();
  for (std::int32_t i = 0; i < count; ++i) ReadObject(Stream, 0);
}

inline void PlateFileInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  plate::RegisterPlateModelClasses();
  // The report tree is stored with every model and read by its own sections.
  plate::InstallPlateReport();
  SetMessageBoxAnswerer([](const TMessageRequest&) { return static_cast<int>(mrOk); });
  const std::uint8_t flags = data[0];
  TMemoryStream file;
  if (flags & 0x10) {
    file.WriteBuffer(data + 1, static_cast<std::int64_t>(size - 1));
  } else {
    WriteDataFileHeader(file, plate::kFdsKindId, flags % 8 % 5);
    if (flags & 0x08) {
      plate::TDSData empty;
      WriteObject(file, &empty, 0);
    }
    file.WriteBuffer(data + 1, static_cast<std::int64_t>(size - 1));
    PatchDataFileCRC(file);
  }
  file.SetPosition(0);
  std::int32_t version = 0;
  try {
    if (file.GetSize() < kDataFileHeaderSize || CheckDataFileHeader(file, plate::kFdsKindId, version) != 0 ||
        version > plate::kFdsVersion) {
      SetMessageBoxAnswerer(nullptr);
      return;
    }
    std::unique_ptr<plate::TDSData> model = plate::ReadFdsModel(file);
    if (version >= 3) {
      const std::int64_t start = file.GetPosition();
      const plate::TSettingsBlockRead block = plate::ReadSettingsBlock(file, [](TStream& S) {
        ReadPlainDesktop(S);
        ReadPlainDesktop(S);
      });
      const std::int64_t at = file.GetPosition();
      if (at < start || at > file.GetSize()) std::abort();
      if (block.Read && !block.Error.empty()) std::abort();
    }
  } catch (const std::exception&) {
  }
  SetMessageBoxAnswerer(nullptr);
}

}  // namespace velt::fuzz
