// The frame solver chain and its skyline solution.
#include "Qin3DS.h"

#include "HXMaHmot.h"
#include "HXMaTuh.h"
#include "HXPrubeh.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>

namespace {

// Default receiver of progress messages: gInfo starts here, so VypInfo() can hand out a reference
// without a null test.
TVypInfo gSilentInfo;
TVypInfo* gInfo = &gSilentInfo;

// NumberEquations fails as soon as its counter reaches this value, so the largest system that
// passes has 599999 equations, the figure quoted in the text of code 2.
constexpr std::int32_t kMaxEquations = 600000;
// Largest number of stored entries of the skyline matrix, compared with Profile in LayOutProfile.
// At 8 bytes per double that is about 5.2 GB.
constexpr std::int64_t kMaxProfile = 655500000;
constexpr char kCR = '\r';

// Relaxed order is enough because the flag announces no other data. The long loops poll it, so a
// stop takes effect at the next member, column or load item, not at once.
bool Stopped() { return VypStop.load(std::memory_order_relaxed) != 0; }

// Σ a[k]·b[k] for k < n, the inner product of the active-column factorisation, in four running
// sums so that the loop pipelines.
double Dot(const double* a, const double* b, std::int64_t n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::int64_t k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  // The zero to three products left over go into s0. For n = 6 the loop above takes indices 0 to 3
  // and this one takes 4 and 5; for n = 0 the result is 0. Regrouping the sums can change the last
  // bits against a plain loop.
  for (; k < n; ++k) s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}

}  // namespace

std::atomic<std::uint8_t> VypStop{0};

TVypInfo& VypInfo() { return *gInfo; }
// A null Info brings the silent receiver back. Only the pointer is kept, so the caller's object
// has to outlive its use here.
void SetVypInfo(TVypInfo* Info) { gInfo = Info ? Info : &gSilentInfo; }

// ---- TD3Base: numbering and profile -------------------------------------------------------------

TD3Base::~TD3Base() = default;

// Codes holds six entries per node, with nodes counted from 1 and the row of node 0 left as
// filler: node 3, Dof 2 is entry 3 * 6 + 1 = 19. A result of 0 means that the unknown has no
// equation, and a node beyond the table also gives 0, so callers must test for 0 before using the
// number as an index.
std::int32_t TD3Base::CodeNumber(std::int32_t Node, int Dof) const {
  if (Dof < 1 || Dof > 6) RaiseInternalError("Qin3DS", 2);
  const std::size_t at = static_cast<std::size_t>(Node) * 6 + static_cast<std::size_t>(Dof - 1);
  return at < Codes.size() ? Codes[at] : 0;
}

bool TD3Base::AllocateNumbering() {
  try {
    Codes.assign(static_cast<std::size_t>(NodeCount + 1) * 6, 0);
    // Address is used from index 1 to Equations + 1, and the last of these marks the end of the
    // last column. With 10 nodes of 6 unknowns there are at most 60 equations, hence 62 entries
    // including the idle index 0.
    Address.assign(static_cast<std::size_t>(DofsPerNode) * static_cast<std::size_t>(NodeCount) + 2, 0);
    InitialHeight.clear();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void TD3Base::FreeNumbering() {
  // Once Codes is empty, CodeNumber answers 0 for every node. Whatever still needs equation
  // numbers, such as StoreDisplacements, must therefore run before this.
  Codes = {};
  Address = {};
  InitialHeight = {};
}

// Rewrites Codes as plain marks: 1 where at least one member end reaches the unknown and no
// support holds it, otherwise 0. A node without members thus gets no equations. Any equation
// numbers held in Codes are lost, which matters when SetSingularEquation calls this after the
// numbering.
void TD3Base::MarkUnknowns() {
  std::fill(Codes.begin(), Codes.end(), 0);
  for (std::int32_t m = 1; m <= MemberCount; ++m) {
    std::int32_t s, e, type;
    TDofFlags sd{}, ed{};
    GetMemberTopology(m, s, e, type, sd, ed);
    for (int d = 0; d < 6; ++d) {
      if (sd[static_cast<std::size_t>(d)]) Codes[static_cast<std::size_t>(s) * 6 + static_cast<std::size_t>(d)] = 1;
      if (ed[static_cast<std::size_t>(d)]) Codes[static_cast<std::size_t>(e) * 6 + static_cast<std::size_t>(d)] = 1;
    }
  }
  // Supports come after the members because they must win: a fixed unknown loses its mark however
  // many members reach it. An unknown on a spring is not fixed and keeps its mark, so that
  // AddNodeSprings finds an equation for it.
  for (std::int32_t n = 1; n <= NodeCount; ++n) {
    TDofFlags fixed{};
    if (GetNodeSupport(n, fixed))
      for (int d = 0; d < 6; ++d)
        if (fixed[static_cast<std::size_t>(d)]) Codes[static_cast<std::size_t>(n) * 6 + static_cast<std::size_t>(d)] = 0;
  }
}

// Turns the marks into equation numbers 1, 2, 3 and so on, node after node. Fails when there is
// nothing to solve or when the limit is reached. InitialHeight gets one entry per equation after
// an idle entry 0.
bool TD3Base::NumberEquations() {
  MarkUnknowns();
  std::int32_t count = 0;
  InitialHeight.assign(1, 0);
  for (std::int32_t n = 1; n <= NodeCount; ++n) {
    int within = 0;
    for (int d = 0; d < 6; ++d) {
      std::int32_t& c = Codes[static_cast<std::size_t>(n) * 6 + static_cast<std::size_t>(d)];
      // The value 1 is a mark here, not a number. Each entry is visited once, so the equation
      // number 1 written below is not mistaken for a mark later.
      if (c != 1) continue;
      if (++count >= kMaxEquations) {
        Equations = count;
        return false;
      }
      c = count;
      // Within its own node an equation couples with those numbered before it, so three unknowns
      // of one node start with column heights 1, 2 and 3.
      InitialHeight.push_back(++within);
    }
  }
  Equations = count;
  return count > 0;
}

// Raises each column's height until it reaches the smallest equation that a member couples to it,
// then turns heights into addresses. It also collects in Links the node pairs from which
// AllocateMatrix builds its sparse pattern.
bool TD3Base::LayOutProfile() {
  std::vector<std::int32_t> height = InitialHeight;
  Links.clear();
  const auto inRange = [&](std::int32_t n) { return n >= 1 && n <= NodeCount; };
  for (std::int32_t m = 1; m <= MemberCount; ++m) {
    std::int32_t s, e, type;
    TDofFlags sd{}, ed{};
    GetMemberTopology(m, s, e, type, sd, ed);
    // The first numbered unknown of the start node is its smallest, as numbers ascend within a
    // node. CheckData has ensured that the start node is numbered below the end node, so the
    // columns to be raised are those of the end node.
    std::int32_t first = 0;
    for (int d = 1; d <= 6 && first == 0; ++d) first = CodeNumber(s, d);
    if (first == 0) continue;
    bool coupled = false;
    for (int d = 1; d <= 6; ++d) {
      const std::int32_t b = CodeNumber(e, d);
      if (b == 0) continue;
      // If the start node begins at equation 4 and the end node has equations 10 to 12, their
      // columns need heights of at least 7, 8 and 9. The maximum keeps what other members asked
      // for.
      height[static_cast<std::size_t>(b)] = std::max(height[static_cast<std::size_t>(b)], b - first + 1);
      coupled = true;
    }
    if (coupled && inRange(s) && inRange(e)) Links.emplace_back(s, e);
  }
  // Address[n] is the place of the diagonal of column n, counted from 1. Heights 1, 2, 3 give
  // addresses 1, 2, 4 and the end mark 7, hence a Profile of 6 entries.
  Address[1] = 1;
  for (std::int32_t n = 1; n <= Equations; ++n)
    Address[static_cast<std::size_t>(n + 1)] = Address[static_cast<std::size_t>(n)] + height[static_cast<std::size_t>(n)];
  Profile = Address[static_cast<std::size_t>(Equations + 1)] - 1;
  return Profile <= kMaxProfile;
}

void TD3Base::GetErrorText(int Code, std::string& Text) {
  switch (Code) {
    case 0: Text.clear(); break;
    case 1: Text = "Chybná data pro výpočet !"; break;
    case 104: Text = "Data obsahují chybný počet průřezových charakteristik."; break;
    case 250: Text = std::string("Nedostatek paměti pro přečíslování") + kCR + "Algoritmus přečíslování nelze použít!"; break;
    case 251:
    case 253: Text = std::string("Překročena kapacita přečíslování") + kCR + "Algoritmus přečíslování nelze použít!"; break;
    case 252:
      Text = std::string("Nespojitá konstrukce, složená z oddělených částí.") + kCR + "Algoritmus přečíslování nelze použít!";
      break;
    case 254: Text = "Optimalizace není zapnuta a je volána funkce optimalizace."; break;
    default: Text = "Nespecifikovaná chyba v datech pro výpočet č. :" + std::to_string(Code);
  }
}

// ---- TOSolver3d: matrix, right-hand sides, solution and the run ---------------------------------

void TOSolver3d::GetErrorText(int Code, std::string& Text) {
  // Besides composing the text, this method clears Flag and empties the matrix, the right-hand
  // sides and the numbering at its end, for each code including 0. Calling it during a run
  // destroys the run's data. ErrorNode, ErrorMember and ErrorLoad must be set beforehand, since
  // they are worked into the texts here.
  const std::string n = std::to_string(ErrorNode), m = std::to_string(ErrorMember), l = std::to_string(ErrorLoad);
  switch (Code) {
    case 0: Text.clear(); break;
    case 1: Text = "Chybná data pro výpočet !"; break;
    case 2:
      Text = "Chyba při číslování rovnic: konstrukce nemá žádnou neznámou nebo má více než 599999 rovnic !";
      break;
    case 3: Text = "Překročen max. počet řádek " + std::to_string(Equations) + " > 600000 !"; break;
    case 4:
      Text = "Překročen max. rozměr matice tuhosti " + std::to_string(Profile) + " > 655500000 !" + kCR +
             "Použijte optimalizaci číslování !";
      break;
    case 5: Text = "Nedostatek paměti pro výpočet !"; break;
    case 6:
      Text = "Chyba při převodu zatížení !";
      if (ErrorMember != 0 && ErrorLoad != 0)
        Text += std::string(1, kCR) + "Zat. stav  : " + l + kCR + "Prut/Dílec : " + m + kCR +
                "Zatížení zřejmě překračuje délku dílce.";
      break;
    case 7: Text = "Chyba při sestavení matice tuhosti !"; break;
    case 8:
      Text = "Singularita při řešení rovnic (styčník : " + n + ") !" + kCR + "Pravděpodobné místo výskytu bude označeno " +
             kCR + "červeným kroužkem při vykreslení konstrukce.";
      break;
    case 9: Text = "Nedostatek paměti pro pracovní pole !"; break;
    case 100: Text = "Chybný počet styčníků"; break;
    case 101: Text = "Chybný počet prutů-dílců"; break;
    case 102: Text = "Chybný počet zatěžovacích stavů"; break;
    case 103: Text = "Data obsahují relativní připojení styčníků."; break;
    case 104: Text = "Data obsahují chybný počet průřezových charakteristik."; break;
    case 200: Text = "Shodné souřadnice styčníků"; break;
    case 201: Text = "Číslo styčníku : " + n + " mimo předpokládaný rozsah"; break;
    case 202: Text = "Výskyt osamělého styčníku : " + n + " bez prutu"; break;
    case 204: Text = "Styčníkové zatížení : " + l + "je společné s oteplením"; break;
    case 205: Text = "Prutové zatížení : " + l + " je společné s deformačním"; break;
    case 206: Text = "Deformační zatížení : " + l + " nepůsobí v podpoře"; break;
    case 207: Text = "Některé pruty mají shodný začátek a konec"; break;
    case 208: Text = "Prut : " + m + " má větší číslo začátku než konce"; break;
    case 209: Text = "Chybné číslo styčníku : " + n + " - začátku prutu"; break;
    case 210: Text = "Chybné číslo styčníku : " + n + " - konce prutu"; break;
    case 211: Text = "Chybný nebo nepovolený typ prutu-dílce : " + m; break;
    case 212: Text = "Prut-dílec : " + m + " má nulovou délku"; break;
    case 213: Text = "Prut-dílec : " + m + " má nulovou nezbytnou průřezovou charakteristiku"; break;
    case 313: Text = "Nedostatek paměti pro deformace!"; break;
    default: Text = "Nespecifikovaná chyba v datech pro výpočet č. :" + std::to_string(Code);
  }
  Flag = 0;
  FreeMatrix();
  FreeRightHandSides();
  FreeNumbering();
}

bool TOSolver3d::AllocateRightHandSides() {
  try {
    // Each right-hand side takes Equations + 1 places, the first of them idle so that equation
    // numbers index directly. With 3 equations and 2 columns, column 2 starts at place 4 and uses
    // 5 to 7. The zeros matter, because BuildRightHandSides only adds.
    RightHandSides.assign(static_cast<std::size_t>(Equations + 1) * static_cast<std::size_t>(RhsCount) + 1, 0.0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Builds the upper triangle in compressed columns: the rows of column c, counted from 1, stand in
// RowOf from ColumnStart[c - 1] up to but not including ColumnStart[c]. They ascend, and since a
// node is its own neighbour the last one is the diagonal. Entry, AddBlock and SolveEquations rely
// on both properties.
bool TOSolver3d::AllocateMatrix() {
  // Equation n couples the unknowns of its own node and of every node a member links to it; its
  // column keeps those of them numbered up to n. Only these entries are ever assembled, so the
  // band of the profile is neither zeroed nor read.
  try {
    Matrix = {};
    const std::size_t nodes = static_cast<std::size_t>(NodeCount) + 1;
    // Counts are entered one place further on, so that the running sum below turns first[v] into
    // the start of node v's list.
    std::vector<std::int32_t> first(nodes + 1, 0);
    for (const auto& [a, b] : Links) {
      ++first[static_cast<std::size_t>(a) + 1];
      ++first[static_cast<std::size_t>(b) + 1];
    }
    // With NodeCount 3 and links 1-2 and 2-3, first becomes 0, 1, 3, 6, 8: node 2 owns places 3 to
    // 5 for itself, node 1 and node 3, and the total of 8 is four nodes, counting the idle node 0,
    // plus four link ends.
    for (std::size_t v = 0; v < nodes; ++v) first[v + 1] += first[v] + 1;  // room for the node itself
    // A moving cursor per node. After both filling loops next[v] is the end of node v's list,
    // which the sorting step uses as its upper limit.
    std::vector<std::int32_t> next(first.begin(), first.end() - 1);
    std::vector<std::int32_t> neighbours(static_cast<std::size_t>(first[nodes]));
    for (std::size_t v = 0; v < nodes; ++v) neighbours[static_cast<std::size_t>(next[v]++)] = static_cast<std::int32_t>(v);
    for (const auto& [a, b] : Links) {
      neighbours[static_cast<std::size_t>(next[static_cast<std::size_t>(a)]++)] = b;
      neighbours[static_cast<std::size_t>(next[static_cast<std::size_t>(b)]++)] = a;
    }
    // Each node's neighbours once, ascending, so that its columns come out with ascending rows.
    std::vector<std::int32_t> count(nodes, 0);
    // Parallel members put the same link into Links more than once, and a repeated neighbour would
    // give repeated rows. Removing it shortens the list but not its place in the array, so
    // count[v], not first[v + 1], tells where the valid part ends.
    for (std::size_t v = 0; v < nodes; ++v) {
      const auto from = neighbours.begin() + first[v], to = neighbours.begin() + next[v];
      std::sort(from, to);
      count[v] = static_cast<std::int32_t>(std::unique(from, to) - from);
    }
    const std::int32_t N = Equations;
    std::vector<std::int32_t> nodeOf(static_cast<std::size_t>(N) + 1, 0);
    for (std::int32_t v = 1; v <= NodeCount; ++v)
      for (int d = 1; d <= 6; ++d)
        if (const std::int32_t eq = CodeNumber(v, d)) nodeOf[static_cast<std::size_t>(eq)] = v;
    ColumnStart.assign(static_cast<std::size_t>(N) + 1, 0);
    RowOf.clear();
    // An upper bound, so RowOf does not grow while it is filled: a link adds at most 6 * 6 pairs
    // to one triangle, and an equation couples with at most 6 of its own node, itself included.
    RowOf.reserve(static_cast<std::size_t>(Links.size()) * 36 + static_cast<std::size_t>(N) * 6);
    for (std::int32_t c = 1; c <= N; ++c) {
      const std::size_t v = static_cast<std::size_t>(nodeOf[static_cast<std::size_t>(c)]);
      const std::size_t from = RowOf.size();
      for (std::int32_t k = first[v]; k < first[v] + count[v]; ++k)
        for (int d = 1; d <= 6; ++d) {
          const std::int32_t r = CodeNumber(neighbours[static_cast<std::size_t>(k)], d);
          // Only rows up to the diagonal are kept, because the matrix is symmetric. The mirrored
          // pair is stored when the other equation's column is built.
          if (r != 0 && r <= c) RowOf.push_back(r);
        }
      // A numbering other than node after node may interleave the nodes' equations.
      if (!std::is_sorted(RowOf.begin() + static_cast<std::ptrdiff_t>(from), RowOf.end()))
        std::sort(RowOf.begin() + static_cast<std::ptrdiff_t>(from), RowOf.end());
      ColumnStart[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(RowOf.size());
    }
    Values.assign(RowOf.size(), 0.0);
  } catch (const std::bad_alloc&) {
    FreeMatrix();
    return false;
  }
  return true;
}

void TOSolver3d::FreeRightHandSides() { RightHandSides = {}; }
void TOSolver3d::FreeMatrix() {
  Matrix = {};
  ColumnStart = {};
  RowOf = {};
  Values = {};
}

// Finds a stored place by binary search in the column. Row must not exceed Column, since only the
// upper triangle exists, and a pair outside the pattern raises an internal error because there is
// no place to add to.
double& TOSolver3d::Entry(std::int32_t Row, std::int32_t Column) {
  const auto from = RowOf.begin() + ColumnStart[static_cast<std::size_t>(Column - 1)];
  const auto to = RowOf.begin() + ColumnStart[static_cast<std::size_t>(Column)];
  const auto at = std::lower_bound(from, to, Row);
  if (at == to || *at != Row) RaiseInternalError("Qin3DS", 17);
  return Values[static_cast<std::size_t>(at - RowOf.begin())];
}

// Adds the upper triangle of a symmetric block into the sparse columns. Eq must hold ascending,
// non-zero equation numbers; Local gives the row of each in K, which is stored row by row with
// Stride values per row. If Local is {6, 0} and Stride is 12, the off-diagonal term is read from
// K[6 * 12 + 0].
void TOSolver3d::AddBlock(const std::int32_t* Eq, const int* Local, int Count, const double* K, int Stride) {
  for (int j = 0; j < Count; ++j) {
    const std::int32_t c = Eq[j];
    // The position is reset for each column but not for each row, which is why unsorted equations
    // would run past their rows and end in the internal error below.
    std::int32_t p = ColumnStart[static_cast<std::size_t>(c - 1)];
    const std::int32_t end = ColumnStart[static_cast<std::size_t>(c)];
    const double* column = K + Local[j];
    for (int i = 0; i <= j; ++i) {
      // Both the block's equations and the column's rows ascend: one walk down the column.
      while (p < end && RowOf[static_cast<std::size_t>(p)] < Eq[i]) ++p;
      if (p == end || RowOf[static_cast<std::size_t>(p)] != Eq[i]) RaiseInternalError("Qin3DS", 17);
      Values[static_cast<std::size_t>(p)] += column[Local[i] * Stride];
    }
  }
}

// Common exit for a failed run: it returns false so that Run can write return Fail(code). The
// details about node, member and load must already be set, and GetErrorText empties the working
// arrays on the way.
bool TOSolver3d::Fail(int Code) {
  ErrorCode = Code;
  GetErrorText(Code, Message);
  return false;
}

bool TOSolver3d::SolveEquations(int& Code) {
  // The profile of the node-major numbering is a band as wide as a row of nodes; a sparse LDLᵀ
  // in a fill-reducing (minimum degree) order factorises the same matrix with a fraction of the
  // work. Its pivots come in another order than the profile's, so whenever one of them is
  // doubtful the profile factorisation decides: it finds and reports the singular equation
  // exactly as it always has.
  const std::int32_t N = Equations;
  TVypInfo& info = VypInfo();
  info.SetText("Řešení rovnic ...");
  if (Stopped()) {
    Code = 300;
    return false;
  }
  using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
  // The assembled columns without the entries that came out exactly zero (a plane frame's
  // in-plane and out-of-plane unknowns do not couple); the diagonal always stays.
  SparseMatrix K(N, N);
  {
    // The first pass counts with the same condition as the second pass writes with, and the two
    // have to stay alike: the arrays are sized from this count, so a wider test below would write
    // past their end. A value that is not a number differs from zero and is therefore kept for the
    // pivot test.
    Eigen::Index kept = 0;
    for (std::int32_t c = 1; c <= N; ++c) {
      const std::int32_t end = ColumnStart[static_cast<std::size_t>(c)];
      for (std::int32_t p = ColumnStart[static_cast<std::size_t>(c - 1)]; p < end; ++p)
        kept += Values[static_cast<std::size_t>(p)] != 0.0 || RowOf[static_cast<std::size_t>(p)] == c;
    }
    K.resizeNonZeros(kept);
    int* outer = K.outerIndexPtr();
    int* rows = K.innerIndexPtr();
    double* values = K.valuePtr();
    int k = 0;
    for (std::int32_t c = 1; c <= N; ++c) {
      outer[c - 1] = k;
      const std::int32_t end = ColumnStart[static_cast<std::size_t>(c)];
      for (std::int32_t p = ColumnStart[static_cast<std::size_t>(c - 1)]; p < end; ++p) {
        const double v = Values[static_cast<std::size_t>(p)];
        const std::int32_t r = RowOf[static_cast<std::size_t>(p)];
        if (v != 0.0 || r == c) {
          // Equation numbers start at 1, Eigen's indices at 0; the same shift appears in outer[c -
          // 1].
          rows[k] = r - 1;
          values[k++] = v;
        }
      }
    }
    outer[N] = k;
  }
  // The diagonal is the last entry of each column, hence ColumnStart[n] - 1. The result scales the
  // pivot limit used below: with a largest diagonal of 1e9 and a Tolerance of 1e-9, pivots under
  // 1e-2 already count as doubtful.
  double largest = 0.0;
  for (std::int32_t n = 1; n <= N; ++n)
    largest = std::max(largest, std::fabs(Values[static_cast<std::size_t>(ColumnStart[static_cast<std::size_t>(n)] - 1)]));
  // Eigen::Upper tells the solver that K carries only the upper triangle, as AllocateMatrix lays
  // it out.
  Eigen::SimplicialLDLT<SparseMatrix, Eigen::Upper, Eigen::AMDOrdering<int>> ldlt;
  ldlt.compute(K);
  bool sound = ldlt.info() == Eigen::Success;
  if (sound) {
    // A pivot far below the largest diagonal is a (near) mechanism in this order: the profile
    // factorisation judges it with the run's own tolerance.
    const double doubtful = std::max(Tolerance, 1e-11 * largest);
    // The entries of D stand in the solver's own order, so index i says nothing about which
    // equation is at fault. That is another reason to leave the naming of a singular node to the
    // profile factorisation. A pivot that is not a number fails the comparison as well.
    const Eigen::VectorXd& D = ldlt.vectorD();
    for (Eigen::Index i = 0; i < D.size() && sound; ++i) sound = std::fabs(D[i]) >= doubtful;
  }
  // The assembled Values are still untouched at this point, so the second factorisation starts
  // from the same matrix. It sets Code itself if it fails.
  if (!sound) return SolveProfileEquations(Code);
  if (Stopped()) {
    Code = 300;
    return false;
  }
  // The solution goes into x first and is then copied back, so the right-hand side is not
  // overwritten while it is being read. The map starts at v + 1 because place 0 of a column is
  // idle.
  Eigen::VectorXd x(N);
  return SubstituteRightHandSides(Code, [&](double* v) {
    Eigen::Map<Eigen::VectorXd> column(v + 1, N);
    x = ldlt.solve(column);
    column = x;
  });
}

// Shared last step of both factorisations. Substitute receives the start of one column, its idle
// place 0 included, and replaces the load values in places 1 to Equations with the solution. After
// a stop the earlier columns are solved and the later ones still hold loads, so the result is
// usable only when true is returned.
bool TOSolver3d::SubstituteRightHandSides(int& Code, const std::function<void(double*)>& Substitute) {
  TVypInfo& info = VypInfo();
  info.SetText("Pravé strany ...");
  info.SetMax(RhsCount);
  for (std::int32_t c = 1; c <= RhsCount; ++c) {
    if (Stopped()) {
      Code = 300;
      return false;
    }
    info.SetPos(c);
    Substitute(RightHandSides.data() + std::int64_t{c - 1} * (Equations + 1));
  }
  info.SetMax(0);
  info.SetText("");
  return true;
}

// Active-column LDLᵀ factorisation in the natural equation order. It works on a dense copy within
// the profile and leaves Values alone. Because column n is finished before column n + 1 starts,
// the first failing pivot directly names its equation.
bool TOSolver3d::SolveProfileEquations(int& Code) {
  const std::int32_t N = Equations;
  // With addresses 1, 2, 4, 7, column 3 has height 3 and top 1, and its entry of row 1 lies at 4 +
  // 3 - 1 = 6. Going up the column means going forward in memory.
  const std::int64_t* adr = Address.data();
  // Column n holds rows top(n) .. n; the entry of row r lies at adr[n] + n - r.
  const auto top = [&](std::int32_t n) { return n - static_cast<std::int32_t>(adr[n + 1] - adr[n]) + 1; };
  try {
    Matrix.assign(static_cast<std::size_t>(Profile + 1), 0.0);
  } catch (const std::bad_alloc&) {
    Code = 9;
    return false;
  }
  for (std::int32_t n = 1; n <= N; ++n)
    for (std::int32_t p = ColumnStart[static_cast<std::size_t>(n - 1)]; p < ColumnStart[static_cast<std::size_t>(n)]; ++p) {
      const std::int32_t r = RowOf[static_cast<std::size_t>(p)];
      // An entry above the top of its column would be written into the storage of the next column,
      // so a pattern that does not fit the profile stops the run here.
      if (r < top(n)) RaiseInternalError("Qin3DS", 17);
      Matrix[static_cast<std::size_t>(adr[n] + n - r)] = Values[static_cast<std::size_t>(p)];
    }
  double* A = Matrix.data();
  TVypInfo& info = VypInfo();
  info.SetText("Řešení rovnic ...");
  info.SetMax(N - 1);
  // The first pivot is tested like every later one: a zero there is a mechanism too. A pivot
  // that is not a number (a member without stiffness) fails the same test.
  if (!(std::fabs(A[adr[1]]) >= Tolerance)) {
    info.Beep();
    SetSingularEquation(1);
    Code = 8;
    return false;
  }
  for (std::int32_t n = 2; n <= N; ++n) {
    if (Stopped()) {
      Code = 300;
      return false;
    }
    info.SetPos(n - 1);
    const std::int32_t tn = top(n);
    double* col = A + adr[n];  // col[n - r] = entry of row r
    // First pass: takes the contributions of the earlier columns out of column n. Those columns
    // already hold factors divided by their pivots, while column n still holds undivided values.
    // The top row has nothing above it, so the loop starts one below.
    for (std::int32_t r = tn + 1; r <= n - 1; ++r) {
      // Rows above either column's top are zero and are not stored, so the inner product may cover
      // only the rows both columns have.
      const std::int32_t from = std::max(top(r), tn);
      if (from >= r) continue;
      // Rows from .. r − 1 of columns r and n lie backwards from just above their diagonals.
      col[n - r] -= Dot(A + adr[r] + 1, col + (n - r) + 1, r - from);
    }
    // Second pass: divides by the pivots and gathers what the diagonal loses. It cannot be merged
    // into the first, which needs undivided values in this column. For the matrix 4, 2 / 2, 3 the
    // second column has g = 2 and c = 0.5, so b = 1 and the pivot is 3 - 1 = 2.
    double b = 0.0;
    for (std::int32_t r = n - 1; r >= tn; --r) {
      const double g = col[n - r];
      const double c = g / A[adr[r]];
      b += c * g;
      col[n - r] = c;
    }
    col[0] -= b;
    // The magnitude is tested, so a negative pivot of sufficient size passes: the factorisation
    // does not demand a positive definite matrix.
    if (!(std::fabs(col[0]) >= Tolerance)) {
      info.Beep();
      SetSingularEquation(n);
      Code = 8;
      return false;
    }
  }
  return SubstituteRightHandSides(Code, [&](double* v) {
    // Forward substitution, division by the pivots, then back substitution, all in place. With the
    // factors 0.5 and pivots 4 and 2 of the small matrix above, loads 8 and 8 become 8 and 4, then
    // 2 and 2, and finally the solution 1 and 2.
    for (std::int32_t n = 2; n <= N; ++n) {
      const double* col = A + adr[n];
      double s = 0.0;
      for (std::int32_t r = top(n); r < n; ++r) s += col[n - r] * v[r];
      v[n] -= s;
    }
    for (std::int32_t n = 1; n <= N; ++n) v[n] /= A[adr[n]];
    // Each finished unknown is taken out of all equations above it by walking its own column,
    // since the profile stores columns and not rows. The order from N downwards ensures that v[n]
    // is final when it is used.
    for (std::int32_t n = N; n >= 2; --n) {
      const double* col = A + adr[n];
      const double vn = v[n];
      for (std::int32_t r = top(n); r < n; ++r) v[r] -= col[n - r] * vn;
    }
  });
}

// Each step relies on those before it. CheckData precedes the numbering because node numbers of
// members index tables unchecked later; LayOutProfile supplies the Links for AllocateMatrix; the
// springs need the assembled pattern. The first failing step ends the run through Fail, which also
// empties the working arrays.
bool TOSolver3d::Run(std::int32_t) {
  ErrorCode = ErrorNode = ErrorMember = ErrorLoad = 0;
  Message.clear();
  TVypInfo& info = VypInfo();
  info.SetText("Kontrola dat ...");
  int code = 0;
  if (!CheckData(code)) return Fail(code);
  if (!AllocateNumbering()) return Fail(9);
  if (const std::uint16_t c = CheckCounts()) return Fail(c);
  info.SetText("Příprava výpočtu ...");
  if (!NumberEquations()) return Fail(2);
  if (Equations >= kMaxEquations) return Fail(3);
  info.SetText("Rozměry matice tuhosti ...");
  if (!LayOutProfile()) return Fail(4);
  info.SetText("Pole pravých stran ...");
  if (!AllocateRightHandSides()) return Fail(9);
  if (!BuildRightHandSides()) return Fail(6);
  info.SetText("Sestavení matice tuhosti ...");
  if (!AllocateMatrix()) return Fail(9);
  code = 0;
  // A step that knows its reason puts it into code; if it leaves 0, the general code 7 for
  // assembly stands in.
  if (!AssembleStiffness(code)) return Fail(code != 0 ? code : 7);
  if (!AddNodeSprings()) return Fail(7);
  code = 0;
  if (!SolveEquations(code)) return Fail(code);
  info.SetText("Vytvoření pole deformací ...");
  // The solution now lives in the right-hand sides, so the matrix can go. The numbering has to
  // stay until StoreDisplacements has run, because that method maps each node's unknowns to
  // equations.
  FreeMatrix();
  if (!StoreDisplacements()) return Fail(9);
  FreeRightHandSides();
  info.SetText("Konec výpočtu ...");
  FreeNumbering();
  return true;
}

// ---- TOSolQIN3d: checks, assembly, springs ------------------------------------------------------

TOSolQIN3d::TOSolQIN3d(const TSolverSettings& S) {
  // A tolerance that is not positive would accept every pivot; the default stands in for it.
  Tolerance = S.Tolerance > 0.0 ? S.Tolerance : 1e-9;
  Flag = S.Flag;
  Aux = S.Aux;
  NodeCount = S.Nodes;
  MemberCount = S.Members;
  RhsCount = S.RightHandSides;
  DofsPerNode = S.DofsPerNode;
}

// Returns 0 when the counts are acceptable, otherwise the error code itself. A run in which no
// load case or combination is due has no right-hand side and ends with 102.
std::uint16_t TOSolQIN3d::CheckCounts() {
  if (NodeCount < 2 || NodeCount > 100000) return 100;
  if (MemberCount < 1 || MemberCount > 100000) return 101;
  if (RhsCount < 1 || RhsCount > 1000) return 102;
  return 0;
}

bool TOSolQIN3d::CheckData(int& Code) {
  // Run calls this method before CheckCounts, so the member count is tested here as well before it
  // drives the loop.
  if (MemberCount < 1 || MemberCount > 100000) {
    Code = 101;
    return false;
  }
  for (std::int32_t m = 1; m <= MemberCount; ++m) {
    std::int32_t s, e, type;
    TDofFlags sd{}, ed{};
    GetMemberTopology(m, s, e, type, sd, ed);
    if (s < 1 || s > NodeCount || e < 1 || e > NodeCount) {
      Code = 201;
      ErrorMember = m;
      // If both ends are out of range, the start node is the one reported.
      ErrorNode = (s < 1 || s > NodeCount) ? s : e;
      return false;
    }
    // Rejects equal ends and reversed members alike, for instance 5 to 3. The lower start node is
    // what lets LayOutProfile raise only the columns of the end node.
    if (s >= e) {
      Code = 208;
      ErrorMember = m;
      return false;
    }
  }
  return true;
}

bool TOSolQIN3d::AssembleStiffness(int& Code) {
  TVypInfo& info = VypInfo();
  info.SetMax(MemberCount);
  TMatice12 K;
  for (std::int32_t m = 1; m <= MemberCount; ++m) {
    if (Stopped()) {
      Code = 300;
      return false;
    }
    info.SetPos(m);
    // GetMemberStiffness hands back the end node before the start node; swapping the two here
    // would put the stiffness of each end at the other node.
    std::int32_t endNode = 0, startNode = 0;
    if (!GetMemberStiffness(m, K, endNode, startNode)) {
      Code = 214;
      ErrorMember = m;
      return false;
    }
    // The member's unknowns in equation order with their rows in K (start DOFs 0..5, end 6..11).
    std::int32_t eq[12];
    int local[12];
    int count = 0;
    for (int e = 0; e < 2; ++e)
      for (int d = 0; d < 6; ++d)
        if (const std::int32_t n = CodeNumber(e == 0 ? startNode : endNode, d + 1)) {
          // Insertion sort by equation number, as AddBlock requires ascending equations. If the
          // start unknowns 0 and 1 have equations 7 and 8 and the end unknown 6 has equation 3, eq
          // becomes 3, 7, 8 and local 6, 0, 1. With node-after-node numbering the entries already
          // arrive sorted and nothing moves.
          int i = count++;
          for (; i > 0 && eq[i - 1] > n; --i) {
            eq[i] = eq[i - 1];
            local[i] = local[i - 1];
          }
          eq[i] = n;
          local[i] = e * 6 + d;
        }
    AddBlock(eq, local, count, K.data(), 12);
  }
  info.SetMax(0);
  return true;
}

// A spring couples its unknown only with the ground, so it adds to the diagonal alone. An unknown
// without an equation is skipped. This must follow AllocateMatrix, which creates the places, and
// precede the factorisation.
bool TOSolQIN3d::AddNodeSprings() {
  for (std::int32_t n = 1; n <= NodeCount; ++n) {
    bool has = false;
    TSix k{};
    GetNodeSprings(n, has, k);
    if (!has) continue;
    for (int d = 1; d <= 6; ++d)
      if (const std::int32_t eq = CodeNumber(n, d)) Entry(eq, eq) += k[static_cast<std::size_t>(d - 1)];
  }
  return true;
}

// ---- TOCom3d -------------------------------------------------------------------------------------

void TOCom3d::ReleaseAll() {
  FreeMatrix();
  FreeRightHandSides();
  FreeNumbering();
  // The eigenvectors are only referred to, so the pointer is dropped here without deleting what it
  // points to.
  EigenVectors = nullptr;
  EigenRowLength = 0;
}

// ---- TQin3dS: the model of the result store -----------------------------------------------------

namespace {

// Derives the solver's sizes from the result store. The number of right-hand sides must cover what
// SelectItems returns in the same mode, because each selected item gets a column of its own. A
// load case is due with Stav 1, a combination with Stav 2.
TSolverSettings MakeSettings(const TVysledky& S) {
  TSolverSettings r;
  r.Tolerance = S.Presnost;
  r.Optimise = (S.Modus & kModusOptimalizace) ? 1 : 0;
  r.Nodes = S.PocetUzlu;
  r.Members = S.PocetPrutu;
  r.DofsPerNode = 6;
  const auto countIn = [](const TVypKombinaceList* list) {
    std::int32_t n = 0;
    if (list)
      for (std::int32_t i = 1; i <= list->GetCount(); ++i) n += list->Get(i)->Stav == 2;
    return n;
  };
  switch (S.RezimVypoctu) {
    case 0: r.RightHandSides = 0; break;
    case 1:
      if (S.JePolotuhy) {
        // In this mode a single item is computed per run, so one column is reserved whether or not
        // SelectItems then finds that item due.
        r.RightHandSides = 1;
      } else {
        for (std::int32_t i = 1; i <= S.LoadCaseCount(); ++i) r.RightHandSides += S.LoadCase(i)->Stav == 1;
      }
      break;
    case 2: r.RightHandSides = countIn(S.SecondOrderCombinations()); break;
    case 3: r.RightHandSides = countIn(S.StabilityCombinations()); break;
    case 4: r.RightHandSides = 1; break;
    default: RaiseInternalError("Qin3DS", 1);
  }
  return r;
}

}  // namespace

// Store is dereferenced while the base is being constructed, so it must not be null, and its
// counts must be final by then.
TQin3dS::TQin3dS(TVysledky* Store) : TOSolCom3d(Store, MakeSettings(*Store)) {}

std::uint16_t TQin3dS::CheckCounts() {
  if (const std::uint16_t c = TOSolCom3d::CheckCounts()) return c;
  // The member tables hold 1000 load cases; a larger store is refused before any is touched.
  return Vysledky->LoadCaseCount() > kMaxZatStavu ? 102 : 0;
}

// Reports the member's end nodes and which unknowns of each node the member acts on. Unknown i is
// reached when a local direction with a non-zero end code has a component along it.
void TQin3dS::GetMemberTopology(std::int32_t Member, std::int32_t& Start, std::int32_t& End, std::int32_t& Type,
                                TDofFlags& StartDofs, TDofFlags& EndDofs) {
  const TVypPrut& p = Vysledky->Prut(Member);
  Start = p.Zac;
  End = p.Kon;
  Type = p.Typ;
  StartDofs.fill(false);
  EndDofs.fill(false);
  // Nodes outside the model are for the data check to report; they reach no DOF.
  if (Start < 1 || Start > NodeCount || End < 1 || End > NodeCount || Start == End) return;
  TMatice12 T;
  MemberTransformation(*Vysledky, Member, T);
  const std::uint8_t* codes[2] = {p.ZacPodm, p.KonPodm};
  TDofFlags* out[2] = {&StartDofs, &EndDofs};
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 6; ++i) {
      // The first three and the last three unknowns are not mixed. If row i of the transformation
      // holds 0.6, 0, 0.8, a code on the third direction alone gives 0.8 and reaches the unknown,
      // while a code on the second alone gives 0 and does not. The limit of 1e-6 keeps rounding in
      // the direction cosines from creating an unknown without stiffness.
      const int block = i / 3;
      double s = 0.0;
      for (int j = 0; j < 3; ++j)
        if (codes[e][block * 3 + j] != 0) s += std::fabs(M12(T, e * 6 + i + 1, e * 6 + block * 3 + j + 1));
      (*out[e])[static_cast<std::size_t>(i)] = s > 1e-6;
    }
}

// Only Podpora value 1 fixes an unknown; value 2 belongs to GetNodeSprings and leaves it free. The
// result tells MarkUnknowns whether Fixed needs to be looked at.
bool TQin3dS::GetNodeSupport(std::int32_t Node, TDofFlags& Fixed) {
  const TVypUzel& u = Vysledky->Uzel(Node);
  Fixed.fill(false);
  bool any = false;
  if (u.CisloPodpory != 0) {
    for (int d = 0; d < 6; ++d) Fixed[static_cast<std::size_t>(d)] = u.Podpora[d] == 1;
    any = true;
  }
  // With this construction type and no support in the whole model, the first unknown is held at
  // every node, including nodes that carry no support number.
  if (Vysledky->TypKonstrukce == 2 && Vysledky->PocetPodpor == 0) {
    Fixed[0] = true;
    any = true;
  }
  return any;
}

void TQin3dS::GetNodeSprings(std::int32_t Node, bool& HasSprings, TSix& Stiffness) {
  const TVypUzel& u = Vysledky->Uzel(Node);
  Stiffness.fill(0.0);
  HasSprings = false;
  if (u.CisloPodpory == 0) return;
  for (int d = 0; d < 6; ++d)
    if (u.Podpora[d] == 2) {
      Stiffness[static_cast<std::size_t>(d)] = u.Pero[d];
      HasSprings = true;
    }
}

bool TQin3dS::GetMemberStiffness(std::int32_t Member, TMatice12& K, std::int32_t& EndNode, std::int32_t& StartNode) {
  const TVypPrut& p = Vysledky->Prut(Member);
  StartNode = p.Zac;
  EndNode = p.Kon;
  // The list of load cases ends with 0, compare cases in BuildRightHandSides. This one holds
  // nothing but the end mark, so only the stiffness is asked for.
  static const std::int32_t none[1] = {0};
  return PrepareMember(*Vysledky, Member, false, WorkTable, K, false, none);
}

// Finds the node that owns an equation by marking the unknowns afresh and counting marks in the
// order NumberEquations used. If node 1 is fixed and node 2 has 6 unknowns, equation 8 is the
// second unknown of node 3. Codes holds marks afterwards, so the numbering is unusable and the run
// has to end.
void TQin3dS::SetSingularEquation(std::int32_t Equation) {
  MarkUnknowns();
  ErrorNode = 0;
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= NodeCount && ErrorNode == 0; ++n)
    for (int d = 0; d < 6; ++d)
      if (Codes[static_cast<std::size_t>(n) * 6 + static_cast<std::size_t>(d)] != 0 && ++count == Equation) {
        ErrorNode = n;
        break;
      }
}

// Lists what this run computes. The position in the list is the column of the right-hand side, and
// both BuildRightHandSides and StoreDisplacements call this, so the Stav values must not change
// between the two. In each item exactly one of the two pointers is set. Raise only selects which
// internal error number is reported.
std::vector<TQin3dS::TItem> TQin3dS::SelectItems(int Raise) const {
  std::vector<TItem> items;
  TVysledky& S = *Vysledky;
  const auto fromList = [&](const TVypKombinaceList* list) {
    if (list)
      for (std::int32_t i = 1; i <= list->GetCount(); ++i)
        if (list->Get(i)->Stav == 2) items.push_back({nullptr, list->Get(i)});
  };
  switch (S.RezimVypoctu) {
    case 1:
      if (S.JePolotuhy) {
        // One item: the current one, taken when it is to be computed.
        if (S.AktDruh == 1) {
          TVypZatStav* z = S.LoadCase(S.AktIndex);
          if (z->Stav == 1) items.push_back({z, nullptr});
        } else if (S.AktDruh == 2) {
          TVypKombinace* k = S.Combination(S.AktIndex);
          if (k->Stav == 2) items.push_back({nullptr, k});
        } else {
          RaiseInternalError("Qin3DS", Raise == 0 ? 5 : 14);
        }
      } else {
        for (std::int32_t i = 1; i <= S.LoadCaseCount(); ++i)
          if (S.LoadCase(i)->Stav == 1) items.push_back({S.LoadCase(i), nullptr});
      }
      break;
    case 2: fromList(S.SecondOrderCombinations()); break;
    case 3: fromList(S.StabilityCombinations()); break;
    default: RaiseInternalError("Qin3DS", Raise == 0 ? 6 : 15);
  }
  return items;
}

// Factor with which a load case enters a combination. An item factor of 0.9 and a case factor of
// 1.5 give 1.35 when the combination has flag 1 and the mode does not switch case factors off,
// otherwise 0.9. Flag 2 on the load case makes the weight 0.
double TQin3dS::ItemWeight(const TVypKombinace& K, const TPolozkaKombinace& Item) const {
  if (!Item.ZS) return 0.0;
  double w = (Item.ZS->Priznaky & 2) ? 0.0 : Item.Soucinitel;
  if (!(Vysledky->Modus & kModusBezSoucinitelu) && (K.Priznaky & 1)) w *= Item.ZS->Soucinitel;
  return w;
}

void TQin3dS::TurnIntoNodeAxes(std::int32_t Node, TSix& v) const {
  const std::int32_t s = Vysledky->Uzel(Node).Soustava;
  if (s == 0) return;
  const TVypSoustava& sys = Vysledky->Soustava(s);
  const double* A[3] = {sys.F1, sys.F2, sys.F3};
  // The result is gathered separately because each component needs all three old ones. With F1 =
  // (0, 1, 0) and F2 = (-1, 0, 0), a load of 5 along the first axis becomes -5 along the second.
  // Both triples of the vector are turned by the same axes.
  TSix r{};
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < 3; ++i)
      r[static_cast<std::size_t>(t * 3 + i)] = A[i][0] * v[static_cast<std::size_t>(t * 3)] +
                                               A[i][1] * v[static_cast<std::size_t>(t * 3 + 1)] +
                                               A[i][2] * v[static_cast<std::size_t>(t * 3 + 2)];
  v = r;
}

void TQin3dS::AddNodeLoads(const TVypZatStav& Z, std::int32_t Column, double Weight) {
  for (std::int32_t n = 1; n <= NodeCount; ++n) {
    const TSix* load = Z.NodeLoad(n);
    if (!load) continue;
    TSix v = *load;
    TurnIntoNodeAxes(n, v);
    // The equations are written in the node's own axes, so the load is turned first. A component
    // on an unknown without an equation is left out, since there is no equation to receive it.
    for (int d = 1; d <= 6; ++d)
      if (const std::int32_t eq = CodeNumber(n, d)) Rhs(eq, Column) += Weight * v[static_cast<std::size_t>(d - 1)];
  }
}

// Fills one column per selected item: node loads directly, member loads as equivalent nodal
// forces. The columns are only added to, so they must come zeroed from AllocateRightHandSides. A
// combination sums its load cases, each with its ItemWeight.
bool TQin3dS::BuildRightHandSides() {
  const std::vector<TItem> items = SelectItems(0);
  TVypInfo& info = VypInfo();
  std::int32_t total = 0;
  for (const TItem& it : items) total += it.Case ? 1 : static_cast<std::int32_t>(it.Combination->Polozky.size());
  info.SetMax(static_cast<double>(NodeCount + MemberCount) * total);
  double pos = 0;
  TMatice12 K;
  // Adds the equivalent nodal forces of load case Number, times Weight, into Column.
  const auto addMemberLoads = [&](std::int32_t Number, const TVypZatStav& Z, std::int32_t Column, double Weight) {
    const std::int32_t cases[2] = {Number, 0};
    for (std::int32_t m = 1; m <= MemberCount; ++m) {
      info.SetPos(++pos);
      // A member without loads in the case gives a zero row (prescribed displacements act on all).
      if (Z.Druh != 1 && Z.MemberLoads(m).empty()) continue;
      if (!PrepareMember(*Vysledky, m, true, WorkTable, K, false, cases)) {
        ErrorMember = m;
        ErrorLoad = Number;
        return false;
      }
      const TVypPrut& p = Vysledky->Prut(m);
      // PrepareMember has been asked for this case only, so just this row is read. Its first six
      // values belong to the start node, the last six to the end node.
      const TDvanact& row = WorkTable.Row(Number);
      for (int d = 1; d <= 6; ++d) {
        if (const std::int32_t eq = CodeNumber(p.Zac, d)) Rhs(eq, Column) += Weight * row[static_cast<std::size_t>(d - 1)];
        if (const std::int32_t eq = CodeNumber(p.Kon, d)) Rhs(eq, Column) += Weight * row[static_cast<std::size_t>(d + 5)];
      }
    }
    return true;
  };
  // An item carries a pointer while the work table is addressed by number, so the number is looked
  // up by identity.
  const auto caseNumber = [&](const TVypZatStav* z) {
    for (std::int32_t i = 1; i <= Vysledky->LoadCaseCount(); ++i)
      if (Vysledky->LoadCase(i) == z) return i;
    return std::int32_t{0};
  };
  std::int32_t column = 0;
  for (const TItem& it : items) {
    ++column;
    if (it.Case) {
      if (Stopped()) {
        ErrorCode = 300;
        ReleaseAll();
        return false;
      }
      const TVypZatStav& z = *it.Case;
      // Only cases with Druh 0 have forces as node loads. With Druh 1 the same table holds
      // prescribed displacements, which act through the members and are handled in addMemberLoads.
      if (z.Druh == 0) AddNodeLoads(z, column, 1.0);
      pos += NodeCount;
      if (!addMemberLoads(caseNumber(it.Case), z, column, 1.0)) return false;
      continue;
    }
    for (const TPolozkaKombinace& item : it.Combination->Polozky) {
      if (Stopped()) {
        ErrorCode = 300;
        ReleaseAll();
        return false;
      }
      pos += NodeCount;
      const double w = ItemWeight(*it.Combination, item);
      // Besides saving work, this skip protects the lines below: ItemWeight returns 0 for an item
      // whose ZS is null, so item.ZS is dereferenced only when it is set. The progress position is
      // still advanced by the skipped members.
      if (w == 0.0) {
        pos += MemberCount;
        continue;
      }
      if (item.ZS->Druh == 0) AddNodeLoads(*item.ZS, column, w);
      if (!addMemberLoads(item.CisloZS, *item.ZS, column, w)) return false;
    }
  }
  info.SetMax(0);
  info.SetText("");
  return true;
}

// Writes the solved displacements back to the load cases and combinations, node by node. Unknowns
// with an equation take the solution; the others take their prescribed displacement, or 0 if there
// is none.
bool TQin3dS::StoreDisplacements() {
  const std::vector<TItem> items = SelectItems(1);
  TVypInfo& info = VypInfo();
  info.SetMax(static_cast<double>(NodeCount) * static_cast<double>(items.size()) * 6);
  for (const TItem& it : items) {
    // The size of every target is checked before anything is written, so a refusal leaves all
    // stored deformations as they were.
    const std::size_t need = static_cast<std::size_t>(NodeCount);
    if ((it.Case ? it.Case->FDeformace.size() : it.Combination->FDeformace.size()) < need) return false;
  }
  double pos = 0;
  for (std::int32_t n = 1; n <= NodeCount; ++n) {
    std::int32_t column = 0;
    for (const TItem& it : items) {
      ++column;
      TSix values{};
      for (int d = 1; d <= 6; ++d) {
        info.SetPos(++pos);
        double& v = values[static_cast<std::size_t>(d - 1)];
        if (const std::int32_t eq = CodeNumber(n, d)) {
          v = Rhs(eq, column);
        } else if (it.Case) {
          const TSix* pres = it.Case->Druh == 1 ? it.Case->NodeLoad(n) : nullptr;
          v = pres ? (*pres)[static_cast<std::size_t>(d - 1)] : 0.0;
        } else {
          // The prescribed values enter with the weights the right-hand side gave them.
          for (const TPolozkaKombinace& item : it.Combination->Polozky) {
            // Two items with prescribed values 2 and 4 and weights 1.0 and 1.5 give 2 + 6 = 8
            // here. Cases of another kind hold loads in NodeLoad, which must not be read as
            // displacements.
            if (!item.ZS || item.ZS->Druh != 1) continue;
            const TSix* pres = item.ZS->NodeLoad(n);
            if (pres) v += ItemWeight(*it.Combination, item) * (*pres)[static_cast<std::size_t>(d - 1)];
          }
        }
      }
      (it.Case ? it.Case->FDeformace : it.Combination->FDeformace)[static_cast<std::size_t>(n - 1)] = values;
    }
  }
  info.SetMax(0);
  return true;
}

// ---- eigenvalue hooks (an eigenvalue analysis calls them; no frame run does) ----------------------

bool TQin3dS::GetMemberMass(std::int32_t Member, TMatice12& M, std::int32_t& EndNode, std::int32_t& StartNode) {
  const TVypPrut& p = Vysledky->Prut(Member);
  StartNode = p.Zac;
  EndNode = p.Kon;
  return MemberMassMatrix(*Vysledky, Member, 0, M);
}

bool TQin3dS::GetMemberCombinationForces(int ListKind, std::int32_t Member, std::int32_t& EndNode,
                                         std::int32_t& StartNode, TMatice12& M, std::int32_t Combination) {
  // ListKind 1 selects the stability list and 2 the second-order list. The matrix M serves only as
  // a carrier: twelve end forces in its first row, zeros in the rest.
  const TVypKombinaceList* list = nullptr;
  if (ListKind == 1) list = Vysledky->StabilityCombinations();
  else if (ListKind == 2) list = Vysledky->SecondOrderCombinations();
  else RaiseInternalError("Qin3DS", 16);
  const TVypPrut& p = Vysledky->Prut(Member);
  StartNode = p.Zac;
  EndNode = p.Kon;
  M.fill(0.0);
  if (!list) return false;
  // The member's local end forces from the combination's own deformations, in the first row.
  TVypKombinace* k = list->Get(Combination);
  // The forces are derived from stored deformations, so the combination must already have values
  // for all nodes; otherwise the method refuses.
  if (k->FDeformace.size() < static_cast<std::size_t>(NodeCount)) return false;
  TMatice12 Kg;
  if (!PrepareMember(*Vysledky, Member, false, WorkTable, Kg, false, nullptr)) return false;
  TDvanact D{};
  EndForcesFromDeformations(*Vysledky, Member, D, Kg, k->FDeformace);
  std::copy(D.begin(), D.end(), M.begin());
  return true;
}

// Modes must be set before this call, as the subspace size is derived from it: 5 modes give
// min(10, 13) = 10 vectors, 12 modes give min(24, 20) = 20. SubspaceTriangle is the number of
// entries in one triangle with its diagonal, 20 * 21 / 2 = 210.
void TQin3dS::PrepareEigenAnalysis() {
  MaxIterations = Vysledky->MaxIteraciDynamika;
  MaxStabilityIterations = Vysledky->MaxIteraciDynamika;
  EigenTolerance = Vysledky->Tolerance;
  const std::uint16_t mode = Vysledky->Modus;
  if (Vysledky->RezimVypoctu == 4 && (mode & kModusIterace)) {
    Subspace = std::min(2 * Modes, Modes + 8);
    SubspaceTriangle = Subspace * (Subspace + 1) / 2;
  }
  if (Vysledky->RezimVypoctu == 3 && (mode & kModusIterace) && (mode & kModusPodprostor)) {
    // The stability case uses a fixed subspace of 4 vectors, whose triangle has 4 * 5 / 2 = 10
    // entries.
    Subspace = 4;
    SubspaceTriangle = 10;
  }
}

bool TQin3dS::StoreModeShapes(std::int32_t Count) {
  // Mode shapes go to the eigenmodes of a dynamic result store, which this store does not hold.
  return Count <= 0;
}

bool TQin3dS::StoreEigenvalues(std::int32_t Count, const double* /*Values*/) {
  // Eigenvalues go to the eigenmodes of a dynamic result store, which this store does not hold.
  return Count <= 0;
}

// Fills FDeformace2 of each due combination and leaves FDeformace alone. The column counter
// advances only for combinations with Stav 2, which is the order in which SelectItems assigned the
// columns.
bool TQin3dS::StoreStabilityDisplacements() {
  const TVypKombinaceList* list = Vysledky->StabilityCombinations();
  if (!list) return false;
  std::int32_t column = 0;
  for (std::int32_t i = 1; i <= list->GetCount(); ++i) {
    TVypKombinace* k = list->Get(i);
    if (k->Stav != 2) continue;
    // Each combination due has its column of the run's solution.
    if (++column > RhsCount && !RightHandSides.empty()) return false;
    k->FDeformace2.assign(static_cast<std::size_t>(NodeCount), TSix{});
    for (std::int32_t n = 1; n <= NodeCount; ++n)
      for (int d = 1; d <= 6; ++d) {
        double v = 0.0;
        // Without right-hand sides there is no solution to read, so every unknown is treated as
        // having no equation and receives just its weighted prescribed values.
        const std::int32_t eq = RightHandSides.empty() ? 0 : CodeNumber(n, d);
        if (eq != 0) {
          v = Rhs(eq, column);
        } else {
          for (const TPolozkaKombinace& item : k->Polozky)
            if (item.ZS && item.ZS->Druh == 1 && item.ZS->NodeLoad(n))
              v += ItemWeight(*k, item) * (*item.ZS->NodeLoad(n))[static_cast<std::size_t>(d - 1)];
        }
        k->FDeformace2[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(d - 1)] = v;
      }
  }
  return true;
}

// Copies the first vector in EigenVectors, whose values count from 0, into a column whose
// equations count from 1. If the vectors, the column or the right-hand sides are not there, it
// returns false and changes nothing.
bool TQin3dS::CopyModeToRightHandSide(std::int32_t Column) {
  if (!EigenVectors || Column < 1 || Column > RhsCount || RightHandSides.empty()) return false;
  for (std::int32_t e = 1; e <= Equations; ++e) Rhs(e, Column) = EigenVectors[e - 1];
  return true;
}

// Combination is the position in the stability list, counted from 1 as in the other loops, and not
// a column of the right-hand side.
bool TQin3dS::SetCombinationIterations(std::int32_t Combination, std::int32_t Count, std::int32_t State) {
  const TVypKombinaceList* list = Vysledky->StabilityCombinations();
  if (!list) return false;
  TVypKombinace* k = list->Get(Combination);
  k->PocetIteraci = Count;
  k->StavIteraci = State;
  return true;
}
