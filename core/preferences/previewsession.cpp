// Saving, restoring and re-running a tool's preview.
#include "core/preferences/previewsession.h"

namespace sylva {

PreviewSession::PreviewSession(TileDocument& document, SheetView& view,
                               std::initializer_list<ObjectKind> kinds)
    : document_(document), view_(view) {
    for (ObjectKind kind : kinds) {
        saved_.emplace_back(kind, document_.tile().list(kind));
    }
}

void PreviewSession::request(Tool tool) {
    tool_ = std::move(tool);
    if (pending_) {
        return;
    }
    // Set before later() is called, because SheetView's default later() runs the task at once and
    // runPending() returns without a run when nothing is pending.
    pending_ = true;
    // A request made by the tool's own run waits for that run to end.
    if (!running_) {
        view_.later([this] { runPending(); });
    }
}

void PreviewSession::runPending() {
    if (!pending_) {
        return;
    }
    // Cleared before the run, so a request the tool makes meanwhile sets it again and is scheduled
    // at the end.
    pending_ = false;
    running_ = true;
    // A copy, since a request() made during the run assigns tool_ while this function is still
    // executing.
    const Tool tool = tool_;
    document_.preview(DocumentChange::Objects | DocumentChange::Selection, [&](AutogenTile& tile) {
        putSavedListsBack(tile);
        tool(tile);
    });
    ++runs_;
    running_ = false;
    view_.redraw();
    if (pending_) {
        view_.later([this] { runPending(); });
    }
}

void PreviewSession::flush() {
    // During a run this does nothing; runPending() itself schedules whatever was asked for
    // meanwhile.
    if (!running_) {
        runPending();
    }
}

void PreviewSession::restore() {
    // A task already handed to later() cannot be withdrawn; with the flag cleared it returns
    // without running the tool.
    pending_ = false;
    document_.preview(DocumentChange::Objects | DocumentChange::Selection,
                      [this](AutogenTile& tile) { putSavedListsBack(tile); });
    view_.redraw();
}

void PreviewSession::putSavedListsBack(AutogenTile& tile) const {
    for (const auto& [kind, list] : saved_) {
        tile.list(kind) = list;
    }
}

} // namespace sylva
