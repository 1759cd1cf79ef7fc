#include "DS_Rastr.h"

#include "DS_Data.h"
#include "DS_Ranges.h"
#include "DS_RozsahModelu.h"
#include "DS_Units.h"
#include "WRStream.h"

#include <cmath>

namespace velt::plate {

namespace {

const bool registered = [] {
  RegisterRasterClasses();
  return true;
}();

// The last grid value at or below Limit of the grid through Origin with step Step.
double FirstGridValue(double Origin, double Step, double Limit) {
  double v = Origin + std::floor((Limit - Origin) / Step) * Step;
  // Rounding leaves v a step off at most; where the step is lost against v (a far origin) the
  // grid starts where the rounding left it.
  for (int k = 0; k < 4 && v > Limit; ++k) v -= Step;
  for (int k = 0; k < 4 && v + Step <= Limit; ++k) v += Step;
  return v;
}

}  // namespace

VELT_DEFINE_CLASS(TDSRastr, TVeltObject)

TDSRastr::TDSRastr() : TDSRastr(nullptr) {}
TDSRastr::TDSRastr(TDSData* AModel)
    : Model(AModel), RasterPoints(std::make_unique<TXYPtList>()), RasterElements(std::make_unique<TLongintList>()) {}
TDSRastr::~TDSRastr() = default;

void TDSRastr::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Origin.X = ReadDouble(Stream);
  Origin.Y = ReadDouble(Stream);
  Spacing.X = ReadDouble(Stream);
  Spacing.Y = ReadDouble(Stream);
  Angle = ReadDouble(Stream);
  RasterPoints = ReadXYPtList(Stream, Context);
  RasterElements = ReadLongintList(Stream, Context);
  if (!RasterPoints) RasterPoints = std::make_unique<TXYPtList>();
  if (!RasterElements) RasterElements = std::make_unique<TLongintList>();
  // The two lists go together: a stream whose lists disagree keeps no points.
  if (RasterPoints->GetCount() != RasterElements->GetCount()) {
    RasterPoints->Clear();
    RasterElements->Clear();
  }
}

void TDSRastr::RequireValuesInRange() const {
  RequireInRange({{Origin.X, kCoordinateRange, "Počátek X"},
                  {Origin.Y, kCoordinateRange, "Počátek Y"},
                  {Spacing.X, kRasterStepRange, "Krok dX"},
                  {Spacing.Y, kRasterStepRange, "Krok dY"},
                  {Angle, kAngleRange, "Úhel"}});
  for (std::int32_t i = RasterPoints->GetBaseIndex(); i <= RasterPoints->GetLastIndex(); ++i)
    RequireInRange({{RasterPoints->GetPoint(i).X, kCoordinateRange, "souřadnice x bodu rastru"},
                    {RasterPoints->GetPoint(i).Y, kCoordinateRange, "souřadnice y bodu rastru"}});
}

void TDSRastr::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteDouble(Stream, Origin.X);
  WriteDouble(Stream, Origin.Y);
  WriteDouble(Stream, Spacing.X);
  WriteDouble(Stream, Spacing.Y);
  WriteDouble(Stream, Angle);
  WriteDataVector(Stream, RasterPoints.get());
  WriteLongintList(Stream, RasterElements.get());
}

void TDSRastr::SetRaster(const TXYPt& AOrigin, const TXYPt& ASpacing, double AAngle) {
  Origin = AOrigin;
  Spacing = ASpacing;
  Angle = AAngle;
  Regenerate();
}

namespace {
constexpr double kMaxRasterGrid = 1e7;
}  // namespace

void TDSRastr::Regenerate() {
  RasterPoints->Clear();
  RasterElements->Clear();
  if (!Model || Model->State < 2 || !Model->PointTree) return;
  // A step that is not positive would never leave the box; the dialog allows none, a stream might.
  if (!(Spacing.X > 0) || !(Spacing.Y > 0)) return;
  const TXYRect box = RozsahModelu(*Model, Angle, TExtentErrors{47, 46, 48});
  const double widen = 2 * UnitAbsMin(LengthUnit());
  // A step so small against the plate that the grid would never be laid (a stream may hold one)
  // lays no points.
  if ((box.X2 - box.X1 + 2 * widen) / Spacing.X * ((box.Y2 - box.Y1 + 2 * widen) / Spacing.Y) > kMaxRasterGrid) return;
  const double x0 = FirstGridValue(Origin.X, Spacing.X, box.X1 - widen);
  const double y0 = FirstGridValue(Origin.Y, Spacing.Y, box.Y1 - widen);
  const double x1 = box.X2 + widen, y1 = box.Y2 + widen;
  for (std::int64_t i = 0;; ++i) {
    const double x = x0 + static_cast<double>(i) * Spacing.X;
    if (x > x1) break;
    for (std::int64_t j = 0;; ++j) {
      const double y = y0 + static_cast<double>(j) * Spacing.Y;
      if (y > y1) break;
      const TXYPt p = OtocBod({x, y}, Angle);
      const std::int32_t element = Model->PointTree->FindElementAt(p);
      if (element < 0) continue;
      RasterPoints->Add(p);
      RasterElements->Add(element);
    }
  }
}

void RegisterRasterClasses() {
  static const bool done = [] {
    RegisterPersistentClasses({TDSRastr::StaticClass()});
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
