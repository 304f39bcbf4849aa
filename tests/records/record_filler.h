/*
 * Fills records by recursion over their shape: Fill picks a case by the member's type, and
 * containers, holders and nested records lead back to Fill. One running counter supplies the
 * numbers and texts, and a depth count stops families that contain themselves. Both the counter
 * and the turns among kinds last as long as the filler, so several calls on one filler go on where
 * the last one ended.
 */
#pragma once

#include "core/serialization/record_shapes.h"

#include <map>
#include <typeindex>
#include <vector>

namespace Testing {

/// Gives every member of a record, all the way down, a value that no other has and that is not its default. A list of
/// a family gets one of each kind; single members take turns among the kinds.
class RecordFiller {
public:
    template <class T>
    void Fill(T& value) {
        using namespace Core::Shapes;
        // The order of the cases matters: bool and 64-bit integers are arithmetic too and must be
        // caught before the general case.
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_enum_v<T>) {
            value = T{1};
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // Around 2^60 neighbouring doubles are 256 apart, so a small addition is lost if the
            // number ever passes through a double.
            value = (T{1} << 60) + Next();
        } else if constexpr (std::is_arithmetic_v<T>) {
            // An integer drops the third, so 2.33 becomes 2. A floating point member keeps it and
            // needs all its digits to come back.
            value = static_cast<T>(Next() + 1.0 / 3);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = "Text" + std::to_string(Next());
        } else if constexpr (Map<T>) {
            FillMap(value);
        } else if constexpr (List<T>) {
            FillList(value);
        } else if constexpr (Nullable<T>) {
            FillHolder(value);
        } else {
            ForEachMember(value, [&](const char*, auto& member) { Fill(member); });
        }
    }

private:
    static constexpr int DeepestKind = 3;

    // The first number is 2, which keeps clear of 0 and 1.
    int Next() { return ++_counter + 1; }

    template <class T>
    void FillMap(T& map) {
        map.clear();
        // Descending, so that a reader that sorts is found out.
        for (const int key : {3, 1}) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                Fill(map["Key" + std::to_string(key)]);
            } else {
                Fill(map[static_cast<typename T::key_type>(key)]);
            }
        }
    }

    // Adds to what the list already holds, while a map is cleared first.
    void FillList(auto& list) { Fill(list.emplace_back()); }

    template <Core::Shapes::Family Base>
    void FillList(std::vector<std::shared_ptr<Base>>& list) {
        Core::Shapes::AnyKind<Base>([&]<class Kind>(std::type_identity<Kind>) {
            if (_depth < DeepestKind) {
                list.push_back(Make<Kind>());
            }
            // Returning false lets the visit go on to the next kind.
            return false;
        });
    }

    template <class T>
    void FillHolder(std::optional<T>& value) {
        Fill(value.emplace());
    }

    template <class T>
    void FillHolder(std::shared_ptr<T>& record) {
        if constexpr (Core::Shapes::Family<T>) {
            std::vector<std::shared_ptr<T>> kinds;
            FillList(kinds);
            // With three kinds, successive members get kinds 0, 1, 2 and then 0 again. At the
            // depth limit there are no kinds and the pointer stays null.
            record = kinds.empty() ? nullptr : kinds[_turns[typeid(T)]++ % kinds.size()];
        } else {
            record = Make<T>();
        }
    }

    template <class T>
    std::shared_ptr<T> Make() {
        auto record = std::make_shared<T>();
        ++_depth;
        Fill(*record);
        --_depth;
        return record;
    }

    int _counter = 0;
    int _depth = 0;
    std::map<std::type_index, std::size_t> _turns;
};

} // namespace Testing
