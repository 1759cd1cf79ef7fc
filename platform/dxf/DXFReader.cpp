#include "DXFReader.h"

#include "TextLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <numbers>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velt::dxf {

const IID& IDXFGeometry::iid() {
  static const IID id = com::MakeGuid("{9007723A-40C9-4904-AE95-3A59C01D7917}");
  return id;
}
const IID& IPirellReader::iid() {
  static const IID id = com::MakeGuid("{1CF7FE03-5D2E-418E-A4EC-99271FFEFC08}");
  return id;
}
const com::CLSID& PirellReaderClassId() {
  static const com::CLSID id = com::MakeGuid("{DC83F065-5071-4A03-9E56-83550E8E004A}");
  return id;
}

namespace {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_OK;

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
bool Finite(Vec3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// The thrown-away outcome of a check that fails: the drawing is not taken.
struct Refused {};
void Check(bool Condition) {
  if (!Condition) throw Refused{};
}

// The object coordinate system of an entity with the extrusion direction N: the DXF rule of the
// arbitrary axis chooses its x axis from N alone, so that the same N always gives the same plane.
class Ocs {
 public:
  explicit Ocs(Vec3 N) {
    const double length = Length(N);
    Check(std::isfinite(length) && length > 1e-12);
    n_ = (1 / length) * N;
    plain_ = n_.x == 0 && n_.y == 0 && n_.z > 0;
    const double limit = 1.0 / 64;
    ax_ = std::fabs(n_.x) < limit && std::fabs(n_.y) < limit ? Cross({0, 1, 0}, n_) : Cross({0, 0, 1}, n_);
    ax_ = (1 / Length(ax_)) * ax_;
    ay_ = Cross(n_, ax_);
  }
  Vec3 ToWorld(Vec3 P) const {
    if (plain_) return P;
    return P.x * ax_ + P.y * ay_ + P.z * n_;
  }
  Vec3 Normal() const { return n_; }

 private:
  Vec3 n_, ax_, ay_;
  bool plain_ = true;
};

// One line of the drawing as read, in world coordinates, before its ends become point numbers.
struct RawLine {
  std::int32_t kind = kDxfLineStraight;
  Vec3 start, end, centre, normal{0, 0, 1};
  double radius = 0;
};
// What the entities give, in the drawing's order: a point of its own or a line.
struct RawItem {
  bool is_point = false;
  Vec3 point;
  RawLine line;
};

// The group-code/value pairs of the text, one at a time.
class Pairs {
 public:
  explicit Pairs(std::string_view Text) : text_(Text) {}

  // The next pair; false at the end of the text. A code without its value, or a code that is not
  // a whole number of the range DXF uses, refuses the file.
  bool Next() {
    std::string_view code;
    if (!Line(&code)) return false;
    code = Trim(code);
    const char* end = code.data() + code.size();
    auto [last, ec] = std::from_chars(code.data(), end, code_);
    Check(ec == std::errc() && last == end && code_ >= 0 && code_ <= 1071);
    Check(Line(&value_));
    return true;
  }

  int Code() const { return code_; }
  std::string_view Text() const { return Trim(value_); }
  bool Is(int Code, std::string_view Value) const { return code_ == Code && Text() == Value; }
  double Real() const {
    const std::string_view t = Text();
    double value = 0;
    auto [last, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    Check(ec == std::errc() && last == t.data() + t.size() && std::isfinite(value));
    return value;
  }
  std::int32_t Integer() const {
    const std::string_view t = Text();
    std::int32_t value = 0;
    auto [last, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    Check(ec == std::errc() && last == t.data() + t.size());
    return value;
  }

 private:
  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
  }
  bool Line(std::string_view* Out) {
    if (pos_ >= text_.size()) return false;
    const velt::TLineEnd end = velt::FindLineEnd(text_, pos_);
    *Out = text_.substr(pos_, end.End - pos_);
    pos_ = end.Next;
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int code_ = 0;
  std::string_view value_;
};

// Reads the entities section into raw items, scaled by Scale.
class EntityReader {
 public:
  EntityReader(Pairs& In, double Scale, bool Spatial, std::vector<RawItem>& Out)
      : in_(In), scale_(Scale), segment_(Spatial ? kDxfLinePolylineSegment : kDxfLineStraight), out_(Out) {}

  // From just after "2 ENTITIES" to its "0 ENDSEC".
  void Section() {
    Check(in_.Next() && in_.Code() == 0);
    for (;;) {
      const std::string_view kind = in_.Text();
      if (kind == "ENDSEC") return;
      if (kind == "LINE") Line();
      else if (kind == "POINT") Point();
      else if (kind == "CIRCLE" || kind == "ARC") ArcOrCircle(kind == "ARC");
      else if (kind == "LWPOLYLINE") LightPolyline();
      else if (kind == "POLYLINE") Polyline();
      else Skip();
    }
  }

 private:
  // The rest of an entity: its pairs up to the next code 0, which is left as the current pair.
  template <class F>
  void Fields(F&& Take) {
    for (;;) {
      Check(in_.Next());  // a section must end with ENDSEC
      if (in_.Code() == 0) return;
      Take(in_.Code());
    }
  }
  void Skip() {
    Fields([](int) {});
  }
  Vec3 Scaled(Vec3 P) const {
    const Vec3 s = scale_ * P;
    Check(Finite(s));
    return s;
  }
  // Sets coordinate Code (10..39, the 1x/2x/3x triple of one point) of the points it belongs to.
  bool Coordinate(int Code, int Base, Vec3& P) {
    if (Code == Base) P.x = in_.Real();
    else if (Code == Base + 10) P.y = in_.Real();
    else if (Code == Base + 20) P.z = in_.Real();
    else return false;
    return true;
  }
  bool Extrusion(int Code, Vec3& N) { return Coordinate(Code, 210, N); }

  void AddPoint(Vec3 P) {
    RawItem item;
    item.is_point = true;
    item.point = Scaled(P);
    out_.push_back(item);
  }
  void AddStraight(Vec3 A, Vec3 B, std::int32_t Kind = kDxfLineStraight) {
    RawItem item;
    item.line.kind = Kind;
    item.line.start = A;
    item.line.end = B;
    out_.push_back(item);
  }
  // An arc counter-clockwise about Normal from Start to End (world coordinates, scaled).
  void AddArc(Vec3 Centre, double Radius, Vec3 Normal, Vec3 Start, Vec3 End) {
    RawItem item;
    item.line = {kDxfLineArc, Start, End, Centre, Normal, Radius};
    out_.push_back(item);
  }
  void AddCircle(Vec3 Centre, double Radius, Vec3 Normal) {
    RawItem item;
    item.line.kind = kDxfLineCircle;
    item.line.centre = Centre;
    item.line.radius = Radius;
    item.line.normal = Normal;
    out_.push_back(item);
  }

  void Line() {
    Vec3 a, b;
    Fields([&](int code) { Coordinate(code, 10, a) || Coordinate(code, 11, b); });
    AddStraight(Scaled(a), Scaled(b));
  }
  void Point() {
    Vec3 p;
    Fields([&](int code) { Coordinate(code, 10, p); });
    AddPoint(p);
  }
  void ArcOrCircle(bool IsArc) {
    Vec3 c, n{0, 0, 1};
    double r = 0, from = 0, to = 360;
    Fields([&](int code) {
      if (code == 40) r = in_.Real();
      else if (code == 50) from = in_.Real();
      else if (code == 51) to = in_.Real();
      else Coordinate(code, 10, c) || Extrusion(code, n);
    });
    Check(r > 0);
    const Ocs ocs(n);
    const double radius = scale_ * r;
    Check(std::isfinite(radius) && radius > 0);
    const Vec3 centre = Scaled(ocs.ToWorld(c));
    double sweep = IsArc ? std::fmod(to - from, 360.0) : 0;
    if (sweep < 0) sweep += 360;
    if (!IsArc || sweep < 1e-12 || sweep > 360 - 1e-12) {
      AddCircle(centre, radius, ocs.Normal());
      return;
    }
    auto at = [&](double degrees) {
      const double a = degrees * (std::numbers::pi / 180);
      return Scaled(ocs.ToWorld({c.x + r * std::cos(a), c.y + r * std::sin(a), c.z}));
    };
    AddArc(centre, radius, ocs.Normal(), at(from), at(to));
  }

  struct Vertex {
    Vec3 p;
    double bulge = 0;
  };
  // The segments of a polyline whose vertices lie in the plane of Ocs (or in the world, when
  // Ocs is nil, for a spatial polyline without bulges).
  void Segments(const std::vector<Vertex>& V, bool Closed, const Ocs* Plane) {
    if (V.empty()) return;
    if (V.size() == 1) {
      AddPoint(Plane ? Plane->ToWorld(V[0].p) : V[0].p);
      return;
    }
    const std::size_t count = Closed ? V.size() : V.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
      const Vertex& a = V[i];
      const Vertex& b = V[(i + 1) % V.size()];
      if (!Plane) {
        AddStraight(Scaled(a.p), Scaled(b.p), segment_);
        continue;
      }
      const Vec3 wa = Scaled(Plane->ToWorld(a.p)), wb = Scaled(Plane->ToWorld(b.p));
      const double dx = b.p.x - a.p.x, dy = b.p.y - a.p.y;
      const double chord = std::hypot(dx, dy);
      if (std::fabs(a.bulge) < 1e-12 || chord == 0) {
        AddStraight(wa, wb, segment_);
        continue;
      }
      // A bulge is the tangent of a quarter of the segment's sweep, positive counter-clockwise.
      const double sweep = 4 * std::atan(a.bulge);
      const double offset = chord / 2 / std::tan(sweep / 2);
      const Vec3 mid{(a.p.x + b.p.x) / 2, (a.p.y + b.p.y) / 2, a.p.z};
      const Vec3 centre{mid.x - dy / chord * offset, mid.y + dx / chord * offset, a.p.z};
      const double radius = std::fabs(scale_ * chord / 2 / std::sin(sweep / 2));
      Check(std::isfinite(radius) && radius > 0);
      const Vec3 n = Plane->Normal();
      // Clockwise about the plane's normal is counter-clockwise about its opposite.
      AddArc(Scaled(Plane->ToWorld(centre)), radius, a.bulge > 0 ? n : -1 * n, wa, wb);
    }
  }

  void LightPolyline() {
    std::optional<std::int32_t> count;
    std::int32_t flags = 0;
    double elevation = 0;
    Vec3 n{0, 0, 1};
    std::vector<Vertex> v;
    Fields([&](int code) {
      if (code == 90) {
        count = in_.Integer();
        Check(*count >= 0);
      } else if (code == 70) {
        flags = in_.Integer();
      } else if (code == 38) {
        elevation = in_.Real();
      } else if (code == 10) {
        v.push_back({{in_.Real(), std::numeric_limits<double>::quiet_NaN(), 0}, 0});
      } else if (code == 20) {
        Check(!v.empty() && std::isnan(v.back().p.y));
        v.back().p.y = in_.Real();
      } else if (code == 42) {
        Check(!v.empty());
        v.back().bulge = in_.Real();
      } else {
        Extrusion(code, n);
      }
    });
    Check(!count || static_cast<std::size_t>(*count) == v.size());
    for (Vertex& vertex : v) {
      Check(!std::isnan(vertex.p.y));
      vertex.p.z = elevation;
    }
    const Ocs ocs(n);
    Segments(v, (flags & 1) != 0, &ocs);
  }

  void Polyline() {
    std::int32_t flags = 0;
    Vec3 base, n{0, 0, 1};
    Fields([&](int code) {
      if (code == 70) flags = in_.Integer();
      else Coordinate(code, 10, base) || Extrusion(code, n);
    });
    std::vector<Vertex> v;
    while (in_.Text() == "VERTEX") {
      Vertex vertex;
      std::int32_t vertex_flags = 0;
      Fields([&](int code) {
        if (code == 42) vertex.bulge = in_.Real();
        else if (code == 70) vertex_flags = in_.Integer();
        else Coordinate(code, 10, vertex.p);
      });
      // Spline frame points and the face records of a mesh are not points of the outline.
      if ((vertex_flags & (16 | 128)) == 0) v.push_back(vertex);
    }
    if (in_.Text() == "SEQEND") Skip();
    if (flags & (16 | 64)) return;  // a polygon or polyface mesh is a surface, not an outline
    const bool spatial = (flags & 8) != 0;
    if (!spatial)
      for (Vertex& vertex : v) vertex.p.z = base.z;
    const Ocs ocs(n);
    Segments(v, (flags & 1) != 0, spatial ? nullptr : &ocs);
  }

  Pairs& in_;
  double scale_;
  std::int32_t segment_;  // the kind of a polyline's straight segment
  std::vector<RawItem>& out_;
};

struct Line {
  std::int32_t kind = kDxfLineStraight;
  std::int32_t start = -1, end = -1;
  TDxfPoint2D centre;
  double radius = 0;
  TDxfVector3D normal{0, 0, 1};
};

class Geometry final : public com::ComObject<Geometry, IDXFGeometry> {
 public:
  std::vector<TDxfVector3D> points;
  std::vector<Line> lines;
  std::vector<std::vector<std::int32_t>> contours;

  HRESULT GetPointCount(std::int32_t* Count) override { return Size(points, Count); }
  HRESULT GetPoint(std::int32_t Index, TDxfPoint2D* Point) override {
    if (!Point) return E_POINTER;
    if (!In(points, Index)) return E_INVALIDARG;
    *Point = {points[Index].X, points[Index].Y};
    return S_OK;
  }
  HRESULT GetPoint3D(std::int32_t Index, TDxfVector3D* Point) override {
    return Field(points, Index, Point, [](const TDxfVector3D& p) { return p; });
  }
  HRESULT GetLineCount(std::int32_t* Count) override { return Size(lines, Count); }
  HRESULT GetLineKind(std::int32_t Index, std::int32_t* Kind) override {
    return Field(lines, Index, Kind, [](const Line& l) { return l.kind; });
  }
  HRESULT GetLineStart(std::int32_t Index, std::int32_t* Point) override {
    return Field(lines, Index, Point, [](const Line& l) { return l.start; });
  }
  HRESULT GetLineEnd(std::int32_t Index, std::int32_t* Point) override {
    return Field(lines, Index, Point, [](const Line& l) { return l.end; });
  }
  HRESULT GetLineCenter(std::int32_t Index, TDxfPoint2D* Center) override {
    return Field(lines, Index, Center, [](const Line& l) { return l.centre; });
  }
  HRESULT GetLineRadius(std::int32_t Index, double* Radius) override {
    return Field(lines, Index, Radius, [](const Line& l) { return l.radius; });
  }
  HRESULT GetLineNormal(std::int32_t Index, TDxfVector3D* Normal) override {
    return Field(lines, Index, Normal, [](const Line& l) { return l.normal; });
  }
  HRESULT GetContourCount(std::int32_t* Count) override { return Size(contours, Count); }
  HRESULT GetContourLineCount(std::int32_t Contour, std::int32_t* Count) override {
    if (!Count) return E_POINTER;
    if (!In(contours, Contour)) return E_INVALIDARG;
    return Size(contours[Contour], Count);
  }
  HRESULT GetContourLine(std::int32_t Contour, std::int32_t Position, std::int32_t* Line) override {
    if (!Line) return E_POINTER;
    if (!In(contours, Contour) || !In(contours[Contour], Position)) return E_INVALIDARG;
    *Line = contours[Contour][Position];
    return S_OK;
  }

 private:
  template <class V>
  static bool In(const V& List, std::int32_t Index) {
    return Index >= 0 && static_cast<std::size_t>(Index) < List.size();
  }
  template <class V>
  static HRESULT Size(const V& List, std::int32_t* Count) {
    if (!Count) return E_POINTER;
    *Count = static_cast<std::int32_t>(List.size());
    return S_OK;
  }
  template <class V, class T, class F>
  static HRESULT Field(const V& List, std::int32_t Index, T* Out, F&& Get) {
    if (!Out) return E_POINTER;
    if (!In(List, Index)) return E_INVALIDARG;
    *Out = Get(List[Index]);
    return S_OK;
  }
};

// Numbers the points in the order of first use, one number for points within Tolerance of each
// other. Points are kept in cells of a grid at least as wide as the tolerance, so that a point's
// partners lie in its own cell or in one next to it.
class PointMerger {
 public:
  PointMerger(double Tolerance, double Size, bool Spatial, std::vector<TDxfVector3D>& Points)
      : tol2_(Tolerance * Tolerance), spatial_(Spatial), points_(Points) {
    cell_ = std::max({Tolerance, Size * 1e-15, std::numeric_limits<double>::min()});
  }

  std::int32_t Number(Vec3 P) {
    if (!spatial_) P.z = 0;
    const std::array<std::int64_t, 3> cell{Cell(P.x), Cell(P.y), Cell(P.z)};
    const int reach_z = spatial_ ? 1 : 0;
    for (std::int64_t i = -1; i <= 1; ++i)
      for (std::int64_t j = -1; j <= 1; ++j)
        for (std::int64_t k = -reach_z; k <= reach_z; ++k) {
          auto found = heads_.find(Key({cell[0] + i, cell[1] + j, cell[2] + k}));
          for (std::int32_t n = found == heads_.end() ? -1 : found->second; n >= 0; n = next_[n]) {
            const TDxfVector3D& q = points_[n];
            const double dx = q.X - P.x, dy = q.Y - P.y, dz = q.Z - P.z;
            if (dx * dx + dy * dy + dz * dz <= tol2_) return n;
          }
        }
    Check(points_.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    const auto n = static_cast<std::int32_t>(points_.size());
    points_.push_back({P.x, P.y, P.z});
    auto [head, added] = heads_.try_emplace(Key(cell), n);
    next_.push_back(added ? -1 : head->second);
    head->second = n;
    return n;
  }

 private:
  std::int64_t Cell(double V) const { return static_cast<std::int64_t>(std::floor(V / cell_)); }
  static std::uint64_t Key(const std::array<std::int64_t, 3>& C) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t c : C) h = (h ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    return h;
  }

  double tol2_, cell_;
  bool spatial_;
  std::vector<TDxfVector3D>& points_;
  // The last point of each cell's chain (keyed by the cell's hash; a shared hash only lengthens
  // the chain) and each point's predecessor in its chain.
  std::unordered_map<std::uint64_t, std::int32_t> heads_;
  std::vector<std::int32_t> next_;
};

// A contour is a run of lines in which every point joins exactly two lines, and a circle.
void FindContours(Geometry& G) {
  const std::size_t np = G.points.size();
  std::vector<std::int32_t> degree(np, 0);
  std::vector<std::array<std::int32_t, 2>> at(np, {-1, -1});
  std::vector<std::int32_t> parent(np);
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](std::int32_t p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
  };
  for (std::size_t i = 0; i < G.lines.size(); ++i) {
    const Line& l = G.lines[i];
    if (l.kind == kDxfLineCircle) continue;
    for (std::int32_t p : {l.start, l.end}) {
      if (degree[p] < 2) at[p][degree[p]] = static_cast<std::int32_t>(i);
      ++degree[p];
    }
    parent[root(l.start)] = root(l.end);
  }
  std::vector<char> closed(np, 1);
  for (std::size_t p = 0; p < np; ++p)
    if (degree[p] != 2 && degree[p] != 0) closed[root(static_cast<std::int32_t>(p))] = 0;

  std::vector<char> used(G.lines.size(), 0);
  for (std::size_t i = 0; i < G.lines.size(); ++i) {
    if (used[i]) continue;
    const Line& first = G.lines[i];
    if (first.kind == kDxfLineCircle) {
      G.contours.push_back({static_cast<std::int32_t>(i)});
      continue;
    }
    if (!closed[root(first.start)]) continue;
    std::vector<std::int32_t> chain;
    auto line = static_cast<std::int32_t>(i);
    std::int32_t point = first.start;
    do {
      used[line] = 1;
      chain.push_back(line);
      const Line& l = G.lines[line];
      point = l.start == point ? l.end : l.start;
      line = at[point][0] == line ? at[point][1] : at[point][0];
    } while (line != static_cast<std::int32_t>(i));
    G.contours.push_back(std::move(chain));
  }
}

// Whether an arc taken before joins the points of Arc about its centre the same way round; Arc is
// taken (under Key) when none does.
bool SameArcTaken(const std::vector<Line>& Lines, std::unordered_multimap<std::uint64_t, std::size_t>& Taken,
                  std::uint64_t Key, const Line& Arc, double Tolerance, double Size) {
  // The centre of an arc given by its bulge is worked out from its chord: a looser measure than
  // the points' one, still far below any two arcs that differ.
  const double near = std::max(Tolerance, 1e-7 * std::max(1.0, Size));
  const auto [from, to] = Taken.equal_range(Key);
  for (auto it = from; it != to; ++it) {
    const Line& other = Lines[it->second];
    if (std::hypot(other.centre.X - Arc.centre.X, other.centre.Y - Arc.centre.Y) > near ||
        std::fabs(other.radius - Arc.radius) > near)
      continue;
    const double turn = other.normal.X * Arc.normal.X + other.normal.Y * Arc.normal.Y + other.normal.Z * Arc.normal.Z;
    // From the same start about the same normal, or from the other end about the opposite one.
    if ((other.start == Arc.start) == (turn > 0)) return true;
  }
  Taken.emplace(Key, Lines.size());
  return false;
}

void Build(const std::vector<RawItem>& Items, bool Spatial, std::optional<double> Tolerance, Geometry& G) {
  double size = 0;
  auto grow = [&](Vec3 p) {
    size = std::max({size, std::fabs(p.x), std::fabs(p.y), Spatial ? std::fabs(p.z) : 0.0});
  };
  for (const RawItem& item : Items) {
    if (item.is_point) {
      grow(item.point);
    } else if (item.line.kind != kDxfLineCircle) {
      grow(item.line.start);
      grow(item.line.end);
    }
  }
  const double tolerance = Tolerance ? *Tolerance : 1e-9 * std::max(1.0, size);
  PointMerger merger(tolerance, size, Spatial, G.points);
  // The straight lines taken so far by their two points, either way round: a drawing that draws
  // an outline over its lines (a region written as a polyline beside the lines that bound it)
  // holds each side twice, and one side must be one line, or no contour closes.
  std::unordered_set<std::uint64_t> straight;
  // The arcs taken so far by their two points; two arcs between the same points are one when they
  // go round the same centre the same way (seen from either end), any other pair stays two.
  std::unordered_multimap<std::uint64_t, std::size_t> arcs;
  auto pair_key = [](std::int32_t A, std::int32_t B) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(A, B))) << 32) |
           static_cast<std::uint32_t>(std::max(A, B));
  };
  for (const RawItem& item : Items) {
    if (item.is_point) {
      merger.Number(item.point);
      continue;
    }
    const RawLine& raw = item.line;
    Line line;
    line.kind = raw.kind;
    line.centre = {raw.centre.x, raw.centre.y};
    line.radius = raw.radius;
    line.normal = {raw.normal.x, raw.normal.y, raw.normal.z};
    if (raw.kind != kDxfLineCircle) {
      line.start = merger.Number(raw.start);
      line.end = merger.Number(raw.end);
      if (line.start == line.end) {
        if (raw.kind != kDxfLineArc) continue;  // a line of no length is no line
        line.kind = kDxfLineCircle;             // an arc whose ends meet goes all round
        line.start = line.end = -1;
      } else if (line.kind == kDxfLineStraight && !straight.insert(pair_key(line.start, line.end)).second) {
        continue;  // the same side drawn once more
      } else if (line.kind == kDxfLineArc && SameArcTaken(G.lines, arcs, pair_key(line.start, line.end), line, tolerance, size)) {
        continue;  // an arc side of an outline drawn once more, as a bulge or an ARC
      }
    }
    Check(G.lines.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    G.lines.push_back(line);
  }
  FindContours(G);
}

class Reader final : public com::ComObject<Reader, IPirellReader> {
 public:
  HRESULT ReadDxf(const std::string& FileName, std::int32_t Use, std::int32_t Options, double* Value,
                  IUnknown*, IUnknown** Geometry, IUnknown*, bool* Ok) override {
    if (!Value || !Geometry || !Ok) return E_POINTER;
    *Geometry = nullptr;
    *Ok = false;
    if ((Use != kDxfUsePlan && Use != kDxfUseSpatial) || !std::isfinite(*Value) ||
        (Options == 0 ? *Value <= 0 : *Value < 0))
      return E_INVALIDARG;
    std::string text;
    if (!ReadWhole(FileName, &text)) return S_OK;
    com::ComPtr<IDXFGeometry> made;
    if (!ReadDxfGeometry(text, Use, Options, *Value, &made)) return S_OK;
    *Geometry = made.Detach();
    *Ok = true;
    return S_OK;
  }

 private:
  // The file's bytes, when it is a regular file no larger than the reader takes.
  static bool ReadWhole(const std::string& Name, std::string* Text) {
    if (Name.empty() || Name.find('\0') != std::string::npos) return false;
    // Not blocking on opening: a named pipe put in the file's place must not hang the program.
    const int fd = ::open(Name.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<std::uintmax_t>(st.st_size) <= kDxfMaxFileSize;
    if (ok) {
      try {
        Text->resize(static_cast<std::size_t>(st.st_size));
      } catch (const std::bad_alloc&) {
        ok = false;
      }
    }
    std::size_t done = 0;
    while (ok && done < Text->size()) {
      const ssize_t n = ::read(fd, Text->data() + done, Text->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false;  // shorter than it said: changed while read
      else done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
  }
};

}  // namespace

bool ReadDxfGeometry(std::string_view Text, std::int32_t Use, std::int32_t Options, double Value,
                     com::ComPtr<IDXFGeometry>* Out) {
  if (!Out) return false;
  Out->Reset();
  if ((Use != kDxfUsePlan && Use != kDxfUseSpatial) || !std::isfinite(Value) ||
      (Options == 0 ? Value <= 0 : Value < 0))
    return false;
  try {
    std::vector<RawItem> items;
    Pairs in(Text);
    bool ended = false;
    while (!ended && in.Next()) {
      Check(in.Code() == 0);
      if (in.Text() == "EOF") {
        ended = true;
      } else if (in.Text() == "SECTION") {
        Check(in.Next() && in.Code() == 2);
        if (in.Text() == "ENTITIES") {
          EntityReader(in, Options == 0 ? Value : 1.0, Use == kDxfUseSpatial, items).Section();
        } else {
          do Check(in.Next());
          while (!in.Is(0, "ENDSEC"));
        }
      } else {
        Check(false);  // between sections stand only sections and the end of file
      }
    }
    com::ComPtr<Geometry> g(new Geometry);
    Build(items, Use == kDxfUseSpatial, Options == 0 ? std::nullopt : std::optional<double>(Value), *g);
    *Out = com::ComPtr<IDXFGeometry>(g.Get());
    return true;
  } catch (const Refused&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

com::ComPtr<IPirellReader> NewPirellReader() { return com::ComPtr<IPirellReader>(new Reader); }

}  // namespace velt::dxf
