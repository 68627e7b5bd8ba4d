#pragma once

#include <QString>

#include <vector>

class QAction;
class QFrame;

namespace zor::gui {

// A framed group of the command bar: a big button for each action, its picture over its
// caption, and the group's caption under them. The buttons are as narrow as their captions
// allow and take the height the bar gives them, never less than their picture and caption need.
QFrame *commandGroup(const QString &caption, const std::vector<QAction *> &actions);

} // namespace zor::gui
