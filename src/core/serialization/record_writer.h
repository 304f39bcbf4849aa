/*
 * Walks a record and passes its values to a JsonWriter. Write picks the form by the static type
 * and calls itself for members, elements and map values. For the base of a family, WriteKind finds
 * the actual kind at run time and puts its name ahead of its members.
 */
#pragma once

#include "core/serialization/json_writer.h"
#include "core/serialization/record_shapes.h"
#include "core/serialization/serializer.h"
#include "engine/base/exception.h"
#include "engine/base/type_name.h"

namespace Core {

/// Turns one record into text. A record can leave members out by having `bool ShouldSerialize(name) const`.
class RecordWriter {
public:
    // The settings are kept by reference and must outlive the writer.
    explicit RecordWriter(const SerializerSettings& settings) : _settings(settings), _json(settings.Indented) {}

    template <class T>
    void Write(const T& value) {
        // Comes before the integers because bool is an integral type too, and would be written as
        // 0 or 1.
        if constexpr (std::is_same_v<T, bool>) {
            _json.Bool(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _json.Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            _json.Number(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            _json.String(value);
        } else if constexpr (Shapes::Nullable<T>) {
            // Empty members have already been left out by WriteMembers. In a list or map, leaving
            // an entry out would shift or lose it, so it is refused.
            if (!value) {
                throw Engine::ArgumentException("A stored list or map cannot hold an empty entry");
            }
            Write(*value);
        } else if constexpr (Shapes::Map<T>) {
            WriteMap(value);
        } else if constexpr (Shapes::List<T>) {
            WriteList(value);
        } else if constexpr (Shapes::Family<T>) {
            WriteKind(value);
        } else {
            // Also taken by a kind that is held by its own type instead of its base. It gets no
            // "$type", which the reader accepts there.
            _json.BeginObject();
            WriteMembers(value);
            _json.EndObject();
        }
    }

    std::string TakeText() { return _json.TakeText(); }

private:
    template <Shapes::Record T>
    void WriteMembers(const T& record) {
        Shapes::ForEachMember(record, [&](std::string_view name, const auto& member) {
            // ShouldSerialize is not asked about empty members. The reader gives a member that is
            // left out its default.
            if (!IsAbsent(member) && IsWanted(record, name)) {
                _json.Key(name);
                Write(member);
            }
        });
    }

    template <class Base>
    void WriteKind(const Base& record) {
        _json.BeginObject();
        // Without the name the text cannot be read back as this base, since the reader then has no
        // kind to create.
        if (_settings.WriteTypeNames) {
            _json.Key(Shapes::TypeKey);
            _json.String(_settings.Binder->BindToName(typeid(record)).ToString());
        }
        const bool known = Shapes::AnyKind<Base>([&]<class Kind>(std::type_identity<Kind>) {
            // The exact type is required, so a class derived from a kind is not written as that
            // kind with its own members missing.
            if (typeid(record) != typeid(Kind)) {
                return false;
            }
            // Calls WriteMembers and not Write, because the object is already open and the members
            // belong next to "$type".
            WriteMembers(static_cast<const Kind&>(record));
            return true;
        });
        if (!known) {
            // The object is still open at this point, so the text of this writer is of no use
            // after the exception.
            throw Engine::ArgumentException("{} is not a kind of {}", Engine::QualifiedName(typeid(record)),
                                            Engine::ShortName(typeid(Base)));
        }
        _json.EndObject();
    }

    void WriteList(const auto& list) {
        _json.BeginArray();
        for (const auto& element : list) {
            _json.Element();
            Write(element);
        }
        _json.EndArray();
    }

    // Entries follow the map's own iteration order.
    void WriteMap(const auto& map) {
        _json.BeginObject();
        for (const auto& [key, value] : map) {
            WriteKey(key);
            Write(value);
        }
        _json.EndObject();
    }

    template <class Key>
    void WriteKey(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            // A value without an enumerator gives null and is stored as its number: 7 becomes the
            // key "7", which the reader turns back into 7.
            const char* name = boost::describe::enum_to_string(key, nullptr);
            _json.Key(name ? name : std::to_string(static_cast<int>(key)));
        } else if constexpr (std::is_integral_v<Key>) {
            _json.Key(std::to_string(key));
        } else {
            _json.Key(key);
        }
    }

    /// An empty text is a value, and is written.
    template <class T>
    static bool IsAbsent(const T& member) {
        if constexpr (Shapes::Nullable<T>) {
            return !member;
        } else {
            return false;
        }
    }

    static bool IsWanted(const auto& record, std::string_view name) {
        // Chosen at compile time: a record type without ShouldSerialize has all its members that
        // are not empty written.
        if constexpr (requires { record.ShouldSerialize(name); }) {
            return record.ShouldSerialize(name);
        } else {
            return true;
        }
    }

    const SerializerSettings& _settings;
    JsonWriter _json;
};

} // namespace Core
