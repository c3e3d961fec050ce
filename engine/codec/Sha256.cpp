/*
 * Computes SHA-256 digests through OpenSSL and writes bytes as lower-case hex. Hashing either
 * returns a complete digest or throws, so callers need no check of their own.
 */
#include "engine/codec/Sha256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Engine {

Sha256::Digest Sha256::Hash(ByteView bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Digest digest{};
  unsigned int length = 0;
  // The tests short-circuit, so each step runs only after the one before it succeeded.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) {
    // Only an exhausted or broken crypto library gets here.
    throw std::runtime_error("SHA-256 is not available");
  }
  return digest;
}

// The qualifier is needed: inside the class, a plain ToHex finds this member and hides the free
// function.
std::string Sha256::ToHex(const Digest& digest) { return Engine::ToHex(ByteView(digest.data(), digest.size())); }

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

}  // namespace Engine
