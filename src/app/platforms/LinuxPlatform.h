#pragma once
// The desktop Linux binding. It is the phone binding (so typed lookups of
// the phone binding and the hub hand-over find it, and the same resolver
// settles cloud conflicts) with the desktop's storage: the key-value store
// in "SaveData.vz2", the cloud-save cache in "CloudSaveData.vz2" and match
// saves in "SaveGames/*.vz2", all in the data folder. There is no social
// SDK to start, and no share sheet: a shared text goes to the clipboard,
// ready to paste.
//
// Command line, read before the storage is installed:
//   -persistentPathOverride <dir>  the data folder (a later one wins; with
//                                  nothing after it, it is ignored)
//   -resetPlayerPrefs              empties the key-value store at start-up

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/platforms/VeskoOrbixPlatform.h"

namespace Vesko::Platforms {

class LinuxPlatform : public VeskoOrbixPlatform {
public:
  static constexpr const char* kPersistentPathOverrideFlag = "-persistentPathOverride";
  static constexpr const char* kResetPlayerPrefsFlag = "-resetPlayerPrefs";
  // The text of an accepted game invitation, as one argument ("+lobby 1234"):
  // the desktop has no platform invitations, so a launcher passes it on.
  static constexpr const char* kInviteFlag = "-invite";

  struct CommandLine {
    std::optional<std::string> PersistentPathOverride;
    bool ResetPlayerPrefs = false;
    std::optional<std::string> Invite;
  };
  // The desktop options among the arguments (the program name first).
  static CommandLine ReadCommandLine(const std::vector<std::string>& args);

  LinuxPlatform() = default;

  void _InitializeSystems(Engine::SceneObject* parent) override;
  void _Init() override;
  std::shared_ptr<Qzt::Storage::PersistentStorage> _CreatePersistentStorageHandler() override;
  void ShowShareSheet(const std::string& text) override;
  // The invitation given on the command line, once.
  std::string PopGameParameters() override { return std::exchange(m_PendingInvite, std::string()); }

protected:
  std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> _CreateCloudSaveCache() override;

  bool m_ResetPlayerPrefs = false;
  std::string m_PendingInvite;
};

}  // namespace Vesko::Platforms
