/*
 * Encrypts byte strings and gets them back, in two layouts. Encrypt and Decrypt work on bare
 * ciphertext under a key and IV that the caller keeps. Seal and Open use one buffer that carries
 * the signature and IV in front of the ciphertext, so a reader needs just the signature and the
 * key. The buffer records no lengths, so both must agree on the order and on the exact signature.
 */
#include "core/storage/serializers/CipherEnvelope.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "engine/codec/Aes.h"
#include "engine/codec/Sha256.h"

namespace Qzt::Storage::Serializers {

namespace {

// From the operating system's cryptographic generator: an IV must never
// repeat under one key.
Engine::Bytes RandomIv() {
  Engine::Bytes iv(CipherEnvelope::IV_LENGTH);
  std::size_t filled = 0;
  while (filled < iv.size()) {
    // The call may return fewer bytes than asked, so each round asks for the remainder: after 10
    // of 16 bytes, the next asks for 6 at offset 10.
    ssize_t n = ::getrandom(iv.data() + filled, iv.size() - filled, 0);
    if (n < 0) {
      // A signal cut the call short before it gave any bytes; try again.
      if (errno == EINTR) continue;
      throw std::runtime_error("Qzt.Storage.Serializers.EncryptSerializer: no random bytes for the IV");
    }
    filled += static_cast<std::size_t>(n);
  }
  return iv;
}

}  // namespace

void CipherEnvelope::CheckKeyAndIv(Engine::ByteView key, Engine::ByteView iv) {
  if (key.size() != Engine::Aes::kKeySize || iv.size() != Engine::Aes::kIvSize) {
    throw std::invalid_argument("Qzt.Storage.Serializers.AesSerializer: the key must be " +
                                std::to_string(Engine::Aes::kKeySize) + " bytes and the IV " +
                                std::to_string(Engine::Aes::kIvSize));
  }
}

Engine::Bytes CipherEnvelope::Encrypt(Engine::ByteView key, Engine::ByteView iv, Engine::ByteView plain) {
  CheckKeyAndIv(key, iv);
  return Engine::Aes::Encrypt(key, iv, plain);
}

Engine::Bytes CipherEnvelope::Decrypt(Engine::ByteView key, Engine::ByteView iv, Engine::ByteView cipher) {
  CheckKeyAndIv(key, iv);
  std::optional<Engine::Bytes> plain = Engine::Aes::Decrypt(key, iv, cipher);
  if (!plain) throw std::runtime_error("Qzt.Storage.Serializers.AesSerializer: decryption failed (wrong key or damaged data)");
  // The move takes the buffer out of the optional; returning *plain as it stands would copy it.
  return std::move(*plain);
}

// Text of any length gives a 32-byte digest, the key size of AES-256.
Engine::Bytes CipherEnvelope::KeyFromText(std::string_view keyText) {
  Engine::Sha256::Digest digest = Engine::Sha256::Hash(keyText);
  return Engine::Bytes(digest.begin(), digest.end());
}

Engine::Bytes CipherEnvelope::Seal(std::string_view signature, Engine::ByteView key, Engine::ByteView plain) {
  Engine::Bytes iv = RandomIv();
  Engine::Bytes cipher = Encrypt(key, iv, plain);
  Engine::Bytes out;
  // With a 4-byte signature the IV fills offsets 4 to 19 and the ciphertext starts at 20.
  out.reserve(signature.size() + iv.size() + cipher.size());
  out.insert(out.end(), signature.begin(), signature.end());
  out.insert(out.end(), iv.begin(), iv.end());
  out.insert(out.end(), cipher.begin(), cipher.end());
  return out;
}

Engine::Bytes CipherEnvelope::Open(std::string_view signature, Engine::ByteView key, Engine::ByteView sealed) {
  // The size test must come first, as std::equal would otherwise read past the end of short data.
  // The cast matters where char is signed: a signature byte 0xC3 would compare as -61 with 195.
  if (sealed.size() < signature.size() ||
      !std::equal(signature.begin(), signature.end(), sealed.begin(),
                  [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
    throw std::runtime_error("Qzt.Storage.Serializers.EncryptSerializer: Signature mismatch!");
  }
  Engine::ByteView rest = sealed.subspan(signature.size());
  // Guards first() and subspan() below, which need at least IV_LENGTH bytes. Exactly 16 bytes pass
  // and leave an empty ciphertext for Decrypt to judge.
  if (rest.size() < IV_LENGTH)
    throw std::runtime_error("Qzt.Storage.Serializers.EncryptSerializer: data ends inside the IV");
  std::optional<Engine::Bytes> plain = Engine::Aes::Decrypt(key, rest.first(IV_LENGTH), rest.subspan(IV_LENGTH));
  if (!plain)
    throw std::runtime_error("Qzt.Storage.Serializers.EncryptSerializer: decryption failed (wrong key or damaged data)");
  return std::move(*plain);
}

}  // namespace Qzt::Storage::Serializers
