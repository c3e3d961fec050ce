/*
 * Runs the development shortcuts: each Update looks at the keyboard, queues at most one feedback
 * event or accusation for the running match, then sets the engine's time scale. Keys are ignored
 * until the presentation has finished, so a shortcut does not land among feedback that is still
 * playing. F and S go through the feedback controller, while F1 and F2 register an accusation with
 * the game logic. The open flag and the normal time scale are static and so outlast a single
 * match.
 */
#include "diagnostics/debug/DebugHelper.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Time.h"
#include "game/actions/ActionAccuse.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatcher.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"

namespace Vesko {

using QztLogger::M;

bool DebugHelper::s_Open = true;
float DebugHelper::s_NormalTimeScale = 1.0f;

namespace {

// Reacting to the release makes one key press fire one shortcut; Held would repeat it on each
// frame. A missing keyboard or control counts as not released.
bool Released(Engine::KeyCode key) {
  Engine::Keyboard* keyboard = Engine::Keyboard::current();
  Engine::InputControl* control = keyboard ? keyboard->key(key) : nullptr;
  return control && control->WasReleasedThisFrame();
}

bool Held(Engine::KeyCode key) {
  Engine::Keyboard* keyboard = Engine::Keyboard::current();
  Engine::InputControl* control = keyboard ? keyboard->key(key) : nullptr;
  return control && control->IsPressed();
}

// One card of the set, drawn from the engine's shared generator.
Data::GameCardSet DrawOne(Data::GameCardSet set) {
  // The set must not be empty, as there would be no card to index; both callers check Empty()
  // first. The size is an exclusive bound: with 3 cards the index is 0, 1 or 2.
  const std::vector<std::int64_t> cards = set.Unpack();
  return Data::GameCardSet(cards[Engine::Random::Range(0, static_cast<std::int32_t>(cards.size()))]);
}

}  // namespace

void DebugHelper::Update(Logic::GameContext* gameContext) {
  if (gameContext) _HandleKeys(*gameContext);
  // Written on each call, with or without a match, so letting go of shift restores the normal
  // scale at the next Update. A scale set elsewhere is overwritten here.
  Engine::Time::SetTimeScale(Held(Engine::KeyCode::LeftShift) ? kFastTimeScale : s_NormalTimeScale);
}

void DebugHelper::SetNormalTimeScale(float scale) {
  // A NaN, an infinity or a negative number gives 1, so -2 becomes 1 while 0 and 0.5 are kept. The
  // engine sees the value at the next Update.
  s_NormalTimeScale = std::isfinite(scale) && scale >= 0.0f ? scale : 1.0f;
}

void DebugHelper::_HandleKeys(Logic::GameContext& gameContext) {
  Feedback::FeedbackController* presentation = gameContext.GetFeedbackController();
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  Data::GameData* gameData = gameContext.GetGameData();
  // Past this check the game data is not null, which _Accuse relies on when it dereferences it.
  if (!presentation || !presentation->IsFinished() || !registry || !gameData) return;
  auto& view = registry->ViewFeedbackDispatchers;
  // The else-if chain runs one shortcut a frame; if F and S are released together, F wins.
  if (Released(Engine::KeyCode::F)) {
    if (s_Open) {
      const auto firstSeat = gameData->GetPlayerByIndex(0);
      if (!firstSeat) {
        M::LogWarning(kLogChannel, "F: the match has no first seat whose hand to show");
        // Returning before the flip below leaves s_Open true, so the next F tries to show the hand
        // again.
        return;
      }
      presentation->Add(Feedback::MakeFeedbackDispatchEvent(
          view.ShowPlayerHandViewForReplyDispatcher, firstSeat->PlayerId(), firstSeat->CardHand(),
          static_cast<Events::Input::InputEventDispatcher<Data::GameCardId>*>(nullptr)));
    } else {
      presentation->Add(Feedback::MakeFeedbackDispatchEvent(view.HidePlayerHandView));
    }
    s_Open = !s_Open;
  } else if (Released(Engine::KeyCode::S)) {
    presentation->Add(Feedback::MakeFeedbackDispatchEvent(view.ShowFirstPlayerPickDispatcher));
  } else if (Released(Engine::KeyCode::F1)) {
    _Accuse(gameContext, true);
  } else if (Released(Engine::KeyCode::F2)) {
    _Accuse(gameContext, false);
  }
}

std::optional<std::string> DebugHelper::_LocalPlayerId(const Logic::GameContext& gameContext) {
  // The local player's own id comes first; the first human known to the game logic is the fallback
  // when there is no local data or it holds no id.
  if (const LocalGameData* local = gameContext.GetLocalGameData(); local && local->LocalPlayerId())
    return local->LocalPlayerId();
  if (const Logic::GameLogic* logic = gameContext.GetGameLogic())
    return logic->GetFirstHumanFeedbackPlayerId(gameContext);
  return std::nullopt;
}

void DebugHelper::_Accuse(Logic::GameContext& gameContext, bool win) {
  Logic::GameLogic* logic = gameContext.GetGameLogic();
  const std::optional<std::string> playerId = _LocalPlayerId(gameContext);
  if (!logic || !playerId) {
    M::LogWarning(kLogChannel, "no local player in this match to accuse for");
    return;
  }
  const Data::GameData& gameData = *gameContext.GetGameData();
  // A win uses the envelope's own set. A wrong accusation may be absent, and DrawWrongAccusation
  // has then logged why, so the return below is silent.
  std::optional<Data::GameCardSet> accusation =
      win ? std::optional<Data::GameCardSet>(gameData.Solution()) : DrawWrongAccusation(gameData, *playerId);
  if (!accusation) return;
  logic->RegisterAction(gameContext, std::make_shared<Action::ActionAccuse>(*playerId, *accusation), true);
}

std::optional<Data::GameCardSet> DebugHelper::DrawWrongAccusation(const Data::GameData& gameData,
                                                                  const std::string& playerId) {
  const auto player = gameData.GetPlayerById(playerId);
  const std::shared_ptr<const Data::GameCardDeck>& deck = gameData.CardDeck();
  const Data::GameCardSet hand = player ? player->CardHand() : Data::GameCardSet();
  if (hand.Empty() || !deck) {
    M::LogWarning(kLogChannel, "F2: player " + playerId + " holds no cards to make a wrong accusation with");
    return std::nullopt;
  }
  // One card from the player's hand makes the accusation wrong, since a dealt card is not in the
  // envelope.
  const Data::GameCardSet own = DrawOne(hand);
  Data::GameCardSet accusation = own;
  for (const Data::GameCardDeck::Category& category : deck->Categories()) {
    // The category of the player's own card is already filled. With categories {1,2,3} and
    // {4,5,6}, envelope 1 and 4 and own card 2, the first is skipped and the second draws from
    // {5,6}, giving 2 with 5 or 6.
    if (!category.CardSet.Intersection(own).Empty()) continue;
    const Data::GameCardSet outside = category.CardSet.Subtract(gameData.Solution());
    // Nothing can be drawn here, and going on would return an accusation that lacks a category.
    if (outside.Empty()) {
      M::LogWarning(kLogChannel, "F2: every " + category.Name + " card is in the envelope; no wrong accusation");
      return std::nullopt;
    }
    accusation = accusation.Add(DrawOne(outside));
  }
  return accusation;
}

void DebugHelper::PrintSolution(const DataStore::VeskoDataStore& dataStore, const Data::GameData& gameData,
                                const Data::GameCardSet& solution) {
  std::string text = "Solution: ";
  const std::shared_ptr<const Data::GameCardDeck>& deck = gameData.CardDeck();
  for (const std::int64_t card : solution.Unpack()) {
    // The set's own text is the name to fall back on when there is no deck or the card's record is
    // missing.
    std::string name = "card " + Data::GameCardSet(card).ToString();
    try {
      if (deck) name = deck->GetCardByGameCardId(dataStore, Data::GameCardId(card))->Name;
    } catch (const std::out_of_range&) {
      // Named by its position: the deck has logged the missing record.
    }
    text += name + ", ";
  }
  M::Log(kLogChannel, text);
}

}  // namespace Vesko
