#pragma once
// The joint design records of a prefabricated-wall stage. Joint j lies on top of block j, under
// block j+1; a record names its joint, the coefficients of the stage's computed forces and keeps
// the sums and contact stress of its last check (overturning and sliding of the wall above the
// joint). The stage computes a record (VerifyJoint); the design frame edits the list.
// Main thread only.

#include "KVTypes.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVAdaDimenzaceTextUnit[] = "OBI_VADA_DIMENZACE_PAS";
extern std::int32_t VAdaDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VAdaDimenzaceCzechTexts();

class TPZedDimenzace : public TTLWallDimenzace {
  VELT_CLASS(TPZedDimenzace)
  TPZedDimenzace();
  ~TPZedDimenzace() override;

  static constexpr std::int32_t kVersion = 1;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TPZedDimenzace> CloneRecord() const;

  std::int32_t Spara = 1;  // joint number
  double SumM = 0;          // sum of k M about the middle of the section [kNm/m]
  double SumN = 0;          // sum of k N
  double SumT = 0;          // sum of k T
  double Excentricita = 0;  // [m]
  double Napeti = 0;        // contact stress [kPa]
  double Rezervy[10] = {};  // stored, always 0
  double Koef = 1.0;        // 1.0 at the start of every check
  // Not stored: verdicts and utilisations [%]: 1 overturning, 2 sliding, 3 to 5 reserved.
  bool Vyhovuje[6] = {};
  double Vyuziti[6] = {};
};

class TPZedDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TPZedDimenzaceList)
  TPZedDimenzaceList() = default;

  TPZedDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TPZedDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
