/*
 * Gives the editor file-backed storage and forwards identity and avatar questions to an inner
 * VeskoOrbixPlatform, which SetHubManager creates. Before that call the id and name are empty, the
 * avatar is null and there is no URL. SetHubManager does not run the inner binding's _Init, so the
 * storage installed here stays in place.
 */
#include "app/platforms/VeskoEditorPlatform.h"

#include "app/platforms/PlatformStorage.h"
#include "app/platforms/VeskoOrbixPlatform.h"
#include "app/settings/SettingsController.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "engine/core/Application.h"
#include "orbix/HubManager.h"

namespace Vesko {

// Defined here, where VeskoOrbixPlatform is a complete type, because the unique_ptr member needs
// that to destroy it.
VeskoEditorPlatform::VeskoEditorPlatform() = default;
VeskoEditorPlatform::~VeskoEditorPlatform() = default;

void VeskoEditorPlatform::_Init() {
  EditorPlatform::_Init();
  PlatformStorage::InstallSaveGamesAndCloudSaves(
      Qzt::Storage::CloudSave::CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxEditor));
}

std::shared_ptr<Qzt::Storage::PersistentStorage> VeskoEditorPlatform::_CreatePersistentStorageHandler() {
  return PlatformStorage::CreateFileStorage(PlatformStorage::kEditorSaveDataFile);
}

void VeskoEditorPlatform::SetHubManager(std::shared_ptr<Qzt::Hub::HubManager> hubManager) {
  // Copied, as the same pointer is moved into the inner binding below.
  m_HubManager = hubManager;
  // A second call replaces the earlier inner binding, whose destructor removes its hub listeners
  // and whose kept pictures go with it.
  m_OrbixPlatform = std::make_unique<VeskoOrbixPlatform>();
  // The inner binding's pictures are this binding's news.
  m_OrbixPlatform->OnNewAvatarAvailable.Add([this](const std::string& avatarId) { _InvokeOnNewAvatarAvailable(avatarId); });
  // Comes after the listener is added, so a picture that arrives as soon as the hub is connected
  // is still announced.
  m_OrbixPlatform->SetHubManager(std::move(hubManager));
}

std::string VeskoEditorPlatform::GetUserId() { return m_OrbixPlatform ? m_OrbixPlatform->GetUserId() : std::string(); }

std::string VeskoEditorPlatform::GetDisplayName() {
  return m_OrbixPlatform ? m_OrbixPlatform->GetDisplayName() : std::string();
}

std::shared_ptr<Engine::Sprite> VeskoEditorPlatform::GetAvatar(const std::string& userId) {
  return m_OrbixPlatform ? m_OrbixPlatform->GetAvatar(userId) : nullptr;
}

std::optional<std::string> VeskoEditorPlatform::GetAvatarUrl(const std::string& userId) {
  return m_OrbixPlatform ? m_OrbixPlatform->GetAvatarUrl(userId) : std::nullopt;
}

// The setting defaults to 1, so cross-play is on until the player changes it; a stored value other
// than 1 turns it off.
bool VeskoEditorPlatform::CrossplayEnabled() { return SettingsController::GetInt(kCrossPlaySettingKey, 1) == 1; }

}  // namespace Vesko
