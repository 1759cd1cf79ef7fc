#pragma once
// The terrain program's items: terrain points, boreholes with their layer thicknesses, edges,
// point structures (also on a line), reference boreholes, linear structures, the link of a
// structure to the program that analyses it, and the construction outline. Each class level
// streams its own version first; older versions read with the defaults of what they lack, newer
// ones are refused. Lengths are metres; X and Y plan coordinates, Z an elevation.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "QL_Base.h"
#include "VeltVystup.h"
#include "KVConnect.h"
#include "ComPtr.h"
#include "KVTypes.h"
#include "VeltVystup.h"
#include "WRSystem.h"
#include "XYPoints.h"
#include "RiruzZ_Util.h"

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

class TTRData;
class TTRKubaturyData;
class TQLProfilConnect;

// The largest coordinate, height or depth a terrain takes [m]: national grids reach a few
// thousand kilometres, so anything beyond 10 000 km is a typing error, refused where it is entered.
inline constexpr double kMezSouradnic = 1e7;
// The ranges of the terrain's entries, which the readers hold every stored number to: a
// coordinate or an elevation within the bound either way; a depth, a thickness or a distance
// along a line from 0 up to it. A value the program derives from two of them (a distance of two
// points, the difference of two elevations, a section through the model) stays within a few
// times the bound; only a value no terrain gives is refused there.
inline constexpr velt::TEntryRange kSouradniceRange{-kMezSouradnic, kMezSouradnic};
inline constexpr velt::TEntryRange kOdNulyRange{0, kMezSouradnic};
inline constexpr velt::TEntryRange kOdvozenaRange{-4 * kMezSouradnic, 4 * kMezSouradnic};
// A borehole's thickness: from 0; where an interface goes, the two layers' thicknesses add up
// beyond what one entry takes.
inline constexpr velt::TEntryRange kMocnostRange{0, kOdvozenaRange.Max};
// The construction outline's offset: above 0, from the least its entry shows.
inline constexpr velt::TEntryRange kOffsetRange{0.01, kMezSouradnic};
// The working window's active margin, stored as a fraction of the window (entered 0 to 50 %).
inline constexpr velt::TEntryRange kAktivniOkrajRange{0, 0.5};
// The coordinate system's turn [rad]: the difference of two direction angles.
inline constexpr velt::TEntryRange kNatoceniRange{-2 * std::numbers::pi, 2 * std::numbers::pi};

// The limits of the user's items: user numbers stay below the generated boundary's (10001 up).
inline constexpr std::int32_t kMaxPocetBodu = 1000;
inline constexpr std::int32_t kMaxPocetVrtu = 100;
inline constexpr std::int32_t kMaxCisloBodu = 9999;
// The number of an item as its edits take it, in their five places: the generated items' numbers
// above the users' too.
inline constexpr velt::TEntryRange kCisloRange{1, 99999};
// The construction outline's first point number: the new terrain points it makes are the user's.
inline constexpr velt::TEntryRange kPrvniCisloBoduRange{1, kMaxCisloBodu};

// Throws the read error "Chyba při čtení souboru!" (EReadError) unless each coordinate of P lies
// in Range.
void RequirePointInRange(const TXYZPt& P, const velt::TEntryRange& Range = kSouradniceRange);
// The same for a point the program derived (Of names it: "pata kolmice"), each coordinate named with it.
void RequireDerivedPointInRange(const TXYZPt& P, const char* Of);

// The common level of every terrain item.
class TTRBase : public TVeltObject {
  VELT_CLASS(TTRBase)
  TTRBase() = default;
  explicit TTRBase(TTRData* AData) : Data(AData) {}
  explicit TTRBase(TTRKubaturyData* ADataKubatur) : DataKubatur(ADataKubatur) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The copy through the stream, with the same owner.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  std::int32_t Rezerva1 = 0;
  std::int32_t Cislo = 0;
  TTRData* Data = nullptr;                 // not owned, not streamed
  TTRKubaturyData* DataKubatur = nullptr;  // not owned, not streamed
  bool Oznaceny = false;
  std::int32_t Rezerva2 = 0;
  bool ZTerenu = false;
};

// A terrain point.
class TTRBodTerenu : public TTRBase {
  VELT_CLASS(TTRBodTerenu)
  using TTRBase::TTRBase;
  TTRBodTerenu() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TXYZPt Bod{0, 0, 0};
  bool Generovany = false;  // made on the working window's boundary
};

// A layer-thickness list of base index 1 with Count values of 0.
std::unique_ptr<TFloatList> NewMocnosti(std::int32_t Count);
// The thickness I (base index 1) of a list.
double Mocnost(const TFloatList& List, std::int32_t I);

// A borehole; Bod is its head. Mocnosti holds the thickness of every layer but the lowest, from
// the top down, so its count is the document's layer count minus 1.
class TTRVrt : public TTRBodTerenu {
  VELT_CLASS(TTRVrt)
  TTRVrt();
  TTRVrt(TTRData* AData, std::int32_t PocetVrstev);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The borehole's depth and its struck and steady water levels are depths below its top, from 0
  // down to a length's bound; the design levels may stand above the top (artesian water), within
  // a length's bound either way, or be left empty (unset). The dialog enters them by these ranges
  // and the reader takes nothing else.
  static constexpr velt::TEntryRange kHloubkaRange{0, velt::kLengthLimit};
  static constexpr velt::TEntryRange kHladinaRange{-velt::kLengthLimit, velt::kLengthLimit};

  std::string Nazev;
  double Hloubka = 0;
  double HPVNarazena = 0;
  double HPVUstalena = 0;
  double HPVVypoctova1 = 0;
  double HPVVypoctova2 = 0;
  bool Fiktivni = false;
  std::unique_ptr<TFloatList> Mocnosti;
};

// An edge between two points or boreholes of the owning document. In the stream its ends are
// list indexes (base 1, -1 for an end not in the list); Load leaves them in Index1 and Index2 for
// the document to resolve, and the document sets them before it stores the edge.
class TTRHrana : public TTRBase {
  VELT_CLASS(TTRHrana)
  TTRHrana() = default;
  explicit TTRHrana(TTRData* AData) : TTRBase(AData) {}
  explicit TTRHrana(TTRKubaturyData* ADataKubatur) : TTRBase(ADataKubatur) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The copy refers to the same owner and the same two ends.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  static constexpr const char* kTypy[5] = {"P", "L", "R", "O", "U"};

  TTRBodTerenu* Bod1 = nullptr;  // not owned
  TTRBodTerenu* Bod2 = nullptr;  // not owned
  std::int32_t Typ = 2;
  std::int32_t TypParametr = 10;
  std::int32_t NactenaVerze = 0;  // the version Load read
  bool Generovana = false;
  bool Bod1JeVrt = false;
  bool Bod2JeVrt = false;
  mutable std::int32_t Index1 = -1;
  mutable std::int32_t Index2 = -1;
};

// A borehole referred to a linear structure's line (its first two points).
class TTRVztaznyVrt : public TTRBase {
  VELT_CLASS(TTRVztaznyVrt)
  using TTRBase::TTRBase;
  TTRVztaznyVrt() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t CisloVrtu = 0;
  double KolmaVzdalenost = 0;
  double VztaznaVzdalenost = 0;
  TXYZPt PataKolmice{0, 0, 0};
  bool Strana = false;
};

// The link of a structure to the program that analyses it, with the program's data and output
// files (temporary files "~TD..." and "~TV...", packed into the stream and deleted with the link).
class TTRStavbaInfo : public TVeltObject {
  VELT_CLASS(TTRStavbaInfo)
  TTRStavbaInfo() = default;
  ~TTRStavbaInfo() override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The stored report of the analysis, captioned Name and with the print flag Tisknout; nil
  // without an output file. A file that does not hold a report raises the component's error.
  velt::com::ComPtr<velt::report::IVeltMemVystup> NactiVystup(const std::string& Name) const;

  TVeltProgram* Program = nullptr;  // a descriptor of the exchange lists, not owned
  std::string NazevProgramu;
  std::string SouborDat;
  std::string SouborVystupu;
  std::int32_t Stav = 0;  // 0 not computed, 1 computed, 2 computed for other data
  bool Tisknout = false;
};

// A point structure, analysed as a one-dimensional profile by another program.
class TTRRariruStavba : public TTRBase {
  VELT_CLASS(TTRRariruStavba)
  TTRRariruStavba();
  TTRRariruStavba(TTRData* AData, std::int32_t PocetVrstev);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The vertical soil profile at the structure for the program that analyses it (the caller owns
  // it): a copy of the document's soils, an interface at the top of every layer (depths from the
  // structure's thicknesses), the structure's elevations and design water depths and the
  // document's two water flags.
  std::unique_ptr<TQLProfilConnect> CreateProfilConnect() const;

  std::string Nazev;
  std::int32_t RezervaStavby = 0;
  TXYZPt Bod{0, 0, 0};
  double HPVVypoctova1 = 0;
  double HPVVypoctova2 = 0;
  double SrovnavaciVyska = 0;
  std::unique_ptr<TFloatList> Mocnosti;
  std::unique_ptr<TTRStavbaInfo> Info;
};

class TTRLiniovaStavba;

// A point structure placed on a linear structure.
class TTRRariruNaLinii : public TTRRariruStavba {
  VELT_CLASS(TTRRariruNaLinii)
  TTRRariruNaLinii() = default;
  TTRRariruNaLinii(TTRData* AData, std::int32_t PocetVrstev, TTRLiniovaStavba* ALinie)
      : TTRRariruStavba(AData, PocetVrstev), Linie(ALinie) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t RezervaLinie = 0;
  double PosunNaLinii = 0;
  TTRLiniovaStavba* Linie = nullptr;  // the owning line, not streamed
};

// One polygon of a linear structure's section: points 0 to Posledni are handed over.
struct TPolygonLinioveStavby {
  TPole3DBodu Body;
  std::int32_t Posledni = 0;
  double Hodnota = 0;
};

// A linear structure (a road, a cut), analysed as a two-dimensional section.
class TTRLiniovaStavba : public TTRBase {
  VELT_CLASS(TTRLiniovaStavba)
  TTRLiniovaStavba() : TTRLiniovaStavba(nullptr) {}
  explicit TTRLiniovaStavba(TTRData* AData);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The cross-section along the structure's line for the program that analyses it (the caller
  // owns it): a copy of the document's soils, one interface per layer from the first section's
  // polygons (x the plan distance from the line's first point, y the elevation), and with more
  // than one layer the two water lines where the document has that water and boreholes. A line
  // of other than two points is internal error 1 of "Riruz_Base".
  std::unique_ptr<TQLProfilConnect> CreateProfilConnect() const;

  std::string Nazev;
  std::int32_t Typ = 0;  // 0 "Linie s body", 1 "Podélná liniová"
  std::unique_ptr<TWRCollection> BodyLinie;      // TTRBodTerenu, base 1
  std::unique_ptr<TWRCollection> BodoveNaLinii;  // TTRRariruNaLinii, base 1, by PosunNaLinii
  std::unique_ptr<TWRCollection> VztazneVrty;    // TTRVztaznyVrt, base 1
  std::vector<std::vector<TPolygonLinioveStavby>> Rezy;
  std::vector<TPolygonLinioveStavby> HPV1Rez;
  std::vector<TPolygonLinioveStavby> HPV2Rez;
  std::unique_ptr<TTRStavbaInfo> Info;
  TXYZPt VztaznyBod{0, 0, 0};
};

// The construction outline built into the terrain.
class TTRStavba : public TVeltObject {
  VELT_CLASS(TTRStavba)
  TTRStavba();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t NactenaVerze = 0;
  double NadmorskaVyska = 0;
  double Offset = 0.01;
  std::int32_t PrvniCisloBodu = 1;
  std::int32_t PrvniCisloHrany = 1;
  std::int32_t PosledniCisloBodu = 0;
  std::unique_ptr<TWRCollection> BodyStavby;  // TTRBodTerenu, base 1, by Cislo
};

// A new owned item list of base index 1, optionally sorted.
std::unique_ptr<TWRCollection> NewItemList(TItemCompare Compare = nullptr);
// Reads an item list stored with WriteObject; every item must be of class ItemClass (or derived).
std::unique_ptr<TWRCollection> ReadItemList(TStream& Stream, TVeltClass ItemClass, std::int32_t Context);

// Registers the item classes with the object stream (idempotent).
void RegisterTerrainItemClasses();

// ---- Coordinate system ------------------------------------------------------------------------

// The direction angle of a vector in [0, 2 pi); 0 for a vector shorter than 1e-5 in both axes.
double SmerovyUhel(double dx, double dy);

// A global (geodetic) coordinate system of the terrain: its kind, two reference points given in
// local and in system coordinates, and the origin shift and rotation derived from them. Kinds:
// 0 JTSK (axes (-x, -y)), 1 Gauss-Krueger (axes (y, x)), 2 Cartesian.
class TTRSouradnySystem : public TVeltObject {
  VELT_CLASS(TTRSouradnySystem)
  TTRSouradnySystem() = default;
  explicit TTRSouradnySystem(std::int32_t ADruh) : Druh(ADruh) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The rotation turns the local reference direction into the system's; the origin is chosen so
  // that the first local reference point lands on the first system point.
  void Spocti();
  TXYZPt LokalniNaGlobalni(const TXYZPt& P) const;
  TXYZPt GlobalniNaLokalni(const TXYZPt& P) const;
  // The kind's axis mapping, its own inverse.
  TXYPt Osy(const TXYPt& P) const;

  bool Spocteno = false;
  std::int32_t Druh = 0;
  TXYPt Pocatek{0, 0};
  double Natoceni = 0;
  TXYPt Lokalni1{0, 0};
  TXYPt Lokalni2{0, 0};
  TXYPt Globalni1{0, 0};
  TXYPt Globalni2{0, 0};
};

// ---- Terrain document -------------------------------------------------------------------------

class TTRVystupTabulka;

// A contour polygon of the generated model.
struct TTRPolygonVrstevnice {
  std::uint8_t Hlavni = 0;  // drawn in the highlight colour
  TPole3DBodu Body;
};
using TPolePolygonuVrstevnic = std::vector<TTRPolygonVrstevnice>;

// The stage of a terrain document: the terrain program has one, with no profile of its own.
class TTRFaze : public TQLFaze {
 public:
  static TVeltClass StaticClass();
  TVeltClass ClassType() const override { return StaticClass(); }
  explicit TTRFaze(TQLBase* ABase = nullptr) : TQLFaze(ABase) {}
  void GetXLimits(double& Min, double& Max) override;
  double TerrainAt(double) override { return 0; }
};

inline constexpr char kRiruzBaseTextUnit[] = "OBI_RIRUZ_BASE_PAS";
extern std::int32_t RiruzBaseTextBase;

// The report face of both documents: a section of the report tree with its print flag, its title
// and its report tables as items.
class TTRDokumentVystup : public velt::report::IProvideVypis,
                          public velt::report::IReportItem,
                          public velt::report::IReportChildren {
 public:
  bool Tisknout = true;

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  // The terrain document writes its report title and project block; the volume document nothing.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Document, std::int32_t Reserved) override;

  virtual std::int32_t GetPocetVystupu() const = 0;
  // The report item Index (nil where there is none now).
  virtual TVeltObject* GetVystup(std::int32_t Index) const = 0;

 protected:
  ~TTRDokumentVystup() = default;
  bool QueryReportInterface(const velt::com::IID& iid, void** object);
  virtual std::int32_t TitleText() const = 0;
  virtual void Vypis(velt::report::IVeltVystup*) {}
};

// The terrain program's document: the points, edges and boreholes from which the terrain engine
// builds the model, the layers and their soils, the structures, the working window, the
// coordinate system, the construction outline, the generated model and the report tables.
class TTRData : public TQLBase, public TTRDokumentVystup {
  VELT_CLASS(TTRData)
  TTRData();
  ~TTRData() override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBase::AddRef(); }
  velt::com::ULONG Release() override { return TQLBase::Release(); }
  // 8 items: basic data, the soil list, soil assignment, points, edges, boreholes, point and
  // linear structures; a table of an empty list is nil.
  std::int32_t GetPocetVystupu() const override { return 8; }
  TVeltObject* GetVystup(std::int32_t Index) const override;

  static constexpr std::int32_t kVersion = 14;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 16; }
  void Loaded() override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;

  // Layers, from the top down: each holds its soil (or none) and every borehole a thickness for
  // each layer but the lowest.
  std::int32_t PocetVrstev() const { return ZeminyVrstev->GetCount(); }
  void SetPocetVrstev(std::int32_t N);
  void PridejVrstvu();
  void VlozVrstvu(std::int32_t K);
  // Removes interface K - 1 (2 <= K <= PocetVrstev): the merged layer keeps the soil of layer K
  // and, in every borehole, the two thicknesses add up.
  void OdstranVrstvu(std::int32_t K);
  TQLZemina* ZeminaVrstvy(std::int32_t K) const { return static_cast<TQLZemina*>(ZeminyVrstev->GetItem(K)); }
  void SetZeminaVrstvy(std::int32_t K, TQLZemina* Soil) { ZeminyVrstev->PutItem(K, Soil); }

  // Extremes of all points and boreholes; 0 when there are none.
  double MinX() const;
  double MaxX() const;
  double MinY() const;
  double MaxY() const;
  double MinZ() const;
  double MaxZ() const;
  double GetMaxRozmer() const;
  // The working window of imported points: their plan box with room on every side (5 % of its
  // larger side, at least 1 m, out to whole metres), so that the window's corners, which become
  // boundary points, never fall on a point, and points along one line still leave a window in
  // which a point can be entered. Without points and boreholes, the window of a new document.
  void PracovniOknoKolemBodu();
  // The cube the 3-D scene shows: X1, Y1, Z1, X2, Y2, Z2.
  void GetRozsahSceny(double (&Rozsah)[6]) const;

  // Computed structures become computed for other data.
  void ZneplatniStavby();
  // After every edit of the terrain.
  void DataZmeneny();
  // Rebuilds the generated boundary of the working window.
  void GenerujOkraj();
  void NastavVystupZemin();

  std::int32_t RezervaCislo = 0;
  TXYPt PracovniOknoMin{-10, -10};
  TXYPt PracovniOknoMax{10, 10};
  std::string RezervaText;
  bool HPV1 = false;
  bool HPV2 = false;
  std::unique_ptr<TWRCollection> Body;           // TTRBodTerenu
  std::unique_ptr<TWRCollection> Hrany;          // TTRHrana
  std::unique_ptr<TWRCollection> Vrty;           // TTRVrt
  std::unique_ptr<TWRCollection> BodoveStavby;   // TTRRariruStavba
  std::unique_ptr<TWRCollection> LinioveStavby;  // TTRLiniovaStavba
  std::unique_ptr<TWRCollection> ZeminyVrstev;   // TQLZemina of the soil list or nil, not owned
  // The structures the launching panel lists and the scene marks: a non-owning list of base 1,
  // made by that panel (nil until then), not stored.
  std::unique_ptr<TWRCollection> SpustitelneStavby;
  std::vector<TArrayOfTrianlge3D> Trojuhelniky;
  bool ModelVygenerovan = false;
  // Set by a delete command while its confirmation is shown, so that the scene marks what would
  // go; not stored.
  bool Mazani = false;
  std::vector<std::vector<TPole3DBodu>> SitRozhrani;
  std::vector<TPole3DBodu> SitHPV1;
  std::vector<TPole3DBodu> SitHPV2;
  TPolePolygonuVrstevnic Vrstevnice;
  bool GlobalniZadani = false;
  bool GlobalniZadaniVrtu = false;
  std::unique_ptr<TTRSouradnySystem> SouradnySystem;
  std::unique_ptr<TTRVystupTabulka> VystupBody, VystupHrany, VystupVrty, VystupBodoveStavby,
      VystupLinioveStavby, VystupZakladniData, VystupPrirazeniZemin;
  std::int32_t PosledniCisla[6] = {0, 0, 0, 0, 0, 0};
  std::unique_ptr<TTRStavba> Stavba;
  std::int32_t NactenaVerze = 0;
  double AktivniOkraj = 0;
  bool VolbaTisku = true;
  bool PriznakVysledku = false;

 protected:
  std::int32_t TitleText() const override { return 2; }
  void Vypis(velt::report::IVeltVystup* Document) override;

 private:
  void ReadModel(TStream& Stream);
  void WriteModel(TStream& Stream) const;
  void ReadOldModel(TStream& Stream, std::int32_t Version);
  void ClearModel();
};

// ---- Volume document --------------------------------------------------------------------------

// The volume result of one layer: filled and excavated (stored negative) cubic metres.
class TTRKubaturyVrstva : public TVeltObject {
  VELT_CLASS(TTRKubaturyVrstva)
  TTRKubaturyVrstva() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Cislo = 0;
  double Nasypano = 0;
  double Vytezeno = 0;
};

// The document of earthwork volumes beside a terrain document: the surface after construction
// (its points and edges), its construction outline, its generated model and the volumes of each
// layer. Items of its lists flagged as generated are not its own (the terrain document's boundary
// items shown in it): it takes them out of the lists before it frees them. What it read from its
// stream is its own, generated or not.
class TTRKubaturyData : public TQLBase, public TTRDokumentVystup {
  VELT_CLASS(TTRKubaturyData)
  TTRKubaturyData() : TTRKubaturyData(nullptr) {}
  explicit TTRKubaturyData(TTRData* ARiruz);
  ~TTRKubaturyData() override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBase::AddRef(); }
  velt::com::ULONG Release() override { return TQLBase::Release(); }
  // Points, edges and the volume results.
  std::int32_t GetPocetVystupu() const override { return 3; }
  TVeltObject* GetVystup(std::int32_t Index) const override;

  static constexpr std::int32_t kVersion = 8;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 0; }

  double MinZ() const;
  double MaxZ() const;

  TTRData* Riruz = nullptr;  // the terrain document, not owned
  std::int32_t RezervaCislo = 0;
  std::unique_ptr<TWRCollection> Body;   // TTRBodTerenu
  std::unique_ptr<TWRCollection> Hrany;  // TTRHrana, ends in Body
  TArrayOfTrianlge3D Trojuhelniky;
  bool ModelVygenerovan = false;
  bool Mazani = false;  // as the terrain document's, for the volume items
  std::vector<TPole3DBodu> SitPovrchu;
  TPolePolygonuVrstevnic Vrstevnice;
  std::unique_ptr<TTRVystupTabulka> VystupZakladniData, VystupBody, VystupHrany;
  std::int32_t PosledniCisloBodu = 0;
  std::int32_t PosledniCisloHrany = 0;
  std::unique_ptr<TWRCollection> Vrstvy;  // TTRKubaturyVrstva
  std::unique_ptr<TTRStavba> Stavba;
  std::int32_t NactenaVerze = 0;
  bool PridatObrysDoTerenu = false;

 protected:
  std::int32_t TitleText() const override { return 3; }

 private:
  void ReleaseGenerated();
  std::vector<const TVeltObject*> FNactene;  // the items read from the stream
};

// "Nespočteno", "Spočteno", "Spočteno pro jiná data"; another state is internal error 2.
std::string NazevStavuVypoctu(std::int32_t Stav);
// "JTSK", "Gauss-Krüger", "Kartézský"; another kind is internal error 3.
std::string NazevSouradnehoSystemu(std::int32_t Druh);

// Registers every stream class of the terrain documents (idempotent).
void RegisterTerrainClasses();
