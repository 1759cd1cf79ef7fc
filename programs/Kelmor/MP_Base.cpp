/*
 * Holds the micropile document and its one stage: reading and writing them, computing their cases
 * and building the report. The document owns geometry, materials and load, while the stage owns
 * two case lists, one for the tube section and one for the root. A computation takes a case by
 * index, reads the document's inputs, writes the results back into the case and, given a report,
 * prints them as well. For a printed report the stage checks the data first, then computes each
 * case into an output of its own, which the later output steps pick up from the lists. Both
 * classes also act as report nodes that hand out their children by index.
 */
#include "MP_Base.h"

#include "HXMikrop.h"
#include "JobTitle.h"
#include "KVInitExit.h"
#include "MemVystup.h"
#include "MP_Supp.h"
#include "OutputStyles.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Units.h"
#include "QL_Vrstva_1D.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr char kUnit[] = "MP_Base";

// The unit's INIT: the tube's dimensions are millimetres, in the shared section-dimension unit as
// everywhere the micropile shows them.
void InitUnits() {
  // Without a quantity object for this unit the step is skipped and nothing is reported.
  if (auto q = velt::QLUnit(velt::mp::kUnitSection)) q->SetUnit(2);
}
void ExitUnits() {}

// The value is unimportant; the registrations are side effects of initialising it. The text base
// is passed by address, and OutText depends on what is stored there.
const bool registered = [] {
  velt::RegisterOutTextUnit(kMPBaseTextUnit, &MPBaseTextBase);
  velt::RegisterUnitProcs(&InitUnits, &ExitUnits, "MP_Base");
  RegisterPersistentClasses({TMPFaze::StaticClass(), TMPFazeList::StaticClass()});
  RegisterPersistentClassReplacing(TMPBase::StaticClass());
  return true;
}();

// Text numbers in this unit are offsets: with a base of 1000, OutText(5) asks for report text
// 1005.
std::string OutText(std::int32_t N) { return velt::ReportText(MPBaseTextBase + N); }

// Text is itself the printf format, so it must contain one integer conversion and no other. A
// result longer than 255 characters is cut.
std::string FormatNumber(const std::string& Text, std::int32_t Number) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Text.c_str(), Number);
  return buffer;
}

// The result of the write goes through OleCheck, so a failing report document is not silently
// ignored.
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) {
  velt::com::OleCheck(Doc->WriteLine(Text.c_str()));
}

// One row of a help table: every cell in Colour (an empty text is an empty cell).
void Row(velt::report::IVeltVystup& Doc, std::int32_t Colour, const std::vector<std::string>& Cells) {
  velt::WriteReportRow(&Doc, Colour, Cells);
}

// A help table: its columns (template text, alignment), header rows in blue, a separator, data
// rows in black.
struct THelpColumn {
  const char* Template;
  std::int32_t Align;
};
void HelpTable(velt::report::IVeltVystup& Doc, const std::vector<THelpColumn>& Columns,
               const std::vector<std::vector<std::string>>& Header, const std::vector<std::vector<std::string>>& Rows) {
  using velt::com::OleCheck;
  // The order of calls matters: the column count precedes the columns, header rows belong before
  // EndHeader, and data rows between it and EndTable.
  OleCheck(Doc.BeginTable(0, 0, 1, 1));
  OleCheck(Doc.SetColumnCount(static_cast<std::int32_t>(Columns.size())));
  for (std::size_t i = 0; i < Columns.size(); ++i)
    OleCheck(Doc.SetColumn(static_cast<std::int32_t>(i), Columns[i].Template, Columns[i].Align, 0));
  for (const auto& r : Header) Row(Doc, velt::kOutputBlue, r);
  OleCheck(Doc.EndHeader());
  for (const auto& r : Rows) Row(Doc, velt::kOutputBlack, r);
  OleCheck(Doc.EndTable());
}

// The preview of a help table, or nothing where the forms have registered no preview.
template <class Write>
void ShowHelp(std::int32_t Width, std::int32_t Height, Write&& Body) {
  velt::com::ComPtr<velt::report::IVeltVystupPreview> preview = velt::report::CoVeltVystupPreview::Create();
  if (!preview) return;
  velt::com::ComPtr<velt::report::IVeltVystup> document;
  velt::com::OleCheck(preview->GetVystup(document.Put()));
  if (!document) return;
  // The document is filled before Show is called, so the window opens on finished text.
  Body(*document);
  velt::com::OleCheck(preview->Show("Nápověda výpočtu", Width, Height));
}

velt::com::ComPtr<velt::report::IVeltMemVystup> NewCaseOutput(const std::string& Title) {
  velt::com::ComPtr<velt::report::IVeltMemVystup> output = velt::report::CoVeltMemVystup::Create();
  velt::com::OleCheck(output->SetTitle(Title.c_str()));
  velt::com::OleCheck(output->SetKind(8));
  return output;
}

}  // namespace

// This zero is a constant initialisation and is in place before the registrations above run, so it
// cannot overwrite a base stored by them, although the definition stands below them.
std::int32_t MPBaseTextBase = 0;

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPFaze, TSedFaze)

TMPFaze::TMPFaze(TQLBase* ABase)
    : TSedFaze(ABase), Prurezy(std::make_unique<TMPVypPrurezList>()), Koreny(std::make_unique<TMPVypKorenList>()) {
  (void)registered;
  Clear();
}

TMPFaze::~TMPFaze() {
  Koreny.reset();
  Prurezy.reset();
}

// The result is null for a stage without a document or with one of another class. Drawing limits
// and report nodes then do without it, while the computations raise internal error 4.
TMPBase* TMPFaze::GetMPBase() const { return dynamic_cast<TMPBase*>(TQLFaze::GetBase()); }

void TMPFaze::Load(TStream& Stream, std::int32_t Context) {
  TSedFaze::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  // Both lists are read into locals first, so a missing one throws while the stage still holds its
  // old lists. The base part and Tisknout have already been overwritten by then.
  auto prurezy = velt::ReadObjectAs<TMPVypPrurezList>(Stream, Context);
  auto koreny = velt::ReadObjectAs<TMPVypKorenList>(Stream, Context);
  if (!prurezy || !koreny) throw EReadError("Chyba čtení: fázi mikropiloty chybí seznamy případů");
  Prurezy = std::move(prurezy);
  Koreny = std::move(koreny);
}

// The order must match Load exactly: base part, version, print flag, section cases, root cases.
void TMPFaze::Store(TStream& Stream, std::int32_t Context) const {
  TSedFaze::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Prurezy.get(), Context);
  WriteObject(Stream, Koreny.get(), Context);
}

// The list objects are kept and only cleared, whereas Load replaces them with new ones.
void TMPFaze::Clear() {
  TSedFaze::Clear();
  Tisknout = true;
  if (Prurezy) Prurezy->Clear();
  if (Koreny) Koreny->Clear();
}

// The base class fills the layer first, and the values set here replace or extend that. Without a
// soil the layer stays as the base left it.
void TMPFaze::FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) {
  TSedFaze::FillVrstva(Layers, Index, Soil);
  if (!Soil) return;
  constexpr int kValueNy = 9;
  TQLVrstva1D& layer = *Layers.GetVrstva(Index);
  const bool cohesionless = Soil->GetNesoudrzna();
  SetNesoudrzna(layer, cohesionless);
  // A cohesionless soil gets the fixed 0.3 whatever its own ny says; a cohesive soil with ny = 0.4
  // keeps 0.4.
  layer.Value(kValueNy) = cohesionless ? 0.3 : Soil->ny;
  layer.Value(kValueDelta) = Soil->delta;
}

void TMPFaze::GetXLimits(double& Min, double& Max) {
  Min = Max = 0;
  if (TMPBase* document = GetMPBase()) {
    for (const TXYPt& p : document->GetGeometrie().Body) {
      Min = std::min(Min, p.X);
      Max = std::max(Max, p.X);
    }
  }
}

void TMPFaze::PrepareOutput() {
  TSedFaze::PrepareOutput();
  // The whole document's check, not the stage's alone: a case computed without a tube would stop
  // the output with an internal error in its middle.
  std::string text;
  if (TMPBase* document = GetMPBase())
    document->CheckData(text);
  else
    CheckData(text);
  if (!text.empty()) {
    // Faulty data stop the output only if there is a case to compute. With both lists empty the
    // stage returns quietly, and the rest of the report can still be printed.
    if (Prurezy->GetCount() + Koreny->GetCount() > 0) throw EVeltException(text);
    return;
  }
  for (std::int32_t i = Prurezy->GetBaseIndex(); i <= Prurezy->GetLastIndex(); ++i) {
    TMPVypPrurez& c = *Prurezy->GetPrurez(i);
    c.Vystup = NewCaseOutput(FormatNumber(OutText(3), i));
    // The report computes every case for itself, shown in its frame or not, on a stand-in: the
    // results a case stores with the job stay those its frame computed.
    const TItemStandIn copy(*Prurezy, i, c.Clone(0));
    VypocetPrurez(i, nullptr, c.Vystup.Get());
  }
  for (std::int32_t i = Koreny->GetBaseIndex(); i <= Koreny->GetLastIndex(); ++i) {
    TMPVypKoren& c = *Koreny->GetKoren(i);
    c.Vystup = NewCaseOutput(FormatNumber(OutText(4), i));
    VypocetKoren(i, nullptr, c.Vystup.Get());
  }
}

void TMPFaze::PrepareOutput2() {
  TSedFaze::PrepareOutput2();
  Prurezy->ApplyOutputs();
  Koreny->ApplyOutputs();
}

void TMPFaze::FinishOutput() {
  TSedFaze::FinishOutput();
  Prurezy->TakeOutputs();
  Koreny->TakeOutputs();
}

// With no report the case is computed once, silently. Otherwise each report gets a complete run of
// its own, so two reports mean two computations from the same inputs; the results end up in the
// case either way.
void TMPFaze::VypocetPrurez(std::int32_t Index, velt::report::IVeltVystup* First, velt::report::IVeltVystup* Second) {
  if (!First && !Second) ComputePrurez(Index, nullptr);
  for (velt::report::IVeltVystup* report : {First, Second})
    if (report) ComputePrurez(Index, report);
}

// Reports are handled as in VypocetPrurez: one silent run without any, else one run for each.
void TMPFaze::VypocetKoren(std::int32_t Index, velt::report::IVeltVystup* First, velt::report::IVeltVystup* Second) {
  if (!First && !Second) ComputeKoren(Index, nullptr);
  for (velt::report::IVeltVystup* report : {First, Second})
    if (report) ComputeKoren(Index, report);
}

// Works in three steps: the ideal section's properties, from them the critical force and buckling
// length, and finally the check under the real load. A null Report leaves out the printing but not
// the storing of results.
void TMPFaze::ComputePrurez(std::int32_t Index, velt::report::IVeltVystup* Report) {
  namespace mp = velt::mp;
  TMPBase* document = GetMPBase();
  if (!document) RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  if (!Prurezy->ValidIndex(Index)) RaiseInternalError(kUnit, 5, "takové posouzení průřezu neexistuje");
  TMPVypPrurez& c = *Prurezy->GetPrurez(Index);
  const TMPGeometrie& g = document->GetGeometrie();
  const TMPMaterial& material = document->GetMPMaterial();
  const TMPZatizeni& load = document->GetZatizeni();
  velt::com::IUnknown* tube = g.Trubka.Get();

  if (Report) WriteOutputHeading(Report, OutText(5) + std::to_string(Index));
  const THXMikropResult section = MikropSectionCheck(tube, material.Ocel.Get(), material.Beton.Get(), 1, 1, 0.01, nullptr);
  c.A = section.A;
  c.I = section.I;
  c.E = section.E;

  // The load's N is positive in compression. Zero or tensile load needs no buckling length, as the
  // section check reads it only for a compressive force.
  if (load.N < 1e-5) {
    c.Lcr = 0;
  } else {
    // The tube is dereferenced here; the section check above has already raised an internal error
    // if there was none.
    const mp::TTubeValues t = mp::TubeValues(*g.Trubka);
    const TMPCriticalForce f = MikropCriticalForce(c.KloubKloub, g.Lp, g.Lk, t.D, c.k, c.E, c.I);
    c.m = f.m;
    c.m1 = f.m1;
    c.m2 = f.m2;
    c.Ncr1 = f.Ncr1;
    c.Ncr2 = f.Ncr2;
    c.Ncr = f.Ncr;
    c.Lcr = f.Lcr;
    if (Report) {
      ResetOutputStyle(Report);
      Line(Report, OutText(8) + OutText(c.KloubKloub ? 6 : 7) + ").");
      Line(Report, OutText(9) + mp::Fixed(c.k, 8, 2) + OutText(10));
      Line(Report, OutText(11) + mp::Fixed(c.m, 8, 2));
      Line(Report, OutText(12) + mp::Fixed(c.Ncr, 8, 2) + OutText(13));
      Line(Report, OutText(14) + mp::Fixed(c.Lcr, 8, 2) + OutText(15));
      Line(Report, "");
    }
  }

  // The sign is turned because the section check takes compression as negative: N = 250 kN is
  // passed as -250. Lcr is in metres and gives the slenderness there: with Lcr = 3, I = 8,000,000
  // mm4 and A = 5000 mm2 the radius is 40 mm and the slenderness 3000 / 40 = 75.
  const THXMikropResult r =
      MikropSectionCheck(tube, material.Ocel.Get(), material.Beton.Get(), -load.N, load.M, c.Lcr, Report);
  c.A = r.A;
  c.I = r.I;
  c.E = r.E;
  c.U = r.U;
  c.Vyhovuje = r.Vyhovuje;
  if (Report) {
    // Utilisation is printed as a percentage, 0.85 as 85.00 %. The verdict comes from the
    // unrounded value, so 1.00004 prints as 100.00 % and still counts as not satisfied, while
    // exactly 1 passes.
    WriteOutputSubheading(Report, OutText(16) + mp::Fixed(100 * r.U, 0, 2) + " %");
    if (r.Vyhovuje)
      WriteOutputSatisfied(Report, OutText(17));
    else
      WriteOutputWarning(Report, OutText(18));
    Line(Report, "");
  }
}

// Gathers what the root methods need from the soil profile: the stress at the middle of the root,
// the mean strength along it and its skin area.
TMPKorenSoil TMPFaze::KorenSoil() {
  TMPBase* document = GetMPBase();
  if (!document) RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  const TMPGeometrie& g = document->GetGeometrie();
  // Alfa is in degrees from the vertical, so its cosine turns lengths along the pile into depths.
  // With Alfa = 60, Lp = 6, Lk = 4 and X = 0.5 the root's top, middle and bottom lie at 2.5, 3.5
  // and 4.5.
  const double cosa = std::cos(g.Alfa * std::numbers::pi / 180);
  const double z1 = cosa * g.Lp - g.X;
  const double zm = cosa * (g.Lp + g.Lk / 2) - g.X;
  const double z2 = cosa * (g.Lp + g.Lk) - g.X;

  TMPKorenSoil soil;
  {
    std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(z1, zm);
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
      const TQLVrstva1D& l = *layers->GetVrstva(i);
      // Thickness times unit weight is summed over all layers of the list, including those above
      // the root: 2 m at 18 and 1.5 m at 20 give 36 + 30 = 66.
      soil.Sigma += (l.Dolni - l.Horni) * l.Gama;
    }
  }
  // The difference is the divisor below. For a root of zero length the block is skipped, and Fi
  // and C keep their initial values.
  if (z2 - z1 > 0) {
    std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(z1, z2);
    double fi = 0, c = 0;
    for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
      const TQLVrstva1D& l = *layers->GetVrstva(i);
      // Layers that end at or above the root's top do not count; the tolerance also drops one
      // whose bottom differs from z1 only by rounding. The others enter with full thickness, so
      // the mean relies on a layer boundary at z1, which is passed to CreateVrstvyToDepth.
      if (!(l.Dolni - 1e-5 > z1)) continue;
      fi += (l.Dolni - l.Horni) * l.Fi;
      c += (l.Dolni - l.Horni) * l.C;
    }
    // The mean is weighted by thickness and converted to radians: 1 m at 30 degrees and 3 m at 20
    // give 90 / 4 = 22.5 degrees, or 0.393. The layers' own angles are in degrees.
    soil.Fi = fi / (z2 - z1) * std::numbers::pi / 180;
    soil.C = c / (z2 - z1);
  }
  // The skin area uses the true length along the pile, not its vertical projection: Dk = 0.2 and
  // Lk = 5 give 3.14.
  soil.S = std::numbers::pi * g.Dk * g.Lk;
  return soil;
}

// The case's own method turns the soil values into a capacity, which is compared with the load. F
// and Vyhovuje are stored before the report is looked at, so a silent run leaves the same results
// as a printed one.
void TMPFaze::ComputeKoren(std::int32_t Index, velt::report::IVeltVystup* Report) {
  namespace mp = velt::mp;
  TMPBase* document = GetMPBase();
  if (!document) RaiseInternalError(kUnit, 4, "fáze nemá dokument");
  if (!Koreny->ValidIndex(Index)) RaiseInternalError(kUnit, 6, "takový případ kořene neexistuje");
  TMPVypKoren& c = *Koreny->GetKoren(Index);
  const TMPKorenSoil soil = KorenSoil();
  const double dk = document->GetGeometrie().Dk;
  c.F = c.Capacity(soil, dk);
  // The sign of the load is dropped, so tension and compression are judged alike: N = -300 needs a
  // capacity of 300, and exactly 300 passes.
  const double n = std::fabs(document->GetZatizeni().N);
  c.Vyhovuje = c.F >= n;
  if (!Report) return;

  auto f5 = [](double V) { return mp::Fixed(V, 5, 2); };
  ResetOutputStyle(Report);
  WriteOutputHeading(Report, OutText(19) + std::to_string(Index));
  Line(Report, "");
  const std::string sigma = OutText(21) + f5(soil.Sigma) + OutText(22);
  // Each method prints the input it rests on: the first three the stress at mid-root, Littlejohn
  // the case's second parameter. Lizzi falls under default, as would any method added to the
  // enumeration without a branch here, and prints the diameter factor and the first parameter.
  switch (c.Metoda) {
    case mkBazant: Line(Report, OutText(20)); Line(Report, sigma); break;
    case mkBowles: Line(Report, OutText(23)); Line(Report, sigma); break;
    case mkZweck: Line(Report, OutText(24)); Line(Report, sigma); break;
    case mkLittlejohn:
      Line(Report, OutText(25));
      Line(Report, OutText(26) + f5(c.Parametr2) + OutText(22));
      break;
    default:
      Line(Report, OutText(27));
      Line(Report, OutText(28) + f5(LizziPsi(dk)));
      Line(Report, OutText(29) + f5(c.Parametr1) + OutText(22));
      break;
  }
  Line(Report, OutText(30) + f5(c.F) + OutText(13));
  // The verdict decided above is passed along, so the rounded numbers in the text do not decide it
  // again.
  velt::SetVerdictText(Report, velt::FactorComparison(c.F, n, c.Vyhovuje, 5, 5), c.Vyhovuje);
  Line(Report, "");
}

// Texts 36 to 52 name soil classes and are shared with the friction table in WriteKorenHelp, so
// rewording one changes both tables. The first row differs, with text 92 here and 35 there.
void TMPFaze::WriteModulKHelp(velt::report::IVeltVystup& Doc) const {
  WriteOutputHeading(&Doc, OutText(90));
  Line(&Doc, "");
  static constexpr struct {
    int Text;
    const char *From, *To;
  } kRows[] = {{92, "20 -", "50"},   {36, "30 -", "80"},   {37, "60 -", "160"},  {38, "60 -", "130"},
               {39, "200 -", "400"}, {40, "450 -", "900"}, {41, "40 -", "80"},   {42, "100 -", "200"},
               {43, "300 -", "600"}, {44, "30 -", "60"},   {45, "50 -", "90"},   {46, "80 -", "170"},
               {47, "40 -", "90"},   {48, "120 -", "320"}, {49, "240 -", "440"}, {50, "35 -", "65"},
               {51, "70 -", "110"},  {52, "115 -", "135"}};
  std::vector<std::vector<std::string>> rows;
  // A range is split over two columns, "30 -" and "80", which is why the header row ends with an
  // empty cell.
  for (const auto& r : kRows) rows.push_back({OutText(r.Text), r.From, r.To});
  HelpTable(Doc, {{"1234567890123456789012345678901234567890", 2}, {"123456789", 3}, {"1234", 3}},
            {{OutText(32), OutText(91), ""}}, rows);
  Line(&Doc, "");
}

void TMPFaze::ShowModulKHelp() const {
  ShowHelp(500, 450, [&](velt::report::IVeltVystup& Doc) { WriteModulKHelp(Doc); });
}

// Only mode 1 has content, and only for an existing case that uses the Lizzi method; anything else
// in that mode is internal error 3. Modes 2 and 3 write an empty heading and never look at Index.
void TMPFaze::WriteKorenHelp(velt::report::IVeltVystup& Doc, std::int32_t Mode, std::int32_t Index) const {
  if (Mode < 1 || Mode > 3) RaiseInternalError(kUnit, 2);
  if (Mode != 1) {
    WriteOutputHeading(&Doc, "");
    return;
  }
  if (!Koreny->ValidIndex(Index) || Koreny->GetKoren(Index)->Metoda != mkLizzi) RaiseInternalError(kUnit, 3);

  // Table A: the mean ultimate skin friction by soil class.
  WriteOutputHeading(&Doc, OutText(31));
  Line(&Doc, "");
  static constexpr struct {
    int Text;
    const char *From, *To;
  } kFriction[] = {{35, "40 -", "60"},   {36, "65 -", "85"},   {37, "130 -", "170"}, {38, "110 -", "150"},
                   {39, "140 -", "180"}, {40, "170 -", "230"}, {41, "80 -", "130"},  {42, "120 -", "160"},
                   {43, "160 -", "200"}, {44, "50 -", "70"},   {45, "75 -", "95"},   {46, "125 -", "165"},
                   {47, "90 -", "135"},  {48, "135 -", "165"}, {49, "150 -", "170"}, {50, "80 -", "105"},
                   {51, "90 -", "130"},  {52, "115 -", "155"}};
  std::vector<std::vector<std::string>> rows;
  for (const auto& r : kFriction) rows.push_back({OutText(r.Text), r.From, r.To});
  HelpTable(Doc, {{"1234567890123456789012345678901234567890", 2}, {"123456789", 3}, {"1234", 3}},
            {{OutText(32), OutText(33), ""}, {"      ", OutText(34), ""}}, rows);
  Line(&Doc, "");

  // Table B.
  WriteOutputHeading(&Doc, OutText(53));
  Line(&Doc, "");
  const std::string unit = "[" + velt::mp::UnitText(26, "kPa") + "]";
  HelpTable(Doc, {{"123456789012345678901234567890", 2}, {"123456789012345", 2}, {"123456789012345", 2}},
            {{"      ", OutText(54), ""}, {OutText(32), OutText(55), OutText(56)}, {"      ", unit, unit}},
            {{OutText(57), "200", "100"}, {OutText(58), "150", "80"}, {OutText(59), "100", "50"}});
  Line(&Doc, "");

  // Table C.
  WriteOutputHeading(&Doc, OutText(60));
  Line(&Doc, OutText(61));
  Line(&Doc, "");
  // A group row carries its title in the first of six cells. The other five are filled with empty
  // texts to match the table's six columns.
  auto group = [](int Text) { return std::vector<std::string>{OutText(Text), "", "", "", "", ""}; };
  HelpTable(Doc,
            {{"12345678901234567890", 1}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3}, {"1234567890", 3},
             {"1234567890", 3}},
            {{"", OutText(62), OutText(63), OutText(64), OutText(65), OutText(66)},
             {OutText(67), OutText(68), OutText(69), OutText(70), OutText(70), OutText(71)},
             {"", OutText(72), "       ", OutText(73), OutText(74), OutText(75)}},
            {group(76),
             {OutText(77), "   -   ", "    0    ", "   120   ", "  5-3 ", "1000-1600"},
             group(78),
             {OutText(77), "0.5-3.0", "  0 - 1  ", " 120-220 ", "  7-3 ", " 300-1000"},
             group(79),
             {OutText(80), "  1.0  ", "  1 - 2  ", " 250-400 ", "  7-3 ", " 250-320 "},
             group(81),
             {OutText(80), "2.0-4.0", "  1 - 2  ", " 280-350 ", "  7-5  ", "   230   "},
             group(82),
             {OutText(83), "1.5-4.0", "  2 - 3  ", " 220-350 ", " 12-7  ", " 150-180 "},
             group(84),
             {OutText(85), "1.5-3.0", "  1 - 3  ", " 200-280 ", " 17-8  ", " 130-190 "},
             group(86),
             {OutText(87), "1.0-2.5", "  2 - 3  ", " 150-400 ", " 20-9  ", " 100-130 "},
             group(88),
             {OutText(89), "0.5-2.0", "  3 - 4  ", " 300-450 ", "27-13.5", "  50-70  "}});
}

void TMPFaze::ShowKorenHelp(std::int32_t Mode, std::int32_t Index) const {
  // The mode and the case are checked before a window opens.
  if (Mode < 1 || Mode > 3) RaiseInternalError(kUnit, 2);
  // ValidIndex is tested first so that GetKoren is not asked for a case that does not exist. The
  // condition must stay in step with the one in WriteKorenHelp, which repeats it for direct
  // callers.
  if (Mode == 1 && (!Koreny->ValidIndex(Index) || Koreny->GetKoren(Index)->Metoda != mkLizzi))
    RaiseInternalError(kUnit, 3);
  ShowHelp(650, 400, [&](velt::report::IVeltVystup& Doc) { WriteKorenHelp(Doc, Mode, Index); });
}

velt::com::HRESULT TMPFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  // The cast selects the part of the object that implements this interface; with several base
  // classes its address can differ from that of the stage itself.
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedFaze::QueryInterface(iid, object);
}

// The number is fixed and covers indices 0 to 6, whether or not GetItem has a node for each of
// them.
velt::com::HRESULT TMPFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 7;
  return velt::com::S_OK;
}

// Item is set to null before anything else, so a caller finds null and not a leftover pointer when
// there is no node. That happens for index 2, for an index out of range, and for nodes 1, 3, 4 and
// 5 when the stage has no document.
velt::com::HRESULT TMPFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TMPBase* document = GetMPBase();
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(&GetRozhrani()); break;
      case 1:
        if (document) *Item = velt::ReportNodeOf(&document->GetZeminy());
        break;
      case 3:
        if (document) *Item = velt::ReportNodeOf(&document->GetGeometrie());
        break;
      case 4:
        if (document) *Item = velt::ReportNodeOf(&document->GetMPMaterial());
        break;
      case 5:
        if (document) *Item = velt::ReportNodeOf(&document->GetZatizeni());
        break;
      case 6: *Item = velt::ReportNodeOf(&GetVoda()); break;
      default: break;
    }
  });
}

velt::com::HRESULT TMPFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// A null Doc is accepted and writes nothing. Without a document the title is still written, with
// an empty job name, and the project information is left out.
velt::com::HRESULT TMPFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    const TQLBase* document = TQLFaze::GetBase();
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), document ? document->JobName : std::string()));
    Line(Doc, "");
    if (document) document->WriteProjectInfo(Doc);
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPFazeList, TSedFazeList)

void TMPFazeList::Load(TStream& Stream, std::int32_t Context) {
  TSedFazeList::Load(Stream, Context);
  // The list stores nothing of its own besides this version, but it must still be read, or
  // whatever follows in the stream would be read from the wrong place.
  ReadVersion(Stream, kVersion);
}

void TMPFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TSedFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

TVeltObject* TMPFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TMPFaze> stage = velt::ReadObjectAs<TMPFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  // Ownership passes to the caller; until this point the unique_ptr would free the stage if an
  // error were thrown.
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TMPBase, TSedBase)

TMPBase::TMPBase()
    : TSedBase(std::make_unique<TMPFazeList>()),
      Geometrie(std::make_unique<TMPGeometrie>()),
      MPMaterial(std::make_unique<TMPMaterial>()),
      Zatizeni(std::make_unique<TMPZatizeni>()) {
  (void)registered;
  // The document always starts with one stage, the number Load insists on. The list takes the
  // stage over, and AktFaze only refers to it.
  auto* stage = new TMPFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  Clear();
  SetSoilReportKinds();
  stage->GetPritizeni().Druhy = 0xB87E;
}

// The inputs are destroyed before the base class destroys the stage list, so a stage's destructor
// must not reach for the document's geometry, materials or load.
TMPBase::~TMPBase() {
  Zatizeni.reset();
  MPMaterial.reset();
  Geometrie.reset();
}

void TMPBase::Load(TStream& Stream, std::int32_t Context) {
  TSedBase::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  // As in the stage, the three inputs are read into locals and replace the old ones only once all
  // of them are present.
  auto geometrie = velt::ReadObjectAs<TMPGeometrie>(Stream, Context);
  auto material = velt::ReadObjectAs<TMPMaterial>(Stream, Context);
  auto zatizeni = velt::ReadObjectAs<TMPZatizeni>(Stream, Context);
  if (!geometrie || !material || !zatizeni) throw EReadError("Chyba čtení: dokumentu mikropiloty chybí zadání");
  Geometrie = std::move(geometrie);
  MPMaterial = std::move(material);
  Zatizeni = std::move(zatizeni);
  // A document is one micropile with its one stage, which is the active one.
  TSedFazeList& stages = GetFazeList();
  // No stage, two stages or a single stage of another class all give null here and end in the read
  // error below.
  auto* stage = stages.GetCount() == 1 ? dynamic_cast<TMPFaze*>(stages.GetItem(stages.GetBaseIndex())) : nullptr;
  if (!stage) throw EReadError("Chyba čtení: dokument mikropiloty má mít jednu fázi");
  // Without this AktFaze would still refer to the stage that was active before loading.
  AktFaze = stage;
}

void TMPBase::Store(TStream& Stream, std::int32_t Context) const {
  TSedBase::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Geometrie.get(), Context);
  WriteObject(Stream, MPMaterial.get(), Context);
  WriteObject(Stream, Zatizeni.get(), Context);
}

void TMPBase::Loaded() {
  TSedBase::Loaded();
  // Comes after the base class has finished, so that this program's selection replaces whatever
  // selection the soils hold by then. ApplyProfilConnect does the same.
  SetSoilReportKinds();
}

void TMPBase::Clear() {
  TSedBase::Clear();
  Tisknout = true;
  if (Geometrie) Geometrie->SetDefaults();
  if (MPMaterial) MPMaterial->SetDefaults();
  if (Zatizeni) Zatizeni->SetDefaults();
  // Stays last, so that the resets above do not leave the document marked as changed.
  SetModified(false);
}

// An empty Text means the data can be computed. The base class's message has precedence, and the
// missing tube is reported only if it found nothing. PrepareOutput relies on this test to keep a
// case without a tube from reaching the section check.
void TMPBase::CheckData(std::string& Text) {
  TSedBase::CheckData(Text);
  if (Text.empty() && !Geometrie->Trubka) Text = std::string("Není zadán průřez mikrozivira") + '\r' + "Opravte zadání!";
}

void TMPBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TSedBase::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  SetSoilReportKinds();
}

void TMPBase::SetSoilReportKinds() {
  ZeminaParamSet& set = GetZeminy().ParamSet;
  constexpr std::uint32_t kFirst = 0x0F00519Fu;
  // The constant is split with its lowest byte first, so Bytes[0] becomes 0x9F and Bytes[3] 0x0F,
  // whatever the byte order of the machine.
  for (int i = 0; i < 4; ++i) set.Bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(kFirst >> (8 * i));
  set.Bytes[4] = set.Bytes[5] = 0;
}

// The larger coordinate of point bB sets the scale: for (2, 8) and a KonstantaRoztazeni of 10 the
// size is 8 * 1.3 = 10.4. The points are used as they stand and are not updated here.
double TMPBase::GetDrawSize() const {
  const TXYPt& b = Geometrie->Body[TMPGeometrie::bB];
  return std::max(b.X, b.Y) * 1.3 * KonstantaRoztazeni / 10;
}

TXYRect TMPBase::GetProfilRect() {
  // The points must be updated before bB is read, since the rectangle and GetDrawSize both depend
  // on it.
  Geometrie->UpdatePoints();
  const TXYPt& b = Geometrie->Body[TMPGeometrie::bB];
  double depth = 0;
  if (TMPFaze* stage = GetAktMPFaze()) {
    const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
    if (interfaces.GetCount() > 0) depth = interfaces.GetRozhrani(interfaces.GetLastIndex())->Hloubka;
  }
  // The profile starts 2 to the right of bB but never left of 1: b.X = 3 gives 5, b.X = -4 gives
  // 1. It reaches 1 below the deeper of bB and the last interface, so depths of 8 and 10 give 11.
  const double left = std::max(1.0, b.X + 2.0);
  return TXYRect{left, 0, left + 0.3 * GetDrawSize(), std::max(b.Y, depth) + 1.0};
}

// The origin lies 2 to the left of bH, or of zero if bH is to the right of it: -1.5 gives -3.5,
// and 4 gives -2.
TXYPt TMPBase::GetProfilOrigin() const { return TXYPt{std::min(0.0, Geometrie->Body[TMPGeometrie::bH].X) - 2.0, 0}; }

void TMPBase::GetRezXRange(double& Left, double& Right) {
  const TXYPt& h = Geometrie->Body[TMPGeometrie::bH];
  const TXYPt& b = Geometrie->Body[TMPGeometrie::bB];
  // Called before Left is worked out, because it also updates the points that Left and GetDrawSize
  // are computed from.
  const TXYRect profile = GetProfilRect();
  Left = std::min(h.X, b.X) - 0.4 * GetDrawSize();
  Right = profile.X1;
}

double TMPBase::GetProfilX() const {
  const TXYPt& h = Geometrie->Body[TMPGeometrie::bH];
  const TXYPt& b = Geometrie->Body[TMPGeometrie::bB];
  // With the same points this is the middle of the left margin that GetRezXRange leaves: for a
  // draw size of 10 the margin is 4 wide and this position 2 from the body.
  return std::min(b.X, h.X) - 0.2 * GetDrawSize();
}

velt::com::HRESULT TMPBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TSedBase::QueryInterface(iid, object);
}

velt::com::HRESULT TMPBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 3;
  return velt::com::S_OK;
}

// All three children come from the active stage, so without one every index gives null, though
// GetCount still says 3.
velt::com::HRESULT TMPBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TMPFaze* stage = GetAktMPFaze();
    if (!stage) return;
    switch (Index) {
      case 0: *Item = velt::ReportNodeOf(stage); break;
      case 1: *Item = velt::ReportNodeOf(&stage->GetPrurezy()); break;
      case 2: *Item = velt::ReportNodeOf(&stage->GetKoreny()); break;
      default: break;
    }
  });
}

velt::com::HRESULT TMPBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(93); });
}

// The document node adds no text of its own; the title and project information are written by the
// stage, its first child.
velt::com::HRESULT TMPBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
