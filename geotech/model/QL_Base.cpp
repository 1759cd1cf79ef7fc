/*
 * Keeps a staged ground model consistent while it is edited, stored, read back and reported. An
 * item entered in one stage is cloned into the later ones, and edits and deletions then follow the
 * links between the clones. Each such change ends in ItemsChanged, which tells the document to
 * derive its stages again and marks it modified. In a stream the stages come first and the links
 * follow as index pairs, because a link can be set only once the lists on both sides exist. The
 * print settings are not part of a document: they are shared through one file-level pointer.
 */
#include "QL_Base.h"

#include "ComUtils.h"
#include "JobTitle.h"
#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "QL_Norma.h"
#include "QL_ProfilConnect.h"
#include "ScopedFlag.h"
#include "String_Common.h"
#include "WRStream.h"
#include "WRStrRes.h"

#include <array>

namespace {

// QLBaseTextBase is defined further down, but its zero is a constant set before any code runs, so
// a value written through this address during start-up is not overwritten later.
const bool registered = [] {
  velt::RegisterOutTextUnit(kQLBaseTextUnit, &QLBaseTextBase);
  RegisterPersistentClasses({TQLFaze::StaticClass(), TQLFazeList::StaticClass(), TQLBase::StaticClass()});
  return true;
}();

// The two settings blocks as they were read, kept while no print administrator is bound.
class PlainPrintSettings : public velt::TDocumentPrintSettings {
 public:
  void Reset() override {
    for (auto& block : blocks_) block.clear();
  }
  // Writes the byte count and then the bytes; an empty block is just the count 0. A Block other
  // than 0 or 1 makes at() throw before anything is written.
  void Save(TStream& Stream, std::int32_t Block) override {
    const std::vector<std::uint8_t>& bytes = blocks_.at(Block);
    WriteInteger(Stream, static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty()) Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  }
  void Load(TStream& Stream, std::int32_t Block) override {
    const std::int32_t size = ReadInteger(Stream);
    // The count is compared with what the stream still holds before any memory is taken, so a
    // damaged count cannot ask for a huge buffer.
    if (size < 0 || size > velt::BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
    // Read into a local buffer, so that a read that throws leaves the stored block as it was.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0) Stream.ReadBuffer(bytes.data(), size);
    blocks_.at(Block) = std::move(bytes);
  }

 private:
  std::array<std::vector<std::uint8_t>, 2> blocks_;
};

PlainPrintSettings plain_print_settings;
// Shared by all documents and not owned. It is never null, because SetDocumentPrintSettings puts
// the plain settings in place of a null, so the callers use it without a check.
velt::TDocumentPrintSettings* print_settings = &plain_print_settings;

// Copies the surcharge fields that an edit carries forward to the later stages: the flags and the
// geometry, not the magnitudes that a later stage may have changed.
void CopyPritizeniGeometry(const TQLPritizeni& From, TQLPritizeni& To) {
  // Next, Prev and the magnitudes are left out, so the copy keeps its place in the chain and its
  // own load.
  To.Flags = From.Flags;
  To.Nazev = From.Nazev;
  To.Typ = From.Typ;
  To.PoradniceX = From.PoradniceX;
  To.Delka = From.Delka;
  To.Sklon = From.Sklon;
  To.Hloubka = From.Hloubka;
}

// Carries an edited anchor onto one later copy without touching its links. The force depends on
// the copy: with From.Sila at 200, a copy holding 250 with Dopnuti set keeps 250, and one without
// Dopnuti gets 200.
void CopyKotvaGeometry(const TQLKotva& From, TQLKotva& To) {
  To.Pocatek = From.Pocatek;
  To.Konec1 = From.Konec1;
  To.Konec2 = From.Konec2;
  To.Delka = From.Delka;
  To.Sklon = From.Sklon;
  To.VzdalMeziKotvami = From.VzdalMeziKotvami;
  To.Modul = From.Modul;
  To.HodnotaProgramu = From.HodnotaProgramu;
  To.Prumer = From.Prumer;
  // A copy re-tensioned in its own stage keeps its force.
  if (!To.Dopnuti) To.Sila = From.Sila;
}

// Appends Item to the stage's list, runs Fit on it (by its index), then adds a linked clone of it
// to every later stage's list.
template <class Item, class List, class FitAdded>
void AddLinked(TQLFaze& Stage, std::int32_t& Index, Item* Added, List& (*ListOf)(TQLFaze&), FitAdded Fit) {
  Index = ListOf(Stage).Add(Added);
  // Runs after the item is in the list, because Fit finds it by index, and before the loop, so
  // that the clones already carry the fitted values.
  Fit(Index);
  Item* last = Added;
  for (TQLFaze* next = Stage.GetNextFaze(); next; next = next->GetNextFaze()) {
    std::unique_ptr<TVeltObject> cloned = last->Clone(0);
    auto* copy = static_cast<Item*>(cloned.get());
    // Both links are set here whatever Clone carried over: the newest copy ends the chain and
    // points back to the one before it.
    copy->Next = nullptr;
    copy->Prev = last;
    last->Next = copy;
    // The list owns the clone from here on, and the plain pointer stays usable for linking the
    // next stage.
    ListOf(*next).Add(cloned.release());
    last = copy;
  }
}

// Frees the item at Index and its copies along the chain; the item of the previous stage that
// led to it loses its link.
template <class Item, class List>
void DeleteLinked(TQLFaze& Stage, std::int32_t Index, List& (*ListOf)(TQLFaze&)) {
  Item* item = static_cast<Item*>(ListOf(Stage).GetItem(Index));
  // A chain moves one stage at a time, so only the stage directly before can point at the item.
  // Deleting in stage 3 of 5 frees the copies in 3, 4 and 5; those in 1 and 2 stay, and their
  // chain now ends in 2.
  if (TQLFaze* prev = Stage.GetPrevFaze()) {
    List& earlier = ListOf(*prev);
    for (std::int32_t i = earlier.GetBaseIndex(); i <= earlier.GetLastIndex(); ++i) {
      auto* candidate = static_cast<Item*>(earlier.GetItem(i));
      if (candidate->Next == item) candidate->Next = nullptr;
    }
  }
  for (TQLFaze* stage = &Stage; stage && item; stage = stage->GetNextFaze()) {
    // Read before AtClear frees the item that holds it.
    Item* next = item->Next;
    List& list = ListOf(*stage);
    const std::int32_t at = list.IndexOf(item);
    if (at == -1) break;  // the chain left its stages: nothing further belongs to it
    list.AtClear(at);
    item = next;
  }
}

TQLPritizeniList& PritizeniOf(TQLFaze& Stage) { return Stage.GetPritizeni(); }

// Inserts Added at Index of the stage's list and a linked clone into every later stage, each
// clone before the first copy, in that stage, of the items that follow in the stage before; so
// every stage keeps the order of the stage of entry.
template <class Item, class List>
void InsertLinked(TQLFaze& Stage, std::int32_t Index, Item* Added, List& (*ListOf)(TQLFaze&)) {
  ListOf(Stage).AtInsert(Index, Added);
  Item* last = Added;
  for (TQLFaze* next = Stage.GetNextFaze(); next; next = next->GetNextFaze()) {
    List& here = ListOf(*next);
    // The place used when no following item has a copy here: the end of the list.
    std::int32_t at = here.GetLastIndex() + 1;
    List& before = ListOf(*next->GetPrevFaze());
    // Looks for the nearest follower with a copy in this stage. If stage 1 holds A, B and stage 2
    // holds A', X, B', inserting N before B finds B' and gives A', X, N', B'. For stage 3 the
    // search starts again from N' in stage 2, so items added there count as well.
    for (std::int32_t i = before.IndexOf(last) + 1; i <= before.GetLastIndex(); ++i) {
      const Item* follower = static_cast<const Item*>(before.GetItem(i));
      if (!follower->Next) continue;
      const std::int32_t found = here.IndexOf(follower->Next);
      if (found != -1) {
        at = found;
        break;
      }
    }
    std::unique_ptr<TVeltObject> cloned = last->Clone(0);
    auto* copy = static_cast<Item*>(cloned.get());
    copy->Next = nullptr;
    copy->Prev = last;
    last->Next = copy;
    here.AtInsert(at, cloned.release());
    last = copy;
  }
}
TQLKotvaList& KotvyOf(TQLFaze& Stage) { return Stage.GetKotvy(); }

// Keeps only the links that both ends agree on, so that a damaged file can never leave two items
// pointing at one copy (deleting along the chain would then free an item twice).
template <class Item>
void KeepMutualLinks(TWRCollection& List) {
  // If A and B both name C as Next while C names B as Prev, A loses its link and the pair B and C
  // stays. The check looks through the links to the far end, so it may run only when the links of
  // all stages have been set.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    auto* item = static_cast<Item*>(List.GetItem(i));
    if (item->Next && item->Next->Prev != item) item->Next = nullptr;
    if (item->Prev && item->Prev->Next != item) item->Prev = nullptr;
  }
}

}  // namespace

VELT_DEFINE_ABSTRACT_CLASS(TQLFaze, TVeltObject)
VELT_DEFINE_CLASS(TQLFazeList, TWRCollection)
VELT_DEFINE_ABSTRACT_CLASS(TQLBase, TVeltObject)

void velt::SetDocumentPrintSettings(TDocumentPrintSettings* Settings) {
  // The plain settings are not cleared on return, so they still hold the blocks they had before
  // the binding.
  print_settings = Settings ? Settings : &plain_print_settings;
}

// Keeps the settings object bound at this moment, so the destructor restores the same object even
// if the binding changes in between. That object must outlive the guard.
velt::TPrintSettingsGuard::TPrintSettingsGuard() : FSettings(print_settings) {
  FSettings->Save(FSaved, 0);
  FSettings->Save(FSaved, 1);
}

velt::TPrintSettingsGuard::~TPrintSettingsGuard() {
  // After Keep the settings that were read stay in force, and the saved copy is simply dropped.
  if (FKeep) return;
  // An exception leaving a destructor would end the program, so a failed restore stops here.
  try {
    FSaved.SetPosition(0);
    FSettings->Load(FSaved, 0);
    FSettings->Load(FSaved, 1);
  } catch (...) {
    // What the settings wrote themselves a moment ago reads back; nothing to report otherwise.
  }
}

// ---- Stage -------------------------------------------------------------------------------------

TQLFaze::TQLFaze(TQLBase* ABase)
    : Base(ABase), Pritizeni(std::make_unique<TQLPritizeniList>()), Kotvy(std::make_unique<TQLKotvaList>()) {}

TQLFaze::~TQLFaze() {
  Kotvy.reset();
  Pritizeni.reset();
}

void TQLFaze::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  StageFlag = ReadBoolean(Stream);
  // Both lists are read into locals, so a stream lacking either one leaves the stage's present
  // lists in place. The links between stages are not read here; the document reads them once all
  // its stages exist.
  auto pritizeni = velt::ReadObjectAs<TQLPritizeniList>(Stream, Context);
  auto kotvy = velt::ReadObjectAs<TQLKotvaList>(Stream, Context);
  if (!pritizeni || !kotvy) throw EReadError("Chyba čtení: fáze bez seznamů položek");
  Pritizeni = std::move(pritizeni);
  Kotvy = std::move(kotvy);
}

void TQLFaze::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, StageFlag);
  WriteObject(Stream, Pritizeni.get(), Context);
  WriteObject(Stream, Kotvy.get(), Context);
}

// Reports a real change only; setting the flag to the value it already has is silent.
void TQLFaze::SetModified(bool Flag) {
  if (Flag == Modified) return;
  Modified = Flag;
  if (Base) Base->Changed(this);
}

std::int32_t TQLFaze::GetFazeIndex() const { return Base ? Base->GetFazeList().IndexOf(this) : -1; }

void TQLFaze::WriteJobHeading(velt::report::IVeltVystup* Doc, const std::string& Title) const {
  WriteOutputTitle(Doc, velt::JobTitle(Title, Base ? Base->JobName : std::string()));
  velt::com::OleCheck(Doc->WriteLine(""));
  if (Base) Base->WriteProjectInfo(Doc);
}

TQLFaze* TQLFaze::GetPrevFaze() const {
  const std::int32_t i = GetFazeIndex();
  // The test for -1 comes first because Base may be null in that case. A stage that its document's
  // list does not hold also ends here.
  if (i == -1 || i == Base->GetFazeList().GetBaseIndex()) return nullptr;
  return Base->GetFazeList().GetFaze(i - 1);
}

TQLFaze* TQLFaze::GetNextFaze() const {
  const std::int32_t i = GetFazeIndex();
  if (i == -1 || i == Base->GetFazeList().GetLastIndex()) return nullptr;
  return Base->GetFazeList().GetFaze(i + 1);
}

void TQLFaze::Clear() {
  Pritizeni->Clear();
  Kotvy->Clear();
}

// FazeChanged gets this stage's index, so earlier stages need no new derivation. The modified flag
// follows, and through the document it reaches every stage.
void TQLFaze::ItemsChanged() {
  if (!Base) return;
  Base->FazeChanged(GetFazeIndex());
  Base->SetModified(true);
}

void TQLFaze::InsertPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  // In an empty list no index is within range, so the first surcharge is always appended.
  // AddPritizeni calls ItemsChanged itself, hence the return right after it.
  if (Index < Pritizeni->GetBaseIndex() || Index > Pritizeni->GetLastIndex()) {
    AddPritizeni(Index, Item);
    return;
  }
  InsertLinked<TQLPritizeni>(*this, Index, Item, &PritizeniOf);
  ItemsChanged();
}

void TQLFaze::AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) {
  AddLinked<TQLPritizeni>(*this, Index, Item, &PritizeniOf, [](std::int32_t) {});
  ItemsChanged();
}

void TQLFaze::PritizeniChanged(std::int32_t Index) {
  const TQLPritizeni* edited = Pritizeni->GetPritizeni(Index);
  // Each copy is filled straight from the edited surcharge, and only forwards: an edit in stage 2
  // of 4 reaches 3 and 4, while stage 1 keeps its values.
  for (TQLPritizeni* copy = edited->Next; copy; copy = copy->Next) CopyPritizeniGeometry(*edited, *copy);
  ItemsChanged();
}

void TQLFaze::DeletePritizeni(std::int32_t Index) {
  DeleteLinked<TQLPritizeni>(*this, Index, &PritizeniOf);
  ItemsChanged();
}

// UpdateKotva is virtual and does nothing in the base, so without an override the anchor is linked
// on exactly as it was entered.
void TQLFaze::AddKotva(std::int32_t& Index, TQLKotva* Item) {
  AddLinked<TQLKotva>(*this, Index, Item, &KotvyOf, [this](std::int32_t Added) { UpdateKotva(Added); });
  ItemsChanged();
}

void TQLFaze::KotvaChanged(std::int32_t Index) {
  const TQLKotva* edited = Kotvy->GetKotva(Index);
  // Follows the links rather than the indexes, since the same anchor may stand at a different
  // position in each stage.
  for (TQLKotva* copy = edited->Next; copy; copy = copy->Next) CopyKotvaGeometry(*edited, *copy);
  ItemsChanged();
}

void TQLFaze::DeleteKotva(std::int32_t Index) {
  DeleteLinked<TQLKotva>(*this, Index, &KotvyOf);
  ItemsChanged();
}

void TQLFaze::CheckData(std::string& Text) { Text.clear(); }

// ---- Stage list --------------------------------------------------------------------------------

TVeltObject* TQLFazeList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TQLFaze> stage = velt::ReadObjectAs<TQLFaze>(Stream, Context);
  // An empty entry is refused here because the loops over the stages use what GetFaze returns
  // without a null check.
  if (!stage) throw EReadError("Chyba čtení: seznam fází neobsahuje žádnou fázi");
  return stage.release();
}

void TQLFazeList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // The version stands after the part the base class reads, and Store must keep that order.
  ReadVersion(Stream, kVersion);
}

void TQLFazeList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
}

// ---- Document ----------------------------------------------------------------------------------

TQLBase::TQLBase(std::unique_ptr<TQLFazeList> FazeList)
    : Faze(FazeList ? std::move(FazeList) : std::make_unique<TQLFazeList>()),
      Zeminy(std::make_unique<TQLZeminaList>()),
      TuhaTelesa(std::make_unique<TQLZeminaList>()) {
  // The document's own flag already starts as false; this call is for stages that come in with the
  // passed list.
  SetModified(false);
  // The settings are shared, so creating a document resets them for any other open document too. A
  // TPrintSettingsGuard that is to preserve them must exist before this runs.
  print_settings->Reset();
  SetDefaultNorma();
}

TQLBase::~TQLBase() {
  Notes.clear();
  TuhaTelesa.reset();
  Zeminy.reset();
  Faze.reset();
}

void TQLBase::SetDefaultNorma() { Norma = DefaultNormaForCountry(velt::GetAppCountry()); }

// The stages are visited even when the document's own flag already matches, because a stage can be
// marked on its own. Each flag that flips calls OnChange once: a clean document with three clean
// stages attached makes four calls on SetModified(true), and none when it is repeated.
void TQLBase::SetModified(bool Flag) {
  if (Flag != Modified) {
    Modified = Flag;
    Changed(this);
  }
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->SetModified(Flag);
}

void TQLBase::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  JobName = ReadString(Stream);
  auto faze = velt::ReadObjectAs<TQLFazeList>(Stream, Context);
  if (!faze) throw EReadError("Chyba čtení: dokument bez fází");
  const std::int32_t akt = ReadInteger(Stream);
  auto zeminy = velt::ReadObjectAs<TQLZeminaList>(Stream, Context);
  auto tuha_telesa = velt::ReadObjectAs<TQLZeminaList>(Stream, Context);
  if (!zeminy || !tuha_telesa) throw EReadError("Chyba čtení: dokument bez seznamů zemin");
  // The old stages and soil lists are replaced only now that all the new ones have been read. This
  // frees the old stages, so AktFaze must be set anew before it is used.
  Faze = std::move(faze);
  Zeminy = std::move(zeminy);
  TuhaTelesa = std::move(tuha_telesa);
  // Must come before ReadLinks, which finds the neighbouring stages through each stage's Base.
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->SetBase(this);
  AktFaze = akt == -1 ? nullptr : Faze->GetFaze(akt);
  ReadLinks(Stream);

  ProjectText.clear();
  Notes.clear();
  // Each version adds to the end of the stream. A version 1 stream holds the description and the
  // notes but neither print settings nor a standard, so those two fall back to their defaults
  // below.
  if (version >= 1) {
    ProjectText = ReadString(Stream);
    if (auto notes = ReadStringList(Stream)) Notes = std::move(*notes);
  }
  if (version >= 2) {
    print_settings->Load(Stream, 0);
    print_settings->Load(Stream, 1);
  } else {
    print_settings->Reset();
  }
  if (version >= 3) {
    Norma = ReadInteger(Stream);
    // Every check of a structure is made under one of the known standards.
    velt::RequireInRange({velt::WholeValue(Norma, {0, kNormaCount - 1.0}, "norma")});
  } else {
    SetDefaultNorma();
  }
}

// The stream holds no count of links: the list lengths fix how many pairs follow, anchors first
// and then surcharges within each stage. WriteLinks must walk the lists in exactly this order.
void TQLBase::ReadLinks(TStream& Stream) {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) {
    TQLFaze* stage = Faze->GetFaze(i);
    TQLFaze* prev = stage->GetPrevFaze();
    TQLFaze* next = stage->GetNextFaze();
    TQLKotvaList& kotvy = stage->GetKotvy();
    for (std::int32_t k = kotvy.GetBaseIndex(); k <= kotvy.GetLastIndex(); ++k) {
      // Both numbers are read even where there is no neighbouring stage, or every later read would
      // be shifted.
      const std::int32_t p = ReadInteger(Stream);
      const std::int32_t n = ReadInteger(Stream);
      TQLKotva* item = kotvy.GetKotva(k);
      // p is a position in the previous stage's list. In the second stage, p = 1 and n = -1 give
      // an item whose Prev is item 1 of the first stage and which has no Next.
      item->Prev = p == -1 || !prev ? nullptr : prev->GetKotvy().GetKotva(p);
      item->Next = n == -1 || !next ? nullptr : next->GetKotvy().GetKotva(n);
    }
    TQLPritizeniList& pritizeni = stage->GetPritizeni();
    for (std::int32_t k = pritizeni.GetBaseIndex(); k <= pritizeni.GetLastIndex(); ++k) {
      const std::int32_t p = ReadInteger(Stream);
      const std::int32_t n = ReadInteger(Stream);
      TQLPritizeni* item = pritizeni.GetPritizeni(k);
      item->Prev = p == -1 || !prev ? nullptr : prev->GetPritizeni().GetPritizeni(p);
      item->Next = n == -1 || !next ? nullptr : next->GetPritizeni().GetPritizeni(n);
    }
  }
  // A separate pass, because an item's Next can be checked only after the following stage has got
  // its own Prev links.
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) {
    KeepMutualLinks<TQLKotva>(Faze->GetFaze(i)->GetKotvy());
    KeepMutualLinks<TQLPritizeni>(Faze->GetFaze(i)->GetPritizeni());
  }
  // The links tell which anchors carry a force their stage's analysis wrote.
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i)
    if (Faze->GetFaze(i)->GetKotvy().Druhy == TQLKotvaList::kDruhyPosudek) Faze->GetFaze(i)->GetKotvy().RequireForcesInRange();
}

// Writes each link as the item's position in the neighbouring stage's list. An anchor standing at
// index 1 in all of three stages gives the pairs -1, 1 then 1, 1 then 1, -1.
void TQLBase::WriteLinks(TStream& Stream) const {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) {
    TQLFaze* stage = Faze->GetFaze(i);
    TQLFaze* prev = stage->GetPrevFaze();
    TQLFaze* next = stage->GetNextFaze();
    TQLKotvaList& kotvy = stage->GetKotvy();
    for (std::int32_t k = kotvy.GetBaseIndex(); k <= kotvy.GetLastIndex(); ++k) {
      const TQLKotva* item = kotvy.GetKotva(k);
      WriteInteger(Stream, prev ? prev->GetKotvy().IndexOf(item->Prev) : -1);
      WriteInteger(Stream, next ? next->GetKotvy().IndexOf(item->Next) : -1);
    }
    TQLPritizeniList& pritizeni = stage->GetPritizeni();
    for (std::int32_t k = pritizeni.GetBaseIndex(); k <= pritizeni.GetLastIndex(); ++k) {
      const TQLPritizeni* item = pritizeni.GetPritizeni(k);
      WriteInteger(Stream, prev ? prev->GetPritizeni().IndexOf(item->Prev) : -1);
      WriteInteger(Stream, next ? next->GetPritizeni().IndexOf(item->Next) : -1);
    }
  }
}

void TQLBase::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteString(Stream, JobName);
  WriteObject(Stream, Faze.get(), Context);
  // The active stage is stored as its position in the list written just before, with -1 for none.
  WriteInteger(Stream, AktFaze ? Faze->IndexOf(AktFaze) : -1);
  WriteObject(Stream, Zeminy.get(), Context);
  WriteObject(Stream, TuhaTelesa.get(), Context);
  WriteLinks(Stream);
  WriteString(Stream, ProjectText);
  WriteStringList(Stream, Notes);
  print_settings->Save(Stream, 0);
  print_settings->Save(Stream, 1);
  WriteInteger(Stream, Norma);
  // A stored document is no longer modified; the flag is state of the job, not of its content.
  const_cast<TQLBase*>(this)->SetModified(false);
}

void TQLBase::Loaded() {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->Loaded();
  // Comes after the stages' own Loaded, so whatever they mark as modified while settling in is
  // cleared again.
  SetModified(false);
}

// All stages are emptied together, so no item is left linked to a copy that is gone. This raises
// neither FazeChanged nor the modified flag.
void TQLBase::Clear() {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->Clear();
  Zeminy->Clear();
  TuhaTelesa->Clear();
  ProjectText.clear();
  Notes.clear();
}

// UpdateFazes reports stage 1 as changed, so all stages count as due for a new derivation.
void TQLBase::ModelChanged() {
  UpdateFazes();
  SetModified(true);
}

namespace {
void PutSoil(TQLZeminaList& List, std::int32_t& Index, TQLZemina* Soil) {
  // The list takes the soil over only once it holds it; a refused position frees it here.
  std::unique_ptr<TQLZemina> owned(Soil);
  if (Index == -1)
    Index = List.Add(owned.get());
  else
    List.AtInsert(Index, owned.get());
  owned.release();
}
}  // namespace

// Marks the document modified without calling FazeChanged, unlike ZeminaChanged.
void TQLBase::SetZemina(std::int32_t& Index, TQLZemina* Soil) {
  PutSoil(*Zeminy, Index, Soil);
  SetModified(true);
}

void TQLBase::SetTuheTeleso(std::int32_t& Index, TQLZemina* Body) {
  PutSoil(*TuhaTelesa, Index, Body);
  SetModified(true);
}

// The index is not used: a changed soil has all stages derived again from the first.
void TQLBase::ZeminaChanged(std::int32_t) {
  UpdateFazes();
  SetModified(true);
}

void TQLBase::TuheTelesoChanged(std::int32_t) {
  UpdateFazes();
  SetModified(true);
}

void TQLBase::DeleteZemina(std::int32_t Index) {
  // Called while the soil is still in the list, so an override of FazeChanged can still look it
  // up.
  UpdateFazes();
  Zeminy->AtClear(Index);
  SetModified(true);
}

void TQLBase::DeleteTuheTeleso(std::int32_t Index) {
  UpdateFazes();
  TuhaTelesa->AtClear(Index);
  SetModified(true);
}

void TQLBase::CheckData(std::string& Text) {
  Text.clear();
  // Without an active stage the text stays empty, which counts as valid.
  if (AktFaze) AktFaze->CheckData(Text);
}

void TQLBase::PrepareOutput() {
  velt::ScopedFlag outputBusyGuard(OutputBusy);
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->PrepareOutput();
  // The guard covers only the first pass over the stages; PrepareOutputFazes runs after its
  // release.
  outputBusyGuard.Release();
  PrepareOutputFazes();
}

void TQLBase::PrepareOutputGuarded() {
  try {
    PrepareOutput();
  } catch (...) {
    // A second failure is swallowed so that FinishOutputFazes still runs, and the exception passed
    // on below is the first one.
    try {
      PrepareOutputFazes();
    } catch (...) {
    }
    FinishOutputFazes();
    throw;
  }
}

void TQLBase::PrepareOutputFazes() {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->PrepareOutput2();
}

void TQLBase::FinishOutputFazes() {
  for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->FinishOutput();
}

// The parameter Zeminy hides the member of the same name, so in this body it is the flag and not
// the soil list. A call with Prirazeni and Zeminy but without Rozhrani ends in the internal error.
void TQLBase::TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) {
  // The interfaces and the assignment are taken by the descendants; the rule that binds them is
  // checked here, before anything changes.
  if (Prirazeni && !(Zeminy && Rozhrani)) RaiseInternalError("QL_Base", 1);
  if (!Zeminy) return;
  ReplaceSoils(&Task.GetZeminy(), &Task.GetTuhaTelesa());
  SetModified(true);
}

// The own records are deleted before the sources are cloned, so the sources must not be this
// document's own lists: they would be empty by then. Three soils mean three DeleteZemina calls,
// each on the first position, and each tells the stages to derive again.
void TQLBase::ReplaceSoils(const TQLZeminaList* Soils, const TQLZeminaList* RigidBodies) {
  const auto copy_of = [](const TQLZeminaList* Source, const TQLZeminaList& Own) {
    std::unique_ptr<TQLZeminaList> list;
    if (Source)
      list.reset(static_cast<TQLZeminaList*>(Source->Clone(0).release()));
    else
      list = std::make_unique<TQLZeminaList>();
    // Taken from the old list, which still exists here: the assignment that replaces it happens
    // only after this function returns.
    list->ParamSet = Own.ParamSet;
    return list;
  };
  while (Zeminy->GetCount() > 0) DeleteZemina(Zeminy->GetBaseIndex());
  Zeminy = copy_of(Soils, *Zeminy);
  while (TuhaTelesa->GetCount() > 0) DeleteTuheTeleso(TuhaTelesa->GetBaseIndex());
  TuhaTelesa = copy_of(RigidBodies, *TuhaTelesa);
}

std::unique_ptr<TQLProfilConnect> TQLBase::CreateProfilConnect() const {
  auto connect = std::make_unique<TQLProfilConnect>(GetProgramKind());
  // The transfer gets clones, so later edits of this document do not reach it.
  connect->Zeminy.reset(static_cast<TQLZeminaList*>(Zeminy->Clone(0).release()));
  connect->TuhaTelesa.reset(static_cast<TQLZeminaList*>(TuhaTelesa->Clone(0).release()));
  return connect;
}

void TQLBase::ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) {
  if (Assignment && !(Geometry && Soils)) RaiseInternalError("QL_Base", 1);
  if (!Soils) return;
  // A transfer that lacks one of the lists passes null, and that list of the document ends up
  // empty.
  ReplaceSoils(Connect.Zeminy.get(), Connect.TuhaTelesa.get());
  SetModified(true);
}

bool TQLBase::ComputeAllStages() {
  velt::ScopedFlag computeBusyGuard(ComputeBusy);
  try {
    // An exception from one stage leaves the later stages uncomputed and skips AllStagesComputed.
    for (std::int32_t i = Faze->GetBaseIndex(); i <= Faze->GetLastIndex(); ++i) Faze->GetFaze(i)->Compute();
  } catch (...) {
    throw;
  }
  computeBusyGuard.Release();
  return AllStagesComputed();
}

// ---------------------------------------------------------------------------------------------
// Project block of the report

std::int32_t QLBaseTextBase = 0;

void TQLBase::WriteProjectInfo(velt::report::IVeltVystup* Output) const {
  if (!Output) return;
  ResetOutputStyle(Output);
  // The notes depend on the description: with an empty ProjectText they are not printed either.
  // The output style has been reset by then in both cases.
  if (ProjectText.empty()) return;
  Output->SetTextColor(velt::kOutputBlack);
  Output->WriteText(velt::ReportText(QLBaseTextBase + 1).c_str());
  Output->SetParagraph(true);
  Output->WriteLine(ProjectText.c_str());
  Output->SetParagraph(false);
  if (!Notes.empty()) {
    Output->WriteText(velt::ReportText(QLBaseTextBase + 2).c_str());
    for (const std::string& note : Notes) Output->WriteLine(note.c_str());
  }
  Output->WriteLine("");
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& QLBaseCzechTexts() {
  // Built on the first call, so it can be used during start-up whatever the order in which the
  // units are initialised. The trailing spaces part each label from the text after it.
  static const std::vector<std::string> texts = {
      "Popis projektu: ",
      "Poznámka: "};
  return texts;
}
