// Saving the game's record, through the engine and, as its bare twin, the same bytes made by
// nlohmann::json and written durably with plain POSIX calls (a temporary file, fsync, rename,
// fsync of the folder: the same promise the engine's storage makes). BM_SaveWholeRecord and
// BM_EncodeRecordOnly run the engine's work and the twin's in turns and report `ratio_to_bare`
// (bare_ratio.hpp); the twins BM_SaveWholeRecordBare and BM_EncodeRecordOnlyBare time the bare
// work alone. Both write into folders of their own on the same file system.
#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "bare_ratio.hpp"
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

// What the save does without the engine: the same text, then a durable replace.
std::string bareEncode(const nlohmann::json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool bareWriteDurably(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = target.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return ok;
}

struct BareSave {
    BenchFolder folder;
    nlohmann::json record = sampleRecord();
    std::filesystem::path target = folder.path / "savefile_mode1.json";
    bool ok = true;

    void save() { ok = bareWriteDurably(target, bareEncode(record)) && ok; }
};

void BM_SaveWholeRecord(benchmark::State& state) {
    BenchFolder folder;
    platform::Storage store(folder.path);
    nlohmann::json record = sampleRecord();
    BareSave bare;
    if (*platform::encodeJson(record) != bareEncode(bare.record)) {
        state.SkipWithError("the bare twin writes other bytes");
        return;
    }
    std::size_t bytes = 0;
    bool ok = store.write("savefile_mode1.json", *platform::encodeJson(record));
    bare.save();  // both files exist before timing: a first write also allocates the file
    {
        BareRatio ratio(state);
        for (auto _ : state) {
            ratio.iteration(
                [&] {
                    std::string text = *platform::encodeJson(record);
                    bytes = text.size();
                    ok = store.write("savefile_mode1.json", text) && ok;
                },
                [&] { bare.save(); });
        }
    }
    if (!ok || !bare.ok) state.SkipWithError("write failed");
    state.counters["bytes"] = static_cast<double>(bytes);
}
// An fsync on a busy disk now and then takes a hundred times its usual time; a run of one or two
// iterations would report that stall instead of the save. The wall clock decides how long the
// run lasts: the save mostly waits for the disk, which costs no CPU time.
constexpr double kSaveMinSeconds = 0.5;
BENCHMARK(BM_SaveWholeRecord)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kSaveMinSeconds)
    ->UseRealTime();

void BM_SaveWholeRecordBare(benchmark::State& state) {
    BareSave bare;
    bare.save();
    for (auto _ : state) bare.save();
    if (!bare.ok) state.SkipWithError("write failed");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bare.target));
}
BENCHMARK(BM_SaveWholeRecordBare)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kSaveMinSeconds)
    ->UseRealTime();

void BM_EncodeRecordOnly(benchmark::State& state) {
    nlohmann::json record = sampleRecord();
    BareRatio ratio(state);
    for (auto _ : state) {
        ratio.iteration([&] { benchmark::DoNotOptimize(platform::encodeJson(record)); },
                        [&] { benchmark::DoNotOptimize(bareEncode(record)); });
    }
}
BENCHMARK(BM_EncodeRecordOnly)->Unit(benchmark::kMicrosecond);

void BM_EncodeRecordOnlyBare(benchmark::State& state) {
    nlohmann::json record = sampleRecord();
    for (auto _ : state) benchmark::DoNotOptimize(bareEncode(record));
}
BENCHMARK(BM_EncodeRecordOnlyBare)->Unit(benchmark::kMicrosecond);
}  // namespace
