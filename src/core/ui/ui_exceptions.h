#pragma once

#include "engine/base/exception.h"

namespace Core {

class WidgetBase;

class UiSystemException : public Engine::Exception {
public:
    using Exception::Exception;
};

class UiViewInitializeException : public Engine::Exception {
public:
    UiViewInitializeException(const WidgetBase* viewOwner, const WidgetBase* viewChild, std::string_view message);
};

} // namespace Core
