/*
 * Formats numbers and texts for the solver's input and writes them to a file through a buffer.
 * Line collects text, Flush hands it to the system, and Close makes the file final; Open has to
 * come first. Until Close has given up the descriptor the file counts as unfinished, and the
 * destructor removes it, also when an exception unwinds the writer.
 */
#include "Brenzo_SolverInput.h"

#include "Brenzo_Base.h"
#include "Brenzo_SolverInputParts.h"
#include "KVSysUtils.h"
#include "QL_Zeminy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

namespace velt::fem {

// ---- Numbers -------------------------------------------------------------------------------------

namespace {

std::string ToChars(double Value, std::chars_format Format, std::int32_t Decimals) {
  // The largest double has 309 digits before the point, so with sign and point there is still room
  // for 89 decimals. to_chars ignores the locale.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, Format, Decimals);
  return std::string(buffer, result.ptr);
}

// "-0.00" and the like carry no sign.
void DropNegativeZero(std::string& Text) {
  if (Text.empty() || Text[0] != '-') return;
  // Any nonzero digit keeps the sign: "-0.01" stays, while "-0.00" becomes "0.00" and "-0.00E+00"
  // becomes "0.00E+00".
  for (char c : Text)
    if (c >= '1' && c <= '9') return;
  Text.erase(0, 1);
}

// A solver input file that cannot be made or written, told in the user's words; callers keep the
// system's code.
class TSolverFileError : public std::system_error {
 public:
  TSolverFileError(int Error, const std::string& Text, const std::string& Name)
      : std::system_error(Error, std::generic_category()), FText(Text + "\r" + Name + ": " + SystemErrorText(Error)) {}
  const char* what() const noexcept override { return FText.c_str(); }

 private:
  std::string FText;
};

}  // namespace

std::string SolverFixed(double Value, std::int32_t Decimals) {
  // Infinity and NaN are written as 0, since to_chars would print them as words.
  if (!std::isfinite(Value)) Value = 0;
  std::string text = ToChars(Value, std::chars_format::fixed, Decimals);
  DropNegativeZero(text);
  return text;
}

std::string SolverFixedW(double Value, std::int32_t Decimals, std::int32_t Width) {
  std::string text = SolverFixed(Value, Decimals);
  if (static_cast<std::int32_t>(text.size()) < Width) text.insert(0, static_cast<std::size_t>(Width) - text.size(), ' ');
  return text;
}

std::string SolverCoordinate(double Value) {
  if (!std::isfinite(Value)) Value = 0;
  std::string text = SolverFixed(Value, 4);
  double back = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
  // 1.25 passes as "1.2500". One third fails as "0.3333" and is written with all the digits it
  // needs. The shortest form may have an exponent: 0.00001 becomes "1e-05".
  if (read.ec == std::errc() && back == Value) return text;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
  return std::string(buffer, result.ptr);
}

std::string SolverExp(double Value, std::int32_t Decimals, double ZeroBelow) {
  if (!std::isfinite(Value) || std::fabs(Value) < ZeroBelow) Value = 0;
  std::string text = ToChars(Value, std::chars_format::scientific, Decimals);
  for (char& c : text)
    if (c == 'e') c = 'E';
  DropNegativeZero(text);
  return text;
}

std::string SolverTitle(const std::string& Title) {
  std::string text = Title;
  for (char& c : text) {
    // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative, pass the test for
    // control characters and be blanked.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || u < 0x20 || u == 0x7f) c = ' ';
  }
  return text;
}

// ---- The file ------------------------------------------------------------------------------------

std::u16string SolverUtf16(const std::string& S) {
  std::u16string out;
  for (std::size_t i = 0; i < S.size();) {
    const auto c = static_cast<unsigned char>(S[i]);
    char32_t cp = c;
    std::size_t n = 1;
    // The lead byte sets the length, and the bounds tests keep the reads inside the string. The
    // bytes C5 99 give (5 << 6) | 0x19 = 0x159.
    if (c >= 0xF0 && i + 3 < S.size() + 0) {
      cp = ((c & 0x07u) << 18) | ((S[i + 1] & 0x3Fu) << 12) | ((S[i + 2] & 0x3Fu) << 6) | (S[i + 3] & 0x3Fu);
      n = 4;
    } else if (c >= 0xE0 && i + 2 < S.size()) {
      cp = ((c & 0x0Fu) << 12) | ((S[i + 1] & 0x3Fu) << 6) | (S[i + 2] & 0x3Fu);
      n = 3;
    } else if (c >= 0xC0 && i + 1 < S.size()) {
      cp = ((c & 0x1Fu) << 6) | (S[i + 1] & 0x3Fu);
      n = 2;
    }
    if (cp >= 0x10000) {
      // Code points beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which splits
      // into D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return out;
}

TSolverInputFile::~TSolverInputFile() {
  if (FFd >= 0) {
    ::close(FFd);
    ::unlink(FName.c_str());
  }
}

void TSolverInputFile::Open(const std::string& Name) {
  FName = Name;
  // O_NOFOLLOW: a link planted under the name is never written through.
  FFd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  // FFd is negative here, so the destructor does not touch whatever stands under this name.
  if (FFd < 0) throw TSolverFileError(errno, "Nelze vytvořit soubor", Name);
}

void TSolverInputFile::Line(const std::string& Text) {
  FBuffer += Text;
  FBuffer += "\r\n";
  if (FBuffer.size() >= 1 << 16) Flush();
}

void TSolverInputFile::Flush() {
  std::size_t done = 0;
  while (done < FBuffer.size()) {
    const ssize_t n = ::write(FFd, FBuffer.data() + done, FBuffer.size() - done);
    // write may take only part of the data or be interrupted by a signal; the loop carries on from
    // what was taken.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A result of 0 sets no errno, so EIO stands in for it.
      const int error = n < 0 ? errno : EIO;
      FBuffer.clear();
      throw TSolverFileError(error, "Nelze zapsat soubor", FName);
    }
    done += static_cast<std::size_t>(n);
  }
  FBuffer.clear();
}

void TSolverInputFile::Close() {
  Flush();
  const int fd = FFd;
  // EINVAL and EROFS mean that the target does not support syncing, not that data was lost. On
  // other errors FFd is still set, so the destructor closes and removes the file.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    throw TSolverFileError(error, "Nelze zapsat soubor", FName);
  }
  // Given up before close, because a descriptor must not be closed twice even when close fails.
  // The destructor then does nothing, so the failure branch removes the file itself.
  FFd = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(FName.c_str());
    throw TSolverFileError(error, "Nelze zapsat soubor", FName);
  }
}

// ---- Joining numbers -----------------------------------------------------------------------------

std::string JoinNumbers(const std::vector<std::int32_t>& Numbers) {
  std::string text;
  for (std::size_t i = 0; i < Numbers.size(); ++i) {
    if (i) text += ',';
    text += std::to_string(Numbers[i]);
  }
  return text;
}

std::string JoinIndexes(const std::vector<std::int32_t>& Indexes) {
  std::string text;
  for (std::size_t i = 0; i < Indexes.size(); ++i) {
    if (i) text += ',';
    // Indexes count from 0 and the written numbers from 1: 0 and 4 give "1,5". An empty list gives
    // an empty text.
    text += std::to_string(Indexes[i] + 1);
  }
  return text;
}

}  // namespace velt::fem
