#pragma once

#include <gtest/gtest.h>

#include "construct/modelloader.h"
#include "construct/preparation.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "store/programvalues.h"

// A model loaded from a fixture and prepared as a try starts, with a context
// whose boxes the test sets.
class StageRun : public RunObserver {
public:
    explicit StageRun(Database& db)
    {
        const DbError e = loadRunModel(db, model, schoolWeek());
        EXPECT_FALSE(e.failed()) << e.text.toStdString();
        prepareRun(model);
    }
    ScreenOptions options() override { return boxes; }
    // A context that sees the boxes as they are now.
    RunContext& context()
    {
        ctx = std::make_unique<RunContext>(model, *this);
        return *ctx;
    }

    ScreenOptions boxes;
    RunModel model;
    std::unique_ptr<RunContext> ctx;

    QString classText(int section, int slot) const { return model.cellText(model.classCell(section, slot)); }
    QString teacherText(int teacherNo, int slot) const
    {
        return model.cellText(model.teacherCell(model.teacherOfNo(teacherNo), slot));
    }
};
