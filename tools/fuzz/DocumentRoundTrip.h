#pragma once
// What every program-document fuzzer does with its bytes: read them as the task stream a calling
// program hands over and as a data file of the program, in both file generations, and check that
// a document that opened saves into a stream that opens again to its last byte and saves again.
// (Its bytes may differ from the first save: rows read out of order are sorted on reading, and
// points that compare equal may change places.)

#include "FClasses.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz {

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

// Aborts when the document does not save into a stream that opens again to its last byte, resolves
// and saves again; Which says which document ("that opened") in the message.
template <class Document>
void SavesAndOpensAgain(const Document& D, const char* Which) {
  try {
    const std::vector<std::uint8_t> first = Written(D);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<Document> reread = velt::ReadObjectAs<Document>(again, 0);
    if (!reread || again.GetPosition() != again.GetSize()) std::abort();
    reread->Loaded();
    Written(*reread);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document %s: %s\n", Which, e.what());
    std::abort();
  }
}

// The document as read, resolved (`Loaded`); false when it is none of Document's class or refuses
// to resolve. Aborts when a document that opened does not save and open again.
template <class Document>
Document* OpenedAndSavedAgain(const std::unique_ptr<TVeltObject>& Read) {
  auto* document = dynamic_cast<Document*>(Read.get());
  if (!document) return nullptr;
  try {
    document->Loaded();
  } catch (const std::exception&) {
    return nullptr;
  }
  SavesAndOpensAgain(*document, "that opened");
  return document;
}

// Reads the bytes as Document's task stream and as its data file of FileKind, in both file
// generations, and hands every document that opened to Use.
template <class Document, class UseDocument>
void ReadAsTaskAndDataFile(const std::uint8_t* Data, std::size_t Size, std::int32_t FileKind, UseDocument Use) {
  // A report language, as a running program has one.
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    try {
      stream.SetPosition(0);
      Use(ReadObjectExpecting(stream, Document::StaticClass(), 0));
    } catch (const std::exception&) {
    }
    // A data file: its header names the program's kind (its checksum is not what is tried here).
    try {
      stream.SetPosition(0);
      std::int32_t version = 0;
      if (CheckDataFileHeader(stream, FileKind, version) != 1) {
        RealsAreDoubles = doubles && version > 0;
        Use(ReadObjectExpecting(stream, Document::StaticClass(), 0));
      }
    } catch (const std::exception&) {
    }
  }
  RealsAreDoubles = true;
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz
