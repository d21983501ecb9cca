// The check and transfer workers of a sync.
#include "core/netsync/syncengine.h"

#include "core/netsync/localtilescan.h"
#include "core/netsync/tilefingerprint.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/percentencoding.h"
#include "core/syncwire/synclistparser.h"
#include "core/syncwire/synctimestamp.h"

#include <algorithm>
#include <system_error>

namespace sylva {

namespace {

constexpr const char* kListLabel = "Retrieving list of tiles";
constexpr const char* kScanLabel = "Scanning local tiles";
constexpr const char* kSyncingStatus = "Syncing Files ...";
constexpr const char* kListFailedStatus = "Could not retrieve the list of tiles! Aborting";
constexpr char kSpinner[] = {'|', '/', '-', '\\'};

const char* phaseLabel(SyncPhase phase) {
    return phase == SyncPhase::RetrievingList ? kListLabel : kScanLabel;
}

} // namespace

SyncEngine::SyncEngine(Retriever& retriever, Messages& messages, SyncLog& log)
    : retriever_(retriever), messages_(messages), log_(log) {
    retriever_.setCancelFlag(&cancel_);
}

SyncEngine::~SyncEngine() {
    stop();
    retriever_.setCancelFlag(nullptr);
}

void SyncEngine::setConfig(NetsyncConfig config) {
    if (running())
        return;
    config_ = std::move(config);
    retriever_.setRequestTimeout(config_.requestTimeout);
}

void SyncEngine::setFileCheck(FileCheck check) {
    if (!running())
        fileCheck_ = std::move(check);
}

bool SyncEngine::running() const {
    return worker_.joinable() && !done_.load();
}

void SyncEngine::wait() {
    if (worker_.joinable())
        worker_.join();
}

void SyncEngine::stop() {
    cancel_.store(true);
    wait();
}

std::string SyncEngine::status() const {
    std::lock_guard lock(statusMutex_);
    return status_;
}

void SyncEngine::setStatus(std::string text) {
    std::lock_guard lock(statusMutex_);
    status_ = std::move(text);
}

void SyncEngine::appendStatus(std::string_view text) {
    std::lock_guard lock(statusMutex_);
    status_ += text;
}

SyncList SyncEngine::entries() const {
    std::lock_guard lock(rowsMutex_);
    return rows_;
}

int SyncEngine::upToDateTiles() const {
    std::lock_guard lock(rowsMutex_);
    return static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [](const SyncEntry& row) { return row.state() == SyncState::UpToDate; }));
}

std::string SyncEngine::tick() {
    SyncPhase phase = phase_.load();
    bool finished = done_.load();
    std::lock_guard lock(statusMutex_);
    if (phase == SyncPhase::Idle || (finished && listFailed_.load()))
        return status_;
    if (phase == SyncPhase::SyncingFiles) {
        status_ = finished ? std::string("Syncing Files ... DONE")
                           : "Syncing Files ... " + std::to_string(handled_.load()) + "/" +
                                 std::to_string(total_.load());
    } else if (finished) {
        status_ = std::string(phaseLabel(phase)) + " ... DONE";
    } else {
        status_ = std::string(phaseLabel(phase)) + " ... " + kSpinner[spinner_];
        spinner_ = (spinner_ + 1) % 4;
    }
    return status_;
}

void SyncEngine::startWorker(SyncPhase phase, void (SyncEngine::*work)()) {
    wait();
    cancel_.store(false);
    done_.store(false);
    phase_.store(phase);
    worker_ = std::thread([this, work] {
        (this->*work)();
        done_.store(true);
    });
}

bool SyncEngine::answered(const Streamed& answer) const {
    return answer.value && answer.ok() && retriever_.lastStatus() < 400;
}

std::string SyncEngine::failureReason(const Streamed& answer) const {
    std::string error = "error " + std::to_string(static_cast<long>(answer.problem));
    if (!answer.reason.empty())
        error = answer.reason + ", " + error;
    if (answer.problem == TransferError::TimedOut)
        return "no complete answer in the time allowed (" + error + ")";
    if (!answer.value || !answer.ok())
        return "no complete answer (" + error + ")";
    return "HTTP status " + std::to_string(retriever_.lastStatus());
}

Streamed SyncEngine::arrival(const Retrieved& answer) {
    return {answer.value.has_value(), answer.problem, answer.reason};
}

void SyncEngine::logAnswer(std::string_view answer) {
    std::size_t start = 0;
    do {
        std::size_t lineFeed = answer.find('\n', start);
        std::string_view line =
            answer.substr(start, lineFeed == std::string_view::npos ? answer.npos : lineFeed - start);
        log_.append("<< " + std::string(line));
        start = lineFeed == std::string_view::npos ? answer.size() : lineFeed + 1;
    } while (start < answer.size());
}

Retrieved SyncEngine::post(const std::string& body, const std::string& loggedBody) {
    log_.append(">> " + config_.scriptUrl + "?" + loggedBody);
    return retriever_.retrieve(config_.scriptUrl, true, body);
}

Streamed SyncEngine::postInto(const std::string& body, const Retriever::TextSink& sink) {
    log_.append(">> " + config_.scriptUrl + "?" + body);
    return retriever_.retrieveInto(config_.scriptUrl, true, body, sink);
}

bool SyncEngine::prepareCheck() {
    if (running())
        return false;
    if (config_.scriptUrl.empty()) {
        messages_.showWarning("You need to enter a URL for the server script!");
        return false;
    }
    if (config_.localDirectory.empty()) {
        messages_.showWarning("You have to tell me which local directory you want to sync!");
        return false;
    }
    if (!config_.passwordProblem.empty()) {
        messages_.showError(config_.passwordProblem);
        return false;
    }
    wait();
    cancel_.store(false); // a stopped engine may check again
    {
        std::lock_guard lock(rowsMutex_);
        rows_.clear();
    }
    counters_.clear();
    listFailed_.store(false);
    phase_.store(SyncPhase::Idle);
    setStatus("Logging in ... ");
    return true;
}

bool SyncEngine::login() {
    std::string login = "action=login&name=" + percentEncode(config_.userName) + "&pass=";
    // The password never reaches the log.
    const Retrieved answer = post(login + percentEncode(config_.password), login + "(hidden)");
    logAnswer(answer.value.value_or(""));
    if (!answered(arrival(answer)) || !answer.value->starts_with("OK")) {
        appendStatus("Could not login! Aborting");
        log_.append(">> !! Could not login: " +
                    (answered(arrival(answer)) ? std::string("the server did not answer OK")
                                               : failureReason(arrival(answer))) +
                    " !!");
        return false;
    }
    appendStatus("OK");
    setStatus("Receiving list of tiles ... ");
    return true;
}

bool SyncEngine::checkForUpdates() {
    if (!prepareCheck() || !login())
        return false;
    startWorker(SyncPhase::RetrievingList, &SyncEngine::runCheck);
    return true;
}

bool SyncEngine::startCheck() {
    if (!prepareCheck())
        return false;
    // Until the login is answered the phase stays idle, so the status shows the login's text.
    startWorker(SyncPhase::Idle, &SyncEngine::runLoginAndCheck);
    return true;
}

void SyncEngine::runLoginAndCheck() {
    if (!login())
        return;
    phase_.store(SyncPhase::RetrievingList);
    runCheck();
}

// The list is parsed as it arrives, so a list of millions of tiles is never held as text.
void SyncEngine::runCheck() {
    SyncListParser parser(rows_, log_);
    auto parse = [this, &parser](std::string_view piece) {
        std::lock_guard lock(rowsMutex_);
        parser.feed(piece);
        return !cancel_.load();
    };
    const Streamed list = postInto("action=getlist", parse);
    if (cancel_.load()) {
        dropRows();
        return;
    }
    // Taking a failed list, or an answer that is no list, for an empty one would upload every
    // local tile over the server's newer copies; nor may the rows it gave so far count.
    if (!answered(list)) {
        failList(failureReason(list));
        return;
    }
    // The rows after a zero byte never reach the parser, and their tiles would count as new here.
    if (retriever_.lastAnswerCut()) {
        failList("a zero byte cuts the answer short");
        return;
    }
    // A list that simply stopped when its connection ended may have been cut at any line, and the
    // tiles of the lost lines would count as new here and go up over the server's copies.
    if (!retriever_.lastAnswerLengthKnown()) {
        failList("the answer's length was not known, so it may have been cut short");
        return;
    }
    SyncListStatus parsed;
    {
        std::lock_guard lock(rowsMutex_);
        parsed = parser.finish();
    }
    if (parsed.problem == SyncListProblem::NotAList) {
        failList("the answer holds no line of the list");
        return;
    }
    setStatus("Scanning local tiles ... ");
    log_.append("** Scanning local files");
    phase_.store(SyncPhase::ScanningLocal);
    std::vector<LocalTile> localTiles = listLocalTiles(config_.localDirectory, config_.xmlFolder());
    journal_ = SyncJournal::load(config_.localDirectory);
    journalChanged_ = false;
    {
        std::lock_guard lock(rowsMutex_);
        compareLocalTiles(rows_, localTiles, journal_, counters_, log_);
        for (const SyncEntry& row : rows_)
            if (row.state() == SyncState::UpToDate)
                recordSynced(row, Direction::None);
    }
    saveJournal();
}

// What the journal keeps of a tile once it is in sync: the times of both sides and the server
// copy's fingerprint. A kept server copy leaves the local time as it was, so the next check finds
// only the local tile changed and sends it, unless the user put the server's copy in its place,
// which its fingerprint tells from an edit of the same second.
void SyncEngine::recordSynced(const SyncEntry& row, Direction direction, std::string serverFingerprint) {
    const SyncJournalEntry* before = journal_.find(row.tileName());
    SyncJournalEntry entry{row.timestamp(), row.timestamp(), std::move(serverFingerprint)};
    // Found in step, the server's copy is still the one recorded when its time is.
    if (direction == Direction::None && entry.serverFingerprint.empty() && before &&
        before->serverTimestamp == row.timestamp())
        entry.serverFingerprint = before->serverFingerprint;
    if (direction == Direction::KeepServerCopy) {
        if (!before)
            return;
        entry.localTimestamp = before->localTimestamp;
    } else if (direction == Direction::Download) {
        // The time the file system actually kept, so a time it could not hold is no change.
        std::optional<std::chrono::sys_seconds> local =
            lastWriteTimeUtc(std::filesystem::path(config_.localDirectory) / (row.tileName() + "an.agn"));
        if (local)
            entry.localTimestamp = formatSyncTimestamp(*local);
    }
    if (before && before->localTimestamp == entry.localTimestamp &&
        before->serverTimestamp == entry.serverTimestamp &&
        before->serverFingerprint == entry.serverFingerprint)
        return;
    journal_.record(row.tileName(), std::move(entry));
    journalChanged_ = true;
}

void SyncEngine::saveJournal() {
    if (!journalChanged_)
        return;
    journalChanged_ = false;
    if (std::optional<std::string> error = journal_.save(config_.localDirectory))
        log_.append(">> !! Could not write the sync journal '" +
                    (std::filesystem::path(config_.localDirectory) / SyncJournal::kFileName).string() +
                    "': " + *error + " !!");
}

void SyncEngine::dropRows() {
    std::lock_guard lock(rowsMutex_);
    rows_.clear();
}

void SyncEngine::failList(const std::string& reason) {
    dropRows();
    log_.append(">> !! Could not retrieve the list of tiles: " + reason + " !!");
    listFailed_.store(true);
    setStatus(kListFailedStatus);
}

bool SyncEngine::startTransfer() {
    if (running())
        return false;
    int total = counters_.selectedTotal();
    if (total == 0) {
        messages_.show("Nothing to do!");
        return false;
    }
    for (SyncCounter counter : kAllSyncCounters)
        transferSelection_[static_cast<std::size_t>(counter)] = counters_.selected(counter);
    total_.store(total);
    handled_.store(0);
    downloaded_.store(0);
    uploaded_.store(0);
    failed_.store(0);
    conflicts_.store(0);
    setStatus(kSyncingStatus);
    startWorker(SyncPhase::SyncingFiles, &SyncEngine::runTransfer);
    return true;
}

SyncEngine::Direction SyncEngine::directionOf(const SyncEntry& row, SyncCounter& counter) const {
    auto selected = [this](SyncCounter c) { return transferSelection_[static_cast<std::size_t>(c)]; };
    switch (row.state()) {
    case SyncState::OnlyOnServer:
        counter = SyncCounter::NewOnServer;
        return selected(counter) ? Direction::Download : Direction::None;
    case SyncState::NewerOnServer:
        counter = SyncCounter::UpdatedOnServer;
        return selected(counter) ? Direction::Download : Direction::None;
    case SyncState::NewerOnDrive:
        counter = SyncCounter::UpdatedOnDrive;
        return selected(counter) ? Direction::Upload : Direction::None;
    case SyncState::OnlyOnDrive:
        counter = SyncCounter::NewOnDrive;
        return selected(counter) ? Direction::Upload : Direction::None;
    case SyncState::Conflict:
        counter = SyncCounter::Conflict;
        return Direction::KeepServerCopy;
    case SyncState::UpToDate:
        break;
    }
    return Direction::None;
}

void SyncEngine::runTransfer() {
    for (const SyncEntry& row : rows_) {
        if (cancel_.load())
            break;
        SyncCounter counter{};
        Direction direction = directionOf(row, counter);
        if (direction == Direction::None)
            continue;
        handled_.fetch_add(1);
        counters_.decrement(counter);
        std::optional<Transferred> transferred = transferTile(row, direction);
        if (!transferred) {
            failed_.fetch_add(1);
            continue;
        }
        if (transferred->sameAsLocal)
            direction = Direction::None;
        recordSynced(row, direction, std::move(transferred->serverFingerprint));
        if (direction == Direction::None)
            continue;
        if (direction == Direction::Download)
            downloaded_.fetch_add(1);
        else if (direction == Direction::Upload)
            uploaded_.fetch_add(1);
        else
            conflicts_.fetch_add(1);
    }
    saveJournal();
}

// The local file first takes the time it goes up with, which is a second later than its own when
// that was the server's too; the tile is then in step once sent.
std::optional<SyncEngine::Transferred> SyncEngine::uploadTile(const SyncEntry& row) {
    const std::string agnName = row.tileName() + "an.agn";
    const std::string xmlName = row.tileName() + "xm.xml";
    const std::filesystem::path agnPath = std::filesystem::path(config_.localDirectory) / agnName;
    std::optional<std::chrono::sys_seconds> time = parseSyncTimestamp(row.timestamp());
    std::optional<std::chrono::sys_seconds> current = lastWriteTimeUtc(agnPath);
    if (time && current && *current != *time && setLastWriteTimeUtc(agnPath, *time))
        log_.append(">> !! Could not set the time '" + row.timestamp() + "' of file '" + agnPath.string() +
                    "' !!");
    std::optional<std::string> sent = uploadFile(row, agnName, agnPath);
    bool ok = sent.has_value();
    if (row.hasXml() && !cancel_.load())
        ok = uploadFile(row, xmlName, config_.xmlFolder() / xmlName).has_value() && ok;
    if (!ok)
        return std::nullopt;
    return Transferred{sent->empty() ? std::string() : tileFingerprint(*sent)};
}

// Whether the server's copy of a conflict is what the folder holds: the same time and the same
// bytes of both files. Both sides then made the same change in the same second, or a transfer
// was cut short before the journal could record it.
bool SyncEngine::sameAsLocal(const SyncEntry& row, const std::string& agnBytes,
                             const std::optional<std::string>& xmlBytes) const {
    const std::filesystem::path agnPath =
        std::filesystem::path(config_.localDirectory) / (row.tileName() + "an.agn");
    std::optional<std::chrono::sys_seconds> localTime = lastWriteTimeUtc(agnPath);
    std::string localAgn;
    if (!localTime || formatSyncTimestamp(*localTime) != row.timestamp() ||
        !readWholeFile(agnPath, localAgn) || localAgn != agnBytes)
        return false;
    std::string localXml;
    bool hasLocalXml = readWholeFile(config_.xmlFolder() / (row.tileName() + "xm.xml"), localXml);
    return xmlBytes ? hasLocalXml && localXml == *xmlBytes : !hasLocalXml;
}

// A conflict's server copy goes beside the local files, under a name the scan never takes for a
// tile: "<tile>an.conflict-<server time>.agn" and "<tile>xm.conflict-<server time>.xml".
std::optional<SyncEngine::Transferred> SyncEngine::transferTile(const SyncEntry& row, Direction direction) {
    if (direction == Direction::Upload)
        return uploadTile(row);
    const std::filesystem::path localFolder = config_.localDirectory;
    const std::filesystem::path xmlFolder = config_.xmlFolder();
    const std::string agnName = row.tileName() + "an.agn";
    const std::string xmlName = row.tileName() + "xm.xml";
    // Both files are fetched and checked before either replaces a local one, and the objects
    // file is written first: the .agn takes the server's time, after which the tile counts as
    // up to date.
    std::optional<std::string> agnBytes = fetchFile(agnName);
    if (!agnBytes)
        return std::nullopt;
    std::optional<std::string> xmlBytes;
    if (row.hasXml()) {
        if (cancel_.load() || !(xmlBytes = fetchFile(xmlName)))
            return std::nullopt;
        std::error_code ignored;
        std::filesystem::create_directories(xmlFolder, ignored);
    }
    Transferred transferred{tileFingerprint(*agnBytes)};
    const bool keepBeside = direction == Direction::KeepServerCopy;
    if (keepBeside && sameAsLocal(row, *agnBytes, xmlBytes)) {
        log_.append("-- " + row.tileName() + " Up to date: the server's copy is the same as the local one");
        transferred.sameAsLocal = true;
        return transferred;
    }
    const std::string besideAgn = row.tileName() + "an.conflict-" + row.timestamp() + ".agn";
    const std::string besideXml = row.tileName() + "xm.conflict-" + row.timestamp() + ".xml";
    if (xmlBytes && !storeFile(row, xmlFolder / (keepBeside ? besideXml : xmlName), *xmlBytes))
        return std::nullopt;
    if (!storeFile(row, localFolder / (keepBeside ? besideAgn : agnName), *agnBytes))
        return std::nullopt;
    if (keepBeside)
        log_.append(">> !! Conflict: '" + agnName +
                    "' changed here and on the server; the server's copy is '" + besideAgn +
                    "', the local file was not sent !!");
    return transferred;
}

std::optional<std::string> SyncEngine::fetchFile(const std::string& fileName) {
    std::string body = "action=getfile&file=" + percentEncode(fileName);
    const Retrieved answer = post(body, body);
    if (!answered(arrival(answer))) {
        log_.append(">> !! Download of '" + fileName + "' failed: " + failureReason(arrival(answer)) + " !!");
        return std::nullopt;
    }
    // An answer cut short, empty or malformed (an error page, say) must never replace the local
    // tile: its length must be known and met, its hex whole bytes, and the file complete.
    auto refuse = [&](const std::string& reason) {
        log_.append(">> !! Download of '" + fileName + "' failed: " + reason + "; the local file stays !!");
        return std::nullopt;
    };
    if (!retriever_.lastAnswerLengthKnown())
        return refuse("the answer's length was not known, so it may have been cut short");
    std::optional<std::string> bytes = retriever_.lastAnswerCut() ? std::nullopt : hexDecode(*answer.value);
    if (!bytes || bytes->empty())
        return refuse("the answer is not the file's bytes");
    if (fileCheck_)
        if (std::optional<std::string> problem = fileCheck_(fileName, *bytes))
            return refuse("the file does not read completely (" + *problem + ")");
    return bytes;
}

bool SyncEngine::storeFile(const SyncEntry& row, const std::filesystem::path& path,
                           const std::string& bytes) {
    if (!writeFileAtomically(path, bytes).ok()) {
        log_.append(">> !! Could not open file '" + path.string() + "' for writing !!");
        return false;
    }
    // A file system may keep a nearby time instead without a word (ext4 stops in 2446); the next
    // check would then find the server's copy newer again, so that is said too.
    std::optional<std::chrono::sys_seconds> time = parseSyncTimestamp(row.timestamp());
    if (!time || setLastWriteTimeUtc(path, *time) || lastWriteTimeUtc(path) != time)
        log_.append(">> !! Could not set the time '" + row.timestamp() + "' of file '" + path.string() +
                    "' !!");
    return true;
}

std::optional<std::string> SyncEngine::uploadFile(const SyncEntry& row, const std::string& fileName,
                                                  const std::filesystem::path& path) {
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return std::string(); // a file that vanished since the scan has nothing to send
    std::string fields =
        "action=putfile&time=" + percentEncode(row.timestamp()) + "&file=" + percentEncode(fileName);
    // The log names the file, never its contents.
    const Retrieved answer = post(fields + "&data=" + hexEncode(bytes),
                                  fields + "&data=(" + std::to_string(bytes.size()) + " bytes)");
    logAnswer(answer.value.value_or(""));
    if (!answered(arrival(answer))) {
        log_.append(">> !! Upload of '" + fileName + "' failed: " + failureReason(arrival(answer)) + " !!");
        return std::nullopt;
    }
    return bytes;
}

} // namespace sylva
