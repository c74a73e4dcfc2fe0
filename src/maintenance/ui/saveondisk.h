#pragma once

#include "shell/ui/screenpattern.h"

class FolderChooser;

// "حفظ واسترجاع نسخة": the main file written to, or read back from, a folder
// the user picks.
class SaveOnDisk : public ScreenPattern {
    Q_OBJECT
public:
    explicit SaveOnDisk(QWidget* parent = nullptr);
    FolderChooser* chooser() const { return m_chooser; }

private:
    void saveToDisk();
    void restoreFromDisk();

    FolderChooser* m_chooser = nullptr;
};
