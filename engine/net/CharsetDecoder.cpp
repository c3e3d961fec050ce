/*
 * Turns bytes in a declared charset into well-formed UTF-8. ToUtf8 normalises the charset name,
 * then either takes the bytes as UTF-8 directly or feeds them through iconv in chunks. Its paths
 * all end in SanitizeUtf8, which walks the text with ValidSequenceLength and swaps broken
 * sequences for U+FFFD. No state is kept between calls.
 */
#include "engine/net/CharsetDecoder.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "engine/core/Log.h"

namespace Engine::Net {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes from 0x80 up would be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool IsUtf8Name(const std::string& name) {
  return name.empty() || name == "utf-8" || name == "utf8" || name == "us-ascii" || name == "ascii";
}

// Length of the valid UTF-8 sequence at p, or 0 (then 1 byte is replaced).
std::size_t ValidSequenceLength(const unsigned char* p, std::size_t left) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  std::size_t n = 0;
  // lo and hi bound the second byte only, where overlong forms, surrogates and too-large code
  // points show. E0 80 80 fails because lo is A0; ED A0 80, which would be U+D800, fails because
  // hi is 9F.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must come before p[1] is read: a lead byte at the very end has nothing behind it.
  if (left < n) return 0;
  if (p[1] < lo || p[1] > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return n;
}

}  // namespace

std::string CharsetDecoder::SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = ValidSequenceLength(p + i, text.size() - i);
    if (n == 0) {
      out += kReplacement;
      ++i;
      // The continuation bytes of a broken sequence belong to that one mark.
      while (i < text.size() && (p[i] & 0xC0) == 0x80) ++i;
    } else {
      out.append(text.data() + i, n);
      i += n;
    }
  }
  return out;
}

std::string CharsetDecoder::ToUtf8(ByteView bytes, std::string_view charset) {
  std::string name = Lower(charset);
  // Quotes are allowed around parameter values.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (IsUtf8Name(name)) {
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    return SanitizeUtf8(raw);
  }
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    Log::Warning("Unknown charset \"" + name + "\" in a web reply; reading it as UTF-8");
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    return SanitizeUtf8(raw);
  }
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(raw.data());
  std::size_t inLeft = raw.size();
  while (true) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t rc = inLeft > 0 ? iconv(cd, &in, &inLeft, &outPtr, &outLeft) : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
    if (rc != static_cast<std::size_t>(-1)) {
      if (inLeft == 0) {
        // Flush the shift state once, then stop.
        outPtr = buffer;
        outLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, sizeof buffer - outLeft);
        break;
      }
      continue;
    }
    // E2BIG only means the buffer filled; in and inLeft already point past what was converted, so
    // the next round resumes there with an emptied buffer.
    if (errno == E2BIG) continue;
    // EILSEQ: a byte that does not decode; EINVAL: a sequence cut off at the end.
    out += kReplacement;
    if (errno == EINVAL || inLeft == 0) break;
    // iconv leaves in at the offending byte, so skipping one byte lets decoding resume behind it.
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  // A byte-order mark in the source charset, such as UTF-16, can come through as a converted
  // U+FEFF.
  if (out.starts_with("\xEF\xBB\xBF")) out.erase(0, 3);
  return SanitizeUtf8(out);
}

}  // namespace Engine::Net
