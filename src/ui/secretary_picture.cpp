/*
 * Paints the secretary in code. It fills a pixmap of the requested size, then draws from back to
 * front: window, desk, suit, collar, neck and face, hair, eyes, smile and frame. Every coordinate
 * is a fraction of the width or height, so the figure scales with whatever size is asked for, and
 * each shape is mirrored about the centre line cx.
 */
#include "ui/secretary_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace gh::ui {

QPixmap secretaryPixmap(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(220, 232, 248));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const qreal cx = w / 2;

    // Desk line and an office window behind her.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 210, 235));
    painter.drawRect(QRectF(w * 0.06, h * 0.08, w * 0.3, h * 0.45));
    painter.setBrush(QColor(150, 110, 80));
    painter.drawRect(QRectF(0, h * 0.86, w, h * 0.14));

    // Suit.
    QPainterPath body;
    body.moveTo(cx - w * 0.3, h * 0.88);
    body.quadTo(cx - w * 0.28, h * 0.58, cx, h * 0.56);
    body.quadTo(cx + w * 0.28, h * 0.58, cx + w * 0.3, h * 0.88);
    body.closeSubpath();
    painter.setBrush(QColor(40, 50, 90));
    painter.drawPath(body);
    // Blouse collar.
    QPainterPath collar;
    collar.moveTo(cx - w * 0.07, h * 0.57);
    collar.lineTo(cx, h * 0.74);
    collar.lineTo(cx + w * 0.07, h * 0.57);
    collar.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(collar);
    // Neck and face.
    painter.setBrush(QColor(246, 214, 188));
    painter.drawRect(QRectF(cx - w * 0.035, h * 0.46, w * 0.07, h * 0.12));
    painter.drawEllipse(QPointF(cx, h * 0.36), w * 0.11, h * 0.17);
    // Hair.
    painter.setBrush(QColor(50, 30, 20));
    QPainterPath hair;
    hair.moveTo(cx - w * 0.12, h * 0.42);
    hair.quadTo(cx - w * 0.15, h * 0.14, cx, h * 0.16);
    hair.quadTo(cx + w * 0.15, h * 0.14, cx + w * 0.12, h * 0.42);
    // These two curves come back from the right temple to the left along a lower arc. The closed
    // shape is therefore a band over the top of the face, and because it is drawn after the face
    // it covers the face's upper part.
    hair.quadTo(cx + w * 0.1, h * 0.26, cx, h * 0.25);
    hair.quadTo(cx - w * 0.1, h * 0.26, cx - w * 0.12, h * 0.42);
    painter.drawPath(hair);
    // Eyes and smile.
    painter.setBrush(QColor(40, 30, 30));
    painter.drawEllipse(QPointF(cx - w * 0.04, h * 0.36), w * 0.012, h * 0.015);
    painter.drawEllipse(QPointF(cx + w * 0.04, h * 0.36), w * 0.012, h * 0.015);
    painter.setPen(QPen(QColor(170, 80, 80), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. Starting at 200° and sweeping 140° reaches 340°,
    // which runs along the bottom of the small ellipse and turns up at both ends into a smile.
    painter.drawArc(QRectF(cx - w * 0.03, h * 0.4, w * 0.06, h * 0.05), 200 * 16, 140 * 16);
    // Frame.
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    // The half-pixel offset centres the 1-pixel pen on whole pixels. The size w - 1 by h - 1 keeps
    // the right and bottom edges inside the pixmap.
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}

}  // namespace gh::ui
