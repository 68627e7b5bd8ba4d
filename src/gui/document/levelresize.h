#pragma once

#include <QUndoCommand>

namespace zor::gui {

class ProjectDocument;

// A level's width and height changed. Made after the change; the following changes of the same
// level with the same gesture (a run of the arrows on a size field) merge into it, so a run is
// one undo step, and a run that ends where it began leaves none.
class LevelResize : public QUndoCommand
{
public:
    struct Size
    {
        int width = 0;
        int height = 0;
        bool operator==(const Size &) const = default;
    };

    LevelResize(ProjectDocument &document, int level, int gesture, Size from, Size to);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void redo() override;
    void undo() override;

private:
    void put(Size size);
    void announce();

    ProjectDocument &m_document;
    int m_level;
    int m_gesture;
    Size m_from;
    Size m_to;
    bool m_done = false;
};

} // namespace zor::gui
