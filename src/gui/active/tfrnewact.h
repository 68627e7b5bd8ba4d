#pragma once

#include "base/picture.h"
#include "gui/objects/objecteditorframe.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <filesystem>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zor::gui {

class AnimationPreview;
class NumberField;
class ProjectDocument;
class PropertyGrid;
class RoseView;
class SlotPanel;
class StripBox;
class UserPrompts;

// The active object editor, headed "Создание активных объектов": the strip of frames, the
// six slots of the sequence of each direction and kind, the speeds, the layer, the control
// type on the current level, transparency and the five properties of the definition named by
// the document's current object. Every control changes the definition through the document;
// the controls follow the definition (also on undo). Without an object it shows a hint and
// takes no input.
class TfrNewAct : public ObjectEditorFrame
{
    Q_OBJECT

public:
    TfrNewAct(ProjectDocument &document, UserPrompts &prompts, std::filesystem::path imagesFolder,
              QWidget *parent);

    // Direction 1 and kind 1, as the editor starts with each object.
    void start();
    // Loads the current object into the controls, or shows the hint without one; another
    // object than the one shown last starts the editor first.
    void open();
    // Redraws the six slots and the preview for the current direction and kind.
    void renewal();
    // Asks for a strip and loads it into the current object.
    void loadStrip();

    int currentDirection() const { return m_currentDirection; }
    // The kind chosen in the list, 1..9.
    int currentKind() const;
    void setCurrentDirection(int direction);
    void setCurrentKind(int kind);
    // The frame picked on the strip, from 1; 0 before the first pick.
    int currentFrame() const { return m_currentFrame; }

    StripBox *stripBox() const { return m_strip; }
    RoseView *rose() const { return m_rose; }
    SlotPanel *slotPanel(int slot) const { return m_slots.at(size_t(slot - 1)); }
    AnimationPreview *preview() const { return m_preview; }
    QLabel *controlKindNote() const { return m_controlNote; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildContent();
    int object() const;
    void slotClicked(int slot, Qt::MouseButton button);
    void refreshControlKind();
    // A gesture number for the run of changes of one field; a new one after it was left.
    int gesture(int &held);

    ProjectDocument &m_document;
    UserPrompts &m_prompts;
    std::filesystem::path m_imagesFolder;

    QToolButton *m_loadButton = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_nameRefusal = nullptr;
    NumberField *m_layer = nullptr;
    NumberField *m_frameCount = nullptr;
    std::array<NumberField *, 3> m_speeds{};
    StripBox *m_strip = nullptr;
    std::array<SlotPanel *, 6> m_slots{};
    RoseView *m_rose = nullptr;
    QComboBox *m_kinds = nullptr;
    AnimationPreview *m_preview = nullptr;
    QButtonGroup *m_controlKinds = nullptr;
    QLabel *m_controlNote = nullptr;
    QCheckBox *m_transparent = nullptr;
    PropertyGrid *m_properties = nullptr;

    int m_shownObject = 0;
    int m_currentDirection = 1;
    int m_currentFrame = 0;
    // The strip as an image, made again only when the definition's strip is another.
    Picture m_sheet;
    QImage m_sheetImage;
    int m_nameGesture = 0;
};

} // namespace zor::gui
