/*
 * Keeps callbacks as shared entries with an id and a removed flag, so that Invoke can walk a copy
 * of the list while callbacks add, remove or clear entries.
 */
#include "engine/input/InputActionEvent.h"

#include <algorithm>

namespace Engine {

int InputActionEvent::Add(Callback callback) {
  // Ids start at 1, so 0 means nothing was added.
  if (!callback) return 0;
  int id = m_NextId++;
  m_Entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
  return id;
}

void InputActionEvent::Remove(int id) {
  auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const auto& e) { return e->id == id; });
  if (it == m_Entries.end()) return;
  (*it)->removed = true;
  m_Entries.erase(it);
}

void InputActionEvent::Clear() {
  for (auto& e : m_Entries) e->removed = true;
  m_Entries.clear();
}

void InputActionEvent::Invoke(const InputActionContext& context) const {
  const auto snapshot = m_Entries;
  for (const auto& e : snapshot)
    if (!e->removed) e->callback(context);
}

}  // namespace Engine
