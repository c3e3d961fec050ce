#pragma once
// One player of the player list of the viri-card pick-player view: the
// player's localised name and a selected mark. A click on an interactable
// option that is not selected raises PlayerOptionPressedEvent; the owner
// decides whether to mark it selected.

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "views/base/BaseView.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class TextLabel;
}
namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::View {

class PlayerOptionView : public Engine::Cloneable<PlayerOptionView, BaseView>, public Engine::UI::IPointerClickHandler {
public:
  PlayerOptionView() = default;
  PlayerOptionView(const PlayerOptionView& other);

  void SetParts(Engine::UI::TextLabel* playerNameLabel, Engine::SceneObject* selectedObject);

  // Stores the player and shows the player's localised name.
  void Setup(std::shared_ptr<Data::PlayerData> player);
  void SetSelected(bool selected);
  bool IsSelected() const { return m_Selected; }
  const std::shared_ptr<Data::PlayerData>& PlayerData() const { return m_PlayerData; }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  // The click as a pointer makes it.
  void Click();

  Engine::Event<PlayerOptionView*> PlayerOptionPressedEvent;

private:
  Engine::Ref<Engine::UI::TextLabel> m_PlayerNameLabel;
  Engine::Ref<Engine::SceneObject> m_SelectedObject;
  std::shared_ptr<Data::PlayerData> m_PlayerData;
  bool m_Selected = false;
};

}  // namespace Vesko::View
