/*
 * Exercises the build side end to end: a CommandProcessor that runs shell lines one after another
 * and reports output, finishes and its own end by Qt signals, a BuildPipeline that takes a program
 * folder through conversion, tool checks, compile, preverify and packing either through that
 * processor or through a BuildService, compile error naming from compiler text and a source map,
 * shell-like word splitting, folder cleaning, emulator start and reuse, and the zorc command-line
 * tool. Nearly every result arrives by signal, so tests create one QCoreApplication and spin its
 * event loop with waitUntil until the expected state appears. Tests that need the real staged
 * toolkit skip themselves when ZOR_WTK_DIR is empty.
 */
#include "build/buildpipeline.h"
#include "build/buildservice.h"
#include "build/commandprocessor.h"
#include "build/commandwords.h"
#include "build/compileerrors.h"
#include "build/gamecommands.h"
#include "build/headlessbuild.h"
#include "build/warmemulator.h"

#include "base/codepage.h"
#include "base/error.h"
#include "base/messages.h"
#include "model/projectfile.h"
#include "model/settingsfile.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::readFile;
using zor::test::TemporaryFolder;
using zor::test::writeFile;

namespace {

// Builds one QCoreApplication for the whole test binary on the first call; later calls find the
// function-local static already made. argc and argv are static too, since Qt requires them to stay
// valid for as long as the application object lives.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "tst_build";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Runs the event loop until `done` holds; fails the test after a generous time.
template<typename Condition>
void waitUntil(Condition done)
{
    // Each pass blocks at most 50 ms waiting for events, so the condition is checked again even
    // when no event comes, and the 60-second limit covers real compiler and service starts.
    QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Checks once more after the loop, so a condition met on the last pass still passes; an ASSERT
    // in a helper returns only from the helper, so the calling test goes on after a timeout with
    // the failure recorded.
    ASSERT_TRUE(done()) << "timed out";
}

// Everything a processor reports, in arrival order.
struct Recorder
{
    struct Piece
    {
        QString text;
        OutputKind kind;
        int finishedBefore; // how many commands had finished when the piece came
    };
    std::vector<Piece> pieces;
    std::vector<std::pair<int, int>> finished; // command, exit status
    bool ended = false;

    // Each lambda captures this, and the connections stay until the processor is destroyed, so a
    // Recorder must not be copied or moved once made and must outlive any signal the processor
    // still sends.
    explicit Recorder(CommandProcessor &processor)
    {
        QObject::connect(&processor, &CommandProcessor::output,
                         [this](const QString &text, OutputKind kind) {
                             // Tags each piece with the number of commands finished when it
                             // arrived; text() uses this tag to split output by command: pieces of
                             // command 1 carry 0, those of command 2 carry 1, and so on.
                             pieces.push_back({text, kind, int(finished.size())});
                         });
        QObject::connect(
            &processor, &CommandProcessor::commandFinished,
            [this](int command, int status) { finished.emplace_back(command, status); });
        QObject::connect(&processor, &CommandProcessor::ended, [this] { ended = true; });
    }

    // The text of one kind, all of it or what came while `finishedBefore` commands had finished.
    QString text(OutputKind kind, int finishedBefore = -1) const
    {
        QString all;
        // A negative finishedBefore keeps every piece of the kind; any other value keeps only
        // pieces with that exact tag, so 2 collects what came while two commands had finished.
        for (const Piece &piece : pieces) {
            if (piece.kind == kind &&
                (finishedBefore < 0 || piece.finishedBefore == finishedBefore))
                all += piece.text;
        }
        return all;
    }
};

// The process id that a hanging tool wrote, once it is there.
std::string childOf(const fs::path &childFile)
{
    // Waits for the tool to create the file and then returns its first line, the process id later
    // passed to processGone.
    waitUntil([&] { return fs::exists(childFile); });
    return test::firstLine(childFile);
}

// Lists every regular file below the folder, at any depth, as a path relative to it, so a whole
// tree compares as one set; folders, empty or not, never appear.
std::set<std::string> filesBelow(const fs::path &folder)
{
    std::set<std::string> files;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

// unzip -Z1 prints one entry name per line; the empty item after the last newline is dropped. If
// unzip cannot run or the archive is absent the output is empty, so the set comes back empty
// instead of failing.
std::set<std::string> archiveEntries(const fs::path &archive)
{
    QProcess unzip;
    unzip.start("unzip", {"-Z1", QString::fromStdString(archive.string())});
    unzip.waitForFinished();
    std::set<std::string> entries;
    for (const QByteArray &line : unzip.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            entries.insert(line.toStdString());
    }
    return entries;
}

} // namespace

// First part sends each case and waits for it to finish before the next, then checks per command
// its echoed line, status, standard output and error output; the second part queues three commands
// at once.
TEST(CommandProcessor, CommandsFinishInOrderWithTheirOutputAndStatus)
{
    ensureApplication();
    std::string numbers;
    for (int i = 1; i <= 30000; ++i)
        numbers += std::to_string(i) + '\n';
    struct Case
    {
        const char *line;
        int status;
        std::string output;
        const char *errorOutput; // nullptr: some message
    };
    // The 0.3 s sleeps split a command's output across two reads; in the split-letter case the
    // expected single letter shows the processor joins bytes across pieces before decoding UTF-8
    // instead of decoding each piece alone.
    const Case cases[] = {
        {"printf 'ab'; sleep 0.3; printf 'cd\\n'", 0, "abcd\n", ""},
        {"printf 'no line break'", 0, "no line break", ""},
        {"echo out; echo err >&2; (exit 3)", 3, "out\n", "err\n"},
        {"echo 'Привет, мир'", 0, "Привет, мир\n", ""},
        // One Cyrillic letter whose two bytes come in two pieces.
        {"printf '\\320'; sleep 0.3; printf '\\237\\n'", 0, "П\n", ""},
        // A syntax error fails its own command and leaves the processor running.
        {"if", 2, "", nullptr},
        {"false", 1, "", ""},
        // A command's exit ends only that command.
        {"exit 5", 5, "", ""},
        {"seq 1 30000", 0, numbers, ""},
    };

    TemporaryFolder folder;
    CommandProcessor processor;
    Recorder recorder(processor);
    // start launches the shell in the temporary folder; it must succeed before send, which returns
    // the command's number counted from 1.
    ASSERT_TRUE(processor.start(folder.path()));
    // One after the other, as the build sends them, so that each piece belongs to one command.
    QString echoed;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // Numbers grow by one per send, which is why the finished pairs below are matched against
        // i + 1.
        EXPECT_EQ(processor.send(cases[i].line), i + 1);
        // The processor reports each sent line back as a Command piece with a newline, so all
        // Command pieces joined must equal the lines sent.
        echoed += QString(cases[i].line) + '\n';
        waitUntil([&] { return recorder.finished.size() == size_t(i + 1); });
    }

    EXPECT_EQ(recorder.text(OutputKind::Command), echoed);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_EQ(recorder.finished[i], std::make_pair(i + 1, cases[i].status));
        // Index i picks the pieces that came while i commands were done, which is command i + 1
        // because each was sent only after the previous finished.
        EXPECT_EQ(recorder.text(OutputKind::Output, i).toStdString(), cases[i].output);
        const QString errorOutput = recorder.text(OutputKind::ErrorOutput, i);
        // A null errorOutput asks only for some text, since the shell's wording of a syntax error
        // is not fixed.
        if (cases[i].errorOutput)
            EXPECT_EQ(errorOutput.toStdString(), cases[i].errorOutput);
        else
            EXPECT_FALSE(errorOutput.isEmpty());
    }
    // At least two Output pieces tagged 0 show that the first command's 'ab' and 'cd' came
    // separately and both were still credited to command 1.
    const auto firstCommandPieces =
        std::count_if(recorder.pieces.begin(), recorder.pieces.end(), [](const auto &piece) {
            return piece.kind == OutputKind::Output && piece.finishedBefore == 0;
        });
    EXPECT_GE(firstCommandPieces, 2);

    // Queued at once they run in order; a tool that reads its input gets nothing and leaves
    // the queued commands alone.
    recorder.finished.clear();
    // Emptying finished also resets the tag given to new pieces to 0, so text(Output) below holds
    // only what the three queued commands wrote.
    recorder.pieces.clear();
    // cat reads the shell's standard input; the expected status 0 and the later echo both running
    // show the queued lines were not swallowed as cat's input.
    for (const char *line : {"cat", "(exit 4)", "echo queued"})
        processor.send(line);
    waitUntil([&] { return recorder.finished.size() == 3; });
    // Numbering carries on from the first part: after nine cases the queued commands are 10, 11
    // and 12.
    const int first = int(std::size(cases)) + 1;
    EXPECT_EQ(recorder.finished,
              (std::vector<std::pair<int, int>>{{first, 0}, {first + 1, 4}, {first + 2, 0}}));
    EXPECT_EQ(recorder.text(OutputKind::Output), "queued\n");
    // The processor is still running after the syntax error and exit 5, which those cases were
    // there to show.
    EXPECT_TRUE(processor.isRunning());
}

TEST(CommandProcessor, EndIsNoticedAndLaterCommandsAreDropped)
{
    ensureApplication();
    TemporaryFolder folder;
    CommandProcessor processor;
    Recorder recorder(processor);
    ASSERT_TRUE(processor.start(folder.path()));
    // The command kills its parent process with SIGKILL; the expectations below show this ends the
    // processor before the queued command can run.
    processor.send("echo before; kill -KILL $PPID");
    processor.send("echo queued");
    waitUntil([&] { return recorder.ended; });

    // When the shell dies, both the running and the queued command are reported finished, in send
    // order, each with status -1.
    EXPECT_EQ(recorder.finished, (std::vector<std::pair<int, int>>{{1, -1}, {2, -1}}));
    EXPECT_EQ(recorder.text(OutputKind::Output), "before\n");
    EXPECT_FALSE(processor.isRunning());
    const size_t piecesBefore = recorder.pieces.size();
    // After the end, send returns 0 and emits nothing at all, not even the echoed Command piece.
    EXPECT_EQ(processor.send("echo after"), 0);
    EXPECT_EQ(recorder.pieces.size(), piecesBefore);
}

TEST(CommandProcessor, StopEndsTheRunningToolWithItsChildrenAndTheProcessorGoesOn)
{
    ensureApplication();
    // false runs a tool that ends on SIGTERM, true one that ignores it; both must end with their
    // child.
    for (bool ignoreTerm : {false, true}) {
        SCOPED_TRACE(ignoreTerm ? "a tool deaf to a polite end" : "a tool that ends when asked");
        TemporaryFolder folder;
        const fs::path tool = folder / "tool";
        test::writeScript(tool, test::hangingTool(ignoreTerm, folder / "child"));
        CommandProcessor processor;
        Recorder recorder(processor);
        ASSERT_TRUE(processor.start(folder.path()));
        // stop with nothing running must leave the processor idle and still able to take commands.
        processor.stop();
        EXPECT_FALSE(processor.isBusy());

        // Single quotes make the tool path one shell word even when the folder path holds blanks.
        processor.send("'" + QString::fromStdString(tool.string()) + "'");
        processor.send("echo queued");
        // Once the child has written its id, the tool is running and has a child of its own, so
        // stop below has something to end.
        const std::string child = childOf(folder / "child");
        ASSERT_FALSE(test::processGone(child));
        EXPECT_TRUE(processor.isBusy());
        processor.stop();
        // The hung tool and the queued echo both get stoppedStatus: stop drops the waiting queue
        // as well as ending the current command.
        waitUntil([&] { return recorder.finished.size() == 2; });
        EXPECT_EQ(recorder.finished,
                  (std::vector<std::pair<int, int>>{{1, CommandProcessor::stoppedStatus},
                                                    {2, CommandProcessor::stoppedStatus}}));
        // The tool's child must end too, even when the tool ignores SIGTERM, so stopping cannot
        // rely on the tool passing the end on.
        waitUntil([&] { return test::processGone(child); });

        // The shell itself outlives stop: the processor still runs, and the next command gets
        // number 3 and status 0.
        EXPECT_TRUE(processor.isRunning());
        EXPECT_FALSE(processor.isBusy());
        recorder.pieces.clear();
        processor.send("echo after");
        waitUntil([&] { return recorder.finished.size() == 3; });
        EXPECT_EQ(recorder.finished.back(), std::make_pair(3, 0));
        EXPECT_EQ(recorder.text(OutputKind::Output), "after\n");
    }
}

TEST(CommandProcessor, ToolsPrintUtf8EvenWhenStartedFromAPlainLocale)
{
    ensureApplication();
    // The optional tells an unset LC_ALL from an empty one, so the variable can be put back
    // exactly as it was, unset again when it had been unset.
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt;
    // With LC_ALL=C a shell would report a non-UTF-8 charmap; the expected UTF-8 below shows the
    // processor sets its own locale for what it starts.
    qputenv("LC_ALL", "C");
    TemporaryFolder folder;
    CommandProcessor processor;
    Recorder recorder(processor);
    // The environment is restored right after start and before any assertion, because an ASSERT
    // failure would return from the test and skip the restore.
    const bool started = processor.start(folder.path());
    if (saved)
        qputenv("LC_ALL", *saved);
    else
        qunsetenv("LC_ALL");
    ASSERT_TRUE(started);
    processor.send("locale charmap");
    waitUntil([&] { return recorder.finished.size() == 1; });
    EXPECT_EQ(recorder.text(OutputKind::Output), "UTF-8\n");
}

TEST(CommandProcessor, FailedStartGivesTheSystemCodeAndReason)
{
    ensureApplication();
    TemporaryFolder folder;
    CommandProcessor processor;
    // The second argument is the shell program to start; a path that does not exist makes start
    // fail with ENOENT.
    EXPECT_FALSE(processor.start(folder.path(), "/nonexistent/sh"));
    // The expected error joins the code number and the system's words for it with CRLF.
    EXPECT_EQ(processor.startError(), QString("Ошибка %1:\r\n%2")
                                          .arg(ENOENT)
                                          .arg(QString::fromStdString(systemErrorWords(ENOENT))));
    // A processor that never started refuses commands with number 0.
    EXPECT_EQ(processor.send("echo lost"), 0);
}

namespace {

#ifndef ZOR_WTK_DIR
// An empty default lets the file compile without a toolkit; requireToolkit then skips the tests
// that need it.
#define ZOR_WTK_DIR ""
#endif

// Real builds need the staged toolkit, which a core-only configuration does not make.
#define requireToolkit()                                                                           \
    if (!*ZOR_WTK_DIR)                                                                             \
    GTEST_SKIP() << "the toolkit is not built"

// A MIDP program whose main class calls into a second class, so a good build packs two compiled
// classes.
const char *const gameSource = R"(import javax.microedition.lcdui.*;
import javax.microedition.midlet.*;

public class Game extends MIDlet {
    protected void startApp() {
        Display.getDisplay(this).setCurrent(new Form(Helper.title()));
    }
    protected void pauseApp() {}
    protected void destroyApp(boolean unconditional) {}
}
)";

// Holds Cyrillic text and is written in the Cp1251 code page, so the compile must read sources in
// that encoding to succeed.
const char *const helperSource = R"(public class Helper {
    static String title() { return "Привет"; }
}
)";

// A converted program folder whose path has blanks, quotes and a `$`, with leftovers of earlier
// builds that must not reach the archive.
struct ProgramFolder
{
    TemporaryFolder temporary;
    // The blanks, both quote kinds, ';' and $HOME in this path would break any shell line that
    // used it unquoted, which the build checks below would catch.
    fs::path root = temporary / "a b'c\"d $HOME;";

    // Lays out a converted program folder: sources in System/src, resources in System/res, and
    // tmpclasses and bin for what the build writes.
    ProgramFolder()
    {
        for (const char *folder : {"System/src", "System/res", "System/tmpclasses", "System/bin"})
            fs::create_directories(root / folder);
        writeFile(root / "System/src/Game.java", gameSource);
        writeFile(root / "System/src/Helper.java", utf8ToCp1251(helperSource));
        for (const char *resource : {"logo.png", "tune.mid", "beep.wav"})
            writeFile(root / "System/res" / resource, resource);
        // fon0-0.txt holds a map and is packed; fon0-1.txt holds only a CRLF and, as the expected
        // archive shows, is left out.
        writeFile(root / "System/res/fon0-0.txt", "1,2,\r\n");
        // The map of an empty placement slot.
        writeFile(root / "System/res/fon0-1.txt", "\r\n");
        // Written with LF line ends; the descriptor built from it later carries the same
        // attributes with CRLF.
        writeFile(root / "MANIFEST.MF", "MIDlet-1: Game, /logo.png, Game\nMIDlet-Name: Game\n"
                                        "MicroEdition-Profile: MIDP-2.0\n"
                                        "MicroEdition-Configuration: CLDC-1.1\n");
        // old.png lies outside System/res and must not be packed; Stale.class must be gone from
        // tmpclasses after a build, as the file list after the build shows.
        writeFile(root / "old.png", "left by an earlier build");
        writeFile(root / "System/tmpclasses/Stale.class", "left by an earlier build");
    }

    // Takes the JDK path from the default settings and the staged toolkit; midletName names the
    // archive and the descriptor.
    BuildPaths paths(const std::string &midletName) const
    {
        return BuildPaths(root, defaultSettings().jdkPath, ZOR_WTK_DIR, midletName);
    }
};

// Runs a whole build through buildAndWait and appends every console piece, whatever its kind, to
// console; the default conversion does nothing, since the files are already converted.
BuildResult build(
    const BuildPaths &paths, QString &console, const std::function<void()> &conversion = [] {})
{
    return buildAndWait(paths, conversion,
                        [&](const QString &piece, OutputKind) { console += piece; });
}

} // namespace

TEST(BuildPipeline, PacksExactlyTheProjectsFilesWhateverThePathsHold)
{
    ensureApplication();
    requireToolkit();
    ProgramFolder folder;
    // A MIDlet name with a single quote, a semicolon and blanks: if it reached a shell line
    // unquoted, touch would make a file named pwned, which the exact file list below would show.
    const std::string name = "a'; touch pwned; '";
    QString console;
    const BuildResult result = build(folder.paths(name), console);

    ASSERT_TRUE(result.succeeded()) << result.message << "\n" << console.toStdString();
    // The archive is System/bin/<name>.jar, the name kept byte for byte.
    EXPECT_EQ(result.archive, folder.root / "System/bin" / (name + ".jar"));
    // Only the manifest, the compiled classes and non-empty resources are packed; Stale.class,
    // old.png and the blank fon0-1.txt are not.
    EXPECT_EQ(archiveEntries(result.archive),
              (std::set<std::string>{"META-INF/MANIFEST.MF", "Game.class", "Helper.class",
                                     "logo.png", "fon0-0.txt", "tune.mid", "beep.wav"}));
    // The program folder keeps only what was there and the archive; nothing ran from the name.
    EXPECT_EQ(filesBelow(folder.root),
              (std::set<std::string>{
                  "MANIFEST.MF", "old.png", "System/src/Game.java", "System/src/Helper.java",
                  "System/res/logo.png", "System/res/fon0-0.txt", "System/res/fon0-1.txt",
                  "System/res/tune.mid", "System/res/beep.wav", "System/bin/" + name + ".jar",
                  "System/bin/" + name + ".jad"}));
    // The descriptor: the manifest's attributes, the archive's size and its URL.
    EXPECT_EQ(readFile(folder.root / "System/bin" / (name + ".jad")),
              "MIDlet-1: Game, /logo.png, Game\r\nMIDlet-Name: Game\r\n"
              "MicroEdition-Profile: MIDP-2.0\r\nMicroEdition-Configuration: CLDC-1.1\r\n"
              "MIDlet-Jar-Size: " +
                  std::to_string(fs::file_size(result.archive)) +
                  "\r\nMIDlet-Jar-URL: a%27%3B%20touch%20pwned%3B%20%27.jar\r\n");
}

TEST(BuildPipeline, AFailingStepStopsTheBuildAndLeavesNoArchive)
{
    ensureApplication();
    requireToolkit();
    struct Case
    {
        const char *what;
        std::string source;
        std::function<void()> conversion;
        BuildStep failedStep;
        const char *console; // a piece of the tool's message
    };
    // Vector exists in CLDC and ArrayList does not, so the class case fails only on ArrayList; the
    // emulator's own package must be out of reach as well; the conversion case throws an Error
    // carrying file, line and text.
    const Case cases[] = {
        {"compile error", "public class Helper { int x = ; }", [] {}, BuildStep::Compile,
         "ERROR in"},
        // The phone's API is the compiler's boot class path: the desktop's classes and members
        // are not there.
        {"class outside CLDC",
         "public class Helper { static String title() { return \"\" + new java.util.Vector() + "
         "new java.util.ArrayList(); } }",
         [] {}, BuildStep::Compile, "java.util.ArrayList cannot be resolved"},
        {"member outside CLDC",
         "public class Helper { static String title() { return \"\".isEmpty() ? \"a\" : \"b\"; } }",
         [] {}, BuildStep::Compile, "The method isEmpty() is undefined for the type String"},
        {"the emulator's own classes",
         "public class Helper { static String title() { return \"\" + zor.wtk.Device.get(); } }",
         [] {}, BuildStep::Compile, "zor.wtk.Device cannot be resolved"},
        {"conversion error", helperSource, [] { throw Error("game.zor", 3, "a broken line"); },
         BuildStep::Conversion, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Only Helper.java changes per case; Game.java and the resources stay as ProgramFolder
        // wrote them.
        writeFile(folder.root / "System/src/Helper.java", c.source);
        const BuildPaths paths = folder.paths("Game");
        // An archive from an earlier build must be deleted when a build fails, so nothing old
        // looks like the result.
        writeFile(paths.archive(), "an archive of an earlier build");
        QString console;
        const BuildResult result = build(paths, console, c.conversion);

        EXPECT_EQ(result.failedStep, c.failedStep);
        // For a conversion failure the message holds the Error as file:line: text; for any other
        // step it names the failed step.
        EXPECT_NE(result.message.find(c.failedStep == BuildStep::Conversion
                                          ? "game.zor:3: a broken line"
                                          : buildStepName(c.failedStep)),
                  std::string::npos)
            << result.message;
        EXPECT_TRUE(console.contains(c.console)) << console.toStdString();
        // The archiver's path, ended by the quote that wraps it, shows up in the console only if
        // its command line was sent.
        EXPECT_FALSE(console.contains("bin/archive'")) << "the archiver ran";
        EXPECT_FALSE(fs::exists(paths.archive()));
        // The class folder must exist and be empty: no class of a partial compile is kept.
        EXPECT_TRUE(fs::is_empty(paths.compiled()));
    }
}

TEST(BuildPipeline, MissingToolsAreNamedWithWhereTheyWereLookedForBeforeAToolRuns)
{
    ensureApplication();
    ProgramFolder folder;
    const fs::path tools = folder.temporary / "tools";
    // Scripts that only exit 0 serve, since missingTools looks at the files and their execute
    // permission; the build at the end stops before any tool runs.
    test::writeScript(tools / "path/ecj", "exit 0\n");
    test::writeScript(tools / "wtk/bin/preverify", "exit 0\n");
    test::writeScript(tools / "wtk/bin/archive", "exit 0\n");
    fs::create_directories(tools / "wtk/lib");
    writeFile(tools / "wtk/lib/cldcapi11.jar", "");
    writeFile(tools / "wtk/lib/midpapi20.jar", "");
    writeFile(tools / "wtk/lib/midp-api.jar", "");
    // getenv may return null; PATH is kept as a string because each case replaces it and it must
    // be put back.
    const char *const savedPath = std::getenv("PATH");
    const std::string systemPath = savedPath ? savedPath : "";
    struct Case
    {
        const char *what;
        std::function<void()> remove;
        std::string path;
        std::string missing; // empty: nothing is missing
    };
    // Removals build up across cases: by the last one the CLDC and MIDP libraries, the
    // preverifier's execute permission and the archiver are all gone, which the final build relies
    // on. ToolNotOnPath quotes PATH exactly as set, trailing colon included.
    const Case cases[] = {
        {"everything there", [] {}, (tools / "path").string(), ""},
        {"no compiler on the path", [] {}, (tools / "nothing").string() + ":",
         message(Msg::ToolNotOnPath, "ecj", (tools / "nothing").string() + ":")},
        {"no CLDC library", [&] { fs::remove(tools / "wtk/lib/cldcapi11.jar"); },
         (tools / "path").string(),
         message(Msg::ToolMissing, message(Msg::ToolCldcLibrary), tools / "wtk/lib/cldcapi11.jar")},
        {"a folder for the MIDP library",
         [&] {
             // A folder where a library jar should be must count as missing, as a bare existence
             // check would not.
             fs::remove(tools / "wtk/lib/midpapi20.jar");
             fs::create_directory(tools / "wtk/lib/midpapi20.jar");
         },
         (tools / "path").string(),
         message(Msg::ToolMissing, message(Msg::ToolMidpLibrary), tools / "wtk/lib/midpapi20.jar")},
        {"a preverifier that cannot run",
         [&] {
             // The preverifier stays but loses its owner execute permission, so it must be
             // reported as not there.
             fs::permissions(tools / "wtk/bin/preverify", fs::perms::owner_exec,
                             fs::perm_options::remove);
         },
         (tools / "path").string(),
         message(Msg::ToolMissing, message(Msg::ToolPreverifier), tools / "wtk/bin/preverify")},
        {"no archiver", [&] { fs::remove(tools / "wtk/bin/archive"); }, (tools / "path").string(),
         message(Msg::ToolMissing, message(Msg::ToolArchiver), tools / "wtk/bin/archive")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.remove();
        // missingTools reads PATH while it runs, so PATH is set just around that call and restored
        // before any expectation can end the iteration.
        setenv("PATH", c.path.c_str(), 1);
        const BuildPaths paths(folder.root, (tools / "jdk").string(), (tools / "wtk").string(),
                               "Game");
        const std::vector<std::string> missing = paths.missingTools();
        setenv("PATH", systemPath.c_str(), 1);
        if (c.missing.empty()) {
            // On failure, front shows the first report that was not expected.
            EXPECT_TRUE(missing.empty()) << missing.front();
            continue;
        }
        // Only membership is checked, because earlier cases' removals still add their own reports.
        EXPECT_NE(std::find(missing.begin(), missing.end(), c.missing), missing.end()) << c.missing;
    }

    // The build stops after the conversion, before the first tool, with every missing piece in
    // its message.
    bool converted = false;
    QString console;
    // Runs under the restored PATH; the message must name all four toolkit pieces removed by the
    // cases.
    const BuildResult result =
        build(BuildPaths(folder.root, (tools / "jdk").string(), (tools / "wtk").string(), "Game"),
              console, [&] { converted = true; });
    // Conversion runs before the check; an empty console shows no tool command line was sent.
    EXPECT_TRUE(converted);
    EXPECT_EQ(console, "");
    EXPECT_EQ(result.failedStep, BuildStep::Preparation);
    for (const Msg what :
         {Msg::ToolCldcLibrary, Msg::ToolMidpLibrary, Msg::ToolPreverifier, Msg::ToolArchiver})
        EXPECT_NE(result.message.find(message(what)), std::string::npos) << result.message;
}

TEST(BuildPipeline, AHangingToolIsStoppedAndTheProcessorStaysUsable)
{
    ensureApplication();
    ProgramFolder folder;
    const fs::path tools = folder.temporary / "tools";
    // The compiler succeeds at once; the preverifier never ends.
    test::writeScript(tools / "ecj", "exit 0\n");
    test::writeScript(tools / "wtk/bin/preverify", test::hangingTool(false, tools / "child"));
    test::writeScript(tools / "wtk/bin/archive", "exit 0\n");
    fs::create_directories(tools / "wtk/lib");
    for (const char *library : {"cldcapi11.jar", "midpapi20.jar", "midp-api.jar"})
        writeFile(tools / "wtk/lib" / library, "");
    // The compiler is the ecj script in tools, not one from the JDK path.
    const BuildPaths paths(folder.root, "/usr", (tools / "wtk").string(), "Game");
    // A stale archive must be deleted by a stopped build as well.
    writeFile(paths.archive(), "an archive of an earlier build");
    const test::PathWithFolder path(tools);
    CommandProcessor processor;
    ASSERT_TRUE(processor.start(folder.root));
    // The pipeline sends its steps to this processor, so stopping the processor is what stops the
    // build.
    BuildPipeline pipeline(processor);
    std::optional<BuildResult> result;
    QObject::connect(&pipeline, &BuildPipeline::finished,
                     [&](const BuildResult &finished) { result = finished; });

    pipeline.start(paths, [] {});
    const std::string child = childOf(tools / "child");
    // No result while the preverifier hangs: the pipeline reports only once that step ends.
    EXPECT_FALSE(result);
    processor.stop();
    waitUntil([&] { return result.has_value(); });
    // The result marks the build as stopped, names Preverify as the failed step and says so in
    // BuildStopped.
    EXPECT_TRUE(result->stopped);
    EXPECT_EQ(result->failedStep, BuildStep::Preverify);
    EXPECT_EQ(result->message, message(Msg::BuildStopped, buildStepName(BuildStep::Preverify)));
    waitUntil([&] { return test::processGone(child); });
    EXPECT_FALSE(fs::exists(paths.archive()));
    EXPECT_FALSE(pipeline.isRunning());

    // The same processor runs the next command.
    int status = -3;
    // Connected only now, so the build's own finishes do not set status.
    QObject::connect(&processor, &CommandProcessor::commandFinished,
                     [&](int, int finished) { status = finished; });
    processor.send("true");
    waitUntil([&] { return status != -3; });
    EXPECT_EQ(status, 0);
}

TEST(CompileErrors, EachErrorIsToldByTheLevelEventAndCellThatMadeTheCode)
{
    // Each level is a generated file with a base line; a span gives a line counted from that base,
    // a first and last column and the place to name.
    SourceMap map;
    map.addLevel(1, "Etap1.java", 100);
    map.addLevel(2, "Etap2.java", 104);
    map.addSpan({1, 3, 13, "событие 5 («Всегда»), условие"});
    map.addSpan({1, 15, 30, "событие 5 («Всегда»), действие 1 в столбце «звук»"});
    map.addSpan({1, 0, 40, "событие 5 («Всегда»)"});
    // Naming works from the map's text form parsed back, as a build would store it, not from the
    // object built here.
    const SourceMap parsed = SourceMap::parse(map.text());
    const std::string ecj = "----------\n"
                            "1. ERROR in /a b/System/src/Etap2.java (at line 105)\n"
                            "\tif((obtime>0)){x=1 y;}\n"
                            "\t                  ^\n"
                            "Syntax error on token \"y\", delete this token\n"
                            "----------\n"
                            "2. WARNING in /a b/System/src/Etap1.java (at line 101)\n"
                            "\tif(x){}\n\t   ^\nDead code\n"
                            "----------\n"
                            "3. ERROR in /a b/System/src/Etap1.java (at line 101)\n"
                            "\tif((obtime>0)){x=1 y;}\n"
                            "\t    ^^^^^^\n"
                            "obtime cannot be resolved\n"
                            "----------\n"
                            "4. ERROR in /a b/System/src/Etap1.java (at line 101)\n"
                            "\tif((obtime>0)){x=1 y;}\n"
                            "\t              ^\n"
                            "Syntax error\n"
                            "----------\n"
                            "5. ERROR in /a b/System/src/szor.java (at line 12)\n"
                            "\tint = ;\n\t    ^\nSyntax error on token \"=\"\n"
                            "----------\n"
                            "4 problems (4 errors)\n";
    EXPECT_EQ(
        namedCompileErrors(ecj, parsed),
        (std::vector<std::string>{
            message(Msg::CompileErrorNamed,
                    "Уровень 2, событие 5 («Всегда»), действие 1 в столбце «звук»",
                    "Syntax error on token \"y\", delete this token"),
            message(Msg::CompileErrorNamed, "Уровень 1, событие 5 («Всегда»), условие",
                    "obtime cannot be resolved"),
            message(Msg::CompileErrorNamed, "Уровень 1, событие 5 («Всегда»)", "Syntax error"),
            message(Msg::CompileErrorOutsideEvents, "szor.java", 12, "Syntax error on token \"=\""),
        }));
    const std::string javac = "/a b/System/src/Etap1.java:101: error: ';' expected\n"
                              "if((obtime>0)){x=1 y;}\n"
                              "                  ^\n"
                              "1 error\n";
    EXPECT_EQ(
        namedCompileErrors(javac, parsed),
        (std::vector<std::string>{message(
            Msg::CompileErrorNamed, "Уровень 1, событие 5 («Всегда»), действие 1 в столбце «звук»",
            "';' expected")}));
    // Without a map every error is one in code that no event made.
    EXPECT_EQ(namedCompileErrors(javac, SourceMap::parse("not a map")),
              (std::vector<std::string>{
                  message(Msg::CompileErrorOutsideEvents, "Etap1.java", 101, "';' expected")}));
}

TEST(CommandWords, SplitLikeTheShellOrLeaveTheLineToIt)
{
    TemporaryFolder folder;
    for (const char *file : {"b.java", "a.java", "a b.java", ".hidden.java", "x.txt"})
        writeFile(folder / "src" / file, "");
    // What the shell makes of a line: the words printf gets, each ended by a NUL byte.
    const auto shellWords = [&](const QString &line) {
        QProcess shell;
        shell.setWorkingDirectory(QString::fromStdString(folder.path().string()));
        // printf '%s\0' prints each word ended by a NUL, so words holding blanks stay apart; the
        // last NUL leaves one empty item, which removeLast drops.
        shell.start("/bin/sh", {"-c", "printf '%s\\0' " + line});
        shell.waitForFinished();
        QStringList words = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(0));
        words.removeLast();
        return words;
    };
    const QString folderPath = QString::fromStdString(folder.path().string());
    // Lines that commandWords must split exactly as sh does: quotes, backslashes, globs matched in
    // the working folder (not .hidden.java), unmatched globs left as typed, an empty quoted word
    // kept, and '=' or '~' inside a word left plain.
    const QString same[] = {
        "ecj -d 'out dir' src/*.java",
        "'" + folderPath + "/src/'*.java",
        "a\\ b 'it'\\''s' \"double quoted\" mixed'quo'\"ted\"  \t spaces",
        "'*.java' src/\\*.java src/'*'.java \"src/*\" src/nothing*.java src/?.java src/[ab].java",
        "-classpath '/x/cldcapi11.jar:/x/midpapi20.jar' -bootclasspath ''",
        "a=b inner~tilde Привет 'Привет мир'",
    };
    for (const QString &line : same) {
        SCOPED_TRACE(line.toStdString());
        // commandWords gets the program too; mid(1) drops it, so the rest compares with the words
        // printf received.
        const std::optional<QStringList> words = commandWords("printf " + line, folderPath);
        ASSERT_TRUE(words);
        EXPECT_EQ(words->mid(1), shellWords(line));
    }
    // Anything needing more than quoting and globbing is refused: expansion, command substitution,
    // operators, redirection, background, grouping, a leading tilde or assignment, comments,
    // unclosed quotes, an escaped double quote inside double quotes, a trailing backslash, a
    // newline, and empty or blank lines.
    const char *const refused[] = {
        "ecj $HOME",      "ecj \"$HOME\"", "ecj `id`", "ecj; rm x", "ecj && jar",
        "ecj | cat",      "ecj > log",     "ecj < in", "ecj &",     "ecj (x)",
        "ecj ~/x",        "ecj # note",    "A=1 ecj",  "ecj 'open", "ecj \"open",
        "ecj \"a\\\"b\"", "ecj \\",        "ecj a\nb", "",          "   ",
    };
    // A refused line gives an empty optional rather than a word list.
    for (const char *line : refused)
        EXPECT_FALSE(commandWords(line, folderPath)) << line;
}

namespace {

// A build service beside the command processor it falls back on.
struct ServiceRun
{
    // Members are built in declaration order: the service takes the processor and the pipeline
    // takes the service, so this order must be kept.
    CommandProcessor processor;
    BuildService service{processor};
    BuildPipeline pipeline{service};
    QString console;
    std::optional<BuildResult> result;
    // How many commands ran in the command processor instead.
    int toolCommands = 0;

    explicit ServiceRun(const fs::path &folder)
    {
        // EXPECT rather than ASSERT, since a constructor cannot return early from the test.
        EXPECT_TRUE(processor.start(folder));
        // Any commandFinished means a step fell back to the processor; builds done fully in the
        // service leave the count at 0.
        QObject::connect(&processor, &CommandProcessor::commandFinished,
                         [this] { ++toolCommands; });
        QObject::connect(&service, &StepRunner::output,
                         [this](const QString &piece, OutputKind) { console += piece; });
        QObject::connect(&pipeline, &BuildPipeline::finished,
                         [this](const BuildResult &finished) { result = finished; });
    }

    // Clearing console and result first lets one ServiceRun serve several builds in a row.
    void start(const BuildPaths &paths)
    {
        console.clear();
        result.reset();
        pipeline.start(paths, [] {});
    }

    BuildResult build(const BuildPaths &paths)
    {
        start(paths);
        waitUntil([&] { return result.has_value(); });
        // value_or gives an empty BuildResult when the wait timed out, so callers still get a
        // value to compare.
        return result.value_or(BuildResult{});
    }
};

// A toolkit whose build service is `launcher`: the real one's libraries and preverifier.
fs::path toolkitWithService(const fs::path &folder, const std::string &launcher)
{
    // Links the staged toolkit's lib, preverify and archive into a new folder and writes the
    // launcher script as bin/build-service, or none when launcher is empty.
    fs::create_directories(folder / "bin");
    fs::create_directory_symlink(fs::path(ZOR_WTK_DIR) / "lib", folder / "lib");
    for (const char *tool : {"bin/preverify", "bin/archive"})
        fs::create_symlink(fs::path(ZOR_WTK_DIR) / tool, folder / tool);
    if (!launcher.empty())
        test::writeScript(folder / "bin/build-service", launcher);
    return folder;
}

} // namespace

TEST(BuildService, BuildsWithTheSameConsoleLinesAsTheTools)
{
    ensureApplication();
    requireToolkit();
    struct Case
    {
        const char *what;
        std::string helper;
    };
    const Case cases[] = {
        {"success", helperSource},
        {"compile error", "public class Helper { int x = ; }"},
        {"class outside CLDC", "public class Helper { static String title() { return \"\" + "
                               "new java.util.ArrayList(); } }"},
        {"member outside CLDC", "public class Helper { static String title() { return \"\" + "
                                "new StringBuffer().append(new StringBuffer()); } }"},
    };
    ProgramFolder folder;
    ServiceRun run(folder.root);
    const BuildPaths paths = folder.paths("Game");
    // Carries the first build's service id through the loop, so each later build must use that
    // same process.
    qint64 servicePid = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(folder.root / "System/src/Helper.java", c.helper);
        QString byTools;
        // Each case builds once with the tools and once in the service; failed step, message,
        // console text and archive must match.
        const BuildResult tools = build(paths, byTools);
        // The tools' archive is read now, before the service build writes the same path again.
        const std::set<std::string> toolsArchive =
            tools.succeeded() ? archiveEntries(paths.archive()) : std::set<std::string>{};
        const BuildResult inService = run.build(paths);

        EXPECT_EQ(inService.failedStep, tools.failedStep) << inService.message;
        EXPECT_EQ(inService.message, tools.message);
        EXPECT_EQ(run.console, byTools);
        if (tools.succeeded())
            EXPECT_EQ(archiveEntries(paths.archive()), toolsArchive);
        else
            EXPECT_FALSE(fs::exists(paths.archive()));
        // Every build ran in one service.
        EXPECT_EQ(run.toolCommands, 0);
        ASSERT_NE(run.service.processId(), 0);
        EXPECT_TRUE(servicePid == 0 || servicePid == run.service.processId());
        servicePid = run.service.processId();
    }
    // Each studio has a service of its own.
    ServiceRun second(folder.root);
    EXPECT_EQ(second.build(paths).message, "");
    EXPECT_NE(second.service.processId(), servicePid);
}

TEST(BuildService, AServiceThatDiesOrCannotStartLeavesTheBuildToTheToolsWithANote)
{
    ensureApplication();
    requireToolkit();
    // Made with an empty detail; the text from the first ')' on is fixed, so the note must hold it
    // whatever detail a real failure adds.
    const std::string cannotStart = message(Msg::BuildServiceCannotStart, "");
    const std::string ended = message(Msg::BuildServiceEnded);
    struct Case
    {
        const char *what;
        const char *launcher; // empty: none; null: the real one, killed while it compiles
        std::string note;
        int compileEchoes; // a compile the service had is run again by the tools
    };
    // With no launcher the tools compile once; a service that fails or is killed has already
    // echoed its ecj line, and the tools then echo the compile again, so two appear.
    const Case cases[] = {
        {"no launcher", "", cannotStart.substr(cannotStart.find(')')), 1},
        {"the JVM fails at once", "echo 'no JVM here' >&2; exit 1\n", ended, 2},
        {"killed during the compile", nullptr, ended, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // For a null launcher the real staged toolkit is used, so the real service starts.
        const fs::path wtk = c.launcher ? toolkitWithService(folder.temporary / "wtk", c.launcher)
                                        : fs::path(ZOR_WTK_DIR);
        const BuildPaths paths(folder.root, defaultSettings().jdkPath, wtk.string(), "Game");
        ServiceRun run(folder.root);
        run.start(paths);
        if (!c.launcher)
            ::kill(pid_t(run.service.processId()), SIGKILL);
        waitUntil([&] { return run.result.has_value(); });

        ASSERT_TRUE(run.result->succeeded()) << run.result->message << run.console.toStdString();
        EXPECT_TRUE(run.console.contains(QString::fromStdString(c.note)))
            << run.console.toStdString();
        // ecj lines are counted where a line starts; one at the very start of the console has no
        // newline before it, so startsWith adds 1 when true.
        EXPECT_EQ(run.console.count("\necj ") + run.console.startsWith("ecj "), c.compileEchoes)
            << run.console.toStdString();
        // Whatever happened to the service, the build still yields an archive with the main class.
        EXPECT_EQ(archiveEntries(paths.archive()).count("Game.class"), 1);
        // The next build starts a service again.
        if (!c.launcher) {
            // The same ServiceRun builds again with a new service and without the ended note.
            EXPECT_TRUE(run.build(paths).succeeded());
            EXPECT_FALSE(run.console.contains(QString::fromStdString(ended)));
            EXPECT_NE(run.service.processId(), 0);
        }
    }
}

TEST(BuildService, StopEndsAHungCompileAndTheNextBuildStartsTheServiceAgain)
{
    ensureApplication();
    requireToolkit();
    ProgramFolder folder;
    // The compiler waits for ever to read a source that is a pipe nobody writes.
    const fs::path pipe = folder.root / "System/src/Hang.java";
    // mkfifo makes Hang.java a named pipe; opening it to read blocks until a writer opens it, and
    // none ever does.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const BuildPaths paths = folder.paths("Game");
    std::string firstService;
    {
        ServiceRun run(folder.root);
        run.start(paths);
        firstService = std::to_string(run.service.processId());
        // Two seconds of events give the compile time to reach the pipe; the build must still be
        // running after them.
        QDeadlineTimer compiling(2000);
        while (!compiling.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_FALSE(run.result) << run.console.toStdString();
        EXPECT_TRUE(run.service.isBusy());
        // stop is sent to the service, not to the processor.
        run.service.stop();
        waitUntil([&] { return run.result.has_value(); });
        EXPECT_TRUE(run.result->stopped);
        EXPECT_EQ(run.result->message,
                  message(Msg::BuildStopped, buildStepName(BuildStep::Compile)));
        EXPECT_FALSE(run.service.isBusy());
        // The stopped service's process must be gone, not just idle.
        waitUntil([&] { return test::processGone(firstService); });

        // With the pipe removed the next build compiles, and it does so in a new service whose id
        // differs.
        fs::remove(pipe);
        EXPECT_TRUE(run.build(paths).succeeded()) << run.console.toStdString();
        EXPECT_NE(std::to_string(run.service.processId()), firstService);
        firstService = std::to_string(run.service.processId());
    }
    // The service ends with its studio: its input has closed.
    waitUntil([&] { return test::processGone(firstService); });
}

TEST(GameCommands, CleanDeletesExactlyWhatConversionsAndBuildsWrite)
{
    // What conversions and builds write, including *_temp.java drafts and nested class folders,
    // each of which the clean must delete.
    const std::set<std::string> written = {"MANIFEST.MF",
                                           "System/src/Etap1.java",
                                           "System/src/szor.java",
                                           "System/res/fon0-0.txt",
                                           "System/res/hero.png",
                                           "System/res/logo.png",
                                           "System/res/theme.mid",
                                           "System/res/shot.wav",
                                           "System/res/song.mp3",
                                           "System/draft/Etap1_temp.java",
                                           "System/draft/Etap10_temp.java",
                                           "System/tmpclasses/Etap1.class",
                                           "System/classes/szor.class",
                                           "System/classes/pkg/Inner.class",
                                           "System/archive/szor.class",
                                           "System/archive/hero.png",
                                           "System/bin/Game.jar",
                                           "System/bin/Game.jad"};
    // Look-alikes that must survive: the same names outside System, drafts without the _temp
    // suffix, and stray files in res, bin and src whose names builds do not write.
    const std::set<std::string> users = {"notes.txt",
                                         "shot.png",
                                         "Etap1.class",
                                         "tune.mid",
                                         "old.jar",
                                         "tmpclasses/G.class",
                                         "classes/H.class",
                                         "projects/game.zor",
                                         "images/tiles.png",
                                         "System/options.ini",
                                         "System/MANIFEST.MF",
                                         "System/draft/Etap1.java",
                                         "System/draft/etap0.java",
                                         "System/draft/szor.java",
                                         "System/draft/logo.png",
                                         "System/res/readme.md",
                                         "System/bin/readme.txt",
                                         "System/src/notes.txt"};
    for (bool withWritten : {true, false}) {
        SCOPED_TRACE(withWritten ? "after a build" : "nothing to clean");
        TemporaryFolder folder;
        std::set<std::string> files = users;
        if (withWritten)
            files.insert(written.begin(), written.end());
        for (const std::string &file : files) {
            fs::create_directories((folder / file).parent_path());
            writeFile(folder / file, file);
        }
        // Cleaning a folder with nothing to clean must delete nothing and fail on nothing.
        cleanProgramFolder(folder.path());
        EXPECT_EQ(filesBelow(folder.path()), users);
        // System/classes itself is kept when it existed; with nothing written it never existed and
        // must not be made.
        EXPECT_EQ(fs::is_directory(folder / "System/classes"), withWritten);
    }
}

TEST(GameCommands, StartGameWaitsForTheEmulatorAndGivesAnEarlyEndsStatus)
{
    ensureApplication();
    struct Case
    {
        const char *what;
        const char *emulator; // nullptr: none
        bool archive;
        std::optional<int> ended; // when it does not throw
        const char *error;        // a piece of the message when it throws
    };
    // 128 + SIGTERM is the status a shell gives a process ended by that signal.
    const Case cases[] = {
        // Its output goes elsewhere, as a real emulator's may: a pipe held open would keep
        // the test waiting for the sleep to end.
        {"the game runs", "exec >/dev/null 2>&1\nexec sleep 10\n", true, std::nullopt, nullptr},
        {"the game ends well at once", "exit 0\n", true, 0, nullptr},
        {"the emulator fails", "echo 'no display' >&2\nexit 3\n", true, 3, nullptr},
        {"the emulator is killed", "kill -TERM $$\n", true, 128 + SIGTERM, nullptr},
        {"no archive", "exit 0\n", false, std::nullopt, "нет архива для запуска"},
        {"no emulator", nullptr, true, std::nullopt, "не удаётся запустить эмулятор"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const fs::path root = folder / "a b'c";
        // The toolkit path is relative, so the emulator is looked up under root, as the .ran file
        // path shows.
        const BuildPaths paths(root, "/usr", "wtk", "Game");
        fs::create_directories(root / "System/bin");
        // Every emulator script first writes its working folder to a file named after itself plus
        // .ran, showing where it was started.
        if (c.emulator)
            test::writeScript(paths.emulator(), std::string("pwd > \"$0.ran\"\n") + c.emulator);
        if (c.archive)
            writeFile(paths.archive(), "archive");
        try {
            // Waits up to one second: an emulator still running then gives nullopt, one that ended
            // sooner gives its exit status.
            const std::optional<int> ended = startGame(paths, std::chrono::milliseconds(1000));
            EXPECT_FALSE(c.error);
            EXPECT_EQ(ended, c.ended);
            // The emulator was started in root, the program folder.
            EXPECT_EQ(readFile(root / "wtk/bin/emulator.ran"), root.string() + "\n");
        } catch (const Error &error) {
            ASSERT_TRUE(c.error) << error.where();
            EXPECT_NE(error.where().find(c.error), std::string::npos) << error.where();
        }
    }
}

// The first run starts the emulator in the user folder on the archive; later runs hand it the
// game over its standard input; once it has ended (its window closed) the next run starts it
// afresh.
TEST(WarmEmulator, StartsOnceAndHandsLaterGamesToTheRunningEmulator)
{
    ensureApplication();
    TemporaryFolder folder;
    const fs::path root = folder / "a b'c";
    fs::create_directories(root / "wtk/bin");
    fs::create_directories(root / "System/bin");
    const fs::path emulator = root / "wtk/bin/emulator";
    // Logs "start" with its working folder and each argument on lines of their own, then logs
    // every line read from standard input and exits after the second.
    writeFile(emulator, "#!/bin/sh\n"
                        "printf 'start %s\\n' \"$PWD\" \"$@\" >> \"$0.log\"\n"
                        "runs=0\n"
                        "while read -r line; do\n"
                        "    printf '%s\\n' \"$line\" >> \"$0.log\"\n"
                        "    runs=$((runs + 1))\n"
                        "    [ $runs -lt 2 ] || exit 0\n"
                        "done\n");
    fs::permissions(emulator, fs::perms::owner_all);
    const BuildPaths paths(root, "/usr", "wtk", "Game");
    const fs::path log = root / "wtk/bin/emulator.log";
    const std::string archive = paths.archive().string();
    // One start record: the working folder, which is root, then the arguments --serve and the
    // archive path.
    const std::string started =
        "start " + root.string() + "\nstart --serve\nstart " + archive + "\n";

    WarmEmulator warm;
    // With no archive run refuses and starts nothing.
    EXPECT_FALSE(warm.run(paths));
    EXPECT_FALSE(warm.isRunning());
    writeFile(paths.archive(), "archive");
    EXPECT_TRUE(warm.run(paths));
    // The emulator writes its log on its own schedule, so the test waits until the whole start
    // record is there.
    waitUntil([&] { return fs::exists(log) && readFile(log).size() >= started.size(); });
    EXPECT_EQ(readFile(log), started);
    // Each later run sends "run <archive>" to the running emulator's input; after the second the
    // script exits, as a closed window would.
    EXPECT_TRUE(warm.run(paths));
    EXPECT_TRUE(warm.run(paths));
    const std::string twoRuns = started + "run " + archive + "\nrun " + archive + "\n";
    waitUntil([&] { return !warm.isRunning(); });
    EXPECT_EQ(readFile(log), twoRuns);

    // The emulator having ended, the next run starts it afresh and a second start record is
    // appended.
    EXPECT_TRUE(warm.run(paths));
    waitUntil([&] { return readFile(log).size() >= twoRuns.size() + started.size(); });
    EXPECT_EQ(readFile(log), twoRuns + started);
    EXPECT_TRUE(warm.isRunning());
}

namespace {

struct ProcessRun
{
    int status;
    std::string output;
    std::string errorOutput;
};

// Starts the program, waits up to two minutes for it, and returns its exit code with both outputs
// as read.
ProcessRun runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace

TEST(ZorcBuild, ConvertsAndBuildsAnArchiveThatRunsAndReportsAFailedBuild)
{
    ensureApplication();
    requireToolkit();
    TemporaryFolder temporary;
    // A blank and single quotes in the folder path check zorc's quoting.
    const fs::path root = temporary / "program 'folder'";
    fs::copy(ZOR_BUILD_FIXTURES "/programfolder", root, fs::copy_options::recursive);
    // zorc finds the toolkit as wtk under --root, so the staged toolkit is linked there.
    fs::create_directory_symlink(ZOR_WTK_DIR, root / "wtk");
    const QStringList build = {"--root", QString::fromStdString(root.string()), "build",
                               ZOR_BUILD_FIXTURES "/fixture.zor"};
    const fs::path archive = root / "System/bin/Fixture.jar";
    // The classes as they were written: the setting turns shrinking off.
    Settings settings = defaultSettings();
    settings.shrinkGames = false;
    fs::create_directories(settingsFile(root).parent_path());
    writeSettings(settingsFile(root), settings);

    const ProcessRun built = runProgram(ZORC_PATH, build);
    ASSERT_EQ(built.status, 0) << built.output << built.errorOutput;
    // The console begins with the echoed compiler line, with source level 1.3 and Cp1251 sources.
    EXPECT_TRUE(built.output.starts_with("ecj -source 1.3 -target 1.3 -encoding Cp1251"));
    // The last console line is the archive path.
    EXPECT_TRUE(built.output.ends_with("\n" + archive.string() + "\n")) << built.output;
    EXPECT_EQ(archiveEntries(archive),
              (std::set<std::string>{"META-INF/MANIFEST.MF", "Etap0.class", "Etap1.class",
                                     "MultiLineText.class", "szor.class", "fon0-0.txt", "hero.png",
                                     "wall.png", "logo.png"}));
    // Runs the built game in the headless emulator for one second; status 0 means it ran without
    // error.
    const ProcessRun played =
        runProgram(QString::fromStdString((root / "wtk/bin/emulator").string()),
                   {"--headless", "--time-ms", "1000", QString::fromStdString(archive.string())});
    EXPECT_EQ(played.status, 0) << played.errorOutput;
    // With shrinking off no mapping file is written.
    EXPECT_FALSE(fs::exists(root / "System/bin/Fixture.map"));

    // Shrunk, as by default: what the phone and the game find by name keeps its name, the rest
    // gets short names told by the mapping beside the archive, and the game still runs.
    settings.shrinkGames = true;
    writeSettings(settingsFile(root), settings);
    const ProcessRun shrunk = runProgram(ZORC_PATH, build);
    ASSERT_EQ(shrunk.status, 0) << shrunk.output << shrunk.errorOutput;
    // The shrink step's command line, with its keep pattern and the mapping option, appears in the
    // console.
    EXPECT_NE(shrunk.output.find(" -shrink -keep '!Etap*$*,Etap*' -mapping "), std::string::npos)
        << shrunk.output;
    const std::set<std::string> entries = archiveEntries(archive);
    // The Etap classes, szor and logo.png keep their names, while MultiLineText is renamed, so its
    // entry is gone.
    for (const char *kept : {"Etap0.class", "Etap1.class", "szor.class", "logo.png"})
        EXPECT_TRUE(entries.contains(kept)) << kept;
    EXPECT_FALSE(entries.contains("MultiLineText.class"));
    // The mapping lists Etap1 mapped to itself.
    EXPECT_NE(readFile(root / "System/bin/Fixture.map").find("\nEtap1 -> Etap1:"),
              std::string::npos);
    const ProcessRun playedShrunk =
        runProgram(QString::fromStdString((root / "wtk/bin/emulator").string()),
                   {"--headless", "--time-ms", "1000", QString::fromStdString(archive.string())});
    EXPECT_EQ(playedShrunk.status, 0) << playedShrunk.errorOutput;

    // A broken template level makes zorc exit with 1, show the compiler's text on standard output
    // and delete both the earlier archive and the mapping.
    writeFile(root / "System/draft/etap0.java", "public class Etap0 { broken }");
    const ProcessRun failed = runProgram(ZORC_PATH, build);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.output.find("ERROR in"), std::string::npos) << failed.output;
    EXPECT_TRUE(failed.errorOutput.starts_with("zorc: шаг «компиляция» завершился с кодом "))
        << failed.errorOutput;
    // The template's own code: no event made it.
    EXPECT_NE(failed.errorOutput.find(
                  message(Msg::CompileErrorOutsideEvents, "Etap0.java", 1, "Syntax error")),
              std::string::npos)
        << failed.errorOutput;
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_FALSE(fs::exists(root / "System/bin/Fixture.map"));

    // An error in an event's code is told by the level, the event and the cell that made it,
    // the compiler's own text in the console above.
    fs::copy_file(ZOR_BUILD_FIXTURES "/programfolder/System/draft/etap0.java",
                  root / "System/draft/etap0.java", fs::copy_options::overwrite_existing);
    auto project = std::make_unique<Project>();
    loadProject(*project, ZOR_BUILD_FIXTURES "/fixture.zor");
    // Adds an event after the last one: eventCount is raised first and then used as its index.
    TEvent &event = project->events[++project->eventCount];
    event.condText = "Всегда";
    event.condCode = "(obtime>0)";
    event.generalText[4][1] = "glob[1]=";
    // The action's code glob[1]=; cannot compile, while the shown text stays readable in the note.
    event.generalCode[4][1] = "glob[1]=;";
    event.generalCount[4] = 1;
    saveProject(*project, temporary / "broken.zor");
    const ProcessRun named = runProgram(
        ZORC_PATH, {"--root", QString::fromStdString(root.string()), "--allow-foreign-code",
                    "build", QString::fromStdString((temporary / "broken.zor").string())});
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.output.find("ERROR in"), std::string::npos) << named.output;
    // The note names level 1, the new event by number and condition text, action 1 and the timer
    // column, followed by the compiler's message.
    EXPECT_NE(named.errorOutput.find(
                  "\nУровень 1, " +
                  message(Msg::ActionPlace, project->eventCount, "Всегда", 1,
                          message(Msg::GeneralColumnPlace, message(Msg::TimerColumn))) +
                  ": Syntax error"),
              std::string::npos)
        << named.errorOutput;
}

TEST(ZorcBuild, CtrlCTermAndHangUpStopTheRunningToolAndTheBuild)
{
    ensureApplication();
    struct Case
    {
        const char *what;
        int signal;
        bool wholeGroup; // a terminal's Ctrl+C reaches the group; `timeout` and `kill` zorc only
        int exitCode;
    };
    // Each exit code is 128 plus the signal number: 2, 15 and 1 give 130, 143 and 129.
    const Case cases[] = {
        {"Ctrl+C", SIGINT, true, 130},
        {"timeout or kill", SIGTERM, false, 143},
        {"a closed terminal", SIGHUP, false, 129},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder temporary;
        const fs::path root = temporary / "program folder";
        fs::copy(ZOR_BUILD_FIXTURES "/programfolder", root, fs::copy_options::recursive);
        const fs::path tools = temporary / "tools";
        // The compiler script succeeds at once, so the build reaches the preverifier, which hangs.
        test::writeScript(tools / "ecj", "exit 0\n");
        test::writeScript(root / "wtk/bin/preverify", test::hangingTool(false, tools / "child"));
        test::writeScript(root / "wtk/bin/archive", "exit 0\n");
        fs::create_directories(root / "wtk/lib");
        for (const char *library : {"cldcapi11.jar", "midpapi20.jar", "midp-api.jar"})
            writeFile(root / "wtk/lib" / library, "");
        const test::PathWithFolder path(tools);
        QProcess zorc;
        // setpgid(0, 0) in the child makes zorc lead its own process group, so a signal sent to
        // the negative id reaches zorc and its tools, like a terminal's Ctrl+C, but not the test.
        zorc.setChildProcessModifier([] { ::setpgid(0, 0); });
        zorc.start(ZORC_PATH, {"--root", QString::fromStdString(root.string()), "build",
                               ZOR_BUILD_FIXTURES "/fixture.zor"});
        ASSERT_TRUE(zorc.waitForStarted());
        // Once the hanging preverifier's child has written its id, the build is inside the
        // Preverify step.
        const std::string child = childOf(tools / "child");
        ::kill(c.wholeGroup ? -pid_t(zorc.processId()) : pid_t(zorc.processId()), c.signal);
        ASSERT_TRUE(zorc.waitForFinished(60000));

        // A normal exit with 128 plus the signal shows zorc catches the signal, stops the build
        // and exits with that code instead of being killed by it.
        EXPECT_EQ(zorc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(zorc.exitCode(), c.exitCode);
        // Standard error holds exactly one line: the stopped-build message for Preverify.
        EXPECT_EQ(zorc.readAllStandardError().toStdString(),
                  "zorc: " + message(Msg::BuildStopped, buildStepName(BuildStep::Preverify)) +
                      "\n");
        // The hung tool's child must be gone and no archive written.
        waitUntil([&] { return test::processGone(child); });
        EXPECT_FALSE(fs::exists(root / "System/bin/Fixture.jar"));
    }
}
