#include "engine/storage/Files.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view draftEnding = ".new";

/// A file is written whole into its draft, then renamed in its place. The process number keeps two running games
/// from writing into one draft, and tells a game that starts later whose draft it is.
fs::path draftOf(const fs::path& file) {
    return format("%s.%d%s", file.c_str(), getpid(), draftEnding.data());
}

/// The process whose draft this is, if it is one.
std::optional<pid_t> writerOf(const fs::path& file) {
    const std::string name = file.filename();
    if (!name.ends_with(draftEnding))
        return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(0, name.size() - draftEnding.size());
    const size_t dot = rest.rfind('.');
    const std::string_view number = rest.substr(dot + 1);
    pid_t process = 0;
    if (dot == std::string_view::npos || dot == 0 || number.empty() ||
        number.find_first_not_of("0123456789") != std::string_view::npos ||
        std::from_chars(number.data(), number.data() + number.size(), process).ec != std::errc())
        return std::nullopt;
    return process;
}

bool isRunning(pid_t process) {
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
}

} // namespace

std::string readWhole(const fs::path& path, uintmax_t mostBytes) {
    // Without waiting for a writer, should a pipe stand where a file was expected.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return "";
    // The size is that of the file that is open: one that is replaced meanwhile must not read as a mix of the two.
    struct stat facts {};
    std::string bytes;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && uintmax_t(facts.st_size) <= mostBytes)
        bytes.resize(facts.st_size);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            break;
        done += got;
    }
    close(file);
    return done == bytes.size() ? std::move(bytes) : std::string();
}

Files::Files(fs::path packageFolder, fs::path writableFolder)
    : packageFolder(std::move(packageFolder)), writableFolder(std::move(writableFolder)) {
    // A draft is left behind only when its game was killed while writing it. Another game that is running may be
    // writing its own draft right now, and this process has written none yet.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(this->writableFolder, error))
        if (const auto writer = writerOf(entry.path());
            writer && !isRunning(*writer) && is_regular_file(entry.symlink_status(error)))
            fs::remove(entry.path(), error);
}

std::string Files::readPackaged(const std::string& name) const {
    return readWhole(packagedPath(name));
}

std::string Files::read(const std::string& name, uintmax_t mostBytes) const {
    return readWhole(writablePath(name), mostBytes);
}

bool Files::write(const std::string& name, std::string_view bytes) const {
    std::error_code error;
    fs::create_directories(writableFolder, error);
    const fs::path draft = draftOf(writablePath(name));
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), bytes.size());
    out.close();
    if (out)
        fs::rename(draft, writablePath(name), error);
    if (out && !error)
        return true;
    fs::remove(draft, error);
    warn("Cannot write %s", writablePath(name).c_str());
    return false;
}

void reportMissing(const std::string& name) {
    warn("The package's %s is missing or broken", name.c_str());
    platform().observe("missing", name);
}

} // namespace engine
