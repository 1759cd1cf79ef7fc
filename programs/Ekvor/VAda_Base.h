#pragma once
// The prefabricated-wall program's document and stage. The document adds to the
// retaining-structure document the list of blocks shared by all stages; every change of the
// blocks rebuilds the structure outline of every stage. A stage adds its joint design records,
// replaces the engine's own weight of the wall by the weight of the blocks (with uplift),
// verifies the whole wall for a verification record and checks a joint between blocks for a
// design record.
//
// Created, used and destroyed on the main thread.

#include "TL_WallProgram.h"
#include "VAda_Dimenzace.h"
#include "VAda_Geometrie.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVAdaBaseTextUnit[] = "OBI_VADA_BASE_PAS";
extern std::int32_t VAdaBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VAdaBaseCzechTexts();

// The data file of the program.
inline constexpr std::int32_t kVAdaFileKind = 0x10000016;
inline constexpr std::int32_t kVAdaFileVersion = 1;

class TPZedBase;

class TPZedFaze : public TTLWallFaze {
  VELT_CLASS(TPZedFaze)
  explicit TPZedFaze(TQLBase* ABase = nullptr);
  ~TPZedFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TPZedBase* GetPZedBase() const;
  TPZedDimenzaceList& GetDimenzace() const { return *Dimenzace; }
  TTLDimenzaceList& GetDesignList() const override { return *Dimenzace; }

  void Clear() override;
  // The engine's check, then whether the blocks rest on each other.
  void CheckData(std::string& Text) override;

  // The whole-wall verification of record Index (from 1) into its check object and Report.
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) override;
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) override {
    VerifyJoint(Index, Viewer, Output);
  }
  // Checks the joint of design record Index for overturning and sliding of the wall above it. The
  // front-face resistance and the whole-wall outline are as before when it returns, also when it
  // raises.
  void VerifyJoint(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output);
  // The weight of the blocks above Joint (0: the whole wall) with the uplift below the water level,
  // into the engine's own-weight force. Raises internal error 2 of "VAda_Base" when the computed
  // forces hold none.
  void UpdateWeightForce(std::int32_t Joint);


 protected:
  std::string StageText(std::int32_t N) const override;
  // The stage's node: ten children, the blocks at 3; an index beyond them raises internal error 3.
  std::int32_t OwnChildCount() const override { return 1; }
  velt::com::IUnknown* OwnChild(std::int32_t K) override;
  void NoSuchChild(std::int32_t Index) override;

 private:
  struct TJointState;
  void SetVerificationOptions();
  void WriteJointReport(velt::report::IVeltVystup* Output, const TJointState& State) const;

  std::unique_ptr<TPZedDimenzaceList> Dimenzace;
};

class TPZedFazeList : public TTLFazeList {
  VELT_CLASS(TPZedFazeList)
  TPZedFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TPZedFaze* GetPZedFaze(std::int32_t Index) const { return static_cast<TPZedFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TPZedBase : public TTLWallBase {
  VELT_CLASS(TPZedBase)
  // A new document: one stage, one block 1 x 1 m, unmodified.
  TPZedBase();
  ~TPZedBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 26; }

  TPZedFazeList& GetPZedFazeList() const { return static_cast<TPZedFazeList&>(GetFazeList()); }
  TPZedFaze* GetAktPZedFaze() const { return static_cast<TPZedFaze*>(AktFaze); }
  TPZedBlokList& GetBloky() const { return *Bloky; }

  // The new-document state: one block 1.0 m wide and high; no minimum design pressure.
  void Clear() override;
  // Rebuilds the blocks' corners and every stage's outline (kind 3); joint records beyond the wall
  // go back to joint 1; the wall's height; then the inherited notice.
  void StructureChanged() override;

  // The outline of the wall above Joint (0: the whole wall) into Polygon; the first stage's
  // structure then takes kind 3.
  void BuildOutline(std::int32_t Joint, velt::THXPolygon& Polygon);
  void UpdateOutline(velt::THXPolygon& Polygon);

  // The document's node: the active stage, its verification and design records, its computed
  // forces once it has any.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  std::uint32_t SoilReportColumns() const override { return 0x0F00539Fu; }
  std::string DocumentTitle() const override;

 private:
  std::unique_ptr<TPZedBlokList> Bloky;
};
