#pragma once
// The design records of a gravity-wall stage: one place of the plain-concrete wall body to check
// (the stem above the base, a construction joint at a depth, the toe projection), the factors of
// the stage's computed forces above it, and the results of the last check (the section forces and
// the concrete capacities). A stage owns one list; the design frame edits the records, the stage's
// CheckSection fills their results. Main thread only.

#include "KVTypes.h"
#include "TL_WallProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRIvoDimenzaceTextUnit[] = "OBI_RIVO_DIMENZACE_PAS";
extern std::int32_t RIvoDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RIvoDimenzaceCzechTexts();

class TTZedDimenzace : public TTLWallDimenzace {
  VELT_CLASS(TTZedDimenzace)
  TTZedDimenzace();
  ~TTZedDimenzace() override;

  static constexpr std::int32_t kVersion = 0;
  // Places of the check (Misto).
  static constexpr std::int32_t kDrik = 0;    // the stem, just above the base
  static constexpr std::int32_t kSpara = 1;   // a construction joint at Hloubka
  static constexpr std::int32_t kVystupek = 2;  // the toe projection

  // The defaults; the coefficients emptied, the check marks cleared.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy (the design frame's "Přidat").
  std::unique_ptr<TTZedDimenzace> CloneRecord() const;

  std::int32_t Misto = kDrik;
  double Hloubka = 0.1;  // depth of the joint below the crown [m]
  double M = 0, N = 0, Q = 0;        // section forces [kNm/m, kN/m]
  double MRd = 0, NRd = 0, QRd = 0;  // capacities in bending, eccentric compression and shear
  // Not stored: the verdicts and utilisations [%] of the last check.
  bool VyhovujeSmyk = false, VyhovujeTlakOhyb = false;
  double VyuzitiSmyk = 0, VyuzitiTlakOhyb = 0;
};

// The records of a stage, from index 1 (the list's node and stream are the wall engine's).
class TTZedDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TTZedDimenzaceList)
  TTZedDimenzaceList() = default;

  TTZedDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TTZedDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
