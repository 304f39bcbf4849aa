/*
 * Runs a sheet from its opening animation to a single yes or no. Show creates the object and
 * stores the callback; the buttons, the back key and the destruction of the object all lead to
 * Answer. Texts are looked up by their English wording in one language that all sheets share.
 */
#include "platform/service_sheet.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace Platform {
namespace {

constexpr float OpeningScale = 0.85f;
constexpr float OpeningSeconds = 0.2f;

std::string Language;

} // namespace

NERILO_REGISTER_COMPONENT(ServiceSheet)

ServiceSheet& ServiceSheet::Show(std::string_view templateName, std::function<void(bool)> onClosed) {
    Engine::Object& object = Instantiate(*Engine::Assets::Load<Engine::Template>(templateName));
    Engine::Scenes::KeepAcrossLoads(object);
    auto& sheet = object.GetComponent<ServiceSheet>();
    sheet._onClosed = std::move(onClosed);
    return sheet;
}

bool ServiceSheet::AnyOpen() {
    // Asking the roots is enough, since a sheet sits on the root of its template, where Show looks
    // for it too.
    return std::ranges::any_of(Engine::Scenes::Roots(), &Engine::Object::FindComponent<ServiceSheet>);
}

void ServiceSheet::SetLanguage(std::string language) {
    Language = std::move(language);
}

std::string ServiceSheet::Translate(const std::string& english) {
    const auto texts = Engine::Assets::ReadData("settings", "ServiceTexts").Find(Language);
    // Either lookup can fail, that of the language or that of the text within it.
    const auto text = texts ? texts->Find(english) : std::nullopt;
    return text ? text->AsString() : english;
}

Engine::Object& ServiceSheet::Part(std::string_view name) const {
    Engine::Object* part = GetObject().Find(name);
    if (part == nullptr) {
        throw Engine::ContentException("\"{}\" has no \"{}\"", GetObject().Name(), name);
    }
    return *part;
}

void ServiceSheet::SetText(std::string_view labelName, const std::string& english) const {
    Part(labelName).GetComponent<Engine::Label>().SetText(Translate(english));
}

void ServiceSheet::Close(bool confirmed) {
    // The order matters: `confirmed` reaches the caller only if Answer runs before OnDestroyed,
    // whose false would otherwise use up the callback.
    Destroy(GetObject());
    Answer(confirmed);
}

void ServiceSheet::OnCreated() {
    GetObject().GetComponent<Engine::Canvas>().RaiseAboveAll();
    // The text a label has in the template is the key of its translation.
    for (Engine::Label* label : GetObject().FindComponentsInChildren<Engine::Label>(true)) {
        label->SetText(Translate(label->Text()));
    }
    _buttonConfirm->OnClick.Subscribe(GetToken(), [this] { Close(true); });
    _buttonCancel->OnClick.Subscribe(GetToken(), [this] { Close(false); });

    _panel->SetLocalScale(Engine::Vector3(OpeningScale));
    // Unscaled, so that the sheet opens even while game time stands still. OutBack goes slightly
    // past full size before it settles.
    Engine::Tweens::Scale(*_panel, Engine::Vector3(1), OpeningSeconds).SetEase(Engine::Ease::OutBack).SetUnscaled();
}

void ServiceSheet::OnFrame() {
    if (_closesOnBackKey && Engine::Input::WentDown(Engine::Key::Back)) {
        Close(false);
    }
}

void ServiceSheet::OnDestroyed() {
    Answer(false);
}

void ServiceSheet::Answer(bool confirmed) {
    // Emptied before the call, so that a second answer finds nothing to call, even one that comes
    // from inside the callback.
    if (const auto onClosed = std::exchange(_onClosed, {})) {
        onClosed(confirmed);
    }
}

} // namespace Platform
