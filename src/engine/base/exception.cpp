#include "engine/base/exception.h"

#include "engine/base/type_name.h"

#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>
#include <cxxabi.h>
#include <dlfcn.h>

#include <array>
#include <sstream>

namespace Engine {
namespace {

struct ThrowSite {
    const void* Error = nullptr;
    std::array<void*, 40> Frames{};
};

// The newest throws of this thread, as a ring. An error is reported soon after it is thrown, so a few are enough.
thread_local std::array<ThrowSite, 16> RecentThrows;
thread_local std::size_t ThrowCount = 0;

/// Leaves out the standard library's frames and the tails of long signatures, which would bury the rest.
std::string Condense(const std::string& trace) {
    constexpr std::size_t LongestFunction = 100;
    std::string condensed;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/include/c++/") != std::string::npos) {
            continue;
        }
        if (const std::size_t place = std::min(line.rfind(" at "), line.rfind(" in "));
            place != std::string::npos && place > LongestFunction) {
            line.replace(LongestFunction, place - LongestFunction, "...");
        }
        condensed += line + '\n';
    }
    return condensed;
}

template <typename Describe>
std::string DescribeError(const std::exception_ptr& error, std::string otherwise, Describe describe) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& caught) {
        return describe(caught);
    } catch (...) {
        return otherwise;
    }
    return otherwise;
}

} // namespace

std::string MessageOf(const std::exception_ptr& error) {
    return DescribeError(error, "Unknown error", [](const std::exception& caught) { return caught.what(); });
}

std::string TypeNameOf(const std::exception_ptr& error) {
    return DescribeError(error, "Unknown", [](const std::exception& caught) { return QualifiedName(typeid(caught)); });
}

std::exception_ptr InnerOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& wrapper) {
        return wrapper.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

std::string TraceOf(const std::exception_ptr& error) {
    return DescribeError(error, "", [](const std::exception& caught) {
        for (std::size_t age = 1; age <= std::min(ThrowCount, RecentThrows.size()); ++age) {
            const ThrowSite& site = RecentThrows[(ThrowCount - age) % RecentThrows.size()];
            if (site.Error == dynamic_cast<const void*>(&caught)) {
                return Condense(
                    to_string(boost::stacktrace::stacktrace::from_dump(site.Frames.data(), sizeof site.Frames)));
            }
        }
        return std::string();
    });
}

} // namespace Engine

// Every `throw`, the standard library's too, passes through here on its way to the runtime's own function.
extern "C" void __cxxabiv1::__cxa_throw(void* error, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));

    Engine::ThrowSite& site = Engine::RecentThrows[Engine::ThrowCount++ % Engine::RecentThrows.size()];
    site.Error = error;
    boost::stacktrace::safe_dump_to(1, site.Frames.data(), sizeof site.Frames);
    runtimeThrow(error, type, destroy);
    std::terminate();
}
