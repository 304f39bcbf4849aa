#pragma once

#include "core/serialization/type_binder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Core {

struct SerializerSettings {
    std::shared_ptr<const TypeBinder> Binder = std::make_shared<TypeBinder>();
    bool Indented = true;
    bool WriteTypeNames = true;
};

/// Writes records as JSON and reads them back, by their Boost.Describe tables.
///
/// An empty pointer or optional is not written; an empty text is. On reading, a member that is missing or null keeps
/// the value that a new record has, an unknown one is passed over, and one that is there replaces the default whole.
/// Anything that does not fit throws an `Engine::ContentException` that says where, and no record is returned.
///
/// The templates are compiled once for each root record: see `NERILO_SERIALIZABLE` in record_codec.h.
class Serializer {
public:
    template <class Record>
    std::string SerializeString(const Record& record) const;

    /// Null for the text "null".
    template <class Record>
    std::unique_ptr<Record> DeserializeString(std::string_view text) const;

    template <class Record>
    std::vector<std::uint8_t> Serialize(const Record& record) const {
        const std::string text = SerializeString(record);
        return {text.begin(), text.end()};
    }

    template <class Record>
    std::unique_ptr<Record> Deserialize(std::span<const std::uint8_t> bytes) const {
        return DeserializeString<Record>(std::string(bytes.begin(), bytes.end()));
    }

protected:
    Serializer() = default;
    ~Serializer() = default;

    SerializerSettings _settings;
};

/// For the small records among the preferences.
class DefaultSerializer final : public Serializer {};

/// For the definitions and the profile.
class SharedSerializer final : public Serializer {
public:
    explicit SharedSerializer(bool defEditor = false);

    /// For compact texts that never need a "$type".
    static SharedSerializer CreateUntypedSerializer();
};

} // namespace Core
