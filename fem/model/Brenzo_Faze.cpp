// The finite-element construction stage: its parts, stream, copy and report-tree node, its solver
// work files and the summary of its last analysis.
#include "Brenzo_Base.h"

#include "Brenzo_ReportSupp.h"
#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The text numbers used in this file are offsets from BrenzoBaseTextBase, not absolute resource
// numbers.
std::string OutText(std::int32_t N) { return velt::ReportText(BrenzoBaseTextBase + N); }

// Turns a missing part into a read error, so Load can assign the result directly and the rest of
// the class can dereference its parts without testing them.
template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> part = velt::ReadObjectAs<T>(Stream, Context);
  if (!part) throw EReadError("Chyba čtení: fázi chybí některá z jejích částí");
  return part;
}

// The same rule for the node lists, which have their own reader instead of ReadObjectAs.
std::unique_ptr<TLongintList> ReadLongints(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TLongintList> list = ReadLongintList(Stream, Context);
  if (!list) throw EReadError("Chyba čtení: fázi chybí některý ze seznamů uzlů");
  return list;
}

// The record groups fields by type, so the names don't run in step: Rezerva3 and Rezerva4 go to
// Int3 and Int4, Rezerva5 and Rezerva6 to Flag4 and Flag5. FromRecord must mirror each pair, or a
// value comes back in another field after a save.
TBrenzoNodeStatus ToRecord(const TStatusUzlu& S) {
  TBrenzoNodeStatus r;
  r.Flag1 = S.Volny;
  r.Flag2 = S.AktivniOblast;
  r.Flag3 = S.Podepreny;
  r.Int1 = S.Oblast;
  r.Int2 = S.PoziceVPrvku;
  r.Double1 = S.Rezerva1;
  r.Double2 = S.Rezerva2;
  r.Int3 = S.Rezerva3;
  r.Int4 = S.Rezerva4;
  r.Flag4 = S.Rezerva5;
  r.Flag5 = S.Rezerva6;
  return r;
}

// The exact inverse of ToRecord; change both together.
TStatusUzlu FromRecord(const TBrenzoNodeStatus& R) {
  TStatusUzlu s;
  s.Volny = R.Flag1;
  s.AktivniOblast = R.Flag2;
  s.Podepreny = R.Flag3;
  s.Oblast = R.Int1;
  s.PoziceVPrvku = R.Int2;
  s.Rezerva1 = R.Double1;
  s.Rezerva2 = R.Double2;
  s.Rezerva3 = R.Int3;
  s.Rezerva4 = R.Int4;
  s.Rezerva5 = R.Flag4;
  s.Rezerva6 = R.Flag5;
  return s;
}

// A node-status record takes 40 bytes in the stream.
constexpr std::int64_t kStatusBytes = 40;

// Links the lines to the document and sets their topology type. A negative Kind leaves the type as
// read: Loaded passes 2 for beams, 3 for contacts and -1 for line supports.
void SetLineKinds(TBrenzo_LinieBaseList& List, std::int32_t Kind, IBrenzoDocument* Owner) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TBrenzo_LinieBase* line = List.GetItem(i);
    if (Kind >= 0) line->TopologickyTyp = Kind;
    line->Owner = Owner;
  }
}

// The parameters on the two sides of a beam hold an Owner of their own, which SetLineKinds doesn't
// reach. Either side may be missing.
void SetBeamSides(TBrenzo_DediraPrvekList& List, IBrenzoDocument* Owner) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TBrenzo_DediraPrvek* beam = List.GetItem(i);
    if (beam->ParametryVlevo) beam->ParametryVlevo->Owner = Owner;
    if (beam->ParametryVpravo) beam->ParametryVpravo->Owner = Owner;
  }
}

// Line supports likewise keep parameters with a separate Owner; a support without parameters is
// passed over.
void SetLineSupportParameters(TBrenzoPodepreniLinieList& List, IBrenzoDocument* Owner) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (List.GetItem(i)->Parametry) List.GetItem(i)->Parametry->Owner = Owner;
}

// Two decimals, so 21.0512 becomes 21.05. The buffer holds 63 characters, and longer output is
// cut, not overrun.
std::string Fixed2(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", Value);
  return buffer;
}

// Replaces the first "%d" and nothing else: "a %d b" with 7 gives "a 7 b". A text without the mark
// comes back unchanged, and other percent signs in it are kept as plain characters.
std::string WithInt(const std::string& Fmt, std::int32_t Value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%s", Fmt.c_str());
  const std::string::size_type at = Fmt.find("%d");
  if (at == std::string::npos) return Fmt;
  return Fmt.substr(0, at) + std::to_string(Value) + Fmt.substr(at + 2);
}

}  // namespace

VELT_DEFINE_CLASS(TBrenzoFaze, TQLFaze2D)

TBrenzoFaze::TBrenzoFaze() : TQLFaze2D(nullptr) { CreateParts(); }

// This constructor also makes the solver work files. A stage built by the default constructor has
// no base yet and gets its file names from the stream in Load.
TBrenzoFaze::TBrenzoFaze(TBrenzoBase* ABase) : TQLFaze2D(ABase) {
  CreateParts();
  CreateSolverFileNames();
}

// Runs for both constructors, so the base may be null here; the results then get their document
// later, in Loaded. The sections must exist before SetSectionOwners, which writes into them
// without a test.
void TBrenzoFaze::CreateParts() {
  Tisknout = true;
  TBrenzoBase* base = GetBrenzoBase();
  Vysledky = std::make_unique<TQMKVysledky>(base);
  VysledkyStab = std::make_unique<TQMKVysledky>(base);
  Pritizeni = std::make_unique<TBrenzoPritizeniList>();
  Kotvy = std::make_unique<TBrenzoKotvaList>();
  Dediray = std::make_unique<TBrenzo_DediraPrvekList>();
  Podepreni = std::make_unique<TBrenzoPodepreniList>();
  // The argument is the analysis kind the settings belong to: 0 here, 1 for DataVypocetStab below.
  // GetNastaveni picks between the two by the same numbers.
  DataVypocet = std::make_unique<TBrenzoDataVypocet>(0);
  VystupniUzly = std::make_unique<TLongintList>();
  DataVypocetStab = std::make_unique<TBrenzoDataVypocet>(1);
  PodepreniGener = std::make_unique<TBrenzoPodepreniList>();
  Oblasti = std::make_unique<TBrenzo_OblastiList>();
  Kontakty = std::make_unique<TBrenzo_KontaktList>();
  DediraySit = std::make_unique<TBrenzo_DediraPrvekList>();
  KontaktySit = std::make_unique<TBrenzo_KontaktList>();
  Skupiny = std::make_unique<velt::fem::TQMKSkupiny>();
  UzlyTerenu = std::make_unique<TLongintList>();
  PodepreniLinie = std::make_unique<TBrenzoPodepreniLinieList>();
  PodepreniLinieSit = std::make_unique<TBrenzoPodepreniLinieList>();
  CreateSections();
  SetSectionOwners();
  ChybyVstupu = velt::com::ComPtr<velt::errorlist::IVeltErrorList>(velt::errorlist::ErrorList::Create().Get());
}

// Load calls this too, before it reads sections, so a section that an older stream lacks is still
// there as a new object.
void TBrenzoFaze::CreateSections() {
  VystupAktivace = std::make_unique<TBrenzoVystupAktivaceRozhr>(this);
  VystupPodepreni = std::make_unique<TBrenzoVystupPodepreni>(this, false, true);
  VystupNastaveni = std::make_unique<TBrenzoVystupNastaveniVypoctu>(this, 0);
  VystupNastaveniStab = std::make_unique<TBrenzoVystupNastaveniVypoctu>(this, 1);
  VystupVysledky = std::make_unique<TBrenzoVystupVysledkyFaze>(this);
  VystupVypocet = std::make_unique<TBrenzoVystupVysledkyVypocetFaze>(this);
  VystupStab = std::make_unique<TBrenzoVystupVysledkyStabFaze>(this);
  VystupMasiv = std::make_unique<TBrenzoVystupVysledkyMasivFaze>(this);
  VystupDediray = std::make_unique<TBrenzoVystupVysledkyDedirayFaze>(this);
  VystupKotvy = std::make_unique<TBrenzoVystupVysledkyKotvyFaze>(this);
  VystupReakce = std::make_unique<TBrenzoVystupVysledkyReakceFaze>(this);
  VystupKontakty = std::make_unique<TBrenzoVystupVysledkyKontaktyFaze>(this);
  VystupTypKotev0 = std::make_unique<TBrenzoVystupRozpery_Verizay>(this);
  VystupTypKotev1 = std::make_unique<TBrenzoVystupRozpery_Verizay>(this);
  VystupTypKotev2 = std::make_unique<TBrenzoVystupRozpery_Verizay>(this);
  VystupKotvy1 = std::make_unique<TBrenzoVystupVysledkyKotvyFaze>(this);
  VystupKotvy2 = std::make_unique<TBrenzoVystupVysledkyKotvyFaze>(this);
  VystupKotvyStab1 = std::make_unique<TBrenzoVystupVysledkyKotvyFaze>(this);
  VystupKotvyStab2 = std::make_unique<TBrenzoVystupVysledkyKotvyFaze>(this);
  VystupPodepreniLinie = std::make_unique<TBrenzoVystupPodepreni>(this, false, false);
}

// Links the report sections to this stage and gives them their kinds. It has to run again whenever
// sections are replaced: Load puts newly read objects into the pointers, and those must not be
// used before they point to this stage.
void TBrenzoFaze::SetSectionOwners() {
  for (TBrenzoVystupFaze* s :
       {static_cast<TBrenzoVystupFaze*>(VystupAktivace.get()), static_cast<TBrenzoVystupFaze*>(VystupNastaveni.get()),
        static_cast<TBrenzoVystupFaze*>(VystupNastaveniStab.get()), static_cast<TBrenzoVystupFaze*>(VystupVysledky.get()),
        static_cast<TBrenzoVystupFaze*>(VystupVypocet.get()), static_cast<TBrenzoVystupFaze*>(VystupStab.get()),
        static_cast<TBrenzoVystupFaze*>(VystupMasiv.get()), static_cast<TBrenzoVystupFaze*>(VystupDediray.get()),
        static_cast<TBrenzoVystupFaze*>(VystupKotvy.get()), static_cast<TBrenzoVystupFaze*>(VystupReakce.get()),
        static_cast<TBrenzoVystupFaze*>(VystupKontakty.get()), static_cast<TBrenzoVystupFaze*>(VystupTypKotev0.get()),
        static_cast<TBrenzoVystupFaze*>(VystupTypKotev1.get()), static_cast<TBrenzoVystupFaze*>(VystupTypKotev2.get()),
        static_cast<TBrenzoVystupFaze*>(VystupKotvy1.get()), static_cast<TBrenzoVystupFaze*>(VystupKotvy2.get()),
        static_cast<TBrenzoVystupFaze*>(VystupKotvyStab1.get()), static_cast<TBrenzoVystupFaze*>(VystupKotvyStab2.get())})
    s->Faze = this;
  // Sets the kinds again after a load, so they follow from the member that holds the section and
  // not from what the stream contained.
  VystupNastaveni->Typ = 0;
  VystupNastaveniStab->Typ = 1;
  // The two support sections are linked through Vlastnik instead of Faze and are therefore not in
  // the loop above. Bodove tells them apart: true for point supports, false for line supports.
  VystupPodepreni->Vlastnik = this;
  VystupPodepreni->ZaDokument = false;
  VystupPodepreni->Bodove = true;
  VystupPodepreniLinie->Vlastnik = this;
  VystupPodepreniLinie->ZaDokument = false;
  VystupPodepreniLinie->Bodove = false;
  // These kinds match cases 3 to 5 of GetItem, which show section 0, 1 or 2 when Kotvy holds items
  // of that kind.
  VystupTypKotev0->Typ = 0;
  VystupTypKotev1->Typ = 1;
  VystupTypKotev2->Typ = 2;
  // Each pair is Typ and then Daridovuv. The second number is 0 for the first three sections and 1
  // for the two Stab sections, so VystupKotvyStab2 gets Typ 2 and Daridovuv 1.
  const std::pair<TBrenzoVystupVysledkyKotvyFaze*, std::pair<int, int>> anchors[] = {
      {VystupKotvy.get(), {0, 0}},      {VystupKotvy1.get(), {1, 0}},     {VystupKotvy2.get(), {2, 0}},
      {VystupKotvyStab1.get(), {1, 1}}, {VystupKotvyStab2.get(), {2, 1}}};
  for (const auto& [section, kinds] : anchors) {
    section->Typ = kinds.first;
    section->Daridovuv = kinds.second;
  }
}

// Removes the stage's work files of both kinds. The base, if set, must still be alive here,
// because it supplies the folder. The step and iteration files are named in both passes; the
// second pass finds them gone, which is no error.
TBrenzoFaze::~TBrenzoFaze() {
  ChybyVstupu = nullptr;
  DeleteSolverFiles(0);
  DeleteSolverFiles(1);
}

// Null when the stage has no base or a base of another class, so callers test the result.
TBrenzoBase* TBrenzoFaze::GetBrenzoBase() const { return dynamic_cast<TBrenzoBase*>(TQLFaze::GetBase()); }

// Null without a base and also before the base has a mesh; both cases look the same to the caller.
velt::fem::TQMKData* TBrenzoFaze::GetSitData() const {
  TBrenzoBase* base = GetBrenzoBase();
  return base ? base->SitData.get() : nullptr;
}

// Copies the found nodes from a list with its own base index into a vector counted from 0. Without
// a mesh, or when nothing is found, the result is empty.
std::vector<std::int32_t> TBrenzoFaze::MeshNodesAt(const TXYPt& P) const {
  std::vector<std::int32_t> nodes;
  const velt::fem::TQMKData* mesh = GetSitData();
  if (!mesh) return nodes;
  const std::unique_ptr<TLongintList> found = mesh->MeshNodesAt(P);
  if (found)
    for (std::int32_t i = found->GetBaseIndex(); i <= found->GetLastIndex(); ++i) nodes.push_back(found->GetValue(i));
  return nodes;
}

// A stage without a mesh reports 0 elements, the same as an empty mesh.
std::int32_t TBrenzoFaze::MeshElementCount() const {
  const velt::fem::TQMKData* mesh = GetSitData();
  return mesh ? static_cast<std::int32_t>(mesh->Elements.size()) : 0;
}

// An unknown Kind gives null here, while GetNastaveni raises an internal error for it. Use this
// one where the kind may be out of range and the result is tested.
TBrenzoDataVypocet* TBrenzoFaze::GetDataVypocet(std::int32_t Kind) const {
  return Kind == 0 ? DataVypocet.get() : Kind == 1 ? DataVypocetStab.get() : nullptr;
}

// 0 selects Podepreni and 1 PodepreniGener; other numbers give null, so the result needs a test.
TBrenzoPodepreniList* TBrenzoFaze::GetPodepreni(std::int32_t Which) const {
  return Which == 0 ? Podepreni.get() : Which == 1 ? PodepreniGener.get() : nullptr;
}

// Hands out a writable reference even from a const stage. The kind is checked because a wrong
// number would otherwise silently fall to the stability results.
TQMKVysledky& TBrenzoFaze::GetVysledky(std::int32_t Kind) const {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 65);
  return Kind == 0 ? *Vysledky : *VysledkyStab;
}

// The settings counterpart of GetVysledky, with the same check; it also holds KodVysledku, which
// the summary methods read.
TBrenzoDataVypocet& TBrenzoFaze::GetNastaveni(std::int32_t Kind) const {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 21);
  return Kind == 0 ? *DataVypocet : *DataVypocetStab;
}

// ---- Stream

void TBrenzoFaze::Store(TStream& Stream, std::int32_t Context) const {
  // The order of these writes is the file format. Load reads in the same order and tests the
  // version for the groups from VysledkyStab on, so a new item belongs at the end, with a raised
  // kVersion and a matching test in Load.
  TQLFaze2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, Vysledky.get(), Context);
  // The work files by name alone: their folder is the session's own (every use looks them up in
  // it), so a file opened and saved again keeps its bytes and holds no private path.
  const auto bare = [](const std::string& Name) { return fs::path(Name).filename().string(); };
  // The stability log is not in this group: it is written further down, where Load expects it for
  // version 2 and later.
  for (const std::string* s : {&SouborRestartOut, &SouborRestartStep, &SouborLog, &SouborRestartIter})
    WriteString(Stream, bare(*s));
  WriteObject(Stream, Pritizeni.get(), Context);
  WriteObject(Stream, Kotvy.get(), Context);
  WriteObject(Stream, Dediray.get(), Context);
  WriteObject(Stream, Podepreni.get(), Context);
  WriteObject(Stream, DataVypocet.get(), Context);
  WriteObject(Stream, VystupniUzly.get(), Context);
  WriteObject(Stream, VysledkyStab.get(), Context);
  WriteObject(Stream, DataVypocetStab.get(), Context);
  WriteString(Stream, bare(SouborLogStab));
  WriteObject(Stream, PodepreniGener.get(), Context);
  WriteObject(Stream, Oblasti.get(), Context);
  // The soils of the regions are written as codes against the base's soils and rigid bodies, so a
  // stage without a base can't be stored. This holds for Clone as well, which goes through Store.
  const TBrenzoBase* base = GetBrenzoBase();
  if (!base) RaiseInternalError(kBrenzoBaseUnit, 66, "fáze ukládána bez svého dokumentu");
  // Must follow the regions directly, since Load calls ReadSoilCodes right after reading them.
  Oblasti->WriteSoilCodes(Stream, base->GetZeminy(), base->GetTuhaTelesa());
  WriteObject(Stream, Kontakty.get(), Context);
  WriteObject(Stream, DediraySit.get(), Context);
  WriteObject(Stream, KontaktySit.get(), Context);
  WriteObject(Stream, Skupiny.get(), Context);
  // The sections read for version 8. VystupKontakty and the later anchor sections are written
  // separately below, because Load reads them under higher version tests.
  for (const TVeltObject* s : {static_cast<const TVeltObject*>(VystupAktivace.get()),
                               static_cast<const TVeltObject*>(VystupPodepreni.get()),
                               static_cast<const TVeltObject*>(VystupNastaveni.get()),
                               static_cast<const TVeltObject*>(VystupNastaveniStab.get()),
                               static_cast<const TVeltObject*>(VystupVysledky.get()),
                               static_cast<const TVeltObject*>(VystupVypocet.get()),
                               static_cast<const TVeltObject*>(VystupStab.get()),
                               static_cast<const TVeltObject*>(VystupMasiv.get()),
                               static_cast<const TVeltObject*>(VystupDediray.get()),
                               static_cast<const TVeltObject*>(VystupKotvy.get()),
                               static_cast<const TVeltObject*>(VystupReakce.get())})
    WriteObject(Stream, s, Context);
  // The count goes first; Load checks it against the bytes left before it reserves memory.
  WriteInteger(Stream, static_cast<std::int32_t>(StatusUzlu.size()));
  for (const TStatusUzlu& s : StatusUzlu) WriteNodeStatus(Stream, ToRecord(s));
  WriteObject(Stream, UzlyTerenu.get(), Context);
  WriteObject(Stream, VystupKontakty.get(), Context);
  WriteObject(Stream, PodepreniLinie.get(), Context);
  WriteObject(Stream, PodepreniLinieSit.get(), Context);
  WriteObject(Stream, VystupTypKotev0.get(), Context);
  WriteObject(Stream, VystupTypKotev1.get(), Context);
  WriteObject(Stream, VystupTypKotev2.get(), Context);
  WriteObject(Stream, VystupKotvy1.get(), Context);
  WriteObject(Stream, VystupKotvy2.get(), Context);
  WriteObject(Stream, VystupKotvyStab1.get(), Context);
  WriteObject(Stream, VystupKotvyStab2.get(), Context);
  WriteObject(Stream, VystupPodepreniLinie.get(), Context);
}

void TBrenzoFaze::Load(TStream& Stream, std::int32_t Context) {
  // Reads what Store wrote. Where an older version lacks a part, an empty one is put in its place,
  // so the pointers are set whatever the version. The document links are not restored here; the
  // base has to be set and Loaded called afterwards.
  TQLFaze2D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Vysledky = ReadPart<TQMKVysledky>(Stream, Context);
  // The names come without a folder; InWorkFolder adds it at each use.
  SouborRestartOut = ReadString(Stream);
  SouborRestartStep = ReadString(Stream);
  SouborLog = ReadString(Stream);
  SouborRestartIter = ReadString(Stream);
  Pritizeni = ReadPart<TBrenzoPritizeniList>(Stream, Context);
  Kotvy = ReadPart<TBrenzoKotvaList>(Stream, Context);
  Dediray = ReadPart<TBrenzo_DediraPrvekList>(Stream, Context);
  Podepreni = ReadPart<TBrenzoPodepreniList>(Stream, Context);
  DataVypocet = ReadPart<TBrenzoDataVypocet>(Stream, Context);
  VystupniUzly = ReadLongints(Stream, Context);
  if (version >= 1) {
    VysledkyStab = ReadPart<TQMKVysledky>(Stream, Context);
    DataVypocetStab = ReadPart<TBrenzoDataVypocet>(Stream, Context);
  } else {
    // There is no document to pass yet; Loaded sets it.
    VysledkyStab = std::make_unique<TQMKVysledky>(nullptr);
    DataVypocetStab = std::make_unique<TBrenzoDataVypocet>(1);
  }
  // Before version 2 the stream holds a single log name, and both analyses then refer to that
  // file.
  SouborLogStab = version >= 2 ? ReadString(Stream) : SouborLog;
  PodepreniGener = version >= 3 ? ReadPart<TBrenzoPodepreniList>(Stream, Context) : std::make_unique<TBrenzoPodepreniList>();
  if (version >= 4) {
    Oblasti = ReadPart<TBrenzo_OblastiList>(Stream, Context);
    // Keeps the codes only. They can be turned into soils once the base is known, which Loaded
    // does through ResolveSoilCodes.
    Oblasti->ReadSoilCodes(Stream);
  } else {
    Oblasti = std::make_unique<TBrenzo_OblastiList>();
  }
  Kontakty = version >= 5 ? ReadPart<TBrenzo_KontaktList>(Stream, Context) : std::make_unique<TBrenzo_KontaktList>();
  if (version >= 6) {
    DediraySit = ReadPart<TBrenzo_DediraPrvekList>(Stream, Context);
    KontaktySit = ReadPart<TBrenzo_KontaktList>(Stream, Context);
  } else {
    DediraySit = std::make_unique<TBrenzo_DediraPrvekList>();
    KontaktySit = std::make_unique<TBrenzo_KontaktList>();
  }
  Skupiny = version >= 7 ? ReadPart<velt::fem::TQMKSkupiny>(Stream, Context) : std::make_unique<velt::fem::TQMKSkupiny>();
  // New sections for the whole stage first; the reads below replace those the stream contains.
  // That is why the section reads need no else branch.
  CreateSections();
  // A stream older than version 8 has no node states, and old ones must not survive the load.
  StatusUzlu.clear();
  if (version >= 8) {
    VystupAktivace = ReadPart<TBrenzoVystupAktivaceRozhr>(Stream, Context);
    VystupPodepreni = ReadPart<TBrenzoVystupPodepreni>(Stream, Context);
    VystupNastaveni = ReadPart<TBrenzoVystupNastaveniVypoctu>(Stream, Context);
    VystupNastaveniStab = ReadPart<TBrenzoVystupNastaveniVypoctu>(Stream, Context);
    VystupVysledky = ReadPart<TBrenzoVystupVysledkyFaze>(Stream, Context);
    VystupVypocet = ReadPart<TBrenzoVystupVysledkyVypocetFaze>(Stream, Context);
    VystupStab = ReadPart<TBrenzoVystupVysledkyStabFaze>(Stream, Context);
    VystupMasiv = ReadPart<TBrenzoVystupVysledkyMasivFaze>(Stream, Context);
    VystupDediray = ReadPart<TBrenzoVystupVysledkyDedirayFaze>(Stream, Context);
    VystupKotvy = ReadPart<TBrenzoVystupVysledkyKotvyFaze>(Stream, Context);
    VystupReakce = ReadPart<TBrenzoVystupVysledkyReakceFaze>(Stream, Context);
    const std::int32_t count = ReadInteger(Stream);
    // Refuses a damaged count before memory is reserved for it. With 400 bytes left at most 400 /
    // 40 = 10 records can follow, so a count of 11 is an error, as is a negative one.
    if (count < 0 || count > velt::BytesLeft(Stream) / kStatusBytes)
      throw EReadError("Chyba čtení: poškozený stav uzlů fáze");
    StatusUzlu.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) StatusUzlu.push_back(FromRecord(ReadNodeStatus(Stream)));
  }
  UzlyTerenu = version >= 9 ? ReadLongints(Stream, Context) : std::make_unique<TLongintList>();
  if (version >= 10) VystupKontakty = ReadPart<TBrenzoVystupVysledkyKontaktyFaze>(Stream, Context);
  if (version >= 11) {
    PodepreniLinie = ReadPart<TBrenzoPodepreniLinieList>(Stream, Context);
    PodepreniLinieSit = ReadPart<TBrenzoPodepreniLinieList>(Stream, Context);
  } else {
    PodepreniLinie = std::make_unique<TBrenzoPodepreniLinieList>();
    PodepreniLinieSit = std::make_unique<TBrenzoPodepreniLinieList>();
  }
  if (version >= 12) {
    VystupTypKotev0 = ReadPart<TBrenzoVystupRozpery_Verizay>(Stream, Context);
    VystupTypKotev1 = ReadPart<TBrenzoVystupRozpery_Verizay>(Stream, Context);
    VystupTypKotev2 = ReadPart<TBrenzoVystupRozpery_Verizay>(Stream, Context);
    VystupKotvy1 = ReadPart<TBrenzoVystupVysledkyKotvyFaze>(Stream, Context);
    VystupKotvy2 = ReadPart<TBrenzoVystupVysledkyKotvyFaze>(Stream, Context);
  }
  if (version >= 13) {
    VystupKotvyStab1 = ReadPart<TBrenzoVystupVysledkyKotvyFaze>(Stream, Context);
    VystupKotvyStab2 = ReadPart<TBrenzoVystupVysledkyKotvyFaze>(Stream, Context);
    VystupPodepreniLinie = ReadPart<TBrenzoVystupPodepreni>(Stream, Context);
  }
  // The sections read above are new objects without a link to this stage.
  SetSectionOwners();
}

// Copies by writing the stage to memory and reading it back, so the copy holds exactly what Store
// and Load carry; a field added to the class but not to the stream is lost here. The stage must
// have a base, or Store raises an error.
std::unique_ptr<TVeltObject> TBrenzoFaze::Clone(std::int32_t Context) const {
  TMemoryStream stream;
  WriteObject(stream, this, Context);
  // Writing leaves the position at the end; reading has to start at the beginning.
  stream.SetPosition(0);
  std::unique_ptr<TBrenzoFaze> copy = velt::ReadObjectAs<TBrenzoFaze>(stream, Context);
  // The base comes before Loaded, which takes the owners and the soils of the regions from it.
  copy->SetBase(GetBrenzoBase());
  copy->Loaded();
  return copy;
}

// Restores what the stream can't hold: the pointers to the document, the soils behind the region
// codes and the section links. With no base the owners become null and the codes stay unresolved
// until a later call with a base.
void TBrenzoFaze::Loaded() {
  TQLFaze2D::Loaded();
  TBrenzoBase* base = GetBrenzoBase();
  Vysledky->SetDocument(base);
  VysledkyStab->SetDocument(base);
  SetLineKinds(*Dediray, 2, base);
  SetLineKinds(*DediraySit, 2, base);
  SetBeamSides(*Dediray, base);
  SetBeamSides(*DediraySit, base);
  SetLineKinds(*Kontakty, 3, base);
  SetLineKinds(*KontaktySit, 3, base);
  Podepreni->SetOwner(base);
  SetLineKinds(*PodepreniLinie, -1, base);
  SetLineKinds(*PodepreniLinieSit, -1, base);
  SetLineSupportParameters(*PodepreniLinie, base);
  SetLineSupportParameters(*PodepreniLinieSit, base);
  // Needs the same two lists that Store passed to WriteSoilCodes.
  if (base) Oblasti->ResolveSoilCodes(base->GetZeminy(), base->GetTuhaTelesa());
  SetSectionOwners();
  // The list of input errors is not stored, so a loaded stage starts with an empty one.
  ChybyVstupu = velt::com::ComPtr<velt::errorlist::IVeltErrorList>(velt::errorlist::ErrorList::Create().Get());
}

// Calling this on a stage of this class is a programming error and ends in an internal error.
void TBrenzoFaze::UpdateVoda() { RaiseInternalError(kBrenzoBaseUnit, 63); }

// Clears the values and then the files behind them. The step and iteration files are named by both
// kinds, so clearing either kind removes them.
void TBrenzoFaze::ClearResults(std::int32_t Kind) {
  ClearResultValues(Kind);
  DeleteSolverFiles(Kind);
}

// Clears the results but leaves the work files alone. GetVysledky comes first and raises for an
// unknown Kind before anything has been changed.
void TBrenzoFaze::ClearResultValues(std::int32_t Kind) {
  TQMKVysledky& results = GetVysledky(Kind);
  results.Clear();
  results.AllocateValues(0);
  results.Stav = TQMKVysledky::kEmpty;
  for (std::int32_t i = Kotvy->GetBaseIndex(); i <= Kotvy->GetLastIndex(); ++i) Kotvy->GetItem(i)->ClearResults(Kind);
  // An item eliminated in an earlier stage stays eliminated: it takes no part in this stage's
  // analysis, so no result of this stage would say so.
  Kotvy->KeepStates(Kind);
  // Podepreni keeps its items and loses their results, while PodepreniGener is emptied altogether.
  // Both happen for either Kind.
  Podepreni->ClearResults();
  PodepreniGener->Clear();
}

// ---- Solver files

void TBrenzoFaze::CreateSolverFileNames() {
  // Without a base there is no work folder; the names stay empty, and DeleteSolverFiles and
  // TakeOverSolverFiles skip empty names.
  TBrenzoBase* base = GetBrenzoBase();
  if (!base) return;
  // The three arrays run in parallel: entry 3, for instance, joins "~LS", the label
  // Restart_Stab_LOG and SouborLogStab. A new file needs an entry in each and a higher loop limit.
  const char* prefixes[] = {"OUT", "~ST", "~LN", "~LS", "~IT"};
  const char* labels[] = {"Restart_OUT", "Restart_STEP", "Restart_Standard_LOG", "Restart_Stab_LOG", "Restart_ITER"};
  std::string* names[] = {&SouborRestartOut, &SouborRestartStep, &SouborLog, &SouborLogStab, &SouborRestartIter};
  std::string failed;
  for (int i = 0; i < 5; ++i) {
    // The folder and prefix are joined as they are, so PracovniSlozka has to end with a separator.
    // mkstemp then overwrites the six X in place, and the string afterwards holds the real name.
    std::string pattern = base->PracovniSlozka + prefixes[i] + "XXXXXX";
    // mkstemp makes the file itself, so its name stays this stage's inside the private folder.
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      // The file is needed by name, not through this descriptor, which would otherwise stay open
      // for the life of the program.
      close(fd);
    } else {
      // Failures are collected so that the user gets one notice for the stage instead of up to
      // five.
      failed += std::string(labels[i]) + ": " + pattern + "\r";
    }
    *names[i] = pattern;
  }
  if (!failed.empty())
    base->Notice("Nepodařilo se založit restart soubory pro výpočet!\r(\r" + failed +
                 ")\rVýpočet programu nemusí probíhat správně!");
}

// Removes the files of one analysis kind from the work folder. A stage without a base deletes
// nothing.
void TBrenzoFaze::DeleteSolverFiles(std::int32_t Kind) const {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 87);
  const TBrenzoBase* base = GetBrenzoBase();
  if (!base) return;
  std::vector<const std::string*> files;
  // Each kind has its own log, the OUT file belongs to kind 0, and the step and iteration files
  // are shared by both.
  if (Kind == 1) files.push_back(&SouborLogStab);
  if (Kind == 0) {
    files.push_back(&SouborRestartOut);
    files.push_back(&SouborLog);
  }
  files.push_back(&SouborRestartStep);
  files.push_back(&SouborRestartIter);
  for (const std::string* name : files) {
    if (name->empty()) continue;
    std::error_code ec;
    // The overload with an error code doesn't throw for a file that can't be removed, which
    // matters because the destructor calls this method. The error is dropped, and a missing file
    // is not an error at all.
    fs::remove(base->InWorkFolder(*name), ec);
  }
}

// Copies the contents of the previous stage's files into this stage's own files, so an analysis
// can go on from there while the names stay separate. Stage 3 takes the files of stage 2; stage 1
// has nobody to take them from.
void TBrenzoFaze::TakeOverSolverFiles() const {
  const TBrenzoBase* base = GetBrenzoBase();
  if (!base) return;
  const std::int32_t index = GetIndex();
  if (index <= 1) return;
  const TBrenzoFaze* prev = base->GetFaze(index - 1);
  const std::pair<const std::string*, const std::string*> pairs[] = {
      {&prev->SouborRestartOut, &SouborRestartOut},   {&prev->SouborRestartStep, &SouborRestartStep},
      {&prev->SouborLog, &SouborLog},                 {&prev->SouborLogStab, &SouborLogStab},
      {&prev->SouborRestartIter, &SouborRestartIter}};
  for (const auto& [from, to] : pairs) {
    if (from->empty() || to->empty()) continue;
    const std::string source = base->InWorkFolder(*from);
    std::error_code ec;
    // A missing source leaves this stage's file as it is. Overwriting is needed because
    // CreateSolverFileNames has already created the target, and copy_file would refuse an existing
    // one. Copy errors are not reported.
    if (fs::exists(source, ec))
      fs::copy_file(source, base->InWorkFolder(*to), fs::copy_options::overwrite_existing, ec);
  }
}

// ---- Result summary

bool TBrenzoFaze::RunFinished(std::int32_t Kind) const {
  // GetNastaveni raises for a kind other than 0 and 1, so the last line serves kind 1 alone.
  const std::int32_t code = GetNastaveni(Kind).KodVysledku;
  // A stress analysis stopped by the user keeps the state it had reached; one that ran out of
  // arc-length steps ran without errors to the load it reached. The strength reduction ends
  // through its own limits (relaxations, the minimum factor, an unrealistic or below-one factor)
  // with the safety factor it found.
  if (Kind == 0) return code == 0 || code == 15 || code == 16;
  // Code 7, for example, counts as finished here but not for a stress analysis; 4, 6 and 11 are
  // unfinished for both.
  return code == 0 || code == 1 || code == 2 || code == 7 || code == 8 || code == 15 || code == 16;
}

// Builds the texts about how the run ended without writing them; WriteResultSummary prints them.
// The result may be empty, as for code 2 of kind 0 or code 0 of kind 1.
std::vector<std::string> TBrenzoFaze::RunOutcomeLines(std::int32_t Kind) const {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 18);
  const TBrenzoDataVypocet& settings = GetNastaveni(Kind);
  std::vector<std::string> lines;
  const auto line = [&](std::int32_t N) { lines.push_back(OutText(N)); };
  // The default load history ends at 1e-6, which the output file prints as 0.000001: that is the
  // whole load. The file prints six decimals, so only that value is taken for it; a fraction of 0
  // (no load step converged) is 0 %.
  const auto percent = [&] {
    const double fraction = settings.DosazeneZatizeni;
    // A fraction of 0.75 gives "75.00" and 0.000001 gives "100.00". The tolerance is half of the
    // last printed decimal, so 0 still gives "0.00".
    return Fixed2(std::fabs(fraction - 0.000001) < 5e-7 ? 100.0 : fraction * 100.0);
  };
  const std::string unit = "%";
  // The arc-length branch of result code 15: the computation stopped at its step limit.
  const auto arcLength = [&](bool WriteFull) {
    // Only methods 0 and 1 are known; another value is an internal error, numbered by analysis
    // kind.
    if (settings.MetodaVypoctu != 0 && settings.MetodaVypoctu != 1)
      RaiseInternalError(kBrenzoBaseUnit, Kind == 0 ? 69 : 70);
    // With the other method, code 15 adds no line.
    if (settings.MetodaVypoctu != TBrenzoDataVypocet::kArcLength) return;
    // True up to a fraction of about 1.000001; a larger one, such as 1.2, fails the test.
    const bool reached = settings.DosazeneZatizeni < 1.0 || std::fabs(settings.DosazeneZatizeni - 1.0) < 1e-6;
    // The step count has to equal the limit exactly. With a limit of 50, a run of 50 steps gets
    // the three lines about the limit; one of 49 gets the plain load line, and that only if
    // WriteFull is set.
    if (reached && settings.PocetKrokuArcLength == settings.ArcLengthMaxPocetVypoctKroku) {
      line(30);
      lines.push_back(velt::fem::FillText(OutText(31), {percent(), unit}));
      lines.push_back(WithInt(OutText(32), settings.ArcLengthMaxPocetVypoctKroku));
    } else if (WriteFull) {
      lines.push_back(velt::fem::FillText(OutText(4), {percent(), unit}));
    }
  };

  if (Kind == 0) {
    switch (settings.KodVysledku) {
      case 0: lines.push_back(velt::fem::FillText(OutText(4), {percent(), unit})); break;
      case 1:
        line(5);
        lines.push_back(velt::fem::FillText(OutText(6), {percent(), unit}));
        break;
      // Writes nothing, and needs its own case so that it doesn't reach the default text with the
      // bare code.
      case 2: break;
      case 4: for (std::int32_t n : {7, 8, 9, 10, 11}) line(n); break;
      case 11: line(12); break;
      case 15: arcLength(true); break;
      case 16:
        line(13);
        lines.push_back(velt::fem::FillText(OutText(6), {percent(), unit}));
        break;
      // An unknown code is printed as a number, so it shows in the report instead of passing
      // without a word.
      default: lines.push_back(WithInt(OutText(14), settings.KodVysledku));
    }
    return lines;
  }
  // The stability run is described by its reason for ending. A load percentage appears only
  // through the step-limit lines of code 15, since arcLength is called without WriteFull.
  switch (settings.KodVysledku) {
    case 0: break;
    case 1: line(23); break;
    case 2: line(24); break;
    case 4: for (std::int32_t n : {7, 8, 9, 25}) line(n); break;
    case 6: line(26); break;
    case 7: line(27); break;
    case 8: line(28); break;
    case 11: line(12); break;
    case 15: arcLength(false); break;
    case 16: line(13); break;
    default: lines.push_back(WithInt(OutText(14), settings.KodVysledku));
  }
  return lines;
}

// Writes the summary of one analysis, or a single warning when there are no results for it. The
// kind is checked before Doc, so a wrong kind raises an error even without a document.
void TBrenzoFaze::WriteResultSummary(std::int32_t Kind, velt::report::IVeltVystup* Doc, bool Heading) const {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 18);
  if (!Doc) return;
  const TQMKVysledky& results = GetVysledky(Kind);
  const TBrenzoDataVypocet& settings = GetNastaveni(Kind);
  const auto line = [&](std::int32_t N) { Doc->WriteLine(OutText(N).c_str()); };
  const auto outcome = [&] {
    for (const std::string& text : RunOutcomeLines(Kind)) Doc->WriteLine(text.c_str());
  };

  if (Kind == 0) {
    // The warning stands in for the whole summary; not even the heading is written.
    if (!results.IsComputed()) {
      WriteOutputWarning(Doc, OutText(15));
      return;
    }
    if (Heading) WriteOutputHeading(Doc, OutText(3));
    // This extra line concerns the first stage alone, and only when its GeostatickaStandardni is
    // off.
    if (GetIndex() == 1 && !settings.GeostatickaStandardni) line(34);
    outcome();
    return;
  }

  // A computed run may still have no safety factor. The "not given" value is a NaN, which doesn't
  // compare equal even to itself, hence the bytewise IsUndefinedFloat.
  if (!results.IsComputed() || velt::fem::IsUndefinedFloat(results.StupenStability)) {
    WriteOutputWarning(Doc, OutText(29));
    return;
  }
  if (Heading) WriteOutputHeading(Doc, OutText(16));
  // Within this method `fs` is the safety factor and hides the file-system alias of the same name.
  const double fs = results.StupenStability;
  // The safety factor is the result of the run whichever strength is reduced; the table of the
  // reduced parameters is written when both are.
  Doc->WriteLine((OutText(17) + Fixed2(fs)).c_str());
  if (settings.RedukceParametruZeminy == 2) {
    line(18);
    // The table divides by the factor, so a factor of practically 0 leaves it out; the line above
    // it is still written.
    if (std::fabs(fs) > 1e-6) {
      const TBrenzoBase* base = GetBrenzoBase();
      velt::fem::BeginReportTable(Doc, {{"1234567", velt::report::AlignRight},
                                        {"1234567890", velt::report::AlignRight},
                                        {"1234567890", velt::report::AlignRight}});
      velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(19), OutText(20), OutText(21)});
      velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(22), "[°]  ", "[kPa]  "});
      Doc->EndHeader();
      for (std::int32_t r = Oblasti->GetBaseIndex(); r <= Oblasti->GetLastIndex(); ++r) {
        const TQLZemina* soil = Oblasti->GetItem(r)->Zemina;
        // Regions without a soil and those with a rigid body get no row. Without a base the rigid
        // bodies can't be recognised and are not filtered out.
        if (!soil) continue;
        if (base && base->GetTuhaTelesa().IndexOf(soil) != -1) continue;
        const double pi = std::acos(-1.0);
        // The tangent of the friction angle is reduced, not the angle itself, and cohesion is
        // divided directly. With a factor of 1.5, 30° becomes atan(0.5774 / 1.5), about 21.05°,
        // and a cohesion of 12 becomes 8.00.
        const double phi = std::atan(std::tan(soil->fi * pi / 180.0) / fs) * 180.0 / pi;
        // The number is the region's position counted from 1, whatever the list's base index.
        // Skipped regions keep their number, so the column may have gaps.
        velt::WriteReportRow(Doc, velt::kOutputBlack,
                             {std::to_string(r - Oblasti->GetBaseIndex() + 1) + "  ", Fixed2(phi) + " ",
                              Fixed2(soil->c / fs) + " "});
      }
      Doc->EndTable();
    }
  }
  // The outcome lines close the summary, after the factor and the table.
  outcome();
}

// ---- Report tree

velt::com::HRESULT TBrenzoFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first, then the children interface, and the inherited class
  // answers for the rest.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFaze2D::QueryInterface(iid, object);
}

// Writes just the title with the stage number and the job name, which is empty without a base. The
// contents of the stage are reached through GetCount and GetItem.
velt::com::HRESULT TBrenzoFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    const TBrenzoBase* base = GetBrenzoBase();
    WriteOutputTitle(Doc, velt::JobTitle(WithInt(OutText(1), GetIndex()), base ? base->JobName : std::string()));
  });
}

velt::com::HRESULT TBrenzoFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(33) + std::to_string(GetIndex()); });
}

velt::com::HRESULT TBrenzoFaze::GetPrinted(std::int16_t* Printed) { return TQLReportItem::GetPrinted(Printed); }
velt::com::HRESULT TBrenzoFaze::SetPrinted(std::int16_t Printed) { return TQLReportItem::SetPrinted(Printed); }

velt::com::HRESULT TBrenzoFaze::GetCount(std::int32_t* Count) {
  // The count is fixed and has to match cases 0 to 12 of GetItem. A section with nothing to show
  // still keeps its position, so the indices of the others don't shift.
  if (!Count) return velt::com::E_POINTER;
  *Count = 13;
  return velt::com::S_OK;
}

// Success with a null Item means that the section at this index is empty in this stage. An index
// outside 0 to 12 is an internal error.
velt::com::HRESULT TBrenzoFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TVeltObject* child = nullptr;
    const TBrenzoBase* base = GetBrenzoBase();
    switch (Index) {
      // The outline may be missing altogether, so it is tested before its count.
      case 0: child = GetNasep().Obrys && GetNasep().Obrys->GetCount() > 0 ? &GetNasep() : nullptr; break;
      case 1: child = GetZarez().GetCount() > 0 ? &GetZarez() : nullptr; break;
      case 2: child = base && base->GetRozhrani()->GetCount() > 0 ? VystupAktivace.get() : nullptr; break;
      case 3:
      case 4:
      case 5: {
        TBrenzoVystupRozpery_Verizay* sections[] = {VystupTypKotev0.get(), VystupTypKotev1.get(), VystupTypKotev2.get()};
        // Index 3, 4 or 5 stands for anchor kind 0, 1 or 2; index 4 gives VystupTypKotev1 if there
        // is an item of kind 1.
        child = Kotvy->CountOfKind(Index - 3) > 0 ? sections[Index - 3] : nullptr;
        break;
      }
      case 6:
        // Asking for the item changes the list: its topology display is switched off before it
        // goes into the report. The contact list below is treated the same way.
        DediraySit->ZobrazitTopologii = false;
        child = DediraySit->GetCount() > 0 ? DediraySit.get() : nullptr;
        break;
      case 7:
        KontaktySit->ZobrazitTopologii = false;
        child = KontaktySit->GetCount() > 0 ? KontaktySit.get() : nullptr;
        break;
      case 8: child = Podepreni->GetCount() > 0 ? VystupPodepreni.get() : nullptr; break;
      case 9: child = PodepreniLinieSit->GetCount() > 0 ? VystupPodepreniLinie.get() : nullptr; break;
      case 10: child = Pritizeni->GetCount() > 0 ? Pritizeni.get() : nullptr; break;
      // Water and results are offered without a test for content, unlike the sections above.
      case 11: child = &GetVoda(); break;
      case 12: child = VystupVysledky.get(); break;
      default: RaiseInternalError(kBrenzoBaseUnit, 1);
    }
    if (!child) return;
    void* p = nullptr;
    // A child that doesn't provide the report interface leaves Item null, just like an empty
    // section.
    if (child->QueryInterface(velt::report::IReportItem::iid(), &p) == velt::com::S_OK)
      *Item = static_cast<velt::report::IReportItem*>(p);
  });
}
