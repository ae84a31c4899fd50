// The formatting commands that follow the selection: the font toolbar
// (font name, size, bold, italic, underline), text alignment and layout,
// auto size, the three colour buttons with their strips, the font dialog
// and the image commands. The surface applies each change to the first
// selected object, copies it to the others and records the undo step.
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolBar>

#include "core/Color.h"
#include "core/FileOutput.h"
#include "core/Prompts.h"
#include "designer/Designer.h"
#include "imaging/ImageOperation.h"
#include "objects/Barcode.h"
#include "objects/CustomLabel.h"
#include "objects/Image.h"
#include "ui/MainWindow.h"
#include "ui/commands/CommandTexts.h"
#include "ui/dialogs/FontColourDialog.h"
#include "ui/image/PictureHandover.h"

namespace ornis {

namespace {

// Sizes offered in the size box, in rising order from 4 to 72; the box is editable, so any whole
// size from 1 to 255 can still be typed, and typed sizes are not added to this list.
const char* const kSizes[] = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14",
                              "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// A colour button's picture: a letter over the 16 x 4 strip of its colour.
QIcon StripIcon(const QString& letter, TColor color, bool noFill) {
  // The pixmap is 20 x 20 and starts transparent so the toolbar shows through; the letter takes
  // the top 15 rows and the strip takes rows 15 to 18.
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.drawText(QRect(0, 0, 20, 15), Qt::AlignCenter, letter);
  const QRect strip(2, 15, 16, 4);
  // With no fill, only a gray outline is drawn; shrinking the rectangle by one pixel keeps the
  // outline inside the 16 x 4 area, because a QRect outline is drawn one pixel wider and taller
  // than the rectangle.
  if (noFill) {
    p.setPen(Qt::gray);
    p.drawRect(strip.adjusted(0, 0, -1, -1));
  } else {
    p.fillRect(strip, ToQColor(color));
  }
  return QIcon(pixmap);
}

// Returns null when nothing is selected or when the first selection entry is a group, so callers
// treat a group like an empty selection; otherwise it looks up the object by its id.
TDZGraphic* FirstObject(const TdzDesigner& d) {
  if (d.SelectionCount() == 0 || d.Selection().front().IsGroup()) return nullptr;
  return d.ObjectById(d.Selection().front().objectId);
}

// Calls its action for Return and Enter and keeps the key from the widget.
class TReturnFilter : public QObject {
 public:
  // The filter is a child of parent and is deleted with it; in CreateFontToolbar the parent is the
  // size box's line edit, so the filter lives exactly as long as that edit.
  TReturnFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

 protected:
  // Returning true consumes the key press, so neither the line edit nor the combo box acts on
  // Return or Enter; every other event and key goes to the base filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        action_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// Each action is registered under a name and found again later with Action(), so the names here
// must match those used by CreateFontToolbar, FillFormattingControls and
// ApplyFontStyleFromButtons; the TRule argument ties each action's enabled state to the selection.
void TfmMain::CreateFontActions() {
  AddAction(QStringLiteral("FontCmd"), tr("字体(&F)..."), [this] { ShowFontDialog(); }, QKeySequence(),
            TRule::FirstIsText);
  struct Attr {
    const char* name;
    const char* text;
    std::uint8_t bit;
  };
  for (const Attr& a : {Attr{"FontBoldCmd", QT_TR_NOOP("粗体"), fsBold},
                        Attr{"FontItalicCmd", QT_TR_NOOP("斜体"), fsItalic},
                        Attr{"FontUnderlineCmd", QT_TR_NOOP("下划线"), fsUnderline}}) {
    // No handler is given here; triggered is connected below instead, so a click on any one of the
    // three buttons applies the style built from all three.
    QAction* act = AddAction(QString::fromLatin1(a.name), tr(a.text), nullptr, QKeySequence(),
                             TRule::FirstIsText);
    act->setCheckable(true);
    // The style bit is kept in the action's data, and ApplyFontStyleFromButtons ORs these bits
    // together.
    act->setData(a.bit);
    connect(act, &QAction::triggered, this, [this] { ApplyFontStyleFromButtons(); });
  }
  // Horizontal entries carry a TAlignment value and vertical entries a TTextLayout value, both
  // held as int and cast back in the handler.
  struct Align {
    const char* name;
    const char* text;
    int value;
    bool vertical;
  };
  // Two groups are used so that one horizontal and one vertical alignment can be checked at the
  // same time, each exclusive within its own group.
  auto* horizontal = new QActionGroup(this);
  auto* vertical = new QActionGroup(this);
  for (const Align& a : {Align{"AlignmentLeftCmd", QT_TR_NOOP("左对齐(&X)"), taLeftJustify, false},
                         Align{"AlignmentCenterCmd", QT_TR_NOOP("居中(&Y)"), taCenter, false},
                         Align{"AlignmentRightCmd", QT_TR_NOOP("右对齐(&Z)"), taRightJustify, false},
                         Align{"AlignTopCmd", QT_TR_NOOP("上对齐"), tlTop, true},
                         Align{"AlignCenterCmd", QT_TR_NOOP("居中"), tlCenter, true},
                         Align{"AlignBottomCmd", QT_TR_NOOP("下对齐"), tlBottom, true}}) {
    // Horizontal alignment is enabled for any alignable first object, while the vertical entries
    // need a plain-text first object.
    QAction* act = AddAction(QString::fromLatin1(a.name), tr(a.text), nullptr, QKeySequence(),
                             a.vertical ? TRule::FirstIsPlainText : TRule::FirstIsAlignable);
    act->setCheckable(true);
    (a.vertical ? vertical : horizontal)->addAction(act);
    // The entry is captured by value because the initializer list's temporaries end with the loop.
    connect(act, &QAction::triggered, this, [this, a] {
      if (a.vertical)
        designer_->ApplyTextLayout(static_cast<TTextLayout>(a.value));
      else
        designer_->ApplyTextAlignment(static_cast<TAlignment>(a.value));
    });
  }
  QAction* autoSize = AddAction(QStringLiteral("AutoSizeCmd"), tr("自动对齐"), nullptr, QKeySequence(),
                                TRule::FirstIsPlainText);
  autoSize->setCheckable(true);
  // triggered passes the new checked state, so the handler applies exactly what the check now
  // shows.
  connect(autoSize, &QAction::triggered, this, [this](bool on) { designer_->ApplyAutoSize(on); });
  // The numbers 0, 1 and 2 select the font, fill and line colour in ChooseColour, which uses the
  // same numbering for its preset and its apply call.
  AddAction(QStringLiteral("FontColorCmd"), tr("颜色"), [this] { ChooseColour(0); }, QKeySequence(),
            TRule::FirstHasFontColor);
  QAction* fill = AddAction(QStringLiteral("BrushColorCmd"), tr("背景颜色"), [this] { ChooseColour(1); },
                            QKeySequence(), TRule::FirstHasFill);
  // The fill button's drop-down: no fill (a transparent text or shape).
  QAction* noFill = AddAction(QStringLiteral("NoFillCmd"), tr("无填充"), [this] {
    designer_->ApplyNoFill();
    // The controls are refilled so the fill strip switches to its gray outline.
    FillFormattingControls();
  }, QKeySequence(), TRule::FirstHasFill);
  auto* fillMenu = new QMenu(this);
  fillMenu->addAction(noFill);
  fill->setMenu(fillMenu);
  AddAction(QStringLiteral("PenColorCmd"), tr("线条颜色"), [this] { ChooseColour(2); }, QKeySequence(),
            TRule::FirstHasLine);

  // The menu item passes 0 as the operation, while each entry made by AddImageOperations passes
  // its own operation code.
  AddAction(QStringLiteral("ImageEditCmd"), tr("图像编辑..."), [this] { EditImage(0); }, QKeySequence(),
            TRule::SingleImage);
  AddAction(QStringLiteral("ImageSaveCmd"), tr("图像保存..."), [this] { SaveImage(); }, QKeySequence(),
            TRule::SingleImage);
}

// Each image operation becomes an action named from its code (for example, ImageOp3Cmd for code
// 3); the code is kept in the action's data and passed to EditImage.
void TfmMain::AddImageOperations(QMenu* menu) {
  menu->addSeparator();
  for (TImageOp op : AllImageOps()) {
    // Fill is not offered from the menu (the editor has it).
    if (op == TImageOp::Fill) continue;
    const int code = static_cast<int>(op);
    QAction* a = AddAction(QStringLiteral("ImageOp%1Cmd").arg(code), ImageOpCaption(op) + QStringLiteral("..."),
                           [this, code] { EditImage(code); }, QKeySequence(), TRule::SingleImage);
    a->setData(code);
    menu->addAction(a);
  }
}

// This has to run after CreateFontActions, since AddToolbarActions silently skips any name that
// has no action yet.
void TfmMain::CreateFontToolbar() {
  fontName_ = new QFontComboBox(fontToolbar_);
  fontName_->setObjectName(QStringLiteral("FontNameBox"));
  fontSize_ = new QComboBox(fontToolbar_);
  fontSize_->setObjectName(QStringLiteral("FontSizeBox"));
  fontSize_->setEditable(true);
  for (const char* s : kSizes) fontSize_->addItem(QString::fromLatin1(s));
  // NoInsert keeps typed sizes out of the list, so the list always stays as kSizes.
  fontSize_->setInsertPolicy(QComboBox::NoInsert);
  fontToolbar_->addWidget(fontName_);
  fontToolbar_->addWidget(fontSize_);
  // Each empty string becomes a toolbar separator.
  AddToolbarActions(fontToolbar_, {"FontBoldCmd", "FontItalicCmd", "FontUnderlineCmd", "", "AlignmentLeftCmd",
                                   "AlignmentCenterCmd", "AlignmentRightCmd", "", "AlignTopCmd", "AlignCenterCmd",
                                   "AlignBottomCmd", "", "AutoSizeCmd", "", "FontColorCmd", "BrushColorCmd",
                                   "PenColorCmd"});
  connect(fontName_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    TdzDesigner::TFontChange change;
    // Only Name is set on the change, so picking a family changes just the font name.
    change.Name = f.family();
    designer_->ApplyFont(change);
  });
  // One check is shared by a size picked from the list and a size confirmed with Enter.
  const auto applySize = [this](const QString& typed) {
    const QString text = typed.trimmed();
    bool ok = false;
    // The text is trimmed first, so " 300 " becomes 300; that parses, but it is above 255, so an
    // error is shown and the box is refilled with the object's own size.
    const int size = text.toInt(&ok);
    // Sizes are stored as a byte: whole numbers 1 to 255 only, refused
    // before anything changes.
    if (!ok || size < 1 || size > 255) {
      UserPrompts().ShowError(QLatin1Char('\'') + text + tr("' 不是有效的字号 (1 - 255)."));
      FillFormattingControls();
      return;
    }
    TDZGraphic* first = FirstObject(*designer_);
    const auto* label = dynamic_cast<const TDZCustomLabel*>(first);
    const auto* barcode = dynamic_cast<const TDZBarcode*>(first);
    // If the first object already has this size, nothing is applied; for example, picking 12 again
    // while the font is 12 leaves the selection as it is.
    if ((label && label->Font().Size == size) || (barcode && barcode->Font().Size == size)) return;
    TdzDesigner::TFontChange change;
    change.Size = size;
    designer_->ApplyFont(change);
  };
  // A size chosen from the list.
  connect(fontSize_, &QComboBox::activated, this,
          [this, applySize](int index) { if (index >= 0) applySize(fontSize_->itemText(index)); });
  // Enter takes the typed text as it stands (the box itself would put its
  // current item back for a text that is not in its list).
  fontSize_->lineEdit()->installEventFilter(new TReturnFilter(fontSize_->lineEdit(), [this, applySize] {
    // The line edit's own text is read here, because the combo box's current item may not match
    // what was typed.
    applySize(fontSize_->lineEdit()->text());
  }));
  // The first strips are drawn from the colour fields as they stand before any object is selected.
  RefreshColourButtons();
}

// An empty name adds a separator, and a name with no registered action is skipped without notice.
void TfmMain::AddToolbarActions(QToolBar* bar, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (!*n)
      bar->addSeparator();
    else if (QAction* a = Action(QString::fromLatin1(n)))
      bar->addAction(a);
  }
}

// The whole style is rebuilt from the three checks; for example, with bold and underline checked
// and a first object in strike-out, the result is fsBold | fsUnderline | fsStrikeOut.
void TfmMain::ApplyFontStyleFromButtons() {
  std::uint8_t style = 0;
  for (const char* n : {"FontBoldCmd", "FontItalicCmd", "FontUnderlineCmd"}) {
    QAction* a = Action(QString::fromLatin1(n));
    // Each action's data holds its fs bit, which was set in CreateFontActions.
    if (a->isChecked()) style |= static_cast<std::uint8_t>(a->data().toInt());
  }
  TdzDesigner::TFontChange change;
  change.Style = style;
  // With no first object (nothing selected, or a group first), the style holds only the three
  // toolbar bits.
  if (TDZGraphic* first = FirstObject(*designer_)) {
    // Strike-out is not on the toolbar: it stays as it is.
    TFont font;
    if (auto* text = dynamic_cast<TDZCustomLabel*>(first))
      font = text->Font();
    else if (auto* barcode = dynamic_cast<TDZBarcode*>(first))
      font = barcode->Font();
    change.Style = static_cast<std::uint8_t>(style | (font.Style & fsStrikeOut));
  }
  designer_->ApplyFont(change);
}

// Fills the font toolbar, the alignment checks and the colour strips from
// the first selected object; a control changes only when it differs.
void TfmMain::FillFormattingControls() {
  // fontName_ is null until CreateFontToolbar has run, so calls made before that do nothing.
  if (!fontName_) return;
  TDZGraphic* first = FirstObject(*designer_);
  const TFont* font = nullptr;
  // The barcode's font is copied into a local so that font can point at it for the rest of the
  // method.
  TFont barcodeFont;
  auto* text = dynamic_cast<TDZCustomLabel*>(first);
  if (text) {
    font = &text->Font();
  } else if (auto* barcode = dynamic_cast<TDZBarcode*>(first)) {
    barcodeFont = barcode->Font();
    font = &barcodeFont;
  }
  // The name and size boxes are enabled only when the first object is a label or a barcode.
  fontName_->setEnabled(font != nullptr);
  fontSize_->setEnabled(font != nullptr);
  if (font) {
    // Signals are blocked so that setting the boxes does not fire currentFontChanged and write the
    // font back onto the selection.
    const QSignalBlocker b1(fontName_), b2(fontSize_);
    if (fontName_->currentFont().family() != font->Name) fontName_->setCurrentFont(QFont(font->Name));
    const QString size = QString::number(font->Size);
    // setEditText can show a size that is not in the list, such as 13.
    if (fontSize_->currentText() != size) fontSize_->setEditText(size);
    // A check is changed only when it differs from the object's state.
    const auto check = [this](const char* name, bool on) {
      QAction* a = Action(QString::fromLatin1(name));
      if (a->isChecked() != on) a->setChecked(on);
    };
    check("FontBoldCmd", font->Style & fsBold);
    check("FontItalicCmd", font->Style & fsItalic);
    check("FontUnderlineCmd", font->Style & fsUnderline);
  }
  // The alignment and auto size checks follow only label objects; any alignment other than centre
  // or right shows as left, and any layout other than centre or bottom shows as top.
  if (text) {
    const char* h = text->Alignment() == taCenter        ? "AlignmentCenterCmd"
                    : text->Alignment() == taRightJustify ? "AlignmentRightCmd"
                                                          : "AlignmentLeftCmd";
    Action(QString::fromLatin1(h))->setChecked(true);
    const char* v = text->Layout() == tlCenter ? "AlignCenterCmd" : text->Layout() == tlBottom ? "AlignBottomCmd"
                                                                                               : "AlignTopCmd";
    Action(QString::fromLatin1(v))->setChecked(true);
    Action(QStringLiteral("AutoSizeCmd"))->setChecked(text->AutoSize());
  }
  // With no first object, all three colours keep their last values; a label sets the font and fill
  // colours and leaves the line colour as it was, and any other object sets the fill and line
  // colours and leaves the font colour as it was.
  if (first) {
    // The strips show the first object's colours.
    if (text) {
      fontColour_ = text->Font().Color;
      fillColour_ = text->Color();
      noFill_ = text->Transparent();
    } else {
      fillColour_ = first->Brush().Color;
      // A clear brush counts as no fill.
      noFill_ = first->Brush().Style == bsClear;
      penColour_ = first->Pen().Color;
    }
  }
  // The lock action is created in CreateFormatActions; it is checked only for a locked first
  // object, so a group or an empty selection clears it.
  Action(QStringLiteral("LockCmd"))->setChecked(first && first->Locked());
  RefreshColourButtons();
}

// The three icons are repainted from the stored colour fields; the fill icon also takes noFill_.
void TfmMain::RefreshColourButtons() {
  Action(QStringLiteral("FontColorCmd"))->setIcon(StripIcon(QStringLiteral("A"), fontColour_, false));
  Action(QStringLiteral("BrushColorCmd"))->setIcon(StripIcon(QStringLiteral("▇"), fillColour_, noFill_));
  Action(QStringLiteral("PenColorCmd"))->setIcon(StripIcon(QStringLiteral("╱"), penColour_, false));
}

void TfmMain::ChooseColour(int which) {
  if (!FirstObject(*designer_)) return;
  // 0 selects the font colour, 1 the fill colour and any other value the line colour, matching the
  // apply calls below.
  const TColor preset = which == 0 ? fontColour_ : which == 1 ? fillColour_ : penColour_;
  // System colours are resolved to RGB before the dialog shows them.
  const QColor chosen = ChooseColor ? ChooseColor(ToQColor(preset))
                                    : QColorDialog::getColor(ToQColor(preset), this);
  // An invalid colour means the choice was cancelled, and nothing changes.
  if (!chosen.isValid()) return;
  const TColor color = FromQColor(chosen);
  if (which == 0)
    designer_->ApplyFontColor(color);
  else if (which == 1)
    designer_->ApplyFillColor(color);
  else
    designer_->ApplyLineColor(color);
  // The controls are refilled so the strips show the colours as they now are on the object.
  FillFormattingControls();
}

void TfmMain::ShowFontDialog() {
  TDZGraphic* first = FirstObject(*designer_);
  if (!first) return;
  // Preset from the font toolbar; the colour is the object's own.
  TFont font;
  // Only a label supplies the colour and the strike-out; for other objects the default TFont is
  // the base, and name, size and style are then taken from the toolbar.
  if (auto* text = dynamic_cast<TDZCustomLabel*>(first)) font = text->Font();
  font.Name = fontName_->currentFont().family();
  // Text in the size box that does not parse gives 0 from toInt, which is raised to 1.
  font.Size = std::max(1, fontSize_->currentText().toInt());
  font.Style = static_cast<std::uint8_t>((Action(QStringLiteral("FontBoldCmd"))->isChecked() ? fsBold : 0) |
                                         (Action(QStringLiteral("FontItalicCmd"))->isChecked() ? fsItalic : 0) |
                                         (Action(QStringLiteral("FontUnderlineCmd"))->isChecked() ? fsUnderline : 0) |
                                         (font.Style & fsStrikeOut));
  TFontColourDialog dialog(this);
  dialog.SetFont(font);
  if (dialog.exec() != QDialog::Accepted) return;
  // The size is read from the dialog's font chooser; QFont::pointSize gives -1 for a font set in
  // pixels, and the range check below refuses it.
  const int size = dialog.FontChooser()->currentFont().pointSize();
  if (size < 1 || size > 255) {
    UserPrompts().ShowError(QLatin1Char('\'') + QString::number(size) +
                            tr("' 不是有效的字号 (1 - 255)."));
    return;
  }
  designer_->ApplyWholeFont(dialog.Font());
  FillFormattingControls();
}

// The picture of the one selected image or clip art.
TDZImage* TfmMain::SelectedImage() const {
  auto* image = dynamic_cast<TDZImage*>(FirstObject(*designer_));
  // Exactly one selected object is required, and it must be a TDZImage; FirstObject already rules
  // out a group.
  return designer_->SelectionCount() == 1 ? image : nullptr;
}

void TfmMain::EditImage(int operation) {
  TDZImage* image = SelectedImage();
  if (!image) return;
  // GIF pictures are refused with a message before the editor opens.
  if (image->Picture().Kind() == pkGif) {
    UserPrompts().ShowInfo(GifNotEditableText());
    return;
  }
  // The editor works on a copy, so the object is left untouched unless the editor reports success.
  StoredPicture picture = image->Picture();
  if (!EditPictureWithEditor(this, picture, operation, settings_.maxImageUndoLevel, folders_.PersonalFolder,
                             folders_.TempFolder))
    return;
  // One undo step for the whole object, then the edited picture.
  designer_->RecordObjectState({image});
  image->SetPicture(picture);
  // The handles and the object's area are refreshed for the new picture, and the design is marked
  // changed.
  designer_->UpdateHandles(image);
  designer_->InvalidateRect(image->GetBoundsRect());
  designer_->SetModified(true);
}

void TfmMain::SaveImage() {
  TDZImage* image = SelectedImage();
  if (!image || image->Picture().IsEmpty()) return;
  const StoredPicture& picture = image->Picture();
  QString kind, filter;
  // The extension and the save filter follow the stored format; any other kind returns without
  // asking for a file name.
  switch (picture.Kind()) {
    // Each filter is written as a "description|pattern" pair.
    case pkBitmap: kind = QStringLiteral("bmp"); filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp"); break;
    case pkJpeg: kind = QStringLiteral("jpg"); filter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg"); break;
    case pkGif: kind = QStringLiteral("gif"); filter = QStringLiteral("CompuServe GIF Image (*.gif)|*.gif"); break;
    case pkIcon: kind = QStringLiteral("ico"); filter = QStringLiteral("Icons (*.ico)|*.ico"); break;
    case pkMetafile: kind = QStringLiteral("wmf"); filter = QStringLiteral("Metafiles (*.wmf)|*.wmf"); break;
    default: return;
  }
  const QString name = UserPrompts().ChooseSaveFile(tr("图像保存"), filter, folders_.PersonalFolder, kind);
  // An empty name means the save dialog was cancelled.
  if (name.isEmpty()) return;
  // An existing file is replaced only after the user answers yes.
  if (QFileInfo::exists(name) && !UserPrompts().AskYesNo(cmdtext::ReplaceFileQuestion(name)))
    return;
  // The stored bytes in their own format, whole or not at all.
  FileOutput file(name);
  // A failed open, a short write or a failed Commit each show the file name with the error text.
  if (!file.open(QIODevice::WriteOnly) || file.write(picture.Bytes()) != picture.Bytes().size() || !file.Commit())
    UserPrompts().ShowError(QLatin1Char('\'') + name + tr("' 无法保存: ") + file.errorString());
}

}  // namespace ornis
