#pragma once
// The joint design records of a zaruro-wall stage. Joint j is the contact between block j (below)
// and block j+1 (above); a record names its joint, the coefficients of the stage's computed forces
// and keeps the results of its last check (overturning and sliding in the joint, the connection of
// the mesh panels and the mesh of the block below). The stage computes a record (VerifyJoint);
// the design frame edits the list. Main thread only.

#include "KVTypes.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZaruroDimenzaceTextUnit[] = "OBI_ZARURO_DIMENZACE_PAS";
extern std::int32_t ZaruroDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZaruroDimenzaceCzechTexts();

class TZaruroDimenzace : public TTLWallDimenzace {
  VELT_CLASS(TZaruroDimenzace)
  TZaruroDimenzace();
  ~TZaruroDimenzace() override;

  static constexpr std::int32_t kVersion = 1;

  // The defaults; the coefficients emptied, the check marks cleared.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TZaruroDimenzace> CloneRecord() const;

  std::int32_t Spara = 1;  // joint number (1 <= Spara < number of blocks)
  double SumM = 0;          // sum of k M of the forces about the middle of the joint
  double SumV = 0;          // normal force in the joint
  double SumH = 0;          // shear force in the joint
  double Excentricita = 0;  // eccentricity of the resultant [m]
  double Napeti = 0;        // contact stress [kPa]
  double TlakKlidHorni = 0;  // at-rest fill pressure at the top of block j
  double TlakKlidDolni = 0;  // at-rest fill pressure at the bottom of block j
  double TlakVyplne = 0;     // design fill pressure on the mesh of block j
  double Rezerva = 0;        // stored, never written
  double PocetPoli = 0;      // number of mesh fields
  double SoucinitelSite = 0;  // mesh factor (1.0 after a check)
  double OdporSpoje = 0, SilaSpoje = 0;  // check 3: resistance and action
  double OdporSite = 0, SilaSite = 0;    // check 4
  double PodilVysky = 1.0;   // share of the block's height loaded by the fill above
  // Not stored: the verdicts and utilisations [%] of checks 1 to 4 (index 1..4).
  bool Vyhovuje[6] = {};
  double Vyuziti[6] = {};
};

class TZaruroDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TZaruroDimenzaceList)
  TZaruroDimenzaceList() = default;

  TZaruroDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TZaruroDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
