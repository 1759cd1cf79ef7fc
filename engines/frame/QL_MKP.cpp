// The straight-beam model: division points, the frame model built from them, the analysis and
// the sampling of the combination's results back into the output rows.
#include "QL_MKP.h"

#include "HXPrubeh.h"
#include "HXRadaBodu.h"
#include "QSVyBase.h"
#include "QSVyVyhod.h"

#include <algorithm>
#include <cmath>
#include <vector>

VELT_DEFINE_CLASS(TQLUsek, TVeltObject)
VELT_DEFINE_CLASS(TQLOkrajovaPodminka, TVeltObject)
VELT_DEFINE_CLASS(TQLZatizeniBodove, TVeltObject)
VELT_DEFINE_CLASS(TQLMKP, TVeltObject)

namespace {

constexpr double kEps = 1e-6;
constexpr double kMaxPrvkuUseku = 1000;

[[noreturn]] void Fail(int Number, const char* Text = nullptr) { RaiseInternalError("QL_MKP", Number, Text); }

bool Same(double A, double B) { return std::fabs(A - B) < kEps; }

// The row's value at X from the left (before a step) or from the right (after it); 0 outside.
double ValueAt(const TQLRadaBodu* Row, double X, bool FromLeft) {
  double y = 0.0;
  if (Row && Row->GetCount() > 0) Row->YAtSide(FromLeft, y, X);
  return y;
}

void AddPoint(TQLRadaBodu& Row, double X, double Y, bool First) {
  const TBodRady p = MakeBodRady(First, X, Y);
  Row.Add(&p);
}

// A maximum or minimum of a course inside a member, T from its start.
struct TInnerExtreme {
  double T = 0.0, Q = 0.0, M = 0.0;
};

// A polynomial in the distance t from a member's start: c0 + c1 t + c2 t² + …
using TPoly = std::vector<double>;

double Eval(const TPoly& C, double T) {
  double v = 0.0;
  for (auto c = C.rbegin(); c != C.rend(); ++c) v = v * T + *c;
  return v;
}

TPoly Derivative(const TPoly& C) {
  TPoly d;
  for (std::size_t i = 1; i < C.size(); ++i) d.push_back(C[i] * static_cast<double>(i));
  return d;
}

// The integral from 0.
TPoly Integral(const TPoly& C) {
  TPoly r{0.0};
  for (std::size_t i = 0; i < C.size(); ++i) r.push_back(C[i] / static_cast<double>(i + 1));
  return r;
}

TPoly Plus(TPoly A, const TPoly& B, double F = 1.0) {
  if (A.size() < B.size()) A.resize(B.size(), 0.0);
  for (std::size_t i = 0; i < B.size(); ++i) A[i] += F * B[i];
  return A;
}

// The cubic through the values Y of four points at 0, H/3, 2H/3 and H (Newton's form, expanded).
TPoly CubicThrough(double H, const double (&Y)[4]) {
  const double t[4] = {0.0, H / 3, 2 * H / 3, H};
  double d[4] = {Y[0], Y[1], Y[2], Y[3]};
  for (int k = 1; k < 4; ++k)
    for (int i = 3; i >= k; --i) d[i] = (d[i] - d[i - 1]) / (t[i] - t[i - k]);
  TPoly result{d[3]};
  for (int k = 2; k >= 0; --k) {
    TPoly times(result.size() + 1, 0.0);  // result · (t − t_k) + d_k
    for (std::size_t i = 0; i < result.size(); ++i) {
      times[i + 1] += result[i];
      times[i] -= t[k] * result[i];
    }
    times[0] += d[k];
    result = times;
  }
  return result;
}

// Where C changes sign inside the member (0, H): each change found on a sampling far finer than
// the low degrees here can turn, then bisected to the last bit; a sample that is the zero itself
// is the place.
std::vector<double> SignChanges(const TPoly& C, double H) {
  std::vector<double> roots;
  constexpr int kSamples = 64;
  double t0 = 0.0, v0 = Eval(C, 0.0);
  double zeroAt = -1.0;
  for (int i = 1; i <= kSamples; ++i) {
    const double t1 = H * i / kSamples, v1 = Eval(C, t1);
    if (v1 == 0.0) {
      if (zeroAt < 0) zeroAt = t1;
      continue;
    }
    if (v0 != 0.0 && (v0 < 0) != (v1 < 0)) {
      if (zeroAt >= 0) {
        roots.push_back(zeroAt);
      } else {
        double lo = t0, hi = t1, vlo = v0;
        for (int k = 0; k < 200 && hi - lo > 1e-14 * H; ++k) {
          const double mid = (lo + hi) / 2, vm = Eval(C, mid);
          if (vm != 0.0 && (vm < 0) == (vlo < 0)) {
            lo = mid;
            vlo = vm;
          } else {
            hi = mid;
          }
        }
        roots.push_back((lo + hi) / 2);
      }
    }
    zeroAt = -1.0;
    t0 = t1;
    v0 = v1;
  }
  return roots;
}

bool Beyond(double V, double A, double B) { return V > std::max(A, B) + kEps || V < std::min(A, B) - kEps; }
bool Inside(double T, double H) { return T > kEps && T < H - kEps; }

// The points inside (0, H) where the course Course turns and goes beyond both ends' values.
std::vector<double> InnerTurns(const TPoly& Course, double H) {
  std::vector<double> turns;
  const double a = Eval(Course, 0.0), b = Eval(Course, H);
  for (double t : SignChanges(Derivative(Course), H))
    if (Inside(t, H) && Beyond(Eval(Course, t), a, b)) turns.push_back(t);
  return turns;
}

// The extremes inside a member of length H whose ends carry the moments Ma, Mb and the shear
// forces Qa, Qb, under the net distributed load Net (the load, less the subsoil's reaction on a
// member on subsoil). The moment's slope is the negated shear force and its curvature the net
// load, so the moment is the double integral of the net load through the two end moments. An
// extreme is kept where its course changes direction inside the member and goes beyond both ends'
// values: the moment where the shear force passes zero, the shear force where the net load does.
std::vector<TInnerExtreme> InnerExtremes(double H, const TPoly& Net, double Qa, double Ma, double Qb, double Mb) {
  std::vector<TInnerExtreme> out;
  if (!(H > 2 * kEps)) return out;
  const TPoly i2 = Integral(Integral(Net));
  const TPoly moment = Plus(i2, {Ma, (Mb - Ma - Eval(i2, H)) / H});
  const TPoly shear = Plus({}, Derivative(moment), -1.0);
  for (double t : InnerTurns(moment, H)) out.push_back({t, 0.0, Eval(moment, t)});
  for (double t : SignChanges(Net, H))
    if (Inside(t, H) && Beyond(Eval(shear, t), Qa, Qb)) out.push_back({t, Eval(shear, t), Eval(moment, t)});
  std::sort(out.begin(), out.end(), [](const TInnerExtreme& x, const TInnerExtreme& y) { return x.T < y.T; });
  return out;
}

// Installs the silent progress object for the call and removes it on every way out.
struct TInfoGuard {
  TQLVypInfo Info;
  TInfoGuard() { SetVypInfo(&Info); }
  ~TInfoGuard() { SetVypInfo(nullptr); }
  TInfoGuard(const TInfoGuard&) = delete;
  TInfoGuard& operator=(const TInfoGuard&) = delete;
};

// Deletes a point equal to the one kept before it; the last of a run of equal points at the end
// gives way to its predecessor instead.
void CleanRow(TQLRadaBodu& Row, int Error) {
  std::int32_t i = Row.GetBaseIndex() + 1;
  while (i <= Row.GetLastIndex()) {
    const TBodRady a = Row.GetPoint(i - 1), b = Row.GetPoint(i);
    if (!(Same(a.X, b.X) && Same(a.Y, b.Y))) {
      ++i;
      continue;
    }
    std::int32_t del = i;
    if (i == Row.GetLastIndex()) {
      del = i - 1;
      if (del == Row.GetBaseIndex()) Fail(Error);
    }
    std::int32_t err = 0;
    std::string msg;
    Row.DeletePointUnchecked(del, err, msg);
  }
}

}  // namespace

TQLMKP::TQLMKP()
    : Useky(std::make_unique<TWRCollection>()),
      Podminky(std::make_unique<TWRCollection>()),
      RariruZatizeni(std::make_unique<TWRCollection>()),
      RadaZatizeni(TQLRadaBodu::CreateEmpty()),
      RadaC1(TQLRadaBodu::CreateEmpty()),
      RadaC2(TQLRadaBodu::CreateEmpty()),
      RadaQ(TQLRadaBodu::CreateEmpty()),
      RadaM(TQLRadaBodu::CreateEmpty()),
      RadaW(TQLRadaBodu::CreateEmpty()),
      RadaFi(TQLRadaBodu::CreateEmpty()),
      RadaSigma(TQLRadaBodu::CreateEmpty()) {
  Reset();
}

TQLMKP::~TQLMKP() = default;

void TQLMKP::Reset() {
  MaxDelkaPrvku = 0.0;
  for (auto* c : {Useky.get(), Podminky.get(), RariruZatizeni.get()})
    if (c) c->Clear();
  for (auto* r : {RadaZatizeni.get(), RadaC1.get(), RadaC2.get(), RadaQ.get(), RadaM.get(), RadaW.get(),
                  RadaFi.get(), RadaSigma.get()})
    if (r) r->Clear();
}

TQLUsek* TQLMKP::Usek(std::int32_t I) const { return static_cast<TQLUsek*>(Useky->GetItem(I)); }
TQLOkrajovaPodminka* TQLMKP::Podminka(std::int32_t I) const {
  return static_cast<TQLOkrajovaPodminka*>(Podminky->GetItem(I));
}
TQLZatizeniBodove* TQLMKP::Zatizeni(std::int32_t I) const {
  return static_cast<TQLZatizeniBodove*>(RariruZatizeni->GetItem(I));
}

void SetMemberSection(TVypPrut& Member, const TQLUsek& Section) {
  Member.A = Section.A * 1e6;
  Member.IIyh = Member.IIzh = Section.I * 1e12;
  Member.IIk = Member.A * Member.A * Member.A * Member.A / (40 * (Member.IIyh + Member.IIzh));
  Member.E = Section.E;
  Member.G = Section.G;
  Member.Podlozi3[2] = Section.B * 1000;
}

TQLMKPStav TQLMKP::Compute(std::string& Zprava) {
  TInfoGuard guard;
  const auto conditions = [&] {
    std::vector<TQLOkrajovaPodminka*> v;
    if (Podminky)
      for (std::int32_t i = Podminky->GetBaseIndex(); i <= Podminky->GetLastIndex(); ++i) v.push_back(Podminka(i));
    return v;
  }();
  const auto outputs = {RadaW.get(), RadaFi.get(), RadaQ.get(), RadaM.get(), RadaSigma.get()};

  // Division points.
  velt::THXRadaBodu div;
  div.AddIfNewX({0.0, 0.0});
  if (!Useky) Fail(1, "Oprav zadání úseků pro MKP!");
  {
    double end = 0.0;
    for (std::int32_t i = Useky->GetBaseIndex(); i <= Useky->GetLastIndex(); ++i) {
      end += Usek(i)->Delka;
      div.AddIfNewX({end, 0.0});
    }
  }
  for (auto* c : conditions) div.AddIfNewX({c->X, 0.0});
  if (RariruZatizeni)
    for (std::int32_t i = RariruZatizeni->GetBaseIndex(); i <= RariruZatizeni->GetLastIndex(); ++i)
      div.AddIfNewX({Zatizeni(i)->X, 0.0});
  if (RadaZatizeni)
    for (std::int32_t i = RadaZatizeni->GetBaseIndex(); i <= RadaZatizeni->GetLastIndex(); ++i)
      div.AddIfNewX({RadaZatizeni->GetPoint(i).X, 0.0});
  if (div.HasVerticalStep()) Fail(2, "Dva dělicí body MKP ve stejném místě (úsek nulové délky)");
  std::vector<double> xs;
  for (std::int32_t i = div.GetBaseIndex(); i <= div.GetLastIndex(); ++i) xs.push_back(div.GetPoint(i).X);
  const auto subdivide = [&](const auto& Count) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      out.push_back(xs[i]);
      const double a = xs[i], b = xs[i + 1];
      // A stretch far longer than the element length (a support placed far off the beam) is
      // still divided into a bounded number of elements.
      const double n = std::min(Count(a, b), kMaxPrvkuUseku);
      if (n > 1)
        for (int k = 1; k < static_cast<int>(n); ++k) out.push_back(a + k * (b - a) / n);
    }
    if (!xs.empty()) out.push_back(xs.back());
    xs = std::move(out);
  };
  if (MaxDelkaPrvku > kEps) subdivide([&](double a, double b) { return std::nearbyint((b - a) / MaxDelkaPrvku); });
  if (RadaC1 && xs.size() >= 2) {
    // Elements on subsoil are kept to about a tenth of the beam.
    const double step = (xs.back() - xs.front()) / 10;
    if (step > kEps)
      subdivide([&](double a, double b) {
        const bool on = ValueAt(RadaC1.get(), a, false) > 0 || ValueAt(RadaC1.get(), b, true) > 0;
        return on ? std::nearbyint((b - a) / step) : 0.0;
      });
  }
  if (xs.size() < 2) Fail(3, "Málo bodů pro výpočet MKP");
  const auto N = static_cast<std::int32_t>(xs.size());

  // The frame model.
  TVysledky S;
  if (!S.CreateTopology(N, N - 1, 0)) Fail(4, "Nepodařilo se založit topologii pro MKP");
  if (!S.CreateLoadCases()) Fail(5, "Nepodařilo se založit zatížení pro MKP");
  if (!S.CreateCombinations()) Fail(6, "Nepodařilo se založit kombinace pro MKP");
  S.TypKonstrukce = 1;
  S.PocetPodpor = 0;
  const auto at = [&](double X) {
    std::vector<TQLOkrajovaPodminka*> v;
    for (auto* c : conditions)
      if (Same(c->X, X)) v.push_back(c);
    return v;
  };
  for (std::int32_t i = 1; i <= N; ++i) {
    TVypUzel& u = S.Uzel(i);
    u = TVypUzel{};
    u.X = xs[static_cast<std::size_t>(i - 1)];
    u.PomocnyUzel = -1;
    bool support = i == 1;
    for (auto* c : at(u.X)) {
      if (c->TypPosunu == 1 || c->TypPosunu == 2) u.Podpora[2] = 1, support = true;
      if (c->TypPosunu == 3) u.Podpora[2] = 2, u.Pero[2] = c->TuhostPosunu, support = true;
      if (c->TypPootoceni == 1 || c->TypPootoceni == 2) u.Podpora[4] = 1, support = true;
      if (c->TypPootoceni == 3) u.Podpora[4] = 2, u.Pero[4] = c->TuhostPootoceni, support = true;
    }
    if (i == 1) u.Podpora[0] = u.Podpora[1] = u.Podpora[5] = 1;
    if (support) {
      u.Soustava = 0;
      u.CisloPodpory = ++S.PocetPodpor;
    }
  }
  bool anySubsoil = false;
  for (std::int32_t k = 1; k < N; ++k) {
    TVypPrut& p = S.Prut(k);
    p = TVypPrut{};
    p.Zac = k;
    p.Kon = k + 1;
    const double a = xs[static_cast<std::size_t>(k - 1)], b = xs[static_cast<std::size_t>(k)];
    p.Delka = b - a;
    const double c1 = RadaC1 ? (ValueAt(RadaC1.get(), a, false) + ValueAt(RadaC1.get(), b, true)) / 2 : 0.0;
    if (c1 > 0) {
      p.Typ = 1;
      p.Podlozi3[0] = c1;
      p.Podlozi3[1] = RadaC2 ? (ValueAt(RadaC2.get(), a, false) + ValueAt(RadaC2.get(), b, true)) / 2 : 0.0;
      anySubsoil = true;
    }
    const double mid = (a + b) / 2;
    TQLUsek* sec = nullptr;
    double end = 0.0;
    for (std::int32_t i = Useky->GetBaseIndex(); i <= Useky->GetLastIndex(); ++i) {
      sec = Usek(i);
      end += sec->Delka;
      if (end >= mid) break;
    }
    if (!sec) Fail(1, "Oprav zadání úseků pro MKP!");
    SetMemberSection(p, *sec);
    for (int j = 0; j < 6; ++j) p.ZacPodm[j] = p.KonPodm[j] = 1;
    if (k == 1 && !conditions.empty() && Same(conditions.front()->X, 0.0) && conditions.front()->Kloub)
      p.ZacPodm[4] = 0;
    for (auto* c : at(b))
      if (c->Kloub) p.KonPodm[4] = 0;
  }

  const auto emptyOutputs = [&] {
    for (auto* r : outputs) r->Clear();
  };
  const auto supportsAt = [&](std::int32_t Node, double Value) {
    for (auto* c : at(S.Uzel(Node).X)) {
      if (c->TypPosunu != 0) c->Reakce = Value;
      if (c->TypPootoceni != 0) c->ReakceMoment = Value;
    }
  };
  if (!anySubsoil) {
    int translations = 0, restraints = 0;
    bool accepted = false;
    for (std::int32_t i = 1; i <= N && !accepted; ++i) {
      const TVypUzel& u = S.Uzel(i);
      if (u.Podpora[2] == 1 || u.Podpora[2] == 2) ++translations, ++restraints;
      if (u.Podpora[4] == 1 || u.Podpora[4] == 2) ++restraints;
      accepted = translations >= 1 && restraints >= 2;
    }
    if (!accepted) {
      // Rows from an earlier call would pass for results of this model.
      Zprava = "Chyba podepření";
      emptyOutputs();
      for (auto* c : conditions) c->Reakce = c->ReakceMoment = 0.0;
      return TQLMKPStav::ChybaPodepreni;
    }
    S.Uzel(1).Podpora[3] = 1;
  }

  // Load case 1: forces.
  auto forces = std::make_unique<TVypZatStav>(&S, 0, 1.0, 0);
  bool forcesLoaded = false;
  const auto nodeAt = [&](double X) {
    for (std::int32_t i = 1; i <= N; ++i)
      if (Same(S.Uzel(i).X, X)) return i;
    return std::int32_t{0};
  };
  std::vector<TSix> nodeForces(static_cast<std::size_t>(N), TSix{});
  std::vector<bool> hasForce(static_cast<std::size_t>(N), false);
  if (RariruZatizeni)
    for (std::int32_t i = RariruZatizeni->GetBaseIndex(); i <= RariruZatizeni->GetLastIndex(); ++i) {
      const TQLZatizeniBodove* z = Zatizeni(i);
      const std::int32_t n = nodeAt(z->X);
      if (n == 0) continue;
      nodeForces[static_cast<std::size_t>(n - 1)][2] += z->Sila;
      nodeForces[static_cast<std::size_t>(n - 1)][4] += z->Moment;
      hasForce[static_cast<std::size_t>(n - 1)] = true;
    }
  // The distributed load goes onto every member as a load of its own, on subsoil too: its exact
  // clamped-beam end actions are the member's consistent nodal loads, so that the end forces are
  // those of the load over the member and not of forces lumped into the nodes.
  const bool loadRow = RadaZatizeni && RadaZatizeni->GetCount() > 0;
  if (loadRow)
    for (std::int32_t k = 1; k < N; ++k) {
      const TVypPrut& p = S.Prut(k);
      const double a = S.Uzel(p.Zac).X, b = S.Uzel(p.Kon).X;
      const double qa = ValueAt(RadaZatizeni.get(), a, false), qb = ValueAt(RadaZatizeni.get(), b, true);
      if (std::fabs(qa) <= kEps && std::fabs(qb) <= kEps) continue;
      TZatizeniPrutu z{};
      z.Prut = k;
      z.Druh = 4;
      z.Smer = 2;
      z.P1 = qa;
      z.P2 = qb;
      z.D2 = p.Delka;
      z.D3 = 90;
      forces->AddMemberLoad(z);
      TLokZatizeni e{};
      e.Typ = 4;
      e.X1 = 0.0;
      e.X2 = p.Delka;
      e.P[2] = qa;
      e.P[5] = qb;
      forces->SetLocalLoads(k, {e});
      forcesLoaded = true;
    }
  for (std::int32_t i = 1; i <= N; ++i)
    if (hasForce[static_cast<std::size_t>(i - 1)]) {
      forces->SetNodeLoad(i, nodeForces[static_cast<std::size_t>(i - 1)]);
      forcesLoaded = true;
    }
  if (!forces->CreateResults()) Fail(5, "Nepodařilo se založit zatížení pro MKP");
  S.ZatStavy->AddCase(std::move(forces));

  // Load case 2: prescribed displacements and rotations.
  auto prescribed = std::make_unique<TVypZatStav>(&S, 1, 1.0, 0);
  bool prescribedLoaded = false;
  for (std::int32_t i = 1; i <= N; ++i) {
    TSix v{};
    bool any = false;
    for (auto* c : at(S.Uzel(i).X)) {
      if (c->TypPosunu == 2) v[2] += c->Posun, any = true;
      if (c->TypPootoceni == 2) v[4] += std::tan(c->Pootoceni / 1000) * 1000, any = true;
    }
    if (any) {
      prescribed->SetNodeLoad(i, v);
      prescribedLoaded = true;
    }
  }
  if (!prescribed->CreateResults()) Fail(5, "Nepodařilo se založit zatížení pro MKP");
  S.ZatStavy->AddCase(std::move(prescribed));

  const double span = xs.back() - xs.front();
  if (!forcesLoaded && !prescribedLoaded) {
    for (auto* r : outputs) {
      r->Clear();
      AddPoint(*r, 0.0, 0.0, true);
      AddPoint(*r, span, 0.0, false);
    }
    for (std::int32_t i = 1; i <= N; ++i)
      if (S.Uzel(i).CisloPodpory != 0) supportsAt(i, 0.0);
    return TQLMKPStav::Ok;
  }
  auto comb = std::make_unique<TVypKombinace>(&S, 0, 1);
  const int items = forcesLoaded && prescribedLoaded ? 2 : 1;
  if (!comb->CreateItems(items)) Fail(7, "Nepodařilo se založit zat.stavy kombinace pro MKP");
  int item = 1;
  for (int c = 1; c <= 2; ++c) {
    if ((c == 1 && !forcesLoaded) || (c == 2 && !prescribedLoaded)) continue;
    TPolozkaKombinace& p = comb->Polozka(item++);
    p.CisloZS = c;
    p.ZS = S.LoadCase(c);
    p.Soucinitel = 1.0;
  }
  if (!comb->CreateResults()) Fail(13, "Nepodařilo se založit výsledky kombinace pro MKP");
  if (!comb->CreateTemporary()) Fail(9, "Nepodařilo se založit temp.výsledky kombinace pro MKP");
  TVypKombinace* k = comb.get();
  S.Kombinace->AddCombination(std::move(comb));

  S.Presnost = 1e-9;
  S.Compute();

  emptyOutputs();
  const double limit = std::fabs(S.Uzel(N).X - S.Uzel(1).X) * 1000;
  TQLMKPStav state = TQLMKPStav::Ok;
  for (std::int32_t i = 1; i <= N; ++i) {
    TSix d;
    CombinationNodeDeformation(*k, i, d);
    const double x = S.Uzel(i).X;
    if (std::fabs(d[2]) > limit) {
      Zprava = "Podezřele velké deformace";
      state = TQLMKPStav::VelkeDeformace;
    }
    AddPoint(*RadaW, x, d[2], false);
    AddPoint(*RadaFi, x, std::atan(d[4] / 1000) * 1000, false);
    if (S.Uzel(i).CisloPodpory != 0) {
      TSix r;
      CombinationSupportReaction(*k, i, r);
      for (auto* c : at(x)) {
        if (c->TypPosunu != 0) c->Reakce = r[2];
        if (c->TypPootoceni != 0) c->ReakceMoment = r[4];
      }
    }
  }

  TBodPrubehuList courses[6], c2, c3;
  std::array<TExtremPrubehu, 6> ex{};
  TExtremPrubehu e2, e3;
  const std::array<TBodPrubehuList*, 6> ptrs{&courses[0], &courses[1], &courses[2],
                                             &courses[3], &courses[4], &courses[5]};
  for (std::int32_t m = 1; m < N; ++m) {
    const TVypPrut& p = S.Prut(m);
    CombinationForceCourses(*k, m, 4 | 16, true, ex, ptrs, false, nullptr, 0.0, 20);
    const bool subsoil = p.Typ == 1;
    if (subsoil) CombinationSubsoilCourses(*k, m, false, e3, e2, &c3, &c2, false, 0.0);
    const TBodPrubehuList& Q3 = courses[2];
    const TBodPrubehuList& M2 = courses[4];
    if (Q3.GetCount() == 0 || M2.GetCount() == 0) continue;
    const double a = S.Uzel(p.Zac).X, b = S.Uzel(p.Kon).X;
    const double Qa = Q3.GetPoint(Q3.GetBaseIndex()).Hodnota, Ma = M2.GetPoint(M2.GetBaseIndex()).Hodnota;
    const double Qb = Q3.GetPoint(Q3.GetLastIndex()).Hodnota, Mb = M2.GetPoint(M2.GetLastIndex()).Hodnota;
    AddPoint(*RadaQ, a, Qa, false);
    AddPoint(*RadaM, a, Ma, false);
    double sigma = subsoil && c3.GetCount() > 0 ? c3.GetPoint(c3.GetBaseIndex()).Hodnota * 1000 : 0.0;
    if (m > 1 && RadaSigma->GetCount() > 0) {
      const std::int32_t last = RadaSigma->GetLastIndex();
      TBodRady lp = RadaSigma->GetPoint(last);
      sigma = (sigma + lp.Y) / 2;
      lp.Y = sigma;
      RadaSigma->SetPoint(last, lp);
    }
    AddPoint(*RadaSigma, a, sigma, false);
    // The net load along the member: the load, less the subsoil's reaction (the contact stress
    // over the contact width) on a member on subsoil.
    const double H = b - a;
    const double qa = loadRow ? ValueAt(RadaZatizeni.get(), a, false) : 0.0;
    const double qb = loadRow ? ValueAt(RadaZatizeni.get(), b, true) : 0.0;
    TPoly net{qa, H > kEps ? (qb - qa) / H : 0.0};
    const bool onSubsoil = subsoil && c3.GetCount() > 0 && H > 2 * kEps;
    TPoly stress, deflection;
    if (onSubsoil) {
      // The member's own deflection between its ends (its bending line, a cubic) and the
      // subsoil's answer to it: C1 times the deflection less C2 times the curvature, which is
      // linear, so that the stress is its ends' line plus C1 times the deflection's bow.
      TBodOhyboveCaryList line;
      CombinationBendingLine(*k, m, 3, &line, 0.0, false);
      if (line.GetCount() == 4) {
        double u3[4];
        for (int i = 0; i < 4; ++i) u3[i] = line.GetPoint(line.GetBaseIndex() + i).U3;
        const TPoly bow = Plus(CubicThrough(H, u3), {u3[0], (u3[3] - u3[0]) / H}, -1.0);
        TEffectiveSubsoil e = EffectiveSubsoil(p.Podlozi3[0], p.Podlozi3[1], p.Podlozi3[2]);
        if (p.Priznaky & 64) e.C1 = -e.C1;
        const double sa = c3.GetPoint(c3.GetBaseIndex()).Hodnota * 1000, sb = c3.GetPoint(c3.GetLastIndex()).Hodnota * 1000;
        stress = Plus({sa, (sb - sa) / H}, bow, e.C1);  // kPa: MN/m³ times mm
        net = Plus(net, stress, -p.Podlozi3[2] / 1000);
        // The deflection row is the nodes' own, its local bow turned the way the nodes' values go.
        const double wa = ValueAt(RadaW.get(), a, false), wb = ValueAt(RadaW.get(), b, true);
        const double sign = std::fabs(u3[0] - wa) + std::fabs(u3[3] - wb) <= std::fabs(u3[0] + wa) + std::fabs(u3[3] + wb) ? 1.0 : -1.0;
        deflection = Plus({wa, (wb - wa) / H}, bow, sign);
      }
    }
    for (const TInnerExtreme& e : InnerExtremes(H, net, Qa, Ma, Qb, Mb)) {
      AddPoint(*RadaQ, a + e.T, e.Q, false);
      AddPoint(*RadaM, a + e.T, e.M, false);
    }
    // The contact stress and the deflection turn between the nodes too, where the deflection's
    // greatest lies between two of them.
    for (double t : stress.empty() ? std::vector<double>{} : InnerTurns(stress, H))
      AddPoint(*RadaSigma, a + t, Eval(stress, t), false);
    for (double t : deflection.empty() ? std::vector<double>{} : InnerTurns(deflection, H))
      AddPoint(*RadaW, a + t, Eval(deflection, t), false);
    AddPoint(*RadaQ, b, Qb, true);
    AddPoint(*RadaM, b, Mb, true);
    AddPoint(*RadaSigma, b, subsoil && c3.GetCount() > 0 ? c3.GetPoint(c3.GetLastIndex()).Hodnota * 1000 : 0.0,
             true);
  }
  CleanRow(*RadaQ, 10);
  CleanRow(*RadaM, 12);
  return state;
}
