// The completion of the results the reader of the solver output filled: displacements against the
// first stage, stress changes, total stresses from the effective ones and the pore pressure.

#include "Brenzo_Base.h"

#include <algorithm>
#include <cmath>

namespace {

// Slightly below the largest double (about 1.797e308), so an ordinary result replaces it at the
// first comparison.
constexpr double kHuge = 1.7e308;

// Puts Min above and Max below ordinary values, so the first Put sets both. MinIndex and MaxIndex
// are not touched.
void ResetExtremes(TQMKVelicina& Q) {
  Q.Min = kHuge;
  Q.Max = -kHuge;
  Q.AbsMax = -kHuge;
}

// Sets the value and moves the extremes past which it lies.
void Put(TQMKVelicina& Q, std::int32_t I, double V) {
  // A quantity not sized for this node drops the value silently.
  if (I < 0 || static_cast<std::size_t>(I) >= Q.Values.size()) return;
  Q.Values[static_cast<std::size_t>(I)] = V;
  if (V > Q.Max) {
    Q.Max = V;
    Q.MaxIndex = I;
  }
  // Not an else branch: the first value after a reset is both the maximum and the minimum.
  if (V < Q.Min) {
    Q.Min = V;
    Q.MinIndex = I;
  }
  Q.AbsMax = std::max(std::fabs(Q.Min), std::fabs(Q.Max));
}

// Put can widen the extremes but not narrow them, and it doesn't see the zeros left in nodes
// nobody wrote. Going over the stored values again brings those zeros in.
void RebuildExtremes(TQMKVelicina& Q) {
  ResetExtremes(Q);
  for (std::size_t i = 0; i < Q.Values.size(); ++i) Put(Q, static_cast<std::int32_t>(i), Q.Values[i]);
}

// A value the results may not hold (a stage computed on another mesh, or never): 0.
double At(const TQMKVysledky& R, std::int32_t Q, std::int32_t I) {
  const std::vector<double>& values = R.GetQuantity(Q).Values;
  return I >= 0 && static_cast<std::size_t>(I) < values.size() ? values[static_cast<std::size_t>(I)] : 0.0;
}

}  // namespace

void TBrenzoFaze::DopocetVysledku(std::int32_t Kind, TQMKVysledky& Results, IBrenzoDopocetProgress* Progress) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 22);
  TBrenzoBase* base = GetBrenzoBase();
  const velt::fem::TQMKData* mesh = GetSitData();
  if (!base || !mesh) RaiseInternalError(kBrenzoBaseUnit, 66, "výsledky doplněny bez sítě dokumentu");
  const auto count = static_cast<std::int32_t>(mesh->MeshNodes.size());
  // These are the derived quantities. The ones read below as input, such as 2, 3, 9 to 11, 33 to
  // 36, 44 and 45, are absent from the list, because clearing them would lose the solver output.
  for (std::int32_t q : {0, 1, 4, 5, 6, 7, 8, 12, 13, 14, 23, 24, 31, 32}) {
    TQMKVelicina& quantity = Results.GetQuantity(q);
    quantity.Values.assign(static_cast<std::size_t>(count), 0.0);
    ResetExtremes(quantity);
  }

  const TBrenzoFazeList& stages = base->GetStages();
  const std::int32_t firstIndex = stages.GetBaseIndex();
  const bool isFirst = GetIndex() == firstIndex;
  // In the first stage both pointers stay on the stage's own results, so the differences below
  // come out as 0 there. Later stages must find the first and the previous stage already filled.
  const TQMKVysledky* reference = &Results;
  const TQMKVysledky* previous = &Results;
  if (Kind == 1) {
    if (GetNastaveni(1).KodVysledku == 16) {
      // A run the user stopped leaves no safety-factor results.
      ClearResults(1);
      return;
    }
  } else if (!isFirst) {
    reference = base->GetFaze(firstIndex)->Vysledky.get();
    previous = base->GetFaze(GetIndex() - 1)->Vysledky.get();
  }

  if (Progress) {
    velt::com::OleCheck(Progress->SetMaximum(count));
    velt::com::OleCheck(Progress->SetText("Dopočet výsledků..."));
  }

  // Which nodes have output here, and which had it in every stage from the first to this one.
  std::vector<bool> output(static_cast<std::size_t>(count), false);
  // Counts the stages, up to this one, in which a node had output. With stages 1 to 3, a node
  // listed in 2 and 3 gets 2, less than stageCount 3, so it is treated as a later entry. `here`
  // makes a node listed twice in one stage count once.
  std::vector<std::int32_t> stagesWithOutput(static_cast<std::size_t>(count), 0);
  for (std::int32_t s = firstIndex; s <= GetIndex(); ++s) {
    const TLongintList& list = *base->GetFaze(s)->VystupniUzly;
    std::vector<bool> here(static_cast<std::size_t>(count), false);
    for (std::int32_t k = list.GetBaseIndex(); k <= list.GetLastIndex(); ++k) {
      const std::int32_t node = list.GetValue(k);
      if (node >= 0 && node < count) here[static_cast<std::size_t>(node)] = true;
    }
    for (std::int32_t n = 0; n < count; ++n)
      if (here[static_cast<std::size_t>(n)]) ++stagesWithOutput[static_cast<std::size_t>(n)];
    if (s == GetIndex()) output = here;
  }
  const std::int32_t stageCount = GetIndex() - firstIndex + 1;

  const auto q = [&](std::int32_t Number) -> TQMKVelicina& { return Results.GetQuantity(Number); };
  for (std::int32_t i = 0; i < count; ++i) {
    if (Progress) velt::com::OleCheck(Progress->SetPosition(i));
    const auto idx = static_cast<std::size_t>(i);
    if (output[idx]) {
      if (Kind == 1 || stagesWithOutput[idx] < stageCount) {
        // The node entered the analysis later: its displacements count from its entry.
        Put(q(0), i, At(Results, 2, i) - At(Results, 44, i));
        Put(q(1), i, At(Results, 3, i) - At(Results, 45, i));
      } else {
        Put(q(0), i, At(Results, 2, i) - At(*reference, 2, i));
        Put(q(1), i, At(Results, 3, i) - At(*reference, 3, i));
        Put(q(23), i, At(Results, 34, i) - At(*reference, 34, i));
        Put(q(24), i, At(Results, 35, i) - At(*reference, 35, i));
        Put(q(12), i, At(Results, 9, i) - At(*previous, 9, i));
        Put(q(13), i, At(Results, 10, i) - At(*previous, 10, i));
        Put(q(14), i, At(Results, 11, i) - At(*previous, 11, i));
      }
    }
    // From here on the node needs no output: pore pressure and total stresses are set for the
    // whole mesh.
    const double u = base->PorePressureAt(mesh->MeshNodes[idx], *this);
    Put(q(32), i, u);
    Put(q(31), i, At(Results, 33, i) - u);
    Put(q(6), i, At(Results, 34, i) - u);
    Put(q(7), i, At(Results, 35, i) - u);
    Put(q(8), i, At(Results, 36, i) - u);
    if (Kind == 0) {
      // Carries the first stage's displacements through the results: the first stage copies its
      // own 2 and 3, later ones copy 4 and 5 of the first stage.
      Put(q(4), i, isFirst ? At(*reference, 2, i) : At(*reference, 4, i));
      Put(q(5), i, isFirst ? At(*reference, 3, i) : At(*reference, 5, i));
    }
  }

  for (std::int32_t n : {0, 1, 4, 5}) RebuildExtremes(q(n));
  if (!IsPlasticAnalysis())
    for (std::int32_t n = 37; n <= 43; ++n) RebuildExtremes(q(n));
  // The terrain nodes are found with the stress results alone; a stability run leaves the list as
  // it is.
  if (Kind == 0) NajdiUzlyTerenu(*UzlyTerenu);
  for (std::int32_t k = Kotvy->GetBaseIndex(); k <= Kotvy->GetLastIndex(); ++k) Kotvy->GetItem(k)->CompleteResults(Kind);
  // Comes last, when the quantities and the anchors are complete.
  ResultsRead(Kind);
}
