/*
 * Keeps left-to-right polylines as sorted vectors of points, and a list of such rows from top to
 * bottom between two world edges. Two points may share one x, ordered by their First flag, which
 * is how a row holds a vertical step; Kind tells which ends of a row are fixed. Edits report an
 * error number, a text and the point's new index. The list hands an edit to the row concerned and
 * then reconnects free ends to the rows above, while work that needs full-width rows runs on a
 * clone with completed ends. Scaling, summing and enveloping turn rows into plain point lists, let
 * the geometry library compute, and assign the result back.
 */
#include "QL_RadaBodu.h"

#include "HXGeom2D.h"
#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using Pt = velt::TXYPt;

namespace {

// Tolerance for comparing coordinates in the editing and geometry code. The sort order does not
// use it: ComparePoints asks g_length_equal, so the two tolerances have to be kept in mind
// together when either changes.
constexpr double kEps = 1e-6;
constexpr double kOnRowTol = 0.0099;
constexpr const char* kUnit = "QL_RadaBodu";

const char* const kMsgPointExists = "Zadaný bod již existuje.\rZadání nebylo provedeno.";
const char* const kMsgTwoPointsAtX = "Již existují dva body o stejné pořadnici X.\rBod na tuto pořadnici nelze zadat.";
const char* const kMsgAskPlace = "Bod o stejné pořadnici X již existuje.\rNově zadaný bod bude umístěn :";
const char* const kMsgOutOfRange = "Pořadnice X bodu je mimo rozsah - ";
const char* const kMsgCorrect = "\rOpravte zadání.";
const char* const kMsgEndOutOfRange = "Krajní bod je mimo rozsah.\rZměnu nelze provést.";
const char* const kMsgFixedEnd = "Krajní body průběžného rozhraní nelze smazat.";
const char* const kMsgTwoPoints = "Počet bodů rozhraní je dva (minimální počet).\rBod nelze zrušit.";

bool DefaultLengthEqual(double A, double B) { return std::fabs(A - B) < ::CompareTolerance; }
// Decides whether two x values are equal for sorting. It is shared by all rows, so an exchange
// changes the order rule for rows that already exist as well, without sorting them again.
velt::TLengthEqualTest g_length_equal = DefaultLengthEqual;

Pt XY(const TBodRady& P) { return Pt{P.X, P.Y}; }

// The older generation's point: x and y as 10-byte extended values, then First and Marks.
constexpr std::int32_t kOldPointSize = 22;

// The value itself carries nothing; the initialiser runs for its side effects, once during static
// initialisation. RadaBoduTextBase is defined further down, but its constant 0 is set before this
// runs, so handing out its address here is in order and a value written through it is not
// overwritten later.
const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_RADABODU_PAS", &RadaBoduTextBase);
  RegisterPersistentClasses({TQLRadaBodu::StaticClass(), TQLRadaBoduList::StaticClass()});
  return true;
}();

}  // namespace

std::int32_t RadaBoduTextBase = 0;

namespace velt {
// A null test brings the default comparison back, so g_length_equal can be called without a check.
void SetRowLengthEqualTest(TLengthEqualTest Test) { g_length_equal = Test ? Test : DefaultLengthEqual; }
}  // namespace velt

TBodRady MakeBodRady(bool First, double X, double Y) {
  TBodRady p{};
  p.X = X;
  p.Y = Y;
  p.First = First ? 1 : 0;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Construction, storage

VELT_DEFINE_CLASS(TQLRadaBodu, TCustomDataVector)

TQLRadaBodu::TQLRadaBodu() : TCustomDataVector(sizeof(TBodRady)) {
  (void)g_registered;
  // Points count from 1, and loops throughout the unit start at a literal 1 on that ground. The
  // comparison is set before sorting is switched on because ordered insertion relies on it.
  SetBaseIndex(1);
  SetCompare(ComparePoints);
  SetSorted(true);
}

TQLRadaBodu::TQLRadaBodu(double XMin, double XMax) : TQLRadaBodu() { InitRange(XMin, XMax); }

std::unique_ptr<TQLRadaBodu> TQLRadaBodu::CreateAtHeight(double XMin, double XMax, double Y) {
  auto row = std::make_unique<TQLRadaBodu>(XMin, XMax);
  // Changing heights leaves x and First alone, so the order of the two end points stays valid
  // without a new insertion.
  row->SetPointY(1, Y);
  row->SetPointY(row->GetLastIndex(), Y);
  return row;
}

// Orders by x first; points whose x counts as equal are ordered by First, the set flag going to
// the left. For (5, 1) with First 1 and (5, 3) with First 0 the result is -1, so the step runs
// from 1 to 3. Height plays no part: two points with equal x and equal First compare as 0 even
// when their heights differ. The records are copied out with memcpy, so the raw pointers need no
// particular alignment.
int TQLRadaBodu::ComparePoints(const void* A, const void* B) {
  TBodRady a, b;
  std::memcpy(&a, A, sizeof a);
  std::memcpy(&b, B, sizeof b);
  if (g_length_equal(a.X, b.X)) {
    if (a.First == b.First) return 0;
    return a.First ? -1 : 1;
  }
  return a.X >= b.X ? 1 : -1;
}

void TQLRadaBodu::InitRange(double XMin, double XMax) {
  Clear();
  Kind = 0;
  // The left end carries First 1 and the right end First 0, so a second point at an end's x sorts
  // to the inner side of that end.
  TBodRady left = MakeBodRady(true, XMin, 0.0), right = MakeBodRady(false, XMax, 0.0);
  Add(&left);
  Add(&right);
  Flags = 0;
}

// Resets Flags but leaves Kind as it was. Code that refills a row after clearing it therefore
// keeps the kind, while Flags must be saved beforehand if they are to survive, as ClipToRange
// does.
void TQLRadaBodu::Clear() {
  TCustomDataVector::Clear();
  Flags = 0;
}

void TQLRadaBodu::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // A row's points count from 1 wherever it is used; any other stored base is a damaged file.
  if (GetBaseIndex() != 1) throw EReadError("Chyba čtení: řada bodů nečísluje od 1");
  SetCompare(ComparePoints);
  // Sorting stays off while the records may still have the old 22-byte layout, which the
  // comparison cannot read. Rows in the current format leave this method unsorted; ReadRadaBodu
  // and the list's ToRow switch sorting on afterwards.
  FSorted = false;
  ReadVersion(Stream, 0);
  // Kind and Flags follow the version in the same order in which Store writes them, so the two
  // methods have to change together.
  const std::int32_t kind = ReadInteger(Stream);
  velt::RequireInRange({velt::WholeValue(kind, {0, 3}, "druh řady bodů")});
  Kind = kind;
  Flags = 0;
  ReadSet(Stream, &Flags, 1);

  // The old layout is accepted only while reals are not read as doubles and the record size is
  // exactly 22. Any other size that differs from the current record is refused before a point is
  // interpreted.
  const bool old_points = !RealsAreDoubles && GetSizeItem() == kOldPointSize;
  if (!old_points && GetSizeItem() != static_cast<std::int32_t>(sizeof(TBodRady)))
    throw EReadError("Chyba čtení: velikost bodu řady bodů " + std::to_string(GetSizeItem()) + " B není žádná z uložitelných.");
  if (old_points) ConvertOldPoints();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    CheckPointIsNumber(p.X, p.Y);
  }
}

void TQLRadaBodu::CheckPointIsNumber(double X, double Y) {
  if (!std::isfinite(X) || !std::isfinite(Y)) throw EReadError("Chyba čtení: bod řady bodů není číslo");
}

void TQLRadaBodu::ConvertOldPoints() {
  // The older points become 24-byte records, added in order into the row, which sorts them.
  const std::int32_t count = FCount, capacity = FCapacity;
  // The bytes are copied out first, because the vector's own buffer is emptied and set up again
  // for a larger record. With 3 points this takes 66 bytes, the third record starting at byte 44.
  std::vector<std::uint8_t> old(FData, FData + std::int64_t{count} * kOldPointSize);
  SetCount(0);
  SetCapacity(0);
  // The record size changes while the vector holds no points, and the scratch record is replaced
  // to match. Capacity is requested again only after that, so it is measured in new records.
  FSizeItem = sizeof(TBodRady);
  FScratch.reset(new std::uint8_t[sizeof(TBodRady)]());
  SetCapacity(capacity);
  FSorted = true;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::uint8_t* q = old.data() + std::int64_t{k} * kOldPointSize;
    TBodRady p = MakeBodRady(q[20] != 0, velt::ExtendedToDouble(q), velt::ExtendedToDouble(q + 10));
    // Checked before it is added: the ordered insertion cannot place a point that is not a number.
    CheckPointIsNumber(p.X, p.Y);
    // Both bytes are taken over as stored, replacing the 0 or 1 that MakeBodRady put into First.
    p.First = q[20];
    p.Marks = q[21];
    Add(&p);
  }
}

void TQLRadaBodu::Store(TStream& Stream, std::int32_t Context) const {
  // The marks a point-row frame sets on its points while the user looks (bits 0 to 2: the current
  // point, the selected ones and those marked for deletion) are not the job's: a row holding them
  // stores the bytes of the row without them. The vector's points close what it writes.
  constexpr std::uint8_t kViewMarks = 0x07;
  // The row is written to memory first so that the marks can be cleared in the written bytes; the
  // row itself is const and keeps them on screen.
  TMemoryStream vector;
  TCustomDataVector::Store(vector, Context);
  auto* bytes = static_cast<std::uint8_t*>(vector.Memory());
  const std::int64_t points = std::int64_t{GetCount()} * static_cast<std::int64_t>(sizeof(TBodRady));
  // The points are found by counting back from the end of the vector's output. With 3 points of 24
  // bytes, they begin 72 bytes before the end. Kind and Flags must therefore be written after this
  // step, straight to the target stream.
  std::uint8_t* data = bytes + (vector.GetSize() - points);
  for (std::int32_t i = 0; i < GetCount(); ++i)
    data[static_cast<std::size_t>(i) * sizeof(TBodRady) + offsetof(TBodRady, Marks)] &= static_cast<std::uint8_t>(~kViewMarks);
  Stream.WriteBuffer(bytes, vector.GetSize());
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Kind);
  WriteSet(Stream, &Flags, 1);
}

std::unique_ptr<TVeltObject> TQLRadaBodu::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TCustomDataVector::Clone(Context);
  // The copy is switched to sorted explicitly, because a row that has passed through Load in the
  // current format has sorting off.
  static_cast<TQLRadaBodu*>(copy.get())->SetSorted(true);
  return copy;
}

std::unique_ptr<TQLRadaBodu> TQLRadaBodu::CloneRow() const {
  return std::unique_ptr<TQLRadaBodu>(static_cast<TQLRadaBodu*>(Clone(0).release()));
}

void TQLRadaBodu::Error(const std::string& Msg) const { RaiseClassError<EQLRadaBodu>(ClassType(), Msg); }

void WriteRadaBodu(TStream& Stream, const TQLRadaBodu* Row) { WriteObject(Stream, Row, 0); }

std::unique_ptr<TQLRadaBodu> ReadRadaBodu(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = velt::ReadObjectAs<TQLRadaBodu>(Stream, 0);
  // Load leaves a current-format row unsorted, so sorting is switched on before the caller can
  // edit it. The object read may be null, which is passed on.
  if (row) row->SetSorted(true);
  return row;
}

void RequireWorldRange(double XMin, double XMax) {
  velt::RequireInRange({{XMin, velt::kLengthLimitRange, "Minimální hodnota X"}, {XMax, velt::kLengthLimitRange, "Maximální hodnota X"}});
  // The least x at most the greatest: an unset world (both ends 0, as a document has it before its
  // first interface) stays readable.
  velt::RequireInRange({{XMin, {velt::kLengthLimitRange.Min, XMax}, "Minimální hodnota X"}});
}

void RequireRowInRange(const TQLRadaBodu& Row, const velt::TEntryRange& X, const velt::TEntryRange& Y) {
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    velt::RequireInRange({{p.X, X, "souřadnice x bodu"}, {p.Y, Y, "souřadnice z bodu"}});
  }
}

// ---------------------------------------------------------------------------------------------
// Access

TBodRady TQLRadaBodu::GetPoint(std::int32_t I) const {
  // Returns a copy, so changing the result does not touch the row; it has to be written back with
  // PutPoint or SetPoint.
  TBodRady p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}

Pt GetRadaXYPt(const TQLRadaBodu& Row, std::int32_t I) { return XY(Row.GetPoint(I)); }

// Overwrites the record in place without sorting. This suits changes that keep the point's place
// in the order; when x may pass a neighbour, SetPoint is the method to use.
void TQLRadaBodu::PutPoint(std::int32_t I, const TBodRady& P) { std::memcpy(GetItem(I), &P, sizeof P); }

std::int32_t TQLRadaBodu::SetPoint(std::int32_t I, const TBodRady& P) {
  // Copied before the removal, because P may refer to memory inside the row that AtClear shifts.
  // The point is then added by order, and the returned index can differ from I.
  const TBodRady p = P;
  AtClear(I);
  return Add(&p);
}

void TQLRadaBodu::SetPointY(std::int32_t I, double Y) {
  TBodRady p = GetPoint(I);
  p.Y = Y;
  PutPoint(I, p);
}

// Translates Kind into fixed ends: 0 both, 1 neither, 2 the right one, 3 the left one. A fixed end
// belongs to the world's edge and changes only its height, while a free end can move in x. A value
// outside 0 to 3 raises an internal error, which SetKind uses to reject a bad kind.
void TQLRadaBodu::GetFixedEnds(bool& Left, bool& Right) const {
  switch (Kind) {
    case 0: Left = true; Right = true; break;
    case 1: Left = false; Right = false; break;
    case 2: Left = false; Right = true; break;
    case 3: Left = true; Right = false; break;
    default: ::RaiseInternalError(kUnit, 4, "GetFixedEnds - druh mimo rozsah");
  }
}

void TQLRadaBodu::CopyPointsFrom(const TQLRadaBodu& Source) {
  Clear();
  for (std::int32_t i = Source.GetBaseIndex(); i <= Source.GetLastIndex(); ++i) {
    const TBodRady p = Source.GetPoint(i);
    Add(&p);
  }
  Kind = Source.Kind;
  Flags = Source.Flags;
}

// ---------------------------------------------------------------------------------------------
// Editing

void TQLRadaBodu::InsertPoint(const Pt& P, std::int32_t Mode, std::string& Msg, std::int32_t& Index,
                              std::int32_t& Err) {
  // Err tells the outcome: 0 inserted, 1 refused, 2 the caller has to ask where the point goes. On
  // 1 and 2 the row is unchanged and Index stays -1. No range is checked here, so a point beyond
  // the ends would simply become the new end.
  Index = -1;
  TBodRady np = MakeBodRady(true, P.X, P.Y);
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    TBodRady pi = GetPoint(i);
    if (std::fabs(P.X - pi.X) >= kEps) continue;
    if (std::fabs(P.Y - pi.Y) < kEps) {
      Err = 1;
      Msg = kMsgPointExists;
      return;
    }
    // Points at one x are neighbours in the order, so looking at the next point is enough to see
    // that a step already stands here and has no room for a third.
    if (i < GetLastIndex() && std::fabs(P.X - GetPoint(i + 1).X) < kEps) {
      Err = 1;
      Msg = kMsgTwoPointsAtX;
      return;
    }
    if (Mode == 0) {
      Err = 2;
      Msg = kMsgAskPlace;
      return;
    }
    // Mode 1 puts the new point before the existing one, any other non-zero mode after it. With
    // (5, 1) present, inserting (5, 3) in mode 2 gives a step from 1 up to 3, in mode 1 a step
    // from 3 down to 1. The existing point's flag is rewritten before Add, so the two already
    // differ when the order is decided.
    np.First = Mode == 1 ? 1 : 0;
    pi.First = Mode == 1 ? 0 : 1;
    PutPoint(i, pi);
    break;
  }
  Index = Add(&np);
  Err = 0;
  Msg.clear();
}

std::string TQLRadaBodu::OutOfRangeMessage(double X1, double Xn) {
  return std::string(kMsgOutOfRange) + "( " + velt::FloatToFixedStr(3, 2, X1) + " ; " +
         velt::FloatToFixedStr(3, 2, Xn) + ")" + kMsgCorrect;
}

velt::TEntryRange TQLRadaBodu::InsertXRange() const {
  bool left = false, right = false;
  GetFixedEnds(left, right);
  // The two flags are true for free ends, in line with InsertPointInRange: a free end's own x can
  // take a second point, a fixed end's cannot.
  return {FirstX(), LastX(), !left, !right};
}

void TQLRadaBodu::InsertPointInRange(const Pt& P, std::int32_t Mode, std::string& Msg, std::int32_t& Index,
                                     std::int32_t& Err) {
  Index = -1;
  const double x1 = FirstX(), xn = LastX();
  bool left = false, right = false;
  GetFixedEnds(left, right);
  // With ends at 0 and 10, a fixed left end refuses x = 0, since 0 is less than 0 + 1e-6. A free
  // left end accepts x = 0 and a new point there turns the end into a step.
  const bool outside = (left ? P.X < x1 + kEps : P.X < x1 - kEps) || (right ? P.X > xn - kEps : P.X > xn + kEps);
  if (outside) {
    Err = 1;
    Msg = OutOfRangeMessage(x1, xn);
    return;
  }
  // A point at an end's x goes inside the row, whatever the caller asked.
  if (std::fabs(P.X - xn) < kEps)
    Mode = 1;
  else if (std::fabs(P.X - x1) < kEps)
    Mode = 2;
  InsertPoint(P, Mode, Msg, Index, Err);
}

// Handles three cases. A fixed end takes over only the new height, a free end moves within XMin
// and XMax, and an inner point is taken out and inserted anew. Index is updated because the point
// may land elsewhere in the order. Where Err is not 0, the row holds its former points again and
// Msg explains why.
void TQLRadaBodu::ChangePoint(std::int32_t& Index, const Pt& P, double XMin, double XMax, std::int32_t Mode,
                              std::int32_t& Err, std::string& Msg) {
  bool left = false, right = false;
  GetFixedEnds(left, right);
  const std::int32_t last = GetLastIndex();
  if (Index == 1 || Index == last) {
    const bool at_left = Index == 1;
    if (at_left ? left : right) {
      SetPointY(Index, P.Y);
    } else {
      const TBodRady old = GetPoint(Index);
      const double x = at_left ? std::max(P.X, XMin) : std::min(P.X, XMax);
      // Checked before anything is removed, so a refused move leaves the row as it was. The moved
      // end has to stay clear of the opposite end.
      if (at_left ? x + kEps > LastX() : x - kEps < FirstX()) {
        Err = 1;
        Msg = kMsgEndOutOfRange;
        return;
      }
      AtClear(Index);
      // The points the end passed over go.
      if (at_left) {
        // The opposite end is left out of the loop, so the row keeps it. With x values 0, 5, 10,
        // 20 and a free left end moved to 12, the points at 5 and 10 are removed and the row
        // becomes 12, 20. Running backwards keeps the remaining indices valid.
        for (std::int32_t i = GetLastIndex() - 1; i >= 1; --i)
          if (GetPoint(i).X < x + kEps) AtClear(i);
      } else {
        for (std::int32_t i = GetLastIndex(); i >= 2; --i)
          if (GetPoint(i).X > x - kEps) AtClear(i);
      }
      TBodRady p = MakeBodRady(old.First != 0, x, P.Y);
      p.First = old.First;
      Index = Add(&p);
    }
  } else {
    const TBodRady old = GetPoint(Index);
    // The old point is removed first, otherwise it would collide with the new one when x stays the
    // same. If the insertion is refused, the old record goes back with its flags and marks, and
    // Msg and Err reach the caller untouched.
    AtClear(Index);
    std::int32_t index = -1;
    InsertPointInRange(P, Mode, Msg, index, Err);
    if (Err != 0) {
      Index = Add(&old);
      return;
    }
    Index = index;
  }
  Err = 0;
  Msg.clear();
}

void TQLRadaBodu::DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg) {
  bool left = false, right = false;
  GetFixedEnds(left, right);
  GetPoint(Index);  // an index outside the row is the vector's error
  if ((Index == 1 && left) || (Index == GetLastIndex() && right)) {
    Err = 1;
    Msg = kMsgFixedEnd;
    return;
  }
  // A row needs two points to have a segment, so the last two cannot be deleted even where both
  // ends are free.
  if (GetCount() <= 2) {
    Err = 1;
    Msg = kMsgTwoPoints;
    return;
  }
  DeletePointUnchecked(Index, Err, Msg);
}

// Moves a point without regard to fixed ends or the world's range, unlike ChangePoint. On refusal
// the old point is added back and Index is set to its place.
void TQLRadaBodu::MovePoint(std::int32_t& Index, const Pt& P, std::int32_t& Err, std::int32_t Mode,
                            std::string& Msg) {
  const TBodRady old = GetPoint(Index);
  AtClear(Index);
  std::int32_t index = -1;
  InsertPoint(P, Mode, Msg, index, Err);
  Index = Err != 0 ? Add(&old) : index;
}

void TQLRadaBodu::DeletePointUnchecked(std::int32_t Index, std::int32_t& Err, std::string& Msg) {
  AtClear(Index);
  Err = 0;
  Msg.clear();
}

// Fits the row to new edges: fixed ends are carried outwards, and whatever lies beyond an edge is
// cut off with a point put on the edge. Free ends are not extended. The result is false when the
// row cannot be kept, and the row may then be partly changed; the list deletes it in that case.
bool TQLRadaBodu::SetRange(double XMin, double XMax) {
  if (GetCount() < 2) return false;
  bool left = false, right = false;
  GetFixedEnds(left, right);
  // A fixed end goes out to a wider edge along a level segment. Where the row already runs level
  // to its end, that segment goes on to the edge and no point is added; otherwise the old end
  // stays as a point and the level segment begins there.
  const auto level = [this](std::int32_t End, std::int32_t Next) {
    const TBodRady e = GetPoint(End), n = GetPoint(Next);
    return std::fabs(e.Y - n.Y) < kEps && std::fabs(e.X - n.X) >= kEps;
  };
  // From (0, 5), (10, 7) and a new edge at -5 the row becomes (-5, 5), (0, 5), (10, 7). From (0,
  // 5), (10, 5) it becomes (-5, 5), (10, 5), as the first segment is already level. The end is
  // moved before the old point is added, so both do not stand at the same x for a moment.
  if (left && FirstX() > XMin + kEps) {
    const TBodRady old = GetPoint(1);
    TBodRady moved = old;
    moved.X = XMin;
    const bool keep = !level(1, 2);
    PutPoint(1, moved);
    if (keep) Add(&old);
  }
  if (right && LastX() < XMax - kEps) {
    const std::int32_t last = GetLastIndex();
    const TBodRady old = GetPoint(last);
    TBodRady moved = old;
    moved.X = XMax;
    const bool keep = !level(last, last - 1);
    PutPoint(last, moved);
    if (keep) Add(&old);
  }
  if (FirstX() < XMin - kEps) {
    double y = 0.0;
    // A row that ends left of the new edge cannot be kept.
    if (!TryYAt(XMin, y)) return false;
    // The height was taken while the segment crossing the edge was still whole; once the points
    // outside are gone it could not be interpolated.
    const TBodRady q = MakeBodRady(true, XMin, y);
    for (std::int32_t i = GetLastIndex(); i >= 1; --i)
      if (GetPoint(i).X < XMin + kEps) AtClear(i);
    Add(&q);
    if (GetCount() == 1) return false;
    // A free end gets a second point at the same place, with the other First value, so the cut
    // edge is held as a step of no height.
    if (!left) {
      const TBodRady q2 = MakeBodRady(false, XMin, y);
      Add(&q2);
    }
  }
  if (LastX() > XMax + kEps) {
    double y = 0.0;
    if (!TryYAt(XMax, y)) return false;
    const TBodRady q = MakeBodRady(false, XMax, y);
    for (std::int32_t i = GetLastIndex(); i >= 1; --i)
      if (GetPoint(i).X > XMax - kEps) AtClear(i);
    Add(&q);
    if (GetCount() == 1) return false;
    if (!right) {
      const TBodRady q2 = MakeBodRady(true, XMax, y);
      Add(&q2);
    }
  }
  return true;
}

// Changes Kind and builds the geometry for ends that become fixed. Without a row above, the end is
// moved to the world's edge; with one, the row takes over that row's points beyond its old end.
// Ends that become free keep their points. RowAbove should reach the edge, which is why the list
// passes rows from a completed clone.
void TQLRadaBodu::SetKind(std::int32_t NewKind, const TQLRadaBodu* RowAbove, double XMin, double XMax) {
  // Both ends are remembered before points are added, because FirstX and LastX change as soon as
  // the row grows.
  const double x1 = FirstX(), xn = LastX();
  bool old_left = false, old_right = false, new_left = false, new_right = false;
  GetFixedEnds(old_left, old_right);
  const std::int32_t old_kind = Kind;
  Kind = NewKind;
  try {
    // Serves as the check of NewKind as well: the internal error for an unknown kind leaves the
    // row with its old one.
    GetFixedEnds(new_left, new_right);
  } catch (...) {
    Kind = old_kind;
    throw;
  }
  if (!old_left && new_left) {
    if (!RowAbove) {
      TBodRady p = GetPoint(1);
      p.X = XMin;
      SetPoint(1, p);
    } else {
      TBodRady p = GetPoint(1);
      // The former end becomes the right-hand point of a possible step, so that a point of the
      // upper row at the same x sorts to its left. At x1 itself only the upper row's First point
      // is taken, as the others there belong to the part already covered.
      p.First = 0;
      PutPoint(1, p);
      for (std::int32_t j = RowAbove->GetLastIndex() - 1; j >= 1; --j) {
        const TBodRady q = RowAbove->GetPoint(j);
        if (q.X < x1 + kEps && (std::fabs(q.X - x1) >= kEps || q.First == 1)) {
          Add(&q);
          Normalize();
        }
      }
    }
  }
  if (!old_right && new_right) {
    if (!RowAbove) {
      TBodRady p = GetPoint(GetLastIndex());
      p.X = XMax;
      SetPoint(GetLastIndex(), p);
    } else {
      const std::int32_t n = GetLastIndex();
      // If the row already ends in a step, its last point keeps First 0, because the neighbour
      // holds the other flag.
      if (!(n >= 2 && std::fabs(GetPoint(n).X - GetPoint(n - 1).X) < kEps)) {
        TBodRady p = GetPoint(n);
        p.First = 1;
        PutPoint(n, p);
      }
      for (std::int32_t j = 2; j <= RowAbove->GetLastIndex(); ++j) {
        const TBodRady q = RowAbove->GetPoint(j);
        if (q.X > xn - kEps && (std::fabs(q.X - xn) >= kEps || q.First == 0)) {
          Add(&q);
          Normalize();
        }
      }
    }
  }
}

namespace {

bool SameX(const TBodRady& A, const TBodRady& B) { return std::fabs(A.X - B.X) < kEps; }

}  // namespace

void TQLRadaBodu::RemoveRedundantPoints() {
  for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex() + 1; --i) {
    const TBodRady p = GetPoint(i), q = GetPoint(i - 1);
    if (SameX(p, q) && std::fabs(p.Y - q.Y) < kEps) AtClear(i);
  }
}

// Restores the row's form after points were added: coincident neighbours merge, a vertical keeps
// two points, and an inner point alone at its x gets First 1. The order matters, since a repeated
// point would otherwise count as part of a step.
void TQLRadaBodu::Normalize() {
  RemoveRedundantPoints();
  NormalizeSteps();
  for (std::int32_t i = 2; i <= GetLastIndex() - 1; ++i) {
    TBodRady p = GetPoint(i);
    if (std::fabs(p.X - GetPoint(i - 1).X) > kEps && std::fabs(p.X - GetPoint(i + 1).X) > kEps) {
      p.First = 1;
      PutPoint(i, p);
    }
  }
}

void TQLRadaBodu::NormalizeSteps() {
  // Three points on one vertical: the middle one of them goes.
  for (std::int32_t i = GetLastIndex() - 1; i >= 2; --i) {
    // A removal shortens the row, so an index that was valid when the loop started may now point
    // at the last point, which has no right neighbour.
    if (i > GetLastIndex() - 1) continue;
    const TBodRady a = GetPoint(i - 1), b = GetPoint(i), c = GetPoint(i + 1);
    if (!SameX(a, b) || !SameX(b, c)) continue;
    // The middle is judged by height, not by position. For heights 1, 3, 2 on one vertical the
    // third point lies between the others and is removed, leaving the full span from 1 to 3.
    if (velt::StrictlyBetween(b.Y, a.Y, c.Y))
      AtClear(i);
    else if (velt::StrictlyBetween(a.Y, b.Y, c.Y))
      AtClear(i - 1);
    else if (velt::StrictlyBetween(c.Y, a.Y, b.Y))
      AtClear(i + 1);
  }
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    // Two points of a step with the same flag have no defined order between them, so the present
    // order is written into the flags as 1 and 0.
    if (SameX(a, b) && a.First == b.First) {
      a.First = 1;
      b.First = 0;
      PutPoint(i, a);
      PutPoint(i + 1, b);
    }
  }
}

namespace {

// Refills a row from a point list in list order. Mode 2 puts a later point at the same x after the
// earlier one, so steps keep their direction. Refusals are passed over: from (5, 1), (5, 3), (5,
// 4) the third is dropped, because one x holds two points at most. Marks are not carried over, and
// Clear resets Flags.
template <class Pick>
void AssignPoints(TQLRadaBodu& Row, const velt::TXYPtList& List, Pick PointOf) {
  Row.Clear();
  bool prev_inserted = false;
  std::int32_t prev_index = -1;
  Pt prev{};
  const auto v = velt::Pts(List);
  for (std::size_t k = 0; k < v.size(); ++k) {
    const Pt p = PointOf(v[k]);
    if (k > 0 && std::fabs(p.X - prev.X) < kEps && prev_inserted) {
      TBodRady q = Row.GetPoint(prev_index);
      q.First = 1;
      std::memcpy(Row.GetItem(prev_index), &q, sizeof q);
    }
    std::string msg;
    std::int32_t index = -1, err = 0;
    Row.InsertPoint(p, 2, msg, index, err);
    prev_inserted = err == 0;
    prev_index = index;
    prev = p;
  }
}

}  // namespace

void TQLRadaBodu::AssignXYPtList(const velt::TXYPtList& List) {
  AssignPoints(*this, List, [](const Pt& P) { return P; });
}

void TQLRadaBodu::AssignSwappedXYPtList(const velt::TXYPtList& List) {
  AssignPoints(*this, List, [](const Pt& P) { return Pt{P.Y, P.X}; });
}

// Points outside the row's range, or already present, are skipped without a report. AddXYPtList
// differs in that it checks no range and can therefore lengthen the row.
void TQLRadaBodu::InsertXYPtList(const velt::TXYPtList& List) {
  const std::vector<Pt> points = velt::PtsCopy(List);
  for (const Pt& p : points) {
    std::string msg;
    std::int32_t index = -1, err = 0;
    InsertPointInRange(p, 1, msg, index, err);
  }
}

void TQLRadaBodu::AddXYPtList(const velt::TXYPtList& List) {
  const std::vector<Pt> points = velt::PtsCopy(List);
  for (const Pt& p : points) {
    std::string msg;
    std::int32_t index = -1, err = 0;
    InsertPoint(p, 1, msg, index, err);
  }
}

void TQLRadaBodu::CopyMirrored(TQLRadaBodu& Dest) const {
  // Mirroring into itself needs a copy as the source, since Dest is cleared before the points are
  // read.
  if (&Dest == this) {
    auto copy = CloneRow();
    copy->CopyMirrored(Dest);
    return;
  }
  Dest.Clear();
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    // Negating x reverses the order, so First has to be inverted too. A step at 5 from height 1 to
    // 3 becomes a step at -5 from 3 to 1. Kinds 2 and 3 swap for the same reason, as the fixed end
    // changes sides.
    const TBodRady q = MakeBodRady(p.First == 0, -p.X, p.Y);
    Dest.Add(&q);
  }
  if (Kind == 2)
    Dest.Kind = 3;
  else if (Kind == 3)
    Dest.Kind = 2;
}

// ---------------------------------------------------------------------------------------------
// Evaluation

bool TQLRadaBodu::TryYAt(double X, double& Y) const {
  // The first segment covering X decides. For (0, 0), (5, 1), (5, 3), (10, 3) at X = 5 that is the
  // segment before the step, giving 1; the higher end of a step is returned only when no earlier
  // segment reaches X. YRangeAt and YAtSide look for steps first and suit callers who must tell
  // the two heights apart. Y stays untouched when nothing covers X.
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    const TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (a.X - kEps < X && X < b.X + kEps) {
      if (std::fabs(a.X - b.X) < kEps)
        Y = std::max(a.Y, b.Y);
      else
        Y = a.Y + (X - a.X) / (b.X - a.X) * (b.Y - a.Y);
      return true;
    }
  }
  return false;
}

// For callers who know that X lies within the row; outside it an internal error is raised, where
// TryYAt would return false.
double TQLRadaBodu::YAt(double X) const {
  double y = 0.0;
  if (!TryYAt(X, y)) ::RaiseInternalError(kUnit, 1);
  return y;
}

// Steps are searched before ordinary segments, because the segment leading up to a step covers the
// same x and would hide it. At a step from 1 to 3, a point of height 2 gets Y = 2 and one of
// height 7 gets Y = 3, with YMin 1 and YMax 3 in both cases. Elsewhere the three heights are
// equal.
bool TQLRadaBodu::YRangeAt(const TBodRady& P, double& Y, double& YMax, double& YMin, bool& Vertical) const {
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    const TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (SameX(a, b) && std::fabs(P.X - a.X) < kEps) {
      Vertical = true;
      YMax = std::max(a.Y, b.Y);
      YMin = std::min(a.Y, b.Y);
      Y = velt::StrictlyBetween(P.Y, a.Y, b.Y) ? P.Y : YMax;
      return true;
    }
  }
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    const TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (a.X - kEps < P.X && P.X < b.X + kEps) {
      Vertical = false;
      Y = std::fabs(b.X - a.X) < kEps ? a.Y : a.Y + (P.X - a.X) / (b.X - a.X) * (b.Y - a.Y);
      YMax = YMin = Y;
      return true;
    }
  }
  Y = YMax = YMin = 0.0;
  Vertical = false;
  return false;
}

bool TQLRadaBodu::YAtSide(bool First, double& Y, double X) const {
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    const TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (SameX(a, b) && std::fabs(X - a.X) < kEps) {
      // First selects the height on the left of the step, otherwise the one on its right. Away
      // from steps both choices give the same interpolated height.
      Y = First ? a.Y : b.Y;
      return true;
    }
  }
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    const TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (a.X - kEps < X && X < b.X + kEps) {
      Y = std::fabs(b.X - a.X) < kEps ? a.Y : a.Y + (X - a.X) / (b.X - a.X) * (b.Y - a.Y);
      return true;
    }
  }
  Y = 0.0;
  return false;
}

// Returns 1 for a point above the row, -1 below, 0 on it and 2 outside its x range. The whole span
// of a step counts as on the row, so callers have to treat 2 as "no answer" and not as a larger
// "above".
std::int32_t TQLRadaBodu::PointRelation(const Pt& P) const {
  if (GetCount() > 1 && FirstX() - kEps <= P.X && P.X <= LastX() + kEps) {
    double y = 0.0, y_max = 0.0, y_min = 0.0;
    bool vertical = false;
    YRangeAt(MakeBodRady(true, P.X, P.Y), y, y_max, y_min, vertical);
    if (P.Y < y_min - kOnRowTol) return -1;
    if (P.Y > y_max + kOnRowTol) return 1;
    return 0;
  }
  return 2;
}

std::int32_t TQLRadaBodu::PointSide(const Pt& P) const {
  if (GetCount() < 2 || P.X < FirstX() - 1e-6 || P.X > LastX() + 1e-6) return 2;
  double y = 0.0, y_max = 0.0, y_min = 0.0;
  bool vertical = false;
  YRangeAt(MakeBodRady(true, std::clamp(P.X, FirstX(), LastX()), P.Y), y, y_max, y_min, vertical);
  // Unlike PointRelation, this compares with the upper end of a step: for a step from 1 to 3, a
  // point of height 2 there is below the row instead of on it. X is clamped beforehand, so a point
  // a hair outside is judged at the end itself.
  y = y_max;
  if (P.Y < y - kOnRowTol) return -1;
  if (P.Y > y + kOnRowTol) return 1;
  return 0;
}

namespace {

Pt MidXY(const TBodRady& A, const TBodRady& B) { return Pt{(A.X + B.X) / 2.0, (A.Y + B.Y) / 2.0}; }

// Whether point I of Row is part of a vertical step (a neighbour within Tol in x).
bool StepPoint(const TQLRadaBodu& Row, std::int32_t I, double Tol) {
  const double x = Row.GetPoint(I).X;
  if (I < Row.GetLastIndex() && std::fabs(Row.GetPoint(I + 1).X - x) < Tol) return true;
  if (I > 1 && std::fabs(Row.GetPoint(I - 1).X - x) < Tol) return true;
  return false;
}

}  // namespace

// Looks for evidence that this row lies above (or below) Other somewhere. Result 1 means a point
// of this row is on the wanted side and Index is its number; 2 means a point of Other is on the
// opposite side of this row and Index counts in Other; 0 means none was found.
std::int32_t TQLRadaBodu::FindPointOnSide(const TQLRadaBodu& Other, bool Above, std::int32_t& Index) const {
  const std::int32_t wanted_here = Above ? 1 : -1;
  bool all_skipped = true;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    if (StepPoint(*this, i, 0.001)) continue;
    all_skipped = false;
    if (Other.PointRelation(XY(GetPoint(i))) == wanted_here) {
      Index = i;
      return 1;
    }
  }
  // Where each point belongs to a step, none of them was tested. The middle between points 2 and 3
  // then stands in: with two steps made of points 1-2 and 3-4, it lies on the run between them.
  // Index 0 says that no single point was the evidence.
  if (all_skipped && GetCount() > 2 && Other.PointRelation(MidXY(GetPoint(2), GetPoint(3))) == wanted_here) {
    Index = 0;
    return 1;
  }
  all_skipped = true;
  for (std::int32_t j = 1; j <= Other.GetLastIndex(); ++j) {
    if (StepPoint(Other, j, kEps)) continue;
    all_skipped = false;
    if (PointRelation(XY(Other.GetPoint(j))) == -wanted_here) {
      Index = j;
      return 2;
    }
  }
  if (all_skipped && Other.GetCount() > 2 &&
      PointRelation(MidXY(Other.GetPoint(2), Other.GetPoint(3))) == -wanted_here) {
    Index = 0;
    return 2;
  }
  return 0;
}

// Reports the leftmost hit along the row, not the one nearest to A. P is left alone when there is
// none.
bool TQLRadaBodu::IntersectSegment(const Pt& A, const Pt& B, Pt& P) const {
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    Pt x{};
    if (velt::SegmentsIntersection(XY(GetPoint(i)), XY(GetPoint(i + 1)), A, B, x, 0) == 0) {
      P = x;
      return true;
    }
  }
  return false;
}

bool TQLRadaBodu::IntersectLine(const Pt& A, const Pt& B, Pt& P) const {
  double best = 1e20;
  bool found = false;
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    Pt x{};
    if (velt::LineSegmentIntersection(XY(GetPoint(i)), XY(GetPoint(i + 1)), A, B, x) != 0) continue;
    // Of all segments the line meets, the hit closest to A wins, whichever side of A it is on.
    const double d = velt::PtDistance(A, x);
    if (d < best) {
      best = d;
      P = x;
      found = true;
    }
  }
  return found;
}

// Replaces the stretches of this row where Other is lower (or higher, if Lower is false). For a
// level row at 10 from 0 to 100 and Other (20, 14), (50, 4), (80, 14) the crossings are at 32 and
// 68, and the row becomes (0, 10), (32, 10), (50, 4), (68, 10), (100, 10). Without a crossing both
// rows stay unchanged. Other is modified too, as it receives the crossing points.
void TQLRadaBodu::ClipToRow(TQLRadaBodu& Other, bool Lower) {
  if (Kind != 0) ::RaiseInternalError(kUnit, 2);
  // The height tests below need the row as it was at the start; the row itself gains points during
  // the loop.
  TQLRadaBodu before;
  before.CopyPointsFrom(*this);
  std::unique_ptr<velt::TXYPtList> crossings;
  {
    const auto mine = ToXYPtList(), theirs = Other.ToXYPtList();
    if (velt::PolylinesIntersections(*mine, *theirs, crossings) == 1 || !crossings || crossings->GetCount() == 0)
      return;
  }
  // Both rows get the crossings as points first, so that replacing what lies between them leaves
  // the parts outside in place.
  Other.InsertXYPtList(*crossings);
  InsertXYPtList(*crossings);

  for (std::int32_t j = Other.GetLastIndex(); j >= 1; --j) {
    const TBodRady q = Other.GetPoint(j);
    double y_before = 0.0;
    if (!before.TryYAt(q.X, y_before)) continue;
    const bool counts = Lower ? q.Y < y_before - kEps : q.Y > y_before + kEps;
    if (!counts) continue;
    std::string msg;
    std::int32_t err = 0;
    const double x1 = FirstX(), xn = LastX();
    // At the row's own ends a point cannot be inserted, since Kind 0 makes both fixed, so the
    // end's height is changed instead.
    if (std::fabs(q.X - x1) < kEps) {
      std::int32_t index = 1;
      ChangePoint(index, XY(q), x1, xn, 1, err, msg);
    } else if (std::fabs(q.X - xn) < kEps) {
      std::int32_t index = GetLastIndex();
      ChangePoint(index, XY(q), x1, xn, 1, err, msg);
    } else {
      std::int32_t mode = 1;
      if (Lower && !(j == 1 || j == Other.GetLastIndex() - 1)) mode = 2;
      std::int32_t index = -1;
      InsertPointInRange(XY(q), mode, msg, index, err);
    }
  }

  const double ox1 = Other.FirstX(), oxn = Other.LastX();
  for (std::int32_t i = GetLastIndex(); i >= 1; --i) {
    if (i > GetLastIndex()) continue;
    const TBodRady p = GetPoint(i);
    // Points outside Other's range, or at its very ends, are kept; Other says nothing about the
    // row there. DeletePoint also keeps the fixed ends and refuses to go below two points.
    if (!(ox1 + kEps < p.X && p.X < oxn - kEps)) continue;
    double y = 0.0, y_max = 0.0, y_min = 0.0;
    bool vertical = false;
    if (!Other.YRangeAt(p, y, y_max, y_min, vertical)) continue;
    const bool drop = Lower ? p.Y > y_max + kEps : p.Y < y_min - kEps;
    if (drop) {
      std::string msg;
      std::int32_t err = 0;
      DeletePoint(i, err, msg);
    }
  }
}

TXYRect TQLRadaBodu::GetExtent() const {
  if (GetCount() == 0) return TXYRect{0.0, 0.0, 0.0, 0.0};
  const TBodRady f = GetPoint(1);
  TXYRect r{f.X, f.Y, f.X, f.Y};
  for (std::int32_t i = 2; i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    r.X1 = std::min(r.X1, p.X);
    r.Y1 = std::min(r.Y1, p.Y);
    r.X2 = std::max(r.X2, p.X);
    r.Y2 = std::max(r.Y2, p.Y);
  }
  return r;
}

std::unique_ptr<velt::TXYPtList> TQLRadaBodu::ToXYPtList() const {
  auto list = std::make_unique<velt::TXYPtList>();
  list->SetBaseIndex(1);
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) list->Add(XY(GetPoint(i)));
  return list;
}

void TQLRadaBodu::ScaleY(double Factor) { AssignXYPtList(*velt::ScaledPolylineY(*ToXYPtList(), Factor)); }

// The point lists are built before the row is cleared, so Row1 or Row2 may be this row itself. The
// same holds for SetEnvelope.
void TQLRadaBodu::SetSum(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2) {
  AssignXYPtList(*velt::SumPolylines(*Row1.ToXYPtList(), *Row2.ToXYPtList()));
}

void TQLRadaBodu::SetEnvelope(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2, bool Upper) {
  AssignXYPtList(*velt::EnvelopePolylines(*Row1.ToXYPtList(), *Row2.ToXYPtList(), Upper));
}

void TQLRadaBodu::Subdivide(std::int32_t N) {
  if (N < 2) return;
  const double step = (LastX() - FirstX()) / N;
  for (std::int32_t k = 1; k <= N - 1; ++k) {
    const double x = k * step;
    std::string msg;
    std::int32_t index = -1, err = 0;
    InsertPointInRange(Pt{x, YAt(x)}, 1, msg, index, err);
  }
}

// Keeps the part between XMin and XMax, with new points where segments cross an edge. It neither
// extends the row nor looks at Kind. False means that nothing was left and the row is now empty.
bool TQLRadaBodu::ClipToRange(double XMin, double XMax) {
  std::vector<TBodRady> kept;
  const std::int32_t first = GetBaseIndex(), last = GetLastIndex();
  const auto cut = [](const TBodRady& A, const TBodRady& B, double X) {
    TBodRady p = A;
    p.X = X;
    // Plain interpolation: on (0, 0), (10, 20) a cut at 4 gives height 8. The strict tests at the
    // calls rule out a segment of zero width, and the new point inherits First and marks from the
    // segment's left point.
    p.Y = A.Y + (B.Y - A.Y) * (X - A.X) / (B.X - A.X);
    return p;
  };
  for (std::int32_t i = first; i <= last; ++i) {
    const TBodRady p = GetPoint(i);
    if (i > first) {
      const TBodRady prev = GetPoint(i - 1);
      // One segment can cross both edges, so the left cut is pushed first to keep the points in
      // order.
      if (prev.X < XMin && p.X > XMin) kept.push_back(cut(prev, p, XMin));
      if (prev.X < XMax && p.X > XMax) kept.push_back(cut(prev, p, XMax));
    }
    if (p.X >= XMin && p.X <= XMax) kept.push_back(p);
  }
  const std::uint8_t flags = Flags;
  Clear();
  Flags = flags;
  for (const TBodRady& p : kept) Add(&p);
  return !kept.empty();
}

double TQLRadaBodu::MaxAbsY() const {
  double m = 0.0;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::max(m, std::fabs(GetPoint(i).Y));
  return m;
}

double TQLRadaBodu::MaxY() const {
  // An empty row returns -1e30 here and 1e30 from MinY. XAtYChecked gets its refusal of ordinary
  // heights on an empty row from these values.
  double m = -1e30;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::max(m, GetPoint(i).Y);
  return m;
}

double TQLRadaBodu::MinY() const {
  double m = 1e30;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::min(m, GetPoint(i).Y);
  return m;
}

// Compares positions only, pairwise and within tolerance. Kind, Flags, First and marks may differ
// between rows that count as equal.
bool TQLRadaBodu::RowsEqual(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2) {
  if (Row1.GetCount() != Row2.GetCount()) return false;
  for (std::int32_t k = 0; k < Row1.GetCount(); ++k)
    if (!velt::PointsEqualTol(XY(Row1.GetPoint(Row1.GetBaseIndex() + k)), XY(Row2.GetPoint(Row2.GetBaseIndex() + k)),
                              kEps))
      return false;
  return true;
}

double TQLRadaBodu::XAtY(double Y) const {
  if (GetCount() == 0) return 0.0;
  const double x1 = FirstX(), xn = LastX(), w = std::fabs(x1 - xn);
  std::unique_ptr<velt::TXYPtList> found;
  // The horizontal is made longer than the row by half its width on each side, so for a row from 0
  // to 10 it runs from -5 to 15 and crosses the ends properly. Without a hit the result is 0, the
  // same as a real hit at x = 0; XAtYChecked tests the height range first.
  const int r = velt::LinePolylineIntersections(Pt{x1 - w / 2.0, Y}, Pt{xn + w / 2.0, Y}, *ToXYPtList(), found);
  if ((r == 0 || r == 2) && found && found->GetCount() > 0) return found->GetPoint(found->GetBaseIndex()).X;
  return 0.0;
}

bool TQLRadaBodu::XAtYChecked(double& X, double Y) const {
  if (Y < MinY() || Y > MaxY()) return false;
  X = XAtY(Y);
  return true;
}

// Sense is true for a peak and false for a valley; the tests for steps come after these two. When
// the result is false, Sense is not written.
bool TQLRadaBodu::IsBendPoint(const TBodRady& Prev, const TBodRady& P, const TBodRady& Next, bool& Sense) {
  if (P.Y > Prev.Y + kEps && P.Y > Next.Y + kEps) {
    Sense = true;
    return true;
  }
  if (P.Y < Prev.Y - kEps && P.Y < Next.Y - kEps) {
    Sense = false;
    return true;
  }
  if (SameX(P, Prev)) {
    Sense = Prev.Y < P.Y;
    return true;
  }
  if (SameX(P, Next)) {
    Sense = !(Prev.Y < P.Y);
    return true;
  }
  return false;
}

void TQLRadaBodu::MarkBreakPoints() {
  const std::int32_t last = GetLastIndex();
  // A node the analysis doubles gives two points a rounding apart, a step too small to see: the
  // two are one point, marked once, and not a step of the course.
  const double unseen = 1e-5 * std::max(1.0, MaxAbsY());
  auto doubled = [unseen](const TBodRady& A, const TBodRady& B) {
    return SameX(A, B) && std::fabs(A.Y - B.Y) <= unseen;
  };
  for (std::int32_t i = 1; i <= last; ++i) {
    TBodRady p = GetPoint(i);
    if (p.Y < kEps)
      p.Marks |= kBodLowMark;
    else
      p.Marks &= static_cast<std::uint8_t>(~kBodLowMark);
    p.Marks &= static_cast<std::uint8_t>(~kBodBreakMark);
    // The second of two doubled points gets its low mark but no break mark, so one place is not
    // marked twice.
    if (i > 1 && doubled(GetPoint(i - 1), p)) {
      PutPoint(i, p);
      continue;
    }
    // The comparison needs the next distinct point; a doubled partner would look like a step and
    // be taken for a bend.
    std::int32_t next = i + 1;
    while (next <= last && doubled(GetPoint(next), p)) ++next;
    if (i == 1 || next > last) {
      if (std::fabs(p.Y) > kEps) p.Marks |= kBodBreakMark;
    } else {
      bool peak = false;
      if (IsBendPoint(GetPoint(i - 1), p, GetPoint(next), peak)) {
        p.Marks |= kBodBreakMark;
        if (peak)
          p.Marks &= static_cast<std::uint8_t>(~kBodLowMark);
        else
          p.Marks |= kBodLowMark;
      }
    }
    PutPoint(i, p);
  }
}

void TQLRadaBodu::ScaleYBetween(double X1, double X2, double Factor) {
  AssignXYPtList(*velt::ScaledPolylineYBetween(*ToXYPtList(), X1, X2, Factor));
}

double TQLRadaBodu::MaxAbsYAt(double& X) const {
  double best = 0.0;
  X = 0.0;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    // The strict comparison keeps the leftmost of equal maxima. For a row that is empty or zero
    // throughout, both the result and X are 0.
    if (std::fabs(p.Y) > best) {
      best = std::fabs(p.Y);
      X = p.X;
    }
  }
  return best;
}

// The work is done on a copy that gets points at A and B, so that no segment extends across a
// limit. For (0, 0), (10, 10) between 2 and 6 the area is (6 - 2) * (2 + 6) / 2 = 16. Parts below
// zero count as negative. Both limits have to lie within the row, since YAt raises an error
// otherwise.
double TQLRadaBodu::AreaBetween(double A, double B) const {
  TQLRadaBodu copy;
  copy.CopyPointsFrom(*this);
  std::string msg;
  std::int32_t index = -1, err = 0;
  copy.InsertPointInRange(Pt{B, YAt(B)}, 1, msg, index, err);
  copy.InsertPointInRange(Pt{A, YAt(A)}, 1, msg, index, err);
  double area = 0.0;
  for (std::int32_t i = 1; i <= copy.GetLastIndex() - 1; ++i) {
    const TBodRady p = copy.GetPoint(i), q = copy.GetPoint(i + 1);
    // The segment's middle decides whether it lies inside the limits, which avoids comparing end
    // points that coincide with A or B. Steps have no width and add nothing.
    if (velt::StrictlyBetween((p.X + q.X) / 2.0, A, B)) area += (q.X - p.X) * (p.Y + q.Y) / 2.0;
  }
  return area;
}

namespace {

void WriteTableRow(velt::report::IVeltVystup* Doc, std::int32_t Colour, const std::vector<std::string>& Texts) {
  Doc->BeginRow();
  for (const std::string& text : Texts) {
    Doc->BeginCell();
    Doc->SetTextColor(Colour);
    Doc->WriteText(text.c_str());
    Doc->EndCell();
  }
  Doc->EndRow();
}

std::string OutText(std::int32_t N) { return velt::ReportText(RadaBoduTextBase + N); }

}  // namespace

void TQLRadaBodu::WriteTable(velt::report::IVeltVystup* Doc, const std::string& Title,
                             const std::string& Subtitle) const {
  if (!Doc) return;
  if (!Subtitle.empty()) {
    WriteOutputSubheading(Doc, Title);
    WriteOutputHeading(Doc, Subtitle);
  } else {
    WriteOutputHeading(Doc, Title);
  }
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  const char* const samples[3] = {"1234", "12345678", "12345678"};
  for (std::int32_t c = 0; c < 3; ++c) Doc->SetColumn(c, samples[c], velt::report::AlignRight, 0);
  // The texts are numbered with the height before x, while the columns show x first, hence the
  // order 1, 3, 2 and 4, 6, 5. Reordering the text table would swap the headings without touching
  // the numbers.
  WriteTableRow(Doc, velt::kOutputBlue, {OutText(1), OutText(3), OutText(2)});
  WriteTableRow(Doc, velt::kOutputBlue, {OutText(4), OutText(6), OutText(5)});
  Doc->EndHeader();
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
    WriteTableRow(Doc, velt::kOutputBlack,
                  {std::to_string(i) + "  ", velt::FloatToFixedStr(5, 2, p.X) + "  ",
                   velt::FloatToFixedStr(5, 2, p.Y) + "  "});
  }
  Doc->EndTable();
  Doc->WriteParagraph("");
}

// ---------------------------------------------------------------------------------------------
// The list of rows

VELT_DEFINE_CLASS(TQLRadaBoduList, TWRCollection)

TQLRadaBoduList::TQLRadaBoduList() {
  (void)g_registered;
  SetBaseIndex(0);
  SetCompare(CompareRows);
}

TQLRadaBoduList::TQLRadaBoduList(double AXMin, double AXMax) : TQLRadaBoduList() {
  XMin = AXMin;
  XMax = AXMax;
  Clear();
}

namespace {

double MeanY(const TQLRadaBodu& Row) {
  double s = 0.0;
  for (std::int32_t i = 1; i <= Row.GetLastIndex(); ++i) s += Row.GetPoint(i).Y;
  return Row.GetCount() > 0 ? s / Row.GetCount() : 0.0;
}

double MeanX(const TQLRadaBodu& Row) {
  double s = 0.0;
  for (std::int32_t i = 1; i <= Row.GetLastIndex(); ++i) s += Row.GetPoint(i).X;
  return Row.GetCount() > 0 ? s / Row.GetCount() : 0.0;
}

}  // namespace

// Sorts the upper row first. Two tests ask whether a lies below b anywhere and two whether it lies
// above; if one pair finds nothing, the other side is settled. Where the two tests of a pair
// disagree, the rows count as equal. Rows with no difference in either mean height or mean x end
// in an internal error.
int TQLRadaBoduList::CompareRows(const TVeltObject* A, const TVeltObject* B) {
  const auto& a = static_cast<const TQLRadaBodu&>(*A);
  const auto& b = static_cast<const TQLRadaBodu&>(*B);
  if (TQLRadaBodu::RowsEqual(a, b)) return 0;
  std::int32_t index = 0;
  const std::int32_t c1 = a.FindPointOnSide(b, false, index);
  const std::int32_t c2 = b.FindPointOnSide(a, true, index);
  if (c1 == 0 && c2 == 0) return -1;  // a lies nowhere below b: a is the upper row
  if (c1 == 0 || c2 == 0) return 0;
  const std::int32_t c3 = a.FindPointOnSide(b, true, index);
  const std::int32_t c4 = b.FindPointOnSide(a, false, index);
  if (c3 == 0 && c4 == 0) return 1;
  if (c3 == 0 || c4 == 0) return 0;
  // The rows cross: the higher one on average goes first.
  const double ya = MeanY(a), yb = MeanY(b);
  if (ya > yb + kEps) return -1;
  if (ya < yb - kEps) return 1;
  const double xa = MeanX(a), xb = MeanX(b);
  if (xa > xb + kEps) return -1;
  if (xa < xb - kEps) return 1;
  ::RaiseInternalError(kUnit, 3);
}

TVeltObject* TQLRadaBoduList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVeltObject> item = velt::ReadObjectExpecting(Stream, TQLRadaBodu::StaticClass(), Context);
  if (!item) throw EReadError(kDamagedStreamText);
  return item.release();
}

void TQLRadaBoduList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  if (GetBaseIndex() != 0) throw EReadError(kDamagedStreamText);
  ReadVersion(Stream, 0);
  XMin = ReadReal(Stream);
  XMax = ReadReal(Stream);
  RequireWorldRange(XMin, XMax);
  for (std::int32_t p = 0; p < FCount; ++p) {
    std::unique_ptr<TQLRadaBodu> row(static_cast<TQLRadaBodu*>(FItems[p]));
    // The slot is emptied while the unique_ptr owns the row, so an exception in between cannot
    // leave two owners of one object.
    FItems[p] = nullptr;
    FItems[p] = ToRow(std::move(row)).release();
  }
  SetCompare(CompareRows);
}

void TQLRadaBoduList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteReal(Stream, XMin);
  WriteReal(Stream, XMax);
}

std::unique_ptr<TVeltObject> TQLRadaBoduList::Clone(std::int32_t Context) const {
  // The copy goes through memory in the current format, also while an older file is read.
  const bool reals_were_doubles = RealsAreDoubles;
  RealsAreDoubles = true;
  try {
    std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
    RealsAreDoubles = reals_were_doubles;
    return copy;
  } catch (...) {
    RealsAreDoubles = reals_were_doubles;
    throw;
  }
}

std::unique_ptr<TQLRadaBoduList> TQLRadaBoduList::CloneList() const {
  return std::unique_ptr<TQLRadaBoduList>(static_cast<TQLRadaBoduList*>(Clone(0).release()));
}

TQLRadaBodu* TQLRadaBoduList::GetRow(std::int32_t I) const { return static_cast<TQLRadaBodu*>(GetItem(I)); }

void TQLRadaBoduList::GetMessage(std::int32_t, std::string&) const {
  ::RaiseInternalError(kUnit, 5, "GetMessage - abstract");
}

std::unique_ptr<TQLRadaBodu> TQLRadaBoduList::NewRow() const { return std::make_unique<TQLRadaBodu>(XMin, XMax); }

std::unique_ptr<TQLRadaBodu> TQLRadaBoduList::ToRow(std::unique_ptr<TQLRadaBodu> Vector) const {
  // Rows of the older generation were converted while they were read; every row is sorted now.
  if (Vector) Vector->SetSorted(true);
  return Vector;
}

bool TQLRadaBoduList::Equals(const TQLRadaBoduList& Other) const {
  if (GetCount() != Other.GetCount()) return false;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    if (!TQLRadaBodu::RowsEqual(*GetRow(GetBaseIndex() + i), *Other.GetRow(Other.GetBaseIndex() + i))) return false;
  return true;
}

// Puts each free end onto the nearest row above that covers its x. It runs after list edits
// because moving one row can leave the ends of those beneath it hanging. Going from the top down
// lets a row connect to neighbours that are already settled. Row 0 has nothing above it and is
// skipped.
void TQLRadaBoduList::ReconnectEnds() {
  for (std::int32_t p = 1; p <= GetLastIndex(); ++p) {
    TQLRadaBodu* row = GetRow(p);
    for (const bool left : {true, false}) {
      const bool free_end = left ? (row->Kind == 1 || row->Kind == 2) : (row->Kind == 1 || row->Kind == 3);
      if (!free_end) continue;
      const std::int32_t end = left ? 1 : row->GetLastIndex();
      const TBodRady e = row->GetPoint(end);
      for (std::int32_t q = p - 1; q >= 0; --q) {
        double y = 0.0, y_max = 0.0, y_min = 0.0;
        bool vertical = false;
        if (!GetRow(q)->YRangeAt(e, y, y_max, y_min, vertical)) continue;
        if (vertical) {
          // The end sits on a step of the row above: it becomes a fixed end.
          std::string msg;
          // The end in question becomes fixed and the other keeps its state: on the left 1 turns
          // into 3 and 2 into 0, on the right 1 into 2 and 3 into 0. SetRowKind calls
          // ReconnectEnds again, but the nesting ends because each such step leaves one free end
          // fewer.
          const std::int32_t kind = left ? (row->Kind == 1 ? 3 : 0) : (row->Kind == 1 ? 2 : 0);
          SetRowKind(p, kind, msg);
        } else {
          row->SetPointY(end, y);
        }
        break;
      }
    }
  }
}

// Completes the rows below the first to the full width, each from the row above it. The order from
// the top is needed, as a row can only borrow ends that its upper neighbour already has. It
// changes the list itself, so callers that only need the completed form use a clone.
void TQLRadaBoduList::FixCrossings() {
  for (std::int32_t i = 0; i + 1 <= GetLastIndex(); ++i) {
    TQLRadaBodu* below = GetRow(i + 1);
    if (below->Kind != 0) below->SetKind(0, GetRow(i), XMin, XMax);
  }
}

void TQLRadaBoduList::SetRowKind(std::int32_t Index, std::int32_t Kind, std::string& Msg) {
  if (Index > 0) {
    TQLRadaBodu* row = GetRow(Index);
    // The upper row is taken from a completed clone, because in this list it may itself stop short
    // of the edge. Row 0 has no row above and its kind is left alone.
    auto fixed = CloneList();
    fixed->FixCrossings();
    row->SetKind(Kind, fixed->GetRow(Index - 1), XMin, XMax);
  }
  ReconnectEnds();
  Msg.clear();
}

void TQLRadaBoduList::DeleteRow(std::int32_t Index, std::string& Msg) {
  GetRow(Index);
  // Row 1 becomes the top row and can no longer lean on another, so it takes its missing ends from
  // row 0 while that still exists.
  if (Index == 0 && GetCount() > 1) GetRow(1)->SetKind(0, GetRow(0), XMin, XMax);
  AtClear(Index);
  Msg.clear();
  ReconnectEnds();
}

void TQLRadaBoduList::ChangeRowPoint(std::int32_t RowIndex, std::int32_t& PointIndex, const Pt& P, std::string& Msg,
                                     std::int32_t& Err, std::int32_t Mode) {
  // The ends are reconnected whatever Err says; a refused change has left the row with its former
  // points.
  GetRow(RowIndex)->ChangePoint(PointIndex, P, XMin, XMax, Mode, Err, Msg);
  ReconnectEnds();
}

void TQLRadaBoduList::InsertRowPoint(std::int32_t RowIndex, const Pt& P, std::string& Msg, std::int32_t& PointIndex,
                                     std::int32_t& Err, std::int32_t Mode) {
  GetRow(RowIndex)->InsertPointInRange(P, Mode, Msg, PointIndex, Err);
  ReconnectEnds();
}

void TQLRadaBoduList::DeleteRowPoint(std::int32_t RowIndex, std::int32_t PointIndex, std::string& Msg,
                                     std::int32_t& Err) {
  GetRow(RowIndex)->DeletePoint(PointIndex, Err, Msg);
  ReconnectEnds();
}

// Finds where an entered line's end meets the list. End and Inner are the line's outermost point
// and its neighbour. MergeIndex stays -1 unless the line comes down from above, in which case the
// caller continues along that row. False means no place was found, as happens with an empty list.
bool TQLRadaBoduList::ExtendToRow(const TQLRadaBoduList& Fixed, Pt End, Pt Inner, bool Left, Pt& P,
                                  std::int32_t& MergeIndex) const {
  MergeIndex = -1;
  if (Left) {
    End.X = std::max(End.X, XMin);
    Inner.X = std::min(Inner.X, XMax);
  } else {
    End.X = std::min(End.X, XMax);
    Inner.X = std::max(Inner.X, XMin);
  }
  // The extra 0 lets a point on the row count for either side, while 2, outside the row, matches
  // neither.
  auto on_or = [](std::int32_t r, std::int32_t side) { return r == 0 || r == side; };
  for (std::int32_t r = Fixed.GetLastIndex(); r >= 0; --r) {
    const TQLRadaBodu* row = Fixed.GetRow(r);
    const std::int32_t d = row->PointRelation(End), e = row->PointRelation(Inner);
    const bool comes_down = on_or(e, 1) && on_or(d, -1);
    // A row fits when End and Inner are on opposite sides of it. With a level row at 10, End (3,
    // 12) and Inner (5, 8), the line is cut at (4, 10) and the part above it is given up. The
    // search starts at the lowest row.
    if (!((on_or(d, 1) && on_or(e, -1)) || comes_down)) continue;
    const TQLRadaBodu* used = row;
    if (comes_down) {
      // The line comes down onto the list from above: it merges with the topmost row the end
      // lies on or below.
      MergeIndex = Fixed.GetLastIndex();
      for (std::int32_t t = 0; t <= Fixed.GetLastIndex(); ++t) {
        const TQLRadaBodu* top = Fixed.GetRow(t);
        if (on_or(top->PointRelation(End), -1) && top->PointRelation(Inner) < 2) {
          MergeIndex = t;
          break;
        }
      }
      used = Fixed.GetRow(MergeIndex);
    }
    if (!used->IntersectSegment(End, Inner, P)) {
      // The segment only touches the row within the on-row tolerance: its end lands there.
      double y = End.Y;
      used->TryYAt(End.X, y);
      P = Pt{End.X, y};
    }
    return true;
  }
  if (Fixed.GetCount() == 0) return false;
  // No row separates the two points, so the end goes straight up to the lowest row that lies on or
  // above it.
  for (std::int32_t r = Fixed.GetLastIndex(); r >= 0; --r) {
    const TQLRadaBodu* row = Fixed.GetRow(r);
    if (on_or(row->PointRelation(End), -1)) {
      P = Pt{End.X, row->YAt(End.X)};
      return true;
    }
  }
  return false;
}

// Builds a row from an entered line in four stages: find the ends, insert the points, continue
// along a row it merged with, add the result to the list. Err 1 comes with message 1 for fewer
// than two points and message 2 for an end without a place. Entered is altered on success, as its
// ends are replaced by those found. The texts come from GetMessage, which this class itself does
// not supply.
void TQLRadaBoduList::AddRowChecked(TQLRadaBodu& Entered, std::int32_t& Index, std::string& Msg,
                                    std::int32_t& Err) {
  auto fixed = CloneList();
  fixed->FixCrossings();
  if (Entered.GetCount() < 2) {
    Index = 0;
    Err = 1;
    GetMessage(1, Msg);
    return;
  }
  // Two points get their midpoint for the time of the construction, so that an entered line
  // always has an inner point apart from its ends.
  const bool with_midpoint = Entered.GetCount() == 2;
  TBodRady midpoint{};
  if (with_midpoint) {
    const TBodRady a = Entered.GetPoint(1), b = Entered.GetPoint(2);
    midpoint = MakeBodRady(false, (a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0);
    Entered.Add(&midpoint);
  }
  auto remove_midpoint = [&] {
    if (!with_midpoint) return;
    for (std::int32_t i = Entered.GetLastIndex(); i >= 1; --i)
      if (std::memcmp(Entered.GetItem(i), &midpoint, sizeof midpoint) == 0) {
        Entered.AtClear(i);
        return;
      }
  };

  std::unique_ptr<TQLRadaBodu> row = NewRow();
  const std::int32_t n = Entered.GetLastIndex();
  // In an empty list there is nothing to join, so the first row is treated as reaching both edges
  // whatever its length, and gets Kind 0.
  const bool left_edge = Entered.FirstX() < XMin + kEps || GetCount() == 0;
  const bool right_edge = Entered.LastX() > XMax - kEps || GetCount() == 0;
  row->Kind = left_edge ? (right_edge ? 0 : 3) : (right_edge ? 2 : 1);

  std::string msg;
  std::int32_t err = 0, merge_left = -1, merge_right = -1;
  for (const bool left : {true, false}) {
    const bool at_edge = left ? left_edge : right_edge;
    const TBodRady end = Entered.GetPoint(left ? 1 : n), inner = Entered.GetPoint(left ? 2 : n - 1);
    if (at_edge) {
      std::int32_t index = left ? 1 : row->GetLastIndex();
      // Kind makes this end fixed, so ChangePoint takes only the height and leaves the end at the
      // world's edge.
      row->ChangePoint(index, XY(end), XMin, XMax, 1, err, msg);
      continue;
    }
    Pt p{};
    std::int32_t& merge = left ? merge_left : merge_right;
    if (!ExtendToRow(*fixed, XY(end), XY(inner), left, p, merge)) {
      remove_midpoint();
      Err = 1;
      GetMessage(2, Msg);
      return;
    }
    const std::int32_t index = left ? 1 : row->GetLastIndex();
    row->AtClear(index);
    const TBodRady q = MakeBodRady(left, p.X, p.Y);
    row->Add(&q);
  }

  // The entered line's ends become the ends found.
  if (!left_edge) {
    const TBodRady first = row->GetPoint(1);
    Entered.AtClear(1);
    Entered.Add(&first);
  }
  if (!right_edge) {
    const TBodRady last = row->GetPoint(row->GetLastIndex());
    Entered.AtClear(Entered.GetLastIndex());
    Entered.Add(&last);
  }
  remove_midpoint();
  for (std::int32_t i = 1; i <= Entered.GetLastIndex(); ++i) {
    const TBodRady p = Entered.GetPoint(i);
    std::int32_t index = -1;
    // The row's ends are already in place, so the line's own end points are refused here as
    // duplicates, and the error is disregarded on purpose. The mode follows First to keep the
    // direction of entered steps.
    row->InsertPointInRange(XY(p), p.First ? 1 : 2, msg, index, err);
  }

  if (merge_left >= 0) {
    const TBodRady first = row->GetPoint(1);
    const TQLRadaBodu* r = fixed->GetRow(merge_left);
    if (row->GetCount() < 2 || !SameX(row->GetPoint(1), row->GetPoint(2))) {
      TBodRady p = first;
      // The joining point becomes the right side of a step so that a point taken from the upper
      // row at the same x can stand before it.
      p.First = 0;
      row->PutPoint(1, p);
    }
    for (std::int32_t j = r->GetLastIndex(); j >= 1; --j) {
      TBodRady q = r->GetPoint(j);
      // Taken are the points left of the join and, at the same x, those above it, where the new
      // row comes down from the other one.
      if (!(q.X < first.X || (std::fabs(q.X - first.X) < kEps && q.Y > first.Y))) continue;
      if (j < r->GetLastIndex() && SameX(q, r->GetPoint(j + 1))) q.First = 1;
      row->Add(&q);
    }
    row->Normalize();
    // The row now reaches the left edge, so that end becomes fixed: 1 turns into 3 and 2 into 0.
    // The right side below mirrors this with 1 into 2 and 3 into 0.
    if (row->Kind == 1)
      row->Kind = 3;
    else if (row->Kind == 2)
      row->Kind = 0;
  }
  if (merge_right >= 0) {
    const std::int32_t last_index = row->GetLastIndex();
    const TBodRady last = row->GetPoint(last_index);
    const TQLRadaBodu* r = fixed->GetRow(merge_right);
    if (!(last_index >= 2 && SameX(last, row->GetPoint(last_index - 1)))) {
      TBodRady p = last;
      p.First = 1;
      row->PutPoint(last_index, p);
    }
    for (std::int32_t j = 1; j <= r->GetLastIndex(); ++j) {
      TBodRady q = r->GetPoint(j);
      if (!(q.X > last.X || (std::fabs(q.X - last.X) < kEps && q.Y > last.Y))) continue;
      if (j > 1 && SameX(q, r->GetPoint(j - 1))) q.First = 0;
      row->Add(&q);
    }
    row->Normalize();
    if (row->Kind == 1)
      row->Kind = 2;
    else if (row->Kind == 3)
      row->Kind = 0;
  }

  Msg.clear();
  Err = 0;
  // Ownership passes to the list, and Index is the place the list gave the row.
  Index = Add(std::unique_ptr<TVeltObject>(row.release()));
  ReconnectEnds();
}

// Lowers the rows to the cut line wherever it runs beneath them. The cut is prepared on a clone,
// with its ends brought onto the top row or up the world's edge. The rows must be of Kind 0, as
// ClipToRow raises an internal error for the others.
void TQLRadaBoduList::ApplyCut(const TQLRadaBodu& Cut) {
  if (Cut.GetCount() < 2 || GetCount() == 0) return;
  std::unique_ptr<TQLRadaBodu> c = Cut.CloneRow();
  const TQLRadaBodu* top = GetRow(0);
  {
    const TBodRady a = c->GetPoint(1), b = c->GetPoint(2);
    const Pt p{std::max(a.X, XMin), a.Y}, q{std::min(b.X, XMax), b.Y};
    TBodRady moved = a;
    if (std::fabs(p.X - XMin) < kEps) {
      // The cut line rises vertically at the left edge.
      moved = MakeBodRady(false, p.X, p.Y);
      c->SetPoint(1, moved);
      // The second point at the same x, far above any real height, makes the cut start with a
      // vertical that crosses the rows at the edge. First 1 sorts it before the cut's own point.
      const TBodRady sky = MakeBodRady(true, p.X, 1e39);
      c->Add(&sky);
    } else {
      Pt x{};
      double y = a.Y;
      // The end is pulled to where the cut's first segment meets the top row; failing that, it is
      // set at the row's height above or below the same x.
      if (top->IntersectSegment(p, q, x)) {
        moved.X = x.X;
        moved.Y = x.Y;
      } else if (top->TryYAt(a.X, y)) {
        moved.Y = y;
      }
      c->SetPoint(1, moved);
    }
  }
  {
    const std::int32_t n = c->GetLastIndex();
    const TBodRady a = c->GetPoint(n), b = c->GetPoint(n - 1);
    const Pt p{std::min(a.X, XMax), a.Y}, q{std::max(b.X, XMin), b.Y};
    TBodRady moved = a;
    if (std::fabs(p.X - XMax) < kEps) {
      moved = MakeBodRady(true, p.X, p.Y);
      c->SetPoint(n, moved);
      const TBodRady sky = MakeBodRady(false, p.X, 1e39);
      c->Add(&sky);
    } else {
      Pt x{};
      double y = a.Y;
      if (top->IntersectSegment(p, q, x)) {
        moved.X = x.X;
        moved.Y = x.Y;
      } else if (top->TryYAt(std::min(XMax, a.X), y)) {
        moved.X = std::min(XMax, a.X);
        moved.Y = y;
      }
      c->SetPoint(n, moved);
    }
  }
  for (std::int32_t i = GetLastIndex(); i >= 0; --i) GetRow(i)->ClipToRow(*c, true);
}

bool TQLRadaBoduList::SetRange(double AXMin, double AXMax) {
  XMin = AXMin;
  XMax = AXMax;
  // Runs backwards because removing a row shifts those after it. A row that no longer fits the new
  // range is removed from the list.
  for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex(); --i)
    if (!GetRow(i)->SetRange(XMin, XMax)) AtClear(i);
  return true;
}

// Region i lies beneath row i and above row i + 1. With level rows at 10, 5 and 0, height 7 gives
// 0, height 3 gives 1 and height -2 gives 2. A point on a row belongs to the region beneath it,
// and one outside the rows' x range gets the last index.
std::int32_t TQLRadaBoduList::RegionIndexOf(const Pt& P) const {
  for (std::int32_t i = 0; i + 1 <= GetLastIndex(); ++i)
    if (GetRow(i + 1)->PointRelation(P) == 1) return i;
  return GetLastIndex();
}

namespace {

bool SamePoint(const Pt& A, const Pt& B) { return velt::PointsEqualTol(A, B, kEps); }

// The outline of region Index of a list whose crossings are fixed, cleaned of repeated points
// and of spikes where the outline runs out to a vertex and back along one line.
std::unique_ptr<velt::THXPolygon> RegionOutline(const TQLRadaBoduList& Fixed, std::int32_t Index, double YBottom) {
  // The ring runs along the row from left to right and back along the next one, or along YBottom
  // under the last row. Joining points repeat where rows touch, so neighbours that coincide,
  // including last and first, are reduced to one.
  std::vector<Pt> v;
  const TQLRadaBodu* row = Fixed.GetRow(Index);
  for (std::int32_t i = 1; i <= row->GetLastIndex(); ++i) v.push_back(XY(row->GetPoint(i)));
  if (Index < Fixed.GetLastIndex()) {
    const TQLRadaBodu* below = Fixed.GetRow(Index + 1);
    for (std::int32_t i = below->GetLastIndex(); i >= 1; --i) v.push_back(XY(below->GetPoint(i)));
  } else {
    v.push_back(Pt{Fixed.XMax, YBottom});
    v.push_back(Pt{Fixed.XMin, YBottom});
  }
  std::vector<Pt> w;
  for (const Pt& p : v)
    if (w.empty() || !SamePoint(w.back(), p)) w.push_back(p);
  while (w.size() > 1 && SamePoint(w.back(), w.front())) w.pop_back();

  bool removed = true;
  // Each removal gives its neighbours new partners and can expose another spike, so the scan
  // starts afresh until a pass removes nothing. Every such pass drops at least one point, which
  // makes the loop end.
  while (removed && w.size() >= 3) {
    removed = false;
    const std::size_t n = w.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Pt prev = w[(k + n - 1) % n], p = w[k], next = w[(k + 1) % n];
      // The outline goes out to p and straight back. Removing p leaves two equal points next to
      // each other, so one of them goes as well.
      if (SamePoint(prev, next)) {
        w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t m = 0; m < w.size(); ++m)
          if (SamePoint(w[m], next)) {
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(m));
            break;
          }
        removed = true;
        break;
      }
      // Here the way back is longer or shorter than the way out: for (0, 0), (10, 0), (6, 0) the
      // tip at 10 is removed and the outline goes directly to 6.
      if (!SamePoint(prev, p) && !SamePoint(p, next) &&
          (velt::PtOnSegment(p, next, prev, 0) || velt::PtOnSegment(p, prev, next, 0))) {
        w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
        removed = true;
        break;
      }
    }
  }
  return std::make_unique<velt::THXPolygon>(std::move(w));
}

}  // namespace

void TQLRadaBoduList::GetRozhraniRegion(const TQLRadaBoduList& List, std::int32_t Index,
                                        std::unique_ptr<velt::THXPolygon>& Polygon, double YBottom) {
  List.GetRow(Index);
  auto fixed = List.CloneList();
  fixed->FixCrossings();
  Polygon = RegionOutline(*fixed, Index, YBottom);
}

void TQLRadaBoduList::GetAllRegions(std::vector<std::unique_ptr<velt::THXPolygon>>& Polygons, double YBottom) const {
  Polygons.clear();
  // One completed clone serves all regions; polygon i belongs to the region beneath row i.
  auto fixed = CloneList();
  fixed->FixCrossings();
  for (std::int32_t i = 0; i <= fixed->GetLastIndex(); ++i) Polygons.push_back(RegionOutline(*fixed, i, YBottom));
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& RadaBoduCzechTexts() {
  static const std::vector<std::string> texts = {
      "Bod ",
      "Souř. Z",  // the points' height: the rows lie in the x-z plane of the section
      "Souř. X",
      "čís.",
      "  [m]  ",
      " [m]   "};
  return texts;
}
