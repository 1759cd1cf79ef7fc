#include "QL_PackDir.h"

#include "Cp1250.h"
#include "FClasses.h"
#include "KVSysUtils.h"
#include "RtlMathErrors.h"
#include "WRStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using velt::com::OleCheck;

const velt::com::IID& IGenProgress::iid() {
  static const velt::com::IID id = velt::com::MakeGuid("{1AC08620-62AD-11D3-ACFA-004F4C05DC50}");
  return id;
}

namespace {

constexpr std::int32_t kVersion = 1;
// A stored size is an int32: no file of the format can be larger.
constexpr std::int64_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

std::string Trimmed(const std::string& Folder) {
  const auto first = Folder.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = Folder.find_last_not_of(' ');
  return Folder.substr(first, last - first + 1);
}

// The files that take part, in name order: regular files directly in the folder (a symbolic link
// is not followed), no name beginning with ".".
std::vector<std::string> SelectedFiles(const fs::path& Folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(Folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code sec;
    if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::vector<unsigned char> ReadWholeFile(const fs::path& Path) {
  TFd fd(::open(Path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) throw EFOpenError("Nelze otevřít soubor\r" + Path.string() + ": " + velt::SystemErrorText(errno));
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    throw EFOpenError("Nelze otevřít soubor\r" + Path.string());
  if (st.st_size > kMaxFileSize) throw ERangeError();
  std::vector<unsigned char> data(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::read(fd.get(), data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EReadError("Chyba čtení: pracovní soubor úlohy nelze dočíst.");
    done += static_cast<std::size_t>(n);
  }
  return data;
}

std::vector<unsigned char> Compress(const std::vector<unsigned char>& Data) {
  uLongf size = compressBound(static_cast<uLong>(Data.size()));
  std::vector<unsigned char> out(size);
  const int rc = compress2(out.data(), &size, Data.data(), static_cast<uLong>(Data.size()), 9);
  if (rc != Z_OK) throw EWriteError("Chyba komprese dat (zlib " + std::to_string(rc) + ")");
  out.resize(size);
  return out;
}

// A name that can only mean a file directly in the target folder.
bool PlainFileName(const std::string& Name) {
  return !Name.empty() && Name[0] != '.' && Name.find('/') == std::string::npos &&
         Name.find('\\') == std::string::npos && Name.find('\0') == std::string::npos;
}

struct TRecord {
  std::string Name;
  std::int64_t Offset = 0;  // of the compressed data in the stream
  std::int32_t Size = 0;
};

void WriteAll(int Fd, const unsigned char* Data, std::size_t Size, const fs::path& Name) {
  while (Size > 0) {
    const ssize_t n = ::write(Fd, Data, Size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EWriteError("Chyba při zápisu do souboru " + Name.string());
    Data += n;
    Size -= static_cast<std::size_t>(n);
  }
}

// A new file under a name of our own in Folder, created exclusively (never an existing file or a
// link); the name begins with "." so that it never counts as a packed file.
int CreateTemporary(const fs::path& Folder, const std::string& Name, fs::path& Temporary) {
  for (unsigned attempt = 0;; ++attempt) {
    Temporary = Folder / (".~unpack." + std::to_string(::getpid()) + "." + std::to_string(attempt));
    const int fd = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt > 1000)
      throw EFCreateError("Nelze vytvořit soubor\r" + (Folder / Name).string() + ": " + velt::SystemErrorText(errno));
  }
}

// Inflates one record into a new temporary file in Folder; answers its path.
fs::path InflateToTemporary(TStream& Stream, const TRecord& Record, const fs::path& Folder) {
  std::vector<unsigned char> in(static_cast<std::size_t>(Record.Size));
  Stream.SetPosition(Record.Offset);
  Stream.ReadBuffer(in.data(), Record.Size);

  fs::path temporary;
  TFd fd(CreateTemporary(Folder, Record.Name, temporary));
  z_stream z{};
  try {
    if (inflateInit(&z) != Z_OK) throw EReadError("Chyba čtení: komprimovaná data nelze rozbalit.");
    z.next_in = in.data();
    z.avail_in = static_cast<uInt>(in.size());
    std::vector<unsigned char> out(256 * 1024);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END)
        throw EReadError("Chyba čtení: pracovní soubor úlohy má poškozená komprimovaná data.");
      if (static_cast<std::int64_t>(z.total_out) > kMaxFileSize)
        throw EReadError("Chyba čtení: pracovní soubor úlohy je větší než 2 GiB.");
      WriteAll(fd.get(), out.data(), out.size() - z.avail_out, temporary);
    }
    inflateEnd(&z);
    if (::close(fd.release()) != 0) throw EWriteError("Chyba při zápisu do souboru " + temporary.string());
  } catch (...) {
    inflateEnd(&z);
    std::error_code ec;
    fs::remove(temporary, ec);
    throw;
  }
  return temporary;
}

void Step(IGenProgress* Progress, std::int32_t Count, double& Position, const std::string& Text) {
  if (!Progress) return;
  if (Count > 0) Position += 100.0 / Count;
  OleCheck(Progress->SetMessage(Text));
  OleCheck(Progress->SetPosition(Position));
}

}  // namespace

void PackDirectory(const std::string& Folder, TStream& Stream, IGenProgress* Progress,
                   const std::string& DisplayPrefix, const TPackedFileFilter& Filter) {
  const fs::path folder(Trimmed(Folder));
  const std::vector<std::string> names = SelectedFiles(folder);
  WriteString(Stream, kPackedDirectorySignature);
  WriteInteger(Stream, kVersion);
  std::int32_t count = 0;
  if (Progress) {
    count = static_cast<std::int32_t>(names.size());
    OleCheck(Progress->SetMaximum(100.0));
  }
  WriteInteger(Stream, count);
  double position = 0;
  for (const std::string& name : names) {
    Step(Progress, count, position, DisplayPrefix + name);
    // Names are stored in the data files' code page; one it cannot hold would come back as
    // another file.
    if (velt::Cp1250ToUtf8(velt::Utf8ToCp1250(name)) != name)
      throw EWriteError("Název souboru nelze uložit: " + name);
    std::vector<unsigned char> data = ReadWholeFile(folder / name);
    if (Filter) {
      Filter(name, data);
      if (static_cast<std::int64_t>(data.size()) > kMaxFileSize) throw ERangeError();
    }
    const std::vector<unsigned char> packed = Compress(data);
    WriteString(Stream, name);
    WriteInteger(Stream, 0);
    WriteInteger(Stream, static_cast<std::int32_t>(packed.size()));
    Stream.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
  }
  if (Progress) OleCheck(Progress->SetMessage(""));
  WriteString(Stream, "");
}

void UnpackDirectory(const std::string& Folder, TStream& Stream, IGenProgress* Progress,
                     const std::string& DisplayPrefix) {
  const fs::path folder(Trimmed(Folder));
  if (ReadString(Stream) != kPackedDirectorySignature) throw EReadError("Chyba čtení: pracovní soubory úlohy nejsou uloženy ve známém tvaru.");
  // A packed folder's version is told as every stored version is: one above this program's is the
  // newer-data error in the system's words, which the user reads; a negative one a damaged file.
  const std::int32_t version = ReadVersion(Stream, kVersion, "UnpackDirectory");
  if (Progress) OleCheck(Progress->SetMaximum(100.0));
  const std::int32_t count = version >= 1 ? ReadInteger(Stream) : 0;
  if (count < 0) throw EReadError("Chyba čtení: počet pracovních souborů úlohy nesouhlasí s uloženými soubory.");

  // The whole stream is checked before the first file is written, so a damaged or hostile stream
  // leaves the folder as it was.
  std::vector<TRecord> records;
  for (std::string name = ReadString(Stream); !name.empty(); name = ReadString(Stream)) {
    if (!PlainFileName(name)) throw EReadError("Chyba čtení: pracovní soubor úlohy má neplatný název.");
    TRecord r;
    r.Name = name;
    ReadInteger(Stream);  // reserved
    r.Size = ReadInteger(Stream);
    if (r.Size < 0 || r.Size > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: velikost pracovního souboru úlohy přesahuje konec souboru.");
    r.Offset = Stream.GetPosition();
    Stream.Seek(r.Size, soCurrent);
    records.push_back(std::move(r));
  }
  // A count that was stored must match: a record whose name came out empty ended the list early.
  if (count > 0 && static_cast<std::size_t>(count) != records.size())
    throw EReadError("Chyba čtení: počet pracovních souborů úlohy nesouhlasí s uloženými soubory.");
  const std::int64_t end = Stream.GetPosition();

  // Every file is inflated under a temporary name first; only when all of them came out whole are
  // they renamed over their targets. rename replaces whatever has the name, a symbolic link
  // included, without following it.
  std::vector<fs::path> temporaries;
  try {
    double position = 0;
    for (const TRecord& r : records) {
      Step(Progress, count, position, DisplayPrefix + r.Name);
      temporaries.push_back(InflateToTemporary(Stream, r, folder));
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      const fs::path target = folder / records[i].Name;
      if (::rename(temporaries[i].c_str(), target.c_str()) != 0)
        throw EFCreateError("Nelze vytvořit soubor\r" + target.string() + ": " + velt::SystemErrorText(errno));
    }
  } catch (...) {
    for (const fs::path& t : temporaries) {
      std::error_code ec;
      fs::remove(t, ec);
    }
    throw;
  }
  Stream.SetPosition(end);
  if (Progress) OleCheck(Progress->SetMessage(""));
}

std::int32_t CountDirectoryFiles(const std::string& Folder) {
  return static_cast<std::int32_t>(SelectedFiles(fs::path(Folder)).size());
}

void DeleteDirectoryFiles(const std::string& Folder) {
  const fs::path folder(Trimmed(Folder));
  for (const std::string& name : SelectedFiles(folder)) {
    std::error_code ec;
    fs::remove(folder / name, ec);
  }
}

void PackFile(const std::string& FileName, TStream& Stream) {
  const std::vector<unsigned char> packed = Compress(ReadWholeFile(FileName));
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(packed.size()));
  Stream.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
}

void UnpackFile(TStream& Stream, const std::string& FileName) {
  const fs::path target(FileName);
  TRecord r;
  r.Name = target.filename().string();
  ReadInteger(Stream);  // reserved
  r.Size = ReadInteger(Stream);
  if (r.Size < 0 || r.Size > velt::BytesLeft(Stream)) throw EReadError("Chyba čtení: velikost pracovního souboru úlohy přesahuje konec souboru.");
  r.Offset = Stream.GetPosition();
  const fs::path temporary = InflateToTemporary(Stream, r, target.parent_path().empty() ? "." : target.parent_path());
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    std::error_code ec;
    fs::remove(temporary, ec);
    throw EFCreateError("Nelze vytvořit soubor\r" + target.string() + ": " + velt::SystemErrorText(error));
  }
}
