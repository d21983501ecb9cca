// The house and row house line pages' values and preview.
#include "core/preferences/houselinepage.h"

namespace sylva {

namespace {

// Sizes below this stop the preview; the list keeps the last one.
constexpr float smallestSize = 0.01f;

LineVariations variationsOf(const ObjectLineSettings& s) {
    return {s.variationLength, s.variationWidth, s.variationDistance, s.variationDirection};
}

} // namespace

// Each kind other than RowHouse gets the house line. The reference points into the given settings,
// so apply's writes through it land there directly.
ObjectLineSettings& houseLineSettings(Settings& settings, ObjectKind kind) {
    return kind == ObjectKind::RowHouse ? settings.rowHouseLine : settings.houseLine;
}

void LineRandomiserPage::open() {
    variations = variationsOf(houseLineSettings(document_.editableSession().settings, kind_));
}

int LineRandomiserPage::position(int index) const {
    return variationRange.positionFor(variations.at(static_cast<std::size_t>(index)));
}

// Nothing is stored here: the line page copies the variations in answerPartner and writes them to
// the settings in its own apply. An index outside 0 to 3 makes at() throw.
void LineRandomiserPage::setVariation(int index, float value) {
    variations.at(static_cast<std::size_t>(index)) = value;
    notifyPartner();
}

HouseLinePage::HouseLinePage(TileDocument& document, ObjectKind kind, SheetView* view,
                             std::vector<TilePoint> points, LineObjectFields fields)
    : PreviewPage(document, view), kind_(kind), points_(std::move(points)), fields_(std::move(fields)) {
    // Overwrites whatever key and display name the caller passed in; the other fields stay as
    // given.
    fields_.key = "ClassID";
    fields_.displayName = "Class";
}

std::string HouseLinePage::title() const {
    return kind_ == ObjectKind::RowHouse ? "Row House Line" : "House Line";
}

void HouseLinePage::open() {
    const ObjectLineSettings& s = houseLineSettings(document_.editableSession().settings, kind_);
    length = s.length;
    width = s.width;
    distance = s.distance;
    direction = s.direction;
    side = s.side;
    popUp = s.popUp;
    variations = variationsOf(s);
    // The values above must be loaded first, because runPreview tests the sizes and runTool reads
    // the rest.
    startPreview({kind_});
    runPreview();
}

void HouseLinePage::apply() {
    ObjectLineSettings& s = houseLineSettings(document_.editableSession().settings, kind_);
    s.length = length;
    s.width = width;
    s.distance = distance;
    s.direction = direction;
    // The indices follow the order variationsOf fills: length, width, distance, direction.
    s.variationLength = variations[0];
    s.variationWidth = variations[1];
    s.variationDistance = variations[2];
    s.variationDirection = variations[3];
    s.side = side;
    s.popUp = popUp;
}

bool HouseLinePage::answerPartner(const PreferencePage& sender) {
    // The partner is recognised by its type; a different sender gets false and causes no new
    // preview.
    const auto* randomiser = dynamic_cast<const LineRandomiserPage*>(&sender);
    if (randomiser == nullptr) {
        return false;
    }
    variations = randomiser->variations;
    runPreview();
    return true;
}

void HouseLinePage::setLength(float value) {
    length = value;
    runPreview();
}

void HouseLinePage::setWidth(float value) {
    width = value;
    runPreview();
}

void HouseLinePage::setDistance(float value) {
    distance = value;
    runPreview();
}

void HouseLinePage::setDirection(float value) {
    direction = value;
    runPreview();
}

void HouseLinePage::setSide(int value) {
    side = value;
    runPreview();
}

void HouseLinePage::runPreview() {
    // Tests the width before runTool gives it a sign, so a width of 8 on side 1 passes here and is
    // handed on as -8. A distance of 0.005 returns without a request.
    if (length < smallestSize || width < smallestSize || distance < smallestSize) {
        return;
    }
    // The lambda holds the page, not copies of the values, so a run uses the fields as they stand
    // at that moment.
    requestPreview([this](AutogenTile& tile) { runTool(tile); });
}

void HouseLinePage::runTool(AutogenTile& tile) {
    const ObjectLineValues values{length,        side == 1 ? -width : width,
                                  distance,      direction,
                                  variations[0], variations[1],
                                  variations[2], variations[3]};
    placeObjectLine(tile, kind_, points_, fields_, values);
}

} // namespace sylva
