/*
 * Sets, saves and loads the drawing settings of the tunnel monitors. Reset fills the geometry
 * switches and colours for a background scheme and leaves the value labels to SetLabelStandard,
 * which in turn takes its quantity list from StandardQuantities. LoadSettings falls back on the
 * same SetLabelStandard for a version 1 stream. SaveSettings and LoadSettings walk the fields in
 * one common order without any tags in the stream, so a change to one needs the same change in the
 * other and a new version number.
 */
#include "VozevZ_NastaveniMonitory.h"

#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Supp2.h"
#include "FClasses.h"
#include "KVEntryRange.h"
#include "WRStream.h"

namespace {

// The class is registered as a side effect of static initialization; Reset mentions the constant
// so that it counts as used.
const bool registered = [] {
  RegisterPersistentClass(TNastaveniMonitory::StaticClass());
  return true;
}();

// int32 0, int32 quantity, byte switch, int32 colour.
constexpr std::int64_t kQuantityRecordBytes = 13;

}  // namespace

VELT_DEFINE_CLASS(TNastaveniMonitory, TQelNastaveni)

TKresbaVelicinyMonitoruArr TNastaveniMonitory::StandardQuantities(std::int32_t Scheme) {
  // The rules below go by position in this offer, not by quantity number, so a reordered offer
  // would switch on and colour other quantities.
  TQMKTypVelicinyRecArr offer;
  QuantityList(0, 1, false, offer);
  const bool dark = Scheme == 1;
  TKresbaVelicinyMonitoruArr list;
  for (std::size_t i = 0; i < offer.size(); ++i) {
    TKresbaVelicinyMonitoru r;
    r.Velicina = offer[i].Velicina;
    r.Kreslit = i == 0 || i == 1 || i == 2 || i == 5;
    // Colours are 0x00BBGGRR: on the dark background positions 0 and 1 are cyan (0xFFFF00), 2 and
    // 5 green and the rest yellow (0x00FFFF). On the light one they are dark blue, dark green and
    // again dark blue.
    if (i == 0 || i == 1)
      r.Barva = dark ? 0xFFFF00 : 0x800000;
    else if (i == 2 || i == 5)
      r.Barva = dark ? 0x00FF00 : 0x008000;
    else
      r.Barva = dark ? 0x00FFFF : 0x800000;
    list.push_back(r);
  }
  return list;
}

// Any scheme but 1 gets the light-background colours. The quantity list is replaced as a whole, so
// switches and colours chosen for single quantities are lost.
void TNastaveniMonitory::SetLabelStandard(std::int32_t Scheme) {
  const bool dark = Scheme == 1;
  KreslitVelicinyBodovy = OkrajBodovy = VyplnBodovy = true;
  KreslitVelicinySpojnicovy = OkrajSpojnicovy = VyplnSpojnicovy = PuvodniSpojnicovy = true;
  BarvaOkrajBodovy = BarvaOkrajSpojnicovy = BarvaDefSpojnicovy = dark ? 0x00FFFF : 0x800000;
  BarvaVyplnBodovy = BarvaVyplnSpojnicovy = dark ? 0x000000 : 0xFFFFFF;
  KresbaVelicin = StandardQuantities(Scheme);
}

void TNastaveniMonitory::Reset(std::int32_t Scheme) {
  (void)registered;
  const bool dark = Scheme == 1;
  KreslitBodovy = KreslitZnackaBodovy = KreslitSpojnicovy = KreslitZnackaSpojnicovy = TDrawFlags{true, true};
  KreslitSourBodovy = KreslitSourZacSpojnicovy = KreslitSourKonSpojnicovy = TDrawFlags{false, false};
  BarvaSourBodovy = dark ? 0xFFFF00 : 0x800000;
  BarvaBodovy = BarvaZnackaSpojnicovy = dark ? 0x00FFFF : 0x008000;
  BarvaSpojnicovy = BarvaSourZacSpojnicovy = BarvaSourKonSpojnicovy = dark ? 0xFF00FF : 0xFF0000;
  SetLabelStandard(Scheme);
  // The check stands last, so with scheme 3, for example, every field already holds its
  // light-background value when the error is raised.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kVozevZMonitoryUnit, 4);
}

// The order of KresbaVelicin is kept and a quantity recorded twice is returned twice.
std::vector<std::int32_t> TNastaveniMonitory::ShownQuantities() const {
  std::vector<std::int32_t> out;
  for (const TKresbaVelicinyMonitoru& r : KresbaVelicin)
    if (r.Kreslit) out.push_back(r.Velicina);
  return out;
}

void TNastaveniMonitory::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitBodovy, &KreslitSourBodovy, &KreslitZnackaBodovy, &KreslitSpojnicovy,
                              &KreslitSourZacSpojnicovy, &KreslitSourKonSpojnicovy, &KreslitZnackaSpojnicovy})
    WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaSourBodovy, BarvaBodovy, BarvaSpojnicovy, BarvaSourZacSpojnicovy,
                         BarvaSourKonSpojnicovy, BarvaZnackaSpojnicovy})
    WriteInteger(Stream, c);
  for (bool b : {KreslitVelicinyBodovy, OkrajBodovy, VyplnBodovy, KreslitVelicinySpojnicovy, OkrajSpojnicovy,
                 VyplnSpojnicovy, PuvodniSpojnicovy})
    WriteByte(Stream, b ? 1 : 0);
  for (std::int32_t c :
       {BarvaOkrajBodovy, BarvaVyplnBodovy, BarvaOkrajSpojnicovy, BarvaVyplnSpojnicovy, BarvaDefSpojnicovy})
    WriteInteger(Stream, c);
  // The count goes ahead of the records because LoadSettings sizes its list from it.
  WriteInteger(Stream, static_cast<std::int32_t>(KresbaVelicin.size()));
  for (const TKresbaVelicinyMonitoru& r : KresbaVelicin) {
    // LoadSettings reads this leading zero and drops it. It belongs to the record length: 4 + 4 +
    // 1 + 4 = 13 bytes, the value of kQuantityRecordBytes.
    WriteInteger(Stream, 0);
    WriteInteger(Stream, r.Velicina);
    WriteByte(Stream, r.Kreslit ? 1 : 0);
    WriteInteger(Stream, r.Barva);
  }
}

void TNastaveniMonitory::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitBodovy, &KreslitSourBodovy, &KreslitZnackaBodovy, &KreslitSpojnicovy,
                        &KreslitSourZacSpojnicovy, &KreslitSourKonSpojnicovy, &KreslitZnackaSpojnicovy})
    *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaSourBodovy, &BarvaBodovy, &BarvaSpojnicovy, &BarvaSourZacSpojnicovy,
                          &BarvaSourKonSpojnicovy, &BarvaZnackaSpojnicovy})
    *c = ReadInteger(Stream);
  // Nothing more may be read for version 1: the bytes that follow belong to whatever was saved
  // next.
  if (version < 2) {
    SetLabelStandard(1);
    return;
  }
  for (bool* b : {&KreslitVelicinyBodovy, &OkrajBodovy, &VyplnBodovy, &KreslitVelicinySpojnicovy, &OkrajSpojnicovy,
                  &VyplnSpojnicovy, &PuvodniSpojnicovy})
    *b = ReadByte(Stream) != 0;
  for (std::int32_t* c :
       {&BarvaOkrajBodovy, &BarvaVyplnBodovy, &BarvaOkrajSpojnicovy, &BarvaVyplnSpojnicovy, &BarvaDefSpojnicovy})
    *c = ReadInteger(Stream);
  const std::int32_t count = ReadInteger(Stream);
  // The count is tested against the remaining bytes before the list is allocated, so a damaged
  // count can't ask for a huge block. With 40 bytes left 40 / 13 gives 3, and a count of 4 is
  // refused.
  if (count < 0 || count > (Stream.GetSize() - Stream.GetPosition()) / kQuantityRecordBytes)
    throw EReadError("Chyba čtení: počet veličin monitorů přesahuje data");
  TKresbaVelicinyMonitoruArr list(static_cast<std::size_t>(count));
  for (TKresbaVelicinyMonitoru& r : list) {
    (void)ReadInteger(Stream);
    r.Velicina = ReadInteger(Stream);
    // A monitor's label names and formats each quantity it shows by its number among the results'.
    velt::RequireSettingsInRange({velt::WholeValue(r.Velicina, TBrenzoNastaveniKresby::kVelicinaRange, "Veličina")});
    r.Kreslit = ReadByte(Stream) != 0;
    r.Barva = ReadInteger(Stream);
  }
  // The records are collected aside and moved in after the last one, so a read or range error
  // leaves the former quantity list in place.
  KresbaVelicin = std::move(list);
}
