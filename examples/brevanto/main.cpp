// Runs the publisher SDK's two example scenes with no window. Its argument is the folder of their content.

#include "demo_script.h"
#include "engine/base/temporary_folder.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"

int main(int argc, char** argv) {
    using namespace Engine;
    if (argc != 2) {
        fmt::print(stderr, "Usage: brevanto_example examples/brevanto/content\n");
        return 2;
    }
    // Declared before the runtime, so the folder outlives everything that the runtime keeps in it.
    const TemporaryFolder data;
    Runtime runtime({.DataFolder = data.Path(), .ExtraContentRoots = {argv[1]}});
    const auto waitAWhile = [&runtime] {
        // Fifty steps of 0.1 advance the runtime by 5 seconds without real waiting.
        for (int frame = 0; frame < 50; ++frame) {
            runtime.Step(0.1);
        }
    };

    Scenes::Load("ExampleScene");
    waitAWhile();

    Scenes::Load("DemoScene");
    waitAWhile();
    // The wait above gives the SDK and the store time to start; an earlier purchase would only log
    // an error.
    Scenes::FindOfType<Brevanto::Example::DemoScript>()->Purchase();
    waitAWhile();
    Handle<Object>(Scenes::FindByName("ButtonConfirm"))->GetComponent<Button>().OnClick.Invoke();
    waitAWhile();
}
