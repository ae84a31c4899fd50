// Makes the sample designs of the label wizard with the program's own design
// code: for every label type of the start screen two or more designs on
// catalogue products, each saved as a design file, and the picture the
// wizard's list shows for it, drawn by the print renderer from one printed
// label.
//
//   ornis-make-wizard-samples <catalogue.sqlite> <template folder>
//
// The files go to <template folder>/Wizard/; the names are those of the
// wizard's sample table (data/catalog/13_wizard_samples.sql).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "data/DataConnection.h"
#include "designer/DesignFile.h"
#include "designer/Designer.h"
#include "objects/Barcode.h"
#include "objects/DataField.h"
#include "objects/Ellipse.h"
#include "objects/GradRect.h"
#include "objects/Label.h"
#include "objects/Line.h"
#include "objects/Rect.h"
#include "objects/WordArt.h"
#include "objects/ZipBarcode.h"
#include "print/TdzPreview.h"
#include "print/TdzValue.h"
#include "sheets/Catalog.h"
#include "sheets/PvSheet.h"

using namespace ornis;

namespace {

// The list picture: at most this size, so that it fits a 100-pixel item of
// the wizard's 157-pixel list unscaled.
constexpr int kPictureWidth = 132;
// Both picture sizes set margins in ListPicture: the label is fitted to (132 - 8) x (90 - 8) = 124
// x 82 pixels for the render scale, then scaled into 126 x 84, leaving room for the 2-pixel
// shadow.
constexpr int kPictureHeight = 90;

// The sans face is used for Latin text and digits, the other face for the samples' Chinese and
// Korean text.
const QString kSans = QStringLiteral("Arial");
const QString kSong = QStringLiteral("宋体");

// Builds a TFont in one call; style is a bit set in which kBold is the only bit any sample uses.
TFont Font(const QString& name, int size, TColor color = clBlack, std::uint8_t style = 0) {
  TFont f;
  f.Name = name;
  f.Size = size;
  f.Color = color;
  f.Style = style;
  return f;
}
constexpr std::uint8_t kBold = 1;

// Builds one design on a surface; the helpers place objects in millimetres.
class SampleBuilder {
 public:
  // Keeps a reference only, so the designer must outlive the builder; main makes both inside the
  // same loop pass.
  explicit SampleBuilder(TdzDesigner& d) : d_(d) {}

  // A fixed caption: auto-size is off so the given box is kept, and word wrap is on so captions
  // with '\n' or long text break inside that box.
  TDZLabel* Text(const QString& text, Extended l, Extended t, Extended w, Extended h, const TFont& font,
                 TAlignment align = taLeftJustify) {
    auto* o = static_cast<TDZLabel*>(d_.CreateObject(otLabel));
    o->SetAutoSize(false);
    o->SetCaption(text);
    o->SetFont(font);
    o->SetAlignment(align);
    o->SetWordWrap(true);
    Place(o, l, t, w, h);
    return o;
  }
  // A data field names an address-book column whose value is printed per record; unlike Text it
  // does not wrap, so each field takes one line of its box.
  TDZData* Field(const QString& field, Extended l, Extended t, Extended w, Extended h, const TFont& font,
                 TAlignment align = taLeftJustify) {
    auto* o = static_cast<TDZData*>(d_.CreateObject(otData));
    o->SetAutoSize(false);
    o->SetDataField(field);
    o->SetFont(font);
    o->SetAlignment(align);
    o->SetWordWrap(false);
    Place(o, l, t, w, h);
    return o;
  }
  // Barcodes show their human-readable text under the bars.
  TDZBarcode* Barcode(TTypBarCode type, const QString& data, Extended l, Extended t, Extended w, Extended h) {
    auto* o = static_cast<TDZBarcode*>(d_.CreateObject(otBarcode));
    o->SetTypBarCode(type);
    o->SetBarCode(data);
    o->SetShowLabels(true);
    Place(o, l, t, w, h);
    return o;
  }
  // The postal-code barcode takes a fixed 69.22 x 4.2 mm box, so only its top-left corner is
  // given.
  TDZZipBarcode* ZipBarcode(const QString& code, Extended l, Extended t) {
    auto* o = static_cast<TDZZipBarcode*>(d_.CreateObject(otZipBarcode));
    o->SetZipCode(code);
    Place(o, l, t, 69.22L, 4.2L);
    return o;
  }
  // Same box as ZipBarcode, but dgField makes the code come from the named column for each record
  // instead of a fixed text.
  TDZZipBarcode* ZipBarcodeField(const QString& field, Extended l, Extended t) {
    auto* o = static_cast<TDZZipBarcode*>(d_.CreateObject(otZipBarcode));
    o->SetDataGubun(dgField);
    o->SetDataField(field);
    Place(o, l, t, 69.22L, 4.2L);
    return o;
  }
  // Used for rectangles, ellipses and rounded rectangles; filled false gives a clear brush, so
  // only the outline is drawn, as in the frames of the badge and thank-you samples.
  TDZGraphic* Shape(TObjectType kind, Extended l, Extended t, Extended w, Extended h, TColor pen, TColor fill,
                    bool filled = true, Extended penMM = 0.3L) {
    TDZGraphic* o = d_.CreateObject(kind);
    o->SetPen(TPen{pen, psSolid, 1, pmCopy});
    o->SetPenWidthMM(penMM);
    o->SetBrush(TBrush{fill, filled ? bsSolid : bsClear});
    Place(o, l, t, w, h);
    return o;
  }
  // Samples pass height 0, which makes a horizontal line w millimetres long from (l, t).
  TDZGraphic* Line(Extended l, Extended t, Extended w, Extended h, TColor pen, Extended penMM = 0.3L) {
    TDZGraphic* o = d_.CreateObject(otLine);
    o->SetPen(TPen{pen, psSolid, 1, pmCopy});
    o->SetPenWidthMM(penMM);
    Place(o, l, t, w, h);
    return o;
  }
  // The gradient frame is turned off so the band has no outline.
  TDZGraphic* Gradient(Extended l, Extended t, Extended w, Extended h, TColor from, TColor to) {
    auto* o = static_cast<TDZGradRect*>(d_.CreateObject(otGradRect));
    o->SetStartColor(from);
    o->SetShowFrame(false);
    o->SetEndColor(to);
    Place(o, l, t, w, h);
    return o;
  }
  // Arc text sits in a square box of side by side millimetres; the CD sample puts two in the same
  // box, the second with rotate 180 and adCCW.
  TDZWordArt* ArcText(const QString& text, Extended l, Extended t, Extended side, const TFont& font,
                      int rotate = 0, TArcDirection dir = adCW) {
    auto* o = static_cast<TDZWordArt*>(d_.CreateObject(otWordArt));
    o->SetCaption(text);
    o->SetFont(font);
    o->SetWordartType(wtArc);
    o->SetRotateAngle(rotate);
    o->SetArcDirection(dir);
    o->SetShowShadow(false);
    o->SetShowGuide(false);
    Place(o, l, t, side, side);
    return o;
  }

 private:
  // Every object is made visible and placed by left, top, width and height in millimetres on the
  // label.
  void Place(TDZGraphic* o, Extended l, Extended t, Extended w, Extended h) {
    o->SetObjectBounds(l, t, w, h);
    o->SetVisible(true);
  }
  TdzDesigner& d_;
};

// typeCode and number name the output files, e.g. 101 and 2 give "101_2.dgn" and "101_2.png";
// maker, type and product locate the catalogue product whose label size build receives.
struct Sample {
  int typeCode;
  int number;
  const char* maker;
  const char* type;
  const char* product;
  // The label width and height in millimetres let a design follow its label: w - 10 starting at 5
  // leaves a 5 mm margin on each side.
  std::function<void(SampleBuilder&, Extended w, Extended h)> build;
};

// Korean address-book columns of the mailing address.
const QString kName = QStringLiteral("발송이름");
const QString kZip = QStringLiteral("발송우편번호");
const QString kAddress = QStringLiteral("발송주소");
const QString kCompany = QStringLiteral("발송회사");
const QString kDept = QStringLiteral("발송부서");
const QString kTitle = QStringLiteral("발송직위");
const QString kHonorific = QStringLiteral("존칭");

constexpr TColor kNavy = RGBColor(0x1F, 0x3A, 0x68);
constexpr TColor kTeal = RGBColor(0x00, 0x7C, 0x80);
constexpr TColor kRed = RGBColor(0xC8, 0x10, 0x2E);
constexpr TColor kGrey = RGBColor(0x60, 0x60, 0x60);
constexpr TColor kLight = RGBColor(0xE8, 0xEE, 0xF6);
constexpr TColor kOrange = RGBColor(0xF2, 0x8C, 0x28);

// The list is built on each call; main walks it in order and a missing product stops the run,
// leaving the earlier files already written.
std::vector<Sample> Samples() {
  return {
      // Mailing address labels: the address book's mailing columns.
      {101, 1, "Pavorin", "A4 Labels", "A4 2 x 7",
       [](SampleBuilder& b, Extended w, Extended) {
         // The mailing zip, address, name and honorific fields print each record's mailing
         // columns, laid out from the top left of a 2 x 7 label.
         b.Field(kZip, 5, 3, 30, 4.5L, Font(kSong, 10));
         b.Field(kAddress, 5, 9, w - 10, 9, Font(kSong, 10));
         b.Field(kName, 5, 22, 50, 6, Font(kSong, 14, clBlack, kBold));
         b.Field(kHonorific, 56, 23, 20, 5, Font(kSong, 11));
         b.Line(5, 30.5L, w - 10, 0, kGrey, 0.2L);
       }},
      {101, 2, "Feronde", "Address Labels", "FR-1030",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Field(kName, 3, 2, w - 6, 5, Font(kSong, 11, clBlack, kBold));
         b.Field(kCompany, 3, 7.5L, w - 6, 4, Font(kSong, 8));
         b.Field(kAddress, 3, 12, w - 6, 7.5L, Font(kSong, 8));
         b.Field(kZip, 3, 20, 25, 4, Font(kSong, 8));
       }},
      {101, 3, "Pavorin", "A4 Labels", "A4 2 x 5",
       [](SampleBuilder& b, Extended w, Extended h) {
         // A navy bar 8 mm tall across the whole width carries the white heading text placed on
         // it.
         b.Shape(otRect, 0, 0, w, 8, kNavy, kNavy);
         b.Text(QStringLiteral("收件人 / 받는 분"), 4, 1.5L, 60, 5, Font(kSong, 10, clWhite, kBold));
         b.Field(kZip, 6, 12, 30, 5, Font(kSong, 11));
         b.Field(kAddress, 6, 19, w - 12, 12, Font(kSong, 11));
         b.Field(kName, 6, 34, 55, 7, Font(kSong, 16, clBlack, kBold));
         b.Field(kHonorific, 62, 35.5L, 20, 5, Font(kSong, 12));
         b.Line(6, h - 8, w - 12, 0, kNavy, 0.3L);
       }},
      // Return address labels: one address printed on every label.
      {102, 1, "Pavorin", "A4 Labels", "A4 4 x 12",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("寄件人: 김민준"), 2, 1.5L, w - 4, 4, Font(kSong, 8, clBlack, kBold));
         b.Text(QStringLiteral("서울특별시 종로구 세종대로 175"), 2, 6.5L, w - 4, 7, Font(kSong, 6));
         b.Text(QStringLiteral("03154"), 2, 15, 20, 4, Font(kSans, 7, kNavy, kBold));
       }},
      {102, 2, "Feronde", "Return Address", "FR-2080",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Shape(otEllipse, 1.5L, 2, 8.5L, 8.5L, kTeal, kTeal);
         b.Text(QStringLiteral("林"), 2.3L, 3.6L, 7, 5, Font(kSong, 10, clWhite, kBold), taCenter);
         b.Text(QStringLiteral("林小雨"), 11.5L, 1, w - 13, 3.6L, Font(kSong, 7, clBlack, kBold));
         b.Text(QStringLiteral("上海市徐汇区漕溪北路 88 号"), 11.5L, 4.6L, w - 13, 3.5L, Font(kSong, 5));
         b.Text(QStringLiteral("200030"), 11.5L, 8.4L, w - 13, 3.5L, Font(kSans, 5, kTeal));
       }},
      // Postal-code barcode labels.
      {103, 1, "Pavorin", "A4 Labels", "A4 2 x 6",
       [](SampleBuilder& b, Extended w, Extended) {
         // The barcode from the zip column ends at 3 + 4.2 = 7.2 mm, so the printed zip at 8.5 mm
         // sits just below it.
         b.ZipBarcodeField(kZip, 5, 3);
         b.Field(kZip, 5, 8.5L, 30, 4.5L, Font(kSong, 9));
         b.Field(kAddress, 5, 14, w - 10, 9, Font(kSong, 10));
         b.Field(kName, 5, 27, 55, 6, Font(kSong, 14, clBlack, kBold));
         b.Field(kHonorific, 61, 28, 20, 5, Font(kSong, 11));
       }},
      {103, 2, "Feronde", "Shipping Labels", "FR-3010",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("보내는 사람: 주식회사 오르니스  04524 서울특별시 중구 세종대로 110"), 4, 3, w - 8, 4,
                Font(kSong, 6, kGrey));
         b.Line(4, 8, w - 8, 0, kGrey, 0.2L);
         // A fixed code is given here, so every label prints the same postal barcode.
         b.ZipBarcode(QStringLiteral("135080"), 4, 11);
         b.Text(QStringLiteral("135-080"), 4, 16, 30, 4.5L, Font(kSans, 9, clBlack, kBold));
         b.Text(QStringLiteral("서울특별시 강남구 역삼동 737"), 4, 22, w - 8, 6, Font(kSong, 11));
         b.Text(QStringLiteral("이서연 님 귀하"), 4, 31, w - 8, 7, Font(kSong, 15, clBlack, kBold));
         // At w - 40 with width 36 the barcode ends 4 mm from the right edge, matching the 4 mm
         // left margin of the text.
         b.Barcode(bcCode128, QStringLiteral("KR135080"), w - 40, 38, 36, 11);
       }},
      // Business cards.
      {201, 1, "Pavorin", "A4 Cards", "A4 2 x 5 Card",
       [](SampleBuilder& b, Extended w, Extended h) {
         // A 6 mm side bar over the full label height; the text starts at 11 mm to clear it.
         b.Shape(otRect, 0, 0, 6, h, kNavy, kNavy);
         b.Text(QStringLiteral("奥尼斯设计有限公司"), 11, 5, w - 14, 5, Font(kSong, 9, kNavy, kBold));
         b.Text(QStringLiteral("王 建 国"), 11, 18, 45, 8, Font(kSong, 18, clBlack, kBold));
         b.Text(QStringLiteral("设计总监"), 11, 27, 40, 4.5L, Font(kSong, 9, kGrey));
         b.Line(11, 33, w - 16, 0, kNavy, 0.25L);
         b.Text(QStringLiteral("电话 010-8888-6666\n邮箱 wang@ornis.example\n北京市朝阳区建国路 93 号"), 11, 36, w - 16, 14,
                Font(kSong, 7));
       }},
      {201, 2, "Feronde", "Business Cards", "FR-4010",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Gradient(0, 0, w, 14, kTeal, RGBColor(0x7F, 0xC8, 0xC0));
         b.Text(QStringLiteral("Ornis Studio"), 5, 3.5L, 60, 7, Font(kSans, 14, clWhite, kBold));
         b.Text(QStringLiteral("Emma Lindqvist"), 5, 19, 55, 7, Font(kSans, 14, clBlack, kBold));
         b.Text(QStringLiteral("Label Designer"), 5, 26, 55, 5, Font(kSans, 9, kTeal));
         b.Text(QStringLiteral("+1 555 0142\nemma@ornis.example\n12 Harbour Street, Springfield"), 5, 33, 55, 14,
                Font(kSans, 7, kGrey));
         // A 22 mm square QR code placed 4 mm from the right edge and 6 mm from the bottom.
         b.Barcode(bcQRCode, QStringLiteral("https://ornis.example/emma"), w - 26, h - 28, 22, 22);
       }},
      // Name badges.
      {202, 1, "Halvik", "Name Badges", "HV-2408",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Shape(otRect, 0, 0, w, 13, kRed, kRed);
         b.Text(QStringLiteral("2025 标签设计研讨会"), 0, 3.5L, w, 6, Font(kSong, 12, clWhite, kBold), taCenter);
         b.Field(kName, 5, 20, w - 10, 11, Font(kSong, 24, clBlack, kBold), taCenter);
         b.Field(kCompany, 5, 35, w - 10, 6, Font(kSong, 12, kGrey), taCenter);
         b.Field(kTitle, 5, 42, w - 10, 5, Font(kSong, 10, kGrey), taCenter);
         b.Shape(otRect, 0, h - 6, w, 6, kRed, kRed);
       }},
      {202, 2, "Halvik", "Name Badges", "HV-2510",
       [](SampleBuilder& b, Extended w, Extended h) {
         // An outline-only rounded frame 2 mm inside every edge, with a 0.5 mm pen.
         b.Shape(otRoundRect, 2, 2, w - 4, h - 4, kTeal, clWhite, false, 0.5L);
         b.Text(QStringLiteral("VISITOR · 访客"), 5, 5, w - 10, 5, Font(kSans, 10, kTeal, kBold), taCenter);
         b.Text(QStringLiteral("陈 思 远"), 5, 15, w - 10, 10, Font(kSong, 22, clBlack, kBold), taCenter);
         b.Text(QStringLiteral("Ornis 软件"), 5, 27, w - 10, 5, Font(kSong, 10, kGrey), taCenter);
         b.Barcode(bcCode128, QStringLiteral("V-20250417"), 12, 33, w - 24, 13);
       }},
      // Postcards.
      {203, 1, "Pavorin", "A4 Cards", "A4 2 x 2 Card",
       [](SampleBuilder& b, Extended w, Extended h) {
         // The gradient covers the top 70 mm; the sun and greeting are drawn over it afterwards,
         // as later objects come later in the list.
         b.Gradient(0, 0, w, 70, RGBColor(0x2A, 0x5C, 0xAA), RGBColor(0xBF, 0xDC, 0xF5));
         b.Shape(otEllipse, 60, 12, 30, 30, kOrange, RGBColor(0xFF, 0xD0, 0x60));
         b.Text(QStringLiteral("新年快乐"), 8, 48, 90, 14, Font(kSong, 28, clWhite, kBold));
         b.Text(QStringLiteral("万事如意, 阖家幸福"), 8, 78, w - 16, 8, Font(kSong, 14, kNavy));
         // Three writing lines at 35, 25 and 15 mm from the bottom, 10 mm apart, following the
         // label height.
         b.Line(8, h - 35, w - 16, 0, kGrey, 0.2L);
         b.Line(8, h - 25, w - 16, 0, kGrey, 0.2L);
         b.Line(8, h - 15, w - 16, 0, kGrey, 0.2L);
       }},
      {203, 2, "Feronde", "Business Cards", "FR-4004",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Shape(otRect, 5, 5, w - 10, h - 10, kRed, clWhite, false, 0.8L);
         b.Text(QStringLiteral("Thank you!"), 10, 25, w - 20, 14, Font(kSans, 26, kRed, kBold), taCenter);
         b.Text(QStringLiteral("감사합니다"), 10, 45, w - 20, 9, Font(kSong, 16, kGrey), taCenter);
         // w / 2 - 12 with width 24 centres the circle; the heart uses the same left and width so
         // it is centred on it.
         b.Shape(otEllipse, w / 2 - 12, 70, 24, 24, kRed, RGBColor(0xFF, 0xE0, 0xE0));
         b.Text(QStringLiteral("♥"), w / 2 - 12, 75, 24, 14, Font(kSans, 28, kRed), taCenter);
       }},
      // CD labels: round with the hole.
      {301, 1, "Pavorin", "CD/DVD Labels", "A4 CD 1 x 2",
       [](SampleBuilder& b, Extended w, Extended h) {
         // The outer disc fills the label; the inner one is inset 33 mm on each side (width w -
         // 66), giving the lighter ring around the hole.
         b.Shape(otEllipse, 0, 0, w, h, kNavy, RGBColor(0x2A, 0x5C, 0xAA), true, 0.1L);
         b.Shape(otEllipse, 33, 33, w - 66, h - 66, clWhite, RGBColor(0xBF, 0xDC, 0xF5), true, 0.1L);
         // Both arc texts use the same box, 4 mm inside the disc edge.
         b.ArcText(QStringLiteral("SUMMER MIX 2025"), 4, 4, w - 8, Font(kSans, 20, clWhite, kBold));
         b.ArcText(QStringLiteral("01 Morning · 02 Sea · 03 Lights"), 4, 4, w - 8, Font(kSans, 10, clWhite), 180,
                   adCCW);
       }},
      {301, 2, "Ostrea Print", "Disc Labels", "OS-CD-2",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.ArcText(QStringLiteral("家庭相册 · 2024"), 3, 3, w - 6, Font(kSong, 18, kRed, kBold));
         // The captions start 24 and 33 mm below the middle, below the hole area.
         b.Text(QStringLiteral("备份光盘"), 10, h / 2 + 24, w - 20, 8, Font(kSong, 14, kGrey), taCenter);
         b.Text(QStringLiteral("DISC 1 / 3"), 10, h / 2 + 33, w - 20, 6, Font(kSans, 10, kGrey), taCenter);
       }},
      // CD case covers.
      {302, 1, "Pavorin", "A4 Labels", "A4 2 x 2",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Gradient(0, 0, w, h, RGBColor(0x10, 0x10, 0x30), RGBColor(0x40, 0x40, 0x90));
         b.Text(QStringLiteral("NIGHT DRIVE"), 6, 15, w - 12, 12, Font(kSans, 24, clWhite, kBold), taCenter);
         b.Text(QStringLiteral("The Ornis Quartet"), 6, 30, w - 12, 7, Font(kSans, 12, kOrange), taCenter);
         // A 40 mm outline circle centred horizontally, 50 mm from the top.
         b.Shape(otEllipse, w / 2 - 20, 50, 40, 40, kOrange, clWhite, false, 0.6L);
         b.Text(QStringLiteral("1. Highway  2. Neon  3. Rain  4. Home"), 6, h - 20, w - 12, 12,
                Font(kSans, 8, clWhite), taCenter);
       }},
      {302, 2, "Pavorin", "A5 Labels", "A5 1 x 2",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Shape(otRect, 0, 0, 12, h, kTeal, kTeal);
         // A tall, 10 mm wide box on the 12 mm side bar holds the side caption.
         b.Text(QStringLiteral("资料备份"), 1, 20, 10, 60, Font(kSong, 14, clWhite, kBold), taCenter);
         b.Text(QStringLiteral("项目资料备份 2025 年第一季度"), 18, 10, w - 24, 8, Font(kSong, 14, kTeal, kBold));
         b.Text(QStringLiteral("· 设计文件\n· 数据文件\n· 图片与剪贴画"), 18, 25, w - 24, 30, Font(kSong, 11));
         b.Text(QStringLiteral("2025-03-31"), 18, h - 15, 50, 6, Font(kSans, 10, kGrey));
       }},
      // Office folder labels.
      {401, 1, "Feronde", "File Folder", "FR-5030",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Shape(otRect, 0, 0, 5, h, kNavy, kNavy);
         b.Text(QStringLiteral("财务报表 2025"), 8, 2.5L, w - 30, 6, Font(kSong, 12, clBlack, kBold));
         b.Text(QStringLiteral("会计部 · 保存 10 年"), 8, 10, w - 30, 4.5L, Font(kSong, 8, kGrey));
         // Right-justified in a box ending 3 mm from the right edge, so the code lines up with
         // that edge.
         b.Text(QStringLiteral("A-01"), w - 22, 3, 19, 10, Font(kSans, 16, kNavy, kBold), taRightJustify);
       }},
      {401, 2, "Halvik", "Office Labels", "HV-2816",
       [](SampleBuilder& b, Extended w, Extended h) {
         b.Shape(otRect, 0, 0, w, 9, kOrange, kOrange);
         b.Text(QStringLiteral("인사 기록"), 4, 1.5L, w - 8, 6, Font(kSong, 12, clWhite, kBold));
         b.Text(QStringLiteral("2020 - 2025  ·  인사부"), 4, 13, w - 8, 6, Font(kSong, 11));
         b.Text(QStringLiteral("보관 번호 B-12"), 4, h - 9, w - 8, 5, Font(kSong, 9, kGrey), taRightJustify);
       }},
      // Asset labels with a barcode of the asset number.
      {402, 1, "Halvik", "Office Labels", "HV-3824",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("资产标签 · 奥尼斯公司"), 3, 2, w - 6, 5, Font(kSong, 9, kNavy, kBold));
         b.Line(3, 7.5L, w - 6, 0, kNavy, 0.2L);
         b.Barcode(bcCode128, QStringLiteral("AS-2025-0001"), 5, 10, w - 10, 16);
         b.Text(QStringLiteral("请勿撕毁"), 3, 29, w - 6, 4.5L, Font(kSong, 7, kGrey), taCenter);
       }},
      {402, 2, "Ostrea Print", "Multipurpose", "OS-A4-40",
       [](SampleBuilder& b, Extended w, Extended) {
         // A square 20 mm DataMatrix beside the text, which starts at 26 mm to clear it.
         b.Barcode(bcDataMatrix, QStringLiteral("PC-0042"), 3, 4, 20, 20);
         b.Text(QStringLiteral("PC-0042"), 26, 5, w - 28, 6, Font(kSans, 12, clBlack, kBold));
         b.Text(QStringLiteral("IT 설비\n3층 개발실"), 26, 12, w - 28, 10, Font(kSong, 8, kGrey));
       }},
      // Product labels with EAN-13.
      {501, 1, "Halvik", "Office Labels", "HV-3721",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("有机绿茶 250 g"), 3, 2, w - 6, 6, Font(kSong, 11, clBlack, kBold));
         b.Text(QStringLiteral("产地: 浙江杭州"), 3, 8.5L, w - 6, 4.5L, Font(kSong, 7, kGrey));
         b.Text(QStringLiteral("¥ 68.00"), 3, 14, w - 6, 8, Font(kSans, 16, kRed, kBold), taRightJustify);
         // The EAN-13 samples give all thirteen digits.
         b.Barcode(bcEan13, QStringLiteral("6901234567892"), 8, 23, 44, 17);
       }},
      {501, 2, "Pavorin", "A4 Labels", "A4 3 x 8",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("Espresso Beans 500 g"), 2, 1.5L, w - 4, 4.5L, Font(kSans, 8, clBlack, kBold));
         b.Barcode(bcEan13, QStringLiteral("4006381333931"), 4, 7, 38, 18);
         b.Text(QStringLiteral("€ 12.90"), 42, 12, w - 44, 7, Font(kSans, 11, kRed, kBold), taRightJustify);
       }},
      // Price labels: small, price first.
      {502, 1, "Ostrea Print", "Multipurpose", "OS-A4-65",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Text(QStringLiteral("¥ 9.90"), 1, 0.5L, w - 2, 6, Font(kSans, 12, kRed, kBold), taCenter);
         b.Barcode(bcEan13, QStringLiteral("6920202888883"), 2.5L, 6.5L, 33, 14);
       }},
      {502, 2, "Halvik", "Office Labels", "HV-4040",
       [](SampleBuilder& b, Extended w, Extended) {
         b.Shape(otRect, 0, 0, w, 8, kRed, kRed);
         b.Text(QStringLiteral("特价  SALE"), 0, 1.5L, w, 5, Font(kSong, 10, clWhite, kBold), taCenter);
         b.Text(QStringLiteral("₩ 4,500"), 2, 9, 18, 6, Font(kSans, 9, kRed, kBold));
         b.Barcode(bcEan13, QStringLiteral("8801234567893"), 17, 9, 34, 19);
       }},
  };
}

// The list picture: one label printed by the print renderer, scaled to fit
// the picture size, on a light card with a shadow.
QImage ListPicture(TdzDesigner& d) {
  // The sheet info gives the page size in millimetres and, below, the position of the first label
  // on it.
  const TdzSheetInfo& info = d.SheetInfo();
  TdzPreview preview;
  // Header and footer are hidden so the rendered page holds only the printed label.
  preview.Header().SetVisible(false);
  preview.Footer().SetVisible(false);
  preview.SetPageSize(ucMillimetres, info.SheetWidth, info.SheetHeight);
  // One label at row 0, column 0 is printed, so it lands at LabelRect(0, 0), the rectangle cropped
  // below; main saves the design before calling this, so these print settings are not in the saved
  // file.
  d.PrintSettings.PrintKind = pkLabels;
  d.PrintSettings.PrintLabelCount = 1;
  d.PrintSettings.StartRow = d.PrintSettings.StartCol = 0;
  // A result other than exactly one printed label means no usable picture, and the run stops.
  if (d.PrintToPreview(preview, true, true, false).LabelsPrinted != 1)
    throw std::runtime_error("the sample label did not print");
  const Extended lw = d.Sheet().WidthMM(), lh = d.Sheet().HeightMM();
  // scale is pixels per millimetre at picture size; a 99.1 x 38.1 mm label gives min(124 / 99.1,
  // 82 / 38.1) = min(1.251, 2.152) = 1.251.
  const double scale = std::min((kPictureWidth - 8) / double(lw), (kPictureHeight - 8) / double(lh));
  // Rendered at four times the size, then reduced smoothly.
  const int dpi = std::max(24, int(scale * 25.4 * 4));
  // With scale 1.251 the resolution is 1.251 * 25.4 * 4, about 127 dpi; the floor of 24 dpi
  // applies only to very large labels.
  const QImage page = preview.RenderPageImage(1, dpi);
  const MMRect r = info.LabelRect(0, 0);
  // Converts millimetres to pixels at the render resolution; at 127 dpi, 50 mm is 50 / 25.4 * 127
  // = 250 pixels.
  const auto at = [dpi](Extended mm) { return int(std::lround(double(mm) / 25.4 * dpi)); };
  // The crop starts 2 pixels before the label and is 5 pixels wider and taller, so the label edge
  // is kept; it is then reduced smoothly into 126 x 84, keeping the aspect ratio.
  const QImage label = page.copy(QRect(at(r.Left) - 2, at(r.Top) - 2, at(lw) + 5, at(lh) + 5))
                           .scaled(QSize(kPictureWidth - 6, kPictureHeight - 6), Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
  // The picture always has the fixed size, with a light grey background around the label.
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&picture);
  // Centres the label, shifted one pixel up and left so the label and its 2-pixel shadow together
  // sit centred.
  const QPoint origin((kPictureWidth - label.width()) / 2 - 1, (kPictureHeight - label.height()) / 2 - 1);
  // The shadow goes first, offset by 2 pixels, so the label drawn over it leaves it visible only
  // along the right and bottom edges.
  p.fillRect(QRect(origin + QPoint(2, 2), label.size()), QColor(0xB0, 0xB0, 0xB0));
  p.drawImage(origin, label);
  // The painter is ended before the image is returned, so all drawing is in it.
  p.end();
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: ornis-make-wizard-samples <catalogue.sqlite> <template folder>\n");
    return 2;
  }
  try {
    DataConnection catalogue(QStringLiteral("connPavorin"));
    catalogue.Open(args[1], true);
    TdzSheetCatalog products(&catalogue, QString());
    products.Open();
    // The files go to a Wizard folder inside the template folder; mkpath also makes missing parent
    // folders.
    const QString folder = QDir(args[2]).filePath(QStringLiteral("Wizard"));
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot make the sample folder");
    for (const Sample& s : Samples()) {
      // Each sample's design and picture share this base path, e.g. "<folder>/203_1".
      const QString base = QStringLiteral("%1/%2_%3").arg(folder).arg(s.typeCode).arg(s.number);
      if (!products.LocateProduct(QString::fromUtf8(s.maker), QString::fromUtf8(s.type), QString::fromUtf8(s.product)))
        throw std::runtime_error(std::string("no catalogue product ") + s.product);
      // A fresh sheet and designer for each sample, so no objects or settings carry over from the
      // previous one.
      TdzPvSheet sheet;
      products.LoadProduct(sheet);
      TdzDesigner d;
      d.SetUseSystemClipboard(false);
      // Applying the product gives the designer its sheet, whose label size is passed to the build
      // function below.
      d.ApplyProduct(sheet.SheetInfo(), false, products.CompanyName(), products.TypeName());
      SampleBuilder builder(d);
      // Builds the sample's objects on the label using its width and height in millimetres.
      s.build(builder, d.Sheet().WidthMM(), d.Sheet().HeightMM());
      // The design is marked unmodified before saving.
      d.SetModified(false);
      QString error;
      if (!DesignFile::SaveToFile(d, base + QStringLiteral(".dgn"), DesignDataLink{}, &error))
        throw std::runtime_error(error.toStdString());
      // The picture is made after the design is saved, because ListPicture changes the designer's
      // print settings.
      if (!ListPicture(d).save(base + QStringLiteral(".png"), "PNG"))
        throw std::runtime_error("cannot write " + base.toStdString() + ".png");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ornis-make-wizard-samples: %s\n", e.what());
    return 1;
  }
  return 0;
}
