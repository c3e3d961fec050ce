#pragma once
// The title: the title clip (or, when it cannot play, a suspect's picture),
// the animated logo, the title music, background particles and a pulsing
// start button. The screen asks its two players to prepare when it gains
// focus and hands its presentation to the boot task's callback only once
// both title and logo are ready, or on the first frame after 5 s of waiting
// (both then fall back to pictures). The presentation fades the bright
// overlay out while clip and logo start, pulses the start button once the
// logo has played, waits for the press and fades to black.

#include <string>

#include "engine/scene/Ref.h"
#include "frontend/boot/TitleScreenView.h"
#include "ui/menus/BootScreenMenu.h"

namespace Engine {
class VideoPlayer;
}
namespace Engine::UI {
class RawImage;
}

namespace Vesko {

class TitleLogoAnimator;

class TitleScreen : public UI::MenuSystem::TitleScreen {
public:
  static constexpr const char* kTitleClip = "Video/Title.webm";
  static constexpr float VideoTimeout = 5.0f;

  TitleScreen() = default;

  void BuildView(Engine::SceneObject* root) override;
  void Update() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;

  // The players' and the logo's handlers.
  void _OnLogoPlaybackReady();
  void VideoPlayerOnprepareCompleted(Engine::VideoPlayer* source);
  void VideoPlayerOnerrorReceived(Engine::VideoPlayer* source, const std::string& message);

  // Advances the wait by one frame of deltaTime seconds (Update does it with
  // the frame's time).
  void _Tick(float deltaTime);

  bool UseVideo() const { return m_UseVideo; }
  bool TitlePlaybackReady() const { return m_TitlePlaybackReady; }
  bool LogoPlaybackReady() const { return m_LogoPlaybackReady; }
  float Timer() const { return m_Timer; }
  Engine::VideoPlayer* VideoPlayer() const;
  TitleLogoAnimator* Logo() const;
  TitleScreenView& View() { return m_View; }

protected:
  Feedback::FeedbackPtr _CreatePresentation() override { return _CreateTitleFeedback(); }
  bool _PresentsOnPreShow() const override { return false; }

private:
  void _UpdateState();
  void _UseFallback();
  void _InitFallback();
  void _CleanupVideo();
  Feedback::FeedbackPtr _CreateTitleFeedback();

  TitleScreenView m_View;
  Engine::Ref<TitleLogoAnimator> m_VeskoLogo;
  Engine::Ref<Engine::VideoPlayer> m_VideoPlayer;
  Engine::Ref<Engine::UI::RawImage> m_VideoImage;
  bool m_UseVideo = true;
  bool m_TitlePlaybackReady = false;
  bool m_LogoPlaybackReady = false;
  float m_Timer = 0.0f;
  Engine::ListenerId m_LogoReady = 0;
  Engine::ListenerId m_Prepared = 0;
  Engine::ListenerId m_Error = 0;
};

}  // namespace Vesko
