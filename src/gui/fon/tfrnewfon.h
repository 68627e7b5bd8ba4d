#pragma once

#include "base/picture.h"
#include "gui/objects/objecteditorframe.h"
#include "model/project.h"

#include <QImage>

#include <filesystem>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zor::gui {

class FonMapView;
class NumberField;
class ProjectDocument;
class PropertyGrid;
class UserPrompts;
enum class MapTool;

// The background object editor: the tile set, its grid of tiles and their palette, the map of
// cells painted with them, and the object's name, layer, kind, transparency and properties.
// It shows the document's current object when that is a background object and otherwise a
// hint; every control changes the object through the document at once.
class TfrNewFon : public ObjectEditorFrame
{
    Q_OBJECT

public:
    // Tile sets are chosen through `prompts`, starting in `imagesFolder`.
    TfrNewFon(ProjectDocument &document, UserPrompts &prompts, std::filesystem::path imagesFolder,
              QWidget *parent = nullptr);

    // Shows the document's current object anew.
    void start();
    // The object shown; 0 for none.
    int object() const { return m_object; }
    // The tile that the left button paints; it stays from one object to the next.
    int currentTile() const;
    void setCurrentTile(int tile);
    void setTool(MapTool tool);
    // Asks for a PNG tile set and gives it to the object.
    void loadTileSet();

    FonMapView *mapView() const { return m_map; }
    QListWidget *palette() const { return m_palette; }
    PropertyGrid *properties() const { return m_properties; }

private:
    QWidget *buildTools();
    QWidget *buildControls();
    const Tfon1 &record() const;
    // Shows the record's values; the palette and the map are built again only where the tile
    // set, the grids or the cells changed.
    void showRecord();
    void fillPalette();
    void followCells(int object, const QRect &cells);
    // The gesture number of the keys typed into the name field, which merge into one step.
    int nameGesture();
    // Runs a change that the picture limits can refuse, showing the refusal.
    template<typename Change>
    void tryChange(Change change);

    ProjectDocument &m_document;
    UserPrompts &m_prompts;
    std::filesystem::path m_imagesFolder;
    int m_object = 0;

    QListWidget *m_palette = nullptr;
    FonMapView *m_map = nullptr;
    QButtonGroup *m_tools = nullptr;
    QLabel *m_zoom = nullptr;
    QLineEdit *m_name = nullptr;
    NumberField *m_layer = nullptr;
    NumberField *m_mapColumns = nullptr;
    NumberField *m_mapRows = nullptr;
    NumberField *m_tileColumns = nullptr;
    NumberField *m_tileRows = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QCheckBox *m_transparent = nullptr;
    PropertyGrid *m_properties = nullptr;

    // What the palette and the map were last built from.
    Picture m_shownTiles;
    QImage m_tilesImage;
    int m_shownTileColumns = -1;
    int m_shownTileRows = -1;
    int m_shownMapColumns = -1;
    int m_shownMapRows = -1;
    decltype(Tfon1::cells) m_shownCells;

    int m_nameGesture = 0;
};

} // namespace zor::gui
