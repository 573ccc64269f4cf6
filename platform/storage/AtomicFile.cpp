/*
 * Replaces, reads, removes and sets aside files through POSIX calls, so that a reader of a target
 * finds either its old content or its new content in full. Replace writes a hidden temporary file
 * in the target's folder, syncs it and renames it over the target. It does not sync the folder, so
 * a caller that needs the rename itself to survive a power loss calls SyncFolder afterwards.
 * Temporary files left by an interrupted run are recognised by name and cleared by
 * RemoveStaleTemps. Failed system calls are mostly thrown as std::system_error carrying errno.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/base/Log.h"

namespace engine::atomic_file {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kDamagedInfix = ".damaged-";

[[noreturn]] void ThrowErrno(std::string_view what, const fs::path& path) {
    // Copied first, because building the message allocates and may change errno. Callers must
    // likewise throw before making another call that could overwrite it.
    int err = errno;
    throw std::system_error(err, std::generic_category(),
                            std::string(what) + " '" + path.string() + "'");
}

// Closes the descriptor on every path out of a scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now so a failing close (a late write error) can be reported.
    int release() {
        int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor cannot close the same number again
        // after it may have been reused for another file.
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// write may accept only part of the data, so the view shrinks by what was taken: if 4096 of 10000
// bytes go out, the next call starts at the remaining 5904.
void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

// "data/save.json" gives "data/.save.json.tmp". Staying in the same folder keeps both names on one
// file system, which rename needs.
fs::path TempPathFor(const fs::path& target) {
    std::string name(1, '.');
    name.append(target.filename().string()).append(kTempSuffix);
    return target.parent_path() / name;
}

bool IsTempName(std::string_view name) {
    // The length test demands at least one character between the dot and the suffix: ".a.tmp"
    // passes, "..tmp" does not. Names made by the XXXXXX pattern in Replace pass too.
    return name.size() > 1 + kTempSuffix.size() && name.front() == '.' &&
           name.ends_with(kTempSuffix);
}

// Accepts names of the form MoveAside makes: "save.json.damaged-2" passes, while
// "save.json.damaged-" and ".damaged-1" fail for lack of a number or an original name.
bool IsDamagedName(std::string_view name) {
    std::size_t at = name.rfind(kDamagedInfix);
    if (at == std::string_view::npos || at == 0) return false;
    std::string_view digits = name.substr(at + kDamagedInfix.size());
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

// If this throws, the target still has its old content. Calls for the same target must not
// overlap, as they normally share one temporary name. The new file has mode 0600 whatever mode the
// old one had.
void Replace(const fs::path& target, std::string_view bytes) {
    fs::path temp = TempPathFor(target);
    int created = -1;
    struct stat st;
    // lstat does not follow links, so a link to a folder is not taken for a folder and is unlinked
    // below like any other leftover.
    if (::lstat(temp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        // Something made a folder of the temporary file's name. An empty one is cleared; a
        // full one is left for a human and the write goes through a name of its own.
        // Warned once per folder and run, as every later write meets it again.
        static std::set<std::string> warned;
        if (::rmdir(temp.c_str()) == 0) {
            Log::Warning("removed the empty folder '" + temp.string() +
                         "' that stood where a temporary file is written");
        } else {
            std::string name = ".";
            name.append(target.filename().string()).append(".XXXXXX").append(kTempSuffix);
            std::string pattern = (target.parent_path() / name).string();
            // Fills in the X characters inside pattern itself, so pattern then holds the real file
            // name. The suffix length tells it to leave the final ".tmp" alone.
            created = ::mkostemps(pattern.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
            if (created < 0) ThrowErrno("cannot create a temporary file beside", target);
            if (warned.insert(temp.string()).second)
                Log::Warning(std::string("'").append(temp.string()) + "' is a folder; writing '" +
                             target.filename().string() + "' through '" +
                             fs::path(pattern).filename().string() + "' instead");
            temp = pattern;
        }
    }
    if (created < 0) {
        // A leftover of any kind (even a link planted there) is removed rather than written
        // through.
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) ThrowErrno("cannot remove", temp);
        // O_EXCL makes the open fail if the name has reappeared since the unlink, instead of
        // writing into whatever is there.
        created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created < 0) ThrowErrno("cannot create", temp);
    }
    {
        Fd fd(created);
        try {
            WriteAll(fd.get(), bytes, temp);
            // The data must reach the disk before the rename; otherwise a crash could leave the
            // target's name on an empty or partial file.
            while (::fsync(fd.get()) != 0) {
                if (errno != EINTR) ThrowErrno("cannot sync", temp);
            }
            if (fd.release() != 0) ThrowErrno("cannot close", temp);
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // The unlink may overwrite errno, so the rename's error is kept and put back for
        // ThrowErrno.
        int err = errno;
        ::unlink(temp.c_str());
        errno = err;
        ThrowErrno("cannot rename over", target);
    }
}

void CreateFolders(const fs::path& folder) {
    if (folder.empty()) return;
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return;
        // stat succeeded and so left no error of its own; this supplies one for the exception.
        errno = ENOTDIR;
        ThrowErrno("cannot create folder", folder);
    }
    if (errno != ENOENT) ThrowErrno("cannot create folder", folder);
    fs::path parent = folder.parent_path();
    // Creates missing parents first: for "a/b/c" with only "a" present, it makes "a/b" and then
    // "a/b/c". The root is its own parent, which the comparison keeps from recursing forever.
    if (!parent.empty() && parent != folder) CreateFolders(parent);
    // EEXIST is accepted because the folder may have been made since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowErrno("cannot create folder", folder);
}

void SyncFolder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) ThrowErrno("cannot open folder", folder);
    while (::fsync(fd.get()) != 0) {
        // Some file systems cannot sync a folder; the renames are then as durable as they get.
        if (errno == EINVAL || errno == ENOTSUP) return;
        if (errno != EINTR) ThrowErrno("cannot sync folder", folder);
    }
}

void Remove(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) ThrowErrno("cannot remove", file);
}

// O_NOFOLLOW makes the open fail when the file itself is a link. The limit is tested before each
// append, so exactly maxBytes is accepted and the result never grows beyond it.
std::string Read(const fs::path& file, std::size_t maxBytes) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) ThrowErrno("cannot open", file);
    std::string out;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", file);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            throw std::runtime_error("'" + file.string() + "' is larger than " +
                                     std::to_string(maxBytes) + " bytes");
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

// Takes the lowest free number: with ".damaged-1" and ".damaged-2" present, the file becomes
// ".damaged-3". An exception from the folder sync comes after the rename, so the file has then
// already moved.
fs::path MoveAside(const fs::path& file) {
    // One process owns a data folder, so a name found free stays free until the rename.
    for (unsigned n = 1;; ++n) {
        fs::path aside = file;
        aside += std::string(kDamagedInfix) + std::to_string(n);
        struct stat st;
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT) ThrowErrno("cannot inspect", aside);
        if (::rename(file.c_str(), aside.c_str()) != 0) ThrowErrno("cannot move aside", file);
        // A bare file name has an empty parent path, which cannot be opened, so the current folder
        // is named explicitly.
        SyncFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
        return aside;
    }
}

// Must not run while Replace is writing in the folder, as its temporary file matches too. A folder
// that cannot be listed ends the scan quietly with the names removed so far, but a failed removal
// throws.
std::vector<std::string> RemoveStaleTemps(const fs::path& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = entry.path().filename().string();
        if (!IsTempName(name)) continue;
        std::error_code typeEc;
        // Folders with a matching name are left alone. For a link, only the link is removed, not
        // what it points to.
        if (!entry.is_regular_file(typeEc) && !entry.is_symlink(typeEc)) continue;
        Remove(entry.path());
        removed.push_back(name);
    }
    return removed;
}

}  // namespace engine::atomic_file
