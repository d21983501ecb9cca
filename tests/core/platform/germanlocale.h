// A German locale in Latin-1, built for the test run, so behaviour under a user's locale (a comma for
// the decimal point, letters beyond ASCII) can be checked on machines that install only the C locale.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace test {

class GermanLocale {
  public:
    GermanLocale() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sylva-locale-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        const std::string build =
            "localedef -i de_DE -f ISO-8859-1 '" + (folder_ / name).string() + "' >/dev/null 2>&1";
        if (std::system(build.c_str()) != 0) {
            return;
        }
        ::setenv("LOCPATH", folder_.string().c_str(), 1);
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool active() const { return active_; }

  private:
    static constexpr const char* name = "de_DE.ISO-8859-1";
    std::filesystem::path folder_;
    bool active_ = false;
};

} // namespace test
