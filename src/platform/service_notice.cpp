/*
 * Creates a notice from its template, keeps it across scene loads and gives it a translated text.
 */
#include "platform/service_notice.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "platform/service_sheet.h"

namespace Platform {

Engine::Object& ShowServiceNotice(const std::string& english) {
    Engine::Object& notice = Instantiate(*Engine::Assets::Load<Engine::Template>("ServiceNotice"));
    Engine::Scenes::KeepAcrossLoads(notice);
    notice.FindComponentInChildren<Engine::Label>()->SetText(ServiceSheet::Translate(english));
    // The caller decides how long it stays, by destroying what it gets here.
    return notice;
}

} // namespace Platform
