/*
 * Lists seats as option views and turns both pointer clicks and directional input into one picked
 * event. FEEDBACK_SetupView creates the options and listens to each; FEEDBACK_ResetView disposes
 * of them. Setup appends to the list, so a reset belongs between two setups. Directional steps go
 * through an option's Click, so they obey the same checks as a pointer.
 */
#include "views/match/pickers/PlayerOptionPickerView.h"

#include <algorithm>

#include "core/logging/M.h"
#include "engine/runtime/Time.h"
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
    // An unknown id costs only its own entry, while a missing template ends the loop, since the
    // remaining ids would need the same template.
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

// The ends do not wrap. With four options and the last selected (3), +1 gives 4, clamped to 3;
// that equals the selection, so nothing is clicked.
void PlayerOptionPickerView::PressNeighbour(int direction) {
  const int count = static_cast<int>(m_PlayerOptionViews.size());
  if (count == 0 || direction == 0) return;
  int selected = -1;
  for (int i = 0; i < count; ++i)
    if (m_PlayerOptionViews[i] && m_PlayerOptionViews[i]->IsSelected()) selected = i;
  const int target = selected < 0 ? (direction > 0 ? 0 : count - 1) : std::clamp(selected + direction, 0, count - 1);
  if (target != selected && m_PlayerOptionViews[target]) m_PlayerOptionViews[target]->Click();
}

void PlayerOptionPickerView::Update() {
  // Decided anew each frame, so the keys let go once the list is emptied or stops being
  // interactable.
  m_Keys.SetActive(Interactable() && !m_PlayerOptionViews.empty());
  if (!m_Keys.Active()) return;
  const ViewInputBinding::Step step = m_Keys.PollNavigate(Engine::Time::unscaledDeltaTime());
  // Across the row, or down a column.
  if (step.x != 0) PressNeighbour(step.x);
  // The sign is flipped: a vertical step of -1 presses the next option, +1 the previous one.
  if (step.y != 0) PressNeighbour(-step.y);
}

void PlayerOptionPickerView::OnDisable() { m_Keys.SetActive(false); }

}  // namespace Vesko::View
