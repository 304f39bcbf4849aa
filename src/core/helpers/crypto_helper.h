#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Core::CryptoHelper {

/// The SHA-256 digest as 64 lower-case hex digits.
std::string ComputeSHA256(std::span<const std::byte> inputBytes);
std::string ComputeSHA256(std::string_view inputString);

} // namespace Core::CryptoHelper
