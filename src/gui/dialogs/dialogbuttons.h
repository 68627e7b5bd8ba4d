#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zor::gui {

// The "Да" and "Отмена" pair at the foot of the small dialogs; "Отмена" rejects the dialog,
// "Да" is returned for the dialog to connect.
QHBoxLayout *yesCancelRow(QDialog *dialog, QPushButton *&yes);

// The text above the buttons where a dialog says why it refused what was typed, so the
// dialog stays open and the field can be mended. A dialog gives it its spare room, as a
// refusal may take a few lines.
QLabel *refusalLabel();

} // namespace zor::gui
