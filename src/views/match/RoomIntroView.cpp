/*
 * Shows and hides the room title through step sequences, and makes the room's intro card on
 * request. Init ties the enter and exit events to two handlers; each returns its steps for the
 * caller to run, so apart from the label text nothing changes until they are run. The exit
 * animation starts from the values at which the enter animation ends, which is why both use
 * kLineWidth. The intro card is independent of these sequences: it is created in
 * FEEDBACK_GetRoomIntroCardView and afterwards found through m_RoomIntroCard.
 */
#include "views/match/RoomIntroView.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/utils/UICanvasUtils.h"
#include "views/base/ViewFactory.h"
#include "views/match/SuggestionCardView.h"

namespace Vesko::View {

namespace {
using EnterHandler = Events::Feedback::FeedbackEventDispatcher<std::string>::Handler;
using ExitHandler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
using Feedback::EEasing;
using Feedback::Common::FeedbackFadeAlpha;
using Feedback::Common::FeedbackSetWidth;
}  // namespace

// m_RoomIntroCard is left out, so a copy starts without a card and does not hand out the one made
// by its source.
RoomIntroView::RoomIntroView(const RoomIntroView& other)
    : Cloneable(other),
      m_CanvasGroup(other.m_CanvasGroup),
      m_RoomNameLabel(other.m_RoomNameLabel),
      m_LineRightSectionTransform(other.m_LineRightSectionTransform),
      m_LineLeftSectionTrasnsform(other.m_LineLeftSectionTrasnsform),
      m_CardTargetLocator(other.m_CardTargetLocator) {}

void RoomIntroView::SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::TextLabel* roomNameLabel,
                             Engine::UI::RectTransform* lineRightSection, Engine::UI::RectTransform* lineLeftSection,
                             Engine::Transform* cardTargetLocator) {
  m_CanvasGroup = canvasGroup;
  m_RoomNameLabel = roomNameLabel;
  m_LineRightSectionTransform = lineRightSection;
  m_LineLeftSectionTrasnsform = lineLeftSection;
  m_CardTargetLocator = cardTargetLocator;
}

Engine::Transform* RoomIntroView::CardTargetLocator() const { return m_CardTargetLocator.get(); }

// The division by the canvas scale factor turns screen pixels into canvas units. For a height of
// 1080 and a factor of 2 the result is y = -1080 / 3 = -360; a factor of 0 counts as 1 and gives
// -720, which also avoids dividing by zero.
Engine::Vector3 RoomIntroView::IntroCardStartPosition(int screenHeight, float scaleFactor) {
  const float factor = scaleFactor > 0.0f ? scaleFactor : 1.0f;
  return {0.0f, -static_cast<float>(screenHeight) / (1.5f * factor), 0.0f};
}

Engine::Vector3 RoomIntroView::IntroCardStartPosition() {
  return IntroCardStartPosition(Engine::Screen::height(), Utils::UICanvasUtils::ScaleFactor());
}

SuggestionCardView* RoomIntroView::RoomIntroCard() const { return m_RoomIntroCard.get(); }

// Callers must be ready for null. A real id makes a new card on each call, even when one exists
// already, while NONE only looks up the last one and creates nothing.
SuggestionCardView* RoomIntroView::FEEDBACK_GetRoomIntroCardView(Data::GameCardId roomCardId) {
  if (roomCardId == Data::GameCardId::NONE) {
    if (SuggestionCardView* card = m_RoomIntroCard.get()) return card;
    // A card with no room would show an empty face.
    QztLogger::M::LogError(kLogChannel, "No room card given and no room intro card made yet");
    return nullptr;
  }
  // Each lookup gives null when the one before it did, so the single test below covers a missing
  // context, game data, data store and deck. After it m_GameContext can be dereferenced.
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  const DataStore::VeskoDataStore* dataStore = m_GameContext ? m_GameContext->GetDataStore() : nullptr;
  const Data::GameCardDeck* deck = gameData ? gameData->CardDeck().get() : nullptr;
  if (!dataStore || !deck) {
    QztLogger::M::LogError(kLogChannel, "Cannot make the room intro card outside a match");
    return nullptr;
  }
  // The card becomes a sibling of this view, not a child, so its local position is measured from
  // the shared parent.
  Engine::Transform* parent = sceneObject()->transform()->parent();
  SuggestionCardView* card = ViewFactory::CreateView<SuggestionCardView>(*m_GameContext, parent);
  if (!card) {
    QztLogger::M::LogError(kLogChannel, "No card widget could be made for the room intro card");
    return nullptr;
  }
  // Stored only after creation succeeded, so a failed call leaves the earlier card available to a
  // later call with NONE.
  m_RoomIntroCard = card;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  const std::string localPlayerId = local && local->LocalPlayerId() ? *local->LocalPlayerId() : std::string();
  card->Setup(*dataStore, *deck, roomCardId, U::GetCardBackId(*m_GameContext, localPlayerId));
  card->SetVisible(true);
  // The card is already visible here, so it has to be moved to its start below the visible area in
  // the same call and not in a later step.
  card->sceneObject()->transform()->SetLocalPosition(IntroCardStartPosition());
  return card;
}

void RoomIntroView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.RoomIntroEnterDispatcher.Subscribe(EnterHandler::Bind<&RoomIntroView::_OnShowRoomIntro>(this));
    view.RoomIntroExitDispatcher.Subscribe(ExitHandler::Bind<&RoomIntroView::_OnExitRoomIntro>(this));
  }
}

// Unsubscribing needs the context's registry, so it comes before the base cleanup. Without a
// context there is nothing to look up and only the base part runs.
void RoomIntroView::Cleanup() {
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.RoomIntroEnterDispatcher.Unsubscribe(EnterHandler::Bind<&RoomIntroView::_OnShowRoomIntro>(this));
      view.RoomIntroExitDispatcher.Unsubscribe(ExitHandler::Bind<&RoomIntroView::_OnExitRoomIntro>(this));
    }
  }
  BaseView::Cleanup();
}

// The new name is written when the event is handled, before the returned sequence starts. Without
// a context the result is null and the label keeps its text.
Feedback::FeedbackPtr RoomIntroView::_OnShowRoomIntro(const std::string& localizedRoomName) {
  if (m_GameContext == nullptr) return nullptr;
  if (auto* label = m_RoomNameLabel.get()) label->SetText(localizedRoomName);
  auto* right = m_LineRightSectionTransform.get();
  auto* left = m_LineLeftSectionTrasnsform.get();
  auto* group = m_CanvasGroup.get();

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // Both lines and the group are brought to zero before the view is made visible; otherwise its
  // first visible frame could show the widths and alpha left by an earlier title.
  sequence->Add(std::make_shared<FeedbackSetWidth>(right, 0.0f));
  sequence->Add(std::make_shared<FeedbackSetWidth>(left, 0.0f));
  sequence->Add(std::make_shared<FeedbackFadeAlpha>(group, 0.0f));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));

  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto current = gameData ? gameData->GetCurrentPlayer() : nullptr;
  // Without game data or a current player the title appears silently; the animation does not
  // depend on this test.
  if (current && U::IsHumanFeedbackType(*m_GameContext, current->PlayerId()))
    parallel->Add(std::make_shared<Feedback::FeedbackAudio>(kTitleSound));
  // The lines and the fade share kInDuration and the same easing, so they finish together: after 1
  // second both lines are 400 wide and the alpha is 1.
  parallel->Add(std::make_shared<FeedbackSetWidth>(right, 0.0f, kLineWidth, kInDuration, EEasing::EaseOut));
  parallel->Add(std::make_shared<FeedbackSetWidth>(left, 0.0f, kLineWidth, kInDuration, EEasing::EaseOut));
  parallel->Add(std::make_shared<FeedbackFadeAlpha>(group, 0.0f, 1.0f, kInDuration, EEasing::EaseOut));
  sequence->Add(parallel);
  return sequence;
}

// Unlike the enter handler this one needs no context, as it works on the view's own parts only.
Feedback::FeedbackPtr RoomIntroView::_OnExitRoomIntro() {
  auto* right = m_LineRightSectionTransform.get();
  auto* left = m_LineLeftSectionTrasnsform.get();
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  // The start values are given outright and not read from the parts: alpha 1 and width 400, down
  // to 0 in half a second.
  parallel->Add(std::make_shared<FeedbackFadeAlpha>(m_CanvasGroup.get(), 1.0f, 0.0f, kOutDuration, EEasing::EaseIn));
  parallel->Add(std::make_shared<FeedbackSetWidth>(right, kLineWidth, 0.0f, kOutDuration, EEasing::EaseIn));
  parallel->Add(std::make_shared<FeedbackSetWidth>(left, kLineWidth, 0.0f, kOutDuration, EEasing::EaseIn));
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(parallel);
  // Hiding comes after the parallel group in the sequence; any earlier and the fade would not be
  // seen.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return sequence;
}

}  // namespace Vesko::View
