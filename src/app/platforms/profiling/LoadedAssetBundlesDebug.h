#pragma once
// The loaded-collections overlay: one entry per collection the resource
// system holds, in load order, rebuilt on the first frame after the list
// changes. The entries start hidden; Toggle shows or hides them all.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Transform;
}

namespace Qzt::Profiling {

class LoadedAssetBundleEntry;

class LoadedAssetBundlesDebug : public Engine::Cloneable<LoadedAssetBundlesDebug> {
public:
  // Where the entries go.
  void SetLabelsParent(Engine::Transform* parent);
  // The entry every line is copied from (usually a template's).
  void SetEntryTemplate(const LoadedAssetBundleEntry* entryTemplate);

  void Toggle();
  bool shown() const { return m_Show; }
  // The live entries, in the order of loadedBundles().
  std::vector<LoadedAssetBundleEntry*> entries() const;
  const std::vector<std::string>& loadedBundles() const { return m_LoadedBundles; }

protected:
  void Update() override;

private:
  void _Rebuild(const std::vector<std::string>& loaded);

  Engine::Ref<Engine::Transform> m_LabelsParent;
  Engine::Ref<const LoadedAssetBundleEntry> m_EntryTemplate;
  std::vector<std::string> m_LoadedBundles;
  std::vector<Engine::Ref<LoadedAssetBundleEntry>> m_Entries;
  bool m_Show = false;
};

}  // namespace Qzt::Profiling
