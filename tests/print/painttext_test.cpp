#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "print/painttext.h"
#include "print/printfont.h"

namespace {

const QString Finding = QStringLiteral("المدرس  ( أحمد سالم ) للمادة ( علوم ) الفصل ( 1 ) يرجى");

void paintFinding(QPainter& p, Qt::Alignment align)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(PrintFont::font(24));
    PaintText::draw(p, QRectF(10, 10, 780, 60), Finding, align);
}

// The box around the dark pixels of an image.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage blank()
{
    QImage image(800, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A picture lays the characters of a text out again, left to right, when it
// is played (the print preview records its pages in pictures): there a text
// goes as outlines, in the place the text itself takes.
TEST(PaintText, APictureGetsTheTextAsOutlinesInItsPlace)
{
    const Qt::Alignment alignments[] = {Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
                                        Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom};
    for (Qt::Alignment align : alignments) {
        QImage direct = blank();
        {
            QPainter p(&direct);
            paintFinding(p, align);
        }
        QPicture picture;
        {
            QPainter p(&picture);
            paintFinding(p, align);
        }
        QImage played = blank();
        {
            QPainter p(&played);
            p.drawPicture(0, 0, picture);
        }
        const QRect a = inkBox(direct), b = inkBox(played);
        ASSERT_FALSE(a.isEmpty());
        for (const auto& [da, db] : {std::pair{a.left(), b.left()}, {a.right(), b.right()}, {a.top(), b.top()},
                                     {a.bottom(), b.bottom()}})
            EXPECT_NEAR(da, db, 3) << int(align);

        // Played into a PDF file, the picture leaves no text to lay out.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("played.pdf"));
        {
            QPdfWriter pdf(path);
            QPainter p(&pdf);
            p.drawPicture(0, 0, picture);
        }
        EXPECT_TRUE(pdfText(path).trimmed().isEmpty()) << pdfText(path).toStdString();
    }
}

}  // namespace
