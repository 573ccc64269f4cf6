#pragma once
// A temporary folder removed with the object, and whole-file helpers for tests.
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
  public:
    explicit TempDir(std::string_view prefix = "mma-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
// Creates the parent folders; replaces the file.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace testing_support
