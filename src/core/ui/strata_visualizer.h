#pragma once

#include "core/ui/layers_history.h"

namespace Core {

class StrataLayerCollection;

/// Puts the history on the screen: places each view in its layer, keeps the input blocker and the fade under the
/// topmost dialogs that want them, and hides what is covered.
class StrataVisualizer {
public:
    StrataVisualizer(StrataLayerCollection& layers, LayersHistory& history);

    void Uninit() { _listening.End(); }

private:
    void HandleAddHistory(const HistoryElement& element);
    void HandleInputBlockerClick();
    void UndateBackgroundEffects();
    LayerHistory ElementsFromTop() const;

    Engine::Handle<StrataLayerCollection> _layers;
    LayersHistory& _history;
    Engine::Lifetime _listening;
};

} // namespace Core
