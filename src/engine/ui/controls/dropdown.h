#pragma once

#include "engine/assets/assets.h"
#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Label;
class Template;

/// Shows one of several texts, and on a click unfolds the list of them above everything else.
class Dropdown final : public Clickable {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, without raising the event.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);

    Event<int> OnValueChanged;

private:
    void OnCreated() override;
    void OnDisabled() override { Close(); }
    void Activate() override;
    void Open();
    void Close();
    void AddItem(int index);
    void ShowValue() const;

    Handle<Label> _caption;
    /// Lays the items out.
    Handle<Object> _list;
    /// A button with a label, and optionally a "Checkmark" that shows on the chosen one.
    Asset<Template> _item;
    std::vector<std::string> _options;
    int _value = 0;
    std::vector<Handle<Object>> _items;

    NERILO_FIELDS(Dropdown, Clickable, _caption, _list, _item, _options)
};

} // namespace Engine
