#pragma once
// The primitives that put one value of a fixed width on a byte stream, and their readers. They fix
// the byte layout of every data file, clipboard copy and hand-over between programs:
// little-endian integers, IEEE doubles, strings as an int32 byte count and Windows-1250 bytes.
//
// Readers also take the older file generation, which stored reals as 10-byte extended values;
// RealsAreDoubles says which generation is being read. Every count read is checked against what
// the stream still holds, so a damaged stream raises EReadError and never allocates wildly.

#include "RtlStreams.h"
#include "XYPoints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True while reading data of the current generation (8-byte reals); false while an older file
// with 10-byte extended reals is read. Only the open command of a program changes it, and it puts
// it back to true when reading ends. Writers always write doubles.
extern bool RealsAreDoubles;

// Strings are UTF-8 in memory; on the stream they are Windows-1250 bytes.
void WriteString(TStream& Stream, std::string_view S);
std::string ReadString(TStream& Stream);
void WriteBoolean(TStream& Stream, bool B);
bool ReadBoolean(TStream& Stream);
void WriteInteger(TStream& Stream, std::int32_t I);
std::int32_t ReadInteger(TStream& Stream);
void WriteByte(TStream& Stream, std::uint8_t B);
std::uint8_t ReadByte(TStream& Stream);
void WriteSmallint(TStream& Stream, std::int16_t I);
std::int16_t ReadSmallint(TStream& Stream);
void WriteDouble(TStream& Stream, double X);
double ReadDouble(TStream& Stream);
// Writes a double; reads a double, or a 10-byte extended value of the older generation.
void WriteReal(TStream& Stream, double X);
double ReadReal(TStream& Stream);
// int32 Size and the Size raw bytes of a small fixed buffer (sets, flags).
void WriteSet(TStream& Stream, const void* Buffer, std::int32_t Size);
// Reads at most Size bytes into the start of Buffer; a larger stored count raises EReadError
// "WRStream.ReadSet: Result>Size" before any byte of the set is read. Answers the stored count.
std::int32_t ReadSet(TStream& Stream, void* Buffer, std::int32_t Size);
// A missing list (no value) is stored as count -1, an empty one as 0.
void WriteStringList(TStream& Stream, const std::optional<std::vector<std::string>>& List);
std::optional<std::vector<std::string>> ReadStringList(TStream& Stream);

void WriteXYPoint(TStream& Stream, const TXYPt& P);
TXYPt ReadXYPoint(TStream& Stream);
void WriteXYZPoint(TStream& Stream, const TXYZPt& P);
TXYZPt ReadXYZPoint(TStream& Stream);
void WritePoint(TStream& Stream, const TPoint& P);
TPoint ReadPoint(TStream& Stream);
// Stored in the order X1, Y2, X2, Y1; never converted from the older generation.
void WriteXYRect(TStream& Stream, const TXYRect& R);
TXYRect ReadXYRect(TStream& Stream);
void WriteXYZBox(TStream& Stream, const TXYZBox& B);
TXYZBox ReadXYZBox(TStream& Stream);

namespace velt {

// The 10 bytes of an x87 extended value (64-bit significand with explicit integer bit, then the
// 15-bit exponent and the sign) rounded to the nearest double, without relying on long double.
double ExtendedToDouble(const std::uint8_t* Bytes);

}  // namespace velt
