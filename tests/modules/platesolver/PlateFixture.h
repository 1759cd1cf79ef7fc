/*
 * Builds PlateModel objects in memory, turns them into the byte image a run reads from disk, and
 * supplies the surroundings of such a run. A test starts with GridPlate, adds edges, supports and
 * loads to the returned model, then analyses it directly or passes it through ExchangeBytes and
 * WriteBytes to a path in a TempFolder and fetches the outcome with ReadBytes. Node, line and
 * element-to-macro references in the model count from 1, and ExchangeBytes lowers them by one.
 * Load case and point-load element indices count from 0 and go out unchanged.
 */
#pragma once
// Small plate models for the tests: rectangular meshes of quadrilaterals or triangles, the
// exchange file written from the layout field by field, a progress object that records its
// calls, and a private temporary folder.

#include "PlateModel.h"
#include "PlatvikInterfaces.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace velt::platesolver::test {

// Ties one folder on disk to the lifetime of this object, including whatever the tests put into
// it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "platesolver-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name once the call succeeds. On
    // failure path_ stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The check keeps a failed construction from removing anything, and the error_code overload
    // keeps file system errors from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would hold the same path, and the first of the two to die would delete the folder under
  // the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Node (i, j) of an nx × ny grid over [0, a] × [0, b] has index i + j·(nx + 1) (0-based in the
// file, +1 in the model).
inline std::int32_t GridNode(int nx, int i, int j) { return i + j * (nx + 1) + 1; }

// One macro-element (E, G, t); quadrilaterals, or each cell cut from lower left to upper right.
inline PlateModel GridPlate(int nx, int ny, double a, double b, double e, double g, double t,
                            bool triangles = false) {
  PlateModel m;
  // x runs in the inner loop because GridNode assumes this order: with nx = 2, node (1, 1) is the
  // fifth pushed, 1 + 1·3 + 1 = 5.
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) m.nodes.push_back({a * i / nx, b * j / ny});
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Corners are listed counter-clockwise, which makes the areas computed in the load helpers
      // positive.
      std::int32_t p00 = GridNode(nx, i, j), p10 = GridNode(nx, i + 1, j),
                   p11 = GridNode(nx, i + 1, j + 1), p01 = GridNode(nx, i, j + 1);
      if (triangles) {
        // The 0 in fourth place means no node, since model nodes count from 1; ExchangeBytes turns
        // it into −1.
        m.elements.push_back({{p00, p10, p11, 0}, 1});
        m.elements.push_back({{p00, p11, p01, 0}, 1});
      } else {
        m.elements.push_back({{p00, p10, p11, p01}, 1});
      }
    }
  // The record's own index is 0, although the elements refer to this macro-element as 1.
  m.macros.push_back({0, t, e, g, 0});
  return m;
}

// The four edges of a grid as lines (bottom, right, top, left), nodes in order along each.
inline void AddEdgeLines(PlateModel& m, int nx, int ny) {
  // Together the lines walk round the plate counter-clockwise, and each corner node belongs to two
  // of them. In a model that had no lines they become numbers 1 to 4.
  PlateLine bottom, right, top, left;
  for (int i = 0; i <= nx; ++i) bottom.nodes.push_back(GridNode(nx, i, 0));
  for (int j = 0; j <= ny; ++j) right.nodes.push_back(GridNode(nx, nx, j));
  for (int i = nx; i >= 0; --i) top.nodes.push_back(GridNode(nx, i, ny));
  for (int j = ny; j >= 0; --j) left.nodes.push_back(GridNode(nx, 0, j));
  for (auto* l : {&bottom, &right, &top, &left}) m.lines.push_back(*l);
}

// Nodal loads q·(share of each element's area) for a uniform load q in load case lc.
inline void AddUniformLoad(PlateModel& m, double q, std::int32_t lc) {
  // Shares are summed first so that a node gets one load rather than one per adjoining element.
  // For q = 1 on unit square cells an inner node collects 4 · 1/4 = 1, an edge node 1/2 and a
  // corner 1/4.
  std::vector<double> share(m.nodes.size(), 0.0);
  for (const auto& e : m.elements) {
    double area = 0;
    const int k = e.Count();
    for (int i = 0; i < k; ++i) {
      const auto& p = m.nodes[e.n[i] - 1];
      // The modulo joins the last corner to the first and so closes the outline for the area sum.
      const auto& r = m.nodes[e.n[(i + 1) % k] - 1];
      area += p.x * r.y - r.x * p.y;
    }
    area /= 2;
    for (int i = 0; i < k; ++i) share[e.n[i] - 1] += q * area / k;
  }
  for (std::size_t i = 0; i < share.size(); ++i)
    if (share[i] != 0) m.nodal_loads.push_back({static_cast<std::int32_t>(i + 1), lc, share[i], 0, 0});
}

// A uniform load q in load case lc as the plate program hands a macro-element's load over: each
// element's resultant q·area as a point load at its centroid.
inline void AddUniformPointLoads(PlateModel& m, double q, std::int32_t lc) {
  for (std::size_t ei = 0; ei < m.elements.size(); ++ei) {
    const PlateElement& e = m.elements[ei];
    const int k = e.Count();
    double area = 0, cx = 0, cy = 0;
    for (int i = 0; i < k; ++i) {
      const auto& p = m.nodes[e.n[i] - 1];
      const auto& r = m.nodes[e.n[(i + 1) % k] - 1];
      const double c = p.x * r.y - r.x * p.y;
      area += c / 2;
      cx += (p.x + r.x) * c;
      cy += (p.y + r.y) * c;
    }
    // The centroid is the moment sum over 6·area, with area already halved. For a unit square at
    // the origin c is 0, 1, 1, 0, so area = 1, cx = 2 + 1 = 3 and x = 3/6 = 0.5.
    m.point_loads.push_back({cx / (6 * area), cy / (6 * area), static_cast<std::int32_t>(ei), lc, q * area, 0, 0});
  }
}

// The exchange file's input part, written as the plate program writes it (0-based indices).
class ExchangeWriter {
 public:
  void Int(std::int32_t v) { Put(&v, 4); }
  void Double(double v) { Put(&v, 8); }
  std::vector<unsigned char> bytes;

 private:
  // Appends the bytes as they lie in memory, without padding, so a double may start at an offset
  // that is not a multiple of 8.
  void Put(const void* p, std::size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), c, c + n);
  }
};

inline std::vector<unsigned char> ExchangeBytes(const PlateModel& m) {
  ExchangeWriter w;
  // Counts and records differ in order: macro-elements are counted fourth, yet their records
  // follow the line supports.
  const std::int32_t counts[13] = {
      static_cast<std::int32_t>(m.nodes.size()),          static_cast<std::int32_t>(m.elements.size()),
      static_cast<std::int32_t>(m.lines.size()),          static_cast<std::int32_t>(m.macros.size()),
      static_cast<std::int32_t>(m.point_supports.size()), static_cast<std::int32_t>(m.line_supports.size()),
      static_cast<std::int32_t>(m.subsoils.size()),       static_cast<std::int32_t>(m.beams.size()),
      static_cast<std::int32_t>(m.load_case_codes.size()), static_cast<std::int32_t>(m.nodal_loads.size()),
      static_cast<std::int32_t>(m.point_loads.size()),    static_cast<std::int32_t>(m.line_temperatures.size()),
      static_cast<std::int32_t>(m.macro_temperatures.size())};
  // Holds the place of the total size, which is known once the records are appended and is copied
  // in at the end.
  w.Int(0);
  for (auto c : counts) w.Int(c);
  for (const auto& p : m.nodes) {
    w.Double(p.x);
    w.Double(p.y);
  }
  for (const auto& e : m.elements) {
    for (int i = 0; i < 4; ++i) w.Int(e.n[i] - 1);
    w.Int(e.macro - 1);
  }
  for (const auto& l : m.lines) {
    w.Int(static_cast<std::int32_t>(l.nodes.size()));
    for (auto n : l.nodes) {
      // Each line node takes 20 bytes: its index and two constant doubles that do not come from
      // the model.
      w.Int(n - 1);
      w.Double(0);
      w.Double(1);
    }
  }
  for (const auto& s : m.point_supports) {
    w.Int(s.node - 1);
    w.Double(s.wz);
    w.Double(s.fix);
    w.Double(s.fiy);
  }
  for (const auto& s : m.line_supports) {
    w.Int(s.line - 1);
    w.Double(s.wz);
    w.Double(s.fit);
  }
  for (const auto& p : m.macros) {
    w.Int(p.index);
    w.Double(p.thickness);
    w.Double(p.e);
    w.Double(p.g);
    w.Double(p.alfa);
  }
  for (const auto& s : m.subsoils) {
    w.Int(s.macro);
    w.Double(s.c1);
    w.Double(s.c2);
  }
  for (const auto& b : m.beams) {
    w.Int(b.line - 1);
    for (double v : {b.e, b.g, b.alfa, b.it, b.i2, b.a, b.as}) w.Double(v);
  }
  for (auto c : m.load_case_codes) w.Int(c);
  for (const auto& l : m.nodal_loads) {
    w.Int(l.node - 1);
    w.Int(l.lc);
    w.Double(l.pz);
    w.Double(l.mx);
    w.Double(l.my);
  }
  for (const auto& l : m.point_loads) {
    w.Double(l.x);
    w.Double(l.y);
    w.Int(l.element);
    w.Int(l.lc);
    w.Double(l.pz);
    w.Double(l.mx);
    w.Double(l.my);
  }
  for (const auto* list : {&m.line_temperatures, &m.macro_temperatures})
    for (const auto& t : *list) {
      w.Int(t.index);
      w.Int(t.lc);
      w.Double(t.delta);
      w.Double(t.height);
    }
  const auto size = static_cast<std::int32_t>(w.bytes.size());
  std::memcpy(w.bytes.data(), &size, 4);
  return w.bytes;
}

// The input size by the layout's formula.
inline std::size_t ExpectedInputSize(const PlateModel& m) {
  // Computed apart from ExchangeBytes, so comparing the two shows a field changed in one alone.
  // The 56 is 14 integers, the size and 13 counts. A bare one-cell quadrilateral plate gives 56 +
  // 4·16 + 20 + 36 = 176.
  std::size_t lines = 0;
  for (const auto& l : m.lines) lines += 4 + 20 * l.nodes.size();
  return 56 + 16 * m.nodes.size() + 20 * m.elements.size() + lines + 28 * m.point_supports.size() +
         20 * m.line_supports.size() + 36 * m.macros.size() + 20 * m.subsoils.size() +
         60 * m.beams.size() + 4 * m.load_case_codes.size() + 32 * m.nodal_loads.size() +
         48 * m.point_loads.size() + 24 * m.line_temperatures.size() +
         24 * m.macro_temperatures.size();
}

// Truncation drops the bytes of an earlier file, so a path can be used again; the stream's
// destructor closes the file before the function returns.
inline void WriteBytes(const std::filesystem::path& p, const std::vector<unsigned char>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
// Stream buffer iterators copy raw bytes, whitespace included. A file that cannot be opened gives
// an empty vector.
inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records every call as text: "T:1", "C:100", "P:50", "I:3".
class RecordingProgress final : public IVavovVypProgress {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (iid == IUnknown::iid() || iid == IVavovVypProgress::iid()) {
      *object = static_cast<IVavovVypProgress*>(this);
      AddRef();
      return com::S_OK;
    }
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return ++refs; }
  // Counts without deleting, because the tests keep the object on the stack and read refs
  // afterwards.
  com::ULONG Release() override { return --refs; }
  HRESULT ChangeText(const char16_t* text) override {
    std::string s = "T:";
    // The narrowing cast keeps ASCII text intact, which is enough for texts such as "1".
    for (const char16_t* p = text; *p; ++p) s += static_cast<char>(*p);
    calls.push_back(s);
    return com::S_OK;
  }
  HRESULT ChangeInt(std::int32_t v) override {
    calls.push_back("I:" + std::to_string(v));
    return com::S_OK;
  }
  HRESULT ClearProgress(double v) override {
    calls.push_back("C:" + Num(v));
    return com::S_OK;
  }
  HRESULT ProgressTo(double v) override {
    calls.push_back("P:" + Num(v));
    return com::S_OK;
  }
  static std::string Num(double v) {
    char buf[32];
    // %g drops trailing zeros and keeps six significant digits: 50.0 becomes "50" and 31.25 stays
    // "31.25".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }
  com::ULONG refs = 1;
  std::vector<std::string> calls;
};

}  // namespace velt::platesolver::test
