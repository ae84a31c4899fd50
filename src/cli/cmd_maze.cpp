// ornisflex-batch maze: makes a maze picture from a seed, as the maze window
// does, and tells its solution length.
#include <QFileInfo>
#include <algorithm>

#include "cli/BatchCommand.h"
#include "maze/MazePicture.h"
#include "maze/MazeSettings.h"

namespace ornis::cli {

namespace {

const QString kSynopsis = QStringLiteral(
    "maze --cols C --rows R --seed S [--width W --height H] [--path line|block] [--colour rainbow|same] "
    "[--hide-path] -o FILE");

// The upper bound of --width and --height; the lower bound is 1.
constexpr int kMaxPixels = 10000;

// The chained arg calls fill %1 to %5 in order.
QString Help() {
  return QStringLiteral(
             "Usage: ornisflex-batch %1\n\n"
             "Makes the maze of C x R cells for the seed S and writes its picture to FILE;\n"
             "prints \"length = N\", the length of the solution path in cells. The same seed\n"
             "and numbers of cells always give the same maze. The extension of FILE chooses\n"
             "the format: png, bmp, svg or pdf.\n\n"
             "  --cols C, --rows R   cells across and down, 1 to %2\n"
             "  --seed S             the seed, 0 to 4294967295\n"
             "  --width W            the maze's width in pixels (default %3); the picture is\n"
             "  --height H           one pixel wider and higher (default %4). Cells get at\n"
             "                       least %5 pixels each: a smaller size is widened.\n"
             "  --path line|block    the solution path as a line (default) or filled cells\n"
             "  --colour rainbow|same  the path in rainbow colours (default) or in red\n"
             "  --hide-path          no path: red dots in the start and goal cells\n"
             "  -o, --output FILE\n\n"
             "Exit status: 0 written, 2 usage error, 1 write error.")
      .arg(kSynopsis)
      .arg(kMazeMaxSide)
      .arg(kMazeDefaultXPixels)
      .arg(kMazeDefaultYPixels)
      .arg(kMazeMinCellSize);
}

int Usage(const QString& message) {
  Err() << "ornisflex-batch maze: " << message << "\n"
        << "Usage: ornisflex-batch " << kSynopsis << "\n";
  return kExitUsage;
}

// A whole number within minimum..maximum, written in decimal digits.
bool ReadNumber(const QString& text, qulonglong minimum, qulonglong maximum, qulonglong* value) {
  // Only plain digits pass, so "-1", "+5" and " 5" are refused; a value too large for qulonglong
  // fails toULongLong and is refused too.
  if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return false;
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok);
  if (!ok || v < minimum || v > maximum) return false;
  *value = v;
  return true;
}

int Run(const QStringList& args) {
  QString colsText, rowsText, seedText, widthText, heightText, pathText, colourText, output;
  bool hidePath = false;
  // Options are taken both as "--cols 10" and as "--cols=10"; only arguments starting with "--"
  // are split at '=', so "-o=x" stays unsplit and is unknown.
  for (int i = 0; i < args.size(); ++i) {
    QString arg = args[i];
    QString value;
    bool inlineValue = false;
    if (arg.startsWith(QLatin1String("--")) && arg.contains(QLatin1Char('='))) {
      // The value is everything after the first '=': "--output=a=b.png" gives "a=b.png".
      value = arg.section(QLatin1Char('='), 1);
      arg = arg.section(QLatin1Char('='), 0, 0);
      inlineValue = true;
    }
    // take uses the inline value, or else consumes the next argument by advancing i; it fails when
    // the option is the last argument.
    auto take = [&](QString* target) {
      if (inlineValue) {
        *target = value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      *target = args[++i];
      return true;
    };
    struct Option {
      const char* name;
      QString* target;
    };
    const Option options[] = {{"--cols", &colsText},   {"--rows", &rowsText},     {"--seed", &seedText},
                              {"--width", &widthText}, {"--height", &heightText}, {"--path", &pathText},
                              {"--colour", &colourText}, {"-o", &output},         {"--output", &output}};
    bool known = false;
    // "-o" and "--output" share one target; when an option is repeated, the later value wins.
    for (const Option& o : options) {
      if (arg != QLatin1String(o.name)) continue;
      if (!take(o.target)) return Usage(QStringLiteral("%1 needs a value").arg(arg));
      known = true;
    }
    if (known) continue;
    // "--hide-path=yes" carries an inline value and is refused as unknown, as is any positional
    // argument.
    if (arg == QLatin1String("--hide-path") && !inlineValue)
      hidePath = true;
    else
      return Usage(QStringLiteral("unknown option '%1'").arg(args[i]));
  }
  // The required options are checked in this order, so the first one missing is the one reported.
  if (colsText.isEmpty()) return Usage(QStringLiteral("--cols is required"));
  if (rowsText.isEmpty()) return Usage(QStringLiteral("--rows is required"));
  if (seedText.isEmpty()) return Usage(QStringLiteral("--seed is required"));
  if (output.isEmpty()) return Usage(QStringLiteral("-o FILE is required"));
  qulonglong cols = 0, rows = 0, seed = 0;
  // The defaults stay in place unless --width or --height gives a value.
  qulonglong width = kMazeDefaultXPixels, height = kMazeDefaultYPixels;
  if (!ReadNumber(colsText, 1, kMazeMaxSide, &cols) || !ReadNumber(rowsText, 1, kMazeMaxSide, &rows))
    return Usage(QStringLiteral("--cols and --rows must be whole numbers from 1 to %1").arg(kMazeMaxSide));
  // The bound 0xFFFFFFFF lets the seed be cast to std::uint32_t below without loss.
  if (!ReadNumber(seedText, 0, 0xFFFFFFFFull, &seed))
    return Usage(QStringLiteral("--seed must be a whole number from 0 to 4294967295"));
  if ((!widthText.isEmpty() && !ReadNumber(widthText, 1, kMaxPixels, &width)) ||
      (!heightText.isEmpty() && !ReadNumber(heightText, 1, kMaxPixels, &height)))
    return Usage(QStringLiteral("--width and --height must be whole numbers of pixels from 1 to %1").arg(kMaxPixels));
  TMazeStyle style;
  // An empty text takes the default: a line path, rainbow colours.
  if (pathText.isEmpty() || pathText == QLatin1String("line"))
    style.pathStyle = psLine;
  else if (pathText == QLatin1String("block"))
    style.pathStyle = psBlock;
  else
    return Usage(QStringLiteral("--path must be line or block"));
  if (colourText.isEmpty() || colourText == QLatin1String("rainbow"))
    style.pathColor = pcRainbow;
  else if (colourText == QLatin1String("same"))
    style.pathColor = pcOneColor;
  else
    return Usage(QStringLiteral("--colour must be rainbow or same"));
  style.showPath = !hidePath;
  TMazeFileFormat format;
  // The format comes from the file name and is checked before the maze is made, so a bad extension
  // costs no drawing.
  if (!MazeFileFormatOf(output, &format))
    return Usage(QStringLiteral("cannot tell the format of '%1': use .png, .bmp, .svg or .pdf").arg(output));

  // These casts keep every value, because cols, rows, width and height were bounded above.
  const TMazePicture picture = MakeMazePicture(static_cast<int>(cols), static_cast<int>(rows),
                                               static_cast<std::uint32_t>(seed), static_cast<int>(width),
                                               static_cast<int>(height), style);
  // The picture should be one pixel wider and higher than asked for; any other size means the
  // cells were widened to the minimum. This is a warning only, and the picture is still written.
  if (picture.size != QSize(static_cast<int>(width) + 1, static_cast<int>(height) + 1))
    Err() << "ornisflex-batch maze: cells need at least " << kMazeMinCellSize << " pixels each; the picture is "
          << picture.size.width() << " x " << picture.size.height() << " pixels\n";
  QString error;
  if (!SaveMazePicture(output, picture, &error)) {
    Err() << "ornisflex-batch maze: cannot write '" << output << "': " << error << "\n";
    return kExitFailure;
  }
  // The solution length goes to standard output only after the picture was saved.
  Out() << "length = " << picture.maze.Length() << "\n";
  return kExitOk;
}

// Help() runs while this file's objects are initialised, after kSynopsis, which is defined above
// it.
const BatchCommandRegistrar kRegistrar({QStringLiteral("maze"), kSynopsis, Help(), Run});

}  // namespace

}  // namespace ornis::cli
