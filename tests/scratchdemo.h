// A copy of the demo tile set in a scratch folder, for tests that open it: whatever opening,
// editing or saving leaves behind stays in the copy, never in the checkout.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sylva::test {

class ScratchDemo {
  public:
    ScratchDemo() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sylva-demo-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a scratch folder";
            return;
        }
        root_ = pattern;
        // The folder keeps its name: the demo's settings find the XML objects in "../demo".
        path_ = root_ / "demo";
        std::filesystem::create_directory(path_);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(SYLVA_SOURCE_DIR) / "demo")) {
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
    }
    ~ScratchDemo() {
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }
    ScratchDemo(const ScratchDemo&) = delete;
    ScratchDemo& operator=(const ScratchDemo&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path path_;
};

} // namespace sylva::test
