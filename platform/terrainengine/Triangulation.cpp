/*
 * Builds a Delaunay triangulation of plan points and then forces breaklines into it as edges.
 * Build makes one triangle, closes it with outside triangles that share the vertex kInfinite, and
 * adds the other points by walking to each (Locate), cutting a cavity and refilling it
 * (InsertVertex). Crossings of breaklines go in as points too, before InsertBreakline lays the
 * first part. Changes to the mesh follow one pattern: note the surrounding edges, free the old
 * triangles, create new ones in the freed slots, and let Relink restore the neighbour links. A
 * triangle index is therefore valid only until the next change.
 */
#include "Triangulation.h"

#include "Predicates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace velt::terrain {
namespace {

constexpr int Next(int I) { return I == 2 ? 0 : I + 1; }
constexpr int Prev(int I) { return I == 0 ? 2 : I - 1; }

// Position on a Hilbert curve over a 2^16 grid: consecutive insertions stay near each other, so
// the walks that locate them stay short.
std::uint64_t HilbertIndex(std::uint32_t X, std::uint32_t Y) {
  std::uint64_t d = 0;
  for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
    const std::uint32_t rx = (X & s) ? 1u : 0u;
    const std::uint32_t ry = (Y & s) ? 1u : 0u;
    // The quadrants are numbered lower left 0, upper left 1, upper right 2, lower right 3, each
    // with s * s cells. So (0, 0) gives 0, while (65535, 0) takes 3 at all sixteen sizes, in sum
    // 4294967295, the last index.
    d += static_cast<std::uint64_t>(s) * s * ((3u * rx) ^ ry);
    // The two lower quadrants hold a turned copy of the curve, so the coordinates are turned
    // before the next finer size; without this the curve would jump between quadrants.
    if (ry == 0) {
      if (rx == 1) {
        X = 0xFFFFu - X;
        Y = 0xFFFFu - Y;
      }
      std::swap(X, Y);
    }
  }
  return d;
}

}  // namespace

// T must be a valid slot number. A freed slot also counts as not finite, so false does not by
// itself mean an outside triangle.
bool TTriangulation::IsFinite(std::int32_t T) const {
  const TTriangle& t = FTriangles[static_cast<std::size_t>(T)];
  return t.Alive && t.V[0] != kInfinite && t.V[1] != kInfinite && t.V[2] != kInfinite;
}

std::vector<std::int32_t> TTriangulation::FiniteTriangles() const {
  std::vector<std::int32_t> out;
  for (std::int32_t t = 0; t < static_cast<std::int32_t>(FTriangles.size()); ++t)
    if (IsFinite(t)) out.push_back(t);
  return out;
}

// Counts the live outside triangles. Each one stands on one hull edge, and a closed hull has as
// many edges as vertices.
std::int32_t TTriangulation::HullVertexCount() const {
  std::int32_t n = 0;
  for (const TTriangle& t : FTriangles)
    if (t.Alive && (t.V[0] == kInfinite || t.V[1] == kInfinite || t.V[2] == kInfinite)) ++n;
  return n;
}

// Takes the slot freed last, or appends one. Appending can move FTriangles, so no reference to a
// triangle may be used across this call. The links stay -1 and the flags false until Relink runs.
// Pointing FVertexTriangle of each corner here keeps that table on live triangles after the old
// ones go.
std::int32_t TTriangulation::NewTriangle(std::int32_t A, std::int32_t B, std::int32_t C) {
  std::int32_t id;
  if (!FFreeSlots.empty()) {
    id = FFreeSlots.back();
    FFreeSlots.pop_back();
  } else {
    id = static_cast<std::int32_t>(FTriangles.size());
    FTriangles.emplace_back();
  }
  TTriangle& t = FTriangles[static_cast<std::size_t>(id)];
  t.V[0] = A;
  t.V[1] = B;
  t.V[2] = C;
  t.N[0] = t.N[1] = t.N[2] = -1;
  t.Constrained[0] = t.Constrained[1] = t.Constrained[2] = false;
  t.Alive = true;
  for (std::int32_t v : t.V)
    if (v != kInfinite) FVertexTriangle[static_cast<std::size_t>(v)] = id;
  return id;
}

// Only marks the slot: corners and links stay readable until NewTriangle reuses it. Other
// triangles may still point here, so a Relink has to follow.
void TTriangulation::Free(std::int32_t T) {
  FTriangles[static_cast<std::size_t>(T)].Alive = false;
  FFreeSlots.push_back(T);
}

// Positive when A, B, C turn counter-clockwise, zero when they lie on one line. kInfinite has no
// position, so callers sort it out first.
double TTriangulation::Orient(std::int32_t A, std::int32_t B, std::int32_t C) const {
  const TVertex &a = FVertices[static_cast<std::size_t>(A)], &b = FVertices[static_cast<std::size_t>(B)],
                &c = FVertices[static_cast<std::size_t>(C)];
  return Orient2D(a.X, a.Y, b.X, b.Y, c.X, c.Y);
}

double TTriangulation::Orient(std::int32_t A, std::int32_t B, double X, double Y) const {
  const TVertex &a = FVertices[static_cast<std::size_t>(A)], &b = FVertices[static_cast<std::size_t>(B)];
  return Orient2D(a.X, a.Y, b.X, b.Y, X, Y);
}

// The test that decides which triangles a new point removes. For an outside triangle the circle
// degenerates to the half plane beyond its hull edge, which lies to the left of a to b.
bool TTriangulation::InCircumcircle(std::int32_t T, double X, double Y) const {
  const TTriangle& t = FTriangles[static_cast<std::size_t>(T)];
  for (int i = 0; i < 3; ++i) {
    if (t.V[i] != kInfinite) continue;
    // The outside beyond a hull edge: strictly beyond it, or on its open segment.
    const std::int32_t a = t.V[Next(i)], b = t.V[Prev(i)];
    const double o = Orient(a, b, X, Y);
    if (o > 0) return true;
    if (o < 0) return false;
    const TVertex &va = FVertices[static_cast<std::size_t>(a)], &vb = FVertices[static_cast<std::size_t>(b)];
    // The point is on the hull edge's line, so its projection decides. For an edge from (0, 0) to
    // (4, 0), len is 16: a point at (1, 0) gives 4 and counts as inside, one at (5, 0) gives 20
    // and does not. Taking in the open edge lets InsertVertex remove both triangles at it instead
    // of making a flat one.
    const double dot = (X - va.X) * (vb.X - va.X) + (Y - va.Y) * (vb.Y - va.Y);
    const double len = (vb.X - va.X) * (vb.X - va.X) + (vb.Y - va.Y) * (vb.Y - va.Y);
    return dot > 0 && dot < len;
  }
  const TVertex &a = FVertices[static_cast<std::size_t>(t.V[0])], &b = FVertices[static_cast<std::size_t>(t.V[1])],
                &c = FVertices[static_cast<std::size_t>(t.V[2])];
  // Strictly inside only: a fourth point on the same circle leaves the triangle as it is.
  return InCircle(a.X, a.Y, b.X, b.Y, c.X, c.Y, X, Y) > 0;
}

// FLast may name an outside triangle or a slot freed since. From an outside triangle, the
// neighbour facing kInfinite is the finite one across the hull edge; the full scan is the last
// resort, and -1 means that there is no finite triangle.
std::int32_t TTriangulation::FiniteStart() const {
  if (FLast >= 0 && IsFinite(FLast)) return FLast;
  if (FLast >= 0 && FTriangles[static_cast<std::size_t>(FLast)].Alive) {
    const TTriangle& t = FTriangles[static_cast<std::size_t>(FLast)];
    for (int i = 0; i < 3; ++i)
      if (t.V[i] == kInfinite && IsFinite(t.N[i])) return t.N[i];
  }
  for (std::int32_t t = 0; t < static_cast<std::int32_t>(FTriangles.size()); ++t)
    if (IsFinite(t)) return t;
  return -1;
}

// A triangle that holds the point, or the outside triangle beyond the hull edge that it lies
// strictly beyond.
std::int32_t TTriangulation::Locate(double X, double Y, std::int32_t Start) const {
  // The walk needs at least one finite triangle, which Build creates before its first insertion.
  std::int32_t t = (Start >= 0 && IsFinite(Start)) ? Start : FiniteStart();
  std::int32_t from = -1;
  // A bound on the walk, so that one going in circles ends in the full scans below.
  const std::size_t limit = 4 * FTriangles.size() + 100;
  for (std::size_t step = 0; step < limit; ++step) {
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(t)];
    // An outside triangle is entered only across a hull edge with the point strictly beyond it, so
    // the search is over.
    if (!IsFinite(t)) return t;
    // Testing the edges from a varying corner keeps the walk from repeating the same cycle. This
    // changes FRandom although the method is const.
    const int first = static_cast<int>((FRandom = FRandom * 1103515245u + 12345u) >> 16) % 3;
    int move = -1;
    for (int k = 0; k < 3; ++k) {
      const int i = (first + k) % 3;
      // The step that led here already showed the point to be on this side of that edge.
      if (tr.N[i] == from) continue;
      if (Orient(tr.V[Next(i)], tr.V[Prev(i)], X, Y) < 0) {
        move = i;
        break;
      }
    }
    if (move < 0) {
      // The edge we came through may still be the way out (never for a consistent mesh).
      if (from >= 0) {
        for (int i = 0; i < 3; ++i)
          if (tr.N[i] == from && Orient(tr.V[Next(i)], tr.V[Prev(i)], X, Y) < 0) move = i;
      }
      if (move < 0) return t;
    }
    from = t;
    t = tr.N[move];
  }
  // A walk that went round: every triangle in turn.
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(FTriangles.size()); ++c) {
    if (!IsFinite(c)) continue;
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(c)];
    if (Orient(tr.V[1], tr.V[2], X, Y) >= 0 && Orient(tr.V[2], tr.V[0], X, Y) >= 0 &&
        Orient(tr.V[0], tr.V[1], X, Y) >= 0)
      return c;
  }
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(FTriangles.size()); ++c)
    if (FTriangles[static_cast<std::size_t>(c)].Alive && !IsFinite(c) && InCircumcircle(c, X, Y)) return c;
  return -1;
}

// Sets the links and flags of new triangles. A side that runs the same way as a Boundary entry
// takes over that entry's neighbour and breakline flag, and the neighbour is pointed back. The
// remaining sides are paired among the new triangles themselves. Both searches are linear, which
// suits the small sets passed in.
void TTriangulation::Relink(const std::vector<std::int32_t>& Created, const std::vector<TBoundary>& Boundary) {
  struct TOpen {
    std::int32_t A, B, T;
    int I;
  };
  std::vector<TOpen> open;
  open.reserve(Created.size() * 3);
  for (std::int32_t id : Created) {
    TTriangle& t = FTriangles[static_cast<std::size_t>(id)];
    for (int i = 0; i < 3; ++i) {
      const std::int32_t a = t.V[Next(i)], b = t.V[Prev(i)];
      bool linked = false;
      for (const TBoundary& e : Boundary) {
        if (e.A != a || e.B != b) continue;
        t.N[i] = e.Outside;
        t.Constrained[i] = e.Constrained;
        if (e.Outside >= 0) {
          TTriangle& o = FTriangles[static_cast<std::size_t>(e.Outside)];
          for (int j = 0; j < 3; ++j)
            if (o.V[Next(j)] == b && o.V[Prev(j)] == a) o.N[j] = id;
        }
        linked = true;
        break;
      }
      if (linked) continue;
      for (std::size_t k = 0; k < open.size(); ++k) {
        // Two triangles at one edge run along it in opposite directions, so the partner has the
        // ends swapped. A matched entry is replaced by the last one, which keeps the list short.
        if (open[k].A != b || open[k].B != a) continue;
        t.N[i] = open[k].T;
        FTriangles[static_cast<std::size_t>(open[k].T)].N[open[k].I] = id;
        open[k] = open.back();
        open.pop_back();
        linked = true;
        break;
      }
      if (!linked) open.push_back({a, b, id, i});
    }
  }
}

// Returns V, the vertex already at exactly this position, or -1 if no triangle was found. In the
// last two cases the mesh is unchanged, and a caller that appended V must remove it again.
std::int32_t TTriangulation::InsertVertex(std::int32_t V, std::int32_t Start) {
  const double x = FVertices[static_cast<std::size_t>(V)].X, y = FVertices[static_cast<std::size_t>(V)].Y;
  const std::int32_t t0 = Locate(x, y, Start);
  if (t0 < 0) return -1;
  {
    const TTriangle& t = FTriangles[static_cast<std::size_t>(t0)];
    for (std::int32_t v : t.V) {
      if (v == kInfinite) continue;
      const TVertex& p = FVertices[static_cast<std::size_t>(v)];
      // A point equal to a vertex would produce triangles without area. It is enough to look at
      // the located triangle, as a triangle that holds a vertex's position has that vertex as a
      // corner.
      if (p.X == x && p.Y == y) return v;
    }
  }
  // The cavity: triangles whose circumcircle holds the point, reached without crossing a breakline.
  std::vector<std::int32_t> cavity{t0};
  std::vector<TBoundary> boundary;
  std::vector<std::int32_t> stack{t0};
  FTriangles[static_cast<std::size_t>(t0)].Alive = false;  // marks "in the cavity" while growing
  while (!stack.empty()) {
    const std::int32_t c = stack.back();
    stack.pop_back();
    for (int i = 0; i < 3; ++i) {
      const TTriangle& t = FTriangles[static_cast<std::size_t>(c)];
      const std::int32_t n = t.N[i];
      const std::int32_t a = t.V[Next(i)], b = t.V[Prev(i)];
      if (n >= 0 && !FTriangles[static_cast<std::size_t>(n)].Alive) {
        // Already in the cavity: an inner edge.
        if (std::find(cavity.begin(), cavity.end(), n) != cavity.end()) continue;
      }
      if (n >= 0 && !t.Constrained[i] && InCircumcircle(n, x, y)) {
        FTriangles[static_cast<std::size_t>(n)].Alive = false;
        cavity.push_back(n);
        stack.push_back(n);
        continue;
      }
      boundary.push_back({a, b, n, t.Constrained[i]});
    }
  }
  // Boundary edges collected before their neighbour joined the cavity are inner edges after all.
  std::erase_if(boundary, [&](const TBoundary& e) {
    return e.Outside >= 0 && std::find(cavity.begin(), cavity.end(), e.Outside) != cavity.end();
  });
  // The edges were copied into boundary beforehand because the slots are overwritten from here on.
  // The triangles outside the cavity keep their numbers, so e.Outside stays valid.
  for (std::int32_t c : cavity) FFreeSlots.push_back(c);
  std::vector<std::int32_t> created;
  created.reserve(boundary.size());
  // Each edge has the cavity on its left, so joining it to V turns counter-clockwise; an edge with
  // kInfinite at one end gives an outside triangle. A cavity of one triangle has three edges and
  // yields three triangles: one reuses the slot, two need others.
  for (const TBoundary& e : boundary) created.push_back(NewTriangle(e.A, e.B, V));
  Relink(created, boundary);
  // Points come in an order that keeps neighbours together, so the next walk starts close to its
  // goal.
  FLast = created.front();
  return V;
}

// Adds a vertex while breaklines are already in place: it splits the triangle, or the two at an
// edge, and then repairs by flips that leave constrained edges alone. Returns V, an existing
// vertex at the same position, or -1 for a point outside the hull.
std::int32_t TTriangulation::InsertVertexByFlips(std::int32_t V, std::int32_t Start) {
  const double x = FVertices[static_cast<std::size_t>(V)].X, y = FVertices[static_cast<std::size_t>(V)].Y;
  const std::int32_t t0 = Locate(x, y, Start);
  if (t0 < 0 || !IsFinite(t0)) return -1;
  // One triangle becomes three, or with the point on an edge, two become four. As the point is no
  // corner here, it can lie on one edge at most.
  std::vector<std::int32_t> cavity{t0};
  {
    const TTriangle& t = FTriangles[static_cast<std::size_t>(t0)];
    for (std::int32_t v : t.V) {
      const TVertex& p = FVertices[static_cast<std::size_t>(v)];
      if (p.X == x && p.Y == y) return v;
    }
    // On an edge: both triangles at it are split.
    for (int i = 0; i < 3; ++i)
      if (Orient(t.V[Next(i)], t.V[Prev(i)], x, y) == 0) cavity.push_back(t.N[i]);
  }
  // A split breakline stays a breakline in its two parts.
  std::int32_t splitA = -1, splitB = -1;
  // The ends have to be read before the triangles are freed. The split edge lies inside the cavity
  // and is not in boundary, so Relink cannot carry its flag over.
  if (cavity.size() == 2) {
    const TTriangle& t = FTriangles[static_cast<std::size_t>(t0)];
    for (int i = 0; i < 3; ++i)
      if (t.N[i] == cavity[1] && t.Constrained[i]) {
        splitA = t.V[Next(i)];
        splitB = t.V[Prev(i)];
      }
  }
  std::vector<TBoundary> boundary;
  for (std::int32_t c : cavity) {
    const TTriangle& t = FTriangles[static_cast<std::size_t>(c)];
    for (int i = 0; i < 3; ++i)
      if (std::find(cavity.begin(), cavity.end(), t.N[i]) == cavity.end())
        boundary.push_back({t.V[Next(i)], t.V[Prev(i)], t.N[i], t.Constrained[i]});
  }
  for (std::int32_t c : cavity) Free(c);
  std::vector<std::int32_t> stack;
  for (const TBoundary& e : boundary) stack.push_back(NewTriangle(e.A, e.B, V));
  Relink(stack, boundary);
  FLast = stack.front();
  // The new edges start unconstrained, so both halves are marked before the flips begin; otherwise
  // a flip could remove them.
  if (splitA >= 0) {
    SetConstrained(splitA, V, true);
    SetConstrained(V, splitB, true);
  }
  // Lawson's flips restore the constrained Delaunay property round the new vertex.
  while (!stack.empty()) {
    const std::int32_t id = stack.back();
    stack.pop_back();
    const TTriangle& t = FTriangles[static_cast<std::size_t>(id)];
    // A flip frees slots and fills them again, so a number on the stack may now stand for another
    // triangle. Only one that has V as a corner is of interest, and only its edge facing V is
    // tested.
    if (!t.Alive) continue;
    int ip = 0;
    while (ip < 3 && t.V[ip] != V) ++ip;
    if (ip == 3) continue;
    std::int32_t made[2];
    if (FlipIfNotDelaunay(id, ip, made)) stack.insert(stack.end(), made, made + 2);
  }
  return V;
}

// Replaces the edge a-b between T and its neighbour n by the other diagonal c-q, if c lies
// strictly inside the circumcircle of n. Made receives the two new triangles, both with corner c;
// on false nothing has changed and Made is not set.
bool TTriangulation::FlipIfNotDelaunay(std::int32_t T, int I, std::int32_t (&Made)[2]) {
  const TTriangle& t = FTriangles[static_cast<std::size_t>(T)];
  const std::int32_t n = t.N[I];
  // Breaklines must stay, and a hull edge has no finite triangle on its far side to form a
  // quadrilateral.
  if (t.Constrained[I] || n < 0 || !IsFinite(T) || !IsFinite(n)) return false;
  const std::int32_t c = t.V[I], a = t.V[Next(I)], b = t.V[Prev(I)];
  const TVertex& pc = FVertices[static_cast<std::size_t>(c)];
  // With all four points on one circle the answer is false from either side, so a flipped edge is
  // not flipped back and the repair loops come to an end.
  if (!InCircumcircle(n, pc.X, pc.Y)) return false;
  const TTriangle& o = FTriangles[static_cast<std::size_t>(n)];
  int iq = 0;
  while (o.V[iq] == a || o.V[iq] == b) ++iq;
  const std::int32_t q = o.V[iq];
  // An edge that is not locally Delaunay always has a convex quadrilateral round it.
  std::vector<TBoundary> around;
  // The four outer edges with their neighbours and flags, needed by Relink once both triangles are
  // overwritten.
  for (std::int32_t k : {T, n}) {
    const TTriangle& tk = FTriangles[static_cast<std::size_t>(k)];
    for (int i = 0; i < 3; ++i)
      if (tk.N[i] != T && tk.N[i] != n) around.push_back({tk.V[Next(i)], tk.V[Prev(i)], tk.N[i], tk.Constrained[i]});
  }
  // The two new triangles land in these two slots, so FTriangles does not grow. The references t
  // and o would now show new contents, which is why a, b, c and q were copied.
  Free(T);
  Free(n);
  Made[0] = NewTriangle(c, a, q);
  Made[1] = NewTriangle(c, q, b);
  Relink({Made[0], Made[1]}, around);
  FLast = Made[0];
  return true;
}

void TTriangulation::Legalize() {
  // Every edge that is no breakline and not locally Delaunay is flipped until none is left.
  std::vector<std::pair<std::int32_t, std::int32_t>> queue;
  // An inner edge appears in its two triangles in opposite directions, so taking it only from the
  // lower to the higher vertex number queues it once. A hull edge may be left out, as it cannot be
  // flipped.
  for (std::int32_t t = 0; t < static_cast<std::int32_t>(FTriangles.size()); ++t) {
    if (!IsFinite(t)) continue;
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(t)];
    for (int i = 0; i < 3; ++i)
      if (!tr.Constrained[i] && tr.V[Next(i)] < tr.V[Prev(i)]) queue.emplace_back(tr.V[Next(i)], tr.V[Prev(i)]);
  }
  while (!queue.empty()) {
    // The queue holds vertex pairs because flips reuse triangle numbers. A pair whose edge has
    // been flipped away in the meantime is no longer found and is passed over.
    const auto [a, b] = queue.back();
    queue.pop_back();
    int i = 0;
    const std::int32_t t = TriangleWithEdge(a, b, i);
    if (t < 0) continue;
    std::int32_t made[2];
    if (!FlipIfNotDelaunay(t, i, made)) continue;
    // A flip can spoil the edges around it, so all sides of both new triangles are checked again.
    for (std::int32_t m : made) {
      const TTriangle& tr = FTriangles[static_cast<std::size_t>(m)];
      for (int k = 0; k < 3; ++k) queue.emplace_back(tr.V[Next(k)], tr.V[Prev(k)]);
    }
  }
}

// Finds the triangle that has the edge in the direction A to B, thus the one on its left, and sets
// Index to the corner facing it. The opposite direction gives the triangle on the other side.
// Index is left alone when the result is -1. A must be a real vertex; outside triangles close the
// ring round a hull vertex.
std::int32_t TTriangulation::TriangleWithEdge(std::int32_t A, std::int32_t B, int& Index) const {
  // Round the triangles at A.
  const std::int32_t start = FVertexTriangle[static_cast<std::size_t>(A)];
  // A vertex that is not part of the mesh, such as an input point that repeats another.
  if (start < 0) return -1;
  std::int32_t t = start;
  for (std::size_t guard = 0; guard < FTriangles.size() + 1; ++guard) {
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(t)];
    int ia = 0;
    while (tr.V[ia] != A) ++ia;
    if (tr.V[Next(ia)] == B) {
      Index = Prev(ia);
      return t;
    }
    // Next triangle round A: across the edge (A, V[next]) which is opposite V[prev].
    t = tr.N[Prev(ia)];
    if (t == start || t < 0) break;
  }
  return -1;
}

// Each of the two triangles at an edge has its own flag, and they must agree, since a walk or flip
// looks only at the side it comes from. Without such an edge nothing happens.
void TTriangulation::SetConstrained(std::int32_t A, std::int32_t B, bool On) {
  int i = 0;
  std::int32_t t = TriangleWithEdge(A, B, i);
  if (t >= 0) FTriangles[static_cast<std::size_t>(t)].Constrained[i] = On;
  t = TriangleWithEdge(B, A, i);
  if (t >= 0) FTriangles[static_cast<std::size_t>(t)].Constrained[i] = On;
}

// Each call of InsertBreaklinePart returns the vertex it got to, and B ends the loop. Looping with
// the same Depth lets a segment run through many vertices without using up the depth limit.
void TTriangulation::InsertBreakline(std::int32_t A, std::int32_t B, int Depth) {
  // A vertex on the segment splits it: the part up to it, then the rest from it.
  for (std::int32_t from = A; from != B && from >= 0;) from = InsertBreaklinePart(from, B, Depth);
}

std::int32_t TTriangulation::InsertBreaklinePart(std::int32_t A, std::int32_t B, int Depth) {
  // The depth bound ends the recursion; returning B also ends the caller's loop.
  if (A == B || Depth > 256) return B;
  int idx = 0;
  // The segment is already an edge, so marking it is enough.
  if (TriangleWithEdge(A, B, idx) >= 0) {
    SetConstrained(A, B, true);
    return B;
  }
  const TVertex &pa = FVertices[static_cast<std::size_t>(A)], &pb = FVertices[static_cast<std::size_t>(B)];
  // The triangle at A whose opposite edge the segment crosses, or a vertex on the segment.
  const std::int32_t start = FVertexTriangle[static_cast<std::size_t>(A)];
  std::int32_t t = start, first = -1;
  for (std::size_t guard = 0; guard < FTriangles.size() + 1; ++guard) {
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(t)];
    int ia = 0;
    while (tr.V[ia] != A) ++ia;
    const std::int32_t u = tr.V[Next(ia)], w = tr.V[Prev(ia)];
    if (u != kInfinite && w != kInfinite) {
      const double ou = Orient(A, B, u), ow = Orient(A, B, w);
      // Being on the line is not enough: a vertex behind A has the same zero orientation.
      auto ahead = [&](std::int32_t v) {
        const TVertex& p = FVertices[static_cast<std::size_t>(v)];
        return (p.X - pa.X) * (pb.X - pa.X) + (p.Y - pa.Y) * (pb.Y - pa.Y) > 0;
      };
      if (ou == 0 && ahead(u)) {
        SetConstrained(A, u, true);
        return u;
      }
      if (ow == 0 && ahead(w)) {
        SetConstrained(A, w, true);
        return w;
      }
      // With u on the right and w on the left, the segment leaves this triangle through the edge
      // u-w. Behind A the two signs are the other way round.
      if (ou < 0 && ow > 0) {
        first = t;
        break;
      }
    }
    t = tr.N[Prev(ia)];
    if (t == start || t < 0) break;
  }
  if (first < 0) return B;  // not reachable in a consistent mesh
  // Walk along the segment, collecting the crossed triangles and the two side chains.
  std::vector<std::int32_t> crossed{first};
  std::vector<std::int32_t> left, right;
  std::int32_t l, r, cur = first;
  {
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(first)];
    int ia = 0;
    while (tr.V[ia] != A) ++ia;
    r = tr.V[Next(ia)];
    l = tr.V[Prev(ia)];
  }
  right.push_back(r);
  left.push_back(l);
  // r and l are the ends of the edge being crossed, right and left of the segment. Each step
  // enters the next triangle and replaces the end that lies on the same side as its third corner
  // q.
  for (std::size_t guard = 0; guard < FTriangles.size() + 1; ++guard) {
    TTriangle& tr = FTriangles[static_cast<std::size_t>(cur)];
    // The crossed edge (r, l) of cur.
    int ie = 0;
    while (!(tr.V[Next(ie)] == r && tr.V[Prev(ie)] == l)) ++ie;
    if (tr.Constrained[ie]) {
      const TVertex &vl = FVertices[static_cast<std::size_t>(l)], &vr = FVertices[static_cast<std::size_t>(r)];
      // Parts of breaklines that meet in a rounded crossing point may still cross by a rounding
      // error: such a part is led through the nearer end of the edge it crosses, which moves it by
      // no more than that error and adds no vertex.
      const double length = std::hypot(pb.X - pa.X, pb.Y - pa.Y) + std::hypot(vl.X - vr.X, vl.Y - vr.Y);
      // Orient gives twice the area of the triangle with the segment as base, so dividing by the
      // length leaves the distance from the line.
      const double dl = std::fabs(Orient(A, B, l)) / std::hypot(pb.X - pa.X, pb.Y - pa.Y);
      const double dr = std::fabs(Orient(A, B, r)) / std::hypot(pb.X - pa.X, pb.Y - pa.Y);
      // The tolerance grows with the data: a segment of 60 and an edge of 40 allow 0.0001. The
      // caller's loop goes on from via.
      if (std::min(dl, dr) <= 1e-6 * length) {
        const std::int32_t via = dl <= dr ? l : r;
        InsertBreakline(A, via, Depth + 1);
        return via;
      }
      // Otherwise two breaklines cross: they meet in a new vertex, the first one's height and the
      // second's averaged.
      if (static_cast<std::int32_t>(FVertices.size()) >= FSteinerLimit || ++FFallbackSteiners > FFallbackLimit) return B;
      // The lines are solved for their parameters: s runs from A to B, u from r to l.
      const double d1x = pb.X - pa.X, d1y = pb.Y - pa.Y, d2x = vl.X - vr.X, d2y = vl.Y - vr.Y;
      const double den = d1x * d2y - d1y * d2x;
      if (den == 0) return B;
      const double s = ((vr.X - pa.X) * d2y - (vr.Y - pa.Y) * d2x) / den;
      const double u = ((vr.X - pa.X) * d1y - (vr.Y - pa.Y) * d1x) / den;
      TVertex p{pa.X + s * d1x, pa.Y + s * d1y, 0.5 * ((pa.Z + s * (pb.Z - pa.Z)) + (vr.Z + u * (vl.Z - vr.Z)))};
      const std::int32_t lv = l, rv = r;
      // The rounded point seldom lies exactly on the old edge, so that edge must be free to be
      // flipped away. Its two halves are put back as breaklines below.
      SetConstrained(lv, rv, false);
      const std::int32_t id = static_cast<std::int32_t>(FVertices.size());
      // This can move FVertices, so pa, pb, vl and vr are not to be read from here on.
      FVertices.push_back(p);
      FVertexTriangle.push_back(-1);
      const std::int32_t got = InsertVertexByFlips(id, cur);
      // The point was not added as a new vertex, so its entry is taken off again and the vertex
      // numbers stay without gaps.
      if (got != id) {
        FVertices.pop_back();
        FVertexTriangle.pop_back();
      }
      if (got < 0) return B;
      InsertBreakline(rv, got, Depth + 1);
      InsertBreakline(got, lv, Depth + 1);
      InsertBreakline(A, got, Depth + 1);
      // The rest, from the new vertex on, at the same depth.
      return got;
    }
    const std::int32_t next = tr.N[ie];
    const TTriangle& nt = FTriangles[static_cast<std::size_t>(next)];
    int iq = 0;
    while (nt.V[iq] == r || nt.V[iq] == l) ++iq;
    const std::int32_t q = nt.V[iq];
    crossed.push_back(next);
    // B is in neither chain; the chains hold just the vertices between A and B on each side.
    if (q == B) break;
    const double o = Orient(A, B, q);
    if (o == 0) {
      // A vertex on the segment: first the part up to it.
      InsertBreakline(A, q, Depth + 1);
      return q;
    }
    if (o > 0) {
      l = q;
      left.push_back(q);
    } else {
      r = q;
      right.push_back(q);
    }
    cur = next;
  }
  // The crossed triangles go; each side becomes a constrained Delaunay polygon on the segment.
  std::vector<TBoundary> boundary;
  for (std::int32_t c : crossed) {
    const TTriangle& tr = FTriangles[static_cast<std::size_t>(c)];
    for (int i = 0; i < 3; ++i) {
      const std::int32_t n = tr.N[i];
      if (std::find(crossed.begin(), crossed.end(), n) != crossed.end()) continue;
      boundary.push_back({tr.V[Next(i)], tr.V[Prev(i)], n, tr.Constrained[i]});
    }
  }
  // From A to B over k crossed triangles the chains hold k vertices together, and each gives one
  // new triangle, so the freed slots are just enough.
  for (std::int32_t c : crossed) Free(c);
  std::vector<std::int32_t> created;
  // Triangulates the polygon A, chain..., B (chain on the side where (A, B, c) turns Ccw).
  auto fill = [&](auto&& self, std::int32_t a, std::int32_t b, const std::vector<std::int32_t>& chain,
                  bool ccw) -> void {
    // The edge a-b is then an existing side of the polygon, with nothing left to fill.
    if (chain.empty()) return;
    std::size_t best = 0;
    for (std::size_t k = 1; k < chain.size(); ++k) {
      const TVertex &va = FVertices[static_cast<std::size_t>(a)], &vb = FVertices[static_cast<std::size_t>(b)],
                    &vc = FVertices[static_cast<std::size_t>(chain[best])],
                    &vk = FVertices[static_cast<std::size_t>(chain[k])];
      // InCircle needs its first three points counter-clockwise, hence the swapped ends for the
      // right side. The vertex kept at the end forms a circle with a and b that holds no other
      // vertex of the chain.
      const double in = ccw ? InCircle(va.X, va.Y, vb.X, vb.Y, vc.X, vc.Y, vk.X, vk.Y)
                            : InCircle(vb.X, vb.Y, va.X, va.Y, vc.X, vc.Y, vk.X, vk.Y);
      if (in > 0) best = k;
    }
    const std::int32_t c = chain[best];
    // The chosen vertex splits the chain in two, each part a smaller polygon on its own edge. With
    // three vertices and the middle one chosen, both parts have one vertex, which makes three
    // triangles in all.
    std::vector<std::int32_t> before(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(best));
    std::vector<std::int32_t> after(chain.begin() + static_cast<std::ptrdiff_t>(best) + 1, chain.end());
    self(self, a, c, before, ccw);
    self(self, c, b, after, ccw);
    created.push_back(ccw ? NewTriangle(a, b, c) : NewTriangle(b, a, c));
  };
  fill(fill, A, B, left, true);
  fill(fill, A, B, right, false);
  Relink(created, boundary);
  // The new edge lies between the two sides and is in no boundary entry, so Relink linked it
  // without a flag.
  SetConstrained(A, B, true);
  FLast = created.front();
  return B;
}

// Replaces whatever the object held. Returns false for fewer than three points, a plan coordinate
// that is not finite, or points that all coincide or lie on one line. Breaklines do not affect the
// result: those with an end out of range, or with both ends at one vertex, are passed over.
bool TTriangulation::Build(const std::vector<TVertex>& Points,
                           const std::vector<std::pair<std::int32_t, std::int32_t>>& Breaklines) {
  FVertices = Points;
  FInputCount = static_cast<std::int32_t>(Points.size());
  FVertexOfInput.assign(Points.size(), -1);
  FVertexTriangle.assign(Points.size(), -1);
  FTriangles.clear();
  FFreeSlots.clear();
  FLast = -1;
  // Added vertices: at most two million crossings (and the rare ones the parts still make).
  FSteinerLimit = FInputCount + 2'000'000;
  FFallbackSteiners = 0;
  // For 100 breaklines this allows 1424 crossings to be made during the walks.
  FFallbackLimit = 4 * static_cast<std::int32_t>(Breaklines.size()) + 1024;
  const std::size_t n = Points.size();
  if (n < 3) return false;
  double minX = Points[0].X, maxX = minX, minY = Points[0].Y, maxY = minY;
  for (const TVertex& p : Points) {
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y);
    maxY = std::max(maxY, p.Y);
  }
  // Scales the larger extent of each axis to 65535, the highest cell of the curve. With no extent
  // the factor is 0, which avoids a division by zero and puts every point in cell 0.
  const double sx = maxX > minX ? 65535.0 / (maxX - minX) : 0.0, sy = maxY > minY ? 65535.0 / (maxY - minY) : 0.0;
  std::vector<std::pair<std::uint64_t, std::int32_t>> order(n);
  for (std::size_t i = 0; i < n; ++i)
    order[i] = {HilbertIndex(static_cast<std::uint32_t>((Points[i].X - minX) * sx),
                             static_cast<std::uint32_t>((Points[i].Y - minY) * sy)),
                static_cast<std::int32_t>(i)};
  // Equal curve positions are ordered by input number, so among coinciding points the lowest
  // number becomes the vertex. If points 4 and 9 coincide, FVertexOfInput[9] becomes 4.
  std::sort(order.begin(), order.end());
  // The first triangle: two distinct points and a third off their line.
  const std::int32_t a = order[0].second;
  std::size_t ib = 1;
  while (ib < n && Points[static_cast<std::size_t>(order[ib].second)].X == Points[static_cast<std::size_t>(a)].X &&
         Points[static_cast<std::size_t>(order[ib].second)].Y == Points[static_cast<std::size_t>(a)].Y)
    ++ib;
  if (ib >= n) return false;
  const std::int32_t b = order[ib].second;
  std::size_t ic = ib + 1;
  while (ic < n && Orient(a, b, order[ic].second) == 0) ++ic;
  if (ic >= n) return false;
  std::int32_t c = order[ic].second;
  std::int32_t bb = b;
  // The first triangle must turn counter-clockwise, as all later orientation tests rely on it.
  // Only the local copies are swapped; b and order[ic] still name the input points.
  if (Orient(a, bb, c) < 0) std::swap(bb, c);
  // Each outside triangle runs along its edge against the direction of the finite one. The twelve
  // sides of the four triangles pair up into six edges, so no link stays -1 and walks need no
  // special case at the border.
  std::vector<std::int32_t> initial{NewTriangle(a, bb, c), NewTriangle(bb, a, kInfinite),
                                    NewTriangle(c, bb, kInfinite), NewTriangle(a, c, kInfinite)};
  Relink(initial, {});
  FLast = initial[0];
  FVertexOfInput[static_cast<std::size_t>(a)] = a;
  FVertexOfInput[static_cast<std::size_t>(b)] = b;
  FVertexOfInput[static_cast<std::size_t>(order[ic].second)] = order[ic].second;
  for (std::size_t k = 0; k < n; ++k) {
    const std::int32_t v = order[k].second;
    // Skips the three points that form the first triangle.
    if (FVertexOfInput[static_cast<std::size_t>(v)] >= 0) continue;
    FVertexOfInput[static_cast<std::size_t>(v)] = InsertVertex(v, FLast);
  }
  // Breaklines that cross meet in a vertex of their own: every crossing is found first and
  // inserted as a point, so that each breakline goes in as a chain of parts that cross none.
  struct TSegment {
    std::int32_t A, B;
    double MinX, MaxX, MinY, MaxY;
    std::vector<std::pair<double, std::int32_t>> At;  // crossings by parameter
  };
  std::vector<TSegment> segments;
  for (const auto& [p, q] : Breaklines) {
    if (p < 0 || q < 0 || p >= FInputCount || q >= FInputCount) continue;
    const std::int32_t vp = FVertexOfInput[static_cast<std::size_t>(p)];
    const std::int32_t vq = FVertexOfInput[static_cast<std::size_t>(q)];
    if (vp < 0 || vq < 0 || vp == vq) continue;
    const TVertex &a = FVertices[static_cast<std::size_t>(vp)], &b = FVertices[static_cast<std::size_t>(vq)];
    segments.push_back({vp, vq, std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y), {}});
  }
  std::vector<std::size_t> byX(segments.size());
  for (std::size_t i = 0; i < byX.size(); ++i) byX[i] = i;
  std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return segments[a].MinX < segments[b].MinX; });
  // A sweep over the segments by their left ends: once one begins to the right of s1, so do all
  // that follow. With s1 reaching to X = 10, a segment starting at 12 ends the inner loop.
  for (std::size_t ii = 0; ii < byX.size(); ++ii) {
    for (std::size_t jj = ii + 1; jj < byX.size(); ++jj) {
      TSegment &s1 = segments[byX[ii]], &s2 = segments[byX[jj]];
      if (s2.MinX > s1.MaxX) break;
      if (s2.MinY > s1.MaxY || s2.MaxY < s1.MinY) continue;
      // Segments with a common end vertex already meet in a vertex and need no other.
      if (s1.A == s2.A || s1.A == s2.B || s1.B == s2.A || s1.B == s2.B) continue;
      const double o1 = Orient(s1.A, s1.B, s2.A), o2 = Orient(s1.A, s1.B, s2.B);
      const double o3 = Orient(s2.A, s2.B, s1.A), o4 = Orient(s2.A, s2.B, s1.B);
      // Only a true crossing counts, with the ends of each strictly on both sides of the other. An
      // end that just touches the other segment gives 0; it is a vertex already, and
      // InsertBreaklinePart finds it on its way.
      if (!(((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0)))) continue;
      if (static_cast<std::int32_t>(FVertices.size()) >= FSteinerLimit) continue;
      const TVertex &a = FVertices[static_cast<std::size_t>(s1.A)], &b = FVertices[static_cast<std::size_t>(s1.B)],
                    &c = FVertices[static_cast<std::size_t>(s2.A)], &d = FVertices[static_cast<std::size_t>(s2.B)];
      const double d1x = b.X - a.X, d1y = b.Y - a.Y, d2x = d.X - c.X, d2y = d.Y - c.Y;
      const double den = d1x * d2y - d1y * d2x;
      // For (0, 0) to (4, 4) and (0, 4) to (4, 0), den is -32 and both t and u are 0.5, so the
      // point is (2, 2). With heights of 15 and 17 there, it gets 16.
      const double t = ((c.X - a.X) * d2y - (c.Y - a.Y) * d2x) / den;
      const double u = ((c.X - a.X) * d1y - (c.Y - a.Y) * d1x) / den;
      const TVertex p{a.X + t * d1x, a.Y + t * d1y, 0.5 * ((a.Z + t * (b.Z - a.Z)) + (c.Z + u * (d.Z - c.Z)))};
      const std::int32_t id = static_cast<std::int32_t>(FVertices.size());
      FVertices.push_back(p);
      FVertexTriangle.push_back(-1);
      const std::int32_t got = InsertVertex(id, FLast);
      // The crossing fell on an existing vertex, as when three breaklines pass through one point,
      // and both segments then share that vertex.
      if (got != id) {
        FVertices.pop_back();
        FVertexTriangle.pop_back();
      }
      if (got < 0) continue;
      // Each segment keeps the crossing by its own parameter, which orders the crossings from its
      // A to its B.
      s1.At.emplace_back(t, got);
      s2.At.emplace_back(u, got);
    }
  }
  for (TSegment& seg : segments) {
    // Crossings at 0.6 and 0.25 are taken as 0.25, then 0.6, giving three parts. If two
    // neighbouring crossings share a vertex, InsertBreakline has nothing to do between them.
    std::sort(seg.At.begin(), seg.At.end());
    std::int32_t from = seg.A;
    for (const auto& [t, v] : seg.At) {
      InsertBreakline(from, v, 0);
      from = v;
    }
    InsertBreakline(from, seg.B, 0);
  }
  // Where parts of breaklines still met in vertices added by flips, the neighbourhood may need
  // more flips to be constrained Delaunay again.
  if (FFallbackSteiners > 0) Legalize();
  return true;
}

}  // namespace velt::terrain
