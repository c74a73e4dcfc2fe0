// Draws the shapes of timetable.svg as timetable-N.png (no Qt Svg needed):
//   g++ -std=c++20 -fPIC drawicon.cpp -o drawicon $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen ./drawicon data/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // A rounded rectangle in a 256 by 256 design space: position, size, corner radius r and fill
    // colour.
    struct R { double x, y, w, h, r; QColor c; };
    const QColor white(0xff, 0xff, 0xff);
    // The shapes are drawn in array order, so the first, full-size tile is the background and the
    // rest lie on top of it.
    const R rects[] = {
        {16, 16, 224, 224, 32, QColor(0x1f, 0x5f, 0xa8)}, {40, 40, 176, 40, 6, white},
        {40, 92, 52, 36, 4, white}, {102, 92, 52, 36, 4, white}, {164, 92, 52, 36, 4, white},
        {40, 138, 52, 36, 4, white}, {164, 138, 52, 36, 4, white}, {40, 184, 52, 32, 4, white},
        {102, 184, 52, 32, 4, white}, {102, 138, 52, 36, 4, QColor(0xf2, 0xb7, 0x05)},
        {164, 184, 52, 32, 4, QColor(0x3c, 0xb3, 0x71)}};
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // This maps the 256-unit coordinates to the image; at 32 px the factor is 0.125, so the
        // 224-wide tile becomes 28 px.
        p.scale(size / 256.0, size / 256.0);
        p.setPen(Qt::NoPen);
        for (const R& r : rects) {
            p.setBrush(r.c);
            p.drawRoundedRect(QRectF(r.x, r.y, r.w, r.h), r.r, r.r);
        }
        p.end();
        // argv[1] is the output directory, and each size writes timetable-<size>.png there.
        img.save(QStringLiteral("%1/timetable-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size));
    }
}
