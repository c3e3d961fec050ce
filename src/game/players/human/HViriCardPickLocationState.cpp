/*
 * Turns a touch on the board into the intent to move to a room. Two input events lead to the two
 * _LocationPicked overloads, one by square and one by room name; both look the room up on the
 * match's board and build the same action from its Name. Enter must run first, since the handlers
 * read the board through the context it stores.
 */
#include "game/players/human/HViriCardPickLocationState.h"

#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

namespace {
// Finds the board by the id kept in the match. The id may be unset, so it is tested before it is
// dereferenced; callers must expect null.
std::shared_ptr<GameBoard> BoardOf(const GameContext& gameContext) {
  const Data::GameData* game = gameContext.GetGameData();
  const DataStore::VeskoDataStore* store = gameContext.GetDataStore();
  if (!game || !store || !game->BoardId()) return nullptr;
  return store->GetGameBoardById(*game->BoardId());
}
}  // namespace

void HViriCardPickLocationState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  _Subscribe(gameContext, true);
  // Lets the board view take board input for this device's player.
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickLocationStateDispatcher, true);
}

void HViriCardPickLocationState::Exit(GameContext& gameContext) {
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::ViriCardPickLocationStateDispatcher, false);
  _Subscribe(gameContext, false);
  m_GameContext = nullptr;
  m_Intent = nullptr;
}

void HViriCardPickLocationState::_Subscribe(GameContext& gameContext, bool subscribe) {
  using Self = HViriCardPickLocationState;
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  // _LocationPicked is overloaded, so its plain address would be ambiguous as a template argument;
  // the cast names the overload that matches what the event carries.
  Follow<static_cast<void (Self::*)(Utils::Coord)>(&Self::_LocationPicked)>(input.BoardCoordPickedDispatcher, this,
                                                                            subscribe);
  Follow<static_cast<void (Self::*)(const std::string&)>(&Self::_LocationPicked)>(input.BoardRoomPickedDispatcher,
                                                                                  this, subscribe);
}

void HViriCardPickLocationState::_LocationPicked(Utils::Coord locationCoord) {
  // Exit clears the context, so a pick arriving after the state was left ends here. Otherwise it
  // would leave an intent that the next Enter does not reset.
  if (!m_GameContext) return;
  const auto board = BoardOf(*m_GameContext);
  const GameBoard::Location* room = board ? board->GetBoardLocation(locationCoord) : nullptr;
  if (!room) return;  // a corridor square
  m_Intent = std::make_shared<Action::ActionPickLocationToMoveForViriCard>(m_PlayerId, room->Name);
}

void HViriCardPickLocationState::_LocationPicked(const std::string& locationName) {
  if (!m_GameContext) return;
  const auto board = BoardOf(*m_GameContext);
  const GameBoard::Location* room = board ? board->GetBoardLocationByName(locationName) : nullptr;
  // An unknown name leaves an earlier pick in place.
  if (!room) return;
  m_Intent = std::make_shared<Action::ActionPickLocationToMoveForViriCard>(m_PlayerId, room->Name);
}

}  // namespace Vesko::Logic
