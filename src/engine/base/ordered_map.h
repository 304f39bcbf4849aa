#pragma once

#include "engine/base/exception.h"

#include <algorithm>
#include <initializer_list>
#include <list>
#include <tuple>
#include <utility>

namespace Engine {

/// A small map that keeps its entries in the order of their insertion and at fixed addresses. Look-ups walk the
/// entries, which suits the few dozen that our tables hold.
template <typename Key, typename Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        return *this;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// Null when there is no such key.
    Value* TryGet(const auto& key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }
    const Value* TryGet(const auto& key) const {
        const auto entry = find(key);
        return entry != end() ? &entry->second : nullptr;
    }

    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        if (const Value* value = TryGet(key)) {
            return *value;
        }
        if constexpr (std::is_enum_v<Key>) {
            throw Exception("The key '{}' was not found", static_cast<int>(key));
        } else {
            throw Exception("The key '{}' was not found", key);
        }
    }

    template <typename... Args>
    auto try_emplace(const Key& key, Args&&... arguments) {
        if (const auto entry = find(key); entry != end()) {
            return std::pair(entry, false);
        }
        return std::pair(_entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                          std::forward_as_tuple(std::forward<Args>(arguments)...)),
                         true);
    }

    /// Adds a default value when there is no such key.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    std::size_t erase(const Key& key) { return _entries.remove_if(HasKey(key)); }

    // Not defaulted, which would inspect `Value` at once. For a struct nested in the unfinished class that holds the
    // map, clang 19 then silently drops all code that uses the struct's initialised fields.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static auto HasKey(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::list<value_type> _entries;
};

} // namespace Engine
