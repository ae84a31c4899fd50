/*
 * Checks reading and writing of design files and clipboard object streams. Each fixture named in a
 * JSON manifest is read and compared key by key with it; current fixtures must resave byte for
 * byte, and older ones must resave in the current form and reach the same bytes on a second round.
 * Versions above the program's own go through the question callbacks, and truncated or impossible
 * data must throw FormatError. It also covers the UTF-8 fallback for texts outside the code page,
 * the exact decimal form of extended values, and which barcode features make the writer use
 * version 151.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/TestSupport.h"
#include "designfile/DesignCodec.h"
#include "designfile/DesignJson.h"

using namespace ornis;

namespace {

// A missing fixture fails the test through EXPECT and gives empty bytes instead of stopping it.
QByteArray ReadFixture(const QString& name) {
  QFile f(test::SharedFixture(QStringLiteral("dgn/files/") + name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// The manifest maps each fixture file name to the values expected from reading it.
QJsonObject Manifest() {
  QFile f(test::SharedFixture(QStringLiteral("dgn/files/MANIFEST.json")));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QJsonDocument::fromJson(f.readAll()).object();
}

// Any other value, or none, selects GBK.
CodePage PageFor(const QJsonObject& entry) {
  return CodePage(entry.value("CodePage").toString() == "CP949" ? CodePageId::CP949 : CodePageId::GBK);
}

// Answers yes to every newer-version question, so reads never stop at a version check.
const NewerVersionQuestion kYes = [] { return true; };

// Every key the manifest names must have the same value in what we read.
void ExpectSubset(const QJsonObject& expected, const QJsonObject& actual, const QString& where) {
  // Only keys present in expected are checked; extra keys in actual are ignored.
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (it.key() == "PictureFile") continue;  // compared as bytes
    EXPECT_TRUE(actual.contains(it.key())) << where << " lacks " << it.key();
    // Each value is wrapped in a one-element array because QJsonDocument only serializes arrays
    // and objects, so scalars can be printed too.
    EXPECT_EQ(actual.value(it.key()), it.value())
        << where << "." << it.key() << ": expected "
        << QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact).toStdString() << " got "
        << QJsonDocument(QJsonArray{actual.value(it.key())}).toJson(QJsonDocument::Compact).toStdString();
  }
}

}  // namespace

TEST(DesignCodec, EveryFixtureReadsAsItsManifestSays) {
  const QJsonObject manifest = Manifest();
  int checked = 0;
  for (auto it = manifest.begin(); it != manifest.end(); ++it) {
    const QString name = it.key();
    const QJsonObject entry = it.value().toObject();
    const QByteArray bytes = ReadFixture(name);
    // These two fixtures are only classified, never read, and are left out of checked.
    if (name == "legacy-5.0.dgn") {
      EXPECT_EQ(ClassifyHeader(bytes), HeaderKind::Legacy);
      continue;
    }
    if (name == "not-a-design.dgn") {
      EXPECT_EQ(ClassifyHeader(bytes), HeaderKind::NotADesign);
      continue;
    }
    // Size is optional in the manifest.
    if (entry.contains("Size")) EXPECT_EQ(bytes.size(), entry.value("Size").toInt()) << name;
    ObjectStream stream;
    // A clip file is a bare object stream, read without any sheet or design header.
    if (name.endsWith(".clp")) {
      stream = ReadObjectStreamBytes(bytes, PageFor(entry), kYes);
    } else {
      ASSERT_EQ(ClassifyHeader(bytes), HeaderKind::Current) << name;
      // Both questions are answered yes, for the file and for its stream.
      const ReadOutcome out = ReadDesignBytes(bytes, PageFor(entry), kYes, kYes);
      const QJsonObject json = DesignToJson(out.design, PageFor(entry).Name());
      EXPECT_EQ(json.value("FileVersion"), entry.value("FileVersion")) << name;
      EXPECT_EQ(json.value("CodePage"), entry.value("CodePage")) << name;
      ExpectSubset(entry.value("Sheet").toObject(), json.value("Sheet").toObject(), name + " sheet");
      stream = out.design.Stream;
    }
    const QJsonObject json = StreamToJson(stream);
    EXPECT_EQ(json.value("StreamVersion"), entry.value("StreamVersion")) << name;
    if (entry.contains("Groups")) EXPECT_EQ(json.value("Groups"), entry.value("Groups")) << name;
    const QJsonArray expected = entry.value("Objects").toArray();
    // Objects must match the manifest in number and in order.
    ASSERT_EQ(stream.Objects.size(), static_cast<size_t>(expected.size())) << name;
    for (int i = 0; i < expected.size(); ++i) {
      const QJsonObject e = expected[i].toObject();
      ExpectSubset(e, ObjectToJson(stream.Objects[i]), QStringLiteral("%1 object %2").arg(name).arg(i));
      if (e.contains("PictureFile")) {
        QFile pic(test::SharedFixture("dgn/pictures/" + e.value("PictureFile").toString()));
        ASSERT_TRUE(pic.open(QIODevice::ReadOnly));
        // Picture data is compared byte for byte with the picture file that the manifest names.
        EXPECT_EQ(std::get<ImageBody>(stream.Objects[i].Body).Data, pic.readAll()) << name << " " << i;
      }
    }
    ++checked;
  }
  // All entries but the two classified ones were read; a manifest of 20 entries must give 18.
  EXPECT_EQ(checked, manifest.size() - 2);
  // Bytes of unknown object types in a clip are skipped and counted instead of failing; this
  // fixture has 6.
  EXPECT_EQ(ReadObjectStreamBytes(ReadFixture("unknown-type-bytes.clp"), CodePage(), kYes).SkippedTypeBytes, 6);
}

TEST(DesignCodec, CurrentFixturesResaveByteForByte) {
  const QJsonObject manifest = Manifest();
  for (const QString name : {"all-kinds-v150.dgn", "ellipse-ellipse-sheet-v150.dgn", "empty-v150.dgn",
                             "korean-cp949.dgn", "mixed-utf8.dgn", "nested-groups-v150.dgn",
                             "pictures-v150.dgn"}) {
    const QByteArray bytes = ReadFixture(name);
    const CodePage page = PageFor(manifest.value(name).toObject());
    const ReadOutcome out = ReadDesignBytes(bytes, page, kYes, kYes);
    // Writing back what was read must give the fixture's exact bytes.
    EXPECT_EQ(WriteDesignBytes(out.design, page), bytes) << name;
  }
  // An empty design written from a default record is 319 bytes, the size of the empty fixture.
  EXPECT_EQ(ReadFixture("empty-v150.dgn").size(), 319);
  EXPECT_EQ(WriteDesignBytes(DesignRecord{}, CodePage()).size(), 319);
}

TEST(DesignCodec, OlderVersionsSaveInTheCurrentFormAndStayStable) {
  for (const QString name : {"v109-barcode.dgn", "v119-old-images.dgn", "v130-old-images.dgn",
                             "v140-wordart.dgn", "v141-wordart.dgn", "versionless.dgn",
                             "lowercase-header.dgn", "newer-v151.dgn"}) {
    // Read with the default code page.
    const ReadOutcome first = ReadDesignBytes(ReadFixture(name), CodePage(), kYes, kYes);
    const QByteArray once = WriteDesignBytes(first.design, CodePage());
    // Whatever the input form, including the lowercase and versionless headers, the output starts
    // with the current header.
    EXPECT_TRUE(once.startsWith(kDesignHeader)) << name;
    // Reading the resaved bytes must give the same objects and sheet, and writing them again the
    // same bytes, so one resave reaches a fixed point.
    const ReadOutcome second = ReadDesignBytes(once, CodePage(), kYes, kYes);
    EXPECT_EQ(second.design.Stream.Objects, first.design.Stream.Objects) << name;
    EXPECT_EQ(second.design.Sheet, first.design.Sheet) << name;
    EXPECT_EQ(WriteDesignBytes(second.design, CodePage()), once) << name;
  }
}

// The fixture's version 151 is now this program's own (the matrix barcodes):
// it reads without a question; the question comes above 151.
TEST(DesignCodec, NewerVersionsAskAndMayBeDeclined) {
  const QByteArray v151 = ReadFixture("newer-v151.dgn");
  // Fails the test if called, showing that version 151 reads without any question.
  const NewerVersionQuestion never = [] {
    ADD_FAILURE() << "asked about version 151";
    return false;
  };
  const ReadOutcome own = ReadDesignBytes(v151, CodePage(), never, never);
  EXPECT_EQ(own.design.FileVersion, std::optional<std::uint16_t>(151));
  EXPECT_EQ(own.design.Stream.Objects.size(), 1u);
  // The same design marked 152 in both version words.
  QByteArray bytes = v151;
  DesignRecord sheetOnly = own.design;
  sheetOnly.Stream = {};
  // The test takes the stream's version word to begin two bytes before the end of the same design
  // written with no objects, as the sheet part has the same length either way.
  const qsizetype streamWord = WriteDesignBytes(sheetOnly, CodePage()).size() - 2;
  // Raises both the file version word at offset 48 and the stream version word from 151 to 152;
  // only their low bytes change.
  for (qsizetype at : {qsizetype(48), streamWord}) {
    ASSERT_EQ(static_cast<unsigned char>(bytes[at]), 151);
    bytes[at] = static_cast<char>(152);
  }
  int asked = 0;
  const NewerVersionQuestion no = [&] {
    ++asked;
    return false;
  };
  // Declining the file question stops at the file: it is asked once and the stream question is
  // never reached.
  ReadOutcome out = ReadDesignBytes(bytes, CodePage(), no, no);
  EXPECT_TRUE(out.declinedNewerFile);
  EXPECT_EQ(asked, 1);
  // Accepting the file but declining the stream keeps the sheet and drops every object.
  out = ReadDesignBytes(bytes, CodePage(), kYes, no);
  EXPECT_FALSE(out.declinedNewerFile);
  EXPECT_TRUE(out.declinedNewerStream);
  EXPECT_TRUE(out.design.Stream.Objects.empty());
}

TEST(DesignCodec, TruncatedFilesFailCleanlyAtEveryOffset) {
  for (const QString name : {"all-kinds-v150.dgn", "nested-groups-v150.dgn", "v130-old-images.dgn"}) {
    const QByteArray bytes = ReadFixture(name);
    // Every cut inside the sheet record or a record is an error; a cut exactly
    // between two records is a shorter but valid design.
    int failures = 0;
    // Every prefix length from 0 to one byte short of the whole file is tried.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
      try {
        ReadDesignBytes(bytes.left(n), CodePage(), kYes, kYes);
      } catch (const FormatError&) {
        ++failures;
      }
    }
    // More than nine tenths of all cuts must throw; for a 1000-byte file, more than 900, the rest
    // being cuts exactly between records.
    EXPECT_GT(failures, bytes.size() * 9 / 10) << name;
  }
}

TEST(DesignCodec, ImpossibleValuesAreFormatErrors) {
  // Builds a stream of one ellipse and lets each row spoil one part of it.
  const auto ellipse = [](const std::function<void(ByteWriter&)>& spoil) {
    ByteWriter w;
    w.U16(150);
    w.U8(5);
    spoil(w);
    return w.Take();
  };
  // Writes the common fields in order: four extended values with the width third, then brushStyle
  // and group in their places and every other field zero or fixed.
  const auto common = [](ByteWriter& w, Extended width, std::uint8_t brushStyle, std::int32_t group) {
    for (Extended v : {Extended(1), Extended(1), width, Extended(5)}) w.Ext(v);
    w.U32(0);
    w.U8(brushStyle);
    w.U32(0);
    w.U8(0);
    w.Ext(0.2L);
    w.U8(0);
    w.I32(group);
    w.I32(0);
    w.U8(0);
  };
  // Writes the byte 17, the pair count, then each (id, parent) pair.
  const auto groups = [](ByteWriter& w, std::vector<std::pair<int, int>> pairs) {
    w.U8(17);
    w.I32(static_cast<int>(pairs.size()));
    for (auto [id, parent] : pairs) {
      w.I32(id);
      w.I32(parent);
    }
  };
  const struct {
    const char* why;
    QByteArray bytes;
    bool ok;
  } rows[] = {
      {"a sound ellipse", ellipse([&](ByteWriter& w) { common(w, 5, 0, 0); }), true},
      {"NaN width", ellipse([&](ByteWriter& w) { common(w, std::numeric_limits<Extended>::quiet_NaN(), 0, 0); }), false},
      {"negative width", ellipse([&](ByteWriter& w) { common(w, -1, 0, 0); }), false},
      {"absurd width", ellipse([&](ByteWriter& w) { common(w, 1e30L, 0, 0); }), false},
      {"brush style 9", ellipse([&](ByteWriter& w) { common(w, 5, 9, 0); }), false},
      {"negative group id", ellipse([&](ByteWriter& w) { common(w, 5, 0, -3); }), false},
      {"group 1 in 2 in 1", ellipse([&](ByteWriter& w) {
         common(w, 5, 0, 1);
         groups(w, {{1, 2}, {2, 1}});
       }), false},
      {"group its own parent", ellipse([&](ByteWriter& w) {
         common(w, 5, 0, 1);
         groups(w, {{1, 1}});
       }), false},
      {"a group claiming a million pairs", ellipse([&](ByteWriter& w) {
         common(w, 5, 0, 0);
         w.U8(17);
         // A count of a million with no pairs after it must throw rather than be trusted.
         w.I32(1000000);
       }), false},
  };
  for (const auto& r : rows) {
    bool ok = true;
    try {
      ReadObjectStreamBytes(r.bytes, CodePage(), kYes);
    } catch (const FormatError&) {
      ok = false;
    }
    EXPECT_EQ(ok, r.ok) << r.why;
  }
  // A picture whose length claims more than the stream holds.
  ByteWriter w;
  w.U16(150);
  w.U8(9);
  common(w, 5, 0, 0);
  w.U8(4);
  w.I32(0);
  w.U8(0);
  w.I32(1 << 30);
  EXPECT_THROW(ReadObjectStreamBytes(w.Data(), CodePage(), kYes), FormatError);
}

TEST(DesignCodec, TextsThatDoNotFitTheCodePageAreStoredAsUtf8) {
  DesignRecord d;
  ObjectRecord label;
  label.Type = 0;
  // Korean characters cannot be stored in GBK, and the newline tests line endings.
  label.Body = LabelBody{QStringLiteral("우편번호 设计\n第二行"), {}};
  d.Stream.Objects.push_back(label);
  const QByteArray bytes = WriteDesignBytes(d, CodePage(CodePageId::GBK));
  // Such a design gets the UTF-8 header, whose first 32 bytes equal the plain header's.
  EXPECT_TRUE(bytes.startsWith(kDesignHeaderUtf8));
  EXPECT_EQ(bytes.left(32), kDesignHeader.left(32));
  EXPECT_TRUE(bytes.contains("\xe7\xac\xac\xe4\xba\x8c\xe8\xa1\x8c"));  // 第二行 in UTF-8
  // The newline is written as CR LF, and reading gives back the original caption with "\n".
  EXPECT_TRUE(bytes.contains("\r\n"));
  const ReadOutcome out = ReadDesignBytes(bytes, CodePage(CodePageId::GBK), kYes, kYes);
  EXPECT_EQ(std::get<LabelBody>(out.design.Stream.Objects[0].Body).Caption, QStringLiteral("우편번호 设计\n第二行"));
  // Fitting texts keep the plain header and the code page.
  label.Body = LabelBody{QStringLiteral("设计"), {}};
  d.Stream.Objects = {label};
  // When every text fits GBK, the plain header is kept.
  EXPECT_TRUE(WriteDesignBytes(d, CodePage(CodePageId::GBK)).startsWith(kDesignHeader));
  // Clipboard bytes are always UTF-8 and read back whatever the code page.
  const QByteArray clip = WriteObjectStreamBytes(d.Stream, CodePage(CodePageId::GBK), true);
  // A clip written under GBK reads back under CP949, since clipboard bytes are UTF-8.
  EXPECT_EQ(ReadObjectStreamBytes(clip, CodePage(CodePageId::CP949), kYes).Objects, d.Stream.Objects);
}

TEST(DesignJson, ExactDecimalIsShortestRoundTrip) {
  EXPECT_EQ(ExactDecimal(0.2L), "0.2");
  EXPECT_EQ(ExactDecimal(34.125L), "34.125");
  EXPECT_EQ(ExactDecimal(-5), "-5");
  EXPECT_EQ(ExactDecimal(69.22L), "69.22");
  // Converted from a double, this value is not the Extended 0.1, and its decimal form must still
  // parse back to exactly the same value.
  const Extended fromDouble = static_cast<Extended>(0.1);
  EXPECT_EQ(std::strtold(ExactDecimal(fromDouble).toLatin1().constData(), nullptr), fromDouble);
}

// A design whose barcodes use nothing of 151 is written as 150; one with a
// matrix kind, a rotation or the template source is written as 151 and
// keeps every option; version-150 bytes never carry them.
TEST(DesignCodec, MatrixBarcodesUseVersion151) {
  // Returns the little-endian file version word at offset 48 and the stream version word found as
  // in the newer-version test.
  const auto versionWords = [](const QByteArray& bytes, const DesignRecord& d) {
    DesignRecord sheetOnly = d;
    sheetOnly.Stream = {};
    const qsizetype streamWord = WriteDesignBytes(sheetOnly, CodePage()).size() - 2;
    const auto word = [&](qsizetype at) {
      return static_cast<int>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    return std::pair<int, int>(word(48), word(streamWord));
  };
  DesignRecord linear;
  BarcodeBody code128;
  code128.TypBarCode = bcCode128;
  code128.BarCode = QStringLiteral("LABEL");
  linear.Stream.Objects.push_back(ObjectRecord{7, CommonRecord{}, code128});
  // A plain Code 128 uses nothing of 151, so both words stay 150.
  EXPECT_EQ(versionWords(WriteDesignBytes(linear, CodePage()), linear), std::make_pair(150, 150));

  struct Row {
    const char* why;
    std::function<void(BarcodeBody&)> change;
  };
  const Row rows[] = {
      {"a QR Code with every option",
       [](BarcodeBody& b) {
         b.TypBarCode = bcQRCode;
         b.EccLevel = 3;
         b.SymbolSize = 7;
         b.QuietZone = 6;
         b.Eci = 0;
       }},
      {"a rectangular GS1 Data Matrix",
       [](BarcodeBody& b) {
         b.TypBarCode = bcDataMatrix;
         b.Shape = 1;
         b.Gs1 = 1;
         b.BarCode = QStringLiteral("(01)09501101530003");
       }},
      {"a Code 128 turned by 270 degrees", [](BarcodeBody& b) { b.Angle = 270; }},
      {"a contact card from a template",
       [](BarcodeBody& b) {
         b.TypBarCode = bcQRCode;
         b.DataGubun = 3;
         b.Template = QStringLiteral("BEGIN:VCARD\nN:{이름}\nTEL:{전화번호}\nEND:VCARD");
       }},
  };
  const NewerVersionQuestion never = [] {
    ADD_FAILURE() << "asked about our own version";
    return false;
  };
  // Each change alone must raise both words to 151, read back without a question, rewrite to the
  // same bytes and survive a clipboard round trip.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    DesignRecord d = linear;
    row.change(std::get<BarcodeBody>(d.Stream.Objects[0].Body));
    const QByteArray bytes = WriteDesignBytes(d, CodePage());
    EXPECT_EQ(versionWords(bytes, d), std::make_pair(151, 151));
    const ReadOutcome back = ReadDesignBytes(bytes, CodePage(), never, never);
    EXPECT_EQ(back.design.Stream.Objects, d.Stream.Objects);
    EXPECT_EQ(WriteDesignBytes(back.design, CodePage()), bytes);
    // The clipboard's object stream says 151 as well.
    EXPECT_EQ(ReadObjectStreamBytes(WriteObjectStreamBytes(d.Stream, CodePage(), true), CodePage(), never).Objects,
              d.Stream.Objects);
  }
  // Marked 150, a QR Code's record is refused instead of read wrongly.
  DesignRecord qr = linear;
  std::get<BarcodeBody>(qr.Stream.Objects[0].Body).TypBarCode = bcQRCode;
  QByteArray bytes = WriteDesignBytes(qr, CodePage());
  const auto [fileWord, streamWord] = versionWords(bytes, qr);
  ASSERT_EQ(streamWord, 151);
  DesignRecord sheetOnly = qr;
  sheetOnly.Stream = {};
  // Setting both low bytes to 150 marks the QR record as version 150, which the reader must
  // refuse.
  bytes[48] = static_cast<char>(150);
  bytes[WriteDesignBytes(sheetOnly, CodePage()).size() - 2] = static_cast<char>(150);
  EXPECT_THROW(ReadDesignBytes(bytes, CodePage(), kYes, kYes), FormatError);
  // A rotation that is no quarter turn is refused.
  DesignRecord turned = linear;
  std::get<BarcodeBody>(turned.Stream.Objects[0].Body).Angle = 90;
  bytes = WriteDesignBytes(turned, CodePage());
  // Finds the angle as written in the record by its byte pattern, then sets its low byte to 45,
  // which is no quarter turn.
  const qsizetype angleAt = bytes.indexOf(QByteArray("\x5a\x00\x00\x00\xff\xff\xff\xff", 8));
  ASSERT_GT(angleAt, 0);
  bytes[angleAt] = 45;
  EXPECT_THROW(ReadDesignBytes(bytes, CodePage(), kYes, kYes), FormatError);
}
