/*
 * Stores the element's links and lets a directional move follow them through
 * VeskoInputUtils::Navigate, which reads them back with GetNavigation. The other event handlers
 * are empty.
 */
#include "ui/navigation/BaseNavigable.h"

#include "engine/scene/SceneObject.h"
#include "ui/navigation/VeskoInputUtils.h"

namespace Vesko::UI::Input {

void BaseNavigable::OnSelect(Engine::UI::BaseEventData&) {}
void BaseNavigable::OnDeselect(Engine::UI::BaseEventData&) {}
void BaseNavigable::OnSubmit(Engine::UI::BaseEventData&) {}
void BaseNavigable::OnCancel(Engine::UI::BaseEventData&) {}

void BaseNavigable::OnMove(Engine::UI::AxisEventData& eventData) { VeskoInputUtils::Navigate(eventData, this); }

void BaseNavigable::SetNavigation(const SNavigation& navigation) { m_Navigation = navigation; }
// Gives a copy, so a changed link takes effect only once the record is passed back to
// SetNavigation.
INavigable::SNavigation BaseNavigable::GetNavigation() const { return m_Navigation; }
bool BaseNavigable::IsNavigable() const { return isActiveAndEnabled(); }
Engine::SceneObject* BaseNavigable::AsScenode() const { return sceneObject(); }

}  // namespace Vesko::UI::Input
