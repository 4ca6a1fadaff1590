#pragma once
// The program object: it owns the nine windows on top of what every window reaches through
// ui::Program (the platform services, by reference: the entry or a test owns them; the console and
// the features). There are no globals.
#include <memory>
#include <optional>
#include <stdexcept>

#include "ui/program/program.h"

namespace qlx::app {

using AppServices = ui::ProgramServices;

// One of the windows made from the message loop could not be made; the program cannot go on.
class WindowCreationFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class App : public ui::Program {
 public:
  explicit App(AppServices services);
  ~App();

  // Creates the main window and draws it (or, for a hidden start, puts up the tray icon); throws what
  // its creation handler throws (a start-up failure ends the program). The loop's first message then
  // makes the other eight windows in their fixed order TForm2 ... TForm9, each creation handler
  // running as it is made, so a later window may rely on the earlier ones; then the start-up's
  // console commands run.
  void CreateWindows();
  // Runs the message loop until the main window closes. Throws WindowCreationFailure when one of the
  // windows made from the loop could not be made (the loop ends then).
  void Run();

 private:
  // Makes the window's real counterpart, then runs its creation handler, then answers what other
  // programs sent meanwhile. The window is reachable through the program before its handler runs:
  // the device dialog's creation has the main window apply the texts to it.
  template <typename Window>
  void MakeWindow(std::unique_ptr<Window>& slot);
  // Takes the window out of the program's register, then destroys it.
  template <typename Window>
  void DropWindow(std::unique_ptr<Window>& slot);
  // The eight windows after the main one, then the start-up's steps; from the message loop.
  void CreateOwnedWindows();

  // Destroyed in reverse order: the pop-up first, the main window (which releases the settings
  // store) last.
  std::unique_ptr<ui::TForm1> form1_;
  std::unique_ptr<ui::TForm2> form2_;
  std::unique_ptr<ui::TForm3> form3_;
  std::unique_ptr<ui::TForm4> form4_;
  std::unique_ptr<ui::TForm5> form5_;
  std::unique_ptr<ui::TForm6> form6_;
  std::unique_ptr<ui::TForm7> form7_;
  std::unique_ptr<ui::TForm8> form8_;
  std::unique_ptr<ui::TForm9> form9_;
  std::optional<WindowCreationFailure> creationFailure_;
};

}  // namespace qlx::app
