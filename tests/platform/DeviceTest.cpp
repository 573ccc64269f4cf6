// The desktop host stand-in: the Android device with its expansion files in the data folder,
// the reachability setting, the download that delivers, and file addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace Expansion = engine::ExpansionFiles;
using engine::NetworkReachability;

// Runs the desktop device and its expansion-file functions against real files and judges them by
// what ends up on disk. The file tests put the `obb` folder under the engine's data folder into
// some state, call startDownload() or a path or read function, then compare the folder, the
// request count and the error text. The count starts again with each new engine, so a test counts
// from zero.
class DeviceTest : public testing_support::EngineTest {
  protected:
    std::filesystem::path folder() const { return engine_->dataDir() / "obb"; }
};

TEST_F(DeviceTest, PlaysTheAndroidPhoneWithItsExpansionFolderInTheDataFolder) {
    EXPECT_EQ(engine::Device::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(Expansion::runningOnAndroid());
    EXPECT_EQ(Expansion::folder(), folder().string());
    EXPECT_EQ(Expansion::mainFilePath(Expansion::folder()), "");
    testing_support::WriteBytes(folder() / Expansion::kMainFileName, "data");
    EXPECT_EQ(Expansion::mainFilePath(Expansion::folder()),
              (folder() / Expansion::kMainFileName).string());
    EXPECT_EQ(Expansion::patchFilePath(Expansion::folder()), "");
    // A folder of that name is no file.
    std::filesystem::create_directories(folder() / Expansion::kPatchFileName);
    EXPECT_EQ(Expansion::patchFilePath(Expansion::folder()), "");
    EXPECT_EQ(Expansion::mainFilePath(""), "");

    engine::Device::setPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Expansion::runningOnAndroid());
    Expansion::setExternalStorage(false);
    EXPECT_EQ(Expansion::folder(), "");
}

TEST_F(DeviceTest, ReachabilityFromItsSettingText) {
    EXPECT_EQ(engine::Device::reachabilityFromText("none"), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Device::reachabilityFromText("carrier"),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Device::reachabilityFromText("wifi"),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::Device::reachabilityFromText(""),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Device::setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Device::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DeviceTest, EveryEngineStartsWithItsOwnAnswers) {
    engine::Device::setInternetReachability(NetworkReachability::NotReachable);
    Expansion::startDownload();
    // Resetting first destroys the old engine before its replacement is built; assigning alone
    // would construct the new one while the old one still lived. A request count kept outside the
    // engine would still read 1 below.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    EXPECT_EQ(Expansion::downloadRequests(), 0);
    EXPECT_EQ(engine::Device::platform(), engine::RuntimePlatform::Android);
}

TEST_F(DeviceTest, DownloadWritesTheMissingFilesUnlessSwitchedOff) {
    // Only the main file is put in place, so one download shows both cases: `mine` survives, and
    // the patch file beside it is created with the placeholder.
    testing_support::WriteBytes(folder() / Expansion::kMainFileName, "mine");
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    // An existing file is left as it is.
    EXPECT_EQ(testing_support::ReadBytes(folder() / Expansion::kMainFileName), "mine");
    EXPECT_EQ(testing_support::ReadBytes(folder() / Expansion::kPatchFileName),
              Expansion::kPlaceholderContent);

    // With the folder gone, a delivery would have to create it again, so its absence below shows
    // that nothing was written. The request still counts, going from 1 to 2.
    std::filesystem::remove_all(folder());
    Expansion::setDownloadsDeliver(false);
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadRequests(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

// The download writes as every stored file is written: atomically and owner-only, replacing a
// link at the file's name instead of writing through it out of the data folder.
TEST_F(DeviceTest, DownloadReplacesLinksAndNeverWritesOutsideTheDataFolder) {
    testing_support::TempDir outside("mma-outside");
    std::filesystem::create_directories(folder());
    // The target does not exist, so the link dangles: a check that follows links sees no file, and
    // a plain write through it would create `planted` outside.
    std::filesystem::create_symlink(outside.path() / "planted", folder() / Expansion::kMainFileName);
    // Here the target exists by the time of the download. An ordinary file at this name would be
    // kept, but a link is replaced even when it leads to a file.
    std::filesystem::create_symlink(outside.path() / "theirs", folder() / Expansion::kPatchFileName);
    testing_support::WriteBytes(outside.path() / "theirs", "not yours");
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadError(), "");
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "planted"));
    EXPECT_EQ(testing_support::ReadBytes(outside.path() / "theirs"), "not yours");
    for (const char* name : {Expansion::kMainFileName, Expansion::kPatchFileName}) {
        std::filesystem::path p = folder() / name;
        // symlink_status looks at the name itself. Plain status follows links, so a link to a
        // regular file would pass as one.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(p))) << name;
        EXPECT_EQ(testing_support::ReadBytes(p), Expansion::kPlaceholderContent) << name;
        // Masking with perms::all leaves the nine read, write and execute bits, so set-id and
        // sticky bits play no part; the rest must equal 0600.
        EXPECT_EQ(std::filesystem::status(p).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // No temporary file is left.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder())) ++entries;
    EXPECT_EQ(entries, 2);
}

// A download that cannot write says why, so a launcher can stop waiting for the file.
TEST_F(DeviceTest, DownloadThatCannotWriteSaysWhy) {
    // An ordinary file at the folder's path keeps the folder from being created, so the download
    // fails even for a user whom permissions would not stop.
    testing_support::WriteBytes(folder(), "a file where the folder goes");
    engine::LogCapture log;
    Expansion::startDownload();
    EXPECT_NE(Expansion::downloadError().find(folder().string()), std::string::npos)
        << Expansion::downloadError();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Expansion-file download failed"));
    std::filesystem::remove(folder());
    // The retry on the same engine succeeds once the obstacle is gone, and it must clear the
    // earlier error too.
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadError(), "");
    EXPECT_NE(Expansion::mainFilePath(Expansion::folder()), "");
}

TEST_F(DeviceTest, FileAddressesReadTheFileOrSayWhy) {
    // The explicit length 3 keeps the zero byte; built from the literal alone, the string would
    // end after `a`. A reader that handled the content as C text would lose `b` the same way.
    testing_support::WriteBytes(folder() / "x.obb", std::string("a\0b", 3));
    std::string bytes, error;
    ASSERT_TRUE(Expansion::readFileUrl("file://" + (folder() / "x.obb").string(), bytes, error));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_EQ(error, "");

    EXPECT_FALSE(Expansion::readFileUrl("file://" + (folder() / "y.obb").string(), bytes, error));
    EXPECT_EQ(error, "Couldn't open file " + (folder() / "y.obb").string());
    EXPECT_FALSE(Expansion::readFileUrl("https://example.invalid/x.obb", bytes, error));
    EXPECT_NE(error.find("unsupported address"), std::string::npos);
}

}  // namespace
