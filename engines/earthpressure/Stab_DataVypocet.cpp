/*
 * Holds a slope stability task with its slip surface, settings and results, the list of such
 * tasks, and the geometry that ties a slip surface to the terrain. A task is streamed in blocks
 * with versions of their own. Whether its safety factor is set decides if the report prints
 * results or a warning. The list gives its tasks a pointer back to itself, from which they take
 * the number in their titles. The geometry functions keep no state: they turn points into a circle
 * and back, and find where it cuts the terrain.
 */
#include "Stab_DataVypocet.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

using velt::com::HRESULT;

std::int32_t StabDataVypocetTextBase = 0;

namespace {

// Runs during static initialisation. The address of the text base is handed over, not its value,
// since OutText reads the variable at each call.
const bool registered = [] {
  velt::RegisterOutTextUnit(kStabDataVypocetTextUnit, &StabDataVypocetTextBase);
  RegisterPersistentClasses({TStabDataVypocet::StaticClass(), TStabDataVypocetList::StaticClass()});
  return true;
}();

constexpr char kUnit[] = "Stab_DataVypocet";

// N is the number beside the entry in StabDataVypocetCzechTexts, counted from 1.
std::string OutText(std::int32_t N) { return velt::ReportText(StabDataVypocetTextBase + N); }
std::string Fixed(std::int32_t Width, std::int32_t Decimals, double Value) {
  return velt::FloatToFixedStr(Width, Decimals, Value);
}

// The version of one of the task's record blocks; a newer one names the block in the message.
std::int16_t ReadBlockVersion(TStream& Stream, std::int16_t Highest, std::int32_t NameText) {
  const std::int16_t version = ReadSmallint(Stream);
  // An older version is returned as it is, and the caller uses it to choose which fields to read.
  // Version 3 of the settings block, where 2 is the highest, is refused with a message naming text
  // 25.
  if (version > Highest) {
    std::string message =
        "Čtená data (%s) byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!";
    message.replace(message.find("%s"), 2, OutText(NameText));
    throw EVeltNovejsiVerzeDat(message);
  }
  return version;
}

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

}  // namespace

// The position is the number OutText takes, so text 28 is at index 27. An entry put in the middle
// would shift the later ones away from the calls that use them.
const std::vector<std::string>& StabDataVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Výpočet ",                                   // 1
      "Smyková plocha po optimalizaci.",            // 2
      "Výpočet bez optimalizace smykové plochy.",   // 3
      "Délky kotev k sm. ploše:",                   // 4
      "Kotva č.",                                   // 5
      "Vychází nereálně vysoký stupeň stability.",  // 6
      "Zkontrolujte vstupní data výpočtu.",         // 7
      "Sarmova metoda selhává, neboť jeden z lomů smykové plochy leží pod tuhým tělesem.",  // 8
      "Upravte zadanou smykovou plochu.",           // 9
      "Smyková plocha vystupuje nad terén.",        // 10
      "",                                           // 11
      "Výpočet číslo ",                             // 12
      "Souřadnice polygonální smykové plochy",      // 13
      "Výsledky:",                                  // 14
      "Stupeň stability =",                         // 15
      "Parametry kruhové smykové plochy:",          // 16
      "Souřadnice středu  X =",                     // 17
      " m",                                         // 18
      "                   Y =",                     // 19
      "Poloměr            r =",                     // 20
      "Stupeň stability - Bishop    =",             // 21
      "                 - Petterson =",             // 22
      "Výpočty",                                    // 23
      "SmPlochaKruh",                               // 24
      "StabNastaveni",                              // 25
      "VystupSarma",                                // 26
      "VystupBishop",                               // 27
      "Výpočet nebyl proveden.",                    // 28
      "Sumace aktivních sil = ",                    // 29
      " kN/m",                                      // 30
      "Sumace pasivních sil = ",                    // 31
      "Faktor vodorovné akcelerace  kh =",          // 32
      "Koef. svislého zemětřesení   kv =",          // 33
  };
  return texts;
}

// ---- Task --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TStabDataVypocet, TVeltObject)

TStabDataVypocet::TStabDataVypocet(TStabDataVypocetList* AOwner)
    : Owner(AOwner),
      ZadanaPlocha(TQLRadaBodu::CreateEmpty()),
      VyslednaPlocha(TQLRadaBodu::CreateEmpty()),
      DelkyKotev(std::make_unique<TFloatList>()) {
  (void)registered;
  DelkyKotev->SetBaseIndex(1);
  // Unset factors are what makes HasResults answer false for a new task.
  Sarma.StupenSarma = UnsetDouble();
  Bishop.StupenBishop = UnsetDouble();
  Bishop.StupenPetterson = UnsetDouble();
  SetDefaults();
}

TStabDataVypocet::~TStabDataVypocet() = default;

void TStabDataVypocet::SetDefaults() {
  Flags = 0;
  Tisknout = true;
}

// Type 0 needs the Bishop factor, any other type the Sarma one. A task with Bishop 1.35 and Sarma
// unset has results at type 0 and none once the type becomes 1. The Petterson factor is not looked
// at.
bool TStabDataVypocet::HasResults() const {
  return Nastaveni.TypSmPlochy == 0 ? !IsUnsetDouble(Bishop.StupenBishop) : !IsUnsetDouble(Sarma.StupenSarma);
}

// Reads everything into locals and assigns the members at the end, so a read error or a refused
// value leaves them as they were. Order and kind of each read must mirror Store, down to ReadReal
// against ReadDouble.
void TStabDataVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  std::uint8_t flags = 0;
  ReadSet(Stream, &flags, 1);
  const bool tisknout = ReadBoolean(Stream);
  auto zadana = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
  auto vysledna = velt::ReadObjectAs<TQLRadaBodu>(Stream, Context);
  // WriteReport uses the entered surface without a null check, so a task lacking a surface must
  // stop here.
  if (!zadana || !vysledna) throw EReadError("Chyba čtení: úloha stability bez smykových ploch");

  SmPlochaKruh kruh;
  ReadBlockVersion(Stream, 0, 24);
  kruh.Stred.X = ReadDouble(Stream);
  kruh.Stred.Y = ReadDouble(Stream);
  kruh.R = ReadReal(Stream);
  kruh.Alfa1 = ReadReal(Stream);
  kruh.Alfa2 = ReadReal(Stream);

  // The settings block is read into a zero-filled record: fields of newer block versions keep
  // the values an older program meant.
  StabNastaveni nastaveni;
  const std::int16_t settings = ReadBlockVersion(Stream, 2, 25);
  nastaveni.kh = ReadReal(Stream);
  nastaveni.DeliciRoviny = ReadBoolean(Stream);
  nastaveni.DopocitatKotvy = ReadBoolean(Stream);
  nastaveni.Optimalizovat = ReadBoolean(Stream);
  nastaveni.TypSmPlochy = ReadInteger(Stream);
  // The frame offers a circular and a polygonal surface only.
  velt::RequireInRange({velt::WholeValue(nastaveni.TypSmPlochy, StabNastaveni::kTypSmPlochyRange, "Typ smykové plochy")});
  // Later versions only append fields. A version 0 block ends before this switch and gets true and
  // a kv of 0; version 1 has the switch but no kv; version 2 has both.
  nastaveni.KreslitPriOptimalizaci = settings >= 1 ? ReadBoolean(Stream) : true;
  nastaveni.kv = settings >= 2 ? ReadDouble(Stream) : 0.0;
  kruh.RequireInRange();
  velt::RequireInRange({{nastaveni.kh, StabNastaveni::kKhRange, StabNastaveni::kKhCaption, 3},
                        {nastaveni.kv, StabNastaveni::kKvRange, "Koeficient svislého zemětřesení kv", 3}});

  VystupSarma sarma;
  const std::int16_t sarma_version = ReadBlockVersion(Stream, 1, 26);
  sarma.StupenSarma = ReadReal(Stream);
  // Stays 0 for a version 0 block, which carries no code; WriteNotes adds no remark for 0.
  sarma.StavSarma = 0;
  if (sarma_version >= 1) ReadSet(Stream, &sarma.StavSarma, 4);
  // The polygonal analysis answers one of its four result codes only.
  velt::RequireInRange({velt::WholeValue(sarma.StavSarma, VystupSarma::kStavSarmaRange, "kód výsledku polygonální plochy")});

  VystupBishop bishop;
  ReadBlockVersion(Stream, 0, 27);
  bishop.StupenBishop = ReadReal(Stream);
  bishop.StupenPetterson = ReadReal(Stream);
  bishop.MaxEfNapeti = ReadReal(Stream);
  bishop.MaxPorTlak = ReadReal(Stream);
  bishop.SumaAktivnich = ReadReal(Stream);
  bishop.SumaPasivnich = ReadReal(Stream);
  const std::int32_t slices = ReadInteger(Stream);
  // Must come before the loop: the count comes from the stream, and one above 20 would write past
  // the slice arrays.
  velt::RequireInRange({velt::WholeValue(slices, {0, 20}, "počet proužků")});
  for (std::int32_t i = 0; i < slices; ++i) {
    bishop.EfNapeti[i] = ReadReal(Stream);
    bishop.PorTlak[i] = ReadReal(Stream);
  }
  bishop.MAlfa = ReadBoolean(Stream);
  // The results are values of any quantity, a factor not given until computed: one that is no
  // number would stand as "nan" in the results and the text output.
  // Each is named as the frame or the print shows it (the slices' largest values as the analysis
  // calls them), a slice's values by the slice's number.
  velt::RequireInRangeOrUnset({{sarma.StupenSarma, velt::kAnyQuantityRange, "Fs (Sarma)"},
                               {bishop.StupenBishop, velt::kAnyQuantityRange, "Fs (Bishop)"},
                               {bishop.StupenPetterson, velt::kAnyQuantityRange, "Fs (Petterson)"}});
  velt::RequireInRange({{bishop.MaxEfNapeti, velt::kAnyQuantityRange, "největší efektivní napětí proužků"},
                        {bishop.MaxPorTlak, velt::kAnyQuantityRange, "největší pórový tlak proužků"},
                        {bishop.SumaAktivnich, velt::kAnyQuantityRange, "Sumace aktivních sil"},
                        {bishop.SumaPasivnich, velt::kAnyQuantityRange, "Sumace pasivních sil"}});
  for (std::int32_t i = 0; i < slices; ++i) {
    const std::string slice = " proužku " + std::to_string(i + 1);
    velt::RequireInRange({{bishop.EfNapeti[i], velt::kAnyQuantityRange, ("efektivní napětí" + slice).c_str()},
                          {bishop.PorTlak[i], velt::kAnyQuantityRange, ("pórový tlak" + slice).c_str()}});
  }

  std::unique_ptr<TFloatList> delky;
  if (version >= 1) {
    delky = ReadFloatList(Stream, Context);
    if (!delky) throw EReadError("Chyba čtení: úloha stability bez délek kotev");
    // The list brings its own base index, while the name counts from 1: with base 0, index 2 is
    // anchor 3.
    for (std::int32_t i = delky->GetBaseIndex(); i <= delky->GetLastIndex(); ++i) {
      double length = 0;
      delky->GetItemTo(i, &length);
      const std::string name = "délka kotvy č. " + std::to_string(i - delky->GetBaseIndex() + 1);
      velt::RequireInRange({{length, velt::kAnyQuantityRange, name.c_str()}});
    }
  } else {
    // Version 0 tasks carry no lengths and get an empty list like that of a new task.
    delky = std::make_unique<TFloatList>();
    delky->SetBaseIndex(1);
  }

  // Nothing is read or checked from here on, so the task changes as a whole. Owner is left alone;
  // the list sets it.
  Flags = flags;
  Tisknout = tisknout;
  ZadanaPlocha = std::move(zadana);
  VyslednaPlocha = std::move(vysledna);
  Kruh = kruh;
  Nastaveni = nastaveni;
  Sarma = sarma;
  Bishop = bishop;
  DelkyKotev = std::move(delky);
}

// A radius of 0 means no circle, the state FitSlipSurfaceToTerrain leaves when it cannot place
// one, so it skips the radius range. Centre and angles are checked in either case.
void SmPlochaKruh::RequireInRange() const {
  velt::RequireInRange({{Stred.X, kStredRange, "střed X"},
                        {Stred.Y, kStredRange, "střed Z"},
                        {Alfa1, kUhelRange, "úhel α1"},
                        {Alfa2, kUhelRange, "úhel α2"}});
  if (R != 0) velt::RequireInRange({{R, kPolomerRange, "poloměr R"}});
}

// The block versions written here must equal the highest ones Load accepts: a number raised on
// this side alone would make Load refuse the data just stored.
void TStabDataVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, ZadanaPlocha.get(), Context);
  WriteObject(Stream, VyslednaPlocha.get(), Context);

  WriteSmallint(Stream, 0);
  WriteDouble(Stream, Kruh.Stred.X);
  WriteDouble(Stream, Kruh.Stred.Y);
  WriteReal(Stream, Kruh.R);
  WriteReal(Stream, Kruh.Alfa1);
  WriteReal(Stream, Kruh.Alfa2);

  WriteSmallint(Stream, 2);
  WriteReal(Stream, Nastaveni.kh);
  WriteBoolean(Stream, Nastaveni.DeliciRoviny);
  WriteBoolean(Stream, Nastaveni.DopocitatKotvy);
  WriteBoolean(Stream, Nastaveni.Optimalizovat);
  WriteInteger(Stream, Nastaveni.TypSmPlochy);
  WriteBoolean(Stream, Nastaveni.KreslitPriOptimalizaci);
  WriteDouble(Stream, Nastaveni.kv);

  WriteSmallint(Stream, 1);
  WriteReal(Stream, Sarma.StupenSarma);
  WriteSet(Stream, &Sarma.StavSarma, 4);

  WriteSmallint(Stream, 0);
  WriteReal(Stream, Bishop.StupenBishop);
  WriteReal(Stream, Bishop.StupenPetterson);
  WriteReal(Stream, Bishop.MaxEfNapeti);
  WriteReal(Stream, Bishop.MaxPorTlak);
  WriteReal(Stream, Bishop.SumaAktivnich);
  WriteReal(Stream, Bishop.SumaPasivnich);
  // All 20 places are written, however many slices the analysis used; Load takes smaller counts
  // too.
  WriteInteger(Stream, 20);
  for (int i = 0; i < 20; ++i) {
    WriteReal(Stream, Bishop.EfNapeti[i]);
    WriteReal(Stream, Bishop.PorTlak[i]);
  }
  WriteBoolean(Stream, Bishop.MAlfa);
  WriteDataVector(Stream, DelkyKotev.get());
}

// Store does not write Owner, so the copy is given it here. The copy points to the list without
// having been added to it.
std::unique_ptr<TVeltObject> TStabDataVypocet::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TStabDataVypocet*>(copy.get())->Owner = Owner;
  return copy;
}

// Without a list the number is -1, and GetTitle and WriteReport print it as such.
std::int32_t TStabDataVypocet::Number() const { return Owner ? Owner->IndexOf(this) : -1; }

HRESULT TStabDataVypocet::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

HRESULT TStabDataVypocet::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1) + std::to_string(Number());
  });
}

HRESULT TStabDataVypocet::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

// Type 1 prints the polygon, any other type the circle. The input is printed in either state;
// without results a warning takes their place.
void TStabDataVypocet::WriteReport(velt::report::IVeltVystup* Doc) const {
  WriteOutputTitle(Doc, OutText(12) + std::to_string(Number()) + ":");
  ResetOutputStyle(Doc);
  const bool results = HasResults();
  if (Nastaveni.TypSmPlochy == 1) {
    Line(Doc, "");
    ZadanaPlocha->WriteTable(Doc, OutText(13), "");
    ResetOutputStyle(Doc);
    Line(Doc, OutText(32) + Fixed(4, 2, Nastaveni.kh));
    // Left out when close to zero: 0.05 is printed, 0.001 is not. The polygon part prints kh even
    // at 0, whereas the circle part applies this limit to both factors.
    if (std::fabs(Nastaveni.kv) > 0.001) Line(Doc, OutText(33) + Fixed(4, 2, Nastaveni.kv));
    Line(Doc, "");
    if (results) {
      WriteOutputHeading(Doc, OutText(14));
      ResetOutputStyle(Doc);
      Line(Doc, OutText(15) + Fixed(6, 2, Sarma.StupenSarma));
    } else {
      WriteOutputWarning(Doc, OutText(28));
    }
  } else {
    Line(Doc, "");
    WriteOutputHeading(Doc, OutText(16));
    ResetOutputStyle(Doc);
    Line(Doc, OutText(17) + Fixed(6, 2, Kruh.Stred.X) + OutText(18));
    Line(Doc, OutText(19) + Fixed(6, 2, Kruh.Stred.Y) + OutText(18));
    Line(Doc, OutText(20) + Fixed(6, 2, Kruh.R) + OutText(18));
    if (std::fabs(Nastaveni.kh) > 0.001) Line(Doc, OutText(32) + Fixed(4, 2, Nastaveni.kh));
    if (std::fabs(Nastaveni.kv) > 0.001) Line(Doc, OutText(33) + Fixed(4, 2, Nastaveni.kv));
    Line(Doc, "");
    if (results) {
      WriteOutputHeading(Doc, OutText(14));
      ResetOutputStyle(Doc);
      Line(Doc, OutText(21) + Fixed(6, 2, Bishop.StupenBishop));
      Line(Doc, OutText(22) + Fixed(6, 2, Bishop.StupenPetterson));
      Line(Doc, "");
      Line(Doc, OutText(29) + Fixed(6, 2, Bishop.SumaAktivnich) + OutText(30));
      Line(Doc, OutText(31) + Fixed(6, 2, Bishop.SumaPasivnich) + OutText(30));
    } else {
      WriteOutputWarning(Doc, OutText(28));
    }
  }
  ResetOutputStyle(Doc);
  Line(Doc, "");
}

// Two independent parts: the first needs results, the second a polygonal surface. The second is
// written even when the factor is unset, so a failed analysis can still be explained.
void TStabDataVypocet::WriteNotes(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  if (HasResults()) {
    Line(Doc, OutText(Nastaveni.Optimalizovat ? 2 : 3));
    Line(Doc, "");
    if (Nastaveni.DopocitatKotvy && DelkyKotev->GetCount() > 0) {
      Line(Doc, OutText(4));
      for (std::int32_t n = 1; n <= DelkyKotev->GetCount(); ++n) {
        double length = 0;
        // n is the printed anchor number, counted from 1 and turned into the list's own index
        // here.
        DelkyKotev->GetItemTo(DelkyKotev->GetBaseIndex() + n - 1, &length);
        Line(Doc, OutText(5) + std::to_string(n) + ": " + Fixed(7, 2, length) + "m");
      }
    }
  }
  if (Nastaveni.TypSmPlochy != 1) return;
  switch (Sarma.StavSarma) {
    case 0:
      break;
    case 1:
      Line(Doc, OutText(6));
      Line(Doc, OutText(7));
      break;
    case 2:
      Line(Doc, OutText(8));
      Line(Doc, OutText(9));
      break;
    case 3:
      Line(Doc, OutText(10));
      Line(Doc, OutText(9));
      break;
    default:
      RaiseInternalError(kUnit, 2);
  }
}

// ---- Task list ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TStabDataVypocetList, TWRCollection)

TStabDataVypocetList::TStabDataVypocetList() {
  SetBaseIndex(1);
  Clear();
}

// Also returns the list's switches to their starting values; the constructor relies on this to set
// them.
void TStabDataVypocetList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
  KreslitVse = false;
}

// The owner is set before the base class stores the item. An item that is no task, or null, goes
// on to the base class unchanged.
std::int32_t TStabDataVypocetList::Add(TVeltObject* Item) {
  if (auto* task = dynamic_cast<TStabDataVypocet*>(Item)) task->SetOwner(this);
  return TWRCollection::Add(Item);
}

// The unique_ptr frees the task if something throws; release then hands ownership to the caller.
TVeltObject* TStabDataVypocetList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TStabDataVypocet> task = velt::ReadObjectAs<TStabDataVypocet>(Stream, Context);
  if (!task) throw EReadError("Chyba čtení: seznam úloh neobsahuje žádnou úlohu");
  task->SetOwner(this);
  return task.release();
}

void TStabDataVypocetList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  // Version 0 lists have neither field and get -1 and false; version 1 has the first, version 2
  // both.
  AktVypocet = version >= 1 ? ReadInteger(Stream) : -1;
  KreslitVse = version >= 2 ? ReadBoolean(Stream) : false;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetVypocet(i)->SetOwner(this);
}

void TStabDataVypocetList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, AktVypocet);
  WriteBoolean(Stream, KreslitVse);
}

HRESULT TStabDataVypocetList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast moves the pointer to the IOutputChecksList part of the object; a void pointer carries
  // no type, so the receiver could not do it.
  if (iid == velt::report::IOutputChecksList::iid()) {
    *object = static_cast<velt::report::IOutputChecksList*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

// The list has no text of its own and reports success; its tasks are reached through GetCount and
// GetItem.
HRESULT TStabDataVypocetList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

HRESULT TStabDataVypocetList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(23);
  });
}

HRESULT TStabDataVypocetList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Count = TWRCollection::GetCount();
  });
}

// Index counts from 0 and the collection from 1, so index 0 gives task 1. An exception from the
// lookup sets Item to null and becomes a status code.
HRESULT TStabDataVypocetList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  try {
    TStabDataVypocet* task = GetVypocet(Index + GetBaseIndex());
    *Item = static_cast<velt::report::IProvideVypis*>(task);
    return velt::com::S_OK;
  } catch (...) {
    *Item = nullptr;
    return velt::ReportStatusOf(std::current_exception());
  }
}

// ---- Circle geometry ---------------------------------------------------------------------------

namespace velt::stab {

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

// The angle is measured from straight down and grows towards larger X: with centre (10, 20) and R
// = 10, 0 degrees gives (10, 10), 90 gives (20, 20) and -90 gives (0, 20).
TXYPt CirclePoint(const TXYPt& C, double R, double AngleDeg) {
  return TXYPt{C.X + R * std::sin(AngleDeg * kDeg), C.Y - R * std::cos(AngleDeg * kDeg)};
}

// The terrain's height at x: the end points' heights beyond the row's ends.
double TerrainHeight(const TQLRadaBodu& Terrain, double X) {
  const std::int32_t first = Terrain.GetBaseIndex(), last = Terrain.GetLastIndex();
  // Needs at least one point; SlipCircleTerrainAngles turns an empty row away before it gets here.
  if (X <= Terrain.GetPoint(first).X) return Terrain.GetPoint(first).Y;
  if (X >= Terrain.GetPoint(last).X) return Terrain.GetPoint(last).Y;
  double y = 0;
  return Terrain.TryYAt(X, y) ? y : Terrain.GetPoint(last).Y;
}

// Strict, so a point exactly on the terrain counts as not under it.
bool Under(const TQLRadaBodu& Terrain, const TXYPt& P) { return TerrainHeight(Terrain, P.X) > P.Y; }

// Narrows the change between angle A and A + 1 (UnderAtA tells the state at A) by 20 halvings.
double Narrow(const TQLRadaBodu& Terrain, const TXYPt& C, double R, double A, bool UnderAtA) {
  // lo keeps the state at A and hi the other one, so the change stays between them. With A = 40
  // and the change at 40.3, hi becomes 40.5, then lo 40.25. After 20 halvings the gap is about
  // 0.000001 degree.
  double lo = A, hi = A + 1, mid = A + 0.5;
  for (int i = 0; i < 20; ++i) {
    mid = (lo + hi) / 2;
    if (Under(Terrain, CirclePoint(C, R, mid)) == UnderAtA)
      lo = mid;
    else
      hi = mid;
  }
  return (lo + hi) / 2;
}
}  // namespace

// Rounding can push a sine slightly past 1, where the root would be taken of a negative number,
// and at 1 the division would be by zero; both ends are cut off to a right angle.
double SafeArcSin(double S) {
  if (S >= 1) return std::numbers::pi / 2;
  if (S <= -1) return -std::numbers::pi / 2;
  return std::atan(S / std::sqrt(1 - S * S));
}

// Subtracting the circle's equation at P1 from those at P2 and P3 leaves two linear equations for
// the centre, solved by determinants. Points (0, 20), (10, 10) and (20, 20) give det = 800, centre
// (10, 20), r = 10 and angles 90 and -90. Circle is written on success only.
bool CircleThrough3Points(const TXYPt& P1, const TXYPt& P2, const TXYPt& P3, SmPlochaKruh& Circle) {
  const double a11 = 2 * (P2.X - P1.X), a12 = 2 * (P2.Y - P1.Y);
  const double a21 = 2 * (P3.X - P1.X), a22 = 2 * (P3.Y - P1.Y);
  const double b1 = P2.X * P2.X - P1.X * P1.X + P2.Y * P2.Y - P1.Y * P1.Y;
  const double b2 = P3.X * P3.X - P1.X * P1.X + P3.Y * P3.Y - P1.Y * P1.Y;
  const double det = a11 * a22 - a12 * a21;
  // det is eight times the triangle's signed area, so it vanishes when the points lie on one line
  // or two of them coincide.
  if (std::fabs(det) <= 1e-6) return false;
  const double xc = (b1 * a22 - a12 * b2) / det;
  const double zc = (a11 * b2 - b1 * a21) / det;
  // With the centre no lower than either end, both ends lie on the lower half of the circle, where
  // the arcsine below gives their angles unambiguously.
  if (zc < P1.Y || zc < P3.Y) return false;
  // The middle point must lie below the mean height of the ends; the negated form also refuses
  // NaN.
  if (!(P2.Y < (P1.Y + P3.Y) / 2)) return false;
  const double r = std::hypot(P1.X - xc, P1.Y - zc);
  // Three points all but on one line give a centre far off: beyond a length's bound it is no
  // circle a job could hold, and the search that writes its trials into the job keeps none of it.
  if (!SmPlochaKruh::kStredRange.Holds(xc) || !SmPlochaKruh::kStredRange.Holds(zc) || !SmPlochaKruh::kPolomerRange.Holds(r))
    return false;
  Circle.Stred = TXYPt{xc, zc};
  Circle.R = r;
  Circle.Alfa1 = SafeArcSin((P3.X - xc) / r) / kDeg;
  Circle.Alfa2 = SafeArcSin((P1.X - xc) / r) / kDeg;
  return true;
}

// Takes the lower of the circle's two heights at X. If X is not strictly inside the circle the
// result is 0.0, which looks like any other height, so the caller has to keep X inside.
double CircleLowerZ(double Xc, double Zc, double R, double X) {
  const double d = R * R - (Xc - X) * (Xc - X);
  return d > 0 ? Zc - std::sqrt(d) : 0.0;
}

// The reverse of CircleThrough3Points: centre (10, 20), R = 10 and angles 90 and -90 give P1 (0,
// 20), P3 (20, 20) and, halfway between them in X, P2 (10, 10).
void SlipCircleEndPoints(const SmPlochaKruh& Circle, TXYPt& P1, TXYPt& P2, TXYPt& P3) {
  P1 = CirclePoint(Circle.Stred, Circle.R, Circle.Alfa2);
  P3 = CirclePoint(Circle.Stred, Circle.R, Circle.Alfa1);
  const double x = (P1.X + P3.X) / 2;
  P2 = TXYPt{x, CircleLowerZ(Circle.Stred.X, Circle.Stred.Y, Circle.R, x)};
}

// Walks the lower half circle from right to left in steps of one degree. The first point under the
// terrain marks the entry, the next one not under it the exit; later crossings are not looked at.
// The angles are written on success only, otherwise Error tells why.
void SlipCircleTerrainAngles(const TXYPt& Centre, const TQLRadaBodu& Terrain, double R, double& Alfa1,
                             double& Alfa2, std::string& Error) {
  static const char kOutside[] = "Smyková plocha zasahuje mimo zadaný výřez ";
  static const char kReturns[] = "Zadaná smyková plocha se vrací";
  static const char kMisses[] = "Zadaná smyková plocha neprotíná svah !";
  if (Terrain.GetCount() == 0) {
    Error = kMisses;
    return;
  }
  const double first_x = Terrain.GetPoint(Terrain.GetBaseIndex()).X;
  const double last_x = Terrain.GetPoint(Terrain.GetLastIndex()).X;
  bool entered = false;
  int entry = 0;
  for (int t = 90; t >= -90; --t) {
    const TXYPt p = CirclePoint(Centre, R, t);
    const bool under = Under(Terrain, p);
    if (!entered) {
      if (!under) continue;
      // TerrainHeight continues the terrain level beyond its ends, so a point out there can count
      // as under it; this turns such an entry away.
      if (last_x < p.X) {
        Error = kOutside;
        return;
      }
      // Already under at the first step, so there is no change from outside to narrow.
      if (t == 90) {
        Error = kReturns;
        return;
      }
      entered = true;
      entry = t;
    } else if (!under) {
      if (first_x > p.X) {
        Error = kOutside;
        return;
      }
      // If 52 is the first angle under the terrain and -18 the first one out again, the changes
      // lie between 52 and 53 and between -18 and -17, which is why the two calls pass opposite
      // states.
      Alfa1 = Narrow(Terrain, Centre, R, entry, true);
      Alfa2 = Narrow(Terrain, Centre, R, t, false);
      Error.clear();
      return;
    }
  }
  // Still under the terrain at -90 degrees, or never under it at all.
  Error = entered ? kReturns : kMisses;
}

// The polygon's end points take the terrain's height at their X and the inner points stay. A
// polygon reaching past the terrain in X is emptied instead, as the terrain has no height for its
// ends.
void FitSlipSurfaceToTerrain(const TQLRadaBodu& Terrain, TQLRadaBodu& Polygon, SmPlochaKruh& Circle) {
  if (Polygon.GetCount() > 0) {
    if (Terrain.FirstX() <= Polygon.FirstX() && Terrain.LastX() >= Polygon.LastX()) {
      for (const std::int32_t end : {Polygon.GetBaseIndex(), Polygon.GetLastIndex()}) {
        TBodRady p = Polygon.GetPoint(end);
        p.Y = Terrain.YAt(p.X);
        Polygon.PutPoint(end, p);
      }
    } else {
      Polygon.Clear();
    }
  }
  if (Circle.R > 0) {
    std::string error;
    SlipCircleTerrainAngles(Circle.Stred, Terrain, Circle.R, Circle.Alfa1, Circle.Alfa2, error);
    // The centre stays, and R = 0 marks the circle as absent, so a later call passes over it.
    if (!error.empty()) Circle.R = Circle.Alfa1 = Circle.Alfa2 = 0;
  }
}

}  // namespace velt::stab
