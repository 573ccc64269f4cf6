#pragma once
// Storage: the data folder holding the stored settings and the save files, written together at
// the end of every frame.
//
// Layout of the data folder:
//   settings.json          the stored settings
//   saves/<name>           one file per save file ("Career.txt" -> saves/Career.txt)
//   *.damaged-<n>          damaged files moved aside (kept for a human to look at)
//   .<name>.tmp            a replacement being written; one left by a crash is removed on start
// One process uses a data folder at a time.
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/storage/SaveFileStore.h"
#include "platform/storage/SettingsStore.h"

namespace engine {

class Storage {
  public:
    // Reads the settings now; save files are read on first access. The folder is created at the
    // first write.
    explicit Storage(std::filesystem::path dataDir);
    // Flushes what is still pending.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    SettingsStore& settings() { return settings_; }
    SaveFileStore& saves() { return saves_; }

    // Writes every file changed since the last flush, each atomically, and removes deleted save
    // files. The engine calls it at the end of every frame and at quit. Never throws.
    void FlushFrame() {
        if (settings_.HasPendingChanges() || saves_.mayHavePendingChanges()) FlushChanges();
    }

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Files written and removed since construction, over settings and save files.
    std::size_t writes() const { return settings_.writes() + saves_.writes(); }
    std::size_t removals() const { return saves_.removals(); }

    // Every stored setting and every save file as JSON text (for --dump-state):
    // {"settings": [{"name", "type", "value"}...], "saves": [{"file", "tags": [...]}...]}.
    std::string DumpState();

  private:
    void FlushChanges();
    std::filesystem::path dataDir_;
    SettingsStore settings_;
    SaveFileStore saves_;
};

// What stops `dataDir` from holding the stored files, or "" when nothing does: it is no folder,
// lies under a file, or cannot be created, read or written. A missing folder is fine when it
// can be created.
std::string DataDirProblem(const std::filesystem::path& dataDir);

// $MMA_DATA_DIR if set, else $XDG_DATA_HOME/mma (when absolute), else $HOME/.local/share/mma.
std::filesystem::path DefaultDataDir();

}  // namespace engine
