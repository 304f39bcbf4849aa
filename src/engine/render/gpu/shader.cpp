/*
 * Builds a GLSL program from one source file and sets its uniforms by name. The constructor only
 * assembles text: the defines, then the file with its includes pasted in. The first `Use` compiles
 * that text twice, once for each stage, links it and lists the uniform locations, which the
 * setters look up from then on. The setters write to whichever program is in force, so `Use` has
 * to come before them.
 */
#include "engine/render/gpu/shader.h"

#include "engine/assets/assets.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Pastes each included file over its directive, recursively. This happens before GLSL's own
// preprocessor runs, so an include inside an inactive `#ifdef` is still read. The leading newline
// in `Directive` means that only an include at the very start of a line counts, and not one on the
// file's first line.
std::string ReadWithIncludes(const std::string& fileName, int depth = 0) {
    constexpr int DeepestInclude = 8;
    constexpr std::string_view Directive = "\n#include \"";
    std::string source = Assets::ReadFile("shaders", fileName);
    for (auto start = source.find(Directive); start != std::string::npos; start = source.find(Directive, start)) {
        const auto nameStart = start + Directive.size();
        const auto nameEnd = source.find('"', nameStart);
        // Files that include each other would recurse without end; a file at depth 8 may be
        // included but not include another.
        if (nameEnd == std::string::npos || depth == DeepestInclude) {
            throw ContentException("shaders/{}: an #include never ends", fileName);
        }
        const std::string included = ReadWithIncludes(source.substr(nameStart, nameEnd - nameStart), depth + 1);
        // The newline stays. With `start` 10 and the name "A.glsl", the name runs from 21 to the
        // quote at 27, and the 17 characters from 11 on are replaced.
        source.replace(start + 1, nameEnd - start, included);
    }
    return source;
}

// Serves shaders and programs alike, whose log functions have the same signature. A log beyond
// 2047 characters is cut.
std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

Shader::Shader(std::string name, const std::vector<std::string>& defines) : _name(std::move(name)) {
    for (const std::string& define : defines) {
        // A define may carry a value: "N 4" becomes `#define N 4`.
        _source += fmt::format("#define {}\n", define);
    }
    // Restarts the line count, so that the driver's messages match the file's lines up to its
    // first include.
    _source += "#line 1\n" + ReadWithIncludes(_name + ".glsl");
}

void Shader::Use() {
    if (!_program.Exists()) {
        try {
            Link();
        } catch (...) {
            // Drops the half-built program, so that the next `Use` compiles again and reports the
            // error again.
            _program.Reset();
            throw;
        }
        ListUniforms();
    }
    glUseProgram(_program.Name());
}

void Shader::Link() {
    AttachStage(GL_VERTEX_SHADER, "VERTEX");
    AttachStage(GL_FRAGMENT_SHADER, "FRAGMENT");
    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        throw ContentException("shaders/{}.glsl: {}", _name, InfoLog(_program.Name(), glGetProgramInfoLog));
    }
}

void Shader::AttachStage(unsigned stage, std::string_view define) {
    // GLSL demands `#version` before anything else, so the preamble leads.
    const std::string source = fmt::format("{}#define {}\n{}", Preamble, define, _source);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_program.Name(), shader);
    // Only marks it: an attached shader goes with its program.
    glDeleteShader(shader);

    // The shader can still be asked after its deletion because the program holds it.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        throw ContentException("shaders/{}.glsl ({}): {}", _name, define, InfoLog(shader, glGetShaderInfoLog));
    }
}

void Shader::ListUniforms() {
    // Locations belong to one linked program, so those of an earlier one must go.
    _uniforms.clear();
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        // GL lists an array under its first element, as "name[0]", and leaves out uniforms that
        // the program does not use.
        glGetActiveUniform(_program.Name(), index, name.size(), nullptr, &size, &type, name.data());
        _uniforms.emplace(name.data(), glGetUniformLocation(_program.Name(), name.data()));
    }
}

int Shader::Location(std::string_view uniform) const {
    const auto found = _uniforms.find(uniform);
    // GL silently ignores a value sent to location -1.
    return found != _uniforms.end() ? found->second : -1;
}

void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, const glm::vec2& value) const {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::vec3& value) const {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::vec4& value) const {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) const {
    // GLM stores columns first, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Engine
