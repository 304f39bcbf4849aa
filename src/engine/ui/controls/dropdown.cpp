/*
 * Shows the chosen option in the caption and unfolds a list to choose another. The list is made
 * once, hidden, on a canvas above the rest, but its items are created from the template at each
 * opening and destroyed at each closing. Clicking an item closes the list and goes through
 * SetValue, which raises the event only if the choice changes.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(Dropdown)

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none the upper bound is -1, so the
    // outer maximum has to come last to give 0.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, index) != index) {
        ShowValue();
        OnValueChanged.Invoke(index);
    }
}

void Dropdown::OnCreated() {
    _list->SetActive(false);
    _list->AddComponent<Canvas>().RaiseAboveAll();

    // A click anywhere beside the list lands on this, bubbles up to the dropdown and so closes it.
    constexpr float BeyondAnyScreen = 1e5f;
    Object& backdrop = Object::Create<RectTransform>("Backdrop", _list.Get());
    // The first sibling is drawn beneath the items, so a click on an item finds the item first.
    backdrop.SetAsFirstSibling();
    backdrop.AddComponent<HitArea>();
    // Otherwise the list's layout would make room for the huge backdrop among the items.
    backdrop.AddComponent<LayoutElement>().SetIgnored(true);
    RectTransform::Of(backdrop).SetSizeDelta(Vector2(BeyondAnyScreen));
    ShowValue();
}

void Dropdown::Activate() {
    _list->IsActiveSelf() ? Close() : Open();
}

void Dropdown::Open() {
    // Tested before the list is shown, so a failure leaves it closed.
    if (!_item) {
        throw InvalidOperationException("The dropdown \"{}\" has no item template", GetObject().Path());
    }
    _list->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) {
        AddItem(index);
    }
}

void Dropdown::Close() {
    _list->SetActive(false);
    for (const auto& item : std::exchange(_items, {})) {
        // An item may have been destroyed by other means since the list opened.
        if (item) {
            Destroy(*item);
        }
    }
}

void Dropdown::AddItem(int index) {
    Object& item = Instantiate(*_item, _list.Get());
    _items.emplace_back(&item);
    for (Label* label : item.FindComponentsInChildren<Label>()) {
        label->SetText(_options[index]);
    }
    if (Object* checkmark = item.Find("Checkmark")) {
        checkmark->SetActive(index == _value);
    }
    item.GetComponent<Button>().OnClick.Subscribe(GetToken(), [this, index] {
        // Closed first, so handlers of the value event find the list folded and can replace the
        // options.
        Close();
        SetValue(index);
    });
}

void Dropdown::ShowValue() const {
    _caption->SetText(_options.empty() ? "" : _options.at(_value));
}

} // namespace Engine
