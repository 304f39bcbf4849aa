#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Core::EnumExtensions {

/// Whether every bit of `flags` is set in `variable`.
template <typename Enum>
constexpr bool HasFlags(Enum variable, Enum flags) {
    return (~static_cast<std::uint64_t>(variable) & static_cast<std::uint64_t>(flags)) == 0;
}

/// For a described enumeration; none for a value that it does not have.
template <typename Enum>
std::optional<std::string_view> GetName(Enum variable) {
    const char* name = boost::describe::enum_to_string(variable, nullptr);
    return name != nullptr ? std::optional<std::string_view>(name) : std::nullopt;
}

} // namespace Core::EnumExtensions
