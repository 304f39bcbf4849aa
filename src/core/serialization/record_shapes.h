#pragma once

#include "core/serialization/record.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <memory>
#include <optional>
#include <string>

/// The kinds of member that a stored record can have, beyond numbers, texts and flags.
namespace Core::Shapes {

inline constexpr char TypeKey[] = "$type";

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T list) { list.emplace_back(); };

/// A `shared_ptr` or an `optional`.
template <class T>
concept Nullable = requires(T holder) {
    holder.reset();
    *holder;
};

/// The base of a family of kinds, as opposed to one of those kinds.
template <class T>
concept Family = requires(const T* record) { KindsOf(record); } &&
                 !boost::mp11::mp_contains<decltype(KindsOf(std::declval<const T*>())), T>::value;

/// Calls `visit(std::type_identity<Kind>)` for each kind of a base until one answers true.
template <class Base, class Visitor>
bool AnyKind(Visitor visit) {
    return [&]<class... Each>(Kinds<Each...>) {
        return (visit(std::type_identity<Each>()) || ...);
    }(decltype(KindsOf(std::declval<const Base*>()))());
}

/// Calls `visit(name, member)` for each stored member, those of the bases first.
template <class T, class Visitor>
void ForEachMember(T& record, Visitor visit) {
    using namespace boost::describe;
    using Members = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, record.*member.pointer); });
}

} // namespace Core::Shapes
