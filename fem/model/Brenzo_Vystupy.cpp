/*
 * Builds the part of the report tree that covers a finite-element document and its stages, and
 * answers captions, print flags and child items for its nodes. Branch nodes report a fixed number
 * of positions, and ItemAt decides at call time which of them currently hold a section, so an
 * unavailable entry shows up as a null item and not as a smaller count. Table writing is handed to
 * one installed writer shared by the sections. Captions come from text numbers added to
 * VystupyTextBase, which is registered during static initialisation together with the persistent
 * classes.
 */
#include "Brenzo_Vystupy.h"

#include "Brenzo_Base.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

std::int32_t VystupyTextBase = 0;
std::function<bool(const TBrenzoBase&)> VozevLiningShape;

namespace {

TBrenzoVystupyWriter writer = nullptr;

// Runs once during static initialisation. The concrete section classes appear both in this list
// and among the VELT_DEFINE_CLASS lines below; the three shared bases, TBrenzoVystup,
// TBrenzoVystupDokument and TBrenzoVystupFaze, appear only there.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVystupyTextUnit, &VystupyTextBase);
  RegisterPersistentClasses(
      {TBrenzoVystupTopo::StaticClass(), TBrenzoVystupRozhrani::StaticClass(),
       TBrenzoVystupRozpery_Verizay::StaticClass(), TBrenzoVystupPodepreni::StaticClass(),
       TBrenzoVystupPrirazeni::StaticClass(), TBrenzoVystupAktivaceRozhr::StaticClass(),
       TBrenzoVystupNastaveniVypoctu::StaticClass(), TBrenzoVystupNastaveniSite::StaticClass(),
       TBrenzoVystupVysledkyFaze::StaticClass(), TBrenzoVystupVysledkyVypocetFaze::StaticClass(),
       TBrenzoVystupVysledkyStabFaze::StaticClass(), TBrenzoVystupVysledkyMasivFaze::StaticClass(),
       TBrenzoVystupVysledkyDedirayFaze::StaticClass(), TBrenzoVystupVysledkyKontaktyFaze::StaticClass(),
       TBrenzoVystupVysledkyKotvyFaze::StaticClass(), TBrenzoVystupVysledkyReakceFaze::StaticClass(),
       TVozevVystupMonitoryFaze::StaticClass()});
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TBrenzoVystup, TVeltObject)
VELT_DEFINE_CLASS(TBrenzoVystupDokument, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupFaze, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupTopo, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupRozhrani, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupPrirazeni, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupNastaveniSite, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupAktivaceRozhr, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyVypocetFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyStabFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyMasivFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyDedirayFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyKontaktyFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyReakceFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupPodepreni, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupRozpery_Verizay, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupNastaveniVypoctu, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyKotvyFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TVozevVystupMonitoryFaze, TBrenzoVystupFaze)

velt::com::HRESULT TBrenzoVystup::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// The stream is read by position, so base part, version and flag must come in exactly the order
// Store writes them.
void TBrenzoVystup::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzoVystup::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
}

void SetBrenzoVystupyWriter(TBrenzoVystupyWriter Writer) { writer = Writer; }

velt::com::HRESULT TBrenzoVystup::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // A missing writer or document counts as success, so a caller walking the sections is not
  // stopped by one that has nothing to write.
  if (!Doc || !writer) return velt::com::S_OK;
  return velt::ReportGuard([&] { writer(*this, Doc); });
}

velt::com::HRESULT TBrenzoVystup::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    // Text number 0, the default of TitleText, means no caption and gives an empty string. An
    // input section with Typ 1 has number 96 and so takes the text at VystupyTextBase + 96.
    const std::int32_t k = TitleText();
    *Title = k > 0 ? velt::ReportText(VystupyTextBase + k) : std::string();
  });
}

std::int32_t TBrenzoVystupRozpery_Verizay::TitleText() const {
  // Typ is a public field set from outside, so it is checked here before it selects a caption: 0
  // gives 62, 1 gives 96 and 2 gives 97.
  if (Typ < 0 || Typ > 2) RaiseInternalError(kVystupyUnit, 11);
  return Typ == 1 ? 96 : Typ == 2 ? 97 : 62;
}

std::int32_t TBrenzoVystupVysledkyKotvyFaze::TitleText() const {
  if (Typ < 0 || Typ > 2) RaiseInternalError(kVystupyUnit, 10);
  return Typ == 1 ? 96 : Typ == 2 ? 97 : 62;
}

// ---- Report tree

velt::com::HRESULT TBrenzoVystupVetev::GetCount(std::int32_t* Count) {
  // The count is zeroed before the guarded call, so the caller has a defined value even if
  // ItemCount raises, as the topology branch does for an unknown ProgramVariant.
  if (!Count) return velt::com::E_POINTER;
  *Count = 0;
  return velt::ReportGuard([&] { *Count = ItemCount(); });
}

velt::com::HRESULT TBrenzoVystupVetev::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // A position that is not offered now leaves *Item null and is no error. Callers looping up to
  // GetCount must therefore expect null items in between.
  return velt::ReportGuard([&] {
    TVeltObject* child = ItemAt(Index);
    if (!child) return;
    void* p = nullptr;
    // QueryInterface hands back a counted reference, which passes to the caller. The void pointer
    // has to be cast back to IReportItem, the interface asked for, before it is converted to
    // IUnknown.
    if (child->QueryInterface(velt::report::IReportItem::iid(), &p) == velt::com::S_OK)
      *Item = static_cast<velt::report::IReportItem*>(p);
  });
}

// A branch inherits IReportChildren through a second base, whose subobject lies at a different
// address from the section's. The static_cast must therefore happen before the pointer is stored
// as void*; storing plain `this` would give callers a wrong address.
#define VELT_BRANCH_QI(Name)                                                           \
  velt::com::HRESULT Name::QueryInterface(const velt::com::IID& iid, void** object) { \
    if (!object) return velt::com::E_POINTER;                                          \
    if (iid == velt::report::IReportChildren::iid()) {                                 \
      *object = static_cast<velt::report::IReportChildren*>(this);                     \
      AddRef();                                                                        \
      return velt::com::S_OK;                                                          \
    }                                                                                  \
    return TBrenzoVystup::QueryInterface(iid, object);                                 \
  }
VELT_BRANCH_QI(TBrenzoVystupTopo)
VELT_BRANCH_QI(TBrenzoVystupVysledkyFaze)
VELT_BRANCH_QI(TBrenzoVystupVysledkyStabFaze)
VELT_BRANCH_QI(TBrenzoVystupVysledkyVypocetFaze)
#undef VELT_BRANCH_QI

namespace {

bool LiningShape(const TBrenzoBase* Doc) {
  // The order of the tests matters: the document is dereferenced only once known to be non-null,
  // and the hook is tested first because calling an empty std::function throws.
  return ProgramVariant == 2 && Doc && VozevLiningShape && VozevLiningShape(*Doc);
}

}  // namespace

std::int32_t TBrenzoVystupTopo::ItemCount() const {
  if (ProgramVariant != 1 && ProgramVariant != 2) RaiseInternalError(kVystupyUnit, 20);
  // These counts must agree with the index ranges accepted in ItemAt: 0 to 4 for a lining shape, 0
  // to 12 otherwise.
  return LiningShape(Dokument) ? 5 : 13;
}

TVeltObject* TBrenzoVystupTopo::ItemAt(std::int32_t Index) const {
  if (!Dokument) return nullptr;
  const bool lining = LiningShape(Dokument);
  if (lining) {
    if (Index < 0 || Index > 4) RaiseInternalError(kVystupyUnit, 21);
    // The five lining-shape positions are a window onto the full list: index 0 becomes case 4
    // (VolneUzly) and index 4 becomes case 8 (Dediray). Reordering the switch shifts this window
    // too.
    Index += 4;
  } else if (Index < 0 || Index > 12) {
    RaiseInternalError(kVystupyUnit, 1);
  }
  TBrenzoBase& doc = *Dokument;
  // Stages are numbered from 1 here. Without a stage `first` stays null, and cases 8 to 11, which
  // depend on it, answer null.
  TBrenzoFaze* first = doc.GetStages().GetCount() > 0 ? doc.GetFaze(1) : nullptr;
  const bool interfaces = doc.GetRozhrani()->GetCount() > 0;
  switch (Index) {
    case 0: return &doc.GetZeminy();
    case 1: return doc.GetTuhaTelesa().GetCount() > 0 ? &doc.GetTuhaTelesa() : nullptr;
    case 2: return interfaces ? doc.VystupRozhrani.get() : nullptr;
    case 3: return interfaces ? doc.VystupPrirazeni.get() : nullptr;
    case 4: return doc.VolneUzly->GetCount() > 0 ? doc.VolneUzly.get() : nullptr;
    case 5: return doc.VolneLinie->GetCount() > 0 ? doc.VolneLinie.get() : nullptr;
    case 6: return doc.ZahusUzly->GetCount() > 0 ? doc.ZahusUzly.get() : nullptr;
    case 7: return doc.ZahusLinie->GetCount() > 0 ? doc.ZahusLinie.get() : nullptr;
    case 8:
      if (!first || first->Dediray->GetCount() == 0) return nullptr;
      // Asking for this item changes the stage's own list: the flag is set before the list is
      // returned, and nothing in this function sets it back. Case 9 does the same for Kontakty.
      first->Dediray->ZobrazitTopologii = true;
      return first->Dediray.get();
    case 9:
      if (!first || first->Kontakty->GetCount() == 0) return nullptr;
      first->Kontakty->ZobrazitTopologii = true;
      return first->Kontakty.get();
    // The first stage decides whether supports exist, but the section returned belongs to the
    // document, not to that stage.
    case 10: return first && first->Podepreni->GetCount() > 0 ? doc.VystupPodepreni.get() : nullptr;
    case 11: return first && first->PodepreniLinie->GetCount() > 0 ? doc.VystupPodepreniLinie.get() : nullptr;
    default: return doc.VystupNastaveniSite.get();
  }
}

std::int32_t TBrenzoVystupVysledkyFaze::ItemCount() const { return 2; }

TVeltObject* TBrenzoVystupVysledkyFaze::ItemAt(std::int32_t Index) const {
  if (Index < 0 || Index > 1) RaiseInternalError(kVystupyUnit, 2);
  if (!Faze) return nullptr;
  // The two sections are of unrelated pointer types, so one is cast to the common base to give the
  // conditional expression a type.
  return Index == 0 ? static_cast<TVeltObject*>(Faze->VystupVypocet.get()) : Faze->VystupStab.get();
}

TVeltObject* TBrenzoVystupVysledkyVypocetFaze::ItemAt(std::int32_t Index) const {
  // The range is tested before the stage, so a bad index raises even when Faze is null.
  if (Index < 0 || Index > 8) RaiseInternalError(kVystupyUnit, 3);
  if (!Faze) return nullptr;
  TBrenzoFaze& f = *Faze;
  // Gates all the entries except the settings in case 0, which can be offered before anything has
  // been computed.
  const bool read = f.Vysledky->IsComputed();
  switch (Index) {
    case 0: return f.DataVypocet->IsNonStandard(0) ? nullptr : f.VystupNastaveni.get();
    case 1: return read ? f.VystupMasiv.get() : nullptr;
    case 2: return read && f.DediraySit->CountActive() > 0 ? f.VystupDediray.get() : nullptr;
    case 3: return read && f.KontaktySit->CountActive() > 0 ? f.VystupKontakty.get() : nullptr;
    // Position 4 + k belongs to kind k. A computed stage with two items of kind 1 and none of the
    // other kinds offers index 5 and answers null for 4 and 6.
    case 4: return read && f.Kotvy->CountOfKind(0) > 0 ? f.VystupKotvy.get() : nullptr;
    case 5: return read && f.Kotvy->CountOfKind(1) > 0 ? f.VystupKotvy1.get() : nullptr;
    case 6: return read && f.Kotvy->CountOfKind(2) > 0 ? f.VystupKotvy2.get() : nullptr;
    case 7: {
      // One active support is enough and ends the search; a stage whose supports are all inactive
      // gets no reactions entry.
      for (std::int32_t i = f.Podepreni->GetBaseIndex(); i <= f.Podepreni->GetLastIndex(); ++i)
        if (f.Podepreni->GetItem(i)->Aktivni) return read ? f.VystupReakce.get() : nullptr;
      return nullptr;
    }
    default:
      // Monitory is the section and Monitory->Monitory the list behind it. Both are set from
      // outside and may be null, so they are tested in turn before Count is called.
      return ProgramVariant == 2 && read && Monitory && Monitory->Monitory && Monitory->Monitory->Count() > 0
                 ? Monitory
                 : nullptr;
  }
}

std::int32_t TBrenzoVystupVysledkyStabFaze::ItemCount() const { return 3; }

TVeltObject* TBrenzoVystupVysledkyStabFaze::ItemAt(std::int32_t Index) const {
  if (Index < 0 || Index > 2) RaiseInternalError(kVystupyUnit, 7);
  if (!Faze) return nullptr;
  TBrenzoFaze& f = *Faze;
  // The safety factor has its own result set, so a computed stress analysis alone does not open
  // the entries for kinds 1 and 2.
  const bool read = f.VysledkyStab->IsComputed();
  switch (Index) {
    case 0: return f.DataVypocetStab->IsNonStandard(1) ? nullptr : f.VystupNastaveniStab.get();
    case 1: return read && f.Kotvy->CountOfKind(1) > 0 ? f.VystupKotvyStab1.get() : nullptr;
    default: return read && f.Kotvy->CountOfKind(2) > 0 ? f.VystupKotvyStab2.get() : nullptr;
  }
}
