#pragma once
// The root of every persistent model object, the class registry and the object stream, and the
// data-file header with its checksum.
//
// Stream form of an object: its class name as a string, then for the root and each further class
// level down to the object's own class an int32 version followed by that level's fields. A missing
// object is the string "NIL". Objects are written and read on the main thread only.

#include "Com.h"
#include "RtlStreams.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TVeltObject;

// What the system calls a class reference: the class's stored name, its base class and the
// constructor that reading uses (none for an abstract class that is never stored).
struct TVeltClassInfo {
  const char* Name;
  const TVeltClassInfo* Parent;
  TVeltObject* (*NewInstance)();

  bool InheritsFrom(const TVeltClassInfo* Other) const;
};
using TVeltClass = const TVeltClassInfo*;

// Declares the class reference of a class derived from TVeltObject, inside its body; the body
// continues in public access.
#define VELT_CLASS(Self)                                                      \
 public:                                                                      \
  static TVeltClass StaticClass();                                            \
  TVeltClass ClassType() const override { return Self::StaticClass(); }

// Defines the class reference of a class that can be built by reading (it has a public default
// constructor), or of an abstract one that never stands in a stream by itself.
#define VELT_DEFINE_CLASS(Self, Base)                                                         \
  TVeltClass Self::StaticClass() {                                                            \
    static const TVeltClassInfo info{#Self, Base::StaticClass(),                              \
                                     []() -> TVeltObject* { return new Self(); }};            \
    return &info;                                                                             \
  }
#define VELT_DEFINE_ABSTRACT_CLASS(Self, Base)                                                \
  TVeltClass Self::StaticClass() {                                                            \
    static const TVeltClassInfo info{#Self, Base::StaticClass(), nullptr};                    \
    return &info;                                                                             \
  }

// Internal errors and the root's Error.
class EVeltException : public Exception {
 public:
  using Exception::Exception;
};
// Data written by a newer program version.
class EVeltNovejsiVerzeDat : public Exception {
 public:
  using Exception::Exception;
};

// The root of every model object. Its interface reference counting is inert (AddRef and Release
// answer -1 and never free), so an interface reference never owns the object: whoever created
// or read the object frees it.
//
// What the system does in the virtual Init, a class does in its default constructor: it sets the
// defaults of its own level before anything is read. Reading builds the object with that
// constructor and then calls Load, which reads the levels from the root down.
class TVeltObject : public velt::com::IUnknown {
 public:
  static TVeltClass StaticClass();
  virtual TVeltClass ClassType() const { return StaticClass(); }
  std::string ClassName() const { return ClassType()->Name; }

  TVeltObject() = default;
  virtual ~TVeltObject() = default;
  TVeltObject(const TVeltObject&) = delete;
  TVeltObject& operator=(const TVeltObject&) = delete;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(-1); }
  velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(-1); }

  virtual void Reset() {}
  // Reads this object's levels, the class name having been consumed by the reader. Each class
  // first calls its base's Load, then reads its own version (ReadVersion) and fields.
  virtual void Load(TStream& Stream, std::int32_t Context);
  // Writes the class name and every level; each class first calls its base's Store, then writes
  // its own version and fields.
  virtual void Store(TStream& Stream, std::int32_t Context) const;
  // A new object equal to this one, made by writing and reading back through memory.
  virtual std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const;
  // Copies from Source; answers the bits of what differed before the copy.
  virtual std::uint32_t Assign(const TVeltObject& Source, std::int32_t Mode);
  // Bits of the differences, 0 when equal.
  virtual std::uint32_t Differs(const TVeltObject& Other) const;
  // Raises this class's own exception with "<class name>: <Msg>.".
  [[noreturn]] virtual void Error(const std::string& Msg) const;

 protected:
  // Reads the int32 version of one class level; above MaxVersion raises EVeltNovejsiVerzeDat
  // naming this object's class.
  std::int32_t ReadVersion(TStream& Stream, std::int32_t MaxVersion) const;
};

// A new object of Source's class that equals it: default constructor, then Assign (Source, 0).
std::unique_ptr<TVeltObject> CreateCopy(const TVeltObject& Source);

// Registry of the classes that reading can build, in registration order; the first class of a
// name wins. It holds the framework's own stored classes from its first use.
void RegisterPersistentClass(TVeltClass Class);
void RegisterPersistentClasses(std::initializer_list<TVeltClass> Classes);
const std::vector<TVeltClass>& GetRegisteredClasses();
// Registers Class in the place of a class of the same name registered before it, or appends it.
// A library that truly implements a class uses it, so that a module's stand-in of that name (one
// that only reads the class's data past) never wins, whatever order the modules start in.
void RegisterPersistentClassReplacing(TVeltClass Class);

// Reads one object of any registered class; "NIL" gives nullptr.
std::unique_ptr<TVeltObject> ReadObject(TStream& Stream, std::int32_t Context);
// As ReadObject; when Class is given the object is built as that class whatever name is stored.
std::unique_ptr<TVeltObject> ReadObjectOfClass(TStream& Stream, TVeltClass Class, std::int32_t Context);
// Writes the object, or "NIL" for nullptr.
void WriteObject(TStream& Stream, const TVeltObject* Object, std::int32_t Context);
std::int32_t ReadVersion(TStream& Stream, std::int32_t MaxVersion, std::string_view ClassName);
void WriteVersion(TStream& Stream, std::int32_t Version);

// Raises ExceptionClass with "<name of Class>: <Msg>.".
template <class ExceptionClass>
[[noreturn]] void RaiseClassError(TVeltClass Class, std::string_view Msg) {
  throw ExceptionClass(std::string(Class->Name) + ": " + std::string(Msg) + ".");
}
// Raises EVeltException "Interní chyba: <unit> (<number>): <text>", or without ": <text>" when Text
// is nullptr; the message ends before a NUL character.
[[noreturn]] void RaiseInternalError(std::string_view UnitName, int Number, const char* Text = nullptr);
[[noreturn]] void RaiseInternalError(std::string_view UnitName, int Number, const std::string& Text);

// Data-file header: 44 bytes, the signature text, int32 0, int32 kind id, int32 version and the
// uint32 checksum of everything after the header.
inline constexpr int kDataFileHeaderSize = 44;
inline constexpr char kDataFileSignature[] = "VELT DATA FILE (VELT SYSTEM)";

void WriteDataFileHeader(TStream& Stream, std::int32_t KindId, std::int32_t Version);
std::uint32_t ComputeDataFileCRC(TStream& Stream);
void PatchDataFileCRC(TStream& Stream);
// 0 kind and checksum match, 1 another kind (checksum not computed), 2 checksum differs. Version
// gets the stored version in every case; the stream is left just behind the header.
int CheckDataFileHeader(TStream& Stream, std::int32_t KindId, std::int32_t& Version);

namespace velt {

// Continues the data-file checksum over Size bytes; start with 0xFFFFFFFF and complement the end.
std::uint32_t DataFileCRCUpdate(std::uint32_t Crc, const void* Data, std::size_t Size);

// Reads an object that must be of class Expected or derived from it: a stream that names another
// registered class is refused with EReadError before anything is built. "NIL" gives nullptr.
std::unique_ptr<TVeltObject> ReadObjectExpecting(TStream& Stream, TVeltClass Expected, std::int32_t Context);

template <class T>
std::unique_ptr<T> ReadObjectAs(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVeltObject> object = ReadObjectExpecting(Stream, T::StaticClass(), Context);
  return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// What a program's open and save commands need to know of their file kind.
struct TDataFileKind {
  std::int32_t KindId;
  std::int32_t Version;         // the header version the program writes and the highest it reads
  std::string ProgramName;      // named in "Tento soubor nebyl vytvořen programem %s!"
  bool OldRealsPossible = true; // version 0 files hold extended reals (not for the FE and plate programs)
  std::string NewerDataText = "Data novější verze programu %s!";
};

// A failure of opening or saving a data file; its message is the one the program shows.
class EDataFileError : public Exception {
 public:
  using Exception::Exception;
};

// The message of a file that could not be read: "Chyba při čtení souboru!", and on a line of its
// own after it the reader's account of what it refused (which value, which range) where the reader
// gave one (EValueOutOfRange, or a read error whose text starts "Chyba čtení: ", the stream's own
// for a file that ends early or is damaged among them). Any other failure (a file that cannot be
// opened, an internal error) is the read error alone.
inline constexpr char kReadErrorText[] = "Chyba při čtení souboru!";
// How a reader's account of what it refused begins.
inline constexpr char kReaderAccountText[] = "Chyba čtení: ";
bool IsReaderAccount(const std::string& Text);
// A reader's refusal of a value outside the range its entry takes (RequireInRange): its text is the
// account shown under the read error, as that of any read error a reader words "Chyba čtení: …".
class EValueOutOfRange : public EReadError {
 public:
  using EReadError::EReadError;
};
std::string ReadErrorText(const std::string& Reason);
std::string ReadErrorText(const std::exception& Error);
// Whether Message is one of those: a refusal of a file as damaged.
bool IsReadErrorText(const std::string& Message);

// Writes a file beside the target under a temporary name (Body fills it), flushes and closes it and
// renames it over the target, so the previous file stays as it was until the new one is complete.
// A failure removes the temporary file and raises the error that occurred.
void SaveFileSafely(const std::string& FileName, const std::function<void(TStream&)>& Body);

// The message of a file that could not be written: "Chyba při zápisu do souboru <file>!".
std::string WriteErrorText(const std::string& FileName);

// Saves a data file: header, then Body writes the document and settings, then the checksum. The
// file is written beside the target under a temporary name, flushed, closed and renamed over the
// target, so the previous file stays as it was until the new one is complete. Any failure removes
// the temporary file and raises EDataFileError "Chyba při zápisu do souboru <file>!".
void SaveDataFile(const std::string& FileName, const TDataFileKind& Kind,
                  const std::function<void(TStream&)>& Body);

// Opens a data file: checks the header, sets RealsAreDoubles from its version while Body reads the
// document (and back to true afterwards), and raises EDataFileError with the message to show:
// "Tento soubor nebyl vytvořen programem %s!", "Chybné CRC souboru - soubor je poškozen!",
// the newer-data text, the message of EVeltNovejsiVerzeDat, or the read error (ReadErrorText).
// Answers the header version.
std::int32_t OpenDataFile(const std::string& FileName, const TDataFileKind& Kind,
                          const std::function<void(TStream&, std::int32_t Version)>& Body);

}  // namespace velt
