#include "FClasses.h"

#include "WRStream.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace velt {
// The framework units whose classes stand in the registry before any program class.
void RegisterWRSystemClasses();
void RegisterKVTypesClasses();
}  // namespace velt

namespace {

// Objects nest through collections; a stream may claim any depth, the stack may not.
constexpr int kMaxObjectDepth = 200;
thread_local int object_depth = 0;

struct DepthGuard {
  DepthGuard() {
    if (++object_depth > kMaxObjectDepth) {
      --object_depth;
      throw EReadError("Chyba čtení: objekty jsou vnořeny příliš hluboko");
    }
  }
  ~DepthGuard() { --object_depth; }
};

std::vector<TVeltClass>& Registry() {
  static std::vector<TVeltClass> classes;
  static bool framework_registered = false;
  if (!framework_registered) {
    framework_registered = true;
    velt::RegisterWRSystemClasses();
    velt::RegisterKVTypesClasses();
  }
  return classes;
}

[[noreturn]] void Unregistered(std::string_view name) {
  RaiseInternalError("FClasses", 5, "Čtení neregistrovaného objektu " + std::string(name) + "!");
}

TVeltClass FindClass(std::string_view name) {
  // A stream holds runs of objects of one class: the class found last is tried first.
  thread_local TVeltClass last = nullptr;
  if (last && name == last->Name) return last;
  for (TVeltClass c : Registry())
    if (name == c->Name) return last = c;
  Unregistered(name);
}

// Reads the class name and answers the class to build, or nullptr for "NIL".
TVeltClass ReadClassName(TStream& stream, TVeltClass given, bool* is_nil) {
  std::string name = ReadString(stream);
  if (name == "TExtendedList") name = "TFloatList";  // an older list, read as the float list
  *is_nil = name == "NIL";
  if (*is_nil) return nullptr;
  return given ? given : FindClass(name);
}

std::unique_ptr<TVeltObject> Build(TStream& stream, TVeltClass cls, std::int32_t context) {
  // An abstract class that is never stored by itself cannot be built from a stream either.
  if (!cls->NewInstance) Unregistered(cls->Name);
  DepthGuard depth;
  std::unique_ptr<TVeltObject> object(cls->NewInstance());
  object->Load(stream, context);
  return object;
}

}  // namespace

bool TVeltClassInfo::InheritsFrom(const TVeltClassInfo* Other) const {
  for (const TVeltClassInfo* c = this; c; c = c->Parent)
    if (c == Other) return true;
  return false;
}

TVeltClass TVeltObject::StaticClass() {
  static const TVeltClassInfo info{"TVeltObject", nullptr, []() -> TVeltObject* { return new TVeltObject(); }};
  return &info;
}

velt::com::HRESULT TVeltObject::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::com::IUnknown::iid()) {
    *object = static_cast<velt::com::IUnknown*>(this);
    return velt::com::S_OK;
  }
  *object = nullptr;
  return velt::com::E_NOINTERFACE;
}

void TVeltObject::Load(TStream& Stream, std::int32_t) { ReadVersion(Stream, 0); }

void TVeltObject::Store(TStream& Stream, std::int32_t) const {
  WriteString(Stream, ClassName());
  WriteVersion(Stream, 0);
}

std::unique_ptr<TVeltObject> TVeltObject::Clone(std::int32_t Context) const {
  TMemoryStream stream;
  WriteObject(stream, this, Context);
  stream.SetPosition(0);
  return ReadObject(stream, Context);
}

std::uint32_t TVeltObject::Assign(const TVeltObject&, std::int32_t) { return 0; }
std::uint32_t TVeltObject::Differs(const TVeltObject&) const { return 0; }

void TVeltObject::Error(const std::string& Msg) const { RaiseClassError<EVeltException>(ClassType(), Msg); }

std::int32_t TVeltObject::ReadVersion(TStream& Stream, std::int32_t MaxVersion) const {
  return ::ReadVersion(Stream, MaxVersion, ClassName());
}

std::unique_ptr<TVeltObject> CreateCopy(const TVeltObject& Source) {
  TVeltClass cls = Source.ClassType();
  if (!cls->NewInstance) Unregistered(cls->Name);
  std::unique_ptr<TVeltObject> copy(cls->NewInstance());
  copy->Assign(Source, 0);
  return copy;
}

void RegisterPersistentClass(TVeltClass Class) { Registry().push_back(Class); }

void RegisterPersistentClasses(std::initializer_list<TVeltClass> Classes) {
  for (TVeltClass c : Classes) RegisterPersistentClass(c);
}

const std::vector<TVeltClass>& GetRegisteredClasses() { return Registry(); }

void RegisterPersistentClassReplacing(TVeltClass Class) {
  for (TVeltClass& c : Registry())
    if (std::string_view(c->Name) == Class->Name) {
      c = Class;
      return;
    }
  Registry().push_back(Class);
}

std::unique_ptr<TVeltObject> ReadObject(TStream& Stream, std::int32_t Context) {
  return ReadObjectOfClass(Stream, nullptr, Context);
}

std::unique_ptr<TVeltObject> ReadObjectOfClass(TStream& Stream, TVeltClass Class, std::int32_t Context) {
  bool is_nil = false;
  TVeltClass cls = ReadClassName(Stream, Class, &is_nil);
  if (is_nil) return nullptr;
  return Build(Stream, cls, Context);
}

void WriteObject(TStream& Stream, const TVeltObject* Object, std::int32_t Context) {
  if (Object)
    Object->Store(Stream, Context);
  else
    WriteString(Stream, "NIL");
}

std::int32_t ReadVersion(TStream& Stream, std::int32_t MaxVersion, std::string_view ClassName) {
  std::int32_t v = ReadInteger(Stream);
  // A negative version is no version of any program; it comes only from a damaged stream.
  if (v < 0) throw EReadError(kDamagedStreamText);
  if (v > MaxVersion)
    throw EVeltNovejsiVerzeDat("Čtená data (" + std::string(ClassName) +
                               ") byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!");
  return v;
}

void WriteVersion(TStream& Stream, std::int32_t Version) { WriteInteger(Stream, Version); }

void RaiseInternalError(std::string_view UnitName, int Number, const char* Text) {
  std::string message = "Interní chyba: " + std::string(UnitName) + " (" + std::to_string(Number) + ")";
  if (Text) message += std::string(": ") + Text;
  message.resize(std::strlen(message.c_str()));  // a NUL ends the message
  throw EVeltException(message);
}

void RaiseInternalError(std::string_view UnitName, int Number, const std::string& Text) {
  RaiseInternalError(UnitName, Number, Text.c_str());
}

namespace velt {

std::unique_ptr<TVeltObject> ReadObjectExpecting(TStream& Stream, TVeltClass Expected, std::int32_t Context) {
  bool is_nil = false;
  TVeltClass cls = ReadClassName(Stream, nullptr, &is_nil);
  if (is_nil) return nullptr;
  if (!cls->InheritsFrom(Expected))
    throw EReadError(std::string("Chyba čtení: objekt ") + cls->Name + " místo očekávaného " +
                     Expected->Name);
  return Build(Stream, cls, Context);
}

}  // namespace velt

// ---------------------------------------------------------------------------------------------
// Data-file header and checksum

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

// The stored files' checksum takes the 32-bit word at BYTE offset i of the standard table (laid
// out little-endian) rather than entry i. This table holds those words, so that one lookup per
// byte gives the same value.
constexpr std::array<std::uint32_t, 256> MakeByteOffsetTable() {
  constexpr std::array<std::uint32_t, 256> entries = MakeCrcTable();
  std::array<std::uint8_t, 1024 + 4> bytes{};
  for (int n = 0; n < 256; ++n)
    for (int k = 0; k < 4; ++k) bytes[n * 4 + k] = static_cast<std::uint8_t>(entries[n] >> (8 * k));
  std::array<std::uint32_t, 256> t{};
  for (int i = 0; i < 256; ++i)
    t[i] = bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) | (std::uint32_t{bytes[i + 3]} << 24);
  return t;
}

constexpr std::array<std::uint32_t, 256> kCrcWords = MakeByteOffsetTable();

}  // namespace

namespace velt {

std::uint32_t DataFileCRCUpdate(std::uint32_t Crc, const void* Data, std::size_t Size) {
  const auto* p = static_cast<const std::uint8_t*>(Data);
  for (std::size_t i = 0; i < Size; ++i) Crc = (Crc >> 8) ^ kCrcWords[(Crc ^ p[i]) & 0xFF];
  return Crc;
}

}  // namespace velt

void WriteDataFileHeader(TStream& Stream, std::int32_t KindId, std::int32_t Version) {
  std::uint8_t header[kDataFileHeaderSize] = {};
  std::memcpy(header, kDataFileSignature, 28);
  std::memcpy(header + 32, &KindId, 4);
  std::memcpy(header + 36, &Version, 4);
  Stream.WriteBuffer(header, sizeof header);
}

std::uint32_t ComputeDataFileCRC(TStream& Stream) {
  constexpr std::int64_t kBlock = 0x100000;
  std::int64_t total = Stream.GetSize() - kDataFileHeaderSize;
  if (total > 0x7FFFFFFF) throw EReadError("Chyba čtení: soubor je pro svůj kontrolní součet příliš velký");
  Stream.SetPosition(kDataFileHeaderSize);
  std::uint32_t crc = 0xFFFFFFFFu;
  if (total > 0) {
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[std::min(total, kBlock)]());
    std::int64_t left = total;
    while (left > 0) {
      std::int64_t n = std::min(left, kBlock);
      Stream.ReadBuffer(buffer.get(), n);
      crc = velt::DataFileCRCUpdate(crc, buffer.get(), static_cast<std::size_t>(n));
      left -= n;
    }
  }
  return ~crc;
}

void PatchDataFileCRC(TStream& Stream) {
  std::int64_t pos = Stream.GetPosition();
  try {
    std::uint32_t crc = ComputeDataFileCRC(Stream);
    std::uint8_t header[kDataFileHeaderSize];
    Stream.SetPosition(0);
    Stream.ReadBuffer(header, sizeof header);
    std::memcpy(header + 40, &crc, 4);
    Stream.SetPosition(0);
    Stream.WriteBuffer(header, sizeof header);
  } catch (...) {
    Stream.SetPosition(pos);
    throw;
  }
  Stream.SetPosition(pos);
}

int CheckDataFileHeader(TStream& Stream, std::int32_t KindId, std::int32_t& Version) {
  std::uint8_t header[kDataFileHeaderSize];
  std::int64_t start = Stream.GetPosition();
  Stream.ReadBuffer(header, sizeof header);
  std::int32_t kind;
  std::uint32_t stored;
  std::memcpy(&kind, header + 32, 4);
  std::memcpy(&Version, header + 36, 4);
  std::memcpy(&stored, header + 40, 4);
  int result = 1;
  if (kind == KindId) {
    try {
      result = ComputeDataFileCRC(Stream) == stored ? 0 : 2;
    } catch (...) {
      Stream.SetPosition(start + kDataFileHeaderSize);
      throw;
    }
  }
  Stream.SetPosition(start + kDataFileHeaderSize);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Open and save

namespace velt {

namespace {

std::string Format1(const std::string& pattern, const std::string& arg) {
  std::string out = pattern;
  auto at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, arg);
  return out;
}

// A name beside the target that no other save of this process or another uses at the moment. It
// starts with the target's name as far as the folder's name limit leaves room for the suffix
// (cut before a UTF-8 sequence, never inside one), so that a target of the longest legal name
// can be saved too.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
  static std::mt19937_64 generator{std::random_device{}()};
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, ".%d-%016llx.tmp", static_cast<int>(::getpid()),
                static_cast<unsigned long long>(generator()));
  std::filesystem::path folder = target.parent_path();
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::size_t name_max = limit > 0 ? static_cast<std::size_t>(limit) : 255;
  std::string stem = target.filename().string();
  const std::size_t room = name_max > std::strlen(suffix) ? name_max - std::strlen(suffix) : 0;
  if (stem.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return folder / (stem + suffix);
}

void SyncFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename is already done, only its durability is at stake
    ::close(fd);
  }
}

}  // namespace

void SaveFileSafely(const std::string& FileName, const std::function<void(TStream&)>& Body) {
  const std::filesystem::path target(FileName);
  const std::filesystem::path temporary = TemporaryNameBeside(target);
  bool created = false;
  try {
    // The file is put together in memory (one write instead of one per value), then written.
    TMemoryStream content;
    Body(content);
    TFileStream stream(temporary, fmCreate);
    created = true;
    content.SaveToStream(stream);
    stream.Flush();
    stream.Close();
    // The new file keeps the access rights the user gave the old one.
    std::error_code no_old_file;
    const std::filesystem::perms rights = std::filesystem::status(target, no_old_file).permissions();
    if (!no_old_file && rights != std::filesystem::perms::unknown)
      std::filesystem::permissions(temporary, rights);
    std::filesystem::rename(temporary, target);
  } catch (...) {
    if (created) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
    }
    throw;
  }
  SyncFolderOf(target);
}

std::string WriteErrorText(const std::string& FileName) {
  return Format1("Chyba při zápisu do souboru %s!", FileName);
}

void SaveDataFile(const std::string& FileName, const TDataFileKind& Kind,
                  const std::function<void(TStream&)>& Body) {
  try {
    SaveFileSafely(FileName, [&](TStream& content) {
      WriteDataFileHeader(content, Kind.KindId, Kind.Version);
      Body(content);
      PatchDataFileCRC(content);
    });
  } catch (...) {
    throw EDataFileError(WriteErrorText(FileName));
  }
}

std::int32_t OpenDataFile(const std::string& FileName, const TDataFileKind& Kind,
                          const std::function<void(TStream&, std::int32_t Version)>& Body) {
  std::int32_t version = 0;
  try {
    // Data files are read whole into memory: the checksum covers every byte anyway, and the
    // reader then takes its many small values without a system call each. The header comes
    // first, so that a file of another kind, or one too large for its checksum, is refused
    // without reading its body.
    TMemoryStream stream;
    {
      TFileStream file(FileName, fmOpenRead);
      const std::int64_t size = file.GetSize();
      // A file shorter than a header is a job cut short only where it starts as every data file
      // does; any other (a text given the program's extension, an empty file) is no job of it.
      if (size < kDataFileHeaderSize) {
        char start[kDataFileHeaderSize] = {};
        file.ReadBuffer(start, size);
        const std::size_t signature = std::strlen(kDataFileSignature);
        if (size == 0 || std::memcmp(start, kDataFileSignature, std::min<std::size_t>(size, signature)) != 0)
          throw EDataFileError(Format1("Tento soubor nebyl vytvořen programem %s!", Kind.ProgramName));
        throw EReadError(kDamagedStreamText);
      }
      stream.SetSize(kDataFileHeaderSize);
      file.ReadBuffer(stream.Memory(), kDataFileHeaderSize);
      std::int32_t kind = 0;
      std::memcpy(&kind, static_cast<const char*>(stream.Memory()) + 32, sizeof kind);
      if (kind != Kind.KindId)
        throw EDataFileError(Format1("Tento soubor nebyl vytvořen programem %s!", Kind.ProgramName));
      if (size > std::int64_t{0x7FFFFFFF} + kDataFileHeaderSize) throw EReadError("Chyba čtení: soubor je větší než 2 GiB.");
      stream.SetSize(size);
      if (size > kDataFileHeaderSize)
        file.ReadBuffer(static_cast<char*>(stream.Memory()) + kDataFileHeaderSize, size - kDataFileHeaderSize);
    }
    switch (CheckDataFileHeader(stream, Kind.KindId, version)) {
      case 1: throw EDataFileError(Format1("Tento soubor nebyl vytvořen programem %s!", Kind.ProgramName));
      case 2: throw EDataFileError("Chybné CRC souboru - soubor je poškozen!");
      default: break;
    }
    if (version > Kind.Version) throw EDataFileError(Format1(Kind.NewerDataText, Kind.ProgramName));
    struct RealsGuard {
      ~RealsGuard() { RealsAreDoubles = true; }
    } guard;
    if (Kind.OldRealsPossible) RealsAreDoubles = version > 0;
    Body(stream, version);
  } catch (const EDataFileError&) {
    throw;
  } catch (const EVeltNovejsiVerzeDat& e) {
    throw EDataFileError(e.what());
  } catch (const std::exception& e) {
    throw EDataFileError(ReadErrorText(e));
  } catch (...) {
    throw EDataFileError(kReadErrorText);
  }
  return version;
}

std::string ReadErrorText(const std::string& Reason) {
  if (Reason.empty() || Reason == kReadErrorText) return kReadErrorText;
  return std::string(kReadErrorText) + "\r" + Reason;
}

std::string ReadErrorText(const std::exception& Error) {
  if (dynamic_cast<const EDataFileError*>(&Error)) return Error.what();
  // Only a reader's refusal says what it refused: a value outside its range, or a reader's own
  // account of what it refused ("Chyba čtení: …"). A file that could not be opened at all, a
  // stream's bare text, or any other failure is told as the read error alone.
  const bool account = dynamic_cast<const EValueOutOfRange*>(&Error) ||
                       (dynamic_cast<const EReadError*>(&Error) && IsReaderAccount(Error.what()));
  if (!account) return kReadErrorText;
  return ReadErrorText(std::string(Error.what()));
}

bool IsReaderAccount(const std::string& Text) { return Text.rfind(kReaderAccountText, 0) == 0; }

bool IsReadErrorText(const std::string& Message) { return Message.rfind(kReadErrorText, 0) == 0; }

}  // namespace velt
