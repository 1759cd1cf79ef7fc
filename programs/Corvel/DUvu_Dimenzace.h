#pragma once
// The design records of a cantilever-wall stage: one section of the reinforced-concrete wall (the
// stem's foot, a working joint at a depth, the root of the toe), the factors of the stage's
// computed forces, the entered reinforcement and the results of the last check (section forces,
// required area, moment capacity, verdicts). A stage owns one list; the design frame edits the
// records, the stage's CheckSection fills their results. Main thread only.

#include "KVTypes.h"
#include "TL_WallProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDUvuDimenzaceTextUnit[] = "OBI_DUVU_DIMENZACE_PAS";
extern std::int32_t DUvuDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DUvuDimenzaceCzechTexts();

class TUZedDimenzace : public TTLWallDimenzace {
  VELT_CLASS(TUZedDimenzace)
  TUZedDimenzace();
  ~TUZedDimenzace() override;

  static constexpr std::int32_t kVersion = 0;
  // The range of the section's width [m], which its entry takes; the reader refuses a job holding
  // another, or a cover or bar outside theirs.
  static constexpr velt::TEntryRange kSirkaPrurRange{0.1, 1000};
  static constexpr std::int32_t kDrik = 0;      // the stem's foot
  static constexpr std::int32_t kSpara = 1;     // a working joint at Hloubka
  static constexpr std::int32_t kVystupek = 2;  // the root of the toe

  // The defaults; the coefficients emptied, the check marks cleared.
  void SetDefaults();
  void Reset() override { SetDefaults(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TUZedDimenzace> CloneRecord() const;

  std::int32_t Misto = kDrik;
  double Hloubka = 0.1;     // depth of the joint below the crest [m]
  double Kryti = 30;        // cover [mm]
  double ProfVyzt = 20;     // bar diameter [mm]
  double SirkaPrur = 1.0;   // section width [m]
  double NutnaPlocha = 0;   // required area [mm2]
  double ZadanaPlocha = 0;  // entered area [mm2]
  std::int32_t PocetVlozek = 5;
  double M = 0, N = 0, Q = 0, MRd = 0;
  double Rezerva1 = 0, Rezerva2 = 0;  // stored, not computed
  // Not stored: the verdicts and utilisations [%] of the last check.
  bool VyhovujeOhyb = false, VyhovujeZasady = false;
  double VyuzitiOhyb = 0, VyuzitiZasady = 0;
};

// The records of a stage, from index 1 (the list's node and stream are the wall engine's).
class TUZedDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TUZedDimenzaceList)
  TUZedDimenzaceList() = default;

  TUZedDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TUZedDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
