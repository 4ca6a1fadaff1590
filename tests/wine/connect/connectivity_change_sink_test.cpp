// The object the Network List Manager calls back when connectivity changes.
#include "connectivity_change_sink.h"

#include <ocidl.h>

#include <gtest/gtest.h>

#include "interface_ids.h"

namespace qlx::connect {
namespace {

constexpr GUID kDispatchInterface = {0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Holds the creator's reference and gives it back at the end of the test.
struct SinkReference {
  ConnectivityChangeSink* sink = ConnectivityChangeSink::Create();
  ~SinkReference() {
    if (sink != nullptr) sink->Release();
  }
};

TEST(ConnectivityChangeSink, HandsOutOnlyItsOwnInterfaces) {
  // The manager's Advise asks the sink for the events interface; a wrong answer here would leave the
  // library polling without anyone noticing.
  const SinkReference held;
  ASSERT_NE(held.sink, nullptr);
  struct Case {
    const char* what;
    GUID iid;
    HRESULT result;
  };
  const Case cases[] = {
      {"IUnknown", kUnknownInterface, S_OK},
      {"the change events", kNetworkListManagerEventsInterface, S_OK},
      {"a connection point container", kConnectionPointContainerInterface, E_NOINTERFACE},
      {"IDispatch", kDispatchInterface, E_NOINTERFACE},
  };
  void* const identity = static_cast<INetworkListManagerEvents*>(held.sink);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(held.sink->QueryInterface(c.iid, &object), c.result);
    if (c.result == S_OK) {
      EXPECT_EQ(object, identity);
      // The interface handed out carries its own reference: one more than the creator's.
      EXPECT_EQ(held.sink->Release(), 1u);
    } else {
      EXPECT_EQ(object, nullptr);
    }
  }
  EXPECT_EQ(held.sink->QueryInterface(kUnknownInterface, nullptr), E_POINTER);
}

TEST(ConnectivityChangeSink, EachChangeWakesOneWait) {
  const SinkReference held;
  ASSERT_NE(held.sink, nullptr);
  const HANDLE changed = held.sink->changed();
  EXPECT_EQ(WaitForSingleObject(changed, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "signalled before any change";

  EXPECT_EQ(held.sink->ConnectivityChanged(NLM_CONNECTIVITY_IPV4_INTERNET), S_OK);
  EXPECT_EQ(WaitForSingleObject(changed, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(changed, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the wake-up was not consumed";

  // Two changes before the waiter looks are one reason to ask again, not two.
  held.sink->ConnectivityChanged(NLM_CONNECTIVITY_DISCONNECTED);
  held.sink->ConnectivityChanged(NLM_CONNECTIVITY_IPV6_INTERNET);
  EXPECT_EQ(WaitForSingleObject(changed, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(changed, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST(ConnectivityChangeSink, StaysUsableWhileAnyReferenceIsHeld) {
  // The manager may deliver a change after the library has dropped its own reference.
  ConnectivityChangeSink* sink = ConnectivityChangeSink::Create();
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->AddRef(), 2u);
  EXPECT_EQ(sink->Release(), 1u);
  INetworkListManagerEvents* managersReference = nullptr;
  ASSERT_EQ(sink->QueryInterface(kNetworkListManagerEventsInterface, reinterpret_cast<void**>(&managersReference)),
            S_OK);
  EXPECT_EQ(sink->Release(), 1u);
  EXPECT_EQ(managersReference->ConnectivityChanged(NLM_CONNECTIVITY_IPV4_INTERNET), S_OK);
  EXPECT_EQ(managersReference->Release(), 0u);
}

}  // namespace
}  // namespace qlx::connect
