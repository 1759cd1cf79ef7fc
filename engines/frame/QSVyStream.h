#pragma once
// Stream helpers shared by the result store's classes: sub-blocks of fixed-size result records,
// division-point tables and the checks every count read goes through before anything is sized
// by it.

#include "QSVyBase.h"
#include "WRStream.h"

#include <cstring>
#include <string>
#include <vector>

namespace velt::frame {

// A count read from the stream: refused unless 0 <= Count and Count items of ItemBytes each can
// still be in the stream.
inline std::int32_t ReadCount(TStream& Stream, std::int64_t ItemBytes, const char* What) {
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || (ItemBytes > 0 && std::int64_t{n} * ItemBytes > velt::BytesLeft(Stream)))
    throw EReadError(std::string("Chyba čtení: chybný počet v datech výsledků: ") + What);
  return n;
}

// A count that must equal Expected (or be 0 when Missing is allowed).
inline void CheckCount(std::int32_t Count, std::int32_t Expected, bool ZeroAllowed, const char* What) {
  if (Count != Expected && !(ZeroAllowed && Count == 0))
    throw EReadError(std::string("Chyba čtení: počet neodpovídá topologii: ") + What);
}

// A block version read by hand: newer than Max is the framework's newer-data error.
inline std::int32_t CheckVersion(std::int32_t Version, std::int32_t Max, const char* What) {
  if (Version > Max)
    throw EVeltNovejsiVerzeDat(std::string("Čtená data (") + What +
                               ") byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!");
  if (Version < 0) throw EReadError(std::string("Chyba čtení: chybná verze dat: ") + What);
  return Version;
}

// A numbered item (counting from 1) of a load case's or combination's list; another number is the
// caller's error.
template <class T>
T& ItemAt(std::vector<T>& Items, std::int32_t I, const char* What) {
  if (I < 1 || I > static_cast<std::int32_t>(Items.size()))
    throw EVeltException(std::string("Index mimo rozsah: ") + What + " " + std::to_string(I));
  return Items[static_cast<std::size_t>(I - 1)];
}

inline void ExpectZero(TStream& Stream) {
  if (ReadInteger(Stream) != 0) throw EReadError("Chyba čtení: chybná verze dat výsledků");
}

template <class Rec>
void WriteBlock(TStream& Stream, std::int32_t Version, const std::vector<Rec>& Items) {
  WriteInteger(Stream, Version);
  WriteInteger(Stream, static_cast<std::int32_t>(Items.size()));
  if (!Items.empty()) Stream.WriteBuffer(Items.data(), static_cast<std::int64_t>(Items.size() * sizeof(Rec)));
}

// A sub-block of Rec records; Expected is the count the store's topology gives (a missing array
// is written as count 0). Old is the number of doubles per record of a version-0 block whose
// leading surplus doubles are dropped (0 when version 0 is the raw form).
template <class Rec>
void ReadBlock(TStream& Stream, std::int32_t MaxVersion, std::vector<Rec>& Items, std::int32_t Expected,
               bool Checked, int OldDoubles, const char* What) {
  const std::int32_t version = ReadVersion(Stream, MaxVersion, What);
  if (version < 0) throw EReadError("Chyba čtení: chybná verze dat výsledků");
  const bool old = version == 0 && OldDoubles > 0;
  const std::int64_t recordBytes = old ? std::int64_t{OldDoubles} * 8 : std::int64_t{sizeof(Rec)};
  const std::int32_t n = ReadCount(Stream, recordBytes, What);
  if (Checked) CheckCount(n, Expected, true, What);
  Items.assign(static_cast<std::size_t>(n), Rec{});
  if (n == 0) return;
  if (!old) {
    Stream.ReadBuffer(Items.data(), std::int64_t{n} * std::int64_t{sizeof(Rec)});
    return;
  }
  constexpr int keep = static_cast<int>(sizeof(Rec) / sizeof(double));
  for (auto& item : Items) {
    std::vector<double> values(static_cast<std::size_t>(OldDoubles));
    for (auto& v : values) v = ReadDouble(Stream);
    std::memcpy(item.data(), values.data() + (OldDoubles - keep), sizeof(Rec));
  }
}

void WritePointTables(TStream& Stream, const std::vector<PDelBody>& Tables, bool Made);
void ReadPointTables(TStream& Stream, std::vector<PDelBody>& Tables, bool& Made, std::int32_t Expected,
                     bool Checked);

}  // namespace velt::frame
