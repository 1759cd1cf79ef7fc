#pragma once
// The trough analyses of an excavation-settlement stage and the closed-form computation behind
// them. An analysis keeps the user's choices (method, trough shape, inflection coefficient,
// surcharge or entered crown displacement, drawing options) and its last results (the trough,
// its half-width, the inflection point and four short result lines); results are stored with
// the document and refreshed whenever the analysis is computed again.
//
// AnalyseTrough is the computation on plain numbers: the stage gathers the geometry, the
// analysis' choices and the profile's layers into TTroughInput and stores what it answers.
// Main thread only.

#include "KVBackstop.h"
#include "KVEntryRange.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QL_VypocetZaznam.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRodidVypocetTextUnit[] = "OBI_RODID_VYPOCET_PAS";
extern std::int32_t RodidVypocetTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RodidVypocetCzechTexts();

namespace velt::rodid {

// MetodaVypoctu.
inline constexpr std::int32_t kLimanov = 0;
inline constexpr std::int32_t kFazekas = 1;
inline constexpr std::int32_t kPeck = 2;
// TypKotliny.
inline constexpr std::int32_t kAversin = 0;
inline constexpr std::int32_t kGauss = 1;

// One layer of the profile above the crown.
struct TTroughLayer {
  double Top = 0;        // depth of its top [m]
  double Thickness = 0;  // [m]
  double Phi = 0;        // friction angle [deg]
  double Gamma = 0;      // unit weight [kN/m3]
};

struct TTroughInput {
  double r = 1.5;   // radius [m]
  double h = 2.0;   // overburden above the crown [m]
  double d = 3.0;   // clear distance of two openings [m]
  bool OneOpening = true;
  double Ny = 0.3;
  double E = 25.0;  // [MPa]
  double q = 0.0;   // surface surcharge [kPa]
  std::vector<TTroughLayer> Layers;  // from the terrain down to the crown
  std::int32_t Method = kLimanov;
  std::int32_t Shape = kGauss;
  bool GivenDisplacement = false;
  double u0 = 0.0;  // entered crown displacement [mm]
  double k = 3.0;   // inflection coefficient
};

struct TTroughResult {
  // False when the input leaves the formulas without a value (no layer, z <= r, r <= 0,
  // E <= 0, or numbers so large that a result overflows): every other field is then 0 and the
  // trough empty.
  bool Valid = false;
  bool Layered = false;
  double g0 = 0;      // top of the lowest layer [m]
  double Phi = 0;     // thickness-weighted friction angle of the layers above the lowest [deg]
  double Sigma = 0;   // vertical geostatic stress at the axis with the surcharge [kPa]
  double z = 0;       // depth of the axis below the top of the lowest layer [m]
  double K0 = 0, SigmaX = 0, p = 0;
  double uc = 0, uf = 0;  // crown and floor displacement [mm]
  double V = 0;       // settlement at the top of the lowest layer [mm]
  double L = 0;       // width of the elastic trough there [m]
  double B = 0;       // half-width of the surface trough [m]
  double i = 0;       // distance of the inflection point [m]
  double Smax = 0;    // maximum settlement [mm]
  double Si = 0;      // settlement at the inflection point [mm]
  // The whole trough (x, settlement) in ascending x from -B to B; the point above the axis of a
  // single opening comes twice.
  std::vector<velt::TXYPt> Trough;
};

// The settlement trough of one or two shallow circular openings. A shape outside its range
// raises the internal error of "Rodid_Base" 3, a method outside its range 2 where the method
// counts (layered ground).
TTroughResult AnalyseTrough(const TTroughInput& In);

// The shape's settlement at x of a trough with maximum Smax, half-width B and inflection i.
double TroughShape(std::int32_t Shape, double Smax, double B, double i, double x);

}  // namespace velt::rodid

class TRodidVypocetList;

class TRodidVypocet : public TTLDimenzace {
  VELT_CLASS(TRodidVypocet)
  explicit TRodidVypocet(TRodidVypocetList* AOwner = nullptr);
  ~TRodidVypocet() override;

  static constexpr std::int32_t kVersion = 0;
  // The ranges the computation's entries take: the drawing's distortion from 1 and the surcharge
  // from 0, within their quantities' bound (10^6), the coefficient of the inflexion point 2.10 to 3.50, the face's displacement 0 to
  // 1000 mm. The reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kNasobekRange{1, 1e6};
  static constexpr velt::TEntryRange kPritizeniRange{0, velt::kPressureLimit};
  static constexpr velt::TEntryRange kKoefInflBoduRange{2.10, 3.50};
  static constexpr velt::TEntryRange kPosunRange{0, 1000};
  // The three methods and the two trough shapes the frame's lists offer.
  static constexpr velt::TEntryRange kMetodaRange{velt::rodid::kLimanov, velt::rodid::kPeck};
  static constexpr velt::TEntryRange kTypKotlinyRange{velt::rodid::kAversin, velt::rodid::kGauss};
  // Kresba bits.
  static constexpr std::uint8_t kHodnoty = 1u << 0;
  static constexpr std::uint8_t kPrubehySilne = 1u << 1;
  static constexpr std::uint8_t kProfil = 1u << 2;
  static constexpr std::uint8_t kKotyGeometrie = 1u << 3;
  static constexpr std::uint8_t kKotyKotlina = 1u << 4;

  // Every setting to its default, the results emptied; the owner stays.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  bool HasKresba(std::uint8_t Bit) const { return (Kresba & Bit) != 0; }
  void SetKresba(std::uint8_t Bit, bool On) { Kresba = On ? (Kresba | Bit) : (Kresba & ~Bit); }

  TRodidVypocetList* Owner = nullptr;  // not stored
  std::int32_t Rezerva = 0;            // stored, not used
  std::int32_t MetodaVypoctu = velt::rodid::kLimanov;
  std::int32_t TypKotliny = velt::rodid::kGauss;
  bool ZadatPosunVyrubu = false;
  double PritizeniPovrchu = 0;       // q [kPa]
  double KoefVypoctuInflBodu = 3.0;  // k, 2.10 .. 3.50
  double PosunVyrubu = 0;            // u0 [mm]
  std::unique_ptr<TQLRadaBodu> Kotlina;          // result: the whole trough
  std::unique_ptr<TQLRadaBodu> KotlinaPolovina;  // result: its points at x >= 0
  double SirkaKotliny = 0;                       // result: B
  velt::TXYPt InflexniBod{0, 0};                 // result: (i, S(i))
  std::uint8_t Kresba = kHodnoty | kProfil | kKotyGeometrie | kKotyKotlina;
  // The value labels' sizes [mm]: small, medium, large.
  static constexpr std::int32_t kPopisMaly = 3;
  static constexpr std::int32_t kPopisStredni = 4;
  static constexpr std::int32_t kPopisVelky = 5;
  std::int32_t VelikostPopisu = kPopisStredni;
  double NasobekZkresleni = 1000.0;    // vertical distortion of the drawn trough
  std::vector<std::string> Vysledky;   // the four short result lines
};

// The analyses of one stage, from index 1; its report children are their memory reports.
class TRodidVypocetList : public TTLDimenzaceList {
  VELT_CLASS(TRodidVypocetList)
  TRodidVypocetList() = default;

  TRodidVypocet* GetVypocet(std::int32_t Index) const { return static_cast<TRodidVypocet*>(GetItem(Index)); }
  // Every analysis gets this list as its owner (after reading).
  void ResolveOwners();
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
