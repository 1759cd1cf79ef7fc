/*
 * Saves the desktop state of a 3-D scene to a stream and reads it back, record by record. Write
 * and Read functions come in pairs that handle the same fields in the same order, so a change to
 * one needs the matching change in the other. Records nest by calling one another: a layered
 * schema begins with an abstract schema record, and a control record contains a splitter and a
 * world. The functions share no state but the stream's position. CheckAdministratorChain joins the
 * readers in the order that a complete administrator record needs.
 */
#include "Schema3DStream.h"

#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

namespace velt::scene3d {

namespace {

// The name and the version have separate error numbers, so a misplaced record can be told from one
// with another version. Only version 0 passes; the control and administrator records accept
// several versions and therefore check their headers themselves.
void Expect(TStream& Stream, const char* Unit, const char* Name, int NameError, int VersionError) {
  if (ReadString(Stream) != Name) RaiseInternalError(Unit, NameError);
  if (ReadInteger(Stream) != 0) RaiseInternalError(Unit, VersionError);
}

void WriteHeader(TStream& Stream, const char* Name, std::int32_t Version) {
  WriteString(Stream, Name);
  WriteInteger(Stream, Version);
}

// A set record of exactly Size bytes: a larger stored size fails in ReadSet.
std::int32_t ReadSetInt(TStream& Stream) {
  // Zero first, so that any byte ReadSet does not fill still has a defined value.
  std::int32_t V = 0;
  ReadSet(Stream, &V, sizeof V);
  return V;
}
std::uint8_t ReadSetByte(TStream& Stream) {
  std::uint8_t V = 0;
  ReadSet(Stream, &V, sizeof V);
  return V;
}
// The stored size follows from the type of V: four bytes here, one byte in WriteSetByte. A field
// must be read with the helper of the same width; a four-byte set would fail in ReadSetByte.
void WriteSetInt(TStream& Stream, std::int32_t V) { WriteSet(Stream, &V, sizeof V); }
void WriteSetByte(TStream& Stream, std::uint8_t V) { WriteSet(Stream, &V, sizeof V); }

}  // namespace

void WriteAbstractSchemaRecord(TStream& Stream, bool Filtered) {
  WriteHeader(Stream, "TAbstractSchema3D", 0);
  WriteBoolean(Stream, Filtered);
}

bool ReadAbstractSchemaRecord(TStream& Stream) {
  Expect(Stream, kSchemaUnit, "TAbstractSchema3D", 1, 2);
  return ReadBoolean(Stream);
}

// When HasControl is true, a client's control record and then its view record must come next,
// before the client tail; CheckAdministratorChain reads them in that sequence.
void WriteSimpleSchemaHeader(TStream& Stream, bool HasControl) {
  WriteHeader(Stream, "TCustomSimpleSchema3D", 0);
  WriteBoolean(Stream, HasControl);
}

bool ReadSimpleSchemaHeader(TStream& Stream) {
  Expect(Stream, kSchemaUnit, "TCustomSimpleSchema3D", 3, 4);
  return ReadBoolean(Stream);
}

void WriteLayersState(TStream& Stream, const std::vector<TLayerState>& Layers) {
  WriteHeader(Stream, "TSchema3DLayers", 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Layers.size()));
  for (const TLayerState& L : Layers) {
    // Each layer repeats a header, so a reader that has lost its place fails at that layer instead
    // of taking foreign bytes for its mode.
    WriteHeader(Stream, "TSchema3DLayer", 0);
    WriteBoolean(Stream, L.Selecting);
    WriteInteger(Stream, L.ActiveMode);
  }
}

std::vector<TLayerState> ReadLayersState(TStream& Stream, std::int32_t LayerCount) {
  Expect(Stream, kSchemaUnit, "TSchema3DLayers", 12, 13);
  // The stored count must match before the vector is created, and the vector is sized from the
  // caller's LayerCount, so a damaged count cannot cause a huge allocation.
  if (ReadInteger(Stream) != LayerCount) RaiseInternalError(kSchemaUnit, 14);
  std::vector<TLayerState> Layers(static_cast<size_t>(LayerCount));
  for (TLayerState& L : Layers) {
    Expect(Stream, kSchemaUnit, "TSchema3DLayer", 10, 11);
    L.Selecting = ReadBoolean(Stream);
    L.ActiveMode = ReadInteger(Stream);
  }
  return Layers;
}

// The abstract schema record goes out whole, with its own header, ahead of the "TCustomSchema3D"
// header.
void WriteLayeredSchemaRecord(TStream& Stream, const TLayeredSchemaRecord& R) {
  WriteAbstractSchemaRecord(Stream, R.Filtered);
  WriteHeader(Stream, "TCustomSchema3D", 0);
  WriteLayersState(Stream, R.Layers);
  WriteInteger(Stream, R.ActiveLayer);
  // The order of this list is the stored layout: origin, frequency, then the two distances.
  // ReadLayeredSchemaRecord repeats it and must stay in step.
  for (double V : {R.Grid.Origin.X, R.Grid.Origin.Y, R.Grid.Origin.Z, R.Grid.Frequency.X, R.Grid.Frequency.Y,
                   R.Grid.Frequency.Z, R.Grid.MinDistance1, R.Grid.MinDistance2})
    WriteDouble(Stream, V);
  WriteInteger(Stream, R.GridColor);
  WriteBoolean(Stream, R.GridShow);
  WriteBoolean(Stream, R.GridSnap);
}

TLayeredSchemaRecord ReadLayeredSchemaRecord(TStream& Stream, std::int32_t LayerCount) {
  TLayeredSchemaRecord R;
  R.Filtered = ReadAbstractSchemaRecord(Stream);
  Expect(Stream, kSchemaUnit, "TCustomSchema3D", 15, 16);
  R.Layers = ReadLayersState(Stream, LayerCount);
  R.ActiveLayer = ReadInteger(Stream);
  // Pointers are needed so that the loop assigns to R itself; a list of plain doubles would hold
  // copies.
  for (double* V : {&R.Grid.Origin.X, &R.Grid.Origin.Y, &R.Grid.Origin.Z, &R.Grid.Frequency.X, &R.Grid.Frequency.Y,
                    &R.Grid.Frequency.Z, &R.Grid.MinDistance1, &R.Grid.MinDistance2})
    *V = ReadDouble(Stream);
  R.GridColor = ReadInteger(Stream);
  R.GridShow = ReadBoolean(Stream);
  R.GridSnap = ReadBoolean(Stream);
  return R;
}

void WriteSplitterRecord(TStream& Stream, const TSplitterRecord& R) {
  WriteHeader(Stream, "TSchema3DSplitter", 0);
  WriteSetInt(Stream, R.SplitterBars);
  WriteSetInt(Stream, R.SplitterMode);
  WriteBoolean(Stream, R.Visible);
  WriteInteger(Stream, R.Size);
  WriteDouble(Stream, R.LeftRatio);
  WriteDouble(Stream, R.TopRatio);
  WriteInteger(Stream, R.MinWidth);
  WriteInteger(Stream, R.MinHeight);
  WriteBoolean(Stream, R.AutoUpdate);
  WriteInteger(Stream, R.Color);
}

TSplitterRecord ReadSplitterRecord(TStream& Stream) {
  TSplitterRecord R;
  Expect(Stream, kSchemaUnit, "TSchema3DSplitter", 6, 7);
  R.SplitterBars = ReadSetInt(Stream);
  R.SplitterMode = ReadSetInt(Stream);
  R.Visible = ReadBoolean(Stream);
  R.Size = ReadInteger(Stream);
  R.LeftRatio = ReadDouble(Stream);
  R.TopRatio = ReadDouble(Stream);
  R.MinWidth = ReadInteger(Stream);
  R.MinHeight = ReadInteger(Stream);
  R.AutoUpdate = ReadBoolean(Stream);
  R.Color = ReadInteger(Stream);
  return R;
}

// The header says version 1 whatever R.Version holds, because the border is written as a full
// rectangle. A record read as version 0 is therefore converted when it is saved again.
void WriteControlRecord(TStream& Stream, const TControlRecord& R, const std::function<void(TStream&)>& WriteWorld) {
  WriteHeader(Stream, "TSchema3DControl", 1);
  WriteBoolean(Stream, R.ParentIsForm);
  // These two fields exist in the stream only when the flag just written is true; the reader
  // decides by the same flag.
  if (R.ParentIsForm) {
    WriteRect(Stream, R.ParentBounds);
    WriteSetByte(Stream, R.ParentWindowState);
  }
  WriteRect(Stream, R.Bounds);
  WriteSplitterRecord(Stream, R.Splitter);
  // The callback has to produce a record that ReadWorld3DStream accepts, since ReadControlRecord
  // parses the world that way in either case. R.World is then ignored.
  if (WriteWorld)
    WriteWorld(Stream);
  else
    WriteWorld3DStream(Stream, R.World.History, R.World.Current);
  WriteRect(Stream, R.BorderSize);
  for (std::int32_t K : R.SideViewKinds) WriteSetInt(Stream, K);
}

TControlRecord ReadControlRecord(TStream& Stream) {
  TControlRecord R;
  if (ReadString(Stream) != "TSchema3DControl") RaiseInternalError(kSchemaUnit, 8);
  R.Version = ReadInteger(Stream);
  if (R.Version != 0 && R.Version != 1) RaiseInternalError(kSchemaUnit, 9);
  R.ParentIsForm = ReadBoolean(Stream);
  if (R.ParentIsForm) {
    R.ParentBounds = ReadRect(Stream);
    R.ParentWindowState = ReadSetByte(Stream);
  }
  R.Bounds = ReadRect(Stream);
  R.Splitter = ReadSplitterRecord(Stream);
  // Taken before the world is parsed, so that a caller can return to the start of that record
  // later.
  R.WorldPosition = Stream.GetPosition();
  R.World = ReadWorld3DStream(Stream);
  // Version 0 stored one width for all sides: a stored 3 becomes {3, 3, 3, 3}. Everything before
  // and after the border is the same in both versions.
  if (R.Version == 0) {
    const std::int32_t B = ReadInteger(Stream);
    R.BorderSize = {B, B, B, B};
  } else {
    R.BorderSize = ReadRect(Stream);
  }
  for (std::int32_t& K : R.SideViewKinds) K = ReadSetInt(Stream);
  return R;
}

void WriteViewRecord(TStream& Stream, const TViewRecord& R) {
  WriteHeader(Stream, "TCustomSchema3DView", 0);
  WriteDouble(Stream, R.ZoomFactor);
  WriteBoolean(Stream, R.KeybordControl);
  // The comma operator runs its left side first, so X is stored before Y.
  WriteInteger(Stream, R.RotateStep.X), WriteInteger(Stream, R.RotateStep.Y);
  WriteInteger(Stream, R.ScrollStep.X), WriteInteger(Stream, R.ScrollStep.Y);
  WriteDouble(Stream, R.DistanceStep);
}

TViewRecord ReadViewRecord(TStream& Stream) {
  TViewRecord R;
  // The abstract schema record uses errors 1 and 2 as well; the different unit name keeps them
  // apart.
  Expect(Stream, kSchemaViewUnit, "TCustomSchema3DView", 1, 2);
  R.ZoomFactor = ReadDouble(Stream);
  R.KeybordControl = ReadBoolean(Stream);
  R.RotateStep.X = ReadInteger(Stream), R.RotateStep.Y = ReadInteger(Stream);
  R.ScrollStep.X = ReadInteger(Stream), R.ScrollStep.Y = ReadInteger(Stream);
  R.DistanceStep = ReadDouble(Stream);
  return R;
}

void WriteClientTail(TStream& Stream, bool GridShow, bool CanEntry) {
  WriteHeader(Stream, "TCustomClient3D", 0);
  WriteBoolean(Stream, GridShow);
  WriteBoolean(Stream, CanEntry);
}

void ReadClientTail(TStream& Stream, bool& GridShow, bool& CanEntry) {
  Expect(Stream, kAdministratorUnit, "TCustomClient3D", 3, 4);
  GridShow = ReadBoolean(Stream);
  CanEntry = ReadBoolean(Stream);
}

// Filtered is stored as true here and its value is ignored by ReadAdministratorHeader, but the
// record must be present because that reader checks its header.
void WriteAdministratorHeader(TStream& Stream, bool HasSchema, std::int32_t Version) {
  WriteAbstractSchemaRecord(Stream, true);
  WriteHeader(Stream, "TCustomAdministrator3D", Version);
  WriteBoolean(Stream, HasSchema);
}

// The caller has to pass Version on to ReadAdministratorFields, which relies on the range check
// made here.
bool ReadAdministratorHeader(TStream& Stream, std::int32_t& Version) {
  ReadAbstractSchemaRecord(Stream);
  if (ReadString(Stream) != "TCustomAdministrator3D") RaiseInternalError(kAdministratorUnit, 13);
  Version = ReadInteger(Stream);
  if (Version < 0 || Version > 2) RaiseInternalError(kAdministratorUnit, 14);
  return ReadBoolean(Stream);
}

// R.Version must equal the version given to WriteAdministratorHeader. With 2 in the header and 1
// in R, the client count would be left out and the reader would take the following data for it.
void WriteAdministratorFields(TStream& Stream, const TAdministratorRecord& R) {
  WriteInteger(Stream, R.ActiveClient);
  WriteSetByte(Stream, R.NotifyActions);
  WriteSetByte(Stream, R.CancelMethods);
  for (const TWindowLookRecord& W : R.Windows)
    WriteInteger(Stream, W.Style), WriteInteger(Stream, W.Width), WriteInteger(Stream, W.Color);
  WriteSetInt(Stream, R.Mode);
  WriteSetInt(Stream, R.ZoomMoveKind);
  WriteSetInt(Stream, R.SelectBy);
  WriteBoolean(Stream, R.SelectOverlaps);
  WriteSetInt(Stream, R.SelectAction);
  WriteDouble(Stream, R.ZoomFactor);
  WriteBoolean(Stream, R.EntryPlaneOnly);
  for (std::int32_t V : R.EntryEnums) WriteSetInt(Stream, V);
  WriteDouble(Stream, R.EntryCircleStartAngle);
  WriteBoolean(Stream, R.EntryPolyClosed);
  WriteSetInt(Stream, R.EntryPolySegments);
  for (const TSnapRecord& S : R.Snaps)
    WriteDouble(Stream, S.Origin), WriteDouble(Stream, S.Frequency), WriteDouble(Stream, S.Min),
        WriteDouble(Stream, S.Max);
  // Fields of later versions stand at the end, so the layout before them is the same for versions
  // 0, 1 and 2.
  if (R.Version >= 1) WriteSetInt(Stream, R.EntryDrawType);
  if (R.Version >= 2) WriteInteger(Stream, R.ClientCount);
}

TAdministratorRecord ReadAdministratorFields(TStream& Stream, std::int32_t Version) {
  TAdministratorRecord R;
  R.Version = Version;
  R.ActiveClient = ReadInteger(Stream);
  R.NotifyActions = ReadSetByte(Stream);
  R.CancelMethods = ReadSetByte(Stream);
  for (TWindowLookRecord& W : R.Windows)
    W.Style = ReadInteger(Stream), W.Width = ReadInteger(Stream), W.Color = ReadInteger(Stream);
  R.Mode = ReadSetInt(Stream);
  R.ZoomMoveKind = ReadSetInt(Stream);
  R.SelectBy = ReadSetInt(Stream);
  R.SelectOverlaps = ReadBoolean(Stream);
  R.SelectAction = ReadSetInt(Stream);
  R.ZoomFactor = ReadDouble(Stream);
  R.EntryPlaneOnly = ReadBoolean(Stream);
  for (std::int32_t& V : R.EntryEnums) V = ReadSetInt(Stream);
  R.EntryCircleStartAngle = ReadDouble(Stream);
  R.EntryPolyClosed = ReadBoolean(Stream);
  R.EntryPolySegments = ReadSetInt(Stream);
  for (TSnapRecord& S : R.Snaps)
    S.Origin = ReadDouble(Stream), S.Frequency = ReadDouble(Stream), S.Min = ReadDouble(Stream),
    S.Max = ReadDouble(Stream);
  // Older records get 1, the same value as the default in TAdministratorRecord.
  R.EntryDrawType = Version >= 1 ? ReadSetInt(Stream) : 1;
  R.ClientCount = 0;
  if (Version >= 2) {
    // With 160 bytes left, 10 clients pass and 11 raise, before any loop runs on the count.
    R.ClientCount = ReadInteger(Stream);
    // Each client record holds at least its two headers: a count beyond the bytes left is damage.
    if (R.ClientCount < 0 || R.ClientCount > BytesLeft(Stream) / 16)
      throw EReadError("Chyba čtení: chybný počet klientů 3D pohledu.");
  }
  return R;
}

// The values read are dropped; the result is simply whether a reader raises. The stream is left
// behind the last record read, so a caller that wants to apply the data must first move back to
// the start.
void CheckAdministratorChain(TStream& Stream, std::int32_t LayerCount) {
  std::int32_t Version = 0;
  // The schema lies between the administrator's header and its fields, so it has to be consumed
  // before the fields can be read.
  if (ReadAdministratorHeader(Stream, Version)) ReadLayeredSchemaRecord(Stream, LayerCount);
  const TAdministratorRecord R = ReadAdministratorFields(Stream, Version);
  for (std::int32_t I = 0; I < R.ClientCount; ++I) {
    ReadAbstractSchemaRecord(Stream);
    if (ReadSimpleSchemaHeader(Stream)) {
      ReadControlRecord(Stream);
      ReadViewRecord(Stream);
    }
    // The tail is read although its values are not used, because the next client starts behind it.
    bool GridShow, CanEntry;
    ReadClientTail(Stream, GridShow, CanEntry);
  }
}

}  // namespace velt::scene3d
