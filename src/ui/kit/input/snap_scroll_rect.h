#pragma once

#include "core/events/game_event.h"
#include "engine/ui/controls/scroll_view.h"

namespace Ui {

/// A sideways scroll view that settles with the nearest element in its middle.
class SnapScrollRect final : public Engine::ScrollView {
public:
    void SetSnapLock(bool locked) { _snapIsLocked = locked; }
    int GetCurrentElementIndex() const { return _currentElementIndex; }
    float GetNormalizedPositionForElement(int index) const;

    Core::GameEvent<int> OnCurrentElementChanged;

private:
    void OnFrame() override;
    int NearestElementIndex() const;
    /// The content's anchored position at which that element is in the middle.
    Engine::Vector2 PositionFor(int index) const;

    float _velocityThreshold = 300;
    float _snapSpeed = 10;
    int _currentElementIndex = 0;
    bool _snapIsLocked = false;

    NERILO_FIELDS(SnapScrollRect, ScrollView, _velocityThreshold, _snapSpeed)
};

} // namespace Ui
