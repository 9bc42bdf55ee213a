// A test seam of the atomic write: makes writes fail at a chosen step after the temporary file exists.
#pragma once

namespace engine {

enum class FileWriteStep {
    None,           // no fault: writes behave normally
    AfterWrite,     // the text is in the temporary file, not yet flushed
    AfterSync,      // the temporary file is flushed and closed, not yet renamed
};

class FileWriteFault {
public:
    // Every following write fails at step until Set(FileWriteStep::None).
    static void Set(FileWriteStep step);
    static FileWriteStep Current();
};

}  // namespace engine
