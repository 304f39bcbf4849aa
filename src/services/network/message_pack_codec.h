#pragma once

#include <string>
#include <string_view>

/// The back end's wire format: MessagePack, compressed with LZ4 in block-array form. That is an array of an extension
/// value of type 98, which lists the blocks' original sizes, and one binary value per block. Short messages go as they
/// are. Records come and go as JSON text, which the serializers turn into C++ and back.
namespace AppSystems::MessagePackCodec {

std::string Encode(std::string_view json);
/// Trusts nothing: a malformed, oversized or too deeply nested message throws.
std::string Decode(std::string_view bytes);

} // namespace AppSystems::MessagePackCodec
