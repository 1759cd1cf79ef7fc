#include "DS_DataFile.h"

#include "DS_Data.h"
#include "WRStream.h"

#include <exception>

namespace velt::plate {

namespace {

constexpr std::int64_t kFieldsSize = 3 * 4;  // length, reserved and mode

}  // namespace

std::string WriteSettingsBlock(TStream& Stream, std::int32_t ProcessorMode,
                               const std::function<void(TStream&)>& Parts) {
  const std::int64_t start = Stream.GetPosition();
  try {
    WriteInteger(Stream, 0);
    WriteInteger(Stream, 0);
    WriteInteger(Stream, ProcessorMode);
    if (Parts) Parts(Stream);
    const std::int64_t end = Stream.GetPosition();
    Stream.SetPosition(start);
    WriteInteger(Stream, static_cast<std::int32_t>(end - start));
    Stream.SetPosition(end);
    return {};
  } catch (const std::exception& e) {
    // Only the windows are lost: the model before the block stays written.
    Stream.SetPosition(start);
    WriteInteger(Stream, 0);
    Stream.SetSize(start + 4);
    Stream.SetPosition(start + 4);
    return e.what();
  }
}

TSettingsBlockRead ReadSettingsBlock(TStream& Stream, const std::function<void(TStream&)>& Parts) {
  TSettingsBlockRead result;
  const std::int64_t start = Stream.GetPosition();
  std::int64_t length = 0;
  try {
    length = ReadInteger(Stream);
    if (length <= 0) {
      Stream.SetPosition(start + 4);
      return result;
    }
    // The length decides where reading goes on: it must lie inside what the stream holds.
    if (length < kFieldsSize || length > Stream.GetSize() - start) {
      const std::string reason = "Chyba čtení: blok nastavení s délkou " + std::to_string(length) + " mimo soubor.";
      length = 0;
      throw EReadError(reason);
    }
    ReadInteger(Stream);  // reserved
    result.ProcessorMode = ReadInteger(Stream);
    RequireInRange({WholeValue(result.ProcessorMode, kProcessorModeRange, "režim programu")});
    if (Parts) Parts(Stream);
    if (Stream.GetPosition() > start + length) throw EReadError("Chyba čtení: nastavení přesahují svůj blok.");
    Stream.SetPosition(start + length);
    result.Read = true;
  } catch (const std::exception& e) {
    result.Read = false;
    result.ProcessorMode = 1;
    result.Error = e.what();
    Stream.SetPosition(start + length);
  }
  return result;
}

std::unique_ptr<TDSData> ReadFdsModel(TStream& Stream) {
  try {
    return ReadObjectAs<TDSData>(Stream, 0);
  } catch (const EVeltNovejsiVerzeDat&) {
    throw;
  } catch (const std::exception& e) {
    // The user is told that the file cannot be read, and what the reader refused where it says so;
    // a stream's end or a class it does not know means nothing to them and is left out.
    throw EDataFileError(ReadErrorText(e));
  }
}

}  // namespace velt::plate
