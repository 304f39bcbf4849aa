#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Platform {

/// The pretend ad's countdown, beside its `ServiceSheet`. While it runs, the close button is the sheet's one that
/// backs out; afterwards it is the one that goes on.
class AdCard final : public Engine::Component {
private:
    void OnStarted() override { _endTime = Now() + _seconds; }
    void OnFrame() override;
    static double Now();

    float _seconds = 5;
    Engine::Handle<Engine::Label> _labelSeconds;
    Engine::Handle<Engine::Image> _imageTimeLeft;
    std::vector<Engine::Handle<Engine::Object>> _whileCounting;
    std::vector<Engine::Handle<Engine::Object>> _whenOver;
    double _endTime = 0;

    NERILO_FIELDS(AdCard, Engine::Component, _seconds, _labelSeconds, _imageTimeLeft, _whileCounting, _whenOver)
};

} // namespace Platform
