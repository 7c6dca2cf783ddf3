/*
 * Writes crash reports as files and later posts them to a web address. Reports come from the fatal
 * signal handler, the terminate handler and the explicit Report calls; the signal handler writes
 * plain text with direct system calls, the others write JSON through WriteReport. Fatal() holds
 * what the fatal paths share: the switch, the latch and the folder. The handlers may be installed
 * early, but they write nothing until EnableFatalReports has supplied the folder.
 */
#include "platform/crash/CrashReporter.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/CurlLibrary.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

namespace platform::crash {
namespace fs = std::filesystem;
namespace {

// SIGABRT is in the list, so the abort that ends OnTerminate passes through OnFatalSignal too.
constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A signal handler reads this, hence atomics and a fixed array in place of a string that could
// allocate.
struct FatalState {
    std::atomic<bool> enabled = false;
    // A latch taken with exchange: the first crash writes its report, and a second fault, even one
    // inside the handler, goes straight to dying.
    std::atomic<bool> reporting = false;
    char folder[4096] = {};
};

FatalState& Fatal() {
    static FatalState state;
    return state;
}

// Guards writing and pruning between threads. The signal handler must not take it, since the
// interrupted thread may be the one holding it.
std::mutex& FilesMutex() {
    static std::mutex mutex;
    return mutex;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Names sort by time: milliseconds, process, sequence.
std::string ReportName(const char* kind, const char* extension) {
    static std::atomic<int> sequence = 0;
    char name[96];
    // Zero padding makes text order equal number order. The sequence separates reports made in the
    // same millisecond and returns to 0000 after 9999.
    std::snprintf(name, sizeof name, "%013lld-%d-%04d-%s.%s", static_cast<long long>(NowMs()), getpid(),
                  sequence++ % 10000, kind, extension);
    return name;
}

// The list is sorted by name, so the oldest go first: with a limit of 3 and five files, indexes 0
// and 1 are removed. Adding the limit to i, not subtracting it from the size, avoids unsigned
// wrap-around when there are fewer files.
void Prune(const fs::path& folder) {
    auto reports = CrashReporter::Reports(folder);
    std::error_code ec;
    for (size_t i = 0; i + CrashReporter::MaxReports < reports.size(); ++i) fs::remove(reports[i], ec);
}

void WriteReport(const fs::path& folder, bool fatal, const std::string& type, const std::string& message,
                 const std::string& stack) {
    nlohmann::ordered_json report = {{"fatal", fatal}, {"type", type},    {"message", message},
                                     {"stack", stack}, {"time", NowMs()}, {"pid", getpid()}};
    std::lock_guard lock(FilesMutex());
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Invalid UTF-8 in the texts is replaced; with the default handler dump would throw in the
    // middle of reporting an error.
    WriteFileAtomic(folder / ReportName(fatal ? "fatal" : "nonfatal", "json"),
                    report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Prune(folder);
}

// Async-signal-safe pieces of the signal report.
void WriteText(int fd, const char* text) {
    size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// Fills the buffer from its end, since the lowest digit comes first: -42 stores '2', '4', then
// '-'. The loop stops early enough to leave room for the sign.
void WriteNumber(int fd, long long value) {
    char digits[24];
    int at = 23;
    digits[at] = '\0';
    bool negative = value < 0;
    unsigned long long rest =
        negative ? static_cast<unsigned long long>(-value) : static_cast<unsigned long long>(value);
    do {
        digits[--at] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest && at > 1);
    if (negative) digits[--at] = '-';
    WriteText(fd, digits + at);
}

// Appends to text that is already terminated, and expects a value of zero or more. 42 with width 4
// becomes "0042"; what does not fit is cut, with the terminator kept.
void AppendNumber(char* out, size_t size, long long value, int width) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && count < 23);
    while (count < width && count < 23) digits[count++] = '0';
    size_t at = std::strlen(out);
    while (count > 0 && at + 1 < size) out[at++] = digits[--count];
    out[at] = '\0';
}

void AppendText(char* out, size_t size, const char* text) {
    size_t at = std::strlen(out);
    while (*text && at + 1 < size) out[at++] = *text++;
    out[at] = '\0';
}

// Runs on the 64 KiB alternate stack where one is set, so its buffers must stay small. It keeps to
// local buffers and descriptors, because the heap or a lock may be in mid-use by the interrupted
// code.
void OnFatalSignal(int signal, siginfo_t* info, void*) {
    auto& state = Fatal();
    if (state.enabled && !state.reporting.exchange(true)) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        char path[4200] = {};
        AppendText(path, sizeof path, state.folder);
        AppendText(path, sizeof path, "/");
        // Same name layout as ReportName, so both kinds sort together: 1700000000 s and 250000000
        // ns give 1700000000250.
        AppendNumber(path, sizeof path, static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000, 13);
        AppendText(path, sizeof path, "-");
        AppendNumber(path, sizeof path, getpid(), 1);
        AppendText(path, sizeof path, "-9999-fatal.txt");
        int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            WriteText(fd, "fatal signal ");
            WriteNumber(fd, signal);
            WriteText(fd, " (");
            WriteText(fd, sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
            WriteText(fd, ") at address ");
            WriteNumber(fd, static_cast<long long>(reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr)));
            WriteText(fd, "\nstack:\n");
            void* frames[64];
            int count = backtrace(frames, 64);
            backtrace_symbols_fd(frames, count, fd);
            close(fd);
        }
    }
    // Die of the signal as if nothing had caught it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    // A signal is blocked while its own handler runs. Without unblocking it, raise would only
    // leave it pending and the process would end through _exit, hiding the signal from the parent.
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void OnTerminate() {
    std::string message = "terminate called";
    // Empty when terminate was called with no exception in flight. Rethrowing is how the
    // exception's type is found.
    if (auto error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            message = "uncaught exception of an unknown type";
        }
    }
    // Taking the latch here means the SIGABRT from the abort below adds no second report. Skipping
    // 2 frames drops CurrentStack and this handler.
    if (CrashReporter::FatalReportsEnabled() && !Fatal().reporting.exchange(true))
        WriteReport(Fatal().folder, true, "std::terminate", message, CrashReporter::CurrentStack(2));
    std::abort();
}

// libcurl treats any other return value than the full byte count as a failed transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

void CrashReporter::InstallSignalHandlers() {
    // backtrace() loads the unwinder on first use, which is not safe inside a signal handler.
    void* warm[1];
    backtrace(warm, 1);
    // After a stack overflow the normal stack has no room for a handler, so SA_ONSTACK sends it
    // here. The buffer is static because it must outlive this call.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : FatalSignals) sigaction(signal, &action, nullptr);
    std::set_terminate(&OnTerminate);
}

// Tests the folder by really writing a file. The folder is worked out on the calling thread; the
// returned future waits in its destructor, so dropping it makes the call block.
std::future<bool> CrashReporter::CheckAndFixDependencies() {
    return std::async(std::launch::async, [folder = Folder()] {
        std::error_code ec;
        fs::create_directories(folder, ec);
        const fs::path probe = folder / ".probe";
        const bool writable = WriteFileAtomic(probe, "ok");
        fs::remove(probe, ec);
        return writable;
    });
}

// The folder is filled in before enabled is set, because a handler may read it from that moment.
// Clearing the latch permits one more crash report.
void CrashReporter::EnableFatalReports(const fs::path& folder) {
    auto& state = Fatal();
    std::snprintf(state.folder, sizeof state.folder, "%s", folder.c_str());
    state.reporting = false;
    state.enabled = true;
}

void CrashReporter::DisableFatalReportsForTests() { Fatal().enabled = false; }

bool CrashReporter::FatalReportsEnabled() { return Fatal().enabled; }

void CrashReporter::ReportNonFatal(const std::string& type, const std::string& message, const std::string& stack) {
    WriteReport(Folder(), false, type, message, stack);
}

// Leaves the latch alone, so a real crash afterwards still gets its own report.
void CrashReporter::ReportFatal(const std::string& type, const std::string& message, const std::string& stack) {
    if (!FatalReportsEnabled()) return;
    WriteReport(Fatal().folder, true, type, message, stack);
}

fs::path CrashReporter::Folder() { return Paths::DataDirectory() / FolderName; }

// Oldest first, which Prune depends on. A missing folder gives an empty list. The ".probe" file
// counts as having no extension and is left out.
std::vector<fs::path> CrashReporter::Reports(const fs::path& folder) {
    std::vector<fs::path> reports;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto extension = it->path().extension();
        if (it->is_regular_file(ec) && (extension == ".json" || extension == ".txt")) reports.push_back(it->path());
    }
    std::sort(reports.begin(), reports.end());
    return reports;
}

// Returns how many reports were accepted; exactly those are up for deletion. Unreadable files are
// passed over.
size_t CrashReporter::Upload(const std::vector<fs::path>& reports, const std::string& url) {
    if (!IsWebAddress(url) || reports.empty()) return 0;
    std::string why;
    const CurlLibrary* lib = CurlLibrary::Get(&why);
    if (!lib) {
        Log::Warning("Crash reports not sent, kept for the next start: " + why);
        return 0;
    }
    size_t accepted = 0;
    for (const auto& report : reports) {
        std::ifstream in(report, std::ios::binary);
        if (!in) continue;
        std::ostringstream body;
        body << in.rdbuf();
        const std::string text = body.str();
        std::unique_ptr<CURL, decltype(lib->easyCleanup)> curl(lib->easyInit(), lib->easyCleanup);
        if (!curl) return accepted;
        curl_slist* headers = lib->slistAppend(
            nullptr, report.extension() == ".json" ? "Content-Type: application/json" : "Content-Type: text/plain");
        // The empty header stops libcurl from announcing the body and waiting for a 100-continue
        // answer.
        headers = lib->slistAppend(headers, "Expect:");
        std::string answer;
        lib->easySetopt(curl.get(), CURLOPT_URL, url.c_str());
        lib->easySetopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // libcurl does not copy this body, so text has to live until the transfer ends. The
        // explicit size lets it contain zero bytes.
        lib->easySetopt(curl.get(), CURLOPT_POSTFIELDS, text.data());
        lib->easySetopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(text.size()));
        lib->easySetopt(curl.get(), CURLOPT_HTTPHEADER, headers);
        lib->easySetopt(curl.get(), CURLOPT_TIMEOUT, 10L);
        lib->easySetopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        lib->easySetopt(curl.get(), CURLOPT_WRITEFUNCTION, &CollectBody);
        lib->easySetopt(curl.get(), CURLOPT_WRITEDATA, &answer);
        const CURLcode code = lib->easyPerform(curl.get());
        long status = 0;
        lib->easyGetinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        lib->slistFreeAll(headers);
        if (code != CURLE_OK) return accepted;  // no answer: keep the rest for the next start
        // Whole-number division: 200 to 299 give 2. A 404 or 503 keeps the file, and the loop goes
        // on to the next report.
        if (status / 100 == 2) {
            std::error_code ec;
            fs::remove(report, ec);
            ++accepted;
        }
    }
    return accepted;
}

std::string CrashReporter::CurrentStack(int skip) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The names sit in one allocated block, so a single free releases them all. If the allocation
    // fails, the result is an empty string.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string out;
    for (int i = skip; symbols && i < count; ++i) {
        std::string line = symbols.get()[i];
        // "binary(mangled+0x12) [0x...]": the mangled name becomes readable.
        const size_t open = line.find('('), plus = line.find('+', open);
        // A name must stand between the bracket and the plus: "game(+0x12)" has none and stays as
        // it is, as does a name that cannot be demangled.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(
                abi::__cxa_demangle(line.substr(open + 1, plus - open - 1).c_str(), nullptr, nullptr, &status),
                &std::free);
            if (status == 0 && name) line = line.substr(0, open + 1) + name.get() + line.substr(plus);
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace platform::crash
