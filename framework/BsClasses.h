#pragma once
// Root classes of the base library. TBsObject gives nested change brackets, Assign and Differs
// with change and difference sets, a binary form (class signature, then one version number per
// class level) and run-time verification of the authors' conventions: every class level declares
// in its class flags which of Assign, Differs and the Load/Store pair it leaves alone, and the
// base checks that the overrides agree with those flags and that each streaming level called
// ReadVersion or WriteVersion exactly once and in order.
//
// Every class of this family names itself and its parent with BS_CLASS, which records the class
// level (its name, parent, declared flags and which of the checked methods it overrides) in a
// TBsClassInfo, the family's class reference. Objects are created and freed on one thread; no
// object of this family is stored in the data files.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "BsCommon.h"
#include "BsStream.h"

class TBsObject;

// Class flags, one byte per class level.
inline constexpr uint8_t kBsFlagNoData = 1;       // adds no stored data: no Load, Store or versions
inline constexpr uint8_t kBsFlagNoAssign = 2;     // does not override Assign
inline constexpr uint8_t kBsFlagNoDiffers = 4;    // does not override Differs

// Difference number of the base Differs: the two objects are of different classes.
inline constexpr int kBsDiffClass = 1;

// The class reference of the family: one per class level, created on first use.
struct TBsClassInfo {
  const char* Name;
  const TBsClassInfo* Parent;  // nil above TBsObject
  uint8_t (*ClassFlags)();
  bool OverridesClassFlags;
  bool OverridesAssign;
  bool OverridesDiffers;
  bool OverridesLoad;
  bool OverridesStore;

  bool InheritsFrom(const TBsClassInfo* other) const;
};
using TBsClass = const TBsClassInfo*;

namespace velt {
enum class BsCheckedMethod { Assign, Differs, Load, Store };
template <class Cls, class Parent>
TBsClassInfo BsMakeClassInfo(const char* name);
}  // namespace velt

// Names a class level of the family: put it first in the class body.
#define BS_CLASS(Cls, ParentCls)                                                              \
 public:                                                                                      \
  using inherited = ParentCls;                                                                \
  static TBsClass StaticClassType() {                                                        \
    static const TBsClassInfo info = ::velt::BsMakeClassInfo<Cls, ParentCls>(#Cls);          \
    return &info;                                                                             \
  }                                                                                           \
  TBsClass ClassType() const override { return StaticClassType(); }                          \
                                                                                              \
 private:

// The root of the family's interface face: lifetime is by explicit free; no reference counting.
class TBsInterfacedObject {
 public:
  virtual ~TBsInterfacedObject() = default;
};

class TBsObject : public TBsInterfacedObject {
 public:
  using TChangedEvent = std::function<void(TBsObject* sender, const TBsChangeSet& changes)>;

  TBsObject();
  TBsObject(const TBsObject&) = delete;
  TBsObject& operator=(const TBsObject&) = delete;
  ~TBsObject() override = default;

  // The preconditions of destruction: no ReadVersion or WriteVersion trail is left over and every
  // change bracket was closed. A destructor cannot raise, so velt::BsFree runs this first; plain
  // destruction skips it.
  virtual void BeforeDestruction();

  static TBsClass StaticClassType();
  virtual TBsClass ClassType() const;
  const char* ClassName() const { return ClassType()->Name; }

  static uint8_t ClassFlags() { return 0; }

  // Puts the fields into their initial state.
  virtual void Init();
  virtual void BeginChange(TBsChangeSet& changes);
  virtual void EndChange(TBsChangeSet& changes);
  virtual void Assign(TBsObject* source, TBsChangeSet& changes);
  virtual void Differs(TBsObject* other, TBsChangeSet& differences);

  // Reads the object's stored form into this freshly constructed object: the class signature,
  // then the versions and fields of each level, base levels first. A level with data overrides it,
  // calls the inherited Load first and then ReadVersion for itself.
  virtual void Load(velt::BsByteStream& stream);
  virtual void Store(velt::BsByteStream& stream);

  uint32_t ReadVersion(velt::BsByteStream& stream, TBsClass level, uint32_t highest);
  void WriteVersion(velt::BsByteStream& stream, TBsClass level, uint32_t version);
  uint16_t ClassSignature() const;

  // Whether every class level from objectClass up to (not including) baseClass overrides the
  // method exactly when its declared flags do not contain the mask; with a non-empty format a
  // level that does not comply raises BsClasses #6 with the format filled with its name.
  static bool VMTCheckMethodOverrides(TBsClass objectClass, velt::BsCheckedMethod method, TBsClass baseClass,
                                      const char* format, uint8_t flagMask);

  // The flags a class level declares: its own ClassFlags when it overrides them, else 0.
  static uint8_t DeclaredFlags(TBsClass level);

  TChangedEvent OnChanged;

 protected:
  // Hands out alternative signatures (old class names) one by one; the base has none.
  virtual void AlternativeSignature(int index, uint16_t& signature, bool& found);
  virtual void DoChanged(const TBsChangeSet& changes);
  // The collected changes of the open bracket, for levels that record what they change.
  TBsChangeSet& CollectedChanges() { return changes_; }

 private:
  TBsClass MostDerivedDataLevel() const;
  void CheckReadTrailReset();
  void CheckWriteTrailReset();
  void CheckTrailComplete(std::vector<TBsClass>& trail, bool reading);

  int32_t changeNesting_ = 0;
  TBsChangeSet changes_;
  std::vector<TBsClass> readTrail_;
  std::vector<TBsClass> writeTrail_;
};

// Adds the virtual construction by stream and the streaming check of the class flags.
class TBsPolymorphicObject : public TBsObject {
  BS_CLASS(TBsPolymorphicObject, TBsObject)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
  void Load(velt::BsByteStream& stream) override;
  void Store(velt::BsByteStream& stream) override;
};

namespace velt {

template <class Cls, class Parent>
TBsClassInfo BsMakeClassInfo(const char* name) {
  static_assert(std::is_base_of_v<TBsObject, Cls> && std::is_base_of_v<Parent, Cls>);
  // A member pointer names the class that declares the member, so its type tells whether this
  // level declares (overrides) it itself.
  return TBsClassInfo{
      name,
      Parent::StaticClassType(),
      &Cls::ClassFlags,
      &Cls::ClassFlags != &Parent::ClassFlags,
      std::is_same_v<decltype(&Cls::Assign), void (Cls::*)(TBsObject*, TBsChangeSet&)>,
      std::is_same_v<decltype(&Cls::Differs), void (Cls::*)(TBsObject*, TBsChangeSet&)>,
      std::is_same_v<decltype(&Cls::Load), void (Cls::*)(BsByteStream&)>,
      std::is_same_v<decltype(&Cls::Store), void (Cls::*)(BsByteStream&)>,
  };
}

// Frees an object the way the family expects: the destruction preconditions first (a failure
// raises and leaves the object alive), then the destruction itself.
template <class T>
void BsFree(T*& object) {
  if (object == nullptr) return;
  object->BeforeDestruction();
  delete std::exchange(object, nullptr);
}

// Creates an object of class T and loads it from the stream; a failing load leaves no object.
template <class T>
std::unique_ptr<T> BsLoadObject(BsByteStream& stream) {
  auto object = std::make_unique<T>();
  object->Load(stream);
  return object;
}

}  // namespace velt
