#include "SparseSolver.h"

#include "RunContext.h"
#include "Skyline.h"

#include <cholmod.h>
#include <omp.h>
#include <umfpack.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velt::fesolver {

namespace {
// A pivot that has lost all but round-off of its diagonal entry (a few units of the last place) is
// zero too: whether a mechanism's pivot comes out as an exact zero depends on the order of
// elimination, so the absolute tolerance alone would find some mechanisms and miss others. A
// tangent near the limit load keeps pivots some hundred times larger, which must stay.
constexpr double kRelativePivotTolerance = 1e-14;

// CHOLMOD's supernodal factorisation hands its larger updates to a fixed team of OpenMP threads,
// and between updates the team's threads spin rather than sleep. On a machine that does other
// work the spinning threads take the cores from the work and from each other, so a small system
// that the team hardly speeds up even on an idle machine is factorised on the calling thread
// alone. A large one keeps the team, sized by what the machine has free (the runtime's dynamic
// adjustment, which leaves out the cores that the load average says are taken).
constexpr double kTeamFactorEntries = 4e6;

class FactorisationTeam {
 public:
  explicit FactorisationTeam(double factor_entries) : levels_(omp_get_max_active_levels()), dynamic_(omp_get_dynamic()) {
    omp_set_dynamic(1);
    if (factor_entries < kTeamFactorEntries) omp_set_max_active_levels(0);
  }
  ~FactorisationTeam() {
    omp_set_max_active_levels(levels_);
    omp_set_dynamic(dynamic_);
  }
  FactorisationTeam(const FactorisationTeam&) = delete;
  FactorisationTeam& operator=(const FactorisationTeam&) = delete;

 private:
  int levels_, dynamic_;
};
}  // namespace

struct SparseSolver::Impl {
  int n = 0;
  bool symmetric = true, analysed = false;
  // The pattern column by column (symmetric: its upper triangle), and where each entry sits in
  // the skyline storage.
  std::vector<int> column_start, rows;
  std::vector<long> source;
  std::vector<double> values;  // the nonsymmetric matrix's entries (the symmetric one's are in A)
  double* entries = nullptr;    // where the factorised entries are

  cholmod_common common{};
  cholmod_sparse* A = nullptr;
  cholmod_factor* factor = nullptr;      // as the analysis chose: supernodal LL^T or simplicial LDL^T
  cholmod_factor* indefinite = nullptr;  // simplicial LDL^T, made when the first is not positive definite
  cholmod_factor* in_use = nullptr;
  cholmod_dense *X = nullptr, *Y = nullptr, *E = nullptr;

  void* symbolic = nullptr;
  void* numeric = nullptr;
  double control[UMFPACK_CONTROL] = {};
  double info[UMFPACK_INFO] = {};

  Impl() {
    cholmod_start(&common);
    common.print = 0;  // a matrix that is not positive definite is answered here, not on the console
    umfpack_di_defaults(control);
  }
  ~Impl() {
    Release();
    cholmod_finish(&common);
  }

  void Release() {
    for (cholmod_factor** f : {&factor, &indefinite})
      if (*f) cholmod_free_factor(f, &common);
    for (cholmod_dense** d : {&X, &Y, &E})
      if (*d) cholmod_free_dense(d, &common);
    if (A) cholmod_free_sparse(&A, &common);
    if (numeric) umfpack_di_free_numeric(&numeric);
    if (symbolic) umfpack_di_free_symbolic(&symbolic);
    in_use = nullptr;
    entries = nullptr;
    analysed = false;
  }

  void BuildPattern(const std::vector<std::vector<int>>& code_vectors, const std::vector<int>& maxa) {
    // The objects each equation belongs to, then each column's rows through them.
    std::vector<int> count(n + 1, 0);
    for (const auto& codes : code_vectors)
      for (int c : codes)
        if (c >= 0 && c < n) ++count[c + 1];
    for (int i = 0; i < n; ++i) count[i + 1] += count[i];
    std::vector<int> owners(count[n]);
    {
      std::vector<int> at(count.begin(), count.end() - 1);
      for (size_t v = 0; v < code_vectors.size(); ++v)
        for (int c : code_vectors[v])
          if (c >= 0 && c < n) owners[at[c]++] = static_cast<int>(v);
    }
    std::vector<int> seen(n, -1);
    column_start.assign(n + 1, 0);
    rows.clear();
    for (int c = 0; c < n; ++c) {
      const size_t first = rows.size();
      seen[c] = c;
      rows.push_back(c);
      for (int k = count[c]; k < count[c + 1]; ++k)
        for (int r : code_vectors[owners[k]])
          if (r >= 0 && r < n && seen[r] != c && (!symmetric || r <= c)) {
            seen[r] = c;
            rows.push_back(r);
          }
      std::sort(rows.begin() + static_cast<long>(first), rows.end());
      column_start[c + 1] = static_cast<int>(rows.size());
    }
    const long T = maxa[n];
    source.resize(rows.size());
    for (int c = 0; c < n; ++c)
      for (int k = column_start[c]; k < column_start[c + 1]; ++k) {
        const int r = rows[k];
        source[k] = r >= c ? maxa[r] + (r - c) : (symmetric ? maxa[c] + (c - r) : T + maxa[c] + (c - r));
      }
    if (!symmetric) {
      values.assign(rows.size(), 0.0);
      entries = values.data();
    }
  }

  void Analyse() {
    if (symmetric) {
      A = cholmod_allocate_sparse(n, n, rows.size(), 1, 1, 1, CHOLMOD_REAL, &common);
      if (!A) FE_STOP("Function SparseSolver::Analyse() : not enough memory for the global matrix ");
      std::copy(column_start.begin(), column_start.end(), static_cast<int*>(A->p));
      std::copy(rows.begin(), rows.end(), static_cast<int*>(A->i));
      entries = static_cast<double*>(A->x);
      factor = cholmod_analyze(A, &common);
      if (!factor) FE_STOP("Function SparseSolver::Analyse() : not enough memory for the factorisation ");
    } else {
      const int status = umfpack_di_symbolic(n, n, column_start.data(), rows.data(), nullptr, &symbolic, control, info);
      if (status != UMFPACK_OK) FE_STOP("Function SparseSolver::Analyse() : not enough memory for the factorisation ");
    }
    analysed = true;
  }

  void Gather(const double* K) {
    const size_t count = source.size();
    const long* from = source.data();
    for (size_t k = 0; k < count; ++k) entries[k] = K[from[k]];
  }

  // The first pivot of the factor below eps or round-off of its diagonal entry, as the equation
  // it belongs to; -1 when there is none.
  int SmallPivot(const cholmod_factor* L, double eps) const {
    const int* perm = static_cast<const int*>(L->Perm);
    const double* x = static_cast<const double*>(L->x);
    if (L->minor < L->n) return perm[L->minor];
    // The diagonal entry of each column is the last of its upper triangle.
    auto zero = [&](double d, int k) {
      const int e = perm[k];
      return IsZeroPivot(d, eps) || std::fabs(d) <= kRelativePivotTolerance * std::fabs(entries[column_start[e + 1] - 1]);
    };
    if (L->is_super) {
      const int* super = static_cast<const int*>(L->super);
      const int* pi = static_cast<const int*>(L->pi);
      const int* px = static_cast<const int*>(L->px);
      // The columns of one supernode lie column-major with pi[s+1]-pi[s] rows.
      for (size_t s = 0; s < L->nsuper; ++s) {
        const int k1 = super[s], k2 = super[s + 1], height = pi[s + 1] - pi[s];
        for (int k = k1; k < k2; ++k) {
          const double d = x[px[s] + static_cast<long>(k - k1) * height + (k - k1)];
          if (zero(d * d, k)) return perm[k];
        }
      }
      return -1;
    }
    const int* p = static_cast<const int*>(L->p);
    for (int j = 0; j < n; ++j) {
      const double d = x[p[j]];
      if (zero(L->is_ll ? d * d : d, j)) return perm[j];
    }
    return -1;
  }

  int FactoriseSymmetric(double eps) {
    in_use = factor;
    FactorisationTeam team(common.lnz);
    cholmod_factorize(A, factor, &common);
    if (common.status == CHOLMOD_NOT_POSDEF && factor->is_super) {
      // Softening or a tension cut-off can make the tangent indefinite: LDL^T without pivoting
      // answers it as the profile solver did.
      if (!indefinite) {
        common.supernodal = CHOLMOD_SIMPLICIAL;
        indefinite = cholmod_analyze(A, &common);
        common.supernodal = CHOLMOD_AUTO;
        if (!indefinite) FE_STOP("Function SparseSolver::Solve() : not enough memory for the factorisation ");
      }
      in_use = indefinite;
      cholmod_factorize(A, indefinite, &common);
    }
    if (common.status < CHOLMOD_OK) FE_STOP("Function SparseSolver::Solve() : not enough memory for the factorisation ");
    const int row = SmallPivot(in_use, eps);
    if (row >= 0) {
      in_use = nullptr;
      return ZeroPivotSymmetric(row);
    }
    return 0;
  }

  int FactoriseNonsymmetric(double eps) {
    if (numeric) umfpack_di_free_numeric(&numeric);
    const int status = umfpack_di_numeric(column_start.data(), rows.data(), values.data(), symbolic, &numeric, control, info);
    if (status == UMFPACK_ERROR_out_of_memory) FE_STOP("Function SparseSolver::Solve() : not enough memory for the factorisation ");
    if (status != UMFPACK_OK || IsZeroPivot(info[UMFPACK_UMIN], eps)) {
      if (numeric) umfpack_di_free_numeric(&numeric);
      return ZeroPivotNonsymmetric();
    }
    return 0;
  }

  int SolveSymmetric(double* x, const double* b) {
    if (!in_use) return ZeroPivotSymmetric(0);
    cholmod_dense B{};
    B.nrow = B.nzmax = B.d = static_cast<size_t>(n);
    B.ncol = 1;
    B.x = const_cast<double*>(b);
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    if (!cholmod_solve2(CHOLMOD_A, in_use, &B, nullptr, &X, nullptr, &Y, &E, &common))
      FE_STOP("Function SparseSolver::Solve() : not enough memory for the solution ");
    std::memcpy(x, X->x, sizeof(double) * static_cast<size_t>(n));
    return 0;
  }

  int SolveNonsymmetric(double* x, const double* b) {
    if (!numeric) return ZeroPivotNonsymmetric();
    // Through a scratch vector: x and b may be one array.
    scratch.resize(static_cast<size_t>(n));
    umfpack_di_solve(UMFPACK_A, column_start.data(), rows.data(), values.data(), scratch.data(), b, numeric, control,
                     info);
    std::copy(scratch.begin(), scratch.end(), x);
    return 0;
  }
  std::vector<double> scratch;
};

SparseSolver::SparseSolver() : impl_(std::make_unique<Impl>()) {}
SparseSolver::~SparseSolver() = default;

void SparseSolver::Analyse(int n, const std::vector<std::vector<int>>& code_vectors, const std::vector<int>& maxa,
                           bool symmetric) {
  Impl& s = *impl_;
  s.Release();
  s.n = n;
  s.symmetric = symmetric;
  if (n <= 0) return;
  s.BuildPattern(code_vectors, maxa);
  s.Analyse();
}

bool SparseSolver::Analysed() const { return impl_->analysed; }

int SparseSolver::Solve(const double* K, double* x, const double* b, double eps, int kind) {
  Impl& s = *impl_;
  if (s.n <= 0) return 0;
  if (!s.analysed) FE_STOP("Function SparseSolver::Solve() : the equations were not analysed ");
  if (kind == 1 || kind == 2) {
    s.Gather(K);
    const int r = s.symmetric ? s.FactoriseSymmetric(eps) : s.FactoriseNonsymmetric(eps);
    if (r != 0) return r;
  }
  if (kind == 1 || kind == 3) return s.symmetric ? s.SolveSymmetric(x, b) : s.SolveNonsymmetric(x, b);
  return 0;
}

double SparseSolver::FactorEntries() const {
  const Impl& s = *impl_;
  if (s.symmetric) return s.common.lnz;
  return s.info[UMFPACK_LNZ] + s.info[UMFPACK_UNZ];
}

void GlobalSystem::Allocate(int n, const std::vector<std::vector<int>>& code_vectors, bool symmetric) {
  maxa = SkylineAddresses(n, code_vectors);
  K.assign(std::max<size_t>(static_cast<size_t>(maxa[n]) * (symmetric ? 1 : 2), 1), 0.0);
  solver.Analyse(n, code_vectors, maxa, symmetric);
}

int GlobalSystem::Solve(double* x, const double* b, int kind) {
  return solver.Solve(K.data(), x, b, kPivotTolerance, kind);
}

}  // namespace velt::fesolver
