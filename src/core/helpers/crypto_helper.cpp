/*
 * Hashes bytes or text with OpenSSL's SHA-256 and writes the digest as text.
 */
#include "core/helpers/crypto_helper.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Core::CryptoHelper {

std::string ComputeSHA256(std::span<const std::byte> inputBytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(inputBytes.data()), inputBytes.size(), digest.data());
    // The width of 2 keeps leading zeros, so a byte of 5 becomes 05.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ComputeSHA256(std::string_view inputString) {
    return ComputeSHA256(std::as_bytes(std::span(inputString)));
}

} // namespace Core::CryptoHelper
