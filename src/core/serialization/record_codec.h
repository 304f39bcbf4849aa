#pragma once

// The serializer's templates, which are slow to compile. Include this in one .cpp file for each root record only.

#include "core/serialization/record_reader.h"
#include "core/serialization/record_writer.h"

namespace Core {

template <class Record>
std::string Serializer::SerializeString(const Record& record) const {
    RecordWriter writer(_settings);
    writer.Write(record);
    return writer.TakeText();
}

template <class Record>
std::unique_ptr<Record> Serializer::DeserializeString(std::string_view text) const {
    const auto root = Engine::DataNode::Parse(text, Engine::ShortName(typeid(Record)));
    return root.IsNull() ? nullptr : RecordReader(*_settings.Binder).Create<Record>(root);
}

} // namespace Core

/// Compiles the serializers' operations for a root record. It goes at global scope.
#define NERILO_SERIALIZABLE(Record)                                                                                    \
    template std::string Core::Serializer::SerializeString(const Record&) const;                                       \
    template std::unique_ptr<Record> Core::Serializer::DeserializeString<Record>(std::string_view) const
