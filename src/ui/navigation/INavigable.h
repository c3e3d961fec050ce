#pragma once
// An element that gamepad and keyboard users move the UI selection to: it
// keeps four links (up, down, right, left) to its neighbours, says whether it
// may take the selection now, and names the scene object the UI event system
// selects. It also takes the event system's select, deselect, move, submit
// and cancel events.
//
// A link holds its neighbour weakly: a link to an element that was destroyed
// (its component, or its scene object) reads as none. A neighbour that is a
// component is held by a handle to it, so a clone of a linked group (a
// template instantiated) links to the clone's own elements.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Vesko::UI::Input {

class INavigable;

// One link: the neighbour, or none once its scene object is gone.
class NavigableLink {
public:
  NavigableLink() = default;
  NavigableLink(INavigable* navigable);  // NOLINT(google-explicit-constructor): a link reads as its target
  INavigable* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const NavigableLink& other) const { return get() == other.get(); }

private:
  // A neighbour that is a component (the usual case).
  Engine::Ref<INavigable> m_Component;
  // Any other neighbour, alive while its scene object is.
  INavigable* m_Navigable = nullptr;
  Engine::Ref<Engine::SceneObject> m_Object;
};

class INavigable : public virtual Engine::UI::ISelectHandler,
                   public virtual Engine::UI::IDeselectHandler,
                   public virtual Engine::UI::IMoveHandler,
                   public virtual Engine::UI::ISubmitHandler,
                   public virtual Engine::UI::ICancelHandler {
public:
  struct SNavigation {
    NavigableLink Up;
    NavigableLink Down;
    NavigableLink Right;
    NavigableLink Left;
    // At least one link is set.
    bool IsValid() const { return Up || Down || Right || Left; }
  };

  virtual void SetNavigation(const SNavigation& navigation) = 0;
  virtual SNavigation GetNavigation() const = 0;
  // Whether the element may take the selection now.
  virtual bool IsNavigable() const = 0;
  // The object the UI event system selects; never null while the element lives.
  virtual Engine::SceneObject* AsScenode() const = 0;
};

inline NavigableLink::NavigableLink(INavigable* navigable) : m_Component(navigable) {
  if (navigable != nullptr && !m_Component) {
    m_Navigable = navigable;
    m_Object = navigable->AsScenode();
  }
}

inline INavigable* NavigableLink::get() const {
  if (INavigable* component = m_Component.get()) return component;
  return m_Object.get() ? m_Navigable : nullptr;
}

}  // namespace Vesko::UI::Input
