/*
 * Makes a newly named folder and deletes it with its contents on destruction.
 */
#include "support/temp_dir.hpp"

#include <random>
#include <system_error>

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / (prefix + "-" + std::to_string(rd()) + std::to_string(i));
        std::error_code ec;
        // True only when this call made the folder; a name already taken gives false and another
        // is tried.
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    path_ = base / (prefix + "-fallback");
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
