/*
 * Collects a section's outline and answers queries about it. An element has a kind and an ordered
 * list of parts, where part kind 0 is a point, 1 an arc and 2 a circle; dimensions stand in a list
 * of their own. The building methods address an element by the index AddElement returned and throw
 * on a wrong one, while the queries answer with result codes. Extent walks the elements to find
 * the bounding box and leaves the dimensions out.
 */
#include "SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace velt::editors {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::HRESULT;
using com::S_OK;

const com::IID& IGeometriePrurezu::iid() {
  static const com::IID id = com::MakeGuid("{DA1DC142-C753-4AB8-906C-A3DDB8336966}");
  return id;
}

// Elements are only appended, so a returned index keeps its meaning; the first is 0.
std::int32_t SectionGeometry::AddElement(std::int32_t Kind) {
  elements_.push_back(Element{Kind, {}});
  return static_cast<std::int32_t>(elements_.size()) - 1;
}

// The reference holds only until the next AddElement, which may move the elements in memory.
SectionGeometry::Element& SectionGeometry::At(std::int32_t Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= elements_.size())
    throw std::out_of_range("SectionGeometry: no element " + std::to_string(Index));
  return elements_[static_cast<std::size_t>(Index)];
}

void SectionGeometry::AddPart(std::int32_t Index, const SectionPart& Part) { At(Index).Parts.push_back(Part); }

void SectionGeometry::AddPoint(std::int32_t Index, double X, double Y) { AddPart(Index, SectionPart{0, X, Y, 0, 0, 0}); }

// X and Y are the arc's end. Its start is not stored: it is the outline's preceding point, so the
// order of the parts matters. A negative R means clockwise.
void SectionGeometry::AddArc(std::int32_t Index, double X, double Y, double CentreX, double CentreY, double R) {
  AddPart(Index, SectionPart{1, X, Y, CentreX, CentreY, R});
}

void SectionGeometry::AddCircle(std::int32_t Index, double X, double Y, double R) {
  AddPart(Index, SectionPart{2, X, Y, 0, 0, R});
}

std::int32_t SectionGeometry::AddRectangle(std::int32_t Kind, double X1, double Y1, double X2, double Y2) {
  const std::int32_t e = AddElement(Kind);
  // Sorting lets the caller give any two opposite corners: X1 = 2, X2 = −1 becomes l = −1, r = 2,
  // and the points still run counter-clockwise from the lower left.
  const double l = std::min(X1, X2), r = std::max(X1, X2), b = std::min(Y1, Y2), t = std::max(Y1, Y2);
  AddPoint(e, l, b);
  AddPoint(e, r, b);
  AddPoint(e, r, t);
  AddPoint(e, l, t);
  return e;
}

void SectionGeometry::AddDimension(const SectionDimension& D) { dimensions_.push_back(D); }

// Null for an index out of range, which the part queries turn into E_INVALIDARG. Negative values
// are tested before the cast, which would make them huge.
const SectionPart* SectionGeometry::Find(std::int32_t Index, std::int32_t Part) const {
  if (Index < 0 || static_cast<std::size_t>(Index) >= elements_.size()) return nullptr;
  const auto& parts = elements_[static_cast<std::size_t>(Index)].Parts;
  if (Part < 0 || static_cast<std::size_t>(Part) >= parts.size()) return nullptr;
  return &parts[static_cast<std::size_t>(Part)];
}

HRESULT SectionGeometry::ElementCount(std::int32_t* Count) {
  if (!Count) return E_POINTER;
  *Count = static_cast<std::int32_t>(elements_.size());
  return S_OK;
}

HRESULT SectionGeometry::ElementKind(std::int32_t Index, std::int32_t* Kind) {
  if (!Kind) return E_POINTER;
  if (Index < 0 || static_cast<std::size_t>(Index) >= elements_.size()) return E_INVALIDARG;
  *Kind = elements_[static_cast<std::size_t>(Index)].Kind;
  return S_OK;
}

HRESULT SectionGeometry::PartCount(std::int32_t Index, std::int32_t* Count) {
  if (!Count) return E_POINTER;
  if (Index < 0 || static_cast<std::size_t>(Index) >= elements_.size()) return E_INVALIDARG;
  *Count = static_cast<std::int32_t>(elements_[static_cast<std::size_t>(Index)].Parts.size());
  return S_OK;
}

HRESULT SectionGeometry::PartKind(std::int32_t Index, std::int32_t Part, std::int32_t* Kind) {
  if (!Kind) return E_POINTER;
  const SectionPart* p = Find(Index, Part);
  if (!p) return E_INVALIDARG;
  *Kind = p->Kind;
  return S_OK;
}

// Refuses other kinds, so an arc's end cannot pass for a plain point. The outputs are written only
// after all checks.
HRESULT SectionGeometry::PartPoint(std::int32_t Index, std::int32_t Part, double* X, double* Y) {
  if (!X || !Y) return E_POINTER;
  const SectionPart* p = Find(Index, Part);
  if (!p || p->Kind != 0) return E_INVALIDARG;
  *X = p->X1;
  *Y = p->Y1;
  return S_OK;
}

// Answers the end in X1, Y1, the centre in X2, Y2 and the radius with its sign; the caller takes
// the start from the part before.
HRESULT SectionGeometry::PartArc(std::int32_t Index, std::int32_t Part, double* X1, double* Y1, double* X2,
                                 double* Y2, double* R) {
  if (!X1 || !Y1 || !X2 || !Y2 || !R) return E_POINTER;
  const SectionPart* p = Find(Index, Part);
  if (!p || p->Kind != 1) return E_INVALIDARG;
  *X1 = p->X1;
  *Y1 = p->Y1;
  *X2 = p->X2;
  *Y2 = p->Y2;
  *R = p->R;
  return S_OK;
}

HRESULT SectionGeometry::PartCircle(std::int32_t Index, std::int32_t Part, double* X, double* Y, double* R) {
  if (!X || !Y || !R) return E_POINTER;
  const SectionPart* p = Find(Index, Part);
  if (!p || p->Kind != 2) return E_INVALIDARG;
  *X = p->X1;
  *Y = p->Y1;
  *R = p->R;
  return S_OK;
}

HRESULT SectionGeometry::DimensionCount(std::int32_t* Count) {
  if (!Count) return E_POINTER;
  *Count = static_cast<std::int32_t>(dimensions_.size());
  return S_OK;
}

HRESULT SectionGeometry::Dimension(std::int32_t Index, std::int32_t* Kind, double* X1, double* Y1, double* X2,
                                   double* Y2, double* Factor) {
  if (!Kind || !X1 || !Y1 || !X2 || !Y2 || !Factor) return E_POINTER;
  if (Index < 0 || static_cast<std::size_t>(Index) >= dimensions_.size()) return E_INVALIDARG;
  const SectionDimension& d = dimensions_[static_cast<std::size_t>(Index)];
  *Kind = d.Kind;
  *X1 = d.X1;
  *Y1 = d.Y1;
  *X2 = d.X2;
  *Y2 = d.Y2;
  *Factor = d.Factor;
  return S_OK;
}

namespace {

// The Empty flag keeps the origin out of the box: a first point (2, 3) sets all four limits, where
// plain zeros would hold the minimum at 0.
struct Box {
  bool Empty = true;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  void Add(double X, double Y) {
    if (Empty) {
      MinX = MaxX = X;
      MinY = MaxY = Y;
      Empty = false;
      return;
    }
    MinX = std::min(MinX, X);
    MaxX = std::max(MaxX, X);
    MinY = std::min(MinY, Y);
    MaxY = std::max(MaxY, Y);
  }
};

// The points at 0, 90, 180 and 270 degrees that the arc from From to To about the centre passes,
// counter-clockwise for a positive radius.
void AddArcExtremes(Box& B, double FromX, double FromY, const SectionPart& Arc) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  const double r = std::fabs(Arc.R);
  if (r == 0) return;
  double a0 = std::atan2(FromY - Arc.Y2, FromX - Arc.X2);
  double a1 = std::atan2(Arc.Y1 - Arc.Y2, Arc.X1 - Arc.X2);
  // A clockwise arc covers the same points as the counter-clockwise one from its end to its start,
  // so swapping leaves one direction to handle.
  if (Arc.R < 0) std::swap(a0, a1);
  // fmod keeps the sign of its first argument, hence the added turn. Equal start and end give a
  // sweep of 0, not a full circle.
  double sweep = std::fmod(a1 - a0, kTwoPi);
  if (sweep < 0) sweep += kTwoPi;
  // An axis direction counts when its turn from a0 is within the sweep. From (1, 0) to (−1, 0)
  // about the origin with R = 1 the sweep is π, so 0, 90 and 180 degrees are added and the top
  // reaches 1; with R = −1 the bottom reaches −1 instead.
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2;
    double d = std::fmod(a - a0, kTwoPi);
    if (d < 0) d += kTwoPi;
    if (d <= sweep) B.Add(Arc.X2 + r * std::cos(a), Arc.Y2 + r * std::sin(a));
  }
}

}  // namespace

HRESULT SectionGeometry::Extent(double* MinX, double* MaxX, double* MinY, double* MaxY) {
  if (!MinX || !MaxX || !MinY || !MaxY) return E_POINTER;
  // Without any points the box stays at zeros and the answer is still S_OK.
  Box b;
  for (const Element& e : elements_) {
    // An arc starts at the outline's point before it, which for the first part is the last one.
    const SectionPart* before = nullptr;
    for (const SectionPart& p : e.Parts)
      if (p.Kind == 0 || p.Kind == 1) before = &p;
    for (const SectionPart& p : e.Parts) {
      // A circle stands apart from the outline, so it leaves before unchanged for a following arc.
      if (p.Kind == 2) {
        b.Add(p.X1 - std::fabs(p.R), p.Y1 - std::fabs(p.R));
        b.Add(p.X1 + std::fabs(p.R), p.Y1 + std::fabs(p.R));
        continue;
      }
      if (p.Kind != 0 && p.Kind != 1) continue;
      b.Add(p.X1, p.Y1);
      // The end point alone would miss the arc's bulge. This must come before the update of
      // before, which still holds the arc's start.
      if (p.Kind == 1 && before) AddArcExtremes(b, before->X1, before->Y1, p);
      before = &p;
    }
  }
  *MinX = b.MinX;
  *MaxX = b.MaxX;
  *MinY = b.MinY;
  *MaxY = b.MaxY;
  return S_OK;
}

}  // namespace velt::editors
