/*
 * Converts between JSON text and the wire format. Encode packs the JSON and compresses it unless
 * it is short; Decode unpacks the message, recognizes the compressed form by its first element,
 * and unpacks the decompressed bytes a second time. Each parse of received data goes through
 * Unpack, so the depth limit holds for the outer message, the size list and the content alike.
 */
#include "services/network/message_pack_codec.h"

#include "engine/base/exception.h"

#include <lz4.h>
#include <nlohmann/json.hpp>

namespace AppSystems::MessagePackCodec {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uint8_t BlockArrayType = 98;
// Compared with the packed size, not the JSON length: 63 bytes go out plain, 64 are compressed.
constexpr std::size_t SmallestCompressedBytes = 64;
// Bounds the decompressed total of all blocks, 64 MiB, so a small message cannot demand a huge
// buffer.
constexpr std::size_t MaxMessageBytes = std::size_t{64} << 20;
constexpr int MaxDepth = 500;

/// Stops a parse before its recursion can overflow the stack.
class DepthLimit : public nlohmann::detail::json_sax_acceptor<Json> {
public:
    // Objects and arrays share one counter. The 500th nested level passes; the 501st returns
    // false, which ends the parse.
    bool start_object(std::size_t /*size*/) { return ++_depth <= MaxDepth; }
    bool start_array(std::size_t /*size*/) { return ++_depth <= MaxDepth; }
    bool end_object() { return --_depth >= 0; }
    bool end_array() { return --_depth >= 0; }

private:
    int _depth = 0;
};

void Require(bool holds, std::string_view problem) {
    if (!holds) {
        throw Engine::Exception("Cannot read the MessagePack message: {}", problem);
    }
}

std::string Pack(const Json& value) {
    std::string bytes;
    Json::to_msgpack(value, bytes);
    return bytes;
}

// Parses twice: the first pass only checks form and depth, and the second builds the value once
// the nesting is known to be bounded.
Json Unpack(std::string_view bytes) {
    DepthLimit limit;
    Require(Json::sax_parse(bytes, &limit, Json::input_format_t::msgpack), "it is malformed or nested too deeply");
    return Json::from_msgpack(bytes);
}

bool IsBlockArray(const Json& value) {
    return value.is_array() && !value.empty() && value[0].is_binary() &&
           value[0].get_binary().subtype() == BlockArrayType;
}

/// The sizes are bare integers in a row; behind an array's header they read as one value.
Json UnpackBlockSizes(const Json::binary_t& sizes, std::size_t count) {
    // 0xdd opens a MessagePack array with a 32-bit big-endian count, so two blocks give dd 00 00
    // 00 02. The parse fails if the integers that follow are fewer or more than the count, which
    // keeps the index in Decompress within the blocks.
    std::string array = "\xdd";
    for (const int shift : {24, 16, 8, 0}) {
        array += static_cast<char>(count >> shift);
    }
    return Unpack(array.append(sizes.begin(), sizes.end()));
}

std::string Decompress(const Json& blocks) {
    std::string plain;
    std::size_t index = 0;
    for (const Json& size : UnpackBlockSizes(blocks[0].get_binary(), blocks.size() - 1)) {
        const Json& block = blocks[++index];
        Require(size.is_number_integer() && block.is_binary(), "a block is malformed");
        // A negative size turns into a huge unsigned one and fails here too. The subtraction
        // cannot wrap, because plain never grows past the limit, and a size that passes also fits
        // the int that LZ4 takes.
        Require(size.get<std::uint64_t>() <= MaxMessageBytes - plain.size(), "it is too large");
        const std::size_t start = plain.size();
        plain.resize(start + size.get<std::size_t>());
        const Json::binary_t& packed = block.get_binary();
        const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()), plain.data() + start,
                                                static_cast<int>(packed.size()), size.get<int>());
        // LZ4 returns a negative number for damaged input and a smaller one for a short block;
        // both would leave wrong bytes in plain.
        Require(written == size.get<int>(), "a block is damaged");
    }
    return plain;
}

} // namespace

std::string Encode(std::string_view json) {
    std::string plain = Pack(Json::parse(json));
    if (plain.size() < SmallestCompressedBytes) {
        return plain;
    }
    const int size = static_cast<int>(plain.size());
    // A buffer of LZ4_compressBound bytes is large enough even for data that does not shrink; the
    // resize then cuts it to the bytes written.
    std::vector<std::uint8_t> block(LZ4_compressBound(size));
    block.resize(LZ4_compress_default(plain.data(), reinterpret_cast<char*>(block.data()), size,
                                      static_cast<int>(block.size())));
    return Pack(Json::array({Json::binary(Json::to_msgpack(size), BlockArrayType), Json::binary(std::move(block))}));
}

std::string Decode(std::string_view bytes) {
    const Json message = Unpack(bytes);
    try {
        return IsBlockArray(message) ? Unpack(Decompress(message)).dump() : message.dump();
    } catch (const Json::type_error&) {
        throw Engine::Exception("Cannot read the MessagePack message: a text in it is not UTF-8");
    }
}

} // namespace AppSystems::MessagePackCodec
