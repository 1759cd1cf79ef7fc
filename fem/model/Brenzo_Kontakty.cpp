/*
 * Holds a contact between parts of the model: its defaults, its stored form and its printed
 * parameters, along with the list that reads contacts from a stream and prints them as a table.
 * Registration at start-up supplies the base number that each report text is looked up from and
 * makes both classes known to the stream code. Load and Store must keep the same field order, with
 * the version deciding which later fields are read. The model value chooses the branch in both
 * reports, so Load refuses an unknown one before anything is printed.
 */
#include "Brenzo_Kontakty.h"

#include "Brenzo_ReportSupp.h"
#include "Brenzo_VolneLinie.h"
#include "ComPtr.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"
#include "Brenzo_ItemMarks.h"

namespace {

// Runs during static initialisation. It passes the address of KontaktyTextBase, not its value, so
// the base can be filled in later and OutText reads it afresh on each call.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kKontaktyTextUnit, &KontaktyTextBase);
  RegisterPersistentClasses({TBrenzo_Kontakt::StaticClass(), TBrenzo_KontaktList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(KontaktyTextBase + N); }

// Offsets added to KontaktyTextBase. The three model texts must stay consecutive and in the order
// of the model constants, because WriteParameters computes kTxtElasticky + Model: model 2 gives 2
// + 2 = 4, which is kTxtSawTooth.
enum : std::int32_t {
  kTitle = 1, kTxtElasticky = 2, kTxtMohrCoulomb = 3, kTxtSawTooth = 4, kTypKontaktu = 5, kKsElast = 6,
  kKnElast = 7, kRedC = 8, kRedTreni = 9, kSoudrznost = 10, kKoefTreni = 11, kDilatance = 12,
  kDrsnost = 13, kKs = 14, kKn = 15, kTopologie = 16, kParametry = 17, kGeometrie = 18, kCislo = 19,
  kModel = 20, kRed = 21, kCDc = 22, kMuDmu = 23, kPsi = 24, kKsHead = 25, kKnHead = 26, kKont = 27,
  kKontaktu = 28, kPar = 29, kAkt = 30, kZmena = 31, kPar2 = 32, kMohrCoulShort = 33, kAno = 34,
  kNe = 35, kAnoCell = 36, kNeCell = 37, kLegenda = 38
};

std::string StressUnit() { return velt::fem::QLUnitName(velt::ql_unit::kStress, "kPa"); }
std::string AngleUnit() { return velt::fem::QLUnitName(velt::ql_unit::kAngle, "°"); }
// The reduction factors and the friction coefficient are plain ratios; the contact stiffnesses
// have no quantity object of their own.
constexpr char kFactorUnit[] = "-";
constexpr char kStiffnessUnit[] = "kN/m3";
// Two decimals whatever the size, so a ratio of 0.001 prints as zero although the contact keeps
// its full value.
std::string Plain(double V) { return velt::FloatToFixedStr(0, 2, V); }

}  // namespace

// The constant initialiser takes effect before any run-time initialisation, so it can't overwrite
// a base set through the registration above. A value computed at run time here would be assigned
// after that registration.
std::int32_t KontaktyTextBase = 0;

namespace velt::fem {

// Falls back in two cases, when the quantity has no object and when its object hands out no
// format; only then does FallbackDecimals count.
std::string QLValueText(int Quantity, double Value, int FallbackDecimals) {
  if (auto q = velt::QLUnit(Quantity)) {
    velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  return velt::FloatToFixedStr(0, FallbackDecimals, Value);
}

// The fallback is used when there is no quantity object or its call fails. A name returned with
// success is taken as it is, even an empty one.
std::string QLUnitName(int Quantity, const char* Fallback) {
  if (auto q = velt::QLUnit(Quantity)) {
    std::string unit;
    if (velt::com::SUCCEEDED(q->GetUnitName(&unit))) return unit;
  }
  return Fallback;
}

}  // namespace velt::fem

VELT_DEFINE_CLASS(TBrenzo_Kontakt, TBrenzo_LinieBase)

TBrenzo_Kontakt::TBrenzo_Kontakt() { (void)g_registered; }

// Only this constructor sets the contact defaults. An object made by the default constructor gets
// the same fields from Load, which assigns each of them for every version.
TBrenzo_Kontakt::TBrenzo_Kontakt(IBrenzoDocument* AOwner) : TBrenzo_LinieBase(AOwner) {
  (void)g_registered;
  SetKontaktDefaults();
}

void TBrenzo_Kontakt::SetKontaktDefaults() {
  SetDefaults();
  PriznakyKontaktu = 0;
  Soudrznost = 0;
  KoefTreni = 0.5773502691896257;
  PevnostTah = 0;
  Ks = Kn = 10000.0;
  Zmena = false;
  Model = kMohrCoulomb;
  // A new contact works with reduction factors, here 1.0, so the reports show those and not
  // Soudrznost and KoefTreni. Load starts from the opposite value for older files.
  Redukce = true;
  Dilatance = 0;
  RedukceC = RedukceTreni = 1.0;
  Drsnost = 0;
}

// Reads in the order Store writes. Version 1 added the model, version 2 the reductions and
// dilatancy, version 3 Drsnost; a version 1 file therefore ends after Model and gets factors of
// 1.0 and zero angles.
void TBrenzo_Kontakt::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 3);
  ReadSet(Stream, &PriznakyKontaktu, 1);
  Soudrznost = ReadDouble(Stream);
  KoefTreni = ReadDouble(Stream);
  PevnostTah = ReadDouble(Stream);
  Ks = ReadDouble(Stream);
  Kn = ReadDouble(Stream);
  Zmena = ReadBoolean(Stream);
  Model = version >= 1 ? ReadInteger(Stream) : kMohrCoulomb;
  // Every use of the model (its name, the dialog, the report, the solver input) takes it for one
  // of the three: a damaged file is refused here rather than failing later.
  velt::RequireInRange({velt::WholeValue(Model, {kElasticky, kSawTooth}, "Materiálový model")});
  // Files from before the reductions gave c and mu themselves: they keep doing so.
  Redukce = false;
  Dilatance = 0;
  RedukceC = RedukceTreni = 1.0;
  if (version >= 2) {
    Redukce = ReadBoolean(Stream);
    Dilatance = ReadDouble(Stream);
    RedukceC = ReadDouble(Stream);
    RedukceTreni = ReadDouble(Stream);
  }
  Drsnost = version >= 3 ? ReadDouble(Stream) : 0;
  // Checked last, so the values filled in for older files pass the same limits as those read. The
  // fields are already overwritten when a value is refused, so the object must not be used after
  // that.
  velt::RequireInRange({{Soudrznost, kSoudrznostRange, "Soudržnost c"},
                        {KoefTreni, kKoefTreniRange, "Koeficient tření μ"},
                        {PevnostTah, kPevnostTahRange, "pevnost v tahu"},
                        {Ks, kTuhostRange, "Smyková tuhost ks"},
                        {Kn, kTuhostRange, "Normálová tuhost kn"},
                        {Dilatance, kDilatanceRange, "Úhel dilatance ψ"},
                        {RedukceC, kRedukceRange, "δc"},
                        {RedukceTreni, kRedukceRange, "δμ"},
                        {Drsnost, kDrsnostRange, "Úhel drsnosti α"}});
}

// A new field belongs at the end, with a higher version here and a matching condition in Load;
// putting it in between would shift every later read in existing files.
void TBrenzo_Kontakt::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBase::Store(Stream, Context);
  WriteVersion(Stream, 3);
  // Flags of 0x0D are stored as 0x08: the three low bits are dropped and the rest is kept.
  WriteItemFlags(Stream, PriznakyKontaktu);
  WriteDouble(Stream, Soudrznost);
  WriteDouble(Stream, KoefTreni);
  WriteDouble(Stream, PevnostTah);
  WriteDouble(Stream, Ks);
  WriteDouble(Stream, Kn);
  WriteBoolean(Stream, Zmena);
  WriteInteger(Stream, Model);
  WriteBoolean(Stream, Redukce);
  WriteDouble(Stream, Dilatance);
  WriteDouble(Stream, RedukceC);
  WriteDouble(Stream, RedukceTreni);
  WriteDouble(Stream, Drsnost);
}

// The names are indexed by the model constants, so their order must match. A value outside 0 to 2
// raises an error instead of reading past the array.
std::string TBrenzo_Kontakt::ModelName(std::int32_t Model) {
  static const char* const names[] = {"Elastický", "Mohr-Coulomb", "SawTooth"};
  if (Model < 0 || Model > 2) RaiseInternalError(kKontaktyUnit, 1);
  return names[Model];
}

// The model is checked before Doc, so a wrong one raises even when there is no output to write to.
// An elastic contact ends after its two stiffnesses, since strength and angles play no part in its
// report.
void TBrenzo_Kontakt::WriteParameters(velt::report::IVeltVystup* Doc) const {
  using velt::fem::FillText;
  if (Model < 0 || Model > 2) RaiseInternalError(kKontaktyUnit, 2);
  if (!Doc) return;
  const std::string ks = Plain(Ks), kn = Plain(Kn);
  Doc->WriteText(OutText(kTypKontaktu).c_str());
  Doc->WriteLine(OutText(kTxtElasticky + Model).c_str());
  if (Model == kElasticky) {
    Doc->WriteLine(FillText(OutText(kKsElast), {ks, kStiffnessUnit}).c_str());
    Doc->WriteLine(FillText(OutText(kKnElast), {kn, kStiffnessUnit}).c_str());
    return;
  }
  // Either the factors or the contact's own cohesion and friction are printed, never both, so the
  // reader sees which pair is in force.
  if (Redukce) {
    Doc->WriteLine(FillText(OutText(kRedC), {Plain(RedukceC)}).c_str());
    Doc->WriteLine(FillText(OutText(kRedTreni), {Plain(RedukceTreni)}).c_str());
  } else {
    Doc->WriteLine(FillText(OutText(kSoudrznost),
                            {velt::fem::QLValueText(velt::ql_unit::kStress, Soudrznost), StressUnit()}).c_str());
    Doc->WriteLine(FillText(OutText(kKoefTreni), {Plain(KoefTreni)}).c_str());
  }
  // Mohr-Coulomb reports dilatancy; the only model left here is SawTooth, which reports Drsnost
  // instead.
  if (Model == kMohrCoulomb)
    Doc->WriteLine(FillText(OutText(kDilatance),
                            {velt::fem::QLValueText(velt::ql_unit::kAngle, Dilatance), AngleUnit()}).c_str());
  else
    Doc->WriteLine(FillText(OutText(kDrsnost),
                            {velt::fem::QLValueText(velt::ql_unit::kAngle, Drsnost), AngleUnit()}).c_str());
  Doc->WriteLine(FillText(OutText(kKs), {ks, kStiffnessUnit}).c_str());
  Doc->WriteLine(FillText(OutText(kKn), {kn, kStiffnessUnit}).c_str());
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzo_KontaktList, TBrenzo_LinieBaseList)

TBrenzo_KontaktList::TBrenzo_KontaktList() {
  (void)g_registered;
  Clear();
}

void TBrenzo_KontaktList::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBaseList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzo_KontaktList::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBaseList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

// Emptying the list also turns its printing back on. The constructor relies on this for its
// starting values.
void TBrenzo_KontaktList::Clear() {
  TBrenzo_LinieBaseList::Clear();
  Rezerva = 0;
  Tisk = true;
}

// The caller takes ownership of the returned contact.
TVeltObject* TBrenzo_KontaktList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzo_Kontakt::StaticClass(), Context).release();
}

VELT_BRENZO_OWN_PRINT_FLAG(TBrenzo_KontaktList)

std::string TBrenzo_KontaktList::GetTitleText() const { return OutText(kTitle); }

// An empty list or a missing Doc counts as success and writes nothing, not even a heading. The
// rest runs inside ReportGuard, whose result is returned.
velt::com::HRESULT TBrenzo_KontaktList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc || GetCount() == 0) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    // Read once, so that the columns, both heading rows and every data row follow the same layout.
    const bool topo = ZobrazitTopologii;
    WriteOutputHeading(Doc, OutText(topo ? kTopologie : kGeometrie));
    WriteTable(Doc, 1);
    WriteOutputHeading(Doc, OutText(kParametry));
    std::vector<velt::fem::TReportColumn> columns;
    if (topo)
      columns = {{"12345", AlignRight}, {"1234567890", AlignLeft}, {"1234", AlignLeft}};
    else
      columns = {{"12345", AlignRight}, {"1234", AlignLeft}, {"12345", AlignLeft},
                 {"1234567890", AlignLeft}, {"1234", AlignLeft}, {"123456789", AlignRight},
                 {"123456789", AlignRight}};
    // Brings the table to 3 + 5 = 8 columns with topology and 7 + 3 = 10 without. Both heading
    // rows and each data row must have exactly as many cells.
    for (int k = 0; k < (topo ? 5 : 3); ++k) columns.push_back({"1234567890", AlignRight});
    velt::fem::BeginReportTable(Doc, columns);
    const std::string factor = std::string("[") + kFactorUnit + "]";
    const std::string stiffness = std::string("[") + kStiffnessUnit + "] ";
    std::vector<std::string> first{OutText(kCislo), OutText(kModel), OutText(kRed), OutText(kCDc),
                                   OutText(kMuDmu), OutText(kPsi), OutText(kKsHead), OutText(kKnHead)};
    std::vector<std::string> second{OutText(kKont), OutText(kKontaktu), OutText(kPar),
                                    "[" + StressUnit() + "]," + factor, factor + "," + factor,
                                    "[" + AngleUnit() + "]   ", stiffness, stiffness};
    // Goes in right after the number column, where the rows below put their activity and change
    // cells.
    if (!topo) {
      first.insert(first.begin() + 1, {OutText(kAkt), OutText(kZmena)});
      second.insert(second.begin() + 1, {"", OutText(kPar2)});
    }
    velt::WriteReportRow(Doc, velt::kOutputBlue, first);
    velt::WriteReportRow(Doc, velt::kOutputBlue, second);
    velt::com::OleCheck(Doc->EndHeader());
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzo_Kontakt* k = GetItem(i);
      // The printed number is one above the index: the item at index 0 appears as 1.
      std::vector<std::string> cells{std::to_string(i + 1) + " "};
      if (!topo) {
        cells.push_back(OutText(k->Aktivni ? kAnoCell : kNeCell));
        cells.push_back(OutText(k->Zmena ? kAnoCell : kNeCell));
      }
      switch (k->Model) {
        case TBrenzo_Kontakt::kElasticky:
          // The four blanks stand for reduction, both strength values and the angle, so that the
          // stiffnesses still land in the last two columns.
          cells.insert(cells.end(), {OutText(kTxtElasticky), "", "", "", ""});
          break;
        case TBrenzo_Kontakt::kMohrCoulomb:
        case TBrenzo_Kontakt::kSawTooth: {
          const bool mc = k->Model == TBrenzo_Kontakt::kMohrCoulomb;
          cells.push_back(OutText(mc ? kMohrCoulShort : kTxtSawTooth));
          cells.push_back(OutText(k->Redukce ? kAno : kNe));
          if (k->Redukce) {
            cells.push_back(Plain(k->RedukceC) + "  ");
            cells.push_back(Plain(k->RedukceTreni) + "  ");
          } else {
            cells.push_back(velt::fem::QLValueText(velt::ql_unit::kStress, k->Soudrznost) + "  ");
            cells.push_back(Plain(k->KoefTreni) + "  ");
          }
          // One column serves both angles: dilatancy for Mohr-Coulomb, Drsnost for SawTooth.
          cells.push_back(velt::fem::QLValueText(velt::ql_unit::kAngle, mc ? k->Dilatance : k->Drsnost) + "  ");
          break;
        }
        // The error number tells the layouts apart: 7 with topology, 3 without.
        default: RaiseInternalError(kKontaktyUnit, topo ? 7 : 3);
      }
      cells.push_back(Plain(k->Ks));
      cells.push_back(Plain(k->Kn));
      velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
    }
    velt::com::OleCheck(Doc->EndTable());
    Doc->WriteLine("");
    Doc->WriteLine(OutText(kLegenda).c_str());
    Doc->WriteLine("");
  });
}
