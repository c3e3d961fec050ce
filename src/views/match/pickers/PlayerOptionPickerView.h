#pragma once
// The player list of the viri-card pick-player view: one player option per
// player id, made under the container. A pressed option is passed on as
// OnPlayerOptionPickedEvent; the list raises no game input itself. While
// the list is interactable, the UI's Navigate (arrows, d-pad, stick) presses
// the option beside the selected one, as a click presses it.

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "views/base/BaseView.h"
#include "views/base/ViewInputBinding.h"

namespace Vesko::View {

class PlayerOptionView;

class PlayerOptionPickerView : public Engine::Cloneable<PlayerOptionPickerView, BaseView> {
public:
  static constexpr const char* kLogChannel = "PlayerOptionPickerView";

  PlayerOptionPickerView() = default;
  PlayerOptionPickerView(const PlayerOptionPickerView& other) : Cloneable(other), m_Container(other.m_Container) {}

  void SetContainer(Engine::Transform* container) { m_Container = container; }

  // One unselected option per id; an id that names no seat is logged and
  // left out.
  void FEEDBACK_SetupView(const std::vector<std::string>& playerIds);
  void FEEDBACK_ResetView();
  void SetInteractable(bool interactable) override;

  const std::vector<PlayerOptionView*>& OptionViews() const { return m_PlayerOptionViews; }
  // Presses the option after (+1) or before (-1) the selected one; with
  // none selected, the first or the last.
  void PressNeighbour(int direction);

  void Update() override;
  void OnDisable() override;

  Engine::Event<PlayerOptionView*> OnPlayerOptionPickedEvent;

private:
  void _OnOptionSelected(PlayerOptionView* option);

  Engine::Ref<Engine::Transform> m_Container;
  std::vector<PlayerOptionView*> m_PlayerOptionViews;
  ViewInputBinding m_Keys;
};

}  // namespace Vesko::View
