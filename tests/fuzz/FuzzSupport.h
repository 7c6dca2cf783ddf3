#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

// What the fuzz targets share: the input as text, and one data directory for the whole process,
// emptied before each input and removed at exit. The log stays off stderr: most inputs are broken
// on purpose, and printing every complaint would slow the fuzzer down to a crawl.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The first byte picks one of `choices` (0 when the input is empty); `rest` is the input after it.
inline unsigned Pick(const uint8_t*& data, size_t& size, unsigned choices) {
    if (size == 0) return 0;
    const unsigned choice = data[0] % choices;
    ++data;
    --size;
    return choice;
}

// A property of the input does not hold: said on stderr, then the abort every fuzzer notices.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

class DataDir {
public:
    // A fresh, empty data directory, set as the game's.
    static const std::filesystem::path& Fresh() {
        static DataDir dir;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
        platform::Paths::SetDataDirectory(dir.path_);
        return dir.path_;
    }

private:
    DataDir() {
        platform::Log::SetStderrSink(false);
        // In memory where the system has it: every save flushes its file to disk, which would make
        // each input wait for the disk.
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "klondike-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    std::filesystem::path path_;
};

}  // namespace fuzz
