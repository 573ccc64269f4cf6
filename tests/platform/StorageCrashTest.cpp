// A process killed at any moment leaves every file either from one whole frame or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/Storage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kStages = 131;
constexpr int kCounters = 12;
const std::vector<std::string> kFiles = {"Career.txt", "ALL_MY_FIGHTERS.txt", "Ladder.txt",
                                         "战士 档案.txt"};
// The ladder is deleted on these frames and written whole, in one frame, on the others.
bool LadderDeletedOn(int frame) { return frame % 3 == 0; }

std::string Tag(int i) { return "Stage " + std::to_string(i); }

// Writes frames until killed; after each flush, reports the frame number on `reportFd`.
[[noreturn]] void WriteFramesForever(const fs::path& data, int firstFrame, int reportFd) {
    try {
        Storage storage(data);
        for (int frame = firstFrame;; ++frame) {
            for (const std::string& file : kFiles) {
                if (file == "Ladder.txt" && LadderDeletedOn(frame)) {
                    storage.saves().Delete(file);
                    continue;
                }
                for (int i = 0; i < kStages; ++i)
                    storage.saves().Save(file + "?tag=" + Tag(i), frame);
                storage.saves().Save(file + "?tag=Pair", std::vector<int>{frame, frame});
            }
            for (int i = 0; i < kCounters; ++i)
                storage.settings().SetInt("Counter " + std::to_string(i), frame);
            storage.FlushFrame();
            if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(3);
        }
    } catch (...) {
        ::_exit(2);
    }
}

// Every frame number the child reported, in order.
std::vector<int> ReadReports(int fd, bool untilEof) {
    std::vector<int> frames;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, untilEof ? sizeof buffer : sizeof(int) - bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (!untilEof && bytes.size() == sizeof(int)) break;
    }
    for (std::size_t at = 0; at + sizeof(int) <= bytes.size(); at += sizeof(int)) {
        int frame = 0;
        std::memcpy(&frame, bytes.data() + at, sizeof frame);
        frames.push_back(frame);
    }
    return frames;
}

// The single frame every value of the file carries, or -1 (with a failure) if they differ.
int FrameOf(SaveFileStore& saves, const std::string& file) {
    std::vector<std::string> tags = saves.Tags(file);
    EXPECT_EQ(tags.size(), static_cast<std::size_t>(kStages + 1)) << file;
    std::set<int> frames;
    for (int i = 0; i < kStages; ++i) frames.insert(saves.Load<int>(file + "?tag=" + Tag(i)));
    for (int v : saves.Load<std::vector<int>>(file + "?tag=Pair")) frames.insert(v);
    EXPECT_EQ(frames.size(), 1u) << file << " mixes frames";
    return frames.size() == 1 ? *frames.begin() : -1;
}

std::vector<std::string> LeftoverNames(const fs::path& data) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.find(".damaged-") != std::string::npos || name.ends_with(".tmp"))
            out.push_back(name);
    }
    return out;
}

}  // namespace

TEST(StorageCrash, EveryFileIsFromOneFrameOrAbsentAfterSigkill) {
    std::string pattern = (fs::temp_directory_path() / "mma-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path data = root / "data";

    // Microseconds between the child's first finished frame and the kill: spread so that kills
    // land while tags are saved and during each file's replacement, on fast and slow disks.
    const int delaysUs[] = {0,     1000,  2000,  3000,  4500,  6000,  8000,
                            10000, 12500, 15000, 18000, 21000, 24000, 28000};
    int round = 0;
    for (int delayUs : delaysUs) {
        SCOPED_TRACE("kill " + std::to_string(delayUs) + " us after the first frame");
        const int firstFrame = ++round * 1000000;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteFramesForever(data, firstFrame, fds[1]);
        }
        ::close(fds[1]);
        std::vector<int> first = ReadReports(fds[0], false);
        ::usleep(static_cast<useconds_t>(delayUs));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::vector<int> rest = ReadReports(fds[0], true);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        ASSERT_EQ(first.size(), 1u) << "the writer died before finishing a frame";
        // The last frame reported flushed is on disk; the frame after it may be, file by file.
        const int last = rest.empty() ? first.back() : rest.back();
        const std::set<int> allowed = {last, last + 1};

        LogCapture log;
        Storage storage(data);
        for (const std::string& file : kFiles) {
            SCOPED_TRACE(file);
            if (!storage.saves().Exists(file)) {
                EXPECT_EQ(file, "Ladder.txt") << "only the ladder is ever deleted";
                EXPECT_TRUE(LadderDeletedOn(last) || LadderDeletedOn(last + 1));
                continue;
            }
            int frame = FrameOf(storage.saves(), file);
            EXPECT_TRUE(allowed.count(frame)) << "frame " << frame << ", last flushed " << last;
            if (file == "Ladder.txt") {
                EXPECT_FALSE(LadderDeletedOn(frame));
            }
        }
        std::set<int> counters;
        for (int i = 0; i < kCounters; ++i)
            counters.insert(storage.settings().GetInt("Counter " + std::to_string(i), -1));
        ASSERT_EQ(counters.size(), 1u) << "settings mix frames";
        EXPECT_TRUE(allowed.count(*counters.begin()));

        EXPECT_EQ(log.count(LogLevel::Error), 0u);
        EXPECT_EQ(LeftoverNames(data), std::vector<std::string>{});
        if (HasFailure()) break;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
