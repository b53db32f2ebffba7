#pragma once

namespace engine {

class Json;
class Panel;

/// Gives the root of a layout the properties and the tree of widgets that its file describes.
void readWidgets(const Json& json, Panel& root);

} // namespace engine
