/*
 * Links UI elements by geometry or by list order, follows those links on a move, and turns input
 * names into enum values. One search, FindInDirection, serves both INavigable elements and engine
 * Selectables; it measures from the source's rectangle edge to a point on each candidate. It reads
 * positions as they are at that moment, so layouts must be up to date before links are built,
 * which checkForLayoutGroup can force. Navigate does no geometry: it only follows links already
 * stored on the elements.
 */
#include "ui/navigation/VeskoInputUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/logging/M.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Vesko::UI::Input {

namespace {

using Engine::UI::MoveDirection;
using Engine::UI::Selectable;
using Engine::Vector3;

// The engine's selectables place the start of a search the same way; their
// helper is reached through this name.
struct SelectableGeometry : Engine::UI::Selectable {
  using Selectable::GetPointOnRectEdge;
};


// Null for a plain transform as well as for a null one; callers then fall back to the transform's
// origin.
const Engine::UI::RectTransform* RectOf(const Engine::Transform* t) {
  return dynamic_cast<const Engine::UI::RectTransform*>(t);
}

// The world point a candidate is measured at: its rectangle's centre, or its
// origin.
Vector3 CandidatePoint(const Engine::Transform& t) {
  const Engine::UI::RectTransform* rect = RectOf(&t);
  return t.TransformPoint(rect ? Vector3(rect->rect().center(), 0.0f) : Vector3(0.0f));
}

// The search of both forms: accept(candidate) filters, transformOf gives a
// candidate's transform (null: skipped).
template <class T, class Accept, class TransformOf>
T* FindInDirection(const T* source, const Engine::Transform* sourceTransform, std::span<T* const> candidates,
                   Vector3 dir, bool wantsWrapAround, Accept&& accept, TransformOf&& transformOf) {
  if (sourceTransform == nullptr) return nullptr;
  const float length = glm::length(dir);
  // A direction shorter than 1e-5 becomes zero instead of being divided by its tiny length. Every
  // dot product below is then 0, so the search finds nothing.
  dir = length > 1e-5f ? dir / length : Vector3(0.0f);
  // The edge point is computed in the source's own space, so the world direction is first turned
  // back by the source's rotation.
  const Vector3 localDir = glm::inverse(sourceTransform->rotation()) * dir;
  const Vector3 start = sourceTransform->TransformPoint(
      VeskoInputUtils::GetPointOnRectEdge(RectOf(sourceTransform), Engine::Vector2(localDir)));

  T* bestPick = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  T* bestWrapPick = nullptr;
  float bestWrapScore = -std::numeric_limits<float>::infinity();
  for (T* candidate : candidates) {
    if (candidate == nullptr || candidate == source || !accept(*candidate)) continue;
    const Engine::Transform* t = transformOf(*candidate);
    if (t == nullptr) continue;
    const Vector3 v = CandidatePoint(*t) - start;
    // d is the distance along the direction, and s is the squared straight-line distance from the
    // start point.
    const float d = glm::dot(dir, v);
    const float s = glm::dot(v, v);
    // A candidate behind the start competes only for the wrap. At 100 straight behind it scores
    // 100 x 10000 = 1e6, at 200 it scores 200 x 40000 = 8e6, so the farther one wins.
    if (wantsWrapAround && d < 0.0f) {
      // Farthest behind wins the wrap.
      const float wrapScore = -d * s;
      if (wrapScore > bestWrapScore) {
        bestWrapScore = wrapScore;
        bestWrapPick = candidate;
      }
      continue;
    }
    // Drops candidates exactly sideways or at the start point. It also protects the division
    // below: a positive d means v is not zero, so s is not zero either.
    if (d <= 0.0f) continue;
    // Favours candidates that are near and well aligned. One 100 straight ahead scores 100 / 10000
    // = 0.01; one 50 ahead and 100 to the side scores 50 / 12500 = 0.004 and loses, although it is
    // less far along the direction.
    const float score = d / s;
    // The strict comparison lets the earlier candidate in the list win a tie.
    if (score > bestScore) {
      bestScore = score;
      bestPick = candidate;
    }
  }
  // The wrap pick counts only when nothing lies ahead, however far away the element ahead may be.
  if (bestPick == nullptr && wantsWrapAround) return bestWrapPick;
  return bestPick;
}

// Null when the element names no scene object; FindInDirection then skips it as a candidate, or
// finds nothing if it is the source.
const Engine::Transform* TransformOfNavigable(const INavigable& navigable) {
  const Engine::SceneObject* object = navigable.AsScenode();
  return object ? object->transform() : nullptr;
}

bool IsActiveObject(const Engine::SceneObject* object) {
  return object != nullptr && object->activeSelf() && object->activeInHierarchy();
}

// Lays out each layout group above the elements at most once per call.
class LayoutGroupsLaidOutOnce {
public:
  void Above(const Engine::SceneObject* element) {
    // The search for a group starts at the parent, so a layout group on the element itself is not
    // the one laid out for it.
    const Engine::SceneObject* parent = element ? element->parent() : nullptr;
    Engine::UI::LayoutGroup* group = parent ? parent->GetComponentInParent<Engine::UI::LayoutGroup>() : nullptr;
    if (group == nullptr || std::find(m_Done.begin(), m_Done.end(), group) != m_Done.end()) return;
    // Siblings usually share a group, so remembering it saves one forced rebuild per further
    // sibling. A group without a RectTransform is remembered too and not looked at again.
    m_Done.push_back(group);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(group->transform()))
      Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }

private:
  std::vector<const Engine::UI::LayoutGroup*> m_Done;
};

// The source's own axes: its rotation applied to up, down, right and left.
struct RotatedAxes {
  Vector3 up, down, right, left;
};
RotatedAxes AxesOf(const Engine::Transform* t) {
  // Without a transform the identity rotation is used, which gives the plain world axes.
  const Engine::Quaternion r = t ? t->rotation() : Engine::Quaternion(1, 0, 0, 0);
  return {r * Vector3(0, 1, 0), r * Vector3(0, -1, 0), r * Vector3(1, 0, 0), r * Vector3(-1, 0, 0)};
}

// Gives a reference into the caller's record, so assigning to it changes that record. Every value
// other than Left, Up and Right ends at Down, so callers must sort out None and unknown directions
// beforehand.
NavigableLink& LinkOf(INavigable::SNavigation& navigation, MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left: return navigation.Left;
    case MoveDirection::Up: return navigation.Up;
    case MoveDirection::Right: return navigation.Right;
    default: return navigation.Down;
  }
}

// Gives each element in array order the record make(previous, next)
// builds (null at the ends).
template <class T, class Make>
void Chain(std::span<T* const> items, Make&& make) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A null entry gets no links but still holds its place, so it cuts the chain: in A, null, B
    // neither A nor B is linked to the other.
    if (items[i] == nullptr) continue;
    T* previous = i > 0 ? items[i - 1] : nullptr;
    T* next = i + 1 < items.size() ? items[i + 1] : nullptr;
    items[i]->SetNavigation(make(previous, next));
  }
}

// Links of a chain: previous and next on one axis, nothing on the other.
void ChainNavigables(std::span<INavigable* const> navigables, bool horizontal) {
  // Each record starts empty and replaces the element's old one, so links set earlier on the other
  // axis are lost.
  Chain(navigables, [horizontal](INavigable* previous, INavigable* next) {
    INavigable::SNavigation navigation;
    (horizontal ? navigation.Left : navigation.Up) = previous;
    (horizontal ? navigation.Right : navigation.Down) = next;
    return navigation;
  });
}

// The explicit record of a chain.
void ChainSelectables(std::span<Selectable* const> selectables, bool horizontal) {
  Chain(selectables, [horizontal](Selectable* previous, Selectable* next) {
    Engine::UI::Navigation navigation;
    // Explicit mode makes the selectable use the four stored targets.
    navigation.mode = Engine::UI::Navigation::Mode::Explicit;
    navigation.wrapAround = false;
    (horizontal ? navigation.selectOnLeft : navigation.selectOnUp) = previous;
    (horizontal ? navigation.selectOnRight : navigation.selectOnDown) = next;
    return navigation;
  });
}

}  // namespace

// Throws for an unknown name and also for the name of None, so a caller always gets a real map.
EInputActionMap VeskoInputUtils::GetEnumValue(const Engine::InputActionMap& inputActionMap) {
  const std::optional<EInputActionMap> value = InputEnumNamed<EInputActionMap>(inputActionMap.name());
  if (!value || *value == EInputActionMap::None)
    throw std::invalid_argument("\"" + inputActionMap.name() + "\" is not the name of an input action map");
  return *value;
}

// Unlike the map and action lookups this one does not throw: an unknown scheme name counts as
// KeyboardMouse.
EControlScheme VeskoInputUtils::GetEnumValue(const Engine::InputControlScheme& controlScheme) {
  return InputEnumNamed<EControlScheme>(controlScheme.name()).value_or(EControlScheme::KeyboardMouse);
}

EInputAction VeskoInputUtils::GetEnumValue(const Engine::InputAction& inputAction) {
  const std::optional<EInputAction> value = InputEnumNamed<EInputAction>(inputAction.name());
  if (!value) throw std::invalid_argument("\"" + inputAction.name() + "\" is not the name of an input action");
  return *value;
}

void VeskoInputUtils::SetNavigableNeighbour(MoveDirection direction, INavigable* target, INavigable* neighbour) {
  if (target == nullptr) {
    QztLogger::M::LogWarning(kLogChannel, "No target navigable specified, aborting.");
    return;
  }
  // The record is a copy: one link is changed in it and the whole is stored back, which keeps the
  // other three. A null neighbour clears the link.
  INavigable::SNavigation navigation = target->GetNavigation();
  switch (direction) {
    case MoveDirection::Left:
    case MoveDirection::Up:
    case MoveDirection::Right:
    case MoveDirection::Down: LinkOf(navigation, direction) = neighbour; break;
    default: QztLogger::M::LogWarning(kLogChannel, "No direction specified, aborting."); break;
  }
  target->SetNavigation(navigation);
}

// Takes the first match in the order GetComponentsInChildren gives, not the one placed highest on
// screen. Selectables that are inactive, not interactable or excluded from navigation are passed
// over; null means none is left.
Engine::SceneObject* VeskoInputUtils::GetDefaultNavigableForTransform(const Engine::Transform* t) {
  if (t == nullptr || t->sceneObject() == nullptr) return nullptr;
  for (Selectable* selectable : t->sceneObject()->GetComponentsInChildren<Selectable>()) {
    if (selectable->IsActive() && selectable->IsInteractable() &&
        selectable->navigation().mode != Engine::UI::Navigation::Mode::None)
      return selectable->sceneObject();
  }
  return nullptr;
}

INavigable* VeskoInputUtils::FindNeighbourForNavigableInDirection(const INavigable* navigable,
                                                                  std::span<INavigable* const> candidateNeighbours,
                                                                  Vector3 dir, bool wantsWrapAround,
                                                                  bool checkNavigable) {
  if (navigable == nullptr) return nullptr;
  return FindInDirection<INavigable>(
      navigable, TransformOfNavigable(*navigable), candidateNeighbours, dir, wantsWrapAround,
      [checkNavigable](const INavigable& candidate) {
        // With checkNavigable off, inactive or disabled elements can be chosen too. With it on,
        // both the element and its scene object must be ready.
        return !checkNavigable || (candidate.IsNavigable() && IsActiveObject(candidate.AsScenode()));
      },
      TransformOfNavigable);
}

// Tries the four directions in a fixed order and stops at the first hit, so an element 500 above
// is preferred to one 10 to the right. With wrap-around on, the upward search can already return
// an element below, and the later directions are then not tried. The lost element's transform is
// still read, so it must not have been destroyed yet.
INavigable* VeskoInputUtils::FindReplacementForLostNavigable(const INavigable* navigable,
                                                             std::span<INavigable* const> candidateNeighbours,
                                                             bool wantsWrapAround, bool checkNavigable) {
  if (navigable == nullptr) return nullptr;
  const RotatedAxes axes = AxesOf(TransformOfNavigable(*navigable));
  for (const Vector3& dir : {axes.up, axes.down, axes.right, axes.left}) {
    if (INavigable* found =
            FindNeighbourForNavigableInDirection(navigable, candidateNeighbours, dir, wantsWrapAround, checkNavigable))
      return found;
  }
  return nullptr;
}

// Searches each direction on its own, so one neighbour can fill two links: an element 50 up and 50
// right of the start lies ahead both upwards and to the right. A direction without a match leaves
// its link empty, and a null element gives an empty record.
INavigable::SNavigation VeskoInputUtils::CreateNavigation(const INavigable* navigable,
                                                         std::span<INavigable* const> candidateNeighbours,
                                                         bool wantsWrapAround, bool checkNavigable) {
  INavigable::SNavigation navigation;
  if (navigable == nullptr) return navigation;
  const RotatedAxes axes = AxesOf(TransformOfNavigable(*navigable));
  auto find = [&](const Vector3& dir) {
    return FindNeighbourForNavigableInDirection(navigable, candidateNeighbours, dir, wantsWrapAround, checkNavigable);
  };
  navigation.Up = find(axes.up);
  navigation.Down = find(axes.down);
  navigation.Right = find(axes.right);
  navigation.Left = find(axes.left);
  return navigation;
}

void VeskoInputUtils::CreateAutoNavigationForNavigables(std::span<INavigable* const> navigables,
                                                        bool checkForLayoutGroup, bool wantsWrapAround,
                                                        bool checkNavigable) {
  LayoutGroupsLaidOutOnce layouts;
  for (INavigable* navigable : navigables) {
    if (navigable == nullptr) continue;
    // The layout has to come before CreateNavigation, which measures the elements where they stand
    // now.
    if (checkForLayoutGroup) layouts.Above(navigable->AsScenode());
    // The whole list serves as candidates; the search itself leaves out the element being linked.
    navigable->SetNavigation(CreateNavigation(navigable, navigables, wantsWrapAround, checkNavigable));
  }
}

void VeskoInputUtils::CreateHorizontalNavigationForNavigables(std::span<INavigable* const> navigables) {
  ChainNavigables(navigables, true);
}

void VeskoInputUtils::CreateVerticalNavigationForNavigables(std::span<INavigable* const> navigables) {
  ChainNavigables(navigables, false);
}

void VeskoInputUtils::Navigate(Engine::UI::AxisEventData& eventData, INavigable* source) {
  const MoveDirection direction = eventData.moveDir;
  switch (direction) {
    case MoveDirection::Left:
    case MoveDirection::Up:
    case MoveDirection::Right:
    case MoveDirection::Down: break;
    // None is a normal event without a direction and is ignored, whereas a value outside the enum
    // throws.
    case MoveDirection::None: return;
    default:
      throw std::out_of_range("Navigate: move direction " + std::to_string(static_cast<int>(direction)) +
                              " is none of Left, Up, Right, Down and None");
  }
  // The elements passed so far: a link back to one of them is a loop with
  // nothing navigable in it.
  std::vector<const INavigable*> passed;
  // Passes over elements that cannot take the selection now: with A linked to B and B to C, a move
  // from A selects C while B is disabled. It stops without a change at an empty link.
  for (INavigable* current = source; current != nullptr;) {
    passed.push_back(current);
    INavigable::SNavigation navigation = current->GetNavigation();
    // LinkOf needs a record it can refer to, hence the named copy above. get() reads a link to a
    // destroyed element as null, which ends the walk.
    INavigable* next = LinkOf(navigation, direction).get();
    if (next == nullptr) return;
    // Tested before the loop check, so a link that leads back to a navigable source selects that
    // source again.
    if (next->IsNavigable()) {
      eventData.SetSelectedObject(next->AsScenode());
      return;
    }
    // Without this stop, two disabled elements linked to each other would keep the walk going
    // forever.
    if (std::find(passed.begin(), passed.end(), next) != passed.end()) return;
    current = next;
  }
}

Vector3 VeskoInputUtils::GetPointOnRectEdge(const Engine::UI::RectTransform* rect, Engine::Vector2 dir) {
  if (rect == nullptr) return Vector3(0.0f);
  // A direction this short counts as none: the centre.
  if (glm::dot(dir, dir) < 1e-10f) dir = Engine::Vector2(0.0f);
  return SelectableGeometry::GetPointOnRectEdge(rect, dir);
}

Selectable* VeskoInputUtils::FindNeighbourForSelectableInDirection(const Selectable* selectable,
                                                                   std::span<Selectable* const> candidateNeighbours,
                                                                   Vector3 dir, bool wantsWrapAround,
                                                                   bool checkNavigable) {
  if (selectable == nullptr) return nullptr;
  return FindInDirection<Selectable>(
      selectable, selectable->transform(), candidateNeighbours, dir, wantsWrapAround,
      [checkNavigable](const Selectable& candidate) {
        // Active state and navigation mode are tested whatever checkNavigable says; the flag adds
        // only the interactable test. The INavigable search differs, as it tests nothing when the
        // flag is off.
        return candidate.navigation().mode != Engine::UI::Navigation::Mode::None &&
               IsActiveObject(candidate.sceneObject()) && (!checkNavigable || candidate.IsInteractable());
      },
      [](const Selectable& candidate) -> const Engine::Transform* { return candidate.transform(); });
}

Engine::UI::Navigation VeskoInputUtils::CreateSelectableNavigation(const Selectable* selectable,
                                                                  std::span<Selectable* const> candidateNeighbours,
                                                                  bool wantsWrapAround, bool checkNavigable) {
  Engine::UI::Navigation navigation;
  navigation.mode = Engine::UI::Navigation::Mode::Explicit;
  // Wrapping is settled while the links are built: wantsWrapAround may already put a wrapped
  // element into a link, and the record itself keeps its flag off.
  navigation.wrapAround = false;
  // A null selectable still gives an explicit record, with no targets set here.
  if (selectable == nullptr) return navigation;
  const RotatedAxes axes = AxesOf(selectable->transform());
  auto find = [&](const Vector3& dir) {
    return FindNeighbourForSelectableInDirection(selectable, candidateNeighbours, dir, wantsWrapAround,
                                                 checkNavigable);
  };
  navigation.selectOnUp = find(axes.up);
  navigation.selectOnDown = find(axes.down);
  navigation.selectOnLeft = find(axes.left);
  navigation.selectOnRight = find(axes.right);
  return navigation;
}

void VeskoInputUtils::CreateAutoNavigationForSelectables(std::span<Selectable* const> selectables,
                                                         bool checkForLayoutGroup) {
  LayoutGroupsLaidOutOnce layouts;
  for (Selectable* selectable : selectables) {
    if (selectable == nullptr) continue;
    if (checkForLayoutGroup) layouts.Above(selectable->sceneObject());
    // Links are built without wrap-around and without the interactable test, so a selectable that
    // is disabled for now still gets linked as a neighbour.
    selectable->SetNavigation(CreateSelectableNavigation(selectable, selectables, false, false));
  }
}

void VeskoInputUtils::CreateHorizontalNavigationForSelectables(std::span<Selectable* const> selectables) {
  ChainSelectables(selectables, true);
}

void VeskoInputUtils::CreateVerticalNavigationForSelectables(std::span<Selectable* const> selectables) {
  ChainSelectables(selectables, false);
}

}  // namespace Vesko::UI::Input
