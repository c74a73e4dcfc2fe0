#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

// The folder choice of the backup, restore and disk-copy windows: the mounted
// volumes (Drive1), the folder tree of the chosen volume (Dir1) and the chosen
// path (BackUpPath). Starts at the program folder.
class FolderChooser : public QWidget {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    QString path() const;
    // Chooses a folder (it shows in the tree and in BackUpPath).
    void choose(const QString& folder);

private:
    void volumeChosen(int index);

    QComboBox* m_drives = nullptr;
    QTreeView* m_tree = nullptr;
    QFileSystemModel* m_model = nullptr;
    QLineEdit* m_path = nullptr;
};
