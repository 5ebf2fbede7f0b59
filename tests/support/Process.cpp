/*
 * Runs other programs and collects what they print, with helpers for files and for waiting. A
 * Process is forked in its constructor, talked to through a socket and reaped in `hasEnded`, on
 * which `signal` and `finish` rely.
 */
#include "tests/support/Process.h"

#include "engine/storage/Files.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tests {
namespace {

using namespace std::chrono_literals;

/// A file rather than a pipe, so that a talkative program never has to wait for its reader.
int captureFile() {
    const int file = memfd_create("capture", MFD_CLOEXEC);
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::string captured(int file) {
    // Opening the file anew through /proc starts at its beginning and leaves the writer's position
    // alone.
    return engine::readWhole("/proc/self/fd/" + std::to_string(file));
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms))
        if (condition())
            return true;
    return false;
}

// SIGXFSZ would end the process at the first write past the limit; ignored, it lets the write fail
// with an error instead.
FullDisk::FullDisk() : handlerBefore(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    // The hard limit stays, or an ordinary user could not raise the soft one again.
    const rlimit tiny{100, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() {
    // The limit goes first: a long write under the old handler could otherwise still kill the
    // tests.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handlerBefore);
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A newline at the end adds no empty line: "a\nb\n" gives two.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

Process::Process(const std::vector<std::string>& command) : outputFile(captureFile()), errorFile(captureFile()) {
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    // `execvp` needs the null at the end. The words point into `command`, which outlives their
    // use.
    words.push_back(nullptr);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A shell starts its background jobs deaf to Ctrl-C.
        std::signal(SIGINT, SIG_DFL);
        dup2(ends[0], STDIN_FILENO);
        dup2(outputFile, STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        execvp(words.front(), words.data());
        // Reached only if the program can't be run. `_exit` skips the parent's exit handlers,
        // which the fork has copied.
        _exit(127);
    }
    close(ends[0]);
    input = ends[1];
}

Process::~Process() {
    // Asks politely first; SIGKILL follows only after the whole patience of `eventually`.
    signal(SIGTERM);
    if (!finish())
        signal(SIGKILL);
    for (const int file : {input, outputFile, errorFile})
        close(file);
}

void Process::send(std::string_view text) {
    ::send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void Process::signal(int number) {
    // Once a process is reaped, its number may belong to another, so nothing is sent after that.
    if (!hasEnded())
        kill(id, number);
}

std::optional<int> Process::finish() {
    // The program reads an end of input, which ends those that read until then.
    shutdown(input, SHUT_WR);
    return eventually([this] { return hasEnded(); }) ? status : std::nullopt;
}

bool Process::hasEnded() {
    // A child can be reaped once, so the status is kept and `waitpid` isn't asked again.
    if (int how = 0; !status && waitpid(id, &how, WNOHANG) == id)
        status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    return status.has_value();
}

std::string Process::output() const {
    return captured(outputFile);
}

std::string Process::errors() const {
    return captured(errorFile);
}

} // namespace tests
