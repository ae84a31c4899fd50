#pragma once
// The preview component's model: recorded pages, paper, zoom and scroll
// geometry, header, footer and margins, mouse modes, screen rendering and
// printing. The widget that shows it (TdzPreviewView) only paints what this
// model computes and forwards its input here.
#include <QImage>
#include <QObject>
#include <QPicture>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "core/Extended.h"
#include "print/HeaderFooter.h"
#include "print/PageObjects.h"
#include "print/PaperSize.h"
#include "print/TdzCanvas.h"
#include "print/TdzValue.h"

class QPrinter;

namespace ornis {

enum TdzPagesPerSheet : std::uint8_t { dzOnePage = 0, dzTwoPage = 1, dzFourPage = 2 };
enum TPreviewState : std::uint8_t {
  dzCreating = 0,
  dzUpdating = 1,
  dzLoading = 2,
  dzSaving = 3,
  dzZooming = 4,
  dzIdle = 5,
  dzRendering = 6,
};
enum TdzPrintColor : std::uint8_t { dzColor = 0, dzMonochrome = 1 };
enum TdzDitherType : std::uint8_t { dzNone = 0, dzCourse = 1, dzFine = 2, dzLineArt = 3, dzGrayscale = 4 };
enum TdzBorderStyle : std::uint8_t { bsNoBorder = 0, bsSingleBorder = 1 };

struct TdzPreviewOptions {
  bool AllowPanning = true;
  bool AllowDragZoom = true;
  bool AllowMouseZoom = true;
  bool CenterOnMouseZoom = true;
  TdzPrintColor PrintColor = dzColor;     // stored, no effect
  TdzDitherType DitherType = dzNone;      // stored, no effect
};

struct TdzMargins {
  Extended Left = 15;  // millimetres
  Extended Top = 20;
  Extended Right = 15;
  Extended Bottom = 25;
  bool Visible = true;
  TdzPen Pen{clSilver, psDot, 1};
};

struct TdzShadow {
  TColor Color = clBlack;
  int Width = 3;
  bool Visible = true;
};

class TdzPage {
 public:
  std::vector<std::unique_ptr<TdzBaseObject>> Objects;  // in recording order
  QPicture Picture;  // the screen picture, at screen resolution
  int PageNumber = 0;
};

// Mouse input on the page control, in page-control pixels.
struct PreviewMouseEvent {
  QPoint Pos;
  Qt::MouseButton Button = Qt::NoButton;     // the button that changed (down/up)
  Qt::MouseButtons Buttons = Qt::NoButton;   // the buttons held
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

enum class PreviewMouseMode { None, Panning, DragZoom, ZoomOut, ZoomIn };

class TdzPreview;

// Takes the pages of a streamed run as they are finished (see
// TdzPreview::SetPageSink).
class TdzPageSink {
 public:
  virtual ~TdzPageSink() = default;
  // Page n of preview is complete; the preview drops it when this returns.
  virtual void TakePage(const TdzPreview& preview, int n) = 0;
  // A sink that takes the finished pages over (true) is given them through
  // AdoptPage instead: page n has left the preview, whose page count is n
  // at that moment.
  virtual bool AdoptsPages() const { return false; }
  virtual void AdoptPage(const TdzPreview& preview, std::unique_ptr<TdzPage> page, int n) {}
};

// Records the pages of a run one at a time, when the preview needs them (see
// TdzPreview::SetPageProvider).
class TdzPageProvider {
 public:
  virtual ~TdzPageProvider() = default;
  // The number of pages of the whole run (at least 1).
  virtual int PageCount() const = 0;
  // Records page n (1 to PageCount) through the preview's canvas; the
  // preview has made an empty page n the page being recorded. Recording the
  // same page again records the same objects.
  virtual void RecordPage(TdzPreview& preview, int n) = 0;
};

class TdzPreview : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPageBorder = 20;  // pixels around the page on the page control
  static constexpr int kMinDragZoom = 5;  // drags smaller than this (pixels) are ignored

  explicit TdzPreview(QObject* parent = nullptr);
  ~TdzPreview() override;

  // --- recording -------------------------------------------------------
  TdzCanvas& Canvas() { return *canvas_; }
  // Appends an object to the current page (the canvas's operations use it).
  void AddObject(std::unique_ptr<TdzBaseObject> object);

  // --- pages -----------------------------------------------------------
  void Clear();
  void NewPage();
  // Shows page n; out of range reports "Page is out of range." and changes
  // nothing (false).
  bool GoToPage(int n);
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  int PageCount() const {
    return provider_ ? provider_->PageCount() : dropped_ + static_cast<int>(pages_.size());
  }
  int PageNumber() const { return pageNumber_; }
  // Page n (throws std::out_of_range for a page that was streamed away or
  // does not exist). With a page provider a page not held is recorded first.
  const TdzPage& Page(int n) const;
  // The number of the page that objects are added to: the current page, or
  // the page a provider is recording.
  int RecordingPageNumber() const { return recording_ ? recordingNumber_ : pageNumber_; }

  // --- streaming ---------------------------------------------------------
  // With a sink, NewPage hands the finished page to the sink and drops it
  // without rendering a screen picture, so the preview holds only the page
  // being recorded however long the run is; page numbers go on counting.
  // Pages handed on can no longer be shown, drawn or printed. FlushPages
  // hands on and drops the page being recorded (the end of a run). Clear
  // starts again from page 1. Without a sink (the default) every page stays.
  void SetPageSink(TdzPageSink* sink) { sink_ = sink; }
  TdzPageSink* PageSink() const { return sink_; }
  void FlushPages();
  int DroppedPages() const { return dropped_; }

  // --- pages on demand ---------------------------------------------------
  // With a provider (owned by the preview from then on) the preview records
  // no run in advance: a page is recorded when it is shown, drawn or printed,
  // at most cacheSize pages are held (the least recently used is dropped
  // first) and, while the program is idle, the pages after the shown one
  // are recorded ahead (up to half the cache). Page numbers run from 1 to
  // the provider's PageCount. Clear, or another provider, ends it.
  void SetPageProvider(std::unique_ptr<TdzPageProvider> provider, int cacheSize = 8);
  TdzPageProvider* PageProvider() const { return provider_.get(); }
  // Pages held now, and pages recorded by the provider so far.
  int HeldPages() const { return static_cast<int>(held_.size()); }
  int ProvidedRecordings() const { return provided_; }
  // Records the next page ahead of the shown one that is not held (false
  // when there is none to record).
  bool RecordAhead();

  // Holds page as page n of a run of n pages, in place of every other page
  // (a preview that only draws the pages of another, see TdzPageStream).
  void HoldPage(std::unique_ptr<TdzPage> page, int n);
  // Takes over what drawing a page depends on from another preview: paper,
  // orientation, header, footer, margins, clipping and picture switches,
  // title, and whether it is printing.
  void CopyDrawingSettings(const TdzPreview& from);

  // --- paper -----------------------------------------------------------
  TdzValue& PageWidth() { return pageWidth_; }
  TdzValue& PageHeight() { return pageHeight_; }
  const TdzValue& PageWidth() const { return pageWidth_; }
  const TdzValue& PageHeight() const { return pageHeight_; }
  TdzPaperSize PaperSize() const { return paperSize_; }
  void SetPaperSize(TdzPaperSize size);
  // width and height in units (1 mm, 2 cm, 3 in), swapped for landscape.
  void SetPageSize(int units, Extended width, Extended height);
  TdzOrientation Orientation() const { return orientation_; }
  void SetOrientation(TdzOrientation orientation);
  TdzPagesPerSheet PagesPerSheet = dzOnePage;  // stored, no effect

  // --- appearance ------------------------------------------------------
  TdzHeader& Header() { return header_; }
  TdzFooter& Footer() { return footer_; }
  const TdzHeader& Header() const { return header_; }
  const TdzFooter& Footer() const { return footer_; }
  const TdzMargins& Margins() const { return margins_; }
  void SetMargins(const TdzMargins& margins);
  const TdzShadow& Shadow() const { return shadow_; }
  void SetShadow(const TdzShadow& shadow);
  TdzPreviewOptions Options;
  QString Title;  // print job title
  int PrintCopies = 1;

  // Switches set by the callers.
  bool ClippingEnabled = true;
  bool ClippingInner = false;
  bool ClippingOuter = false;
  bool PrintLabelLayout = false;
  int ImagePrintMode = 0;  // 1: compatible printing of bitmaps
  bool Printing() const { return printing_; }
  TPreviewState PreviewState() const { return state_; }

  // "{DATE}", "{TIME}", "{PAGE}" and "{NUMPAGES}" replaced, in that order.
  // A page that does not exist reports "Page is out of range." and the
  // current page is used.
  QString ResolveTokens(const QString& text, int page) const;

  // --- rendering -------------------------------------------------------
  // Renders page n into its screen picture.
  void RenderPage(int n);
  // Grows with every rendering of a screen picture (views cache on it).
  qint64 PictureSerial() const { return pictureSerial_; }
  // Draws page n's objects, header and footer on a device of dpi dots per
  // inch whose origin is offset from the paper's corner. For the printer,
  // label-layout objects are left out unless PrintLabelLayout.
  void DrawPage(QPainter& painter, int n, int dpi, QPoint offset, bool forPrinter) const;
  // Page n as an image of the paper at dpi (white background).
  QImage RenderPageImage(int n, int dpi) const;
  // The paper's size in device pixels at dpi.
  QSize PaperPixels(int dpi) const;

  // --- zoom and view geometry -----------------------------------------
  int Zoom() const { return zoom_; }
  int MinZoom = 10;
  int MaxZoom = 100;
  int ZoomIncrement = 10;
  void SetZoom(int value);
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();
  void ZoomToWidth();
  void UpdatePageView();

  // The preview control's size (border included) and border.
  QSize ControlSize() const { return controlSize_; }
  void SetControlSize(QSize size);
  TdzBorderStyle BorderStyle = bsSingleBorder;
  int BorderWidth() const { return BorderStyle == bsSingleBorder ? 2 : 0; }  // per side
  QSize ClientSize() const;
  // The page control in the preview's scrolled content (before scrolling).
  QRect PageControlRect() const { return pageControl_; }
  // Scroll positions and ranges (0 range: no scroll bar in that direction).
  QPoint ScrollPosition() const { return scroll_; }
  QSize ScrollRange() const { return range_; }
  void SetScrollPosition(QPoint position);
  QPoint MaxScrollPosition() const;
  // The page's white rectangle and the picture's place on the page control.
  QRect PageRectOnControl() const;
  QRect PictureRectOnControl() const;
  QRect MarginRectOnControl() const;

  // --- mouse ------------------------------------------------------------
  PreviewMouseMode MouseModeFor(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;
  PreviewMouseMode CurrentMouseMode() const { return mode_; }
  void PageMouseDown(const PreviewMouseEvent& event);
  void PageMouseMove(const PreviewMouseEvent& event);
  void PageMouseUp(const PreviewMouseEvent& event);
  bool DragZooming() const { return dragging_; }
  // The rubber band of a drag zoom, on the page control: from the press
  // point to the pointer (its size is the distance moved).
  QRect DragRect() const;
  // A page-control pixel as a page position.
  TdzUnits PixelToUnits(int pixel) const;

  // --- printing ---------------------------------------------------------
  QStringList PrinterNames() const;
  int PrinterIndex() const;
  bool SelectPrinter(int index);
  QPrinter& Printer();
  bool Print();
  // Prints pages first..last PrintCopies times on the current printer;
  // false (reported) when the job cannot start or fails.
  bool PrintPages(int first, int last);
  // The same path with the printer in PDF mode writing path; the PDF's
  // page size is the preview's. first = 0 prints all pages.
  bool PrintToPdf(const QString& path, int first = 0, int last = 0);

  // The steps of a print job, for callers that draw the pages themselves
  // (a streamed run). SetUpPdf puts printer in PDF mode writing path with
  // the preview's page as its paper. BeginPrintJob fires BeforePrint, sets
  // the orientation and job title, sets Printing and begins painter on
  // printer; it gives the device's resolution and the offset of its
  // printable area from the paper's corner (false, reported, when the job
  // cannot start). EndPrintJob ends painter, clears Printing and fires
  // AfterPrint when the job did not fail (false, reported, when it did).
  // CorrectPdfPaper gives a PDF written from this preview its exact page size.
  void SetUpPdf(QPrinter& printer, const QString& path) const;
  bool BeginPrintJob(QPrinter& printer, QPainter& painter, int& dpi, QPoint& offset);
  bool EndPrintJob(QPrinter& printer, QPainter& painter, bool ok);
  bool CorrectPdfPaper(const QString& path) const;

 signals:
  void AfterPrint();
  void BeforePrint();
  void OnCanvasChange();
  void OnChangePrinter();
  void OnClear();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void OnNewPage();
  void OnPageChange(int pageNumber);
  void OnPageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, ornis::TdzUnits x,
                       ornis::TdzUnits y);
  void OnPageMouseMove(Qt::KeyboardModifiers modifiers, ornis::TdzUnits x, ornis::TdzUnits y);
  void OnPageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, ornis::TdzUnits x,
                     ornis::TdzUnits y);
  void OnPageSizeChange();
  void OnPrintProgress(int printed, int total);
  void OnResize();
  void OnZoom(int oldZoom, int newZoom);
  // The view must repaint (page shown, geometry or appearance changed).
  void ViewChanged();

 private:
  void ReportError(const QString& message) const;
  void PageLengthChanged();
  void InvalidatePictures();
  QSize PageControlSize(int zoom) const;
  bool InsidePage(QPoint pos) const;
  QPoint ToClient(QPoint controlPos) const;
  void EmitMouse(int kind, const PreviewMouseEvent& event);
  bool PrintPagesOn(QPrinter& printer, int first, int last);
  // Page n as held, recorded by the provider when needed; null for a page
  // streamed away or out of range.
  TdzPage* FindPage(int n) const;
  void ScheduleAhead();

  std::vector<std::unique_ptr<TdzPage>> pages_;  // pages dropped_ + 1 ...
  // Pages on demand: the provider, the pages held (number -> page) and
  // their use order (most recent first).
  std::unique_ptr<TdzPageProvider> provider_;
  mutable std::map<int, std::unique_ptr<TdzPage>> held_;
  mutable std::list<int> used_;
  int cacheSize_ = 8;
  mutable int provided_ = 0;
  bool aheadScheduled_ = false;
  // The page a provider is recording (objects go there), and its number.
  TdzPage* recording_ = nullptr;
  int recordingNumber_ = 0;
  int pageNumber_ = 0;
  int dropped_ = 0;
  TdzPageSink* sink_ = nullptr;
  std::unique_ptr<TdzCanvas> canvas_;
  TdzValue pageWidth_;
  TdzValue pageHeight_;
  bool changingSize_ = false;
  TdzPaperSize paperSize_ = TdzPaperSize::A4;
  TdzOrientation orientation_ = dzPortrait;
  TdzHeader header_;
  TdzFooter footer_;
  TdzMargins margins_;
  TdzShadow shadow_;
  bool printing_ = false;
  qint64 pictureSerial_ = 0;
  TPreviewState state_ = dzCreating;
  int zoom_ = 20;

  QSize controlSize_{297, 210};
  QRect pageControl_;
  QPoint scroll_;
  QSize range_;

  PreviewMouseMode mode_ = PreviewMouseMode::None;
  bool panning_ = false;
  bool dragging_ = false;
  QPoint downClient_;  // panning: the press point in the preview's client area
  QPoint downScroll_;
  QPoint dragStart_;   // drag zoom, on the page control
  QPoint dragEnd_;

  std::unique_ptr<QPrinter> printer_;
};

}  // namespace ornis

Q_DECLARE_METATYPE(ornis::TdzUnits)
