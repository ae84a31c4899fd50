#include "objects/ObjectType.h"

namespace ornis {

QString KindCaptionOf(TObjectType kind) {
  switch (kind) {
    case otLabel: return QStringLiteral("文字列");
    case otMemo: return QStringLiteral("备忘录");
    case otLine:
    case otArrow: return QStringLiteral("直线");
    case otRect:
    case otRoundRect: return QStringLiteral("矩形");
    case otEllipse: return QStringLiteral("圆");
    case otData: return QStringLiteral("字段");
    case otBarcode: return QStringLiteral("条形码");
    case otZipBarcode: return QStringLiteral("우편번호 바코드");
    case otImage: return QStringLiteral("图像");
    case otWordArt: return QStringLiteral("艺术字");
    case otFxLabel: return QStringLiteral("UDF 文字列");
    case otClipArt: return QStringLiteral("剪贴画");
    case otGradRect: return QStringLiteral("渐变色");
    default: return QString();
  }
}

bool HasTextFont(TObjectType kind) {
  switch (kind) {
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
  return IsPlainText(kind) || kind == otRect || kind == otRoundRect || kind == otEllipse;
}

bool HasLine(TObjectType kind) {
  return kind == otRect || kind == otRoundRect || kind == otEllipse || kind == otLine || kind == otArrow;
}

}  // namespace ornis
