#pragma once
// An event member of a scene component that can be cloned: a clone starts
// with no listeners of its own (the original's listeners stay with it).

#include "engine/runtime/Event.h"

namespace Vesko::View {

template <class... Args>
class CloneFreshEvent : public Engine::Event<Args...> {
public:
  CloneFreshEvent() = default;
  CloneFreshEvent(const CloneFreshEvent&) : Engine::Event<Args...>() {}
  CloneFreshEvent& operator=(const CloneFreshEvent&) { return *this; }
};

}  // namespace Vesko::View
