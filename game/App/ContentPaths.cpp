// The content folder setting.
#include "App/ContentPaths.h"

namespace {
// Keeps one content folder for the process: the build's TUBELINE_CONTENT_DIR until SetContentDir
// replaces it.
std::string& Folder() {
    static std::string folder = TUBELINE_CONTENT_DIR;
    return folder;
}
}  // namespace

const std::string& ContentPaths::ContentDir() { return Folder(); }
void ContentPaths::SetContentDir(std::string_view folder) { Folder() = std::string(folder); }
