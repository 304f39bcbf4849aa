#pragma once

#include "core/helpers/overloaded.h"
#include "core/serialization/record.h"
#include "engine/base/exception.h"
#include "engine/base/type_name.h"

namespace Core {

namespace Detail {

template <class Base, class Visitor, class Kind, class... Rest>
decltype(auto) VisitKindAmong(const Base& record, Visitor& visitor, Kinds<Kind, Rest...>) {
    if (const auto* kind = dynamic_cast<const Kind*>(&record)) {
        return visitor(*kind);
    }
    if constexpr (sizeof...(Rest) > 0) {
        return VisitKindAmong(record, visitor, Kinds<Rest...>());
    } else {
        throw Engine::ArgumentException("Unknown kind of record {}", Engine::QualifiedName(typeid(record)));
    }
}

} // namespace Detail

/// Calls the visitor with the record as its own kind. A visitor that misses one of the base's kinds does not compile.
template <class Base, class Visitor>
decltype(auto) VisitKind(const Base& record, Visitor visitor) {
    return Detail::VisitKindAmong(record, visitor, decltype(KindsOf(&record))());
}

} // namespace Core
