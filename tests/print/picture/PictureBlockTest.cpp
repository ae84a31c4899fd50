// The picture data of design files: every kind writes back the bytes it
// was read from, in the current and the old layout.
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "core/ByteStream.h"
#include "print/picture/PictureBlock.h"

using namespace ornis;
using namespace ornis::test;

namespace {

// Produces the prefix the writer itself uses, so the expected streams follow whatever layout
// ByteWriter gives a length prefix.
QByteArray LengthPrefixed(const QByteArray& bytes) {
  ByteWriter w;
  w.LengthPrefixed(bytes);
  return w.Take();
}

}  // namespace

// Each stream ends in a 13-byte trailer (one 0x09 byte and 12 characters), so the reader must stop
// exactly where the picture data ends and the writer must reproduce everything before the trailer.
TEST(PictureBlock, EveryKindReadsAndWritesItsOwnLayout) {
  struct Case {
    const char* file;
    TPictureKind kind;
    bool prefixed;
  };
  // Bitmaps and icons are stored without a length prefix, so the reader has to find their end from
  // their own contents.
  const Case cases[] = {{"tiny.bmp", pkBitmap, false}, {"icon.ico", pkIcon, false}, {"rect.wmf", pkMetafile, true},
                        {"rect.emf", pkMetafile, true}, {"prog.jpg", pkJpeg, true}, {"small.gif", pkGif, true}};
  // Five option bytes follow JPEG data only, matched field by field against {1, 2, true, 0, true}
  // below.
  const QByteArray options("\x01\x02\x01\x00\x01", 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QByteArray file = PictureFixture(QString::fromLatin1(c.file));
    QByteArray stream = c.prefixed ? LengthPrefixed(file) : file;
    if (c.kind == pkJpeg) stream += options;
    stream += QByteArray("\x09 next record");
    ByteReader in(stream);
    const StoredPicture p = ReadPictureData(in, c.kind);
    EXPECT_EQ(p.Bytes(), file);
    EXPECT_EQ(in.Position(), stream.size() - 13);
    ByteWriter out;
    WritePictureData(out, p);
    EXPECT_EQ(out.Data(), stream.left(stream.size() - 13));
    if (c.kind == pkJpeg) {
      EXPECT_EQ(p.JpegOptions(), (TJpegOptions{1, 2, true, 0, true}));
      // prog.jpg is 16 x 8 at full size, and the stored scale of 2 decodes at 1:4, giving 4 x 2.
      EXPECT_EQ(p.Size(), QSize(4, 2));  // decoded at 1:4
    }
  }
  // pkNone reads no bytes, so the position stays at 0.
  ByteReader none(QByteArray("x"));
  EXPECT_TRUE(ReadPictureData(none, pkNone).IsEmpty());
  EXPECT_EQ(none.Position(), 0);
}

TEST(PictureBlock, OldLayoutRunsToTheEndPosition) {
  const QByteArray jpeg = PictureFixture("grad.jpg"), bmp = PictureFixture("tiny.bmp");
  const QByteArray wmf = PictureFixture("rect.wmf");
  // Some bytes of the record before the picture data, as in a design file.
  const QByteArray before("common part");
  {
    const QByteArray stream = before + jpeg + QByteArray("\x00\x03\x00\x01\x00", 5) + "rest";
    ByteReader in(stream);
    in.Skip(before.size());
    // The end position is absolute in the stream, counting the bytes before the picture, and the
    // five JPEG option bytes are read after it.
    const StoredPicture p = ReadOldPictureData(in, pkJpeg, before.size() + jpeg.size());
    EXPECT_EQ(p.Bytes(), jpeg);
    EXPECT_EQ(p.JpegOptions(), (TJpegOptions{0, 3, false, 1, false}));
    EXPECT_EQ(in.Position(), before.size() + jpeg.size() + 5);
  }
  {
    const QByteArray stream = before + wmf + "rest";
    ByteReader in(stream);
    in.Skip(before.size());
    EXPECT_EQ(ReadOldPictureData(in, pkMetafile, before.size() + wmf.size()).Bytes(), wmf);
    EXPECT_EQ(in.Position(), before.size() + wmf.size());
  }
  {
    // Bitmaps know their own length.
    const QByteArray stream = before + bmp + "rest";
    ByteReader in(stream);
    in.Skip(before.size());
    // A bitmap ignores the end position passed (0 here) and takes its length from its own header.
    EXPECT_EQ(ReadOldPictureData(in, pkBitmap, 0).Bytes(), bmp);
    EXPECT_EQ(in.Position(), before.size() + bmp.size());
  }
}

TEST(PictureBlock, DamagedDataIsAFormatError) {
  const QByteArray jpeg = PictureFixture("grad.jpg"), bmp = PictureFixture("tiny.bmp");
  const QByteArray gif = PictureFixture("small.gif");
  struct Case {
    const char* name;
    QByteArray stream;
    TPictureKind kind;
    bool old;
    qsizetype end;
  };
  QByteArray longBmp = bmp;
  // Raising a byte of the length field at offset 2 makes the bitmap claim more bytes than the
  // stream holds.
  longBmp[2] = static_cast<char>(0x7F);  // claims more than there is
  const Case cases[] = {
      {"length beyond the stream", LengthPrefixed(gif).left(40), pkGif, false, 0},
      {"JPEG options missing", LengthPrefixed(jpeg), pkJpeg, false, 0},
      {"JPEG options out of range", LengthPrefixed(jpeg) + QByteArray("\x00\x04\x00\x00\x00", 5), pkJpeg, false, 0},
      {"bitmap longer than the stream", longBmp, pkBitmap, false, 0},
      {"end position before the data", jpeg + QByteArray(5, '\0'), pkJpeg, true, -1},
      {"end position past the stream", jpeg, pkJpeg, true, 100000},
      {"GIF in the old layout", gif, pkGif, true, gif.size()},
      {"unknown kind", gif, static_cast<TPictureKind>(7), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteReader in(c.stream);
    // Both readers must throw FormatError for every case, whichever layout the case selects.
    EXPECT_THROW(c.old ? ReadOldPictureData(in, c.kind, c.end) : ReadPictureData(in, c.kind), FormatError);
  }
}
