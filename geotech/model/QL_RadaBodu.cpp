#include "QL_RadaBodu.h"

#include "HXGeom2D.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using Pt = velt::TXYPt;

namespace {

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

bool DefaultLengthEqual(double A, double B) { return std::fabs(A - B) < velt::CompareTolerance(); }
velt::TLengthEqualTest g_length_equal = DefaultLengthEqual;

Pt XY(const TBodRady& P) { return Pt{P.X, P.Y}; }

// The older generation's point: x and y as 10-byte extended values, then First and Marks.
constexpr std::int32_t kOldPointSize = 22;

const bool g_registered = [] {
  RegisterPersistentClasses({TQLRadaBodu::StaticClass()});
  return true;
}();

}  // namespace

namespace velt {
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
  SetBaseIndex(1);
  SetCompare(ComparePoints);
  SetSorted(true);
}

TQLRadaBodu::TQLRadaBodu(double XMin, double XMax) : TQLRadaBodu() { InitRange(XMin, XMax); }

std::unique_ptr<TQLRadaBodu> TQLRadaBodu::CreateAtHeight(double XMin, double XMax, double Y) {
  auto row = std::make_unique<TQLRadaBodu>(XMin, XMax);
  row->SetPointY(1, Y);
  row->SetPointY(row->GetLastIndex(), Y);
  return row;
}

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
  TBodRady left = MakeBodRady(true, XMin, 0.0), right = MakeBodRady(false, XMax, 0.0);
  Add(&left);
  Add(&right);
  Flags = 0;
}

void TQLRadaBodu::Clear() {
  TCustomDataVector::Clear();
  Flags = 0;
}

void TQLRadaBodu::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  SetCompare(ComparePoints);
  FSorted = false;
  ReadVersion(Stream, 0);
  const std::int32_t kind = ReadInteger(Stream);
  if (kind < 0 || kind > 3) throw EReadError();
  Kind = kind;
  Flags = 0;
  ReadSet(Stream, &Flags, 1);

  const bool old_points = !RealsAreDoubles && GetSizeItem() == kOldPointSize;
  if (!old_points && GetSizeItem() != static_cast<std::int32_t>(sizeof(TBodRady))) throw EReadError();
  if (!old_points) return;
  // The older points become 24-byte records, added in order into the row, which sorts them.
  const std::int32_t count = FCount, capacity = FCapacity;
  std::vector<std::uint8_t> old(FData, FData + std::int64_t{count} * kOldPointSize);
  SetCount(0);
  SetCapacity(0);
  FSizeItem = sizeof(TBodRady);
  FScratch.reset(new std::uint8_t[sizeof(TBodRady)]());
  SetCapacity(capacity);
  FSorted = true;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::uint8_t* q = old.data() + std::int64_t{k} * kOldPointSize;
    TBodRady p = MakeBodRady(q[20] != 0, velt::ExtendedToDouble(q), velt::ExtendedToDouble(q + 10));
    p.First = q[20];
    p.Marks = q[21];
    Add(&p);
  }
}

void TQLRadaBodu::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Kind);
  WriteSet(Stream, &Flags, 1);
}

std::unique_ptr<TVeltObject> TQLRadaBodu::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TCustomDataVector::Clone(Context);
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
  if (row) row->SetSorted(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Access

TBodRady TQLRadaBodu::GetPoint(std::int32_t I) const {
  TBodRady p;
  std::memcpy(&p, GetItem(I), sizeof p);
  return p;
}

void TQLRadaBodu::PutPoint(std::int32_t I, const TBodRady& P) { std::memcpy(GetItem(I), &P, sizeof P); }

std::int32_t TQLRadaBodu::SetPoint(std::int32_t I, const TBodRady& P) {
  const TBodRady p = P;
  AtClear(I);
  return Add(&p);
}

void TQLRadaBodu::SetPointY(std::int32_t I, double Y) {
  TBodRady p = GetPoint(I);
  p.Y = Y;
  PutPoint(I, p);
}

void TQLRadaBodu::GetFixedEnds(bool& Left, bool& Right) const {
  switch (Kind) {
    case 0: Left = true; Right = true; break;
    case 1: Left = false; Right = false; break;
    case 2: Left = false; Right = true; break;
    case 3: Left = true; Right = false; break;
    default: ::RaiseInternalError(kUnit, 4, "GetFixedEnds - Kind out of range");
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
    np.First = Mode == 1 ? 1 : 0;
    pi.First = Mode == 1 ? 0 : 1;
    PutPoint(i, pi);
    break;
  }
  Index = Add(&np);
  Err = 0;
  Msg.clear();
}

void TQLRadaBodu::InsertPointInRange(const Pt& P, std::int32_t Mode, std::string& Msg, std::int32_t& Index,
                                     std::int32_t& Err) {
  Index = -1;
  const double x1 = FirstX(), xn = LastX();
  bool left = false, right = false;
  GetFixedEnds(left, right);
  const bool outside = (left ? P.X < x1 + kEps : P.X < x1 - kEps) || (right ? P.X > xn - kEps : P.X > xn + kEps);
  if (outside) {
    Err = 1;
    Msg = std::string(kMsgOutOfRange) + "( " + velt::FloatToFixedStr(3, 2, x1) + " ; " +
          velt::FloatToFixedStr(3, 2, xn) + ")" + kMsgCorrect;
    return;
  }
  // A point at an end's x goes inside the row, whatever the caller asked.
  if (std::fabs(P.X - xn) < kEps)
    Mode = 1;
  else if (std::fabs(P.X - x1) < kEps)
    Mode = 2;
  InsertPoint(P, Mode, Msg, Index, Err);
}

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
      if (at_left ? x + kEps > LastX() : x - kEps < FirstX()) {
        Err = 1;
        Msg = kMsgEndOutOfRange;
        return;
      }
      AtClear(Index);
      // The points the end passed over go.
      if (at_left) {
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
  if (GetCount() <= 2) {
    Err = 1;
    Msg = kMsgTwoPoints;
    return;
  }
  DeletePointUnchecked(Index, Err, Msg);
}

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

bool TQLRadaBodu::SetRange(double XMin, double XMax) {
  if (GetCount() < 2) return false;
  bool left = false, right = false;
  GetFixedEnds(left, right);
  if (left && FirstX() > XMin + kEps) {
    const TBodRady old = GetPoint(1);
    TBodRady moved = old;
    moved.X = XMin;
    PutPoint(1, moved);
    Add(&old);
  }
  if (right && LastX() < XMax - kEps) {
    const TBodRady old = GetPoint(GetLastIndex());
    TBodRady moved = old;
    moved.X = XMax;
    PutPoint(GetLastIndex(), moved);
    Add(&old);
  }
  if (FirstX() < XMin - kEps) {
    double y = 0.0;
    // A row that ends left of the new edge cannot be kept.
    if (!TryYAt(XMin, y)) return false;
    const TBodRady q = MakeBodRady(true, XMin, y);
    for (std::int32_t i = GetLastIndex(); i >= 1; --i)
      if (GetPoint(i).X < XMin + kEps) AtClear(i);
    Add(&q);
    if (GetCount() == 1) return false;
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

void TQLRadaBodu::SetKind(std::int32_t NewKind, const TQLRadaBodu* RowAbove, double XMin, double XMax) {
  const double x1 = FirstX(), xn = LastX();
  bool old_left = false, old_right = false, new_left = false, new_right = false;
  GetFixedEnds(old_left, old_right);
  const std::int32_t old_kind = Kind;
  Kind = NewKind;
  try {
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

void TQLRadaBodu::Normalize() {
  for (std::int32_t i = GetLastIndex(); i >= 2; --i) {
    const TBodRady p = GetPoint(i), q = GetPoint(i - 1);
    if (SameX(p, q) && std::fabs(p.Y - q.Y) < kEps) AtClear(i);
  }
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
    if (i > GetLastIndex() - 1) continue;
    const TBodRady a = GetPoint(i - 1), b = GetPoint(i), c = GetPoint(i + 1);
    if (!SameX(a, b) || !SameX(b, c)) continue;
    if (velt::StrictlyBetween(b.Y, a.Y, c.Y))
      AtClear(i);
    else if (velt::StrictlyBetween(a.Y, b.Y, c.Y))
      AtClear(i - 1);
    else if (velt::StrictlyBetween(c.Y, a.Y, b.Y))
      AtClear(i + 1);
  }
  for (std::int32_t i = 1; i <= GetLastIndex() - 1; ++i) {
    TBodRady a = GetPoint(i), b = GetPoint(i + 1);
    if (SameX(a, b) && a.First == b.First) {
      a.First = 1;
      b.First = 0;
      PutPoint(i, a);
      PutPoint(i + 1, b);
    }
  }
}

namespace {

template <class Pick>
void AssignPoints(TQLRadaBodu& Row, const velt::TXYPtList& List, Pick PointOf) {
  Row.Clear();
  bool prev_inserted = false;
  std::int32_t prev_index = -1;
  Pt prev{};
  const auto& v = List.Data();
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

void TQLRadaBodu::InsertXYPtList(const velt::TXYPtList& List) {
  const std::vector<Pt> points = List.Data();
  for (const Pt& p : points) {
    std::string msg;
    std::int32_t index = -1, err = 0;
    InsertPointInRange(p, 1, msg, index, err);
  }
}

void TQLRadaBodu::AddXYPtList(const velt::TXYPtList& List) {
  const std::vector<Pt> points = List.Data();
  for (const Pt& p : points) {
    std::string msg;
    std::int32_t index = -1, err = 0;
    InsertPoint(p, 1, msg, index, err);
  }
}

void TQLRadaBodu::CopyMirrored(TQLRadaBodu& Dest) const {
  if (&Dest == this) {
    auto copy = CloneRow();
    copy->CopyMirrored(Dest);
    return;
  }
  Dest.Clear();
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) {
    const TBodRady p = GetPoint(i);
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

double TQLRadaBodu::YAt(double X) const {
  double y = 0.0;
  if (!TryYAt(X, y)) ::RaiseInternalError(kUnit, 1);
  return y;
}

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
    const double d = velt::PtDistance(A, x);
    if (d < best) {
      best = d;
      P = x;
      found = true;
    }
  }
  return found;
}

void TQLRadaBodu::ClipToRow(TQLRadaBodu& Other, bool Lower) {
  if (Kind != 0) ::RaiseInternalError(kUnit, 2);
  TQLRadaBodu before;
  before.CopyPointsFrom(*this);
  std::unique_ptr<velt::TXYPtList> crossings;
  {
    const auto mine = ToXYPtList(), theirs = Other.ToXYPtList();
    if (velt::PolylinesIntersections(*mine, *theirs, crossings) == 1 || !crossings || crossings->Count() == 0)
      return;
  }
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

double TQLRadaBodu::MaxAbsY() const {
  double m = 0.0;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::max(m, std::fabs(GetPoint(i).Y));
  return m;
}

double TQLRadaBodu::MaxY() const {
  double m = -1e30;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::max(m, GetPoint(i).Y);
  return m;
}

double TQLRadaBodu::MinY() const {
  double m = 1e30;
  for (std::int32_t i = 1; i <= GetLastIndex(); ++i) m = std::min(m, GetPoint(i).Y);
  return m;
}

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
  const int r = velt::LinePolylineIntersections(Pt{x1 - w / 2.0, Y}, Pt{xn + w / 2.0, Y}, *ToXYPtList(), found);
  if ((r == 0 || r == 2) && found && found->Count() > 0) return found->Data().front().X;
  return 0.0;
}

bool TQLRadaBodu::XAtYChecked(double& X, double Y) const {
  if (Y < MinY() || Y > MaxY()) return false;
  X = XAtY(Y);
  return true;
}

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
  for (std::int32_t i = 1; i <= last; ++i) {
    TBodRady p = GetPoint(i);
    if (p.Y < kEps)
      p.Marks |= kBodLowMark;
    else
      p.Marks &= static_cast<std::uint8_t>(~kBodLowMark);
    p.Marks &= static_cast<std::uint8_t>(~kBodBreakMark);
    if (i == 1 || i == last) {
      if (std::fabs(p.Y) > kEps) p.Marks |= kBodBreakMark;
    } else {
      bool peak = false;
      if (IsBendPoint(GetPoint(i - 1), p, GetPoint(i + 1), peak)) {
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
    if (std::fabs(p.Y) > best) {
      best = std::fabs(p.Y);
      X = p.X;
    }
  }
  return best;
}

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
    if (velt::StrictlyBetween((p.X + q.X) / 2.0, A, B)) area += (q.X - p.X) * (p.Y + q.Y) / 2.0;
  }
  return area;
}
