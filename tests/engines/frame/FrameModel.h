#pragma once
// Small frame models for the solver tests, in the store's units: m, kN, MPa, mm², mm⁴; results in
// mm and mrad.

#include "HXMaTuh.h"
#include "QSVyBase.h"
#include "Qin3DS.h"

#include <cmath>
#include <memory>

namespace frametest {

// A steel section (E 210 GPa, G 81 GPa): area 5381 mm², I 8.356e7 and 6.04e6 mm⁴, It 2.01e5 mm⁴.
inline void SteelSection(TVypPrut& p) {
  p.A = 5381;
  p.IIyh = 8.356e7;
  p.IIzh = 6.04e6;
  p.IIk = 2.01e5;
  p.E = 210000;
  p.G = 81000;
  p.alfa = 1.2e-5;
  p.gama = 78.5;
  for (int j = 0; j < 6; ++j) p.ZacPodm[j] = p.KonPodm[j] = 1;
}

inline std::unique_ptr<TVysledky> NewStore(int Nodes, int Members, int Systems = 0) {
  auto s = std::make_unique<TVysledky>();
  s->CreateTopology(Nodes, Members, Systems);
  s->CreateLoadCases();
  s->Presnost = 1e-9;
  s->TypKonstrukce = 1;
  s->RezimVypoctu = 1;
  return s;
}

inline void SetNode(TVysledky& s, int i, double x, double y, double z) {
  TVypUzel& u = s.Uzel(i);
  u.X = x;
  u.Y = y;
  u.Z = z;
  u.PomocnyUzel = -1;
}

inline void FixNode(TVysledky& s, int i, std::initializer_list<int> Codes = {1, 1, 1, 1, 1, 1}) {
  TVypUzel& u = s.Uzel(i);
  int j = 0;
  for (int c : Codes) u.Podpora[j++] = static_cast<std::uint8_t>(c);
  u.CisloPodpory = ++s.PocetPodpor;
}

inline void SetMember(TVysledky& s, int m, int a, int b) {
  TVypPrut& p = s.Prut(m);
  p.Zac = a;
  p.Kon = b;
  SteelSection(p);
  p.Delka = MemberLength(s, m);
}

inline TVypZatStav* AddCase(TVysledky& s, int Kind = 0, double Factor = 1.0) {
  auto z = std::make_unique<TVypZatStav>(&s, Kind, Factor, 0);
  TVypZatStav* p = z.get();
  s.ZatStavy->AddCase(std::move(z));
  return p;
}

// A member load together with the entry of the member's local load table that describes it, as
// the beam wrapper hands both over (point forces and loads over the whole member).
inline void AddLoad(TVysledky& s, TVypZatStav& z, const TZatizeniPrutu& load) {
  z.AddMemberLoad(load);
  TBod3 a, b;
  MemberEnds(s, load.Prut, a, b);
  TMatice3 R;
  MemberAxes(a, b, R);
  double c[3] = {0, 0, 0};
  if (load.Smer <= 2) {
    const double t = load.D3 * 3.14159265358979323846 / 180;
    c[0] = load.Smer == 0 ? 1.0 : std::cos(t);
    if (load.Smer > 0) c[load.Smer] = std::sin(t);
  } else {
    for (int j = 0; j < 3; ++j) c[j] = R[static_cast<std::size_t>((load.Smer - 3) % 3)][static_cast<std::size_t>(j)];
  }
  std::vector<TLokZatizeni> table;
  if (const auto* old = z.LocalLoads(load.Prut)) table = *old;
  const double L = s.Prut(load.Prut).Delka;
  TLokZatizeni e{};
  e.Typ = load.Druh == 0 ? 0 : 3;
  e.X1 = load.Druh == 0 ? load.D1 : 0.0;
  e.X2 = load.Druh == 0 ? load.D1 : L;
  for (int j = 0; j < 3; ++j) e.P[j] = e.P[j + 3] = load.P1 * c[j];
  table.push_back(e);
  z.SetLocalLoads(load.Prut, table);
}

// Makes the result arrays, solves every load case and runs the post-processing.
inline bool Solve(TVysledky& s, int* Code = nullptr, int* Node = nullptr) {
  for (int i = 1; i <= s.LoadCaseCount(); ++i)
    if (s.LoadCase(i)->Stav == 0) s.LoadCase(i)->CreateResults();
  TQin3dS solver(&s);
  const bool ok = solver.Run(0);
  if (Code) *Code = solver.ErrorCode;
  if (Node) *Node = solver.GetErrorNode();
  if (!ok) return false;
  PrepareMemberEndForces(s, s.Kombinace.get());
  ComputeCaseReactions(s);
  if (s.CombinationCount() > 0) ComputeCombinationReactions(s, s.Kombinace.get());
  return true;
}

}  // namespace frametest
