#pragma once

#include "model/programfolders.h"

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace zor {

// Where a build of one program reads and writes, and the tool command lines made from those
// places. Every path and the MIDlet name go into the commands quoted for the shell. Tool
// folders given relative are taken relative to the program's data folder.
class BuildPaths
{
public:
    // Refuses a MIDlet name that cannot name an archive file in System/bin.
    BuildPaths(ProgramFolders folders, const std::string &jdkPath, const std::string &wtkPath,
               const std::string &midletName);

    const ProgramFolders &folders() const { return m_folders; }
    std::filesystem::path sources() const { return m_folders.sources(); }
    std::filesystem::path resources() const { return m_folders.resources(); }
    std::filesystem::path compiled() const { return m_folders.compiled(); }
    std::filesystem::path preverified() const { return m_folders.preverified(); }
    std::filesystem::path staging() const { return m_folders.staging(); }
    std::filesystem::path archive() const;
    std::filesystem::path manifest() const { return m_folders.manifest(); }
    // The application descriptor beside the archive.
    std::filesystem::path descriptor() const;
    // Beside a shrunk archive: ProGuard's table of the classes' and members' old and new names,
    // from which the emulator tells a failure with the original names.
    std::filesystem::path mapping() const;
    std::filesystem::path emulator() const;
    std::filesystem::path buildService() const;
    // The JDK folder when it holds a java launcher, else empty.
    std::filesystem::path javaHome() const;

    // Whether the preverification also shrinks, optimises and obfuscates the classes (off
    // unless set).
    void setShrinking(bool shrinking) { m_shrinking = shrinking; }
    bool shrinking() const { return m_shrinking; }

    // One line for each tool or library of the build that is not where the build looks for it,
    // naming it and that place; empty when everything is there.
    std::vector<std::string> missingTools() const;

    QString compileCommand() const;
    QString preverifyCommand() const;
    QString archiveCommand() const;

private:
    QString classPath() const;
    QString shrinkOptions() const;

    ProgramFolders m_folders;
    std::filesystem::path m_jdk;
    std::filesystem::path m_wtk;
    std::string m_midletName;
    bool m_shrinking = false;
};

} // namespace zor
