#pragma once
// One HTTP exchange to be made: method, address, headers, body and limits.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/codec/Bytes.h"

namespace Engine::Net {

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete };

const char* HttpMethodName(HttpMethod method);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static constexpr double kDefaultTimeoutSeconds = 30.0;
  static constexpr int kDefaultMaxRedirects = 10;
  static constexpr std::size_t kDefaultMaxResponseBytes = 64u * 1024u * 1024u;

  HttpMethod method = HttpMethod::Get;
  // http:// and https://; file:// too, for content on disk. Redirects only
  // ever go to http:// or https://.
  std::string url;
  // Sent as given, in order; "Content-Type" is better set through
  // contentType below.
  HttpHeaders headers;
  Bytes body;
  // With a body or a content type, sent as "Content-Type: <contentType>",
  // followed by "; charset=<charset>" when charset is not empty.
  std::string contentType;
  std::string charset;
  // For the whole exchange, connection included; 0 or less waits for ever.
  double timeoutSeconds = kDefaultTimeoutSeconds;
  // 0: redirects are not followed (the 3xx reply is the response).
  int maxRedirects = kDefaultMaxRedirects;
  // A reply body larger than this is refused (HttpError::TooLarge).
  std::size_t maxResponseBytes = kDefaultMaxResponseBytes;
  CancellationToken cancellation;

  static HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
  }
  // A text body, sent as UTF-8 with the content type and charset given.
  static HttpRequest Post(std::string url, std::string_view text, std::string contentType = "application/json",
                          std::string charset = "utf-8") {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = ToBytes(text);
    r.contentType = std::move(contentType);
    r.charset = std::move(charset);
    return r;
  }

  HttpRequest& WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  HttpRequest& WithTimeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
  HttpRequest& WithCancellation(CancellationToken token) {
    cancellation = std::move(token);
    return *this;
  }

  // The Content-Type header value this request sends, or "" for none.
  std::string ContentTypeHeader() const;
};

}  // namespace Engine::Net
