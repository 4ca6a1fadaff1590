#pragma once
// The plumbing of the DLL's objects: reference counting, QueryInterface over the interfaces an object
// implements, IInspectable, an owning pointer, and a read-only vector.
#include <windows.h>

#include <atomic>
#include <utility>
#include <vector>

#include "module.h"
#include "tethering_sim_abi.h"

namespace qlx::hostsim::tethering_sim {

// Holds one reference.
template <typename Interface>
class Ref {
 public:
  Ref() = default;
  // Takes over a reference the caller owns.
  static Ref Adopt(Interface* pointer) {
    Ref ref;
    ref.pointer_ = pointer;
    return ref;
  }
  // Adds a reference of its own.
  static Ref Share(Interface* pointer) {
    if (pointer) pointer->AddRef();
    return Adopt(pointer);
  }
  Ref(const Ref& other) : pointer_(other.pointer_) {
    if (pointer_) pointer_->AddRef();
  }
  Ref(Ref&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Ref() {
    if (pointer_) pointer_->Release();
  }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // A new reference for an out parameter.
  Interface* Detach() { return std::exchange(pointer_, nullptr); }
  Interface* Copy() const {
    if (pointer_) pointer_->AddRef();
    return pointer_;
  }

 private:
  Interface* pointer_ = nullptr;
};

// An object implementing the interfaces (each derived from IInspectable); its first interface stands
// for IUnknown and IInspectable. Made with one reference, which `new` hands to the caller.
template <typename First, typename... Others>
class Object : public First, public Others... {
 public:
  Object() { CountObjectMade(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { CountObjectGone(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == kIid<IUnknown> || iid == kIid<IInspectable> || iid == kIidAgileObject || iid == kIid<First>) {
      *out = static_cast<First*>(this);
    } else {
      (void)((iid == kIid<Others> ? (*out = static_cast<Others*>(this), true) : false) || ... || false);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetIids(ULONG* count, IID** iids) override {
    if (!count || !iids) return E_POINTER;
    constexpr ULONG kCount = 1 + sizeof...(Others);
    *iids = static_cast<IID*>(CoTaskMemAlloc(sizeof(IID) * kCount));
    if (!*iids) return E_OUTOFMEMORY;
    const IID all[kCount] = {kIid<First>, kIid<Others>...};
    for (ULONG i = 0; i < kCount; ++i) (*iids)[i] = all[i];
    *count = kCount;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeClassName(HSTRING* name) override {
    if (!name) return E_POINTER;
    return MakeString(RuntimeClassName(), name);
  }
  HRESULT STDMETHODCALLTYPE GetTrustLevel(TrustLevel* level) override {
    if (!level) return E_POINTER;
    *level = BaseTrust;
    return S_OK;
  }

 protected:
  virtual const wchar_t* RuntimeClassName() const = 0;

 private:
  std::atomic<ULONG> references_{1};
};

// A vector view over references taken when it was made (a snapshot, as Windows hands out).
template <typename Element>
class VectorView final : public Object<IVectorView<Element>> {
 public:
  explicit VectorView(std::vector<Ref<Element>> items) : items_(std::move(items)) {}

  HRESULT STDMETHODCALLTYPE GetAt(UINT32 index, Element** item) override {
    if (!item) return E_POINTER;
    *item = nullptr;
    if (index >= items_.size()) return kBounds;
    *item = items_[index].Copy();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Size(UINT32* size) override {
    if (!size) return E_POINTER;
    *size = static_cast<UINT32>(items_.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IndexOf(Element* item, UINT32* index, Boolean* found) override {
    if (!index || !found) return E_POINTER;
    *index = 0;
    *found = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() == item) {
        *index = static_cast<UINT32>(i);
        *found = 1;
        break;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetMany(UINT32 start, UINT32 capacity, Element** items, UINT32* actual) override {
    if (!actual || (capacity > 0 && !items)) return E_POINTER;
    *actual = 0;
    if (start > items_.size()) return kBounds;
    for (size_t i = start; i < items_.size() && *actual < capacity; ++i) items[(*actual)++] = items_[i].Copy();
    return S_OK;
  }

 private:
  const wchar_t* RuntimeClassName() const override { return L"Windows.Foundation.Collections.IVectorView`1"; }
  std::vector<Ref<Element>> items_;
};

// Hands a new object to an out parameter, or E_OUTOFMEMORY.
template <typename Interface, typename Made>
HRESULT Give(Made* made, Interface** out) {
  if (!made) return E_OUTOFMEMORY;
  *out = made;
  return S_OK;
}

}  // namespace qlx::hostsim::tethering_sim
