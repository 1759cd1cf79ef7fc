#pragma once
// The root bearing-capacity cases of a micropile stage: each case names one of five published
// methods for the skin friction along the grouted root and its parameters, with the user's
// selection of report parts; the stage computes it (TMPFaze::VypocetKoren). The methods' formulas
// over the soil values at the root are here too. Main thread only.

#include "MP_Texts.h"
#include "QL_Units.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kMPVypKorenTextUnit[] = "OBI_MP_VYPKOREN_PAS";
extern std::int32_t MPVypKorenTextBase;

// The methods, in the order of the frame's list.
enum TMPMetodaKoren : std::int32_t { mkBazant = 0, mkBowles = 1, mkZweck = 2, mkLittlejohn = 3, mkLizzi = 4 };

// "Metoda Bažant" .. "Metoda Lizzi"; another number is the internal error "MP_VypKoren" 1.
std::string GetMetodaKorenName(std::int32_t Metoda);

// Lizzi's diameter factor psi for a root of diameter Dk [m]: 1 below 0.1 m, falling linearly
// through 0.9 at 0.15, 0.85 at 0.2 to 0.8 at 0.25 m and beyond.
double LizziPsi(double Dk);

// The soil at the root and the root's surface.
struct TMPKorenSoil {
  double Sigma = 0;  // vertical stress at the root's middle [kPa]
  double Fi = 0;     // friction angle over the root, thickness-weighted [rad]
  double C = 0;      // cohesion over the root, thickness-weighted [kPa]
  double S = 0;      // surface pi dk lk [m²]
};

class TMPVypKoren : public TTLDimenzace {
  VELT_CLASS(TMPVypKoren)
  TMPVypKoren();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the case's entries take: a skin friction and a grouting pressure within what any
  // soil takes, the third parameter a length within what a drawing shows. The reader refuses a job
  // holding a value outside one.
  static constexpr velt::TEntryRange kTlakRange{0, velt::kPressureLimit};
  static constexpr velt::TEntryRange kDelkaRange{0, 1000};

  // The defaults; the selection of report parts is forgotten.
  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The capacity F [kN] by the case's method; a method outside 0..4 is the internal error
  // "MP_Base" 1.
  double Capacity(const TMPKorenSoil& Soil, double Dk) const;

  std::int32_t Rezerva = 0;  // stored, not used
  bool Tisknout = true;      // stored
  std::int32_t Metoda = mkBazant;
  double Parametr1 = 0;      // mean ultimate skin friction [kPa] (Lizzi)
  double Parametr2 = 0;      // grouting pressure [kPa] (Littlejohn)
  double Parametr3 = 0;      // stored, not used
  // Not stored: the capacity and verdict of the last computation.
  double F = 0;
  bool Vyhovuje = false;
};

// The cases of a stage, from index 1; stream and report node as the section checks' list.
class TMPVypKorenList : public TTLDimenzaceList {
  VELT_CLASS(TMPVypKorenList)
  TMPVypKorenList() = default;

  TMPVypKoren* GetKoren(std::int32_t Index) const { return static_cast<TMPVypKoren*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
