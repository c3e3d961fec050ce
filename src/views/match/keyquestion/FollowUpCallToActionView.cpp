/*
 * Builds the opening and closing of the key-question banner as feedback steps and hands them to
 * whoever raised the event. Both presentation events return their steps to the dispatcher, while
 * the local pick of a target puts the same closing on the view's own controller. The labels and
 * the banner height are set while the opening is being built, and only the movement and fades are
 * left to the steps. Init subscribes three handlers and Cleanup must remove the same three.
 */
#include "views/match/keyquestion/FollowUpCallToActionView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextSpriteAsset.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/FollowUpCallToActionFeedbackSettings.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/base/HudKit.h"
#include "views/match/infobanner/IInformationBannerView.h"

namespace Vesko::View {

using Feedback::Common::FeedbackFadeAlpha;
using Feedback::Common::FeedbackViewSetVisible;
using Feedback::Settings::FeedbackAnimationSettings;
using Feedback::Settings::FollowUpCallToActionFeedbackSettings;

namespace {
// Keeps the label's red, green and blue and replaces only its alpha. A null label is skipped, so
// callers may pass an unset reference's pointer.
void SetAlpha(Engine::UI::TextLabel* label, float alpha) {
  if (!label) return;
  Engine::Color color = label->color();
  color.a = alpha;
  label->SetColor(color);
}
}  // namespace

// The registry pointer and the controller are left out on purpose of this list and start at their
// defaults. With a copied registry pointer, the copy's clean-up would try to remove subscriptions
// it never made.
FollowUpCallToActionView::FollowUpCallToActionView(const FollowUpCallToActionView& other)
    : Cloneable(other),
      m_BannerView(other.m_BannerView),
      m_Title(other.m_Title),
      m_Text(other.m_Text),
      m_SmallerBannerHeight(other.m_SmallerBannerHeight),
      m_DefaultBannerHeight(other.m_DefaultBannerHeight) {}

void FollowUpCallToActionView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  m_Subscribed = gameContext.GetEventDispatcher();
  // The base is initialised by now, so the view still works as a plain view; with the pointer
  // null, Cleanup skips the unsubscribing and runs only the base part.
  if (!m_Subscribed) {
    QztLogger::M::LogError(kLogChannel, "No dispatchers to listen to");
    return;
  }
  m_Subscribed->ViewFeedbackDispatchers.BeginFollowUpFlow.Subscribe<&FollowUpCallToActionView::CreateShowFeedback>(this);
  m_Subscribed->ViewFeedbackDispatchers.HideFollowUpCallToAction
      .Subscribe<&FollowUpCallToActionView::_OnHideFollowUpCallToAction>(this);
  m_Subscribed->InputDispachers.FollowUpQuestionPlayerPickedDispatcher.Subscribe<&FollowUpCallToActionView::HideView>(
      this);
}

void FollowUpCallToActionView::Cleanup() {
  if (m_Subscribed) {
    m_Subscribed->ViewFeedbackDispatchers.BeginFollowUpFlow.Unsubscribe<&FollowUpCallToActionView::CreateShowFeedback>(
        this);
    m_Subscribed->ViewFeedbackDispatchers.HideFollowUpCallToAction
        .Unsubscribe<&FollowUpCallToActionView::_OnHideFollowUpCallToAction>(this);
    m_Subscribed->InputDispachers.FollowUpQuestionPlayerPickedDispatcher
        .Unsubscribe<&FollowUpCallToActionView::HideView>(this);
    // Cleared so that a second clean-up does not unsubscribe again.
    m_Subscribed = nullptr;
  }
  BaseView::Cleanup();
}

void FollowUpCallToActionView::Update() { m_InternalFeedbackController.OnUpdate(); }

// Builds the opening. Everything up to the first step happens at the call, not when the steps
// play.
Feedback::FeedbackPtr FollowUpCallToActionView::CreateShowFeedback(bool activePlayer) {
  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<FollowUpCallToActionFeedbackSettings>();
  Engine::UI::TextLabel* title = m_Title.get();
  Engine::UI::TextLabel* text = m_Text.get();
  // Both labels go transparent before the view is switched on; otherwise they would stand at their
  // old alpha during the wait that comes before the fades.
  SetAlpha(title, 0.0f);
  SetAlpha(text, 0.0f);
  if (text) text->sceneObject()->SetActive(activePlayer);
  // With the default settings the asker gets a height of 220 and everybody else 480.
  if (m_BannerView) m_BannerView->SetBackgroundHeight(activePlayer ? m_DefaultBannerHeight : m_SmallerBannerHeight);
  if (title) title->SetText(U::GetLocalization(activePlayer ? kAskTitleTerm : kTitleTerm));
  if (text) {
    // The description's sprite is the key coin the question costs.
    if (!text->spriteAsset()) text->SetSpriteAsset(HudKit::TextSprite(HudKit::kKeyCoin));
    text->SetText(U::GetLocalizationWithParams(kDescriptionTerm, {kDescriptionSprite}));
  }

  auto show = std::make_shared<Feedback::ParallelFeedback>();
  show->Add(std::make_shared<FeedbackViewSetVisible>(this, true));
  if (m_BannerView) {
    if (auto open = m_BannerView->CreateShowFeedback(settings->TimeToOpenBanner, settings->OpenBannerEasing))
      show->Add(open);
  } else {
    QztLogger::M::LogError(kLogChannel, "The key-question banner has no banner to open");
  }
  auto texts = std::make_shared<Feedback::SequentialFeedback>();
  // The labels wait for a fraction of the banner's opening time: with 0.4 seconds to open and a
  // fraction of 0.5, the fades begin after 0.2 seconds, while the banner is still opening.
  texts->Add(std::make_shared<Feedback::FeedbackWait>(settings->TimeToOpenBanner *
                                                              settings->StartShowingTextTimePerc));
  auto fades = std::make_shared<Feedback::ParallelFeedback>();
  if (title) fades->Add(std::make_shared<FeedbackFadeAlpha>(title, 0.0f, 1.0f, settings->TimeToShowText));
  if (text) fades->Add(std::make_shared<FeedbackFadeAlpha>(text, 0.0f, 1.0f, settings->TimeToShowText));
  texts->Add(fades);
  // The wait and the fades form one sequence inside the parallel group, so they run beside the
  // banner's opening and not after it.
  show->Add(texts);
  return show;
}

Feedback::FeedbackPtr FollowUpCallToActionView::CreateHideFeedback() {
  const auto settings = FeedbackAnimationSettings::GetSettingsOrDefaults<FollowUpCallToActionFeedbackSettings>();
  auto close = std::make_shared<Feedback::ParallelFeedback>();
  if (m_BannerView)
    if (auto step = m_BannerView->CreateHideFeedback(settings->TimeToCloseBanner, settings->CloseBannerEasing))
      close->Add(step);
  if (Engine::UI::TextLabel* title = m_Title.get())
    close->Add(std::make_shared<FeedbackFadeAlpha>(title, 1.0f, 0.0f, settings->TimeToHideText));
  if (Engine::UI::TextLabel* text = m_Text.get())
    close->Add(std::make_shared<FeedbackFadeAlpha>(text, 1.0f, 0.0f, settings->TimeToHideText));
  auto hide = std::make_shared<Feedback::SequentialFeedback>();
  hide->Add(close);
  // Kept outside the parallel group, so the view goes off only when the banner's closing and both
  // fades have finished.
  hide->Add(std::make_shared<FeedbackViewSetVisible>(this, false));
  return hide;
}

void FollowUpCallToActionView::HideView(std::string /*targetPlayer*/) {
  if (!Visible()) return;
  m_InternalFeedbackController.Add(CreateHideFeedback());
}

}  // namespace Vesko::View
