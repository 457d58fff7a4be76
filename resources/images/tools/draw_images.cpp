// Draws the application's pictures into a folder (default: the current one).
//
//   draw_images [OUTPUT_DIR [SHEET.png]]
//
// With SHEET.png it also writes every picture side by side on white, for looking at them.
// Every picture is drawn with QPainter at twice its size in points, so it stays sharp when the
// window is scaled; the palette is the application's blue (91, 112, 185) with greys.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kScale = 2;
const QColor kBlue(91, 112, 185);
const QColor kDarkBlue(52, 70, 140);
const QColor kGrey(142, 142, 147);
const QColor kLightGrey(210, 212, 218);
const QColor kWhite(255, 255, 255);

struct Picture {
    const char* name;
    int width;   // points
    int height;  // points
    std::function<void(QPainter&)> draw;  // draws in points
};

QPen pen(const QColor& c, double w) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Arrow of the pull-up footer: points up while the list is pulled, turned over when letting go
// loads the next page.
void drawArrow(QPainter& p) {
    p.setPen(pen(kGrey, 3.0));
    p.drawLine(QPointF(13.5, 10), QPointF(13.5, 38));
    QPainterPath head;
    head.moveTo(13.5, 3);
    head.lineTo(4, 15);
    head.lineTo(23, 15);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPath(head);
}

// A driving licence: a card with a portrait and text lines.
void drawLicence(QPainter& p, const QColor& c) {
    p.setPen(pen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 6, 26, 18), 3, 3);
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(9.5, 12.5), 2.6, 2.6);
    QPainterPath body;
    body.moveTo(5, 20.5);
    body.cubicTo(5, 16, 14, 16, 14, 20.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(pen(c, 1.8));
    p.drawLine(QPointF(17, 12), QPointF(25, 12));
    p.drawLine(QPointF(17, 16), QPointF(25, 16));
    p.drawLine(QPointF(17, 20), QPointF(22, 20));
}

// A car seen from the side.
void drawVehicle(QPainter& p, const QColor& c) {
    QPainterPath body;
    body.moveTo(2, 21);
    body.lineTo(2, 16);
    body.quadTo(2, 14, 5, 13.5);
    body.lineTo(8, 8.5);
    body.quadTo(9, 7, 11, 7);
    body.lineTo(20, 7);
    body.quadTo(22, 7, 23, 8.5);
    body.lineTo(26, 13.5);
    body.quadTo(28, 14, 28, 16);
    body.lineTo(28, 21);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    p.setBrush(kWhite);
    QPainterPath window;
    window.moveTo(7.5, 13);
    window.lineTo(10, 9);
    window.lineTo(21, 9);
    window.lineTo(23.5, 13);
    window.closeSubpath();
    p.drawPath(window);
    p.setBrush(c);
    p.setPen(pen(kWhite, 1.5));
    p.drawEllipse(QPointF(8.5, 21.5), 3.2, 3.2);
    p.drawEllipse(QPointF(21.5, 21.5), 3.2, 3.2);
}

// A traffic light.
void drawTraffic(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(9, 1.5, 12, 25), 4, 4);
    p.drawRect(QRectF(13.5, 26, 3, 3));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(15, 7), 2.7, 2.7);
    p.drawEllipse(QPointF(15, 14), 2.7, 2.7);
    p.drawEllipse(QPointF(15, 21), 2.7, 2.7);
}

// A person: the account.
void drawPerson(QPainter& p, const QColor& c, double cx, double top, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = size * 0.2;
    p.drawEllipse(QPointF(cx, top + r), r, r);
    QPainterPath body;
    const double w = size * 0.42;
    const double y = top + size;
    body.moveTo(cx - w, y);
    body.cubicTo(cx - w, top + size * 0.48, cx + w, top + size * 0.48, cx + w, y);
    body.closeSubpath();
    p.drawPath(body);
}

// A padlock: the password field.
void drawLock(QPainter& p, const QColor& c) {
    p.setPen(pen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 2.5, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(6, 7.5), QPointF(6, 9));
    p.drawLine(QPointF(14, 7.5), QPointF(14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(4, 9, 12, 9), 2, 2);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(10, 13.5), 1.5, 1.5);
}

// The badge of the start and login screens: a shield with a road running into it.
void drawBadge(QPainter& p) {
    QPainterPath shield;
    shield.moveTo(50, 4);
    shield.lineTo(90, 18);
    shield.cubicTo(90, 62, 74, 84, 50, 96);
    shield.cubicTo(26, 84, 10, 62, 10, 18);
    shield.closeSubpath();
    QLinearGradient fill(0, 0, 0, 100);
    fill.setColorAt(0, kBlue.lighter(115));
    fill.setColorAt(1, kDarkBlue);
    p.setPen(pen(kWhite, 3.0));
    p.setBrush(fill);
    p.drawPath(shield);
    QPainterPath road;
    road.moveTo(44, 30);
    road.lineTo(56, 30);
    road.lineTo(70, 82);
    road.cubicTo(62, 88, 38, 88, 30, 82);
    road.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawPath(road);
    p.setPen(pen(kBlue, 2.6));
    for (double y = 38; y < 82; y += 12) {
        const double t = (y - 30) / 52.0;
        p.drawLine(QPointF(50, y), QPointF(50, y + 5 + 2 * t));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    QPainterPath star;
    const double cx = 50, cy = 19, outer = 6.5, inner = 2.8;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// Placeholder of an identity document photo: the front with a portrait frame.
void drawCardFront(QPainter& p) {
    p.setPen(pen(kLightGrey, 2.0));
    p.setBrush(QColor(246, 247, 250));
    p.drawRoundedRect(QRectF(2, 2, 136, 86), 8, 8);
    p.setPen(pen(kLightGrey, 3.0));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(14, 20 + 14 * i), QPointF(i == 3 ? 60 : 78, 20 + 14 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 228, 236));
    p.drawRoundedRect(QRectF(92, 14, 34, 44), 4, 4);
    drawPerson(p, kLightGrey.darker(110), 109, 20, 34);
    p.setPen(pen(kBlue, 3.0));
    p.drawLine(QPointF(62, 66), QPointF(78, 66));
    p.drawLine(QPointF(70, 58), QPointF(70, 74));
}

// Placeholder of an identity document photo: the back with an emblem.
void drawCardBack(QPainter& p) {
    p.setPen(pen(kLightGrey, 2.0));
    p.setBrush(QColor(246, 247, 250));
    p.drawRoundedRect(QRectF(2, 2, 136, 86), 8, 8);
    p.setPen(pen(kLightGrey, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(28, 28), 14, 14);
    p.drawEllipse(QPointF(28, 28), 7, 7);
    p.setPen(pen(kLightGrey, 3.0));
    p.drawLine(QPointF(54, 22), QPointF(124, 22));
    p.drawLine(QPointF(54, 34), QPointF(110, 34));
    p.drawLine(QPointF(20, 60), QPointF(56, 60));
    p.drawLine(QPointF(84, 60), QPointF(122, 60));
    p.drawLine(QPointF(20, 74), QPointF(56, 74));
    p.setPen(pen(kBlue, 3.0));
    p.drawLine(QPointF(62, 66), QPointF(78, 66));
    p.drawLine(QPointF(70, 58), QPointF(70, 74));
}

// A menu tile: a rounded blue square with a white traffic light on it.
void drawTrafficTile(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2, 2, 56, 56), 13, 13);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(22, 10, 16, 34), 5, 5);
    p.drawRect(QRectF(28, 44, 4, 6));
    p.setBrush(kBlue);
    for (double y : {18.0, 27.0, 36.0}) p.drawEllipse(QPointF(30, y), 3.6, 3.6);
}

std::vector<Picture> pictures() {
    return {
        {"arrow.png", 27, 44, drawArrow},
        {"logo.png", 100, 100, drawBadge},
        {"tab_licence.png", 30, 30, [](QPainter& p) { drawLicence(p, kBlue); }},
        {"tab_vehicle.png", 30, 30, [](QPainter& p) { drawVehicle(p, kBlue); }},
        {"tab_traffic.png", 30, 30, [](QPainter& p) { drawTraffic(p, kBlue); }},
        {"tab_account.png", 30, 30, [](QPainter& p) { drawPerson(p, kBlue, 15, 3, 24); }},
        {"field_user.png", 20, 20, [](QPainter& p) { drawPerson(p, kGrey, 10, 2, 16); }},
        {"field_password.png", 20, 20, [](QPainter& p) { drawLock(p, kGrey); }},
        {"card_front.png", 140, 90, drawCardFront},
        {"card_back.png", 140, 90, drawCardBack},
        {"veh_blhp.png", 60, 60, drawTrafficTile},
    };
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    std::vector<QImage> drawn;
    for (const Picture& pic : pictures()) {
        QImage image(pic.width * kScale, pic.height * kScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        pic.draw(painter);
        painter.end();
        image.setDevicePixelRatio(kScale);
        const QString path = QDir(out).filePath(QString::fromLatin1(pic.name));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        drawn.push_back(image);
    }
    if (argc > 2) {
        int width = 0, height = 0;
        for (const QImage& image : drawn) {
            width += image.width() + 20;
            height = std::max(height, image.height());
        }
        QImage sheet(width + 20, height + 40, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int x = 20;
        for (QImage image : drawn) {
            image.setDevicePixelRatio(1);
            painter.drawImage(x, 20, image);
            x += image.width() + 20;
        }
        painter.end();
        if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
    }
    return 0;
}
