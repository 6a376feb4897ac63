#pragma once

namespace zestoria {

class JsonNode;
class SceneObjectReader;

// The scene downloads of the menu, from menu.json's "downloads" member: the download screen (kept
// across loads, made once per run) and the map's downloads button and panel (one bundle button, the
// catalogue and the screen's download button). Built only when the "contentSource" setting names a
// content source; the addresses come from the settings the data names. The tree must be built first.
void buildMenuDownloads(SceneObjectReader& reader, const JsonNode& root);

}  // namespace zestoria
