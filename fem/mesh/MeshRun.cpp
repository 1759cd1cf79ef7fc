// The generation run: the generator call, the phases in order with their messages, the node
// renumbering through the optimizer, and the geometric check of the input.

#include "Brenzo_Sit.h"
#include "MeshAssertion.h"

#include "ComUtils.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "HXOblouk.h"
#include "MaskedFloatingPoint.h"
#include "RtlMathErrors.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <unordered_map>

namespace velt::fem {

namespace {

std::size_t Z(std::int32_t I) { return static_cast<std::size_t>(I); }

std::u16string Wide(const std::string& S) {
  std::u16string W;
  for (std::size_t I = 0; I < S.size();) {
    const auto C = static_cast<unsigned char>(S[I]);
    char32_t Code = C;
    std::size_t More = 0;
    if (C >= 0xF0) Code = C & 0x07, More = 3;
    else if (C >= 0xE0) Code = C & 0x0F, More = 2;
    else if (C >= 0xC0) Code = C & 0x1F, More = 1;
    ++I;
    for (; More > 0 && I < S.size(); --More, ++I) Code = (Code << 6) | (static_cast<unsigned char>(S[I]) & 0x3F);
    if (Code >= 0x10000) {
      Code -= 0x10000;
      W.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
      W.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
    } else {
      W.push_back(static_cast<char16_t>(Code));
    }
  }
  return W;
}

std::string Format(const char* Pattern, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* Pattern, ...) {
  va_list Args;
  va_start(Args, Pattern);
  char Buffer[1024];
  std::vsnprintf(Buffer, sizeof Buffer, Pattern, Args);
  va_end(Args);
  return Buffer;
}

// The generator and the optimizer run with every floating-point trap masked: a trap unmasked
// for their arithmetic would end the process on the first overflow or invalid operation.
using velt::TMaskedFloatingPoint;

// A component holds the progress interface for the length of one call only.
template <class C>
class TProgressLent {
 public:
  TProgressLent(C* Component, meshgen::I2DGenProgress* Progress) : FComponent(Component) {
    FComponent->put_Progress(Progress);
  }
  ~TProgressLent() { FComponent->put_Progress(nullptr); }
  TProgressLent(const TProgressLent&) = delete;
  TProgressLent& operator=(const TProgressLent&) = delete;

 private:
  C* FComponent;
};

void AddMessage(errorlist::IVeltErrorList* List, std::int32_t Severity, const std::string& Text) {
  std::int32_t Index = -1;
  com::OleCheck(List->Add(Severity, Wide(Text), &Index));
}

std::string GeneratorFailure(std::int32_t R) {
  switch (R) {
    case -1: return "Chyba při incicializaci vnější hranice!";
    case -2: return "Chyba při incicializaci vnitřní hranice!";
    case -3: return "Chyba při generaci vnitřních bodů!";
    case -4: return "Chyba při triangulaci!";
    case -5: return "Chyba při zhlazování!";
    default: return Format("Chyba generátoru %d.", R);
  }
}

}  // namespace

std::int32_t TQMKData::RunOptimizer(meshgen::I2DGenProgress* Progress, double* Improvement) {
  MESH_CHECK(Optimizer);
  TProgressLent<meshgen::IVeltOptimizer> Lent(Optimizer.Get(), Progress);
  RenumberPairs.clear();
  double Ignored = 0;
  std::int32_t Result = 0;
  {
    TMaskedFloatingPoint Masked;
    Result = Optimizer->Optimize(Improvement ? Improvement : &Ignored);
  }
  if (Result == 0 && !RenumberPairs.empty()) {
    std::unordered_map<std::int32_t, std::int32_t> NewOf;
    for (const TNodePair& P : RenumberPairs) NewOf.emplace(P.A, P.B);  // the first record counts
    auto Map = [&](std::int32_t& N) {
      const auto It = NewOf.find(N);
      if (It != NewOf.end()) N = It->second;
    };
    for (TPrvek& E : Elements)
      for (std::int32_t& N : E.Nodes) Map(N);
    for (TEdge& E : Edges) {
      Map(E.NodeA);
      Map(E.NodeB);
      Map(E.MidNode);
    }
    for (TNodePair& P : NodePairs) {
      Map(P.A);
      Map(P.B);
    }
    const std::vector<TXYPt> Old = MeshNodes;
    for (const TNodePair& P : RenumberPairs) {
      if (P.A < 0 || Z(P.A) >= Old.size() || P.B < 0 || Z(P.B) >= Old.size()) throw ERangeError();
      MeshNodes[Z(P.B)] = Old[Z(P.A)];
    }
    RenumberPairs.clear();
  }
  return Result;
}

bool TQMKData::Generate(meshgen::I2DGenProgress* Progress, double* Improvement) {
  MESH_CHECK(Sorted);
  Renumber();
  ClearMesh();
  com::OleCheck(MeshErrors->Clear());
  errorlist::IVeltErrorList* Errors = MeshErrors.Get();

  struct TTempScope {
    TQMKData& D;
    ~TTempScope() { D.TempData.reset(); }
  } Scope{*this};
  TempData = std::make_unique<TQMKTempData>(this);

  std::int32_t R = 0;
  bool Raised = false;
  try {
    TProgressLent<meshgen::IVelt2DGenerator> Lent(Generator.Get(), Progress);
    TMaskedFloatingPoint Masked;
    R = Generator->Generuj();
  } catch (const std::exception& E) {
    AddMessage(Errors, 3, Format("Interní výjimka generátoru: %s", E.what()));
    Raised = true;
  } catch (...) {
    AddMessage(Errors, 3, "Interní výjimka generátoru: neznámá výjimka");
    Raised = true;
  }
  if (!Raised && R == 0) {
    // With the traps masked an overflow in the generator comes back as a coordinate that is not
    // a number; such a mesh is a failed generation, never one to compute with.
    for (std::size_t I = 0; I < TempData->GenPoints.size() && !Raised; ++I)
      if (!std::isfinite(TempData->GenPoints[I].X) || !std::isfinite(TempData->GenPoints[I].Y)) {
        AddMessage(Errors, 3, Format("Interní výjimka generátoru: neplatná souřadnice bodu %zu", I + 1));
        Raised = true;
      }
  }
  if (!Raised && R == 0) {
    std::int32_t Phase = 1;
    auto Count = [&] { return static_cast<std::int32_t>(Elements.size()); };
    try {
      PlaneFirst = 0;
      NumberRegionNodes(Progress);
      PlaneCount = Count() - PlaneFirst;
      Phase = 2;
      RebuildPolylines();
      Phase = 3;
      BeamFirst = Count();
      CreateBeamElements();
      BeamCount = Count() - BeamFirst;
      Phase = 4;
      TransitionFirst = Count();
      CreateTransitionElements();
      TransitionCount = Count() - TransitionFirst;
      Phase = 5;
      CreateEdges();
      Phase = 6;
      ComputeElementExtents();
      Phase = 7;
      if (QuadraticElements) AddMidsideNodes();
      NodePairs.clear();
      Phase = 8;
      CollectNodePairs();
      Phase = 9;
      if (OptimizeNumbering && RunOptimizer(Progress, Improvement) == -1)
        AddMessage(Errors, 2, "Optimalizátor: chyba v topologii");
      NodePairs.clear();
      Phase = 10;
      RebuildQuadTree();
    } catch (const std::exception& E) {
      AddMessage(Errors, 3, Format("Interní výjimka (fáze %d): %s", Phase, E.what()));
    } catch (...) {
      AddMessage(Errors, 3, Format("Interní výjimka (fáze %d): %s", Phase, "neznámá výjimka"));
    }
    std::int32_t Highest = 0;
    com::OleCheck(Errors->get_MaxSeverity(&Highest));
    MeshValid = Highest < 3;
  } else if (!Raised) {
    AddMessage(Errors, 3, GeneratorFailure(R));
  }
  if (!MeshValid) {
    // The polylines go back to the model's own division, not the failed run's points.
    TempData.reset();
    ClearMesh();
  }
  return R == 0 && !Raised;
}

void TQMKData::CheckInput(com::ComPtr<errorlist::IVeltErrorList>& Errors) {
  if (!Errors) Errors = com::ComPtr<errorlist::IVeltErrorList>(errorlist::ErrorList::Create().Get());
  const double T = Sit_Delka / 10;
  auto Warn = [&](std::int32_t Kind, std::int32_t First, std::int32_t Second) {
    std::int32_t Index = -1;
    com::OleCheck(Errors->Add(2, u"", &Index));
    // The check item is the sorter's own class, made directly like the sorter itself.
    const com::ComPtr<sorter2d::I2DCheckItem> Item = sorter2d::T2DCheckItem::Create();
    com::OleCheck(Item->put_Kind(Kind));
    com::OleCheck(Item->put_Index1(First));
    if (Second != -1) com::OleCheck(Item->put_Index2(Second));
    com::OleCheck(Errors->put_Item(Index, Item.Get()));
  };
  const std::int32_t NN = Nodes->GetCount(), NL = Lines->GetCount(), NR = Regions->GetCount();
  for (std::int32_t I = 0; I < NN; ++I)
    for (std::int32_t J = I + 1; J < NN; ++J)
      if (XYDistance(Node(I)->Point(), Node(J)->Point()) <= T) Warn(1, I, J);
  for (std::int32_t L = 0; L < NL; ++L) {
    const TQMKLinie& Line = *this->Line(L);
    for (std::int32_t N = 0; N < NN; ++N) {
      const TQMKUzel* U = Node(N);
      int Where = -1;
      switch (Line.LineKind) {
        case 0:
          if (U == Line.StartNode || U == Line.EndNode) continue;
          Where = PtNearSegment(Line.StartPoint(), Line.EndPoint(), U->Point(), T);
          break;
        case 1: {
          if (U == Line.StartNode || U == Line.EndNode) continue;
          TOblouk Arc;
          MakeArc(Line.StartPoint(), Line.EndPoint(), Line.Centre, Line.Radius, Line.PositiveSense ? 1 : 0, Arc);
          Where = PtNearArc(Arc, U->Point(), T);
          break;
        }
        case 2:
          Where = PtNearCircle(Line.Centre, U->Point(), T, Line.Radius);
          break;
        default:
          RaiseMeshAssertion(__LINE__);
      }
      if (Where == 2) Warn(3, N, L);
      else if (Where == 1 || Where == 0) Warn(2, N, L);
    }
  }
  for (std::int32_t N = 0; N < NN; ++N)
    if (Node(N)->ParentRegion == -1) Warn(5, N, -1);
  // The sorter gives a line a parent region only when it runs through the region's inside; a
  // line on a region's boundary names the region as one of its sides. Only a line with neither
  // lies outside every region.
  for (std::int32_t L = 0; L < NL; ++L) {
    const TQMKLinie& Line = *this->Line(L);
    if (Line.ParentRegion == -1 && Line.Region1 == -1 && Line.Region2 == -1 && !Line.IsBeam) Warn(6, L, -1);
  }
  for (std::int32_t R = 0; R < NR; ++R)
    if (Region(R)->Polygon->Area() <= Sit_Delka * Sit_Delka) Warn(7, R, -1);
}

}  // namespace velt::fem
