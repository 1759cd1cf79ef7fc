// The stage analysis of the sheeting check: the wall as a beam on elasto-plastic springs between
// the active and the passive pressure, solved by the frame solver up to 20 times per step, with a
// given or a computed and iterated subgrade modulus; and the stage results report.
#include "Dud2_Base.h"

#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_MKP.h"
#include "QL_PrubehTabulka.h"
#include "QL_Vrstva_1D.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The numbers passed in this file are offsets from Dud2BaseTextBase, not absolute text numbers.
std::string OutText(std::int32_t N) { return velt::ReportText(Dud2BaseTextBase + N); }

// Replaces the row with the points (X[i], Y[i]). The flag is false for a point at the same X as
// the one before it, which marks a jump: X = 0, 2, 2, 5 gives true, true, false, true. Y must be
// at least as long as X.
void SetRow(TQLRadaBodu& Row, const std::vector<double>& X, const std::vector<double>& Y) {
  Row.Clear();
  for (std::size_t i = 0; i < X.size(); ++i) {
    const bool first = i == 0 || std::fabs(X[i] - X[i - 1]) > 1e-12;
    const TBodRady p = MakeBodRady(first, X[i], Y[i]);
    Row.Add(&p);
  }
}

// Reads the row at each X, with 0 for depths above Cut. Wall depths start at 0, so the default of
// -1 cuts nothing off; the front side passes G to get zeros above the excavation.
std::vector<double> Sample(const TQLRadaBodu& Row, const std::vector<double>& X, double Cut = -1.0) {
  std::vector<double> y(X.size());
  for (std::size_t i = 0; i < X.size(); ++i) y[i] = X[i] < Cut ? 0.0 : Row.YAt(X[i]);
  return y;
}

// Target is both an input and the result, so both rows are copied into polylines before it is
// cleared.
void Envelope(TQLRadaBodu& Target, const TQLRadaBodu& Other) {
  std::unique_ptr<velt::TXYPtList> a = Target.ToXYPtList(), b = Other.ToXYPtList();
  std::unique_ptr<velt::TXYPtList> m = velt::EnvelopePolylines(*a, *b, true);
  Target.Clear();
  Target.AssignXYPtList(*m);
}

double AnchorStiffness(TQLKotva& Anchor) {
  // The tie's axial stiffness in kN per mm of elongation: E [MPa] · A [m²] / L [m].
  const double area = std::numbers::pi * (Anchor.Prumer / 1000) * (Anchor.Prumer / 1000) / 4;
  // A diameter of 32 mm, a modulus of 210000 MPa and a length of 10 m give 0.000804 m² and about
  // 16.9 kN/mm. An anchor without a length gets 0 and so adds no spring.
  return Anchor.Delka > 0 ? Anchor.Modul * area / Anchor.Delka : 0.0;
}

// Sklon is in degrees; the factor takes the horizontal part of an anchor's force or stiffness.
double Cosine(const TQLKotva& Anchor) { return std::cos(Anchor.Sklon * std::numbers::pi / 180); }

// The influence of a unit pressure on a strip of half-length C at the vertical offset B from its
// centre, at the distance Z from the wall (the elastic strip-load formula).
double StripInfluence(double Z, double B, double C) {
  // beta is the angle to one edge of the strip and alpha the angle the whole strip is seen under.
  // For B = 0 and C = Z they are -45° and 90°, and the result is (1.571 + 1) / 3.142 = 0.818. Z
  // must not be 0, which is why the callers here start at D[1].
  const double beta = std::atan((B - C) / Z);
  const double alpha = std::atan((B + C) / Z) - beta;
  return (alpha + std::sin(alpha) * std::cos(2 * beta + alpha)) / std::numbers::pi;
}

}  // namespace

// The compression of one horizontal slice of thickness A whose stress increment runs from D1 to D2
// above the structural strength S.
double Dud2CompressionIntegral(double A, double S, double D1, double D2) {
  auto sign = [](double v) { return std::fabs(v) <= 1e-8 ? 0.0 : v / std::fabs(v); };
  // x1 and x2 are the parts of the increments beyond the strength, with their sign kept; an
  // increment smaller than S leaves 0.
  const double x2 = std::fabs(D2) >= S ? D2 - S * sign(D2) : 0.0;
  const double x1 = std::fabs(D1) >= S ? D1 - S * sign(D1) : 0.0;
  // A slice with either end within the strength counts as not compressed.
  if (std::fabs(x1 * x2) < 1e-5) return 0.0;
  // With both ends on the same side the area is a trapezium: A = 2, S = 10, D1 = 30 and D2 = 14
  // give excesses of 20 and 4 and the result 24.
  if (x1 * x2 > 0) return A * (x1 + x2) / 2;
  return x2 * x2 * A / (x2 - x1);
}

double Dud2StripInfluence(double Z, double B, double C) { return StripInfluence(Z, B, C); }

namespace {

// The subgrade-modulus model of one analysis: elements on both sides, their moduli and
// structural strengths, and the influence matrices.
struct TKhModel {
  double H = 0, G = 0;
  std::int32_t F = 0;  // node number (from 1) of the first node below the excavation
  // Distances from the wall that bound six slices of soil; slice u lies between d[u - 1] and d[u],
  // and d[0] is the wall itself.
  std::array<double, 7> d{};
  // The centres cz are measured from the top of the wall, while cp starts at the excavation
  // bottom, so G must be added to cp to get a depth.
  std::vector<double> cz, Ez, Sz;  // behind: centres, moduli, structural strengths
  std::vector<double> cp, Ep, Sp;  // in front: centres below the excavation bottom
  double lz = 0, lp = 0;
  // Influence factors in thousandths, one for each pair of elements and each of the six distances.
  std::vector<std::uint16_t> Iz, Ip;

  // The factors depend only on the element centres, their length and the distances, not on the
  // pressures, so one matrix per side serves all iterations of a stage.
  static std::vector<std::uint16_t> Matrix(const std::vector<double>& C, double L, const std::array<double, 7>& D) {
    const std::size_t n = C.size();
    std::vector<std::uint16_t> m(n * n * 6);
    for (std::size_t h = 0; h < n; ++h)
      for (std::size_t t = 0; t < n; ++t)
        for (int u = 1; u <= 6; ++u) {
          // The second term is the same strip mirrored about the level from which the centres are
          // measured. Each term is cut to whole thousandths, so 0.8183 is kept as 818.
          const double v = std::trunc(1000 * StripInfluence(D[u], std::fabs(C[t] - C[h]), L / 2)) +
                           std::trunc(1000 * StripInfluence(D[u], C[t] + C[h], L / 2));
          if (v < 0 || v > 65535) velt::RaiseInternalError("Dud2_Base", 3, "součinitel vlivu mimo rozsah");
          // The six distances of one pair lie next to each other: for n = 10, h = 2, t = 3 and u =
          // 1 the index is 23 * 6 + 0 = 138. Moduli uses the same formula.
          m[(h * n + t) * 6 + (u - 1)] = static_cast<std::uint16_t>(v);
        }
    return m;
  }

  // Kh of every element of one side from its pressure changes.
  static std::vector<double> Moduli(const std::vector<std::uint16_t>& M, const std::vector<double>& Dp,
                                    const std::vector<double>& E, const std::vector<double>& S,
                                    const std::array<double, 7>& D) {
    const std::size_t n = Dp.size();
    std::vector<double> kh(n);
    for (std::size_t i = 0; i < n; ++i) {
      std::array<double, 7> ds{};
      // At the wall the element feels its own pressure change; farther away ds[u] gathers the
      // shares of all elements of the side.
      ds[0] = Dp[i];
      for (int u = 1; u <= 6; ++u) {
        double sum = 0;
        for (std::size_t t = 0; t < n; ++t) sum += M[(i * n + t) * 6 + (u - 1)] / 1000.0 * Dp[t];
        ds[u] = sum;
      }
      double w = 0;
      for (int u = 1; u <= 6; ++u) {
        const double g = Dud2CompressionIntegral(D[u] - D[u - 1], S[i], ds[u - 1], ds[u]);
        // Only slices compressed in the direction of the element's own pressure change are summed,
        // so neighbours pushing the other way do not reduce w.
        if (g * Dp[i] > 0) w += g;
      }
      // The modulus is pressure change over displacement, with a ceiling of ten times E: E = 20,
      // Dp = 30 and w = 15 give 40, while w = 1 would give 600 and is held at 200. An element that
      // hardly moves takes the ceiling directly, which also avoids dividing by zero.
      kh[i] = std::fabs(w) <= 1e-5 ? 10 * E[i] : std::fabs(E[i] * Dp[i] / w);
      kh[i] = std::min(kh[i], 10 * E[i]);
    }
    return kh;
  }
};

}  // namespace

// Computes one stage. The stage before it must be computed already, because its deflections and
// offsets are read here, and the result is passed on to the supports of the next stage. The state
// ends as kSpocteno or, when the wall cannot stand, kNestabilni; an exception puts it back to
// kNespocteno.
void TDud2Faze::ComputeEarthPressure(std::int32_t, velt::report::IVeltVystup* Summary) {
  TDud2Base* document = GetDud2Base();
  if (!document) velt::RaiseInternalError("Dud2_Base", 4, "fáze nemá dokument");
  TDud2_Vypocet& v = *Vypocet;
  TTLNastaveni& settings = document->GetNastaveni();
  TDud2_Geometrie& wall = document->GetGeometrie();
  v.Stav = TDud2_Vypocet::kNespocteno;
  v.Nezkonvergovalo = false;
  try {
    // Preparation.
    settings.SetOption0(false);
    settings.SetOption1(false);
    settings.SetOption2(false);
    settings.SetOption4(true);
    wall.CalcRohy();
    const double H = wall.DelkaSteny;
    // G is the depth from which the front springs act; Hj starts the front limit pressures and the
    // reduction by KoefRedukce.
    const double G = Hloubeni->EffectiveDepth();
    const double Hj = Hloubeni->HloubkaJamy;
    const double wp = settings.Wp;
    TDud2Faze* first = document->GetDud2Faze(document->GetDud2FazeList().GetBaseIndex());
    // With a given modulus and a nonzero Wp, every later stage takes a copy of the first stage's
    // modulus in place of its own, since the offsets carried from stage to stage rest on one
    // common modulus.
    if (first->ModulKh->Zadat && wp > 1e-6)
      for (TDud2Faze* s = first->GetNextDud2(); s; s = s->GetNextDud2())
        s->ModulKh.reset(static_cast<TDud2_ModulKh*>(first->ModulKh->Clone(0).release()));

    TXYPtList shape;
    shape.Add(TXYPt{0, 0});
    double top = 0;
    for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
      // Each section end and the pit bottom get a second point 0.01 lower, so that the pressure
      // can change abruptly there. Sections of 4 and 6 m with Hj = 5 give, apart from G, the
      // depths 0, 4, 4.01, 5, 5.01 and 10.
      const double K = top + wall.GetItem(i)->DelkaUseku;
      if (G < K && G > top) shape.Add(TXYPt{0, G});
      if (Hj < K && Hj > top) {
        shape.Add(TXYPt{0, Hj});
        shape.Add(TXYPt{0, Hj + 0.01});
      }
      shape.Add(TXYPt{0, K});
      if (i < wall.GetLastIndex()) shape.Add(TXYPt{0, K + 0.01});
      top = K;
    }
    GetKonstrukce().SetRub(shape);
    GetKonstrukce().SetKind(2);

    struct TLimit {
      TQLRadaBodu* Row;
      std::int32_t Kind, Side;
    };
    // Kind is 0 for active, 1 for passive and 2 for at-rest pressure; Side is 0 behind the wall
    // and 1 in front of it.
    const TLimit limits[] = {{v.AktivniZa.get(), 0, 0},   {v.KlidovyZa.get(), 2, 0},   {v.PasivniZa.get(), 1, 0},
                             {v.AktivniPred.get(), 0, 1}, {v.KlidovyPred.get(), 2, 1}, {v.PasivniPred.get(), 1, 1}};
    for (const TLimit& l : limits) {
      // The pressure kind is also a document setting, so it must match the call that follows;
      // after the loop it is put back to 1.
      settings.DruhTlaku = l.Kind;
      PrepareInternalStability(l.Kind, l.Side, false, *l.Row, l.Side == 0 ? 0.0 : Hj, H);
    }
    settings.DruhTlaku = 1;
    // The order matters: the passive row is joined with an at-rest row that already takes in the
    // active one. The front rows follow the same chain while they are still positive.
    Envelope(*v.KlidovyZa, *v.AktivniZa);
    Envelope(*v.PasivniZa, *v.KlidovyZa);
    Envelope(*v.KlidovyPred, *v.AktivniPred);
    Envelope(*v.PasivniPred, *v.KlidovyPred);
    // From here on front pressures are negative, so that the load on the wall is a plain sum of
    // both sides.
    for (TQLRadaBodu* r : {v.AktivniPred.get(), v.KlidovyPred.get(), v.PasivniPred.get()}) r->ScaleY(-1);
    top = 0;
    for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
      const TDud2_GeometrieUsek& u = *wall.GetItem(i);
      const double R = top, K = top + u.DelkaUseku;
      top = K;
      if (K <= Hj) continue;
      for (const TLimit& l : limits)
        for (std::int32_t p = l.Row->GetBaseIndex(); p <= l.Row->GetLastIndex(); ++p) {
          const double x = l.Row->GetPoint(p).X;
          // Points above the pit bottom stay unreduced. A point on a section joint belongs to the
          // upper section only: with a joint at 6 m, x = 6 passes for the section ending there and
          // fails for the one starting there, so it is not multiplied twice.
          if (x > std::max(R, Hj) + 1e-6 && x < K + 1e-6) l.Row->SetPointY(p, l.Row->GetPoint(p).Y * u.KoefRedukce);
        }
    }

    // Nodes.
    const std::int32_t n = std::max<std::int32_t>(settings.PocetDeleni, 20);
    std::vector<double> x;
    for (std::int32_t k = 0; k <= n; ++k) x.push_back(H * k / n);
    // Two extra nodes close above and below the excavation bottom keep the front springs from
    // spreading over the step; n = 20 thus gives 23 nodes. They are appended out of order, hence
    // the sort.
    x.push_back(G - 0.01);
    x.push_back(G + 0.01);
    std::sort(x.begin(), x.end());
    const std::size_t N = x.size();
    std::size_t F = 0;
    while (F < N && x[F] < G + 0.01 - 1e-12) ++F;  // 0-based index of the node G + 0.01

    // The first solution starts from at-rest pressure on both sides, with nothing in front above
    // G.
    std::vector<double> tz = Sample(*v.KlidovyZa, x), tp = Sample(*v.KlidovyPred, x, G);
    std::vector<double> mz, mp;
    const bool given = ModulKh->Zadat;
    if (given) {
      const TDud2_ModulKh& source = wp > 1e-6 ? *first->ModulKh : *ModulKh;
      mz = Sample(*source.KhZa, x);
      mp = Sample(*source.KhPred, x, G);
    } else {
      // Without a given modulus the iteration starts from a ramp that ends with 50 at the foot of
      // the wall.
      TQLRadaBodu ramp(0.0, H);
      ramp.SetPointY(ramp.GetLastIndex(), 50.0);
      mz = Sample(ramp, x);
      mp = Sample(ramp, x, G);
    }
    // The floor is also the threshold of the elasto-plastic loop: a spring of exactly 0.001 can be
    // dropped there without counting as a change of state.
    for (double& m : mz) m = std::max(m, 0.001);
    for (double& m : mp) m = std::max(m, 0.001);

    const std::vector<double> zero(N, 0.0);
    std::vector<double> r(N, 0.0);
    const std::vector<double> az = Sample(*v.AktivniZa, x), kz = Sample(*v.KlidovyZa, x), pz = Sample(*v.PasivniZa, x);
    const std::vector<double> ap = Sample(*v.AktivniPred, x), kp = Sample(*v.KlidovyPred, x),
                              pp = Sample(*v.PasivniPred, x);
    TDud2Faze* prev = GetPrevDud2();
    if (prev) {
      const TQLRadaBodu& dPrev = *prev->Vypocet->VysledkyMKP->Deformace;
      const TQLRadaBodu& rPrev = *prev->Vypocet->PosunZa;
      for (std::size_t i = 0; i < N; ++i) {
        const double D = dPrev.YAt(x[i]);
        // The previous offset at this node's depth, so that a changed division count still works.
        const double rp = rPrev.GetCount() > 0 ? rPrev.YAt(x[i]) : 0.0;
        // The offset is never positive, and before the factor Wp it does not come closer to zero
        // than the previous stage's. With Wp = 1, kz - az = 10, mz = 5, D = -6 and rp = -1 it is
        // min(-1, min(2 - 6, 0)) = -4.
        r[i] = wp * std::min(rp, std::min((kz[i] - az[i]) / mz[i] + D, 0.0));
        // The spring's zero point moves with the offset: for kz = 30, mz = 5 and r = -4 the load
        // at zero deflection is 50.
        tz[i] = kz[i] - mz[i] * r[i];
        tp[i] = x[i] < G ? 0.0 : kp[i];
      }
      // The top node gets no offset of its own but the straight line through the next two nodes.
      if (N >= 3) r[0] = r[1] + (r[2] - r[1]) * (x[0] - x[1]) / (x[2] - x[1]);
    }
    SetRow(*v.PosunZa, x, r);
    SetRow(*v.OpravaZa, x, zero);
    SetRow(*v.OpravaPred, x, zero);

    TKhModel kh;
    if (!given) {
      kh.H = H;
      kh.G = G;
      kh.F = static_cast<std::int32_t>(F) + 1;
      kh.d = {0, 0.06 * H, 0.12 * H, 0.35 * H, 0.7 * H, 1.5 * H, 5 * H};
      std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvy(H);
      const TTLVoda& water = GetVoda();
      // Returns the last layer whose top is not below z, so the list has to run downwards; a depth
      // on a boundary belongs to the lower layer. A null result is turned into zero weight and
      // stiffness by the callers.
      auto layerAt = [&](double z) -> const TQLVrstva1D* {
        const TQLVrstva1D* found = nullptr;
        for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i)
          if (layers->GetVrstva(i)->Horni <= z + 1e-9) found = layers->GetVrstva(i);
        return found;
      };
      const std::size_t rz = N;
      kh.lz = H / static_cast<double>(rz);
      double sv = 0;
      for (std::size_t i = 0; i < rz; ++i) {
        const double c = (static_cast<double>(i) + 0.5) * kh.lz;
        const TQLVrstva1D* l = layerAt(c);
        const TQLZemina* soil = l ? l->Zemina : nullptr;
        const bool submerged = water.Typ != 0 && c >= water.HladinaZa;
        const double gamma = l ? (submerged ? l->GamaSu : l->Gama) : 0.0;
        // The weight of the whole element is added before its strength is taken, so sv is the
        // stress at the element's lower end: elements of 0.5 m at 20 kN/m³ give 10, then 20.
        sv += kh.lz * gamma;
        kh.cz.push_back(c);
        kh.Ez.push_back(soil ? soil->Edef : 0.0);
        kh.Sz.push_back((soil ? soil->m : 0.0) * sv);
      }
      const std::size_t sp = N - F;
      kh.lp = sp ? (H - G) / static_cast<double>(sp) : 0.0;
      // The stress in front starts again from zero at the excavation bottom, as the soil above it
      // is gone.
      sv = 0;
      for (std::size_t t = 0; t < sp; ++t) {
        const double depth = x[F + t];
        const TQLVrstva1D* l = layerAt(depth);
        const TQLZemina* soil = l ? l->Zemina : nullptr;
        // Water type 2 never counts the soil in front as submerged, though behind the wall it
        // does.
        const bool submerged = water.Typ != 0 && water.Typ != 2 && depth >= water.HladinaPred;
        const double gamma = l ? (submerged ? l->GamaSu : l->Gama) : 0.0;
        sv += kh.lp * gamma;
        kh.cp.push_back((static_cast<double>(t) + 0.5) * kh.lp);
        kh.Ep.push_back(kh.Ez[F + t]);
        kh.Sp.push_back((soil ? soil->m : 0.0) * sv);
      }
      kh.Iz = TKhModel::Matrix(kh.cz, kh.lz, kh.d);
      kh.Ip = TKhModel::Matrix(kh.cp, kh.lp, kh.d);
    }
    v.PocetIteraci = 0;

    // The anchors' loads and springs of this stage.
    struct TAnchorLoad {
      double Depth, Load, Spring;
    };
    std::vector<TAnchorLoad> anchors;
    const TQLRadaBodu* dPrevRow = prev ? prev->Vypocet->VysledkyMKP->Deformace.get() : nullptr;
    for (std::int32_t i = GetKotvy().GetBaseIndex(); i <= GetKotvy().GetLastIndex(); ++i) {
      TQLKotva& a = *static_cast<TQLKotva*>(GetKotvy().GetItem(i));
      const double k = AnchorStiffness(a);
      // An anchor acts as a spring only when it comes from the previous stage, has not been
      // tensioned again and that stage has deflections; otherwise its force is a fixed load.
      const bool spring = a.Prev && !a.Dopnuti && dPrevRow;
      // The spring's force is counted from zero deflection, so the part already gained is taken
      // into the load. With 200 kN before, k = 10 and an earlier deflection of -5, the load is
      // 150; a new deflection of -8 makes the spring add 80, which gives 230.
      const double force = spring ? a.Prev->Sila + dPrevRow->YAt(a.Pocatek.Y) * k : a.Sila;
      const double s = a.VzdalMeziKotvami > 0 ? a.VzdalMeziKotvami : 1.0;
      // Load and spring are per metre of wall, hence the division by the anchor spacing, and only
      // their horizontal part acts.
      anchors.push_back({a.Pocatek.Y, -force / s * Cosine(a), spring ? k / s * Cosine(a) : 0.0});
    }

    std::vector<double> u(N, 0.0), fz(N), fp(N);
    TQLMKP model;
    // Builds the whole frame model anew from the current loads and springs, solves it and stores
    // the stage results. It returns false for a wall that cannot stand, before any result is
    // replaced.
    auto solve = [&]() -> bool {
      model.Reset();
      model.MaxDelkaPrvku = H / n;
      for (std::int32_t i = wall.GetBaseIndex(); i <= wall.GetLastIndex(); ++i) {
        const TDud2_GeometrieUsek& s = *wall.GetItem(i);
        auto sec = std::make_unique<TQLUsek>();
        s.CalcAIEG(sec->A, sec->I, sec->E, sec->G);
        sec->B = 1.0;
        sec->Delka = s.DelkaUseku;
        model.Useky->Add(std::unique_ptr<TVeltObject>(std::move(sec)));
      }
      std::vector<TQLOkrajovaPodminka*> supports;
      for (std::int32_t i = Podpory->GetBaseIndex(); i <= Podpory->GetLastIndex(); ++i) {
        auto c = std::make_unique<TQLOkrajovaPodminka>();
        c->X = Podpory->GetItem(i)->Hloubka;
        c->TypPosunu = 2;
        // Stored deflections have the opposite sign to the model's displacements; the result row
        // is turned back the same way below.
        c->Posun = -Podpory->GetItem(i)->Deformace;
        // The model owns the condition; the plain pointer is kept only to read the reaction after
        // Compute.
        supports.push_back(c.get());
        model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(c)));
      }
      for (const TAnchorLoad& a : anchors) {
        auto z = std::make_unique<TQLZatizeniBodove>();
        z->X = a.Depth;
        z->Sila = a.Load;
        model.RariruZatizeni->Add(std::unique_ptr<TVeltObject>(std::move(z)));
        if (a.Spring > 0) {
          auto c = std::make_unique<TQLOkrajovaPodminka>();
          c->X = a.Depth;
          c->TypPosunu = 3;
          c->TuhostPosunu = a.Spring;
          model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(c)));
        }
      }
      std::vector<double> load(N), springs(N);
      for (std::size_t i = 0; i < N; ++i) {
        load[i] = tz[i] + tp[i];
        springs[i] = mp[i] + mz[i];
      }
      SetRow(*model.RadaZatizeni, x, load);
      SetRow(*model.RadaC1, x, springs);
      model.RadaC2->Clear();
      // Both a support fault and suspiciously large deflections mean the wall cannot stand.
      std::string message;
      if (model.Compute(message) != TQLMKPStav::Ok || !message.empty()) return false;
      // The pointers were collected in the order of Podpory, so the index links each reaction to
      // its support. A reaction is per metre of wall: 50 with supports 2 m apart gives a force of
      // 100.
      for (std::size_t i = 0; i < supports.size(); ++i) {
        TDud2_Podpora& p = *Podpory->GetItem(Podpory->GetBaseIndex() + static_cast<std::int32_t>(i));
        p.Sila = p.Vzdalenost * supports[i]->Reakce;
      }
      TVystupy_MKP& res = *v.VysledkyMKP;
      // The rows are cloned because the next solve resets the model.
      res.Posouvajici = model.RadaQ->CloneRow();
      res.Moment = model.RadaM->CloneRow();
      res.Deformace = model.RadaW->CloneRow();
      res.Deformace->ScaleY(-1);
      res.Napeti = model.RadaZatizeni->CloneRow();
      res.ExtPosouvajici = res.Posouvajici->MaxAbsY();
      res.MaxAbsMoment = res.Moment->MaxAbsY();
      res.MaxMoment = res.Moment->MaxY();
      res.MinMoment = res.Moment->MinY();
      res.ExtDeformace = res.Deformace->MaxAbsY();
      // u keeps the model's sign, positive towards the excavation, unlike the stored deflection
      // row.
      for (std::size_t i = 0; i < N; ++i) u[i] = model.RadaW->YAt(x[i]);
      return true;
    };

    // Solves repeatedly, replacing each spring whose force passes a limit pressure by that
    // pressure, until a pass changes no node or 20 solutions are used up. False means only that
    // the wall cannot stand; a run without convergence still returns true and sets
    // Nezkonvergovalo.
    auto elastoPlastic = [&]() -> bool {
      bool converged = false;
      for (int solution = 1; solution <= 20; ++solution) {
        if (!solve()) return false;
        converged = true;
        for (std::size_t i = 0; i < N; ++i) {
          {
            // q is the change from at-rest pressure in the spring behind the wall; the passive
            // limit is kept at 0.1 or more.
            const double sa = az[i], s0 = kz[i], sp = std::max(0.1, pz[i]), K = mz[i], q = K * std::fabs(u[i] + r[i]);
            if (u[i] + r[i] > -0.001 && (q > s0 - sa || K < 0.001)) {
              // Moving away from the soil, the node falls to active pressure: s0 = 30, sa = 20, K
              // = 5 and a movement of 3 give q = 15 > 10, so the load becomes 20 and the spring
              // goes. Only a spring still present counts as a change, otherwise a yielded node
              // would prevent convergence for good.
              if (K > 0.001) tz[i] = sa, converged = false;
              mz[i] = 0;
            } else if (u[i] + r[i] < 0.001 && (q > sp - s0 || K < 0.001)) {
              if (K > 0.001) tz[i] = sp, converged = false;
              mz[i] = 0;
            } else {
              tz[i] = s0 - K * r[i];
            }
          }
          {
            // In front the signs are reversed: a movement towards the excavation presses into the
            // soil and leads to passive pressure. The front side has no offset.
            const double sa = std::fabs(ap[i]), s0 = std::fabs(kp[i]), sp = std::fabs(pp[i]), K = mp[i],
                         q = K * std::fabs(u[i]);
            if (u[i] > 0 && (q > sp - s0 || K < 0.001)) {
              if (K > 0.001) tp[i] = -sp, converged = false;
              mp[i] = 0;
            } else if (u[i] < 0.001 && (q > s0 - sa || K < 0.001)) {
              if (K > 0.001) tp[i] = -sa, converged = false;
              mp[i] = 0;
            } else {
              tp[i] = -s0;
            }
          }
        }
        if (converged) break;
      }
      v.Nezkonvergovalo = !converged;
      for (std::size_t i = 0; i < N; ++i) {
        // A node without a spring has its limit pressure; the others take at-rest pressure less
        // the spring's share, so 30 with u = 1, r = 0 and mz = 5 becomes 25. fp is kept positive,
        // hence the changed sign of tp.
        fz[i] = mz[i] <= 0.001 ? tz[i] : kz[i] - (u[i] + r[i]) * mz[i];
        fp[i] = mp[i] <= 0.001 ? -tp[i] : mp[i] * u[i] + std::fabs(kp[i]);
      }
      return true;
    };

    bool done = false;
    // every starts at 1, so the first question comes after the first iteration; later ones come
    // every 10 iterations unless the dialog sets another step.
    std::int32_t count = 0, every = 1;
    bool firstAsk = true;
    while (!done) {
      if (!elastoPlastic()) {
        // Leaves without writing pressures, anchor forces or the next stage's supports.
        v.Stav = TDud2_Vypocet::kNestabilni;
        return;
      }
      // A given modulus needs no iteration, so PocetIteraci stays 0.
      if (given) {
        done = true;
        break;
      }
      ++v.PocetIteraci;
      ++count;
      // The new Kh from this step's pressures, relaxed into the one used so far.
      {
        const std::vector<double> oldZ = mz, oldP = mp;
        SetRow(*v.ModulZaStary, x, oldZ);
        SetRow(*v.ModulPredStary, x, oldP);
        TQLRadaBodu pz_row, pp_row;
        SetRow(pz_row, x, fz);
        SetRow(pp_row, x, fp);
        std::vector<double> dz(kh.cz.size()), dpv(kh.cp.size());
        // The modulus follows from the change against at-rest pressure, read at the centres of the
        // elements rather than at the nodes.
        for (std::size_t i = 0; i < dz.size(); ++i) dz[i] = pz_row.YAt(kh.cz[i]) - v.KlidovyZa->YAt(kh.cz[i]);
        for (std::size_t t = 0; t < dpv.size(); ++t) {
          const double depth = G + kh.cp[t];
          dpv[t] = pp_row.YAt(depth) - std::fabs(v.KlidovyPred->YAt(depth));
        }
        const std::vector<double> khz = TKhModel::Moduli(kh.Iz, dz, kh.Ez, kh.Sz, kh.d);
        const std::vector<double> khp = TKhModel::Moduli(kh.Ip, dpv, kh.Ep, kh.Sp, kh.d);
        std::vector<double> bx{0.0}, by{0.0};
        for (std::size_t i = 0; i < khz.size(); ++i) bx.push_back((static_cast<double>(i) + 1) * kh.lz), by.push_back(khz[i]);
        // Each modulus is set at the lower end of its element. The last depth is written as H
        // itself, because a sum of rounded lengths could end just short of the lowest node.
        bx.back() = H;
        TQLRadaBodu rowZ, rowP;
        SetRow(rowZ, bx, by);
        std::vector<double> cx{0.0}, cy{0.0};
        for (std::size_t t = 0; t < khp.size(); ++t) cx.push_back((static_cast<double>(t) + 1) * kh.lp), cy.push_back(khp[t]);
        if (cx.size() > 1) cx.back() = H - G;
        // The front row counts depth from G, and this closing point at zero carries it on to H.
        cx.push_back(H);
        cy.push_back(0.0);
        SetRow(rowP, cx, cy);
        std::vector<double> nz(N), np(N);
        for (std::size_t i = 0; i < N; ++i) {
          // A spring lost to yielding is not brought back: the old and the new value are both 0,
          // and so is the mix below.
          nz[i] = oldZ[i] < 1e-6 ? 0.0 : rowZ.YAt(std::min(x[i], H));
          np[i] = i < F || oldP[i] < 1e-6 ? 0.0 : rowP.YAt(x[i] - G);
          // Only a quarter of the change is taken in each iteration to damp swings: 40 with a new
          // value of 80 becomes 50.
          mz[i] = oldZ[i] + 0.25 * (nz[i] - oldZ[i]);
          mp[i] = oldP[i] + 0.25 * (np[i] - oldP[i]);
        }
        SetRow(*v.ModulZaNovy, x, nz);
        SetRow(*v.ModulPredNovy, x, np);
      }
      if (count == every) {
        // While the dialog is open the stage is marked as iterating, a state WriteResults refuses.
        v.Stav = TDud2_Vypocet::kIterace;
        count = 0;
        if (firstAsk) every = 10, firstAsk = false;
        // Without a dialog nobody can ask for more, so the loop ends at the first question.
        bool finish = true;
        if (document->IterationDialog) {
          finish = false;
          document->IterationDialog(every, finish);
          // The lower bound keeps the loop finite: count starts from 0 and is at least 1 when
          // compared, so it could never equal a step of 0.
          every = std::clamp<std::int32_t>(every, 1, 1000);
        }
        done = finish;
      }
    }

    // Completion.
    std::vector<double> front(N);
    for (std::size_t i = 0; i < N; ++i) front[i] = -fp[i];
    SetRow(*v.TlakPred, x, front);
    SetRow(*v.TlakZa, x, fz);
    SetRow(*v.ModulZa, x, mz);
    SetRow(*v.ModulPred, x, mp);
    SetRow(*v.PosunZa, x, r);
    // Replaces the row of applied loads left by the last solve with the resulting pressure, so its
    // extreme has to be taken again.
    v.VysledkyMKP->Napeti->SetSum(*v.TlakPred, *v.TlakZa);
    v.VysledkyMKP->ExtNapeti = v.VysledkyMKP->Napeti->MaxAbsY();
    // Must come before WriteResults, which prints results only in this state.
    v.Stav = TDud2_Vypocet::kSpocteno;
    for (std::int32_t i = GetKotvy().GetBaseIndex(); i <= GetKotvy().GetLastIndex(); ++i) {
      TQLKotva& a = *static_cast<TQLKotva*>(GetKotvy().GetItem(i));
      if (!a.Prev || a.Dopnuti || !dPrevRow) continue;
      const double k = AnchorStiffness(a);
      // Same balance as in the anchor loads above: 200 + (-5 + 8) * 10 = 230. Anchors with a fixed
      // force keep their Sila.
      a.Sila = a.Prev->Sila + (dPrevRow->YAt(a.Pocatek.Y) - v.VysledkyMKP->Deformace->YAt(a.Pocatek.Y)) * k;
    }
    WriteResults(Summary, nullptr);
    if (TDud2Faze* next = GetNextDud2())
      for (std::int32_t i = next->Podpory->GetBaseIndex(); i <= next->Podpory->GetLastIndex(); ++i) {
        TDud2_Podpora& p = *next->Podpory->GetItem(i);
        // The next stage's support starts from the wall as deflected now, unless its deflection
        // was entered as forced.
        if (!p.VynucenaDeformace) p.Deformace = v.VysledkyMKP->Deformace->YAt(p.Hloubka);
      }
  } catch (...) {
    // An analysis left by an error is not computed.
    v.Stav = TDud2_Vypocet::kNespocteno;
    throw;
  }
}

namespace {

// The first three headers form the upper header row and the last three the lower one, so the
// caller passes all names and then all units.
void WriteThreeColumnTable(velt::report::IVeltVystup* Doc, const std::array<std::string, 6>& Headers,
                           const std::vector<std::array<double, 3>>& Rows) {
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  Doc->SetColumn(0, "1234567", velt::report::AlignRight, 0);
  Doc->SetColumn(1, "12345678", velt::report::AlignRight, 0);
  Doc->SetColumn(2, "12345678", velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {Headers[0], Headers[1], Headers[2]});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {Headers[3], Headers[4], Headers[5]});
  Doc->EndHeader();
  for (const auto& r : Rows)
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {velt::FloatToFixedStr(3, 2, r[0]) + " ", velt::FloatToFixedStr(3, 2, r[1]) + " ",
                          velt::FloatToFixedStr(3, 2, r[2]) + " "});
  Doc->WriteLine("");
  Doc->EndTable();
}

}  // namespace

// Either document may be null and is then skipped. The title goes to Report alone, warnings go to
// both, and results follow only for a computed stage.
void TDud2Faze::WriteResults(velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Report) {
  const TDud2_Vypocet& v = *Vypocet;
  if (v.Stav == TDud2_Vypocet::kIterace) velt::RaiseInternalError("Dud2_Base", 2, "fáze se právě iteruje");
  const TQLBase* base = TQLFaze::GetBase();
  const std::string job = base ? base->JobName : std::string();
  if (Report) {
    WriteOutputTitle(Report, velt::JobTitle(OutText(22) + std::to_string(GetFazeIndex()) + OutText(3), job));
    Report->WriteLine("");
  }
  for (velt::report::IVeltVystup* out : {Summary, Report}) {
    if (!out) continue;
    if (v.Stav == TDud2_Vypocet::kNestabilni || v.Stav == TDud2_Vypocet::kNespocteno) {
      WriteOutputWarning(out, OutText(v.Stav == TDud2_Vypocet::kNestabilni ? 4 : 5));
      out->WriteLine("");
    } else if (v.Nezkonvergovalo) {
      WriteOutputWarning(out, OutText(49));
      out->WriteLine("");
    }
  }
  if (v.Stav != TDud2_Vypocet::kSpocteno) return;
  auto block = [&](velt::report::IVeltVystup* Doc, bool SummaryForm) {
    if (Podpory->GetCount() > 0) {
      // The iteration count means something only when the modulus was computed rather than given.
      if (!ModulKh->Zadat) {
        Doc->WriteLine((OutText(6) + std::to_string(v.PocetIteraci) + ".").c_str());
        Doc->WriteLine("");
      }
      WriteOutputHeading(Doc, OutText(7));
      std::vector<std::array<double, 3>> rows;
      for (std::int32_t i = Podpory->GetBaseIndex(); i <= Podpory->GetLastIndex(); ++i) {
        const TDud2_Podpora& p = *Podpory->GetItem(i);
        rows.push_back({p.Hloubka, p.Deformace, p.Sila});
      }
      WriteThreeColumnTable(Doc, {OutText(8), OutText(9), OutText(10), OutText(11), OutText(12), OutText(13)}, rows);
    }
    if (GetKotvy().GetCount() > 0) {
      WriteOutputHeading(Doc, OutText(14));
      std::vector<std::array<double, 3>> rows;
      for (std::int32_t i = GetKotvy().GetBaseIndex(); i <= GetKotvy().GetLastIndex(); ++i) {
        const TQLKotva& a = *static_cast<const TQLKotva*>(GetKotvy().GetItem(i));
        // Preset because the outcome of TryYAt is not looked at.
        double d = 0;
        v.VysledkyMKP->Deformace->TryYAt(a.Pocatek.Y, d);
        rows.push_back({a.Pocatek.Y, d, a.Sila});
      }
      WriteThreeColumnTable(Doc, {OutText(8), OutText(9), OutText(15), OutText(11), OutText(12), OutText(16)}, rows);
    }
    if (SummaryForm) WriteOutputHeading(Doc, OutText(17));
    Doc->WriteLine((OutText(18) + velt::FloatToFixedStr(7, 2, v.VysledkyMKP->ExtPosouvajici) + OutText(19)).c_str());
    Doc->WriteLine((OutText(20) + velt::FloatToFixedStr(7, 2, v.VysledkyMKP->MaxAbsMoment) + OutText(21)).c_str());
    Doc->WriteLine("");
  };
  if (Report) {
    // Set to null before each AddSection, so that a pointer released earlier cannot pass the test.
    // A section is filled, ended and then released.
    velt::report::IVeltVystup* part = nullptr;
    if (velt::com::SUCCEEDED(Report->AddSection(OutText(23).c_str(), 32, &part)) && part) {
      WriteOutputHeading(part, OutText(24));
      std::array<std::string, 16> h{};
      // Eight names followed by eight units; the last of each eight stays empty.
      h = {OutText(8), OutText(25), OutText(26), OutText(27), OutText(28), OutText(29), OutText(30), "",
           OutText(11), OutText(31), OutText(31), OutText(31), OutText(31), OutText(31), OutText(31), ""};
      WriteCourseTable(*v.AktivniPred, v.KlidovyPred.get(), v.PasivniPred.get(), part, false, h, v.AktivniZa.get(),
                       v.KlidovyZa.get(), v.PasivniZa.get());
      Report->EndSection();
      part->Release();
    }
    part = nullptr;
    if (velt::com::SUCCEEDED(Report->AddSection(OutText(32).c_str(), 34, &part)) && part) {
      WriteOutputHeading(part, OutText(33));
      std::array<std::string, 16> h = {OutText(8),  OutText(34), OutText(35), OutText(9),  OutText(36), OutText(37),
                                       OutText(38), "",          OutText(11), OutText(39), OutText(39), OutText(12),
                                       OutText(40), OutText(41), OutText(42), ""};
      const TVystupy_MKP& r = *v.VysledkyMKP;
      // The order of the rows must match the headers above: the moduli in front and behind,
      // deflection, pressure, shear force and moment.
      WriteCourseTable(*v.ModulPred, v.ModulZa.get(), r.Deformace.get(), part, false, h, r.Napeti.get(),
                       r.Posouvajici.get(), r.Moment.get());
      Report->EndSection();
      part->Release();
    }
    part = nullptr;
    if (velt::com::SUCCEEDED(Report->AddSection(OutText(43).c_str(), 33, &part)) && part) {
      // The section has its own title, so the block leaves out the heading that it writes for the
      // summary.
      block(part, false);
      Report->EndSection();
      part->Release();
    }
  }
  if (Summary) block(Summary, true);
}
