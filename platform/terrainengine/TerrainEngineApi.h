#pragma once
// The C entries of the terrain engine, as the terrain program's binding loads them from the five
// engine libraries in the engine folder (bin/terrainengine/<language>/):
//
//   libxnmba400.so  VeltEngineVersion, VeltEngineStatusText
//   libAtl320.so    VeltEngineOpenModel, VeltEngineHeightAt, VeltEngineCloseModel,
//                   VeltEngineSurfaceCount, VeltEngineSurfaceHeightAt, VeltEngineHeightsAlongLine
//   libAtlMB320.so  VeltModelOpen, VeltModelCount, VeltModelItem, VeltModelSurfaceCount,
//                   VeltModelPointHeights, VeltModelLineCount, VeltModelLine, VeltModelClose,
//                   VeltModelRelease
//   libAtlDD320.so  VeltEngineVolumes       (the volume run over velt_kub.vic)
//   libAtlDM320.so  VeltEngineGenerate      (the terrain generation over velt_ter.vic)
//
// Horizontal coordinates go Y before X everywhere, as in the model's point records. Paths are
// null-terminated 8-bit (UTF-8) strings. Every entry returns a status (or a handle) and never
// lets an exception out. Every file the engine opens on its own is a plain name inside the
// working folder, which is the folder of the control file (a "DefaultDir" line naming another
// folder is not followed, and a name with a folder part or ".." is refused).
//
// Terrain control file velt_ter.vic (text, CR LF or LF, "." or "," as decimal separator; lines
// starting with ";" are comments; key and value are split at the first "=", blanks trimmed, keys
// compared without regard to case):
//
//   [General]
//   Version=1
//   Language=Cestina
//   DefaultDir= <working folder>/
//   [Data]
//   Body= <points file>           points: one "Y X Z" per line (required)
//   Hrany= <edges file>           breaklines: optional; ".P" block lines, then one point number
//                                 (1-based line order of the points file) per line; consecutive
//                                 numbers of a block are joined
//   Vrty= <boreholes file>        optional; one line per borehole:
//                                 "Y X Z HPV1 HPV2 t1 ... t(n-1)" with the two design water-table
//                                 depths below the top (negative: none) and the thickness of each
//                                 layer below surface k, n the number of surfaces
//   [Vrstvy]
//   NazvyVrstev= <name>           the model's name comes from the first layer's line:
//   <name>= model0 [<base>]       model name (plain, no extension) and the lowest level
//   [Parametry]
//   Plochy= <n>                   number of surfaces, the terrain included (default 1)
//   KrokSite= <m>                 grid spacing (default 1)
//   KrokVrstevnic= <m>            contour step (default 0.5)
//   Vyhlazeni= 0 | 1 | 2          contour smoothing: none, one or three corner-cutting passes
//   HPV1= 0 | 1, HPV2= 0 | 1      water tables wanted (one is made only when some borehole
//                                 gives its depth; VeltEngineSurfaceCount tells)
//
// The boreholes' tops are terrain points too. Interfaces and water tables come from the
// boreholes' depths interpolated linearly on the boreholes' own triangulation (the nearest
// borehole outside it), never above the surface above (the water never above the terrain).
//
// Volume control file velt_kub.vic: [General] with "DefaultDir", [Vrstvy] with "NazvyVrstev= vrstva"
// and "vrstva= kubmodel [<base>]". The modified terrain is "<model>.pbd" (points "Y X Z") with the
// optional breaklines "<model>.psp" in the working folder; without the points file the model
// files "<model>.*" as they stand are the modified terrain. The base terrain is the model
// "model0" of the working folder. A modified terrain triangulated from its points gets its
// contours and grid lines with the grid spacing, contour step and smoothing of the base
// terrain's control file velt_ter.vic in the working folder (their defaults without it).
//
// Model files, little-endian, each starting with the 8 bytes "VELTTM01", an int32 record size and
// an int32 record count:
//   "<model>.bod" points, 30 bytes: byte kind (1 input point, 2 added where breaklines cross),
//                 byte flags (0), double Y, double X, double Z (terrain), int32 input number;
//   "<model>.hra" edges, 18 bytes: byte kind (1 inner, 2 breakline, 3 hull), byte flags (0),
//                 int32 first point, int32 second point, int32 left and right triangle
//                 (indexes count from 1; 0 none);
//   "<model>.trj" triangles, 14 bytes: byte kind (1), byte flags (0), int32 edge of the first
//                 and second vertex, of the second and third, of the third and first;
//   "<model>.vrs" heights, 8 bytes per value: after the header int32 surfaces and int32 water
//                 tables, then per point the heights of the surfaces (the terrain first) and of
//                 the water tables (record size 8 x their sum);
//   "<model>.car" lines, record size 0, count the number of lines: per line byte kind (1 grid
//                 line, 2 contour), byte flags (1 a main contour, every fifth step), int32 surface
//                 (1-based, the water tables after the surfaces), int32 n, n x (Y, X, Z doubles).

#include <cstdint>

#if defined(__GNUC__)
#define VELT_ENGINE_EXPORT __attribute__((visibility("default")))
#else
#define VELT_ENGINE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Statuses.
enum {
  kEngineOk = 0,
  kEngineNoHeight = -6,         // the position lies outside the model (or a part of a line does)
  kEngineBadHandle = -2,        // no open model under the handle
  kEngineBadArgument = -3,      // a null pointer, a bad surface index, a too small buffer, ...
  kEngineFileError = -4,        // a file could not be opened, read or written
  kEngineFormatError = -5,      // a file's content is damaged
  kEngineTooFewPoints = -7,     // fewer than three points not on one line
  kEngineRefusedName = -8,      // a named file is not a plain name inside the working folder
  kEngineInternalError = -9,    // an unexpected failure inside the engine
  kEngineNotBuilt = -100        // the entry is not available in this build
};

// Model kinds of the model readers: the record sizes of the three record kinds.
enum { kModelPoints = 30, kModelEdges = 18, kModelTriangles = 14 };

// libxnmba400.so
VELT_ENGINE_EXPORT std::int32_t VeltEngineVersion(void);
// A short English text of a status (a static string).
VELT_ENGINE_EXPORT const char* VeltEngineStatusText(std::int32_t Status);

// libAtl320.so: the models opened by their control files (velt_ter.vic, velt_kub.vic).
// A handle >= 1, or a negative status.
VELT_ENGINE_EXPORT std::int32_t VeltEngineOpenModel(const char* ControlFile, const char* ErrorFile);
// The terrain surface's height: kEngineOk with *Z, or kEngineNoHeight outside the model.
VELT_ENGINE_EXPORT std::int32_t VeltEngineHeightAt(std::int32_t Handle, double Y, double X, std::int32_t Reserved,
                                                   double* Z);
// Closes the model (a negative or unknown handle is ignored).
VELT_ENGINE_EXPORT void VeltEngineCloseModel(std::int32_t Handle);
// The number of surfaces (the terrain first) and of water tables (0 to 2): their sum, or a status.
VELT_ENGINE_EXPORT std::int32_t VeltEngineSurfaceCount(std::int32_t Handle, std::int32_t* Surfaces,
                                                       std::int32_t* WaterTables);
// The height of surface Surface (1 the terrain, ..., then the water tables) at a position.
VELT_ENGINE_EXPORT std::int32_t VeltEngineSurfaceHeightAt(std::int32_t Handle, std::int32_t Surface, double Y,
                                                          double X, double* Z);
// The heights of a surface along the segment from (Y1, X1) to (Y2, X2) at every crossing of a
// model edge and at the segment's ends, four doubles per point: Y, X, Z and the distance from
// the start. *Count is the number of points (also when Capacity is too small, which gives
// kEngineBadArgument). kEngineNoHeight when a part of the segment lies outside the model (its
// points are left out).
VELT_ENGINE_EXPORT std::int32_t VeltEngineHeightsAlongLine(std::int32_t Handle, std::int32_t Surface, double Y1,
                                                           double X1, double Y2, double X2,
                                                           std::int32_t Capacity, double* Points,
                                                           std::int32_t* Count);

// libAtlMB320.so: the model readers. Name is the model's path without extension
// (working folder + "kubmodel"); Access and Parts are 255 and 31, the reserved values 0.
// kEngineOk with *Handle >= 1; *Handle is 0 on failure.
VELT_ENGINE_EXPORT std::int32_t VeltModelOpen(const char* Name, std::int32_t Access, std::int32_t Parts,
                                              std::int32_t Reserved1, std::int32_t Reserved2, std::int32_t* Handle);
// The item count of a kind (kModelPoints, kModelEdges, kModelTriangles), or a negative status.
VELT_ENGINE_EXPORT std::int32_t VeltModelCount(std::int32_t Handle, std::int32_t Kind);
// Copies item Index (1-based) of a kind, packed, into Record (30, 18 or 14 bytes).
VELT_ENGINE_EXPORT std::int32_t VeltModelItem(std::int32_t Handle, std::int32_t Kind, std::int32_t Index,
                                              void* Record);
// The surfaces and water tables of the model ("<Name>.vrs"; without it 1 and 0): their sum.
VELT_ENGINE_EXPORT std::int32_t VeltModelSurfaceCount(std::int32_t Handle, std::int32_t* Surfaces,
                                                       std::int32_t* WaterTables);
// The heights of every surface, then of the water tables, at point Index (1-based) into Heights
// (Capacity doubles); the number of values, or a negative status.
VELT_ENGINE_EXPORT std::int32_t VeltModelPointHeights(std::int32_t Handle, std::int32_t Index, std::int32_t Capacity,
                                                      double* Heights);
// The grid lines and contours ("<Name>.car"; none without it): their count, or a negative status.
VELT_ENGINE_EXPORT std::int32_t VeltModelLineCount(std::int32_t Handle);
// Line Index (1-based): its kind (1 grid line, 2 contour), flags (1 a main contour), surface
// (1-based, the water tables after the surfaces) and points, three doubles each (Y, X, Z), into
// Points (Capacity points). *Count is the number of points (also when Capacity is too small,
// which gives kEngineBadArgument).
VELT_ENGINE_EXPORT std::int32_t VeltModelLine(std::int32_t Handle, std::int32_t Index, std::uint8_t* Kind,
                                              std::uint8_t* Flags, std::int32_t* Surface, std::int32_t Capacity,
                                              double* Points, std::int32_t* Count);
VELT_ENGINE_EXPORT std::int32_t VeltModelClose(std::int32_t Handle, std::int32_t Reserved);
// Frees what the model readers keep under the handle (also after a failed open; 0 is ignored).
VELT_ENGINE_EXPORT void VeltModelRelease(std::int32_t Handle);

// libAtlDD320.so: the volume run over velt_kub.vic. Per layer of the base terrain (1-based
// layer numbers in Layers), the excavated volume (m3, negative) in Cut and the filled volume in
// Fill (the whole fill with the first layer, 0 with the others). *Count is the number of layers
// (also when Capacity is too small, which gives kEngineBadArgument). The modified terrain's model
// files are (re)written.
VELT_ENGINE_EXPORT std::int32_t VeltEngineVolumes(const char* ControlFile, const char* ErrorFile,
                                                  std::int32_t Capacity, std::int32_t* Layers, double* Cut,
                                                  double* Fill, std::int32_t* Count);

// libAtlDM320.so: the terrain generation over velt_ter.vic into the model files.
VELT_ENGINE_EXPORT std::int32_t VeltEngineGenerate(const char* ControlFile, const char* ErrorFile);

#ifdef __cplusplus
}
#endif
