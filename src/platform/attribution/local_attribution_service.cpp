/*
 * Answers the attribution calls inside the process: events and revenues go into two bounded
 * records, and a start is answered from a stored text. InitSdk must come before StartSdk, which
 * starts a routine that raises one of the two conversion events. The two setters at the end choose
 * that event and its text.
 */
#include "platform/attribution/local_attribution_service.h"

#include "engine/base/log.h"
#include "engine/base/routine_runner.h"
#include "engine/system/preferences.h"

#include <random>

namespace Platform {
namespace {

// One removal per call is enough to keep the limit: with 1000 entries held, the next makes 1001
// and the oldest goes.
template <class Entry>
void Record(std::deque<Entry>& record, Entry entry) {
    record.push_back(std::move(entry));
    if (record.size() > LocalAttributionService::RecordLength) {
        record.pop_front();
    }
}

} // namespace

void LocalAttributionService::InitSdk(const std::string& /*devKey*/, const std::string& /*appId*/) {
    _initialized = true;
}

void LocalAttributionService::StartSdk() {
    if (!_initialized) {
        throw Engine::InvalidOperationException("The attribution service was started before it was initialised");
    }
    Engine::RoutineRunner::Start(_lifetime.GetToken(), AnswerStart());
}

Engine::Routine LocalAttributionService::AnswerStart() {
    // A copy, so that a handler may set the next answer without changing the text that is being
    // handed out.
    const std::string answer = _conversionAnswer;
    (_conversionFails ? OnConversionDataFail : OnConversionDataSuccess).Invoke(answer);
    co_return;
}

std::string LocalAttributionService::DeviceId() const {
    if (!Engine::Preferences::HasKey(DeviceIdPrefsKey)) {
        // Not the game's generator, whose draws would then depend on whether this is the first launch.
        std::random_device entropy;
        // Stored on the first request, so that later calls find the key. Each draw is padded to
        // eight hex digits, which keeps the length the same for small numbers.
        Engine::Preferences::SetString(DeviceIdPrefsKey, fmt::format("local-{:08x}{:08x}", entropy(), entropy()));
    }
    return Engine::Preferences::GetString(DeviceIdPrefsKey);
}

void LocalAttributionService::SendEvent(const std::string& name, const AttributionValues& values) {
    Record(_events, {name, values});
    Log("SendEvent", name);
}

void LocalAttributionService::LogAdRevenue(const AdRevenue& revenue) {
    Record(_adRevenues, revenue);
    // The revenue is recorded either way. The line appears only if SetIsDebug was given true as
    // well, since Log checks its own flag.
    if (_debugAdRevenue) {
        Log("LogAdRevenue", fmt::format("{} {}", revenue.Revenue, revenue.Currency));
    }
}

void LocalAttributionService::Log(const std::string& method, const std::string& text) {
    if (_debug) {
        Engine::Log::Info(fmt::format("Attribution stand-in (sends nothing): {} {}", method, text));
    }
}

void LocalAttributionService::SetConversionData(std::string json) {
    // Success and failure share one text, so the flag has to change along with it.
    _conversionFails = false;
    _conversionAnswer = std::move(json);
}

void LocalAttributionService::SetConversionFailure(std::string reason) {
    _conversionFails = true;
    _conversionAnswer = std::move(reason);
}

} // namespace Platform
