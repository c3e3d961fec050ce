#include "app/platforms/LinuxPlatform.h"

#include "app/platforms/PlatformStorage.h"
#include "app/platforms/QztPlugin.h"
#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/ui/events/SdlTextInput.h"

namespace Vesko::Platforms {

using Qzt::Platforms::QztPlugin;

LinuxPlatform::CommandLine LinuxPlatform::ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine options;
  // The program's own name is never an option.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == kResetPlayerPrefsFlag) {
      options.ResetPlayerPrefs = true;
    } else if (args[i] == kPersistentPathOverrideFlag) {
      if (i + 1 >= args.size()) {
        QztPlugin::LogWarningFormat(kLogChannel, "{0} needs a folder after it; ignored", kPersistentPathOverrideFlag);
        break;
      }
      const std::string& folder = args[i + 1];
      // An option after it means the folder was left out: taking the option
      // for a folder would scatter the player's files under that name.
      if (folder.empty() || folder.front() == '-') {
        QztPlugin::LogWarningFormat(kLogChannel, "{0} needs a folder after it, not '{1}'; ignored",
                                    kPersistentPathOverrideFlag, folder);
        continue;
      }
      options.PersistentPathOverride = folder;
      ++i;
    } else if (args[i] == kInviteFlag) {
      if (i + 1 >= args.size()) {
        QztPlugin::LogWarningFormat(kLogChannel, "{0} needs the invitation's text after it; ignored", kInviteFlag);
        break;
      }
      options.Invite = args[++i];
    }
  }
  return options;
}

void LinuxPlatform::_InitializeSystems(Engine::SceneObject* /*parent*/) {
  const CommandLine options = ReadCommandLine(Engine::Application::CommandLineArgs());
  if (options.PersistentPathOverride) {
    // Made (and marked as ours) here when it is new, as the default folder is.
    Engine::Application::CreateDataFolder(*options.PersistentPathOverride);
    Qzt::FileSystem::Application::SetPersistentDataPath(*options.PersistentPathOverride);
  }
  m_ResetPlayerPrefs = options.ResetPlayerPrefs;
  m_PendingInvite = options.Invite.value_or("");
  QztPlugin::Log(kLogChannel, "Data folder: " + Qzt::FileSystem::Application::persistentDataPath());
}

void LinuxPlatform::_Init() {
  Qzt::Storage::PersistentStorage::Init(_CreatePersistentStorageHandler());
  if (m_ResetPlayerPrefs) {
    QztPlugin::LogFormat(kLogChannel, "{0}: emptying the player's stored settings and progress", kResetPlayerPrefsFlag);
    Qzt::Storage::PersistentStorage::DeleteAll();
  }
  _InitSaveStorage();
  _InitSocialSdk();
}

std::shared_ptr<Qzt::Storage::PersistentStorage> LinuxPlatform::_CreatePersistentStorageHandler() {
  return PlatformStorage::CreateFileStorage(PlatformStorage::kSaveDataFile);
}

std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> LinuxPlatform::_CreateCloudSaveCache() {
  return Qzt::Storage::CloudSave::CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxPlayer);
}

void LinuxPlatform::ShowShareSheet(const std::string& text) {
  // SDL's clipboard while a window runs; a headless run keeps it in the process.
  Engine::UI::SdlTextInput::SetClipboard(text);
  QztPlugin::LogFormat(kLogChannel, "Shared to the clipboard: {0}", text);
}

}  // namespace Vesko::Platforms
