/*
 * Ties OpenGL objects to the context that made them, through a counter that ForgetAll advances. An
 * object whose stored number differs from the counter counts as missing, so Name makes it anew and
 * Reset leaves it alone. Render state and draw counters are kept here too.
 */
#include "engine/render/gpu/gl.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Starts at 1 because 0 in an object means that it has not been made or was reset.
std::uint32_t currentContext = 1;

void SetCapability(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

} // namespace

bool GlObject::Exists() const {
    return _context == currentContext;
}

// A newly made object has no contents. Callers that must fill it ask Exists first, since
// afterwards it is true either way.
unsigned GlObject::Name() {
    if (Exists()) {
        return _name;
    }
    switch (_kind) {
    case Kind::Buffer:
        glGenBuffers(1, &_name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &_name);
        break;
    case Kind::Texture:
        glGenTextures(1, &_name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &_name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &_name);
        break;
    case Kind::Program:
        _name = glCreateProgram();
        break;
    }
    _context = currentContext;
    return _name;
}

void GlObject::Reset() {
    // A name from a lost context must not be deleted: the new context may have given the same
    // number to another object.
    if (!Exists()) {
        return;
    }
    switch (_kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &_name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &_name);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &_name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &_name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &_name);
        break;
    case Kind::Program:
        glDeleteProgram(_name);
        break;
    }
    _context = 0;
}

void GlObject::ForgetAll() {
    ++currentContext;
}

// Sets each piece of state whatever came before, so nothing carries over from the previous draw.
void RenderState::Apply() const {
    SetCapability(GL_BLEND, Blend != BlendMode::Opaque);
    glBlendEquation(Blend == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    // Premultiplied colour already includes its alpha, so its factor is one. Alpha accumulates as
    // coverage: 0.5 over 0.5 gives 0.75. GL_MAX ignores the factors.
    glBlendFuncSeparate(Blend == BlendMode::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    SetCapability(GL_DEPTH_TEST, DepthTest);
    glDepthFunc(GL_LEQUAL);
    // OpenGL writes no depth while the depth test is off, whatever this mask says.
    glDepthMask(DepthWrite ? GL_TRUE : GL_FALSE);
    SetCapability(GL_CULL_FACE, CullBackFaces);
    glFrontFace(Mirrored ? GL_CW : GL_CCW);
}

DrawStats& DrawStats::Current() {
    static DrawStats stats;
    return stats;
}

} // namespace Engine
