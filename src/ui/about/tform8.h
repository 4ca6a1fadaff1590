#pragma once
// The download window: the newest released version and the link to the home page.
#include <string_view>

#include "widgets/widgets.h"

namespace qlx::ui {
class Program;
}

namespace qlx::ui {

class TForm8 : public widgets::Form {
 public:
  explicit TForm8(Program& app);
  ~TForm8() override;

  // Runs once, right after the window is made (in the program's fixed window order).
  void FormCreate();

  // Shows "Quillox v" and the version the home page announces, modally.
  void ShowVersion(std::string_view version);

  widgets::Label lbl1{*this, "lbl1"};  // "Quillox v" and the version found
  widgets::Label lbl2{*this, "lbl2"};  // the link to the home page

  // Centres the version text.
  void FormShow();
  // Opens the home page in the browser, then closes the window.
  void lbl2Click();

 private:
  Program& app_;
};

}  // namespace qlx::ui
