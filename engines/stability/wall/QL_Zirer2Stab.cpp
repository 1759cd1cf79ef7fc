#include "QL_Zirer2Stab.h"

#include "FClasses.h"
#include "KVTypes.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Vrstva_1D.h"
#include "QL_Zeminy.h"
#include "Stab_Base.h"
#include "String_Common.h"
#include "TL_Base.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>


namespace velt::stab {

namespace {

const bool registered = [] {
  RegisterOutTextUnit(kZirer2StabTextUnit, &Zirer2StabTextBase);
  return true;
}();

constexpr double kTol = 1e-6;
constexpr double kFar = 1e6;

using Pts = std::vector<TXYPt>;

bool Same(const TXYPt& A, const TXYPt& B) {
  return std::fabs(A.X - B.X) < kTol && std::fabs(A.Y - B.Y) < kTol;
}

// The wall's outline, its points named by index: points 1..n, edges i -> i + 1 and the
// closing edge n -> 1.
class TOutline {
 public:
  explicit TOutline(Pts Points) : p_(std::move(Points)) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(p_.size()); }
  const TXYPt& At(std::int32_t I) const { return p_[static_cast<std::size_t>(I - 1)]; }
  // The index of the point equal to P, 0 when there is none.
  std::int32_t Find(const TXYPt& P) const {
    for (std::int32_t i = 1; i <= Count(); ++i)
      if (Same(At(i), P)) return i;
    return 0;
  }
  // Puts P into the outline as a vertex on the edge that holds it; answers its index (the index
  // of the vertex it coincides with when there is one; 0 when no edge holds it).
  std::int32_t Insert(const TXYPt& P) {
    if (const std::int32_t i = Find(P)) return i;
    for (std::int32_t i = 1; i <= Count(); ++i) {
      const TXYPt& a = At(i);
      const TXYPt& b = At(i == Count() ? 1 : i + 1);
      if (OnSegment(a, b, P)) {
        p_.insert(p_.begin() + i, P);
        return i + 1;
      }
    }
    return 0;
  }
  // The points From..To, both included, downwards when From is the greater.
  Pts Range(std::int32_t From, std::int32_t To) const {
    Pts out;
    if (From <= To)
      for (std::int32_t i = From; i <= To; ++i) out.push_back(At(i));
    else
      for (std::int32_t i = From; i >= To; --i) out.push_back(At(i));
    return out;
  }
  Pts ToList() const { return p_; }

  static bool OnSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 < kTol * kTol) return Same(A, P);
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / len2;
    if (t < -kTol || t > 1 + kTol) return false;
    const TXYPt q{A.X + t * dx, A.Y + t * dy};
    return std::hypot(q.X - P.X, q.Y - P.Y) < 1e-5;
  }

 private:
  Pts p_;
};

// The points where the horizontal at depth Y meets the polyline, in the polyline's order. A level
// edge lying on Y gives its first point.
Pts IntersectLevel(const Pts& Line, double Y) {
  Pts out;
  auto add = [&](const TXYPt& P) {
    if (out.empty() || !Same(out.back(), P)) out.push_back(P);
  };
  for (std::size_t k = 0; k + 1 < Line.size(); ++k) {
    const TXYPt a = Line[k], b = Line[k + 1];
    if (std::fabs(a.Y - b.Y) < kTol) {
      if (std::fabs(a.Y - Y) < kTol) add(a);
      continue;
    }
    if (Y < std::min(a.Y, b.Y) - kTol || Y > std::max(a.Y, b.Y) + kTol) continue;
    const double t = std::clamp((Y - a.Y) / (b.Y - a.Y), 0.0, 1.0);
    add({a.X + t * (b.X - a.X), Y});
  }
  return out;
}

// The points where the segment A-B meets the polyline, in the polyline's order.
Pts IntersectSegmentWith(const TXYPt& A, const TXYPt& B, const Pts& Line) {
  Pts out;
  for (std::size_t k = 0; k + 1 < Line.size(); ++k) {
    const TXYPt c = Line[k], d = Line[k + 1];
    const double rx = B.X - A.X, ry = B.Y - A.Y, sx = d.X - c.X, sy = d.Y - c.Y;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((c.X - A.X) * sy - (c.Y - A.Y) * sx) / den;
    const double u = ((c.X - A.X) * ry - (c.Y - A.Y) * rx) / den;
    if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9) continue;
    const TXYPt p{c.X + u * sx, c.Y + u * sy};
    if (out.empty() || !Same(out.back(), p)) out.push_back(p);
  }
  return out;
}

Pts Concat(std::initializer_list<Pts> Parts) {
  Pts out;
  for (const Pts& p : Parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void FindAB(const TOutline& O, TXYPt& A, TXYPt& B, std::int32_t& ia, std::int32_t& ib) {
  TXYPtList list;
  list.SetBaseIndex(1);
  for (const TXYPt& p : O.ToList()) list.Add(p);
  double dist = 0, angle = 0, step = 0;
  PolylineSlopeInfo(list, A, B, dist, angle, step, ia, ib);
}

// C1: from point 1, the last point before the first edge along which x decreases.
std::int32_t FindC1(const TOutline& O) {
  for (std::int32_t i = 1; i < O.Count(); ++i)
    if (O.At(i + 1).X < O.At(i).X - kTol) return i;
  return O.Count();
}

// C2: from C1 on, the last point before the first edge along which x increases.
std::int32_t FindC2(const TOutline& O, std::int32_t I1) {
  for (std::int32_t i = I1; i < O.Count(); ++i)
    if (O.At(i + 1).X > O.At(i).X + kTol) return i;
  return O.Count();
}

// The left end, at Depth, of an interface in front of the wall: where the ground line through T
// and L reaches that depth. Ground rising away from the wall never comes down to it on the left:
// its interface then starts at the section's left edge.
TXYPt FrontLeftEnd(const TXYPt& T, const TXYPt& L, double Depth) {
  const TXYPt far{-kFar, Depth};
  const TXYPt p = IntersectHorizontal(T, L, far);
  return p.X < L.X - kTol ? p : far;
}

std::string RigidBodyName() {
  if (Zirer2StabTextBase > 0) {
    try {
      std::string text = ReportText(Zirer2StabTextBase + 1);
      if (!text.empty()) return text;
    } catch (const std::exception&) {
      // No report-text module is loaded: the built-in text names the body.
    }
  }
  return Zirer2StabCzechTexts()[0];
}

}  // namespace

TXYPt IntersectHorizontal(const TXYPt& P, const TXYPt& Q, const TXYPt& R) {
  if (std::fabs(Q.Y - P.Y) < 1e-12) return R;
  const double t = (R.Y - P.Y) / (Q.Y - P.Y);
  return {P.X + t * (Q.X - P.X), R.Y};
}

std::int32_t AddInterface(TStabBase& Roda, double E0, Pts Points) {
  for (std::size_t i = Points.size(); i-- > 1;)
    if (Same(Points[i], Points[i - 1])) Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(i));
  // A row holds at most two points at one x (a vertical step): the middle one of three points on
  // one vertical adds nothing to the line.
  for (std::size_t i = Points.size() >= 2 ? Points.size() - 2 : 0; i >= 1 && i + 1 < Points.size(); --i)
    if (std::fabs(Points[i].X - Points[i - 1].X) < kTol && std::fabs(Points[i].X - Points[i + 1].X) < kTol)
      Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(i));

  TQLRozhrani2DList& list = Roda.GetRozhrani();
  TQLRadaBodu row;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const bool first = i == 0 || (i + 1 < Points.size() && std::fabs(Points[i + 1].X - Points[i].X) < kTol);
    const TBodRady b = MakeBodRady(first, Points[i].X, E0 - Points[i].Y);
    row.Add(&b);
  }
  std::int32_t index = -1, err = 0;
  std::string msg;
  list.AddRowChecked(row, index, msg, err);
  list.FixCrossings();
  return err == 0 && msg.empty() ? index : -1;
}

// The outline's points by name: P1 where the top meets the terrain behind; A the leftmost point
// (the toe) and B the deepest, H its depth; C1 the foot of the back face (the last point before
// the outline first turns left), C2 the last point before it then first turns right again (B
// when that comes after B). The wall is of case 1 when the back face ends at B, of case 2 when it
// turns right again before the toe (a slab reaching under the backfill), else of case 0 (a base
// falling from the heel to the toe).
void BuildStabTask(TTLBase& Document, std::unique_ptr<TVeltObject>& Roda, std::string& Msg) {
  (void)registered;
  if (Roda) return;
  if (!Document.GetAktFaze()) RaiseInternalError("QL_Zirer2Stab", 1);
  TTLFaze& stage = *Document.GetAktFaze();
  const TTLKonstrukce& structure = stage.GetKonstrukce();
  const THXPolygon& obrys = structure.GetObrys();
  Pts points;
  for (std::int32_t i = obrys.GetBaseIndex(); i <= obrys.GetLastIndex(); ++i) points.push_back(obrys.GetPoint(i));
  if (points.size() < 3) {
    Msg = "Konstrukce nemá zadaný obrys - stabilitu nelze posoudit.";
    return;
  }

  auto doc = std::make_unique<TStabBase>();
  TStabFaze& first = *doc->GetStabFaze(doc->GetFazeList().GetBaseIndex());
  const double E0 = Document.KotaTerenu;

  // The outline and its points.
  TOutline O(std::move(points));
  const TXYPt P1 = O.At(1);
  TXYPt A{}, B{};
  std::int32_t ia = 0, ib = 0;
  FindAB(O, A, B, ia, ib);
  const double H = B.Y;
  std::int32_t i1 = FindC1(O);
  std::int32_t i2 = FindC2(O, i1);
  const TXYPt C1 = O.At(i1);
  const std::int32_t kase = i1 == ib ? 1 : i2 < ia ? 2 : 0;
  if (i2 > ib) i2 = ib;
  const TXYPt C2 = O.At(i2);

  // World range.
  double xs = 0;
  const TQLPritizeniList& surcharges = stage.GetPritizeni();
  for (std::int32_t i = surcharges.GetBaseIndex(); i <= surcharges.GetLastIndex(); ++i) {
    const auto* q = static_cast<const TQLPritizeni*>(surcharges.GetItem(i));
    if (q->Typ != TQLPritizeni::kCeloplosne) xs = std::max(xs, q->PoradniceX + q->Delka);
  }
  const double xmin = std::min(-2.5 * H, -10.0);
  const double xmax = std::max({3 * H, xs, 10.0});
  doc->XMin = xmin;
  doc->XMax = xmax;
  doc->GetRozhrani().XMin = xmin;
  doc->GetRozhrani().XMax = xmax;

  // The back face (the base and the heel follow once the outline holds every inserted point).
  const Pts Back = O.Range(1, i1);

  // Layers down to H, split where the wall's steps lie.
  std::unique_ptr<TQLVrstva1DList> layers = stage.CreateVrstvy(H);
  if (i1 != ib) layers->SplitAt(C1.Y);
  if (i2 < ia) layers->SplitAt(C2.Y);

  // Soils, anchors and surcharges.
  const TQLZeminaList& soils = Document.GetZeminy();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = soils.GetItem(i)->Clone(0);
    doc->GetZeminy().Add(copy.release());
  }
  auto soilOf = [&](const TQLZemina* Soil) -> TQLZemina* {
    if (!Soil) return nullptr;
    const std::int32_t i = soils.IndexOf(Soil);
    if (i < soils.GetBaseIndex()) return nullptr;
    return doc->GetZeminy().GetZemina(i - soils.GetBaseIndex() + doc->GetZeminy().GetBaseIndex());
  };
  const TQLKotvaList& anchors = stage.GetKotvy();
  for (std::int32_t i = anchors.GetBaseIndex(); i <= anchors.GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = anchors.GetItem(i)->Clone(0);
    auto* anchor = static_cast<TQLKotva*>(copy.release());
    anchor->Next = anchor->Prev = nullptr;
    first.GetKotvy().Add(anchor);
  }
  for (std::int32_t i = surcharges.GetBaseIndex(); i <= surcharges.GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = surcharges.GetItem(i)->Clone(0);
    auto* q = static_cast<TQLPritizeni*>(copy.release());
    q->Next = q->Prev = nullptr;
    q->Sklon = 0;
    q->Hloubka = 0;
    q->SetNaPovrchu(true);
    first.GetPritizeni().Add(q);
  }

  // The wall as a rigid body.
  auto* body = new TQLZemina;
  body->SetTuheTeleso(true);
  body->gama = body->gama_sat = Document.GetMaterial().Gama;
  body->Vzorek = "TUHE_TELESO";
  body->Nazev = RigidBodyName();
  doc->GetTuhaTelesa().Add(body);

  // The front contact point.
  const TTLOdporNaLici& odpor = stage.GetOdporNaLici();
  const bool noFront = odpor.Typ == TTLOdporNaLici::kNeuvazovan;
  const double hr = odpor.Vyska;
  std::int32_t iL = ia;
  if (!noFront) {
    const Pts front = Concat({O.Range(ia, O.Count()), {P1}});
    const Pts hits = IntersectLevel(front, A.Y - hr);
    if (!hits.empty()) {
      const std::int32_t i = O.Insert(hits.front());
      if (i > 0) iL = i;
    }
  }
  // An inserted point before A moves it on; A is found again by its coordinates.
  ia = O.Find(A);
  const TXYPt L = O.At(iL);

  // Top, FrontFace and TerrainBehind.
  const Pts Top = Concat({O.Range(iL, O.Count()), {P1}});
  const Pts FrontFace = O.Range(ia, iL);
  const TTLRiruz& terrain = stage.GetRiruz();
  Pts TerrainBehind{P1};
  if ((terrain.Typ == TTLRiruz::kNasep || terrain.Typ == TTLRiruz::kVykop) && terrain.D < xmax)
    TerrainBehind.push_back({terrain.D, -terrain.HeightAt(terrain.D)});
  TerrainBehind.push_back({xmax, -terrain.HeightAt(xmax)});

  auto setAbove = [&](std::int32_t V, TQLZemina* Soil) {
    if (V >= 1 && V - 1 <= doc->GetRozhrani().GetLastIndex()) doc->GetRozhrani().GetItem(V - 1)->Zemina = Soil;
  };
  auto xRight = [&](double D) {
    const Pts hits = IntersectLevel(TerrainBehind, D);
    return hits.empty() ? kFar : hits.front().X;
  };

  // The ground surface.
  const double beta = odpor.Sklon * std::numbers::pi / 180.0;
  const TXYPt T = noFront ? TXYPt{xmin, A.Y} : TXYPt{xmin, A.Y - hr - std::fabs(L.X - xmin) * std::tan(beta)};
  AddInterface(*doc, E0, Concat({{T}, Top, TerrainBehind}));

  // The soil in front.
  if (!noFront) {
    const TXYPt F = FrontLeftEnd(T, L, A.Y);
    const std::int32_t V = AddInterface(*doc, E0, Concat({{F}, FrontFace}));
    setAbove(V, soilOf(odpor.Zemina));
  }

  // The layers behind the wall.
  for (std::int32_t k = layers->GetBaseIndex(); k <= layers->GetLastIndex(); ++k) {
    const TQLVrstva1D& layer = *layers->GetVrstva(k);
    if (!(layer.Stred < C1.Y)) continue;
    const double d = layer.Dolni;
    const Pts hits = IntersectLevel(O.Range(1, O.Find(C1)), d);
    if (hits.empty()) continue;
    const std::int32_t iK = O.Insert(hits.back());
    if (iK == 0) continue;
    Pts taken;
    const Pts upToK = O.Range(1, iK);
    for (std::size_t j = 0; j < upToK.size(); ++j) {
      const TXYPt& p = upToK[j];
      if (!(p.Y > layer.Horni - kTol)) continue;
      if (taken.empty() && j + 1 < upToK.size() && std::fabs(upToK[j + 1].Y - p.Y) < kTol) continue;
      taken.push_back(p);
    }
    taken.push_back({xRight(d), d});
    const std::int32_t V = AddInterface(*doc, E0, taken);
    setAbove(V, soilOf(layer.Zemina));
  }

  // The indexes again, and Heel.
  ib = O.Find(B);
  i1 = O.Find(C1);
  ia = O.Find(A);
  const Pts Base = O.Range(ia, ib);
  const Pts Heel = O.Range(ib, i1);

  // The underside of the wall.
  std::optional<TXYPt> K;
  Pts underside;
  if (kase == 1) {
    underside = Base;
  } else if (kase == 2) {
    const Pts hits = IntersectSegmentWith(C2, {C2.X - 10000, kFar}, Base);
    if (!hits.empty() && O.Insert(hits.back()) > 0) {
      K = hits.back();
      const std::int32_t iK = O.Find(*K);
      ia = O.Find(A);
      i2 = O.Find(C2);
      i1 = O.Find(C1);
      underside = Concat({O.Range(ia, iK), {C2}, O.Range(i2, i1)});
    }
  }
  if (kase == 2 && !K) {
    // The step C2 stands over no part of the base: there is nothing to hang the underside of the
    // slab beyond it on. The wall's lower envelope is its underside: the base, then the heel as
    // far as it runs on to the right (the soil above the slab counts with the wall).
    underside = Base;
    for (std::size_t j = 1; j < Heel.size() && !(Heel[j].X < Heel[j - 1].X - kTol); ++j) underside.push_back(Heel[j]);
  }
  if (underside.empty()) underside = Concat({Base, Heel});
  setAbove(AddInterface(*doc, E0, underside), body);

  // Layers beside the heel.
  if (kase != 1) {
    for (std::int32_t k = layers->GetBaseIndex(); k < layers->GetLastIndex(); ++k) {
      const TQLVrstva1D& layer = *layers->GetVrstva(k);
      if (!(layer.Stred > C1.Y && layer.Stred < C2.Y)) continue;
      const double d = layer.Dolni;
      const Pts hits = IntersectLevel(Heel, d);
      // A bottom that misses the heel adds no interface and gives no soil.
      if (hits.empty()) continue;
      const std::int32_t V = AddInterface(*doc, E0, {hits.back(), {xRight(d), d}});
      setAbove(V, soilOf(layer.Zemina));
    }
  }

  // Case 2: the heel's underside beyond the step, and the layers beside it.
  if (kase == 2 && K) {
    Pts beyond{*K};
    for (const TXYPt& p : Base)
      if (p.X > K->X) beyond.push_back(p);
    beyond.push_back({B.X, C2.Y});
    setAbove(AddInterface(*doc, E0, beyond), body);
    for (std::int32_t k = layers->GetBaseIndex(); k < layers->GetLastIndex(); ++k) {
      const TQLVrstva1D& layer = *layers->GetVrstva(k);
      if (!(layer.Stred > C2.Y && layer.Stred < H)) continue;
      const double d = layer.Dolni;
      const Pts hits = IntersectLevel(Heel, d);
      if (hits.empty()) continue;
      const std::int32_t V = AddInterface(*doc, E0, {hits.front(), {kFar, d}});
      setAbove(V, soilOf(layer.Zemina));
    }
  }

  // The last interface takes the last layer's soil.
  if (layers->GetCount() > 0 && doc->GetRozhrani().GetCount() > 0)
    doc->GetRozhrani().GetItem(doc->GetRozhrani().GetLastIndex())->Zemina =
        soilOf(layers->GetVrstva(layers->GetLastIndex())->Zemina);

  // Water.
  const TTLVoda& voda = stage.GetVoda();
  TQLVoda2D& water = first.GetVoda();
  if (voda.Typ == TTLVoda::kProudeni || voda.Typ == TTLVoda::kZaKonstrukci || voda.Typ == TTLVoda::kNepropustne) {
    const double Yf = voda.Typ == TTLVoda::kZaKonstrukci ? H : voda.HladinaPred;
    const double Yb = voda.HladinaZa;
    TXYPt E{P1.X, Yb};
    Pts hits = IntersectLevel(Back, Yb);
    if (hits.empty()) hits = IntersectLevel(Heel, Yb);
    if (!hits.empty()) E = hits.front();
    water.TypVody = 1;
    auto hpv = std::make_unique<TQLRadaBodu>(xmin, xmax);
    hpv->Clear();
    hpv->SetSorted(false);
    for (const TBodRady& b : {MakeBodRady(true, xmin, E0 - Yf), MakeBodRady(true, E.X, E0 - Yf),
                              MakeBodRady(false, E.X, E0 - E.Y), MakeBodRady(false, xmax, E0 - Yb)})
      hpv->Add(&b);
    hpv->SetSorted(true);
    water.HPV = std::move(hpv);
  } else {
    water.TypVody = 0;
  }

  // Layers below the wall.
  std::unique_ptr<TQLVrstva1DList> deep = stage.CreateVrstvy(3 * H);
  for (std::int32_t k = deep->GetBaseIndex(); k <= deep->GetLastIndex(); ++k) {
    const TQLVrstva1D& layer = *deep->GetVrstva(k);
    if (!(layer.Horni + kTol > H)) continue;
    const TXYPt left = FrontLeftEnd(T, L, layer.Horni);
    const std::int32_t V = AddInterface(*doc, E0, {left, {kFar, layer.Horni}});
    if (V >= 0) doc->GetRozhrani().GetItem(V)->Zemina = soilOf(layer.Zemina);
  }

  // The stage takes the interfaces.
  doc->GetRozhrani().FixCrossings();
  first.RebuildRozhrani();
  doc->SetModified(false);
  Roda = std::move(doc);
  Msg.clear();
}

}  // namespace velt::stab
