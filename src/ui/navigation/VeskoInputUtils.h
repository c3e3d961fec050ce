#pragma once
// Directional navigation by geometry, and the input names of the action
// asset as the game's enumerations.
//
// The neighbour of an element in a direction is found from the elements'
// scene transforms: the search starts at the point where the direction
// leaves the source's rectangle (its centre plus the direction, stretched to
// the rectangle's border, in the source's own rotated space) and scores each
// candidate's centre v, relative to that point, by d / s, where d is the
// distance ahead (dot(dir, v)) and s the squared distance: near and straight
// ahead wins. With wrap-around, candidates behind (d < 0) score -d * s, and
// the farthest one behind is taken when nothing lies ahead. Ties go to the
// earlier candidate. An element without a rectangle counts as a point at its
// origin.
//
// The same searches serve the engine UI's selectables, to which the link
// builders assign explicit navigation. Main thread only.

#include <span>

#include "engine/math/MathTypes.h"
#include "engine/ui/controls/Navigation.h"
#include "engine/ui/events/AxisEventData.h"
#include "ui/input/InputEnums.h"
#include "ui/navigation/INavigable.h"

namespace Engine {
class InputAction;
class InputActionMap;
class InputControlScheme;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
class Selectable;
}  // namespace Engine::UI

namespace Vesko::UI::Input {

class VeskoInputUtils {
public:
  static constexpr const char* kLogChannel = "VeskoInputUtils";

  // The value named by the map's name; throws std::invalid_argument when the
  // name is none of the map names.
  static EInputActionMap GetEnumValue(const Engine::InputActionMap& inputActionMap);
  // KeyboardMouse for an empty name or one that is none of the four schemes.
  static EControlScheme GetEnumValue(const Engine::InputControlScheme& controlScheme);
  // The value named by the action's name; throws std::invalid_argument when
  // the name is none of the action names.
  static EInputAction GetEnumValue(const Engine::InputAction& inputAction);

  // Sets one link of target; None logs a warning and changes nothing.
  static void SetNavigableNeighbour(Engine::UI::MoveDirection direction, INavigable* target, INavigable* neighbour);

  // The scene object of the first selectable on t or below it (hierarchy
  // order, active objects only) that is enabled, interactable and has a
  // navigation mode; null when there is none.
  static Engine::SceneObject* GetDefaultNavigableForTransform(const Engine::Transform* t);

  // The best candidate from navigable in the world direction dir (see
  // above), or null. The source itself is never a candidate; with
  // checkNavigable, candidates that are not navigable or whose scene object
  // is inactive are skipped.
  static INavigable* FindNeighbourForNavigableInDirection(const INavigable* navigable,
                                                          std::span<INavigable* const> candidateNeighbours,
                                                          Engine::Vector3 dir, bool wantsWrapAround,
                                                          bool checkNavigable);
  // The first neighbour found from the lost element along its own up, down,
  // right and left, in that order; null when there is none.
  static INavigable* FindReplacementForLostNavigable(const INavigable* navigable,
                                                     std::span<INavigable* const> candidateNeighbours,
                                                     bool wantsWrapAround, bool checkNavigable);
  // The four links of navigable, each searched along the source's own
  // rotated axis.
  static INavigable::SNavigation CreateNavigation(const INavigable* navigable,
                                                  std::span<INavigable* const> candidateNeighbours,
                                                  bool wantsWrapAround, bool checkNavigable);
  // Links every element to the others of the group. With
  // checkForLayoutGroup, the layout group above each element is laid out
  // first (each group once), so the search sees the final positions.
  static void CreateAutoNavigationForNavigables(std::span<INavigable* const> navigables, bool checkForLayoutGroup,
                                                bool wantsWrapAround, bool checkNavigable);
  // Chains in array order: left/right (horizontal) or up/down (vertical)
  // to the previous and next element; the other links are cleared.
  static void CreateHorizontalNavigationForNavigables(std::span<INavigable* const> navigables);
  static void CreateVerticalNavigationForNavigables(std::span<INavigable* const> navigables);

  // Moves the UI selection along source's link in the event's direction,
  // passing over linked elements that are not navigable. The walk ends at
  // the first navigable element, at a missing link, or when a link leads
  // back to an element it already passed (a loop of non-navigable
  // elements). None does nothing; a value outside the five directions
  // throws std::out_of_range.
  static void Navigate(Engine::UI::AxisEventData& eventData, INavigable* source);

  // The point where dir leaves the rectangle, in its local space (z = 0):
  // its centre for a zero dir, the origin without a rectangle.
  static Engine::Vector3 GetPointOnRectEdge(const Engine::UI::RectTransform* rect, Engine::Vector2 dir);

  // The selectable forms: a candidate must be another selectable with a
  // navigation mode, on an active object; with checkNavigable it must also
  // be interactable. Built records are explicit, without wrap-around.
  static Engine::UI::Selectable* FindNeighbourForSelectableInDirection(
      const Engine::UI::Selectable* selectable, std::span<Engine::UI::Selectable* const> candidateNeighbours,
      Engine::Vector3 dir, bool wantsWrapAround, bool checkNavigable);
  static Engine::UI::Navigation CreateSelectableNavigation(const Engine::UI::Selectable* selectable,
                                                           std::span<Engine::UI::Selectable* const> candidateNeighbours,
                                                           bool wantsWrapAround, bool checkNavigable);
  static void CreateAutoNavigationForSelectables(std::span<Engine::UI::Selectable* const> selectables,
                                                 bool checkForLayoutGroup);
  static void CreateHorizontalNavigationForSelectables(std::span<Engine::UI::Selectable* const> selectables);
  static void CreateVerticalNavigationForSelectables(std::span<Engine::UI::Selectable* const> selectables);
};

}  // namespace Vesko::UI::Input
