#pragma once
// An image that loads its picture by path when it starts (from a collection,
// under a context tag) and lets go of it when destroyed. An empty path
// leaves the picture the content gave it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
}

namespace Vesko::UI {

class LoadableAssetImage : public Engine::Cloneable<LoadableAssetImage> {
public:
  void SetAsset(std::string path, std::string bundleName, std::string contextTag);

  const std::string& AssetPath() const { return m_AssetPath; }

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  std::string m_AssetPath;
  std::string m_AssetBundleName;
  std::string m_ContextTag;
  Engine::Ref<Engine::UI::Image> m_Image;
};

}  // namespace Vesko::UI
