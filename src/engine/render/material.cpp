/*
 * Loads a surface description from JSON and puts it in force for drawing. `Load` fills the
 * described fields, then derives a palette texture and two shader variants from them; `Use` picks
 * a variant and sends it the values, the texture and the drawing state.
 */
#include "engine/render/material.h"

#include "engine/assets/field_reader.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/texture.h"

namespace Engine {

// Defined here because the unique pointers need the full `Shader` and `Texture` types to delete
// them, and the header only declares those.
Material::~Material() = default;

std::shared_ptr<Material> Material::Load(const std::string& name) {
    const DataNode data = Assets::ReadData("materials", name);
    auto material = std::make_shared<Material>();
    material->_name = name;
    FieldReader().ReadFields(data, *material);
    // The palette must come before the shaders, since `MakeShaders` checks for the texture to
    // decide on TEXTURED.
    if (!material->_palette.empty()) {
        material->MakePalette(data["palette"]);
    }
    if (!material->_shader.empty()) {
        try {
            material->MakeShaders();
        } catch (const ContentException& error) {
            // Ties the error to the "shader" field. It covers reading the source only; compiling
            // waits for the first `Use`, whose errors do not pass here.
            data["shader"].Fail(error.what());
        }
    }
    return material;
}

void Material::MakePalette(const DataNode& data) {
    // The first row sets the width, and `Load` makes sure that there is one. Rows of 3, 3 and 2
    // colours fail at the third.
    Bitmap pixels(static_cast<int>(_palette.front().size()), static_cast<int>(_palette.size()));
    for (int y = 0; y < pixels.Height; ++y) {
        if (_palette[y].empty() || std::ssize(_palette[y]) != pixels.Width) {
            data.Fail("every row needs the same number of colours");
        }
        for (int x = 0; x < pixels.Width; ++x) {
            const glm::u8vec4 bytes = ToBytes(_palette[y][x].ToVector());
            std::copy_n(&bytes.r, 4, pixels.Pixel(x, y));
        }
    }
    // Nearest filtering keeps neighbouring palette colours from blending.
    _mainTexture = std::make_unique<Texture>(std::move(pixels), TextureOptions{.Smooth = false, .Repeat = true});
}

void Material::MakeShaders() {
    std::vector<std::string> defines;
    if (_mainTexture) {
        defines.emplace_back("TEXTURED");
    }
    _stillVariant = std::make_unique<Shader>(_shader, defines);
    // Added after the still variant is built, so the two differ in this define alone.
    defines.emplace_back("POSED");
    _posedVariant = std::make_unique<Shader>(_shader, defines);
}

float Material::GetFloat(const std::string& name) const {
    return _floats.at(name);
}

Color Material::GetColor(const std::string& name) const {
    return _colors.at(name);
}

Shader& Material::Use(bool posed, bool mirrored) const {
    // Without a shader the variants are null.
    if (_shader.empty()) {
        throw ContentException("materials/{}.json: a model needs a material with a shader", _name);
    }
    Shader& shader = posed ? *_posedVariant : *_stillVariant;
    // First, because the setters write to the program in force. Each variant is a program with
    // uniforms of its own, so the values are sent whichever is picked.
    shader.Use();
    for (const auto& [name, value] : _floats) {
        shader.Set(name, value);
    }
    for (const auto& [name, color] : _colors) {
        shader.Set(name, color.ToVector());
    }
    if (_mainTexture) {
        _mainTexture->Bind(TextureUnit::Main);
        shader.Set("_MainTex", TextureUnit::Main);
    }
    RenderState{.Blend = _blend,
                .DepthTest = true,
                .DepthWrite = _depthWrite,
                .CullBackFaces = !_twoSided,
                .Mirrored = mirrored}
        .Apply();
    return shader;
}

} // namespace Engine
