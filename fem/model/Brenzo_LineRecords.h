#pragma once
// Lines as the input dialogs edit them, a line picked from two clicked points, lines carried by
// other lines, and the mesh edges a model line covers with the direction and end joints of its
// mesh pieces. Internal errors name the unit "Brenzo_Support".

#include "Brenzo_LinieBase.h"
#include "KVTypes.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>

class TBrenzoBase;
class TBrenzo_DediraPrvek;
class TBrenzo_Kontakt;
class TBrenzo_VolnaLinie;
namespace velt::fem {
class TQMKLinie;
}

// The flat geometry of a line that the dialogs exchange.
struct IO_Linie_Rec {
  std::int32_t Druh = 0;  // 0 segment, 1 arc, 2 circle
  bool CelaNaVolne = false;  // the line lies as a whole on a free line
  bool ZacNaVolnem = false;  // start on a free point (or on its free line's end)
  bool KonNaVolnem = false;
  TXYPt Zac{0, 0}, Kon{0, 0};  // the ends as resolved when the record was made
  std::int32_t ZacRozhrani = 0, KonRozhrani = 0;
  std::int32_t ZacBod = 0, KonBod = 0;
  // The free line carrying the line, or the segment's index within its interface; in a record
  // made from a list, the line's index there.
  std::int32_t Nositel = 0;
  TXYPt Stred{0, 0};
  double PolomerOblouku = 0;
  bool Smer = true;
  std::int32_t ZpusobOblouku = 2;
  TXYPt TretiBod{0, 0};
  double VyskaOblouku = 0;
  double SevrenyUhel = 0;
  std::int32_t StranaOblouku = 0;
};

void LineToRecord(const TBrenzo_LinieBaseList& List, std::int32_t Index, IO_Linie_Rec& Rec);
void LineToRecordShort(const TBrenzo_LinieBase& Line, IO_Linie_Rec& Rec);
void RecordToLine(const IO_Linie_Rec& Rec, TBrenzo_LinieBase& Line);
// A line lying on a free line takes its geometry (run for every item on an edited free line).
void CopyFreeLineGeometry(const TBrenzo_LinieBase& FreeLine, TBrenzo_LinieBase& Line);
// A beam's side contact lies on the beam's own line.
void CopyBeamEnds(const TBrenzo_DediraPrvek& Beam, TBrenzo_Kontakt& Contact);
void CopyContactParameters(const TBrenzo_Kontakt& Contact, TBrenzo_Kontakt& Target);
void InitLineRecord(IO_Linie_Rec& Rec, std::int32_t Druh, bool ZacNaVolnem, bool KonNaVolnem,
                    std::int32_t ZacRozhrani, std::int32_t KonRozhrani, std::int32_t ZacBod, std::int32_t KonBod,
                    std::int32_t Nositel, const TXYPt& Stred, double Polomer, bool Smer, const TXYPt& Zac,
                    const TXYPt& Kon);
// The centre, radius and further arc data of an arc entered graphically; the direction and the
// arc mode stay as they were.
void CopyArcInput(const TBrenzoArcDefinition& Arc, IO_Linie_Rec& Rec);

// Picked counts the interface segments first, then the free lines. A failed search is shown in
// the message box and answers false with the record unchanged.
bool PickLine(const TXYPt& P1, const TXYPt& P2, std::int32_t Picked, const TBrenzoBase& Doc, IO_Linie_Rec& Rec);

// The mesh lines (not owned) a line covers, from its start.
std::unique_ptr<TWRCollection> FindMeshSegments(const TBrenzo_LinieBase& Line, const TBrenzoBase& Doc);
void RebuildMeshSegments(TBrenzo_LinieBaseList& List, const TBrenzoBase& Doc);

// A mesh beam running against its source swaps its side contacts and their switches.
void OrientLikeSource(TBrenzo_DediraPrvek& MeshBeam, const TBrenzo_LinieBase& Source);
// A mesh piece takes the source beam's joints only at the source's own ends.
void TransferBeamJoints(TBrenzo_DediraPrvek& MeshBeam, const TBrenzo_DediraPrvek& Source);
std::int32_t ComposeJointCode(std::int32_t StartJoint, std::int32_t EndJoint);
// A beam keeps a side contact only where a mesh region lies on that side.
void ClearUnmatchedBeamSides(TBrenzo_DediraPrvek& Beam, const TBrenzoBase& Doc);
bool EdgeRunsLikeLine(const velt::fem::TQMKLinie& Edge, const TBrenzo_LinieBase& Line);
bool LinesRunAlike(const TBrenzo_LinieBase& A, const TBrenzo_LinieBase& B);
