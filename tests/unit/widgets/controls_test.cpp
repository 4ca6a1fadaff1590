// Properties of the controls: what setters store and forward, sizes that follow text and pictures,
// fonts that follow the parent, and the animation clip.
#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"
#include "support/widgets_clip_writer.h"
#include "support/widgets_gtest.h"
#include "widgets/widgets.h"

namespace qlx::widgets {
namespace {

using Forwarded = testing::HeadlessBackend::Forwarded;

// Adds nothing to the headless fixture; it names the group these tests run in.
class ControlsTest : public testing::HeadlessWidgetsTest {};

// Headless text: (pixel height + 1) / 2 per character (one more bold), pixel height + (height + 2) / 3
// per line. Tahoma 11 px: 6 by 15.
TEST_F(ControlsTest, LabelTakesTheSizeOfItsText) {
  Form form(ui, "form");
  Label label(form, "label");
  // Zero width and height are given, so the caption sets the size while the place 10, 20 stays.
  label.SetBounds({10, 20, 0, 0});

  struct Case {
    const char* caption;
    Size size;
  };
  // Width is the longest line's character count times 6: "lines" has 5, so 30 wide by 2 * 15; the
  // Cyrillic caption has 5 characters in 9 bytes, also 30.
  const Case cases[] = {
      {"Network:", {48, 15}},
      {"", {6, 15}},                       // an empty label keeps one line
      {"two\rlines", {30, 30}},            // the program breaks lines with a lone CR
      {"Сеть:", {30, 15}},                 // characters, not bytes
  };
  for (const auto& c : cases) {
    label.SetCaption(c.caption);
    EXPECT_EQ(label.Bounds(), (Rect{10, 20, c.size.width, c.size.height})) << c.caption;
  }

  // The last caption measured 30 by 15, and that size wins over the 100 by 100 given here.
  label.SetBounds({5, 6, 100, 100});
  EXPECT_EQ(label.Bounds(), (Rect{5, 6, 30, 15})) << "a new place keeps the size of the text";

  label.SetFontStyle(true, false, false);
  label.SetCaption("Network:");
  // Eight bold characters at 7 pixels each give 56.
  EXPECT_EQ(label.Width(), 56) << "bold characters are one pixel wider";

  label.SetAutoSize(false);
  label.SetCaption("a much longer caption");
  EXPECT_EQ(label.Width(), 56) << "without AutoSize the size stays";
}

TEST_F(ControlsTest, WrappedLabelKeepsItsWidthAndRightAlignedLabelItsRightEdge) {
  Form form(ui, "form");
  Label wrapped(form, "wrapped");
  wrapped.SetWordWrap(true);
  wrapped.SetBounds({0, 0, 60, 0});
  wrapped.SetCaption("Restart the wireless adapter:");  // 29 characters, 6 px each, lines of 10
  EXPECT_EQ(wrapped.Width(), 60);
  // Breaks fall between words and no two neighbouring words fit in 10 characters, so each of the
  // four words takes a line, where 29 characters alone would need three.
  EXPECT_EQ(wrapped.Height(), 4 * 15);

  Label wrappedLater(form, "wrappedLater");
  wrappedLater.SetBounds({0, 0, 60, 0});
  wrappedLater.SetCaption("Restart the wireless adapter:");
  wrappedLater.SetWordWrap(true);
  EXPECT_EQ(wrappedLater.Bounds(), wrapped.Bounds()) << "the order of width and word wrap does not matter";

  Label right(form, "right");
  right.SetAlignment(Alignment::Right);
  right.SetBounds({100, 0, 30, 15});
  right.SetCaption("ab");
  // Two characters measure 12 wide, so the left moves to 118 to keep the right edge at 130.
  EXPECT_EQ(right.Left() + right.Width(), 130);
  EXPECT_EQ(right.Width(), 12);
}

TEST_F(ControlsTest, FontFollowsTheParentUntilTheControlHasItsOwn) {
  Form form(ui, "form");
  GroupBox group(form, "group");
  Label follower(group, "follower");
  Label own(group, "own");
  follower.SetCaption("abcd");
  own.SetCaption("abcd");
  // The value matters less than the ownership: a font set on the control itself stops it following
  // the form.
  own.SetFontSizePoints(8);  // 11 px, as the form's default, but now its own

  Font big = form.GetFont();
  big.face = "Segoe UI";
  big.pixelHeight = 15;
  form.SetFont(big);

  EXPECT_EQ(follower.GetFont(), big);
  // Segoe UI 15 gives (15 + 1) / 2 = 8 per character, and four characters make 32.
  EXPECT_EQ(follower.Width(), 4 * 8) << "a label following its parent's font is measured again";
  EXPECT_EQ(own.GetFont().pixelHeight, 11);
  EXPECT_EQ(own.GetFont().face, "Tahoma");

  // Taking the parent font back drops the control's own and measures the caption again, 32 wide.
  own.SetParentFont(true);
  EXPECT_EQ(own.GetFont(), big);
  EXPECT_EQ(own.Width(), 32);
}

TEST_F(ControlsTest, SettersForwardOnlyRealChanges) {
  ui.RecordForwarding(true);
  Form form(ui, "form");
  Button button(form, "btn4");
  Edit edit(form, "edt1");
  form.Realize();
  // Changes recorded while realizing are cleared, so only the setter calls below are compared.
  ui.ClearForwarded();

  button.SetCaption("Start");
  button.SetCaption("Start");
  button.SetVisible(false);
  button.SetVisible(false);
  edit.SetText("Name");
  edit.SetHint("Minimum length");
  button.SetEnabled(true);  // already enabled

  // Seven calls above forward four changes, in call order: repeating a caption or visibility and
  // enabling an enabled button add nothing.
  const std::vector<Forwarded> expected = {
      {"btn4", Aspect::Caption, -1},
      {"btn4", Aspect::Visible, -1},
      {"edt1", Aspect::Text, -1},
      {"edt1", Aspect::Hint, -1},
  };
  EXPECT_EQ(ui.ForwardedChanges(), expected);
  EXPECT_EQ(button.Caption(), "Start");
  EXPECT_FALSE(button.Visible());
}

TEST_F(ControlsTest, ControlsMadeAfterRealizingShowOnlyOnceRealized) {
  ui.RecordForwarding(true);
  Form form(ui, "form");
  ScrollBox frame(form, "frm");
  form.Realize();

  Label row(frame, "row");
  // Realizing the form earlier does not cover controls made after it; the row must be realized
  // itself.
  EXPECT_FALSE(row.IsRealized());
  row.Realize();
  EXPECT_TRUE(row.IsRealized());
  // Cleared so the front entry is the caption change and not the realizing.
  ui.ClearForwarded();
  row.SetCaption("phone");
  ASSERT_FALSE(ui.ForwardedChanges().empty());
  EXPECT_EQ(ui.ForwardedChanges().front(), (Forwarded{"row", Aspect::Caption, -1}));
}

TEST_F(ControlsTest, PictureTakesThePictureSize) {
  Form form(ui, "form");
  Picture picture(form, "img1");
  picture.SetBounds({13, 30, 10, 10});
  picture.SetAutoSize(true);
  // AutoSize is on before the first picture, so each picture sets the size while the place 13, 30
  // stays.
  picture.SetPicture(Icon::FromFile("imageres.dll", 104));
  EXPECT_EQ(picture.Bounds(), (Rect{13, 30, 32, 32}));
  picture.SetPicture(Icon::Filled({256, 3}, 0xFF808080));
  EXPECT_EQ(picture.Bounds(), (Rect{13, 30, 256, 3}));
}

class AnimationTest : public ControlsTest {
 protected:
  // Writes a 130 by 105 clip of the given number of frames to one file in the test's directory,
  // replacing any clip written before, and returns its path.
  std::string WriteClip(int frames) {
    const std::string path = dir.File("L.avi");
    std::ofstream(path, std::ios::binary) << testing::MakeTestClip(130, 105, frames);
    return path;
  }
  // Declared before form and ani, so the directory exists before any clip is written.
  testing::TempDir dir;
  Form form{ui, "form"};
  Animation ani{form, "ani1"};
};

TEST_F(AnimationTest, OpeningAClipTakesItsFrameSize) {
  ani.SetBounds({43, 1, 10, 10});
  ASSERT_TRUE(ani.Open(WriteClip(20)));
  // Opening sizes the control to the clip's frames at the kept place and sets the stop frame to
  // the last frame.
  EXPECT_EQ(ani.Bounds(), (Rect{43, 1, 130, 105}));
  EXPECT_EQ(ani.FrameCount(), 20);
  EXPECT_EQ(ani.StopFrame(), 20);
}

TEST_F(AnimationTest, AClipThatCannotBeLoadedLeavesTheControlEmpty) {
  ASSERT_TRUE(ani.Open(WriteClip(20)));
  // The failed open also drops the clip opened before it, as the checks below show.
  EXPECT_FALSE(ani.Open(dir.File("missing.avi")));
  EXPECT_FALSE(ani.IsOpen());
  EXPECT_EQ(ani.FileName(), "");
  EXPECT_FALSE(ani.Play(1, 20, 5));
  EXPECT_FALSE(ani.Seek(1));
  EXPECT_FALSE(ani.Active());
}

TEST_F(AnimationTest, PlayAndSeekCheckTheFrames) {
  ASSERT_TRUE(ani.Open(WriteClip(20)));
  struct Case {
    int from, to, repetitions;
    bool accepted;
  };
  // Frames run from 1 to 20: 0, 21 and a start after the stop are refused, and so are -1
  // repetitions, while 0 repetitions are accepted.
  const Case cases[] = {{1, 20, 5, true}, {1, 1, 1, true}, {0, 20, 5, false}, {1, 21, 5, false},
                        {5, 4, 1, false}, {1, 20, -1, false}, {1, 20, 0, true}};
  for (auto c : cases) {
    EXPECT_EQ(ani.Play(c.from, c.to, c.repetitions), c.accepted) << c.from << ".." << c.to << " x" << c.repetitions;
  }

  ani.SetStartFrame(1);
  ani.SetStopFrame(20);
  ani.SetRepetitions(5);
  // Start, stop and repetitions set above are the values this activation plays with.
  ASSERT_TRUE(ani.SetActive(true));
  EXPECT_TRUE(ani.Active());
  EXPECT_EQ(ani.ShownFrame(), 0);

  ASSERT_TRUE(ani.Seek(2));
  EXPECT_FALSE(ani.Active()) << "showing a single frame stops the clip";
  EXPECT_EQ(ani.ShownFrame(), 2);
  // Frame 21 lies past the 20 frames of the clip.
  EXPECT_FALSE(ani.Seek(21));
}

TEST_F(ControlsTest, TaskbarIndicatorKeepsItsState) {
  Form form(ui, "form");
  TaskbarProgress busy(form, "busy");
  EXPECT_FALSE(busy.Marquee());
  // SetMarquee reports success, and the state reads back as set.
  EXPECT_TRUE(busy.SetMarquee(true));
  EXPECT_TRUE(busy.Marquee());
}

}  // namespace
}  // namespace qlx::widgets
