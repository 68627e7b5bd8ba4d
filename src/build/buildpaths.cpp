#include "buildpaths.h"

#include "shellquote.h"

#include "base/error.h"
#include "base/messages.h"
#include "codegen/midletfiles.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace zor {
namespace {

QString quoted(const fs::path &path)
{
    return quoteForShell(QString::fromStdString(path.string()));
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

QString BuildPaths::compileCommand() const
{
    // The drawing statements name constants through the surface ("graphics.TOP"), which is
    // sound Java: the compiler is not to warn about it.
    return "ecj -source 1.3 -target 1.3 -encoding Cp1251 -warn:-staticReceiver -classpath " +
           quoteForShell(classPath()) + " -d " + quoted(compiled()) + ' ' + quoted(sources() / "") +
           "*.java";
}

QString BuildPaths::preverifyCommand() const
{
    return quoted(m_wtk / "bin" / "preverify") + " -classpath " + quoteForShell(classPath()) +
           shrinkOptions() + " -d " + quoted(preverified()) + ' ' + quoted(compiled());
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
