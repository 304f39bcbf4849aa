/*
 * Writes through the shared logger into a file sink or a network sink and checks what arrives in
 * the folder, on the console and at a local server. Each test picks its sink with LogTo, which
 * replaces the whole list held by Logger, and time is simulated where stamps or file ages count.
 */
#include "core/logging/file_log_sink.h"
#include "core/logging/graylog_sink.h"
#include "core/logging/logger.h"
#include "engine/assets/data_node.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "support/log_recorder.h"
#include "support/log_server.h"
#include "support/scoped_variable.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class LoggingTest : public testing::Test {
protected:
    // The sink list is static and outlives the test, so it is emptied here, while the temporary
    // folder still exists.
    ~LoggingTest() override { Logger::SetSinks({}); }

    template <typename Sink, typename... Args>
    static void LogTo(Args... arguments) {
        std::vector<std::unique_ptr<ILogSink>> sinks;
        sinks.push_back(std::make_unique<Sink>(arguments...));
        Logger::SetSinks(std::move(sinks));
    }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    Testing::TestEngine _engine;
    Testing::TemporaryFolder _folder;
    std::filesystem::path _file = _folder.Path() / "Run.log";
    Testing::LogRecorder _console;
    Logger _logger = Logger::For<FileLogSink>();
};

TEST_F(LoggingTest, WritesTheFileAndTheConsole) {
    // POSIX zone offsets count westward, so MSK-3 means UTC+3, and 17:04 UTC is written as 20:04.
    const Testing::ScopedVariable zone("TZ", "MSK-3");
    Engine::Time::SimulateUtc(1'709'658'249'123);
    LogTo<FileLogSink>(_file);

    _logger.Verbose("Nowhere");
    // An inserted value isn't parsed again, so {Load} keeps its braces. In the next message,
    // braces that match no argument stay as they are.
    _logger.Debug("Task {operation} completed in {totalTimeS} s", "{Load}", 0.5f);
    _logger.Error(std::make_exception_ptr(Engine::Exception("Burnt")), "Read {\"a\": 1} and {nothing}");

    EXPECT_THAT(Engine::Files::Read(_file),
                StartsWith("2024-03-05 20:04:09.123 +03:00 [DBG] Core.FileLogSink Task {Load} completed in 0.5 s\n"
                           "2024-03-05 20:04:09.123 +03:00 [ERR] Core.FileLogSink Read {\"a\": 1} and {nothing}\n"
                           "Engine.Exception: Burnt\n"));
    EXPECT_THAT(_console.Lines, ElementsAre("[Core.FileLogSink] Task {Load} completed in 0.5 s", testing::_));
}

TEST_F(LoggingTest, RollsOnSizeAndRemovesOnlyItsOwnOldFiles) {
    Engine::Time::SimulateUtc(0);
    Engine::Files::WriteAtomically(_folder.Path() / "Earlier.log", "");
    LogTo<FileLogSink>(_file, FileLogLimits{.FileBytes = 100, .FileCount = 3});

    // A line takes 79 bytes, so the second still starts below the limit of 100 and ends at 158,
    // and the third opens a new file. Eight lines make four files, and the limit of 3 removes
    // Run.log.
    for (int line = 0; line < 8; ++line) {
        _logger.Debug("Two of these fill a file");
    }
    EXPECT_THAT(Files(), ElementsAre("Earlier.log", "Run_001.log", "Run_002.log", "Run_003.log"));

    // After 25 hours files 001 to 003 go because of their age; the count alone would have let two
    // of them stay.
    Engine::Time::SimulateUtc(std::int64_t{25} * 3600 * 1000);
    _logger.Debug("A day later");
    EXPECT_THAT(Files(), ElementsAre("Earlier.log", "Run_004.log"));
}

TEST_F(LoggingTest, ABrokenSinkCostsOneWarning) {
    // /dev/null is not a folder, so the file can't be opened. Both messages still reach the
    // console, after a single warning.
    LogTo<FileLogSink>("/dev/null/Run.log");
    _logger.Debug("First");
    _logger.Debug("Second");
    EXPECT_THAT(_console.Lines, ElementsAre(StartsWith("A log sink failed"), testing::_, testing::_));
}

TEST_F(LoggingTest, SendsErrorsToTheLogServer) {
    const Testing::LogServer server;
    LogTo<GraylogSink>(
        GraylogOptions{.Host = "127.0.0.1",
                       .Port = server.Port,
                       .Properties = {{"Application", "MV"}},
                       .LevelSwitch = std::make_shared<LoggingLevelSwitch>(LoggingLevelSwitch{LogLevel::Error})});
    const LogContextProperty context("Level", "2");

    _logger.Warning("Not sent");
    _logger.Error("Out of {ingredient}", "rice");
    const auto gelf = Engine::DataNode::Parse(server.Receive(), "message");
    EXPECT_EQ(gelf["short_message"].AsString(), "Out of rice");
    EXPECT_EQ(gelf["level"].AsInteger(), 3);
    EXPECT_EQ(gelf["_ingredient"].AsString(), "rice");
    EXPECT_EQ(gelf["_Application"].AsString(), "MV");
    EXPECT_EQ(gelf["_Level"].AsString(), "2");

    Engine::Log::SetPrinting(false);
    _logger.Error(std::string(9000, 'x'));
    Engine::Log::SetPrinting(true);
    const std::string first = server.Receive();
    const std::string second = server.Receive();
    // Each chunk starts with 12 bytes: 2 fixed ones, an 8-byte message id equal in both, the
    // chunk's index counted from 0, and the number of chunks.
    EXPECT_EQ(second.substr(0, 12), "\x1e\x0f" + first.substr(2, 8) + "\x01\x02");
    EXPECT_EQ(
        Engine::DataNode::Parse(first.substr(12) + second.substr(12), "chunks")["short_message"].AsString().size(),
        9000);
}

} // namespace
} // namespace Core
