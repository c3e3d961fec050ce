#include "views/match/pickers/PlayerOptionPickerView.h"

#include "core/logging/M.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/base/ViewFactory.h"
#include "views/match/pickers/PlayerOptionView.h"

namespace Vesko::View {

void PlayerOptionPickerView::FEEDBACK_SetupView(const std::vector<std::string>& playerIds) {
  if (!m_GameContext) {
    QztLogger::M::LogError(kLogChannel, "Cannot list players before the view is initialised");
    return;
  }
  const Data::GameData* gameData = m_GameContext->GetGameData();
  for (const std::string& playerId : playerIds) {
    auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
    if (!player) {
      QztLogger::M::LogError(kLogChannel, "No seat " + playerId + " to list");
      continue;
    }
    auto* option = ViewFactory::CreateView<PlayerOptionView>(*m_GameContext, m_Container.get());
    if (!option) {
      QztLogger::M::LogError(kLogChannel, "No player option template to list the players with");
      break;
    }
    option->Setup(player);
    option->SetSelected(false);
    option->PlayerOptionPressedEvent.Add(this, &PlayerOptionPickerView::_OnOptionSelected);
    m_PlayerOptionViews.push_back(option);
  }
}

void PlayerOptionPickerView::FEEDBACK_ResetView() {
  for (PlayerOptionView* option : m_PlayerOptionViews) ViewFactory::DisposeView(option);
  m_PlayerOptionViews.clear();
}

void PlayerOptionPickerView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  for (PlayerOptionView* option : m_PlayerOptionViews) option->SetInteractable(interactable);
}

void PlayerOptionPickerView::_OnOptionSelected(PlayerOptionView* option) {
  QztLogger::M::Log(kLogChannel,
                    "Selected option with id " + (option->PlayerData() ? option->PlayerData()->PlayerId() : ""));
  OnPlayerOptionPickedEvent.Invoke(option);
}

}  // namespace Vesko::View
