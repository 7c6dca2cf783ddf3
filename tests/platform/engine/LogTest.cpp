/*
 * Sends messages through the process-wide Log and compares what reaches its listeners, its file
 * and the terminal. Each test opens the file sink, logs, and closes the sink before reading the
 * file back, so that no line is still waiting in a buffer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "support/StderrToFile.h"
#include "support/TempDir.h"

using namespace platform;

TEST(Log, ListenersGetTextStackAndTypeAndTheFileSinkKeepsValidUtf8) {
    auto path = std::filesystem::temp_directory_path() / ("klondike-log-" + std::to_string(::getpid()) + ".txt");
    ASSERT_TRUE(Log::OpenFileSink(path.string()));
    struct Seen {
        std::string text, stack;
        LogType type;
    };
    std::vector<Seen> seen;
    int token = Log::AddListener([&](const std::string& text, const std::string& stack, LogType type) {
        seen.push_back({text, stack, type});
    });
    // Throws on every message. The calls below must still return normally, and the recorder and
    // the file must miss nothing.
    int throwing = Log::AddListener([](const std::string&, const std::string&, LogType) { throw 1; });

    Log::Info("plain");
    Log::Warning("careful");
    // The byte 0xFF never occurs in UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, for the
    // listeners as well as in the file.
    Log::Exception("bad \xff byte", "at somewhere");
    Log::RemoveListener(token);
    Log::RemoveListener(throwing);
    Log::Info("after removal");
    Log::CloseFileSink();

    // Four messages were logged, but the last came after the listener was removed; only the file
    // has it.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, LogType::Log);
    EXPECT_EQ(seen[1].type, LogType::Warning);
    EXPECT_EQ(seen[2].text, "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(seen[2].stack, "at somewhere");
    EXPECT_EQ(seen[2].type, LogType::Exception);

    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(),
              "plain\n[Warning] careful\n[Exception] bad \xEF\xBF\xBD byte\nat somewhere\nafter removal\n");
    std::filesystem::remove(path);
}

TEST(Log, TheTerminalTakesWarningsAndWorseAndTheFileEveryLine) {
    TempDir dir;
    ASSERT_TRUE(Log::OpenFileSink((dir / "log.txt").string()));
    {
        // Standard error goes to the file only within this block, which ends before the file is
        // read.
        StderrToFile terminal(dir / "stderr.txt");
        Log::Info("[Move]: Draw");
        Log::Warning("careful");
        Log::Info("[Hint]:HintRet [HasMove: False]");
        Log::Error("broken");
        Log::Exception("thrown", "at somewhere");
    }
    Log::CloseFileSink();

    // The exception's stack is left out on the terminal and follows on its own line in the log
    // file.
    EXPECT_EQ(ReadFile(dir / "stderr.txt").value_or(""), "[Warning] careful\n[Error] broken\n[Exception] thrown\n");
    EXPECT_EQ(ReadFile(dir / "log.txt").value_or(""),
              "[Move]: Draw\n[Warning] careful\n[Hint]:HintRet [HasMove: False]\n[Error] broken\n"
              "[Exception] thrown\nat somewhere\n");
}
