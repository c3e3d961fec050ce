/*
 * Builds the layers of the title under a root the caller passes and makes the feedback steps that
 * animate them. Back and front are built by separate calls, so a screen can put its own layers
 * between the picture and the button. BuildFront has to run before the step makers, because the
 * overlay's fades and the press step take the objects' pointers when they are made, while the
 * pulse and the prompt hold a Ref and look the button up when they run. The size and language
 * listeners capture this view, so the destructor removes both.
 */
#include "frontend/boot/TitleScreenView.h"

#include "app/AppController.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/ScreenController.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/localization/Localizer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/boot/BootClips.h"
#include "frontend/boot/TitleParticleGraphic.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/utils/ULocalization.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackFadeColor.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/ui/FeedbackWaitForInput.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;
using QztLogger::M;

const Engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color kBright(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Engine::Vector2 kButtonSize{720.0f, 120.0f};
constexpr float kButtonY = -400.0f;
// Canvas units from the emitter's centre, 2160 above the screen's.
constexpr float kParticleArcRadius = 1800.0f;

// Looked up anew at each call, since the app may be missing, also when the view is destroyed;
// callers must handle null.
ScreenController* Controller() {
  AppController* app = AppController::Instance();
  return app ? app->ScreenController() : nullptr;
}

}  // namespace

TitleScreenView::~TitleScreenView() {
  StopFollowingScreenSize();
  if (m_LanguageListener) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageListener);
}

void TitleScreenView::BuildBack(SceneObject* root) {
  Image* black = UI::PopupView::Stretched("Black", root)->sceneObject()->AddComponent<Image>();
  black->SetColor(kBlack);
  black->SetRaycastTarget(false);
  Image* picture = UI::PopupView::Stretched("CharacterImage", root)->sceneObject()->AddComponent<Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  picture->sceneObject()->SetActive(false);
  m_CharacterImage = picture;
}

void TitleScreenView::BuildFront(SceneObject* root) {
  // Motes drifting down from an arc whose lowest part dips below the top of
  // the screen; drawn on the canvas by the particle graphic.
  SceneObject* particles = UI::PopupView::Stretched("BackgroundParticles", root)->sceneObject();
  auto* system = particles->AddComponent<Engine::ParticleSystem>();
  system->shape.radius = kParticleArcRadius;
  system->rateOverTime = 14.0f;
  system->startSpeed = {30.0f, 70.0f};
  system->startSize = {8.0f, 18.0f};
  system->startColor = Engine::Color(1.0f, 0.92f, 0.72f, 0.7f);
  // At 14 particles a second the cap of 300 binds only if they live longer than about 21 s (300 /
  // 14).
  system->maxParticles = 300;
  m_BackgroundParticleSystem = system;
  particles->AddComponent<TitleParticleGraphic>()->SetRaycastTarget(false);
  UI::VeskoButton* button = UI::PopupView::Button("StartButton", root, "", {0.0f, kButtonY}, kButtonSize);
  button->sceneObject()->AddComponent<CanvasGroup>();
  button->SetCanvasGroup(button->sceneObject()->GetComponent<CanvasGroup>());
  m_TextButton = button;
  Image* overlay = UI::PopupView::Stretched("Overlay", root)->sceneObject()->AddComponent<Image>();
  overlay->SetColor(kBright);
  // The overlay lies over the button across the full screen, so it must let presses through even
  // when its alpha is 0.
  overlay->SetRaycastTarget(false);
  m_Overlay = overlay;
  // The button was made with an empty label and the listener reports only later changes, so the
  // first text is set by hand.
  ApplyTexts();
  m_LanguageListener = Engine::Localization::Localizer::LanguageChanged().Add([this] { ApplyTexts(); });
}

void TitleScreenView::ApplyTexts() {
  if (UI::VeskoButton* button = m_TextButton.get()) button->SetText(U::GetLocalization(kStartTerm));
}

CanvasGroup* TitleScreenView::StartButtonGroup() const {
  UI::VeskoButton* button = m_TextButton.get();
  return button ? button->sceneObject()->GetComponent<CanvasGroup>() : nullptr;
}

// Fits the particles at once and again on each size event. The size starts as the window's own and
// gives way to the controller's when that has a width above 0: with a window of 1920 x 1080, a
// controller at 0 x 0 leaves 1920 x 1080, and one at 1280 x 720 gives 1280 x 720.
void TitleScreenView::FollowScreenSize() {
  int width = Engine::Screen::width(), height = Engine::Screen::height();
  if (ScreenController* controller = Controller()) {
    // An id of 0 means not subscribed, so a second call refits without a second subscription.
    if (!m_SizeListener)
      m_SizeListener = controller->ScreenSizeChangedEvent.Add(
          [this](int w, int h) { _AdjustBackgroundParticleSystemToScreenSize(w, h); });
    if (controller->ScreenSize().first > 0) std::tie(width, height) = controller->ScreenSize();
  }
  _AdjustBackgroundParticleSystemToScreenSize(width, height);
}

void TitleScreenView::StopFollowingScreenSize() {
  if (m_SizeListener)
    if (ScreenController* controller = Controller()) controller->ScreenSizeChangedEvent.Remove(m_SizeListener);
  // The id is cleared even when the controller is gone, so the destructor finds nothing left to
  // remove after an earlier call from OnUnload.
  m_SizeListener = 0;
}

void TitleScreenView::_AdjustBackgroundParticleSystemToScreenSize(int width, int height) {
  if (Engine::ParticleSystem* particles = m_BackgroundParticleSystem.get())
    FitTitleParticles(*particles, m_Tuning, width, height);
}

// Undoes what an earlier presentation left behind: the pulse activated the button and the fade-out
// turned the overlay black. The button then stays hidden until the pulse starts.
void TitleScreenView::PreShow() {
  if (CanvasGroup* group = StartButtonGroup()) group->SetAlpha(0.0f);
  if (UI::VeskoButton* button = m_TextButton.get()) button->sceneObject()->SetActive(false);
  if (Image* overlay = m_Overlay.get()) overlay->SetColor(kBright);
}

// Only sets the sprite; whether the picture is seen depends on its object being active, which is
// up to the screen.
void TitleScreenView::InitFallback() {
  M::Log(kLogChannel, "_InitFallback");
  if (Image* picture = m_CharacterImage.get())
    picture->SetSprite(Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(kFallbackPicture, kBootCollection,
                                                                                 kBootContextTag));
}

Feedback::FeedbackPtr TitleScreenView::CreatePulse() {
  // The step may outlive the button, so the lambdas keep a Ref and test it; a button that is gone
  // yields no tween.
  Engine::Ref<UI::VeskoButton> target = m_TextButton;
  return std::make_shared<Feedback::FeedbackLT>(
      [target]() -> Engine::Tween::GlidexDescr* {
        UI::VeskoButton* button = target.get();
        CanvasGroup* group = button ? button->sceneObject()->GetComponent<CanvasGroup>() : nullptr;
        if (!group) return nullptr;
        group->SetAlpha(0.0f);
        // One leg takes 3 s, so a full cycle of up and down takes 6 s; with the cubic ease-in the
        // alpha is only 0.5 cubed = 0.125 halfway through the rise, 1.5 s in.
        return &Engine::Tween::Glidex::Alpha(group, 1.0f, kPulseSeconds)
                    .SetEase(Engine::Tween::EGlidexEase::EaseInCubic)
                    .SetLoopPingPong()
                    .SetOnStart([target] {
                      // Activation waits for the tween's start, when the alpha has already been
                      // set to 0, so the button doesn't flash up at full strength.
                      if (UI::VeskoButton* live = target.get()) {
                        live->sceneObject()->SetActive(true);
                        live->SetInteractable(true);
                      }
                    });
      },
      false);
}

Feedback::FeedbackPtr TitleScreenView::CreateOverlayFadeIn() {
  return std::make_shared<Feedback::Common::FeedbackFadeAlpha>(m_Overlay.get(), 1.0f, 0.0f, kOverlayFadeInSeconds,
                                                               Feedback::EEasing::EaseOut);
}

void TitleScreenView::AddPressAndFadeOut(Feedback::SequentialFeedback& sequence, bool companionApp) {
  // The press counts from here: the button takes the keyboard's and the
  // pad's submit, and whoever reads the log learns that the title waits.
  Engine::Ref<UI::VeskoButton> target = m_TextButton;
  sequence.Add(std::make_shared<Feedback::FeedbackCall>([target] {
    UI::VeskoButton* button = target.get();
    if (!button) return;
    if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::current())
      events->SetSelectedGameObject(button->sceneObject());
    const Engine::UI::TextLabel* label = button->Label();
    M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + (label ? label->text() : std::string()));
  }));
  sequence.Add(std::make_shared<Feedback::FeedbackWaitForButtonPress>(m_TextButton.get(), true));
  if (companionApp)
    sequence.Add(std::make_shared<Feedback::FeedbackFadeOutChannelAsync>(
        Audio::AudioSystem::EVolumeChannel::Music, kMusicFadeSeconds,
        SettingsController::GetFloat(SettingsController::KEY_MUSIC, 0.0f)));
  // The overlay is still white from the fade-in, so it has to turn black before its alpha rises,
  // or the screen would fade to white.
  sequence.Add(std::make_shared<Feedback::Common::FeedbackFadeColor>(m_Overlay.get(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)));
  sequence.Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(m_Overlay.get(), 0.0f, 1.0f,
                                                                     kOverlayFadeOutSeconds, Feedback::EEasing::EaseIn));
}

// Null until the matching build call has run, and again once the object is gone.
Engine::UI::Image* TitleScreenView::Overlay() const { return m_Overlay.get(); }
UI::VeskoButton* TitleScreenView::StartButton() const { return m_TextButton.get(); }
Engine::UI::Image* TitleScreenView::CharacterImage() const { return m_CharacterImage.get(); }
Engine::ParticleSystem* TitleScreenView::Particles() const { return m_BackgroundParticleSystem.get(); }

}  // namespace Vesko
