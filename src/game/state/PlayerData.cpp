/*
 * Implements how a seat is set up, changed by actions, named on screen and read back from JSON.
 * The ACTION_ methods write plain members and do no checking of their own; Validate runs when
 * Reflect has finished reading. State changes also raise a flag that
 * CheckAndClearLogicStateChanged consumes, which lets a poller react once per change.
 */
#include "game/state/PlayerData.h"

#include "core/logging/M.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/TextLimits.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"

namespace Vesko::Data {

PlayerData::PlayerData() : m_Customisation(std::make_shared<PlayerCustomisationData>()) {}

PlayerData::PlayerData(std::string playerId, EPlayerType playerType, std::string playerName, std::string ownerId,
                       std::optional<std::string> playerDevicePlatform,
                       std::optional<std::string> playerPlatformAccountId)
    : m_PlayerId(std::move(playerId)),
      m_PlayerName(std::move(playerName)),
      m_PlayerType(playerType),
      m_OwnerId(std::move(ownerId)),
      m_Customisation(std::make_shared<PlayerCustomisationData>()),
      m_PlayerDevicePlatform(std::move(playerDevicePlatform)) {
  // Tests the member because the parameter has already been moved from. An absent platform
  // compares unequal to the literal, so such a seat keeps its account id; with "PS4" the id stays
  // empty.
  if (m_PlayerDevicePlatform != kPlatformWithoutStoredAccountId) m_PlayerPlatformAccountId = std::move(playerPlatformAccountId);
}

PlayerData::~PlayerData() = default;
// Members held by shared_ptr (cosmetics, AI knowledge, both sets of notes) are shared between the
// copies, so a change made inside one of those objects shows in both seats.
PlayerData::PlayerData(const PlayerData&) = default;
PlayerData& PlayerData::operator=(const PlayerData&) = default;

// The index alone makes the id distinct: 3 gives "player_3", and a repeated index gives a second
// seat with the same id. Suspect and token stay unset.
std::shared_ptr<PlayerData> PlayerData::GenerateAIPlayer(const GameData& /*gameData*/,
                                                         const DataStore::VeskoDataStore& /*dataStore*/, int index) {
  const std::string id = kAIPlayerIdPrefix + std::to_string(index);
  return std::make_shared<PlayerData>(id, EPlayerType::AI, id, id, std::nullopt, std::nullopt);
}

std::string PlayerData::GetLocalizedPlayerName(const GameData& gameData,
                                               const DataStore::VeskoDataStore& dataStore) const {
  // Goes by the seat type alone; m_AITakeover is not consulted, so a human seat under takeover
  // keeps its own name.
  if (m_PlayerType != EPlayerType::AI || gameData.HasOnlineBots()) return m_PlayerName;
  // A seat with no suspect id and one whose id the store does not know take the same path: log,
  // then fall back to the stored name.
  auto suspect = m_SuspectId ? dataStore.GetSuspectById(*m_SuspectId) : nullptr;
  if (!suspect) {
    QztLogger::M::LogErrorF("PlayerData", "GetLocalizedPlayerName: seat '{0}' has no suspect card ('{1}')",
                            m_PlayerId, m_SuspectId.value_or("null"));
    return m_PlayerName;
  }
  return U::GetLocalization(suspect->LocKey);
}

std::string PlayerData::GetLocalizedPlayerName(const Logic::GameContext& context) const {
  if (!context.GetGameData() || !context.GetDataStore()) return m_PlayerName;
  return GetLocalizedPlayerName(*context.GetGameData(), *context.GetDataStore());
}

// Reading consumes the flag: a second call gives false until a state is set again or
// SetLogicStateChanged runs.
bool PlayerData::CheckAndClearLogicStateChanged() {
  const bool changed = m_LogicStateChanged;
  m_LogicStateChanged = false;
  return changed;
}

void PlayerData::ACTION_SetSuspectId(const std::optional<std::string>& suspectId,
                                     const std::optional<std::string>& tokenId) {
  QztLogger::M::Log("ACTION_SetSuspectId",
                    "Setting " + m_PlayerId + "' suspect id to " + suspectId.value_or(std::string()));
  m_SuspectId = suspectId;
  // An explicit token wins, even when the suspect id is empty.
  if (tokenId) {
    m_TokenId = tokenId;
  } else if (suspectId) {
    // The suspect's default token: every "_" of its id becomes "_Token_".
    std::string token;
    // For example "a_b_c" becomes "a_Token_b_Token_c"; an id without "_" is its own token.
    for (char c : *suspectId) token += c == '_' ? std::string("_Token_") : std::string(1, c);
    m_TokenId = token;
  } else {
    m_TokenId.reset();
  }
}

void PlayerData::ACTION_SetCustomisationData(std::shared_ptr<PlayerCustomisationData> data) {
  m_Customisation = std::move(data);
}

// Raises the flag even if the index is unchanged, so entering the same state again is also
// reported.
void PlayerData::ACTION_SetLogicState(int index) {
  m_LogicStateIndex = index;
  m_LogicStateChanged = true;
}

void PlayerData::ACTION_SetIdle() { ACTION_SetLogicState(static_cast<int>(Players::EPlayerState::Idle)); }

void PlayerData::ACTION_SetBoardPosition(const Utils::Coord& square) {
  // Must come before the assignment below, or both members would hold the new square.
  m_PreviousBoardPosition = m_BoardPosition;
  m_BoardPosition = square;
}

void PlayerData::ACTION_SetViriSheet(std::shared_ptr<AI::AIViriSheet> knowledge) {
  m_AIViriSheet = std::move(knowledge);
}

void PlayerData::ACTION_SetViriSheetAssistedNotes(std::shared_ptr<ViriSheetNotes> notes) {
  m_AssistedNotes = std::move(notes);
}

void PlayerData::ACTION_SetSuggestionToRespondTo(GameCardSet suggestion, const std::optional<std::string>& playerId) {
  m_SuggestionToRespondTo = suggestion;
  m_SuggestionRespondToPlayer = playerId;
}

void PlayerData::ACTION_SetViriSheetNotesToCompare(std::shared_ptr<ViriSheetNotes> notes) {
  m_ViriSheetNotesToCompare = std::move(notes);
}

// Counts the current turn if no key question was stamped in it. With m_Turn 4, a stamp of 3 adds
// one and a stamp of 4 adds nothing, so ACTION_UpdateKeyQuestionTurn has to run before this within
// a turn.
void PlayerData::ACTION_UpdateTurnsNoKeyQuestion() {
  if (m_KeyQuestionTurn < m_Turn) ++m_TurnsNoKeyQuestion;
}

// Reports only the first problem found.
std::string PlayerData::Validate() const {
  if (m_PlayerId.empty()) return "m_PlayerId: a seat needs a player id";
  if (!Engine::Json::EnumName(m_PlayerType)) return "m_PlayerType: unknown player type";
  if (!Engine::Json::EnumName(m_AIStrategy)) return "m_AIStrategy: unknown strategy";
  // The range is tested on the plain int before the cast; NumStates itself is rejected as an end
  // marker.
  if (m_LogicStateIndex < 0 || m_LogicStateIndex >= static_cast<int>(Players::EPlayerState::NumStates) ||
      !Engine::Json::EnumName(static_cast<Players::EPlayerState>(m_LogicStateIndex))) {
    return "m_LogicStateIndex: " + std::to_string(m_LogicStateIndex) + " is no seat state";
  }
  return {};
}

// One member list serves both directions, so the quoted names are the keys that earlier saved text
// is read by. The checks at the end apply only to reading.
void PlayerData::Reflect(Engine::Json::Archive& a) {
  BoundedText(a, "m_PlayerId", m_PlayerId, kMaxIdLength);
  BoundedText(a, "m_SuspectId", m_SuspectId, kMaxIdLength);
  BoundedText(a, "m_TokenId", m_TokenId, kMaxIdLength);
  BoundedText(a, "m_PlayerName", m_PlayerName, kMaxNameLength);
  a("m_PlayerType", m_PlayerType);
  BoundedText(a, "m_OwnerId", m_OwnerId, kMaxIdLength);
  a("m_AITakeover", m_AITakeover);
  a("m_AIStrategy", m_AIStrategy);
  a("m_AssistantModeId", m_AssistantModeId);
  a("m_Customisation", m_Customisation);
  a("m_LocalPlayUsernameConfirmed", m_LocalPlayUsernameConfirmed);
  a("m_LocalPlayPrimaryPlayer", m_LocalPlayPrimaryPlayer);
  a("m_LocalPlayerUsesPlatformData", m_LocalPlayerUsesPlatformData);
  a("m_LogicStateIndex", m_LogicStateIndex);
  a("m_PlayerDevicePlatform", m_PlayerDevicePlatform);
  a("m_PlayerPlatformAccountId", m_PlayerPlatformAccountId);
  if (a.IsReading()) {
    // A seat always has cosmetics; null in the text means the base items.
    if (!m_Customisation) m_Customisation = std::make_shared<PlayerCustomisationData>();
    // Has to stay last, since it judges the members filled in above.
    if (std::string problem = Validate(); !problem.empty()) a.Fail(problem);
  }
}

}  // namespace Vesko::Data
