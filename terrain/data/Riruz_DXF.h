#pragma once
// The terrain as a DXF drawing and back. The export writes the points, edges, contour lines,
// grid lines and surfaces of the entered terrain (or of the modified terrain of the volume
// document) on layers of their own, each kind in its layer's colour (contour lines in the colour
// of their rank); the import takes a drawing's points with their heights and its LINE entities
// as a new terrain document, leaving the caller's documents alone when the drawing is refused.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

class TTRData;
class TTRKubaturyData;
class TTRConfigData;

namespace velt::riruz {

// What the export writes (bits of a set).
inline constexpr std::int32_t kDxfExportBody = 1;
inline constexpr std::int32_t kDxfExportHrany = 2;
inline constexpr std::int32_t kDxfExportVrstevnice = 4;
inline constexpr std::int32_t kDxfExportSit = 8;
inline constexpr std::int32_t kDxfExportPlochy = 16;
inline constexpr std::int32_t kDxfExportVse = 31;

inline constexpr char kRiruzDxfUnit[] = "Riruz/Riruz_DXF";

// The layer names of the drawing.
inline constexpr char kDxfLayerBody[] = "QTR_BODY";
inline constexpr char kDxfLayerHrany[] = "QTR_HRANY";
inline constexpr char kDxfLayerVrstevnice[] = "QTR_VRSTEVNICE";
inline constexpr char kDxfLayerSitTerenu[] = "QTR_SIT_TERENU";
inline constexpr char kDxfLayerSitRozhrani[] = "QTR_SIT_ROZHRANI_";  // + the surface's number
inline constexpr char kDxfLayerSitVody[] = "QTR_SIT_VODY_";          // + 1 or 2
inline constexpr char kDxfLayerPlochyTerenu[] = "QTR_PLOCHY_TERENU";
inline constexpr char kDxfLayerPlochyRozhrani[] = "QTR_PLOCHY_ROZHRANI_";
inline constexpr char kDxfLayerPlochyVody[] = "QTR_PLOCHY_VODY_";

// Writes the drawing FileName. With UseVolume and a volume document the modified terrain goes
// out: the terrain's generated boundary points and edges, then the volume document's, and the
// volume model's contours, grid and triangles; otherwise the terrain document's items and, per
// surface of Settings' surface list, its model's grid and triangles. The view is the working
// window. Errors of the writer (a file that cannot be written) raise EOleSysError; an answer the
// writer should never give raises internal error "Riruz/Riruz_DXF".
void ExportDXF(const std::string& FileName, const TTRData& Data, const TTRKubaturyData* Volume, bool UseVolume,
               std::int32_t Flags, const TTRConfigData& Settings);

// A new terrain document of the drawing's points (numbered from 1 in the drawing's order, rounded
// to 2 decimals; points within the comparison tolerance of the length format, 0.005, are one)
// and its LINE entities as edges (edge j + 1 for line j; the polyline segments, arcs and circles
// the reader also reports leave their numbers free), its working window over the points, no
// generated model. Nil when the reader refuses the file. Sets the process's comparison tolerance.
std::unique_ptr<TTRData> ImportDXF(const std::string& FileName);

}  // namespace velt::riruz
