/*
 * Drives one player's entry on the comparison screen and turns a click into a request for that
 * player's sheet. Setup binds the entry to a player; from then on a click raises
 * OnViriSheetToComparePicked with the player's id, and the button's own listener on that event
 * lights its frame. Setup has to come first, as the later calls compare against the id it stores.
 */
#include "views/virisheet/comparison/PlayerViriSheetToggleButtonView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/logic/GameContext.h"
#include "game/state/PlayerData.h"
#include "ui/controls/VeskoButton.h"
#include "views/match/score/GameScoreView.h"

namespace Vesko::View {

// Copies the references to the pieces alone. Listener ids stay 0, so a copy never removes the
// original's listeners, and it needs a Setup of its own.
PlayerViriSheetToggleButtonView::PlayerViriSheetToggleButtonView(const PlayerViriSheetToggleButtonView& other)
    : Engine::Cloneable<PlayerViriSheetToggleButtonView, Engine::Component>(other),
      m_PlayerPortrait(other.m_PlayerPortrait),
      m_PlayerSelectedButton(other.m_PlayerSelectedButton),
      m_PlayerScore(other.m_PlayerScore),
      m_PlayerName(other.m_PlayerName),
      m_WinnerBadge(other.m_WinnerBadge),
      m_SelectedState(other.m_SelectedState) {}

PlayerViriSheetToggleButtonView::~PlayerViriSheetToggleButtonView() { _Detach(); }

void PlayerViriSheetToggleButtonView::OnDestroy() { _Detach(); }

// May run twice for one object, from OnDestroy and then the destructor; zeroing the ids makes the
// second run do nothing.
void PlayerViriSheetToggleButtonView::_Detach() {
  if (UI::VeskoButton* button = m_PlayerSelectedButton.get(); button && m_ClickListener != 0)
    button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
  if (m_OwnUpdateListener != 0) OnViriSheetToComparePicked.Remove(m_OwnUpdateListener);
  m_OwnUpdateListener = 0;
}

void PlayerViriSheetToggleButtonView::Setup(Logic::GameContext& gameContext, const Data::PlayerData& playerData) {
  // Without this a second Setup would leave the old listener in place and one click would raise
  // the event twice.
  _Detach();
  m_GameContext = &gameContext;
  m_PlayerId = playerData.PlayerId();
  if (Engine::UI::Image* portrait = m_PlayerPortrait.get())
    portrait->SetSprite(GameScoreView::SuspectPortrait(gameContext, playerData));
  if (UI::VeskoButton* button = m_PlayerSelectedButton.get())
    m_ClickListener = button->onClick().Add(this, [this] { OnButtonClicked(); });
  if (Engine::UI::TextLabel* name = m_PlayerName.get()) name->SetText(playerData.GetLocalizedPlayerName(gameContext));
  m_OwnUpdateListener =
      OnViriSheetToComparePicked.Add([this](const std::string& picked) { UpdateState(std::optional<std::string>(picked)); });
  OnPlayerScoreUpdated(m_PlayerId);
  UpdateState(std::nullopt);
}

// A second click raises the same id and lights the frame again; turning it off is up to callers of
// UpdateState or DisableHover.
void PlayerViriSheetToggleButtonView::OnButtonClicked() { OnViriSheetToComparePicked.Invoke(m_PlayerId); }

void PlayerViriSheetToggleButtonView::UpdateState(const std::optional<std::string>& newPlayerSelected) {
  if (Engine::SceneObject* selected = m_SelectedState.get())
    selected->SetActive(newPlayerSelected && *newPlayerSelected == m_PlayerId);
}

bool PlayerViriSheetToggleButtonView::Selected() const { return m_SelectedState.get() && m_SelectedState->activeSelf(); }

void PlayerViriSheetToggleButtonView::OnPlayerScoreUpdated(const std::string& playerId) {
  if (playerId != m_PlayerId) return;
  const auto [score, won] = GameScoreView::ScoreOf(playerId);
  if (Engine::UI::TextLabel* text = m_PlayerScore.get()) text->SetText(score);
  if (Engine::SceneObject* badge = m_WinnerBadge.get()) badge->SetActive(won);
}

}  // namespace Vesko::View
