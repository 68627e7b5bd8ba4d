/*
 * A settings dialog with four tabs: grid, screen size, background colour, and the compiler folders
 * with the shrink option. loadFields fills every field from loadSettings during construction and
 * keeps the loaded Settings in m_settings, which also takes the two colours as they are picked. On
 * "Да", confirm calls save. save builds a new Settings from m_settings and the fields, checks both
 * folder paths, writes the file and only then adopts the new values. Any exception becomes refusal
 * text, and the dialog stays open.
 */
#include "tsetup.h"

#include "base/error.h"
#include "base/picture.h"
#include "dialogbuttons.h"
#include "gui/common/qtbridge.h"
#include "gui/dialogs/numberfield.h"
#include "linetextvalidator.h"
#include "model/validation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace fs = std::filesystem;

namespace zor::gui {
namespace {

// Each caption appears above its folder field and also names that field in refusals, both from the
// validator and from save.
constexpr const char *jdkCaption = "Путь к папке с JDK";
constexpr const char *wtkCaption = "Путь к папке с WTK";

QLineEdit *namedEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QSpinBox *namedSpin(const char *name)
{
    // Whatever the file holds is shown and written back unchanged.
    return new NumberField(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// A framed 40 by 20 box whose auto-filled background shows a colour.
QLabel *swatch()
{
    auto *label = new QLabel;
    label->setFixedSize(40, 20);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    return label;
}

// Only the Window role changes; an auto-filled label paints its background in that role.
void paintSwatch(QLabel *label, std::uint32_t colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    label->setPalette(palette);
}

} // namespace

// The window flags ask for a title bar without the default window buttons.
TSetup::TSetup(fs::path programFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_programFolder(std::move(programFolder))
    , m_refusal(refusalLabel())
{
    setWindowTitle("Настройки");
    auto *pages = new QTabWidget;
    // Each page builder also creates and stores the fields it holds, so all four builders must run
    // before loadFields.
    pages->addTab(gridPage(), "Сетка");
    pages->addTab(screenPage(), "Контур экрана");
    pages->addTab(backgroundPage(), "Цвет фона");
    pages->addTab(compilerPage(), "Компилятор");
    // The four page captions fit the narrow dialog only with tighter tabs than the style's.
    pages->setStyleSheet("QTabBar::tab { padding: 3px 3px; border: 1px solid #a0a0a0;"
                         " border-bottom: none; border-top-left-radius: 3px;"
                         " border-top-right-radius: 3px; background: #e8e8e8; }"
                         "QTabBar::tab:selected { background: #ffffff; }");

    // Each tool button shows a standard style icon and carries its caption only as a tooltip.
    auto pictureButton = [this](QStyle::StandardPixmap picture, const char *hint) {
        auto *button = new QToolButton;
        button->setIcon(style()->standardIcon(picture));
        button->setToolTip(hint);
        button->setFixedSize(64, 28);
        return button;
    };
    QToolButton *yes = pictureButton(QStyle::SP_DialogApplyButton, "Да");
    QToolButton *cancel = pictureButton(QStyle::SP_DialogCancelButton, "Отмена");
    yes->setObjectName("yes");
    connect(yes, &QToolButton::clicked, this, &TSetup::confirm);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pages);
    // Two line heights are reserved for the refusal, so a two-line message already has room inside
    // the fixed dialog.
    m_refusal->setMinimumHeight(2 * m_refusal->fontMetrics().lineSpacing());
    layout->addWidget(m_refusal);
    layout->addLayout(buttons);
    setFixedSize(309, 303);
    // loadFields runs last, once every field and swatch exists.
    loadFields();
}

QWidget *TSetup::gridPage()
{
    // The grid values are plain text fields. Their texts are loaded from the file and written back
    // to it as typed; save also passes them to setGrid.
    m_gridX = namedEdit("gridX");
    m_gridY = namedEdit("gridY");
    m_gridWidth = namedEdit("gridWidth");
    m_gridHeight = namedEdit("gridHeight");
    m_gridSwatch = swatch();

    auto *origin = new QGroupBox("Начало сетки");
    auto *originFields = new QFormLayout(origin);
    originFields->addRow("X", m_gridX);
    originFields->addRow("Y", m_gridY);
    auto *size = new QGroupBox("Размер сетки");
    auto *sizeFields = new QFormLayout(size);
    sizeFields->addRow("Ширина", m_gridWidth);
    sizeFields->addRow("Высота", m_gridHeight);

    auto *colour = new QPushButton("Цвет");
    // The colour picker starts from the grid colour in m_settings. A pick is stored through
    // setGridColour, which also repaints the swatch.
    connect(colour, &QPushButton::clicked, this,
            [this] { chooseColour(m_settings.gridColor, &TSetup::setGridColour); });
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(colour);
    colourRow->addWidget(m_gridSwatch);
    colourRow->addStretch();

    // Packed tightly so that the page leaves room for two lines of a refusal below it.
    for (QFormLayout *fields : {originFields, sizeFields}) {
        fields->setContentsMargins(6, 2, 6, 2);
        fields->setVerticalSpacing(2);
    }
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(origin);
    layout->addWidget(size);
    layout->addLayout(colourRow);
    return page;
}

QWidget *TSetup::screenPage()
{
    m_screenWidth = namedSpin("screenWidth");
    m_screenHeight = namedSpin("screenHeight");
    auto *group = new QGroupBox("Размер экрана");
    auto *fields = new QFormLayout(group);
    fields->addRow("ширина", m_screenWidth);
    fields->addRow("высота", m_screenHeight);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget *TSetup::backgroundPage()
{
    m_backgroundSwatch = swatch();
    auto *choose = new QPushButton("Выбрать");
    connect(choose, &QPushButton::clicked, this,
            [this] { chooseColour(m_settings.bgColor, &TSetup::setBackgroundColour); });
    auto *row = new QHBoxLayout;
    row->addWidget(choose);
    row->addWidget(m_backgroundSwatch);
    row->addStretch();

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

QWidget *TSetup::compilerPage()
{
    m_jdkPath = namedEdit("jdkPath");
    m_wtkPath = namedEdit("wtkPath");
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (auto [caption, field] :
         {std::pair{jdkCaption, m_jdkPath}, std::pair{wtkCaption, m_wtkPath}}) {
        // Both folder fields share the dialog's single refusal label. The latest check decides
        // what the label shows, and an accepted edit in either field clears it.
        refuseWhatALineCannotHold(field, caption, m_refusal);
        auto *point = new QPushButton("Указать");
        connect(point, &QPushButton::clicked, this, [this, edit = field] { chooseFolder(edit); });
        auto *row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(point);
        layout->addWidget(new QLabel(caption));
        layout->addLayout(row);
    }
    m_shrinkGames = new QCheckBox("Уменьшать архив игры");
    m_shrinkGames->setObjectName("shrinkGames");
    m_shrinkGames->setToolTip("Сборка убирает из игры неиспользуемый код и сокращает имена");
    layout->addWidget(m_shrinkGames);
    layout->addStretch();
    return page;
}

void TSetup::loadFields()
{
    // loadSettings supplies both the parsed Settings and the grid's texts. The grid fields are
    // filled from those texts, not from numbers in Settings.
    const LoadedSettings loaded = loadSettings(m_programFolder);
    m_settings = loaded.settings;
    // gridEdits lists the fields as X, Y, width, height, and that order must match gridTexts. The
    // loop runs over the size of gridTexts, so it indexes the four-field array only within that
    // size.
    for (size_t i = 0; i < loaded.gridTexts.size(); ++i)
        gridEdits()[i]->setText(QString::fromStdString(loaded.gridTexts[i]));
    setGridColour(m_settings.gridColor);
    m_screenWidth->setValue(m_settings.screenWidth);
    m_screenHeight->setValue(m_settings.screenHeight);
    setBackgroundColour(m_settings.bgColor);
    m_jdkPath->setText(QString::fromStdString(m_settings.jdkPath));
    m_wtkPath->setText(QString::fromStdString(m_settings.wtkPath));
    m_shrinkGames->setChecked(m_settings.shrinkGames);
}

std::array<QLineEdit *, 4> TSetup::gridEdits() const
{
    return {m_gridX, m_gridY, m_gridWidth, m_gridHeight};
}

void TSetup::setGridColour(std::uint32_t colour)
{
    m_settings.gridColor = colour;
    paintSwatch(m_gridSwatch, colour);
}

void TSetup::setBackgroundColour(std::uint32_t colour)
{
    m_settings.bgColor = colour;
    paintSwatch(m_backgroundSwatch, colour);
}

// apply is a member pointer, so one routine serves both colours: it stores the pick and repaints
// that colour's swatch.
void TSetup::chooseColour(std::uint32_t current, void (TSetup::*apply)(std::uint32_t))
{
    // Before each pick, every custom colour slot of the shared colour dialog is set to white.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    const QColor chosen = QColorDialog::getColor(toQColor(current), this);
    // A cancelled colour dialog returns an invalid colour, which leaves the setting unchanged.
    if (chosen.isValid())
        (this->*apply)(fromQColor(chosen));
}

void TSetup::chooseFolder(QLineEdit *field)
{
    // The folder dialog opens at the desktop with no caption; an empty result means it was
    // cancelled.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), desktop);
    if (!folder.isEmpty())
        field->setText(folder);
}

void TSetup::save()
{
    GridTexts gridTexts;
    for (size_t i = 0; i < gridTexts.size(); ++i)
        gridTexts[i] = gridEdits()[i]->text().toStdString();
    // Working on a copy leaves m_settings unchanged if a check or the write throws. m_settings is
    // replaced only after writeSettings returns.
    Settings settings = m_settings;
    // The grid texts reach the copy through setGrid and are also passed to writeSettings as typed.
    setGrid(settings, gridTexts);
    settings.screenWidth = m_screenWidth->value();
    settings.screenHeight = m_screenHeight->value();
    settings.jdkPath = m_jdkPath->text().toStdString();
    settings.wtkPath = m_wtkPath->text().toStdString();
    settings.shrinkGames = m_shrinkGames->isChecked();
    // A chosen folder reaches its field without the validator.
    for (auto [caption, path] :
         {std::pair{jdkCaption, settings.jdkPath}, std::pair{wtkCaption, settings.wtkPath}}) {
        if (const auto error = lineTextError(caption, path))
            throw Error(*error);
    }
    writeSettings(settingsFile(m_programFolder), settings, gridTexts);
    m_settings = settings;
}

void TSetup::confirm()
{
    try {
        save();
        accept();
    } catch (const std::exception &error) {
        // Any exception thrown while saving shows in the label, and the dialog stays open so the
        // field can be corrected.
        m_refusal->setText(errorText(error));
    }
}

} // namespace zor::gui
