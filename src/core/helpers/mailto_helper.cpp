#include "core/helpers/mailto_helper.h"

#include "engine/system/desktop.h"
#include "engine/system/web_request.h"

#include <fmt/format.h>

namespace Core::MailtoHelper {

void SendMail(std::string_view email, std::string_view subject, std::string_view body) {
    const auto escape = &Engine::WebRequest::EscapeUrl;
    // The sign between the name and the domain is the one character of the address that must stay as it is.
    const auto at = email.rfind('@');
    const std::string address =
        at == std::string_view::npos ? escape(email) : escape(email.substr(0, at)) + '@' + escape(email.substr(at + 1));
    Engine::Desktop::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, escape(subject), escape(body)));
}

} // namespace Core::MailtoHelper
