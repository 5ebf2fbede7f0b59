#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The package, which is only read, and the folder that the application may write to.
/// A file that cannot be read reads as empty.
class Files {
public:
    Files(std::filesystem::path packageFolder, std::filesystem::path writableFolder);

    std::filesystem::path packagedPath(const std::string& name) const { return packageFolder / name; }
    std::string readPackaged(const std::string& name) const;

    std::filesystem::path writablePath(const std::string& name) const { return writableFolder / name; }
    std::string read(const std::string& name) const;
    /// Replaces a file atomically. A failure is logged and leaves the earlier file whole.
    bool write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path packageFolder;
    std::filesystem::path writableFolder;
};

Files& files();

/// Any file; empty when it cannot be read.
std::string readWhole(const std::filesystem::path& path);

/// Says that a file of the package is missing or broken.
void reportMissing(const std::string& name);

} // namespace engine
