/*
 * Checks that opening map data makes no network connection, using a loopback port that would
 * notice one. The first test writes GeoJSON files whose coordinate reference system is a link to
 * that port and expects the open to fail with the link as its reason. The second hands the same
 * kind of address to GDAL's own web file systems. Both ask the listener last, so one check covers
 * all the attempts before it.
 */
#include "core/vector/gdalerrors.h"
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectormessages.h"

#include "fixtures/loopbacklistener.h"
#include "mapfixtures.h"

#include <gtest/gtest.h>

#include <cpl_vsi.h>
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
    // ADD_FAILURE marks the test as failed but does not stop it, and unlike the ASSERT macros it
    // can be used in a constructor. The test goes on with a socket of -1, which poll ignores.
    LoopbackListener() {
        const test::LoopbackSocket listening = test::listenOnLoopback(16);
        socket_ = listening.fd;
        port_ = listening.port;
        if (socket_ < 0) {
            ADD_FAILURE() << "no loopback listener";
        }
    }
    ~LoopbackListener() { ::close(socket_); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string url(const std::string& file) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + file;
    }
    // Polls with a timeout of 0, so it returns at once. It leaves a waiting connection in the
    // queue, so asking again gives the same answer.
    bool wasReached() const {
        pollfd waiting{socket_, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

  private:
    int socket_ = -1;
    int port_ = 0;
};

// Puts a "crs" member right after the collection's type by cutting off the opening text and
// writing it again. This relies on geoJson beginning with exactly the characters in start; crs is
// pasted unquoted, so it must be a complete JSON value.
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
        const auto opened = GdalVectorSource::open(file);
        EXPECT_EQ(opened.value, nullptr) << c.crs;
        EXPECT_EQ(opened.problem, VectorProblem::AsksForNetwork) << c.crs;
        EXPECT_EQ(opened.reason, c.asked);
        EXPECT_EQ(
            vectormessages::failureText(opened.problem, opened.reason, "linked.geojson"),
            "linked.geojson\nThe map data asks for this from the network; Sylva reads map data from the "
            "file alone and opens no connection for it:\n" +
                c.asked);
    }
    EXPECT_FALSE(listener.wasReached());
}

TEST(VectorNetworkTest, GdalsWebFileSystemsReachNoServer) {
    const LoopbackListener listener;
    registerGdalDrivers();
    for (const std::string prefix : {"/vsicurl/", "/vsicurl_streaming/"}) {
        // A new capture for each prefix, so the request checked below cannot be one left from the
        // round before.
        GdalErrorCapture capture;
        VSIStatBufL status;
        EXPECT_NE(VSIStatL((prefix + listener.url("map.geojson")).c_str(), &status), 0) << prefix;
        EXPECT_EQ(VSIFOpenL((prefix + listener.url("map.geojson")).c_str(), "rb"), nullptr) << prefix;
        // The captured request is the plain address, without the /vsicurl/ prefix.
        EXPECT_EQ(capture.refusedRequest(), listener.url("map.geojson"));
    }
    EXPECT_FALSE(listener.wasReached());
}

} // namespace
} // namespace sylva
