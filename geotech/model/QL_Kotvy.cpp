#include "QL_Kotvy.h"

#include "HXGeom2D.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TQLKotva::StaticClass(), TQLKotvaList::StaticClass()});
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TQLKotva, TVeltObject)
VELT_DEFINE_CLASS(TQLKotvaList, TWRCollection)

void TQLKotva::SetDefaults() {
  Flags = 0;
  Next = Prev = nullptr;
  Pocatek = Konec1 = Konec2 = TXYPt{0, 0};
  Delka = Sklon = 0;
  VzdalMeziKotvami = 1.0;
  Sila = 0;
  Modul = 210000.0;
  HodnotaProgramu = Prumer = 0;
  Vysledky.fill(0);
  Dopnuti = false;
  Vysledky2.fill(0);
  Nazev.clear();
  Indexy.fill(-1);
}

void TQLKotva::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Nazev = ReadString(Stream);
  // The points are doubles in every generation of the stream.
  for (TXYPt* p : {&Pocatek, &Konec1, &Konec2}) {
    p->X = ReadDouble(Stream);
    p->Y = ReadDouble(Stream);
  }
  for (double* f : {&Delka, &Sklon, &VzdalMeziKotvami, &Sila, &Modul, &HodnotaProgramu, &Prumer}) *f = ReadReal(Stream);
  for (double& v : Vysledky) v = ReadReal(Stream);
  for (double& v : Vysledky2) v = version >= 1 ? ReadReal(Stream) : 0;
  Dopnuti = version >= 2 ? ReadBoolean(Stream) : false;
  for (std::int32_t& i : Indexy) i = version >= 3 ? ReadInteger(Stream) : -1;
}

void TQLKotva::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteString(Stream, Nazev);
  for (const TXYPt& p : {Pocatek, Konec1, Konec2}) {
    WriteDouble(Stream, p.X);
    WriteDouble(Stream, p.Y);
  }
  for (double f : {Delka, Sklon, VzdalMeziKotvami, Sila, Modul, HodnotaProgramu, Prumer}) WriteReal(Stream, f);
  for (double v : Vysledky) WriteReal(Stream, v);
  for (double v : Vysledky2) WriteReal(Stream, v);
  WriteBoolean(Stream, Dopnuti);
  for (std::int32_t i : Indexy) WriteInteger(Stream, i);
}

void TQLKotva::CalcKonec() {
  const double a = Sklon * std::numbers::pi / 180;
  const double dx = Delka * std::cos(a);
  const double dz = Delka * std::sin(a);
  Konec1 = TXYPt{Pocatek.X + dx, Pocatek.Y + dz};
  Konec2 = TXYPt{Pocatek.X + dx, Pocatek.Y - dz};
}

void TQLKotva::SetSlopeFromPoints() {
  Sklon = 360 - velt::PtAngle(velt::TXYPt{Pocatek.X, Pocatek.Y}, velt::TXYPt{Konec2.X, Konec2.Y});
  CalcKonec();
}

TQLKotvaList::TQLKotvaList() {
  SetBaseIndex(1);
  Clear();
}

void TQLKotvaList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
  Tisknout = true;
}

TVeltObject* TQLKotvaList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLKotva> item = velt::ReadObjectAs<TQLKotva>(Stream, Context);
  if (!item) throw EReadError("Stream read error: an anchor list holds no anchor");
  return item.release();
}

void TQLKotvaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Druhy = 0;
  if (version >= 1) {
    std::uint8_t druhy[2] = {0, 0};
    ReadSet(Stream, druhy, 2);
    Druhy = static_cast<std::uint16_t>(druhy[0] | druhy[1] << 8);
  }
}

void TQLKotvaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
  const std::uint8_t druhy[2] = {static_cast<std::uint8_t>(Druhy & 0xFF), static_cast<std::uint8_t>(Druhy >> 8)};
  WriteSet(Stream, druhy, 2);
}
