// The load-settlement curve of the pile from a finite-element model: the pile a line of axial
// members handed to the frame solver, the soil acting through one elastoplastic spring per
// embedded element (its stiffness from a two-parameter subsoil, its strength the limit skin
// friction) and an elastic spring under the toe. The head is loaded in increments up to a load
// whose settlement just passes the allowed one; the secant iteration softens every spring that
// carries more than its limit.
#include "Pilota_Base.h"

#include "HXHankel.h"
#include "HXPodlozi.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_MKP.h"
#include "QL_Units.h"
#include "QSVyBase.h"
#include "QSVyVyhod.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using velt::report::IVeltVystup;

std::string B(std::int32_t N) { return velt::ReportText(PilotaBaseTextBase + N); }

// The result codes of a failed analysis: the iteration limit or the solve budget spent, the
// solver's failure, and inputs outside their ranges.
constexpr std::int32_t kMKPIterace = 405;
constexpr std::int32_t kMKPSelhani = 406;
constexpr std::int32_t kMKPNespravneZadani = 407;
constexpr std::int64_t kMKPSolveBudget = 1000000;
// The most elements the model of the pile in the ground may have.
constexpr double kMKPMostElements = 2000;

// The five soil values of a sample.
struct TSoil {
  double Edef = 0, Nu = 0, Gamma = 0, Phi = 0, C = 0;
};

TSoil SampleAt(const TQLVrstva1DList& Layers, double Depth) {
  TSoil s;
  if (Layers.GetCount() == 0) return s;
  const std::int32_t at = std::clamp(Layers.IndexAtDepth(Depth), Layers.GetBaseIndex(), Layers.GetLastIndex());
  const TQLVrstva1D& layer = *Layers.GetVrstva(at);
  s.Gamma = layer.Gama;
  s.Phi = layer.Fi;
  s.C = layer.C;
  if (layer.Zemina) {
    s.Edef = layer.Zemina->Edef;
    s.Nu = layer.Zemina->ny;
  }
  return s;
}

TSoil MeanOf(const TQLVrstva1DList& Layers, double From, double To, double Offset) {
  TSoil m;
  for (int j = 0; j <= 4; ++j) {
    const TSoil s = SampleAt(Layers, Offset + From + (To - From) * j / 4);
    m.Edef += s.Edef / 5, m.Nu += s.Nu / 5, m.Gamma += s.Gamma / 5, m.Phi += s.Phi / 5, m.C += s.C / 5;
  }
  return m;
}


// The spring stiffness of the subsoil at depth factor F for a loaded width W [m] [kN/mm for the
// given length].
void SubsoilOf(double F, double W, const TSoil& S, double& C1, double& C2) {
  C1 = C2 = 0;
  if (S.Edef > 0 && S.Nu > 0 && S.Nu < 0.5) SubsoilC1C2(S.Edef, S.Nu, W * 1000, F, C1, C2);
}

// The pile's model: nodes from the toe up, one axial member between neighbours, springs.
struct TPileModel {
  std::vector<double> Z;        // node positions from the toe [m]
  std::int32_t Embedded = 0;    // elements in the ground (nodes 1..Embedded carry shaft springs)
  std::vector<double> K;        // shaft spring of node k (index k - 1) [kN/mm]
  std::vector<double> T;        // limit friction of the spring of node k [kN]
  std::vector<TSoil> Shaft;     // the mean soil of each embedded element
  TSoil Toe;
  double Kb = 0;                // toe spring [kN/mm]
  double E = 0, G = 0, A = 0, I = 0;  // pile material and section (MPa, m2, m4)
  std::int32_t Error = 0;
  // What the whole analysis may still spend on solves, in nodes solved: a damaged file's largest
  // model with many increments whose springs never settle would otherwise run for hours.
  std::int64_t SolveBudget = kMKPSolveBudget;
  TPilotaMKPProgress* Progress = nullptr;  // asked before every solve whether to stop

  std::int32_t Nodes() const { return static_cast<std::int32_t>(Z.size()); }
};

// The depth factor of increment P of N (2.5 before the increments).
double DepthFactor(std::int32_t P, std::int32_t N) {
  if (N <= 0) return 2.5;
  const double x = static_cast<double>(P) / N;
  return 1 + 3 * x - 1.5 * x * x;
}

void SetShaftSprings(TPileModel& M, double F, double d, double Ratio) {
  const double r = d / 2;
  for (std::int32_t i = 0; i < M.Embedded; ++i) {
    double C1 = 0, C2 = 0;
    SubsoilOf(F, d, M.Shaft[static_cast<std::size_t>(i)], C1, C2);
    double k = 0;
    if (C1 > 0 && C2 > 0) {
      const double x = std::clamp(std::sqrt(C1 / C2) * r, 0.021, 15.989);
      double h0 = 0, h1 = 0;
      if (velt::HankelValues(x, h0, h1) && h0 > 0) k = std::sqrt(C1 * C2) * 2 * M_PI * r * h1 / h0;
    }
    const double L = M.Z[static_cast<std::size_t>(i + 1)] - M.Z[static_cast<std::size_t>(i)];
    M.K[static_cast<std::size_t>(i)] = Ratio > 0 ? k * (L / d) / Ratio : 0.0;
  }
}

double ToeSpring(const TPileModel& M, double F, double db) {
  double C1 = 0, C2 = 0;
  SubsoilOf(F, db, M.Toe, C1, C2);
  return M_PI * db * db / 4 * C1;
}

// One solve of the model under the head load [kN]: the axial displacements of the nodes [mm].
// False when the solver fails.
bool Solve(const TPileModel& M, double Load, std::vector<double>& U) {
  const std::int32_t N = M.Nodes();
  U.assign(static_cast<std::size_t>(N), 0.0);
  TVysledky S;
  if (!S.CreateTopology(N, N - 1, 0)) RaiseInternalError("Pilota_Base", 10, "Nepodařilo se založit topologii pro MKP");
  if (!S.CreateLoadCases()) RaiseInternalError("Pilota_Base", 5, "Nepodařilo se založit zatížení pro MKP");
  if (!S.CreateCombinations()) RaiseInternalError("Pilota_Base", 6, "Nepodařilo se založit kombinace pro MKP");
  S.TypKonstrukce = 1;
  S.PocetPodpor = 0;
  // Only the nodes' displacements are read: the members' courses and extremes are not computed.
  S.Modus |= kModusJenUzly;
  // The pile lies along the model's axis; the axial degree of freedom carries the springs.
  for (std::int32_t i = 1; i <= N; ++i) {
    TVypUzel& u = S.Uzel(i);
    u = TVypUzel{};
    u.X = M.Z[static_cast<std::size_t>(i - 1)];
    u.PomocnyUzel = -1;
    const double spring = (i <= M.Embedded ? M.K[static_cast<std::size_t>(i - 1)] : 0.0) + (i == 1 ? M.Kb : 0.0);
    bool support = false;
    if (i <= M.Embedded || i == 1) {
      u.Podpora[0] = 2;
      u.Pero[0] = spring;
      support = true;
    }
    if (i == 1)
      for (int dof = 1; dof < 6; ++dof) u.Podpora[dof] = 1;
    if (support) {
      u.Soustava = 0;
      u.CisloPodpory = ++S.PocetPodpor;
    }
  }
  TQLUsek section;
  section.E = M.E;
  section.G = M.G;
  section.A = M.A;
  section.I = M.I;
  section.B = 0;
  for (std::int32_t k = 1; k < N; ++k) {
    TVypPrut& p = S.Prut(k);
    p = TVypPrut{};
    p.Zac = k;
    p.Kon = k + 1;
    p.Delka = M.Z[static_cast<std::size_t>(k)] - M.Z[static_cast<std::size_t>(k - 1)];
    section.Delka = p.Delka;
    SetMemberSection(p, section);
    for (int j = 0; j < 6; ++j) p.ZacPodm[j] = p.KonPodm[j] = 1;
  }
  auto forces = std::make_unique<TVypZatStav>(&S, 0, 1.0, 0);
  TSix head{};
  head[0] = -Load;
  forces->SetNodeLoad(N, head);
  if (!forces->CreateResults()) RaiseInternalError("Pilota_Base", 8);
  S.ZatStavy->AddCase(std::move(forces));
  auto comb = std::make_unique<TVypKombinace>(&S, 0, 1);
  if (!comb->CreateItems(1)) RaiseInternalError("Pilota_Base", 6, "Nepodařilo se založit kombinace pro MKP");
  TPolozkaKombinace& item = comb->Polozka(1);
  item.CisloZS = 1;
  item.ZS = S.LoadCase(1);
  item.Soucinitel = 1.0;
  if (!comb->CreateResults() || !comb->CreateTemporary()) RaiseInternalError("Pilota_Base", 8);
  TVypKombinace* c = comb.get();
  S.Kombinace->AddCombination(std::move(comb));
  S.Presnost = 1e-9;
  const std::uint16_t code = S.Compute();
  if (code != 0) return false;
  for (std::int32_t i = 1; i <= N; ++i) {
    TSix d{};
    CombinationNodeDeformation(*c, i, d);
    U[static_cast<std::size_t>(i - 1)] = std::fabs(d[0]);
  }
  return true;
}

// The secant iteration: solve, soften every shaft spring over its limit, again until none is.
// Answers the displacements of the last solve; Error gets 405 past the iteration limit or once
// the analysis has spent its solve budget, or the solver's failure 406.
bool SecantIteration(TPileModel& M, double Load, double Scale, std::int32_t Increments, std::vector<double>& U) {
  const double eps = std::fabs(Scale / std::max(Increments, 1) / 100);
  for (std::int32_t solves = 0;; ++solves) {
    if (M.Progress && M.Progress->Stopped()) {
      M.Error = TPilotaFaze::kMKPPreruseno;
      return false;
    }
    if (solves >= 100) {
      M.Error = kMKPIterace;
      return false;
    }
    M.SolveBudget -= M.Nodes();
    if (M.SolveBudget < 0) {
      M.Error = kMKPIterace;
      return false;
    }
    if (!Solve(M, Load, U)) {
      M.Error = kMKPSelhani;
      return false;
    }
    bool changed = false;
    for (std::int32_t k = 0; k < M.Embedded; ++k) {
      const double u = U[static_cast<std::size_t>(k)];
      const double F = u * M.K[static_cast<std::size_t>(k)];
      if (F > M.T[static_cast<std::size_t>(k)] + eps) {
        M.K[static_cast<std::size_t>(k)] = u > 0 ? std::fabs(M.T[static_cast<std::size_t>(k)] / u) : 0.0;
        changed = true;
      }
    }
    if (!changed) return true;
  }
}

void CopyRow(const TQLRadaBodu& From, TQLRadaBodu& To) {
  To.Clear();
  for (std::int32_t i = From.GetBaseIndex(); i <= From.GetLastIndex(); ++i) {
    const TBodRady p = From.GetPoint(i);
    To.Add(&p);
  }
}

}  // namespace

double velt::pilota::AxisMaximum(double V) {
  if (!(V > 1)) return 1.0;
  const double p = std::pow(10.0, std::max(1, static_cast<int>(std::trunc(std::log10(V))) - 1));
  double r = std::round(V / p) * p;
  if (r <= V) r += p;
  return r;
}

void TPilotaFaze::ComputeSvislaUnosMKP(std::int32_t Index, IVeltVystup* Summary, IVeltVystup* Report,
                                       TPilotaMKPProgress* Progress) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  if (!MKPSvislaUnos->ValidIndex(MKPSvislaUnos->GetBaseIndex() + Index - 1))
    RaiseInternalError("Pilota_Base", 12, "takový záznam MKP neexistuje");
  auto& r = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*MKPSvislaUnos->At(Index - 1));
  r.Zatizeni = DesignVerticalForce(r.ZatezStav);
  if (!r.Spocteno) {
    AnalyseSvislaUnosMKP(r, Progress);
    if (r.Vysledek == kMKPPreruseno) return;
  }
  if (Report) WriteMKPResults(Index, Report, true);
  if (Summary) WriteMKPResults(Index, Summary, false);
}

void TPilotaFaze::AnalyseSvislaUnosMKP(TQL_MKP_Pilota_SvislaUnos& r, TPilotaMKPProgress* Progress) {
  TPilotaBase* document = GetPilotaBase();
  if (!document) return;
  {
    r.Spocteno = false;
    const TPilotaGeometrie& g = document->GetGeometrie();
    const double L = g.DelkaZivira, d = g.PrumerZivira, db = g.PrumerVPate, hv = g.Vysazeni, ht = g.hz;
    const double D = L - hv;
    const std::int32_t inc = r.PocetPrirZat;
    const double smax = r.MaxDeformace;
    // The record's own ranges (as its frame enters them) and a pile of some size: a damaged file
    // may hold anything, and the analysis of a billion increments would never end.
    const double elements = d > 0 && r.Pomer_l_d > 0 ? D / (d * r.Pomer_l_d) : 0.0;
    if (!(TQL_MKP_Pilota_SvislaUnos::kPocetPrirZatRange.Holds(inc) &&
          TQL_MKP_Pilota_SvislaUnos::kPomerLdRange.Holds(r.Pomer_l_d) &&
          TQL_MKP_Pilota_SvislaUnos::kMaxDeformaceRange.Holds(smax) && d > 0 && db > 0 && D > 0 && L >= D &&
          elements <= kMKPMostElements)) {
      r.Vysledek = kMKPNespravneZadani;
      r.Spocteno = false;
      return;
    }
    std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(ht, 1000.0);
    const velt::materials::OwnMaterialValues concrete = velt::materials::ValuesOf(document->GetMaterial().Beton.Get());

    // A stopped analysis leaves the results it found.
    const std::unique_ptr<TQLRadaBodu> keptCurve = r.GetZatezKrivka().CloneRow(),
                                       keptShear = r.GetSmykDeformace().CloneRow();
    const auto keptTables = r.Prubehy;
    const double keptDepth = r.HloubkaProSmyk;

    TPileModel M;
    M.Progress = Progress;
    const double h = d * r.Pomer_l_d;
    std::int32_t n = h > 0 ? static_cast<std::int32_t>(std::lround(D / h)) : 10;
    n = std::clamp(n, 10, 10000);
    for (std::int32_t k = 0; k <= n; ++k) M.Z.push_back(D * k / n);
    if (hv > 0) M.Z.push_back(L);
    // The analysis solves the model at least once at the shaft's limit, once in the search of the
    // target load and once in every increment of the final loading. A model too large for that
    // many solves within the budget can only end with the budget spent: it ends so at once,
    // instead of after the minutes those solves of a model of thousands of nodes take.
    if (static_cast<std::int64_t>(inc) + 2 > M.SolveBudget / M.Nodes()) {
      r.Vysledek = kMKPIterace;
      r.Spocteno = false;
      return;
    }
    M.Embedded = n;
    M.K.assign(static_cast<std::size_t>(n), 0.0);
    M.T.assign(static_cast<std::size_t>(n), 0.0);
    M.E = concrete.modulus;
    M.G = concrete.shear > 0 ? concrete.shear : concrete.modulus / 2.4;
    M.A = M_PI * d * d / 4;
    M.I = M_PI * std::pow(d, 4) / 64;
    // Element i (from the toe) spans the depths D - Z[i+1] .. D - Z[i] below the finished ground.
    double sigma = 0, Rs = 0;
    for (std::int32_t i = n - 1; i >= 0; --i) {
      const double zUp = D - M.Z[static_cast<std::size_t>(i + 1)], zLow = D - M.Z[static_cast<std::size_t>(i)];
      M.Shaft.insert(M.Shaft.begin(), MeanOf(*layers, zLow, zUp, ht));
    }
    for (std::int32_t i = n - 1; i >= 0; --i) {
      const TSoil& s = M.Shaft[static_cast<std::size_t>(i)];
      const double Li = M.Z[static_cast<std::size_t>(i + 1)] - M.Z[static_cast<std::size_t>(i)];
      const double mid = sigma + s.Gamma * Li / 2;
      sigma += s.Gamma * Li;
      M.T[static_cast<std::size_t>(i)] = (r.KoefPlastTreni * mid * std::tan(s.Phi * M_PI / 180) + s.C) * M_PI * d * Li;
      Rs += M.T[static_cast<std::size_t>(i)];
    }
    M.Toe = MeanOf(*layers, D, D + 2.5 * db, ht);

    std::vector<double> U;
    // The shaft at its limit, without the toe.
    SetShaftSprings(M, 2.5, d, r.Pomer_l_d);
    const TPileModel start = M;
    // Back to the copy, with what has been spent on solves kept.
    const auto restart = [&] {
      const std::int64_t budget = M.SolveBudget;
      M = start;
      M.SolveBudget = budget;
    };
    std::int32_t code = 0;
    double sA = 0, u1 = 0;
    // The bar: the shaft at its limit (1), the search of the target load (one step an attempt),
    // then the increments from 7.
    std::int32_t position = 1;
    const auto step = [&](const std::string& Text, std::int32_t Position) {
      if (Progress) Progress->Step(Text, Position);
    };
    if (Progress) Progress->Start(inc + 6);
    step("Výpočet na mezi únosnosti pláště ...", position);
    if (SecantIteration(M, Rs, 500, inc, U)) {
      u1 = U.front();
      sA = U.back();
    } else {
      code = M.Error;
    }
    const double kb0 = ToeSpring(M, 2.5, db);
    const double RbA = std::fabs(u1 * kb0);
    double W = 0;
    if (sA > 0 && smax > sA)
      W = (RbA + Rs) * smax / sA;
    else if (sA > 0)
      W = std::min((RbA + Rs) * 1.5 * std::sqrt(smax / sA), RbA + Rs);
    else
      W = RbA + Rs;  // a shaft without friction: the toe spring alone takes the first target
    if (!(W > 0)) W = std::max(1.0, smax * kb0);

    for (int attempt = 0; attempt < 6 && code == 0; ++attempt) {
      restart();
      step("Výpočet velikosti přírůstků zatížení ...", ++position);
      bool done = false, passed = false;
      for (std::int32_t p = 1; p <= inc && code == 0; ++p) {
        SetShaftSprings(M, DepthFactor(p, inc), d, r.Pomer_l_d);
        M.Kb = ToeSpring(M, DepthFactor(p, inc), db);
        const double load = p * W / inc;
        if (!SecantIteration(M, load, W, inc, U)) {
          code = M.Error;
          break;
        }
        if (U.back() > smax) {
          W = load;
          passed = true;
          done = p == inc;
          break;
        }
      }
      if (!passed || done) break;
    }

    if (code == 0) {
      restart();
      const std::int32_t N = M.Nodes();
      for (TPrubehyPoPiloteDorvik& t : r.Prubehy) {
        t.Clear();
        t.Zatizeni.assign(static_cast<std::size_t>(inc), 0.0);
        t.Uzly = M.Z;
        t.Hodnoty.assign(static_cast<std::size_t>(inc), std::vector<double>(static_cast<std::size_t>(N), 0.0));
      }
      const double top = M.Z.back();
      r.HloubkaProSmyk = std::min(r.HloubkaProSmyk, top);
      const double target = top - r.HloubkaProSmyk;
      std::int32_t kk = 0;
      for (std::int32_t k = 1; k < N; ++k)
        if (M.Z[static_cast<std::size_t>(k)] > target + 1e-5) {
          kk = k;
          break;
        }
      if (kk == 0) kk = 1;
      const double t = (target - M.Z[static_cast<std::size_t>(kk - 1)]) /
                       (M.Z[static_cast<std::size_t>(kk)] - M.Z[static_cast<std::size_t>(kk - 1)]);
      r.GetSmykDeformace().Clear();
      const TBodRady origin = MakeBodRady(true, 0, 0);
      r.GetSmykDeformace().Add(&origin);
      std::vector<std::pair<double, double>> curve;
      double lastU = 0, lastS = 0;
      for (std::int32_t p = 1; p <= inc; ++p) {
        step("Postupné přitěžování zivira: " + std::to_string(p) + ". krok z " + std::to_string(inc), p + 6);
        SetShaftSprings(M, DepthFactor(p, inc), d, r.Pomer_l_d);
        M.Kb = ToeSpring(M, DepthFactor(p, inc), db);
        const double load = p * W / inc;
        if (!SecantIteration(M, load, W, inc, U)) {
          code = M.Error;
          break;
        }
        curve.emplace_back(load, U.back());
        // Normal force up the pile: the toe spring, then each shaft spring below the node.
        std::vector<double> Nf(static_cast<std::size_t>(N), 0.0);
        Nf[0] = U[0] * M.Kb;
        if (N > 1) Nf[1] = Nf[0] + (M.Embedded > 0 ? U[0] * M.K[0] : 0.0);
        for (std::int32_t k = 2; k < N; ++k)
          Nf[static_cast<std::size_t>(k)] =
              Nf[static_cast<std::size_t>(k - 1)] +
              (k - 1 < M.Embedded ? U[static_cast<std::size_t>(k - 1)] * M.K[static_cast<std::size_t>(k - 1)] : 0.0);
        const std::size_t row = static_cast<std::size_t>(p - 1);
        r.Prubehy[0].Zatizeni[row] = r.Prubehy[1].Zatizeni[row] = load;
        for (std::int32_t k = 0; k < N; ++k) {
          const std::size_t c = static_cast<std::size_t>(k);
          r.Prubehy[0].Hodnoty[row][c] = Nf[c];
          r.Prubehy[1].Hodnoty[row][c] = load != 0 ? Nf[c] / load : 0.0;
          r.Prubehy[2].Hodnoty[row][c] = Nf.back() - Nf[c];
          r.Prubehy[3].Hodnoty[row][c] = load != 0 ? (Nf.back() - Nf[c]) / load : 0.0;
        }
        // The shaft's shear against its displacement at the chosen depth.
        const double Ka = kk - 1 < M.Embedded ? M.K[static_cast<std::size_t>(kk - 1)] : 0.0;
        const double Kc = kk < M.Embedded ? M.K[static_cast<std::size_t>(kk)] : 0.0;
        const double ua = U[static_cast<std::size_t>(kk - 1)], uc = U[static_cast<std::size_t>(kk)];
        double u = std::fabs(ua * (1 - t) + uc * t);
        double S = (1 - t) * std::fabs(ua) * Ka + t * std::fabs(uc) * Kc;
        if (u > smax && u > lastU) {
          S = lastS + (S - lastS) * (smax - lastU) / (u - lastU);
          u = smax;
        }
        const TBodRady q = MakeBodRady(false, u, S);
        r.GetSmykDeformace().Add(&q);
        lastU = u, lastS = S;
      }
      if (code == 0) {
        r.Prubehy[0].MaxOsa = velt::pilota::AxisMaximum(curve.empty() ? 0.0 : std::fabs(curve.back().first));
        r.Prubehy[1].MaxOsa = r.Prubehy[3].MaxOsa = 1.0;
        r.Prubehy[2].MaxOsa = velt::pilota::AxisMaximum(inc > 0 ? r.Prubehy[2].Hodnoty.back().front() : 0.0);
        TQLRadaBodu& zk = r.GetZatezKrivka();
        zk.Clear();
        const TBodRady zero = MakeBodRady(true, 0, 0);
        zk.Add(&zero);
        double px = 0, py = 0;
        for (const auto& [load, s] : curve) {
          const double F = std::fabs(load), sv = std::fabs(s);
          if (sv < smax) {
            const TBodRady q = MakeBodRady(false, F, sv);
            zk.Add(&q);
            px = F, py = sv;
            continue;
          }
          const double x = sv > py ? px + (F - px) * (smax - py) / (sv - py) : F;
          const TBodRady q = MakeBodRady(false, x, smax);
          zk.Add(&q);
          break;
        }
      }
    }
    if (code == kMKPPreruseno) {
      CopyRow(*keptCurve, r.GetZatezKrivka());
      CopyRow(*keptShear, r.GetSmykDeformace());
      r.Prubehy = keptTables;
      r.HloubkaProSmyk = keptDepth;
      r.Vysledek = kMKPPreruseno;
      r.Spocteno = false;
      return;
    }
    r.Vysledek = code;
    r.Spocteno = code == 0;
  }
}

namespace {

constexpr int kLength = velt::ql_unit::kMainLength;
constexpr int kStress = velt::ql_unit::kStress;
constexpr int kForce = velt::ql_unit::kForce;

std::string Unit(int Quantity, const char* Fallback) {
  const std::string u = velt::QuantityUnit(Quantity);
  return u.empty() ? std::string(Fallback) : u;
}
std::string Bracketed(const std::string& U) { return "[" + U + "]"; }
std::string Force(double V) { return velt::QuantityText(kForce, V); }
std::string Displacement(double V) { return velt::FloatToFixedStr(6, 2, V); }
std::string Relative(double V) { return velt::FloatToFixedStr(6, 3, V); }

void Table2(IVeltVystup* O, const std::string& First, const std::string& Second, const std::string& U1,
            const std::string& U2, const TQLRadaBodu& Row, bool Swap) {
  using velt::com::OleCheck;
  OleCheck(O->BeginTable(0, 0, 1, 1));
  OleCheck(O->SetColumnCount(2));
  OleCheck(O->SetColumn(0, "1234567890", velt::report::AlignRight, 0));
  OleCheck(O->SetColumn(1, "12345678901", velt::report::AlignRight, 0));
  velt::WriteReportRow(O, velt::kOutputBlue, {First, Second});
  velt::WriteReportRow(O, velt::kOutputBlue, {Bracketed(U1), Bracketed(U2)});
  OleCheck(O->EndHeader());
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    velt::WriteReportRow(O, velt::kOutputBlack,
                         Swap ? std::vector<std::string>{Displacement(p.X), velt::QuantityText(kStress, p.Y)}
                              : std::vector<std::string>{Force(p.X), Displacement(p.Y)});
  }
  OleCheck(O->EndTable());
  OleCheck(O->WriteLine(""));
}

}  // namespace

std::string TPilotaFaze::MKPResultMessage(const TQL_MKP_Pilota_SvislaUnos& R) const {
  if (R.Vysledek == 0) return {};
  if (R.Vysledek == kMKPPreruseno) return "Výpočet byl přerušen (Storno).";
  const std::string code = " (" + std::to_string(R.Vysledek) + ")";
  const TPilotaBase* document = GetPilotaBase();
  const TPilotaGeometrie* g = document ? &document->GetGeometrie() : nullptr;
  char text[600];
  switch (R.Vysledek) {
    case kMKPIterace:
      return B(78) + code +
             " Zmenšete maximální deformaci nebo změňte rozměry piloty: větší průměr či kratší pilota dá modelu méně "
             "prvků.";
    case kMKPSelhani: return "Výpočet soustavy metodou konečných prvků se nezdařil" + code + ".";
    case kMKPNespravneZadani: {
      const double d = g ? g->PrumerZivira : 0.0, D = g ? g->DelkaZivira - g->Vysazeni : 0.0, ratio = R.Pomer_l_d;
      // The elements of length d l/d along the pile in the ground: the one range a pile may
      // leave with inputs that are each within their own.
      if (d > 0 && D > 0 && ratio > 1 && ratio <= 3 && D / (d * ratio) > kMKPMostElements) {
        std::snprintf(text, sizeof text,
                      "Pilota délky %.2f m v zemině a průměru %.3f m by měla %.0f prvků, výpočet jich připouští "
                      "nejvýše %.0f: zvětšete průměr piloty alespoň na %.3f m nebo zkraťte její délku v zemině "
                      "nejvýše na %.2f m.",
                      D, d, std::round(D / (d * ratio)), kMKPMostElements,
                      std::ceil(D / (kMKPMostElements * ratio) * 1000) / 1000,
                      std::floor(kMKPMostElements * ratio * d * 100) / 100);
        return text + code;
      }
      return "Zadání výpočtu je mimo přípustný rozsah: maximální deformace 1 až 100 mm, počet přírůstků zatížení 1 až "
             "1000, poměr l/d nad 1 do 3, kladné průměry piloty a délka v zemině nejvýše celá délka piloty" + code + ".";
    }
    default: return B(78) + code;
  }
}

void TPilotaFaze::WriteMKPResults(std::int32_t Index, IVeltVystup* Output, bool Full) {
  using velt::com::OleCheck;
  auto& r = static_cast<TQL_MKP_Pilota_SvislaUnos&>(*MKPSvislaUnos->At(Index - 1));
  const std::string force = Unit(kForce, "kN"), length = Unit(kLength, "m"), stress = Unit(kStress, "kPa");
  if (r.Vysledek != 0) {
    WriteOutputWarning(Output, MKPResultMessage(r));
    OleCheck(Output->WriteLine(""));
    return;
  }
  auto curve = [&](IVeltVystup* O) {
    WriteOutputHeading(O, B(207));
    Table2(O, B(208), B(209), force, "mm", r.GetZatezKrivka(), false);
  };
  auto shear = [&](IVeltVystup* O) {
    WriteOutputHeading(O, B(210) + velt::QuantityText(kLength, r.HloubkaProSmyk) + " " + length + " :");
    Table2(O, B(82), B(211), "mm", stress, r.GetSmykDeformace(), true);
  };
  // A stored table may be shorter than another (a file of an older or damaged analysis): what it
  // lacks reads as 0.
  auto value = [](const TPrubehyPoPiloteDorvik& T, std::size_t I, std::size_t K) {
    return I < T.Hodnoty.size() && K < T.Hodnoty[I].size() ? T.Hodnoty[I][K] : 0.0;
  };
  auto steps = [&](IVeltVystup* O) {
    const TPrubehyPoPiloteDorvik& n = r.Prubehy[0];
    for (std::size_t i = 0; i < n.Hodnoty.size(); ++i) {
      OleCheck(O->WriteLine((B(212) + Force(i < n.Zatizeni.size() ? n.Zatizeni[i] : 0.0) + " " + force).c_str()));
      OleCheck(O->BeginTable(0, 0, 1, 1));
      OleCheck(O->SetColumnCount(5));
      OleCheck(O->SetColumn(0, "123456", velt::report::AlignRight, 0));
      for (std::int32_t c = 1; c < 5; ++c) OleCheck(O->SetColumn(c, "123456789012", velt::report::AlignRight, 0));
      velt::WriteReportRow(O, velt::kOutputBlue, {B(213), B(214), B(215), B(216), B(217)});
      velt::WriteReportRow(O, velt::kOutputBlue,
                           {Bracketed(length), Bracketed(force), Bracketed("-"), Bracketed(force), Bracketed("-")});
      OleCheck(O->EndHeader());
      const std::vector<double>& z = n.Uzly;
      for (std::size_t k = z.size(); k-- > 0;) {
        velt::WriteReportRow(O, velt::kOutputBlack,
                             {velt::QuantityText(kLength, z.back() - z[k]), Force(value(n, i, k)),
                              Relative(value(r.Prubehy[1], i, k)), Force(value(r.Prubehy[2], i, k)),
                              Relative(value(r.Prubehy[3], i, k))});
      }
      OleCheck(O->EndTable());
      OleCheck(O->WriteLine(""));
    }
  };
  if (Full) {
    const std::pair<std::int32_t, std::int32_t> sections[3] = {{218, 53}, {219, 54}, {220, 55}};
    for (int s = 0; s < 3; ++s) {
      velt::com::ComPtr<IVeltVystup> section;
      OleCheck(Output->AddSection(B(sections[s].first).c_str(), sections[s].second, section.Put()));
      IVeltVystup* o = section ? section.Get() : Output;
      if (s == 0) curve(o);
      if (s == 1) shear(o);
      if (s == 2) steps(o);
    }
  } else {
    switch (r.Zobrazeni) {
      case 0: curve(Output); break;
      case 1: steps(Output); break;
      case 2: shear(Output); break;
      default: RaiseInternalError("Pilota_Base", 11, "takové zobrazení záznamu MKP neexistuje");
    }
  }
  // The settlement under the design load, on the curve or on the extension of its last segment.
  const TQLRadaBodu& zk = r.GetZatezKrivka();
  if (r.Zatizeni > 1 && zk.GetCount() > 0) {
    const TBodRady last = zk.GetPoint(zk.GetLastIndex());
    double s = last.Y;
    if (last.X >= r.Zatizeni) {
      zk.TryYAt(r.Zatizeni, s);
    } else if (zk.GetCount() >= 2) {
      const TBodRady before = zk.GetPoint(zk.GetLastIndex() - 1);
      if (std::fabs(last.X - before.X) > 1e-5)
        s = before.Y + (last.Y - before.Y) * (r.Zatizeni - before.X) / (last.X - before.X);
    }
    OleCheck(Output->WriteLine((B(50) + velt::FloatToFixedStr(5, 1, r.Zatizeni) + B(51) +
                                velt::FloatToFixedStr(4, 1, s) + " mm")
                                   .c_str()));
    OleCheck(Output->WriteLine(""));
  }
}
