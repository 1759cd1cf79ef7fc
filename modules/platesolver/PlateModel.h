#pragma once
// The plate model as the exchange file carries it to the solver, and the results it carries
// back. Node, element-node, line and macro indices are 1-based after reading (0 for a
// triangle's fourth node); subsoil macro indices, load-case indices and point-load element
// indices stay as written (0-based).

#include <cstdint>
#include <string>
#include <vector>

namespace velt::platesolver {

// Result codes of one analysis run.
enum RunCode : std::int32_t {
  kRunOk = 0,
  kRunNumbering = -1,
  kRunRead = -2,
  kRunMaterial = -3,
  kRunLoads = -4,
  kRunBeam = -5,
  kRunSingular = -6,
  kRunLineSupport = -7,
  kRunNotFinite = -8,
  kRunInternal = -9,
};

struct PlateNode {
  double x = 0, y = 0;
};
struct PlateElement {
  std::int32_t n[4] = {0, 0, 0, 0};  // n[3] == 0: triangle
  std::int32_t macro = 0;
  int Count() const { return n[3] == 0 ? 3 : 4; }
};
struct PlateLine {
  std::vector<std::int32_t> nodes;  // 1-based, in the line's own order
};
struct PointSupport {
  std::int32_t node = 0;
  double wz = 0, fix = 0, fiy = 0;
};
struct LineSupport {
  std::int32_t line = 0;
  double wz = 0, fit = 0;
};
struct MacroProps {
  std::int32_t index = 0;
  double thickness = 0, e = 0, g = 0, alfa = 0;
};
struct Subsoil {
  std::int32_t macro = 0;  // 0-based
  double c1 = 0, c2 = 0;
};
struct Beam {
  std::int32_t line = 0;  // 1-based
  double e = 0, g = 0, alfa = 0, it = 0, i2 = 0, a = 0, as = 0;
};
struct NodalLoad {
  std::int32_t node = 0;  // 1-based
  std::int32_t lc = 0;
  double pz = 0, mx = 0, my = 0;
};
struct PointLoad {
  double x = 0, y = 0;
  std::int32_t element = 0;  // 0-based
  std::int32_t lc = 0;
  double pz = 0, mx = 0, my = 0;
};
struct TemperatureLoad {
  std::int32_t index = 0, lc = 0;
  double delta = 0, height = 0;
};

struct PlateModel {
  std::vector<PlateNode> nodes;
  std::vector<PlateElement> elements;
  std::vector<PlateLine> lines;
  std::vector<PointSupport> point_supports;
  std::vector<LineSupport> line_supports;
  std::vector<MacroProps> macros;
  std::vector<Subsoil> subsoils;
  std::vector<Beam> beams;
  std::vector<std::int32_t> load_case_codes;
  std::vector<NodalLoad> nodal_loads;
  std::vector<PointLoad> point_loads;
  std::vector<TemperatureLoad> line_temperatures;
  std::vector<TemperatureLoad> macro_temperatures;
};

// Per load case, per node.
struct NodeDisplacement {
  double w = 0, fix = 0, fiy = 0;
};
struct NodeForces {
  double mx = 0, my = 0, mxy = 0, qx = 0, qy = 0;  // as computed (written with moments negated)
};
struct NodeReaction {
  std::int32_t node = 0;  // 0-based
  double rz = 0, rx = 0, ry = 0;
};
struct BeamNodeForces {
  std::int32_t node = 0;  // 0-based
  double q = 0, mt = 0, m = 0;
};
struct LoadCaseResults {
  std::vector<NodeDisplacement> displacements;
  std::vector<NodeForces> forces;
  std::vector<NodeReaction> reactions;
  std::vector<double> contact;
  std::vector<std::vector<BeamNodeForces>> beams;  // per beam, the line's nodes in list order
};
struct PlateResults {
  std::vector<LoadCaseResults> cases;
};

// Parses the input part. Every count is checked against the bytes left before anything is
// allocated, every index against its section, and the total against the size in word 0.
// Returns kRunOk or kRunRead.
std::int32_t ParseExchangeInput(const std::vector<unsigned char>& bytes, PlateModel& model);

// The result part, as bytes written from offset 0 over the input part.
std::vector<unsigned char> FormatExchangeResults(const PlateModel& model, const PlateResults& r);

// Reads a regular file (not through a symbolic link) whole. False when it cannot.
bool ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes);
// Writes bytes over the start of the regular file at path without truncating it.
bool OverwriteFileStart(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace velt::platesolver
