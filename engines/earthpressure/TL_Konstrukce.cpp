/*
 * Keeps a structure's outline and back face consistent with its kind and height, stores them, and
 * answers geometric questions about them. SetObrys and SetRub replace one list each, and SetKind
 * then derives the other list and the height, so it belongs after the setter whose points it uses.
 * Loading checks the stored values before taking them over and derives nothing. The step and toe
 * searches and the free functions read the outline in its stored order, with y growing downward,
 * so "deepest" means the largest y.
 */
#include "TL_Konstrukce.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Runs during this unit's static initialization, so the text unit and the stream class are
// registered without a call from a program.
const bool registered = [] {
  velt::RegisterOutTextUnit(kKonstrukceTextUnit, &KonstrukceTextBase);
  RegisterPersistentClasses({TTLKonstrukce::StaticClass()});
  return true;
}();

// N counts from 1, as the texts in KonstrukceCzechTexts do.
std::string OutText(std::int32_t N) { return velt::ReportText(KonstrukceTextBase + N); }

// Copies the points in index order into a vector counted from 0, so callers need not care about
// the list's base.
std::vector<TXYPt> PointsOf(const TXYPtList& List) {
  std::vector<TXYPt> points;
  points.reserve(static_cast<std::size_t>(List.GetCount()));
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

// A point list of the stream (older files hold extended reals, converted here); the outline is
// always a polygon, whatever list class the file names.
std::unique_ptr<TXYPtList> ReadPoints(TStream& Stream, bool AsPolygon) {
  std::unique_ptr<TVeltObject> read = velt::ReadPolygonPoints(Stream);
  auto* list = dynamic_cast<TXYPtList*>(read.get());
  if (!list) throw EReadError("Chyba čtení: stavba bez obrysu");
  // Load casts the outline to THXPolygon without a test, so a plain list is copied into a polygon
  // here, its base index kept.
  if (AsPolygon && !dynamic_cast<velt::THXPolygon*>(list)) {
    auto polygon = std::make_unique<velt::THXPolygon>();
    polygon->SetBaseIndex(list->GetBaseIndex());
    for (const TXYPt& p : PointsOf(*list)) polygon->Add(p);
    return polygon;
  }
  // Ownership moves from the general object pointer to the list pointer; both name the same
  // object, so the first must let go of it.
  read.release();
  return std::unique_ptr<TXYPtList>(list);
}

}  // namespace

std::int32_t KonstrukceTextBase = 0;

VELT_DEFINE_CLASS(TTLKonstrukce, TVeltObject)

TTLKonstrukce::TTLKonstrukce()
    : Obrys(std::make_unique<velt::THXPolygon>()), Rub(std::make_unique<TXYPtList>()) {
  (void)registered;
  Reset();
}

void TTLKonstrukce::Reset() {
  IntValue = 0;
  Typ = 0;
  H = 0.0;
  Tisknout = true;
  // Both lists count their points from 1, as the stored records do.
  Obrys = std::make_unique<velt::THXPolygon>();
  Obrys->SetBaseIndex(1);
  Rub = std::make_unique<TXYPtList>();
  Rub->SetBaseIndex(1);
}

void TTLKonstrukce::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Everything goes into locals first, and the fields are assigned after the last read. A refused
  // or truncated stream therefore leaves this record's shape as it was.
  const std::int32_t int_value = ReadInteger(Stream);
  const std::int32_t typ = ReadInteger(Stream);
  std::unique_ptr<TXYPtList> obrys = ReadPoints(Stream, true);
  std::unique_ptr<TXYPtList> rub = ReadPoints(Stream, false);
  const double h = ReadReal(Stream);
  if (!obrys || !rub) throw EReadError("Chyba čtení: stavba bez obrysu");
  // The computation takes the kinds 0 to 3 only: another kind would open and then fail there.
  velt::RequireInRange({velt::WholeValue(typ, {0, 3}, "druh stavby")});
  // A point of the outline or the back beyond a length's bound (no number among them) would open
  // and then fail in the water and pressure computations that take them, or print infinities.
  for (const TXYPtList* list : {obrys.get(), rub.get()})
    for (const TXYPt& p : PointsOf(*list))
      if (!velt::LengthWithinLimit(p.X) || !velt::LengthWithinLimit(p.Y))
        throw EReadError("Chyba čtení: bod stavby mimo rozsah délky");
  if (!velt::LengthWithinLimit(h)) throw EReadError("Chyba čtení: výška stavby mimo rozsah délky");
  const bool printed = ReadBoolean(Stream);
  IntValue = int_value;
  Typ = typ;
  // The cast relies on ReadPoints having been asked for a polygon.
  Obrys.reset(static_cast<velt::THXPolygon*>(obrys.release()));
  Rub = std::move(rub);
  H = h;
  Tisknout = printed;
}

// The order of the writes is the one Load reads in; a change here needs the same change there and
// a look at kVersion.
void TTLKonstrukce::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, IntValue);
  WriteInteger(Stream, Typ);
  WriteObject(Stream, Obrys.get(), Context);
  WriteObject(Stream, Rub.get(), Context);
  WriteReal(Stream, H);
  WriteBoolean(Stream, Tisknout);
}

void TTLKonstrukce::SetKind(std::int32_t Kind) {
  H = 0.0;
  Typ = Kind;
  switch (Kind) {
    case 0:
    case 1:
    case 3: {
      // The extent always reaches the level 0 of the structure's top.
      double ymin = 0.0, ymax = 0.0;
      // An outline with y from 0.5 to 4 gives 4 - 0 = 4, and one from -0.2 to 3 gives 3.2. An
      // empty outline gives 0.
      for (const TXYPt& p : PointsOf(*Obrys)) {
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
      }
      H = ymax - ymin;
      velt::CopyToHighestPoint(*Obrys, *Rub);
      break;
    }
    case 2: {
      // Last y minus first y: a face from 0 down to 5 has height 5. An empty face leaves the 0 set
      // above.
      if (Rub->GetCount() > 0) H = Rub->GetPoint(Rub->GetLastIndex()).Y - Rub->GetPoint(Rub->GetBaseIndex()).Y;
      Obrys->Clear();
      for (const TXYPt& p : PointsOf(*Rub)) Obrys->Add(p);
      break;
    }
    default:
      break;
  }
}

// The copy is complete before the old outline is dropped, so Points may be the record's own
// outline. The level 0 is not included here: y from 0.5 to 4 gives 3.5, where SetKind(0) would
// give 4. Kind and back face stay as they are.
void TTLKonstrukce::SetObrys(const TXYPtList& Points) {
  auto obrys = std::make_unique<velt::THXPolygon>();
  obrys->SetBaseIndex(Points.GetBaseIndex());
  for (const TXYPt& p : PointsOf(Points)) obrys->Add(p);
  Obrys = std::move(obrys);
  H = Obrys->GetCount() ? Obrys->GetBounds().Y2 - Obrys->GetBounds().Y1 : 0.0;
}

// Leaves the height and outline alone; for a face, SetKind(2) derives both from these points.
void TTLKonstrukce::SetRub(const TXYPtList& Points) {
  auto rub = std::make_unique<TXYPtList>();
  rub->SetBaseIndex(Points.GetBaseIndex());
  for (const TXYPt& p : PointsOf(Points)) rub->Add(p);
  Rub = std::move(rub);
}

bool TTLKonstrukce::StepBelowTop(double& Width, TXYPt& StepPoint, TXYPt& CrossPoint, double& Depth) const {
  StepPoint = TXYPt{0, 0};
  CrossPoint = TXYPt{0, 0};
  Width = 0.0;
  Depth = 0.0;
  const TXYPtList& outline = *Obrys;
  if (outline.GetCount() < 2) return false;

  TXYPt a, b;
  double dist = 0, angle = 0, step = 0;
  std::int32_t ia = 0, ib = 0;
  // Of these results only ib is used below, as the point where the level run starts.
  velt::PolylineSlopeInfo(outline, a, b, dist, angle, step, ia, ib);
  // The level run ends where the outline first rises again; a run that reaches the last point
  // ends there.
  std::int32_t k = outline.GetLastIndex();
  TXYPt p = outline.GetPoint(k);
  velt::FindMonotoneEnd(p, k, outline, 4, ib + 1);
  Width = std::fabs(outline.GetPoint(k).X - outline.GetPoint(ib).X);
  // The next test reads point k - 1, which must exist. From here on Width may be nonzero although
  // false is returned, so callers must go by the result.
  if (k <= outline.GetBaseIndex()) return false;
  // With y growing downward, a previous point at 4.0 before a run's end at 3.5 is refused, as 4.0
  // exceeds 3.501.
  if (outline.GetPoint(k - 1).Y > outline.GetPoint(k).Y + 0.001 || Width < 0.001) return false;

  std::unique_ptr<TXYPtList> crossings;
  // The segment reaches 1e6 below the run's end, standing in for an endless vertical. Without a
  // crossing the result is still true, with CrossPoint (0, 0) and Depth 0.
  const std::uint8_t met =
      velt::LinePolygonIntersections(outline, p, TXYPt{p.X, p.Y + 1e6}, 0, crossings, 0);
  StepPoint = p;
  if (met == 0 && crossings && crossings->GetCount() > 0) {
    CrossPoint = crossings->GetPoint(crossings->GetLastIndex());
    Depth = std::fabs(p.Y - CrossPoint.Y);
  }
  return true;
}

// Traced on the outline (0,0), (0,3.5), (-1,3.5), (-1,3), (-0.3,3), (-0.3,0): the walk starts at
// (-0.3,0), goes down to (-0.3,3) and finds the level step to (-1,3). Root is (-0.3,3) and Length
// 0.7. The vertical at x = -0.3 meets the base at y = 3.5, so Base is (-0.3,3.5) and Thickness
// 0.5.
bool TTLKonstrukce::FindToe(double& Length, TXYPt& Root, TXYPt& Base, double& Thickness) const {
  Length = 0.0;
  Thickness = 0.0;
  Root = TXYPt{0, 0};
  Base = TXYPt{0, 0};
  constexpr double kLevel = 0.001;
  const TXYPtList& outline = *Obrys;
  // The outline's points from the last one backwards, repeated points left out.
  std::vector<TXYPt> walk;
  for (std::int32_t i = outline.GetLastIndex(); i >= outline.GetBaseIndex(); --i) {
    const TXYPt p = outline.GetPoint(i);
    if (walk.empty() || std::fabs(p.X - walk.back().X) > 1e-9 || std::fabs(p.Y - walk.back().Y) > 1e-9)
      walk.push_back(p);
  }
  // The size of the walk stands for "no root found"; an empty or one-point walk ends with it too.
  std::size_t root = walk.size();
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    const TXYPt& here = walk[i];
    const TXYPt& next = walk[i + 1];
    if (std::fabs(next.Y - here.Y) <= kLevel && next.X < here.X - kLevel) {
      root = i;
      break;
    }
    // The front face goes down and towards the front (or straight down); anything else is the
    // base or the back of the wall, and the wall has no toe.
    if (next.Y < here.Y - kLevel || next.X > here.X + kLevel) return false;
  }
  if (root == walk.size()) return false;
  std::size_t end = root + 1;
  // Extends the run over intermediate points on the same level. Each is compared with the root's y
  // and not its neighbour's, so small steps cannot add up to a slope.
  while (end + 1 < walk.size() && std::fabs(walk[end + 1].Y - walk[root].Y) <= kLevel &&
         walk[end + 1].X < walk[end].X - 1e-9)
    ++end;
  const double length = walk[root].X - walk[end].X;
  if (length <= kLevel) return false;

  // The deepest crossing of the vertical through the root with the closed outline.
  const TXYPt j = walk[root];
  bool met = false;
  // Starts at the root's own depth, so the edges meeting at the root do not count as a crossing.
  double deepest = j.Y;
  const std::int32_t n = outline.GetCount();
  for (std::int32_t k = 0; k < n; ++k) {
    const TXYPt a = outline.GetPoint(outline.GetBaseIndex() + k);
    // The remainder joins the last point to the first, closing the outline.
    const TXYPt b = outline.GetPoint(outline.GetBaseIndex() + (k + 1) % n);
    const double lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
    if (j.X < lo - 1e-9 || j.X > hi + 1e-9) continue;
    // A vertical edge has no single crossing and would divide by zero below, so its deeper end is
    // taken. Other edges are interpolated: from (0,3) to (-1,3.4) at x = -0.3 gives 3 + 0.4 * 0.3
    // = 3.12.
    double y = std::max(a.Y, b.Y);
    if (hi - lo > 1e-12) y = a.Y + (b.Y - a.Y) * (j.X - a.X) / (b.X - a.X);
    if (y > deepest + 1e-9) {
      deepest = y;
      met = true;
    }
  }
  if (!met) return false;
  Length = length;
  Root = j;
  Base = TXYPt{j.X, deepest};
  Thickness = std::fabs(deepest - j.Y);
  return true;
}

velt::com::HRESULT TTLKonstrukce::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first, and what they do not answer goes to the base class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TTLKonstrukce::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::tl::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLKonstrukce::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

void TTLKonstrukce::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  WriteOutputHeading(Doc, OutText(1));
  const std::string unit = BracketedUnit(kLengthQuantity);
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  Doc->SetColumn(0, OutText(2).c_str(), velt::report::AlignRight, 0);
  Doc->SetColumn(1, OutText(3).c_str(), velt::report::AlignRight, 0);
  Doc->SetColumn(2, OutText(4).c_str(), velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(2), OutText(3), OutText(5)});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(6), OutText(7) + unit + "  ", OutText(8) + unit + "  "});
  Doc->EndHeader();
  const std::vector<TXYPt> points = PointsOf(*Obrys);
  std::int32_t number = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A point repeated in place is one point of the outline.
    if (i > 0 && velt::PointsEqualTol(points[i], points[i - 1], 1e-6)) continue;
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {std::to_string(++number) + "   ", QuantityText(kLengthQuantity, points[i].X) + "  ",
                          QuantityText(kLengthQuantity, points[i].Y) + " "});
  }
  Doc->EndTable();
  Doc->WriteLine("");
  // The area of the cross-section is printed as the volume of one metre of wall, so 2.5 m2 reads
  // as 2.50 m3/m. Kind 1 gets neither origin note nor volume.
  if (Typ == 0 || Typ == 3) {
    Doc->WriteLine(OutText(9).c_str());
    Doc->WriteLine((OutText(11) + velt::FloatToFixedStr(3, 2, Obrys->Area()) + OutText(12)).c_str());
  } else if (Typ == 2) {
    Doc->WriteLine(OutText(10).c_str());
  }
  Doc->WriteLine("");
}

namespace velt::tl {

std::unique_ptr<TXYPtList> BackFaceFromOutline(const TXYPtList& Outline) {
  auto face = std::make_unique<TXYPtList>();
  if (Outline.GetCount() == 0) return face;
  // Seeded with a real point and not 0, so an outline lying wholly above the level 0 is handled
  // too.
  double deepest = Outline.GetPoint(Outline.GetBaseIndex()).Y;
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i)
    deepest = std::max(deepest, Outline.GetPoint(i).Y);
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    face->Add(p);
    // With depths 0, 3.9995, 4 the face ends at the second point, because 3.9995 reaches 4 -
    // 0.001. The deepest point itself meets the test, so the loop stops there at the latest.
    if (p.Y >= deepest - 0.001) break;
  }
  return face;
}

OutlineExtremes GetOutlineExtremes(const TXYPtList& Outline) {
  OutlineExtremes e;
  if (Outline.GetCount() == 0) return e;
  const std::int32_t first = Outline.GetBaseIndex();
  for (std::int32_t i = first; i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    // The strict comparison keeps the first of several equally deep points, and the one below the
    // first of several equally far left.
    if (e.DeepestIndex == -1 || p.Y > e.Deepest.Y) {
      e.Deepest = p;
      e.DeepestIndex = i;
    }
    if (i > first && (e.FootIndex == -1 || p.X < e.Foot.X)) {
      e.Foot = p;
      e.FootIndex = i;
    }
  }
  // A single point has no foot, so Width stays 0. For (0,0), (0,3.5), (-1,3.5), (-1,3) the deepest
  // is (0,3.5), the foot (-1,3.5) and the width 1.
  if (e.FootIndex != -1) e.Width = e.Deepest.X - e.Foot.X;
  return e;
}

bool FootAfterDeepest(const TXYPtList& Outline, TXYPt& Point, std::int32_t* Index) {
  const OutlineExtremes e = GetOutlineExtremes(Outline);
  if (e.DeepestIndex == -1) return false;
  // Searches to the end of the list without wrapping round to its start. Points straight above or
  // below the deepest one are passed over.
  for (std::int32_t i = e.DeepestIndex + 1; i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    if (std::fabs(p.X - e.Deepest.X) > 1e-5) {
      Point = p;
      if (Index) *Index = i;
      return true;
    }
  }
  return false;
}

}  // namespace velt::tl

// Text n of the unit at index n - 1.
const std::vector<std::string>& KonstrukceCzechTexts() {
  // Built on the first call and shared afterwards. OutText picks these by position, so a text
  // inserted in the middle would shift those after it.
  static const std::vector<std::string> texts = {
      "Geometrie konstrukce",
      "Číslo ",
      "Pořadnice ",
      "Hloubka ",
      "Hloubka",
      "bodu. ",
      " X ",
      "  Z ",
      "Počátek [0,0] je v nejhořejším pravém bodu zdi.",
      "Počátek [0,0] je v nejhořejším bodu konstrukce.",
      "Objem zdi na 1bm = ",
      " m3/m.",
  };
  return texts;
}
