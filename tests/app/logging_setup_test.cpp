/*
 * Sets up logging with a file and a local log server, writes one message at each of four levels
 * and checks what arrives where. The file takes debug messages and above, while the server gets
 * just the error, together with details of the build.
 */
#include "app/logging_setup.h"

#include "core/logging/logger.h"
#include "engine/assets/data_node.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "services/settings/application_settings.h"
#include "services/settings/build_info.h"
#include "support/log_server.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace AppSystems {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class LoggingSetupTest : public testing::Test {
protected:
    // The sinks belong to the static logger and would outlive the test. This body runs before the
    // members are destroyed, so they are removed while the engine and the server still exist.
    ~LoggingSetupTest() override { Core::Logger::SetSinks({}); }

    Testing::TestEngine _engine;
    Testing::LogServer _server;
};

TEST_F(LoggingSetupTest, EachRunHasItsOwnFileAndTheServerGetsOnlyErrorsWithTheBuild) {
    // The log file is named after the time, so it must be set before InitLogger. This value is
    // 17:04:09 UTC on 5 March 2024, as in the file name read below.
    Engine::Time::SimulateUtc(1'709'658'249'123);
    BuildInfo build;
    build.BundleVersion = "1.4.2";
    const auto remoteLevel = InitLogger({.SendToGraylog = true,
                                         .GraylogEnvironment = GraylogEnvironment::Dev,
                                         .GraylogHost = "127.0.0.1",
                                         .GraylogPort = _server.Port},
                                        build);
    const auto logger = Core::Logger::For<BuildInfo>();
    logger.Verbose("Nowhere");
    logger.Debug("Only here");
    logger.Warning("Here too");
    logger.Error("Out of {ingredient}", "rice");

    EXPECT_EQ(remoteLevel->MinimumLevel, Core::LogLevel::Error);
    // The error was logged last, so a debug message or warning sent to the server would have been
    // received here in its place.
    const auto gelf = Engine::DataNode::Parse(_server.Receive(), "message");
    EXPECT_EQ(gelf["short_message"].AsString(), "Out of rice");
    EXPECT_EQ(gelf["_Application"].AsString(), "MV");
    EXPECT_EQ(gelf["_Service"].AsString(), "Client");
    EXPECT_EQ(gelf["_Version"].AsString(), "1.4.2");
    EXPECT_EQ(gelf["_Environment"].AsString(), "Dev");
    // Verbose is below the file's level, and the fields added for the server must not appear in
    // the file's lines.
    EXPECT_THAT(Engine::Files::Read(Engine::Files::DataFolder() / "MarivendLog_2024_03_05_17_04_09.log"),
                AllOf(HasSubstr("[DBG] AppSystems.BuildInfo Only here\n"),
                      HasSubstr("[WRN] AppSystems.BuildInfo Here too\n"), HasSubstr("[ERR] AppSystems.BuildInfo Out"),
                      Not(HasSubstr("Nowhere")), Not(HasSubstr("Application"))));
}

} // namespace
} // namespace AppSystems
