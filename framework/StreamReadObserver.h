#pragma once
// What the readers take from a stream, and where: a seam for tests that must know where the stored
// numbers of a file lie. The programs set no observer.

#include "RtlStreams.h"

#include <cstdint>
#include <functional>

class TCustomDataVector;

namespace velt {

// One value or block a reader took: Width bytes from Position of the stream.
struct TStreamRead {
  enum TKind {
    Real,   // an 8-byte real of the current generation; Value holds it
    Whole,  // 32-bit whole numbers, Width / 4 of them: a count, an index, a length before a string
    Other,  // any other value of the readers of WRStream.h: a flag, a byte, a string's text, a set
    Items,  // the items of a data vector (Vector), each Vector->GetSizeItem() bytes, as they lie
  };
  TKind Kind;
  std::int64_t Position;
  std::int64_t Width;
  double Value = 0;
  const TCustomDataVector* Vector = nullptr;
};

// Told of each value the readers of WRStream.h take (each coordinate of a point, rectangle or box
// a real of its own) and of each data vector's items, as each is read. Set for the span of one
// reading; Tell is how a reader outside WRStream.h tells it.
using TStreamReadObserver = std::function<void(TStream& Stream, const TStreamRead& Read)>;
void SetStreamReadObserver(TStreamReadObserver Observer);
void TellStreamRead(TStream& Stream, const TStreamRead& Read);
bool StreamReadObserved();

}  // namespace velt
