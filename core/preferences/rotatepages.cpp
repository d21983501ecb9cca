// The rotate pages' rules and preview.
#include "core/preferences/rotatepages.h"

namespace sylva {

void RotatePrefsPage::setStep(float value) {
    step = value;
    // Comes after the assignment, because RotatePage::answerPartner() reads step from the sending
    // page.
    notifyPartner();
}

void RotatePage::open() {
    step = document_.session().settings.rotate;
    startPreview({ObjectKind::House, ObjectKind::RowHouse, ObjectKind::LibObject, ObjectKind::XmlObject});
}

bool RotatePage::answerPartner(const PreferencePage& sender) {
    const auto* prefs = dynamic_cast<const RotatePrefsPage*>(&sender);
    if (prefs == nullptr) {
        return false;
    }
    step = prefs->step;
    return true;
}

void RotatePage::counterClockwise() {
    setAngle(choices.angle - step);
}

void RotatePage::clockwise() {
    // The angle itself is not limited: a step of 5 from 180 gives 185, while anglePosition() holds
    // the slider at 180.
    setAngle(choices.angle + step);
}

void RotatePage::setAngle(float value) {
    choices.angle = value;
    runPreview();
}

void RotatePage::angleReleased(int position) {
    setAngle(static_cast<float>(position));
}

void RotatePage::choicesChanged() {
    runPreview();
}

void RotatePage::runPreview() {
    // The lambda keeps its own copy of the choices as they are now. Each run starts from the saved
    // lists, so the angle counts from there: 10 followed by 15 previews 15, not 25.
    requestPreview([choices = choices](AutogenTile& tile) { turnObjects(tile, choices); });
}

} // namespace sylva
