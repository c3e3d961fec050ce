/*
 * Turns a table of four specs into certificate and key files. The constructor does all the work:
 * it makes the authority first, because its key and subject name go into the three certificates it
 * signs, then gives each spec a key of its own. A failed Check throws, and the unique_ptr owners
 * release the OpenSSL objects. Afterwards the object holds only paths into the temporary folder.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/TestSupport.h"

namespace Testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("TestCertificates: ") + what);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  Check(key != nullptr, "cannot make a key");
  return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "cannot make an extension");
  // X509_add_ext stores a copy (-1 means at the end), so ext still has to be freed here.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// issuer null: self-signed by key.
Cert NewCert(EVP_PKEY* key, const char* commonName, const char* altNames, bool authority, long notAfterSeconds,
             X509* issuer, EVP_PKEY* issuerKey, long serial) {
  Cert cert(X509_new(), &X509_free);
  Check(cert != nullptr, "cannot make a certificate");
  // X.509 counts versions from zero: 2 means version 3, the one that carries extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Starts two days back so that the expired kind, with notAfterSeconds -3600, still begins before
  // it ends: valid from 48 hours ago until 1 hour ago.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -2 * 24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), notAfterSeconds);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                             0);
  // A self-signed certificate names itself as issuer, so its subject must be filled in before this
  // line.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : cert.get();
  AddExtension(cert.get(), signer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
  if (authority) AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  if (altNames) AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
  // Signing comes last because the signature covers the fields and extensions set above.
  Check(X509_sign(cert.get(), issuer ? issuerKey : key, EVP_sha256()) > 0, "cannot sign a certificate");
  return cert;
}

void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "wb");
  Check(f != nullptr, "cannot write a PEM file");
  // A given cert is written and key ignored; otherwise the key is written unencrypted, as no
  // cipher is passed.
  const bool ok = cert ? PEM_write_X509(f, cert) == 1 : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  Check(ok, "cannot write a PEM file");
}

}  // namespace

TestCertificates::TestCertificates() {
  const std::string folder = NewTempSubdir("tls");
  constexpr long kYear = 365L * 24 * 3600;
  Key caKey = NewKey();
  Cert ca = NewCert(caKey.get(), "Vesko test authority", nullptr, true, kYear, nullptr, nullptr, 1);
  m_CaFile = folder + "/ca.pem";
  WritePem(m_CaFile, ca.get(), nullptr);

  struct Spec {
    CertificateKind kind;
    const char* file;
    const char* altNames;
    long notAfter;
    bool selfSigned;
  };
  const Spec specs[] = {
      {CertificateKind::Loopback, "loopback", "IP:127.0.0.1,DNS:localhost", kYear, false},
      {CertificateKind::OtherName, "other-name", "DNS:other.invalid", kYear, false},
      {CertificateKind::Expired, "expired", "IP:127.0.0.1,DNS:localhost", -3600, false},
      {CertificateKind::UntrustedKey, "untrusted", "IP:127.0.0.1,DNS:localhost", kYear, true},
  };
  // The authority has serial 1, so the servers get 2 to 5 and no two certificates share a number.
  long serial = 2;
  for (const Spec& spec : specs) {
    Key key = NewKey();
    Cert cert = spec.selfSigned
                    ? NewCert(key.get(), spec.file, spec.altNames, false, spec.notAfter, nullptr, nullptr, serial++)
                    : NewCert(key.get(), spec.file, spec.altNames, false, spec.notAfter, ca.get(), caKey.get(), serial++);
    CertificateFiles& files = m_Servers[static_cast<int>(spec.kind)];
    files.certFile = folder + "/" + spec.file + ".pem";
    files.keyFile = folder + "/" + spec.file + "-key.pem";
    WritePem(files.certFile, cert.get(), nullptr);
    WritePem(files.keyFile, nullptr, key.get());
  }
}

}  // namespace Testing
