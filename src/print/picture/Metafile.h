#pragma once
// Windows metafiles (placeable WMF) and enhanced metafiles (EMF), kept as
// their bytes and drawn by our own player at any resolution. The player
// knows the records that pictures and clip art use: window and viewport
// mapping and world transforms, pens, brushes and fonts, lines, polylines,
// polygons, poly-polygons, Bezier curves, rectangles, rounded rectangles,
// ellipses, arcs, pies, chords, paths, clip rectangles and regions, text,
// stretched device-independent bitmaps and pattern fills, save and restore.
// Other records are skipped. A metafile is checked when it is made: its
// record structure, its counts and its bitmaps must be sound.
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <map>
#include <memory>

#include "print/PagePicture.h"
#include "print/picture/PictureTypes.h"

namespace ornis {

class MetafilePicture : public VectorPicture {
 public:
  // Parses and checks the bytes (a placeable WMF or an EMF). Throws
  // PictureError with the reason when they cannot be drawn safely.
  static std::shared_ptr<const MetafilePicture> FromBytes(const QByteArray& data);
  // True when data starts like a placeable WMF or an EMF.
  static bool LooksLikeMetafile(const QByteArray& data);

  bool IsEnhanced() const { return enhanced_; }
  const QByteArray& Bytes() const { return data_; }

  // The picture's own size in hundredths of a millimetre, from the header:
  // the placeable bounding box and its units per inch, or the EMF frame.
  QSize SizeHundredthsMM() const { return sizeHmm_; }
  // The picture's own size in pixels at ppi pixels per inch.
  QSize SizePixels(int ppi) const;

  int RecordCount() const { return recordCount_; }
  // False when nothing in the metafile is drawable; Draw then shows the
  // placeholder.
  bool CanDraw() const { return drawable_ > 0; }

  // VectorPicture: the frame in the metafile's reference units (the
  // placeable box in logical units; the EMF frame in reference-device
  // pixels), and drawing the whole frame stretched into target.
  QRectF Frame() const override { return frame_; }
  void Draw(QPainter& painter, const QRectF& target) const override;

  // The bitmaps the metafile draws, decoded when it was checked, by the
  // offset of their record.
  const QImage* BitmapAt(qsizetype recordOffset) const;

 private:
  MetafilePicture() = default;
  void ParseWmf();
  void ParseEmf();

  QByteArray data_;
  bool enhanced_ = false;
  QRectF frame_;
  QSize sizeHmm_;
  qsizetype firstRecord_ = 0;
  qsizetype endOfRecords_ = 0;
  int recordCount_ = 0;
  int drawable_ = 0;
  int objectSlots_ = 0;
  QSizeF devicePerMM_{1, 1};  // EMF reference device pixels per millimetre
  std::map<qsizetype, QImage> bitmaps_;

  friend class MetafilePlayer;
};

// What a picture that cannot be drawn shows: a light box with a frame and
// its two diagonals.
void DrawPicturePlaceholder(QPainter& painter, const QRectF& target);

}  // namespace ornis
