#pragma once

#include "gui/document/autosave.h"
#include "tmainform.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace zor::gui {

struct StudioOptions
{
    StartupOptions window;
    // The project to open once the window is up.
    std::optional<std::filesystem::path> projectFile;
    std::chrono::milliseconds autosaveInterval = Autosave::defaultInterval;
};

// The program behind main(): the main window, the recovery copies that earlier runs left
// offered back, the recovery copies of this run, and the project named on the command line.
// Its end is an orderly end: this run's recovery copy is removed.
class Studio
{
public:
    explicit Studio(StudioOptions options);

    TMainform &window() { return *m_window; }
    Autosave &autosave() { return *m_autosave; }

private:
    void offerRecoveryCopies();
    // Returns whether the copy was restored.
    bool restore(const RecoveryEntry &entry);

    std::unique_ptr<TMainform> m_window;
    std::unique_ptr<Autosave> m_autosave; // ends before the document it copies
};

} // namespace zor::gui
