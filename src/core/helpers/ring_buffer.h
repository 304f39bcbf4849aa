/*
 * Keeps a queue in a vector that its methods do not resize, by wrapping places around the end. An
 * element's age counts from the head, where the oldest sits, so adding fills the place after the
 * newest and taking moves the head on. Reading, searching and removal use the same mapping from
 * age to place.
 */
#pragma once

#include "engine/base/exception.h"

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Core {

/// A first-in first-out queue of fixed capacity. When full, it either refuses a new element or drops its oldest.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(std::size_t capacity = 4, bool allowOverflow = false)
        : _buffer(capacity), _allowOverflow(allowOverflow) {}

    std::size_t Capacity() const { return _buffer.size(); }
    std::size_t Size() const { return _size; }
    std::size_t Count() const { return _size; }
    bool AllowOverflow() const { return _allowOverflow; }

    /// The elements, oldest first.
    auto Items() const {
        // The count is fixed when the view is made, but places are worked out as it is read, so a
        // view must not be kept across changes to the buffer.
        return std::views::iota(std::size_t{0}, _size) |
               std::views::transform([this](std::size_t age) -> const T& { return _buffer[Position(age)]; });
    }

    void Put(T item) {
        if (_size == Capacity()) {
            // With a capacity of 0 there is nothing to drop, so even an overflowing buffer throws.
            if (!_allowOverflow || _buffer.empty()) {
                throw Engine::InvalidOperationException("The RingBuffer is full");
            }
            Get();
        }
        // After a drop this is the place just freed: with capacity 4 and the head moved from 1 to
        // 2, age 3 maps to place 1.
        _buffer[Position(_size++)] = std::move(item);
    }

    void Add(T item) { Put(std::move(item)); }

    /// Takes the oldest element out.
    T Get() {
        if (_size == 0) {
            throw Engine::InvalidOperationException("Buffer is empty.");
        }
        --_size;
        // The exchange yields the old head as the index while the head moves on.
        return std::move(_buffer[std::exchange(_head, Position(1))]);
    }

    bool Contains(const T& item) const { return AgeOf(item) < _size; }

    /// Takes out the oldest element equal to `item`; the others keep their order.
    bool Remove(const T& item) {
        std::size_t age = AgeOf(item);
        if (age == _size) {
            return false;
        }
        // The size shrinks first and so becomes the age of the last element, whose place is reset
        // once the gap is closed.
        for (--_size; age < _size; ++age) {
            _buffer[Position(age)] = std::move(_buffer[Position(age + 1)]);
        }
        _buffer[Position(_size)] = T{};
        return true;
    }

    void Clear() {
        std::ranges::fill(_buffer, T{});
        _head = _size = 0;
    }

    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        // Testing the index first keeps the unsigned subtraction from wrapping around.
        if (arrayIndex > array.size() || array.size() - arrayIndex < _size) {
            throw Engine::ArgumentException("The array is too short for the RingBuffer");
        }
        std::ranges::copy(Items(), array.subspan(arrayIndex).begin());
    }

private:
    // Needs a capacity above 0; with none, callers throw or find no elements before they get here.
    std::size_t Position(std::size_t age) const { return (_head + age) % Capacity(); }

    std::size_t AgeOf(const T& item) const {
        const auto items = Items();
        return static_cast<std::size_t>(std::ranges::find(items, item) - items.begin());
    }

    std::vector<T> _buffer;
    std::size_t _head = 0;
    std::size_t _size = 0;
    bool _allowOverflow;
};

} // namespace Core
