#pragma once
// One input of the finite-element document fuzzer: arbitrary bytes read as the finite-element
// document, once as an object stream, once as a data file of the finite-element program, and once
// the way the program opens its data file: the header, the document, the desktop block and the
// packed working folder, unpacked into the document's own private folder (which goes with it).
// Whatever the bytes, reading either raises the system's exceptions or gives a document that
// resolves its references, saves, and whose saved form opens again to the end of its bytes,
// without touching memory it does not own.
//
// The document's mesh has its generator created by class id: the caller registers it (the fuzzer
// compiles the generator in, the tests register the built module).

#include "Brenzo_Base.h"
#include "Brenzo_DataFile.h"
#include "FClasses.h"
#include "QLZ_NastaveniKresby.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velt::fuzz::brenzo {

inline constexpr std::int32_t kFileKind = 0x10000010;

inline std::vector<std::uint8_t> Written(const TVeltObject& Object, std::int32_t Context = 0) {
  TMemoryStream stream;
  WriteObject(stream, &Object, Context);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

// What the program does with a document it has read: resolve it (a failure there is the open's
// read error), then save it; what it saved must open again, to its last byte, and save again.
// Document is the class the program reads, Context the file type it reads with.
template <class Document = TBrenzoBase>
inline void UseDocument(std::unique_ptr<TVeltObject> Read, std::int32_t Context = 0) {
  auto* document = dynamic_cast<Document*>(Read.get());
  if (!document) return;
  try {
    document->Loaded();
  } catch (const std::exception&) {
    return;
  }
  try {
    const std::vector<std::uint8_t> first = Written(*document, Context);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<Document> reread = velt::ReadObjectAs<Document>(again, Context);
    if (!reread || again.GetPosition() != again.GetSize()) std::abort();
    reread->Loaded();
    Written(*reread, Context);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document that opened: %s\n", e.what());
    std::abort();
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ProgramVariant = 1;
  velt::fem::SetBrenzoQuestionHandler([](const std::string&) { return true; });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  // The object stream, as the document travels inside the program.
  try {
    stream.SetPosition(0);
    UseDocument(ReadObjectExpecting(stream, TBrenzoBase::StaticClass(), 0));
  } catch (const std::exception&) {
  }
  // A data file: its header names the program's kind (its checksum is not what is tried here).
  try {
    stream.SetPosition(0);
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kFileKind, version) != 1) {
      RealsAreDoubles = version > 0;
      UseDocument(ReadObjectExpecting(stream, TBrenzoBase::StaticClass(), 0));
    }
  } catch (const std::exception&) {
  }
  RealsAreDoubles = true;
  // The whole open of a data file (its checksum is not what is tried here either): any version
  // the program reads, the document of the finite-element file type, a desktop of two settings
  // objects and the packed folder.
  try {
    stream.SetPosition(0);
    std::int32_t version = 0;
    if (CheckDataFileHeader(stream, kFileKind, version) != 1 && version >= 0 && version <= 2) {
      RealsAreDoubles = version > 0;
      std::unique_ptr<TVeltObject> read = ReadObjectExpecting(stream, TBrenzoBase::StaticClass(), kBrenzoFileTypeFE);
      TNastaveniCommon common, other;
      TNastaveniDesktop desktop;
      desktop.Add(&common);
      desktop.Add(&other);
      desktop.LoadFromStream(stream);
      if (auto* document = dynamic_cast<TBrenzoBase*>(read.get())) {
        ReadBrenzoWorkFolder(stream, *document, version, nullptr);
        UseDocument(std::move(read), kBrenzoFileTypeFE);
      }
    }
  } catch (const std::exception&) {
  }
  RealsAreDoubles = true;
  velt::fem::SetBrenzoQuestionHandler(nullptr);
}

}  // namespace velt::fuzz::brenzo
