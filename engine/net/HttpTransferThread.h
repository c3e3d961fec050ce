#pragma once
// The network thread behind Http: one libcurl multi handle that runs every
// transfer. Internal to engine/net.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/async/TaskState.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine::Net::Detail {

class HttpTransferThread {
public:
  using ResultState = Engine::Detail::TaskState<HttpResponse>;

  static HttpTransferThread& Instance();

  // Thread-safe. The state is completed from the network thread.
  void Start(HttpRequest request, std::shared_ptr<ResultState> state);
  // See Http::SetExtraTrustedCaFile.
  std::string SetExtraTrustedCaFile(const std::string& pemPath);
  std::string ExtraTrustedCaFile() const;
  std::size_t ActiveCount() const;
  std::size_t SentCount() const;

  ~HttpTransferThread();
  HttpTransferThread(const HttpTransferThread&) = delete;
  HttpTransferThread& operator=(const HttpTransferThread&) = delete;

private:
  HttpTransferThread();
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine::Net::Detail
