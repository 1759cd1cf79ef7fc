/*
 * Stores the depth layers of a one-dimensional profile, finds the layer at a depth and cuts a
 * layer in two. A layer answers its forty numbers through Value, so reading, storing and the
 * interpolation in SplitAt go by number and not by field name. IndexAtDepth relies on the layers
 * lying in depth order; SplitAt puts the upper part in front of the lower one and so keeps that
 * order. Layer indexes count from the collection's base index, which the constructor sets to 1.
 */
#include "QL_Vrstva_1D.h"

#include "WRStream.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

const bool g_registered = [] {
  RegisterPersistentClasses({TQLVrstva1D::StaticClass(), TQLVrstva1DList::StaticClass()});
  return true;
}();

// A depth this close to a layer's top or bottom counts as the boundary itself, so a split leaves
// no sliver. It also means that SplitAt never divides by a zero thickness.
constexpr double kSplitTolerance = 1e-6;

// The value pairs that hold a value at the layer's top and at its bottom (numbers of Value).
constexpr int kPairs[6][2] = {{20, 21}, {22, 23}, {24, 25}, {26, 27}, {29, 30}, {35, 39}};

void SetBit(std::uint8_t& Flags, int Bit, bool On) {
  if (On)
    Flags = static_cast<std::uint8_t>(Flags | (1u << Bit));
  else
    Flags = static_cast<std::uint8_t>(Flags & ~(1u << Bit));
}

}  // namespace

VELT_DEFINE_CLASS(TQLVrstva1D, TVeltObject)

void TQLVrstva1D::SetDefaults() {
  Flags = 0;
  Zemina = nullptr;
  for (int n = 1; n <= kValueCount; ++n) Value(n) = 0;
}

void TQLVrstva1D::BadValueNumber() { ::RaiseInternalError("QL_Vrstva_1D", 1); }

// The soil is not in the stream: Zemina stays as it was and has to be set after reading. The
// numbers 1 to 40 are also the stream order, the same as in Store.
void TQLVrstva1D::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  for (int n = 1; n <= kValueCount; ++n) Value(n) = ReadReal(Stream);
}

void TQLVrstva1D::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  for (int n = 1; n <= kValueCount; ++n) WriteReal(Stream, Value(n));
}

std::unique_ptr<TVeltObject> TQLVrstva1D::Clone(std::int32_t) const {
  // Every field is plain data and the stream form holds all of them but the soil, so a field
  // copy is the stream copy without the stream; profiles split layers often.
  auto copy = std::make_unique<TQLVrstva1D>();
  copy->Flags = Flags;
  // Both layers refer to the same soil. A field added to the class must be copied here too, or the
  // upper part of a split would lose it.
  copy->Zemina = Zemina;
  copy->Horni = Horni;
  copy->Dolni = Dolni;
  copy->Stred = Stred;
  copy->Mocnost = Mocnost;
  copy->Fi = Fi;
  copy->C = C;
  copy->Gama = Gama;
  copy->GamaSu = GamaSu;
  std::copy(std::begin(Hodnoty), std::end(Hodnoty), std::begin(copy->Hodnoty));
  return copy;
}

bool GetNesoudrzna(const TQLVrstva1D& Layer) { return Layer.Flags & 0x01; }
void SetNesoudrzna(TQLVrstva1D& Layer, bool Flag) { SetBit(Layer.Flags, 0, Flag); }
bool GetZnacka6(const TQLVrstva1D& Layer) { return Layer.Flags & 0x40; }
void SetZnacka6(TQLVrstva1D& Layer, bool Flag) { SetBit(Layer.Flags, 6, Flag); }
bool GetZadavatEoed(const TQLVrstva1D& Layer) { return Layer.Flags & 0x02; }
bool GetHornina(const TQLVrstva1D& Layer) { return Layer.Flags & 0x08; }
void SetHornina(TQLVrstva1D& Layer, bool Flag) { SetBit(Layer.Flags, 3, Flag); }

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQLVrstva1DList, TWRCollection)

TQLVrstva1DList::TQLVrstva1DList() {
  (void)g_registered;
  SetBaseIndex(1);
  Clear();
}

void TQLVrstva1DList::Clear() {
  TWRCollection::Clear();
  std::memset(Extra, 0, sizeof Extra);
}

TVeltObject* TQLVrstva1DList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLVrstva1D> item = velt::ReadObjectAs<TQLVrstva1D>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam vrstev neobsahuje žádnou vrstvu");
  return item.release();
}

void TQLVrstva1DList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::memset(Extra, 0, sizeof Extra);
  ReadSet(Stream, Extra, 4);
}

void TQLVrstva1DList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, Extra, 4);
}

// The deeper limit comes first in the parameters. A middle depth equal to either limit is outside.
bool TQLVrstva1DList::MidInRange(std::int32_t Index, double zBelow, double zAbove) const {
  const double mid = GetVrstva(Index)->Stred;
  return zAbove < mid && mid < zBelow;
}

// A depth equal to a bottom belongs to the next layer. With bottoms 2, 5 and 9 and base index 1, z
// = 5 gives layer 3; z = 20 also gives 3, the layer count.
std::int32_t TQLVrstva1DList::IndexAtDepth(double z) const {
  // The layers lie in depth order, their bottoms never decreasing: the first bottom deeper than z
  // is found by halving.
  std::int32_t lo = 0, hi = FCount;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    if (z < static_cast<const TQLVrstva1D*>(FItems[static_cast<std::size_t>(mid)])->Dolni)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo == FCount ? FCount : FBaseIndex + lo;
}

bool TQLVrstva1DList::SplitAt(double z) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TQLVrstva1D* lower = GetVrstva(i);
    const double top = lower->Horni, bottom = lower->Dolni;
    if (!(top + kSplitTolerance < z && z < bottom - kSplitTolerance)) continue;
    std::unique_ptr<TVeltObject> copy = lower->Clone(0);
    auto* upper = static_cast<TQLVrstva1D*>(copy.get());
    // The copy takes index i and the original moves to i + 1; the pointer lower still refers to
    // the original.
    AtInsert(i, copy.release());
    upper->Dolni = z;
    upper->Mocnost = z - top;
    upper->Stred = (top + z) / 2;
    lower->Horni = z;
    lower->Mocnost = bottom - z;
    lower->Stred = (z + bottom) / 2;
    // The upper part keeps the old top value and the lower part the old bottom value; both get the
    // interpolated one at z. For a layer from 2 to 6 with values 10 and 30, z = 3 gives 10 + 1/4 *
    // 20 = 15. Values outside the pairs stay equal in both parts.
    for (const auto& pair : kPairs) {
      const double vtop = lower->Value(pair[0]), vbottom = lower->Value(pair[1]);
      const double vz = vtop + (z - top) / (bottom - top) * (vbottom - vtop);
      upper->Value(pair[1]) = vz;
      lower->Value(pair[0]) = vz;
    }
    return true;
  }
  return false;
}
