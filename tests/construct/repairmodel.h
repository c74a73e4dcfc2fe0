#pragma once

#include <QString>
#include <memory>

#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/storedtimetable.h"
#include "common/memorymodel.h"

// A hand-made timetable for the repair stages: one grade in the school with
// `sections` sections and `periods` periods every day, teachers suited to
// every slot and courses allowed everywhere until the test says otherwise.
// Lessons are written into both tables with put(); COURSE_TAKE follows.
// Grade and teachers come from MemoryModel; put() and code() here take the
// section number (fasel) and give stored texts.
class RepairModel : public MemoryModel, public RunObserver {
public:
    RepairModel(int days, int periods, int sections = 1);

    // An assignment of the teacher to section `fasel` (1-based) for a course of
    // `count` weekly periods, at most `maxInDay` a day; returns its index.
    int assign(int teacherNo, int fasel, const QString& course, int count = 1, int maxInDay = 1);
    // Builds the indexes and the empty tables; call after the teachers and assignments.
    void build();

    // The teacher is unsuitable ("0") at the slots.
    void block(int teacherNo, std::initializer_list<int> at);
    // The course is not allowed at the slots (every grade row of that name).
    void forbid(const QString& course, std::initializer_list<int> at);
    // A lesson in both tables; COURSE_TAKE + 1 of its assignment when there is one.
    void put(int teacherNo, int fasel, const QString& course, int slot, char kind = '1');
    // An activity lesson (-1) of the section, supervised by the teacher.
    void activity(int teacherNo, int fasel, const QString& course, int slot);

    // A context with the given allowances (10 switches a limit off) and the boxes.
    RunContext& context(int maxDayValue = 10, int maxClassValue = 10);
    Rules rules(int maxDayValue = 10, int maxClassValue = 10);

    // Stored texts, "" for an empty class cell.
    QString cls(int fasel, int slot) const;
    QString tch(int teacherNo, int slot) const;
    // The class code text of a lesson.
    QString code(int teacherNo, const QString& course, char kind = '1') const;
    int need(int assignment) const { return model.assignments[assignment].need(); }
    // Empty when every lesson stands in both tables alike and COURSE_TAKE
    // counts the class cells of its assignment; else what is wrong.
    QString inconsistency() const;
    TimetableCells cells() const { return TimetableCells::of(model); }
    bool unchangedSince(const TimetableCells& before) const;

    ScreenOptions options() override { return boxes; }

    ScreenOptions boxes;

private:
    int courseRow(const QString& course);
    std::unique_ptr<RunContext> m_ctx;
};
