/*
 * Shows a printable sheet in a scrolled picture and sends it to the printer or to a PDF. Both
 * public constructors go through one private constructor and then set their own loader in m_load:
 * a SchoolSheet of one kind, or for CHECK_PRINT a CheckSheet. loadSheet runs the loader, which
 * replaces m_sheet only on success, and sheetReady then sizes the scroll bars and hides the wait
 * label; refresh repeats this quietly. Printing and saving both go through job(), which tiles the
 * sheet by the page counts across and down.
 */
#include "print/ui/sheetscreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/messages.h"
#include "print/checksheet.h"
#include "print/printoutput.h"
#include "print/sheettiles.h"
#include "print/ui/previewoutput.h"
#include "shell/ui/programprinter.h"
#include "shell/ui/waitcursor.h"
#include "store/database.h"

namespace {

// TABLE_PIC: the sheet drawn at the scroll bars' offset.
class SheetPicture : public QWidget {
public:
    // The sheet and both bars are held by reference to the screen's own members, because build()
    // creates the picture before the bars and before any sheet is loaded. The picture therefore
    // sees each later assignment.
    SheetPicture(const std::unique_ptr<Sheet>& sheet, QScrollBar*& v, QScrollBar*& h, QWidget* parent)
        : QWidget(parent), m_sheet(sheet), m_v(v), m_h(h)
    {
        // Kept left to right in the right-to-left interface so that x grows to the right, matching
        // the offset arithmetic in paintEvent.
        setLayoutDirection(Qt::LeftToRight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_sheet)
            return;
        // The sheet's top is 4 − the vertical position, its left 6 − the horizontal one.
        const double left = 6 - (m_h ? m_h->value() : 0);
        const double top = 4 - (m_v ? m_v->value() : 0);
        p.translate(left, top);
        // The clip is given in translated coordinates, so (-left, -top) is the widget's top-left
        // corner and the clip covers exactly the widget.
        p.setClipRect(QRectF(-left, -top, width(), height()));
        m_sheet->draw(p);
    }

private:
    const std::unique_ptr<Sheet>& m_sheet;
    QScrollBar*& m_v;
    QScrollBar*& m_h;
};

int widthOf(SchoolSheetKind kind)
{
    // The screen width in twips passed to the constructor: 11475 for the two plain kinds, 10650
    // for the other two.
    return kind == SchoolSheetKind::Classes || kind == SchoolSheetKind::Teachers ? 11475 : 10650;
}

}  // namespace

SheetScreen::SheetScreen(const QString& name, const QString& caption, int widthTwips, bool landscapeBox,
                         QWidget* parent)
    : ScreenPattern(name, caption, widthTwips, parent)
{
    build(landscapeBox);
}

SheetScreen::SheetScreen(SchoolSheetKind kind, QWidget* parent)
    : SheetScreen(SchoolSheet::screenName(kind), SchoolSheet::caption(kind), widthOf(kind), true, parent)
{
    // Captures the kind so that refresh reloads the same sheet. Load errors are reported whatever
    // `quiet` says.
    m_load = [this, kind](Database& db, bool) {
        auto sheet = std::make_unique<SchoolSheet>();
        WaitCursor wait;
        if (DbError e = sheet->load(db, kind); e) {
            reportUnexpected(e);
            return false;
        }
        m_sheet = std::move(sheet);
        return true;
    };
    loadSheet(false);
}

void SheetScreen::loadSheet(bool quiet)
{
    showTables(ChangeNotice::everyTable());
    Database db;
    // On a failed open or load the method stops before sheetReady, so the wait label stays and the
    // scroll ranges keep their earlier values.
    if (!openMain(db) || !m_load(db, quiet))
        return;
    sheetReady();
}

// The sheet is drawn again from the tables as they are now.
void SheetScreen::refresh()
{
    loadSheet(true);
}

SheetScreen* SheetScreen::checkPrint(QWidget* parent)
{
    auto* screen = new SheetScreen(QStringLiteral("CHECK_PRINT"), QStringLiteral("طباعة تقرير كامل عن البيانات"),
                                   8895, false, parent);
    screen->m_load = [screen](Database& db, bool quiet) {
        auto sheet = std::make_unique<CheckSheet>();
        bool hasTeachers = false;
        {
            // The wait cursor lives in its own block so that it ends before the message below can
            // appear.
            WaitCursor wait;
            if (DbError e = sheet->load(db, hasTeachers); e) {
                reportUnexpected(e);
                return false;
            }
        }
        // A load that succeeds but finds no teachers still counts as failed; a quiet refresh skips
        // the message so that it does not pop up again.
        if (!hasTeachers) {
            if (!quiet)
                inform(QStringLiteral("يجب ادخال أسماء المدرسين أولا"));
            return false;
        }
        screen->m_sheet = std::move(sheet);
        return true;
    };
    screen->loadSheet(false);
    return screen;
}

void SheetScreen::build(bool landscapeBox)
{
    m_picture = new SheetPicture(m_sheet, m_vertical, m_horizontal, this);
    m_picture->setObjectName(QStringLiteral("TABLE_PIC"));
    m_picture->setMinimumSize(pixels(8000), pixels(4800));
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("V_SCROLL"));
    m_vertical->setSingleStep(30);
    m_vertical->setPageStep(300);
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("H_SCROLL"));
    m_horizontal->setSingleStep(30);
    m_horizontal->setPageStep(520);
    m_horizontal->setLayoutDirection(Qt::LeftToRight);
    for (QScrollBar* bar : {m_vertical, m_horizontal}) {
        // The ranges stay at zero until sheetReady knows the sheet's size; every value change
        // repaints the picture.
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, m_picture, qOverload<>(&QWidget::update));
    }

    auto spin = [this](const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        // The box admits -99 to 99, but pagesChanged pushes anything below 1 back to 1.
        box->setRange(-99, 99);
        box->setValue(1);
        return box;
    };
    m_across = spin("FWMAX_WIDTH");
    m_down = spin("FWMAX_LENGTH");
    auto* acrossLabel = new QLabel(QStringLiteral("1"), this);
    acrossLabel->setObjectName(QStringLiteral("MAX_WIDTH"));
    auto* downLabel = new QLabel(QStringLiteral("1"), this);
    downLabel->setObjectName(QStringLiteral("MAX_LENGTH"));
    connect(m_across, &QSpinBox::valueChanged, this, [this, acrossLabel] { pagesChanged(m_across, acrossLabel); });
    connect(m_down, &QSpinBox::valueChanged, this, [this, downLabel] { pagesChanged(m_down, downLabel); });

    auto* print = new QPushButton(QStringLiteral("طباعة"), this);
    print->setObjectName(QStringLiteral("FORM_1_UPDATE"));
    connect(print, &QPushButton::clicked, this, &SheetScreen::printSheet);
    auto* save = new QPushButton(PreviewOutput::saveCaption(), this);
    save->setObjectName(QStringLiteral("SAVE_PDF"));
    connect(save, &QPushButton::clicked, this, &SheetScreen::saveSheet);
    makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"));

    m_wait = new QLabel(QStringLiteral("لحظة من فضلك"), this);
    m_wait->setObjectName(QStringLiteral("WAIT_LABEL"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_picture, 0, 0);
    grid->addWidget(m_vertical, 0, 1);
    grid->addWidget(m_horizontal, 1, 0);
    auto* panel = new QHBoxLayout;
    panel->addWidget(new QLabel(QStringLiteral("عرض"), this));
    panel->addWidget(m_across);
    panel->addWidget(acrossLabel);
    panel->addWidget(new QLabel(QStringLiteral("طول"), this));
    panel->addWidget(m_down);
    panel->addWidget(downLabel);
    // Only school sheets get the landscape box, so m_landscape stays null on CHECK_PRINT; job()
    // checks for that.
    if (landscapeBox) {
        m_landscape = new QCheckBox(QStringLiteral("طباعة عرضية"), this);
        m_landscape->setObjectName(QStringLiteral("chkPorait"));
        panel->addWidget(m_landscape);
    }
    panel->addStretch();
    panel->addWidget(m_wait);
    panel->addWidget(print);
    panel->addWidget(save);
    panel->addWidget(exitButton());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(panel);
    fixSize();
}

void SheetScreen::sheetReady()
{
    const QSizeF size = m_sheet->size();
    // The ranges subtract 310 and 530 from the sheet's size. For example, a sheet 1000 wide gives
    // a horizontal range of 0 to 470, and one narrower than 530 gives 0, so it cannot scroll.
    m_vertical->setRange(0, qMax(0, int(size.height()) - 310));
    m_horizontal->setRange(0, qMax(0, int(size.width()) - 530));
    m_wait->hide();
    m_picture->update();
}

void SheetScreen::pagesChanged(QSpinBox* box, QLabel* label)
{
    // setValue fires valueChanged again, and that second call writes the label. A typed 0
    // therefore ends as box 1 and label "1".
    if (box->value() < 1) {
        box->setValue(1);
        return;
    }
    label->setText(QString::number(box->value()));
}

std::unique_ptr<SheetTiles> SheetScreen::job() const
{
    // Without "طباعة عرضية" the printer keeps its own orientation.
    const QPageLayout::Orientation orientation = m_landscape && m_landscape->isChecked()
        ? QPageLayout::Landscape
        : programPrinter().pageLayout().orientation();
    return std::make_unique<SheetTiles>(*m_sheet, windowTitle(), m_across->value(), m_down->value(), orientation);
}

void SheetScreen::printSheet()
{
    // job() dereferences the sheet, so nothing is printed or saved before one has loaded.
    if (!m_sheet)
        return;
    if (printOutput().print(*job()) == 0)
        inform(noPrinterText());
}

void SheetScreen::saveSheet()
{
    if (!m_sheet)
        return;
    PreviewOutput::saveAsPdf(*job(), this);
}
