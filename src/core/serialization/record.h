#pragma once

#include <boost/describe/class.hpp>

namespace Core {

/// The root of a family of records that are stored with a "$type", which is the kind's qualified name. Kinds sit in
/// inline namespaces so that the stored name can be long while the code says it short.
struct PolymorphicRecord {
    virtual ~PolymorphicRecord() = default;
};

/// The only kinds that a stored text may name for a base. Declare (and never define) beside the base:
///
///     Core::Kinds<Cat, Dog> KindsOf(const Animal*);
template <class... Records>
struct Kinds {};

} // namespace Core
