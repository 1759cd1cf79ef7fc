/*
 * Holds the beam document and its construction stage: it checks the input, starts the analysis,
 * stores and loads the model and offers it as a tree of report nodes. The document owns segments,
 * load cases, combinations, supports, subsoil and results, while the stage reaches them through
 * GetDediraBase and keeps the output document of the last analysis. Compute runs CheckData and
 * goes on to ComputeResults when no message came back. Model changes go through InvalidateResults,
 * and the document offers the output as a node while VysledkyPlatne holds. Load cases exist twice,
 * as cases with loads and as entries that the combinations refer to; both lists must keep the same
 * order and length, and LinkLoadCases must run whenever one of the linked lists is replaced.
 */
#include "Dedira_Base.h"

#include "ComUtils.h"
#include "Dedira_Vypocet.h"
#include "FZatStavCommon.h"
#include "JobTitle.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStream.h"
#include "WRStrRes.h"

#include <cmath>

// The text unit's registration below receives the address of this variable. DediraBaseText adds
// its own number to it, so texts are named by their offset in the unit.
std::int32_t DediraBaseTextBase = 0;

std::string DediraBaseText(std::int32_t N) { return velt::ReportText(DediraBaseTextBase + N); }

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDediraBaseTextUnit, &DediraBaseTextBase);
  RegisterPersistentClasses({TDediraFaze::StaticClass(), TDediraFazeList::StaticClass()});
  // The program table's modules know the document only by name; where this program is linked
  // its real document is the one read.
  RegisterPersistentClassReplacing(TDediraBase::StaticClass());
  return true;
}();

constexpr double kTol = 1e-6;

// Turns a missing object into a read error, so the callers in Load can use the result without a
// null test.
template <class T>
std::unique_ptr<T> ReadOwned(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> object = velt::ReadObjectAs<T>(Stream, Context);
  if (!object) throw EReadError("Chyba čtení: chybí část modelu nosníku");
  return object;
}

// Runs for each new stage, so the report classes are registered again each time, before the object
// is created.
velt::com::ComPtr<velt::report::IVeltMemVystupChecks> NewChecks() {
  velt::report::RegisterReportClasses();
  return velt::report::CoVeltMemVystupChecks::Create();
}

}  // namespace

// ---- Stage -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDediraFaze, TQLFazeSit2D)

TDediraFaze::TDediraFaze(TQLBase2D* ABase) : TQLFazeSit2D(ABase), Checks(NewChecks()) { (void)registered; }

TDediraFaze::~TDediraFaze() = default;

// Gives null when the stage has no base or the base is another kind of document, which is why the
// callers test the result.
TDediraBase* TDediraFaze::GetDediraBase() const { return dynamic_cast<TDediraBase*>(TQLFaze::GetBase()); }

void TDediraFaze::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeSit2D::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  // The old object is dropped before reading. If the stream yields none, a new one takes its
  // place, so Checks is set after a load just as after construction.
  Checks.Reset();
  ReadPersistObject(&adapter, &Checks);
  if (!Checks) Checks = NewChecks();
}

void TDediraFaze::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeSit2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
}

std::unique_ptr<TVeltObject> TDediraFaze::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TQLFazeSit2D::Clone(Context);
  // The copy is attached to the same document as the source before Loaded runs on it. It is not
  // added to the document's stage list here.
  if (auto* stage = dynamic_cast<TDediraFaze*>(copy.get())) {
    stage->SetBase(TQLFaze::GetBase());
    stage->Loaded();
  }
  return copy;
}

// Leaves Text empty when the analysis may run, otherwise one message with a closing request to
// correct the input. The checks run from geometry to combinations, and most of them are skipped
// once there is a message. Without a document Text stays empty as well, so callers must test for
// the document themselves.
void TDediraFaze::CheckData(std::string& Text) {
  Text.clear();
  TDediraBase* document = GetDediraBase();
  if (!document) return;
  const TDediraUsekList& segments = document->GetUseky();
  const double L = segments.Length();
  // Soil profile and world range matter just when the subsoil constants are to be computed from
  // the soils; in the other modes a beam beyond the world passes.
  if (document->GetReakcePodl().Mode == TDediraReakcePodl::kPocitat) {
    TQLFazeSit2D::CheckData(Text);
    double xmin = 0, xmax = 0;
    document->GetWorldRange(xmin, xmax);
    // The tolerance lets rounding through: with a world from 0 to 10, a beam ending at 10.0000005
    // passes and one ending at 10.1 does not.
    if (Text.empty() && (xmin - kTol > segments.StartX || xmax + kTol < segments.EndX))
      Text = "Nosník zasahuje mimo rozměry světa!";
  }
  const TDediraZatStavList& cases = document->GetZatStavy();
  for (std::int32_t i = cases.GetBaseIndex(); i <= cases.GetLastIndex(); ++i) {
    const TWRCollection& loads = cases.GetZatStav(i)->GetZatizeni();
    for (std::int32_t j = loads.GetBaseIndex(); j <= loads.GetLastIndex(); ++j) {
      const TDediraPritizeni& p = *cases.GetZatStav(i)->GetPritizeni(j);
      // For these two kinds the far end counts as well as the start. On a beam of 6, a load at 4
      // with length 2 ends at 6 and passes, while length 2.5 ends at 6.5 and is reported. Other
      // kinds are judged by X alone.
      const bool distributed = p.Druh == TDediraPritizeni::kSpojite || p.Druh == TDediraPritizeni::kLichobeznik;
      if (p.X - kTol > L || (distributed && p.X + p.Delka - kTol > L)) {
        // The numbers shown count from 1 whatever base index the lists use.
        Text = "Zadané zatížení čís." + std::to_string(j - loads.GetBaseIndex() + 1) + " (ZS čís." +
               std::to_string(i - cases.GetBaseIndex() + 1) + ") leží mimo nosník";
        break;
      }
    }
    // The inner break leaves one case's loads only. The text's beginning is compared because Text
    // may already hold a message from the subsoil checks, which must not end the search through
    // the load cases.
    if (!Text.empty() && Text.rfind("Zadané zatížení", 0) == 0) break;
  }
  const TDediraPodporyList& supports = document->GetPodpory();
  if (Text.empty())
    for (std::int32_t k = supports.GetBaseIndex(); k <= supports.GetLastIndex(); ++k)
      if (supports.GetPodpora(k)->X - kTol > L) {
        Text = "Zadaná podpora čís. " + std::to_string(k - supports.GetBaseIndex() + 1) + " leží mimo nosník";
        break;
      }
  if (Text.empty() && document->GetReakcePodl().Mode == TDediraReakcePodl::kPocitat && !document->RozhodujiciKombinace)
    Text = "Není zadána kombinace pro výpočet C1, C2";
  if (Text.empty() && cases.GetCount() == 0) Text = "Není zadán žádný zatěžovací stav.";
  const TFKombinaceList& combinations = document->GetKombinace();
  if (Text.empty() && combinations.GetCount() == 0) Text = "Není zadána žádná kombinace.";
  if (Text.empty()) {
    // One combination marked BuildAsExtremal is enough; the others may be of the other kind.
    bool extreme = false;
    for (std::int32_t k = combinations.GetBaseIndex(); k <= combinations.GetLastIndex(); ++k)
      extreme = extreme || combinations.GetKombinace(k)->BuildAsExtremal;
    if (!extreme) Text = "Není zadaná žádná extrémní kombinace!";
  }
  // A combination that takes no load case would be solved to a beam without load: all its
  // diagrams zero, which reads as a result.
  if (Text.empty())
    for (std::int32_t k = combinations.GetBaseIndex(); k <= combinations.GetLastIndex(); ++k) {
      const TFKombinaceBase& combination = *combinations.GetKombinace(k);
      if (combination.GetCount() > 0) continue;
      Text = "Kombinace čís. " + std::to_string(combination.Number) + " (" + combination.Name +
             ") neobsahuje žádný zatěžovací stav.";
      break;
    }
  // Added once at the end, so that the tests above can go on using an empty Text as the sign that
  // nothing was found.
  if (!Text.empty()) Text += "\rOpravte zadání!";
}

void TDediraFaze::Compute() {
  TQLFazeSit2D::Compute();
  TDediraBase* document = GetDediraBase();
  if (!document) return;
  std::string text;
  CheckData(text);
  // Faulty input ends the computation without a message here. Output is left as it was, so whoever
  // wants the reason has to call CheckData.
  if (!text.empty()) return;
  ComputeResults();
}

// Does not check the input itself; Compute does that first, and another caller has to do the same.
// Each run starts a new output document, so nothing of the previous analysis is mixed into it.
void TDediraFaze::ComputeResults() {
  TDediraBase* document = GetDediraBase();
  if (!document) return;
  Output = velt::report::NewMemVystup();
  Output->SetTitle(DediraBaseText(3).c_str());
  Output->SetKind(42);
  AnalyseBeam(*document, nullptr, Output.Get());
}

// With no output or no check object there is nothing to apply, and S_FALSE tells that apart from
// an application that ran.
velt::com::HRESULT TDediraFaze::ApplyOutputChecks() {
  if (!Checks || !Output) return velt::com::S_FALSE;
  return Checks->Apply(Output.Get());
}

void TDediraFaze::ReleaseOutput() {
  // The checks are taken from the output before it is released; in the other order there would be
  // nothing left to take them from.
  if (Checks && Output) Checks->Take(Output.Get());
  Output.Reset();
}

// The embankment belongs to the stage but the results to the document, so the change has to be
// passed up.
void TDediraFaze::NasepChanged() {
  TQLFazeSit2D::NasepChanged();
  if (TDediraBase* document = GetDediraBase()) document->InvalidateResults();
}

void TDediraFaze::VodaChanged() {
  TQLFazeSit2D::NasepChanged();
  if (TDediraBase* document = GetDediraBase()) document->InvalidateResults();
}

// The cast matters: the children interface is a separate base of the class, so its address can
// differ from that of the object. Interfaces not handled here go on to the base class.
velt::com::HRESULT TDediraFaze::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFazeSit2D::QueryInterface(iid, object);
}

velt::com::HRESULT TDediraFaze::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 9;
  return velt::com::S_OK;
}

// The positions are fixed. An absent or empty part gives a null item with S_OK instead of moving
// the later ones up: without load cases item 5 is null and the combinations stay item 6. A caller
// must therefore test each item for null.
velt::com::HRESULT TDediraFaze::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  TDediraBase* d = GetDediraBase();
  if (!d) return velt::com::S_OK;
  switch (Index) {
    case 0: *Item = velt::ReportNodeOf(&d->GetUseky()); break;
    case 1: *Item = velt::ReportNodeOf(&d->GetReakcePodl()); break;
    case 2:
      if (GetRozhrani().GetCount() > 0) *Item = velt::ReportNodeOf(&GetRozhrani());
      break;
    case 3: *Item = velt::ReportNodeOf(&d->GetZeminy()); break;
    case 4: *Item = velt::ReportNodeOf(&GetVoda()); break;
    case 5:
      if (d->GetZatStavy().GetCount() > 0) *Item = velt::ReportNodeOf(&d->GetZatStavy());
      break;
    case 6:
      if (d->GetKombinace().GetCount() > 0) *Item = velt::ReportNodeOf(&d->GetKombinace());
      break;
    case 7:
      if (d->GetPodpory().GetCount() > 0) *Item = velt::ReportNodeOf(&d->GetPodpory());
      break;
    default: break;
  }
  return velt::com::S_OK;
}

velt::com::HRESULT TDediraFaze::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = DediraBaseText(1); });
}

velt::com::HRESULT TDediraFaze::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    TDediraBase* d = GetDediraBase();
    // Without a document the title is still written, with an empty job name, and the project
    // information is left out.
    WriteOutputTitle(Doc, velt::JobTitle(DediraBaseText(2), d ? d->JobName : std::string()));
    if (d) d->WriteProjectInfo(Doc);
  });
}

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDediraFazeList, TQLFazeSit2DList)

void TDediraFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeSit2DList::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
}

void TDediraFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeSit2DList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// The caller takes over the returned stage. Until the release the unique pointer owns it, and a
// missing stage is a read error rather than a null item in the list.
TVeltObject* TDediraFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TDediraFaze> stage = velt::ReadObjectAs<TDediraFaze>(Stream, Context);
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TDediraBase, TQLBaseSit2D)

TDediraBase::TDediraBase()
    : TQLBaseSit2D(std::make_unique<TDediraFazeList>()),
      Useky(std::make_unique<TDediraUsekList>()),
      ZatStavy(std::make_unique<TDediraZatStavList>()),
      ZatStavEntries(std::make_unique<TFZatStavList>()),
      Kombinace(std::make_unique<TFKombinaceList>()),
      SpocteneKombinace(std::make_unique<TFKombinaceList>()),
      Podpory(std::make_unique<TDediraPodporyList>()),
      ReakcePodl(std::make_unique<TDediraReakcePodl>()),
      Vysledky(std::make_unique<TDediraVysledkyList>()),
      NastaveniKresby(std::make_unique<TDediraNastaveniKresby>()) {
  (void)registered;
  auto* stage = new TDediraFaze(this);
  GetFazeList().Add(stage);
  AktFaze = stage;
  SetSoilReportColumns();
  // Sets the low byte of the allowed load kinds to 254, that is all bits but the lowest, and keeps
  // the high byte: 0x01FF becomes 0x01FE.
  stage->GetPritizeni().Druhy = static_cast<std::uint16_t>((stage->GetPritizeni().Druhy & 0xFF00) | 254);
  LinkLoadCases();
  NastaveniKresby->Document = this;
  GeometryChanged();
  // The y range of the world as reading a file sets it, so that a new document saves the same
  // bytes before and after it was reopened.
  RecomputeYRange();
  KeepCommonY();
  // GeometryChanged has marked the document as modified, so the mark is cleared after it; a new
  // document would otherwise count as edited.
  SetModified(false);
  Tisknout = true;
}

// The drawing settings point back to the document and the combination lists are linked to the load
// case entries. They are released here, while the document's other members still exist, instead of
// in the order of declaration.
TDediraBase::~TDediraBase() {
  NastaveniKresby.reset();
  Vysledky.reset();
  SpocteneKombinace.reset();
  Kombinace.reset();
}

// The constructor, Loaded and ApplyProfilConnect all call this, so the same columns apply however
// the soil list was filled.
void TDediraBase::SetSoilReportColumns() { GetZeminy().ParamSet.Assign(0x0FF8D01Fu, 0); }

// These links are plain pointers, so they go stale when a list is replaced. Both combination lists
// refer to the one list of entries, but the entries point back to the entered combinations only,
// not to the computed ones.
void TDediraBase::LinkLoadCases() {
  Kombinace->Relink(ZatStavEntries.get());
  ZatStavEntries->KombinaceList = Kombinace.get();
  SpocteneKombinace->Relink(ZatStavEntries.get());
}

// Takes ownership and frees the previous list, so pointers into the old results are invalid
// afterwards.
void TDediraBase::SetVysledky(std::unique_ptr<TDediraVysledkyList> List) { Vysledky = std::move(List); }

void TDediraBase::ModelEdited() {
  InvalidateResults();
  SetModified(true);
}

// Reads the parts into locals and exchanges them for the current ones after the last value has
// been read, so a damaged part does not leave a half-replaced set of lists. The base data and
// Tisknout are overwritten before that. The order is that of Store.
void TDediraBase::Load(TStream& Stream, std::int32_t Context) {
  TQLBaseSit2D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  auto useky = ReadOwned<TDediraUsekList>(Stream, Context);
  auto zatStavy = ReadOwned<TDediraZatStavList>(Stream, Context);
  auto entries = ReadOwned<TFZatStavList>(Stream, Context);
  auto kombinace = ReadOwned<TFKombinaceList>(Stream, Context);
  auto spoctene = ReadOwned<TFKombinaceList>(Stream, Context);
  auto podpory = ReadOwned<TDediraPodporyList>(Stream, Context);
  auto podlozi = ReadOwned<TDediraReakcePodl>(Stream, Context);
  auto vysledky = ReadOwned<TDediraVysledkyList>(Stream, Context);
  auto nastaveni = ReadOwned<TDediraNastaveniKresby>(Stream, Context);
  // Cases and entries are paired by position, so unequal counts would leave a case without its
  // entry.
  if (entries->GetCount() != zatStavy->GetCount()) throw EReadError("Chyba čtení: zatěžovací stavy bez položek");
  // The load cases' factors as their copies in the entries hold them, and the combinations'
  // coefficients, the computed ones' too, as their entries take them.
  for (std::int32_t i = entries->GetBaseIndex(); i <= entries->GetLastIndex(); ++i)
    velt::RequireInRange({{entries->GetZatStav(i)->Coef, TDediraZatStav::kSoucinitelRange, "Koef. ZS"}});
  for (const TFKombinaceList* list : {kombinace.get(), spoctene.get()})
    for (std::int32_t k = list->GetBaseIndex(); k <= list->GetLastIndex(); ++k) {
      const TFKombinaceBase& combination = *list->GetKombinace(k);
      for (std::int32_t t = combination.GetBaseIndex(); t <= combination.GetLastIndex(); ++t)
        velt::RequireInRange({{combination.GetTerm(t)->Coef, kKoefKombinaceRange, "Koef. kombinace"}});
    }
  // The calculation-settings administrator of the window.
  const std::int32_t fixed = ReadInteger(Stream);
  // The count is checked against the bytes left before the loop trusts it, at no less than four
  // bytes a string: with 100 bytes left, 26 names are refused.
  if (fixed < 0 || fixed > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam nastavení výstupů");
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < fixed; ++i) names.push_back(ReadString(Stream));
  const std::int32_t users = ReadInteger(Stream);
  // The same bound as for the names, applied to the stored sets.
  if (users < 0 || users > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam nastavení výstupů");
  std::vector<std::unique_ptr<TVeltObject>> sets;
  for (std::int32_t i = 0; i < users; ++i) {
    auto set = velt::ReadObjectAs<TDediraNastaveniKresby>(Stream, Context);
    if (!set) throw EReadError("Chyba čtení: chybí nastavení výstupů");
    sets.push_back(std::move(set));
  }
  // Kept as a number until the new combination list is in place, since a pointer taken now would
  // have to refer to the old one.
  const std::int32_t decisive = ReadInteger(Stream);
  RozhodujiciExtremni = ReadBoolean(Stream);
  VysledkyPlatne = ReadBoolean(Stream);
  VypocetOK = ReadBoolean(Stream);
  PocetProvoznich = ReadInteger(Stream);
  PocetExtremnich = ReadInteger(Stream);
  // The stored flag is read all the same, to keep the position in the stream, but results from
  // version 0 are treated as stale.
  if (version == 0) VysledkyPlatne = false;

  Useky = std::move(useky);
  ZatStavy = std::move(zatStavy);
  ZatStavEntries = std::move(entries);
  Kombinace = std::move(kombinace);
  SpocteneKombinace = std::move(spoctene);
  Podpory = std::move(podpory);
  ReakcePodl = std::move(podlozi);
  Vysledky = std::move(vysledky);
  NastaveniKresby = std::move(nastaveni);
  // The settings object read from the file does not know this document yet.
  NastaveniKresby->Document = this;
  NastaveniPevna = std::move(names);
  NastaveniUzivatelska = std::move(sets);
  LinkLoadCases();
  // The stored position counts from 0 and a negative one means no decisive combination. With a
  // base index of 1, position 2 is the combination at index 3.
  RozhodujiciKombinace = decisive >= 0 ? Kombinace->GetKombinace(decisive + Kombinace->GetBaseIndex()) : nullptr;
}

void TDediraBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBaseSit2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  // The order of this list is the file format, and the ReadOwned calls in Load must follow it one
  // for one.
  for (const TVeltObject* part : std::initializer_list<const TVeltObject*>{
           Useky.get(), ZatStavy.get(), ZatStavEntries.get(), Kombinace.get(), SpocteneKombinace.get(), Podpory.get(),
           ReakcePodl.get(), Vysledky.get(), NastaveniKresby.get()})
    WriteObject(Stream, part, Context);
  WriteInteger(Stream, static_cast<std::int32_t>(NastaveniPevna.size()));
  for (const std::string& name : NastaveniPevna) WriteString(Stream, name);
  WriteInteger(Stream, static_cast<std::int32_t>(NastaveniUzivatelska.size()));
  for (const auto& set : NastaveniUzivatelska) WriteObject(Stream, set.get(), Context);
  // The pointer is saved as a position. No decisive combination, or an empty list, is written as
  // -1.
  const std::int32_t decisive =
      RozhodujiciKombinace && Kombinace->GetCount() > 0 ? Kombinace->IndexOf(RozhodujiciKombinace) : -1;
  WriteInteger(Stream, decisive >= 0 ? decisive - Kombinace->GetBaseIndex() : -1);
  WriteBoolean(Stream, RozhodujiciExtremni);
  WriteBoolean(Stream, VysledkyPlatne);
  WriteBoolean(Stream, VypocetOK);
  WriteInteger(Stream, PocetProvoznich);
  WriteInteger(Stream, PocetExtremnich);
}

// The pointers to single items, RozhodujiciKombinace and Aktualni, are cleared before the lists
// that hold those items. The drawing settings and the stored output settings are kept.
void TDediraBase::Clear() {
  TQLBaseSit2D::Clear();
  RozhodujiciKombinace = nullptr;
  RozhodujiciExtremni = true;
  Useky->Clear();
  ZatStavy->Aktualni = nullptr;
  ZatStavy->Clear();
  Kombinace->Clear();
  ZatStavEntries->Clear();
  SpocteneKombinace->Clear();
  Podpory->Clear();
  Vysledky = std::make_unique<TDediraVysledkyList>();
  ReakcePodl->Reset();
}

void TDediraBase::Loaded() {
  TQLBaseSit2D::Loaded();
  SetSoilReportColumns();
  LinkLoadCases();
}

// Must follow each change of the segments. Positions are updated first, because the length, the
// courses and the self-weight loads are read from the segments afterwards.
void TDediraBase::GeometryChanged() {
  Useky->UpdatePositions();
  const double L = Useky->Length();
  for (std::int32_t band = 1; band <= 5; ++band) {
    TQLRadaBodu* course = ReakcePodl->Course(band);
    // Fits the course to the new beam length. A course with fewer than two points has no range to
    // stretch, and a beam of zero length leaves the courses as they are.
    if (course && course->GetCount() > 1 && L > 0) course->SetRange(0, L);
  }
  UpdateSelfWeight();
  InvalidateResults();
  SetModified(true);
}

// Like the soil and profile overrides that follow, it lets the base class make the change first
// and then drops the results, which were computed with the old soil.
void TDediraBase::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  TQLBaseSit2D::SetZemina(Index, Soil);
  InvalidateResults();
}

void TDediraBase::ZeminaChanged(std::int32_t Index) {
  TQLBaseSit2D::ZeminaChanged(Index);
  InvalidateResults();
}

void TDediraBase::DeleteZemina(std::int32_t Index) {
  TQLBaseSit2D::DeleteZemina(Index);
  InvalidateResults();
}

void TDediraBase::ProfilChanged() {
  TQLBaseSit2D::ProfilChanged();
  InvalidateResults();
}

void TDediraBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  TQLBaseSit2D::ApplyProfilConnect(Connect, Geometry, Assignment, Soils);
  // Set again after the base call, so that the columns hold whatever the transfer did to the
  // soils.
  SetSoilReportColumns();
}

// Adds the case and its entry at the end of their lists and returns the position counted from 0.
// Number and name are assigned here, so a name the caller gave is lost. It does not call
// ModelEdited itself.
std::int32_t TDediraBase::AddLoadCase(std::unique_ptr<TDediraZatStav> ZatStav) {
  const std::int32_t number = ZatStavEntries->NextFreeNumber(0);
  ZatStav->Name = DediraBaseText(66) + std::to_string(number);
  auto entry = std::make_unique<TFZatStavBase>(ZatStavEntries.get());
  entry->Number = number;
  entry->Name = ZatStav->Name;
  const std::int32_t position = ZatStavy->Add(std::unique_ptr<TVeltObject>(std::move(ZatStav))) - ZatStavy->GetBaseIndex();
  // The case is fetched from the list again because the parameter was moved into it one step
  // earlier.
  CopyLoadCaseEntry(*ZatStavy->GetZatStav(position + ZatStavy->GetBaseIndex()), *entry);
  ZatStavEntries->Add(std::unique_ptr<TVeltObject>(std::move(entry)));
  return position;
}

// Position counts from 0, as AddLoadCase returns it, and addresses both lists. Like AddLoadCase,
// it leaves the call of ModelEdited to the caller.
void TDediraBase::DeleteLoadCase(std::int32_t Position) {
  TDediraZatStav* zs = ZatStavy->GetZatStav(Position + ZatStavy->GetBaseIndex());
  if (ZatStavy->Aktualni == zs) ZatStavy->Aktualni = nullptr;
  ZatStavy->AtClear(ZatStavy->IndexOf(zs));
  ZatStavEntries->DeleteZatStav(ZatStavEntries->GetZatStav(Position + ZatStavEntries->GetBaseIndex()));
  // Closes the gap in the numbers: of 1, 2, 3 without the second, the last becomes 2. Names stay
  // as they are, so a name ending in 3 may belong to number 2. The combinations are resolved after
  // this, against the final numbers.
  for (std::int32_t i = ZatStavEntries->GetBaseIndex(); i <= ZatStavEntries->GetLastIndex(); ++i)
    ZatStavEntries->GetZatStav(i)->Number = i - ZatStavEntries->GetBaseIndex() + 1;
  Kombinace->ResolveAll();
}

// The number is not copied, as it belongs to the entry. An edit of the case's name, factor or kind
// reaches the combinations only after this copy is made again.
void TDediraBase::CopyLoadCaseEntry(const TDediraZatStav& ZatStav, TFZatStavBase& Entry) const {
  Entry.Name = ZatStav.Name;
  Entry.Coef = ZatStav.Soucinitel;
  Entry.Code = ZatStav.Druh;
}

// Rebuilds the loads of the first self-weight case from the segments, one uniform load each. Loads
// already in that case are discarded, and further cases of this kind are not touched.
void TDediraBase::UpdateSelfWeight() {
  for (std::int32_t i = ZatStavy->GetBaseIndex(); i <= ZatStavy->GetLastIndex(); ++i) {
    TDediraZatStav& zs = *ZatStavy->GetZatStav(i);
    if (zs.Druh != TDediraZatStav::kVlastniTiha) continue;
    zs.GetZatizeni().Clear();
    for (std::int32_t k = Useky->GetBaseIndex(); k <= Useky->GetLastIndex(); ++k) {
      const TDediraUsek& u = *Useky->GetUsek(k);
      auto load = std::make_unique<TDediraPritizeni>();
      load->Name = "Vlastní tíha";
      load->Druh = TDediraPritizeni::kSpojite;
      // Loads are measured from the beam's start, not in world coordinates: a segment starting at
      // 12 on a beam starting at 10 gets X = 2.
      load->X = u.Rohy[0].X - Useky->StartX;
      load->Delka = u.Delka;
      // Unit weight times area gives load per length: 25 times 0.12 is 3.
      load->Hodnota1 = u.GetUnitWeight() * u.A;
      zs.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(load)));
    }
    return;
  }
}

TXYRect TDediraBase::SubsoilBandRect(std::int32_t Band) const {
  // The bands exist for entered subsoil values; asking for one while the constants are computed is
  // an internal error.
  if (ReakcePodl->Mode == TDediraReakcePodl::kPocitat) RaiseInternalError("Dedira_Base", 3);
  if (Band < 1 || Band > 5) RaiseInternalError("Dedira_Base", 4);
  const double L = Useky->Length(), H = L / 8, g = L / 80, z0 = Useky->Pocatek.Y;
  // Bands 1 and 3 share the first row below the beam, 2 and 4 the second, and 5 has the third. For
  // L = 8 a row is 1 high with gaps of 0.1, so row 1 reaches from 0.1 to 1.1 below the beam's
  // origin and row 2 from 1.2 to 2.2.
  const std::int32_t row = Band == 5 ? 3 : Band == 2 || Band == 4 ? 2 : 1;
  return TXYRect{Useky->StartX, z0 - row * g - (row - 1) * H, Useky->EndX, z0 - row * g - row * H};
}

velt::com::HRESULT TDediraBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBaseSit2D::QueryInterface(iid, object);
}

velt::com::HRESULT TDediraBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 2;
  return velt::com::S_OK;
}

// Item 0 is the stage with the input and item 1 the output of the analysis. Item 1 is null until
// there are valid results, and unlike in the stage an index beyond these is an internal error.
velt::com::HRESULT TDediraBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Item = nullptr;
    if (Index == 0)
      *Item = velt::ReportNodeOf(GetDediraFaze());
    else if (Index == 1) {
      // The results of the last analysis, while no edit has made them stale.
      TDediraFaze* stage = GetDediraFaze();
      if (stage && stage->Output && VysledkyPlatne) *Item = velt::ReportNodeOf(stage->Output.Get());
    } else
      RaiseInternalError("Dedira_Base", 2);
  });
}

velt::com::HRESULT TDediraBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = DediraBaseText(4); });
}

// The document writes no text of its own; its contents come from the child items.
velt::com::HRESULT TDediraBase::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }
