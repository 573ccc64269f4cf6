// The desktop host stand-in: the Android device with its expansion files in the data folder,
// the reachability setting, the download that delivers, and file addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace Expansion = engine::ExpansionFiles;
using engine::NetworkReachability;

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
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    EXPECT_EQ(Expansion::downloadRequests(), 0);
    EXPECT_EQ(engine::Device::platform(), engine::RuntimePlatform::Android);
}

TEST_F(DeviceTest, DownloadWritesTheMissingFilesUnlessSwitchedOff) {
    testing_support::WriteBytes(folder() / Expansion::kMainFileName, "mine");
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadRequests(), 1);
    // An existing file is left as it is.
    EXPECT_EQ(testing_support::ReadBytes(folder() / Expansion::kMainFileName), "mine");
    EXPECT_EQ(testing_support::ReadBytes(folder() / Expansion::kPatchFileName),
              Expansion::kPlaceholderContent);

    std::filesystem::remove_all(folder());
    Expansion::setDownloadsDeliver(false);
    Expansion::startDownload();
    EXPECT_EQ(Expansion::downloadRequests(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(DeviceTest, FileAddressesReadTheFileOrSayWhy) {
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
