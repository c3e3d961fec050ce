#pragma once
// The cloud-save transport over the platform client's hub: the running
// game's cloud save holds the synchronised record as its data object.
// Every call answers exactly once: a reply that does not come within the
// time-out, an error raised inside the platform client and a data object that
// is not a record all end the call as a failure, never as "no cloud copy".

#include <memory>

#include "core/storage/cloud/CloudSaveHandler.h"

namespace Qzt::Hub {

class HubManager;

class OrbixCloudSaveHandler : public Storage::CloudSave::CloudSaveHandler {
public:
  // Seconds the platform is given to answer one call.
  static constexpr int kTimeoutSeconds = 15;

  explicit OrbixCloudSaveHandler(std::shared_ptr<HubManager> hubManager);

  bool IsAvailable() override;
  void Download(DownloadCallback onDownloaded) override;
  void Upload(const Storage::CloudSave::SyncedSaveData& data, UploadCallback onDone) override;

  const std::shared_ptr<HubManager>& GetHubManager() const { return m_HubManager; }

private:
  std::shared_ptr<HubManager> m_HubManager;
};

}  // namespace Qzt::Hub
