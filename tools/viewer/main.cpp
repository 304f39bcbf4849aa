/*
 * Draws templates, models or one scene into a PNG file. View leads the way: it starts the engine,
 * fills the world, applies the switches for objects, effects and animators, sets up a camera, lets
 * time pass and takes the picture. The order matters, since the camera frames what is active and
 * where it stands before time moves it. The engine works in a temporary data folder, which main
 * removes at the end.
 */
#include "engine/animation/animator.h"
#include "engine/assets/field_reader.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/models/model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

using namespace Engine;

namespace {

constexpr double FrameSeconds = 1.0 / 60;

// The initial values double as the defaults that the help shows. Target, Size and FieldOfView are
// optional because without them AddCamera chooses for itself.
struct Options {
    std::vector<std::string> Names;
    std::string Output = "view.png";
    std::vector<std::filesystem::path> ContentRoots;
    std::array<int, 2> Pixels{540, 960};
    std::optional<std::array<float, 3>> Target;
    std::optional<float> Size;
    std::optional<float> FieldOfView;
    float Pitch = 40;
    float Yaw = 45;
    float Distance = 100;
    float Turn = 180;
    float Spacing = 2;
    std::string Background = "sand";
    std::string Clip;
    std::string State;
    std::vector<std::pair<std::string, float>> Parameters;
    std::vector<std::string> Show;
    std::vector<std::string> Hide;
    bool PlayEffects = false;
    float Speed = 0;
    double Time = 0;
    int TimedFrames = 0;
};

/// Holds a model still at one moment of a clip.
class ClipPose : public Component, public PoseSource {
public:
    ClipPose(const Model& model, const std::string& clip, double seconds) {
        // The rest pose comes first, so that whatever the clip does not animate still has a
        // sensible value.
        model.GetRestPose(_pose);
        model.Clip(clip).Sample(static_cast<float>(seconds), _pose);
    }

    // Gives the same pose at every call; the moment was chosen in the constructor, so passing time
    // does not move the model.
    void ComputePose(Pose& pose) const override { pose = _pose; }

private:
    Pose _pose;
};

void Describe(CLI::App& app, Options& options) {
    app.add_option("names", options.Names, "Templates, models (NAME.glb if a template has the name too) or one scene")
        ->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    app.add_option("--content", options.ContentRoots, "Baked content to search before the game's");
    app.add_option("--pixels", options.Pixels, "WxH")->delimiter('x');
    app.add_option("--at", options.Target, "X,Y,Z: the point to look at; by default the middle")->delimiter(',');
    app.add_option("--size", options.Size, "Orthographic size; by default all is in view");
    app.add_option("--fov", options.FieldOfView, "A perspective view with this angle");
    app.add_option("--pitch", options.Pitch);
    app.add_option("--yaw", options.Yaw);
    app.add_option("--distance", options.Distance);
    app.add_option("--turn", options.Turn, "Degrees that templates and models are turned by");
    app.add_option("--spacing", options.Spacing, "Between several, which stand in a row");
    app.add_option("--background", options.Background, "A colour");
    app.add_option("--clip", options.Clip, "A clip to pose models with");
    app.add_option("--state", options.State, "A state for the animators to play");
    app.add_option("--set", options.Parameters, "NAME=VALUE: an animator parameter")->delimiter('=');
    app.add_option("--show", options.Show, "Objects to switch on")->delimiter(',');
    app.add_option("--hide", options.Hide, "Objects to switch off")->delimiter(',');
    app.add_flag("--effects", options.PlayEffects, "Plays the effects that wait for the game, too");
    app.add_option("--speed", options.Speed, "Templates travel forwards at this speed, and arrive for the picture");
    app.add_option("--time", options.Time, "Seconds that pass before the picture");
    app.add_option("--measure", options.TimedFrames, "Draws so many frames and prints their median time");
}

/// Puts a template of the interface on a canvas at the game's scale in its default window.
void PlaceOnCanvas(Object& object) {
    Object& canvas = Object::Create<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>().SetScaleFactor(1.0f / 3);
    object.SetParent(&canvas, false);
}

Object& Create(const std::string& name, const Options& options) {
    // A template wins over a model of the same name. With "Tree.glb" the search is for
    // "Tree.glb.json", which a template called Tree does not match, and the stem then leads to the
    // model Tree.
    if (Assets::Exists("templates", name + ".json")) {
        return Instantiate(*Assets::Load<Template>(name));
    }
    Object& object = Object::Create(name);
    auto& renderer =
        object.AddComponent<ModelRenderer>(Assets::Load<Model>(std::filesystem::path(name).stem().string()));
    if (!options.Clip.empty()) {
        // The time to pass before the picture also serves as the moment of the clip at which the
        // model is held.
        renderer.SetPoseSource(&object.AddComponent<ClipPose>(renderer.GetModel(), options.Clip, options.Time));
    }
    return object;
}

/// Returns what stands in the world; nothing for a scene.
std::vector<Transform*> Populate(const Options& options) {
    // Only the first name is tried as a scene, and if it is one, the other names are ignored.
    if (Assets::Exists("scenes", options.Names.front() + ".json")) {
        Scenes::Load(options.Names.front());
        return {};
    }
    std::vector<Transform*> row;
    // The row runs along the camera's right, so it lies across the picture whatever the yaw.
    const Vector3 step = FromEuler({0, options.Yaw, 0}) * Axis::Right * options.Spacing;
    // Centres the row on the origin: three names with a spacing of 2 stand at -2, 0 and 2. The
    // names are a required option, so the subtraction from their count does not wrap around.
    Vector3 place = -step * (static_cast<float>(options.Names.size() - 1) / 2);
    for (const std::string& name : options.Names) {
        Transform& transform = Create(name, options).GetTransform();
        // A template of the interface has a RectTransform. It goes onto a canvas of its own and is
        // neither placed nor turned, nor does it travel later, as it is not added to the row.
        if (dynamic_cast<RectTransform*>(&transform) != nullptr) {
            PlaceOnCanvas(transform.GetObject());
            continue;
        }
        row.push_back(&transform);
        transform.SetPosition(std::exchange(place, place + step));
        transform.SetRotation(FromEuler({0, options.Turn, 0}));
    }
    // Reached only when no scene was loaded, because that case has returned above.
    Instantiate(*Assets::Load<Template>("RenderPipeline"));
    return row;
}

void Direct(const Options& options) {
    // The argument asks for inactive objects as well; without them there would be nothing for
    // --show to switch on.
    for (const Transform* transform : Scenes::FindAllOfType<Transform>(true)) {
        Object& object = transform->GetObject();
        const auto isAmong = [&](const auto& names) { return std::ranges::find(names, object.Name()) != names.end(); };
        // Hiding wins if a name is in both lists, and an object in neither keeps its state. Names
        // are compared without a path, so all objects that share a name are switched together.
        object.SetActive((object.IsActiveSelf() || isAmong(options.Show)) && !isAmong(options.Hide));
    }
    for (ParticleSystem* effect : Scenes::FindAllOfType<ParticleSystem>()) {
        if (options.PlayEffects) {
            effect->Play();
        }
    }
    for (Animator* animator : Scenes::FindAllOfType<Animator>()) {
        if (!options.State.empty()) {
            animator->Play(options.State);
        }
        for (const auto& [name, value] : options.Parameters) {
            animator->SetFloat(name, value);
        }
    }
}

void AddCamera(const Options& options) {
    const Quaternion rotation = FromEuler({options.Pitch, options.Yaw, 0});
    Bounds seen;
    for (const ModelRenderer* renderer : ModelRenderer::AllActive()) {
        // Turns the bounds by the inverse of the camera's rotation, so that x and y of the sum are
        // the width and height as seen in the picture. Only models count; effects and the
        // interface do not widen the view.
        seen.Add(renderer->GetModel().GetBounds(),
                 glm::mat4_cast(glm::conjugate(rotation)) * renderer->GetTransform().LocalToWorld());
    }
    // With no model to go by, a box of 6 units around the origin is framed.
    if (seen.IsEmpty()) {
        seen = {Vector3(-3), Vector3(3)};
    }
    const float aspect = static_cast<float>(options.Pixels[0]) / static_cast<float>(options.Pixels[1]);
    const auto& at = options.Target;
    // The centre was measured in the camera's axes, so it is rotated back into the world. A target
    // from the options is in world axes already.
    const Vector3 target = at ? Vector3((*at)[0], (*at)[1], (*at)[2]) : rotation * seen.Center();

    // Comes before the new camera is created, which would otherwise be switched off with the rest.
    for (Camera* other : Scenes::FindAllOfType<Camera>()) {
        other->SetEnabled(false);
    }
    auto& camera = Object::Create("Viewer").AddComponent<Camera>();
    camera.GetTransform().SetPosition(target - rotation * Axis::Forward * options.Distance);
    camera.GetTransform().SetRotation(rotation);
    camera.SetOrthographic(!options.FieldOfView);
    camera.SetFieldOfView(options.FieldOfView.value_or(camera.FieldOfView()));
    // The orthographic size is half the height of the view, so half the width has to be divided by
    // the aspect to compare. At 540 by 960 the aspect is 0.5625: extents of 9 across and 4 up need
    // max(4, 16), which is 16.
    camera.SetOrthographicSize(options.Size.value_or(std::max(seen.Extents().y, seen.Extents().x / aspect)));
    // The quotes make the bare word from the command line a JSON string, which the field reader
    // can turn into a colour as it does for content.
    camera.SetBackground(FieldReader().As<Color>(DataNode::Parse('"' + options.Background + '"', "--background")));
}

void PassTime(Runtime& runtime, const std::vector<Transform*>& row, const Options& options) {
    const auto travel = [&](double seconds) {
        for (Transform* each : row) {
            each->SetPosition(each->Position() + each->Forward() * options.Speed * static_cast<float>(seconds));
        }
    };
    // Moves the row back first by the way it will cover, so that it comes forward again to about
    // where the camera was aimed. At the default speed of 0 nothing moves.
    travel(-options.Time);
    // The last frame is included, so even a time of 0 runs one step before the picture; one second
    // makes 61.
    for (long frame = 0; frame <= std::lround(options.Time / FrameSeconds); ++frame) {
        runtime.Step(FrameSeconds);
        travel(FrameSeconds);
    }
}

// Needs at least one frame, since the median and the fastest are read from the list without a
// test; View calls it only for a positive number.
void Measure(int frames) {
    std::vector<std::chrono::duration<double, std::milli>> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Graphics::DrawFrame();
        // Belongs inside the timed stretch, so that a frame counts until its drawing is finished
        // and not just until it is handed over.
        Graphics::Finish();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    // For an even number of frames this takes the upper of the two in the middle: the third
    // fastest of four.
    fmt::print("median {:.1f} ms, fastest {:.1f} ms\n", times[times.size() / 2].count(), times.front().count());
}

void View(const Options& options, const std::filesystem::path& dataFolder) {
    // The fixed seed gives each run the same start for its random numbers, which helps when
    // pictures are compared.
    Runtime runtime({.DataFolder = dataFolder,
                     .ExtraContentRoots = options.ContentRoots,
                     .Seed = 1,
                     .Display = {.Size = {options.Pixels[0], options.Pixels[1]}}});
    const auto row = Populate(options);
    Direct(options);
    AddCamera(options);
    PassTime(runtime, row, options);
    Graphics::CaptureScreenshot().WritePng(options.Output);
    // Read and printed before Measure draws further frames.
    const DrawStats& stats = DrawStats::Current();
    fmt::print("{}: {} draw calls, {} triangles\n", options.Output, stats.DrawCalls, stats.Triangles);
    if (options.TimedFrames > 0) {
        Measure(options.TimedFrames);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the game's content into a picture, with no display.");
    // Has to come before Describe, because an option copies these defaults at the moment it is
    // added.
    app.option_defaults()->always_capture_default();
    Options options;
    Describe(app, options);
    // This macro returns from main by itself on a wrong command line or a request for help, so the
    // data folder is not yet named at that point.
    CLI11_PARSE(app, argc, argv);

    // The process number keeps viewers that run at the same time out of each other's folder.
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("nerilo-viewer-{}", getpid());
    const bool succeeded = Log::Guard([&] { View(options, dataFolder); });
    // The runtime is local to View and so is already destroyed when its folder goes. The result is
    // kept in a variable so that the folder is removed after a failure too.
    std::filesystem::remove_all(dataFolder);
    return succeeded ? 0 : 1;
}
