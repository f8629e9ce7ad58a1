#include "core/Pictures.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures {

namespace {

const QColor kLeaf(0x3c, 0x6e, 0x47);
const QColor kStraw(0xc8, 0x9b, 0x5a);
const QColor kBird(0xf2, 0xc0, 0x2c);

void drawBirdOnNest(QPainter& p, const QRectF& r)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
    p.setRenderHint(QPainter::Antialiasing);

    // Nest: a bowl of straw.
    QPainterPath nest;
    nest.moveTo(12, 62);
    nest.cubicTo(18, 92, 82, 92, 88, 62);
    nest.cubicTo(70, 70, 30, 70, 12, 62);
    p.setPen(QPen(kStraw.darker(140), 1.6));
    p.setBrush(kStraw);
    p.drawPath(nest);
    p.setPen(QPen(kStraw.darker(170), 1.0));
    for (int i = 0; i < 6; ++i)
        p.drawArc(QRectF(16 + i * 10, 64 + (i % 2) * 4, 22, 12), 200 * 16, 140 * 16);

    // Bird: body, head, wing, tail, beak and eye.
    p.setPen(QPen(kBird.darker(160), 1.4));
    p.setBrush(kBird);
    QPainterPath tail;
    tail.moveTo(30, 52);
    tail.lineTo(10, 40);
    tail.lineTo(16, 56);
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QRectF(24, 34, 46, 32));
    p.drawEllipse(QRectF(56, 18, 24, 24));
    p.setBrush(kBird.darker(125));
    QPainterPath wing;
    wing.moveTo(34, 46);
    wing.cubicTo(44, 36, 58, 40, 60, 50);
    wing.cubicTo(52, 58, 40, 58, 34, 46);
    p.drawPath(wing);
    p.setBrush(QColor(0xe0, 0x6c, 0x1f));
    QPainterPath beak;
    beak.moveTo(79, 28);
    beak.lineTo(90, 31);
    beak.lineTo(79, 34);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(69, 25, 4.5, 4.5));
    p.restore();
}

} // namespace

QPixmap logo(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawBirdOnNest(p, QRectF(0, 0, size, size));
    return pm;
}

QPixmap background(const QSize& size)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(0xee, 0xf3, 0xe6));
    g.setColorAt(1, QColor(0xd5, 0xe3, 0xcf));
    p.fillRect(pm.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves along the bottom edge.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < pm.width() / 60 + 2; ++i) {
        QColor c = kLeaf;
        c.setAlpha(40 + (i % 3) * 15);
        p.setBrush(c);
        p.save();
        p.translate(i * 60 + 20, pm.height() - 10);
        p.rotate(-30 - (i % 4) * 10);
        p.drawEllipse(QRectF(0, -10, 70, 22));
        p.restore();
    }
    const int s = std::min(pm.width(), pm.height()) / 3;
    p.setOpacity(0.18);
    drawBirdOnNest(p, QRectF(pm.width() - s - 40, pm.height() - s - 40, s, s));
    return pm;
}

QIcon appIcon()
{
    QIcon icon;
    for (int s : {16, 32, 48, 64, 128})
        icon.addPixmap(logo(s));
    return icon;
}

} // namespace Pictures
