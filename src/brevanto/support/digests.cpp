/*
 * Makes random identifiers and the hex digests used for the application token and for comparing
 * configurations. The digests share one OpenSSL helper, and differ in the algorithm, in the case
 * of the hex digits and in how the input is prepared.
 */
#include "brevanto/support/digests.h"

#include "brevanto/support/date_time.h"
#include "engine/base/exception.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <openssl/evp.h>

namespace Brevanto {
namespace {

std::vector<unsigned char> Digest(const EVP_MD* kind, std::string_view bytes) {
    // EVP_Digest writes the algorithm's full length, so the buffer must have it beforehand: 32
    // bytes for SHA-256, 16 for MD5.
    std::vector<unsigned char> digest(EVP_MD_get_size(kind));
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr) != 1) {
        throw Engine::Exception("A digest could not be computed");
    }
    return digest;
}

} // namespace

std::string NewGuid() {
    return to_string(boost::uuids::random_generator()());
}

Token::Token(const std::string& secret, bool addDate) {
    // The first ten characters are the UTC day, such as "2024-05-01", so a dated token changes at
    // midnight UTC.
    const std::string date = addDate ? ToRoundTripText(UtcNow()).substr(0, 10) : "";
    _token = fmt::format("{:02x}", fmt::join(Digest(EVP_sha256(), secret + date), ""));
}

std::string ConfigHashConverter::ConvertToMD5(std::string_view text) {
    return fmt::format("{:02x}", fmt::join(Digest(EVP_md5(), text), ""));
}

std::optional<std::string> ConfigHashConverter::ConvertConfigToMD5(std::string_view config) {
    if (config.empty()) {
        return std::nullopt;
    }
    // As ASCII, each UTF-16 unit of any other character is a question mark.
    std::string ascii;
    for (const unsigned char byte : config) {
        if (byte >= 0xC0) {
            ascii += byte >= 0xF0 ? "??" : "?";
        } else if (byte < 0x80 && byte != ' ' && byte != '\t' && byte != '\n' && byte != '\r') {
            ascii += static_cast<char>(byte);
        }
    }
    return fmt::format("{:02X}", fmt::join(Digest(EVP_md5(), ascii), ""));
}

} // namespace Brevanto
