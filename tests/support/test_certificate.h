/*
 * Builds a short-lived P-256 certificate in memory, for tests that need a TLS server, and can
 * write it out for a client to trust.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>

namespace Testing {

/// A self-signed certificate for 127.0.0.1, with its key.
struct TestCertificate {
    TestCertificate() {
        X509_NAME* name = X509_get_subject_name(Certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer equals the subject, which makes it self-signed.
        X509_set_issuer_name(Certificate.get(), name);
        // Valid from a minute ago for an hour ahead, so a slightly slow clock still accepts it.
        X509_gmtime_adj(X509_getm_notBefore(Certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(Certificate.get()), 3600);
        X509_set_pubkey(Certificate.get(), Key.get());
        // Signing comes last, since the signature covers the fields set above.
        X509_sign(Certificate.get(), Key.get(), EVP_sha256());
    }

    // Writes the certificate alone, without the key.
    void WritePem(const std::filesystem::path& file) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(output.get(), Certificate.get());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> Certificate{X509_new(), X509_free};
};

} // namespace Testing
