/*
 * Implements the cantilever wall's document, its stages and their checks. The document owns one
 * wall shape and copies its outline into every stage; a stage computes pressures on that outline,
 * verifies the whole wall or checks one reinforced section, and writes the reports. CheckSection
 * stores its results in the design record, and WriteSectionReport then reads them from there, so
 * it has to run second. Load and Store mirror each other field by field.
 */
#include "DUvu_Base.h"

#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_Vystup_Supp.h"
#include "QL_NumSupp.h"
#include "String_Common.h"
#include "QL_Vrstva_1D.h"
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

// Registration happens during static initialisation, before any file can be read. The constructors
// mention this flag without using its value.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDUvuBaseTextUnit, &DUvuBaseTextBase);
  RegisterPersistentClasses({TUZedFaze::StaticClass(), TUZedFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TUZedBase::StaticClass());
  return true;
}();

// N is the text's number within this unit; the base shifts it to the unit's place in the common
// catalogue.
std::string OutText(std::int32_t N) { return velt::ReportText(DUvuBaseTextBase + N); }

constexpr double kAboveBase = velt::tl::kSectionAboveBase;

}  // namespace

// A constant initialiser is applied before any dynamic one, so the registration above can take
// this address although the definition comes later, and a base written there is not reset to 0.
std::int32_t DUvuBaseTextBase = 0;


// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedFaze, TTLWallFaze)

TUZedFaze::TUZedFaze(TQLBase* ABase) : TTLWallFaze(ABase), Dimenzace(std::make_unique<TUZedDimenzaceList>()) {
  (void)registered;
  Clear();
}

TUZedFaze::~TUZedFaze() = default;

TUZedBase* TUZedFaze::GetZedBase() const { return dynamic_cast<TUZedBase*>(TQLFaze::GetBase()); }

void TUZedFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // Read into a local first: if reading throws, the stage still has its old list. A null object in
  // the stream becomes an empty list, so later code can use Dimenzace without a test.
  std::unique_ptr<TUZedDimenzaceList> records = velt::ReadObjectAs<TUZedDimenzaceList>(Stream, Context);
  Dimenzace = records ? std::move(records) : std::make_unique<TUZedDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

// The order of writing is the file format; Load reads the same sequence.
void TUZedFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TUZedFaze::Clear() {
  TTLFaze::Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

void TUZedFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TTLFaze::FillVrstva(Layers, Index, Soil);
  // Without a soil, only what the base class filled in applies.
  if (!Soil) return;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  const bool cohesionless = Soil->GetNesoudrzna();
  SetNesoudrzna(layer, cohesionless);
  // Cohesionless soil gets a fixed 0.3 whatever its own ny says; a cohesive soil keeps its value.
  // Delta is taken from the soil in both cases.
  velt::tl::Ny(layer) = cohesionless ? 0.3 : Soil->ny;
  velt::tl::Delta(layer) = Soil->delta;
}

void TUZedFaze::SetVerificationOptions() {
  TUZedBase* document = GetZedBase();
  // ComputeEarthPressure relies on this test: it calls this method first and then uses the
  // document without asking again.
  if (!document) RaiseInternalError("DUvu_Base", 1, "fáze nemá dokument");
  TTLNastaveni& settings = document->GetNastaveni();
  settings.SetOption0(false);
  settings.SetOption2(false);
  settings.SetOption3(false);
  settings.SetOption4(true);
}

void TUZedFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) {
  SetVerificationOptions();
  // The earth wedge is formed over the heel.
  GetZedBase()->GetNastaveni().SetOption1(true);
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) RaiseInternalError("DUvu_Base", 2, "takový záznam posouzení neexistuje");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  // The check store is created on the first run and reused by later ones.
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  TFloatList* coefficients = record.Koeficienty.get();
  // The order matters: the pressures over the full height H come first, then their report and the
  // wall verification, which work on the results.
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, velt::tl::UnsetPoint(), 0.0, GetKonstrukce().H);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
}

void TUZedFaze::CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer,
                             velt::report::IVeltVystup* Output) {
  TUZedBase& document = *GetZedBase();
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError("DUvu_Base", 3, "takový záznam dimenzace neexistuje");
  TUZedDimenzace& r = *Dimenzace->GetDimenzace(Index);
  TTLNastaveni& settings = document.GetNastaveni();
  // The user's pressure kind comes back whatever the check does.
  struct TRestorePressure {
    TTLNastaveni& Settings;
    const std::int32_t Kind;
    ~TRestorePressure() { Settings.DruhTlaku = Kind; }
  } restore{settings, settings.DruhTlaku};
  // Only the toe check keeps the pressure kind the user chose; the other places are computed with
  // kKlidovy until the guard above puts the old kind back.
  if (r.Misto != TUZedDimenzace::kVystupek) settings.DruhTlaku = TTLNastaveni::kKlidovy;
  settings.SetOption0(false);
  settings.SetOption2(false);
  settings.SetOption3(false);
  settings.SetOption4(true);

  TTLKonstrukce& structure = GetKonstrukce();
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  TSectionState state;
  state.Record = &r;
  double length = 0, thickness = 0;
  TXYPt root, base;
  state.Toe = structure.FindToe(length, root, base, thickness);
  // The lowest section lies kAboveBase above the toe's root, or above the wall's full height when
  // there is no toe.
  double a = (state.Toe ? root.Y : structure.H) - kAboveBase;
  if (r.Misto == TUZedDimenzace::kSpara) {
    // The limited depth is written back to the record: with a = 3.9, an entered 5.0 becomes 3.9
    // for this check, for the report and for the next run.
    r.Hloubka = std::min(r.Hloubka, a);
    a = r.Hloubka;
  }
  TFloatList& coefficients = r.GetKoeficienty();
  // A place outside this range gets no pressures, and its M, N and Q stay 0.
  const bool known = r.Misto >= TUZedDimenzace::kDrik && r.Misto <= TUZedDimenzace::kVystupek;
  if (r.Misto == TUZedDimenzace::kVystupek) {
    ComputePressures(forces, 0, &coefficients, Output, velt::tl::UnsetPoint(), 0.0, structure.H);
    state.Depth = thickness;
  } else if (known) {
    ComputePressures(forces, 0, &coefficients, Output, velt::tl::UnsetPoint(), 0.0, a);
    // Has to follow ComputePressures, which works on the same list down to depth a, so that the
    // width belongs to this section.
    state.Depth = forces.SirkaZakladu;
  }
  r.M = r.N = r.Q = 0;
  if (known) SumSectionForces(coefficients, r.M, r.N, r.Q);
  if (r.Misto == TUZedDimenzace::kVystupek && state.Toe) {
    // The toe is treated as a cantilever under uniform contact stress, and these values replace
    // the summed ones. A stress of 150 over a length of 0.8 gives Q = 120 and M = 150 * 0.64 / 2 =
    // 48.
    state.Sigma = ContactStress(coefficients);
    r.Q = state.Sigma * length;
    r.M = state.Sigma * length * length / 2;
    r.N = 0;
  }
  velt::tl::ReportPressures(*this, &coefficients, Output);

  // A count outside the range (only a file can hold one) makes no section to check: no area, and
  // neither verdict.
  const bool bars = BarCountHolds(r.PocetVlozek);
  // Total area of round bars: five bars of diameter 12 give 144 * pi * 5 / 4, about 565.
  r.ZadanaPlocha = bars ? r.ProfVyzt * r.ProfVyzt * M_PI * r.PocetVlozek / 4 : 0.0;
  // Only the size of the moment matters from here on, so its sign is dropped before both concrete
  // calls.
  r.M = std::fabs(r.M);
  if (document.Norma > 5) RaiseInternalError("DUvu_Base", 1, "norma nad 5");
  TQlMaterial& material = document.GetMaterial();
  bool minimum = false;
  double area = 0;
  // M is per metre of wall, so it is multiplied by the section width: 48 at a width of 0.5 gives
  // 24.
  if (BetonDesignReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), r.M * r.SirkaPrur,
                               r.Kryti, r.ProfVyzt, state.Depth, r.SirkaPrur, area, minimum))
    r.NutnaPlocha = area;
  velt::TCheckResult result;
  // The null output makes this pass deliver figures only. Slot 0 of the result is the bending
  // verdict, slot 1 the one for the detailing rules.
  r.MRd = BetonCheckReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), nullptr, result,
                                  r.M * r.SirkaPrur, r.PocetVlozek, r.Kryti, r.ProfVyzt, state.Depth, r.SirkaPrur);
  r.VyuzitiOhyb = result.Vyuziti[0];
  r.VyhovujeOhyb = result.Vyhovuje[0];
  r.VyuzitiZasady = result.Vyuziti[1];
  r.VyhovujeZasady = result.Vyhovuje[1];
  // The toe of a wall without one is no check made: the report says so, the frame "NEPOSOUZENO".
  if ((r.Misto == TUZedDimenzace::kVystupek && !state.Toe) || !bars) {
    r.VyuzitiOhyb = r.VyuzitiZasady = velt::kUtilisationNotChecked;
    r.VyhovujeOhyb = r.VyhovujeZasady = false;
  }

  // Either target may be null. The viewer gets the section text directly, while the full output
  // gets it in a chapter of its own.
  if (Viewer) WriteSectionReport(Viewer, state);
  if (Output) {
    velt::com::ComPtr<velt::report::IVeltVystup> chapter;
    velt::com::OleCheck(Output->AddSection(OutText(22).c_str(), 10, chapter.Put()));
    if (chapter) WriteSectionReport(chapter.Get(), state);
  }
}

void TUZedFaze::WriteSectionReport(velt::report::IVeltVystup* Output, const TSectionState& State) const {
  const TUZedDimenzace& r = *State.Record;
  const TUZedBase& document = *GetZedBase();
  auto F = [](std::int32_t Width, double V) { return velt::FloatToFixedStr(Width, 2, V); };
  switch (r.Misto) {
    case TUZedDimenzace::kDrik: WriteOutputHeading(Output, OutText(9)); break;
    case TUZedDimenzace::kSpara:
      WriteOutputHeading(Output, OutText(10) + F(2, r.Hloubka) + OutText(11));
      break;
    case TUZedDimenzace::kVystupek:
      // Nothing was checked in this case, so the heading is the whole report.
      if (!State.Toe) {
        WriteOutputHeading(Output, OutText(7));
        return;
      }
      WriteOutputHeading(Output, OutText(8));
      break;
    default: break;
  }
  if (!BarCountHolds(r.PocetVlozek)) {
    char reason[160];
    // The text serves as the format string, so each wording of it needs two placeholders, the
    // minimum first, that fit the types of these constants. A result longer than 159 bytes is cut.
    std::snprintf(reason, sizeof reason, OutText(24).c_str(), kMinBarsPerMetre, kMaxBarsPerMetre);
    velt::SetNotCheckedText(Output, reason);
    Output->WriteParagraph("");
    return;
  }
  Output->WriteParagraph(OutText(12).c_str());
  Output->WriteParagraph((OutText(13) + F(7, r.ProfVyzt) + OutText(14)).c_str());
  Output->WriteParagraph((OutText(15) + F(7, r.PocetVlozek)).c_str());
  Output->WriteParagraph((OutText(16) + F(7, r.Kryti) + OutText(14)).c_str());
  Output->WriteParagraph((OutText(17) + F(7, r.SirkaPrur) + OutText(18)).c_str());
  Output->WriteParagraph((OutText(19) + F(6, State.Depth) + OutText(18)).c_str());
  if (r.Misto == TUZedDimenzace::kVystupek)
    Output->WriteParagraph((OutText(20) + F(6, State.Sigma) + OutText(21)).c_str());
  Output->WriteParagraph("");
  TQlMaterial& material = document.GetMaterial();
  velt::TCheckResult result;
  // Repeats the check with the arguments CheckSection used, this time with an output, so the
  // printed steps agree with the stored verdicts. The depth comes from State because the record is
  // not where CheckSection puts it.
  BetonCheckReinforcement(document.Norma, material.Beton.Get(), material.OcelPodelna.Get(), Output, result,
                          r.M * r.SirkaPrur, r.PocetVlozek, r.Kryti, r.ProfVyzt, State.Depth, r.SirkaPrur);
  Output->WriteParagraph("");
}

std::string TUZedFaze::StageText(std::int32_t N) const { return OutText(N); }

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedFazeList, TTLFazeList)

void TUZedFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TUZedFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TUZedFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TUZedFaze> stage = velt::ReadObjectAs<TUZedFaze>(Stream, Context);
  // An empty entry stops the reading, so no null stage enters the list. On success the caller
  // takes over the released pointer.
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TUZedBase, TTLWallBase)

TUZedBase::TUZedBase() : TTLWallBase(std::make_unique<TUZedFazeList>()) {
  (void)registered;
  StartDocument(new TUZedFaze(this));
}

TUZedBase::~TUZedBase() = default;

void TUZedBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  DUvuTvarLoad(Stream, TvarZdi);
}

void TUZedBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  DUvuTvarStore(Stream, TvarZdi);
}

void TUZedBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  TvarZdi.Typ = 1;
  DUvuTvarReset(TvarZdi);
  StructureChanged();
  // Comes last, so that a cleared document counts as unmodified whatever the calls above did.
  SetModified(false);
}

void TUZedBase::StructureChanged() {
  TTLFazeList& stages = GetFazeList();
  // The shape belongs to the document, so each stage's outline is rebuilt from it, the last index
  // included. The base class is told only afterwards, when no stage holds an old outline.
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    DUvuTvarToOutline(TvarZdi, structure.GetObrys());
    structure.SetKind(0);
  }
  TTLBase::StructureChanged();
}

std::string TUZedBase::DocumentTitle() const { return OutText(23); }

std::string TUZedBase::CheckShape() const { return DUvuTvarCheck(TvarZdi, ChangedDimension, ChangedDimensionWas); }
