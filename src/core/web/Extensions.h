#pragma once
// Extensions.SendAsync: an HTTP request as a task that fails unless the
// exchange succeeded.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Qzt::ResourceSystem {

class Extensions {
public:
  // Completes with the response of a 2xx exchange; fails with the
  // response's error text for anything else (no connection, a time-out, an
  // error status); ends canceled once ct is canceled, before or during the
  // exchange.
  static Engine::Task<Engine::Net::HttpResponse> SendAsync(Engine::Net::HttpRequest request,
                                                          Engine::CancellationToken ct = {});
};

}  // namespace Qzt::ResourceSystem
