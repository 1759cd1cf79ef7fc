/*
 * Imports terrain points from a plain text file with one point per line. ImportASCIIPoints reads
 * the whole file into memory, lets ReadPointLine split each line into three numbers, then orders,
 * scales, rounds and range-checks them before adding a point. The first bad line ends the import
 * with null and a text in Error, so a partly filled document isn't returned.
 */
#include "RiruzZ_ImportASCII.h"

#include "Atlas_Import.h"
#include "Riruz_Base.h"
#include "Riruz_Cisla.h"
#include "RiruzZ_Util.h"
#include "YMParser.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// B is passed even when Text has a single %d; printf functions ignore surplus arguments.
std::string Format(const char* Text, std::int32_t A, std::int32_t B = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text, A, B);
  return buffer;
}

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

// Reads one line into X, Y, Z; an empty error text and false for a blank line.
bool ReadPointLine(const std::string& Line, std::int32_t N, const TImportASCIIOptions& Options, double (&V)[3],
                   std::string& Error) {
  std::size_t p = 0;
  const std::size_t n = Line.size();
  auto skipBlanks = [&] {
    while (p < n && IsBlank(Line[p])) ++p;
  };
  skipBlanks();
  if (p >= n) return false;
  // The label is skipped and not stored. It ends at the first blank, so it can't contain one.
  if (Options.WithLabels) {
    while (p < n && !IsBlank(Line[p])) ++p;
    if (p >= n) {
      Error = Format("Chyba importu - řádek číslo %d: Označení bodu přes celý řádek.", N);
      return false;
    }
    skipBlanks();
    if (p >= n) {
      Error = Format("Chyba importu - řádek číslo %d: Na řádku je pouze označení bodu.", N);
      return false;
    }
  }
  for (std::int32_t k = 1; k <= 3; ++k) {
    const std::size_t start = p;
    while (p < n && !IsBlank(Line[p])) ++p;
    // The count is checked before the number is parsed: "10 abc" is reported as 2 coordinates of
    // three, not as a bad number. The same test after skipBlanks catches a short line with
    // trailing blanks.
    if (p >= n && k < 3) {
      Error = Format("Chyba importu - řádek číslo %d: Počet souřadnic na řádku: %d ze tří.", N, k);
      return false;
    }
    if (!ParseRealNumber(Line.substr(start, p - start), V[k - 1])) {
      Error = Format("Chyba importu - řádek číslo %d: souřadnice číslo %d: Špatný formát čísla.", N, k);
      return false;
    }
    skipBlanks();
    if (p >= n && k < 3) {
      Error = Format("Chyba importu - řádek číslo %d: Počet souřadnic na řádku: %d ze tří.", N, k);
      return false;
    }
  }
  if (p < n) {
    Error = Format("Chyba importu - řádek číslo %d: Počet souřadnic je větší než 3.", N);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<TTRData> ImportASCIIPoints(const std::string& FileName, const TImportASCIIOptions& Options,
                                           std::string& Error) {
  Error.clear();
  std::unique_ptr<TCharBuffer> buffer;
  {
    // The inner block closes the file before parsing starts.
    TFileStream file(FileName, fmOpenRead);  // EFOpenError passes to the caller
    try {
      // TCharBuffer is given a 32-bit size, so a larger file is refused before the cast could
      // change the value.
      const std::int64_t size = file.GetSize();
      if (size < 0 || size > std::numeric_limits<std::int32_t>::max()) throw EReadError(kDamagedStreamText);
      buffer = std::make_unique<TCharBuffer>(static_cast<std::int32_t>(size));
      if (size > 0 && file.Read(buffer->Data(), size) != size) throw EReadError(kDamagedStreamText);
    } catch (const std::exception&) {
      Error = "Chyba při čtení souboru.";
      return nullptr;
    }
  }

  auto data = std::make_unique<TTRData>();
  std::int32_t n = 0;
  std::string line;
  while (!buffer->Eof()) {
    buffer->ReadLine(line);
    // The line count is bounded by the bytes of the file, below 2 GiB.
    ++n;
    double v[3] = {0, 0, 0};
    if (!ReadPointLine(line, n, Options, v, Error)) {
      // An empty Error marks a blank line, which is skipped. This relies on Error being cleared at
      // the start and set only on failure.
      if (!Error.empty()) return nullptr;
      continue;
    }
    double x = 0, y = 0, z = 0;
    // Order says which column holds which axis. For a line "1 2 3", order 1 gives x = 2, y = 1, z
    // = 3, order 2 gives x = 2, y = 3, z = 1, and order 3 gives x = 3, y = 2, z = 1.
    switch (Options.Order) {
      case 1: y = v[0], x = v[1], z = v[2]; break;
      case 2: z = v[0], x = v[1], y = v[2]; break;
      case 3: z = v[0], y = v[1], x = v[2]; break;
      default: x = v[0], y = v[1], z = v[2]; break;
    }
    const double coordinates[3] = {RoundFrac(2, x * Options.ScaleX), RoundFrac(2, y * Options.ScaleY),
                                   RoundFrac(2, z * Options.ScaleZ)};
    // The limit applies to the scaled and rounded values. The negated comparison also rejects NaN,
    // for which a plain "greater than" test would be false.
    for (std::int32_t k = 0; k < 3; ++k)
      if (!(std::fabs(coordinates[k]) <= kMezSouradnic)) {
        Error = Format("Chyba importu - řádek číslo %d: souřadnice %c leží mimo rozsah ±10 000 000 m.", n, "XYZ"[k]);
        return nullptr;
      }
    auto point = std::make_unique<TTRBodTerenu>(data.get());
    // The point takes its line number, blank lines included, so numbers can have gaps.
    point->Cislo = n;
    point->Bod = {coordinates[0], coordinates[1], coordinates[2]};
    data->Body->Add(std::move(point));
    // Tested after adding, so the limit itself is allowed and one point more fails the whole
    // import.
    if (data->Body->GetCount() > kMaxImportPoints) {
      Error = Format("V importovaném souboru je více než povolených %d bodů.", kMaxImportPoints);
      return nullptr;
    }
  }
  data->PracovniOknoKolemBodu();
  data->ModelVygenerovan = false;
  return data;
}
