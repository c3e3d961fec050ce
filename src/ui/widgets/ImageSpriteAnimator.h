#pragma once
// Plays a sprite sheet on an image: frames of equal time (1/12 s by
// default), once (it may run past the last frame, which stays shown, and
// then stops), in a loop, or back and forth (0 1 2 3 2 1 0 1 ...). A long
// gap advances several frames in one update; a frame time of 0 never
// advances. Each frame the component advances itself by the frame's time
// unless its owner drives it (ManualUpdate) through OnUpdate.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Vesko::UI {

class ImageSpriteAnimator : public Engine::Cloneable<ImageSpriteAnimator, Engine::UI::UIBehaviour> {
public:
  enum class EPlayMode { Once = 0, Loop = 1, PingPong = 2 };

  ImageSpriteAnimator() = default;
  ImageSpriteAnimator(const ImageSpriteAnimator& other) = default;

  void SetImage(Engine::UI::Image* image);
  void SetFrames(std::vector<std::shared_ptr<Engine::Sprite>> frames) { m_Frames = std::move(frames); }
  void SetPlayMode(EPlayMode mode) { m_PlayMode = mode; }
  EPlayMode PlayMode() const { return m_PlayMode; }
  void SetFrameTime(float seconds) { m_FrameTime = seconds; }
  float FrameTime() const { return m_FrameTime; }
  bool ManualUpdate() const { return m_ManualUpdate; }
  void SetManualUpdate(bool manual) { m_ManualUpdate = manual; }
  int CurrentFrame() const { return m_CurrentFrame; }
  int Direction() const { return m_Direction; }
  float CurrentTimer() const { return m_CurrentTimer; }

  // The mode, and a frame time that spreads the frames over time seconds
  // (frame and timer stay). Without frames only the mode is set (logged).
  void PlayOverTime(float time, EPlayMode playMode);
  // Frame 0, timer 0, the first sprite shown.
  void ResetAnimation();
  // Advances by dt seconds.
  void OnUpdate(float dt);

protected:
  void Update() override;

private:
  // One frame on in the mode's way.
  void Step();
  void ShowFrame(int frame);

  Engine::Ref<Engine::UI::Image> m_Image;
  std::vector<std::shared_ptr<Engine::Sprite>> m_Frames;
  EPlayMode m_PlayMode = EPlayMode::Once;
  float m_FrameTime = 0.083333336f;
  bool m_ManualUpdate = false;
  int m_CurrentFrame = 0;
  int m_Direction = 1;
  float m_CurrentTimer = 0.0f;
};

}  // namespace Vesko::UI
