#include "buildpaths.h"

#include "shellquote.h"

#include "base/error.h"
#include "base/messages.h"
#include "codegen/midletfiles.h"

#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zor {
namespace {

QString quoted(const fs::path &path)
{
    return quoteForShell(QString::fromStdString(path.string()));
}

bool isExecutable(const fs::path &file)
{
    std::error_code error;
    return fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

// The compiler is found by the shell of the command processor, along PATH.
std::optional<fs::path> onSearchPath(const std::string &tool, std::string &searched)
{
    const char *const path = std::getenv("PATH");
    searched = path ? path : "";
    size_t start = 0;
    while (start <= searched.size()) {
        const size_t end = std::min(searched.find(':', start), searched.size());
        const fs::path folder = searched.substr(start, end - start);
        if (!folder.empty() && isExecutable(folder / tool))
            return folder / tool;
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

BuildPaths::BuildPaths(ProgramFolders folders, const std::string &jdkPath,
                       const std::string &wtkPath, const std::string &midletName)
    : m_folders(std::move(folders))
    , m_jdk(m_folders.toolFolder(jdkPath))
    , m_wtk(m_folders.toolFolder(wtkPath))
    , m_midletName(midletName)
{
    if (midletName.empty() || midletName == "." || midletName == ".." ||
        midletName.find('/') != std::string::npos || midletName.find('\0') != std::string::npos)
        throw Error(message(Msg::MidletNameCannotNameArchive, midletName));
}

fs::path BuildPaths::archive() const
{
    return m_folders.archives() / (m_midletName + ".jar");
}

fs::path BuildPaths::descriptor() const
{
    return m_folders.archives() / (m_midletName + ".jad");
}

fs::path BuildPaths::mapping() const
{
    return m_folders.archives() / (m_midletName + ".map");
}

fs::path BuildPaths::emulator() const
{
    return m_wtk / "bin" / "emulator";
}

fs::path BuildPaths::buildService() const
{
    return m_wtk / "bin" / "build-service";
}

fs::path BuildPaths::javaHome() const
{
    return ::access((m_jdk / "bin" / "java").c_str(), X_OK) == 0 ? m_jdk : fs::path();
}

QString BuildPaths::classPath() const
{
    return QString::fromStdString((m_wtk / "lib" / "cldcapi11.jar").string() + ":" +
                                  (m_wtk / "lib" / "midpapi20.jar").string());
}

std::vector<std::string> BuildPaths::missingTools() const
{
    std::vector<std::string> missing;
    std::string searched;
    if (!onSearchPath("ecj", searched))
        missing.push_back(message(Msg::ToolNotOnPath, "ecj", searched));
    const std::pair<Msg, fs::path> files[] = {
        {Msg::ToolCldcLibrary, m_wtk / "lib" / "cldcapi11.jar"},
        {Msg::ToolMidpLibrary, m_wtk / "lib" / "midpapi20.jar"},
        {Msg::ToolMidpLibrary, m_wtk / "lib" / "midp-api.jar"},
    };
    for (const auto &[what, file] : files) {
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            missing.push_back(message(Msg::ToolMissing, message(what), file));
    }
    const std::pair<Msg, fs::path> programs[] = {
        {Msg::ToolPreverifier, m_wtk / "bin" / "preverify"},
        {Msg::ToolArchiver, m_wtk / "bin" / "archive"},
    };
    for (const auto &[what, file] : programs) {
        if (!isExecutable(file))
            missing.push_back(message(Msg::ToolMissing, message(what), file));
    }
    return missing;
}

QString BuildPaths::compileCommand() const
{
    // The drawing statements name constants through the surface ("graphics.TOP"), which is
    // sound Java: the compiler is not to warn about it. The phone's API is the boot class path,
    // in place of the desktop's Java, so that what a phone lacks does not compile.
    // MIDP's classes come from the jar without the emulator's runtime (package zor.wtk), which
    // no game may use.
    const QString bootClassPath =
        QString::fromStdString((m_wtk / "lib" / "cldcapi11.jar").string() + ":" +
                               (m_wtk / "lib" / "midp-api.jar").string());
    return "ecj -source 1.3 -target 1.3 -encoding Cp1251 -warn:-staticReceiver -bootclasspath " +
           quoteForShell(bootClassPath) + " -d " + quoted(compiled()) + ' ' +
           quoted(sources() / "") + "*.java";
}

QString BuildPaths::preverifyCommand() const
{
    return quoted(m_wtk / "bin" / "preverify") + " -classpath " +
           quoteForShell(classPath() + "[-zor/**]") + shrinkOptions() + " -d " +
           quoted(preverified()) + ' ' + quoted(compiled());
}

// The preverifier keeps the MIDlet class itself; the game finds its levels by name.
QString BuildPaths::shrinkOptions() const
{
    if (!m_shrinking)
        return {};
    return " -shrink -keep " + quoteForShell(levelClassNames) + " -mapping " + quoted(mapping());
}

QString BuildPaths::archiveCommand() const
{
    return quoted(m_wtk / "bin" / "archive") + ' ' + quoted(manifest()) + ' ' + quoted(archive()) +
           ' ' + quoted(staging());
}

} // namespace zor
