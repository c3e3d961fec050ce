/*
 * Listens for players leaving the network room and shows a timed notice naming the seat concerned.
 * Init registers with the room controller, OnPlayerLeft fills the label and starts the time, and
 * Update feeds each frame's duration to Tick until the notice hides.
 */
#include "views/match/localplay/LocalPlayCADisconnectedView.h"

#include "engine/runtime/Time.h"
#include "engine/ui/text/TextLabel.h"
#include "game/host/IMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"

namespace Vesko::View {

void LocalPlayCADisconnectedView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  m_TimeLeft = 0.0f;
  const Data::GameData* gameData = gameContext.GetGameData();
  if (gameData == nullptr || gameData->GameType() != Data::EGameType::LocalPlay) return;
  Host::IMatchNetwork* network = gameContext.GetMultiplayer();
  if (network == nullptr) return;
  // A set m_Controller also marks that a listener exists: the early returns above leave it null,
  // and Cleanup then has nothing to remove. The controller must outlive that Cleanup.
  m_Controller = &network->Controller();
  m_Listener = m_Controller->OnPlayerLeftRoomEvent.Add(this, [this](Qzt::Network::IMultiplayerController::PlayerPtr player) {
    if (player) OnPlayerLeft(player->UserId);
  });
}

void LocalPlayCADisconnectedView::SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }

Engine::UI::TextLabel* LocalPlayCADisconnectedView::Label() const { return m_Label.get(); }

void LocalPlayCADisconnectedView::Cleanup() {
  if (m_Controller != nullptr) m_Controller->OnPlayerLeftRoomEvent.Remove(m_Listener);
  m_Controller = nullptr;
  m_TimeLeft = 0.0f;
  BaseView::Cleanup();
}

void LocalPlayCADisconnectedView::OnPlayerLeft(const std::string& userId) {
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (gameData == nullptr || userId.empty()) return;
  for (const auto& seat : gameData->Players()) {
    // A seat matches by its own player id or by its owner's id. The first match ends the search,
    // so one leave names one seat even if the member owns several.
    if (!seat || (seat->PlayerId() != userId && seat->OwnerId() != userId)) continue;
    if (Engine::UI::TextLabel* label = m_Label.get())
      label->SetText(U::GetLocalizationWithParams(kTerm, {U::GetColorizedPlayerName(*m_GameContext, *seat)}));
    m_TimeLeft = m_TimeToHide;
    SetVisible(true);
    return;
  }
}

void LocalPlayCADisconnectedView::Tick(float seconds) {
  if (!Visible()) return;
  // With 3 seconds to show, ticks of 1.0, 1.5 and 1.0 leave 2.0, 0.5 and -0.5, and the third hides
  // the view.
  m_TimeLeft -= seconds;
  if (m_TimeLeft <= 0.0f) SetVisible(false);
}

void LocalPlayCADisconnectedView::Update() { Tick(Engine::Time::deltaTime()); }

}  // namespace Vesko::View
