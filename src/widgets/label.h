#pragma once
// Text on a form: Label (the usual caption or link) and StaticText (a label that other toolkits give
// a window of its own; here the two behave alike). With AutoSize on (the default) the control takes
// the size of its text: the width and height of the lines, or only the height when words wrap at the
// control's width.
#include <string>

#include "widgets/control.h"

namespace qlx::widgets {

class Label : public Control {
 public:
  Label(Control& parent, std::string name);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  // The parent's background shows through even when the control has a colour of its own.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void SetBounds(const Rect& bounds) override;

 protected:
  void FontChanged() override { AdjustSize(); }

 private:
  void AdjustSize();

  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool autoSize_ = true;
  int givenWidth_ = 0;  // the width last asked for, which a word-wrapped label keeps
};

class StaticText : public Label {
 public:
  StaticText(Control& parent, std::string name);
};

}  // namespace qlx::widgets
