// The persistent data folder and whole-file operations; writes are atomic (temporary file, fsync, rename).
#pragma once

#include <cstddef>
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

    // Largest files read whole: texts (save, preferences, configuration, world, localisation) and
    // binary content (fonts, sounds). Real ones are a hundred times smaller; anything larger is
    // damage, or a link to an endless device, and is not read into memory.
    static constexpr std::size_t MaxTextFileBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxBinaryFileBytes = std::size_t{64} << 20;

    // The whole file, or nullopt when it is missing (silently) or unreadable (one warning). Only
    // regular files are read (not folders, devices or pipes), and none over maxBytes.
    static std::optional<std::string> ReadAllText(const std::string& path, std::size_t maxBytes = MaxTextFileBytes);
    // The same without the warning: nullopt with the reason in *reason, which stays empty for a
    // missing file.
    static std::optional<std::string> TryReadAllText(const std::string& path, std::size_t maxBytes, std::string& reason);
    // Replaces the file with text, so that a crash or a full disk leaves either the old file or the
    // new one. On failure: one warning, no temporary file left, the old file untouched, false.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // True for an existing regular file (a folder is not a file).
    static bool Exists(const std::string& path);
    // Removes the file; true when no file is left at path (a missing file is not an error).
    static bool Delete(const std::string& path);

    // Whether WriteAllText(path, ...) can succeed: the folder takes a new file and path is absent
    // or a regular file. Otherwise false, and the reason in reason.
    static bool CanWrite(const std::string& path, std::string& reason);
    // Removes the temporary files that writes cut short by a crash or a kill left in folder (of
    // processes no longer running); returns how many.
    static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace engine
