#pragma once
// One other player's button on the comparison screen: the player's
// portrait, name, final score and winner badge; a click asks for that
// player's sheet, and the button marks itself while its sheet is shown.

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class PlayerData;
}
namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::View {

class PlayerViriSheetToggleButtonView : public Engine::Cloneable<PlayerViriSheetToggleButtonView, Engine::Component> {
public:
  PlayerViriSheetToggleButtonView() = default;
  PlayerViriSheetToggleButtonView(const PlayerViriSheetToggleButtonView& other);
  ~PlayerViriSheetToggleButtonView() override;

  // Raised with this button's player when it is clicked.
  Engine::Event<const std::string&> OnViriSheetToComparePicked;

  void Setup(Logic::GameContext& gameContext, const Data::PlayerData& playerData);
  void OnButtonClicked();
  // Selected exactly when the picked player is this button's.
  void UpdateState(const std::optional<std::string>& newPlayerSelected);
  void DisableHover() { UpdateState(std::nullopt); }
  // For this button's player only: the score text and the winner badge.
  void OnPlayerScoreUpdated(const std::string& playerId);
  void OnDestroy() override;

  const std::string& PlayerId() const { return m_PlayerId; }
  bool Selected() const;

  // Set in the template.
  Engine::Ref<Engine::UI::Image> m_PlayerPortrait;
  Engine::Ref<UI::VeskoButton> m_PlayerSelectedButton;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerScore;
  Engine::Ref<Engine::UI::TextLabel> m_PlayerName;
  Engine::Ref<Engine::SceneObject> m_WinnerBadge;
  Engine::Ref<Engine::SceneObject> m_SelectedState;

private:
  void _Detach();

  Logic::GameContext* m_GameContext = nullptr;
  std::string m_PlayerId;
  Engine::ListenerId m_ClickListener = 0;
  Engine::ListenerId m_OwnUpdateListener = 0;
};

}  // namespace Vesko::View
