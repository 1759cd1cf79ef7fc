#pragma once
// The micropile's load at the head: the axial force (compression positive) and the bending
// moment. Owned by the document; main thread only.

#include "MP_Texts.h"
#include "MP_Zaznam.h"
#include "QL_Units.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kMPZatizeniTextUnit[] = "OBI_MP_ZATIZENI_PAS";
extern std::int32_t MPZatizeniTextBase;

class TMPZatizeni : public TMPZaznam {
  VELT_CLASS(TMPZatizeni)
  TMPZatizeni() { SetDefaults(); }

  // The ranges of the load's entries, their quantities' bounds: the reader refuses a job holding a
  // value outside one.
  static constexpr velt::TEntryRange kNRange{-velt::kForceLimit, velt::kForceLimit};
  static constexpr velt::TEntryRange kMRange{-velt::kMomentLimit, velt::kMomentLimit};

  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void WriteOutput(velt::report::IVeltVystup& Doc) const override;

  double N = 100.0;  // axial force [kN]: N > 0 compression, N < 0 tension
  double M = 0.0;    // bending moment [kNm]

 protected:
  std::string OwnText(std::int32_t N) const override;
};
