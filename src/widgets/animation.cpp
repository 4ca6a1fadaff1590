/*
 * Wraps a clip player: Open reads the clip's frame count and frame size through the backend, while
 * Play, Stop and Seek record the requested frames and state in fields before forwarding the
 * matching aspect. A failed forward rolls the changed state back.
 */
#include "widgets/animation.h"

namespace qlx::widgets {

Animation::Animation(Control& parent, std::string name) : Control(parent, std::move(name)) {
  SetTabStop(false);
  SetBounds({0, 0, 100, 80});
}

bool Animation::Open(const std::string& path) {
  Close();
  const auto info = GetBackend().ReadClip(path);
  // A missing clip or one with no frames fails here, leaving the control closed because Close has
  // already run.
  if (!info || info->frameCount <= 0) return false;
  fileName_ = path;
  frameCount_ = info->frameCount;
  // Frames are numbered from 1, so a new clip of 30 frames plays 1 to 30.
  startFrame_ = 1;
  stopFrame_ = frameCount_;
  if (!Forward(Aspect::ClipOpen)) {
    fileName_.clear();
    frameCount_ = 0;
    return false;
  }
  SetBounds({Left(), Top(), info->frameSize.width, info->frameSize.height});
  return true;
}

void Animation::Close() {
  // A zero frame count marks the closed state, so closing twice forwards nothing.
  if (frameCount_ == 0) return;
  active_ = false;
  shownFrame_ = 0;
  fileName_.clear();
  frameCount_ = 0;
  Forward(Aspect::ClipOpen);
}

bool Animation::SetActive(bool active) {
  if (!active) return Stop();
  return Play(startFrame_, stopFrame_, repetitions_);
}

bool Animation::Play(int fromFrame, int toFrame, int repetitions) {
  // For example, Play(5, 3, 0) fails because 5 is past 3, and nothing is stored.
  if (!ValidFrame(fromFrame) || !ValidFrame(toFrame) || fromFrame > toFrame || repetitions < 0) return false;
  startFrame_ = fromFrame;
  stopFrame_ = toFrame;
  repetitions_ = repetitions;
  active_ = true;
  shownFrame_ = 0;
  if (Forward(Aspect::ClipPlay)) return true;
  active_ = false;
  return false;
}

bool Animation::Stop() {
  if (!IsOpen()) return false;
  active_ = false;
  return Forward(Aspect::ClipStop);
}

bool Animation::Seek(int frame) {
  if (!ValidFrame(frame)) return false;
  // The control shows a single frame reliably only once the clip has stopped.
  Stop();
  shownFrame_ = frame;
  return Forward(Aspect::ClipSeek);
}

}  // namespace qlx::widgets
