// The analysis run of a filled store: the solution of all load cases and combinations in one
// factorisation, or, with semi-rigid joints, each alone until the joint stiffnesses agree with
// the joint moments; then the post-processing.
//
// Only first-order analyses are run here. Nothing solves a second-order or stability problem:
// their combinations are stored, read and dumped, but the run mode stays 1 and no geometric
// stiffness enters an assembled system.
#include "HXMaTuh.h"
#include "HXPrubeh.h"
#include "QSVyBase.h"
#include "Qin3DS.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

// Solves the current right-hand sides; false with the store's error code set.
bool RunSolver(TVysledky& S) {
  std::unique_ptr<TQin3dS> solver;
  try {
    solver = std::make_unique<TQin3dS>(&S);
  } catch (const std::bad_alloc&) {
    S.ChybaKod = 5;
    return false;
  }
  if (solver->Run(0)) return true;
  if (S.ChybaJadra != 0) {
    S.ChybaKod = S.ChybaJadra;
  } else {
    S.ChybaKod = static_cast<std::uint16_t>(solver->ErrorCode);
    S.ChybaUzel = static_cast<std::uint16_t>(solver->GetErrorNode());
    S.ChybaPrut = static_cast<std::uint16_t>(solver->GetErrorMember());
    S.ChybaZS = static_cast<std::uint16_t>(solver->GetErrorLoad());
  }
  if (S.ChybaKod == 0) S.ChybaKod = 5;
  return false;
}

double CaseFactor(const TVysledky& S, const TVypZatStav& Z) {
  return (S.Modus & kModusBezSoucinitelu) ? 1.0 : Z.Soucinitel;
}

// Twelve local end forces of a member in the current load case or combination, with the joint
// stiffnesses of its current semi-rigid state.
TDvanact CurrentEndForces(TVysledky& S, std::int32_t Member, TTabulkaSil& Table) {
  TMatice12 K;
  TDvanact F{};
  if (S.AktDruh == 1) {
    TVypZatStav* z = S.LoadCase(S.AktIndex);
    const std::int32_t cases[2] = {S.AktIndex, 0};
    PrepareMember(S, Member, true, Table, K, false, cases);
    TDvanact D{}, L{};
    if (z->LocalLoadCount(Member) != 0)
      EndForcesOfLoadedMember(S, Member, L, D, Table, K, S.AktIndex);
    else
      EndForcesFromDeformations(S, Member, D, K, z->FDeformace);
    const double f = CaseFactor(S, *z);
    for (std::size_t i = 0; i < 12; ++i) F[i] = (D[i] - L[i]) * f;
    return F;
  }
  // A combination was solved with its own loads and joint state: its own deformations give D,
  // and the member loads of its items give L.
  TVypKombinace* k = S.Combination(S.AktIndex);
  std::vector<std::int32_t> cases;
  for (const TPolozkaKombinace& item : k->Polozky)
    if (item.ZS && item.CisloZS >= 1 && item.CisloZS <= S.LoadCaseCount()) cases.push_back(item.CisloZS);
  cases.push_back(0);
  PrepareMember(S, Member, true, Table, K, false, cases.data());
  TDvanact D{};
  EndForcesFromDeformations(S, Member, D, K, k->FDeformace);
  F = D;
  for (const TPolozkaKombinace& item : k->Polozky) {
    if (!item.ZS || item.CisloZS < 1 || item.CisloZS > S.LoadCaseCount()) continue;
    double e = item.Soucinitel;
    if (!(S.Modus & kModusBezSoucinitelu) && (k->Priznaky & 1)) e *= item.ZS->Soucinitel;
    if (e == 0.0 || item.ZS->LocalLoadCount(Member) == 0) continue;
    TDvanact L{};
    EndForcesFromLoads(S, Member, item.CisloZS, L, Table);
    for (std::size_t i = 0; i < 12; ++i) F[i] -= e * L[i];
  }
  return F;
}

// One plane's joint update from the bilinear moment law; false when a joint moved more than the
// tolerance. Plane 0 is bending about local 2, plane 1 about local 3.
bool UpdateJoints(const TVypPrut& p, const TDvanact& F, TOsm& St, int Plane) {
  const int c = Plane == 0 ? 4 : 5;  // components 5 and 6 at the start, 11 and 12 at the end
  const bool semiZ = p.ZacPodm[c] == 3, semiK = p.KonPodm[c] == 3;
  if (!semiZ && !semiK) return true;
  const std::size_t th = Plane == 0 ? 0 : 1, tk = Plane == 0 ? 2 : 3, mz = Plane == 0 ? 4 : 5, mk = Plane == 0 ? 6 : 7;
  // The member record is packed: copy the joint parameters out before they are read.
  double pz[3], pk[3];
  std::memcpy(pz, reinterpret_cast<const char*>(&p.ZacPolotuhy) + 3 * Plane * sizeof(double), sizeof pz);
  std::memcpy(pk, reinterpret_cast<const char*>(&p.KonPolotuhy) + 3 * Plane * sizeof(double), sizeof pk);
  const double kZ = St[th] != 0.0 ? std::fabs(St[mz] / St[th]) : pz[0];
  const double kK = St[tk] != 0.0 ? std::fabs(St[mk] / St[tk]) : pk[0];
  const double fZ = F[static_cast<std::size_t>(c)], fK = F[static_cast<std::size_t>(c + 6)];
  if (semiZ && kZ != 0.0) St[th] = fZ / kZ;
  if (semiK && kK != 0.0) St[tk] = fK / kK;
  const auto law = [](double theta, double f, const double* k) {
    return std::fabs(theta) > k[2] ? (std::fabs(theta) - k[2]) * k[1] + k[2] * k[0] : std::fabs(f);
  };
  St[mz] = law(St[th], fZ, pz);
  St[mk] = law(St[tk], fK, pk);
  bool settled = true;
  if (semiZ && std::fabs(St[mz] - std::fabs(fZ)) > 0.001) settled = false;
  if (semiK && std::fabs(St[mk] - std::fabs(fK)) > 0.001) settled = false;
  return settled;
}

}  // namespace

std::uint16_t TVysledky::Compute() {
  ChybaKod = ChybaJadra = ChybaUzel = ChybaPrut = ChybaZS = 0;
  RezimVypoctu = 1;
  AktDruh = 1;
  AktIndex = 1;
  CheckMemberEnds();
  bool fixedOnly = false;
  if (ChybaKod == 0 && AllSupportsFixed()) {
    // Nothing can move: only the prescribed deformations are there.
    fixedOnly = true;
    for (std::int32_t v = 1; v <= LoadCaseCount(); ++v) {
      TVypZatStav* z = LoadCase(v);
      if (z->FDeformace.empty()) continue;
      for (std::int32_t n = 1; n <= PocetUzlu; ++n) {
        TSix d{};
        if (z->Druh == 1)
          if (const TSix* l = z->NodeLoad(n)) d = *l;
        z->Deformace(n) = d;
      }
    }
  }
  if (!JePolotuhy) {
    if (!fixedOnly) RunSolver(*this);
  } else {
    auto table = std::make_unique<TTabulkaSil>();
    for (int pass = 1; pass <= 2; ++pass) {
      const std::int32_t count = pass == 1 ? LoadCaseCount() : CombinationCount();
      for (std::int32_t idx = 1; idx <= count; ++idx) {
        std::vector<TOsm>* semi;
        if (pass == 1) {
          TVypZatStav* z = LoadCase(idx);
          if (z->Stav != 1) continue;
          semi = &z->FPolotuhe;
        } else {
          TVypKombinace* k = Combination(idx);
          if (k->Stav != 2) RaiseInternalError("QSVyBase", 3);
          // Solved alone, the combination needs deformations of its own even where the store
          // does not otherwise keep them.
          if (k->FDeformace.size() < static_cast<std::size_t>(PocetUzlu))
            k->FDeformace.assign(static_cast<std::size_t>(PocetUzlu), TSix{});
          semi = &k->FPolotuhe;
        }
        AktDruh = static_cast<std::int16_t>(pass);
        AktIndex = static_cast<std::int16_t>(idx);
        if (semi->size() < static_cast<std::size_t>(PocetPrutu)) semi->resize(static_cast<std::size_t>(PocetPrutu));
        for (std::int32_t it = 1;; ++it) {
          if (it > MaxIteraciPolotuhe) {
            ChybaKod = MaxIteraciPolotuhe >= 200 ? 404 : 405;
            AktDruh = AktIndex = 1;
            return ChybaKod;
          }
          VypInfo().SetText(std::string(pass == 1 ? "Zat. stav č." : "Kombinace č.") + std::to_string(idx) + ",   " +
                            std::to_string(it) + ".iterace výpočtu");
          if (!fixedOnly && !RunSolver(*this)) {
            AktDruh = AktIndex = 1;
            return ChybaKod;
          }
          bool converged = true;
          for (std::int32_t m = 1; m <= PocetPrutu; ++m) {
            const TDvanact F = CurrentEndForces(*this, m, *table);
            if (ChybaJadra != 0) {
              ChybaKod = ChybaJadra;
              AktDruh = AktIndex = 1;
              return ChybaKod;
            }
            TOsm& st = (*semi)[static_cast<std::size_t>(m - 1)];
            const TVypPrut& p = Prut(m);
            if (!UpdateJoints(p, F, st, 0)) converged = false;
            if (!UpdateJoints(p, F, st, 1)) converged = false;
          }
          if (VypStop.load() != 0) {
            ChybaKod = 300;
            AktDruh = AktIndex = 1;
            return ChybaKod;
          }
          if (converged) break;
        }
      }
    }
    AktDruh = AktIndex = 1;
  }
  if (ChybaKod == 0) {
    PrepareMemberEndForces(*this, Kombinace.get());
    if (!(Modus & kModusJenUzly)) {
      ComputeCaseExtremes(*this);
      if (CombinationCount() > 0) ComputeCombinationExtremes(*this, Kombinace.get());
    }
    ComputeCaseReactions(*this);
    if (CombinationCount() > 0) ComputeCombinationReactions(*this, Kombinace.get());
  }
  if (ChybaKod == 0) {
    for (std::int32_t v = 1; v <= LoadCaseCount(); ++v)
      if (LoadCase(v)->Stav == 1) LoadCase(v)->Stav = 2;
    for (std::int32_t k = 1; k <= CombinationCount(); ++k)
      if (Combination(k)->Stav == 2) Combination(k)->Stav = 3;
    Stav = 2;
  }
  return ChybaKod;
}
