#pragma once
// What the event system asks of a raycaster, whichever kind it is: a
// canvas's GraphicRaycaster or a BaseRaycaster subclass.

namespace Engine {
class Camera;
class Component;
}  // namespace Engine

namespace Engine::UI::RaycastModule {

Camera* EventCamera(const Component* module);
int SortOrderPriority(const Component* module);
int RenderOrderPriority(const Component* module);
// The top-most raycaster of the same kind among the module's object and its
// parents: hits of one root compare by depth.
const Component* Root(const Component* module);

}  // namespace Engine::UI::RaycastModule
