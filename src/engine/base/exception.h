#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The general error, and the base of our own kinds.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}

    template <typename First, typename... Rest>
    Exception(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// An operation was asked for in a state that does not allow it.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

/// An operation was given a value that it cannot take.
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

/// The game was not made for this case, or the content does not provide for it.
class NotImplementedException : public Exception {
public:
    NotImplementedException() : Exception("The method or operation is not implemented.") {}
    using Exception::Exception;
};

std::string MessageOf(const std::exception_ptr& error);

/// The qualified name of the error's class.
std::string TypeNameOf(const std::exception_ptr& error);

/// The error that this one wraps (`std::throw_with_nested`); null when there is none.
std::exception_ptr InnerOf(const std::exception_ptr& error);

/// The call stack at which the error was thrown, whoever threw it. Empty for one that was never thrown or is very old.
std::string TraceOf(const std::exception_ptr& error);

} // namespace Engine
