/*
 * Keeps the gravity-wall document and its stages, and turns a design record into section forces,
 * plain-concrete capacities and a written verdict. The document holds one shape, and
 * StructureChanged carries it into the outline of every stage, where the checks read it. A section
 * check first sets options in the document's shared settings, then has the stage's computed forces
 * filled, sums them into the record and derives the capacities; the report block is written last,
 * from the finished record. Load and Store follow the same field order at each level, so the two
 * have to change together.
 */
#include "RIvo_Base.h"

#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "String_Common.h"
#include "TL_Vrstva.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZedInc.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kRIvoBaseTextUnit, &RIvoBaseTextBase);
  RegisterPersistentClasses({TTZedFaze::StaticClass(), TTZedFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TTZedBase::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(RIvoBaseTextBase + N); }

constexpr double kAboveBase = velt::tl::kSectionAboveBase;

}  // namespace

// The constant initialiser takes effect before any dynamic initialisation, so it cannot wipe out
// what the registration above stores through the pointer, although that lambda stands earlier in
// the file.
std::int32_t RIvoBaseTextBase = 0;


// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedFaze, TTLWallFaze)

TTZedFaze::TTZedFaze(TQLBase* ABase) : TTLWallFaze(ABase), Dimenzace(std::make_unique<TTZedDimenzaceList>()) {
  (void)registered;
  // Within the constructor this runs this class's own Clear; Dimenzace already exists, as the
  // initialiser list built it.
  Clear();
}

TTZedFaze::~TTZedFaze() = default;

// Null when the stage has no document or one of another class. CheckSection dereferences the
// result unchecked, relying on SetVerificationOptions having raised error 1 before it.
TTZedBase* TTZedFaze::GetZedBase() const { return dynamic_cast<TTZedBase*>(TQLFaze::GetBase()); }

void TTZedFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TTZedDimenzaceList> records = velt::ReadObjectAs<TTZedDimenzaceList>(Stream, Context);
  // The list may never be null, since GetDimenzace and GetDesignList dereference it unchecked; a
  // null read from the stream therefore becomes an empty list.
  Dimenzace = records ? std::move(records) : std::make_unique<TTZedDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

void TTZedFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TTZedFaze::Clear() {
  TTLFaze::Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

// The options go into the document's settings, not the stage's, so they stay set after the check
// and hold for the other stages too.
void TTZedFaze::SetVerificationOptions() {
  TTZedBase* document = GetZedBase();
  if (!document) RaiseInternalError("RIvo_Base", 1, "fáze nemá dokument");
  TTLNastaveni& settings = document->GetNastaveni();
  settings.SetOption0(true);
  settings.SetOption4(true);
  settings.SetOption2(false);
  settings.SetOption3(false);
}

// The check object is made on first use and kept in the record for later runs. The pressures are
// taken over the whole structure height H, whereas a section check may stop higher up.
void TTZedFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) {
  SetVerificationOptions();
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) RaiseInternalError("RIvo_Base", 2, "takový záznam posouzení neexistuje");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  TFloatList* coefficients = record.Koeficienty.get();
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, TXYPt{0.0, 0.0}, 0.0, GetKonstrukce().H);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
}

// The results land in the record itself, and the place and depth may be corrected there too. The
// order matters: the base width goes into the computed forces before the pressures, the pressures
// come before the sums, and the sums before the capacities.
void TTZedFaze::CheckSection(std::int32_t Index, velt::report::IVeltVystup* First,
                             velt::report::IVeltVystup* Second) {
  SetVerificationOptions();
  TTZedBase& document = *GetZedBase();
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError("RIvo_Base", 3, "takový záznam dimenzace neexistuje");
  TTZedDimenzace& r = *Dimenzace->GetDimenzace(Index);
  TTLKonstrukce& structure = GetKonstrukce();
  TTLSpoctenaSilaList& forces = GetSpocteneSily();

  TSectionState state;
  state.Record = &r;
  double a = 0, h = 0;
  TXYPt root, base;
  state.Toe = structure.FindToe(a, root, base, h);
  forces.SirkaZakladu = h;
  // Under this norm a toe check is turned into a stem check, and the change stays in the record.
  // The second FindToe below is therefore not reached, and Toe remains false.
  if (document.Norma == 5) {
    state.Toe = false;
    if (r.Misto == TTZedDimenzace::kVystupek) r.Misto = TTZedDimenzace::kDrik;
  }
  // The lowest section allowed lies kAboveBase above the footing level found, or above the full
  // height when there is no toe. A joint set deeper is pulled up to it: with a limit of 2.3, a
  // depth of 3.0 becomes 2.3 in the record, while 1.5 stays and becomes the limit itself.
  double limit = (state.Toe ? base.Y : structure.H) - kAboveBase;
  if (r.Misto == TTZedDimenzace::kSpara) {
    r.Hloubka = std::min(r.Hloubka, limit);
    limit = r.Hloubka;
  }
  TFloatList& coefficients = r.GetKoeficienty();
  // The toe check needs the forces down to the underside, because the contact stress is derived
  // from them; the stem and the joint take only what acts above their section.
  ComputePressures(forces, 0, &coefficients, Second, TXYPt{0.0, 0.0}, 0.0,
                   r.Misto == TTZedDimenzace::kVystupek ? structure.H : limit);
  SumSectionForces(coefficients, r.M, r.N, r.Q);
  if (r.Misto == TTZedDimenzace::kVystupek) {
    state.Toe = structure.FindToe(a, root, base, h);
    forces.SirkaZakladu = h;
    if (state.Toe) {
      state.Sigma = ContactStress(coefficients);
      // The toe is a cantilever of length a under a uniform stress, replacing the sums made above.
      // With a = 0.5 and Sigma = 100, Q is 50 and M is 12.5. The zero N sends the check into the
      // pure bending branch.
      r.Q = a * state.Sigma;
      r.M = a * a * state.Sigma / 2;
      r.N = 0;
    }
  }
  velt::tl::ReportPressures(*this, &coefficients, Second);

  state.Width = forces.SirkaZakladu;
  velt::com::IUnknown* concrete = document.GetMaterial().Beton.Get();
  r.QRd = BetonPlainShear(document.Norma, concrete, state.Width);
  velt::UtilisationPercent(r.VyuzitiSmyk, r.VyhovujeSmyk, r.Q, r.QRd);
  // Only one of MRd and NRd is computed per run, and the other keeps its earlier value.
  // WriteSectionReport picks its lines by the same 0.001 threshold, so the two tests must stay
  // alike.
  if (std::fabs(r.N) < 0.001) {
    r.MRd = BetonPlainBending(document.Norma, concrete, 1.0, state.Width);
    velt::UtilisationPercent(r.VyuzitiTlakOhyb, r.VyhovujeTlakOhyb, r.M, r.MRd);
  } else {
    r.NRd = BetonPlainCompression(document.Norma, concrete, 1.0, state.Width, r.N, r.M);
    velt::UtilisationPercent(r.VyuzitiTlakOhyb, r.VyhovujeTlakOhyb, r.N, r.NRd);
  }
  // The toe of a wall without one is no check made: the report says so, the frame "NEPOSOUZENO".
  if (r.Misto == TTZedDimenzace::kVystupek && !state.Toe) {
    // This has to follow the UtilisationPercent calls, which would otherwise overwrite the mark.
    r.VyuzitiSmyk = r.VyuzitiTlakOhyb = velt::kUtilisationNotChecked;
    r.VyhovujeSmyk = r.VyhovujeTlakOhyb = false;
  }

  if (First) WriteSectionReport(First, state);
  if (Second) {
    // The section is only borrowed for this block: the ComPtr releases it at the end of the scope.
    velt::com::ComPtr<velt::report::IVeltVystup> section;
    velt::com::OleCheck(Second->AddSection(OutText(30).c_str(), 7, section.Put()));
    if (section) WriteSectionReport(section.Get(), state);
  }
}

// Reads the record as CheckSection left it and computes no forces, so it must run after the
// capacities and utilisations are set.
void TTZedFaze::WriteSectionReport(velt::report::IVeltVystup* Output, const TSectionState& State) const {
  const TTZedDimenzace& r = *State.Record;
  const TTZedBase* document = GetZedBase();
  const std::int32_t norma = document ? document->Norma : 0;
  auto S = [norma](velt::TBetonSymbol Symbol) { return velt::BetonSymbol(Symbol, norma); };
  auto F = [](double V) { return velt::FloatToFixedStr(6, 2, V); };
  switch (r.Misto) {
    case TTZedDimenzace::kDrik: WriteOutputHeading(Output, OutText(9)); break;
    case TTZedDimenzace::kSpara:
      WriteOutputHeading(Output, OutText(10) + velt::FloatToFixedStr(2, 2, r.Hloubka) + OutText(11));
      break;
    default:
      // Without a toe only the heading is written; the figures and the verdict are left out,
      // because no check was made.
      if (!State.Toe) {
        WriteOutputHeading(Output, OutText(7));
        return;
      }
      WriteOutputHeading(Output, OutText(8));
      break;
  }
  Output->WriteParagraph((OutText(12) + F(State.Width) + OutText(13)).c_str());
  if (r.Misto == TTZedDimenzace::kVystupek)
    Output->WriteParagraph((OutText(14) + F(State.Sigma) + OutText(15)).c_str());
  Output->WriteParagraph("");
  // An action against its capacity: ">=" holds of any rounding, "<" needs the decimals at which
  // the two part.
  auto below = [](double Action, double Capacity) {
    // At two decimals an action of 99.996 and a capacity of 100.00 would both print as 100.00
    // around a "<". Both numbers of a line take the same count of decimals.
    return Action < Capacity ? velt::ComparisonDecimals(Capacity, Action, true) : 2;
  };
  auto FD = [](double V, std::int32_t D) { return velt::FloatToFixedStr(6, D, V); };
  const std::int32_t dq = below(r.Q, r.QRd);
  Output->WriteParagraph((OutText(32) + S(velt::TBetonSymbol::Shear) + " = " + FD(r.Q, dq) +
                          OutText(r.Q >= r.QRd ? 34 : 33) + S(velt::TBetonSymbol::ShearCapacity) + " = " +
                          FD(r.QRd, dq) + OutText(18))
                             .c_str());
  if (std::fabs(r.N) < 0.001) {
    // Moments are compared by magnitude but printed with their sign, so a negative M still meets
    // its capacity correctly.
    const std::int32_t dm = below(std::fabs(r.M), std::fabs(r.MRd));
    Output->WriteParagraph((OutText(35) + S(velt::TBetonSymbol::Moment) + " = " + FD(r.M, dm) +
                            OutText(std::fabs(r.M) >= std::fabs(r.MRd) ? 37 : 36) +
                            S(velt::TBetonSymbol::MomentCapacity) + " = " + FD(r.MRd, dm) + OutText(22))
                               .c_str());
  } else {
    // With a normal force present the moment is only stated, at two decimals; the comparison is
    // made on N, whose capacity already takes M into account.
    Output->WriteParagraph(
        (OutText(r.N > 0 ? 38 : 39) + S(velt::TBetonSymbol::Moment) + " = " + F(r.M) + OutText(22)).c_str());
    const std::int32_t dn = below(std::fabs(r.N), std::fabs(r.NRd));
    std::string line = std::string(14, ' ') + S(velt::TBetonSymbol::Normal) + " = " + FD(r.N, dn);
    if (std::fabs(r.N) >= std::fabs(r.NRd))
      line += OutText(40) + FD(r.NRd, dn) + OutText(18);
    else
      line += OutText(33) + S(velt::TBetonSymbol::NormalCapacity) + " = " + FD(r.NRd, dn) + OutText(18);
    Output->WriteParagraph(line.c_str());
  }
  // Both the shear and the bending or compression verdict must hold.
  velt::SetVerdictText(Output, OutText(29), r.VyhovujeSmyk && r.VyhovujeTlakOhyb);
  Output->WriteParagraph("");
}

std::string TTZedFaze::StageText(std::int32_t N) const { return OutText(N); }

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedFazeList, TTLFazeList)

void TTZedFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TTZedFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// A null item is refused as a read error, so the list never receives an empty place that
// GetZedFaze would hand out. Ownership passes to the caller with release.
TVeltObject* TTZedFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TTZedFaze> stage = velt::ReadObjectAs<TTZedFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TTZedBase, TTLWallBase)

TTZedBase::TTZedBase() : TTLWallBase(std::make_unique<TTZedFazeList>()) {
  (void)registered;
  StartDocument(new TTZedFaze(this));
}

TTZedBase::~TTZedBase() = default;

// The shape comes last, and RIvoTvarLoad assigns it only once it has passed its checks, so a
// refused shape leaves TvarZdi as it was.
void TTZedBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  RIvoTvarLoad(Stream, TvarZdi);
}

void TTZedBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  RIvoTvarStore(Stream, TvarZdi);
}

void TTZedBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  // RIvoTvarReset leaves the type alone, so it is set here; both must precede StructureChanged,
  // which builds the outlines from them.
  TvarZdi.Typ = 1;
  RIvoTvarReset(TvarZdi);
  StructureChanged();
}

// Each pass builds from the same record, so all stages get equal outlines, and k4 is merely
// rewritten with the same value. A type outside the valid range raises an internal error instead
// of being skipped.
void TTZedBase::StructureChanged() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    // A shape that cannot be built keeps the last outline; the input check refuses it.
    RIvoTvarTryOutline(TvarZdi, structure.GetObrys());
    structure.SetKind(0);
  }
  // The inherited notice comes after the loop, so that whatever it sets off finds the new outlines
  // in every stage.
  TTLBase::StructureChanged();
}

std::string TTZedBase::DocumentTitle() const { return OutText(31); }

std::string TTZedBase::CheckShape() const { return RIvoTvarCheck(TvarZdi, ChangedDimension, ChangedDimensionWas); }
