/*
 * Moves the synchronised record between the game and the hub's cloud save, turning task-based
 * replies into plain callbacks. Download and Upload each wrap the caller's callback in a one-shot
 * answer, look up the hub's provider or store, start a timer and only then send the request. The
 * reply, an exception and the timer all run into that same answer, and the first to arrive wins.
 * Copies of the answer share one heap state, which is how the timer and the task continuation
 * learn of each other.
 */
#include "orbix/OrbixCloudSaveHandler.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/storage/cloud/SyncedSaveData.h"
#include "engine/async/TaskExceptions.h"
#include "engine/async/TaskTimers.h"
#include "engine/core/Log.h"
#include "orbix/HubError.h"
#include "orbix/HubManager.h"
#include "orbix/IOrbixCloudSaveProvider.h"
#include "orbix/IOrbixCloudSaveStore.h"

namespace Qzt::Hub {

using Storage::CloudSave::CloudDownloadResult;
using Storage::CloudSave::SyncedSaveData;

namespace {

// Rethrows the error to pick the text by its type: a hub error gives its number and message, as
// "[12] text", anything else the engine's description. The pointer must not be null, since
// rethrowing a null one is undefined.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const HubErrorException& e) {
    return "[" + std::to_string(static_cast<int>(e.GetHubError().HubErrorCode)) + "] " + e.GetHubError().ErrorMessage;
  } catch (...) {
    return Engine::DescribeException(error);
  }
}

// The first of the reply and the time-out answers; the other is dropped.
template <class R>
class OneAnswer {
public:
  // The state is on the heap because the answer is copied into the task's continuation; every copy
  // must see the same flag and timer.
  explicit OneAnswer(std::function<void(R)> answer) : m_State(std::make_shared<Shared>()) {
    m_State->answer = std::move(answer);
  }

  void StartTimeout(R onTimeout, const char* operation) {
    // The timer holds the state weakly, so a pending time-out does not keep the caller's callback
    // alive once the last copy of the answer is gone.
    std::weak_ptr<Shared> weak = m_State;
    m_State->timer = Engine::TaskTimers::Schedule(OrbixCloudSaveHandler::kTimeoutSeconds,
                                                  [weak, onTimeout = std::move(onTimeout), operation]() mutable {
      auto state = weak.lock();
      if (!state || state->answered) return;
      Engine::Log::Error(std::string("[OrbixCloudSaveHandler] ") + operation + ": no answer from the platform within " +
                         std::to_string(OrbixCloudSaveHandler::kTimeoutSeconds) + " s");
      // This timer is the one now firing, so its id is cleared first and Answer does not try to
      // cancel it.
      state->timer = 0;
      Answer(*state, std::move(onTimeout));
    });
  }

  void operator()(R result) const { Answer(*m_State, std::move(result)); }

private:
  struct Shared {
    std::function<void(R)> answer;
    bool answered = false;
    Engine::TaskTimers::Id timer = 0;
  };
  static void Answer(Shared& state, R result) {
    if (state.answered) return;
    // Set before the callback runs, so an answer given from inside the callback is ignored. The
    // flag is a plain bool without a lock: the timer and the reply must arrive on one thread.
    state.answered = true;
    if (state.timer) Engine::TaskTimers::Cancel(state.timer);
    state.timer = 0;
    // Moved out so that the callback and what it captured are released after the call, even while
    // other copies still hold the state.
    auto answer = std::move(state.answer);
    if (answer) answer(std::move(result));
  }

  std::shared_ptr<Shared> m_State;
};

// The order of the checks separates "nothing stored" from "unusable". A missing save, missing data
// or a JSON null means no cloud save; an array such as [] is a failure; {} goes on to the reader.
CloudDownloadResult ReadDownload(const GetCloudSavesResult& result) {
  if (result.OnlineRequestFailed) return CloudDownloadResult::Failed("the platform could not be asked for the cloud save");
  const auto& online = result.OnlineSave;
  if (!online || !online->Data || online->Data->is_null()) return CloudDownloadResult::NoCloudSave();
  if (!online->Data->is_object()) return CloudDownloadResult::Failed("the cloud save's data is not a JSON object");
  auto record = std::make_shared<SyncedSaveData>();
  try {
    Engine::Json::FromValueWith(*online->Data, Engine::Json::Options{}, &Engine::Json::VisitThunk<SyncedSaveData>,
                                record.get());
  } catch (const std::exception& e) {
    // The half-filled record is dropped here, so a caller never receives a partly read one.
    return CloudDownloadResult::Failed(std::string("the cloud save's data is not a synchronised record: ") + e.what());
  }
  return CloudDownloadResult::Downloaded(std::move(record));
}

}  // namespace

OrbixCloudSaveHandler::OrbixCloudSaveHandler(std::shared_ptr<HubManager> hubManager)
    : m_HubManager(std::move(hubManager)) {}

// Download and Upload do not ask this themselves; they only check that the hub offers a provider
// or store.
bool OrbixCloudSaveHandler::IsAvailable() { return m_HubManager && m_HubManager->IsHubLoggedIn(); }

void OrbixCloudSaveHandler::Download(DownloadCallback onDownloaded) {
  OneAnswer<CloudDownloadResult> answer([onDownloaded = std::move(onDownloaded)](CloudDownloadResult result) {
    if (onDownloaded) onDownloaded(result);
  });
  IOrbixCloudSaveProvider* provider = m_HubManager ? m_HubManager->GetOrbixCloudSaveProvider() : nullptr;
  if (!provider) {
    answer(CloudDownloadResult::Failed("the hub has no cloud-save provider"));
    return;
  }
  // Started before the request, so a reply that comes at once finds a timer to cancel.
  answer.StartTimeout(CloudDownloadResult::Failed("timed out"), "Download");
  try {
    Engine::Task<GetCloudSavesResult> request = provider->GetCloudSaveForCurrentGameAsync(nullptr, kTimeoutSeconds);
    request.Then([answer](const Engine::Task<GetCloudSavesResult>& done) {
      if (done.IsCompletedSuccessfully()) {
        answer(ReadDownload(done.Result()));
        return;
      }
      const std::string why = done.IsCanceled() ? std::string("the request was canceled") : Describe(done.Exception());
      Engine::Log::Error("[OrbixCloudSaveHandler] Download: " + why);
      answer(CloudDownloadResult::Failed(why));
    });
  } catch (...) {
    // Reached when starting the request throws. If an answer was already given, the one below has
    // no effect.
    const std::string why = Describe(std::current_exception());
    Engine::Log::Error("[OrbixCloudSaveHandler] Download: " + why);
    answer(CloudDownloadResult::Failed(why));
  }
}

void OrbixCloudSaveHandler::Upload(const SyncedSaveData& data, UploadCallback onDone) {
  OneAnswer<bool> answer([onDone = std::move(onDone)](bool success) {
    if (onDone) onDone(success);
  });
  IOrbixCloudSaveStore* store = m_HubManager ? m_HubManager->GetOrbixCloudSaveStore() : nullptr;
  if (!store) {
    Engine::Log::Error("[OrbixCloudSaveHandler] Upload: the hub has no cloud-save store");
    answer(false);
    return;
  }
  answer.StartTimeout(false, "Upload");
  try {
    // The visitor serves reading and writing and so takes a non-const pointer, hence the cast. The
    // record is turned into JSON before this method returns, so data need not outlive the call.
    Engine::Json::Value value = Engine::Json::ToValueWith(Engine::Json::Options{},
                                                          &Engine::Json::VisitThunk<SyncedSaveData>,
                                                          const_cast<SyncedSaveData*>(&data));
    Engine::Task<IOrbixCloudSaveStore::PlayerSavesCloudSaveResult> request = store->SetCloudSaveAsync(value);
    request.Then([answer](const Engine::Task<IOrbixCloudSaveStore::PlayerSavesCloudSaveResult>& done) {
      if (done.IsCompletedSuccessfully()) {
        // A completed task only means that a reply came; the reply's own flag says whether the
        // save was stored.
        answer(done.Result().SaveSuccessful());
        return;
      }
      const std::string why = done.IsCanceled() ? std::string("the request was canceled") : Describe(done.Exception());
      Engine::Log::Error("[OrbixCloudSaveHandler] Upload: " + why);
      answer(false);
    });
  } catch (...) {
    Engine::Log::Error("[OrbixCloudSaveHandler] Upload: " + Describe(std::current_exception()));
    answer(false);
  }
}

}  // namespace Qzt::Hub
