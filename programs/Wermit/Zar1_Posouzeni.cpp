#include "Zar1_Posouzeni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TZar1Geometrie::StaticClass(), TZar1ZadanyTlak::StaticClass(),
                             TZar1Posouzeni::StaticClass(), TZar1PosouzeniList::StaticClass()});
  return true;
}();

std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

// A stored row, or an empty one where the stream holds none.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  return row ? std::move(row) : EmptyRow();
}

void SetRow(std::unique_ptr<TQLRadaBodu>& Slot, std::unique_ptr<TQLRadaBodu> Row) {
  Slot = Row ? std::move(Row) : EmptyRow();
}

}  // namespace

// ---- Wall and bottom soil ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Geometrie, TVeltObject)

TZar1Geometrie::TZar1Geometrie() {
  (void)registered;
  Reset();
}

void TZar1Geometrie::Reset() {
  Tisknout = true;
  Kotvena = false;
  HloubkaJamy = 6.0;
  Gama = 20.0;
  Fi = 30.0;
  DeltaA = DeltaP = Rezerva = 0.0;
  HloubkaNulovehoBodu = RozdilK = RozdilKRed = Ka = Kp = DeltaARad = DeltaPRad = 0.0;
}

void TZar1Geometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Kotvena = ReadBoolean(Stream);
  for (double* value : {&HloubkaJamy, &Gama, &Fi, &DeltaA, &DeltaP, &Rezerva, &HloubkaNulovehoBodu, &RozdilK,
                        &RozdilKRed, &Ka, &Kp, &DeltaARad, &DeltaPRad})
    *value = ReadReal(Stream);
}

void TZar1Geometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Kotvena);
  for (double value : {HloubkaJamy, Gama, Fi, DeltaA, DeltaP, Rezerva, HloubkaNulovehoBodu, RozdilK, RozdilKRed, Ka,
                       Kp, DeltaARad, DeltaPRad})
    WriteReal(Stream, value);
}

// ---- Given pressure diagram --------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1ZadanyTlak, TVeltObject)

TZar1ZadanyTlak::TZar1ZadanyTlak() : Body(EmptyRow()) {
  (void)registered;
  Reset();
}

TZar1ZadanyTlak::~TZar1ZadanyTlak() = default;

void TZar1ZadanyTlak::Reset() {
  Tisknout = true;
  Zadany = false;
  Ta = 100.0;
  Body->Clear();
}

void TZar1ZadanyTlak::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Zadany = ReadBoolean(Stream);
  Ta = ReadReal(Stream);
  Body = ReadRow(Stream);
  Body->SetBaseIndex(1);
}

void TZar1ZadanyTlak::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, Zadany);
  WriteReal(Stream, Ta);
  WriteRadaBodu(Stream, Body.get());
}

// ---- Variant -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Posouzeni, TVeltObject)

TZar1Posouzeni::TZar1Posouzeni(TZar1PosouzeniList* AOwner)
    : Owner(AOwner),
      PrubehM(EmptyRow()),
      PrubehQ(EmptyRow()),
      Zatizeni(EmptyRow()),
      TlakAktivni(EmptyRow()),
      TlakPasivni(EmptyRow()) {
  (void)registered;
  SetDefaults();
}

TZar1Posouzeni::~TZar1Posouzeni() = default;

void TZar1Posouzeni::SetDefaults() {
  Volby = kMinimDimenzTlak;
  Kresba = kKreslitVyznamne | kSrafovat;
  VelikostPopisu = 4;
  SoucinitelRedukce = 1.0;
  VetknutaPata = true;
  PridavnaHloubka = HloubkaVetknuti = DelkaVetknuti = Rezerva = Mmax = Qmax = 0.0;
  Spocteno = Chyba = false;
  Gradient = 0.0;
  for (TQLRadaBodu* row : {PrubehM.get(), PrubehQ.get(), Zatizeni.get(), TlakAktivni.get(), TlakPasivni.get()})
    row->Clear();
}

void TZar1Posouzeni::SetPrubehM(std::unique_ptr<TQLRadaBodu> Row) { SetRow(PrubehM, std::move(Row)); }
void TZar1Posouzeni::SetPrubehQ(std::unique_ptr<TQLRadaBodu> Row) { SetRow(PrubehQ, std::move(Row)); }
void TZar1Posouzeni::SetZatizeni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(Zatizeni, std::move(Row)); }
void TZar1Posouzeni::SetTlakAktivni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(TlakAktivni, std::move(Row)); }
void TZar1Posouzeni::SetTlakPasivni(std::unique_ptr<TQLRadaBodu> Row) { SetRow(TlakPasivni, std::move(Row)); }

void TZar1Posouzeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Volby = ReadByte(Stream);
  Kresba = ReadByte(Stream);
  VelikostPopisu = ReadInteger(Stream);
  SoucinitelRedukce = ReadReal(Stream);
  VetknutaPata = ReadBoolean(Stream);
  for (double* value : {&PridavnaHloubka, &HloubkaVetknuti, &DelkaVetknuti, &Rezerva, &Mmax, &Qmax})
    *value = ReadReal(Stream);
  for (std::unique_ptr<TQLRadaBodu>* row : {&PrubehM, &PrubehQ, &Zatizeni, &TlakAktivni, &TlakPasivni})
    *row = ReadRow(Stream);
  Spocteno = version >= 1 && ReadBoolean(Stream);
  Chyba = version >= 1 && ReadBoolean(Stream);
  Gradient = version >= 2 ? ReadReal(Stream) : 0.0;
}

void TZar1Posouzeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Volby);
  WriteByte(Stream, Kresba);
  WriteInteger(Stream, VelikostPopisu);
  WriteReal(Stream, SoucinitelRedukce);
  WriteBoolean(Stream, VetknutaPata);
  for (double value : {PridavnaHloubka, HloubkaVetknuti, DelkaVetknuti, Rezerva, Mmax, Qmax})
    WriteReal(Stream, value);
  for (const TQLRadaBodu* row : {PrubehM.get(), PrubehQ.get(), Zatizeni.get(), TlakAktivni.get(), TlakPasivni.get()})
    WriteRadaBodu(Stream, row);
  WriteBoolean(Stream, Spocteno);
  WriteBoolean(Stream, Chyba);
  WriteReal(Stream, Gradient);
}

std::unique_ptr<TVeltObject> TZar1Posouzeni::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  if (auto* variant = dynamic_cast<TZar1Posouzeni*>(copy.get())) variant->Owner = Owner;
  return copy;
}

// ---- Variant list ------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1PosouzeniList, TWRCollection)

TZar1PosouzeniList::TZar1PosouzeniList() {
  (void)registered;
  SetBaseIndex(1);
  Tisknout = true;
  Clear();
}

void TZar1PosouzeniList::Clear() {
  TWRCollection::Clear();
  Aktualni = 0;
}

TVeltObject* TZar1PosouzeniList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZar1Posouzeni> item = velt::ReadObjectAs<TZar1Posouzeni>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a list of analysis variants holds no variant");
  item->Owner = this;
  return item.release();
}

void TZar1PosouzeniList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Aktualni = ReadInteger(Stream);
  Tisknout = version >= 1 ? ReadBoolean(Stream) : true;
}

void TZar1PosouzeniList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Aktualni);
  WriteBoolean(Stream, Tisknout);
}
