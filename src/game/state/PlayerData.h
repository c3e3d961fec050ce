/*
 * Holds a seat as plain members behind getters, with changes made through the ACTION_ methods and
 * a few ordinary setters. Lobby choices come first; the rules then move the seat through logic
 * states, squares, suggestions and turns by storing new values here. Setters mostly store what
 * they get, so limits and call order are the caller's business. Getters that return references
 * expose the live member, whose content changes with the next matching action.
 */
#pragma once
// One seat of a match: who sits there, which suspect and token they play,
// their lobby choices and everything the rules track for them in the board
// phase. Only the lobby-side members are written to JSON (see Reflect);
// positions, hand, notes and knowledge are rebuilt by replay.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "engine/json/JsonType.h"
#include "game/content/AIEnums.h"
#include "game/players/EPlayerState.h"
#include "game/state/EPlayerType.h"
#include "game/state/GameCardSet.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/utils/Coord.h"

namespace Vesko::AI {
class AIViriSheet;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Data {

class GameData;
class ViriSheetNotes;

// Copyable, but shallowly: what the shared_ptr members point to is not duplicated.
class PlayerData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.PlayerData, Vesko")

  static constexpr const char* kAIPlayerIdPrefix = "player_";
  static constexpr const char* kDefaultAssistantModeId = "Assisted";
  // The device platform whose account ids are never stored.
  static constexpr const char* kPlatformWithoutStoredAccountId = "PS4";

  // In the order the reachability search settled the squares.
  using ReachableSpaces = Qzt::DataStore::OrderedMap<Utils::Coord, int>;
  using PlayerAndCardCombos = std::map<std::string, std::vector<GameCardSet>>;

  // For readers; every member at its default.
  PlayerData();
  PlayerData(std::string playerId, EPlayerType playerType, std::string playerName, std::string ownerId,
             std::optional<std::string> playerDevicePlatform, std::optional<std::string> playerPlatformAccountId);
  ~PlayerData();
  PlayerData(const PlayerData&);
  PlayerData& operator=(const PlayerData&);

  // "player_<index>" as id, name and owner; type AI; no platform.
  static std::shared_ptr<PlayerData> GenerateAIPlayer(const GameData& gameData,
                                                      const DataStore::VeskoDataStore& dataStore, int index);

  // [SECTION] Properties
  const std::string& PlayerId() const { return m_PlayerId; }
  const std::optional<std::string>& SuspectId() const { return m_SuspectId; }
  const std::optional<std::string>& TokenId() const { return m_TokenId; }
  const std::string& PlayerName() const { return m_PlayerName; }
  EPlayerType PlayerType() const { return m_PlayerType; }
  // Changes the type only; name, owner and the takeover flag stay as they were.
  void SetPlayerType(EPlayerType type) { m_PlayerType = type; }
  const std::string& OwnerId() const { return m_OwnerId; }
  bool AITakeover() const { return m_AITakeover; }
  DataStore::EAIStrategy AIStrat() const { return m_AIStrategy; }
  const std::string& AssistantModeId() const { return m_AssistantModeId; }
  // Refers to the member itself, so a caller that must outlast a later ACTION_SetCustomisationData
  // should copy the pointer. The other shared_ptr getters work the same way.
  const std::shared_ptr<PlayerCustomisationData>& Customisation() const { return m_Customisation; }
  bool LocalPlayUsernameConfirmed() const { return m_LocalPlayUsernameConfirmed; }
  bool LocalPlayPrimaryPlayer() const { return m_LocalPlayPrimaryPlayer; }
  bool LocalPlayPlatformPlayer() const { return m_LocalPlayerUsesPlatformData; }
  // Looks at the flag without clearing it, unlike CheckAndClearLogicStateChanged.
  bool LogicStateChanged() const { return m_LogicStateChanged; }
  int LogicStateIndex() const { return m_LogicStateIndex; }
  const std::shared_ptr<ViriSheetNotes>& ViriSheetNotesToCompare() const { return m_ViriSheetNotesToCompare; }
  const std::optional<std::string>& PlayerDevicePlatform() const { return m_PlayerDevicePlatform; }
  const std::optional<std::string>& PlayerPlatformAccountId() const { return m_PlayerPlatformAccountId; }
  // Still UNINITIALISED after the first placement, because that placement shifts the unset square
  // into it.
  const Utils::Coord& PreviousBoardPosition() const { return m_PreviousBoardPosition; }
  const Utils::Coord& BoardPosition() const { return m_BoardPosition; }
  const Utils::Coord& RoomLocator() const { return m_RoomLocator; }
  int AllowedSpacesToMove() const { return m_AllowedSpacesToMove; }
  // Returned by value: altering the result leaves the seat's hand as it is, and ACTION_SetCardHand
  // is needed to store a change.
  GameCardSet CardHand() const { return m_CardHand; }
  const std::shared_ptr<AI::AIViriSheet>& AIViriSheet() const { return m_AIViriSheet; }
  const std::shared_ptr<ViriSheetNotes>& AssistedViriSheetNotes() const { return m_AssistedNotes; }
  GameCardSet SuggestionToRespondTo() const { return m_SuggestionToRespondTo; }
  const std::optional<std::string>& SuggestionRespondToPlayer() const { return m_SuggestionRespondToPlayer; }
  const ReachableSpaces& GetReachableSpaces() const { return m_ReachableSpaces; }
  // Gives callers the live map to edit in place, as there is no setter. Indexing it with an
  // unknown key inserts an empty list, so use find for a pure lookup.
  PlayerAndCardCombos& GetPlayerAndCardCombos() { return m_PlayerAndCardCombos; }
  const PlayerAndCardCombos& GetPlayerAndCardCombos() const { return m_PlayerAndCardCombos; }
  int NumCoins() const { return m_NumCoins; }
  bool Out() const { return m_Out; }
  Players::EPlayerState NextState() const { return m_NextState; }
  bool HasFinishedViriSheetComparison() const { return m_HasFinisheedViriSheetComparison; }
  int Turn() const { return m_Turn; }
  int KeyQuestionTurn() const { return m_KeyQuestionTurn; }
  int TurnsNoKeyQuestion() const { return m_TurnsNoKeyQuestion; }

  // The name for humans and in matches with online bots; otherwise the
  // localised name of the seat's suspect card.
  std::string GetLocalizedPlayerName(const Logic::GameContext& context) const;
  std::string GetLocalizedPlayerName(const GameData& gameData, const DataStore::VeskoDataStore& dataStore) const;
  bool CheckAndClearLogicStateChanged();
  // Makes the next CheckAndClearLogicStateChanged report a change although the index stays the
  // same.
  void SetLogicStateChanged() { m_LogicStateChanged = true; }
  // Takes the map by value and moves it in, replacing the earlier result as a whole; a caller can
  // move its own map in to spare a copy.
  void SetReachableSpaces(ReachableSpaces spaces) { m_ReachableSpaces = std::move(spaces); }

  // [SECTION] Mutators (actions only)
  void ACTION_SetSuspectId(const std::optional<std::string>& suspectId, const std::optional<std::string>& tokenId);
  // For an AI seat without online bots this name is shown only as a fallback, since the suspect's
  // name is preferred.
  void ACTION_SetPlayerName(const std::string& name) { m_PlayerName = name; }
  void ACTION_SetCustomisationData(std::shared_ptr<PlayerCustomisationData> data);
  void ACTION_SetViriSheetAssistantMode(const std::string& id) { m_AssistantModeId = id; }
  void ACTION_SetAIStrategy(DataStore::EAIStrategy strategy) { m_AIStrategy = strategy; }
  // Leaves m_PlayerType alone, so a seat under takeover can still be told from an AI seat.
  void ACTION_SetAITakeOver(bool enable) { m_AITakeover = enable; }
  void ACTION_SetLogicState(int index);
  void ACTION_SetIdle();
  // Only notes the state; the current index and the changed flag are untouched until
  // ACTION_SetLogicState runs.
  void ACTION_SetNextState(Players::EPlayerState state) { m_NextState = state; }
  void ACTION_SetBoardPosition(const Utils::Coord& square);
  // Keeps no previous value, unlike ACTION_SetBoardPosition.
  void ACTION_SetRoomLocator(const Utils::Coord& square) { m_RoomLocator = square; }
  void ACTION_SetAllowedSpacesToMove(int n) { m_AllowedSpacesToMove = n; }
  void ACTION_SetCardHand(GameCardSet set) { m_CardHand = set; }
  void ACTION_SetViriSheet(std::shared_ptr<AI::AIViriSheet> knowledge);
  void ACTION_SetViriSheetAssistedNotes(std::shared_ptr<ViriSheetNotes> notes);
  void ACTION_SetSuggestionToRespondTo(GameCardSet suggestion, const std::optional<std::string>& playerId);
  void ACTION_SetViriSheetNotesToCompare(std::shared_ptr<ViriSheetNotes> notes);
  void ACTION_SetFinishedViriCardsComparison(bool flag) { m_HasFinisheedViriSheetComparison = flag; }
  // One way: no method of this class sets the flag back.
  void ACTION_SetOut() { m_Out = true; }
  // Has no lower bound: from the starting 1, two takes give -1, so check NumCoins first.
  void ACTION_TakeCoin() { --m_NumCoins; }
  void ACTION_GiveCoin() { ++m_NumCoins; }
  void ACTION_IncrementTurn() { ++m_Turn; }
  // Stamps the current turn, so it belongs after that turn's ACTION_IncrementTurn and before
  // ACTION_UpdateTurnsNoKeyQuestion.
  void ACTION_UpdateKeyQuestionTurn() { m_KeyQuestionTurn = m_Turn; }
  void ACTION_UpdateTurnsNoKeyQuestion();
  void ACTION_SetLocalPlayUsernameConfirmed(bool flag) { m_LocalPlayUsernameConfirmed = flag; }
  // Writes the flag that LocalPlayPrimaryPlayer returns.
  void ACTION_SetLocalPlaySettingUpGame(bool flag) { m_LocalPlayPrimaryPlayer = flag; }
  // Writes the flag that LocalPlayPlatformPlayer returns.
  void ACTION_SetLocalPlayPlatformPlayer(bool flag) { m_LocalPlayerUsesPlatformData = flag; }

  // Empty when what was read is a seat the rules can run on, else the problem.
  std::string Validate() const;

  void Reflect(Engine::Json::Archive& a);

private:
  // Empty in a default-constructed seat, which Validate rejects until reading fills it.
  std::string m_PlayerId;
  std::optional<std::string> m_SuspectId;
  std::optional<std::string> m_TokenId;
  std::string m_PlayerName;
  EPlayerType m_PlayerType = EPlayerType::None;
  std::string m_OwnerId;
  bool m_AITakeover = false;
  DataStore::EAIStrategy m_AIStrategy = DataStore::EAIStrategy::Default;
  std::string m_AssistantModeId = kDefaultAssistantModeId;
  // Null only until a constructor body or initialiser runs: both constructors create the base set,
  // and Reflect replaces a null it has read.
  std::shared_ptr<PlayerCustomisationData> m_Customisation;
  bool m_LocalPlayUsernameConfirmed = false;
  bool m_LocalPlayPrimaryPlayer = false;
  bool m_LocalPlayerUsesPlatformData = false;
  // Starts raised so that the first poll reports the initial state. It is not written to JSON, so
  // a seat read into a fresh object also reports its loaded state once.
  bool m_LogicStateChanged = true;
  // An EPlayerState kept as int; text can therefore carry a value outside the enum, which Validate
  // catches.
  int m_LogicStateIndex = 0;
  // Not written to JSON, although its neighbours are.
  std::shared_ptr<ViriSheetNotes> m_ViriSheetNotesToCompare;
  std::optional<std::string> m_PlayerDevicePlatform;
  std::optional<std::string> m_PlayerPlatformAccountId;

  // None of the members from here on appear in Reflect; one that has to survive saving needs a
  // line there.
  Utils::Coord m_PreviousBoardPosition = Utils::Coord::UNINITIALISED;
  Utils::Coord m_BoardPosition = Utils::Coord::UNINITIALISED;
  Utils::Coord m_RoomLocator = Utils::Coord::UNINITIALISED;
  int m_AllowedSpacesToMove = 0;
  GameCardSet m_CardHand;
  std::shared_ptr<AI::AIViriSheet> m_AIViriSheet;
  std::shared_ptr<ViriSheetNotes> m_AssistedNotes;
  GameCardSet m_SuggestionToRespondTo;
  // Set together with m_SuggestionToRespondTo by one action, so the two always describe the same
  // suggestion.
  std::optional<std::string> m_SuggestionRespondToPlayer;
  ReachableSpaces m_ReachableSpaces;
  PlayerAndCardCombos m_PlayerAndCardCombos;
  int m_NumCoins = 1;
  bool m_Out = false;
  Players::EPlayerState m_NextState = Players::EPlayerState::Idle;
  bool m_HasFinisheedViriSheetComparison = false;
  int m_Turn = 0;
  // Equal to m_Turn at the start, so nothing is counted as a turn without a key question before
  // the first increment.
  int m_KeyQuestionTurn = 0;
  // A running total, not a streak: a key question pauses it but does not reset it.
  int m_TurnsNoKeyQuestion = 0;
};

}  // namespace Vesko::Data
