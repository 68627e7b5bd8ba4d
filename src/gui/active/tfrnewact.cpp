/*
 * Builds the active-object editor's controls and keeps them in step with the ProjectDocument. Each
 * edit goes out as a document call naming object(), which is the current object or 0 when there is
 * none. Document signals come back into open(), which fills the controls while keeping their
 * change handlers quiet. When the shown object changes, open() first resets the direction and kind
 * through start(). It converts the strip to an image only when the strip differs, and it ends in
 * renewal(). renewal() fills the slot panels and the preview from definition.anim for the current
 * direction and kind. A frame picked on the strip stays local until a slot is clicked.
 */
#include "tfrnewact.h"

#include "animationpreview.h"
#include "base/messages.h"
#include "editing/spriteframes.h"
#include "gui/common/qtbridge.h"
#include "gui/dialogs/linetextvalidator.h"
#include "gui/dialogs/numberfield.h"
#include "gui/document/projectdocument.h"
#include "gui/objects/picturechoice.h"
#include "gui/objects/propertygrid.h"
#include "roseview.h"
#include "slotpanel.h"
#include "stripbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

// Position in this list plus 1 is the kind number that currentKind() returns. It indexes the third
// dimension of anim.
const char *const kindNames[] = {"Остановка", "Перемещение", "Выполнение",
                                 "Атака",     "Появление",   "Исчезновение",
                                 "Прыжок",    "Падение",     "Уничтожение"};
// Position plus 1 is each radio button's id, so kinds run 1..3. A stored kind of 0 matches no
// button.
const char *const controlKindNames[] = {"Человек ВВ", "Человек ВС", "Автомобиль"};

// The new group box takes over `layout`.
QGroupBox *group(const QString &caption, QLayout *layout)
{
    auto *box = new QGroupBox(caption);
    box->setLayout(layout);
    return box;
}

} // namespace

TfrNewAct::TfrNewAct(ProjectDocument &document, UserPrompts &prompts,
                     std::filesystem::path imagesFolder, QWidget *parent)
    : ObjectEditorFrame("Создание активных объектов", parent)
    , m_document(document)
    , m_prompts(prompts)
    , m_imagesFolder(std::move(imagesFolder))
{
    setObjectName("TfrNewAct");
    setContent(buildContent());

    // An edit to a single definition reloads the editor only when it is the active object the
    // editor shows. Other slots and other kinds are ignored.
    const auto followObject = [this](ObjectKind kind, int slot) {
        if (kind == ObjectKind::Active && slot == m_document.currentObject())
            open();
    };
    connect(&m_document, &ProjectDocument::definitionChanged, this, followObject);
    // A change to the whole set of active definitions always reloads, since the current slot may
    // now hold another definition or none.
    connect(&m_document, &ProjectDocument::definitionsChanged, this, [this](ObjectKind kind) {
        if (kind == ObjectKind::Active)
            open();
    });
    connect(&m_document, &ProjectDocument::currentObjectChanged, this, &TfrNewAct::open);
    connect(&m_document, &ProjectDocument::projectReplaced, this, &TfrNewAct::open);
    // The control type depends on the level and its placements, so these signals refresh only that
    // part of the editor.
    connect(&m_document, &ProjectDocument::currentLevelChanged, this,
            &TfrNewAct::refreshControlKind);
    connect(&m_document, &ProjectDocument::levelsChanged, this, &TfrNewAct::refreshControlKind);
    connect(&m_document, &ProjectDocument::placementsChanged, this, &TfrNewAct::refreshControlKind);
    // The controls are filled before the first show. showEvent fills them again later.
    open();
}

QWidget *TfrNewAct::buildContent()
{
    auto *content = new QWidget;

    m_loadButton = new QToolButton;
    m_loadButton->setObjectName("loadStrip");
    m_loadButton->setText("Загрузить картинку…");
    m_loadButton->setToolTip("Полоса кадров одинаковой ширины из файла PNG");
    connect(m_loadButton, &QToolButton::clicked, this, &TfrNewAct::loadStrip);

    m_name = new QLineEdit;
    m_name->setObjectName("sedit1");
    m_nameRefusal = new QLabel;
    m_nameRefusal->setStyleSheet("color: #b00000;");
    refuseWhatALineCannotHold(m_name, "Название", m_nameRefusal);
    // textEdited fires only for the user's typing, not for setText. Every keystroke renames the
    // definition, and all the keystrokes of one run share the gesture number held in
    // m_nameGesture.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_document.renameDefinition(ObjectKind::Active, object(), text.toStdString(),
                                    gesture(m_nameGesture));
    });
    // Leaving the field sets the number back to 0, so the next run of typing takes a new gesture
    // number.
    connect(m_name, &QLineEdit::editingFinished, this, [this] { m_nameGesture = 0; });
    m_layer = new NumberField("sSpinEdit1", 1, 3);
    connect(m_layer, &QSpinBox::valueChanged, this, [this](int layer) {
        m_document.setDefinitionLayer(ObjectKind::Active, object(), layer,
                                      m_layer->gesture(m_document));
    });
    auto *nameRow = new QGridLayout;
    nameRow->addWidget(m_loadButton, 0, 0, 1, 2, Qt::AlignLeft);
    nameRow->addWidget(new QLabel("Название"), 1, 0);
    nameRow->addWidget(m_name, 1, 1);
    nameRow->addWidget(new QLabel("Номер слоя"), 1, 2);
    nameRow->addWidget(m_layer, 1, 3);
    nameRow->addWidget(m_nameRefusal, 2, 1, 1, 3);
    nameRow->setColumnStretch(1, 1);

    m_strip = new StripBox;
    // A pick only records the frame and outlines it. Nothing reaches the document until a slot is
    // clicked.
    connect(m_strip, &StripBox::framePicked, this, [this](int frame) {
        m_currentFrame = frame;
        m_strip->setCurrentFrame(frame);
    });
    m_frameCount = new NumberField("seQuanCadre", 1, 20);
    connect(m_frameCount, &QSpinBox::valueChanged, this, [this](int count) {
        m_document.setFrameCount(object(), count, m_frameCount->gesture(m_document));
    });
    auto *source = new QHBoxLayout;
    source->addWidget(m_strip);
    source->addSpacing(12);
    source->addWidget(new QLabel("Количество кадров"));
    source->addWidget(m_frameCount);
    source->addStretch(1);

    auto *sequence = new QHBoxLayout;
    // Slot numbers start from 1, and panel `slot` is stored at m_slots[slot - 1], which
    // slotPanel() relies on.
    for (int slot = 1; slot <= animSlots; ++slot) {
        auto *panel = new SlotPanel(slot);
        connect(panel, &SlotPanel::clicked, this, &TfrNewAct::slotClicked);
        m_slots[size_t(slot - 1)] = panel;
        sequence->addWidget(panel);
    }
    sequence->addStretch(1);

    m_rose = new RoseView;
    // setCurrentDirection ignores directions outside 1..animDirections.
    connect(m_rose, &RoseView::directionPicked, this, &TfrNewAct::setCurrentDirection);
    auto *rose = new QVBoxLayout;
    rose->addWidget(m_rose);

    m_kinds = new QComboBox;
    m_kinds->setObjectName("animationKind");
    for (const char *kind : kindNames)
        m_kinds->addItem(kind);
    // A change of kind redraws the slots and the preview. start() blocks this signal while it
    // resets the list.
    connect(m_kinds, &QComboBox::currentIndexChanged, this, &TfrNewAct::renewal);
    m_preview = new AnimationPreview;
    auto *animation = new QVBoxLayout;
    animation->addWidget(m_kinds);
    animation->addWidget(m_preview, 0, Qt::AlignHCenter);
    animation->addStretch(1);

    // Index i ties together the object name, the caption, ProjectDocument::ActiveSpeed(i) and
    // m_speeds[i]. open() fills m_speeds[0..2] from moveSpeed, accel and braking, in that order.
    const char *const speedNames[] = {"tSpinEdit1", "tsSpinEdit1", "tsSpinEdit2"};
    const char *const speedCaptions[] = {"Перемещения", "Разгона", "Торможения"};
    auto *speeds = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto *box = new NumberField(speedNames[i], 1, 10);
        m_speeds[size_t(i)] = box;
        const auto speed = ProjectDocument::ActiveSpeed(i);
        // Each field's own gesture() is used, so runs of changes in different speed fields are
        // numbered separately.
        connect(box, &QSpinBox::valueChanged, this, [this, speed, box](int value) {
            m_document.setActiveSpeed(object(), speed, value, box->gesture(m_document));
        });
        speeds->addWidget(new QLabel(speedCaptions[i]), i, 0);
        speeds->addWidget(box, i, 1);
    }

    m_controlKinds = new QButtonGroup(this);
    auto *controls = new QVBoxLayout;
    for (int kind = 1; kind <= 3; ++kind) {
        auto *button = new QRadioButton(controlKindNames[kind - 1]);
        button->setObjectName(QString("controlKind%1").arg(kind));
        m_controlKinds->addButton(button, kind);
        controls->addWidget(button);
    }
    // idClicked comes only from the user, not from the setChecked calls in refreshControlKind. The
    // choice is written for the document's current level.
    connect(m_controlKinds, &QButtonGroup::idClicked, this, [this](int kind) {
        m_document.setControlKind(m_document.currentLevel(), object(), kind);
    });
    m_controlNote = new QLabel;
    m_controlNote->setObjectName("controlKindNote");
    m_controlNote->setWordWrap(true);
    m_controlNote->setStyleSheet("color: #b00000;");
    controls->addWidget(m_controlNote);
    controls->addStretch(1);

    m_transparent = new QCheckBox("сделать фон прозрачным");
    m_transparent->setObjectName("sCheckBox1");
    // clicked, not toggled, is used, so the setChecked call in open() does not write the value
    // back.
    connect(m_transparent, &QCheckBox::clicked, this, [this](bool ticked) {
        m_document.setDefinitionTransparent(ObjectKind::Active, object(), ticked);
    });

    m_properties = new PropertyGrid(m_document, ObjectKind::Active);

    auto *speedsGroup = group("Скорости", speeds);
    auto *controlGroup = group("Тип управления", controls);
    controlGroup->setFixedWidth(230);
    auto *lower = new QHBoxLayout;
    lower->addWidget(group("Направление", rose));
    lower->addWidget(group("Анимация", animation));
    auto *settings = new QVBoxLayout;
    settings->addWidget(speedsGroup);
    settings->addWidget(m_transparent);
    settings->addStretch(1);
    lower->addLayout(settings);
    lower->addWidget(controlGroup);
    lower->addWidget(m_properties);
    lower->addStretch(1);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(nameRow);
    layout->addWidget(group("Исходные данные", source));
    layout->addWidget(group("Анимационная последовательность", sequence));
    layout->addLayout(lower);
    layout->addStretch(1);
    return content;
}

// For example, with activeCount 4 and current object 5, this returns 0. Every handler passes this
// value on, and 0 means no object.
int TfrNewAct::object() const
{
    const int slot = m_document.currentObject();
    return slot >= 1 && slot <= m_document.project().activeCount ? slot : 0;
}

// The first call of a run asks the document for a new number. Later calls return the same number
// until the caller resets `held` to 0.
int TfrNewAct::gesture(int &held)
{
    if (held == 0)
        held = m_document.nextGesture();
    return held;
}

int TfrNewAct::currentKind() const
{
    return m_kinds->currentIndex() + 1;
}

// An out-of-range direction such as 0 changes nothing: neither the rose nor the slots.
void TfrNewAct::setCurrentDirection(int direction)
{
    if (direction < 1 || direction > animDirections)
        return;
    m_currentDirection = direction;
    m_rose->setDirection(direction);
    renewal();
}

// A new index reaches renewal() through currentIndexChanged. The same index triggers no redraw.
void TfrNewAct::setCurrentKind(int kind)
{
    m_kinds->setCurrentIndex(kind - 1);
}

// The blocker keeps renewal() from running during the reset; open() calls it once at the end.
// m_currentFrame is kept.
void TfrNewAct::start()
{
    const QSignalBlocker quiet(m_kinds);
    m_kinds->setCurrentIndex(0);
    m_currentDirection = 1;
    m_rose->setDirection(1);
}

void TfrNewAct::open()
{
    const int slot = object();
    showObject(slot != 0);
    // Only a different object resets the direction and kind and repoints the property grid. A
    // reload of the same object, for example after an undo, keeps the user's direction and kind.
    if (slot != m_shownObject) {
        start();
        m_properties->showDefinition(slot);
    }
    m_shownObject = slot;
    // Without an object the controls keep their last values.
    if (!slot)
        return;
    // Definitions are indexed by slot from 1.
    const Tactive1 &definition = m_document.project().activeObjects[slot];
    // When the line already holds the name, the text is left alone, so a reload caused by the
    // user's own typing does not replace the line's text. The blocker silences the line edit while
    // the text is set.
    if (m_name->text().toStdString() != definition.name) {
        const QSignalBlocker quiet(m_name);
        m_name->setText(QString::fromStdString(definition.name));
    }
    m_layer->showValue(definition.layer);
    m_frameCount->showValue(definition.frameCount);
    m_speeds[0]->showValue(definition.moveSpeed);
    m_speeds[1]->showValue(definition.accel);
    m_speeds[2]->showValue(definition.braking);
    m_transparent->setChecked(definition.transparent != 0);
    // The strip is converted only when it differs from the one converted last.
    if (!(definition.sheet == m_sheet)) {
        m_sheet = definition.sheet;
        m_sheetImage = toQImage(m_sheet);
    }
    m_strip->setStrip(m_sheetImage, definition.frameCount);
    // The picked frame carries over across objects. If it is larger than the new frame count, no
    // cell is outlined.
    m_strip->setCurrentFrame(m_currentFrame);
    refreshControlKind();
    renewal();
}

void TfrNewAct::renewal()
{
    const int slot = object();
    if (!slot)
        return;
    const Tactive1 &definition = m_document.project().activeObjects[slot];
    const int kind = currentKind();
    // Slots and preview cut the strip with this same frame width.
    const int width = zor::frameWidth(m_sheetImage.width(), definition.frameCount);
    std::vector<int> sequence;
    for (int k = 1; k <= animSlots; ++k) {
        // anim is indexed by slot, direction and kind, each from 1. A frame of 0 is an empty slot.
        const int frame = definition.anim[k][m_currentDirection][kind];
        m_slots[size_t(k - 1)]->setFrame(m_sheetImage, width, frame);
        // The preview plays only the filled slots, in slot order. For example, slots 3, 0, 5, 0,
        // 0, 0 play frames 3 then 5.
        if (frame > 0)
            sequence.push_back(frame);
    }
    m_preview->setSequence(m_sheetImage, width, std::move(sequence));
}

void TfrNewAct::slotClicked(int slot, Qt::MouseButton button)
{
    // The right button empties the slot. Any other button writes the picked frame, which is still
    // 0 before the first pick, so such a click also empties the slot.
    const int frame = button == Qt::RightButton ? 0 : m_currentFrame;
    m_document.setAnimationFrame(object(), slot, m_currentDirection, currentKind(), frame);
}

void TfrNewAct::refreshControlKind()
{
    const int slot = object();
    const Project &project = m_document.project();
    const int level = m_document.currentLevel();
    const bool levelOpen = level >= 1 && level <= project.levelCount;
    // With no object or no open level the kind is 0, so no button gets checked.
    const int kind = slot && levelOpen ? project.levelActive[level].controlKind[slot] : 0;
    // No button stays checked for another value, so that no choice of another object or level
    // shows.
    m_controlKinds->setExclusive(false);
    // Without an open level the buttons are disabled, because there is no level to write to.
    for (QAbstractButton *button : m_controlKinds->buttons()) {
        button->setChecked(m_controlKinds->id(button) == kind);
        button->setEnabled(levelOpen);
    }
    // Exclusivity comes back so the user's clicks still keep a single choice.
    m_controlKinds->setExclusive(true);
    // When the object's slot is above the level's placed count, the note names the level and that
    // count. For example, object 5 on a level with 3 placements shows it.
    if (!levelOpen)
        m_controlNote->setText(QString::fromStdString(message(Msg::ControlKindNeedsLevel)));
    else if (slot > project.levelActive[level].activePlacedCount)
        m_controlNote->setText(
            QString::fromStdString(message(Msg::ControlKindNotSaved, project.levelNames[level],
                                           project.levelActive[level].activePlacedCount)));
    else
        m_controlNote->clear();
}

// With no object, or when the choice is cancelled and returns an empty optional, nothing is
// loaded.
void TfrNewAct::loadStrip()
{
    const int slot = object();
    if (!slot)
        return;
    if (const std::optional<Picture> strip =
            choosePngPicture(m_prompts, m_imagesFolder, "Картинки PNG (*.png)"))
        m_document.loadActiveStrip(slot, *strip);
}

// The controls reload each time the editor is shown.
void TfrNewAct::showEvent(QShowEvent *)
{
    open();
}

} // namespace zor::gui
