#pragma once
// The reader of converted data of the previous (DOS) generation. An outside converter turns an old
// file into an indexed data file: a 334-byte header, an entry table (slot count, entry offsets and
// 1025 mode bytes) and the entries, each read in its own mode (plain bytes, sized items, chained
// segments). The importers open one numbered entry at a time through TReaderDataFile and read it
// item by item through its TDataStream.
//
// The file comes from outside, so every count, offset, item length and segment link read from it
// is checked against the file before it is followed: a damaged file is a read error (EReadError),
// never a wild read, a huge allocation or an endless walk along a segment chain.
//
// Created, used and freed on the main thread by an import.

#include "RtlStreams.h"

#include <array>
#include <exception>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The entry stream: the file with the mode of the open entry.
class TDataStream {
 public:
  explicit TDataStream(const std::filesystem::path& FileName);

  // Mode bits of an entry.
  static constexpr std::int32_t kSizedItems = 1;
  static constexpr std::int32_t kChainedSegments = 2;

  // Reads one item into Buffer, which is first cleared: with sized items a shorter stored item
  // leaves the rest zero and a longer one is cut, the stream then standing at the next item; in
  // chained segments an item that does not fit before the segment's data end is read from the
  // next segment, and past the chain's last segment the buffer stays zero. Answers Count.
  std::int32_t Read(void* Buffer, std::int32_t Count);
  // Sets the mode and moves to Offset; with chained segments reads the segment header there.
  // Answers Offset > 0.
  bool OpenAt(std::int64_t Offset, std::int32_t Mode);
  void SetMode(std::int32_t Mode);
  // Exactly Count bytes at the position, whatever the mode.
  void ReadRaw(void* Buffer, std::int64_t Count);
  std::int64_t GetPosition() { return File.GetPosition(); }
  std::int64_t GetSize() const { return Size; }

  // Values of the old programs, each one item in the current mode.
  std::int32_t ReadInt32();
  std::int16_t ReadInt16();
  std::uint8_t ReadByte();
  // A 10-byte extended real, rounded to a double.
  double ReadReal();
  // An int32 length, then that many single-byte characters, each read as one item; a length
  // that the file cannot hold is a read error. Bytes as stored (old code page).
  std::string ReadText();
  // An int32 count of records, each of which takes at least RecordBytes of the file: 0 for a
  // count of 0 or less; a count the file cannot hold is a read error, not a long loop.
  std::int32_t ReadCount(std::int32_t RecordBytes);

 private:
  void Seek(std::int64_t Offset);
  void ReadSegmentHeader(std::int64_t Offset);

  TFileStream File;
  std::int64_t Size = 0;
  bool Sized = false;
  bool Chained = false;
  // The header of the current segment: a value not used, the data end and the next header.
  std::int32_t SegmentTag = 0;
  std::int64_t SegmentEnd = 0;
  std::int64_t SegmentNext = 0;
  // Segment headers visited since the chain was entered: a link back is a damaged file.
  std::vector<std::int64_t> Visited;
};

class TReaderDataFile {
 public:
  // Opens FileName and reads its header and entry table. Answers no reader when the stored file
  // identifier is neither 0 nor FileId; Version gets the header's version. An unreadable file
  // raises the file stream's error, a damaged header or entry table EReadError.
  static std::unique_ptr<TReaderDataFile> Open(const std::filesystem::path& FileName, std::int16_t& Version,
                                               std::int32_t FileId);
  // Frees without a check: the destructor also runs while an error unwinds the import.
  ~TReaderDataFile();
  TReaderDataFile(const TReaderDataFile&) = delete;
  TReaderDataFile& operator=(const TReaderDataFile&) = delete;

  // Positions the stream at entry Number in its mode. Answers false, with Stream null and no
  // entry open, when the entry is absent. Another entry still open is internal error 2 of
  // "WDataFil", a number outside 1 .. Count - 1 internal error 3.
  bool OpenEntry(std::int16_t Number, TDataStream*& Stream);
  void CloseEntry();
  // The end of the reader's use, called before it is freed: an entry still open is internal
  // error 1 of "WDataFil" (the destructor cannot raise it, as it also runs while an error unwinds).
  void Close();

  bool EntryOpen() const { return EntryIsOpen; }
  std::int32_t GetFileId() const { return FileId; }
  std::int16_t GetVersion() const { return Version; }
  std::int16_t GetCount() const { return Count; }
  const std::string& GetTitle() const { return Title; }
  const std::string& GetDescription() const { return Description; }

  static constexpr int kModeCount = 1025;

 private:
  explicit TReaderDataFile(const std::filesystem::path& FileName);

  std::unique_ptr<TDataStream> Stream;
  std::int32_t First = 0;
  std::string Title;
  std::int32_t FileId = 0;
  std::int16_t Version = 0;
  std::string Description;
  std::int64_t TableOffset = 0;
  std::int16_t Count = 0;
  std::vector<std::int32_t> Offsets;
  std::array<std::uint8_t, kModeCount> Modes{};
  std::int32_t EntryMode = 0;
  bool EntryIsOpen = false;
};

// The entry whose reading was ended by an error, noted from the time an import starts watching;
// 0 when none was. The innermost entry being read when the error left it is the one noted.
class TFailedEntryWatch {
 public:
  TFailedEntryWatch();
  ~TFailedEntryWatch();
  TFailedEntryWatch(const TFailedEntryWatch&) = delete;
  TFailedEntryWatch& operator=(const TFailedEntryWatch&) = delete;
  std::int16_t Entry() const;
  static void Note(std::int16_t Number);

 private:
  TFailedEntryWatch* Outer = nullptr;
  std::int16_t Failed = 0;
};

// One entry open for the life of the object: closed again however the reading ends. An absent
// entry, or a number the file has no slot for, leaves it closed (false).
class TDataEntry {
 public:
  TDataEntry(TReaderDataFile& File, std::int16_t Number)
      : File(File), Number(Number), Unwinding(std::uncaught_exceptions()) {
    if (Number >= 1 && Number < File.GetCount()) Open = File.OpenEntry(Number, Stream);
  }
  ~TDataEntry() {
    if (std::uncaught_exceptions() > Unwinding) TFailedEntryWatch::Note(Number);
    if (Open) File.CloseEntry();
  }
  TDataEntry(const TDataEntry&) = delete;
  TDataEntry& operator=(const TDataEntry&) = delete;
  explicit operator bool() const { return Open; }
  TDataStream& operator*() const { return *Stream; }

 private:
  TReaderDataFile& File;
  std::int16_t Number = 0;
  int Unwinding = 0;
  TDataStream* Stream = nullptr;
  bool Open = false;
};
