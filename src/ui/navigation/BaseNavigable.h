#pragma once
// A navigable element whose four links are stored on it (set in the scene or
// by the link builders of VeskoInputUtils). A directional move delivered by
// the UI event system follows its links; select, deselect, submit and cancel
// do nothing here, for subclasses to fill. It may take the selection while
// it is active and enabled.

#include "engine/scene/Component.h"
#include "ui/navigation/INavigable.h"

namespace Vesko::UI::Input {

class BaseNavigable : public Engine::Cloneable<BaseNavigable>, public INavigable {
public:
  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnDeselect(Engine::UI::BaseEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;
  void OnCancel(Engine::UI::BaseEventData& eventData) override;
  // VeskoInputUtils::Navigate from this element.
  void OnMove(Engine::UI::AxisEventData& eventData) override;

  void SetNavigation(const SNavigation& navigation) override;
  SNavigation GetNavigation() const override;
  bool IsNavigable() const override;
  Engine::SceneObject* AsScenode() const override;

protected:
  SNavigation m_Navigation;
};

}  // namespace Vesko::UI::Input
