// Cost of the end-of-frame storage flush: one save file of 131 tags (a whole ladder), replaced
// atomically with its fsyncs, on the temporary folder's file system.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kTags = 131;

class TempData {
  public:
    TempData() {
        std::string pattern = (fs::temp_directory_path() / "mma-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        storage_ = std::make_unique<Storage>(root_ / "data");
    }
    ~TempData() {
        storage_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Storage& storage() { return *storage_; }

  private:
    fs::path root_;
    std::unique_ptr<Storage> storage_;
};

std::vector<std::string> LadderPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < kTags; ++i) paths.push_back("Ladder.txt?tag=Stage " + std::to_string(i));
    return paths;
}

// One tag changed, then the flush rewrites the whole 131-tag file.
void BM_FlushOneFileOf131Tags(benchmark::State& state) {
    TempData data;
    SaveFileStore& saves = data.storage().saves();
    const std::vector<std::string> paths = LadderPaths();
    for (int i = 0; i < kTags; ++i) saves.Save(paths[i], i);
    data.storage().FlushFrame();
    int value = 0;
    for (auto _ : state) {
        saves.Save(paths[0], ++value);
        data.storage().FlushFrame();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(saves.folder() / "Ladder.txt"));
}
BENCHMARK(BM_FlushOneFileOf131Tags)->Unit(benchmark::kMicrosecond);

// A whole ladder saved during one frame (131 Save calls), then flushed.
void BM_Save131TagsThenFlush(benchmark::State& state) {
    TempData data;
    SaveFileStore& saves = data.storage().saves();
    const std::vector<std::string> paths = LadderPaths();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kTags; ++i) saves.Save(paths[i], frame * 1000 + i);
        data.storage().FlushFrame();
    }
}
BENCHMARK(BM_Save131TagsThenFlush)->Unit(benchmark::kMicrosecond);

// The same 131 Save calls without the flush: the in-frame part of the cost.
void BM_Save131TagsInMemory(benchmark::State& state) {
    TempData data;
    SaveFileStore& saves = data.storage().saves();
    const std::vector<std::string> paths = LadderPaths();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kTags; ++i) saves.Save(paths[i], frame * 1000 + i);
    }
}
BENCHMARK(BM_Save131TagsInMemory)->Unit(benchmark::kMicrosecond);

// Only turning the 131 tags into the file's bytes: the flush's own CPU work.
void BM_Encode131Tags(benchmark::State& state) {
    std::vector<SaveEntry> entries;
    for (int i = 0; i < kTags; ++i) entries.push_back({"Stage " + std::to_string(i), i});
    for (auto _ : state) benchmark::DoNotOptimize(save_format::Encode(entries));
}
BENCHMARK(BM_Encode131Tags)->Unit(benchmark::kMicrosecond);

// What every frame pays when nothing changed.
void BM_FlushWithNothingChanged(benchmark::State& state) {
    TempData data;
    SaveFileStore& saves = data.storage().saves();
    const std::vector<std::string> paths = LadderPaths();
    for (int i = 0; i < kTags; ++i) saves.Save(paths[i], i);
    data.storage().settings().SetInt("Gold", 1);
    data.storage().FlushFrame();
    for (auto _ : state) data.storage().FlushFrame();
}
BENCHMARK(BM_FlushWithNothingChanged);

// Reading one tag from the cache.
void BM_LoadCachedTag(benchmark::State& state) {
    TempData data;
    SaveFileStore& saves = data.storage().saves();
    const std::vector<std::string> paths = LadderPaths();
    for (int i = 0; i < kTags; ++i) saves.Save(paths[i], i);
    for (auto _ : state) benchmark::DoNotOptimize(saves.Load<int>(paths[kTags / 2]));
}
BENCHMARK(BM_LoadCachedTag);

}  // namespace

BENCHMARK_MAIN();
