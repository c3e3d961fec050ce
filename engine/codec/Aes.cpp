/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL's EVP interface. Both
 * directions check the key and IV sizes, then share one helper that differs only in its direction
 * flag. Encryption logs a failure and returns an empty buffer; decryption reports one as nullopt
 * without logging.
 */
#include "engine/codec/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool SizesOk(ByteView key, ByteView iv) { return key.size() == Aes::kKeySize && iv.size() == Aes::kIvSize; }

// Runs the whole buffer through one cipher context; false on any failure.
bool Run(bool encrypt, ByteView key, ByteView iv, ByteView in, Bytes& out) {
  // EVP takes lengths as int, so longer input is refused before the cast below could overflow.
  if (in.size() > static_cast<std::size_t>(INT_MAX) - Aes::kBlockSize) return false;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return false;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    return false;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
  // Padding adds 1 to 16 bytes: 15 bytes in give 16 out, 16 give 32. The final resize trims what
  // was not used.
  out.resize(in.size() + Aes::kBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1) return false;
  int tail = 0;
  // When decrypting, bad padding shows up here, after out already holds data; the callers then
  // drop it.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return false;
  out.resize(static_cast<std::size_t>(written + tail));
  return true;
}

}  // namespace

Bytes Aes::Encrypt(ByteView key, ByteView iv, ByteView plain) {
  if (!SizesOk(key, iv)) {
    Log::Error("Aes: a 32-byte key and a 16-byte IV are required");
    return {};
  }
  Bytes out;
  if (!Run(true, key, iv, plain, out)) {
    Log::Error("Aes: encryption failed");
    return {};
  }
  return out;
}

std::optional<Bytes> Aes::Decrypt(ByteView key, ByteView iv, ByteView cipher) {
  if (!SizesOk(key, iv) || cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
  Bytes out;
  if (!Run(false, key, iv, cipher, out)) return std::nullopt;
  return out;
}

}  // namespace Engine
