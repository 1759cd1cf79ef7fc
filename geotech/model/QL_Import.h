#pragma once
// The import of soils and ground profiles from converted older (DOS) data: the soils of entry 3,
// the cross-section interfaces of a program's interface entry with their soils from entry 4, or
// the vertical profile of entry 4 in the one-dimensional programs. Each routine opens its entries,
// reads them whole and closes them; an absent entry makes it do nothing.
//
// Used on the main thread by the programs' import commands, which check the file first
// (CheckConvertedFile) and free the reader after the import.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class TReaderDataFile;
class TQLBase;
class TQLBase1D;
class TQLBase2D;

// Where each soil record of entry 3 went: table entry a (from 1) names the soil list (soils or
// rigid bodies) and the position of the record's soil in it. ReadSoils fills it for the
// cross-section reader.
struct TSoilImportTable {
  static constexpr std::int32_t kMaxSoils = 50;
  struct TEntry {
    bool TuheTeleso = false;
    std::int32_t Index = -1;
  };
  std::array<TEntry, kMaxSoils + 1> Entries{};
};

// Appends the soils of entry 3 to the document's soils or rigid bodies. More than 50 records, or a
// soil whose parameter lies outside the range its entry in this job would allow, are refused with
// a message naming it before any soil is taken (answers false); a damaged entry raises EReadError
// and an unknown pattern or colour code EDataFileError, also before any soil is taken.
bool ReadSoils(TReaderDataFile& File, TQLBase& Document, TSoilImportTable& Table);
// Takes the world range and the interfaces of the given entry into the document's base profile.
void ReadInterfaces2D(TReaderDataFile& File, std::int16_t Entry, TQLBase2D& Document);
// Gives each base interface the soil that entry 4 names through the import table; a soil number
// outside the soils of entry 3 leaves the interface without a soil.
void AssignInterfaceSoils2D(TReaderDataFile& File, TQLBase2D& Document, const TSoilImportTable& Table);
// The vertical profile of entry 4 into the active stage's interfaces, and the terrain elevation.
void ReadProfile1D(TReaderDataFile& File, TQLBase1D& Document);

// A converted file opened for reading; nullptr when it cannot be opened or is no converted file.
std::unique_ptr<TReaderDataFile> OpenConvertedFile(const std::string& Name);
// Entry 2 of a converted file: which blocks follow (each -1 when the entry is absent).
struct TConvertedHeader {
  std::int32_t Soils = -1;       // 1: soils (entry 3) and the profile (entry 4)
  std::int32_t Surcharges = -1;  // 1: surcharges (entry 5)
  std::int32_t Structure = -1;   // the program's structure block(s)
};
TConvertedHeader ReadConvertedHeader(TReaderDataFile& File);
// Refuses (EDataFileError, the import's own words) a converted file from which the import would
// read nothing: no soils, no surcharges of the kind the program reads (0: it reads none) and no
// structure block of the program's kinds. A job built from it would be a default one taken in
// place of the user's without a word.
void RequireConvertedData(const TConvertedHeader& Header, std::initializer_list<std::int32_t> Structures,
                          std::int32_t Surcharges = 1);
// The soils and the one-dimensional profile; false when the soils are refused.
bool ReadSoilsAndProfile1D(TReaderDataFile& File, TQLBase1D& Document);
// The job an import built as the program opens it: written into memory and read back and resolved
// by the job's own reader, its modified mark kept. An old file the import turned into a job the
// program would not open again is refused (EDataFileError, the import's words and the reader's
// reason) before a save could write it.
void RequireImportedJobReopens(TQLBase& Document);
