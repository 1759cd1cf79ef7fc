#pragma once
// The lining designer's exchange with DXF drawings: its free points and free lines written as a
// drawing (points on one layer, straight lines, arcs and circles on another) and a drawing's points
// and lines read into a new tunnel document. Both go through the DXF component of platform/dxf;
// the caller shows the progress (the generator's progress window) and the cursor. Main thread.

#include "Meshvo.h"
#include "Vozev_Base.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr char kOsteniDxfUnit[] = "Osteni_DXF";

// The parts an export writes (a bit set): bit 0 the free points, bit 1 the free lines.
inline constexpr std::uint8_t kDxfExportStycniky = 1;
inline constexpr std::uint8_t kDxfExportLinie = 2;

// Writes the drawing of Document's free points and lines chosen by Options to FileName. A failing
// call of the writer raises (velt::com::OleCheck); an older file of that name is then untouched.
void ExportDxf(const std::string& FileName, const TVozevBase& Document, std::uint8_t Options,
               velt::meshgen::I2DGenProgress* Progress);

// A new tunnel document holding the drawing's points as free points and its lines as free lines,
// numbered as the reader numbers them; none when the reader cannot use the file. The caller owns
// it. The process's shared reader is taken (Pirell_Startup); a module running without a host
// reads with a reader of its own.
std::unique_ptr<TVozevBase> ImportDxf(const std::string& FileName, velt::meshgen::I2DGenProgress* Progress);
