/*
 * Builds the frame around an object editor: a bold caption and a close button in a tinted header,
 * above a stacked body whose first page is the no-object hint. setContent adds the editor's
 * controls as a second page and starts on the hint. showObject switches between the two pages, and
 * showsObject reports which one is up. The close button only passes its click on as
 * closeRequested.
 */
#include "objecteditorframe.h"

#include "base/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zor::gui {

ObjectEditorFrame::ObjectEditorFrame(const QString &caption, QWidget *parent)
    : QFrame(parent)
    , m_body(new QStackedWidget(this))
    , m_hint(new QLabel(QString::fromStdString(message(Msg::NoObjectChosen)), this))
    , m_close(new QToolButton(this))
{
    auto *header = new QFrame(this);
    header->setObjectName("editorHeader");
    header->setAutoFillBackground(true);
    header->setStyleSheet(
        "#editorHeader { background: #dde8f6; border-bottom: 1px solid #8fb0dc; }");
    auto *title = new QLabel(caption, header);
    title->setObjectName("editorCaption");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_close->setObjectName("closeButton");
    m_close->setText("×");
    m_close->setToolTip("Закрыть");
    m_close->setAutoRaise(true);
    connect(m_close, &QToolButton::clicked, this, &ObjectEditorFrame::closeRequested);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 2, 2, 2);
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    headerLayout->addWidget(m_close);

    m_hint->setObjectName("noObjectHint");
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    // The hint is the stack's first page, so the stack shows it until another page is chosen.
    m_body->addWidget(m_hint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_body, 1);
}

void ObjectEditorFrame::setContent(QWidget *content)
{
    m_content = content;
    m_body->addWidget(content);
    // New controls start behind the hint, and disabled, until showObject(true) is called.
    showObject(false);
}

void ObjectEditorFrame::showObject(bool present)
{
    // With no content set, even present = true falls back to the hint.
    m_body->setCurrentWidget(present && m_content ? m_content : static_cast<QWidget *>(m_hint));
    // The controls are disabled as well as hidden, so they take no input while the hint shows.
    if (m_content)
        m_content->setEnabled(present);
}

bool ObjectEditorFrame::showsObject() const
{
    return m_content && m_body->currentWidget() == m_content;
}

} // namespace zor::gui
