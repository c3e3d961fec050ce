/*
 * Gets the title's logo ready, as a video or as a masked picture, and supplies the feedback step
 * that plays the chosen form. Bind comes first, then Setup, which follows m_UseVideo into
 * _InitVideo or _InitFallback. Preparing the clip ends in OnPrepared or OnError, and both raise
 * PlaybackReadyEvent. Setup itself does not raise it on the picture path, so a caller that forces
 * the fallback has to note for itself that the logo is ready. CreateLogoFeedback reads m_UseVideo
 * when it is called, so it belongs after the choice has settled.
 */
#include "frontend/boot/TitleLogoAnimator.h"

#include <algorithm>

#include "core/logging/M.h"
#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/VideoClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/boot/BootClips.h"
#include "frontend/boot/VideoPlayerSteps.h"
#include "game/utils/UTexts.h"
#include "presentation/steps/common/FeedbackLT.h"

namespace Vesko {

namespace {

using QztLogger::M;
using Qzt::ResourceSystem::ResourceSystem;

}  // namespace

// The listener ids stay 0 in the copy. They were issued to the original, and a copy that carried
// them would remove the original's subscriptions when it is destroyed.
TitleLogoAnimator::TitleLogoAnimator(const TitleLogoAnimator& other)
    : Cloneable(other),
      m_Logo(other.m_Logo),
      m_Mask2D(other.m_Mask2D),
      m_LogoVideoPlayer(other.m_LogoVideoPlayer),
      m_VideoImage(other.m_VideoImage),
      m_UseVideo(other.m_UseVideo),
      m_LogoDimensions(other.m_LogoDimensions) {}

void TitleLogoAnimator::Bind(Engine::UI::Image* logo, Engine::UI::RectMask2D* mask, Engine::VideoPlayer* player,
                             Engine::UI::RawImage* videoImage) {
  m_Logo = logo;
  m_Mask2D = mask;
  m_LogoVideoPlayer = player;
  m_VideoImage = videoImage;
}

void TitleLogoAnimator::Setup(bool forceUseFallback) {
  if (forceUseFallback) {
    _CleanupVideo();
    // Nothing sets this back to true, so a later Setup(false) takes the picture path as well.
    m_UseVideo = false;
  }
  M::Log(kLogChannel, std::string("Setup called: UseVideo:") + (m_UseVideo ? "True" : "False"));
  // Switches the objects before either path starts, so the player's object is active by the time
  // Prepare is called.
  _UpdateState();
  if (m_UseVideo)
    _InitVideo();
  else
    _InitFallback();
}

void TitleLogoAnimator::_UpdateState() {
  if (Engine::VideoPlayer* player = m_LogoVideoPlayer.get()) player->sceneObject()->SetActive(m_UseVideo);
  if (Engine::UI::RectMask2D* mask = m_Mask2D.get()) mask->sceneObject()->SetActive(!m_UseVideo);
}

void TitleLogoAnimator::_InitVideo() {
  Engine::VideoPlayer* player = m_LogoVideoPlayer.get();
  if (!player) return;
  // A title of "Abc" gives "Video/LogoAbc.webm" here and "UI/Logo/LogoAbc" for the picture.
  const std::string path = "Video/Logo" + U::GetCurrentAppTitle() + ".webm";
  M::Log(kLogChannel, "_InitVideo loading clip:" + path);
  player->SetClip(ResourceSystem::Load<Engine::VideoClip>(path, kBootCollection, kBootContextTag));
  // Setup can run again before the clip is ready, as when the title regains focus. Dropping the
  // old listeners first keeps one result from being handled twice.
  _Unsubscribe();
  // Both listeners are added before Prepare, so a result reported during that call is not missed.
  m_Prepared = player->prepareCompleted.Add([this](Engine::VideoPlayer* source) { OnPrepared(source); });
  m_Error = player->errorReceived.Add(
      [this](Engine::VideoPlayer* source, const std::string& message) { OnError(source, message); });
  M::Log(kLogChannel, "_InitVideo calling Prepare");
  player->Prepare();
  M::Log(kLogChannel, "_InitVideo done");
}

void TitleLogoAnimator::OnPrepared(Engine::VideoPlayer* source) {
  // The player itself logs that it is prepared, with the clip's name.
  if (Engine::UI::RawImage* image = m_VideoImage.get(); image && source) {
    image->SetTexture(source->texture());
    // TitleScreen builds this image with alpha 0; full white makes it visible now that it has a
    // texture.
    image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  PlaybackReadyEvent.Invoke();
}

void TitleLogoAnimator::OnError(Engine::VideoPlayer*, const std::string& message) {
  M::LogWarning(kLogChannel, std::string(kPrepareErrorLine) + message);
  // The flag has to fall before _UpdateState reads it. The event comes last, so its listeners find
  // the picture already in place.
  m_UseVideo = false;
  _UpdateState();
  _CleanupVideo();
  _InitFallback();
  PlaybackReadyEvent.Invoke();
}

void TitleLogoAnimator::_InitFallback() {
  M::Log(kLogChannel, "_InitFallback");
  if (Engine::UI::Image* logo = m_Logo.get()) {
    logo->SetSprite(
        ResourceSystem::Load<Engine::Sprite>("UI/Logo/Logo" + U::GetCurrentAppTitle(), "menus", kBootContextTag));
    logo->SetNativeSize();
    // Measured after SetNativeSize, so these are the dimensions of the picture's own size. The
    // mask's size and the reveal are both computed from them.
    if (auto* rect = logo->sceneObject()->GetComponent<Engine::UI::RectTransform>())
      m_LogoDimensions = Engine::Vector2(rect->rect().width, rect->rect().height);
  }
  // Needs the width measured above; progress 0 hides the whole logo until the reveal step runs.
  if (m_Mask2D.get()) _SetLogoMaskedProgress(0.0f);
  _AdjustMaskRectToLogo();
}

void TitleLogoAnimator::_AdjustMaskRectToLogo() {
  Engine::UI::RectMask2D* mask = m_Mask2D.get();
  if (!mask || !m_Logo.get()) return;
  if (auto* rect = mask->sceneObject()->GetComponent<Engine::UI::RectTransform>()) rect->SetSizeDelta(m_LogoDimensions);
}

void TitleLogoAnimator::_SetLogoMaskedProgress(float value) {
  Engine::UI::RectMask2D* mask = m_Mask2D.get();
  if (!mask) return;
  Engine::Vector4 padding = mask->padding();
  // The z component is the padding on the right edge. For a logo 768 wide, a value of 0.25 gives
  // 768 * 0.75 = 576 of padding, which leaves the left 192 visible.
  padding.z = m_LogoDimensions.x * (1.0f - std::clamp(value, 0.0f, 1.0f));
  mask->SetPadding(padding);
}

Feedback::FeedbackPtr TitleLogoAnimator::CreateLogoFeedback() {
  if (m_UseVideo) return std::make_shared<Feedback::FeedbackVideoPlayerStartPlayback>(m_LogoVideoPlayer.get(), true);
  // The animator may be gone when the step starts or while the tween runs, so the Ref is tested at
  // both points.
  Engine::Ref<TitleLogoAnimator> self = this;
  return std::make_shared<Feedback::FeedbackLT>(
      [self]() -> Engine::Tween::GlidexDescr* {
        TitleLogoAnimator* logo = self.get();
        if (!logo) return nullptr;
        return &Engine::Tween::Glidex::Value(
                    logo->sceneObject(),
                    [self](float v) {
                      if (TitleLogoAnimator* live = self.get()) live->_SetLogoMaskedProgress(v);
                    },
                    0.0f, 1.0f, kRevealSeconds)
                    .SetEase(Engine::Tween::EGlidexEase::EaseOutCubic);
      },
      true);
}

Feedback::FeedbackPtr TitleLogoAnimator::CreateStopFeedback() {
  return std::make_shared<Feedback::FeedbackVideoPlayerStopPlayback>(m_LogoVideoPlayer.get());
}

Feedback::FeedbackPtr TitleLogoAnimator::CreatePreloadFeedback() {
  if (!m_UseVideo) return nullptr;
  return std::make_shared<Feedback::FeedbackVideoPlayerPrepare>(m_LogoVideoPlayer.get());
}

void TitleLogoAnimator::_CleanupVideo() { CleanupBootVideo(m_LogoVideoPlayer.get()); }

void TitleLogoAnimator::Cleanup() { _CleanupVideo(); }

// An id of 0 means not subscribed, so repeated calls remove nothing more. The ids are cleared even
// when the player no longer exists.
void TitleLogoAnimator::_Unsubscribe() {
  if (Engine::VideoPlayer* player = m_LogoVideoPlayer.get()) {
    if (m_Prepared) player->prepareCompleted.Remove(m_Prepared);
    if (m_Error) player->errorReceived.Remove(m_Error);
  }
  m_Prepared = m_Error = 0;
}

// The listeners capture this, so they have to leave the player before the animator goes.
void TitleLogoAnimator::OnDestroy() { _Unsubscribe(); }

Engine::VideoPlayer* TitleLogoAnimator::LogoVideoPlayer() const { return m_LogoVideoPlayer.get(); }
Engine::UI::RectMask2D* TitleLogoAnimator::Mask() const { return m_Mask2D.get(); }

}  // namespace Vesko
