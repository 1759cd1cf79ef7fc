#include "Brenzo_Base.h"

#include "HXOblouk.h"
#include "JobTitle.h"
#include "KVSysUtils.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStream.h"
#include "WRStrRes.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

std::int32_t BrenzoBaseTextBase = 0;
std::int32_t ProgramVariant = 1;

// The default section of a new template beam; declared here because the helpers' header names a
// result-choice type that the results unit also names.
std::unique_ptr<TBrenzoPrurez> DefaultRectangleSection();

namespace {

namespace fs = std::filesystem;

const bool registered = [] {
  velt::RegisterOutTextUnit(kBrenzoBaseTextUnit, &BrenzoBaseTextBase);
  // The program table knows the document only by name; where this unit is linked its document is
  // the one read.
  RegisterPersistentClasses({TBrenzoFaze::StaticClass(), TBrenzoFazeList::StaticClass()});
  RegisterPersistentClassReplacing(TBrenzoBase::StaticClass());
  return true;
}();

velt::fem::TBrenzoQuestion& QuestionHandler() {
  static velt::fem::TBrenzoQuestion handler;
  return handler;
}

TVeltClass& TunnelStageClass() {
  static TVeltClass type = nullptr;
  return type;
}

std::string OutText(std::int32_t N) { return velt::ReportText(BrenzoBaseTextBase + N); }

// The drawing settings are a setting set of the user interface; the model makes one through the
// class registry, so that it needs no window library. Without that class it has none.
std::unique_ptr<TVeltObject> NewDrawingSettings() {
  for (TVeltClass c : GetRegisteredClasses())
    if (std::string(c->Name) == "TBrenzoNastaveniKresby" && c->NewInstance)
      return std::unique_ptr<TVeltObject>(c->NewInstance());
  return nullptr;
}

// The stage-link block of one list: per item its previous and next copy's index in the
// neighbouring stage's list, -1 for none.
template <class List>
void WriteListLinks(TStream& Stream, const List* Own, const List* Prev, const List* Next) {
  for (std::int32_t k = Own->GetBaseIndex(); k <= Own->GetLastIndex(); ++k) {
    const auto* item = Own->GetItem(k);
    const std::int32_t p = Prev && item->Predchozi ? Prev->IndexOf(item->Predchozi) : -1;
    const std::int32_t n = Next && item->Dalsi ? Next->IndexOf(item->Dalsi) : -1;
    WriteInteger(Stream, p);
    WriteInteger(Stream, n);
  }
}

// An index that names no item of the neighbouring list (a damaged file) gives no link, as -1 does.
template <class List>
void ReadListLinks(TStream& Stream, List* Own, List* Prev, List* Next) {
  for (std::int32_t k = Own->GetBaseIndex(); k <= Own->GetLastIndex(); ++k) {
    const std::int32_t p = ReadInteger(Stream);
    const std::int32_t n = ReadInteger(Stream);
    auto* item = Own->GetItem(k);
    item->Predchozi = Prev && p != -1 && Prev->ValidIndex(p) ? Prev->GetItem(p) : nullptr;
    item->Dalsi = Next && n != -1 && Next->ValidIndex(n) ? Next->GetItem(n) : nullptr;
  }
}

// Links the items at equal indexes of two consecutive stages' lists.
template <class List>
void LinkLists(List* Prev, List* Own) {
  for (std::int32_t k = Own->GetBaseIndex(); k <= Own->GetLastIndex(); ++k) {
    if (!Prev->ValidIndex(k)) continue;
    auto* item = Own->GetItem(k);
    auto* before = Prev->GetItem(k);
    item->Predchozi = before;
    before->Dalsi = item;
  }
}

// Clears the next links of a stage's list and the previous links they pointed back from.
template <class List>
void UnlinkList(List* Prev) {
  for (std::int32_t k = Prev->GetBaseIndex(); k <= Prev->GetLastIndex(); ++k) {
    auto* item = Prev->GetItem(k);
    if (item->Dalsi) item->Dalsi->Predchozi = nullptr;
    item->Dalsi = nullptr;
  }
}

// A line item of a later stage refers to the mesh lines of its entered original in the first
// stage and has not changed its parameters in its own stage yet.
template <class List>
void ShareMeshLines(const List* First, List* Own) {
  for (std::int32_t k = Own->GetBaseIndex(); k <= Own->GetLastIndex(); ++k) {
    TBrenzo_LinieBase* item = Own->GetItem(k);
    auto lines = std::make_unique<TWRCollection>();
    lines->SetDispMode(dmiNoDispItem);
    if (First && First->ValidIndex(k) && First->GetItem(k)->KorigUseky) {
      const TWRCollection& source = *First->GetItem(k)->KorigUseky;
      for (std::int32_t i = source.GetBaseIndex(); i <= source.GetLastIndex(); ++i) lines->Add(source.GetItem(i));
    }
    item->KorigUseky = std::move(lines);
  }
}

template <class Item>
void ClearChanged(Item* I) {
  I->Zmena = false;
}
inline void ClearChanged(TBrenzoPodepreniLinie* I) {
  if (I->Parametry) I->Parametry->Zmena = false;
}

template <class List>
void ClearChangedFlags(List* Own) {
  for (std::int32_t k = Own->GetBaseIndex(); k <= Own->GetLastIndex(); ++k) ClearChanged(Own->GetItem(k));
}

template <class T>
std::unique_ptr<T> ReadOwned(TStream& Stream, std::int32_t Context, const char* What) {
  std::unique_ptr<T> object = velt::ReadObjectAs<T>(Stream, Context);
  if (!object) throw EReadError(std::string("Chyba čtení: dokumentu chybí ") + What);
  return object;
}

}  // namespace

namespace velt::fem {

void SetBrenzoQuestionHandler(TBrenzoQuestion Handler) { QuestionHandler() = std::move(Handler); }
void SetTunnelStageClass(TVeltClass Class) { TunnelStageClass() = Class; }

void TBrenzoSettingsBlock::Load(TStream& Stream) {
  ShownFixed.clear();
  UserSets.clear();
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || n > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů");
  for (std::int32_t i = 0; i < n; ++i) ShownFixed.push_back(ReadString(Stream));
  const std::int32_t m = ReadInteger(Stream);
  if (m < 0 || m > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů");
  for (std::int32_t i = 0; i < m; ++i) {
    std::unique_ptr<TVeltObject> set = ReadObject(Stream, 0);
    if (!set) throw EReadError("Chyba čtení: chybí pohled");
    UserSets.push_back(std::move(set));
  }
}

void TBrenzoSettingsBlock::Save(TStream& Stream) const {
  WriteInteger(Stream, static_cast<std::int32_t>(ShownFixed.size()));
  for (const std::string& name : ShownFixed) WriteString(Stream, name);
  WriteInteger(Stream, static_cast<std::int32_t>(UserSets.size()));
  for (const auto& set : UserSets) WriteObject(Stream, set.get(), 0);
}

}  // namespace velt::fem

// ---- Stage list --------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoFazeList, TQLFazeList)

void TBrenzoFazeList::Load(TStream& Stream, std::int32_t Context) {
  TQLFazeList::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = version >= 1 ? ReadBoolean(Stream) : true;
}

void TBrenzoFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TQLFazeList::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
}

TVeltObject* TBrenzoFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TBrenzoFaze> stage;
  if (ProgramVariant == 2 && TunnelStageClass()) {
    // Files of the finite-element program open in the tunnel program: every stored stage becomes a
    // tunnel stage, whatever class it names.
    std::unique_ptr<TVeltObject> read = ReadObjectOfClass(Stream, TunnelStageClass(), Context);
    stage.reset(dynamic_cast<TBrenzoFaze*>(read.get()));
    if (stage) read.release();
  } else {
    stage = velt::ReadObjectAs<TBrenzoFaze>(Stream, Context);
  }
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

velt::com::HRESULT TBrenzoFazeList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLFazeList::QueryInterface(iid, object);
}

velt::com::HRESULT TBrenzoFazeList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TBrenzoFazeList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(49); });
}

velt::com::HRESULT TBrenzoFazeList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoFazeList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TBrenzoFaze* stage = GetItem(Index + 1);
    if (!stage) RaiseInternalError(kBrenzoBaseUnit, 82);
    stage->AddRef();
    *Item = static_cast<velt::report::IReportItem*>(stage);
  });
}

// ---- Document ----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoBase, TQLBase2D)

TBrenzoBase::TBrenzoBase()
    : TBrenzoBase(std::make_unique<TBrenzoFazeList>(), [](TBrenzoBase* Base) { return new TBrenzoFaze(Base); }) {}

TBrenzoBase::TBrenzoBase(std::unique_ptr<TBrenzoFazeList> Stages, TBrenzoFaze* (*NewFirstStage)(TBrenzoBase*))
    : TQLBase2D(std::move(Stages)) {
  CreateWorkFolder();
  SetSoilReportKinds();
  PocitadloKotev = 0;
  Tisknout = true;
  CreateOwned();
  // The first stage is made once the document's parts exist: its solver files go into the
  // working folder.
  TBrenzoFaze* first = NewFirstStage(this);
  GetFazeList().Add(first);
  AktFaze = first;
  // The inherited surcharge and anchor lists offer these report columns.
  first->TQLFaze::GetPritizeni().Druhy = 0x00FE;
  first->TQLFaze::GetKotvy().Druhy = 0x00F6;
  SetItemOwners();
  TQLBase::SetModified(false);
}

void TBrenzoBase::CreateOwned() {
  SitData = std::make_unique<velt::fem::TQMKData>();
  NastaveniKresby = NewDrawingSettings();
  VsechnyBody = std::make_unique<TXYPtList>();
  VsechnyLinie = std::make_unique<TBrenzo_LinieBaseList>();
  VolneUzly = std::make_unique<TBrenzo_VolnyUzelList>();
  VolneLinie = std::make_unique<TBrenzo_VolnaLinieList>();
  ZahusUzly = std::make_unique<TBrenzo_ZahusUzluList>();
  ZahusLinie = std::make_unique<TBrenzo_ZahusLinieList>();
  VzorVolnyUzel = std::make_unique<TBrenzo_VolnyUzel>();
  VzorVolnaLinie = std::make_unique<TBrenzo_VolnaLinie>(this);
  VzorZahusUzlu = std::make_unique<TBrenzo_ZahusUzlu>(this);
  VzorZahusLinie = std::make_unique<TBrenzo_ZahusLinie>(this);
  VzorPodepreni = std::make_unique<TBrenzoPodepreni>(this);
  VzorDedira = std::make_unique<TBrenzo_DediraPrvek>(this);
  VzorDedira->Prurez = ::DefaultRectangleSection();
  RozhraniEx = std::make_unique<TBrenzoRozhraniExList>(XMin, XMax);
  VzorKontakt = std::make_unique<TBrenzo_Kontakt>(this);
  VzorKotva = std::make_unique<TBrenzoKotva>();
  VystupTopo = std::make_unique<TBrenzoVystupTopo>(this);
  VystupRozhrani = std::make_unique<TBrenzoVystupRozhrani>(this);
  VystupPrirazeni = std::make_unique<TBrenzoVystupPrirazeni>(this);
  VystupPodepreni = std::make_unique<TBrenzoVystupPodepreni>(this, true, true);
  VystupNastaveniSite = std::make_unique<TBrenzoVystupNastaveniSite>(this);
  VzorPodepreniLinie = std::make_unique<TBrenzoPodepreniLinie>(this);
  VystupPodepreniLinie = std::make_unique<TBrenzoVystupPodepreni>(this, true, false);
}

TBrenzoBase::~TBrenzoBase() {
  // The stages go first: their solver files lie in the working folder.
  while (GetFazeList().GetCount() > 0) GetFazeList().AtClear(GetFazeList().GetLastIndex());
  AktFaze = nullptr;
  VystupPodepreniLinie.reset();
  VystupTopo.reset();
  SitData.reset();
  RemoveWorkFolder();
}

TBrenzoFaze* TBrenzoBase::GetPrevStage() const {
  TBrenzoFaze* current = GetCurrentStage();
  if (!current) return nullptr;
  const std::int32_t i = GetFazeList().IndexOf(current);
  return i > GetFazeList().GetBaseIndex() ? GetFaze(i - 1) : nullptr;
}

void TBrenzoBase::SetItemOwners() {
  VsechnyLinie->SetOwner(this);
  VolneLinie->SetOwner(this);
  ZahusLinie->SetOwner(this);
  ZahusUzly->SetOwner(this);
  for (std::int32_t i = VolneLinie->GetBaseIndex(); i <= VolneLinie->GetLastIndex(); ++i) {
    TBrenzo_VolnaLinie* line = VolneLinie->GetItem(i);
    line->TopologickyTyp = 0;
    line->Volna = true;
    line->IndexLinie = i;
  }
  for (std::int32_t i = ZahusLinie->GetBaseIndex(); i <= ZahusLinie->GetLastIndex(); ++i)
    ZahusLinie->GetItem(i)->TopologickyTyp = 1;
  VzorVolnaLinie->Owner = this;
  VzorZahusUzlu->Owner = this;
  VzorZahusLinie->Owner = this;
  VzorPodepreni->Owner = this;
  VzorDedira->Owner = this;
  if (VzorDedira->ParametryVlevo) VzorDedira->ParametryVlevo->Owner = this;
  if (VzorDedira->ParametryVpravo) VzorDedira->ParametryVpravo->Owner = this;
  VzorKontakt->Owner = this;
  VzorPodepreniLinie->Owner = this;
  if (VzorPodepreniLinie->Parametry) VzorPodepreniLinie->Parametry->Owner = this;
}

// ---- Stream

void TBrenzoBase::WriteLinksA(TStream& Stream) const {
  TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const TBrenzoFaze* f = GetFaze(s);
    const TBrenzoFaze* p = s > stages.GetBaseIndex() ? GetFaze(s - 1) : nullptr;
    const TBrenzoFaze* n = s < stages.GetLastIndex() ? GetFaze(s + 1) : nullptr;
    WriteListLinks(Stream, f->Pritizeni.get(), p ? p->Pritizeni.get() : nullptr, n ? n->Pritizeni.get() : nullptr);
    WriteListLinks(Stream, f->Kotvy.get(), p ? p->Kotvy.get() : nullptr, n ? n->Kotvy.get() : nullptr);
    WriteListLinks(Stream, f->Dediray.get(), p ? p->Dediray.get() : nullptr, n ? n->Dediray.get() : nullptr);
    WriteListLinks(Stream, f->Podepreni.get(), p ? p->Podepreni.get() : nullptr, n ? n->Podepreni.get() : nullptr);
    WriteListLinks(Stream, f->Kontakty.get(), p ? p->Kontakty.get() : nullptr, n ? n->Kontakty.get() : nullptr);
    WriteListLinks(Stream, f->DediraySit.get(), p ? p->DediraySit.get() : nullptr, n ? n->DediraySit.get() : nullptr);
    WriteListLinks(Stream, f->KontaktySit.get(), p ? p->KontaktySit.get() : nullptr,
                   n ? n->KontaktySit.get() : nullptr);
  }
}

void TBrenzoBase::ReadLinksA(TStream& Stream, std::int32_t Version) {
  TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TBrenzoFaze* f = GetFaze(s);
    TBrenzoFaze* p = s > stages.GetBaseIndex() ? GetFaze(s - 1) : nullptr;
    TBrenzoFaze* n = s < stages.GetLastIndex() ? GetFaze(s + 1) : nullptr;
    ReadListLinks(Stream, f->Pritizeni.get(), p ? p->Pritizeni.get() : nullptr, n ? n->Pritizeni.get() : nullptr);
    ReadListLinks(Stream, f->Kotvy.get(), p ? p->Kotvy.get() : nullptr, n ? n->Kotvy.get() : nullptr);
    ReadListLinks(Stream, f->Dediray.get(), p ? p->Dediray.get() : nullptr, n ? n->Dediray.get() : nullptr);
    ReadListLinks(Stream, f->Podepreni.get(), p ? p->Podepreni.get() : nullptr, n ? n->Podepreni.get() : nullptr);
    if (Version >= 7)
      ReadListLinks(Stream, f->Kontakty.get(), p ? p->Kontakty.get() : nullptr, n ? n->Kontakty.get() : nullptr);
    if (Version >= 8) {
      ReadListLinks(Stream, f->DediraySit.get(), p ? p->DediraySit.get() : nullptr,
                    n ? n->DediraySit.get() : nullptr);
      ReadListLinks(Stream, f->KontaktySit.get(), p ? p->KontaktySit.get() : nullptr,
                    n ? n->KontaktySit.get() : nullptr);
    }
  }
}

void TBrenzoBase::WriteLinksB(TStream& Stream) const {
  TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    const TBrenzoFaze* f = GetFaze(s);
    const TBrenzoFaze* p = s > stages.GetBaseIndex() ? GetFaze(s - 1) : nullptr;
    const TBrenzoFaze* n = s < stages.GetLastIndex() ? GetFaze(s + 1) : nullptr;
    WriteListLinks(Stream, f->PodepreniLinie.get(), p ? p->PodepreniLinie.get() : nullptr,
                   n ? n->PodepreniLinie.get() : nullptr);
    WriteListLinks(Stream, f->PodepreniLinieSit.get(), p ? p->PodepreniLinieSit.get() : nullptr,
                   n ? n->PodepreniLinieSit.get() : nullptr);
  }
}

void TBrenzoBase::ReadLinksB(TStream& Stream) {
  TBrenzoFazeList& stages = GetStages();
  for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
    TBrenzoFaze* f = GetFaze(s);
    TBrenzoFaze* p = s > stages.GetBaseIndex() ? GetFaze(s - 1) : nullptr;
    TBrenzoFaze* n = s < stages.GetLastIndex() ? GetFaze(s + 1) : nullptr;
    ReadListLinks(Stream, f->PodepreniLinie.get(), p ? p->PodepreniLinie.get() : nullptr,
                  n ? n->PodepreniLinie.get() : nullptr);
    ReadListLinks(Stream, f->PodepreniLinieSit.get(), p ? p->PodepreniLinieSit.get() : nullptr,
                  n ? n->PodepreniLinieSit.get() : nullptr);
  }
}

void TBrenzoBase::Store(TStream& Stream, std::int32_t Context) const {
  TQLBase2D::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteObject(Stream, SitData.get(), Context);
  WriteInteger(Stream, PocitadloKotev);
  WriteObject(Stream, NastaveniKresby.get(), Context);
  SpravceNastaveni.Save(Stream);
  WriteObject(Stream, VsechnyBody.get(), Context);
  for (const TVeltObject* o : {static_cast<const TVeltObject*>(VsechnyLinie.get()),
                               static_cast<const TVeltObject*>(VolneUzly.get()),
                               static_cast<const TVeltObject*>(VolneLinie.get()),
                               static_cast<const TVeltObject*>(ZahusUzly.get()),
                               static_cast<const TVeltObject*>(ZahusLinie.get()),
                               static_cast<const TVeltObject*>(VzorVolnyUzel.get()),
                               static_cast<const TVeltObject*>(VzorVolnaLinie.get()),
                               static_cast<const TVeltObject*>(VzorZahusUzlu.get()),
                               static_cast<const TVeltObject*>(VzorZahusLinie.get()),
                               static_cast<const TVeltObject*>(VzorPodepreni.get()),
                               static_cast<const TVeltObject*>(VzorDedira.get())})
    WriteObject(Stream, o, Context);
  WriteBoolean(Stream, UlozitPredVypoctem);
  WriteObject(Stream, RozhraniEx.get(), Context);
  WriteObject(Stream, VzorKontakt.get(), Context);
  WriteObject(Stream, VzorKotva.get(), Context);
  WriteLinksA(Stream);
  WriteObject(Stream, VystupTopo.get(), Context);
  WriteObject(Stream, VystupRozhrani.get(), Context);
  WriteObject(Stream, VystupPrirazeni.get(), Context);
  WriteObject(Stream, VystupPodepreni.get(), Context);
  WriteObject(Stream, VystupNastaveniSite.get(), Context);
  WriteObject(Stream, VzorPodepreniLinie.get(), Context);
  WriteObject(Stream, VystupPodepreniLinie.get(), Context);
  WriteLinksB(Stream);
  WriteBoolean(Stream, UkladatInfoOVypoctu);
}

void TBrenzoBase::Load(TStream& Stream, std::int32_t Context) {
  PredVerzi15 = PredVerzi17 = StareVysledky = false;
  TQLBase2D::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) GetFaze(s)->SetBase(this);
  Tisknout = ReadBoolean(Stream);
  SitData = ReadOwned<velt::fem::TQMKData>(Stream, Context, "síť");
  PocitadloKotev = ReadInteger(Stream);
  NastaveniKresby = ReadObject(Stream, Context);
  SpravceNastaveni.Load(Stream);
  VsechnyBody = ReadXYPtList(Stream, Context);
  if (!VsechnyBody) throw EReadError("Chyba čtení: dokumentu chybí seznam bodů");
  VsechnyLinie = ReadOwned<TBrenzo_LinieBaseList>(Stream, Context, "seznam linií");
  VolneUzly = ReadOwned<TBrenzo_VolnyUzelList>(Stream, Context, "volné body");
  VolneLinie = ReadOwned<TBrenzo_VolnaLinieList>(Stream, Context, "volné linie");
  ZahusUzly = ReadOwned<TBrenzo_ZahusUzluList>(Stream, Context, "body zahuštění");
  ZahusLinie = ReadOwned<TBrenzo_ZahusLinieList>(Stream, Context, "linie zahuštění");
  VzorVolnyUzel = ReadOwned<TBrenzo_VolnyUzel>(Stream, Context, "vzor");
  VzorVolnaLinie = ReadOwned<TBrenzo_VolnaLinie>(Stream, Context, "vzor");
  VzorZahusUzlu = ReadOwned<TBrenzo_ZahusUzlu>(Stream, Context, "vzor");
  VzorZahusLinie = ReadOwned<TBrenzo_ZahusLinie>(Stream, Context, "vzor");
  VzorPodepreni = ReadOwned<TBrenzoPodepreni>(Stream, Context, "vzor");
  VzorDedira = ReadOwned<TBrenzo_DediraPrvek>(Stream, Context, "vzor");
  UlozitPredVypoctem = version >= 1 ? ReadBoolean(Stream) : false;
  RozhraniEx = version >= 2 ? ReadOwned<TBrenzoRozhraniExList>(Stream, Context, "rozšířená rozhraní")
                            : std::make_unique<TBrenzoRozhraniExList>(XMin, XMax);
  if (version >= 12) {
    VzorKontakt = ReadOwned<TBrenzo_Kontakt>(Stream, Context, "vzor");
    VzorKotva = ReadOwned<TBrenzoKotva>(Stream, Context, "vzor");
  } else {
    VzorKontakt = std::make_unique<TBrenzo_Kontakt>(this);
    VzorKotva = std::make_unique<TBrenzoKotva>();
  }
  ReadLinksA(Stream, version);
  if (version >= 13) {
    VystupTopo = ReadOwned<TBrenzoVystupTopo>(Stream, Context, "oddíl výstupu");
    VystupRozhrani = ReadOwned<TBrenzoVystupRozhrani>(Stream, Context, "oddíl výstupu");
    VystupPrirazeni = ReadOwned<TBrenzoVystupPrirazeni>(Stream, Context, "oddíl výstupu");
    VystupPodepreni = ReadOwned<TBrenzoVystupPodepreni>(Stream, Context, "oddíl výstupu");
    VystupNastaveniSite = ReadOwned<TBrenzoVystupNastaveniSite>(Stream, Context, "oddíl výstupu");
  } else {
    VystupTopo = std::make_unique<TBrenzoVystupTopo>(this);
    VystupRozhrani = std::make_unique<TBrenzoVystupRozhrani>(this);
    VystupPrirazeni = std::make_unique<TBrenzoVystupPrirazeni>(this);
    VystupPodepreni = std::make_unique<TBrenzoVystupPodepreni>(this, true, true);
    VystupNastaveniSite = std::make_unique<TBrenzoVystupNastaveniSite>(this);
  }
  VzorPodepreniLinie = version >= 16 ? ReadOwned<TBrenzoPodepreniLinie>(Stream, Context, "vzor")
                                     : std::make_unique<TBrenzoPodepreniLinie>(this);
  if (version >= 19) {
    VystupPodepreniLinie = ReadOwned<TBrenzoVystupPodepreni>(Stream, Context, "oddíl výstupu");
    ReadLinksB(Stream);
  } else {
    VystupPodepreniLinie = std::make_unique<TBrenzoVystupPodepreni>(this, true, false);
  }
  UkladatInfoOVypoctu = version >= 20 ? ReadBoolean(Stream) : false;
  PredVerzi15 = version < 15;
  PredVerzi17 = version <= 16;
  StareVysledky = version < 18;
  SetItemOwners();
}

void TBrenzoBase::Loaded() {
  TQLBase2D::Loaded();
  SetItemOwners();
  // Files written while clearing results stored 0 (eliminated) for every item: in a stage without
  // results of a kind the items read as having none, save those eliminated in an earlier stage.
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s)
    for (std::int32_t kind : {0, 1})
      if (GetFaze(s)->GetVysledky(kind).Stav == TQMKVysledky::kEmpty) {
        GetFaze(s)->Kotvy->InitStates(kind);
        GetFaze(s)->Kotvy->KeepStates(kind);
      }
  // A model whose derived geometry cannot be rebuilt still opens: the user sees and mends it. Only
  // the model's own errors are taken that way; anything else is a fault to be reported.
  try {
    RebuildRozhraniEx();
    SyncMeshLineItems();
  } catch (const Exception&) {
  }
  RebuildVsechnyBody();
  RebuildVsechnyLinie();
  if (PredVerzi15) {
    TopologyChanged(true, true);
    SitData->QuadraticElements = true;
    for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
      GetFaze(s)->DataVypocet->Reset(0);
      GetFaze(s)->DataVypocetStab->Reset(1);
    }
    PredVerzi15 = false;
  }
  if (PredVerzi17) {
    for (std::int32_t i = VolneLinie->GetBaseIndex(); i <= VolneLinie->GetLastIndex(); ++i)
      if (VolneLinie->GetItem(i)->GeometrickyTyp == TBrenzo_LinieBase::kOblouk) RebuildFreeArc(*VolneLinie->GetItem(i));
    PredVerzi17 = false;
  }
  if (StareVysledky) {
    const std::string question =
        "Načítaná data obsahují výsledky starší verze programu!\rPřejete si zrušit staré výsledky?";
    if (QuestionHandler() && QuestionHandler()(question)) {
      UpdateFazes();
      StareVysledky = false;
    }
  }
  for (TBrenzoVystupDokument* section : {static_cast<TBrenzoVystupDokument*>(VystupTopo.get()),
                                         static_cast<TBrenzoVystupDokument*>(VystupRozhrani.get()),
                                         static_cast<TBrenzoVystupDokument*>(VystupPrirazeni.get()),
                                         static_cast<TBrenzoVystupDokument*>(VystupNastaveniSite.get())})
    section->Dokument = this;
  VystupPodepreniLinie->Vlastnik = this;
  VystupPodepreniLinie->ZaDokument = true;
  VystupPodepreniLinie->Bodove = false;
  VystupPodepreni->Vlastnik = this;
  VystupPodepreni->ZaDokument = true;
  VystupPodepreni->Bodove = true;
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    TBrenzoFaze* stage = GetFaze(s);
    if (stage->UzlyTerenu->GetCount() == 0 && stage->Vysledky->IsComputed()) {
      if (stage->StatusUzlu.empty()) stage->BuildNodeStatus();
      stage->FillTerrainNodes();
    }
  }
  SetSoilReportKinds();
  TQLBase::SetModified(false);
}

void TBrenzoBase::RebuildFreeArc(TBrenzo_VolnaLinie& Line) const {
  velt::TObloukDef def;
  def.Method = 2;
  def.Arc.Start = Line.GetStartPoint();
  def.Arc.End = Line.GetEndPoint();
  def.Arc.Centre = Line.Stred;
  def.Arc.Radius = Line.Polomer;
  def.Arc.Direction = Line.KladnySmysl ? 1 : 0;
  // An arc the computation cannot make from these (its radius shorter than half the chord, say)
  // keeps what was stored: the user sees it and mends it.
  try {
    if (velt::ComputeArcDef(def) != 0) return;
  } catch (const Exception&) {
    return;
  }
  TBrenzoArcDefinition arc = Line.GetArcDefinition();
  arc.ZpusobOblouku = def.Method;
  arc.Stred = def.Arc.Centre;
  arc.Polomer = def.Arc.Radius;
  arc.KladnySmysl = def.Arc.Direction != 0;
  arc.TretiBod = def.Middle;
  arc.VyskaOblouku = def.Height;
  arc.SevrenyUhel = def.Sweep;
  Line.SetArcDefinition(arc);
  Line.KladnySmysl = def.Arc.Direction != 0;
}

void TBrenzoBase::Clear() {
  TQLBase2D::Clear();
  TQLBase::SetModified(false);
  UlozitPredVypoctem = false;
}

void TBrenzoBase::CheckData(std::string& Text) {
  TQLBase2D::CheckData(Text);
  // The extended interfaces are checked for crossings; before the first mesh there are none.
  if (Text.empty() && RozhraniEx->GetCount() > 0) Text = RozhraniEx->CheckData();
  if (Text.empty() && GetZeminy().GetCount() == 0 && GetTuhaTelesa().GetCount() == 0)
    Text = "Nejsou zadány žádné zeminy ani tuhá tělesa!";
}

bool TBrenzoBase::IsEnabled(std::int32_t Kind) const {
  switch (Kind) {
    case 0:
    case 2:
      return true;
    case 1:
      return ConfirmMeshLoss();
    default:
      RaiseInternalError(kBrenzoBaseUnit, 83);
  }
}

void TBrenzoBase::DeleteZemina(std::int32_t Index) {
  const TQLZemina* soil = GetZeminy().ValidIndex(Index) ? static_cast<TQLZemina*>(GetZeminy().GetItem(Index)) : nullptr;
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    TBrenzo_OblastiList& regions = *GetFaze(s)->Oblasti;
    for (std::int32_t r = regions.GetBaseIndex(); r <= regions.GetLastIndex(); ++r)
      if (soil && regions.GetItem(r)->Zemina == soil) regions.GetItem(r)->Zemina = nullptr;
  }
  TQLBase2D::DeleteZemina(Index);
}

void TBrenzoBase::DeleteTuheTeleso(std::int32_t Index) {
  const TQLZemina* body =
      GetTuhaTelesa().ValidIndex(Index) ? static_cast<TQLZemina*>(GetTuhaTelesa().GetItem(Index)) : nullptr;
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    TBrenzo_OblastiList& regions = *GetFaze(s)->Oblasti;
    for (std::int32_t r = regions.GetBaseIndex(); r <= regions.GetLastIndex(); ++r)
      if (body && regions.GetItem(r)->Zemina == body) regions.GetItem(r)->Zemina = nullptr;
  }
  TQLBase2D::DeleteTuheTeleso(Index);
}

bool TBrenzoBase::SetWorldRange(double AXMin, double AXMax) {
  const auto outside = [&](double X) { return X < AXMin || X > AXMax; };
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    TBrenzoFaze* stage = GetFaze(s);
    TBrenzoKotvaList& anchors = *stage->Kotvy;
    for (std::int32_t i = anchors.GetLastIndex(); i >= anchors.GetBaseIndex(); --i) {
      TBrenzoKotva* a = anchors.GetItem(i);
      if (!outside(a->Hlava.X) && !outside(a->Konec.X)) continue;
      // No copy may keep pointing at a freed anchor.
      if (a->Predchozi) a->Predchozi->Dalsi = nullptr;
      if (a->Dalsi) a->Dalsi->Predchozi = nullptr;
      anchors.AtClear(i);
    }
    TBrenzoPritizeniList& loads = *stage->Pritizeni;
    for (std::int32_t i = loads.GetLastIndex(); i >= loads.GetBaseIndex(); --i) {
      TBrenzoPritizeni* p = loads.GetItem(i);
      bool drop = false;
      switch (p->Typ) {
        case TBrenzoPritizeni::kPasove:
        case TBrenzoPritizeni::kLichobeznikove:
          drop = outside(p->X1) || outside(p->X2);
          break;
        case TBrenzoPritizeni::kPrimkove:
          drop = outside(p->X1);
          break;
        default:
          RaiseInternalError(kBrenzoBaseUnit, 90);
      }
      if (!drop) continue;
      if (p->Predchozi) p->Predchozi->Dalsi = nullptr;
      if (p->Dalsi) p->Dalsi->Predchozi = nullptr;
      loads.AtClear(i);
    }
  }
  return TQLBase2D::SetWorldRange(AXMin, AXMax);
}

void TBrenzoBase::SetSoilReportKinds() {
  GetZeminy().ParamSet = velt::zemina_sets::FiniteElements();
  GetTuhaTelesa().ParamSet = velt::zemina_sets::RigidBodies();
}

void TBrenzoBase::ResetFazeResults(std::int32_t From, std::int32_t Kind) {
  for (std::int32_t s = std::max(From, GetStages().GetBaseIndex()); s <= GetStages().GetLastIndex(); ++s)
    GetFaze(s)->ClearResults(Kind);
  TQLBase::SetModified(true);
  if (OnZmenaVysledku) OnZmenaVysledku();
}

void TBrenzoBase::ResetAllFazeResults(std::int32_t From) {
  ResetFazeResults(From, 0);
  ResetFazeResults(From, 1);
}

void TBrenzoBase::ShareFirstFazeSetting(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kBrenzoBaseUnit, 21);
  const std::int32_t value = GetFaze(1)->GetNastaveni(Kind).SpolecnaHodnota;
  for (std::int32_t s = 2; s <= GetStages().GetLastIndex(); ++s) GetFaze(s)->GetNastaveni(Kind).SpolecnaHodnota = value;
  ResetFazeResults(GetCurrentStage() ? GetCurrentStage()->GetIndex() : 1, Kind);
  TQLBase::SetModified(true);
}

TBrenzoFaze* TBrenzoBase::AddFaze() {
  TBrenzoFaze* last = GetFaze(GetStages().GetLastIndex());
  std::unique_ptr<TVeltObject> copy = last->Clone(StageCloneKind());
  auto* stage = static_cast<TBrenzoFaze*>(copy.release());
  GetFazeList().Add(stage);
  LinkLastFaze();
  PhaseAppended();
  TQLBase::SetModified(true);
  return stage;
}

void TBrenzoBase::LinkLastFaze() {
  const std::int32_t last = GetStages().GetLastIndex();
  TBrenzoFaze* f = GetFaze(last);
  TBrenzoFaze* p = GetFaze(last - 1);
  const TBrenzoFaze* first = GetFaze(1);
  LinkLists(p->Kotvy.get(), f->Kotvy.get());
  LinkLists(p->Pritizeni.get(), f->Pritizeni.get());
  LinkLists(p->Dediray.get(), f->Dediray.get());
  LinkLists(p->DediraySit.get(), f->DediraySit.get());
  LinkLists(p->Kontakty.get(), f->Kontakty.get());
  LinkLists(p->KontaktySit.get(), f->KontaktySit.get());
  LinkLists(p->Podepreni.get(), f->Podepreni.get());
  LinkLists(p->PodepreniLinie.get(), f->PodepreniLinie.get());
  LinkLists(p->PodepreniLinieSit.get(), f->PodepreniLinieSit.get());
  ShareMeshLines(first->Dediray.get(), f->Dediray.get());
  ShareMeshLines(first->DediraySit.get(), f->DediraySit.get());
  ShareMeshLines(first->Kontakty.get(), f->Kontakty.get());
  ShareMeshLines(first->KontaktySit.get(), f->KontaktySit.get());
  ShareMeshLines(first->PodepreniLinie.get(), f->PodepreniLinie.get());
  ShareMeshLines(first->PodepreniLinieSit.get(), f->PodepreniLinieSit.get());
  ClearChangedFlags(f->Dediray.get());
  ClearChangedFlags(f->DediraySit.get());
  ClearChangedFlags(f->Kontakty.get());
  ClearChangedFlags(f->KontaktySit.get());
  ClearChangedFlags(f->PodepreniLinie.get());
  ClearChangedFlags(f->PodepreniLinieSit.get());
  f->CreateSolverFileNames();
  // The copy carries the results of the stage it was made from, which are not its own: a stage
  // just added has not been computed. Its files stay, which keep its names its own.
  f->ClearResultValues(0);
  f->ClearResultValues(1);
  if (p->Vysledky->IsComputed() || p->VysledkyStab->IsComputed()) f->TakeOverSolverFiles();
  if (f->DataVypocet->KodVysledku != 0) f->ClearResults(0);
}

void TBrenzoBase::UnlinkLastFaze() {
  const std::int32_t last = GetStages().GetLastIndex();
  TBrenzoFaze* f = GetFaze(last);
  if (last > GetStages().GetBaseIndex()) {
    TBrenzoFaze* p = GetFaze(last - 1);
    UnlinkList(p->Kotvy.get());
    UnlinkList(p->Pritizeni.get());
    UnlinkList(p->Dediray.get());
    UnlinkList(p->DediraySit.get());
    UnlinkList(p->Kontakty.get());
    UnlinkList(p->KontaktySit.get());
    UnlinkList(p->Podepreni.get());
    UnlinkList(p->PodepreniLinie.get());
    UnlinkList(p->PodepreniLinieSit.get());
  }
  f->ClearResults(0);
  f->ClearResults(1);
}

void TBrenzoBase::DeleteLastFaze() {
  const std::int32_t last = GetStages().GetLastIndex();
  if (last <= GetStages().GetBaseIndex()) return;  // the first stage stays
  BeforeLastPhaseDeleted();
  UnlinkLastFaze();
  if (AktFaze == GetFaze(last)) AktFaze = GetFaze(last - 1);
  GetFazeList().AtClear(last);
  TQLBase::SetModified(true);
}

// ---- Working folder

void TBrenzoBase::CreateWorkFolder() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  std::string pattern = (temp / "MKPXXXXXX").string();
  // mkdtemp makes a folder of mode 0700 under a name no other process holds.
  if (char* made = mkdtemp(pattern.data())) {
    // The stage files are named to the solver by this folder, and the solver refuses names with
    // "." or ".." parts (as a temporary folder from the environment may have): the folder's own
    // path is taken without them.
    std::error_code canonical;
    const fs::path real = fs::canonical(made, canonical);
    FMadeWorkFolder = (canonical ? std::string(made) : real.string()) + "/";
    PracovniSlozka = FMadeWorkFolder;
    return;
  }
  // No shared folder in its place: one that another user made could hand this document stage
  // files it never wrote. Without a folder of its own the document is not made.
  throw EVeltException("Nepodařilo se založit složku se soubory pro výpočet!\r" + temp.string() + ": " +
                       velt::SystemErrorText(errno));
}

void TBrenzoBase::RemoveWorkFolder() {
  // Only the folder this document made, also when its path was read or set from outside since:
  // a folder it did not make is never emptied here.
  if (FMadeWorkFolder.empty()) return;
  std::error_code ec;
  const fs::path folder(FMadeWorkFolder);
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    std::error_code ignore;
    if (!e.is_directory(ignore) || e.is_symlink(ignore)) fs::remove(e.path(), ignore);
  }
  fs::remove(folder, ec);
  FMadeWorkFolder.clear();
}

std::string TBrenzoBase::InWorkFolder(const std::string& Path) const {
  return PracovniSlozka + fs::path(Path).filename().string();
}

void TBrenzoBase::DeleteTransientFiles() {
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    const TBrenzoFaze* stage = GetFaze(s);
    std::vector<std::string> names{stage->SouborRestartStep};
    if (!UkladatInfoOVypoctu) {
      names.push_back(stage->SouborLog);
      names.push_back(stage->SouborLogStab);
    }
    for (const std::string& name : names) {
      if (name.empty()) continue;
      std::error_code ec;
      fs::remove(InWorkFolder(name), ec);
    }
  }
}

void TBrenzoBase::RenameFazeFiles() {
  const std::string d = fs::path(Soubor).stem().string();
  for (std::int32_t s = GetStages().GetBaseIndex(); s <= GetStages().GetLastIndex(); ++s) {
    TBrenzoFaze* stage = GetFaze(s);
    std::string* files[] = {&stage->SouborRestartOut, &stage->SouborRestartStep, &stage->SouborLog,
                            &stage->SouborLogStab, &stage->SouborRestartIter};
    const char* extensions[] = {"OUT", "STP", "LGN", "LGS", "ITE"};
    for (int i = 0; i < 5; ++i) {
      const std::string target = PracovniSlozka + d + "_faze" + std::to_string(s) + "." + extensions[i];
      if (files[i]->empty()) continue;
      const std::string source = InWorkFolder(*files[i]);
      std::error_code ec;
      if (source != target && fs::exists(source, ec)) {
        fs::rename(source, target, ec);
        // A file that could not be moved keeps its name: the stage never names a file that is
        // not there.
        if (ec) continue;
      }
      *files[i] = target;
    }
  }
}

// ---- Pore pressure

double TBrenzoBase::PorePressureAt(const TXYPt& P, const TBrenzoFaze& Faze) const {
  const std::unique_ptr<TVeltObject> copy = Faze.GetVoda().Clone(0);
  const auto* water = static_cast<const TQLVoda2D*>(copy.get());
  switch (water->TypVody) {
    case 1: {
      if (!water->HPV) return 0;
      double h = 0;
      if (!water->HPV->TryYAt(P.X, h)) return 0;
      return h >= P.Y ? 10.0 * (h - P.Y) : 0.0;
    }
    case 2:
      return water->RuIzolinie ? water->RuIzolinie->ValueAt(P) : 0.0;
    case 3:
      return water->PorovaIzolinie ? water->PorovaIzolinie->ValueAt(P) : 0.0;
    default:
      return 0;
  }
}

// ---- Report tree

velt::com::HRESULT TBrenzoBase::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TQLBase2D::QueryInterface(iid, object);
}

velt::com::HRESULT TBrenzoBase::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputTitle(Doc, velt::JobTitle(OutText(2), JobName));
    Doc->WriteLine("");
    WriteProjectInfo(Doc);
    Doc->WriteLine("");
  });
}

velt::com::HRESULT TBrenzoBase::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  *Title = "QL_MKP";
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoBase::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = 2;
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoBase::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    switch (Index) {
      case 0:
        VystupTopo->AddRef();
        *Item = static_cast<velt::report::IReportItem*>(VystupTopo.get());
        break;
      case 1:
        GetStages().AddRef();
        *Item = static_cast<velt::report::IReportItem*>(&GetStages());
        break;
      default:
        RaiseInternalError(kBrenzoBaseUnit, 82);
    }
  });
}
