#include "game/simulation/GenerateGameLogic.h"

#include <exception>
#include <utility>

#include "core/logging/M.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/ActionSpecifier.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/LoadGameOptions.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"

namespace Vesko::Logic {

using Action::BaseAction;
using QztLogger::M;

namespace {

// Where the root was registered: the phase whose history holds it, not the
// phase it may have moved the match to (a game-ending accusation stays in
// the board history while the match goes on to the post-game). A root in
// none of them (it cannot be) is taken as the board's last.
ActionSpecifier RootPosition(const Data::GameData& gameData, const BaseAction::Ptr& root) {
  const std::pair<Data::EPhase, const ActionHistory*> histories[] = {
      {Data::EPhase::Board, &gameData.GameHistory()},
      {Data::EPhase::PostGameAnalysis, &gameData.PostGameHistory()},
      {Data::EPhase::Lobby, &gameData.LobbyHistory()},
  };
  for (const auto& [phase, history] : histories)
    if (!history->GetActions().empty() && history->GetActions().back() == root)
      return ActionSpecifier{phase, history->Count() - 1, 0};
  return ActionSpecifier{gameData.CurrentPhase(), gameData.GameHistory().Count() - 1, 0};
}

}  // namespace

GenerateGameLogic::GenerateGameLogic(int numPlayers)
    : GameLogic(numPlayers), m_GameDataJsonSerializer(Data::StateJsonOptions()) {}

GenerateGameLogic::~GenerateGameLogic() = default;

bool GenerateGameLogic::_Matches(const GameContext& context, const BaseAction& action) const {
  if (ActionTriggers.empty()) return false;
  for (const auto& trigger : ActionTriggers)
    if (!trigger || trigger(context, action) == GenerateGameTriggers::EReturnCode::None) return false;
  return true;
}

BaseAction::Ptr GenerateGameLogic::_FindTriggeringAction(const GameContext& context,
                                                         const BaseAction::Ptr& root) const {
  if (!root) return nullptr;
  if (_Matches(context, *root)) return root;
  for (const auto& consequence : root->Consequences())
    if (auto found = _FindTriggeringAction(context, consequence)) return found;
  return nullptr;
}

void GenerateGameLogic::RegisterAction(GameContext& context, BaseAction::Ptr action, bool replicate) {
  GameLogic::RegisterAction(context, action, replicate);
  // A refused action never ran and is in no history; a second moment in the
  // same frame would replace the save the first one wrote.
  if (HasTriggered() || !action || !action->Executed()) return;
  const BaseAction::Ptr triggering = _FindTriggeringAction(context, action);
  if (triggering) _Generate(context, action, *triggering);
}

void GenerateGameLogic::_Generate(GameContext& context, const BaseAction::Ptr& root, const BaseAction& triggering) {
  const Data::GameData* gameData = context.GetGameData();
  if (!gameData) return;
  const Engine::Bytes bytes = m_GameDataJsonSerializer.Serialize(*gameData);
  if (bytes.empty()) return;
  std::shared_ptr<Data::GameData> copy;
  try {
    copy = m_GameDataJsonSerializer.Deserialize(bytes);
  } catch (const std::exception& e) {
    M::LogError(kLogChannel, std::string("The match state does not read back: ") + e.what());
    return;
  }
  if (!copy) return;
  copy->ACTION_SetGameType(Data::EGameType::SinglePlayer);
  if (const auto seat = copy->GetPlayerByIndex(m_HumanPlayerIndex)) seat->SetPlayerType(Data::EPlayerType::Human);

  auto options = std::make_shared<Data::LoadGameOptions>();
  options->QuickLoad = true;
  options->FeedbackResumeActionId = triggering.ActionId();
  std::vector<BaseAction::Ptr> flattened;
  LoadGameLogic::FlattenAction(root, flattened);
  std::size_t position = 0;
  while (position < flattened.size() &&
         !(flattened[position] && flattened[position]->ActionId() == triggering.ActionId()))
    ++position;
  if (position == flattened.size())
    M::LogErrorF(kLogChannel, "Unable to find action '{0}' in flattened list", triggering.ActionId());
  options->FeedbackResumeActionSpecifier = RootPosition(*gameData, root);
  options->FeedbackResumeActionSpecifier.Consequence = static_cast<int>(position);

  GenerateGame = std::make_shared<Data::LoadGameData>(copy, std::make_shared<LocalGameData>(), options);
  try {
    Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>::SaveGame(*GenerateGame, kGeneratedSaveName);
  } catch (const std::exception& e) {
    // The game is still handed on; only its file is missing.
    M::LogError(kLogChannel,
                std::string("The generated game could not be saved as \"") + kGeneratedSaveName + "\": " + e.what());
  }
}

}  // namespace Vesko::Logic
