/*
 * Saves and restores finite-element mesh data attached to a 3-D topology model, and keeps the mesh
 * and topology links consistent. Vertices, edges and faces carry index lists into the mesh arrays
 * of their object, while mesh nodes, edges and faces carry indexes back to the topology. Loading
 * an object reads the arrays, checks every such index in ResolveMesh and only then builds the
 * octree over it. Loading the data set goes on to rebuild flat pointer indexes across its objects
 * and compares their sizes with the stored counts. Each Load reads its fields in exactly the order
 * its Store wrote them, so the two must change together.
 */
#include "YMTopoMeshFE.h"

#include "WRStream.h"
#include "YMUtils.h"

namespace velt::fem {

VELT_DEFINE_CLASS(TTMFEVrchol, T3DVrchol)
VELT_DEFINE_CLASS(TTMFEHrana, T3DHrana)
VELT_DEFINE_CLASS(TTMFEPlocha, T3DPlocha)
VELT_DEFINE_CLASS(TTMFEObjekt, T3DObjekt)
VELT_DEFINE_CLASS(TTMFEData, T3DData)

namespace {
// Shared by all five classes, each of which writes it after its base class part; raising it for
// one class changes the number written and passed to ReadVersion for the others too.
constexpr std::int32_t kMeshVersion = 1;
// Shortest stored records, for checking counts against the bytes left.
constexpr std::int64_t kNodeSize = 41, kEdgeSize = 38, kFaceSize = 65, kElement1DSize = 96, kElement2DSize = 96,
                       kElement3DSize = 100, kGap1DSize = 16, kGap2DSize = 32;

// Turns a failed consistency test into the damaged-stream read error. ResolveMesh uses it too, so
// that method can raise a read error even when its caller reads no stream.
void Check(bool Ok) {
  if (!Ok) throw EReadError(kDamagedStreamText);
}
// Optional index: -1 means no link and passes. With Count 3, the values -1, 0, 1 and 2 pass, while
// -2 and 3 fail. The sign is tested before the cast, because a negative number would become a huge
// unsigned one.
bool Link(std::int32_t I, std::size_t Count) { return I >= -1 && (I < 0 || static_cast<std::size_t>(I) < Count); }
// Mandatory index: unlike Link it refuses -1, so with Count 0 nothing passes.
bool Ref(std::int32_t I, std::size_t Count) { return I >= 0 && static_cast<std::size_t>(I) < Count; }
// An empty list passes, since it refers to nothing.
bool Refs(const std::vector<std::int32_t>& V, std::size_t Count) {
  for (std::int32_t I : V)
    if (!Ref(I, Count)) return false;
  return true;
}
// To and From must be different vectors, because a vector may not insert a range of its own
// elements into itself. Duplicates are kept.
void Append(std::vector<std::int32_t>& To, const std::vector<std::int32_t>& From) {
  To.insert(To.end(), From.begin(), From.end());
}
}  // namespace

// ---- Topology items -----------------------------------------------------------------------------

void TTMFEVrchol::Load(TStream& Stream, std::int32_t Context) {
  T3DVrchol::Load(Stream, Context);
  ReadVersion(Stream, kMeshVersion);
  MeshNode = ReadInteger(Stream);
  MeshNodes = ReadIntArray(Stream);
}

void TTMFEVrchol::Store(TStream& Stream, std::int32_t Context) const {
  T3DVrchol::Store(Stream, Context);
  WriteVersion(Stream, kMeshVersion);
  WriteInteger(Stream, MeshNode);
  WriteIntArray(Stream, MeshNodes);
}

void TTMFEHrana::Load(TStream& Stream, std::int32_t Context) {
  T3DHrana::Load(Stream, Context);
  ReadVersion(Stream, kMeshVersion);
  // The number of lists is not stored, only the lists themselves, so changing how many MeshEdges
  // holds changes the stream format.
  for (auto& L : MeshEdges) L = ReadIntArray(Stream);
}

void TTMFEHrana::Store(TStream& Stream, std::int32_t Context) const {
  T3DHrana::Store(Stream, Context);
  WriteVersion(Stream, kMeshVersion);
  for (const auto& L : MeshEdges) WriteIntArray(Stream, L);
}

void TTMFEPlocha::Load(TStream& Stream, std::int32_t Context) {
  T3DPlocha::Load(Stream, Context);
  ReadVersion(Stream, kMeshVersion);
  for (auto& L : MeshFaces) L = ReadIntArray(Stream);
}

void TTMFEPlocha::Store(TStream& Stream, std::int32_t Context) const {
  T3DPlocha::Store(Stream, Context);
  WriteVersion(Stream, kMeshVersion);
  for (const auto& L : MeshFaces) WriteIntArray(Stream, L);
}

// ---- Object -------------------------------------------------------------------------------------

TTMFEObjekt::TTMFEObjekt() : ElementType(BuiltInElementType(3)) {}
TTMFEObjekt::~TTMFEObjekt() = default;

// The element, node, edge and face arrays go first, as Load can compare the face and edge counts
// written later only with arrays it has already read.
void TTMFEObjekt::Store(TStream& Stream, std::int32_t Context) const {
  T3DObjekt::Store(Stream, Context);
  WriteVersion(Stream, kMeshVersion);
  WriteRecords(Stream, Elements1D, &WriteElement1D);
  WriteRecords(Stream, Elements2D, &WriteElement2D);
  WriteRecords(Stream, Elements3D, &WriteElement3D);
  WriteRecords(Stream, Nodes, &WriteNode);
  WriteRecords(Stream, MeshEdges, &WriteEdge);
  WriteRecords(Stream, MeshFaces, &WriteFace);
  WriteElementType(Stream, ElementType);
  WriteInteger(Stream, Value1);
  WriteInteger(Stream, Value2);
  WriteInteger(Stream, static_cast<std::int32_t>(MeshFaces.size()));
  WriteInteger(Stream, static_cast<std::int32_t>(MeshEdges.size()));
  WritePointArray(Stream, Points);
  WriteInteger(Stream, Value3);
}

void TTMFEObjekt::Load(TStream& Stream, std::int32_t Context) {
  T3DObjekt::Load(Stream, Context);
  ReadVersion(Stream, kMeshVersion);
  Elements1D = ReadRecords(Stream, kElement1DSize, &ReadElement1D);
  Elements2D = ReadRecords(Stream, kElement2DSize, &ReadElement2D);
  Elements3D = ReadRecords(Stream, kElement3DSize, &ReadElement3D);
  Nodes = ReadRecords(Stream, kNodeSize, &ReadNode);
  MeshEdges = ReadRecords(Stream, kEdgeSize, &ReadEdge);
  MeshFaces = ReadRecords(Stream, kFaceSize, &ReadFace);
  ElementType = ReadElementType(Stream);
  Value1 = ReadInteger(Stream);
  Value2 = ReadInteger(Stream);
  // The declarators are initialised from left to right, so the face count is read before the edge
  // count, as Store wrote them.
  const std::int32_t FaceCount = ReadInteger(Stream), EdgeCount = ReadInteger(Stream);
  // The count repeats the length of the array read above, which exposes a stream that has slipped
  // out of step: with 12 faces read, a stored 12 passes, while 11 or -1 throws.
  Check(static_cast<std::size_t>(FaceCount) == MeshFaces.size() && FaceCount >= 0);
  Check(static_cast<std::size_t>(EdgeCount) == MeshEdges.size() && EdgeCount >= 0);
  Points = ReadPointArray(Stream);
  Value3 = ReadInteger(Stream);
  // Has to come last: it needs all the mesh arrays, and the topology lists whose counts bound the
  // back links.
  ResolveMesh();
}

// Checks every cross index against the array it points into, then builds the search tree. Link is
// used where -1 may stand for a missing partner, Refs where each entry must exist. Call it again
// after replacing the mesh arrays, since the tree is built for their contents at that moment.
void TTMFEObjekt::ResolveMesh() {
  // Dropped before the checks, so a check that throws leaves no tree describing earlier elements.
  FTree.reset();
  const std::size_t NN = Nodes.size(), NE = MeshEdges.size(), NF = MeshFaces.size();
  const std::size_t NV = static_cast<std::size_t>(Vertices().GetCount());
  const std::size_t NTE = static_cast<std::size_t>(Edges().GetCount());
  const std::size_t NTF = static_cast<std::size_t>(Faces().GetCount());
  // Side elements are 3-D elements when there are any, else 2-D ones.
  const std::size_t NSides = Elements3D.empty() ? Elements2D.size() : Elements3D.size();
  for (const TUzelKP& N : Nodes) Check(Link(N.Edge, NE) && Link(N.TopoVertex, NV));
  for (const THranaKP& E : MeshEdges) {
    for (std::int32_t I : E.Nodes) Check(Link(I, NN));
    for (std::int32_t I : E.Wings) Check(Link(I, NE));
    Check(Link(E.Face, NF) && Link(E.TopoEdge, NTE));
  }
  for (const TPlochaKP& F : MeshFaces) {
    Check(Link(F.Edge, NE) && Link(F.Sides[0], NSides) && Link(F.Sides[1], NSides) && Link(F.TopoFace, NTF));
    Check(Refs(F.Nodes, NN));
  }
  for (const TZQ1DElement& E : Elements1D) Check(Refs(E.Nodes, NN));
  for (const TZQ2DElement& E : Elements2D) Check(Refs(E.Nodes, NN));
  for (const TZQ3DElement& E : Elements3D) Check(Refs(E.Nodes, NN) && Refs(E.Faces, NF));
  // Items of a plain topology class carry no mesh lists; the cast gives null for them and they are
  // skipped.
  for (std::int32_t I = 0; I < Vertices().GetCount(); ++I)
    if (auto* V = dynamic_cast<TTMFEVrchol*>(Vertex(I))) Check(Link(V->MeshNode, NN) && Refs(V->MeshNodes, NN));
  for (std::int32_t I = 0; I < Edges().GetCount(); ++I)
    if (auto* E = dynamic_cast<TTMFEHrana*>(Edge(I))) Check(Refs(E->MeshEdges[0], NE) && Refs(E->MeshEdges[1], NE));
  for (std::int32_t I = 0; I < Faces().GetCount(); ++I)
    if (auto* F = dynamic_cast<TTMFEPlocha*>(Face(I))) Check(Refs(F->MeshFaces[0], NF) && Refs(F->MeshFaces[1], NF));
  // Built only after the checks, because the element tests below receive MeshFaces and Nodes and
  // rely on the indexes stored in the elements.
  FTree = std::make_unique<TOctTreeNode>(this, true, 100, 8);
}

// Item is an index into Elements3D. A negative one turns into a huge unsigned value, so at()
// throws std::out_of_range for it just as for one past the end.
bool TTMFEObjekt::ItemContainsPoint(std::int32_t Item, const TXYZPt& P) const {
  return ElementContainsPoint(Elements3D.at(static_cast<std::size_t>(Item)), P, MeshFaces);
}
bool TTMFEObjekt::ItemMeetsSegment(std::int32_t Item, const TXYZPt& A, const TXYZPt& B) const {
  return ElementMeetsSegment(Elements3D.at(static_cast<std::size_t>(Item)), A, B, MeshFaces);
}
bool TTMFEObjekt::ItemMeetsTriangle(std::int32_t Item, const TXYZPt& A, const TXYZPt& B, const TXYZPt& C) const {
  return ElementMeetsTriangle(Elements3D.at(static_cast<std::size_t>(Item)), A, B, C, MeshFaces);
}
bool TTMFEObjekt::ItemMeetsBox(std::int32_t Item, const TXYZBox& Box) const {
  return ElementMeetsBox(Elements3D.at(static_cast<std::size_t>(Item)), Box, MeshFaces, Nodes);
}

// Moves the mesh links of merged topology items to the surviving ones. Back links of the removed
// items are cleared first and those of the targets set afterwards, so a source that is also listed
// as removed ends up linked to its target; the reverse order would wipe the new links. The target
// and source of a pair must be different items. A pair with a null or a non-mesh item is skipped.
void TTMFEObjekt::MergeRemoved(const std::vector<T3DVrchol*>& RemovedVertices,
                               const std::vector<T3DHrana*>& RemovedEdges, const std::vector<T3DPlocha*>& RemovedFaces,
                               T3DVrchol* TargetVertex, T3DVrchol* SourceVertex, T3DHrana* TargetEdge,
                               T3DHrana* SourceEdge, T3DPlocha* TargetFace, T3DPlocha* SourceFace) {
  // Gives null for -1 or any index out of range, so the callers below simply pass over a missing
  // node.
  auto NodeAt = [&](std::int32_t I) { return Ref(I, Nodes.size()) ? &Nodes[static_cast<std::size_t>(I)] : nullptr; };
  auto EdgeAt = [&](std::int32_t I) {
    return Ref(I, MeshEdges.size()) ? &MeshEdges[static_cast<std::size_t>(I)] : nullptr;
  };
  auto FaceAt = [&](std::int32_t I) {
    return Ref(I, MeshFaces.size()) ? &MeshFaces[static_cast<std::size_t>(I)] : nullptr;
  };
  for (T3DVrchol* V : RemovedVertices)
    if (auto* TV = dynamic_cast<TTMFEVrchol*>(V))
      if (TUzelKP* N = NodeAt(TV->MeshNode)) N->TopoVertex = -1;
  for (T3DHrana* E : RemovedEdges)
    if (auto* TE = dynamic_cast<TTMFEHrana*>(E))
      for (const auto& L : TE->MeshEdges)
        for (std::int32_t I : L)
          if (THranaKP* M = EdgeAt(I)) M->TopoEdge = -1;
  for (T3DPlocha* F : RemovedFaces)
    if (auto* TF = dynamic_cast<TTMFEPlocha*>(F))
      for (std::int32_t I : TF->MeshFaces[0])
        if (TPlochaKP* M = FaceAt(I)) M->TopoFace = -1;
  auto* TV = dynamic_cast<TTMFEVrchol*>(TargetVertex);
  auto* SV = dynamic_cast<TTMFEVrchol*>(SourceVertex);
  if (TV && SV) {
    // The target takes over the source's node and its own former MeshNode is overwritten, whereas
    // the node lists are joined.
    TV->MeshNode = SV->MeshNode;
    Append(TV->MeshNodes, SV->MeshNodes);
    // IndexOf counts from the list's base index, but back links count from zero, as ResolveMesh
    // expects: with base 1, position 5 is stored as 4. The target must already stand at its final
    // place in the list, or the link goes stale.
    if (TUzelKP* N = NodeAt(TV->MeshNode)) N->TopoVertex = Vertices().IndexOf(TV) - Vertices().GetBaseIndex();
  }
  auto* TE = dynamic_cast<TTMFEHrana*>(TargetEdge);
  auto* SE = dynamic_cast<TTMFEHrana*>(SourceEdge);
  if (TE && SE) {
    Append(TE->MeshEdges[0], SE->MeshEdges[0]);
    Append(TE->MeshEdges[1], SE->MeshEdges[1]);
    const std::int32_t Target = Edges().IndexOf(TE) - Edges().GetBaseIndex();
    // Runs over the joined list, so the target's own mesh edges are relinked together with those
    // taken from the source.
    for (std::int32_t I : TE->MeshEdges[0])
      if (THranaKP* M = EdgeAt(I)) M->TopoEdge = Target;
  }
  auto* TF = dynamic_cast<TTMFEPlocha*>(TargetFace);
  auto* SF = dynamic_cast<TTMFEPlocha*>(SourceFace);
  if (TF && SF) {
    Append(TF->MeshFaces[0], SF->MeshFaces[0]);
    Append(TF->MeshFaces[1], SF->MeshFaces[1]);
    const std::int32_t Target = Faces().IndexOf(TF) - Faces().GetBaseIndex();
    for (std::int32_t I : TF->MeshFaces[0])
      if (TPlochaKP* M = FaceAt(I)) M->TopoFace = Target;
  }
}

// ---- Data set -----------------------------------------------------------------------------------

TTMFEData::TTMFEData() = default;
TTMFEData::~TTMFEData() = default;

// Flattens the objects' arrays in object order: if the first object has 3 nodes, the second one's
// first node is NodeIndex[3]. The entries point into the objects' vectors, so anything that
// reallocates or replaces those vectors leaves them dangling until this runs again. Objects of
// other classes contribute nothing.
void TTMFEData::RebuildIndexes() {
  NodeIndex.clear();
  Index1D.clear();
  Index2D.clear();
  Index3D.clear();
  for (std::int32_t I = 0; I < Objects().GetCount(); ++I) {
    const auto* O = dynamic_cast<const TTMFEObjekt*>(Object(I));
    if (!O) continue;
    for (const auto& N : O->Nodes) NodeIndex.push_back(&N);
    for (const auto& E : O->Elements1D) Index1D.push_back(&E);
    for (const auto& E : O->Elements2D) Index2D.push_back(&E);
    for (const auto& E : O->Elements3D) Index3D.push_back(&E);
  }
}

void TTMFEData::Store(TStream& Stream, std::int32_t Context) const {
  T3DData::Store(Stream, Context);
  WriteVersion(Stream, kMeshVersion);
  // Counted from the objects themselves, not from the indexes, so the totals are right even if
  // RebuildIndexes has not run since the last change.
  std::size_t N = 0, N1 = 0, N2 = 0, N3 = 0;
  for (std::int32_t I = 0; I < Objects().GetCount(); ++I)
    if (const auto* O = dynamic_cast<const TTMFEObjekt*>(Object(I))) {
      N += O->Nodes.size();
      N1 += O->Elements1D.size();
      N2 += O->Elements2D.size();
      N3 += O->Elements3D.size();
    }
  WriteInteger(Stream, static_cast<std::int32_t>(N));
  WriteInteger(Stream, Value1);
  WriteInteger(Stream, Value2);
  WriteInteger(Stream, static_cast<std::int32_t>(N1));
  WriteInteger(Stream, static_cast<std::int32_t>(N2));
  WriteInteger(Stream, static_cast<std::int32_t>(N3));
  WriteRecords(Stream, Gaps1D, &WriteGap1D);
  WriteRecords(Stream, Gaps2D, &WriteGap2D);
  WriteObject(Stream, Owned.get(), Context);
}

void TTMFEData::Load(TStream& Stream, std::int32_t Context) {
  T3DData::Load(Stream, Context);
  ReadVersion(Stream, kMeshVersion);
  const std::int32_t N = ReadInteger(Stream);
  Value1 = ReadInteger(Stream);
  Value2 = ReadInteger(Stream);
  const std::int32_t N1 = ReadInteger(Stream), N2 = ReadInteger(Stream), N3 = ReadInteger(Stream);
  Gaps1D = ReadRecords(Stream, kGap1DSize, &ReadGap1D);
  Gaps2D = ReadRecords(Stream, kGap2DSize, &ReadGap2D);
  Owned = ReadObject(Stream, Context);
  // Must precede the checks, which compare the stored totals with the sizes of the freshly built
  // indexes.
  RebuildIndexes();
  // The stored counts size the indexes: they must match what the objects hold.
  Check(N >= 0 && static_cast<std::size_t>(N) == NodeIndex.size());
  Check(N1 >= 0 && static_cast<std::size_t>(N1) == Index1D.size());
  Check(N2 >= 0 && static_cast<std::size_t>(N2) == Index2D.size());
  Check(N3 >= 0 && static_cast<std::size_t>(N3) == Index3D.size());
}

}  // namespace velt::fem
