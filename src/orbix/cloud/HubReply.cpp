#include "orbix/cloud/HubReply.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "engine/json/EnumInfo.h"

namespace Qzt::Hub {

namespace {

constexpr std::size_t kShownBodyBytes = 1024;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Member names whose string values are secrets.
bool IsSecretName(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "huberrorcode") return false;  // the error's own code, a number or a name
  return n.find("token") != std::string::npos || n.find("password") != std::string::npos ||
         n.ends_with("code");
}

// From an opening quote at i: the index just past the closing quote (or the
// end of the text when it never closes).
std::size_t EndOfString(std::string_view s, std::size_t i) {
  for (std::size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') {
      ++j;
      continue;
    }
    if (s[j] == '"') return j + 1;
  }
  return s.size();
}

std::size_t SkipSpace(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  return i;
}

std::string CutUtf8(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string RedactReplyBody(std::string_view body) {
  // A scan, not a parse: the body is often not JSON at all (that is why it
  // is shown), so every "name": "value" pair is looked at wherever it is.
  std::string out;
  out.reserve(std::min(body.size(), kShownBodyBytes * 2));
  std::size_t i = 0;
  while (i < body.size()) {
    if (body[i] != '"') {
      out += body[i++];
      continue;
    }
    const std::size_t nameEnd = EndOfString(body, i);
    // Unclosed at the end of the text: no member follows, the name is moot.
    const std::string_view name = body.substr(i + 1, nameEnd > i + 1 ? nameEnd - i - 2 : 0);
    out.append(body.substr(i, nameEnd - i));
    i = nameEnd;
    const std::size_t colon = SkipSpace(body, i);
    if (colon >= body.size() || body[colon] != ':' || !IsSecretName(name)) continue;
    const std::size_t value = SkipSpace(body, colon + 1);
    if (value >= body.size() || body[value] != '"') continue;
    out.append(body.substr(i, value - i));
    out += "\"***\"";
    i = EndOfString(body, value);
    if (out.size() > kShownBodyBytes * 2) break;
  }
  return CutUtf8(std::move(out), kShownBodyBytes);
}

HubError InvalidJsonError(std::string_view body) { return HubError::InvalidJson(RedactReplyBody(body)); }

HubReply HubReply::Read(std::string_view body) {
  HubReply reply;
  try {
    reply.Body = Engine::Json::Parse(body);
  } catch (const std::exception&) {
    reply.Error = InvalidJsonError(body);
    return reply;
  }
  if (!reply.Body.is_object()) {
    reply.Error = InvalidJsonError(body);
    reply.Body = Engine::Json::Value();
    return reply;
  }
  const auto status = reply.Body.find("Status");
  if (status != reply.Body.end() && status->is_string() && status->get_ref<const std::string&>() == "OK") return reply;

  HubError error;
  if (const auto code = reply.Body.find("HubErrorCode"); code != reply.Body.end()) {
    if (code->is_number_integer()) {
      error.HubErrorCode = static_cast<HubErrorType>(code->get<std::int64_t>());
    } else if (code->is_string()) {
      error.HubErrorCode = Engine::Json::EnumParse<HubErrorType>(code->get_ref<const std::string&>())
                               .value_or(HubErrorType::OK);
    }
  }
  if (const auto message = reply.Body.find("ErrorMessage"); message != reply.Body.end() && message->is_string())
    error.ErrorMessage = message->get<std::string>();
  reply.Error = std::move(error);
  return reply;
}

}  // namespace Qzt::Hub
