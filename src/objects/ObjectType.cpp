/*
 * Answers per-kind questions by switching on the object kind: its display name for dialog titles,
 * and whether it has a font, text alignment, fill or pen colour. Kinds that are not listed get an
 * empty name or false.
 */
#include "objects/ObjectType.h"

#include <QCoreApplication>

namespace ornis {

QString KindCaptionOf(TObjectType kind) {
  switch (kind) {
    case otLabel: return QCoreApplication::translate("ObjectType", "文字列");
    case otMemo: return QCoreApplication::translate("ObjectType", "备忘录");
    case otLine:
    // Lines and arrows share one name, and plain and rounded rectangles share another.
    case otArrow: return QCoreApplication::translate("ObjectType", "直线");
    case otRect:
    case otRoundRect: return QCoreApplication::translate("ObjectType", "矩形");
    case otEllipse: return QCoreApplication::translate("ObjectType", "圆");
    case otData: return QCoreApplication::translate("ObjectType", "字段");
    case otBarcode: return QCoreApplication::translate("ObjectType", "条形码");
    case otZipBarcode: return QCoreApplication::translate("ObjectType", "우편번호 바코드");
    case otImage: return QCoreApplication::translate("ObjectType", "图像");
    case otWordArt: return QCoreApplication::translate("ObjectType", "艺术字");
    case otFxLabel: return QCoreApplication::translate("ObjectType", "UDF 文字列");
    case otClipArt: return QCoreApplication::translate("ObjectType", "剪贴画");
    case otGradRect: return QCoreApplication::translate("ObjectType", "渐变色");
    // otSheet, otDesigner, otGroupInfo, otNone and any byte outside the enum get an empty caption.
    default: return QString();
  }
}

bool HasTextFont(TObjectType kind) {
  switch (kind) {
    // Barcodes have a font but, unlike the others here, no text alignment.
    case otLabel: case otMemo: case otData: case otFxLabel: case otWordArt: case otBarcode: return true;
    default: return false;
  }
}

bool HasTextAlignment(TObjectType kind) {
  switch (kind) {
    case otLabel: case otMemo: case otData: case otFxLabel: case otWordArt: return true;
    default: return false;
  }
}

bool IsPlainText(TObjectType kind) {
  return kind == otLabel || kind == otMemo || kind == otData || kind == otFxLabel;
}

bool HasFill(TObjectType kind) {
  // Fill builds on IsPlainText, so a kind added there gains fill as well. Word art and barcodes
  // have neither fill nor line.
  return IsPlainText(kind) || kind == otRect || kind == otRoundRect || kind == otEllipse;
}

bool HasLine(TObjectType kind) {
  // Lines and arrows have a pen colour but no fill. Images, clip art and gradients have neither.
  return kind == otRect || kind == otRoundRect || kind == otEllipse || kind == otLine || kind == otArrow;
}

}  // namespace ornis
