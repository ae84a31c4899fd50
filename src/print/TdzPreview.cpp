/*
 * Keeps a print preview: pages of recorded drawing objects, the current page rendered to a
 * QPicture at screen resolution, and the zoom, scroll and centring of that page inside a control.
 * Pages live in pages_, whose first element is page dropped_ + 1 once earlier pages have been
 * passed to a sink; or, with a page provider, they are recorded on demand into held_, an LRU cache
 * ordered by used_, with pages ahead of the current one recorded one per event-loop turn. state_
 * guards UpdatePageView, RenderPage and SetZoom against running inside one another or before
 * construction ends. Mouse handlers turn presses, drags and releases into panning, band zooming or
 * click zooming. The same DrawPage serves the screen picture, images, printers and PDF files.
 */
#include "print/TdzPreview.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "core/Rounding.h"
#include "core/Units.h"
#include "print/PageClip.h"
#include "print/PdfPageBox.h"

namespace ornis {

namespace {
// Shared by GoToPage and ResolveTokens when a page number lies outside 1..PageCount().
const QString kOutOfRange = QStringLiteral("Page is out of range.");
}

TdzPreview::TdzPreview(QObject* parent) : QObject(parent), canvas_(std::make_unique<TdzCanvas>(*this)) {
  qRegisterMetaType<ornis::TdzUnits>();
  // While state_ is dzCreating, UpdatePageView returns at once, so the size setup and the header
  // and footer callbacks below cannot render before page 1 exists.
  state_ = dzCreating;
  pageWidth_.OnChange = [this] { PageLengthChanged(); };
  pageHeight_.OnChange = [this] { PageLengthChanged(); };
  header_.OnChange = [this] { UpdatePageView(); };
  footer_.OnChange = [this] { UpdatePageView(); };
  changingSize_ = true;
  // Sets A4 in the current orientation_; its own UpdatePageView call does nothing yet because
  // state_ is not dzIdle.
  SetPaperSize(TdzPaperSize::A4);
  changingSize_ = false;
  auto page = std::make_unique<TdzPage>();
  page->PageNumber = 1;
  pages_.push_back(std::move(page));
  pageNumber_ = 1;
  // Only now does UpdatePageView run, rendering page 1 and laying out the control.
  state_ = dzIdle;
  UpdatePageView();
}

TdzPreview::~TdzPreview() = default;

void TdzPreview::ReportError(const QString& message) const {
  UserPrompts().ShowInfo(QStringLiteral("TdzPreview Error...\n\n") + message);
}

// --- recording ----------------------------------------------------------

void TdzPreview::AddObject(std::unique_ptr<TdzBaseObject> object) {
  // While a provider records a page, FindPage points recording_ at that page, so objects go there
  // instead of the current page.
  if (recording_) {
    recording_->Objects.push_back(std::move(object));
    return;
  }
  // Index is shifted by the pages already handed to a sink; e.g. dropped_ 3 and page 5 give index
  // 1, and at() throws if the page is not stored.
  pages_.at(static_cast<std::size_t>(pageNumber_ - 1 - dropped_))->Objects.push_back(std::move(object));
}

// --- pages --------------------------------------------------------------

void TdzPreview::Clear() {
  // The canvas's last_ pointer is cleared here, as in FlushPages, whenever the pages holding
  // objects are thrown away.
  canvas_->last_ = nullptr;
  held_.clear();
  used_.clear();
  provider_.reset();
  provided_ = 0;
  // Back to a single empty page 1 with no provider and no cache.
  pages_.clear();
  dropped_ = 0;
  auto page = std::make_unique<TdzPage>();
  page->PageNumber = 1;
  pages_.push_back(std::move(page));
  pageNumber_ = 1;
  UpdatePageView();
  emit OnClear();
}

void TdzPreview::NewPage() {
  // With a sink, every stored page is handed over first, so the new page is the only one kept; no
  // rendering or GoToPage happens on this path.
  if (sink_) {
    FlushPages();
    auto page = std::make_unique<TdzPage>();
    page->PageNumber = PageCount() + 1;
    pages_.push_back(std::move(page));
    pageNumber_ = PageCount();
    emit OnPageChange(pageNumber_);
    emit OnNewPage();
    return;
  }
  // Re-renders the page just finished before moving on, so its picture shows every object added to
  // it.
  RenderPage(pageNumber_);
  auto page = std::make_unique<TdzPage>();
  page->PageNumber = PageCount() + 1;
  pages_.push_back(std::move(page));
  // GoToPage renders the new page, emits the change signals and schedules recording ahead.
  GoToPage(PageCount());
  emit OnNewPage();
}

void TdzPreview::FlushPages() {
  if (!sink_) return;
  while (!pages_.empty()) {
    // A sink that adopts pages takes ownership; dropped_, raised first, is then the number of the
    // page handed over, since the front page is always page dropped_ + 1.
    if (sink_->AdoptsPages()) {
      std::unique_ptr<TdzPage> page = std::move(pages_.front());
      pages_.erase(pages_.begin());
      canvas_->last_ = nullptr;
      ++dropped_;
      sink_->AdoptPage(*this, std::move(page), dropped_);
      continue;
    }
    // Otherwise the sink reads the page while it is still stored (page dropped_ + 1), and only
    // afterwards is it erased; e.g. with dropped_ 2, page 3 is taken, then removed, and dropped_
    // becomes 3.
    sink_->TakePage(*this, dropped_ + 1);
    canvas_->last_ = nullptr;
    pages_.erase(pages_.begin());
    // When the loop ends pages_ is empty and FindPage returns null for every page up to dropped_;
    // the caller must add a page before objects are added.
    ++dropped_;
  }
}

// Out-of-range numbers are reported to the user and leave the current page unchanged.
bool TdzPreview::GoToPage(int n) {
  if (n < 1 || n > PageCount()) {
    ReportError(kOutOfRange);
    return false;
  }
  pageNumber_ = n;
  RenderPage(n);
  emit ViewChanged();
  emit OnPageChange(n);
  ScheduleAhead();
  return true;
}

// --- pages on demand ------------------------------------------------------

const TdzPage& TdzPreview::Page(int n) const {
  // With a provider the page may be recorded now; a number outside 1..PageCount() throws.
  if (provider_) {
    if (TdzPage* page = FindPage(n)) return *page;
    throw std::out_of_range("page out of range");
  }
  // A page at or below dropped_ gives a negative index that wraps to a huge size_t, so at() throws
  // for it as well.
  return *pages_.at(static_cast<std::size_t>(n - 1 - dropped_));
}

TdzPage* TdzPreview::FindPage(int n) const {
  if (!provider_) {
    // Without a provider only stored pages are found; flushed pages and numbers past the end give
    // null.
    if (n <= dropped_ || n > PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(n - 1 - dropped_)].get();
  }
  if (n < 1 || n > PageCount()) return nullptr;
  const auto found = held_.find(n);
  if (found != held_.end()) {
    // A cache hit moves the page to the front of used_, the most recently used end.
    used_.remove(n);
    used_.push_front(n);
    return found->second.get();
  }
  // The least recently used page makes room; the page shown stays.
  while (static_cast<int>(held_.size()) >= cacheSize_ && !used_.empty()) {
    // Searches from the least recently used end for the first page that is not the current one;
    // e.g. cacheSize_ 4, used_ 4,3,2,1 and page 1 shown evicts page 2.
    auto victim = std::find_if(used_.rbegin(), used_.rend(), [&](int v) { return v != pageNumber_; });
    // If only the current page is left in used_, nothing more can be evicted and the cache may
    // stay full.
    if (victim == used_.rend()) break;
    held_.erase(*victim);
    // std::next(victim).base() is the forward iterator of the same element the reverse iterator
    // points at.
    used_.erase(std::next(victim).base());
  }
  // Recording adds objects through the canvas, which is the preview's state
  // but not part of what its pages show.
  auto* self = const_cast<TdzPreview*>(this);
  auto page = std::make_unique<TdzPage>();
  page->PageNumber = n;
  TdzPage* raw = page.get();
  held_[n] = std::move(page);
  used_.push_front(n);
  // The canvas's last_ pointer is saved so a failed recording can put it back as it was.
  TdzBaseObject* const last = canvas_->last_;
  // Routes AddObject into the new page for the length of RecordPage.
  self->recording_ = raw;
  self->recordingNumber_ = n;
  try {
    provider_->RecordPage(*self, n);
  } catch (...) {
    self->recording_ = nullptr;
    canvas_->last_ = last;
    used_.remove(n);
    held_.erase(n);
    throw;
  }
  self->recording_ = nullptr;
  canvas_->last_ = nullptr;
  // Counts every page the provider has recorded successfully.
  ++provided_;
  return raw;
}

void TdzPreview::SetPageProvider(std::unique_ptr<TdzPageProvider> provider, int cacheSize) {
  // Clear drops any previous provider, cache and pages; a null provider leaves that single empty
  // page in place.
  Clear();
  if (!provider) return;
  // With a provider pages_ stays empty: every page comes from the provider through FindPage.
  pages_.clear();
  dropped_ = 0;
  // At least 2, so the current page and one other always fit; e.g. a request of 1 becomes 2.
  cacheSize_ = std::max(cacheSize, 2);
  provider_ = std::move(provider);
  pageNumber_ = 1;
  // UpdatePageView renders page 1, which records it from the provider.
  UpdatePageView();
  ScheduleAhead();
}

bool TdzPreview::RecordAhead() {
  if (!provider_) return false;
  // Looks half a cache ahead, so the window plus the current page fits in the cache; e.g.
  // cacheSize_ 10 records up to pages pageNumber_ + 1..pageNumber_ + 5, capped at PageCount().
  const int ahead = std::max(1, cacheSize_ / 2);
  const int last = std::min(PageCount(), pageNumber_ + ahead);
  // At most one missing page is recorded per call; true tells ScheduleAhead to come back for the
  // next.
  for (int n = pageNumber_ + 1; n <= last; ++n) {
    if (held_.count(n)) continue;
    FindPage(n);
    // The page shown is the most recently used still.
    used_.remove(pageNumber_);
    used_.push_front(pageNumber_);
    return true;
  }
  return false;
}

void TdzPreview::ScheduleAhead() {
  // aheadScheduled_ keeps at most one timer pending, however often navigation asks.
  if (!provider_ || aheadScheduled_) return;
  aheadScheduled_ = true;
  // One page per turn of the event loop, so that input is never held up
  // for more than a page.
  QTimer::singleShot(0, this, [this] {
    aheadScheduled_ = false;
    if (RecordAhead()) ScheduleAhead();
  });
}

void TdzPreview::HoldPage(std::unique_ptr<TdzPage> page, int n) {
  // Turns the preview into a holder of the single page n: any provider and cache are dropped.
  held_.clear();
  used_.clear();
  provider_.reset();
  pages_.clear();
  page->PageNumber = n;
  pages_.push_back(std::move(page));
  // dropped_ n - 1 makes page n index 0; e.g. n 7 gives dropped_ 6. Nothing is rendered or re-laid
  // out here.
  dropped_ = n - 1;
  pageNumber_ = n;
}

void TdzPreview::CopyDrawingSettings(const TdzPreview& from) {
  // The size is copied with changingSize_ set, so the length callbacks do not invalidate or
  // render; this method neither invalidates pictures nor updates the view.
  changingSize_ = true;
  pageWidth_.SetValue(from.pageWidth_.Value());
  pageHeight_.SetValue(from.pageHeight_.Value());
  changingSize_ = false;
  paperSize_ = from.paperSize_;
  orientation_ = from.orientation_;
  // The same settings are copied for the header and the footer.
  for (auto [to, source] : {std::pair<TdzHeaderFooter*, const TdzHeaderFooter*>{&header_, &from.header_},
                            std::pair<TdzHeaderFooter*, const TdzHeaderFooter*>{&footer_, &from.footer_}}) {
    to->SetAlignment(source->Alignment());
    to->SetCaption(source->Caption());
    to->SetFont(source->Font());
    to->SetPen(source->Pen());
    to->SetShowLine(source->ShowLine());
    to->SetVisible(source->Visible());
  }
  margins_ = from.margins_;
  ClippingEnabled = from.ClippingEnabled;
  ClippingInner = from.ClippingInner;
  ClippingOuter = from.ClippingOuter;
  PrintLabelLayout = from.PrintLabelLayout;
  ImagePrintMode = from.ImagePrintMode;
  Title = from.Title;
  printing_ = from.printing_;
}

void TdzPreview::FirstPage() {
  // Each navigation method checks the bound itself, so GoToPage's range report is never shown from
  // here.
  if (pageNumber_ >= 2) GoToPage(1);
}

void TdzPreview::PriorPage() {
  if (pageNumber_ > 1) GoToPage(pageNumber_ - 1);
}

void TdzPreview::NextPage() {
  if (pageNumber_ < PageCount()) GoToPage(pageNumber_ + 1);
}

void TdzPreview::LastPage() {
  if (pageNumber_ < PageCount()) GoToPage(PageCount());
}

// --- paper --------------------------------------------------------------

void TdzPreview::PageLengthChanged() {
  // Methods that set both sides together raise changingSize_ and then invalidate and update once
  // themselves.
  if (changingSize_) return;
  InvalidatePictures();
  UpdatePageView();
}

void TdzPreview::InvalidatePictures() {
  // Only the pictures are emptied; the next RenderPage of a page redraws it.
  for (auto& page : pages_) page->Picture = QPicture();
  for (auto& [n, page] : held_) page->Picture = QPicture();
}

void TdzPreview::SetPaperSize(TdzPaperSize size) {
  std::int32_t w = 0;
  std::int32_t h = 0;
  // When PaperDimensions gives no size, only paperSize_ changes and the page keeps its current
  // dimensions.
  if (!PaperDimensions(size, w, h)) {
    paperSize_ = size;
    return;
  }
  // The dimensions are swapped for landscape; e.g. a portrait 2100 × 2970 pair becomes 2970 ×
  // 2100.
  if (orientation_ == dzLandscape) std::swap(w, h);
  changingSize_ = true;
  pageWidth_.SetValue(w);
  pageHeight_.SetValue(h);
  changingSize_ = false;
  paperSize_ = size;
  InvalidatePictures();
  UpdatePageView();
}

void TdzPreview::SetPageSize(int units, Extended width, Extended height) {
  // ToHundredths converts both lengths from the given units to the values pageWidth_ and
  // pageHeight_ store.
  std::int32_t w = ToHundredths(units, width);
  std::int32_t h = ToHundredths(units, height);
  if (orientation_ == dzLandscape) std::swap(w, h);
  changingSize_ = true;
  pageWidth_.SetValue(w);
  pageHeight_.SetValue(h);
  changingSize_ = false;
  // Any explicit size counts as Custom, and only this setter emits OnPageSizeChange.
  paperSize_ = TdzPaperSize::Custom;
  InvalidatePictures();
  UpdatePageView();
  emit OnPageSizeChange();
}

void TdzPreview::SetOrientation(TdzOrientation orientation) {
  orientation_ = orientation;
  std::int32_t w = pageWidth_.Value();
  std::int32_t h = pageHeight_.Value();
  // Swaps only when the sides disagree with the orientation: landscape needs width ≥ height,
  // portrait width ≤ height; e.g. 2100 × 2970 set to landscape becomes 2970 × 2100, and a square
  // page is never swapped.
  const bool swap = orientation == dzLandscape ? w < h : w > h;
  if (swap) {
    changingSize_ = true;
    pageWidth_.SetValue(h);
    pageHeight_.SetValue(w);
    changingSize_ = false;
  }
  InvalidatePictures();
  UpdatePageView();
}

void TdzPreview::SetMargins(const TdzMargins& margins) {
  margins_ = margins;
  UpdatePageView();
}

void TdzPreview::SetShadow(const TdzShadow& shadow) {
  shadow_ = shadow;
  UpdatePageView();
}

// --- tokens -------------------------------------------------------------

QString TdzPreview::ResolveTokens(const QString& text, int page) const {
  // Text without a brace needs no replacing and no page check.
  if (!text.contains(QLatin1Char('{'))) return text;
  if (page < 1 || page > PageCount()) {
    ReportError(kOutOfRange);
    // A bad page number is reported, then the current page's number is used instead.
    page = pageNumber_;
  }
  QString out = text;
  out.replace(QStringLiteral("{DATE}"), QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
  out.replace(QStringLiteral("{TIME}"), QTime::currentTime().toString(QStringLiteral("hh:mm")));
  // E.g. "Page {PAGE} of {NUMPAGES}" for page 2 of 5 gives "Page 2 of 5"; "{PAGE}" does not occur
  // inside "{NUMPAGES}", so the order of replacements does not matter.
  out.replace(QStringLiteral("{PAGE}"), QString::number(page));
  out.replace(QStringLiteral("{NUMPAGES}"), QString::number(PageCount()));
  return out;
}

// --- rendering ----------------------------------------------------------

QSize TdzPreview::PaperPixels(int dpi) const {
  return {DeviceLength(pageWidth_.Value(), dpi), DeviceLength(pageHeight_.Value(), dpi)};
}

void TdzPreview::DrawPage(QPainter& painter, int n, int dpi, QPoint offset, bool forPrinter) const {
  // With a provider, this may record the page; an unknown page draws nothing.
  const TdzPage* found = FindPage(n);
  if (!found) return;
  const TdzPage& page = *found;
  // The paper rectangle in device pixels; a printer's offset from paper to printable area puts its
  // origin at -offset.
  const QRect devicePage(-offset, PaperPixels(dpi));
  painter.save();
  // The objects of one label share their descriptors: their clip is set once.
  const TdzBaseObject* clippedLike = nullptr;
  for (const auto& object : page.Objects) {
    // Objects with LayoutFlag 1 are left out of printing unless PrintLabelLayout is set; the
    // screen and images always show them.
    if (forPrinter && object->LayoutFlag == 1 && !PrintLabelLayout) continue;
    if (!ClippingEnabled) {
      painter.setClipping(false);
    } else if (!clippedLike || clippedLike->OuterClip != object->OuterClip ||
               clippedLike->InnerClip != object->InnerClip) {
      ApplyObjectClip(painter, *object, ClippingOuter, ClippingInner, dpi, offset, devicePage);
      clippedLike = object.get();
    }
    object->Draw(painter, dpi, this, offset);
  }
  // Header and footer are drawn unclipped, on top of the page's objects.
  painter.setClipping(false);
  if (header_.Visible()) header_.Draw(painter, dpi, *this, n, offset);
  if (footer_.Visible()) footer_.Draw(painter, dpi, *this, n, offset);
  painter.restore();
}

void TdzPreview::RenderPage(int n) {
  TdzPage* found = FindPage(n);
  if (!found) return;
  // The previous state is restored afterwards, so a render inside UpdatePageView returns it to
  // dzUpdating; while rendering, UpdatePageView calls do nothing.
  const TPreviewState previous = state_;
  state_ = dzRendering;
  TdzPage& page = *found;
  const int ppi = ScreenPPI();
  const QSize size = PaperPixels(ppi);
  page.Picture = QPicture();
  page.Picture.setBoundingRect(QRect(QPoint(0, 0), size));
  {
    QPainter painter(&page.Picture);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    DrawPage(painter, n, ppi, QPoint(0, 0), false);
  }
  // Raised once per render of any page.
  ++pictureSerial_;
  state_ = previous;
}

QImage TdzPreview::RenderPageImage(int n, int dpi) const {
  // Drawn fresh at the given dpi; the page's cached Picture is neither used nor changed.
  QImage image(PaperPixels(dpi), QImage::Format_RGB32);
  // A null image, e.g. from a zero page size, is returned as is.
  if (image.isNull()) return image;
  // E.g. 300 dpi / 0.0254 = 11811.02, stored as 11811 dots per metre.
  const int dotsPerMeter = RoundHalfEven(dpi / 0.0254L);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawPage(painter, n, dpi, QPoint(0, 0), false);
  return image;
}

// --- zoom and geometry --------------------------------------------------

QSize TdzPreview::ClientSize() const {
  // The border is taken from both sides, and neither side goes below 0.
  const int b = 2 * BorderWidth();
  return {std::max(0, controlSize_.width() - b), std::max(0, controlSize_.height() - b)};
}

QSize TdzPreview::PageControlSize(int zoom) const {
  const int ppi = ScreenPPI();
  // Page inches × ppi × zoom percent, plus a border each side, rounded, then the shadow; e.g. 8.5
  // in at 96 ppi and 50% is 408 pixels plus 2 × kPageBorder and the shadow width.
  const int w = RoundHalfEven(pageWidth_.Inches() * ppi * zoom / 100 + 2 * kPageBorder) + shadow_.Width;
  const int h = RoundHalfEven(pageHeight_.Inches() * ppi * zoom / 100 + 2 * kPageBorder) + shadow_.Width;
  return {w, h};
}

QPoint TdzPreview::MaxScrollPosition() const {
  const QSize client = ClientSize();
  // range_ is 0 on an axis where the page fits, so the maximum scroll there is 0.
  return {std::max(0, range_.width() - client.width()), std::max(0, range_.height() - client.height())};
}

void TdzPreview::SetScrollPosition(QPoint position) {
  const QPoint max = MaxScrollPosition();
  const QPoint clamped(std::clamp(position.x(), 0, max.x()), std::clamp(position.y(), 0, max.y()));
  // ViewChanged is emitted only when the clamped position actually moves.
  if (clamped == scroll_) return;
  scroll_ = clamped;
  emit ViewChanged();
}

void TdzPreview::SetControlSize(QSize size) {
  if (size == controlSize_) return;
  controlSize_ = size;
  // Listeners hear of the resize before the page is laid out again.
  emit OnResize();
  UpdatePageView();
}

void TdzPreview::UpdatePageView() {
  // Returns while creating, rendering or zooming, and when called from within itself.
  if (state_ != dzIdle) return;
  state_ = dzUpdating;
  // The current page is re-rendered on every update, not only when it changed.
  RenderPage(pageNumber_);
  const QSize size = PageControlSize(zoom_);
  const QSize client = ClientSize();
  const int border = 2 * BorderWidth();
  // A page narrower than the client is centred in the control; e.g. control 1000, borders 4 and
  // page 600 give left (1000 - 600 - 4) / 2 = 198.
  const int left = size.width() < client.width()
                       ? RoundHalfEven((controlSize_.width() - size.width() - border) / 2.0L)
                       : 0;
  const int top = size.height() < client.height()
                      ? RoundHalfEven((controlSize_.height() - size.height() - border) / 2.0L)
                      : 0;
  pageControl_ = QRect(QPoint(left, top), size);
  // The scroll range on an axis is the page's size only where it overflows the client, else 0.
  range_ = QSize(size.width() > client.width() ? size.width() : 0,
                 size.height() > client.height() ? size.height() : 0);
  const QPoint max = MaxScrollPosition();
  // A smaller range after a resize or zoom pulls the scroll position back within it.
  scroll_ = QPoint(std::clamp(scroll_.x(), 0, max.x()), std::clamp(scroll_.y(), 0, max.y()));
  state_ = dzIdle;
  emit ViewChanged();
}

void TdzPreview::SetZoom(int value) {
  if (state_ != dzIdle) return;
  // Clamped to MinZoom..MaxZoom; an unchanged zoom does nothing.
  const int z = value < MinZoom ? MinZoom : std::min(value, MaxZoom);
  if (z == zoom_) return;
  state_ = dzZooming;
  const QSize oldRange = range_;
  const QPoint oldPos = scroll_;
  const QSize oldClient = ClientSize();
  const QSize size = PageControlSize(z);
  // The page starts at the origin with no scroll; only axes that had a scroll bar are adjusted
  // below.
  pageControl_ = QRect(QPoint(0, 0), size);
  scroll_ = QPoint(0, 0);
  const QSize client = ClientSize();
  range_ = QSize(size.width() > client.width() ? size.width() : 0,
                 size.height() > client.height() ? size.height() : 0);
  // A visible scroll bar keeps the view's relative place, or the page is
  // centred when it no longer needs one.
  auto keep = [](int newRange, int clientExtent, int position, int previousRange, int previousClient) {
    // The position is kept as a share of the old overflow; e.g. old range 2000, client 800,
    // position 600 gives 600 / 1199.9 ≈ 50.004%, and a new range 3000 gives 2200 / 100 × 50.004 ≈
    // 1100.
    const Extended denominator = previousRange - (previousClient + 0.1L);
    // No overflow before means nothing to keep, so the position goes to 0.
    if (denominator <= 0) return 0;
    return RoundHalfEven((newRange - clientExtent) / 100.0L * (position / denominator * 100));
  };
  if (oldRange.width() > 0) {
    if (size.width() < client.width())
      pageControl_.moveLeft(RoundHalfEven((client.width() - size.width()) / 2.0L));
    else
      scroll_.setX(keep(range_.width(), client.width(), oldPos.x(), oldRange.width(), oldClient.width()));
  }
  if (oldRange.height() > 0) {
    if (size.height() < client.height())
      pageControl_.moveTop(RoundHalfEven((client.height() - size.height()) / 2.0L));
    else
      scroll_.setY(keep(range_.height(), client.height(), oldPos.y(), oldRange.height(), oldClient.height()));
  }
  const int old = zoom_;
  // State is idle again before OnZoom, and handlers still see the old zoom_ because it is set
  // after the signal.
  state_ = dzIdle;
  emit OnZoom(old, z);
  zoom_ = z;
  // UpdatePageView then renders at the new zoom, recomputes the placement and clamps the kept
  // scroll.
  UpdatePageView();
}

// SetZoom clamps, so stepping past MinZoom or MaxZoom stops at the limit.
void TdzPreview::ZoomIn() { SetZoom(zoom_ + ZoomIncrement); }
void TdzPreview::ZoomOut() { SetZoom(zoom_ - ZoomIncrement); }

void TdzPreview::ZoomToFit() {
  const Extended page = pageHeight_.Inches() * ScreenPPI();
  // A page with no height gives no zoom to fit.
  if (page <= 0) return;
  // Height left after the borders over the page's pixel height at 100%, truncated; e.g. space half
  // the page's height gives 50.
  SetZoom(static_cast<int>((controlSize_.height() - 2 * kPageBorder) / page * 100));
}

void TdzPreview::ZoomToWidth() {
  const Extended page = pageWidth_.Inches() * ScreenPPI();
  if (page <= 0) return;
  // As for fitting the height, but by width and 5 points below the exact fit.
  SetZoom(static_cast<int>((controlSize_.width() - 2 * kPageBorder) / page * 100) - 5);
}

QRect TdzPreview::PageRectOnControl() const {
  const int sw = shadow_.Width;
  // QRect from two corners includes both, hence the -1; the shadow strip on the right and bottom
  // is left out.
  return QRect(QPoint(kPageBorder, kPageBorder),
               QPoint(pageControl_.width() - kPageBorder - sw - 1, pageControl_.height() - kPageBorder - sw - 1));
}

QRect TdzPreview::PictureRectOnControl() const { return PageRectOnControl().adjusted(1, 1, -1, -1); }

QRect TdzPreview::MarginRectOnControl() const {
  const int ppi = ScreenPPI();
  // Margins are millimetres; e.g. 20 mm at 96 ppi and 100% is 75.59, rounded to 76 pixels.
  auto px = [&](Extended mm) { return RoundHalfEven(mm * ppi / 25.4L * zoom_ / 100); };
  const QRect page = PageRectOnControl();
  return QRect(QPoint(px(margins_.Left) + kPageBorder, px(margins_.Top) + kPageBorder),
               QPoint(page.right() + 1 - px(margins_.Right), page.bottom() + 1 - px(margins_.Bottom)));
}

// --- mouse --------------------------------------------------------------

PreviewMouseMode TdzPreview::MouseModeFor(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const {
  // Checked in order: right button pans, Ctrl drag-zooms, Shift zooms out, else a click zooms in;
  // a disallowed mode falls through to the next check.
  if ((buttons & Qt::RightButton) && Options.AllowPanning) return PreviewMouseMode::Panning;
  if ((modifiers & Qt::ControlModifier) && Options.AllowDragZoom) return PreviewMouseMode::DragZoom;
  // Shift with mouse zoom disallowed also fails the next check and gives None.
  if ((modifiers & Qt::ShiftModifier) && Options.AllowMouseZoom) return PreviewMouseMode::ZoomOut;
  if (Options.AllowMouseZoom) return PreviewMouseMode::ZoomIn;
  return PreviewMouseMode::None;
}

bool TdzPreview::InsidePage(QPoint pos) const {
  // The strip of kPageBorder around the control is outside; the shadow area, part of the control's
  // width, counts as inside.
  return pos.x() >= kPageBorder && pos.y() >= kPageBorder && pos.x() < pageControl_.width() - kPageBorder &&
         pos.y() < pageControl_.height() - kPageBorder;
}

// Control positions become viewport positions, which stay put while the page scrolls.
QPoint TdzPreview::ToClient(QPoint controlPos) const { return pageControl_.topLeft() - scroll_ + controlPos; }

TdzUnits TdzPreview::PixelToUnits(int pixel) const {
  const Extended zoom = zoom_ / 100.0L;
  // Pixels past the border to inches, to hundredths of a millimetre, undone by the zoom; e.g. 96
  // pixels past the border at 96 ppi and 100% gives 2540.
  return TdzUnits::FromValue(
      RoundHalfEven(static_cast<Extended>(pixel - kPageBorder) / ScreenPPI() * 25.4L * 100 / zoom));
}

void TdzPreview::EmitMouse(int kind, const PreviewMouseEvent& e) {
  // Pixel positions are reported relative to the page's corner, inside the border.
  const int x = e.Pos.x() - kPageBorder;
  const int y = e.Pos.y() - kPageBorder;
  const TdzUnits ux = PixelToUnits(e.Pos.x());
  const TdzUnits uy = PixelToUnits(e.Pos.y());
  // Kind 0 is a press, 1 a move and any other value a release; each emits a pixel signal and a
  // units signal.
  switch (kind) {
    case 0:
      emit OnMouseDown(e.Button, e.Modifiers, x, y);
      emit OnPageMouseDown(e.Button, e.Modifiers, ux, uy);
      break;
    case 1:
      emit OnMouseMove(e.Modifiers, x, y);
      emit OnPageMouseMove(e.Modifiers, ux, uy);
      break;
    default:
      emit OnMouseUp(e.Button, e.Modifiers, x, y);
      emit OnPageMouseUp(e.Button, e.Modifiers, ux, uy);
      break;
  }
}

void TdzPreview::PageMouseDown(const PreviewMouseEvent& e) {
  if (!InsidePage(e.Pos)) return;
  EmitMouse(0, e);
  // The button just pressed is added to those already held, so a right press pans even before it
  // shows in Buttons.
  mode_ = MouseModeFor(e.Buttons | e.Button, e.Modifiers);
  switch (mode_) {
    case PreviewMouseMode::Panning:
      // Panning starts only on a right press; the viewport point and the scroll are kept for the
      // moves that follow.
      if (e.Button != Qt::RightButton) break;
      panning_ = true;
      downClient_ = ToClient(e.Pos);
      downScroll_ = scroll_;
      break;
    case PreviewMouseMode::DragZoom:
      if (e.Button != Qt::LeftButton) break;
      dragging_ = true;
      dragStart_ = dragEnd_ = e.Pos;
      emit ViewChanged();
      break;
    case PreviewMouseMode::ZoomIn:
    case PreviewMouseMode::ZoomOut: {
      if (e.Button != Qt::LeftButton) break;
      // The clicked point is scrolled to the centre before zooming, so SetZoom keeps it there;
      // e.g. client 800 × 600, click at viewport (500, 200) with scroll (100, 0) asks for (200,
      // -100), clamped to y 0.
      if (Options.CenterOnMouseZoom) {
        const QSize client = ClientSize();
        const QPoint clicked = ToClient(e.Pos);
        SetScrollPosition(scroll_ + clicked - QPoint(client.width() / 2, client.height() / 2));
      }
      if (mode_ == PreviewMouseMode::ZoomIn)
        ZoomIn();
      else
        ZoomOut();
      break;
    }
    default: break;
  }
}

void TdzPreview::PageMouseMove(const PreviewMouseEvent& e) {
  // Panning and band dragging follow the mouse even outside the page; only the events are limited
  // to it.
  if (panning_) {
    // Moving the mouse 30 pixels right lowers the scroll by 30, so the page follows the mouse.
    SetScrollPosition(downScroll_ - (ToClient(e.Pos) - downClient_));
  } else if (dragging_) {
    dragEnd_ = e.Pos;
    emit ViewChanged();
  }
  if (!InsidePage(e.Pos)) return;
  // The mode follows the keys and buttons only while no pan or drag is under way.
  if (!panning_ && !dragging_) mode_ = MouseModeFor(e.Buttons, e.Modifiers);
  EmitMouse(1, e);
}

QRect TdzPreview::DragRect() const {
  // An empty rectangle when no band is being dragged.
  if (!dragging_) return {};
  return QRect(QPoint(std::min(dragStart_.x(), dragEnd_.x()), std::min(dragStart_.y(), dragEnd_.y())),
               QSize(std::abs(dragEnd_.x() - dragStart_.x()), std::abs(dragEnd_.y() - dragStart_.y())));
}

void TdzPreview::PageMouseUp(const PreviewMouseEvent& e) {
  if (panning_ && e.Button == Qt::RightButton) panning_ = false;
  if (dragging_ && e.Button == Qt::LeftButton) {
    // The band is taken before dragging_ is cleared, since DragRect is empty afterwards.
    const QRect band = DragRect();
    dragging_ = false;
    emit ViewChanged();
    // A click or a sliver of a drag has no area to zoom to.
    if (band.width() >= kMinDragZoom && band.height() >= kMinDragZoom) {
      const QSize client = ClientSize();
      // The smaller ratio makes the whole band fit the client; e.g. client 800 × 600 and band 200
      // × 100 give min(6, 4) = 4, so zoom 100 becomes 400.
      const Extended ratio = std::min(static_cast<Extended>(client.height()) / band.height(),
                                      static_cast<Extended>(client.width()) / band.width());
      SetZoom(RoundHalfEven(zoom_ * ratio));
      const QSize control = pageControl_.size();
      auto place = [](int range, int from, int extent) {
        if (extent <= 0) return 0;
        // The band's offset from the page border is scaled by the scroll range over the page
        // extent, then the border is added back.
        return RoundHalfEven(static_cast<Extended>(range) * (from - kPageBorder) / extent) + kPageBorder;
      };
      SetScrollPosition(QPoint(place(range_.width(), band.left(), control.width() - 2 * kPageBorder),
                               place(range_.height(), band.top(), control.height() - 2 * kPageBorder)));
    }
  }
  // Releases outside the page still end a pan or drag but emit no event.
  if (InsidePage(e.Pos)) EmitMouse(2, e);
}

// --- printing -----------------------------------------------------------

QPrinter& TdzPreview::Printer() {
  // Created only when first needed, at high resolution.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

QStringList TdzPreview::PrinterNames() const { return QPrinterInfo::availablePrinterNames(); }

int TdzPreview::PrinterIndex() const {
  if (!printer_) {
    // With no printer yet, the system default is used; -1 when there is none or it is not listed.
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? -1 : static_cast<int>(PrinterNames().indexOf(name));
  }
  // A printer writing to a file, e.g. PDF, is not one of the listed printers.
  if (printer_->outputFormat() != QPrinter::NativeFormat) return -1;
  return static_cast<int>(PrinterNames().indexOf(printer_->printerName()));
}

bool TdzPreview::SelectPrinter(int index) {
  const QStringList names = PrinterNames();
  if (index < 0 || index >= names.size()) {
    ReportError(QStringLiteral("Printer index is out of range."));
    return false;
  }
  // A new printer object replaces the old one, so settings made on the previous printer are not
  // kept.
  printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(names.at(index)), QPrinter::HighResolution);
  // The zoom is reapplied for the new printer, then the view follows.
  emit OnChangePrinter();
  UpdatePageView();
  return true;
}

bool TdzPreview::Print() { return PrintPages(1, PageCount()); }

bool TdzPreview::PrintPages(int first, int last) { return PrintPagesOn(Printer(), first, last); }

bool TdzPreview::BeginPrintJob(QPrinter& printer, QPainter& painter, int& dpi, QPoint& offset) {
  emit BeforePrint();
  printer.setPageOrientation(orientation_ == dzLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(Title);
  // Set before the painter starts and reset if it cannot, so it is true only during a started job.
  printing_ = true;
  if (!painter.begin(&printer)) {
    printing_ = false;
    ReportError(QStringLiteral("The print job could not be started."));
    return false;
  }
  dpi = printer.resolution();
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
  // Offset of the printable area from the paper's corner in device pixels; DrawPage uses it to
  // place the paper at -offset, e.g. (-50, -50) for an offset of 50 at 600 dpi.
  offset = QPoint(RoundHalfEven(printable.left() - paper.left()), RoundHalfEven(printable.top() - paper.top()));
  return true;
}

bool TdzPreview::EndPrintJob(QPrinter& printer, QPainter& painter, bool ok) {
  // (A job drawn on another thread was ended there.)
  if (painter.isActive()) painter.end();
  printing_ = false;
  // A job that failed while drawing, or a printer left in its error state, is reported and gets no
  // AfterPrint.
  if (!ok || printer.printerState() == QPrinter::Error) {
    ReportError(QStringLiteral("The print job failed."));
    return false;
  }
  emit AfterPrint();
  return true;
}

bool TdzPreview::PrintPagesOn(QPrinter& printer, int first, int last) {
  // The range is clipped to the pages there are; an empty range returns false without a report.
  first = std::max(first, 1);
  last = std::min(last, PageCount());
  if (first > last) return false;

  QPainter painter;
  int dpi = 0;
  QPoint offset;
  if (!BeginPrintJob(printer, painter, dpi, offset)) return false;
  const int copies = std::max(1, PrintCopies);
  // Copies are collated: each copy prints the whole range in order; e.g. 2 copies of pages 3..5
  // make 6 pages.
  const int total = copies * (last - first + 1);
  int printed = 0;
  bool ok = true;
  for (int copy = 0; copy < copies && ok; ++copy) {
    for (int n = first; n <= last; ++n) {
      // A new sheet is started before every page but the first; if that fails, both loops stop.
      if (printed > 0 && !printer.newPage()) {
        ok = false;
        break;
      }
      // With a provider, pages not in the cache are recorded here as they are printed.
      DrawPage(painter, n, dpi, offset, true);
      ++printed;
      emit OnPrintProgress(printed, total);
    }
  }
  return EndPrintJob(printer, painter, ok);
}

void TdzPreview::SetUpPdf(QPrinter& pdf, const QString& path) const {
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(path);
  // The PDF's paper is the preview's page, given upright with its orientation.
  const bool landscape = orientation_ == dzLandscape;
  // Sides are swapped back for landscape so that the landscape orientation BeginPrintJob sets
  // gives the preview's own width and height; e.g. a 297 × 210 mm landscape page becomes a 210 ×
  // 297 page set in landscape.
  const Extended w = (landscape ? pageHeight_ : pageWidth_).Millimetres();
  const Extended h = (landscape ? pageWidth_ : pageHeight_).Millimetres();
  pdf.setPageSize(QPageSize(QSizeF(static_cast<qreal>(w), static_cast<qreal>(h)), QPageSize::Millimeter));
}

bool TdzPreview::CorrectPdfPaper(const QString& path) const {
  // The engine writes whole points; give the file the page's exact size.
  const double pointsPerMM = 72.0 / 25.4;
  // Width and height as the preview holds them, in points; e.g. 210 mm is 595.28 points. A
  // negative result means the file could not be corrected.
  if (CorrectPdfPageBoxes(path, static_cast<double>(pageWidth_.Millimetres()) * pointsPerMM,
                          static_cast<double>(pageHeight_.Millimetres()) * pointsPerMM) < 0) {
    ReportError(QStringLiteral("The print job failed."));
    return false;
  }
  return true;
}

bool TdzPreview::PrintToPdf(const QString& path, int first, int last) {
  // The PDF is made in a stage file and put in place (or streamed into a
  // device or a pipe) only when it is whole: a failed job leaves an
  // existing file as it was.
  StagedOutput staged(path);
  QString error;
  if (!staged.Begin(&error)) {
    ReportError(QStringLiteral("The print job could not be started."));
    return false;
  }
  QPrinter pdf(QPrinter::HighResolution);
  SetUpPdf(pdf, staged.StagePath());
  // A first page of 0 or less means every page, whatever last is.
  if (first <= 0) {
    first = 1;
    last = PageCount();
  }
  // The painter has ended inside PrintPagesOn, so the stage file is complete before its page boxes
  // are corrected.
  if (!PrintPagesOn(pdf, first, last)) return false;
  if (!CorrectPdfPaper(staged.StagePath())) return false;
  // Only a fully printed and corrected file is committed; every earlier return leaves it
  // uncommitted.
  if (!staged.Commit(&error)) {
    ReportError(QStringLiteral("The print job failed."));
    return false;
  }
  return true;
}

}  // namespace ornis
