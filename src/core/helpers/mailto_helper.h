#pragma once

#include <string_view>

namespace Core::MailtoHelper {

/// Opens a new message in the user's mail program.
void SendMail(std::string_view email, std::string_view subject, std::string_view body);

} // namespace Core::MailtoHelper
