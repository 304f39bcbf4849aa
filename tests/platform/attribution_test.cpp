/*
 * Starts the local attribution service without any network and collects what it reports through
 * its two events. An answer set beforehand, as data or as a failure, arrives once frames have been
 * stepped after the start, not during the call. The parsing of callback texts is checked apart
 * from that.
 */
#include "platform/attribution/local_attribution_service.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LocalAttribution, AnswersEachStartOnALaterFrame) {
    Testing::TestEngine engine;
    LocalAttributionService service;
    std::vector<std::string> answers;
    service.OnConversionDataSuccess.Subscribe([&](const std::string& json) { answers.push_back(json); });
    service.OnConversionDataFail.Subscribe([&](const std::string& reason) { answers.push_back("failed: " + reason); });
    service.InitSdk("", "");
    service.SetConversionData("{}");
    service.StartSdk();
    EXPECT_TRUE(answers.empty());
    engine.Step(2);
    service.SetConversionFailure("offline");
    service.StartSdk();
    engine.Step(2);
    EXPECT_THAT(answers, ElementsAre("{}", "failed: offline"));
    // A second, fresh service must give the same id, so it cannot be made anew per object.
    EXPECT_EQ(service.DeviceId(), LocalAttributionService().DeviceId());
}

TEST(LocalAttribution, ParsesOnlyTheTextsOfACallback) {
    // The number 7 is no text, so its key stays but its value is empty.
    EXPECT_THAT(IAttributionService::ParseCallback(R"({"af_ad": "spring", "campaign": 7})"),
                ElementsAre(Pair("af_ad", "spring"), Pair("campaign", std::nullopt)));
    EXPECT_TRUE(IAttributionService::ParseCallback("[1").empty());
}

} // namespace
} // namespace Platform
