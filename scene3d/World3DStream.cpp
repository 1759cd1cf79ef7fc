#include "World3DStream.h"

#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <cstring>

namespace velt::scene3d {

namespace {

class TWriter {
 public:
  explicit TWriter(std::uint8_t* Bytes) : P(Bytes) {}
  template <class T>
  void Put(const T& V) {
    std::memcpy(P, &V, sizeof V);
    P += sizeof V;
  }
  void Put(const TXYZPt& V) { Put(V.X), Put(V.Y), Put(V.Z); }

 private:
  std::uint8_t* P;
};

class TReader {
 public:
  explicit TReader(const std::uint8_t* Bytes) : P(Bytes) {}
  template <class T>
  void Get(T& V) {
    std::memcpy(&V, P, sizeof V);
    P += sizeof V;
  }
  void Get(TXYZPt& V) { Get(V.X), Get(V.Y), Get(V.Z); }

 private:
  const std::uint8_t* P;
};

void WritePaddedByte(TStream& Stream, std::int32_t V, int Padding) {
  WriteByte(Stream, static_cast<std::uint8_t>(V));
  for (int I = 0; I < Padding; ++I) WriteByte(Stream, 0);
}

std::int32_t ReadPaddedByte(TStream& Stream, int Padding) {
  const std::int32_t V = ReadByte(Stream);
  for (int I = 0; I < Padding; ++I) ReadByte(Stream);
  return V;
}

}  // namespace

void EncodeWorldSettings(const TWorld3DSettings& S, std::uint8_t (&Bytes)[kWorldSettingsSize]) {
  TWriter W(Bytes);
  W.Put(S.RotationOrder), W.Put(S.Upright), W.Put(S.Width), W.Put(S.Height);
  W.Put(S.Box.P1), W.Put(S.Box.P2), W.Put(S.Center), W.Put(S.Translation), W.Put(S.Rotation);
  W.Put(S.Matrix.M), W.Put(S.Scale), W.Put(S.ProjectionType);
  W.Put(S.DefaultRotate), W.Put(S.LightDirection), W.Put(S.ModelType);
}

TWorld3DSettings DecodeWorldSettings(const std::uint8_t (&Bytes)[kWorldSettingsSize]) {
  TWorld3DSettings S;
  TReader R(Bytes);
  R.Get(S.RotationOrder), R.Get(S.Upright), R.Get(S.Width), R.Get(S.Height);
  R.Get(S.Box.P1), R.Get(S.Box.P2), R.Get(S.Center), R.Get(S.Translation), R.Get(S.Rotation);
  R.Get(S.Matrix.M), R.Get(S.Scale), R.Get(S.ProjectionType);
  R.Get(S.DefaultRotate), R.Get(S.LightDirection), R.Get(S.ModelType);
  return S;
}

void WriteWorldSettings(TStream& Stream, const TWorld3DSettings& S) {
  WriteByte(Stream, static_cast<std::uint8_t>(S.RotationOrder));
  WritePaddedByte(Stream, S.Upright, 2);
  WriteInteger(Stream, S.Width);
  WriteInteger(Stream, S.Height);
  WriteXYZBox(Stream, S.Box);
  WriteXYZPoint(Stream, S.Center);
  WriteXYZPoint(Stream, S.Translation);
  WriteXYZPoint(Stream, S.Rotation);
  Stream.WriteBuffer(S.Matrix.M, sizeof S.Matrix.M);
  WriteDouble(Stream, S.Scale);
  WritePaddedByte(Stream, S.ProjectionType, 3);
  WriteXYZPoint(Stream, S.DefaultRotate);
  WriteXYZPoint(Stream, S.LightDirection);
  WritePaddedByte(Stream, S.ModelType, 3);
}

TWorld3DSettings ReadWorldSettings(TStream& Stream) {
  TWorld3DSettings S;
  S.RotationOrder = ReadByte(Stream);
  S.Upright = ReadPaddedByte(Stream, 2);
  S.Width = ReadInteger(Stream);
  S.Height = ReadInteger(Stream);
  S.Box = ReadXYZBox(Stream);
  S.Center = ReadXYZPoint(Stream);
  S.Translation = ReadXYZPoint(Stream);
  S.Rotation = ReadXYZPoint(Stream);
  Stream.ReadBuffer(S.Matrix.M, sizeof S.Matrix.M);
  S.Scale = ReadDouble(Stream);
  S.ProjectionType = ReadPaddedByte(Stream, 3);
  S.DefaultRotate = ReadXYZPoint(Stream);
  S.LightDirection = ReadXYZPoint(Stream);
  S.ModelType = ReadPaddedByte(Stream, 3);
  return S;
}

void WriteWorld3DStream(TStream& Stream, std::span<const TWorld3DSettings> History, const TWorld3DSettings& Current) {
  WriteString(Stream, "TWorld3D");
  WriteInteger(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(History.size()));
  for (const TWorld3DSettings& S : History) {
    std::uint8_t Bytes[kWorldSettingsSize];
    EncodeWorldSettings(S, Bytes);
    Stream.WriteBuffer(Bytes, sizeof Bytes);
  }
  WriteWorldSettings(Stream, Current);
}

TWorld3DStreamData ReadWorld3DStream(TStream& Stream) {
  if (ReadString(Stream) != "TWorld3D") RaiseInternalError(kWorldUnit, 41, "Chybný název třídy v proudu");
  if (ReadInteger(Stream) != 0) RaiseInternalError(kWorldUnit, 42, "Nepodporovaná verze proudu");
  const std::int32_t Count = ReadInteger(Stream);
  // The history holds at most 16 views; a larger count is a damaged record, not more views.
  if (Count < 0 || Count > kViewHistorySize || std::int64_t{Count} * kWorldSettingsSize > velt::BytesLeft(Stream))
    throw EReadError("Chyba čtení: chybný počet pohledů v historii 3D pohledu.");
  TWorld3DStreamData Data;
  for (std::int32_t I = 0; I < Count; ++I) {
    std::uint8_t Bytes[kWorldSettingsSize];
    Stream.ReadBuffer(Bytes, sizeof Bytes);
    Data.History.push_back(DecodeWorldSettings(Bytes));
  }
  Data.Current = ReadWorldSettings(Stream);
  return Data;
}

}  // namespace velt::scene3d
