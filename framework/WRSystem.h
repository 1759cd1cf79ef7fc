#pragma once
// The framework's containers: the persistent object collection TWRCollection (owning or merely
// referring, optionally sorted), the bit array TBitArr, and the record vector TCustomDataVector
// with its concrete form TDataVector, which keeps fixed-size records in one block and streams the
// block as raw bytes.
//
// Indexes count from each container's BaseIndex (0 unless set; the geotechnical model uses 1).
// Range and state errors are internal errors of the unit "WRSystem". Containers are used on the
// main thread only and are not locked.

#include "FClasses.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velt {
// How far a container's capacity grows from C: by 4 up to 8, then by 8, then by 16.
constexpr std::int32_t GrowthStep(std::int32_t C) { return C > 8 ? 16 : C < 5 ? 4 : 8; }
}  // namespace velt

// Compares two items: -1 first less, 0 equal, 1 first greater.
using TItemCompare = int (*)(const TVeltObject* A, const TVeltObject* B);

enum TDispMode : std::int32_t {
  dmiDispItem = 0,    // the collection owns its items and frees them
  dmiNoDispItem = 1,  // it only refers to them
};

class EWRCollectionError : public Exception {
 public:
  using Exception::Exception;
};
class EBitArrError : public Exception {
 public:
  using Exception::Exception;
};
class EDataVectorError : public Exception {
 public:
  using Exception::Exception;
};

// Read access to a collection for code of the same module, obtained by conversion (never by a
// query); its reference counting does not free the collection.
class IWRCollectionAccess : public velt::com::IUnknown {
 public:
  virtual std::int32_t IndexOf(const TVeltObject* Item) const = 0;
  virtual TVeltObject* ItemOrNil(std::int32_t Index) const = 0;
  virtual bool ValidIndex(std::int32_t Index) const = 0;
  virtual std::int32_t GetCount() const = 0;
  virtual std::int32_t GetCapacity() const = 0;
  virtual std::int32_t GetBaseIndex() const = 0;
  virtual std::int32_t GetLastIndex() const = 0;
  virtual TVeltObject* GetItem(std::int32_t Index) const = 0;

 protected:
  ~IWRCollectionAccess() = default;
};

// A persistent list of object references. An owning collection (dmiDispItem) frees its items;
// a referring one (dmiNoDispItem) never does and is never stored. Stored form, after the root:
// int32 version 0, int32 Count, int32 Capacity, each item as a whole object (or "NIL"), int32
// BaseIndex. Sorted, Compare and DispMode are not stored: the constructor sets them again.
//
// Reading keeps the stored capacity (so that saving again writes the same bytes) but does not
// trust it with memory: it makes room for the items read and a little more, and the room grows
// up to the capacity as items come.
class TWRCollection : public TVeltObject, public IWRCollectionAccess {
  VELT_CLASS(TWRCollection)
  TWRCollection() = default;
  ~TWRCollection() override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    return TVeltObject::QueryInterface(iid, object);
  }
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  std::int32_t GetBaseIndex() const override { return FBaseIndex; }
  void SetBaseIndex(std::int32_t B);
  std::int32_t GetLastIndex() const override { return FBaseIndex + FCount - 1; }
  std::int32_t GetCount() const override { return FCount; }
  std::int32_t GetCapacity() const override {
    return std::max(static_cast<std::int32_t>(FItems.size()), FStoredCapacity);
  }
  void SetCapacity(std::int32_t C);
  void Grow();
  void SetCount(std::int32_t N);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool V);
  TItemCompare GetCompare() const { return FCompare; }
  // Sets the compare function and marks the collection sorted when there is one, without sorting.
  void SetCompare(TItemCompare F);
  TDispMode GetDispMode() const { return FDispMode; }
  void SetDispMode(TDispMode M) { FDispMode = M; }

  TVeltObject* GetItem(std::int32_t I) const override;
  void PutItem(std::int32_t I, TVeltObject* Item);
  void DisposeItem(TVeltObject* Item);
  virtual TVeltObject* ReadItem(TStream& Stream, std::int32_t Context);
  // What the reader calls the stored number of the list's first item when it refuses it, and the
  // numbers it takes: from 0, leaving room for the most items a list holds.
  virtual const char* BaseIndexCaption() const { return "číslo první položky seznamu"; }
  static constexpr double kMaxStoredBaseIndex = 2147483647.0 - 0x7FFFFFF;
  virtual void WriteItem(TStream& Stream, const TVeltObject* Item, std::int32_t Context) const;
  virtual void FreeItem(TVeltObject* Item);
  // Moves N references from position From to position To (positions count from 0).
  void MoveItems(std::int32_t From, std::int32_t To, std::int32_t N);

  // Adds the item (taken over when owning) and answers its index.
  virtual std::int32_t Add(TVeltObject* Item);
  std::int32_t Add(std::unique_ptr<TVeltObject> Item);
  void AtInsert(std::int32_t I, TVeltObject* Item);
  std::int32_t AtDelete(std::int32_t I);
  virtual void AtClear(std::int32_t I);
  void Delete(TVeltObject* Item);
  void Exchange(std::int32_t I1, std::int32_t I2);
  // Puts Item at I and answers the item that stood there, which is not freed: the caller takes
  // it over (and, for an owning collection, hands Item's ownership to the collection).
  TVeltObject* ExchangeItem(std::int32_t I, TVeltObject* Item);
  std::int32_t IndexOf(const TVeltObject* Item) const override;
  TVeltObject* ItemOrNil(std::int32_t I) const override;
  bool ValidIndex(std::int32_t I) const override { return I >= FBaseIndex && I <= GetLastIndex(); }
  TVeltObject* FirstThat(const std::function<bool(std::int32_t, TVeltObject*&, TWRCollection&)>& Test);
  virtual void Clear();
  void DeleteAll();
  std::int32_t ClearFromIndex(std::int32_t I);
  std::int32_t DeleteFromIndex(std::int32_t I);
  virtual void Sort(TItemCompare Compare = nullptr);

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TWRCollection> CopyNoDispCollection() const;
  std::unique_ptr<TWRCollection> CopyDispCollection() const;
  // Bits: 1 Sorted or Compare, 2 BaseIndex, 4 Count (items then not compared), 8 some item.
  std::uint32_t GetDifferences(const TWRCollection& Other) const;
  std::uint32_t Differs(const TVeltObject& Other) const override;
  std::uint32_t Assign(const TVeltObject& Source, std::int32_t Mode) override;
  [[noreturn]] void Error(const std::string& Msg) const override;

 protected:
  std::vector<TVeltObject*> FItems;  // the room for items; those from Count on are nullptr
  std::int32_t FCount = 0;
  std::int32_t FStoredCapacity = 0;  // a capacity read from a stream beyond the room made for it
  bool FSorted = false;
  TItemCompare FCompare = nullptr;
  TDispMode FDispMode = dmiDispItem;
  std::int32_t FBaseIndex = 0;

 private:
  std::int32_t Position(std::int32_t I) const { return I - FBaseIndex; }
  // Room for one more item: the capacity grows only when the items fill it.
  void MakeRoom();
};

// While it lives, Copy stands at I of an owning collection in the place of the item there, which
// is neither freed nor touched; when it ends the item comes back and the copy is freed. A
// computation that finds its record through the collection then works on the copy and leaves the
// record as it was (what a text output computes for itself stays out of the job). The collection
// keeps its items in place meanwhile (nothing is added, deleted or sorted). Main thread.
class TItemStandIn {
 public:
  TItemStandIn(TWRCollection& List, std::int32_t I, std::unique_ptr<TVeltObject> Copy);
  ~TItemStandIn();
  TItemStandIn(const TItemStandIn&) = delete;
  TItemStandIn& operator=(const TItemStandIn&) = delete;

  TVeltObject& Copy() const { return *Copy_; }

 private:
  TWRCollection& List_;
  std::int32_t I_;
  TVeltObject* Item_;
  std::unique_ptr<TVeltObject> Copy_;
};

// A new owning collection, and a new referring one.
std::unique_ptr<TWRCollection> NewCollection();
std::unique_ptr<TWRCollection> NewRefCollection();

// Frees the object when there is one and empties the variable.
template <class T>
void FreeAndNilObject(T*& Obj) {
  delete Obj;
  Obj = nullptr;
}
inline void StoreObject(TStream& Stream, const TVeltObject* Obj, std::int32_t Context) {
  WriteObject(Stream, Obj, Context);
}
inline std::unique_ptr<TVeltObject> LoadObject(TStream& Stream, std::int32_t Context) {
  return ReadObject(Stream, Context);
}

// An array of bits, stored as int32 version 0, int32 Count and the ((Count + 31) div 32) 32-bit
// words; bit i is bit (i mod 32) of word (i div 32).
class TBitArr : public TVeltObject {
  VELT_CLASS(TBitArr)
  TBitArr() = default;
  ~TBitArr() override = default;

  static std::int64_t ByteSize(std::int64_t N) { return (N + 31) / 32 * 4; }
  std::int32_t GetCount() const { return FCount; }
  void SetCount(std::int32_t N);
  void GetIndex(std::int32_t I, std::int32_t& Word, std::int32_t& Bit) const;
  void SetBit(std::int32_t I, bool Value);
  bool GetBit(std::int32_t I) const;
  void SetAll(bool Value);
  bool ValidIndex(std::int32_t I) const { return I >= 0 && I < FCount; }
  std::int32_t Add(bool Value);
  const std::uint32_t* GetData() const { return FData.empty() ? nullptr : FData.data(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;

 private:
  std::int32_t FCount = 0;
  std::vector<std::uint32_t> FData;
};

// Compares two records: -1, 0 or 1.
using TRecordCompare = int (*)(const void* A, const void* B);

// Fixed-size records in one contiguous block, Capacity × SizeItem bytes (never above 0x7D000000);
// bytes of items from Count on are zero. Stored form, after the root: int32 version 0, int32
// Count, int32 Capacity, int32 SizeItem, int32 BaseIndex, then Count × SizeItem raw bytes. Reading
// takes SizeItem from the stream. Sorted and Compare are not stored. As with the collection,
// reading keeps the stored capacity while the block holds only what the items need and a little
// more; the block grows up to the capacity as items come.
//
// A derived vector whose records own something overrides FreeItem to release it, and calls
// SetCount (0) in its own destructor: by the time this level is destroyed, the derived FreeItem
// no longer runs.
class TCustomDataVector : public TVeltObject {
  VELT_CLASS(TCustomDataVector)
  explicit TCustomDataVector(std::int32_t ASizeItem);
  ~TCustomDataVector() override;

  static constexpr std::int64_t kMaxBlockBytes = 0x7D000000;

  std::int32_t GetCount() const { return FCount; }
  std::int32_t GetCapacity() const { return std::max(FCapacity, FStoredCapacity); }
  std::int32_t GetSizeItem() const { return FSizeItem; }
  void SetCapacity(std::int32_t C);
  // Takes Source's capacity with no more room than Source's own block: a converted copy of a
  // vector read from a stream keeps its capacity without trusting it with memory.
  void TakeCapacity(const TCustomDataVector& Source);
  void Grow();
  void SetCount(std::int32_t N);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool V);
  TRecordCompare GetCompare() const { return FCompare; }
  void SetCompare(TRecordCompare F) { FCompare = F; }
  std::int32_t GetBaseIndex() const { return FBaseIndex; }
  void SetBaseIndex(std::int32_t B);
  std::int32_t GetLastIndex() const { return FBaseIndex + FCount - 1; }
  bool ValidIndex(std::int32_t I) const { return I >= FBaseIndex && I <= GetLastIndex(); }

  // The item inside the block; valid until the capacity changes next.
  void* GetItem(std::int32_t I) const;
  // Replaces the item (FreeItem first); a nullptr record zeroes it.
  void PutItem(std::int32_t I, const void* Record);
  // As PutItem, also when Record points into the block itself.
  void SetItem(std::int32_t I, const void* Record);
  void GetItemTo(std::int32_t I, void* Record) const;
  void* GetData() const { return FData; }

  std::int32_t Add(const void* Record);
  void AtInsert(std::int32_t I, const void* Record);
  void AtClear(std::int32_t I);
  void AddDataVector(const TCustomDataVector* Other);
  void Sort(TRecordCompare Compare = nullptr);
  void Clear();
  virtual void FreeItem(std::int32_t Index);
  // Index of the first item whose bytes equal the record's, -1 when none.
  virtual std::int32_t IndexOf(const void* Record) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;

 protected:
  std::uint8_t* Slot(std::int32_t Position) const { return FData + std::int64_t{Position} * FSizeItem; }
  // Load for a vector of one record type: stored items of another size are refused, and neither
  // they nor their size stay, however far the reading came.
  void LoadItemsOfSize(TStream& Stream, std::int32_t Context, std::int32_t Size);

  std::uint8_t* FData = nullptr;
  std::int32_t FCount = 0;
  std::int32_t FCapacity = 0;        // items the block has room for
  std::int32_t FStoredCapacity = 0;  // a capacity read from a stream beyond the block's room
  std::int32_t FSizeItem = 0;
  std::unique_ptr<std::uint8_t[]> FScratch;  // one record, for a record that may lie in the block
  std::uint8_t* Scratch();
  bool FSorted = false;
  TRecordCompare FCompare = nullptr;
  std::int32_t FBaseIndex = 0;

 private:
  // Sets the block's room, keeping the capacity; Resize is unchecked, MakeRoom makes room for one
  // more item (the capacity grows only when the items fill it).
  void Resize(std::int32_t C);
  void MakeRoom();
};

// A vector of any item size, with its own stream level (int32 version 0).
class TDataVector : public TCustomDataVector {
  VELT_CLASS(TDataVector)
  // Reading builds an empty vector and takes the item size from the stream.
  TDataVector() : TCustomDataVector(1) {}
  explicit TDataVector(std::int32_t ASizeItem) : TCustomDataVector(ASizeItem) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

std::unique_ptr<TDataVector> NewDataVector(std::int32_t ASizeItem);
