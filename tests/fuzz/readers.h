#pragma once

#include <string>

/// Each function hands some bytes to a reader, as a damaged file or a hostile server would. A reader may refuse them;
/// whatever else escapes from here is a finding.
namespace Fuzz {

void ReadProfile(const std::string& bytes);
void ReadDefinitions(const std::string& bytes);
void ReadCsv(const std::string& bytes);
void ReadTemplate(const std::string& bytes);
void ReadStash(const std::string& bytes);
/// The first byte chooses the request that is answered, and the status.
void ReadReply(const std::string& bytes);

} // namespace Fuzz
