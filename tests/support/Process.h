#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace tests {

/// Tries again and again, in real time. It is so patient that only a fault, not a busy machine, makes it give up.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

void writeFile(const std::filesystem::path& file, std::string_view bytes);
std::vector<std::string> linesOf(const std::string& text);

/// While it lives, a write breaks off after a few bytes. Unlike a read-only folder, this also stops root.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before{};
    void (*handlerBefore)(int);
};

/// Another program, which does not outlive this object or the test.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    /// Writes to its standard input.
    void send(std::string_view text);
    void signal(int number);
    /// Closes its input and waits for its status, which is 128 + N after signal N, and none if it does not end.
    std::optional<int> finish();
    bool hasEnded();

    // All that it has printed so far.
    std::string output() const;
    std::string errors() const;

private:
    int id;
    int input;
    int outputFile;
    int errorFile;
    std::optional<int> status;
};

} // namespace tests
