/*
 * Edits, for each grade of the school, the number of sections and two optional breaks, each with
 * the period after which it falls. showGrades copies the stored rows into the grid and into
 * m_shown. Edits are capped and mark the screen changed, and save reads every grid row back and
 * writes them all with saveSections. refresh leaves unsaved edits alone, and editsOutdated
 * compares the store with m_shown to tell whether the database changed under those edits.
 */
#include "assign/ui/restform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/yesnotext.h"

namespace {
// A break toggled on reads "نعم " with a trailing blank; anything but "لا" is yes.
const QString YesAfterToggle = QStringLiteral("نعم ");
}  // namespace

RestForm::RestForm(QWidget* parent)
    : ScreenPattern(QStringLiteral("REST"), QStringLiteral("اسناد الصفوف الدراسية لعدد الفصول"), 6405, parent)
{
    setCloseBox(false);
    m_grid = new CountGrid(this);
    m_grid->setObjectName(QStringLiteral("REST_GRID"));
    const auto breakColumn = CountGrid::Column::toggle(NoText, YesAfterToggle);
    // Six columns: grade name, sections, break 1, its period, break 2 and its period. The Name to
    // Class2 indices used below must follow this order.
    m_grid->setColumns({CountGrid::Column::fixed(), CountGrid::Column::count(), breakColumn, CountGrid::Column::count(),
                        breakColumn, CountGrid::Column::count()});
    m_grid->setHorizontalHeaderLabels({QStringLiteral("السنة الدراسية"), QStringLiteral("عدد الفصول"),
                                       QStringLiteral("فسحة رقم1"), QStringLiteral("بعد الحصة"),
                                       QStringLiteral("فسحة رقم2"), QStringLiteral("بعد الحصة")});
    // Widths in twips, 2000 + 5 × 700 = 5500 in all.
    const int widths[] = {2000, 700, 700, 700, 700, 700};
    for (int c = 0; c < 6; ++c)
        m_grid->setColumnWidthTwips(c, widths[c]);
    m_grid->verticalHeader()->hide();
    // The captions are wider than the narrow count columns: they wrap.
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The header is three text lines high so that a wrapped caption fits.
    m_grid->horizontalHeader()->setMinimumHeight(m_grid->horizontalHeader()->fontMetrics().height() * 3);
    m_mode = new CountGridMode(this);
    m_mode->setObjectName(QStringLiteral("WORK_MODE"));
    m_grid->setModeBox(m_mode);
    connect(m_grid, &CountGrid::edited, this, [this](int row, int col, int) { cellEdited(row, col); });

    auto* save = makeExecuteButton(QStringLiteral("FORM_1_UPDATE"), QStringLiteral("حفظ Enter"));
    connect(save, &QPushButton::clicked, this, &RestForm::save);
    makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج Esc"));

    auto* help = new QLabel(QStringLiteral("فائدة تحديد موقع الفسحة عدم تقاطع الحصص في المواد المتتالية"), this);
    help->setWordWrap(true);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(QStringLiteral("طريقة العمل"), this));
    modeRow->addWidget(m_mode);
    modeRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(modeRow);
    layout->addWidget(help);
    layout->addLayout(buttons);

    // The buttons stand whatever the grid holds: a school without grades
    // still has a screen that can be left.
    if (openMain(m_db)) {
        showGrades();
        showTables(StoredTable::YEARS);
    }
    // The initial fill is not an edit, so the changed flag is cleared after it.
    setChanged(false);
    fixSize();
    exitButton()->setFocus();
}

QList<StoredGrade> RestForm::storedRows()
{
    // On error the error is reported and the rows read so far, possibly none, are returned as the
    // stored state.
    QList<StoredGrade> rows;
    if (DbError e = m_store.sections(rows); e)
        reportUnexpected(e);
    return rows;
}

bool RestForm::editsOutdated()
{
    // Only what the grid shows counts: the grades and their sections and breaks.
    const auto shown = [](const QList<StoredGrade>& rows) {
        QList<QVariantList> out;
        for (const StoredGrade& g : rows)
            out << QVariantList{g.yearNo, g.name, g.sections, g.rest1, g.class1, g.rest2, g.class2};
        return out;
    };
    return shown(storedRows()) != shown(m_shown);
}

void RestForm::refresh()
{
    // With unsaved edits the grid is kept, and m_shown still holds the rows it was built from.
    if (!isChanged())
        showGrades();
}

void RestForm::showGrades()
{
    const QList<StoredGrade> rows = storedRows();
    // m_shown records exactly what was displayed, for editsOutdated.
    m_shown = rows;
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const StoredGrade& g = rows[r];
        m_grid->setRowKey(r, g.yearNo);
        m_grid->setCellText(r, Name, g.name);
        m_grid->setCellText(r, Sections, QString::number(g.sections));
        m_grid->setCellText(r, Rest1, g.rest1 ? YesText : NoText);
        m_grid->setCellText(r, Class1, QString::number(g.class1));
        m_grid->setCellText(r, Rest2, g.rest2 ? YesText : NoText);
        m_grid->setCellText(r, Class2, QString::number(g.class2));
    }
}

void RestForm::cellEdited(int row, int col)
{
    // Sections are capped at MaxSections and the two period columns at maxBreakPeriod, while other
    // columns get -1, meaning no cap. For example, with a cap of 6, typing 9 shows 6.
    const int most = col == Sections ? SchoolGradeStore::MaxSections
                   : (col == Class1 || col == Class2) ? SchoolGradeStore::maxBreakPeriod()
                                                      : -1;
    if (most >= 0 && m_grid->cellNumber(row, col) > most)
        m_grid->setCellText(row, col, QString::number(most));
    // Any edit marks the screen changed, even one clamped back.
    setChanged();
}

bool RestForm::save()
{
    QList<StoredGrade> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        StoredGrade g;
        // Only the key and the edited values are read back; the grade name is not sent.
        g.yearNo = m_grid->rowKey(r);
        g.sections = m_grid->cellNumber(r, Sections);
        // A break counts as taken unless its cell reads exactly NoText, so either yes spelling is
        // accepted.
        g.rest1 = m_grid->cellText(r, Rest1) != NoText;
        g.class1 = m_grid->cellNumber(r, Class1);
        g.rest2 = m_grid->cellText(r, Rest2) != NoText;
        g.class2 = m_grid->cellNumber(r, Class2);
        rows << g;
    }
    int gone = 0;
    // gone counts the rows the store no longer found, and they are reported only after the save
    // succeeded.
    if (DbError e = m_store.saveSections(rows, gone); e) {
        reportUnexpected(e);
        return false;
    }
    // The changed flag is cleared only after a successful save, so after a failed save refresh
    // still leaves the edits alone.
    setChanged(false);
    if (gone > 0)
        inform(rowGoneText());
    return true;
}
