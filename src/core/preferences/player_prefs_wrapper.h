#pragma once

#include "core/serialization/serializer.h"
#include "engine/base/exception.h"
#include "engine/system/preferences.h"

namespace Core {

/// Keeps whole records among the preferences, as JSON texts. A record must be `NERILO_SERIALIZABLE`.
class PlayerPrefsWrapper {
public:
    /// What a read gives when the key is missing or its text is empty.
    enum class NotFoundPolitics { ReturnNull, Instantiate };
    /// An ignored text counts as missing, and stays until it is overwritten.
    enum class DeserializationExceptionPolitics { ThrowException, Ignore };

    explicit PlayerPrefsWrapper(const DefaultSerializer& serializer) : _serializer(serializer) {}

    template <typename Record>
    void SavePrefsAsJson(std::string_view key, const Record& record, bool flush) const {
        Engine::Preferences::SetString(key, _serializer.SerializeString(record));
        if (flush) {
            Engine::Preferences::Save();
        }
    }

    /// The stored text "null" gives null whatever the politics.
    template <typename Record>
    std::unique_ptr<Record> LoadPrefsFromJson(std::string_view key, NotFoundPolitics notFound,
                                              DeserializationExceptionPolitics unreadable) const {
        if (const std::string text = Engine::Preferences::GetString(key); !text.empty()) {
            try {
                return _serializer.DeserializeString<Record>(text);
            } catch (const Engine::Exception&) {
                if (unreadable == DeserializationExceptionPolitics::ThrowException) {
                    throw;
                }
            }
        }
        return notFound == NotFoundPolitics::Instantiate ? std::make_unique<Record>() : nullptr;
    }

private:
    const DefaultSerializer& _serializer;
};

} // namespace Core
