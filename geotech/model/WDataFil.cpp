/*
 * Reads an indexed data file in two layers. TDataStream turns a position and a mode into items,
 * following segment chains and item lengths; TReaderDataFile reads the header and table, then
 * points that one stream at a numbered entry. Since the entries share the stream, an entry must be
 * closed before the next is opened. A separate chain of watches remembers which entry was being
 * read when an error passed through.
 */
#include "WDataFil.h"

#include "FClasses.h"
#include "WRStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kUnit[] = "WDataFil";

[[noreturn]] void Damaged(const char* What) {
  throw EReadError(std::string("Chyba čtení: poškozený zkonvertovaný soubor: ") + What);
}

}  // namespace

// ---- TDataStream ----

TDataStream::TDataStream(const std::filesystem::path& FileName) : File(FileName, fmOpenRead) {
  Size = File.GetSize();
}

void TDataStream::SetMode(std::int32_t Mode) {
  Sized = (Mode & kSizedItems) != 0;
  Chained = (Mode & kChainedSegments) != 0;
}

void TDataStream::Seek(std::int64_t Offset) {
  if (Offset < 0 || Offset > Size) Damaged("pozice mimo soubor");
  File.SetPosition(Offset);
}

void TDataStream::ReadRaw(void* Buffer, std::int64_t Count) { File.ReadBuffer(Buffer, Count); }

void TDataStream::ReadSegmentHeader(std::int64_t Offset) {
  // The header takes 12 bytes: in a file of 1000 bytes it can start at 988 at the latest. Offset 0
  // is refused because a zero link means the end of the chain.
  if (Offset <= 0 || Offset > Size - 12) Damaged("segment mimo soubor");
  // A chain that comes back to a segment it has passed would be walked for ever.
  if (std::find(Visited.begin(), Visited.end(), Offset) != Visited.end()) Damaged("zacyklený řetěz segmentů");
  Visited.push_back(Offset);
  Seek(Offset);
  std::int32_t header[3];
  ReadRaw(header, sizeof header);
  SegmentTag = header[0];
  SegmentEnd = header[1];
  SegmentNext = header[2];
  // The end is a position in the file, not a length, and lies after the header; an end of exactly
  // Offset + 12 is a segment without data.
  if (SegmentEnd < Offset + 12 || SegmentEnd > Size) Damaged("konec segmentu mimo soubor");
  if (SegmentNext < 0 || SegmentNext > Size - 12) Damaged("další segment mimo soubor");
}

bool TDataStream::OpenAt(std::int64_t Offset, std::int32_t Mode) {
  SetMode(Mode);
  // Each opening starts a fresh walk; without this, opening the same entry twice would look like a
  // looped chain.
  Visited.clear();
  if (Chained)
    ReadSegmentHeader(Offset);
  else
    Seek(Offset);
  return Offset > 0;
}

std::int32_t TDataStream::Read(void* Buffer, std::int32_t Count) {
  if (Count < 0) Damaged("záporná délka položky");
  if (Count > 0) std::memset(Buffer, 0, static_cast<std::size_t>(Count));
  if (Chained) {
    // An item is not split between segments: at position 95 with an end of 100, an item of 10
    // bytes is taken from the next segment and the 5 bytes left are skipped. It loops because the
    // next segment may be too short as well.
    while (File.GetPosition() + Count > SegmentEnd) {
      if (SegmentNext == 0) return Count;  // past the chain's end: the item reads as zeros
      ReadSegmentHeader(SegmentNext);
    }
  }
  if (Sized) {
    std::int32_t stored = 0;
    ReadRaw(&stored, 4);
    const std::int64_t pos = File.GetPosition();
    if (stored < 0 || stored > Size - pos) Damaged("položka mimo soubor");
    // With 12 bytes stored and 4 asked for, 4 are copied and the stream moves to pos + 12, the
    // start of the next item.
    if (stored > Count) {
      if (Count > 0) ReadRaw(Buffer, Count);
      Seek(pos + stored);
    } else if (stored > 0) {
      ReadRaw(Buffer, stored);
    }
  } else if (Count > 0) {
    ReadRaw(Buffer, Count);
  }
  return Count;
}

std::int32_t TDataStream::ReadInt32() {
  std::int32_t v = 0;
  Read(&v, 4);
  return v;
}

std::int16_t TDataStream::ReadInt16() {
  std::int16_t v = 0;
  Read(&v, 2);
  return v;
}

std::uint8_t TDataStream::ReadByte() {
  std::uint8_t v = 0;
  Read(&v, 1);
  return v;
}

double TDataStream::ReadReal() {
  std::uint8_t bytes[10];
  Read(bytes, 10);
  return velt::ExtendedToDouble(bytes);
}

std::string TDataStream::ReadText() {
  const std::int32_t length = ReadInt32();
  if (length <= 0) return {};
  // Checked before the reserve, so a damaged length cannot ask for a huge block of memory.
  if (length > Size) Damaged("text delší než soubor");
  std::string text;
  text.reserve(static_cast<std::size_t>(length));
  // Each character is an item of its own, with its own length in sized mode, so the text cannot be
  // read as one block.
  for (std::int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(ReadByte()));
  return text;
}

std::int32_t TDataStream::ReadCount(std::int32_t RecordBytes) {
  const std::int32_t count = ReadInt32();
  if (count <= 0) return 0;
  // Dividing the size avoids the overflow that multiplying the count could bring: 1000 bytes hold
  // at most 20 records of 50. The max keeps a RecordBytes of 0 from dividing by zero.
  if (count > Size / std::max(RecordBytes, 1)) Damaged("počet záznamů");
  return count;
}

// ---- TReaderDataFile ----

TReaderDataFile::TReaderDataFile(const std::filesystem::path& FileName)
    : Stream(std::make_unique<TDataStream>(FileName)) {}

TReaderDataFile::~TReaderDataFile() = default;

std::unique_ptr<TReaderDataFile> TReaderDataFile::Open(const std::filesystem::path& FileName,
                                                       std::int16_t& Version, std::int32_t FileId) {
  std::unique_ptr<TReaderDataFile> r(new TReaderDataFile(FileName));
  TDataStream& s = *r->Stream;
  s.ReadRaw(&r->First, 4);
  s.OpenAt(4, TDataStream::kSizedItems);
  s.SetMode(0);
  std::int32_t reserved = 0;
  s.ReadRaw(&reserved, 4);
  std::uint8_t length = 0;
  s.ReadRaw(&length, 1);
  char title[59];
  s.ReadRaw(title, sizeof title);
  // The text ends at its first zero byte, or fills all 59 bytes; the length byte read before it is
  // not used.
  r->Title.assign(title, strnlen(title, sizeof title));
  s.ReadRaw(&r->FileId, 4);
  s.ReadRaw(&r->Version, 2);
  s.ReadRaw(&length, 1);
  char description[255];
  s.ReadRaw(description, sizeof description);
  r->Description.assign(description, strnlen(description, sizeof description));
  std::int32_t table = 0;
  s.ReadRaw(&table, 4);
  r->TableOffset = table;
  s.SetMode(TDataStream::kSizedItems);
  // Leaves before the table is read and before Version is assigned, so the caller's Version keeps
  // its old value.
  if (r->FileId != 0 && r->FileId != FileId) return nullptr;

  s.OpenAt(r->TableOffset, TDataStream::kSizedItems);
  s.Read(&r->Count, 2);
  // Entries run from 1 to Count - 1 and each has one of the 1025 mode bytes.
  if (r->Count < 0 || r->Count > kModeCount) Damaged("počet položek tabulky");
  // Slot 0 is kept though no entry uses it, so that an entry's number is its index.
  r->Offsets.assign(static_cast<std::size_t>(r->Count), 0);
  s.Read(r->Offsets.data(), 4 * r->Count);
  s.Read(r->Modes.data(), kModeCount);
  s.SetMode(0);
  Version = r->Version;
  return r;
}

bool TReaderDataFile::OpenEntry(std::int16_t Number, TDataStream*& AStream) {
  AStream = nullptr;
  if (EntryIsOpen) RaiseInternalError(kUnit, 2);
  if (Number < 1 || Number > Count - 1) RaiseInternalError(kUnit, 3);
  // Widened before abs, as the lowest 32-bit value has no positive counterpart. The sign is
  // dropped, and 0 marks an absent entry.
  const std::int64_t offset = std::abs(static_cast<std::int64_t>(Offsets[static_cast<std::size_t>(Number)]));
  if (offset == 0) return false;
  EntryMode = Modes[static_cast<std::size_t>(Number)];
  Stream->OpenAt(offset, EntryMode);
  // Set only after OpenAt has succeeded; if that throws, no entry counts as open.
  EntryIsOpen = true;
  AStream = Stream.get();
  return true;
}

void TReaderDataFile::CloseEntry() {
  EntryMode = 0;
  Stream->SetMode(0);
  EntryIsOpen = false;
}

void TReaderDataFile::Close() {
  if (EntryIsOpen) RaiseInternalError(kUnit, 1);
}

namespace {
// Imports run on the main thread, one at a time; a watch started inside another hands its note on.
TFailedEntryWatch* CurrentWatch = nullptr;
}  // namespace

TFailedEntryWatch::TFailedEntryWatch() : Outer(CurrentWatch) { CurrentWatch = this; }

TFailedEntryWatch::~TFailedEntryWatch() {
  // Watches form a stack through Outer, so they must end in the reverse order of their start, as
  // local objects do.
  CurrentWatch = Outer;
  // An outer watch that already has a note keeps it.
  if (Outer && Failed && !Outer->Failed) Outer->Failed = Failed;
}

std::int16_t TFailedEntryWatch::Entry() const { return Failed; }

void TFailedEntryWatch::Note(std::int16_t Number) {
  // The first note stands, and with no watch running the number is dropped.
  if (CurrentWatch && !CurrentWatch->Failed) CurrentWatch->Failed = Number;
}
