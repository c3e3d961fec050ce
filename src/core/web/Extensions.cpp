/*
 * Sends a request and turns any outcome but a success into an exception, so awaiting code gets a
 * usable response or none.
 */
#include "core/web/Extensions.h"

#include <stdexcept>

#include "engine/async/TaskExceptions.h"
#include "engine/net/Http.h"

namespace Qzt::ResourceSystem {

Engine::Task<Engine::Net::HttpResponse> Extensions::SendAsync(Engine::Net::HttpRequest request,
                                                             Engine::CancellationToken ct) {
  ct.ThrowIfCancellationRequested();
  // A token that cannot be canceled leaves alone the cancellation already set in the request.
  if (ct.CanBeCanceled()) request.cancellation = ct;
  Engine::Net::HttpResponse response = co_await Engine::Net::Http::SendAsync(std::move(request));
  // Tested before success, so a reply that comes after ct was canceled is dropped.
  if (ct.IsCancellationRequested() || response.error == Engine::Net::HttpError::Canceled)
    throw Engine::OperationCanceledException();
  if (!response.IsSuccess())
    throw std::runtime_error(response.errorText.empty() ? response.Describe() : response.errorText);
  co_return response;
}

}  // namespace Qzt::ResourceSystem
