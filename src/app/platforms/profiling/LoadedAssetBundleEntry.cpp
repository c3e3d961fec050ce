/*
 * Ties a label and an unload button to one named collection. The label and button must be set
 * before Populate, which skips a missing one and does not fill it in later.
 */
#include "app/platforms/profiling/LoadedAssetBundleEntry.h"

#include "core/resources/ResourceSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextLabel.h"

namespace Qzt::Profiling {

void LoadedAssetBundleEntry::SetLabel(Engine::UI::TextLabel* label) { m_Label = label; }
Engine::UI::TextLabel* LoadedAssetBundleEntry::label() const { return m_Label.get(); }
void LoadedAssetBundleEntry::SetUnloadButton(Engine::UI::Button* button) { m_UnloadButton = button; }
Engine::UI::Button* LoadedAssetBundleEntry::unloadButton() const { return m_UnloadButton.get(); }

void LoadedAssetBundleEntry::Populate(const std::string& name, const std::string& contextTag) {
  m_BundleName = name;
  if (Engine::UI::TextLabel* label = m_Label.get()) label->SetText(name + " (" + contextTag + ")");
  if (Engine::UI::Button* button = m_UnloadButton.get()) {
    // Without this, filling the entry again would leave the earlier handler on the button, and one
    // click would unload both collections.
    button->onClick().RemoveAll();
    // The handler captures its own copy of the name, as the argument may be gone by the time of
    // the click.
    button->onClick().Add(this, [name] { ResourceSystem::ResourceSystem::UnloadCollection(name, true); });
  }
}

}  // namespace Qzt::Profiling
