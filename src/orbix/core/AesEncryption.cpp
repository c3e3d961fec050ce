/*
 * Encrypts and decrypts text through OpenSSL's EVP interface. Both directions check the key size
 * first, then take a context from NewContext and run the same three calls: init, update, final.
 * The output buffer is made large enough beforehand and cut to the bytes written afterwards.
 * Encrypt draws its initialisation vector from GenerateRandomBytes, and Decrypt finds it in the
 * first 16 bytes. Failures leave as exceptions, never as partial output.
 */
#include "orbix/core/AesEncryption.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Orbix::Crypto {
namespace {

constexpr std::size_t kBlockSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
  // The deleter frees the context on every way out, including the throws between init and final.
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("AesEncryption: no cipher context");
  return context;
}

void CheckKey(const Engine::Bytes& key, const char* operation) {
  if (key.size() != AesEncryption::kKeySize)
    throw std::invalid_argument(std::string("AesEncryption: ") + operation + ": the key has " +
                                std::to_string(key.size()) + " bytes, not 32");
}

}  // namespace

Engine::Bytes AesEncryption::GenerateRandomBytes(std::size_t count) {
  Engine::Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("AesEncryption: the system's random source gave no bytes");
  return bytes;
}

Engine::Bytes AesEncryption::Encrypt(const Engine::Bytes& key, std::string_view text) {
  CheckKey(key, "Encrypt");
  Engine::Bytes out = GenerateRandomBytes(kIvSize);
  // Padding adds 1 to 16 bytes, so one spare block is enough. A 5-byte text reserves 16 + 5 + 16 =
  // 37 bytes and ends at 32.
  out.resize(kIvSize + text.size() + kBlockSize);
  CipherContext context = NewContext();
  int written = 0;
  int last = 0;
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data() + kIvSize, &written,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + kIvSize + written, &last) != 1)
    throw std::runtime_error("AesEncryption: Encrypt: the cipher failed");
  out.resize(kIvSize + static_cast<std::size_t>(written + last));
  return out;
}

std::string AesEncryption::Decrypt(const Engine::Bytes& key, const Engine::Bytes& bytes) {
  CheckKey(key, "Decrypt");
  // Even an empty text is padded to one block, so 32 bytes is the minimum. 40 bytes fail too: 40 -
  // 16 = 24 is not a multiple of 16.
  if (bytes.size() < kIvSize + kBlockSize || (bytes.size() - kIvSize) % kBlockSize != 0)
    throw std::invalid_argument("AesEncryption: Decrypt: " + std::to_string(bytes.size()) +
                                " bytes are no initialisation vector and whole cipher blocks");
  const std::size_t cipherSize = bytes.size() - kIvSize;
  std::string text(cipherSize, '\0');
  CipherContext context = NewContext();
  int written = 0;
  int last = 0;
  auto* plain = reinterpret_cast<unsigned char*>(text.data());
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), bytes.data()) != 1 ||
      EVP_DecryptUpdate(context.get(), plain, &written, bytes.data() + kIvSize, static_cast<int>(cipherSize)) != 1 ||
      EVP_DecryptFinal_ex(context.get(), plain + written, &last) != 1)
    throw std::runtime_error("AesEncryption: Decrypt: the bytes do not decrypt under this key");
  text.resize(static_cast<std::size_t>(written + last));
  return text;
}

}  // namespace Orbix::Crypto
