// The Network List Manager as the library's thread holds it: created once in the multithreaded
// apartment, asked repeatedly, subscribed to its change notifications.
#include "network_list.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

#include "connect_library.h"
#include "internet_reading.h"

namespace qlx::connect {
namespace {

struct Observed {
  HRESULT comInit = E_FAIL;
  bool opened = false;
  std::optional<std::uint32_t> first;
  std::optional<std::uint32_t> again;
  bool subscribed = false;
};

// Everything happens on one thread in the multithreaded apartment, which is how the library runs it.
Observed OpenOnOwnThread() {
  Observed seen;
  std::thread owner([&] {
    seen.comInit = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(seen.comInit)) return;
    {
      const std::unique_ptr<NetworkList> list = NetworkList::Open();
      seen.opened = list != nullptr;
      if (list != nullptr) {
        seen.first = list->Connectivity();
        seen.again = list->Connectivity();
        seen.subscribed = list->ChangeEvent() != nullptr;
      }
    }
    CoUninitialize();
  });
  owner.join();
  return seen;
}

TEST(NetworkList, IsCreatedOnceAndAskedAgainAndAgain) {
  // Proves the class and interface identifiers: with wrong ones the library would quietly answer
  // from WinINet every time.
  const Observed seen = OpenOnOwnThread();
  ASSERT_EQ(seen.comInit, S_OK);
  ASSERT_TRUE(seen.opened) << "the Network List Manager could not be created";
  ASSERT_TRUE(seen.first.has_value());
  ASSERT_TRUE(seen.again.has_value()) << "a kept manager stopped answering";
  EXPECT_EQ(*seen.again, *seen.first);
}

TEST(NetworkList, SubscribesToConnectivityChanges) {
  // Needs the container and events identifiers and the sink's interfaces to be right.
  const Observed seen = OpenOnOwnThread();
  ASSERT_TRUE(seen.opened);
  EXPECT_TRUE(seen.subscribed);
}

TEST(NetworkList, IsWhereTheLibrarysAnswerComesFrom) {
  const ConnectLibrary library(BesideProgram(L"connect.dll"));
  ASSERT_NE(library.isInternetConnected(), nullptr) << "error " << library.error();
  const Observed seen = OpenOnOwnThread();
  ASSERT_TRUE(seen.first.has_value());
  // Let the library's thread give its first answer, so that the call below returns it.
  library.isInternetConnected()();
  Sleep(500);
  EXPECT_EQ(library.isInternetConnected()(), AnswerFromNetworkList(*seen.first));
}

}  // namespace
}  // namespace qlx::connect
