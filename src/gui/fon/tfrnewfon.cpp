/*
 * Builds the background object editor: a tile palette on the left, the tool bar and a scrollable
 * FonMapView in the middle, and the record's fields on the right. Each control writes to the
 * document straight away, and the document's signals bring the result back: start when the current
 * object, the project or the list of definitions changes, showRecord when the shown definition
 * changes, and followCells when cells are painted. showRecord compares the record with the m_shown
 * copies so the palette and the map are rebuilt only when the tile picture, the grid sizes or the
 * cells differ. tryChange wraps edits the document can refuse with an exception, reporting the
 * error and putting the controls back.
 */
#include "tfrnewfon.h"

#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "fonmapview.h"
#include "gui/common/qtbridge.h"
#include "gui/common/userprompts.h"
#include "gui/dialogs/numberfield.h"
#include "gui/document/projectdocument.h"
#include "gui/objects/picturechoice.h"
#include "gui/objects/propertygrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zor::gui {
namespace {

constexpr int paletteIconSide = 48;
// Upper bound of both tile-grid spin boxes.
constexpr int maxTileGrid = 20; // tiles across and down a tile set
constexpr int controlsWidth = 236;

// Two spin boxes side by side with a "/" between them, as columns / rows.
QGroupBox *pairGroup(const QString &caption, QWidget *columns, QWidget *rows)
{
    auto *group = new QGroupBox(caption);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(columns, 1);
    layout->addWidget(new QLabel("/"));
    layout->addWidget(rows, 1);
    return group;
}

} // namespace

template<typename Change>
void TfrNewFon::tryChange(Change change)
{
    // With no object shown there is no record to change.
    if (m_object == 0)
        return;
    try {
        change();
    } catch (const std::exception &error) {
        // Only std::exception is caught.
        m_prompts.showError(errorText(error));
        // The controls go back to what the object holds.
        showRecord();
    }
}

TfrNewFon::TfrNewFon(ProjectDocument &document, UserPrompts &prompts,
                     std::filesystem::path imagesFolder, QWidget *parent)
    : ObjectEditorFrame("Создание фоновых объектов", parent)
    , m_document(document)
    , m_prompts(prompts)
    , m_imagesFolder(std::move(imagesFolder))
{
    setObjectName("TfrNewFon");
    auto *content = new QWidget;
    m_palette = new QListWidget;
    m_palette->setObjectName("DrawGrid1");
    m_palette->setIconSize({paletteIconSide, paletteIconSide});
    m_palette->setFixedWidth(paletteIconSide + 60);
    m_palette->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Palette rows count from 0 and tiles from 1, so row 0 is tile 1; the -1 of a cleared palette
    // leaves the current tile alone.
    connect(m_palette, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_map->setCurrentTile(row + 1);
    });

    // Created before buildTools, which connects to the view's zoomChanged signal and whose tool
    // buttons call into it.
    m_map = new FonMapView(m_document);
    auto *mapArea = new QScrollArea;
    mapArea->setObjectName("mapArea");
    mapArea->setBackgroundRole(QPalette::Dark);
    mapArea->setWidget(m_map);
    // A picked tile goes through setCurrentTile, so the palette selection follows the eyedropper.
    connect(m_map, &FonMapView::tilePicked, this, &TfrNewFon::setCurrentTile);

    auto *centre = new QVBoxLayout;
    centre->addWidget(buildTools());
    centre->addWidget(mapArea, 1);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_palette);
    layout->addLayout(centre, 1);
    layout->addWidget(buildControls());
    setContent(content);

    connect(&m_document, &ProjectDocument::currentObjectChanged, this, &TfrNewFon::start);
    connect(&m_document, &ProjectDocument::projectReplaced, this, &TfrNewFon::start);
    // start checks the current object against fonCount again.
    connect(&m_document, &ProjectDocument::definitionsChanged, this, [this](ObjectKind kind) {
        if (kind == ObjectKind::Fon)
            start();
    });
    connect(&m_document, &ProjectDocument::definitionChanged, this,
            [this](ObjectKind kind, int slot) {
                // Other definitions' changes do not touch this editor.
                if (kind == ObjectKind::Fon && slot == m_object)
                    showRecord();
            });
    connect(&m_document, &ProjectDocument::cellsChanged, this, &TfrNewFon::followCells);
    start();
}

QWidget *TfrNewFon::buildTools()
{
    auto *bar = new QWidget;
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tools = new QButtonGroup(this);
    const struct
    {
        MapTool tool;
        const char *name;
        QString caption;
        QString key;
    } tools[] = {{MapTool::Brush, "brushTool", "Кисть", "B"},
                 {MapTool::Bucket, "bucketTool", "Заливка", "F"},
                 {MapTool::Rectangle, "rectangleTool", "Прямоугольник", "R"},
                 {MapTool::Eyedropper, "eyedropperTool", "Пипетка", "I"}};
    for (const auto &tool : tools) {
        auto *button = new QToolButton;
        button->setObjectName(tool.name);
        button->setText(QString("%1 (%2)").arg(tool.caption, tool.key));
        button->setCheckable(true);
        button->setChecked(tool.tool == MapTool::Brush);
        // The button's id is the tool's enum value, so idClicked can turn it back into a MapTool.
        m_tools->addButton(button, int(tool.tool));
        layout->addWidget(button);
        // The letters choose the tools while the editor has the focus, except in a text field,
        // which takes them as text.
        auto *shortcut = new QShortcut(QKeySequence(tool.key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, chosen = tool.tool] { setTool(chosen); });
    }
    connect(m_tools, &QButtonGroup::idClicked, this,
            [this](int id) { m_map->setTool(MapTool(id)); });
    layout->addStretch();
    m_zoom = new QLabel("100 %");
    m_zoom->setObjectName("zoomLabel");
    m_zoom->setToolTip("Ctrl+колесо мыши");
    layout->addWidget(m_zoom);
    connect(m_map, &FonMapView::zoomChanged, this,
            [this](int zoom) { m_zoom->setText(QString("%1 %").arg(zoom)); });
    return bar;
}

QWidget *TfrNewFon::buildControls()
{
    auto *column = new QWidget;
    column->setFixedWidth(controlsWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *load = new QPushButton("Создать объект");
    load->setObjectName("loadTiles");
    load->setToolTip("Создать объект");
    connect(load, &QPushButton::clicked, this, &TfrNewFon::loadTileSet);
    layout->addWidget(load);

    m_name = new QLineEdit;
    m_name->setObjectName("sEdit1");
    // textEdited fires only for user typing, not for setText in showRecord; the edits share one
    // gesture until editing finishes, making them one undo step.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_document.renameDefinition(ObjectKind::Fon, m_object, text.toStdString(), nameGesture());
    });
    // The next round of typing gets a new gesture.
    connect(m_name, &QLineEdit::editingFinished, this, [this] { m_nameGesture = 0; });
    m_layer = new NumberField("sSpinEdit1", 1, 3);
    connect(m_layer, &QSpinBox::valueChanged, this, [this](int layer) {
        m_document.setDefinitionLayer(ObjectKind::Fon, m_object, layer,
                                      m_layer->gesture(m_document));
    });
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel("Название"), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(new QLabel("Номер слоя"), 1, 0);
    fields->addWidget(m_layer, 1, 1);
    layout->addLayout(fields);

    m_mapColumns = new NumberField("SpinEdit3", 1, maxMapSize);
    m_mapRows = new NumberField("SpinEdit4", 1, maxMapSize);
    m_tileColumns = new NumberField("SpinEdit1", 1, maxTileGrid);
    m_tileRows = new NumberField("SpinEdit2", 1, maxTileGrid);
    layout->addWidget(pairGroup("Кол-во ячеек", m_mapColumns, m_mapRows));
    layout->addWidget(pairGroup("Кол-во кадров", m_tileColumns, m_tileRows));
    // The other value of a pair is the record's own, which a control cannot show when a file
    // holds it beyond the control's range.
    connect(m_mapColumns, &QSpinBox::valueChanged, this, [this](int columns) {
        // tryChange runs the lambda at once, so capturing by reference is enough.
        tryChange([&] {
            m_document.setMapSize(m_object, columns, record().mapRows,
                                  m_mapColumns->gesture(m_document));
        });
    });
    connect(m_mapRows, &QSpinBox::valueChanged, this, [this](int rows) {
        tryChange([&] {
            m_document.setMapSize(m_object, record().mapCols, rows, m_mapRows->gesture(m_document));
        });
    });
    connect(m_tileColumns, &QSpinBox::valueChanged, this, [this](int columns) {
        tryChange([&] {
            m_document.setTileGrid(m_object, columns, record().tileRows,
                                   m_tileColumns->gesture(m_document));
        });
    });
    connect(m_tileRows, &QSpinBox::valueChanged, this, [this](int rows) {
        tryChange([&] {
            m_document.setTileGrid(m_object, record().tileCols, rows,
                                   m_tileRows->gesture(m_document));
        });
    });

    auto *kindGroup = new QGroupBox("Тип фона");
    auto *kinds = new QVBoxLayout(kindGroup);
    kinds->setContentsMargins(6, 4, 6, 4);
    m_kinds = new QButtonGroup(this);
    // The button ids 0 to 2 are compared with fonKind in showRecord.
    const QString kindCaptions[] = {"Нейтральный фон", "Припятствие", "Лестница"};
    for (int kind = 0; kind < 3; ++kind) {
        auto *button = new QRadioButton(kindCaptions[kind]);
        button->setObjectName(QString("fonKind%1").arg(kind));
        m_kinds->addButton(button, kind);
        kinds->addWidget(button);
    }
    connect(m_kinds, &QButtonGroup::idClicked, this,
            [this](int kind) { m_document.setFonKind(m_object, kind); });
    layout->addWidget(kindGroup);

    m_transparent = new QCheckBox("Прозрачность");
    m_transparent->setObjectName("sCheckBox1");
    // clicked fires only for the user, not for setChecked in showRecord, so showing a record
    // writes nothing back.
    connect(m_transparent, &QCheckBox::clicked, this, [this](bool checked) {
        m_document.setDefinitionTransparent(ObjectKind::Fon, m_object, checked);
    });
    layout->addWidget(m_transparent);

    m_properties = new PropertyGrid(m_document, ObjectKind::Fon);
    layout->addWidget(m_properties);
    layout->addStretch();
    return column;
}

const Tfon1 &TfrNewFon::record() const
{
    // Indexes without a check, so it relies on m_object having been checked by start.
    return m_document.project().fonObjects[m_object];
}

void TfrNewFon::start()
{
    const int object = m_document.currentObject();
    // Any current object that is not a background definition shows nothing.
    m_object = object >= 1 && object <= m_document.project().fonCount ? object : 0;
    m_nameGesture = 0;
    m_shownTiles = Picture();
    // An empty picture and counts of -1 make the next showRecord rebuild the palette and the map.
    m_shownTileColumns = m_shownTileRows = m_shownMapColumns = m_shownMapRows = -1;
    showObject(m_object != 0);
    m_properties->showDefinition(m_object);
    // The map view keeps its current tile while nothing is shown, so it carries over to the next
    // object.
    if (m_object == 0) {
        m_tilesImage = QImage();
        m_palette->clear();
        m_map->showMap(0, m_tilesImage);
        return;
    }
    showRecord();
}

void TfrNewFon::showRecord()
{
    const Tfon1 &fon = record();
    // Setting the text only when it differs, with signals blocked, keeps the cursor where it is
    // when the change came from typing in this field.
    if (m_name->text() != QString::fromStdString(fon.name)) {
        const QSignalBlocker blocker(m_name);
        m_name->setText(QString::fromStdString(fon.name));
    }
    m_layer->showValue(fon.layer);
    m_mapColumns->showValue(fon.mapCols);
    m_mapRows->showValue(fon.mapRows);
    m_tileColumns->showValue(fon.tileCols);
    m_tileRows->showValue(fon.tileRows);
    // A kind outside the three checks none.
    m_kinds->setExclusive(false);
    for (QAbstractButton *button : m_kinds->buttons())
        button->setChecked(m_kinds->id(button) == fon.fonKind);
    m_kinds->setExclusive(true);
    m_transparent->setChecked(fon.transparent != 0);

    // Picture is compared with == only, hence the negation.
    const bool newTiles = !(m_shownTiles == fon.tilesPicture);
    const bool newGrid =
        newTiles || m_shownTileColumns != fon.tileCols || m_shownTileRows != fon.tileRows;
    if (newTiles) {
        m_shownTiles = fon.tilesPicture;
        // The conversion to QImage happens only when the picture changed.
        m_tilesImage = toQImage(fon.tilesPicture);
    }
    if (newGrid) {
        m_shownTileColumns = fon.tileCols;
        m_shownTileRows = fon.tileRows;
        // The palette's icons depend on both the image and the grid.
        fillPalette();
    }
    // followCells copies each painted cell into m_shownCells, so edits it has already repainted do
    // not count here and do not call showMap, which would also end any drag in progress.
    if (newGrid || m_shownMapColumns != fon.mapCols || m_shownMapRows != fon.mapRows ||
        !(m_shownCells == fon.cells)) {
        m_shownMapColumns = fon.mapCols;
        m_shownMapRows = fon.mapRows;
        m_shownCells = fon.cells;
        m_map->showMap(m_object, m_tilesImage);
    }
}

void TfrNewFon::fillPalette()
{
    // Blocking signals keeps the clearing and reselection from reaching the map's current tile.
    const QSignalBlocker blocker(m_palette);
    const Tfon1 &fon = record();
    m_palette->clear();
    for (int tile = 1; tile <= tileCount(fon); ++tile) {
        auto *item = new QListWidgetItem(QString::number(tile), m_palette);
        const PixelRect source = tileRect(fon, tile);
        if (source.width > 0 && source.height > 0 && !m_tilesImage.isNull()) {
            // The tile is copied onto white, so transparent parts of the tile show white in the
            // icon.
            QImage tileImage(source.width, source.height, QImage::Format_RGB32);
            tileImage.fill(Qt::white);
            QPainter(&tileImage)
                .drawImage(0, 0, m_tilesImage, source.x, source.y, source.width, source.height);
            // Scaled to fit the 48-pixel square without smoothing, keeping the tile's proportions.
            item->setIcon(QPixmap::fromImage(tileImage.scaled(
                paletteIconSide, paletteIconSide, Qt::KeepAspectRatio, Qt::FastTransformation)));
        }
    }
    const int tile = currentTile();
    // If the current tile is beyond the new palette no row is selected, but the tile number itself
    // stays.
    if (tile >= 1 && tile <= m_palette->count())
        m_palette->setCurrentRow(tile - 1);
}

void TfrNewFon::followCells(int object, const QRect &cells)
{
    // Also covers cells of a definition other than the one shown.
    if (object != m_object || object == 0)
        return;
    const Tfon1 &fon = record();
    // The rectangle's columns are x and rows y, from 1, with right and bottom included.
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column)
            m_shownCells[row][column] = fon.cells[row][column];
    m_map->repaintCells(cells);
}

int TfrNewFon::currentTile() const
{
    return m_map->currentTile();
}

void TfrNewFon::setCurrentTile(int tile)
{
    m_map->setCurrentTile(tile);
    // With signals blocked the row change does not call back into setCurrentTile.
    const QSignalBlocker blocker(m_palette);
    if (tile >= 1 && tile <= m_palette->count())
        m_palette->setCurrentRow(tile - 1);
    else
        m_palette->setCurrentRow(-1);
}

void TfrNewFon::setTool(MapTool tool)
{
    // Checking the button from code does not emit idClicked, so the view's tool is set below as
    // well.
    m_tools->button(int(tool))->setChecked(true);
    m_map->setTool(tool);
}

void TfrNewFon::loadTileSet()
{
    if (m_object == 0)
        return;
    const std::optional<Picture> tiles =
        choosePngPicture(m_prompts, m_imagesFolder, "Картинки PNG (*.png)");
    // No picture chosen leaves the object as it was.
    if (tiles)
        tryChange([&] { m_document.loadTileSet(m_object, *tiles); });
}

int TfrNewFon::nameGesture()
{
    // A new gesture is taken on the first key of each round of typing and kept until
    // editingFinished clears it.
    if (m_nameGesture == 0)
        m_nameGesture = m_document.nextGesture();
    return m_nameGesture;
}

} // namespace zor::gui
