/*
 * Decodes JPEG data with libjpeg into a QImage and turns every libjpeg failure into a
 * PictureError. Each entry point checks the leading bytes, allocates a heap JpegDecodeState,
 * installs the error callbacks (Begin) and arms setjmp. It then creates the decompressor over the
 * in-memory data (Create), with memory and progress limits. The error, truncation and scan-count
 * callbacks longjmp back to that setjmp, where Fail throws; the unique_ptr then destroys the
 * decompressor. DecodeJpeg sets colour space, scaling, quantizing and speed from TJpegOptions,
 * reads scanlines into the image and converts CMYK pixels itself.
 */
#include "print/picture/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace ornis {

namespace {

// libjpeg reports errors through this manager: error_exit jumps back to the
// decoder (libjpeg must never end the program), messages are never printed.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

// The text is formatted into the manager's buffer before jumping, because Fail reads it after the
// jump.
void OnJpegError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  err->pub.format_message(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Negative levels are warnings; non-negative levels are trace messages and are dropped.
void OnJpegMessage(j_common_ptr cinfo, int level) {
  auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  if (level < 0) {
    ++err->pub.num_warnings;
    // A truncated file would decode with a grey tail; it is refused at
    // once instead (which also stops a tiny file that claims a large size).
    if (err->pub.msg_code == JWRN_JPEG_EOF) {
      std::snprintf(err->message, sizeof err->message, "its data ends early");
      std::longjmp(err->jump, 1);
    }
  }
}

// Replacing output_message keeps libjpeg from writing to stderr.
void OnJpegOutput(j_common_ptr) {}

// Refuses progressive files with an absurd number of scans, which libjpeg
// would otherwise decode for a very long time.
void OnJpegProgress(j_common_ptr cinfo) {
  // input_scan_number counts the scans read so far, so the limit is checked as decoding goes.
  if (cinfo->is_decompressor) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > picture_limits::kMaxJpegScans) {
      auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
      std::snprintf(err->message, sizeof err->message, "too many progressive scans (more than %d)",
                    picture_limits::kMaxJpegScans);
      std::longjmp(err->jump, 1);
    }
  }
}

// Everything the decoder touches lives on the heap, so that nothing on the
// stack of the function with setjmp changes between setjmp and longjmp.
struct JpegDecodeState {
  jpeg_decompress_struct cinfo = {};
  JpegErrorManager err;
  jpeg_progress_mgr progress = {};
  bool created = false;
  QImage image;
  std::unique_ptr<JSAMPLE[]> row;

  // This runs only when jpeg_create_decompress has run, so a failure before Create leaves nothing
  // to destroy.
  ~JpegDecodeState() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

// This must run before setjmp and Create, because jpeg_create_decompress can already report errors
// through cinfo.err.
void Begin(JpegDecodeState& s, const QByteArray& data) {
  s.cinfo.err = jpeg_std_error(&s.err.pub);
  s.err.pub.error_exit = OnJpegError;
  s.err.pub.emit_message = OnJpegMessage;
  s.err.pub.output_message = OnJpegOutput;
}

// It is thrown from the setjmp branch; unwinding frees the heap state and with it the
// decompressor.
[[noreturn]] void Fail(const JpegDecodeState& s) {
  throw PictureError(QStringLiteral("The JPEG picture cannot be read: %1.").arg(QString::fromLatin1(s.err.message)));
}

void Create(JpegDecodeState& s, const QByteArray& data) {
  jpeg_create_decompress(&s.cinfo);
  s.created = true;
  // Sets libjpeg's working memory limit to 512 MiB (536,870,912 bytes).
  s.cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
  s.progress.progress_monitor = OnJpegProgress;
  s.cinfo.progress = &s.progress;
  // The source reads data in place, so data must outlive the decoder.
  jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
}

// Data shorter than three bytes, or with other leading bytes, is refused before libjpeg sees it.
bool LooksLikeJpeg(const QByteArray& data) {
  return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
         static_cast<unsigned char>(data[1]) == 0xD8 && static_cast<unsigned char>(data[2]) == 0xFF;
}

// p holds four samples. Values without an Adobe marker are flipped first, so both kinds take the
// multiply below. For example, inverted C = 255 and K = 128 give red 255 × 128 / 255 = 128.
inline QRgb CmykToRgb(const JSAMPLE* p, bool inverted) {
  int c = p[0], m = p[1], y = p[2], k = p[3];
  if (!inverted) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  // Inverted (Adobe) values: 255 means no ink.
  return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

}  // namespace

JpegInfo ReadJpegInfo(const QByteArray& data) {
  if (!LooksLikeJpeg(data)) throw PictureError(QStringLiteral("The data is not a JPEG picture."));
  auto s = std::make_unique<JpegDecodeState>();
  Begin(*s, data);
  // setjmp returns nonzero when a callback jumps back. It is armed before Create, so errors while
  // creating or reading the header land here too.
  if (setjmp(s->err.jump)) Fail(*s);
  Create(*s, data);
  jpeg_read_header(&s->cinfo, TRUE);
  JpegInfo info;
  info.Width = static_cast<int>(s->cinfo.image_width);
  info.Height = static_cast<int>(s->cinfo.image_height);
  info.Components = s->cinfo.num_components;
  info.Progressive = s->cinfo.progressive_mode != 0;
  // Checks the full frame size from the header, before any pixel data is decoded.
  CheckPictureSize(info.Width, info.Height, QStringLiteral("JPEG picture"));
  return info;
}

QSize JpegScaledSize(const JpegInfo& info, const TJpegOptions& options) {
  const int d = options.ScaleDenominator();
  // Rounds up as libjpeg does: 1001 pixels at 1:8 give (1001 + 7) / 8 = 126.
  return QSize((info.Width + d - 1) / d, (info.Height + d - 1) / d);
}

QImage DecodeJpeg(const QByteArray& data, const TJpegOptions& options) {
  if (!LooksLikeJpeg(data)) throw PictureError(QStringLiteral("The data is not a JPEG picture."));
  auto s = std::make_unique<JpegDecodeState>();
  Begin(*s, data);
  if (setjmp(s->err.jump)) Fail(*s);
  Create(*s, data);
  jpeg_decompress_struct& c = s->cinfo;
  jpeg_read_header(&c, TRUE);
  CheckPictureSize(c.image_width, c.image_height, QStringLiteral("JPEG picture"));

  // libjpeg decodes YCCK to CMYK, so both take the CMYK path; libjpeg is never asked to quantize
  // CMYK.
  const bool cmyk = c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK;
  const bool eightBit = options.PixelFormat == 1 && !cmyk;
  c.scale_num = 1;
  c.scale_denom = static_cast<unsigned>(options.ScaleDenominator());
  if (options.Performance == 1) {
    c.dct_method = JDCT_IFAST;
    c.do_fancy_upsampling = FALSE;
    c.do_block_smoothing = FALSE;
  } else {
    c.dct_method = JDCT_ISLOW;
    c.do_fancy_upsampling = TRUE;
    c.do_block_smoothing = TRUE;
  }
  // A one-component picture decodes as grey whether or not Grayscale is set.
  if (cmyk) {
    c.out_color_space = JCS_CMYK;
  } else if (options.Grayscale || c.num_components == 1) {
    c.out_color_space = JCS_GRAYSCALE;
  } else {
    // BGRX gives four bytes per pixel, so 24-bit colour rows are read straight into the RGB32
    // scanlines.
    c.out_color_space = eightBit ? JCS_RGB : JCS_EXT_BGRX;
  }
  // Quantizes to 256 colours: the fast mode uses one pass with ordered dither, the accurate mode
  // two passes with Floyd-Steinberg.
  if (eightBit) {
    c.quantize_colors = TRUE;
    c.desired_number_of_colors = 256;
    c.two_pass_quantize = options.Performance == 1 ? FALSE : TRUE;
    c.dither_mode = options.Performance == 1 ? JDITHER_ORDERED : JDITHER_FS;
  }
  jpeg_start_decompress(&c);

  // output_width and output_height are the scaled size, which can be smaller than the header's.
  const int w = static_cast<int>(c.output_width), h = static_cast<int>(c.output_height);
  QImage::Format format = QImage::Format_RGB32;
  if (eightBit) format = QImage::Format_Indexed8;
  else if (!cmyk && c.out_color_space == JCS_GRAYSCALE) format = QImage::Format_Grayscale8;
  s->image = QImage(w, h, format);
  if (s->image.isNull()) throw PictureError(QStringLiteral("Not enough memory for the JPEG picture."));
  // CMYK rows are read into this buffer (four samples per pixel) and converted; other rows go
  // straight into the image.
  s->row.reset(new JSAMPLE[static_cast<size_t>(w) * static_cast<size_t>(c.output_components)]);
  // An Adobe marker means the CMYK samples are stored inverted.
  const bool inverted = c.saw_Adobe_marker != 0;
  while (c.output_scanline < c.output_height) {
    const int y = static_cast<int>(c.output_scanline);
    if (cmyk) {
      JSAMPROW rows[1] = {s->row.get()};
      jpeg_read_scanlines(&c, rows, 1);
      auto* out = reinterpret_cast<QRgb*>(s->image.scanLine(y));
      for (int x = 0; x < w; ++x) out[x] = CmykToRgb(s->row.get() + 4 * x, inverted);
    } else {
      JSAMPROW rows[1] = {s->image.scanLine(y)};
      jpeg_read_scanlines(&c, rows, 1);
    }
  }
  if (eightBit) {
    // libjpeg's colormap has one row per output component: a grey colormap gives grey entries, a
    // colour one RGB entries.
    QList<QRgb> table(c.actual_number_of_colors);
    for (int i = 0; i < c.actual_number_of_colors; ++i) {
      if (c.out_color_components == 1) {
        const int v = c.colormap[0][i];
        table[i] = qRgb(v, v, v);
      } else {
        table[i] = qRgb(c.colormap[0][i], c.colormap[1][i], c.colormap[2][i]);
      }
    }
    s->image.setColorTable(table);
  }
  jpeg_finish_decompress(&c);
  QImage result = std::move(s->image);
  // CMYK was decoded to RGB32, so greyscale and 8-bit output are made here by Qt's conversions,
  // greyscale first.
  if (cmyk && (options.Grayscale || options.PixelFormat == 1)) {
    if (options.Grayscale) result = result.convertToFormat(QImage::Format_Grayscale8);
    if (options.PixelFormat == 1) result = result.convertToFormat(QImage::Format_Indexed8);
  }
  return result;
}

}  // namespace ornis
