#pragma once
// The program object: it owns the platform services (by reference; the entry or a test owns them), the
// termination flag and the nine windows, and every window reaches the others through it. There are no
// globals.
#include <memory>
#include <string>

#include "app/services.h"

// The window classes live in the folders of the subsystems that own their behaviour, all in one
// namespace.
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
}  // namespace qlx::ui

namespace qlx::sleep {
class SleepMode;
}

namespace qlx::app {

class App {
 public:
  explicit App(AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Creates the windows once, in their fixed order TForm1 ... TForm9; each window's creation handler
  // runs as it is made, so a later window may rely on the earlier ones. Throws what a creation handler
  // throws (a start-up failure ends the program).
  void CreateWindows();
  // Runs the message loop until the main window closes.
  void Run();

  AppServices& Services() { return services_; }
  const std::string& DataDirectory() const { return dataDirectory_; }
  const std::string& ExecutableFolder() const { return executableFolder_; }

  // Sleep mode's state and decisions; the main window's monitor and the countdown window use it.
  sleep::SleepMode& Sleep() { return *sleep_; }

  // The windows; valid from their creation in CreateWindows on.
  ui::TForm1& Form1() { return *form1_; }
  ui::TForm2& Form2() { return *form2_; }
  ui::TForm3& Form3() { return *form3_; }
  ui::TForm4& Form4() { return *form4_; }
  ui::TForm5& Form5() { return *form5_; }
  ui::TForm6& Form6() { return *form6_; }
  ui::TForm7& Form7() { return *form7_; }
  ui::TForm8& Form8() { return *form8_; }
  ui::TForm9& Form9() { return *form9_; }
  // Whether a window exists yet (the main window's creation runs before the others exist). A window
  // counts from the moment it is made, so its own creation handler may call back into the main
  // window, which then reaches it (the device dialog's creation applies the texts to it).
  bool HasForm3() const { return form3_ != nullptr; }
  bool HasForm5() const { return form5_ != nullptr; }
  bool HasForm6() const { return form6_ != nullptr; }
  bool HasForm9() const { return form9_ != nullptr; }

 private:
  AppServices services_;
  std::string executableFolder_;
  std::string dataDirectory_;
  std::unique_ptr<sleep::SleepMode> sleep_;
  // Destroyed in reverse order: the pop-up first, the main window (which owns the settings store)
  // last.
  std::unique_ptr<ui::TForm1> form1_;
  std::unique_ptr<ui::TForm2> form2_;
  std::unique_ptr<ui::TForm3> form3_;
  std::unique_ptr<ui::TForm4> form4_;
  std::unique_ptr<ui::TForm5> form5_;
  std::unique_ptr<ui::TForm6> form6_;
  std::unique_ptr<ui::TForm7> form7_;
  std::unique_ptr<ui::TForm8> form8_;
  std::unique_ptr<ui::TForm9> form9_;
};

}  // namespace qlx::app
