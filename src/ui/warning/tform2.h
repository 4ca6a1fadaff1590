#pragma once
// The warning window: a short message when a start, a configuration or Internet sharing cannot go on.
#include <string_view>

#include "texts/warning_messages.h"

#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm2 : public widgets::Form {
 public:
  explicit TForm2(Program& app);
  ~TForm2() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  widgets::Label lbl1{*this, "lbl1"};
  widgets::Label lbl2{*this, "lbl2"};

  // Fills, sizes and shows the window modally for one of the three message keys; any other key shows
  // nothing.
  void ShowWarning(std::string_view key);
  // The same for any message.
  void ShowWarning(WarningKind kind);

  // A click anywhere on the window or its lines, or Enter, closes it; other keys do nothing.
  void FormClick();
  void lbl1Click();
  void lbl2Click();
  void FormKeyDown(int& key);

 private:
  Program& app_;
};

}  // namespace qlx::ui
