/*
 * Looks up sprites by name in the shared atlas. A sprite keeps the atlas asset it was found in and
 * turns its entry's texel rectangle into texture coordinates.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/field_reader.h"

namespace Engine {

Asset<SpriteAtlas> SpriteAtlas::Current() {
    return Assets::Load<SpriteAtlas>("atlas");
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& name) {
    // The bake keeps neighbours apart down to this level.
    constexpr TextureOptions options{.MipLevels = 2};
    return std::make_shared<SpriteAtlas>(
        SpriteAtlas{Assets::ReadData("sprites", name),
                    std::make_unique<Texture>(Assets::Locate("sprites", name + ".rgba"), options)});
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name;
    sprite->Atlas = SpriteAtlas::Current();
    const auto entry = sprite->Atlas->Entries.Find(name);
    if (!entry) {
        sprite->Atlas->Entries.Fail(fmt::format("there is no sprite \"{}\"", name));
    }
    const FieldReader reader;
    const auto texels = reader.As<Rect>((*entry)["rect"]);
    const Vector2 atlasSize = sprite->Atlas->Pixels->Size();
    // Texel rows count downwards, so the picture's bottom is at `Max().y`. Texels from (64, 32),
    // sized 32 by 16, in an atlas 256 square give a `Min` of (0.25, 0.1875) and a `Size` of
    // (0.125, -0.0625).
    sprite->Uv = {Vector2(texels.Min.x, texels.Max().y) / atlasSize, texels.Size * Vector2(1, -1) / atlasSize};
    reader.Read((*entry)["size"], sprite->Size);
    reader.Read((*entry)["border"], sprite->Border);
    return sprite;
}

} // namespace Engine
