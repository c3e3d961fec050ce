/*
 * Spells out a request's method and Content-Type header as the text that goes on the wire.
 */
#include "engine/net/HttpRequest.h"

namespace Engine::Net {

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Delete: return "DELETE";
  }
  return "GET";
}

std::string HttpRequest::ContentTypeHeader() const {
  if (contentType.empty()) return {};
  // "text/plain" with "utf-8" gives "text/plain; charset=utf-8"; without a charset the type stands
  // alone.
  if (charset.empty()) return contentType;
  return contentType + "; charset=" + charset;
}

}  // namespace Engine::Net
