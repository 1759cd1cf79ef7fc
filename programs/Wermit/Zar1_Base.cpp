/*
 * Designs the embedment of a pit wall, free-standing or held by anchors, for one or more design
 * variants, and writes their reports. Edits to the document or a stage clear the variants'
 * computed flag; the next ComputeEarthPressure call redesigns such a variant, stores its courses
 * and depths, and writes a report when given an output. The document holds the geometry, soil
 * coefficients and zero point, while the stage holds the variants, anchors and water. A design
 * overwrites this shared state, so its steps depend on their order, and the wall shape used for
 * trials has to be put back afterwards.
 */
#include "Zar1_Base.h"

#include "FClasses.h"
#include "JobTitle.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_MKP.h"
#include "QL_PrubehTabulka.h"
#include "QL_ReportItem.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"
#include "TL_TlakDiagram.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// The initialiser runs with the static initialisation of this source file. The text unit receives
// the address of Zar1BaseTextBase, the base to which OutText adds its local text numbers.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZar1BaseTextUnit, &Zar1BaseTextBase);
  RegisterPersistentClasses({TZar1Faze::StaticClass(), TZar1FazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TZar1Base::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(Zar1BaseTextBase + N); }

// Text serves as the printf format itself, so it may hold no conversion other than one for a
// single int. A result longer than 255 characters is cut off by the buffer size.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// The report-tree node of a child object, nil when it offers none.
template <class T>
velt::com::IUnknown* Child(T* Object) {
  void* p = nullptr;
  if (!Object || Object->QueryInterface(velt::report::IReportItem::iid(), &p) != velt::com::S_OK) return nullptr;
  // The query hands back an untyped pointer to IReportItem, so it is cast to exactly that type
  // first and converted to IUnknown by the return.
  return static_cast<velt::report::IReportItem*>(p);
}

// Splits the bits with the lowest byte first: 0x04030201 fills bytes 0 to 3 with 1, 2, 3, 4. Value
// follows in bytes 4 and 5 in the same order.
void SetParamSet(ZeminaParamSet& Set, std::uint32_t Bits, std::uint16_t Value) {
  for (int i = 0; i < 4; ++i) Set.Bytes[i] = static_cast<std::uint8_t>(Bits >> (8 * i));
  Set.Bytes[4] = static_cast<std::uint8_t>(Value);
  Set.Bytes[5] = static_cast<std::uint8_t>(Value >> 8);
}

// The vertical wall from the top down to Depth as the stage's structure.
void SetWall(TTLFaze& Stage, double Depth) {
  TTLKonstrukce& structure = Stage.GetKonstrukce();
  structure.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, Depth}}));
  structure.SetKind(2);
}

TBodRady Point(double X, double Y) { return MakeBodRady(true, X, Y); }

// The beam of the design: the forces used do not depend on the section, so one nominal section.
void AddSection(TQLMKP& Model, double L) {
  auto section = std::make_unique<TQLUsek>();
  section->E = section->G = 10000;
  section->A = section->I = section->B = 1.0;
  section->Delka = L;
  Model.Useky->Add(std::unique_ptr<TVeltObject>(std::move(section)));
}

// The model's list takes ownership; the returned pointer is for reading the reaction after Solve
// and must not outlive the model. Clamped fixes the rotation as well as the displacement.
TQLOkrajovaPodminka* AddSupport(TQLMKP& Model, double X, bool Clamped) {
  auto support = std::make_unique<TQLOkrajovaPodminka>();
  support->X = X;
  support->TypPosunu = 1;
  support->TypPootoceni = Clamped ? 1 : 0;
  TQLOkrajovaPodminka* result = support.get();
  Model.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(support)));
  return result;
}

void AddPointLoad(TQLMKP& Model, double X, double Force, double Moment) {
  auto load = std::make_unique<TQLZatizeniBodove>();
  load->X = X;
  load->Sila = Force;
  load->Moment = Moment;
  Model.RariruZatizeni->Add(std::unique_ptr<TVeltObject>(std::move(load)));
}

void Solve(TQLMKP& Model) {
  std::string message;
  Model.Compute(message);
}

}  // namespace

std::int32_t Zar1BaseTextBase = 0;


// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Faze, TTLFaze)

TZar1Faze::TZar1Faze(TQLBase* ABase) : TTLFaze(ABase), Posouzeni(std::make_unique<TZar1PosouzeniList>()) {
  (void)registered;
  GetKonstrukce().SetKind(2);
  Clear();
}

TZar1Faze::~TZar1Faze() = default;

TZar1Base* TZar1Faze::GetZar1Base() const { return dynamic_cast<TZar1Base*>(TQLFaze::GetBase()); }

// Reads in the order in which Store writes: base part, version, variants, print flag. A missing
// variant list becomes an empty one, so the loops over Posouzeni need no null check.
void TZar1Faze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TZar1PosouzeniList> variants = velt::ReadObjectAs<TZar1PosouzeniList>(Stream, Context);
  Posouzeni = variants ? std::move(variants) : std::make_unique<TZar1PosouzeniList>();
  Tisknout = ReadBoolean(Stream);
}

void TZar1Faze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Posouzeni.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

// Load may have put a new list in Posouzeni, so each variant's Owner is pointed at the list that
// the stage holds now.
void TZar1Faze::Loaded() {
  TTLFaze::Loaded();
  for (std::int32_t i = Posouzeni->GetBaseIndex(); i <= Posouzeni->GetLastIndex(); ++i)
    Posouzeni->GetPosouzeni(i)->Owner = Posouzeni.get();
}

void TZar1Faze::Clear() {
  TTLFaze::Clear();
  if (Posouzeni) Posouzeni->Clear();
  Tisknout = true;
}

// The range runs along the depth, from the wall top at 0 to the pit bottom; a stage without a
// document falls back on the height of its structure.
void TZar1Faze::GetXLimits(double& Min, double& Max) {
  Min = 0.0;
  const TZar1Base* document = GetZar1Base();
  Max = document ? document->GetGeometrie().HloubkaJamy : GetKonstrukce().H;
}

void TZar1Faze::UpdateKotvy() {
  for (std::int32_t i = GetKotvy().GetLastIndex(); i >= GetKotvy().GetBaseIndex(); --i) UpdateKotva(i);
}

void TZar1Faze::UpdateKotva(std::int32_t Index) { GetKotvy().GetKotva(Index)->CalcKonec(); }

// The edit methods below let the base class apply the change first and then call this. It reaches
// the variants of all stages through the document, and a stage without a document has nothing to
// invalidate here.
void TZar1Faze::InvalidateVariants() {
  if (TZar1Base* document = GetZar1Base()) document->InvalidateVariants();
}

void TZar1Faze::AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  TTLFaze::AddPritizeni(Index, Item);
  InvalidateVariants();
}

void TZar1Faze::PritizeniChanged(std::int32_t Index) {
  TTLFaze::PritizeniChanged(Index);
  InvalidateVariants();
}

void TZar1Faze::DeletePritizeni(std::int32_t Index) {
  TTLFaze::DeletePritizeni(Index);
  InvalidateVariants();
}

void TZar1Faze::AddKotva(std::int32_t& Index, TQLKotva* Item) {
  TTLFaze::AddKotva(Index, Item);
  InvalidateVariants();
}

void TZar1Faze::KotvaChanged(std::int32_t Index) {
  TTLFaze::KotvaChanged(Index);
  InvalidateVariants();
}

void TZar1Faze::DeleteKotva(std::int32_t Index) {
  TTLFaze::DeleteKotva(Index);
  InvalidateVariants();
}

void TZar1Faze::RozhraniChanged(std::int32_t Index) {
  TTLFaze::RozhraniChanged(Index);
  InvalidateVariants();
}

void TZar1Faze::DeleteRozhrani(std::int32_t Index) {
  TTLFaze::DeleteRozhrani(Index);
  InvalidateVariants();
}

void TZar1Faze::PrirazeniChanged() {
  TTLFaze::PrirazeniChanged();
  InvalidateVariants();
}

std::int32_t TZar1Faze::AddRozhrani(double Depth) {
  const std::int32_t index = TTLFaze::AddRozhrani(Depth);
  InvalidateVariants();
  return index;
}

// The argument is ignored: the base class gets the part of the structure below the pit bottom
// instead. With H = 9 and a pit of 5 it receives 4.
double TZar1Faze::SeepageGradient(double) const {
  const TZar1Base* document = GetZar1Base();
  const double h = document ? document->GetGeometrie().HloubkaJamy : 0.0;
  return TTLFaze::SeepageGradient(GetKonstrukce().H - h);
}

// Builds the whole pressure course down to Depth and returns its last ordinate, or 0 for an empty
// course. Side 1 starts at the pit bottom, any other side at the wall top. The result depends on
// the settings options in force at the time of the call.
double TZar1Faze::PressureAtDepth(std::int32_t Kind, std::int32_t Side, double Depth) {
  const TZar1Base* document = GetZar1Base();
  const double upper = Side == 1 && document ? document->GetGeometrie().HloubkaJamy : 0.0;
  TQLRadaBodu row;
  PrepareInternalStability(Kind, Side, true, row, upper, Depth);
  return row.GetCount() > 0 ? row.GetY(row.GetLastIndex()) : 0.0;
}

// Solves the wall of length L as a cantilever clamped at its toe and returns the clamping moment,
// whose sign steers the search in DesignUnanchored. Each call also overwrites the variant's
// courses and maxima, so after a search they belong to the last trial.
double TZar1Faze::UnanchoredToeMoment(TZar1Posouzeni& Variant, double L, double& Reaction) {
  TZar1Base* document = GetZar1Base();
  if (!document) velt::RaiseInternalError("Zar1_Base", 2, "fáze nemá dokument");
  const double h = document->GetGeometrie().HloubkaJamy;
  TQLMKP model;
  AddSection(model, L);
  model.MaxDelkaPrvku = L / 15;
  TQLOkrajovaPodminka* toe = AddSupport(model, L, true);
  double force = 0, moment = 0;
  GetVoda().WaterAboveTop(force, moment);
  AddPointLoad(model, 0.0, force, moment);

  auto active = std::make_unique<TQLRadaBodu>(0.0, L);
  auto passive = std::make_unique<TQLRadaBodu>(0.0, L);
  // The trial wall is put in place before the gradient is worked out, because SeepageGradient
  // reads the stage's structure. The variant keeps its own copy of the gradient, as the next
  // design changes the one in the water data.
  SetWall(*this, L);
  if (GetVoda().Typ == 1) GetVoda().Gradient = SeepageGradient(0.0);
  Variant.Gradient = GetVoda().Gradient;
  PrepareInternalStability(TTLNastaveni::kAktivni, 0, true, *active, 0.0, L);
  PrepareInternalStability(TTLNastaveni::kPasivni, 1, true, *passive, h, L);
  // The reduced passive pressure gets a negative sign, so that the sum below is the net load. With
  // a reduction of 0.5, a passive 90 enters as -45.
  passive->ScaleY(-Variant.SoucinitelRedukce);

  model.RadaZatizeni->SetSum(*active, *passive);
  model.RadaC1->Clear();
  model.RadaC2->Clear();
  Solve(model);

  // The two courses are handed over to the variant only after the model has taken their sum; from
  // here on both local pointers are empty.
  Variant.SetTlakAktivni(std::move(active));
  Variant.SetTlakPasivni(std::move(passive));
  Variant.SetPrubehQ(model.RadaQ->CloneRow());
  Variant.SetPrubehM(model.RadaM->CloneRow());
  Variant.SetZatizeni(model.RadaZatizeni->CloneRow());
  Variant.Qmax = model.RadaQ->MaxAbsY();
  Variant.Mmax = model.RadaM->MaxAbsY();
  Reaction = toe->Reakce;
  return toe->ReakceMoment;
}

// Finds by bisection the length at which the toe moment changes sign, then adds a margin and the
// extra depth that carries the toe force. It expects the settings options that
// ComputeEarthPressure has set.
void TZar1Faze::DesignUnanchored(TZar1Posouzeni& Variant) {
  TZar1Base* document = GetZar1Base();
  if (!document) velt::RaiseInternalError("Zar1_Base", 2, "fáze nemá dokument");
  TZar1Geometrie& geometry = document->GetGeometrie();
  const double h = geometry.HloubkaJamy;
  Variant.Chyba = false;
  geometry.HloubkaNulovehoBodu = 0.0;
  double lower = h + 0.01, upper = 100.0, reaction = 0.0;
  // A toe moment of one sign at both ends of the range has no root inside it: the wall would
  // stop at one end of the search without standing there.
  const bool shortTooLong = UnanchoredToeMoment(Variant, lower, reaction) > 0;
  const bool longTooLong = UnanchoredToeMoment(Variant, upper, reaction) > 0;
  // Equal signs mark the variant as failed, but the bisection still runs, so the variant is left
  // with courses and depths.
  if (shortTooLong == longTooLong) Variant.Chyba = true;
  double L = upper;
  // A positive moment means the wall is too long, so the upper end moves down. From a range of
  // nearly 100, about 14 halvings bring the width below 0.01.
  do {
    L = (lower + upper) / 2;
    if (UnanchoredToeMoment(Variant, L, reaction) > 0)
      upper = L;
    else
      lower = L;
  } while (std::fabs(upper - lower) >= 0.01);
  // The last L is one end of a bracket narrower than 0.01, so adding 0.01 puts the wall past the
  // sign change whichever end it was.
  const double d = L + 0.01 - h;
  Variant.HloubkaVetknuti = d;
  const double passive = PressureAtDepth(TTLNastaveni::kPasivni, 0, h + d);
  // The toe force from the last trial is divided by the passive pressure at the new toe: 45
  // against 150 adds 0.3. Without passive pressure, or with a negative toe force, nothing is
  // added.
  Variant.PridavnaHloubka = passive > 0 ? std::max(0.0, reaction / passive) : 0.0;
  Variant.DelkaVetknuti = d + Variant.PridavnaHloubka;
}

// Mode picks the static scheme. Modes 0 and 1 hinge the wall at the anchors, support the toe
// without clamping and write the anchor forces back to the stage. Modes 2 and 3 clamp the toe and
// apply those stored forces as loads, so a hinged run has to come first. The returned value is the
// toe reaction.
double TZar1Faze::SolveAnchoredModel(TZar1Posouzeni& Variant, std::int32_t Mode, double D, double Delta) {
  TZar1Base* document = GetZar1Base();
  if (!document) velt::RaiseInternalError("Zar1_Base", 2, "fáze nemá dokument");
  const TZar1Geometrie& g = document->GetGeometrie();
  const double top = g.HloubkaJamy + g.HloubkaNulovehoBodu;
  // Mode 1 ends the wall at the zero point, modes 0 and 2 at D below it, and mode 3 at a further
  // Delta. With a pit of 5, a zero point at 0.75 and D = 2, mode 2 gives 7.75.
  const double L = Mode == 1 ? top : Mode == 3 ? top + D + Delta : top + D;
  TQLKotvaList& anchors = GetKotvy();
  TQLMKP model;
  AddSection(model, L);
  // The element limit shrinks as anchors are added: with 2 anchors and L = 11.5 it is 11.5 / 23 =
  // 0.5.
  model.MaxDelkaPrvku = L / (3 * anchors.GetCount() + 17);
  const bool hinged = Mode == 0 || Mode == 1;
  std::vector<TQLOkrajovaPodminka*> supports;
  if (hinged)
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k)
      supports.push_back(AddSupport(model, anchors.GetKotva(k)->Pocatek.Y, false));
  TQLOkrajovaPodminka* toe = AddSupport(model, L, !hinged);
  double force = 0, moment = 0;
  GetVoda().WaterAboveTop(force, moment);
  AddPointLoad(model, 0.0, force, moment);
  if (!hinged)
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
      const TQLKotva& anchor = *anchors.GetKotva(k);
      // Turns an anchor force into its horizontal share per unit of wall length, the inverse of
      // the conversion at the end of this method. A force of 200 at a slope of 60 degrees and a
      // spacing of 2 acts as -200 * 0.5 / 2 = -50.
      AddPointLoad(model, anchor.Pocatek.Y,
                   -anchor.Sila * std::cos(anchor.Sklon * std::numbers::pi / 180) / anchor.VzdalMeziKotvami, 0.0);
    }
  // The model works on a copy, since the variant's load is used again by the next trial and by the
  // report.
  model.RadaZatizeni = Variant.GetZatizeni().CloneRow();
  model.RadaC1->Clear();
  model.RadaC2->Clear();
  Solve(model);
  // Mode 3 leaves the variant's shear course and its maximum as they were, while the moments are
  // replaced in every mode.
  if (Mode <= 2) {
    Variant.SetPrubehQ(model.RadaQ->CloneRow());
    Variant.Qmax = model.RadaQ->MaxAbsY();
  }
  Variant.SetPrubehM(model.RadaM->CloneRow());
  Variant.Mmax = model.RadaM->MaxAbsY();
  if (hinged)
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
      TQLKotva& anchor = *anchors.GetKotva(k);
      // A reaction of -50 at a slope of 60 degrees and a spacing of 2 gives 50 / 0.5 * 2 = 200.
      // The cosine must not be zero, which CheckData tests for vertical anchors. The forces land
      // on the stage's anchors, which all variants share.
      anchor.Sila = -supports[static_cast<std::size_t>(k - anchors.GetBaseIndex())]->Reakce /
                    std::cos(anchor.Sklon * std::numbers::pi / 180) * anchor.VzdalMeziKotvami;
    }
  return toe->Reakce;
}

namespace {

// The net pressure below the zero point of an embedment D: from 0 at the zero point down to
// -gamma (r Kp - Ka) D at the toe, the variant's last load point.
void SetToePoint(TQLRadaBodu& Load, const TZar1Geometrie& G, double D, bool Replace) {
  // With a pit of 5, a zero point at 0.75, D = 2, Gama = 20 and a reduced difference of 2, the
  // point lies at depth 7.75 with the ordinate -80.
  const TBodRady p = MakeBodRady(false, G.HloubkaJamy + G.HloubkaNulovehoBodu + D, -G.Gama * G.RozdilKRed * D);
  if (Replace)
    Load.PutPoint(Load.GetLastIndex(), p);
  else
    Load.Add(&p);
}

}  // namespace

// Lengthens the wall in steps until the reaction of its unclamped toe turns positive, then
// interpolates the depth at which it vanishes. The variant's load must end at the zero point on
// entry, because the toe point is added behind it.
void TZar1Faze::DesignAnchoredFree(TZar1Posouzeni& Variant) {
  const TZar1Geometrie& g = GetZar1Base()->GetGeometrie();
  Variant.Chyba = false;
  // The trials and the interpolation use one step; each trial is loaded with the net-pressure
  // triangle of its own depth, and the first bracket starts at the wall without embedment.
  constexpr double step = 1.0 / 7;
  // This first solution has no toe point in the load and ends at the zero point. If its reaction
  // is already positive, the loop is skipped and d stays 0.
  double previous = SolveAnchoredModel(Variant, 0, 0.0, 0.0);
  double d = 0.0, dPrevious = 0.0;
  bool found = previous > 0;
  for (std::int32_t k = 1; k <= 200 && !found; ++k) {
    d = k * step;
    // The first trial appends the toe point and the later ones move it, so the load holds one toe
    // point however many trials run.
    SetToePoint(Variant.GetZatizeni(), g, d, k > 1);
    const double reaction = SolveAnchoredModel(Variant, 0, d, 0.0);
    if (reaction > 0) {
      found = true;
      // Linear interpolation between the last two trials: with reactions -3 at 2/7 and 1 at 3/7, d
      // = 2/7 + 1/7 * 3/4, about 0.393. Two nearly equal reactions would make the divisor vanish,
      // so the earlier depth is taken then.
      d = std::fabs(reaction - previous) < 1e-6 ? dPrevious : dPrevious + step * previous / (previous - reaction);
    } else {
      previous = reaction;
      dPrevious = d;
    }
  }
  if (!found) {
    // No free-earth support within 200 trials (about 28.6 m): no solution, not a wall that
    // merely stopped at the last trial.
    Variant.Chyba = true;
  } else if (d > 0) {
    // The trial toe point is replaced if the load already reaches below the zero point, otherwise
    // one is added. The solution that follows brings courses and anchor forces into line with the
    // interpolated depth instead of the last trial.
    SetToePoint(Variant.GetZatizeni(), g, d, Variant.GetZatizeni().GetLastIndex() > 0 &&
                                                 Variant.GetZatizeni().LastX() > g.HloubkaJamy + g.HloubkaNulovehoBodu);
    SolveAnchoredModel(Variant, 0, d, 0.0);
  }
  TQLRadaBodu& shear = Variant.GetPrubehQ();
  // At the depth found the toe reaction is zero in theory; setting the last ordinate to 0 removes
  // what the interpolation leaves.
  if (shear.GetCount() > 0) shear.SetPointY(shear.GetLastIndex(), 0.0);
  // Depths under 0.05 are raised to that value and the variant is flagged, which includes a search
  // that ended at the zero point with d = 0.
  if (d < 0.05) {
    d = 0.05;
    Variant.Chyba = true;
  }
  Variant.HloubkaVetknuti = d;
}

// Works in two solutions: a hinged beam down to the zero point yields the anchor forces and the
// reaction there, then a wall clamped at the theoretical toe yields the final courses and the toe
// force.
void TZar1Faze::DesignAnchoredFixed(TZar1Posouzeni& Variant) {
  TZar1Base& document = *GetZar1Base();
  const TZar1Geometrie& g = document.GetGeometrie();
  Variant.Chyba = false;
  const double reaction = SolveAnchoredModel(Variant, 1, 0.0, 0.0);
  // The depth formula below balances a negative reaction at the zero point. A positive one ends
  // the design with zero depths and the failure flag.
  if (reaction > 0) {
    Variant.Chyba = true;
    Variant.HloubkaVetknuti = Variant.PridavnaHloubka = 0.0;
    return;
  }
  // Moment balance about the toe: the reaction R times d equals the net pressure triangle times d
  // / 3. With R = -60, a difference of 2 and Gama = 20, d = sqrt(360 / 40) = 3; the triangle is
  // 120 * 3 / 2 = 180 at an arm of 1, equal to 60 * 3.
  const double d = std::sqrt(std::fabs(6 * reaction / g.RozdilKRed / g.Gama));
  SetToePoint(Variant.GetZatizeni(), g, d, false);
  const double toe = SolveAnchoredModel(Variant, 2, d, 0.0);
  // With a given pressure the soil above the bottom counts with the Gama of the geometry,
  // otherwise with the overburden of the stage's profile. The part below the bottom uses Gama in
  // both cases.
  double sigma = document.GetZadanyTlak().Zadany ? g.HloubkaJamy * g.Gama : OverburdenAt(g.HloubkaJamy);
  sigma += (g.HloubkaNulovehoBodu + d) * g.Gama;
  const double passive = std::cos(g.DeltaPRad) * g.Kp * sigma;
  // The toe force is spread so that half the passive pressure times delta carries it: a force of
  // 90 against 300 gives 0.6. A negative toe force counts as 0.
  const double delta = passive > 0 ? 2 * std::max(0.0, toe / passive) : 0.0;
  Variant.HloubkaVetknuti = d;
  Variant.PridavnaHloubka = delta;
  // The moment course below the theoretical toe: the parabola of the toe force spread over Delta.
  const double o = g.HloubkaJamy + g.HloubkaNulovehoBodu + d;
  // The factors follow t(1 - t) / 2 at t = 1/4, 1/2, 3/4 and 1. With a passive pressure of 300 and
  // delta = 0.6 the ordinates are -10.125, -13.5, -10.125 and 0.
  for (auto [x, m] : {std::pair{o + delta / 4, -0.09375}, std::pair{o + delta / 2, -0.125},
                      std::pair{o + 3 * delta / 4, -0.09375}, std::pair{o + delta, 0.0}}) {
    const TBodRady p = MakeBodRady(false, x, m * passive * delta * delta);
    Variant.GetPrubehM().Add(&p);
  }
}

// Entry point for both the design and the report. A variant whose results still stand is not
// designed again; with an Output it is just written out. A design that cannot be stored leaves by
// an exception before any report is started.
void TZar1Faze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Output) {
  TZar1Base* document = GetZar1Base();
  if (!document) velt::RaiseInternalError("Zar1_Base", 2, "fáze nemá dokument");
  TZar1Posouzeni& variant = *Posouzeni->GetPosouzeni(Index);
  TTLNastaveni& settings = document->GetNastaveni();
  settings.SetOption0(false);
  settings.SetOption1(false);
  settings.SetOption3(variant.GetMinimDimenzTlak());
  settings.SetOption4(true);
  settings.SetOption2(Output == nullptr);
  if (!variant.Spocteno) {
    TZar1Geometrie& g = document->GetGeometrie();
    if (g.Kotvena) {
      const bool zeroPoint = document->ComputeZeroPoint(variant.SoucinitelRedukce);
      // ComputeZeroPoint may switch option 3 on for its own pressure, so the variant's choice is
      // set again before its load is computed.
      settings.SetOption3(variant.GetMinimDimenzTlak());
      const TZar1ZadanyTlak& given = document->GetZadanyTlak();
      auto load = std::make_unique<TQLRadaBodu>();
      if (given.Zadany) {
        // The given pressure is copied because its last point is changed here and the zero point
        // is appended, neither of which may reach the document's own course.
        load = given.GetBody().CloneRow();
        if (load->GetCount() > 0) {
          TBodRady last = load->GetPoint(load->GetLastIndex());
          last.First = 1;
          load->PutPoint(load->GetLastIndex(), last);
        }
      } else {
        PrepareInternalStability(TTLNastaveni::kAktivni, 0, true, *load, 0.0, g.HloubkaJamy);
      }
      // The load is closed with a zero ordinate at the zero point; the anchored designs continue
      // it from there with the toe point.
      const TBodRady zero = MakeBodRady(false, g.HloubkaJamy + g.HloubkaNulovehoBodu, 0.0);
      load->Add(&zero);
      variant.SetZatizeni(std::move(load));
      variant.Chyba = false;
      // The reduction can use up the surplus even where a zero point exists: with 3 on the passive
      // side, 0.4 on the active side and a reduction of 0.1, the difference is 0.3 - 0.4 = -0.1.
      // The designs divide by this difference or rely on its sign.
      if (!zeroPoint || g.RozdilKRed <= 0) {
        // No passive surplus below the bottom, or none within a wall's reach: nothing can hold it.
        variant.Chyba = true;
        variant.HloubkaVetknuti = variant.PridavnaHloubka = 0.0;
      } else if (variant.VetknutaPata) {
        DesignAnchoredFixed(variant);
      } else {
        DesignAnchoredFree(variant);
        variant.PridavnaHloubka = 0.0;
      }
      // The total is measured from the pit bottom: a zero point at 0.75, a depth of 3 and an extra
      // 0.6 give 4.35.
      variant.DelkaVetknuti = g.HloubkaNulovehoBodu + variant.HloubkaVetknuti + variant.PridavnaHloubka;
      // The variant's reduction served its design only: the document keeps the difference of its
      // zero point, for r = 1, as the pressure mode computes it, so that neither a design nor a
      // look at that mode rewrites the job.
      g.RozdilKRed = g.RozdilK;
    } else {
      DesignUnanchored(variant);
      g.HloubkaNulovehoBodu = 0.0;
    }
    // This check has to precede the flag below. If it throws, Spocteno has not been set by this
    // run.
    RequireStorableResults(variant);
    // The results stand until the input changes, so that a repaint does not redesign the
    // variant and rewrite the stage's anchor forces.
    variant.Spocteno = true;
  }
  // Puts the wall back to the pit depth after the trials. It also runs for results that already
  // stood, so the report starts from the same shapes.
  document->UpdateStructureShapes();
  if (Output) WriteReport(variant, Output);
}

// Returns the name of the first value outside its storable range, or an empty text when all fit.
// The variant's results are tested first, then the anchor forces, then the water gradient.
std::string TZar1Faze::UnstorableResult(const TZar1Posouzeni& Variant) const {
  if (const std::optional<velt::TReadValue> outside = Variant.ResultOutOfRange()) return outside->Name;
  const TQLKotvaList& anchors = GetKotvy();
  for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
    const TQLKotva& anchor = *anchors.GetKotva(k);
    if (!anchor.SilaRange(anchors.SilaVypoctena()).Holds(anchor.Sila))
      return "síla v kotvě č. " + std::to_string(k - anchors.GetBaseIndex() + 1);
  }
  if (!TTLVoda::ComputedValueWithinLimit(GetVoda().Gradient)) return "hydraulický gradient proudění vody";
  // The zero point and the coefficients keep their readers' ranges where they are derived, and
  // with them the structure's depth h + u.
  return {};
}

void TZar1Faze::RequireStorableResults(TZar1Posouzeni& Variant) {
  const std::string what = UnstorableResult(Variant);
  if (what.empty()) return;
  // The job keeps no value it could not be opened with again: the variant has no results, and
  // the anchors no forces, until an input that gives storable ones.
  Variant.ClearResults();
  Variant.Chyba = true;
  TQLKotvaList& anchors = GetKotvy();
  for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) anchors.GetKotva(k)->Sila = 0.0;
  if (!TTLVoda::ComputedValueWithinLimit(GetVoda().Gradient)) GetVoda().Gradient = 0.0;
  // The exception skips the call at the end of ComputeEarthPressure, so the shapes changed by the
  // trials are restored here.
  if (TZar1Base* document = GetZar1Base()) document->UpdateStructureShapes();
  throw EVeltException("Výpočet nelze dokončit: " + what + " vychází mimo rozsah, který úloha uloží.\rOpravte zadání!");
}

// Recovers the forces from the variant's own shear course. The Sila of the stage's anchors belongs
// to whichever variant was designed last and would be wrong in the report of another.
std::vector<double> TZar1Faze::AnchorForces(const TZar1Posouzeni& Variant) const {
  const TQLKotvaList& anchors = GetKotvy();
  const TQLRadaBodu& shear = Variant.GetPrubehQ();
  std::vector<double> forces;
  // Depths are matched with a relative tolerance and not by equality: at depth 5 they may differ
  // by 5e-9, and below depth 1 the bound stays at 1e-9.
  const auto at = [](double X, double Depth) { return std::fabs(X - Depth) <= 1e-9 * std::max(1.0, std::fabs(Depth)); };
  for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
    const TQLKotva& anchor = *anchors.GetKotva(k);
    const double depth = anchor.Pocatek.Y;
    // The course holds the end of the member above a node and the start of the one below it;
    // the top of the wall has no member above (the shear there is 0), and a node without a
    // jump keeps one point.
    std::int32_t first = -1, last = -1;
    for (std::int32_t i = shear.GetBaseIndex(); i <= shear.GetLastIndex(); ++i)
      if (at(shear.GetPoint(i).X, depth)) {
        if (first < 0) first = i;
        last = i;
      }
    double jump = 0.0;
    if (first >= 0) {
      const double above = first == shear.GetBaseIndex() ? 0.0 : shear.GetPoint(first).Y;
      jump = shear.GetPoint(last).Y - above;
      if (first == shear.GetBaseIndex()) {
        // The water's resultant acts at the top of the wall as well.
        double force = 0, moment = 0;
        GetVoda().WaterAboveTop(force, moment);
        // The model applies this force at depth 0, so it is contained in the first shear ordinate;
        // adding it back leaves the share of the anchor.
        jump += force;
      }
    }
    std::int32_t sharing = 0;
    for (std::int32_t j = anchors.GetBaseIndex(); j <= anchors.GetLastIndex(); ++j)
      if (at(anchors.GetKotva(j)->Pocatek.Y, depth)) ++sharing;
    // Anchors at one depth share the jump equally, and sharing is at least 1 because an anchor
    // matches itself. A jump from -30 to 50 with two anchors, a spacing of 2 and a slope of 60
    // degrees gives 80 / 2 * 2 / 0.5 = 160 each. Without a matching point the force is 0.
    forces.push_back(jump / sharing * anchor.VzdalMeziKotvami / std::cos(anchor.Sklon * std::numbers::pi / 180));
  }
  return forces;
}

void TZar1Faze::WriteReport(const TZar1Posouzeni& Variant, velt::report::IVeltVystup* Output) {
  const TZar1Base& document = *GetZar1Base();
  const TZar1Geometrie& g = document.GetGeometrie();
  // A given pressure takes the place of the computed one, so the line about the minimum
  // dimensioning pressure is left out for it.
  const bool given = g.Kotvena && document.GetZadanyTlak().Zadany;
  const auto line = [Output](const std::string& Text) { velt::com::OleCheck(Output->WriteLine(Text.c_str())); };
  const std::string& job = document.JobName;
  if (g.Kotvena) {
    WriteOutputTitle(Output, velt::JobTitle(OutText(Variant.VetknutaPata ? 3 : 4), job));
    line(OutText(5) + velt::FloatToFixedStr(4, 2, Variant.SoucinitelRedukce));
    if (!given) line(OutText(Variant.GetMinimDimenzTlak() ? 6 : 7));
    line("");
    line(OutText(8) + velt::FloatToFixedStr(5, 2, g.HloubkaNulovehoBodu) + OutText(9));
    line(OutText(10) + velt::FloatToFixedStr(5, 3, g.Ka));
    line(OutText(11) + velt::FloatToFixedStr(5, 3, g.Kp));
    line("");
    if (Variant.Chyba) {
      WriteOutputWarning(Output, OutText(12));
      // Leaving here is possible because no section or table has been opened yet; the calls
      // further down have to stay paired.
      return;
    }
  } else {
    WriteOutputTitle(Output, velt::JobTitle(OutText(23), job));
    line(OutText(24) + velt::FloatToFixedStr(4, 2, Variant.SoucinitelRedukce));
    line(OutText(Variant.GetMinimDimenzTlak() ? 6 : 7));
    // Uses the variant's copy of the gradient, since the water data hold the one from the latest
    // design.
    if (GetVoda().Typ == 1) line(OutText(25) + velt::FloatToFixedStr(3, 2, Variant.Gradient));
    line("");
  }
  velt::com::OleCheck(Output->AddSection(OutText(13).c_str(), 26, nullptr));
  // The sixteen headers form two lines of eight: the column titles from index 0 and their units
  // from index 8. Unused columns stay empty.
  std::array<std::string, 16> headers{};
  if (g.Kotvena) {
    const std::int32_t top[4] = {15, 16, 17, 18}, units[4] = {19, 20, 21, 22};
    for (int c = 0; c < 4; ++c) {
      headers[static_cast<std::size_t>(c)] = OutText(top[c]);
      headers[static_cast<std::size_t>(8 + c)] = OutText(units[c]);
    }
    WriteCourseTable(Variant.GetZatizeni(), &Variant.GetPrubehQ(), &Variant.GetPrubehM(), Output, true, headers,
                     nullptr, nullptr, nullptr, OutText(14));
  } else {
    const std::int32_t top[6] = {15, 26, 27, 16, 17, 18}, units[6] = {19, 20, 20, 20, 21, 22};
    for (int c = 0; c < 6; ++c) {
      headers[static_cast<std::size_t>(c)] = OutText(top[c]);
      headers[static_cast<std::size_t>(8 + c)] = OutText(units[c]);
    }
    WriteCourseTable(Variant.GetTlakAktivni(), &Variant.GetTlakPasivni(), &Variant.GetZatizeni(), Output, true,
                     headers, &Variant.GetPrubehQ(), &Variant.GetPrubehM(), nullptr, OutText(14));
  }
  velt::com::OleCheck(Output->EndSection());
  velt::com::OleCheck(Output->AddSection(OutText(28).c_str(), 27, nullptr));
  const TQLKotvaList& anchors = GetKotvy();
  if (g.Kotvena && anchors.GetCount() > 0) {
    WriteOutputHeading(Output, OutText(29));
    velt::com::OleCheck(Output->BeginTable(0, 0, 1, 1));
    velt::com::OleCheck(Output->SetColumnCount(3));
    const char* const samples[3] = {"12345", "1234567", "1234567891233"};
    for (std::int32_t c = 0; c < 3; ++c)
      velt::com::OleCheck(Output->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
    velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(30), OutText(15), OutText(31)});
    velt::WriteReportRow(Output, velt::kOutputBlue, {"     ", OutText(19), OutText(32)});
    const std::vector<double> forces = AnchorForces(Variant);
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
      const TQLKotva& anchor = *anchors.GetKotva(k);
      const std::size_t n = static_cast<std::size_t>(k - anchors.GetBaseIndex());
      velt::WriteReportRow(Output, velt::kOutputBlack,
                           {std::to_string(n + 1) + "  ", velt::FloatToFixedStr(3, 2, anchor.Pocatek.Y) + " ",
                            velt::FloatToFixedStr(3, 2, forces[n]) + "   "});
    }
    velt::com::OleCheck(Output->EndTable());
    line("");
  }
  line(OutText(33) + velt::FloatToFixedStr(7, 2, Variant.Qmax) + OutText(34));
  line(OutText(35) + velt::FloatToFixedStr(7, 2, Variant.Mmax) + OutText(36));
  line(OutText(37) + velt::FloatToFixedStr(7, 2, Variant.DelkaVetknuti) + OutText(9));
  line(OutText(38) + velt::FloatToFixedStr(7, 2, g.HloubkaJamy + Variant.DelkaVetknuti) + OutText(9));
  line("");
  velt::com::OleCheck(Output->EndSection());
}

// Gives each variant an output document of its own and fills it, designing first where no results
// stand. Input that CheckData rejects produces no variant outputs. The number in the title counts
// from 1.
void TZar1Faze::PrepareOutput() {
  TTLFaze::PrepareOutput();
  TZar1Base* document = GetZar1Base();
  if (!document) return;
  std::string text;
  document->CheckData(text);
  if (!text.empty()) return;
  for (std::int32_t i = 1; i <= Posouzeni->GetCount(); ++i) {
    TZar1Posouzeni& variant = *Posouzeni->GetPosouzeni(Posouzeni->GetBaseIndex() + i - 1);
    variant.Vystup = velt::report::NewMemVystup();
    variant.Vystup->SetTitle(FormatNumber(OutText(39), i).c_str());
    ComputeEarthPressure(i, variant.Vystup.Get());
  }
}

// Releases the variants' outputs created by PrepareOutput; the computed results stay.
void TZar1Faze::FinishOutput() {
  TTLFaze::FinishOutput();
  for (std::int32_t i = Posouzeni->GetBaseIndex(); i <= Posouzeni->GetLastIndex(); ++i)
    Posouzeni->GetPosouzeni(i)->Vystup = nullptr;
}

// Offers the report interfaces before falling back on the base class. The cast to IReportChildren
// is needed because that base may lie at another address than the object itself.
velt::com::HRESULT TZar1Faze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLFaze::QueryInterface(iid, object);
}

// The count is fixed and must match cases 0 to 9 of GetItem. Positions that do not apply stay in
// place with a null item, so the numbering is the same for both wall types.
velt::com::HRESULT TZar1Faze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 10;
  return velt::com::S_OK;
}

velt::com::HRESULT TZar1Faze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TZar1Base* document = GetZar1Base();
    const bool anchored = document && document->GetGeometrie().Kotvena;
    switch (Index) {
      case 0: *Item = Child(&GetRozhrani()); break;
      case 1:
        if (document) *Item = Child(&document->GetZeminy());
        break;
      // This position has no object and returns null.
      case 2: break;
      case 3:
        if (document) *Item = Child(&document->GetGeometrie());
        break;
      case 4:
        if (anchored) *Item = Child(&GetKotvy());
        break;
      case 5:
        if (anchored) *Item = Child(&document->GetZadanyTlak());
        break;
      case 6: *Item = Child(&GetRiruz()); break;
      case 7: *Item = Child(&GetVoda()); break;
      case 8: *Item = Child(&GetPritizeni()); break;
      case 9:
        if (document) *Item = Child(&document->GetNastaveni());
        break;
      default: velt::RaiseInternalError("Zar1_Base", 1);
    }
  });
}

velt::com::HRESULT TZar1Faze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZar1Faze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteJobHeading(Doc, OutText(2));
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1FazeList, TTLFazeList)

void TZar1FazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TZar1FazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// Ownership of the stage passes to the caller with release. A null object in the stream raises a
// read error, so the list receives no empty entry from here.
TVeltObject* TZar1FazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZar1Faze> stage = velt::ReadObjectAs<TZar1Faze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZar1Base, TTLBase)

TZar1Base::TZar1Base()
    : TTLBase(std::make_unique<TZar1FazeList>()),
      Geometrie(std::make_unique<TZar1Geometrie>()),
      ZadanyTlak(std::make_unique<TZar1ZadanyTlak>()) {
  (void)registered;
  auto* stage = new TZar1Faze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Tisknout = true;
  GetMaterial().ProgramKind = GetProgramKind();
  GetNastaveni().ProgramKind = GetProgramKind();
  Clear();
  SetSoilReportColumns();
  stage->GetPritizeni().Druhy = 47230;
  stage->GetKotvy().Druhy = 116;
}

TZar1Base::~TZar1Base() = default;

// Both objects are read into locals and checked before either member is replaced, so a missing one
// leaves the current geometry and given pressure in place. Loaded comes last, once everything is
// set.
void TZar1Base::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TZar1Geometrie> geometry = velt::ReadObjectAs<TZar1Geometrie>(Stream, Context);
  if (!geometry) throw EReadError("Chyba čtení: návrh pažení bez údajů o stěně");
  std::unique_ptr<TZar1ZadanyTlak> pressure = velt::ReadObjectAs<TZar1ZadanyTlak>(Stream, Context);
  if (!pressure) throw EReadError("Chyba čtení: návrh pažení bez zadaného tlaku");
  Geometrie = std::move(geometry);
  ZadanyTlak = std::move(pressure);
  Loaded();
}

void TZar1Base::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
  WriteObject(Stream, ZadanyTlak.get(), Context);
}

void TZar1Base::SetSoilReportColumns() { SetParamSet(GetZeminy().ParamSet, 0x0F005D9Fu, 0); }

// The report columns are set after the base class has finished, so they hold whatever that step
// left in ParamSet. TakeOverProfile follows the same order.
void TZar1Base::Loaded() {
  TTLBase::Loaded();
  SetSoilReportColumns();
}

void TZar1Base::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  TTLBase::TakeOverProfile(Task, Rozhrani, Prirazeni, Zeminy);
  SetSoilReportColumns();
}

void TZar1Base::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  ZadanyTlak->Reset();
  // The default given pressure grows linearly from 0 at the wall top to 100 at depth 6.
  for (double z : {0.0, 6.0}) {
    const TBodRady p = Point(z, z == 0.0 ? 0.0 : 100.0);
    ZadanyTlak->GetBody().Add(&p);
  }
  InvalidateResults();
  // This must be the last step, because InvalidateResults can reach UpdateZeroPoint, which marks
  // the document as modified.
  SetModified(false);
}

// Any general data change moves the zero point. UpdateZeroPoint clears the variants as well and
// marks the document as modified.
void TZar1Base::DataChanged() {
  TTLBase::DataChanged();
  UpdateZeroPoint();
}

void TZar1Base::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TTLBase::SetZemina(Index, Soil);
  InvalidateVariants();
}

void TZar1Base::ZeminaChanged(std::int32_t Index) {
  TTLBase::ZeminaChanged(Index);
  InvalidateVariants();
}

void TZar1Base::DeleteZemina(std::int32_t Index) {
  TTLBase::DeleteZemina(Index);
  InvalidateVariants();
}

// Text keeps the first problem found: each test runs only while it is still empty. PrepareOutput
// treats a text as a ban on computing.
void TZar1Base::CheckData(std::string& Text) {
  TTLBase::CheckData(Text);
  if (Text.empty() && Geometrie->Kotvena && GetAktFaze() && GetAktFaze()->GetKotvy().GetCount() == 0)
    Text = "Nejsou zadány žádné kotvy.\rOpravte zadání!";
  if (Text.empty() && Geometrie->Kotvena && GetAktFaze()) {
    // The anchor force is the support reaction divided by cos(slope): a vertical anchor holds
    // nothing horizontally.
    const TQLKotvaList& anchors = GetAktFaze()->GetKotvy();
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex() && Text.empty(); ++k)
      if (std::fabs(std::cos(anchors.GetKotva(k)->Sklon * std::numbers::pi / 180)) < 1e-9)
        Text = "Svislá kotva nepřenese vodorovnou sílu.\rOpravte zadání!";
  }
}

// Clears just the computed flag. The old courses and depths remain readable until the next design
// replaces them.
void TZar1Base::InvalidateVariants() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    auto* stage = dynamic_cast<TZar1Faze*>(stages.GetFaze(i));
    if (!stage) continue;
    TZar1PosouzeniList& variants = stage->GetZar1Posouzeni();
    for (std::int32_t k = variants.GetBaseIndex(); k <= variants.GetLastIndex(); ++k)
      variants.GetPosouzeni(k)->Spocteno = false;
  }
}

// Brings the stages into line with the geometry after a change of pit depth or wall type: wall
// shape, zero point, anchors and water. Input that the new geometry cannot have is removed.
void TZar1Base::InvalidateResults() {
  InvalidateVariants();
  const double h = Geometrie->HloubkaJamy;
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLFaze& stage = *stages.GetFaze(i);
    SetWall(stage, h);
    if (Geometrie->Kotvena) {
      UpdateZeroPoint();
    } else {
      Geometrie->HloubkaNulovehoBodu = 0.0;
      // Deletion runs from the last index down, because removing an entry shifts those behind it.
      // The same holds for the loop over anchors below the pit bottom.
      for (std::int32_t k = stage.GetKotvy().GetLastIndex(); k >= stage.GetKotvy().GetBaseIndex(); --k)
        stage.DeleteKotva(k);
      if (stage.GetVoda().Typ == TTLVoda::kPorovyTlak) stage.GetVoda().Typ = TTLVoda::kBezVody;
    }
    TQLKotvaList& anchors = stage.GetKotvy();
    for (std::int32_t k = anchors.GetLastIndex(); k >= anchors.GetBaseIndex(); --k)
      if (anchors.GetKotva(k)->Pocatek.Y > h) stage.DeleteKotva(k);
  }
  StructureChanged();
}

// The wall line ends at the pit bottom, while the height H reaches the zero point: with a pit of 5
// and a zero point at 0.75 the line is 5 long and H is 5.75.
void TZar1Base::UpdateStructureShapes() {
  const double h = Geometrie->HloubkaJamy;
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    SetWall(*stages.GetFaze(i), h);
    structure.H = h + Geometrie->HloubkaNulovehoBodu;
  }
}

// Derives the coefficients and the depth below the pit bottom where net pressure vanishes, and
// returns whether such a point exists. R affects RozdilKRed alone; the zero point is found with
// the unreduced difference. It changes the settings options when the pressure is not given.
bool TZar1Base::ComputeZeroPoint(double R) {
  TZar1Geometrie& g = *Geometrie;
  if (!g.SoilWithinEntries()) {
    // An unanchored wall keeps the soil below the bottom as it was brought, any number; its
    // coefficients would be any number too, saved into a job its reader refuses. It has none.
    g.HloubkaNulovehoBodu = g.RozdilK = g.RozdilKRed = g.Ka = g.Kp = g.DeltaARad = g.DeltaPRad = 0.0;
    UpdateStructureShapes();
    return false;
  }
  g.DeltaARad = g.DeltaA * std::numbers::pi / 180;
  g.DeltaPRad = g.DeltaP * std::numbers::pi / 180;
  const velt::tl::TPressureEnvironment environment{GetNastaveni()};
  g.Ka = velt::tl::UnitLayerCoefficient(environment, TTLNastaveni::kAktivni, g.Fi, g.DeltaA);
  g.Kp = velt::tl::UnitLayerCoefficient(environment, TTLNastaveni::kPasivni, g.Fi, g.DeltaP);
  g.RozdilK = std::cos(g.DeltaPRad) * g.Kp - std::cos(g.DeltaARad) * g.Ka;
  double pressure = ZadanyTlak->Ta;
  if (!ZadanyTlak->Zadany) {
    TTLNastaveni& settings = GetNastaveni();
    settings.SetOption0(false);
    settings.SetOption1(false);
    settings.SetOption2(false);
    settings.SetOption3(true);
    settings.SetOption4(true);
    // The pressure at the pit bottom comes from the first stage, and a list entry of another type
    // counts as 0.
    auto* stage = dynamic_cast<TZar1Faze*>(GetFazeList().GetFaze(GetFazeList().GetBaseIndex()));
    pressure = stage ? stage->PressureAtDepth(TTLNastaveni::kAktivni, 0, g.HloubkaJamy) : 0.0;
  }
  // Without a net passive surplus below the bottom there is no zero point, nor where it would lie
  // deeper than any wall (the structure reaches it, within a length's bound): the analysis of an
  // anchored variant then reports no solution.
  const double u = g.RozdilK > 0 ? pressure / g.RozdilK / g.Gama : 0.0;
  const bool found = g.RozdilK > 0 && u >= 0 && velt::LengthWithinLimit(g.HloubkaJamy + u);
  g.HloubkaNulovehoBodu = found ? u : 0.0;
  // With 3 on the passive side, 0.4 on the active side and R = 0.5, this is 1.5 - 0.4 = 1.1,
  // against an unreduced 2.6.
  g.RozdilKRed = std::cos(g.DeltaPRad) * (R * g.Kp) - std::cos(g.DeltaARad) * g.Ka;
  UpdateStructureShapes();
  return found;
}

// The strip lies beside the wall in proportion to the drawing size: for a size of 10 it spans 20
// to 29 across and runs from the top down to the zero point.
TXYRect TZar1Base::PressureDrawingRect() const {
  const double s = DrawingSize();
  return TXYRect{2.0 * s, 0.0, 2.9 * s, Geometrie->HloubkaJamy + Geometrie->HloubkaNulovehoBodu};
}

// Uses the factor 1, since the document's zero point does not belong to any one variant. A given
// pressure is cut to the new range after the depth has been computed, because its lower end
// depends on it.
void TZar1Base::UpdateZeroPoint() {
  InvalidateVariants();
  ComputeZeroPoint(1.0);
  if (ZadanyTlak->Zadany)
    ZadanyTlak->GetBody().ClipToRange(0.0, Geometrie->HloubkaJamy + Geometrie->HloubkaNulovehoBodu);
  SetModified(true);
}

velt::com::HRESULT TZar1Base::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TTLBase::QueryInterface(iid, object);
}

velt::com::HRESULT TZar1Base::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 2;
  return velt::com::S_OK;
}

// Item 0 is the active stage and item 1 its list of variants. Another index, or no active stage,
// leaves the item null.
velt::com::HRESULT TZar1Base::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TZar1Faze* stage = GetAktZar1Faze();
    if (!stage) return;
    if (Index == 0) *Item = Child(stage);
    if (Index == 1) *Item = Child(&stage->GetZar1Posouzeni());
  });
}

velt::com::HRESULT TZar1Base::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(40); });
}

// The document writes no text of its own; its report consists of its title and its two children.
velt::com::HRESULT TZar1Base::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
