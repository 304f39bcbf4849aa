/*
 * Encodes event values as JSON, and amounts as the text of a whole number, once at construction,
 * so that later reads hand out or unpack the stored string.
 */
#include "brevanto/events/value.h"

#include "engine/assets/data_node.h"

#include <nlohmann/json.hpp>

namespace Brevanto {
namespace {

using nlohmann::ordered_json;

std::string ToAscii(const ordered_json& value) {
    // Bytes that are not valid UTF-8 become the replacement character instead of making dump
    // throw.
    return value.dump(-1, ' ', true, ordered_json::error_handler_t::replace);
}

} // namespace

Value::Value(const std::string& text) : _json(ToAscii(text)) {}

Value::Value(double number) : _json(ToAscii(number)) {}

Value::Value(const Engine::DataNode& node) : _json(ToAscii(node.Json())) {}

std::string Value::Text() const {
    if (IsEmpty()) {
        return {};
    }
    // Only a JSON string begins with a quote; parsing it undoes the escapes.
    return _json.starts_with('"') ? ordered_json::parse(_json).get<std::string>() : _json;
}

Amount::Amount(double number) {
    if (!std::isfinite(number)) {
        throw std::overflow_error("An amount must be a finite number");
    }
    // Adding zero turns a negative zero into a plain one.
    _text = fmt::format("{:.0f}", std::trunc(number) + 0.0);
}

} // namespace Brevanto
