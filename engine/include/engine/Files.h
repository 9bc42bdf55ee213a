// The persistent data folder and whole-file operations; writes are atomic (temporary file, fsync, rename).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // The folder that holds the save file and the preferences, without a trailing "/". Until
    // SetPersistentDataPath is called it is DefaultPersistentDataPath(), created on first use.
    static const std::string& PersistentDataPath();
    // Chooses the folder (the app does it once at start, from --data-dir) and creates it with its
    // parents if missing; false, with one warning, when it cannot be created.
    static bool SetPersistentDataPath(std::string_view folder);
    // $XDG_DATA_HOME/tubeline when that is an absolute path, else ~/.local/share/tubeline.
    static std::string DefaultPersistentDataPath();

    // The whole file, or nullopt when it is missing (silently) or unreadable (one warning).
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Replaces the file with text, so that a crash or a full disk leaves either the old file or the
    // new one. On failure: one warning, no temporary file left, the old file untouched, false.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // True for an existing regular file (a folder is not a file).
    static bool Exists(const std::string& path);
    // Removes the file; true when no file is left at path (a missing file is not an error).
    static bool Delete(const std::string& path);
};

}  // namespace engine
