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
  // is shown). Every quote is tried as the start of a member name, so text
  // that confuses what is inside a string (an unclosed one) hides nothing.
  std::string out;
  std::size_t copied = 0;
  std::size_t i = body.find('"');
  while (i != std::string_view::npos && out.size() <= kShownBodyBytes) {
    const std::size_t close = body.find('"', i + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = body.substr(i + 1, close - i - 1);
    if (name.size() <= 64 && IsSecretName(name)) {
      const std::size_t colon = SkipSpace(body, close + 1);
      if (colon < body.size() && body[colon] == ':') {
        const std::size_t value = SkipSpace(body, colon + 1);
        if (value < body.size() && body[value] == '"') {
          out.append(body.substr(copied, value - copied));
          out += "\"***\"";
          copied = EndOfString(body, value);
          // The value's closing quote may open the next name.
          i = copied < body.size() || body.back() == '"' ? copied - 1 : std::string_view::npos;
          continue;
        }
      }
    }
    i = body.find('"', i + 1);
  }
  if (out.size() <= kShownBodyBytes) out.append(body.substr(copied, kShownBodyBytes + 1));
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
