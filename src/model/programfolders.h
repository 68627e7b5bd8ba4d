#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zor {

// Where the program reads its fixed data and where it writes. A program folder of its own
// (the build tree's build/zor, a copy of it, or the folder "--root" names) is both; an
// installed program reads from PREFIX/share/zor-studio, which may be read-only and is shared by
// every user, and writes to a folder of each user.
struct ProgramFolders
{
    // One folder read and written alike.
    ProgramFolders(std::filesystem::path folder);
    ProgramFolders(std::filesystem::path data, std::filesystem::path user);

    // The templates, the manifest template, the help page, the toolkit and the samples.
    std::filesystem::path data;
    // The settings file, everything conversions and builds make, the user's projects and
    // pictures.
    std::filesystem::path user;

    // Read from the data folder.
    std::filesystem::path templates() const;
    std::filesystem::path manifestTemplate() const;
    std::filesystem::path helpPage() const;
    // A tool folder of the settings; a relative one lies in the data folder, so the default
    // "wtk" is the toolkit that came with this very program.
    std::filesystem::path toolFolder(const std::string &setting) const;

    // Written in the user folder.
    std::filesystem::path sources() const;
    std::filesystem::path resources() const;
    // The intermediate level classes of the conversion.
    std::filesystem::path intermediates() const;
    // The compiler's output.
    std::filesystem::path compiled() const;
    std::filesystem::path preverified() const;
    // Exactly the files the archive packs, gathered there by the build.
    std::filesystem::path staging() const;
    std::filesystem::path archives() const;
    // The manifest the conversion fills in.
    std::filesystem::path manifest() const;
    std::filesystem::path projects() const;
    std::filesystem::path images() const;
};

// The folders of a program whose executable lies in `executableFolder`: `root` for both when
// given; an installed program's PREFIX/share/zor-studio (beside PREFIX/bin) and the user's
// $XDG_DATA_HOME/zor-studio (by default ~/.local/share/zor-studio); otherwise the executable's
// own folder for both.
ProgramFolders locateProgramFolders(const std::filesystem::path &executableFolder,
                                    const std::optional<std::filesystem::path> &root);

// Makes the folders ready for a run, or says why they cannot serve: a ":" in a path would split
// the Java class path and a line break the settings file. Creates the user folder and, when it
// is new, gives it copies of the sample projects and pictures.
void prepareProgramFolders(const ProgramFolders &folders);

} // namespace zor
