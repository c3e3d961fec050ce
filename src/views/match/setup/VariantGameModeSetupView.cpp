/*
 * Takes the key tokens from creation to release. The set-up start makes a curve slot and an
 * inactive token for the seats that have player data. The award handler then builds one sequence:
 * the first token slides in, all spread along the curve, travel to the avatar frames, and the view
 * hides. Tokens pair with slots and with frames by index alone, so the lists must keep the same
 * order. The set-up start has to run before the award, which animates only the tokens it finds in
 * m_Tokens.
 */
#include "views/match/setup/VariantGameModeSetupView.h"

#include <memory>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/GameSetupFeedbackSettings.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackTranslate.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "views/layout/ICurveLayout.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/setup/SetupLayoutSlots.h"
#include "views/match/setup/steps/FeedbackKeyTokenSteps.h"

namespace Vesko::UI {

namespace {

using Feedback::EEasing;
using Feedback::FeedbackPtr;
using Feedback::Common::ECoordinates;
using Settings = Feedback::Settings::GameSetupFeedbackSettings;
using StepHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;

}  // namespace

// Only the settings are copied. Tokens and slots belong to the view that made them and are
// destroyed by its Cleanup, so a clone starts with empty lists and makes its own at its set-up
// start.
VariantGameModeSetupView::VariantGameModeSetupView(const VariantGameModeSetupView& other)
    : Cloneable(other),
      m_KeyTokenPrefab(other.m_KeyTokenPrefab),
      m_TokenContainer(other.m_TokenContainer),
      m_ShowLocator(other.m_ShowLocator),
      m_HideLocator(other.m_HideLocator),
      m_CurveLayout(other.m_CurveLayout),
      m_AvatarFrameViews(other.m_AvatarFrameViews) {}

void VariantGameModeSetupView::Init(Logic::GameContext& gameContext) {
  GameModeSetupView::Init(gameContext);
  // The base Init has just set m_Subscribed; it stays null when the context has no registry, and
  // then there is nothing to subscribe to.
  if (m_Subscribed)
    m_Subscribed->ViewFeedbackDispatchers.KeyTokenAwardDispatcher.Subscribe(
        StepHandler::Bind<&VariantGameModeSetupView::_OnKeyTokenAward>(this));
}

// The base Cleanup comes last because it sets m_Subscribed to null, which the unsubscription here
// still needs. A second call finds empty lists and a null registry, so it destroys and
// unsubscribes nothing more.
void VariantGameModeSetupView::Cleanup() {
  for (const auto& token : m_Tokens)
    if (Engine::SceneObject* object = token.get()) Engine::Object::Destroy(object);
  View::RemoveSetupLayoutSlots(m_CurveLayout.get(), m_TokenLocators);
  m_Tokens.clear();
  if (m_GameContext && m_Subscribed)
    m_Subscribed->ViewFeedbackDispatchers.KeyTokenAwardDispatcher.Unsubscribe(
        StepHandler::Bind<&VariantGameModeSetupView::_OnKeyTokenAward>(this));
  GameModeSetupView::Cleanup();
}

std::vector<Engine::SceneObject*> VariantGameModeSetupView::Tokens() const {
  std::vector<Engine::SceneObject*> tokens;
  for (const auto& token : m_Tokens)
    if (Engine::SceneObject* object = token.get()) tokens.push_back(object);
  return tokens;
}

FeedbackPtr VariantGameModeSetupView::_OnGameSetupStart() {
  View::ICurveLayout* layout = m_CurveLayout.get();
  Engine::Transform* layoutTransform = layout ? layout->LayoutTransform() : nullptr;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  // The check for an empty m_Tokens keeps a repeated set-up start from adding a second set of
  // tokens and slots to those already made.
  if (layoutTransform && gameData && m_Tokens.empty()) {
    Engine::Transform* container = m_TokenContainer.get();
    for (int i = 0; i < gameData->GetNumPlayers(true); ++i) {
      const auto player = gameData->GetPlayerByIndex(i);
      if (!player) continue;
      m_TokenLocators.emplace_back(
          View::AddSetupLayoutSlot(*layout, player->PlayerId() + "Token", {kSlotWidth, kSlotHeight}));
      if (const Engine::SceneObject* prefab = m_KeyTokenPrefab.get()) {
        Engine::SceneObject* token = Engine::Instantiate(prefab, container ? container->sceneObject() : nullptr);
        // The token stays off until the award sequence switches it on, so nothing shows at the
        // place where it was created.
        token->SetActive(false);
        m_Tokens.emplace_back(token);
      }
    }
    // One update after the last slot is enough, since the curve depends on the full set. The
    // layout is then switched off: its slots serve only as targets, and the spread step reads
    // their positions and rotations from the transforms.
    layout->UpdateLayout();
    layoutTransform->sceneObject()->SetActive(false);
  }
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

FeedbackPtr VariantGameModeSetupView::_OnGameSetupEnd() {
  return std::make_shared<Feedback::Common::FeedbackCleanupView>(this);
}

// Builds the whole sequence at once but moves nothing yet; the steps act when the returned
// feedback is played. The spread and travel steps read the tokens' positions only when they start,
// so they continue from where the slide-in left them.
FeedbackPtr VariantGameModeSetupView::_OnKeyTokenAward() {
  if (!m_GameContext) return nullptr;
  const auto settings = Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Settings>();
  auto& view = m_GameContext->GetEventDispatcher()->ViewFeedbackDispatchers;
  const auto tokens = Tokens();
  std::vector<Engine::Transform*> transforms;
  for (Engine::SceneObject* token : tokens) transforms.push_back(token->transform());
  const std::vector<View::AvatarFrameView*> frames = _AvatarFrames(m_AvatarFrameViews);
  Engine::Transform* shown = m_ShowLocator.get();
  Engine::Transform* hidden = m_HideLocator.get();

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Without tokens or without either locator only the slide-in is left out. The later steps are
  // still added, so the view is hidden and the closing event is dispatched in that case too.
  if (!transforms.empty() && shown && hidden) {
    Engine::Transform* first = transforms.front();
    // The first token is put at the hidden locator before it is switched on; in the opposite order
    // it could show for a moment at its old place.
    sequence->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(first, hidden->position(), ECoordinates::World));
    sequence->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(first->sceneObject(), true));
    auto slideIn = std::make_shared<Feedback::ParallelFeedback>();
    slideIn->Add(std::make_shared<Feedback::FeedbackAudio>(kWooshSound));
    slideIn->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(
        first, hidden->position(), shown->position(), settings->TokenSlideInDuration, ECoordinates::World,
        EEasing::EaseOut));
    // The other tokens go straight to the show locator while still inactive. The spread step
    // switches them on there, so they seem to fan out of the one token that slid in. With four
    // tokens, token 0 travels visibly and tokens 1 to 3 wait at its destination.
    for (std::size_t i = 1; i < transforms.size(); ++i)
      slideIn->Add(std::make_shared<Feedback::Common::FeedbackTranslate>(transforms[i], shown->position(),
                                                                         ECoordinates::World));
    sequence->Add(slideIn);
  }
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kStepWait));
  sequence->Add(
      std::make_shared<Feedback::FeedbackKeyTokenSpread>(transforms, m_CurveLayout.get(), settings->TokensSpreadDuration));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kStepWait));
  sequence->Add(std::make_shared<Feedback::FeedbackKeyTokenTravelToAvatarFrame>(
      transforms, frames, settings->TokenTravelDuration, settings->TokenTravelDelay));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kStepWait));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  // Dispatched last, once the tokens have arrived and this view is hidden, so that whatever
  // answers the event does not overlap the token animation.
  sequence->Add(Feedback::MakeFeedbackDispatchEvent(view.FTUEInGameDispatcher, EFTUEStep::VARNELL_KEY_TOKEN));
  return sequence;
}

}  // namespace Vesko::UI
