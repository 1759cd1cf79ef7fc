#pragma once
// The point row: the polyline y(x) on which the cross-section programs build their layer
// interfaces, cuts, embankment surfaces, water and pore-pressure lines. Its points are kept in
// ascending x; two points at one x form a vertical step, the first of them flagged First. The row
// kind says which ends are held at the world's x-edges.
//
// TQLRadaBoduList is the ordered set of rows that describes the interfaces of a cross-section:
// the terrain on top (row 0) and each interface below it, free ends resting on a row above.
//
// Rows and lists are owned by the document or stage that keeps them and live on the main thread.
// Checked edits answer through out-parameters: an index, an error flag (0 done, 1 refused, 2 the
// user must choose where the point goes) and the message to show; a refusal leaves the row as it
// was.

#include "FClasses.h"
#include "GeomFramework.h"
#include "HXOPoly.h"
#include "KVEntryRange.h"
#include "VeltVystup.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One point of a row, 24 bytes exactly as stored.
struct TBodRady {
  double X;
  double Y;
  std::uint8_t First;  // 1 when this point comes first among points of equal x
  std::uint8_t Marks;  // bit 3 break mark, bit 4 low mark
  std::uint8_t Pad[6];
};
static_assert(sizeof(TBodRady) == 24);

inline constexpr std::uint8_t kBodBreakMark = 1u << 3;
inline constexpr std::uint8_t kBodLowMark = 1u << 4;

TBodRady MakeBodRady(bool First, double X, double Y);

class EQLRadaBodu : public Exception {
 public:
  using Exception::Exception;
};

// The report-text unit of the point rows and its base-id variable: the report-text index sets the
// variable to the first text number of this unit's block (texts 1 to 6: the table's captions).
inline constexpr char kRadaBoduTextUnit[] = "OBI_QL_RADABODU_PAS";
extern std::int32_t RadaBoduTextBase;

namespace velt {
// The equality of two x values that orders the points of a row: the length quantity's test.
// Until the units service installs its own, x values closer than the global comparison
// tolerance are equal.
using TLengthEqualTest = bool (*)(double A, double B);
void SetRowLengthEqualTest(TLengthEqualTest Test);
}  // namespace velt

class TQLRadaBodu : public TCustomDataVector {
  VELT_CLASS(TQLRadaBodu)
  // An empty sorted row, kind 0 (what reading builds before Load).
  TQLRadaBodu();
  // The through row (XMin, 0)–(XMax, 0).
  TQLRadaBodu(double XMin, double XMax);
  static std::unique_ptr<TQLRadaBodu> CreateEmpty() { return std::make_unique<TQLRadaBodu>(); }
  static std::unique_ptr<TQLRadaBodu> CreateAtHeight(double XMin, double XMax, double Y);

  // The vector's compare: by x (the length test), then First before not First.
  static int ComparePoints(const void* A, const void* B);
  // Refuses a point that is not a number as damaged data (EReadError): no editor or analysis makes
  // one, and every drawing, sort and look-up along a row would go wrong at it. The row's reader
  // and the imports of older data check every point they take with it.
  static void CheckPointIsNumber(double X, double Y);
  // The refusal of a point whose x lies outside X1 .. Xn.
  static std::string OutOfRangeMessage(double X1, double Xn);

  std::int32_t Kind = 0;     // 0 through, 1 both ends free, 2 only the right end fixed, 3 only the left
  std::uint8_t Flags = 0;    // kept, stored and restored; no member has a meaning here

  void InitRange(double XMin, double XMax);
  // Clears the points and Flags.
  virtual void Clear();

  // Reads the row's levels; sorting stays off for current data (the reader switches it on), and
  // the 22-byte points of the older generation are converted into a sorted row at once.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TQLRadaBodu> CloneRow() const;
  [[noreturn]] void Error(const std::string& Msg) const override;

  // Access, indexes from 1.
  TBodRady GetPoint(std::int32_t I) const;
  double GetY(std::int32_t I) const { return GetPoint(I).Y; }
  // Removes the point at I and adds P in order; answers P's new index.
  std::int32_t SetPoint(std::int32_t I, const TBodRady& P);
  void SetPointY(std::int32_t I, double Y);
  void GetFixedEnds(bool& Left, bool& Right) const;

  // Editing. Mode for a new point at the x of an existing one: 0 ask, 1 before it, 2 after it.
  virtual void InsertPoint(const velt::TXYPt& P, std::int32_t Mode, std::string& Msg, std::int32_t& Index,
                           std::int32_t& Err);
  void InsertPointInRange(const velt::TXYPt& P, std::int32_t Mode, std::string& Msg, std::int32_t& Index,
                          std::int32_t& Err);
  // The x a point inserted in range may take: between the row's ends, a fixed end itself excluded
  // (a point there would stand on the world's edge beside the end).
  velt::TEntryRange InsertXRange() const;
  void ChangePoint(std::int32_t& Index, const velt::TXYPt& P, double XMin, double XMax, std::int32_t Mode,
                   std::int32_t& Err, std::string& Msg);
  void DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg);
  virtual void MovePoint(std::int32_t& Index, const velt::TXYPt& P, std::int32_t& Err, std::int32_t Mode,
                         std::string& Msg);
  virtual void DeletePointUnchecked(std::int32_t Index, std::int32_t& Err, std::string& Msg);
  // Fits the row to new world edges; false when the row cannot be kept.
  bool SetRange(double XMin, double XMax);
  void SetKind(std::int32_t NewKind, const TQLRadaBodu* RowAbove, double XMin, double XMax);
  void Normalize();
  // Removes each point equal in x and y to the point before it (within the comparison tolerance);
  // steps and side marks stay as they are.
  void RemoveRedundantPoints();
  void NormalizeSteps();
  void AssignXYPtList(const velt::TXYPtList& List);
  void InsertXYPtList(const velt::TXYPtList& List);
  void AddXYPtList(const velt::TXYPtList& List);
  void AssignSwappedXYPtList(const velt::TXYPtList& List);
  void CopyMirrored(TQLRadaBodu& Dest) const;

  // The row's y at x; internal error ("QL_RadaBodu", 1) outside the row.
  double YAt(double X) const;

  // Geometry of the row.
  bool YRangeAt(const TBodRady& P, double& Y, double& YMax, double& YMin, bool& Vertical) const;
  bool YAtSide(bool First, double& Y, double X) const;
  // -1 below, 0 on (within 0.0099), 1 above, 2 outside the row's x-range.
  std::int32_t PointRelation(const velt::TXYPt& P) const;
  // Against the row's height at P's x (the larger at a step): -1 more than 0.0099 below, 1 more
  // than 0.0099 above, 0 on; 2 for a row of fewer than two points or an x outside it (1e-6).
  std::int32_t PointSide(const velt::TXYPt& P) const;
  // 1: a point of this row lies on the asked side of Other; 2: a point of Other on the opposite
  // side of this row; 0: no evidence.
  std::int32_t FindPointOnSide(const TQLRadaBodu& Other, bool Above, std::int32_t& Index) const;
  bool IntersectSegment(const velt::TXYPt& A, const velt::TXYPt& B, velt::TXYPt& P) const;
  bool IntersectLine(const velt::TXYPt& A, const velt::TXYPt& B, velt::TXYPt& P) const;
  // Makes this through row follow Other where Other lies below it (Lower, a cut) or above it (a
  // fill); Other receives the crossing points.
  void ClipToRow(TQLRadaBodu& Other, bool Lower);
  TXYRect GetExtent() const;
  std::unique_ptr<velt::TXYPtList> ToXYPtList() const;
  void ScaleY(double Factor);
  void SetSum(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2);
  void SetEnvelope(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2, bool Upper);
  void Subdivide(std::int32_t N);
  double MaxAbsY() const;
  double MaxY() const;
  double MinY() const;
  static bool RowsEqual(const TQLRadaBodu& Row1, const TQLRadaBodu& Row2);
  double XAtY(double Y) const;
  bool XAtYChecked(double& X, double Y) const;
  double FirstX() const { return GetPoint(GetBaseIndex()).X; }
  double LastX() const { return GetPoint(GetLastIndex()).X; }
  static bool IsBendPoint(const TBodRady& Prev, const TBodRady& P, const TBodRady& Next, bool& Sense);
  void MarkBreakPoints();
  void ScaleYBetween(double X1, double X2, double Factor);
  double MaxAbsYAt(double& X) const;
  double AreaBetween(double A, double B) const;
  // Cuts the row to XMin .. XMax, the values at a limit inside the row interpolated there; a row
  // that ends inside the range keeps its end. False when no point remains.
  bool ClipToRange(double XMin, double XMax);

  // The points as a report table: number, x and y. With a subtitle the title is a subheading and
  // the subtitle the heading. Nothing for a nil document.
  void WriteTable(velt::report::IVeltVystup* Doc, const std::string& Title, const std::string& Subtitle) const;

  // YAt that answers false instead of raising.
  bool TryYAt(double X, double& Y) const;
  // Writes a record over the point at I without re-sorting.
  void PutPoint(std::int32_t I, const TBodRady& P);

 protected:
  void CopyPointsFrom(const TQLRadaBodu& Source);

 private:
  // The 22-byte points of the older generation read by Load, made 24-byte records in order.
  void ConvertOldPoints();
};

// x and y of point I of Row.
velt::TXYPt GetRadaXYPt(const TQLRadaBodu& Row, std::int32_t I);

// A row or nil as a whole object; reading switches the row's sorting on.
void WriteRadaBodu(TStream& Stream, const TQLRadaBodu* Row);
std::unique_ptr<TQLRadaBodu> ReadRadaBodu(TStream& Stream);

// The reader's check of a stored course (a course along a beam or down a wall), read and so sorted:
// the read error "Chyba při čtení souboru!" where a point's x or y lies outside its range.
void RequireRowInRange(const TQLRadaBodu& Row, const velt::TEntryRange& X, const velt::TEntryRange& Y);

// Refuses a world's ends that the document's reader would refuse (EReadError naming the field): an
// end beyond a length's limit or not a number, or ends the wrong way round. The document, its
// lists of rows, and the imports of older data check the ends they take with it, so that no
// import saves a world that does not open.
void RequireWorldRange(double XMin, double XMax);

// The interfaces of a cross-section, sorted from the top down; it owns its rows. Every editing
// operation ends with ReconnectEnds, so that free ends lie on the row above after an edit. The
// two-dimensional interface list and the pore-pressure line list derive from it and supply the
// row class (NewRow, ToRow) and the message texts (GetMessage).
class TQLRadaBoduList : public TWRCollection {
  VELT_CLASS(TQLRadaBoduList)
  TQLRadaBoduList();
  TQLRadaBoduList(double AXMin, double AXMax);

  double XMin = 0.0;  // the left world edge
  double XMax = 0.0;  // the right world edge

  // The list's order: negative when A lies above B. Crossing rows that agree in mean y and mean x
  // raise the internal error ("QL_RadaBodu", 3).
  static int CompareRows(const TVeltObject* A, const TVeltObject* B);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Only rows stand in the list's stream.
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TQLRadaBoduList> CloneList() const;

  TQLRadaBodu* GetRow(std::int32_t I) const;
  // Code 1: fewer than two points entered; 2: an end meets neither the world edge nor an
  // interface. The derived lists answer their own texts; the plain list has none.
  virtual void GetMessage(std::int32_t Code, std::string& Msg) const;
  // A new row of the list's row class spanning the world at y 0.
  virtual std::unique_ptr<TQLRadaBodu> NewRow() const;
  // The row a read row becomes (the derived lists convert older objects here).
  virtual std::unique_ptr<TQLRadaBodu> ToRow(std::unique_ptr<TQLRadaBodu> Vector) const;
  // Builds a new interface from the points the user entered (Entered is changed on the way).
  virtual void AddRowChecked(TQLRadaBodu& Entered, std::int32_t& Index, std::string& Msg, std::int32_t& Err);
  virtual bool Equals(const TQLRadaBoduList& Other) const;

  void DeleteRow(std::int32_t Index, std::string& Msg);
  void SetRowKind(std::int32_t Index, std::int32_t Kind, std::string& Msg);
  void ChangeRowPoint(std::int32_t RowIndex, std::int32_t& PointIndex, const velt::TXYPt& P, std::string& Msg,
                      std::int32_t& Err, std::int32_t Mode);
  void InsertRowPoint(std::int32_t RowIndex, const velt::TXYPt& P, std::string& Msg, std::int32_t& PointIndex,
                      std::int32_t& Err, std::int32_t Mode);
  void DeleteRowPoint(std::int32_t RowIndex, std::int32_t PointIndex, std::string& Msg, std::int32_t& Err);
  void ReconnectEnds();
  void FixCrossings();
  void ApplyCut(const TQLRadaBodu& Cut);
  bool SetRange(double AXMin, double AXMax);
  // The region (from 0) a point lies in: region i is the band between rows i and i+1.
  std::int32_t RegionIndexOf(const velt::TXYPt& P) const;
  static void GetRozhraniRegion(const TQLRadaBoduList& List, std::int32_t Index,
                                std::unique_ptr<velt::THXPolygon>& Polygon, double YBottom);
  void GetAllRegions(std::vector<std::unique_ptr<velt::THXPolygon>>& Polygons, double YBottom) const;

 private:
  // Where an entered line's end meets the list (the fixed copy): the point, and for a line that
  // comes down onto a row from above the index of the row to merge with (else -1).
  bool ExtendToRow(const TQLRadaBoduList& Fixed, velt::TXYPt End, velt::TXYPt Inner, bool Left, velt::TXYPt& P,
                   std::int32_t& MergeIndex) const;
};

// What a derived list's ToRow does with a row: a row of its own class is kept (sorted again); a
// plain row read from an older list becomes a row of that class with the same points.
template <class Row>
std::unique_ptr<TQLRadaBodu> ConvertRowTo(std::unique_ptr<TQLRadaBodu> Vector) {
  if (!Vector) return nullptr;
  if (dynamic_cast<Row*>(Vector.get())) {
    Vector->SetSorted(true);
    return Vector;
  }
  auto row = std::make_unique<Row>();
  row->SetSorted(false);
  row->SetBaseIndex(Vector->GetBaseIndex());
  row->TakeCapacity(*Vector);
  row->Kind = Vector->Kind;
  row->Flags = Vector->Flags;
  for (std::int32_t i = Vector->GetBaseIndex(); i <= Vector->GetLastIndex(); ++i) {
    const TBodRady p = Vector->GetPoint(i);
    row->Add(&p);
  }
  row->SetSorted(true);
  return row;
}

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& RadaBoduCzechTexts();
