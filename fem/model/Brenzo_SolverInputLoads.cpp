// The writer's support and load sections. Loads of a later stress stage are increments over the
// previous stage, since the solver starts that stage from the previous one's restart file.

#include "Brenzo_Base.h"
#include "Brenzo_SolverInputParts.h"
#include "QL_Zeminy.h"

#include <algorithm>
#include <cmath>

namespace velt::fem {

namespace {

[[noreturn]] void Raise(std::int32_t Code, const char* Text = nullptr) { RaiseInternalError(kBrenzoBaseUnit, Code, Text); }

std::string F2(double V) { return SolverFixed(V, 2); }
std::string F2W(double V) { return SolverFixedW(V, 2, kSolverForceWidth); }
std::string F4W(double V) { return SolverFixedW(V, 4, kSolverPointWidth); }

// The mesh nodes along a line item's mesh lines, in order, each once.
std::vector<std::int32_t> LineNodes(const TBrenzo_LinieBase& Item) {
  std::vector<std::int32_t> nodes;
  if (!Item.KorigUseky) return nodes;
  // Beam nodes come first, then side 1, then side 2, and a node already listed keeps its first
  // place: beam {3, 4} and side {4, 8} give 3, 4, 8. The callers write a load or a constraint per
  // node, so a repeated node would receive it twice.
  auto add = [&nodes](const TIntArray& List) {
    for (std::int32_t n : List)
      if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  for (std::int32_t j = 0; j < Item.KorigUseky->GetCount(); ++j) {
    const auto& line = *static_cast<const TQMKLinie*>(Item.KorigUseky->GetItem(Item.KorigUseky->GetBaseIndex() + j));
    add(line.IsBeam ? line.BeamMeshNodes() : TIntArray{});
    add(line.MeshNodesOnSide1());
    add(line.MeshNodesOnSide2());
  }
  return nodes;
}

// Indexed by the kVazba constants, and each name must match a type declared in ConstraintTypes,
// because Constraints refers to the types by these names.
const char* const kConstraintNames[kVazbaPocet] = {"Kloub", "PosunX", "PosunY", "Pootoceni", "Vetknuti"};

// Spring stiffnesses as an increment over the previous stage's active copy.
double SpringIncrement(bool Flag, double Value, const TBrenzoPodepreni* Previous, double PreviousValue) {
  if (!Flag) return 0;
  // Only an active previous copy is subtracted. A stiffness of 50 after an active 30 gives 20;
  // after an inactive copy it gives the full 50.
  return Previous && Previous->Aktivni ? Value - PreviousValue : Value;
}

// The geostatic vertical stress at P (negative, kPa): the weight of the ground above it, layer by
// layer between the stage's interfaces, each layer with its soil's unit weight and P's own layer
// with Own's (the soil of P's region), unless P lies on its bottom. A point above the terrain
// counts Own's weight over its distance to the terrain, a layer that names no soil Own's.
double GeostaticStress(const TQLRozhrani2DList& Rows, const TXYPt& P, const TQLZemina& Own) {
  const std::int32_t first = Rows.GetBaseIndex(), last = Rows.GetLastIndex();
  // The list must hold at least one interface, since the first is read without a test; LoadNodes
  // returns early when there is none.
  double top = Rows.GetItem(first)->YAt(P.X);
  if (P.Y >= top) return -Own.gama * (P.Y - top);
  // A point on a layer's bottom (a node of the interface below it) carries that layer whole.
  constexpr double kOnInterface = 1e-9;
  // Take the terrain at 0, an interface at -2, 18 above it and 20 below. For a point at -5 the
  // first layer adds 36, and the second returns -(36 + 20 * 3) = -96.
  double weight = 0;
  for (std::int32_t i = first; i <= last; ++i) {
    // The minimum keeps a layer from getting negative thickness where a lower interface rises
    // above the one before it; such a layer adds nothing. The last layer has no interface below,
    // so its bottom is set under P, and the loop returns there at the latest.
    const double bottom = i < last ? std::min(top, Rows.GetItem(i + 1)->YAt(P.X)) : P.Y - 1;
    if (P.Y > bottom + kOnInterface) return -(weight + Own.gama * (top - P.Y));
    const TQLZemina* soil = Rows.GetItem(i)->Zemina;
    const double gamma = soil ? soil->gama : Own.gama;
    // On the interface at -2 in the same ground, the layer above supplies the unit weight even if
    // P's region has the lower soil: -(0 + 18 * 2) = -36. The strict test before this one has
    // already dealt with points inside the layer.
    if (P.Y >= bottom - kOnInterface) return -(weight + gamma * (top - P.Y));
    weight += gamma * (top - bottom);
    top = bottom;
  }
  return -(weight + Own.gama * (top - P.Y));
}

}  // namespace

// ---- constrainttypes and constraints -------------------------------------------------------------

void TSolverInputWriter::ConstraintTypes() {
  L(" type=Kloub fixed t1=c t2=c");
  L(" type=PosunX fixed t1=c");
  L(" type=PosunY fixed t2=c");
  L(" type=Pootoceni fixed t3=c");
  L(" type=Vetknuti fixed t1=c t2=c t3=c");
  TBrenzoTypyPruzinArray& springs = Springs;
  // Springs belongs to the writer because Constraints needs the same list to attach nodes to the
  // types declared here. Clearing it first keeps the entries of an earlier pass out.
  springs.clear();
  for (std::int32_t i = S.Podepreni->GetBaseIndex(); i <= S.Podepreni->GetLastIndex(); ++i) {
    const TBrenzoPodepreni& p = *S.Podepreni->GetItem(i);
    if (!p.Aktivni || p.Typ != TBrenzoPodepreni::kPruzne) continue;
    const TBrenzoPodepreni* q = p.Predchozi;
    // The arguments are evaluated before SpringIncrement can look at q, so each one has to guard
    // against a null q itself. The flags are passed next to the increments, since an increment of
    // zero does not mean that the spring is absent.
    AppendPruzina(springs, p.GetSupportRect(), i - S.Podepreni->GetBaseIndex(), -1, false,
                  SpringIncrement(p.PruzinaX, p.TuhostX, q, q ? q->TuhostX : 0),
                  SpringIncrement(p.PruzinaZ, p.TuhostZ, q, q ? q->TuhostZ : 0),
                  SpringIncrement(p.PruzinaOy, p.TuhostOy, q, q ? q->TuhostOy : 0), p.PruzinaX, p.PruzinaZ,
                  p.PruzinaOy, p.Aktivni);
  }
  for (std::int32_t i = S.PodepreniLinieSit->GetBaseIndex(); i <= S.PodepreniLinieSit->GetLastIndex(); ++i) {
    const TBrenzoPodepreniLinie& line = *S.PodepreniLinieSit->GetItem(i);
    if (!line.Parametry) continue;
    const TBrenzoPodepreni& p = *line.Parametry;
    if (!p.Aktivni || p.Typ != TBrenzoPodepreni::kPruzne) continue;
    const TBrenzoPodepreni* q = line.Predchozi ? line.Predchozi->Parametry.get() : nullptr;
    const std::int32_t index = i - S.PodepreniLinieSit->GetBaseIndex();
    // A line support has no single point, so a dummy point is passed together with the line's
    // index and a true flag. Constraints then finds the nodes through the line instead of the
    // point.
    AppendPruzina(springs, TXYPt{0, 0}, index, index, true,
                  SpringIncrement(p.PruzinaX, p.TuhostX, q, q ? q->TuhostX : 0),
                  SpringIncrement(p.PruzinaZ, p.TuhostZ, q, q ? q->TuhostZ : 0),
                  SpringIncrement(p.PruzinaOy, p.TuhostOy, q, q ? q->TuhostOy : 0), p.PruzinaX, p.PruzinaZ,
                  p.PruzinaOy, p.Aktivni);
  }
  for (const TBrenzoPruzina& r : springs) {
    if (!r.Aktivni) continue;
    std::string parts;
    auto add = [&parts](const std::string& Text) { parts += (parts.empty() ? "" : " ") + Text; };
    // The flag decides whether a component appears, not its value, so a spring whose stiffness has
    // not changed still gets s1=0.00. Stiffnesses are multiplied by 1000 on output: 2.5 becomes
    // 2500.00.
    if (r.PruzinaX) add("s1=" + F2(r.TuhostX * 1000));
    if (r.PruzinaZ) add("s2=" + F2(r.TuhostZ * 1000));
    if (r.PruzinaOy) add("s3=" + F2(r.TuhostOy * 1000));
    L(" type=" + r.Nazev + " spring " + parts);
  }
}

void TSolverInputWriter::Constraints() {
  TBrenzoVazbyUzlu lists;
  for (std::int32_t i = S.Podepreni->GetBaseIndex(); i <= S.Podepreni->GetLastIndex(); ++i) {
    TBrenzoPodepreni& p = *S.Podepreni->GetItem(i);
    const TXYPt at = p.GetSupportRect();
    // The node is stored for inactive supports as well, and a support outside the mesh stops the
    // run even if it is inactive. LoadNodes later reads Uzel for forced displacements, so this
    // section has to run before it.
    p.Uzel = M.FindMeshNode(at);
    if (p.Uzel < 0) Raise(11, "Podpora není umístěna v síti!");
    if (p.Typ > TBrenzoPodepreni::kPruzne) Raise(12);
    if (p.Aktivni) S.AddSupportNodesAt(lists, p, at);
  }
  for (std::int32_t i = S.PodepreniLinieSit->GetBaseIndex(); i <= S.PodepreniLinieSit->GetLastIndex(); ++i) {
    const TBrenzoPodepreniLinie& line = *S.PodepreniLinieSit->GetItem(i);
    if (!line.Parametry || !line.Parametry->Aktivni) continue;
    if (line.Parametry->Typ > TBrenzoPodepreni::kPruzne) Raise(12);
    for (std::int32_t node : LineNodes(line)) S.AddSupportNode(lists, *line.Parametry, node);
  }
  if (S.Podepreni->AutomatickeOkraje) {
    for (std::int32_t i = S.PodepreniGener->GetBaseIndex(); i <= S.PodepreniGener->GetLastIndex(); ++i) {
      const TBrenzoPodepreni& p = *S.PodepreniGener->GetItem(i);
      // A stored node is preferred to a search by position. Unlike an entered support, a generated
      // one that finds no node is just skipped, and so is one fixed in a way other than in both
      // directions or in X only.
      const std::int32_t node = p.Uzel >= 0 ? p.Uzel : M.FindMeshNode(p.GetSupportRect());
      if (node < 0) continue;
      if (p.FixedXZ())
        S.AddListNode(lists, kVazbaKloub, node);
      else if (p.FixedXOnly())
        S.AddListNode(lists, kVazbaPosunX, node);
    }
  }
  for (std::int32_t k = 0; k < kVazbaPocet; ++k) {
    if (!lists.Pouzito[k]) continue;
    std::string nodes = lists.Uzly[k];
    // The lists are built with a comma after each node, so the last one is cut: "4,7," becomes
    // "4,7".
    if (!nodes.empty() && nodes.back() == ',') nodes.pop_back();
    L(std::string(" \"") + kConstraintNames[k] + "\" nodes=[" + nodes + "]");
  }
  for (const TBrenzoPruzina& r : Springs) {
    if (!r.Aktivni) continue;
    std::vector<std::int32_t> nodes;
    if (r.Linie) {
      // IndexLinie counts from 0, so the list's base index is added back. The list must not change
      // between ConstraintTypes and this point, or the spring would land on another line.
      nodes = LineNodes(*S.PodepreniLinieSit->GetItem(S.PodepreniLinieSit->GetBaseIndex() + r.IndexLinie));
    } else if (auto at = M.MeshNodesAt(r.Bod)) {
      for (std::int32_t j = at->GetBaseIndex(); j <= at->GetLastIndex(); ++j) nodes.push_back(at->GetValue(j));
    }
    L(" \"" + r.Nazev + "\" nodes=[" + JoinIndexes(nodes) + "]");
  }
}

// ---- loads ---------------------------------------------------------------------------------------

void TSolverInputWriter::PrepareLoads() {
  TLoadArrays& arrays = Loads;
  // Starting from empty arrays keeps a repeated call from doubling the loads, because the calls
  // below share the same Elements list. Anchors are turned into loads only for kind 1; for kind 0
  // they act as free elements with a prestress line in LoadElements.
  arrays = TLoadArrays{};
  if (Kind == 1) S.KotvyNaZatizeni(arrays.Elements, arrays.Unplaced);
  S.PritizeniNaZatizeni(Kind, arrays.Elements, true, arrays.Unplaced);
  S.VodaNaZatizeni(Kind, arrays.Elements, arrays.Unplaced);
}

// Empties Springs too, so it may be called only once Constraints has written its lines.
void TSolverInputWriter::ReleaseLoads() {
  Loads = TLoadArrays{};
  Springs.clear();
}

void TSolverInputWriter::LoadNodes() {
  const bool water = S.GetVoda().TypVody != 0;
  if (K0Step) {
    // The stage's own interfaces take precedence, with those of the whole project as a fallback.
    // If both are empty no stress can be computed, and the section stays empty.
    const TQLRozhrani2DList& rows = S.GetRozhrani().GetCount() > 0 ? S.GetRozhrani() : *D.GetRozhrani();
    if (rows.GetCount() == 0) return;
    const std::vector<std::int32_t> regions = M.NodeRegions();
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(M.MeshNodes.size()); ++n) {
      if (M.IsBeamNode(n)) continue;
      // RegionSoil returns null for an index outside the region list, so a node without a valid
      // region is skipped here and needs no test of its own.
      const TQLZemina* soil = RegionSoil(S, regions[static_cast<std::size_t>(n)]);
      if (!soil) continue;
      // The weight of every layer above the node, not the node's own unit weight over the whole
      // depth: in layered ground that gives each layer a vertical stress out of balance with the
      // ground above it.
      const double stress = GeostaticStress(rows, M.MeshNodes[static_cast<std::size_t>(n)], *soil);
      if (std::fabs(stress) > 1e-5)
        L(" k0gravity stress=" + F2W(stress) + " nodes=[" + std::to_string(n + 1) + "] history=" + History);
    }
    return;
  }
  for (const TBrenzoZatizeni& z : Loads.Nodes)
      L(" concentrated F1=" + F2W(z.Fx) + " F2=" + F2W(z.Fy) + " nodes=[" + std::to_string(z.Prvek) + "] history=" +
        History);
  if (water) {
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(M.MeshNodes.size()); ++n) {
      if (M.IsBeamNode(n)) continue;
      const TXYPt& at = M.MeshNodes[static_cast<std::size_t>(n)];
      double p = 0;
      // The first stage and kind 1 take the whole pore pressure. Later stress stages take the
      // change, so 30 now after 45 before gives -15. Nodes whose region is inactive or unloaded in
      // total stress keep 0 and are not written, as are nodes beyond the end of StatusUzlu.
      if (First || Kind == 1) {
        p = D.PorePressureAt(at, S);
      } else if (static_cast<std::size_t>(n) < S.StatusUzlu.size()) {
        const TStatusUzlu& status = S.StatusUzlu[static_cast<std::size_t>(n)];
        if (status.AktivniOblast && !S.IsTotalStressUnloading(status.Oblast))
          p = D.PorePressureAt(at, S) - D.PorePressureAt(at, *Prev);
      }
      if (std::fabs(p) > 1e-5)
        L(" porepressure p=" + F2W(p) + " nodes=[" + std::to_string(n + 1) + "] history=" + History);
    }
  }
  // Forced displacements of rigid supports, as increments over the previous stage's active copy.
  auto forced = [this](const TBrenzoPodepreni& P, const TBrenzoPodepreni* Q, std::int32_t Node) {
    if (!P.Aktivni || P.Typ != TBrenzoPodepreni::kPevne || Node < 0) return;
    const bool prior = Q && Q->Aktivni;
    std::string u[3];
    // The entered values are divided by 1000 after subtracting an active previous copy: 12 now and
    // 5 before give u1=0.0070. A component is written when its flag is set, even if the increment
    // is zero.
    if (P.PosunX) u[0] = "u1=" + SolverFixed((P.HodnotaX - (prior ? Q->HodnotaX : 0)) / 1000, 4);
    if (P.PosunZ) u[1] = "u2=" + SolverFixed((P.HodnotaZ - (prior ? Q->HodnotaZ : 0)) / 1000, 4);
    if (P.PosunOy) u[2] = "u3=" + SolverFixed((P.HodnotaOy - (prior ? Q->HodnotaOy : 0)) / 1000, 4);
    if (u[0].empty() && u[1].empty() && u[2].empty()) return;
    L(" forceddisp " + u[0] + " " + u[1] + " " + u[2] + " nodes=[" + std::to_string(Node + 1) + "] history=" + History);
  };
  for (std::int32_t i = S.Podepreni->GetBaseIndex(); i <= S.Podepreni->GetLastIndex(); ++i) {
    const TBrenzoPodepreni& p = *S.Podepreni->GetItem(i);
    forced(p, p.Predchozi, p.Uzel);
  }
  for (std::int32_t i = S.PodepreniLinieSit->GetBaseIndex(); i <= S.PodepreniLinieSit->GetLastIndex(); ++i) {
    const TBrenzoPodepreniLinie& line = *S.PodepreniLinieSit->GetItem(i);
    if (!line.Parametry) continue;
    const TBrenzoPodepreni* q = line.Predchozi ? line.Predchozi->Parametry.get() : nullptr;
    for (std::int32_t node : LineNodes(line)) forced(*line.Parametry, q, node);
  }
  // Temperatures of active beams, as increments over the previous stage's copy.
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    if (!beam.Aktivni || !beam.Teplota) continue;
    // A rectangle or I-section without its section object has no depth for the gradient: the
    // beam carries no temperature load, and the user is told why.
    double depth = 0;
    if (!beam.SectionDepth(depth) || depth <= 0) {
      Message(2, "Nosník č. " + std::to_string(i - S.DediraySit->GetBaseIndex() + 1) +
                     " nemá zadaný průřez: teplotní zatížení není uvažováno do výpočtu.");
      continue;
    }
    // The previous copy is subtracted only if it was active and carried a temperature; otherwise
    // the whole temperature counts as new. With 35 now and 20 before, T is 15.00.
    const TBrenzo_DediraPrvek* prev = beam.Predchozi && beam.Predchozi->Aktivni && beam.Predchozi->Teplota ? beam.Predchozi : nullptr;
    for (std::int32_t node : LineNodes(beam)) {
      const TXYPt& at = M.MeshNodes[static_cast<std::size_t>(node)];
      double t = 0, gt = 0, tp = 0, gtp = 0;
      beam.GetTemperature(at, t, gt);
      if (prev) prev->GetTemperature(at, tp, gtp);
      t -= tp;
      gt -= gtp;
      // The uniform part and the gradient are dropped separately when they have not changed, and
      // the node gets no line if both are dropped.
      const std::string a = std::fabs(t) > 1e-6 ? "T=" + F2(t) : "";
      const std::string b = std::fabs(gt) > 1e-6 ? "gt=" + F2(gt) : "";
      if (!a.empty() || !b.empty())
        L(" temperature " + a + " " + b + " nodes=[" + std::to_string(node + 1) + "] history=" + History);
    }
  }
  S.WriteTunnelNodeLoads(F, History);
}

void TSolverInputWriter::LoadFaces() {
  if (K0Step) return;
  for (const TBrenzoZatizeni& z : Loads.Faces)
    L(" concentrated x=" + F4W(z.X) + " y=" + F4W(z.Y) + " F1=" + F2W(z.Fx) + " F2=" + F2W(z.Fy) + " faces=[" +
      std::to_string(z.Prvek) + "] history=" + History);
}

void TSolverInputWriter::LoadElements() {
  if (K0Step) return;
  for (const TBrenzoZatizeni& z : Loads.Elements) {
    // Prvek is written without adding 1, so it already counts from 1, and zero or less means that
    // the load has no element to act on.
    if (z.Prvek <= 0) continue;
    L(" concentrated x=" + F4W(z.X) + " y=" + F4W(z.Y) + " F1=" + F2W(z.Fx) + " F2=" + F2W(z.Fy) + " elements=[" +
      std::to_string(z.Prvek) + "] history=" + History);
  }
  // Where full is false, Prev is set, so the conditions below may dereference it once they have
  // tested full. A first stage or a kind 1 run gets whole weights, other stages only what has
  // changed.
  const bool full = First || Kind == 1;
  // Gravity of regions and beams.
  for (std::int32_t r = 0; r < RegionCount(); ++r) {
    const TQLZemina* soil = RegionSoil(S, r);
    const std::string range = RegionRange(r);
    if (!soil || range.empty() || !RegionActive(S, r)) continue;
    double rho = 0;
    // A region that was not active before brings its whole weight. One that stays active brings
    // only the change of unit weight: 20 after 18 gives rho=-2.00, and an unchanged soil gives no
    // line.
    if (full || !RegionActive(*Prev, r)) {
      rho = -soil->gama;
    } else {
      const TQLZemina* before = RegionSoil(*Prev, r);
      const double diff = soil->gama - (before ? before->gama : 0);
      if (std::fabs(diff) <= 1e-6) continue;
      rho = -diff;
    }
    L(" gravity rho=" + F2(rho) + " elements=[" + range + "] history=" + History);
  }
  for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
    if (!beam.Aktivni) continue;
    const std::string elements = JoinIndexes(AllParts(beam, 0));
    double rho = 0;
    if (full || (beam.Predchozi && !beam.Predchozi->Aktivni)) {
      rho = -beam.GetUnitWeight() * beam.GetArea();
    } else if (beam.Predchozi) {
      // A beam that stays active adds only the weight of its change in area. From 0.30 to 0.50
      // with a unit weight of 25, rho is -5.00; a smaller section gives a positive value.
      const double diff = beam.GetArea() - beam.Predchozi->GetArea();
      if (std::fabs(diff) <= 1e-6) continue;
      rho = -diff * beam.GetUnitWeight();
    } else {
      continue;
    }
    L(" gravity rho=" + F2(rho) + " elements=[" + elements + "] history=" + History);
  }
  if (Kind == 0 && Prev) {
    // Excavated regions and removed beams.
    for (std::int32_t r = 0; r < RegionCount(); ++r) {
      // Only regions that were active before and are not now are unloaded, and SkipRegionUnloading
      // can exempt one.
      if (!RegionActive(*Prev, r) || RegionActive(S, r) || S.SkipRegionUnloading(r)) continue;
      const TQLZemina* before = RegionSoil(*Prev, r);
      const std::string range = RegionRange(r);
      if (!before || range.empty()) continue;
      const char* key = S.IsTotalStressUnloading(r) ? " elementunloading_totalstress" : " elementunloading";
      // The weight is the one the previous stage gave the region, and it keeps the minus sign of a
      // gravity load. The keyword, not the sign, tells the solver that the weight is being
      // removed.
      L(std::string(key) + " rho=" + F2(-before->gama) + " elements=[" + range + "] history=" + History);
    }
    for (std::int32_t i = S.DediraySit->GetBaseIndex(); i <= S.DediraySit->GetLastIndex(); ++i) {
      const TBrenzo_DediraPrvek& beam = *S.DediraySit->GetItem(i);
      if (beam.Aktivni || !beam.Predchozi || !beam.Predchozi->Aktivni) continue;
      L(" elementunloading rho=" + F2(-beam.GetEffectiveWeight() * beam.GetArea()) + " elements=[" +
        JoinIndexes(AllParts(beam, 0)) + "] history=" + History);
    }
    std::vector<std::int32_t> removed;
    for (std::int32_t i = Prev->Kotvy->GetBaseIndex(); i <= Prev->Kotvy->GetLastIndex(); ++i) {
      const TBrenzoKotva& a = *Prev->Kotvy->GetItem(i);
      // Items with Dalsi continue into this stage and keep their elements; the rest were removed
      // and have to be unloaded by number. Header includes the same items in its highest
      // free-element number.
      if (a.Dalsi) continue;
      const auto numbers = AnchorFreeElements(a, 102);
      removed.insert(removed.end(), numbers.begin(), numbers.end());
    }
    if (!removed.empty()) L(" elementunloading freeelements=[" + JoinNumbers(removed) + "] history=" + History);
  }
  if (Kind == 0) {
    for (std::int32_t i = S.Kotvy->GetBaseIndex(); i <= S.Kotvy->GetLastIndex(); ++i) {
      const TBrenzoKotva& a = *S.Kotvy->GetItem(i);
      if (a.Druh != TBrenzoKotva::kKotva) continue;
      // A spacing of zero counts as 1, which avoids a division by zero and leaves the force
      // undivided. A prestress of 300 at spacing 2 gives 150.
      const double spacing = a.Rozestup != 0 ? a.Rozestup : 1.0;
      double sxx = 0;
      if (!a.Predchozi) {
        sxx = a.Predpeti / spacing;
      } else if (a.Predchozi->Stav0 == 2 && a.Dopnuti) {
        // Re-tensioning adds only the missing part. Sila0 is multiplied by the previous spacing to
        // make it comparable with Predpeti: with 300 wanted, Sila0 120 and both spacings 2, the
        // result is (300 - 240) / 2 = 30. Anchors that are neither new nor re-tensioned get no
        // line.
        sxx = (a.Predpeti - a.Predchozi->Sila0 * a.Predchozi->Rozestup) / spacing;
      } else {
        continue;
      }
      L(" stress Sxx=" + F2(sxx) + " freeelements=[" + std::to_string(a.CisloReseni) + "] history=" + History);
    }
  }
  S.WriteTunnelElementLoads(F, History);
}

void TSolverInputWriter::LoadExcavations() { S.WriteExcavationLoads(F, History); }

}  // namespace velt::fem
