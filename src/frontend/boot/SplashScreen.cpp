/*
 * Builds the splash's layers in code and describes its timing as a sequence of feedback steps.
 * BuildView stacks the black ground, the licensor's picture and the background layer with the
 * maker's picture inside it, and keeps references to the parts that change. _CreateSplashFeedback
 * reads those references while it assembles the steps, so BuildView has to come first. m_TimeScale
 * multiplies the length of each wait and fade, and at zero the fades become direct calls instead
 * of tweens.
 */
#include "frontend/boot/SplashScreen.h"

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/boot/BootClips.h"
#include "game/feedback/FeedbackCall.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackLT.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;

const Engine::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
// The layer the maker's picture stands on: its own ground colour.
const Engine::Color kMakerGround(0.06f, 0.07f, 0.10f, 1.0f);

// A full-screen picture (kept to its aspect) in a canvas group of its own.
Image* Picture(const char* name, SceneObject* parent, const char* path) {
  Image* image = UI::PopupView::Stretched(name, parent)->sceneObject()->AddComponent<Image>();
  image->SetSprite(Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(path, kBootCollection, kBootContextTag));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

// A negative scale is raised to 0, so no step is given a negative length.
SplashScreen::SplashScreen(float timeScale) : m_TimeScale(timeScale < 0.0f ? 0.0f : timeScale) {}

void SplashScreen::BuildView(SceneObject* root) {
  if (!root) return;
  m_Root = root;
  Image* black = UI::PopupView::Stretched("Black", root)->sceneObject()->AddComponent<Image>();
  black->SetColor(kBlack);
  black->SetRaycastTarget(false);

  Image* licensor = Picture("LicensorSplash", root, kLicensorPicture);
  m_CorvaneSplash = licensor->sceneObject()->AddComponent<CanvasGroup>();

  SceneObject* background = UI::PopupView::Stretched("Background", root)->sceneObject();
  Image* ground = background->AddComponent<Image>();
  ground->SetColor(kMakerGround);
  ground->SetRaycastTarget(false);
  m_Background = background->AddComponent<CanvasGroup>();

  m_TolleranSplash = Picture("MakerSplash", background, kMakerPicture)->sceneObject();
  // Has to follow the assignments above: _Reset passes over empty references, so an earlier call
  // would leave the layers as they were created.
  _Reset();
  // A splash of no time stands on the maker's picture for its few frames
  // (its steps still run, over it), rather than flashing black.
  if (m_TimeScale <= 0.0f) {
    m_Background->SetAlpha(1.0f);
    m_TolleranSplash->SetActive(true);
  }
}

void SplashScreen::OnLoad() {
  UI::MenuSystem::SplashScreen::OnLoad();
  m_CanvasGroup = canvasGroup();
}

void SplashScreen::_Reset() {
  if (CanvasGroup* group = m_Background.get()) group->SetAlpha(0.0f);
  if (CanvasGroup* group = m_CorvaneSplash.get()) group->SetAlpha(0.0f);
  if (SceneObject* maker = m_TolleranSplash.get()) maker->SetActive(false);
}

void SplashScreen::_EndSplashScreenFlow() {
  if (CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(0.0f);
  if (SceneObject* root = m_Root.get()) root->SetActive(false);
}

Feedback::FeedbackPtr SplashScreen::_Wait(float seconds) const {
  return std::make_shared<Feedback::FeedbackWait>(seconds * m_TimeScale);
}

Feedback::FeedbackPtr SplashScreen::_Fade(CanvasGroup* group, float from, float to) const {
  // The step runs later than this call, so the lambdas hold a Ref and test it on use; a group that
  // has gone by then is passed over.
  Engine::Ref<CanvasGroup> target = group;
  const float seconds = kFade * m_TimeScale;
  // With no time to fill, the step puts the end value on the group directly and the start value is
  // not used.
  if (seconds <= 0.0f)
    return std::make_shared<Feedback::FeedbackCall>([target, to] {
      if (CanvasGroup* g = target.get()) g->SetAlpha(to);
    });
  return std::make_shared<Feedback::FeedbackLT>(
      [target, from, to, seconds]() -> Engine::Tween::GlidexDescr* {
        CanvasGroup* g = target.get();
        if (!g) return nullptr;
        // Glidex::Alpha is given only the end value, so the start value is put on the group first.
        g->SetAlpha(from);
        return &Engine::Tween::Glidex::Alpha(g, to, seconds).SetEase(Engine::Tween::EGlidexEase::EaseOutQuad);
      },
      true);
}

// At scale 1 the steps take 2 + 1 + 2 + 1 + 1 + 4 = 11 seconds; at 0.5 they take 5.5. The steps
// run one after another, so the licensor's picture is fully gone before the background layer
// begins to appear.
Feedback::FeedbackPtr SplashScreen::_CreateSplashFeedback() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(m_Root.get(), true));
  sequence->Add(_Wait(kFirstWait));
  sequence->Add(_Fade(m_CorvaneSplash.get(), 0.0f, 1.0f));
  sequence->Add(_Wait(kHold));
  sequence->Add(_Fade(m_CorvaneSplash.get(), 1.0f, 0.0f));
  sequence->Add(_Fade(m_Background.get(), 0.0f, 1.0f));
  // The maker's picture is switched on rather than faded, and only once its layer is opaque. At
  // scale 0 BuildView has already switched it on, so this changes nothing.
  sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(m_TolleranSplash.get(), true));
  sequence->Add(_Wait(kLastWait));
  return sequence;
}

Engine::UI::CanvasGroup* SplashScreen::LicensorSplash() const { return m_CorvaneSplash.get(); }
Engine::UI::CanvasGroup* SplashScreen::BackgroundLayer() const { return m_Background.get(); }
Engine::SceneObject* SplashScreen::MakerSplash() const { return m_TolleranSplash.get(); }

}  // namespace Vesko
