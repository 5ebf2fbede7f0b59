#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

constexpr uintmax_t anySize = std::numeric_limits<uintmax_t>::max();

/// The package, which is only read, and the folder that the application may write to.
/// A file that cannot be read reads as empty.
class Files {
public:
    /// Removes the drafts that a killed game left in the writable folder.
    Files(std::filesystem::path packageFolder, std::filesystem::path writableFolder);

    std::filesystem::path packagedPath(const std::string& name) const { return packageFolder / name; }
    std::string readPackaged(const std::string& name) const;

    std::filesystem::path writablePath(const std::string& name) const { return writableFolder / name; }
    /// Reads as empty, too, what is not a plain file or is larger than `mostBytes`.
    std::string read(const std::string& name, uintmax_t mostBytes = anySize) const;
    /// Replaces a file atomically. A failure is logged and leaves the earlier file whole.
    bool write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path packageFolder;
    std::filesystem::path writableFolder;
};

Files& files();

/// Any plain file; empty when it cannot be read or is larger than `mostBytes`.
std::string readWhole(const std::filesystem::path& path, uintmax_t mostBytes = anySize);

/// Says that a file of the package is missing or broken.
void reportMissing(const std::string& name);

} // namespace engine
