#pragma once
// The 3-D world's view settings as one record, and the byte layout of the world's desktop stream:
// the class name "TWorld3D", version 0, the view history (each entry the settings record's 328
// bytes, as the history keeps them) and the current settings written field by field (324 bytes).
// Reading checks every count against the bytes left and raises before the caller changes
// anything, so a damaged desktop file never touches the world.

#include "Types3D.h"
#include "XYPoints.h"

#include <cstdint>
#include <span>
#include <vector>

class TStream;

namespace velt::scene3d {

inline constexpr const char* kWorldUnit = "World3D";
inline constexpr int kWorldSettingsSize = 328;
inline constexpr int kWorldSettingsStreamSize = 324;
inline constexpr int kViewHistorySize = 16;

struct TWorld3DSettings {
  std::int32_t RotationOrder = 0;
  std::int32_t Upright = 1;
  // The viewport in hundredths of a millimetre.
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  TXYZRect Box{};
  TXYZPt Center{};
  TXYZPt Translation{};
  // Degrees.
  TXYZPt Rotation{};
  TMatrix3D Matrix{};
  // Millimetres of device per world unit at the centre.
  double Scale = 0;
  std::int32_t ProjectionType = 0;
  TXYZPt DefaultRotate{};
  TXYZPt LightDirection{};
  std::int32_t ModelType = 0;
};

// The fixed 328-byte little-endian layout of a history entry (fields in order, no padding).
void EncodeWorldSettings(const TWorld3DSettings& S, std::uint8_t (&Bytes)[kWorldSettingsSize]);
TWorld3DSettings DecodeWorldSettings(const std::uint8_t (&Bytes)[kWorldSettingsSize]);

// The current settings field by field: the integers of rotation order, upright, projection and
// model type as single bytes, padded as the record is.
void WriteWorldSettings(TStream& Stream, const TWorld3DSettings& S);
TWorld3DSettings ReadWorldSettings(TStream& Stream);

struct TWorld3DStreamData {
  std::vector<TWorld3DSettings> History;
  TWorld3DSettings Current;
};

void WriteWorld3DStream(TStream& Stream, std::span<const TWorld3DSettings> History, const TWorld3DSettings& Current);
// Another class name raises internal error 41 of "World3D", another version error 42; a history
// count outside 0 ... 16 or larger than the bytes left raises EReadError.
TWorld3DStreamData ReadWorld3DStream(TStream& Stream);

}  // namespace velt::scene3d
