#include "engine/storage/Files.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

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
    return done == bytes.size() ? bytes : "";
}

Files::Files(fs::path packageFolder, fs::path writableFolder)
    : packageFolder(std::move(packageFolder)), writableFolder(std::move(writableFolder)) {}

std::string Files::readPackaged(const std::string& name) const {
    return readWhole(packagedPath(name));
}

std::string Files::read(const std::string& name, uintmax_t mostBytes) const {
    return readWhole(writablePath(name), mostBytes);
}

bool Files::write(const std::string& name, std::string_view bytes) const {
    std::error_code error;
    fs::create_directories(writableFolder, error);
    // The process number keeps two running games from writing into one draft.
    const fs::path draft = writablePath(format("%s.%d.new", name.c_str(), getpid()));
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
