/*
 * Screen that runs the entered-data check and shows each finding as a wrapped row; after a
 * successful run it offers printing and saving. listFindings does the work for both the run button
 * and refresh(). lines() reads the rows back from the widget, so print and save take exactly what
 * is shown, including the bold count row added last. The save-path picker is a replaceable
 * function shared by every instance.
 */
#include "check/ui/checkallvalue.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "check/checksummary.h"
#include "check/entereddatacheck.h"
#include "core/messages.h"
#include "shell/ui/savefiledialog.h"
#include "shell/ui/waitcursor.h"
#include "store/datafiles.h"

namespace {
// A function-local static holds the picker, so setSavePathPicker replaces it for every screen. The
// default suggests the window title plus ".txt".
CheckAllValue::PathPicker& picker()
{
    static CheckAllValue::PathPicker p = [](QWidget* parent) {
        return askSaveFileName(parent, QStringLiteral("حفظ"), parent->windowTitle() + QStringLiteral(".txt"),
                               QStringLiteral("*.txt"));
    };
    return p;
}
}  // namespace

void CheckAllValue::setSavePathPicker(PathPicker p)
{
    picker() = std::move(p);
}

CheckAllValue::CheckAllValue(QWidget* parent)
    : ScreenPattern(QStringLiteral("CHECK_ALL_VALUE"), QStringLiteral("جدول فحص البيانات المدخلة"), 8895, parent)
{
    // The main file is opened once here and kept in m_db. listFindings reopens it if it is no
    // longer open.
    openMain(m_db);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LIST_MSG"));
    m_list->setMinimumHeight(pixels(7000));
    // A finding is often wider than the window: it wraps at word breaks and
    // is read whole, never cut at the left edge.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shaded in turn, a wrapped finding is told apart from the next one.
    m_list->setAlternatingRowColors(true);

    auto* run = makeExecuteButton(QStringLiteral("Command1"), QStringLiteral("فحص"));
    m_print = new QPushButton(QStringLiteral("طباعة"), this);
    m_print->setObjectName(QStringLiteral("PRINT_C"));
    // Print and save stay hidden until a run has filled the list.
    m_print->setVisible(false);
    m_save = new QPushButton(QStringLiteral("حفظ"), this);
    m_save->setObjectName(QStringLiteral("SAVE_LIST"));
    m_save->setVisible(false);
    auto* exit = makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(run, &QPushButton::clicked, this, &CheckAllValue::runCheck);
    connect(m_print, &QPushButton::clicked, this, &CheckAllValue::printList);
    connect(m_save, &QPushButton::clicked, this, &CheckAllValue::saveList);
    connect(exit, &QPushButton::clicked, this, &CheckAllValue::closeScreen);
    showTables(StoredTables(StoredTable::INITIAL_SCHOOL_VALUE) | StoredTable::YEARS | StoredTable::COURSE
               | StoredTable::TEACHER_GROUP | StoredTable::TEACHERS | StoredTable::COURSE_IN_SCHOOL
               | StoredTable::TEACHER_COURSE | StoredTable::FASEL_FINAL_HAND | StoredTable::TEACHER_FINAL_HAND);
    fixSize();
}

// Findings once listed are those of the data as they are now.
void CheckAllValue::refresh()
{
    // Save is shown only after a successful run, so a screen that has listed nothing yet doesn't
    // run the check on refresh.
    if (m_save->isHidden())
        return;
    WaitCursor wait;
    QStringList found;
    // found is not used afterwards. Only the list widget keeps the result, and unlike runCheck no
    // message is shown.
    listFindings(found);
}

QStringList CheckAllValue::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

void CheckAllValue::runCheck()
{
    QStringList found;
    {
        WaitCursor wait;
        if (!listFindings(found))
            return;
    }
    inform(checkEndText(found));
}

bool CheckAllValue::listFindings(QStringList& found)
{
    // Buttons are hidden and the list cleared first, so a failed check leaves nothing stale to
    // print or save.
    m_print->setVisible(false);
    m_save->setVisible(false);
    m_list->clear();
    found.clear();
    if (!m_db.isOpen() && !openMain(m_db))
        return false;
    if (DbError e = checkEnteredData(m_db, found); e) {
        reportUnexpected(e);
        return false;
    }
    m_list->addItems(found);
    // With findings the run ends on how many there are, never on success.
    const QString findings = checkFindingsText(found);
    if (!findings.isEmpty()) {
        auto* last = new QListWidgetItem(findings, m_list);
        QFont bold = last->font();
        bold.setBold(true);
        last->setFont(bold);
    }
    // Print appears only when a report routine has been registered through setErrorListPrinter.
    m_print->setVisible(static_cast<bool>(errorListPrinter()));
    m_save->setVisible(true);
    return true;
}

void CheckAllValue::printList()
{
    WaitCursor wait;
    {
        Database print;
        DbError e = openDataFile(print, FileName::Print);
        if (!e)
            e = writeErrorList(print, lines());
        if (e) {
            reportUnexpected(e);
            return;
        }
    }
    if (errorListPrinter())
        errorListPrinter()();
}

void CheckAllValue::saveList()
{
    const QString path = picker()(this);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        for (const QString& line : lines())
            file.write(line.toUtf8() + '\n');
        if (file.commit())
            return;
    }
    // Reached when either the open or the commit fails; the message names the path.
    inform(QStringLiteral("تعذر حفظ القائمة في الملف") + QLatin1Char('\n') + path);
}
