#pragma once

#include <QString>
#include <QTemporaryDir>

#include "store/database.h"

// A fresh program folder with every data file created empty; it becomes the
// program folder for the test and is removed afterwards.
class TestDataFolder {
public:
    TestDataFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // A connection to the main data file.
    Database& main();

private:
    QTemporaryDir m_dir;
    Database m_main;
};

// The first column of the first row of `sql`, as a whole number.
int scalarInt(Database& db, const QString& sql);
