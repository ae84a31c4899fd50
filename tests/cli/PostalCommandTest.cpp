// ornisflex-batch postal: searching the installed sample and the user's
// data, importing both layouts (a bad line imports nothing and is named),
// no data installed, and usage errors.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>



namespace {

// Output is decoded as UTF-8 so Korean addresses compare with QString literals.
struct RunResult {
  int code;
  QString out, err;
};

// Each test gets its own temporary folder. The user postal database is pointed at dir/user through
// ORNISFLEX_POSTAL_DIR, so runs never touch another one.
struct PostalCommandTest : ::testing::Test {
  RunResult Batch(const QStringList& args, const QString& home = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORNISFLEX_POSTAL_DIR"), dir.filePath(QStringLiteral("user")));
    // With a home given, ORNISFLEX_HOME is set to it. Otherwise it is removed from the inherited
    // environment, so a value in the test runner's own environment cannot leak in.
    if (!home.isEmpty()) env.insert(QStringLiteral("ORNISFLEX_HOME"), home);
    else env.remove(QStringLiteral("ORNISFLEX_HOME"));
    p.setProcessEnvironment(env);
    // Every call is prefixed with the postal subcommand, so args holds only the words after it.
    p.start(QStringLiteral(ORNIS_BATCH), QStringList{QStringLiteral("postal")} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
  }
  // Writes the bytes into the test folder and returns the path. A failed open is recorded, but the
  // path is still returned.
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // Created and deleted with the fixture, so each test starts with no user database.
  QTemporaryDir dir;
};

TEST_F(PostalCommandTest, SearchesTheInstalledSample) {
  // Nothing has been imported yet, so results come from the installed sample, which the program
  // mentions on standard error.
  const RunResult r = Batch({"search", "--by", "address", "역삼"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 4);
  // DONG order: 역삼1동 before 역삼동; six-digit codes hyphenated.
  EXPECT_EQ(lines.first(), QStringLiteral("135-081\t서울 강남구 역삼1동 635~659"));
  EXPECT_TRUE(lines.contains(QStringLiteral("135-513\t서울 강남구 역삼2동 개나리아파트 1~6")));
  EXPECT_TRUE(lines.contains(QStringLiteral("06236\t서울 강남구 역삼동")));
  EXPECT_TRUE(r.err.contains(QStringLiteral("sample")));

  // Without --by, the code 135-080 yields exactly that one line.
  const RunResult code = Batch({"search", "135-080"});
  EXPECT_EQ(code.code, 0);
  EXPECT_EQ(code.out, QStringLiteral("135-080\t서울 강남구 역삼동\n"));
  const RunResult sejong = Batch({"search", "--by", "code", "339-80"});
  EXPECT_TRUE(sejong.out.startsWith(QStringLiteral("339-800\t세종 조치원읍\n")));  // no gu, no double space
  // No match gives exit status 1 and empty output.
  const RunResult none = Batch({"search", "--by", "address", "없는동"});
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(none.out, QString());
  // An empty term matches everything. --limit 3 caps the output at three lines, and a note on
  // standard error says more exist.
  const RunResult limited = Batch({"search", "--limit", "3", ""});
  EXPECT_EQ(limited.code, 0);
  EXPECT_EQ(limited.out.count(QLatin1Char('\n')), 3);
  EXPECT_TRUE(limited.err.contains(QStringLiteral("there are more")));
}

TEST_F(PostalCommandTest, ImportsIntoTheUsersDatabaseWhichTakesPrecedence) {
  // A bad line: nothing stored, the line named, the sample still in use.
  const QString bad = Write("bad.txt", "ZIPCODE|SIDO|GUGUN|DONG\n135-080|서울|강남구|역삼동\n135-0800|서울|강남구|역삼동\n");
  // The third line's code has seven digits, so the whole import is refused with status 3 and no
  // database file is created.
  const RunResult refused = Batch({"import", bad});
  EXPECT_EQ(refused.code, 3);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("line 3: the postal code '135-0800' is not five or six digits")))
      << refused.err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("user/Postal.sqlite"))));

  // A six-digit hyphenated code and a five-digit code are both accepted. The user's row for
  // 135-080 carries "(mine)" to show which database answered.
  const QString good = Write("good.txt", "ZIPCODE|SIDO|GUGUN|DONG\n135-080|서울|강남구|역삼동 (mine)\n06236|서울|강남구|역삼동\n");
  const RunResult imported = Batch({"import", good, "--format", "korea-post"});
  ASSERT_EQ(imported.code, 0) << imported.err.toStdString();
  EXPECT_TRUE(imported.out.startsWith(QStringLiteral("2 postal codes imported into ")));
  EXPECT_TRUE(imported.err.contains(QStringLiteral("2 of 2 rows stored")));
  const RunResult mine = Batch({"search", "--by", "address", "역삼"});
  // Only the two imported rows appear and the sample note is gone. The user database is used in
  // place of the sample, not merged with it.
  EXPECT_EQ(mine.out, QStringLiteral("06236\t서울 강남구 역삼동\n135-080\t서울 강남구 역삼동 (mine)\n"));
  EXPECT_FALSE(mine.err.contains(QStringLiteral("sample")));

  const QString geo = Write("KR.txt", "KR\t03051\tJongno-gu\tSeoul\t11\tJongno-gu\t110\t\t\t37.58\t126.98\t4\n");
  // --append adds the GeoNames row to the two stored rows, giving three rows for the empty search
  // below.
  ASSERT_EQ(Batch({"import", geo, "--format", "geonames", "--append"}).code, 0);
  EXPECT_EQ(Batch({"search", "030"}).out, QStringLiteral("03051\tSeoul Jongno-gu Jongno-gu\n"));
  EXPECT_EQ(Batch({"search", ""}).out.count(QLatin1Char('\n')), 3);
}

TEST_F(PostalCommandTest, NoDataAndUsageErrors) {
  // Home is an empty folder and dir/user holds no database, so there is no data at all: status 3.
  const RunResult nothing = Batch({"search", "135"}, dir.filePath(QStringLiteral("empty-home")));
  EXPECT_EQ(nothing.code, 3);
  EXPECT_TRUE(nothing.err.contains(QStringLiteral("no postal-code data installed")));
  // Usage errors expect status 2; a named file that cannot be read expects status 3.
  const struct {
    QStringList args;
    int code;
  } rows[] = {
      {{}, 2},
      {{"find", "x"}, 2},
      {{"search"}, 2},
      {{"search", "--by", "street", "x"}, 2},
      {{"search", "--limit", "-1", "x"}, 2},
      {{"import"}, 2},
      {{"import", "x.txt", "--format", "csv"}, 2},
      {{"import", "/no/such/file.txt"}, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    EXPECT_EQ(Batch(row.args).code, row.code);
  }
}

}  // namespace
