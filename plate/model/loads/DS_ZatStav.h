#pragma once
// One load case of the plate model: the base's number, name, code, type and factor, the six lists
// of loads the user entered for it and, after an analysis, the results the plate solver returned
// for it (node deformations, internal forces at the mesh nodes, support reactions, contact stress
// and beam forces) with their extremes. The model owns its load cases in its load-case list and
// keeps their loads consistent with its items through the upkeep operations below.
//
// Also the generated self-weight case and the temporary records through which the loads reach
// the solver's exchange file.
//
// Used on the main thread only.

#include "DS_Items.h"
#include "DS_Zatizeni.h"
#include "FZatStav.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace velt::plate {

class TDSData;

// The report-text unit of the plate load cases and its base-id variable.
inline constexpr char kDSZatStavTextUnit[] = "OBI_DS_ZATSTAV_PAS";
extern std::int32_t DSZatStavTextBase;

// Per mesh node: wz, fiX, fiY.
struct TUzlDef {
  double V[3] = {0, 0, 0};
};
// Per mesh node: mx, my, mxy, qx, qy, then the derived m1, m2, alfa, qmax, beta.
struct TUzlSily {
  double V[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};
// Per reaction slot: Pz, Mx, My.
struct TReakce {
  double V[3] = {0, 0, 0};
};
// Per mesh point of a beam line: q3, m1, m2.
struct TLinSila {
  double V[3] = {0, 0, 0};
};

// Fills the derived components m1, m2, alfa (principal direction, degrees), qmax and beta
// (direction of the resultant shear, degrees) from mx, my, mxy, qx, qy.
void DeriveForceComponents(TUzlSily& F);

// A count of records of RecordBytes bytes each that the stream can still hold (EReadError
// otherwise).
std::int32_t ReadResultCount(TStream& Stream, std::int64_t RecordBytes);
// The five result arrays of a load case or of one set of a combination in a stream: per array an
// int32 count and its records (forces as mx, my, mxy, qx, qy; the derived components are
// recomputed on reading), the beam forces as a line count and per line its point count and
// points. A count that the stream cannot hold raises EReadError before anything is allocated.
void ReadResultArrays(TStream& Stream, std::vector<TUzlDef>& Deformations, std::vector<TUzlSily>& Forces,
                      std::vector<TReakce>& Reactions, std::vector<double>& ContactStress,
                      std::vector<std::vector<TLinSila>>& BeamForces);
void WriteResultArrays(TStream& Stream, const std::vector<TUzlDef>& Deformations, const std::vector<TUzlSily>& Forces,
                       const std::vector<TReakce>& Reactions, const std::vector<double>& ContactStress,
                       const std::vector<std::vector<TLinSila>>& BeamForces);

class TDSZatStav : public TFZatStavBase {
  VELT_CLASS(TDSZatStav)
  TDSZatStav();
  explicit TDSZatStav(TDSData* AModel);
  ~TDSZatStav() override;

  static constexpr std::int32_t kVersion = 2;

  void Load(TStream& Stream, std::int32_t Context) override;
  // The reader's check of the load case and its loads (TDSData::Load, not of a copy made through
  // the stream): each value within the range its field takes in a load case of this code.
  void RequireValuesInRange() const;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The copy shares the model and the loaded items; its loads belong to the copy.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TDSZatStav> CloneZatStav() const;
  // Rebuilds the model's self-weight case (when Model is set).
  void ObnovVlastniTihu() override;

  // Sets Model and every load's owner, and turns the stored positions of the element loads into
  // the model's items (a position outside its list is a damaged file, refused naming the reference).
  void ResolveReferences(TDSData& AModel);
  // The 14 extremes from the result arrays and (with a model) the largest line reactions.
  void ComputeExtremes();
  void ClearResults();

  // Upkeep after an item was replaced by an edited copy or deleted.
  void ReplaceNode(const TDSStycnik* Old, TDSStycnik* New);
  void DropNodeDeformations(const TDSStycnik* Node);
  void DeleteNodeLoads(const TDSStycnik* Node);
  void ReplaceLine(const TDSLinie* Old, TDSLinie* New);
  void DropLineDeformations(const TDSLinie* Line);
  void DeleteLineLoads(const TDSLinie* Line);
  void ReplaceMacro(const TDSMakroprvek* Old, TDSMakroprvek* New);
  void DeleteMacroLoads(const TDSMakroprvek* Macro);
  // A new non-owning list of the loads on the item in list order, or nil when there is none.
  std::unique_ptr<TWRCollection> LineLoadsOf(const TDSLinie* Line) const;
  std::unique_ptr<TWRCollection> MacroLoadsOf(const TDSMakroprvek* Macro) const;

  // Adds a load to its list (sorted lists by the item's number) and makes this case its owner.
  void AddNodeLoad(std::unique_ptr<TDSZatStycniku> Load);
  void AddLineLoad(std::unique_ptr<TDSZatLinie> Load);
  void AddMacroLoad(std::unique_ptr<TDSZatMakroprvku> Load);
  void AddFreeLoad(std::unique_ptr<TDSZatVolne> Load);
  // Empties the six lists.
  void ClearLoads();

  std::vector<TUzlDef> NodeDeformations;
  std::vector<TUzlSily> NodeForces;
  std::vector<TReakce> Reactions;
  std::vector<double> ContactStress;
  std::vector<std::vector<TLinSila>> BeamForces;  // one inner array per model line
  // wz, fiX, fiY, the ten force components, sigma.
  std::array<TMinMaxRec, 14> Extremes{};
  double MaxLineReactionForce = 0;
  double MaxLineReactionMoment = 0;

  std::unique_ptr<TWRCollection> NodeLoads;   // owning, sorted by node number
  std::unique_ptr<TWRCollection> LineLoads;   // owning, sorted by line number
  std::unique_ptr<TWRCollection> MacroLoads;  // owning, sorted by macro-element number
  std::unique_ptr<TWRCollection> FreePointLoads;
  std::unique_ptr<TWRCollection> FreeLineLoads;
  std::unique_ptr<TWRCollection> FreeAreaLoads;

  std::int32_t ResultState = 0;  // 0 no results, 1 results present
  TDSData* Model = nullptr;      // not stored

 private:
  void MakeLists();
  void SetOwners();
};

// Rebuilds the loads of the model's one self-weight case: one uniform load per macro-element with
// a material (-unit weight × thickness) and one uniform load on the whole line per beam with a
// material (-unit weight × section area). No self-weight case, or two of them, change nothing and
// answer false. A material that cannot answer its unit weight raises com::ComError.
bool GenerujVlastniTihu(TDSData& Model);

// An action at a mesh node on its way to the solver: force or prescribed deflection, moment or
// rotation about X, about Y.
class TTmpZatUzluSite : public TVeltObject {
  VELT_CLASS(TTmpZatUzluSite)
  TTmpZatUzluSite() = default;
  std::int32_t MeshNode = 0;
  std::int32_t LoadCase = 0;  // position in the model's load-case list
  double Values[3] = {0, 0, 0};
};

// A point action inside a mesh element on its way to the solver.
class TTmpZatBodu : public TVeltObject {
  VELT_CLASS(TTmpZatBodu)
  TTmpZatBodu() = default;
  double X = 0;
  double Y = 0;
  std::int32_t Element = 0;
  std::int32_t LoadCase = 0;  // position in the model's load-case list
  double Values[3] = {0, 0, 0};
};

// Registers the load and load-case classes with the object stream, once.
void RegisterLoadCaseClasses();

}  // namespace velt::plate
