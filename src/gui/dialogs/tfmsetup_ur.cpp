/*
 * One dialog serves three jobs. After start, it creates a level, a background object or an active
 * object; after startProperties, it changes an existing level's name and size. m_kind and m_level
 * record which job was chosen. create reads them, checks the name and passes the work to
 * ProjectDocument, and confirm turns the outcome into accept, reject or refusal text. The width
 * and height row appears only for levels, which also makes the dialog taller.
 */
#include "tfmsetup_ur.h"

#include "base/error.h"
#include "base/messages.h"
#include "dialogbuttons.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "linetextvalidator.h"
#include "model/validation.h"

#include "base/filelimits.h"
#include "gui/dialogs/numberfield.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zor::gui {

TfmSetup_ur::TfmSetup_ur(ProjectDocument &document, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_prompt(new QLabel("Название"))
    , m_name(new QLineEdit)
    , m_refusal(refusalLabel())
    , m_sizeRow(new QWidget)
    , m_width(new NumberField("width", 1, maxPictureSide))
    , m_height(new NumberField("height", 1, maxPictureSide))
{
    setWindowTitle("Создание");
    m_prompt->setObjectName("prompt");
    m_name->setObjectName("name");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_name);
    auto *size = new QHBoxLayout(m_sizeRow);
    size->setContentsMargins(0, 0, 0, 0);
    for (auto [caption, box] : {std::pair{"Ширина", m_width}, std::pair{"Высота", m_height}}) {
        size->addWidget(new QLabel(caption));
        size->addWidget(box, 1);
    }
    m_sizeRow->hide();
    layout->addWidget(m_sizeRow);
    layout->addWidget(m_refusal, 1);
    refuseWhatALineCannotHold(m_name, QString::fromStdString(message(Msg::NameCaption)), m_refusal);
    QPushButton *yes = nullptr;
    layout->addLayout(yesCancelRow(this, yes));
    connect(yes, &QPushButton::clicked, this, &TfmSetup_ur::confirm);
    setFixedSize(303, 159);
}

void TfmSetup_ur::start(CreatedKind kind)
{
    m_kind = kind;
    switch (kind) {
    case CreatedKind::Level:
        setWindowTitle("Создание нового уровня");
        m_prompt->setText("Введите название уровня");
        m_sizeRow->show();
        setFixedSize(303, 199);
        break;
    case CreatedKind::Fon:
        setWindowTitle("Создание фонового объекта");
        m_prompt->setText("Введите название объекта");
        break;
    case CreatedKind::Active:
        setWindowTitle("Создание активного уровня");
        m_prompt->setText("Введите название объекта");
        break;
    }
}

void TfmSetup_ur::startProperties(int level)
{
    const Project &project = m_document.project();
    // A level number outside 1..levelCount is ignored, and the dialog stays as it was.
    if (level < 1 || level > project.levelCount)
        return;
    m_level = level;
    setWindowTitle("Свойства уровня");
    m_prompt->setText("Название уровня");
    setName(QString::fromStdString(project.levelNames[level]));
    setLevelSize(project.levelWidth[level], project.levelHeight[level]);
    m_sizeRow->show();
    setFixedSize(303, 199);
}

void TfmSetup_ur::setName(const QString &name)
{
    m_name->setText(name);
}

void TfmSetup_ur::setLevelSize(int width, int height)
{
    m_width->setValue(width);
    m_height->setValue(height);
}

bool TfmSetup_ur::create()
{
    const std::string name = m_name->text().toStdString();
    // An empty name returns false before any check, so nothing is refused. A dialog that neither
    // start nor startProperties has prepared also returns false here.
    if (name.empty() || (!m_kind && m_level == 0))
        return false;
    if (const auto error = nameError(name))
        throw Error(*error);
    // Properties take precedence: once startProperties has chosen a level, "Да" changes that level
    // even if start was also called.
    if (m_level != 0) {
        m_document.setLevelProperties(m_level, name, m_width->value(), m_height->value());
        return true;
    }
    // A level has no picture; an object's may neither replace another's nor the title picture.
    if (*m_kind != CreatedKind::Level) {
        if (const auto error = imageNameError(m_document.project(), name))
            throw Error(*error);
    }
    switch (*m_kind) {
    case CreatedKind::Level:
        m_document.createLevel(name, m_width->value(), m_height->value());
        break;
    case CreatedKind::Fon:
        m_document.createDefinition(ObjectKind::Fon, name);
        break;
    case CreatedKind::Active:
        m_document.createDefinition(ObjectKind::Active, name);
        break;
    }
    return true;
}

void TfmSetup_ur::confirm()
{
    try {
        if (create())
            accept();
        else if (!m_kind && m_level == 0)
            reject();
    } catch (const std::exception &error) {
        // The thrown message replaces any earlier refusal, and the dialog stays open.
        m_refusal->setText(errorText(error));
    }
}

} // namespace zor::gui
