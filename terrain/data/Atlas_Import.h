#pragma once
// Import of a terrain prepared in the terrain engine: its points file (pbd), an optional edges
// file (psp) and interface files (points files of the surfaces between soil layers) become a new
// terrain document of terrain points, edges and one borehole with layer thicknesses at every plan
// position that all interfaces describe. The import object lives for one import on the main
// thread; the document it returns belongs to the caller, and a failed import returns none, so the
// caller's documents stay as they were.

#include "XYPoints.h"
#include "YMHash.h"
#include "YMParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTRData;
class TWRCollection;

// The most points (or interface records) one file gives.
inline constexpr std::int32_t kMaxImportPoints = 1000;

// The tokenizer of the engine's files: "$" is a comment character too.
class TParserAtlas : public TCustomParser {
 public:
  explicit TParserAtlas(const std::string& FileName);

  // The current line's two or three numbers (first, second, third); false with two, state 7 and
  // the import error with more than three.
  bool ReadPoint(double (&P)[3]);
  // The interface records (X the second number, Y the first, Z the third, rounded to 2 decimals).
  std::vector<TXYZPt> ReadInterface(bool WithLabels);

 protected:
  // Reads the point lines of the file, calling Accept for each with three numbers, until the end
  // or until Count() reaches the limit (with the limit's error box when more data follows).
  template <class Accept, class Count>
  void ReadPointLines(bool WithLabels, Accept&& OnPoint, Count&& Size);
};

// The points file.
class TParserAtlasBodu : public TParserAtlas {
 public:
  using TParserAtlas::TParserAtlas;
  // A new point list of Data numbered 1, 2, ... in file order (Bod = (second, first, third),
  // rounded to 2 decimals), and the hash of the labels.
  std::unique_ptr<TWRCollection> ReadPoints(std::unique_ptr<TStringIndexHash>& Hash, TTRData& Data, bool WithLabels);
};

// The edges file.
class TParserAtlasHran : public TParserAtlas {
 public:
  using TParserAtlas::TParserAtlas;
  // A new edge list of Data, or nil after an error box of the edge syntax. A point number
  // outside Points raises the import error.
  std::unique_ptr<TWRCollection> ReadEdges(const TStringIndexHash& Hash, TTRData& Data, bool WithLabels,
                                           const TWRCollection& Points);
};

// An interface file.
class TParserAtlasRozhrani : public TParserAtlas {
 public:
  using TParserAtlas::TParserAtlas;
};

// Plan distance within a tolerance.
bool PointsCoincide(const TXYZPt& A, const TXYZPt& B, double Tolerance);

class TAtlasImport {
 public:
  // Opens the named files that exist; without the points file the error box "Pro zadané jméno
  // dat neexistuje soubor se specifikací bodů!" and no import. Errors of the tokenizer while it
  // loads a file pass to the caller.
  TAtlasImport(const std::string& PointsFile, bool WithLabels, std::vector<std::string> InterfaceFiles,
               const std::string& EdgesFile);
  ~TAtlasImport();

  // The new document, or nil after the error box of a failed reading.
  std::unique_ptr<TTRData> Execute();

 private:
  void CreateBoreholes(TTRData& Data);
  void RemoveBoreholePoints(TTRData& Data);

  bool FWithLabels;
  std::string FPointsFile, FEdgesFile;
  std::vector<std::string> FInterfaceFiles;
  std::unique_ptr<TParserAtlasBodu> FPointsParser;
  std::unique_ptr<TParserAtlasHran> FEdgesParser;
  std::unique_ptr<TStringIndexHash> FHash;
  std::vector<std::unique_ptr<TParserAtlasRozhrani>> FInterfaceParsers;
  std::vector<std::vector<TXYZPt>> FInterfaces;
};
