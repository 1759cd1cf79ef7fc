#include "Riruz_DataFile.h"

#include "FClasses.h"
#include "KVSysUtils.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_PackDir.h"
#include "RiruzZ_Util.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velt {

namespace {

// The class versions of the terrain document from which a file holds each part.
constexpr std::int32_t kConfigFrom = 1;
constexpr std::int32_t kFolderFrom = 6;
constexpr std::int32_t kDesktopFrom = 12;

template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream) {
  std::unique_ptr<T> part = ReadObjectAs<T>(Stream, 0);
  if (!part) throw EReadError(kDamagedStreamText);  // a file always holds each part it has
  return part;
}

}  // namespace

void WriteTerrainFileParts(TStream& Stream, const TTRKubaturyData& Volumes, const TTRConfigData& Config,
                           const std::string& Folder) {
  WriteObject(Stream, &Volumes, 0);
  WriteObject(Stream, &Config, 0);
  // The control files name the working folder, which is this run's own: the file stores them
  // naming none, so that it holds no folder of the machine and a job saves the same bytes in
  // every run. Opening points them at the folder of that run.
  PackDirectory(Folder, Stream, nullptr, "", [](const std::string& Name, std::vector<unsigned char>& Data) {
    if (IsControlFileName(Name)) Data = WithDefaultDir(Data, "");
  });
}

TTerrainFileParts ReadTerrainFileParts(TStream& Stream, TTRData& Data, const std::string& Unpack) {
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  TTerrainFileParts parts;
  parts.Volumes = ReadPart<TTRKubaturyData>(Stream);
  parts.Volumes->Riruz = &Data;
  const std::int32_t version = Data.NactenaVerze;
  if (version >= kConfigFrom) {
    parts.Config = ReadPart<TTRConfigData>(Stream);
    parts.ConfigRead = true;
  } else {
    parts.Config = std::make_unique<TTRConfigData>();
  }
  if (version >= kFolderFrom) UnpackDirectory(Unpack, Stream, nullptr, "");
  parts.DesktopFollows = version >= kDesktopFrom;
  return parts;
}

void WriteTerrainFileBody(TStream& Stream, const TTRData& Data, const TTRKubaturyData& Volumes,
                          const TTRConfigData& Config, const std::string& Folder, const TNastaveniDesktop& Desktop) {
  WriteObject(Stream, &Data, 0);
  WriteTerrainFileParts(Stream, Volumes, Config, Folder);
  Desktop.Store(Stream);
}

TTerrainFile ReadTerrainFileBody(TStream& Stream, TNastaveniDesktop& Desktop, const std::string& Unpack) {
  RegisterTerrainClasses();
  TTerrainFile file;
  file.Data = ReadPart<TTRData>(Stream);
  file.Parts = ReadTerrainFileParts(Stream, *file.Data, Unpack);
  if (file.Parts.DesktopFollows)
    Desktop.LoadFromStream(Stream);
  else
    Desktop.NotifyAll(1);
  return file;
}

// --- The folder of an opened file --------------------------------------------------------------

TUnpackFolder::TUnpackFolder() {
  // Beside the working folder, so that its files move there by renaming.
  std::filesystem::path parent = TempDirReady() ? std::filesystem::path(TempDir()).parent_path().parent_path()
                                                : std::filesystem::path(GetTempDir());
  std::string pattern = (parent / "TERXXXXXX").string();
  if (parent.empty() || !::mkdtemp(pattern.data())) throw EFCreateError("Nelze vytvořit dočasnou složku.");
  FPath = pattern + "/";
}

TUnpackFolder::~TUnpackFolder() {
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

void TUnpackFolder::Commit() {
  if (!TempDirReady()) return;
  ClearTempDir();
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(FPath, ec))
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) files.push_back(entry.path());
  for (const std::filesystem::path& file : files) {
    const std::filesystem::path target = std::filesystem::path(TempDir()) / file.filename();
    std::filesystem::rename(file, target, ec);
    if (ec) {  // another file system after all: copied
      ec.clear();
      std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, ec);
    }
  }
  RewriteAllVicFiles();
}

}  // namespace velt
