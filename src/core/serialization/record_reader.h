/*
 * Builds records from parsed JSON by recursion over their described members. Create makes an
 * object and has it filled, and the overloads of Read choose by the member's type how to go on,
 * coming back to Create for shared pointers. What the JSON leaves out keeps the value that the
 * record's constructor gave it.
 */
#pragma once

#include "core/serialization/record_shapes.h"
#include "core/serialization/type_binder.h"
#include "engine/assets/data_node.h"

namespace Core {

/// Fills new records from parsed JSON.
class RecordReader {
public:
    // The binder is kept by reference and must outlive the reader.
    explicit RecordReader(const TypeBinder& binder) : _binder(binder) {}

    /// Makes the record, or for the base of a family the kind that the node names.
    template <class T>
    std::unique_ptr<T> Create(const Engine::DataNode& node) const {
        std::unique_ptr<T> record;
        if constexpr (Shapes::Family<T>) {
            const auto name = TypeNamedBy(node);
            const bool known = name && Shapes::AnyKind<T>([&]<class Kind>(std::type_identity<Kind>) {
                                   // The name is only compared with the kinds declared for the
                                   // base, so the text cannot bring any other type into being.
                                   if (*name == StoredTypeName::Of(typeid(Kind))) {
                                       // A listed kind is not itself a family, so this call takes
                                       // the other branch and does not recurse further.
                                       record = Create<Kind>(node);
                                   }
                                   // True ends the search at the kind that matched.
                                   return record != nullptr;
                               });
            if (!known) {
                FailOnKind(node, name, typeid(T));
            }
        } else {
            record = std::make_unique<T>();
            Read(node, *record);
        }
        return record;
    }

private:
    // A plain record needs no "$type", but one that is present must name exactly this type.
    template <Shapes::Record T>
    void Read(const Engine::DataNode& node, T& record) const {
        if (const auto name = TypeNamedBy(node); name && *name != StoredTypeName::Of(typeid(T))) {
            FailOnKind(node, name, typeid(T));
        }
        Shapes::ForEachMember(record, [&](std::string_view name, auto& member) {
            // Missing and null members are both left at their defaults. Names in the JSON that the
            // record lacks are never looked up, and so do no harm.
            if (const auto value = node.Find(name); value && !value->IsNull()) {
                Read(*value, member);
            }
        });
    }

    // Makes a new object each time, so pointers that shared one object when written come back as
    // separate objects.
    template <class T>
    void Read(const Engine::DataNode& node, std::shared_ptr<T>& record) const {
        record = Create<T>(node);
    }

    // The emplace puts a fresh value in place first, so nothing of an earlier one remains.
    template <class T>
    void Read(const Engine::DataNode& node, std::optional<T>& value) const {
        Read(node, value.emplace());
    }

    // Each element is created with its defaults and then filled in place, in the order of the
    // JSON.
    void Read(const Engine::DataNode& node, Shapes::List auto& list) const {
        list.clear();
        for (const auto& element : node.Elements()) {
            Read(element, list.emplace_back());
        }
    }

    template <Shapes::Map T>
    void Read(const Engine::DataNode& node, T& map) const {
        map.clear();
        for (const auto& [key, value] : node.Members()) {
            // Two texts can give the same key, such as an enumerator's name and its number. Both
            // are then read into one entry, the later over the earlier.
            Read(value, map[ReadKey<typename T::key_type>(key, value)]);
        }
    }

    // The number is not compared with the declared enumerators, so a value without a name is kept.
    template <class Enum>
        requires std::is_enum_v<Enum>
    static void Read(const Engine::DataNode& node, Enum& value) {
        int number = 0;
        Read(node, number);
        value = static_cast<Enum>(number);
    }

    static void Read(const Engine::DataNode& node, bool& value);
    static void Read(const Engine::DataNode& node, int& value);
    static void Read(const Engine::DataNode& node, std::int64_t& value);
    static void Read(const Engine::DataNode& node, float& value);
    static void Read(const Engine::DataNode& node, double& value);
    static void Read(const Engine::DataNode& node, std::string& value);

    // An enum key is tried by its enumerator's name first and then as a number, which matches how
    // the writer stores values that have no name. Other keys that are not texts must be numbers
    // within int.
    template <class Key>
    static Key ReadKey(const std::string& text, const Engine::DataNode& entry) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else {
            if constexpr (std::is_enum_v<Key>) {
                if (Key key{}; boost::describe::enum_from_string(text.c_str(), key)) {
                    return key;
                }
            }
            return static_cast<Key>(ReadNumberKey(text, entry));
        }
    }

    static int ReadNumberKey(std::string_view text, const Engine::DataNode& entry);
    /// Empty when the object has no "$type".
    std::optional<StoredTypeName> TypeNamedBy(const Engine::DataNode& node) const;
    [[noreturn]] static void FailOnKind(const Engine::DataNode& node, const std::optional<StoredTypeName>& name,
                                        const std::type_info& expected);

    const TypeBinder& _binder;
};

} // namespace Core
