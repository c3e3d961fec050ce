#pragma once
// The error of a failed web request: no reply (could not connect, timed out,
// bad address...), or for texture downloads also an error status or a body
// that is no image.

#include <stdexcept>
#include <string>

#include "engine/net/HttpResponse.h"

namespace Qzt::Web {

class WebRequestException : public std::runtime_error {
public:
  WebRequestException(const std::string& message, Engine::Net::HttpError error, int statusCode = 0)
      : std::runtime_error(message), m_Error(error), m_StatusCode(statusCode) {}

  // HttpError::None when a reply came but was unusable (texture downloads).
  Engine::Net::HttpError Error() const { return m_Error; }
  // The reply's status, 0 without a reply.
  int StatusCode() const { return m_StatusCode; }

private:
  Engine::Net::HttpError m_Error;
  int m_StatusCode;
};

}  // namespace Qzt::Web
