/*
 * Shows the rows of a teacher check in a flat list with four columns, with a note line above the
 * list. showRows replaces everything on each call, so the list only ever shows the latest check.
 * The print layout is a static helper and does not touch the widget.
 */
#include "construct/ui/teachererrorlist.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/ui/programprinter.h"

TeacherErrorList::TeacherErrorList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TEACHER_ERROR_PANEL"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("TEACHER_ERROR_NOTE"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("TEACHER_ERROR_LIST"));
    // Rows have no children, so no expand decoration is drawn.
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("المدرس"), QStringLiteral("اليوم"), QStringLiteral("حصص اليوم"),
                             QStringLiteral("الحصص المتتالية")});
    // Only the teacher column stretches; the other columns keep their own width.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setFixedHeight(120);
    layout->addWidget(m_note);
    layout->addWidget(m_list);
}

QString TeacherErrorList::withinLimitsText()
{
    return QStringLiteral("لا يوجد مدرس تجاوز عدد الحصص المتتالية المسموح به");
}

void TeacherErrorList::showRows(const std::vector<TeacherErrorRow>& rows)
{
    m_list->clear();
    for (const TeacherErrorRow& r : rows) {
        // The day's lessons are stored only when over the daily limit (else 0).
        auto* item = new QTreeWidgetItem(
            m_list, {r.teacherName, r.dayName, r.maxInDay > 0 ? QString::number(r.maxInDay) : QString(),
                     QString::number(r.maxTogather)});
        // The teacher's number is kept on the first column, hidden from view.
        item->setData(0, Qt::UserRole, r.teacherNo);
    }
    // The note appears only for an empty result and is cleared otherwise.
    m_note->setText(rows.empty() ? withinLimitsText() : QString());
}

void TeacherErrorList::setPrintLayout(PrinterLayoutGuard& job)
{
    job.useLetterUnlessLetterOrA4();
    job.setOrientation(QPageLayout::Landscape);
}
