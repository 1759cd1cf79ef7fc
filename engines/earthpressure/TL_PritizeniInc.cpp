/*
 * Turns surcharges behind a structure into pressure diagrams over the depth of its layers, then
 * into a force with its point of action. A full-area surcharge is multiplied directly by the
 * layers' coefficients; a local one is cut into pieces, spread by wedge for active pressure or by
 * elastic formulas otherwise, and summed. The wedge method splits the caller's layers and
 * overwrites their surcharge values, so the sum is taken only after the last piece, over the final
 * layers. Passive pressure takes no local surcharge. Diagrams hold two points per layer, X the
 * depth and Y the pressure.
 */
#include "TL_PritizeniInc.h"

#include "QL_Pritizeni.h"
#include "String_Common.h"
#include "TL_Nastaveni.h"
#include "TL_Riruz.h"
#include "TL_Vrstva.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

std::int32_t PritizeniIncTextBase = 0;

const std::vector<std::string>& PritizeniIncCzechTexts() {
  static const std::vector<std::string> texts{"Přit.%d - celopl.", "Přit.%d - pásové", "Přit.%d - lichob.",
                                              "Přit.%d - bodové",  "NENÍ SPOČTENO",    "čekám"};
  return texts;
}

namespace velt::tl {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// The surcharge's own name wins. Otherwise the number replaces %d in the text: number 2 with text
// 2 gives "Přit.2 - pásové".
std::string NumberedName(const TQLPritizeni& S, std::int32_t Text, std::int32_t Number) {
  if (!S.Nazev.empty()) return S.Nazev;
  std::string name = ReportText(PritizeniIncTextBase + Text);
  const auto at = name.find("%d");
  if (at != std::string::npos) name.replace(at, 2, std::to_string(Number));
  return name;
}

// The value of a diagram of (top, bottom) pairs at a depth: from the pair that starts there
// (FromBelow) or that ends there; 0 outside the diagram.
double PairDiagramAt(const TXYPtList& D, double Depth, bool FromBelow) {
  const std::int32_t b = D.GetBaseIndex();
  for (std::int32_t i = b; i + 1 < b + D.GetCount(); i += 2) {
    const TXYPt top = D.GetPoint(i), bottom = D.GetPoint(i + 1);
    const bool inside = FromBelow ? (top.X - 1e-9 <= Depth && Depth < bottom.X - 1e-9)
                                  : (top.X + 1e-9 < Depth && Depth <= bottom.X + 1e-9);
    if (!inside) continue;
    if (bottom.X - top.X < 1e-12) return top.Y;
    return top.Y + (Depth - top.X) / (bottom.X - top.X) * (bottom.Y - top.Y);
  }
  return 0.0;
}

// PairDiagramAt for depths that never decrease: the pairs wholly above the last depth are
// passed once, so reading a diagram down a profile costs one pass instead of one scan per depth.
// The answers are those of PairDiagramAt to the bit; pairs out of depth order, or a depth above
// the last one, are read by PairDiagramAt itself.
class TPairCursor {
 public:
  // Keeps a view of the list's points, so the list must outlive the cursor and stay unchanged. The
  // shortcut needs tops and bottoms that never decrease and hold no NaN, which the self-comparison
  // finds.
  explicit TPairCursor(const TXYPtList& D) : list_(&D), p_(D.GetPoints(), static_cast<std::size_t>(D.GetCount())) {
    for (std::size_t i = 0; i + 1 < p_.size() && ordered_; i += 2) {
      ordered_ = p_[i].X == p_[i].X && p_[i + 1].X == p_[i + 1].X;
      if (i >= 2) ordered_ = ordered_ && p_[i].X >= p_[i - 2].X && p_[i + 1].X >= p_[i - 1].X;
    }
  }

  double At(double Depth, bool FromBelow) {
    if (!ordered_ || Depth < last_) return PairDiagramAt(*list_, Depth, FromBelow);
    last_ = Depth;
    // A pair whose bottom lies above Depth by more than the tolerance matches no depth from here on.
    while (j_ + 1 < p_.size() && p_[j_ + 1].X + 1e-9 < Depth) j_ += 2;
    for (std::size_t i = j_; i + 1 < p_.size(); i += 2) {
      const TXYPt top = p_[i], bottom = p_[i + 1];
      if (top.X - 1e-9 > Depth) break;  // this pair and every later one start below Depth
      const bool inside = FromBelow ? (top.X - 1e-9 <= Depth && Depth < bottom.X - 1e-9)
                                    : (top.X + 1e-9 < Depth && Depth <= bottom.X + 1e-9);
      if (!inside) continue;
      if (bottom.X - top.X < 1e-12) return top.Y;
      return top.Y + (Depth - top.X) / (bottom.X - top.X) * (bottom.Y - top.Y);
    }
    return 0.0;
  }

 private:
  const TXYPtList* list_;
  std::span<const TXYPt> p_;
  bool ordered_ = true;
  std::size_t j_ = 0;
  double last_ = -std::numeric_limits<double>::infinity();
};

void Integrate(const TQLVrstva1DList& Layers, TTLPressureForce& Force) {
  const auto r = TTLPressureWork::ForceFromDiagrams(Layers, Force.Horizontal, Force.Vertical);
  Force.Fx = -r.H;
  Force.Fz = r.V;
  Force.Point = {r.X, r.Z};
}

// Ground height behind the structure for the first layer of a surcharge on the surface.
double TerrainHeight(const TTLRiruz& Terrain, double X, double Phi1) {
  double beta = Terrain.Beta;
  // The slope is kept just inside the angle Phi1, upwards and downwards: with Phi1 = 30 a slope of
  // 35 counts as 29.9999 degrees.
  if (beta >= Phi1) beta = Phi1 - 1e-4;
  if (beta <= -Phi1) beta = 1e-4 - Phi1;
  const double t = std::tan(beta * kRad);
  if (Terrain.Typ == TTLRiruz::kSklon) return t * X;
  if (Terrain.Typ == TTLRiruz::kNasep) return std::min(t * X, Terrain.H);
  return 0.0;
}

}  // namespace

void ComputeFullAreaSurcharge(const TQLPritizeni& Surcharge, std::int32_t Number, const TQLVrstva1DList& Layers,
                              TTLPressureForce& Force) {
  Force.Name = NumberedName(Surcharge, 1, Number);
  Force.Kind = 1;
  Force.Horizontal.SetCount(0);
  Force.Vertical.SetCount(0);
  const double q = Surcharge.Velikost;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    TQLVrstva1D& v = *Layers.GetVrstva(i);
    const double f = K(v);
    Force.Horizontal.Add({v.Horni, q * f * v.Value(kChTop)});
    Force.Horizontal.Add({v.Dolni, q * f * v.Value(kChBottom)});
    Force.Vertical.Add({v.Horni, q * f * v.Value(kCvTop)});
    Force.Vertical.Add({v.Dolni, q * f * v.Value(kCvBottom)});
  }
  Integrate(Layers, Force);
}

// Twice the elastic half-space stress of a strip load lying from D to D + B. With P = 10 and D = B
// = Z = 1 the bracket is 0.6435 - 0.8 + 1 = 0.8435 and the result about 2.68. The early return
// keeps a zero Z out of the divisor.
double ElasticStripPressure(double P, double D, double B, double Z) {
  if (Z < 1e-5) return 0.0;
  const double a1 = std::atan((D + B) / Z), a2 = std::atan(D / Z);
  return P / std::numbers::pi * (2 * (a1 - a2) - std::sin(2 * a1) + std::sin(2 * a2));
}

// Horizontal Boussinesq stress of a point load, doubled: the factor is 3P/π instead of 3P/2π. With
// Ny = 0.5 only the last term remains, so P = 10 and D = Z = 1 give 9.549 / 5.657, about 1.69.
// Negative (tensile) results are cut to 0.
double ElasticPointPressure(double P, double D, double Ny, double Z) {
  if (Z < 0) return 0.0;
  const double r = std::sqrt(D * D + Z * Z);
  if (r < 1e-9) return 0.0;  // under the load itself the half-space gives no value
  const double r3 = r * r * r, r5 = r3 * r * r, zr = Z + r;
  const double s = 3 * P / std::numbers::pi *
                   ((1 - 2 * Ny) / 3 * (1 / (r * zr) - D * D * (Z + 2 * r) / (zr * zr * r3) - Z / r3) +
                    Z * D * D / r5);
  return std::max(0.0, s);
}

// The formulas are evaluated only at layer tops and bottoms and the diagram runs straight between
// them, so its accuracy depends on how finely the layers are divided. A point load acts at X + B /
// 2, a strip with the mean of its two edge loads; depths above Z0 get 0.
void SpreadElastic(const TTLSurchargePiece& Piece, TXYPtList& Diagram, const TQLVrstva1DList& Layers,
                   const TTLNastaveni& Settings) {
  Diagram.SetCount(0);
  const double d = Piece.Point ? Piece.X + Piece.B / 2 : Piece.X;
  const double p = Piece.Point ? Piece.Q1 : (Piece.Q1 + Piece.Q2) / 2;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    TQLVrstva1D& v = *Layers.GetVrstva(i);
    double ny = GetNesoudrzna(v) ? 0.3 : Ny(v);
    if (Piece.Point) ny /= TTLPressureWork::Factor(Settings.MethodFactors().Ny);
    auto at = [&](double Depth) {
      const double z = Depth - Piece.Z0;
      return Piece.Point ? ElasticPointPressure(p, d, ny, z) : ElasticStripPressure(p, d, Piece.B, z);
    };
    Diagram.Add({v.Horni, at(v.Horni)});
    Diagram.Add({v.Dolni, at(v.Dolni)});
  }
}

// Entries match on exact equality of all four inputs. Fi and Delta are in degrees and divided by
// Gmf as angles; Theta is in radians and not reduced. The result refers into the cache, so use it
// only until the next call, which may add an entry.
const TWedgeFactorCache::Factors& TWedgeFactorCache::Get(double Fi, double Delta, double Theta, double Gmf) {
  auto same = [&](const Entry& E) { return E.Fi == Fi && E.Delta == Delta && E.Theta == Theta && E.Gmf == Gmf; };
  // Layers are crossed top down, so the entry after the last one found is the likeliest.
  for (std::size_t k : {last_, last_ + 1})
    if (k < entries_.size() && same(entries_[k])) return entries_[last_ = k].F;
  for (std::size_t k = 0; k < entries_.size(); ++k)
    if (same(entries_[k])) return entries_[last_ = k].F;
  const double phid = Fi / Gmf * kRad, deltad = Delta / Gmf * kRad, theta = Theta;
  const double kc = std::cos(theta - phid - deltad);
  entries_.push_back({Fi, Delta, Theta, Gmf,
                      {std::tan(phid), std::tan(theta), std::fabs(kc) > 1e-9 ? std::sin(theta - phid) / kc : 0.0}});
  last_ = entries_.size() - 1;
  return entries_.back().F;
}

// Two lines run down from the load to the structure: from its near edge x1 at the reduced friction
// angle and from its far edge x2 at the angle Theta. Pressure starts where the first arrives and
// ends where the second does, changing linearly between, and in uniform soil totals K times the
// load q. Layers come back split and with their surcharge values replaced.
void SpreadByWedge(const TTLSurchargePiece& Piece, TXYPtList& Diagram, TQLVrstva1DList& Layers,
                   const TTLNastaveni& Settings, const TTLRiruz& Terrain, TWedgeFactorCache* Cache) {
  TWedgeFactorCache local;
  TWedgeFactorCache& factors = Cache ? *Cache : local;
  Diagram.SetCount(0);
  if (Layers.GetCount() == 0) return;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i)
    Layers.GetVrstva(i)->Value(kSurchargeTop) = Layers.GetVrstva(i)->Value(kSurchargeBottom) = 0;
  double z0;
  if (!Piece.OnSurface) {
    // Layers starting above z0 are skipped in the passes below, so without this cut the layer
    // holding Z0 would drop out whole.
    Layers.SplitAt(Piece.Z0);
    z0 = Piece.Z0;
  } else {
    z0 = Layers.GetVrstva(Layers.GetBaseIndex())->Horni;
  }

  double q, x1, x2;
  if (!Piece.Point) {
    q = Piece.Q1 * Piece.B;
    x1 = std::max(0.05, Piece.X);
    x2 = Piece.X + Piece.B;
  } else {
    // The point load spreads along the structure over 2 (x + b) + l.
    q = Piece.Q1 / std::max(0.02, 2 * (Piece.X + Piece.B) + Piece.L);
    if (Piece.X > Piece.B) {
      x1 = x2 = Piece.X + Piece.B / 2;
    } else {
      x1 = std::max(0.01, Piece.X);
      x2 = Piece.X + Piece.B;
    }
  }
  x2 = std::max(x2, x1);
  // Shapes the trapezoid, whose top is (1 + e) s and bottom (1 - e) s: x1 = 1 and x2 = 3 give 1.33
  // s and 0.67 s, equal edges a triangle from 2 s to 0.
  const double e = x1 / x2;
  const double gmf = TTLPressureWork::Factor(Settings.MethodFactors().Fi);
  const double phi1 = Layers.GetVrstva(Layers.GetBaseIndex())->Fi;

  // The first pass finds the depths where the pressure starts and ends and splits the layers
  // there. The second repeats the run so that both depths lie on layer boundaries, where a diagram
  // with one straight line per layer can show them.
  for (int pass = 0; pass < 2; ++pass) {
    double a1 = x1, a2 = x2, dd = 0, qr = q;
    bool started = false, ended = false, first = true;
    double zStart = 0, zEnd = 0;
    for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
      TQLVrstva1D& v = *Layers.GetVrstva(i);
      v.Value(kSurchargeTop) = v.Value(kSurchargeBottom) = 0;
      if (v.Horni < z0 - 1e-6) continue;
      const TWedgeFactorCache::Factors& f = factors.Get(v.Fi, Delta(v), Theta(v), gmf);
      double h1 = 0, h2 = 0;
      if (first && Piece.OnSurface) {
        h1 = TerrainHeight(Terrain, a1, phi1);
        h2 = TerrainHeight(Terrain, a2, phi1);
      }
      first = false;
      const double t = v.Mocnost;
      const double tp = f.TanPhi, tt = f.TanTheta;
      // A layer without friction (or a slip plane that never descends) is crossed at once.
      double d1 = tp > 1e-9 ? a1 - (t + h1) / tp : -1e9;
      double d2 = tt > 1e-9 ? a2 - (t + h2) / tt : -1e9;
      const double k = f.K;
      double top = 0, bottom = 0;
      // Both lines have reached the structure by the bottom of this layer, so all that is left of
      // the load goes here as a trapezoid of mean s; the zero qr then leaves the deeper layers
      // without pressure.
      if (d1 < 1e-6 && d2 < 1e-6) {
        if (qr > 1e-6) {
          const double z1 = a1 * tp, z2 = a2 * tt;
          const double s = z2 - z1 > 1e-9 ? k * qr / (z2 - z1) : 0.0;
          top = s * (1 + e + dd);
          bottom = s * (1 - e - dd);
          if (!started) {
            zStart = v.Horni + z1;
            started = true;
          }
          if (!ended) {
            zEnd = v.Horni + z2;
            ended = true;
          }
        }
        qr = 0;
        d1 = d2 = 0;
      } else if (d1 <= -1e-6 || d2 <= -1e-6) {
        const double z1 = a1 * tp, z2 = a2 * tt;
        if (!started) {
          zStart = v.Horni + z1;
          started = true;
        }
        const double s = z2 - z1 > 1e-9 ? k * qr / (z2 - z1) : 0.0;
        const double vs = (1 + e + dd) * s, ve = (1 - e - dd) * s;
        const double vt = z2 - z1 > 1e-9 ? vs + (t - z1) / (z2 - z1) * (ve - vs) : vs;
        top = vs;
        bottom = vt;
        // qr keeps the share not yet delivered, and dd shifts the next trapezoid so that it starts
        // at vt. With z1 = 0, z2 = 2, t = 1, e = 1/3 and k * qr = 10: s = 5, vs = 6.67, vt = 5,
        // the layer takes 5.83 and 4.17 remains. Then dd = 5 * 1 / 4.17 - 1.33 = -0.13, and a next
        // layer with the same factors begins at 1.2 * 4.17 = 5.
        if (k * qr >= 1e-6) qr = (1 - ((vs + vt) / 2 * (t - z1)) / (k * qr)) * qr;
        if (vt > 1e-6 && qr > 1e-6 && std::fabs(k) > 1e-12)
          dd = vt * (d2 * tt - std::max(0.0, d1 > 0 ? d1 * tp : 0.0)) / qr / k - 1 - e;
        d1 = 0;
      }
      v.Value(kSurchargeTop) = top;
      v.Value(kSurchargeBottom) = bottom;
      a1 = d1;
      a2 = d2;
    }
    if (started) Layers.SplitAt(zStart);
    if (ended) Layers.SplitAt(zEnd);
  }
  if (Diagram.GetCapacity() < 2 * Layers.GetCount()) Diagram.SetCapacity(2 * Layers.GetCount());
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    const TQLVrstva1D& v = *Layers.GetVrstva(i);
    Diagram.Add({v.Horni, v.Value(kSurchargeTop)});
    Diagram.Add({v.Dolni, v.Value(kSurchargeBottom)});
  }
}

// Returns false only for passive pressure, with empty diagrams, a zero force and Layers untouched.
// Cache may be null; a local one then serves the pieces of this call.
bool ComputeLocalSurcharge(std::int32_t PressureKind, const TQLPritizeni& Surcharge, const TTLRiruz& Terrain,
                           std::int32_t Number, TQLVrstva1DList& Layers, const TTLNastaveni& Settings,
                           TTLPressureForce& Force, TWedgeFactorCache* Cache) {
  Force.Horizontal.SetCount(0);
  Force.Vertical.SetCount(0);
  Force.Geostatic.SetCount(0);
  Force.Fx = Force.Fz = 0;
  Force.Point = {0, 0};
  if (PressureKind == TTLNastaveni::kPasivni) {
    Force.Kind = 5;
    Force.Name = ReportText(PritizeniIncTextBase + 5);
    return false;
  }
  Force.Kind = 1;
  const std::int32_t text = Surcharge.Typ == TQLPritizeni::kLichobeznikove ? 3
                            : Surcharge.Typ == TQLPritizeni::kBodove      ? 4
                                                                          : 2;
  Force.Name = NumberedName(Surcharge, text, Number);

  TTLSurchargePiece whole;
  whole.Point = Surcharge.Typ == TQLPritizeni::kBodove;
  whole.Q1 = Surcharge.Velikost;
  whole.Q2 = whole.Point ? Surcharge.VelikostVpravo : Surcharge.Velikost;
  whole.X = Surcharge.PoradniceX;
  whole.B = Surcharge.Delka;
  whole.L = Surcharge.Sirka;
  whole.Z0 = Surcharge.GetNaPovrchu() ? 0.0 : Surcharge.Hloubka;
  whole.OnSurface = Surcharge.GetNaPovrchu();

  std::vector<TTLSurchargePiece> pieces;
  if (Surcharge.Typ == TQLPritizeni::kLichobeznikove) {
    // The trapezoid becomes a uniform strip of the smaller load plus four strips for the excess
    // over it. Loads 10 and 30 over B = 4 from X = 1 give a base of 10, a first quarter at X = 1
    // with edges 0 and 5, and a last one at X = 4 with edges 15 and 20.
    const double q1 = Surcharge.Velikost, q2 = Surcharge.VelikostVpravo;
    const double qmin = std::min(q1, q2);
    TTLSurchargePiece base = whole;
    base.Q1 = base.Q2 = qmin;
    pieces.push_back(base);
    for (int i = 1; i <= 4; ++i) {
      TTLSurchargePiece sub = whole;
      sub.X = whole.X + (i - 1) * whole.B / 4;
      sub.B = whole.B / 4;
      auto at = [&](double X) { return whole.B > 0 ? q1 + (X - whole.X) / whole.B * (q2 - q1) : q1; };
      sub.Q1 = at(sub.X) - qmin;
      sub.Q2 = at(sub.X + sub.B) - qmin;
      pieces.push_back(sub);
    }
  } else {
    pieces.push_back(whole);
  }

  // A piece may split the layers further, so an earlier diagram can have fewer points than a later
  // one; they are therefore added by depth, not by position.
  std::vector<TXYPtList> diagrams(pieces.size());
  TWedgeFactorCache local;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (PressureKind == TTLNastaveni::kAktivni)
      SpreadByWedge(pieces[i], diagrams[i], Layers, Settings, Terrain, Cache ? Cache : &local);
    else
      SpreadElastic(pieces[i], diagrams[i], Layers, Settings);
  }

  // The pieces summed over the final layers, each point turned by the direction of the layer
  // that holds the depth just above the middle of its segment.
  std::vector<TXYPt> sum;
  sum.reserve(2 * static_cast<std::size_t>(Layers.GetCount()));
  std::vector<TPairCursor> cursors(diagrams.begin(), diagrams.end());
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    const TQLVrstva1D& v = *Layers.GetVrstva(i);
    double top = 0, bottom = 0;
    for (TPairCursor& d : cursors) {
      // At a depth shared by two layers a diagram may jump, so a layer's top is read from the pair
      // below that depth and its bottom from the pair above.
      top += d.At(v.Horni, true);
      bottom += d.At(v.Dolni, false);
    }
    sum.push_back({v.Horni, top});
    sum.push_back({v.Dolni, bottom});
  }
  const std::size_t n = sum.size();
  Force.Horizontal.SetCapacity(static_cast<std::int32_t>(n));
  Force.Vertical.SetCapacity(static_cast<std::int32_t>(n));
  TQLVrstva1DCursor layer(Layers);
  for (std::size_t j = 0; j < n; ++j) {
    const TXYPt p = sum[j];
    // For a layer's bottom the next point is the adjoining layer's top at the same depth, so the
    // middle falls on the boundary and the shift by 1e-6 brings it back into the upper layer. The
    // last point has no successor and pairs with its own top.
    const double other = j + 1 < n ? sum[j + 1].X : sum[j - 1].X;
    const std::int32_t at = layer.IndexAtDepth((p.X + other) / 2 - 1e-6);
    const TQLVrstva1D& v = *Layers.GetVrstva(std::clamp(at, Layers.GetBaseIndex(), Layers.GetLastIndex()));
    Force.Horizontal.Add({p.X, p.Y * v.Value(kChTop)});
    Force.Vertical.Add({p.X, p.Y * v.Value(kCvTop)});
  }
  Integrate(Layers, Force);
  return true;
}

}  // namespace velt::tl
