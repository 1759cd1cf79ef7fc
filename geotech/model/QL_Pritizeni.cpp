#include "QL_Pritizeni.h"

#include "WRStream.h"

#include <algorithm>

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TQLPritizeni::StaticClass(), TQLPritizeniList::StaticClass()});
  return true;
}();

// Below this a remaining length or a start at the origin counts as nothing.
constexpr double kLengthTolerance = 1e-6;
// Where a surcharge cut at the origin starts: just right of it.
constexpr double kStartRightOfOrigin = 0.01;

}  // namespace

VELT_DEFINE_CLASS(TQLPritizeni, TVeltObject)
VELT_DEFINE_CLASS(TQLPritizeniList, TWRCollection)

void TQLPritizeni::SetDefaults() {
  Flags = kZS2 | kZS3;
  Next = Prev = nullptr;
  Nazev.clear();
  Typ = kCeloplosne;
  Velikost = VelikostVpravo = PoradniceX = Delka = Sirka = Sklon = Hloubka = 0;
  ZmenaPritizeni = false;
}

void TQLPritizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Nazev = ReadString(Stream);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Typ = ReadInteger(Stream);
  for (double* f : {&Velikost, &VelikostVpravo, &PoradniceX, &Delka, &Sirka, &Sklon, &Hloubka}) *f = ReadReal(Stream);
  ZmenaPritizeni = version >= 1 ? ReadBoolean(Stream) : false;
}

void TQLPritizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteString(Stream, Nazev);
  WriteSet(Stream, &Flags, 1);
  WriteInteger(Stream, Typ);
  for (double f : {Velikost, VelikostVpravo, PoradniceX, Delka, Sirka, Sklon, Hloubka}) WriteReal(Stream, f);
  WriteBoolean(Stream, ZmenaPritizeni);
}

double TQLPritizeni::MagnitudeAt(double X) const {
  return Velikost + (X - PoradniceX) / Delka * (VelikostVpravo - Velikost);
}

TQLPritizeniList::TQLPritizeniList() {
  SetBaseIndex(1);
  Clear();
}

void TQLPritizeniList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
  Tisknout = true;
}

TVeltObject* TQLPritizeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLPritizeni> item = velt::ReadObjectAs<TQLPritizeni>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a surcharge list holds no surcharge");
  return item.release();
}

void TQLPritizeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  std::uint8_t druhy[2] = {0, 0};
  ReadSet(Stream, druhy, 2);
  Druhy = static_cast<std::uint16_t>(druhy[0] | druhy[1] << 8);
  Tisknout = ReadBoolean(Stream);
}

void TQLPritizeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  const std::uint8_t druhy[2] = {static_cast<std::uint8_t>(Druhy & 0xFF), static_cast<std::uint8_t>(Druhy >> 8)};
  WriteSet(Stream, druhy, 2);
  WriteBoolean(Stream, Tisknout);
}

double TQLPritizeniList::Vyslednice(double X1, double X2) const {
  double sum = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni& p = *GetPritizeni(i);
    const double q1 = p.Velikost;
    if (p.Typ == TQLPritizeni::kCeloplosne) {
      const double f = X2 - std::max(X1, 0.0);
      if (f > 0) sum += f * q1;
      continue;
    }
    const double a = std::max(X1, p.PoradniceX);
    const double b = std::min(X2, p.PoradniceX + p.Delka);
    if (b <= a) continue;
    switch (p.Typ) {
      case TQLPritizeni::kPasove:
        sum += (b - a) * q1;
        break;
      case TQLPritizeni::kLichobeznikove:
        sum += (b - a) * (p.MagnitudeAt(a) + p.MagnitudeAt(b)) / 2;
        break;
      case TQLPritizeni::kBodove:
        sum += (b - a) * q1 / (p.Sirka * p.Delka);
        break;
      default:
        break;
    }
  }
  return sum;
}

std::unique_ptr<TQLPritizeniList> TQLPritizeniList::ShiftedCopy(double X0) const {
  auto result = std::make_unique<TQLPritizeniList>();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLPritizeni& p = *GetPritizeni(i);
    std::unique_ptr<TVeltObject> cloned = p.Clone(0);
    auto* copy = static_cast<TQLPritizeni*>(cloned.get());
    if (p.Typ >= TQLPritizeni::kPasove && p.Typ <= TQLPritizeni::kBodove) {
      const double d = p.PoradniceX - X0;
      const double r = d < kLengthTolerance ? d + p.Delka : p.Delka;
      if (r < kLengthTolerance) continue;
      copy->PoradniceX = std::max(kStartRightOfOrigin, d);
      copy->Delka = r;
      if (p.Typ == TQLPritizeni::kLichobeznikove)
        copy->Velikost = p.MagnitudeAt(p.PoradniceX + p.Delka - r);
      else if (p.Typ == TQLPritizeni::kBodove)
        copy->Velikost = r / p.Delka * p.Velikost;
    }
    result->Add(cloned.release());
  }
  return result;
}
