// Draws the program's images into the folder given as argument 1 (default: the current
// folder). The PNG files next to this source were made with it; run it again after a
// change here and commit the pictures with the change:
//   cmake --build <build> --target tillor-drawimages
//   <build>/resources/tillor-drawimages resources/images
//
// Every picture is drawn on a 32-unit grid and rendered at its own pixel size, so the
// shapes stay crisp at 16 and 32 pixels; strokes sit on half pixels.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>

namespace {

enum class Style { Colour, Alternate, Grey, Connected };

QColor toGrey(const QColor& c, Style style)
{
    if (style != Style::Grey)
        return c;
    const int g = qGray(c.rgb());
    return QColor(g, g, g, c.alpha());
}

// A cash register seen from the front: paper roll, display, key block and drawer.
void drawRegister(QPainter& p, Style style)
{
    const QColor outline = toGrey(QColor(30, 40, 60), style);
    const QColor body = toGrey(QColor(45, 110, 200), style);
    const QColor bodyLight = toGrey(QColor(110, 170, 240), style);
    const QColor drawer = toGrey(QColor(35, 80, 150), style);
    QColor display = toGrey(QColor(60, 200, 90), style);
    if (style == Style::Alternate)
        display = QColor(250, 200, 40);
    p.setPen(QPen(outline, 1.0));

    // paper roll and slip
    p.setBrush(toGrey(QColor(250, 250, 250), style));
    p.drawRect(QRectF(18.5, 2.5, 9, 8));
    p.setPen(QPen(toGrey(QColor(150, 150, 150), style), 1.0));
    p.drawLine(QPointF(20.5, 5.5), QPointF(25.5, 5.5));
    p.drawLine(QPointF(20.5, 7.5), QPointF(25.5, 7.5));
    p.setPen(QPen(outline, 1.0));

    // display head
    p.setBrush(body);
    p.drawRect(QRectF(3.5, 6.5, 13, 7));
    p.setBrush(display);
    p.drawRect(QRectF(5.5, 8.5, 9, 3));

    // body with the key block
    QLinearGradient g(0, 12, 0, 24);
    g.setColorAt(0, bodyLight);
    g.setColorAt(1, body);
    p.setBrush(g);
    QPolygonF shape;
    shape << QPointF(2.5, 23.5) << QPointF(5.5, 12.5) << QPointF(29.5, 12.5) << QPointF(30.5, 23.5);
    p.drawPolygon(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(toGrey(QColor(240, 245, 255), style));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(9 + col * 4 - row * 0.5, 14.5 + row * 3, 2.5, 2));
    p.setBrush(toGrey(QColor(230, 60, 50), style));
    p.drawRect(QRectF(25, 17.5, 3, 4));
    p.setPen(QPen(outline, 1.0));

    // drawer
    p.setBrush(drawer);
    p.drawRect(QRectF(1.5, 23.5, 29, 6));
    p.setBrush(toGrey(QColor(200, 210, 225), style));
    p.drawRect(QRectF(12.5, 25.5, 7, 2));

    if (style == Style::Connected) {
        // a lit plug mark: the port is open
        p.setBrush(QColor(255, 210, 0));
        p.setPen(QPen(QColor(120, 80, 0), 1.0));
        QPolygonF bolt;
        bolt << QPointF(6, 0.5) << QPointF(1, 7) << QPointF(4.5, 7) << QPointF(2.5, 12)
             << QPointF(9, 4.5) << QPointF(5.5, 4.5) << QPointF(8, 0.5);
        p.drawPolygon(bolt);
    }
}

void drawMinimize(QPainter& p)
{
    p.setPen(QPen(QColor(30, 40, 60), 1.0));
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(3.5, 4.5, 25, 23));
    p.setBrush(QColor(45, 110, 200));
    p.drawRect(QRectF(3.5, 4.5, 25, 4));
    p.setBrush(QColor(30, 40, 60));
    p.drawRect(QRectF(8.5, 21.5, 15, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 110, 200));
    QPolygonF arrow;
    arrow << QPointF(13, 10) << QPointF(19, 10) << QPointF(19, 14) << QPointF(23, 14)
          << QPointF(16, 20) << QPointF(9, 14) << QPointF(13, 14);
    p.drawPolygon(arrow);
}

void drawRestore(QPainter& p)
{
    p.setPen(QPen(QColor(30, 40, 60), 1.0));
    p.setBrush(QColor(235, 240, 250));
    p.drawRect(QRectF(9.5, 3.5, 19, 15));
    p.setBrush(QColor(45, 110, 200));
    p.drawRect(QRectF(9.5, 3.5, 19, 4));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(3.5, 12.5, 19, 16));
    p.setBrush(QColor(45, 110, 200));
    p.drawRect(QRectF(3.5, 12.5, 19, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 80));
    QPolygonF up;
    up << QPointF(11, 27) << QPointF(15, 27) << QPointF(15, 22.5) << QPointF(18, 22.5)
       << QPointF(13, 17.5) << QPointF(8, 22.5) << QPointF(11, 22.5);
    p.drawPolygon(up);
}

void drawQuit(QPainter& p)
{
    p.setPen(QPen(QColor(120, 20, 20), 1.0));
    p.setBrush(QColor(215, 45, 40));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QPen cross(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void drawError(QPainter& p)
{
    p.setPen(QPen(QColor(120, 20, 20), 1.0));
    p.setBrush(QColor(215, 45, 40));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 6, 4, 14), 1.5, 1.5);
    p.drawEllipse(QRectF(13.5, 22, 5, 5));
}

void drawPass(QPainter& p)
{
    // a padlock
    p.setPen(QPen(QColor(90, 90, 100), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9.5, 3.5, 13, 16), 0, 180 * 16);
    p.drawLine(QPointF(9.5, 11.5), QPointF(9.5, 15));
    p.drawLine(QPointF(22.5, 11.5), QPointF(22.5, 15));
    p.setPen(QPen(QColor(110, 70, 0), 1.0));
    QLinearGradient g(0, 14, 0, 30);
    g.setColorAt(0, QColor(255, 215, 80));
    g.setColorAt(1, QColor(220, 160, 20));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(5.5, 14.5, 21, 15), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 50, 0));
    p.drawEllipse(QRectF(14, 18.5, 4, 4));
    p.drawRect(QRectF(15, 21, 2, 5));
}

void drawStop(QPainter& p)
{
    // an octagonal stop sign with a white bar
    QPolygonF octagon;
    const double a = 9.5, b = 22.5, lo = 1.5, hi = 30.5;
    octagon << QPointF(a, lo) << QPointF(b, lo) << QPointF(hi, a) << QPointF(hi, b)
            << QPointF(b, hi) << QPointF(a, hi) << QPointF(lo, b) << QPointF(lo, a);
    p.setPen(QPen(QColor(110, 10, 10), 1.0));
    p.setBrush(QColor(210, 30, 30));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 13.5, 18, 5));
}

void drawCheckBox(QPainter& p, bool checked)
{
    // 13 x 13 pixels, drawn one to one
    p.setPen(QPen(QColor(90, 100, 120), 1.0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(0.5, 0.5, 12, 12));
    if (!checked)
        return;
    QPen tick(QColor(20, 130, 40), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    QPolygonF mark;
    mark << QPointF(3, 6.5) << QPointF(5.5, 9.5) << QPointF(10, 3.5);
    p.drawPolyline(mark);
}

void drawSplash(QPainter& p, const QSize& size)
{
    // the logo: the register and the product name on a light band
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(245, 248, 255));
    g.setColorAt(1, QColor(210, 225, 245));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
    p.save();
    p.translate(8, (size.height() - 48) / 2.0);
    p.scale(1.5, 1.5);
    drawRegister(p, Style::Colour);
    p.restore();
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(size.height() / 2);
    p.setFont(font);
    p.setPen(QColor(30, 60, 120));
    p.drawText(QRectF(64, 0, size.width() - 70, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tillor"));
}

bool render(const QString& folder, const QString& name, QSize size,
            const std::function<void(QPainter&)>& draw, QSizeF grid = QSizeF(32, 32))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / grid.width(), size.height() / grid.height());
    draw(p);
    p.end();
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QSize icon(32, 32);
    bool ok = true;
    ok &= render(folder, "register-32.png", icon,
                 [](QPainter& p) { drawRegister(p, Style::Colour); });
    ok &= render(folder, "register-32_alt.png", icon,
                 [](QPainter& p) { drawRegister(p, Style::Alternate); });
    ok &= render(folder, "register-bw-32.png", icon,
                 [](QPainter& p) { drawRegister(p, Style::Grey); });
    ok &= render(folder, "register-on-32.png", icon,
                 [](QPainter& p) { drawRegister(p, Style::Connected); });
    ok &= render(folder, "minimize-32.png", icon, drawMinimize);
    ok &= render(folder, "restore-32.png", icon, drawRestore);
    ok &= render(folder, "quit-32.png", icon, drawQuit);
    ok &= render(folder, "error.png", QSize(48, 48), drawError);
    ok &= render(folder, "pass.png", QSize(48, 48), drawPass);
    ok &= render(folder, "stop.png", QSize(48, 48), drawStop);
    ok &= render(
        folder, "cbon.png", QSize(13, 13), [](QPainter& p) { drawCheckBox(p, true); },
        QSizeF(13, 13));
    ok &= render(
        folder, "cboff.png", QSize(13, 13), [](QPainter& p) { drawCheckBox(p, false); },
        QSizeF(13, 13));
    const QSize splash(200, 64);
    ok &= render(
        folder, "splash.png", splash, [splash](QPainter& p) { drawSplash(p, splash); },
        QSizeF(splash));
    return ok ? 0 : 1;
}
