#pragma once
// What every window reaches the rest of the program through: the platform services, the data folder,
// the settings store, the feature objects and the other windows. The program object of the app layer
// owns the windows and registers each here as it makes it; a window never sees that object itself.
#include <memory>
#include <string>

#include "ui/program/program_services.h"

namespace qlx::devices {
class DeviceMonitor;
}
namespace qlx::hostednet {
class Console;
}
namespace qlx::network {
class EngineSwitch;
class HostedNetwork;
class InternetSharing;
class MobileHotspot;
}
namespace qlx::sleep {
class SleepMode;
}
namespace qlx::storage {
class SettingsStore;
}

namespace qlx::ui {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;

class Program {
 public:
  explicit Program(ProgramServices services);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  ProgramServices& Services() { return services_; }
  const std::string& DataDirectory() const { return dataDirectory_; }
  const std::string& ExecutableFolder() const { return executableFolder_; }

  // Runs the program's console commands in the data directory.
  hostednet::Console& Console() { return *console_; }
  // The access point's state and operations, on the engine chosen for this PC.
  network::EngineSwitch& Network() { return *network_; }
  // Which connection shares its Internet with the hosted network.
  network::InternetSharing& Sharing() { return *sharing_; }
  // The connected devices as the monitor follows them.
  devices::DeviceMonitor& Devices() { return *devices_; }
  // Sleep mode's state and decisions; the main window's monitor and the countdown window use it.
  sleep::SleepMode& Sleep() { return *sleep_; }

  // The windows; valid from their creation on.
  TForm1& Form1() { return *form1_; }
  TForm2& Form2() { return *form2_; }
  TForm3& Form3() { return *form3_; }
  TForm4& Form4() { return *form4_; }
  TForm5& Form5() { return *form5_; }
  TForm6& Form6() { return *form6_; }
  TForm7& Form7() { return *form7_; }
  TForm8& Form8() { return *form8_; }
  TForm9& Form9() { return *form9_; }
  // Whether a window exists yet (the main window's creation runs before the others exist). A window
  // counts from the moment it is made, so its own creation handler may call back into the main
  // window, which then reaches it (the device dialog's creation applies the texts to it).
  bool HasForm3() const { return form3_ != nullptr; }
  bool HasForm5() const { return form5_ != nullptr; }
  bool HasForm6() const { return form6_ != nullptr; }
  bool HasForm9() const { return form9_ != nullptr; }

 protected:
  // The owner registers each window as it makes it, and takes it away before destroying it.
  void Register(TForm1* form) { form1_ = form; }
  void Register(TForm2* form) { form2_ = form; }
  void Register(TForm3* form) { form3_ = form; }
  void Register(TForm4* form) { form4_ = form; }
  void Register(TForm5* form) { form5_ = form; }
  void Register(TForm6* form) { form6_ = form; }
  void Register(TForm7* form) { form7_ = form; }
  void Register(TForm8* form) { form8_ = form; }
  void Register(TForm9* form) { form9_ = form; }

 private:
  ProgramServices services_;
  std::string executableFolder_;
  std::string dataDirectory_;
  std::unique_ptr<hostednet::Console> console_;
  std::unique_ptr<network::HostedNetwork> hostedNetwork_;
  std::unique_ptr<network::MobileHotspot> mobileHotspot_;
  std::unique_ptr<network::EngineSwitch> network_;
  std::unique_ptr<network::InternetSharing> sharing_;
  std::unique_ptr<devices::DeviceMonitor> devices_;
  std::unique_ptr<sleep::SleepMode> sleep_;
  TForm1* form1_ = nullptr;
  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  TForm4* form4_ = nullptr;
  TForm5* form5_ = nullptr;
  TForm6* form6_ = nullptr;
  TForm7* form7_ = nullptr;
  TForm8* form8_ = nullptr;
  TForm9* form9_ = nullptr;
};

}  // namespace qlx::ui
