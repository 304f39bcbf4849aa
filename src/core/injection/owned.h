#pragma once

#include <memory>

namespace Core {

/// Deletes an object whose class the holder has only seen declared.
struct OwnedDeleter {
    void (*Delete)(void*) = nullptr;

    void operator()(void* object) const { Delete(object); }
};

/// A field that injection fills with a new object of the receiver's own, such as its `ProcessAggregator`.
template <typename T>
using Owned = std::unique_ptr<T, OwnedDeleter>;

} // namespace Core
