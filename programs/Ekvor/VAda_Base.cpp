/*
 * Keeps the block wall's data and checks it as a whole and joint by joint. The document owns one
 * block list; the stage outlines are derived from its corners, so a change of the blocks takes
 * effect through StructureChanged. Both checks run in a fixed order: set the options, build the
 * outline, compute the pressures, replace the own weight with that of the blocks, then evaluate
 * and report. Blocks are counted from 1 at the bottom, joint j lies between blocks j and j + 1,
 * and Y grows downwards.
 */
#include "VAda_Base.h"

#include "HXGeom2D.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZedInc.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Runs during static initialisation, so the report texts and the streamable classes are registered
// without an explicit call from the program.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVAdaBaseTextUnit, &VAdaBaseTextBase);
  RegisterPersistentClasses({TPZedFaze::StaticClass(), TPZedFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TPZedBase::StaticClass());
  return true;
}();

constexpr char kUnit[] = "VAda_Base";

std::string OutText(std::int32_t N) { return velt::ReportText(VAdaBaseTextBase + N); }

std::string Fixed(std::int32_t Width, std::int32_t Decimals, double V) {
  return velt::FloatToFixedStr(Width, Decimals, V);
}

// The search starts at 0, so an empty list, or one lying wholly above Y = 0, gives 0.
double MaxY(const TXYPtList& Points) {
  double y = 0.0;
  for (std::int32_t i = Points.GetBaseIndex(); i <= Points.GetLastIndex(); ++i) y = std::max(y, Points.GetPoint(i).Y);
  return y;
}

}  // namespace

// Constant-initialised, so it already holds 0 when the registration above receives its address. An
// initialiser computed at run time would execute after that registration and overwrite whatever it
// had stored.
std::int32_t VAdaBaseTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

// What the check of one joint found, for its report.
struct TPZedFaze::TJointState {
  // The defaults are what a joint beyond the wall is evaluated with: both moments 0 and a
  // resistance Rs of 1 against an action T of 0.
  const TPZedDimenzace* Record = nullptr;
  std::int32_t Mode = 0;
  double Mres = 0, Movr = 0, Rs = 1.0, T = 0, Fovr = 0, Fsl = 0;
  double FSPreklopeni = 0, FSPosunuti = 0;
};

VELT_DEFINE_CLASS(TPZedFaze, TTLWallFaze)

TPZedFaze::TPZedFaze(TQLBase* ABase) : TTLWallFaze(ABase), Dimenzace(std::make_unique<TPZedDimenzaceList>()) {
  (void)registered;
  Clear();
}

TPZedFaze::~TPZedFaze() = default;

// Null both for a stage without a base and for a base of another class; callers have to test it.
TPZedBase* TPZedFaze::GetPZedBase() const { return dynamic_cast<TPZedBase*>(TQLFaze::GetBase()); }

void TPZedFaze::Load(TStream& Stream, std::int32_t Context) {
  // Store writes in this same order: inherited part, version, design records, print flag. The two
  // must change together.
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TPZedDimenzaceList> records = velt::ReadObjectAs<TPZedDimenzaceList>(Stream, Context);
  // A null object in the stream becomes an empty list, so GetDimenzace can always dereference.
  Dimenzace = records ? std::move(records) : std::make_unique<TPZedDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

void TPZedFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TPZedFaze::Clear() {
  TTLFaze::Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

void TPZedFaze::CheckData(std::string& Text) {
  TTLFaze::CheckData(Text);
  // The block geometry is examined only when the inherited check left no message, so the earlier
  // message is never overwritten.
  if (!Text.empty()) return;
  if (const TPZedBase* document = GetPZedBase()) document->GetBloky().CheckGeometry(Text);
}

void TPZedFaze::SetVerificationOptions() {
  TPZedBase* document = GetPZedBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  // These settings belong to the document, not to the stage, so what is set here applies to every
  // stage. It has to precede ComputePressures.
  TTLNastaveni& settings = document->GetNastaveni();
  settings.DruhTlaku = TTLNastaveni::kAktivni;
  settings.SetOption2(false);
  settings.SetOption0(true);
  settings.SetOption3(false);
  settings.SetOption4(true);
}

void TPZedFaze::UpdateWeightForce(std::int32_t Joint) {
  TPZedBase* document = GetPZedBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  const TPZedBlokList& blocks = document->GetBloky();
  const std::int32_t base = blocks.GetBaseIndex(), n = blocks.GetCount();
  velt::tl::TBlockWeight weight;
  // Joint 2 of a wall of five blocks sums blocks 3, 4 and 5; a negative Joint counts as 0, and
  // Joint = n adds nothing.
  for (std::int32_t k = std::max(Joint, 0) + 1; k <= n; ++k) {
    const TPZedBlok& b = *blocks.GetBlok(base + k - 1);
    // The corners go round the block: P0 and P1 are bottom and top at the front, P2 and P3 bottom
    // and top at the back. Taken in numerical order they would form a self-crossing polygon with a
    // wrong area.
    const velt::THXPolygon body{b.P0, b.P1, b.P3, b.P2};
    TXYPt c{0, 0};
    if (body.Centroid(c) != 0) continue;  // a block of no area weighs nothing
    // Weight per unit length of wall, acting at the centroid: a 1 x 1 block with Gama 24 adds 24.
    weight.Add(b.Gama * body.Area(), c.X, c.Y);
  }
  // The uplift is taken from the stage's current outline, so the caller must already have built
  // that outline for the same Joint.
  velt::tl::SubtractUplift(weight, GetKonstrukce().GetObrys(), GetVoda());
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  // Works on the forces left by ComputePressures, which is why both checks call this method after
  // it.
  if (!velt::tl::SetBlockWeightForce(forces, weight))
    RaiseInternalError(kUnit, 2, "vypočtené síly neobsahují vlastní tíhu zdi");
}

void TPZedFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) {
  SetVerificationOptions();
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) RaiseInternalError(kUnit, 6, "takový záznam posouzení neexistuje");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  // The check object is created at the first verification and reused by later ones.
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  // Cannot be null here: SetVerificationOptions has already raised error 5 for a stage without a
  // document.
  TPZedBase& document = *GetPZedBase();
  velt::THXPolygon& outline = GetKonstrukce().GetObrys();
  document.UpdateOutline(outline);
  TFloatList* coefficients = record.Koeficienty.get();
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, TXYPt{0.0, 0.0}, 0.0, MaxY(outline));
  UpdateWeightForce(0);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
}

void TPZedFaze::VerifyJoint(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) {
  TPZedBase* document = GetPZedBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError(kUnit, 7, "takový záznam dimenzace neexistuje");
  TPZedDimenzace& r = *Dimenzace->GetDimenzace(Index);
  const TPZedBlokList& blocks = document->GetBloky();
  const std::int32_t base = blocks.GetBaseIndex(), n = blocks.GetCount();
  const std::int32_t j = r.Spara;
  auto block = [&](std::int32_t k) -> const TPZedBlok& { return *blocks.GetBlok(base + k - 1); };

  // Must exist before the outline is cut at the joint below: its callback rebuilds the outline for
  // joint 0, so the stage does not keep the partial wall if a later step raises.
  velt::tl::TJointCheckGuard guard(*this, [this, document] { document->BuildOutline(0, GetKonstrukce().GetObrys()); });
  SetVerificationOptions();
  const TTLNastaveni& settings = document->GetNastaveni();
  r.Koef = 1.0;
  document->BuildOutline(j, GetKonstrukce().GetObrys());
  // A joint lies between two blocks; a record beyond the wall (a damaged file: the document sends
  // such records back to joint 1 on every change) keeps its sums at zero.
  const bool valid = j >= 1 && j < n;
  TFloatList& coefficients = r.GetKoeficienty();
  TTLSpoctenaSilaList& forces = GetSpocteneSily();

  TJointState st;
  st.Record = &r;
  st.Mode = settings.Metoda;
  st.FSPreklopeni = settings.FSPreklopeni;
  st.FSPosunuti = settings.FSPosunuti;
  r.SumM = r.SumN = r.SumT = 0;
  r.Napeti = 0;
  if (valid) {
    // The pressures reach only to the bottom back corner of the block resting on the joint, and
    // their coefficients go to the design record.
    ComputePressures(forces, 0, &coefficients, Output, TXYPt{0.0, 0.0}, 0.0, block(j + 1).P2.Y);
    UpdateWeightForce(j);
    const velt::tl::TJointSums sums = velt::tl::SumJointForces(forces, coefficients);
    st.Movr = sums.Movr;
    st.Mres = sums.Mres;
    r.SumN = sums.N;
    r.SumT = sums.Q;
    r.SumM = sums.M;
    const TPZedBlok& below = block(j);
    const TPZedBlok& above = block(j + 1);
    // The contact is the overlap of the two blocks. The back face has the larger X, so the smaller
    // back X and the larger front X bound it: fronts at 0.0 and 0.1 with backs at 1.0 and 1.2
    // leave 0.1 to 1.0, so b = 0.9 on a level joint.
    const TXYPt back = below.P3.X < above.P2.X ? below.P3 : above.P2;
    const TXYPt front = below.P1.X > above.P0.X ? below.P1 : above.P0;
    const double b = velt::PtDistance(back, front);
    const double a = blocks.Sklon / 180.0 * M_PI;
    // Turns the vertical and horizontal sums into components normal and parallel to the inclined
    // joint. H is negative towards the front. With V = 100 and H = -30 a level joint gives N = 100
    // and T = 30; at sin a = 0.1 it gives N = 102.5 and T = 19.85, so the inclination helps
    // against sliding.
    const double N = sums.V * std::cos(a) - sums.H * std::sin(a);
    st.T = -sums.V * std::sin(a) - sums.H * std::cos(a);
    // Friction and cohesion come from the block above the joint. With N = 102.5, Treni 0.6, Koheze
    // 10 and b = 0.9 the resistance is 61.5 + 9 = 70.5.
    st.Rs = above.Treni * N + above.Koheze * b;
    velt::tl::JointContact(N, st.Movr, st.Mres, b, r.Excentricita, r.Napeti);
  }
  // Runs for an invalid joint too, so utilisation and verdicts are rewritten instead of keeping
  // the results of an earlier run.
  velt::tl::JointOverturningAndSliding(settings, st.Mres, st.Movr, st.Rs, st.T, st.Fovr, st.Fsl, r.Vyuziti, r.Vyhovuje);

  if (valid) velt::tl::ReportPressures(*this, &coefficients, Output);
  // Either target may be null. The viewer receives the joint report directly, the output inside a
  // section of its own.
  if (Viewer) WriteJointReport(Viewer, st);
  if (Output) {
    velt::com::ComPtr<velt::report::IVeltVystup> section;
    velt::com::OleCheck(Output->AddSection(OutText(24).c_str(), 62, section.Put()));
    if (section) WriteJointReport(section.Get(), st);
  }
}

void TPZedFaze::WriteJointReport(velt::report::IVeltVystup* Output, const TJointState& State) const {
  const TPZedDimenzace& r = *State.Record;
  auto line = [Output](const std::string& Text) { Output->WriteLine(Text.c_str()); };
  const bool classical = State.Mode == TTLNastaveni::kMetodaKlasicka;
  // Texts: sub-heading, resistance, action, unit, verdict; the check's index in the record.
  auto check = [&](std::array<std::int32_t, 5> T, double Resistance, double Action, double Factor, double Required,
                   std::int32_t Which) {
    // Reorders the text numbers for the shared writer; 13 is the one text common to both checks.
    // Which is 1 for overturning and 2 for sliding, matching the indices of Vyhovuje.
    velt::tl::WriteJointCheck(Output, OutText, {T[0], T[1], T[2], T[3], 13, T[4]}, {Resistance, Action, Factor, Required},
                              classical, r.Vyhovuje[Which]);
  };
  WriteOutputHeading(Output, OutText(8) + std::to_string(r.Spara));
  line("");
  check({9, 10, 12, 11, 14}, State.Mres, State.Movr, State.Fovr, State.FSPreklopeni, 1);
  line("");
  check({15, 16, 18, 17, 19}, State.Rs, State.T, State.Fsl, State.FSPosunuti, 2);
  line("");
  WriteOutputSubheading(Output, OutText(20));
  // Texts 11 and 17 are the units of the two checks above: 11 follows a moment, 17 a force.
  line(OutText(21) + Fixed(7, 2, r.SumM) + OutText(11));
  line(OutText(22) + Fixed(7, 2, r.SumN) + OutText(17));
  line(OutText(23) + Fixed(7, 2, r.SumT) + OutText(17));
  line("");
}

velt::com::IUnknown* TPZedFaze::OwnChild(std::int32_t) {
  TPZedBase* document = GetPZedBase();
  return document ? velt::tl::ReportChild(&document->GetBloky()) : nullptr;
}

void TPZedFaze::NoSuchChild(std::int32_t) { RaiseInternalError(kUnit, 3, "taková položka výstupu fáze neexistuje"); }

std::string TPZedFaze::StageText(std::int32_t N) const { return OutText(N); }

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPZedFazeList, TTLFazeList)

void TPZedFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TPZedFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TPZedFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TPZedFaze> stage = velt::ReadObjectAs<TPZedFaze>(Stream, Context);
  // Unlike a missing list of design records, a missing stage is not replaced by a default but ends
  // the reading.
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  // Ownership passes to the caller with the raw pointer.
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPZedBase, TTLWallBase)

TPZedBase::TPZedBase() : TTLWallBase(std::make_unique<TPZedFazeList>()), Bloky(std::make_unique<TPZedBlokList>()) {
  (void)registered;
  // Called from this constructor's body because only here does Bloky exist and do virtual calls
  // reach this class's overrides.
  StartDocument(new TPZedFaze(this));
}

TPZedBase::~TPZedBase() = default;

void TPZedBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TPZedBlokList> blocks = velt::ReadObjectAs<TPZedBlokList>(Stream, Context);
  Bloky = blocks ? std::move(blocks) : std::make_unique<TPZedBlokList>();
  // Has to follow the reading of both stages and blocks, since it fits the joints of the former to
  // the number of the latter.
  velt::tl::FitDesignJoints<TPZedFaze>(GetFazeList(), Bloky->GetCount());
}

void TPZedBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Bloky.get(), Context);
}

void TPZedBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  Bloky->Clear();
  auto* b = new TPZedBlok;
  b->b = 1.0;
  b->h = 1.0;
  Bloky->Add(b);
  // The corners, outlines and height are derived from the list, so the block has to be in it
  // first.
  StructureChanged();
  GetNastaveni().SetOption3(false);
  // Comes last so that the steps above cannot leave a new document marked as modified.
  SetModified(false);
}

void TPZedBase::StructureChanged() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    // Precedes UpdateOutline, which copies the corners computed here.
    Bloky->BuildGeometry();
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    UpdateOutline(structure.GetObrys());
    structure.SetKind(3);
  }
  velt::tl::FitDesignJoints<TPZedFaze>(stages, Bloky->GetCount());
  // Vertical distance from the bottom front corner of the first block to the top front corner of
  // the last, so an inclined wall counts with its true height, not the sum of its block heights.
  // An empty list gives 0.
  Bloky->Vyska = Bloky->GetCount() > 0
                     ? std::fabs(Bloky->GetBlok(Bloky->GetBaseIndex())->P0.Y - Bloky->GetBlok(Bloky->GetLastIndex())->P1.Y)
                     : 0.0;
  // The inherited notice goes out last, when outlines, joints and height already agree with the
  // blocks.
  TTLWallBase::StructureChanged();
}

// Walks down the back from the top block to the joint, then up the front. For joint 1 of three
// blocks the points are P3, P2 of block 3, P3, P2 of block 2, then P0, P1 of block 2 and P0, P1 of
// block 3. No blocks, or a Joint at or beyond the top of a wall of several, leave the polygon
// empty.
void TPZedBase::BuildOutline(std::int32_t Joint, velt::THXPolygon& Polygon) {
  Polygon.Clear();
  const std::int32_t n = Bloky->GetCount(), base = Bloky->GetBaseIndex();
  auto block = [&](std::int32_t k) -> const TPZedBlok& { return *Bloky->GetBlok(base + k - 1); };
  // A single block has no joint, so its whole outline is returned whatever Joint says.
  if (n == 1) {
    const TPZedBlok& b = block(1);
    for (const TXYPt& p : {b.P3, b.P2, b.P0, b.P1}) Polygon.Add(p);
  } else if (n > 1 && Joint != n) {
    const std::int32_t a = std::max(Joint, 0);
    for (std::int32_t k = n; k >= a + 1; --k) {
      Polygon.Add(block(k).P3);
      Polygon.Add(block(k).P2);
    }
    // Applies only to a partial wall. It must stay between the two walks: the last point is then
    // the bottom back corner of block a + 1, and the extra points start 0.0001 above it.
    if (a > 0 && a + 1 <= n && block(a + 1).k < 1e-5 && Polygon.GetCount() > 0) {
      const TXYPt last = Polygon.GetPoint(Polygon.GetLastIndex());
      Polygon.Add(TXYPt{last.X, last.Y - 0.0001});
      Polygon.Add(block(a).P1);
    }
    for (std::int32_t k = a + 1; k <= n; ++k) {
      Polygon.Add(block(k).P0);
      Polygon.Add(block(k).P1);
    }
  }
  // Touches the first stage even when Polygon belongs to another one; StructureChanged sets the
  // kind of each stage itself.
  TTLFazeList& stages = GetFazeList();
  if (stages.GetCount() > 0) stages.GetFaze(stages.GetBaseIndex())->GetKonstrukce().SetKind(3);
}

void TPZedBase::UpdateOutline(velt::THXPolygon& Polygon) {
  Polygon.Clear();
  BuildOutline(0, Polygon);
  TTLFazeList& stages = GetFazeList();
  if (stages.GetCount() > 0) stages.GetFaze(stages.GetBaseIndex())->GetKonstrukce().SetKind(3);
}

velt::com::HRESULT TPZedBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (Index != 3) return TTLWallBase::GetItem(Index, Item);
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    // Without an active stage or computed forces, Item stays null and no error is raised here.
    TTLFaze* stage = GetAktFaze();
    if (stage && stage->GetSpocteneSily().GetCount() > 0) *Item = velt::tl::ReportChild(&stage->GetSpocteneSily());
  });
}

std::string TPZedBase::DocumentTitle() const { return OutText(25); }
