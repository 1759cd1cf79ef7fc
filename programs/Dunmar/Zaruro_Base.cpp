/*
 * Holds the block wall's document and the calculation of its stages. The document owns the blocks
 * and materials; a stage owns the records of its joints and reaches the rest through its document.
 * When blocks change, their corner points are rebuilt first, then the outlines, then the joint
 * records. A check sets the options, puts the right outline into the stage, computes pressures,
 * replaces the weight force and only then verifies and reports. Y grows downwards, and blocks and
 * joints are counted from 1 at the bottom.
 */
#include "Zaruro_Base.h"

#include "HXGeom2D.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "QL_NumSupp.h"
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
#include <cstdio>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kZaruroBaseTextUnit, &ZaruroBaseTextBase);
  RegisterPersistentClasses({TZaruroFaze::StaticClass(), TZaruroFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TZaruroBase::StaticClass());
  return true;
}();

constexpr char kUnit[] = "Zaruro_Base";
// The kind of the forces of meshes overlapping into the backfill, after the engine's own kinds.
constexpr std::int32_t kPresahSite = 6;

std::string OutText(std::int32_t N) { return velt::ReportText(ZaruroBaseTextBase + N); }

std::string Fixed(std::int32_t Width, std::int32_t Decimals, double V) {
  return velt::FloatToFixedStr(Width, Decimals, V);
}

// Text is itself the format and must take exactly one integer. The result is cut at 511
// characters.
std::string Formatted(const std::string& Text, std::int32_t Number) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// The material a block without one is computed with (the input check refuses such a wall before
// any report; a frame may still ask).
const TZaruroMaterial& DefaultMaterial() {
  static const TZaruroMaterial none;
  return none;
}

const TZaruroMaterial& MaterialOf(const TZaruroBlok& Block) {
  return Block.Material ? *Block.Material : DefaultMaterial();
}

}  // namespace

// A constant initialiser takes effect before the registration above runs, so it cannot wipe out a
// base set through the pointer handed over there.
std::int32_t ZaruroBaseTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

// What the check of one joint found, for its report.
struct TZaruroFaze::TJointState {
  // Borrowed from the stage's Dimenzace list; the state lives only while VerifyJoint runs.
  const TZaruroDimenzace* Record = nullptr;
  std::int32_t Mode = 0;
  // For a joint outside the wall these starting values go into the check as they are: no action, T
  // = 0, against a resistance Rs = 1.
  double Mres = 0, Movr = 0, Rs = 1.0, T = 0, X = 0;
  // F3 and F4 are filled only by the classical method and stay 0 otherwise.
  double Fovr = 0, Fsl = 0, F3 = 0, F4 = 0;
  double FSPreklopeni = 0, FSPosunuti = 0, FSSite = 0;
};

VELT_DEFINE_CLASS(TZaruroFaze, TTLWallFaze)

TZaruroFaze::TZaruroFaze(TQLBase* ABase) : TTLWallFaze(ABase), Dimenzace(std::make_unique<TZaruroDimenzaceList>()) {
  (void)registered;
  Clear();
}

TZaruroFaze::~TZaruroFaze() = default;

TZaruroBase* TZaruroFaze::GetZaruroBase() const { return dynamic_cast<TZaruroBase*>(TQLFaze::GetBase()); }

void TZaruroFaze::Load(TStream& Stream, std::int32_t Context) {
  TTLFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::unique_ptr<TZaruroDimenzaceList> records = velt::ReadObjectAs<TZaruroDimenzaceList>(Stream, Context);
  // A missing list is replaced by an empty one, since the other methods use Dimenzace without
  // testing it.
  Dimenzace = records ? std::move(records) : std::make_unique<TZaruroDimenzaceList>();
  Tisknout = ReadBoolean(Stream);
}

void TZaruroFaze::Store(TStream& Stream, std::int32_t Context) const {
  TTLFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteObject(Stream, Dimenzace.get(), Context);
  WriteBoolean(Stream, Tisknout);
}

void TZaruroFaze::Clear() {
  TTLFaze::Clear();
  if (Dimenzace) Dimenzace->Clear();
  Tisknout = true;
}

void TZaruroFaze::CheckData(std::string& Text) {
  TTLFaze::CheckData(Text);
  // The first message found is kept: the wall is examined only if the general stage data raised
  // none.
  if (!Text.empty()) return;
  if (const TZaruroBase* document = GetZaruroBase()) document->CheckWall(Text);
}

// Adds a horizontal force for each block whose mesh reaches back past the slip line. The line
// starts at the wall's heel with the mean slip inclination and ends at the terrain; only the mesh
// length beyond it anchors.
void TZaruroFaze::AfterPressures(TTLSpoctenaSilaList& Forces, TQLVrstva1DList& Layers, double Depth) {
  const TZaruroBase* document = GetZaruroBase();
  if (!document) return;
  const TZaruroBlokList& blocks = document->GetBloky();
  std::vector<const TZaruroBlok*> overlapping;
  for (std::int32_t i = blocks.GetBaseIndex(); i <= blocks.GetLastIndex(); ++i) {
    const TZaruroBlok& b = *blocks.GetBlok(i);
    // Takes blocks whose lower front corner lies no deeper than Depth, with 0.001 of tolerance so
    // that a block ending exactly there is not lost to rounding.
    if (b.PresahSite && b.BodLD.Y < Depth + 0.001) overlapping.push_back(&b);
  }
  // The line from the wall's heel to the terrain is needed only for a mesh that overlaps.
  if (overlapping.empty()) return;

  // The mean inclination of the active slip planes, weighted by the layers' thickness.
  double theta = 0.0;
  for (std::int32_t i = Layers.GetBaseIndex(); i <= Layers.GetLastIndex(); ++i) {
    TQLVrstva1D& layer = *Layers.GetVrstva(i);
    theta += velt::tl::Theta(layer) * layer.Mocnost;
  }
  // Layers of 2 and 1 with inclinations 0.9 and 1.2 give (1.8 + 1.2) / 3 = 1.0. This is a true
  // mean only if the thicknesses add up to Depth. A depth near zero is not divided by.
  if (Depth > 1e-9) theta /= Depth;

  TXYPtList terrain;
  // A far point at height 0 extends the terrain towards negative X, so a line from the heel has
  // something to cross on that side too.
  terrain.Add(TXYPt{-1000000.0, 0.0});
  const std::unique_ptr<TXYPtList> surface = GetRiruz().GetPolyline();
  for (std::int32_t i = surface->GetBaseIndex(); i <= surface->GetLastIndex(); ++i) terrain.Add(surface->GetPoint(i));
  const TXYPt heel = blocks.GetBlok(blocks.GetBaseIndex())->BodPD;
  // A second point one unit along the slip line. The sine is subtracted because smaller Y is
  // higher: from (2, 3) at 45 degrees it is about (2.71, 2.29).
  const TXYPt towards{heel.X + std::cos(theta), heel.Y - std::sin(theta)};
  std::unique_ptr<TXYPtList> crossings;
  const int met = velt::LinePolylineIntersections(heel, towards, terrain, crossings);
  if ((met != 0 && met != 2) || !crossings || crossings->GetCount() == 0)
    RaiseInternalError(kUnit, 1, "přímka z paty zdi neprotíná terén");
  // If the line crosses the terrain more than once, the last crossing in the list is used.
  const TXYPt end = crossings->GetPoint(crossings->GetLastIndex());

  for (const TZaruroBlok* b : overlapping) {
    // Where the horizontal through the block's top back corner meets the line heel - terrain.
    TXYPt p = b->BodPH;
    if (std::fabs(end.Y - heel.Y) > 1e-12) {
      // Linear interpolation by height. With heel (2, 3), end (5, 0) and the block's top at Y = 2,
      // t = -1 / -3 = 1/3 and p = (3, 2). On a level line no such point exists, so p stays at the
      // corner.
      const double t = (b->BodPH.Y - heel.Y) / (end.Y - heel.Y);
      p = TXYPt{heel.X + t * (end.X - heel.X), b->BodPH.Y};
    }
    // Only the mesh behind the slip line holds: for a length of 3 and a distance of 1, 2 remain. A
    // mesh that ends before the line gives 0, not a negative length.
    const double length = std::max(b->Kotveni - velt::PtDistance(p, b->BodPH), 0.0);
    auto* force = new TTLSpoctenaSila;
    force->Nazev = "Přesah sítě ";
    force->Typ = kPresahSite;
    force->Fz = 0.0;
    // The pull-out resistance is capped by the mesh strength: 20 per unit over a length of 2 gives
    // 40, but a strength of 35 limits the force to 35.
    force->Fx = std::min(b->Unosnost * length, MaterialOf(*b).PevnostSite);
    force->Bod = p;
    Forces.Add(force);
  }
}

// These options sit in the document's settings, not in the stage, so both ComputeEarthPressure and
// VerifyJoint set them before they compute anything.
void TZaruroFaze::SetVerificationOptions() {
  TZaruroBase* document = GetZaruroBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  TTLNastaveni& settings = document->GetNastaveni();
  settings.DruhTlaku = TTLNastaveni::kAktivni;
  settings.SetOption2(false);
  settings.SetOption0(true);
  settings.SetOption3(false);
  settings.SetOption4(true);
  settings.SetOption1(true);
}

// Weighs the blocks above Joint, with 0 for the whole wall, and writes the result into the weight
// force already in the list. Pressures must therefore be computed first, and the stage's outline
// must match Joint, because the uplift is taken from it.
void TZaruroFaze::UpdateWeightForce(std::int32_t Joint) {
  TZaruroBase* document = GetZaruroBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  const TZaruroBlokList& blocks = document->GetBloky();
  const std::int32_t base = blocks.GetBaseIndex(), n = blocks.GetCount();
  velt::tl::TBlockWeight weight;
  for (std::int32_t k = std::max(Joint, 0) + 1; k <= n; ++k) {
    const TZaruroBlok& b = *blocks.GetBlok(base + k - 1);
    double area = 0, xc = 0;
    if (k == 1) {
      // The bottom block weighs only as far as the second block and its height reach back.
      const TZaruroBlok* second = n >= 2 ? blocks.GetBlok(base + 1) : nullptr;
      // With a second block 1.5 wide and 0.5 high, c = 2.0. A bottom block 3.0 wide and 0.5 high
      // then counts with an area of 0.5 * 2.0 = 1.0, and its centre is taken 1.0 from the front,
      // not 1.5.
      const double c = second ? second->Sirka + second->Vyska : b.Sirka;
      area = b.Vyska * std::min(b.Sirka, c);
      xc = std::min(b.BodLD.X + c / 2, (b.BodLD.X + b.BodPH.X) / 2);
    } else {
      area = b.Sirka * b.Vyska;
      xc = (b.BodLD.X + b.BodPH.X) / 2;
    }
    weight.Add(MaterialOf(b).Gama * area, xc, (b.BodLD.Y + b.BodPH.Y) / 2);
  }
  velt::tl::SubtractUplift(weight, GetKonstrukce().GetObrys(), GetVoda());
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  if (velt::tl::SetBlockWeightForce(forces, weight)) return;
  RaiseInternalError(kUnit, 2, "vypočtené síly neobsahují vlastní tíhu zdi");
}

// Computes the pressures on the whole wall for one verification record and verifies it. The
// outline is refreshed before the depth is read from it, and the weight force is replaced before
// anything is reported or verified.
void TZaruroFaze::ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) {
  SetVerificationOptions();
  TTLPosouzeniList& list = GetPosouzeni();
  if (!list.ValidIndex(Index)) RaiseInternalError(kUnit, 6, "takový záznam posouzení neexistuje");
  TTLPosouzeni& record = *list.GetPosouzeni(Index);
  // The container for the record's checks is created on first use and kept for later runs.
  if (!record.Checks) record.Checks = velt::report::CoVeltMemVystupChecks::Create();
  TZaruroBase& document = *GetZaruroBase();
  velt::THXPolygon& outline = GetKonstrukce().GetObrys();
  document.UpdateOutline(outline);
  double depth = 0.0;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i)
    depth = std::max(depth, outline.GetPoint(i).Y);
  TFloatList* coefficients = record.Koeficienty.get();
  ComputePressures(GetSpocteneSily(), 0, coefficients, Report, TXYPt{0.0, 0.0}, 0.0, depth);
  UpdateWeightForce(0);
  velt::tl::ReportPressures(*this, coefficients, Report);
  velt::tl::VerifyWall(*this, record, record.Checks.Get(), Report);
}

// Checks the joint between blocks Spara and Spara + 1. Viewer, if given, receives the joint's
// report alone; Output, if given, receives the pressures and then the same report in a section of
// its own.
void TZaruroFaze::VerifyJoint(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) {
  TZaruroBase* document = GetZaruroBase();
  if (!document) RaiseInternalError(kUnit, 5, "fáze nemá dokument");
  if (!Dimenzace->ValidIndex(Index)) RaiseInternalError(kUnit, 7, "takový záznam dimenzace neexistuje");
  TZaruroDimenzace& r = *Dimenzace->GetDimenzace(Index);
  const TZaruroBlokList& blocks = document->GetBloky();
  const std::int32_t base = blocks.GetBaseIndex(), n = blocks.GetCount();
  const std::int32_t j = r.Spara;
  auto block = [&](std::int32_t k) -> const TZaruroBlok& { return *blocks.GetBlok(base + k - 1); };

  // The check works on the wall above the joint without the soil in front; whatever happens, the
  // stage gets both back as they were (the type is saved with the stage).
  velt::tl::TJointCheckGuard guard(*this, [this, document] { document->BuildOutline(0, GetKonstrukce().GetObrys()); });
  SetVerificationOptions();
  const TTLNastaveni& settings = document->GetNastaveni();

  r.PodilVysky = 1.0;
  document->BuildOutline(j, GetKonstrukce().GetObrys());
  // A wall of n blocks has joints 1 to n - 1, so three blocks give joints 1 and 2. For other
  // numbers the forces are not computed and the sums stay zero.
  const bool valid = j >= 1 && j < n;
  TFloatList& coefficients = r.GetKoeficienty();
  TTLSpoctenaSilaList& forces = GetSpocteneSily();
  // The pressures reach down to the lower back corner of the block resting on the joint, and act
  // on the outline built just above.
  if (valid) ComputePressures(forces, 0, &coefficients, Output, TXYPt{0.0, 0.0}, 0.0, block(j + 1).BodPD.Y);

  const TZaruroBlok* below = valid ? &block(j) : nullptr;
  const TZaruroMaterial& material = below ? MaterialOf(*below) : DefaultMaterial();
  const double a = blocks.Sklon * M_PI / 180.0;
  // The factor divides the angle itself, not its tangent: 35 degrees with a factor of 1.25 give 28
  // degrees.
  const double phid = (material.Fi * M_PI / 180.0) / settings.MethodFactors().Fi;
  const double cd = material.Soudrznost / settings.MethodFactors().C;
  const double gamma = material.Gama;
  if (valid) UpdateWeightForce(j);

  TJointState st;
  st.Record = &r;
  st.Mode = settings.Metoda;
  st.FSPreklopeni = settings.FSPreklopeni;
  st.FSPosunuti = settings.FSPosunuti;
  st.FSSite = settings.FSSite;
  double b_eff = 0;
  r.SumM = r.SumV = r.SumH = 0;
  r.Excentricita = r.Napeti = 0;
  if (valid) {
    const velt::tl::TJointSums sums = velt::tl::SumJointForces(forces, coefficients);
    st.Movr = sums.Movr;
    st.Mres = sums.Mres;
    r.SumV = sums.N;
    r.SumH = sums.Q;
    r.SumM = sums.M;
    const TZaruroBlok& above = block(j + 1);
    const double b = velt::PtDistance(above.BodPH, above.BodLH);
    // Turns the forces into the joint's own directions, N across it and T along it. For a wall
    // without slope N = V and T = -H.
    const double N = std::cos(a) * sums.V - std::sin(a) * sums.H;
    st.T = -std::sin(a) * sums.V - std::cos(a) * sums.H;
    // Friction plus cohesion over the full joint width: at 28 degrees, N = 100, cd = 10 and b =
    // 1.5 give 53.2 + 15 = 68.2.
    st.Rs = std::tan(phid) * N + cd * b;
    velt::tl::JointContact(N, st.Movr, st.Mres, b, r.Excentricita, r.Napeti);
    // The width in effective contact shrinks by twice the eccentricity: 1.5 with 0.2 leaves 1.1.
    // It is used for the cohesion in st.X below.
    b_eff = b - 2 * r.Excentricita;
  }
  {
    // Both sums are copied first, because the first assignment overwrites SumV while the second
    // still needs its old value.
    const double v0 = r.SumV, h0 = r.SumH;
    r.SumV = std::cos(a) * v0 + std::sin(a) * h0;
    r.SumH = -std::sin(a) * v0 + std::cos(a) * h0;
  }
  velt::tl::JointOverturningAndSliding(settings, st.Mres, st.Movr, st.Rs, st.T, st.Fovr, st.Fsl, r.Vyuziti, r.Vyhovuje);

  // The fill of block j presses on its mesh; the part of the block under a front step carries the
  // fill above only below the slope of the friction angle.
  if (below) {
    const TZaruroBlok& above = block(j + 1);
    const double s = velt::PtDistance(above.BodLD, below->BodLH);
    const double h = velt::PtDistance(below->BodLH, below->BodLD);
    // Multiplying by the factor restores the undivided angle. A step s = 0.5 at 35 degrees gives d
    // = 0.714, so a block 1.0 high keeps a share of 0.286. The floor of 1e-6 prevents division by
    // zero for a fill without friction.
    const double d = s / std::max(std::tan(settings.MethodFactors().Fi * phid), 1e-6);
    r.PodilVysky = h > 0 ? std::max(h - d, 0.0) / h : 0.0;
    const double lambda = r.PodilVysky, sigma = r.Napeti;
    // The active pressure coefficient; 28 degrees give tan(31 degrees) squared, about 0.36.
    const double ka = std::pow(std::tan(M_PI / 4 - phid / 2), 2);
    const double own = std::cos(a) * gamma * below->Vyska;
    // pa1 acts at the top of the block and pa2 at its bottom, where the fill's own weight is
    // added. Cohesion lowers both, but not below zero, since the fill cannot pull on the mesh.
    const double pa1 = std::max(sigma * lambda * ka - 2 * cd * std::sqrt(ka), 0.0);
    const double pa2 = std::max((own + sigma * lambda) * ka - 2 * cd * std::sqrt(ka), 0.0);
    r.TlakKlidHorni = (1 - std::sin(phid)) * sigma * lambda;
    r.TlakKlidDolni = (1 - std::sin(phid)) * (own + sigma * lambda);
    // The mean of active pressure and pressure at rest, each averaged over the height: 10 and 14
    // with 16 and 20 give (12 + 18) / 2 = 15.
    r.TlakVyplne = 0.5 * (pa1 + pa2) / 2 + 0.5 * (r.TlakKlidHorni + r.TlakKlidDolni) / 2;
    st.X = std::tan(phid) * r.SumV * settings.Kt + cd * b_eff;
    // A diaphragm spacing of nothing (possible only in a damaged file) counts as one field.
    r.PocetPoli = material.VzdalenostPricek > 1e-9 ? below->Vyska / material.VzdalenostPricek + 1 : 1.0;
    r.SoucinitelSite = 1.0;
    // The load on one field per unit length of wall: a pressure of 15 on a height of 1.0 shared by
    // 2 fields gives 7.5.
    const double perField = r.TlakVyplne * below->Vyska * 1.0 / r.PocetPoli;
    r.SilaSpoje = std::fabs(std::cos(a)) * perField;
    // Besides its field load the mesh carries the shear that friction and cohesion in the joint
    // leave over. With SumH = 50, X = 44 and 7.5 per field on a level joint, that is 6 + 7.5 =
    // 13.5.
    r.SilaSite = std::fabs(std::cos(a)) * (std::max(r.SumH - st.X, 0.0) + perField * r.SoucinitelSite);
    r.OdporSpoje = material.UnosnostSpoje;
    r.OdporSite = material.PevnostSite;
  }

  // The mesh connection and the mesh.
  if (st.Mode == TTLNastaveni::kMetodaKlasicka) {
    // The factor reached is resistance over force, so 40 against 16 gives 2.5. A force of 0.001 or
    // less counts as a factor of 1000, which avoids dividing by zero.
    st.F3 = r.SilaSpoje > 0.001 ? std::max(r.OdporSpoje / r.SilaSpoje, 0.0) : 1000.0;
    st.F4 = r.SilaSite > 0.001 ? std::max(r.OdporSite / r.SilaSite, 0.0) : 1000.0;
    // The required factor takes the place of the action and the factor reached that of the
    // resistance; the other branch passes the forces themselves.
    velt::UtilisationPercent(r.Vyuziti[3], r.Vyhovuje[3], settings.FSSite, st.F3);
    velt::UtilisationPercent(r.Vyuziti[4], r.Vyhovuje[4], settings.FSSite, st.F4);
  } else {
    velt::UtilisationPercent(r.Vyuziti[3], r.Vyhovuje[3], r.SilaSpoje, r.OdporSpoje);
    velt::UtilisationPercent(r.Vyuziti[4], r.Vyhovuje[4], r.SilaSite, r.OdporSite);
  }

  if (valid) velt::tl::ReportPressures(*this, &coefficients, Output);
  if (Viewer) WriteJointReport(Viewer, st);
  if (Output) {
    velt::com::ComPtr<velt::report::IVeltVystup> section;
    velt::com::OleCheck(Output->AddSection(OutText(36).c_str(), 11, section.Put()));
    if (section) WriteJointReport(section.Get(), st);
  }
}

// Only writes what VerifyJoint has left in the record and the state; it computes nothing, so
// Viewer and Output get the same numbers.
void TZaruroFaze::WriteJointReport(velt::report::IVeltVystup* Output, const TJointState& State) const {
  const TZaruroDimenzace& r = *State.Record;
  auto line = [Output](const std::string& Text) { Output->WriteLine(Text.c_str()); };
  const bool classical = State.Mode == TTLNastaveni::kMetodaKlasicka;
  // Texts: sub-heading, resistance, action, unit, verdict; the check's index in the record.
  auto check = [&](std::array<std::int32_t, 5> T, double Resistance, double Action, double Factor, double Required,
                   std::int32_t Which) {
    // Text 12 is shared by all four checks, so it is put in here and T carries only the five
    // numbers that differ.
    velt::tl::WriteJointCheck(Output, OutText, {T[0], T[1], T[2], T[3], 12, T[4]}, {Resistance, Action, Factor, Required},
                              classical, r.Vyhovuje[Which]);
  };
  WriteOutputHeading(Output, OutText(7) + std::to_string(r.Spara));
  line("");
  check({8, 9, 11, 10, 13}, State.Mres, State.Movr, State.Fovr, State.FSPreklopeni, 1);
  line("");
  check({14, 15, 17, 16, 18}, State.Rs, State.T, State.Fsl, State.FSPosunuti, 2);
  line("");
  WriteOutputSubheading(Output, OutText(19));
  line(OutText(20) + Fixed(7, 2, r.SumM) + OutText(10));
  line(OutText(21) + Fixed(7, 2, r.SumV) + OutText(16));
  line(OutText(22) + Fixed(7, 2, r.SumH) + OutText(16));
  line("");
  line(OutText(23) + Fixed(6, 2, r.Napeti) + OutText(24));
  line(OutText(46) + Fixed(6, 2, r.PodilVysky));
  line(OutText(25) + Fixed(6, 2, r.TlakVyplne) + OutText(24));
  line(OutText(26) + Fixed(6, 2, State.X) + OutText(27));
  line("");
  check({28, 29, 30, 16, 31}, r.OdporSpoje, r.SilaSpoje, State.F3, State.FSSite, 3);
  line("");
  check({32, 33, 34, 16, 35}, r.OdporSite, r.SilaSite, State.F4, State.FSSite, 4);
  line("");
}

velt::com::IUnknown* TZaruroFaze::OwnChild(std::int32_t K) {
  TZaruroBase* document = GetZaruroBase();
  if (!document) return nullptr;
  // Position 0 is the list of materials; any other position gives the blocks.
  return K == 0 ? velt::tl::ReportChild(&document->GetMaterialy()) : velt::tl::ReportChild(&document->GetBloky());
}

void TZaruroFaze::NoSuchChild(std::int32_t) { RaiseInternalError(kUnit, 3, "taková položka výstupu fáze neexistuje"); }

std::string TZaruroFaze::StageText(std::int32_t N) const { return OutText(N); }

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZaruroFazeList, TTLFazeList)

void TZaruroFazeList::Load(TStream& Stream, std::int32_t Context) {
  TTLFazeList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TZaruroFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TTLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TZaruroFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZaruroFaze> stage = velt::ReadObjectAs<TZaruroFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  // Ownership passes to the caller, which has to put the stage into the list.
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZaruroBase, TTLWallBase)

TZaruroBase::TZaruroBase()
    : TTLWallBase(std::make_unique<TZaruroFazeList>()),
      Bloky(std::make_unique<TZaruroBlokList>()),
      Materialy(std::make_unique<TZaruroMaterialList>()) {
  (void)registered;
  // A new document starts with one stage. Bloky and Materialy already exist by then, as they are
  // created before the constructor's body runs.
  StartDocument(new TZaruroFaze(this));
}

TZaruroBase::~TZaruroBase() = default;

// Material numbers follow both lists in the stream, since they can be checked only once the number
// of materials is known. They become pointers later, in Loaded.
void TZaruroBase::Load(TStream& Stream, std::int32_t Context) {
  TTLBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TZaruroBlokList> blocks = velt::ReadObjectAs<TZaruroBlokList>(Stream, Context);
  Bloky = blocks ? std::move(blocks) : std::make_unique<TZaruroBlokList>();
  std::unique_ptr<TZaruroMaterialList> materials = velt::ReadObjectAs<TZaruroMaterialList>(Stream, Context);
  Materialy = materials ? std::move(materials) : std::make_unique<TZaruroMaterialList>();
  for (std::int32_t i = Bloky->GetBaseIndex(); i <= Bloky->GetLastIndex(); ++i) {
    TZaruroBlok& b = *Bloky->GetBlok(i);
    // Until ResolveMaterials runs, the block has only its number; the pointer is cleared so that
    // it refers to nothing stale.
    b.Material = nullptr;
    b.MaterialIndex = ReadInteger(Stream);
    // An index is -1 or one of the materials; anything else is a damaged file.
    if (b.MaterialIndex != -1 && (b.MaterialIndex < 1 || b.MaterialIndex > Materialy->GetCount()))
      throw EReadError("Chyba čtení: blok zdi odkazuje na neexistující materiál");
  }
  velt::tl::FitDesignJoints<TZaruroFaze>(GetFazeList(), Bloky->GetCount());
}

void TZaruroBase::Store(TStream& Stream, std::int32_t Context) const {
  TTLBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Bloky.get(), Context);
  WriteObject(Stream, Materialy.get(), Context);
  for (std::int32_t i = Bloky->GetBaseIndex(); i <= Bloky->GetLastIndex(); ++i)
    WriteInteger(Stream, MaterialIndexOf(Bloky->GetBlok(i)->Material));
}

// Gives the number Store writes, counted from 1 whatever the list's base index: the second
// material is 2. No material, or one not in this list, is -1.
std::int32_t TZaruroBase::MaterialIndexOf(const TZaruroMaterial* Material) const {
  if (!Material) return -1;
  const std::int32_t i = Materialy->IndexOf(Material);
  return i < Materialy->GetBaseIndex() ? -1 : i - Materialy->GetBaseIndex() + 1;
}

void TZaruroBase::ResolveMaterials() {
  for (std::int32_t i = Bloky->GetBaseIndex(); i <= Bloky->GetLastIndex(); ++i) {
    TZaruroBlok& b = *Bloky->GetBlok(i);
    // The reverse of MaterialIndexOf: in a list starting at 0, number 2 leads to position 1.
    // Numbers without a material give null.
    const std::int32_t at = Materialy->GetBaseIndex() + b.MaterialIndex - 1;
    b.Material = b.MaterialIndex >= 1 && Materialy->ValidIndex(at) ? Materialy->GetMaterial(at) : nullptr;
  }
}

void TZaruroBase::Loaded() {
  TTLWallBase::Loaded();
  ResolveMaterials();
}

void TZaruroBase::Clear() {
  TTLBase::Clear();
  Tisknout = true;
  // The blocks are removed before the materials they point to.
  Bloky->Clear();
  Materialy->Clear();
  // Widths and steps from the bottom up. Step and width of a block add up to the width below it
  // (0.5 + 1.5 = 2.0, 0.5 + 1.0 = 1.5), so no default block sticks out behind the next.
  const double widths[3] = {2.0, 1.5, 1.0};
  const double steps[3] = {0.0, 0.5, 0.5};
  for (int i = 0; i < 3; ++i) {
    auto* b = new TZaruroBlok;
    b->Sirka = widths[i];
    b->Vyska = 0.5;
    b->Odstup = steps[i];
    Bloky->Add(b);
  }
  StructureChanged();
  // Comes last, so that a freshly reset document counts as unmodified even after StructureChanged.
  SetModified(false);
}

// Has to run after any change to the blocks. The corner points are rebuilt before the outline and
// the height are taken from them, and the base class is called last, when outlines, joint records
// and height agree.
void TZaruroBase::StructureChanged() {
  TTLFazeList& stages = GetFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    Bloky->BuildGeometry();
    TTLKonstrukce& structure = stages.GetFaze(i)->GetKonstrukce();
    UpdateOutline(structure.GetObrys());
    structure.SetKind(0);
  }
  velt::tl::FitDesignJoints<TZaruroFaze>(stages, Bloky->GetCount());
  if (Bloky->GetCount() > 0)
    Bloky->Vyska = std::fabs(Bloky->GetBlok(Bloky->GetBaseIndex())->BodLD.Y - Bloky->GetBlok(Bloky->GetLastIndex())->BodLH.Y);
  else
    Bloky->Vyska = 0;
  TTLWallBase::StructureChanged();
}

// Reports one problem at a time, in the order missing material, broken construction rule, too few
// blocks. Two blocks are the minimum because a single one has no joint.
void TZaruroBase::CheckWall(std::string& Text) const {
  for (std::int32_t i = Bloky->GetBaseIndex(); i <= Bloky->GetLastIndex() && Text.empty(); ++i)
    if (!Bloky->GetBlok(i)->Material) Text = Formatted(kZaruroNoMaterial, i - Bloky->GetBaseIndex() + 1);
  if (Text.empty()) CheckConstructionRules(nullptr, Text);
  if (Text.empty() && Bloky->GetCount() < 2) Text = kZaruroTooFewBlocks;
}

void TZaruroBase::CheckConstructionRules(velt::report::IVeltVystup* Output, std::string& Text) const {
  Bloky->CheckRules(Output, Text);
  // Output may be null, as in the call from CheckWall; the rules are then checked without writing
  // a warning.
  if (!Text.empty() && Output) WriteOutputWarning(Output, OutText(38));
}

// Builds the outline of the blocks above Joint, with 0 or less for the whole wall. Joint equal to
// the number of blocks leaves the polygon empty, except that a single block is drawn whatever
// Joint is.
void TZaruroBase::BuildOutline(std::int32_t Joint, velt::THXPolygon& Polygon) {
  Polygon.Clear();
  const std::int32_t n = Bloky->GetCount(), base = Bloky->GetBaseIndex();
  if (n == 1) {
    const TZaruroBlok& b = *Bloky->GetBlok(base);
    for (const TXYPt& p : {b.BodPH, b.BodPD, b.BodLD, b.BodLH}) Polygon.Add(p);
  } else if (n >= 2 && Joint != n) {
    // The outline is drawn on a copy: the bottom block may stick out behind the second block by at
    // most its own height.
    std::unique_ptr<TZaruroBlokList> copy = Bloky->CloneList();
    TZaruroBlok& first = *copy->GetBlok(base);
    const TZaruroBlok& second = *copy->GetBlok(base + 1);
    // A bottom block 3.0 wide and 0.5 high under a second one 1.5 wide with a step of 0.5 sticks
    // out by 1.0, so its width is cut to 1.5 + 0.5 + 0.5 = 2.5. The document's own block keeps
    // 3.0.
    if (first.Sirka - second.Odstup - second.Sirka > first.Vyska) first.Sirka = second.Sirka + second.Odstup + first.Vyska;
    // The corner points depend on the widths, so the copy needs new ones before they are read.
    copy->BuildGeometry();
    const std::int32_t from = std::max(Joint, 0) + 1;
    // Back corners go from the top down and front corners from the bottom up, which makes one
    // continuous ring. Three blocks with Joint 1 give blocks 3, 2 and then 2, 3, eight points in
    // all.
    for (std::int32_t d = n; d >= from; --d) {
      Polygon.Add(copy->GetBlok(base + d - 1)->BodPH);
      Polygon.Add(copy->GetBlok(base + d - 1)->BodPD);
    }
    for (std::int32_t e = from; e <= n; ++e) {
      Polygon.Add(copy->GetBlok(base + e - 1)->BodLD);
      Polygon.Add(copy->GetBlok(base + e - 1)->BodLH);
    }
  }
  TTLFazeList& stages = GetFazeList();
  if (stages.GetCount() > 0) stages.GetFaze(stages.GetBaseIndex())->GetKonstrukce().SetKind(0);
}

void TZaruroBase::UpdateOutline(velt::THXPolygon& Polygon) {
  Polygon.Clear();
  BuildOutline(0, Polygon);
  TTLFazeList& stages = GetFazeList();
  if (stages.GetCount() > 0) stages.GetFaze(stages.GetBaseIndex())->GetKonstrukce().SetKind(0);
}

std::vector<std::string> TZaruroBase::MaterialInputHelp() const {
  return {"", OutText(39), OutText(40), "", "", "", OutText(41), "", OutText(42), OutText(43), "", OutText(44),
          OutText(45)};
}

std::string TZaruroBase::DocumentTitle() const { return OutText(37); }
