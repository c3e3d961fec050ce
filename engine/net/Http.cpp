/*
 * Gives callers a static front to the single HttpTransferThread: a request is paired with a shared
 * task state, handed to that thread, and answered through the Task built on the same state. Send,
 * GetAsync and PostAsync all go through SendAsync. The first use of any function here creates the
 * thread object, even a count query.
 */
#include "engine/net/Http.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpTransferThread.h"

namespace Engine::Net {

Task<HttpResponse> Http::SendAsync(HttpRequest request) {
  auto state = std::make_shared<Engine::Detail::TaskState<HttpResponse>>();
  // state is copied here and moved below, because the transfer and the caller's Task both hold it.
  Detail::HttpTransferThread::Instance().Start(std::move(request), state);
  return Task<HttpResponse>(std::move(state));
}

void Http::Send(HttpRequest request, Callback callback) {
  // Copied before the request is moved away, since the error messages need it later.
  std::string url = request.url;
  SendAsync(std::move(request)).Then([callback = std::move(callback), url](const Task<HttpResponse>& done) {
    // Nobody observes the task Then returns: an error escaping the callback
    // would vanish without this.
    try {
      if (callback) callback(done.Result());
    } catch (const std::exception& e) {
      Log::Error("Unhandled error in the callback of a request to " + url + ": " + e.what());
    } catch (...) {
      Log::Error("Unhandled error in the callback of a request to " + url);
    }
  });
}

Task<HttpResponse> Http::GetAsync(const std::string& url, const CancellationToken& token) {
  HttpRequest request = HttpRequest::Get(url);
  // Everything else stays at the HttpRequest defaults, such as the 30-second timeout and 10
  // redirects.
  request.cancellation = token;
  return SendAsync(std::move(request));
}

Task<HttpResponse> Http::PostAsync(const std::string& url, std::string_view text, const std::string& contentType,
                                   const CancellationToken& token) {
  HttpRequest request = HttpRequest::Post(url, text, contentType);
  request.cancellation = token;
  return SendAsync(std::move(request));
}

std::string Http::SetExtraTrustedCaFile(const std::string& pemPath) {
  return Detail::HttpTransferThread::Instance().SetExtraTrustedCaFile(pemPath);
}
std::string Http::ExtraTrustedCaFile() { return Detail::HttpTransferThread::Instance().ExtraTrustedCaFile(); }

std::size_t Http::ActiveCount() { return Detail::HttpTransferThread::Instance().ActiveCount(); }
std::size_t Http::SentCount() { return Detail::HttpTransferThread::Instance().SentCount(); }

}  // namespace Engine::Net
