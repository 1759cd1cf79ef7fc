#pragma once
// The finite-element mesh of the document. It holds the generator input built from the model
// (nodes, lines and regions of the plane model), the finished mesh (mesh nodes, edges, elements)
// with the index ranges of each element family, the messages of the last sorting and of the last
// generation, and a quad tree over the elements for point location.
//
// The input objects are model objects whose interface reference counting never frees them, so
// the components that receive their interfaces never own them: the mesh owns them through its
// three collections.

#include "ComPtr.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "Meshvo.h"
#include "QL_Units.h"
#include "Sorter2D.h"
#include "VeltErrorList.h"
#include "WRSystem.h"
#include "YMTree.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velt::fem {

inline constexpr const char* kMeshUnit = "Brenzo_Sit";

using TIntArray = std::vector<std::int32_t>;
using sorter2d::VARIANT_BOOL;
using sorter2d::VARIANT_FALSE;
using sorter2d::VARIANT_TRUE;

class TQMKData;

// One piece of a closed boundary: kind 0 the start point, 1 a straight segment ending at P, 2 an
// arc about Centre ending at P (counter-clockwise in the walking direction when Positive), 3 a
// full circle about Centre.
struct TSegment {
  std::int32_t Kind = 0;
  TXYPt P{0, 0};
  TXYPt Centre{0, 0};
  double Radius = 0;
  bool Positive = true;
};
using TSegmentArray = std::vector<TSegment>;

// Where a point lies against a closed boundary: 1 inside, 0 on it (within the point tolerance),
// -1 outside. An empty boundary holds nothing.
int PointInSegments(const TSegmentArray& Segments, const TXYPt& P);

// The reference counting of an input object, shared by its interfaces: inert, as for every
// model object (the mesh owns the object).
#define VELT_MESH_ITEM_UNKNOWN                                                           \
  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;             \
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }                         \
  com::ULONG Release() override { return TVeltObject::Release(); }

// What every input object has: its mesh, its position and the region the sorter put it in. It
// names itself in the sorter's messages by its position.
class TQMKBase : public TVeltObject, public sorter2d::I2DItemIdent {
  VELT_CLASS(TQMKBase)
  TQMKBase() = default;
  explicit TQMKBase(TQMKData* Owner) : Data(Owner) {}
  VELT_MESH_ITEM_UNKNOWN
  com::HRESULT get_Ident(std::u16string* Text) override;

  TQMKData* Data = nullptr;  // not stored; set by the constructor and by the mesh after reading
  std::int32_t Index = -1;   // own position; set by Renumber; not stored
  std::int32_t ParentRegion = -1;

  // Clears what the sorter wrote.
  virtual void ResetSort();
  // Clears what mesh generation wrote.
  virtual void ResetMesh() {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
};

// A node of the generator input.
class TQMKUzel : public TQMKBase, public meshgen::I2DGenUzel {
  VELT_CLASS(TQMKUzel)
  TQMKUzel() = default;
  explicit TQMKUzel(TQMKData* Owner) : TQMKBase(Owner) {}
  VELT_MESH_ITEM_UNKNOWN

  double X = 0, Y = 0;
  TIntArray ListA, ListB;
  double Zahusteni_Dosah = 0;  // reach of the densification around the node; 0 none
  double Zahusteni_Delka = 0;  // element length wanted at the node; 0 none

  TXYPt Point() const { return {X, Y}; }
  void ResetSort() override;

  // What the sorter and the generator read and write.
  double get_X() override { return X; }
  double get_Y() override { return Y; }
  std::int32_t get_ParentRegion() override { return ParentRegion; }
  void put_ParentRegion(std::int32_t Value) override { ParentRegion = Value; }
  std::int32_t get_ListA_Count() override;
  void put_ListA_Count(std::int32_t Value) override;
  std::int32_t get_ListA_Data(std::int32_t Index) override;
  void put_ListA_Data(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_ListB_Count() override;
  void put_ListB_Count(std::int32_t Value) override;
  std::int32_t get_ListB_Data(std::int32_t Index) override;
  void put_ListB_Data(std::int32_t Index, std::int32_t Value) override;
  double get_Zahusteni_Dosah() override { return Zahusteni_Dosah; }
  double get_Zahusteni_Delka() override { return Zahusteni_Delka; }
  // The generator's point at the node: valid only while a mesh is generated.
  std::int32_t get_BodSite() override;
  void put_BodSite(std::int32_t Value) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// A line of the generator input: a straight segment, a circular arc or a full circle.
class TQMKLinie : public TQMKBase, public meshgen::I2DGenLinie {
  VELT_CLASS(TQMKLinie)
  TQMKLinie();
  explicit TQMKLinie(TQMKData* Owner);
  VELT_MESH_ITEM_UNKNOWN

  TQMKUzel* StartNode = nullptr;  // nil for a full circle
  TQMKUzel* EndNode = nullptr;
  std::int32_t LineKind = 0;  // 0 straight, 1 arc, 2 full circle
  // The kinds a line's length, polyline and comparison go by; the reader refuses another.
  static constexpr TEntryRange kLineKindRange{0, 2};
  TXYPt Centre{0, 0};
  double Radius = 0;
  bool PositiveSense = false;  // the arc runs counter-clockwise from start to end
  double StartAngle = 0;       // degrees, where a full circle starts
  std::unique_ptr<TXYPtList> Polyline;
  std::int32_t Region1 = -1, Region2 = -1;
  bool IsBeam = false, HasTransition1 = false, HasTransition2 = false;
  double Zahusteni_Dosah = 0, Zahusteni_Delka = 0;
  TIntArray BeamElements, TransitionElements1, TransitionElements2;
  TIntArray EdgeChain1, EdgeChain2, BeamEdgeChain;
  TIntArray ReservedChains[4];

  // Geometry of the line.
  double Length() const;
  // Fills Polyline: the generator's points along the line while a generation runs, otherwise
  // the line divided by its own densification length (20 pieces of an arc without one).
  void BuildPolyline();
  bool SameAs(const TQMKLinie& Other) const;
  // The mesh nodes at the start (end) of the line on side 1 and side 2, -1 where none.
  void StartMeshNodes(std::int32_t& Node1, std::int32_t& Node2) const;
  void EndMeshNodes(std::int32_t& Node1, std::int32_t& Node2) const;
  std::int32_t FirstBeamNode() const;
  std::int32_t LastBeamNode() const;
  // The mesh nodes along side 1 and side 2 (none where no region lies there) and along the beam
  // (none when the line carries none), in the order of the edge chains.
  TIntArray MeshNodesOnSide1() const;
  TIntArray MeshNodesOnSide2() const;
  TIntArray BeamMeshNodes() const;
  // The positions of the end nodes; a line without the node (a damaged file can hold a straight
  // line or an arc without one) is an internal error, never a read of nothing.
  TXYPt StartPoint() const;
  TXYPt EndPoint() const;

  void ResetSort() override;
  void ResetMesh() override;
  void ClearLineFlags() { IsBeam = HasTransition1 = HasTransition2 = false; }

  // What the sorter and the generator read and write.
  std::int32_t get_LineKind() override { return LineKind; }
  std::int32_t get_StartNode() override;
  std::int32_t get_EndNode() override;
  double get_Centre_X() override { return Centre.X; }
  double get_Centre_Y() override { return Centre.Y; }
  double get_Radius() override { return Radius; }
  VARIANT_BOOL get_PositiveSense() override { return PositiveSense ? VARIANT_TRUE : VARIANT_FALSE; }
  double get_StartAngle() override { return StartAngle; }
  std::int32_t get_LineTag() override { return ParentRegion; }
  void put_LineTag(std::int32_t Value) override { ParentRegion = Value; }
  std::int32_t get_Points_Count() override { return Polyline->GetCount(); }
  double get_Points_X(std::int32_t Index) override;
  double get_Points_Y(std::int32_t Index) override;
  std::int32_t get_Region1() override { return Region1; }
  void put_Region1(std::int32_t Value) override { Region1 = Value; }
  std::int32_t get_Region2() override { return Region2; }
  void put_Region2(std::int32_t Value) override { Region2 = Value; }
  // Divided by length when both densification values are given, else as the generator chooses.
  meshgen::TTypDeleniLinie get_TypDeleni() override;
  double get_Zahusteni_Dosah() override { return Zahusteni_Dosah; }
  double get_Zahusteni_Delka() override { return Zahusteni_Delka; }
  std::int32_t get_Pocet_Dilu() override { return 0; }
  // The generator's points along the line: valid only while a mesh is generated.
  std::int32_t get_BodySite_Pocet() override;
  void put_BodySite_Pocet(std::int32_t Value) override;
  std::int32_t get_BodySite_Data(std::int32_t Index) override;
  void put_BodySite_Data(std::int32_t Index, std::int32_t Value) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

 private:
  friend class TQMKData;
  // The node positions as read, until the mesh turns them into references.
  std::int32_t FStartRead = -1, FEndRead = -1;
};

// A region of the generator input: a macro-element to be meshed or an opening.
class TQMKOblast : public TQMKBase, public meshgen::I2DGenOblast {
  VELT_CLASS(TQMKOblast)
  TQMKOblast();
  TQMKOblast(TQMKData* Owner, bool MacroElement);
  VELT_MESH_ITEM_UNKNOWN

  // Boundary lines, not owned, kept in the order of their positions in the mesh's lines.
  std::unique_ptr<TWRCollection> Lines;
  bool IsMacroElement = true;
  std::unique_ptr<THXPolygon> Polygon;
  TIntArray ListA, ListB, InnerLines, InnerRegions;
  std::int32_t ZadaneSchemaSite = 0;    // scheme asked for: 0 general, 1 structured quadrilaterals
  std::int32_t VysledneSchemaSite = 0;  // scheme the generator used
  TIntArray Elements;

  TQMKLinie* Line(std::int32_t I) const { return static_cast<TQMKLinie*>(Lines->GetItem(I)); }
  // Adds a line in its place of the order; a line already held is not added again.
  void AddLine(TQMKLinie* Line);

  // Fills Polygon by walking the boundary lines from the first one. Lines that do not close into
  // one loop leave the walk where no remaining line continues it: Polygon then holds the open
  // chain traced so far (a region built from a closed outline always closes).
  void BuildPolygon();
  // The closed boundary as segments; false (with an empty array) when the lines do not form
  // one closed chain from the first line.
  bool BoundarySegments(TSegmentArray& Segments) const;
  bool SameLines(const TQMKOblast& Other) const;

  void ResetSort() override;
  void ResetMesh() override;

  // What the sorter and the generator read and write; list C holds the inner lines.
  std::int32_t get_ParentRegion() override { return ParentRegion; }
  void put_ParentRegion(std::int32_t Value) override { ParentRegion = Value; }
  std::int32_t get_Lines_Count() override { return Lines->GetCount(); }
  std::int32_t get_Lines_Data(std::int32_t Index) override;
  std::int32_t get_Points_Count() override { return Polygon->GetCount(); }
  double get_Points_X(std::int32_t Index) override;
  double get_Points_Y(std::int32_t Index) override;
#define VELT_MESH_LIST(Name)                                                  \
  std::int32_t get_##Name##_Count() override;                                 \
  void put_##Name##_Count(std::int32_t Value) override;                       \
  std::int32_t get_##Name##_Data(std::int32_t Index) override;                \
  void put_##Name##_Data(std::int32_t Index, std::int32_t Value) override;
  VELT_MESH_LIST(ListA)
  VELT_MESH_LIST(ListB)
  VELT_MESH_LIST(ListC)
  VELT_MESH_LIST(InnerRegions)
#undef VELT_MESH_LIST
  meshgen::T2DGenTypOblasti get_TypOblasti() override;
  meshgen::T2DGenTypSite get_TypSite() override;
  meshgen::T2DGenSchemaOblasti get_ZadaneSchemaSite() override;
  meshgen::T2DGenSchemaOblasti get_VysledneSchemaSite() override;
  void put_VysledneSchemaSite(meshgen::T2DGenSchemaOblasti Value) override;
  VARIANT_BOOL get_Smoothing() override;
  double get_Sit_Delka() override;
  std::int32_t get_PrvkySite_Pocet() override;
  void put_PrvkySite_Pocet(std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data(std::int32_t Index) override;
  void put_PrvkySite_Data(std::int32_t Index, std::int32_t Value) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

 private:
  friend class TQMKData;
  std::vector<std::int32_t> FLinesRead;
};

// Groups of mesh nodes that a construction stage ties together, each sorted ascending.
class TQMKSkupiny : public TVeltObject {
  VELT_CLASS(TQMKSkupiny)
  TQMKSkupiny() = default;
  std::vector<TIntArray> Skupiny;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// An element of the mesh.
struct TPrvek {
  // 0 triangle, 1 six-node triangle, 2 quadrilateral, 3 eight-node quadrilateral, 4 two-node beam,
  // 5 three-node beam, 6 four-node transition, 7 six-node transition; -1 not yet filled.
  std::int32_t Kind = -1;
  TIntArray Nodes;
  TIntArray Edges;
  std::int32_t Reserved = 0;
  std::int32_t Makroprvek = 0;
  TXYRect Extent{0, 0, 0, 0};  // minimum x, minimum y, maximum x, maximum y
};

struct TEdge {
  std::int32_t NodeA = 0;  // the lower node index
  std::int32_t NodeB = 0;  // the higher
  std::int32_t MidNode = -1;
};

struct TNodePair {
  std::int32_t A = 0, B = 0;
};

// ---- Stage activity and node substitution ------------------------------------------------------

// One entry per region of the mesh, in its order: set when the region is active in a stage.
using TArrOfBoolean = std::vector<bool>;

// What is active on one mesh line in a stage; a line carrying nothing active has all fields 0.
struct TQMKAktivitaLinie {
  std::uint8_t BeamActive = 0;
  std::uint8_t Transition1Active = 0;  // the transition element on side 1 (a beam's first contact, a contact)
  std::uint8_t Transition2Active = 0;  // the transition element on side 2 (a beam's second contact)
  std::uint8_t StartHinge = 0;         // the active beam's start is a hinge
  std::uint8_t EndHinge = 0;
};
// One record per line of the mesh, in its order.
using TQMKAktivitaLinieArr = std::vector<TQMKAktivitaLinie>;

// Node substitutions between two stages: A the node no longer in use, B the node that takes over.
using TParBoduArray = std::vector<TNodePair>;

// What exists only while a mesh is generated: the generator's points and where they lie.
class TQMKTempData {
 public:
  // Sizes the per-node and per-line arrays to the mesh's input; no mesh is an internal error.
  explicit TQMKTempData(TQMKData* Owner);
  TQMKData* Data;
  bool Generovano = false;
  std::vector<TXYPt> GenPoints;
  TIntArray NodeMeshNode;  // per input node: the generator's point placed at it
  std::vector<TIntArray> LineSide1Nodes, LineSide2Nodes, LineGenNodes;
};

// The mesh answers the sorter and the generator (one method table for the base data interface
// and the generator's), the corrector, the optimizer and the quad tree. At construction it makes
// its sorter and corrector (part of the program) and has the generator and the optimizer created
// by class id; a class that cannot be created raises the COM error and the mesh is not built.
class TQMKData : public TVeltObject,
                 public IQuadTreeData,
                 public meshgen::IVeltOptimizerData,
                 public meshgen::I2DGenData,
                 public sorter2d::I2DCorrectorData {
  VELT_CLASS(TQMKData)
  TQMKData();
  ~TQMKData() override;

  // The range of the elements' side length [m], which its entry takes: above 0, from the least
  // length its two decimals show (a bound below it would read "0.00" in the field and let 0
  // through), within what a drawing can show. The reader refuses a job holding another.
  static constexpr TEntryRange kSitDelkaRange{0.01, 1000};
  // The mesh types the generator knows (0 triangles, 1 mixed, 2 quadrilaterals); the job keeps its
  // own, which no field offers.
  static constexpr TEntryRange kTypSiteRange{0, 2};
  // A densification's reach and element length that a node or line of the generator input carries
  // over from its refinement item: 0 for none, else within a model's extent.
  static constexpr TEntryRange kZahusteniRange{0, kLengthLimit};

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  com::ULONG Release() override { return TVeltObject::Release(); }

  std::unique_ptr<TWRCollection> Nodes, Lines, Regions;
  com::ComPtr<sorter2d::IVelt2DSorter2> Sorter;
  com::ComPtr<sorter2d::IVelt2DCorrector2> Corrector;
  com::ComPtr<meshgen::IVelt2DGenerator> Generator;
  com::ComPtr<meshgen::IVeltOptimizer> Optimizer;
  com::ComPtr<errorlist::IVeltErrorList> SortErrors, MeshErrors;
  bool Sorted = false;
  std::int32_t TypSite = 0;  // 0 triangles only, 1 mixed, 2 quadrilaterals only
  bool Smoothing = true;
  double Sit_Delka = 2.0;
  bool QuadraticElements = true;
  bool OptimizeNumbering = true;
  std::vector<TXYPt> MeshNodes;
  std::vector<TEdge> Edges;
  std::vector<TPrvek> Elements;
  bool MeshValid = false;
  std::unique_ptr<TQuadTreeNode> QuadTree;
  std::int32_t PlaneFirst = -1, PlaneCount = 0;
  std::int32_t BeamFirst = -1, BeamCount = 0;
  std::int32_t TransitionFirst = -1, TransitionCount = 0;
  std::vector<TNodePair> NodePairs;     // work array of generation; not stored
  std::vector<TNodePair> RenumberPairs;  // old and new node numbers from the optimizer; not stored
  std::unique_ptr<TQMKTempData> TempData;  // only while a mesh is generated

  TQMKUzel* Node(std::int32_t I) const { return static_cast<TQMKUzel*>(Nodes->GetItem(I)); }
  TQMKLinie* Line(std::int32_t I) const { return static_cast<TQMKLinie*>(Lines->GetItem(I)); }
  TQMKOblast* Region(std::int32_t I) const { return static_cast<TQMKOblast*>(Regions->GetItem(I)); }

  // Building the generator input.
  std::int32_t AddRegion(const TXYPtList& Points);
  std::int32_t AddNode(const TXYPt& P);
  std::int32_t AddLine(const TXYPt& A, const TXYPt& B);
  std::int32_t AddArc(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius, bool PositiveSense);
  std::int32_t AddCircle(const TXYPt& Centre, double Radius, double StartAngle, bool PositiveSense);
  // The first node within the point tolerance of P, -1 when none.
  std::int32_t FindNode(const TXYPt& P) const;
  void SetNodeZahusteni(std::int32_t I, double Dosah, double Delka);
  void SetLineZahusteni(std::int32_t I, double Dosah, double Delka);
  static void ClearNodeZahusteni(TQMKUzel& Node) { Node.Zahusteni_Dosah = Node.Zahusteni_Delka = 0; }
  static void ClearLineZahusteni(TQMKLinie& Line) { Line.Zahusteni_Dosah = Line.Zahusteni_Delka = 0; }
  std::int32_t AddMeshNode(const TXYPt& P);
  // The mesh node of a generator point, added on its first request; Memo holds one entry per
  // generator point, -1 for not yet.
  std::int32_t MeshNodeOfGenPoint(std::int32_t GenPoint, TIntArray& Memo);

  // What the corrector asks of the input. Merging keeps the first of equal items: every later
  // node at the same point, line equal to it or region with the same lines is replaced by it
  // where it is used and deleted.
  void MergeNodes() override;
  void MergeLines() override;
  void MergeRegions() override;
  // The node at the point, appended when there is none.
  std::int32_t NodeAt(double X, double Y) override;
  // Splits a line at a node and answers the position of the part from the node on (a full
  // circle becomes an arc from the node round to it and answers its own position).
  std::int32_t SplitLine(std::int32_t Line, std::int32_t Node) override;
  // Divides a region into the regions of lines A and of lines B; answers the case code 0 to 5
  // and the position of the other region concerned in NewRegion (-1 none).
  std::int32_t SplitRegion(std::int32_t Region, const TIntArray& LinesA, const TIntArray& LinesB,
                           std::int32_t* NewRegion) override;
  // 1 inside, 0 on the boundary, -1 outside or a boundary that does not close.
  std::int32_t PointInRegion(std::int32_t Region, double X, double Y) override;
  // Sorts on the corrector's behalf; a failure of the sort answers E_UNEXPECTED.
  com::HRESULT SortData(sorter2d::I2DSortContext* Context, std::int32_t Mode, std::int32_t* Result) override;

  // Corrects and sorts the input (the messages in SortErrors); true when the corrector's result
  // is below 3. The progress may be nullptr.
  bool Correct(sorter2d::I2DSortProgress* Progress);
  // Sorts the input through the sorter and answers its result; the corrector calls it back.
  std::int32_t Sort(sorter2d::I2DSortContext* Context, std::int32_t Mode);
  // Every line's polyline and every region's polygon anew.
  void RebuildPolylines();

  // The distinct mesh nodes met along an edge chain, in order of first appearance.
  TIntArray EdgeChainNodes(const TIntArray& Chain) const;

  // ---- Look-ups on the finished mesh -----------------------------------------------------------
  // A node lies at a point within the point tolerance; lists and polygons returned are the
  // caller's. None of them changes the mesh, except ClearData.

  // Empties everything: the input, the mesh, both message lists and the element ranges.
  void ClearData();
  // The corner points of an element: 3 for triangles, 4 for quadrilaterals, the first face (2)
  // of beams and transition elements.
  std::unique_ptr<THXPolygon> ElementOutline(std::int32_t Element) const;
  // The first mesh node at the point, -1 when none; MeshNodesAt gives all of them, ascending.
  std::int32_t FindMeshNode(const TXYPt& P) const;
  std::unique_ptr<TLongintList> MeshNodesAt(const TXYPt& P) const;
  // The element holding the point, through the quad tree; -1 when none or no tree.
  std::int32_t FindElementAt(const TXYPt& P) const;
  // The first beam element with the point on its segment; -1 when none.
  std::int32_t FindBeamElementAt(const TXYPt& P) const;
  // The edges with the point on their segment, ascending.
  std::unique_ptr<TLongintList> EdgesThrough(const TXYPt& P) const;
  // The triangles of the plane range holding the point inside or on their boundary, ascending.
  std::unique_ptr<TLongintList> TrianglesAt(const TXYPt& P) const;
  // The node's place in the first triangle of the plane range that has it, -1 when none.
  std::int32_t TriangleCornerOfNode(std::int32_t Node) const;
  // The first region one of whose elements has the node, -1 when none.
  std::int32_t RegionOfNode(std::int32_t Node) const;
  // RegionOfNode of every mesh node at once, in one pass over the regions' elements.
  std::vector<std::int32_t> NodeRegions() const;
  bool IsBeamNode(std::int32_t Node) const;
  // The first line that carries the beam element (both its end nodes on the line), -1 when none.
  std::int32_t LineOfBeamElement(std::int32_t Element) const;

  // ---- Stage node groups, connectivity and substitutions -----------------------------------------
  // The activity arrays hold one entry per region and one record per line of the mesh.

  // The groups of coincident nodes that act as one node in the stage, in the order of their first
  // tie, each ascending. A beam end tied to nothing active raises the assertion failure.
  std::unique_ptr<TQMKSkupiny> StageNodeGroups(const TArrOfBoolean& RegionActive,
                                               const TQMKAktivitaLinieArr& LineActive) const;
  // Whether the active regions and beams of the stage form one connected body.
  bool StageIsConnected(const TArrOfBoolean& RegionActive, const TQMKAktivitaLinieArr& LineActive);
  // Which nodes in use in the previous stage and no longer in this one are taken over by which
  // node that stays (the list is emptied first).
  void StageSubstituteNodes(const TArrOfBoolean& PrevRegionActive, TParBoduArray& Substitutions,
                            const TQMKAktivitaLinieArr& LineActive, const TArrOfBoolean& RegionActive,
                            const TQMKAktivitaLinieArr& PrevLineActive);

  // ---- Region outlines and line chains -------------------------------------------------------------

  // The outline of the union of the regions (islands left out) with its lines in walking order.
  // Closed is false where the chain breaks off; BranchNode is the first input node met by other
  // than two outline lines (-1 none), NodeCount that node's count.
  void RegionsOutline(const TIntArray& RegionList, std::unique_ptr<THXPolygon>& Polygon,
                      std::unique_ptr<TLongintList>& LineList, bool& Closed, std::int32_t& BranchNode,
                      std::int32_t& NodeCount) const;
  // A copy of the polygon of each island of the region, in its order.
  std::vector<std::unique_ptr<THXPolygon>> IslandPolygons(std::int32_t Region) const;
  // The regions on either side of the lines, without those left out.
  std::unique_ptr<TLongintList> RegionsBesideLines(const TIntArray& LineList, const TIntArray& LeaveOut) const;
  // The mesh lines (not owned by the collection) making up a model segment, arc or circle, in
  // order from its start.
  std::unique_ptr<TWRCollection> LinesAlongSegment(const TXYPt& A, const TXYPt& B) const;
  std::unique_ptr<TWRCollection> LinesAlongArc(const TXYPt& A, const TXYPt& B, bool PositiveSense, double Radius,
                                               const TXYPt& C) const;
  std::unique_ptr<TWRCollection> LinesAlongCircle(const TXYPt& C, bool PositiveSense, double Radius) const;
  // The regions (not owned) none of whose lines lies outside or across the polygon.
  std::unique_ptr<TWRCollection> RegionsInsidePolygon(const THXPolygon* Polygon);
  // ---- end of look-ups, stages and chains ----------------------------------------------------------

  // The base data and the generator's view of the input and of the mesh handed back.
  std::int32_t get_Nodes_Count() override { return Nodes->GetCount(); }
  std::int32_t get_Lines_Count() override { return Lines->GetCount(); }
  std::int32_t get_Regions_Count() override { return Regions->GetCount(); }
  com::HRESULT get_Nodes_Data(std::int32_t Index, sorter2d::I2DBaseUzel** Uzel) override;
  com::HRESULT get_Lines_Data(std::int32_t Index, sorter2d::I2DBaseLinie** Linie) override;
  com::HRESULT get_Regions_Data(std::int32_t Index, sorter2d::I2DBaseOblast** Oblast) override;
  VARIANT_BOOL get_Sorted() override { return Sorted ? VARIANT_TRUE : VARIANT_FALSE; }
  void put_Sorted(VARIANT_BOOL Value) override { Sorted = Value != 0; }
  double get_Epsilon() override;
  VARIANT_BOOL get_Smoothing() override { return Smoothing ? VARIANT_TRUE : VARIANT_FALSE; }
  VARIANT_BOOL get_Renumbering() override { return VARIANT_TRUE; }
  com::HRESULT get_GenUzly_Data(std::int32_t Index, meshgen::I2DGenUzel** Uzel) override;
  com::HRESULT get_GenLinie_Data(std::int32_t Index, meshgen::I2DGenLinie** Linie) override;
  com::HRESULT get_GenOblasti_Data(std::int32_t Index, meshgen::I2DGenOblast** Oblast) override;
  // The generator's points: valid only while a mesh is generated.
  std::int32_t get_BodySite_Pocet() override;
  void put_BodySite_Pocet(std::int32_t Value) override;
  double get_BodySite_Data_X(std::int32_t Index) override;
  void put_BodySite_Data_X(std::int32_t Index, double Value) override;
  double get_BodySite_Data_Y(std::int32_t Index) override;
  void put_BodySite_Data_Y(std::int32_t Index, double Value) override;
  std::int32_t get_PrvkySite_Pocet() override { return static_cast<std::int32_t>(Elements.size()); }
  // New elements get four node entries and no kind yet.
  void put_PrvkySite_Pocet(std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data_Bod1(std::int32_t Index) override;
  void put_PrvkySite_Data_Bod1(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data_Bod2(std::int32_t Index) override;
  void put_PrvkySite_Data_Bod2(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data_Bod3(std::int32_t Index) override;
  void put_PrvkySite_Data_Bod3(std::int32_t Index, std::int32_t Value) override;
  // -1 unless the element has exactly four nodes; putting -1 makes it a triangle, another node
  // a quadrilateral.
  std::int32_t get_PrvkySite_Data_Bod4(std::int32_t Index) override;
  void put_PrvkySite_Data_Bod4(std::int32_t Index, std::int32_t Value) override;
  std::int32_t get_PrvkySite_Data_Makroprvek(std::int32_t Index) override;
  void put_PrvkySite_Data_Makroprvek(std::int32_t Index, std::int32_t Value) override;
  VARIANT_BOOL get_Generovano() override;
  void put_Generovano(VARIANT_BOOL Value) override;

  // The optimizer's view: the elements, then every node pair as a two-node element.
  std::int32_t get_Node_Count() override { return static_cast<std::int32_t>(MeshNodes.size()); }
  std::int32_t get_Element_Count() override;
  std::int32_t get_Element_NodeCount(std::int32_t ElementIndex) override;
  std::int32_t get_Element_Node(std::int32_t ElementIndex, std::int32_t NodeIndex) override;
  void Node_Renumber(std::int32_t OldNumber, std::int32_t NewNumber) override;

  // ---- The generation run and its phases (MeshRun.cpp, MeshPhases.cpp) ----------------------
  // Warnings about the input geometry (severity 2, each with its check item) appended to Errors;
  // a new list is made when Errors is empty.
  void CheckInput(com::ComPtr<errorlist::IVeltErrorList>& Errors);
  // Generates the mesh from the sorted input: the generator, then the phases. True when the
  // generator itself succeeded; MeshValid tells whether the whole run did. Improvement takes
  // the optimizer's figure (may be nullptr). Messages go to MeshErrors; a failed run leaves no
  // mesh.
  bool Generate(meshgen::I2DGenProgress* Progress, double* Improvement = nullptr);
  // The phases, in the order the run calls them; each needs TempData and raises EMeshAssertion
  // (or a range error) when the data do not hold together.
  void NumberRegionNodes(meshgen::I2DGenProgress* Progress);
  void CreateBeamElements();
  void CreateTransitionElements();
  void CreateEdges();
  void ComputeElementExtents();
  void AddMidsideNodes();
  void CollectNodePairs();
  // Renumbers the mesh nodes through the optimizer; its result, 0 on success.
  std::int32_t RunOptimizer(meshgen::I2DGenProgress* Progress, double* Improvement);
  // ---- end of the generation run ------------------------------------------------------------

  // Resets.
  void ClearMesh();
  void ClearAll();
  void Renumber();
  // A new quad tree over the elements.
  void RebuildQuadTree();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The quad tree's view of the elements.
  std::int32_t FirstIndex() const override { return 0; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(Elements.size()); }
  void ItemOutline(std::int32_t Item, TXYPtList& Outline) const override;
  TXYRect ItemBounds(std::int32_t Item) const override;
  bool ItemContainsPoint(std::int32_t Item, const TXYPt& P) const override;
  bool ItemMeetsLine(std::int32_t Item, const TXYPt& A, const TXYPt& B) const override;
  void ReduceToSegment(TLongintList& Items, const TXYPt& A, const TXYPt& B) const override;

 private:
  // Creates the four components and hands each its data interface; takes them back.
  void Connect();
  void Disconnect();
  TPrvek& Element(std::int32_t Index);
  std::int32_t FindOrAddNode(const TXYPt& P);
  std::int32_t FindOrAddLine(TQMKUzel* A, TQMKUzel* B);
  std::int32_t RegionWithLines(const TIntArray& Lines) const;
  std::int32_t AppendRegionCopy(std::int32_t Region, const TIntArray& Lines);
  void SetRegionLines(std::int32_t Region, const TIntArray& Lines);
  // Gives the read objects their mesh and turns stored positions into references; a position
  // outside the collections refuses the stream.
  void FixUp();
};

// Registers the mesh classes for reading (once).
void RegisterMeshClasses();

// The unit's start-up (registered under its name): the point tolerance from the number format of
// lengths, once the units exist.
void BrenzoSitInit();

}  // namespace velt::fem
