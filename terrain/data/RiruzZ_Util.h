#pragma once
// Plain routines of the terrain program: a line reader over a memory block, plan and spatial
// distances, the projection of a point on a segment, the sort orders of the item lists and the
// stream records of the generated model's point and triangle arrays.

#include "FClasses.h"
#include "RtlStreams.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>

// The generated model's arrays.
using TPole3DBodu = std::vector<TXYZPt>;
struct TTriangle3D {
  TXYZPt P[3];
};
static_assert(sizeof(TTriangle3D) == 72);
using TArrayOfTrianlge3D = std::vector<TTriangle3D>;

// A zero-filled memory block read line by line.
class TCharBuffer {
 public:
  // A negative size is the internal error 1 of "RiruzZ_Util".
  explicit TCharBuffer(std::int32_t Size);

  std::uint8_t* Data() { return FData.data(); }
  std::int32_t Size() const { return static_cast<std::int32_t>(FData.size()); }
  std::int32_t Position() const { return FPosition; }

  // The characters up to the next CR or the end; then one CR and one LF are stepped over. A bare
  // LF belongs to the line.
  void ReadLine(std::string& Line);
  bool Eof() const { return FPosition >= Size(); }

 private:
  std::vector<std::uint8_t> FData;
  std::int32_t FPosition = 0;
};

double Distance2D(const TXYPt& P1, const TXYPt& P2);
double Distance2D(const TXYZPt& P1, const TXYZPt& P2);
double Distance3D(const TXYZPt& P1, const TXYZPt& P2);

// The foot of the perpendicular from P on the line A-B, in plan (Foot.Z is 0). Within tells
// whether the foot lies on the segment, Side whether P lies right of the direction A to B,
// Along is the plan distance from A to the foot, Across from P to the foot. For A and B less than
// 0.01 apart in space only Within is set (False).
void ProjectOnSegment(const TXYZPt& A, const TXYZPt& B, const TXYZPt& P, bool& Side, bool& Within,
                      double& Along, double& Across, TXYZPt& Foot);

// Sort orders of the item lists: by Cislo, and point structures on a line by their offset.
int CompareByCislo(const TVeltObject* A, const TVeltObject* B);
int CompareByPosunNaLinii(const TVeltObject* A, const TVeltObject* B);

std::int32_t ReadRawInt32(TStream& Stream);
void WriteRawInt32(TStream& Stream, std::int32_t Value);

// int32 count, then 24 bytes per point; a count beyond the bytes left is a read error.
void ReadPoints3D(TStream& Stream, TPole3DBodu& Points);
void WritePoints3D(TStream& Stream, const TPole3DBodu& Points);
// int32 count, then 72 bytes per triangle; checked the same way.
void ReadTriangles3D(TStream& Stream, TArrayOfTrianlge3D& Triangles);
void WriteTriangles3D(TStream& Stream, const TArrayOfTrianlge3D& Triangles);

// ---- Routines that need the documents ------------------------------------------------------------

class TTRBase;
class TTRData;
class TTRKubaturyData;
class TWRCollection;

// The program's private temporary folder: made at the unit's start ("RiruzZ_Util") under the
// system's temporary folder with the prefix "TER", removed at its end. TempDir ends in "/"; it is
// empty while the folder could not be made (TempDirReady false).
const std::string& TempDir();
bool TempDirReady();
void CreateTempDir();
void RemoveTempDir();
// Deletes every file of the folder whose name does not begin with ".".
void ClearTempDir();
// Whether a file of the working folder is a control file of the terrain engine ("*.VIC", any case).
bool IsControlFileName(const std::string& Name);
// A control file's text naming Folder as its folder: every line kept, lines ending in CR LF,
// except a line beginning with "DEFAULTDIR" (any case), which becomes "DefaultDir= " and Folder.
// With an empty Folder the line names none: so a control file is stored in a data file, since the
// folder is the program run's own and is put back when the file is opened.
std::vector<std::uint8_t> WithDefaultDir(const std::vector<std::uint8_t>& Text, const std::string& Folder);
// Rewrites a control file of the working folder so that it names TempDir.
void RewriteDefaultDir(const std::string& FileName);
// The same for every control file of the folder.
void RewriteAllVicFiles();

// The smallest number above Start that no item of the list carries; ERangeError past the largest
// integer.
std::int32_t NextFreeNumber(const TWRCollection& List, std::int32_t Start);
bool NumberIsFree(const TWRCollection& List, std::int32_t N);

// Whether an item other than the one numbered Number lies within 0.0001 of P in both plan axes;
// on a hit Number becomes its number and Kind its kind (0 terrain point, 1 point of the modified
// terrain, 2 borehole). Terrain points are searched before boreholes. Self, an item being edited,
// is skipped too, so that an item given a new number does not find itself where it stands.
bool FindPointAt(const TTRData& Data, const TXYPt& P, std::int32_t& Kind, std::int32_t& Number,
                 const TTRBase* Self = nullptr);
bool FindVolumePointAt(const TTRKubaturyData& Data, const TXYPt& P, std::int32_t& Kind, std::int32_t& Number,
                       const TTRBase* Self = nullptr);
bool FindOutlinePointAt(const TTRData& Data, const TXYPt& P, std::int32_t& Number, const TTRBase* Self = nullptr);
bool FindVolumeOutlinePointAt(const TTRKubaturyData& Data, const TXYPt& P, std::int32_t& Number,
                              const TTRBase* Self = nullptr);
// "bod terénu", "bod upraveného terénu", "vrt" and their genitive endings; another kind is the
// internal error 2 (name) or 3 (ending).
std::string PointKindName(std::int32_t Kind);
std::string PointKindEnding(std::int32_t Kind);

// Boundary orders: the items lying exactly on the side of their document's working window first,
// by the coordinate along it; two items off the side compare equal.
int CompareOnLeftEdge(const TVeltObject* A, const TVeltObject* B);
int CompareOnRightEdge(const TVeltObject* A, const TVeltObject* B);
int CompareOnTopEdge(const TVeltObject* A, const TVeltObject* B);
int CompareOnBottomEdge(const TVeltObject* A, const TVeltObject* B);

// The error box "Data nejsou správně zadána.", as "<Caption>: Data nejsou správně zadána." when the
// entry left empty has a caption.
void ShowBadDataMessage(const std::string& Caption = {});
