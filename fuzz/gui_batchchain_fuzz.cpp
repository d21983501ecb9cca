// A fuzzed .agn through the batch command line as a user runs it: open, optimise, a picture
// painted in memory, save. Whatever the bytes, the chain ends within bounded time and memory,
// and what it saves reads back without a problem.
#include "core/app/batchsession.h"
#include "core/model/agnfile.h"
#include "gui/view/tilepicture.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace sylva;

class SilentMessages final : public Messages {
  public:
    void show(std::string_view) override {}
    bool askYesNo(std::string_view) override { return false; }
    SaveChoice askSave(std::string_view) override { return SaveChoice::Discard; }
};

// The painter of -render, keeping the picture in memory instead of writing a file.
int paintInMemory(const TileDocument& document, const std::string&, Messages&) {
    const QImage picture = paintTilePicture({&document, true});
    return picture.isNull() ? -1 : 0;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One folder for the whole run, in memory where the system has such a folder: its Sylva.ini,
// the Wine prefix, the tile's bitmap with an east neighbour, and the .agn each input becomes.
struct Scene {
    fs::path folder;
    fs::path bitmap;
    fs::path agn;
    std::unique_ptr<QGuiApplication> application;
    SilentMessages messages;
    std::unique_ptr<BatchSession> session;

    Scene() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "sylva-batchchain-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        folder = name;
        ::setenv("WINEPREFIX", (folder / "wine").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char programName[] = "gui_batchchain_fuzz";
        static char* argv[] = {programName, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
        bitmap = folder / "003321112320000su.bmp";
        agn = folder / "003321112320000an.agn";
        QImage picture(16, 16, QImage::Format_RGB888);
        picture.fill(QColor(60, 100, 60));
        picture.save(QString::fromStdString(bitmap.string()), "BMP");
        picture.fill(QColor(200, 200, 200));
        picture.save(QString::fromStdString((folder / "003321112320001su.bmp").string()), "BMP");
        session = std::make_unique<BatchSession>(messages, paintInMemory);
        // The batch tile takes the working folder for its Sylva.ini when it is made; the fuzzer
        // itself keeps its own folder for the corpus and what it finds.
        const fs::path own = fs::current_path();
        fs::current_path(folder);
        session->run("deletevegs", "");
        fs::current_path(own);
    }
    ~Scene() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Scene& scene() {
    static Scene instance;
    return instance;
}

void runChain(std::string_view agnBytes) {
    Scene& s = scene();
    {
        std::ofstream out(s.agn, std::ios::binary | std::ios::trunc);
        out.write(agnBytes.data(), static_cast<std::streamsize>(agnBytes.size()));
    }
    if (s.session->run("open", s.bitmap.string()).has_value()) {
        std::abort(); // the bitmap is always there
    }
    s.session->run("optimise", "");
    if (s.session->run("render", "unused.png").has_value()) {
        std::abort();
    }
    s.session->run("save", "");
    if (readAgn(readAll(s.agn), AgnHeader{}).problem != AgnProblem::None) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts, plug-ins and settings are set up by the first run; later runs must not count them
    // as their own allocations.
    runChain({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runChain(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
