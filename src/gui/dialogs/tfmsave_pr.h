#pragma once

#include <QDialog>

namespace zor::gui {

// The question asked before the modified project is closed: "Да" saves first, "Нет" goes on
// without saving; "Отмена", Esc and the close box keep the project open.
class TfmSave_pr : public QDialog
{
public:
    // The dialog's results; a rejected dialog (Esc, close box, "Отмена") cancels.
    enum Answer
    {
        Cancel = QDialog::Rejected,
        Save = QDialog::Accepted,
        DontSave
    };

    explicit TfmSave_pr(QWidget *parent = nullptr);
};

} // namespace zor::gui
