#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/app/options.hpp"

namespace bench_support {

// A fresh folder under the system's temporary directory, removed with everything in it when
// the benchmark is done: the documents and asset folders of a benchmark's app.
struct BenchFolder {
    std::filesystem::path path;
    explicit BenchFolder(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
};

// A headless app of fixed seed and no adverts, on the two folders.
inline platform::AppOptions benchAppOptions(const BenchFolder& data, const BenchFolder& assets) {
    platform::AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.path.string();
    options.assetsDir = assets.path.string();
    options.ads = "none";
    return options;
}

}  // namespace bench_support
