#pragma once
// The binding of the reinforced-slope solver library and the slip-surface treatments built on it.
// The library (libRaptel.so, one export) is loaded once when the program module starts, by its
// absolute path: from the folder of the "StaticsPath" setting when one is set, else from the
// program module's own folder, never through the loader's search path. It is freed when the
// module ends. RunSolver flattens a working stage (turned so that the slope rises to the right)
// into the export's arguments and turns its result into the analysed case's state; SearchCircle
// and SearchPolygon evaluate the case's surface once or optimise it. Main thread only.

#include "Raptel.h"

#include <cstdint>
#include <string>
#include <vector>

class TVerizaBase;
class TVerizaDataVypocet;
class TVerizaFaze;

namespace velt::veriza {

inline constexpr char kSolverLibrary[] = "libRaptel.so";
inline constexpr char kSolverExport[] = "STABVYZSVAHU";

// Loads the library from Folder (a trailing separator optional), or from the default folder
// when Folder is empty, and binds its export. Error: empty on success, else "Nenalezena knihovna
// %s!" or "Knihovna %s není korektní!" with the full path (the library is then not bound).
void LoadSolverLibrary(std::string& Error, const std::string& Folder = {});
void FreeSolverLibrary();
bool SolverBound();
// The folder the library is looked for in: "StaticsPath", else the program module's folder.
std::string SolverFolder();
// The text of the last load, for the analysis frame to show once; empty when it loaded.
const std::string& SolverLoadError();
// How many times the export was called in this process.
std::int64_t SolverCalls();

// One analysis: the working stage and its case, the analysed stage's case, whether the working
// stage is mirrored and the model's x-limits as the solver sees them.
struct TAnalysis {
  TVerizaFaze& Working;
  TVerizaDataVypocet& WorkCase;
  TVerizaDataVypocet& Case;
  TVerizaBase* Base;
  bool Mirror;
  double XMin, XMax;
};

// The arguments of one call, as RunSolver builds them from the working stage.
struct TSolverArguments {
  std::int32_t n = 0, m = 0, nF = 0, nQ = 0, nW = 0, nS = 0, nR = 0;
  std::vector<double> Interfaces, Soils, Point, Distributed, Water, Slip, Reinforcements, Results;
  double Required = 1.3, Factor = 0.0;
};
TSolverArguments BuildSolverArguments(const TAnalysis& Analysis);

// One solver run on the working case's surface. Factor is set when the run is accepted (states 0,
// 10, 11) or failed (state 9, factor 6000); otherwise it keeps its value. Done tells which.
void RunSolver(const TAnalysis& Analysis, double& Factor, bool& Done);
void SearchCircle(const TAnalysis& Analysis);
void SearchPolygon(const TAnalysis& Analysis);

// The case state of a result code and factor (state 3 for a code the table does not know).
std::int32_t StateOfResult(std::int32_t Code, double Factor, bool& Accepted);

}  // namespace velt::veriza
