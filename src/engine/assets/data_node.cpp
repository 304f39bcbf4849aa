/*
 * Wraps a parsed JSON tree in nodes that check types and report errors with their place. `Parse`
 * builds the tree once, and `Child` makes every further node as a pointer into it with a longer
 * path. The typed getters go through `Expect`, which throws by way of `Fail`.
 */
#include "engine/assets/data_node.h"

#include <nlohmann/json.hpp>

namespace Engine {

using nlohmann::ordered_json;

DataNode DataNode::Parse(std::string_view text, std::string source) {
    // Bounds the depth for whatever walks the tree recursively. The callback's exception is not a
    // JSON one, so it passes by the catch below with its message whole.
    constexpr int DeepestNesting = 100;
    const auto limitDepth = [&source](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > DeepestNesting) {
            throw ContentException("{}: nested too deeply", source);
        }
        return true;
    };
    try {
        // The last two arguments turn on exceptions and the skipping of comments. The colon marks
        // the root's path, by which `Child` and `Fail` choose their separators.
        return {std::make_shared<ordered_json>(ordered_json::parse(text, limitDepth, true, true)), source + ":"};
    } catch (const ordered_json::exception& error) {
        // Without the quoted text, which in a settings file may be a secret.
        const std::string_view problem = error.what();
        throw ContentException("{}: {}", source, problem.substr(0, problem.find("; last read")));
    }
}

DataNode::DataNode(std::shared_ptr<const ordered_json> value, std::string where)
    : _value(std::move(value)), _where(std::move(where)) {}

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsString() const {
    return _value->is_string();
}

bool DataNode::IsArray() const {
    return _value->is_array();
}

bool DataNode::IsObject() const {
    return _value->is_object();
}

bool DataNode::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t DataNode::AsInteger() const {
    // Goes by how the number is written: 2.0 is held as a floating-point value and refused.
    Expect(_value->is_number_integer(), "a whole number");
    // Non-negative numbers are held unsigned, so 9223372036854775808 would otherwise turn
    // negative.
    Expect(!_value->is_number_unsigned() || std::in_range<std::int64_t>(_value->get<std::uint64_t>()),
           "a smaller number");
    return _value->get<std::int64_t>();
}

double DataNode::AsDouble() const {
    Expect(IsNumber(), "a number");
    return _value->get<double>();
}

float DataNode::AsFloat() const {
    const double value = AsDouble();
    // Converting a double beyond the range of float, such as 1e39, is undefined.
    Expect(std::abs(value) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(value);
}

// The reference points into the tree and lasts while any node of that tree does.
const std::string& DataNode::AsString() const {
    Expect(IsString(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Elements() const {
    Expect(IsArray(), "a list");
    std::vector<DataNode> elements;
    elements.reserve(_value->size());
    for (const auto& element : *_value) {
        // The size before the push is the element's index, which becomes its step in the path.
        elements.push_back(Child(element, std::to_string(elements.size())));
    }
    return elements;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, DataNode>> members;
    members.reserve(_value->size());
    for (const auto& [key, value] : _value->get_ref<const ordered_json::object_t&>()) {
        members.emplace_back(key, Child(value, key));
    }
    return members;
}

// A member whose value is null is still found; an empty result means that the key is absent.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto member = _value->find(key);
    return member != _value->end() ? std::optional(Child(*member, key)) : std::nullopt;
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *std::move(member);
}

void DataNode::Fail(std::string_view problem) const {
    throw ContentException("{}{} {}", _where, _where.ends_with(':') ? "" : ":", problem);
}

void DataNode::Expect(bool holds, std::string_view what) const {
    if (!holds) {
        // Lists and objects are given by type name only, which keeps the message short.
        Fail(
            fmt::format("expected {}, found {}", what, _value->is_structured() ? _value->type_name() : _value->dump()));
    }
}

// Extends the path: from "a.json:" the step "size" gives "a.json: size", and then "0" gives
// "a.json: size.0".
DataNode DataNode::Child(const ordered_json& value, std::string_view step) const {
    std::string where = _where;
    where += where.ends_with(':') ? ' ' : '.';
    where += step;
    // Shares ownership of the whole tree while pointing at one value, so nothing is copied and a
    // child may outlive its parent node.
    return {std::shared_ptr<const ordered_json>(_value, &value), std::move(where)};
}

} // namespace Engine
