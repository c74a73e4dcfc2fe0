#pragma once

#include <vector>

#include "store/database.h"
#include "store/dberror.h"

// The work tables of the random re-placement in TABLE_P.MDB: A_DAY_COURSE_NULL
// (the free list) and A_DAY_COURSE (the target list). The file is opened at
// the first store and stays open for the life of the object (a run).
class RandomWorkTables {
public:
    // Replaces the rows of both tables with the lists, in one transaction.
    DbError store(const std::vector<int>& freeList, const std::vector<int>& targetList);
    // The first failure of a store, kept for whoever runs the stage.
    const DbError& error() const { return m_error; }

private:
    DbError write(const std::vector<int>& freeList, const std::vector<int>& targetList);

    Database m_db;
    DbError m_error;
};
