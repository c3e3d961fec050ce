/*
 * Reads a finished response: looks up headers, takes Content-Type apart and turns the body into
 * text. MediaType and Charset both parse the first Content-Type header that Header finds, and Text
 * passes the charset to CharsetDecoder. Nothing is cached, so each call parses or decodes afresh.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"
#include "engine/net/CharsetDecoder.h"

namespace Engine::Net {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string_view Trim(std::string_view s) { return Engine::Text::Trim(s, " \t"); }

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

const char* HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "none";
    case HttpError::CouldNotConnect: return "could not connect";
    case HttpError::TimedOut: return "timed out";
    case HttpError::Canceled: return "canceled";
    case HttpError::TooLarge: return "too large";
    case HttpError::Other: return "failed";
  }
  return "failed";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

std::string HttpResponse::MediaType() const {
  auto value = Header("Content-Type");
  if (!value) return {};
  std::string_view v = *value;
  // Without a ';' find gives npos and substr keeps the whole value. "Text/HTML; charset=x" gives
  // "text/html".
  return Lower(Trim(v.substr(0, v.find(';'))));
}

std::string HttpResponse::Charset() const {
  auto value = Header("Content-Type");
  if (!value) return {};
  std::string_view v = *value;
  std::size_t pos = v.find(';');
  while (pos != std::string_view::npos) {
    // Each round cuts off everything through the last ';' found, and pos is then relative to the
    // shortened v. For text/html; q=1; Charset="UTF-8" the first round sees q=1 and moves on, the
    // second returns utf-8.
    v.remove_prefix(pos + 1);
    pos = v.find(';');
    std::string_view param = Trim(v.substr(0, pos));
    std::size_t eq = param.find('=');
    if (eq == std::string_view::npos) continue;
    if (!EqualsIgnoreCase(Trim(param.substr(0, eq)), "charset")) continue;
    std::string_view charset = Trim(param.substr(eq + 1));
    if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"')
      charset = charset.substr(1, charset.size() - 2);
    return Lower(charset);
  }
  return {};
}

std::string HttpResponse::Text() const { return CharsetDecoder::ToUtf8(body, Charset()); }

std::string HttpResponse::Describe() const {
  // The status is left out when there is an error, even if a reply had begun and statusCode is
  // set.
  if (error != HttpError::None) {
    std::string text = HttpErrorName(error);
    if (!errorText.empty()) text += ": " + errorText;
    return text;
  }
  return std::to_string(statusCode) + " " + statusName;
}

}  // namespace Engine::Net
