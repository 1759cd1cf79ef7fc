#pragma once
// One input of the terrain data file fuzzer: arbitrary bytes read as a whole terrain data file
// (the header of the program's kind, its checksum not tried, in the generation its version
// names) and as the body behind a header in both generations: the terrain document, the volume
// document, the configuration, the packed working folder and the desktop settings. Whatever the
// bytes, reading raises the system's exceptions or gives documents that write a file body which
// reads again to its last byte and writes again; the packed folder's files land only in the
// folder made for them.

#include "FClasses.h"
#include "QLZ_NastaveniKresby.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_DataFile.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace velt::fuzz::terrainfile {

// The desktop a terrain window has: its common drawing settings in the terrain layout.
struct TDesktop {
  TDesktop() {
    TNastaveniCommon::UseTerrainLayout(true);
    Desktop.Add(&Common);
  }
  ~TDesktop() {
    Common.Reset(1);
    TNastaveniCommon::UseTerrainLayout(false);
  }
  TNastaveniCommon Common;
  TNastaveniDesktop Desktop;
};

// The body read from Stream, written again and read back; aborts when what opened does not.
inline void ReadBody(TStream& Stream) {
  TDesktop desktop;
  TUnpackFolder folder;
  TTerrainFile file;
  try {
    file = ReadTerrainFileBody(Stream, desktop.Desktop, folder.Path());
    file.Data->Loaded();
  } catch (const std::exception&) {
    return;
  }
  const bool doubles = RealsAreDoubles;
  RealsAreDoubles = true;
  try {
    TMemoryStream again;
    WriteTerrainFileBody(again, *file.Data, *file.Parts.Volumes, *file.Parts.Config, folder.Path(), desktop.Desktop);
    again.SetPosition(0);
    TUnpackFolder second;
    TTerrainFile reread = ReadTerrainFileBody(again, desktop.Desktop, second.Path());
    if (again.GetPosition() != again.GetSize()) std::abort();
    reread.Data->Loaded();
    TMemoryStream third;
    WriteTerrainFileBody(third, *reread.Data, *reread.Parts.Volumes, *reread.Parts.Config, second.Path(),
                         desktop.Desktop);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "writing a terrain file that opened: %s\n", e.what());
    std::abort();
  }
  RealsAreDoubles = doubles;
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  try {
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kTerrainFileKind, version) != 1 && version >= 0 &&
        version <= kTerrainFileVersion) {
      RealsAreDoubles = version > 0;
      ReadBody(stream);
    }
  } catch (const std::exception&) {
  }
  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    stream.SetPosition(0);
    ReadBody(stream);
  }
  RealsAreDoubles = true;
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz::terrainfile
