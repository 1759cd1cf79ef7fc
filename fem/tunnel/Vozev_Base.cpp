/*
 * Implements the tunnel document, its phase list and its phases on top of the Brenzo classes,
 * adding excavations, monitors, region loads and linings. An excavation or monitor that lasts over
 * several phases exists as one copy per phase, and the copies form a chain through Prev and Next,
 * so adding, changing or deleting one has to keep the chain and the phases' lists in step. The
 * document saves these links as list indexes and rebuilds them after the phases are read. Monitors
 * take their values from the phase's mesh and results, and are evaluated again when either the
 * results or the monitor change.
 */
#include "Vozev_Base.h"

#include "Brenzo_Supp2.h"
#include "Brenzo_Vysledky.h"
#include "JobTitle.h"
#include "KVMessage.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The lambda runs once, during static initialisation, and its result only gives the constant
// something to hold. The text unit, the persistent classes and the lining hook are set up here
// together.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVozevBaseTextUnit, &VozevBaseTextBase);
  RegisterPersistentClasses({TVozevFaze::StaticClass(), TVozevFazeList::StaticClass(), TVozevBase::StaticClass()});
  // The temporary documents of the lining designer report only the lining's part of the model.
  VozevLiningShape = [](const TBrenzoBase& Document) {
    // The pointer form of dynamic_cast gives null for a document that is no tunnel, so such a
    // document answers false instead of throwing.
    const auto* tunnel = dynamic_cast<const TVozevBase*>(&Document);
    return tunnel && tunnel->Auxiliary;
  };
  return true;
}();

// N counts from the base of this unit's texts. The base is read at each call, so a value assigned
// after start-up is respected.
std::string OutText(std::int32_t N) { return velt::ReportText(VozevBaseTextBase + N); }

constexpr double kPointTolerance = 1e-6;

bool SamePoint(const TXYPt& A, const TXYPt& B) { return std::hypot(A.X - B.X, A.Y - B.Y) < kPointTolerance; }

// Reads one owned part and puts a default-constructed object in place of an absent one, so the
// member it is assigned to does not become null. Such an object knows no owner yet, which is why
// the callers set the owners afterwards.
template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> part = velt::ReadObjectAs<T>(Stream, Context);
  return part ? std::move(part) : std::make_unique<T>();
}

// Clone answers the common base class, and the static_cast relies on it having made an object of
// the same class as Item. Ownership passes straight from one unique_ptr to the other.
template <class T>
std::unique_ptr<T> CloneOf(const T& Item, std::int32_t Context) {
  std::unique_ptr<TVeltObject> copy = Item.Clone(Context);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// Unlinks the whole chain after Item (Item keeps no Next) and deletes its members from their lists.
template <class Item, class List>
void DeleteLaterCopies(Item& First, List TVozevFaze::*Member, TVozevFaze* Phase, TVozevBase& Base) {
  // The chain and the phases are walked together: each link lies one phase further, so the index
  // grows by one per copy. For an item in phase 2, the first copy is looked up in phase 3 and the
  // second in phase 4.
  Item* copy = First.Next;
  First.Next = nullptr;
  std::int32_t index = Phase->GetIndex();
  while (copy) {
    ++index;
    TVozevFaze* phase = Base.GetStages().ValidIndex(index) ? Base.GetVozevFaze(index) : nullptr;
    // The next link is taken before AtClear deletes the copy; reading it from the copy afterwards
    // would touch freed memory.
    Item* next = copy->Next;
    copy->Prev = nullptr;
    if (next) next->Prev = nullptr;
    // With no phase at this index, or when the phase's list does not hold the copy, the copy is
    // only unlinked and the walk goes on.
    if (phase) {
      auto& list = *(phase->*Member);
      const std::int32_t at = list.IndexOf(copy);
      if (at >= 0) list.AtClear(at);
    }
    copy = next;
  }
}

// The scoped reading state of a tunnel document: every stored stage is read as a tunnel phase.
class TTunnelReading {
 public:
  // The previous variant is saved so that the destructor can restore it on each way out of the
  // scope, including an exception thrown while reading.
  TTunnelReading() : FVariant(ProgramVariant) {
    ProgramVariant = 2;
    velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  }
  ~TTunnelReading() { ProgramVariant = FVariant; }

 private:
  std::int32_t FVariant;
};

}  // namespace

// Start of this unit's block in the report texts; its address is handed over at registration and
// OutText adds the text number to it.
std::int32_t VozevBaseTextBase = 0;

// Decides by the last four characters without regard to case, so "A.QTU" is a tunnel file. A
// shorter name cannot hold the extension and counts as a finite-element file.
std::int32_t VozevFileTypeOf(const std::string& FileName) {
  if (FileName.size() < 4) return kVozevFileFE;
  std::string ext = FileName.substr(FileName.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // accented characters give where char is signed.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".qtu" ? kVozevFileTunnel : kVozevFileFE;
}

// Linear interpolation with the three shape functions of a triangle. With corners (0,0), (1,0),
// (0,1), values 10, 20, 30 and the point (0.25, 0.25), the weights are 0.5, 0.25 and 0.25, so the
// result is 5 + 5 + 7.5 = 17.5. A point outside the triangle is extrapolated, not refused.
double InterpolateInTriangle(std::span<const double> Values, std::span<const TXYPt> Points, double X, double Y) {
  if (Values.size() < 3 || Points.size() < 3) RaiseInternalError(kVozevBaseUnit, 7);
  using L = long double;
  const L x0 = Points[0].X, y0 = Points[0].Y, x1 = Points[1].X, y1 = Points[1].Y, x2 = Points[2].X, y2 = Points[2].Y;
  // The area is signed and turns negative for clockwise corners. The numerators below change sign
  // with it, so the weights do not depend on the orientation.
  const L area = ((x0 * y1 + x1 * y2 + x2 * y0) - (y0 * x1 + y1 * x2 + y2 * x0)) / 2;
  // Corners on one line would lead to a division by zero; the plain mean of the three values is
  // used instead.
  if (area == 0) return static_cast<double>((L(Values[0]) + L(Values[1]) + L(Values[2])) / 3);
  const L a[3] = {x1 * y2 - x2 * y1, x2 * y0 - x0 * y2, x0 * y1 - x1 * y0};
  const L b[3] = {y1 - y2, y2 - y0, y0 - y1};
  const L c[3] = {x2 - x1, x0 - x2, x1 - x0};
  L result = 0;
  for (int i = 0; i < 3; ++i) result += (a[i] + b[i] * L(X) + c[i] * L(Y)) / (2 * area) * L(Values[i]);
  return static_cast<double>(result);
}

// ---- Phase --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVozevFaze, TBrenzoFaze)

TVozevFaze::TVozevFaze() : TBrenzoFaze() { CreateTunnelParts(); }

TVozevFaze::TVozevFaze(TBrenzoBase* ABase) : TBrenzoFaze(ABase) { CreateTunnelParts(); }

TVozevFaze::~TVozevFaze() {
  // The report sections point at the monitors through this phase.
  if (VystupVypocet) VystupVypocet->Monitory = nullptr;
}

// Shared by both constructors, so a phase has all its tunnel parts before anything else uses them.
void TVozevFaze::CreateTunnelParts() {
  (void)g_registered;
  OutputSelected = true;
  OblastiTunel = std::make_unique<TVozevOblastiList>(this);
  Excavations = std::make_unique<TVozev_ExcavationList>();
  Monitors = std::make_unique<TVozev_MonitorList>();
  MonitorReport = std::make_unique<TVozevVystupMonitoryFaze>(this);
  SetTunnelOwners();
}

// The parts hold plain back pointers to the phase, so this must run each time a part is replaced,
// as Load does. The phase itself serves as the list of monitors that the report reads.
void TVozevFaze::SetTunnelOwners() {
  OblastiTunel->Owner = this;
  MonitorReport->Faze = this;
  MonitorReport->Monitory = this;
  if (VystupVypocet) VystupVypocet->Monitory = MonitorReport.get();
}

// Answers null when the phase belongs to no document or to one that is not a tunnel; callers have
// to test the result.
TVozevBase* TVozevFaze::GetVozevBase() const { return dynamic_cast<TVozevBase*>(GetBrenzoBase()); }

void TVozevFaze::Load(TStream& Stream, std::int32_t Context) {
  TBrenzoFaze::Load(Stream, Context);
  // The tunnel block is read only when the context says that it is there. Otherwise the phase gets
  // fresh, empty parts, so that it ends up complete either way.
  if (VozevTunnelLevels(Context)) {
    ReadVersion(Stream, 0);
    OutputSelected = ReadBoolean(Stream);
    OblastiTunel = ReadPart<TVozevOblastiList>(Stream, Context);
    Excavations = ReadPart<TVozev_ExcavationList>(Stream, Context);
    Monitors = ReadPart<TVozev_MonitorList>(Stream, Context);
    MonitorReport = ReadPart<TVozevVystupMonitoryFaze>(Stream, Context);
  } else {
    OutputSelected = true;
    OblastiTunel = std::make_unique<TVozevOblastiList>(this);
    Excavations = std::make_unique<TVozev_ExcavationList>();
    Monitors = std::make_unique<TVozev_MonitorList>();
    MonitorReport = std::make_unique<TVozevVystupMonitoryFaze>(this);
  }
  SetTunnelOwners();
}

// The order of the writes is the file format: Load reads the same items in the same order, so the
// two must be changed together.
void TVozevFaze::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzoFaze::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, OutputSelected);
  WriteObject(Stream, OblastiTunel.get(), Context);
  WriteObject(Stream, Excavations.get(), Context);
  WriteObject(Stream, Monitors.get(), Context);
  WriteObject(Stream, MonitorReport.get(), Context);
}

void TVozevFaze::Loaded() {
  TBrenzoFaze::Loaded();
  SetTunnelOwners();
}

// Offset 1 gives the following phase and -1 the preceding one. Past either end of the stages, or
// without a tunnel document, the answer is null, which ends the loops that step through the
// phases.
TVozevFaze* TVozevFaze::Neighbour(std::int32_t Offset) const {
  TVozevBase* base = GetVozevBase();
  if (!base) return nullptr;
  const std::int32_t index = GetIndex() + Offset;
  return base->GetStages().ValidIndex(index) ? dynamic_cast<TVozevFaze*>(base->GetFaze(index)) : nullptr;
}

// Monitor values are derived from the phase's results, so they are dropped whenever results are
// cleared, whatever the kind.
void TVozevFaze::ClearResultValues(std::int32_t Kind) {
  TBrenzoFaze::ClearResultValues(Kind);
  if (Monitors) Monitors->ClearMonitorResults();
}

// The base takes in the results first, because the evaluation reads them; -1 stands for all
// monitors of the phase.
void TVozevFaze::ResultsRead(std::int32_t Kind) {
  TBrenzoFaze::ResultsRead(Kind);
  EvaluateMonitors(-1);
}

// An index outside the list counts as inactive, so callers need no range check of their own.
bool TVozevFaze::RegionIsActive(std::int32_t Region) const {
  return Oblasti->ValidIndex(Region) && Oblasti->GetItem(Region)->Aktivni == TBrenzo_Oblast::kAktivni;
}

std::string TVozevFaze::RegionSoilName(std::int32_t Region) const {
  if (!Oblasti->ValidIndex(Region) || !Oblasti->GetItem(Region)->Zemina) return "";
  return Oblasti->GetItem(Region)->Zemina->Nazev;
}

// ---- Excavations over phases

std::int32_t TVozevFaze::AddExcavation(std::int32_t Index, TVozev_Excavation* Excavation) {
  TVozevBase* base = GetVozevBase();
  // The counter is raised before use, so the first excavation of a new document gets number 1.
  // Deleting an excavation does not lower the counter, and its number is not given out again.
  if (base) Excavation->Number = ++base->ExcavationCounter;
  std::int32_t at = Index;
  // An index outside 0 to the count means append, and the list then tells the real position. An
  // index equal to the count goes to AtInsert, at the end of the list.
  if (Index < 0 || Index > Excavations->GetCount()) {
    at = Excavations->Add(Excavation);
  } else {
    Excavations->AtInsert(Index, Excavation);
  }
  double remaining = 0;
  TVozevFaze* next = Neighbour(1);
  // IsComplete also fills remaining, the part still to be excavated. An unfinished excavation
  // continues in the next phase as a copy that takes this whole remainder, so one following phase
  // is enough. In the last phase nothing is copied.
  if (!Excavation->IsComplete(remaining) && next) {
    std::unique_ptr<TVozev_Excavation> copy = CloneOf(*Excavation, kVozevFileTunnel);
    copy->Fraction = remaining;
    copy->Prev = Excavation;
    // The link is set while the unique_ptr still holds the copy; after release it would give null.
    Excavation->Next = copy.get();
    next->Excavations->Add(copy.release());
  }
  // Phases are computed one upon another, so a change here affects this phase and the later ones
  // but not the earlier ones.
  if (base) base->InvalidateResultsFrom(GetIndex());
  return at;
}

void TVozevFaze::ExcavationChanged(std::int32_t Index) {
  // To be called after the excavation at Index was edited. It brings the chain in line with the
  // new fraction: a finished excavation loses its later copies, an unfinished one without a
  // successor gets one, and an existing successor stays with its own fraction.
  TVozev_Excavation& e = *Excavations->GetItem(Index);
  TVozevBase* base = GetVozevBase();
  double remaining = 0;
  if (e.IsComplete(remaining)) {
    if (e.Next && base) DeleteLaterCopies(e, &TVozevFaze::Excavations, this, *base);
    // DeleteLaterCopies clears this link already; the assignment also covers a phase without a
    // document, where it is not called.
    e.Next = nullptr;
  } else if (!e.Next) {
    if (TVozevFaze* next = Neighbour(1)) {
      std::unique_ptr<TVozev_Excavation> copy = CloneOf(e, kVozevFileTunnel);
      copy->Fraction = remaining;
      copy->Prev = &e;
      e.Next = copy.get();
      next->Excavations->Add(copy.release());
    }
  }
  // The shape is passed on to all later copies, so the chain describes one and the same
  // excavation. Earlier copies are not touched.
  for (TVozev_Excavation* c = e.Next; c; c = c->Next) c->CopyShape(e);
  if (base) base->InvalidateResultsFrom(GetIndex());
}

namespace {

// Deletes the item at Index of the phase's list with every later copy, unlinking it from its copy
// in the preceding phase; answers the document (nil for a phase without one).
template <class List>
TVozevBase* DeleteWithCopies(TVozevFaze& Phase, List TVozevFaze::*Member, std::int32_t Index) {
  auto& list = *(Phase.*Member);
  auto* item = list.GetItem(Index);
  // The copy in the preceding phase must let go of the item before the list deletes it, or its
  // Next would dangle. That copy itself stays.
  if (item->Prev) item->Prev->Next = nullptr;
  item->Prev = nullptr;
  TVozevBase* base = Phase.GetVozevBase();
  // The later copies have to go first, because they are reached only through the item's own Next.
  if (base) DeleteLaterCopies(*item, Member, &Phase, *base);
  list.AtClear(Index);
  return base;
}

}  // namespace

void TVozevFaze::DeleteExcavation(std::int32_t Index) {
  if (TVozevBase* base = DeleteWithCopies(*this, &TVozevFaze::Excavations, Index)) base->InvalidateResultsFrom(GetIndex());
}

// ---- Monitors over phases

std::int32_t TVozevFaze::AddMonitor(std::int32_t /*Index*/, TVozev_Monitor* Monitor) {
  // The index is ignored and the monitor goes to the end of the list. Unlike an excavation, which
  // continues in one following phase, a monitor is copied into all the later phases.
  const std::int32_t at = Monitors->Add(Monitor);
  EvaluateMonitors(at);
  TVozev_Monitor* previous = Monitor;
  for (TVozevFaze* phase = Neighbour(1); phase; phase = phase->Neighbour(1)) {
    // Each copy is made from the one before it and linked to it, so the chain has one member per
    // phase. In a document with phases 0 to 3, a monitor added in phase 1 gets copies in phases 2
    // and 3.
    std::unique_ptr<TVozev_Monitor> copy = CloneOf(*previous, kVozevFileTunnel);
    copy->Prev = previous;
    previous->Next = copy.get();
    previous = copy.get();
    const std::int32_t i = phase->Monitors->Add(copy.release());
    // Each copy is evaluated by its own phase, since the values come from that phase's mesh state
    // and results.
    phase->EvaluateMonitors(i);
  }
  // A monitor only reads results, so the document is marked as modified but the computed phases
  // stay valid.
  if (TVozevBase* base = GetVozevBase()) base->SetModified(true);
  return at;
}

void TVozevFaze::MonitorChanged(std::int32_t Index) {
  TVozev_Monitor& m = *Monitors->GetItem(Index);
  // The phase moves along with the chain, so that each later copy is evaluated against the results
  // of the phase it belongs to.
  TVozevFaze* phase = this;
  for (TVozev_Monitor* c = m.Next; c; c = c->Next) {
    phase = phase ? phase->Neighbour(1) : nullptr;
    c->Typ = m.Typ;
    c->StartPoint = m.StartPoint;
    c->EndPoint = m.EndPoint;
    if (phase) phase->EvaluateMonitor(*c);
  }
  EvaluateMonitors(Index);
  if (TVozevBase* base = GetVozevBase()) base->SetModified(true);
}

void TVozevFaze::DeleteMonitor(std::int32_t Index) {
  if (TVozevBase* base = DeleteWithCopies(*this, &TVozevFaze::Monitors, Index)) base->SetModified(true);
}

// ---- Monitor evaluation

bool TVozevFaze::ValueAt(std::int32_t Q, std::int32_t E, const TXYPt& P, double& Value) const {
  // The caller must have checked that there is a mesh and that E is a valid element of it, as
  // EvaluateMonitor does. When the answer is false, Value is left as it was.
  const velt::fem::TQMKData* mesh = GetSitData();
  const velt::fem::TPrvek& element = mesh->Elements[static_cast<std::size_t>(E)];
  std::array<std::int32_t, 3> corners{};
  // Kinds 0 and 1 use their first three nodes as a triangle, 2 and 3 are split into two triangles,
  // and 4 to 7 have no value to interpolate. Another kind is an internal error.
  switch (element.Kind) {
    case 0:
    case 1:
      corners = {0, 1, 2};
      break;
    case 2:
    case 3: {
      // A quadrilateral is interpolated in the corner triangle that holds the point.
      if (element.Nodes.size() < 4) return false;
      const auto at = [&](std::int32_t k) { return mesh->MeshNodes[static_cast<std::size_t>(element.Nodes[k])]; };
      // The quadrilateral is cut along the diagonal from node 0 to node 2. Result 2 of
      // ContainsPoint selects the triangle 0, 2, 3; the other results keep 0, 1, 2.
      const velt::THXPolygon first{at(0), at(1), at(2)};
      corners = first.ContainsPoint(P) != 2 ? std::array<std::int32_t, 3>{0, 1, 2} : std::array<std::int32_t, 3>{0, 2, 3};
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
      return false;
    default:
      RaiseInternalError(kVozevBaseUnit, 6);
  }
  const TQMKVelicina& quantity = Vysledky->GetQuantity(Q);
  double values[3];
  TXYPt points[3];
  for (int i = 0; i < 3; ++i) {
    if (static_cast<std::size_t>(corners[i]) >= element.Nodes.size()) return false;
    const std::int32_t node = element.Nodes[static_cast<std::size_t>(corners[i])];
    if (node < 0 || static_cast<std::size_t>(node) >= mesh->MeshNodes.size()) return false;
    points[i] = mesh->MeshNodes[static_cast<std::size_t>(node)];
    // A node beyond the end of the stored values counts as zero, so a short result array does not
    // stop the evaluation.
    values[i] = static_cast<std::size_t>(node) < quantity.Values.size() ? quantity.Values[static_cast<std::size_t>(node)] : 0.0;
  }
  Value = InterpolateInTriangle(values, points, P.X, P.Y);
  return true;
}

void TVozevFaze::EvaluateMonitor(TVozev_Monitor& M) const {
  // The flag is cleared first, so each early return below leaves the monitor without results
  // instead of with those of an earlier evaluation.
  M.SetHasResults(false);
  const velt::fem::TQMKData* mesh = GetSitData();
  const bool computed = Vysledky->IsComputed() && mesh;
  switch (M.Typ) {
    case TVozev_Monitor::kLine: {
      if (!computed) return;
      const std::int32_t a = mesh->FindElementAt(M.StartPoint), b = mesh->FindElementAt(M.EndPoint);
      // Both ends must lie in an element of an active region. With one end outside the mesh or in
      // an excavated part, the line gives no result at all.
      if (a < 0 || b < 0 || !ElementInActiveRegion(a) || !ElementInActiveRegion(b)) return;
      // The shifts are collected in local variables and copied to the monitor only when all four
      // reads succeed, so it never gets one new end and one old. Quantities 0 and 1 are the two
      // components of the shift.
      TXYPt start{}, end{};
      if (!ValueAt(0, a, M.StartPoint, start.X) || !ValueAt(1, a, M.StartPoint, start.Y) ||
          !ValueAt(0, b, M.EndPoint, end.X) || !ValueAt(1, b, M.EndPoint, end.Y))
        return;
      M.StartShift = start;
      M.EndShift = end;
      M.SetHasResults(true);
      return;
    }
    case TVozev_Monitor::kPoint: {
      // The old values go before the test for results, so a phase that is not computed shows none.
      M.Values.clear();
      if (!computed) return;
      const std::int32_t e = mesh->FindElementAt(M.StartPoint);
      if (e < 0 || !ElementInActiveRegion(e)) return;
      const std::int32_t kind = mesh->Elements[static_cast<std::size_t>(e)].Kind;
      // The kind is checked here as well as in ValueAt, because ValueAt is not called when no
      // quantity is shown.
      if (kind < 0 || kind > 7) RaiseInternalError(kVozevBaseUnit, 6);
      if (kind >= 4) return;  // beam and transition elements give no values
      for (std::int32_t q : ShownQuantities()) {
        double value = 0;
        // It is all or nothing: one quantity that cannot be read empties the list, so a monitor
        // with results has a value for each shown quantity.
        if (!ValueAt(q, e, M.StartPoint, value)) {
          M.Values.clear();
          return;
        }
        M.Values.push_back({q, value});
      }
      M.SetHasResults(true);
      return;
    }
    default:
      RaiseInternalError(kVozevBaseUnit, 5);
  }
}

void TVozevFaze::EvaluateMonitors(std::int32_t Index) {
  if (Index == -1) {
    for (std::int32_t i = 0; i < Monitors->GetCount(); ++i) EvaluateMonitor(*Monitors->GetItem(i));
    return;
  }
  // Apart from -1, the index must belong to an existing monitor; a wrong one is an internal error
  // and is not skipped.
  if (!Monitors->ValidIndex(Index)) RaiseInternalError(kVozevBaseUnit, 4);
  EvaluateMonitor(*Monitors->GetItem(Index));
}

// Answers the message for the user, or an empty text for a valid monitor. Own is the monitor's
// position in the list while it is being edited, so that it is not compared with itself; a
// negative value matches none and suits a new monitor.
std::string TVozevFaze::CheckMonitor(const TVozev_Monitor& M, std::int32_t Own) const {
  const std::string fix = "\rOpravte zadání!";
  if (M.Typ == TVozev_Monitor::kLine && std::hypot(M.EndPoint.X - M.StartPoint.X, M.EndPoint.Y - M.StartPoint.Y) <= 1e-6)
    return "Zadaný monitor má nulovou délku!" + fix;
  if (M.Typ != TVozev_Monitor::kPoint && M.Typ != TVozev_Monitor::kLine) RaiseInternalError(kVozevBaseUnit, 3);
  for (std::int32_t k = 0; k < Monitors->GetCount(); ++k) {
    if (k == Own) continue;
    const TVozev_Monitor& o = *Monitors->GetItem(k);
    // Only monitors of the same type are compared, so a point may lie on the end of a line.
    if (o.Typ != M.Typ) continue;
    bool over = false;
    if (M.Typ == TVozev_Monitor::kPoint) {
      over = SamePoint(M.StartPoint, o.StartPoint);
    } else {
      // Each end is compared with both ends of the other line, so a line drawn from B to A is
      // found to lie on the one drawn from A to B.
      const auto onEnd = [&](const TXYPt& P) { return SamePoint(P, o.StartPoint) || SamePoint(P, o.EndPoint); };
      over = onEnd(M.StartPoint) && onEnd(M.EndPoint);
    }
    // The number in the message counts only monitors of the same type, not the position in the
    // whole list.
    if (over)
      return "Zadaný monitor leží nad monitorem č. " + std::to_string(Monitors->NumberInKind(o.Typ, k)) + "!" + fix;
  }
  return "";
}

// ---- Region loads

void TVozevFaze::RegionDataChanged(std::int32_t /*Region*/) {
  // Later phases add up the swelling and temperature changes of the earlier ones, so their results
  // fall together with those of this phase.
  if (TVozevBase* base = GetVozevBase()) base->InvalidateResultsFrom(GetIndex());
}

namespace {

template <class Flag, class Change>
double Accumulated(const TVozevFaze& Phase, std::int32_t Region, Flag&& IsSet, Change&& Value) {
  // Adds the changes of the phases before this one; the phase itself is left out. Only changes
  // whose flag is set in their phase are counted.
  const TVozevBase* base = Phase.GetVozevBase();
  if (!base) return 0;
  double sum = 0;
  for (std::int32_t s = base->GetStages().GetBaseIndex(); s < Phase.GetIndex(); ++s) {
    const auto* phase = dynamic_cast<const TVozevFaze*>(base->GetFaze(s));
    if (!phase) continue;
    // Deactivating a region wipes its history. With a change of 5 in phase 0, the region inactive
    // in phase 1 and a change of 3 in phase 2, phase 3 gets 3 and not 8.
    if (!phase->RegionIsActive(Region)) {
      sum = 0;
      continue;
    }
    if (!phase->OblastiTunel->ValidIndex(Region)) continue;
    const TVozevOblast& o = *phase->OblastiTunel->GetItem(Region);
    if (IsSet(o)) sum += Value(o);
  }
  return sum;
}

}  // namespace

double TVozevFaze::SwellingBefore(std::int32_t Region) const {
  return Accumulated(*this, Region, [](const TVozevOblast& o) { return o.Swelling; },
                     [](const TVozevOblast& o) { return o.SwellingChange; });
}

double TVozevFaze::TemperatureBefore(std::int32_t Region) const {
  return Accumulated(*this, Region, [](const TVozevOblast& o) { return o.Heating; },
                     [](const TVozevOblast& o) { return o.TemperatureChange; });
}

// ---- Input check

void TVozevFaze::CheckData(std::string& Text) {
  TBrenzoFaze::CheckData(Text);
  // The excavations are checked only when the base found nothing, so the first message is not
  // overwritten.
  if (Text.empty()) Text = CheckExcavations();
}

std::string TVozevFaze::CheckExcavations() const {
  // The checks run in a fixed order and the first one that fails decides the message; an empty
  // text means that all passed. Numbers in the messages start from 1, while the indexes in the
  // code start from 0.
  const velt::fem::TQMKData* mesh = GetSitData();
  const std::int32_t count = Excavations->GetCount();
  if (count == 0) return "";
  const auto n = [](std::int32_t i) { return std::to_string(i + 1); };
  // Filled with the outline lines in step 1 and used again in step 5, one entry per excavation.
  std::vector<std::unique_ptr<TLongintList>> edges(static_cast<std::size_t>(count));
  // 1. Outline of each excavation: continuous, every node twice on it, not over-excavated.
  for (std::int32_t i = 0; i < count; ++i) {
    const TVozev_Excavation& e = *Excavations->GetItem(i);
    std::unique_ptr<velt::THXPolygon> outline;
    // It starts as false, so without a mesh the first excavation is already reported as not
    // continuous.
    bool closed = false;
    std::int32_t node = -1, times = 0;
    if (mesh) mesh->RegionsOutline(e.RegionList(), outline, edges[static_cast<std::size_t>(i)], closed, node, times);
    if (!closed) return "Exkavace číslo " + n(i) + " není spojitá!";
    if (node != -1)
      return "Exkavace číslo " + n(i) + " není správně zadána!\r(Uzel " + std::to_string(node + 1) + " se vyskytuje " +
             std::to_string(times) + "x na hranici polygonu exkavace).";
    const double sum = e.CumulativeFraction();
    // The sum is compared after rounding to hundredths of a percent, so that small rounding
    // remainders pass: 100.004 rounds to 10000 and is accepted, 100.006 gives 10001 and is
    // refused.
    if (sum > 100.0 && std::llround(sum * 100.0) != 10000)
      return "Exkavace číslo " + n(i) + " je přečerpána (" + VozevNumber(sum) + "%)!";
  }
  // 2. No region of an excavation may be active.
  for (std::int32_t i = 0; i < count; ++i)
    for (std::int32_t r : Excavations->GetItem(i)->RegionList())
      if (RegionIsActive(r))
        return "Exkavace číslo " + n(i) + " obsahuje aktivní oblast číslo " + std::to_string(r + 1) + "!";
  // 3. A region inside an excavation's outline must belong to it.
  std::string text;
  // The search stops after the first excavation with such a region, but goes through all regions
  // for that one, so the message names the last region found.
  if (mesh) {
    for (std::int32_t i = 0; i < count && text.empty(); ++i) {
      const TVozev_Excavation& e = *Excavations->GetItem(i);
      // Fewer than three corners enclose no area, so there is nothing to compare.
      if (e.Outline->GetCount() < 3) continue;
      for (std::int32_t r = 0; r < mesh->Regions->GetCount(); ++r) {
        if (e.ContainsRegion(r)) continue;
        const velt::THXPolygon* polygon = mesh->Region(r)->Polygon.get();
        if (!polygon || polygon->GetCount() < 3) continue;
        const std::uint8_t relation = e.Outline->Relation(*polygon);
        if (relation == 0 || relation == 1)
          text = "Exkavace číslo " + n(i) + " obsahuje nezapojenou oblast číslo " + std::to_string(r + 1) + "!";
      }
    }
  }
  if (!text.empty()) return text;
  // 4. A region belongs to one excavation at most.
  for (std::int32_t r = 0; r < Oblasti->GetCount(); ++r) {
    std::string numbers;
    std::int32_t found = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      if (!Excavations->GetItem(i)->ContainsRegion(r)) continue;
      // The separator is put before each number but the first: a region used by the excavations at
      // indexes 0 and 2 gives "1,3".
      numbers += (found++ ? "," : "") + n(i);
    }
    if (found >= 2)
      text = "Oblast číslo " + std::to_string(r + 1) + " je použita ve více exkavacích (č. " + numbers + ")!";
  }
  if (!text.empty()) return text;
  // 5. A continued excavation may not border a region deactivated only now.
  const TVozevFaze* previous = Neighbour(-1);
  // The first phase has no predecessor, so nothing in it can be newly deactivated and the step is
  // left out.
  if (mesh && previous) {
    for (std::int32_t i = 0; i < count; ++i) {
      const TVozev_Excavation& e = *Excavations->GetItem(i);
      // Only an excavation continued from the preceding phase matters here; one that starts in
      // this phase has no Prev.
      if (!e.Prev || !edges[static_cast<std::size_t>(i)]) continue;
      const TLongintList& list = *edges[static_cast<std::size_t>(i)];
      velt::fem::TIntArray lines;
      for (std::int32_t k = list.GetBaseIndex(); k <= list.GetLastIndex(); ++k) lines.push_back(list.GetValue(k));
      const std::unique_ptr<TLongintList> beside = mesh->RegionsBesideLines(lines, e.RegionList());
      for (std::int32_t k = beside->GetBaseIndex(); k <= beside->GetLastIndex(); ++k) {
        const std::int32_t r = beside->GetValue(k);
        // Newly inactive means active in the preceding phase and inactive in this one. Regions
        // that were inactive before may border the excavation.
        if (!RegionIsActive(r) && previous->RegionIsActive(r))
          return "Nově neaktivní oblast číslo " + std::to_string(r + 1) + " sousedí s nevyčerpanou exkavací číslo " +
                 n(i) + "!";
      }
    }
  }
  // 6. Outlines of two excavations may neither contain nor cross one another.
  for (std::int32_t s = 0; s < count; ++s) {
    for (std::int32_t e = 0; e < count; ++e) {
      if (s == e) continue;
      const velt::THXPolygon& a = *Excavations->GetItem(s)->Outline;
      const velt::THXPolygon& b = *Excavations->GetItem(e)->Outline;
      if (a.GetCount() < 3 || b.GetCount() < 3) continue;
      // Results 0 and 1 mean that the first outline contains the second, 2 that they cross, 3 and
      // 4 that the second contains the first. Another result leaves the pair alone.
      switch (a.Relation(b)) {
        case 0:
        case 1:
          return "Exkavace číslo " + n(s) + " obsahuje exkavaci číslo " + n(e) + "!";
        case 2:
          return "Exkavace číslo " + n(s) + " a " + n(e) + " se kříží!";
        case 3:
        case 4:
          return "Exkavace číslo " + n(e) + " obsahuje exkavaci číslo " + n(s) + "!";
        default:
          break;
      }
    }
  }
  return "";
}

// ---- What the monitors report reads

IVozevMonitorList::Monitor TVozevFaze::Item(std::int32_t Index) const {
  const TVozev_Monitor& m = *Monitors->GetItem(Index);
  Monitor item;
  item.Kind = m.Typ;
  item.Name = m.Popis;
  item.X1 = m.StartPoint.X;
  // The second coordinate of the model is called Z in the report, so Y is handed over as Z here
  // and for the end point.
  item.Z1 = m.StartPoint.Y;
  item.X2 = m.EndPoint.X;
  item.Z2 = m.EndPoint.Y;
  item.Active = m.HasResults();
  return item;
}

std::string TVozevFaze::ValueText(std::int32_t Index, std::int32_t Q, bool) const {
  return Monitors->GetItem(Index)->MonitorValueText(Q);
}

std::string TVozevFaze::Delta1Text(std::int32_t Index) const { return Monitors->GetItem(Index)->ChangeSinceFirst(); }
std::string TVozevFaze::Delta2Text(std::int32_t Index) const { return Monitors->GetItem(Index)->ChangeSincePrevious(); }

std::vector<std::int32_t> TVozevFaze::ShownQuantities() const {
  const TVozevBase* base = GetVozevBase();
  // The document may supply its own choice of quantities through a callback; without a document or
  // a callback the default set is used. EvaluateMonitor stores values for just this set, so a
  // changed choice needs a new evaluation.
  return base && base->MonitorShownQuantities ? base->MonitorShownQuantities() : MonitorQuantities(false);
}

bool TVozevFaze::ExponentFlag() const {
  const TVozevBase* base = GetVozevBase();
  return base && base->MonitorExponentFlag && base->MonitorExponentFlag();
}

// ---- Report tree

velt::com::HRESULT TVozevFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    const TBrenzoBase* base = GetBrenzoBase();
    const std::string format = velt::JobTitle(OutText(2), base ? base->JobName : std::string());
    // The phase index is put in by a plain replacement of the first "%d", not by a formatting
    // function, so another percent sign in the text, perhaps from the job name, does no harm. A
    // text without "%d" is used as it is.
    const std::size_t at = format.find("%d");
    std::string heading = format;
    if (at != std::string::npos) heading.replace(at, 2, std::to_string(GetIndex()));
    WriteOutputTitle(Doc, heading);
    Doc->WriteLine("");
  });
}

velt::com::HRESULT TVozevFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1) + std::to_string(GetIndex()); });
}

velt::com::HRESULT TVozevFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  // A temporary document of the lining designer shows no parts under its phases. Otherwise the
  // count must fit the index range that GetItem accepts, 0 to 14.
  const TVozevBase* base = GetVozevBase();
  *Count = base && base->Auxiliary ? 0 : 15;
  return velt::com::S_OK;
}

velt::com::HRESULT TVozevFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  if (Index < 0 || Index > 14) {
    return velt::ReportGuard([] { RaiseInternalError(kVozevBaseUnit, 1); });
  }
  // The two tunnel parts are set in among the base's items: 0 to 2 go to the base unchanged, 3 is
  // the region loads, 4 the excavations, and from 5 on the index is lowered by two, so 5 asks the
  // base for 3 and 14 for 12.
  if (Index <= 2) return TBrenzoFaze::GetItem(Index, Item);
  if (Index >= 5) return TBrenzoFaze::GetItem(Index - 2, Item);
  TWRCollection* list = Index == 3 ? static_cast<TWRCollection*>(OblastiTunel.get())
                                   : static_cast<TWRCollection*>(Excavations.get());
  // An empty list is reported as success with a null item, which callers must expect.
  if (list->GetCount() == 0) return velt::com::S_OK;
  // The result is cast from the concrete list once more, because the variable above knows it only
  // as a collection and not as a report item.
  if (Index == 3) {
    *Item = static_cast<velt::report::IReportItem*>(OblastiTunel.get());
  } else {
    *Item = static_cast<velt::report::IReportItem*>(Excavations.get());
  }
  return velt::com::S_OK;
}

// ---- Phase list ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVozevFazeList, TBrenzoFazeList)

void TVozevFazeList::Load(TStream& Stream, std::int32_t Context) {
  // Both Load and Store go straight to TQLFazeList, passing over the direct base. They have to
  // stay a matching pair, or the version and flag below would be read from the wrong place.
  TQLFazeList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  OutputSelected = ReadBoolean(Stream);
}

void TVozevFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, OutputSelected);
}

velt::com::HRESULT TVozevFazeList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TVozevFazeList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(3); });
}

// ---- Document -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVozevBase, TBrenzoBase)

TVozevBase::TVozevBase()
    : TBrenzoBase(std::make_unique<TVozevFazeList>(), [](TBrenzoBase* Base) -> TBrenzoFaze* { return new TVozevFaze(Base); }) {
  CreateTunnelParts();
  // The base's constructor set the finite-element edition's soil parameters (its own override was
  // the one it could call): a new task takes the tunnel's, as a read one does in Loaded.
  SetSoilReportKinds();
  // Comes last, after the set-up above, so that a new document starts as unmodified. The qualified
  // name calls that class's version directly and no override.
  TQLBase::SetModified(false);
}

TVozevBase::~TVozevBase() = default;

// Used by the constructor and also by Load when the file holds no tunnel data, so it replaces
// whatever parts are there. The linings need their owner set again after each such replacement.
void TVozevBase::CreateTunnelParts() {
  OutputSelected = true;
  Auxiliary = false;
  ExcavationCounter = 0;
  Materials = std::make_unique<TVozevMaterialy2DList>();
  Linings = std::make_unique<TVozevOsteniList>();
  LiningShapes = std::make_unique<TVozevOsteniList>();
  RegionTemplate = std::make_unique<TVozevOblast>();
  LinkLiningOwners(*Linings, this);
  LinkLiningOwners(*LiningShapes, this);
}

void TVozevBase::Load(TStream& Stream, std::int32_t Context) {
  {
    // The block limits the tunnel reading state to the base's Load, during which the stages are
    // created; the variant is restored before the tunnel's own data is read.
    TTunnelReading reading;
    TBrenzoBase::Load(Stream, Context);
  }
  // A foreign phase stops the reading here, because the links and later operations work with the
  // stages as tunnel phases.
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s)
    if (!dynamic_cast<TVozevFaze*>(GetFaze(s))) throw EReadError("Chyba čtení: dokument tunelu obsahuje cizí fázi");
  if (VozevTunnelLevels(Context)) {
    ReadVersion(Stream, 0);
    OutputSelected = ReadBoolean(Stream);
    ExcavationCounter = ReadInteger(Stream);
    Materials = ReadPart<TVozevMaterialy2DList>(Stream, Context);
    Linings = ReadPart<TVozevOsteniList>(Stream, Context);
    LiningShapes = ReadPart<TVozevOsteniList>(Stream, Context);
    RegionTemplate = ReadPart<TVozevOblast>(Stream, Context);
    // The links are indexes into the phases' lists, so they can be resolved only now, when the
    // phases have been read in full.
    ReadLinks(Stream);
  } else {
    CreateTunnelParts();
    // A file without tunnel data has no region loads; they are created with default values if the
    // mesh is already valid.
    FillRegionLoads();
  }
  LinkLiningOwners(*Linings, this);
  LinkLiningOwners(*LiningShapes, this);
}

// Load must read in exactly this order, with the links at the end.
void TVozevBase::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzoBase::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, OutputSelected);
  WriteInteger(Stream, ExcavationCounter);
  WriteObject(Stream, Materials.get(), Context);
  WriteObject(Stream, Linings.get(), Context);
  WriteObject(Stream, LiningShapes.get(), Context);
  WriteObject(Stream, RegionTemplate.get(), Context);
  WriteLinks(Stream);
}

namespace {

// Links Item (of this phase) forward to the item at Index of the following phase's list, unless
// either end is linked already: a damaged table never breaks the one-to-one chains.
template <class List>
void LinkForward(List* Here, std::int32_t At, List* Following, std::int32_t Index) {
  // Only Index is checked; At must already be valid in Here, which the callers see to. An index of
  // -1, written for a missing link, ends here.
  if (!Here || !Following || !Following->ValidIndex(Index)) return;
  auto* a = Here->GetItem(At);
  auto* b = Following->GetItem(Index);
  // Each link is stored twice, as Next of one item and Prev of the other. The first of the two
  // records makes the link, and the second finds it made and changes nothing.
  if (a->Next || b->Prev) return;
  a->Next = b;
  b->Prev = a;
}

template <class List>
void WriteListLinks(TStream& Stream, const List& Here, const List* Previous, const List* Following) {
  for (std::int32_t i = 0; i < Here.GetCount(); ++i) {
    const auto* item = Here.GetItem(i);
    // Two integers are written for each item, the preceding and the following index, even when
    // there is no link. ReadLinks relies on this fixed amount.
    WriteInteger(Stream, item->Prev && Previous ? Previous->IndexOf(item->Prev) : -1);
    WriteInteger(Stream, item->Next && Following ? Following->IndexOf(item->Next) : -1);
  }
}

}  // namespace

void TVozevBase::ReadLinks(TStream& Stream) {
  const TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TVozevFaze* f = GetVozevFaze(s);
    TVozevFaze* p = s > stages.GetBaseIndex() ? GetVozevFaze(s - 1) : nullptr;
    TVozevFaze* n = s < stages.GetLastIndex() ? GetVozevFaze(s + 1) : nullptr;
    for (std::int32_t i = 0; i < f->Excavations->GetCount(); ++i) {
      // Both numbers are read before any test, so the stream stays in step even when one of them
      // turns out to be unusable.
      const std::int32_t prev = ReadInteger(Stream), next = ReadInteger(Stream);
      if (p && p->Excavations->ValidIndex(prev)) LinkForward(p->Excavations.get(), prev, f->Excavations.get(), i);
      if (n) LinkForward(f->Excavations.get(), i, n->Excavations.get(), next);
    }
    for (std::int32_t i = 0; i < f->Monitors->GetCount(); ++i) {
      const std::int32_t prev = ReadInteger(Stream), next = ReadInteger(Stream);
      if (p && p->Monitors->ValidIndex(prev)) LinkForward(p->Monitors.get(), prev, f->Monitors.get(), i);
      if (n) LinkForward(f->Monitors.get(), i, n->Monitors.get(), next);
    }
  }
}

void TVozevBase::WriteLinks(TStream& Stream) const {
  const TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const TVozevFaze* f = GetVozevFaze(s);
    const TVozevFaze* p = s > stages.GetBaseIndex() ? GetVozevFaze(s - 1) : nullptr;
    const TVozevFaze* n = s < stages.GetLastIndex() ? GetVozevFaze(s + 1) : nullptr;
    // Excavations come before monitors within each phase, and ReadLinks follows the same order.
    WriteListLinks(Stream, *f->Excavations, p ? p->Excavations.get() : nullptr, n ? n->Excavations.get() : nullptr);
    WriteListLinks(Stream, *f->Monitors, p ? p->Monitors.get() : nullptr, n ? n->Monitors.get() : nullptr);
  }
}

void TVozevBase::Loaded() {
  TBrenzoBase::Loaded();
  // The flag is not written by Store, so a document that was read always starts as an ordinary
  // one.
  Auxiliary = false;
  LinkLiningOwners(*Linings, this);
  LinkLiningOwners(*LiningShapes, this);
}

void TVozevBase::Clear() {
  TBrenzoBase::Clear();
  Auxiliary = false;
  TQLBase::SetModified(false);
}

namespace {

// Index -1 (or one past the list) appends, another index inserts there; the document is modified.
template <class List, class Item>
std::int32_t AddToList(TVozevBase& Document, List& Items, std::int32_t Index, Item* Added) {
  std::int32_t at = Index;
  if (Index < 0 || Index >= Items.GetCount())
    at = Items.Add(Added);
  else
    Items.AtInsert(Index, Added);
  Document.SetModified(true);
  return at;
}

template <class List>
void DeleteFromList(TVozevBase& Document, List& Items, std::int32_t Index) {
  Items.AtClear(Index);
  Document.SetModified(true);
}

}  // namespace

std::int32_t TVozevBase::AddLining(std::int32_t Index, TVozevOsteni* Lining) {
  return AddToList(*this, *Linings, Index, Lining);
}
void TVozevBase::DeleteLining(std::int32_t Index) { DeleteFromList(*this, *Linings, Index); }
// The index is ignored and the shape is appended; materials are handled the same way, while
// linings can be inserted at a given place.
std::int32_t TVozevBase::AddLiningShape(std::int32_t, TVozevOsteni* Lining) {
  return AddToList(*this, *LiningShapes, -1, Lining);
}
void TVozevBase::DeleteLiningShape(std::int32_t Index) { DeleteFromList(*this, *LiningShapes, Index); }
std::int32_t TVozevBase::AddMaterial2D(std::int32_t, TVozevMaterial2D* Material) {
  return AddToList(*this, *Materials, -1, Material);
}
void TVozevBase::DeleteMaterial2D(std::int32_t Index) { DeleteFromList(*this, *Materials, Index); }

void TVozevBase::FillRegionLoads() {
  const TBrenzoFazeList& stages = GetStages();
  // Without phases or a valid mesh the number of regions is not known, and nothing is filled.
  if (stages.GetCount() == 0 || !SitData || !SitData->MeshValid) return;
  auto* first = dynamic_cast<TVozevFaze*>(GetFaze(stages.GetBaseIndex()));
  // The first phase stands for all of them: if it has loads, they are kept and no phase is
  // touched. That makes the call harmless after reading or generating, when loads may already
  // exist.
  if (!first || first->OblastiTunel->GetCount() > 0) return;
  const std::int32_t regions = SitData->Regions->GetCount();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    auto* phase = dynamic_cast<TVozevFaze*>(GetFaze(s));
    if (!phase) continue;
    phase->OblastiTunel->Clear();
    // Each phase gets one record per region in the order of the regions, so a region's index also
    // finds its loads.
    for (std::int32_t r = 0; r < regions; ++r) phase->OblastiTunel->Add(new TVozevOblast());
  }
}

bool TVozevBase::BeforeGenerateMesh() {
  // False cancels the generation. The base is asked first, so the user is not questioned about the
  // linings when the generation will not start anyway.
  if (!TBrenzoBase::BeforeGenerateMesh()) return false;
  if (Linings->GetCount() == 0) return true;
  const std::string question = "Před generací budou předána zbývající ostění (počet " +
                               std::to_string(Linings->GetCount()) + ")!\rPokračovat v generaci?";
  if (velt::AppMessage(question, velt::mkConfirmation, velt::mbYesNo) != velt::mrYes) return false;
  // Going backwards keeps the remaining indexes valid while items are removed. If index 1 of three
  // linings fails, the one at index 2 has already been passed and removed, while 0 and 1 stay in
  // the list.
  for (std::int32_t i = Linings->GetCount() - 1; i >= 0; --i) {
    const TVozevOsteni& lining = *Linings->GetItem(i);
    if (!PassLiningToTopology(lining)) {
      velt::AppMessage("Ostění se nepodařilo předat do topologie (název " + lining.Name + ")!\rOpravte zadání!",
                       velt::mkError, velt::mbOK);
      return false;
    }
    // The lining is removed only after it was passed on, and the reference to it must not be used
    // after this.
    Linings->AtClear(i);
  }
  return true;
}

void TVozevBase::AfterMeshGenerated() {
  TBrenzoBase::AfterMeshGenerated();
  FillRegionLoads();
}

void TVozevBase::ClearFazeMeshItems(std::int32_t Flags) {
  // The base keeps the phases' region loads with the regions (through KeepRegionExtras) first.
  TBrenzoBase::ClearFazeMeshItems(Flags);
  // The loads are tied to the regions by index, so they go when the regions go, and stay when only
  // other mesh items are cleared.
  if ((Flags & (kMeshItemsAll | kMeshItemsRegions)) == 0) return;
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s)
    if (auto* phase = dynamic_cast<TVozevFaze*>(GetFaze(s))) phase->OblastiTunel->Clear();
}

void TVozevBase::KeepRegionExtras(std::int32_t Region, std::vector<std::unique_ptr<TVeltObject>>& PerStage) const {
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    const auto* phase = dynamic_cast<const TVozevFaze*>(GetFaze(s));
    const TVozevOblastiList* loads = phase ? phase->OblastiTunel.get() : nullptr;
    // A phase without loads for the region still gets a null entry, so that the position in
    // PerStage keeps matching the stage when the loads are restored.
    PerStage.push_back(loads && loads->ValidIndex(loads->GetBaseIndex() + Region)
                           ? loads->GetItem(loads->GetBaseIndex() + Region)->Clone(0)
                           : nullptr);
  }
}

void TVozevBase::RestoreRegionExtras(std::int32_t Region, const std::vector<std::unique_ptr<TVeltObject>>& PerStage) {
  // The counter k runs along with the stages, as the entries were stored; the loop ends with the
  // shorter of the two.
  std::size_t k = 0;
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex() && k < PerStage.size(); ++s, ++k) {
    auto* phase = dynamic_cast<TVozevFaze*>(GetFaze(s));
    TVozevOblastiList* loads = phase ? phase->OblastiTunel.get() : nullptr;
    const auto* was = dynamic_cast<const TVozevOblast*>(PerStage[k].get());
    if (!was || !loads || !loads->ValidIndex(loads->GetBaseIndex() + Region)) continue;
    TVozevOblast& to = *loads->GetItem(loads->GetBaseIndex() + Region);
    // The values are copied into the record that already stands in the list, which keeps its place
    // there. A field added to the loads must be added here too, or it is lost when the regions are
    // made again.
    to.Flags = was->Flags;
    to.Rezerva1 = was->Rezerva1;
    to.SwellingChange = was->SwellingChange;
    to.Rezerva2 = was->Rezerva2;
    to.TemperatureChange = was->TemperatureChange;
    to.Rezerva3 = was->Rezerva3;
    to.Swelling = was->Swelling;
    to.Rezerva4 = was->Rezerva4;
    to.Heating = was->Heating;
    to.Rezerva5 = was->Rezerva5;
    to.Rezerva6 = was->Rezerva6;
  }
}

void TVozevBase::RegionsRemade() {
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    auto* phase = dynamic_cast<TVozevFaze*>(GetFaze(s));
    if (!phase) continue;
    for (std::int32_t i = 0; i < phase->Excavations->GetCount(); ++i) {
      TVozev_Excavation& e = *phase->Excavations->GetItem(i);
      // A real copy is needed, because the excavation's own list is cleared before the old numbers
      // are looked up.
      const std::vector<std::int32_t> old = e.RegionList();
      if (old.empty()) continue;
      e.Regions->Clear();
      // KeptRegionOf gives the old region for each new one. With the old list {2} and KeptRegionOf
      // {0, 2, 2}, the new list is {1, 2}: both regions that come from the old one belong to the
      // excavation.
      for (std::size_t r = 0; r < KeptRegionOf.size(); ++r)
        if (std::find(old.begin(), old.end(), KeptRegionOf[r]) != old.end()) e.Regions->Add(static_cast<std::int32_t>(r));
    }
  }
}

void TVozevBase::SetSoilReportKinds() {
  TBrenzoBase::SetSoilReportKinds();
  // Set after the base's call, so that the tunnel's set of soil parameters replaces the one chosen
  // there.
  GetZeminy().ParamSet = velt::zemina_sets::Tunnel();
}

void TVozevBase::PhaseAppended() {
  const TBrenzoFazeList& stages = GetStages();
  const std::int32_t last = stages.GetLastIndex();
  // The first phase has no predecessor to link with.
  if (last <= stages.GetBaseIndex()) return;
  TVozevFaze* f = GetVozevFaze(last);
  TVozevFaze* p = GetVozevFaze(last - 1);
  // Items are paired by their position, which relies on the new phase's lists starting with copies
  // of the previous phase's items in the same order. Nothing may be removed from either list
  // before this.
  for (std::int32_t i = 0; i < f->Excavations->GetCount() && i < p->Excavations->GetCount(); ++i) {
    p->Excavations->GetItem(i)->Next = f->Excavations->GetItem(i);
    f->Excavations->GetItem(i)->Prev = p->Excavations->GetItem(i);
  }
  for (std::int32_t i = 0; i < f->Monitors->GetCount() && i < p->Monitors->GetCount(); ++i) {
    p->Monitors->GetItem(i)->Next = f->Monitors->GetItem(i);
    f->Monitors->GetItem(i)->Prev = p->Monitors->GetItem(i);
  }
  // Excavations already finished in the previous phase do not continue and are taken out of the
  // new one. This has to follow the linking, because it finds the finished ones through Prev.
  for (std::int32_t i = 0; i < f->Excavations->GetCount();) {
    TVozev_Excavation* e = f->Excavations->GetItem(i);
    if (e->Prev && e->Prev->IsComplete()) {
      e->Prev->Next = nullptr;
      f->Excavations->AtClear(i);
    } else {
      // The index moves on only when nothing was removed; after a removal the next item has moved
      // to the same index.
      ++i;
    }
  }
}

// Must run while the last phase still exists, since it writes into the items there. Afterwards
// nothing in the phase before it points to items that are about to disappear.
void TVozevBase::BeforeLastPhaseDeleted() {
  const TBrenzoFazeList& stages = GetStages();
  const std::int32_t last = stages.GetLastIndex();
  if (last <= stages.GetBaseIndex()) return;
  TVozevFaze* p = GetVozevFaze(last - 1);
  for (std::int32_t i = 0; i < p->Excavations->GetCount(); ++i) {
    TVozev_Excavation* e = p->Excavations->GetItem(i);
    if (e->Next) e->Next->Prev = nullptr;
    e->Next = nullptr;
  }
  for (std::int32_t i = 0; i < p->Monitors->GetCount(); ++i) {
    TVozev_Monitor* m = p->Monitors->GetItem(i);
    if (m->Next) m->Next->Prev = nullptr;
    m->Next = nullptr;
  }
}

velt::com::HRESULT TVozevBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputTitle(Doc, velt::JobTitle(OutText(4), JobName));
    Doc->WriteLine("");
    WriteProjectInfo(Doc);
    Doc->WriteLine("");
  });
}

velt::com::HRESULT TVozevBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  *Title = "Vozev";
  return velt::com::S_OK;
}

velt::com::HRESULT TVozevBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // For a temporary document of the lining designer, item 1 is answered with success and a null
  // item; the other items come from the base as usual.
  if (Index == 1 && Auxiliary) return velt::com::S_OK;
  return TBrenzoBase::GetItem(Index, Item);
}
