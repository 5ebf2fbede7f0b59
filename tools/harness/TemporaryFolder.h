/*
 * Makes a folder with a unique name and deletes it with all its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace harness {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "sprinkle-works-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }
    // A copy would delete the same folder when it goes, while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Errors are dropped, as a destructor must not throw.
        std::error_code ignored;
        remove_all(path, ignored);
    }

    std::filesystem::path path;
};

} // namespace harness
