#pragma once
// The reference counting and interface lookup of an object that implements one or more
// interfaces: derive from ComObject<Derived, I1, I2, ...> and create with `new`; the object frees
// itself when its last reference is released. QueryInterface answers IUnknown and every listed
// interface together with the interfaces they derive from (declared through `Bases`).

#include "Com.h"

#include <atomic>
#include <tuple>
#include <type_traits>

namespace velt::com {

// Interfaces whose bases must also be found by QueryInterface list them here.
template <class I>
struct InterfaceBases {
  using type = std::tuple<>;
};
template <>
struct InterfaceBases<IStream> {
  using type = std::tuple<ISequentialStream>;
};
template <>
struct InterfaceBases<IPersistStream> {
  using type = std::tuple<IPersist>;
};

namespace detail {
template <class Self, class I>
bool Lookup(Self* self, const IID& iid, void** object);

template <class Self, class Tuple, class I>
struct BaseLookup;
template <class Self, class I, class... B>
struct BaseLookup<Self, std::tuple<B...>, I> {
  static bool Run([[maybe_unused]] Self* self, [[maybe_unused]] const IID& iid,
                  [[maybe_unused]] void** object) {
    return (... || ((iid == B::iid()) ? (*object = static_cast<B*>(static_cast<I*>(self)), true)
                                      : false));
  }
};

template <class Self, class I>
bool Lookup(Self* self, const IID& iid, void** object) {
  if (iid == I::iid()) {
    *object = static_cast<I*>(self);
    return true;
  }
  return BaseLookup<Self, typename InterfaceBases<I>::type, I>::Run(self, iid, object);
}
}  // namespace detail

template <class Derived, class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IUnknown::iid()) {
      *object = static_cast<First*>(this);
    } else if (!(detail::Lookup<ComObject, First>(this, iid, object) ||
                 (... || detail::Lookup<ComObject, Rest>(this, iid, object)))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete static_cast<Derived*>(this);
    return left;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  std::atomic<ULONG> refs_{0};
};

}  // namespace velt::com
