#include "Riruz_Base.h"

#include "Com.h"
#include "RtlConvert.h"
#include "KVSysUtils.h"
#include "QL_PackDir.h"
#include "Riruz_Connect.h"
#include "WRStream.h"

#include <filesystem>

namespace {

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

// The thickness list of a stream; NIL or a list of another class is a damaged stream.
std::unique_ptr<TFloatList> ReadMocnosti(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TFloatList> list = ReadFloatList(Stream, Context);
  if (!list) throw EReadError("Chybí seznam mocností");
  return list;
}

void RemoveFile(const std::string& Name) {
  if (Name.empty()) return;
  std::error_code ec;
  std::filesystem::remove(Name, ec);
}

bool FileExists(const std::string& Name) {
  std::error_code ec;
  return !Name.empty() && std::filesystem::is_regular_file(Name, ec);
}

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
  if (n < 0 || n > velt::BytesLeft(Stream) / MinSize) throw EReadError();
  return static_cast<std::size_t>(n);
}

constexpr std::int64_t kPolygonMinSize = 4 + 4 + 8;

TPolygonLinioveStavby ReadPolygon(TStream& Stream) {
  TPolygonLinioveStavby p;
  p.Body.resize(ReadCount(Stream, 24));
  for (TXYZPt& b : p.Body) b = ReadXYZPoint(Stream);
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

void SetOwner(TWRCollection& List, TTRData* Data) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    static_cast<TTRBase*>(List.GetItem(i))->Data = Data;
}

}  // namespace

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
  static const bool done = [] {
    for (TVeltClass c : {TTRBase::StaticClass(), TTRBodTerenu::StaticClass(), TTRVrt::StaticClass(),
                         TTRHrana::StaticClass(), TTRVztaznyVrt::StaticClass(), TTRStavbaInfo::StaticClass(),
                         TTRRariruStavba::StaticClass(), TTRRariruNaLinii::StaticClass(),
                         TTRLiniovaStavba::StaticClass(), TTRStavba::StaticClass()})
      RegisterPersistentClassReplacing(c);
    RegisterPersistentClassReplacing(TWRCollection::StaticClass());
    RegisterPersistentClassReplacing(TFloatList::StaticClass());
    return true;
  }();
  (void)done;
}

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
  if (!list) throw EReadError("Chybí seznam položek");
  for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
    const TVeltObject* item = list->GetItem(i);
    if (!item || !item->ClassType()->InheritsFrom(ItemClass))
      throw EReadError(std::string("Stream read error: položka jiné třídy než ") + ItemClass->Name);
  }
  return list;
}

std::unique_ptr<TFloatList> NewMocnosti(std::int32_t Count) {
  auto list = std::make_unique<TFloatList>();
  list->SetBaseIndex(1);
  list->SetCount(std::max(Count, 0));
  return list;
}

double Mocnost(const TFloatList& List, std::int32_t I) { return *static_cast<const double*>(List.GetItem(I)); }

// ---- TTRBase ----------------------------------------------------------------------------------

void TTRBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kBaseVersion);
  Rezerva1 = ReadInteger(Stream);
  Cislo = ReadInteger(Stream);
  Rezerva2 = ReadInteger(Stream);
  ZTerenu = ReadBoolean(Stream);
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
  static_cast<TTRBase*>(copy.get())->Data = Data;
  return copy;
}

// ---- TTRBodTerenu -----------------------------------------------------------------------------

void TTRBodTerenu::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kBodVersion);
  Bod = ReadXYZPoint(Stream);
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
  if (v <= 1) Bod = ReadXYZPoint(Stream);
  for (double* d : {&Hloubka, &HPVNarazena, &HPVUstalena, &HPVVypoctova1, &HPVVypoctova2}) *d = ReadReal(Stream);
  Fiktivni = ReadBoolean(Stream);
  Mocnosti = ReadMocnosti(Stream, Context);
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
  WriteBoolean(Stream, Generovany);
}

// ---- TTRHrana ---------------------------------------------------------------------------------

void TTRHrana::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kHranaVersion);
  NactenaVerze = v;
  Bod1 = Bod2 = nullptr;
  Index1 = ReadInteger(Stream);
  Index2 = ReadInteger(Stream);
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
  Generovana = v >= 3 ? ReadBoolean(Stream) : false;
  Bod1JeVrt = v >= 4 ? ReadBoolean(Stream) : false;
  Bod2JeVrt = v >= 4 ? ReadBoolean(Stream) : false;
}

void TTRHrana::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kHranaVersion);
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
  h->DataKubatur = DataKubatur;
  h->Bod1 = Bod1;
  h->Bod2 = Bod2;
  return copy;
}

// ---- TTRVztaznyVrt ----------------------------------------------------------------------------

void TTRVztaznyVrt::Load(TStream& Stream, std::int32_t Context) {
  TTRBase::Load(Stream, Context);
  ReadVersion(Stream, kVztaznyVrtVersion);
  CisloVrtu = ReadInteger(Stream);
  KolmaVzdalenost = ReadReal(Stream);
  VztaznaVzdalenost = ReadReal(Stream);
  PataKolmice = ReadXYZPoint(Stream);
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
  RemoveFile(SouborDat);
  RemoveFile(SouborVystupu);
}

void TTRStavbaInfo::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kStavbaInfoVersion);
  const std::string id = ReadString(Stream);
  NazevProgramu = ReadString(Stream);
  Program = nullptr;
  if (!id.empty()) {
    const std::optional<velt::com::GUID> guid = velt::com::StringToGuid(id);
    if (!guid) throw EConvertError("'" + id + "' is not a valid GUID value");
    Program = NajdiProgram(*guid);
    NazevProgramu = Program->AppName;
  }
  RemoveFile(SouborDat);
  SouborDat.clear();
  SouborDat = ReadPackedFile(Stream, "~TD");
  RemoveFile(SouborVystupu);
  SouborVystupu.clear();
  SouborVystupu = ReadPackedFile(Stream, "~TV");
  Stav = ReadInteger(Stream);
  Tisknout = v >= 1 ? ReadBoolean(Stream) : true;
}

void TTRStavbaInfo::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kStavbaInfoVersion);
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
  for (double* d : {&HPVVypoctova1, &HPVVypoctova2, &SrovnavaciVyska}) *d = ReadReal(Stream);
  Mocnosti = ReadMocnosti(Stream, Context);
  if (v >= 1) {
    Info = velt::ReadObjectAs<TTRStavbaInfo>(Stream, Context);
    if (!Info) throw EReadError("Chybí údaje o programu stavby");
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
  Rezy.assign(ReadCount(Stream, 4), {});
  for (auto& rez : Rezy) rez = ReadPolygons(Stream);
  HPV1Rez = ReadPolygons(Stream);
  HPV2Rez = ReadPolygons(Stream);
  if (v >= 1) {
    Info = velt::ReadObjectAs<TTRStavbaInfo>(Stream, Context);
    if (!Info) throw EReadError("Chybí údaje o programu stavby");
  } else {
    Info = std::make_unique<TTRStavbaInfo>();
  }
  if (v >= 2) {
    VztaznyBod = ReadXYZPoint(Stream);
  } else if (BodyLinie->GetCount() < 2) {
    VztaznyBod = {0, 0, 0};
  } else {
    const TXYZPt a = static_cast<TTRBodTerenu*>(BodyLinie->GetItem(1))->Bod;
    const TXYZPt b = static_cast<TTRBodTerenu*>(BodyLinie->GetItem(2))->Bod;
    VztaznyBod = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
  }
  for (TWRCollection* list : {BodyLinie.get(), BodoveNaLinii.get(), VztazneVrty.get()}) SetOwner(*list, Data);
  for (std::int32_t i = BodoveNaLinii->GetBaseIndex(); i <= BodoveNaLinii->GetLastIndex(); ++i)
    static_cast<TTRRariruNaLinii*>(BodoveNaLinii->GetItem(i))->Linie = this;
  BodoveNaLinii->SetCompare(CompareByPosunNaLinii);
  BodoveNaLinii->Sort(CompareByPosunNaLinii);
  BodoveNaLinii->SetSorted(true);
}

void TTRLiniovaStavba::Store(TStream& Stream, std::int32_t Context) const {
  TTRBase::Store(Stream, Context);
  WriteVersion(Stream, kLiniovaVersion);
  WriteString(Stream, Nazev);
  WriteInteger(Stream, Typ);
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
  Offset = v >= 1 ? ReadReal(Stream) : 0.01;
  PrvniCisloBodu = ReadInteger(Stream);
  PrvniCisloHrany = ReadInteger(Stream);
  PosledniCisloBodu = ReadInteger(Stream);
  BodyStavby = ReadItemList(Stream, TTRBodTerenu::StaticClass(), Context);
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
