#pragma once
// The transport of the cloud copy: whether the cloud can be reached for
// this player now, and downloading or uploading the record. Each call
// answers exactly once, on the main thread, whatever happens inside the
// transport (CloudSaveStorage runs one synchronisation at a time and waits
// for that answer).

#include <functional>
#include <memory>
#include <string>

namespace Qzt::Storage::CloudSave {

class SyncedSaveData;

// What a download found. A failed download says nothing about the cloud: it
// must never be taken for "no cloud copy", or the next upload could replace
// a newer save made on another device.
struct CloudDownloadResult {
  enum class EStatus {
    Downloaded,   // Data holds the cloud copy
    NoCloudSave,  // the cloud holds no copy for this player
    Failed,       // the cloud could not be asked, or its copy could not be read (Error says why)
  };

  EStatus Status = EStatus::Failed;
  std::shared_ptr<SyncedSaveData> Data;
  std::string Error;

  static CloudDownloadResult Downloaded(std::shared_ptr<SyncedSaveData> data) {
    return {EStatus::Downloaded, std::move(data), {}};
  }
  static CloudDownloadResult NoCloudSave() { return {EStatus::NoCloudSave, nullptr, {}}; }
  static CloudDownloadResult Failed(std::string error) { return {EStatus::Failed, nullptr, std::move(error)}; }
};

class CloudSaveHandler {
public:
  using DownloadCallback = std::function<void(const CloudDownloadResult&)>;
  using UploadCallback = std::function<void(bool success)>;

  virtual ~CloudSaveHandler() = default;

  virtual bool IsAvailable() = 0;
  virtual void Download(DownloadCallback onDownloaded) = 0;
  // Stores the record as the cloud copy; the record is read during the call.
  virtual void Upload(const SyncedSaveData& data, UploadCallback onDone) = 0;
};

}  // namespace Qzt::Storage::CloudSave
