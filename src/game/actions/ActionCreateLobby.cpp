/*
 * Writes a new match's lobby settings and, on the device that creates it, builds the seats and
 * queues them as child actions. Control runs through Prepare, Do and OnExecuted: the first fills
 * m_DeviceInputs, the second uses those inputs to make the host and computer seats, and the third
 * publishes this device's role to the room. m_LobbyPlayers is the shared working list: the host
 * goes in first, the computer seats are chosen around its suspect, and each entry then becomes a
 * pair of children. A Do without triggerConsequences writes only the settings and the phase.
 * CheckSelf tests the same fields against the game and the content.
 */
#include "game/actions/ActionCreateLobby.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "game/actions/ActionAddLobbyPlayer.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionReserveLobbySlot.h"
#include "game/actions/LobbySettingActions.h"
#include "game/content/Suspect.h"
#include "game/content/Token.h"
#include "game/content/VeskoDataStore.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IMatchShell.h"
#include "game/host/IPlatformServices.h"
#include "game/host/MatchServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/PlayerData.h"
#include "game/state/SavedThemeLobbyAIData.h"
#include "game/utils/EPlayerNetworkType.h"
#include "game/utils/SeededRandom.h"
#include "game/state/TextLimits.h"
#include "game/utils/UStoredData.h"

namespace Vesko::Action {

using QztLogger::M;

ActionCreateLobby::ActionCreateLobby() = default;
ActionCreateLobby::ActionCreateLobby(std::string playerId, Data::EGameType gameType, Data::EGameMode gameMode,
                                     std::string themeId, int maxPlayers, std::string gameDifficulty,
                                     std::string assistMode, AdditionalLobbyPreferences additionalPreferences)
    : PlayerAction(std::move(playerId)),
      m_GameType(gameType),
      m_MaxPlayers(maxPlayers),
      m_ThemeId(std::move(themeId)),
      m_GameMode(gameMode),
      m_GameDifficulty(std::move(gameDifficulty)),
      m_HostAssistMode(std::move(assistMode)),
      m_AdditionalLobbyAdditionalPreferences(std::move(additionalPreferences)) {}
ActionCreateLobby::~ActionCreateLobby() = default;

namespace {

// Gives an empty string both for no id and for an id the content does not know, so callers need no
// null check of their own.
std::string ColourOf(const DataStore::VeskoDataStore& dataStore, const std::optional<std::string>& suspectId) {
  const auto suspect = suspectId ? dataStore.GetSuspectById(*suspectId) : nullptr;
  return suspect ? suspect->ColourId : std::string();
}

}  // namespace

// Shell, Profile and Platform are followed directly, so the services passed in must have all
// three. VanityRules is a borrowed pointer and must stay valid until the Do that makes the
// computer seats has run.
CreateLobbyDeviceInputs ActionCreateLobby::_ReadDeviceInputs(const Host::MatchServices& services,
                                                              const DataStore::VeskoDataStore& dataStore) {
  CreateLobbyDeviceInputs inputs;
  inputs.AppType = services.Shell->AppType();
  inputs.DisplayName = services.Profile->DisplayName(dataStore);
  inputs.PlatformUserId = services.Platform->UserId();
  inputs.Customisation = services.Profile->LocalCustomisation();
  inputs.VanityRules = services.Profile->VanityRules();
  return inputs;
}

// Answers false until the device inputs are read, so Do makes sure they are set before it asks. A
// local-play lobby created by another application type is not a shared screen and gets a host seat
// as usual.
bool ActionCreateLobby::_IsSharedScreen() const {
  return m_GameType == Data::EGameType::LocalPlay && m_DeviceInputs &&
         m_DeviceInputs->AppType == Host::EAppType::MainBinary;
}

// Without content nothing is read; if m_DeviceInputs is still unset when Do makes the seats, Do
// falls back to the headless services.
void ActionCreateLobby::Prepare(Logic::GameContext& gameContext) {
  const DataStore::VeskoDataStore* dataStore = gameContext.GetDataStore();
  if (!dataStore) {
    M::LogError(kLogChannel, "No content database to read the creating device's player name with");
    return;
  }
  m_DeviceInputs = _ReadDeviceInputs(gameContext.Services(), *dataStore);
}

// Needs m_DeviceInputs to be set. The preferred suspect is taken only if it is among the available
// ones; otherwise one is drawn at random. A preferred token counts only together with the
// preferred suspect, never with a drawn one.
std::shared_ptr<Data::PlayerData> ActionCreateLobby::_CreateHost(const Data::GameData& gameData,
                                                                 const DataStore::VeskoDataStore& dataStore) const {
  auto host = std::make_shared<Data::PlayerData>(
      m_PlayerId, gameData.IsSimulation() ? Data::EPlayerType::AI : Data::EPlayerType::Human,
      m_DeviceInputs->DisplayName, m_PlayerId, Engine::Application::PlatformName(Engine::Application::Platform()),
      m_DeviceInputs->PlatformUserId);
  host->ACTION_SetViriSheetAssistantMode(m_HostAssistMode);
  host->ACTION_SetAIStrategy(DataStore::EAIStrategy::Default);

  const auto available = dataStore.GetSuspectsAvailableForPlayer();
  const auto& prefs = m_AdditionalLobbyAdditionalPreferences;
  std::shared_ptr<DataStore::Suspect> suspect;
  if (prefs.PreferredSuspect) {
    const auto it = std::find_if(available.begin(), available.end(),
                                 [&](const auto& s) { return s && s->UniqueId == *prefs.PreferredSuspect; });
    if (it != available.end()) suspect = *it;
  }
  // Stays unset when the preferred token is not one of the chosen suspect's own, so a token
  // belonging to another suspect is dropped here.
  std::optional<std::string> token;
  if (suspect) {
    if (prefs.PreferredToken) {
      for (const auto& t : dataStore.GetTokensForSuspectId(suspect->UniqueId))
        if (t && t->UniqueId == *prefs.PreferredToken) token = t->UniqueId;
    }
  } else if (!available.empty()) {
    // Seeded from the shared generator, so a seeded match draws the same host.
    Utils::SeededRandom rng(Engine::Random::NextSeed());
    suspect = available[static_cast<std::size_t>(rng.Next(static_cast<std::int32_t>(available.size())))];
  }
  // The host is returned and seated even when no suspect is available; it then simply has no
  // suspect id.
  if (suspect) host->ACTION_SetSuspectId(suspect->UniqueId, token);
  else M::LogError(kLogChannel, "No suspect is available for the host");
  host->ACTION_SetCustomisationData(m_DeviceInputs->Customisation);
  return host;
}

// The host must already be the first entry of m_LobbyPlayers, since its suspect is an input to the
// choice for the others. Each computer seat either keeps its saved suspect or gets one of a colour
// that no other computer seat has kept or drawn.
void ActionCreateLobby::_CreateComputerSeats(const Data::GameData& gameData,
                                             const DataStore::VeskoDataStore& dataStore) {
  const auto& prefs = m_AdditionalLobbyAdditionalPreferences;
  // More seats than the lobby has would leave a seating without a reservation.
  const int n = std::min(prefs.FillPlayerSlots >= 1 ? prefs.FillPlayerSlots : m_MaxPlayers, m_MaxPlayers);
  const std::optional<std::string> hostSuspect = m_LobbyPlayers.empty() ? std::nullopt : m_LobbyPlayers[0]->SuspectId();
  const auto byColour = dataStore.GetSuspectsAvailableForAIPlayer(
      {hostSuspect.value_or(std::string())}, m_ThemeId, std::max(n - 1, 0));
  // The saved seats that can be kept are settled before any seat is drawn,
  // and their colours leave the draw: a seat drawn before a kept one must not
  // take the colour the kept one needs.
  const auto kept = U::GetUsableSavedAISuspects(prefs.SavedThemeLobbyData.get(), std::max(n - 1, 0),
                                                hostSuspect.value_or(std::string()), m_ThemeId, dataStore);
  std::vector<std::string> keptColours;
  for (const auto& entry : kept)
    if (entry) keptColours.push_back(ColourOf(dataStore, entry->SuspectId));
  // With red, blue and green on offer and blue kept by a saved seat, only red and green are left
  // to draw from.
  std::vector<std::string> colours;
  for (const auto& [colour, suspects] : byColour)
    if (std::find(keptColours.begin(), keptColours.end(), colour) == keptColours.end()) colours.push_back(colour);

  const Host::IVanityRules* vanity = m_DeviceInputs->VanityRules;
  // Colours before this index are spent; those from it onwards are still free.
  std::size_t drawn = 0;
  for (int k = 0; k < n - 1; ++k) {
    std::optional<std::string> suspectId, tokenId;
    if (const auto& saved = kept[static_cast<std::size_t>(k)]) {
      suspectId = saved->SuspectId;
      // A token the suspect does not have gives the suspect's default one.
      for (const auto& token : dataStore.GetTokensForSuspectId(saved->SuspectId))
        if (token && token->UniqueId == saved->TokenId) tokenId = saved->TokenId;
    } else {
      // Running out skips this seat but not the loop, because a later seat may have a saved
      // suspect that needs no drawn colour. Ids follow k, so a skipped seat leaves a gap, such as
      // seats 1 and 3 without a 2.
      if (drawn >= colours.size()) {
        M::LogError(kLogChannel, "Not enough suspect colours for computer seat " + std::to_string(k + 1));
        continue;
      }
      // One step of a partial shuffle: a free colour is picked and swapped to the front of the
      // free part, then counted as spent. With four colours and one spent, the index is 1, 2 or 3,
      // so no colour comes up twice.
      const std::int32_t i = Engine::Random::Range(static_cast<std::int32_t>(drawn), static_cast<std::int32_t>(colours.size()));
      std::swap(colours[drawn], colours[static_cast<std::size_t>(i)]);
      const auto* suspects = byColour.Find(colours[drawn]);
      ++drawn;
      // A colour with no suspect leaves suspectId unset; the seat is still made, without a suspect
      // name.
      if (suspects && !suspects->empty() && suspects->front()) suspectId = suspects->front()->UniqueId;
    }
    const auto suspect = suspectId ? dataStore.GetSuspectById(*suspectId) : nullptr;
    // Unlike the host, a computer seat carries no platform name and no platform user.
    auto seat = std::make_shared<Data::PlayerData>(Data::PlayerData::kAIPlayerIdPrefix + std::to_string(k + 1),
                                                   Data::EPlayerType::AI, suspect ? suspect->Name : std::string(),
                                                   std::string(), std::nullopt, std::nullopt);
    seat->ACTION_SetSuspectId(suspectId, tokenId);
    seat->ACTION_SetAIStrategy(DataStore::EAIStrategy::Default);
    // The creating device's rules; without a profile every item may be drawn.
    seat->ACTION_SetCustomisationData(
        Data::PlayerCustomisationData::GetRandomCustomisationDataForBot(gameData, dataStore, vanity, false));
    m_LobbyPlayers.push_back(std::move(seat));
  }
}

void ActionCreateLobby::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                           bool triggerConsequences) {
  M::Log(kLogChannel, "create lobby");
  // The settings go in before any seat is made, because _CreateHost and the cosmetics draw read
  // gameData, for example to learn whether this is a simulation.
  gameData.ACTION_SetGameType(m_GameType);
  gameData.ACTION_SetGameMode(m_GameMode);
  gameData.ACTION_SetThemeId(m_ThemeId);
  // A refused seat count is logged, and Do carries on with the remaining settings and the seats.
  if (!gameData.ACTION_SetNumPlayers(m_MaxPlayers))
    M::LogError(kLogChannel, "A lobby of " + std::to_string(m_MaxPlayers) + " seats cannot be made");
  gameData.ACTION_SetGameDifficulty(m_GameDifficulty);

  // All random choices and all children are made in this branch. Every child class added here
  // needs its entry in the AllowedConsequences table, or CheckConsequenceTree will refuse the
  // resulting tree.
  if (triggerConsequences) {
    // Run without Prepare (a tool, a test): a device without an application,
    // read before anything below draws a random number, as Prepare is.
    if (!m_DeviceInputs) m_DeviceInputs = _ReadDeviceInputs(Host::HeadlessServices(), dataStore);
    // Starting from an empty list keeps a repeated Do from adding a second set of seats, and puts
    // the host at index 0, where _CreateComputerSeats looks for it.
    m_LobbyPlayers.clear();
    // For a shared screen the list stays empty and only the setup step is queued. Game types other
    // than single-player and simulation get the host alone here.
    if (!_IsSharedScreen()) {
      m_LobbyPlayers.push_back(_CreateHost(gameData, dataStore));
      if (m_GameType == Data::EGameType::SinglePlayer || m_GameType == Data::EGameType::Simulation)
        _CreateComputerSeats(gameData, dataStore);
      for (const auto& seat : m_LobbyPlayers) {
        _AddConsequence(std::make_shared<ActionReserveLobbySlot>(seat->PlayerId()));
        _AddConsequence(std::make_shared<ActionAddLobbyPlayer>(seat->PlayerId(), seat));
      }
    }
    // Queued after all the seats, and for a shared screen too.
    _AddConsequence(std::make_shared<ActionSetLobbyStep>(
        m_GameType == Data::EGameType::LocalPlay ? Data::EGameSetupStep::GatherPlayers : Data::EGameSetupStep::Lobby));
  }
  gameData.ACTION_SetCurrentPhase(Data::EPhase::Lobby);
}

// Does nothing on a run that did not originate here, without a network, or when the device inputs
// were never read. A simulation reaches the room but sets no role.
void ActionCreateLobby::OnExecuted(Logic::GameContext& gameContext, EActionRun run) {
  Host::IMatchNetwork* network = gameContext.GetMultiplayer();
  if (run != EActionRun::Originated || !network || !m_DeviceInputs) return;
  Qzt::Network::IMultiplayerController& room = network->Controller();
  if (_IsSharedScreen()) {
    room.SetLocalPlayerProperty(Data::kPlayerNetworkTypeProperty, std::string("Spectator"));
    room.SetLocalPlayerProperty(Data::kSpectatorNameProperty, m_DeviceInputs->DisplayName);
  } else if (m_GameType != Data::EGameType::Simulation) {
    room.SetLocalPlayerProperty(Data::kPlayerNetworkTypeProperty, std::string("Player"));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionCreateLobby::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  steps->Add(std::make_shared<Feedback::FeedbackCreateLobby>(gameContext));
  return steps;
}

// The preferences and m_DeviceInputs are not listed, so an action read back holds the finished
// seats in m_LobbyPlayers but not the inputs they were made from.
void ActionCreateLobby::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_GameType", m_GameType);
  a("m_LobbyPlayers", m_LobbyPlayers);
  a("m_MaxPlayers", m_MaxPlayers);
  Data::BoundedText(a, "m_ThemeId", m_ThemeId, Data::kMaxIdLength);
  a("m_GameMode", m_GameMode);
  a("m_GameDifficulty", m_GameDifficulty);
  a("m_HostAssistMode", m_HostAssistMode);
}

// Returns the first problem found, or an empty string when there is none. The seat list is judged
// only when the action's fields are recorded, because Do is what fills it.
std::string ActionCreateLobby::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::Lobby); !problem.empty()) return problem;
  // Empty slots are passed over; a single real seat is enough to refuse.
  for (const auto& seat : scope.Game.Players())
    if (seat) return "the match already has seats: a lobby is created once, first";
  if (auto problem = Checks::Known(m_GameType, "game type"); !problem.empty()) return problem;
  if (auto problem = Checks::Known(m_GameMode, "game mode"); !problem.empty()) return problem;
  if (!scope.Content.GetThemeById(m_ThemeId)) return "no theme '" + m_ThemeId + "'";
  if (m_MaxPlayers < Data::GameData::NUM_MIN_PLAYERS || m_MaxPlayers > Data::GameData::NUM_MAX_PLAYERS)
    return "a lobby cannot have " + std::to_string(m_MaxPlayers) + " seats";
  if (!scope.Content.GetGameDifficulty(m_GameDifficulty)) return "no difficulty '" + m_GameDifficulty + "'";
  if (!scope.Content.GetViriSheetAssistantMode(m_HostAssistMode))
    return "no assistance level '" + m_HostAssistMode + "'";
  if (!Checks::FieldsRecorded(scope)) return {};
  // Fewer players than seats is accepted, even none, which is what a shared screen records.
  if (static_cast<int>(m_LobbyPlayers.size()) > m_MaxPlayers) return "more lobby players than seats";
  for (std::size_t i = 0; i < m_LobbyPlayers.size(); ++i) {
    if (!m_LobbyPlayers[i]) return "an empty lobby player record";
    // Compares each record with those before it, which have already passed the null check above.
    // Three records take three comparisons.
    for (std::size_t j = 0; j < i; ++j)
      if (m_LobbyPlayers[j]->PlayerId() == m_LobbyPlayers[i]->PlayerId())
        return "two lobby players with the id '" + m_LobbyPlayers[i]->PlayerId() + "'";
  }
  return {};
}

}  // namespace Vesko::Action
