/*
 * Checks the CodePage codec. It covers GBK and CP949 round trips, finding characters a code page
 * cannot hold, preferring valid UTF-8 in headerless bytes through IsNonAsciiUtf8 and DecodeAuto,
 * keeping invalid bytes when decoding, and looking up a code page by name with an ok flag.
 */
#include <gtest/gtest.h>

#include "core/CodePage.h"

using namespace ornis;

TEST(CodePage, GbkAndCp949RoundTrip) {
  const CodePage gbk(CodePageId::GBK);
  const QString chinese = QStringLiteral("新设计 我的文档");
  const QByteArray bytes = gbk.Encode(chinese);
  // Three CJK characters, a space and four more: 7 double-byte characters plus 1 single byte gives
  // 15.
  EXPECT_EQ(bytes.size(), 2 * 7 + 1);
  EXPECT_EQ(gbk.Decode(bytes), chinese);
  EXPECT_EQ(gbk.Encode(QStringLiteral("我的文档")).size(), 8);

  const CodePage uhc(CodePageId::CP949);
  const QString korean = QStringLiteral("우편번호 바코드");
  EXPECT_TRUE(uhc.CanEncode(korean));
  EXPECT_EQ(uhc.Decode(uhc.Encode(korean)), korean);
}

TEST(CodePage, DetectsTextTheCodePageCannotHold) {
  const CodePage gbk(CodePageId::GBK);
  EXPECT_TRUE(gbk.CanEncode(QStringLiteral("ABC 文字列")));
  EXPECT_FALSE(gbk.CanEncode(QStringLiteral("우편번호")));  // Hangul is not in GBK
  // A character GBK cannot hold becomes one '?' byte, and its ASCII neighbours encode as
  // themselves.
  EXPECT_EQ(gbk.Encode(QStringLiteral("A우B")), QByteArray("A?B"));
}

TEST(CodePage, HeaderlessStreamsPreferValidUtf8) {
  const CodePage gbk(CodePageId::GBK);
  EXPECT_TRUE(IsNonAsciiUtf8(QStringLiteral("우편").toUtf8()));
  EXPECT_FALSE(IsNonAsciiUtf8("plain ascii"));
  EXPECT_FALSE(IsNonAsciiUtf8(gbk.Encode(QStringLiteral("设计"))));  // GBK bytes are not UTF-8
  EXPECT_FALSE(IsNonAsciiUtf8(QByteArray("\xC0\x80")));                 // overlong
  EXPECT_EQ(DecodeAuto(QStringLiteral("우편").toUtf8(), gbk), QStringLiteral("우편"));
  EXPECT_EQ(DecodeAuto(gbk.Encode(QStringLiteral("设计")), gbk), QStringLiteral("设计"));
}

TEST(CodePage, InvalidBytesDecodeWithoutLoss) {
  const CodePage gbk(CodePageId::GBK);
  const QString s = gbk.Decode(QByteArray("A\x81", 2));  // a lone lead byte at the end
  EXPECT_TRUE(s.startsWith(QLatin1Char('A')));
  // The unfinished lead byte still yields one character, so the result is 'A' plus one, and
  // nothing is dropped.
  EXPECT_EQ(s.size(), 2);
  bool ok = false;
  EXPECT_EQ(CodePage::FromName(QStringLiteral("cp949"), &ok).Id(), CodePageId::CP949);
  EXPECT_TRUE(ok);
  // An unknown name sets ok to false.
  CodePage::FromName(QStringLiteral("latin9"), &ok);
  EXPECT_FALSE(ok);
}
