#pragma once

#include <QDialog>

#include "maintenance/maintenanceresult.h"

class FolderChooser;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The layout the backup and restore windows share: the folder choice with
// Command1, CmdOk and CmdExit, and the working panel that replaces it while
// the files are handled (LblSteps, LblFilesSteps and two bars moved by the
// real steps: the current file, and the count of files).
class MaintenanceWindow : public QDialog {
    Q_OBJECT
public:
    QString chosenPath() const;
    FolderChooser* chooser() const { return m_chooser; }

protected:
    MaintenanceWindow(const QString& name, const QString& title, const QString& prompt, const QString& workCaption,
                      QWidget* parent);

    // CmdOk: the window's own work.
    virtual void start() = 0;

    void showWorking(const QString& step);
    void showChoice();
    // A step of file `fileIndex` (0-based) of `fileCount` has got to `percent`.
    void progress(int fileIndex, int fileCount, int percent);
    // Shows the result; true when the work is done and the window closes.
    bool finish(const MaintenanceResult& r);

    QPushButton* m_newFolder = nullptr;

private:
    FolderChooser* m_chooser = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_workPath = nullptr;
    QLabel* m_steps = nullptr;
    QLabel* m_fileSteps = nullptr;
    QProgressBar* m_fileBar = nullptr;
    QProgressBar* m_countBar = nullptr;
};
