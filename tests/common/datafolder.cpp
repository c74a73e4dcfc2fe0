/*
 * Gives each test a temporary program folder with empty data files and fresh process-wide
 * settings; main() opens the main file on first use.
 */
#include "common/datafolder.h"

#include <gtest/gtest.h>

#include "store/datafiles.h"
#include "store/programvalues.h"

TestDataFolder::TestDataFolder()
{
    setProgramFolder(m_dir.path());
    programValues() = ProgramValues{};
    bellState() = BellState{};
    setProgramFolder(m_dir.path());
    const DbError e = ensureDataFiles(m_dir.path());
    EXPECT_FALSE(e.failed()) << e.text.toStdString();
}

Database& TestDataFolder::main()
{
    // If opening failed, the connection stays closed, and the next call tries again.
    if (!m_main.isOpen()) {
        const DbError e = openMainFile(m_main);
        EXPECT_FALSE(e.failed()) << e.text.toStdString();
    }
    return m_main;
}

int scalarInt(Database& db, const QString& sql)
{
    return db.scalar(sql).toInt();
}
