/*
 * Gives each kind of refusal its own type under Engine::Exception, so that a handler can choose
 * its reaction by type; such handlers must stand before one for the base. Extra data is held by
 * value and outlives the code that threw it.
 */
#pragma once

#include "core/helpers/date_time.h"
#include "engine/base/exception.h"

#include <cstdint>

namespace AppSystems {

// The ways in which a game back end can turn a player away.

class AuthenticationException : public Engine::Exception {
public:
    using Exception::Exception;
};

class BlockedUserException : public Engine::Exception {
public:
    BlockedUserException(const std::string& message, std::int64_t userId) : Exception(message), UserId(userId) {}

    std::int64_t UserId;
};

class MaintenanceException : public Engine::Exception {
public:
    MaintenanceException(const std::string& message, Core::DateTime dateFinish)
        : Exception(message), DateFinish(dateFinish) {}

    Core::DateTime DateFinish;
};

class OutdatedVersionException : public Engine::Exception {
public:
    OutdatedVersionException(const std::string& message, std::string version)
        : Exception(message), Version(std::move(version)) {}

    std::string Version;
};

// Unlike OutdatedVersionException, this carries only the message, with no version to show.
class VersionNotSupportedException : public Engine::Exception {
public:
    using Exception::Exception;
};

} // namespace AppSystems
