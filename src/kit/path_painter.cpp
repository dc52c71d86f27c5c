/*
 * Renders one trial's path as a square image and saves such images to disk. paintPath works from
 * back to front: the graph, the shortest path, the moves, the start and goal marks, then the texts
 * and the colour key, so each layer may cover those before it. writePathPicture wraps it with the
 * folder and the file, and reports failure as text. writeQueuedPathPictures runs that for each
 * drawing it takes from the queue and files the outcome under written or failed.
 */
#include "kit/path_painter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace kit {

namespace {

// The fourth number of Shortest is its alpha: at 150 of 255 the grey graph still shows through the
// broad band.
const QColor Edge(205, 205, 205), Shortest(120, 200, 120, 150), Solve(30, 80, 200), Explore(235, 130, 20),
    Start(20, 150, 60), Goal(200, 30, 30);

}  // namespace

// d.graph must point to a graph, and the indexes in the shortest path and the steps must be points
// of it, as none of them is checked. Only start and goal may be negative, meaning no mark.
QImage paintPath(const pathpicture::Drawing& d, int size) {
    // Integer margins: a size of 800 gives top 80, bottom 66 and side 40, leaving an area 720 wide
    // and 654 high for the graph.
    const int top = size / 10, bottom = size / 12, side = size / 20;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(side, top, size - 2 * side, size - top - bottom);
    const auto& g = *d.graph;
    // A coordinate of 0 falls on the left or top edge of the area and 1 on the right or bottom
    // edge. At size 800, x = 0.5 becomes 40 + 0.5 * 720 = 400.
    auto at = [&](int i) {
        const puzzle::GraphPoint& q = g.points[static_cast<size_t>(i)];
        return QPointF(area.left() + q.x * area.width(), area.top() + q.y * area.height());
    };
    // Pen widths, radii and fonts are given in pixels of an 800-pixel picture and scaled by this,
    // so another size keeps the proportions.
    const double unit = size / 800.0;

    p.setPen(QPen(Edge, 1.2 * unit));
    for (auto [a, b] : g.edges) p.drawLine(at(a), at(b));
    p.setPen(Qt::NoPen);
    p.setBrush(Edge);
    for (size_t i = 0; i < g.size(); ++i) p.drawEllipse(at(static_cast<int>(i)), 2.2 * unit, 2.2 * unit);

    // Fewer than two points make no line, and front() needs a point. The band is stroked as one
    // path because separate translucent segments would darken where they overlap at the joints.
    if (d.shortest.size() > 1) {
        QPainterPath line(at(d.shortest.front()));
        for (size_t k = 1; k < d.shortest.size(); ++k) line.lineTo(at(d.shortest[k]));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Shortest, 9 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
    }
    // Explore moves on top, as they often go over ground the solve path covers too.
    for (bool explore : {false, true})
        for (const auto& s : d.steps) {
            if (s.explore != explore) continue;
            p.setPen(QPen(explore ? Explore : Solve, 3 * unit, explore ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(s.from), at(s.to));
        }
    // The label goes on the side with more room. At size 800 a point at x = 200 has its text start
    // at 214, while one at x = 600 has it end at 586, right-aligned.
    auto mark = [&](int i, const QColor& c, const QString& label) {
        if (i < 0) return;
        p.setPen(QPen(Qt::white, 2 * unit));
        p.setBrush(c);
        p.drawEllipse(at(i), 7 * unit, 7 * unit);
        QFont f = p.font();
        f.setPixelSize(qRound(16 * unit));
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        const QPointF q = at(i);
        const bool right = q.x() < size / 2.0;
        const QRectF box(right ? q.x() + 14 * unit : q.x() - 74 * unit, q.y() - 10 * unit, 60 * unit, 20 * unit);
        p.drawText(box, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, label);
    };
    mark(d.start, Start, "start");
    mark(d.goal, Goal, "goal");

    QFont title = p.font();
    title.setPixelSize(qRound(22 * unit));
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRectF(side, 0, size - 2 * side, top * 0.6), Qt::AlignLeft | Qt::AlignBottom,
               QString::fromStdString(d.title));
    QFont text = title;
    text.setBold(false);
    text.setPixelSize(qRound(18 * unit));
    p.setFont(text);
    p.drawText(QRectF(side, top * 0.6, size - 2 * side, top * 0.4), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(d.caption));
    // The key of the colours, along the foot.
    const double y = size - bottom / 2.0;
    double x = side;
    // Each call moves x past its own text, measured in the caption font set above, so leaving out
    // the explore entry leaves no gap.
    auto key = [&](const QColor& c, Qt::PenStyle style, double width, const QString& what) {
        p.setPen(QPen(c, width * unit, style, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 36 * unit, y));
        p.setPen(Qt::black);
        p.drawText(QRectF(x + 44 * unit, y - 12 * unit, 200 * unit, 24 * unit), Qt::AlignLeft | Qt::AlignVCenter, what);
        x += 44 * unit + p.fontMetrics().horizontalAdvance(what) + 28 * unit;
    };
    key(Solve, Qt::SolidLine, 3, "solve mode");
    if (d.exploreMode) key(Explore, Qt::DashLine, 3, "explore mode");
    key(Shortest, Qt::SolidLine, 9, "a shortest path");
    return image;
}

std::string writePathPicture(const pathpicture::Drawing& d) {
    const QString file = QString::fromStdString(d.file);
    // mkpath also succeeds when the folder is already there, so false means that it could not be
    // made.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return "Cannot make the folder of " + d.file;
    // A light compression: a picture is written between two trials, while the subject waits.
    if (!paintPath(d).save(file, "PNG", 80)) return "Cannot write " + d.file;
    return "";
}

// A failure does not stop the pictures after it. Its message, rather than the bare file name, is
// what gets kept.
void writeQueuedPathPictures() {
    for (const auto& d : pathpicture::takeQueued()) {
        const std::string error = writePathPicture(d);
        if (error.empty()) pathpicture::written().push_back(d.file);
        else pathpicture::failed().push_back(error);
    }
}

}  // namespace kit
