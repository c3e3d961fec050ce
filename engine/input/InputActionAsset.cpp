#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"
#include "engine/input/CaseInsensitive.h"

namespace Engine {

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
  if (InputActionMap* existing = FindActionMap(name)) {
    Log::Error("Input action asset \"" + m_Name + "\" already has a map \"" + name + "\"");
    return *existing;
  }
  m_Maps.push_back(std::make_unique<InputActionMap>(std::move(name)));
  return *m_Maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& m : m_Maps)
    if (Detail::EqualsIgnoringCase(m->name(), name)) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
  std::size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    InputActionMap* map = FindActionMap(path.substr(0, slash));
    return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : m_Maps)
    if (InputAction* a = m->FindAction(path)) return a;
  return nullptr;
}

void InputActionAsset::Enable() {
  for (const auto& m : m_Maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& m : m_Maps) m->Disable();
}

}  // namespace Engine
