#pragma once
// The frame solver: a chain of levels over one L·D·Lᵀ factorisation that solves all load cases or
// combinations of a result store at once. The matrix is assembled straight into the compressed
// columns of the members' coupling pattern and factorised sparsely in a fill-reducing order; the
// profile (skyline) factorisation decides wherever a pivot is in doubt, so a singular frame names
// the same node. TD3Base numbers the equations and lays out the profile; TOSolver3d owns the
// matrix and right-hand sides, factorises, substitutes and drives a run; TOSolQIN3d assembles
// member stiffnesses and node springs and checks the topology; TOCom3d keeps the store and the
// eigenvalue preparation; TQin3dS answers every data question from the result store and writes
// the node deformations back.
//
// One TQin3dS is created per solution on the caller's thread, runs once and is freed; it keeps
// nothing between runs. A failed run leaves its code, node, member and load in the error state
// and its message in the text that GetErrorText gives.

#include "QSVyBase.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The process-wide progress object of frame computations; the base shows nothing.
class TVypInfo {
 public:
  virtual ~TVypInfo() = default;
  virtual void SetText(const std::string& /*Text*/) {}
  virtual void SetMax(double /*Max*/) {}
  virtual void SetPos(double /*Pos*/) {}
  // Called on a singular pivot; a program may sound it.
  virtual void Beep() {}
};

// The current progress object (never null) and its replacement; the caller keeps ownership of
// what it installs and puts nullptr back (the silent base) before freeing it.
TVypInfo& VypInfo();
void SetVypInfo(TVypInfo* Info);
// Set by another party to stop a running analysis; the solver only reads it.
extern std::atomic<std::uint8_t> VypStop;

struct TSolverSettings {
  double Tolerance = 1e-9;
  std::uint8_t Optimise = 0;   // ignored: numbering is by ascending node number
  std::uint8_t Reserved = 0;
  std::uint8_t Flag = 0;
  std::uint32_t Aux = 0;
  std::int32_t Nodes = 0;
  std::int32_t Members = 0;
  std::int32_t RightHandSides = 0;
  std::uint16_t DofsPerNode = 6;
};

using TDofFlags = std::array<bool, 6>;

class TD3Base {
 public:
  virtual ~TD3Base();

  virtual bool NumberEquations();
  virtual void GetErrorText(int Code, std::string& Text);
  virtual std::int32_t GetErrorNode() { return ErrorNode; }
  virtual std::int32_t GetErrorMember() { return ErrorMember; }
  virtual std::int32_t GetErrorLoad() { return ErrorLoad; }
  virtual bool CheckData(int& /*Code*/) { return true; }
  virtual void GetMemberTopology(std::int32_t Member, std::int32_t& Start, std::int32_t& End, std::int32_t& Type,
                                 TDofFlags& StartDofs, TDofFlags& EndDofs) = 0;
  virtual bool GetNodeSupport(std::int32_t Node, TDofFlags& Fixed) = 0;

  // Equation of a node's DOF (0 when it is not an unknown); column address of an equation.
  std::int32_t CodeNumber(std::int32_t Node, int Dof) const;
  std::int64_t ColumnAddress(std::int32_t Equation) const { return Address[static_cast<std::size_t>(Equation)]; }
  std::int32_t EquationCount() const { return Equations; }
  std::int64_t ProfileSize() const { return Profile; }

  std::int32_t ErrorCode = 0, ErrorNode = 0, ErrorMember = 0, ErrorLoad = 0;

 protected:
  bool AllocateNumbering();
  void FreeNumbering();
  // Marks every DOF that a member reaches and no support fixes (1), others 0.
  void MarkUnknowns();
  // Column heights and addresses; false when the profile is too large (code 4).
  bool LayOutProfile();

  std::int32_t NodeCount = 0, MemberCount = 0, DofsPerNode = 6;
  std::int64_t Profile = 0;
  std::int32_t Equations = 0;
  std::vector<std::int64_t> Address;     // 1..equations + 1
  std::vector<std::int32_t> Codes;       // (node, dof) at node * 6 + dof - 1
  std::vector<std::int32_t> InitialHeight;
  // The (start, end) node pairs of the members both of whose nodes have unknowns, in member order.
  std::vector<std::pair<std::int32_t, std::int32_t>> Links;
};

class TOSolver3d : public TD3Base {
 public:
  void GetErrorText(int Code, std::string& Text) override;
  virtual void SetSingularEquation(std::int32_t Equation) = 0;
  virtual bool AssembleStiffness(int& Code) = 0;
  virtual bool AddNodeSprings() = 0;
  virtual std::uint16_t CheckCounts() = 0;
  virtual bool AllocateRightHandSides();
  virtual bool AllocateMatrix();
  virtual void FreeRightHandSides();
  virtual void FreeMatrix();
  virtual bool SolveEquations(int& Code);
  virtual bool BuildRightHandSides() = 0;
  virtual bool StoreDisplacements() = 0;
  virtual bool Run(std::int32_t Ignored = 0);

  // Right-hand-side element (equation, column), both 1-based.
  double& Rhs(std::int32_t Equation, std::int32_t Column) {
    return RightHandSides[static_cast<std::size_t>(Equation + std::int64_t{Column - 1} * (Equations + 1))];
  }
  std::int32_t RightHandSideCount() const { return RhsCount; }
  // The last message text (set when a run fails).
  const std::string& MessageText() const { return Message; }

 protected:
  double Tolerance = 1e-9;
  std::int32_t RhsCount = 0;
  // The stiffness matrix, upper triangle in compressed columns: the rows of equation n's column
  // (1-based, ascending, its diagonal last) and their values lie at ColumnStart[n - 1] ..
  // ColumnStart[n] - 1. It holds every entry that a member or a node couples.
  std::vector<std::int32_t> ColumnStart;
  std::vector<std::int32_t> RowOf;
  std::vector<double> Values;
  std::vector<double> Matrix;          // profile, 1-based addresses; made only when it decides
  std::vector<double> RightHandSides;
  std::uint8_t Flag = 0;
  std::uint32_t Aux = 0;
  std::string Message;

  bool Fail(int Code);
  // Adds the upper triangle of a symmetric block whose rows and columns are the equations Eq
  // (ascending, all nonzero; Local[i] is the row of equation Eq[i] in K, stored row after row
  // with Stride values each): entry (Eq[i], Eq[j]), i ≤ j, receives K[Local[i] * Stride + Local[j]].
  void AddBlock(const std::int32_t* Eq, const int* Local, int Count, const double* K, int Stride);
  // The value at (Row, Column) of the upper triangle, 1-based, Row ≤ Column, inside the pattern.
  double& Entry(std::int32_t Row, std::int32_t Column);
  // The L·D·Lᵀ factorisation in the profile itself, equation by equation, and the substitution
  // of every right-hand side; a pivot below the tolerance names its equation as singular. The
  // profile is filled from the assembled matrix first (code 9 when there is no room for it).
  bool SolveProfileEquations(int& Code);
  // Substitute(v) solves column v (1-based, equations 1..n) in place, for every right-hand side.
  bool SubstituteRightHandSides(int& Code, const std::function<void(double*)>& Substitute);
};

class TOSolQIN3d : public TOSolver3d {
 public:
  explicit TOSolQIN3d(const TSolverSettings& Settings);
  void SetSingularEquation(std::int32_t /*Equation*/) override { ErrorNode = 0; }
  bool AssembleStiffness(int& Code) override;
  bool AddNodeSprings() override;
  std::uint16_t CheckCounts() override;
  bool CheckData(int& Code) override;
  bool BuildRightHandSides() override { return false; }
  virtual void GetNodeSprings(std::int32_t Node, bool& HasSprings, TSix& Stiffness) = 0;
  virtual bool GetMemberStiffness(std::int32_t Member, TMatice12& K, std::int32_t& EndNode, std::int32_t& StartNode) = 0;

 protected:
  // Twelve member-end values for each of up to 1000 load cases, lent to the member preparation.
  TTabulkaSil WorkTable;
};

class TOCom3d : public TOSolQIN3d {
 public:
  TOCom3d(TVysledky* Store, const TSolverSettings& Settings) : TOSolQIN3d(Settings), Vysledky(Store) {}
  virtual bool GetMemberMass(std::int32_t Member, TMatice12& M, std::int32_t& EndNode, std::int32_t& StartNode) = 0;
  virtual bool GetMemberCombinationForces(int ListKind, std::int32_t Member, std::int32_t& EndNode,
                                          std::int32_t& StartNode, TMatice12& M, std::int32_t Combination) = 0;
  virtual void PrepareEigenAnalysis() = 0;
  virtual bool StoreModeShapes(std::int32_t Count) = 0;
  virtual bool StoreEigenvalues(std::int32_t Count, const double* Values) = 0;
  virtual bool StoreStabilityDisplacements() = 0;
  virtual bool CopyModeToRightHandSide(std::int32_t Column) = 0;
  virtual bool SetCombinationIterations(std::int32_t Combination, std::int32_t Count, std::int32_t State) = 0;
  // Frees the matrix, the right-hand sides and the numbering, and forgets the eigenvectors.
  void ReleaseAll();

  // Eigenvector matrix lent by an eigenvalue analysis (not owned): element (row, column).
  const double* EigenVectors = nullptr;
  std::int32_t EigenRowLength = 0;
  // Eigenvalue preparation.
  std::int32_t Modes = 0, MaxIterations = 0, MaxStabilityIterations = 0, Subspace = 0, SubspaceTriangle = 0;
  double EigenTolerance = 0.0;

 protected:
  TVysledky* Vysledky;
};

class TOInvIter : public TOCom3d {
 public:
  using TOCom3d::TOCom3d;
};
class TOPodpIter : public TOInvIter {
 public:
  using TOInvIter::TOInvIter;
};
class TOLanz : public TOPodpIter {
 public:
  using TOPodpIter::TOPodpIter;
};
class TOSolCom3d : public TOLanz {
 public:
  using TOLanz::TOLanz;
};

class TQin3dS final : public TOSolCom3d {
 public:
  explicit TQin3dS(TVysledky* Store);

  void GetMemberTopology(std::int32_t Member, std::int32_t& Start, std::int32_t& End, std::int32_t& Type,
                         TDofFlags& StartDofs, TDofFlags& EndDofs) override;
  bool GetNodeSupport(std::int32_t Node, TDofFlags& Fixed) override;
  void SetSingularEquation(std::int32_t Equation) override;
  void GetNodeSprings(std::int32_t Node, bool& HasSprings, TSix& Stiffness) override;
  bool GetMemberStiffness(std::int32_t Member, TMatice12& K, std::int32_t& EndNode, std::int32_t& StartNode) override;
  bool BuildRightHandSides() override;
  bool StoreDisplacements() override;
  std::uint16_t CheckCounts() override;

  bool GetMemberMass(std::int32_t Member, TMatice12& M, std::int32_t& EndNode, std::int32_t& StartNode) override;
  bool GetMemberCombinationForces(int ListKind, std::int32_t Member, std::int32_t& EndNode, std::int32_t& StartNode,
                                  TMatice12& M, std::int32_t Combination) override;
  void PrepareEigenAnalysis() override;
  bool StoreModeShapes(std::int32_t Count) override;
  bool StoreEigenvalues(std::int32_t Count, const double* Values) override;
  bool StoreStabilityDisplacements() override;
  bool CopyModeToRightHandSide(std::int32_t Column) override;
  bool SetCombinationIterations(std::int32_t Combination, std::int32_t Count, std::int32_t State) override;

 private:
  // The items the run solves, in column order, and whether they are combinations.
  struct TItem {
    TVypZatStav* Case = nullptr;
    TVypKombinace* Combination = nullptr;
  };
  std::vector<TItem> SelectItems(int Raise) const;
  double ItemWeight(const TVypKombinace& K, const TPolozkaKombinace& Item) const;
  void AddNodeLoads(const TVypZatStav& Z, std::int32_t Column, double Weight);
  void TurnIntoNodeAxes(std::int32_t Node, TSix& Values) const;
};
