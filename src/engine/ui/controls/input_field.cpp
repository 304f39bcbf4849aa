/*
 * Edits a string at its end while the field is selected. Typed text and text set from code both
 * pass through SetText, which refreshes the label and raises the event only on a real change.
 * Selecting and deselecting just switch the editing look.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/label.h"

#include <boost/locale/utf.hpp>

namespace Engine {
namespace {

void EraseLastCharacter(std::string& text) {
    // Searches backwards for the byte that starts a UTF-8 character, so a two-byte letter goes as
    // a whole. Text without such a byte is cleared, and empty text stays empty.
    const auto last = std::find_if(text.rbegin(), text.rend(), boost::locale::utf::utf_traits<char>::is_lead);
    text.erase(last != text.rend() ? std::prev(last.base()) : text.begin(), text.end());
}

} // namespace

NERILO_REGISTER_COMPONENT(InputField)

void InputField::SetText(std::string text) {
    if (text != _text) {
        // Copied, not moved, because the event below still passes the argument on.
        _text = text;
        ShowText();
        OnValueChanged.Invoke(text);
    }
}

void InputField::OnSelect(UiEvent& /*event*/) {
    _editing = true;
    ShowText();
}

void InputField::OnDeselect(UiEvent& /*event*/) {
    _editing = false;
    ShowText();
}

void InputField::OnUpdateSelected(UiEvent& event) {
    event.Used = true;
    std::string text = _text + Input::TypedText();
    // Applied after the typed text, so it removes the last character typed in the same frame.
    if (Input::WasTyped(Key::Backspace)) {
        EraseLastCharacter(text);
    }
    SetText(std::move(text));

    EventSystem* system = EventSystem::Current();
    if (system != nullptr && (Input::WentDown(Key::Enter) || Input::WentDown(Key::Back))) {
        system->SetSelected(nullptr);
    }
}

void InputField::OnCreated() {
    _label->SetRichText(false);
    ShowText();
}

void InputField::ShowText() const {
    // The bar exists only in the label and never gets into the stored text.
    _label->SetText(_editing ? _text + "|" : _text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty() && !_editing);
    }
}

} // namespace Engine
