/*
 * Fills the image on the same object from a stored path. SetAsset only stores the strings, so it
 * must be called before Start, which loads once; Awake must have found the image by then.
 */
#include "ui/widgets/LoadableAssetImage.h"

#include <utility>

#include "core/resources/ResourceSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/core/Image.h"

namespace Vesko::UI {

void LoadableAssetImage::SetAsset(std::string path, std::string bundleName, std::string contextTag) {
  m_AssetPath = std::move(path);
  m_AssetBundleName = std::move(bundleName);
  m_ContextTag = std::move(contextTag);
}

void LoadableAssetImage::Awake() { m_Image = GetComponent<Engine::UI::Image>(); }

void LoadableAssetImage::Start() {
  if (m_AssetPath.empty()) return;
  Engine::UI::Image* image = m_Image.get();
  if (!image) return;
  // A missing picture is logged by the resource system; the image stays empty.
  image->SetSprite(Qzt::ResourceSystem::ResourceSystem::Load<Engine::Sprite>(m_AssetPath, m_AssetBundleName, m_ContextTag));
}

void LoadableAssetImage::OnDestroy() {
  // The image's sprite is cleared even when the path was empty and nothing was loaded here.
  if (Engine::UI::Image* image = m_Image.get()) image->SetSprite(nullptr);
}

}  // namespace Vesko::UI
