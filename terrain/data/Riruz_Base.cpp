/*
 * Stores and reads the terrain document and its volume document, keeps their layers, structures
 * and working window consistent, generates the boundary around the points and offers both
 * documents as report chapters. Store writes the base class first, then a version and the fields;
 * Load follows the same order and fills in what older versions lack. Pointers are not stored:
 * edges travel as list indexes and layer soils as positions in the soil list, and the edges get
 * their pointers back before the lists are sorted. Changes reported through DataZmeneny or
 * ZneplatniStavby mark computed structures as outdated.
 */
#include "Riruz_Base.h"

#include "Com.h"
#include "ComUtils.h"
#include "JobTitle.h"
#include "KVEntryRange.h"
#include "MemVystup.h"
#include "StreamAdapter.h"
#include "RtlConvert.h"
#include "KVSysUtils.h"
#include "QL_PackDir.h"
#include "Riruz_Connect.h"
#include "OutputStyles.h"
#include "Riruz_Vystupy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Versions of the stored layouts, one for each class level. Store writes these numbers and Load
// branches on the number it finds, so a new field needs a higher number here and a default for
// older files in Load.
constexpr std::int32_t kBaseVersion = 1;
constexpr std::int32_t kBodVersion = 1;
constexpr std::int32_t kVrtVersion = 2;
constexpr std::int32_t kHranaVersion = 4;
constexpr std::int32_t kVztaznyVrtVersion = 0;
constexpr std::int32_t kStavbaInfoVersion = 1;
constexpr std::int32_t kRariruVersion = 1;
constexpr std::int32_t kNaLiniiVersion = 0;
constexpr std::int32_t kLiniovaVersion = 2;
constexpr std::int32_t kStavbaVersion = 1;

// The thickness list of a stream, each thickness in Range; NIL or a list of another class is a
// damaged stream.
std::unique_ptr<TFloatList> ReadMocnosti(TStream& Stream, std::int32_t Context, const velt::TEntryRange& Range) {
  std::unique_ptr<TFloatList> list = ReadFloatList(Stream, Context);
  if (!list) throw EReadError("Chyba čtení: chybí seznam mocností vrstev.");
  // Checked one by one at the door, because the layer and boundary code later adds and subtracts
  // thicknesses without testing them again.
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
    velt::RequireInRange({{Mocnost(*list, i), Range, "mocnost vrstvy"}});
  return list;
}

// Failures are swallowed, because a destructor calls this and the file may already be gone.
void RemoveFile(const std::string& Name) {
  if (Name.empty()) return;
  std::error_code ec;
  std::filesystem::remove(Name, ec);
}

bool FileExists(const std::string& Name) {
  std::error_code ec;
  return !Name.empty() && std::filesystem::is_regular_file(Name, ec);
}

// A flag of 1 or 0 goes first, followed by the packed content if the file exists. A name whose
// file has vanished is stored like an empty name and reads back as one.
void WritePackedFile(TStream& Stream, const std::string& Name) {
  if (FileExists(Name)) {
    WriteInteger(Stream, 1);
    PackFile(Name, Stream);
  } else {
    WriteInteger(Stream, 0);
  }
}

// A flagged file is unpacked into a new temporary file of the given prefix; answers its name.
std::string ReadPackedFile(TStream& Stream, const char* Prefix) {
  if (ReadInteger(Stream) == 0) return "";
  const std::string name = velt::GetTempFileNameEx(Prefix);
  if (name.empty()) throw EFCreateError(std::string("Nelze vytvořit dočasný soubor ") + Prefix);
  // Until the name is returned nobody else knows the file, so a failed unpacking has to remove it
  // here before the error goes on.
  try {
    UnpackFile(Stream, name);
  } catch (...) {
    RemoveFile(name);
    throw;
  }
  return name;
}

void WritePolygon(TStream& Stream, const TPolygonLinioveStavby& P) {
  WriteInteger(Stream, static_cast<std::int32_t>(P.Body.size()));
  for (const TXYZPt& b : P.Body) WriteXYZPoint(Stream, b);
  WriteInteger(Stream, P.Posledni);
  WriteDouble(Stream, P.Hodnota);
}

// A count of records of at least MinSize bytes each that the stream can still hold.
std::size_t ReadCount(TStream& Stream, std::int64_t MinSize) {
  const std::int32_t n = ReadInteger(Stream);
  // Tested before the caller sizes its array, and by division, so a large count cannot overflow.
  // With 50 bytes left and records of 24, at most 2 are accepted.
  if (n < 0 || n > velt::BytesLeft(Stream) / MinSize) throw EReadError(kDamagedStreamText);
  return static_cast<std::size_t>(n);
}

// The least a polygon can take in the stream: its point count, Posledni and Hodnota without a
// single point, 16 bytes in all.
constexpr std::int64_t kPolygonMinSize = 4 + 4 + 8;

// A section's polygon: points the program derived from the model.
TPolygonLinioveStavby ReadPolygon(TStream& Stream) {
  TPolygonLinioveStavby p;
  // A point takes 24 bytes in the stream, three doubles of 8, which bounds the count.
  p.Body.resize(ReadCount(Stream, 24));
  for (TXYZPt& b : p.Body) {
    b = ReadXYZPoint(Stream);
    RequireDerivedPointInRange(b, "bodu polygonu liniové stavby");
  }
  p.Posledni = ReadInteger(Stream);
  p.Hodnota = ReadReal(Stream);
  return p;
}

void WritePolygons(TStream& Stream, const std::vector<TPolygonLinioveStavby>& List) {
  WriteInteger(Stream, static_cast<std::int32_t>(List.size()));
  for (const auto& p : List) WritePolygon(Stream, p);
}

std::vector<TPolygonLinioveStavby> ReadPolygons(TStream& Stream) {
  std::vector<TPolygonLinioveStavby> list(ReadCount(Stream, kPolygonMinSize));
  for (auto& p : list) p = ReadPolygon(Stream);
  return list;
}

// Data is a back pointer that the items' Store leaves out, so loading code has to set it again.
void SetOwner(TWRCollection& List, TTRData* Data) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    static_cast<TTRBase*>(List.GetItem(i))->Data = Data;
}

}  // namespace

void RequirePointInRange(const TXYZPt& P, const velt::TEntryRange& Range) {
  velt::RequireInRange({{P.X, Range, "Souřadnice X"}, {P.Y, Range, "Souřadnice Y"}, {P.Z, Range, "Výška terénu Z"}});
}

// The labels are named variables because the range entries receive plain character pointers into
// them, and those must stay valid until the check has run.
void RequireDerivedPointInRange(const TXYZPt& P, const char* Of) {
  const std::string x = std::string("souřadnice X ") + Of, y = std::string("souřadnice Y ") + Of,
                    z = std::string("výška Z ") + Of;
  velt::RequireInRange({{P.X, kOdvozenaRange, x.c_str()}, {P.Y, kOdvozenaRange, y.c_str()}, {P.Z, kOdvozenaRange, z.c_str()}});
}

VELT_DEFINE_CLASS(TTRBase, TVeltObject)
VELT_DEFINE_CLASS(TTRBodTerenu, TTRBase)
VELT_DEFINE_CLASS(TTRVrt, TTRBodTerenu)
VELT_DEFINE_CLASS(TTRHrana, TTRBase)
VELT_DEFINE_CLASS(TTRVztaznyVrt, TTRBase)
VELT_DEFINE_CLASS(TTRStavbaInfo, TVeltObject)
VELT_DEFINE_CLASS(TTRRariruStavba, TTRBase)
VELT_DEFINE_CLASS(TTRRariruNaLinii, TTRRariruStavba)
VELT_DEFINE_CLASS(TTRLiniovaStavba, TTRBase)
VELT_DEFINE_CLASS(TTRStavba, TVeltObject)

void RegisterTerrainItemClasses() {
  // The static makes the registration run once, on the first call, however many documents are
  // constructed.
  static const bool done = [] {
    for (TVeltClass c : {TTRBase::StaticClass(), TTRBodTerenu::StaticClass(), TTRVrt::StaticClass(),
                         TTRHrana::StaticClass(), TTRVztaznyVrt::StaticClass(), TTRStavbaInfo::StaticClass(),
                         TTRRariruStavba::StaticClass(), TTRRariruNaLinii::StaticClass(),
                         TTRLiniovaStavba::StaticClass(), TTRStavba::StaticClass(), TTRSouradnySystem::StaticClass()})
      RegisterPersistentClassReplacing(c);
    RegisterPersistentClassReplacing(TWRCollection::StaticClass());
    RegisterPersistentClassReplacing(TFloatList::StaticClass());
    return true;
  }();
  (void)done;
}

// Counted from 1, which calls such as GetItem(1) and GetItem(2) rely on. Without a compare
// function the list keeps the order of insertion.
std::unique_ptr<TWRCollection> NewItemList(TItemCompare Compare) {
  auto list = std::make_unique<TWRCollection>();
  list->SetBaseIndex(1);
  if (Compare) {
    list->SetCompare(Compare);
    list->SetSorted(true);
  }
  return list;
}

std::unique_ptr<TWRCollection> ReadItemList(TStream& Stream, TVeltClass ItemClass, std::int32_t Context) {
  std::unique_ptr<TWRCollection> list = velt::ReadObjectAs<TWRCollection>(Stream, Context);
  if (!list) throw EReadError("Chyba čtení: chybí seznam položek.");
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
    const TVeltObject* item = list->GetItem(i);
    // This test is what permits the unchecked static casts over these lists later. Descendants
    // pass too, so a borehole is accepted where terrain points are expected, while an empty place
    // in the list is an error.
    if (!item || !item->ClassType()->InheritsFrom(ItemClass))
      throw EReadError(std::string("Chyba čtení: položka jiné třídy než ") + ItemClass->Name);
  }
  return list;
}

// Callers with a layer count pass it less one, because the last layer has no thickness of its own:
// 4 layers give 3 thicknesses. A negative count becomes an empty list.
std::unique_ptr<TFloatList> NewMocnosti(std::int32_t Count) {
  auto list = std::make_unique<TFloatList>();
  list->SetBaseIndex(1);
  list->SetCount(std::max(Count, 0));
  return list;
}

double Mocnost(const TFloatList& List, std::int32_t I) { return *static_cast<const double*>(List.GetItem(I)); }

// ---- TTRBase ----------------------------------------------------------------------------------

void TTRBase::Load(TStream& Stream, std::int32_t Context) {
  // Each class level reads its parent's part first and then a version of its own, so the levels
  // can change independently of one another.
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kBaseVersion);
  Rezerva1 = ReadInteger(Stream);
  Cislo = ReadInteger(Stream);
  Rezerva2 = ReadInteger(Stream);
  ZTerenu = ReadBoolean(Stream);
  // The condition protects more than this value: taking a byte that version 0 did not store would
  // shift everything read after it.
  Oznaceny = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kBaseVersion);
  WriteInteger(Stream, Rezerva1);
  WriteInteger(Stream, Cislo);
  WriteInteger(Stream, Rezerva2);
  WriteBoolean(Stream, ZTerenu);
  WriteBoolean(Stream, Oznaceny);
}

std::unique_ptr<TVeltObject> TTRBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // Store does not write Data, so the copy gets the pointer here. It then refers to the same
  // document without standing in one of its lists.
  static_cast<TTRBase*>(copy.get())->Data = Data;
  return copy;
}

// ---- TTRBodTerenu -----------------------------------------------------------------------------

void TTRBodTerenu::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kBodVersion);
  Bod = ReadXYZPoint(Stream);
  // Coordinates outside the entry range are refused here, before the window or boundary code can
  // compute with them.
  RequirePointInRange(Bod);
  Generovany = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRBodTerenu::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kBodVersion);
  WriteXYZPoint(Stream, Bod);
  WriteBoolean(Stream, Generovany);
}

// ---- TTRVrt -----------------------------------------------------------------------------------

TTRVrt::TTRVrt() : Mocnosti(NewMocnosti(0)) {}

TTRVrt::TTRVrt(TTRData* AData, std::int32_t PocetVrstev) : TTRBodTerenu(AData), Mocnosti(NewMocnosti(PocetVrstev - 1)) {}

void TTRVrt::Load(TStream& Stream, std::int32_t Context) {
  TTRBodTerenu::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kVrtVersion);
  Nazev = ReadString(Stream);
  if (v <= 1) {
    // Versions 0 and 1 hold the position a second time at this level. It has to be consumed, and
    // it overrides the one the point level read.
    Bod = ReadXYZPoint(Stream);
    RequirePointInRange(Bod);
  }
  // The order of this list is the order in the stream and must match the one in Store.
  for (double* d : {&Hloubka, &HPVNarazena, &HPVUstalena, &HPVVypoctova1, &HPVVypoctova2}) *d = ReadReal(Stream);
  velt::RequireInRange({{Hloubka, kHloubkaRange, "Hloubka"}, {HPVNarazena, kHloubkaRange, "HPV naražená"},
                        {HPVUstalena, kHloubkaRange, "HPV ustálená"}});
  // These two levels may be unset, so they go through the check that accepts that state besides
  // the range.
  velt::RequireInRangeOrUnset({{HPVVypoctova1, kHladinaRange, "HPV výpočtová 1"}, {HPVVypoctova2, kHladinaRange, "HPV výpočtová 2"}});
  Fiktivni = ReadBoolean(Stream);
  Mocnosti = ReadMocnosti(Stream, Context, kMocnostRange);
  // The borehole level repeats the point level's flag.
  Generovany = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRVrt::Store(TStream& Stream, std::int32_t Context) const {
  TTRBodTerenu::Store(Stream, Context);
  WriteVersion(Stream, kVrtVersion);
  WriteString(Stream, Nazev);
  for (double d : {Hloubka, HPVNarazena, HPVUstalena, HPVVypoctova1, HPVVypoctova2}) WriteDouble(Stream, d);
  WriteBoolean(Stream, Fiktivni);
  WriteObject(Stream, Mocnosti.get(), Context);
  // Load reads this copy after the point level's, so the value written here is the one that
  // counts.
  WriteBoolean(Stream, Generovany);
}

// ---- TTRHrana ---------------------------------------------------------------------------------

void TTRHrana::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kHranaVersion);
  NactenaVerze = v;
  // The ends stay nil until the owning document has its point lists and can turn Index1 and Index2
  // into pointers; until then they must not be followed.
  Bod1 = Bod2 = nullptr;
  Index1 = ReadInteger(Stream);
  Index2 = ReadInteger(Stream);
  // Version 0 stored neither value and keeps these defaults. Version 1 did store them, so they are
  // still read, to move the stream on, before the defaults replace them.
  Typ = 2;
  TypParametr = 10;
  if (v >= 1) {
    Typ = ReadInteger(Stream);
    TypParametr = ReadInteger(Stream);
    // The first stored types meant something else: they read as the default.
    if (v == 1) {
      Typ = 2;
      TypParametr = 10;
    }
  }
  // Version 3 brought this flag and version 4 the two borehole flags. Without the latter, both
  // ends are looked up among the terrain points.
  Generovana = v >= 3 ? ReadBoolean(Stream) : false;
  Bod1JeVrt = v >= 4 ? ReadBoolean(Stream) : false;
  Bod2JeVrt = v >= 4 ? ReadBoolean(Stream) : false;
}

void TTRHrana::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kHranaVersion);
  // The indexes are as fresh as the last refresh: the document's Store recomputes them from Bod1
  // and Bod2 just before it writes the edge list. An edge stored by itself may carry old ones.
  WriteInteger(Stream, Index1);
  WriteInteger(Stream, Index2);
  WriteInteger(Stream, Typ);
  WriteInteger(Stream, TypParametr);
  WriteBoolean(Stream, Generovana);
  WriteBoolean(Stream, Bod1JeVrt);
  WriteBoolean(Stream, Bod2JeVrt);
}

std::unique_ptr<TVeltObject> TTRHrana::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TTRBase::Clone(Context);
  auto* h = static_cast<TTRHrana*>(copy.get());
  // These pointers are not among the stored fields. The copy shares its end points with the
  // original, so it must not be used once they are gone.
  h->DataKubatur = DataKubatur;
  h->Bod1 = Bod1;
  h->Bod2 = Bod2;
  return copy;
}

// ---- TTRVztaznyVrt ----------------------------------------------------------------------------

void TTRVztaznyVrt::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  ReadVersion(Stream, kVztaznyVrtVersion);
  // The borehole is remembered by number, and the projection results are stored ready-made, so
  // loading does not need to find the borehole.
  CisloVrtu = ReadInteger(Stream);
  KolmaVzdalenost = ReadReal(Stream);
  VztaznaVzdalenost = ReadReal(Stream);
  PataKolmice = ReadXYZPoint(Stream);
  // What the program projects from the borehole onto the structure's line.
  velt::RequireInRange({{KolmaVzdalenost, kOdvozenaRange, "kolmá vzdálenost vztažného vrtu"},
                        {VztaznaVzdalenost, kOdvozenaRange, "vztažná vzdálenost vztažného vrtu"}});
  RequireDerivedPointInRange(PataKolmice, "paty kolmice");
  Strana = ReadBoolean(Stream);
}

void TTRVztaznyVrt::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kVztaznyVrtVersion);
  WriteInteger(Stream, CisloVrtu);
  WriteDouble(Stream, KolmaVzdalenost);
  WriteDouble(Stream, VztaznaVzdalenost);
  WriteXYZPoint(Stream, PataKolmice);
  WriteBoolean(Stream, Strana);
}

// ---- TTRStavbaInfo ----------------------------------------------------------------------------

TTRStavbaInfo::~TTRStavbaInfo() {
  // The object owns its two temporary files, which disappear with it; a second object must not be
  // given the same names.
  RemoveFile(SouborDat);
  RemoveFile(SouborVystupu);
}

void TTRStavbaInfo::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kStavbaInfoVersion);
  // The program is known by its GUID text. An empty text leaves Program nil and keeps the stored
  // name, a text that is not a GUID is an error, and a found program puts its own name in place of
  // the stored one.
  const std::string id = ReadString(Stream);
  NazevProgramu = ReadString(Stream);
  Program = nullptr;
  if (!id.empty()) {
    const std::optional<velt::com::GUID> guid = velt::com::StringToGuid(id);
    if (!guid) throw EConvertError("'" + id + "' není platný identifikátor GUID");
    Program = NajdiProgram(*guid);
    NazevProgramu = Program->AppName;
  }
  // The old file is deleted and its name emptied before unpacking, so an exception in between
  // leaves no name of a deleted file behind. The result file below is treated alike.
  RemoveFile(SouborDat);
  SouborDat.clear();
  SouborDat = ReadPackedFile(Stream, "~TD");
  RemoveFile(SouborVystupu);
  SouborVystupu.clear();
  SouborVystupu = ReadPackedFile(Stream, "~TV");
  Stav = ReadInteger(Stream);
  // A structure is not computed, computed, or computed for other data.
  velt::RequireInRange({velt::WholeValue(Stav, {0, 2}, "stav výpočtu stavby")});
  Tisknout = v >= 1 ? ReadBoolean(Stream) : true;
}

velt::com::ComPtr<velt::report::IVeltMemVystup> TTRStavbaInfo::NactiVystup(const std::string& Name) const {
  velt::com::ComPtr<velt::report::IVeltMemVystup> document;
  // Without a result file the answer is an empty pointer, which the caller has to test for.
  if (!FileExists(SouborVystupu)) return document;
  velt::report::RegisterReportClasses();
  TFileStream file(SouborVystupu, fmOpenRead);
  velt::TStreamAdapter adapter(file);
  ReadPersistObject(&adapter, &document);
  if (!document) return document;
  velt::com::OleCheck(document->SetTitle(Name.c_str()));
  velt::com::ComPtr<velt::report::IReportItem> item;
  // The printing interface is optional: a document without it is returned all the same. The value
  // -1 is true in COM's 16-bit Boolean.
  if (document->QueryInterface(velt::report::IReportItem::iid(), item.PutVoid()) == velt::com::S_OK && item)
    item->SetPrinted(Tisknout ? -1 : 0);
  return document;
}

void TTRStavbaInfo::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kStavbaInfoVersion);
  // Without a known program the identifier is empty and the name read earlier is written back, so
  // that name survives loading and saving.
  WriteString(Stream, Program ? velt::com::GuidToString(Program->ClassID) : std::string());
  WriteString(Stream, Program ? Program->AppName : NazevProgramu);
  WritePackedFile(Stream, SouborDat);
  WritePackedFile(Stream, SouborVystupu);
  WriteInteger(Stream, Stav);
  WriteBoolean(Stream, Tisknout);
}

// ---- TTRRariruStavba --------------------------------------------------------------------------

TTRRariruStavba::TTRRariruStavba() : Mocnosti(NewMocnosti(0)), Info(std::make_unique<TTRStavbaInfo>()) {}

TTRRariruStavba::TTRRariruStavba(TTRData* AData, std::int32_t PocetVrstev)
    : TTRBase(AData), Mocnosti(NewMocnosti(PocetVrstev - 1)), Info(std::make_unique<TTRStavbaInfo>()) {}

void TTRRariruStavba::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kRariruVersion);
  Nazev = ReadString(Stream);
  RezervaStavby = ReadInteger(Stream);
  Bod = ReadXYZPoint(Stream);
  RequirePointInRange(Bod);
  for (double* d : {&HPVVypoctova1, &HPVVypoctova2, &SrovnavaciVyska}) *d = ReadReal(Stream);
  // The water depths and the thicknesses at the structure come from the model; the comparison
  // height is the user's.
  velt::RequireInRange(
      {{HPVVypoctova1, kOdNulyRange, "HPV výpočtová 1"}, {HPVVypoctova2, kOdNulyRange, "HPV výpočtová 2"},
       {SrovnavaciVyska, kSouradniceRange, "Srovnávací výška"}});
  Mocnosti = ReadMocnosti(Stream, Context, kOdvozenaRange);
  // Version 0 has no program data. The structure then gets an empty record instead of nil, because
  // ZneplatniStavby follows Info without a test.
  if (v >= 1) {
    Info = velt::ReadObjectAs<TTRStavbaInfo>(Stream, Context);
    if (!Info) throw EReadError("Chyba čtení: chybí údaje o programu stavby.");
  } else {
    Info = std::make_unique<TTRStavbaInfo>();
  }
}

void TTRRariruStavba::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kRariruVersion);
  WriteString(Stream, Nazev);
  WriteInteger(Stream, RezervaStavby);
  WriteXYZPoint(Stream, Bod);
  for (double d : {HPVVypoctova1, HPVVypoctova2, SrovnavaciVyska}) WriteDouble(Stream, d);
  WriteObject(Stream, Mocnosti.get(), Context);
  WriteObject(Stream, Info.get(), Context);
}

void TTRRariruNaLinii::Load(TStream& Stream, std::int32_t Context) {
  TTRRariruStavba::Load(Stream, Context);
  ReadVersion(Stream, kNaLiniiVersion);
  RezervaLinie = ReadInteger(Stream);
  PosunNaLinii = ReadReal(Stream);
  velt::RequireInRange({{PosunNaLinii, kOdNulyRange, "posun na linii"}});
}

void TTRRariruNaLinii::Store(TStream& Stream, std::int32_t Context) const {
  TTRRariruStavba::Store(Stream, Context);
  WriteVersion(Stream, kNaLiniiVersion);
  WriteInteger(Stream, RezervaLinie);
  WriteDouble(Stream, PosunNaLinii);
}

// ---- TTRLiniovaStavba -------------------------------------------------------------------------

TTRLiniovaStavba::TTRLiniovaStavba(TTRData* AData)
    : TTRBase(AData),
      BodyLinie(NewItemList()),
      BodoveNaLinii(NewItemList(CompareByPosunNaLinii)),
      VztazneVrty(NewItemList()),
      Info(std::make_unique<TTRStavbaInfo>()) {}

void TTRLiniovaStavba::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kLiniovaVersion);
  Nazev = ReadString(Stream);
  Typ = ReadInteger(Stream);
  BodyLinie = ReadItemList(Stream, TTRBodTerenu::StaticClass(), Context);
  BodoveNaLinii = ReadItemList(Stream, TTRRariruNaLinii::StaticClass(), Context);
  VztazneVrty = ReadItemList(Stream, TTRVztaznyVrt::StaticClass(), Context);
  // A section starts with its own polygon count, so 4 bytes is the least it can take.
  Rezy.assign(ReadCount(Stream, 4), {});
  for (auto& rez : Rezy) rez = ReadPolygons(Stream);
  HPV1Rez = ReadPolygons(Stream);
  HPV2Rez = ReadPolygons(Stream);
  if (v >= 1) {
    Info = velt::ReadObjectAs<TTRStavbaInfo>(Stream, Context);
    if (!Info) throw EReadError("Chyba čtení: chybí údaje o programu stavby.");
  } else {
    Info = std::make_unique<TTRStavbaInfo>();
  }
  if (v >= 2) {
    VztaznyBod = ReadXYZPoint(Stream);
    RequirePointInRange(VztaznyBod);
  } else if (BodyLinie->GetCount() < 2) {
    // Without two line points there is no middle to take, so an older file gets the origin.
    VztaznyBod = {0, 0, 0};
  } else {
    // Versions before 2 have no reference point, and the middle of the first two line points
    // serves instead: (0, 0, 100) and (10, 20, 110) give (5, 10, 105).
    const TXYZPt a = static_cast<TTRBodTerenu*>(BodyLinie->GetItem(1))->Bod;
    const TXYZPt b = static_cast<TTRBodTerenu*>(BodyLinie->GetItem(2))->Bod;
    VztaznyBod = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  }
  // Data may still be unset at this moment; TTRData::Load sets the owner of these lists again once
  // it has filled in the line's own.
  for (TWRCollection* list : {BodyLinie.get(), BodoveNaLinii.get(), VztazneVrty.get()}) SetOwner(*list, Data);
  for (std::int32_t i = BodoveNaLinii->GetBaseIndex(); i <= BodoveNaLinii->GetLastIndex(); ++i)
    static_cast<TTRRariruNaLinii*>(BodoveNaLinii->GetItem(i))->Linie = this;
  // ReadItemList sets no compare function, unlike NewItemList. The items are sorted before the
  // list is declared sorted, so the flag does not claim an order that is not there yet.
  BodoveNaLinii->SetCompare(CompareByPosunNaLinii);
  BodoveNaLinii->Sort(CompareByPosunNaLinii);
  BodoveNaLinii->SetSorted(true);
}

void TTRLiniovaStavba::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kLiniovaVersion);
  WriteString(Stream, Nazev);
  WriteInteger(Stream, Typ);
  // Line points, structures on the line, reference boreholes: Load tells these lists apart by this
  // order and their item classes.
  for (const TWRCollection* list : {BodyLinie.get(), BodoveNaLinii.get(), VztazneVrty.get()})
    WriteObject(Stream, list, Context);
  WriteInteger(Stream, static_cast<std::int32_t>(Rezy.size()));
  for (const auto& rez : Rezy) WritePolygons(Stream, rez);
  WritePolygons(Stream, HPV1Rez);
  WritePolygons(Stream, HPV2Rez);
  WriteObject(Stream, Info.get(), Context);
  WriteXYZPoint(Stream, VztaznyBod);
}

// ---- TTRStavba --------------------------------------------------------------------------------

TTRStavba::TTRStavba() : BodyStavby(NewItemList(CompareByCislo)) {}

void TTRStavba::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kStavbaVersion);
  NactenaVerze = v;
  NadmorskaVyska = ReadReal(Stream);
  // Version 0 has no offset and gets 0.01, which then goes through the same range check as a
  // stored one.
  Offset = v >= 1 ? ReadReal(Stream) : 0.01;
  velt::RequireInRange({{NadmorskaVyska, kSouradniceRange, "Nadmořská výška"}, {Offset, kOffsetRange, "Offset"}});
  PrvniCisloBodu = ReadInteger(Stream);
  PrvniCisloHrany = ReadInteger(Stream);
  velt::RequireInRange({velt::WholeValue(PrvniCisloBodu, kPrvniCisloBoduRange, "Poč. číslování bodů"),
                        velt::WholeValue(PrvniCisloHrany, kCisloRange, "Poč. číslování hran")});
  PosledniCisloBodu = ReadInteger(Stream);
  BodyStavby = ReadItemList(Stream, TTRBodTerenu::StaticClass(), Context);
  // Puts the outline points back in number order, as the constructor's list keeps them, whatever
  // order the stream had.
  BodyStavby->SetCompare(CompareByCislo);
  BodyStavby->Sort(CompareByCislo);
  BodyStavby->SetSorted(true);
}

void TTRStavba::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kStavbaVersion);
  WriteDouble(Stream, NadmorskaVyska);
  WriteDouble(Stream, Offset);
  WriteInteger(Stream, PrvniCisloBodu);
  WriteInteger(Stream, PrvniCisloHrany);
  WriteInteger(Stream, PosledniCisloBodu);
  WriteObject(Stream, BodyStavby.get(), Context);
}

// ---- TTRSouradnySystem ------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTRSouradnySystem, TVeltObject)

double SmerovyUhel(double dx, double dy) {
  // Answers the angle of (dx, dy) from the X axis, counterclockwise, in radians from 0 to 2π. It
  // is built from the acute angle t and the signs: (-1, 1) has t = π/4 and gives 3π/4; (3, -4) has
  // c = 0.6 and t = 0.927 and gives 2π - 0.927 = 5.356. A vector shorter than 1e-5 in both axes
  // has no direction and answers 0.
  constexpr double eps = 1e-5;
  if (std::fabs(dx) < eps && std::fabs(dy) < eps) return 0;
  const double c = std::fabs(dx) / std::sqrt(dx * dx + dy * dy);
  // Has to come before the arctangent, where c is the divisor: for a direction along Y it is close
  // to 0.
  if (std::fabs(c) < eps) return dy > 0 ? M_PI / 2 : 3 * M_PI / 2;
  const double t = std::atan(std::sqrt(1 - c * c) / c);
  // The quadrant tests below ask for a dy above or below zero. Without this line (-1, 0) would
  // fall through to t, which is 0, instead of π.
  if (dx < 0 && std::fabs(dy) < eps) return M_PI;
  if (dx < 0 && dy > 0) return M_PI - t;
  if (dx < 0 && dy < 0) return M_PI + t;
  if (dx > 0 && dy < 0) return 2 * M_PI - t;
  return t;
}

// Changes map coordinates to the axes used for computing, and back. Negating twice or swapping
// twice restores the original, so one method serves both directions; with Druh 1, (3, 7) becomes
// (7, 3).
TXYPt TTRSouradnySystem::Osy(const TXYPt& P) const {
  switch (Druh) {
    case 0: return {-P.X, -P.Y};
    case 1: return {P.Y, P.X};
    default: return P;
  }
}

// The turn is the difference between the two directions, and the origin is chosen so that Lokalni1
// lands on Globalni1. There is no scale: if the two pairs are not equally far apart, the second
// point gets the right direction but not the exact place.
void TTRSouradnySystem::Spocti() {
  const TXYPt g1 = Osy(Globalni1), g2 = Osy(Globalni2);
  const double alfa = SmerovyUhel(Lokalni2.X - Lokalni1.X, Lokalni2.Y - Lokalni1.Y);
  const double beta = SmerovyUhel(g2.X - g1.X, g2.Y - g1.Y);
  // With Druh 2, local (0, 0) and (10, 0) and global (100, 200) and (100, 210) give alfa 0, beta
  // π/2 and the origin (100, 200). Local (10, 0) then maps to (100, 210).
  Natoceni = beta - alfa;
  const double c = std::cos(Natoceni), s = std::sin(Natoceni);
  Pocatek = {g1.X - (c * Lokalni1.X - s * Lokalni1.Y), g1.Y - (s * Lokalni1.X + c * Lokalni1.Y)};
  Spocteno = true;
}

// Turns, shifts, then changes the axes; the height passes through. Natoceni and Pocatek are used
// as they stand, so Spocti has to run after a reference point changes.
TXYZPt TTRSouradnySystem::LokalniNaGlobalni(const TXYZPt& P) const {
  const double c = std::cos(Natoceni), s = std::sin(Natoceni);
  const TXYPt g = Osy({c * P.X - s * P.Y + Pocatek.X, s * P.X + c * P.Y + Pocatek.Y});
  return {g.X, g.Y, P.Z};
}

// Undoes LokalniNaGlobalni in reverse order: axes first, then the shift, then the turn by the
// opposite angle. A change to one of the two methods needs its mirror image in the other.
TXYZPt TTRSouradnySystem::GlobalniNaLokalni(const TXYZPt& P) const {
  const TXYPt g = Osy({P.X, P.Y});
  const double u = g.X - Pocatek.X, v = g.Y - Pocatek.Y;
  const double c = std::cos(-Natoceni), s = std::sin(-Natoceni);
  return {c * u - s * v, s * u + c * v, P.Z};
}

void TTRSouradnySystem::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Druh = ReadInteger(Stream);
  // JTSK, Gauss-Krüger or Cartesian.
  velt::RequireInRange({velt::WholeValue(Druh, {0, 2}, "druh souřadného systému")});
  Pocatek = ReadXYPoint(Stream);
  Natoceni = ReadReal(Stream);
  Spocteno = ReadBoolean(Stream);
  // The reference points are stored beside the origin and turn computed from them, so loading does
  // not have to call Spocti.
  for (TXYPt* p : {&Lokalni1, &Lokalni2, &Globalni1, &Globalni2}) *p = ReadXYPoint(Stream);
  // The reference points are the user's; the origin and the turn follow from them.
  velt::RequireInRange({{Pocatek.X, kOdvozenaRange, "počátek souřadného systému X"},
                        {Pocatek.Y, kOdvozenaRange, "počátek souřadného systému Y"},
                        {Natoceni, kNatoceniRange, "natočení souřadného systému", 6}});
  for (const TXYPt* p : {&Lokalni1, &Lokalni2, &Globalni1, &Globalni2})
    velt::RequireInRange({{p->X, kSouradniceRange, "Souřadnice X"}, {p->Y, kSouradniceRange, "Souřadnice Y"}});
}

void TTRSouradnySystem::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Druh);
  WriteXYPoint(Stream, Pocatek);
  WriteDouble(Stream, Natoceni);
  WriteBoolean(Stream, Spocteno);
  for (const TXYPt& p : {Lokalni1, Lokalni2, Globalni1, Globalni2}) WriteXYPoint(Stream, p);
}

// ---- TTRFaze ----------------------------------------------------------------------------------

// Stored under the stage class's own name, as every terrain file holds it.
TVeltClass TTRFaze::StaticClass() {
  // The static gives the class one fixed description with one address. Its factory makes a
  // TTRFaze, so a stage created through this entry has the terrain type despite the base class's
  // name.
  static const TVeltClassInfo info{"TQLFaze", TQLFaze::StaticClass(), []() -> TVeltObject* { return new TTRFaze(); }};
  return &info;
}

void TTRFaze::GetXLimits(double& Min, double& Max) {
  const auto* data = static_cast<const TTRData*>(GetBase());
  Min = data ? data->PracovniOknoMin.X : 0;
  Max = data ? data->PracovniOknoMax.X : 0;
}

// ---- TTRData ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTRData, TQLBase)

namespace {

template <class T>
T* ItemAt(const TWRCollection& List, std::int32_t I) {
  // The type is not tested: the list must hold T, which ReadItemList ensures for loaded lists.
  return static_cast<T*>(List.GetItem(I));
}

template <class T, class F>
void ForEach(const TWRCollection& List, F&& Body) {
  // The upper bound is read again in each round, but Body must not take items out, because the one
  // that moves up into the gap would be skipped.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) Body(*ItemAt<T>(List, i));
}

template <class T>
std::unique_ptr<T> ReadTable(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> table = velt::ReadObjectAs<T>(Stream, Context);
  // A missing table is an error rather than nil, because Load goes on to set Dokument through the
  // pointer without a test.
  if (!table) throw EReadError("Chyba čtení: chybí tabulka výstupu.");
  return table;
}

// Point blocks nested in counts: every count is checked against the bytes left, each nested
// record needs at least its own int32.
std::size_t ReadNestedCount(TStream& Stream) {
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || n > velt::BytesLeft(Stream) / 4) throw EReadError(kDamagedStreamText);
  return static_cast<std::size_t>(n);
}

void ReadOldPoints(TStream& Stream, TPole3DBodu& Points) {
  // Reads point by point, where the current layout takes a whole array as one block.
  Points.resize(ReadNestedCount(Stream));
  for (TXYZPt& p : Points) p = ReadXYZPoint(Stream);
}

// The extremes of one coordinate over the points of the lists; 0 and 0 without points.
void ExtremesOf(std::initializer_list<const TWRCollection*> Lists, double TXYZPt::*Axis, double& Min, double& Max) {
  // Tells whether a first point has set the range. Starting from 0 without it, heights of 210 and
  // 250 would report a minimum of 0.
  bool any = false;
  Min = Max = 0;
  for (const TWRCollection* list : Lists)
    ForEach<TTRBodTerenu>(*list, [&](const TTRBodTerenu& b) {
      const double v = b.Bod.*Axis;
      if (!any || v < Min) Min = v;
      if (!any || v > Max) Max = v;
      any = true;
    });
}

void Extremes(const TTRData& D, double TXYZPt::*Axis, double& Min, double& Max) {
  ExtremesOf({D.Body.get(), D.Vrty.get()}, Axis, Min, Max);
}

}  // namespace

TTRData::TTRData()
    : TQLBase(std::make_unique<TQLFazeList>()),
      Body(NewItemList(CompareByCislo)),
      Hrany(NewItemList(CompareByCislo)),
      Vrty(NewItemList(CompareByCislo)),
      BodoveStavby(NewItemList(CompareByCislo)),
      LinioveStavby(NewItemList(CompareByCislo)),
      ZeminyVrstev(NewItemList()),
      SouradnySystem(std::make_unique<TTRSouradnySystem>(0)),
      VystupBody(std::make_unique<TTRBodyVystup>(this)),
      VystupHrany(std::make_unique<TTRHranyVystup>(this)),
      VystupVrty(std::make_unique<TTRVrtyVystup>(this)),
      VystupBodoveStavby(std::make_unique<TTRBodoveStavbyVystup>(this)),
      VystupLinioveStavby(std::make_unique<TTRLinioveStavbyVystup>(this)),
      VystupZakladniData(std::make_unique<TTRZakladniDataVystup>(this)),
      VystupPrirazeniZemin(std::make_unique<TTRPrirazeniZeminVystup>(this)),
      Stavba(std::make_unique<TTRStavba>()) {
  // Registers the classes before the document can be asked to load or store itself.
  RegisterTerrainClasses();
  auto* stage = new TTRFaze(this);
  // The stage is handed to the list, and AktFaze points to the same object.
  GetFazeList().Add(stage);
  AktFaze = stage;
  // The soils belong to the document's soil list. This one holds references to them, so taking out
  // a layer must not destroy its soil.
  ZeminyVrstev->SetDispMode(dmiNoDispItem);
  SetPocetVrstev(1);
  NastavVystupZemin();
  // Comes last, so that the setting up above does not count as a change to the document.
  SetModified(false);
}

TTRData::~TTRData() {
  // Edges refer to points and boreholes: they go first.
  Hrany.reset();
  // The references are dropped while the base class, destroyed after this, still has the soils.
  ZeminyVrstev->Clear();
}

// Applied by the constructor and again by Loaded, so new and loaded documents end up with the same
// value.
void TTRData::NastavVystupZemin() { GetZeminy().ParamSet.Assign(0x0FF8D19F, 4); }

void TTRData::Loaded() {
  TQLBase::Loaded();
  NastavVystupZemin();
}

// Sets the number of layers without touching the boreholes' thickness lists. Where boreholes
// exist, PridejVrstvu, VlozVrstvu and OdstranVrstvu change both together.
void TTRData::SetPocetVrstev(std::int32_t N) { ZeminyVrstev->SetCount(N); }

// Adds a layer without a soil at the end and one thickness of 0 to every borehole, which keeps the
// thicknesses one fewer than the layers. With 2 layers and the thickness 4, the list becomes 4, 0:
// the former last layer now has a thickness to be filled in.
void TTRData::PridejVrstvu() {
  ZeminyVrstev->Add(static_cast<TVeltObject*>(nullptr));
  ForEach<TTRVrt>(*Vrty, [](TTRVrt& v) {
    const double zero = 0;
    v.Mocnosti->Add(&zero);
  });
}

void TTRData::VlozVrstvu(std::int32_t K) {
  if (K < 1 || K > PocetVrstev() + 1) ZeminyVrstev->Error("VlozVrstvu - index mimo rozsah");
  ZeminyVrstev->AtInsert(K, nullptr);
  ForEach<TTRVrt>(*Vrty, [K](TTRVrt& v) {
    const double zero = 0;
    // Held between the first place and one past the last, so the insertion also works for K = 1
    // and for a borehole with fewer thicknesses than the layers call for. With 3 thicknesses, K =
    // 1 gives 1 and K = 5 gives 4.
    const std::int32_t at = std::clamp(K - 1, 1, v.Mocnosti->GetLastIndex() + 1);
    v.Mocnosti->AtInsert(at, &zero);
  });
}

// K is one past the layer that goes: layer K - 1 is removed, hence the lower limit of 2. Its
// thickness passes to layer K, so the boundaries underneath keep their depth. With thicknesses 2,
// 3, 5 and K = 3 the result is 2, 8, and the sum stays 10.
void TTRData::OdstranVrstvu(std::int32_t K) {
  if (K < 2 || K > PocetVrstev()) ZeminyVrstev->Error("OdstranVrstvu - index mimo rozsah");
  ZeminyVrstev->AtDelete(K - 1);
  ForEach<TTRVrt>(*Vrty, [K](TTRVrt& v) {
    TFloatList& m = *v.Mocnosti;
    if (!m.ValidIndex(K - 1)) return;
    // The sum is made before the deletion, while both indexes still hold. When K - 1 is the last
    // thickness, the layer after it has none to add to, and the value is dropped.
    if (K - 1 != m.GetLastIndex()) m.SetValue(K, Mocnost(m, K) + Mocnost(m, K - 1));
    m.AtClear(K - 1);
  });
}

// These six getters walk the terrain points and boreholes anew on each call, so code that needs a
// value repeatedly should keep it. A document without points and boreholes answers 0.
double TTRData::MinX() const { double a, b; Extremes(*this, &TXYZPt::X, a, b); return a; }
double TTRData::MaxX() const { double a, b; Extremes(*this, &TXYZPt::X, a, b); return b; }
double TTRData::MinY() const { double a, b; Extremes(*this, &TXYZPt::Y, a, b); return a; }
double TTRData::MaxY() const { double a, b; Extremes(*this, &TXYZPt::Y, a, b); return b; }
double TTRData::MinZ() const { double a, b; Extremes(*this, &TXYZPt::Z, a, b); return a; }
double TTRData::MaxZ() const { double a, b; Extremes(*this, &TXYZPt::Z, a, b); return b; }

double TTRData::GetMaxRozmer() const {
  // The height comes from the points and boreholes, the two plan sizes from the working window, so
  // resizing the window can change the result.
  return std::max({MaxZ() - MinZ(), PracovniOknoMax.Y - PracovniOknoMin.Y, PracovniOknoMax.X - PracovniOknoMin.X});
}

// Leaves room of 5 percent of the larger side, at least 1, and rounds outwards to whole numbers.
// Points from (0, 0) to (200, 50) get room 10 and the window (-10, -10) to (210, 60). The minimum
// of 1 gives even a single point a window with an area, which Load demands.
void TTRData::PracovniOknoKolemBodu() {
  if (Body->GetCount() == 0 && Vrty->GetCount() == 0) {
    PracovniOknoMin = {-10, -10};
    PracovniOknoMax = {10, 10};
    return;
  }
  const double x1 = MinX(), x2 = MaxX(), y1 = MinY(), y2 = MaxY();
  const double room = std::max(1.0, 0.05 * std::max(x2 - x1, y2 - y1));
  // The limit is applied last, because the room and the rounding can push a window near the edge
  // past it.
  const auto limit = [](double V) { return std::clamp(V, -kMezSouradnic, kMezSouradnic); };
  PracovniOknoMin = {limit(std::floor(x1 - room)), limit(std::floor(y1 - room))};
  PracovniOknoMax = {limit(std::ceil(x2 + room)), limit(std::ceil(y2 + room))};
}

// A cube of side s from the window's minimum corner and the lowest height, widened by 1 on each
// face; three minima come first, then three maxima. A window of 100 by 50 from (0, 0) with heights
// 200 to 220 gives -1, -1, 199, 101, 101, 301.
void TTRData::GetRozsahSceny(double (&Rozsah)[6]) const {
  const double s = GetMaxRozmer(), z = MinZ();
  const double r[6] = {PracovniOknoMin.X - 1,     PracovniOknoMin.Y - 1,     z - 1,
                       PracovniOknoMin.X + s + 1, PracovniOknoMin.Y + s + 1, z + s + 1};
  std::copy(std::begin(r), std::end(r), Rozsah);
}

void TTRData::ZneplatniStavby() {
  auto invalidate = [](TTRStavbaInfo& i) {
    // Just a computed state becomes outdated. A structure that was not computed stays at 0 and an
    // outdated one at 2, so repeated calls change nothing more.
    if (i.Stav == 1) i.Stav = 2;
  };
  ForEach<TTRRariruStavba>(*BodoveStavby, [&](TTRRariruStavba& s) { invalidate(*s.Info); });
  ForEach<TTRLiniovaStavba>(*LinioveStavby, [&](TTRLiniovaStavba& l) {
    invalidate(*l.Info);
    // Structures along a line have a state of their own, separate from the line's.
    ForEach<TTRRariruNaLinii>(*l.BodoveNaLinii, [&](TTRRariruNaLinii& s) { invalidate(*s.Info); });
  });
}

// To be called after a change to data the structures were computed from. The generated model and
// ModelVygenerovan stay as they are; the caller decides about them.
void TTRData::DataZmeneny() {
  SetModified(true);
  ZneplatniStavby();
}

void TTRData::ZeminaChanged(std::int32_t Index) {
  TQLBase::ZeminaChanged(Index);
  ZneplatniStavby();
}

void TTRData::DeleteZemina(std::int32_t Index) {
  const TVeltObject* soil = GetZeminy().GetItem(Index);
  // The references are cleared before the base class removes the soil, since afterwards the layers
  // would point to an object that is gone. A soil used in several layers is cleared in all of
  // them.
  for (std::int32_t k = 1; k <= PocetVrstev(); ++k)
    if (ZeminyVrstev->GetItem(k) == soil) ZeminyVrstev->PutItem(k, nullptr);
  ZneplatniStavby();
  TQLBase::DeleteZemina(Index);
}

// Empties the arrays without touching ModelVygenerovan. Store writes a model block whenever that
// flag is true, so code that drops the model has to look after the flag too.
void TTRData::ClearModel() {
  Trojuhelniky.clear();
  SitRozhrani.clear();
  SitHPV1.clear();
  SitHPV2.clear();
  Vrstevnice.clear();
}

// Every nested level begins with its count: SitRozhrani, SitHPV1, SitHPV2, Vrstevnice, then
// Trojuhelniky. ReadModel has to keep exactly this order, since nothing in the stream marks where
// a part begins.
void TTRData::WriteModel(TStream& Stream) const {
  WriteInteger(Stream, static_cast<std::int32_t>(SitRozhrani.size()));
  for (const auto& surface : SitRozhrani) {
    WriteInteger(Stream, static_cast<std::int32_t>(surface.size()));
    for (const auto& line : surface) WritePoints3D(Stream, line);
  }
  for (const auto* grid : {&SitHPV1, &SitHPV2}) {
    WriteInteger(Stream, static_cast<std::int32_t>(grid->size()));
    for (const auto& line : *grid) WritePoints3D(Stream, line);
  }
  WriteInteger(Stream, static_cast<std::int32_t>(Vrstevnice.size()));
  for (const auto& c : Vrstevnice) {
    WriteByte(Stream, c.Hlavni);
    WritePoints3D(Stream, c.Body);
  }
  WriteInteger(Stream, static_cast<std::int32_t>(Trojuhelniky.size()));
  for (const auto& t : Trojuhelniky) WriteTriangles3D(Stream, t);
}

void TTRData::ReadModel(TStream& Stream) {
  // Starts from empty arrays. An error midway leaves a partly filled model, which the caller has
  // to drop.
  ClearModel();
  SitRozhrani.resize(ReadNestedCount(Stream));
  for (auto& surface : SitRozhrani) {
    surface.resize(ReadNestedCount(Stream));
    for (auto& line : surface) ReadPoints3D(Stream, line);
  }
  for (auto* grid : {&SitHPV1, &SitHPV2}) {
    grid->resize(ReadNestedCount(Stream));
    for (auto& line : *grid) ReadPoints3D(Stream, line);
  }
  Vrstevnice.resize(ReadNestedCount(Stream));
  for (auto& c : Vrstevnice) {
    c.Hlavni = ReadByte(Stream);
    ReadPoints3D(Stream, c.Body);
  }
  Trojuhelniky.resize(ReadNestedCount(Stream));
  for (auto& t : Trojuhelniky) ReadTriangles3D(Stream, t);
}

// Load keeps nothing of what is read here. The block lies in the middle of the stream and has to
// be passed to reach the fields behind it.
void TTRData::ReadOldModel(TStream& Stream, std::int32_t Version) {
  ClearModel();
  // Version 0 has one more number in front, read to get past it.
  if (Version == 0) ReadReal(Stream);
  SitRozhrani.resize(ReadNestedCount(Stream));
  for (auto& surface : SitRozhrani) {
    surface.resize(ReadNestedCount(Stream));
    for (auto& line : surface) ReadOldPoints(Stream, line);
  }
  for (auto* grid : {&SitHPV1, &SitHPV2}) {
    grid->resize(ReadNestedCount(Stream));
    for (auto& line : *grid) ReadOldPoints(Stream, line);
  }
  Vrstevnice.resize(ReadNestedCount(Stream));
  for (auto& c : Vrstevnice) {
    c.Hlavni = ReadByte(Stream);
    ReadOldPoints(Stream, c.Body);
  }
  // Blocks before version 6 end without triangles; reading on would run into the fields that
  // follow.
  if (Version >= 6) {
    Trojuhelniky.resize(ReadNestedCount(Stream));
    for (auto& surface : Trojuhelniky) {
      surface.resize(ReadNestedCount(Stream));
      for (auto& t : surface)
        for (TXYZPt& p : t.P) p = ReadXYZPoint(Stream);
    }
  }
}

void TTRData::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  // VystupPrirazeniZemin is missing from this row on purpose of the layout: Load looks for it
  // behind the model, where it is written below.
  for (const TTRVystupTabulka* t : {VystupBody.get(), VystupHrany.get(), VystupVrty.get(), VystupBodoveStavby.get(),
                                    VystupLinioveStavby.get(), VystupZakladniData.get()})
    WriteObject(Stream, t, Context);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, RezervaCislo);
  WriteXYPoint(Stream, PracovniOknoMin);
  WriteXYPoint(Stream, PracovniOknoMax);
  WriteString(Stream, RezervaText);
  WriteBoolean(Stream, HPV1);
  WriteBoolean(Stream, HPV2);
  // An edge stores its ends as indexes in the point or borehole list.
  ForEach<TTRHrana>(*Hrany, [this](const TTRHrana& h) {
    // Refreshed just before the lists are written, so the indexes match the order that goes into
    // the stream. The flag picks the list in which the end is kept.
    h.Index1 = (h.Bod1JeVrt ? Vrty : Body)->IndexOf(h.Bod1);
    h.Index2 = (h.Bod2JeVrt ? Vrty : Body)->IndexOf(h.Bod2);
  });
  for (const TWRCollection* list : {Body.get(), Hrany.get(), Vrty.get(), BodoveStavby.get(), LinioveStavby.get()})
    WriteObject(Stream, list, Context);
  WriteBoolean(Stream, ModelVygenerovan);
  TLongintList soils;
  for (std::int32_t k = 1; k <= PocetVrstev(); ++k) {
    const TVeltObject* soil = ZeminyVrstev->GetItem(k);
    // A soil is stored by its position, as its address means nothing in another run; -1 stands for
    // a layer without a soil.
    soils.Add(soil ? GetZeminy().IndexOf(soil) : -1);
  }
  WriteObject(Stream, &soils, Context);
  WriteBoolean(Stream, GlobalniZadani);
  WriteBoolean(Stream, GlobalniZadaniVrtu);
  WriteObject(Stream, SouradnySystem.get(), Context);
  for (std::int32_t c : PosledniCisla) WriteInteger(Stream, c);
  WriteObject(Stream, Stavba.get(), Context);
  WriteBoolean(Stream, VolbaTisku);
  WriteDouble(Stream, AktivniOkraj);
  // Load decides by the flag written earlier whether to expect this block, so flag and block have
  // to agree.
  if (ModelVygenerovan) WriteModel(Stream);
  WriteObject(Stream, VystupPrirazeniZemin.get(), Context);
  WriteBoolean(Stream, PriznakVysledku);
}

void TTRData::Load(TStream& Stream, std::int32_t Context) {
  TQLBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kVersion);
  NactenaVerze = v;
  VystupBody = ReadTable<TTRVystupTabulka>(Stream, Context);
  VystupHrany = ReadTable<TTRVystupTabulka>(Stream, Context);
  // Versions before 3 hold two tables. The other four are then made new, without a document, and
  // get it further down with the rest.
  if (v >= 3) {
    VystupVrty = ReadTable<TTRVystupTabulka>(Stream, Context);
    VystupBodoveStavby = ReadTable<TTRVystupTabulka>(Stream, Context);
    VystupLinioveStavby = ReadTable<TTRVystupTabulka>(Stream, Context);
    VystupZakladniData = ReadTable<TTRVystupTabulka>(Stream, Context);
  } else {
    VystupVrty = std::make_unique<TTRVrtyVystup>();
    VystupBodoveStavby = std::make_unique<TTRBodoveStavbyVystup>();
    VystupLinioveStavby = std::make_unique<TTRLinioveStavbyVystup>();
    VystupZakladniData = std::make_unique<TTRZakladniDataVystup>();
  }
  Tisknout = ReadBoolean(Stream);
  RezervaCislo = ReadInteger(Stream);
  PracovniOknoMin = ReadXYPoint(Stream);
  PracovniOknoMax = ReadXYPoint(Stream);
  // The working window as its dialog takes it: within the coordinate bound, each maximum above
  // its minimum.
  velt::RequireInRange({{PracovniOknoMin.X, kSouradniceRange, "pracovní okno X min"},
                        {PracovniOknoMin.Y, kSouradniceRange, "pracovní okno Y min"},
                        {PracovniOknoMax.X, kSouradniceRange, "pracovní okno X max"},
                        {PracovniOknoMax.Y, kSouradniceRange, "pracovní okno Y max"}});
  // Written as a negated condition so that a window containing NaN is refused as well, because
  // comparisons with NaN are false.
  if (!(PracovniOknoMin.X < PracovniOknoMax.X && PracovniOknoMin.Y < PracovniOknoMax.Y))
    throw EReadError("Chyba čtení: pracovní okno nemá žádnou plochu.");
  RezervaText = ReadString(Stream);
  HPV1 = ReadBoolean(Stream);
  HPV2 = ReadBoolean(Stream);
  // Edges go first: they refer to the points and boreholes being replaced.
  Hrany.reset();
  Body = ReadItemList(Stream, TTRBodTerenu::StaticClass(), Context);
  Hrany = ReadItemList(Stream, TTRHrana::StaticClass(), Context);
  Vrty = ReadItemList(Stream, TTRVrt::StaticClass(), Context);
  BodoveStavby = ReadItemList(Stream, TTRRariruStavba::StaticClass(), Context);
  LinioveStavby = ReadItemList(Stream, TTRLiniovaStavba::StaticClass(), Context);
  ModelVygenerovan = ReadBoolean(Stream);
  std::unique_ptr<TLongintList> soils = ReadLongintList(Stream, Context);
  if (!soils) throw EReadError("Chyba čtení: chybí přiřazení zemin.");
  ClearModel();
  // In versions up to 7 the model block stands here, ahead of the remaining fields, and has to be
  // read through although it is dropped below.
  if (v <= 7 && ModelVygenerovan) ReadOldModel(Stream, v);
  GlobalniZadani = ReadBoolean(Stream);
  GlobalniZadaniVrtu = v >= 14 ? ReadBoolean(Stream) : false;
  SouradnySystem = velt::ReadObjectAs<TTRSouradnySystem>(Stream, Context);
  if (!SouradnySystem) throw EReadError("Chyba čtení: chybí souřadný systém.");
  for (std::int32_t& c : PosledniCisla) c = ReadInteger(Stream);
  if (v >= 2) {
    Stavba = velt::ReadObjectAs<TTRStavba>(Stream, Context);
    if (!Stavba) throw EReadError("Chyba čtení: chybí stavba.");
  } else {
    Stavba = std::make_unique<TTRStavba>();
  }
  VolbaTisku = v >= 5 ? ReadBoolean(Stream) : true;
  // A model of the older layouts is never used.
  const bool old_model = v < 10 && ModelVygenerovan;
  // Cleared after old_model has noted the stored value. From here on an older document counts as
  // having no model.
  if (v < 10) ModelVygenerovan = false;
  ClearModel();
  // Older files get a margin of 0. The boundary generated for them then has corners but no side
  // points.
  AktivniOkraj = v >= 7 ? ReadReal(Stream) : 0;
  velt::RequireInRange({{AktivniOkraj, kAktivniOkrajRange, "aktivní okraj"}});
  if (ModelVygenerovan) {
    ReadModel(Stream);
  } else if (old_model && v >= 8) {
    // Versions 8 and 9 may hold a block of the current layout here: it is consumed when it reads
    // whole, and dropped.
    const std::int64_t at = Stream.GetPosition();
    try {
      ReadModel(Stream);
    } catch (const EReadError&) {
      // The failed attempt has moved the stream. Going back lets the next field be read from where
      // the block would have begun.
      Stream.SetPosition(at);
    }
    ClearModel();
  }
  if (v >= 11)
    VystupPrirazeniZemin = ReadTable<TTRVystupTabulka>(Stream, Context);
  else
    VystupPrirazeniZemin = std::make_unique<TTRPrirazeniZeminVystup>();
  PriznakVysledku = v >= 13 ? ReadBoolean(Stream) : false;

  // The tables get their document here, whether they were read or newly made above.
  for (TTRVystupTabulka* t : {VystupBody.get(), VystupHrany.get(), VystupVrty.get(), VystupBodoveStavby.get(),
                              VystupLinioveStavby.get(), VystupZakladniData.get(), VystupPrirazeniZemin.get()})
    t->Dokument = this;
  for (TWRCollection* list : {Body.get(), Vrty.get(), BodoveStavby.get()}) SetOwner(*list, this);
  ForEach<TTRLiniovaStavba>(*LinioveStavby, [this](TTRLiniovaStavba& l) {
    l.Data = this;
    // Repeats what the line's own Load did at a time when it might not yet know its document.
    for (TWRCollection* list : {l.BodyLinie.get(), l.BodoveNaLinii.get(), l.VztazneVrty.get()}) SetOwner(*list, this);
  });
  // The stored indexes refer to the order in which the lists were written, so the pointers have to
  // be found before the sorting below moves the items.
  ForEach<TTRHrana>(*Hrany, [this](TTRHrana& h) {
    h.Data = this;
    // An index outside its list is the list's range error.
    h.Bod1 = ItemAt<TTRBodTerenu>(*(h.Bod1JeVrt ? Vrty : Body), h.Index1);
    h.Bod2 = ItemAt<TTRBodTerenu>(*(h.Bod2JeVrt ? Vrty : Body), h.Index2);
  });
  // Sorting no longer disturbs the edges, which hold pointers by now. The lists came from
  // ReadItemList without a compare function and get it here.
  for (TWRCollection* list : {Body.get(), Hrany.get(), Vrty.get(), BodoveStavby.get(), LinioveStavby.get()}) {
    list->SetCompare(CompareByCislo);
    list->Sort(CompareByCislo);
    list->SetSorted(true);
  }
  // Like the constructor's list, this one does not own the soils. It gets one entry for each
  // stored position, which settles the number of layers.
  ZeminyVrstev = NewItemList();
  ZeminyVrstev->SetDispMode(dmiNoDispItem);
  for (std::int32_t i = soils->GetBaseIndex(); i <= soils->GetLastIndex(); ++i) {
    const std::int32_t index = soils->GetValue(i);
    ZeminyVrstev->Add(index == -1 ? nullptr : GetZeminy().GetItem(index));
  }
  // Needs the window, the margin, the owners, the ends of the edges and the number of layers, so
  // it cannot run before all of these are in place.
  if (v < 9) GenerujOkraj();
  Loaded();
}

std::string NazevStavuVypoctu(std::int32_t Stav) {
  static const char* const texts[] = {"Nespočteno", "Spočteno", "Spočteno pro jiná data"};
  if (Stav < 0 || Stav > 2) RaiseInternalError("Riruz_Base", 2);
  return texts[Stav];
}

std::string NazevSouradnehoSystemu(std::int32_t Druh) {
  static const char* const texts[] = {"JTSK", "Gauss-Krüger", "Kartézský"};
  if (Druh < 0 || Druh > 2) RaiseInternalError("Riruz_Base", 3);
  return texts[Druh];
}

void RegisterTerrainClasses() {
  RegisterTerrainItemClasses();
  RegisterTerrainTableClasses();
  static const bool done = [] {
    for (TVeltClass c : {TTRData::StaticClass(), TTRKubaturyData::StaticClass(), TTRKubaturyVrstva::StaticClass(),
                         TTRFaze::StaticClass(), TQLFazeList::StaticClass(),
                         TQLZeminaList::StaticClass(), TQLZemina::StaticClass(), TLongintList::StaticClass()})
      RegisterPersistentClassReplacing(c);
    return true;
  }();
  (void)done;
}

// ---- Generated boundary -----------------------------------------------------------------------

namespace {

// The first item of List nearest to P in plan, nil for an empty list.
TTRBodTerenu* Nearest(const TWRCollection& List, const TXYZPt& P, double& Distance) {
  // Distance is left untouched for an empty list, so the returned pointer has to be tested first.
  // Of items equally near, the first in the list wins.
  TTRBodTerenu* best = nullptr;
  ForEach<TTRBodTerenu>(List, [&](TTRBodTerenu& b) {
    const double d = Distance2D(b.Bod, P);
    if (!best || d < Distance) {
      best = &b;
      Distance = d;
    }
  });
  return best;
}

bool IsVrt(const TTRBodTerenu* B) { return B->ClassType()->InheritsFrom(TTRVrt::StaticClass()); }

}  // namespace

// Rebuilds the boundary from scratch: generated items go, then corners, side points and connecting
// edges are made anew, so repeated calls do not pile items up. New points are held apart until the
// end; searches and loops over Body meanwhile see the user's points alone.
void TTRData::GenerujOkraj() {
  // 1. The old boundary goes, edges first where they end at a generated point.
  for (std::int32_t i = Body->GetBaseIndex(); i <= Body->GetLastIndex();) {
    auto* p = ItemAt<TTRBodTerenu>(*Body, i);
    // The index moves on just when nothing was removed, because the following item slides into the
    // freed place. The other removing loops work the same way.
    if (!p->Generovany) {
      ++i;
      continue;
    }
    for (std::int32_t e = Hrany->GetBaseIndex(); e <= Hrany->GetLastIndex();) {
      auto* h = ItemAt<TTRHrana>(*Hrany, e);
      if (h->Bod1 == p || h->Bod2 == p)
        Hrany->AtClear(e);
      else
        ++e;
    }
    Body->AtClear(i);
  }
  for (std::int32_t i = Vrty->GetBaseIndex(); i <= Vrty->GetLastIndex();)
    if (ItemAt<TTRVrt>(*Vrty, i)->Generovany) {
      // Edges of the user's ending at a generated borehole cannot outlive it.
      auto* v = ItemAt<TTRVrt>(*Vrty, i);
      for (std::int32_t e = Hrany->GetBaseIndex(); e <= Hrany->GetLastIndex();) {
        auto* h = ItemAt<TTRHrana>(*Hrany, e);
        // Generated edges are left to the next loop, which removes them by their flag alone and so
        // does not follow ends that may already be gone.
        if (!h->Generovana && (h->Bod1 == v || h->Bod2 == v))
          Hrany->AtClear(e);
        else
          ++e;
      }
      Vrty->AtClear(i);
    } else {
      ++i;
    }
  for (std::int32_t e = Hrany->GetBaseIndex(); e <= Hrany->GetLastIndex();)
    if (ItemAt<TTRHrana>(*Hrany, e)->Generovana)
      Hrany->AtClear(e);
    else
      ++e;
  // 2.
  if (Body->GetCount() == 0 && Vrty->GetCount() == 0) return;

  const double x1 = PracovniOknoMin.X, y1 = PracovniOknoMin.Y, x2 = PracovniOknoMax.X, y2 = PracovniOknoMax.Y;
  // Taken after the old corners are removed, so it speaks of the user's boreholes. Without them
  // the corners become plain points, with them boreholes that carry layers.
  const bool no_vrty = Vrty->GetCount() == 0;
  std::vector<TTRBodTerenu*> boundary;  // the boundary items, not owned until placed
  std::vector<std::unique_ptr<TTRBodTerenu>> new_points;
  // 3. Corners.
  const TXYPt corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  std::vector<TTRVrt*> corner_vrty;
  for (int k = 1; k <= 4; ++k) {
    const TXYZPt c{corners[k - 1].X, corners[k - 1].Y, 0};
    double dp = 0;
    TTRBodTerenu* np = Nearest(*Body, c, dp);
    double z = np ? np->Bod.Z : MinZ();
    if (no_vrty) {
      auto p = std::make_unique<TTRBodTerenu>(this);
      p->Bod = {c.X, c.Y, z};
      p->Generovany = true;
      p->Cislo = 10000 + k;
      boundary.push_back(p.get());
      new_points.push_back(std::move(p));
      continue;
    }
    double dv = 0;
    auto* b = static_cast<TTRVrt*>(Nearest(*Vrty, c, dv));
    // The height comes from the nearer of the two, point or borehole; at equal distance the point
    // wins. Without terrain points the borehole is the source.
    if (!np || dp > dv) z = b->Bod.Z;
    auto v = std::make_unique<TTRVrt>(this, PocetVrstev());
    // A source borehole with fewer thicknesses than the layers call for is filled up with 0.
    for (std::int32_t i = 1; i <= v->Mocnosti->GetLastIndex(); ++i)
      v->Mocnosti->SetValue(i, b->Mocnosti->ValidIndex(i) ? Mocnost(*b->Mocnosti, i) : 0);
    v->Nazev = "Hraniční vrt číslo " + std::to_string(k);
    v->Bod = {c.X, c.Y, z};
    v->Hloubka = b->Hloubka;
    v->HPVNarazena = b->HPVNarazena;
    v->HPVUstalena = b->HPVUstalena;
    v->Fiktivni = true;
    v->Generovany = true;
    v->Cislo = 10000 + k;
    // How far the corner lies below the source borehole. The layer boundaries are to keep their
    // absolute height, so thickness is taken off or added at the top. Thicknesses 2 and 3 with j =
    // 3 become 0 and 2; with j = -1.5 they become 3.5 and 3.
    double j = b->Bod.Z - z;
    if (v->Mocnosti->GetCount() == 0) {
      v->HPVVypoctova1 = b->HPVVypoctova1;
      v->HPVVypoctova2 = b->HPVVypoctova2;
    } else {
      v->HPVVypoctova1 = b->HPVVypoctova1 - j;
      v->HPVVypoctova2 = b->HPVVypoctova2 - j;
      TFloatList& m = *v->Mocnosti;
      if (j > 0) {
        // Layers are used up from the top until j is spent. If j exceeds the whole sum, they all
        // end at 0 and the remainder is dropped.
        for (std::int32_t i = 1; i <= m.GetLastIndex() && j > 0; ++i) {
          const double t = Mocnost(m, i);
          if (t >= j) {
            m.SetValue(i, t - j);
            j = 0;
          } else {
            j -= t;
            m.SetValue(i, 0);
          }
        }
      } else {
        // Here j is zero or negative, so subtracting it thickens the first layer or leaves it
        // alone.
        m.SetValue(1, Mocnost(m, 1) - j);
      }
    }
    corner_vrty.push_back(v.get());
    boundary.push_back(v.get());
    // The list takes over the borehole, while boundary keeps a plain pointer for the edges made
    // below.
    Vrty->Add(v.release());
  }
  // 4. Side points opposite every item within the active margin.
  std::int32_t n = no_vrty ? 5 : 1;
  // AktivniOkraj is a fraction of the window: 0.1 of a width of 200 makes a strip 20 wide. An item
  // 15 from the left side then gets a point on that side with its own Y and height.
  const double mw = AktivniOkraj * (x2 - x1), mh = AktivniOkraj * (y2 - y1);
  auto sides = [&](const TXYZPt& b) {
    auto add = [&](double x, double y) {
      auto p = std::make_unique<TTRBodTerenu>(this);
      p->Bod = {x, y, b.Z};
      p->Generovany = true;
      // Where the corners are points they hold 10001 to 10004 in this list, and n starts at 5.
      // Corner boreholes are numbered in their own list, so side points then begin at 10001.
      p->Cislo = 10000 + n++;
      boundary.push_back(p.get());
      new_points.push_back(std::move(p));
    };
    // The strict comparisons leave out items on the side itself or beyond it. An item near a
    // corner passes two of the tests and gets two points.
    if (x1 < b.X && b.X < x1 + mw) add(x1, b.Y);
    if (y1 < b.Y && b.Y < y1 + mh) add(b.X, y1);
    if (x2 - mw < b.X && b.X < x2) add(x2, b.Y);
    if (y2 - mh < b.Y && b.Y < y2) add(b.X, y2);
  };
  ForEach<TTRBodTerenu>(*Body, [&](TTRBodTerenu& b) { sides(b.Bod); });
  ForEach<TTRVrt>(*Vrty, [&](TTRVrt& v) {
    // The corner boreholes already stand in this list and must not produce side points of their
    // own.
    if (!v.Generovany) sides(v.Bod);
  });
  // 5. Edges along the sides: left, right, top, bottom, each chain in ascending order.
  struct TSide {
    // Order brings the items on the side to the front and On tells where they end. Both have to
    // speak of the same side, because the loop below stops at the first item that On refuses.
    TItemCompare Order;
    bool (*On)(const TXYZPt&, double);
    double Value;
  };
  const TSide order[4] = {{CompareOnLeftEdge, [](const TXYZPt& p, double v) { return p.X == v; }, x1},
                          {CompareOnRightEdge, [](const TXYZPt& p, double v) { return p.X == v; }, x2},
                          {CompareOnTopEdge, [](const TXYZPt& p, double v) { return p.Y == v; }, y2},
                          {CompareOnBottomEdge, [](const TXYZPt& p, double v) { return p.Y == v; }, y1}};
  std::int32_t edge = 1;
  for (const TSide& side : order) {
    // Sorted as a fresh copy for each side. A corner lies on two sides and so enters two chains,
    // which closes the ring. A side with its two corners and two points between them gives three
    // edges.
    std::vector<TTRBodTerenu*> chain = boundary;
    std::stable_sort(chain.begin(), chain.end(),
                     [&](const TTRBodTerenu* a, const TTRBodTerenu* b) { return side.Order(a, b) < 0; });
    for (std::size_t i = 0; i + 1 < chain.size() && side.On(chain[i]->Bod, side.Value) &&
                            side.On(chain[i + 1]->Bod, side.Value);
         ++i) {
      auto h = std::make_unique<TTRHrana>(this);
      h->Bod1 = chain[i];
      h->Bod2 = chain[i + 1];
      h->TypParametr = 1;
      h->Generovana = true;
      // Store uses these flags to choose the list for the index of each end, so they have to match
      // the list the item is kept in.
      h->Bod1JeVrt = IsVrt(chain[i]);
      h->Bod2JeVrt = IsVrt(chain[i + 1]);
      h->Cislo = 10000 + edge++;
      Hrany->Add(h.release());
    }
  }
  // 6. The points join the document.
  for (auto& p : new_points) Body->Add(p.release());
}

// ---- Volume document --------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTRKubaturyVrstva, TVeltObject)
VELT_DEFINE_CLASS(TTRKubaturyData, TQLBase)

void TTRKubaturyVrstva::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Read to get past it; no field here depends on the version.
  ReadVersion(Stream, 0);
  Cislo = ReadInteger(Stream);
  Nasypano = ReadReal(Stream);
  Vytezeno = ReadReal(Stream);
}

void TTRKubaturyVrstva::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Cislo);
  WriteDouble(Stream, Nasypano);
  WriteDouble(Stream, Vytezeno);
}

TTRKubaturyData::TTRKubaturyData(TTRData* ARiruz)
    : TQLBase(std::make_unique<TQLFazeList>()),
      Riruz(ARiruz),
      Body(NewItemList(CompareByCislo)),
      Hrany(NewItemList(CompareByCislo)),
      VystupZakladniData(std::make_unique<TTRZakladniDataKubaturVystup>(this)),
      VystupBody(std::make_unique<TTRBodyKubaturVystup>(this)),
      VystupHrany(std::make_unique<TTRHranyKubaturVystup>(this)),
      Vrstvy(NewItemList()),
      Stavba(std::make_unique<TTRStavba>()) {
  RegisterTerrainClasses();
  auto* stage = new TTRFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  SetModified(false);
}

// Takes generated items out of the lists before these are destroyed or replaced. Items in FNactene
// came from the stream and stay with their list. The others are detached with AtDelete, where the
// terrain document's boundary code uses AtClear.
void TTRKubaturyData::ReleaseGenerated() {
  auto read = [this](const TVeltObject* item) {
    return std::find(FNactene.begin(), FNactene.end(), item) != FNactene.end();
  };
  // A Load that fails after dropping the edges leaves Hrany nil, and the destructor still comes
  // through here.
  if (Hrany) {
    for (std::int32_t i = Hrany->GetBaseIndex(); i <= Hrany->GetLastIndex();) {
      if (ItemAt<TTRHrana>(*Hrany, i)->Generovana && !read(Hrany->GetItem(i)))
        Hrany->AtDelete(i);
      else
        ++i;
    }
  }
  if (Body) {
    for (std::int32_t i = Body->GetBaseIndex(); i <= Body->GetLastIndex();) {
      if (ItemAt<TTRBodTerenu>(*Body, i)->Generovany && !read(Body->GetItem(i)))
        Body->AtDelete(i);
      else
        ++i;
    }
  }
  // Emptied last, since both loops ask it; Load fills it again with the items it reads.
  FNactene.clear();
}

TTRKubaturyData::~TTRKubaturyData() {
  ReleaseGenerated();
  // Edges hold pointers into Body, so they go before the points do.
  Hrany.reset();
}

double TTRKubaturyData::MinZ() const {
  double min, max;
  // Looks at this document's own points; those of the terrain document in Riruz are not
  // considered.
  ExtremesOf({Body.get()}, &TXYZPt::Z, min, max);
  return min;
}

double TTRKubaturyData::MaxZ() const {
  double min, max;
  ExtremesOf({Body.get()}, &TXYZPt::Z, min, max);
  return max;
}

void TTRKubaturyData::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, RezervaCislo);
  ForEach<TTRHrana>(*Hrany, [this](const TTRHrana& h) {
    // Both ends are looked up in Body, as volume edges do not use the borehole flags. It has to
    // happen before the lists are written.
    h.Index1 = Body->IndexOf(h.Bod1);
    h.Index2 = Body->IndexOf(h.Bod2);
  });
  WriteObject(Stream, Body.get(), Context);
  WriteObject(Stream, Hrany.get(), Context);
  WriteBoolean(Stream, ModelVygenerovan);
  WriteInteger(Stream, PosledniCisloBodu);
  WriteInteger(Stream, PosledniCisloHrany);
  WriteObject(Stream, Vrstvy.get(), Context);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, VystupBody.get(), Context);
  WriteObject(Stream, VystupHrany.get(), Context);
  WriteObject(Stream, VystupZakladniData.get(), Context);
  WriteObject(Stream, Stavba.get(), Context);
  // The model comes last and depends on the flag written above. Trojuhelniky is one flat array
  // here, not one for each surface as in the terrain document.
  if (ModelVygenerovan) {
    WriteInteger(Stream, static_cast<std::int32_t>(SitPovrchu.size()));
    for (const auto& line : SitPovrchu) WritePoints3D(Stream, line);
    WriteInteger(Stream, static_cast<std::int32_t>(Vrstevnice.size()));
    for (const auto& c : Vrstevnice) {
      WriteByte(Stream, c.Hlavni);
      WritePoints3D(Stream, c.Body);
    }
    WriteTriangles3D(Stream, Trojuhelniky);
  }
}

void TTRKubaturyData::Load(TStream& Stream, std::int32_t Context) {
  TQLBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kVersion);
  NactenaVerze = v;
  RezervaCislo = ReadInteger(Stream);
  if (v < 8) {
    // Versions before 8 hold two plan points here; they are read to get past them and dropped.
    ReadXYPoint(Stream);
    ReadXYPoint(Stream);
  }
  // Has to run while the old lists still exist and FNactene still describes them.
  ReleaseGenerated();
  Hrany.reset();
  Body = ReadItemList(Stream, TTRBodTerenu::StaticClass(), Context);
  // Remembers what the stream created, so that ReleaseGenerated leaves these items to their list.
  ForEach<TTRBodTerenu>(*Body, [this](TTRBodTerenu& b) { FNactene.push_back(&b); });
  Hrany = ReadItemList(Stream, TTRHrana::StaticClass(), Context);
  ForEach<TTRHrana>(*Hrany, [this](TTRHrana& h) { FNactene.push_back(&h); });
  ModelVygenerovan = ReadBoolean(Stream);
  ForEach<TTRBodTerenu>(*Body, [this](TTRBodTerenu& b) {
    // A volume item has DataKubatur set and Data nil, so code that goes through Data, as OwnerOf
    // does, has to expect nil.
    b.Data = nullptr;
    b.DataKubatur = this;
  });
  // As in the terrain document, indexes become pointers while the lists still have their stored
  // order.
  ForEach<TTRHrana>(*Hrany, [this](TTRHrana& h) {
    h.Data = nullptr;
    h.DataKubatur = this;
    // An index outside the point list is the list's range error.
    h.Bod1 = ItemAt<TTRBodTerenu>(*Body, h.Index1);
    h.Bod2 = ItemAt<TTRBodTerenu>(*Body, h.Index2);
  });
  for (TWRCollection* list : {Body.get(), Hrany.get()}) {
    list->SetCompare(CompareByCislo);
    list->Sort(CompareByCislo);
    list->SetSorted(true);
  }
  SitPovrchu.clear();
  Vrstevnice.clear();
  Trojuhelniky.clear();
  // Read to get past the older block. ModelVygenerovan must still hold the stored value at this
  // point and is therefore cleared further down.
  if (v <= 5 && ModelVygenerovan) {
    SitPovrchu.resize(ReadNestedCount(Stream));
    for (auto& line : SitPovrchu) ReadOldPoints(Stream, line);
    Vrstevnice.resize(ReadNestedCount(Stream));
    for (auto& c : Vrstevnice) {
      c.Hlavni = ReadByte(Stream);
      ReadOldPoints(Stream, c.Body);
    }
    // Among these older layouts, version 5 alone has triangles.
    if (v == 5) {
      Trojuhelniky.resize(ReadNestedCount(Stream));
      for (auto& t : Trojuhelniky)
        for (TXYZPt& p : t.P) p = ReadXYZPoint(Stream);
    }
  }
  PosledniCisloBodu = ReadInteger(Stream);
  PosledniCisloHrany = ReadInteger(Stream);
  // Files of version 0 have no layers stored and start with an empty list.
  Vrstvy = v >= 1 ? ReadItemList(Stream, TTRKubaturyVrstva::StaticClass(), Context) : NewItemList();
  if (v >= 2) {
    Tisknout = ReadBoolean(Stream);
    VystupBody = ReadTable<TTRVystupTabulka>(Stream, Context);
    VystupHrany = ReadTable<TTRVystupTabulka>(Stream, Context);
    VystupZakladniData = ReadTable<TTRVystupTabulka>(Stream, Context);
  } else {
    Tisknout = false;
    VystupBody = std::make_unique<TTRBodyKubaturVystup>();
    VystupHrany = std::make_unique<TTRHranyKubaturVystup>();
    VystupZakladniData = std::make_unique<TTRZakladniDataKubaturVystup>();
  }
  for (TTRVystupTabulka* t : {VystupBody.get(), VystupHrany.get(), VystupZakladniData.get()}) t->Dokument = this;
  if (v >= 3) {
    Stavba = velt::ReadObjectAs<TTRStavba>(Stream, Context);
    if (!Stavba) throw EReadError("Chyba čtení: chybí stavba.");
  } else {
    Stavba = std::make_unique<TTRStavba>();
  }
  // Drops what the older layouts supplied, so such a document counts as having no generated model.
  if (v <= 5) {
    ModelVygenerovan = false;
    SitPovrchu.clear();
    Vrstevnice.clear();
    Trojuhelniky.clear();
  }
  if (v >= 6 && ModelVygenerovan) {
    SitPovrchu.resize(ReadNestedCount(Stream));
    for (auto& line : SitPovrchu) ReadPoints3D(Stream, line);
    Vrstevnice.resize(ReadNestedCount(Stream));
    for (auto& c : Vrstevnice) {
      c.Hlavni = ReadByte(Stream);
      ReadPoints3D(Stream, c.Body);
    }
    ReadTriangles3D(Stream, Trojuhelniky);
  }
  Loaded();
}

// ---- Report face of the documents -------------------------------------------------------------

std::int32_t RiruzBaseTextBase = 0;

namespace {

// Hands over the address of RiruzBaseTextBase, not its value, so the number can be filled in from
// outside; titles therefore read it at the moment of use.
const bool base_texts_registered = [] {
  velt::RegisterOutTextUnit(kRiruzBaseTextUnit, &RiruzBaseTextBase);
  return true;
}();

template <class Body>
velt::com::HRESULT Guarded(Body&& Run) {
  // Exceptions must not cross a COM call, so whatever is thrown becomes E_UNEXPECTED and its
  // message is lost.
  try {
    Run();
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_UNEXPECTED;
  }
}

// The caller gets a plain pointer, while the document keeps the table.
TVeltObject* TableOf(const std::unique_ptr<TTRVystupTabulka>& Table) { return Table.get(); }

}  // namespace


// Casts to the exact interface before the pointer turns into void*, because the addresses of
// several bases differ within one object. On false the output is untouched and the caller goes on
// to the base class.
bool TTRDokumentVystup::QueryReportInterface(const velt::com::IID& iid, void** object) {
  if (iid == velt::report::IProvideVypis::iid()) {
    *object = static_cast<velt::report::IProvideVypis*>(this);
    return true;
  }
  if (iid == velt::report::IReportItem::iid()) {
    *object = static_cast<velt::report::IReportItem*>(this);
    return true;
  }
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return true;
  }
  return false;
}

velt::com::HRESULT TTRDokumentVystup::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisknout ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TTRDokumentVystup::SetPrinted(std::int16_t Printed) {
  // Takes whichever nonzero value the caller uses for true, while GetPrinted answers with -1.
  Tisknout = Printed != 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TTRDokumentVystup::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TTRDokumentVystup::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // Emptied before the guarded part, so a failure does not leave the caller's previous text in
  // place.
  Title->clear();
  (void)base_texts_registered;
  return Guarded([&] { *Title = velt::ReportText(RiruzBaseTextBase + TitleText()); });
}

velt::com::HRESULT TTRDokumentVystup::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = GetPocetVystupu();
  return velt::com::S_OK;
}

velt::com::HRESULT TTRDokumentVystup::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // An unknown index or an empty chapter gives nil together with S_OK, so the caller has to test
  // the pointer besides the result.
  return Guarded([&] { *Item = GetVystup(Index); });
}

velt::com::HRESULT TTRDokumentVystup::WriteVypis(velt::report::IVeltVystup* Document, std::int32_t) {
  // Having no document to write to counts as success with nothing done.
  if (!Document) return velt::com::S_OK;
  return Guarded([&] { Vypis(Document); });
}

velt::com::HRESULT TTRData::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are answered here first; the base class sees the request when none of
  // them fits.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TQLBase::QueryInterface(iid, object);
}

TVeltObject* TTRData::GetVystup(std::int32_t Index) const {
  // Chapters keep fixed positions: an empty list answers nil instead of moving the later ones up.
  // The basic data and the soil list are offered even when there is nothing in them.
  switch (Index) {
    case 0: return TableOf(VystupZakladniData);
    case 1: return &GetZeminy();
    case 2: return GetZeminy().GetCount() ? TableOf(VystupPrirazeniZemin) : nullptr;
    case 3: return Body->GetCount() ? TableOf(VystupBody) : nullptr;
    case 4: return Hrany->GetCount() ? TableOf(VystupHrany) : nullptr;
    case 5: return Vrty->GetCount() ? TableOf(VystupVrty) : nullptr;
    case 6: return BodoveStavby->GetCount() ? TableOf(VystupBodoveStavby) : nullptr;
    case 7: return LinioveStavby->GetCount() ? TableOf(VystupLinioveStavby) : nullptr;
    default: return nullptr;
  }
}

void TTRData::Vypis(velt::report::IVeltVystup* Document) {
  WriteOutputTitle(Document, velt::JobTitle(velt::ReportText(RiruzBaseTextBase + 1), ProjectText));
  Document->WriteLine(nullptr);
  WriteProjectInfo(Document);
}

velt::com::HRESULT TTRKubaturyData::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TQLBase::QueryInterface(iid, object);
}

TVeltObject* TTRKubaturyData::GetVystup(std::int32_t Index) const {
  // Unlike in the terrain document, these tables are returned whether or not their lists hold
  // items.
  switch (Index) {
    case 0: return TableOf(VystupBody);
    case 1: return TableOf(VystupHrany);
    case 2: return TableOf(VystupZakladniData);
    default: return nullptr;
  }
}
