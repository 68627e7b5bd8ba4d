#pragma once

#include "events/phonekeys.h"

#include <QDialog>

namespace zor::gui {

// The phone's keys; pressing one chooses it and closes the dialog.
class TfmSelectKey1 : public QDialog
{
public:
    explicit TfmSelectKey1(QWidget *parent = nullptr);

    // The key pressed; null when the dialog was closed without one.
    const PhoneKey *key() const { return m_key; }

private:
    const PhoneKey *m_key = nullptr;
};

} // namespace zor::gui
