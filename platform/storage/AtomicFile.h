#pragma once
// File operations for storage (POSIX): crash-safe replacement, reading, moving a damaged file
// aside and cleaning up what an interrupted replacement left behind.
// Errors throw std::system_error (or std::runtime_error) naming the file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::atomic_file {

// ".<name>.tmp" next to `target`: the file a replacement is written to before its rename.
std::filesystem::path TempPathFor(const std::filesystem::path& target);
bool IsTempName(std::string_view fileName);
// True for "<name>.damaged-<digits>".
bool IsDamagedName(std::string_view fileName);

// Writes `bytes` to the temporary file, syncs it to disk and renames it over `target`, so a
// crash leaves either the old or the new content. The folder must exist. The rename is durable
// only once the folder is synced (SyncFolder), done once after a batch of replacements.
// The file is created readable by its owner only (0600). A folder in the temporary file's
// place is removed when empty, else the write goes through a unique ".<name>.<random>.tmp"
// beside it; either way with a warning. A link at `target` is replaced, never followed.
void Replace(const std::filesystem::path& target, std::string_view bytes);
// Creates `folder` and its missing parents, each open to its owner only (0700); folders that
// exist are left as they are.
void CreateFolders(const std::filesystem::path& folder);
void SyncFolder(const std::filesystem::path& folder);
// Removes `file`; a file that is already gone is not an error.
void Remove(const std::filesystem::path& file);

// Reads a whole file of at most `maxBytes` bytes.
std::string Read(const std::filesystem::path& file, std::size_t maxBytes);

// Renames `file` to "<file>.damaged-<n>" with the smallest n >= 1 not yet taken, in the same
// folder, and syncs the folder. Returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// Removes the temporary files an interrupted replacement left in `folder` (only names of the
// ".<name>.tmp" form); returns the names removed. A missing folder has none.
std::vector<std::string> RemoveStaleTemps(const std::filesystem::path& folder);

}  // namespace engine::atomic_file
