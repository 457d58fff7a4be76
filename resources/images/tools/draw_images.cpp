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

#include <algorithm>
#include <cmath>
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

struct Picture
{
    const char *name;
    int width;                            // points
    int height;                           // points
    std::function<void(QPainter &)> draw; // draws in points
};

QPen pen(const QColor &c, double w)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// Arrow of the pull-up footer: points up while the list is pulled, turned over when letting go
// loads the next page.
void drawArrow(QPainter &p)
{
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

// The face of a driving licence within `card`: the holder's portrait on the left, three lines of
// text on the right.
void drawCardFace(QPainter &p, const QColor &c, const QRectF &card, double lineWidth)
{
    const auto at = [&card](double x, double y) {
        return QPointF(card.left() + x * card.width(), card.top() + y * card.height());
    };
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at(0.24, 0.35), 0.095 * card.width(), 0.095 * card.width());
    QPainterPath shoulders;
    shoulders.moveTo(at(0.08, 0.8));
    shoulders.cubicTo(at(0.08, 0.5), at(0.4, 0.5), at(0.4, 0.8));
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setPen(pen(c, lineWidth));
    p.drawLine(at(0.5, 0.3), at(0.85, 0.3));
    p.drawLine(at(0.5, 0.52), at(0.85, 0.52));
    p.drawLine(at(0.5, 0.74), at(0.69, 0.74));
}

// A driving licence: a card with a portrait and text lines.
void drawLicence(QPainter &p, const QColor &c)
{
    p.setPen(pen(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 6, 26, 18), 3, 3);
    drawCardFace(p, c, QRectF(2, 6, 26, 18), 1.8);
}

// A car seen from the side.
void drawVehicle(QPainter &p, const QColor &c)
{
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
    // The window and the gaps around the wheels are cut out, so that a tinted tab icon keeps them.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath window;
    window.moveTo(7.5, 13);
    window.lineTo(10, 9);
    window.lineTo(21, 9);
    window.lineTo(23.5, 13);
    window.closeSubpath();
    p.drawPath(window);
    p.drawEllipse(QPointF(8.5, 21.5), 4.0, 4.0);
    p.drawEllipse(QPointF(21.5, 21.5), 4.0, 4.0);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawEllipse(QPointF(8.5, 21.5), 3.2, 3.2);
    p.drawEllipse(QPointF(21.5, 21.5), 3.2, 3.2);
}

// A traffic light.
void drawTraffic(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(9, 1.5, 12, 25), 4, 4);
    p.drawRect(QRectF(13.5, 26, 3, 3));
    // The lamps are cut out, so that a tinted tab icon keeps them.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(15, 7), 2.7, 2.7);
    p.drawEllipse(QPointF(15, 14), 2.7, 2.7);
    p.drawEllipse(QPointF(15, 21), 2.7, 2.7);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A person: the account.
void drawPerson(QPainter &p, const QColor &c, double cx, double top, double size)
{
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
void drawLock(QPainter &p, const QColor &c)
{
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
void drawBadge(QPainter &p)
{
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
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// Placeholder of an identity document photo: the front with a portrait frame.
void drawCardFront(QPainter &p)
{
    p.setPen(pen(kLightGrey, 2.0));
    p.setBrush(QColor(246, 247, 250));
    p.drawRoundedRect(QRectF(2, 2, 136, 86), 8, 8);
    p.setPen(pen(kLightGrey, 3.0));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(14, 20 + 14 * i), QPointF(i == 3 ? 60 : 78, 20 + 14 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 228, 236));
    p.drawRoundedRect(QRectF(92, 14, 34, 44), 4, 4);
    drawPerson(p, kLightGrey.darker(110), 109, 20, 34);
    p.setPen(pen(kBlue, 3.0));
    p.drawLine(QPointF(62, 66), QPointF(78, 66));
    p.drawLine(QPointF(70, 58), QPointF(70, 74));
}

// Placeholder of an identity document photo: the back with an emblem.
void drawCardBack(QPainter &p)
{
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

// ---- the business menus' tiles ------------------------------------------------------------
// Every tile is a rounded square in the colour of its kind of business (reissue, booking, contact
// change, business query, appointment query) with a white pictogram; the details of a pictogram
// are cut out in the tile's colour. A small white badge at the lower right tells what the item
// acts on (a driving licence, a vehicle) or, for the reissues, that a new document is issued.
const QColor kReissue(229, 124, 47);
const QColor kBooking(46, 160, 98);
const QColor kContact(134, 88, 186);
const QColor kQuery(91, 112, 185);
const QColor kAppointmentQuery(24, 150, 160);

void drawTile(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(2, 2, 56, 56), 13, 13);
}

enum class Badge
{
    Reissue,
    Licence,
    Vehicle
};

// A small car seen from the side, `width` wide, its wheels on `base`.
void drawSmallCar(QPainter &p, const QColor &c, double left, double base, double width)
{
    const double k = width / 26.0;
    QPainterPath body;
    body.moveTo(left, base - 2 * k);
    body.lineTo(left, base - 7 * k);
    body.lineTo(left + 4 * k, base - 8 * k);
    body.lineTo(left + 8 * k, base - 13 * k);
    body.lineTo(left + 18 * k, base - 13 * k);
    body.lineTo(left + 22 * k, base - 8 * k);
    body.lineTo(left + 26 * k, base - 7 * k);
    body.lineTo(left + 26 * k, base - 2 * k);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    p.drawEllipse(QPointF(left + 6.5 * k, base - 1.5 * k), 2.8 * k, 2.8 * k);
    p.drawEllipse(QPointF(left + 19.5 * k, base - 1.5 * k), 2.8 * k, 2.8 * k);
}

// The badge at the lower right, set off from the pictogram by a ring of the tile's colour.
void drawItemBadge(QPainter &p, const QColor &tile, Badge badge)
{
    const QPointF centre(44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawEllipse(centre, 12.5, 12.5);
    p.setBrush(kWhite);
    p.drawEllipse(centre, 10, 10);
    switch (badge) {
    case Badge::Reissue:
        p.setPen(pen(tile, 2.8));
        p.drawLine(QPointF(44, 38.5), QPointF(44, 49.5));
        p.drawLine(QPointF(38.5, 44), QPointF(49.5, 44));
        break;
    case Badge::Licence:
        p.setPen(pen(tile, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(37.5, 39.5, 13, 9), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawEllipse(QPointF(41, 43), 1.6, 1.6);
        p.drawRect(QRectF(44, 42, 4.5, 1.3));
        p.drawRect(QRectF(44, 45, 4.5, 1.3));
        break;
    case Badge::Vehicle:
        drawSmallCar(p, tile, 36.5, 48, 15);
        break;
    }
}

// A driving licence: a card with the holder's portrait and lines of text. A lost one is only a
// dashed outline; a damaged one is torn across.
enum class CardState
{
    Whole,
    Lost,
    Torn
};

void drawLicenceCard(QPainter &p, const QColor &tile, CardState state)
{
    const QRectF card(8, 14, 38, 27);
    const QColor detail = state == CardState::Lost ? kWhite : tile;
    if (state == CardState::Lost) {
        QPen dashed = pen(kWhite, 2.4);
        dashed.setDashPattern({2.2, 1.8});
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(1.2, 1.2, -1.2, -1.2), 3.5, 3.5);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRoundedRect(card, 4, 4);
    }
    drawCardFace(p, detail, card, 2.2);
    if (state == CardState::Torn) {
        QPainterPath tear;
        tear.moveTo(29, 12);
        tear.lineTo(25, 20);
        tear.lineTo(31, 25);
        tear.lineTo(26, 32);
        tear.lineTo(31, 36);
        tear.lineTo(28, 43);
        p.setPen(pen(tile, 3.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tear);
    }
}

// A wall calendar with two rings; `mark` draws on its face.
void drawCalendar(QPainter &p, const QColor &tile, const std::function<void()> &mark)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(9, 13, 34, 31), 4, 4);
    p.setBrush(tile);
    p.drawRect(QRectF(9, 20, 34, 2));
    p.setPen(pen(kWhite, 3.0));
    p.drawLine(QPointF(17, 9), QPointF(17, 15));
    p.drawLine(QPointF(35, 9), QPointF(35, 15));
    p.setPen(pen(tile, 1.4));
    p.drawLine(QPointF(17, 13), QPointF(17, 17));
    p.drawLine(QPointF(35, 13), QPointF(35, 17));
    mark();
}

// A magnifying glass in the tile's colour, lens centred at (x, y).
void drawMagnifier(QPainter &p, const QColor &tile, double x, double y, double r)
{
    p.setPen(pen(tile, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(pen(tile, 3.4));
    p.drawLine(QPointF(x + r * 0.72, y + r * 0.72), QPointF(x + r * 1.55, y + r * 1.55));
}

void drawBookingCalendar(QPainter &p, const QColor &tile)
{
    drawCalendar(p, tile, [&] {
        p.setPen(pen(tile, 3.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(17, 32);
        tick.lineTo(23, 38);
        tick.lineTo(34, 27);
        p.drawPath(tick);
    });
}

void drawQueriedCalendar(QPainter &p, const QColor &tile)
{
    drawCalendar(p, tile, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        for (double x : {31.0, 37.0})
            for (double y : {26.5, 31.5})
                p.drawRect(QRectF(x - 1.5, y - 1.5, 3, 3));
        drawMagnifier(p, tile, 19.5, 30.5, 5.2);
    });
}

// A page of text with a folded corner, searched with a magnifying glass.
void drawQueriedPage(QPainter &p, const QColor &tile)
{
    QPainterPath page;
    page.moveTo(11, 9);
    page.lineTo(32, 9);
    page.lineTo(41, 18);
    page.lineTo(41, 47);
    page.lineTo(11, 47);
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(32, 9);
    fold.lineTo(32, 18);
    fold.lineTo(41, 18);
    p.setPen(pen(tile, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    p.setPen(pen(tile, 2.2));
    p.drawLine(QPointF(16, 17), QPointF(27, 17));
    p.drawLine(QPointF(16, 23), QPointF(35, 23));
    p.drawLine(QPointF(16, 29), QPointF(24, 29));
    drawMagnifier(p, tile, 21, 36, 5.2);
}

// A mobile phone and a pencil: the contact data change.
void drawContactChange(QPainter &p, const QColor &tile)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(10, 9, 20, 35), 4, 4);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(13, 14, 14, 21), 1.5, 1.5);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(20, 39.5), 1.8, 1.8);
    p.setPen(pen(kWhite, 1.8));
    p.drawLine(QPointF(16, 20), QPointF(24, 20));
    p.drawLine(QPointF(16, 25), QPointF(24, 25));
    p.drawLine(QPointF(16, 30), QPointF(21, 30));
    // The pencil, leaning over to the lower left.
    p.save();
    p.translate(37, 22);
    p.rotate(35);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(-3.2, -14, 6.4, 20), 1.2, 1.2);
    QPainterPath tip;
    tip.moveTo(-3.2, 7.2);
    tip.lineTo(3.2, 7.2);
    tip.lineTo(0, 13);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setPen(pen(tile, 1.2));
    p.drawLine(QPointF(-3.2, -9.5), QPointF(3.2, -9.5));
    p.restore();
}

// A number plate: a white plate with its rim and its characters in the tile's colour.
void drawPlate(QPainter &p, const QColor &tile, const QRectF &plate)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(plate, 2.5, 2.5);
    p.setPen(pen(tile, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(1.8, 1.8, -1.8, -1.8), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    const double h = plate.height() - 7.6;
    const double top = plate.top() + 3.8;
    const double step = (plate.width() - 8) / 7.0;
    for (int i = 0; i < 7; ++i) {
        if (i == 2) {
            p.drawEllipse(QPointF(plate.left() + 4 + step * (i + 0.5), plate.center().y()), 0.9, 0.9);
            continue;
        }
        p.drawRect(QRectF(plate.left() + 4 + step * i + step * 0.22, top, step * 0.56, h));
    }
}

// A car coming head-on along a road, its number plate in front: the plate to reissue, and the
// traffic on the roads.
void drawCarAndPlate(QPainter &p, const QColor &tile)
{
    QPainterPath road;
    road.moveTo(22, 36);
    road.lineTo(38, 36);
    road.lineTo(56, 58);
    road.lineTo(4, 58);
    road.closeSubpath();
    p.save();
    p.setClipPath([] {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(2, 2, 56, 56), 13, 13);
        return clip;
    }());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(road);
    p.restore();
    QPainterPath body;
    body.moveTo(15, 22);
    body.lineTo(19, 12);
    body.quadTo(20, 10, 23, 10);
    body.lineTo(37, 10);
    body.quadTo(40, 10, 41, 12);
    body.lineTo(45, 22);
    body.quadTo(49, 23, 49, 27);
    body.lineTo(49, 40);
    body.lineTo(11, 40);
    body.lineTo(11, 27);
    body.quadTo(11, 23, 15, 22);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(12, 38, 8, 8), 2, 2);
    p.drawRoundedRect(QRectF(40, 38, 8, 8), 2, 2);
    p.setBrush(tile);
    QPainterPath windscreen;
    windscreen.moveTo(18.5, 21);
    windscreen.lineTo(22, 13.5);
    windscreen.lineTo(38, 13.5);
    windscreen.lineTo(41.5, 21);
    windscreen.closeSubpath();
    p.drawPath(windscreen);
    p.drawEllipse(QPointF(16.5, 27.5), 2.6, 2.6);
    p.drawEllipse(QPointF(43.5, 27.5), 2.6, 2.6);
    // The plate stands out of the bumper, larger than life.
    p.drawRoundedRect(QRectF(13, 30, 34, 15), 3.5, 3.5);
    drawPlate(p, tile, QRectF(14.5, 31.5, 31, 12));
}

// A vehicle licence: an open booklet, the car on the left page, its data on the right.
void drawVehicleLicence(QPainter &p, const QColor &tile)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(6, 14, 21, 28), 3, 3);
    p.drawRoundedRect(QRectF(28, 14, 21, 28), 3, 3);
    drawSmallCar(p, tile, 9, 31, 15);
    p.setPen(pen(tile, 2.0));
    p.drawLine(QPointF(10, 36), QPointF(22, 36));
    p.drawLine(QPointF(32, 21), QPointF(44, 21));
    p.drawLine(QPointF(32, 27), QPointF(40, 27));
}

// The inspection mark: a round windscreen sticker with a tick.
void drawInspectionMark(QPainter &p, const QColor &tile)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(26, 27), 17, 17);
    p.setPen(pen(tile, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, 27), 13.5, 13.5);
    p.setPen(pen(tile, 3.4));
    QPainterPath tick;
    tick.moveTo(19, 27);
    tick.lineTo(24.5, 32.5);
    tick.lineTo(33.5, 21.5);
    p.drawPath(tick);
}

// A tile: colour, pictogram, badge.
std::function<void(QPainter &)> tile(const QColor &c, void (*pictogram)(QPainter &, const QColor &), Badge badge)
{
    return [c, pictogram, badge](QPainter &p) {
        drawTile(p, c);
        pictogram(p, c);
        drawItemBadge(p, c, badge);
    };
}

std::vector<Picture> pictures()
{
    return {
        {"arrow.png", 27, 44, drawArrow},
        {"logo.png", 100, 100, drawBadge},
        {"tab_licence.png", 30, 30, [](QPainter &p) { drawLicence(p, kBlue); }},
        {"tab_vehicle.png", 30, 30, [](QPainter &p) { drawVehicle(p, kBlue); }},
        {"tab_traffic.png", 30, 30, [](QPainter &p) { drawTraffic(p, kBlue); }},
        {"tab_account.png", 30, 30, [](QPainter &p) { drawPerson(p, kBlue, 15, 3, 24); }},
        {"field_user.png", 20, 20, [](QPainter &p) { drawPerson(p, kGrey, 10, 2, 16); }},
        {"field_password.png", 20, 20, [](QPainter &p) { drawLock(p, kGrey); }},
        {"card_front.png", 140, 90, drawCardFront},
        {"card_back.png", 140, 90, drawCardBack},
        // The licence menu.
        {"drv_ysbz.png", 60, 60,
            tile(
                kReissue, [](QPainter &p, const QColor &c) { drawLicenceCard(p, c, CardState::Lost); },
                Badge::Reissue)},
        {"drv_shbz.png", 60, 60,
            tile(
                kReissue, [](QPainter &p, const QColor &c) { drawLicenceCard(p, c, CardState::Torn); },
                Badge::Reissue)},
        {"drv_ywyy.png", 60, 60, tile(kBooking, drawBookingCalendar, Badge::Licence)},
        {"drv_lxfsbg.png", 60, 60, tile(kContact, drawContactChange, Badge::Licence)},
        {"drv_ywblcx.png", 60, 60, tile(kQuery, drawQueriedPage, Badge::Licence)},
        {"drv_ywyycx.png", 60, 60, tile(kAppointmentQuery, drawQueriedCalendar, Badge::Licence)},
        // The vehicle menu; its first picture is also the traffic menu's item.
        {"veh_blhp.png", 60, 60,
            [](QPainter &p) {
                drawTile(p, kReissue);
                drawCarAndPlate(p, kReissue);
            }},
        {"veh_ywyy.png", 60, 60, tile(kBooking, drawBookingCalendar, Badge::Vehicle)},
        {"veh_blxsz.png", 60, 60, tile(kReissue, drawVehicleLicence, Badge::Reissue)},
        {"veh_lxfsbg.png", 60, 60, tile(kContact, drawContactChange, Badge::Vehicle)},
        {"veh_bljyhgbz.png", 60, 60, tile(kReissue, drawInspectionMark, Badge::Reissue)},
        {"veh_ywblcx.png", 60, 60, tile(kQuery, drawQueriedPage, Badge::Vehicle)},
        {"veh_ywyycx.png", 60, 60, tile(kAppointmentQuery, drawQueriedCalendar, Badge::Vehicle)},
    };
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    std::vector<QImage> drawn;
    for (const Picture &pic : pictures()) {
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
        for (const QImage &image : drawn) {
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
        if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG"))
            return 1;
    }
    return 0;
}
