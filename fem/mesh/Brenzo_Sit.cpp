#include "Brenzo_Sit.h"

#include "ComCreate.h"
#include "ComUtils.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "KVInitExit.h"
#include "QL_Units.h"
#include "RtlMathErrors.h"
#include "StreamAdapter.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>

namespace velt::fem {

namespace {

[[noreturn]] void Assertion(int Line) { RaiseInternalError(kMeshUnit, Line); }

[[noreturn]] void ReadFault(const char* What) {
  throw EReadError(std::string("Chyba čtení: síť: ") + What);
}

double Cross(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  return (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
}

std::int64_t Remaining(TStream& Stream) { return Stream.GetSize() - Stream.GetPosition(); }

void WriteIntArray(TStream& Stream, const TIntArray& A) {
  WriteInteger(Stream, static_cast<std::int32_t>(A.size()));
  for (std::int32_t V : A) WriteInteger(Stream, V);
}

// A count is checked against what the stream still holds before anything is allocated.
std::int32_t ReadCount(TStream& Stream, std::int64_t ItemSize) {
  const std::int32_t N = ReadInteger(Stream);
  if (N < 0 || N * ItemSize > Remaining(Stream)) ReadFault("počet přesahuje data");
  return N;
}

TIntArray ReadIntArray(TStream& Stream) {
  TIntArray A(static_cast<std::size_t>(ReadCount(Stream, 4)));
  for (std::int32_t& V : A) V = ReadInteger(Stream);
  return A;
}

// Regions keep their lines in the order of the lines' positions in the mesh.
int CompareLinePositions(const TVeltObject* A, const TVeltObject* B) {
  const auto* La = static_cast<const TQMKLinie*>(A);
  const auto* Lb = static_cast<const TQMKLinie*>(B);
  const std::int32_t Pa = La->Data ? La->Data->Lines->IndexOf(La) : La->Index;
  const std::int32_t Pb = Lb->Data ? Lb->Data->Lines->IndexOf(Lb) : Lb->Index;
  return Pa < Pb ? -1 : (Pa > Pb ? 1 : 0);
}

std::unique_ptr<TWRCollection> NewLineRefs() {
  auto L = NewRefCollection();
  L->SetCompare(CompareLinePositions);
  return L;
}

com::ComPtr<errorlist::IVeltErrorList> NewErrorList() {
  return com::ComPtr<errorlist::IVeltErrorList>(errorlist::ErrorList::Create().Get());
}

}  // namespace

// ---- TQMKBase ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKBase, TVeltObject)

void TQMKBase::ResetSort() { SetUnsetInt(ParentRegion); }

void TQMKBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ParentRegion = ReadInteger(Stream);
}

void TQMKBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, ParentRegion);
}

std::unique_ptr<TVeltObject> TQMKBase::Clone(std::int32_t Context) const {
  auto Copy = TVeltObject::Clone(Context);
  static_cast<TQMKBase*>(Copy.get())->Data = Data;
  return Copy;
}

// ---- TQMKUzel ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKUzel, TQMKBase)

void TQMKUzel::ResetSort() {
  TQMKBase::ResetSort();
  ListA.clear();
  ListB.clear();
}

void TQMKUzel::Load(TStream& Stream, std::int32_t Context) {
  TQMKBase::Load(Stream, Context);
  const std::int32_t V = ReadVersion(Stream, 2);
  const TXYPt P = ReadXYPoint(Stream);
  X = P.X;
  Y = P.Y;
  ListA = ReadIntArray(Stream);
  ListB = ReadIntArray(Stream);
  if (V == 1) ReadIntArray(Stream);
  else if (V == 0) ReadInteger(Stream);
  Zahusteni_Delka = ReadDouble(Stream);
  Zahusteni_Dosah = ReadDouble(Stream);
  RequireInRange({{Zahusteni_Delka, TQMKData::kZahusteniRange, "délka zahuštění"}, {Zahusteni_Dosah, TQMKData::kZahusteniRange, "dosah zahuštění"}});
}

void TQMKUzel::Store(TStream& Stream, std::int32_t Context) const {
  TQMKBase::Store(Stream, Context);
  WriteVersion(Stream, 2);
  WriteXYPoint(Stream, Point());
  WriteIntArray(Stream, ListA);
  WriteIntArray(Stream, ListB);
  WriteDouble(Stream, Zahusteni_Delka);
  WriteDouble(Stream, Zahusteni_Dosah);
}

// ---- TQMKLinie ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKLinie, TQMKBase)

TQMKLinie::TQMKLinie() : Polyline(std::make_unique<TXYPtList>()) {}
TQMKLinie::TQMKLinie(TQMKData* Owner) : TQMKBase(Owner), Polyline(std::make_unique<TXYPtList>()) {}

void TQMKLinie::ResetSort() {
  TQMKBase::ResetSort();
  Polyline->Clear();
  SetUnsetInt(Region1);
  SetUnsetInt(Region2);
}

void TQMKLinie::ResetMesh() {
  TQMKBase::ResetMesh();
  for (TIntArray* A : {&BeamElements, &TransitionElements1, &TransitionElements2, &EdgeChain1, &EdgeChain2,
                       &BeamEdgeChain, &ReservedChains[0], &ReservedChains[1], &ReservedChains[2],
                       &ReservedChains[3]})
    A->clear();
}

void TQMKLinie::Load(TStream& Stream, std::int32_t Context) {
  TQMKBase::Load(Stream, Context);
  const std::int32_t V = ReadVersion(Stream, 4);
  FStartRead = ReadInteger(Stream);
  FEndRead = ReadInteger(Stream);
  StartNode = EndNode = nullptr;
  if (V >= 4) {
    LineKind = ReadInteger(Stream);
    RequireInRange({WholeValue(LineKind, kLineKindRange, "tvar linie")});
    Centre = ReadXYPoint(Stream);
    Radius = ReadDouble(Stream);
    PositiveSense = ReadByte(Stream) != 0;
    StartAngle = ReadDouble(Stream);
  } else {
    LineKind = 0;
  }
  Region1 = ReadInteger(Stream);
  Region2 = ReadInteger(Stream);
  if (V < 3) ReadIntArray(Stream);
  if (V >= 1) EdgeChain1 = ReadIntArray(Stream);
  if (V >= 3) EdgeChain2 = ReadIntArray(Stream);
  if (V < 2) ReadByte(Stream);
  Zahusteni_Delka = ReadDouble(Stream);
  Zahusteni_Dosah = ReadDouble(Stream);
  RequireInRange({{Zahusteni_Delka, TQMKData::kZahusteniRange, "délka zahuštění"}, {Zahusteni_Dosah, TQMKData::kZahusteniRange, "dosah zahuštění"}});
  if (V >= 2) {
    Polyline = ReadXYPtList(Stream, Context);
    if (!Polyline) Polyline = std::make_unique<TXYPtList>();
  } else {
    Polyline = std::make_unique<TXYPtList>();
  }
  if (V >= 3) {
    IsBeam = ReadByte(Stream) != 0;
    BeamElements = ReadIntArray(Stream);
    HasTransition1 = ReadByte(Stream) != 0;
    TransitionElements1 = ReadIntArray(Stream);
    HasTransition2 = ReadByte(Stream) != 0;
    TransitionElements2 = ReadIntArray(Stream);
    BeamEdgeChain = ReadIntArray(Stream);
    for (TIntArray& R : ReservedChains) R = ReadIntArray(Stream);
  } else {
    ClearLineFlags();
  }
}

void TQMKLinie::Store(TStream& Stream, std::int32_t Context) const {
  TQMKBase::Store(Stream, Context);
  WriteVersion(Stream, 4);
  WriteInteger(Stream, StartNode && Data ? Data->Nodes->IndexOf(StartNode) : -1);
  WriteInteger(Stream, EndNode && Data ? Data->Nodes->IndexOf(EndNode) : -1);
  WriteInteger(Stream, LineKind);
  WriteXYPoint(Stream, Centre);
  WriteDouble(Stream, Radius);
  WriteByte(Stream, PositiveSense ? 1 : 0);
  WriteDouble(Stream, StartAngle);
  WriteInteger(Stream, Region1);
  WriteInteger(Stream, Region2);
  WriteIntArray(Stream, EdgeChain1);
  WriteIntArray(Stream, EdgeChain2);
  WriteDouble(Stream, Zahusteni_Delka);
  WriteDouble(Stream, Zahusteni_Dosah);
  WriteObject(Stream, Polyline.get(), Context);
  WriteByte(Stream, IsBeam ? 1 : 0);
  WriteIntArray(Stream, BeamElements);
  WriteByte(Stream, HasTransition1 ? 1 : 0);
  WriteIntArray(Stream, TransitionElements1);
  WriteByte(Stream, HasTransition2 ? 1 : 0);
  WriteIntArray(Stream, TransitionElements2);
  WriteIntArray(Stream, BeamEdgeChain);
  for (const TIntArray& R : ReservedChains) WriteIntArray(Stream, R);
}

std::unique_ptr<TVeltObject> TQMKLinie::Clone(std::int32_t Context) const {
  auto Copy = TQMKBase::Clone(Context);
  auto* L = static_cast<TQMKLinie*>(Copy.get());
  L->StartNode = StartNode;
  L->EndNode = EndNode;
  return Copy;
}

// ---- TQMKOblast --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKOblast, TQMKBase)

TQMKOblast::TQMKOblast() : Lines(NewLineRefs()), Polygon(std::make_unique<THXPolygon>()) {}
TQMKOblast::TQMKOblast(TQMKData* Owner, bool MacroElement)
    : TQMKBase(Owner), Lines(NewLineRefs()), IsMacroElement(MacroElement), Polygon(std::make_unique<THXPolygon>()) {}

void TQMKOblast::AddLine(TQMKLinie* L) {
  if (Lines->IndexOf(L) < 0) Lines->Add(L);
}

void TQMKOblast::ResetSort() {
  TQMKBase::ResetSort();
  ListA.clear();
  ListB.clear();
  InnerLines.clear();
  InnerRegions.clear();
  Polygon->Clear();
}

void TQMKOblast::ResetMesh() {
  TQMKBase::ResetMesh();
  VysledneSchemaSite = 0;
  Elements.clear();
}

void TQMKOblast::Load(TStream& Stream, std::int32_t Context) {
  TQMKBase::Load(Stream, Context);
  const std::int32_t V = ReadVersion(Stream, 2);
  FLinesRead.clear();
  if (auto L = ReadObjectAs<TLongintList>(Stream, Context))
    for (std::int32_t I = 0; I < L->GetCount(); ++I) FLinesRead.push_back(L->GetValue(L->GetBaseIndex() + I));
  Polygon = ReadObjectAs<THXPolygon>(Stream, Context);
  if (!Polygon) Polygon = std::make_unique<THXPolygon>();
  ListA = ReadIntArray(Stream);
  ListB = ReadIntArray(Stream);
  InnerLines = ReadIntArray(Stream);
  InnerRegions = ReadIntArray(Stream);
  ZadaneSchemaSite = ReadInteger(Stream);
  VysledneSchemaSite = ReadInteger(Stream);
  Elements = ReadIntArray(Stream);
  IsMacroElement = V >= 2 ? ReadByte(Stream) != 0 : true;
}

void TQMKOblast::Store(TStream& Stream, std::int32_t Context) const {
  TQMKBase::Store(Stream, Context);
  WriteVersion(Stream, 2);
  TLongintList Positions;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I)
    Positions.Add(Data ? Data->Lines->IndexOf(Line(I)) : -1);
  WriteObject(Stream, &Positions, Context);
  WriteObject(Stream, Polygon.get(), Context);
  WriteIntArray(Stream, ListA);
  WriteIntArray(Stream, ListB);
  WriteIntArray(Stream, InnerLines);
  WriteIntArray(Stream, InnerRegions);
  WriteInteger(Stream, ZadaneSchemaSite);
  WriteInteger(Stream, VysledneSchemaSite);
  WriteIntArray(Stream, Elements);
  WriteByte(Stream, IsMacroElement ? 1 : 0);
}

std::unique_ptr<TVeltObject> TQMKOblast::Clone(std::int32_t Context) const {
  auto Copy = TQMKBase::Clone(Context);
  auto* R = static_cast<TQMKOblast*>(Copy.get());
  R->Lines = NewLineRefs();
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) R->Lines->Add(Line(I));
  return Copy;
}


// ---- geometry of lines and regions -------------------------------------------------------------

namespace {

constexpr double kTwoPi = 2 * M_PI;

double AngleAt(const TXYPt& C, const TXYPt& P) { return std::atan2(P.Y - C.Y, P.X - C.X); }

// The counter-clockwise angle from the start to the end around the centre, in [0, 2π).
double CounterClockwiseSweep(const TXYPt& C, const TXYPt& A, const TXYPt& B) {
  const double A0 = AngleAt(C, A);
  double A1 = AngleAt(C, B);
  while (A1 < A0) A1 += kTwoPi;
  return A1 - A0;
}

// Pieces of a curved line: 20 without a densification length, else length over it, at least Min.
std::int32_t Pieces(double Length, double Delka, std::int32_t Min) {
  if (Delka == 0) return 20;
  const double N = std::nearbyint(Length / Delka);
  return N < Min ? Min : static_cast<std::int32_t>(std::min(N, 1e6));
}

}  // namespace

TXYPt TQMKLinie::StartPoint() const {
  if (!StartNode) Assertion(__LINE__);
  return StartNode->Point();
}

TXYPt TQMKLinie::EndPoint() const {
  if (!EndNode) Assertion(__LINE__);
  return EndNode->Point();
}

double TQMKLinie::Length() const {
  switch (LineKind) {
    case 0:
      return XYDistance(StartPoint(), EndPoint());
    case 1:
      if (StartNode != EndNode && !SameXYPoint(StartPoint(), EndPoint()))
        return CounterClockwiseSweep(Centre, StartPoint(), EndPoint()) * Radius;
      return kTwoPi * Radius;
    case 2:
      return kTwoPi * Radius;
    default:
      Assertion(__LINE__);
  }
}

void TQMKLinie::BuildPolyline() {
  Polyline->Clear();
  if (Data && Data->TempData) {
    const TQMKTempData& T = *Data->TempData;
    const auto Self = static_cast<std::size_t>(Data->Lines->IndexOf(this));
    for (std::int32_t G : T.LineGenNodes.at(Self)) Polyline->Add(T.GenPoints.at(static_cast<std::size_t>(G)));
    return;
  }
  switch (LineKind) {
    case 0:
      Polyline->Add(StartPoint());
      Polyline->Add(EndPoint());
      return;
    case 1: {
      const TXYPt A = StartPoint(), B = EndPoint();
      double Sweep = kTwoPi;
      if (StartNode != EndNode && !SameXYPoint(A, B)) {
        Sweep = CounterClockwiseSweep(Centre, A, B);
        if (!PositiveSense) Sweep = kTwoPi - Sweep;
      }
      const std::int32_t N = Pieces(Length(), Zahusteni_Delka, 2);
      const double Step = (PositiveSense ? Sweep : -Sweep) / N;
      const double A0 = AngleAt(Centre, A);
      Polyline->Add(A);
      for (std::int32_t K = 1; K < N; ++K)
        Polyline->Add({Centre.X + Radius * std::cos(A0 + K * Step), Centre.Y + Radius * std::sin(A0 + K * Step)});
      Polyline->Add(B);
      return;
    }
    case 2: {
      const std::int32_t N = Pieces(Length(), Zahusteni_Delka, 3);
      const double Step = (PositiveSense ? kTwoPi : -kTwoPi) / N;
      const double A0 = StartAngle * M_PI / 180;
      for (std::int32_t K = 0; K <= N; ++K)
        Polyline->Add({Centre.X + Radius * std::cos(A0 + K * Step), Centre.Y + Radius * std::sin(A0 + K * Step)});
      return;
    }
    default:
      Assertion(__LINE__);
  }
}

bool TQMKLinie::SameAs(const TQMKLinie& O) const {
  if (LineKind != O.LineKind) return false;
  const bool SameCircle =
      SameValueEps(Centre.X, O.Centre.X) && SameValueEps(Centre.Y, O.Centre.Y) && SameValueEps(Radius, O.Radius);
  switch (LineKind) {
    case 0:
      return (StartNode == O.StartNode && EndNode == O.EndNode) || (StartNode == O.EndNode && EndNode == O.StartNode);
    case 1:
      return SameCircle && ((StartNode == O.StartNode && EndNode == O.EndNode && PositiveSense == O.PositiveSense) ||
                            (StartNode == O.EndNode && EndNode == O.StartNode && PositiveSense != O.PositiveSense));
    case 2:
      return SameCircle;
    default:
      return false;
  }
}

namespace {

// The node of the edge that lies at P, NodeA tested first; -1 when neither does.
std::int32_t EdgeNodeAt(const TQMKData& D, std::int32_t Edge, const TXYPt& P) {
  const TEdge& E = D.Edges.at(static_cast<std::size_t>(Edge));
  for (std::int32_t N : {E.NodeA, E.NodeB})
    if (SameXYPoint(D.MeshNodes.at(static_cast<std::size_t>(N)), P)) return N;
  return -1;
}

}  // namespace

void TQMKLinie::StartMeshNodes(std::int32_t& Node1, std::int32_t& Node2) const {
  Node1 = Node2 = -1;
  if (!StartNode) return;
  if (Region1 != -1 && !EdgeChain1.empty()) Node1 = EdgeNodeAt(*Data, EdgeChain1.front(), StartPoint());
  if (Region2 != -1 && !EdgeChain2.empty()) Node2 = EdgeNodeAt(*Data, EdgeChain2.front(), StartPoint());
}

void TQMKLinie::EndMeshNodes(std::int32_t& Node1, std::int32_t& Node2) const {
  Node1 = Node2 = -1;
  if (!EndNode) return;
  if (Region1 != -1 && !EdgeChain1.empty()) Node1 = EdgeNodeAt(*Data, EdgeChain1.back(), EndPoint());
  if (Region2 != -1 && !EdgeChain2.empty()) Node2 = EdgeNodeAt(*Data, EdgeChain2.back(), EndPoint());
}

std::int32_t TQMKLinie::FirstBeamNode() const {
  if (!IsBeam) return -1;
  if (BeamElements.empty()) Assertion(__LINE__);
  return Data->Elements.at(static_cast<std::size_t>(BeamElements.front())).Nodes.at(0);
}

std::int32_t TQMKLinie::LastBeamNode() const {
  if (!IsBeam) return -1;
  if (BeamElements.empty()) Assertion(__LINE__);
  return Data->Elements.at(static_cast<std::size_t>(BeamElements.back())).Nodes.at(1);
}

void TQMKOblast::BuildPolygon() {
  Polygon->Clear();
  const std::int32_t N = Lines->GetCount();
  if (N == 0) return;
  if (N == 1) {
    TQMKLinie* L = Line(0);
    if (L->LineKind == 0) Assertion(__LINE__);
    for (std::int32_t I = 1; I < L->Polyline->GetCount(); ++I) Polygon->Add(L->Polyline->GetPoint(I));
    return;
  }
  std::vector<TQMKLinie*> Rest;
  for (std::int32_t I = 0; I < N; ++I) Rest.push_back(Line(I));
  TQMKLinie* First = Rest.front();
  if (!First->StartNode || !First->EndNode) Assertion(__LINE__);
  Rest.erase(Rest.begin());
  for (std::int32_t I = 0; I < First->Polyline->GetCount(); ++I) Polygon->Add(First->Polyline->GetPoint(I));
  TQMKUzel* End = First->EndNode;
  while (End != First->StartNode) {
    auto Next = std::find_if(Rest.begin(), Rest.end(), [&](TQMKLinie* L) {
      if (!L->StartNode || !L->EndNode) Assertion(__LINE__);
      return L->StartNode == End || L->EndNode == End;
    });
    if (Next == Rest.end()) return;  // an open chain: nothing continues it
    TQMKLinie* L = *Next;
    const std::int32_t M = L->Polyline->GetCount();
    if (L->StartNode == End) {
      for (std::int32_t I = 1; I < M; ++I) Polygon->Add(L->Polyline->GetPoint(I));
      End = L->EndNode;
    } else {
      for (std::int32_t I = M - 2; I >= 0; --I) Polygon->Add(L->Polyline->GetPoint(I));
      End = L->StartNode;
    }
    Rest.erase(Next);
  }
}

bool TQMKOblast::BoundarySegments(TSegmentArray& Segments) const {
  Segments.clear();
  const std::int32_t N = Lines->GetCount();
  if (N == 0) return true;
  if (N == 1) {
    const TQMKLinie* L = Line(0);
    if (L->LineKind == 0) return false;
    Segments.push_back({3, L->Centre, L->Centre, L->Radius, L->PositiveSense});
    return true;
  }
  std::vector<TQMKLinie*> Chain;
  for (std::int32_t I = 0; I < N; ++I) {
    if (Line(I)->LineKind == 2 || !Line(I)->StartNode || !Line(I)->EndNode) Assertion(__LINE__);
    Chain.push_back(Line(I));
  }
  const TQMKUzel* Start = Chain[0]->StartNode;
  Segments.push_back({0, Chain[0]->StartPoint(), {0, 0}, 0, true});
  const TQMKUzel* End = Start;
  for (std::size_t I = 0; I < Chain.size(); ++I) {
    // The first later line with an end node at the chain's end takes this position.
    auto Next = std::find_if(Chain.begin() + static_cast<std::ptrdiff_t>(I), Chain.end(),
                             [&](const TQMKLinie* L) { return L->StartNode == End || L->EndNode == End; });
    if (Next == Chain.end()) {
      Segments.clear();
      return false;
    }
    std::iter_swap(Chain.begin() + static_cast<std::ptrdiff_t>(I), Next);
    const TQMKLinie* L = Chain[I];
    const bool Forwards = L->StartNode == End;
    End = Forwards ? L->EndNode : L->StartNode;
    if (L->LineKind == 0) Segments.push_back({1, End->Point(), {0, 0}, 0, true});
    else Segments.push_back({2, End->Point(), L->Centre, L->Radius, Forwards ? L->PositiveSense : !L->PositiveSense});
  }
  return End == Start;
}

bool TQMKOblast::SameLines(const TQMKOblast& O) const {
  if (Lines->GetCount() != O.Lines->GetCount()) return false;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I)
    if (Line(I) != O.Line(I)) return false;
  return true;
}

namespace {

// The change of direction from P towards A to P towards B, in (-π, π].
double Turn(const TXYPt& P, const TXYPt& A, const TXYPt& B) {
  return std::atan2((A.X - P.X) * (B.Y - P.Y) - (A.Y - P.Y) * (B.X - P.X),
                    (A.X - P.X) * (B.X - P.X) + (A.Y - P.Y) * (B.Y - P.Y));
}

// Within the tolerance of the segment between its ends (the ends themselves are tested apart).
bool NearSegment(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  const double Dx = B.X - A.X, Dy = B.Y - A.Y, L2 = Dx * Dx + Dy * Dy;
  if (L2 <= 0) return false;
  const double T = ((P.X - A.X) * Dx + (P.Y - A.Y) * Dy) / L2;
  return T > 0 && T < 1 && std::fabs((P.X - A.X) * Dy - (P.Y - A.Y) * Dx) / std::sqrt(L2) <= CompareTolerance;
}

bool OnArc(const TXYPt& C, double R, const TXYPt& A, const TXYPt& B, bool Positive, const TXYPt& P) {
  if (std::fabs(XYDistance(C, P) - R) > CompareTolerance) return false;
  const double Whole = Positive ? CounterClockwiseSweep(C, A, B) : CounterClockwiseSweep(C, B, A);
  const double Part = Positive ? CounterClockwiseSweep(C, A, P) : CounterClockwiseSweep(C, B, P);
  return Part <= Whole || SameXYPoint(P, A) || SameXYPoint(P, B);
}

}  // namespace

int PointInSegments(const TSegmentArray& S, const TXYPt& P) {
  if (S.empty()) return -1;
  // The winding number: the turn seen from P along each piece. An arc turns as its chord does,
  // plus one whole turn (in its sense) when P lies between the chord and the arc.
  double Winding = 0;
  TXYPt Prev = S.front().P;
  for (const TSegment& G : S) {
    if (G.Kind == 3) {
      const double D = XYDistance(G.Centre, P);
      if (std::fabs(D - G.Radius) <= CompareTolerance) return 0;
      if (D < G.Radius) Winding += G.Positive ? kTwoPi : -kTwoPi;
      continue;
    }
    if (G.Kind == 0) {
      Prev = G.P;
      continue;
    }
    if (SameXYPoint(P, Prev) || SameXYPoint(P, G.P)) return 0;
    if (G.Kind == 1) {
      if (NearSegment(Prev, G.P, P)) return 0;
    } else if (OnArc(G.Centre, G.Radius, Prev, G.P, G.Positive, P)) {
      return 0;
    }
    if (G.Kind == 2 && XYDistance(G.Centre, P) < G.Radius) {
      // The arc's middle says on which side of the chord the arc bulges.
      const double A0 = AngleAt(G.Centre, Prev);
      const double Sweep = G.Positive ? CounterClockwiseSweep(G.Centre, Prev, G.P)
                                      : -CounterClockwiseSweep(G.Centre, G.P, Prev);
      const TXYPt Mid{G.Centre.X + G.Radius * std::cos(A0 + Sweep / 2), G.Centre.Y + G.Radius * std::sin(A0 + Sweep / 2)};
      const double SideP = Cross(Prev, G.P, P), SideMid = Cross(Prev, G.P, Mid);
      if (std::fabs(SideP) <= CompareTolerance * XYDistance(Prev, G.P)) {
        // On the chord (a half circle's centre) the chord's turn is half a turn either way: the
        // arc is walked in two halves through its middle, neither of which passes P.
        Winding += Turn(P, Prev, Mid) + Turn(P, Mid, G.P);
      } else {
        Winding += Turn(P, Prev, G.P);
        if (SideP * SideMid > 0) Winding += G.Positive ? kTwoPi : -kTwoPi;
      }
    } else {
      Winding += Turn(P, Prev, G.P);
    }
    Prev = G.P;
  }
  return std::fabs(Winding) > M_PI ? 1 : -1;
}

// ---- TQMKSkupiny -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKSkupiny, TVeltObject)

void TQMKSkupiny::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Skupiny.assign(static_cast<std::size_t>(ReadCount(Stream, 4)), {});
  for (TIntArray& G : Skupiny) G = ReadIntArray(Stream);
}

void TQMKSkupiny::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Skupiny.size()));
  for (const TIntArray& G : Skupiny) WriteIntArray(Stream, G);
}

// ---- start-up ----------------------------------------------------------------------------------

void BrenzoSitInit() {
  // The point tolerance follows the number format of lengths. The units' own start-up sets it
  // too; whichever of the two runs last, the tolerance is the same.
  const com::ComPtr<units::IFU_Base> Length = QLUnit(ql_unit::kMainLength);
  if (!Length) return;
  com::ComPtr<format::IFloatFormatAttr> Format;
  if (com::SUCCEEDED(Length->GetFormat(Format.Put())) && Format) SetCompareTolerance(Format.Get());
}

namespace {
const bool StartUpRegistered = [] {
  RegisterUnitProcs(&BrenzoSitInit, nullptr, kMeshUnit);
  return true;
}();
}  // namespace

// ---- TQMKData ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKData, TVeltObject)

void RegisterMeshClasses() {
  static const bool Registered = [] {
    RegisterPersistentClasses({TQMKData::StaticClass(), TQMKUzel::StaticClass(), TQMKLinie::StaticClass(),
                               TQMKOblast::StaticClass(), TQMKSkupiny::StaticClass()});
    errorlist::RegisterErrorListClass();
    return true;
  }();
  (void)Registered;
}

TQMKData::TQMKData()
    : Nodes(NewCollection()),
      Lines(NewCollection()),
      Regions(NewCollection()),
      SortErrors(NewErrorList()),
      MeshErrors(NewErrorList()) {
  RegisterMeshClasses();
  Connect();
}

TQMKData::~TQMKData() {
  Disconnect();
  // The tree asks this object for its items; it goes first.
  QuadTree.reset();
}

void TQMKData::Connect() {
  // The sorter and the corrector are the program's own and are made directly: they are never
  // looked up by class id, so no registration on the machine can put another object in their
  // place with the mesh in its hands.
  auto* Base = static_cast<sorter2d::I2DBaseData*>(static_cast<meshgen::I2DGenData*>(this));
  try {
    Sorter = sorter2d::TVelt2DSorter::Create();
    Sorter->put_Data(Base);
    Corrector = sorter2d::TVelt2DCorrector::Create();
    Corrector->put_Data(Base);
    com::OleCheck(com::CoCreateInstance(meshgen::CLSID_Velt2DGenerator(), &Generator));
    Generator->put_Data(static_cast<meshgen::I2DGenData*>(this));
    com::OleCheck(com::CoCreateInstance(meshgen::CLSID_VeltOptimizer(), &Optimizer));
    Optimizer->put_Data(static_cast<meshgen::IVeltOptimizerData*>(this));
  } catch (...) {
    Disconnect();
    throw;
  }
}

void TQMKData::Disconnect() {
  // The components keep the data pointers without counting them: each is told to let go first.
  if (Sorter) Sorter->put_Data(nullptr);
  if (Corrector) Corrector->put_Data(nullptr);
  if (Generator) Generator->put_Data(nullptr);
  if (Optimizer) Optimizer->put_Data(nullptr);
  Sorter.Reset();
  Corrector.Reset();
  Generator.Reset();
  Optimizer.Reset();
}

std::int32_t TQMKData::FindNode(const TXYPt& P) const {
  for (std::int32_t I = 0; I < Nodes->GetCount(); ++I)
    if (XYDistance(Node(I)->Point(), P) <= CompareTolerance) return I;
  return -1;
}

std::int32_t TQMKData::AddNode(const TXYPt& P) {
  auto* N = new TQMKUzel(this);
  N->X = P.X;
  N->Y = P.Y;
  return Nodes->Add(N);
}

std::int32_t TQMKData::FindOrAddNode(const TXYPt& P) {
  for (std::int32_t I = 0; I < Nodes->GetCount(); ++I)
    if (SameXYPoint(Node(I)->Point(), P)) return I;
  return AddNode(P);
}

std::int32_t TQMKData::FindOrAddLine(TQMKUzel* A, TQMKUzel* B) {
  if (Nodes->IndexOf(B) < Nodes->IndexOf(A)) std::swap(A, B);
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I)
    if (Line(I)->StartNode == A && Line(I)->EndNode == B) return I;
  auto* L = new TQMKLinie(this);
  L->StartNode = A;
  L->EndNode = B;
  return Lines->Add(L);
}

std::int32_t TQMKData::AddRegion(const TXYPtList& Points) {
  if (Points.GetBaseIndex() != 0) Assertion(__LINE__);
  std::vector<TXYPt> P;
  for (std::int32_t I = 0; I < Points.GetCount(); ++I) P.push_back(Points.GetPoint(I));
  if (P.empty()) Assertion(__LINE__);
  if (!SameXYPoint(P.back(), P.front())) P.push_back(P.front());
  std::vector<TQMKUzel*> N;
  for (std::size_t I = 0; I + 1 < P.size(); ++I) N.push_back(Node(FindOrAddNode(P[I])));
  auto R = std::make_unique<TQMKOblast>(this, true);
  for (std::size_t I = 0; I < N.size(); ++I) {
    TQMKUzel* B = N[(I + 1) % N.size()];
    if (B == N[I]) continue;  // a repeated point makes no line
    R->AddLine(Line(FindOrAddLine(N[I], B)));
  }
  return Regions->Add(R.release());
}

std::int32_t TQMKData::AddLine(const TXYPt& A, const TXYPt& B) {
  const std::int32_t Na = FindNode(A), Nb = FindNode(B);
  if (Na < 0 || Nb < 0) Assertion(__LINE__);
  auto* L = new TQMKLinie(this);
  L->StartNode = Node(Na);
  L->EndNode = Node(Nb);
  return Lines->Add(L);
}

std::int32_t TQMKData::AddArc(const TXYPt& A, const TXYPt& B, const TXYPt& Centre, double Radius,
                              bool PositiveSense) {
  const std::int32_t Na = FindNode(A), Nb = FindNode(B);
  if (Na < 0 || Nb < 0) Assertion(__LINE__);
  auto* L = new TQMKLinie(this);
  L->StartNode = Node(Na);
  L->EndNode = Node(Nb);
  L->LineKind = 1;
  L->Centre = Centre;
  L->Radius = Radius;
  L->PositiveSense = PositiveSense;
  return Lines->Add(L);
}

std::int32_t TQMKData::AddCircle(const TXYPt& Centre, double Radius, double StartAngle, bool PositiveSense) {
  auto* L = new TQMKLinie(this);
  L->LineKind = 2;
  L->Centre = Centre;
  L->Radius = Radius;
  L->StartAngle = StartAngle;
  L->PositiveSense = PositiveSense;
  return Lines->Add(L);
}

void TQMKData::SetNodeZahusteni(std::int32_t I, double Dosah, double Delka) {
  Node(I)->Zahusteni_Dosah = Dosah;
  Node(I)->Zahusteni_Delka = Delka;
}

void TQMKData::SetLineZahusteni(std::int32_t I, double Dosah, double Delka) {
  Line(I)->Zahusteni_Dosah = Dosah;
  Line(I)->Zahusteni_Delka = Delka;
}

std::int32_t TQMKData::AddMeshNode(const TXYPt& P) {
  MeshNodes.push_back(P);
  return static_cast<std::int32_t>(MeshNodes.size()) - 1;
}

std::int32_t TQMKData::MeshNodeOfGenPoint(std::int32_t GenPoint, TIntArray& Memo) {
  std::int32_t& Known = Memo.at(static_cast<std::size_t>(GenPoint));
  if (Known == -1) Known = AddMeshNode(TempData->GenPoints.at(static_cast<std::size_t>(GenPoint)));
  return Known;
}

TQMKTempData::TQMKTempData(TQMKData* Owner) : Data(Owner) {
  if (!Owner) Assertion(__LINE__);
  NodeMeshNode.assign(static_cast<std::size_t>(Owner->Nodes->GetCount()), -1);
  const auto N = static_cast<std::size_t>(Owner->Lines->GetCount());
  LineSide1Nodes.resize(N);
  LineSide2Nodes.resize(N);
  LineGenNodes.resize(N);
}

void TQMKData::ClearMesh() {
  for (auto* C : {Nodes.get(), Lines.get(), Regions.get()})
    for (std::int32_t I = 0; I < C->GetCount(); ++I) static_cast<TQMKBase*>(C->GetItem(I))->ResetMesh();
  QuadTree.reset();
  MeshNodes.clear();
  Edges.clear();
  Elements.clear();
  NodePairs.clear();
  MeshValid = false;
  PlaneFirst = BeamFirst = TransitionFirst = -1;
  PlaneCount = BeamCount = TransitionCount = 0;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) Line(I)->BuildPolyline();
  for (std::int32_t I = 0; I < Regions->GetCount(); ++I) Region(I)->BuildPolygon();
}

void TQMKData::ClearAll() {
  ClearMesh();
  for (auto* C : {Nodes.get(), Lines.get(), Regions.get()})
    for (std::int32_t I = 0; I < C->GetCount(); ++I) static_cast<TQMKBase*>(C->GetItem(I))->ResetSort();
  Sorted = false;
}

void TQMKData::Renumber() {
  for (auto* C : {Nodes.get(), Lines.get(), Regions.get()})
    for (std::int32_t I = 0; I < C->GetCount(); ++I) static_cast<TQMKBase*>(C->GetItem(I))->Index = I;
}

void TQMKData::RebuildQuadTree() {
  QuadTree.reset();
  QuadTree = std::make_unique<TQuadTreeNode>(this, true, 8, 5);
}

// ---- what the corrector asks ------------------------------------------------------------------

com::HRESULT TQMKData::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == meshgen::IVeltOptimizerData::iid()) {
    *object = static_cast<meshgen::IVeltOptimizerData*>(this);
    return com::S_OK;
  }
  if (iid == sorter2d::I2DBaseData::iid() || iid == meshgen::I2DGenData::iid()) {
    *object = static_cast<meshgen::I2DGenData*>(this);
    return com::S_OK;
  }
  if (iid == sorter2d::I2DCorrectorData::iid()) {
    *object = static_cast<sorter2d::I2DCorrectorData*>(this);
    return com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

void TQMKData::MergeNodes() {
  for (std::int32_t I = 0; I < Nodes->GetCount(); ++I) {
    TQMKUzel* Kept = Node(I);
    for (std::int32_t J = Nodes->GetCount() - 1; J > I; --J) {
      TQMKUzel* Other = Node(J);
      if (!SameXYPoint(Kept->Point(), Other->Point())) continue;
      for (std::int32_t K = 0; K < Lines->GetCount(); ++K) {
        if (Line(K)->StartNode == Other) Line(K)->StartNode = Kept;
        if (Line(K)->EndNode == Other) Line(K)->EndNode = Kept;
      }
      Nodes->AtDelete(J);
      delete Other;
    }
  }
}

void TQMKData::MergeLines() {
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) {
    TQMKLinie* Kept = Line(I);
    for (std::int32_t J = Lines->GetCount() - 1; J > I; --J) {
      TQMKLinie* Other = Line(J);
      if (!Kept->SameAs(*Other)) continue;
      for (std::int32_t R = 0; R < Regions->GetCount(); ++R) {
        TWRCollection& L = *Region(R)->Lines;
        const std::int32_t At = L.IndexOf(Other);
        if (At < 0) continue;
        L.AtDelete(At);
        Region(R)->AddLine(Kept);
      }
      Lines->AtDelete(J);
      delete Other;
    }
  }
}

void TQMKData::MergeRegions() {
  for (std::int32_t I = 0; I < Regions->GetCount(); ++I)
    for (std::int32_t J = Regions->GetCount() - 1; J > I; --J)
      if (Region(I)->SameLines(*Region(J))) {
        TQMKOblast* Other = Region(J);
        Regions->AtDelete(J);
        delete Other;
      }
}

std::int32_t TQMKData::NodeAt(double X, double Y) {
  for (std::int32_t I = 0; I < Nodes->GetCount(); ++I)
    if (SameXYPoint(Node(I)->Point(), {X, Y})) return I;
  return AddNode({X, Y});
}

std::int32_t TQMKData::SplitLine(std::int32_t LineIndex, std::int32_t NodeIndex) {
  if (!Lines->ValidIndex(LineIndex) || !Nodes->ValidIndex(NodeIndex)) Assertion(__LINE__);
  TQMKLinie* L = Line(LineIndex);
  TQMKUzel* N = Node(NodeIndex);
  if (L->LineKind > 2 || L->LineKind < 0) Assertion(__LINE__);
  if (L->LineKind == 2) {
    L->LineKind = 1;
    L->StartNode = L->EndNode = N;
    return LineIndex;
  }
  std::unique_ptr<TQMKLinie> Copy(static_cast<TQMKLinie*>(L->Clone(0).release()));
  Copy->StartNode = N;
  std::int32_t Result = -1;
  for (std::int32_t I = 0; I < Lines->GetCount() && Result < 0; ++I)
    if (Line(I)->SameAs(*Copy)) Result = I;
  if (Result < 0) Result = Lines->Add(Copy.release());
  L->EndNode = N;
  for (std::int32_t R = 0; R < Regions->GetCount(); ++R)
    if (Region(R)->Lines->IndexOf(L) >= 0) Region(R)->AddLine(Line(Result));
  return Result;
}

std::int32_t TQMKData::RegionWithLines(const TIntArray& Wanted) const {
  TIntArray W = Wanted;
  std::sort(W.begin(), W.end());
  W.erase(std::unique(W.begin(), W.end()), W.end());
  for (std::int32_t R = 0; R < Regions->GetCount(); ++R) {
    TIntArray Held;
    for (std::int32_t I = 0; I < Region(R)->Lines->GetCount(); ++I) Held.push_back(Lines->IndexOf(Region(R)->Line(I)));
    std::sort(Held.begin(), Held.end());
    if (Held == W) return R;
  }
  return -1;
}

void TQMKData::SetRegionLines(std::int32_t R, const TIntArray& L) {
  Region(R)->Lines = NewLineRefs();
  for (std::int32_t I : L) {
    if (!Lines->ValidIndex(I)) Assertion(__LINE__);
    Region(R)->AddLine(Line(I));
  }
}

std::int32_t TQMKData::AppendRegionCopy(std::int32_t R, const TIntArray& L) {
  std::unique_ptr<TQMKOblast> Copy(static_cast<TQMKOblast*>(Region(R)->Clone(0).release()));
  const std::int32_t At = Regions->Add(Copy.release());
  SetRegionLines(At, L);
  return At;
}

std::int32_t TQMKData::SplitRegion(std::int32_t R, const TIntArray& A, const TIntArray& B, std::int32_t* Out) {
  if (!Regions->ValidIndex(R)) Assertion(__LINE__);
  std::int32_t Ignored = -1;
  std::int32_t& NewRegion = Out ? *Out : Ignored;
  NewRegion = -1;
  const std::int32_t RA = RegionWithLines(A), RB = RegionWithLines(B);
  if (R == RA || R == RB) {
    const std::int32_t Other = R == RA ? RB : RA;
    if (Other >= 0) return 4;
    NewRegion = AppendRegionCopy(R, R == RA ? B : A);
    return 5;
  }
  if (RA < 0 && RB < 0) {
    SetRegionLines(R, A);
    NewRegion = AppendRegionCopy(R, B);
    return 0;
  }
  if (RA < 0) {
    SetRegionLines(R, A);
    NewRegion = RB;
    return 1;
  }
  if (RB < 0) {
    SetRegionLines(R, B);
    NewRegion = RA;
    return 2;
  }
  TQMKOblast* Gone = Region(R);
  Regions->AtDelete(R);
  delete Gone;
  return 3;
}

std::int32_t TQMKData::PointInRegion(std::int32_t R, double X, double Y) {
  if (!Regions->ValidIndex(R)) Assertion(__LINE__);
  TSegmentArray S;
  if (!Region(R)->BoundarySegments(S)) return -1;
  return PointInSegments(S, {X, Y});
}

std::int32_t TQMKData::get_Element_Count() {
  return static_cast<std::int32_t>(Elements.size() + NodePairs.size());
}

std::int32_t TQMKData::get_Element_NodeCount(std::int32_t E) {
  const auto N = static_cast<std::int32_t>(Elements.size());
  if (E >= 0 && E < N) return static_cast<std::int32_t>(Elements[static_cast<std::size_t>(E)].Nodes.size());
  if (E >= N && E < get_Element_Count()) return 2;
  Assertion(__LINE__);
}

std::int32_t TQMKData::get_Element_Node(std::int32_t E, std::int32_t K) {
  const auto N = static_cast<std::int32_t>(Elements.size());
  if (E >= 0 && E < N) {
    const TIntArray& Nodes = Elements[static_cast<std::size_t>(E)].Nodes;
    if (K < 0 || K >= static_cast<std::int32_t>(Nodes.size())) Assertion(__LINE__);
    return Nodes[static_cast<std::size_t>(K)];
  }
  if (E < N || E >= get_Element_Count() || K < 0 || K > 1) Assertion(__LINE__);
  const TNodePair& P = NodePairs[static_cast<std::size_t>(E - N)];
  return K == 0 ? P.A : P.B;
}

void TQMKData::Node_Renumber(std::int32_t Old, std::int32_t New) {
  if (Old != New) RenumberPairs.push_back({Old, New});
}

// ---- the interfaces of the input objects --------------------------------------------------------

namespace {

// A checked position in an array: the run-time range error outside it.
template <class V>
auto& At(V& Array, std::int32_t Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= Array.size()) throw ERangeError();
  return Array[static_cast<std::size_t>(Index)];
}

void Resize(TIntArray& Array, std::int32_t Count) {
  if (Count < 0) throw ERangeError();
  Array.resize(static_cast<std::size_t>(Count), 0);
}

TXYPt PointAt(const TXYPtList& List, std::int32_t Index) {
  if (Index < 0 || Index >= List.GetCount()) throw ERangeError();
  return List.GetPoint(List.GetBaseIndex() + Index);
}

template <class I, class T>
com::HRESULT HandOut(T* Item, I** Out) {
  if (!Out) return com::E_POINTER;
  *Out = static_cast<I*>(Item);
  (*Out)->AddRef();
  return com::S_OK;
}

}  // namespace

com::HRESULT TQMKBase::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DItemIdent::iid()) {
    *object = static_cast<sorter2d::I2DItemIdent*>(this);
    return com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

com::HRESULT TQMKBase::get_Ident(std::u16string* Text) {
  if (!Text) return com::E_POINTER;
  Text->clear();
  for (char C : std::to_string(Index)) Text->push_back(static_cast<char16_t>(C));
  return com::S_OK;
}

com::HRESULT TQMKUzel::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DBaseUzel::iid() || iid == meshgen::I2DGenUzel::iid()) {
    *object = static_cast<meshgen::I2DGenUzel*>(this);
    return com::S_OK;
  }
  return TQMKBase::QueryInterface(iid, object);
}

std::int32_t TQMKUzel::get_ListA_Count() { return static_cast<std::int32_t>(ListA.size()); }
void TQMKUzel::put_ListA_Count(std::int32_t Value) { Resize(ListA, Value); }
std::int32_t TQMKUzel::get_ListA_Data(std::int32_t Index) { return At(ListA, Index); }
void TQMKUzel::put_ListA_Data(std::int32_t Index, std::int32_t Value) { At(ListA, Index) = Value; }
std::int32_t TQMKUzel::get_ListB_Count() { return static_cast<std::int32_t>(ListB.size()); }
void TQMKUzel::put_ListB_Count(std::int32_t Value) { Resize(ListB, Value); }
std::int32_t TQMKUzel::get_ListB_Data(std::int32_t Index) { return At(ListB, Index); }
void TQMKUzel::put_ListB_Data(std::int32_t Index, std::int32_t Value) { At(ListB, Index) = Value; }

std::int32_t TQMKUzel::get_BodSite() {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  return At(Data->TempData->NodeMeshNode, Index);
}

void TQMKUzel::put_BodSite(std::int32_t Value) {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  At(Data->TempData->NodeMeshNode, Index) = Value;
}

com::HRESULT TQMKLinie::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DBaseLinie::iid() || iid == meshgen::I2DGenLinie::iid()) {
    *object = static_cast<meshgen::I2DGenLinie*>(this);
    return com::S_OK;
  }
  return TQMKBase::QueryInterface(iid, object);
}

std::int32_t TQMKLinie::get_StartNode() { return StartNode && Data ? Data->Nodes->IndexOf(StartNode) : -1; }
std::int32_t TQMKLinie::get_EndNode() { return EndNode && Data ? Data->Nodes->IndexOf(EndNode) : -1; }
double TQMKLinie::get_Points_X(std::int32_t Index) { return PointAt(*Polyline, Index).X; }
double TQMKLinie::get_Points_Y(std::int32_t Index) { return PointAt(*Polyline, Index).Y; }

meshgen::TTypDeleniLinie TQMKLinie::get_TypDeleni() {
  return SameValueEps(Zahusteni_Dosah, 0) || SameValueEps(Zahusteni_Delka, 0) ? meshgen::dl_Nezadano
                                                                              : meshgen::dl_Delkou;
}

std::int32_t TQMKLinie::get_BodySite_Pocet() {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  return static_cast<std::int32_t>(At(Data->TempData->LineGenNodes, Index).size());
}

void TQMKLinie::put_BodySite_Pocet(std::int32_t Value) {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  Resize(At(Data->TempData->LineGenNodes, Index), Value);
}

std::int32_t TQMKLinie::get_BodySite_Data(std::int32_t I) {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  return At(At(Data->TempData->LineGenNodes, Index), I);
}

void TQMKLinie::put_BodySite_Data(std::int32_t I, std::int32_t Value) {
  if (!Data || !Data->TempData) Assertion(__LINE__);
  At(At(Data->TempData->LineGenNodes, Index), I) = Value;
}

com::HRESULT TQMKOblast::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == sorter2d::I2DBaseOblast::iid() || iid == meshgen::I2DGenOblast::iid()) {
    *object = static_cast<meshgen::I2DGenOblast*>(this);
    return com::S_OK;
  }
  return TQMKBase::QueryInterface(iid, object);
}

std::int32_t TQMKOblast::get_Lines_Data(std::int32_t Index) {
  if (!Lines->ValidIndex(Index)) throw ERangeError();
  return Data ? Data->Lines->IndexOf(Line(Index)) : Line(Index)->Index;
}

double TQMKOblast::get_Points_X(std::int32_t Index) { return PointAt(*Polygon, Index).X; }
double TQMKOblast::get_Points_Y(std::int32_t Index) { return PointAt(*Polygon, Index).Y; }

#define VELT_MESH_LIST(Name, Field)                                                                      \
  std::int32_t TQMKOblast::get_##Name##_Count() { return static_cast<std::int32_t>(Field.size()); }     \
  void TQMKOblast::put_##Name##_Count(std::int32_t Value) { Resize(Field, Value); }                      \
  std::int32_t TQMKOblast::get_##Name##_Data(std::int32_t Index) { return At(Field, Index); }           \
  void TQMKOblast::put_##Name##_Data(std::int32_t Index, std::int32_t Value) { At(Field, Index) = Value; }
VELT_MESH_LIST(ListA, ListA)
VELT_MESH_LIST(ListB, ListB)
VELT_MESH_LIST(ListC, InnerLines)
VELT_MESH_LIST(InnerRegions, InnerRegions)
#undef VELT_MESH_LIST

std::int32_t TQMKOblast::get_PrvkySite_Pocet() { return static_cast<std::int32_t>(Elements.size()); }
void TQMKOblast::put_PrvkySite_Pocet(std::int32_t Value) { Resize(Elements, Value); }
std::int32_t TQMKOblast::get_PrvkySite_Data(std::int32_t Index) { return At(Elements, Index); }
void TQMKOblast::put_PrvkySite_Data(std::int32_t Index, std::int32_t Value) { At(Elements, Index) = Value; }

meshgen::T2DGenTypOblasti TQMKOblast::get_TypOblasti() {
  return IsMacroElement ? meshgen::to_Makroprvek : meshgen::to_Otvor;
}

meshgen::T2DGenTypSite TQMKOblast::get_TypSite() {
  return static_cast<meshgen::T2DGenTypSite>(Data ? Data->TypSite : 0);
}

meshgen::T2DGenSchemaOblasti TQMKOblast::get_ZadaneSchemaSite() {
  return static_cast<meshgen::T2DGenSchemaOblasti>(ZadaneSchemaSite);
}

meshgen::T2DGenSchemaOblasti TQMKOblast::get_VysledneSchemaSite() {
  return static_cast<meshgen::T2DGenSchemaOblasti>(VysledneSchemaSite);
}

void TQMKOblast::put_VysledneSchemaSite(meshgen::T2DGenSchemaOblasti Value) { VysledneSchemaSite = Value; }

VARIANT_BOOL TQMKOblast::get_Smoothing() { return Data && Data->Smoothing ? VARIANT_TRUE : VARIANT_FALSE; }

double TQMKOblast::get_Sit_Delka() { return Data ? Data->Sit_Delka : 0; }

// ---- the mesh's interfaces ---------------------------------------------------------------------

com::HRESULT TQMKData::get_Nodes_Data(std::int32_t Index, sorter2d::I2DBaseUzel** Out) {
  if (!Nodes->ValidIndex(Index)) throw ERangeError();
  if (!Out) return com::E_POINTER;
  meshgen::I2DGenUzel* U = Node(Index);
  *Out = U;
  U->AddRef();
  return com::S_OK;
}

com::HRESULT TQMKData::get_Lines_Data(std::int32_t Index, sorter2d::I2DBaseLinie** Out) {
  if (!Lines->ValidIndex(Index)) throw ERangeError();
  if (!Out) return com::E_POINTER;
  meshgen::I2DGenLinie* L = Line(Index);
  *Out = L;
  L->AddRef();
  return com::S_OK;
}

com::HRESULT TQMKData::get_Regions_Data(std::int32_t Index, sorter2d::I2DBaseOblast** Out) {
  if (!Regions->ValidIndex(Index)) throw ERangeError();
  if (!Out) return com::E_POINTER;
  meshgen::I2DGenOblast* R = Region(Index);
  *Out = R;
  R->AddRef();
  return com::S_OK;
}

double TQMKData::get_Epsilon() { return CompareTolerance; }

com::HRESULT TQMKData::get_GenUzly_Data(std::int32_t Index, meshgen::I2DGenUzel** Out) {
  if (!Out) return com::E_POINTER;
  *Out = nullptr;
  if (!Nodes->ValidIndex(Index)) throw ERangeError();
  return HandOut<meshgen::I2DGenUzel>(Node(Index), Out);
}

com::HRESULT TQMKData::get_GenLinie_Data(std::int32_t Index, meshgen::I2DGenLinie** Out) {
  if (!Out) return com::E_POINTER;
  *Out = nullptr;
  if (!Lines->ValidIndex(Index)) throw ERangeError();
  return HandOut<meshgen::I2DGenLinie>(Line(Index), Out);
}

com::HRESULT TQMKData::get_GenOblasti_Data(std::int32_t Index, meshgen::I2DGenOblast** Out) {
  if (!Out) return com::E_POINTER;
  *Out = nullptr;
  if (!Regions->ValidIndex(Index)) throw ERangeError();
  return HandOut<meshgen::I2DGenOblast>(Region(Index), Out);
}

std::int32_t TQMKData::get_BodySite_Pocet() {
  if (!TempData) Assertion(__LINE__);
  return static_cast<std::int32_t>(TempData->GenPoints.size());
}

void TQMKData::put_BodySite_Pocet(std::int32_t Value) {
  if (!TempData) Assertion(__LINE__);
  if (Value < 0) throw ERangeError();
  TempData->GenPoints.resize(static_cast<std::size_t>(Value), TXYPt{0, 0});
}

double TQMKData::get_BodySite_Data_X(std::int32_t Index) {
  if (!TempData) Assertion(__LINE__);
  return At(TempData->GenPoints, Index).X;
}

void TQMKData::put_BodySite_Data_X(std::int32_t Index, double Value) {
  if (!TempData) Assertion(__LINE__);
  At(TempData->GenPoints, Index).X = Value;
}

double TQMKData::get_BodySite_Data_Y(std::int32_t Index) {
  if (!TempData) Assertion(__LINE__);
  return At(TempData->GenPoints, Index).Y;
}

void TQMKData::put_BodySite_Data_Y(std::int32_t Index, double Value) {
  if (!TempData) Assertion(__LINE__);
  At(TempData->GenPoints, Index).Y = Value;
}

TPrvek& TQMKData::Element(std::int32_t Index) { return At(Elements, Index); }

void TQMKData::put_PrvkySite_Pocet(std::int32_t Value) {
  if (Value < 0) throw ERangeError();
  Elements.resize(static_cast<std::size_t>(Value));
  for (TPrvek& E : Elements)
    if (E.Nodes.empty()) {
      E.Nodes.assign(4, 0);
      E.Kind = -1;
    }
}

std::int32_t TQMKData::get_PrvkySite_Data_Bod1(std::int32_t I) { return At(Element(I).Nodes, 0); }
void TQMKData::put_PrvkySite_Data_Bod1(std::int32_t I, std::int32_t V) { At(Element(I).Nodes, 0) = V; }
std::int32_t TQMKData::get_PrvkySite_Data_Bod2(std::int32_t I) { return At(Element(I).Nodes, 1); }
void TQMKData::put_PrvkySite_Data_Bod2(std::int32_t I, std::int32_t V) { At(Element(I).Nodes, 1) = V; }
std::int32_t TQMKData::get_PrvkySite_Data_Bod3(std::int32_t I) { return At(Element(I).Nodes, 2); }
void TQMKData::put_PrvkySite_Data_Bod3(std::int32_t I, std::int32_t V) { At(Element(I).Nodes, 2) = V; }

std::int32_t TQMKData::get_PrvkySite_Data_Bod4(std::int32_t I) {
  const TPrvek& E = Element(I);
  return E.Nodes.size() == 4 ? E.Nodes[3] : -1;
}

void TQMKData::put_PrvkySite_Data_Bod4(std::int32_t I, std::int32_t V) {
  TPrvek& E = Element(I);
  if (V == -1) {
    E.Nodes.resize(3, 0);
    E.Kind = 0;
  } else {
    E.Nodes.resize(4, 0);
    E.Nodes[3] = V;
    E.Kind = 2;
  }
}

std::int32_t TQMKData::get_PrvkySite_Data_Makroprvek(std::int32_t I) { return Element(I).Makroprvek; }
void TQMKData::put_PrvkySite_Data_Makroprvek(std::int32_t I, std::int32_t V) { Element(I).Makroprvek = V; }

VARIANT_BOOL TQMKData::get_Generovano() { return TempData && TempData->Generovano ? VARIANT_TRUE : VARIANT_FALSE; }

void TQMKData::put_Generovano(VARIANT_BOOL Value) {
  if (!TempData) Assertion(__LINE__);
  TempData->Generovano = Value != 0;
}

com::HRESULT TQMKData::SortData(sorter2d::I2DSortContext* Context, std::int32_t Mode, std::int32_t* Result) {
  if (!Result) return com::E_POINTER;
  return com::Guarded([&] { *Result = Sort(Context, Mode); });
}

void TQMKData::RebuildPolylines() {
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) Line(I)->BuildPolyline();
  for (std::int32_t I = 0; I < Regions->GetCount(); ++I) Region(I)->BuildPolygon();
}

std::int32_t TQMKData::Sort(sorter2d::I2DSortContext* Context, std::int32_t Mode) {
  ClearAll();
  Renumber();
  RebuildPolylines();
  if (Context) com::OleCheck(Context->BeginSort());
  std::int32_t Result = 3;
  com::OleCheck(Sorter->Sort(Context, Mode, &Result));
  return Result;
}

bool TQMKData::Correct(sorter2d::I2DSortProgress* Progress) {
  if (Progress) Progress->ChangeText("Korekce dat...");
  std::int32_t Result = 3;
  try {
    ClearAll();
    com::OleCheck(Corrector->Correct(SortErrors.Get(), Progress, 1, &Result));
  } catch (...) {
    if (Progress) Progress->ChangeText(nullptr);
    throw;
  }
  if (Progress) Progress->ChangeText(nullptr);
  return Result < 3;
}

TIntArray TQMKData::EdgeChainNodes(const TIntArray& Chain) const {
  TIntArray Out;
  auto Meet = [&](std::int32_t N) {
    if (N != -1 && std::find(Out.begin(), Out.end(), N) == Out.end()) Out.push_back(N);
  };
  for (std::int32_t E : Chain) {
    const TEdge& Edge = At(Edges, E);
    Meet(Edge.NodeA);
    Meet(Edge.NodeB);
    Meet(Edge.MidNode);
  }
  return Out;
}

TIntArray TQMKLinie::MeshNodesOnSide1() const { return Region1 == -1 ? TIntArray{} : Data->EdgeChainNodes(EdgeChain1); }
TIntArray TQMKLinie::MeshNodesOnSide2() const { return Region2 == -1 ? TIntArray{} : Data->EdgeChainNodes(EdgeChain2); }
TIntArray TQMKLinie::BeamMeshNodes() const { return IsBeam ? Data->EdgeChainNodes(BeamEdgeChain) : TIntArray{}; }

// ---- streams -----------------------------------------------------------------------------------

namespace {

template <class T>
std::unique_ptr<TWRCollection> ReadItems(TStream& Stream, std::int32_t Context) {
  auto C = ReadObjectAs<TWRCollection>(Stream, Context);
  if (!C) ReadFault("chybí seznam");
  C->SetDispMode(dmiDispItem);
  for (std::int32_t I = 0; I < C->GetCount(); ++I) {
    TVeltObject* Item = C->ItemOrNil(C->GetBaseIndex() + I);
    if (!Item || !Item->ClassType()->InheritsFrom(T::StaticClass())) ReadFault("cizí položka v seznamu");
  }
  if (C->GetBaseIndex() != 0) ReadFault("seznam nezačíná indexem 0");
  return C;
}

com::ComPtr<errorlist::IVeltErrorList> ReadErrorList(TStream& Stream) {
  TStreamAdapter Adapter(Stream);
  com::ComPtr<com::IUnknown> Intf;
  ReadPersistIntf(&Adapter, errorlist::IVeltErrorList::iid(), &Intf);
  com::ComPtr<errorlist::IVeltErrorList> List;
  if (Intf) Intf->QueryInterface(errorlist::IVeltErrorList::iid(), List.PutVoid());
  return List ? List : NewErrorList();
}

}  // namespace

void TQMKData::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t V = ReadVersion(Stream, 9);
  QuadTree.reset();
  Nodes = ReadItems<TQMKUzel>(Stream, Context);
  Lines = ReadItems<TQMKLinie>(Stream, Context);
  Regions = ReadItems<TQMKOblast>(Stream, Context);
  TypSite = ReadInteger(Stream);
  Smoothing = ReadByte(Stream) != 0;
  Sit_Delka = ReadDouble(Stream);
  RequireInRange({{Sit_Delka, kSitDelkaRange, "Délka strany prvků"}, WholeValue(TypSite, kTypSiteRange, "typ sítě")});
  MeshNodes.assign(static_cast<std::size_t>(ReadCount(Stream, 16)), {});
  for (TXYPt& P : MeshNodes) P = ReadXYPoint(Stream);
  const auto NodeCount = static_cast<std::int32_t>(MeshNodes.size());
  Edges.assign(static_cast<std::size_t>(ReadCount(Stream, 8)), {});
  for (TEdge& E : Edges) {
    E.NodeA = ReadInteger(Stream);
    E.NodeB = ReadInteger(Stream);
    if (E.NodeA < 0 || E.NodeA >= NodeCount || E.NodeB < 0 || E.NodeB >= NodeCount) ReadFault("index uzlu hrany mimo rozsah");
  }
  const auto EdgeCount = static_cast<std::int32_t>(Edges.size());
  Elements.assign(static_cast<std::size_t>(ReadCount(Stream, 48)), {});
  for (TPrvek& E : Elements) {
    E.Nodes.resize(static_cast<std::size_t>(V >= 3 ? ReadCount(Stream, 4) : 4));
    for (std::int32_t& N : E.Nodes) {
      N = ReadInteger(Stream);
      if (N < 0 || N >= NodeCount) ReadFault("index uzlu prvku mimo rozsah");
    }
    E.Makroprvek = ReadInteger(Stream);
    E.Reserved = ReadInteger(Stream);
    E.Kind = V >= 3 ? ReadInteger(Stream) : 0;
    E.Edges.resize(static_cast<std::size_t>(V >= 3 ? ReadCount(Stream, 4) : 4));
    for (std::int32_t& Ed : E.Edges) {
      Ed = ReadInteger(Stream);
      if (Ed < 0 || Ed >= EdgeCount) ReadFault("index hrany prvku mimo rozsah");
    }
    E.Extent = ReadXYRect(Stream);
  }
  MeshValid = ReadByte(Stream) != 0;
  if (V >= 1) {
    if (V < 3) ReadInteger(Stream);
    for (TEdge& E : Edges) {
      E.MidNode = ReadInteger(Stream);
      if (E.MidNode < -1 || E.MidNode >= NodeCount) ReadFault("index středového uzlu mimo rozsah");
    }
  } else {
    for (TEdge& E : Edges) E.MidNode = -1;
  }
  Sorted = V >= 2 ? ReadByte(Stream) != 0 : false;
  QuadraticElements = V >= 3 ? ReadByte(Stream) != 0 : true;
  if (V >= 3 && V <= 8) {
    const std::int32_t N = ReadCount(Stream, 8);
    for (std::int32_t I = 0; I < 2 * N; ++I) ReadInteger(Stream);
  }
  if (V >= 4) {
    SortErrors = ReadErrorList(Stream);
    MeshErrors = ReadErrorList(Stream);
  } else {
    SortErrors = NewErrorList();
    MeshErrors = NewErrorList();
  }
  OptimizeNumbering = V >= 5 ? ReadByte(Stream) != 0 : true;
  if (V >= 6) {
    PlaneFirst = ReadInteger(Stream);
    PlaneCount = ReadInteger(Stream);
    BeamFirst = ReadInteger(Stream);
    BeamCount = ReadInteger(Stream);
    TransitionFirst = ReadInteger(Stream);
    TransitionCount = ReadInteger(Stream);
  } else {
    PlaneFirst = BeamFirst = TransitionFirst = -1;
    PlaneCount = BeamCount = TransitionCount = 0;
  }
  if (V == 7) {
    const std::int32_t N = ReadCount(Stream, 4);
    for (std::int32_t I = 0; I < N; ++I) {
      const std::int32_t M = ReadCount(Stream, 4);
      for (std::int32_t K = 0; K < M; ++K) ReadInteger(Stream);
    }
  }
  FixUp();
}

void TQMKData::FixUp() {
  const std::int32_t NodeCount = Nodes->GetCount(), LineCount = Lines->GetCount(), RegionCount = Regions->GetCount();
  for (std::int32_t I = 0; I < NodeCount; ++I) Node(I)->Data = this;
  for (std::int32_t I = 0; I < LineCount; ++I) {
    TQMKLinie* L = Line(I);
    L->Data = this;
    // A straight line or an arc runs from a node to a node, and the drawing, the mesh and the
    // analysis take both; a full circle has no ends (-1).
    const std::int32_t Least = L->LineKind == 2 ? -1 : 0;
    for (std::int32_t P : {L->FStartRead, L->FEndRead})
      if (P < Least || P >= NodeCount) ReadFault("index uzlu linie mimo rozsah");
    // Each side of a line is a region of the mesh, none (-1), or not yet sorted (unset).
    for (std::int32_t R : {L->Region1, L->Region2})
      if (!IsUnsetInt(R) && (R < -1 || R >= RegionCount)) ReadFault("oblast na straně linie mimo rozsah");
    L->StartNode = L->FStartRead >= 0 ? Node(L->FStartRead) : nullptr;
    L->EndNode = L->FEndRead >= 0 ? Node(L->FEndRead) : nullptr;
  }
  for (std::int32_t I = 0; I < RegionCount; ++I) {
    TQMKOblast* R = Region(I);
    R->Data = this;
    for (std::int32_t P : R->InnerLines)
      if (P < 0 || P >= LineCount) ReadFault("vnitřní linie oblasti mimo rozsah");
    for (std::int32_t P : R->InnerRegions)
      if (P < 0 || P >= RegionCount) ReadFault("vnitřní oblast mimo rozsah");
    R->Lines = NewLineRefs();
    for (std::int32_t P : R->FLinesRead) {
      if (P < 0 || P >= LineCount) ReadFault("index linie oblasti mimo rozsah");
      // A generated mesh was sorted first, and the sorter puts each region on a side of every line
      // that bounds it: the stage checks cross each such line into the region on its other side.
      if (MeshValid && Line(P)->Region1 != I && Line(P)->Region2 != I) ReadFault("oblast není na straně své linie");
      R->AddLine(Line(P));
    }
    R->FLinesRead.clear();
  }
  RebuildQuadTree();
}

void TQMKData::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 9);
  WriteObject(Stream, Nodes.get(), Context);
  WriteObject(Stream, Lines.get(), Context);
  WriteObject(Stream, Regions.get(), Context);
  WriteInteger(Stream, TypSite);
  WriteByte(Stream, Smoothing ? 1 : 0);
  WriteDouble(Stream, Sit_Delka);
  WriteInteger(Stream, static_cast<std::int32_t>(MeshNodes.size()));
  for (const TXYPt& P : MeshNodes) WriteXYPoint(Stream, P);
  WriteInteger(Stream, static_cast<std::int32_t>(Edges.size()));
  for (const TEdge& E : Edges) {
    WriteInteger(Stream, E.NodeA);
    WriteInteger(Stream, E.NodeB);
  }
  WriteInteger(Stream, static_cast<std::int32_t>(Elements.size()));
  for (const TPrvek& E : Elements) {
    WriteIntArray(Stream, E.Nodes);
    WriteInteger(Stream, E.Makroprvek);
    WriteInteger(Stream, E.Reserved);
    WriteInteger(Stream, E.Kind);
    WriteIntArray(Stream, E.Edges);
    WriteXYRect(Stream, E.Extent);
  }
  WriteByte(Stream, MeshValid ? 1 : 0);
  for (const TEdge& E : Edges) WriteInteger(Stream, E.MidNode);
  WriteByte(Stream, Sorted ? 1 : 0);
  WriteByte(Stream, QuadraticElements ? 1 : 0);
  TStreamAdapter Adapter(Stream);
  WritePersistIntf(&Adapter, SortErrors.Get());
  WritePersistIntf(&Adapter, MeshErrors.Get());
  WriteByte(Stream, OptimizeNumbering ? 1 : 0);
  for (std::int32_t X : {PlaneFirst, PlaneCount, BeamFirst, BeamCount, TransitionFirst, TransitionCount})
    WriteInteger(Stream, X);
}

// ---- the quad tree's view ----------------------------------------------------------------------

void TQMKData::ItemOutline(std::int32_t Item, TXYPtList& Outline) const {
  for (std::int32_t N : Elements.at(static_cast<std::size_t>(Item)).Nodes)
    Outline.Add(MeshNodes.at(static_cast<std::size_t>(N)));
}

TXYRect TQMKData::ItemBounds(std::int32_t Item) const { return Elements.at(static_cast<std::size_t>(Item)).Extent; }

namespace {

// The corner nodes of an element in order around it: a quadratic element lists its corners first.
std::vector<TXYPt> Corners(const TQMKData& D, const TPrvek& E) {
  std::size_t N = E.Nodes.size();
  if (E.Kind == 1) N = 3;
  else if (E.Kind == 3) N = 4;
  std::vector<TXYPt> P;
  for (std::size_t I = 0; I < std::min(N, E.Nodes.size()); ++I)
    P.push_back(D.MeshNodes.at(static_cast<std::size_t>(E.Nodes[I])));
  return P;
}

}  // namespace

bool TQMKData::ItemContainsPoint(std::int32_t Item, const TXYPt& P) const {
  const std::vector<TXYPt> C = Corners(*this, Elements.at(static_cast<std::size_t>(Item)));
  if (C.size() < 3) return false;
  bool Pos = false, Neg = false;
  for (std::size_t I = 0; I < C.size(); ++I) {
    const double S = Cross(C[I], C[(I + 1) % C.size()], P);
    if (S > 0) Pos = true;
    if (S < 0) Neg = true;
  }
  return !(Pos && Neg);
}

bool TQMKData::ItemMeetsLine(std::int32_t Item, const TXYPt& A, const TXYPt& B) const {
  const std::vector<TXYPt> C = Corners(*this, Elements.at(static_cast<std::size_t>(Item)));
  bool Pos = false, Neg = false;
  for (const TXYPt& P : C) {
    const double S = Cross(A, B, P);
    if (S >= 0) Pos = true;
    if (S <= 0) Neg = true;
  }
  return Pos && Neg;
}

void TQMKData::ReduceToSegment(TLongintList& Items, const TXYPt& A, const TXYPt& B) const {
  // Keeps the elements with at least two nodes on the segment; of two that share two such nodes
  // (the two sides of a contact, say) only the first stays.
  std::vector<std::pair<std::int32_t, TIntArray>> Kept;
  for (std::int32_t I = 0; I < Items.GetCount(); ++I) {
    const std::int32_t E = Items.GetValue(Items.GetBaseIndex() + I);
    TIntArray On;
    for (std::int32_t N : Elements.at(static_cast<std::size_t>(E)).Nodes) {
      const TXYPt& P = MeshNodes.at(static_cast<std::size_t>(N));
      if (SameXYPoint(P, A) || SameXYPoint(P, B) || NearSegment(A, B, P)) On.push_back(N);
    }
    if (On.size() < 2) continue;
    const bool Twin = std::any_of(Kept.begin(), Kept.end(), [&](const auto& K) {
      std::size_t Common = 0;
      for (std::int32_t N : On) Common += static_cast<std::size_t>(std::count(K.second.begin(), K.second.end(), N));
      return Common >= 2;
    });
    if (!Twin) Kept.emplace_back(E, std::move(On));
  }
  Items.Clear();
  for (const auto& K : Kept) Items.Add(K.first);
}

}  // namespace velt::fem
