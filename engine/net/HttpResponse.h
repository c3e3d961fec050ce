#pragma once
// The outcome of one HTTP exchange. Three classes of outcome matter to
// callers: no response at all (error != None), an error status
// (IsErrorStatus), and a body to use (IsSuccess).

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "engine/net/HttpRequest.h"

namespace Engine::Net {

enum class HttpError {
  None,
  CouldNotConnect,  // address not resolved, connection refused or unreachable
  TimedOut,
  Canceled,
  TooLarge,         // the body went past the request's maxResponseBytes
  Other,            // bad URL, TLS failure, broken transfer, too many redirects...
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
  // 0 when no reply arrived; the last reply's status after redirects.
  int statusCode = 0;
  // The status as a name: "OK", "NotFound", "InternalServerError"... (the
  // number as text for codes without a name; "" without a reply).
  std::string statusName;
  // The final reply's headers, in the order received.
  HttpHeaders headers;
  Bytes body;
  HttpError error = HttpError::None;
  // A readable description of the error; "" without one.
  std::string errorText;
  // The address the final reply came from (differs from the request's after
  // redirects).
  std::string effectiveUrl;
  double elapsedSeconds = 0.0;

  bool HasResponse() const { return error == HttpError::None && statusCode != 0; }
  bool IsSuccess() const { return HasResponse() && statusCode >= 200 && statusCode < 300; }
  bool IsErrorStatus() const { return HasResponse() && statusCode >= 400; }

  // The first header of that name (case-insensitive).
  std::optional<std::string> Header(std::string_view name) const;
  // The media type of Content-Type, lower case, without parameters.
  std::string MediaType() const;
  // The charset parameter of Content-Type, lower case; "" when none.
  std::string Charset() const;
  // The body as UTF-8 text, decoded from the charset the reply declares
  // (UTF-8 when it declares none). Bytes that do not decode become U+FFFD, so
  // the text is always valid UTF-8.
  std::string Text() const;

  // "404 NotFound", "timed out: ...", for logs.
  std::string Describe() const;
};

}  // namespace Engine::Net
