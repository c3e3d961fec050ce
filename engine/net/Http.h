#pragma once
// HTTP requests. Transfers run on one network thread (libcurl's multi
// interface) so the frame never blocks on the network; results always arrive
// on the main thread, during MainThread::Pump.
//
//   HttpResponse r = co_await Http::SendAsync(HttpRequest::Post(url, "{}").WithTimeout(15));
//   if (!r.HasResponse()) ...          // could not connect, timed out, canceled
//   else if (r.IsErrorStatus()) ...    // r.statusName == "Unauthorized"
//   else Use(r.Text());
//
// Every failure is reported in the response (error and errorText), never
// thrown: the task always completes with a value. Each call makes exactly one
// attempt; nothing is retried and connections are not kept between calls.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine::Net {

class Http {
public:
  using Callback = std::function<void(const HttpResponse&)>;

  // Thread-safe. A canceled token ends the transfer with HttpError::Canceled.
  static Task<HttpResponse> SendAsync(HttpRequest request);
  // callback(response) once, on the main thread.
  static void Send(HttpRequest request, Callback callback);

  static Task<HttpResponse> GetAsync(const std::string& url, const CancellationToken& token = {});
  static Task<HttpResponse> PostAsync(const std::string& url, std::string_view text,
                                      const std::string& contentType = "application/json",
                                      const CancellationToken& token = {});

  // One extra certificate authority (a PEM file, one or more certificates)
  // trusted for https beside the system's store, for every transfer started
  // after this call; "" trusts the system's store only again. Peer and host
  // name are always verified. Returns "" or why the file was refused (the
  // setting is then unchanged).
  static std::string SetExtraTrustedCaFile(const std::string& pemPath);
  static std::string ExtraTrustedCaFile();

  // Transfers started and not yet completed (tests, diagnostics).
  static std::size_t ActiveCount();
  // Requests sent since the start of the process (tests: "no request was made").
  static std::size_t SentCount();
};

}  // namespace Engine::Net
