/*
 * Keeps a list of load cases and a list of combinations whose terms point to those load cases with
 * a coefficient. In a stream a term holds only its load case's position, so after reading, the
 * combination list must be relinked to the load-case list before the terms can be used. Relink
 * passes down from list to combination to term, each level setting its owner first because the
 * level below reaches the load cases through it. Replacing or deleting load cases goes through
 * TFZatStavList, which updates the terms before the old object is freed. The combination list also
 * writes itself into the report.
 */
#include "FZatStav.h"

#include "FZatStavCommon.h"
#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <limits>
#include <stdexcept>

std::int32_t FZatStavTextBase = 0;

namespace {

// Runs during static initialization. The text unit receives the address of FZatStavTextBase, and
// Text reads the variable at each call, so a base set later still takes effect.
const bool registered = [] {
  velt::RegisterOutTextUnit(kFZatStavTextUnit, &FZatStavTextBase);
  RegisterPersistentClasses({TFZatStavBase::StaticClass(), TFZatStavList::StaticClass(),
                             TFZatKombBase::StaticClass(), TFKombinaceBase::StaticClass(),
                             TFKombinaceList::StaticClass()});
  return true;
}();

// Compares instead of subtracting, since a - b overflows for numbers far apart, such as 2147483647
// and -1.
int CompareZatStavy(const TVeltObject* A, const TVeltObject* B) {
  const std::int32_t a = static_cast<const TFZatStavBase*>(A)->Number;
  const std::int32_t b = static_cast<const TFZatStavBase*>(B)->Number;
  return a < b ? -1 : a > b ? 1 : 0;
}

// A term just read has no load case yet and counts as number 0, so before Relink all such terms
// compare as equal.
std::int32_t TermNumber(const TVeltObject* Term) {
  const TFZatStavBase* z = static_cast<const TFZatKombBase*>(Term)->ZatStav;
  return z ? z->Number : 0;
}

int CompareTerms(const TVeltObject* A, const TVeltObject* B) {
  const std::int32_t a = TermNumber(A), b = TermNumber(B);
  return a < b ? -1 : a > b ? 1 : 0;
}

int CompareKombinace(const TVeltObject* A, const TVeltObject* B) {
  const std::int32_t a = static_cast<const TFKombinaceBase*>(A)->Number;
  const std::int32_t b = static_cast<const TFKombinaceBase*>(B)->Number;
  return a < b ? -1 : a > b ? 1 : 0;
}

// The smallest number above After that Used does not report; past the largest int32 it raises.
template <class Used>
std::int32_t NextFree(std::int32_t After, Used&& IsUsed) {
  // Counting in 64 bits lets the search step past the largest int32 without overflow: After =
  // 2147483647 gives 2147483648, which the range check turns into an exception.
  std::int64_t n = static_cast<std::int64_t>(After) + 1;
  while (true) {
    if (n > std::numeric_limits<std::int32_t>::max()) throw std::overflow_error("Integer overflow");
    if (!IsUsed(static_cast<std::int32_t>(n))) return static_cast<std::int32_t>(n);
    ++n;
  }
}

std::uint8_t ReadFlags(TStream& Stream) {
  std::uint8_t flags = 0;
  ReadSet(Stream, &flags, 1);
  return flags;
}

// Removes the item from the owning collection and frees it.
void FreeItemOf(TWRCollection& List, TVeltObject* Item) {
  // An item that isn't in the list is left alone: nothing is removed and nothing is freed.
  const std::int32_t index = List.IndexOf(Item);
  if (index != -1) List.AtClear(index);
}

std::string Text(std::int32_t N) { return velt::ReportText(FZatStavTextBase + N); }

}  // namespace

// ---- Load case ---------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFZatStavBase, TVeltObject)

void TFZatStavBase::Load(TStream& Stream, std::int32_t Context) {
  (void)registered;
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Number = ReadInteger(Stream);
  Code = ReadInteger(Stream);
  Type = ReadInteger(Stream);
  Coef = ReadReal(Stream);
  Name = ReadString(Stream);
  Flags = ReadFlags(Stream);
}

void TFZatStavBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Number);
  WriteInteger(Stream, Code);
  WriteInteger(Stream, Type);
  WriteReal(Stream, Coef);
  WriteString(Stream, Name);
  WriteSet(Stream, &Flags, 1);
}

// Owner is not among the stored fields, so it is set by hand. The copy names the same list as the
// original but is not added to it.
std::unique_ptr<TVeltObject> TFZatStavBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  if (auto* z = dynamic_cast<TFZatStavBase*>(copy.get())) z->Owner = Owner;
  return copy;
}

// ---- Load-case list ----------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFZatStavList, TWRCollection)

TFZatStavList::TFZatStavList() {
  (void)registered;
  SetCompare(CompareZatStavy);
}

// release() hands the object over as a raw pointer, so whoever calls ReadItem takes ownership.
TVeltObject* TFZatStavList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TFZatStavBase::StaticClass(), Context).release();
}

void TFZatStavList::SetOwners() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (TFZatStavBase* z = GetZatStav(i)) z->Owner = this;
}

void TFZatStavList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  // An empty entry is refused here because the searches by number and name use every entry without
  // a null test.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (!GetItem(i)) throw EReadError(kDamagedStreamText);
  SetOwners();
}

void TFZatStavList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// The copied load cases must name the copy as their owner, not the original. KombinaceList is
// taken over as a pointer only: it is still the original's combination list, and its terms still
// point to the original's load cases.
std::unique_ptr<TVeltObject> TFZatStavList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  if (auto* list = dynamic_cast<TFZatStavList*>(copy.get())) {
    list->SetOwners();
    list->KombinaceList = KombinaceList;
  }
  return copy;
}

// With numbers 1, 2 and 4 in the list, After = 0 gives 3 and After = 3 gives 5. Only gaps above
// After are found.
std::int32_t TFZatStavList::NextFreeNumber(std::int32_t After) const {
  return NextFree(After, [this](std::int32_t N) {
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
      if (GetZatStav(i)->Number == N) return true;
    return false;
  });
}

// OwnIndex is the entry being edited, which may keep its own name; a negative value compares with
// all entries. Names must match exactly, including case.
bool TFZatStavList::IsNameFree(const std::string& Name, std::int32_t OwnIndex) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if ((OwnIndex < 0 || i != OwnIndex) && GetZatStav(i)->Name == Name) return false;
  return true;
}

std::int32_t TFZatStavList::AddZatStav(TFZatStavBase* ZatStav) {
  ZatStav->Owner = this;
  const std::int32_t index = Add(ZatStav);
  // Called only once the load case has its Owner and is in the list. The index returned is the one
  // Add gave before this call.
  if (ZatStav->Code == 3) ZatStav->ObnovVlastniTihu();
  return index;
}

// The terms are moved to New while Old still exists; freeing Old first would leave them with
// dangling pointers. New must be a different object, since Old is gone before New is added. The
// result is New's index, which need not be the place Old had.
std::int32_t TFZatStavList::ReplaceZatStav(TFZatStavBase* Old, TFZatStavBase* New) {
  if (KombinaceList)
    for (std::int32_t k = KombinaceList->GetBaseIndex(); k <= KombinaceList->GetLastIndex(); ++k) {
      TFKombinaceBase* c = KombinaceList->GetKombinace(k);
      for (std::int32_t t = c->GetBaseIndex(); t <= c->GetLastIndex(); ++t)
        if (c->GetTerm(t)->ZatStav == Old) c->GetTerm(t)->ZatStav = New;
    }
  FreeItemOf(*this, Old);
  return AddZatStav(New);
}

// Terms using the load case are removed before it is freed. Its index has to be taken before the
// removal too, and is -1 if it wasn't in the list. ResolveAll comes last, when the remaining load
// cases have their final positions: after entry 2 is deleted, the former entry 3 is entry 2.
std::int32_t TFZatStavList::DeleteZatStav(TFZatStavBase* ZatStav) {
  if (KombinaceList) KombinaceList->RemoveLoadCase(ZatStav);
  const std::int32_t index = IndexOf(ZatStav);
  FreeItemOf(*this, ZatStav);
  if (KombinaceList) KombinaceList->ResolveAll();
  return index;
}

// ---- Combination term --------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFZatKombBase, TVeltObject)

TFZatKombBase::TFZatKombBase(TFKombinaceBase* AOwner, TFZatStavBase* AZatStav, double ACoef)
    : Owner(AOwner), ZatStav(AZatStav), Coef(ACoef) {
  // The initializer list only copies the pointers, so both can be tested here before CurrentIndex
  // uses them.
  if (!AZatStav) RaiseInternalError("FZatStav", 1);
  if (!AOwner) RaiseInternalError("FZatStav", 13);
  Index = CurrentIndex();
}

// Finds the position to store. A term not linked yet returns the Index it was read with. Otherwise
// the list comes from the combination's list if there is one, else from the load case's own Owner;
// if that leaves no list, the result is -1.
std::int32_t TFZatKombBase::CurrentIndex() const {
  if (!ZatStav) return Index;
  const TFZatStavList* list = Owner && Owner->Owner ? Owner->Owner->ZatStavList : ZatStav->Owner;
  if (!list) return -1;
  // A position is only valid in the list it was taken from, so a load case owned by a different
  // list raises an error instead of storing a misleading number. A load case without an owner
  // passes and is simply looked up.
  if (ZatStav->Owner && ZatStav->Owner != list) RaiseInternalError("FZatStav", 12);
  return list->IndexOf(ZatStav);
}

void TFZatKombBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Coef = ReadReal(Stream);
  Index = ReadInteger(Stream);
  // With the pointer cleared, CurrentIndex returns the Index just read until Relink finds the load
  // case.
  ZatStav = nullptr;
}

void TFZatKombBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteReal(Stream, Coef);
  // The position is worked out afresh, because the list may have changed since Index was last set.
  WriteInteger(Stream, CurrentIndex());
}

// The copy refers to the same combination and the same load case; the load case itself is not
// copied.
std::unique_ptr<TVeltObject> TFZatKombBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  if (auto* t = dynamic_cast<TFZatKombBase*>(copy.get())) {
    t->Owner = Owner;
    t->ZatStav = ZatStav;
  }
  return copy;
}

// Turns Index back into a pointer. Combination, its Owner and that owner's ZatStavList must all be
// set already, and each missing link raises its own error number. Index alone decides: a load case
// the term already has is overwritten. In a list based at 0 with three load cases, 0 to 2 are
// accepted and 3 is not.
void TFZatKombBase::Relink(TFKombinaceBase* Combination) {
  if (!Combination) RaiseInternalError("FZatStav", 13);
  Owner = Combination;
  if (!Combination->Owner) RaiseInternalError("FZatStav", 11);
  TFZatStavList* list = Combination->Owner->ZatStavList;
  if (!list) RaiseInternalError("FZatStav", 8);
  // The load case is stored by its position: a file naming none of the list is damaged.
  velt::RequireInRange({velt::WholeValue(Index, {static_cast<double>(list->GetBaseIndex()), static_cast<double>(list->GetLastIndex())},
                             "zatěžovací stav kombinace")});
  ZatStav = list->GetZatStav(Index);
}

// ---- Combination -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFKombinaceBase, TWRCollection)

TFKombinaceBase::TFKombinaceBase(TFKombinaceList* AOwner) : Owner(AOwner) {
  (void)registered;
  SetCompare(CompareTerms);
}

TVeltObject* TFKombinaceBase::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TFZatKombBase::StaticClass(), Context).release();
}

// Gives the terms their owner but no load cases, as the combination doesn't know its list yet;
// that waits for Relink.
void TFKombinaceBase::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    if (!GetItem(i)) throw EReadError(kDamagedStreamText);
    GetTerm(i)->Owner = this;
  }
  Number = ReadInteger(Stream);
  Name = ReadString(Stream);
  Druh = ReadInteger(Stream);
  BuildAsOperational = ReadBoolean(Stream);
  BuildAsExtremal = ReadBoolean(Stream);
  Flags = ReadFlags(Stream);
}

void TFKombinaceBase::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Number);
  WriteString(Stream, Name);
  WriteInteger(Stream, Druh);
  WriteBoolean(Stream, BuildAsOperational);
  WriteBoolean(Stream, BuildAsExtremal);
  WriteSet(Stream, &Flags, 1);
}

// With a load-case list at hand, the copy's terms are linked again by position. Otherwise the
// pointers are taken over entry by entry, which relies on the copy having the same terms in the
// same order as the original.
std::unique_ptr<TVeltObject> TFKombinaceBase::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  if (auto* c = dynamic_cast<TFKombinaceBase*>(copy.get())) {
    c->Owner = Owner;
    if (Owner && Owner->ZatStavList)
      c->Relink(Owner);
    else  // without a list the terms keep the load cases of the original
      for (std::int32_t i = c->GetBaseIndex(); i <= c->GetLastIndex(); ++i) {
        c->GetTerm(i)->Owner = c;
        c->GetTerm(i)->ZatStav = GetTerm(i)->ZatStav;
      }
  }
  return copy;
}

// The cast is unchecked and relies on Clone returning an object of this class. release() passes
// ownership straight into the returned pointer.
std::unique_ptr<TFKombinaceBase> TFKombinaceBase::CloneKombinace() const {
  std::unique_ptr<TVeltObject> copy = Clone(0);
  return std::unique_ptr<TFKombinaceBase>(static_cast<TFKombinaceBase*>(copy.release()));
}

// A null load case raises in the term's constructor, before Add is reached, so the combination
// stays unchanged.
void TFKombinaceBase::AddTerm(TFZatStavBase* ZatStav, double Coef) {
  Add(std::make_unique<TFZatKombBase>(this, ZatStav, Coef));
}

// Returns the first matching term. Coef is written only when one is found; on -1 it keeps the
// caller's value.
std::int32_t TFKombinaceBase::FindEntry(const TFZatStavBase* ZatStav, double& Coef) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetTerm(i)->ZatStav == ZatStav) {
      Coef = GetTerm(i)->Coef;
      return i;
    }
  return -1;
}

void TFKombinaceBase::ResolveEntries() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetTerm(i)->Resolve();
}

void TFKombinaceBase::Relink(TFKombinaceList* List) {
  if (!List) RaiseInternalError("FZatStav", 11);
  // Set before the terms are relinked, since they reach the load-case list through this Owner.
  Owner = List;
  // A term stored without its load case (-1) has nothing to refer to: it is dropped, so that every
  // saved model opens again. Any other position outside the list is still the read error.
  for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex(); --i)
    if (GetTerm(i)->ZatStav == nullptr && GetTerm(i)->Index == -1) AtClear(i);
  // For stored positions -1, 0 and 2 and a list of two load cases based at 0, the first term has
  // been dropped by now, the second gets entry 0, and the third is refused.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetTerm(i)->Relink(this);
}

// ---- Combination list --------------------------------------------------------------------------

VELT_DEFINE_CLASS(TFKombinaceList, TWRCollection)

TFKombinaceList::TFKombinaceList(TFZatStavList* AZatStavList) : ZatStavList(AZatStavList) {
  (void)registered;
  SetCompare(CompareKombinace);
}

TVeltObject* TFKombinaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TFKombinaceBase::StaticClass(), Context).release();
}

void TFKombinaceList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    if (!GetItem(i)) throw EReadError(kDamagedStreamText);
    GetKombinace(i)->Owner = this;
  }
  // Streams before version 2 have no such field, and their combinations count as included in the
  // report.
  InReport = version >= 2 ? ReadBoolean(Stream) : true;
}

void TFKombinaceList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, InReport);
}

// Linking the copy to the same load-case list makes its terms point to the original load cases,
// and its combinations name the copy as their owner. If the original has no list, this step is
// skipped.
std::unique_ptr<TVeltObject> TFKombinaceList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  if (auto* list = dynamic_cast<TFKombinaceList*>(copy.get()); list && ZatStavList) list->Relink(ZatStavList);
  return copy;
}

std::unique_ptr<TFKombinaceList> TFKombinaceList::CloneList() const {
  std::unique_ptr<TVeltObject> copy = Clone(0);
  return std::unique_ptr<TFKombinaceList>(static_cast<TFKombinaceList*>(copy.release()));
}

std::int32_t TFKombinaceList::NextFreeNumber(std::int32_t After) const {
  return NextFree(After, [this](std::int32_t N) { return !IsNumberFree(N); });
}

bool TFKombinaceList::IsNumberFree(std::int32_t Number) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetKombinace(i)->Number == Number) return false;
  return true;
}

// As for load cases, OwnIndex excludes the combination being edited, and a negative value excludes
// none.
bool TFKombinaceList::IsNameFree(const std::string& Name, std::int32_t OwnIndex) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if ((OwnIndex < 0 || i != OwnIndex) && GetKombinace(i)->Name == Name) return false;
  return true;
}

std::int32_t TFKombinaceList::AddKombinace(TFKombinaceBase* Kombinace) {
  Kombinace->Owner = this;
  return Add(Kombinace);
}

// Old is freed before New is added, so they must be different objects. The result is New's index.
std::int32_t TFKombinaceList::ReplaceKombinace(TFKombinaceBase* Old, TFKombinaceBase* New) {
  FreeItemOf(*this, Old);
  return AddKombinace(New);
}

// The index is looked up while the pointer is still valid. A combination that isn't in the list
// gives -1 and is not freed.
std::int32_t TFKombinaceList::DeleteKombinace(TFKombinaceBase* Kombinace) {
  const std::int32_t index = IndexOf(Kombinace);
  FreeItemOf(*this, Kombinace);
  return index;
}

void TFKombinaceList::Relink(TFZatStavList* List) {
  // Must come before the loop: every term finds its load cases through this field.
  ZatStavList = List;
  if (!List) RaiseInternalError("FZatStav", 10);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetKombinace(i)->Relink(this);
}

void TFKombinaceList::RemoveLoadCase(const TFZatStavBase* ZatStav) {
  for (std::int32_t k = GetBaseIndex(); k <= GetLastIndex(); ++k) {
    TFKombinaceBase* c = GetKombinace(k);
    // Runs backwards because AtClear moves later terms down. Going forwards through terms 0, 1 and
    // 2, clearing 1 would move the last term to 1 and the loop would skip it. Several terms with
    // the same load case all go.
    for (std::int32_t t = c->GetLastIndex(); t >= c->GetBaseIndex(); --t)
      if (c->GetTerm(t)->ZatStav == ZatStav) c->AtClear(t);
  }
}

void TFKombinaceList::ResolveAll() {
  for (std::int32_t k = GetBaseIndex(); k <= GetLastIndex(); ++k) GetKombinace(k)->ResolveEntries();
}

velt::com::HRESULT TFKombinaceList::QueryInterface(const velt::com::IID& iid, void** object) {
  // The output pointer is tested before either lookup. Report interfaces are tried first, and
  // anything else goes to the base collection.
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TFKombinaceList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // Having no document counts as nothing to write, not as an error, unlike the null pointer in
  // GetTitle.
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    for (std::int32_t k = GetBaseIndex(); k <= GetLastIndex(); ++k) {
      const TFKombinaceBase& c = *GetKombinace(k);
      // The printed number is the place in the list counted from 1, not the combination's Number:
      // with base index 0, the entry at k = 0 prints as 1 even if its Number is 7.
      velt::detail::WriteStyledLine(Doc, false, 11, velt::kOutputBlue, false,
                                    Text(1) + std::to_string(k - GetBaseIndex() + 1) + ": " + c.Name);
      Doc->WriteLine((Text(2) + KombinaceBuildAsName(c.BuildAsOperational, c.BuildAsExtremal)).c_str());
      Doc->WriteLine((Text(3) + KombinaceFormula(c)).c_str());
      // The blank line separates one combination from the next, and also follows the last.
      Doc->WriteLine("");
    }
  });
}

velt::com::HRESULT TFKombinaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  *Title = GetListTitle();
  return velt::com::S_OK;
}
