#pragma once
// A discrete crack carried through a mesh of linear triangles by the partition of unity: the
// triangles it cuts become crack-enriched triangles, the nodes around the cut take a side tag that
// selects the sign of the enrichment, and enrichment unknowns that must not act are held by the
// input support "_pum_crack_default". The crack is built once from the input at the start of a
// stage and does not grow during the solution.

#include <utility>

namespace velt::fesolver {

struct Element;
struct Face;
struct Node;

// Bits of the crack in the flags of faces, elements, nodes and integration points.
inline constexpr int kFaceCracked = 0x400;
inline constexpr int kElementTypeChanged = 0x4, kElementCrackFront = 0x10, kElementCut = 0x400,
                     kElementBlending = 0x800;
inline constexpr int kNodeEnhanced = 0x400, kNodeTip = 0x800, kNodePositive = 0x2000;
inline constexpr int kPointPositive = 0x20;

// The stage set-up of the crack of the input (when the problem has the "crack" option).
void InitCrackData();

void Create2DCrackData();
void AdvanceCrack(int index);
void CrackElement(Element& element, double angle);
void ChangeElementType(Element& element);

// The point where the crack crosses the face.
std::pair<double, double> GetCrackPoint(const Face& face);
// The two crack points of a cut element, the one earlier in the crack first.
std::pair<std::pair<double, double>, std::pair<double, double>> GetCrackSegment(const Element& element);
// Sets the face's crack position where the line through (x, y) at `angle` crosses it; whether it
// lies on the face.
bool IntersectCrackWithFace(Face& face, double x, double y, double angle);
bool IsEnrichmentKept(const Node& node);

void AddDefaultCrackConstraint(Node& node);
void ConstrainFaceNodes(const Face& face);
void ReleaseFaceNodes(const Face& face);

// The displacements, element stresses, crack tractions, their sorted lists and the energies of
// a crack analysis into the output file.
void WriteCrackResults();

}  // namespace velt::fesolver
