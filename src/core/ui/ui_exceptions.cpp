/*
 * Builds the text of a view error from the owner, the child and a message, each on its own line,
 * and keeps handles to both views.
 */
#include "core/ui/ui_exceptions.h"

#include "engine/base/type_name.h"

namespace Core {
namespace {

// Accepts null, so an error about an absent view can still be described.
std::string Describe(std::string_view role, const WidgetBase* view) {
    return view != nullptr ? fmt::format("View {} type: {}. ", role, Engine::ShortName(typeid(*view)))
                           : fmt::format("View {} is NULL. ", role);
}

} // namespace

UiViewInitializeException::UiViewInitializeException(WidgetBase* viewOwner, WidgetBase* viewChild,
                                                     std::string_view message)
    : Exception("{}\n{}\n{}\n", Describe("owner", viewOwner), Describe("child", viewChild), message),
      ViewOwner(viewOwner),
      ViewChild(viewChild) {}

} // namespace Core
