/*
 * A frameless console window that shows build output from a CommandProcessor and a BuildService it
 * owns. Both feed append and updateStopButton, so the Stop button is enabled only while either one
 * is busy. The processor's ended signal, OK and Escape all hide the window. start hands the
 * program folder to the processor, and showEvent centres the window over its parent's window.
 */
#include "tfrmconsole.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace zor::gui {

TfrmConsole::TfrmConsole(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_text(new QPlainTextEdit)
{
    setWindowTitle("Компиляция");
    m_text->setObjectName("console");
    m_text->setReadOnly(true);
    // Compiler messages are there to be copied.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font;
    font.setFamilies({"Lucida Console", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    m_text->setFont(font);
    m_text->setStyleSheet("QPlainTextEdit { color: black; background: rgb(211, 182, 129); }");

    m_stop = new QPushButton("Стоп");
    m_stop->setObjectName("stop");
    m_stop->setEnabled(false);
    // Stop reaches only the build service, not the command processor.
    connect(m_stop, &QPushButton::clicked, &m_service, &BuildService::stop);
    auto *ok = new QPushButton("OK");
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    buttons->addWidget(ok);

    // A window without the system's frame keeps a frame of its own, three pixels wide.
    setObjectName("TfrmConsole");
    setStyleSheet("#TfrmConsole { border: 3px solid #6b5a3a; }");
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    // 548 × 330 for the contents, plus 3 px of frame on each side.
    resize(548 + 6, 330 + 6);

    connect(&m_processor, &CommandProcessor::ended, this, &QWidget::hide);
    connect(&m_service, &BuildService::output, this, &TfrmConsole::append);
    connect(&m_service, &BuildService::output, this, &TfrmConsole::updateStopButton);
    // Both run steps through StepRunner, so a finished command on either one rechecks the Stop
    // button.
    for (StepRunner *runner : std::initializer_list<StepRunner *>{&m_processor, &m_service})
        connect(runner, &StepRunner::commandFinished, this, &TfrmConsole::updateStopButton);
}

bool TfrmConsole::start(const std::filesystem::path &programFolder)
{
    return m_processor.start(programFolder);
}

void TfrmConsole::append(const QString &piece, OutputKind kind)
{
    QString text = piece;
    // Carriage returns are dropped so that CRLF output shows as plain line breaks.
    text.remove('\r');
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    // Moves the cursor back over the piece just inserted, so the view scrolls to where the error
    // text begins. For example, "error\r\n" becomes 6 characters, and the cursor steps back 6 to
    // the 'e'.
    if (kind == OutputKind::ErrorOutput)
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor,
                            int(text.size()));
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

void TfrmConsole::empty()
{
    m_text->clear();
}

QString TfrmConsole::text() const
{
    return m_text->toPlainText();
}

void TfrmConsole::showEvent(QShowEvent *event)
{
    // Centres only when the program shows the window, not when the window system reports a show (a
    // spontaneous event), and only if there is a parent to centre over.
    if (!event->spontaneous() && parentWidget()) {
        const QRect over = parentWidget()->window()->frameGeometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void TfrmConsole::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, like OK; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(event);
}

void TfrmConsole::updateStopButton()
{
    m_stop->setEnabled(m_processor.isBusy() || m_service.isBusy());
}

} // namespace zor::gui
