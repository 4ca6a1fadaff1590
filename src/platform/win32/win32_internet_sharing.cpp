/*
 * Drives the system's connection-sharing manager. Each public call opens the manager anew,
 * collects every connection it lists with its name and sharing settings, and acts on that
 * snapshot. Share finds both named connections before changing anything, turns sharing off
 * everywhere, and then enables the public side and the private side in that order. ResultOf turns
 * failed COM calls into user-facing results, and every interface gathered is released when the
 * snapshot goes out of scope.
 */
#include "platform/win32/win32_internet_sharing.h"

#include <windows.h>

#include <netcon.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "platform/win32/scoped_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32 {

namespace {

// A connection as the sharing manager knows it: its name and its sharing settings.
struct SharingConnection {
  // This is the name as the manager reports it; Find compares it exactly, so case and spacing must
  // match.
  std::wstring name;
  ScopedCom<INetSharingConfiguration> configuration;
};

// What a failed call means for the user. A manager that is there but does not do the work (a partial
// system) counts as missing.
SharingResult ResultOf(HRESULT failure) {
  if (failure == E_ACCESSDENIED) return SharingResult::NoRights;
  if (failure == E_NOTIMPL || failure == REGDB_E_CLASSNOTREG || failure == E_NOINTERFACE ||
      failure == CO_E_NOTINITIALIZED || failure == CLASS_E_CLASSNOTAVAILABLE) {
    return SharingResult::Unavailable;
  }
  return SharingResult::Failed;
}

// Owns a BSTR filled through Receive and frees it on destruction. Text copies by the string's
// stored length, and a null string reads as empty.
class BstrText {
 public:
  BstrText() = default;
  BstrText(const BstrText&) = delete;
  BstrText& operator=(const BstrText&) = delete;
  ~BstrText() { SysFreeString(text_); }
  BSTR* Receive() { return &text_; }
  std::wstring Text() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

 private:
  BSTR text_ = nullptr;
};

class VariantValue {
 public:
  // VariantInit marks the value empty, so the destructor's VariantClear does nothing harmful when
  // Next fills nothing.
  VariantValue() { VariantInit(&value_); }
  VariantValue(const VariantValue&) = delete;
  VariantValue& operator=(const VariantValue&) = delete;
  ~VariantValue() { VariantClear(&value_); }
  VARIANT* get() { return &value_; }
  // The object it holds, or null for any other kind of value.
  IUnknown* Object() const {
    if (value_.vt == VT_UNKNOWN) return value_.punkVal;
    if (value_.vt == VT_DISPATCH) return value_.pdispVal;
    return nullptr;
  }

 private:
  VARIANT value_;
};

// The sharing manager and every connection it lists; `result` says why there is none.
struct SharingSystem {
  SharingResult result = SharingResult::Failed;
  ScopedCom<INetSharingManager> manager;
  std::vector<SharingConnection> connections;
};

SharingSystem OpenSharingSystem() {
  SharingSystem system;
  HRESULT hr = CoCreateInstance(CLSID_NetSharingManager, nullptr, CLSCTX_ALL, IID_INetSharingManager,
                                system.manager.Receive());
  // A call that succeeds but hands back no object counts as the manager missing.
  if (FAILED(hr) || !system.manager) {
    system.result = FAILED(hr) ? ResultOf(hr) : SharingResult::Unavailable;
    return system;
  }
  VARIANT_BOOL installed = VARIANT_FALSE;
  hr = system.manager->get_SharingInstalled(&installed);
  // When sharing is not installed on the system, the result is Unavailable rather than Failed.
  if (FAILED(hr) || installed == VARIANT_FALSE) {
    system.result = FAILED(hr) ? ResultOf(hr) : SharingResult::Unavailable;
    return system;
  }

  ScopedCom<INetSharingEveryConnectionCollection> collection;
  ScopedCom<IUnknown> enumeratorObject;
  ScopedCom<IEnumVARIANT> enumerator;
  hr = system.manager->get_EnumEveryConnection(reinterpret_cast<INetSharingEveryConnectionCollection**>(
      collection.Receive()));
  // Each step runs only if the one before succeeded and produced an object, so the single check
  // below covers all three.
  if (SUCCEEDED(hr) && collection) hr = collection->get__NewEnum(reinterpret_cast<IUnknown**>(enumeratorObject.Receive()));
  if (SUCCEEDED(hr) && enumeratorObject) hr = enumeratorObject->QueryInterface(IID_IEnumVARIANT, enumerator.Receive());
  if (FAILED(hr) || !enumerator) {
    system.result = FAILED(hr) ? ResultOf(hr) : SharingResult::Unavailable;
    return system;
  }

  for (;;) {
    VariantValue item;
    ULONG fetched = 0;
    // Next returns S_FALSE once the list is exhausted; an error ends the walk the same way and
    // keeps the connections gathered so far.
    if (enumerator->Next(1, item.get(), &fetched) != S_OK || fetched != 1) break;
    IUnknown* object = item.Object();
    // Items that cannot be resolved to a connection with a name and settings are skipped silently,
    // so a connection can be left out of the list without the result saying so.
    if (!object) continue;
    ScopedCom<INetConnection> connection;
    if (FAILED(object->QueryInterface(IID_INetConnection, connection.Receive())) || !connection) continue;
    ScopedCom<INetConnectionProps> props;
    BstrText name;
    if (FAILED(system.manager->get_NetConnectionProps(connection.get(),
                                                      reinterpret_cast<INetConnectionProps**>(props.Receive()))) ||
        !props || FAILED(props->get_Name(name.Receive()))) {
      continue;
    }
    SharingConnection entry;
    entry.name = name.Text();
    hr = system.manager->get_INetSharingConfigurationForINetConnection(
        connection.get(), reinterpret_cast<INetSharingConfiguration**>(entry.configuration.Receive()));
    if (FAILED(hr) || !entry.configuration) continue;
    system.connections.push_back(std::move(entry));
  }
  // The result is Done even when no connection was gathered; callers then see every name as not
  // found.
  system.result = SharingResult::Done;
  return system;
}

// Returns the first match, borrowed from the snapshot, so it is valid only while `system` lives.
INetSharingConfiguration* Find(const SharingSystem& system, const std::wstring& name) {
  for (const SharingConnection& connection : system.connections) {
    if (connection.name == name) return connection.configuration.get();
  }
  return nullptr;
}

// Removes sharing from every connection that has it.
SharingResult DisableAll(const SharingSystem& system) {
  // Stops at the first failure, so the connections handled before it stay disabled.
  for (const SharingConnection& connection : system.connections) {
    VARIANT_BOOL enabled = VARIANT_FALSE;
    HRESULT hr = connection.configuration->get_SharingEnabled(&enabled);
    if (FAILED(hr)) return ResultOf(hr);
    if (enabled == VARIANT_FALSE) continue;
    hr = connection.configuration->DisableSharing();
    if (FAILED(hr)) return ResultOf(hr);
  }
  return SharingResult::Done;
}

}  // namespace

SharingResult Win32InternetSharing::Share(std::string_view publicConnection, std::string_view privateConnection) {
  const SharingSystem system = OpenSharingSystem();
  if (system.result != SharingResult::Done) return system.result;
  // Both names are found before DisableAll runs, so a missing name leaves any current sharing
  // untouched.
  INetSharingConfiguration* publicSide = Find(system, Widen(publicConnection));
  if (!publicSide) return SharingResult::PublicNotFound;
  INetSharingConfiguration* privateSide = Find(system, Widen(privateConnection));
  if (!privateSide) return SharingResult::PrivateNotFound;
  // The system shares one pair at a time: whatever was shared before goes first.
  if (const SharingResult cleared = DisableAll(system); cleared != SharingResult::Done) return cleared;
  // Public goes first: if it fails, nothing is enabled yet and only the earlier disabling remains.
  HRESULT hr = publicSide->EnableSharing(ICSSHARINGTYPE_PUBLIC);
  if (FAILED(hr)) return ResultOf(hr);
  hr = privateSide->EnableSharing(ICSSHARINGTYPE_PRIVATE);
  if (FAILED(hr)) {
    // Half a pair shares nothing; the public side is taken back so the system is left as it was asked.
    publicSide->DisableSharing();
    return ResultOf(hr);
  }
  return SharingResult::Done;
}

std::optional<std::string> Win32InternetSharing::SharedConnection() {
  const SharingSystem system = OpenSharingSystem();
  if (system.result != SharingResult::Done) return std::nullopt;
  // The first connection that is enabled and marked public is the shared one; a connection whose
  // settings cannot be read is passed over.
  for (const SharingConnection& connection : system.connections) {
    VARIANT_BOOL enabled = VARIANT_FALSE;
    SHARINGCONNECTIONTYPE type = ICSSHARINGTYPE_PRIVATE;
    if (FAILED(connection.configuration->get_SharingEnabled(&enabled)) || enabled == VARIANT_FALSE) continue;
    if (FAILED(connection.configuration->get_SharingConnectionType(&type)) || type != ICSSHARINGTYPE_PUBLIC) continue;
    return Narrow(connection.name);
  }
  return std::nullopt;
}

// Returns the manager's result when it cannot be opened; otherwise it turns sharing off on every
// listed connection.
SharingResult Win32InternetSharing::StopSharing() {
  const SharingSystem system = OpenSharingSystem();
  if (system.result != SharingResult::Done) return system.result;
  return DisableAll(system);
}

}  // namespace qlx::platform::win32
