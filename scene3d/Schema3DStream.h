#pragma once
// The byte layouts of the desktop records of a 3-D scene: the schema bases, the layers' state, the
// layered schema, the splitter, the control, the view, the administrator's client and the
// administrator. Each record begins with its class name and version; they hold view and selection
// state only. Every count and set size is checked before anything is applied, so a damaged desktop
// file raises and leaves the scene as it was. No Qt: the fuzzers link it.

#include "FConst.h"
#include "World3DStream.h"

#include <cstdint>
#include <functional>
#include <vector>

class TStream;

namespace velt::scene3d {

inline constexpr const char* kSchemaUnit = "Schema3D";
inline constexpr const char* kSchemaViewUnit = "Schema3DView";
inline constexpr const char* kAdministratorUnit = "Administrator3D";

// "TAbstractSchema3D", version 0, Filtered (errors 1 and 2 of "Schema3D").
void WriteAbstractSchemaRecord(TStream& Stream, bool Filtered);
bool ReadAbstractSchemaRecord(TStream& Stream);
// "TCustomSimpleSchema3D", version 0, HasControl (errors 3 and 4); the control record follows when
// it is true.
void WriteSimpleSchemaHeader(TStream& Stream, bool HasControl);
bool ReadSimpleSchemaHeader(TStream& Stream);

struct TLayerState {
  bool Selecting = false;
  // -1 the Add mode, else the index of the user mode.
  std::int32_t ActiveMode = -1;
};
void WriteLayersState(TStream& Stream, const std::vector<TLayerState>& Layers);
// A count other than LayerCount raises error 14; the other errors are 10 to 13.
std::vector<TLayerState> ReadLayersState(TStream& Stream, std::int32_t LayerCount);

struct TGridRecord {
  TXYZPt Origin{0, 0, 0};
  TXYZPt Frequency{1, 1, 1};
  double MinDistance1 = 0;
  double MinDistance2 = 0;
};

struct TLayeredSchemaRecord {
  bool Filtered = true;
  std::vector<TLayerState> Layers;
  std::int32_t ActiveLayer = -1;
  TGridRecord Grid;
  std::int32_t GridColor = 0xFFFF;
  bool GridShow = false;
  bool GridSnap = false;
};
void WriteLayeredSchemaRecord(TStream& Stream, const TLayeredSchemaRecord& R);
TLayeredSchemaRecord ReadLayeredSchemaRecord(TStream& Stream, std::int32_t LayerCount);

struct TSplitterRecord {
  std::int32_t SplitterBars = 2;
  std::int32_t SplitterMode = 2;
  bool Visible = false;
  std::int32_t Size = 4;
  double LeftRatio = 0.5;
  double TopRatio = 0.25;
  std::int32_t MinWidth = 50;
  std::int32_t MinHeight = 50;
  bool AutoUpdate = false;
  std::int32_t Color = 0;
};
void WriteSplitterRecord(TStream& Stream, const TSplitterRecord& R);
TSplitterRecord ReadSplitterRecord(TStream& Stream);

struct TControlRecord {
  std::int32_t Version = 1;
  bool ParentIsForm = false;
  TRect ParentBounds{0, 0, 0, 0};  // Left, Top, Width, Height
  std::uint8_t ParentWindowState = 0;
  TRect Bounds{0, 0, 0, 0};  // Left, Top, Width, Height
  TSplitterRecord Splitter;
  TWorld3DStreamData World;
  // Where the world's record starts in the stream read.
  std::int64_t WorldPosition = 0;
  TRect BorderSize{0, 0, 0, 0};
  std::int32_t SideViewKinds[3] = {5, 2, 3};  // front, side, plan
};
// Always written as version 1; version 0 (one border for all four sides) is read too.
// WriteWorld, when given, writes the world's record in place of R.World.
void WriteControlRecord(TStream& Stream, const TControlRecord& R,
                        const std::function<void(TStream&)>& WriteWorld = {});
TControlRecord ReadControlRecord(TStream& Stream);

struct TViewRecord {
  double ZoomFactor = 0.8;
  bool KeybordControl = true;
  TPoint RotateStep{50, 50};
  TPoint ScrollStep{10, 10};
  double DistanceStep = 1;
};
// Follows the control record (errors 1 and 2 of "Schema3DView").
void WriteViewRecord(TStream& Stream, const TViewRecord& R);
TViewRecord ReadViewRecord(TStream& Stream);

// Follows the simple schema record (errors 3 and 4 of "Administrator3D").
void WriteClientTail(TStream& Stream, bool GridShow, bool CanEntry);
void ReadClientTail(TStream& Stream, bool& GridShow, bool& CanEntry);

struct TWindowLookRecord {
  std::int32_t Style = 0;
  std::int32_t Width = 1;
  std::int32_t Color = 0;
};
struct TSnapRecord {
  double Origin = 0, Frequency = 0, Min = 0, Max = 0;
};

// The administrator's own fields between its header and its clients.
struct TAdministratorRecord {
  std::int32_t Version = 2;
  std::int32_t ActiveClient = -1;
  std::uint8_t NotifyActions = 1;
  std::uint8_t CancelMethods = 3;
  TWindowLookRecord Windows[3];
  std::int32_t Mode = 2;
  std::int32_t ZoomMoveKind = 0;
  std::int32_t SelectBy = 0;
  bool SelectOverlaps = false;
  std::int32_t SelectAction = 0;
  double ZoomFactor = 0.8;
  bool EntryPlaneOnly = true;
  std::int32_t EntryEnums[7] = {};
  double EntryCircleStartAngle = 0;
  bool EntryPolyClosed = false;
  std::int32_t EntryPolySegments = 0;
  TSnapRecord Snaps[3];
  std::int32_t EntryDrawType = 1;
  // Version 2 only: the number of client records that follow.
  std::int32_t ClientCount = 0;
};
// "TCustomAdministrator3D", version, HasSchema (errors 13 and 14); the schema record follows.
void WriteAdministratorHeader(TStream& Stream, bool HasSchema, std::int32_t Version = 2);
// Returns HasSchema and the version read.
bool ReadAdministratorHeader(TStream& Stream, std::int32_t& Version);
// The fields of R.Version: version 0 has no entry draw type, versions 0 and 1 no clients.
void WriteAdministratorFields(TStream& Stream, const TAdministratorRecord& R);
TAdministratorRecord ReadAdministratorFields(TStream& Stream, std::int32_t Version);

// Walks a whole administrator record with its schema of LayerCount layers and its clients (and
// their views, when a client record says it has one); raises on any damage. For the fuzzers and
// for checking a record before it is applied.
void CheckAdministratorChain(TStream& Stream, std::int32_t LayerCount);

}  // namespace velt::scene3d
