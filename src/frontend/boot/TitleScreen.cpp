/*
 * Builds the title screen, prepares its background clip and its logo side by side, and hands the
 * presentation over once both are ready. OnLoad subscribes to the two, OnFocusGained starts the
 * preparation, and the callbacks set m_TitlePlaybackReady and m_LogoPlaybackReady. _Tick polls
 * those flags on each Update, along with whether a presentation callback is present. m_Timer
 * bounds the wait: past VideoTimeout both parts change to their pictures. _CreateTitleFeedback
 * reads m_UseVideo, so its steps match the form in use when it is called.
 */
#include "frontend/boot/TitleScreen.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/VideoClip.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/boot/BootClips.h"
#include "frontend/boot/TitleLogoAnimator.h"
#include "frontend/boot/TitleSteps.h"
#include "frontend/boot/VideoPlayerSteps.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using QztLogger::M;
constexpr const char* kLogChannel = TitleScreenView::kLogChannel;
constexpr Engine::Vector2 kLogoSize{768.0f, 384.0f};
constexpr Engine::Vector2 kLogoPosition{0.0f, 250.0f};

}  // namespace

void TitleScreen::BuildView(SceneObject* root) {
  if (!root) return;
  // The parts are created from back to front, with BuildBack first and BuildFront last, so moving
  // one of these blocks changes what covers what.
  m_View.BuildBack(root);
  SceneObject* video = UI::PopupView::Stretched("VideoPlayer", root)->sceneObject();
  m_VideoImage = video->AddComponent<Engine::UI::RawImage>();
  m_VideoImage->SetRaycastTarget(false);
  // Opaque black until the clip is prepared; VideoPlayerOnprepareCompleted then sets the texture
  // and turns the colour white.
  m_VideoImage->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  auto* player = video->AddComponent<Engine::VideoPlayer>();
  player->SetLooping(true);
  // The screen's clip, part of its content.
  player->SetClip(Qzt::ResourceSystem::ResourceSystem::Load<Engine::VideoClip>(kTitleClip, kBootCollection,
                                                                             kBootContextTag));
  m_VideoPlayer = player;

  SceneObject* logoObject = UI::PopupView::Element("Logo", root, kLogoPosition, kLogoSize)->sceneObject();
  auto* logo = logoObject->AddComponent<TitleLogoAnimator>();
  SceneObject* logoVideo = UI::PopupView::Stretched("LogoVideo", logoObject)->sceneObject();
  auto* logoImage = logoVideo->AddComponent<Engine::UI::RawImage>();
  logoImage->SetRaycastTarget(false);
  // Transparent, unlike the background's image, so the empty logo video does not hide what is
  // behind it.
  logoImage->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  auto* logoPlayer = logoVideo->AddComponent<Engine::VideoPlayer>();
  logoPlayer->SetLooping(false);
  SceneObject* maskObject = UI::PopupView::Element("LogoMask", logoObject, {0.0f, 0.0f}, kLogoSize)->sceneObject();
  auto* mask = maskObject->AddComponent<Engine::UI::RectMask2D>();
  auto* picture = UI::PopupView::Element("LogoImage", maskObject, {0.0f, 0.0f}, kLogoSize)
                      ->sceneObject()
                      ->AddComponent<Engine::UI::Image>();
  picture->SetRaycastTarget(false);
  // The animator begins with video, so the masked picture starts hidden; its _UpdateState shows
  // the mask when the picture is used.
  maskObject->SetActive(false);
  logo->Bind(picture, mask, logoPlayer, logoImage);
  m_VeskoLogo = logo;
  m_View.BuildFront(root);
}

void TitleScreen::OnLoad() {
  UI::MenuSystem::TitleScreen::OnLoad();
  m_View.FollowScreenSize();
  // The listeners capture this, so their ids are kept for OnUnload to remove.
  if (TitleLogoAnimator* logo = m_VeskoLogo.get())
    m_LogoReady = logo->PlaybackReadyEvent.Add([this] { _OnLogoPlaybackReady(); });
  if (Engine::VideoPlayer* player = m_VideoPlayer.get()) {
    m_Prepared = player->prepareCompleted.Add([this](Engine::VideoPlayer* source) { VideoPlayerOnprepareCompleted(source); });
    m_Error = player->errorReceived.Add(
        [this](Engine::VideoPlayer* source, const std::string& message) { VideoPlayerOnerrorReceived(source, message); });
  }
  // The wait is counted from loading, not from gaining focus. Zero or more means the timer runs,
  // and a negative value means it has stopped.
  m_Timer = 0.0f;
}

void TitleScreen::OnUnload() {
  UI::MenuSystem::TitleScreen::OnUnload();
  if (TitleLogoAnimator* logo = m_VeskoLogo.get()) {
    // Each listener is removed before the clip it reports on is released, so the release cannot
    // call back into a screen that is unloading.
    if (m_LogoReady) logo->PlaybackReadyEvent.Remove(m_LogoReady);
    logo->Cleanup();
  }
  m_LogoReady = 0;
  if (Engine::VideoPlayer* player = m_VideoPlayer.get()) {
    if (m_Prepared) player->prepareCompleted.Remove(m_Prepared);
    if (m_Error) player->errorReceived.Remove(m_Error);
    _CleanupVideo();
  }
  m_Prepared = m_Error = 0;
  m_View.StopFollowingScreenSize();
}

void TitleScreen::OnPreShow() {
  UI::MenuSystem::TitleScreen::OnPreShow();
  m_View.PreShow();
}

void TitleScreen::OnFocusGained() {
  M::Log(kLogChannel, "OnFocusGained");
  UI::MenuSystem::TitleScreen::OnFocusGained();
  _UpdateState();
  // Focus can be gained more than once. The ready flags keep a logo or clip that is already
  // prepared from being started over.
  if (TitleLogoAnimator* logo = m_VeskoLogo.get(); logo && !m_LogoPlaybackReady) logo->Setup(false);
  if (!m_TitlePlaybackReady) {
    M::Log(kLogChannel, "OnFocusGained titlePlaybackReady:False");
    Engine::VideoPlayer* player = m_VideoPlayer.get();
    // Without a clip no prepared or error event follows from here, and the timeout in _Tick is
    // what makes the title ready.
    if (player && player->clip())
      player->Prepare();
    else
      M::Log(kLogChannel, "VideoPlayer has nothing to prepare, check if clip is assigned");
  }
  if (AppController* app = AppController::Instance()) app->BeginPollingInvites();
}

void TitleScreen::VideoPlayerOnprepareCompleted(Engine::VideoPlayer* source) {
  // The player itself logs that it is prepared, with the clip's name.
  if (Engine::UI::RawImage* image = m_VideoImage.get(); image && source) {
    image->SetTexture(source->texture());
    image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  m_TitlePlaybackReady = true;
}

void TitleScreen::VideoPlayerOnerrorReceived(Engine::VideoPlayer*, const std::string& message) {
  M::LogWarning(kLogChannel, std::string(kPrepareErrorLine) + message);
  // Only the background gives up its clip here; the logo may still go on to play its own.
  _UseFallback();
}

void TitleScreen::_OnLogoPlaybackReady() {
  M::Log(kLogChannel, "_OnLogoPlaybackReady");
  m_LogoPlaybackReady = true;
}

void TitleScreen::Update() {
  UI::MenuSystem::TitleScreen::Update();
  _Tick(Engine::Time::deltaTime());
}

void TitleScreen::_Tick(float deltaTime) {
  // The callback may come later than both clips, so the three conditions are tested together on
  // each tick and not in the event handlers.
  if (m_TitlePlaybackReady && m_LogoPlaybackReady && _HasPresentationCallback()) {
    // Stopped before the handover, so the timeout cannot replace the clips with pictures while the
    // presentation is using them.
    m_Timer = -1.0f;
    _HandOverPresentation();
  }
  if (m_Timer < 0.0f) return;
  m_Timer += deltaTime;
  if (m_Timer > VideoTimeout) {
    m_Timer = -1.0f;
    _UseFallback();
    if (TitleLogoAnimator* logo = m_VeskoLogo.get()) logo->Setup(true);
    // Setup(true) raises no event, so the flag is set by hand. With both flags now true, the test
    // at the top can hand over on the next tick.
    m_LogoPlaybackReady = true;
  }
}

void TitleScreen::_UpdateState() {
  if (Engine::UI::Image* picture = m_View.CharacterImage()) picture->sceneObject()->SetActive(!m_UseVideo);
  if (Engine::VideoPlayer* player = m_VideoPlayer.get()) player->sceneObject()->SetActive(m_UseVideo);
}

void TitleScreen::_UseFallback() {
  // The flag has to change before _UpdateState, which shows the character picture and hides the
  // player according to it. Readiness is set last, when the picture is in place.
  m_UseVideo = false;
  _UpdateState();
  _CleanupVideo();
  _InitFallback();
  m_TitlePlaybackReady = true;
}

void TitleScreen::_CleanupVideo() { CleanupBootVideo(m_VideoPlayer.get()); }

void TitleScreen::_InitFallback() { m_View.InitFallback(); }

// The order is a first wait, then a group running together, then the press and fade-out, then the
// stops. Within the group, the audio and the overlay's fade-in start alongside the clip and the
// logo, while the pulse waits for the clip and logo steps to end.
Feedback::FeedbackPtr TitleScreen::_CreateTitleFeedback() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(TitleScreenView::kFirstWait));
  auto together = std::make_shared<Feedback::ParallelFeedback>();
  together->Add(std::make_shared<Feedback::FeedbackPlayTitleAudio>());
  auto clipAndLogo = std::make_shared<Feedback::ParallelFeedback>();
  // Covers the background only. The logo chooses between video and picture by its own flag, so the
  // two can differ.
  if (m_UseVideo)
    clipAndLogo->Add(std::make_shared<Feedback::FeedbackVideoPlayerStartPlayback>(m_VideoPlayer.get(), false));
  if (TitleLogoAnimator* logo = m_VeskoLogo.get()) clipAndLogo->Add(logo->CreateLogoFeedback());
  auto then = std::make_shared<Feedback::SequentialFeedback>();
  then->Add(clipAndLogo);
  then->Add(m_View.CreatePulse());
  together->Add(then);
  together->Add(m_View.CreateOverlayFadeIn());
  sequence->Add(together);
  AppController* app = AppController::Instance();
  // Without an application the title is treated as not being the companion's.
  m_View.AddPressAndFadeOut(*sequence, app && app->AppType() == Host::EAppType::CompanionApp);
  // The stops come after the press and fade-out steps, so the videos are not halted while the
  // screen is still fading.
  sequence->Add(std::make_shared<Feedback::FeedbackVideoPlayerStopPlayback>(m_VideoPlayer.get()));
  if (TitleLogoAnimator* logo = m_VeskoLogo.get()) sequence->Add(logo->CreateStopFeedback());
  return sequence;
}

Engine::VideoPlayer* TitleScreen::VideoPlayer() const { return m_VideoPlayer.get(); }
TitleLogoAnimator* TitleScreen::Logo() const { return m_VeskoLogo.get(); }

}  // namespace Vesko
