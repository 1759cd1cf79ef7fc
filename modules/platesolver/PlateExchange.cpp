// The binary exchange file: the input part the plate program writes and the result part the
// solver writes back over it. Little-endian, no padding.

#include "PlateModel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace velt::platesolver {
namespace {

// Reader and Writer copy values as raw bytes with fixed widths of 4 and 8, so these sizes are part
// of the file format.
static_assert(sizeof(double) == 8 && sizeof(std::int32_t) == 4);

// Take() either consumes a whole value or fails without moving, so pos_ never passes the end and
// Left() cannot wrap below zero.
class Reader {
 public:
  explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  bool Int(std::int32_t& v) { return Take(&v, 4); }
  bool Double(double& v) { return Take(&v, 8); }
  std::size_t Left() const { return bytes_.size() - pos_; }
  std::size_t Position() const { return pos_; }
  // A count whose records (of at least `bytes` each) cannot fit in what is left is refused
  // before anything is allocated for it.
  bool Fits(std::int32_t count, std::size_t bytes) const {
    // Dividing what is left avoids the overflow that count * bytes could cause: with 100 bytes
    // left and 16-byte records, 100 / 16 = 6, so a count of 7 is refused.
    return count >= 0 && static_cast<std::size_t>(count) <= Left() / bytes;
  }

 private:
  bool Take(void* out, std::size_t n) {
    if (Left() < n) return false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  // A reference, not a copy: the vector must outlive the reader and keep its size while it is
  // being read.
  const std::vector<unsigned char>& bytes_;
  std::size_t pos_ = 0;
};

class Writer {
 public:
  void Int(std::int32_t v) { Put(&v, 4); }
  void Double(double v) { Put(&v, 8); }
  // Overwrites four bytes already written; `at` must be an offset taken from bytes.size() just
  // before an Int() call.
  void PatchInt(std::size_t at, std::int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }
  std::vector<unsigned char> bytes;

 private:
  void Put(const void* p, std::size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), c, c + n);
  }
};

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Signed: positive when a, b, c run counter-clockwise. The arguments are 1-based node numbers, so
// this works after Parse() has raised them.
double TwiceArea(const PlateModel& m, std::int32_t a, std::int32_t b, std::int32_t c) {
  const PlateNode &p = m.nodes[a - 1], &q = m.nodes[b - 1], &r = m.nodes[c - 1];
  return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
}

// Reads the sections in file order, moving one shared position through the bytes. It returns at
// the first failure and may leave m half filled; ParseExchangeInput() clears it in that case.
std::int32_t Parse(const std::vector<unsigned char>& bytes, PlateModel& m) {
  Reader in(bytes);
  std::int32_t h[14];
  for (auto& w : h)
    if (!in.Int(w)) return kRunRead;
  if (h[0] < 0 || static_cast<std::size_t>(h[0]) != bytes.size()) return kRunRead;
  for (int i = 1; i < 14; ++i)
    if (h[i] < 0) return kRunRead;
  // All counts are known from the header before any section is read, so an index can be checked
  // against a section that comes later, as an element's macro is.
  const std::int32_t nn = h[1], ne = h[2], nl = h[3], nm = h[4], nlc = h[9];

  if (!in.Fits(nn, 16)) return kRunRead;
  m.nodes.resize(nn);
  for (auto& p : m.nodes)
    if (!in.Double(p.x) || !in.Double(p.y)) return kRunRead;

  if (!in.Fits(ne, 20)) return kRunRead;
  m.elements.resize(ne);
  for (auto& e : m.elements) {
    for (auto& n : e.n)
      if (!in.Int(n)) return kRunRead;
    if (!in.Int(e.macro)) return kRunRead;
    for (int i = 0; i < 3; ++i)
      if (!InRange(e.n[i], 0, nn - 1)) return kRunRead;
    // In the file -1 marks a triangle. Raising every node by one below turns it into 0, which is
    // what Count() tests: (4, 7, 9, -1) becomes (5, 8, 10, 0) and counts 3 nodes.
    if (e.n[3] != -1 && !InRange(e.n[3], 0, nn - 1)) return kRunRead;
    if (!InRange(e.macro, 0, nm - 1)) return kRunRead;
    for (auto& n : e.n) n += 1;
    e.macro += 1;
  }

  if (!in.Fits(nl, 4)) return kRunRead;
  m.lines.resize(nl);
  for (auto& l : m.lines) {
    std::int32_t k;
    // This count stands inside the section, not in the header, so Fits() is also what refuses a
    // negative one here.
    if (!in.Int(k) || !in.Fits(k, 20)) return kRunRead;
    l.nodes.resize(k);
    for (auto& n : l.nodes) {
      // Read to move the position past them; the model does not keep these two values.
      double nx, ny;
      if (!in.Int(n) || !in.Double(nx) || !in.Double(ny)) return kRunRead;
      if (!InRange(n, 0, nn - 1)) return kRunRead;
      n += 1;
    }
  }

  if (!in.Fits(h[5], 28)) return kRunRead;
  m.point_supports.resize(h[5]);
  for (auto& s : m.point_supports) {
    if (!in.Int(s.node) || !in.Double(s.wz) || !in.Double(s.fix) || !in.Double(s.fiy))
      return kRunRead;
    if (!InRange(s.node, 0, nn - 1)) return kRunRead;
    s.node += 1;
  }

  if (!in.Fits(h[6], 20)) return kRunRead;
  m.line_supports.resize(h[6]);
  for (auto& s : m.line_supports) {
    if (!in.Int(s.line) || !in.Double(s.wz) || !in.Double(s.fit)) return kRunRead;
    // The range test must come first, since it guards the lookup in m.lines. A line with fewer
    // than two nodes has no length to support.
    if (!InRange(s.line, 0, nl - 1) || m.lines[s.line].nodes.size() < 2) return kRunRead;
    s.line += 1;
  }

  if (!in.Fits(nm, 36)) return kRunRead;
  m.macros.resize(nm);
  for (auto& p : m.macros)
    if (!in.Int(p.index) || !in.Double(p.thickness) || !in.Double(p.e) || !in.Double(p.g) ||
        !in.Double(p.alfa))
      return kRunRead;

  if (!in.Fits(h[7], 20)) return kRunRead;
  m.subsoils.resize(h[7]);
  for (auto& s : m.subsoils) {
    if (!in.Int(s.macro) || !in.Double(s.c1) || !in.Double(s.c2)) return kRunRead;
    if (!InRange(s.macro, 0, nm - 1)) return kRunRead;
  }

  if (!in.Fits(h[8], 60)) return kRunRead;
  m.beams.resize(h[8]);
  for (auto& b : m.beams) {
    if (!in.Int(b.line) || !in.Double(b.e) || !in.Double(b.g) || !in.Double(b.alfa) ||
        !in.Double(b.it) || !in.Double(b.i2) || !in.Double(b.a) || !in.Double(b.as))
      return kRunRead;
    if (!InRange(b.line, 0, nl - 1) || m.lines[b.line].nodes.size() < 2) return kRunRead;
    b.line += 1;
  }

  if (!in.Fits(nlc, 4)) return kRunRead;
  m.load_case_codes.resize(nlc);
  for (auto& c : m.load_case_codes)
    if (!in.Int(c)) return kRunRead;

  if (!in.Fits(h[10], 32)) return kRunRead;
  m.nodal_loads.resize(h[10]);
  for (auto& l : m.nodal_loads) {
    if (!in.Int(l.node) || !in.Int(l.lc) || !in.Double(l.pz) || !in.Double(l.mx) ||
        !in.Double(l.my))
      return kRunRead;
    if (!InRange(l.node, 0, nn - 1) || !InRange(l.lc, 0, nlc - 1)) return kRunRead;
    l.node += 1;
  }

  if (!in.Fits(h[11], 48)) return kRunRead;
  m.point_loads.resize(h[11]);
  for (auto& l : m.point_loads) {
    if (!in.Double(l.x) || !in.Double(l.y) || !in.Int(l.element) || !in.Int(l.lc) ||
        !in.Double(l.pz) || !in.Double(l.mx) || !in.Double(l.my))
      return kRunRead;
    if (!InRange(l.lc, 0, nlc - 1)) return kRunRead;
  }

  // The two temperature sections share one record layout, 4 + 4 + 8 + 8 = 24 bytes, and follow
  // each other: lines first, then macros.
  for (int section = 0; section < 2; ++section) {
    std::int32_t count = h[12 + section];
    if (!in.Fits(count, 24)) return kRunRead;
    auto& list = section == 0 ? m.line_temperatures : m.macro_temperatures;
    list.resize(count);
    for (auto& t : list)
      if (!in.Int(t.index) || !in.Int(t.lc) || !in.Double(t.delta) || !in.Double(t.height))
        return kRunRead;
  }
  // The counts must use up the bytes exactly. With all counts zero, for instance, the 14 header
  // words alone make a valid input of 56 bytes, with 56 in word 0.
  if (in.Position() != bytes.size()) return kRunRead;

  // Elements the solver cannot integrate are refused: a node named twice, or a clockwise or flat
  // outline, which would give a negative or zero Jacobian.
  for (const auto& e : m.elements) {
    for (int i = 0; i < e.Count(); ++i)
      for (int j = i + 1; j < e.Count(); ++j)
        if (e.n[i] == e.n[j]) return kRunRead;
    double a = TwiceArea(m, e.n[0], e.n[1], e.n[2]);
    // The second triangle across the diagonal completes the quadrilateral. The unit square taken
    // counter-clockwise gives 1 + 1 = 2, taken clockwise -2.
    if (e.Count() == 4) a += TwiceArea(m, e.n[2], e.n[3], e.n[0]);
    // Written as a negation so that an area that is not a number is refused as well.
    if (!(a > 0)) return kRunRead;
  }
  return kRunOk;
}

}  // namespace

std::int32_t ParseExchangeInput(const std::vector<unsigned char>& bytes, PlateModel& model) {
  // Cleared before and after a failure, so the caller gets either a complete model or an empty
  // one, never leftovers.
  model = PlateModel{};
  std::int32_t code = Parse(bytes, model);
  if (code != kRunOk) model = PlateModel{};
  return code;
}

// For each case, forces and contact must have as many entries as displacements, and beams at least
// as many as the model, because they are indexed by those counts.
std::vector<unsigned char> FormatExchangeResults(const PlateModel& model, const PlateResults& r) {
  Writer out;
  out.Int(static_cast<std::int32_t>(r.cases.size()));
  for (const auto& c : r.cases) {
    const auto n = static_cast<std::int32_t>(c.displacements.size());
    out.Int(n);
    for (std::int32_t i = 0; i < n; ++i) {
      out.Int(i);
      out.Double(c.displacements[i].w);
      out.Double(c.displacements[i].fix);
      out.Double(c.displacements[i].fiy);
    }
    out.Int(n);
    for (std::int32_t i = 0; i < n; ++i) {
      const auto& f = c.forces[i];
      out.Int(i);
      // The three moments change sign on the way out; the shear forces keep theirs.
      out.Double(-f.mx);
      out.Double(-f.my);
      out.Double(-f.mxy);
      out.Double(f.qx);
      out.Double(f.qy);
    }
    // Remembers where the reaction count belongs; a zero holds the place until the records are
    // written.
    const std::size_t count_at = out.bytes.size();
    out.Int(0);
    for (const auto& re : c.reactions) {
      out.Int(re.node);
      out.Double(re.rz);
      out.Double(re.rx);
      out.Double(re.ry);
    }
    out.PatchInt(count_at, static_cast<std::int32_t>(c.reactions.size()));
    out.Int(n);
    for (std::int32_t i = 0; i < n; ++i) {
      out.Int(i);
      out.Double(c.contact[i]);
    }
    out.Int(static_cast<std::int32_t>(model.beams.size()));
    for (std::size_t b = 0; b < model.beams.size(); ++b) {
      // Back to the file's 0-based line index; the node numbers in the records are 0-based
      // already.
      out.Int(model.beams[b].line - 1);
      out.Int(static_cast<std::int32_t>(c.beams[b].size()));
      for (const auto& rec : c.beams[b]) {
        out.Int(rec.node);
        out.Double(rec.q);
        out.Double(rec.mt);
        out.Double(rec.m);
      }
    }
  }
  return out.bytes;
}

namespace {
// The type is checked on the open descriptor rather than the path, so it describes the very file
// that will be used. The caller must close the descriptor returned.
int OpenRegular(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

bool ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes) {
  int fd = OpenRegular(path, O_RDONLY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      // A read of zero means the file ended before the size found above, which counts as failure.
      // An empty file skips the loop and succeeds with no bytes.
      if (got <= 0) ok = false;
      else done += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return ok;
}

bool OverwriteFileStart(const std::string& path, const std::vector<unsigned char>& bytes) {
  // Opened without O_TRUNC, so whatever lies beyond the new bytes stays in the file.
  int fd = OpenRegular(path, O_WRONLY);
  if (fd < 0) return false;
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    // A write may take fewer bytes than asked, so the loop goes on from `done`, which is both the
    // buffer and the file offset.
    ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                           static_cast<off_t>(done));
    if (put <= 0) ok = false;
    else done += static_cast<std::size_t>(put);
  }
  // Some write errors are reported only at close, so its result counts too. After false, the start
  // of the file may already hold some of the new bytes.
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace velt::platesolver
