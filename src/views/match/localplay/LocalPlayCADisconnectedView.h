#pragma once
// The notice that a player's phone left a local-play match: the seat's
// coloured name in "CompanionApp/Text/PlayerDisconnection", shown for
// m_TimeToHide seconds; a second leave while it shows names the new player
// and starts the time again. A member without a seat (the main screen)
// gives no notice, and outside local play the view never listens.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/host/room/IMultiplayerController.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::View {

class LocalPlayCADisconnectedView : public Engine::Cloneable<LocalPlayCADisconnectedView, BaseView> {
public:
  static constexpr const char* kTerm = "CompanionApp/Text/PlayerDisconnection";

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  void SetLabel(Engine::UI::TextLabel* label);
  void SetTimeToHide(float seconds) { m_TimeToHide = seconds; }
  float TimeLeft() const { return m_TimeLeft; }
  Engine::UI::TextLabel* Label() const;

  // A room member left: the notice for its seat, if it has one.
  void OnPlayerLeft(const std::string& userId);
  // Counts the shown time down by the seconds given; hides at 0.
  void Tick(float seconds);

protected:
  void Update() override;

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  float m_TimeToHide = 3.0f;
  float m_TimeLeft = 0.0f;
  Qzt::Network::IMultiplayerController* m_Controller = nullptr;
  Engine::ListenerId m_Listener{};
};

}  // namespace Vesko::View
