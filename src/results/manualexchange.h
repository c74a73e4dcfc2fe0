#pragma once

#include <QString>
#include <vector>

#include "construct/finalcheck.h"
#include "construct/runmodel.h"
#include "results/exchangeboxes.h"
#include "store/dberror.h"

class Database;
class StoredChange;

// The manual exchanges of the results view: which slots a picked lesson can
// be exchanged with (two-way) or reach through a third slot (three-way), and
// the writes. The tests are the construction's Rules with the boxes' options;
// the searches and writes work on the stored tables as load() read them.
//
//   teacherTargets   GENERAL_MOVE_TEACHER / GENERAL_MOVE_TEACHER_3
//   classTargets     GENERAL_MOVE_FASEL
//   rotationSlots    the candidates of MAKE_3_MOVE_GRID
//   exchange         WRITE_MOVE_FASEL and the rotation of the three-way list
//
// Slots are codes (core/slot.h); teachers by TEACHER_NO, sections by ID.
class ManualExchange {
public:
    explicit ManualExchange(const ExchangeBoxes& boxes = {}) : m_boxes(boxes) {}

    void setBoxes(const ExchangeBoxes& boxes) { m_boxes = boxes; }
    const ExchangeBoxes& boxes() const { return m_boxes; }

    // Reads the stored result tables (as the improvement pass does).
    DbError load(Database& db, int maxDay, int maxClass);
    // A model already loaded (tests, and callers that hold one).
    void setModel(RunModel model, bool sectionsMatch)
    {
        m_model = std::move(model);
        m_sectionsMatch = sectionsMatch;
    }
    // The stored tables belong to the data: only then are targets offered.
    bool sectionsMatch() const { return m_sectionsMatch; }
    const RunModel& model() const { return m_model; }

    struct Targets {
        std::vector<int> olive;    // a two-way exchange exists
        std::vector<int> yellow;   // only a three-way rotation reaches it
        bool empty() const { return olive.empty() && yellow.empty(); }
    };
    // The shown teacher's lesson at `a`; yellow ones only with `threeWay`.
    Targets teacherTargets(int teacherNo, int a, bool threeWay) const;
    // The shown section's lesson at `a`.
    Targets classTargets(int sectionId, int a) const;
    // The slots X that close a rotation A -> B -> X -> A for the teacher's
    // lesson at `a` and the section's lesson at `b`, in search order.
    std::vector<int> rotationSlots(int teacherNo, int a, int b) const;

    // Whether the lesson picked at a slot can take part in an exchange at
    // all, before any rule is asked: the tables must belong to the data, an
    // activity lesson stays where it is.
    enum class Pick { Movable, NoLesson, Activity, OutOfStep };
    Pick teacherPick(int teacherNo, int a) const;
    Pick classPick(int sectionId, int a) const;

    // The section index of the teacher's lesson at the slot; -1 when the cell
    // holds none or names no section.
    int sectionOfTeacherLesson(int teacherNo, int slot) const;
    // The name of the teacher of the section's lesson at the slot; empty when none.
    QString teacherNameAt(int section, int slot) const;

    // "سيتم نقل المدرس الحالي بدل من ..." for the section's lesson at `b`.
    QString exchangePrompt(int section, int b) const;
    // The three-way panel's caption for the section's lesson at `b`.
    QString rotationCaption(int section, int b) const;

    // Moves the section's lessons round the slots (two: an exchange; three:
    // the rotation A -> B -> X) in both tables, in one transaction, only
    // while every cell it writes still holds what load() read; `change` gets
    // the stored values before and after. On a stale cell nothing is written
    // and `stale` is set.
    DbError exchange(Database& db, int section, const std::vector<int>& cycle, StoredChange& change, bool* stale) const;

    // The final check over the loaded tables, both sides.
    Conflict findConflict() const { return findDoubleBooking(m_model); }

private:
    bool lessonCanBeMoved(int section, int slot) const;
    bool canMove(CellValue code, int section, int from, int to) const;
    bool courseRulesAllow(CellValue code, int section, int from, int to) const;
    bool rotationReaches(int section, int a, int b) const;

    ExchangeBoxes m_boxes;
    RunModel m_model;
    bool m_sectionsMatch = false;
};

// The confirmation texts.
namespace ExchangeTexts {
inline const QString Sure = QStringLiteral("هل أنت متأكد من النقل");
inline const QString Conflict = QStringLiteral("هناك تعارض في بعض المدرسين يرجى إعادة التفكير");
}  // namespace ExchangeTexts
