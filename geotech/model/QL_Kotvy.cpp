/*
 * Stores, checks and reports the anchors of a stage. Loading a list reads its anchors first, each
 * checked with the widest force range, and then Druhy, the column set, which decides how strictly
 * the forces are checked again. The same Druhy selects the layout of the report table, so it must
 * hold one of the three known sets before a list with anchors is reported. The links between
 * stages are not in these streams; until they are set, a copied anchor looks like an entered one.
 */
#include "QL_Kotvy.h"

#include "QL_ReportItem.h"
#include "HXGeom2D.h"
#include "KVBackstop.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>
#include <exception>
#include <vector>
#include <numbers>

namespace {

// Runs during static initialisation. KotvyTextBase is defined further down but has a constant
// initialiser, so it is already 0 here and is not overwritten afterwards.
const bool registered = [] {
  velt::RegisterOutTextUnit(kKotvyTextUnit, &KotvyTextBase);
  RegisterPersistentClasses({TQLKotva::StaticClass(), TQLKotvaList::StaticClass()});
  return true;
}();

// The base is added at each call, so a value set after registration takes effect. N counts from 1,
// as in KotvyCzechTexts.
std::string OutText(std::int32_t N) { return velt::ReportText(KotvyTextBase + N); }

}  // namespace

std::int32_t KotvyTextBase = 0;

VELT_DEFINE_CLASS(TQLKotva, TVeltObject)
VELT_DEFINE_CLASS(TQLKotvaList, TWRCollection)

void TQLKotva::SetDefaults() {
  Flags = 0;
  Next = Prev = nullptr;
  Pocatek = Konec1 = Konec2 = TXYPt{0, 0};
  // A length of 0 lies outside kDelkaRange, so a new anchor needs a real length before its stored
  // form can be read back.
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

// The fields carry no tags, so the order here must match Store exactly. A new field belongs at the
// end, behind a raised kVersion and with a default for older streams.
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
  // Each version only appended data: a version 1 stream has Vysledky2 but ends before Dopnuti.
  // Fields an older stream lacks are set explicitly, so nothing remains from an earlier use of the
  // object.
  for (double& v : Vysledky2) v = version >= 1 ? ReadReal(Stream) : 0;
  Dopnuti = version >= 2 ? ReadBoolean(Stream) : false;
  for (std::int32_t& i : Indexy) i = version >= 3 ? ReadInteger(Stream) : -1;
  // Whether the force was entered or computed only its list knows, from the columns it stores
  // after its items; the list holds an entered one to the entry's range.
  RequireEntriesInRange(true);
}

// A diameter of exactly 0 passes through its own range {0, 0}, while 0.5 is refused because the
// real range begins at 1. The end points and the result arrays are not checked.
void TQLKotva::RequireEntriesInRange(bool SilaVypoctena) const {
  velt::RequireInRange({{Pocatek.X, kPocatekRange, "Počátek X"},
                        {Pocatek.Y, kPocatekRange, "Počátek Z"},
                        {Delka, kDelkaRange, "Délka"},
                        {Sklon, kSklonRange, "Sklon"},
                        {VzdalMeziKotvami, kVzdalRange, "Vzdál. mezi kotv."},
                        {Prumer, Prumer == 0 ? velt::TEntryRange{0, 0} : kPrumerRange, "Průměr"},
                        {Modul, kModulRange, "Modul pružnosti"},
                        {Sila, SilaRange(SilaVypoctena), "Síla"},
                        // Carried for the program, shown nowhere: any number.
                        {HodnotaProgramu, velt::kAnyQuantityRange, "uložená hodnota kotvy"}});
}

void TQLKotva::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  // Masks a copy, so the marks on screen survive saving: flags 0x0D are stored as 0x08, which
  // keeps the analysis result bit.
  const std::uint8_t flags = Flags & ~kViewMarks;
  WriteSet(Stream, &flags, 1);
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

// With the head at (0, 0), length 10 and slope 30, dx is 8.66 and dz is 5, giving Konec1 (8.66, 5)
// and Konec2 (8.66, -5). Call it after changing the head, length or slope, because the ends are
// stored and not derived on reading.
void TQLKotva::CalcKonec() {
  const double a = Sklon * std::numbers::pi / 180;
  const double dx = Delka * std::cos(a);
  const double dz = Delka * std::sin(a);
  Konec1 = TXYPt{Pocatek.X + dx, Pocatek.Y + dz};
  Konec2 = TXYPt{Pocatek.X + dx, Pocatek.Y - dz};
}

void TQLKotva::SetSlopeFromPoints() {
  // Konec2 lies at minus the slope, so an end at 330 degrees gives back a slope of 30.
  Sklon = 360 - velt::PtAngle(velt::TXYPt{Pocatek.X, Pocatek.Y}, velt::TXYPt{Konec2.X, Konec2.Y});
  // Delka is left as it was, so Konec2 moves along the new direction to the stored length: a point
  // placed 12 m away returns to 10 m if Delka is 10.
  CalcKonec();
}

TQLKotvaList::TQLKotvaList() {
  // Positions start at 1; the loops below run from GetBaseIndex to GetLastIndex and follow this
  // setting.
  SetBaseIndex(1);
  Clear();
}

// Druhy is kept, so an emptied list still knows its program's columns.
void TQLKotvaList::Clear() {
  TWRCollection::Clear();
  Extra = 0;
  Tisknout = true;
}

TVeltObject* TQLKotvaList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLKotva> item = velt::ReadObjectAs<TQLKotva>(Stream, Context);
  // Refusing an empty item here lets the loops below use GetKotva(i) without a null test.
  if (!item) throw EReadError("Chyba čtení: seznam kotev neobsahuje žádnou kotvu");
  return item.release();
}

void TQLKotvaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  // A version 0 stream has no columns; the reset prevents an earlier value from deciding the force
  // check below.
  Druhy = 0;
  if (version >= 1) {
    std::uint8_t druhy[2] = {0, 0};
    ReadSet(Stream, druhy, 2);
    // Low byte first: 244 and 3 give 244 + 3 * 256 = 1012.
    Druhy = static_cast<std::uint16_t>(druhy[0] | druhy[1] << 8);
  }
  // In a 1012 list a computed force is recognised by Prev, which is still null at this point.
  // Checking now would treat a copy's computed force of -50 as an entered one and refuse it.
  if (Druhy != kDruhyPosudek) RequireForcesInRange();
}

void TQLKotvaList::RequireForcesInRange() const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLKotva& anchor = *GetKotva(i);
    // The range is chosen per anchor: in a 246 list a force of -5 is refused for a plain anchor
    // but accepted for a re-tensioned one, and in a 116 list it counts as computed and passes.
    velt::RequireInRange({{anchor.Sila, anchor.SilaRange(SilaVypoctena(anchor)), "Síla v kotvě"}});
  }
}

void TQLKotvaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
  // Split by hand so that the stored order does not depend on the machine's byte order.
  const std::uint8_t druhy[2] = {static_cast<std::uint8_t>(Druhy & 0xFF), static_cast<std::uint8_t>(Druhy >> 8)};
  WriteSet(Stream, druhy, 2);
}

// ---------------------------------------------------------------------------------------------
// Report

velt::com::HRESULT TQLKotvaList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TQLKotvaList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // An empty list never reaches the check of Druhy, so a list without columns raises nothing
    // until it holds an anchor.
    if (Doc && GetCount() > 0) WriteReport(Doc);
  });
}

velt::com::HRESULT TQLKotvaList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

namespace {

// Bit 7 (128) is set in 246 and 1012 but not in 116, which is why SilaVypoctena takes all forces
// of a 116 list as computed.
constexpr std::uint16_t kDruhySvah = 246;
constexpr std::uint16_t kDruhyNavrh = 116;
constexpr std::uint16_t kDruhyPosudek = TQLKotvaList::kDruhyPosudek;

// Fixed notation, two decimals, at least three characters.
std::string Num(double Value) { return velt::FloatToFixedStr(3, 2, Value); }

// The number of samples sets the column count, so each layout needs equally many samples, header
// texts and row values: 6, 5 or 8.
void SetColumns(velt::report::IVeltVystup* Doc, const std::vector<const char*>& Samples) {
  Doc->SetColumnCount(static_cast<std::int32_t>(Samples.size()));
  for (std::size_t c = 0; c < Samples.size(); ++c)
    Doc->SetColumn(static_cast<std::int32_t>(c), Samples[c], velt::report::AlignRight, 0);
}

std::vector<std::string> Texts(std::initializer_list<std::int32_t> Numbers) {
  std::vector<std::string> texts;
  for (std::int32_t n : Numbers) texts.push_back(OutText(n));
  return texts;
}

}  // namespace

void TQLKotvaList::WriteReport(velt::report::IVeltVystup* Doc) const {
  // Tested before the first output, so an unknown column set leaves no unfinished table in the
  // document. A Druhy of 0 is refused too.
  if (Druhy != kDruhySvah && Druhy != kDruhyNavrh && Druhy != kDruhyPosudek) RaiseInternalError("QL_Kotvy", 1);
  WriteOutputHeading(Doc, OutText(3));
  Doc->BeginTable(0, 0, 1, 1);
  if (Druhy == kDruhySvah) {
    SetColumns(Doc, {"12345678", "123456789", "12345678", "12345678", "123456789", "12345678"});
    // Text 7 heads both of the first two columns; texts 12 and 13 in the second row tell X from Z.
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({7, 7, 8, 9, 10, 11}));
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({12, 13, 14, 15, 16, 17}));
  } else if (Druhy == kDruhyNavrh) {
    SetColumns(Doc, {"1234567", "12345678", "12345678", "123456789", "12345678"});
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({18, 8, 9, 10, 11}));
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({19, 14, 15, 16, 17}));
  } else {
    SetColumns(Doc, {"1234567", "123456", "123456", "12345678", "12345678", "123456789", "12345678", "123456789"});
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({18, 8, 9, 10, 20, 21, 22, 23}));
    velt::WriteReportRow(Doc, velt::kOutputBlue, Texts({19, 14, 15, 16, 24, 25, 26, 27}));
  }
  Doc->EndHeader();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TQLKotva* k = GetKotva(i);
    if (Druhy == kDruhySvah) {
      velt::WriteReportRow(Doc, velt::kOutputBlack,
               {Num(k->Pocatek.X) + " ", Num(k->Pocatek.Y) + " ", Num(k->Delka) + " ", Num(k->Sklon) + " ",
                Num(k->VzdalMeziKotvami) + "  ", Num(k->Sila) + " "});
    } else if (Druhy == kDruhyNavrh) {
      velt::WriteReportRow(Doc, velt::kOutputBlack,
               {Num(k->Pocatek.Y) + " ", Num(k->Delka) + " ", Num(k->Sklon) + " ", Num(k->VzdalMeziKotvami) + "  ",
                Num(k->Sila) + " "});
    } else {
      // An anchor entered here or re-tensioned here has its own force; a plain copy keeps the
      // force of the stage before.
      const bool own = !k->Prev || k->Dopnuti;
      // Only one link is followed. A plain copy with its own force 135 and a predecessor's 120
      // prints 120 and "Ne"; once re-tensioned it prints 135 and "Ano". Prev is not owned, so the
      // earlier stage's anchor must still exist.
      const double force = own ? k->Sila : k->Prev->Sila;
      velt::WriteReportRow(Doc, velt::kOutputBlack,
               {Num(k->Pocatek.Y) + " ", Num(k->Delka) + " ", Num(k->Sklon) + " ", Num(k->VzdalMeziKotvami) + " ",
                Num(k->Prumer) + " ", Num(k->Modul), Num(force), OutText(own ? 28 : 29) + "  "});
    }
  }
  Doc->EndTable();
  Doc->WriteParagraph("");
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& KotvyCzechTexts() {
  // Built on the first call and kept, so the returned reference stays valid. The empty texts hold
  // their places: removing the second would make number 3, the table heading, come out empty.
  static const std::vector<std::string> texts = {
      "Kotvy",
      "",
      "Zadané kotvy",
      "",
      "",
      "",
      "Počátek ",
      "Délka ",
      "Sklon ",
      " Rozestup",
      " Síla  ",
      "  X [m] ",
      "  Z [m] ",
      " [m]  ",
      "[st.] ",
      "   [m]   ",
      " [kN]  ",
      "Hloubka",
      "  [m]  ",
      "Průměr ",
      "Mod.pruž.",
      "Síla  ",
      "Nová kotva",
      " [mm]  ",
      " [MPa]   ",
      "[kN]  ",
      " /dopnutí ",
      "Ano",
      "Ne"};
  return texts;
}
