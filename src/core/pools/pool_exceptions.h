/*
 * Gives pool errors sibling classes: catching one misses the others, while Engine::Exception
 * catches them all.
 */
#pragma once

#include "engine/base/exception.h"

namespace Core {

class PoolException : public Engine::Exception {
public:
    using Exception::Exception;
};

class PoolManagerException : public Engine::Exception {
public:
    using Exception::Exception;
};

class PoolableException : public Engine::Exception {
public:
    using Exception::Exception;
};

} // namespace Core
