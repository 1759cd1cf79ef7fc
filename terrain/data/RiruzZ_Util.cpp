/*
 * Reads and writes counted blocks of points and triangles, orders and searches list items, and
 * looks after the run's temporary folder with the engine's control files. The folder's name and
 * state sit in one shared record that CreateTempDir fills, RemoveTempDir empties and the other
 * folder routines consult. Control text passes through WithDefaultDir, which rebuilds it line by
 * line over a TCharBuffer. The position searches share FindIn and differ in the lists they walk;
 * the four edge orders share CompareOnSide.
 */
#include "RiruzZ_Util.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QL_PackDir.h"
#include "Riruz_Base.h"
#include "Riruz_Soubory.h"
#include "RtlMathErrors.h"
#include "TextLines.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {

int Sign(double D) { return D < 0 ? -1 : D > 0 ? 1 : 0; }

// Reads an int32 count of records of RecordSize bytes, refusing one the stream cannot hold.
std::size_t ReadRecordCount(TStream& Stream, std::int64_t RecordSize) {
  const std::int32_t n = ReadInteger(Stream);
  // Dividing the bytes left, instead of multiplying the count, keeps a huge count from
  // overflowing, and the test comes before the caller allocates. With 100 bytes left and records
  // of 24, 100 / 24 is 4, so a count of 5 is refused.
  if (n < 0 || n > velt::BytesLeft(Stream) / RecordSize) throw EReadError(kDamagedStreamText);
  return static_cast<std::size_t>(n);
}

}  // namespace

TCharBuffer::TCharBuffer(std::int32_t Size) {
  if (Size < 0) RaiseInternalError("RiruzZ_Util", 1);
  FData.assign(static_cast<std::size_t>(Size), 0);
}

void TCharBuffer::ReadLine(std::string& Line) {
  const std::string_view text(reinterpret_cast<const char*>(FData.data()), FData.size());
  const velt::TLineEnd end = velt::FindLineEnd(text, static_cast<std::size_t>(FPosition));
  Line.assign(text.substr(static_cast<std::size_t>(FPosition), end.End - static_cast<std::size_t>(FPosition)));
  FPosition = static_cast<std::int32_t>(end.Next);
}

double Distance2D(const TXYPt& P1, const TXYPt& P2) { return std::hypot(P1.X - P2.X, P1.Y - P2.Y); }

double Distance2D(const TXYZPt& P1, const TXYZPt& P2) { return std::hypot(P1.X - P2.X, P1.Y - P2.Y); }

double Distance3D(const TXYZPt& P1, const TXYZPt& P2) {
  const double dx = P1.X - P2.X, dy = P1.Y - P2.Y, dz = P1.Z - P2.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// After the early return Side, Along, Across and Foot keep what the caller had in them. For A (0,
// 0), B (10, 0) and P (4, 3), t is 0.4, s is 0.3, the foot is (4, 0), Along is 4, Across is 3 and
// Side is false.
void ProjectOnSegment(const TXYZPt& A, const TXYZPt& B, const TXYZPt& P, bool& Side, bool& Within,
                      double& Along, double& Across, TXYZPt& Foot) {
  if (Distance3D(A, B) < 0.01) {
    Within = false;
    return;
  }
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  // The foot's place along A-B as a fraction of its plan length: 0 at A, 1 at B, outside that
  // range beyond the ends.
  const double t = (dx * (P.X - A.X) + dy * (P.Y - A.Y)) / (dx * dx + dy * dy);
  if (dx != 0) {
    // Steps from P along the normal (dy, -dx) to the line. The division needs a nonzero dx, so a
    // segment parallel to Y takes its foot from t directly.
    const double s = (A.Y + t * dy - P.Y) / -dx;
    Foot = {P.X + s * dy, P.Y - s * dx, 0};
  } else {
    Foot = {A.X + t * dx, A.Y + t * dy, 0};
  }
  const TXYZPt a{A.X, A.Y, 0}, b{B.X, B.Y, 0};
  const double length = Distance3D(a, b);
  // A foot past one end is farther from the other end than the segment is long, so both distances
  // have to fit; the ends themselves count as within.
  Within = Distance3D(a, Foot) <= length && Distance3D(b, Foot) <= length;
  Side = (P.X - A.X) * dy - (P.Y - A.Y) * dx > 0;
  Along = Distance2D(A, Foot);
  Across = Distance2D(P, Foot);
}

int CompareByCislo(const TVeltObject* A, const TVeltObject* B) {
  // Widened to double before subtracting, so numbers at opposite ends of the int32 range cannot
  // overflow and reverse the order.
  return Sign(static_cast<double>(static_cast<const TTRBase*>(A)->Cislo) -
              static_cast<const TTRBase*>(B)->Cislo);
}

int CompareByPosunNaLinii(const TVeltObject* A, const TVeltObject* B) {
  return Sign(static_cast<const TTRRariruNaLinii*>(A)->PosunNaLinii -
              static_cast<const TTRRariruNaLinii*>(B)->PosunNaLinii);
}

std::int32_t ReadRawInt32(TStream& Stream) {
  std::uint8_t b[4];
  Stream.ReadBuffer(b, 4);
  // Put together lowest byte first, whatever the machine's own byte order: the bytes 1, 2, 0, 0
  // give 1 + 2 * 256 = 513. The unsigned type lets the top byte reach bit 31 without signed
  // overflow.
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

void WriteRawInt32(TStream& Stream, std::int32_t Value) {
  const auto u = static_cast<std::uint32_t>(Value);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  Stream.WriteBuffer(b, 4);
}

void ReadPoints3D(TStream& Stream, TPole3DBodu& Points) {
  Points.resize(ReadRecordCount(Stream, sizeof(TXYZPt)));
  // The points travel as one raw memory block, so a change to the layout of TXYZPt changes the
  // stored format.
  if (!Points.empty()) Stream.ReadBuffer(Points.data(), static_cast<std::int64_t>(Points.size() * sizeof(TXYZPt)));
}

void WritePoints3D(TStream& Stream, const TPole3DBodu& Points) {
  WriteInteger(Stream, static_cast<std::int32_t>(Points.size()));
  if (!Points.empty()) Stream.WriteBuffer(Points.data(), static_cast<std::int64_t>(Points.size() * sizeof(TXYZPt)));
}

void ReadTriangles3D(TStream& Stream, TArrayOfTrianlge3D& Triangles) {
  Triangles.resize(ReadRecordCount(Stream, sizeof(TTriangle3D)));
  if (!Triangles.empty())
    Stream.ReadBuffer(Triangles.data(), static_cast<std::int64_t>(Triangles.size() * sizeof(TTriangle3D)));
}

void WriteTriangles3D(TStream& Stream, const TArrayOfTrianlge3D& Triangles) {
  WriteInteger(Stream, static_cast<std::int32_t>(Triangles.size()));
  if (!Triangles.empty())
    Stream.WriteBuffer(Triangles.data(), static_cast<std::int64_t>(Triangles.size() * sizeof(TTriangle3D)));
}

// ---- Temporary folder -------------------------------------------------------------------------

namespace {

struct TTempFolder {
  std::string Dir;  // ends in "/"
  bool Ready = false;
};

// Outlives the C++ statics: the unit's exit, which removes the folder, runs at the process's end
// after they are gone, and must not read a freed name.
TTempFolder& Temp() { return velt::ModuleStatic<TTempFolder>(); }

const bool registered = [] {
  velt::RegisterUnitProcs(&CreateTempDir, &RemoveTempDir, "RiruzZ_Util");
  return true;
}();

std::string Upper(std::string S) {
  for (char& c : S)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return S;
}

// The window of the item's own document; nil for an item without one.
const TTRData* OwnerOf(const TVeltObject* Item) { return static_cast<const TTRBase*>(Item)->Data; }

template <class OnSide, class Along>
int CompareOnSide(const TVeltObject* A, const TVeltObject* B, OnSide On, Along Key) {
  const auto* a = static_cast<const TTRBodTerenu*>(A);
  const auto* b = static_cast<const TTRBodTerenu*>(B);
  const TTRData* da = OwnerOf(A);
  const TTRData* db = OwnerOf(B);
  // Items on the side come first, in order along it, which gathers them at the front of a sorted
  // list. An item without a document counts as off the side. Exact equality works for generated
  // boundary items because they take the window's coordinates unchanged.
  const bool on_a = da && On(*da, a->Bod), on_b = db && On(*db, b->Bod);
  if (on_a && !on_b) return -1;
  if (!on_a && on_b) return 1;
  if (!on_a) return 0;
  return Sign(Key(a->Bod) - Key(b->Bod));
}

// Number works both ways: on entry it is the number to skip, on a hit it becomes the found item's
// number, on a miss it stays. The tolerance is strict and applies per axis: 0.00005 off in X and Y
// is a hit, 0.0002 off in X is not. The first match in list order wins.
bool FindIn(const TWRCollection& List, const TXYPt& P, std::int32_t& Number, const TTRBase* Self = nullptr) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    const auto* b = static_cast<const TTRBodTerenu*>(List.GetItem(i));
    if (b->Cislo == Number || b == Self) continue;
    if (std::fabs(b->Bod.X - P.X) < 0.0001 && std::fabs(b->Bod.Y - P.Y) < 0.0001) {
      Number = b->Cislo;
      return true;
    }
  }
  return false;
}

}  // namespace

const std::string& TempDir() { return Temp().Dir; }
bool TempDirReady() { return Temp().Ready; }

void CreateTempDir() {
  TTempFolder& t = Temp();
  t.Ready = false;
  t.Dir.clear();
  std::string pattern = (std::filesystem::path(velt::GetTempDir()) / "TERXXXXXX").string();
  // The empty system folder is tested first, since the pattern would otherwise be relative to the
  // current directory. mkdtemp replaces the six X in place, hence the writable string.
  if (velt::GetTempDir().empty() || !::mkdtemp(pattern.data())) {
    velt::AppMessage("Chyba při vytváření TEMP adresáře. Možná by pomohlo jej vymazat. Program nemusí správně fungovat!",
                     velt::mkError, velt::mbOK);
    return;
  }
  t.Dir = pattern + "/";
  t.Ready = true;
}

void ClearTempDir() {
  if (Temp().Ready) DeleteDirectoryFiles(Temp().Dir);
}

void RemoveTempDir() {
  TTempFolder& t = Temp();
  if (!t.Ready) return;
  // Files go first, because remove takes away just an empty folder; its error_code form reports a
  // failure without throwing.
  DeleteDirectoryFiles(t.Dir);
  std::error_code ec;
  std::filesystem::remove(t.Dir, ec);
  t.Ready = false;
  t.Dir.clear();
}

bool IsControlFileName(const std::string& Name) {
  return Name.size() > 4 && Upper(Name.substr(Name.size() - 4)) == ".VIC";
}

std::vector<std::uint8_t> WithDefaultDir(const std::vector<std::uint8_t>& Text, const std::string& Folder) {
  TCharBuffer buffer(static_cast<std::int32_t>(Text.size()));
  if (!Text.empty()) std::memcpy(buffer.Data(), Text.data(), Text.size());
  std::vector<std::string> lines;
  while (!buffer.Eof()) {
    std::string line;
    buffer.ReadLine(line);
    lines.push_back(Upper(line.substr(0, 10)) == "DEFAULTDIR" ? "DefaultDir= " + Folder : line);
  }
  return StringListToBuffer(lines);
}

// The new text goes into a neighbouring file that then replaces the control file: "A.VIC" is
// written as "A.~VI". The inner block closes the stream before the rename, and an error while
// writing leaves the control file as it was.
void RewriteDefaultDir(const std::string& FileName) {
  const std::vector<std::uint8_t> text = WithDefaultDir(ReadFileToBuffer(FileName), TempDir());
  const std::string temporary = std::filesystem::path(FileName).replace_extension(".~VI").string();
  {
    TFileStream out(temporary, fmCreate);
    if (!text.empty()) out.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    out.Flush();
  }
  std::filesystem::rename(temporary, FileName);
}

void RewriteAllVicFiles() {
  if (!Temp().Ready) return;
  std::error_code ec;
  std::vector<std::string> files;
  // Names are collected before the rewriting starts, because RewriteDefaultDir creates and renames
  // files in the folder being listed.
  for (const auto& e : std::filesystem::directory_iterator(Temp().Dir, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && IsControlFileName(name)) files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) RewriteDefaultDir(f);
}

// ---- Numbers and positions ----------------------------------------------------------------------

bool NumberIsFree(const TWRCollection& List, std::int32_t N) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (static_cast<const TTRBase*>(List.GetItem(i))->Cislo == N) return false;
  return true;
}

std::int32_t NextFreeNumber(const TWRCollection& List, std::int32_t Start) {
  // The 64-bit counter can pass the largest int32, so a Start at that limit ends in ERangeError
  // instead of wrapping round. With 5, 6 and 8 taken and Start 4, the answer is 7.
  for (std::int64_t n = std::int64_t{Start} + 1; n <= std::numeric_limits<std::int32_t>::max(); ++n)
    if (NumberIsFree(List, static_cast<std::int32_t>(n))) return static_cast<std::int32_t>(n);
  throw ERangeError();
}

bool FindPointAt(const TTRData& Data, const TXYPt& P, std::int32_t& Kind, std::int32_t& Number, const TTRBase* Self) {
  if (FindIn(*Data.Body, P, Number, Self)) {
    Kind = 0;
    return true;
  }
  // The miss above left Number unchanged, so this search still skips the number the caller passed.
  if (FindIn(*Data.Vrty, P, Number, Self)) {
    Kind = 2;
    return true;
  }
  return false;
}

bool FindVolumePointAt(const TTRKubaturyData& Data, const TXYPt& P, std::int32_t& Kind, std::int32_t& Number,
                       const TTRBase* Self) {
  if (!FindIn(*Data.Body, P, Number, Self)) return false;
  Kind = 1;
  return true;
}

bool FindOutlinePointAt(const TTRData& Data, const TXYPt& P, std::int32_t& Number, const TTRBase* Self) {
  return FindIn(*Data.Stavba->BodyStavby, P, Number, Self);
}

bool FindVolumeOutlinePointAt(const TTRKubaturyData& Data, const TXYPt& P, std::int32_t& Number, const TTRBase* Self) {
  return FindIn(*Data.Stavba->BodyStavby, P, Number, Self);
}

std::string PointKindName(std::int32_t Kind) {
  static const char* const names[] = {"bod terénu", "bod upraveného terénu", "vrt"};
  if (Kind < 0 || Kind > 2) RaiseInternalError("RiruzZ_Util", 2);
  return names[Kind];
}

std::string PointKindEnding(std::int32_t Kind) {
  static const char* const endings[] = {"bodu.", "bodu.", "vrtu."};
  if (Kind < 0 || Kind > 2) RaiseInternalError("RiruzZ_Util", 3);
  return endings[Kind];
}

int CompareOnLeftEdge(const TVeltObject* A, const TVeltObject* B) {
  return CompareOnSide(
      A, B, [](const TTRData& d, const TXYZPt& p) { return p.X == d.PracovniOknoMin.X; },
      [](const TXYZPt& p) { return p.Y; });
}

int CompareOnRightEdge(const TVeltObject* A, const TVeltObject* B) {
  return CompareOnSide(
      A, B, [](const TTRData& d, const TXYZPt& p) { return p.X == d.PracovniOknoMax.X; },
      [](const TXYZPt& p) { return p.Y; });
}

int CompareOnTopEdge(const TVeltObject* A, const TVeltObject* B) {
  return CompareOnSide(
      A, B, [](const TTRData& d, const TXYZPt& p) { return p.Y == d.PracovniOknoMax.Y; },
      [](const TXYZPt& p) { return p.X; });
}

int CompareOnBottomEdge(const TVeltObject* A, const TVeltObject* B) {
  return CompareOnSide(
      A, B, [](const TTRData& d, const TXYZPt& p) { return p.Y == d.PracovniOknoMin.Y; },
      [](const TXYZPt& p) { return p.X; });
}

void ShowBadDataMessage(const std::string& Caption) {
  const std::string text = "Data nejsou správně zadána.";
  velt::AppMessage(Caption.empty() ? text : Caption + ": " + text, velt::mkError, velt::mbOK);
}
