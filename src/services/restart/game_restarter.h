#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

namespace AppSystems {

BOOST_DEFINE_ENUM_CLASS(GameRestartReason, Undefined, ServerException, UnknownException, Cheat, ChangeLanguage,
                        LongTimeInMinimizedState, DeauthorizeFromSocialSystem, LoginInDifferentAccount)

/// The soft restart: stops the application, empties the scene and starts again from the start scene, all within the
/// running process.
class GameRestarter {
public:
    static constexpr const char* StartScene = "StartScene";
    static constexpr const char* EmptyScene = "EmptyScene";

    /// Called by each new application with the names of the scene objects that a restart spares, and its quit path.
    static void Initialize(std::vector<std::string> keptObjects, std::function<void()> onApplicationQuit);
    /// The application stops after the caller has returned, so a click or a coroutine may ask for this. Ignored while
    /// a restart is under way.
    static void Restart(GameRestartReason reason);
};

} // namespace AppSystems
