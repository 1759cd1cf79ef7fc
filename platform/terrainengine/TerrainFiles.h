#pragma once
// The files the engine reads and writes: its control files (velt_ter.vic, velt_kub.vic), its
// input text files (points, breaklines, boreholes) and the model files. Every reader checks
// what it reads (counts, indexes, record sizes, numbers) and answers a status instead of
// trusting the file. Only plain names inside the working folder are opened.

#include "TerrainEngineApi.h"
#include "TerrainModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velt::terrain {

// The largest input file read (bytes) and the most records of a model file.
inline constexpr std::uint64_t kMaxInputBytes = 512ull << 20;
inline constexpr std::int32_t kMaxRecords = 20'000'000;

// The largest coordinate, height or depth the engine takes (m): beyond it a file is damaged.
inline constexpr double kMaxCoordinate = 1e9;
bool Sane(double V);

// A number written with "." or "," as its decimal separator, the whole text; false otherwise.
bool ParseNumber(const std::string& Text, double& Value);

// A control file: sections of "key= value" lines (keys upper-cased, values trimmed).
struct TControlFile {
  std::string Folder;  // the control file's folder, ending in "/"
  std::map<std::string, std::map<std::string, std::string>> Sections;
  std::string Value(const std::string& Section, const std::string& Key) const;
  // The first layer's model name and lowest level ("<name>= model [level]").
  bool FirstLayer(std::string& Model, double& Level) const;
};

std::int32_t ReadControlFile(const std::string& Path, TControlFile& Out);
std::int32_t ParseControlText(const std::string& Text, TControlFile& Out);

// A plain file name: no folder part, not "." or "..", no control characters.
bool IsPlainName(const std::string& Name);

// Reads a whole file (at most kMaxInputBytes).
std::int32_t ReadWholeFile(const std::string& Path, std::string& Out);

// Points "Y X Z" per line (comment lines start with ";", "#", "!" or "$"; a line of two numbers
// is skipped).
std::int32_t ParsePoints(const std::string& Text, std::vector<TVertex>& Out);
// Breaklines: blocks starting with "." and a type letter, then one 1-based point number a line;
// consecutive numbers of a block are joined. A number naming no point is refused.
std::int32_t ParseBreaklines(const std::string& Text, std::int32_t Points,
                             std::vector<std::pair<std::int32_t, std::int32_t>>& Out);
// Boreholes "Y X Z HPV1 HPV2 t1 ... t(n-1)".
std::int32_t ParseBoreholes(const std::string& Text, std::int32_t Surfaces, std::vector<TBorehole>& Out);

// The model files "<Base>.bod", ".hra", ".trj", ".vrs", ".car" (Base a path without extension).
std::int32_t WriteModel(const std::string& Base, const TModel& M);
std::int32_t ReadModel(const std::string& Base, TModel& M);

// The raw records as the model readers deliver them (record 0 not included).
struct TModelRecords {
  std::vector<std::uint8_t> Points, Edges, Triangles;  // 30, 18 and 14 bytes a record
};
std::int32_t ReadModelRecords(const std::string& Base, TModelRecords& Out);
// The heights of every surface from "<Base>.vrs" for points of the given terrain heights (only
// the terrain without the file).
std::int32_t ReadHeights(const std::string& Base, const std::vector<double>& Terrain, std::int32_t& Surfaces,
                         std::int32_t& WaterTables, std::vector<double>& Heights);
// The grid lines and contours of "<Base>.car" (none without the file).
std::int32_t ReadLines(const std::string& Base, std::vector<TModelLine>& Lines);

}  // namespace velt::terrain
