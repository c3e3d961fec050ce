#pragma once
// What the two title screens share: the title picture, the background
// particles fitted to the window, the pulsing start button and the
// full-screen overlay, and the steps built from them (the button's pulse,
// the overlay's fades, the wait for the start press and what follows it).
// The screen owns one and builds it into its view.

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/boot/TitleParticles.h"
#include "game/feedback/IFeedback.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}
namespace Vesko::Feedback {
class SequentialFeedback;
}

namespace Vesko {

class TitleScreenView {
public:
  static constexpr const char* kLogChannel = "TitleScreen";
  // The suspect whose picture stands in for the title clip.
  static constexpr const char* kFallbackPicture = "UI/Title/TitleVantreece";
  static constexpr const char* kStartTerm = "Buttons/Button/PressToStart";
  static constexpr const char* kPromptName = "Title";
  static constexpr float kPulseSeconds = 3.0f;
  static constexpr float kOverlayFadeInSeconds = 1.0f;
  static constexpr float kOverlayFadeOutSeconds = 0.75f;
  static constexpr float kMusicFadeSeconds = 1.5f;
  static constexpr float kFirstWait = 0.5f;

  TitleScreenView() = default;
  ~TitleScreenView();
  TitleScreenView(const TitleScreenView&) = delete;
  TitleScreenView& operator=(const TitleScreenView&) = delete;

  // The black ground and the title picture (inactive).
  void BuildBack(Engine::SceneObject* root);
  // The particles, the start button and the overlay, over everything else.
  void BuildFront(Engine::SceneObject* root);

  // Follows the window's size with the particles (and fits them now); Stop
  // lets go of the size event.
  void FollowScreenSize();
  void StopFollowingScreenSize();
  void _AdjustBackgroundParticleSystemToScreenSize(int width, int height);

  // Before showing: the button transparent and inactive, the overlay opaque
  // and bright.
  void PreShow();
  // Logs "_InitFallback" and loads the title picture.
  void InitFallback();

  // The button's alpha 0 to 1 over 3 s, ease-in-cubic, ping-pong for ever,
  // activating it as it starts; not waited for.
  Feedback::FeedbackPtr CreatePulse();
  // The overlay from 1 to 0 over 1 s.
  Feedback::FeedbackPtr CreateOverlayFadeIn();
  // From the wait for the start press to the fade to black: the press
  // (the button inert afterwards), in the companion app the music's fade
  // out, the overlay black, then its fade in over 0.75 s.
  void AddPressAndFadeOut(Feedback::SequentialFeedback& sequence, bool companionApp);

  Engine::UI::Image* Overlay() const;
  UI::VeskoButton* StartButton() const;
  Engine::UI::CanvasGroup* StartButtonGroup() const;
  Engine::UI::Image* CharacterImage() const;
  Engine::ParticleSystem* Particles() const;
  TitleParticleTuning& Tuning() { return m_Tuning; }

private:
  void ApplyTexts();

  Engine::Ref<Engine::UI::Image> m_Overlay;
  Engine::Ref<UI::VeskoButton> m_TextButton;
  Engine::Ref<Engine::UI::Image> m_CharacterImage;
  Engine::Ref<Engine::ParticleSystem> m_BackgroundParticleSystem;
  TitleParticleTuning m_Tuning;
  Engine::ListenerId m_SizeListener = 0;
  Engine::ListenerId m_LanguageListener = 0;
};

}  // namespace Vesko
