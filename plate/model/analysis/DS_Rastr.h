#pragma once
// The result raster: a regular grid of points, turned by an angle and passing through an origin,
// laid over the meshed plate; it keeps the grid points that fall inside a mesh element together
// with that element, for the result output and drawing. The model owns one and regenerates it
// whenever its mesh changes.

#include "FClasses.h"
#include "KVTypes.h"

#include <cstdint>
#include <memory>

namespace velt::plate {

class TDSData;

class TDSRastr : public TVeltObject {
  VELT_CLASS(TDSRastr)
  TDSRastr();
  explicit TDSRastr(TDSData* AModel);
  ~TDSRastr() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  // The reader's check of the raster read (TDSData::Load): the origin within the model's extent,
  // the steps above 0, the angle within a turn either way, the points within the extent.
  void RequireValuesInRange() const;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Stores the settings and regenerates the points. Both steps must be greater than zero.
  void SetRaster(const TXYPt& AOrigin, const TXYPt& ASpacing, double AAngle);
  // Lays the grid afresh over the model's mesh: no points unless the model is meshed, nor when the
  // grid over the model's extent would have more than ten million points. An arc that
  // cannot be rebuilt is internal error "DS_Data" 47, one without bounds 46, another line kind 48.
  void Regenerate();

  TDSData* Model = nullptr;  // not stored
  TXYPt Origin{0.0, 0.0};    // a grid point, in the grid's turned frame [m]
  TXYPt Spacing{1.0, 1.0};   // the grid steps [m]
  double Angle = 0.0;        // the grid's axes against the model's [degrees]
  std::unique_ptr<TXYPtList> RasterPoints;      // in model coordinates
  std::unique_ptr<TLongintList> RasterElements;  // the mesh element holding each point
};

void RegisterRasterClasses();

}  // namespace velt::plate
