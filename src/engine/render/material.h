#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/render/gpu/gl.h"

namespace Engine {

class Shader;
class Texture;

/// How a surface looks: a shader with its values and its drawing state, from materials/NAME.json.
class Material {
public:
    /// The pass that cameras draw by themselves.
    static constexpr std::string_view ForwardPass = "Forward";
    /// Queues up to this one are opaque; those after it are blended over them.
    static constexpr int LastOpaqueQueue = 2500;

    static std::shared_ptr<Material> Load(const std::string& name);
    ~Material();

    const std::string& Name() const { return _name; }
    const std::string& Pass() const { return _pass; }
    int Queue() const { return _queue; }
    /// These two throw for a value that the material does not have.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;

    /// Puts the shader, its values and the state in force. `posed` picks the variant that moves a model's nodes.
    Shader& Use(bool posed, bool mirrored) const;

private:
    void MakePalette(const DataNode& data);
    void MakeShaders();

    std::string _name;
    /// Empty for a material of the interface, which only lends its values to the canvas.
    std::string _shader;
    std::string _pass{ForwardPass};
    int _queue = 2000;
    BlendMode _blend = BlendMode::Opaque;
    bool _depthWrite = true;
    bool _twoSided = false;
    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Color> _colors;
    /// The rows of a small texture, "_MainTex", that multiplies the vertex colours.
    std::vector<std::vector<Color>> _palette;

    std::unique_ptr<Texture> _mainTexture;
    std::unique_ptr<Shader> _stillVariant;
    std::unique_ptr<Shader> _posedVariant;

    BOOST_DESCRIBE_CLASS(Material, (), (), (),
                         (_shader, _pass, _queue, _blend, _depthWrite, _twoSided, _floats, _colors, _palette))
};

} // namespace Engine
