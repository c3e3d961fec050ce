#pragma once
// Certificates for TLS tests, made in memory with OpenSSL and written as PEM
// files into a fresh temporary folder: a test authority and server
// certificates of several kinds, each with its key.
//
//   Testing::TestCertificates certs;
//   Testing::StubServer server(certs.Server(Testing::CertificateKind::Loopback));
//   Http::SetExtraTrustedCaFile(certs.CaFile());

#include <string>

namespace Testing {

enum class CertificateKind {
  Loopback,      // signed by the test authority, for 127.0.0.1 and localhost
  OtherName,     // signed by the test authority, for other.invalid only
  Expired,       // signed by the test authority, for 127.0.0.1, expired an hour ago
  UntrustedKey,  // for 127.0.0.1, self-signed by a key nobody trusts
};

struct CertificateFiles {
  std::string certFile;
  std::string keyFile;
};

class TestCertificates {
public:
  // Throws std::runtime_error when OpenSSL fails.
  TestCertificates();

  // The test authority's certificate: the one file a client trusts.
  const std::string& CaFile() const { return m_CaFile; }
  const CertificateFiles& Server(CertificateKind kind) const { return m_Servers[static_cast<int>(kind)]; }

private:
  std::string m_CaFile;
  CertificateFiles m_Servers[4];
};

}  // namespace Testing
