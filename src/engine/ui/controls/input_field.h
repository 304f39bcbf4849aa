#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

#include <string>

namespace Engine {

class Label;

/// One line of text that the player types at the end of, while it is selected.
class InputField final : public Selectable, public IUpdateSelectedHandler, public IDeselectHandler {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void OnSelect(UiEvent& event) override;
    void OnDeselect(UiEvent& event) override;
    void OnUpdateSelected(UiEvent& event) override;

    Event<const std::string&> OnValueChanged;

private:
    void OnCreated() override;
    void ShowText() const;

    Handle<Label> _label;
    OptionalHandle<Object> _placeholder;
    std::string _text;
    bool _editing = false;

    NERILO_FIELDS(InputField, Selectable, _label, _placeholder, _text)
};

} // namespace Engine
