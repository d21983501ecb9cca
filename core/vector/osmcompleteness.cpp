/*
 * Finds cut ways and relations by narrowing down what to look for, pass by pass. The asked
 * relations give their member ways, those ways and the asked ones give the nodes they need, and
 * the last pass notes which of these nodes the file holds. Each visitor keeps a reference to the
 * set it filters by, so that set must be complete before its scan starts and must outlive it. The
 * verdicts are then worked out in memory, without reading the file again.
 */
#include "core/vector/osmcompleteness.h"

#include "core/vector/osmscan.h"

#include <unordered_map>
#include <vector>

namespace sylva {

namespace {

// The member ways of the asked relations; they stand after the ways in a file, so they take a
// pass of their own.
class RelationMembers : public OsmScanVisitor {
  public:
    explicit RelationMembers(const OsmIds& asked) : asked_(asked) {}
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> members;

    void node(std::int64_t) override {}
    void way(std::int64_t, std::span<const std::int64_t>) override {}
    void relation(std::int64_t id, std::span<const std::int64_t> ways) override {
        if (asked_.contains(id)) {
            members[id].assign(ways.begin(), ways.end());
        }
    }

  private:
    const OsmIds& asked_;
};

class WayNodes : public OsmScanVisitor {
  public:
    explicit WayNodes(const OsmIds& asked) : asked_(asked) {}
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> nodes;
    // The nodes of all the wanted ways together; a node shared by two ways is looked up once.
    OsmIds needed;

    void node(std::int64_t) override {}
    void way(std::int64_t id, std::span<const std::int64_t> refs) override {
        if (asked_.contains(id)) {
            nodes[id].assign(refs.begin(), refs.end());
            needed.insert(refs.begin(), refs.end());
        }
    }
    void relation(std::int64_t, std::span<const std::int64_t>) override {}

  private:
    const OsmIds& asked_;
};

class PresentNodes : public OsmScanVisitor {
  public:
    explicit PresentNodes(const OsmIds& needed) : needed_(needed) {}
    OsmIds present;

    void node(std::int64_t id) override {
        if (needed_.contains(id)) {
            present.insert(id);
        }
    }
    void way(std::int64_t, std::span<const std::int64_t>) override {}
    void relation(std::int64_t, std::span<const std::int64_t>) override {}

  private:
    const OsmIds& needed_;
};

} // namespace

std::string findIncomplete(const std::filesystem::path& path, const OsmFeatures& asked,
                           OsmFeatures& incomplete) {
    // Cleared before the first scan, so a file that cannot be read leaves it empty.
    incomplete = {};
    RelationMembers relations(asked.relations);
    if (!asked.relations.empty()) {
        if (std::string problem = scanOsmFile(path, relations); !problem.empty()) {
            return problem;
        }
    }
    // A copy, because the member ways added here serve only to judge their relations; the final
    // loop reports just the ways that were asked for.
    OsmIds ways = asked.ways;
    for (const auto& [relation, members] : relations.members) {
        ways.insert(members.begin(), members.end());
    }
    WayNodes wayNodes(ways);
    if (std::string problem = scanOsmFile(path, wayNodes); !problem.empty()) {
        return problem;
    }
    PresentNodes nodes(wayNodes.needed);
    if (std::string problem = scanOsmFile(path, nodes); !problem.empty()) {
        return problem;
    }
    auto wayComplete = [&](std::int64_t way) {
        const auto found = wayNodes.nodes.find(way);
        // A way the scan never met has no entry and counts as cut; a way listed without nodes has
        // an empty entry and counts as complete.
        if (found == wayNodes.nodes.end()) {
            return false;
        }
        for (const std::int64_t node : found->second) {
            if (!nodes.present.contains(node)) {
                return false;
            }
        }
        return true;
    };
    for (const std::int64_t way : asked.ways) {
        if (!wayComplete(way)) {
            incomplete.ways.insert(way);
        }
    }
    for (const std::int64_t relation : asked.relations) {
        const auto found = relations.members.find(relation);
        // The loop tests `complete` before it touches `found`, so a relation the file lacks never
        // reaches the end iterator. One cut member way is enough to end the loop.
        bool complete = found != relations.members.end();
        for (std::size_t i = 0; complete && i < found->second.size(); ++i) {
            complete = wayComplete(found->second[i]);
        }
        if (!complete) {
            incomplete.relations.insert(relation);
        }
    }
    return {};
}

} // namespace sylva
