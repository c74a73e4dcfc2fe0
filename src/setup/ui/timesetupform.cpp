#include "setup/ui/timesetupform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "setup/belltimesmodel.h"
#include "setup/schoolinfo.h"
#include "shell/bell.h"
#include "shell/ui/belltimer.h"
#include "core/messages.h"
#include "store/programvalues.h"
#include "shell/ui/namedwidgets.h"

namespace {
// Times are typed in a time box showing what is stored.
class TimeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* box = new QTimeEdit(parent);
        box->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        box->setLayoutDirection(Qt::LeftToRight);
        box->setFrame(false);
        Q_UNUSED(option);
        Q_UNUSED(index);
        return box;
    }
};
}  // namespace

TimeSetupForm::TimeSetupForm(QWidget* parent)
    : ScreenPattern(QStringLiteral("TIME_SETUP_FORM"), QStringLiteral("تجهيز التوقيت لمواعيد الحصص الدراسية"), 6000,
                    parent)
{
    auto* caption = new QLabel(QStringLiteral("البيانات"), this);
    caption->setObjectName(QStringLiteral("TIME_DATA_CAPTION"));
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Table1"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);

    m_ring = new QLabel(this);
    m_ring->setObjectName(QStringLiteral("MAX_RING"));
    m_ring->setFrameShape(QFrame::Panel);
    m_ring->setFrameShadow(QFrame::Sunken);
    m_ring->setAlignment(Qt::AlignCenter);
    m_ring->setMinimumWidth(30);
    m_ringBox = new QSpinBox(this);
    m_ringBox->setObjectName(QStringLiteral("FWMAX_RING"));
    m_ringBox->setRange(-1, 99);
    m_ringBox->setMaximumWidth(60);
    auto* ringRow = new QHBoxLayout;
    ringRow->addWidget(new QLabel(QStringLiteral("أدخل قيمة تردد النغمة المطلوبة"), this), 1);
    ringRow->addWidget(m_ring);
    ringRow->addWidget(m_ringBox);

    QPushButton* add = namedButton(this, "Add_Button", QStringLiteral("اضافة"));
    QPushButton* del = namedButton(this, "Delete_Button", QStringLiteral("الغاء"));
    QPushButton* refresh = namedButton(this, "DATA_REFRESH", QStringLiteral("تحديث الترتيب"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(del);
    buttons->addWidget(refresh);
    // Esc leaves the screen too; while a cell is being edited the editor
    // takes it first and only gives up the edit.
    buttons->addWidget(makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_table);
    layout->addLayout(ringRow);
    layout->addLayout(buttons);

    const int ring = int(programValues().timerRing);
    m_ringBox->setValue(ring);
    m_ring->setText(QString::number(ring));
    connect(m_ringBox, &QSpinBox::valueChanged, this, &TimeSetupForm::ringChanged);
    connect(add, &QPushButton::clicked, this, &TimeSetupForm::addRow);
    connect(del, &QPushButton::clicked, this, &TimeSetupForm::deleteRow);
    connect(refresh, &QPushButton::clicked, this, &TimeSetupForm::refreshOrder);

    if (openMain(m_db)) {
        m_model = new BellTimesModel(m_db.handle(), this);
        m_model->setObjectName(QStringLiteral("TIME_DATA"));
        m_model->select();
        // A grid with no row still gets a line to type in.
        if (m_model->rowCount() == 0)
            m_model->addEmptyRow();
        m_table->setModel(m_model);
        m_table->hideColumn(m_model->fieldIndex(QStringLiteral("ID")));
        m_table->setItemDelegateForColumn(m_model->timeColumn(), new TimeDelegate(m_table));
        m_table->horizontalHeader()->setSectionResizeMode(m_model->descriptionColumn(), QHeaderView::Stretch);
        // The view submits the model as the current row changes, so an edited
        // row is stored when the user moves to another.
        connect(m_model, &BellTimesModel::missingTime, this, [] { inform(QStringLiteral("لابد من ادخال الوقت")); });
        showTables(StoredTable::TIME_SETUP);
    }
    fixSize();
}

TimeSetupForm::~TimeSetupForm()
{
    // The model's queries go before the connection they run on.
    m_table->setModel(nullptr);
    delete m_model;
}

void TimeSetupForm::ringChanged(int value)
{
    if (value < 0) {
        m_ringBox->setValue(SchoolInfo::clampRing(value));
        return;
    }
    m_ring->setText(QString::number(value));
}

void TimeSetupForm::addRow()
{
    if (askOkCancel(QStringLiteral("هل تريد اضافة بند جديد "), warningTitle()) != Messages::Ok || !m_model)
        return;
    if (m_model->hasPendingEdits() && !m_model->submit())
        return;
    const int row = m_model->addEmptyRow();
    if (row < 0)
        return;
    const QModelIndex cell = m_model->index(row, m_model->timeColumn());
    m_table->setCurrentIndex(cell);
    m_table->setFocus();
}

void TimeSetupForm::deleteRow()
{
    if (askOkCancel(QStringLiteral("هل تريد الغاء هذا البند "), warningTitle()) != Messages::Ok || !m_model)
        return;
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // A row still being typed in is dropped; a stored row is deleted.
    const int rows = m_model->rowCount();
    if (m_model->hasPendingEdits())
        m_model->revertAll();
    if (m_model->rowCount() == rows && m_model->removeRow(current.row()))
        m_model->select();
}

// The grid's own edits are stored row by row and need no new reading (that
// would move the grid's current row); bell times stored from elsewhere (a
// restore) are read again once no row is being typed in.
void TimeSetupForm::refresh()
{
    if (!m_model || m_model->hasPendingEdits() || m_model->holdsStoredRows(m_db))
        return;
    m_model->select();
}

void TimeSetupForm::refreshOrder()
{
    if (!m_model || (m_model->hasPendingEdits() && !m_model->submit()))
        return;
    m_model->select();
}

void TimeSetupForm::dropPendingRows()
{
    // The view would submit the rows as its current row moves off the
    // dropped one, and hear their refusal.
    const QSignalBlocker quiet(m_table->selectionModel());
    m_model->revertAll();
}

QString TimeSetupForm::untimedRowQuestion()
{
    return QStringLiteral("البند الجديد ليس له وقت فلن يحفظ، هل تريد الخروج بدونه");
}

bool TimeSetupForm::leaveScreen()
{
    // A new row without a time can't be stored: the user leaves without it
    // or stays on its time. A row left blank goes without a word.
    if (m_model && m_model->hasPendingEdits()) {
        if (const int row = m_model->untimedRow(); row >= 0) {
            if (askOkCancel(untimedRowQuestion(), warningTitle()) != Messages::Ok) {
                m_table->setCurrentIndex(m_model->index(row, m_model->timeColumn()));
                m_table->setFocus();
                return false;
            }
            dropPendingRows();
        } else if (m_model->pendingRowsAreBlank()) {
            dropPendingRows();
        } else if (!m_model->submit()) {
            reportUnexpected(DbError::fromSql(m_model->lastError()));
            return false;
        }
    }
    const int ring = m_ring->text().toInt();
    if (DbError e = SchoolInfo::saveTimerRing(m_db, ring); e)
        reportUnexpected(e);
    if (DbError e = refreshNextBell(bellClockNow()); e) {
        bellState().bellPending = false;  // a bell that can't be looked up must not ring
        reportUnexpected(e);
    }
    updateBellTimer();
    return true;
}
