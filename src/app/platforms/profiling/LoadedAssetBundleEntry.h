#pragma once
// One line of the loaded-collections overlay: the collection's name and
// context tag, and a button that unloads it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Button;
class TextLabel;
}  // namespace Engine::UI

namespace Qzt::Profiling {

class LoadedAssetBundleEntry : public Engine::Cloneable<LoadedAssetBundleEntry> {
public:
  void SetLabel(Engine::UI::TextLabel* label);
  Engine::UI::TextLabel* label() const;
  void SetUnloadButton(Engine::UI::Button* button);
  Engine::UI::Button* unloadButton() const;

  // Shows "name (contextTag)" and makes the button, as its only click
  // handler, unload that collection together with every object loaded from
  // it: a developer unloading by hand wants the memory back.
  void Populate(const std::string& name, const std::string& contextTag);
  const std::string& bundleName() const { return m_BundleName; }

private:
  Engine::Ref<Engine::UI::TextLabel> m_Label;
  Engine::Ref<Engine::UI::Button> m_UnloadButton;
  std::string m_BundleName;
};

}  // namespace Qzt::Profiling
