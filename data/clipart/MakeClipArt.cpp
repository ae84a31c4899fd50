// Draws the clip art that ships with the program: frames, arrows, symbols
// and seasonal motifs, each a 256 x 256 PNG picture with a transparent
// background, into the folder named on the command line.
//   ornis-make-clipart OUTPUT_FOLDER
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Pixel side of every picture. Most drawings use fixed coordinates on a 256 grid centred at 128;
// only Arrow, the frames and the image size read kSize.
constexpr int kSize = 256;

// name becomes the file name with ".png" added; draw paints onto a transparent, antialiased
// painter that main prepares.
struct ClipArt {
  const char* name;
  std::function<void(QPainter&)> draw;
};

// Round joins and caps round the corners and ends of thick strokes. With this pen, drawPoint
// paints a disc as wide as the pen, which gives the warning dot, the dot of the info sign and the
// firework tips.
QPen Outline(const QColor& c, qreal width = 6) {
  QPen pen(c, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Makes 2 * points corners that alternate between the outer and inner radius, 180 / points degrees
// apart. With turn = -90 the first tip points up, since y grows downward. For five points the tips
// lie at -90, -18, 54, 126 and 198 degrees; with turn 0 and four points they lie at 0, 90, 180 and
// 270.
QPainterPath Star(QPointF centre, qreal outer, qreal inner, int points, qreal turn = -90) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const qreal r = i % 2 ? inner : outer;
    const qreal a = qDegreesToRadians(turn + i * 180.0 / points);
    const QPointF p(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// Two cubic curves run from the bottom point at (w/2, 0.95h) up to the dip at (w/2, 0.25h) and
// back. Some control points lie outside the box, so the lobes may bulge slightly past it. The path
// ends where it began, which closes it for filling.
QPainterPath Heart(QRectF box) {
  QPainterPath path;
  const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
  path.moveTo(x + w / 2, y + h * 0.95);
  path.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.05, x + w / 2, y + h * 0.25);
  path.cubicTo(x + w * 0.95, y - h * 0.05, x + w * 1.1, y + h * 0.55, x + w / 2, y + h * 0.95);
  return path;
}

// An arrow pointing right, turned by angle degrees about the centre.
void Arrow(QPainter& p, qreal angle, const QColor& colour, bool twoHeads = false, bool curved = false) {
  // save and restore keep this translate and rotate out of the caller's painter. The straight
  // arrow spans x from -100 to 105, with a shaft half-width of 18 and a head half-width of 50.
  p.save();
  p.translate(kSize / 2.0, kSize / 2.0);
  p.rotate(angle);
  QPainterPath path;
  // The arc lies on a circle of radius 80 centred at (0, 20). It sweeps 130 degrees clockwise over
  // the top, from 160 degrees to 30 degrees, and ends near (69, -20), where the triangular head
  // points down.
  if (curved) {
    QPainterPath arc;
    arc.arcMoveTo(QRectF(-80, -60, 160, 160), 160);
    arc.arcTo(QRectF(-80, -60, 160, 160), 160, -130);
    QPainterPathStroker stroker;
    stroker.setWidth(26);
    stroker.setCapStyle(Qt::FlatCap);
    // The stroker turns the arc line into a filled band 26 wide with square ends, so it can be
    // united with the head and filled like the straight arrows.
    path = stroker.createStroke(arc);
    const QPointF tip = arc.currentPosition();
    QPainterPath head;
    head.moveTo(tip + QPointF(-30, -10));
    head.lineTo(tip + QPointF(30, -10));
    head.lineTo(tip + QPointF(0, 40));
    head.closeSubpath();
    path = path.united(head);
  } else {
    // With two heads the shaft starts at -30, where the mirrored back head begins, instead of
    // -100.
    const qreal tail = twoHeads ? -30 : -100;
    path.moveTo(tail, -18);
    path.lineTo(30, -18);
    path.lineTo(30, -50);
    path.lineTo(105, 0);
    path.lineTo(30, 50);
    path.lineTo(30, 18);
    path.lineTo(tail, 18);
    path.closeSubpath();
    if (twoHeads) {
      QPainterPath back;
      back.moveTo(-30, -18);
      back.lineTo(-30, -50);
      back.lineTo(-105, 0);
      back.lineTo(-30, 50);
      back.lineTo(-30, 18);
      back.closeSubpath();
      path = path.united(back);
    }
  }
  // Uniting the shapes and then calling simplified() leaves one outer outline, so the pen does not
  // trace the seams between shaft and heads.
  p.setPen(Outline(colour.darker(150), 4));
  p.setBrush(colour);
  p.drawPath(path.simplified());
  p.restore();
}

// Styles 0 to 4 have their own case; any other value, including the 5 that Collection passes,
// draws the ribbon. outer covers 14 to 242 on each axis.
void Frame(QPainter& p, int style) {
  const QRectF outer(14, 14, kSize - 28, kSize - 28);
  switch (style) {
    case 0:  // plain double line
      p.setPen(Outline(QColor(0x20, 0x30, 0x60), 6));
      p.drawRect(outer);
      p.setPen(Outline(QColor(0x20, 0x30, 0x60), 2));
      // The inner line sits 12 px further in, from 26 to 230.
      p.drawRect(outer.adjusted(12, 12, -12, -12));
      break;
    case 1:  // rounded
      p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 8));
      p.drawRoundedRect(outer, 30, 30);
      break;
    case 2: {  // dotted
      QPen pen = Outline(QColor(0xc6, 0x28, 0x28), 10);
      // The dot pattern scales with the 10 px pen width, and the round caps make the dots round.
      pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.drawRoundedRect(outer, 12, 12);
      break;
    }
    case 3: {  // corner ornaments
      p.setPen(Outline(QColor(0x6a, 0x1b, 0x9a), 4));
      p.drawRect(outer.adjusted(10, 10, -10, -10));
      p.setBrush(QColor(0x6a, 0x1b, 0x9a));
      for (const QPointF c : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        // Each ornament moves 10 px from its corner toward the centre; comparing with 128 picks
        // the sign. Top-left (14, 14) becomes (24, 24), and bottom-right (242, 242) becomes (232,
        // 232).
        const QPointF centre = c + QPointF(c.x() < kSize / 2 ? 10 : -10, c.y() < kSize / 2 ? 10 : -10);
        p.drawPath(Star(centre, 16, 6, 4, 0));
      }
      break;
    }
    case 4: {  // hearts border
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe9, 0x1e, 0x63));
      // Eight 20 px hearts per side start at t = 20, 49, … 223. The bottom row at y = 222 and the
      // right column at x = 222 end at 242, the outer edge.
      for (int i = 0; i < 8; ++i) {
        const qreal t = 20 + i * 29.0;
        for (const QPointF at : {QPointF(t, 14), QPointF(t, kSize - 34), QPointF(14, t), QPointF(kSize - 34, t)})
          p.drawPath(Heart(QRectF(at, QSizeF(20, 20))));
      }
      break;
    }
    default: {  // banner / ribbon label
      QPainterPath ribbon;
      ribbon.moveTo(10, 90);
      ribbon.lineTo(246, 90);
      ribbon.lineTo(226, 128);
      ribbon.lineTo(246, 166);
      ribbon.lineTo(10, 166);
      // The ends are notched 20 px inward at the mid-height of 128.
      ribbon.lineTo(30, 128);
      ribbon.closeSubpath();
      p.setPen(Outline(QColor(0xb2, 0x6a, 0x00), 4));
      p.setBrush(QColor(0xff, 0xc1, 0x07));
      p.drawPath(ribbon);
      break;
    }
  }
}

// 37 pictures in all. A name repeated in this list would make a later picture overwrite an earlier
// file with the same path.
std::vector<ClipArt> Collection() {
  std::vector<ClipArt> all;
  const char* frames[] = {"frame-double", "frame-rounded", "frame-dotted", "frame-ornament", "frame-hearts",
                          "frame-ribbon"};
  // i is captured by value, so each lambda keeps its own style number; the six names match the
  // loop bound.
  for (int i = 0; i < 6; ++i) all.push_back({frames[i], [i](QPainter& p) { Frame(p, i); }});

  // The lambdas capture these colours by copy ([=]) because they are called after Collection has
  // returned.
  const QColor blue(0x19, 0x76, 0xd2), green(0x38, 0x8e, 0x3c), red(0xd3, 0x2f, 0x2f), orange(0xf5, 0x7c, 0x00);
  // Rotation angles turn clockwise on screen: -90 points up, 90 points down and -45 points up and
  // to the right.
  all.push_back({"arrow-right", [=](QPainter& p) { Arrow(p, 0, blue); }});
  all.push_back({"arrow-left", [=](QPainter& p) { Arrow(p, 180, blue); }});
  all.push_back({"arrow-up", [=](QPainter& p) { Arrow(p, -90, green); }});
  all.push_back({"arrow-down", [=](QPainter& p) { Arrow(p, 90, green); }});
  all.push_back({"arrow-diagonal", [=](QPainter& p) { Arrow(p, -45, orange); }});
  all.push_back({"arrow-both", [=](QPainter& p) { Arrow(p, 0, red, true); }});
  all.push_back({"arrow-curved", [=](QPainter& p) { Arrow(p, 0, blue, false, true); }});

  all.push_back({"star", [](QPainter& p) {
                   p.setPen(Outline(QColor(0xf9, 0xa8, 0x25), 5));
                   p.setBrush(QColor(0xff, 0xeb, 0x3b));
                   // The centre is lowered to 134 because the tips reach from y = 19 to 134 +
                   // 115·sin 54° ≈ 227 while spanning x 19 to 237; this centres the shape
                   // vertically.
                   p.drawPath(Star(QPointF(128, 134), 115, 46, 5));
                 }});
  all.push_back({"heart", [](QPainter& p) {
                   // The gradient's centre lies up and to the left, light at (100, 90) and dark at
                   // radius 140; beyond that radius the last colour continues.
                   QRadialGradient g(QPointF(100, 90), 140);
                   g.setColorAt(0, QColor(0xff, 0x80, 0xab));
                   g.setColorAt(1, QColor(0xc2, 0x18, 0x5b));
                   p.setPen(Qt::NoPen);
                   p.setBrush(g);
                   p.drawPath(Heart(QRectF(18, 24, 220, 210)));
                 }});
  all.push_back({"check", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x2e, 0x7d, 0x32), 34));
                   // A 34 px pen with round joins and caps turns the two segments into a check
                   // mark with a rounded elbow.
                   p.drawPolyline(QPolygonF({QPointF(40, 136), QPointF(100, 196), QPointF(216, 60)}));
                 }});
  all.push_back({"cross", [](QPainter& p) {
                   p.setPen(Outline(QColor(0xc6, 0x28, 0x28), 34));
                   p.drawLine(QPointF(56, 56), QPointF(200, 200));
                   p.drawLine(QPointF(200, 56), QPointF(56, 200));
                 }});
  all.push_back({"warning", [](QPainter& p) {
                   QPainterPath t;
                   t.moveTo(128, 18);
                   t.lineTo(242, 226);
                   t.lineTo(14, 226);
                   t.closeSubpath();
                   p.setPen(Outline(QColor(0x21, 0x21, 0x21), 8));
                   p.setBrush(QColor(0xff, 0xd6, 0x00));
                   p.drawPath(t);
                   // The heavier 20 px pen draws the bar and, with drawPoint, the round dot of the
                   // exclamation mark.
                   p.setPen(Outline(QColor(0x21, 0x21, 0x21), 20));
                   p.drawLine(QPointF(128, 90), QPointF(128, 160));
                   p.drawPoint(QPointF(128, 196));
                 }});
  all.push_back({"info", [](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0x15, 0x65, 0xc0));
                   p.drawEllipse(QRectF(16, 16, 224, 224));
                   // A white 26 px pen on the blue disc draws the dot and stem of an "i".
                   p.setPen(Outline(Qt::white, 26));
                   p.drawPoint(QPointF(128, 72));
                   p.drawLine(QPointF(128, 116), QPointF(128, 190));
                 }});
  all.push_back({"envelope", [](QPainter& p) {
                   const QRectF r(20, 60, 216, 140);
                   p.setPen(Outline(QColor(0x45, 0x5a, 0x64), 6));
                   p.setBrush(QColor(0xec, 0xef, 0xf1));
                   p.drawRect(r);
                   // The flap is drawn after the body so it sits on top; a polyline is not filled,
                   // so the brush does not matter here.
                   p.drawPolyline(QPolygonF({r.topLeft(), QPointF(128, 140), r.topRight()}));
                 }});
  all.push_back({"house", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x5d, 0x40, 0x37), 6));
                   p.setBrush(QColor(0xff, 0xcc, 0x80));
                   // Later shapes cover earlier ones: the roof, with its base at 126, overlaps the
                   // top of the walls at 118, and the door is drawn last.
                   p.drawRect(QRectF(54, 118, 148, 110));
                   p.setBrush(QColor(0xd8, 0x43, 0x15));
                   p.drawPolygon(QPolygonF({QPointF(28, 126), QPointF(128, 34), QPointF(228, 126)}));
                   p.setBrush(QColor(0x79, 0x55, 0x48));
                   p.drawRect(QRectF(110, 160, 38, 68));
                 }});
  all.push_back({"telephone", [](QPainter& p) {
                   QPainterPath handset;
                   handset.moveTo(60, 40);
                   handset.cubicTo(20, 80, 60, 170, 130, 210);
                   handset.lineTo(160, 200);
                   handset.lineTo(150, 160);
                   handset.lineTo(120, 150);
                   handset.cubicTo(95, 130, 90, 110, 100, 95);
                   handset.lineTo(110, 70);
                   handset.lineTo(90, 34);
                   handset.closeSubpath();
                   p.setPen(Outline(QColor(0x26, 0x32, 0x38), 5));
                   p.setBrush(QColor(0x43, 0xa0, 0x47));
                   p.drawPath(handset);
                 }});
  all.push_back({"music-note", [](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0x4a, 0x14, 0x8c));
                   // The stems at x = 108 and 208 rise from near the right edge of each head (114
                   // and 214), and the thick beam joins their tops.
                   p.drawEllipse(QRectF(50, 170, 64, 46));
                   p.drawEllipse(QRectF(150, 150, 64, 46));
                   p.setPen(Outline(QColor(0x4a, 0x14, 0x8c), 12));
                   p.drawLine(QPointF(108, 190), QPointF(108, 50));
                   p.drawLine(QPointF(208, 170), QPointF(208, 30));
                   p.setPen(Outline(QColor(0x4a, 0x14, 0x8c), 24));
                   p.drawLine(QPointF(108, 52), QPointF(208, 32));
                 }});
  all.push_back({"flower", [](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0xf0, 0x62, 0x92));
                   // Each petal runs from 110 to 20 px above the centre. save and restore reset
                   // the transform for every petal, so the 60-degree turns do not add up. The 72
                   // px centre disc, drawn last, covers the inner petal ends.
                   for (int i = 0; i < 6; ++i) {
                     p.save();
                     p.translate(128, 128);
                     p.rotate(i * 60);
                     p.drawEllipse(QRectF(-28, -110, 56, 90));
                     p.restore();
                   }
                   p.setBrush(QColor(0xff, 0xc1, 0x07));
                   p.drawEllipse(QRectF(92, 92, 72, 72));
                 }});
  all.push_back({"smile", [](QPainter& p) {
                   p.setPen(Outline(QColor(0xf5, 0x7f, 0x17), 6));
                   p.setBrush(QColor(0xff, 0xeb, 0x3b));
                   p.drawEllipse(QRectF(16, 16, 224, 224));
                   p.setBrush(QColor(0x3e, 0x27, 0x23));
                   p.setPen(Qt::NoPen);
                   p.drawEllipse(QRectF(78, 80, 26, 38));
                   p.drawEllipse(QRectF(152, 80, 26, 38));
                   p.setPen(Outline(QColor(0x3e, 0x27, 0x23), 12));
                   p.setBrush(Qt::NoBrush);
                   // drawArc takes sixteenths of a degree: it starts at 200 degrees and sweeps 140
                   // counterclockwise through 270, the bottom of the ellipse, giving the smile.
                   p.drawArc(QRectF(64, 70, 128, 120), 200 * 16, 140 * 16);
                 }});

  // Seasonal motifs.
  all.push_back({"snowflake", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x29, 0x79, 0xff), 12));
                   // The origin moves to the centre, and each pass draws one arm with two branches
                   // at radius 60, then turns 60 degrees. The turns add up to six arms and are
                   // never undone; the painter is discarded after draw.
                   p.translate(128, 128);
                   for (int i = 0; i < 6; ++i) {
                     p.drawLine(QPointF(0, 0), QPointF(0, -110));
                     p.drawLine(QPointF(0, -60), QPointF(-28, -88));
                     p.drawLine(QPointF(0, -60), QPointF(28, -88));
                     p.rotate(60);
                   }
                 }});
  all.push_back({"christmas-tree", [](QPainter& p) {
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0x6d, 0x4c, 0x41));
                   p.drawRect(QRectF(112, 200, 32, 44));
                   p.setBrush(QColor(0x2e, 0x7d, 0x32));
                   // Each tier's tip moves down 50 and its base down 40, and the base widens by 8
                   // px per side: 40–216, 32–224, 24–232. The trunk, drawn first, is hidden above
                   // y = 210 by the bottom tier.
                   for (int i = 0; i < 3; ++i)
                     p.drawPolygon(QPolygonF({QPointF(128, 30 + i * 50), QPointF(40 + i * -8, 130 + i * 40),
                                              QPointF(216 + i * 8, 130 + i * 40)}));
                   p.setBrush(QColor(0xff, 0xd6, 0x00));
                   p.drawPath(Star(QPointF(128, 30), 26, 10, 5));
                   p.setBrush(QColor(0xe5, 0x39, 0x35));
                   for (const QPointF b : {QPointF(100, 120), QPointF(150, 150), QPointF(90, 185), QPointF(170, 200)})
                     p.drawEllipse(b, 9, 9);
                 }});
  all.push_back({"gift", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x88, 0x0e, 0x4f), 5));
                   p.setBrush(QColor(0xec, 0x40, 0x7a));
                   p.drawRect(QRectF(36, 100, 184, 130));
                   p.drawRect(QRectF(26, 70, 204, 40));
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0xff, 0xd5, 0x4f));
                   p.drawRect(QRectF(114, 70, 28, 160));
                   p.setPen(Outline(QColor(0xff, 0xd5, 0x4f), 14));
                   p.setBrush(Qt::NoBrush);
                   p.drawEllipse(QRectF(76, 30, 52, 40));
                   p.drawEllipse(QRectF(128, 30, 52, 40));
                 }});
  all.push_back({"balloons", [](QPainter& p) {
                   // Each string runs from its balloon's lowest point (centre y + 52) to a shared
                   // knot at (128, 240) and is drawn before the balloon. The third balloon, drawn
                   // last, overlaps the other two.
                   const QColor colours[] = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5), QColor(0xfd, 0xd8, 0x35)};
                   const QPointF at[] = {QPointF(80, 80), QPointF(176, 76), QPointF(128, 110)};
                   for (int i = 0; i < 3; ++i) {
                     p.setPen(Outline(QColor(0x61, 0x61, 0x61), 2));
                     p.drawLine(at[i] + QPointF(0, 52), QPointF(128, 240));
                     p.setPen(Qt::NoPen);
                     p.setBrush(colours[i]);
                     p.drawEllipse(at[i], 40, 52);
                   }
                 }});
  all.push_back({"sun", [](QPainter& p) {
                   p.translate(128, 128);
                   p.setPen(Outline(QColor(0xff, 0x8f, 0x00), 12));
                   // Twelve rays, 30 degrees apart, run from radius 80 to 116; the 66 px disc
                   // drawn afterwards leaves a 14 px gap.
                   for (int i = 0; i < 12; ++i) {
                     p.drawLine(QPointF(0, -80), QPointF(0, -116));
                     p.rotate(30);
                   }
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0xff, 0xca, 0x28));
                   p.drawEllipse(QPointF(0, 0), 66, 66);
                 }});
  all.push_back({"umbrella", [](QPainter& p) {
                   QPainterPath canopy;
                   canopy.moveTo(18, 128);
                   // The half arc goes from (18, 128) over the top to (238, 128). Four quadratic
                   // curves, each 55 px wide, then come back through x = 183, 128, 73 and 18, with
                   // control points at y = 108 that lift the hem.
                   canopy.arcTo(QRectF(18, 28, 220, 200), 180, -180);
                   for (int i = 3; i >= 0; --i) canopy.quadTo(18 + i * 55 + 41, 108, 18 + i * 55, 128);
                   p.setPen(Outline(QColor(0x0d, 0x47, 0xa1), 5));
                   p.setBrush(QColor(0x42, 0xa5, 0xf5));
                   p.drawPath(canopy);
                   p.setPen(Outline(QColor(0x42, 0x42, 0x42), 10));
                   p.setBrush(Qt::NoBrush);
                   p.drawLine(QPointF(128, 120), QPointF(128, 214));
                   // The hook is the lower half of a 28 x 36 ellipse. Its right end is at (128,
                   // 214), where the shaft stops.
                   p.drawArc(QRectF(100, 196, 28, 36), 180 * 16, 180 * 16);
                 }});
  all.push_back({"maple-leaf", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x8d, 0x1e, 0x00), 4));
                   p.setBrush(QColor(0xe6, 0x51, 0x00));
                   // The leaf is the five-point Star with a stem.
                   p.drawPath(Star(QPointF(128, 118), 110, 48, 5));
                   p.setPen(Outline(QColor(0x8d, 0x1e, 0x00), 8));
                   p.drawLine(QPointF(128, 150), QPointF(128, 244));
                 }});
  all.push_back({"pumpkin", [](QPainter& p) {
                   p.setPen(Outline(QColor(0xbf, 0x36, 0x0c), 4));
                   p.setBrush(QColor(0xfb, 0x8c, 0x00));
                   // The middle ellipse is drawn last, so its outline lies over the inner halves
                   // of the side lobes.
                   for (const QRectF r : {QRectF(30, 70, 110, 160), QRectF(116, 70, 110, 160), QRectF(76, 64, 104, 170)})
                     p.drawEllipse(r);
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0x55, 0x8b, 0x2f));
                   p.drawRect(QRectF(118, 30, 20, 40));
                 }});
  all.push_back({"moon-lantern", [](QPainter& p) {
                   QPainterPath moon;
                   moon.addEllipse(QRectF(20, 20, 130, 130));
                   QPainterPath bite;
                   bite.addEllipse(QRectF(56, 6, 120, 120));
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(0xff, 0xee, 0x58));
                   // Subtracting the offset disc leaves a crescent.
                   p.drawPath(moon.subtracted(bite));
                   p.setBrush(QColor(0xe5, 0x39, 0x35));
                   p.drawEllipse(QRectF(120, 110, 110, 96));
                   p.setBrush(QColor(0xff, 0xc1, 0x07));
                   p.drawRect(QRectF(150, 100, 50, 14));
                   p.drawRect(QRectF(150, 202, 50, 14));
                   p.setPen(Outline(QColor(0xff, 0xc1, 0x07), 4));
                   p.drawLine(QPointF(175, 216), QPointF(175, 246));
                 }});
  all.push_back({"firework", [](QPainter& p) {
                   p.translate(128, 128);
                   const QColor colours[] = {QColor(0xe5, 0x39, 0x35), QColor(0xfd, 0xd8, 0x35), QColor(0x1e, 0x88, 0xe5),
                                             QColor(0x43, 0xa0, 0x47)};
                   // Sixteen turns of 22.5 degrees make the full circle, and the colours repeat
                   // every four rays.
                   for (int i = 0; i < 16; ++i) {
                     p.setPen(Outline(colours[i % 4], 7));
                     p.drawLine(QPointF(0, -30), QPointF(0, -110));
                     p.drawPoint(QPointF(0, -120));
                     p.rotate(22.5);
                   }
                 }});
  all.push_back({"birthday-cake", [](QPainter& p) {
                   p.setPen(Outline(QColor(0x6d, 0x4c, 0x41), 4));
                   p.setBrush(QColor(0xff, 0xe0, 0xb2));
                   p.drawRoundedRect(QRectF(30, 140, 196, 90), 10, 10);
                   p.setBrush(QColor(0xf4, 0x8f, 0xb1));
                   p.drawRoundedRect(QRectF(54, 96, 148, 50), 10, 10);
                   for (int i = 0; i < 3; ++i) {
                     const qreal x = 88 + i * 40;
                     p.setBrush(QColor(0x42, 0xa5, 0xf5));
                     p.drawRect(QRectF(x - 6, 54, 12, 42));
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(0xff, 0x98, 0x00));
                     p.drawEllipse(QPointF(x, 42), 7, 11);
                     // The pen is restored here because each flame is drawn without one, and the
                     // next candle needs its outline.
                     p.setPen(Outline(QColor(0x6d, 0x4c, 0x41), 4));
                   }
                 }});
  all.push_back({"bell", [](QPainter& p) {
                   QPainterPath bell;
                   bell.moveTo(128, 30);
                   // The body is two mirrored cubics joined by a straight rim at y = 196. The
                   // clapper, centred at 212, hangs below the rim, and the heart drawn last is the
                   // hanger.
                   bell.cubicTo(60, 30, 70, 150, 30, 196);
                   bell.lineTo(226, 196);
                   bell.cubicTo(186, 150, 196, 30, 128, 30);
                   p.setPen(Outline(QColor(0xf5, 0x7f, 0x17), 5));
                   p.setBrush(QColor(0xff, 0xca, 0x28));
                   p.drawPath(bell);
                   p.drawEllipse(QPointF(128, 212), 18, 18);
                   p.setBrush(QColor(0xc6, 0x28, 0x28));
                   p.setPen(Qt::NoPen);
                   p.drawPath(Heart(QRectF(104, 8, 48, 36)));
                 }});
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  // Returns 2 for wrong usage and 1 for any folder or file failure.
  if (argc != 2) {
    std::fprintf(stderr, "usage: ornis-make-clipart OUTPUT_FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // mkpath creates any missing parent folders and also succeeds when the folder already exists.
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const ClipArt& art : Collection()) {
    // Filling with transparent gives every untouched pixel an alpha of 0 in the PNG.
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      art.draw(p);
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(art.name) + QStringLiteral(".png"));
    // The first failed write stops the run; files already written stay in the folder.
    if (!image.save(path, "PNG", 9)) {
      std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
