#pragma once

#include "model/project.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace zor::test {

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::filesystem::path &file);
void writeFile(const std::filesystem::path &file, const std::string &bytes);
std::string firstLine(const std::filesystem::path &file);

// A /bin/sh script with `text` after its first line, runnable by its owner, with its folders.
void writeScript(const std::filesystem::path &file, const std::string &text);
// The text of a tool that never ends: it starts a child that sleeps, writes the child's process
// id into `childFile` (complete once the file exists) and waits. `ignoreTerm` makes both deaf to
// a polite end.
std::string hangingTool(bool ignoreTerm, const std::filesystem::path &childFile);
// Whether the process has ended (a zombie has ended too).
bool processGone(const std::string &pid);

// The environment's PATH with `folder` first, while it lives: processes started meanwhile find
// fake tools there.
class PathWithFolder
{
public:
    explicit PathWithFolder(const std::filesystem::path &folder);
    ~PathWithFolder();
    PathWithFolder(const PathWithFolder &) = delete;
    PathWithFolder &operator=(const PathWithFolder &) = delete;

private:
    std::string m_saved;
};

// The bytes of a PNG whose header claims the given size; its pixel data is not there.
std::string pngClaiming(std::uint32_t width, std::uint32_t height);

// A project filled with random values within the tables' capacities; `scale` (0..1) bounds
// how many definitions, levels, events and pixels it gets.
std::unique_ptr<Project> randomProject(std::mt19937 &random, double scale = 0.1);

} // namespace zor::test
