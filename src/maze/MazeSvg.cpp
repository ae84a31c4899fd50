/*
 * Writes a maze as SVG text by handing a sink to PaintMaze, the same routine that paints screen
 * images and PDFs. TSvgMazeSink appends one element to the shared buffer per path line, cell fill,
 * marker and frame, and gathers every wall segment into a single path element that stays open
 * across Walls calls. The sink must be destroyed before "</svg>" is appended, because its
 * destructor closes that path; MazeToSvg uses an inner scope for this.
 */
#include "maze/MazeSvg.h"

#include <algorithm>
#include <cstdio>

namespace ornis {

namespace {

QByteArray Hex(TColor c) {
  char text[8];
  // '#', six hex digits and the terminating null fill the 8 bytes exactly.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return QByteArray(text);
}

// Lines are centred on pixel centres; wall lines end half a pixel beyond
// their last pixel's centre, so that they cover their end pixels exactly.
class TSvgMazeSink : public TMazeSink {
 public:
  explicit TSvgMazeSink(QByteArray& out) : out_(out) {}
  ~TSvgMazeSink() override { CloseWalls(); }

  void PathLine(QPoint from, QPoint to, TColor color, int penWidth) override {
    // Adding 0.5 moves each endpoint to its pixel's centre, so a line from (2, 3) runs from 2.5,
    // 3.5.
    out_ += "<line x1=\"" + Num(from.x() + 0.5) + "\" y1=\"" + Num(from.y() + 0.5) + "\" x2=\"" +
            Num(to.x() + 0.5) + "\" y2=\"" + Num(to.y() + 0.5) + "\" stroke=\"" + Hex(color) +
            "\" stroke-width=\"" + QByteArray::number(penWidth) + "\" stroke-linecap=\"round\"/>\n";
  }
  void FillCell(const QRect& r, TColor color) override {
    // Cell fills use integer corners, so each rectangle covers exactly the unit squares of its
    // pixels.
    out_ += "<rect x=\"" + QByteArray::number(r.x()) + "\" y=\"" + QByteArray::number(r.y()) + "\" width=\"" +
            QByteArray::number(r.width()) + "\" height=\"" + QByteArray::number(r.height()) + "\" fill=\"" +
            Hex(color) + "\"/>\n";
  }
  void Marker(const QRect& r, TColor color) override {
    out_ += "<ellipse cx=\"" + Num(r.x() + r.width() / 2.0) + "\" cy=\"" + Num(r.y() + r.height() / 2.0) +
            "\" rx=\"" + Num(r.width() / 2.0) + "\" ry=\"" + Num(r.height() / 2.0) + "\" fill=\"" + Hex(color) +
            "\"/>\n";
  }
  void Frame(const QRect& r) override {
    // The half-pixel offset centres the 1-wide stroke on pixel rows and columns x and x + width,
    // so the frame lands on whole pixels.
    out_ += "<rect x=\"" + Num(r.x() + 0.5) + "\" y=\"" + Num(r.y() + 0.5) + "\" width=\"" +
            QByteArray::number(r.width()) + "\" height=\"" + QByteArray::number(r.height()) +
            "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" shape-rendering=\"crispEdges\"/>\n";
  }
  void Walls(const QLine* lines, int count) override {
    // The path opens on the first Walls call; later calls keep appending to the same d attribute
    // until CloseWalls.
    if (!wallsOpen_) {
      out_ += "<path fill=\"none\" stroke=\"#000000\" stroke-width=\"1\" stroke-linecap=\"butt\" shape-rendering=\"crispEdges\" d=\"";
      wallsOpen_ = true;
    }
    for (int i = 0; i < count; ++i) {
      const QLine& l = lines[i];
      if (l.x1() == l.x2()) {
        // A vertical wall runs through its column's pixel centres from the top of its upper pixel
        // to the bottom of its lower one: (3,2)-(3,5) becomes "M3.5 2V6", covering pixels 2 to 5.
        out_ += 'M' + Num(l.x1() + 0.5) + ' ' + QByteArray::number(std::min(l.y1(), l.y2())) + 'V' +
                QByteArray::number(std::max(l.y1(), l.y2()) + 1);
      } else {
        out_ += 'M' + QByteArray::number(std::min(l.x1(), l.x2())) + ' ' + Num(l.y1() + 0.5) + 'H' +
                QByteArray::number(std::max(l.x1(), l.x2()) + 1);
      }
      // The counter runs across calls, so a newline follows every 8th segment of the whole path.
      if (++onLine_ % 8 == 0) out_ += '\n';
    }
  }

 private:
  // Ten significant digits in 'g' form print 3.5 as "3.5" and 4.0 as "4".
  static QByteArray Num(double v) { return QByteArray::number(v, 'g', 10); }
  void CloseWalls() {
    if (wallsOpen_) out_ += "\"/>\n";
    wallsOpen_ = false;
  }

  QByteArray& out_;
  bool wallsOpen_ = false;
  int onLine_ = 0;
};

}  // namespace

QByteArray MazeToSvg(const TMaze& maze, const TMazeGeometry& geometry, const TMazeStyle& style, QSize size) {
  QByteArray out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + QByteArray::number(size.width()) +
         "\" height=\"" + QByteArray::number(size.height()) + "\" viewBox=\"0 0 " +
         QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) +
         "\">\n";
  // The background comes first so every later element paints over it.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  {
    TSvgMazeSink sink(out);
    PaintMaze(sink, maze, geometry, style);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace ornis
