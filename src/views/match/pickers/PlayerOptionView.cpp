/*
 * Shows one seat's name and selected mark, and raises an event when pressed. Setup needs the game
 * context to be there already, or the name stays blank. A press never changes the selection
 * itself; that is left to SetSelected.
 */
#include "views/match/pickers/PlayerOptionView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"

namespace Vesko::View {

// Only the two scene references are taken over: the copy starts without a player, unselected and
// with no listeners on its event.
PlayerOptionView::PlayerOptionView(const PlayerOptionView& other)
    : Cloneable(other), m_PlayerNameLabel(other.m_PlayerNameLabel), m_SelectedObject(other.m_SelectedObject) {}

void PlayerOptionView::SetParts(Engine::UI::TextLabel* playerNameLabel, Engine::SceneObject* selectedObject) {
  m_PlayerNameLabel = playerNameLabel;
  m_SelectedObject = selectedObject;
}

void PlayerOptionView::Setup(std::shared_ptr<Data::PlayerData> player) {
  m_PlayerData = std::move(player);
  if (auto* label = m_PlayerNameLabel.get())
    label->SetText(m_PlayerData && m_GameContext ? m_PlayerData->GetLocalizedPlayerName(*m_GameContext)
                                                 : std::string());
}

void PlayerOptionView::SetSelected(bool selected) {
  m_Selected = selected;
  if (auto* mark = m_SelectedObject.get()) mark->SetActive(selected);
}

void PlayerOptionView::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Click(); }

void PlayerOptionView::Click() {
  // Pressing the selected option again raises nothing, so listeners hear only of a change.
  if (!m_Interactable || m_Selected) return;
  PlayerOptionPressedEvent.Invoke(this);
}

}  // namespace Vesko::View
