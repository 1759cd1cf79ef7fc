#pragma once
// Small routines the result store, its dump and the post-processing share: a text writer with its
// number forms, the analysis-option text, the division-point list, the turn of a pair of
// components and the order of points in space.

#include "QSVyBase.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

// A text file opened and closed by the caller, with a value of the caller's.
struct TTextWriter {
  std::int32_t User = 0;
  std::FILE* File = nullptr;
};

// Write errors raise EInOutError at the failing write.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

void WriteTexts(TTextWriter& W, std::initializer_list<std::string_view> Texts);
void WriteLine(TTextWriter& W, std::initializer_list<std::string_view> Texts);
std::string IntText(std::int64_t Value);
std::string IntTextWidth(std::int64_t Value, int Width);
std::string RealText(double Value);
std::string RealTextFixed(double Value, int Width, int Decimals);
void WriteModusText(TTextWriter& W, std::uint16_t Modus);

void FreeBlock(PDelBody& List);
PDelBody NewPointList();
void FreePointList(PDelBody& List);
void TrimPointList(PDelBody& List);
void SetPointListCapacity(PDelBody& List, std::int32_t N);
void AppendPoint(PDelBody& List, const TDelBod& Entry);
void InsertPoint(PDelBody& List, std::int32_t Position, const TDelBod& Entry);

void RotatePair(double& y1, double& z1, double& y2, double& z2, double Angle, double y, double z, double u, double w);
bool PointAfter(const TBod3& P, const TBod3& Q, bool Descending);
