#pragma once
// The geometry of a member's cross-section as the cross-section component hands it to drawings:
// filled elements, each a closed outline of points and arcs or one full circle, the dimensions
// the editor placed, and the bounding box. Coordinates are the section's own (its axes through
// its origin); indices count from 0. Every call answers an HRESULT; callers check it with
// com::OleCheck, so a failing call raises com::ComError at the call.
//
// SectionGeometry is the plain implementation that a section editor (or a test) fills. It is
// created on the main thread and frees itself with its last reference.

#include "Com.h"
#include "ComObject.h"

#include <cstdint>
#include <vector>

namespace velt::editors {

struct IGeometriePrurezu : com::IUnknown {
  static const com::IID& iid();

  virtual com::HRESULT ElementCount(std::int32_t* Count) = 0;
  // The material kind of an element; it chooses the element's fill colour.
  virtual com::HRESULT ElementKind(std::int32_t Element, std::int32_t* Kind) = 0;
  virtual com::HRESULT PartCount(std::int32_t Element, std::int32_t* Count) = 0;
  // 0 a point of the outline, 1 an arc, 2 a full circle.
  virtual com::HRESULT PartKind(std::int32_t Element, std::int32_t Part, std::int32_t* Kind) = 0;
  virtual com::HRESULT PartPoint(std::int32_t Element, std::int32_t Part, double* X, double* Y) = 0;
  // The point the arc reaches from the outline's previous point, the arc's centre and its
  // radius, negative for a clockwise arc.
  virtual com::HRESULT PartArc(std::int32_t Element, std::int32_t Part, double* X1, double* Y1, double* X2,
                               double* Y2, double* R) = 0;
  virtual com::HRESULT PartCircle(std::int32_t Element, std::int32_t Part, double* X, double* Y, double* R) = 0;
  virtual com::HRESULT DimensionCount(std::int32_t* Count) = 0;
  // Kind 0 horizontal with its text between the points, 1 horizontal with the text beyond the
  // second point, 2 and 3 the same vertically; Factor multiplies the dimension line's distance.
  virtual com::HRESULT Dimension(std::int32_t Index, std::int32_t* Kind, double* X1, double* Y1, double* X2,
                                 double* Y2, double* Factor) = 0;
  virtual com::HRESULT Extent(double* MinX, double* MaxX, double* MinY, double* MaxY) = 0;

 protected:
  ~IGeometriePrurezu() = default;
};

// One part of an element's boundary as the interface reports it: a point (X1, Y1); an arc to
// (X1, Y1) about (X2, Y2) with the signed radius R; a circle about (X1, Y1) with radius R.
struct SectionPart {
  std::int32_t Kind = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, R = 0;
};

struct SectionDimension {
  std::int32_t Kind = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Factor = 1;
};

class SectionGeometry : public com::ComObject<SectionGeometry, IGeometriePrurezu> {
 public:
  SectionGeometry() = default;

  // Appends an element and answers its index.
  std::int32_t AddElement(std::int32_t Kind);
  void AddPoint(std::int32_t Element, double X, double Y);
  void AddArc(std::int32_t Element, double X, double Y, double CentreX, double CentreY, double R);
  void AddCircle(std::int32_t Element, double X, double Y, double R);
  // A part as given, of any kind (an editor of a later generation may report kinds this one
  // does not know).
  void AddPart(std::int32_t Element, const SectionPart& Part);
  void AddDimension(const SectionDimension& Dimension);
  // An axis-parallel rectangle as one element of four points, counter-clockwise.
  std::int32_t AddRectangle(std::int32_t Kind, double X1, double Y1, double X2, double Y2);

  com::HRESULT ElementCount(std::int32_t* Count) override;
  com::HRESULT ElementKind(std::int32_t Element, std::int32_t* Kind) override;
  com::HRESULT PartCount(std::int32_t Element, std::int32_t* Count) override;
  com::HRESULT PartKind(std::int32_t Element, std::int32_t Part, std::int32_t* Kind) override;
  com::HRESULT PartPoint(std::int32_t Element, std::int32_t Part, double* X, double* Y) override;
  com::HRESULT PartArc(std::int32_t Element, std::int32_t Part, double* X1, double* Y1, double* X2, double* Y2,
                       double* R) override;
  com::HRESULT PartCircle(std::int32_t Element, std::int32_t Part, double* X, double* Y, double* R) override;
  com::HRESULT DimensionCount(std::int32_t* Count) override;
  com::HRESULT Dimension(std::int32_t Index, std::int32_t* Kind, double* X1, double* Y1, double* X2, double* Y2,
                         double* Factor) override;
  // The box of every outline point, circle and arc (with the extreme points an arc sweeps
  // over); all zero without elements.
  com::HRESULT Extent(double* MinX, double* MaxX, double* MinY, double* MaxY) override;

 private:
  struct Element {
    std::int32_t Kind = 0;
    std::vector<SectionPart> Parts;
  };
  // The part, or nullptr when an index is out of range.
  const SectionPart* Find(std::int32_t Element, std::int32_t Part) const;
  Element& At(std::int32_t Element);

  std::vector<Element> elements_;
  std::vector<SectionDimension> dimensions_;
};

}  // namespace velt::editors
