#pragma once
// The terrain program's data file ("qtr"). After the 44-byte header (kind 0x100000EE, version 1)
// come, in this order: the terrain document, the volume document, the drawing configuration, the
// terrain engine's working folder packed, and the desktop drawing settings. What an older file
// holds follows the terrain document's class version: the configuration from version 1 on (an
// older file gets a default one), the working folder from 6 on, the desktop settings from 12 on
// (an older file presets them, scheme 1). A file of header version 0 holds its reals as 10-byte
// extended values; OpenDataFile switches the reader for it.
//
// Reading never touches the working folder: the packed folder is unpacked into a fresh folder of
// its own (TUnpackFolder), which takes the working folder's place only once the whole file was
// read, so that a damaged file keeps the open documents' engine files. Names unpacked from a file
// are plain file names inside that folder (UnpackDirectory refuses any other).
//
// No Qt; the main thread only.

#include "RtlStreams.h"

#include <cstdint>
#include <memory>
#include <string>

class TNastaveniDesktop;
class TTRConfigData;
class TTRData;
class TTRKubaturyData;

namespace velt {

inline constexpr std::int32_t kTerrainFileKind = 0x100000EE;
inline constexpr std::int32_t kTerrainFileVersion = 1;
inline constexpr char kTerrainFileExtension[] = "qtr";

// What a file holds between the terrain document and the desktop settings, read but not yet
// installed.
struct TTerrainFileParts {
  std::unique_ptr<TTRKubaturyData> Volumes;  // tied to the terrain document it was read behind
  std::unique_ptr<TTRConfigData> Config;     // a default one when the file has none
  bool ConfigRead = false;                   // the configuration came from the file
  bool DesktopFollows = false;               // the desktop settings follow in the file
};

// Writes the volume document, the configuration and the working folder Folder packed (an empty
// or missing folder packs no file), its control files with a "DefaultDir" line that names no
// folder.
void WriteTerrainFileParts(TStream& Stream, const TTRKubaturyData& Volumes, const TTRConfigData& Config,
                           const std::string& Folder);
// Reads them behind the terrain document Data, which decides by its class version what follows;
// the packed folder goes into Unpack (an existing folder). The object stream's errors pass.
TTerrainFileParts ReadTerrainFileParts(TStream& Stream, TTRData& Data, const std::string& Unpack);

// A whole file's contents after its header.
struct TTerrainFile {
  std::unique_ptr<TTRData> Data;
  TTerrainFileParts Parts;
};

// Everything after the header: the terrain document, the parts, the desktop settings (read into
// Desktop, or preset when the file has none).
void WriteTerrainFileBody(TStream& Stream, const TTRData& Data, const TTRKubaturyData& Volumes,
                          const TTRConfigData& Config, const std::string& Folder, const TNastaveniDesktop& Desktop);
TTerrainFile ReadTerrainFileBody(TStream& Stream, TNastaveniDesktop& Desktop, const std::string& Unpack);

// The folder an opened file's packed working folder goes into: made fresh beside the working
// folder (under the temporary folder, prefix "TER"), removed with whatever it holds when the
// object goes. Commit hands its files to the working folder: the working folder is emptied, the
// files are moved in and every "*.VIC" file gets its "DefaultDir" line rewritten to the working
// folder. Without a working folder (its making failed at start-up) Commit keeps nothing.
class TUnpackFolder {
 public:
  // Raises EFCreateError when no folder can be made.
  TUnpackFolder();
  ~TUnpackFolder();
  TUnpackFolder(const TUnpackFolder&) = delete;
  TUnpackFolder& operator=(const TUnpackFolder&) = delete;

  // Ends in "/".
  const std::string& Path() const { return FPath; }
  void Commit();

 private:
  std::string FPath;
};

}  // namespace velt
