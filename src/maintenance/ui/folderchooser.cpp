/*
 * Builds a folder picker from a list of ready volumes, a tree that shows only folders, and a
 * read-only path field. Picking in the tree writes that folder's path into the field, and picking
 * a volume goes through choose(). choose() moves the tree and sets the field, and path() returns
 * whatever the field holds.
 */
#include "maintenance/ui/folderchooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "store/programvalues.h"

FolderChooser::FolderChooser(QWidget* parent) : QWidget(parent)
{
    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Only valid, ready volumes are listed; each item's data holds its root path, which
        // volumeChosen reads back.
        if (volume.isValid() && volume.isReady())
            m_drives->addItem(volume.rootPath(), volume.rootPath());
    }

    m_model = new QFileSystemModel(this);
    // The tree shows folders and drive roots only, never files, "." or "..".
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("Dir1"));
    m_tree->setModel(m_model);
    // Every column but the name is hidden.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumHeight(200);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("BackUpPath"));
    m_path->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drives);
    layout->addWidget(m_tree);
    layout->addWidget(new QLabel(QStringLiteral("المسار المحدد"), this));
    layout->addWidget(m_path);

    connect(m_drives, &QComboBox::activated, this, &FolderChooser::volumeChosen);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { m_path->setText(m_model->filePath(index)); });
    choose(programValues().programFolder);
}

QString FolderChooser::path() const
{
    return m_path->text();
}

void FolderChooser::choose(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    // A path the model has not loaded gives an invalid index; the tree then stays where it is, but
    // the field still takes the path.
    const QModelIndex index = m_model->index(clean);
    if (index.isValid()) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
    m_path->setText(clean);
}

void FolderChooser::volumeChosen(int index)
{
    const QString root = m_drives->itemData(index).toString();
    // An unreadable volume root sends the choice back to the program folder.
    if (!QDir(root).isReadable()) {
        choose(programValues().programFolder);
        return;
    }
    choose(root);
}
