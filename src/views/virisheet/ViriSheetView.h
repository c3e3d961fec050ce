#pragma once
// The viri sheet's grid view: the local player's notes sheet during a match.
// Its grid, note tools and modes are built by the viri sheet's work; here it
// is the view and the navigable provider over the sheet's elements. While it
// owns gamepad navigation no BaseNavigableProvider takes it over: its exact
// type is registered with NavigationKeepingTypes when one is made (a
// subclass does not count).

#include <vector>

#include "engine/scene/Ref.h"
#include "ui/navigation/INavigableProvider.h"
#include "views/base/BaseView.h"

namespace Vesko::View {

class ViriSheetView : public Engine::Cloneable<ViriSheetView, BaseView>, public UI::Input::INavigableProvider {
public:
  ViriSheetView();

  // INavigableProvider: the navigable elements on the view and its active
  // children; a lost selection moves as a BaseNavigableProvider's does.
  void SetupNavigation() override;
  std::vector<UI::Input::INavigable*> GetNavigables() override;
  Engine::SceneObject* GetDefaultNavigable() override;
  Engine::SceneObject* GetTrackedNavigable() override;
  void SetActiveProvider(bool active) override;
  void UpdateTrackedNavigable(Engine::SceneObject* selectable) override;
  bool HasPriorityOver(const UI::Input::INavigableProvider* other) const override;
  void HandleSelectionLost(UI::Input::INavigable* previousSelection) override;

  bool IsActiveProvider() const { return m_IsActiveProvider; }

private:
  Engine::Ref<Engine::SceneObject> m_TrackedNavigable;
  bool m_IsActiveProvider = false;
};

}  // namespace Vesko::View
