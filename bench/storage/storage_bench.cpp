// What a settings read and a write batch cost as the file grows by one name and one type per device
// ever saved. Every read parses the whole file (the store keeps no copy), so this is the figure that
// says when that stops being cheap. Usage: storage_bench [folder]   (default: the current folder)
#include <chrono>
#include <cstdio>
#include <string>

#include "storage/settings_store.h"
#ifdef _WIN32
#include "platform/win32/win32_file_system.h"
using PlatformFileSystem = qlx::platform::win32::Win32FileSystem;
#else
#include "platform/posix/posix_file_system.h"
using PlatformFileSystem = qlx::platform::PosixFileSystem;
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The low 24 bits of n become the last three octets, so n = 1000 = 0x0003E8 gives
// "02:00:00:00:03:E8". The 17 characters and the terminator fill the buffer exactly.
std::string Mac(int n) {
  char text[18];
  std::snprintf(text, sizeof text, "02:00:00:%02X:%02X:%02X", (n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF);
  return text;
}

// Each device adds one line under [Devices] and one under [Types], with types cycling 0 to 6, so
// the last device's type is the file's final line.
std::string FileWithDevices(int devices) {
  std::string file =
      "[Setting]\r\nLanguage=English\r\nShowPas=0\r\nDevices=1\r\nAuto-update=1\r\nAtStartup=0\r\n"
      "Action=0\r\nSound=1\r\nRestart=NO\r\n[Profile]\r\nSSID=Home\r\nEdit=1\r\nFStart=0\r\n"
      "[AutoRun]\r\nHide=0\r\n[Devices]\r\n";
  for (int i = 0; i < devices; ++i) file += Mac(i) + "=Device " + std::to_string(i) + "\r\n";
  file += "[Types]\r\n";
  for (int i = 0; i < devices; ++i) file += Mac(i) + "=" + std::to_string(i % 7) + "\r\n";
  return file;
}

template <typename Step>
double MicrosecondsPerCall(int calls, Step step) {
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) step(i);
  // An average over the calls, so calls must be above zero; the smallest count used is 200 / 10 =
  // 20.
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qlx::storage;
  PlatformFileSystem files;
  const std::string path = files.Join(argc > 1 ? argv[1] : ".", "storage_bench_Settings.ini");
  SettingsStore store(files, path, qlx::text::CodePage::Cp1251);

  std::printf("%8s %10s %16s %16s %16s\n", "devices", "file bytes", "read first us", "read last us",
              "write batch us");
  for (int devices : {0, 10, 100, 1000, 5000}) {
    const std::string file = FileWithDevices(devices);
    store.SetReadOnly(false);
    if (!files.WriteFile(path, file)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    // Larger files get fewer calls to bound the run time, and write batches get a tenth of the
    // reads.
    const int calls = devices >= 1000 ? 200 : 2000;
    // Volatile, so the compiler cannot drop reads whose results would otherwise go unused.
    volatile bool sink = false;
    // kSound sits near the top of the file, while the read of the last type below must pass every
    // device line.
    const double readFirst = MicrosecondsPerCall(calls, [&](int) { sink = store.Read(settings::kSound); });
    // With 0 devices, Mac(0) is not in the file, so this times a lookup that finds nothing.
    const std::string lastMac = Mac(devices > 0 ? devices - 1 : 0);
    const double readLast = MicrosecondsPerCall(
        calls, [&](int) { sink = store.ReadString(settings::kTypesSection, lastMac, "0").empty(); });
    // Each batch is destroyed at the end of its call, so the time covers its whole life from
    // BeginWrite on.
    const double write = MicrosecondsPerCall(calls / 10, [&](int i) {
      SettingsWriteBatch batch = store.BeginWrite();
      batch.WriteString(settings::kDevicesSection, lastMac, "Renamed " + std::to_string(i));
    });
    std::printf("%8d %10zu %16.1f %16.1f %16.1f\n", devices, file.size(), readFirst, readLast, write);
  }
  store.SetReadOnly(false);
  // Removes the bench file so that nothing is left in the folder.
  std::remove(path.c_str());
  return 0;
}
