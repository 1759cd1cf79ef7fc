/*
 * Turns control, point, breakline and borehole texts into structures, and moves a terrain model to
 * and from a group of binary files that share one base path. The text parsers split their input
 * with Lines and stop with a status at the first line they refuse. WriteModel builds each file in
 * memory behind a 16-byte header and hands it to WriteFileAtomically; the readers load a file with
 * ReadWholeFile, check its header with OpenRecords and then decode fixed offsets. Point, edge and
 * triangle numbers start at 1 in the files and at 0 in memory.
 */
#include "TerrainFiles.h"

#include "TextLines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace velt::terrain {
namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'T', 'T', 'M', '0', '1'};

std::string Trim(const std::string& S) {
  std::size_t a = 0, b = S.size();
  while (a < b && (S[a] == ' ' || S[a] == '\t' || S[a] == '\r' || S[a] == '\n')) ++a;
  while (b > a && (S[b - 1] == ' ' || S[b - 1] == '\t' || S[b - 1] == '\r' || S[b - 1] == '\n')) --b;
  return S.substr(a, b - a);
}

std::string Upper(std::string S) {
  for (char& c : S) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return S;
}

// The lines of a text, without their ends.
std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const velt::TLineEnd end = velt::FindLineEnd(Text, start);
    out.push_back(Text.substr(start, end.End - start));
    if (!end.Break) break;
    start = end.Next;
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& Line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < Line.size()) {
    while (i < Line.size() && (Line[i] == ' ' || Line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < Line.size() && Line[j] != ' ' && Line[j] != '\t') ++j;
    if (j > i) out.push_back(Line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Decides by the first character that is not a blank. Blank lines count as comments, so callers
// may read the first token of any other line without checking that there is one.
bool IsComment(const std::string& Line) {
  for (char c : Line) {
    if (c == ' ' || c == '\t') continue;
    return c == ';' || c == '#' || c == '!' || c == '$';
  }
  return true;  // blank
}

bool ParseInteger(const std::string& Text, std::int64_t& Value) {
  // The sign counts towards the 18 characters, so at most 18 digits reach the loop and v stays
  // below 10^18, well inside 64 bits.
  if (Text.empty() || Text.size() > 18) return false;
  std::size_t i = (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
  if (i >= Text.size()) return false;
  std::int64_t v = 0;
  for (; i < Text.size(); ++i) {
    if (Text[i] < '0' || Text[i] > '9') return false;
    v = v * 10 + (Text[i] - '0');
  }
  Value = Text[0] == '-' ? -v : v;
  return true;
}

void PutInt32(std::string& S, std::int32_t V) {
  char b[4];
  std::memcpy(b, &V, 4);
  S.append(b, 4);
}
void PutDouble(std::string& S, double V) {
  char b[8];
  std::memcpy(b, &V, 8);
  S.append(b, 8);
}
// The mark lies at byte 0, the record size at 8 and the record count at 12, in the machine's own
// byte order. OpenRecords reads the same offsets.
std::string Header(std::int32_t RecordSize, std::int32_t Count) {
  std::string s(kMagic, 8);
  PutInt32(s, RecordSize);
  PutInt32(s, Count);
  return s;
}

// Saving never leaves a half-written file under the name: a temporary file, then a rename.
std::int32_t WriteFileAtomically(const std::string& Path, const std::string& Bytes) {
  const std::string temporary = Path + ".tmp~";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return kEngineFileError;
    out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return kEngineFileError;
    }
  }
  if (std::rename(temporary.c_str(), Path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return kEngineFileError;
  }
  return kEngineOk;
}

// Checks a model file's header; Body is what follows it.
std::int32_t OpenRecords(const std::string& Bytes, std::int32_t RecordSize, std::int32_t& Count, const char*& Body) {
  if (Bytes.size() < 16 || std::memcmp(Bytes.data(), kMagic, 8) != 0) return kEngineFormatError;
  std::int32_t size = 0;
  std::memcpy(&size, Bytes.data() + 8, 4);
  std::memcpy(&Count, Bytes.data() + 12, 4);
  // A positive RecordSize must match and also fixes the file's length, 0 marks records of varying
  // length, and a negative one accepts any size and leaves that check to the caller.
  if (RecordSize >= 0 && size != RecordSize) return kEngineFormatError;
  if (Count < 0 || Count > kMaxRecords) return kEngineFormatError;
  // With 18-byte records and a count of 2 the file must be exactly 16 + 36 = 52 bytes, so decoding
  // the records cannot run past the end.
  if (RecordSize > 0 && Bytes.size() - 16 != static_cast<std::uint64_t>(Count) * static_cast<std::uint64_t>(RecordSize))
    return kEngineFormatError;
  // Body points into Bytes, so the caller must keep that string alive and unchanged while
  // decoding.
  Body = Bytes.data() + 16;
  return kEngineOk;
}

std::int32_t GetInt32(const char* P) {
  std::int32_t v;
  std::memcpy(&v, P, 4);
  return v;
}
double GetDouble(const char* P) {
  double v;
  std::memcpy(&v, P, 8);
  return v;
}

}  // namespace

bool Sane(double V) { return std::isfinite(V) && std::fabs(V) <= kMaxCoordinate; }

bool ParseNumber(const std::string& Text, double& Value) {
  if (Text.empty() || Text.size() > 64) return false;
  std::string s = Text;
  std::replace(s.begin(), s.end(), ',', '.');
  // strtod alone would also take leading spaces, hexadecimal, "inf" and "nan"; this list of
  // characters keeps them out.
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // The whole text must be used up: "1,234.5" becomes "1.234.5", strtod stops before its end and
  // the text is refused. Value is left untouched on failure.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
  Value = v;
  return true;
}

bool IsPlainName(const std::string& Name) {
  if (Name.empty() || Name.size() > 255 || Name == "." || Name == "..") return false;
  for (char c : Name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

std::int32_t ReadWholeFile(const std::string& Path, std::string& Out) {
  std::error_code ec;
  // Folders and devices are refused before anything is opened. The size is checked before memory
  // is taken for it, and a file over the limit is reported as a format error, not as a file error.
  if (!std::filesystem::is_regular_file(Path, ec)) return kEngineFileError;
  const auto size = std::filesystem::file_size(Path, ec);
  if (ec) return kEngineFileError;
  if (size > kMaxInputBytes) return kEngineFormatError;
  std::ifstream in(Path, std::ios::binary);
  if (!in) return kEngineFileError;
  Out.assign(static_cast<std::size_t>(size), '\0');
  in.read(Out.data(), static_cast<std::streamsize>(size));
  if (static_cast<std::uint64_t>(in.gcount()) != size) return kEngineFileError;
  return kEngineOk;
}

// Names are looked up in upper case, as ParseControlText stores them. A missing section, a missing
// key and an empty value all give an empty string.
std::string TControlFile::Value(const std::string& Section, const std::string& Key) const {
  const auto s = Sections.find(Upper(Section));
  if (s == Sections.end()) return {};
  const auto k = s->second.find(Upper(Key));
  return k == s->second.end() ? std::string() : k->second;
}

// Takes two lookups in one section: the first name in the layer list is itself the key of the line
// that holds the model. A line "teren [12,5]" gives Model "teren" and Level 12.5; without a
// bracket Level is 0. Both may have been changed even when the answer is false.
bool TControlFile::FirstLayer(std::string& Model, double& Level) const {
  const std::vector<std::string> names = Tokens(Value("Vrstvy", "NazvyVrstev"));
  if (names.empty()) return false;
  const std::string line = Value("Vrstvy", names.front());
  const std::size_t open = line.find('[');
  Model = Trim(line.substr(0, open));
  Level = 0.0;
  if (open != std::string::npos) {
    const std::size_t close = line.find(']', open);
    if (close == std::string::npos || !ParseNumber(Trim(line.substr(open + 1, close - open - 1)), Level) || !Sane(Level))
      return false;
  }
  return IsPlainName(Model);
}

std::int32_t ParseControlText(const std::string& Text, TControlFile& Out) {
  std::string section;
  for (const std::string& raw : Lines(Text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      // A lone "[" fails here too, so the substr below always works on at least two characters.
      if (line.back() != ']') return kEngineFormatError;
      section = Upper(Trim(line.substr(1, line.size() - 2)));
      Out.Sections[section];
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return kEngineFormatError;
    // Only the first "=" splits the line, so a value may contain more of them. A repeated key
    // replaces the earlier value.
    Out.Sections[section][Upper(Trim(line.substr(0, eq)))] = Trim(line.substr(eq + 1));
  }
  return kEngineOk;
}

std::int32_t ReadControlFile(const std::string& Path, TControlFile& Out) {
  std::string text;
  const std::int32_t status = ReadWholeFile(Path, text);
  if (status != kEngineOk) return status;
  if (text.size() > (1u << 20)) return kEngineFormatError;
  // ParseControlText adds to what Out already holds, so it is emptied here first.
  Out = TControlFile{};
  const std::string folder = std::filesystem::path(Path).parent_path().string();
  Out.Folder = folder.empty() ? std::string("./") : folder + "/";
  return ParseControlText(text, Out);
}

std::int32_t ParsePoints(const std::string& Text, std::vector<TVertex>& Out) {
  Out.clear();
  for (const std::string& line : Lines(Text)) {
    if (IsComment(line)) continue;
    const std::vector<std::string> t = Tokens(line);
    if (t.size() == 2) continue;
    if (t.size() != 3) return kEngineFormatError;
    double y, x, z;
    if (!ParseNumber(t[0], y) || !ParseNumber(t[1], x) || !ParseNumber(t[2], z) || !Sane(x) || !Sane(y) || !Sane(z))
      return kEngineFormatError;
    if (static_cast<std::int32_t>(Out.size()) >= kMaxRecords) return kEngineFormatError;
    Out.push_back({x, y, z});
  }
  return kEngineOk;
}

std::int32_t ParseBreaklines(const std::string& Text, std::int32_t Points,
                             std::vector<std::pair<std::int32_t, std::int32_t>>& Out) {
  Out.clear();
  bool inBlock = false;
  // 0 stands for "no point yet in this block", which works because accepted numbers start at 1.
  std::int64_t previous = 0;
  for (const std::string& line : Lines(Text)) {
    if (IsComment(line)) continue;
    const std::vector<std::string> t = Tokens(line);
    if (t[0][0] == '.') {
      inBlock = true;
      // Without the reset the last point of one block would be joined to the first of the next.
      previous = 0;
      continue;
    }
    if (!inBlock) return kEngineFormatError;
    std::int64_t n = 0;
    if (!ParseInteger(t[0], n) || n < 1 || n > Points) return kEngineFormatError;
    // The numbers 3, 3, 7, 2 in one block give the pairs (2, 6) and (6, 1): a repeated number adds
    // no edge of zero length.
    if (previous > 0 && previous != n) {
      if (static_cast<std::int32_t>(Out.size()) >= kMaxRecords) return kEngineFormatError;
      Out.emplace_back(static_cast<std::int32_t>(previous - 1), static_cast<std::int32_t>(n - 1));
    }
    previous = n;
  }
  return kEngineOk;
}

std::int32_t ParseBoreholes(const std::string& Text, std::int32_t Surfaces, std::vector<TBorehole>& Out) {
  Out.clear();
  if (Surfaces < 1 || Surfaces > 32) return kEngineBadArgument;
  for (const std::string& line : Lines(Text)) {
    if (IsComment(line)) continue;
    const std::vector<std::string> t = Tokens(line);
    // Three surfaces need 5 + 2 = 7 numbers, because only the layers between surfaces have a
    // thickness.
    if (t.size() != static_cast<std::size_t>(5 + Surfaces - 1)) return kEngineFormatError;
    std::vector<double> v(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
      if (!ParseNumber(t[i], v[i]) || !Sane(v[i])) return kEngineFormatError;
    if (Out.size() >= 100000) return kEngineFormatError;
    TBorehole b;
    b.Y = v[0];
    b.X = v[1];
    b.Z = v[2];
    b.Water1 = v[3];
    b.Water2 = v[4];
    // Empty for a single surface. SetSurfaces later takes a negative water depth as "none" and a
    // negative thickness as 0.
    b.Thickness.assign(v.begin() + 5, v.end());
    Out.push_back(std::move(b));
  }
  return kEngineOk;
}

// Turns the triangles into a shared edge list first, because the triangle file names edges, not
// points. All five files are complete in memory before the first is written. PointKind and Number
// must be empty or as long as Points, and Heights must hold M.Values() numbers a point.
std::int32_t WriteModel(const std::string& Base, const TModel& M) {
  const std::size_t np = M.Points.size();
  // Edges once each, with the triangles on their left and right.
  struct TEdge {
    std::int32_t A, B, Left, Right;
  };
  std::vector<TEdge> edges;
  std::unordered_map<std::uint64_t, std::int32_t> byKey;
  byKey.reserve(M.Triangles.size() * 2);
  // The smaller index goes into the upper half, so the edges 3-7 and 7-3 get the same key.
  auto key = [](std::int32_t a, std::int32_t b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32) |
           static_cast<std::uint32_t>(std::max(a, b));
  };
  std::vector<std::array<std::int32_t, 3>> triEdges(M.Triangles.size());
  for (std::size_t t = 0; t < M.Triangles.size(); ++t) {
    for (int i = 0; i < 3; ++i) {
      const std::int32_t a = M.Triangles[t][static_cast<std::size_t>(i)],
                         b = M.Triangles[t][static_cast<std::size_t>((i + 1) % 3)];
      auto [it, fresh] = byKey.emplace(key(a, b), static_cast<std::int32_t>(edges.size()));
      // The first triangle to use an edge fixes its direction and, being counter-clockwise, lies
      // on its left; the neighbour that uses it later becomes Right. Triangle numbers start at 1,
      // which leaves 0 for "no triangle".
      if (fresh) edges.push_back({a, b, static_cast<std::int32_t>(t) + 1, 0});
      else edges[static_cast<std::size_t>(it->second)].Right = static_cast<std::int32_t>(t) + 1;
      triEdges[t][static_cast<std::size_t>(i)] = it->second + 1;
    }
  }
  std::vector<char> breakline(edges.size(), 0);
  for (const auto& e : M.Breaklines) {
    const auto it = byKey.find(key(e[0], e[1]));
    if (it != byKey.end()) breakline[static_cast<std::size_t>(it->second)] = 1;
  }
  std::string bod = Header(kModelPoints, static_cast<std::int32_t>(np));
  // 30 bytes a point: two single bytes, three doubles and an int. ReadModel decodes by these
  // offsets, so both must change together.
  bod.reserve(16 + np * 30);
  for (std::size_t i = 0; i < np; ++i) {
    bod.push_back(static_cast<char>(M.PointKind.empty() ? 1 : M.PointKind[i]));
    bod.push_back(0);
    PutDouble(bod, M.Points[i].Y);
    PutDouble(bod, M.Points[i].X);
    PutDouble(bod, M.Points[i].Z);
    PutInt32(bod, M.Number.empty() ? static_cast<std::int32_t>(i) + 1 : M.Number[i]);
  }
  std::string hra = Header(kModelEdges, static_cast<std::int32_t>(edges.size()));
  hra.reserve(16 + edges.size() * 18);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const TEdge& e = edges[i];
    // Being a breakline wins over being on the border: 2 is a breakline, 3 an edge with no
    // triangle on its right, 1 any other edge.
    hra.push_back(static_cast<char>(breakline[i] ? 2 : e.Right == 0 ? 3 : 1));
    hra.push_back(0);
    PutInt32(hra, e.A + 1);
    PutInt32(hra, e.B + 1);
    PutInt32(hra, e.Left);
    PutInt32(hra, e.Right);
  }
  std::string trj = Header(kModelTriangles, static_cast<std::int32_t>(M.Triangles.size()));
  trj.reserve(16 + M.Triangles.size() * 14);
  for (const auto& te : triEdges) {
    trj.push_back(1);
    trj.push_back(0);
    for (std::int32_t e : te) PutInt32(trj, e);
  }
  const std::int32_t values = M.Values();
  std::string vrs = Header(8 * values, static_cast<std::int32_t>(np));
  // These two counts belong to no record, so the heights start at byte 24 rather than 16.
  PutInt32(vrs, M.Surfaces);
  PutInt32(vrs, M.WaterTables);
  for (double h : M.Heights) PutDouble(vrs, h);
  std::string car = Header(0, static_cast<std::int32_t>(M.Lines.size()));
  for (const TModelLine& l : M.Lines) {
    car.push_back(static_cast<char>(l.Kind));
    car.push_back(static_cast<char>(l.Flags));
    PutInt32(car, l.Surface);
    PutInt32(car, static_cast<std::int32_t>(l.Points.size()));
    for (const TPoint3& p : l.Points) {
      PutDouble(car, p.Y);
      PutDouble(car, p.X);
      PutDouble(car, p.Z);
    }
  }
  for (const auto& [ext, bytes] : {std::pair<const char*, const std::string*>{".bod", &bod}, {".hra", &hra},
                                   {".trj", &trj}, {".vrs", &vrs}, {".car", &car}}) {
    const std::int32_t status = WriteFileAtomically(Base + ext, *bytes);
    if (status != kEngineOk) return status;
  }
  return kEngineOk;
}

// Hands over the records still packed, without the 16-byte header. After a failure Out may hold
// the files that were read before it.
std::int32_t ReadModelRecords(const std::string& Base, TModelRecords& Out) {
  Out = TModelRecords{};
  const std::pair<const char*, std::int32_t> files[] = {{".bod", kModelPoints}, {".hra", kModelEdges}, {".trj", kModelTriangles}};
  std::vector<std::uint8_t>* targets[] = {&Out.Points, &Out.Edges, &Out.Triangles};
  for (int f = 0; f < 3; ++f) {
    std::string bytes;
    std::int32_t status = ReadWholeFile(Base + files[f].first, bytes);
    if (status != kEngineOk) return status;
    std::int32_t count = 0;
    const char* body = nullptr;
    status = OpenRecords(bytes, files[f].second, count, body);
    if (status != kEngineOk) return status;
    targets[f]->assign(reinterpret_cast<const std::uint8_t*>(body),
                       reinterpret_cast<const std::uint8_t*>(body) + static_cast<std::size_t>(count) * files[f].second);
  }
  return kEngineOk;
}

// Rebuilds each triangle's points from its edges, since the files do not store them directly. A
// bad coordinate fails the whole read, while a breakline or triangle that cannot be resolved is
// dropped.
std::int32_t ReadModel(const std::string& Base, TModel& M) {
  M = TModel{};
  TModelRecords r;
  std::int32_t status = ReadModelRecords(Base, r);
  if (status != kEngineOk) return status;
  const std::size_t np = r.Points.size() / 30, ne = r.Edges.size() / 18, nt = r.Triangles.size() / 14;
  for (std::size_t i = 0; i < np; ++i) {
    const char* p = reinterpret_cast<const char*>(r.Points.data()) + i * 30;
    const TVertex v{GetDouble(p + 10), GetDouble(p + 2), GetDouble(p + 18)};
    if (!Sane(v.X) || !Sane(v.Y) || !Sane(v.Z)) return kEngineFormatError;
    M.Points.push_back(v);
    M.PointKind.push_back(static_cast<std::uint8_t>(p[0]));
    M.Number.push_back(GetInt32(p + 26));
  }
  // Resolves a 1-based edge number to two 1-based point numbers and checks them before they are
  // used as indexes. a and b are usable only when it returns true.
  auto edge = [&](std::int32_t e, std::int32_t& a, std::int32_t& b) {
    if (e < 1 || static_cast<std::size_t>(e) > ne) return false;
    const char* p = reinterpret_cast<const char*>(r.Edges.data()) + static_cast<std::size_t>(e - 1) * 18;
    a = GetInt32(p + 2);
    b = GetInt32(p + 6);
    return a >= 1 && b >= 1 && static_cast<std::size_t>(a) <= np && static_cast<std::size_t>(b) <= np;
  };
  for (std::size_t e = 1; e <= ne; ++e) {
    std::int32_t a, b;
    if (r.Edges[(e - 1) * 18] == 2 && edge(static_cast<std::int32_t>(e), a, b)) M.Breaklines.push_back({a - 1, b - 1});
  }
  for (std::size_t t = 0; t < nt; ++t) {
    const char* p = reinterpret_cast<const char*>(r.Triangles.data()) + t * 14;
    std::int32_t a1, b1, a2, b2;
    // A triangle whose edges name no record is left out.
    if (!edge(GetInt32(p + 2), a1, b1) || !edge(GetInt32(p + 6), a2, b2)) continue;
    // Two edges of a triangle share one point, and the other end of the second edge is the missing
    // corner: 4-9 and 9-2 give 4, 9 and 2. The third edge is not needed.
    const std::int32_t third = (a2 == a1 || a2 == b1) ? b2 : a2;
    std::array<std::int32_t, 3> tri{a1 - 1, b1 - 1, third - 1};
    if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
    const TVertex &va = M.Points[static_cast<std::size_t>(tri[0])], &vb = M.Points[static_cast<std::size_t>(tri[1])],
                  &vc = M.Points[static_cast<std::size_t>(tri[2])];
    // Twice the signed area. Zero means the corners lie in line, and PlaneValue would divide by
    // that zero; a negative value means clockwise, and swapping two corners gives the order
    // TModelIndex::Inside relies on.
    const double o = (vb.X - va.X) * (vc.Y - va.Y) - (vc.X - va.X) * (vb.Y - va.Y);
    if (o == 0) continue;
    if (o < 0) std::swap(tri[1], tri[2]);
    M.Triangles.push_back(tri);
  }
  std::vector<double> terrain(np);
  for (std::size_t i = 0; i < np; ++i) terrain[i] = M.Points[i].Z;
  return ReadHeights(Base, terrain, M.Surfaces, M.WaterTables, M.Heights);
}

// Starts from the terrain alone and replaces the three outputs together at the end, so a refused
// file never leaves counts that disagree with Heights.
std::int32_t ReadHeights(const std::string& Base, const std::vector<double>& Terrain, std::int32_t& Surfaces,
                         std::int32_t& WaterTables, std::vector<double>& Heights) {
  const std::size_t np = Terrain.size();
  Surfaces = 1;
  WaterTables = 0;
  Heights = Terrain;
  // The heights of every surface, when the file is there; it must fit the points.
  std::string bytes;
  if (ReadWholeFile(Base + ".vrs", bytes) != kEngineOk) return kEngineOk;
  std::int32_t count = 0;
  const char* body = nullptr;
  // -1 skips the size check, because the record size depends on counts stored inside this file.
  // The 24 bytes cover the header and those two counts, which are read next.
  if (OpenRecords(bytes, -1, count, body) != kEngineOk || static_cast<std::size_t>(count) != np || bytes.size() < 24)
    return kEngineFormatError;
  const std::int32_t size = GetInt32(bytes.data() + 8), surfaces = GetInt32(body), waters = GetInt32(body + 4);
  // Two surfaces and one water table need a record size of 8 * 3 = 24, so 100 points make a file
  // of 24 + 2400 bytes.
  if (surfaces < 1 || surfaces > 32 || waters < 0 || waters > 2 || size != 8 * (surfaces + waters) ||
      bytes.size() - 24 != np * static_cast<std::size_t>(size))
    return kEngineFormatError;
  std::vector<double> heights(np * static_cast<std::size_t>(surfaces + waters));
  for (std::size_t i = 0; i < heights.size(); ++i) {
    heights[i] = GetDouble(body + 8 + i * 8);
    if (!Sane(heights[i])) return kEngineFormatError;
  }
  Surfaces = surfaces;
  WaterTables = waters;
  Heights = std::move(heights);
  return kEngineOk;
}

std::int32_t ReadLines(const std::string& Base, std::vector<TModelLine>& Lines) {
  Lines.clear();
  std::string bytes;
  if (ReadWholeFile(Base + ".car", bytes) != kEngineOk) return kEngineOk;
  std::int32_t count = 0;
  const char* body = nullptr;
  if (OpenRecords(bytes, 0, count, body) != kEngineOk) return kEngineFormatError;
  const char* end = bytes.data() + bytes.size();
  for (std::int32_t i = 0; i < count; ++i) {
    if (end - body < 10) return kEngineFormatError;
    TModelLine line;
    line.Kind = static_cast<std::uint8_t>(body[0]);
    line.Flags = static_cast<std::uint8_t>(body[1]);
    line.Surface = GetInt32(body + 2);
    const std::int32_t n = GetInt32(body + 6);
    body += 10;
    // Done in 64 bits and before the resize, so a damaged count can neither wrap round nor ask for
    // a huge block of memory.
    if (n < 0 || static_cast<std::uint64_t>(n) * 24 > static_cast<std::uint64_t>(end - body)) return kEngineFormatError;
    line.Points.resize(static_cast<std::size_t>(n));
    for (TPoint3& p : line.Points) {
      p.Y = GetDouble(body);
      p.X = GetDouble(body + 8);
      p.Z = GetDouble(body + 16);
      body += 24;
      if (!Sane(p.X) || !Sane(p.Y) || !Sane(p.Z)) return kEngineFormatError;
    }
    Lines.push_back(std::move(line));
  }
  // Bytes left over after the last line mean that the count and the contents disagree.
  return body == end ? kEngineOk : kEngineFormatError;
}

}  // namespace velt::terrain
