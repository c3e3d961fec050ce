/*
 * Keeps a local cached record in step with a cloud copy through a queue that runs one
 * synchronisation at a time. Public calls add a request; StartNext takes the front one, and its
 * Run function works through handler callbacks until Finish frees the slot and starts the next.
 * Cache, resolver, handler and queue live in one static State without locks, so everything must
 * stay on the main thread. Init and SetCloudSaveHandler have to come first, as a request that
 * finds no usable handler is logged and dropped, not retried.
 */
#include "core/storage/cloud/CloudSaveStorage.h"

#include <deque>
#include <type_traits>
#include <exception>
#include <utility>
#include <vector>

#include "core/filesystem/Application.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PlayerPrefsCustomPersistentStorage.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "core/storage/cloud/CloudSaveHandler.h"
#include "core/storage/cloud/CloudSaveResolver.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace Qzt::Storage::CloudSave {

namespace {

using SavePtr = std::shared_ptr<SyncedSaveData>;

// One requested synchronisation. Requests of one kind that wait together
// become one: their resolve-required callbacks are all kept, and a later
// ManualResolve choice replaces an earlier one.
struct PendingSync {
  enum class EKind { Download, ManualResolve, Upload };
  EKind Kind;
  std::vector<CloudSaveStorage::ResolveRequiredCallback> OnResolveRequired;
  SavePtr ToKeep;
};

// Shared by all the functions below. Running is true from the moment a request leaves Queue until
// Finish, including the time spent waiting for a handler's answer.
struct State {
  std::shared_ptr<CloudSaveStorage::Cache> Cache;
  std::shared_ptr<CloudSaveResolver> Resolver;
  std::shared_ptr<CloudSaveHandler> Handler;
  bool Running = false;
  std::deque<PendingSync> Queue;
  // Raised by ResetForTests, so callbacks of a dropped synchronisation that
  // arrive late change nothing.
  unsigned Generation = 0;
};

State& S() {
  static State state;
  return state;
}

// A handler without a resolver counts as unavailable, because later steps dereference Resolver
// without a check of their own. An exception from the handler is also taken as unavailable.
bool HandlerAvailable() {
  const auto& handler = S().Handler;
  if (!handler) return false;
  if (!S().Resolver) {
    Engine::Log::Error("[CloudSaveStorage] No CloudSaveResolver: CloudSaveStorage.Init was not called");
    return false;
  }
  try {
    return handler->IsAvailable();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[CloudSaveStorage] CloudSaveHandler.IsAvailable failed: ") + e.what());
    return false;
  }
}

// Wraps a continuation so that it runs at most once, and not at all after
// the storage was reset: a handler that answers twice must not end (and so
// start) synchronisations twice.
template <class... Args>
std::function<void(Args...)> Once(std::type_identity_t<std::function<void(Args...)>> fn) {
  // Shared through a pointer because std::function copies its target: every copy handed to a
  // handler must see the same flag.
  auto done = std::make_shared<bool>(false);
  const unsigned generation = S().Generation;
  return [fn = std::move(fn), done, generation](Args... args) {
    // The flag is set before fn runs, so a second answer arriving from inside fn is ignored too.
    if (*done || generation != S().Generation) return;
    *done = true;
    fn(std::forward<Args>(args)...);
  };
}

void StartNext();

// Every path of a Run function has to end here exactly once. A path that missed it would leave
// Running true, and the requests still waiting would never start.
void Finish() {
  S().Running = false;
  StartNext();
}

// Turns an exception from the handler into a Failed result, so continuations have one error path.
// If the handler had already answered before throwing, the wrapper discards this second answer.
void Download(CloudSaveHandler::DownloadCallback onDownloaded) {
  auto once = Once<const CloudDownloadResult&>(std::move(onDownloaded));
  try {
    S().Handler->Download(once);
  } catch (const std::exception& e) {
    once(CloudDownloadResult::Failed(e.what()));
  }
}

void LogDownloadFailed(const char* operation, const CloudDownloadResult& result) {
  Engine::Log::Error(std::string("[CloudSaveStorage] ") + operation +
                     ": couldn't read the cloud save, leaving both copies alone: " + result.Error);
}

// The upload step: compares Versions with a fresh cloud copy and uploads the
// record with its Version raised by one. done(false) for every failure;
// never called when the handler is unavailable.
void SaveCloudData(std::function<void(bool)> done, std::function<void()> abort) {
  if (!HandlerAvailable()) {
    Engine::Log::Warning("[CloudSaveStorage] _SaveCloudData: CloudSaveHandler not available - aborting");
    abort();
    return;
  }
  Download([done = std::move(done)](const CloudDownloadResult& result) {
    if (result.Status == CloudDownloadResult::EStatus::Failed) {
      // Without the cloud's Version an upload could replace a newer save
      // from another device.
      LogDownloadFailed("_SaveCloudData", result);
      done(false);
      return;
    }
    // Fetched after the download has answered, since the cache may have been given another record
    // while it was waiting.
    SavePtr local = S().Cache ? S().Cache->GetSaveData() : nullptr;
    if (!local) {
      Engine::Log::Error("[CloudSaveStorage] _SaveCloudData: CloudSaveStorage was not initialised");
      done(false);
      return;
    }
    const SavePtr& cloud = result.Data;
    // With no cloud copy, cloud is null and the base resolver allows the upload. Otherwise it
    // wants a local Version at least equal to the cloud's: 7 against 7 passes, 6 against 7 is
    // refused.
    if (!S().Resolver->CanUpload(local, cloud)) {
      Engine::Log::Error("[CloudSaveStorage] CloudSaveResolver.CanUpload returned false! Local was " +
                         std::to_string(local->Version) + " and cloud was " +
                         std::to_string(cloud ? cloud->Version : 0));
      done(false);
      return;
    }
    // Raised before the upload because the handler reads the record during the call. With 7 on
    // both sides the uploaded copy carries 8; if the upload fails, the local record goes back to
    // 7, so a retry does not skip a number.
    local->Version += 1;
    // The Version goes back on the same record even if the cache was given
    // another one meanwhile.
    auto onUploaded = Once<bool>([local, done](bool success) {
      if (!success) local->Version -= 1;
      done(success);
    });
    // Checked again because availability may have changed while the download was pending. Going
    // through onUploaded takes back the raised Version.
    if (!HandlerAvailable()) {
      Engine::Log::Warning("[CloudSaveStorage] _SaveCloudData: CloudSaveHandler not available - aborting");
      onUploaded(false);
      return;
    }
    try {
      S().Handler->Upload(*local, onUploaded);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("[CloudSaveStorage] _SaveCloudData: the upload failed: ") + e.what());
      // Has no effect if the handler reported its result before it threw, so the Version is not
      // lowered twice.
      onUploaded(false);
    }
  });
}

// Runs for a queued Upload and also as the second half of a manual resolve. In both cases Running
// is already true, and this function is responsible for ending the slot.
void RunUpload() {
  if (!HandlerAvailable()) {
    Engine::Log::Warning("[CloudSaveStorage] Commit: CloudSaveHandler nut available - not saving to cloud");
    Finish();
    return;
  }
  SaveCloudData(
      [](bool success) {
        if (!success) Engine::Log::Error("[CloudSaveStorage] Cloud save failed!");
        Finish();
      },
      [] { Finish(); });
}

// Brings the cloud copy into the cache, or leaves the cache as it is when the download fails,
// there is no cloud copy or the conflict stays open. The callbacks run only in that last case.
void RunDownload(std::vector<CloudSaveStorage::ResolveRequiredCallback> onResolveRequired) {
  if (!HandlerAvailable()) {
    Engine::Log::Error("[CloudSaveStorage] DownloadCloudSave: not logged in?");
    Finish();
    return;
  }
  Download([onResolveRequired = std::move(onResolveRequired)](const CloudDownloadResult& result) {
    if (result.Status == CloudDownloadResult::EStatus::Failed) {
      LogDownloadFailed("DownloadCloudSave", result);
      Finish();
      return;
    }
    if (result.Status == CloudDownloadResult::EStatus::NoCloudSave || !result.Data || !S().Cache) {
      Finish();
      return;
    }
    const SavePtr& cloud = result.Data;
    SavePtr kept = S().Resolver->Resolve(S().Cache->GetSaveData(), cloud);
    if (kept) {
      // The kept copy takes the cloud's Version even when it is the local one. If local 5 is kept
      // over cloud 7 it becomes 7, so the base CanUpload accepts it at the next upload.
      kept->Version = cloud->Version;
      S().Cache->SetSaveData(kept);
      Finish();
      return;
    }
    Engine::Log::Error("[CloudSaveStorage] Couldn't resolve local vs cloud automatically");
    // The callbacks may start the next synchronisation (ManualResolve): this
    // one is over first.
    Finish();
    for (const auto& callback : onResolveRequired) {
      if (callback) callback();
    }
  });
}

// Downloads first only to learn the cloud's current Version; the downloaded content is not used.
// With no cloud copy nothing is changed, and the chosen record does not reach the cache.
void RunManualResolve(SavePtr toKeep) {
  if (!HandlerAvailable()) {
    Engine::Log::Error("[CloudSaveStorage] ManualResolve: not logged in?");
    Finish();
    return;
  }
  Download([toKeep = std::move(toKeep)](const CloudDownloadResult& result) {
    if (result.Status == CloudDownloadResult::EStatus::Failed) {
      LogDownloadFailed("ManualResolve", result);
      Finish();
      return;
    }
    if (result.Status == CloudDownloadResult::EStatus::NoCloudSave || !result.Data || !S().Cache || !toKeep) {
      Finish();
      return;
    }
    // Without this a chosen record that is behind the cloud would be refused by the base
    // CanUpload. With the cloud at 9 it is set to 9 and uploaded as 10.
    toKeep->Version = result.Data->Version;
    S().Cache->SetSaveData(toKeep);
    // Continues in the same slot, without Finish, so no queued request can run between the choice
    // and its upload. The upload downloads again and compares Versions once more.
    RunUpload();
  });
}

void StartNext() {
  State& s = S();
  if (s.Running || s.Queue.empty()) return;
  // Taken off the queue before it runs, because a handler that answers at once reaches Finish, and
  // so StartNext again, inside this call. A request of the same kind made during the run therefore
  // waits as a new entry instead of joining this one.
  PendingSync next = std::move(s.Queue.front());
  s.Queue.pop_front();
  s.Running = true;
  switch (next.Kind) {
    case PendingSync::EKind::Download:
      RunDownload(std::move(next.OnResolveRequired));
      break;
    case PendingSync::EKind::ManualResolve:
      RunManualResolve(std::move(next.ToKeep));
      break;
    case PendingSync::EKind::Upload:
      RunUpload();
      break;
  }
}

// A merged request keeps the place of the one already waiting. With Download and Upload queued,
// another Download joins the first and so runs before the Upload.
void Request(PendingSync request) {
  State& s = S();
  for (PendingSync& waiting : s.Queue) {
    if (waiting.Kind != request.Kind) continue;
    for (auto& callback : request.OnResolveRequired) waiting.OnResolveRequired.push_back(std::move(callback));
    if (request.ToKeep) waiting.ToKeep = std::move(request.ToKeep);
    return;
  }
  s.Queue.push_back(std::move(request));
  StartNext();
}

// Lets the accessors work before Init: reads then return the caller's default and writes are
// dropped, each with an error in the log.
bool RequireCache(const char* operation) {
  if (S().Cache) return true;
  Engine::Log::Error(std::string("[CloudSaveStorage] ") + operation + ": CloudSaveStorage was not initialised");
  return false;
}

}  // namespace

void CloudSaveStorage::Init(std::shared_ptr<Cache> cloudCacheStorageHandler,
                            std::shared_ptr<CloudSave::CloudSaveResolver> cloudSaveResolver) {
  S().Cache = std::move(cloudCacheStorageHandler);
  // Loads the stored record before any accessor can use the cache. A null cache is accepted here
  // and reported later by RequireCache.
  if (S().Cache) S().Cache->Initialize();
  S().Resolver = std::move(cloudSaveResolver);
}

void CloudSaveStorage::SetCloudSaveHandler(std::shared_ptr<CloudSave::CloudSaveHandler> cloudSaveHandler) {
  S().Handler = std::move(cloudSaveHandler);
}

const std::shared_ptr<CloudSaveStorage::Cache>& CloudSaveStorage::CloudSaveCache() { return S().Cache; }
const std::shared_ptr<CloudSaveResolver>& CloudSaveStorage::CloudSaveResolver() { return S().Resolver; }
const std::shared_ptr<CloudSaveHandler>& CloudSaveStorage::GetCloudSaveHandler() { return S().Handler; }

// Only builds the storage; the caller passes it to Init, which loads it. Desktop platforms use a
// file, with a separate name in the editor, and the others use a preference key.
std::shared_ptr<CloudSaveStorage::Cache> CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform platform) {
  auto serializer = std::make_shared<Serializers::JsonSerializer<SyncedSaveData>>();
  if (Engine::Application::IsDesktop(platform)) {
    const char* file = Engine::Application::IsEditor(platform) ? kEditorCacheFileName : kCacheFileName;
    return std::make_shared<FilePersistentStorage<SyncedSaveData>>(
        FileSystem::Application::persistentDataPath() + file, serializer);
  }
  return std::make_shared<PlayerPrefsCustomPersistentStorage<SyncedSaveData>>(serializer, kCachePrefsKey);
}

int CloudSaveStorage::GetInt(const std::string& key, int defaultValue) {
  return RequireCache("GetInt") ? S().Cache->ReadInt(key, defaultValue) : defaultValue;
}
float CloudSaveStorage::GetFloat(const std::string& key, float defaultValue) {
  return RequireCache("GetFloat") ? S().Cache->ReadFloat(key, defaultValue) : defaultValue;
}
std::string CloudSaveStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return RequireCache("GetString") ? S().Cache->ReadString(key, defaultValue) : defaultValue;
}
void CloudSaveStorage::SetInt(const std::string& key, int value) {
  if (RequireCache("SetInt")) S().Cache->WriteInt(key, value);
}
void CloudSaveStorage::SetFloat(const std::string& key, float value) {
  if (RequireCache("SetFloat")) S().Cache->WriteFloat(key, value);
}
void CloudSaveStorage::SetString(const std::string& key, const std::string& value) {
  if (RequireCache("SetString")) S().Cache->WriteString(key, value);
}

void CloudSaveStorage::Save() {
  if (!RequireCache("Save")) return;
  // Stamped before the write so that the stored record carries the time. Version is left alone and
  // nothing is sent to the cloud; that takes a separate Upload.
  S().Cache->GetSaveData()->Timestamp = Engine::DateTime::UtcNow();
  S().Cache->WriteToStorage();
}

void CloudSaveStorage::DownloadCloudSave(ResolveRequiredCallback onResolveRequired) {
  PendingSync request{PendingSync::EKind::Download, {}, nullptr};
  if (onResolveRequired) request.OnResolveRequired.push_back(std::move(onResolveRequired));
  Request(std::move(request));
}

void CloudSaveStorage::ManualResolve(std::shared_ptr<SyncedSaveData> toKeep) {
  // Refused here because Request reads a null ToKeep as no new choice, which would leave an
  // earlier waiting choice in force.
  if (!toKeep) {
    Engine::Log::Error("[CloudSaveStorage] ManualResolve: no copy to keep");
    return;
  }
  Request({PendingSync::EKind::ManualResolve, {}, std::move(toKeep)});
}

void CloudSaveStorage::Upload() { Request({PendingSync::EKind::Upload, {}, nullptr}); }

bool CloudSaveStorage::IsSynchronising() { return S().Running; }

void CloudSaveStorage::ResetForTests() {
  State& s = S();
  s.Cache.reset();
  s.Resolver.reset();
  s.Handler.reset();
  s.Running = false;
  s.Queue.clear();
  // Wrapped callbacks still held by a handler compare their saved number with this one and return
  // early, so they cannot call Finish on a later synchronisation.
  ++s.Generation;
}

}  // namespace Qzt::Storage::CloudSave
