/*
 * Runs the engine for a test, frame by frame and without real waiting. The constructor fills in
 * the options and starts the runtime, Step and Wait advance it, and exceptions that reach the log
 * are gathered until the test takes them or the destructor reports them.
 */
#include "support/test_engine.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"

#include <gtest/gtest.h>

namespace Testing {

TestEngine::TestEngine(Engine::RuntimeOptions options) {
    if (options.DataFolder.empty()) {
        options.DataFolder = _folder.Path() / "data";
    }
    options.ExtraContentRoots = {_folder.Path() / "content", Engine::Files::SharedFolder("nerilo-tests")};
    // A fixed default seed makes runs repeatable; a test may give its own.
    options.Seed = options.Seed.value_or(1);
    _runtime = std::make_unique<Engine::Runtime>(options);

    Engine::Log::OnMessage().Subscribe(_lifetime.GetToken(), [this](const auto& text, const auto&, auto type) {
        if (type == Engine::LogType::Exception) {
            _exceptions.push_back(text);
        }
    });
}

TestEngine::~TestEngine() {
    // The runtime goes first, so that exceptions logged during its shutdown are reported too.
    _runtime.reset();
    for (const std::string& exception : _exceptions) {
        ADD_FAILURE() << "The engine reported: " << exception;
    }
}

void TestEngine::Step(int frames, double frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Step(frameSeconds);
    }
}

void TestEngine::Wait(double seconds) {
    // Rounds to whole frames: 0.9 s is 54 frames, and less than half a frame is none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void TestEngine::AddContent(const std::string& file, const std::string& text) {
    const auto path = _folder.Path() / "content" / file;
    create_directories(path.parent_path());
    Engine::Files::WriteAtomically(path, text);
}

Engine::Object& TestEngine::Instantiate(const std::string& templateJson, Engine::Object* parent) {
    const auto source = Engine::Template::FromData("Test", Engine::DataNode::Parse(templateJson, "test template"));
    return Engine::Instantiate(*source, parent);
}

} // namespace Testing
