/*
 * Holds an ordered list of items of mixed classes and turns it into, and back from, lists of name
 * and value pairs that can go through a stream. Each item hangs on an adapter: the collection's
 * vector points to adapters, and each adapter points to its item. Deleting either one deletes the
 * other, and the adapter's destructor takes the entry out of the vector. The destroying_ flags
 * stop the two destructors from freeing each other twice. Changes to the list end in Changed,
 * which calls Update at once or, inside BeginUpdate and EndUpdate, leaves one call for the end.
 */
#include "RCPlColl.h"

#include "FClasses.h"
#include "WRStream.h"

#include <algorithm>

namespace {

// These names are part of the stored form. If they change, elements stored earlier no longer name
// their class for LoadElements and are dropped.
const char kItemClass[] = "ItemClass";
const char kItemDataPrefix[] = "ItemData.";

}  // namespace

// --- Stream form ----------------------------------------------------------------------------------

TPolyValue::TPolyValue() = default;
TPolyValue::TPolyValue(std::string AText, bool AIsList, std::vector<TPolyElement> AList)
    : Text(std::move(AText)), IsList(AIsList), List(std::move(AList)) {}
TPolyValue::TPolyValue(const TPolyValue&) = default;
TPolyValue::TPolyValue(TPolyValue&&) noexcept = default;
TPolyValue& TPolyValue::operator=(const TPolyValue&) = default;
TPolyValue& TPolyValue::operator=(TPolyValue&&) noexcept = default;
TPolyValue::~TPolyValue() = default;

bool TPolyValue::operator==(const TPolyValue& Other) const {
  // Compares text and list whatever IsList says, so a leftover text in a list value makes two
  // values unequal.
  return Text == Other.Text && IsList == Other.IsList && List == Other.List;
}

bool TPolyElement::operator==(const TPolyElement& Other) const { return Properties == Other.Properties; }

// Recurses for list values. One element with one text property gives the integers 1 and 1, the
// name, the byte 0 and the text; ReadPolyElements must read in exactly this order.
void WritePolyElements(TStream& Stream, const std::vector<TPolyElement>& Elements) {
  WriteInteger(Stream, static_cast<std::int32_t>(Elements.size()));
  for (const TPolyElement& e : Elements) {
    WriteInteger(Stream, static_cast<std::int32_t>(e.Properties.size()));
    for (const auto& [name, value] : e.Properties) {
      WriteString(Stream, name);
      WriteByte(Stream, value.IsList ? 1 : 0);
      if (value.IsList)
        WritePolyElements(Stream, value.List);
      else
        WriteString(Stream, value.Text);
    }
  }
}

std::vector<TPolyElement> ReadPolyElements(TStream& Stream) {
  // Used for element and property counts alike, before memory is reserved by the count. With 40
  // bytes left after the count itself, 10 passes and 11 raises EReadError.
  auto count = [&Stream] {
    const std::int32_t n = ReadInteger(Stream);
    // Every element and property takes at least four bytes: a larger count is damage.
    if (n < 0 || n > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam položek.");
    return n;
  };
  std::vector<TPolyElement> out(static_cast<size_t>(count()));
  for (TPolyElement& e : out) {
    const std::int32_t n = count();
    for (std::int32_t i = 0; i < n; ++i) {
      std::string name = ReadString(Stream);
      TPolyValue value;
      value.IsList = ReadByte(Stream) != 0;
      if (value.IsList)
        value.List = ReadPolyElements(Stream);
      else
        value.Text = ReadString(Stream);
      e.Properties.emplace_back(std::move(name), std::move(value));
    }
  }
  return out;
}

// --- TPolyCollectionItem --------------------------------------------------------------------------

TPolyCollectionItem::~TPolyCollectionItem() {
  // Set before the adapter is deleted, so that its destructor does not delete this item again. If
  // the adapter is already being destroyed, or is replacing the item, it is left alone.
  destroying_ = true;
  if (adapter_ && !adapter_->destroying_) {
    adapter_->item_ = nullptr;
    delete adapter_;
  }
}

// The base item stores nothing. A class with data overrides both methods and uses the same names
// in each, since Assign and loading rely on the pair.
void TPolyCollectionItem::WriteProperties(std::vector<std::pair<std::string, TPolyValue>>&) const {}
void TPolyCollectionItem::ReadProperty(const std::string&, const TPolyValue&) {}

// Copies through the stored form, so only properties that WriteProperties lists are carried over,
// and ReadProperty of this item decides what it accepts.
void TPolyCollectionItem::Assign(const TPolyCollectionItem& Source) {
  std::vector<std::pair<std::string, TPolyValue>> props;
  Source.WriteProperties(props);
  for (const auto& [name, value] : props) ReadProperty(name, value);
}

TPolyCollection* TPolyCollectionItem::GetCollection() const { return adapter_ ? adapter_->Collection() : nullptr; }
int TPolyCollectionItem::GetID() const { return adapter_ ? adapter_->ID() : -1; }
// Searches the vector on each call, so the index follows moves and deletions; -1 means that there
// is no adapter or no collection.
int TPolyCollectionItem::GetIndex() const {
  return adapter_ && adapter_->Collection() ? adapter_->Collection()->IndexOf(adapter_) : -1;
}
void TPolyCollectionItem::SetIndex(int N) {
  if (TPolyCollection* c = GetCollection()) c->Move(GetIndex(), N);
}
std::string TPolyCollectionItem::GetNamePath() const {
  const TPolyCollection* c = GetCollection();
  return (c ? c->NamePath() : std::string()) + "[" + std::to_string(GetIndex()) + "]";
}

// --- TPolyCollectionAdapter -----------------------------------------------------------------------

TPolyCollectionAdapter::~TPolyCollectionAdapter() {
  destroying_ = true;
  // The item goes first, while the adapter is still in the collection; by the time Remove
  // announces the change, the item no longer exists.
  if (item_ && !item_->destroying_) delete item_;
  item_ = nullptr;
  if (collection_) collection_->Remove(this);
}

std::string TPolyCollectionAdapter::ItemClass() const { return item_ ? item_->ClassName() : std::string(); }

void TPolyCollectionAdapter::SetItemClass(const std::string& Name) {
  // The name is looked up before anything is freed, so an unknown class leaves the old item as it
  // was.
  TPolyItemClass cls = collection_ ? collection_->FindItemClass(Name) : nullptr;
  if (!cls) throw EClassNotFound("Class " + Name + " is not valid item class for this collection");
  if (item_ && item_->ClassType() == cls) return;
  // The old item must not take this adapter with it.
  destroying_ = true;
  delete item_;
  // Cleared before Create, so that a constructor that throws leaves no pointer to the freed item.
  item_ = nullptr;
  destroying_ = false;
  item_ = cls->Create(this);
}

TPolyCollectionItem& TPolyCollectionAdapter::ItemData() const {
  if (!item_) RaiseInternalError("RCPlColl", 1, "TPolyCollection internal error");
  return *item_;
}

void TPolyCollectionAdapter::Assign(const TPolyCollectionAdapter& Source) {
  // The class comes first: SetItemData fills the item that is present, which has to be of the
  // source's class to know its properties.
  SetItemClass(Source.ItemClass());
  SetItemData(Source.ItemData());
}

// --- TPolyCollection ------------------------------------------------------------------------------

TPolyCollection::TPolyCollection(std::vector<TPolyItemClass> ItemClasses, std::string NamePath)
    : classes_(std::move(ItemClasses)), name_path_(std::move(NamePath)) {}

// Update calls made from here reach only the base version, because the derived part of the object
// is already gone.
TPolyCollection::~TPolyCollection() { Clear(); }

TPolyCollectionItem* TPolyCollection::Add(TPolyItemClass ItemClass) {
  auto* adapter = new TPolyCollectionAdapter(this, next_id_++);
  adapters_.push_back(adapter);
  adapter->item_ = ItemClass->Create(adapter);
  Changed();
  return adapter->item_;
}

void TPolyCollection::EndUpdate() {
  // Calls nest, and only the outermost one announces. An extra EndUpdate does nothing, as the
  // counter stays at zero.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    Update();
  }
}

void TPolyCollection::Changed() {
  if (updating_ > 0)
    pending_ = true;
  else
    Update();
}

TPolyCollectionItem* TPolyCollection::GetItem(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError("Index seznamu mimo rozsah (" + std::to_string(Index) + ")");
  return adapters_[static_cast<size_t>(Index)]->item_;
}

void TPolyCollection::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError("Index seznamu mimo rozsah (" + std::to_string(Index) + ")");
  // No erase is needed here: the adapter's destructor calls Remove.
  delete adapters_[static_cast<size_t>(Index)];
}

// The loop ends because each delete shortens the vector through Remove. Outside BeginUpdate and
// EndUpdate, Update runs once per item.
void TPolyCollection::Clear() {
  while (!adapters_.empty()) delete adapters_.back();
}

TPolyItemClass TPolyCollection::FindItemClass(const std::string& Name) const {
  for (TPolyItemClass c : classes_)
    if (Name == c->Name) return c;
  return nullptr;
}

TPolyItemClass TPolyCollection::GetItemClass(int Index) const {
  return Index >= 0 && Index < ItemClassCount() ? classes_[static_cast<size_t>(Index)] : nullptr;
}

int TPolyCollection::IndexOf(const TPolyCollectionAdapter* Adapter) const {
  auto it = std::find(adapters_.begin(), adapters_.end(), Adapter);
  return it == adapters_.end() ? -1 : static_cast<int>(it - adapters_.begin());
}

void TPolyCollection::Move(int From, int To) {
  if (From < 0 || From >= Count()) return;
  // To is the final position, counted after the removal. With A B C D, Move(0, 2) first leaves B C
  // D and then gives B C A D. An index past the end means the last place.
  To = std::clamp(To, 0, Count() - 1);
  TPolyCollectionAdapter* a = adapters_[static_cast<size_t>(From)];
  adapters_.erase(adapters_.begin() + From);
  adapters_.insert(adapters_.begin() + To, a);
  Changed();
}

void TPolyCollection::Remove(TPolyCollectionAdapter* Adapter) {
  adapters_.erase(std::remove(adapters_.begin(), adapters_.end(), Adapter), adapters_.end());
  Changed();
}

std::vector<TPolyElement> TPolyCollection::Elements() const {
  std::vector<TPolyElement> out;
  for (const TPolyCollectionAdapter* a : adapters_) {
    TPolyElement e;
    // The class has to be the first property, because LoadElements needs the item before it can
    // hand over any data.
    e.Properties.push_back({kItemClass, TPolyValue{a->ItemClass(), false, {}}});
    std::vector<std::pair<std::string, TPolyValue>> props;
    if (a->Item()) a->Item()->WriteProperties(props);
    for (auto& [name, value] : props) e.Properties.push_back({kItemDataPrefix + name, std::move(value)});
    out.push_back(std::move(e));
  }
  return out;
}

void TPolyCollection::LoadElements(const std::vector<TPolyElement>& Elements) {
  BeginUpdate();
  // Ends the update on an exception too; otherwise the counter would stay raised and later changes
  // would not be announced.
  struct EndGuard {
    TPolyCollection* c;
    ~EndGuard() { c->EndUpdate(); }
  } guard{this};
  Clear();
  const std::string prefix = kItemDataPrefix;
  for (const TPolyElement& e : Elements) {
    // Numbers continue from the earlier items, since Clear does not reset the counter; an ID is
    // not reused after a load.
    auto* adapter = new TPolyCollectionAdapter(this, next_id_++);
    adapters_.push_back(adapter);
    try {
      for (const auto& [name, value] : e.Properties) {
        if (name == kItemClass)
          adapter->SetItemClass(value.Text);
        else if (name.compare(0, prefix.size(), prefix) == 0)
          adapter->ItemData().ReadProperty(name.substr(prefix.size()), value);
      }
    } catch (...) {
      // The elements loaded before the failing one stay; the items from before the load are
      // already gone.
      delete adapter;  // no element without an item stays behind
      throw;
    }
    // An element must name its class first; one that names none is dropped.
    if (!adapter->Item()) delete adapter;
  }
  // Marks a change even when the old and new lists are both empty, so each completed load is
  // announced.
  Changed();
}
