#include "engine/net/Http.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpTransferThread.h"

namespace Engine::Net {

Task<HttpResponse> Http::SendAsync(HttpRequest request) {
  auto state = std::make_shared<Engine::Detail::TaskState<HttpResponse>>();
  Detail::HttpTransferThread::Instance().Start(std::move(request), state);
  return Task<HttpResponse>(std::move(state));
}

void Http::Send(HttpRequest request, Callback callback) {
  SendAsync(std::move(request)).Then([callback = std::move(callback)](const Task<HttpResponse>& done) {
    if (callback) callback(done.Result());
  });
}

Task<HttpResponse> Http::GetAsync(const std::string& url, const CancellationToken& token) {
  HttpRequest request = HttpRequest::Get(url);
  request.cancellation = token;
  return SendAsync(std::move(request));
}

Task<HttpResponse> Http::PostAsync(const std::string& url, std::string_view text, const std::string& contentType,
                                   const CancellationToken& token) {
  HttpRequest request = HttpRequest::Post(url, text, contentType);
  request.cancellation = token;
  return SendAsync(std::move(request));
}

std::size_t Http::ActiveCount() { return Detail::HttpTransferThread::Instance().ActiveCount(); }
std::size_t Http::SentCount() { return Detail::HttpTransferThread::Instance().SentCount(); }

}  // namespace Engine::Net
