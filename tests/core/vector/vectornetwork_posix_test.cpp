#include "core/vector/gdalerrors.h"
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectormessages.h"

#include "mapfixtures.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cpl_vsi.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace sylva {
namespace {

// A port on loopback that counts as reached as soon as anything connects to it: the kernel
// completes the connection into the backlog without an accept.
class LoopbackListener {
  public:
    LoopbackListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 16) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback listener";
        }
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() { ::close(socket_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string url(const std::string& file) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
    }
    bool wasReached() const {
        pollfd waiting{socket_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

  private:
    int socket_;
    int port_ = 0;
};

std::string withReferenceSystem(const std::string& crs) {
    std::string map = test::geoJson({test::wood({test::tileRectangle(0.1, 0.1, 0.6, 0.6)})});
    const std::string start = "{\"type\":\"FeatureCollection\",";
    return start + "\"crs\":" + crs + "," + map.substr(start.size());
}

TEST(VectorNetworkTest, AFileAskingForTheNetworkFailsNamingWhatItAskedForAndConnectsNowhere) {
    const LoopbackListener listener;
    struct Case {
        std::string crs;
        std::string asked;
    };
    for (const Case& c : {Case{"{\"type\":\"link\",\"properties\":{\"href\":\"" + listener.url("crs.wkt") +
                                   "\",\"type\":\"ogcwkt\"}}",
                               listener.url("crs.wkt")},
                          Case{"{\"type\":\"link\",\"properties\":{\"href\":\"" + listener.url("crs.proj4") +
                                   "\",\"type\":\"proj4\"}}",
                               listener.url("crs.proj4")}}) {
        test::TempFolder folder;
        const std::filesystem::path file = folder.write("linked.geojson", withReferenceSystem(c.crs));
        VectorFailure failure;
        const std::unique_ptr<GdalVectorSource> source = GdalVectorSource::open(file, failure);
        EXPECT_EQ(source, nullptr) << c.crs;
        EXPECT_EQ(failure.problem, VectorProblem::AsksForNetwork) << c.crs;
        EXPECT_EQ(failure.reason, c.asked);
        EXPECT_EQ(vectormessages::failureText(failure, "linked.geojson"),
                  "The map data in\nlinked.geojson\nasks for\n" + c.asked +
                      "\nfrom the network. Sylva reads map data from the file alone and opens no connection "
                      "for it.");
    }
    EXPECT_FALSE(listener.wasReached());
}

TEST(VectorNetworkTest, GdalsWebFileSystemsReachNoServer) {
    const LoopbackListener listener;
    registerGdalDrivers();
    for (const std::string prefix : {"/vsicurl/", "/vsicurl_streaming/"}) {
        GdalErrorCapture capture;
        VSIStatBufL status;
        EXPECT_NE(VSIStatL((prefix + listener.url("map.geojson")).c_str(), &status), 0) << prefix;
        EXPECT_EQ(VSIFOpenL((prefix + listener.url("map.geojson")).c_str(), "rb"), nullptr) << prefix;
        EXPECT_EQ(capture.refusedRequest(), listener.url("map.geojson"));
    }
    EXPECT_FALSE(listener.wasReached());
}

} // namespace
} // namespace sylva
