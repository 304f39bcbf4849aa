#pragma once

#include "engine/base/exception.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A content file is missing or wrong. The message names the file and the field.
class ContentException : public Exception {
public:
    using Exception::Exception;
};

/// A read-only value in a JSON content file. It knows where it stands, so every complaint names the file and the
/// field, and it spares its users the JSON library's header.
class DataNode {
public:
    /// `source` names the text in messages. Comments are allowed.
    static DataNode Parse(std::string_view text, std::string source);
    DataNode(std::shared_ptr<const nlohmann::ordered_json> value, std::string where);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;

    std::vector<DataNode> Elements() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// Fails when there is no such member.
    DataNode operator[](std::string_view key) const;

    const nlohmann::ordered_json& Json() const { return *_value; }
    const std::string& Where() const { return _where; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Expect(bool holds, std::string_view what) const;
    DataNode Child(const nlohmann::ordered_json& value, std::string_view step) const;

    std::shared_ptr<const nlohmann::ordered_json> _value;
    std::string _where;
};

} // namespace Engine
