#include "TL_ZemniKlin.h"

#include "HXOPoly.h"
#include "TL_Base.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_Voda.h"
#include "TL_Vrstva.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace velt::tl {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

std::unique_ptr<THXPolygon> AsPolygon(const TXYPtList& Points) {
  auto polygon = std::make_unique<THXPolygon>();
  for (std::int32_t i = Points.GetBaseIndex(); i <= Points.GetLastIndex(); ++i) polygon->Add(Points.GetPoint(i));
  return polygon;
}

// Where segment A-B meets segment C-D: the parameter along A-B (0..1), or a negative value when
// they do not meet.
double SegmentCrossing(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D) {
  const double rx = B.X - A.X, ry = B.Y - A.Y, sx = D.X - C.X, sy = D.Y - C.Y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-15) return -1;
  const double t = ((C.X - A.X) * sy - (C.Y - A.Y) * sx) / den;
  const double u = ((C.X - A.X) * ry - (C.Y - A.Y) * rx) / den;
  if (t < -1e-12 || t > 1 + 1e-12 || u < -1e-12 || u > 1 + 1e-12) return -1;
  return std::clamp(t, 0.0, 1.0);
}

// The first crossing of A-B with the polyline (beyond A itself); false when there is none.
bool FirstCrossing(const TXYPt& A, const TXYPt& B, const TXYPtList& Line, TXYPt& At) {
  double best = 2;
  for (std::int32_t i = Line.GetBaseIndex(); i < Line.GetLastIndex(); ++i) {
    const double t = SegmentCrossing(A, B, Line.GetPoint(i), Line.GetPoint(i + 1));
    if (t > 1e-9 && t < best) best = t;
  }
  if (best > 1) return false;
  At = TXYPt{A.X + best * (B.X - A.X), A.Y + best * (B.Y - A.Y)};
  return true;
}

// The point Rise above P on the virtual back leaning at Theta from the vertical. The back rises
// from the outward step towards the structure: the soil it cuts off lies on the step, and the
// slip plane of the retained soil runs from the step's outer end up behind the wall.
TXYPt AlongVirtualBack(const TXYPt& P, double Rise, double Theta) {
  return TXYPt{P.X - Rise * std::tan(Theta), P.Y - Rise};
}

// Where the ray from P, rising at Theta from the vertical towards the structure, meets the
// terrain polyline; P itself when it lies on or above the terrain or never meets it.
TXYPt RayToTerrain(const TXYPt& P, double Theta, const TXYPtList& Terrain) {
  constexpr double kReach = 1e6;
  const TXYPt far{P.X - kReach * std::sin(Theta), P.Y - kReach * std::cos(Theta)};
  TXYPt at = P;
  double best = 2;
  for (std::int32_t i = Terrain.GetBaseIndex(); i < Terrain.GetLastIndex(); ++i) {
    const double t = SegmentCrossing(P, far, Terrain.GetPoint(i), Terrain.GetPoint(i + 1));
    if (t >= 0 && t < best) {
      best = t;
      at = TXYPt{P.X + t * (far.X - P.X), P.Y + t * (far.Y - P.Y)};
    }
  }
  return at;
}

TTLSpoctenaSila& AppendForce(TTLStageWork& Work, const char* Name, std::int32_t Kind) {
  auto* force = new TTLSpoctenaSila;
  force->Nazev = Name;
  force->Typ = Kind;
  Work.Forces.Add(force);
  return *force;
}

}  // namespace

void AddStructureWeight(const TXYPtList& Outline, const TTLVoda& Water, TTLStageWork& Work) {
  TTLSpoctenaSila& force = AppendForce(Work, "Tíh.- zeď", TTLSpoctenaSila::kTiha);
  force.Fx = 0;
  const std::unique_ptr<THXPolygon> body = AsPolygon(Outline);
  TXYPt centre{0, 0};
  if (body->GetCount() < 3 || body->Centroid(centre) != 0) return;  // no body, no weight
  force.Bod = centre;
  force.Fz = body->Area() * Work.Stage.GetMaterialUnitWeight();
  if (Water.Typ != TTLVoda::kProudeni && Water.Typ != TTLVoda::kNepropustne) return;
  const double level = std::max(Water.HladinaZa, Water.HladinaPred);
  std::unique_ptr<THXPolygon> wet;
  ClipPolygonY(*body, wet, level, 1000000.0);
  TXYPt c{0, 0};
  if (!wet || wet->GetCount() <= 2 || wet->Centroid(c) != 0) return;
  const double uplift = TTLVoda::kGamaW * wet->Area();
  const double net = force.Fz - uplift;
  // A body exactly as heavy as its uplift keeps its centroid as the point of the zero force.
  if (std::fabs(net) > 1e-12) {
    force.Bod.X = (force.Fz * force.Bod.X - uplift * c.X) / net;
    force.Bod.Y = (force.Fz * force.Bod.Y - uplift * c.Y) / net;
  }
  force.Fz = net;
}

bool FindWedgeStart(const TXYPtList& Face, std::int32_t& Index, std::int32_t, TTLStageWork& Work) {
  const TTLSpoctenaSila* last =
      Work.Forces.GetCount() > 0 ? Work.Forces.GetSila(Work.Forces.GetLastIndex()) : nullptr;
  const bool after_wedge = last && last->Typ == TTLSpoctenaSila::kTihaKlinu;
  for (std::int32_t r = Index - 1; r >= Face.GetBaseIndex() + 1; --r) {
    const TXYPt p = Face.GetPoint(r), q = Face.GetPoint(r - 1);
    const double dx = p.X - q.X;
    if (!(p.X > q.X + 1e-6)) continue;
    if ((p.Y - q.Y) / dx >= 10) continue;
    if (after_wedge && p.Y > last->Bod3.Y) continue;
    Index = r;
    return true;
  }
  return false;
}

double WedgeAngle(double PhiDeg, double BetaDeg, std::int32_t PressureKind) {
  // Without friction the bisection's function has no finite value; the virtual back stays vertical.
  if (BetaDeg >= PhiDeg || PressureKind == 2 || PhiDeg < 1e-6) return 0.0;
  const double phi = PhiDeg * kDeg, beta = BetaDeg * kDeg;
  auto f = [&](double x) {
    return std::sin(x) * std::sin(x) - std::sin(phi - beta) * std::cos(x + phi) / (2 * std::tan(phi) * std::cos(x - beta));
  };
  double lo = 0, hi = std::numbers::pi / 2, mid = (lo + hi) / 2;
  for (int i = 0; i < 15; ++i) {
    mid = (lo + hi) / 2;
    if (f(mid) < 0)
      lo = mid;
    else
      hi = mid;
  }
  return (lo + hi) / 2;
}

void BuildEarthWedge(std::int32_t PressureKind, const TTLRiruz& Terrain, const TTLVoda& Water, double& Extra,
                     std::int32_t& Index, const TXYPtList& Face, TTLStageWork& Work) {
  TQLVrstva1DList& layers = Work.Layers;
  if (layers.GetCount() == 0) {
    --Index;
    return;
  }
  const double beta = Terrain.Typ == TTLRiruz::kSklon || Terrain.Typ == TTLRiruz::kNasep ? Terrain.Beta : 0.0;
  const TXYPt s = Face.GetPoint(Index);
  std::int32_t k = std::min(layers.IndexAtDepth(s.Y - 1e-6), layers.GetLastIndex());

  TXYPt p{s.X + 1e-5, s.Y};
  {
    const double theta = WedgeAngle(layers.GetVrstva(k)->Fi, beta, PressureKind);
    // A face steeper than the slip plane leaves no soil on the step: the probe enters the body.
    const TXYPt probe{p.X - 0.001 * std::sin(theta), p.Y - 0.001 * std::cos(theta)};
    TXYPt at;
    if (FirstCrossing(p, probe, Face, at)) {
      --Index;
      return;
    }
  }

  TXYPt end = p;
  bool crossed = false;
  double theta = 0;
  for (; k >= layers.GetBaseIndex(); --k) {
    const TQLVrstva1D& layer = *layers.GetVrstva(k);
    theta = WedgeAngle(layer.Fi, beta, PressureKind);
    const double rise = std::max(0.0, p.Y - layer.Horni);
    const TXYPt q{AlongVirtualBack(p, rise, theta).X, layer.Horni};
    TXYPt at;
    if (FirstCrossing(p, q, Face, at)) {
      end = at;
      layers.SplitAt(at.Y);
      crossed = true;
      break;
    }
    p = q;
    end = q;
  }
  if (!crossed) {
    const std::unique_ptr<TXYPtList> surface = Terrain.GetPolyline();
    end = RayToTerrain(p, theta, *surface);
    TQLVrstva1D& top = *layers.GetVrstva(layers.GetBaseIndex());
    if (end.Y < top.Horni) {
      top.Horni = end.Y;
      top.Mocnost = top.Dolni - top.Horni;
      top.Stred = (top.Horni + top.Dolni) / 2;
    }
    Extra = std::max(Extra, end.X);
  }

  const double height = s.Y - end.Y;
  const double alfa = height > 1e-9 ? std::atan((s.X - end.X) / height) : 0.0;
  for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i) {
    if (!layers.MidInRange(i, s.Y, end.Y)) continue;
    TQLVrstva1D& layer = *layers.GetVrstva(i);
    Alfa(layer) = alfa;
    Delta(layer) = layer.Fi;
  }

  TXYPtList wedge;
  wedge.Add(end);
  for (std::int32_t i = Face.GetBaseIndex(); i <= Face.GetLastIndex(); ++i) {
    const TXYPt f = Face.GetPoint(i);
    if (f.Y >= end.Y - 1e-6 && f.Y <= s.Y + 1e-6) wedge.Add(f);
    if (i == Index) break;
  }
  AddWedgeWeight(wedge, Water, Work);
  TTLSpoctenaSila& force = *Work.Forces.GetSila(Work.Forces.GetLastIndex());
  force.Bod2 = s;
  force.Bod3 = end;
  const double factor = Work.Stage.GetPressureForceFactor();
  force.Fx *= factor;
  force.Fz *= factor;
}

void AddWedgeWeight(const TXYPtList& Wedge, const TTLVoda& Water, TTLStageWork& Work) {
  TTLSpoctenaSila& force = AppendForce(Work, "Tíh.- zemní klín", TTLSpoctenaSila::kTihaKlinu);
  const std::unique_ptr<THXPolygon> polygon = AsPolygon(Wedge);
  const bool wet = Water.Typ == TTLVoda::kProudeni || Water.Typ == TTLVoda::kZaKonstrukci ||
                   Water.Typ == TTLVoda::kNepropustne;
  double sum_w = 0, sum_x = 0, sum_z = 0;
  double top = 0, bottom = 0;
  for (std::int32_t i = 0; i < polygon->GetCount(); ++i) {
    const double y = polygon->GetPoints()[i].Y;
    top = i == 0 ? y : std::min(top, y);
    bottom = i == 0 ? y : std::max(bottom, y);
  }
  // A layer clear of the wedge's depth range by far more than the clipping's tolerance leaves
  // no part of it; the clipping is spared.
  constexpr double kClear = 1e-3;
  for (std::int32_t i = Work.Layers.GetBaseIndex(); i <= Work.Layers.GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *Work.Layers.GetVrstva(i);
    if (polygon->GetCount() > 0 &&
        (top > std::max(layer.Horni, layer.Dolni) + kClear || bottom < std::min(layer.Horni, layer.Dolni) - kClear))
      continue;
    std::unique_ptr<THXPolygon> part;
    ClipPolygonY(*polygon, part, layer.Horni, layer.Dolni);
    if (!part || part->GetCount() < 3) continue;
    const double gamma = wet && layer.Stred > Water.HladinaZa ? layer.GamaSu : layer.Gama;
    const double weight = part->Area() * gamma;
    force.Fz += weight;
    TXYPt c{0, 0};
    if (part->Centroid(c) != 0) continue;
    sum_w += weight;
    sum_x += weight * c.X;
    sum_z += weight * c.Y;
  }
  force.Bod = std::fabs(sum_w) > 1e-12 ? TXYPt{sum_x / sum_w, sum_z / sum_w} : UnsetPoint();
}

}  // namespace velt::tl
