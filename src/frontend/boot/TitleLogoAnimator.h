#pragma once
// The title's animated logo: the product title's logo clip
// ("Video/Logo" + title + ".webm") on its own player, or, once the clip
// fails or the title gives up waiting, the logo picture
// ("UI/Logo/Logo" + title) revealed left to right by a 2D mask.
// PlaybackReadyEvent says when the logo can be played: the clip prepared,
// or the picture in place.

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine {
class VideoPlayer;
}
namespace Engine::UI {
class Image;
class RawImage;
class RectMask2D;
}  // namespace Engine::UI

namespace Vesko {

class TitleLogoAnimator : public Engine::Cloneable<TitleLogoAnimator> {
public:
  static constexpr const char* kLogChannel = "TitleLogoAnimator";
  static constexpr float kRevealSeconds = 2.5f;

  TitleLogoAnimator() = default;
  // The parts and settings, not the listeners nor the subscriptions.
  TitleLogoAnimator(const TitleLogoAnimator& other);

  Engine::Event<> PlaybackReadyEvent;

  // The parts the animator drives (any may be null).
  void Bind(Engine::UI::Image* logo, Engine::UI::RectMask2D* mask, Engine::VideoPlayer* player,
            Engine::UI::RawImage* videoImage);

  void Setup(bool forceUseFallback);
  void Cleanup();
  Feedback::FeedbackPtr CreateLogoFeedback();
  Feedback::FeedbackPtr CreateStopFeedback();
  // Null once the clip is given up.
  Feedback::FeedbackPtr CreatePreloadFeedback();

  bool UseVideo() const { return m_UseVideo; }
  const Engine::Vector2& LogoDimensions() const { return m_LogoDimensions; }
  Engine::VideoPlayer* LogoVideoPlayer() const;
  Engine::UI::RectMask2D* Mask() const;
  // 0: the logo hidden, 1: all shown.
  void _SetLogoMaskedProgress(float value);

protected:
  void OnDestroy() override;

private:
  void _UpdateState();
  void _InitVideo();
  void _InitFallback();
  void _CleanupVideo();
  void _AdjustMaskRectToLogo();
  void _Unsubscribe();
  void OnPrepared(Engine::VideoPlayer* source);
  void OnError(Engine::VideoPlayer* source, const std::string& message);

  Engine::Ref<Engine::UI::Image> m_Logo;
  Engine::Ref<Engine::UI::RectMask2D> m_Mask2D;
  Engine::Ref<Engine::VideoPlayer> m_LogoVideoPlayer;
  Engine::Ref<Engine::UI::RawImage> m_VideoImage;
  bool m_UseVideo = true;
  Engine::Vector2 m_LogoDimensions{0.0f, 0.0f};
  Engine::ListenerId m_Prepared = 0;
  Engine::ListenerId m_Error = 0;
};

}  // namespace Vesko
