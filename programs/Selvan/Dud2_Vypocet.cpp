/*
 * Keeps, resets and streams the record of one stage's analysis, and writes its heading into a
 * report. Construction makes every row and then calls Reset, which dereferences them, so the rows
 * have to exist first. Store and Load go through the same fields in the same order, and Load uses
 * the version number to tell which trailing fields the stream holds. Load also puts a fresh object
 * wherever the stream yields none, so the rows and the solver results are not null afterwards. The
 * report methods take their title from a text base registered at start-up.
 */
#include "Dud2_Vypocet.h"

#include "Dud2_Vstupy.h"
#include "MemVystup.h"
#include "OutputStyles.h"
#include "WRStrRes.h"
#include "String_Common.h"
#include "WRStream.h"

namespace {

// The initializer runs during static initialization and is there for its side effects. The text
// base is registered by address, so GetTitle and WriteVypis use the number that stands in it when
// they are called.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDud2VypocetTextUnit, &Dud2VypocetTextBase);
  RegisterPersistentClasses({TDud2_Vypocet::StaticClass()});
  return true;
}();

// Gives an empty row whose first index is 1, the base that ReadRow also sets on rows from a
// stream.
std::unique_ptr<TQLRadaBodu> NewRow() {
  auto row = std::make_unique<TQLRadaBodu>(0.0, 10.0);
  row->SetBaseIndex(1);
  return row;
}

// A stream that holds no row gives an empty one instead of null, because Rows, Reset and the
// callers dereference without a test. The base index is set after reading, so it is 1 whichever
// way the row came about.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  if (!row) row = NewRow();
  row->SetBaseIndex(1);
  return row;
}

}  // namespace

// Zero until the registered text unit is given its number; the title is the text at this base plus
// 1.
std::int32_t Dud2VypocetTextBase = 0;

VELT_DEFINE_CLASS(TDud2_Vypocet, TVeltObject)

TDud2_Vypocet::TDud2_Vypocet()
    : AktivniPred(NewRow()), KlidovyPred(NewRow()), PasivniPred(NewRow()), AktivniZa(NewRow()), KlidovyZa(NewRow()),
      PasivniZa(NewRow()), TlakPred(NewRow()), TlakZa(NewRow()), ModulPred(NewRow()), ModulZa(NewRow()),
      OpravaZa(NewRow()), RezervaRada1(NewRow()), OpravaPred(NewRow()), RezervaRada2(NewRow()),
      ModulPredNovy(NewRow()), ModulZaNovy(NewRow()), ModulPredStary(NewRow()), ModulZaStary(NewRow()),
      VysledkyMKP(std::make_unique<TVystupy_MKP>()), Podrobne(velt::report::CoVeltMemVystupChecks::Create()),
      PosunZa(NewRow()) {
  (void)registered;
  Reset();
}

TDud2_Vypocet::~TDud2_Vypocet() = default;

// The pointers are borrowed from the members. Load replaces the row objects themselves, so a
// pointer taken before a Load must not be used after it. PosunZa is not among them and has to be
// handled separately, as Reset does.
std::array<TQLRadaBodu*, 18> TDud2_Vypocet::Rows() const {
  return {AktivniPred.get(),  KlidovyPred.get(),    PasivniPred.get(), AktivniZa.get(),     KlidovyZa.get(),
          PasivniZa.get(),    TlakPred.get(),       TlakZa.get(),      ModulPred.get(),     ModulZa.get(),
          OpravaZa.get(),     RezervaRada1.get(),   OpravaPred.get(),  RezervaRada2.get(),  ModulPredNovy.get(),
          ModulZaNovy.get(),  ModulPredStary.get(), ModulZaStary.get()};
}

// Clears the rows in place, so pointers obtained from Rows stay valid here, unlike after Load.
// Kresba becomes 4 | 8 = 12: the significant values are drawn, with hatching.
void TDud2_Vypocet::Reset() {
  Rezerva = 0;
  Stav = kNespocteno;
  Stranka = 0;
  Kresba = kKreslitVyznamne | kSrafovat;
  VelikostPopisu = 4;
  Tisknout = true;
  for (TQLRadaBodu* row : Rows()) row->Clear();
  PosunZa->Clear();
  VysledkyMKP->Reset();
  // The check marks are a COM reference that can be empty, so unlike the rows they are tested
  // first.
  if (Podrobne) Podrobne->Clear();
  PocetIteraci = 0;
  Nezkonvergovalo = false;
}

// Each read must match the write at the same place in Store, as the stream carries no field names.
// The range checks stand right after the reads, so a damaged file fails at the field concerned.
void TDud2_Vypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Read ahead of the record's own fields because the last two, PocetIteraci and PosunZa, depend
  // on it.
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Stav = ReadInteger(Stream);
  // A file cannot leave the stage in the middle of an iteration or in an unknown state.
  if (Stav != kSpocteno && Stav != kNestabilni && Stav != kNespocteno) Stav = kNespocteno;
  Stranka = ReadInteger(Stream);
  // The frame shows one of its three pages of results.
  velt::RequireInRange({velt::WholeValue(Stranka, kStrankaRange, "stránka výsledků")});
  Kresba = ReadByte(Stream);
  VelikostPopisu = ReadInteger(Stream);
  // The analysis frame shows one of the three ways of drawing the values and one of the three
  // label sizes: a file with neither is damaged.
  if (!(Kresba & (kKreslitVse | kNekreslitHodnoty | kKreslitVyznamne)))
    throw EReadError("Chyba čtení: kresba hodnot " + std::to_string(Kresba) + " není žádná ze tří nabízených.");
  velt::RequireInRange({{static_cast<double>(VelikostPopisu), velt::kLabelSizeRange, "velikost popisu", 0}});
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TQLRadaBodu>* rows[] = {&AktivniPred, &KlidovyPred, &PasivniPred, &AktivniZa, &KlidovyZa,
                                          &PasivniZa,   &AktivniPred, &TlakPred,    &TlakZa,    &ModulPred,
                                          &ModulZa,     &OpravaZa,    &RezervaRada1, &OpravaPred, &RezervaRada2,
                                          &ModulPredNovy, &ModulZaNovy, &ModulPredStary, &ModulZaStary};
  // The list has nineteen entries for eighteen rows: AktivniPred stands first and again seventh,
  // and the seventh read replaces the first. Removing the repeat would make TlakPred take the
  // second copy and shift every later read.
  for (std::unique_ptr<TQLRadaBodu>* row : rows) *row = ReadRow(Stream);
  // A stream without results gives an empty results object, which the checks below can then
  // dereference.
  std::unique_ptr<TVystupy_MKP> results = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
  VysledkyMKP = results ? std::move(results) : std::make_unique<TVystupy_MKP>();
  // The extremes the analysis derived from its courses are values of any quantity: one that is no
  // number would stand as "nan" in the text output. Each is named as the print calls it.
  const TVystupy_MKP& r = *VysledkyMKP;
  velt::RequireInRange({{r.ExtDeformace, velt::kAnyQuantityRange, "největší deformace"},
                        {r.ExtPootoceni, velt::kAnyQuantityRange, "největší pootočení"},
                        {r.ExtPosouvajici, velt::kAnyQuantityRange, "Maximální posouvající síla"},
                        {r.ExtNapeti, velt::kAnyQuantityRange, "největší napětí"},
                        {r.MaxMoment, velt::kAnyQuantityRange, "největší moment"},
                        {r.MinMoment, velt::kAnyQuantityRange, "nejmenší moment"},
                        {r.MaxAbsMoment, velt::kAnyQuantityRange, "Maximální moment"}});
  ReadChecks(Stream, Podrobne, "výpočtu fáze");
  // The count the print reports of the iterations done: none below 0.
  PocetIteraci = version >= 1 ? ReadInteger(Stream) : 0;
  velt::RequireInRange({velt::WholeValue(PocetIteraci, kPocetIteraciRange, "počet iterací modulu reakce podloží")});
  // A version 0 record ends before the iteration count, version 1 has the count but no PosunZa,
  // and version 2 has both. Reading either one from an older record would consume bytes that
  // belong to whatever follows.
  if (version >= 2) {
    PosunZa = ReadRow(Stream);
  } else {
    PosunZa = std::make_unique<TQLRadaBodu>(0.0, 10.0);
    PosunZa->SetBaseIndex(1);
  }
  // The detailed output and the convergence warning are not in the stream, so those of an earlier
  // analysis are dropped here, not left beside the loaded results.
  PodrobneVystup = nullptr;
  Nezkonvergovalo = false;
}

// Writes the kVersion layout, whatever version the record was loaded from. A new field belongs at
// the end, with a higher kVersion and a matching test in Load.
void TDud2_Vypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteInteger(Stream, Stav);
  WriteInteger(Stream, Stranka);
  WriteByte(Stream, Kresba);
  WriteInteger(Stream, VelikostPopisu);
  WriteBoolean(Stream, Tisknout);
  // AktivniPred is repeated in seventh place to keep the stream layout that Load expects.
  const TQLRadaBodu* rows[] = {AktivniPred.get(), KlidovyPred.get(), PasivniPred.get(), AktivniZa.get(),
                               KlidovyZa.get(),   PasivniZa.get(),   AktivniPred.get(), TlakPred.get(),
                               TlakZa.get(),      ModulPred.get(),   ModulZa.get(),     OpravaZa.get(),
                               RezervaRada1.get(), OpravaPred.get(), RezervaRada2.get(), ModulPredNovy.get(),
                               ModulZaNovy.get(), ModulPredStary.get(), ModulZaStary.get()};
  for (const TQLRadaBodu* row : rows) WriteRadaBodu(Stream, row);
  WriteObject(Stream, VysledkyMKP.get(), Context);
  WriteChecks(Stream, Podrobne);
  WriteInteger(Stream, PocetIteraci);
  WriteRadaBodu(Stream, PosunZa.get());
}

// The report interfaces are tried first and the base class answers for the rest.
velt::com::HRESULT TDud2_Vypocet::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TDud2_Vypocet::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(Dud2VypocetTextBase + 1); });
}

// A null Doc ends the guarded body before anything is written. Otherwise the output is the
// heading, with the same text as GetTitle, and one empty line.
velt::com::HRESULT TDud2_Vypocet::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, velt::ReportText(Dud2VypocetTextBase + 1));
    Doc->WriteLine("");
  });
}
