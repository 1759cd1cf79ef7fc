#pragma once
// The plate data file (".fds") around the model's own object stream: behind the data-file header
// the model, then (from version 3) the settings block of the windows:
//
//   int32 length   bytes of the whole block, this field included; 0 for an empty block
//   int32 0        reserved
//   int32 mode     the processor mode the file was written in (1 input, 2 results)
//   ...            the windows' parts (desktops and setting sets), written and read by the caller
//
// A reader skips to the block's start plus its length after what it knows, so that a longer block
// of a later program is read. The block's length is checked against the stream before anything
// is sought with it. Plain code without a user interface: the window hands its parts as functions.

#include "FClasses.h"
#include "KVEntryRange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velt::plate {

class TDSData;

inline constexpr std::int32_t kFdsKindId = 0x20000005;
inline constexpr std::int32_t kFdsVersion = 3;
inline constexpr char kFdsNewerDataText[] = "Data novější verze programu %s - kontaktuje distributora pro novou verzi!";
inline constexpr char kFdsOldVersionWarning[] =
    "Jelikož čtená data byla starší verze, je třeba znovu vygenerovat síť konečných prvků!";
inline constexpr char kFdsSettingsWriteWarning[] =
    "Při zápisu nastavení došlo k chybě, ale data byla zapsána v pořádku.";
inline constexpr char kFdsSettingsReadWarning[] =
    "Při čtení nastavení došlo k chybě, ale data byla načtena v pořádku.";

// The modes a file is saved in: none (a window between models), input, results. Another is a
// damaged settings block.
inline constexpr TEntryRange kProcessorModeRange{0, 2};

// Writes the settings block at the stream's position: length, reserved, ProcessorMode, then
// Parts. When Parts raises, the stream goes back to the block's start, holds a length of 0 and
// ends right behind it; the answer is then the exception's message (empty when all was written).
std::string WriteSettingsBlock(TStream& Stream, std::int32_t ProcessorMode,
                               const std::function<void(TStream&)>& Parts);

struct TSettingsBlockRead {
  bool Read = false;              // the block held parts and Parts read them
  std::int32_t ProcessorMode = 1;  // as stored, when Read
  std::string Error;               // the failure's message (empty: none)
};
// Reads the settings block at the stream's position. A length of 0 or less is an empty block. A
// length that the stream cannot hold, or shorter than the three fields, and every exception of
// Parts are a failing block: Error holds the message and the position stays at the block's start
// (or goes to its end when the length was sound). Otherwise the position ends at start + length.
TSettingsBlockRead ReadSettingsBlock(TStream& Stream, const std::function<void(TStream&)>& Parts);

// The model of a data file's body of the header version Version, read at the stream's position.
// A class level newer than the program knows passes on as EVeltNovejsiVerzeDat; every other
// failure is EDataFileError with the read error (ReadErrorText).
std::unique_ptr<TDSData> ReadFdsModel(TStream& Stream);

}  // namespace velt::plate
