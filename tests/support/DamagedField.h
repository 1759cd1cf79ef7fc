#pragma once
// One field of a stored object damaged in its own stream: the object is written by its Store, the
// field's offset found as the first byte at which a second write with the field changed differs,
// and an int32 written over it there. Reading the result back tells whether the reader took it.

#include "FClasses.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace velt::test {

// The object's stream as WriteObject writes it.
inline std::string ObjectBytes(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

// The offset of the int32 Field in Object's stream, found with Other (a valid value other than the
// field's own) written in its place; Field keeps its value.
inline std::size_t FieldOffset(const TVeltObject& Object, std::int32_t& Field, std::int32_t Other) {
  const std::string plain = ObjectBytes(Object);
  const std::int32_t kept = Field;
  Field = Other;
  const std::string changed = ObjectBytes(Object);
  Field = kept;
  std::size_t at = 0;
  while (at < plain.size() && at < changed.size() && plain[at] == changed[at]) ++at;
  return at;
}

// The offset of the 8 bytes of Value in Bytes (a value chosen to occur once), or npos.
inline std::size_t OffsetOfDouble(const std::string& Bytes, double Value) {
  char raw[8];
  std::memcpy(raw, &Value, 8);
  return Bytes.find(std::string(raw, 8));
}

inline std::string WithInt32At(std::string Bytes, std::size_t At, std::int32_t Value) {
  if (At + 4 <= Bytes.size()) std::memcpy(Bytes.data() + At, &Value, 4);
  return Bytes;
}

// Whether What, the text a reader refused a stream with, is a refusal of a damaged file: the read
// error itself, or the reader's Czech account of what it refused ("Chyba čtení: …"), which the file
// side shows on a line of its own under the read error.
inline bool IsReadRefusal(const std::string& What) {
  return What == kReadErrorText || What.rfind("Chyba čtení", 0) == 0;
}

// Whether Message, shown for a file refused on opening, is the read error: "Chyba při čtení
// souboru!", alone or with the reader's account on a line of its own.
inline bool IsReadErrorMessage(const std::string& Message) {
  const std::size_t n = std::strlen(kReadErrorText);
  return IsReadErrorText(Message) && (Message.size() == n || (Message[n] == '\r' && Message.size() > n + 1));
}

// What, with any refusal of a damaged file (IsReadRefusal, IsReadErrorMessage) put as the read
// error alone: for tables of cases that compare a reader's answer with "" or the read error.
inline std::string AsReadError(const std::string& What) {
  return IsReadRefusal(What) || IsReadErrorMessage(What) ? std::string(kReadErrorText) : What;
}

// Whether Bytes read back as an object; false when reading refuses them with the reading error that
// the programs' file side reports as "Chyba při čtení souboru!".
inline bool ReadsBack(const std::string& Bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  stream.SetPosition(0);
  try {
    return ReadObject(stream, 0) != nullptr;
  } catch (const EReadError&) {
    return false;
  }
}

// Whether drawing settings of type TSettings, with Set(settings, Value) applied before they are
// saved, read back into fresh settings; false when reading refuses the job as a whole
// (EDataFileError, which the programs' file side reports as "Chyba při čtení souboru!").
template <class TSettings, class TSet>
bool SettingsReadBack(TSet Set, double Value) {
  TSettings saved;
  Set(saved, Value);
  TMemoryStream stream;
  saved.SaveSettings(stream);
  stream.SetPosition(0);
  TSettings fresh;
  try {
    fresh.LoadSettings(stream);
  } catch (const velt::EDataFileError&) {
    return false;
  }
  return true;
}

// A line width's reader takes what its entry takes (0.1 to 10 mm, shown with one decimal) and
// refuses the rest: not a number, the infinities, 0, a width the entry would show as "0.0" and one
// beyond either bound.
template <class TSettings, class TSet>
void ExpectLineWidthReader(TSet Set) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double v : {0.1, 0.6, 10.0}) EXPECT_TRUE((SettingsReadBack<TSettings>(Set, v))) << "width " << v;
  for (double v : {nan, inf, -inf, 0.0, 0.0078125, 0.09, -0.2, 10.01})
    EXPECT_FALSE((SettingsReadBack<TSettings>(Set, v))) << "width " << v;
}

// One double field of a record with the values its reader must take and those it must refuse.
template <class Record>
struct TFieldValues {
  const char* Name;
  double Record::*Field;
  std::vector<double> Taken, Refused;
};

// A record as its type makes it, with no field set.
template <class Record>
struct TValueInitialised {
  Record operator()() const { return Record(); }
};

// Whether the record's stream reads back as an object.
struct TReadsBackObject {
  bool operator()(const TVeltObject& Record) const { return ReadsBack(ObjectBytes(Record)); }
};

// Whether a fresh record with Field set to Value reads back. MakeRecord either returns the fresh
// record or, for a record that cannot be copied, sets up a value-initialised one it is given.
template <class Record, class Make, class Reads>
bool ReadsWithFieldSet(const Make& MakeRecord, const Reads& ReadsBackFn, double Record::*Field, double Value) {
  if constexpr (std::is_invocable_v<const Make&, Record&>) {
    Record r{};
    MakeRecord(r);
    r.*Field = Value;
    return ReadsBackFn(r);
  } else {
    Record r = MakeRecord();
    r.*Field = Value;
    return ReadsBackFn(r);
  }
}

// For each row, each Taken value set in a fresh record reads back and each Refused value does not;
// a failure names the row and the value.
template <class Record, class Make = TValueInitialised<Record>, class Reads = TReadsBackObject>
void ExpectOnlyTakenValuesRead(const std::vector<TFieldValues<Record>>& Rows, Make MakeRecord = {},
                               Reads ReadsBackFn = {}) {
  for (const auto& row : Rows) {
    for (double v : row.Taken)
      EXPECT_TRUE((ReadsWithFieldSet<Record>(MakeRecord, ReadsBackFn, row.Field, v))) << row.Name << " " << v;
    for (double v : row.Refused)
      EXPECT_FALSE((ReadsWithFieldSet<Record>(MakeRecord, ReadsBackFn, row.Field, v))) << row.Name << " " << v;
  }
}

}  // namespace velt::test
