#pragma once

#include <QString>

class QWidget;

// Asks where to save a file. The dialog is right to left like every window
// of the program, but the paths in it read left to right: mirrored, "/tmp/a"
// would show as "tmp/a/". `suggested` is the file name offered, in the
// user's documents folder. Returns the path chosen; empty when cancelled.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);

// The object names of the dialog's controls that show paths, names, sizes
// and dates (the folder list, the file name box, the two views of the
// folder), shown left to right. The folder list and the file types also
// draw their text left to right.
inline constexpr const char* SaveDialogPathControls[] = {"lookInCombo", "fileNameEdit", "listView", "treeView"};
