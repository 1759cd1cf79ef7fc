/*
 * Runs the terrain jobs of a working folder: building a model from point files, opening a stored
 * model for queries, and computing volumes between two terrains. Each run reads its control file
 * first, then loads or triangulates its models, and stops at the first step that fails. The status
 * goes back to the caller, while a message goes to the error file. A volume run depends on the
 * stored model0, so that model has to exist beforehand.
 */
#include "TerrainEngine.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace velt::terrain {
namespace {

// The engine's messages go to the error file named beside the control file, nowhere else.
void Report(const std::string& ControlFile, const std::string& ErrorFile, const std::string& Text) {
  if (ErrorFile.empty()) return;
  const std::filesystem::path folder = std::filesystem::path(ControlFile).parent_path();
  const std::filesystem::path err(ErrorFile);
  // The folder must be spelled as in the control file's path, since the paths are compared as
  // text; otherwise nothing is written and the caller has just the status.
  if (err.parent_path() != folder || !IsPlainName(err.filename().string())) return;
  // Opening truncates the file even for an empty Text, so a successful run removes the message of
  // an earlier one.
  std::ofstream out(ErrorFile, std::ios::binary | std::ios::trunc);
  if (!Text.empty()) out << Text << "\r\n";
}

std::int32_t Fail(const std::string& ControlFile, const std::string& ErrorFile, std::int32_t Status,
                  const std::string& Text) {
  Report(ControlFile, ErrorFile, Text);
  return Status;
}

// A file the control file names: a plain name inside its folder.
std::int32_t NamedFile(const TControlFile& C, const std::string& Section, const std::string& Key, bool Required,
                       std::string& Text) {
  // A missing optional entry gives kEngineOk with empty text, which the parsers then receive; an
  // optional file that is named but cannot be read is still an error.
  Text.clear();
  const std::string name = C.Value(Section, Key);
  if (name.empty()) return Required ? kEngineFormatError : kEngineOk;
  if (!IsPlainName(name)) return kEngineRefusedName;
  return ReadWholeFile(C.Folder + name, Text);
}

bool Number(const TControlFile& C, const std::string& Key, double Default, double& Value) {
  const std::string text = C.Value("Parametry", Key);
  // A missing value succeeds with the default; false means that text is present but is not a
  // number.
  if (text.empty()) {
    Value = Default;
    return true;
  }
  return ParseNumber(text, Value);
}

// The control file with its first layer's model name and lowest level.
std::int32_t ReadLayerControl(const std::string& ControlFile, TControlFile& C, std::string& Model, double& Level,
                              const char*& Message) {
  // Message is set only on failure and points to a literal, so it stays valid after the return.
  const std::int32_t status = ReadControlFile(ControlFile, C);
  if (status != kEngineOk) {
    Message = "Control file cannot be read.";
    return status;
  }
  if (!C.FirstLayer(Model, Level)) {
    Message = "No model layer.";
    return kEngineFormatError;
  }
  return kEngineOk;
}

// The model's contours (of the terrain, smoothed) and the grid lines of each of its surfaces;
// false, with no lines, when the steps would give more lines than any drawing takes.
bool AddLines(TModel& M, double Grid, double Contour, std::int32_t Smoothing) {
  M.Lines.clear();
  if (M.Points.empty()) return true;
  double lo = M.Points.front().Z, hi = lo, minX = M.Points.front().X, maxX = minX, minY = M.Points.front().Y,
         maxY = minY;
  for (const TVertex& v : M.Points) {
    lo = std::min(lo, v.Z);
    hi = std::max(hi, v.Z);
    minX = std::min(minX, v.X);
    maxX = std::max(maxX, v.X);
    minY = std::min(minY, v.Y);
    maxY = std::max(maxY, v.Y);
  }
  // Estimates the line counts before any line is made. An area of 1000 by 500 with Grid 0.01 would
  // give 100000 + 50000 grid lines, so it is refused. Both steps must be positive, which Generate
  // checks and BaseLineSteps ensures.
  if ((hi - lo) / Contour > 1e5 || (maxX - minX) / Grid + (maxY - minY) / Grid > 1e5) return false;
  const TModelIndex index(M);
  M.Lines = Contours(M, 0, Contour);
  // Smoothing runs while the list holds nothing but the terrain's contours; after the loop below,
  // the grid lines would be passed to it as well.
  SmoothLines(M.Lines, Smoothing);
  for (std::int32_t v = 0; v < M.Values(); ++v) {
    std::vector<TModelLine> g = GridLines(index, v, Grid);
    M.Lines.insert(M.Lines.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
  }
  return true;
}

// The grid spacing, contour step and smoothing of the base terrain's control file velt_ter.vic
// in the folder, each its default where the file or the value is missing or unusable: the
// modified terrain is drawn with the lines of the terrain it is compared with.
void BaseLineSteps(const std::string& Folder, double& Grid, double& Contour, std::int32_t& Smoothing) {
  // The defaults are set first so that the early return leaves usable steps.
  Grid = 1;
  Contour = 0.5;
  Smoothing = 0;
  TControlFile c;
  if (ReadControlFile(Folder + "velt_ter.vic", c) != kEngineOk) return;
  double grid = 1, contour = 0.5, smoothing = 0;
  // Each value is parsed into a local and judged alone, so a bad one does not affect the others:
  // KrokSite 0 with KrokVrstevnic 2 gives Grid 1 and Contour 2.
  if (Number(c, "KrokSite", 1, grid) && grid > 0) Grid = grid;
  if (Number(c, "KrokVrstevnic", 0.5, contour) && contour > 0) Contour = contour;
  if (Number(c, "Vyhlazeni", 0, smoothing) && (smoothing == 1 || smoothing == 2))
    Smoothing = static_cast<std::int32_t>(smoothing);
}

}  // namespace

// The points are parsed first because the breaklines refer to them by number and their parser
// takes the point count. Out is assigned only after a successful build, so a failure leaves it as
// it was.
std::int32_t TriangulateText(const std::string& Points, const std::string& Breaklines, TModel& Out) {
  std::vector<TVertex> points;
  std::int32_t status = ParsePoints(Points, points);
  if (status != kEngineOk) return status;
  std::vector<std::pair<std::int32_t, std::int32_t>> lines;
  status = ParseBreaklines(Breaklines, static_cast<std::int32_t>(points.size()), lines);
  if (status != kEngineOk) return status;
  TTriangulation t;
  if (!t.Build(points, lines)) return kEngineTooFewPoints;
  Out = TModel::FromTriangulation(t);
  return kEngineOk;
}

// All input is read and parsed before the triangulation, and the model files are written last, so
// a failure in an earlier step leaves existing model files untouched.
std::int32_t Generate(const std::string& ControlFile, const std::string& ErrorFile) {
  TControlFile c;
  std::string model;
  double level = 0;
  const char* message = "";
  std::int32_t status = ReadLayerControl(ControlFile, c, model, level, message);
  if (status != kEngineOk) return Fail(ControlFile, ErrorFile, status, message);
  double surfaces = 1, grid = 1, contour = 0.5, smoothing = 0, water1 = 0, water2 = 0;
  // The floor comparison refuses fractions such as 2.5, so the later casts of surfaces are exact.
  // Writing !(grid > 0) instead of grid <= 0 also refuses a NaN.
  if (!Number(c, "Plochy", 1, surfaces) || !Number(c, "KrokSite", 1, grid) || !Number(c, "KrokVrstevnic", 0.5, contour) ||
      !Number(c, "Vyhlazeni", 0, smoothing) || !Number(c, "HPV1", 0, water1) || !Number(c, "HPV2", 0, water2) ||
      surfaces < 1 || surfaces > 32 || surfaces != std::floor(surfaces) || !(grid > 0) || !(contour > 0))
    return Fail(ControlFile, ErrorFile, kEngineBadArgument, "Bad parameters.");
  std::string pointsText, edgesText, holesText;
  // The chain stops at the first failing file, and status keeps that file's result for the report.
  if ((status = NamedFile(c, "Data", "Body", true, pointsText)) != kEngineOk ||
      (status = NamedFile(c, "Data", "Hrany", false, edgesText)) != kEngineOk ||
      (status = NamedFile(c, "Data", "Vrty", false, holesText)) != kEngineOk)
    return Fail(ControlFile, ErrorFile, status, "Input file cannot be read.");
  std::vector<TVertex> points;
  std::vector<std::pair<std::int32_t, std::int32_t>> lines;
  std::vector<TBorehole> holes;
  // The breaklines are checked against the points file alone, before the borehole tops are
  // appended. With 100 points and 5 boreholes the parser gets 100, and the tops follow at indexes
  // 100 to 104, so the numbering of the points file stays valid.
  if ((status = ParsePoints(pointsText, points)) != kEngineOk ||
      (status = ParseBreaklines(edgesText, static_cast<std::int32_t>(points.size()), lines)) != kEngineOk ||
      (status = ParseBoreholes(holesText, static_cast<std::int32_t>(surfaces), holes)) != kEngineOk)
    return Fail(ControlFile, ErrorFile, status, "Damaged input file.");
  // The boreholes' tops belong to the terrain.
  for (const TBorehole& h : holes) points.push_back({h.X, h.Y, h.Z});
  TTriangulation t;
  if (!t.Build(points, lines)) return Fail(ControlFile, ErrorFile, kEngineTooFewPoints, "Too few points.");
  TModel m = TModel::FromTriangulation(t);
  // Has to come before AddLines, which makes grid lines for the values the model holds at that
  // moment.
  SetSurfaces(m, holes, static_cast<std::int32_t>(surfaces), water1 != 0, water2 != 0);
  if (!AddLines(m, grid, contour, static_cast<std::int32_t>(smoothing)))
    return Fail(ControlFile, ErrorFile, kEngineBadArgument, "Grid or contour step too small for the model.");
  status = WriteModel(c.Folder + model, m);
  if (status != kEngineOk) return Fail(ControlFile, ErrorFile, status, "Model files cannot be written.");
  Report(ControlFile, ErrorFile, "");
  return kEngineOk;
}

// The index is built last, from the model already stored in Out and only when it has triangles, so
// kEngineOk means that both members are filled.
std::int32_t OpenModel(const std::string& ControlFile, const std::string& ErrorFile, TOpenModel& Out) {
  TControlFile c;
  std::string model;
  double level = 0;
  const char* message = "";
  std::int32_t status = ReadLayerControl(ControlFile, c, model, level, message);
  if (status != kEngineOk) return Fail(ControlFile, ErrorFile, status, message);
  status = ReadModel(c.Folder + model, Out.Model);
  if (status != kEngineOk) return Fail(ControlFile, ErrorFile, status, "The model cannot be read.");
  if (Out.Model.Triangles.empty()) return Fail(ControlFile, ErrorFile, kEngineTooFewPoints, "The model is empty.");
  Out.Index = std::make_unique<TModelIndex>(Out.Model);
  return kEngineOk;
}

std::int32_t RunVolumes(const std::string& ControlFile, const std::string& ErrorFile, std::vector<TLayerVolume>& Out) {
  // Cleared at once so that a failed run does not hand back the volumes of an earlier one.
  Out.clear();
  TControlFile c;
  std::string model;
  double level = 0;
  const char* message = "";
  std::int32_t status = ReadLayerControl(ControlFile, c, model, level, message);
  if (status != kEngineOk) return Fail(ControlFile, ErrorFile, status, message);
  TModel base;
  // The base name is fixed, while the modified terrain's name comes from the control file.
  if ((status = ReadModel(c.Folder + "model0", base)) != kEngineOk)
    return Fail(ControlFile, ErrorFile, status, "The terrain model cannot be read.");
  TModel modified;
  std::string points, edges;
  // When the points can be read, the modified model is triangulated anew and its files are
  // rewritten; otherwise the stored model files are used as they are.
  if (ReadWholeFile(c.Folder + model + ".pbd", points) == kEngineOk) {
    // The breaklines are optional, and clearing the text keeps a failed read from passing anything
    // on to the parser.
    if (ReadWholeFile(c.Folder + model + ".psp", edges) != kEngineOk) edges.clear();
    if ((status = TriangulateText(points, edges, modified)) != kEngineOk)
      return Fail(ControlFile, ErrorFile, status, "The modified terrain cannot be triangulated.");
    double grid = 1, contour = 0.5;
    std::int32_t smoothing = 0;
    BaseLineSteps(c.Folder, grid, contour, smoothing);
    // Steps too fine for the modified terrain leave it without lines; its volumes still count.
    AddLines(modified, grid, contour, smoothing);
    if ((status = WriteModel(c.Folder + model, modified)) != kEngineOk)
      return Fail(ControlFile, ErrorFile, status, "Model files cannot be written.");
  } else if ((status = ReadModel(c.Folder + model, modified)) != kEngineOk) {
    return Fail(ControlFile, ErrorFile, status, "The modified terrain cannot be read.");
  }
  const TModelIndex index(base);
  // The base goes in through its index, while the modified terrain is passed as a plain model;
  // level comes from the layer's line in the control file.
  const TVolumes v = ComputeVolumes(index, modified, level);
  // Cuts are negated and the whole fill goes to layer 1, so a sum over the layers counts it once.
  // Cut {120, 30} with Fill 50 gives {1, -120, 50} and {2, -30, 0}.
  for (std::size_t k = 0; k < v.Cut.size(); ++k)
    Out.push_back({static_cast<std::int32_t>(k) + 1, -v.Cut[k], k == 0 ? v.Fill : 0.0});
  Report(ControlFile, ErrorFile, "");
  return kEngineOk;
}

}  // namespace velt::terrain
