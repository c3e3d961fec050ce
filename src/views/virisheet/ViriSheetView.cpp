#include "views/virisheet/ViriSheetView.h"

#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "ui/navigation/BaseNavigableProvider.h"
#include "ui/navigation/NavigationKeepingTypes.h"

namespace Vesko::View {

ViriSheetView::ViriSheetView() { UI::Input::NavigationKeepingTypes::Register(typeid(ViriSheetView)); }

void ViriSheetView::SetupNavigation() {}

std::vector<UI::Input::INavigable*> ViriSheetView::GetNavigables() {
  return GetComponentsInChildren<UI::Input::INavigable>();
}

Engine::SceneObject* ViriSheetView::GetDefaultNavigable() { return nullptr; }

Engine::SceneObject* ViriSheetView::GetTrackedNavigable() { return m_TrackedNavigable.get(); }

void ViriSheetView::SetActiveProvider(bool active) { m_IsActiveProvider = active; }

void ViriSheetView::UpdateTrackedNavigable(Engine::SceneObject* selectable) { m_TrackedNavigable = selectable; }

bool ViriSheetView::HasPriorityOver(const UI::Input::INavigableProvider* other) const {
  return UI::Input::BaseNavigableProvider::MayTakeNavigationFrom(other);
}

void ViriSheetView::HandleSelectionLost(UI::Input::INavigable* previousSelection) {
  UI::Input::BaseNavigableProvider::SelectReplacementForLostNavigable(previousSelection, GetNavigables());
}

}  // namespace Vesko::View
