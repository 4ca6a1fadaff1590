#pragma once
// An AVI clip player. Frames count from 1. The control takes the clip's frame size when a clip opens.
// Every operation answers false when it cannot be done (no clip, a frame outside the clip, a window
// that refused), so the caller can ignore failures as it chooses.
#include <string>

#include "widgets/avi_header.h"
#include "widgets/control.h"

namespace qlx::widgets {

class Animation : public Control {
 public:
  Animation(Control& parent, std::string name);

  // Opens a clip file; on failure the control is left without a clip.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return frameCount_ > 0; }
  const std::string& FileName() const { return fileName_; }
  int FrameCount() const { return frameCount_; }

  // What Active plays: frames StartFrame..StopFrame, Repetitions times (0: without end).
  int StartFrame() const { return startFrame_; }
  int StopFrame() const { return stopFrame_; }
  int Repetitions() const { return repetitions_; }
  void SetStartFrame(int frame) { startFrame_ = frame; }
  void SetStopFrame(int frame) { stopFrame_ = frame; }
  void SetRepetitions(int count) { repetitions_ = count; }

  bool Active() const { return active_; }
  // True starts playing (as Play with the frames and repetitions above); false stops.
  bool SetActive(bool active);
  bool Play(int fromFrame, int toFrame, int repetitions);
  bool Stop();
  // Stops the clip and shows one frame.
  bool Seek(int frame);
  // The frame last shown by Seek; 0 while playing or without a clip.
  int ShownFrame() const { return shownFrame_; }

 private:
  bool ValidFrame(int frame) const { return frame >= 1 && frame <= frameCount_; }

  std::string fileName_;
  int frameCount_ = 0;
  int startFrame_ = 1;
  int stopFrame_ = 1;
  int repetitions_ = 0;
  bool active_ = false;
  int shownFrame_ = 0;
};

}  // namespace qlx::widgets
