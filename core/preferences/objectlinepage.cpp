// The library and XML object line pages' values and preview.
#include "core/preferences/objectlinepage.h"

namespace sylva {

namespace {

// Edits the line settings for one chosen object and regenerates the line as they change. Opening
// loads the stored settings before the first preview; after that each setter changes one field and
// calls runPreview, which requests runTool unless a size is below this limit. Apply writes the
// fields back together with the object's key.
constexpr float smallestSize = 0.01f;

} // namespace

ObjectLineSettings& objectLineSettings(Settings& settings, ObjectKind kind) {
    return kind == ObjectKind::XmlObject ? settings.xmlObjectLine : settings.libObjectLine;
}

ObjectLinePage::ObjectLinePage(TileDocument& document, ObjectKind kind, LinedObject object, SheetView* view,
                               std::vector<TilePoint> points, LineObjectFields fields)
    : PreviewPage(document, view), kind_(kind), object_(std::move(object)), points_(std::move(points)),
      fields_(std::move(fields)) {
    // Reads the member object_, because the parameter object has already been moved from.
    fields_.key = object_.key;
    fields_.displayName = object_.name;
}

std::string ObjectLinePage::title() const {
    return kind_ == ObjectKind::XmlObject ? "XML Object Line" : "Lib Object Line";
}

void ObjectLinePage::open() {
    const ObjectLineSettings& s = objectLineSettings(document_.editableSession().settings, kind_);
    distance = s.distance;
    direction = s.direction;
    variationDistance = s.variationDistance;
    variationDirection = s.variationDirection;
    side = s.side;
    popUp = s.popUp;
    startPreview({kind_});
    runPreview();
}

void ObjectLinePage::apply() {
    ObjectLineSettings& s = objectLineSettings(document_.editableSession().settings, kind_);
    s.distance = distance;
    s.direction = direction;
    s.variationDistance = variationDistance;
    s.variationDirection = variationDirection;
    s.side = side;
    s.popUp = popUp;
    s.objectKey = object_.key;
}

void ObjectLinePage::setDistance(float value) {
    distance = value;
    runPreview();
}

void ObjectLinePage::setDirection(float value) {
    direction = value;
    runPreview();
}

void ObjectLinePage::setVariationDistance(float value) {
    variationDistance = value;
    runPreview();
}

void ObjectLinePage::setVariationDirection(float value) {
    variationDirection = value;
    runPreview();
}

void ObjectLinePage::setSide(int value) {
    side = value;
    runPreview();
}

void ObjectLinePage::runPreview() {
    // Length and width come from the chosen object and have no setter here, so an object under
    // 0.01 in either gets no preview at whatever distance.
    if (object_.length < smallestSize || object_.width < smallestSize || distance < smallestSize) {
        return;
    }
    requestPreview([this](AutogenTile& tile) { runTool(tile); });
}

void ObjectLinePage::runTool(AutogenTile& tile) {
    // The side is passed on as a sign: width 8 and distance 20 become -8 and 20 on side 1, and 8
    // and -20 on side 2. The two zeros are the length and width variations, as the object's size
    // is fixed.
    const ObjectLineValues values{object_.length,
                                  side == 1 ? -object_.width : object_.width,
                                  side == 2 ? -distance : distance,
                                  direction,
                                  0.0f,
                                  0.0f,
                                  variationDistance,
                                  variationDirection};
    placeObjectLine(tile, kind_, points_, fields_, values);
}

} // namespace sylva
