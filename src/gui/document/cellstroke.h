#pragma once

#include "base/picture.h"
#include "editing/tilepainting.h"

#include <QUndoCommand>

#include <map>
#include <optional>
#include <utility>

namespace zor::gui {

class ProjectDocument;

// The cells one paint stroke or one fill changed on one background map, each with its tile
// before and after. Made after its cells were changed and the map picture brought up to date;
// the following cells of the same stroke merge into it, so a stroke is one undo step, and a
// stroke that changed nothing leaves none. The map picture follows the cells both ways by
// drawing only the changed cells again; a picture that did not fit the map before the step
// (a map without a tile set, a file's picture of another size) is kept and put back on undo.
class CellStroke : public QUndoCommand
{
public:
    // What the map picture was before the step, when it did not fit the map.
    struct MapPicture
    {
        Picture picture;
        int width = 0;
        int height = 0;
    };

    CellStroke(ProjectDocument &document, const QString &text, int object, int stroke,
               const CellChanges &changes, std::optional<MapPicture> pictureBefore);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    struct Change
    {
        int before = 0;
        int after = 0;
    };
    void put(bool after);

    ProjectDocument &m_document;
    int m_object;
    int m_stroke;
    std::map<std::pair<int, int>, Change> m_cells; // by (row, column)
    std::optional<MapPicture> m_pictureBefore;
    bool m_done = false;
};

} // namespace zor::gui
