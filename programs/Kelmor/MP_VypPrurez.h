#pragma once
// The tube cross-section checks of a micropile stage: each case keeps its subgrade modulus k and
// boundary condition and the results of its last computation (the half-waves, the critical
// forces, the buckling length and the ideal section), with the user's selection of report parts;
// the stage computes it (TMPFaze::VypocetPrurez). The critical force of the micropile as a bar on
// an elastic (Winkler) bedding is here too. Main thread only.

#include "MP_Texts.h"
#include "QL_Units.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kMPVypPrurezTextUnit[] = "OBI_MP_VYPPRUREZ_PAS";
extern std::int32_t MPVypPrurezTextBase;

// The critical force of a bar of bending stiffness E I [MPa, m⁴] on a bedding of modulus k
// [MN/m³] along a tube of outer diameter D [mm]: pin–pin over L = lp + lk / 2, or the other case
// ("kloub - vetknutí") over the effective length 2 lp, where j half-waves give
// j² π² E I / (4 lp²) + 4 kD lp² / (π² j²).
struct TMPCriticalForce {
  double m = 0;              // half-waves of the least force, as a real number
  double m1 = 0, m2 = 0;     // the whole numbers about it (m1 at least 1)
  double Ncr1 = 0, Ncr2 = 0, Ncr = 0;  // [kN]
  double Lcr = 0;            // buckling length [m], at most L
};
TMPCriticalForce MikropCriticalForce(bool KloubKloub, double Lp, double Lk, double D, double K, double E, double I);

class TMPVypPrurez : public TTLDimenzace {
  VELT_CLASS(TMPVypPrurez)
  TMPVypPrurez();

  static constexpr std::int32_t kVersion = 0;
  // The range the subgrade modulus's entry takes: up to ten times the stiffest rock's.
  static constexpr velt::TEntryRange kKRange{0, 1e5};

  // The defaults; the selection of report parts is forgotten.
  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Rezerva = 0;     // stored, not used
  bool Tisknout = true;         // stored
  bool Priznak2 = true;         // stored, not used
  bool KloubKloub = true;       // "kloub - kloub"; false "kloub - vetknutí"
  double Real1 = 1.0;           // stored, not used
  double Lcr = 0;               // result: buckling length [m]
  double Real3 = 0;             // stored, not used
  double m = 0;                 // result: half-waves
  double Real5 = 0;             // stored, not used
  double A = 0;                 // result: ideal area [m²]
  double E = 0;                 // result: the steel's modulus [MPa]
  double I = 0;                 // result: ideal second moment of area [m⁴]
  double k = 100.0;             // input: modulus of horizontal subgrade reaction [MN/m³]
  double Ncr1 = 0, Ncr2 = 0, Ncr = 0;  // results [kN]
  double m1 = 0, m2 = 0;        // results
  // Not stored: the utilisation and verdict of the last computation.
  double U = 0;
  bool Vyhovuje = false;
};

// The cases of a stage, from index 1; its stream and report node are the shared record list's,
// its title its own.
class TMPVypPrurezList : public TTLDimenzaceList {
  VELT_CLASS(TMPVypPrurezList)
  TMPVypPrurezList() = default;

  TMPVypPrurez* GetPrurez(std::int32_t Index) const { return static_cast<TMPVypPrurez*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
