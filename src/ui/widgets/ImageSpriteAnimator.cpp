/*
 * Turns elapsed time into frame steps and shows the resulting sprite. Update feeds OnUpdate unless
 * the owner drives it; OnUpdate works out how many frames have passed, moves the index directly in
 * Once mode or through Step in the others, and calls ShowFrame only when the index has changed.
 */
#include "ui/widgets/ImageSpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/Image.h"

namespace Vesko::UI {

namespace {
constexpr const char* kLogChannel = "ImageSpriteAnimator";
}

void ImageSpriteAnimator::SetImage(Engine::UI::Image* image) { m_Image = image; }

void ImageSpriteAnimator::PlayOverTime(float time, EPlayMode playMode) {
  m_PlayMode = playMode;
  if (m_Frames.empty()) {
    QztLogger::M::LogWarning(kLogChannel, "PlayOverTime on " + name() + ": no frames, the frame time stays");
    return;
  }
  // Eight frames over 2 seconds give 0.25 seconds each.
  m_FrameTime = time / static_cast<float>(m_Frames.size());
}

// The direction is kept: a ping-pong that was running backwards turns round at frame 0 on its next
// step.
void ImageSpriteAnimator::ResetAnimation() {
  m_CurrentFrame = 0;
  m_CurrentTimer = 0.0f;
  ShowFrame(0);
}

void ImageSpriteAnimator::Update() {
  if (!m_ManualUpdate) OnUpdate(Engine::Time::deltaTime());
}

void ImageSpriteAnimator::Step() {
  const int count = static_cast<int>(m_Frames.size());
  m_CurrentFrame += m_Direction;
  switch (m_PlayMode) {
    case EPlayMode::PingPong:
      if (m_CurrentFrame < 0) {
        m_CurrentFrame = 1;
        m_Direction = 1;
      } else if (m_CurrentFrame >= count) {
        // The turn skips the end frame just shown: with 4 frames, 3 steps to 4, which becomes 2.
        m_CurrentFrame = count - 2;
        m_Direction = -1;
      }
      break;
    case EPlayMode::Loop:
      // The remainder keeps the sign of the index in C++, so count is added: with 4 frames, -1
      // becomes 3.
      m_CurrentFrame = ((m_CurrentFrame % count) + count) % count;
      break;
    case EPlayMode::Once:
      break;
  }
}

void ImageSpriteAnimator::OnUpdate(float dt) {
  const int count = static_cast<int>(m_Frames.size());
  // This also stops a finished Once run and keeps empty frames away from the modulo in Step.
  if (m_CurrentFrame < 0 || m_CurrentFrame >= count) return;
  m_CurrentTimer += dt;
  if (!(m_CurrentTimer > m_FrameTime && m_FrameTime > 0.0f)) return;
  // The frames the timer covers, counted at once: a frame time tiny beside
  // the gap would otherwise take forever one subtraction at a time.
  const double frameTime = m_FrameTime;
  double timer = m_CurrentTimer;
  // The frame is left only when the timer exceeds the frame time, hence ceil minus one: 0.6 at
  // 0.25 gives 2 frames with 0.1 left, and exactly 1.0 gives 3 with 0.25 left.
  double frames = std::ceil(timer / frameTime) - 1.0;
  timer -= frames * frameTime;
  if (timer > frameTime) {
    frames += 1.0;
    timer -= frameTime;
  }
  m_CurrentTimer = static_cast<float>(std::max(0.0, timer));
  // Past a full cycle the frames of a loop or ping-pong repeat.
  const double cycle = m_PlayMode == EPlayMode::Loop ? count : std::max(2, 2 * (count - 1));
  double steps = frames;
  // Whole cycles are dropped but the phase is kept: 20 frames in a cycle of 6 become 8 steps, so
  // the loop below stays under two cycles.
  if (frames > 2.0 * cycle) steps = cycle + std::fmod(frames - cycle, cycle);
  const int before = m_CurrentFrame;
  if (m_PlayMode == EPlayMode::Once) {
    // Not limited: it runs on past the end, where it stops.
    m_CurrentFrame += m_Direction * static_cast<int>(std::min(frames, 1e9));
  } else {
    for (int i = 0; i < static_cast<int>(steps); ++i) Step();
  }
  if (m_CurrentFrame != before) ShowFrame(std::clamp(m_CurrentFrame, 0, count - 1));
}

void ImageSpriteAnimator::ShowFrame(int frame) {
  Engine::UI::Image* image = m_Image.get();
  if (image == nullptr || frame < 0 || frame >= static_cast<int>(m_Frames.size())) return;
  image->SetSprite(m_Frames[static_cast<std::size_t>(frame)]);
}

}  // namespace Vesko::UI
