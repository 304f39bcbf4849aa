#pragma once

#include "engine/base/event.h"
#include "engine/base/temporary_folder.h"
#include "engine/runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Testing {

using Engine::TemporaryFolder;

/// A seeded engine on a temporary data folder, with the game's content and the tests' own. An exception that the
/// engine reports and the test does not take fails the test.
class TestEngine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit TestEngine(Engine::RuntimeOptions options = {});
    ~TestEngine();

    Engine::Runtime& Runtime() { return *_runtime; }

    void Step(int frames = 1, double frameSeconds = FrameSeconds);
    void Wait(double seconds);

    /// Adds a content file, such as "templates/Box.json", for this test alone.
    void AddContent(const std::string& file, const std::string& text);
    Engine::Object& Instantiate(const std::string& templateJson, Engine::Object* parent = nullptr);

    /// The exceptions reported since the last call.
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

private:
    TemporaryFolder _folder;
    std::vector<std::string> _exceptions;
    Engine::Lifetime _lifetime;
    std::unique_ptr<Engine::Runtime> _runtime;
};

} // namespace Testing
