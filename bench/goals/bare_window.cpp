// The floors that the game's speed is measured against; see docs/performance.md.
//   bare_window             shows one frame, prints "shown" and waits for its input to close
//   bare_window TRIANGLES   prints the median milliseconds of a multisampled frame that is tiled with so many triangles

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Samples = 4;
constexpr int TimedFrames = 120;

// GLSL ES wants the version directive before anything else, so the text begins right after the
// opening parenthesis. Positions arrive in clip space, so no matrix is applied.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = vec4(fract(a_position * 7.0), 0.5, 1.0);
})";

// GLSL ES gives floats in a fragment shader no default precision, so v_color would not compile
// without the precision statement.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; })";

SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // These attributes affect only windows and contexts made after they are set, so they come
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    // Creating the context also makes it current on this thread, which the GL calls of the other
    // functions depend on.
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return window;
}

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexShader), std::pair(GL_FRAGMENT_SHADER, FragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// Leaves the new buffer bound to the target. UploadGrid needs that for the attribute pointer, and
// Draw for the indices.
template <class Element>
void Upload(GLenum target, const std::vector<Element>& elements) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, std::ssize(elements) * sizeof(Element), elements.data(), GL_STATIC_DRAW);
}

/// A square grid that covers the screen once with about so many triangles. Returns the number of its indices.
GLsizei UploadGrid(int triangles) {
    // A cell is two triangles, so the side is the rounded root of half the count. For 1000 that is
    // sqrt(500) = 22.4, hence 22 cells a side, 968 triangles and 2904 indices.
    const auto cells = static_cast<GLuint>(std::lround(std::sqrt(triangles / 2.0)));
    std::vector<float> positions;
    std::vector<GLuint> indices;
    for (GLuint row = 0; row <= cells; ++row) {
        for (GLuint column = 0; column <= cells; ++column) {
            positions.insert(positions.end(), {2.0f * column / cells - 1, 2.0f * row / cells - 1});
            // The last row and column only close the cells before them. With one cell a side,
            // corner is 0 and above is 2, which gives the triangles 0, 1, 2 and 2, 1, 3.
            if (row < cells && column < cells) {
                const GLuint corner = row * (cells + 1) + column;
                const GLuint above = corner + cells + 1;
                indices.insert(indices.end(), {corner, corner + 1, above, above, corner + 1, above + 1});
            }
        }
    }
    Upload(GL_ARRAY_BUFFER, positions);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    glEnableVertexAttribArray(0);
    // The attribute keeps whichever buffer is bound to GL_ARRAY_BUFFER at this moment, so the
    // positions must be uploaded first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return static_cast<GLsizei>(indices.size());
}

GLuint MakeTarget(int samples) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    for (const auto& [format, attachment] :
         {std::pair(GL_RGBA8, GL_COLOR_ATTACHMENT0), std::pair(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT)}) {
        GLuint storage = 0;
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width, Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }
    return framebuffer;
}

void Draw(GLsizei indices) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    // GL holds an error until it is read, so a failure in the earlier setup calls surfaces here
    // too.
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("The driver refused to draw");
    }
}

void ShowOneFrame(SDL_Window* window) {
    Draw(UploadGrid(2));
    SDL_GL_SwapWindow(window);
    std::puts("shown");
    // Output to a pipe is buffered, so without the flush a waiting reader would not see the word
    // yet.
    std::fflush(stdout);
    std::getchar();
}

void TimeFrames(int triangles) {
    // As in the game: the software renderer's scratch memory is kept from frame to frame.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    const GLsizei indices = UploadGrid(triangles);
    const GLuint screen = MakeTarget(0);
    const GLuint world = MakeTarget(Samples);
    glEnable(GL_DEPTH_TEST);

    std::vector<std::chrono::duration<double, std::milli>> times;
    while (times.size() < TimedFrames) {
        const auto start = std::chrono::steady_clock::now();
        // Binds world for reading as well as drawing. Replacing the draw target alone after Draw
        // leaves world as the source of the blit.
        glBindFramebuffer(GL_FRAMEBUFFER, world);
        Draw(indices);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
        // Resolves the samples to one a pixel. OpenGL ES 3.0 requires equal rectangles and
        // matching color formats for this, and MakeTarget gives both targets the same format.
        glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // GL may only queue its commands, so without this wait the clock could stop before the
        // drawing is done.
        glFinish();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    // With 120 sorted times this is index 60, the upper of the two middle ones, so a few slow
    // frames barely move it.
    std::printf("%.2f\n", times[times.size() / 2].count());
}

} // namespace

int main(int count, char** words) {
    try {
        SDL_Window* window = OpenWindow();
        UseProgram();
        if (count > 1) {
            TimeFrames(std::stoi(words[1]));
        } else {
            ShowOneFrame(window);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bare_window: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
