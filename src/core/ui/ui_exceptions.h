#pragma once

#include "core/ui/widget_base.h"
#include "engine/base/exception.h"

namespace Core {

/// Made while another error is being handled, it keeps that one, and so its trace, as its inner error.
class UiSystemException : public Engine::Exception, public std::nested_exception {
public:
    using Exception::Exception;
};

class UiViewInitializeException : public Engine::Exception {
public:
    UiViewInitializeException(WidgetBase* viewOwner, WidgetBase* viewChild, std::string_view message);

    Engine::Handle<WidgetBase> ViewOwner;
    Engine::Handle<WidgetBase> ViewChild;
};

} // namespace Core
