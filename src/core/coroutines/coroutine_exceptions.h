/*
 * Defines the errors of the coroutine system, each of which builds its whole message in its
 * constructor.
 */
#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "engine/base/exception.h"

namespace Core {

// Reports a forbidden change of state, naming both states.
class CoroutineWrongStateException : public Engine::Exception {
public:
    // The names come from Boost.Describe; a value it does not know appears as empty text.
    CoroutineWrongStateException(CoroutineState from, CoroutineState to)
        : Exception("Can't change coroutine state from {} to {}", boost::describe::enum_to_string(from, ""),
                    boost::describe::enum_to_string(to, "")) {}
};

/// A coroutine yielded a wait that only the engine's own runner knows.
class ScenicYieldInstructionNotSupportedException : public Engine::Exception {
public:
    // The caller supplies both names: the wait that was yielded and the one to use in its place.
    ScenicYieldInstructionNotSupportedException(const std::string& instruction, const std::string& replacement)
        : Exception("Coroutine manager doesn't support: {}. Use CoroutineManager analogue {}", instruction,
                    replacement) {}
};

// Its text is fixed, so it does not tell which coroutine was at fault.
class UsingCoroutineProcessorInYieldingException : public Engine::Exception {
public:
    UsingCoroutineProcessorInYieldingException()
        : Exception("You are not allow use IProcessor in yieldinig. Looks like you don't understand what you doing") {}
};

} // namespace Core
