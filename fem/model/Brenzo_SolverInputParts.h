#pragma once
// The inside of the solver-input writer: the file it writes and the writer's state during one
// call, with one member per section. Only the writer's own sources include this.

#include "Brenzo_SolverInput.h"
#include "Brenzo_StageLoads.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>

class TBrenzoBase;
class TBrenzoDataVypocet;
class TBrenzoKotva;
class TBrenzo_DediraPrvek;
class TBrenzo_Kontakt;
class TBrenzo_LinieBase;
class TQLZemina;

namespace velt::fem {

class TQMKData;

std::u16string SolverUtf16(const std::string& S);
// Numbers joined by "," (Indexes: zero-based, written plus 1).
std::string JoinNumbers(const std::vector<std::int32_t>& Numbers);
std::string JoinIndexes(const std::vector<std::int32_t>& Indexes);

// Lines ended by CR LF, written through a buffer. Until Close succeeds the file is removed when
// this object goes, so an error on the way leaves nothing behind.
class TSolverInputFile {
 public:
  TSolverInputFile() = default;
  TSolverInputFile(const TSolverInputFile&) = delete;
  TSolverInputFile& operator=(const TSolverInputFile&) = delete;
  ~TSolverInputFile();

  void Open(const std::string& Name);
  void Line(const std::string& Text);
  void Flush();
  void Close();

 private:
  std::string FName;
  std::string FBuffer;
  int FFd = -1;
};

class TSolverInputWriter {
 public:
  TSolverInputWriter(TBrenzoFaze& Stage, std::int32_t Kind, const std::string& FileName,
                     ISolverInputProgress* Progress);
  void Write();

  TBrenzoFaze& S;
  TBrenzoBase& D;
  TQMKData& M;
  const std::int32_t Kind;
  const std::string FileName;
  ISolverInputProgress* Progress;
  TBrenzoDataVypocet& Set;
  TBrenzoFaze* Prev = nullptr;  // the stage before, nil on the first
  bool First = true;            // the document's first stage
  bool K0Step = false;
  TSolverInputFile F;
  // The spring types and the load arrays, filled for their sections and emptied after them.
  TBrenzoTypyPruzinArray Springs;
  struct TLoadArrays {
    TBrenzoZatizeniArray Nodes, Faces, Elements, Unplaced;
  } Loads;
  const std::string History = "[1,1]";
  const std::string Thickness = "1.00";

  void Report(double Percent, const char* Text);
  void Message(std::int32_t Kind, const std::string& Text);
  void L(const std::string& Text) { F.Line(Text); }

  // The frame.
  void Header();
  void ProblemDescription();
  bool Nonsymmetric() const;
  void GeneralParameters();
  void MethodParameters();
  void LinesearchParameters();
  void PlasticityParameters();
  void OutputFields();

  // Mesh and free elements.
  void Nodes();
  void Faces();
  void Elements();
  bool AnchorWritten(const TBrenzoKotva& A) const;
  std::string FreeNodeLine(std::int32_t Number, const TXYPt& P) const;
  void FreeNodes();
  void FreeElements();
  void FreeElementSets();
  void FaceTypes();
  void ElemTypes();
  // The anchor items named in the free-element type list and the material assignment.
  std::vector<const TBrenzoKotva*> AssignedAnchors() const;
  static std::vector<std::int32_t> AnchorFreeElements(const TBrenzoKotva& A, std::int32_t Code);

  // Materials.
  void MaterialTypes();
  std::string SoilTypeLine(const TQLZemina& Z, std::int32_t Number) const;
  void AnchorTypeLine(const TBrenzoKotva& A);
  bool ContactTypeLine(const std::string& Name, const TBrenzo_Kontakt& C, const TQLZemina* Soil1,
                       const TQLZemina* Soil2);
  void Materials();
  std::string MaterialName(const TQLZemina* Z) const;

  // Supports and loads.
  void ConstraintTypes();
  void Constraints();
  void PrepareLoads();
  void LoadNodes();
  void LoadFaces();
  void LoadElements();
  void LoadExcavations();
  void ReleaseLoads();

  // Active fields.
  void ActiveFields();

  // Region helpers.
  std::int32_t RegionCount() const;
  bool RegionActive(const TBrenzoFaze& Stage, std::int32_t Region) const;
  const TQLZemina* RegionSoil(const TBrenzoFaze& Stage, std::int32_t Region) const;
  std::string RegionRange(std::int32_t Region) const;
  // The beam, first-side and second-side contact elements of a mesh item's parts (zero-based).
  static std::vector<std::vector<std::int32_t>> Parts(const TBrenzo_LinieBase& Item, std::int32_t Which);
  static std::vector<std::int32_t> AllParts(const TBrenzo_LinieBase& Item, std::int32_t Which);
};

}  // namespace velt::fem
