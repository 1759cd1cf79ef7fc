#pragma once
// How the shape of a structure, entered as a point row in an input mode "Geometrie", is drawn:
// which optional parts are drawn (the overall dimension, the point marks, the coordinate labels
// and the point numbers), their colours and the width of the shape's line.
//
// The earth-pressure and the soil-nailing programs keep these settings alike, each under a class
// and field names of its own (the class name stands in the data file). A program's class hands
// its fields over as a TTvarKceFields; this base resets, writes and reads them, and the shape
// layer and its settings page (ui/QLZ_TvarKce.h) draw and edit them the same way. The object
// belongs to its layer, which creates and frees it on the main thread.

#include "QLZ_NastaveniKresby.h"

#include <cstdint>

// One program's settings fields, by the part they stand for.
struct TTvarKceFields {
  TDrawFlags& CelkoveKoty;
  TDrawFlags& ZnackyBodu;
  TDrawFlags& PopisBodu;
  TDrawFlags& CislaBodu;
  TColor& BarvaKonstrukce;
  TColor& BarvaCelkoveKoty;
  TColor& BarvaZnackyBodu;
  TColor& BarvaPopisBodu;
  TColor& BarvaCislaBodu;
  double& TlCary;  // the width of the shape's line [mm]
};

class TNastaveniTvarKce : public TQelNastaveni {
  VELT_CLASS(TNastaveniTvarKce)
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 for the black paper, 2 for the white one; another scheme is internal error 1 of the
  // program's shape unit.
  void Reset(std::int32_t Scheme) override;
  // Version 0; the four flag pairs, the five colours as int32 and the line width as a real, in
  // the order of TTvarKceFields.
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  virtual TTvarKceFields Fields() = 0;

 protected:
  // Unit names the source of the internal error of a wrong scheme ("ZirerZ_TvarKce").
  explicit TNastaveniTvarKce(const char* Unit) : unit_(Unit) {}

 private:
  const char* unit_;
};
