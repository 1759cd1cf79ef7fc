#pragma once
// The zaruro-wall program's document and stage. The document adds to the retaining-structure
// document the wall itself: the blocks stacked from the bottom up and the block materials; every
// change of the wall rebuilds the structure outline of every stage from the blocks. A stage adds
// its joint design records, answers the engine's questions about the wall (the blocks' own weight
// with uplift, the forces of meshes overlapping into the backfill), verifies the whole wall for a
// verification record and checks a joint between blocks for a design record.
//
// Created, used and destroyed on the main thread.

#include "TL_WallProgram.h"
#include "Zaruro_Dimenzace.h"
#include "Zaruro_Geometrie.h"
#include "Zaruro_Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZaruroBaseTextUnit[] = "OBI_ZARURO_BASE_PAS";
extern std::int32_t ZaruroBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZaruroBaseCzechTexts();

// The data file of the program.
inline constexpr std::int32_t kZaruroFileKind = 0x10000006;
inline constexpr std::int32_t kZaruroFileVersion = 1;

// Input texts of the wall.
inline constexpr char kZaruroNoMaterial[] = "V bloku číslo %d není přiřazen materiál\rOpravte zadání!";
inline constexpr char kZaruroTooFewBlocks[] = "Minimální počet bloků pro posouzení jsou dva.\rOpravte zadání!";

class TZaruroBase;

class TZaruroFaze : public TTLWallFaze {
  VELT_CLASS(TZaruroFaze)
  explicit TZaruroFaze(TQLBase* ABase = nullptr);
  ~TZaruroFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TZaruroBase* GetZaruroBase() const;
  TZaruroDimenzaceList& GetDimenzace() const { return *Dimenzace; }
  TTLDimenzaceList& GetDesignList() const override { return *Dimenzace; }

  void Clear() override;
  // The engine's check, then the wall's own (materials, construction rules, two blocks at least):
  // a report computed on a block without material would weigh nothing.
  void CheckData(std::string& Text) override;
  // The forces of the meshes that overlap into the backfill, for the blocks above Depth.
  void AfterPressures(TTLSpoctenaSilaList& Forces, TQLVrstva1DList& Layers, double Depth) override;

  // The whole-wall verification of record Index (from 1) into its check object and Report.
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) override;
  // The joint check of design record Index (from 1).
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) override {
    VerifyJoint(Index, Viewer, Output);
  }
  // Checks the joint of design record Index: pressures down to the joint, the weight of the
  // blocks above it, overturning and sliding in the joint, the mesh connection and the mesh of
  // the block below. The front-face resistance and the whole-wall outline are as before when it
  // returns, also when it raises.
  void VerifyJoint(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output);
  // The own weight of the blocks above Joint (0: the whole wall) with the uplift below the water
  // level, into the engine's own-weight force. Raises internal error 2 of "Zaruro_Base" when the
  // computed forces hold none.
  void UpdateWeightForce(std::int32_t Joint);


 protected:
  std::string StageText(std::int32_t N) const override;
  // The stage's node: the wall's materials and blocks at 3 and 4; an index beyond its eleven
  // children raises internal error 3.
  velt::com::IUnknown* OwnChild(std::int32_t K) override;
  void NoSuchChild(std::int32_t Index) override;

 private:
  struct TJointState;
  void SetVerificationOptions();
  void WriteJointReport(velt::report::IVeltVystup* Output, const TJointState& State) const;

  std::unique_ptr<TZaruroDimenzaceList> Dimenzace;
};

class TZaruroFazeList : public TTLFazeList {
  VELT_CLASS(TZaruroFazeList)
  TZaruroFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TZaruroFaze* GetZaruroFaze(std::int32_t Index) const { return static_cast<TZaruroFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TZaruroBase : public TTLWallBase {
  VELT_CLASS(TZaruroBase)
  // A new document: one stage, the three default blocks without material, unmodified.
  TZaruroBase();
  ~TZaruroBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 15; }
  // The blocks' stored material indexes become references (-1: none).
  void Loaded() override;

  TZaruroFazeList& GetZaruroFazeList() const { return static_cast<TZaruroFazeList&>(GetFazeList()); }
  TZaruroFaze* GetAktZaruroFaze() const { return static_cast<TZaruroFaze*>(AktFaze); }
  TZaruroBlokList& GetBloky() const { return *Bloky; }
  TZaruroMaterialList& GetMaterialy() const { return *Materialy; }

  // The new-document state: three blocks (2.0, 1.5 and 1.0 m wide, 0.5 m high, steps 0.5 m).
  void Clear() override;
  // Rebuilds the blocks' corners and every stage's outline; joint records beyond the wall go back
  // to joint 1; the wall's height; then the inherited notice.
  void StructureChanged() override;
  // The wall's own input check, after the engine's (the stage's check ends with it): the first
  // block without material, the construction rules, fewer than two blocks.
  void CheckWall(std::string& Text) const;
  // The construction rules of the blocks; with Output and a broken rule also the red line.
  void CheckConstructionRules(velt::report::IVeltVystup* Output, std::string& Text) const;

  // The outline of the wall above Joint (0: the whole wall) into Polygon. The bottom block sticks
  // out behind the second by at most its own height in the outline; the blocks stay as they are.
  // The first stage's structure then takes kind 0.
  void BuildOutline(std::int32_t Joint, velt::THXPolygon& Polygon);
  // The whole wall's outline into Polygon, the first stage's structure of kind 0.
  void UpdateOutline(velt::THXPolygon& Polygon);
  // The lines of the material input's help.
  std::vector<std::string> MaterialInputHelp() const;
  // The 1-based index of a material in the list, -1 for none.
  std::int32_t MaterialIndexOf(const TZaruroMaterial* Material) const;

 protected:
  std::uint32_t SoilReportColumns() const override { return 0x0F00539Fu; }
  std::string DocumentTitle() const override;

 private:
  void ResolveMaterials();
  // The joint check leaves Bloky alone; the frames and layers keep references to its blocks.
  std::unique_ptr<TZaruroBlokList> Bloky;
  std::unique_ptr<TZaruroMaterialList> Materialy;
};
