#pragma once
// The whole state of one match. Every device holds its own copy and changes
// it only by running actions, which call the ACTION_ mutators; members not
// written to JSON (deck, envelope, viri-card pile, winner...) are rebuilt by
// replaying the histories.
//
// Seat indices come from peers and files, so every index-taking mutator
// refuses (logs, changes nothing, returns false) an index outside the seats.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/BaseGameData.h"
#include "game/state/EGameMode.h"
#include "game/state/EGameSetupStep.h"
#include "game/state/EPhase.h"
#include "game/state/GameCardSet.h"
#include "game/utils/Coord.h"

namespace Vesko::DataStore {
class VeskoDataStore;
class ViriCard;
}  // namespace Vesko::DataStore
namespace Vesko::Utils {
template <class T>
class Deck;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Data {

class GameCardDeck;

class GameData : public BaseGameData {
public:
  ENGINE_JSON_TYPE("Vesko.Data.GameData, Vesko")

  static constexpr const char* kLogChannel = "GameData";
  static constexpr int NUM_MIN_PLAYERS = 3;
  static constexpr int NUM_MAX_PLAYERS = 6;
  static constexpr int MIN_HUMAN_PLAYERS_ONLINE = 2;

  using ViriCardPtr = std::shared_ptr<DataStore::ViriCard>;
  using ViriCardDeck = Utils::Deck<ViriCardPtr>;

  GameData();
  ~GameData() override;
  GameData(const GameData&);
  GameData& operator=(const GameData&);
  GameData(GameData&&) noexcept;
  GameData& operator=(GameData&&) noexcept;

  // [SECTION] Fields
  EPhase CurrentPhase() const { return m_CurrentPhase; }
  bool PhaseChanged() const { return m_PhaseChanged; }
  EGameMode GameMode() const { return m_GameMode; }
  const std::string& GameDifficulty() const { return m_GameDifficulty; }
  const std::map<std::string, std::int32_t>& ReservedSlots() const { return m_ReservedSlots; }
  const std::optional<std::vector<std::int32_t>>& PlayOrder() const { return m_PlayOrder; }
  int CurrentPlayOrderIndex() const { return m_CurrentPlayOrderIndex; }
  const std::optional<std::string>& ThemeId() const { return m_ThemeId; }
  const std::optional<std::string>& BoardId() const { return m_BoardId; }
  EGameSetupStep GameSetupStep() const { return m_GameSetupStep; }
  bool LocalPlayChangingTheme() const { return m_LocalPlayChangingTheme; }
  bool LocalPlayChangingGameMode() const { return m_LocalPlayChangingGameMode; }
  bool HasOnlineBots() const { return m_HasOnlineBots; }
  const std::shared_ptr<ViriCardDeck>& ViriCardDeckPile() const { return m_ViriCardDeck; }
  const std::shared_ptr<const GameCardDeck>& CardDeck() const { return m_CardDeck; }
  GameCardSet NonDistributedCards() const { return m_NonDistributedCards; }
  GameCardSet Solution() const { return m_Solution; }
  const ViriCardPtr& LatestViriCard() const { return m_LatestViriCard; }
  const std::optional<std::string>& WinnerPlayerId() const { return m_WinnerPlayerId; }
  const std::optional<std::string>& LatestWrongAccuser() const { return m_LatestWrongAccuser; }

  // [SECTION] Queries
  PlayerPtr GetPlayerById(const std::string& id) const;
  int GetPlayerIndexForId(const std::string& id) const;
  // Null outside the array or for an empty seat.
  PlayerPtr GetPlayerByIndex(int index) const;
  int GetNumPlayers(bool includeEmptySlots) const;
  int GetNumAIPlayers() const;
  // Empty seats whose index no reservation holds.
  int GetNumUnreservedSlots() const;
  int GetReservedSlotIndex(const std::string& playerId) const;
  // The lowest index no reservation holds (occupied or not); when all are
  // reserved, the lowest computer seat, whose id goes to replacedAIPlayerId;
  // otherwise -1. replacedAIPlayerId is reset first.
  int GetFirstUnreservedSlot(std::optional<std::string>& replacedAIPlayerId) const;
  int GetPlayerOrderIndex(const std::string& playerId) const;
  // 0 without a play order.
  int GetNextPlayerOrderIndex() const;
  // Null outside a turn or for a play order that names no seat.
  PlayerPtr GetCurrentPlayer() const;
  PlayerPtr GetPlayerBySuspectId(const std::string& suspectId) const;
  bool HasGameFinished(const std::string& localPlayerId) const;
  bool CheckAndClearPhaseChanged();

  // Whether the square is a legal move target for the seat this move.
  bool IsValidPosition(const Utils::Coord& target, const std::string& playerId, const Logic::GameContext& context) const;
  bool IsValidPosition(const Utils::Coord& target, const std::string& playerId,
                       const DataStore::VeskoDataStore& dataStore) const;
  // The same for a named board location; a name that is no room is invalid.
  bool IsValidLocation(const std::string& locationName, const std::string& playerId,
                       const Logic::GameContext& context) const;
  bool IsValidLocation(const std::string& locationName, const std::string& playerId,
                       const DataStore::VeskoDataStore& dataStore) const;

  // Outside the action path.
  void SetLatestWrongAccuser(const std::optional<std::string>& id) { m_LatestWrongAccuser = id; }
  void SetHasOnlineBots(bool flag) { m_HasOnlineBots = flag; }

  // [SECTION] Mutators (actions and the load logic only)
  // More than NUM_MAX_PLAYERS seats are refused.
  bool ACTION_SetPlayers(const std::vector<PlayerPtr>& players);
  // n outside [0, NUM_MAX_PLAYERS] is refused.
  bool ACTION_SetNumPlayers(int n);
  bool ACTION_UpdateNumPlayers(int n);
  bool ACTION_SetPlayerData(PlayerPtr player, int slotIndex);
  bool ACTION_ReserveSlot(const std::string& playerId, int slotIndex);
  void ACTION_UnreserveSlot(const std::string& playerId);
  void ACTION_SetCurrentPhase(EPhase phase);
  void ACTION_SetGameType(EGameType gameType) { m_GameType = gameType; }
  void ACTION_SetGameMode(EGameMode gameMode) { m_GameMode = gameMode; }
  void ACTION_SetGameDifficulty(const std::string& difficulty) { m_GameDifficulty = difficulty; }
  void ACTION_SetThemeId(const std::optional<std::string>& themeId) { m_ThemeId = themeId; }
  void ACTION_SetBoardId(const std::optional<std::string>& boardId) { m_BoardId = boardId; }
  void ACTION_SetRoomName(const std::optional<std::string>& roomName) { m_RoomName = roomName; }
  void ACTION_SetGameId(const std::optional<std::string>& gameId) { m_GameId = gameId; }
  void ACTION_SetLobbySetupPhase(EGameSetupStep step) { m_GameSetupStep = step; }
  void ACTION_SetChangingThemeFlag(bool flag) { m_LocalPlayChangingTheme = flag; }
  void ACTION_SetChangingGameModeFlag(bool flag) { m_LocalPlayChangingGameMode = flag; }
  void ACTION_SetCardDeck(std::shared_ptr<const GameCardDeck> deck);
  void ACTION_SetSolution(GameCardSet solution) { m_Solution = solution; }
  void ACTION_SetNonDistributedCards(GameCardSet cards) { m_NonDistributedCards = cards; }
  // Refused unless every entry is a distinct index of an occupied seat.
  bool ACTION_SetPlayOrder(const std::vector<std::int32_t>& playOrder);
  void ACTION_SetViriCardDeck(std::shared_ptr<ViriCardDeck> deck);
  // -1 or a position in the play order.
  bool ACTION_SetCurrentPlayOrderIndex(int index);
  void ACTION_SetLatestViriCard(ViriCardPtr card) { m_LatestViriCard = std::move(card); }
  void ACTION_SetWinnerPlayerId(const std::optional<std::string>& id) { m_WinnerPlayerId = id; }
  void ACTION_SetGameEnded() { m_Ended = true; }

  // [SECTION] Checks and JSON
  // Whether what was read is a state the rules can run on: at most
  // NUM_MAX_PLAYERS seats with distinct ids, reservations and the play
  // order within the seats, the turn position within the play order.
  // Empty when sound, else the first problem.
  std::string Validate() const;

  void Reflect(Engine::Json::Archive& a) override;

private:
  bool _IsSeatIndex(int index) const { return index >= 0 && index < static_cast<int>(m_Players.size()); }

  EPhase m_CurrentPhase = EPhase::Lobby;
  bool m_PhaseChanged = false;
  EGameMode m_GameMode = EGameMode::Classic;
  std::string m_GameDifficulty = "Easy";
  std::map<std::string, std::int32_t> m_ReservedSlots;
  std::optional<std::vector<std::int32_t>> m_PlayOrder;
  int m_CurrentPlayOrderIndex = -1;
  std::optional<std::string> m_ThemeId;
  std::optional<std::string> m_BoardId;
  EGameSetupStep m_GameSetupStep = EGameSetupStep::GatherPlayers;
  bool m_LocalPlayChangingTheme = false;
  bool m_LocalPlayChangingGameMode = false;
  bool m_HasOnlineBots = false;

  std::shared_ptr<ViriCardDeck> m_ViriCardDeck;
  std::shared_ptr<const GameCardDeck> m_CardDeck;
  GameCardSet m_NonDistributedCards;
  GameCardSet m_Solution;
  ViriCardPtr m_LatestViriCard;
  std::optional<std::string> m_WinnerPlayerId;
  std::optional<std::string> m_LatestWrongAccuser;
};

}  // namespace Vesko::Data
