/*
 * Builds a self-signed certificate for the loopback address with OpenSSL, then keeps its PEM text
 * beside the key and certificate objects. The constructor fills in the fields, adds the
 * extensions, signs and exports, in that order; a failed step goes through Check, which throws.
 * The object owns both OpenSSL pointers until its destructor.
 */
#include "monetization/services/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

constexpr long kValidSeconds = 24L * 3600L;

void Check(bool ok, const char* step) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + step + " failed");
}

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "making an extension");
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so ours is freed whether or not adding worked, and before Check
    // can throw.
    X509_EXTENSION_free(extension);
    Check(added, "adding an extension");
}

}  // namespace

TestCertificate::TestCertificate() {
    try {
        key_ = EVP_EC_gen("P-256");
        Check(key_ != nullptr, "making the key");
        certificate_ = X509_new();
        Check(certificate_ != nullptr, "making the certificate");
        // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
        Check(X509_set_version(certificate_, 2) == 1, "setting the version");
        unsigned char serial[16];
        Check(RAND_bytes(serial, sizeof serial) == 1, "drawing the serial number");
        // Clears the top bit, so a first byte of 0xff becomes 0x7f.
        serial[0] &= 0x7f;  // a positive number
        BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
        const bool numbered =
            number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate_));
        // Freed before the check so that a throw does not leak it; BN_free accepts null.
        BN_free(number);
        Check(numbered, "setting the serial number");
        // Starts a minute in the past, so a client whose clock runs slightly behind still accepts
        // it.
        Check(X509_gmtime_adj(X509_getm_notBefore(certificate_), -60) != nullptr,
              "setting the start");
        Check(X509_gmtime_adj(X509_getm_notAfter(certificate_), kValidSeconds) != nullptr,
              "setting the end");
        // Points into the certificate, which keeps ownership: it must not be freed here.
        X509_NAME* name = X509_get_subject_name(certificate_);
        Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                         reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                         -1, 0) == 1,
              "naming the subject");
        Check(X509_set_issuer_name(certificate_, name) == 1, "naming the issuer");
        Check(X509_set_pubkey(certificate_, key_) == 1, "setting the key");
        // Clients connecting by IP address match it against this entry.
        AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1");
        // Lets clients use the certificate itself as the CA they verify against.
        AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
        // Signing comes after the fields and extensions because the signature covers them; a later
        // change would make it invalid.
        Check(X509_sign(certificate_, key_, EVP_sha256()) > 0, "signing");

        BIO* out = BIO_new(BIO_s_mem());
        Check(out != nullptr, "making the PEM buffer");
        const bool written = PEM_write_bio_X509(out, certificate_) == 1;
        if (written) {
            char* data = nullptr;
            const long size = BIO_get_mem_data(out, &data);
            // `data` belongs to the buffer, so the text is copied out before BIO_free.
            pem_.assign(data, static_cast<size_t>(size));
        }
        BIO_free(out);
        Check(written, "writing the PEM");
    } catch (...) {
        // A constructor that throws gets no destructor call, so both are freed here; the free
        // functions accept null for what was not made yet.
        X509_free(certificate_);
        EVP_PKEY_free(key_);
        throw;
    }
}

TestCertificate::~TestCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}
