/*
 * Implements the stages and the document of a bridge abutment calculation on top of a general wall
 * engine: pressures, wall verification, section design, report items and streaming. A stage holds
 * its verification and design records, while geometry, loads, materials and foundation steps
 * belong to the document. Verify and Design first write the record's construction state into the
 * document, because IsSurchargeActive and AfterPressures read it from there. They then swap in a
 * temporary structure, compute the pressures and pass the forces on to the checks. Structure,
 * water and settings changed for a run come back through scope guards, also when an exception
 * leaves the method.
 */
#include "Viziv_Base.h"

#include "HXGeom2D.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "Ql_Beton_IRC.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZedInc.h"
#include "Viziv_Checks.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The value itself carries nothing; its initialiser runs once at program start for the
// registrations. The constructors of the stage and the document mention the constant, which ties
// them to it.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivBaseTextUnit, &VizivBaseTextBase);
  RegisterPersistentClasses({TVizivFaze::StaticClass(), TVizivFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TVizivBase::StaticClass());
  return true;
}();

// Text numbers are relative to VizivBaseTextBase, whose address the registration above receives,
// so a number used in this code stays fixed while the base may move.
std::string OutText(std::int32_t N) { return velt::ReportText(VizivBaseTextBase + N); }
// Takes the value first, whereas FloatToFixedStr takes it last; W and D keep their order.
std::string F(double V, int W, int D) { return velt::FloatToFixedStr(W, D, V); }

constexpr char kUnit[] = "Viziv_Base";
// Subtracted from the depth of an outline point so that a section lies just above that edge and
// not in it.
constexpr double kAboveEdge = velt::tl::kSectionAboveBase;
// A force of the structure that the program adds to the engine's computed forces.
constexpr std::int32_t kStructureForce = 6;

// Runs its action when the scope ends, however it ends.
template <class Action>
class ScopeExit {
 public:
  // Guards run in the reverse order of their declaration. Whatever an action refers to must
  // therefore be declared before its guard, or it would already be destroyed when the action runs.
  explicit ScopeExit(Action A) : action_(std::move(A)) {}
  ~ScopeExit() { action_(); }
  // A copy would run the action a second time, so copying is ruled out.
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

// The cast is unchecked: the clone must really be a T, which holds because the source is already
// passed as a T. The caller owns the result.
template <class T>
std::unique_ptr<T> CloneAs(const T& Source) {
  std::unique_ptr<TVeltObject> copy = Source.Clone(0);
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// N counts from 1 whatever the base index of the list is; with base index 0, point 8 is the item
// at index 7.
TXYPt OutlinePoint(const TXYPtList& Outline, std::int32_t N) { return Outline.GetPoint(Outline.GetBaseIndex() + N - 1); }

// Hands a new force over to the list and returns a reference to it. Fx and Fz are per metre of
// wall in the calls of AfterPressures, and the point uses the axes of the outline, with Y growing
// downwards.
TTLSpoctenaSila& AppendForce(TTLSpoctenaSilaList& Forces, const std::string& Name, double Fx, double Fz, TXYPt At) {
  auto* force = new TTLSpoctenaSila;
  force->Typ = kStructureForce;
  force->Nazev = Name;
  force->Fx = Fx;
  force->Fz = Fz;
  force->Bod = At;
  Forces.Add(force);
  return *force;
}

}  // namespace

std::int32_t VizivBaseTextBase = 0;

// Only the low 16 bits of the country value are compared; higher bits do not affect the answer.
bool VizivCzechRules() { return (velt::GetAppCountry() & 0xFFFF) == kVizivCzechCountry; }

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVizivFaze, TTLWallFaze)

TVizivFaze::TVizivFaze(TQLBase* ABase)
    : TTLWallFaze(ABase),
      Posouzeni(std::make_unique<TVizivPosouzeniList>()),
      Dimenzace(std::make_unique<TVizivDimenzaceList>()) {
  (void)registered;
  // Runs after the member lists are created, so it empties them and gives Tisknout its initial
  // value, true.
  Clear();
}

TVizivFaze::~TVizivFaze() = default;

// Gives null when the stage has no document or one of another class. Verify and Design call
// SetVerificationOptions first, which raises an error in that case; the helpers that dereference
// the result without a test rely on this.
TVizivBase* TVizivFaze::GetVizivBase() const { return dynamic_cast<TVizivBase*>(TQLFaze::GetBase()); }

// The reading order must mirror Store: base part, version, checks, designs, flag. An object
// missing from the stream is replaced by an empty list, so the two pointers are not null
// afterwards.
void TVizivFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TVizivPosouzeniList> checks = velt::ReadObjectAs<TVizivPosouzeniList>(Stream, Context);
  Posouzeni = checks ? std::move(checks) : std::make_unique<TVizivPosouzeniList>();
  std::unique_ptr<TVizivDimenzaceList> designs = velt::ReadObjectAs<TVizivDimenzaceList>(Stream, Context);
  Dimenzace = designs ? std::move(designs) : std::make_unique<TVizivDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

void TVizivFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Posouzeni.get(), Context);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TVizivFaze::Clear() {
  TTLFaze::Clear();
  if (Posouzeni) Posouzeni->Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

// Lets the base fill the layer, then overrides part of it. Without a soil the base result stands.
// A soil with GetNesoudrzna gets bit 0 and the fixed value 0.3; another soil has the bit cleared
// and brings its own value. The other seven flag bits are kept in both cases.
void TVizivFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  if (Soil->GetNesoudrzna()) {
    layer.Flags |= 1u;
    velt::tl::Ny(layer) = 0.3;
  } else {
    layer.Flags &= static_cast<std::uint8_t>(~1u);
    velt::tl::Ny(layer) = Soil->GetNy();
  }
  velt::tl::Delta(layer) = Soil->delta;
}

// A stage without a document falls back to the unit weight of the base class.
double TVizivFaze::GetMaterialUnitWeight() const {
  const TVizivBase* document = GetVizivBase();
  return document ? document->GetVizivMaterial().GamaZdi : TTLFaze::GetMaterialUnitWeight();
}

// The share of the abutment length on which the earth pressure acts. The wings take their
// thickness off the length: with SirkaOpery 10 and two wings of tL 0.5 it is (10 - 1) / 10 = 0.9.
// A missing document or a length that is not positive gives 1.
double TVizivFaze::GetPressureForceFactor() const {
  const TVizivBase* document = GetVizivBase();
  if (!document) return 1.0;
  const TVizivGeometrie& g = document->GetGeometrie();
  const double length = g.SirkaOpery;
  if (length <= 0) return 1.0;
  double wings = 0;
  switch (g.TypKridla) {
    case TVizivGeometrie::kZavesenaSym:
    case TVizivGeometrie::kRovnobeznaSym: wings = 2 * g.tL; break;
    case TVizivGeometrie::kZavesenaAsym:
    case TVizivGeometrie::kRovnobeznaAsym: wings = g.tL + g.tP; break;
    // The remaining types, such as kBezKridel, take the ratio from SirkaZeminy directly; this
    // result is not limited and may exceed 1.
    default: return g.SirkaZeminy / length;
  }
  // Wings that together are thicker than the abutment is long give 0, not a negative factor.
  return std::max((length - wings) / length, 0.0);
}

// Adapts the wall verification to an abutment whose foundation may differ in length from the wall.
// Forces are per metre of SirkaOpery and must be spread over SirkaZakladu: 10 m on a 12.5 m
// footing gives the factor 0.8.
void TVizivFaze::GetVerificationOptions(velt::tl::VerificationOptions& Options, double& BaseWidth) const {
  const TVizivBase* document = GetVizivBase();
  Options.Abutment = true;
  Options.PrintFictitiousWidth = false;
  // Without a document the options set above are the only ones changed, and BaseWidth stays as the
  // caller passed it.
  if (!document) return;
  const TVizivGeometrie& g = document->GetGeometrie();
  const double lf = g.SirkaZakladu;
  Options.ForceFactor = lf > 0 ? g.SirkaOpery / lf : 1.0;
  if (lf > 0) {
    Options.ForceLength = g.SirkaOpery;
    Options.FootingLength = lf;
  }
  // Posun is the document's copy of the flag of the record being verified; Verify sets it before
  // the checks run. It is taken over even when the footing length is zero.
  Options.SlidingCheck = document->Posun;
  if (lf <= 0) return;
  // The wing footings' plan area joins the foundation's as an equivalent width.
  if (g.TypKridla == TVizivGeometrie::kRovnobeznaSym) {
    // The added area is divided by the footing length. For a width of 4, lf 10 and two wing
    // footings of 3 x 1 the result is (40 + 6) / 10 = 4.6.
    BaseWidth = (BaseWidth * lf + 2 * g.d1L * g.d2L) / lf;
    Options.PrintFictitiousWidth = true;
  } else if (g.TypKridla == TVizivGeometrie::kRovnobeznaAsym) {
    BaseWidth = (BaseWidth * lf + g.d1L * g.d2L + g.d1P * g.d2P) / lf;
    Options.PrintFictitiousWidth = true;
  }
}

// Construction states 0, 1 and 2 select the flags ZS1, ZS2 and ZS3 of the surcharge. A stage
// without a document counts as state 0, and another state raises an error.
bool TVizivFaze::IsSurchargeActive(std::int32_t Index) const {
  const TVizivBase* document = GetVizivBase();
  const std::int32_t state = document ? document->StavebniStav : 0;
  // While WingSectionForces runs, the index refers to its temporary list and not to the surcharges
  // of the stage.
  const TQLPritizeniList& list = RunningSurcharges ? *RunningSurcharges : GetPritizeni();
  if (state < 0 || state > 2) RaiseInternalError(kUnit, 1, "neznámý stav výstavby");
  if (!list.ValidIndex(Index)) return false;
  const TQLPritizeni& s = *list.GetPritizeni(Index);
  return state == 0 ? s.GetZS1() : state == 1 ? s.GetZS2() : s.GetZS3();
}

// Adds the weight of the wings and the loads of the bridge to the computed forces. The document
// holds these as totals for the whole abutment, so each is divided by SirkaOpery to match the
// forces per metre.
void TVizivFaze::AfterPressures(TTLSpoctenaSilaList& Forces, TQLVrstva1DList&, double Depth) {
  const TVizivBase* document = GetVizivBase();
  if (!document) return;
  const TVizivGeometrie& g = document->GetGeometrie();
  const TVizivZatizeni& z = document->GetZatizeni();
  const std::int32_t state = document->StavebniStav;
  // A section not deeper than k7 gets none of these forces, nor does construction state 0. The
  // small margin keeps a section exactly at k7 on the side without them.
  if (Depth < g.Rez.k7 + 1e-6 || state == 0) return;
  const double length = g.SirkaOpery;
  if (length <= 0) return;
  TXYPtList outline;
  VizivSectionPolygon(g.Rez, outline);

  if (g.TypKridla != TVizivGeometrie::kBezKridel) {
    const double gama = document->GetVizivMaterial().GamaZdi;
    const std::unique_ptr<velt::THXPolygon> left = VizivWingPolygon(outline, g, true);
    const std::unique_ptr<velt::THXPolygon> right = VizivWingPolygon(outline, g, false);
    // The symmetric types use tL for both wings; only the asymmetric ones read tP.
    const bool symmetric = g.TypKridla == TVizivGeometrie::kZavesenaSym || g.TypKridla == TVizivGeometrie::kRovnobeznaSym;
    const double w1 = gama * left->Area() * g.tL;
    const double w2 = gama * right->Area() * (symmetric ? g.tL : g.tP);
    TXYPt c1{0, 0}, c2{0, 0};
    left->Centroid(c1);
    right->Centroid(c2);
    // Both wings become one force at their common centroid. Weights 60 and 40 with centroids at X
    // 1 and 2 give X = (60 + 80) / 100 = 1.4, and over 10 m of length a force of 10. The test
    // keeps weightless wings from causing a division by zero.
    if (w1 + w2 > 1e-12)
      AppendForce(Forces, OutText(103), 0, (w1 + w2) / length,
                  TXYPt{(w1 * c1.X + w2 * c2.X) / (w1 + w2), (w1 * c1.Y + w2 * c2.Y) / (w1 + w2)});
  }

  // The classical theory takes the loads as they are.
  const bool classic = document->GetNastaveni().Metoda == TTLNastaveni::kMetodaKlasicka;
  // Design switches to the classical theory before it computes, so its internal forces contain
  // these loads with factor 1; Verify keeps the method of the document.
  const double ks = classic ? 1.0 : z.KoefStale;
  const double kd = classic ? 1.0 : z.KoefNahodDlouhod;
  const double kk = classic ? 1.0 : z.KoefNahodKratkod;
  const double kp = classic ? 1.0 : z.KoefPrechVavov;
  // The Stale and NahodDlouhod loads act in states 1 and 2, the NahodKratkod loads only in state
  // 2.
  double vertical = z.Stale_Svis * ks + z.NahodDlouhod_Svis * kd;
  double horizontal = 0;
  if (state == 2) {
    vertical += z.NahodKratkod_Svis * kk;
    horizontal = z.NahodKratkod_Vodor * kk;
  }
  const TXYPt p1 = OutlinePoint(outline, 1), p11 = OutlinePoint(outline, 11);
  // The point is measured from outline point 1. As Y grows downwards, k7 - Vyska lies Vyska above
  // the depth k7. The force is appended even when both components are zero.
  AppendForce(Forces, OutText(104), horizontal / length, vertical / length,
              TXYPt{p11.X - p1.X + z.a1, g.Rez.k7 - z.Vyska});
  // The vertical part acts in states 1 and 2, the horizontal part only in state 2. A positive a2
  // puts the point at a negative X, at depth 0.
  AppendForce(Forces, OutText(105), state == 2 ? z.PrechVavov_Vodor * kp / length : 0.0, z.PrechVavov_Svis * kp / length,
              TXYPt{-z.a2, 0});
}

// Although const, this changes the settings of the document, and the options stay set after the
// run. It also serves as the guard for a missing document, so it has to come first in Verify and
// Design.
void TVizivFaze::SetVerificationOptions() const {
  TVizivBase* document = GetVizivBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  TTLNastaveni& settings = document->GetNastaveni();
  settings.SetOption1(true);
  settings.SetOption2(false);
  settings.SetOption0(false);
  settings.SetOption3(false);
  settings.SetOption4(true);
}

void TVizivFaze::AddFoundationSteps(TXYPtList& Outline, double& Height, double& StepsThickness) const {
  StepsThickness = 0;
  const TVizivBase* document = GetVizivBase();
  // On this return, as on the one for an empty step list, StepsThickness is 0 and Height keeps the
  // caller's value.
  if (!document || Outline.GetCount() < 13) return;
  const TViziv_StupneZaklList& steps = document->GetStupneZakl();
  if (steps.GetCount() == 0) return;
  const std::int32_t base = Outline.GetBaseIndex();
  // Read before any insertion, because the inserted points shift the numbering from point 8 on.
  const double x8 = OutlinePoint(Outline, 8).X;
  std::int32_t at = base + 7;  // the insertion place right after point 7
  for (std::int32_t j = steps.GetBaseIndex(); j <= steps.GetLastIndex(); ++j) {
    const TViziv_StupneZakl& s = *steps.GetStep(j);
    const TXYPt before = Outline.GetPoint(at - 1);
    // Each step starts from the last inserted point, so the rear projections add up from step to
    // step.
    Outline.InsertPoint(at++, TXYPt{before.X + s.ZadniVystupek, before.Y});
    Outline.InsertPoint(at++, TXYPt{before.X + s.ZadniVystupek, before.Y + s.Tloustka});
    StepsThickness += s.Tloustka;
  }
  // The last rear point is the lowest one of the steps; its depth is the new height.
  Height = Outline.GetPoint(at - 1).Y;
  std::vector<double> front;  // the sums of the front projections of steps 1..j
  double sum = 0;
  for (std::int32_t j = steps.GetBaseIndex(); j <= steps.GetLastIndex(); ++j) front.push_back(sum += steps.GetStep(j)->PredniVystupek);
  // Goes from the lowest step upwards, since the outline now returns to point 8. With front
  // projections 0.3 and 0.2 the lower step stands at x8 - 0.5 and the upper one at x8 - 0.3.
  for (std::int32_t k = static_cast<std::int32_t>(front.size()) - 1; k >= 0; --k) {
    const double y = Outline.GetPoint(at - 1).Y;
    const double t = steps.GetStep(steps.GetBaseIndex() + k)->Tloustka;
    Outline.InsertPoint(at++, TXYPt{x8 - front[static_cast<std::size_t>(k)], y});
    Outline.InsertPoint(at++, TXYPt{x8 - front[static_cast<std::size_t>(k)], y - t});
  }
}

// Builds a separate structure with an outline freshly derived from the geometry; the one in the
// stage is not touched until the caller swaps this one in. Without a document it is a plain copy.
std::unique_ptr<TTLKonstrukce> TVizivFaze::SectionStructure(bool WithSteps, double& StepsThickness) const {
  StepsThickness = 0;
  auto structure = CloneAs(GetKonstrukce());
  const TVizivBase* document = GetVizivBase();
  if (!document) return structure;
  TXYPtList outline;
  VizivSectionPolygon(document->GetGeometrie().Rez, outline);
  double height = 0;
  if (WithSteps) AddFoundationSteps(outline, height, StepsThickness);
  structure->SetObrys(outline);
  structure->SetKind(0);
  return structure;
}

// States 0 to 2 select texts 7 to 9. A null output or another state writes nothing, so callers
// need no test.
void TVizivFaze::WriteConstructionState(velt::report::IVeltVystup* Output, std::int32_t State) const {
  if (!Output || State < 0 || State > 2) return;
  Output->WriteParagraph(OutText(7 + State).c_str());
  Output->WriteParagraph("");
}

// Computes the pressures for state 0, where the wall is loaded only from k7 down, with active
// pressure and terrain type 0. It rewrites the outline of the structure currently in the stage and
// does not put it back; Verify and Design call it on a swapped-in copy, which they remove
// themselves.
void TVizivFaze::ConstructionStatePressures(TFloatList* Coefficients, velt::report::IVeltVystup* Report, double Depth) {
  TVizivBase& document = *GetVizivBase();
  const double k7 = document.GetGeometrie().Rez.k7;
  TTLNastaveni& settings = document.GetNastaveni();
  const std::int32_t kind = settings.DruhTlaku;
  ScopeExit restore_kind([&] { settings.DruhTlaku = kind; });
  settings.DruhTlaku = TTLNastaveni::kAktivni;
  std::unique_ptr<TTLRiruz> terrain = CloneAs(GetRiruz());
  terrain->Typ = 0;
  // Without its ballast wall the abutment ends at the bearing shelf.
  TTLKonstrukce& structure = GetKonstrukce();
  TXYPtList outline;
  const TXYPtList& current = structure.GetObrys();
  for (std::int32_t i = current.GetBaseIndex(); i <= current.GetLastIndex(); ++i) outline.Add(current.GetPoint(i));
  const std::int32_t first = outline.GetBaseIndex(), last = outline.GetLastIndex();
  // The end points collapse onto their neighbours instead of being deleted, so the number of
  // points, and with it the numbering used by OutlinePoint, stays the same.
  outline.SetPoint(first, outline.GetPoint(first + 1));
  outline.SetPoint(last, outline.GetPoint(last - 1));
  structure.SetObrys(outline);
  structure.SetKind(0);
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  ComputePressures(forces, 0, Coefficients, Report, TXYPt{0, 0}, k7, Depth, *terrain, GetPritizeni());
  // A wedge weight may still reach above k7, where there is no wall in this state. Its upper point
  // is moved along the line from Bod2 to the depth k7: from (1, 6) and (3, 2) with k7 = 4 the
  // ratio is 0.5 and the new point (2, 4).
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i) {
    TTLSpoctenaSila& f = *forces.GetSila(i);
    if (f.Typ != TTLSpoctenaSila::kTihaKlinu || f.Bod3.Y >= k7) continue;
    // A nearly level line cannot be interpolated without dividing by zero; then X stays and only
    // the depth changes.
    if (std::fabs(f.Bod3.Y - f.Bod2.Y) >= 1e-6)
      f.Bod3.X = f.Bod2.X + (k7 - f.Bod2.Y) / (f.Bod3.Y - f.Bod2.Y) * (f.Bod3.X - f.Bod2.X);
    // Must follow the change of X, which still needs the old depth.
    f.Bod3.Y = k7;
  }
}

// Explains the pressure factor in the report. A length of 10 with the factor 0.9 prints the loaded
// length 9.00 and then 9.00 / 10.00 = 0.900.
void TVizivFaze::WritePressureLength(velt::report::IVeltVystup* Output) const {
  const TVizivBase* document = GetVizivBase();
  if (!Output || !document) return;
  const TVizivGeometrie& g = document->GetGeometrie();
  const double length = g.SirkaOpery;
  if (length <= 0) return;
  const double factor = GetPressureForceFactor();
  const double loaded = factor * length;
  const std::string line = OutText(106) + F(length, 3, 2) + OutText(107) + F(loaded, 3, 2) +
                           OutText(g.TypKridla == TVizivGeometrie::kBezKridel ? 109 : 108) + F(loaded, 3, 2) + " / " +
                           F(length, 3, 2) + " = " + F(factor, 5, 3);
  velt::com::OleCheck(Output->WriteLine(line.c_str()));
  velt::com::OleCheck(Output->WriteLine(""));
}

// Verifies the whole wall on its foundation for one record. The order matters: options and
// document state first, then the structure with its steps, the pressures, and last the
// verification, which works with the forces just computed.
void TVizivFaze::Verify(std::int32_t Index, velt::report::IVeltVystup* Output1, velt::report::IVeltVystup* Output2) {
  SetVerificationOptions();
  if (!Posouzeni->ValidIndex(Index)) RaiseInternalError(kUnit, 2, "takový záznam posouzení neexistuje");
  TVizivPosouzeni& record = *Posouzeni->GetRecord(Index);
  // Created on the first run and kept in the record for later ones.
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  TVizivBase& document = *GetVizivBase();
  WriteConstructionState(Output1, record.StavebniStav);
  WriteConstructionState(Output2, record.StavebniStav);
  // The pressure run and the verification options read these two values from the document, not
  // from the record. They keep the values of this record after the run.
  document.StavebniStav = record.StavebniStav;
  document.Posun = record.NaPosun;

  double steps = 0;
  std::unique_ptr<TTLKonstrukce> saved = SwapKonstrukce(SectionStructure(true, steps));
  ScopeExit restore_structure([&] { SwapKonstrukce(std::move(saved)); });
  TFloatList* coefficients = record.Koeficienty.get();
  {
    TTLOdporNaLici& resistance = GetOdporNaLici();
    // The steps lower the foundation base, so the resistance at the face gains the same height,
    // for example 1.2 + 1.0 = 2.2. The inner scope takes it back before the reports and the
    // verification.
    resistance.Vyska += steps;
    ScopeExit lower([&] { resistance.Vyska -= steps; });
    if (record.StavebniStav == 0)
      ConstructionStatePressures(coefficients, Output2, GetKonstrukce().H);
    else
      ComputePressures(GetSpocteneSily(), 0, coefficients, Output2, TXYPt{0, 0}, 0, GetKonstrukce().H);
  }
  WritePressureLength(Output2);
  velt::tl::ReportPressures(*this, coefficients, Output2);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Output2);
}

// Bending moment and shear of a wing at its joint with the abutment, per metre of joint. The earth
// pressure is found on a vertical face of height H and split into eight horizontal strips; each
// strip acts as a cantilever as long as the wing is wide there.
void TVizivFaze::WingSectionForces(const TVizivDimenzace& Record, const velt::THXPolygon& Wing, double& M, double& Q,
                                   double JointLength, double H) {
  M = Q = 0;
  TVizivBase& document = *GetVizivBase();
  TTLNastaveni& settings = document.GetNastaveni();
  const std::int32_t kind = settings.DruhTlaku;
  ScopeExit restore_kind([&] { settings.DruhTlaku = kind; });
  settings.DruhTlaku = TTLNastaveni::kAktivni;

  std::unique_ptr<TTLRiruz> terrain = CloneAs(GetRiruz());
  terrain->Typ = 0;
  std::unique_ptr<TTLVoda> water = GetVoda().CloneVoda();
  // Water types from kProudeni to kNepropustne become kZaKonstrukci; the others mean no water for
  // the wing.
  water->Typ = water->Typ >= TTLVoda::kProudeni && water->Typ <= TTLVoda::kNepropustne ? TTLVoda::kZaKonstrukci
                                                                                         : TTLVoda::kBezVody;
  std::unique_ptr<TTLVoda> saved_water = SwapVoda(std::move(water));
  ScopeExit restore_water([&] { SwapVoda(std::move(saved_water)); });
  TQLPritizeniList surcharges;
  // The wing is loaded by the surcharge of the record alone; those of the stage are left out. A
  // value up to 1e-6 leaves the list empty.
  if (Record.Pritizeni > 1e-6) {
    auto* s = new TQLPritizeni;
    s->Typ = TQLPritizeni::kCeloplosne;
    s->Velikost = Record.Pritizeni;
    surcharges.Add(s);
  }
  RunningSurcharges = &surcharges;
  // RunningSurcharges points to a local list. The guard is declared after that list and so clears
  // the pointer before the list is destroyed.
  ScopeExit restore_surcharges([&] { RunningSurcharges = nullptr; });
  auto face = CloneAs(GetKonstrukce());
  face->SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, H}}));
  face->SetKind(2);
  std::unique_ptr<TTLKonstrukce> saved_structure = SwapKonstrukce(std::move(face));
  ScopeExit restore_structure([&] { SwapKonstrukce(std::move(saved_structure)); });

  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  const double step = H / 8;
  double above = 0;  // the resultant down to the top of the strip
  TXYPtList closed;
  // The first point is repeated at the end so that the closing edge of the wing is also
  // intersected.
  for (std::int32_t i = Wing.GetBaseIndex(); i <= Wing.GetLastIndex(); ++i) closed.Add(Wing.GetPoint(i));
  if (closed.GetCount() > 0) closed.Add(closed.GetPoint(closed.GetBaseIndex()));
  for (int i = 1; i <= 8; ++i) {
    // The width of the wing is measured at mid-height of the strip, between the first two
    // crossings. With fewer than two the width stays 0 and the strip adds nothing.
    const double zi = (i - 1) * step + step / 2;
    double wi = 0;
    std::unique_ptr<TXYPtList> crossings;
    velt::LinePolylineIntersections(TXYPt{0, zi}, TXYPt{1, zi}, closed, crossings);
    if (crossings && crossings->GetCount() >= 2)
      wi = std::fabs(crossings->GetPoint(crossings->GetBaseIndex()).X -
                     crossings->GetPoint(crossings->GetBaseIndex() + 1).X);
    // Each run computes the resultant from the top down to the strip's lower edge, so the list is
    // cleared around it. After the last strip the force list of the stage is left empty.
    forces.Clear();
    ComputePressures(forces, 0, nullptr, nullptr, TXYPt{0, 0}, 0, i * step, *terrain, surcharges);
    const double below = forces.CelkovaSilaX;
    forces.Clear();
    // The difference of two successive resultants is the force on this strip per metre of wing.
    // With e = 5 and wi = 2 the strip adds 10 to Q and 5 * 2 * 2 / 2 = 10 to M.
    const double e = below - above;
    above = below;
    M += wi * (e * wi / 2);
    Q += e * wi;
  }
  // A joint length of practically zero leaves the totals undivided.
  if (std::fabs(JointLength) > 1e-9) {
    M /= JointLength;
    Q /= JointLength;
  }
}

// Finds the internal forces at the place given by the record and checks the section there. Places
// with a depth use the pressures on the abutment down to it, while wings use WingSectionForces.
// The results are stored in the record, whether or not there is an output.
void TVizivFaze::Design(std::int32_t Index, velt::report::IVeltVystup* Output1, velt::report::IVeltVystup* Output2) {
  SetVerificationOptions();
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError(kUnit, 3, "takový záznam dimenzace neexistuje");
  TVizivDimenzace& r = *Dimenzace->GetDimenzace(Index);
  TVizivBase& document = *GetVizivBase();
  const TVizivGeometrie& g = document.GetGeometrie();
  TTLNastaveni& settings = document.GetNastaveni();
  // The analysis runs by the classical theory; the settings get their mode and factors back.
  const std::int32_t kind = settings.DruhTlaku, mode = settings.Metoda;
  const double factors[] = {settings.GamaMFi, settings.GamaMC, settings.GamaMNy, settings.GamaMGamaPred,
                            settings.GamaMGamaZa};
  // The method is set back before the factors, so the saved factors are what remains whatever
  // SetMethod does to them.
  ScopeExit restore_settings([&] {
    settings.DruhTlaku = kind;
    settings.SetMethod(mode);
    settings.GamaMFi = factors[0];
    settings.GamaMC = factors[1];
    settings.GamaMNy = factors[2];
    settings.GamaMGamaPred = factors[3];
    settings.GamaMGamaZa = factors[4];
  });
  settings.SetMethod(TTLNastaveni::kMetodaKlasicka);
  document.StavebniStav = r.StavebniStav;
  double no_steps = 0;
  // The internal forces are taken on the section without foundation steps, unlike in Verify.
  std::unique_ptr<TTLKonstrukce> saved = SwapKonstrukce(SectionStructure(false, no_steps));
  ScopeExit restore_structure([&] { SwapKonstrukce(std::move(saved)); });
  const TXYPtList& outline = GetKonstrukce().GetObrys();
  const double y1 = OutlinePoint(outline, 1).Y, y2 = OutlinePoint(outline, 2).Y, y5 = OutlinePoint(outline, 5).Y,
               y8 = OutlinePoint(outline, 8).Y;
  const double a = g.Rez.k4, hf = g.Rez.k2 + g.Rez.k3;
  const bool toe = a > 0.19;
  // A toe no longer than half its depth is compact and checked in a section just above y5. With hf
  // = 1, a = 0.5 is compact and a = 0.8 is slender; a slender toe longer than 0.19 is treated as a
  // cantilever.
  const bool compact_toe = hf / 2 + 1e-6 > a;
  double z = 0;
  // Turns the place into a depth. The joint is measured from point 2 and cannot go below point 5:
  // y2 = 1, Hloubka = 6 and y5 = 5 give 5. The default leaves 0, which leads to the branch for the
  // wings.
  switch (r.Misto) {
    case TVizivDimenzace::kZavernaZidka: z = y2 - kAboveEdge; break;
    case TVizivDimenzace::kPracovniSpara: z = std::min(y5, y2 + r.Hloubka); break;
    case TVizivDimenzace::kDrik: z = y5 - kAboveEdge; break;
    case TVizivDimenzace::kVystupek: z = compact_toe ? y5 - kAboveEdge : y8 - kAboveEdge; break;
    default: z = 0; break;
  }
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  double width = 0;
  r.VyuzitiDaridovuv = -1;
  if (z <= 0.001) {
    if (g.TypKridla != TVizivGeometrie::kBezKridel) {
      forces.Clear();
      r.M = r.N = r.Q = 0;
      const bool left = r.Misto != TVizivDimenzace::kPraveKridlo;
      const TVizivWing w = VizivWingFields(g, left);
      const std::unique_ptr<velt::THXPolygon> wing = VizivWingPolygon(outline, g, left);
      // Types up to kZavesenaAsym take the height from the two wing dimensions; the others use the
      // height of the abutment between points 1 and 5.
      const double h = g.TypKridla <= TVizivGeometrie::kZavesenaAsym ? w.v1 + w.v2 : std::fabs(y5 - y1);
      // A reduced joint carries the same total forces on a shorter length: 3 m instead of 4 raises
      // M and Q per metre by a third.
      const double joint = w.Reduk ? w.RedukVyska : h;
      WingSectionForces(r, *wing, r.M, r.Q, joint, h);
      width = w.t;
    }
  } else {
    // Set here too, because ConstructionStatePressures puts its own change back on return, while
    // the summation and the report below must still see active pressure.
    if (r.StavebniStav == 0) settings.DruhTlaku = TTLNastaveni::kAktivni;
    // A copy counted from 1 goes through the calculation, which may change it; the record then
    // takes over its contents.
    TFloatList working;
    working.SetBaseIndex(1);
    for (std::int32_t i = r.GetKoeficienty().GetBaseIndex(); i <= r.GetKoeficienty().GetLastIndex(); ++i) {
      double c = 1.0;
      r.GetKoeficienty().GetItemTo(i, &c);
      working.Add(&c);
    }
    if (r.StavebniStav == 0)
      ConstructionStatePressures(&working, Output2, z);
    else
      ComputePressures(forces, 0, &working, Output2, TXYPt{0, 0}, 0, z);
    r.GetKoeficienty().Clear();
    for (std::int32_t i = working.GetBaseIndex(); i <= working.GetLastIndex(); ++i) {
      double c = 1.0;
      working.GetItemTo(i, &c);
      r.GetKoeficienty().Add(&c);
    }
    SumSectionForces(working, r.M, r.N, r.Q);
    velt::tl::ReportPressures(*this, &working, Output2);
    // The sign is turned once here. CheckSection hands N on unchanged to the reinforced check and
    // turned back to the plain one.
    r.N = -r.N;
    width = forces.SirkaZakladu;
    if (r.Misto == TVizivDimenzace::kVystupek && !compact_toe && toe) {
      // A slender toe is a cantilever loaded by the contact stress.
      width = hf;
      // Needs the coefficients just copied back into the record. A contact stress of 200 on a =
      // 0.8 gives Q = 160 and M = 200 * 0.64 / 2 = 64.
      const double sigma = ContactStress(r.GetKoeficienty());
      r.Q = sigma * a;
      r.M = sigma * a * a / 2;
      r.N = 0;
    }
  }
  // The kind of pressure is reset before the checks run; the guard would do so only at the end.
  settings.DruhTlaku = kind;
  if (Output1) CheckSection(r, Output1, width);
  if (Output2) {
    velt::com::ComPtr<velt::report::IVeltVystup> section;
    velt::com::OleCheck(Output2->AddSection(OutText(99).c_str(), 10, section.Put()));
    if (section) CheckSection(r, section.Get(), width);
  }
  // Without any output the check still has to run once, since it fills the results of the record.
  // With two outputs it runs twice and starts from reset results each time.
  if (!Output1 && !Output2) CheckSection(r, nullptr, width);
}

// Checks one section of depth Width and 1 m length with the forces already in the record, and
// writes its report if there is an output. The country decides between the checks written for the
// abutment and the shared concrete checks.
void TVizivFaze::CheckSection(TVizivDimenzace& r, velt::report::IVeltVystup* Output, double Width) {
  r.UnosnostOK = true;
  r.DaridovuvOK = true;
  r.VyuzitiUnosnost = 0;
  r.VyuzitiDaridovuv = -1;
  TVizivBase& document = *GetVizivBase();
  const TVizivGeometrie& g = document.GetGeometrie();
  const TVizivMaterial& m = document.GetVizivMaterial();
  const bool czech = VizivCzechRules();
  // The ballast wall and the wings keep this first grade. With a second material in use, the stem
  // and the toe take the other one, and a joint depends on its height: with H = 8 and z = 5 it
  // lies 3 above the base, so Vyska 2.5 selects the first grade and 3.5 the second.
  double grade = m.TridaBetonu;
  if (document.UsesMaterial2()) {
    if (r.Misto == TVizivDimenzace::kPracovniSpara) {
      // The joint lies in the upper material while its height above the base reaches Vyska.
      const TXYPtList& outline = GetKonstrukce().GetObrys();
      // The same depth as in Design; the two formulas must stay alike or the grade would belong to
      // another section.
      const double z = std::min(OutlinePoint(outline, 5).Y, OutlinePoint(outline, 2).Y + r.Hloubka);
      grade = GetKonstrukce().H - z + 1e-6 >= m.Vyska ? m.TridaBetonu : m.TridaBetonu2;
    }
    else if (r.Misto == TVizivDimenzace::kDrik || r.Misto == TVizivDimenzace::kVystupek)
      grade = m.TridaBetonu2;
  }
  velt::report::IVeltVystup* o = Output;
  // Does nothing without an output, so the text lines below need no test of their own.
  auto line = [o](const std::string& Text) {
    if (o) o->WriteParagraph(Text.c_str());
  };
  std::string place;
  switch (r.Misto) {
    case 0: place = OutText(70); break;
    case 1: place = OutText(71) + F(r.Hloubka, 2, 2) + OutText(72); break;
    case 2: place = OutText(73); break;
    case 3: place = OutText(74); break;
    case 4:
    case 5:
    case 6: place = OutText(67 + r.Misto - 4); break;
    default: break;
  }
  if (o) WriteOutputHeading(o, place + OutText(75));
  WriteConstructionState(o, r.StavebniStav);
  if (r.Vyztuzeni) {
    line(OutText(76));
    if (czech) line(OutText(77) + std::to_string(static_cast<int>(grade)) + "; " + m.SteelName());
    line(OutText(78) + F(r.PocetVlozek, 1, 1) + OutText(79) + F(r.ProfilVyztuze, 2, 1) + OutText(80) + OutText(81) +
         F(r.Kryti, 2, 0) + OutText(82));
  } else if (czech) {
    line(OutText(83) + std::to_string(static_cast<int>(grade)) + OutText(84));
  } else {
    line(OutText(101) + OutText(84));
  }
  if (czech) line(OutText(85) + F(r.SoucDovNamah, 5, 2));
  line("");
  line(OutText(86) + OutText(87) + F(r.M, 3, 2) + OutText(88) + OutText(89) + F(r.N, 3, 2) + OutText(90) +
       OutText(91) + F(r.Q, 3, 2) + OutText(92));
  line(OutText(93) + F(Width, 3, 2) + OutText(94));
  line("");
  if (o) WriteOutputHeading(o, place + OutText(95));

  const bool wing = r.Misto >= TVizivDimenzace::kKridlo;
  if (wing && g.TypKridla == TVizivGeometrie::kBezKridel) {
    // No wing to check: the check is not made, which the frame shows as "NEPOSOUZENO".
    if (o) {
      velt::SetNotCheckedText(o, OutText(96));
      o->WriteLine("");
    }
    // A check not made counts as not passed, and the special utilisation tells it apart from a
    // real failure. The verdict at the end recognises it by a negative value.
    r.UnosnostOK = false;
    r.VyuzitiUnosnost = velt::kUtilisationNotChecked;
  } else if (Width < 1e-6) {
    // No section at the place (the ballast wall in the state built without it): stresses over no
    // area are no numbers, so the check is not made.
    if (o && !czech) velt::SetNotCheckedText(o, OutText(110));
    r.UnosnostOK = false;
    r.VyuzitiUnosnost = velt::kUtilisationNotChecked;
  } else if (czech) {
    const std::int32_t steel = m.TypOceli;
    // The toe has its own check, with or without reinforcement. Stability of the joint is added
    // only for plain concrete at a working joint or the stem.
    if (r.Misto == TVizivDimenzace::kVystupek) {
      VizivCheckToe(o, r, Width, grade, steel, g.Rez.k4, g.Rez.k2 + g.Rez.k3);
    } else if (r.Vyztuzeni) {
      VizivCheckReinforcedConcrete(o, r, Width, grade, steel);
    } else {
      VizivCheckPlainConcrete(o, r, Width, grade);
      if (r.Misto == TVizivDimenzace::kPracovniSpara || r.Misto == TVizivDimenzace::kDrik)
        VizivCheckJointStability(o, r, Width);
    }
  } else {
    TQlMaterial& material = document.GetMaterial();
    velt::TCheckResult result;
    double n = r.N;
    if (r.Misto == TVizivDimenzace::kVystupek) {
      // For a slender toe Q / a returns the contact stress from which Design made Q: 160 / 0.8 =
      // 200.
      const double a = g.Rez.k4;
      if (a <= 0 || r.Q / a < 1e-5) {
        line(OutText(62));
        line(OutText(59));
      } else {
        line(OutText(102) + F(r.Q / a, 3, 2) + OutText(64));
      }
      // The toe is checked in bending and shear alone.
      n = 0;
    }
    // A toe without length or with practically no load is not checked and keeps the initial
    // result: passed, utilisation 0.
    if (r.Misto != TVizivDimenzace::kVystupek || (g.Rez.k4 > 0 && r.Q / g.Rez.k4 >= 1e-5)) {
      if (r.Vyztuzeni)
        BetonCheckEccentric(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), o, result, n, r.M,
                            r.PocetVlozek, r.Kryti, r.ProfilVyztuze, Width, 1.0, r.Q, r.Vysledek1, r.Vysledek2);
      else
        BetonCheckPlain(document.Norma, material.Beton.Get(), o, result, r.Q, -n, r.M, Width, 1.0,
                        r.VznikTrhlin ? 1.0 : 0.0, r.Vysledek1, r.Vysledek2, r.Vysledek3);
      // The shared checks return two results; both must pass, and the larger utilisation counts.
      r.UnosnostOK = result.Vyhovuje[0] && result.Vyhovuje[1];
      r.VyuzitiUnosnost = std::max(result.Vyuziti[0], result.Vyuziti[1]);
    }
  }
  if (czech && o) {
    // A check not made leaves the section neither passed nor failed, unless another check failed.
    const bool notMade = r.VyuzitiUnosnost < 0;
    // A section not checked is still reported as failed when the stability of the joint has
    // failed.
    const bool failed = (!r.UnosnostOK && !notMade) || !r.DaridovuvOK;
    if (r.UnosnostOK && r.DaridovuvOK)
      WriteOutputSatisfied(o, OutText(97));
    else if (failed)
      WriteOutputWarning(o, OutText(98));
    else
      velt::SetNotCheckedText(o, OutText(110));
    // Sets the colour for the text that follows the verdict.
    o->SetTextColor(velt::kOutputBlack);
  }
  line("");
}

velt::com::HRESULT TVizivFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 14;
  return velt::com::S_OK;
}

// Gives the report items 0 to 13. The result is set to null before the guarded part, so index 2,
// an empty step list or a missing document yields a null item.
velt::com::HRESULT TVizivFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    using velt::tl::ReportChild;
    TVizivBase* base = GetVizivBase();
    switch (Index) {
      case 0: *Item = ReportChild(&GetRozhrani()); break;
      case 1:
        if (base) *Item = ReportChild(&base->GetZeminy());
        break;
      case 3: *Item = ReportChild(&GetKonstrukce()); break;
      case 4:
        if (base) *Item = ReportChild(&base->GetGeometrie());
        break;
      case 5:
        if (base && base->GetStupneZakl().GetCount() > 0) *Item = ReportChild(&base->GetStupneZakl());
        break;
      case 6:
        if (base) *Item = ReportChild(&base->GetZatizeni());
        break;
      case 7:
        // The material shown is the one CheckSection works with under the rules of the country.
        if (base)
          *Item = VizivCzechRules() ? ReportChild(&base->GetVizivMaterial()) : ReportChild(&base->GetMaterial());
        break;
      case 8: *Item = ReportChild(&GetRiruz()); break;
      case 9: *Item = ReportChild(&GetVoda()); break;
      case 10: *Item = ReportChild(&GetPritizeni()); break;
      case 11: *Item = ReportChild(&GetOdporNaLici()); break;
      case 12: *Item = ReportChild(&GetZadaneSily()); break;
      case 13:
        if (base) *Item = ReportChild(&base->GetNastaveni());
        break;
      default: break;
    }
  });
}

std::string TVizivFaze::StageText(std::int32_t N) const { return OutText(N); }

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVizivFazeList, TTLFazeList)

void TVizivFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TVizivFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// Ownership passes to the caller. An item that does not come back as a stage stops the loading
// with an error, so no gap enters the list.
TVeltObject* TVizivFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVizivFaze> stage = velt::ReadObjectAs<TVizivFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVizivBase, TTLWallBase)

TVizivBase::TVizivBase()
    : TTLWallBase(std::make_unique<TVizivFazeList>()),
      Geometrie(std::make_unique<TVizivGeometrie>()),
      Zatizeni(std::make_unique<TVizivZatizeni>()),
      Material(std::make_unique<TVizivMaterial>()),
      StupneZakl(std::make_unique<TViziv_StupneZaklList>()) {
  (void)registered;
  // CheckSection needs these checks as soon as the design standard of the document is 3.
  RegisterBetonIrc();
  // StartDocument receives the stage and the document keeps it, so the pointer is still usable in
  // the next line.
  auto* stage = new TVizivFaze(this);
  StartDocument(stage);
  stage->GetPritizeni().Druhy = 0xFF7E;
  // Last, so that setting up a new document does not count as a change by the user.
  SetModified(false);
}

TVizivBase::~TVizivBase() = default;

// Reads in the order of Store. Geometry, loads and material are all read before any of them
// replaces the present one. Streams below version 1 hold no foundation steps and get an empty
// list.
void TVizivBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  auto geometry = velt::ReadObjectAs<TVizivGeometrie>(Stream, Context);
  auto loads = velt::ReadObjectAs<TVizivZatizeni>(Stream, Context);
  auto material = velt::ReadObjectAs<TVizivMaterial>(Stream, Context);
  Geometrie = geometry ? std::move(geometry) : std::make_unique<TVizivGeometrie>();
  Zatizeni = loads ? std::move(loads) : std::make_unique<TVizivZatizeni>();
  Material = material ? std::move(material) : std::make_unique<TVizivMaterial>();
  std::unique_ptr<TViziv_StupneZaklList> steps;
  if (version >= 1) steps = velt::ReadObjectAs<TViziv_StupneZaklList>(Stream, Context);
  StupneZakl = steps ? std::move(steps) : std::make_unique<TViziv_StupneZaklList>();
  // A second material in use follows every change of the section, so its height never leaves the stem.
  if (UsesMaterial2()) velt::RequireInRange({{Material->Vyska, TVizivMaterial::VyskaRange(Geometrie->Rez), "Do výšky"}});
}

void TVizivBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
  WriteObject(Stream, Zatizeni.get(), Context);
  WriteObject(Stream, Material.get(), Context);
  WriteObject(Stream, StupneZakl.get(), Context);
}

// The defaults must be in place before StructureChanged, which rebuilds the outlines of the stages
// from them. The modified flag is reset after that.
void TVizivBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  if (Geometrie) Geometrie->SetDefaults();
  if (Zatizeni) Zatizeni->SetDefaults();
  if (Material) Material->SetDefaults();
  if (StupneZakl) StupneZakl->Clear();
  StructureChanged();
  SetModified(false);
}

// The switch stored in the material takes effect only under the Czech rules; elsewhere the first
// material applies throughout.
bool TVizivBase::UsesMaterial2() const { return Material && Material->Material2 && VizivCzechRules(); }

// Limits the height to the range allowed by the section: with a range of 1 to 6, 7.5 becomes 6.
// Should the lower limit exceed the upper one, the upper one wins.
void TVizivBase::KeepMaterial2InStem() {
  if (!Geometrie || !Material || !UsesMaterial2()) return;
  const velt::TEntryRange range = TVizivMaterial::VyskaRange(Geometrie->Rez);
  Material->Vyska = std::min(std::max(Material->Vyska, range.Min), range.Max);
}

void TVizivBase::DataChanged() {
  // The second material switched on takes a height its field shows within the stem.
  KeepMaterial2InStem();
  TTLBase::DataChanged();
  TVizivFaze* stage = GetAktVizivFaze();
  // Without longitudinal reinforcement in the material no design of the active stage may stay
  // reinforced. Switching it on again does not bring the old flags back.
  if (!stage || GetMaterial().PodelnaVyztuz) return;
  TVizivDimenzaceList& designs = stage->GetDimenzace();
  for (std::int32_t i = designs.GetBaseIndex(); i <= designs.GetLastIndex(); ++i)
    designs.GetDimenzace(i)->Vyztuzeni = false;
}

// Carries a change of the geometry into all stages. Joints deeper than k1 are raised to it and the
// others keep their depth. The base class is told last, when the outlines are already new.
void TVizivBase::StructureChanged() {
  if (Geometrie && Material) {
    const TVizivRez& r = Geometrie->Rez;
    KeepMaterial2InStem();
    TTLFazeList& stages = GetFazeList();
    for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
      auto* stage = dynamic_cast<TVizivFaze*>(stages.GetFaze(i));
      if (!stage) continue;
      TVizivDimenzaceList& designs = stage->GetDimenzace();
      for (std::int32_t j = designs.GetBaseIndex(); j <= designs.GetLastIndex(); ++j) {
        TVizivDimenzace& d = *designs.GetDimenzace(j);
        if (d.Misto == TVizivDimenzace::kPracovniSpara) d.Hloubka = std::min(r.k1, d.Hloubka);
      }
      TTLKonstrukce& structure = stage->GetKonstrukce();
      TXYPtList outline;
      VizivSectionPolygon(r, outline);
      structure.SetObrys(outline);
      structure.SetKind(0);
    }
  }
  TTLBase::StructureChanged();
}

// The step rectangles hang on points 7 and 8 of the outline without steps, the form
// StructureChanged gives it. Without a full outline they stay as they are, but the document is
// still marked as modified.
void TVizivBase::UpdateStepRects() {
  TVizivFaze* stage = GetAktVizivFaze();
  if (stage && stage->GetKonstrukce().GetObrys().GetCount() >= 13) {
    const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
    StupneZakl->UpdateRects(OutlinePoint(outline, 7), OutlinePoint(outline, 8));
  }
  SetModified(true);
}

// Only item 3 differs from the base class: the computed forces of the active stage, or null while
// there are none, as after the design of a wing.
velt::com::HRESULT TVizivBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (Index != 3) return TTLWallBase::GetItem(Index, Item);
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TVizivFaze* stage = GetAktVizivFaze();
    if (stage && stage->GetSpocteneSily().GetCount() > 0) *Item = velt::tl::ReportChild(&stage->GetSpocteneSily());
  });
}

std::string TVizivBase::DocumentTitle() const { return OutText(100); }

// Without a geometry there is nothing to check and the text is empty.
std::string TVizivBase::CheckShape() const {
  return Geometrie ? VizivSectionCheck(Geometrie->Rez, ChangedDimension, ChangedDimensionWas) : std::string();
}
