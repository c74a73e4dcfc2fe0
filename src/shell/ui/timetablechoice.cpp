/*
 * Creates the teacher/section radio frame, a label and a read-only combo as children of parent,
 * left for the screen to place; the object itself only holds the pointers. listTeachers and
 * listClasses refill the combo with keyed rows, leaving no row selected. relist refills for the
 * checked kind and reselects the previous key.
 */
#include "shell/ui/timetablechoice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shell/timetablerows.h"
#include "shell/ui/keyedlist.h"

TimetableChoice::TimetableChoice(QWidget* parent)
{
    frame = new QGroupBox(QStringLiteral("   جداول"), parent);
    frame->setObjectName(QStringLiteral("FRAME_TEACHER_CLASS"));
    auto* options = new QVBoxLayout(frame);
    teachers = new QRadioButton(QStringLiteral("مدرسين"), frame);
    teachers->setObjectName(QStringLiteral("TEACHER_CLASS_0"));
    classes = new QRadioButton(QStringLiteral("فصول"), frame);
    classes->setObjectName(QStringLiteral("TEACHER_CLASS_1"));
    options->addWidget(teachers);
    options->addWidget(classes);
    label = new QLabel(parent);
    label->setObjectName(QStringLiteral("COMBO_LABEL"));
    combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("TEACHER_CLASS_COMBO"));
    combo->setEditable(false);
}

void TimetableChoice::listTeachers(const TimetableRows& rows)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const TeacherRow& t : rows.teachers())
        KeyedList::addKeyed(combo, t.name, t.teacherNo);
    combo->setCurrentIndex(-1);
    label->setText(QStringLiteral("اختار اسم المدرس المطلوب"));
}

bool TimetableChoice::relist(const TimetableRows& rows)
{
    const std::optional<qint64> chosen = KeyedList::selectedKey(combo);
    // When neither button is checked, the sections are listed.
    if (teachers->isChecked())
        listTeachers(rows);
    else
        listClasses(rows);
    // The blocker inside listTeachers or listClasses ended with that call, so reselecting the old
    // key needs its own to stay silent.
    const QSignalBlocker quiet(combo);
    KeyedList::selectKey(combo, chosen);
    // True when a row is selected after the reselect, or when none was selected before relisting.
    return combo->currentIndex() >= 0 || !chosen;
}

void TimetableChoice::listClasses(const TimetableRows& rows)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const SectionRow& s : rows.sections())
        KeyedList::addKeyed(combo, s.listText(), s.id);
    combo->setCurrentIndex(-1);
    label->setText(QStringLiteral("اختار اسم الفصل المطلوب"));
}
