#pragma once
// The game's editor binding: the shared layout with the editor's own files
// ("EditorSaveData.vz2", "EditorCloudSaveData.vz2"), and, once the platform
// client hands over its hub manager, identity and avatars from an inner
// phone binding over that hub. Cross-play follows the player's setting.

#include <memory>

#include "app/platforms/EditorPlatform.h"

namespace Qzt::Hub {
class HubManager;
}

namespace Vesko {

class VeskoOrbixPlatform;

class VeskoEditorPlatform : public Qzt::Platforms::EditorPlatform {
public:
  static constexpr const char* kCrossPlaySettingKey = "settings_crossplay_enabled";

  VeskoEditorPlatform();
  ~VeskoEditorPlatform() override;

  void _Init() override;
  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override;

  const std::shared_ptr<Qzt::Hub::HubManager>& HubManager() const { return m_HubManager; }
  void SetHubManager(std::shared_ptr<Qzt::Hub::HubManager> hubManager);

  std::string GetUserId() override;
  std::string GetDisplayName() override;
  std::shared_ptr<Engine::Sprite> GetAvatar(const std::string& userId) override;
  std::optional<std::string> GetAvatarUrl(const std::string& userId) override;
  bool CrossplayEnabled() override;

private:
  std::shared_ptr<Qzt::Hub::HubManager> m_HubManager;
  std::unique_ptr<VeskoOrbixPlatform> m_OrbixPlatform;
};

}  // namespace Vesko
