#pragma once
// A collection whose items may be of several classes, chosen from a fixed list of allowed classes,
// and which still stores itself: each stored element names its item's class first and then holds
// the item's properties, so that a reader can make the right item before filling it. The drawing
// layers of the editable schemas derive their collection and their layer base from it.
//
// The collection owns its adapters, each adapter its item; an item or an adapter may be freed
// first, and either way the element leaves the collection. Main thread only.

#include "RtlStreams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TPolyCollection;
class TPolyCollectionAdapter;
class TPolyCollectionItem;

// One stored value: a text, or a nested list of elements (a collection of the item).
struct TPolyElement;
struct TPolyValue {
  std::string Text;
  bool IsList = false;
  std::vector<TPolyElement> List;
  // The special members and the comparison are defined where both types are complete: clang
  // instantiates what the two lists need of each other at once.
  TPolyValue();
  TPolyValue(std::string AText, bool AIsList, std::vector<TPolyElement> AList);
  TPolyValue(const TPolyValue&);
  TPolyValue(TPolyValue&&) noexcept;
  TPolyValue& operator=(const TPolyValue&);
  TPolyValue& operator=(TPolyValue&&) noexcept;
  ~TPolyValue();
  bool operator==(const TPolyValue& Other) const;
};
// One stored element: "ItemClass", then the item's properties as "ItemData.<name>", in order.
struct TPolyElement {
  std::vector<std::pair<std::string, TPolyValue>> Properties;
  bool operator==(const TPolyElement& Other) const;
};
// Lists of elements in a stream: int32 element count; per element int32 property count; per
// property its name, a byte (0 text, 1 list) and the text or the nested list.
void WritePolyElements(TStream& Stream, const std::vector<TPolyElement>& Elements);
std::vector<TPolyElement> ReadPolyElements(TStream& Stream);

// The class reference of an item class: its name and its constructor.
struct TPolyItemClassInfo {
  const char* Name;
  std::function<TPolyCollectionItem*(TPolyCollectionAdapter*)> Create;
};
using TPolyItemClass = const TPolyItemClassInfo*;

#define VELT_POLY_ITEM(Self)                                                   \
 public:                                                                       \
  static TPolyItemClass StaticClass() {                                        \
    static const TPolyItemClassInfo info{#Self, [](TPolyCollectionAdapter* a)  \
                                         -> TPolyCollectionItem* { return new Self(a); }}; \
    return &info;                                                              \
  }                                                                            \
  TPolyItemClass ClassType() const override { return Self::StaticClass(); }

class TPolyCollectionItem {
 public:
  explicit TPolyCollectionItem(TPolyCollectionAdapter* Adapter) : adapter_(Adapter) {}
  // Takes its adapter out of the collection, unless the adapter is freeing it.
  virtual ~TPolyCollectionItem();
  TPolyCollectionItem(const TPolyCollectionItem&) = delete;
  TPolyCollectionItem& operator=(const TPolyCollectionItem&) = delete;

  virtual TPolyItemClass ClassType() const = 0;
  std::string ClassName() const { return ClassType()->Name; }
  virtual std::string GetDisplayName() const { return ClassName(); }

  // The item's own properties in their order, and the reading of one of them; an unknown name is
  // passed over.
  virtual void WriteProperties(std::vector<std::pair<std::string, TPolyValue>>& Out) const;
  virtual void ReadProperty(const std::string& Name, const TPolyValue& Value);
  // Takes the properties of Source.
  virtual void Assign(const TPolyCollectionItem& Source);

  TPolyCollectionAdapter* Adapter() const { return adapter_; }
  TPolyCollection* GetCollection() const;
  int GetID() const;
  int GetIndex() const;
  void SetIndex(int N);
  // "<collection's name path>[<index>]".
  std::string GetNamePath() const;

 private:
  friend class TPolyCollectionAdapter;
  TPolyCollectionAdapter* adapter_;
  bool destroying_ = false;
};

class TPolyCollectionAdapter {
 public:
  TPolyCollectionAdapter(TPolyCollection* Collection, int ID) : collection_(Collection), id_(ID) {}
  // Frees its item, unless the item is freeing it, and leaves the collection.
  ~TPolyCollectionAdapter();
  TPolyCollectionAdapter(const TPolyCollectionAdapter&) = delete;
  TPolyCollectionAdapter& operator=(const TPolyCollectionAdapter&) = delete;

  std::string ItemClass() const;
  // Makes an item of the named allowed class; the same class keeps the item and its data. A name
  // outside the allowed list raises EClassNotFound.
  void SetItemClass(const std::string& Name);
  TPolyCollectionItem& ItemData() const;
  void SetItemData(const TPolyCollectionItem& Value) { ItemData().Assign(Value); }
  void Assign(const TPolyCollectionAdapter& Source);
  TPolyCollectionItem* Item() const { return item_; }
  TPolyCollection* Collection() const { return collection_; }
  int ID() const { return id_; }

 private:
  friend class TPolyCollection;
  friend class TPolyCollectionItem;
  TPolyCollection* collection_;
  int id_;
  TPolyCollectionItem* item_ = nullptr;
  bool destroying_ = false;
};

class EClassNotFound : public Exception {
 public:
  using Exception::Exception;
};
// An index outside the collection.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

class TPolyCollection {
 public:
  explicit TPolyCollection(std::vector<TPolyItemClass> ItemClasses, std::string NamePath = std::string());
  virtual ~TPolyCollection();
  TPolyCollection(const TPolyCollection&) = delete;
  TPolyCollection& operator=(const TPolyCollection&) = delete;

  // Appends an item of ItemClass (not checked against the allowed list).
  TPolyCollectionItem* Add(TPolyItemClass ItemClass);
  // Raises EListError for an index outside the collection.
  TPolyCollectionItem* GetItem(int Index) const;
  int Count() const { return static_cast<int>(adapters_.size()); }
  void Delete(int Index);
  void Clear();
  TPolyItemClass FindItemClass(const std::string& Name) const;
  TPolyItemClass GetItemClass(int Index) const;
  int ItemClassCount() const { return static_cast<int>(classes_.size()); }
  const std::string& NamePath() const { return name_path_; }

  int IndexOf(const TPolyCollectionAdapter* Adapter) const;
  void Move(int From, int To);

  // The stored form: one element per item.
  std::vector<TPolyElement> Elements() const;

  // Called after items were added, removed or reordered (once for a whole load); changes made
  // between BeginUpdate and EndUpdate are announced once at EndUpdate.
  virtual void Update() {}
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  // Replaces the items by the stored ones; a class outside the allowed list raises EClassNotFound.
  void LoadElements(const std::vector<TPolyElement>& Elements);

 private:
  friend class TPolyCollectionAdapter;
  void Remove(TPolyCollectionAdapter* Adapter);

  std::vector<TPolyItemClass> classes_;
  std::vector<TPolyCollectionAdapter*> adapters_;
  void Changed();
  int next_id_ = 0;
  int updating_ = 0;
  bool pending_ = false;
  std::string name_path_;
};
