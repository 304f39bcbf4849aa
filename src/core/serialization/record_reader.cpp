/*
 * Reads the single values, number keys and type names that the templates in the header build
 * records from. Input that does not fit is reported through the node's Fail, which does not
 * return, so the code after such a call can rely on the check.
 */
#include "core/serialization/record_reader.h"

#include "engine/base/type_name.h"

#include <charconv>
#include <limits>
#include <utility>

namespace Core {

using Engine::DataNode;

namespace {

/// What JSON has no number for is stored as a text.
template <class Number>
Number ReadNonFinite(const DataNode& node) {
    using Limits = std::numeric_limits<Number>;
    // Reached only for nodes that are strings, so an ordinary number in quotes is refused too.
    const std::string& text = node.AsString();
    if (text == "NaN") {
        return Limits::quiet_NaN();
    }
    if (text != "Infinity" && text != "-Infinity") {
        node.Fail(fmt::format("expected a number, found \"{}\"", text));
    }
    return text == "Infinity" ? Limits::infinity() : -Limits::infinity();
}

} // namespace

void RecordReader::Read(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void RecordReader::Read(const DataNode& node, int& value) {
    const std::int64_t number = node.AsInteger();
    // Checked before the cast, which would otherwise change the value silently: 3000000000 is
    // above the int limit of 2147483647 and fails.
    if (!std::in_range<int>(number)) {
        node.Fail(fmt::format("expected a smaller number, found {}", number));
    }
    value = static_cast<int>(number);
}

void RecordReader::Read(const DataNode& node, std::int64_t& value) {
    value = node.AsInteger();
}

void RecordReader::Read(const DataNode& node, float& value) {
    value = node.IsString() ? ReadNonFinite<float>(node) : node.AsFloat();
}

void RecordReader::Read(const DataNode& node, double& value) {
    value = node.IsString() ? ReadNonFinite<double>(node) : node.AsDouble();
}

void RecordReader::Read(const DataNode& node, std::string& value) {
    // Null members of a record are skipped before they get here, so this serves texts in lists and
    // maps.
    value = node.IsNull() ? "" : node.AsString();
}

int RecordReader::ReadNumberKey(std::string_view text, const DataNode& entry) {
    int key = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number. For "12a" parsing stops at the letter and the key is
    // refused, as are an empty text and a number beyond int.
    if (const auto parsed = std::from_chars(text.data(), end, key); parsed.ec != std::errc() || parsed.ptr != end) {
        entry.Fail("this map cannot have such a key");
    }
    return key;
}

// A missing name is left to the caller to judge, since a plain record may do without one. A name
// that is present but refused by the binder fails here.
std::optional<StoredTypeName> RecordReader::TypeNamedBy(const DataNode& node) const {
    const auto name = node.Find(Shapes::TypeKey);
    if (!name) {
        return std::nullopt;
    }
    try {
        return _binder.BindToType(StoredTypeName::Parse(name->AsString()));
    } catch (const Engine::InvalidOperationException& refusal) {
        // Turns the refusal into a failure of this node, keeping its message.
        node.Fail(refusal.what());
    }
}

// Serves both a missing name and a wrong one; the missing one is shown as "none".
void RecordReader::FailOnKind(const DataNode& node, const std::optional<StoredTypeName>& name,
                              const std::type_info& expected) {
    node.Fail(fmt::format("expected a \"$type\" that is a kind of {}, found {}", Engine::ShortName(expected),
                          name ? name->ToString() : "none"));
}

} // namespace Core
