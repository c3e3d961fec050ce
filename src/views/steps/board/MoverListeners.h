#pragma once
// The listeners a token step adds to a mover's events, removed together by
// Clear (or when the holder goes), so that a mover never calls into a step
// that is gone. A mover destroyed meanwhile has nothing left to remove.
//
//   m_Listeners.Add(*mover, &NavMeshAgentMover::OnNearDestination,
//                   [this](const std::string& id) { _OnNear(id); });

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "views/board/NavMeshAgentMover.h"

namespace Vesko::Feedback {

class MoverListeners {
public:
  MoverListeners() = default;
  MoverListeners(const MoverListeners&) = delete;
  MoverListeners& operator=(const MoverListeners&) = delete;
  ~MoverListeners() { Clear(); }

  template <class... Args>
  void Add(View::NavMeshAgentMover& mover, Engine::Event<Args...> View::NavMeshAgentMover::*event,
           std::type_identity_t<std::function<void(Args...)>> handler) {
    const Engine::ListenerId id = (mover.*event).Add(std::move(handler));
    // A mover that is a scene component is reached through a handle that
    // reads null once it is destroyed; any other is taken to outlive this.
    Engine::Ref<View::NavMeshAgentMover> ref(&mover);
    View::NavMeshAgentMover* untracked = ref.IsAlive() ? nullptr : &mover;
    m_Removers.push_back([ref, untracked, event, id] {
      View::NavMeshAgentMover* alive = untracked ? untracked : ref.get();
      if (alive) (alive->*event).Remove(id);
    });
  }
  void Clear() {
    for (auto& remove : m_Removers) remove();
    m_Removers.clear();
  }
  bool Empty() const { return m_Removers.empty(); }

private:
  std::vector<std::function<void()>> m_Removers;
};

}  // namespace Vesko::Feedback
