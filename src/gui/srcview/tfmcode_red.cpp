/*
 * A dialog that shows Java sources. A folder button fills a strip of up to twenty numbered file
 * buttons from one of three folders. Clicking a file button reads that file, decodes it and bolds
 * its keywords. The listing writes two pieces of state that openFile reads: m_files, the path
 * behind each button, and m_listedCount. The file buttons have no layout, so every listing sets
 * their widths and visibility and then calls placeFileButtons to line them up.
 */
#include "tfmcode_red.h"

#include "base/codepage.h"
#include "base/error.h"
#include "base/filesystem.h"
#include "base/messages.h"
#include "base/rounding.h"
#include "gui/common/qtbridge.h"
#include "javakeywords.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace zor::gui {
namespace {

// The template view always shows exactly this many buttons, each a fifth of the window's width,
// however many templates were found.
constexpr int templateButtons = 5;
// Hidden buttons add nothing to the strip's positions, so this width is only carried until a
// listing shows them again with a width of its own.
constexpr int hiddenButtonWidth = 120;
constexpr int fileButtonWidth = 70;
constexpr int stripHeight = 26;

// The buttons are 2 pixels lower than the strip, and placeFileButtons puts them at y = 1, so each
// one sits inside the 26-pixel strip.
QToolButton *stripButton(const QString &caption, int width)
{
    auto *button = new QToolButton;
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedSize(width, stripHeight - 2);
    return button;
}

// Generated sources are in code page 1251; a file that is valid UTF-8 is read as such.
QString decodeSource(const QByteArray &bytes)
{
    // The whole buffer is tried as UTF-8 first. Any invalid sequence sets hasError, and then the
    // same bytes are decoded again as code page 1251.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromStdString(cp1251ToUtf8(bytes.toStdString()));
    // Carriage returns are dropped, so CRLF files show single line ends in the editor.
    text.remove('\r');
    return text;
}

} // namespace

TFmCode_red::TFmCode_red(ProgramFolders programFolders, std::string projectDir, QWidget *parent)
    : QDialog(parent)
    , m_folders(std::move(programFolders))
    , m_projectDir(std::move(projectDir))
    , m_fileStrip(new QWidget)
    , m_text(new QTextEdit)
    , m_status(new QStatusBar)
{
    setWindowTitle("FmCode_red");

    auto *folders = new QButtonGroup(this);
    QToolButton *templates = stripButton("Ш", 32);
    QToolButton *sources = stripButton("Пр", 32);
    QToolButton *game = stripButton("Игра", 48);
    templates->setObjectName("templates");
    sources->setObjectName("sources");
    game->setObjectName("game");
    connect(templates, &QToolButton::clicked, this, &TFmCode_red::listTemplates);
    connect(sources, &QToolButton::clicked, this, &TFmCode_red::listProjectSources);
    connect(game, &QToolButton::clicked, this, &TFmCode_red::listGameSources);
    auto *folderStrip = new QHBoxLayout;
    folderStrip->setSpacing(2);
    // The group is exclusive by default, so only the last folder chosen stays checked.
    for (QToolButton *folder : {templates, sources, game}) {
        folders->addButton(folder);
        folderStrip->addWidget(folder);
    }
    folderStrip->addStretch();

    auto *files = new QButtonGroup(this);
    // The buttons get ids 0 to 19 in the group. These are the indexes that idClicked passes to
    // openFile and that address m_files.
    for (int button = 0; button < fileButtonCount; ++button) {
        m_fileButtons[size_t(button)] = stripButton(QString::number(button + 1), fileButtonWidth);
        m_fileButtons[size_t(button)]->setParent(m_fileStrip);
        files->addButton(m_fileButtons[size_t(button)], button);
    }
    connect(files, &QButtonGroup::idClicked, this, &TFmCode_red::openFile);
    m_fileStrip->setFixedHeight(stripHeight);
    placeFileButtons();

    QFont font;
    font.setFamilies({"MS Sans Serif", "DejaVu Sans"});
    font.setPointSize(8);
    m_text->setFont(font);
    m_text->setObjectName("source");
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setStyleSheet(QString("QTextEdit { color: #00ff00; background: %1; }")
                              .arg(palette().color(QPalette::Highlight).name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(folderStrip);
    layout->addWidget(m_fileStrip);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    resize(885, 587);
}

// Buttons are laid out left to right, each at the sum of the widths of the visible buttons before
// it. A hidden button is moved too but takes no room, so with 70-pixel buttons and the second one
// hidden, the first and third both start where expected: 0 and 70.
void TFmCode_red::placeFileButtons()
{
    int left = 0;
    for (QToolButton *button : m_fileButtons) {
        button->move(left, 1);
        if (!button->isHidden())
            left += button->width();
    }
}

int TFmCode_red::list(const fs::path &folder)
{
    const std::vector<fs::path> found = matchFiles(folder, "*.java");
    // Only the first twenty matches get buttons, and the count returned is capped at
    // fileButtonCount.
    const int count = std::min<int>(int(found.size()), fileButtonCount);
    for (int button = 0; button < fileButtonCount; ++button) {
        QToolButton *fileButton = m_fileButtons[size_t(button)];
        if (button < count) {
            m_files[size_t(button)] = found[size_t(button)];
            // The caption shows only the file name; the tooltip carries the full path.
            fileButton->setText(QString::fromStdString(found[size_t(button)].filename()));
            fileButton->setToolTip(toQString(found[size_t(button)]));
        } else {
            // A button without a file keeps its caption but opens nothing.
            m_files[size_t(button)].clear();
        }
    }
    return count;
}

void TFmCode_red::listTemplates()
{
    // The count from list is not used here. For example, with three templates, buttons 4 and 5
    // still show and keep their old captions, and openFile ignores them because their paths are
    // empty.
    list(m_folders.templates());
    for (int button = 0; button < fileButtonCount; ++button) {
        QToolButton *fileButton = m_fileButtons[size_t(button)];
        // This is integer division of the current width; for the initial 885 pixels each button is
        // 177 wide.
        fileButton->setFixedWidth(width() / templateButtons);
        fileButton->setVisible(button < templateButtons);
    }
    m_listedCount = templateButtons;
    placeFileButtons();
}

void TFmCode_red::listProjectSources()
{
    listSharingTheWidth(fs::path(m_projectDir) / "src");
}

void TFmCode_red::listGameSources()
{
    listSharingTheWidth(m_folders.sources());
}

void TFmCode_red::listSharingTheWidth(const fs::path &folder)
{
    // Every button is hidden first, so buttons beyond the new count stay hidden even if an earlier
    // listing showed them.
    for (QToolButton *button : m_fileButtons) {
        button->hide();
        button->setFixedWidth(hiddenButtonWidth);
    }
    m_listedCount = list(folder);
    for (int button = 0; button < m_listedCount; ++button) {
        // The width is shared with rounding. For example, 885 pixels over 7 files gives 126.43, so
        // each button is 126 wide.
        m_fileButtons[size_t(button)]->setFixedWidth(rnd(double(width()) / m_listedCount));
        m_fileButtons[size_t(button)]->show();
    }
    placeFileButtons();
}

void TFmCode_red::openFile(int button)
{
    // A listing that found nothing sets m_listedCount to 0. A button past the files found has an
    // empty path. In both cases nothing opens.
    if (m_listedCount < 1 || m_files[size_t(button)].empty())
        return;
    QFile file(toQString(m_files[size_t(button)]));
    if (!file.open(QIODevice::ReadOnly)) {
        // On failure a message box names the file and the reason, and the text already shown stays
        // as it was.
        const Error error(file.fileName().toStdString(), 0,
                          message(Msg::CannotOpenFile, file.errorString().toStdString()));
        QMessageBox::warning(this, windowTitle(), errorText(error));
        return;
    }
    m_text->clear();
    m_text->setPlainText(decodeSource(file.readAll()));
    m_status->showMessage(file.fileName());
    // Highlighting comes after setPlainText because the ranges are positions in the text just set.
    highlightKeywords();
}

void TFmCode_red::highlightKeywords()
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(m_text->document());
    // All the bold changes form one edit block, and so one undo step in the editor.
    cursor.beginEditBlock();
    for (const TextRange &range : keywordRanges(m_text->toPlainText())) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
    }
    cursor.endEditBlock();
    // The cursor goes back to the start so that the file opens at its top.
    m_text->moveCursor(QTextCursor::Start);
    m_text->setFocus();
}

} // namespace zor::gui
