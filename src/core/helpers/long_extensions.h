#pragma once

#include <cstdint>
#include <string>

namespace Core::LongExtenstions {

/// A size to one decimal place, in the largest unit that it fills: "1023B", "1.5KB".
std::string BytesToString(std::uint64_t byteCount);
std::string BytesToString(std::int64_t byteCount);

} // namespace Core::LongExtenstions
