#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace Ui {

/// The name of an enumeration's value, as it enters label keys.
template <typename Enum>
std::string NameOf(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

} // namespace Ui
