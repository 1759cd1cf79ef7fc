#pragma once
// Base procedures of the base library: raw memory helpers, the CRC-32 step, the 128-bit change
// set, range, byte and string helpers, and the one way every base-library unit words a violated
// precondition. Nothing here keeps state; every procedure may be called from any thread.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A set of property numbers 0 to 127: number n lives in word n / 32 at bit n % 32. Base objects
// collect such sets while a change bracket is open; Assign and Differs report them.
struct TBsChangeSet {
  uint32_t Words[4] = {0, 0, 0, 0};

  bool Contains(int number) const { return (Words[number >> 5] >> (number & 31)) & 1u; }
  friend bool operator==(const TBsChangeSet&, const TBsChangeSet&) = default;
};

int32_t BsIfThen(bool flag, int32_t a, int32_t b);
bool BsInRange(int32_t value, int32_t low, int32_t high);

void BsFillMem(void* buffer, int32_t length, uint8_t value);
// Copies as a memory move: overlapping ranges are safe.
void BsMoveMem(const void* source, void* destination, int32_t length);
// Copies byte by byte from the last byte to the first, so a run of items can be shifted towards
// higher addresses inside one block.
void BsMoveMemBackward(const void* source, void* destination, int32_t length);
bool BsSameMem(const void* a, const void* b, int32_t length);

// One pass of the base library's CRC-32 step (see BsCommon.cpp for its table access); no initial
// value and no final complement of its own. A nil pointer or zero length returns crc unchanged.
uint32_t BsCrc32Update(uint32_t crc, const void* data, int32_t length);

void BsSetInclude(TBsChangeSet& set, int number);
bool BsSetNotEmpty(const TBsChangeSet& set);

// True, with the interface, when the object is not nil and offers it; otherwise false and nil.
template <class Interface, class Object>
bool BsSupports(Object* object, Interface*& intf) {
  intf = object ? dynamic_cast<Interface*>(object) : nullptr;
  return intf != nullptr;
}

inline uint16_t BsLoWord(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu); }
inline uint16_t BsHiWord(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16); }
inline uint8_t BsLoByte(uint16_t value) { return static_cast<uint8_t>(value & 0xFFu); }
inline uint8_t BsHiByte(uint16_t value) { return static_cast<uint8_t>(value >> 8); }

// String helpers on 8-bit strings; positions count from 1.
std::string BsStringOfChar(int32_t count, char c);
std::string BsPadRight(const std::string& text, int32_t width, char c);
std::string BsJoinNonEmpty(const std::string& a, const std::string& b, const std::string& separator);
int32_t BsPosOfChar(const std::string& text, char c, int32_t start);
int32_t BsMaxStringLength(const std::vector<std::string>& list);

// "<unit>#<number>:<text>", the message of every base-library precondition failure.
std::string BsErrorText(std::string_view unitName, int number, std::string_view text);

namespace velt {

// A violated precondition of the base library: a programming error of the caller, never bad input
// from a user or a file. Its message is "<BsErrorText> (<file>, line <n>)".
class EAssertionFailed : public std::logic_error {
 public:
  EAssertionFailed(std::string unitName, int number, std::string text, const char* file, int line);

  const std::string& UnitName() const { return unitName_; }
  int Number() const { return number_; }
  // The precondition's own text, without unit, number or location.
  const std::string& Text() const { return text_; }

 private:
  std::string unitName_;
  int number_;
  std::string text_;
};

[[noreturn]] void BsAssertFail(std::string_view unitName, int number, std::string_view text,
                               const char* file, int line);

// printf-style formatting for the precondition texts that name classes or signs.
std::string BsFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace velt

// Checks a precondition of a base-library unit; a failure raises velt::EAssertionFailed.
#define BS_ASSERT(condition, unitName, number, text)                             \
  do {                                                                           \
    if (!(condition)) ::velt::BsAssertFail(unitName, number, text, __FILE__, __LINE__); \
  } while (false)
