#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/storage/json.hpp"
#include "platform/storage/storage.hpp"

namespace {
// A save record of about 30 KB: nested records, per-screen tables, counted lists and text.
nlohmann::json sampleRecord() {
    nlohmann::json r;
    r["hero"] = {{"hp", 140},    {"maxHp", 200},   {"coin", 12345}, {"level", 17},
                 {"xp", 4321.5}, {"stamina", 100}, {"x", 192.25},   {"y", 108.75},
                 {"sword", 3},   {"armor", 2},     {"potions", 4},  {"name", "Ziri"}};
    r["robot"] = {{"laser", true}, {"beam", true}, {"ammo", 30}, {"name", "0ru1"}};
    r["whatStage"] = 7;
    for (int stage = 1; stage <= 26; ++stage) {
        std::string s = std::to_string(stage);
        r["mapStage"]["visited" + s] = stage % 3 != 0;
        r["mapStage"]["story" + s] = stage % 5;
        for (int b = 1; b <= 12; ++b) r["blockers"]["stage" + s].push_back(b % 2 == 0);
        for (int t = 1; t <= 16; ++t) {
            r["treasure"]["stage" + s].push_back(
                {{"opened", t % 3 == 0}, {"item", "gem" + s}, {"x", 10.5 * t}, {"y", 7.25 * t}});
        }
    }
    for (int i = 0; i < 400; ++i) {
        r["inventory"]["material" + std::to_string(i)] = i * 7 % 53;
        r["keyItems"]["keyItem" + std::to_string(i % 30)] = i % 2 == 0;
    }
    for (int i = 0; i < 16; ++i) r["boss"]["boss" + std::to_string(i)] = i % 4 == 0;
    for (const char* a :
         {"combo",   "comboLv2", "dodge",     "run",        "deflect",       "deflectLv2", "hook",
          "hookLv2", "bomb",     "bombLv2",   "healPotion", "healPotionLv2", "laser",      "beam",
          "scan",    "freeze",   "freezeLv2", "teleport",   "teleportLv2",   "extraPotion"}) {
        r["ability"][a] = true;
    }
    return r;
}

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gloam-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

void BM_SaveWholeRecord(benchmark::State& state) {
    BenchFolder folder;
    platform::Storage store(folder.path);
    nlohmann::json record = sampleRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = platform::encodeJson(record);
        bytes = text.size();
        if (!store.write("savefile_mode1.json", text)) state.SkipWithError("write failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWholeRecord)->Unit(benchmark::kMillisecond);

void BM_EncodeRecordOnly(benchmark::State& state) {
    nlohmann::json record = sampleRecord();
    for (auto _ : state) benchmark::DoNotOptimize(platform::encodeJson(record));
}
BENCHMARK(BM_EncodeRecordOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
