#pragma once
// A throw-away TLS identity for the HTTPS servers scenario scripts start on the loopback address:
// a fresh P-256 key and a self-signed certificate for 127.0.0.1, valid for a day. Made in memory
// when a script asks for a server; the private key is never written anywhere, and clients are
// told to trust the server by handing them the certificate (PEM) as their CA file.

#include <memory>
#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

class TestCertificate {
public:
    // Throws std::runtime_error naming the OpenSSL step that failed.
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }
    // The certificate alone, PEM-encoded: what a client trusting this server reads.
    const std::string& CertificatePem() const { return pem_; }

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
    std::string pem_;
};
