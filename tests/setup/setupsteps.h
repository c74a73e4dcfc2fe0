#pragma once

#include <QComboBox>
#include <QSpinBox>
#include <QTableView>

#include "sample/school.h"
#include "common/screendriver.h"
#include "setup/belltimesmodel.h"

// Enters a school's fixed data through the setup screens, screen after
// screen, as a newcomer would: general information, grades with their
// periods, courses, teacher groups, teachers with their loads, bell times.
// Every question is to be answered OK.
inline void enterSchoolSetup(const School& school)
{
    {
        ScreenDriver d("LABEL_FORM");
        d.type("SCHOOL_NAME", school.texts.schoolName);
        d.type("SCHOOL_MANEGER_NAME", school.texts.principal);
        d.type("YEAR_NAME", school.texts.yearName);
        d.get<QSpinBox>("FWMAX_DAY")->setValue(school.days);
        d.get<QSpinBox>("FWMAX_CLASS")->setValue(school.periods);
        d.click("form_1_exit");  // asks, and OK saves
    }
    {
        ScreenDriver d("YEARS_INSERT");
        for (const SchoolGrade& g : school.grades) {
            d.type("YEAR_NAME", g.name);
            d.type("YEAR_SHORT_NAME", g.shortName);
            for (int day = 0; day < school.days; ++day)
                d.type(QStringLiteral("DAY_COUNT_%1").arg(day).toLatin1().constData(), QString::number(g.dayPeriods[day]));
            d.key("YEAR_SHORT_NAME", Qt::Key_Return);
        }
    }
    {
        ScreenDriver d("COURSE_INSERT");
        for (const QString& name : school.courses) {
            d.type("COURSE_NAME", name);
            d.key("COURSE_NAME", Qt::Key_Return);
        }
    }
    {
        ScreenDriver d("INSERT_GROUP");
        for (const QString& name : school.groups) {
            d.type("GROUP_NAME", name);
            d.key("GROUP_NAME", Qt::Key_Return);
        }
    }
    {
        ScreenDriver d("TEACHERS");
        auto* groups = d.get<QComboBox>("GROUP_LIST");
        for (int i = 0; i < school.teachers.size(); ++i) {
            const SchoolTeacher& t = school.teachers[i];
            d.type("TEACHER_NAME", t.name);
            d.type("SHORT_NAME", t.shortName);
            d.type("TEACHER_ALL", QString::number(t.load));
            d.type("TEACHER_DAY", QString::number(t.maxInDay));
            d.type("TEACHER_TOGA", QString::number(t.maxTogether));
            groups->setCurrentIndex(groups->findText(school.groups[t.group]));
            // Enter saves from a box; F2 from the name, the screen's other way.
            if (i + 1 < school.teachers.size())
                d.key("SHORT_NAME", Qt::Key_Return);
            else
                d.key("TEACHER_NAME", Qt::Key_F2);
        }
    }
    if (!school.bells.isEmpty()) {
        ScreenDriver d("TIME_SETUP_FORM");
        auto* model = static_cast<BellTimesModel*>(d.get<QTableView>("Table1")->model());
        for (int i = 0; i < school.bells.size(); ++i) {
            model->setData(model->index(i, model->timeColumn()), school.bells[i].time.left(5));
            model->setData(model->index(i, model->descriptionColumn()), school.bells[i].text);
        }
        d.click("form_1_exit");
    }
}
